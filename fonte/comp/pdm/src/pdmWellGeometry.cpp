/*
 * Computes positions along a well path from its survey columns and finds the measured depth that
 * belongs to a vertical depth. Lengths are worked in metres and angles in radians, while depth
 * searches compare raw values in the unit the column is stored in. The free functions open the
 * columns and walk them from the top on every call; PdmWellTrajectory copies the usable rows once
 * in load and then answers the same questions by binary search. Both routes bracket the depth
 * between two stations and share the same interpolation and bisection. Failures come back as
 * false, -1 or NaN, in many cases with a message in a text argument or in the text of the returned
 * point.
 */
#include "pdmWellGeometry.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmMath.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

#include <QCoreApplication>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Marks a value that could not be computed; PdmWellTrajectory::positionAtMeasuredDepth recognises
// a failed position by a NaN z.
const double pdmWellGeometryNaN = std::numeric_limits<double>::quiet_NaN();

// Below this dogleg the weights and the ratio factor use their series.
constexpr double pdmWellGeometrySmallAngle = 0.02;
// Thirty halvings shrink the bracket about a billion times, so stations 30 m apart end up within
// roughly 0.00000003 m.
constexpr int pdmWellGeometryMaxIterations = 30;

// A null text means the caller wants no messages. Messages are appended without a separator, so
// earlier ones in the same string are kept.
void pdmWellGeometryAppend(QString *text, const QString &message)
{
    if (text && !message.isEmpty())
        text->append(message);
}

QString pdmWellGeometryBeyondEnd()
{
    return QCoreApplication::translate(
        "PdmWellGeometry",
        "Profundidade maior que o valor final do vetor de profundiade, impossivel interpolar.");
}

QString pdmWellGeometryBeforeStart()
{
    return QCoreApplication::translate(
        "PdmWellGeometry",
        "Profundidade menor que o valor inicial do vetor de profundiade, impossivel interpolar.");
}

// Looked up each time (the unit manager caches them): a unit kept in a static would outlive a
// reloaded unit database.
Unit pdmWellGeometryMetre()
{
    return Unit(QStringLiteral("m"));
}

Unit pdmWellGeometryRadian()
{
    return Unit(QStringLiteral("rad"));
}

// The stop rule of the depth walk: at or past the depth, within the index tolerance.
inline bool pdmWellGeometryReached(double value, double depth)
{
    // The tolerance also stops at a row that rounding left slightly under the depth. Callers
    // repeat the isAlmostEqual test afterwards to tell an exact hit from a bracket.
    return value > depth || isAlmostEqual(value, depth);
}

// One survey column read in the computation unit with a converter of our own (the viewed
// object's cursor and work unit stay as they are).
struct PdmWellGeometrySource
{
    // Shares ownership of the column, which keeps the raw pointer in data valid for as long as
    // this struct lives.
    PdmSharedObject object;
    const PdmConstVectorInterface<double> *data = nullptr;
    // Kept so that a depth in metres can be turned back into the column's own unit before a search
    // over raw values.
    Unit stored;
    UnitConverter convert;

    bool usable(int row) const
    {
        // The null and range tests come first, because isValid, isNa and value are then asked only
        // about rows that exist.
        return data && row >= 0 && row < data->size() && data->isValid(row) && !data->isNa(row);
    }
    // Has no checks of its own: call it only after usable, or after comparing the row with size.
    double at(int row) const { return convert.convert(data->value(row)); }
    qsizetype size() const { return data ? data->size() : 0; }
};

// Returns false so that a caller can report the missing curve and fail in a single return
// statement.
bool pdmWellGeometryMissing(QString *text)
{
    CALL_STACK_SCOPE("pdmWellGeometryMissing");
    pdmWellGeometryAppend(text, QCoreApplication::translate(
                                    "PdmWellGeometry",
                                    "PDM: curva da geometria do poço não encontrada."));
    return false;
}

// A numeric curve or a numeric index, loaded, with a converter from its stored unit.
template <class Source>
bool pdmWellGeometryOpenSource(const QSharedPointer<Source> &object, const Unit &target,
                               PdmWellGeometrySource *source, QString *text)
{
    CALL_STACK_SCOPE("pdmWellGeometryOpenSource");
    if (!object)
        return pdmWellGeometryMissing(text);
    QString error;
    // The source is filled only after a successful load, so after a failure its data stays null
    // and none of its rows counts as usable.
    if (!object->loadData(&error)) {
        pdmWellGeometryAppend(text, error);
        return false;
    }
    source->object = object;
    source->data = object.data();
    source->stored = object->unit();
    source->convert = UnitConverter(source->stored, target);
    return true;
}

bool pdmWellGeometryOpenCurve(const PdmSharedNumericCurve &curve, const Unit &target,
                              PdmWellGeometrySource *source, QString *text)
{
    CALL_STACK_SCOPE("pdmWellGeometryOpenCurve");
    return pdmWellGeometryOpenSource(curve, target, source, text);
}

