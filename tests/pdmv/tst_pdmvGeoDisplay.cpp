// The map display built over the shipped display script: its furniture (the hidden axis areas,
// the compass rose kept in its corner at its pixel size, the scale bar), the raster images and
// their extent in the axes' limits, and the well series with its names placed where they cover
// nothing already drawn.
#include "geoDataMapLoader.h"
#include "goldenImage.h"
#include "mapImage.h"
#include "pdmvCanvas.h"
#include "pdmvCompassRoseImage.h"
#include "pdmvGeoDisplay.h"
#include "pdmvGeoGraphicScale.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvTaskGeoTip.h"
#include "pdmvWellGeoSeries.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgDefs.h"
#include "sgGraphic.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgLineSeries.h"
#include "sgVectorDataSrc.h"
#include "sglInit.h"
#include "zornaTestUnits.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <gdal_priv.h>

#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Builds a map display on a canvas of a given size, fixes the map window and returns the painted
// pixels. The tests go through it in that order: build(), then setWindow() and changes to the
// display's objects, then render(), after which the picture or the state left by the drawing is
// examined.
struct TstMap
{
    // The order of the members counts: the graphic takes the canvas's address and the display is
    // made by the graphic, so they must be destroyed in reverse. The destructor also drops the
    // display first.
    PdmvCanvas canvas;
    PdmvGraphic graphic{&canvas};
    std::unique_ptr<PdmvGeoDisplay> display;

    TstMap(int w, int h) { canvas.resize(w, h); }
    ~TstMap() { display.reset(); }

    // The factory passed to createGeoDisplay() makes the display, and this struct takes ownership
    // of the result. The returned pointer is only borrowed, and is null when no PdmvGeoDisplay
    // came back; callers then print the message.
    PdmvGeoDisplay *build(QString *message)
    {
        PdmvDisplay *made = graphic.createGeoDisplay(
            [](PdmvGraphic *host, LuaRef *table) -> PdmvDisplay * {
                // Set before the display is constructed, so that sizes in millimetres turn into
                // the same number of pixels whatever the screen's own resolution is.
                host->graphic()->painter()->setResolution(96, 96);
                return new PdmvGeoDisplay(host, table, nullptr);
            },
            message);
        display.reset(qobject_cast<PdmvGeoDisplay *>(made));
        return display.get();
    }

    // Auto mode goes off on both axes first, so that they hold the limits given here instead of
    // limits computed from the content.
    void setWindow(double x1, double x2, double y1, double y2)
    {
        display->hAxe()->setAutoMode(false);
        display->vAxe()->setAutoMode(false);
        display->hAxe()->setLimits(x1, x2);
        display->vAxe()->setLimits(y1, y2);
    }

    // Shows the canvas, waits until it is exposed, lays the graphic out and paints at once with
    // repaint(), so the picture is complete on return. The result is a null image when the window
    // is not exposed in time or there is no painter picture; callers check for that. The
    // conversion to RGB32 gives the pixel tests one known format.
    QImage render()
    {
        canvas.show();
        if (!QTest::qWaitForWindowExposed(&canvas))
            return QImage();
        graphic.relayout();
        canvas.setFullRepaint(true);
        canvas.repaint();
        SgPainter *painter = graphic.graphic() ? graphic.graphic()->painter() : nullptr;
        return painter && painter->screenImage() ? painter->screenImage()->convertToFormat(QImage::Format_RGB32)
                                                 : QImage();
    }
};

