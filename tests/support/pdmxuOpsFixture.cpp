// The curve operations' fixture of pdmxuOpsFixture.h, compiled once for the tests that use it.

#include "pdmxuOpsFixture.h"

// Builds wells, curve groups, indexes and curves in memory for tests, and reads curve values back.
// The fixture's creators make each object through the data manager, fill it, then attach it to a
// group or well when one is given; without one the caller gets a detached object. The free
// functions work on objects of whichever data manager they are given, and the fixture calls
// several of them for datums, surveys, rotary-table depths and lithology codes. The shape lists
// pair row layouts with names, so that one test can run over them all.
void pdmxuOpsCompleteDatum(const PdmSharedWell &well, double rotaryTable, double waterDepth)
{
    well->setRotaryTable(rotaryTable, Unit(QStringLiteral("m")));
    well->setBathymetry(waterDepth, Unit(QStringLiteral("m")));
}

void pdmxuOpsFromRotaryTable(const PdmSharedCurveGroup &group, const PdmSharedSemantic &depth)
{
    // A group whose index is missing or not numeric, such as one from intervalGroup(), is left
    // unchanged without any report.
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(group->index().data())) {
        numeric->setSemantic(depth);
        numeric->setMeasureDatum(PdmDepthVisualizationMode::RotaryTable, true);
    }
}

// Each depth is computed from deepest, not from the previous depth, so rounding does not build up.
// For deepest 1002, step 0.5 and count 3 the result is 1002, 1001.5, 1001; a count of zero or less
// gives an empty vector.
QVector<double> pdmxuOpsUpwardDepths(double deepest, double step, int count)
{
    QVector<double> depths;
    for (int i = 0; i < count; ++i)
        depths << deepest - step * i;
    return depths;
}

QString PdmxuOpsNullEnd::name() const
{
    return QStringLiteral("%1, null row %2")
        .arg(upward ? QStringLiteral("upward") : QStringLiteral("downward"),
             nullFirst ? QStringLiteral("first") : QStringLiteral("last"));
}

// Only the real rows are reversed; nullFirst refers to the stored order, whatever the direction.
// Depths 100, 101, 102 stored upward with the null first become -999.25, 102, 101, 100. Passing a
// curve's values through the same shape keeps them aligned with the depths.
QVector<double> PdmxuOpsNullEnd::rows(const QVector<double> &byDepth, double nullRow) const
{
    QVector<double> out;
    if (nullFirst)
        out << nullRow;
    for (int i = 0; i < int(byDepth.size()); ++i)
        out << byDepth.at(upward ? int(byDepth.size()) - 1 - i : i);
    if (!nullFirst)
        out << nullRow;
    return out;
}

// Order of the cases: downward with the null last, downward with it first, then the same two
// upward.
QList<PdmxuOpsNullEnd> pdmxuOpsNullEnds()
{
    QList<PdmxuOpsNullEnd> shapes;
    for (const bool upward : {false, true}) {
        for (const bool nullFirst : {false, true})
            shapes.append(PdmxuOpsNullEnd{upward, nullFirst});
    }
    return shapes;
}

QString PdmxuOpsNullInterval::name() const
{
    // Indexed by the enum's values 1 to 3, so the order must follow the enum; the empty entry
    // fills the unused 0. which must stay within this range.
    static const char *const what[] = {"", "null top", "null base", "null top and base"};
    return QStringLiteral("%1, %2").arg(QLatin1String(what[which]),
                                        nullFirst ? QStringLiteral("first") : QStringLiteral("last"));
}

QVector<double> PdmxuOpsNullInterval::rows(const QVector<double> &byRow, double nullRow) const
{
    QVector<double> out = byRow;
    // Inserting at size() appends. For a null top placed last, tops() gives 100, 101, 102, -999.25
    // and bases() gives 101, 102, 103, 101.5, so the odd row keeps a base but no top.
    out.insert(nullFirst ? 0 : out.size(), nullRow);
    return out;
}

