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
    // In the order of the presence flags.
    const Builder builders[AgpData::SectionCount] = {
        &AgpCurveGroupBuilder::buildPerdas,      &AgpCurveGroupBuilder::buildRevestimentos,
        &AgpCurveGroupBuilder::buildIndicios,    &AgpCurveGroupBuilder::buildTamponados,
        &AgpCurveGroupBuilder::buildLitologia,   &AgpCurveGroupBuilder::buildObjetivos,
        &AgpCurveGroupBuilder::buildSismica,     &AgpCurveGroupBuilder::buildTemperatura,
        &AgpCurveGroupBuilder::buildTestemunhos, &AgpCurveGroupBuilder::buildUnidades};
    for (int section = 0; section < AgpData::SectionCount; ++section) {
        // Called through a copy: GCC's bounds sanitizer misreads a call through the array.
        const Builder builder = builders[section];
        if (!data->present(section) || !builder)
            continue;
        PdmSharedCurveGroup group;
        if ((this->*builder)(group, warnings, errors)) {
            attachOrigin(group);
            m_results.append(group);
        } else if (group) {
            m_dataManager->removeObject(PdmSharedBaseObject(group));
        }
    }
    return !m_results.isEmpty() && errors.isEmpty();
}

PdmSharedCurveGroup AgpCurveGroupBuilder::createGroup(const QString &name)
{
    // The origin comes once the group is built: a refused section leaves no command behind.
    m_origin.clear();
    return m_dataManager->createShared(new PdmCurveGroup(name));
}

void AgpCurveGroupBuilder::attachOrigin(const PdmSharedCurveGroup &group)
{
    const PdmuOriginControl::AttributeList sources = {
        qMakePair(PdmuOriginControl::srcTypeImportedCurveGroup(), QVariant(group->name())),
        qMakePair(PdmuOriginControl::srcTypeImportedFile(), QVariant(m_fileName))};
    m_origin = PdmuOriginControl::makeOriginCommand(m_dataManager, group, 1, kAgpFileKind, m_parentCommand,
                                                    PdmSharedOrigin(), sources);
    const PdmHandle<PdmOrigin> handle(m_origin);
    for (const PdmSharedCurve &curve : group->curves())
        if (curve)
            curve->setOrigin(handle);
    if (const PdmSharedIndex index = group->index())
        index->setOrigin(handle);
}

void AgpCurveGroupBuilder::addNumericCurve(const PdmSharedCurveGroup &group, const QString &name,
                                           const QVector<double> &values, const QString &unit,
                                           const PdmSharedSemantic &semantic, QString &warnings)
{
    auto *raw = new PdmNumericCurve(name, PdmId());
    raw->setData(PdmNumericDataHandle(
        m_dataManager->createShared(new PdmNumericData(values, true, kAgpInvalidValue))));
    raw->setNaValue(true, kAgpNa);
    // The report's own symbol, also where it aliases a listed unit ("ºc", "day").
    if (!unit.isEmpty())
        raw->setUnit(Unit(unit, false));
    if (semantic && PdmSemanticFitsUnit(semantic, unit) && PdmSemanticFitsCurveType(semantic, 0))
        raw->setSemantic(semantic);
    raw->setOrigin(PdmHandle<PdmOrigin>(m_origin));
    const PdmSharedCurve curve = m_dataManager->createShared<PdmCurve>(raw);
    QString error;
    if (!group->addCurve(curve, group, &error))
        warnings += QStringLiteral("\n%1").arg(error);
}

void AgpCurveGroupBuilder::addTextCurve(const PdmSharedCurveGroup &group, const QString &name,
                                        const QVector<QString> &values, QString &warnings,
                                        const PdmSharedSemantic &semantic)
{
    auto *raw = new PdmTextCurve(name, PdmId());
    PdmSharedTextData data = m_dataManager->createShared(new PdmTextData(true, QString()));
    data->vector()->rawSetData(values);
    raw->setData(PdmTextDataHandle(data));
    raw->setNaValue(true, QString());
    if (semantic && PdmSemanticFitsCurveType(semantic, 1))
        raw->setSemantic(semantic);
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
    return finishNumericIndex(group, tr("Profundidade"), depths, QStringLiteral("m"), semantic("verticaldepth"), errors);
}

PdmSharedSemantic AgpCurveGroupBuilder::semantic(const char *tag) const
{
    return m_semanticManager ? m_semanticManager->semanticByTag(QLatin1String(tag)) : PdmSharedSemantic();
}

