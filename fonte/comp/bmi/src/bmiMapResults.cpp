/*
 * Reads one value from the results of a processed model, for a data type, a layer, a location in
 * that layer and an age, and checks beforehand that there is one to read. The age is bracketed
 * between two result ages and interpolated, while the location becomes one or two rows of the
 * result column. Empty cells are replaced by rules that depend on the property code.
 * bmiSampleModelResult loads nothing itself, so checkAgeResult calls bmiLoadModelResults first.
 */
#include "bmiMapResults.h"

#include "bmiKinetics.h"
#include "bmiMapConfigSet.h"
#include "bmiModel.h"
#include "mapDataTypes.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Indexed by data type 1 to 7; entry 0 answers for other numbers. The second field is the property
// code: 0 reads one dimension per layer and component, while 1, 2 and 3 decide which rows a
// location uses and where an empty cell finds its replacement. The last field names the curve read
// where the rows run out.
const BmiMapOutputProperty outputProperties[] = {
    {"", 0, nullptr},
    {"Temperature", 2, "SWIT"},
    {"HeatFlow", 1, "PaleoHeatFlow"},
    {"EasyRo", 2, nullptr},
    {"Porosity", 3, nullptr},
    {"Conductivity", 3, nullptr},
    {"ConvFrac", 0, nullptr},
    {"ConvRate", 0, nullptr},
};

bool sameNumber(double a, double b)
{
    const double d = std::fabs(a - b);
    return d < 1e-12 || d <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}

// An end point with full weight is returned as it is, so a NaN or infinite value at the other end
// can't spoil the result through a product with zero.
double lerp(double a, double b, double t)
{
    if (sameNumber(t, 0.0))
        return a;
    if (sameNumber(t, 1.0))
        return b;
    return (1.0 - t) * a + t * b;
}

// One dimension of a multi-dimension column, read without leaving another dimension current.
class ResultColumn
{
public:
    explicit ResultColumn(const QSharedPointer<PdmMultipleNumericCurve> &curve) : m_curve(curve) {}
    int rows() const { return m_curve ? m_curve->dimensions() : 0; }
    // False outside the table.
    bool cell(int row, int column, double *value, bool *na) const
    {
        if (!m_curve || row < 0 || row >= m_curve->dimensions())
            return false;
        // A row is read by making it the curve's current dimension, which is state shared with
        // other users of the curve. The old one is kept here and put back below, also when the
        // column turns out to be out of range.
        const int current = m_curve->currentDimension();
        bool ok = m_curve->setCurrentDimension(row) && column >= 0 && column < m_curve->size();
        if (ok) {
            *value = m_curve->value(column);
            *na = m_curve->isNa(column);
        }
        if (current >= 0)
            m_curve->setCurrentDimension(current);
        return ok;
    }

private:
    QSharedPointer<PdmMultipleNumericCurve> m_curve;
};

// Reads one property at the chosen age. Column p is the upper age of the bracket, p - 1 the lower
// one and t the weight of p; they mean something only after bmiAgeBracket has filled them.
struct ResultReader
{
    ResultColumn column;
    QSharedPointer<PdmNumericCurve> companion;
    int code = 0;
    int p = 1;
    double t = 0.0;

    bool companionAt(int k, double *value) const
    {
        if (!companion) {
            *value = 0.0;
            return true;
        }
        // The companion has its own length, so k is checked against that and not against the
        // result column.
        if (k < 0 || k >= companion->size())
            return false;
        *value = companion->value(k);
        return true;
    }
    // Cell (q, k) or its replacement when it holds no value.
    bool valueAt(int q, int k, double *value) const
    {
        bool na = false;
        if (!column.cell(q, k, value, &na))
            return false;
        if (!na)
            return true;
        // Code 3 stays in the row and takes the other age of the bracket: with p = 4, an empty
        // column 3 is read from column 4 and an empty column 4 from column 3.
        if (code == 3) {
            const int other = k == p - 1 ? p : p - 1;
            return column.cell(q, other, value, &na);
        }
        // Codes 1 and 2 keep the age and move along the rows, code 1 to higher rows and code 2
        // towards row 0. If rows 2 and 3 are empty, code 2 asked for row 3 ends at row 1. The
        // companion stands beyond the last row reached, so it comes last.
        const int step = code == 1 ? 1 : -1;
        for (int r = q + step; r >= 0 && r < column.rows(); r += step) {
            if (column.cell(r, k, value, &na) && !na)
                return true;
        }
        // Without a companion column there is no value to fall back on: 0 would be a false sample.
        return companion && companionAt(k, value);
    }
    bool rowSource(int q, double *value) const
    {
        // Replacement happens at each age separately, before interpolation, so the two ends may
        // come from different rows.
        double a = 0.0, b = 0.0;
        if (!valueAt(q, p - 1, &a) || !valueAt(q, p, &b))
            return false;
        *value = lerp(a, b, t);
        return true;
    }
    bool companionSource(double *value) const
    {
        double a = 0.0, b = 0.0;
        if (!companionAt(p - 1, &a) || !companionAt(p, &b))
            return false;
        *value = lerp(a, b, t);
        return true;
    }
};

} // namespace

