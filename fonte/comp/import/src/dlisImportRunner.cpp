/*
 * Turns loaded DLIS files into project data, gathering every change under one undo command that
 * the caller receives. The run walks files, wells, logical files and frames; for each frame kept
 * it loads the samples, makes sure the destination well exists, builds a curve group with index
 * and curves, then releases the samples before the next frame. Messages and the count of problems
 * build up in a log that can be read after the run. Running out of memory while loading sets a
 * flag that ends all the loops. The null value and the status sink have to be set before the run
 * to have an effect on it.
 */
#include "dlisImportRunner.h"

#include "callStack.h"
#include "dlisFile.h"
#include "importDataVectors.h"
#include "importReaderMessages.h"
#include "importUtils.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmOrigin.h"
#include "pdmSemanticManager.h"
#include "spsDepthlessRows.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "unit.h"

#include <algorithm>

namespace {

// The channel's values become the carrier's without a copy; reversed in place when asked. The
// carrier gets the curve's null at once: each change of it is one more pass over the values.
PdmNumericDataHandle dlisRunnerData(PdmDataManager *dm, QVector<double> &values, bool reverse,
                                    bool hasNa = true, double na = importInvalidValue)
{
    // Reversing comes before the swap, while the values are still in the caller's vector. That
    // vector is left empty on return, so nothing may count rows from it later.
    if (reverse)
        std::reverse(values.begin(), values.end());
    QVector<double> taken;
    taken.swap(values);
    return PdmNumericDataHandle(dm->createShared(new PdmNumericData(taken, hasNa, na)));
}

// The curve group's name: the frame's full name with the blanks that pad its identifier
// removed ("1:0:'MAIN  '" gives "1:0:'MAIN'"); the full name itself stays the frame's key.
QString dlisRunnerGroupName(const QString &fullName)
{
    const int open = int(fullName.indexOf(QLatin1Char('\'')));
    // With no opening quote, no closing quote, or one quote serving as both, there is no quoted
    // identifier to trim. For "1:0:'" the quote is at 4 and the size is 5, so 5 - 4 is below 2 and
    // the name is only trimmed at its ends.
    if (open < 0 || !fullName.endsWith(QLatin1Char('\'')) || fullName.size() - open < 2)
        return fullName.trimmed();
    // For "1:0:'MAIN  '" the quote is at 4 and the size is 12, so mid takes 6 characters from
    // position 5, "MAIN  ", and only that part loses its blanks.
    return fullName.left(open + 1) + fullName.mid(open + 1, fullName.size() - open - 2).trimmed()
           + QLatin1Char('\'');
}

} // namespace

// Keeps the pointers as given and uses them during the run, so the data manager must be valid and
// both managers must outlive the runner.
DlisImportRunner::DlisImportRunner(PdmDataManager *dataManager, const PdmSharedProject &project,
                                   LithologyManager *lithology)
    : m_dataManager(dataManager), m_project(project), m_lithology(lithology)
{
    CALL_STACK_SCOPE("DlisImportRunner::DlisImportRunner");
}

// The value counts only while the flag is true. It is used twice, when the channels are loaded and
// again as the null of the curves, so it must not change between the two.
void DlisImportRunner::setNullValue(bool hasNullValue, double nullValue)
{
    CALL_STACK_SCOPE("DlisImportRunner::setNullValue");
    m_hasNull = hasNullValue;
    m_null = nullValue;
}

// The sink is optional. When set, it is called before each frame that is about to be loaded, with
// the progress text already filled in.
void DlisImportRunner::setStatusSink(const std::function<void(const QString &)> &sink)
{
    CALL_STACK_SCOPE("DlisImportRunner::setStatusSink");
    m_status = sink;
}

QList<DlisImportRunner::LogLine> DlisImportRunner::log() const
{
    CALL_STACK_SCOPE("DlisImportRunner::log");
    return m_log;
}