QList<PdmxuOpsNullInterval> pdmxuOpsNullIntervals()
{
    QList<PdmxuOpsNullInterval> shapes;
    // NullBoth is 3, the bits of NullTop (1) and NullBase (2) together, so the masks in tops() and
    // bases() both match it.
    for (const int which : {PdmxuOpsNullInterval::NullTop, PdmxuOpsNullInterval::NullBase, PdmxuOpsNullInterval::NullBoth}) {
        for (const bool nullFirst : {false, true})
            shapes.append(PdmxuOpsNullInterval{which, nullFirst});
    }
    return shapes;
}

// Both the writer of the attributes and pdmxuOpsHasMapping() take the text from here, so a change
// cannot make them disagree.
QString pdmxuOpsMappingName()
{
    return QStringLiteral("Mapeamento de campo");
}

QString pdmxuOpsOriginalCurve()
{
    return QStringLiteral("4711");
}

// Adds a new semantic at every call, unlike the fixture's semantic(), which reuses the one it
// holds for a tag.
PdmSharedSemantic pdmxuOpsLithologySemantic(PdmDataManager *dm)
{
    const QString tag = QStringLiteral("lithologyinternalcode");
    return dm->addSemantic(
        new PdmSemantic(QStringLiteral("Código litológico"), PdmSemantic::Number, tag, false, false, 1, PdmId()));
}

void pdmxuOpsMakeLithologyCodes(const PdmSharedCurve &curve, const PdmSharedSemantic &semantic)
{
    // Only a numeric curve has its unit cleared; the semantic and the attributes are set on
    // whatever kind of curve is passed, which must not be null.
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data()))
        numeric->setUnit(Unit());
    curve->setSemantic(semantic);
    curve->addObjectAttribute(QStringLiteral("mapping_used"), pdmxuOpsMappingName());
    curve->addObjectAttribute(QStringLiteral("original_curve"), pdmxuOpsOriginalCurve());
}

bool pdmxuOpsHasMapping(const PdmSharedCurve &curve)
{
    // A null curve gives false, and both attributes must match: a curve with only the mapping name
    // does not count.
    return curve && curve->objectAttribute(QStringLiteral("mapping_used")).toString() == pdmxuOpsMappingName() &&
           curve->objectAttribute(QStringLiteral("original_curve")).toString() == pdmxuOpsOriginalCurve();
}

// The angles are matched to the measured depths row by row. On failure the well keeps the SURVEY
// group and its trajectory; only the computed curves and the vertical geometry are absent. error
// is written only then, and must not be null.
bool pdmxuOpsSurvey(PdmDataManager *dm, const PdmSharedWell &w, const QVector<double> &md,
                    const QVector<double> &inc, const QVector<double> &azi, QString *error)
{
    const PdmSharedCurveGroup g = dm->createShared(new PdmCurveGroup(QStringLiteral("SURVEY")));
    const PdmSharedNumericIndex index = dm->createShared(new PdmNumericIndex(QStringLiteral("MD"), dm));
    index->loadData();
    index->setUnit(Unit(QStringLiteral("m")));
    index->setData(md);
    g->setIndex(index, g);
    w->addCurveGroup(PdmCurveGroupHandle(g), w);
    // Both angle curves join the same group, so they share its measured-depth index.
    const auto angles = [&](const QString &name, const QVector<double> &values) {
        const PdmSharedNumericCurve curve = dm->createShared(new PdmNumericCurve(name, dm));
        curve->loadData();
        curve->setUnit(Unit(QStringLiteral("deg")));
        curve->setData(values);
        g->addCurve(curve, g);
        return curve;
    };
    const PdmSharedNumericCurve inclination = angles(QStringLiteral("INC"), inc);
    const PdmSharedNumericCurve azimuth = angles(QStringLiteral("AZI"), azi);
    // Azimuth comes before inclination here, the reverse of this function's parameters; swapping
    // them would still compile, as both have the same type. The second entry is left null.
    w->setTrajectoryData({index, PdmSharedNumericCurve(), azimuth, inclination});
    PdmVerticalGeometryInput input;
    input.verticalDepthName = QStringLiteral("TVD");
    input.northName = QStringLiteral("NORTH");
    input.eastName = QStringLiteral("EAST");
    input.initialUnit = Unit(QStringLiteral("m"));
    input.measuredDepthIndex = index;
    input.azimuth = azimuth;
    input.inclination = inclination;
    input.dataManager = dm;
    const PdmWell::GeometryCurvesNamed geometry = generateVerticalGeometry(input);
    // A null vertical depth marks failure, and the name field then carries the message.
    if (!geometry.verticalDepth) {
        *error = geometry.name;
        return false;
    }
    for (const PdmSharedNumericCurve &curve : {geometry.verticalDepth, geometry.northing, geometry.easting})
        g->addCurve(curve, g);
    w->setVerticalGeometry(geometry);
    return true;
}

