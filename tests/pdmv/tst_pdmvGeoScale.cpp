// The map's scale bar (value rule, units, corners, rendered length against the ground), the
// geodesic distance and the map zoom-history entry.
#include "goldenImage.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmvGeoGraphicScale.h"
#include "pdmvGeoTaskZoom.h"
#include "pdmvGeoZoomState.h"
#include "pdmvGeodesic.h"
#include "pdmvScrollCanvas.h"
#include "sgAxe.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"
#include "sgtDefaultZoomStack.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <ogr_spatialref.h>

#include <cmath>
#include <memory>
#include "settingsSandbox.h"

namespace {

// GDAL allocates the exported text and leaves it to the caller to free, so the text is copied into
// a QString before CPLFree releases it.
QString wktOfEpsg(int code)
{
    OGRSpatialReference reference;
    reference.importFromEPSG(code);
    char *text = nullptr;
    reference.exportToWkt(&text);
    const QString wkt = QString::fromUtf8(text);
    CPLFree(text);
    return wkt;
}

// A map plot area of the given pixel size over a world window, with the scale bar in it.
struct MapArea
{
    // The order matters here: the painter needs its widget, and its image is filled white before
    // anything is drawn, because darkRun takes every dark pixel for part of the bar. The axes get
    // their limits before the plot area receives them, and the scale is added last, attached to
    // the same two axes.
    MapArea(int width, int height, double x1, double x2, double y1, double y2)
    {
        widget.resize(width, height);
        painter = std::make_unique<SgPainter>(&widget);
        painter->setResolution(96, 96);
        painter->begin();
        painter->screenImage()->fill(Qt::white);
        auto *x = new SgAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
        x->setLimits(x1, x2);
        auto *y = new SgAxe("y", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
        y->setLimits(y1, y2);
        area = std::make_unique<SgPlotArea>(nullptr, "map", nullptr, nullptr, nullptr, nullptr, x, y, true);
        // The device rectangle is inclusive, so a width of 800 gives the columns 0 to 799 and the
        // world window spans 799 steps, not 800. Checks that turn pixels into world units must
        // divide by width - 1.
        area->transformation()->setDeviceRect(0, width - 1, 0, height - 1);
        scale = new PdmvGeoGraphicScale("GraphicScaleObject");
        scale->setLevel(2147483647);
        area->addObject(scale, false, false, x, y, false, true);
    }
    void draw() { area->draw(painter.get()); }
    // The longest run of dark pixels in the image row of the device row (y upwards).
    int darkRun(int deviceRow, int *start = nullptr) const
    {
        const QImage &image = *painter->screenImage();
        // Device rows count from the bottom and image rows from the top: in an image 300 high,
        // device row 20 is image row 279.
        const int row = image.height() - 1 - deviceRow;
        int best = 0, run = 0, bestStart = -1;
        for (int i = 0; i < image.width(); ++i) {
            // The limit of 128 is the middle of the 0 to 255 grey range, so faint edge pixels on
            // the white ground do not lengthen a run.
            if (qGray(image.pixel(i, row)) < 128) {
                // The strict comparison keeps the leftmost of several equally long runs. For dark
                // columns 20 to 148 the last step has i = 148 and run = 129, giving a start of 148
                // - 129 + 1 = 20. A row without dark pixels returns 0 and a start of -1. Shorter
                // marks in the same row do not disturb the result.
                if (++run > best) {
                    best = run;
                    bestStart = i - run + 1;
                }
            } else
                run = 0;
        }
        if (start)
            *start = bestStart;
        return best;
    }
    // Members are destroyed in reverse order, so the plot area goes first, then the painter, and
    // last the widget the painter was built on. Keep this declaration order.
    QWidget widget;
    std::unique_ptr<SgPainter> painter;
    std::unique_ptr<SgPlotArea> area;
    PdmvGeoGraphicScale *scale = nullptr;
};

// The zoom history of a task, as the map's zoom task keeps it.
class TstZoomStack : public SgtDefaultZoomStack
{
};

} // namespace

// Qt Test runs the private slots one by one on a single instance of this class. A slot whose name
// ends in _data is not a test itself: it fills the table for the slot of the same name, which then
// runs once per row and reads its columns with QFETCH. Column names and types must therefore agree
// between the two.
class TstPdmvGeoScale : public QObject
{
    Q_OBJECT
    // The settings the code under test writes stay in a temporary folder.
    TestSettingsSandbox m_settingsSandbox;


private slots:
    void barValue_data();
    void barValue();
    void layout_data();
    void layout();
    void kind_data();
    void kind();
    void geodesic_data();
    void geodesic();
    void hiddenDrawsNothing();
    void renderedBarMatchesGround_data();
    void renderedBarMatchesGround();
    void corners_data();
    void corners();
    void golden();
    void geodesicNearAntipodesEnds_data();
    void geodesicNearAntipodesEnds();
    void denominator_data();
    void denominator();
    void clampLongitude_data();
    void clampLongitude();
    void degreesToMetres();
    void scaleReported_data();
    void scaleReported();
    void dpiOverride_data();
    void dpiOverride();
    void zoomByFactorSteps();
    void computeScale_data();
    void computeScale();
    void largerWindowShowsMoreAtSameScale_data();
    void largerWindowShowsMoreAtSameScale();
    void fitCanvasOverflowWarns();
    void zoomStateRecordsOnce();
    void zoomStateUndoRedo();
    void zoomStateWithoutChangeIsDropped();
    void zoomStateScrollOnlyCounts();
};

// The rows fix a rule that rounds up and never to the nearest: small values stay as they are, from
// 20 the result is a multiple of ten, from 200 a multiple of a hundred, and 2001 already goes to
// 3000. Values that are multiples of their step, such as 20, 50 and 200, stay unchanged.
void TstPdmvGeoScale::barValue_data()
{
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("15 below 20") << 15 << 15;
    QTest::newRow("19") << 19 << 19;
    QTest::newRow("20 tens") << 20 << 20;
    QTest::newRow("23") << 23 << 30;
    QTest::newRow("50") << 50 << 50;
    QTest::newRow("101") << 101 << 110;
    QTest::newRow("199") << 199 << 200;
    QTest::newRow("200 hundreds") << 200 << 200;
    QTest::newRow("350") << 350 << 400;
    QTest::newRow("2001") << 2001 << 3000;
}

void TstPdmvGeoScale::barValue()
{
    QFETCH(int, g);
    QFETCH(int, n);
    QCOMPARE(PdmvGeoGraphicScale::barValue(g), n);
}

// Here e is the ground length of 100 px, in kilometres for the geographic kind and in metres for
// UTM, while world is the same stretch in map units. The label is e rounded up to a plain value,
// and the bar is 100 px times label over e: 3000 / 2345 gives 127.9, so 128 px.
void TstPdmvGeoScale::layout_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("world");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("bar");
    const int geo = PdmvGeoGraphicScale::Geographic, utm = PdmvGeoGraphicScale::Utm,
              other = PdmvGeoGraphicScale::OtherProjection;
    // 3 km over 2345 m per 100 px.
    QTest::newRow("utm 2345 m") << utm << 2345.0 << 2345.0 << 3.0 << 0 << "Km" << 128;
    QTest::newRow("utm 150 m") << utm << 150.0 << 150.0 << 150.0 << 0 << "m" << 100;
    QTest::newRow("utm 0.5 m in cm") << utm << 0.5 << 0.5 << 50.0 << 0 << "cm" << 100;
    // 0.35 km per 100 px of 0.01 degree: 400 m.
    QTest::newRow("geographic 0.35 km") << geo << 0.35 << 0.01 << 400.0 << 0 << "m" << 114;
    QTest::newRow("geographic 12 km") << geo << 12.0 << 0.2 << 12.0 << 0 << "Km" << 100;
    QTest::newRow("geographic 23 km") << geo << 23.0 << 0.2 << 30.0 << 0 << "Km" << 130;
    // 0.000004 km are 0.4 cm, the label rises to 1 cm and the bar needs 1 / 0.4 x 100 = 250 px.
    // The cut at 200 px in the next row is thus not expected for this kind.
    QTest::newRow("geographic 0.004 m in cm") << geo << 0.000004 << 1e-7 << 1.0 << 0 << "cm" << 250;
    // A label of 1 unit would need 333 px at 0.3 units per 100 px. The bar is expected to stop at
    // 200 px instead, and the label follows it: 2 x 0.3 = 0.6, which is why this row needs
    // decimals.
    QTest::newRow("other cut to 200 px") << other << 0.3 << 0.3 << 0.6 << 2 << "Unidades" << 200;
    QTest::newRow("other 45 units") << other << 45.0 << 45.0 << 50.0 << 0 << "Unidades" << 111;
    // A zero length cannot be scaled by division, so the expected result is an empty bar and,
    // through the check on boxWidth, an empty box. The unit is still filled in.
    QTest::newRow("no length") << utm << 0.0 << 0.0 << 0.0 << 0 << "cm" << 0;
}

