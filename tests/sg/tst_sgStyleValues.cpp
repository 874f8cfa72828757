// Style values: the setter rule, change bits, written change text and its reading back by Lua.
#include <luaSandbox.h>
#include <sgBrush.h>
#include <sgColor.h>
#include <sgFont.h>
#include <sgLuaText.h>
#include <sgMarkStyle.h>
#include <sgPalette.h>
#include <sgPattern.h>
#include <sgPen.h>
#include <sgStyle.h>

#include <QTest>

#include <cmath>
#include <limits>
#include <sstream>

Q_DECLARE_METATYPE(std::string)

static std::string sgWritten(const SgChangeControl &value, const std::string &prefix = "P")
{
    std::ostringstream out;
    value.writeChanges(prefix, out);
    return out.str();
}

static std::string sgWrittenStyle(const SgStyle &style, const std::string &prefix)
{
    std::ostringstream out;
    style.writeChanges(prefix, out);
    return out.str();
}

class TstSgStyleValues : public QObject
{
    Q_OBJECT

private slots:
    void namedColors();
    void defaults();
    void brushFromFillStyle();
    void setterRule_data();
    void setterRule();
    void sameValueChangesNothing();
    void ignoreChanges();
    void widthUnitAlone();
    void fontChangeLevel();
    void writtenLines_data();
    void writtenLines();
    void patternAndTag();
    void markStyleWritesPartsFirst();
    void update();
    void styleUpdateCreatesParts();
    void equality();
    void copiesAreModified();
    void backColor_data();
    void backColor();
    void palettePrepareStyle();
    void numbersReadBackInLua_data();
    void numbersReadBackInLua();
    void changeTextRunsInContentSandbox();
    void namesThatAreNotIdentifiers_data();
    void namesThatAreNotIdentifiers();
};

void TstSgStyleValues::namedColors()
{
    QCOMPARE(SgColor::white, SgColor(255, 255, 255));
    QCOMPARE(SgColor::dark_red, SgColor(128, 0, 0));
    QCOMPARE(SgColor::gray, SgColor(192, 192, 192));
    QCOMPARE(SgColor::dark_gray, SgColor(128, 128, 128));
    QCOMPARE(SgColor::dark_cyan, SgColor(0, 128, 128));
    QCOMPARE(SgColor::yellow.toQColor(), QColor(255, 255, 0));
}

void TstSgStyleValues::defaults()
{
    const SgPen pen(SgColor::red);
    QCOMPARE(pen.lineStyle(), int(LS_CONTINUOUS));
    QCOMPARE(pen.width(), 0.1);
    QCOMPARE(pen.widthUnit(), int(MM));
    QCOMPARE(pen.beginStyleWidth(), 2.0);
    QVERIFY(pen.modified());
    QVERIFY(!pen.hasChanges());

    const SgBrush brush(SgColor::red);
    QCOMPARE(brush.fillStyle(), int(FS_SOLID));
    QCOMPARE(brush.bgColor(), SgColor::black);
    QVERIFY(brush.transparent());
    QCOMPARE(int(brush.alpha()), 255);
    const SgBrush hatch(FS_CROSS, SgColor::red, SgColor::blue);
    QVERIFY(!hatch.transparent());

    const SgFont font("Arial", 10, SgColor::blue);
    QCOMPARE(font.alignment(), int(BASE_LEFT));
    QCOMPARE(font.backColor(), SgColor::white);
    QCOMPARE(font.changeLevel(), int(SgFont::SizeChanged));

    const SgStyle style(SgStyle::PenPart | SgStyle::FontPart);
    QVERIFY(style.pen() && style.font() && !style.brush());
    QCOMPARE(style.font()->family(), std::string("Arial"));
    QCOMPARE(style.font()->size(), 12);
    const SgMarkStyle mark(SgStyle::BrushPart);
    QCOMPARE(mark.presence(), SgStyle::BrushPart | SgStyle::MarkPart);
    QCOMPARE(mark.size(), 2.0);
}

