/*
 * Builds curve groups from converted text files, and on request merges such groups into existing
 * ones. run() finds a well for each content and passes it to buildGroup(), which turns the fields
 * into an index and curves. In the normal mode the objects are registered and their commands go
 * into the caller's undo macro. In the merge mode unregistered working copies hang on a temporary
 * well, m_mergeItems pairs that well with its destination, and combine() works later on pairs of
 * groups. Each run first clears the failures, lithology reports and merge items of the one before.
 */
#include "importTextFileRunner.h"

#include "callStack.h"
#include "importDataVectors.h"
#include "importIntoGroupDlg.h"
#include "importUtils.h"
#include "nextNumberedName.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmxuCurveOperations.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "uniqueNameGenerator.h"
#include "unit.h"

#include <QDate>
#include <QSet>
#include <QVector>

namespace {

// The values in the order the content's index asks for (as stored, last row first, or by the
// sorting permutation), each through take. Written into vectors made at their size: an append
// per value cost more than the rest of the import.
template <class T, class S, class Take>
QVector<T> textImportOrdered(const SpsConvertedContent &content, const QVector<S> &values, Take take)
{
    // take turns one stored value into the wanted one, for instance an interval into its top. It
    // is called once per row written.
    const qsizetype n = values.size();
    const S *in = values.constData();
    QVector<T> out;
    switch (content.indexOrder()) {
    case SpsConvertedContent::Ascending: {
        out.resize(n);
        T *to = out.data();
        for (qsizetype i = 0; i < n; ++i)
            to[i] = take(in[i]);
        break;
    }
    case SpsConvertedContent::Descending: {
        out.resize(n);
        T *to = out.data();
        for (qsizetype i = 0; i < n; ++i)
            to[i] = take(in[n - 1 - i]);
        break;
    }
    // Row numbers outside the column are skipped and the result is cut to what was written. For
    // values a, b, c and the order 2, 0, 5 the output is c, a.
    default: {
        const QVector<int> &order = content.sortOrder();
        out.resize(order.size());
        T *to = out.data();
        qsizetype made = 0;
        for (int k : order) {
            if (k >= 0 && k < n)
                to[made++] = take(in[k]);
        }
        out.resize(made);
        break;
    }
    }
    return out;
}

// The values themselves in that order: in the file's order they are shared, not copied.
template <class T>
QVector<T> textImportOrdered(const SpsConvertedContent &content, const QVector<T> &values)
{
    // QVector is implicitly shared, so returning it costs no copy of the values until one side
    // changes them.
    if (content.indexOrder() == SpsConvertedContent::Ascending)
        return values;
    return textImportOrdered<T>(content, values, [](const T &v) { return v; });
}

// Registered objects in the normal mode; in the merge mode plain ones that never reach the
// registry, so that what the user does not combine is simply released.
template <class T>
QSharedPointer<T> textImportShare(PdmDataManager *dm, T *object)
{
    // A null dm is how the helpers here recognise the merge mode; the shared pointer then is the
    // sole owner and deletes the object with its last reference.
    return dm ? dm->createShared(object) : QSharedPointer<T>(object);
}

// The identity of what is built: none yet (the registry gives one), or a working copy's.
PdmId textImportId(PdmDataManager *dm)
{
    return dm ? PdmId() : PdmId(PdmWorkingCopyId);
}

// hasNa and na travel together into the carrier. Index values pass false and leave na at its
// default, while numeric curves pass true and the user's no-value.
PdmNumericDataHandle textImportNumbers(PdmDataManager *dm, const QVector<double> &values, bool hasNa,
                                       double na = importInvalidValue)
{
    return PdmNumericDataHandle(textImportShare(dm, new PdmNumericData(values, hasNa, na, textImportId(dm))));
}

// The pointer comes back typed as the base class whatever index raw points to, because setIndex()
// is given all index kinds through it.
template <class T>
QSharedPointer<PdmIndex> textImportIndex(PdmDataManager *dm, T *raw)
{
    return dm ? dm->createShared<PdmIndex>(raw) : QSharedPointer<PdmIndex>(raw);
}

template <class T>
QSharedPointer<PdmCurve> textImportCurve(PdmDataManager *dm, T *raw)
{
    return dm ? dm->createShared<PdmCurve>(raw) : QSharedPointer<PdmCurve>(raw);
}

} // namespace

TextFileImportRunner::TextFileImportRunner(PdmDataManager *dataManager, const PdmSharedProject &project,
                                           LithologyManager *lithology)
    : m_dataManager(dataManager), m_project(project), m_lithology(lithology)
{
    CALL_STACK_SCOPE("TextFileImportRunner::TextFileImportRunner");
}

