/*
 * Turns one age row of a thermal model's geohistory into a depth profile held in a temporary curve
 * group, with one row for the sea floor and one for the base of each layer present. The two
 * auxiliary create functions build such a group and fill it for age row 0; the fill functions
 * later rewrite the same curve objects for another age. Both fills read the shared columns first,
 * add their own and write the lot in one update block. The lithology group is derived from the
 * finished profile, so it has to be refilled after it.
 */
#include "displayViewerModelingThermalProfile.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

#include <QCoreApplication>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// Marks a missing number in the groups made here. It is the NA value of their numeric curves and
// of the profile's depth index, it fills appended rows, and it stands in for a layer that a source
// curve has no dimension for.
constexpr double kAbsent = -99999.0;

// One column of an auxiliary group. The tables below also fix the order in which buildAuxGroup
// adds the curves.
struct AuxCurve
{
    const char *name;
    const char *unit;
    const char *tag;
    // True makes a PdmTextCurve, for which the unit is not read; false makes a PdmNumericCurve.
    bool text;
};

// The names are a contract: writeRows and the fill functions find the curves by these strings, and
// a name that is not found is passed over, so renaming an entry here alone would leave its column
// absent without any error.
const AuxCurve kTemperatureCurves[] = {{"Name", "", "", true},
                                       {"Litho", "", "lithologyinternalcode", false},
                                       {"Temp", "degC", "model_temp", false},
                                       {"HF", "mW/m2", "model_hf", false},
                                       {"Phi", "V/V", "model_phi", false},
                                       {"Cond", "W/(m.K)", "model_cond", false}};

const AuxCurve kVitriniteCurves[] = {{"Name", "", "", true},
                                     {"Litho", "", "lithologyinternalcode", false},
                                     {"EasyRo", "%", "model_ro", false},
                                     {"Temp", "degC", "model_temp", false}};

// Builds a profile group without rows from a table of curves; N is deduced, so a table can grow
// without a count being kept. A null data manager, a source that is null or fails to load, or a
// geohistory without numeric ages gives a null group. Callers rely on this to use their sources
// unchecked afterwards.
template <std::size_t N>
PdmSharedCurveGroup buildAuxGroup(PdmDataManager *dm, const QString &name, const AuxCurve (&spec)[N],
                                  const QList<PdmSharedCurveGroup> &sources, QList<PdmSharedCurve> *curves)
{
    CALL_STACK_SCOPE("buildAuxGroup");
    if (!dm)
        return {};
    // Loading comes before anything is created, so a failure leaves no half-built group behind.
    for (const PdmSharedCurveGroup &source : sources) {
        if (!source || !source->loadData(nullptr))
            return {};
    }
    // Sources: layer output, geohistory first.
    const PdmSharedIndex ages = sources.value(1)->index();
    auto *ageValues = qobject_cast<PdmNumericIndex *>(ages.data());
    if (!ageValues || ageValues->size() == 0)
        return {};
    PdmSemanticManager *semantics = dm->semanticManager();
    // Temporary identities: the group is never written to the project. Its data carriers are
    // made unregistered and take temporary ids with their curve or index.
    PdmDataManager *const unregistered = nullptr;
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name, PdmTakeTemporaryId()));
    auto *depth = new PdmNumericIndex(QStringLiteral("Depth"), unregistered);
    depth->setId(PdmTakeTemporaryId());
    depth->setUnit(Unit(QStringLiteral("m")));
    // From here the shared pointer holds the object; depth remains as the numeric view of the same
    // index.
    const PdmSharedIndex index = dm->createShared<PdmIndex>(depth);
    index->loadData(nullptr);
    depth->setNaValue(true, kAbsent);
    if (semantics)
        index->setSemantic(semantics->semanticByTag(QStringLiteral("Depth")));
    QList<PdmSharedCurve> made;
    for (const AuxCurve &c : spec) {
        PdmSharedCurve curve;
        if (c.text) {
            auto *text = new PdmTextCurve(QLatin1String(c.name), unregistered);
            text->setId(PdmTakeTemporaryId());
            curve = dm->createShared<PdmCurve>(text);
        } else {
            auto *numeric = new PdmNumericCurve(QLatin1String(c.name), unregistered);
            numeric->setId(PdmTakeTemporaryId());
            numeric->setUnit(Unit(QLatin1String(c.unit)));
            curve = dm->createShared<PdmCurve>(numeric);
            curve->loadData(nullptr);
            numeric->setNaValue(true, kAbsent);
        }
        if (semantics && *c.tag)
            curve->setSemantic(semantics->semanticByTag(QLatin1String(c.tag)));
        made << curve;
    }
    group->setIndex(index, group);
    for (const PdmSharedCurve &curve : made)
        group->addCurve(curve, group);
    group->loadData(nullptr);
    // The curves come back in table order, ready for the caller to append its calibration curves.
    if (curves)
        *curves = made;
    return group;
}