// The box of the pixels that are not white; a null rectangle when there are none.
QRect tstInkBox(const QImage &image)
{
    // Starts null, and uniting a null rectangle with another gives the other one, so the first
    // inked pixel sets the box: a single pixel at (5, 7) gives (5, 7, 1, 1). The mask leaves the
    // alpha byte out of the comparison with white.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The box of the opaque pixels of a picture.
QRect tstOpaqueBox(const QImage &picture)
{
    QRect box;
    // Guarantees an alpha value for each pixel. The threshold of 128 leaves out the faint rim of
    // smoothed strokes, which would widen the box.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Wells as (x, y, symbol) triples; -999 marks a missing symbol.
struct TstWells
{
    // Raw pointers because make() hands them to the data source; this struct does not delete them
    // itself.
    std::vector<double> *x = new std::vector<double>;
    std::vector<double> *y = new std::vector<double>;
    std::vector<double> *z = new std::vector<double>;
    std::unique_ptr<SgVectorDataSrc> source;
    std::unique_ptr<PdmvWellGeoSeries> series;

    // Meant to be called once per struct: the points are appended to the vectors, and the source
    // is then built over those same vectors. The returned series stays owned here.
    PdmvWellGeoSeries *make(const QList<QList<double>> &points)
    {
        for (const QList<double> &p : points) {
            x->push_back(p.at(0));
            y->push_back(p.at(1));
            z->push_back(p.at(2));
        }
        source = std::make_unique<SgVectorDataSrc>("wellDataSrc", x, "m", y, "m", z, "", true, true, true, true,
                                                   -999.0, false);
        series = std::make_unique<PdmvWellGeoSeries>("wellSymbolSeries", source.get());
        return series.get();
    }
    // The series was built over the source, so it goes first.
    ~TstWells()
    {
        series.reset();
        source.reset();
    }
};

// QRect's right() and bottom() are the last pixels inside, so the box has inclusive edges:
// QRect(0, 0, 10, 10) gives 0 to 9 both ways.
PdmvWellGeoSeries::Box tstBox(const QRect &r)
{
    return {r.left(), r.right(), r.top(), r.bottom()};
}

} // namespace

// Checks the display by its objects, by the pixels it paints and by the static helpers behind
// both. The tests that paint hide the furniture they don't examine by giving it position 0. Each
// test builds its own map, while the library set-up in initTestCase() is shared by all.
class TstPdmvGeoDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtFromTheScript();
    void roseCornerPixels_data();
    void roseCornerPixels();
    void roseDrawnInItsCorner_data();
    void roseDrawnInItsCorner();
    void roseKeepsItsPixelsWhenZoomed();
    void missingRosePictureIsEmpty();
    void mapImageExtentInTheLimits();
    void labelPlacement_data();
    void labelPlacement();
    void boxesOverlapWhenTouching_data();
    void boxesOverlapWhenTouching();
    void selectedWellColour_data();
    void selectedWellColour();
    void clusteredWellsRender();
    void tipTexts_data();
    void tipTexts();

private:
    // Holds the raster written by the image test and the loader's map folder; it is deleted along
    // with the test object.
    QTemporaryDir m_dir;
};

// Runs once before the other tests, which QtTest skips if it fails. The configuration directory is
// given to PdmvInit() here, before any display is built from its script.
void TstPdmvGeoDisplay::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    SglInit();
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvGeoDisplay::builtFromTheScript()
{
    TstMap map(400, 300);
    QString message;
    PdmvGeoDisplay *display = map.build(&message);
    QVERIFY2(display, qPrintable(message));
    QVERIFY(display->isValid());
    QCOMPARE(display->hAxe()->unit(), std::string("m"));
    QCOMPARE(display->vAxe()->unit(), std::string("m"));
    QVERIFY(display->hAxe() != display->vAxe());
    QCOMPARE(display->plotArea()->xAxe(), display->hAxe());
    // The display deletes the axes itself, so the plot area must not own them too.
    QVERIFY(!display->plotArea()->ownsAxes());
    QCOMPARE(display->axeAreaX()->name(), std::string("axeAreaX"));
    QCOMPARE(display->axeAreaY()->name(), std::string("axeAreaY"));
    QCOMPARE(display->compassRose()->name(), std::string("CompassRose"));
    QCOMPARE(display->graphicScale()->name(), std::string("GraphicScaleObject"));
    // Both on top of everything; the rose answers the tip's pick, the bar lets it through.
    bool rose = false, scale = false;
    for (const SgPlotArea::Entry &e : display->plotArea()->entries()) {
        if (e.object == display->compassRose()) {
            rose = true;
            QVERIFY(e.inTipQuery);
            QVERIFY(!e.owned);
            QCOMPARE(e.yAxe, display->vAxe());
        } else if (e.object == display->graphicScale()) {
            scale = true;
            QVERIFY(!e.inTipQuery);
            QVERIFY(!e.inSeriesHitTest);
        }
    }
    // The checks inside the loop run only for an object that is found, so without this line a
    // missing rose or scale bar would pass unnoticed.
    QVERIFY(rose && scale);
    QCOMPARE(display->compassRose()->level(), INT_MAX);
    QCOMPARE(display->graphicScale()->level(), INT_MAX);
    QCOMPARE(display->compassRose()->imageWidth(), 130);
    QCOMPARE(display->compassRose()->imageHeight(), 131);
    // Position 4 is the lower right corner, as in the table of roseCornerPixels_data().
    QCOMPARE(display->compassRose()->position(), 4);
    QCOMPARE(display->compassRose()->factor(), 100);
    // Every picture of the table is embedded at the same size.
    for (int key = 1; key <= 4; ++key) {
        display->compassRose()->setImage(key);
        QCOMPARE(display->compassRose()->width(), 130);
        QCOMPARE(display->compassRose()->height(), 131);
    }
    // The display deletes its axes while the state that also holds them is open.
    map.display.reset();
}

