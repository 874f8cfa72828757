/*
 * Models one logical file of a DLIS well: its frames, a name lookup over them, a discard flag, and
 * the loading of PARAMETER and TOOL objects into frame attributes. Loading takes two passes over
 * the open handle. The first reads the parameters and splits them between the well's list and the
 * file's list; the second lets tools claim the file parameters they reference. Unclaimed
 * parameters go to every frame that is kept, claimed ones just to frames holding a channel of that
 * tool. Both passes enter the logical file through DlisWell and restore the well's selection when
 * they finish.
 */
#include "dlisStdFile.h"

#include "callStack.h"
#include "dlisFile.h"
#include "dlisLibrary.h"
#include "dlisWell.h"
#include "pdmAttribute.h"
#include "pdmDataManager.h"
#include "importUtils.h"
#include "unit.h"

#include <QVariant>

DlisStdFile::DlisStdFile(const QString &name) : m_name(name)
{
    CALL_STACK_SCOPE("DlisStdFile::DlisStdFile");
}

QString DlisStdFile::name() const
{
    CALL_STACK_SCOPE("DlisStdFile::name");
    return m_name;
}

std::vector<DlisFrame> &DlisStdFile::frames()
{
    CALL_STACK_SCOPE("DlisStdFile::frames");
    return m_frames;
}

const std::vector<DlisFrame> &DlisStdFile::frames() const
{
    CALL_STACK_SCOPE("DlisStdFile::frames");
    return m_frames;
}

// The lookup keeps the first position of a repeated name: frames A, B, A give A=0 and B=1, and the
// third is reachable just through frames().
void DlisStdFile::appendFrame(DlisFrame frame)
{
    CALL_STACK_SCOPE("DlisStdFile::appendFrame");
    // The name is taken before the move, because the frame must not be read after it.
    const QString name = frame.name();
    m_frames.push_back(std::move(frame));
    if (!m_framePositions.contains(name))
        m_framePositions.insert(name, int(m_frames.size()) - 1);
}

// Returns -1 for an unknown name, so callers must test the result before indexing frames().
int DlisStdFile::getFramePos(const QString &frameName) const
{
    CALL_STACK_SCOPE("DlisStdFile::getFramePos");
    return m_framePositions.value(frameName, -1);
}

bool DlisStdFile::discarded() const
{
    CALL_STACK_SCOPE("DlisStdFile::discarded");
    return m_discard;
}

void DlisStdFile::setDiscarded(bool discard)
{
    CALL_STACK_SCOPE("DlisStdFile::setDiscarded");
    m_discard = discard;
}

// Copy number zero is left out of the name: GR with copy 0 gives "GR", with copy 2 "GR;2".
QString DlisStdFile::formatObjName(const DlisObjNode *object)
{
    CALL_STACK_SCOPE("DlisStdFile::formatObjName");
    const QString id = QString::fromLatin1(object->Name.Identifier.c_str()).trimmed();
    if (object->Name.Copy == 0)
        return id;
    return QStringLiteral("%1;%2").arg(id).arg(int(object->Name.Copy));
}

// No values give a null string and a single value stays bare. Several are trimmed and joined, one
// per line for kinds 1 and 3 and bracketed for the rest: "a", "b" become "[a,b]".
QString DlisStdFile::buildStringValue(const QStringList &values, int kind)
{
    CALL_STACK_SCOPE("DlisStdFile::buildStringValue");
    if (values.isEmpty())
        return QString();
    if (values.size() == 1)
        return values.first().trimmed();
    QStringList trimmed;
    for (const QString &value : values)
        trimmed << value.trimmed();
    if (kind == 1 || kind == 3)
        return trimmed.join(QLatin1Char('\n'));
    return QStringLiteral("[%1]").arg(trimmed.join(QLatin1Char(',')));
}

// Picks the variant type from a single value; lists fall through to text. Kind 4 maps "1" to true
// and "0" to false, while "2" stays the text "2". Other kinds become a double when the whole
// trimmed text parses, so "12.5" is a number and "12 m" remains text.
QVariant DlisStdFile::parameterValue(const QStringList &values, int kind)
{
    CALL_STACK_SCOPE("DlisStdFile::parameterValue");
    if (values.size() == 1) {
        bool ok = false;
        if (kind == 4) {
            const int flag = values.first().trimmed().toInt(&ok, 10);
            if (ok && (flag == 0 || flag == 1))
                return QVariant(flag == 1);
            return QVariant(buildStringValue(values, kind));
        }
        const double number = values.first().trimmed().toDouble(&ok);
        if (ok)
            return QVariant(number);
    }
    return QVariant(buildStringValue(values, kind));
}

// The passes must run in this order: loadToolSection removes claimed parameters from the list and
// map that loadAttributes fills.
void DlisStdFile::loadStdFileAttributes(const DlisLibrary &library, DlisHandle *handle,
                                        const DlisWell &well,
                                        QList<PdmSharedAttribute> *wellAttributes,
                                        const QSet<QString> &wellAttributeNames,
                                        PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("DlisStdFile::loadStdFileAttributes");
    QList<PdmSharedAttribute> fileAttributes;
    QMap<QString, PdmSharedAttribute> attributeMap;
    loadAttributes(library, handle, well, &fileAttributes, &attributeMap, wellAttributeNames,
                   wellAttributes, dataManager);
    // Tested after the parameters are read, so a discarded file still contributes to the well's
    // attributes.
    if (m_discard)
        return;
    ToolEntries tools;
    loadToolSection(library, handle, well, &fileAttributes, &attributeMap, &tools);
    for (DlisFrame &frame : m_frames) {
        if (frame.discarded())
            continue;
        // Each frame starts from its own copy, so a tool's parameters added for one frame do not
        // reach the next.
        QList<PdmSharedAttribute> attributes = fileAttributes;
        for (const auto &tool : tools) {
            bool measures = false;
            for (const DlisChannel &channel : frame.channels())
                measures = measures || tool.first.contains(channel.fullName());
            // One shared channel is enough, and a frame measured by several tools collects the
            // parameters of them all.
            if (measures)
                attributes << tool.second;
        }
        frame.setFrameAttrList(attributes);
    }
}

