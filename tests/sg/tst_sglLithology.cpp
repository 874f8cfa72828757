// Lithology outside the column: the legend and its items, histogram bars, the filler's brush and
// the fill styler, with the test palette and with no palette at all.
#include "sgBrush.h"
#include "sgGuideline.h"
#include "sgLegendItemFactory.h"
#include "sgStyle.h"
#include "sgTestCanvas.h"
#include "sgVectorDataSrc.h"
#include "sglInit.h"
#include "sglLitoHistSeries.h"
#include "sglLitoLegendArea.h"
#include "sglLitoLegendItem.h"
#include "sglLitoLineSeriesFillObjectStyler.h"
#include "sglLitoLineSeriesFiller.h"
#include "sglTestLithologyPalette.h"

#include <QStringList>
#include <QTest>

#include <vector>

namespace {

// Installs the test palette (or none) for the life of a test.
struct TstPaletteScope
{
    // Swaps the global pointer and keeps the earlier one for the destructor. Declare the scope
    // after the palette it installs: locals die in reverse order, so the global is put back before
    // the palette goes. The scope does not own the palette.
    explicit TstPaletteScope(SgPalette *palette) : saved(sglLithologyPalette) { sglLithologyPalette = palette; }
    ~TstPaletteScope() { sglLithologyPalette = saved; }
    SgPalette *saved;
};

struct TstLegendFixture
{
    TstLegendFixture() : left(nullptr, 1, 0), right(nullptr, 1, 1), bottom(nullptr, 0, 0), top(nullptr, 0, 1) {}
    // Builds a fresh legend on each call, so the texts reflect the source and the global palette
    // of that moment. They are copied out before the legend dies. The cast below is unchecked and
    // relies on every item being an SglLitoLegendItem.
    QStringList names(SgPointDataSrc *src)
    {
        SglLitoLegendArea legend(nullptr, "legend", &left, &right, &bottom, &top, 1, 1, src);
        QStringList out;
        for (SgLegendItem *item : legend.items())
            out << QString::fromStdString(static_cast<SglLitoLegendItem *>(item)->text());
        return out;
    }
    SgGuideline left, right, bottom, top;
};

} // namespace

// Qt Test pairs a slot with the one of the same name plus _data, so the two must be renamed
// together or QFETCH finds no columns.
class TstSglLithology : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SglInit(); }
    void legendOrder_data();
    void legendOrder();
    void legendItemSwatch();
    void histogramBarsTakeTheirPattern();
    void fillerColourAndBlackAndWhite();
    void stylerClasses_data();
    void stylerClasses();
    void stylerFollowsItsSource();
    void noPalette();
};

void TstSglLithology::legendOrder_data()
{
    QTest::addColumn<bool>("byZ");
    QTest::addColumn<QStringList>("expected");
    // Codes 9, 7, 9, 5 give three entries, not four: the repeated 9 is listed once, and the order
    // is 5, 7, 9 rather than that of the samples.
    QTest::newRow("codes in y") << false << QStringList{"Limestone", "Sand", "Shale"};
    // Once the source has z values they replace y as the codes: y still holds a 5, yet Limestone
    // is not expected.
    QTest::newRow("codes in z") << true << QStringList{"Sand", "Shale"};
}

void TstSglLithology::legendOrder()
{
    QFETCH(bool, byZ);
    QFETCH(QStringList, expected);
    SglTestLithologyPalette palette;
    TstPaletteScope scope(&palette);
    // y codes 9, 7, 9, 5; z codes 7, 7, 9, 9.
    std::vector<double> x{100, 110, 120, 130}, y{9, 7, 9, 5}, z{7, 7, 9, 9};
    SgVectorDataSrc src("litho", &x, "m", &y, "", byZ ? &z : nullptr, "", false, false, false, false, 0, true);
    TstLegendFixture f;
    QCOMPARE(f.names(&src), expected);
    // Without a source the legend is empty.
    QCOMPARE(f.names(nullptr), QStringList());
}