void TstPdmvGeoScale::layout()
{
    QFETCH(int, kind);
    QFETCH(double, e);
    QFETCH(double, world);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, unit);
    QFETCH(int, bar);
    const PdmvGeoGraphicScale::Layout l =
        PdmvGeoGraphicScale::layoutFor(PdmvGeoGraphicScale::Kind(kind), e, world);
    QCOMPARE(l.unit, unit);
    // QCOMPARE on doubles allows a tiny relative difference, so 0.6 matches a computed 2 x 0.3,
    // while an expected 0.0 is met only by zero itself.
    QCOMPARE(l.value, value);
    QCOMPARE(l.decimals, decimals);
    QCOMPARE(l.barLength, bar);
    // The box adds 20 px on each side of the bar, so a bar of 128 px sits in a box of 168 px.
    // Without a bar there is no margin either.
    QCOMPARE(l.boxWidth, bar ? bar + 40 : 0);
}

void TstPdmvGeoScale::kind_data()
{
    QTest::addColumn<QString>("wkt");
    QTest::addColumn<int>("kind");
    QTest::newRow("geographic") << wktOfEpsg(4326) << int(PdmvGeoGraphicScale::Geographic);
    QTest::newRow("utm 23S") << wktOfEpsg(31983) << int(PdmvGeoGraphicScale::Utm);
    QTest::newRow("polyconic") << wktOfEpsg(29101) << int(PdmvGeoGraphicScale::OtherProjection);
    QTest::newRow("none") << QString() << int(PdmvGeoGraphicScale::OtherProjection);
}