bool pdmWellGeometryOpenIndex(const PdmSharedNumericIndex &index, const Unit &target,
                              PdmWellGeometrySource *source, QString *text)
{
    CALL_STACK_SCOPE("pdmWellGeometryOpenIndex");
    return pdmWellGeometryOpenSource(index, target, source, text);
}

// A depth source: the curve when there is one, else the group's index.
bool pdmWellGeometryOpenDepth(const PdmSharedNumericCurve &curve,
                              const PdmSharedNumericIndex &index, PdmWellGeometrySource *source,
                              QString *text)
{
    CALL_STACK_SCOPE("pdmWellGeometryOpenDepth");
    // With neither a curve nor an index, the index branch receives null and reports the missing
    // curve.
    if (curve)
        return pdmWellGeometryOpenCurve(curve, pdmWellGeometryMetre(), source, text);
    return pdmWellGeometryOpenIndex(index, pdmWellGeometryMetre(), source, text);
}

// Every column a row of the well's geometry kind reads.
struct PdmWellGeometrySources
{
    // Decides which columns are open. For a kind other than TrajectoryGeometry the last four stay
    // unopened, with null data and size 0.
    int kind = 0;
    PdmWellGeometrySource measured;
    PdmWellGeometrySource vertical;
    PdmWellGeometrySource north;
    PdmWellGeometrySource east;
    PdmWellGeometrySource azimuth;
    PdmWellGeometrySource inclination;

    // A row that may serve as a station: every value it reads is valid and not NA.
    bool usable(int row) const
    {
        // Both depths are required for either kind, since a station may be sought by one and read
        // by the other.
        if (!measured.usable(row) || !vertical.usable(row))
            return false;
        if (kind != PdmWell::TrajectoryGeometry)
            return true;
        // One bad value rejects the whole row: a station with good depths but an NA azimuth is
        // skipped, and its neighbours are joined directly.
        return north.usable(row) && east.usable(row) && azimuth.usable(row)
               && inclination.usable(row);
    }

    // Rows past the end of a column read NaN.
    void read(int row, WellGeometryPoint *position, WellGeometryPoint *station) const
    {
        // Checks only the range, not validity or NA, so callers that need real values must test
        // usable first.
        const auto value = [row](const PdmWellGeometrySource &source) {
            return row >= 0 && row < source.size() ? source.at(row) : pdmWellGeometryNaN;
        };
        // Fixes the packing the rest of the code relies on: a position is (north, east, vertical
        // depth) and a station is (inclination, azimuth, measured depth). Swapping two fields here
        // would still compile but corrupt the curvature formulas.
        if (kind == PdmWell::TrajectoryGeometry) {
            *position = WellGeometryPoint(value(north), value(east), value(vertical));
            *station = WellGeometryPoint(value(inclination), value(azimuth), value(measured));
        } else {
            *position = WellGeometryPoint(0.0, 0.0, value(vertical));
            *station = WellGeometryPoint(0.0, 0.0, value(measured));
        }
    }
};

// Opens the columns of the given kind, in the order the rows read them; false at the first
// that is missing or does not load.
bool pdmWellGeometryOpen(const PdmWell &well, int kind, PdmWellGeometrySources *sources,
                         QString *text)
{
    CALL_STACK_SCOPE("pdmWellGeometryOpen");
    // Set before any column is opened, because usable and read choose their columns by it.
    sources->kind = kind;
    const PdmWell::GeometryCurves trajectory = well.trajectoryData();
    const PdmWell::GeometryCurvesNamed vertical = well.verticalGeometry();
    if (!pdmWellGeometryOpenDepth(trajectory.measuredDepth, trajectory.index, &sources->measured,
                                  text))
        return false;
    if (!pdmWellGeometryOpenDepth(vertical.verticalDepth, vertical.index, &sources->vertical,
                                  text))
        return false;
    if (kind != PdmWell::TrajectoryGeometry)
        return true;
    // The chain stops at the first failure, so text receives the message of one column only.
    return pdmWellGeometryOpenCurve(vertical.northing, pdmWellGeometryMetre(), &sources->north,
                                    text)
           && pdmWellGeometryOpenCurve(vertical.easting, pdmWellGeometryMetre(), &sources->east,
                                       text)
           && pdmWellGeometryOpenCurve(trajectory.azimuth, pdmWellGeometryRadian(),
                                       &sources->azimuth, text)
           && pdmWellGeometryOpenCurve(trajectory.inclination, pdmWellGeometryRadian(),
                                       &sources->inclination, text);
}

