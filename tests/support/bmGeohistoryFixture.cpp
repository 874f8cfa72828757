// The basin model's fixture builders of bmGeohistoryFixture.h, compiled once in the tests' model
// library instead of in every test program, tool and benchmark that includes the header.

#include "bmGeohistoryFixture.h"

// The raw pointer stays in use after createShared because unit, NA value and data are set through
// the numeric class, while the returned handle is of the base curve type. The fixture's data
// manager and the group must exist before the call.
PdmSharedCurve bmTstNumeric(BmTstGeohistory *m, const PdmSharedCurveGroup &group,
                            const QString &name, const QString &unit,
                            const QVector<double> &values)
{
    auto *raw = new PdmNumericCurve(name, m->dm.get());
    const PdmSharedCurve curve = m->dm->createShared<PdmCurve>(raw);
    curve->loadData(nullptr);
    raw->setUnit(Unit(unit));
    raw->setNaValue(true, BmTstGeohistory::na);
    raw->setData(values);
    group->addCurve(curve, group);
    return curve;
}

// Follows the same steps as bmTstNumeric, without a unit or an NA value.
PdmSharedCurve bmTstText(BmTstGeohistory *m, const PdmSharedCurveGroup &group,
                         const QString &name, const QVector<QString> &values)
{
    auto *raw = new PdmTextCurve(name, m->dm.get());
    const PdmSharedCurve curve = m->dm->createShared<PdmCurve>(raw);
    curve->loadData(nullptr);
    raw->setData(values);
    group->addCurve(curve, group);
    return curve;
}

