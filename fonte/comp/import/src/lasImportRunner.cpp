/*
 * Turns parsed LAS files into one macro of undo commands that adds wells, attributes, curve groups
 * and tops to the project. run() filters the files by the selection and passes the rest to
 * importFile(), which finds or creates the well, merges the well section, sends chosen groups to
 * buildGroup() and leaves tops sections for importTops() at the end. The steps append to the same
 * macro, so their order in the code is also the order in which redo applies them. Problems gather
 * in member lists that run() resets, but marker failures come in only when the macro is redone.
 */
#include "lasImportRunner.h"

#include "callStack.h"
#include "importDataVectors.h"
#include "importUtils.h"
#include "nextNumberedName.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmMarkerManager.h"
#include "pdmOrigin.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "unit.h"

#include <QDateTime>
#include <QSet>
#include <QVector>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// Takes the vector by value, so reversing it leaves the caller's texts in their own order.
PdmTextDataHandle lasRunnerTexts(PdmDataManager *dm, QVector<QString> values, bool reverse)
{
    if (reverse)
        std::reverse(values.begin(), values.end());
    PdmSharedTextData data = dm->createShared(new PdmTextData(true, QString()));
    data->vector()->rawSetData(values);
    return PdmTextDataHandle(data);
}

// The dimension name of an array element: the text after the first ";" of its format field.
QString lasRunnerDimensionName(const LasParameterData &definition, int position)
{
    const QString format = definition.format();
    const int semicolon = format.indexOf(QLatin1Char(';'));
    // A further ";" inside the name becomes " - ", so "AF10.4;5;ms" gives "5 - ms". With no ";",
    // or nothing after it, the name is the element's position counted from 0.
    QString name = semicolon < 0 ? QString() : format.mid(semicolon + 1).trimmed();
    name.replace(QLatin1Char(';'), QStringLiteral(" - "));
    return name.isEmpty() ? QString::number(position) : name;
}

// Builds its children on its first redo, after the commands before it in the import have
// applied: the well's elevations are set only then, and depths measured from them need them.
class LasRunnerDeferredCommand : public PdmuUndoCommand
{
public:
    // Nothing is built here. Whatever build captures must stay valid until the first redo, which
    // can come after the runner is gone.
    LasRunnerDeferredCommand(std::function<void(PdmuUndoCommand *)> build, PdmuUndoCommand *parent)
        : PdmuUndoCommand(QString(), parent), m_build(std::move(build))
    {
    }
    void redo() override
    {
        // The builder is moved out and cleared before it is called, so a redo after an undo
        // replays the children made the first time instead of adding a second set.
        if (m_build) {
            const std::function<void(PdmuUndoCommand *)> build = std::move(m_build);
            m_build = nullptr;
            build(this);
        }
        PdmuUndoCommand::redo();
    }

private:
    std::function<void(PdmuUndoCommand *)> m_build;
};

} // namespace

// The runner only keeps the pointers, so the data manager and the lithology manager must outlive
// the runs made with it.
LasImportRunner::LasImportRunner(PdmDataManager *dataManager, const PdmSharedProject &project,
                                 LithologyManager *lithology)
    : m_dataManager(dataManager), m_project(project), m_lithology(lithology)
{
    CALL_STACK_SCOPE("LasImportRunner::LasImportRunner");
}

// Names of the files for which the last run could neither find nor create a well.
QStringList LasImportRunner::failedFiles() const
{
    CALL_STACK_SCOPE("LasImportRunner::failedFiles");
    return m_failedFiles;
}

// Names of the files that gave the last run nothing to import. A readable file that the user left
// out is not among them.
QStringList LasImportRunner::emptyFiles() const
{
    CALL_STACK_SCOPE("LasImportRunner::emptyFiles");
    return m_emptyFiles;
}