void TstPdmvGeoDisplay::roseCornerPixels_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("factor");
    // Built from two points, a QRect keeps them as given, so a top greater than the bottom is
    // preserved. That is the normal case here, as y counts up from the lower edge.
    QTest::addColumn<QRect>("corners"); // (x1, y1) and (x2, y2) as left, top, right, bottom
    // 400 × 300, picture 130 × 131, margin 3; at 25 % the box is 32.5 × 32.75 and truncates.
    QTest::newRow("upper left 100") << 1 << 1.0 << QRect(QPoint(3, 297), QPoint(133, 166));
    // The right edge is 400 - 3 = 397 and the left one 397 - 130 = 267; the top is 300 - 3 = 297
    // and the bottom 297 - 131 = 166.
    QTest::newRow("upper right 100") << 2 << 1.0 << QRect(QPoint(267, 297), QPoint(397, 166));
    QTest::newRow("lower left 100") << 3 << 1.0 << QRect(QPoint(3, 134), QPoint(133, 3));
    QTest::newRow("lower right 100") << 4 << 1.0 << QRect(QPoint(267, 134), QPoint(397, 3));
    // The truncation applies to the final coordinate, not to the size: 3 + 32.5 = 35.5 gives 35,
    // and 297 - 32.75 = 264.25 gives 264.
    QTest::newRow("upper left 25") << 1 << 0.25 << QRect(QPoint(3, 297), QPoint(35, 264));
    QTest::newRow("upper right 25") << 2 << 0.25 << QRect(QPoint(364, 297), QPoint(397, 264));
    QTest::newRow("lower left 25") << 3 << 0.25 << QRect(QPoint(3, 35), QPoint(35, 3));
    QTest::newRow("lower right 25") << 4 << 0.25 << QRect(QPoint(364, 35), QPoint(397, 3));
}

void TstPdmvGeoDisplay::roseCornerPixels()
{
    QFETCH(int, position);
    QFETCH(double, factor);
    QFETCH(QRect, corners);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    PdmvCompassRoseImage::cornerPixels(position, factor, 130, 131, 3, 400, 300, &x1, &y1, &x2, &y2);
    QCOMPARE(QRect(QPoint(x1, y1), QPoint(x2, y2)), corners);
}

void TstPdmvGeoDisplay::roseDrawnInItsCorner_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("imageKey");
    // Every position is drawn at two sizes, and position % 4 + 1 varies the picture along the way:
    // position 0 takes picture 1, position 3 takes 4 and position 4 takes 1 again.
    for (int position = 0; position <= 4; ++position)
        for (int factor : {100, 25})
            QTest::addRow("position %d at %d%%", position, factor) << position << factor << position % 4 + 1;
    QTest::newRow("twice the size") << 4 << 200 << 2;
}