BmiMapOutputProperty bmiMapOutputProperty(int dataType)
{
    return outputProperties[dataType >= 1 && dataType <= 7 ? dataType : 0];
}

// The ages must ascend. For 0, 10, 20 and age 12 the loop stops at p = 2 with t = (12 - 10) / 10 =
// 0.2; age 10 gives p = 1 and t = 1. Only the upper limit is tested: an age below the first would
// give a negative t, so the caller tests that side.
bool bmiAgeBracket(const QVector<double> &ages, double age, int *p, double *t)
{
    if (ages.size() < 2 || age > ages.last())
        return false;
    int k = 1;
    while (k < ages.size() - 1 && age > ages.at(k))
        ++k;
    *p = k;
    // Two equal ages have no span; t = 0 then takes the lower column instead of dividing by zero.
    const double span = ages.at(k) - ages.at(k - 1);
    *t = span != 0.0 ? (age - ages.at(k - 1)) / span : 0.0;
    return true;
}

// Both tables must be loaded. The value is written only on success, and each failure sets the
// message, so neither pointer may be null.
bool bmiSampleModelResult(const PdmSharedCurveGroup &geohistory, const PdmSharedCurveGroup &layers,
                          const BmiMapSampleQuery &query, const QString &modelName, double *value, QString *message)
{
    const BmiMapOutputProperty property = bmiMapOutputProperty(query.dataType);
    const auto noData = [&]() {
        *message = QCoreApplication::translate("BmiMapConfigSet", "o modelo '%1' não apresenta dados de %2 para a idade escolhida (%3 Myr) na camada '%4'.")
                       .arg(modelName, mapDataTypeName(query.dataType))
                       .arg(query.age)
                       .arg(query.layerName);
        return false;
    };
    if (!geohistory || !layers || query.dataType < 1 || query.dataType > 7)
        return noData();
    // A missing object, or one of another type, casts to null and is reported as no data.
    const auto index = geohistory->index().objectCast<PdmNumericIndex>();
    const auto curve = geohistory->curve(QString::fromLatin1(property.column)).objectCast<PdmMultipleNumericCurve>();
    if (!index || !curve)
        return noData();
    ResultReader reader{ResultColumn(curve), QSharedPointer<PdmNumericCurve>(), property.code};
    const QVector<double> ages = index->data();
    // bmiAgeBracket would refuse this too, but the user would then read that the age is out of
    // range. The test also keeps first() and last() off an empty list.
    if (ages.size() < 2) {
        *message = QCoreApplication::translate("BmiMapConfigSet", "o resultado da última execução do modelo '%1' tem menos de duas idades.").arg(modelName);
        return false;
    }
    if (query.age < ages.first() || !bmiAgeBracket(ages, query.age, &reader.p, &reader.t)) {
        *message = QCoreApplication::translate("BmiMapConfigSet", "a idade escolhida (%1 Myr) esta fora do intervalo de idade geológica do modelo '%2' [%3;%4].")
                       .arg(query.age)
                       .arg(modelName)
                       .arg(ages.first(), 0, 'g', 6)
                       .arg(ages.last(), 0, 'g', 6);
        return false;
    }

    if (property.code == 0) {
        // One dimension per generation entry, named by layer and component; the results hold
        // fractions, the mapped types are percentages.
        for (int d = 0; d < curve->dimensions(); ++d) {
            // The attribute names count from 1 and the dimensions from 0, so dimension 0 is
            // described by dim1_layerName and dim1_compName.
            const QString layer = curve->objectAttribute(QStringLiteral("dim%1_layerName").arg(d + 1)).toString();
            const QString component = curve->objectAttribute(QStringLiteral("dim%1_compName").arg(d + 1)).toString();
            if (layer != query.layerName || component != query.componentName)
                continue;
            // Cells are read directly and not through valueAt: adjoining dimensions belong to
            // other layers or components, so they can't replace an empty cell. Values 0.2 and 0.4
            // with t = 0.5 give 30.
            double a = 0.0, b = 0.0;
            bool naA = false, naB = false;
            if (!reader.column.cell(d, reader.p - 1, &a, &naA) || !reader.column.cell(d, reader.p, &b, &naB) || naA ||
                naB)
                return noData();
            *value = 100.0 * lerp(a, b, reader.t);
            return true;
        }
        return noData();
    }

    // The position of the layer in the layer table is used as its row in the result column, so
    // both tables must come from the same run.
    const auto names = layers->curve(QStringLiteral("Name")).objectCast<PdmTextCurve>();
    const int row = names ? int(names->data().indexOf(query.layerName)) : -1;
    const int n = names ? int(names->size()) : 0;
    if (row < 0 || row >= reader.column.rows()) {
        *message = QCoreApplication::translate("BmiMapConfigSet", "a camada '%1' não foi encontrada no resultado da última execução do modelo '%2'.")
                       .arg(query.layerName, modelName);
        return false;
    }
    if (property.companion)
        reader.companion = geohistory->curve(QString::fromLatin1(property.companion)).objectCast<PdmNumericCurve>();
    // A source is a row of the column, or -1 for the companion column.
    const int next = row + 1 < n ? row + 1 : -1;
    const int previous = row > 0 ? row - 1 : -1;
    QList<int> sources;
    // A code 2 row holds the value for location 2 of its layer and a code 1 row the value for
    // location 4; the opposite location is read from the adjoining row. Code 3 takes the next row
    // for 2 and the previous one for 4. Location 3 averages two sources and 5 takes the row
    // itself. For row 0, code 2 and location 3 the sources are row 0 and the companion, so 30 and
    // 10 give 20.
    switch (query.location) {
    case 2:
        sources = {property.code == 2 ? row : next};
        break;
    case 3:
        sources = {row, property.code == 2 ? previous : next};
        break;
    case 4:
        sources = {property.code == 1 ? row : previous};
        break;
    case 5:
        sources = {row};
        break;
    default:
        return noData();
    }
    // No case above yields more than two sources, which is the size of parts.
    double parts[2] = {0.0, 0.0};
    for (int i = 0; i < sources.size(); ++i) {
        const int source = sources.at(i);
        // Without a companion column the edge of the column has no value: 0 would be a false sample.
        if (source < 0 && !reader.companion)
            return noData();
        if (!(source < 0 ? reader.companionSource(&parts[i]) : reader.rowSource(source, &parts[i])))
            return noData();
    }
    *value = sources.size() == 2 ? lerp(parts[0], parts[1], 0.5) : parts[0];
    return true;
}

