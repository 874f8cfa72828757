/*
 * Represents one well of a DLIS file and fills it from the library: loadInfo builds its logical
 * files with their usable frames and channels, and loadAllWellAttributes later collects attributes
 * over those files. The library handle carries a current selection and an origin filter, so a
 * visit to a logical file is bracketed by enterLogicalFile and resetFilter. DlisStdFile uses the
 * same pair for its own passes. A listing failure is kept as a message together with status 2.
 */
#include "dlisWell.h"

#include "callStack.h"
#include "dlisLibrary.h"
#include "importReaderMessages.h"
#include "importUtils.h"
#include "spsShownText.h"

#include <cstdlib>

DlisWell::DlisWell(const QString &configFolder, const QString &name)
    : m_configFolder(configFolder), m_name(name), m_userName(name)
{
    CALL_STACK_SCOPE("DlisWell::DlisWell");
}

QString DlisWell::name() const
{
    CALL_STACK_SCOPE("DlisWell::name");
    return m_name;
}

QString DlisWell::userWellName() const
{
    CALL_STACK_SCOPE("DlisWell::userWellName");
    return m_userName;
}

// Leaves m_name alone, because resetFilter passes that name to the library to select the well.
void DlisWell::setUserWellName(const QString &name)
{
    CALL_STACK_SCOPE("DlisWell::setUserWellName");
    m_userName = name;
}

int DlisWell::status() const
{
    CALL_STACK_SCOPE("DlisWell::status");
    return m_status;
}

QString DlisWell::criticalMessage() const
{
    CALL_STACK_SCOPE("DlisWell::criticalMessage");
    return m_criticalMessage;
}

// Setting a message also raises the status to 2; the next loadInfo puts both back.
void DlisWell::setCriticalMsg(const QString &text)
{
    CALL_STACK_SCOPE("DlisWell::setCriticalMsg");
    m_criticalMessage = Sps::shownText(text);
    m_status = 2;
}

bool DlisWell::discarded() const
{
    CALL_STACK_SCOPE("DlisWell::discarded");
    return m_discard;
}

void DlisWell::setDiscarded(bool discard)
{
    CALL_STACK_SCOPE("DlisWell::setDiscarded");
    m_discard = discard;
}

std::vector<DlisStdFile> &DlisWell::logicalFiles()
{
    CALL_STACK_SCOPE("DlisWell::logicalFiles");
    return m_files;
}

const std::vector<DlisStdFile> &DlisWell::logicalFiles() const
{
    CALL_STACK_SCOPE("DlisWell::logicalFiles");
    return m_files;
}

// Gathers the ORIGIN objects of the current selection before installing the filter, so the
// iteration has ended when the filter changes. The logical file must be selected first.
void DlisWell::setOriginFilter(const DlisLibrary &library, DlisHandle *handle) const
{
    CALL_STACK_SCOPE("DlisWell::setOriginFilter");
    std::vector<DlisObjNode *> origins;
    library.resetIterator(handle, DLIS_ORIGIN);
    while (DlisObjNode *origin = library.nextObject(handle, DLIS_ORIGIN))
        origins.push_back(origin);
    library.setOriginFilter(handle, origins.data(), int(origins.size()));
}

// On false no filter was installed, so callers skip the visit and need no resetFilter.
bool DlisWell::enterLogicalFile(const DlisLibrary &library, DlisHandle *handle,
                                const QString &fileName) const
{
    CALL_STACK_SCOPE("DlisWell::enterLogicalFile");
    if (!library.selectLogicalFile(handle, fileName.toLatin1().constData()))
        return false;
    setOriginFilter(library, handle);
    return true;
}

// Undoes enterLogicalFile: objects are shown again and the selection returns to the well, ready
// for the next logical file.
void DlisWell::resetFilter(const DlisLibrary &library, DlisHandle *handle) const
{
    CALL_STACK_SCOPE("DlisWell::resetFilter");
    library.showAllObjects(handle);
    library.selectWell(handle, m_name.toLatin1().constData());
}