void TstPdmvGeoScale::kind()
{
    QFETCH(QString, wkt);
    QFETCH(int, kind);
    OGRSpatialReference reference;
    const QByteArray text = wkt.toUtf8();
    // The short circuit keeps an empty text away from the parser, and IsGeographic is asked only
    // after a successful import. An empty projection therefore reaches kindOf with geographic
    // false and must come out as OtherProjection.
    const bool geographic = !wkt.isEmpty() && reference.importFromWkt(text.constData()) == OGRERR_NONE
        && reference.IsGeographic();
    QCOMPARE(int(PdmvGeoGraphicScale::kindOf(wkt, geographic)), kind);
}

// The shape is given as the semi-major axis and the inverse flattening. Each row has its own
// absolute tolerance in the unit of the axis, because the lengths run from 0 to over 100 km and
// one row uses a radius of 1.
void TstPdmvGeoScale::geodesic_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("inverse");
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lon2");
    QTest::addColumn<double>("metres");
    QTest::addColumn<double>("tolerance");
    const double a = 6378137.0, f = 298.257223563;
    // Coincident points make the angular distance zero, a value Vincenty's formula divides by, so
    // this row guards against a result that is not a number.
    QTest::newRow("same point") << a << f << -23.0 << -23.0 << -45.0 << -45.0 << 0.0 << 1e-9;
    QTest::newRow("equator degree") << a << f << 0.0 << 0.0 << 0.0 << 1.0 << 111319.491 << 0.01;
    // The flattening makes a degree of latitude at the equator shorter than a degree of longitude
    // there: 110,574 m against 111,319 m. A spherical formula would fail one of the two rows.
    QTest::newRow("meridian degree at equator") << a << f << 0.0 << 1.0 << 10.0 << 10.0 << 110574.389 << 0.01;
    // The published survey line of Geoscience Australia, on GRS 80.
    QTest::newRow("Flinders Peak to Buninyong") << 6378137.0 << 298.257222101 << -37.95103342 << -37.65282114
                                               << 144.42486789 << 143.92649554 << 54972.271 << 0.01;
    // Along the parallel at 60°S a degree is about half a degree on the equator.
    QTest::newRow("parallel -60") << a << f << -60.0 << -60.0 << 0.0 << 1.0 << 55799.97 << 1.0;
    // An inverse flattening of 0 denotes a sphere and must not be used as a divisor. On a radius
    // of 1 the way from the equator to the pole is a quarter circle, pi / 2.
    QTest::newRow("sphere quarter") << 1.0 << 0.0 << 0.0 << 90.0 << 0.0 << 0.0 << M_PI / 2 << 1e-12;
    QTest::newRow("reversed order") << a << f << -60.0 << -60.0 << 1.0 << 0.0 << 55799.97 << 1.0;
}

void TstPdmvGeoScale::geodesic()
{
    QFETCH(double, a);
    QFETCH(double, inverse);
    QFETCH(double, lat1);
    QFETCH(double, lat2);
    QFETCH(double, lon1);
    QFETCH(double, lon2);
    QFETCH(double, metres);
    QFETCH(double, tolerance);
    // Both latitudes come before both longitudes in this call. Passing the points as pairs would
    // compile just as well and measure something else.
    const double d = geodesicDistance(a, inverse, lat1, lat2, lon1, lon2);
    QVERIFY2(std::fabs(d - metres) <= tolerance, qPrintable(QString::number(d, 'f', 6)));
}

void TstPdmvGeoScale::hiddenDrawsNothing()
{
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    project->setProjection(wktOfEpsg(31983));
    MapArea map(400, 300, 500000, 508000, 7400000, 7406000);
    map.scale->setProject(project.data());
    // Position 0 hides the bar; the values 1 to 4 select a corner. Row 20, probed below, is the
    // row a bar in a bottom corner would occupy.
    map.scale->setPosition(0);
    map.draw();
    QCOMPARE(map.darkRun(20), 0);
    QCOMPARE(map.scale->lastLayout().barLength, 0);
    QVERIFY(map.scale->unitLabel().isEmpty());
    QCOMPARE(QString(map.scale->className()), QString("PdmvGeoGraphicScale"));
    QVERIFY(map.scale->inherits("PdmvGeoGraphicScale"));
    QVERIFY(map.scale->inherits("SgObject"));
}