// The values of a numeric curve of a group; empty when it has none.
QVector<double> numericValues(const PdmSharedCurveGroup &group, const QString &name, double *na = nullptr)
{
    // A null group, an unknown name and a curve that is not numeric all end in the same empty
    // vector, which valueAt then turns into its fallback.
    auto *curve = group ? qobject_cast<PdmNumericCurve *>(group->curve(name).data()) : nullptr;
    if (!curve)
        return {};
    if (na)
        *na = curve->naValue();
    return curve->data();
}

// One age row of every dimension of a multi-dimensional curve, with the NA values: the profile
// needs no more, so the dimensions' vectors are not kept.
struct Dimensions
{
    // The two vectors run in parallel, one entry per dimension, and a dimension stands for a layer
    // of the model.
    QVector<double> values;
    QVector<double> na;
    int count() const { return int(values.size()); }
    double at(int d) const { return values.at(d); }
};

// Steps the shared curve through its dimensions to read row i, then puts back the dimension it
// found, because the curve belongs to the geohistory and not to this function. The caller must
// have checked that i is not negative: only the upper end is tested here.
Dimensions dimensionValues(const PdmSharedCurveGroup &group, const QString &name, int i)
{
    Dimensions out;
    auto *curve = group ? qobject_cast<PdmMultipleNumericCurve *>(group->curve(name).data()) : nullptr;
    if (!curve)
        return out;
    const int current = curve->currentDimension();
    const int n = curve->dimensions();
    out.values.resize(n);
    out.na.resize(n);
    for (int d = 0; d < n; ++d) {
        curve->setCurrentDimension(d);
        const double na = curve->naValue(d);
        out.na[d] = na;
        // A row past the end of a dimension takes that dimension's NA value, so layersAt sees the
        // layer as absent.
        out.values[d] = i < curve->size() ? curve->value(i) : na;
    }
    if (current >= 0)
        curve->setCurrentDimension(current);
    return out;
}

// A bounds-checked read: an index outside a shorter vector gives the fallback instead of failing.
double valueAt(const QVector<double> &v, int i, double fallback = kAbsent)
{
    return i >= 0 && i < v.size() ? v.at(i) : fallback;
}

// The layers existing at age row i: a base that is a value and lies below the sea floor.
QVector<int> layersAt(const Dimensions &bottoms, double seaFloor)
{
    // Layer numbers are kept rather than depths, so that the same j can index the other curves.
    // With the sea floor at 100 and bottoms of 500, 100, NA and 900, the result is 0 and 3.
    QVector<int> layers;
    for (int j = 0; j < bottoms.count(); ++j) {
        const double b = bottoms.at(j);
        // NA is a stored marker and is compared exactly. The sea floor comparison has a tolerance,
        // as rounding could otherwise leave a layer of practically no thickness in the profile.
        if (b == bottoms.na.at(j) || modelingSameValue(b, seaFloor))
            continue;
        layers << j;
    }
    return layers;
}

void setNumbers(const PdmSharedCurveGroup &group, const char *name, const QVector<double> &values)
{
    if (auto *curve = qobject_cast<PdmNumericCurve *>(group->curve(QLatin1String(name)).data()))
        curve->setData(values);
}

// The rows every profile shares: the sea floor, then the base of each layer present, with its
// depth, name, lithology and temperature.
struct Profile
{
    // The row in the geohistory, not a row of the profile.
    int i = 0;
    double age = 0.0;
    // Numbers of the layers present, in model order; profile row k + 1 is the base of layers[k].
    QVector<int> layers;
    // These and names run in parallel, each with one entry more than layers.
    QVector<double> depth, litho, temp;
    QVector<QString> names;
    int rows() const { return int(depth.size()); }
    // The value of layer j, or kAbsent when the curve has fewer dimensions than the bottoms have.
    static double layerValue(const Dimensions &d, int j) { return j < d.count() ? d.at(j) : kAbsent; }
};

