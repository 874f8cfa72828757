/*
 * Reads a DLIS file through the DLIS library and presents its wells, logical files, frames and
 * channels as curves to import. The constructor only lists the wells; createHandle then opens the
 * file for good, and readStructure, loadAllAttributes and loadChannels work on that handle.
 * Samples are loaded one frame at a time and can be dropped again with clearFrameData. The discard
 * flags on each level decide what is loaded, and the curve methods taking a group name look it up
 * in the well and logical file chosen by setCurrent. A state of 2 turns the methods that read from
 * the file into no-ops or failures.
 */
#include "dlisFile.h"
#include "spsDepthlessRows.h"

#include "callStack.h"
#include "dlisCodes.h"
#include "importReaderMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include <sys/mman.h>

namespace {

// The library's log mask of the import: errors, warnings, file and frame information.
constexpr uint32_t dlisFileLogMask = 0x302F;

// A log file of a unique name, created exclusively and readable by the user only.
std::unique_ptr<QTemporaryFile> dlisFileNewLog()
{
    auto log = std::make_unique<QTemporaryFile>(QDir::tempPath()
                                                + QStringLiteral("/zorna-dlis-XXXXXX.log"));
    if (!log->open())
        return nullptr;
    // Closing keeps the file on disk, so its name can be given to the library. The file is removed
    // when the returned object is destroyed, which makes that object's life the life of the log.
    log->close();
    return log;
}

// The frame's sample arrays are made in blocks a QVector can own, so that the curves take the
// decoded samples as they stand: a copy would be one more pass over the frame's memory (and as
// many fresh pages to fault in). The block's header is kept at its start.
constexpr size_t dlisFileBlockHead = 16;

// Rounds the request plus the 16 byte head up to whole doubles: 80 bytes give (80 + 16 + 7) / 8 =
// 12 doubles, 96 bytes. The header pointer goes into the head and the caller gets the address just
// after it. A null return reports a size out of range or a failed allocation without throwing
// through the library.
void *dlisFileAllocateBlock(size_t bytes, void *)
{
    const size_t doubles = (bytes + dlisFileBlockHead + sizeof(double) - 1) / sizeof(double);
    if (doubles > size_t(std::numeric_limits<qsizetype>::max()))
        return nullptr;
    const auto block = QTypedArrayData<double>::allocate(qsizetype(doubles));
    if (!block.second)
        return nullptr;
    QTypedArrayData<double> *header = block.first;
    std::memcpy(block.second, &header, sizeof header);
    return reinterpret_cast<char *>(block.second) + dlisFileBlockHead;
}

// Steps back over the head to find the pointer stored there, so it is valid only for an address
// that dlisFileAllocateBlock returned. memcpy avoids reading the pointer through a type the memory
// was not made as.
QTypedArrayData<double> *dlisFileBlockHeader(void *block)
{
    QTypedArrayData<double> *header;
    std::memcpy(&header, static_cast<char *>(block) - dlisFileBlockHead, sizeof header);
    return header;
}

void dlisFileReleaseBlock(void *block, void *)
{
    QTypedArrayData<double>::deallocate(dlisFileBlockHeader(block));
}

// While it lives, the sample arrays the library makes on this thread come from such blocks.
struct DlisFileSampleScope {
    DlisFileSampleScope()
    {
        DlisSampleSource source;
        source.Allocate = &dlisFileAllocateBlock;
        source.Release = &dlisFileReleaseBlock;
        DlisSetSampleSource(&source);
    }
    // Leaving the scope sets no source at all rather than the one set before it, so these scopes
    // must not be nested.
    ~DlisFileSampleScope() { DlisSetSampleSource(nullptr); }
    DlisFileSampleScope(const DlisFileSampleScope &) = delete;
    DlisFileSampleScope &operator=(const DlisFileSampleScope &) = delete;
};

// The first n samples of a one-value channel as a vector that owns their memory (the library's
// array left empty); an empty vector, and the array as it was, when the memory is not the caller's.
QVector<double> dlisFileTakeSamples(DlisSamples &samples, int n)
{
    void *block = DlisKeepSamples(samples);
    if (!block)
        return QVector<double>();
    // The vector adopts the block without copying: its data starts at the samples, 16 bytes into
    // the allocation, and its header is the one kept in the head. The count n must not exceed the
    // samples present, which loadChannels checks before calling.
    QVector<double> values(QArrayDataPointer<double>(dlisFileBlockHeader(block), samples.data(), n));
    // The array goes first: its release still reads the block.
    DlisSamples().swap(samples);
    return values;
}

// A vector of n values, left unset (the caller writes every one: a zero fill first would be a
// whole pass over the frame's memory more), whose large blocks the system may back with huge
// pages: the page faults of filling a frame's channels cost more than the copy itself on the
// machines measured.
QVector<double> dlisFileSampleVector(int n)
{
    QArrayDataPointer<double> data(QTypedArrayData<double>::allocate(n), n);
    // A failed allocation gives a null pointer here, not an exception. Throwing makes it end in
    // the bad_alloc handler of loadChannels instead of in a write through null.
    if (n > 0 && !data.data())
        throw std::bad_alloc();
    QVector<double> values(std::move(data));
#ifdef MADV_HUGEPAGE
    const uintptr_t huge = uintptr_t(1) << 21;
    // Only whole 2 MiB pages inside the vector are advised, so the start is rounded up and the end
    // down. Data from 3 MiB to 9 MiB gives the range 4 MiB to 8 MiB; a vector that covers no whole
    // page gives end <= begin and is skipped. The result of madvise is ignored, since a refused
    // hint changes only the speed.
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(values.constData()) + huge - 1) & ~(huge - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(values.constData() + n)) & ~(huge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#endif
    return values;
}

QByteArray dlisFileLogName(const QTemporaryFile *log)
{
    // Without a log the name is empty, and the callers then pass a null pointer to the library
    // instead of this text.
    return log ? QFile::encodeName(log->fileName()) : QByteArray();
}

} // namespace