// The three geographic rows share the same window of one degree and differ only in latitude, so a
// bar sized from degrees alone would pass at the equator and fail further south. 100 px are about
// 13.9 km at the equator and about 7 km at 60°S.
void TstPdmvGeoScale::renderedBarMatchesGround_data()
{
    QTest::addColumn<int>("epsg");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("y2");
    // 800 px over 8000 m: 100 px are 1 km.
    QTest::newRow("utm 23S 8 km") << 31983 << 500000.0 << 508000.0 << 7400000.0 << 7406000.0;
    QTest::newRow("geographic equator") << 4326 << -45.0 << -44.0 << 0.0 << 0.75;
    QTest::newRow("geographic 23S") << 4326 << -45.0 << -44.0 << -23.0 << -22.25;
    // At 60°S a degree of longitude is half as long on the ground.
    QTest::newRow("geographic 60S") << 4326 << -45.0 << -44.0 << -60.0 << -59.25;
}

void TstPdmvGeoScale::renderedBarMatchesGround()
{
    QFETCH(int, epsg);
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(double, y1);
    QFETCH(double, y2);
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    project->setProjection(wktOfEpsg(epsg));
    MapArea map(800, 600, x1, x2, y1, y2);
    map.scale->setProject(project.data());
    // The layout read below is the one used by this drawing, so draw has to come first. No
    // position is set: the start at column 20 in row 20 also confirms that the bottom-left corner
    // is the default.
    map.draw();
    const PdmvGeoGraphicScale::Layout &l = map.scale->lastLayout();
    int start = 0;
    const int drawn = map.darkRun(20, &start);
    QCOMPARE(start, 20);
    // A line from one end to the other includes both end pixels, so a bar of 100 px darkens 101.
    // One more pixel either way is allowed for rasterising.
    QVERIFY2(std::abs(drawn - (l.barLength + 1)) <= 1, qPrintable(QString::number(drawn)));
    // The ground length of the drawn bar along the bottom parallel against its label.
    const double worldPerPixel = (x2 - x1) / 799.0;
    // For a projected map this is already metres. For EPSG 4326 it is still degrees of longitude,
    // and the branch below replaces it with the geodesic length between two points on the parallel
    // y1. A bar of 100 px spans 100 / 799 = 0.125 degrees.
    double ground = l.barLength * worldPerPixel;
    if (epsg == 4326) {
        OGRSpatialReference reference;
        reference.importFromEPSG(4326);
        ground = geodesicDistance(reference, y1, y1, x1, x1 + ground);
    }
    const double perUnit = l.unit == "Km" ? 1000.0 : l.unit == "cm" ? 0.01 : 1.0;
    const double labelled = l.value * perUnit;
    // The bar has a whole number of pixels, so its length can be off by half a pixel, which is 0.5
    // percent of a 100 px bar. The limit of 1 percent leaves room for that but not for a wrong
    // unit or latitude.
    QVERIFY2(std::fabs(ground - labelled) / labelled < 0.01,
             qPrintable(QString("%1 m drawn for %2 %3").arg(ground).arg(l.value).arg(l.unit)));
}

void TstPdmvGeoScale::corners_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("top");
    QTest::newRow("top-left") << 1 << false << true;
    QTest::newRow("top-right") << 2 << true << true;
    QTest::newRow("bottom-left") << 3 << false << false;
    QTest::newRow("bottom-right") << 4 << true << false;
}

void TstPdmvGeoScale::corners()
{
    QFETCH(int, position);
    QFETCH(bool, right);
    QFETCH(bool, top);
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    project->setProjection(wktOfEpsg(31983));
    // 100 px are about 752 m: a bar of 800 m.
    MapArea map(400, 300, 500000, 503000, 7400000, 7403000);
    map.scale->setProject(project.data());
    map.scale->setPosition(position);
    map.draw();
    const PdmvGeoGraphicScale::Layout &l = map.scale->lastLayout();
    QCOMPARE(l.unit, QString("m"));
    QCOMPARE(l.value, 800.0);
    // The box is 60 px high and the bar lies 20 px above its lower edge. In a top corner the box
    // begins at device row 300 - 60 = 240, so the bar is in row 260.
    const int row = top ? 300 - 60 + 20 : 20;
    int start = 0;
    // The comparison is not an equality because the run includes both end pixels of the bar.
    QVERIFY(map.darkRun(row, &start) >= l.barLength);
    // On the right the box ends at the edge of the map. 3000 m over 399 steps make 100 px equal
    // 751.9 m, so 800 m take 106 px, the box is 146 px wide and the bar starts at 400 - 146 + 20 =
    // 274.
    QCOMPARE(start, right ? 400 - l.boxWidth + 20 : 20);
}

void TstPdmvGeoScale::golden()
{
    // A geographic map at 60°S in the bottom-right corner, a UTM map in the top-left one.
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    QImage both(400, 400, QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter out(&both);
    int row = 0;
    for (int epsg : {4326, 31983}) {
        // The projection changes before the new map is built and drawn, so each half of the
        // picture shows the units and bar length of its own projection.
        project->setProjection(wktOfEpsg(epsg));
        std::unique_ptr<MapArea> map = epsg == 4326
            ? std::make_unique<MapArea>(400, 200, -45.0, -44.5, -60.0, -59.75)
            : std::make_unique<MapArea>(400, 200, 500000.0, 504000.0, 7400000.0, 7402000.0);
        map->scale->setProject(project.data());
        map->scale->setPosition(epsg == 4326 ? 4 : 1);
        map->draw();
        // The map and its image are gone at the end of the loop step, so the pixels are copied
        // into the common picture now.
        out.drawImage(0, row, *map->painter->screenImage());
        row += 200;
    }
    // The painter is closed before the comparison so that the picture is complete and no longer
    // being painted on.
    out.end();
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(both, QStringLiteral(ZORNA_TEST_DATA "/pdmv/geoScale.png"), &message),
             qPrintable(message));
}