// Each row changes one property of a fresh value and expects one bit.
void TstSgStyleValues::setterRule_data()
{
    QTest::addColumn<int>("kind"); // 0 pen, 1 brush, 2 font
    QTest::addColumn<int>("property");
    QTest::addColumn<uint>("bit");
    QTest::newRow("pen color") << 0 << 0 << 0x1u;
    QTest::newRow("pen line style") << 0 << 1 << 0x2u;
    QTest::newRow("pen width") << 0 << 2 << 0x4u;
    QTest::newRow("pen begin style") << 0 << 3 << 0x20u;
    QTest::newRow("pen begin width") << 0 << 4 << 0x40u;
    QTest::newRow("pen end style") << 0 << 5 << 0x80u;
    QTest::newRow("pen end width") << 0 << 6 << 0x100u;
    QTest::newRow("brush fg") << 1 << 0 << 0x1u;
    QTest::newRow("brush bg") << 1 << 1 << 0x2u;
    QTest::newRow("brush transparent") << 1 << 2 << 0x4u;
    QTest::newRow("brush fill style") << 1 << 3 << 0x8u;
    QTest::newRow("brush alpha") << 1 << 4 << 0x10u;
    QTest::newRow("brush tag") << 1 << 5 << 0x20u;
    QTest::newRow("font family") << 2 << 0 << 0x1u;
    QTest::newRow("font size") << 2 << 1 << 0x2u;
    QTest::newRow("font style") << 2 << 2 << 0x4u;
    QTest::newRow("font color") << 2 << 3 << 0x8u;
    QTest::newRow("font alignment") << 2 << 4 << 0x10u;
    QTest::newRow("font angle") << 2 << 5 << 0x20u;
    QTest::newRow("font back color") << 2 << 6 << 0x40u;
    QTest::newRow("font transparent") << 2 << 7 << 0x80u;
    QTest::newRow("font auto color") << 2 << 8 << 0x100u;
}

void TstSgStyleValues::setterRule()
{
    QFETCH(int, kind);
    QFETCH(int, property);
    QFETCH(uint, bit);
    SgPen pen;
    SgBrush brush;
    SgFont font;
    SgChangeControl *value = kind == 0 ? static_cast<SgChangeControl *>(&pen)
        : kind == 1                    ? static_cast<SgChangeControl *>(&brush)
                                       : static_cast<SgChangeControl *>(&font);
    value->resetModified();
    switch (kind * 10 + property) {
    case 0: pen.setColor(SgColor::red); break;
    case 1: pen.setLineStyle(LS_DOTTED); break;
    case 2: pen.setWidth(0.5, MM); break;
    case 3: pen.setBeginStyle(BS_ARROW_35); break;
    case 4: pen.setBeginStyleWidth(3, PIXELS); break;
    case 5: pen.setEndStyle(BS_CIRCLE); break;
    case 6: pen.setEndStyleWidth(3, MM); break;
    case 10: brush.setFgColor(SgColor::red); break;
    case 11: brush.setBgColor(SgColor::red); break;
    case 12: brush.setTransparent(false); break;
    case 13: brush.setFillStyle(FS_CROSS); break;
    case 14: brush.setAlpha(10); break;
    case 15: brush.setPatternTag("sand"); break;
    case 20: font.setFamily("Courier"); break;
    case 21: font.setSize(20); break;
    case 22: font.setStyle(TS_BOLD); break;
    case 23: font.setColor(SgColor::red); break;
    case 24: font.setAlignment(CENTER); break;
    case 25: font.setAngle(90); break;
    case 26: font.setBackColor(SgColor::red); break;
    case 27: font.setTransparent(false); break;
    case 28: font.setAutoColor(true); break;
    }
    QVERIFY(value->modified());
    QCOMPARE(value->changeBits(), bit);
    QVERIFY(value->hasChanges());
    value->clearChanges();
    QVERIFY(!value->hasChanges());
    QVERIFY(value->modified());
}

