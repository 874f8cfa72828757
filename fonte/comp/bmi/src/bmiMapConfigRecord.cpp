/*
 * Builds the records that pair a map configuration with what is derived from it: validity,
 * message, gradient script and stored text. Records come either from the stored table, one per
 * row, or from a template made for new maps. The derived members are cached copies, so code that
 * changes a record's config has to call the matching update methods afterwards. The remaining
 * functions copy settings between configurations and query the project's models for simulation
 * state and layer names.
 */
#include "bmiMapConfigRecord.h"

#include "bmiModel.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "sgGradientLuaScript.h"

#include <QSet>

#include <algorithm>

BmiMapConfigRecord::BmiMapConfigRecord(const BmiMapConfigSet &config, int tag, const QString &readError)
    : config(config), tag(tag), readError(readError)
{
    updateValidity();
    updateGradientScript();
    updateText();
}

void BmiMapConfigRecord::updateValidity()
{
    // A read error takes precedence: the configuration is not examined and the error stays as the
    // message shown for the record.
    if (!readError.isEmpty()) {
        valid = false;
        message = readError;
        return;
    }
    // The data check runs only on a complete configuration. A failed validate() leaves its own
    // message in place, while checkData() clears the message first, so a valid record ends with an
    // empty one.
    valid = config.validate(&message) && config.checkData(&message);
}

void BmiMapConfigRecord::updateGradientScript()
{
    gradientScript = gradientToLuaScript(config.data().gradient.get(), config.data().opacity);
}

void BmiMapConfigRecord::updateText()
{
    text = config.toText();
}

QList<BmiMapConfigRecord> bmiMapConfigRecords(const PdmSharedProject &project, const QString &multiName)
{
    QList<BmiMapConfigRecord> records;
    const PdmSharedCurveGroup table = project ? bmiMultiModelGroup(project, multiName, 1) : PdmSharedCurveGroup();
    if (!table || !table->loadData(nullptr))
        return records;
    const auto column = table->curve(QStringLiteral("MapConfig")).objectCast<PdmTextCurve>();
    const auto *index = dynamic_cast<const PdmConstNumericVectorInterface *>(table->index().data());
    if (!column || !index)
        return records;
    // The shorter of index and column sets the count, so neither is read past its end: 4 index
    // points and 3 texts give 3 records.
    const qsizetype rows = std::min(index->size(), column->size());
    for (qsizetype i = 0; i < rows; ++i) {
        QString error;
        const BmiMapConfigSet config = BmiMapConfigSet::fromText(column->value(i), project, &error);
        // A text that cannot be read still yields a record, marked invalid by its error, so record
        // positions keep matching table rows.
        records.append(BmiMapConfigRecord(config, -1, error));
    }
    return records;
}

void bmiCopyInterpolationSettings(const MapConfigData &from, MapConfigData *to)
{
    to->boundingBoxKind = from.boundingBoxKind;
    to->margin = from.margin;
    to->rows = from.rows;
    to->columns = from.columns;
    to->solver = from.solver;
    to->initMode = from.initMode;
    to->toleranceExponent = from.toleranceExponent;
    to->maxIterations = from.maxIterations;
}

// Starts from a fresh configuration, so name, data type, gradient, layer, location and age are not
// taken over from the other one.
BmiMapConfigSet bmiCopyMapConfigSettings(const PdmSharedProject &project, const BmiMapConfigSet &other)
{
    BmiMapConfigSet config(project);
    MapConfigData &d = config.data();
    const MapConfigData &o = other.data();
    d.outputFormat = o.outputFormat;
    bmiCopyInterpolationSettings(o, &d);
    config.setModelNames(other.modelNames());
    return config;
}

BmiMapConfigRecord bmiNewMapConfigRecord(const PdmSharedProject &project, const QStringList &modelNames,
                                         const QList<BmiMapConfigRecord> &existing)
{
    // Existing maps win over the modelNames argument: the model list and the settings both come
    // from the first record.
    if (!existing.isEmpty())
        return BmiMapConfigRecord(bmiCopyMapConfigSettings(project, existing.first().config), -1);
    BmiMapConfigSet config(project);
    MapConfigData &d = config.data();
    d.outputFormat = 3;
    d.boundingBoxKind = 1;
    d.margin = 5;
    d.rows = 30;
    d.columns = 30;
    d.solver = 0;
    d.initMode = 3;
    d.toleranceExponent = 3;
    d.maxIterations = 100;
    config.setModelNames(modelNames);
    return BmiMapConfigRecord(config, -1);
}

QStringList bmiModelsNotSimulated(const PdmSharedProject &project, const QStringList &modelNames)
{
    QStringList names;
    for (const QString &name : modelNames) {
        // Without a project all names count as not simulated. The result keeps the input order.
        if (!project || !bmiModelSimulated(project, name))
            names.append(name);
    }
    return names;
}

// With models holding {A, B} and {B, C}, common gives {B} and otherwise the result is {A, B, C}.
QStringList bmiLayerNamesOfModels(const PdmSharedProject &project, const QStringList &modelNames, bool common)
{
    if (modelNames.isEmpty() || !project)
        return {};
    QSet<QString> names;
    for (int i = 0; i < modelNames.size(); ++i) {
        const QStringList layers = bmiModelLayerNames(project, modelNames.at(i));
        const QSet<QString> these(layers.begin(), layers.end());
        // The first model seeds the set; intersecting with the initial empty set would leave
        // nothing for good.
        if (i == 0)
            names = these;
        else if (common)
            names.intersect(these);
        else
            names.unite(these);
        // An empty intersection cannot grow again, so the remaining models need not be read.
        if (common && names.isEmpty())
            return {};
    }
    // QSet has no defined order; sorting gives the caller a stable list.
    QStringList sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}