// The depth walk: the first row the filter accepts whose value reaches the depth. A depth
// before every accepted row fails like one before the first row: there is nothing to
// interpolate from.
template <class Accept>
int pdmWellGeometryWalk(double depth, const PdmConstVectorInterface<double> &data,
                        const Accept &accept, bool *exact, QString *text, int *lastGoodRow)
{
    // Compares raw values, so depth must already be in the unit of data. With rows 100, 130, NA,
    // 160 and depth 150, row 1 becomes previous, row 2 is skipped and row 3 is returned; the
    // bracket is therefore 1 and 3, not 2 and 3.
    CALL_STACK_SCOPE("pdmWellGeometryWalk");
    *exact = false;
    // The last accepted row that falls short of the depth, or -1 while there is none.
    int previous = -1;
    const int count = int(data.size());
    for (int row = 0; row < count; ++row) {
        if (!data.isValid(row) || data.isNa(row) || !accept(row))
            continue;
        const double value = data.value(row);
        if (!pdmWellGeometryReached(value, depth)) {
            previous = row;
            continue;
        }
        // Written before the exact and failure exits, so the caller gets it in those cases too; it
        // is -1 when no accepted row lies before the stop.
        if (lastGoodRow)
            *lastGoodRow = previous;
        if (isAlmostEqual(value, depth)) {
            *exact = true;
            return row;
        }
        // The first accepted row is already past the depth, so there is no upper station to start
        // from.
        if (previous < 0) {
            pdmWellGeometryAppend(text, pdmWellGeometryBeforeStart());
            return -1;
        }
        return row;
    }
    // No row reached the depth, or there were no accepted rows; lastGoodRow then names the last
    // accepted one, or -1.
    if (lastGoodRow)
        *lastGoodRow = previous;
    pdmWellGeometryAppend(text, pdmWellGeometryBeyondEnd());
    return -1;
}

// The depth is in metres. Any output pointer may be null. On an exact hit only position1 and
// station1 are written; otherwise the first pair is the station before the depth and the second
// the one that reaches it.
bool pdmWellGeometryLocate(double depth, const PdmSharedWell &well, bool vertical,
                           WellGeometryPoint *position1, WellGeometryPoint *position2,
                           WellGeometryPoint *station1, WellGeometryPoint *station2, bool *exact,
                           QString *text)
{
    CALL_STACK_SCOPE("pdmWellGeometryLocate");
    bool found = false;
    // Cleared before the early returns, so a failed call never leaves an old true behind.
    if (exact)
        *exact = false;
    if (!well)
        return false;
    const int kind = well->geometryType();
    if (kind == PdmWell::NoGeometry)
        return false;
    PdmWellGeometrySources sources;
    if (!pdmWellGeometryOpen(*well, kind, &sources, text))
        return false;
    const PdmWellGeometrySource &depthSource = vertical ? sources.vertical : sources.measured;
    // The walk sees raw values, so the depth is converted to them: 304.8 m is sought as 1000 in a
    // column stored in feet.
    const double stored = UnitConverter(pdmWellGeometryMetre(), depthSource.stored).convert(depth);
    int previous = -1;
    // The filter tests all the columns of the row, not just the depth searched, so both ends of
    // the bracket can be read in full.
    const int row = pdmWellGeometryWalk(
        stored, *depthSource.data, [&sources](int r) { return sources.usable(r); }, &found,
        text, &previous);
    if (exact)
        *exact = found;
    if (row < 0)
        return false;
    // The read below writes both points unconditionally; these take whatever the caller did not
    // ask for.
    WellGeometryPoint unusedPosition;
    WellGeometryPoint unusedStation;
    if (found) {
        sources.read(row, position1 ? position1 : &unusedPosition,
                     station1 ? station1 : &unusedStation);
        return true;
    }
    // Here previous is a real row, because the walk fails when an inexact stop has no accepted row
    // before it.
    sources.read(previous, position1 ? position1 : &unusedPosition,
                 station1 ? station1 : &unusedStation);
    sources.read(row, position2 ? position2 : &unusedPosition,
                 station2 ? station2 : &unusedStation);
    return true;
}

// The position (m) at md between two located stations.
WellGeometryPoint pdmWellGeometryInterpolate(int kind, double md,
                                             const WellGeometryPoint &position1,
                                             const WellGeometryPoint &station1,
                                             const WellGeometryPoint &position2,
                                             const WellGeometryPoint &station2)
{
    // Two stations at the same measured depth would divide by zero; a ratio of 0 then yields the
    // first position.
    const double span = station2.z - station1.z;
    const double r = span != 0.0 ? (md - station1.z) / span : 0.0;
    // Without angles the vertical depth is linear in measured depth. Stations at 100 and 200 with
    // vertical depths 90 and 170 give, for md 150, a ratio of 0.5 and a depth of 130.
    if (kind != PdmWell::TrajectoryGeometry)
        return WellGeometryPoint(0.0, 0.0, position1.z + r * (position2.z - position1.z));
    const double dogleg = doglegAngle(station1, station2);
    // The path between stations is a circular arc, so the angle turned grows in proportion to the
    // length drilled.
    const double phi = dogleg * r;
    double w1;
    double w2;
    // The weights rotate the first direction towards the second at a constant rate. Their closed
    // form divides by the sine of the dogleg, which vanishes on a straight section, so small
    // angles take the series instead.
    if (dogleg >= pdmWellGeometrySmallAngle) {
        const double sinDogleg = std::sin(dogleg);
        w1 = std::sin(dogleg - phi) / sinDogleg;
        w2 = std::sin(phi) / sinDogleg;
    } else {
        // On a perfectly straight section the weights become 1 - r and r, a plain linear mix.
        w1 = sinRatioSeries(dogleg, 1.0 - r);
        w2 = sinRatioSeries(dogleg, r);
    }
    const WellGeometryPoint t1 = surveyDirection(station1.x, station1.y);
    const WellGeometryPoint t2 = surveyDirection(station2.x, station2.y);
    // A minimum curvature step over the partial arc only, from the first station to md. In the
    // closed form, r = 1 gives weights 0 and 1 and the same displacement as minimumCurvatureStep
    // between the two stations.
    const double f = (md - station1.z) / 2.0 * ratioFactor(phi);
    const double tx = w1 * t1.x + w2 * t2.x;
    const double ty = w1 * t1.y + w2 * t2.y;
    const double tz = w1 * t1.z + w2 * t2.z;
    return WellGeometryPoint(position1.x + f * (t1.x + tx), position1.y + f * (t1.y + ty),
                             position1.z + f * (t1.z + tz));
}

