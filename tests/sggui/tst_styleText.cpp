/*
 * Pins the exact Lua text that sgStyleToLua() and defaultSgStyleText() give, the black or white
 * contrast colour, the mapping of fills to Qt brush styles, and the previews as pixels.
 * makeStyle() builds the sample styles from a case number that the test rows carry, and its caller
 * owns the result. Text is compared character by character, so a change in spacing or statement
 * order in the writer fails here. Previews are drawn into pixmaps: some are checked for
 * transparent pixels, and a sheet of twelve cells is compared with a stored image.
 */
#include "sgStyleText.h"

#include "goldenImage.h"

#include "sgBrush.h"
#include "sgFont.h"
#include "sgMarkStyle.h"
#include "sgPattern.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <memory>

// Styles written as Lua text, the default style texts, colour helpers and previews.
class TestStyleText : public QObject
{
    Q_OBJECT

private slots:
    void toLua_data();
    void toLua();
    void nullStyleGivesEmptyText();
    void defaultTexts_data();
    void defaultTexts();
    void contrast_data();
    void contrast();
    void fillToQt();
    void previewTooSmallStaysTransparent();
    void previewFills_data();
    void previewFills();
    void previewGolden();
};

enum StyleCase { PlainDefault, DashedPen, PenOnly, MarkSquare, FontChanged, PatternBrush,
                 HatchOpaque, WideMmPen };

// Returns a new style that the caller must delete. A number outside the enum falls through to
// null, which sgStyleToLua() would turn into an empty text.
static SgStyle *makeStyle(int which)
{
    switch (which) {
    case PlainDefault:
        return new SgStyle(SgStyle::PenPart | SgStyle::BrushPart);
    case DashedPen: {
        auto *s = new SgStyle(SgStyle::PenPart | SgStyle::BrushPart);
        s->pen()->setLineStyle(LS_DASHED);
        return s;
    }
    case PenOnly:
        return new SgStyle(new SgPen(SgColor::red, LS_DOTTED, 2, PIXELS), nullptr, nullptr);
    case MarkSquare:
        return new SgMarkStyle(257, 5, PIXELS, new SgPen(), new SgBrush(), nullptr);
    case FontChanged:
        return new SgStyle(nullptr, nullptr, new SgFont("Times", 10, SgColor::blue, TS_BOLD));
    case PatternBrush: {
        auto *b = new SgBrush(FS_PATTERN, SgColor::white);
        b->setPatternTag("Arenito \"fino\"");
        return new SgStyle(nullptr, b, nullptr);
    }
    case HatchOpaque: {
        auto *b = new SgBrush(FS_CROSS, SgColor::red, SgColor::yellow);
        b->setTransparent(false);
        b->setAlpha(128);
        return new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 1, PIXELS), b, nullptr);
    }
    case WideMmPen:
        return new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.5, MM), nullptr, nullptr);
    }
    return nullptr;
}

// For a plain style the writer builds default parts and adds a statement only for each value that
// differs, the first after a space and the next ones after a line feed. In parts, 1 is the pen and
// 2 the brush; 255 asks for all.
void TestStyleText::toLua_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("parts");
    QTest::addColumn<QString>("text");

    QTest::newRow("default pen and brush")
        << int(PlainDefault) << 3
        << "local style = SgStyle:new(SgPen:new(black), SgBrush:new(white), nil) return style";
    QTest::newRow("dashed pen adds one statement")
        << int(DashedPen) << 3
        << "local style = SgStyle:new(SgPen:new(black), SgBrush:new(white), nil) "
           "style:pen():setLineStyle(2)\nreturn style";
    // Leaving the pen out takes its setLineStyle statement away as well; a call on a nil pen would
    // fail when the text is read.
    QTest::newRow("parts not asked are nil")
        << int(DashedPen) << 2
        << "local style = SgStyle:new(nil, SgBrush:new(white), nil) return style";
    QTest::newRow("parts missing are nil")
        << int(PenOnly) << 255
        << "local style = SgStyle:new(SgPen:new(black), nil, nil) "
           "style:pen():setColor(SgColor:new(255, 0, 0))\nstyle:pen():setLineStyle(3)\n"
           "style:pen():setWidth(2, 0)\nreturn style";
    // A mark's type and size are in the constructor and written again as statements, even though
    // they do not differ.
    QTest::newRow("mark style")
        << int(MarkSquare) << 3
        << "local markStyle = SgMarkStyle:new(257, 5, 0, SgPen:new(black), SgBrush:new(white), nil) "
           "markStyle:setType(257)\nmarkStyle:setSize(5, 0)\n"
           "return markStyle";
    QTest::newRow("font")
        << int(FontChanged) << 255
        << "local style = SgStyle:new(nil, nil, SgFont:new(\"Arial\", 12, black)) "
           "style:font():setFamily(\"Times\")\nstyle:font():setSize(10)\n"
           "style:font():setStyle(2)\nstyle:font():setColor(SgColor:new(0, 0, 255))\nreturn style";
    // The tag's quotes are escaped for Lua: the text holds a backslash before each one. Fill style
    // 8 is FS_PATTERN.
    QTest::newRow("pattern tag with quotes")
        << int(PatternBrush) << 255
        << "local style = SgStyle:new(nil, SgBrush:new(white), nil) "
           "style:brush():setFillStyle(8)\nstyle:brush():setPatternTag(\"Arenito \\\"fino\\\"\")\n"
           "return style";
}