bool AgpCurveGroupBuilder::finishNumericIndex(const PdmSharedCurveGroup &group, const QString &name,
                                              const QVector<double> &values, const QString &unit,
                                              const PdmSharedSemantic &semantic, QString &errors)
{
    auto *raw = new PdmNumericIndex(name, PdmId());
    // A depth the report leaves out (the ascending check skips it) is a missing row of the
    // index, never a depth of -99999.25.
    raw->setData(PdmNumericDataHandle(m_dataManager->createShared(new PdmNumericData(values, true, kAgpNa))));
    raw->setUnit(Unit(unit));
    if (semantic && PdmSemanticFitsUnit(semantic, unit) && PdmSemanticFitsCurveType(semantic, 0))
        raw->setSemantic(semantic);
    raw->setOrigin(PdmHandle<PdmOrigin>(m_origin));
    const PdmSharedIndex index = m_dataManager->createShared<PdmIndex>(raw);
    QString error;
    if (!group->setIndex(index, group, &error) || !group->loadData(&error)) {
        errors += QStringLiteral("%1\n").arg(error);
        return false;
    }
    return true;
}

bool AgpCurveGroupBuilder::finishTopBase(const PdmSharedCurveGroup &group, const QVector<double> &tops,
                                         const QVector<double> &basesIn, const QString &topName, QString &warnings,
                                         QString &errors)
{
    const PdmSharedSemantic depth = semantic("verticaldepth");
    const QString metre = QStringLiteral("m");
    // A missing base takes its row's top.
    QVector<double> bases = basesIn;
    if (checkTopBase(tops, bases)) {
        auto *raw = new PdmIntervalIndex(tr("Profundidade"), PdmId());
        raw->setData(
            PdmNumericDataHandle(m_dataManager->createShared(new PdmNumericData(tops, false, kAgpInvalidValue))),
            PdmNumericDataHandle(m_dataManager->createShared(new PdmNumericData(bases, false, kAgpInvalidValue))));
        raw->setUnit(Unit(metre));
        if (depth && PdmSemanticFitsUnit(depth, metre) && PdmSemanticFitsCurveType(depth, 0))
            raw->setSemantic(depth);
        raw->setOrigin(PdmHandle<PdmOrigin>(m_origin));
        const PdmSharedIndex index = m_dataManager->createShared<PdmIndex>(raw);
        QString error;
        if (!group->setIndex(index, group, &error) || !group->loadData(&error)) {
            errors += QStringLiteral("%1\n").arg(error);
            return false;
        }
        return true;
    }
    addNumericCurve(group, topName, tops, metre, depth, warnings);
    addNumericCurve(group, tr("Base"), bases, metre, depth, warnings);
    if (!finishSequential(group, int(tops.size()), errors))
        return false;
    warnings += tr("- Curvas padrões para compor o índice são inválidas. Grupo de curvas '%1' será importado com "
                   "índice sequencial.\n")
                    .arg(group->name());
    return true;
}

