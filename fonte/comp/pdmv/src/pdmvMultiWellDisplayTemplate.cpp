// The template side of the multi-well display: the base well, the display groups, the writes to
// a stream, a text and a file, and the cached template text.
#include "pdmvMultiWellDisplay.h"

#include "callStack.h"
#include "pdmWell.h"
#include "pdmvDialogOpeners.h"
#include "pdmvGraphic.h"
#include "pdmvMultiWellTemplateWriter.h"
#include "pdmvTemplateWriter.h"
#include "pdmvWellDisplay.h"
#include "sgArea.h"
#include "sgGraphic.h"
#include "sgPlotArea.h"

#include <QIODevice>
#include <QTextStream>

#include <string>

QMap<QString, QString> PdmvMultiWellDisplay::displayGroups()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::displayGroups");
    // The same groups as single-well templates: one template folder holds both kinds.
    return PdmvWellDisplay::displayGroups();
}

// Returns the zero-based index of the base well and sets m_templateBaseArea to that well's plot
// area. The dialog is asked only when there is more than one well; with one well or none the index
// stays 0.
int PdmvMultiWellDisplay::selectTemplateBaseWell()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::selectTemplateBaseWell");
    int base = 0;
    if (m_wells.size() > 1) {
        QStringList names;
        // A null well still adds an empty name, so a position in the list stays equal to the index
        // in m_wells.
        for (const PdmSharedWell &well : m_wells)
            names << (well ? well->name() : QString());
        const auto &ask = pdmvDialogOpeners().baseWell;
        // The display's own chooser goes before the program-wide opener, and with neither the
        // answer is -1. An answer out of range falls back to the first well: with three wells, 2
        // is kept, while 3 and -1 both give 0.
        const int chosen = m_baseWellChooser ? m_baseWellChooser(names) : ask ? ask(names) : -1;
        base = chosen >= 0 && chosen < m_wells.size() ? chosen : 0;
    }
    // Cleared first, so a search that finds nothing cannot leave the area of an earlier choice
    // behind.
    m_templateBaseArea = nullptr;
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    if (graphic) {
        // Area names count from one: base 2 looks for "wellTracks3".
        const std::string name = "wellTracks" + std::to_string(base + 1);
        for (SgArea *area : graphic->areas()) {
            if (area && area->name() == name) {
                // The type is checked before the static cast; an area with the right name but
                // another type leaves the pointer null.
                if (area->inherits("SgPlotArea"))
                    m_templateBaseArea = static_cast<SgPlotArea *>(area);
                break;
            }
        }
    }
    return base;
}

bool PdmvMultiWellDisplay::writeTemplate(int baseWell, const QString &templateName, QTextStream &out,
                                         const QString &description, const QString &imageTag,
                                         const QHash<QString, bool> &groups)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::writeTemplate");
    PdmvMultiWellTemplateWriter::write(this, baseWell, out, {templateName, description, imageTag, groups});
    // The writer's outcome is read from the stream status, so a stream that had already failed on
    // entry also gives false.
    return out.status() == QTextStream::Ok;
}

bool PdmvMultiWellDisplay::writeTemplateToText(QString *target, int baseWell, const QString &templateName,
                                               const QString &description, const QString &imageTag,
                                               const QHash<QString, bool> &groups)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::writeTemplateToText");
    if (!target)
        return false;
    // Text written through the stream is appended to the target; a caller who wants only the
    // template must pass an empty string.
    QTextStream out(target, QIODevice::ReadWrite);
    return writeTemplate(baseWell, templateName, out, description, imageTag, groups);
}

bool PdmvMultiWellDisplay::saveTemplate(int baseWell, const QString &templateName, const QString &path,
                                        const QString &description, const QString &imageTag,
                                        const QHash<QString, bool> &groups, QString *message)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::saveTemplate");
    // The lambda borrows the arguments by reference, so it must not be kept beyond this call. Its
    // result hands the stream's status to saveFile.
    return PdmvTemplateWriter::saveFile(
        path, [&](QTextStream &out) { return writeTemplate(baseWell, templateName, out, description, imageTag, groups); },
        message);
}

QString PdmvMultiWellDisplay::templateText()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::templateText");
    // An empty m_templateText means not yet written. The text is built once with the first well as
    // base, and later calls return it unchanged until the member is emptied.
    if (m_templateText.isEmpty())
        writeTemplateToText(&m_templateText, 0, QString(), QString(), QString(), {});
    return m_templateText;
}