// Fills the columns that both kinds of profile share. On false, *p is untouched and the caller
// empties its group; an index of -1 is a regular way to get there, used when the model has no
// ages.
bool readProfile(const PdmSharedCurveGroup &layerGroup, const PdmSharedCurveGroup &geohistoryGroup,
                 const PdmSharedCurveGroup &auxGroup, int i, Profile *p)
{
    const QVector<double> ages = modelingIndexValues(geohistoryGroup);
    const QVector<double> bathymetry = numericValues(geohistoryGroup, QStringLiteral("Bathymetry"));
    // A null geohistory group gives empty ages, so the range test covers that case too.
    if (!auxGroup || !layerGroup || i < 0 || i >= ages.size() || i >= bathymetry.size())
        return false;
    auto *layerNames = qobject_cast<PdmTextCurve *>(layerGroup->curve(QStringLiteral("Name")).data());
    const QVector<QString> names = layerNames ? layerNames->data() : QVector<QString>();
    const QVector<double> litho = numericValues(layerGroup, QStringLiteral("Litho"));
    const Dimensions bottoms = dimensionValues(geohistoryGroup, QStringLiteral("Bottoms"), i);
    const Dimensions temperature = dimensionValues(geohistoryGroup, QStringLiteral("Temperature"), i);
    p->i = i;
    p->age = ages.at(i);
    const double seaFloor = bathymetry.at(i);
    p->layers = layersAt(bottoms, seaFloor);
    // With no layer present this is 1 and the profile is the sea floor alone.
    const int n = int(p->layers.size()) + 1;
    p->depth.resize(n);
    p->litho.resize(n);
    p->temp.resize(n);
    p->names.resize(n);
    p->depth[0] = seaFloor;
    p->names[0] = QCoreApplication::translate("DisplayViewerModelingTemperatureWidget", "Superficie");
    p->litho[0] = 0.0;
    p->temp[0] = valueAt(numericValues(geohistoryGroup, QStringLiteral("SWIT")), i);
    for (int k = 0; k < p->layers.size(); ++k) {
        const int j = p->layers.at(k);
        // With the sea floor at 100 and layers 0 and 3 ending at 500 and 900, depth becomes 100,
        // 500, 900.
        p->depth[k + 1] = bottoms.at(j);
        // value gives an empty string for a layer beyond the list of names, which leaves just the
        // suffix.
        p->names[k + 1] = names.value(j) + QStringLiteral("_base");
        p->litho[k + 1] = valueAt(litho, j);
        p->temp[k + 1] = p->layerValue(temperature, j);
    }
    return true;
}

// Writes the rows of one profile inside one update block.
void writeRows(const PdmSharedCurveGroup &aux, const Profile &p,
               const QList<QPair<const char *, QVector<double>>> &columns)
{
    // The old rows go and the new count is appended before any data is set, so the group already
    // has the length of the vectors that follow. Each extra column must therefore have p.rows()
    // entries, like the shared ones.
    PdmCurveGroupUpdateBlock block(aux);
    aux->clearRows();
    aux->appendRows(p.rows(), kAbsent, QString());
    if (auto *index = qobject_cast<PdmNumericIndex *>(aux->index().data()))
        index->setData(p.depth);
    if (auto *text = qobject_cast<PdmTextCurve *>(aux->curve(QStringLiteral("Name")).data()))
        text->setData(p.names);
    setNumbers(aux, "Litho", p.litho);
    setNumbers(aux, "Temp", p.temp);
    for (const auto &column : columns)
        setNumbers(aux, column.first, column.second);
}

// No profile to show (a run undone, say): the rows of the one shown go.
void clearRows(const PdmSharedCurveGroup &aux)
{
    if (!aux || !aux->index() || aux->index()->numValues() == 0)
        return;
    PdmCurveGroupUpdateBlock block(aux);
    aux->clearRows();
}

} // namespace

QVector<double> modelingIndexValues(const PdmSharedCurveGroup &group)
{
    // Serves for the ages of the geohistory and for the depths of a profile. A null group or
    // another kind of index gives an empty vector.
    auto *index = group ? qobject_cast<PdmNumericIndex *>(group->index().data()) : nullptr;
    return index ? index->data() : QVector<double>();
}

// Equal within a relative 1e-8, or within 1e-12 near zero, where the relative bound shrinks to
// nothing. So 1000 and 1000.000001 match (1e-6 against 1e-5), while 0 and 1e-9 do not. A NaN
// matches nothing.
bool modelingSameValue(double a, double b)
{
    const double diff = std::fabs(a - b);
    return diff < 1e-12 || diff <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}