bool AgpCurveGroupBuilder::buildRevestimentos(PdmSharedCurveGroup &group, QString &warnings, QString &errors)
{
    const AgpRevestimentosRecord &record = m_data->revestimentos;
    const PdmSharedSemantic depth = semantic("verticaldepth");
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

bool AgpCurveGroupBuilder::buildIndicios(PdmSharedCurveGroup &group, QString &warnings, QString &errors)
{
    const AgpIndiciosRecord &r = m_data->indicios;
    group = createGroup(tr("Indícios de Hidrocarbonetos"));
    addTextCurve(group, tr("Tipo"), r.type, warnings, semantic("ihctype"));
    addTextCurve(group, tr("Origem"), r.origin, warnings, semantic("ihcorigin"));
    addTextCurve(group, tr("Amostra"), r.sample, warnings, semantic("ihcsample"));
    addTextCurve(group, tr("Modo"), r.mode, warnings);
    addTextCurve(group, tr("Rocha"), r.rock, warnings);
    addTextCurve(group, tr("Tipo (TCT)"), r.tctType, warnings);
    addTextCurve(group, tr("Cor"), r.tctColour, warnings);
    addTextCurve(group, tr("Tonalidade"), r.tctShade, warnings);
    addTextCurve(group, tr("Velocidade de Disseminação do Corte"), r.cutSpeed, warnings);
    addTextCurve(group, tr("Modo de Disseminação do Corte"), r.cutMode, warnings);
    addNumericCurve(group, tr("Porcentagem"), r.percentage, QStringLiteral("%"), PdmSharedSemantic(), warnings);
    addNumericCurve(group, tr("UGT"), r.ugt, QString(), PdmSharedSemantic(), warnings);
    addNumericCurve(group, tr("UGP"), r.ugp, QString(), PdmSharedSemantic(), warnings);
    if (!finishTopBase(group, r.top, r.base, tr("Topo"), warnings, errors))
        return false;
    return checkCurveSizes(group, warnings);
}

bool AgpCurveGroupBuilder::buildUnidades(PdmSharedCurveGroup &group, QString &warnings, QString &errors)
{
    const AgpUnidadesRecord &r = m_data->unidades;
    group = createGroup(tr("Unidades Verticalizadas"));
    addTextCurve(group, tr("Tipo"), r.type, warnings);
    addTextCurve(group, tr("Qualidade"), r.quality, warnings);
    addTextCurve(group, tr("Nome"), r.name, warnings);
    addNumericCurve(group, tr("Código"), r.code, QString(), PdmSharedSemantic(), warnings);
    addTextCurve(group, tr("Desc. Topo"), r.topDescription, warnings);
    addTextCurve(group, tr("Desc. Base"), r.baseDescription, warnings);
    addTextCurve(group, tr("Método"), r.method, warnings);
    addTextCurve(group, tr("Fonte"), r.source, warnings);
    addNumericCurve(group, tr("Dia"), r.day, QStringLiteral("day"), PdmSharedSemantic(), warnings);
    addNumericCurve(group, tr("Mês"), r.month, QStringLiteral("month"), PdmSharedSemantic(), warnings);
    addNumericCurve(group, tr("Ano"), r.year, QStringLiteral("year"), PdmSharedSemantic(), warnings);
    if (!finishTopBase(group, r.top, r.base, tr("Topo"), warnings, errors))
        return false;
    return checkCurveSizes(group, warnings);
}

bool AgpCurveGroupBuilder::buildLitologia(PdmSharedCurveGroup &group, QString &warnings, QString &errors)
{
    const AgpLitologiaRecord &r = m_data->litologia;
    group = createGroup(tr("Litologia"));
    addTextCurve(group, tr("Rocha"), r.rock, warnings);
    addTextCurve(group, tr("Cor"), r.colour, warnings);
    addTextCurve(group, tr("Tonalidade"), r.shade, warnings);
    addTextCurve(group, tr("Granulometria"), r.grainSize, warnings);
    addTextCurve(group, tr("Arredondamento"), r.rounding, warnings);
    addNumericCurve(group, tr("Código da Litologia"), r.code, QString(), semantic("lithologyexternaldata"), warnings);
    if (!finishTopBase(group, r.top, r.base, tr("Topo"), warnings, errors))
        return false;
    return checkCurveSizes(group, warnings);
}

bool AgpCurveGroupBuilder::buildTamponados(PdmSharedCurveGroup &group, QString &warnings, QString &errors)
{
    const AgpTamponadosRecord &r = m_data->tamponados;
    group = createGroup(tr("Intervalos Tamponeados"));
    addTextCurve(group, tr("Tipos de Tampão"), r.plugType, warnings);
    if (!finishTopBase(group, r.top, r.base, tr("Topo"), warnings, errors))
        return false;
    return checkCurveSizes(group, warnings);
}

bool AgpCurveGroupBuilder::buildTestemunhos(PdmSharedCurveGroup &group, QString &warnings, QString &errors)
{
    const AgpTestemunhosRecord &r = m_data->testemunhos;
    group = createGroup(tr("Testemunhos"));
    addTextCurve(group, tr("Tipo do Testemunho"), r.coreType, warnings);
    addNumericCurve(group, tr("Número"), r.number, QString(), PdmSharedSemantic(), warnings);
    addNumericCurve(group, tr("Recuperado"), r.recovery, QStringLiteral("%"), PdmSharedSemantic(), warnings);
    addNumericCurve(group, tr("Flag de Existência"), r.existenceFlag, QString(), PdmSharedSemantic(), warnings);
    addTextCurve(group, tr("Litoteca"), r.coreStore, warnings);
    if (!finishTopBase(group, r.top, r.base, tr("Topo"), warnings, errors))
        return false;
    return checkCurveSizes(group, warnings);
}

bool AgpCurveGroupBuilder::buildSismica(PdmSharedCurveGroup &group, QString &warnings, QString &errors)
{
    const AgpSismicaRecord &r = m_data->sismica;
    const PdmSharedSemantic depth = semantic("verticaldepth");
    const QString metre = QStringLiteral("m");
    // A seismic time is a time, not the velocity the report's own unit would make of it.
    const QString time = QStringLiteral("ms");
    group = createGroup(tr("Referencia Sismica"));
    addNumericCurve(group, tr("Número da Corrida"), r.runNumber, QString(), PdmSharedSemantic(), warnings);
    addNumericCurve(group, tr("Tipo de Perfil"), r.logType, QStringLiteral("Ondas P e S"), PdmSharedSemantic(),
                    warnings);
    addTextCurve(group, tr("Descida da Ferramenta"), r.toolDescent, warnings);
    if (isAscendingIgnoringNa(r.meanDepth)) {
        addNumericCurve(group, tr("Tempo Sismico"), r.seismicTime, time, PdmSharedSemantic(), warnings);
        if (!finishNumericIndex(group, tr("Índice"), r.meanDepth, metre, depth, errors))
            return false;
    } else if (isAscendingIgnoringNa(r.seismicTime)) {
        addNumericCurve(group, tr("Profundidade"), r.meanDepth, metre, depth, warnings);
        if (!finishNumericIndex(group, tr("Tempo Sismico"), r.seismicTime, time, PdmSharedSemantic(), errors))
            return false;
        warnings += tr("- Curva padrão para compor o índice não está ordenada crescentemente. Índice do grupo de "
                       "curvas '%1' será a curva '%2'.\n")
                        .arg(group->name(), group->index()->name());
    } else {
        addNumericCurve(group, tr("Profundidade"), r.meanDepth, metre, depth, warnings);
        addNumericCurve(group, tr("Tempo Sismico"), r.seismicTime, time, PdmSharedSemantic(), warnings);
        if (!finishSequential(group, int(r.meanDepth.size()), errors))
            return false;
        warnings += tr("- Curvas padrões para compor o índice não estão ordenadas crescentemente. Grupo de curvas "
                       "'%1' será importado com índice sequencial.\n")
                        .arg(group->name());
    }
    return checkCurveSizes(group, warnings);
}

bool AgpCurveGroupBuilder::buildPerdas(PdmSharedCurveGroup &group, QString &warnings, QString &errors)
{
    const AgpPerdasRecord &r = m_data->perdas;
    group = createGroup(tr("Perdas de Circulação"));
    addNumericCurve(group, tr("Valor da Perda"), r.lossValue, QString(), PdmSharedSemantic(), warnings);
    addTextCurve(group, tr("Tipo"), r.type, warnings);
    // This section's top curve is named "Top".
    if (!finishTopBase(group, r.top, r.base, tr("Top"), warnings, errors))
        return false;
    return checkCurveSizes(group, warnings);
}

bool AgpCurveGroupBuilder::buildTemperatura(PdmSharedCurveGroup &group, QString &warnings, QString &errors)
{
    const AgpTemperaturaRecord &r = m_data->temperatura;
    const PdmSharedSemantic depth = semantic("verticaldepth");
    const QString metre = QStringLiteral("m");
    group = createGroup(tr("Temperatura Extrapolada"));
    addNumericCurve(group, tr("Corrida"), r.run, QString(), PdmSharedSemantic(), warnings);
    addTextCurve(group, tr("Método Extrapolação"), r.method, warnings);
    addNumericCurve(group, tr("Temperatura Extrapolada"), r.temperature, QStringLiteral("\u00bac"),
                    PdmSharedSemantic(), warnings);
    addNumericCurve(group, tr("Gradiente Geotérmico"), r.gradient, QStringLiteral("f/m"), PdmSharedSemantic(),
                    warnings);
    if (isAscendingIgnoringNa(r.chartDepth)) {
        if (!finishNumericIndex(group, tr("Índice"), r.chartDepth, metre, depth, errors))
            return false;
    } else {
        addNumericCurve(group, tr("Profundidade definida por gráfico"), r.chartDepth, metre, depth, warnings);
        if (!finishSequential(group, int(r.chartDepth.size()), errors))
            return false;
        warnings += tr("- Curva padrão para compor o índice não está ordenada crescentemente. Grupo de curvas '%1' "
                       "será importado com índice sequencial.\n")
                        .arg(group->name());
    }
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