void TstSgStyleValues::sameValueChangesNothing()
{
    SgPen pen(SgColor::red);
    pen.resetModified();
    pen.setColor(SgColor::red);
    pen.setWidth(0.1, MM);
    pen.setLineStyle(LS_CONTINUOUS);
    QVERIFY(!pen.modified());
    QCOMPARE(pen.changeBits(), 0u);

    SgFont font;
    font.resetModified();
    QCOMPARE(font.changeLevel(), int(SgFont::Unchanged));
    font.setFamily("Arial");
    font.setSize(12);
    font.setAngle(0);
    QVERIFY(!font.modified());
    QCOMPARE(font.changeLevel(), int(SgFont::Unchanged));
    QCOMPARE(font.changeBits(), 0u);
}

void TstSgStyleValues::ignoreChanges()
{
    SgPen pen;
    pen.resetModified();
    pen.setIgnoreChanges(true);
    pen.setWidth(0.5, MM);
    QCOMPARE(pen.width(), 0.5);
    QVERIFY(pen.modified());
    QVERIFY(!pen.hasChanges());
    QCOMPARE(sgWritten(pen), std::string());

    SgStyle style(SgStyle::PenPart | SgStyle::BrushPart | SgStyle::FontPart);
    style.setIgnoreChanges(true);
    style.brush()->setAlpha(3);
    style.font()->setSize(3);
    QVERIFY(!style.hasChanges());
}

// A brush from a fill style and a colour: that colour in front, black behind, transparent,
// opaque, no pattern; it counts as changed with no change bits. Ignoring changes keeps the
// changed flag but records no bit.
void TstSgStyleValues::brushFromFillStyle()
{
    SgBrush brush(FS_NOFILL, SgColor::red);
    QCOMPARE(brush.fgColor(), SgColor::red);
    QCOMPARE(brush.bgColor(), SgColor::black);
    QVERIFY(brush.transparent());
    QCOMPARE(brush.fillStyle(), int(FS_NOFILL));
    QCOMPARE(int(brush.alpha()), 255);
    QVERIFY(!brush.pattern());
    QVERIFY(!brush.ownsPattern());
    QVERIFY(brush.patternTag().empty());
    QVERIFY(brush.modified());
    QCOMPARE(brush.changeBits(), 0u);

    brush.setIgnoreChanges(true);
    brush.setAlpha(10);
    QCOMPARE(brush.changeBits(), 0u);
    QVERIFY(brush.modified());
    brush.setIgnoreChanges(false);
    brush.setAlpha(20);
    QCOMPARE(brush.changeBits(), unsigned(SgBrush::AlphaBit));
}

void TstSgStyleValues::widthUnitAlone()
{
    SgPen pen;
    pen.setWidth(0.1, PIXELS);
    QCOMPARE(pen.changeBits(), 0x4u);
    QCOMPARE(sgWritten(pen), std::string("P:setWidth(0.1, 0)\n"));
}

void TstSgStyleValues::fontChangeLevel()
{
    SgFont font;
    font.resetModified();
    font.setColor(SgColor::red);
    QCOMPARE(font.changeLevel(), int(SgFont::Changed));
    font.resetModified();
    font.setAngle(45);
    QCOMPARE(font.changeLevel(), int(SgFont::SizeChanged));
    // setModified raises 0 to 1 only.
    font.setModified();
    QCOMPARE(font.changeLevel(), int(SgFont::SizeChanged));
    font.resetModified();
    font.setModified();
    QCOMPARE(font.changeLevel(), int(SgFont::Changed));
}