// The BHT group gives no column to the profile. It is passed as a source so that it is known to be
// loaded and not null when its curve is taken below.
PdmSharedCurveGroup createAuxTemperatureGroup(PdmDataManager *dataManager, const QString &modelName,
                                              const PdmSharedCurveGroup &layerGroup,
                                              const PdmSharedCurveGroup &geohistoryGroup,
                                              const PdmSharedCurveGroup &bhtGroup, QList<PdmSharedCurve> *curves)
{
    CALL_STACK_SCOPE("createAuxTemperatureGroup");
    QList<PdmSharedCurve> made;
    const PdmSharedCurveGroup group =
        buildAuxGroup(dataManager, QStringLiteral("Modeling_AuxTemperature_Data::%1").arg(modelName),
                      kTemperatureCurves, {layerGroup, geohistoryGroup, bhtGroup}, &made);
    if (!group)
        return {};
    fillAuxTemperatureData(layerGroup, geohistoryGroup, group, 0);
    made << bhtGroup->curve(QStringLiteral("BHT"));
    // A group without the wanted curve has added a null entry, which must not reach the display.
    made.removeAll(PdmSharedCurve());
    if (curves)
        *curves = made;
    return group;
}

// Rewrites the profile for age row i and returns its age, or empties the profile and returns 0
// when the row cannot be read.
double fillAuxTemperatureData(const PdmSharedCurveGroup &layerGroup, const PdmSharedCurveGroup &geohistoryGroup,
                              const PdmSharedCurveGroup &auxGroup, int i)
{
    CALL_STACK_SCOPE("fillAuxTemperatureData");
    Profile p;
    if (!readProfile(layerGroup, geohistoryGroup, auxGroup, i, &p)) {
        clearRows(auxGroup);
        return 0.0;
    }
    const Dimensions heatFlow = dimensionValues(geohistoryGroup, QStringLiteral("HeatFlow"), i);
    const Dimensions porosity = dimensionValues(geohistoryGroup, QStringLiteral("Porosity"), i);
    const Dimensions conductivity = dimensionValues(geohistoryGroup, QStringLiteral("Conductivity"), i);
    const int n = p.rows();
    QVector<double> hf(n), phi(n), cond(n);
    // These three columns belong to the interval below a row, so a layer's values sit at its top,
    // one row above its depth and temperature. With layers 0 and 3 present, rows 0 and 1 take
    // their values and row 2 is set after the loop.
    for (int k = 0; k < p.layers.size(); ++k) {
        const int j = p.layers.at(k);
        // The values of the layer that begins at row k.
        hf[k] = p.layerValue(heatFlow, j);
        phi[k] = p.layerValue(porosity, j);
        cond[k] = p.layerValue(conductivity, j);
    }
    // The deepest row: the basement heat flow, no porosity or conductivity.
    hf[n - 1] = valueAt(numericValues(geohistoryGroup, QStringLiteral("PaleoHeatFlow")), i);
    phi[n - 1] = 0.0;
    cond[n - 1] = 0.0;
    writeRows(auxGroup, p, {{"HF", hf}, {"Phi", phi}, {"Cond", cond}});
    return p.age;
}

// Follows createAuxTemperatureGroup with Ro as a fourth source; the geohistory has to keep its
// second place in the list. The curves handed back are the table's, then Ro, then BHT.
PdmSharedCurveGroup createAuxVitriniteGroup(PdmDataManager *dataManager, const QString &modelName,
                                            const PdmSharedCurveGroup &layerGroup,
                                            const PdmSharedCurveGroup &geohistoryGroup,
                                            const PdmSharedCurveGroup &roGroup, const PdmSharedCurveGroup &bhtGroup,
                                            QList<PdmSharedCurve> *curves)
{
    CALL_STACK_SCOPE("createAuxVitriniteGroup");
    QList<PdmSharedCurve> made;
    const PdmSharedCurveGroup group =
        buildAuxGroup(dataManager, QStringLiteral("Modeling_AuxVitrinite_Data::%1").arg(modelName), kVitriniteCurves,
                      {layerGroup, geohistoryGroup, bhtGroup, roGroup}, &made);
    if (!group)
        return {};
    fillAuxVitriniteData(layerGroup, geohistoryGroup, group, 0);
    made << roGroup->curve(QStringLiteral("Ro")) << bhtGroup->curve(QStringLiteral("BHT"));
    made.removeAll(PdmSharedCurve());
    if (curves)
        *curves = made;
    return group;
}