void TstSglLithology::legendItemSwatch()
{
    SglTestLithologyPalette palette;
    TstPaletteScope scope(&palette);
    SglLitoLegendItem item(7);
    QCOMPARE(item.text(), std::string("Sand"));
    SgTestCanvas c(100, 20, 0, 1, 0, 1);
    // The probes below take x 20 within the swatch, x 0 on its black frame and x 60 to the right
    // of it.
    item.draw(c.painter.get(), 40, 4, 1);
    QCOMPARE(c.at(20, 10), QColor(Qt::yellow));
    QCOMPARE(c.at(0, 10), QColor(Qt::black));
    QCOMPARE(c.at(60, 2), QColor(Qt::white));
}

void TstSglLithology::histogramBarsTakeTheirPattern()
{
    SglTestLithologyPalette palette;
    TstPaletteScope scope(&palette);
    // All heights are 1, so the codes can only come from z. At 90 px for 3 units a bar is 30 px
    // wide, and the bars starting at 0, 1 and 2 have their centres at x 15, 45 and 75.
    std::vector<double> x{0, 1, 2, 3}, y{1, 1, 1, 1}, z{7, 9, 7, 7};
    SgVectorDataSrc src("hist", &x, "", &y, "", &z, "", false, false, false, false, 0, true);
    SglLitoHistSeries series("litho", &src, SgHistSeries::HIST_BEGIN);
    QCOMPARE(series.className(), "SglLitoHistSeries");
    QVERIFY(series.inherits("SgHistSeries"));
    SgTestCanvas c(90, 30, 0, 3, 0, 1);
    series.draw(c.painter.get());
    QCOMPARE(c.at(15, 15), QColor(Qt::yellow));
    QCOMPARE(c.at(75, 15), QColor(Qt::yellow));
    // Shale is a pattern of lines, so one fixed pixel could fall between them; one hit anywhere in
    // the bar's middle column is enough.
    bool shale = false;
    for (int yy = 2; yy < 28; ++yy)
        shale |= c.at(45, yy) == SgColor::dark_green.toQColor();
    QVERIFY(shale);
    // Listed in legends as the histogram series are, when they are.
    QVERIFY(SgLegendItemFactory::instance().has("SglLitoHistSeries"));
    // Holds whether or not the base class is registered: the lithology series must yield an item
    // exactly when SgHistSeries has an entry.
    QCOMPARE(SgLegendItemFactory::instance().has("SgHistSeries"),
             SgLegendItemFactory::instance().create(&series) != nullptr);
}

void TstSglLithology::fillerColourAndBlackAndWhite()
{
    SglTestLithologyPalette palette;
    TstPaletteScope scope(&palette);
    SglLitoLineSeriesFiller filler("fill", nullptr, nullptr, nullptr, nullptr, nullptr, 7);
    QCOMPARE(filler.className(), "SglLitoLineSeriesFiller");
    QVERIFY(filler.inherits("SgLineSeriesFiller"));
    // The pointer is fetched once and read after each mode change, so the filler has to alter this
    // brush in place, not put another in the style.
    SgBrush *brush = filler.style()->brush();
    QCOMPARE(brush->fgColor(), SgColor::yellow);
    filler.setBWMode(true);
    QCOMPARE(brush->fgColor(), SgColor::black);
    // The palette is shared, so switching one filler to black and white must leave the palette's
    // own mode alone.
    QVERIFY(palette.colorMode());
    // A palette in black and white still gives a colour fill when asked, and stays as it was.
    palette.setColorMode(false);
    filler.setBWMode(false);
    QCOMPARE(brush->fgColor(), SgColor::yellow);
    QVERIFY(!palette.colorMode());
    // Made while the palette is in black and white, the fill starts in colour.
    SglLitoLineSeriesFiller second("fill2", nullptr, nullptr, nullptr, nullptr, nullptr, 9);
    QCOMPARE(second.style()->brush()->fgColor(), SgColor::dark_green);
}

void TstSglLithology::stylerClasses_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    // Piece i runs from sample i to i + 1 and takes the code at its far end: index 0 gives y[1] =
    // 7, not y[0] = 5.
    QTest::newRow("first piece: code of sample 1") << 42.0 << 0 << 7;
    QTest::newRow("second piece: code of sample 2") << 42.0 << 1 << 9;
    QTest::newRow("at the last index: the value") << 42.9 << 2 << 42;
    // The value is cut towards zero: -3.7 gives -3, where rounding down would give -4.
    QTest::newRow("beyond the last index: the value") << -3.7 << 5 << -3;
}