// The picture's opaque part lands where its corners put it in device pixels (y up).
void TstPdmvGeoDisplay::roseDrawnInItsCorner()
{
    QFETCH(int, position);
    QFETCH(int, factor);
    QFETCH(int, imageKey);
    TstMap map(400, 300);
    QString message;
    QVERIFY2(map.build(&message), qPrintable(message));
    map.setWindow(0, 1000, 0, 1000);
    // Hides the scale bar, so that the rose is the only thing left that can put ink on the white
    // canvas.
    map.display->graphicScale()->setPosition(0);
    PdmvCompassRoseImage *rose = map.display->compassRose();
    rose->setImage(imageKey);
    rose->setPosition(position);
    rose->setFactor(factor);
    const QImage image = map.render();
    QVERIFY(!image.isNull());
    const QRect ink = tstInkBox(image);
    // With rose and bar both hidden the whole picture must be white, which also shows that the
    // axis areas draw nothing.
    if (position == 0) {
        QVERIFY2(ink.isNull(), "the hidden rose drew");
        return;
    }
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Uses the size of the painted picture instead of the 400 × 300 asked for, so the expectation
    // follows the device really drawn on.
    PdmvCompassRoseImage::cornerPixels(position, factor / 100.0, 130, 131, 3, image.width(), image.height(), &x1, &y1,
                                       &x2, &y2);
    const QImage picture(QStringLiteral(":/Pdmv/globals/images/compassRose0%1.png").arg(imageKey));
    // The picture has transparent margins, so the ink is compared with its opaque part and not
    // with the full corner box.
    const QRect art = tstOpaqueBox(picture);
    // y1 is the upper edge counted from the bottom: in the upper left corner of a picture 300 high
    // it is 297, which is row 300 - 297 = 3. The offsets of the opaque part inside the picture are
    // scaled by s and added to that.
    const double s = factor / 100.0;
    // Qt rows count down from the top.
    const QRect expected(QPoint(x1 + int(art.left() * s), image.height() - y1 + int(art.top() * s)),
                         QPoint(x1 + int(art.right() * s), image.height() - y1 + int(art.bottom() * s)));
    const QString why = QStringLiteral("ink %1,%2 %3x%4, expected %5,%6 %7x%8")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height());
    // Smoothing of the scaled strokes.
    const int slack = 2 + int(3 * (s - 1 > 0 ? s - 1 : 0));
    // The allowance is 2 pixels up to 100 % and 2 + 3 × (2 - 1) = 5 at 200 %, since enlarging also
    // widens the soft edges.
    QVERIFY2(qAbs(ink.left() - expected.left()) <= slack, qPrintable(why));
    QVERIFY2(qAbs(ink.top() - expected.top()) <= slack, qPrintable(why));
    QVERIFY2(qAbs(ink.right() - expected.right()) <= slack, qPrintable(why));
    QVERIFY2(qAbs(ink.bottom() - expected.bottom()) <= slack, qPrintable(why));
}

void TstPdmvGeoDisplay::roseKeepsItsPixelsWhenZoomed()
{
    TstMap map(400, 300);
    QString message;
    QVERIFY2(map.build(&message), qPrintable(message));
    // The scale bar's ink would otherwise be part of the measured box.
    map.display->graphicScale()->setPosition(0);
    map.setWindow(0, 1000, 0, 1000);
    const QRect before = tstInkBox(map.render());
    QVERIFY(!before.isNull());
    // The two windows stretch x and y very differently (12.75 by 9070, then 2,000,000 by 100,000).
    // A rose placed or sized in map units would move or change shape; here the box must stay
    // identical to the pixel.
    map.setWindow(420.5, 433.25, -70, 9000);
    QCOMPARE(tstInkBox(map.render()), before);
    map.setWindow(-1e6, 1e6, 7.4e6, 7.5e6);
    QCOMPARE(tstInkBox(map.render()), before);
}

void TstPdmvGeoDisplay::missingRosePictureIsEmpty()
{
    PdmvCompassRoseImage rose;
    // There is no picture for key 9: the key is kept but all sizes drop to 0. A valid key
    // afterwards must bring the sizes back, so the empty state is not permanent.
    rose.setImage(9);
    QCOMPARE(rose.imageKey(), 9);
    QCOMPARE(rose.imageWidth(), 0);
    QCOMPARE(rose.width(), 0);
    rose.setImage(3);
    QCOMPARE(rose.imageWidth(), 130);
    QCOMPARE(rose.width(), 130);
}