// rotaryTable has an effect only with datumComplete; the water depth is then the default 100 m.
PdmSharedWell PdmxuOpsFixture::well(const QString &name, bool datumComplete, double rotaryTable)
{
    PdmSharedWell w = dm->createShared(new PdmWell(name));
    project->addWell(PdmWellHandle(w));
    if (datumComplete)
        pdmxuOpsCompleteDatum(w, rotaryTable);
    return w;
}

PdmSharedCurveGroup PdmxuOpsFixture::group(const PdmSharedWell &w, const QString &name, const QVector<double> &depths,
                                           const QString &unit, bool nullDepths)
{
    PdmSharedCurveGroup g = dm->createShared(new PdmCurveGroup(name));
    auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), dm.get());
    // The shared pointer is of the base type PdmIndex, so the raw pointer is kept for the calls
    // that need the numeric index. The shared pointer owns the object.
    PdmSharedIndex index = dm->createShared<PdmIndex>(numeric);
    index->loadData(nullptr);
    numeric->setUnit(Unit(unit));
    if (nullDepths)
        numeric->dataVector()->setNaValue(true, pdmxuOpsNullDepth);
    numeric->dataVector()->setData(depths);
    g->setIndex(index, g);
    if (w)
        w->addCurveGroup(PdmCurveGroupHandle(g), w);
    return g;
}

PdmSharedCurveGroup PdmxuOpsFixture::intervalGroup(const PdmSharedWell &w, const QString &name, const QVector<double> &tops,
                                                   const QVector<double> &bases, const QString &unit,
                                                   bool nullDepths)
{
    PdmSharedCurveGroup g = dm->createShared(new PdmCurveGroup(name));
    auto *interval = new PdmIntervalIndex(QStringLiteral("INT"), dm.get());
    PdmSharedIndex index = dm->createShared<PdmIndex>(interval);
    index->loadData(nullptr);
    interval->setUnit(Unit(unit));
    // Tops and bases each have their own NA value, so a row can lack just one of its two limits.
    if (nullDepths) {
        interval->topVector()->setNaValue(true, pdmxuOpsNullDepth);
        interval->baseVector()->setNaValue(true, pdmxuOpsNullDepth);
    }
    interval->topVector()->setData(tops);
    interval->baseVector()->setData(bases);
    g->setIndex(index, g);
    if (w)
        w->addCurveGroup(PdmCurveGroupHandle(g), w);
    return g;
}

bool PdmxuOpsFixture::survey(const PdmSharedWell &w, const QVector<double> &md, const QVector<double> &inc,
                             const QVector<double> &azi, QString *error)
{
    return pdmxuOpsSurvey(dm.get(), w, md, inc, azi, error);
}

// Does not complete the datum itself: the well should come from well() with datumComplete set, or
// the rotary table has no elevation to shift by.
PdmSharedCurveGroup PdmxuOpsFixture::logged(const PdmSharedWell &w, const QString &name, const QVector<double> &depths)
{
    const PdmSharedCurveGroup g = group(w, name, depths);
    pdmxuOpsFromRotaryTable(g, semantic(QStringLiteral("depth")));
    return g;
}

PdmNumericIndex *PdmxuOpsFixture::numericIndex(const PdmSharedCurveGroup &g)
{
    return qobject_cast<PdmNumericIndex *>(g->index().data());
}