// Converts the three lengths and carries the message along. Use it for positions only: a station
// holds angles in x and y.
WellGeometryPoint pdmWellGeometryToUnit(const WellGeometryPoint &metres, const Unit &unit)
{
    const UnitConverter toUnit(pdmWellGeometryMetre(), unit);
    return WellGeometryPoint(toUnit.convert(metres.x), toUnit.convert(metres.y),
                             toUnit.convert(metres.z), metres.text);
}

WellGeometryPoint pdmWellGeometryNoPosition(const QString &text)
{
    // All three coordinates are NaN, so a caller may test any one of them, and the text tells why.
    return WellGeometryPoint(pdmWellGeometryNaN, pdmWellGeometryNaN, pdmWellGeometryNaN, text);
}

// Bisection on the measured depth between lo and hi (m) for the vertical depth target (m);
// positionAt gives the position (m) at a measured depth.
template <class PositionAt>
double pdmWellGeometryBisect(double target, double lo, double hi, const PositionAt &positionAt,
                             QString *text)
{
    // Needs a vertical depth that grows with measured depth inside the bracket: a result that is
    // too deep moves the lower end up. From 1000 to 1030, a midpoint of 1015 that lies too deep
    // leaves 1000 to 1015, and 1007.5 is tried next.
    CALL_STACK_SCOPE("pdmWellGeometryBisect");
    double mid = (lo + hi) / 2.0;
    for (int i = 0; i < pdmWellGeometryMaxIterations; ++i) {
        mid = (lo + hi) / 2.0;
        const WellGeometryPoint position = positionAt(mid);
        // Messages from every trial point accumulate in the caller's text.
        pdmWellGeometryAppend(text, position.text);
        const double v = position.z;
        if (isAlmostEqual(v, target))
            return mid;
        if (v > target)
            hi = mid;
        else
            lo = mid;
    }
    // Running out of iterations is not a failure: the last midpoint is still returned, so a
    // non-empty text does not imply a NaN result.
    pdmWellGeometryAppend(
        text, QCoreApplication::translate("PdmWellGeometry", "Limite do número de iterações."));
    return mid;
}

} // namespace

// Angle in radians between the directions of two stations, from half-angle sines. This form keeps
// its precision for nearly parallel directions, where the arc cosine of a value close to 1 loses
// digits. With equal azimuths and inclinations 0 and 0.1, s is the squared sine of 0.05 and the
// result is 0.1. If either station is vertical, the azimuths have no effect.
double doglegAngle(const WellGeometryPoint &station1, const WellGeometryPoint &station2)
{
    const double halfInclination = std::sin((station2.x - station1.x) / 2.0);
    const double halfAzimuth = std::sin((station2.y - station1.y) / 2.0);
    const double s = halfInclination * halfInclination
                     + std::sin(station1.x) * std::sin(station2.x) * halfAzimuth * halfAzimuth;
    // Rounding may push the sum a hair outside [0, 1], where asin has no value.
    return 2.0 * std::asin(std::sqrt(std::clamp(s, 0.0, 1.0)));
}

// Corrects the straight-line average of two directions to the length of a circular arc. It equals
// 1 at angle 0, where the closed form would be 0 / 0, and grows with the angle.
double ratioFactor(double angle)
{
    if (angle < pdmWellGeometrySmallAngle) {
        const double x2 = angle * angle;
        return 1.0
               + (x2 / 12.0)
                     * (1.0 + (x2 / 10.0) * (1.0 + (x2 / 168.0) * (1.0 + 1.7222222222222223 * x2)));
    }
    return std::tan(angle / 2.0) / (angle / 2.0);
}