void TstPdmvGeoDisplay::mapImageExtentInTheLimits()
{
    // The GTiff driver can be looked up only after the drivers are registered.
    GDALAllRegister();
    const QString path = m_dir.filePath("extent.tif");
    GDALDataset *dataset = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
        QFile::encodeName(path).constData(), 10, 5, 1, GDT_Float32, nullptr);
    QVERIFY(dataset);
    // Origin x, pixel width, 0, origin y, 0, pixel height: 10 columns of 100 run from x = 5000 to
    // 6000, and 5 rows of -100 run from y = 9000 down to 8500. The limits checked below come from
    // these numbers.
    double transform[6] = {5000, 100, 0, 9000, 0, -100};
    dataset->SetGeoTransform(transform);
    std::vector<float> values(50, 2.0f);
    QCOMPARE(dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 10, 5, values.data(), 10, 5, GDT_Float32, 0, 0),
             CE_None);
    // Closing writes the data out to the file, so it must come before the loader opens the same
    // path.
    GDALClose(dataset);
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("E", path, QString(), QString(), QString(), nullptr,
                                                    m_dir.filePath("maps"), nullptr, &ok));
    QVERIFY(ok);
    // The image and its loader are declared before the map and so outlive the display that is
    // given a plain pointer to the image.
    std::unique_ptr<MapImage> image(loader->createMapImage());
    QVERIFY(image);

    TstMap map(400, 300);
    QString message;
    QVERIFY2(map.build(&message), qPrintable(message));
    TstWells wells;
    map.display->addSeries(wells.make({{0, 0, 1}, {100, 200, 1}}));
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    map.display->hAxe()->autoLimits(&x1, &x2);
    map.display->vAxe()->autoLimits(&y1, &y2);
    // The starting point with wells only: the limits end at the farthest well, far from the
    // raster.
    QVERIFY2(x2 <= 100 && y2 <= 200, qPrintable(QStringLiteral("%1 %2").arg(x2).arg(y2)));

    map.display->addMapImage(image.get());
    map.display->hAxe()->autoLimits(&x1, &x2);
    map.display->vAxe()->autoLimits(&y1, &y2);
    // The limits must join both contents: the wells hold the lower end at 0 and the raster pushes
    // the upper end to 6000, and likewise to 9000 for y.
    QVERIFY2(x1 <= 0 && x2 >= 6000, qPrintable(QStringLiteral("%1 %2").arg(x1).arg(x2)));
    QVERIFY2(y1 <= 0 && y2 >= 9000, qPrintable(QStringLiteral("%1 %2").arg(y1).arg(y2)));
    bool shown = false;
    for (const SgPlotArea::Entry &e : map.display->plotArea()->entries())
        shown = shown || (e.object == image.get() && e.inTipQuery && !e.owned);
    // The entry must answer the tip's query but not be owned by the plot area, as the image still
    // belongs to the unique_ptr above.
    QVERIFY(shown);

    map.display->removeMapImage(image.get());
    map.display->hAxe()->autoLimits(&x1, &x2);
    map.display->vAxe()->autoLimits(&y1, &y2);
    // 5000 and 8500 are the raster's lowest coordinates, so limits that end below them no longer
    // take in any part of it.
    QVERIFY2(x2 < 5000 && y2 < 8500, qPrintable(QStringLiteral("%1 %2").arg(x2).arg(y2)));
    for (const SgPlotArea::Entry &e : map.display->plotArea()->entries())
        QVERIFY(e.object != image.get());
    // The wells are declared after the map and are destroyed before it, so the display must let go
    // of the series first. The other tests that add wells end the same way.
    map.display->removeSeries(wells.series.get());
}

void TstPdmvGeoDisplay::labelPlacement_data()
{
    QTest::addColumn<QList<QList<double>>>("points");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<QStringList>("names");
    // The indexes of the wells that get a name, in ascending order.
    QTest::addColumn<QList<int>>("named");
    // Counts symbols and names together: two wells at the same place give 2 symbols and 2 names,
    // so 4. With the labels off or no names given, the symbols are not recorded either and the
    // count is 0.
    QTest::addColumn<int>("boxes");
    const QStringList two{QStringLiteral("Poço A"), QStringLiteral("Poço B")};
    const QStringList three = two + QStringList{QStringLiteral("Poço C")};
    QTest::newRow("same place") << QList<QList<double>>{{500, 500, 1}, {500, 500, 1}} << true << two
                                << QList<int>{0, 1} << 4;
    QTest::newRow("labels off") << QList<QList<double>>{{500, 500, 1}, {500, 500, 1}} << false << two << QList<int>{}
                                << 0;
    QTest::newRow("no names") << QList<QList<double>>{{500, 500, 1}, {500, 500, 1}} << true << QStringList()
                              << QList<int>{} << 0;
    QTest::newRow("outside the device") << QList<QList<double>>{{500, 500, 1}, {5000, 500, 1}, {500, 500, 1}} << true
                                        << three << QList<int>{0, 2} << 4;
    // Symbol boxes that start left of and below the canvas: negative cells of the box index.
    QTest::newRow("at the canvas' corner") << QList<QList<double>>{{0, 0, 1}, {0, 500, 1}} << true << two
                                           << QList<int>{0, 1} << 4;
    // The well visited first would write below, over the symbol of the well visited next.
    QTest::newRow("name clear of a later symbol")
        << QList<QList<double>>{{500, 450, 1}, {500, 500, 1}} << true << two << QList<int>{0, 1} << 4;
    // A well without a symbol gets no name either: one symbol and one name remain, so 2 boxes.
    QTest::newRow("missing symbol") << QList<QList<double>>{{500, 500, 1}, {500, 500, -999}} << true << two
                                    << QList<int>{0} << 2;
    // Four names around the symbol, the fifth well at the same place finds no room.
    QTest::newRow("crowded") << QList<QList<double>>{{500, 500, 1}, {500, 500, 1}, {500, 500, 1}, {500, 500, 1},
                                                     {500, 500, 1}}
                             << true << QStringList{"AAAA", "BBBB", "CCCC", "DDDD", "EEEE"} << QList<int>{1, 2, 3, 4}
                             << 9;
}

