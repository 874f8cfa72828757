// Well-log start-up: the two symbol lists and the default lithology palette.
#include "goldenImage.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgFont.h"
#include "sgMarkStyle.h"
#include "sgPalette.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTestCanvas.h"
#include "sglIhcSymbolList.h"
#include "sglInit.h"
#include "sglWellSymbolList.h"

#include <QTest>

#include <cmath>

namespace {

// Pixels of the canvas that are not white.
int tstInk(const SgTestCanvas &c, int x1, int x2, int y1, int y2)
{
    int n = 0;
    // Both ranges include their ends, so 45..55 by 45..55 covers 121 pixels. The comparison with
    // white is exact, so a pixel only slightly off white counts as ink too.
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += c.at(x, y) != QColor(Qt::white);
    return n;
}

} // namespace

// The drawing tests work on lists of their own, so the sizes and colours they set never reach the
// global lists that startUp and hasSymbol look at.
class TstSglSymbolLists : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startUp();
    void hasSymbol_data();
    void hasSymbol();
    void radiiAt96Dpi();
    void elements();
    void ihcDrawsThroughTheWellList();
    void colorsFromAStyle();
    void defaultLithologyPalette();
    void allSymbols();
};

void TstSglSymbolLists::initTestCase()
{
    // Qt Test calls this slot before all the others, so the global lists are set up by the time
    // startUp and hasSymbol dereference them.
    SglInit();
}

void TstSglSymbolLists::startUp()
{
    QVERIFY(sglWellSymbolList);
    QVERIFY(sglIhcSymbolList);
    QCOMPARE(sglWellSymbolList->name(), std::string("defWellSymbolList"));
    QCOMPARE(sglIhcSymbolList->name(), std::string("defIhcSymbolList"));
    QVERIFY(sglLithologyPalette);
    // The addresses are kept from before the second call, because equal names alone would not show
    // that the objects are still the same ones.
    SgSymbolList *well = sglWellSymbolList;
    SgPalette *palette = sglLithologyPalette;
    SglInit(); // a second call replaces nothing
    QCOMPARE(sglWellSymbolList, well);
    QCOMPARE(sglLithologyPalette, palette);
}

void TstSglSymbolLists::hasSymbol_data()
{
    QTest::addColumn<bool>("ihc");
    QTest::addColumn<double>("code");
    QTest::addColumn<bool>("expected");
    QTest::newRow("well 0") << false << 0.0 << true;
    QTest::newRow("well 28") << false << 28.0 << true;
    QTest::newRow("well 28.9 truncated") << false << 28.9 << true;
    QTest::newRow("well 29") << false << 29.0 << false;
    QTest::newRow("well -1") << false << -1.0 << false;
    // Converting NaN or 1e300 to int is undefined in C++, so for these two rows hasSymbol has to
    // reach false without relying on such a conversion.
    QTest::newRow("well nan") << false << std::nan("") << false;
    QTest::newRow("well huge") << false << 1e300 << false;
    QTest::newRow("ihc 10") << true << 10.0 << true;
    QTest::newRow("ihc 11") << true << 11.0 << false;
    QTest::newRow("ihc -3") << true << -3.0 << false;
}

void TstSglSymbolLists::hasSymbol()
{
    QFETCH(bool, ihc);
    QFETCH(double, code);
    QFETCH(bool, expected);
    QCOMPARE((ihc ? sglIhcSymbolList : sglWellSymbolList)->hasSymbol(code), expected);
}

void TstSglSymbolLists::radiiAt96Dpi()
{
    SgTestCanvas c(100, 100, 0, 100, 0, 100);
    SglWellSymbolList list("test");
    list.setSize(10, MM);
    int R = 0, r = 0;
    list.radii(c.painter.get(), &R, &r);
    // 10 mm at 96 dpi are 10 / 25.4 * 96 = 37.8 pixels. Half of that is 18.9, and the expected
    // outer radius is 18, so the fraction is dropped and not rounded up.
    QCOMPARE(R, 18);
    QCOMPARE(r, 10);
}