DlisFile::DlisFile(const QString &configFolder, const QString &path, const DlisLibrary &library)
    : ImportFileBase(path), m_library(library), m_configFolder(configFolder)
{
    CALL_STACK_SCOPE("DlisFile::DlisFile");
    // This log serves the listing only and is removed when the constructor returns; createHandle
    // makes another one that lasts as long as the handle.
    const std::unique_ptr<QTemporaryFile> log = dlisFileNewLog();
    char **names = nullptr;
    int count = 0;
    const QByteArray logName = dlisFileLogName(log.get());
    const int error = m_library.listWells(QFile::encodeName(path).constData(),
                                          log ? logName.constData() : nullptr, dlisFileLogMask, 0,
                                          nullptr, nullptr, &names, &count);
    if (error) {
        m_openError = importDlisErrorText(error);
        // A file whose storage unit label cannot be read: most often another kind of file.
        if (error == DLIS_ERR_SUL_READ || error == DLIS_ERR_SUL_STRUCTURE)
            m_openError = tr("não é um arquivo DLIS ou está danificado no início: %1").arg(m_openError);
        setError(tr("Falha ao carregar poços do arquivo.") + QLatin1Char('\n') + m_openError);
    } else {
        for (int i = 0; i < count; ++i)
            m_wells.emplace_back(m_configFolder, QString::fromLatin1(names[i] ? names[i] : ""));
    }
    // The name strings and the array holding them are released here with free, on the error path
    // too. With the initial null and 0 left in place the loop does nothing and free accepts the
    // null.
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

DlisFile::~DlisFile()
{
    CALL_STACK_SCOPE("DlisFile::~DlisFile");
    // The handle is closed in the destructor's body, before the members go, so the log file held
    // by m_handleLog is still there while the library closes.
    if (m_handle)
        m_library.close(m_handle);
}

QString DlisFile::openError() const
{
    CALL_STACK_SCOPE("DlisFile::openError");
    return m_openError;
}

int DlisFile::structureErrors() const
{
    CALL_STACK_SCOPE("DlisFile::structureErrors");
    return m_structureErrors;
}

QString DlisFile::structureFirstError() const
{
    CALL_STACK_SCOPE("DlisFile::structureFirstError");
    return m_structureFirstError;
}

QString DlisFile::skippedSetTypes() const
{
    return m_skippedSetTypes;
}

int DlisFile::loadErrors() const
{
    CALL_STACK_SCOPE("DlisFile::loadErrors");
    return m_loadErrors;
}

QString DlisFile::loadFirstError() const
{
    CALL_STACK_SCOPE("DlisFile::loadFirstError");
    return m_loadFirstError;
}

// Bridges the library's C callback to the Progress function of the object passed as user data. It
// gives 1 when no function is set or the function returns true, and 0 when it returns false.
int DlisFile::progressThunk(double fraction, void *user)
{
    CALL_STACK_SCOPE("DlisFile::progressThunk");
    auto *file = static_cast<DlisFile *>(user);
    return !file->m_progress || file->m_progress(fraction) ? 1 : 0;
}

int DlisFile::frameDoneThunk(DlisRecord *, void *)
{
    CALL_STACK_SCOPE("DlisFile::frameDoneThunk");
    return 0;
}

// Opens the file once and keeps the handle. A cancelled open sets the caller's flag but records no
// error, so the call can be made again; any other failure records its text for openError.
bool DlisFile::createHandle(const Progress &progress, bool *cancelled)
{
    CALL_STACK_SCOPE("DlisFile::createHandle");
    if (cancelled)
        *cancelled = false;
    if (m_state == 2)
        return false;
    // A second call succeeds without opening again and leaves the progress function as it was;
    // setProgress is the way to change it on an open file.
    if (m_handle)
        return true;
    m_progress = progress;
    std::unique_ptr<QTemporaryFile> log = dlisFileNewLog();
    const QByteArray logName = dlisFileLogName(log.get());
    int error = 0;
    m_handle = m_library.open(QFile::encodeName(m_path).constData(), 0,
                              log ? logName.constData() : nullptr, dlisFileLogMask, 0, &error,
                              &DlisFile::progressThunk, this);
    if (!m_handle) {
        if (error == DLIS_CANCELLED) {
            if (cancelled)
                *cancelled = true;
        } else {
            m_openError = importDlisErrorText(error);
            setError(tr("Falha ao abrir arquivo.") + QLatin1Char('\n') + m_openError);
        }
        return false;
    }
    // The log moves into the object only after a successful open. On the failure paths above it is
    // still a local and its file is removed on return.
    m_handleLog = std::move(log);
    m_structureErrors = m_library.errorCount(m_handle);
    // The counts are copied now because loadChannels later asks the same handle for its errors and
    // keeps those in separate members.
    m_structureFirstError = importDlisFirstErrorText(QString::fromLatin1(m_library.firstError(m_handle)));
    m_skippedSetTypes =
        m_library.skippedSetTypes ? QString::fromLatin1(m_library.skippedSetTypes(m_handle)) : QString();
    return true;
}

bool DlisFile::hasHandle() const
{
    CALL_STACK_SCOPE("DlisFile::hasHandle");
    return m_handle != nullptr;
}

void DlisFile::setProgress(const Progress &progress)
{
    CALL_STACK_SCOPE("DlisFile::setProgress");
    m_progress = progress;
}

void DlisFile::selectWell(int well)
{
    CALL_STACK_SCOPE("DlisFile::selectWell");
    if (!m_handle || m_state == 2 || well < 0 || well >= int(m_wells.size()))
        return;
    // The file's own well name is sent, not the one the user may have given, and in Latin-1, the
    // encoding it was read with in the constructor.
    m_library.selectWell(m_handle, m_wells[size_t(well)].name().toLatin1().constData());
}

// Each well is selected before its information is loaded, since the handle serves one selected
// well at a time. The last well stays selected afterwards; the other readers here select their own
// well and do not depend on it.
void DlisFile::readStructure(bool autoSemantic, bool defaultUnit, PdmSemanticManager *catalogue)
{
    CALL_STACK_SCOPE("DlisFile::readStructure");
    if (!m_handle || m_state == 2)
        return;
    for (int i = 0; i < int(m_wells.size()); ++i) {
        selectWell(i);
        m_wells[size_t(i)].loadInfo(m_library, m_handle, autoSemantic, defaultUnit, catalogue);
    }
}

void DlisFile::loadAllAttributes(PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("DlisFile::loadAllAttributes");
    if (!m_handle || m_state == 2)
        return;
    for (int i = 0; i < int(m_wells.size()); ++i) {
        DlisWell &well = m_wells[size_t(i)];
        // Discarded wells cost no reading, so the discard choices should be made before this call.
        if (well.status() == 2 || well.discarded())
            continue;
        selectWell(i);
        well.loadAllWellAttributes(m_library, m_handle, dataManager);
    }
}

// Returns null for any index out of range, which lets the callers check one pointer instead of
// three indexes. The pointer leads into the vectors of the well and stays valid only while these
// are not resized.
DlisFrame *DlisFile::frameAt(int well, int logicalFile, int frame) const
{
    CALL_STACK_SCOPE("DlisFile::frameAt");
    if (well < 0 || well >= int(m_wells.size()))
        return nullptr;
    std::vector<DlisStdFile> &files = m_wells[size_t(well)].logicalFiles();
    if (logicalFile < 0 || logicalFile >= int(files.size()))
        return nullptr;
    std::vector<DlisFrame> &frames = files[size_t(logicalFile)].frames();
    if (frame < 0 || frame >= int(frames.size()))
        return nullptr;
    return &frames[size_t(frame)];
}

// Loads the samples of one frame's kept channels and returns 0, badRequest for a frame or handle
// that cannot be used, or a library error code. The order matters: select the well, enter the
// logical file, mark the channels, set the null, then load. missingValue may be null, and absent
// samples then hold DLIS_MISSING_SAMPLE.
int DlisFile::loadChannels(int well, int logicalFile, int frameIndex, const double *missingValue)
{
    CALL_STACK_SCOPE("DlisFile::loadChannels");
    DlisFrame *frame = frameAt(well, logicalFile, frameIndex);
    if (!m_handle || m_state == 2 || !frame)
        return badRequest;
    selectWell(well);
    const DlisWell &owner = m_wells[size_t(well)];
    if (!owner.enterLogicalFile(m_library, m_handle,
                                owner.logicalFiles()[size_t(logicalFile)].name()))
        return badRequest;
    // Marks stay on the handle between calls, so without this the channels of an earlier load
    // could be read again with this frame.
    m_library.clearChannelMarks(m_handle);
    DlisRecord *record = frame->object()->Record;
    std::vector<DlisObjectRef> &refs = record->Fields[FR_CHANNELS].Refs;
    for (const DlisChannel &channel : frame->channels()) {
        // An array channel the import refuses is never read: its size is the file's to choose.
        if (channel.discarded() || channel.elementCount() > uint64_t(DlisChannel::maxElements)
            || channel.position() >= int(refs.size()))
            continue;
        if (DlisObjNode *node = m_library.objectRefGet(&refs[size_t(channel.position())]))
            m_library.markChannel(m_handle, node->Record);
    }
    // The samples come with the caller's null: no pass over them to put it in.
    m_library.setMissingSample(m_handle, missingValue ? *missingValue : double(DLIS_MISSING_SAMPLE));
    int error = 0;
    {
        // The sample source is limited to the load itself, so arrays the library makes outside
        // this block do not come from the vector-owned blocks.
        const DlisFileSampleScope scope;
        error = m_library.loadFrameData(m_handle, 0, &DlisFile::frameDoneThunk, nullptr);
    }
    // Kept whether or not the load succeeded: a load that returns 0 may still have met errors
    // worth telling the user.
    m_loadErrors = m_library.errorCount(m_handle);
    m_loadFirstError = importDlisFirstErrorText(QString::fromLatin1(m_library.firstError(m_handle)));
    owner.resetFilter(m_library, m_handle);
    if (error) {
        m_library.freeFrameData();
        qInfo("%s", qPrintable(importDlisErrorText(error)));
        return error;
    }
    DlisFrameData *data = record->FrameData;
    // A frame without data counts as 0 rows. The channels are then skipped below and end with
    // empty sample lists, not with those of an earlier load.
    const int rows = data ? int(data->RowsUsed) : 0;
    try {
        // Results are gathered apart from the frame, so running out of memory midway leaves the
        // frame's earlier samples and counts as they were.
        std::vector<std::vector<QVector<double>>> loaded(frame->channels().size());
        for (size_t c = 0; c < frame->channels().size(); ++c) {
            const DlisChannel &channel = frame->channels()[c];
            const bool index = c == 0 && frame->hasIndex();
            // Two numberings meet here: c is the place in the frame's channel list, i the place in
            // the record's channel references, by which the library's arrays are ordered.
            const size_t i = size_t(channel.position());
            if ((channel.discarded() && !index) || !data || i >= data->Values.size()
                || !data->Loaded[i])
                continue;
            const size_t stride = data->ValuesStored[i];
            // The stride is the distance between rows and elements the number of columns taken, at
            // least 1 and at most the stride. With 4 values stored and 3 read, three vectors are
            // made, and the one for k = 1 takes samples 1, 5, 9 and so on.
            const size_t elements = std::max<size_t>(1, std::min<size_t>(data->ValuesRead[i], stride));
            DlisSamples &samples = data->Values[i];
            // Guards the reads below: the last one is at (rows - 1) * stride + k with k below the
            // stride, so rows * stride samples are enough.
            if (stride == 0 || samples.size() < size_t(rows) * stride)
                continue;
            // One value a row is already laid out as a vector, so the array is taken over whole.
            // No replacement of nulls runs on this path; it relies on setMissingSample above. When
            // the memory cannot be taken over, the copying loop below does the work.
            if (stride == 1 && rows > 0) {
                QVector<double> values = dlisFileTakeSamples(samples, rows);
                if (!values.isEmpty()) {
                    loaded[c].push_back(std::move(values));
                    continue;
                }
            }
            for (size_t k = 0; k < elements; ++k) {
                QVector<double> values = dlisFileSampleVector(rows);
                double *out = values.data();
                const double *in = samples.data() + k;
                if (stride == 1) {
                    // One value a row, side by side: a loop the compiler makes wide.
                    const double missing = missingValue ? *missingValue : double(DLIS_MISSING_SAMPLE);
                    const double marker = double(DLIS_MISSING_SAMPLE);
                    for (int r = 0; r < rows; ++r)
                        out[r] = in[r] == marker ? missing : in[r];
                } else if (missingValue) {
                    const double missing = *missingValue;
                    for (int r = 0; r < rows; ++r, in += stride)
                        out[r] = *in == double(DLIS_MISSING_SAMPLE) ? missing : *in;
                } else {
                    for (int r = 0; r < rows; ++r, in += stride)
                        out[r] = *in;
                }
                loaded[c].push_back(std::move(values));
            }
            // Each channel's samples are released once copied: the frame is held about once.
            DlisSamples().swap(data->Values[i]);
        }
        // The vectors taken over survive this, because their arrays in the frame were left empty.
        // Neither data nor anything reached through it may be used from here on.
        m_library.freeFrameData();
        // A frame the file does not hold (a gap in the frame numbers, given the null) or whose
        // index is no depth has no place in a depth-indexed group; where no frame has a depth,
        // every one is kept under a sequential index.
        int kept = rows;
        bool noDepth = false;
        // Rows are judged by depth only when the index was loaded as a single column of full
        // length; otherwise all rows are kept.
        if (frame->hasIndex() && !loaded.empty() && loaded[0].size() == 1 && loaded[0][0].size() == rows) {
            const double missing = missingValue ? *missingValue : double(DLIS_MISSING_SAMPLE);
            // Both nulls are given, as an absent index value may appear as the library's marker or
            // as the caller's own null.
            const SpsDepthlessRows depthless({loaded[0][0].constData()}, size_t(rows),
                                             {double(DLIS_MISSING_SAMPLE), missing});
            noDepth = depthless.noDepth();
            kept = rows - int(depthless.leftOut());
            // The same rows leave every vector, the index included, so that row r means the same
            // depth in each. With 5 rows and 2 left out, kept is 3, and the frame reports 3
            // samples and 2 rows without depth.
            for (std::vector<QVector<double>> &channel : loaded) {
                for (QVector<double> &values : channel)
                    depthless.leaveOut(values);
            }
        }
        frame->setNoDepth(noDepth);
        frame->setRowsWithoutDepth(rows - kept);
        frame->setSampleCount(kept);
        for (size_t c = 0; c < loaded.size(); ++c)
            frame->channels()[c].values() = std::move(loaded[c]);
    } catch (const std::bad_alloc &) {
        // An allocation failure becomes an ordinary error code, so callers need only look at the
        // return value.
        m_library.freeFrameData();
        return DLIS_ERR_IFLR_MEMORY;
    }
    return 0;
}

void DlisFile::clearFrameData(int well, int logicalFile, int frameIndex)
{
    CALL_STACK_SCOPE("DlisFile::clearFrameData");
    DlisFrame *frame = frameAt(well, logicalFile, frameIndex);
    if (!frame)
        return;
    frame->setSampleCount(0);
    // Swapping with an empty vector gives the memory back at once, where clear() could keep the
    // outer vector's capacity.
    for (DlisChannel &channel : frame->channels())
        std::vector<QVector<double>>().swap(channel.values());
}

// Narrows the choice to the named curves, ignoring case: the name "gr" keeps "GR" and drops
// "RHOB". It only ever discards, so what was already discarded stays so, and an empty list changes
// nothing. A frame, file or well left with nothing kept is discarded in turn.
void DlisFile::filterCurves(const QStringList &names)
{
    CALL_STACK_SCOPE("DlisFile::filterCurves");
    if (m_state == 2 || names.isEmpty())
        return;
    QSet<QString> wanted;
    for (const QString &name : names)
        wanted.insert(name.toLower());
    for (DlisWell &well : m_wells) {
        if (well.status() == 2 || well.discarded())
            continue;
        bool wellKept = false;
        for (DlisStdFile &file : well.logicalFiles()) {
            if (file.discarded())
                continue;
            bool fileKept = false;
            for (DlisFrame &frame : file.frames()) {
                if (frame.discarded())
                    continue;
                bool frameKept = false;
                // The index is passed over: it stays with its frame even when not named, and
                // naming it alone does not keep the frame.
                for (size_t c = frame.hasIndex() ? 1 : 0; c < frame.channels().size(); ++c) {
                    DlisChannel &channel = frame.channels()[c];
                    if (channel.discarded())
                        continue;
                    const bool keep = wanted.contains(channel.getName().toLower());
                    channel.setDiscarded(!keep);
                    frameKept = frameKept || keep;
                }
                frame.setDiscarded(!frameKept);
                fileKept = fileKept || frameKept;
            }
            file.setDiscarded(!fileKept);
            wellKept = wellKept || fileKept;
        }
        well.setDiscarded(!wellKept);
    }
}

// Only the first well of that name is changed; false means that no well carries it.
bool DlisFile::setUserWellName(const QString &wellName, const QString &userName)
{
    CALL_STACK_SCOPE("DlisFile::setUserWellName");
    for (DlisWell &well : m_wells) {
        if (well.name() == wellName) {
            well.setUserWellName(userName);
            return true;
        }
    }
    return false;
}

// Looks at the wells' own flags and not at those of their files and frames.
bool DlisFile::hasWellToImport() const
{
    CALL_STACK_SCOPE("DlisFile::hasWellToImport");
    if (m_state == 2)
        return false;
    for (const DlisWell &well : m_wells) {
        if (well.status() != 2 && !well.discarded())
            return true;
    }
    return false;
}

// An index that leads nowhere counts as discarded, here and in the two queries that follow, so a
// caller never tries to import it.
bool DlisFile::getDiscardWell(int well) const
{
    CALL_STACK_SCOPE("DlisFile::getDiscardWell");
    if (well < 0 || well >= int(m_wells.size()))
        return true;
    return m_wells[size_t(well)].discarded();
}

bool DlisFile::getDiscardFile(int well, int logicalFile) const
{
    CALL_STACK_SCOPE("DlisFile::getDiscardFile");
    if (well < 0 || well >= int(m_wells.size()))
        return true;
    const std::vector<DlisStdFile> &files = m_wells[size_t(well)].logicalFiles();
    if (logicalFile < 0 || logicalFile >= int(files.size()))
        return true;
    return files[size_t(logicalFile)].discarded();
}

bool DlisFile::getDiscardFrame(int well, int logicalFile, int frame) const
{
    CALL_STACK_SCOPE("DlisFile::getDiscardFrame");
    const DlisFrame *found = frameAt(well, logicalFile, frame);
    return !found || found->discarded();
}

// Flips the well and gives its new value to all of its files and frames, overwriting choices made
// on them one by one. The flags of the channels are left alone.
void DlisFile::changeWellDiscardValue(int well)
{
    CALL_STACK_SCOPE("DlisFile::changeWellDiscardValue");
    if (well < 0 || well >= int(m_wells.size()))
        return;
    DlisWell &target = m_wells[size_t(well)];
    const bool discard = !target.discarded();
    target.setDiscarded(discard);
    for (DlisStdFile &file : target.logicalFiles()) {
        file.setDiscarded(discard);
        for (DlisFrame &frame : file.frames())
            frame.setDiscarded(discard);
    }
}

void DlisFile::changeFileDiscardValue(int well, int logicalFile)
{
    CALL_STACK_SCOPE("DlisFile::changeFileDiscardValue");
    if (well < 0 || well >= int(m_wells.size()))
        return;
    DlisWell &owner = m_wells[size_t(well)];
    if (logicalFile < 0 || logicalFile >= int(owner.logicalFiles().size()))
        return;
    DlisStdFile &file = owner.logicalFiles()[size_t(logicalFile)];
    const bool wasDiscarded = file.discarded();
    file.setDiscarded(!wasDiscarded);
    for (DlisFrame &frame : file.frames())
        frame.setDiscarded(!wasDiscarded);
    // A file brought back needs its well brought back too, or it would stay out of the import. The
    // well's other files keep their flags, and discarding a file does not touch the well.
    if (wasDiscarded)
        owner.setDiscarded(false);
}

void DlisFile::changeFrameDiscardValue(int well, int logicalFile, int frameIndex)
{
    CALL_STACK_SCOPE("DlisFile::changeFrameDiscardValue");
    DlisFrame *frame = frameAt(well, logicalFile, frameIndex);
    if (!frame)
        return;
    const bool wasDiscarded = frame->discarded();
    frame->setDiscarded(!wasDiscarded);
    // Restoring a frame restores the logical file and the well above it, but none of its sibling
    // frames.
    if (wasDiscarded) {
        m_wells[size_t(well)].logicalFiles()[size_t(logicalFile)].setDiscarded(false);
        m_wells[size_t(well)].setDiscarded(false);
    }
}

int DlisFile::currentWell() const
{
    CALL_STACK_SCOPE("DlisFile::currentWell");
    return m_currentWell;
}

int DlisFile::currentLogicalFile() const
{
    CALL_STACK_SCOPE("DlisFile::currentLogicalFile");
    return m_currentFile;
}

// The indexes are stored unchecked; getFrameReference tests them on each use and finds no frame
// when they are out of range.
void DlisFile::setCurrent(int well, int logicalFile)
{
    CALL_STACK_SCOPE("DlisFile::setCurrent");
    m_currentWell = well;
    m_currentFile = logicalFile;
}

// Finds a frame by name within the current well and logical file. Since a frame name is looked up
// only there, setCurrent must come before any curve method that takes a group, or the answer
// belongs to another file.
DlisFrame *DlisFile::getFrameReference(const QString &frameName) const
{
    CALL_STACK_SCOPE("DlisFile::getFrameReference");
    if (m_currentWell < 0 || m_currentWell >= int(m_wells.size()))
        return nullptr;
    std::vector<DlisStdFile> &files = m_wells[size_t(m_currentWell)].logicalFiles();
    if (m_currentFile < 0 || m_currentFile >= int(files.size()))
        return nullptr;
    DlisStdFile &file = files[size_t(m_currentFile)];
    const int position = file.getFramePos(frameName);
    return position < 0 ? nullptr : &file.frames()[size_t(position)];
}

DlisChannel *DlisFile::getChannelReference(const QString &frameName, int index) const
{
    CALL_STACK_SCOPE("DlisFile::getChannelReference");
    DlisFrame *frame = getFrameReference(frameName);
    if (!frame || index < 0 || index >= int(frame->channels().size()))
        return nullptr;
    return &frame->channels()[size_t(index)];
}

const std::vector<DlisWell> &DlisFile::wells() const
{
    CALL_STACK_SCOPE("DlisFile::wells");
    return m_wells;
}

std::vector<DlisWell> &DlisFile::wells()
{
    CALL_STACK_SCOPE("DlisFile::wells");
    return m_wells;
}

// Builds the name from origin, copy and identifier, as in 1:0:'GR'. The identifier is filled in
// last, so a percent sign and digit inside it cannot be taken for a place marker by a later arg.
QString DlisFile::getFullObjName(const DlisObjNode *object)
{
    CALL_STACK_SCOPE("DlisFile::getFullObjName");
    return QStringLiteral("%1:%2:'%3'")
        .arg(object->Name.Origin)
        .arg(int(object->Name.Copy))
        .arg(QString::fromLatin1(object->Name.Identifier.c_str()));
}

int DlisFile::getCurvesCount(const QString &group) const
{
    CALL_STACK_SCOPE("DlisFile::getCurvesCount");
    const DlisFrame *frame = group.isEmpty() ? nullptr : getFrameReference(group);
    return frame ? int(frame->channels().size()) : 0;
}

bool DlisFile::setDiscardCurve(const QString &group, int position, bool discard)
{
    CALL_STACK_SCOPE("DlisFile::setDiscardCurve");
    const DlisFrame *frame = getFrameReference(group);
    DlisChannel *channel = getChannelReference(group, position);
    // The index at position 0 cannot be discarded, as the other curves of the frame depend on it.
    // Clearing its discard flag is allowed, and a frame without an index has no such restriction.
    if (!frame || !channel || (discard && position == 0 && frame->hasIndex()))
        return false;
    channel->setDiscarded(discard);
    return true;
}

bool DlisFile::getDiscardCurve(const QString &group, int position) const
{
    CALL_STACK_SCOPE("DlisFile::getDiscardCurve");
    const DlisChannel *channel = getChannelReference(group, position);
    return !channel || channel->discarded();
}

QString DlisFile::getCurveName(const QString &group, int position) const
{
    CALL_STACK_SCOPE("DlisFile::getCurveName");
    const DlisChannel *channel = getChannelReference(group, position);
    return channel ? channel->getName() : QString();
}

QString DlisFile::getCurveUnit(const QString &group, int position) const
{
    CALL_STACK_SCOPE("DlisFile::getCurveUnit");
    const DlisChannel *channel = getChannelReference(group, position);
    return channel ? channel->getUnit() : QString();
}

PdmSharedSemantic DlisFile::getCurveSemantic(const QString &group, int position) const
{
    CALL_STACK_SCOPE("DlisFile::getCurveSemantic");
    const DlisChannel *channel = getChannelReference(group, position);
    return channel ? channel->semantic() : PdmSharedSemantic();
}

// Every channel is numeric, so the answer is the same as DlisChannel::getType and needs no lookup;
// it is 1 even for a position that does not exist.
int DlisFile::getCurveType(const QString &, int) const
{
    CALL_STACK_SCOPE("DlisFile::getCurveType");
    return 1;
}

void DlisFile::setCurveName(const QString &name, const QString &group, int position)
{
    CALL_STACK_SCOPE("DlisFile::setCurveName");
    // An unknown group or position is ignored without notice, here and in the unit and semantic
    // setters below.
    if (DlisChannel *channel = getChannelReference(group, position))
        channel->setName(name);
}

void DlisFile::setCurveUnit(const QString &unit, const QString &group, int position)
{
    CALL_STACK_SCOPE("DlisFile::setCurveUnit");
    if (DlisChannel *channel = getChannelReference(group, position))
        channel->setUnit(unit);
}

void DlisFile::setCurveSemantic(const PdmSharedSemantic &semantic, const QString &group,
                                int position)
{
    CALL_STACK_SCOPE("DlisFile::setCurveSemantic");
    if (DlisChannel *channel = getChannelReference(group, position))
        channel->setSemantic(semantic);
}
