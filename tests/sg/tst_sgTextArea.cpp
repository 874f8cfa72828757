// Text areas: the text box beside a limit guideline, drawing, and change text that reads back.
#include "sgFixedGuideline.h"
#include "sgFont.h"
#include "sgGuideline.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTestCanvas.h"
#include "sgTextArea.h"
#include "sgTextBox.h"
#include "sgTransformation.h"

#include <QTest>

#include <lua.hpp>

#include <memory>
#include <sstream>

namespace {

// Four guidelines bound the area and a fifth, limit, stays unconnected until a test passes it to
// setTextBoxLimitGuideline. "title" is the name the change text uses for the area.
struct TstTextAreaFixture
{
    TstTextAreaFixture()
        : left(nullptr, 1, 0.2), right(nullptr, 1, 0.6), bottom(nullptr, 0, 0.1), top(nullptr, 0, 0.5),
          limit(nullptr, 0, 0.3), area(nullptr, "title", &left, &right, &bottom, &top, "Profundidade")
    {
    }
    // The guidelines are declared before the area because it is built from their addresses:
    // members are constructed in this order and destroyed in reverse, so the guidelines outlive
    // it.
    SgGuideline left, right, bottom, top, limit;
    SgTextArea area;
};

// Runs the change text with a stand-in object that keeps what setText received.
QString tstRunSetText(const std::string &statements, bool *ok)
{
    lua_State *L = luaL_newstate();
    const std::string script = "local got\ntitle = { setText = function(self, s) got = s end }\n" + statements
        + "\nreturn got";
    *ok = luaL_loadbuffer(L, script.data(), script.size(), "changes") == 0 && lua_pcall(L, 0, 1, 0) == 0
        && lua_isstring(L, -1);
    size_t n = 0;
    // The length comes from Lua rather than from a terminating zero; on failure n stays 0 and the
    // result is an empty string.
    const char *s = *ok ? lua_tolstring(L, -1, &n) : "";
    const QString text = QString::fromUtf8(s, int(n));
    // The string belongs to the Lua state, so it has to be copied into text before the state is
    // closed.
    lua_close(L);
    return text;
}

} // namespace

class TstSgTextArea : public QObject
{
    Q_OBJECT
private slots:
    void identity();
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row;
    // renaming one of the two breaks the pair.
    void limitExtent_data();
    void limitExtent();
    void drawsInTheLimitedPart();
    void textInTheVisiblePart_data();
    void textInTheVisiblePart();
    void setTextSameIsNoChange();
    void textReadsBack_data();
    void textReadsBack();
    void otherChanges();
    void heightAndTextSizes();
    void changedStyleReachesTheTextBox();
};

void TstSgTextArea::identity()
{
    TstTextAreaFixture f;
    QCOMPARE(QString(f.area.className()), QStringLiteral("SgTextArea"));
    QVERIFY(f.area.inherits("SgTextArea"));
    QVERIFY(f.area.inherits("SgArea"));
    QVERIFY(f.area.inherits("SgObject"));
    // The class name is matched with its case, so a lower-case t must not be accepted.
    QVERIFY(!f.area.inherits("SgtextArea"));
    QCOMPARE(f.area.text(), std::string("Profundidade"));
}

void TstSgTextArea::limitExtent_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("bottomRight");
    QTest::addColumn<double>("guideline");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // The area spans 0.2..0.6 across and 0.1..0.5 up.
    QTest::newRow("not enabled") << false << 0 << true << 0.3 << 1.0 << 1.0 << 0.0 << 0.0;
    // Results are fractions of the area. Its height is 0.5 - 0.1 = 0.4 and the guideline at 0.3
    // leaves 0.2 above it: height 0.2 / 0.4 = 0.5, starting at y = 0.5.
    QTest::newRow("across the height, middle, upper part") << true << 0 << true << 0.3 << 1.0 << 0.5 << 0.0 << 0.5;
    // The part below 0.2 is (0.2 - 0.1) / 0.4 = 0.25 of the height and starts at the area's own
    // bottom, so y is 0.
    QTest::newRow("across the height, lower part") << true << 0 << false << 0.2 << 1.0 << 0.25 << 0.0 << 0.0;
    QTest::newRow("across the width, left part") << true << 1 << true << 0.3 << 0.25 << 1.0 << 0.0 << 0.0;
    // The guideline lies (0.3 - 0.2) / 0.4 = 0.25 of the way across, so the right part starts at x
    // = 0.25 and takes the other 0.75.
    QTest::newRow("across the width, right part") << true << 1 << false << 0.3 << 0.75 << 1.0 << 0.25 << 0.0;
}