// Each step relies on the one before: the model is processed, the layer exists and, for types 6
// and 7 only, the layer is a generator whose kinetics load and contain the component.
bool checkLayerResult(int dataType, const QString &layerName, const QString &modelName, const QString &componentName,
                      const PdmSharedProject &project, QString *message)
{
    if (!bmiCheckModelProcessed(modelName, project, message))
        return false;
    const PdmSharedCurveGroup layers = bmiModelGroup(project, modelName, BmiLayerOutput);
    const auto names = layers ? layers->curve(QStringLiteral("Name")).objectCast<PdmTextCurve>() : nullptr;
    const auto types = layers ? layers->curve(QStringLiteral("Type")).objectCast<PdmTextCurve>() : nullptr;
    const auto kinetics = layers ? layers->curve(QStringLiteral("Kinetic")).objectCast<PdmTextCurve>() : nullptr;
    if (names && !names->loadData(message))
        return false;
    if (types && !types->loadData(message))
        return false;
    // Every row is a layer of the results, the deepest one too.
    const int row = names ? int(names->data().indexOf(layerName)) : -1;
    if (row < 0) {
        *message = QCoreApplication::translate("BmiMapConfigSet", "a camada '%1' não foi encontrada no resultado da última execução do modelo '%2'.")
                       .arg(layerName, modelName);
        return false;
    }
    if (dataType != 6 && dataType != 7)
        return true;
    // The row was found in Name, so it is checked against the length of Type before use.
    if (!types || row >= types->size() || types->value(row) != QLatin1String("generator")) {
        *message = QCoreApplication::translate("BmiMapConfigSet", "a camada '%1' não é do tipo geradora no resultado da última execução do modelo '%2'.")
                       .arg(layerName, modelName);
        return false;
    }
    if (kinetics && !kinetics->loadData(message))
        return false;
    // A missing Kinetic column, a short one and an empty cell all become an empty name, which
    // skips the lookup and leads to the message below.
    const QString kinetic = kinetics && row < kinetics->size() ? kinetics->value(row) : QString();
    const PdmSharedCurveGroup kineticGroup = kinetic.isEmpty() ? PdmSharedCurveGroup() : bmiKineticsLookup(project, kinetic);
    if (!kineticGroup) {
        *message = QCoreApplication::translate("BmiMapConfigSet", "a camada '%1' não possue cinética valida no resultado da última execução do modelo '%2'.")
                       .arg(layerName, modelName);
        return false;
    }
    const BmiKineticsModel model(project, kineticGroup);
    if (!model.loadData(message))
        return false;
    // An empty component name asks only for kinetics that load.
    if (componentName.isEmpty())
        return true;
    for (const BmiKineticsComponentPtr &component : model.components()) {
        if (component->name() == componentName)
            return true;
    }
    *message = QCoreApplication::translate("BmiMapConfigSet", "a cinética '%1' da camada '%2' não possue componente '%3' no resultado da última execução do modelo '%4'.")
                   .arg(kinetic, layerName, componentName, modelName);
    return false;
}