// Counts the warning and error lines of the last run; plain and information lines do not add to
// it.
int DlisImportRunner::problemCount() const
{
    CALL_STACK_SCOPE("DlisImportRunner::problemCount");
    return m_problems;
}

// True when the last run stopped early for lack of memory. The command returned by that run still
// holds whatever was imported before the stop.
bool DlisImportRunner::outOfMemory() const
{
    CALL_STACK_SCOPE("DlisImportRunner::outOfMemory");
    return m_outOfMemory;
}

// Every message goes through here so that the problem count stays in step with the log.
void DlisImportRunner::append(int kind, const QString &text)
{
    CALL_STACK_SCOPE("DlisImportRunner::append");
    m_log.append({kind, text});
    if (kind == Warning || kind == Error)
        ++m_problems;
}

// Tells whether the values can serve as a depth index. The direction is 0 for rising and 1 for
// falling, and it is left untouched when the result is false. For 30, 20, 20, 10 the first pair
// rules out rising and the rest keep falling true, giving 1.
bool DlisImportRunner::isIndexMonotonic(const QVector<double> &values, int *direction)
{
    CALL_STACK_SCOPE("DlisImportRunner::isIndexMonotonic");
    // Repeated depths are duplicated samples, not a reason to lose the depth index (as in the
    // other importers); equal values neither rise nor fall, so their rows keep their order.
    bool increasing = true;
    bool decreasing = true;
    // The scan stops as soon as both orders are ruled out. A NaN fails both comparisons, so one
    // next to another value makes the index unusable.
    for (qsizetype i = 1; i < values.size() && (increasing || decreasing); ++i) {
        increasing = increasing && values[i] >= values[i - 1];
        decreasing = decreasing && values[i] <= values[i - 1];
    }
    // Rising is tested first, so an empty vector, a single value or all equal values give
    // direction 0 and are not reversed.
    if (increasing) {
        *direction = 0;
        return true;
    }
    if (decreasing) {
        *direction = 1;
        return true;
    }
    return false;
}