bool DlisWell::loadInfo(const DlisLibrary &library, DlisHandle *handle, bool autoSemantic,
                        bool defaultUnit, PdmSemanticManager *catalogue)
{
    CALL_STACK_SCOPE("DlisWell::loadInfo");
    m_criticalMessage.clear();
    m_status = 0;
    m_discard = false;
    const char **ids = nullptr;
    int count = 0;
    const int error = library.listLogicalFiles(handle, &ids, &count);
    if (error) {
        // The array is released on failure too; it starts as null, which free accepts.
        std::free(ids);
        setCriticalMsg(tr("Falha ao carregar informações sobre o poço.\n%1")
                           .arg(importDlisErrorText(error)));
        return false;
    }
    // The names are copied before the array that lists them is freed.
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QString::fromLatin1(ids[i]);
    std::free(ids);

    // Cleared after the listing has succeeded, so a failed reload keeps the earlier files beside
    // the error status.
    m_files.clear();
    for (const QString &name : names) {
        DlisStdFile file(name);
        // A logical file that cannot be entered is still appended below, with no frames.
        if (enterLogicalFile(library, handle, name)) {
            library.resetIterator(handle, DLIS_FRAME);
            while (DlisObjNode *frame = library.nextObject(handle, DLIS_FRAME)) {
                DlisRecord *record = frame->Record;
                if (!record || int(record->Fields.size()) <= FR_INDEX_TYPE)
                    continue;
                std::vector<DlisObjectRef> &refs = record->Fields[FR_CHANNELS].Refs;
                const bool hasIndex = record->Fields[FR_INDEX_TYPE].Present;
                // Resolves a channel reference and accepts it if its record reaches the dimension
                // field and its representation code is numeric; otherwise the result is null.
                auto offered = [&](DlisObjectRef &ref) -> DlisObjNode * {
                    DlisObjNode *channel = library.objectRefGet(&ref);
                    if (!channel || !channel->Record
                        || int(channel->Record->Fields.size()) <= CH_DIMENSION)
                        return nullptr;
                    const int code = int(channel->Record->Fields[CH_REPRESENTATION_CODE].Long);
                    return DlisIsNumericCode(code) ? channel : nullptr;
                };
                std::vector<DlisChannel> channels;
                size_t first = 0;
                // With an index type present, the first channel is the index. If it is unusable
                // the frame is dropped, since its other channels would have nothing to be measured
                // against.
                if (hasIndex) {
                    DlisObjNode *index = refs.empty() ? nullptr : offered(refs.front());
                    if (!index)
                        continue;
                    channels.emplace_back(0, index, library);
                    first = 1;
                }
                // The number given to a channel is its place in the frame's list, gaps included:
                // if the second of three is not numeric, the kept ones are 0 and 2.
                for (size_t i = first; i < refs.size(); ++i) {
                    if (DlisObjNode *channel = offered(refs[i]))
                        channels.emplace_back(int(i), channel, library);
                }
                // An index alone is not enough: an indexed frame needs at least two usable
                // channels, one without index at least one.
                if (channels.size() <= first)
                    continue;
                if (autoSemantic) {
                    for (DlisChannel &channel : channels)
                        channel.associateAutoSemantic(defaultUnit, catalogue);
                }
                file.appendFrame(DlisFrame(frame, std::move(channels), hasIndex));
            }
            resetFilter(library, handle);
        }
        m_files.push_back(std::move(file));
    }
    return true;
}

void DlisWell::loadAllWellAttributes(const DlisLibrary &library, DlisHandle *handle,
                                     PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("DlisWell::loadAllWellAttributes");
    // The list is cleared once and then shared by the files, so the first file to supply a given
    // name and value provides the entry that is kept.
    m_wellAttributes.clear();
    const QSet<QString> names = ImportUtils::getTypicalWellAttrSet(m_configFolder, false);
    for (DlisStdFile &file : m_files)
        file.loadStdFileAttributes(library, handle, *this, &m_wellAttributes, names, dataManager);
}

QList<PdmSharedAttribute> DlisWell::getWellAttrList() const
{
    CALL_STACK_SCOPE("DlisWell::getWellAttrList");
    return m_wellAttributes;
}