void TstSglSymbolLists::elements()
{
    // Centre (50, 50), R 18, r 10.
    SglWellSymbolList list("test");
    // The size matches radiiAt96Dpi, so its radii hold here. On the 100 pixel canvases with limits
    // 0 to 99 one unit is one pixel: the circle crosses the centre row at column 60 and a ray to
    // the right ends at column 68.
    list.setSize(10, MM);
    {
        // 18: the open circle only.
        SgTestCanvas c(100, 100, 0, 99, 0, 99);
        list.drawSymbol(c.painter.get(), 18, 50, 50);
        QVERIFY(tstInk(c, 59, 61, 49, 51) > 0);
        // The corners of this window are about 7.1 pixels from the centre, well inside the radius
        // of 10, so the circle's own line cannot add ink to it.
        QCOMPARE(tstInk(c, 45, 55, 45, 55), 0);
        QCOMPARE(tstInk(c, 63, 70, 49, 51), 0);
    }
    {
        // 1: a filled disc, no ray.
        SgTestCanvas c(100, 100, 0, 99, 0, 99);
        list.drawSymbol(c.painter.get(), 1, 50, 50);
        QCOMPARE(c.at(50, 50), QColor(Qt::black));
        // A second pixel away from the centre tells a filled disc from a mere dot or cross at the
        // middle.
        QCOMPARE(c.at(55, 45), QColor(Qt::black));
        QCOMPARE(tstInk(c, 63, 70, 48, 52), 0);
    }
    {
        // 17: rays right and left beyond the circle, none up.
        SgTestCanvas c(100, 100, 0, 99, 0, 99);
        list.drawSymbol(c.painter.get(), 17, 50, 50);
        // Columns 63 to 67 lie between the circle at 60 and the ray's end at 68, so ink there can
        // only come from a ray.
        QVERIFY(tstInk(c, 63, 67, 49, 51) > 0);
        QVERIFY(tstInk(c, 33, 37, 49, 51) > 0);
        QCOMPARE(tstInk(c, 48, 52, 63, 67), 0);
        QCOMPARE(c.at(50, 50), QColor(Qt::white));
    }
    {
        // 9: only the lower right quarter filled.
        SgTestCanvas c(100, 100, 0, 99, 0, 99);
        list.drawSymbol(c.painter.get(), 9, 50, 50);
        // Device rows count upwards, so (54, 46) is to the right of the centre and below it.
        QCOMPARE(c.at(54, 46), QColor(Qt::black));
        QCOMPARE(c.at(46, 46), QColor(Qt::white));
        QCOMPARE(c.at(54, 54), QColor(Qt::white));
    }
    {
        // -1 draws the cross although hasSymbol says no; 29 draws nothing.
        SgTestCanvas c(100, 100, 0, 99, 0, 99);
        list.drawSymbol(c.painter.get(), -1, 50, 50);
        QVERIFY(tstInk(c, 40, 60, 40, 60) > 0);
        // A fresh canvas is needed, since the ink of the cross would otherwise be counted for code
        // 29.
        SgTestCanvas c2(100, 100, 0, 99, 0, 99);
        list.drawSymbol(c2.painter.get(), 29, 50, 50);
        QCOMPARE(tstInk(c2, 0, 99, 0, 99), 0);
    }
}