void TstSglLithology::stylerClasses()
{
    QFETCH(double, value);
    QFETCH(int, index);
    QFETCH(int, expected);
    std::vector<double> x{100, 110, 130}, y{5, 7, 9};
    SgVectorDataSrc src("litho", &x, "m", &y, "", false, false, false, 0, true);
    SglLitoLineSeriesFillObjectStyler styler(&src);
    QCOMPARE(styler.data(), &src);
    QCOMPARE(styler.last(), 2);
    QCOMPARE(styler.classOf(value, index), expected);
    double low = 0, high = 0;
    // A class is a single code, so both ends of its range are that code.
    styler.classRange(9, &low, &high);
    QCOMPARE(low, 9.0);
    QCOMPARE(high, 9.0);
}

void TstSglLithology::stylerFollowsItsSource()
{
    SglTestLithologyPalette palette;
    TstPaletteScope scope(&palette);
    std::vector<double> x{100, 110, 130}, y{5, 7, 9};
    SgVectorDataSrc src("litho", &x, "m", &y, "", false, false, false, 0, true);
    SglLitoLineSeriesFillObjectStyler styler(&src);
    // Index 2 is still the last sample, so the value 0 comes back; it equals none of the codes and
    // cannot be mistaken for one.
    QCOMPARE(styler.classOf(0, 2), 0);
    x.push_back(140);
    y.push_back(5);
    // The source was given pointers to the vectors, so it can see the added sample, but the
    // styler's last index is only expected to move after this call. Index 2 then becomes a piece
    // ending at y[3] = 5.
    src.dataChanged();
    QCOMPARE(styler.last(), 3);
    QCOMPARE(styler.classOf(0, 2), 5);
    // Starts solid and white, so both the fill style and the colour checked below must have been
    // set by applyStyle.
    SgStyle style(nullptr, new SgBrush(FS_SOLID, SgColor::white), nullptr);
    styler.applyStyle(&style, 9);
    QCOMPARE(style.brush()->fillStyle(), int(FS_HORIZONTAL));
    QCOMPARE(style.brush()->fgColor(), SgColor::dark_green);
    // A styler whose source is gone answers the value it is given.
    auto *gone = new SgVectorDataSrc("gone", &x, "m", &y, "", false, false, false, 0, true);
    SglLitoLineSeriesFillObjectStyler orphan(gone);
    delete gone;
    QCOMPARE(orphan.data(), static_cast<SgPointDataSrc *>(nullptr));
    // With a live source index 0 would give y[1] = 7; the 3 is the given 3.5 cut to a whole
    // number.
    QCOMPARE(orphan.classOf(3.5, 0), 3);
}

// Every lithology class is built and drawn before any palette exists (a project without
// lithology): nothing crashes, and nothing is taken from a palette.
void TstSglLithology::noPalette()
{
    TstPaletteScope scope(nullptr);
    std::vector<double> x{0, 1, 2, 3}, y{7, 9, 7, 5}, z{7, 9, 7, 5};
    SgVectorDataSrc src("litho", &x, "", &y, "", &z, "", false, false, false, false, 0, true);
    TstLegendFixture f;
    // The distinct codes 5, 7 and 9 still get an entry each; only their names are empty.
    QCOMPARE(f.names(&src), (QStringList{"", "", ""}));
    SglLitoLegendItem item(7);
    QCOMPARE(item.text(), std::string());
    SgTestCanvas c(90, 30, 0, 3, 0, 1);
    item.draw(c.painter.get(), 20, 2, 1);
    SglLitoHistSeries series("litho", &src, SgHistSeries::HIST_BEGIN);
    series.draw(c.painter.get());
    QVERIFY(c.at(45, 15) != SgColor::dark_green.toQColor());
    SglLitoLineSeriesFiller filler("fill", nullptr, nullptr, nullptr, nullptr, nullptr, 7);
    filler.setBWMode(true);
    filler.draw(c.painter.get());
    SglLitoLineSeriesFillObjectStyler styler(&src);
    SgStyle style(nullptr, new SgBrush(FS_SOLID, SgColor::white), nullptr);
    styler.applyStyle(&style, 7);
    // The brush began as FS_SOLID, so the styler sets a fill style even when there is no palette
    // to ask.
    QCOMPARE(style.brush()->fillStyle(), int(FS_PATTERN));
}

QTEST_MAIN(TstSglLithology)
#include "tst_sglLithology.moc"