// Each side of a history entry is written once: later calls to recordBefore or recordAfter are
// ignored. An entry counts as changed only when both sides are recorded and differ.
void TstPdmvGeoScale::zoomStateRecordsOnce()
{
    PdmvGeoTaskZoom task(nullptr, nullptr);
    PdmvGeoZoomState state(&task, nullptr);
    QVERIFY(!state.changed());
    const PdmvGeoZoomArea area{1, 2, 3, 4};
    // The scale is stored as an integer and cut, not rounded: 5000.9 becomes 5000.
    state.recordBefore(5000.9, &area);
    state.recordBefore(7000, nullptr);
    QCOMPARE(state.before()->scale, 5000);
    QCOMPARE(state.before()->area, area);
    QVERIFY(!state.changed());
    // A null area is accepted and stored as a default area, as the comparison below shows. The
    // following call with other values must leave this record alone.
    state.recordAfter(2500, nullptr);
    state.recordAfter(100, &area);
    QCOMPARE(state.after()->scale, 2500);
    QCOMPARE(state.after()->area, PdmvGeoZoomArea());
    QVERIFY(state.changed());
}

void TstPdmvGeoScale::zoomStateUndoRedo()
{
    PdmvGeoTaskZoom task(nullptr, nullptr);
    QSignalSpy scales(&task, &PdmvGeoTaskZoom::scaleChanged);
    task.setScale(10000);
    auto *state = new PdmvGeoZoomState(&task, nullptr);
    // The state before the zoom has a scale but no area. Undo must bring back that absence, not an
    // area of zeros, so zoomAreaBounds is expected to be null after zoomPrevious.
    state->recordBefore(task.scale(), task.zoomAreaBounds());
    task.setZoomArea(10, 20, 30, 40);
    task.setScale(5000);
    state->recordAfter(task.scale(), task.zoomAreaBounds());
    task.pushZoomState(state);
    // The signals so far come from the set-up. Dropping them lets the count below show that one
    // step back reports the scale exactly once.
    scales.clear();

    task.zoomPrevious();
    QCOMPARE(task.scale(), 10000);
    QVERIFY(!task.zoomAreaBounds());
    QCOMPARE(scales.count(), 1);
    QCOMPARE(scales.at(0).at(0).toInt(), 10000);

    task.zoomNext();
    QCOMPARE(task.scale(), 5000);
    QVERIFY(task.zoomAreaBounds());
    QCOMPARE(*task.zoomAreaBounds(), (PdmvGeoZoomArea{10, 20, 30, 40}));
    QCOMPARE(scales.last().at(0).toInt(), 5000);
}

// The stack discards an entry whose two sides are equal, so a zoom without effect leaves no empty
// step in the history. The second half changes only the last bound of the area, at the same scale,
// and that is enough for the entry to be kept.
void TstPdmvGeoScale::zoomStateWithoutChangeIsDropped()
{
    PdmvGeoTaskZoom task(nullptr, nullptr);
    task.setScale(2000);
    task.setZoomArea(0, 1, 0, 1);
    TstZoomStack stack;
    auto *same = new PdmvGeoZoomState(&task, nullptr);
    same->recordBefore(task.scale(), task.zoomAreaBounds());
    same->recordAfter(task.scale(), task.zoomAreaBounds());
    stack.push(same);
    QCOMPARE(stack.count(), 0);
    auto *moved = new PdmvGeoZoomState(&task, nullptr);
    moved->recordBefore(task.scale(), task.zoomAreaBounds());
    task.setZoomArea(0, 1, 0, 2);
    moved->recordAfter(task.scale(), task.zoomAreaBounds());
    stack.push(moved);
    QCOMPARE(stack.count(), 1);
}

void TstPdmvGeoScale::zoomStateScrollOnlyCounts()
{
    PdmvScrollCanvas canvas;
    canvas.resize(200, 200);
    // A scroll bar limits setValue to its range, so the range is set by hand to make the value 400
    // below possible on a canvas that is never shown.
    canvas.verticalScrollBar()->setRange(0, 800);
    PdmvGeoTaskZoom task(nullptr, nullptr);
    task.setScale(1000);
    PdmvGeoZoomState state(&task, &canvas);
    state.recordBefore(task.scale(), nullptr);
    const int before = canvas.verticalScrollBar()->value();
    canvas.verticalScrollBar()->setValue(400);
    state.recordAfter(task.scale(), nullptr);
    QVERIFY(canvas.verticalScrollBar()->value() != before);
    QVERIFY(state.changed());
    // Undo is called on the entry directly, without a stack. Scale and area are the same on both
    // sides here, so only the scroll position can be restored.
    state.undo();
    QCOMPARE(canvas.verticalScrollBar()->value(), before);
}