void TstSglSymbolLists::ihcDrawsThroughTheWellList()
{
    // Declared before ihc, which holds its address, and therefore destroyed after it. No colour is
    // set on well directly, so the red pen read back below has come through ihc.
    SglWellSymbolList well("well");
    SglIhcSymbolList ihc("ihc", &well);
    ihc.setSize(10, MM);
    SgMarkStyle red(0, 1, MM, new SgPen(SgColor::red), new SgBrush(FS_SOLID, SgColor::red));
    ihc.setColors(&red);
    SgTestCanvas c(100, 100, 0, 99, 0, 99);
    // 7: the open circle with eight rays and "D" on its right.
    ihc.drawSymbol(c.painter.get(), 7, 50, 50);
    QCOMPARE(well.size(), 10.0);
    QCOMPARE(well.sizeUnit(), int(MM));
    QCOMPARE(well.style()->pen()->color(), SgColor::red);
    // The window spans columns 64 to 72, around the end of the right ray at 68, and starts just
    // above the centre row, where the letter stands.
    QVERIFY(tstInk(c, 50 + 18 - 4, 50 + 18 + 4, 51, 62) > 0);
    // 6: the same circle without a letter.
    SgTestCanvas c2(100, 100, 0, 99, 0, 99);
    ihc.drawSymbol(c2.painter.get(), 6, 50, 50);
    // A diagonal ray of length 18 ends near (62.7, 62.7), left of column 64, so only the
    // horizontal ray comes near this window. Starting at row 53 instead of 51 leaves room for that
    // ray's thickness.
    QCOMPARE(tstInk(c2, 50 + 18 - 4, 50 + 18 + 4, 53, 62), 0);
    QVERIFY(tstInk(c2, 59, 61, 49, 51) > 0);
    // Above 10 nothing.
    SgTestCanvas c3(100, 100, 0, 99, 0, 99);
    ihc.drawSymbol(c3.painter.get(), 11, 50, 50);
    QCOMPARE(tstInk(c3, 0, 99, 0, 99), 0);
}

void TstSglSymbolLists::colorsFromAStyle()
{
    SglWellSymbolList list("test");
    SgStyle style(new SgPen(SgColor::blue), new SgBrush(FS_SOLID, SgColor::green), nullptr);
    list.setColors(&style);
    QCOMPARE(list.style()->pen()->color(), SgColor::blue);
    // The style was built without a font, so the font colour is taken from its pen.
    QCOMPARE(list.style()->font()->color(), SgColor::blue);
    QCOMPARE(list.style()->brush()->fgColor(), SgColor::green);
    // Null is accepted and leaves the colours set before in place.
    list.setColors(nullptr);
    QCOMPARE(list.style()->pen()->color(), SgColor::blue);
}

void TstSglSymbolLists::defaultLithologyPalette()
{
    SgPalette *p = sglDefaultLithologyPalette();
    QCOMPARE(p->itemName(7), std::string());
    // The brush starts with a different fill and colour from the expected ones, so the solid white
    // below must have been written by prepareBrush. Item 7 has no name, yet it can still be
    // prepared.
    SgBrush brush(FS_NOFILL, SgColor::red);
    QVERIFY(p->prepareBrush(7, &brush, false));
    QCOMPARE(brush.fillStyle(), int(FS_SOLID));
    QCOMPARE(brush.fgColor(), SgColor::white);
    QVERIFY(p->colorMode());
    p->setColorMode(false);
    QVERIFY(!p->colorMode());
    // The palette is only reached through a pointer here, so the mode found at the start is put
    // back for its other users.
    p->setColorMode(true);
}

// Codes -1 to 28 in a row of 30 at 8 mm, for the eye.
void TstSglSymbolLists::allSymbols()
{
    SgTestCanvas c(600, 90, 0, 600, 0, 90);
    SglWellSymbolList list("test");
    list.setSize(8, MM);
    for (int code = -1; code <= 28; ++code) {
        const int i = code + 1;
        // Fifteen symbols go on each of two lines, 40 pixels apart. Code -1 gives i = 0 at (20,
        // 65), code 13 gives i = 14 at (580, 65), code 14 starts the lower line at (20, 22) and
        // code 28 ends it at (580, 22).
        list.drawSymbol(c.painter.get(), code, 20 + (i % 15) * 40, i < 15 ? 65 : 22);
    }
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(c.image(), QStringLiteral(ZORNA_TEST_DATA "/sg/wellsymbols.png"), &message),
             qPrintable(message));
}

QTEST_MAIN(TstSglSymbolLists)
#include "tst_sglSymbolLists.moc"