// Approximates sin(a * b) / a without dividing by a, so a = 0 is allowed and returns b itself: a =
// 0 and b = 0.25 give 0.25. Intended for small a and for b between 0 and 1, as the interpolation
// passes them.
double sinRatioSeries(double a, double b)
{
    const double a2 = a * a;
    const double b2 = b * b;
    const double b3 = b2 * b;
    const double b5 = b3 * b2;
    const double b7 = b5 * b2;
    const double b9 = b7 * b2;
    return b - a2 * b3 / 6.0 + a2 * a2 * b5 / 120.0 - a2 * a2 * a2 * b7 / 5040.0
           + a2 * a2 * a2 * a2 * b9 / 362880.0;
}

// Unit vector as (north, east, down), from angles in radians. Inclination 0 gives (0, 0, 1)
// whatever the azimuth; inclination and azimuth both at a quarter turn give (0, 1, 0), due east.
WellGeometryPoint surveyDirection(double inclination, double azimuth)
{
    const double s = std::sin(inclination);
    return WellGeometryPoint(s * std::cos(azimuth), s * std::sin(azimuth), std::cos(inclination));
}

// Adds to previous the displacement from station1 to station2, so previous must be the position of
// station1. For two vertical stations 30 m apart the factor is 1 and f is 15, and z grows by 15 *
// (1 + 1) = 30.
WellGeometryPoint minimumCurvatureStep(const WellGeometryPoint &previous,
                                       const WellGeometryPoint &station1,
                                       const WellGeometryPoint &station2)
{
    const double f = (station2.z - station1.z) / 2.0 * ratioFactor(doglegAngle(station1, station2));
    const WellGeometryPoint t1 = surveyDirection(station1.x, station1.y);
    const WellGeometryPoint t2 = surveyDirection(station2.x, station2.y);
    return WellGeometryPoint(previous.x + f * (t1.x + t2.x), previous.y + f * (t1.y + t2.y),
                             previous.z + f * (t1.z + t2.z));
}

// Integrates a survey into vertical depth, north and east curves with one value per measured depth
// row. Check the curves of the result, not its name: on failure they stay null and the name
// carries the error message.
PdmWell::GeometryCurvesNamed generateVerticalGeometry(const PdmVerticalGeometryInput &input)
{
    CALL_STACK_SCOPE("generateVerticalGeometry");
    PdmWell::GeometryCurvesNamed result;
    QString text;
    PdmWellGeometrySource measured;
    PdmWellGeometrySource azimuth;
    PdmWellGeometrySource inclination;
    // The index wins over the curve when both are given, the reverse of pdmWellGeometryOpenDepth.
    const bool opened =
        (input.measuredDepthIndex
             ? pdmWellGeometryOpenIndex(input.measuredDepthIndex, pdmWellGeometryMetre(),
                                        &measured, &text)
             : pdmWellGeometryOpenCurve(input.measuredDepthCurve, pdmWellGeometryMetre(),
                                        &measured, &text))
        && pdmWellGeometryOpenCurve(input.azimuth, pdmWellGeometryRadian(), &azimuth, &text)
        && pdmWellGeometryOpenCurve(input.inclination, pdmWellGeometryRadian(), &inclination,
                                    &text);
    if (!opened) {
        result.name = text;
        return result;
    }

    // The order vertical depth, north, east is shared by names, curves and values, and must stay
    // the same in all three.
    const QString names[3] = {input.verticalDepthName, input.northName, input.eastName};
    PdmSharedNumericCurve curves[3];
    for (int i = 0; i < 3; ++i) {
        auto *curve = new PdmNumericCurve(names[i], input.dataManager);
        // Without a data manager the new curve is owned by a plain shared pointer.
        curves[i] = input.dataManager ? input.dataManager->createShared(curve)
                                      : PdmSharedNumericCurve(curve);
        // Makes the filler appended for unusable rows read back as NA instead of as a real depth.
        curves[i]->setNaValue(true, PdmDefaultNaValue);
        // The results are stored in the unit of the measured depth, which is why every value
        // passes through toStored below.
        curves[i]->setUnit(measured.stored);
    }
    if (input.dataManager && input.dataManager->semanticManager()) {
        const PdmSharedSemantic semantic =
            input.dataManager->semanticManager()->semanticByTag(verticalDepthTag());
        if (semantic)
            curves[0]->setSemantic(semantic);
    }

    // The initial position has a unit of its own, independent of the survey's.
    const UnitConverter fromInitial(input.initialUnit, pdmWellGeometryMetre());
    const UnitConverter toStored(pdmWellGeometryMetre(), measured.stored);
    const int rows = int(measured.size());
    QVector<double> values[3];
    for (QVector<double> &column : values)
        column.reserve(rows);
    // A station with an invalid or NA value gets NA, and the next step starts again from the
    // last good station; the initial position belongs to the first good one.
    bool haveStation = false;
    WellGeometryPoint position;
    WellGeometryPoint station;
    for (int k = 0; k < rows; ++k) {
        if (!measured.usable(k) || !azimuth.usable(k) || !inclination.usable(k)) {
            // One filler per column keeps the curves aligned row by row with the measured depths.
            for (QVector<double> &column : values)
                column.append(PdmDefaultNaValue);
            continue;
        }
        const WellGeometryPoint current(inclination.at(k), azimuth.at(k), measured.at(k));
        if (!haveStation) {
            // The first good station takes the initial position as it is; no displacement is added
            // for the measured depth above it.
            position = WellGeometryPoint(fromInitial.convert(input.initialNorth),
                                         fromInitial.convert(input.initialEast),
                                         fromInitial.convert(input.initialVerticalDepth));
            haveStation = true;
        } else {
            // Steps from the last good station, so with rows good, NA, good the third row covers
            // the whole length since the first.
            position = minimumCurvatureStep(position, station, current);
        }
        station = current;
        // The position is (north, east, vertical), so z goes to the first column and x and y to
        // the other two.
        values[0].append(toStored.convert(position.z));
        values[1].append(toStored.convert(position.x));
        values[2].append(toStored.convert(position.y));
    }
    for (int i = 0; i < 3; ++i) {
        curves[i]->loadData();
        curves[i]->setData(values[i]);
    }
    result.verticalDepth = curves[0];
    result.northing = curves[1];
    result.easting = curves[2];
    return result;
}

