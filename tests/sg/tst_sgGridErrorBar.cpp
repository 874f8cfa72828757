// Grid lines at the scale's marks and error bars with their caps.
#include "goldenImage.h"
#include "sgAxe.h"
#include "sgAxeMarker.h"
#include "sgBrush.h"
#include "sgErrorBar.h"
#include "sgGrid.h"
#include "sgLineSeries.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sgTransformation.h"
#include "sgVectorDataSrc.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

namespace {

// A well-log track of 101 x 401 pixels, one unit per pixel both ways: depth 900..1300 upwards
// on a vertical x axis, values 0..100 to the right on a horizontal y axis.
struct TstTrackFixture
{
    QWidget widget;
    std::unique_ptr<SgPainter> painter;
    std::unique_ptr<SgPlotArea> area;
    SgAxe *depth;
    SgAxe *value;

    TstTrackFixture()
    {
        widget.resize(101, 401);
        painter = std::make_unique<SgPainter>(&widget);
        painter->setResolution(96, 96);
        painter->begin();
        painter->screenImage()->fill(Qt::white);
        depth = new SgAxe("depth", SgAxe::X_AXE, SgAxe::VERTICAL, false);
        depth->setLimits(900, 1300);
        value = new SgAxe("gr", SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
        value->setLimits(0, 100);
        area = std::make_unique<SgPlotArea>(nullptr, "plot", nullptr, nullptr, nullptr, nullptr, depth, value, true);
        area->style()->pen()->setLineStyle(LS_NOLINE);
        area->transformation()->setDeviceRect(0, 100, 0, 400);
    }
    const QImage &image() const { return *painter->screenImage(); }
    // The colour at device point (x, y), y upwards.
    QColor at(int x, int y) const { return image().pixelColor(x, image().height() - 1 - y); }
    bool inked(int x, int y) const { return at(x, y) != QColor(Qt::white); }
    // The device positions along a row (rows: at column x) or a column (at row y) that carry ink.
    QVector<int> inkedRows(int x) const
    {
        QVector<int> r;
        for (int y = 0; y < image().height(); ++y)
            if (inked(x, y))
                r << y;
        return r;
    }
    QVector<int> inkedColumns(int y) const
    {
        QVector<int> r;
        for (int x = 0; x < image().width(); ++x)
            if (inked(x, y))
                r << x;
        return r;
    }
};

// A vector source that remembers which samples were read and counts its destructions.
class TstWatchedSrc : public SgVectorDataSrc
{
public:
    TstWatchedSrc(const std::vector<double> &x, const std::vector<double> &y)
        : SgVectorDataSrc("w", int(x.size()), x.data(), "", y.data(), "", true, -999, true)
    {
    }
    ~TstWatchedSrc() override { ++destroyed; }
    bool values(int i, double *x, double *y) const override
    {
        read.insert(i);
        return SgVectorDataSrc::values(i, x, y);
    }
    void setCurrentDomain() override
    {
        ++domainWrites;
        SgVectorDataSrc::setCurrentDomain();
    }
    void setCurrentDomain(double min, double max) override
    {
        ++domainWrites;
        SgVectorDataSrc::setCurrentDomain(min, max);
    }
    mutable std::set<int> read;
    int domainWrites = 0;
    static int destroyed;
};
int TstWatchedSrc::destroyed = 0;

} // namespace

class TstSgGridErrorBar : public QObject
{
    Q_OBJECT
private slots:
    void gridAtMarks_data();
    void gridAtMarks();
    void gridOffDevice();
    void gridSetAxe();
    void errorBars_data();
    void errorBars();
    void errorBarSkipsInvalidSamples();
    void errorBarSizeAndText();
    void errorBarOwnership();
    void decoratedPlotGolden();
};

void TstSgGridErrorBar::gridAtMarks_data()
{
    QTest::addColumn<bool>("onDepth");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<QVector<int>>("major");
    QTest::addColumn<int>("minorCount");
    // Major every 100 m (every 25 on the values), minor every 20 m (every 5).
    QTest::newRow("depth, major only") << true << false << QVector<int>{0, 100, 200, 300, 400} << 0;
    QTest::newRow("depth, with minor") << true << true << QVector<int>{0, 100, 200, 300, 400} << 16;
    QTest::newRow("values, major only") << false << false << QVector<int>{0, 25, 50, 75, 100} << 0;
    QTest::newRow("values, with minor") << false << true << QVector<int>{0, 25, 50, 75, 100} << 16;
}

void TstSgGridErrorBar::gridAtMarks()
{
    QFETCH(bool, onDepth);
    QFETCH(bool, minor);
    QFETCH(QVector<int>, major);
    QFETCH(int, minorCount);
    TstTrackFixture f;
    f.depth->setStep(100, 20);
    f.value->setStep(25, 5);
    auto *grid = new SgGrid("g", onDepth ? f.depth : f.value, f.area.get());
    if (onDepth)
        f.area->addXObject(grid);
    else
        f.area->addYObject(grid, f.value);
    if (minor)
        grid->minorStyle()->pen()->setLineStyle(LS_CONTINUOUS);
    f.area->draw(f.painter.get());
    // Lines across the whole visible extent, perpendicular to the axis.
    const QVector<int> lines = onDepth ? f.inkedRows(50) : f.inkedColumns(200);
    QVector<int> majors, minors;
    for (int p : lines) {
        const QColor c = onDepth ? f.at(50, p) : f.at(p, 200);
        (c == QColor(128, 128, 128) ? majors : minors) << p;
        // All but the one end pixel a line leaves out.
        QVERIFY(onDepth ? f.inkedColumns(p).size() >= 100 : f.inkedRows(p).size() >= 400);
    }
    QCOMPARE(majors, major);
    QCOMPARE(minors.size(), minorCount);
    for (int p : minors)
        QCOMPARE(onDepth ? f.at(50, p) : f.at(p, 200), QColor(192, 192, 192));
}

void TstSgGridErrorBar::gridOffDevice()
{
    TstTrackFixture f;
    auto *grid = new SgGrid("g", f.depth, f.area.get());
    f.area->addXObject(grid);
    auto *series = new SgLineSeries("s", new SgVectorDataSrc("d", 2, std::vector<double>{1000, 1100}.data(), "",
                                                             std::vector<double>{50, 50}.data(), "", false, 0, true),
                                    true);
    series->setDirection(SgAxe::VERTICAL);
    f.area->addXYObject(new SgErrorBar("e", series, new SgVectorDataSrc("e", 2, std::vector<double>{1000, 1100}.data(), "",
                                                                        std::vector<double>{5, 5}.data(), "", false, 0, true),
                                       nullptr, true),
                        f.value);
    f.area->transformation()->setDeviceRect(300, 400, 500, 900);
    f.area->draw(f.painter.get());
    QImage white(f.image().size(), f.image().format());
    white.fill(Qt::white);
    QCOMPARE(f.image(), white);
    delete series;
}

void TstSgGridErrorBar::gridSetAxe()
{
    TstTrackFixture f;
    auto *grid = new SgGrid("g", f.depth, f.area.get());
    f.area->addXObject(grid);
    grid->clearChanges();
    grid->setAxe(f.depth);
    QCOMPARE(grid->changeBits(), 0);
    grid->setAxe(f.value);
    QCOMPARE(grid->changeBits(), int(SgGrid::CH_AXE));
    const SgPlotArea::Entry &e = f.area->entries().front();
    QVERIFY(!e.xAxe);
    QCOMPARE(e.yAxe, f.value);
    grid->minorStyle()->pen()->setLineStyle(LS_DOTTED);
    std::ostringstream out;
    grid->writeChanges(out);
    QVERIFY2(out.str().find("g:setAxe(gr)\n") != std::string::npos, out.str().c_str());
    QVERIFY2(out.str().find("g:minorStyle():pen():setLineStyle(3)\n") != std::string::npos, out.str().c_str());
    // Clearing takes the minor style's changes too.
    grid->clearChanges();
    std::ostringstream cleared;
    grid->writeChanges(cleared);
    QVERIFY2(cleared.str().find_first_not_of('\n') == std::string::npos, cleared.str().c_str());
    // Without an area the axis is only kept.
    SgGrid loose("h", f.depth);
    loose.clearChanges();
    loose.setAxe(f.value);
    QCOMPARE(loose.axe(), f.value);
    QCOMPARE(loose.changeBits(), int(SgGrid::CH_AXE));
    QVERIFY(loose.inherits("SgGrid") && loose.inherits("SgObject"));
    // Nor does a grid whose axis went away draw through it.
    SgAxe *gone = new SgAxe("x", SgAxe::X_AXE, SgAxe::VERTICAL, false);
    SgGrid orphan("o", gone);
    delete gone;
    QVERIFY(!orphan.axe());
    orphan.draw(f.painter.get());
}

void TstSgGridErrorBar::errorBars_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("second");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("low");  // bar ends across the domain
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("half"); // cap half width in pixels
    // Sample at depth 1000 (pixel 100), value 50, upper error 10, lower error 5 when given.
    QTest::newRow("symmetric, 6 px") << true << false << 6.0 << int(PIXELS) << 40 << 60 << 3;
    QTest::newRow("second source") << true << true << 6.0 << int(PIXELS) << 45 << 60 << 3;
    QTest::newRow("2 mm at 96 dpi") << true << false << 2.0 << int(MM) << 40 << 60 << 3;
    QTest::newRow("size 0") << true << false << 0.0 << int(PIXELS) << 40 << 60 << 0;
    QTest::newRow("horizontal series") << false << false << 10.0 << int(PIXELS) << 40 << 60 << 5;
}