// The macro needs only the complete class, so test functions may be defined after it. They are run
// all the same, because Qt Test finds them through the slot declarations.
QTEST_MAIN(TstPdmvGeoScale)
void TstPdmvGeoScale::geodesicNearAntipodesEnds_data()
{
    QTest::addColumn<double>("lon2");
    QTest::newRow("179.5") << 179.5;
    QTest::newRow("179.9") << 179.9;
    QTest::newRow("180") << 180.0;
}

// Vincenty's iteration does not converge near antipodal points: the step limit ends it with a
// finite length of about half the meridian.
void TstPdmvGeoScale::geodesicNearAntipodesEnds()
{
    QFETCH(double, lon2);
    // The first point is on the equator at longitude 0 and the second half a degree north of it,
    // so even at 180 degrees the points are close to opposite but not exactly so.
    const double d = geodesicDistance(6378137.0, 298.257223563, 0.0, 0.5, 0.0, lon2);
    QVERIFY2(std::isfinite(d), qPrintable(QString::number(d)));
    // Half a meridian is about 20,004 km. The range is wide because an iteration stopped at its
    // limit gives an estimate, not an exact length.
    QVERIFY2(d > 19.0e6 && d < 20.1e6, qPrintable(QString::number(d, 'f', 1)));
}

// The denominator is ground per pixel in millimetres times pixels per millimetre, cut to an
// integer: 1.0e7 / 1000 x 96 / 25.4 = 37795.3 gives 37795, and 18897.6 gives 18897. A result
// beyond an int, or one that is not a number, reports false with 0. A viewport without pixels also
// yields 0 but is not an error.
void TstPdmvGeoScale::denominator_data()
{
    QTest::addColumn<double>("groundMm");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("expected");
    // 10 km over 1000 pixels at 96 dpi: 10 mm of ground per pixel, 96 / 25.4 pixels per mm.
    QTest::newRow("10 km at 96 dpi") << 1.0e7 << 1000 << 96.0 << true << 37795;
    QTest::newRow("twice the window halves N") << 1.0e7 << 2000 << 96.0 << true << 18897;
    QTest::newRow("144 dpi") << 1.0e7 << 1000 << 144.0 << true << 56692;
    QTest::newRow("overflow") << 1.0e15 << 1 << 96.0 << false << 0;
    QTest::newRow("no viewport") << 1.0e7 << 0 << 96.0 << true << 0;
    QTest::newRow("not a number") << std::nan("") << 100 << 96.0 << false << 0;
}

void TstPdmvGeoScale::denominator()
{
    QFETCH(double, groundMm);
    QFETCH(int, pixels);
    QFETCH(double, dpi);
    QFETCH(bool, fits);
    QFETCH(int, expected);
    // Starting from -1 shows that the function writes its output in the failing cases too, since 0
    // is expected there.
    int n = -1;
    QCOMPARE(PdmvGeoTaskZoom::denominatorFor(groundMm, pixels, dpi, &n), fits);
    QCOMPARE(n, expected);
    if (fits && expected > 0) {
        // At N the ground fills the window it was computed for, to a pixel.
        const double needed = PdmvGeoTaskZoom::neededPixels(groundMm, n, dpi);
        // Cutting N makes the map slightly larger than the window: at 37795 the first row needs
        // 1000.007 pixels. The difference has to stay below one pixel.
        QVERIFY2(std::fabs(needed - pixels) < 1.0, qPrintable(QString::number(needed)));
    }
}

// Both ends are moved by the same amount, so the width is kept: -190 and -170 shift by 10 to -180
// and -160. The ends may come in either order, and a value exactly on the limit is not moved.
void TstPdmvGeoScale::clampLongitude_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("clampedA");
    QTest::addColumn<double>("clampedB");
    QTest::newRow("inside") << -50.0 << -40.0 << -50.0 << -40.0;
    QTest::newRow("west of -180") << -190.0 << -170.0 << -180.0 << -160.0;
    QTest::newRow("east of 180") << 185.0 << 170.0 << 180.0 << 165.0;
    QTest::newRow("at the edge") << 180.0 << 170.0 << 180.0 << 170.0;
}

void TstPdmvGeoScale::clampLongitude()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, clampedA);
    QFETCH(double, clampedB);
    // The two arguments are changed in place, so a and b hold the results from here on.
    PdmvGeoTaskZoom::clampLongitude(a, b);
    QCOMPARE(a, clampedA);
    QCOMPARE(b, clampedB);
}

void TstPdmvGeoScale::degreesToMetres()
{
    // One degree of a 6,371 km sphere: 111,194.93 m (3.14 gave 111,138.8 m).
    QVERIFY(std::fabs(PdmvGeoTaskZoom::degreesToMetres(1.0) - 111194.9266) < 1e-3);
    // The sign is dropped, so the order in which two longitudes were subtracted does not matter.
    QCOMPARE(PdmvGeoTaskZoom::degreesToMetres(-2.0), PdmvGeoTaskZoom::degreesToMetres(2.0));
    QCOMPARE(PdmvGeoTaskZoom::degreesToMetres(0.0), 0.0);
}

