// The geological age bar (boxes, colours, short names, limits in either order) and the layers
// column (boundary styles by key, names between boundaries, the styles it owns).
#include "sgAxe.h"
#include "sgGuideline.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTestCanvas.h"
#include "sgVectorDataSrc.h"
#include "sglAgeBarArea.h"
#include "sglLayersArea.h"
#include "sglTestItemSrc.h"

#include <QTest>

#include <algorithm>
#include <vector>

namespace {

struct TstGuides
{
    TstGuides() : left(nullptr, 1, 0), right(nullptr, 1, 1), bottom(nullptr, 0, 0), top(nullptr, 0, 1) {}
    SgGuideline left, right, bottom, top;
};

// An age bar of 500 x 40 px over the given limits, drawn on a white canvas.
struct TstAgeBar : TstGuides
{
    TstAgeBar(double a, double b, int width = 500)
        : axe("age", SgAxe::X_AXE, SgAxe::HORIZONTAL, false), area(nullptr, "ages", &left, &right, &bottom, &top, &axe),
          canvas(width, 40, 0, 1, 0, 1)
    {
        axe.setLimits(a, b, true);
        area.transformation()->setDeviceRect(0, width - 1, 0, 39);
        area.draw(canvas.painter.get());
    }
    // Pixels of one colour within device columns x1..x2 of a row (0 lower, 1 upper).
    int count(int x1, int x2, int row, const QColor &color) const
    {
        int n = 0;
        for (int x = x1; x <= x2; ++x)
            for (int y = row * 20 + 2; y < row * 20 + 18; ++y)
                n += canvas.at(x, y) == color;
        return n;
    }
    SgAxe axe;
    SglAgeBarArea area;
    SgTestCanvas canvas;
};

struct TstLayers : TstGuides
{
    // 60 x 280 px, depth 90 at the top down to 160 at the bottom: 4 px per metre.
    TstLayers(std::vector<double> depths, std::vector<double> keys, std::vector<std::string> titles)
        : axe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false), x(std::move(depths)), y(std::move(keys)),
          src("layers", &x, "m", &y, "", false, false, false, 0, true), items(std::move(titles)),
          area(nullptr, "layers", &left, &right, &bottom, &top, &axe, &src, &items)
    {
        axe.setLimits(160, 90, true);
        area.transformation()->setDeviceRect(0, 59, 0, 279);
    }
    static int deviceY(double depth) { return int((160 - depth) * 4); }
    SgAxe axe;
    std::vector<double> x, y;
    SgVectorDataSrc src;
    SglTestItemSrc items;
    SglLayersArea area;
};

QColor tstRgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

bool tstLineNear(const SgTestCanvas &c, int x, int y, const QColor &color)
{
    for (int dy = -1; dy <= 1; ++dy)
        if (c.at(x, y + dy) == color)
            return true;
    return false;
}

int tstDarkPixels(const SgTestCanvas &c, int y1, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = 2; x < 58; ++x)
            n += c.at(x, y).lightness() < 100;
    return n;
}

} // namespace

class TstSglAgeLayers : public QObject
{
    Q_OBJECT
private slots:
    void ageBoxes_data();
    void ageBoxes();
    void narrowBoxShowsTheShortName_data();
    void narrowBoxShowsTheShortName();
    void nothingBeyondTheTables();
    void ageTablesAdjoin();
    void layerLinesAndNames();
    void layerWithoutTitle();
    void layerStylesBelongToTheArea();
};

void TstSglAgeLayers::ageBoxes_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::newRow("50 to 100") << 50.0 << 100.0;
    QTest::newRow("limits reversed") << 100.0 << 50.0;
}

void TstSglAgeLayers::ageBoxes()
{
    QFETCH(double, a);
    QFETCH(double, b);
    TstAgeBar bar(a, b);
    // 10 px per million years: 65 lies 150 px from the side of age 50.
    const bool reversed = a > b;
    auto xOf = [&](double age) { return reversed ? 499 - int((age - 50) * 10) : int((age - 50) * 10); };
    const int young1 = std::min(xOf(50), xOf(64)), young2 = std::max(xOf(50), xOf(64));
    const int old1 = std::min(xOf(66), xOf(100)), old2 = std::max(xOf(66), xOf(100));
    QVERIFY(bar.count(young1 + 2, young2 - 2, 0, tstRgb(255, 255, 0)) > 800);
    QVERIFY(bar.count(old1 + 2, old2 - 2, 0, tstRgb(0, 191, 64)) > 2000);
    QVERIFY(bar.count(young1 + 2, young2 - 2, 1, tstRgb(0, 208, 205)) > 800);
    QVERIFY(bar.count(old1 + 2, old2 - 2, 1, tstRgb(0, 111, 255)) > 2000);
    // No other period or era appears.
    QCOMPARE(bar.count(0, 499, 0, tstRgb(0, 0, 255)), 0);
    QCOMPARE(bar.count(0, 499, 1, tstRgb(143, 15, 31)), 0);
}

void TstSglAgeLayers::narrowBoxShowsTheShortName_data()
{
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("text");
    QTest::newRow("\"Cr\" fits") << 600.0 << true;
    QTest::newRow("nothing fits") << 1800.0 << false;
}