// Returns the command holding all the changes, which the caller then owns, or null when nothing
// was changed. Log, problem count and memory flag start afresh on each call.
PdmuUndoCommand *DlisImportRunner::run(const QList<DlisFile *> &files, const ImportOptions &options)
{
    CALL_STACK_SCOPE("DlisImportRunner::run");
    m_log.clear();
    m_problems = 0;
    m_outOfMemory = false;
    auto *macro = new PdmuUndoCommand(tr("Importação de arquivo DLIS"));
    // The markers are numbered in the order the arguments are supplied, totals first and then
    // positions, which is why each line shows the higher number before the lower. The second of 3
    // files reads "2/3 - Arquivo".
    const QString status = tr("\n   Importando... Situação atual:\n   %2/%1 - Arquivo\n   %6/%3 - Poço\n"
                              "   %7/%4 - File\n   %8/%5 - Frame");
    PdmSemanticManager *catalogue = m_dataManager->semanticManager();
    const int mode = options.overwriteAttributes ? ImportUtils::Overwrite : ImportUtils::Keep;
    for (int fi = 0; fi < files.size() && !m_outOfMemory; ++fi) {
        DlisFile *file = files.at(fi);
        append(Plain, tr("Início da importação do arquivo %1").arg(file->fileName()));
        // Records the library passed over are told, never dropped silently.
        if (file->structureErrors() > 0)
            append(Warning, QStringLiteral(" - ")
                                + importReadErrorWarning(file->structureErrors(), file->structureFirstError(),
                                                         QString()));
        // Sets of other vendors hold nothing the import reads: information, not a fault.
        if (!file->skippedSetTypes().isEmpty())
            append(Info, tr(" - Conjuntos de tipo não reconhecido ignorados: %1.").arg(file->skippedSetTypes()));
        // A file in this state has its wells left unread, and the run goes on with the next file.
        if (file->state() == 2) {
            append(Error, tr(" - Falha ao carregar arquivo."));
        } else {
            std::vector<DlisWell> &wells = file->wells();
            for (int w = 0; w < int(wells.size()) && !m_outOfMemory; ++w) {
                DlisWell &well = wells[size_t(w)];
                append(Plain, tr("\n  Poço %1").arg(well.name().trimmed()));
                if (well.discarded()) {
                    append(Info, tr(" - Descartado."));
                    continue;
                }
                if (well.status() == 2) {
                    append(Error, tr(" - Falha ao carregar dados do poço."));
                    continue;
                }
                const QString destination = well.userWellName().trimmed();
                // One set per well, given to the well lookup and then to every frame, so that
                // curve groups from different logical files with equal frame names still get
                // distinct names.
                QSet<QString> groupNames;
                QList<PdmSharedAttributeGroup> fileGroups;
                PdmSharedWell target;
                // Remembers a failed lookup so that the error is logged once per well and the
                // loops over its files and frames stop.
                bool targetFailed = false;
                // Set before a load is tried, not after it succeeds. This separates a well whose
                // frames all failed, which must create nothing, from one that had no frame to
                // read.
                bool frameRead = false;
                // The project's well is found or made once a frame has its samples, so that a
                // well whose frames all fail makes nothing.
                const auto ensureTarget = [&]() {
                    // After the first call the answer is already known: the well is found or made,
                    // and its attributes merged, at most once however many frames ask for it.
                    if (target || targetFailed)
                        return bool(target);
                    target = ImportUtils::findOrCreateWell(file->fileName(), ImportUtils::DlisFile,
                                                           destination, m_dataManager, m_project,
                                                           &groupNames, macro);
                    if (!target) {
                        append(Error, tr(" - Falha ao carregar poço de destino (%1) dos dados importados.")
                                          .arg(destination));
                        targetFailed = true;
                        return false;
                    }
                    bool created = false;
                    const PdmSharedAttributeGroup wellGroup =
                        ImportUtils::wellGlobalAttrGroup(target, &created, m_dataManager, macro);
                    if (wellGroup) {
                        // A group created just now is merged with no undo command of its own; one
                        // that was already there gets the macro, so that its changed attributes
                        // can be undone.
                        ImportUtils::mergeAttributes(wellGroup, well.getWellAttrList(), mode,
                                                     m_dataManager, created ? nullptr : macro);
                        ImportUtils::associatePropertiesSemantics(wellGroup, catalogue, macro);
                        fileGroups << wellGroup;
                    }
                    QStringList unplaced;
                    ImportUtils::setWellPositionFromAttributes(target, m_project, macro, &unplaced);
                    for (const QString &line : unplaced)
                        append(Warning, QStringLiteral(" - ") + line);
                    return true;
                };
                QList<PdmSharedCurveGroup> imported;
                const int fileCount = int(well.logicalFiles().size());
                for (int f = 0; f < fileCount && !m_outOfMemory && !targetFailed; ++f) {
                    const DlisStdFile &logical = well.logicalFiles()[size_t(f)];
                    append(Plain, tr("\n    File %1").arg(logical.name().trimmed()));
                    if (logical.discarded()) {
                        append(Info, tr(" - Descartado."));
                        continue;
                    }
                    const int frameCount = int(logical.frames().size());
                    for (int r = 0; r < frameCount && !m_outOfMemory && !targetFailed; ++r) {
                        const DlisFrame &frame = logical.frames()[size_t(r)];
                        append(Plain, tr("\n      Frame %1").arg(frame.name().trimmed()));
                        if (frame.discarded()) {
                            append(Info, tr(" - Descartado."));
                            continue;
                        }
                        // With 2 files, 1 well, 3 logical files and 4 frames, the totals fill %1,
                        // %3, %4 and %5, and the positions fill %2, %6, %7 and %8.
                        if (m_status)
                            m_status(status.arg(files.size()).arg(fi + 1).arg(wells.size())
                                         .arg(fileCount).arg(frameCount).arg(w + 1).arg(f + 1)
                                         .arg(r + 1));
                        frameRead = true;
                        // A frame that fails to load is skipped, but its siblings are still tried
                        // unless memory ran out, which the loop condition checks.
                        if (!loadFrame(file, w, f, r))
                            continue;
                        // The samples are in memory by now and will not be imported, so they are
                        // released before leaving. The failure flag then ends the loop over
                        // logical files too.
                        if (!ensureTarget()) {
                            file->clearFrameData(w, f, r);
                            break;
                        }
                        importFrame(file, w, f, r, target, &groupNames, options, macro,
                                    &fileGroups, &imported);
                    }
                }
                // A well with no frame to read (none, or every one left out) comes in alone.
                if (!frameRead && !ensureTarget())
                    continue;
                // Reached without a target when frames were read but none loaded; the project is
                // left without this well.
                if (!target)
                    continue;
                // These steps work on the well as a whole, so they wait until all its frames are
                // in and the lists of attribute groups and curve groups are complete.
                ImportUtils::setWellElevationsFromAttributes(m_dataManager, target,
                                                             options.overwriteAttributes, macro);
                ImportUtils::setVerticalDepthSemantic(m_dataManager, fileGroups, imported, macro);
            }
        }
        append(Plain, QStringLiteral("\n\n\n"));
    }
    // A macro with no children would be an undo step that does nothing, so it is deleted and null
    // tells the caller there is nothing to push.
    if (macro->childCount() == 0) {
        delete macro;
        return nullptr;
    }
    return macro;
}