// Whether the file gives a curve group of the selection, or is a LAS file of a well alone (a
// well section and no curve group at all, which the wizard offers to import as a well).
static bool lasRunnerGivesSomething(const LasFile &file, const QStringList &groups)
{
    // The test on a group is the same as the filter in importFile(). The two must change together,
    // or a file with nothing to build would get as far as creating a well.
    for (auto it = file.groups().cbegin(); it != file.groups().cend(); ++it) {
        const LasGroupData &group = it.value();
        if (groups.contains(it.key()) && !group.isDiscarded() && group.state() != 2
            && !group.columns().isEmpty())
            return true;
    }
    return file.groups().isEmpty() && !file.wellEntries().isEmpty();
}

// A file without usable groups still gets an entry, with an empty list. run() takes an absent path
// as left out by the user, so this entry is what lets a file of a well alone be imported.
QMap<QString, QStringList> LasImportRunner::defaultSelection(const QList<const LasFile *> &files)
{
    CALL_STACK_SCOPE("LasImportRunner::defaultSelection");
    QMap<QString, QStringList> selection;
    for (const LasFile *file : files) {
        if (file->state() == 2)
            continue;
        QStringList groups;
        for (auto it = file->groups().cbegin(); it != file->groups().cend(); ++it) {
            if (!it.value().isDiscarded() && it.value().state() != 2)
                groups << it.key();
        }
        selection.insert(file->path(), groups);
    }
    return selection;
}

PdmuUndoCommand *LasImportRunner::run(const QList<const LasFile *> &files,
                                      const QMap<QString, QString> &fileWells,
                                      const QMap<QString, QStringList> &selection,
                                      const ImportOptions &options)
{
    CALL_STACK_SCOPE("LasImportRunner::run");
    m_failedFiles.clear();
    m_emptyFiles.clear();
    m_droppedElevations.clear();
    m_unplacedWells.clear();
    m_renamedCurves.clear();
    // Each run gets a new list. The deferred marker commands share ownership of it, so they can
    // still report after run() has returned, and never into the list of a later run.
    m_markerFailures = std::make_shared<QStringList>();
    auto *macro = new PdmuUndoCommand(tr("Importação de arquivo(s) LAS"));
    for (const LasFile *file : files) {
        // A file in state 2 gets past this test even when it is not selected, so that it is
        // reported as empty below.
        if (file->state() != 2 && !selection.contains(file->path()))
            continue; // left out by the user
        if (file->state() == 2 || !lasRunnerGivesSomething(*file, selection.value(file->path()))) {
            m_emptyFiles << file->fileName();
            continue;
        }
        importFile(*file, fileWells.value(file->path()), selection.value(file->path()), options,
                   macro);
    }
    // With no command there is nothing to undo and the caller gets null. Otherwise the macro is
    // handed to the caller, and the runner keeps no pointer to it.
    if (macro->childCount() == 0) {
        delete macro;
        return nullptr;
    }
    return macro;
}

// Registers each group as owned, under its address, which is how buildGroup() finds it again. A
// group that is built gives up its columns, so the same file objects cannot serve for a second
// import. The map is emptied at the end because its addresses mean nothing once the caller
// disposes of the files.
PdmuUndoCommand *LasImportRunner::runTakingValues(const QList<LasFile *> &files,
                                                  const QMap<QString, QString> &fileWells,
                                                  const QMap<QString, QStringList> &selection,
                                                  const ImportOptions &options)
{
    CALL_STACK_SCOPE("LasImportRunner::runTakingValues");
    QList<const LasFile *> read;
    for (LasFile *file : files) {
        read << file;
        for (const QString &name : file->groups().keys())
            m_owned.insert(&file->group(name), &file->group(name));
    }
    PdmuUndoCommand *macro = run(read, fileWells, selection, options);
    m_owned.clear();
    return macro;
}