void TstSgTextArea::limitExtent()
{
    QFETCH(bool, enabled);
    QFETCH(int, direction);
    QFETCH(bool, bottomRight);
    QFETCH(double, guideline);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, x);
    QFETCH(double, y);
    TstTextAreaFixture f;
    f.limit.setPos(guideline);
    f.area.setTextBoxLimitEnabled(enabled);
    f.area.setTextBoxLimitType(direction, bottomRight);
    f.area.setTextBoxLimitGuideline(&f.limit);
    double w = 0, h = 0, ox = 0, oy = 0;
    f.area.textBoxExtent(&w, &h, &ox, &oy);
    // The fractions come from divisions that are not exact in binary. An absolute tolerance is
    // used because QCOMPARE's relative one is of no use where the expected value is 0.
    QVERIFY(qAbs(w - width) < 1e-12);
    QVERIFY(qAbs(h - height) < 1e-12);
    QVERIFY(qAbs(ox - x) < 1e-12);
    QVERIFY(qAbs(oy - y) < 1e-12);
    // Without a guideline the limit size is the fraction.
    f.area.setTextBoxLimitGuideline(nullptr);
    QCOMPARE(f.area.limitFraction(), 1.0);
}

void TstSgTextArea::drawsInTheLimitedPart()
{
    SgTestCanvas c(200, 100, 0, 1, 0, 1);
    TstTextAreaFixture f;
    f.area.transformation()->setDeviceRect(0, 199, 0, 99);
    f.area.setTextBoxLimitEnabled(true);
    f.area.setTextBoxLimitType(0, true);
    f.area.setTextBoxLimitGuideline(&f.limit);
    f.area.setTextSize(30, 6);
    f.area.draw(c.painter.get());
    int upper = 0, lower = 0;
    // The limit at 0.3 is midway between 0.1 and 0.5, so the text belongs in the upper half: rows
    // 50 to 99, with y counted upwards.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            (y >= 50 ? upper : lower) += qGray(c.at(x, y).rgb()) < 128;
    QVERIFY(upper > 20);
    QCOMPARE(lower, 0);
    // Hidden text draws nothing.
    SgTestCanvas c2(200, 100, 0, 1, 0, 1);
    // A fresh canvas is used here, since the first one still holds the text drawn above.
    f.area.setTextBoxTitleEnabled(false);
    f.area.draw(c2.painter.get());
    int ink = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            ink += qGray(c2.at(x, y).rgb()) < 128;
    QCOMPARE(ink, 0);
}

void TstSgTextArea::textInTheVisiblePart_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // The canvas shows device columns 0 to 199.
    QTest::newRow("centre scrolled off to the left") << -600 << 199;
    // The middle of 0..799 is about column 400, off the canvas; in the first row the middle of
    // -600..199 is about -200. In the last row it is about 100, with both ends out of view.
    QTest::newRow("centre scrolled off to the right") << 0 << 799;
    QTest::newRow("wider than the canvas both sides") << -700 << 899;
}

// An area wider than what the canvas shows (a well's header over many tracks, scrolled across)
// draws its text in the part in view, not at the middle of its whole width.
void TstSgTextArea::textInTheVisiblePart()
{
    QFETCH(int, left);
    QFETCH(int, right);
    SgTestCanvas c(200, 100, 0, 1, 0, 1);
    TstTextAreaFixture f;
    f.area.transformation()->setDeviceRect(left, right, 0, 99);
    f.area.setTextSize(12, 6);
    f.area.setKeepTextInView(true);
    f.area.draw(c.painter.get());
    int ink = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            ink += qGray(c.at(x, y).rgb()) < 128;
    QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
}

void TstSgTextArea::setTextSameIsNoChange()
{
    TstTextAreaFixture f;
    // Clearing first leaves only what the test does itself to be written. Setting the same text
    // then has to write nothing at all, not even a line break.
    f.area.clearChanges();
    QVERIFY(!f.area.setText("Profundidade"));
    std::ostringstream out;
    f.area.writeChanges(out);
    QCOMPARE(QString::fromStdString(out.str()), QString());
    QVERIFY(f.area.setText("Outro"));
    QCOMPARE(f.area.textBox()->text(), std::string("Outro"));
}