PdmSharedNumericCurve PdmxuOpsFixture::numeric(const PdmSharedCurveGroup &g, const QString &name, const QVector<double> &values,
                                               const QString &unit, bool hasNa, double na)
{
    auto *raw = new PdmNumericCurve(name, dm.get());
    PdmSharedNumericCurve curve = dm->createShared(raw);
    curve->loadData(nullptr);
    raw->setUnit(Unit(unit));
    raw->setNaValue(hasNa, na);
    raw->dataHandle().data()->vector()->setData(values);
    if (g)
        g->addCurve(curve, g);
    return curve;
}

PdmSharedTextCurve PdmxuOpsFixture::text(const PdmSharedCurveGroup &g, const QString &name, const QVector<QString> &values,
                                         bool hasNa, const QString &na)
{
    auto *raw = new PdmTextCurve(name, dm.get());
    PdmSharedTextCurve curve = dm->createShared(raw);
    curve->loadData(nullptr);
    raw->setNaValue(hasNa, na);
    raw->dataHandle().data()->vector()->setData(values);
    if (g)
        g->addCurve(curve, g);
    return curve;
}

PdmSharedMultipleNumericCurve PdmxuOpsFixture::multiple(const PdmSharedCurveGroup &g, const QString &name,
                                                        const QVector<QVector<double>> &dimensions,
                                                        const QStringList &units)
{
    auto *raw = new PdmMultipleNumericCurve(int(dimensions.size()), name, dm.get());
    PdmSharedMultipleNumericCurve curve = dm->createShared(raw);
    curve->loadData(nullptr);
    for (int d = 0; d < int(dimensions.size()); ++d) {
        // Dimensions beyond the end of units get an empty unit string: with three dimensions and
        // units holding just "m", dimension 0 is in m and the other two have none. Surplus units
        // are ignored.
        raw->setUnit(d, Unit(d < units.size() ? units.at(d) : QString()));
        raw->dataHandle(d).data()->vector()->setData(dimensions.at(d));
    }
    if (g)
        g->addCurve(curve, g);
    return curve;
}

// Stores no values, unlike the other curve creators: the script is a constant placeholder, and the
// symbols are set after the curve has joined its group.
PdmSharedScriptedNumericCurve PdmxuOpsFixture::scripted(const PdmSharedCurveGroup &g, const QString &name,
                                                        const PdmScriptSymbolMap &symbols, const QString &unit)
{
    PdmSharedScriptedNumericCurve curve = dm->createShared(new PdmScriptedNumericCurve(name));
    curve->setUnit(Unit(unit));
    curve->setScript(QStringLiteral("return 0"));
    if (g)
        g->addCurve(curve, g);
    curve->setSymbols(symbols, dm.get());
    return curve;
}

PdmSharedNumericCurve PdmxuOpsFixture::lithologyCodes(const PdmSharedCurveGroup &g, const QString &name,
                                                      const QVector<double> &codes)
{
    // The NA value is -99999 here, not the -999.25 that numeric() defaults to, so tests must use
    // -99999 for a missing code.
    const PdmSharedNumericCurve curve = numeric(g, name, codes, QString(), true, -99999.0);
    pdmxuOpsMakeLithologyCodes(curve, semantic(QStringLiteral("lithologyinternalcode")));
    return curve;
}

PdmSharedSemantic PdmxuOpsFixture::semantic(const QString &tag)
{
    // Curves and indexes asking for the same tag share one semantic object; the tag also serves as
    // its name.
    if (!semantics.contains(tag))
        semantics.insert(tag, dm->addSemantic(new PdmSemantic(tag, PdmSemantic::Number, tag, false, false, 1, PdmId())));
    return semantics.value(tag);
}

// dimension matters only for a multiple curve and must be one it has. A null curve, or one of
// another kind such as text, gives an empty vector, which a test could mistake for a curve without
// rows.
QVector<double> pdmxuOpsValues(const PdmSharedCurve &curve, int dimension)
{
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data()))
        return numeric->dataHandle().data()->vector()->data();
    if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data()))
        return multiple->dataHandle(dimension).data()->vector()->data();
    return {};
}