void LasImportRunner::importFile(const LasFile &file, const QString &wellName,
                                 const QStringList &groups, const ImportOptions &options,
                                 PdmuUndoCommand *macro)
{
    CALL_STACK_SCOPE("LasImportRunner::importFile");
    QSet<QString> groupNames;
    // The name set is filled here and extended by each buildGroup() call, so a group can be given
    // a number when its name is already taken in the well or by an earlier group of the file.
    const PdmSharedWell well =
        ImportUtils::findOrCreateWell(file.fileName(), ImportUtils::LasFile, wellName,
                                      m_dataManager, m_project, &groupNames, macro);
    if (!well) {
        m_failedFiles << file.fileName();
        return;
    }
    PdmSemanticManager *catalogue = m_dataManager->semanticManager();
    bool created = false;
    const PdmSharedAttributeGroup wellGroup =
        ImportUtils::wellGlobalAttrGroup(well, &created, m_dataManager, macro);
    // An attribute group created just now is filled with no parent command, while one that was
    // already there gets the merge as part of the macro. A null wellGroup is accepted, since the
    // callee then returns at once.
    importParametersAsAttributes(file.wellEntries(), wellGroup, options.overwriteAttributes,
                                 m_dataManager, created ? nullptr : macro);
    ImportUtils::associatePropertiesSemantics(wellGroup, catalogue, macro);
    ImportUtils::setWellPositionFromAttributes(well, m_project, macro, &m_unplacedWells);

    QList<PdmSharedAttributeGroup> fileGroups;
    if (wellGroup)
        fileGroups << wellGroup;
    QList<PdmSharedCurveGroup> imported;
    QList<const LasGroupData *> tops;
    for (auto it = file.groups().cbegin(); it != file.groups().cend(); ++it) {
        const LasGroupData &group = it.value();
        if (!groups.contains(it.key()) || group.isDiscarded() || group.state() == 2
            || group.columns().isEmpty())
            continue;
        // A section with both a name and a depth column for tops becomes markers. Without a marker
        // manager it is built as an ordinary curve group instead.
        if (m_markers && group.topsNameRecord() >= 0 && group.topsDepthRecord() >= 0) {
            tops << &group;
            continue;
        }
        const PdmSharedCurveGroup built =
            buildGroup(file, group, well, &groupNames, options, macro);
        if (!built)
            continue;
        imported << built;
        // The list starts with the well's attributes and grows with those of each built group, so
        // that setVerticalDepthSemantic() below gets them all in one call.
        if (const PdmSharedAttributeGroup attributes = built->attributeGroup().data())
            fileGroups << attributes;
    }
    ImportUtils::setWellElevationsFromAttributes(m_dataManager, well, options.overwriteAttributes,
                                                 macro, &m_droppedElevations);
    ImportUtils::setVerticalDepthSemantic(m_dataManager, fileGroups, imported, macro);
    // After the elevations: tops measured from a datum are referred to sea level through them.
    for (const LasGroupData *group : tops)
        importTops(file, *group, well, macro);
}

