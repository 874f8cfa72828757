#include "agpCurveGroupBuilder.h"

#include "pdmAttribute.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmuOriginControl.h"

namespace {

// The import utilities' number of the AGP file kind, recorded in the origins.
constexpr int kAgpFileKind = 0;
// The invalid value of new data vectors (the import's own).
constexpr double kAgpInvalidValue = -99999.0;

} // namespace

void AgpCurveGroupBuilder::init(PdmuUndoCommand *parentCommand, PdmDataManager *dataManager)
{
    m_parentCommand = parentCommand;
    m_dataManager = dataManager;
    m_semanticManager = dataManager ? dataManager->semanticManager() : nullptr;
    m_results.clear();
}

bool AgpCurveGroupBuilder::run(const AgpData *data, const QString &fileName, QString &warnings, QString &errors)
{
    m_data = data;
    m_fileName = fileName;
    warnings.clear();
    errors.clear();
    if (!data || !m_dataManager)
        return false;
    m_results.clear();
    typedef bool (AgpCurveGroupBuilder::*Builder)(PdmSharedCurveGroup &, QString &, QString &);
    // In the order of the presence flags; the sections still to come have no builder yet.
    const Builder builders[AgpData::SectionCount] = {nullptr,
                                                     &AgpCurveGroupBuilder::buildRevestimentos,
                                                     nullptr,
                                                     nullptr,
                                                     nullptr,
                                                     &AgpCurveGroupBuilder::buildObjetivos,
                                                     nullptr,
                                                     nullptr,
                                                     nullptr,
                                                     nullptr};
    for (int section = 0; section < AgpData::SectionCount; ++section) {
        if (!data->present(section) || !builders[section])
            continue;
        PdmSharedCurveGroup group;
        if ((this->*builders[section])(group, warnings, errors))
            m_results.append(group);
        else if (group)
            m_dataManager->removeObject(PdmSharedBaseObject(group));
    }
    return !m_results.isEmpty() && errors.isEmpty();
}

PdmSharedCurveGroup AgpCurveGroupBuilder::createGroup(const QString &name)
{
    const PdmSharedCurveGroup group = m_dataManager->createShared(new PdmCurveGroup(name));
    const PdmuOriginControl::AttributeList sources = {
        qMakePair(PdmuOriginControl::srcTypeImportedCurveGroup(), QVariant(name)),
        qMakePair(PdmuOriginControl::srcTypeImportedFile(), QVariant(m_fileName))};
    m_origin = PdmuOriginControl::makeOriginCommand(m_dataManager, group, 1, kAgpFileKind, m_parentCommand,
                                                    PdmSharedOrigin(), sources);
    return group;
}

void AgpCurveGroupBuilder::addNumericCurve(const PdmSharedCurveGroup &group, const QString &name,
                                           const QVector<double> &values, const QString &unit,
                                           const PdmSharedSemantic &semantic, QString &warnings)
{
    auto *raw = new PdmNumericCurve(name, PdmId());
    raw->setData(PdmNumericDataHandle(
        m_dataManager->createShared(new PdmNumericData(values, true, kAgpInvalidValue))));
    raw->setNaValue(true, kAgpNa);
    if (!unit.isEmpty())
        raw->setUnit(Unit(unit));
    if (semantic && PdmSemanticFitsUnit(semantic, unit) && PdmSemanticFitsCurveType(semantic, 0))
        raw->setSemantic(semantic);
    raw->setOrigin(PdmHandle<PdmOrigin>(m_origin));
    const PdmSharedCurve curve = m_dataManager->createShared<PdmCurve>(raw);
    QString error;
    if (!group->addCurve(curve, group, &error))
        warnings += QStringLiteral("\n%1").arg(error);
}

void AgpCurveGroupBuilder::addTextCurve(const PdmSharedCurveGroup &group, const QString &name,
                                        const QVector<QString> &values, QString &warnings)
{
    auto *raw = new PdmTextCurve(name, PdmId());
    PdmSharedTextData data = m_dataManager->createShared(new PdmTextData(true, QString()));
    data->vector()->rawSetData(values);
    raw->setData(PdmTextDataHandle(data));
    raw->setNaValue(true, QString());
    raw->setOrigin(PdmHandle<PdmOrigin>(m_origin));
    const PdmSharedCurve curve = m_dataManager->createShared<PdmCurve>(raw);
    QString error;
    if (!group->addCurve(curve, group, &error))
        warnings += QStringLiteral("\n%1").arg(error);
}

bool AgpCurveGroupBuilder::finishSequential(const PdmSharedCurveGroup &group, int rows, QString &errors)
{
    auto *raw = new PdmSequentialIndex(tr("Índice"), PdmId());
    raw->setOrigin(PdmHandle<PdmOrigin>(m_origin));
    const PdmSharedIndex index = m_dataManager->createShared<PdmIndex>(raw);
    QString error;
    if (!group->setIndex(index, group, &error)) {
        errors += QStringLiteral("%1\n").arg(error);
        return false;
    }
    if (!group->loadData(&error)) {
        errors += QStringLiteral("%1\n").arg(error);
        return false;
    }
    raw->setNumPoints(rows);
    return true;
}