double fillAuxVitriniteData(const PdmSharedCurveGroup &layerGroup, const PdmSharedCurveGroup &geohistoryGroup,
                            const PdmSharedCurveGroup &auxGroup, int i)
{
    CALL_STACK_SCOPE("fillAuxVitriniteData");
    Profile p;
    if (!readProfile(layerGroup, geohistoryGroup, auxGroup, i, &p)) {
        clearRows(auxGroup);
        return 0.0;
    }
    const Dimensions easyRo = dimensionValues(geohistoryGroup, QStringLiteral("EasyRo"), i);
    QVector<double> ro(p.rows());
    // The sea floor's sediment has converted nothing yet: Easy%Ro = exp(-1.6 + 3.7 * 0). Left
    // absent, a model of one layer had a single sample, which a line does not draw.
    ro[0] = std::exp(-1.6);
    // EasyRo is a value at the layer's base, so it goes to row k + 1 beside the temperature, not
    // to the top as the heat flow does.
    for (int k = 0; k < p.layers.size(); ++k)
        ro[k + 1] = p.layerValue(easyRo, p.layers.at(k));
    writeRows(auxGroup, p, {{"EasyRo", ro}});
    return p.age;
}

// Makes the group behind the lithology column and fills it from the profile as it stands. It takes
// the profile's name but has temporary ids of its own. Nothing links the two groups, so a later
// change of the profile needs a call to fillProfileLithology.
PdmSharedCurveGroup createProfileLithologyGroup(PdmDataManager *dataManager, const PdmSharedCurveGroup &auxGroup)
{
    CALL_STACK_SCOPE("createProfileLithologyGroup");
    if (!dataManager || !auxGroup)
        return {};
    PdmSemanticManager *semantics = dataManager->semanticManager();
    PdmDataManager *const unregistered = nullptr;
    const PdmSharedCurveGroup group = dataManager->createShared(new PdmCurveGroup(auxGroup->name(), PdmTakeTemporaryId()));
    auto *intervals = new PdmIntervalIndex(QStringLiteral("Depth"), unregistered);
    intervals->setId(PdmTakeTemporaryId());
    const PdmSharedIndex index = dataManager->createShared<PdmIndex>(intervals);
    index->loadData(nullptr);
    intervals->setUnit(Unit(QStringLiteral("m")));
    if (semantics)
        index->setSemantic(semantics->semanticByTag(QStringLiteral("Depth")));
    auto *codes = new PdmNumericCurve(QStringLiteral("Litho"), unregistered);
    codes->setId(PdmTakeTemporaryId());
    const PdmSharedCurve curve = dataManager->createShared<PdmCurve>(codes);
    curve->loadData(nullptr);
    codes->setNaValue(true, kAbsent);
    if (semantics)
        curve->setSemantic(semantics->semanticByTag(QStringLiteral("lithologyinternalcode")));
    group->setIndex(index, group);
    group->addCurve(curve, group);
    group->loadData(nullptr);
    fillProfileLithology(auxGroup, group);
    return group;
}

void fillProfileLithology(const PdmSharedCurveGroup &auxGroup, const PdmSharedCurveGroup &lithologyGroup)
{
    CALL_STACK_SCOPE("fillProfileLithology");
    auto *intervals = lithologyGroup ? qobject_cast<PdmIntervalIndex *>(lithologyGroup->index().data()) : nullptr;
    auto *codes = lithologyGroup ? qobject_cast<PdmNumericCurve *>(lithologyGroup->curve(QStringLiteral("Litho")).data())
                                 : nullptr;
    // Checked before any row is cleared, so a group of another shape keeps its contents.
    if (!intervals || !codes || !intervals->topVector() || !intervals->baseVector())
        return;
    const QVector<double> depth = modelingIndexValues(auxGroup);
    const QVector<double> litho = numericValues(auxGroup, QStringLiteral("Litho"));
    // Row k of the profile ends layer k and carries its lithology.
    const int layers = int(std::min(depth.size(), litho.size())) - 1;
    // Depths 100, 500, 900 with lithologies 0, 3, 7 give the intervals 100 to 500 with 3 and 500
    // to 900 with 7; the sea floor's own code is not used. An empty profile makes layers -1, so
    // the loop is skipped and the group ends without rows.
    QVector<double> tops, bases, values;
    for (int k = 1; k <= layers; ++k) {
        tops << depth.at(k - 1);
        bases << depth.at(k);
        values << litho.at(k);
    }
    PdmCurveGroupUpdateBlock block(lithologyGroup);
    lithologyGroup->clearRows();
    lithologyGroup->appendRows(int(tops.size()), kAbsent, QString());
    intervals->topVector()->setData(tops);
    intervals->baseVector()->setData(bases);
    codes->setData(values);
}