// A geographic system is reported whatever its text says. Otherwise the text has to contain UTM in
// capitals, because the search is case-sensitive, as the lower-case row fixes.
void TstPdmvGeoScale::scaleReported_data()
{
    QTest::addColumn<QString>("projection");
    QTest::addColumn<bool>("geographic");
    QTest::addColumn<bool>("reported");
    QTest::newRow("geographic") << QString("GEOGCS[\"SIRGAS 2000\"]") << true << true;
    QTest::newRow("UTM") << QString("PROJCS[\"SIRGAS 2000 / UTM zone 23S\"]") << false << true;
    QTest::newRow("lower-case utm") << QString("PROJCS[\"utm 23S\"]") << false << false;
    QTest::newRow("other projection") << QString("PROJCS[\"Polyconic\"]") << false << false;
}

void TstPdmvGeoScale::scaleReported()
{
    QFETCH(QString, projection);
    QFETCH(bool, geographic);
    QFETCH(bool, reported);
    QCOMPARE(PdmvGeoTaskZoom::scaleReported(projection, geographic), reported);
}

// The screen value of 109 differs from the override of 96, so each result shows which source was
// used. Zero and text that is not a number count as no override.
void TstPdmvGeoScale::dpiOverride_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<double>("dpi");
    QTest::newRow("none") << QVariant() << 109.0;
    QTest::newRow("override") << QVariant(96) << 96.0;
    QTest::newRow("zero keeps the screen") << QVariant(0) << 109.0;
    QTest::newRow("text keeps the screen") << QVariant(QString("abc")) << 109.0;
}

void TstPdmvGeoScale::dpiOverride()
{
    QFETCH(QVariant, setting);
    QFETCH(double, dpi);
    QSettings settings;
    const QString key = QStringLiteral("display/dpiOverride");
    const QVariant old = settings.value(key);
    if (setting.isValid())
        settings.setValue(key, setting);
    else
        settings.remove(key);
    const double got = PdmvGeoTaskZoom::effectiveDpi(109.0);
    // The old setting is put back before the comparison, because a failing QCOMPARE returns from
    // the function at once and would leave the row's value for the next tests.
    if (old.isValid())
        settings.setValue(key, old);
    else
        settings.remove(key);
    QCOMPARE(got, dpi);
}

void TstPdmvGeoScale::zoomByFactorSteps()
{
    PdmvGeoTaskZoom task(nullptr, nullptr);
    QSignalSpy scales(&task, &PdmvGeoTaskZoom::scaleChanged);
    // Before the first scale is known nothing changes.
    QVERIFY(!task.zoomByFactor(0.75));
    // A refused zoom leaves the fitted state in place; only a successful one ends it, as the check
    // after the first real step shows.
    QVERIFY(task.fitted());
    QCOMPARE(scales.count(), 0);
    task.setScale(10000);
    QVERIFY(task.zoomByFactor(0.75));
    QCOMPARE(task.scale(), 7500);
    QVERIFY(!task.fitted());
    QVERIFY(task.zoomByFactor(1.5));
    // Zooming in then out does not return: 10000 x 0.75 x 1.5.
    QCOMPARE(task.scale(), 11250);
    QCOMPARE(scales.count(), 3);
    QCOMPARE(scales.last().at(0).toInt(), 11250);
    // A factor that would leave an int is refused and keeps N.
    QVERIFY(!task.zoomByFactor(1e12));
    QVERIFY(!task.zoomByFactor(0));
    QCOMPARE(task.scale(), 11250);
    // The three signals are the one from setScale and the two from the accepted steps. Refused
    // factors must not emit anything.
    QCOMPARE(scales.count(), 3);
}

void TstPdmvGeoScale::computeScale_data()
{
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<double>("heightMm");
    QTest::addColumn<QSize>("device");
    QTest::addColumn<bool>("geographic");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("warnings");
    // 8 km by 6 km in an 800 x 400 viewport at 96 dpi: Nh = 37795, Nv = 56692.
    const QSize big(4000, 4000);
    // At 37795 the map is 800 px wide and 600 px high, more than the viewport's 400 px, but the
    // device can hold it. The geographic row takes 56692 instead, where the whole map fits into
    // the viewport at about 533 x 400 px.
    QTest::newRow("projected takes the smaller") << 8.0e6 << 6.0e6 << big << false << 37795 << 0;
    QTest::newRow("geographic takes the larger") << 8.0e6 << 6.0e6 << big << true << 56692 << 0;
    // At the smaller N the map is 600 px high: a 500 px device cannot hold it.
    QTest::newRow("device too small") << 8.0e6 << 6.0e6 << QSize(4000, 500) << false << 56692 << 0;
    // When one direction overflows, the other supplies the scale and one warning is given. With
    // both lost the scale is 0.
    QTest::newRow("horizontal overflow") << 1.0e15 << 6.0e6 << big << true << 56692 << 1;
    QTest::newRow("both overflow") << 1.0e15 << 1.0e15 << big << false << 0 << 2;
}

