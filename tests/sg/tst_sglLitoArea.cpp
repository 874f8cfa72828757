// The lithology column: intervals between boundary samples filled by the lithology palette, names,
// the lithology under the mouse, and a process without a palette.
#include "goldenImage.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgGuideline.h"
#include "sgPalette.h"
#include "sgTestCanvas.h"
#include "sgVectorDataSrc.h"
#include "sglInit.h"
#include "sglLitoArea.h"

#include <QTest>

#include <map>
#include <vector>

namespace {

// Codes 5, 7, 9: Limestone, Sand, Shale, hatched in blue, solid yellow and hatched green.
class TstLithologyPalette : public SgPalette
{
public:
    std::string name() const override { return "testLithology"; }
    std::string itemName(int item) const override
    {
        static const std::map<int, std::string> names{{5, "Limestone"}, {7, "Sand"}, {9, "Shale"}};
        const auto it = names.find(item);
        return it == names.end() ? std::string() : it->second;
    }
    bool prepareBrush(int item, SgBrush *brush, bool small) override
    {
        smallAsked.push_back(small);
        switch (item) {
        case 5: brush->setFillStyle(FS_CROSS); brush->setFgColor(SgColor::blue); return true;
        case 7: brush->setFillStyle(FS_SOLID); brush->setFgColor(SgColor::yellow); return true;
        case 9: brush->setFillStyle(FS_HORIZONTAL); brush->setFgColor(SgColor::dark_green); return true;
        default: brush->setFillStyle(FS_SOLID); brush->setFgColor(SgColor::white); return false;
        }
    }
    SgColor getBackColor(int) const override { return SgColor::white; }
    std::vector<bool> smallAsked;
};

struct TstLitoFixture
{
    // 60 x 200 px, depth 100 at the top down to 150 at the bottom: 4 px per metre.
    TstLitoFixture(std::vector<double> depths, std::vector<double> codes)
        : left(nullptr, 1, 0), right(nullptr, 1, 1), bottom(nullptr, 0, 0), top(nullptr, 0, 1),
          axe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false),
          src("litho", int(depths.size()), depths.data(), "m", codes.data(), "", false, 0, true),
          area(nullptr, "litho", &left, &right, &bottom, &top, &axe, &src)
    {
        axe.setLimits(150, 100, true);
        area.transformation()->setDeviceRect(0, 59, 0, 199);
        saved = sglLithologyPalette;
        sglLithologyPalette = &palette;
    }
    ~TstLitoFixture() { sglLithologyPalette = saved; }
    SgGuideline left, right, bottom, top;
    SgAxe axe;
    SgVectorDataSrc src;
    SglLitoArea area;
    TstLithologyPalette palette;
    SgPalette *saved;
};

} // namespace

class TstSglLitoArea : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SglInit(); }
    void intervalsTakeTheCodeOfTheirLowerBoundary();
    void smallIntervalAsksForTheSmallBrush();
    void lithologyAt_data();
    void lithologyAt();
    void noPalette();
    void scene();
};

void TstSglLitoArea::intervalsTakeTheCodeOfTheirLowerBoundary()
{
    TstLitoFixture f({100, 110, 130}, {5, 7, 9});
    f.area.setDrawTexts(false);
    SgTestCanvas c(60, 200, 0, 1, 0, 1);
    f.area.draw(c.painter.get());
    // 100-110 is Sand (device rows 160..199), 110-130 Shale (80..160), below 130 nothing.
    QCOMPARE(c.at(30, 180), QColor(Qt::yellow));
    bool shale = false;
    for (int y = 90; y < 150; ++y)
        shale |= c.at(30, y) == SgColor::dark_green.toQColor();
    QVERIFY(shale);
    QCOMPARE(c.at(30, 40), QColor(Qt::white));
    // Code 5 of the first boundary is never asked for.
    QCOMPARE(int(f.palette.smallAsked.size()), 2);
}

void TstSglLitoArea::smallIntervalAsksForTheSmallBrush()
{
    TstLitoFixture f({100, 110, 110.5, 130}, {5, 7, 9, 7});
    f.area.setDrawTexts(false);
    SgTestCanvas c(60, 200, 0, 1, 0, 1);
    f.area.draw(c.painter.get());
    QCOMPARE(f.palette.smallAsked, (std::vector<bool>{false, true, false}));
}

void TstSglLitoArea::lithologyAt_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in the sand") << 180 << QStringLiteral("Sand");
    QTest::newRow("in the shale") << 100 << QStringLiteral("Shale");
    QTest::newRow("below the last boundary") << 20 << QString();
}

void TstSglLitoArea::lithologyAt()
{
    QFETCH(int, y);
    QFETCH(QString, expected);
    TstLitoFixture f({100, 110, 130}, {5, 7, 9});
    SgTestCanvas c(60, 200, 0, 1, 0, 1);
    QCOMPARE(QString::fromStdString(f.area.lithologyAt(c.painter.get(), 30, y)), expected);
    // Above the first boundary there is no lithology.
    TstLitoFixture g({120, 130}, {5, 7});
    QCOMPARE(g.area.lithologyAt(c.painter.get(), 30, 190), std::string());
}

void TstSglLitoArea::noPalette()
{
    TstLitoFixture f({100, 110, 130}, {5, 7, 9});
    sglLithologyPalette = nullptr;
    SgTestCanvas c(60, 200, 0, 1, 0, 1);
    f.area.draw(c.painter.get());
    QCOMPARE(c.at(30, 180), QColor(Qt::white));
    QCOMPARE(f.area.lithologyAt(c.painter.get(), 30, 180), std::string());
    // The default palette of start-up: white intervals, no names.
    sglLithologyPalette = sglDefaultLithologyPalette();
    f.area.draw(c.painter.get());
    QCOMPARE(c.at(30, 180), QColor(Qt::white));
    QCOMPARE(f.area.lithologyAt(c.painter.get(), 30, 180), std::string());
}

// Three patterns with their names, for the eye.
void TstSglLitoArea::scene()
{
    TstLitoFixture f({100, 112, 128, 145}, {0, 5, 7, 9});
    SgTestCanvas c(60, 200, 0, 1, 0, 1);
    f.area.draw(c.painter.get());
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(c.image(), QStringLiteral(ZORNA_TEST_DATA "/sg/lithology.png"), &message),
             qPrintable(message));
}

QTEST_MAIN(TstSglLitoArea)
#include "tst_sglLitoArea.moc"