// Supplies a value of the field's type for checkCompatibility() to test: an integer for numbers, a
// date for date-times and text for the rest. The value itself is not taken from the file.
QVariant TextFileImportRunner::sampleValueOfType(int type)
{
    if (type == SpsFieldNumber)
        return QVariant(10);
    if (type == SpsFieldDateTime)
        return QVariant(QDate::currentDate());
    return QVariant(QStringLiteral("---"));
}

// Both the data type and the unit have to fit. A null semantic fits nothing, so callers need not
// test for it first.
bool TextFileImportRunner::checkCompatibility(const SpsFieldMetadata &column, const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("TextFileImportRunner::checkCompatibility");
    if (!semantic)
        return false;
    return PdmIsValueOfType(semantic->dataType(), sampleValueOfType(column.type))
           && PdmSemanticFitsUnit(semantic, column.unit);
}

// column is taken by value, so the unit changes below stay local and reach the caller through unit
// alone. unit may be null. It gets the file's own unit at the start, so each early return leaves
// it usable.
PdmSharedSemantic TextFileImportRunner::findCompatibleSemantic(PdmSemanticManager *catalogue,
                                                               SpsFieldMetadata column, QString *unit)
{
    CALL_STACK_SCOPE("TextFileImportRunner::findCompatibleSemantic");
    if (unit)
        *unit = column.unit;
    if (!catalogue)
        return PdmSharedSemantic();
    const QSet<PdmSharedSemantic> found = catalogue->find(column.name, 1, QString());
    // The name must lead to exactly one semantic: none and several both count as not found, rather
    // than picking one at random from a set.
    if (found.size() != 1)
        return PdmSharedSemantic();
    const PdmSharedSemantic semantic = *found.begin();
    QString error;
    // The adjusted unit is used only when no error was reported; otherwise the file's unit goes on
    // to the check.
    const QString adjusted = catalogue->adjustUnit(semantic, column.name, column.unit, false, &error);
    if (error.isEmpty() && adjusted != column.unit)
        column.unit = adjusted;
    // On failure *unit still holds the file's unit, because the adjusted one is written only after
    // this check.
    if (!checkCompatibility(column, semantic))
        return PdmSharedSemantic();
    // Done after the check, which therefore sees the empty unit as the file gave it. A column
    // without a unit and a semantic whose default is "m" end with "m".
    if (column.unit.isEmpty())
        column.unit = semantic->defaultUnit().symbol();
    if (unit)
        *unit = column.unit;
    return semantic;
}

// contents and keys go by position. The result may be shorter than contents, since a file without
// a well is listed in m_failedFiles and skipped. In the normal mode the commands made so far stay
// in macro after a cancel: run() undoes nothing itself, so the caller must look at the cancelled
// state.
QList<PdmSharedCurveGroup> TextFileImportRunner::run(const QList<SpsConvertedContent> &contents,
                                                     const QStringList &keys,
                                                     const TextFileImportOptions &options,
                                                     PdmuUndoCommand *macro)
{
    CALL_STACK_SCOPE("TextFileImportRunner::run");
    m_failedFiles.clear();
    m_lithologyReports.clear();
    m_mergeItems.clear();
    m_cancelled = false;
    QList<PdmSharedCurveGroup> built;
    if (!m_dataManager || !m_project || !macro)
        return built;
    const int total = int(contents.size());
    for (int i = 0; i < contents.size(); ++i) {
        // progress is asked before each file and returns false to cancel. For three files it gets
        // (0, 3), (1, 3), (2, 3) and, after the loop, (3, 3).
        if (options.progress && !options.progress(i, total)) {
            m_cancelled = true;
            m_mergeItems.clear();
            return {};
        }
        const SpsConvertedContent &content = contents.at(i);
        // A content beyond the end of keys is looked up by its file name. A key missing from
        // wellByFile gives an empty well name, which in the merge mode makes the file fail.
        const QString key = i < keys.size() ? keys.at(i) : content.fileName();
        const QString wellName = options.wellByFile.value(key);
        QSet<QString> groupNames;
        PdmSharedWell well;
        PdmSharedWell destination;
        // Merging needs a destination that the project already has. The group is built on a new
        // working well of the same name, so the project's well is not touched yet.
        if (options.merge) {
            QString error;
            destination = wellName.isEmpty() ? PdmSharedWell() : m_project->wellByName(wellName, &error);
            if (destination)
                well = PdmSharedWell(new PdmWell(wellName, PdmId(PdmWorkingCopyId)));
        } else {
            // groupNames goes on to buildGroup() for numbering the new group. In the merge mode it
            // stays empty, as the working well has no groups to clash with.
            well = ImportUtils::findOrCreateWell(content.fileName(), ImportUtils::TextFile, wellName, m_dataManager,
                                                 m_project, &groupNames, macro);
        }
        if (!well) {
            m_failedFiles << content.fileName();
            continue;
        }
        const PdmSharedCurveGroup group = buildGroup(content, well, groupNames, options, macro);
        if (!group)
            continue;
        built << group;
        if (options.merge)
            m_mergeItems << ImportIntoGroupItem{content.fileName(), well, destination};
    }
    // The last chance to cancel, with all files built; the list is dropped here just as inside the
    // loop.
    if (options.progress && !options.progress(total, total)) {
        m_cancelled = true;
        m_mergeItems.clear();
        return {};
    }
    return built;
}