// Reads one frame's samples into its channels and logs what went wrong. True means the frame can
// be imported, possibly with some records lost; on false the caller just moves on.
bool DlisImportRunner::loadFrame(DlisFile *file, int well, int logicalFile, int frameIndex)
{
    CALL_STACK_SCOPE("DlisImportRunner::loadFrame");
    // A null pointer tells the loader that the user chose no null value, which is different from
    // passing a null value of zero.
    const int code = file->loadChannels(well, logicalFile, frameIndex, m_hasNull ? &m_null : nullptr);
    if (code != 0) {
        append(Error, tr(" - Falha ao carregar dados de curvas."));
        // Lack of memory gets its own message and flag because later frames would meet the same
        // condition; other failures concern this frame alone.
        if (code == outOfMemoryCode) {
            append(Error, tr("\n\nImportação interrompida. Não há mais memória disponível."));
            m_outOfMemory = true;
        }
        return false;
    }
    // Refused records are only a warning as long as some samples remain.
    if (file->loadErrors() > 0) {
        append(Warning, QStringLiteral(" - ")
                            + importReadErrorWarning(file->loadErrors(), file->loadFirstError(), QString()));
        // Every record of the frame refused: nothing to import.
        const DlisFrame &frame =
            file->wells()[size_t(well)].logicalFiles()[size_t(logicalFile)].frames()[size_t(frameIndex)];
        if (frame.sampleCount() == 0) {
            append(Error, tr(" - Falha ao carregar dados de curvas."));
            file->clearFrameData(well, logicalFile, frameIndex);
            return false;
        }
    }
    return true;
}