bool AgpCurveGroupBuilder::finishDepth(const PdmSharedCurveGroup &group, const QVector<double> &depths,
                                       QString &errors)
{
    const PdmSharedSemantic depth = m_semanticManager ? m_semanticManager->semanticByTag(QStringLiteral("verticaldepth"))
                                                      : PdmSharedSemantic();
    auto *raw = new PdmNumericIndex(tr("Profundidade"), PdmId());
    // An index holds no missing values: no invalid-value flag on its carrier.
    raw->setData(PdmNumericDataHandle(
        m_dataManager->createShared(new PdmNumericData(depths, false, kAgpInvalidValue))));
    raw->setUnit(Unit(QStringLiteral("m")));
    if (depth && PdmSemanticFitsUnit(depth, QStringLiteral("m")))
        raw->setSemantic(depth);
    raw->setOrigin(PdmHandle<PdmOrigin>(m_origin));
    const PdmSharedIndex index = m_dataManager->createShared<PdmIndex>(raw);
    QString error;
    if (!group->setIndex(index, group, &error)) {
        errors += QStringLiteral("%1\n").arg(error);
        return false;
    }
    if (!group->loadData(&error)) {
        errors += QStringLiteral("%1\n").arg(error);
        return false;
    }
    return true;
}

bool AgpCurveGroupBuilder::buildRevestimentos(PdmSharedCurveGroup &group, QString &warnings, QString &errors)
{
    const AgpRevestimentosRecord &record = m_data->revestimentos;
    const PdmSharedSemantic depth = m_semanticManager ? m_semanticManager->semanticByTag(QStringLiteral("verticaldepth"))
                                                      : PdmSharedSemantic();
    group = createGroup(tr("Revestimentos"));
    addTextCurve(group, tr("Tipo"), record.type, warnings);
    addTextCurve(group, tr("Índice de Recuperação"), record.recoveryIndex, warnings);
    addNumericCurve(group, tr("Diametro"), record.diameter, QStringLiteral("in"), PdmSharedSemantic(), warnings);
    if (isAscendingIgnoringNa(record.depth)) {
        if (!finishDepth(group, record.depth, errors))
            return false;
    } else {
        addNumericCurve(group, tr("Profundidade"), record.depth, QStringLiteral("m"), depth, warnings);
        if (!finishSequential(group, int(record.depth.size()), errors))
            return false;
        warnings += tr("- Curva padrão para ser o índice não está ordenada crescentemente. Grupo de curvas '%1' "
                       "será importado com índice sequencial.\n")
                        .arg(group->name());
    }
    return checkCurveSizes(group, warnings);
}

bool AgpCurveGroupBuilder::buildObjetivos(PdmSharedCurveGroup &group, QString &warnings, QString &errors)
{
    const AgpObjetivosRecord &record = m_data->objetivos;
    group = createGroup(tr("Objetivos e Resultados"));
    addTextCurve(group, tr("Resultado do Objetivo"), record.result, warnings);
    addTextCurve(group, tr("Status inicial do objetivo"), record.initialStatus, warnings);
    addTextCurve(group, tr("Nome Unidade"), record.unitName, warnings);
    addNumericCurve(group, tr("Código"), record.code, QString(), PdmSharedSemantic(), warnings);
    if (!finishSequential(group, int(record.sequence.size()), errors))
        return false;
    return checkCurveSizes(group, warnings);
}

QList<PdmSharedAttribute> AgpCurveGroupBuilder::attributes() const
{
    QList<PdmSharedAttribute> list;
    if (!m_data)
        return list;
    const AgpAtributosRecord &record = m_data->atributos;
    auto add = [&list](const QString &name, const QString &value) {
        if (!name.isEmpty())
            list.append(PdmSharedAttribute(new PdmAttribute(name, QVariant(value), Unit(), PdmId())));
    };
    const qsizetype lines = qMin(qMin(record.leftNames.size(), record.leftValues.size()),
                                 qMin(record.rightNames.size(), record.rightValues.size()));
    for (qsizetype i = 0; i < lines; ++i) {
        add(record.leftNames.at(i), record.leftValues.at(i));
        add(record.rightNames.at(i), record.rightValues.at(i));
    }
    for (qsizetype i = 0; i < qMin(record.historyNames.size(), record.historyValues.size()); ++i)
        add(record.historyNames.at(i), record.historyValues.at(i));
    return list;
}

bool AgpCurveGroupBuilder::isAscendingIgnoringNa(const QVector<double> &values)
{
    for (qsizetype i = 1; i < values.size(); ++i) {
        if (values.at(i) == kAgpNa || values.at(i - 1) == kAgpNa)
            continue;
        if (values.at(i) < values.at(i - 1))
            return false;
    }
    return true;
}

bool AgpCurveGroupBuilder::checkTopBase(const QVector<double> &tops, QVector<double> &bases)
{
    if (tops.size() != bases.size() || tops.isEmpty())
        return false;
    for (qsizetype i = 0; i < tops.size(); ++i) {
        if (bases.at(i) == kAgpNa)
            bases[i] = tops.at(i);
    }
    for (qsizetype i = 0; i < tops.size(); ++i) {
        // A missing top never makes an interval.
        if (tops.at(i) == kAgpNa || tops.at(i) > bases.at(i))
            return false;
        if (i > 0 && tops.at(i) < tops.at(i - 1))
            return false;
    }
    return true;
}

bool AgpCurveGroupBuilder::checkCurveSizes(const PdmSharedCurveGroup &group, QString &warnings)
{
    const int n = group->index() ? group->index()->numValues() : 0;
    for (const PdmSharedCurve &curve : group->curves()) {
        int size = -1;
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data()))
            size = int(numeric->size());
        else if (auto *text = qobject_cast<PdmTextCurve *>(curve.data()))
            size = int(text->size());
        else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data()))
            size = int(multiple->size());
        if (size >= 0 && size != n) {
            warnings += tr("- Grupo de curvas '%1' não será importado, pois o tamanho da curva '%2' é diferente do "
                           "índice do grupo.\n")
                            .arg(group->name(), curve->name());
            return false;
        }
    }
    return true;
}
