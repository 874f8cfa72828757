// The marker and layer catalogue's project of markerCatalogueFixture.h, compiled once for the
// tests that use it.

#include "markerCatalogueFixture.h"

void markerTestInstallEvaluator()
{
    // Static, because install is given its address: the evaluator has to outlive each project that
    // a test makes, and repeated calls install the same object.
    static MarkerTestStyleEvaluator evaluator;
    PdmStyleTextEvaluator::install(&evaluator);
}

// Kind 1 is a land well with its rotary table at 30 m and the ground at 25 m; kind 2 is offshore,
// with the table at 25 m and 100 m of water. Another kind sets no elevation at all, for the cases
// without a datum.
PdmSharedWell markerTestWell(PdmDataManager *dm, const QString &name, int kind)
{
    PdmSharedWell well = dm->createShared(new PdmWell(name));
    const Unit metres(QStringLiteral("m"));
    if (kind == 1) {
        well->setIsLand(true);
        well->setRotaryTable(30.0, metres);
        well->setGroundElevation(25.0, metres);
    } else if (kind == 2) {
        well->setIsLand(false);
        well->setRotaryTable(25.0, metres);
        well->setBathymetry(100.0, metres);
    }
    return well;
}

// Adds a run whose depth index has three samples, 1500 to 1600 m. The shared pointer made from raw
// owns it, so the caller may use the returned pointer but must not delete it.
PdmNumericIndex *markerTestLogRun(PdmDataManager *dm, const PdmSharedWell &well, int datum,
                                  double userOffset,
                                  const Unit &offsetUnit)
{
    const PdmSharedCurveGroup run = dm->createShared(new PdmCurveGroup(QStringLiteral("RUN1")));
    auto *raw = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    const PdmSharedIndex index = dm->createShared<PdmIndex>(raw);
    index->loadData(nullptr);
    raw->setUnit(Unit(QStringLiteral("m")));
    raw->setData(QVector<double>{1500.0, 1550.0, 1600.0});
    raw->setMeasureDatum(datum, true);
    // 256 is the user-defined datum, the one case that needs an offset; with another datum
    // userOffset and offsetUnit are ignored.
    if (datum == 256)
        raw->setUserOffset(userOffset, offsetUnit);
    run->setIndex(index, run);
    run->setWell(well);
    well->addCurveGroup(PdmCurveGroupHandle(run), well);
    return raw;
}

// The expected depths all relate to 1040 m. The ground row adds the 25 m ground elevation of a
// kind 1 well (1065); a user datum subtracts its offset, so -30 gives 1070 and 50 gives 990.
void markerTestMeasuredLogRows()
{
    QTest::addColumn<int>("logDatum");
    QTest::addColumn<double>("userOffset");
    QTest::addColumn<double>("logDepth");
    QTest::newRow("no datum") << int(PdmDepthVisualizationMode::MeasuredData) << 0.0 << 1040.0;
    QTest::newRow("ground") << int(PdmDepthVisualizationMode::Burial) << 0.0 << 1065.0;
    QTest::newRow("user datum above sea level") << 256 << -30.0 << 1070.0;
    QTest::newRow("user datum below sea level") << 256 << 50.0 << 990.0;
}

// counts[i] belongs to rows[i], so callers list their expected counts in the order of the table
// below, and a row added or moved there changes what each caller must pass.
void markerTestWellReadRows(const std::array<int, 10> &counts)
{
    QTest::addColumn<int>("well");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("datum");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("count");
    const struct
    {
        const char *name;
        // 1 to 3 select W1 to W3 in MarkerTestWellRead, and 0 gives a null well.
        int well;
        const char *unit;
        // As the row names show, 1 is measured data, 2 burial, 4 sea level and 8 the rotary table.
        int datum;
        bool vertical;
    } rows[] = {{"sea level, m", 1, "m", 4, false},
                {"rotary table, ft", 1, "ft", 8, false},
                {"measured data", 1, "m", 1, false},
                {"burial offshore", 2, "m", 2, false},
                {"no unit", 2, "", 8, false},
                {"no datum, at sea level", 3, "m", 4, false},
                {"no datum, rotary table: none", 3, "m", 8, false},
                {"vertical, beyond the trajectory left out", 1, "m", 8, true},
                {"vertical, ft below sea level", 1, "ft", 4, true},
                {"no well", 0, "m", 4, false}};
    for (size_t i = 0; i < counts.size(); ++i)
        QTest::newRow(rows[i].name) << rows[i].well << QString::fromUtf8(rows[i].unit) << rows[i].datum
                                    << rows[i].vertical << counts[i];
}