void TstPdmvGeoDisplay::labelPlacement()
{
    QFETCH(QList<QList<double>>, points);
    QFETCH(bool, labels);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, named);
    QFETCH(int, boxes);
    TstMap map(400, 300);
    QString message;
    QVERIFY2(map.build(&message), qPrintable(message));
    map.setWindow(0, 1000, 0, 1000);
    TstWells wells;
    PdmvWellGeoSeries *series = wells.make(points);
    // Set before the render, because the names are placed while drawing; anchors and boxes are
    // therefore read only afterwards.
    series->labelsShown = labels;
    series->names = names;
    map.display->addSeries(series);
    const QImage image = map.render();
    QVERIFY(!image.isNull());
    QCOMPARE(series->labelAnchors().keys(), named);
    QCOMPARE(int(series->occupiedBoxes().size()), boxes);
    // No name covers a symbol or another name.
    const std::vector<PdmvWellGeoSeries::Box> &all = series->occupiedBoxes();
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Wells at the same place have identical symbol boxes, and those may lie on each
            // other. Any other pair must be apart.
            const bool bothSymbols = all[i].left == all[j].left && all[i].bottom == all[j].bottom &&
                                     all[i].right == all[j].right && all[i].top == all[j].top;
            QVERIFY2(bothSymbols || !PdmvWellGeoSeries::overlap(all[i], all[j]),
                     qPrintable(QStringLiteral("boxes %1 and %2 overlap").arg(i).arg(j)));
        }
    if (QTest::currentDataTag() == QByteArray("same place")) {
        // The higher index goes first and takes the place below; the other one goes above.
        const PdmvWellGeoSeries::Box symbol = all[0];
        const QPoint below = series->labelAnchors().value(1), above = series->labelAnchors().value(0);
        // Both names start at the same x, so they differ only in lying below or above the symbol.
        QCOMPARE(below.x(), above.x());
        // The symbols take their room first, then the names.
        QCOMPARE(all[2].left, below.x());
        // Box coordinates count y upwards, so a name below the symbol has its top under the
        // symbol's bottom.
        QVERIFY(all[2].top < symbol.bottom);
        QCOMPARE(all[3].left, above.x());
        QVERIFY(all[3].bottom > symbol.top);
        // The gap between name and symbol is the same on both sides.
        QCOMPARE(all[3].bottom - symbol.top, symbol.bottom - all[2].top);
    }
    map.display->removeSeries(series);
}

void TstPdmvGeoDisplay::boxesOverlapWhenTouching_data()
{
    QTest::addColumn<QRect>("a");
    QTest::addColumn<QRect>("b");
    QTest::addColumn<bool>("overlap");
    QTest::newRow("apart") << QRect(0, 0, 10, 10) << QRect(20, 0, 10, 10) << false;
    // Edges are inclusive: the first box covers columns 0 to 9 and the second 9 to 18, so they
    // share column 9. In the row one pixel apart the second starts at 10 and nothing is shared.
    QTest::newRow("touching sides") << QRect(0, 0, 10, 10) << QRect(9, 0, 10, 10) << true;
    QTest::newRow("touching corners") << QRect(0, 0, 10, 10) << QRect(9, 9, 10, 10) << true;
    QTest::newRow("one pixel apart") << QRect(0, 0, 10, 10) << QRect(10, 0, 10, 10) << false;
    QTest::newRow("inside") << QRect(0, 0, 10, 10) << QRect(2, 2, 3, 3) << true;
    // Two bars that cross: neither has a corner inside the other, so a test of corners alone would
    // miss the overlap.
    QTest::newRow("across") << QRect(0, 4, 30, 2) << QRect(10, -10, 2, 40) << true;
    QTest::newRow("above") << QRect(0, 0, 10, 10) << QRect(0, -30, 10, 10) << false;
}