void TstPdmvGeoScale::computeScale()
{
    QFETCH(double, widthMm);
    QFETCH(double, heightMm);
    QFETCH(QSize, device);
    QFETCH(bool, geographic);
    QFETCH(int, scale);
    QFETCH(int, warnings);
    const PdmvGeoScaleResult r =
        PdmvGeoTaskZoom::computeScale(widthMm, heightMm, QSize(800, 400), device, 96, 96, geographic);
    QCOMPARE(int(r.scale), scale);
    // Splitting an empty string gives a list with one empty entry, so the case without warnings is
    // handled separately; otherwise one line would be counted instead of none.
    const QStringList lines = r.warnings.isEmpty() ? QStringList() : r.warnings.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), warnings);
    if (warnings > 0)
        QVERIFY(lines.first().contains(QStringLiteral("horizontal")));
}

void TstPdmvGeoScale::largerWindowShowsMoreAtSameScale_data()
{
    QTest::addColumn<bool>("geographic");
    QTest::newRow("projected") << false;
    QTest::newRow("geographic") << true;
}

void TstPdmvGeoScale::largerWindowShowsMoreAtSameScale()
{
    QFETCH(bool, geographic);
    // 0.1 degree or 10 km square, shown at 1:100000 at 96 dpi.
    const PdmvGeoZoomArea limits =
        geographic ? PdmvGeoZoomArea{-45.0, -44.9, -23.0, -22.9} : PdmvGeoZoomArea{500000, 510000, 7400000, 7410000};
    // Ground lengths are passed in millimetres, hence the factor of 1000 on the metres.
    const double ground =
        (geographic ? PdmvGeoTaskZoom::degreesToMetres(0.1) : 10000.0) * 1000.0;
    const PdmvGeoCanvasFit small =
        PdmvGeoTaskZoom::fitCanvas(limits, ground, ground, 100000, QSize(600, 500), 96, 96, geographic);
    const PdmvGeoCanvasFit large =
        PdmvGeoTaskZoom::fitCanvas(limits, ground, ground, 100000, QSize(1200, 1000), 96, 96, geographic);
    QVERIFY(small.warnings.isEmpty());
    // The canvas the map needs depends on N only (377 px for 10 km, 420 px for 0.1 degree).
    const int needed = geographic ? 420 : 377;
    QCOMPARE(small.width, needed);
    QCOMPARE(large.width, needed);
    const double smallWidth = small.limits.maxX - small.limits.minX;
    const double largeWidth = large.limits.maxX - large.limits.minX;
    // The widened extent fills the device exactly at the same N: twice the window, twice the map.
    QVERIFY2(std::fabs(largeWidth / smallWidth - 2.0) < 1e-9, qPrintable(QString::number(largeWidth / smallWidth)));
    // The unrounded pixel count is used here, because the extent is widened with the exact scale:
    // 10000 / 377.95 = 26.46 m per pixel, so 600 px show about 15875 m. The cut value of 377 would
    // miss the tight tolerance below.
    const double perPixel = (limits.maxX - limits.minX) / PdmvGeoTaskZoom::neededPixels(ground, 100000, 96);
    QVERIFY(std::fabs(smallWidth / perPixel - 600.0) < 1e-6);
    // Both ends move by the same amount, so the map stays centred.
    QVERIFY(std::fabs((small.limits.minX + small.limits.maxX) - (limits.minX + limits.maxX)) < 1e-6);
    QVERIFY(std::fabs((large.limits.maxY - large.limits.minY) / (small.limits.maxY - small.limits.minY) - 2.0) < 1e-9);
}

void TstPdmvGeoScale::fitCanvasOverflowWarns()
{
    const PdmvGeoZoomArea limits{0, 1, 0, 1};
    // At 1:1 the ground of 1.0e15 mm needs about 3.8e15 pixels, beyond an int in both directions,
    // so both sizes are 0. The height is reported before the width, unlike in computeScale, whose
    // first line is the horizontal one.
    const PdmvGeoCanvasFit fit = PdmvGeoTaskZoom::fitCanvas(limits, 1.0e15, 1.0e15, 1, QSize(100, 100), 96, 96, false);
    QCOMPARE(fit.width, 0);
    QCOMPARE(fit.height, 0);
    const QStringList lines = fit.warnings.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("Altura")));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("Largura")));
    // Near the date line the widened longitudes stay inside [-180, 180].
    const double ground = PdmvGeoTaskZoom::degreesToMetres(0.1) * 1000.0;
    const PdmvGeoCanvasFit east = PdmvGeoTaskZoom::fitCanvas(PdmvGeoZoomArea{179.85, 179.95, 0, 0.1}, ground, ground,
                                                             100000, QSize(1200, 1000), 96, 96, true);
    // 1200 px cover about 0.2855 degrees. Centred on 179.9 the extent would reach 180.043, so it
    // is moved west until it ends at 180. The last check shows that it is moved and not cut: its
    // width still matches the scale.
    QCOMPARE(east.limits.maxX, 180.0);
    QVERIFY(east.limits.minX >= -180.0);
    QVERIFY(std::fabs((east.limits.maxX - east.limits.minX) - 0.1 * 1200 / PdmvGeoTaskZoom::neededPixels(ground, 100000, 96)) < 1e-9);
}

#include "tst_pdmvGeoScale.moc"