void TstSgStyleValues::writtenLines_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<std::string>("expected");
    QTest::newRow("pen color") << 0 << std::string("P:setColor(SgColor:new(255, 0, 0))\n");
    QTest::newRow("brush transparent false") << 1 << std::string("P:setTransparent(nil)\n");
    QTest::newRow("brush escaped tag") << 2 << std::string("P:setPatternTag(\"a\\\"b\\\\c\\r\\n\")\n");
    QTest::newRow("font family and angle")
        << 3 << std::string("P:setFamily(\"Liberation Sans\")\nP:setAngle(-12.5)\n");
    QTest::newRow("font booleans") << 4 << std::string("P:setTransparent(nil)\nP:setAutoColor(true)\n");
    QTest::newRow("full precision") << 5 << std::string("P:setWidth(0.123456789, 1)\n");
    QTest::newRow("all pen bits in order")
        << 6
        << std::string("P:setColor(SgColor:new(0, 0, 255))\nP:setLineStyle(2)\nP:setWidth(1, 0)\n"
                       "P:setBeginStyle(7)\nP:setBeginStyleWidth(3, 1)\nP:setEndStyle(1)\n"
                       "P:setEndStyleWidth(1.5, 0)\n");
    QTest::newRow("utf-8 family") << 7 << std::string("P:setFamily(\"Cão\")\n");
}

void TstSgStyleValues::writtenLines()
{
    QFETCH(int, which);
    QFETCH(std::string, expected);
    SgPen pen;
    SgBrush brush;
    SgFont font;
    const SgChangeControl *value = &pen;
    switch (which) {
    case 0: pen.setColor(SgColor::red); break;
    case 1: brush.setTransparent(false); value = &brush; break;
    case 2: brush.setPatternTag("a\"b\\c\r\n"); value = &brush; break;
    case 3: font.setAngle(-12.5); font.setFamily("Liberation Sans"); value = &font; break;
    case 4: font.setAutoColor(true); font.setTransparent(false); value = &font; break;
    case 5: pen.setWidth(0.123456789, MM); break;
    case 6:
        pen.setEndStyleWidth(1.5, PIXELS);
        pen.setEndStyle(BS_CIRCLE);
        pen.setBeginStyleWidth(3, MM);
        pen.setBeginStyle(BS_ARROW_35);
        pen.setWidth(1, PIXELS);
        pen.setLineStyle(LS_DASHED);
        pen.setColor(SgColor::blue);
        break;
    case 7: font.setFamily("C\xc3\xa3o"); value = &font; break;
    }
    QCOMPARE(sgWritten(*value), expected);
}

void TstSgStyleValues::patternAndTag()
{
    quint32 *pixels = new quint32[4]{1, 2, 3, 4};
    SgBrush brush(new SgPattern("p", 2, 2, pixels, true), true);
    QCOMPARE(brush.fillStyle(), int(FS_PATTERN));
    brush.setPatternTag("sand");
    QVERIFY(!brush.pattern());
    QCOMPARE(brush.changeBits(), 0x20u);
    brush.clearChanges();
    quint32 shared[4] = {5, 6, 7, 8};
    SgPattern borrowed("q", 2, 2, shared, false);
    brush.setPattern(&borrowed, false);
    QCOMPARE(brush.patternTag(), std::string());
    QCOMPARE(brush.changeBits(), 0x20u);
    QCOMPARE(sgWritten(brush), std::string("P:setPatternTag(\"\")\n"));

    // A copy shares a borrowed pattern and clones an owned one.
    const SgBrush copy(brush);
    QCOMPARE(copy.pattern(), &borrowed);
    SgBrush owning(new SgPattern("p", 2, 2, new quint32[4]{1, 2, 3, 4}, true), true);
    const SgBrush clone(owning);
    QVERIFY(clone.pattern() != owning.pattern());
    QVERIFY(*clone.pattern() == *owning.pattern());
    QVERIFY(clone == owning);
    // Assigning a brush without a pattern releases the owned one (ASan checks).
    owning = SgBrush(SgColor::red);
    QVERIFY(!owning.pattern());
}