void TstSglAgeLayers::narrowBoxShowsTheShortName()
{
    QFETCH(double, end);
    QFETCH(bool, text);
    // 120 px over 0..end: the Cretaceous box is 16 px wide at 600, 5 px at 1800.
    TstAgeBar bar(0, end, 120);
    const int x1 = int(65 / end * 120) + 1, x2 = int(145.6 / end * 120) - 1;
    QVERIFY(bar.count(x1, x2, 0, tstRgb(0, 191, 64)) > 0);
    // Its light text is white (smoothed at its edges).
    int light = 0;
    for (int x = x1; x <= x2; ++x)
        for (int y = 2; y < 18; ++y)
            light += bar.canvas.at(x, y).lightness() > 200;
    QCOMPARE(light > 0, text);
}

void TstSglAgeLayers::nothingBeyondTheTables()
{
    TstAgeBar bar(500, 700);
    // 2.5 px per million years: 570 at x 175.
    QVERIFY(bar.count(2, 170, 0, tstRgb(255, 10, 10)) > 0);
    QCOMPARE(bar.count(180, 497, 0, QColor(Qt::white)), 16 * 318);
    QCOMPARE(bar.count(180, 497, 1, QColor(Qt::white)), 16 * 318);
}

void TstSglAgeLayers::ageTablesAdjoin()
{
    for (int t = 0; t < 2; ++t) {
        int n = 0;
        const SglAgeInterval *table = t ? SglAgeBarArea::eras(&n) : SglAgeBarArea::periods(&n);
        QCOMPARE(table[0].start, 0.0);
        QCOMPARE(table[n - 1].end, 570.0);
        for (int i = 1; i < n; ++i)
            QCOMPARE(table[i].start, table[i - 1].end);
    }
}

void TstSglAgeLayers::layerLinesAndNames()
{
    TstLayers f({100, 120, 150}, {1, 2, 1}, {"A", "B"});
    f.area.addStyle(1, new SgStyle(new SgPen(SgColor::red, LS_CONTINUOUS, 1, PIXELS), nullptr, nullptr));
    SgTestCanvas c(60, 280, 0, 1, 0, 1);
    f.area.draw(c.painter.get());
    QVERIFY(tstLineNear(c, 5, TstLayers::deviceY(100), Qt::red));
    QVERIFY(tstLineNear(c, 5, TstLayers::deviceY(150), Qt::red));
    QVERIFY(!tstLineNear(c, 5, TstLayers::deviceY(120), Qt::red));
    QVERIFY(tstLineNear(c, 5, TstLayers::deviceY(120), Qt::black));
    // The names sit between their boundaries.
    QVERIFY(tstDarkPixels(c, TstLayers::deviceY(120) + 3, TstLayers::deviceY(100) - 3) > 0);
    QVERIFY(tstDarkPixels(c, TstLayers::deviceY(150) + 3, TstLayers::deviceY(120) - 3) > 0);
    QCOMPARE(tstDarkPixels(c, TstLayers::deviceY(160) + 3, TstLayers::deviceY(150) - 3), 0);
    QCOMPARE(f.area.className(), "SglLayersArea");
}

void TstSglAgeLayers::layerWithoutTitle()
{
    TstLayers f({100, 120, 150}, {1, 2, 1}, {"A"});
    SgTestCanvas c(60, 280, 0, 1, 0, 1);
    f.area.draw(c.painter.get());
    QVERIFY(tstDarkPixels(c, TstLayers::deviceY(120) + 3, TstLayers::deviceY(100) - 3) > 0);
    QCOMPARE(tstDarkPixels(c, TstLayers::deviceY(150) + 3, TstLayers::deviceY(120) - 3), 0);
}

// Run under ASan: a replaced style and the styles left in the map are freed exactly once.
void TstSglAgeLayers::layerStylesBelongToTheArea()
{
    TstLayers f({100, 120}, {1, 1}, {});
    auto *first = new SgStyle(new SgPen(SgColor::red, LS_CONTINUOUS, 1, PIXELS), nullptr, nullptr);
    f.area.addStyle(1, first);
    f.area.addStyle(1, first);
    QCOMPARE(f.area.styleFor(1), first);
    auto *second = new SgStyle(new SgPen(SgColor::blue, LS_CONTINUOUS, 1, PIXELS), nullptr, nullptr);
    f.area.addStyle(1, second);
    QCOMPARE(f.area.styleFor(1), second);
    f.area.addStyle(2, new SgStyle(new SgPen(), nullptr, nullptr));
    QCOMPARE(f.area.styleFor(3), static_cast<SgStyle *>(nullptr));
    // Without data the column draws its background and frame only.
    TstGuides g;
    SgAxe axe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    SglLayersArea empty(nullptr, "empty", &g.left, &g.right, &g.bottom, &g.top, &axe, nullptr, nullptr);
    empty.transformation()->setDeviceRect(0, 59, 0, 279);
    SgTestCanvas c(60, 280, 0, 1, 0, 1);
    empty.draw(c.painter.get());
    QCOMPARE(tstDarkPixels(c, 5, 270), 0);
}

QTEST_MAIN(TstSglAgeLayers)
#include "tst_sglAgeLayers.moc"