// Works out depths, names, unit and datum now, and leaves the marker creation to a deferred
// command. The columns are read but not taken, even when the run owns the group.
void LasImportRunner::importTops(const LasFile &file, const LasGroupData &group,
                                 const PdmSharedWell &well, PdmuUndoCommand *macro)
{
    CALL_STACK_SCOPE("LasImportRunner::importTops");
    const LasCurveData &nameRecord = group.columns().at(group.topsNameRecord());
    const LasCurveData &depthRecord = group.columns().at(group.topsDepthRecord());
    // -999.25 holds unless nullValue() replaces it.
    double null = -999.25;
    file.nullValue(&null);
    auto isNull = [null](double value) {
        // The tolerance grows with the null value: for -999.25 it is about 1e-6, so -999.2500005
        // counts as null and -999.25001 does not. NaN and infinite values count as null too.
        return !std::isfinite(value) || std::fabs(value - null) <= 1e-9 * qMax(1.0, std::fabs(null));
    };
    QVector<double> depths;
    depths.reserve(qsizetype(depthRecord.numericValues.size()));
    // A null depth becomes NaN instead of being dropped, so a depth and its name keep the same row
    // number.
    for (double value : depthRecord.numericValues)
        depths << (isNull(value) ? qQNaN() : value);
    QVector<QString> names = nameRecord.textValues;
    for (QString &name : names) {
        bool number = false;
        // A name column can also carry the null value as text: "-999.25" is cleared, whereas a
        // numeric name such as "12" is kept.
        const double value = name.trimmed().toDouble(&number);
        if (number && isNull(value))
            name.clear();
    }
    // A depth without unit is in the unit of the file's depths (its STRT line), else in metres.
    Unit unit = lasDepthUnit(depthRecord.definition.unit());
    if (unit.isNull()) {
        unit = Unit(QStringLiteral("m"));
        for (const LasParameterData &line : file.wellEntries()) {
            // The loop does not stop at a match, so of several STRT lines with a depth unit the
            // last one decides. A STRT line in another unit, such as seconds, leaves metres in
            // place.
            if (line.mnemonic().compare(QLatin1String("STRT"), Qt::CaseInsensitive) == 0
                && !lasDepthUnit(line.unit()).isNull())
                unit = lasDepthUnit(line.unit());
        }
    }
    // The datum the tops are measured from: the section's depth reference ("TOPDR" or a line of
    // the log reference's semantic), else the file's log reference, as for a log index.
    PdmSemanticManager *catalogue = m_dataManager->semanticManager();
    // Without a catalogue or this semantic, reference is null and only a "TOPDR" line of the tops
    // section can match.
    const PdmSharedSemantic reference =
        catalogue ? catalogue->semanticByTag(QStringLiteral("logmeasuredfrom")) : PdmSharedSemantic();
    // The first matching line of a list decides. If its value is blank the result is false, and
    // the search moves on to the next list, not to the next line.
    auto referenceText = [&](const QList<LasParameterData> &lines, bool topsLine, QString *text) {
        for (const LasParameterData &line : lines) {
            if ((topsLine && line.mnemonic().compare(QLatin1String("TOPDR"), Qt::CaseInsensitive) == 0)
                || (reference && catalogue->find(line.mnemonic(), 0).contains(reference))) {
                *text = line.value().trimmed().toLower();
                return !text->isEmpty();
            }
        }
        return false;
    };
    QString text;
    bool found = referenceText(group.parameters(), true, &text);
    // The section's own lines were searched just above, so it is skipped here. The other groups
    // are searched whether selected or not, until one gives a text.
    for (auto it = file.groups().cbegin(); !found && it != file.groups().cend(); ++it)
        found = &it.value() != &group && referenceText(it.value().parameters(), false, &text);
    if (!found)
        found = referenceText(file.wellEntries(), false, &text);
    int datum = PdmIndex::NoDatum;
    // The text is already in lower case, so "Subsea" and "SUB-SEA" both give mean sea level, and
    // other wordings go to logReferenceDatumKind(). If no text was found the datum stays NoDatum.
    if (found)
        datum = text.contains(QLatin1String("subsea")) || text.contains(QLatin1String("sub-sea"))
                    ? int(PdmIndex::MeanSeaLevelDatum)
                    : ImportUtils::logReferenceDatumKind(text);
    PdmMarkerManager *markers = m_markers;
    // The built-in type under its name in this session (the catalogue stores it by its key).
    const QString declared =
        markers ? markers->declaredTypeOfKey(QStringLiteral("Topos de formação")) : QString();
    const QString type = declared.isEmpty() ? tr("Topos de formação") : declared;
    const QString place = tr("%1 (%2): %3").arg(file.fileName(), group.name());
    const std::shared_ptr<QStringList> failures = m_markerFailures;
    // The lambda copies what it needs, because file and group are references that may be gone by
    // the first redo. The macro owns the command as its child, so the pointer is not kept.
    new LasRunnerDeferredCommand(
        [=](PdmuUndoCommand *parent) {
            // Read at redo time and not when the import is prepared, so markers made by commands
            // that ran earlier in the macro are included.
            QSet<QString> existing = markers->objectsByName();
            QString message;
            if (!ImportUtils::createMarkersFromValues(markers, well, type, 1000, depths, names,
                                                      QVector<QString>(), unit, datum, existing, true,
                                                      parent, &message)
                && !message.isEmpty())
                failures->append(place.arg(message));
        },
        macro);
}