void TestStyleText::toLua()
{
    QFETCH(int, which);
    QFETCH(int, parts);
    QFETCH(QString, text);
    std::unique_ptr<SgStyle> style(makeStyle(which));
    QCOMPARE(sgStyleToLua(style.get(), parts), text);
}

void TestStyleText::nullStyleGivesEmptyText()
{
    QVERIFY(sgStyleToLua(nullptr, 255).isEmpty());
}

void TestStyleText::defaultTexts_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    const QString red = "local style = SgStyle:new(SgPen:new(black), SgBrush:new(SgColor(255, 0, 0)), "
                        "SgFont:new('Helvetica', 12, SgColor(255, 255, 255), true)) return style";
    QTest::newRow("0 red, white font") << 0 << red;
    QTest::newRow("15 wraps to 0") << 15 << red;
    // Counting starts again at 15, but only upwards: -3 is not taken as 12, which would give the
    // gray text below.
    QTest::newRow("negative counts as 0") << -3 << red;
    QTest::newRow("12 gray, black font")
        << 12
        << "local style = SgStyle:new(SgPen:new(black), SgBrush:new(SgColor(192, 192, 192)), "
           "SgFont:new('Helvetica', 12, SgColor(0, 0, 0), true)) return style";
    QTest::newRow("14 black, white font")
        << 14
        << "local style = SgStyle:new(SgPen:new(black), SgBrush:new(SgColor(0, 0, 0)), "
           "SgFont:new('Helvetica', 12, SgColor(255, 255, 255), true)) return style";
}

void TestStyleText::defaultTexts()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(defaultSgStyleText(n), text);
}

// The last column is the expected answer: true for white, on dark colours. Yellow's green alone
// gives 0.587 * 255 = 149.7, past the threshold, so its answer is black.
void TestStyleText::contrast_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("white");
    QTest::newRow("dark blue") << 0 << 0 << 128 << true;
    QTest::newRow("yellow") << 255 << 255 << 0 << false;
    // 0.587 * 174 = 102.138 and 0.587 * 175 = 102.725: the threshold lies between.
    QTest::newRow("green just below") << 0 << 174 << 0 << true;
    QTest::newRow("green just above") << 0 << 175 << 0 << false;
    QTest::newRow("white") << 255 << 255 << 255 << false;
}

void TestStyleText::contrast()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(bool, white);
    const SgColor c = contrastSgColor(SgColor(r, g, b));
    QCOMPARE(c, white ? SgColor::white : SgColor::black);
}

void TestStyleText::fillToQt()
{
    // Indexed by fill, so it needs FS_PATTERN + 1 entries; with fewer, the loop would read past
    // its end. A table pattern has no Qt style and gives NoBrush, as do numbers out of range.
    const Qt::BrushStyle expected[] = {Qt::NoBrush,      Qt::SolidPattern, Qt::HorPattern,
                                       Qt::VerPattern,   Qt::FDiagPattern, Qt::BDiagPattern,
                                       Qt::CrossPattern, Qt::DiagCrossPattern, Qt::NoBrush};
    for (int fill = 0; fill <= FS_PATTERN; ++fill)
        QCOMPARE(sgFillToQtBrushStyle(fill), expected[fill]);
    QCOMPARE(sgFillToQtBrushStyle(-1), Qt::NoBrush);
    QCOMPARE(sgFillToQtBrushStyle(99), Qt::NoBrush);
}