void TstSgTextArea::textReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quote") << QStringLiteral("say \"hi\"");
    QTest::newRow("backslash") << QStringLiteral("C:\\poços\\");
    // A raw carriage return and line feed inside a Lua literal is read as a single line feed, so
    // this text survives only if the breaks are written as escapes.
    QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\nthree");
    // This holds both a quote and the closing marks of two levels of long brackets, so neither
    // kind of literal can carry it without care.
    QTest::newRow("all of them") << QStringLiteral("\"\\\n]]--[[ ' \x01 ]=]");
    QTest::newRow("empty") << QString();
}

void TstSgTextArea::textReadsBack()
{
    QFETCH(QString, text);
    TstTextAreaFixture f;
    f.area.setText("x");
    f.area.clearChanges();
    const std::string utf8 = text.toStdString();
    QVERIFY(f.area.setText(utf8) || utf8 == "x");
    std::ostringstream out;
    f.area.writeChanges(out);
    QVERIFY(out.str().find("title:setText(") != std::string::npos);
    bool ok = false;
    QCOMPARE(tstRunSetText(out.str(), &ok), text);
    // A failed run also returns an empty string, which equals the text of the "empty" row, so ok
    // needs its own check.
    QVERIFY(ok);
}

void TstSgTextArea::otherChanges()
{
    TstTextAreaFixture f;
    f.area.clearChanges();
    f.area.setAngle(90);
    f.area.setMargin(2, 0);
    // False is written as nil, which Lua also treats as false.
    f.area.setClipToMargin(false);
    f.area.setTextBoxLimitSize(0.5);
    f.area.setTextBoxLimitType(1, false);
    std::ostringstream out;
    f.area.writeChanges(out);
    QCOMPARE(QString::fromStdString(out.str()),
             QStringLiteral("\ntitle:setAngle(90)\ntitle:setMargin(2, 0)\ntitle:setClipToMargin(nil)\n"
                            "title:setTextBoxLimitSize(0.5)\n"));
    QCOMPARE(f.area.angle(), 90.0);
    // The angle is passed on to the font of the area's style as well as kept for the area.
    QCOMPARE(f.area.style()->font()->angle(), 90.0);
}

void TstSgTextArea::heightAndTextSizes()
{
    TstTextAreaFixture f;
    // Without a height of its own the area reports its bottom guideline's size: 0 for a plain
    // guideline, which accepts any height without moving.
    QCOMPARE(f.area.height(), 0.0);
    QVERIFY(!f.area.setHeight(0));
    QVERIFY(f.area.setHeight(0.4));
    QCOMPARE(f.area.height(), 0.4);
    // A bottom guideline at a fixed distance below the top takes the height as that distance.
    SgFixedGuideline below(nullptr, &f.top, -12);
    f.area.setBottom(&below);
    QVERIFY(f.area.setHeight(20));
    QCOMPARE(f.area.height(), 20.0);
    QCOMPARE(below.offset(), -20.0);
    QVERIFY(f.area.setTextSize(14, 8));
    QCOMPARE(f.area.textBox()->desiredTextSize(), 14);
    QCOMPARE(f.area.textBox()->minimumTextSize(), 8);
}

void TstSgTextArea::changedStyleReachesTheTextBox()
{
    // The area deletes its own first style when it takes another: the text box must not keep it.
    TstTextAreaFixture f;
    // This style is a local object, so the area may use it but must not delete it. The pen and the
    // font are handed over to the style; it has no brush.
    SgStyle other(new SgPen(SgColor::red), nullptr, new SgFont("Arial", 10, SgColor::red));
    f.area.changeStyle(&other);
    QCOMPARE(f.area.textBox()->style(), &other);
    SgTestCanvas c(200, 100, 0, 1, 0, 1);
    f.area.transformation()->setDeviceRect(0, 199, 0, 99);
    f.area.draw(c.painter.get());
    int red = 0;
    // The low green limit leaves out the white background, whose red is high too.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            red += c.at(x, y).red() > 200 && c.at(x, y).green() < 80;
    QVERIFY(red > 20);
    QCOMPARE(f.area.style(), &other);
}

// The moc output is included below because the Q_OBJECT class is defined in this source file
// rather than in a header.
QTEST_MAIN(TstSgTextArea)
#include "tst_sgTextArea.moc"