namespace {

// An index in "F" is in feet (LAS 3.0's symbol); any other unit as written.
Unit lasIndexUnit(const QString &text)
{
    // lasDepthUnit() returns a null unit for anything that is not a length, so a time index in
    // "ms" falls back to the text as written.
    const Unit depth = lasDepthUnit(text);
    return depth.isNull() ? Unit(text) : depth;
}

} // namespace

// Fills a new curve group from the columns: first the index, then the curves, and only then the
// command that adds the group to the well. Until that command the group is reachable only through
// local handles and the commands given it.
PdmSharedCurveGroup LasImportRunner::buildGroup(const LasFile &file, const LasGroupData &lasGroup,
                                                const PdmSharedWell &well,
                                                QSet<QString> *groupNames,
                                                const ImportOptions &options,
                                                PdmuUndoCommand *macro)
{
    CALL_STACK_SCOPE("LasImportRunner::buildGroup");
    PdmDataManager *dm = m_dataManager;
    const QString name = nextNumberedName(*groupNames, lasGroup.name());
    groupNames->insert(name);
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    // The origin records the group's name as the file has it, even when the name used in the
    // project was changed to be unique.
    const PdmuOriginControl::AttributeList originEntries = {
        qMakePair(PdmuOriginControl::srcTypeImportedFile(), QVariant(file.fileName())),
        qMakePair(PdmuOriginControl::srcTypeImportedCurveGroup(), QVariant(lasGroup.name()))};
    const PdmSharedOrigin origin = PdmuOriginControl::makeOriginCommand(
        dm, group, 1, ImportUtils::LasFile, macro, PdmSharedOrigin(), originEntries);
    const PdmHandle<PdmOrigin> originHandle(origin);

    const PdmSharedAttributeGroup attributes =
        ImportUtils::createCurveGroupAttrGroup(group, well, dm, macro);
    importParametersAsAttributes(lasGroup.parameters(), attributes, options.overwriteAttributes,
                                 dm, nullptr);
    ImportUtils::associatePropertiesSemantics(attributes, dm->semanticManager(), macro);

    // The null value the reader used (declared or -999.25) is every numeric curve's NA.
    double null = -999.25;
    file.nullValue(&null);
    const int rowCount = lasGroup.rowCount();
    // A group the run owns hands its columns over (each value vector then goes to the model alone,
    // reversed in place when it must be); another's are shared with it.
    LasGroupData *owned = m_owned.value(&lasGroup);
    QList<LasCurveData> records = owned ? owned->takeColumns() : lasGroup.columns();
    // Detached once here, so that the later non-const records[i] cannot copy the list while
    // references obtained from records.at() are still in use.
    records.detach();
    // Moves the values out, so each column can be taken only once. Its definition stays behind and
    // is still read for name, unit and description.
    auto values = [&records](qsizetype i) { return std::move(records[i].numericValues); };
    // The same flag goes to the index, numeric, array and text columns. Reversing just some of
    // them would pair values with the wrong depths.
    const bool reverse = lasGroup.indexOrder() == 1;
    QSet<QString> names;
    // Position of the first column not yet used; the index branches move it past the columns they
    // take.
    int next = 0;
    PdmSharedIndex index;
    auto indexLook = [&](PdmIndex *raw, const LasCurveData &record) {
        raw->setDescription(record.definition.description());
        if (record.definition.semantic())
            raw->setSemantic(record.definition.semantic());
    };
    // Two leading index columns form an interval index, with name, unit, description and semantic
    // taken from the first. This case must be tested before the single index below, whose
    // condition it also meets.
    if (!records.isEmpty() && records.at(0).isIndex && records.size() > 1 && records.at(1).isIndex) {
        const LasCurveData &top = records.at(0);
        auto *raw = new PdmIntervalIndex(importMakeUniqueName(top.definition.mnemonic(), &names),
                                         PdmId());
        raw->setData(importSharedNumericData(dm, values(0), reverse, false),
                     importSharedNumericData(dm, values(1), reverse, false));
        if (!top.definition.unit().isEmpty())
            raw->setUnit(lasIndexUnit(top.definition.unit()));
        indexLook(raw, top);
        index = dm->createShared<PdmIndex>(raw);
        next = 2;
    } else if (!records.isEmpty() && records.at(0).isIndex) {
        const LasCurveData &first = records.at(0);
        auto *raw = new PdmNumericIndex(importMakeUniqueName(first.definition.mnemonic(), &names),
                                        PdmId());
        raw->setData(importSharedNumericData(dm, values(0), reverse, false));
        if (!first.definition.unit().isEmpty())
            raw->setUnit(lasIndexUnit(first.definition.unit()));
        indexLook(raw, first);
        index = dm->createShared<PdmIndex>(raw);
        next = 1;
    } else {
        // With no index column the rows are only counted. next stays 0, so the first column is
        // imported as a curve.
        auto *raw = new PdmSequentialIndex(importMakeUniqueName(tr("Indice"), &names), PdmId());
        raw->setNumPoints(rowCount);
        index = dm->createShared<PdmIndex>(raw);
    }
    // The index and the curves all carry the one origin made above for the group.
    index->setOrigin(originHandle);
    QString error;
    // The index is set before any curve is added. If the group refuses it, the null result makes
    // importFile() pass to the next section.
    if (!group->setIndex(index, group, &error))
        return PdmSharedCurveGroup();

    auto addCurve = [&](PdmCurve *raw, const LasParameterData &definition) {
        raw->setDescription(definition.description());
        if (definition.semantic())
            raw->setSemantic(definition.semantic());
        raw->setOrigin(originHandle);
        const PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
        group->addCurve(curve, group);
    };
    auto addNumeric = [&](int position) {
        const LasCurveData &record = records.at(position);
        // names already holds the index's name, so a curve with the same mnemonic as the index has
        // to take another one. Changed names are noted in m_renamedCurves.
        auto *raw = new PdmNumericCurve(ImportUtils::uniqueCurveName(record.definition.mnemonic(), &names, file.fileName(), name, &m_renamedCurves),
                                        PdmId());
        raw->setData(importSharedNumericData(dm, values(position), reverse, true, null));
        raw->setNaValue(true, null);
        // Curve units are used as written; the reading of "F" as feet applies to the index only.
        if (!record.definition.unit().isEmpty())
            raw->setUnit(Unit(record.definition.unit()));
        addCurve(raw, record.definition);
    };
    auto addText = [&](const LasCurveData &record) {
        auto *raw = new PdmTextCurve(ImportUtils::uniqueCurveName(record.definition.mnemonic(), &names, file.fileName(), name, &m_renamedCurves),
                                     PdmId());
        QVector<QString> texts;
        // Dates are kept as ISO text, whatever mask the file used. An invalid date gives an empty
        // string, which is the NA value declared below.
        if (record.definition.formatKind() == 5) {
            texts.reserve(record.dateTimeValues.size());
            for (const QDateTime &value : record.dateTimeValues)
                texts << value.toString(Qt::ISODate);
        } else {
            texts = record.textValues;
        }
        raw->setData(lasRunnerTexts(dm, texts, reverse));
        raw->setNaValue(true, QString());
        addCurve(raw, record.definition);
    };
    auto isNumber = [](const LasCurveData &record) {
        // A column without a format is kind 0 and so counts as a number; anything outside 0 to 2
        // is imported as text.
        const int kind = record.definition.formatKind();
        return kind >= 0 && kind <= 2;
    };

    while (next < records.size()) {
        const LasCurveData &record = records.at(next);
        if (record.definition.isArray()) {
            const QString base = lasBaseName(record.definition.mnemonic());
            // Finds the run of adjacent array columns with the same base name. "T2[1]", "T2[2]",
            // "T2[3]" at positions 4 to 6 give end = 7 and one curve "T2" of three dimensions. A
            // different base name or a plain column ends the run.
            int end = next + 1;
            while (end < records.size() && records.at(end).definition.isArray()
                   && lasBaseName(records.at(end).definition.mnemonic()) == base)
                ++end;
            bool allNumbers = true;
            for (int i = next; i < end; ++i)
                allNumbers = allNumbers && isNumber(records.at(i));
            // Otherwise only the column at next is imported, on its own, and the remaining ones
            // are examined again. Thus text, number, number gives one text curve and one curve of
            // two dimensions.
            if (end - next > 1 && allNumbers) {
                const int count = end - next;
                auto *raw = new PdmMultipleNumericCurve(count, ImportUtils::uniqueCurveName(base, &names, file.fileName(), name, &m_renamedCurves),
                                                        PdmId());
                for (int d = 0; d < count; ++d) {
                    const LasCurveData &element = records.at(next + d);
                    raw->setData(d, importSharedNumericData(dm, values(next + d), reverse, true, null));
                    raw->setNaValue(d, true, null);
                    if (!element.definition.unit().isEmpty())
                        raw->setUnit(d, Unit(element.definition.unit()));
                    raw->setDimName(d, lasRunnerDimensionName(element.definition, d));
                }
                // The curve has a single description and semantic, those of the run's first
                // element, whereas units and names are set for each dimension.
                addCurve(raw, record.definition);
                next = end;
                continue;
            }
        }
        if (isNumber(record))
            addNumeric(next);
        else
            addText(record);
        ++next;
    }

    // Needs both the index set above and the attributes merged from the group's parameters, where
    // the log reference is looked up.
    ImportUtils::setIndexDatumFromLogReference(dm, attributes, index, options.overwriteAttributes,
                                               macro);
    new PdmuAddCurveGroupCommand(dm, well, group, macro);
    // Queued after the add command, so that on redo the group is in the well before the mapping is
    // applied.
    if (!options.lithologyMapping.isEmpty())
        ImportUtils::doLithoMapping(m_lithology, options.lithologyMapping, group, macro,
                                    options.lithologyMode);
    return group;
}