void TstSgStyleValues::markStyleWritesPartsFirst()
{
    SgMarkStyle mark(MS_SQUARE, 2.0, MM, new SgPen(SgColor::black), new SgBrush(SgColor::white));
    mark.setSize(3.25, PIXELS);
    mark.setType(MS_X | MS_SQUARE);
    mark.pen()->setWidth(0.25, MM);
    mark.brush()->setAlpha(128);
    QCOMPARE(sgWrittenStyle(mark, "S"),
             std::string("S:pen():setWidth(0.25, 1)\nS:brush():setAlpha(128)\nS:setType(33)\n"
                         "S:setSize(3.25, 0)\n"));
    mark.clearChanges();
    QVERIFY(!mark.hasChanges());
    QCOMPARE(sgWrittenStyle(mark, "S"), std::string());

    SgStyle graphicStyle(SgStyle::PenPart);
    graphicStyle.pen()->setWidth(0.25, MM);
    QCOMPARE(sgWrittenStyle(graphicStyle, "CurrentGraphic:style()"),
             std::string("CurrentGraphic:style():pen():setWidth(0.25, 1)\n"));
}

void TstSgStyleValues::update()
{
    SgPen plain;
    SgPen other(SgColor::red, LS_DOTTED, 0.7, PIXELS);
    other.clearChanges();
    plain.resetModified();
    plain.update(other, false);
    QVERIFY(!plain.modified());
    QVERIFY(plain != other);
    plain.update(other, true);
    QVERIFY(plain == other);

    SgPen onlyWidth;
    onlyWidth.setWidth(2, MM);
    onlyWidth.setColor(SgColor::green);
    onlyWidth.clearChanges();
    onlyWidth.setWidth(3, MM);
    SgPen target;
    target.update(onlyWidth, false);
    QCOMPARE(target.width(), 3.0);
    QCOMPARE(target.color(), SgColor::black);

    // The brush copies the pattern by its tag only.
    SgBrush tagged;
    tagged.setPatternTag("clay");
    SgBrush receiver;
    receiver.update(tagged, false);
    QCOMPARE(receiver.patternTag(), std::string("clay"));
}

void TstSgStyleValues::styleUpdateCreatesParts()
{
    SgStyle style(nullptr, nullptr, nullptr);
    style.update(nullptr, true);
    QVERIFY(!style.pen());
    SgStyle other(new SgPen(SgColor::red), nullptr, nullptr);
    other.pen()->setWidth(1, MM);
    style.update(&other, false);
    QVERIFY(style.pen() && style.brush() && style.font());
    QCOMPARE(style.pen()->width(), 1.0);
    QCOMPARE(style.pen()->color(), SgColor::black);
    QCOMPARE(*style.brush(), SgBrush(SgColor::white));
    QCOMPARE(style.font()->family(), std::string("Arial"));
}

void TstSgStyleValues::equality()
{
    SgStyle style(new SgPen(SgColor::red), new SgBrush(SgColor::blue), nullptr);
    SgMarkStyle mark(0, 2.0, MM, new SgPen(SgColor::red), new SgBrush(SgColor::blue));
    QVERIFY(!style.equals(mark));
    QVERIFY(!mark.equals(style));
    SgStyle same(new SgPen(SgColor::red), new SgBrush(SgColor::blue), nullptr);
    QVERIFY(style.equals(same));
    same.pen()->setWidth(1, PIXELS);
    QVERIFY(!style.equals(same));

    quint32 a[2] = {1, 2};
    quint32 b[2] = {1, 2};
    quint32 c[2] = {1, 3};
    QVERIFY(SgPattern("x", 2, 1, a, false) == SgPattern("x", 2, 1, b, false));
    QVERIFY(SgPattern("x", 2, 1, a, false) != SgPattern("x", 2, 1, c, false));
    QVERIFY(SgPattern("x", 2, 1, a, false) != SgPattern("y", 2, 1, a, false));

    // Modified flags and change bits do not take part.
    SgFont f1, f2;
    f2.setColor(SgColor::red);
    f2.setColor(SgColor::black);
    QVERIFY(f1 == f2);
}