void TstSgGridErrorBar::errorBars()
{
    QFETCH(bool, vertical);
    QFETCH(bool, second);
    QFETCH(double, size);
    QFETCH(int, unit);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, half);
    TstTrackFixture f;
    // For the horizontal case the domain runs along x: depth 0..100 is given by a horizontal x axis.
    if (!vertical) {
        f.area = std::make_unique<SgPlotArea>(nullptr, "plot", nullptr, nullptr, nullptr, nullptr,
                                              new SgAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false),
                                              new SgAxe("y", SgAxe::Y_AXE, SgAxe::VERTICAL, false), true);
        f.area->xAxe()->setLimits(0, 100);
        f.area->axes().front()->setLimits(0, 400);
        f.area->style()->pen()->setLineStyle(LS_NOLINE);
        f.area->transformation()->setDeviceRect(0, 100, 0, 400);
    }
    const double d = vertical ? 1000 : 30;
    SgLineSeries series("s", new SgVectorDataSrc("d", 1, &d, "", std::vector<double>{50}.data(), "", false, 0, true),
                        true);
    series.setDirection(vertical ? SgAxe::VERTICAL : SgAxe::HORIZONTAL);
    auto *bar = new SgErrorBar("e", &series, new SgVectorDataSrc("u", 1, &d, "", std::vector<double>{10}.data(), "", false, 0, true),
                               second ? new SgVectorDataSrc("l", 1, &d, "", std::vector<double>{5}.data(), "", false, 0, true)
                                      : nullptr,
                               true);
    bar->setBarSize(size, unit);
    f.area->addXYObject(bar, f.area->axes().front());
    f.area->draw(f.painter.get());
    const int p = vertical ? 100 : 30;
    // The bar: every pixel from low to high on the sample's line, nothing beyond.
    const QVector<int> across = vertical ? f.inkedColumns(p) : f.inkedRows(p);
    QCOMPARE(across.front(), low);
    QCOMPARE(across.back(), high);
    QCOMPARE(across.size(), high - low + 1);
    // The caps: within p - half to p + half at both ends.
    for (int end : {low, high}) {
        const QVector<int> cap = vertical ? f.inkedRows(end) : f.inkedColumns(end);
        QVERIFY(cap.front() >= p - half && cap.back() <= p + half);
        // A line leaves out one end pixel; the bar's own pixel stays at size 0.
        QCOMPARE(cap.size(), std::max(1, 2 * half));
    }
}