// Converts by the line's format and falls back to the text as written, so no value is lost: with a
// numeric or absent format "8.5" becomes the number 8.5, while "N/A" stays text. A date that does
// not fit its mask stays text as well.
QVariant LasImportRunner::parameterValue(const LasParameterData &line)
{
    CALL_STACK_SCOPE("LasImportRunner::parameterValue");
    const QString text = line.value();
    const int kind = line.formatKind();
    if (kind >= 0 && kind <= 2) {
        bool ok = false;
        const double number = text.trimmed().toDouble(&ok);
        return ok ? QVariant(number) : QVariant(text);
    }
    if (kind == 5) {
        const QDateTime when = QDateTime::fromString(text.trimmed(), line.dateTimeMask());
        return when.isValid() ? QVariant(when) : QVariant(text);
    }
    return QVariant(text);
}

// Makes one attribute per line and merges them in a single call. A null group or data manager
// makes it do nothing. parent is passed on to the merge and may be null, as it is for groups
// created during the import.
void LasImportRunner::importParametersAsAttributes(const QList<LasParameterData> &lines,
                                                   const PdmSharedAttributeGroup &group,
                                                   bool overwrite, PdmDataManager *dataManager,
                                                   PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("LasImportRunner::importParametersAsAttributes");
    if (!group || !dataManager)
        return;
    QList<PdmSharedAttribute> attributes;
    for (const LasParameterData &line : lines) {
        PdmSharedAttribute attribute = dataManager->createShared(
            new PdmAttribute(line.mnemonic(), parameterValue(line), Unit(line.unit())));
        attribute->setDescription(line.description());
        attributes << attribute;
    }
    ImportUtils::mergeAttributes(group, attributes,
                                 overwrite ? ImportUtils::Overwrite : ImportUtils::Keep,
                                 dataManager, parent);
}