void TstSgStyleValues::copiesAreModified()
{
    SgFont font;
    font.setSize(30);
    font.resetModified();
    SgFont copy(font);
    QVERIFY(copy.modified());
    QCOMPARE(copy.changeBits(), 0x2u);
    SgPen pen;
    pen.resetModified();
    SgPen assigned;
    assigned.resetModified();
    assigned = pen;
    QVERIFY(assigned.modified());
}

void TstSgStyleValues::backColor_data()
{
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("has");
    QTest::addColumn<int>("red");
    QTest::newRow("no fill") << int(FS_NOFILL) << true << false << 0;
    QTest::newRow("solid") << int(FS_SOLID) << false << true << 10;
    QTest::newRow("hatch opaque") << int(FS_CROSS) << false << true << 20;
    QTest::newRow("hatch transparent") << int(FS_CROSS) << true << true << 10;
    QTest::newRow("pattern") << int(FS_PATTERN) << false << false << 0;
}

void TstSgStyleValues::backColor()
{
    QFETCH(int, fillStyle);
    QFETCH(bool, transparent);
    QFETCH(bool, has);
    QFETCH(int, red);
    SgBrush brush(fillStyle, SgColor(10, 0, 0), SgColor(20, 0, 0));
    brush.setTransparent(transparent);
    SgColor out;
    QCOMPARE(brush.backColor(out), has);
    if (has)
        QCOMPARE(int(out.r()), red);
}

namespace {
class SgTestPalette : public SgPalette
{
public:
    std::string name() const override { return "test"; }
    bool prepareBrush(int item, SgBrush *brush, bool) override
    {
        brush->setFgColor(SgColor(item, 0, 0));
        return true;
    }
};
}

void TstSgStyleValues::palettePrepareStyle()
{
    SgTestPalette palette;
    SgStyle penOnly(SgStyle::PenPart);
    QVERIFY(!palette.prepareStyle(3, &penOnly, false));
    SgStyle full(SgStyle::PenPart | SgStyle::BrushPart);
    QVERIFY(palette.prepareStyle(7, &full, false));
    QCOMPARE(int(full.brush()->fgColor().r()), 7);
    QCOMPARE(palette.getBackColor(1), SgColor::white);
    QVERIFY(palette.colorMode());
    QVERIFY(!palette.hasFixedColor());
}

void TstSgStyleValues::numbersReadBackInLua_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("northing") << 7456789.12;
    QTest::newRow("small") << 1e-7;
    QTest::newRow("depth") << 3456.789;
    QTest::newRow("many digits") << 0.123456789;
    QTest::newRow("inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("third") << 1.0 / 3.0;
}

void TstSgStyleValues::numbersReadBackInLua()
{
    QFETCH(double, value);
    // Written as the width of the graphic's pen, then run in the content sandbox against
    // recording stand-ins of the toolkit objects.
    SgStyle style(SgStyle::PenPart);
    style.pen()->setWidth(value, MM);
    const std::string text = sgWrittenStyle(style, "CurrentGraphic:style()");
    QCOMPARE(text.find("e+0"), std::string::npos);
    SandboxedLuaEnv env(LuaSandboxProfile::Content);
    const QString prelude = QStringLiteral(
        "local pen = {setWidth = function(self, w, u) width = w; unit = u end}\n"
        "local style = {pen = function(self) return pen end}\n"
        "CurrentGraphic = {style = function(self) return style end}\n");
    QString error;
    QVERIFY2(env.doString(prelude + QString::fromStdString(text), QStringLiteral("changes"), &error),
             qPrintable(error));
    const double back = env.getGlobal("width").toDouble();
    if (std::isnan(value))
        QVERIFY(std::isnan(back));
    else
        QCOMPARE(back, value);
    QCOMPARE(env.getGlobal("unit").toInt(), 1);
}