// Opens the trajectory columns whatever geometry type the well reports, and fails if one is
// missing. A row outside the columns still returns true, with NaN values, and NA is not checked.
bool readGeometryRow(int row, const PdmSharedWell &well, WellGeometryPoint *position,
                     WellGeometryPoint *station, QString *text)
{
    CALL_STACK_SCOPE("readGeometryRow");
    if (!well)
        return false;
    PdmWellGeometrySources sources;
    if (!pdmWellGeometryOpen(*well, PdmWell::TrajectoryGeometry, &sources, text))
        return false;
    WellGeometryPoint p;
    WellGeometryPoint s;
    sources.read(row, &p, &s);
    if (position)
        *position = p;
    if (station)
        *station = s;
    return true;
}

// Needs only the two depth columns. A row out of range yields NaN and true, as in readGeometryRow.
bool readDepthRow(int row, const PdmSharedWell &well, WellGeometryPoint *position,
                  WellGeometryPoint *station, QString *text)
{
    CALL_STACK_SCOPE("readDepthRow");
    if (!well)
        return false;
    PdmWellGeometrySources sources;
    if (!pdmWellGeometryOpen(*well, PdmWell::VerticalDepthGeometry, &sources, text))
        return false;
    WellGeometryPoint p;
    WellGeometryPoint s;
    sources.read(row, &p, &s);
    // Only z is written, so a north, east or angle the caller already holds in the point survives.
    if (position)
        position->z = p.z;
    if (station)
        station->z = s.z;
    return true;
}

// The depth must be in the unit of data, as nothing is converted here. Returns the first valid row
// that reaches it, or -1; when the hit is not exact, interpolate between lastGoodRow and the
// returned row, since the row just above may be NA.
int locateDepth(double depth, const PdmConstVectorInterface<double> &data, bool *exact,
                QString *text, int *lastGoodRow)
{
    CALL_STACK_SCOPE("locateDepth");
    bool found = false;
    const int row = pdmWellGeometryWalk(
        depth, data, [](int) { return true; }, &found, text, lastGoodRow);
    if (exact)
        *exact = found;
    return row;
}

// The depth is in metres, and so are the lengths written to the points; the angles are in radians.
bool locateMeasuredDepth(double depth, const PdmSharedWell &well, WellGeometryPoint *position1,
                         WellGeometryPoint *position2, WellGeometryPoint *station1,
                         WellGeometryPoint *station2, bool *exact, QString *text)
{
    CALL_STACK_SCOPE("locateMeasuredDepth");
    return pdmWellGeometryLocate(depth, well, false, position1, position2, station1, station2,
                                 exact, text);
}

// As locateMeasuredDepth, but searching the vertical depth column. If stations reach the depth
// more than once, the first in row order is taken.
bool locateVerticalDepth(double depth, const PdmSharedWell &well, WellGeometryPoint *position1,
                         WellGeometryPoint *position2, WellGeometryPoint *station1,
                         WellGeometryPoint *station2, bool *exact, QString *text)
{
    CALL_STACK_SCOPE("locateVerticalDepth");
    return pdmWellGeometryLocate(depth, well, true, position1, position2, station1, station2,
                                 exact, text);
}

// The unit applies both to the depth given and to the position returned. Every call opens the
// columns and walks them again, so for many depths a loaded PdmWellTrajectory does less work.
WellGeometryPoint positionAtMeasuredDepth(double measuredDepth, const Unit &unit,
                                          const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("positionAtMeasuredDepth");
    const double md = UnitConverter(unit, pdmWellGeometryMetre()).convert(measuredDepth);
    WellGeometryPoint position1;
    WellGeometryPoint position2;
    WellGeometryPoint station1;
    WellGeometryPoint station2;
    bool exact = false;
    QString text;
    if (!locateMeasuredDepth(md, well, &position1, &position2, &station1, &station2, &exact,
                             &text))
        return pdmWellGeometryNoPosition(text);
    // On an exact hit the second pair was never filled, so interpolating with it would use
    // meaningless stations.
    WellGeometryPoint result =
        exact ? position1
              : pdmWellGeometryInterpolate(well->geometryType(), md, position1, station1,
                                           position2, station2);
    result.text = text;
    return pdmWellGeometryToUnit(result, unit);
}