void TstSgGridErrorBar::errorBarSkipsInvalidSamples()
{
    TstTrackFixture f;
    const std::vector<double> depths{1000, 1100, 1200};
    SgLineSeries series("s", new SgVectorDataSrc("d", 3, depths.data(), "", std::vector<double>{50, -999, 70}.data(), "", true,
                                                 -999, true),
                        true);
    series.setDirection(SgAxe::VERTICAL);
    auto *errors = new TstWatchedSrc(depths, {10, 10, 10});
    f.area->addXYObject(new SgErrorBar("e", &series, errors, nullptr, true), f.value);
    f.area->draw(f.painter.get());
    QVERIFY(errors->read.count(0) && errors->read.count(2));
    QVERIFY(!errors->read.count(1));
    // Read by the series' indexes, the errors' source (which another series may show) keeps its
    // current domain: a drawing does not move it.
    QCOMPARE(errors->domainWrites, 0);
    QVERIFY(f.inkedColumns(200).isEmpty());
    QCOMPARE(f.inkedColumns(300).front(), 60);
}

void TstSgGridErrorBar::errorBarSizeAndText()
{
    SgErrorBar bar("e", nullptr, nullptr);
    bar.clearChanges();
    bar.setBarSize(2.0, MM);
    QCOMPARE(bar.changeBits(), 0);
    bar.setBarSize(3, PIXELS);
    QCOMPARE(bar.changeBits(), int(SgErrorBar::CH_BAR_SIZE));
    QCOMPARE(bar.barSize(), 3.0);
    QCOMPARE(bar.barSizeUnit(), int(PIXELS));
    std::ostringstream out;
    bar.writeChanges(out);
    QVERIFY2(out.str().find("e:setBarSize(3, 0)\n") != std::string::npos, out.str().c_str());
    QVERIFY(bar.inherits("SgErrorBar") && bar.inherits("SgObject") && !bar.inherits("SgGrid"));
}