void TestStyleText::previewTooSmallStaysTransparent()
{
    std::unique_ptr<SgStyle> style(makeStyle(HatchOpaque));
    QPixmap pixmap(7, 20);
    // Filled with red first, so that full transparency proves the preview cleared the pixmap
    // itself. At 7 pixels the width alone is too small, and the opaque brush would show if
    // anything were drawn.
    pixmap.fill(Qt::red);
    drawSgStylePreview(style.get(), true, pixmap, nullptr, true);
    const QImage image = pixmap.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

void TestStyleText::previewFills_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("drawBrush");
    QTest::addColumn<bool>("filled");
    QTest::newRow("mark with brush") << int(MarkSquare) << true << true;
    QTest::newRow("mark without brush is unfilled") << int(MarkSquare) << false << false;
    QTest::newRow("pattern without table is unfilled") << int(PatternBrush) << true << false;
    QTest::newRow("plain style with brush") << int(PlainDefault) << true << true;
}

void TestStyleText::previewFills()
{
    QFETCH(int, which);
    QFETCH(bool, drawBrush);
    QFETCH(bool, filled);
    std::unique_ptr<SgStyle> style(makeStyle(which));
    // A new QPixmap has undefined contents, so the check holds only because the preview clears it.
    QPixmap pixmap(40, 20);
    drawSgStylePreview(style.get(), drawBrush, pixmap, nullptr, true);
    const QImage image = pixmap.toImage();
    QCOMPARE(qAlpha(image.pixel(20, 10)) != 0, filled);
}

// Previews of several styles side by side: line styles, hatches on an opaque background, a
// pattern from a table and an unknown tag (the invalid pattern), marks filled and unfilled.
void TestStyleText::previewGolden()
{
    quint32 *pixels = new quint32[8 * 8];
    // Diagonal stripes: a pixel takes the first value when row plus column is a multiple of 4.
    // Pixel 11 is row 1, column 3, sum 4, and takes it; pixel 12 has sum 5 and does not.
    for (int i = 0; i < 64; ++i)
        pixels[i] = ((i / 8 + i % 8) % 4 == 0) ? 0xFF0000FFu : 0xFFFFFF00u;
    SgPattern pattern("stripes", 8, 8, pixels, true);
    SgPatternTable table;
    // The table keeps only the address, so the pattern must live as long as the table is used.
    table["stripes"] = &pattern;

    QImage image(4 * 64, 3 * 24, QImage::Format_ARGB32);
    // 3780 dots per metre * 0.0254 = 96 dots per inch: fixed here so that the image does not take
    // the screen's resolution.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    int cell = 0;
    // Takes ownership of raw and draws it in the next cell, so the order of the calls is the
    // layout of the stored image. Cell 6 is column 2, row 1, at (130, 26); a thirteenth would fall
    // below the 72 rows.
    auto put = [&](SgStyle *raw, bool drawBrush, const SgPatternTable *patterns, bool margins) {
        std::unique_ptr<SgStyle> style(raw);
        QPixmap pixmap(60, 20);
        drawSgStylePreview(style.get(), drawBrush, pixmap, patterns, margins);
        painter.drawPixmap((cell % 4) * 64 + 2, (cell / 4) * 24 + 2, pixmap);
        ++cell;
    };
    put(makeStyle(DashedPen), false, nullptr, true);
    put(makeStyle(PenOnly), false, nullptr, true);
    put(makeStyle(WideMmPen), false, nullptr, true);
    put(nullptr, true, nullptr, true);
    put(makeStyle(HatchOpaque), true, nullptr, true);
    put(makeStyle(HatchOpaque), true, nullptr, false);
    auto *known = new SgBrush(FS_PATTERN, SgColor::white);
    known->setPatternTag("stripes");
    put(new SgStyle(new SgPen(), known, nullptr), true, &table, true);
    // The table is given but lacks this tag, which draws the invalid pattern; with no table at all
    // the fill is left out.
    put(makeStyle(PatternBrush), true, &table, true);
    put(makeStyle(MarkSquare), true, nullptr, true);
    put(makeStyle(MarkSquare), false, nullptr, true);
    put(new SgMarkStyle(MS_TRIANGLE | MS_SOLID_TRIANGLE, 5, PIXELS, new SgPen(SgColor::blue),
                        new SgBrush(SgColor::green), nullptr),
        true, nullptr, true);
    put(new SgMarkStyle(MS_PLUS | MS_X | MS_CIRCLE, 5, PIXELS, new SgPen(SgColor::red), nullptr,
                        nullptr),
        true, nullptr, false);
    painter.end();

    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(image, ZORNA_TEST_DATA "/sggui/stylePreviews.png", &message),
             qPrintable(message));
}

QTEST_MAIN(TestStyleText)
#include "tst_styleText.moc"