PdmSharedCurveGroup TextFileImportRunner::buildGroup(const SpsConvertedContent &content,
                                                     const PdmSharedWell &well, const QSet<QString> &groupNames,
                                                     const TextFileImportOptions &options,
                                                     PdmuUndoCommand *macro)
{
    CALL_STACK_SCOPE("TextFileImportRunner::buildGroup");
    // From here on dm, not options.merge, selects the mode: null means working copies, no origin
    // and no undo command.
    PdmDataManager *dm = options.merge ? nullptr : m_dataManager;
    const PdmSharedCurveGroup group =
        textImportShare(dm, new PdmCurveGroup(nextNumberedName(groupNames, QStringLiteral("Grupo")), textImportId(dm)));
    PdmHandle<PdmOrigin> originHandle;
    // Made before the fields, because the index and the curves below all refer to this one origin.
    if (dm) {
        const PdmuOriginControl::AttributeList originEntries = {
            qMakePair(PdmuOriginControl::srcTypeImportedFile(), QVariant(content.fileName()))};
        originHandle = PdmHandle<PdmOrigin>(PdmuOriginControl::makeOriginCommand(
            dm, group, 1, ImportUtils::TextFile, macro, PdmSharedOrigin(), originEntries));
    }
    auto setOrigin = [&](PdmObject *object) {
        if (dm)
            object->setOrigin(originHandle);
    };

    // Taken from m_dataManager and not from dm, which is null in the merge mode, where semantics
    // are still looked up.
    PdmSemanticManager *catalogue = m_dataManager->semanticManager();
    // One set of names serves the index and the curves, so a curve cannot repeat the index's name.
    QSet<QString> names;
    bool indexMade = false;
    const QList<SpsConvertedField> &fields = content.fields();
    for (int i = 0; i < fields.size(); ++i) {
        const SpsConvertedField &field = fields.at(i);
        if (field.isIndex && indexMade)
            continue; // a second index column that was not united with the first
        QString unit = field.unit;
        PdmSharedSemantic semantic;
        if (options.useSemanticTable) {
            // Semantics go by field position, counting skipped index columns as well. A chosen
            // semantic that does not fit is dropped, but the column is still imported with the
            // unit from the file.
            const PdmSharedSemantic chosen = i < options.semantics.size() ? options.semantics.at(i) : PdmSharedSemantic();
            if (chosen && checkCompatibility(field, chosen))
                semantic = chosen;
        } else {
            semantic = findCompatibleSemantic(catalogue, field, &unit);
        }
        const QString name = makeUniqueName(names, field.name);
        if (field.isIndex) {
            indexMade = true;
            // The first value of each interval is the top, or the single value of a plain index;
            // the second is read only for an interval index.
            const QVector<double> tops = textImportOrdered<double>(
                content, field.intervalValues(), [](const SpsConvertedField::Interval &v) { return v.first; });
            PdmIndex *raw = nullptr;
            if (content.intervalIndex()) {
                const QVector<double> bases = textImportOrdered<double>(
                    content, field.intervalValues(), [](const SpsConvertedField::Interval &v) { return v.second; });
                auto *interval = new PdmIntervalIndex(name, textImportId(dm));
                interval->setData(textImportNumbers(dm, tops, false), textImportNumbers(dm, bases, false));
                if (!unit.isEmpty())
                    interval->setUnit(Unit(unit));
                raw = interval;
            } else {
                auto *numeric = new PdmNumericIndex(name, textImportId(dm));
                numeric->setData(textImportNumbers(dm, tops, false));
                if (!unit.isEmpty())
                    numeric->setUnit(Unit(unit));
                raw = numeric;
            }
            if (semantic)
                raw->setSemantic(semantic);
            setOrigin(raw);
            // raw has no owner until this line, so nothing between its creation and here may
            // return early. Semantic and origin are set while it is still a plain pointer.
            const PdmSharedIndex index = textImportIndex(dm, raw);
            group->setIndex(index, group); // a refusal leaves the group without this index
            continue;
        }
        PdmCurve *raw = nullptr;
        if (field.type == SpsFieldNumber) {
            auto *curve = new PdmNumericCurve(name, textImportId(dm));
            // The carrier made with the curve's no-value: one pass for its limits, not two.
            curve->setData(textImportNumbers(dm, textImportOrdered(content, field.numberValues()), true,
                                             options.numberNull));
            curve->setNaValue(true, options.numberNull);
            if (!unit.isEmpty())
                curve->setUnit(Unit(unit));
            raw = curve;
        } else {
            QVector<QString> texts;
            QString na = options.textNull;
            // Date-times become ISO text. An invalid one turns into an empty string, so the
            // no-value is emptied too and the user's text no-value is not applied to dates.
            if (field.type == SpsFieldDateTime) {
                texts = textImportOrdered<QString>(content, field.dateTimeValues(),
                                                   [](const QDateTime &v) { return v.toString(Qt::ISODate); });
                na.clear();
            } else {
                texts = textImportOrdered(content, field.textValues());
            }
            auto *curve = new PdmTextCurve(name, textImportId(dm));
            // The carrier starts with an empty no-value and is filled directly through its vector;
            // the curve itself receives na just below.
            const PdmSharedTextData data = textImportShare(dm, new PdmTextData(true, QString(), textImportId(dm)));
            data->vector()->rawSetData(texts);
            curve->setData(PdmTextDataHandle(data));
            curve->setNaValue(true, na);
            raw = curve;
        }
        if (semantic)
            raw->setSemantic(semantic);
        setOrigin(raw);
        group->addCurve(textImportCurve(dm, raw), group);
    }
    // Without an index column the rows are numbered by a sequential index as long as the content.
    // It comes after the loop so that its name gives way to a curve already called "Indice". A
    // refused index column does not lead here, since indexMade is already true.
    if (!indexMade) {
        auto *raw = new PdmSequentialIndex(makeUniqueName(names, QStringLiteral("Indice")), textImportId(dm));
        raw->setNumPoints(content.rowCount());
        setOrigin(raw);
        group->setIndex(textImportIndex(dm, raw), group);
    }
    // A working copy is attached straight to its well and leaves here, so neither the add command
    // nor the lithology mapping runs for it.
    if (!dm) {
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        return group;
    }
    // The command is made only now, when the group has its index and curves; the lithology mapping
    // then works on a group already handed to the well.
    new PdmuAddCurveGroupCommand(dm, well, group, macro);
    // Reports from all files of a run gather in m_lithologyReports, which run() empties at its
    // start.
    if (!options.lithologyMapping.isEmpty())
        ImportUtils::doLithoMapping(m_lithology, options.lithologyMapping, group, macro, options.lithologyMode,
                                    &m_lithologyReports);
    return group;
}