// Builds both groups in one pass: first the age index and the curves with one value per age, then
// the curves with one dimension per layer, and last the table with one row per layer. Ages and
// layers are stored in the fixture first, because baseAt and bmTstMultiple read them from there.
BmTstGeohistory bmTstMakeGeohistory(const QVector<double> &ages,
                                    const QList<BmTstLayer> &layers)
{
    BmTstGeohistory m;
    // The manager is declared before the groups in the struct, so on destruction the groups are
    // released first and the manager last.
    m.dm = std::make_unique<PdmDataManager>();
    m.ages = ages;
    m.layers = layers;
    // The lambdas below reach the fixture through this pointer to the local object. That holds
    // because bmTstMultiple calls them at once and keeps none; a callback stored past the return
    // could point to a dead object.
    BmTstGeohistory *p = &m;

    m.geohistory = m.dm->createShared(new PdmCurveGroup(QStringLiteral("Modeling_GeohistoryOutput_Data")));
    auto *index = new PdmNumericIndex(QStringLiteral("Age"), m.dm.get());
    const PdmSharedIndex shared = m.dm->createShared<PdmIndex>(index);
    shared->loadData(nullptr);
    index->setUnit(Unit(QStringLiteral("Myr")));
    index->setData(ages);
    m.geohistory->setIndex(shared, m.geohistory);

    QVector<double> bathymetry, zeros, variation, swit, heatFlow;
    // One sample per age keeps these curves as long as the index. At age 10 the bathymetry is 120
    // and the surface temperature 20.5.
    for (double age : ages) {
        bathymetry.append(BmTstGeohistory::bathymetry(age));
        zeros.append(0.0);
        variation.append(BmTstGeohistory::seaLevelVariation(age));
        swit.append(BmTstGeohistory::surfaceTemperature(age));
        heatFlow.append(60.0);
    }
    bmTstNumeric(p, m.geohistory, QStringLiteral("Bathymetry"), QStringLiteral("m"), bathymetry);
    bmTstNumeric(p, m.geohistory, QStringLiteral("SeaLevel"), QStringLiteral("m"), zeros);
    bmTstNumeric(p, m.geohistory, QStringLiteral("SeaLevelVar"), QStringLiteral("m"), variation);
    bmTstNumeric(p, m.geohistory, QStringLiteral("SWIT"), QStringLiteral("degC"), swit);
    bmTstNumeric(p, m.geohistory, QStringLiteral("PaleoHeatFlow"), QStringLiteral("mW/m2"), heatFlow);

    QStringList names;
    for (const BmTstLayer &layer : layers)
        names << layer.name;
    auto base = [p](int d, int k) { return p->baseAt(d, p->ages.at(k)); };
    // The NA test comes first, since subtracting a thickness from the NA number would give an
    // ordinary-looking depth. In the three-layer model at age 30, Base reaches from 660 to 1360,
    // and 660 is also the base of Meio, so neighbours meet.
    auto top = [p](int d, int k) {
        const double b = p->baseAt(d, p->ages.at(k));
        return b == BmTstGeohistory::na ? b : b - p->layers.at(d).thickness;
    };
    // Values at the middle of the layer, NA where it does not exist.
    auto middle = [p, top, base](int d, int k, double (*f)(double, double)) {
        // For Meio at age 30 the base is 660 and the top 160, so the middle is 410, which is 250
        // below the sea floor. That gives a temperature of 21.5 + 7.5 = 29 and an EasyRo of 0.3.
        const double b = base(d, k);
        return b == BmTstGeohistory::na ? b : f(p->ages.at(k), (b + top(d, k)) / 2.0);
    };
    bmTstMultiple(p, QStringLiteral("Bottoms"), QStringLiteral("m"), names, base);
    bmTstMultiple(p, QStringLiteral("Tops"), QStringLiteral("m"), names, top);
    bmTstMultiple(p, QStringLiteral("Temperature"), QStringLiteral("degC"), names,
                  [middle](int d, int k) { return middle(d, k, BmTstGeohistory::temperature); });
    bmTstMultiple(p, QStringLiteral("EasyRo"), QStringLiteral("%"), names,
                  [middle](int d, int k) { return middle(d, k, BmTstGeohistory::easyRo); });
    bmTstMultiple(p, QStringLiteral("HeatFlow"), QStringLiteral("mW/m2"), names,
                  [base](int d, int k) { return base(d, k) == BmTstGeohistory::na ? base(d, k) : 60.0; });
    // Porosity and conductivity are one value per layer, flagged as the model run flags them.
    bmTstMultiple(p, QStringLiteral("Porosity"), QStringLiteral("v/v"), names,
                  [base](int d, int k) {
                      // The value depends on the layer's position alone, 0.4, 0.35, 0.3 from the
                      // top down, yet ages before deposition still hold NA.
                      return base(d, k) == BmTstGeohistory::na ? base(d, k) : 0.4 - 0.05 * d;
                  })
        ->addObjectAttribute(QStringLiteral("pdmvHLayerConstant"), true);
    bmTstMultiple(p, QStringLiteral("Conductivity"), QStringLiteral("W/m/K"), names,
                  [base](int d, int k) {
                      return base(d, k) == BmTstGeohistory::na ? base(d, k) : 2.0 + 0.1 * d;
                  })
        ->addObjectAttribute(QStringLiteral("pdmvHLayerConstant"), true);
    // Here the dimensions are four named variants instead of layers, so d counts variants and no
    // sample is NA. Loaded (d = 2) at age 40 gives 1.2 * 5 * 40 = 240.
    bmTstMultiple(p, QStringLiteral("Subsidence"), QStringLiteral("m"),
                  {QStringLiteral("Airy"), QStringLiteral("Airy No Slv"), QStringLiteral("Loaded"),
                   QStringLiteral("Loaded No Slv")},
                  [p](int d, int k) { return (1.0 + 0.1 * d) * 5.0 * p->ages.at(k); });

    m.layerOutput = m.dm->createShared(new PdmCurveGroup(QStringLiteral("Modeling_LayerOutput_Data")));
    auto *rows = new PdmNumericIndex(QStringLiteral("Index"), m.dm.get());
    const PdmSharedIndex rowIndex = m.dm->createShared<PdmIndex>(rows);
    rowIndex->loadData(nullptr);
    QVector<double> rowNumbers, litho;
    QVector<QString> layerNames, styles, types, kinetics;
    // Each pass appends one element to every column, so that row j describes layer j throughout.
    // Kinetic gets an empty text per layer to keep its length equal to the others.
    for (int j = 0; j < layers.size(); ++j) {
        rowNumbers.append(j);
        litho.append(layers.at(j).litho);
        layerNames.append(layers.at(j).name);
        styles.append(layers.at(j).style);
        types.append(layers.at(j).type);
        kinetics.append(QString());
    }
    rows->setData(rowNumbers);
    m.layerOutput->setIndex(rowIndex, m.layerOutput);
    bmTstText(p, m.layerOutput, QStringLiteral("Name"), layerNames);
    bmTstText(p, m.layerOutput, QStringLiteral("Style"), styles);
    bmTstNumeric(p, m.layerOutput, QStringLiteral("Litho"), QString(), litho);
    bmTstText(p, m.layerOutput, QStringLiteral("Type"), types);
    bmTstText(p, m.layerOutput, QStringLiteral("Kinetic"), kinetics);
    return m;
}