void TstPdmvGeoDisplay::boxesOverlapWhenTouching()
{
    QFETCH(QRect, a);
    QFETCH(QRect, b);
    QFETCH(bool, overlap);
    // Asked both ways round, since the answer must not depend on which box comes first.
    QCOMPARE(PdmvWellGeoSeries::overlap(tstBox(a), tstBox(b)), overlap);
    QCOMPARE(PdmvWellGeoSeries::overlap(tstBox(b), tstBox(a)), overlap);
}

void TstPdmvGeoDisplay::selectedWellColour_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("seriesColour");
    QTest::addColumn<QColor>("drawn");
    QTest::newRow("plain") << false << QColor(0, 0, 0) << QColor(0, 0, 0);
    QTest::newRow("plain blue") << false << QColor(0, 0, 255) << QColor(0, 0, 255);
    QTest::newRow("selected") << true << QColor(0, 0, 0) << QColor(255, 0, 0);
    QTest::newRow("selected blue") << true << QColor(0, 0, 255) << QColor(255, 0, 0);
    // Selection is shown in red, which would not stand out in a red series, so black takes its
    // place there.
    QTest::newRow("selected on red") << true << QColor(255, 0, 0) << QColor(0, 0, 0);
}

void TstPdmvGeoDisplay::selectedWellColour()
{
    QFETCH(bool, selected);
    QFETCH(QColor, seriesColour);
    QFETCH(QColor, drawn);
    TstMap map(200, 200);
    QString message;
    QVERIFY2(map.build(&message), qPrintable(message));
    map.setWindow(0, 1000, 0, 1000);
    // On a 200 × 200 canvas the full-size rose in the lower right corner spans x from 67 to 197
    // and y from 3 to 134, right over the well in the middle whose pixel is read below.
    map.display->compassRose()->setPosition(0);
    map.display->graphicScale()->setPosition(0);
    TstWells wells;
    // A dry hole: a disc in the mark colour. The other well is never selected.
    PdmvWellGeoSeries *series = wells.make({{500, 500, 0}, {200, 200, 0}});
    // 6 mm at 96 dots per inch is about 23 pixels, so a rounding difference of a pixel in the
    // well's position still reads the inside of the disc.
    series->markerStyle()->setSize(6, MM);
    series->color = SgColor(seriesColour.red(), seriesColour.green(), seriesColour.blue());
    if (selected)
        series->selectedPoints = {0};
    series->labelsShown = true;
    series->names = {QStringLiteral("Poço 1"), QStringLiteral("Poço 2")};
    map.display->addSeries(series);
    const QImage image = map.render();
    QVERIFY(!image.isNull());
    QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)), drawn);
    // The second well lies at 0.2 of the window in x and in y; as rows count from the top, its row
    // is at 0.8. On 200 × 200 pixels this gives column 40 and row 159. It keeps the series' colour
    // even when the first well is selected.
    const QPoint other(int(0.2 * (image.width() - 1) + 0.5), int(0.8 * (image.height() - 1) + 0.5));
    QCOMPARE(QColor(image.pixel(other)), seriesColour);
    // The name is written in the colour of its symbol.
    const QPoint anchor = series->labelAnchors().value(0);
    // value() gives (0, 0) for an index without an anchor, so this check is what tells a real
    // anchor from a missing one.
    QVERIFY(series->labelAnchors().contains(0));
    // The letters are smoothed into the white background, so the pixel with the smallest sum of
    // channels is taken as the one closest to the pen's true colour.
    QRgb darkest = qRgb(255, 255, 255);
    // The anchor counts y from the bottom, so its row is the height minus y. The search covers the
    // 12 rows above it and 30 columns to its right, cut off at the picture's edges.
    for (int x = anchor.x(); x < anchor.x() + 30 && x < image.width(); ++x)
        for (int y = qMax(0, image.height() - anchor.y() - 12); y < image.height() - anchor.y(); ++y) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) + qGreen(p) + qBlue(p) < qRed(darkest) + qGreen(darkest) + qBlue(darkest))
                darkest = p;
        }
    const QString seen = QColor(darkest).name();
    // Thin letters may not reach the full colour anywhere, hence the margin of 90 per channel; it
    // still tells black, red and blue apart.
    QVERIFY2(qAbs(qRed(darkest) - drawn.red()) < 90 && qAbs(qGreen(darkest) - drawn.green()) < 90 &&
                 qAbs(qBlue(darkest) - drawn.blue()) < 90,
             qPrintable(seen));
    // The series' own style keeps its colours.
    map.display->removeSeries(series);
}