// Changes the datum of an existing index, with the offset in metres. An index that is not numeric
// is left as it is, without any report.
void markerTestSetLogDatum(const PdmSharedIndex &index, int datum, double userOffset)
{
    auto *numeric = qobject_cast<PdmNumericIndex *>(index.data());
    if (!numeric)
        return;
    numeric->setMeasureDatum(datum, true);
    if (datum == 256)
        numeric->setUserOffset(userOffset, Unit(QStringLiteral("m")));
}

MarkerTestProject::MarkerTestProject(bool setup)
{
    markerTestInstallEvaluator();
    project = dm.createShared(new PdmProject());
    w1 = markerTestWell(&dm, QStringLiteral("W1"), 1);
    w2 = markerTestWell(&dm, QStringLiteral("W2"), 2);
    w3 = markerTestWell(&dm, QStringLiteral("W3"), 0);
    for (const PdmSharedWell &well : {w1, w2, w3})
        project->addWell(PdmWellHandle(well));
    markers.reset(new PdmMarkerManager);
    // With setup false the manager exists but is not yet tied to the project, so a test can
    // prepare the project first and call setupComponent itself.
    if (setup)
        ok = markers->setupComponent(project, &dm, nullptr, &message);
}

// d1 is the depth in W1 and d2 the depth in W2, both in metres from sea level; NaN leaves the
// marker without a depth in that well. W3 never gets one here.
QString MarkerTestProject::marker(const QString &name, const QString &type, double d1, double d2)
{
    bool created = false;
    const PdmSharedMarker made = markers->createMarker(name, type, {}, QString(), &created, true);
    const Unit metres(QStringLiteral("m"));
    if (!qIsNaN(d1))
        markers->setWellDepth(made->key(), w1, d1, metres, PdmDepthVisualizationMode::SeaLevel);
    if (!qIsNaN(d2))
        markers->setWellDepth(made->key(), w2, d2, metres, PdmDepthVisualizationMode::SeaLevel);
    return made->key();
}

// top and base are for W1, top2 and base2 for W2, whereas marker takes one depth per well, hence
// the regrouping. A layer named A gets the markers A_t and A_b, made first because the layer
// refers to them by key.
QString MarkerTestProject::layer(const QString &name, const QString &type, double top, double base,
                                 double top2, double base2)
{
    const QString topKey = marker(name + QStringLiteral("_t"), QStringLiteral("M"), top, top2);
    const QString baseKey = marker(name + QStringLiteral("_b"), QStringLiteral("M"), base, base2);
    bool created = false;
    const PdmSharedLayer made =
        layers()->createLayer(name, type, QString(), {}, QString(), &created, true);
    layers()->setTopMarker(made->key(), topKey);
    layers()->setBottomMarker(made->key(), baseKey);
    return made->key();
}

// Computes vertical depth by the minimum curvature method, apart from the program's own trajectory
// code, so that tests have a value to compare with. The stations in md must increase strictly,
// since the interpolation divides by their spacing.
double MarkerTestSurvey::tvd(double at) const
{
    const double rad = M_PI / 180.0;
    const auto step = [rad](double m1, double i1, double a1, double m2, double i2, double a2) {
        i1 *= rad, i2 *= rad, a1 *= rad, a2 *= rad;
        // Rounding can push the cosine slightly past 1, for which acos would return NaN; hence the
        // clamp.
        const double dogleg = std::acos(
            std::clamp(std::cos(i2 - i1) - std::sin(i1) * std::sin(i2) * (1 - std::cos(a2 - a1)), -1.0, 1.0));
        // On a straight interval the formula would be 0/0, so its limit 1 is used: 30 m at a
        // constant 60 degrees gives 30 / 2 * (0.5 + 0.5) = 15 m.
        const double ratio = dogleg < 1e-9 ? 1.0 : 2.0 / dogleg * std::tan(dogleg / 2);
        return (m2 - m1) / 2 * (std::cos(i1) + std::cos(i2)) * ratio;
    };
    double vertical = 0.0;
    for (int k = 0; k + 1 < md.size(); ++k) {
        // The depth lies in this interval, so only its upper part is added, with the angles
        // interpolated linearly. At 345 m, between 330 m (2 degrees) and 360 m (4 degrees), f is
        // 0.5 and the inclination 3 degrees.
        if (at <= md[k + 1]) {
            const double f = (at - md[k]) / (md[k + 1] - md[k]);
            return vertical + step(md[k], inc[k], azi[k], at, inc[k] + f * (inc[k + 1] - inc[k]),
                                   azi[k] + f * (azi[k + 1] - azi[k]));
        }
        vertical += step(md[k], inc[k], azi[k], md[k + 1], inc[k + 1], azi[k + 1]);
    }
    // Deeper than the last station, or with fewer than two stations, there is no vertical depth.
    return qQNaN();
}

