#include "importTextFileRunner.h"

#include "callStack.h"
#include "importDataVectors.h"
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
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "uniqueNameGenerator.h"
#include "unit.h"

#include <QDate>
#include <QSet>
#include <QVector>

namespace {

// The values in the order the content's index asks for: as stored, last row first, or by the
// sorting permutation.
template <class T, class Source>
QVector<T> textImportOrdered(const SpsConvertedContent &content, const Source &values)
{
    const qsizetype n = values.size();
    QVector<T> out;
    out.reserve(n);
    switch (content.indexOrder()) {
    case SpsConvertedContent::Ascending:
        for (qsizetype i = 0; i < n; ++i)
            out.append(T(values.at(i)));
        break;
    case SpsConvertedContent::Descending:
        for (qsizetype i = n - 1; i >= 0; --i)
            out.append(T(values.at(i)));
        break;
    default:
        for (int k : content.sortOrder()) {
            if (k >= 0 && k < n)
                out.append(T(values.at(k)));
        }
        break;
    }
    return out;
}

} // namespace

TextFileImportRunner::TextFileImportRunner(PdmDataManager *dataManager, const PdmSharedProject &project,
                                           LithologyManager *lithology)
    : m_dataManager(dataManager), m_project(project), m_lithology(lithology)
{
    CALL_STACK_SCOPE("TextFileImportRunner::TextFileImportRunner");
}

QVariant TextFileImportRunner::sampleValueOfType(int type)
{
    if (type == SpsFieldNumber)
        return QVariant(10);
    if (type == SpsFieldDateTime)
        return QVariant(QDate::currentDate());
    return QVariant(QStringLiteral("---"));
}

bool TextFileImportRunner::checkCompatibility(const SpsFieldMetadata &column, const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("TextFileImportRunner::checkCompatibility");
    if (!semantic)
        return false;
    return PdmIsValueOfType(semantic->dataType(), sampleValueOfType(column.type))
           && PdmSemanticFitsUnit(semantic, column.unit);
}

PdmSharedSemantic TextFileImportRunner::findCompatibleSemantic(PdmSemanticManager *catalogue,
                                                               SpsFieldMetadata column, QString *unit)
{
    CALL_STACK_SCOPE("TextFileImportRunner::findCompatibleSemantic");
    if (unit)
        *unit = column.unit;
    if (!catalogue)
        return PdmSharedSemantic();
    const QSet<PdmSharedSemantic> found = catalogue->find(column.name, 1, QString());
    if (found.size() != 1)
        return PdmSharedSemantic();
    const PdmSharedSemantic semantic = *found.begin();
    QString error;
    const QString adjusted = catalogue->adjustUnit(semantic, column.name, column.unit, false, &error);
    if (error.isEmpty() && adjusted != column.unit)
        column.unit = adjusted;
    if (!checkCompatibility(column, semantic))
        return PdmSharedSemantic();
    if (column.unit.isEmpty())
        column.unit = semantic->defaultUnit().symbol();
    if (unit)
        *unit = column.unit;
    return semantic;
}

QList<PdmSharedCurveGroup> TextFileImportRunner::run(const QList<SpsConvertedContent> &contents,
                                                     const QStringList &keys,
                                                     const TextFileImportOptions &options,
                                                     PdmuUndoCommand *macro)
{
    CALL_STACK_SCOPE("TextFileImportRunner::run");
    m_failedFiles.clear();
    QList<PdmSharedCurveGroup> built;
    if (!m_dataManager || !m_project || !macro)
        return built;
    for (int i = 0; i < contents.size(); ++i) {
        const SpsConvertedContent &content = contents.at(i);
        const QString key = i < keys.size() ? keys.at(i) : content.fileName();
        QSet<QString> groupNames;
        const PdmSharedWell well =
            ImportUtils::findOrCreateWell(content.fileName(), ImportUtils::TextFile, options.wellByFile.value(key),
                                          m_dataManager, m_project, &groupNames, macro);
        if (!well) {
            m_failedFiles << content.fileName();
            continue;
        }
        const PdmSharedCurveGroup group = buildGroup(content, well, groupNames, options, macro);
        if (group)
            built << group;
    }
    return built;
}