void DlisStdFile::loadAttributes(const DlisLibrary &library, DlisHandle *handle,
                                 const DlisWell &well, QList<PdmSharedAttribute> *fileAttributes,
                                 QMap<QString, PdmSharedAttribute> *attributeMap,
                                 const QSet<QString> &wellAttributeNames,
                                 QList<PdmSharedAttribute> *wellAttributes,
                                 PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("DlisStdFile::loadAttributes");
    // The file's outputs are cleared before the logical file is entered, so a failed entry leaves
    // them empty. wellAttributes is not cleared, because it accumulates over the files of the
    // well.
    fileAttributes->clear();
    attributeMap->clear();
    if (!well.enterLogicalFile(library, handle, m_name))
        return;
    library.resetIterator(handle, DLIS_PARAMETER);
    while (DlisObjNode *node = library.nextObject(handle, DLIS_PARAMETER)) {
        DlisRecord *record = node->Record;
        if (!record || int(record->Fields.size()) <= PA_VALUES)
            continue;
        DlisField &values = record->Fields[PA_VALUES];
        if (!values.Present)
            continue;
        QStringList texts;
        for (const std::string &text : values.Texts)
            texts << QString::fromLatin1(text.c_str());
        // The single text stands in when the list is empty. With neither, the attribute is still
        // created, with an empty string as its value.
        if (values.Texts.empty() && !values.Text.empty())
            texts << QString::fromLatin1(values.Text.c_str());
        QString description;
        DlisField &longName = record->Fields[PA_LONG_NAME];
        if (longName.Present)
            description = QString::fromLatin1(library.longNameText(&longName.LongName)).trimmed();
        const QString unit = QString::fromLatin1(values.Units.c_str()).trimmed();
        auto *raw = new PdmAttribute(formatObjName(node), parameterValue(texts, values.ValueType),
                                     unit.isEmpty() ? Unit() : Unit(unit));
        raw->setDescription(description);
        const PdmSharedAttribute attribute =
            dataManager ? dataManager->createShared(raw) : PdmSharedAttribute(raw);
        // Matching uses the bare identifier, so copies of a well-level name also go to the well,
        // although the attribute's own name keeps the ";2" suffix.
        if (wellAttributeNames.contains(QString::fromLatin1(node->Name.Identifier.c_str()))) {
            bool known = false;
            // Equal name and value count as a duplicate across files; the same name with a
            // different value is kept as a second entry.
            for (const PdmSharedAttribute &other : *wellAttributes)
                known = known
                        || (other->name() == attribute->name()
                            && ImportUtils::sameAttributeValue(other->value(), attribute->value()));
            if (!known)
                wellAttributes->append(attribute);
        } else {
            fileAttributes->append(attribute);
            // The key is the full object name, the same form loadToolSection builds from a tool's
            // parameter reference.
            attributeMap->insert(DlisFile::getFullObjName(node), attribute);
        }
    }
    well.resetFilter(library, handle);
}

void DlisStdFile::loadToolSection(const DlisLibrary &library, DlisHandle *handle,
                                  const DlisWell &well, QList<PdmSharedAttribute> *fileAttributes,
                                  QMap<QString, PdmSharedAttribute> *attributeMap,
                                  ToolEntries *tools)
{
    CALL_STACK_SCOPE("DlisStdFile::loadToolSection");
    tools->clear();
    if (!well.enterLogicalFile(library, handle, m_name))
        return;
    library.resetIterator(handle, DLIS_TOOL);
    while (DlisObjNode *node = library.nextObject(handle, DLIS_TOOL)) {
        DlisRecord *record = node->Record;
        if (!record || int(record->Fields.size()) <= TO_PARAMETERS)
            continue;
        DlisField &channels = record->Fields[TO_CHANNELS];
        DlisField &parameters = record->Fields[TO_PARAMETERS];
        if (!channels.Present || !parameters.Present)
            continue;
        QSet<QString> channelNames;
        for (DlisObjectRef &ref : channels.Refs) {
            if (DlisObjNode *channel = library.objectRefGet(&ref))
                channelNames.insert(DlisFile::getFullObjName(channel));
        }
        // A tool none of whose channels resolve names no frame: its parameters stay the
        // file's, and the later tools are still read.
        if (channelNames.isEmpty())
            continue;
        QList<PdmSharedAttribute> taken;
        // A reference missing from the map is skipped: its parameter went to the well or an
        // earlier tool took it. If T1 lists P1 and T2 lists P1 and P2, T1 gets P1 and T2 gets just
        // P2.
        for (DlisObjectRef &ref : parameters.Refs) {
            DlisObjNode *parameter = library.objectRefGet(&ref);
            if (!parameter)
                continue;
            const QString key = DlisFile::getFullObjName(parameter);
            const PdmSharedAttribute attribute = attributeMap->value(key);
            if (!attribute)
                continue;
            taken << attribute;
            // Removal from both the list and the map keeps the claim exclusive and stops the
            // parameter from reaching unrelated frames.
            fileAttributes->removeAll(attribute);
            attributeMap->remove(key);
        }
        if (!taken.isEmpty())
            tools->append(qMakePair(channelNames, taken));
    }
    well.resetFilter(library, handle);
}