void TstSgGridErrorBar::errorBarOwnership()
{
    const std::vector<double> x{1}, y{1};
    SgLineSeries series("s", new SgVectorDataSrc("d", 1, x.data(), "", y.data(), "", false, 0, true), true);
    TstWatchedSrc::destroyed = 0;
    delete new SgErrorBar("e", &series, new TstWatchedSrc(x, y), new TstWatchedSrc(x, y), true);
    QCOMPARE(TstWatchedSrc::destroyed, 2);
    TstWatchedSrc a(x, y), b(x, y);
    delete new SgErrorBar("e", &series, &a, &b, false);
    QCOMPARE(TstWatchedSrc::destroyed, 2);
    QCOMPARE(series.name(), std::string("s"));
}

void TstSgGridErrorBar::decoratedPlotGolden()
{
    // A track 200 x 300 px, depth 1000 at the top to 1300 at the bottom, values 0..100: a yellow
    // band 1180..1220, dotted minor and solid major grid lines on both axes, a curve with error
    // bars (lower errors from a second source), a red marker at 1060.
    QWidget widget;
    widget.resize(200, 300);
    SgPainter painter(&widget);
    painter.setResolution(96, 96);
    painter.begin();
    painter.screenImage()->fill(Qt::white);
    auto *depth = new SgAxe("depth", SgAxe::X_AXE, SgAxe::VERTICAL, false);
    depth->setLimits(1300, 1000);
    // Steps run the axis's way: from 1300 down to 1000.
    depth->setStep(-100, -20);
    auto *value = new SgAxe("gr", SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
    value->setLimits(0, 100);
    value->setStep(25, 5);
    SgPlotArea area(nullptr, "plot", nullptr, nullptr, nullptr, nullptr, depth, value, true);
    area.transformation()->setDeviceRect(0, 199, 0, 299);

    auto *band = new SgAxeMarker("band", &area, depth, 0);
    band->setBand(1180, 1220);
    band->style()->brush()->setFillStyle(FS_SOLID);
    band->style()->brush()->setFgColor(SgColor::yellow);
    band->style()->pen()->setColor(SgColor::dark_yellow);
    for (SgAxe *axe : {depth, value}) {
        auto *grid = new SgGrid(axe == depth ? "gd" : "gv", axe, &area);
        grid->minorStyle()->pen()->setLineStyle(LS_DOTTED);
        if (axe == depth)
            area.addXObject(grid);
        else
            area.addYObject(grid, value);
    }
    const std::vector<double> d{1030, 1070, 1110, 1150, 1190, 1230, 1270};
    const std::vector<double> v{40, 55, 62, 48, 30, 45, 70};
    auto *series = new SgLineSeries("s", new SgVectorDataSrc("d", 7, d.data(), "m", v.data(), "", false, 0, true), true);
    series->setDirection(SgAxe::VERTICAL);
    series->style()->pen()->setColor(SgColor::blue);
    area.addSeries(series, value, true);
    auto *bars = new SgErrorBar("e", series,
                                new SgVectorDataSrc("u", 7, d.data(), "", std::vector<double>{5, 8, 12, 6, 9, 4, 10}.data(),
                                                    "", false, 0, true),
                                new SgVectorDataSrc("l", 7, d.data(), "", std::vector<double>{5, 4, 6, 10, 3, 8, 5}.data(),
                                                    "", false, 0, true),
                                true);
    bars->setBarSize(3, MM);
    area.addXYObject(bars, value);
    auto *marker = new SgAxeMarker("top", &area, depth, 1060);
    marker->style()->pen()->setColor(SgColor::red);
    marker->style()->pen()->setWidth(0.5, MM);
    area.draw(&painter);
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(*painter.screenImage(), QStringLiteral(ZORNA_TEST_DATA "/sg/decorations.png"),
                                          &message),
             qPrintable(message));
}

QTEST_MAIN(TstSgGridErrorBar)
#include "tst_sgGridErrorBar.moc"