// errorLines, when given, runs parallel to the returned lines: true for an error, false for a
// warning. A pair that yields both adds two lines and the flags true, false; one that yields
// neither adds nothing.
QStringList TextFileImportRunner::combine(const QList<ImportIntoGroupItem> &pairs, bool createMissingCurves,
                                          PdmDataManager *dataManager, PdmuUndoCommand *macro, QList<bool> *errorLines)
{
    CALL_STACK_SCOPE("TextFileImportRunner::combine");
    QStringList lines;
    if (errorLines)
        errorLines->clear();
    for (const ImportIntoGroupItem &pair : pairs) {
        const PdmSharedCurveGroup imported = pair.first.dynamicCast<PdmCurveGroup>();
        const PdmSharedCurveGroup destination = pair.second.dynamicCast<PdmCurveGroup>();
        // Both sides must be curve groups. run() stores pairs of wells in m_mergeItems, and such a
        // pair would be skipped here without a line.
        if (!imported || !destination)
            continue;
        QString error, warning;
        PdmxuCurveOperations::combineCurveGroups(imported, destination, dataManager, error, warning, macro,
                                                 createMissingCurves);
        const PdmSharedWell well = destination->well();
        const QString wellName = well ? well->name() : QString();
        const QString rule = QStringLiteral("----------------------------------------\n");
        if (!error.isEmpty()) {
            // The first arg() fills %1 to %3 together and the second fills the lowest marker left,
            // which is %6. The gap in the numbers is harmless, but the message must remain the
            // last marker.
            lines << (rule + tr("Erro de importação do arquivo %1 em %2, %3:\n") + rule + QStringLiteral("%6\n\n"))
                         .arg(pair.text, wellName, destination->name())
                         .arg(error);
            if (errorLines)
                *errorLines << true;
        }
        if (!warning.isEmpty()) {
            lines << (rule + tr("Aviso(s) de importação do arquivo %1 em %2, %3:\n") + rule + QStringLiteral("%6\n\n"))
                         .arg(pair.text, wellName, destination->name())
                         .arg(warning);
            if (errorLines)
                *errorLines << false;
        }
    }
    return lines;
}