MarkerTestSurvey markerTestDeviate(MarkerTestProject &p)
{
    MarkerTestSurvey survey;
    markerTestLogRun(&p.dm, p.w1, PdmDepthVisualizationMode::RotaryTable);
    for (double d = 0; d <= 1500; d += 30) {
        survey.md << d;
        // Vertical down to 300 m, then 2 degrees more every 30 m until 60 degrees at 1200 m, held
        // to the end at 1500 m.
        survey.inc << std::clamp((d - 300) / 30 * 2, 0.0, 60.0);
        survey.azi << 45.0;
    }
    // The geometry is checked only once the survey call has succeeded, so a failed call keeps its
    // own message.
    if (pdmxuOpsSurvey(&p.dm, p.w1, survey.md, survey.inc, survey.azi, &survey.error)
        && p.w1->updateGeometryType() != PdmWell::TrajectoryGeometry)
        survey.error = QStringLiteral("W1 has no trajectory");
    return survey;
}

// QFETCH reads the current data row, so this must be constructed inside a test function that has
// the columns of markerTestWellReadRows. The fetched locals hide the members of the same name,
// hence the this-> below.
MarkerTestWellRead::MarkerTestWellRead()
{
    QFETCH(int, well);
    QFETCH(QString, unit);
    QFETCH(int, datum);
    QFETCH(bool, vertical);
    QFETCH(int, count);
    survey = markerTestDeviate(p);
    w = well == 1 ? p.w1 : well == 2 ? p.w2 : well == 3 ? p.w3 : PdmSharedWell();
    this->unit = Unit(unit);
    this->datum = datum;
    this->vertical = vertical;
    this->count = count;
}

// Stricter than ==: 0.0 and -0.0 differ, while a NaN equals another with the same bits.
bool markerTestSameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof(double)) == 0;
}

// Everything goes into the one list names, so a test can check the order between different signals
// as well as their number.
MarkerSignalRecorder::MarkerSignalRecorder(PdmMarkerManagerBase *m)
{
    typedef PdmMarkerManagerBase B;
    one(m, &B::mmbObjectCreated, "mmbObjectCreated");
    one(m, &B::mmbObjectResurrected, "mmbObjectResurrected");
    one(m, &B::mmbObjectRemoved, "mmbObjectRemoved");
    connect(m, &B::mmbObjectListUpdated, this, [this] { names << QStringLiteral("mmbObjectListUpdated()"); });
    one(m, &B::mmbObjectNameChanged, "mmbObjectNameChanged");
    one(m, &B::mmbObjectUpdated, "mmbObjectUpdated");
    two(m, &B::mmbObjectTypeAdded, "mmbObjectTypeAdded");
    two(m, &B::mmbObjectTypeRemoved, "mmbObjectTypeRemoved");
    one(m, &B::mmbObjectStyleChanged, "mmbObjectStyleChanged");
    one(m, &B::mmbTypeRemoved, "mmbTypeRemoved");
    one(m, &B::mmbTypeAdded, "mmbTypeAdded");
    two(m, &B::mmbObjectDepthChanged, "mmbObjectDepthChanged");
    connect(m, &B::beginMultipleObjectsEdition, this, [this] { names << QStringLiteral("begin()"); });
    connect(m, &B::endMultipleObjectsEdition, this, [this] { names << QStringLiteral("end()"); });
    // These two signals belong to the layer manager alone; for another manager the cast gives null
    // and they are skipped.
    if (auto *layers = qobject_cast<PdmLayerManager *>(m)) {
        one(layers, &PdmLayerManager::layerTopSelected, "layerTopSelected");
        one(layers, &PdmLayerManager::layerBottomSelected, "layerBottomSelected");
    }
}

// Logs the object's own signals among the manager's. Watching the same object twice would log each
// of its signals twice.
void MarkerSignalRecorder::watch(PdmMarkerBaseObject *object)
{
    typedef PdmMarkerBaseObject O;
    connect(object, &O::mboObjectNameChanged, this, [this] { names << QStringLiteral("mboObjectNameChanged()"); });
    connect(object, &O::mboObjectStyleChanged, this, [this] { names << QStringLiteral("mboObjectStyleChanged()"); });
    one(object, &O::mboObjectDepthChanged, "mboObjectDepthChanged");
}

// Empties the list as it returns it, so each check sees just the signals since the last take.
QStringList MarkerSignalRecorder::take()
{
    const QStringList result = names;
    names.clear();
    return result;
}
