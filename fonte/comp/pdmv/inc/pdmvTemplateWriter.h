#ifndef PDMVTEMPLATEWRITER_H
#define PDMVTEMPLATEWRITER_H

#include "pdmvExport.h"

#include "pdm.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QSharedPointer>
#include <QString>

#include <functional>

class PdmvLogTrack;
class PdmvStyleManager;
class PdmvTrack;
class PdmvWellDisplay;
class QTextStream;
class SgArea;
class SgColor;
class SgPen;

// Display templates: Lua text that returns a header and a body table. This class writes the
// frame shared by every display kind, the single-well body, the value forms (every text through
// one quoting helper, numbers that read back to the same double) and saves a template file so
// that a failed write leaves the previous file as it was.
class PDMV_EXPORT PdmvTemplateWriter
{
public:
    // The header fields the user chose; chosenGroups holds, by translated group label, whether
    // the group was ticked.
    struct Header {
        QString templateName;
        QString description;
        QString imageTag;
        QHash<QString, bool> chosenGroups;
    };
    typedef std::function<void(QTextStream &out)> BodyWriter;

    // By label, whether the label of each group (key to label) is among the ticked ones.
    static QHash<QString, bool> chosenGroups(const QMap<QString, QString> &groups, const QSet<QString> &ticked);

    // Banner, header table, "local body = {", the body, closing lines and "return header, body".
    // groups maps each group key to its translated label (written in key order); comment is the
    // banner's translated text.
    static void write(QTextStream &out, const QString &comment, const Header &header,
                      const QMap<QString, QString> &groups, const BodyWriter &body);
    // The whole single-well template of the display.
    static void writeSingleWell(PdmvWellDisplay *display, QTextStream &out, const Header &header);
    // Writes through a temporary file that replaces path only when the writer answers true and
    // the stream and the disk succeed; false with the system's reason in message otherwise (the
    // old file is kept).
    static bool saveFile(const QString &path, const std::function<bool(QTextStream &)> &writer,
                         QString *message = nullptr);

    // One line at the indent (blanks) with a line feed.
    static void line(QTextStream &out, int indent, const QString &text);
    // A short Lua string (single quotes) that reads back as exactly the text.
    static QString text(const QString &value);
    // A number that reads back to the same double.
    static QString real(double value);
    static QString flag(bool value);
    // 'local c = SgColor(r, g, b) return c', quotes included.
    static QString colour(const SgColor &color);
    // The pen's change statements for the variable p on one line; empty without changes.
    static QString penChanges(const SgPen *pen);
    // The major and minor pen lines of a grid ("hMajorPen", "hMinorPen"... for prefix h).
    static void writeGridPens(QTextStream &out, int indent, const QString &prefix, const SgPen *major,
                              const SgPen *minor);
    // The pen, regular, visible and step lines of the horizontal, then the vertical grid.
    static void writeGrids(QTextStream &out, int indent, PdmvLogTrack *track);
    // The style table of a curve entry: the display's curve and index style values found at the
    // context levels; nothing when both are empty.
    static void writeStyleTable(QTextStream &out, int indent, PdmvStyleManager *styles,
                                const QSharedPointer<PdmvTrack> &track, const PdmSharedCurve &curve,
                                int dimension);
    // The brush colour of the area's style (black without one).
    static SgColor areaColour(SgArea *area);
};

#endif