void TstPdmvGeoDisplay::clusteredWellsRender()
{
    TstMap map(400, 300);
    QString message;
    QVERIFY2(map.build(&message), qPrintable(message));
    map.setWindow(0, 1000, 0, 1000);
    map.display->graphicScale()->setPosition(0);
    QList<QList<double>> points;
    QStringList names;
    for (int i = 0; i < 30; ++i) {
        // A spiral of wells closing in on the centre, symbols of every kind.
        const double r = 20 + 12.0 * i, a = i * 2.4;
        // The symbols run from 0 to 28, and the thirtieth well takes 0 again.
        points << QList<double>{500 + r * std::cos(a), 500 + 0.8 * r * std::sin(a), double(i % 29)};
        names << QStringLiteral("7-ZRN-%1-RJS").arg(i + 1);
    }
    TstWells wells;
    PdmvWellGeoSeries *series = wells.make(points);
    series->labelsShown = true;
    series->names = names;
    series->selectedPoints = {3, 17};
    map.display->addSeries(series);
    const QImage image = map.render();
    QVERIFY(!image.isNull());
    // Not every name finds room in the cluster. This lower bound reports a loss of names by their
    // number, before the pictures are compared.
    QVERIFY2(series->labelAnchors().size() >= 12, qPrintable(QString::number(series->labelAnchors().size())));
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/mapClusteredWells.png"),
                                          &message),
             qPrintable(message));
    map.display->removeSeries(series);
}

void TstPdmvGeoDisplay::tipTexts_data()
{
    QTest::addColumn<QString>("series"); // "wells" or a line series' name
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("well") << "wells" << 1 << "Poço B";
    // An index past the two names must give an empty text and not read beyond the list.
    QTest::newRow("well past the names") << "wells" << 5 << "";
    // For a line series the title is the part of its name before the dash, and only when the
    // section suffix follows. The index plays no part, as the next row shows with 3.
    QTest::newRow("section") << "Seção A - Section Line Serie" << 0 << "Seção A";
    // The spaces around the title are cut off.
    QTest::newRow("section with spaces") << "  Norte  -  Section Line Serie  " << 3 << "Norte";
    QTest::newRow("repeated dashes") << "Sul -- Section Line Serie" << 0 << "Sul";
    QTest::newRow("other series") << "Contorno - Shape" << 0 << "";
    QTest::newRow("no dash") << "Section Line Serie" << 0 << "";
}

void TstPdmvGeoDisplay::tipTexts()
{
    QFETCH(QString, series);
    QFETCH(int, index);
    QFETCH(QString, text);
    TstWells wells;
    PdmvWellGeoSeries *well = wells.make({{0, 0, 1}, {1, 1, 1}});
    well->names = {QStringLiteral("Poço A"), QStringLiteral("Poço B")};
    SgVectorDataSrc source("s", new std::vector<double>{0, 1}, "m", new std::vector<double>{0, 1}, "m", true, true,
                           false, 0, false);
    SgLineSeries line(series.toStdString(), &source);
    // The two pointers have different types, and the conditional needs one of them converted to
    // the common base.
    SgSeries *asked = series == QLatin1String("wells") ? static_cast<SgSeries *>(well) : &line;
    QCOMPARE(QString::fromStdString(PdmvTaskGeoTip::pointTitle(asked, index)), text);
    // Without a series under the mouse the title is empty.
    QVERIFY(PdmvTaskGeoTip::pointTitle(nullptr, 0).empty());
    // The compass rose shows no tip; a map picture does.
    PdmvCompassRoseImage rose;
    SgImage picture("picture");
    QVERIFY(PdmvTaskGeoTip::silentObject(&rose));
    QVERIFY(!PdmvTaskGeoTip::silentObject(&picture));
    QVERIFY(!PdmvTaskGeoTip::silentObject(nullptr));
}

QTEST_MAIN(TstPdmvGeoDisplay)
#include "tst_pdmvGeoDisplay.moc"