BmTstGeohistory bmTstThreeLayerModel()
{
    // Deposition ages of 20, 45 and 60 make the layers drop out one by one. At age 0 the bases lie
    // at 400, 900 and 1600; Topo still exists at exactly 20, Meio is last present at 40, and at 60
    // Base is alone with its base at 220 + 700 = 920.
    return bmTstMakeGeohistory({0, 10, 20, 30, 40, 50, 60},
                               {{QStringLiteral("Topo"), 20, 300, 1, QStringLiteral("seal"), QString()},
                                {QStringLiteral("Meio"), 45, 500, 2, QStringLiteral("reservoir"), QString()},
                                {QStringLiteral("Base"), 60, 700, 3, QStringLiteral("generator"), QString()}});
}

// Creates the columns without rows; the caller fills them. The numeric curves are added before the
// text ones, each in the order of its list.
PdmSharedCurveGroup bmTstRowGroup(PdmDataManager *dm, const QString &name,
                                  const QStringList &numeric, const QStringList &text,
                                  const QString &ageUnitCurves)
{
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    const PdmSharedIndex index =
        dm->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("Index"), PdmId()));
    index->loadData(nullptr);
    group->setIndex(index, group);
    for (const QString &n : numeric) {
        auto *raw = new PdmNumericCurve(n, dm);
        const PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        // Config takes 0 as its NA value, so a 0 stored there counts as missing, unlike in the
        // other numeric columns.
        raw->setNaValue(true, n == QLatin1String("Config") ? 0.0 : double(PdmDefaultNaValue));
        // This is a plain text search, so the bar in "Age Begin|Age End" is just a separator for
        // the reader, and a curve named "Age" would match as well. With the default argument no
        // curve gets a unit.
        if (ageUnitCurves.contains(n))
            raw->setUnit(Unit(QStringLiteral("Myr")));
        group->addCurve(curve, group);
    }
    for (const QString &n : text) {
        const PdmSharedCurve curve = dm->createShared<PdmCurve>(new PdmTextCurve(n, dm));
        curve->loadData(nullptr);
        group->addCurve(curve, group);
    }
    return group;
}

// Replaces the whole table: old rows are cleared, one row per layer is appended with fill values,
// and then each cell is overwritten. The rows must exist before replace() can address them, and an
// empty list leaves an empty table.
void bmTstSetStratigraphy(const PdmSharedCurveGroup &strati, const QList<BmTstStratLayer> &layers)
{
    // A named local, so that it lives to the end of the function and spans the clearing, the
    // appending and the replacing.
    PdmCurveGroupUpdateBlock block(strati);
    strati->clearRows();
    strati->appendRows(int(layers.size()), PdmDefaultNaValue, QString());
    // The cast gives null when the name is absent or the curve is of the other kind, and the
    // result is used unchecked. The names below must therefore match, including case, the columns
    // that bmTstMakeEventModel creates.
    auto num = [&](const char *n) { return qobject_cast<PdmNumericCurve *>(strati->curve(QLatin1String(n)).data()); };
    auto txt = [&](const char *n) { return qobject_cast<PdmTextCurve *>(strati->curve(QLatin1String(n)).data()); };
    for (int r = 0; r < layers.size(); ++r) {
        const BmTstStratLayer &l = layers.at(r);
        num("ID")->replace(r, l.id);
        txt("Name")->replace(r, l.name);
        txt("Element")->replace(r, l.element);
        num("Deposition Age Begin")->replace(r, l.begin);
        num("Deposition Age End")->replace(r, l.end);
        num("Lithology")->replace(r, l.lithology);
        txt("Style")->replace(r, l.style);
    }
}

// The model name is appended to both group names, so "A" gives "Modeling_EventChart_Data_A". Only
// the stratigraphy is filled; the events start without rows for the test to add.
BmTstEventModel bmTstMakeEventModel(const QString &model, const QList<BmTstStratLayer> &layers)
{
    BmTstEventModel m;
    m.dm = std::make_unique<PdmDataManager>();
    m.events = bmTstRowGroup(m.dm.get(), QStringLiteral("Modeling_EventChart_Data_") + model,
                             {QStringLiteral("Id"), QStringLiteral("Element"), QStringLiteral("Age Begin"),
                              QStringLiteral("Age End"), QStringLiteral("Config")},
                             {QStringLiteral("Name"), QStringLiteral("Style")}, QStringLiteral("Age Begin|Age End"));
    // No unit list is passed here, so the deposition ages carry no Myr unit, unlike the event ages
    // above.
    m.stratigraphy = bmTstRowGroup(m.dm.get(), QStringLiteral("Modeling_Stratigraphic_Data_") + model,
                                   {QStringLiteral("ID"), QStringLiteral("Deposition Age Begin"),
                                    QStringLiteral("Deposition Age End"), QStringLiteral("Lithology")},
                                   {QStringLiteral("Name"), QStringLiteral("Element"), QStringLiteral("Style")});
    bmTstSetStratigraphy(m.stratigraphy, layers);
    return m;
}