// Builds one curve group from a loaded frame and adds it to the target well through the macro. The
// sample vectors are moved out of the channels, so a frame can be imported only once per load.
void DlisImportRunner::importFrame(DlisFile *file, int well, int logicalFile, int frameIndex,
                                   const PdmSharedWell &target, QSet<QString> *groupNames,
                                   const ImportOptions &options, PdmuUndoCommand *macro,
                                   QList<PdmSharedAttributeGroup> *fileGroups,
                                   QList<PdmSharedCurveGroup> *imported)
{
    CALL_STACK_SCOPE("DlisImportRunner::importFrame");
    PdmDataManager *dm = m_dataManager;
    DlisFrame &frame = file->wells()[size_t(well)].logicalFiles()[size_t(logicalFile)]
                           .frames()[size_t(frameIndex)];
    // The group gets the tidied, unique name, while the origin entries below keep the frame's full
    // name as it is in the file.
    const QString name = importMakeUniqueName(dlisRunnerGroupName(frame.name()), groupNames);
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    const PdmuOriginControl::AttributeList entries = {
        qMakePair(PdmuOriginControl::srcTypeImportedFile(), QVariant(file->fileName())),
        qMakePair(PdmuOriginControl::srcTypeImportedCurveGroup(), QVariant(frame.name()))};
    const PdmSharedOrigin origin = PdmuOriginControl::makeOriginCommand(
        dm, group, 1, ImportUtils::DlisFile, macro, PdmSharedOrigin(), entries);
    // One origin handle is shared by the index and all the curves of this frame.
    const PdmHandle<PdmOrigin> originHandle(origin);

    const PdmSharedAttributeGroup attributes =
        ImportUtils::createCurveGroupAttrGroup(group, target, dm, macro);
    // The group was made just above, so its attributes are merged with no undo command, and Keep
    // is used whatever the overwrite option says.
    ImportUtils::mergeAttributes(attributes, frame.getFrameAttrList(), ImportUtils::Keep, dm, nullptr);
    ImportUtils::associatePropertiesSemantics(attributes, dm->semanticManager(), macro);
    if (attributes)
        fileGroups->append(attributes);

    if (frame.rowsWithoutDepth() > 0)
        append(Warning, QStringLiteral(" - ")
                            + SpsDepthlessRows::leftOutText(size_t(frame.rowsWithoutDepth()), frame.name().trimmed()));
    else if (frame.noDepth()) {
        append(Warning, QStringLiteral(" - ")
                            + SpsDepthlessRows::noDepthText(size_t(frame.sampleCount()), frame.name().trimmed()));
    }
    std::vector<DlisChannel> &channels = frame.channels();
    QSet<QString> names;
    bool reverse = false;
    size_t start = 0;
    PdmSharedIndex index;
    int direction = 0;
    // The first channel becomes the index only if the frame declares one, its depths are present,
    // it holds a single value per row and those values are monotonic. Otherwise a sequential index
    // is used and the first channel, with start still 0, goes through the curve loop like the
    // others.
    if (frame.hasIndex() && !frame.noDepth() && !channels.empty() && channels.front().values().size() == 1
        && isIndexMonotonic(channels.front().values().front(), &direction)) {
        DlisChannel &channel = channels.front();
        // A falling index is turned to rising, and the same flag reverses every curve so that rows
        // stay paired: depths 30, 20, 10 with values 1, 2, 3 become 10, 20, 30 with 3, 2, 1.
        reverse = direction == 1;
        auto *raw = new PdmNumericIndex(importMakeUniqueName(channel.getName(), &names), PdmId());
        // The index data is marked as having no null value, unlike the curves below.
        raw->setData(dlisRunnerData(dm, channel.values().front(), reverse, false));
        if (!channel.getUnit().isEmpty())
            raw->setUnit(Unit(channel.getUnit()));
        if (channel.semantic())
            raw->setSemantic(channel.semantic());
        index = dm->createShared<PdmIndex>(raw);
        // The index channel's values have just been moved out, so the curve loop must begin after
        // it.
        start = 1;
    } else {
        if (frame.hasIndex() && !frame.noDepth())
            append(Warning, tr(" - Índice não está ordenado. Um índice sequencial foi usado."));
        // The index name is put in the set first, so a channel with the same name is the one that
        // gets renamed.
        auto *raw = new PdmSequentialIndex(importMakeUniqueName(tr("Indice"), &names), PdmId());
        raw->setNumPoints(frame.sampleCount());
        index = dm->createShared<PdmIndex>(raw);
    }
    index->setOrigin(originHandle);
    QString error;
    if (!group->setIndex(index, group, &error)) {
        file->clearFrameData(well, logicalFile, frameIndex);
        return;
    }
    ImportUtils::setIndexDatumFromLogReference(dm, attributes, index, options.overwriteAttributes,
                                               macro);

    // Without a null value chosen by the user, the decoder's own mark for missing samples becomes
    // the null of every curve.
    const double na = m_hasNull ? m_null : decoderMissing;
    QStringList tooLarge;
    QStringList renamed;
    for (size_t c = start; c < channels.size(); ++c) {
        DlisChannel &channel = channels[c];
        if (channel.discarded())
            continue;
        // Channels with too many elements are left out, and their names are gathered into one
        // warning after the loop.
        if (channel.elementCount() > uint64_t(DlisChannel::maxElements)) {
            tooLarge << channel.getName();
            continue;
        }
        std::vector<QVector<double>> &values = channel.values();
        // Skipped before a name is reserved, so a channel without values does not force a later
        // one of the same name to be renamed.
        if (values.empty())
            continue;
        PdmCurve *raw = nullptr;
        const QString curveName = ImportUtils::uniqueCurveName(channel.getName(), &names, file->fileName(), name, &renamed);
        if (values.size() == 1) {
            auto *numeric = new PdmNumericCurve(curveName, PdmId());
            numeric->setData(dlisRunnerData(dm, values.front(), reverse, true, na));
            // Must be the same null the data was created with, or the values would be passed over
            // again.
            numeric->setNaValue(true, na);
            if (!channel.getUnit().isEmpty())
                numeric->setUnit(Unit(channel.getUnit()));
            raw = numeric;
        } else {
            // There is one vector per array element, each holding that element for all rows. A
            // channel of 3 elements gives one curve with dimensions dim1, dim2 and dim3, all with
            // the channel's unit and reversed alike.
            const int dimensions = int(values.size());
            auto *multiple = new PdmMultipleNumericCurve(dimensions, curveName, PdmId());
            for (int d = 0; d < dimensions; ++d) {
                multiple->setData(d, dlisRunnerData(dm, values[size_t(d)], reverse, true, na));
                multiple->setDimName(d, QStringLiteral("dim%1").arg(d + 1));
                if (!channel.getUnit().isEmpty())
                    multiple->setUnit(d, Unit(channel.getUnit()));
                multiple->setNaValue(d, true, na);
            }
            raw = multiple;
        }
        raw->setOrigin(originHandle);
        if (channel.semantic())
            raw->setSemantic(channel.semantic());
        raw->setDescription(channel.longName());
        // Both kinds of curve are handed over through the base type, so origin, semantic and
        // description are set in one place.
        group->addCurve(dm->createShared<PdmCurve>(raw), group);
    }
    for (const QString &line : std::as_const(renamed))
        append(Warning, QStringLiteral(" - ") + line);
    if (!tooLarge.isEmpty())
        append(Warning, tr(" - Curvas que possuem mais de %1 dimensões (%2) não podem ser importadas.")
                            .arg(DlisChannel::maxElements)
                            .arg(tooLarge.join(QStringLiteral(", "))));
    // The command attaches itself to the macro as its parent, which is why the pointer is not
    // kept. It comes after the loop, when the group has its index and curves.
    new PdmuAddCurveGroupCommand(dm, target, group, macro);
    // Mapping needs the group's curves in place. Texts it could not match come back in the list
    // and are logged as warnings.
    if (!options.lithologyMapping.isEmpty()) {
        QStringList unknown;
        ImportUtils::doLithoMapping(m_lithology, options.lithologyMapping, group, macro,
                                    options.lithologyMode, &unknown);
        for (const QString &text : std::as_const(unknown))
            append(Warning, QStringLiteral(" - ") + text);
    }
    imported->append(group);
    // Comes last because the frame and channel references point into the data being cleared.
    // Releasing it here keeps the samples of one frame from piling up on those of the next.
    file->clearFrameData(well, logicalFile, frameIndex);
}