// The answer is in z, with x and y at 0; on failure z is NaN.
WellGeometryPoint measuredDepthAtVerticalDepth(double verticalDepth, const Unit &unit,
                                               const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("measuredDepthAtVerticalDepth");
    const double target = UnitConverter(unit, pdmWellGeometryMetre()).convert(verticalDepth);
    WellGeometryPoint position1;
    WellGeometryPoint position2;
    WellGeometryPoint station1;
    WellGeometryPoint station2;
    bool exact = false;
    QString text;
    if (!locateVerticalDepth(target, well, &position1, &position2, &station1, &station2, &exact,
                             &text))
        return WellGeometryPoint(0.0, 0.0, pdmWellGeometryNaN, text);
    const UnitConverter toUnit(pdmWellGeometryMetre(), unit);
    if (exact)
        return WellGeometryPoint(0.0, 0.0, toUnit.convert(station1.z), text);
    // Each trial depth repeats a full lookup in metres, the unit of target, so the two vertical
    // depths can be compared directly.
    const double md = pdmWellGeometryBisect(
        target, station1.z, station2.z,
        [&well](double mid) {
            return positionAtMeasuredDepth(mid, pdmWellGeometryMetre(), well);
        },
        &text);
    return WellGeometryPoint(0.0, 0.0, toUnit.convert(md), text);
}

PdmWellTrajectory::PdmWellTrajectory()
{
    CALL_STACK_SCOPE("PdmWellTrajectory::PdmWellTrajectory");
}

// Copies the values, so later edits of the curves are not seen until load is called again. A null
// well or one without geometry returns false without a message.
bool PdmWellTrajectory::load(const PdmSharedWell &well, QString *error)
{
    CALL_STACK_SCOPE("PdmWellTrajectory::load");
    // Clearing first means that a failed load leaves an empty, unloaded object, not the previous
    // well's path.
    clear();
    if (!well)
        return false;
    const int kind = well->geometryType();
    if (kind == PdmWell::NoGeometry)
        return false;
    PdmWellGeometrySources sources;
    QString text;
    if (!pdmWellGeometryOpen(*well, kind, &sources, &text)) {
        pdmWellGeometryAppend(error, text);
        return false;
    }
    const int rows = int(sources.measured.size());
    m_rawMeasured.reserve(rows);
    m_rawVertical.reserve(rows);
    m_positions.reserve(rows);
    m_stations.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        // Rows are compacted here: positions in the vectors count the kept rows and no longer
        // match survey row numbers.
        if (!sources.usable(row))
            continue;
        WellGeometryPoint position;
        WellGeometryPoint station;
        sources.read(row, &position, &station);
        // Raw values are kept beside the metric ones so that the tolerance applies in the stored
        // unit, as in the walk.
        m_rawMeasured.push_back(sources.measured.data->value(row));
        m_rawVertical.push_back(sources.vertical.data->value(row));
        m_positions.push_back(position);
        m_stations.push_back(station);
    }
    // Highest value so far: 100, 130, 120, 150 becomes 100, 130, 130, 150. The result never
    // decreases, even where the path turns upward.
    const auto runningMax = [](const std::vector<double> &raw, std::vector<double> *result) {
        result->resize(raw.size());
        double highest = -std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < raw.size(); ++i) {
            highest = std::max(highest, raw[i]);
            (*result)[i] = highest;
        }
    };
    runningMax(m_rawMeasured, &m_maxMeasured);
    runningMax(m_rawVertical, &m_maxVertical);
    m_toMeasuredStored = UnitConverter(pdmWellGeometryMetre(), sources.measured.stored);
    m_toVerticalStored = UnitConverter(pdmWellGeometryMetre(), sources.vertical.stored);
    m_sources.clear();
    for (const PdmWellGeometrySource *source :
         {&sources.measured, &sources.vertical, &sources.north, &sources.east, &sources.azimuth,
          &sources.inclination}) {
        // Columns the kind does not use have no object, and an index that serves as both depths is
        // listed once.
        if (source->object && !m_sources.contains(source->object))
            m_sources.append(source->object);
    }
    m_geometryType = kind;
    // Set last, once everything the queries read is in place.
    m_loaded = true;
    return true;
}

void PdmWellTrajectory::clear()
{
    CALL_STACK_SCOPE("PdmWellTrajectory::clear");
    m_loaded = false;
    m_geometryType = PdmWell::NoGeometry;
    m_sources.clear();
    m_rawMeasured.clear();
    m_maxMeasured.clear();
    m_rawVertical.clear();
    m_maxVertical.clear();
    m_toMeasuredStored = UnitConverter();
    m_toVerticalStored = UnitConverter();
    m_positions.clear();
    m_stations.clear();
}