PdmSharedCurveGroup TextFileImportRunner::buildGroup(const SpsConvertedContent &content,
                                                     const PdmSharedWell &well, const QSet<QString> &groupNames,
                                                     const TextFileImportOptions &options,
                                                     PdmuUndoCommand *macro)
{
    CALL_STACK_SCOPE("TextFileImportRunner::buildGroup");
    PdmDataManager *dm = m_dataManager;
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(nextNumberedName(groupNames, QStringLiteral("Grupo"))));
    const PdmuOriginControl::AttributeList originEntries = {
        qMakePair(PdmuOriginControl::srcTypeImportedFile(), QVariant(content.fileName()))};
    const PdmSharedOrigin origin = PdmuOriginControl::makeOriginCommand(
        dm, group, 1, ImportUtils::TextFile, macro, PdmSharedOrigin(), originEntries);
    const PdmHandle<PdmOrigin> originHandle(origin);

    PdmSemanticManager *catalogue = dm->semanticManager();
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
            const PdmSharedSemantic chosen = i < options.semantics.size() ? options.semantics.at(i) : PdmSharedSemantic();
            if (chosen && checkCompatibility(field, chosen))
                semantic = chosen;
        } else {
            semantic = findCompatibleSemantic(catalogue, field, &unit);
        }
        const QString name = makeUniqueName(names, field.name);
        if (field.isIndex) {
            indexMade = true;
            QVector<double> tops, bases;
            const QVector<SpsConvertedField::Interval> intervals =
                textImportOrdered<SpsConvertedField::Interval>(content, field.intervalValues());
            tops.reserve(intervals.size());
            for (const SpsConvertedField::Interval &v : intervals)
                tops.append(v.first);
            PdmIndex *raw = nullptr;
            if (content.intervalIndex()) {
                bases.reserve(intervals.size());
                for (const SpsConvertedField::Interval &v : intervals)
                    bases.append(v.second);
                auto *interval = new PdmIntervalIndex(name, PdmId());
                interval->setData(importNumericData(dm, tops, false, false), importNumericData(dm, bases, false, false));
                if (!unit.isEmpty())
                    interval->setUnit(Unit(unit));
                raw = interval;
            } else {
                auto *numeric = new PdmNumericIndex(name, PdmId());
                numeric->setData(importNumericData(dm, tops, false, false));
                if (!unit.isEmpty())
                    numeric->setUnit(Unit(unit));
                raw = numeric;
            }
            if (semantic)
                raw->setSemantic(semantic);
            raw->setOrigin(originHandle);
            const PdmSharedIndex index = dm->createShared<PdmIndex>(raw);
            group->setIndex(index, group); // a refusal leaves the group without this index
            continue;
        }
        PdmCurve *raw = nullptr;
        if (field.type == SpsFieldNumber) {
            auto *curve = new PdmNumericCurve(name, PdmId());
            curve->setData(importNumericData(dm, textImportOrdered<double>(content, field.numberValues()), false));
            curve->setNaValue(true, options.numberNull);
            if (!unit.isEmpty())
                curve->setUnit(Unit(unit));
            raw = curve;
        } else {
            QVector<QString> texts;
            QString na = options.textNull;
            if (field.type == SpsFieldDateTime) {
                const QVector<QDateTime> values = textImportOrdered<QDateTime>(content, field.dateTimeValues());
                texts.reserve(values.size());
                for (const QDateTime &value : values)
                    texts.append(value.toString(Qt::ISODate));
                na.clear();
            } else {
                texts = textImportOrdered<QString>(content, field.textValues());
            }
            auto *curve = new PdmTextCurve(name, PdmId());
            const PdmSharedTextData data = dm->createShared(new PdmTextData(true, QString()));
            data->vector()->rawSetData(texts);
            curve->setData(PdmTextDataHandle(data));
            curve->setNaValue(true, na);
            raw = curve;
        }
        if (semantic)
            raw->setSemantic(semantic);
        raw->setOrigin(originHandle);
        group->addCurve(dm->createShared<PdmCurve>(raw), group);
    }
    if (!indexMade) {
        auto *raw = new PdmSequentialIndex(makeUniqueName(names, QStringLiteral("Indice")), PdmId());
        raw->setNumPoints(content.rowCount());
        raw->setOrigin(originHandle);
        group->setIndex(dm->createShared<PdmIndex>(raw), group);
    }
    new PdmuAddCurveGroupCommand(dm, well, group, macro);
    if (!options.lithologyMapping.isEmpty())
        ImportUtils::doLithoMapping(m_lithology, options.lithologyMapping, group, macro, options.lithologyMode);
    return group;
}
