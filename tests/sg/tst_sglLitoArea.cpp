// The lithology column: intervals between boundary samples filled by the lithology palette, names,
// the lithology under the mouse, and a process without a palette.
#include "goldenImage.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgAreaMask.h"
#include "sgGuideline.h"
#include "sgPalette.h"
#include "sgTestCanvas.h"
#include "sgVectorDataSrc.h"
#include "sglTestItemSrc.h"
#include "sglTestLithologyPalette.h"
#include "sglInit.h"
#include "sglLitoArea.h"

#include <QTest>

#include <algorithm>
#include <vector>

namespace {

struct TstLitoFixture
{
    // 60 x 200 px, depth 100 at the top down to 150 at the bottom: 4 px per metre.
    TstLitoFixture(std::vector<double> depths, std::vector<double> codes, bool hasInvalid = false,
                   double invalid = 0)
        : left(nullptr, 1, 0), right(nullptr, 1, 1), bottom(nullptr, 0, 0), top(nullptr, 0, 1),
          axe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false),
          src("litho", int(depths.size()), depths.data(), "m", codes.data(), "", hasInvalid, invalid, true),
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
    SglTestLithologyPalette palette;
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
    void formationNames();
    void maskStopsTheColumn();
    void missingCodeLeavesAGap();
    void ownedSourcesGoWithTheArea();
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

// The widest run of non-yellow pixels on rows from..to: the name box of a solid sand interval.
static int nameWidth(const SgTestCanvas &c, int from, int to)
{
    int widest = 0;
    for (int y = from; y <= to; ++y) {
        int lo = -1, hi = -1;
        for (int x = 1; x < 59; ++x) {
            if (c.at(x, y) != QColor(Qt::yellow)) {
                if (lo < 0)
                    lo = x;
                hi = x;
            }
        }
        if (lo >= 0)
            widest = std::max(widest, hi - lo + 1);
    }
    return widest;
}

void TstSglLitoArea::formationNames()
{
    // Four sand intervals of 10 m (40 px) each; three titles of distinct widths.
    TstLitoFixture f({100, 110, 120, 130, 140}, {7, 7, 7, 7, 7});
    SglTestItemSrc titles({"I", "WWWW", "WW"});
    f.area.setFormationData(&titles);
    f.area.setShowNames(true);
    f.area.setNoLine(true);
    SgTestCanvas c(60, 200, 0, 1, 0, 1);
    f.area.draw(c.painter.get());
    // Interval k carries title k - 1; the fourth has none.
    const int first = nameWidth(c, 162, 197), second = nameWidth(c, 122, 157), third = nameWidth(c, 82, 117);
    QVERIFY2(first > 0 && first < third && third < second,
             qPrintable(QStringLiteral("%1 %2 %3").arg(first).arg(second).arg(third)));
    QCOMPARE(nameWidth(c, 42, 77), 0);
    // Without showNames the lithology name of every interval is written.
    f.area.setShowNames(false);
    f.area.draw(c.painter.get());
    QVERIFY(nameWidth(c, 42, 77) > 0);
    f.area.setFormationData(nullptr);
}

void TstSglLitoArea::maskStopsTheColumn()
{
    TstLitoFixture f({100, 150}, {7, 7});
    f.area.setDrawTexts(false);
    SgAreaMask mask;
    mask.deviceY = 100;
    f.area.setMask(&mask);
    SgTestCanvas c(60, 200, 0, 1, 0, 1);
    f.area.draw(c.painter.get());
    QCOMPARE(c.at(30, 50), QColor(Qt::yellow));
    QCOMPARE(c.at(30, 150), QColor(Qt::white));
    // Nothing shows above the mask's line, the frame neither.
    QCOMPARE(c.at(30, 199), QColor(Qt::white));
    f.area.setMask(nullptr);
    f.area.draw(c.painter.get());
    QCOMPARE(c.at(30, 150), QColor(Qt::yellow));
}

void TstSglLitoArea::missingCodeLeavesAGap()
{
    // The boundary at 120 has a depth but no code: 110-120 stays blank, 120-130 is not stretched up.
    TstLitoFixture f({100, 110, 120, 130}, {5, 7, -999, 9}, true, -999);
    f.area.setDrawTexts(false);
    SgTestCanvas c(60, 200, 0, 1, 0, 1);
    f.area.draw(c.painter.get());
    QCOMPARE(c.at(30, 180), QColor(Qt::yellow));
    QCOMPARE(c.at(30, 140), QColor(Qt::white));
    bool shale = false;
    for (int y = 85; y < 115; ++y)
        shale |= c.at(30, y) == SgColor::dark_green.toQColor();
    QVERIFY(shale);
    for (int y = 125; y < 155; ++y)
        QVERIFY2(c.at(30, y) != SgColor::dark_green.toQColor(), qPrintable(QString::number(y)));
    QCOMPARE(f.area.lithologyAt(c.painter.get(), 30, 140), std::string());
    QCOMPARE(f.area.lithologyAt(c.painter.get(), 30, 100), std::string("Shale"));
}

void TstSglLitoArea::ownedSourcesGoWithTheArea()
{
    SgGuideline l(nullptr, 1, 0), r(nullptr, 1, 1), b(nullptr, 0, 0), t(nullptr, 0, 1);
    SgAxe axe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    int deleted = 0;
    auto *first = new SglTestItemSrc({"A"});
    first->deleted = &deleted;
    auto *second = new SglTestItemSrc({"B"});
    second->deleted = &deleted;
    {
        SglLitoArea area(nullptr, "litho", &l, &r, &b, &t, &axe, nullptr, first, true);
        area.setFormationData(first);
        QCOMPARE(deleted, 0);
        area.setFormationData(second);
        QCOMPARE(deleted, 1);
    }
    QCOMPARE(deleted, 2);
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