bool PdmWellTrajectory::isLoaded() const
{
    CALL_STACK_SCOPE("PdmWellTrajectory::isLoaded");
    return m_loaded;
}

int PdmWellTrajectory::geometryType() const
{
    CALL_STACK_SCOPE("PdmWellTrajectory::geometryType");
    return m_geometryType;
}

// The objects the copied values came from, empty until a load succeeds. Holding them keeps them
// alive until the next clear or load.
QList<PdmSharedObject> PdmWellTrajectory::sources() const
{
    CALL_STACK_SCOPE("PdmWellTrajectory::sources");
    return m_sources;
}

// The running maxima make the walk's stop rule monotonic, so the first kept row that reaches
// the depth is found by bisection; it is the row the walk from the top would stop at.
int PdmWellTrajectory::locate(const std::vector<double> &raw,
                              const std::vector<double> &runningMax, double depth, bool *exact,
                              QString *text)
{
    CALL_STACK_SCOPE("PdmWellTrajectory::locate");
    *exact = false;
    // For raw 100, 130, 120, 150 and depth 140, the maxima 100, 130, 130 fall short and index 3 is
    // found; the bracket is then 120 to 150. An empty vector ends in the beyond-end message.
    const auto found = std::partition_point(
        runningMax.begin(), runningMax.end(),
        [depth](double highest) { return !pdmWellGeometryReached(highest, depth); });
    if (found == runningMax.end()) {
        pdmWellGeometryAppend(text, pdmWellGeometryBeyondEnd());
        return -1;
    }
    const int i = int(found - runningMax.begin());
    // The raw value can be tested here because at the first entry that reaches the depth it equals
    // the running maximum.
    if (isAlmostEqual(raw[i], depth)) {
        *exact = true;
        return i;
    }
    // Returning 0 would make callers read the entry at i - 1, before the start of the vectors.
    if (i == 0) {
        pdmWellGeometryAppend(text, pdmWellGeometryBeforeStart());
        return -1;
    }
    return i;
}

// Takes and returns metres and works on the copied rows alone, which keeps repeated calls from the
// bisection cheap.
WellGeometryPoint PdmWellTrajectory::positionInMetres(double md) const
{
    CALL_STACK_SCOPE("PdmWellTrajectory::positionInMetres");
    if (!m_loaded)
        return pdmWellGeometryNoPosition(QString());
    QString text;
    bool exact = false;
    const int i = locate(m_rawMeasured, m_maxMeasured, m_toMeasuredStored.convert(md), &exact,
                         &text);
    if (i < 0)
        return pdmWellGeometryNoPosition(text);
    if (exact)
        return m_positions[i];
    // An inexact result from locate is at least 1, so the entry before it exists.
    return pdmWellGeometryInterpolate(m_geometryType, md, m_positions[i - 1], m_stations[i - 1],
                                      m_positions[i], m_stations[i]);
}

WellGeometryPoint PdmWellTrajectory::positionAtMeasuredDepth(double measuredDepth,
                                                             const Unit &unit) const
{
    CALL_STACK_SCOPE("PdmWellTrajectory::positionAtMeasuredDepth");
    const double md = UnitConverter(unit, pdmWellGeometryMetre()).convert(measuredDepth);
    const WellGeometryPoint position = positionInMetres(md);
    // A failed position goes back unconverted, with its message intact.
    if (std::isnan(position.z))
        return position;
    return pdmWellGeometryToUnit(position, unit);
}

WellGeometryPoint PdmWellTrajectory::measuredDepthAtVerticalDepth(double verticalDepth,
                                                                  const Unit &unit) const
{
    CALL_STACK_SCOPE("PdmWellTrajectory::measuredDepthAtVerticalDepth");
    // An unloaded trajectory gives NaN with no message.
    if (!m_loaded)
        return WellGeometryPoint(0.0, 0.0, pdmWellGeometryNaN);
    const double target = UnitConverter(unit, pdmWellGeometryMetre()).convert(verticalDepth);
    QString text;
    bool exact = false;
    // Searches the vertical column in its own unit, while the bisection below works with target in
    // metres.
    const int i = locate(m_rawVertical, m_maxVertical, m_toVerticalStored.convert(target), &exact,
                         &text);
    if (i < 0)
        return WellGeometryPoint(0.0, 0.0, pdmWellGeometryNaN, text);
    const UnitConverter toUnit(pdmWellGeometryMetre(), unit);
    if (exact)
        return WellGeometryPoint(0.0, 0.0, toUnit.convert(m_stations[i].z));
    // The two stations bracket the target, and their measured depths become the limits of the
    // search.
    const double md = pdmWellGeometryBisect(
        target, m_stations[i - 1].z, m_stations[i].z,
        [this](double mid) { return positionInMetres(mid); }, &text);
    return WellGeometryPoint(0.0, 0.0, toUnit.convert(md), text);
}