void TstSgStyleValues::changeTextRunsInContentSandbox()
{
    SgStyle style(SgStyle::PenPart | SgStyle::BrushPart | SgStyle::FontPart);
    style.brush()->setPatternTag("a\"b\\c\r\n]]");
    style.brush()->setTransparent(false);
    style.font()->setFamily("Cão");
    style.pen()->setColor(SgColor(1, 2, 3));
    const std::string text = sgWrittenStyle(style, "CurrentGraphic:style()");
    SandboxedLuaEnv env(LuaSandboxProfile::Content);
    const QString prelude = QStringLiteral(
        "SgColor = {new = function(self, r, g, b) return r * 65536 + g * 256 + b end}\n"
        "local pen = {setColor = function(self, c) color = c end}\n"
        "local brush = {setPatternTag = function(self, t) tag = t end,\n"
        "               setTransparent = function(self, t) transparent = t end}\n"
        "local font = {setFamily = function(self, f) family = f end}\n"
        "local style = {pen = function() return pen end, brush = function() return brush end,\n"
        "               font = function() return font end}\n"
        "transparent = 42\n"
        "CurrentGraphic = {style = function(self) return style end}\n");
    QString error;
    QVERIFY2(env.doString(prelude + QString::fromStdString(text), QStringLiteral("changes"), &error),
             qPrintable(error));
    QCOMPARE(env.getGlobal("tag").toString(), QStringLiteral("a\"b\\c\r\n]]"));
    QCOMPARE(env.getGlobal("family").toString(), QStringLiteral("Cão"));
    QCOMPARE(env.getGlobal("color").toInt(), 1 * 65536 + 2 * 256 + 3);
    // false is written as nil, which the setters take as false.
    QVERIFY(!env.getGlobal("transparent").isValid() || env.getGlobal("transparent").isNull());
}

void TstSgStyleValues::namesThatAreNotIdentifiers_data()
{
    QTest::addColumn<std::string>("name");
    QTest::addColumn<std::string>("expected");
    QTest::newRow("identifier") << std::string("Track_1") << std::string("Track_1");
    QTest::newRow("space") << std::string("my track") << std::string("_G[\"my track\"]");
    QTest::newRow("code") << std::string("x os.execute(\"rm\") --")
                          << std::string("_G[\"x os.execute(\\\"rm\\\") --\"]");
    QTest::newRow("keyword") << std::string("end") << std::string("_G[\"end\"]");
    QTest::newRow("digit first") << std::string("1a") << std::string("_G[\"1a\"]");
    QTest::newRow("empty") << std::string() << std::string("_G[\"\"]");
    QTest::newRow("accent") << std::string("po\xc3\xa7o") << std::string("_G[\"po\xc3\xa7o\"]");
}

void TstSgStyleValues::namesThatAreNotIdentifiers()
{
    QFETCH(std::string, name);
    QFETCH(std::string, expected);
    const std::string written = SgLuaText::globalName(name);
    QCOMPARE(written, expected);
    // The statement reaches the object of that name and runs nothing else.
    SandboxedLuaEnv env(LuaSandboxProfile::Content);
    const QString code = QStringLiteral("_G[%1] = {setLevel = function(self, n) level = n end}\n%2:setLevel(4)\n")
                             .arg(QString::fromStdString(SgLuaText::string(name)),
                                  QString::fromStdString(written));
    QString error;
    QVERIFY2(env.doString(code, QStringLiteral("names"), &error), qPrintable(error));
    QCOMPARE(env.getGlobal("level").toInt(), 4);
}

QTEST_GUILESS_MAIN(TstSgStyleValues)
#include "tst_sgStyleValues.moc"