// The two groups are handed back even when loading fails, so the return value has to be tested
// before they are read.
bool bmiLoadModelResults(const PdmSharedProject &project, const QString &modelName, PdmSharedCurveGroup *geohistory,
                         PdmSharedCurveGroup *layers, QString *message)
{
    *geohistory = bmiModelGroup(project, modelName, BmiGeohistoryOutput);
    *layers = bmiModelGroup(project, modelName, BmiLayerOutput);
    if (!*geohistory || !*layers) {
        *message = QCoreApplication::translate("BmiMapConfigSet", "o modelo '%1' não esta processado.").arg(modelName);
        return false;
    }
    return (*geohistory)->loadData(message) && (*layers)->loadData(message);
}

bool checkAgeResult(int dataType, int verticalLocation, const QString &modelName, const QString &layerName, int age,
                    const QString &componentName, const PdmSharedProject &project, QString *message)
{
    if (!bmiCheckModelProcessed(modelName, project, message))
        return false;
    PdmSharedCurveGroup geohistory, layers;
    if (!bmiLoadModelResults(project, modelName, &geohistory, &layers, message))
        return false;
    // At the location the map reads: the top of the first layer, say, may have nothing to read.
    BmiMapSampleQuery query{dataType, verticalLocation, layerName, age, componentName};
    // This is a trial read: the value is dropped and only success and message are kept, so the
    // check follows the same rules as a real sample.
    double value = 0.0;
    return bmiSampleModelResult(geohistory, layers, query, modelName, &value, message);
}

// Leads from a layer name to the wells and models that contain it. A model whose layer names are
// missing or fail to load is skipped without a message, and the others are still indexed.
BmiLayerModelIndex bmiLayerModelIndex(const QList<PdmSharedWell> &wells, const PdmSharedProject &project)
{
    BmiLayerModelIndex index;
    if (!project)
        return index;
    for (const PdmSharedWell &well : wells) {
        for (const QString &model : bmiModelNamesOfWell(project, well)) {
            const PdmSharedCurveGroup layers = bmiModelGroup(project, model, BmiLayerOutput);
            const auto names = layers ? layers->curve(QStringLiteral("Name")).objectCast<PdmTextCurve>() : nullptr;
            if (!names || !names->loadData(nullptr))
                continue;
            for (const QString &layer : names->data())
                index[layer].insert(well, model);
        }
    }
    return index;
}
