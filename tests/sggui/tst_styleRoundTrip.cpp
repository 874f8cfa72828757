/*
 * Writes styles as Lua text, reads them back and compares, then drives the style widget, dialog
 * and button from such text. sgStyleToLua() and sgStyleFromLua() are checked against each other,
 * so a value that one of them drops shows as a difference. A text that gives no style yields a
 * null pointer, and a returned style belongs to the caller, which is why the tests that keep one
 * hold it in a unique_ptr. The dialogs are closed by a simulated click on Ok and then asked for
 * unchanged() and for the text or style they hold.
 */
#include "modalAnswerer.h"
#include "sgBrushEditionWgt.h"
#include "sgPenEditionWgt.h"
#include "sgStyleEditionBtn.h"
#include "sgStyleEditionDlg.h"
#include "sgStyleEditionWgt.h"
#include "sgStyleText.h"

#include "sgBrush.h"
#include "sgFont.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <qtColorPicker.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include "hangGuard.h"

// Styles read back from their text in the sandboxed style profile, and the editors on read
// styles: what Ok leaves unchanged and what it writes.
class TestStyleRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void unreadable_data();
    void unreadable();
    void hostileTextsLeaveNextReadUnchanged_data();
    void hostileTextsLeaveNextReadUnchanged();
    void roundTrip_data();
    void roundTrip();
    void defaultTextsRead_data();
    void defaultTextsRead();
    void widgetLoadsText();
    void okWithoutChangeIsUnchanged();
    void okAfterChangeWritesIt();
    void markDialogKeepsExactSize();
    void buttonShowsReadStyle();
    void buttonStyleLuaTextRoundTrip();
};

void TestStyleRoundTrip::unreadable_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("syntax error") << "local style = SgStyle:new(";
    QTest::newRow("runtime error") << "error('boom')";
    QTest::newRow("number") << "return 3";
    QTest::newRow("pen, not a style") << "return SgPen:new(black)";
    // The text runs without error and even names its variable style, but the result is what the
    // text returns, so the missing return gives null.
    QTest::newRow("nothing returned") << "local style = SgStyle:new(nil, nil, nil)";
}

void TestStyleRoundTrip::unreadable()
{
    QFETCH(QString, text);
    QVERIFY(!sgStyleFromLua(text));
}

// Written exactly as sgStyleToLua() writes this style, so the text can be compared character by
// character after the read. The 2 is LS_DASHED.
static const char *const kReference =
    "local style = SgStyle:new(SgPen:new(black), SgBrush:new(white), nil) "
    "style:pen():setLineStyle(2)\nreturn style";

// The first four rows return nil, so the null result says nothing about their side effects. Those
// would show only in the read that follows, through a missing SgPen, a black that is red, or
// string methods that are gone.
void TestStyleRoundTrip::hostileTextsLeaveNextReadUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("redefines SgPen") << "SgPen = nil return nil";
    QTest::newRow("redefines a colour") << "black = SgColor(255, 0, 0) return nil";
    QTest::newRow("changes the string metatable") << "getmetatable('').__index = nil return nil";
    QTest::newRow("calls delete") << "local p = SgPen:new(black) p:delete() return nil";
    QTest::newRow("calls tolua.cast") << "return tolua.cast(SgPen:new(black), 'SgStyle')";
    QTest::newRow("opens a file") << "return dofile('/etc/passwd')";
    QTest::newRow("loops") << "while true do end";
}

// Reads the text, then the reference in the same process, so anything the first read left behind
// in shared Lua state would change the second.
void TestStyleRoundTrip::hostileTextsLeaveNextReadUnchanged()
{
    QFETCH(QString, text);
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<SgStyle> hostile(sgStyleFromLua(text));
    QVERIFY(!hostile);
    QVERIFY(timer.elapsed() < kTstHangGuardMs);
    std::unique_ptr<SgStyle> next(sgStyleFromLua(QString::fromLatin1(kReference)));
    QVERIFY(next);
    QVERIFY(next->pen());
    QCOMPARE(next->pen()->color(), SgColor::black);
    QCOMPARE(next->pen()->lineStyle(), int(LS_DASHED));
    QCOMPARE(sgStyleToLua(next.get(), 3), QString::fromLatin1(kReference));
}

void TestStyleRoundTrip::roundTrip_data()
{
    // Each row carries a function instead of a style, so the style is made when the test runs and
    // belongs to that run's unique_ptr.
    QTest::addColumn<std::function<SgStyle *()>>("make");
    QTest::newRow("default pen and brush") << std::function<SgStyle *()>([] {
        return new SgStyle(SgStyle::PenPart | SgStyle::BrushPart);
    });
    QTest::newRow("dashed red pen, hatched brush") << std::function<SgStyle *()>([] {
        auto *b = new SgBrush(FS_DIAGCROSS, SgColor::blue, SgColor::yellow);
        b->setTransparent(false);
        b->setAlpha(77);
        return new SgStyle(new SgPen(SgColor::red, LS_DASHED, 2, PIXELS), b, nullptr);
    });
    QTest::newRow("pen with line ends") << std::function<SgStyle *()>([] {
        auto *p = new SgPen(SgColor(12, 34, 56), LS_DASH_DOT_DOT, 0.35, MM);
        p->setBeginStyle(BS_ARROW_20);
        p->setBeginStyleWidth(3.5, MM);
        p->setEndStyle(BS_DIAMOND);
        p->setEndStyleWidth(7, PIXELS);
        return new SgStyle(p, nullptr, nullptr);
    });
    QTest::newRow("no line, no fill") << std::function<SgStyle *()>([] {
        return new SgStyle(new SgPen(SgColor::white, LS_NOLINE, 1, PIXELS),
                           new SgBrush(FS_NOFILL, SgColor::dark_red), nullptr);
    });
    // Quotes of both kinds, a backslash and a letter outside ASCII: each could end the Lua string
    // early or come back as another character.
    QTest::newRow("pattern brush, tag with quotes") << std::function<SgStyle *()>([] {
        auto *b = new SgBrush(FS_PATTERN, SgColor::white);
        b->setPatternTag("Arenito \"fino\" 'grosso' \\ ç");
        return new SgStyle(nullptr, b, nullptr);
    });
    QTest::newRow("font bold italic, automatic colour") << std::function<SgStyle *()>([] {
        auto *f = new SgFont("Times New Roman", 9, SgColor::dark_cyan, TS_BOLD_ITALIC);
        f->setAutoColor(true);
        return new SgStyle(new SgPen(), new SgBrush(SgColor::gray), f);
    });
    QTest::newRow("font without text") << std::function<SgStyle *()>([] {
        return new SgStyle(nullptr, nullptr, new SgFont("Arial", 30, SgColor::green, TS_NOTEXT));
    });
    QTest::newRow("mark square, pixels") << std::function<SgStyle *()>([] {
        return new SgMarkStyle(257, 5, PIXELS, new SgPen(), new SgBrush(), nullptr);
    });
    QTest::newRow("mark plus, millimetres, odd size") << std::function<SgStyle *()>([] {
        return new SgMarkStyle(MS_PLUS | MS_X, 1.2345678, MM, new SgPen(SgColor::magenta), nullptr,
                               new SgFont());
    });
    QTest::newRow("mark without parts") << std::function<SgStyle *()>([] {
        return new SgMarkStyle(0, 2.0, MM, nullptr, nullptr, nullptr);
    });
}

// equals() finds a value lost on the way; writing the read style again and getting the same text
// shows that the form is stable. The 255 asks for all parts, and the text is the failure message.
void TestStyleRoundTrip::roundTrip()
{
    QFETCH(std::function<SgStyle *()>, make);
    std::unique_ptr<SgStyle> style(make());
    const QString text = sgStyleToLua(style.get(), 255);
    std::unique_ptr<SgStyle> read(sgStyleFromLua(text));
    QVERIFY2(read, qPrintable(text));
    QVERIFY2(read->equals(*style), qPrintable(text));
    QCOMPARE(sgStyleToLua(read.get(), 255), text);
}

void TestStyleRoundTrip::defaultTextsRead_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QColor>("brush");
    QTest::addColumn<QColor>("font");
    QTest::newRow("0") << 0 << QColor(255, 0, 0) << QColor(255, 255, 255);
    QTest::newRow("12") << 12 << QColor(192, 192, 192) << QColor(0, 0, 0);
}

// These texts use forms the writer does not: SgColor(...) without :new, and a fourth argument to
// SgFont:new that turns the automatic colour on.
void TestStyleRoundTrip::defaultTextsRead()
{
    QFETCH(int, n);
    QFETCH(QColor, brush);
    QFETCH(QColor, font);
    std::unique_ptr<SgStyle> style(sgStyleFromLua(defaultSgStyleText(n)));
    QVERIFY(style);
    QVERIFY(style->pen() && style->brush() && style->font());
    QCOMPARE(style->brush()->fgColor().toQColor(), brush);
    QCOMPARE(style->font()->color().toQColor(), font);
    QCOMPARE(QString::fromStdString(style->font()->family()), QStringLiteral("Helvetica"));
    QVERIFY(style->font()->autoColor());
}

// Text of the style the editor tests start from. It is the writer's own output, so an unchanged
// dialog can be expected to give back the very same characters.
static QString dashedRedHatched()
{
    auto *b = new SgBrush(FS_DIAGCROSS, SgColor::blue, SgColor::yellow);
    b->setTransparent(false);
    SgStyle style(new SgPen(SgColor::red, LS_DASHED, 2, PIXELS), b, nullptr);
    return sgStyleToLua(&style, 255);
}

void TestStyleRoundTrip::widgetLoadsText()
{
    SgStyleEditionWgt w(dashedRedHatched(), false, true, true, true, nullptr, nullptr);
    QVERIFY(w.ownsStyle());
    QVERIFY(w.textGroup()->isHidden());
    // The line style box is ordered like the LS_ values, so its index is the style itself, while a
    // brush's fill is split between a mode box and a hatch box.
    QCOMPARE(w.penEditor()->lineStyleComboBox()->currentIndex(), int(LS_DASHED));
    QCOMPARE(w.penEditor()->widthSpinBox()->value(), 2.0);
    QCOMPARE(w.penEditor()->colorPicker()->currentColor(), QColor(Qt::red));
    QCOMPARE(w.brushEditor()->fillModeComboBox()->currentIndex(), 2);
    QCOMPARE(w.brushEditor()->hatchComboBox()->currentIndex(), 11);
    QCOMPARE(w.brushEditor()->backgroundPicker()->currentColor(), QColor(Qt::yellow));
}

void TestStyleRoundTrip::okWithoutChangeIsUnchanged()
{
    // A text that sets a value twice reads as the same style as its plain form.
    const QString text = dashedRedHatched().replace("return style",
                                                    "style:pen():setLineStyle(3)\nstyle:pen():setLineStyle(2)\nreturn style");
    // The pen goes to 3 and back to 2, so the style is the plain one: unchanged() compares styles,
    // not texts, and styleText() gives the plain form without the extra lines.
    SgStyleEditionDlg dialog(text, false, true, true, false, nullptr);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(dialog.unchanged());
    QCOMPARE(dialog.styleText(), dashedRedHatched());
}

void TestStyleRoundTrip::okAfterChangeWritesIt()
{
    SgStyleEditionDlg dialog(dashedRedHatched(), false, true, true, false, nullptr);
    // Setting the index from code still emits currentIndexChanged, so the editor can take the
    // change as it would from a user.
    dialog.editor()->penEditor()->lineStyleComboBox()->setCurrentIndex(LS_DOTTED);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(!dialog.unchanged());
    std::unique_ptr<SgStyle> read(sgStyleFromLua(dialog.styleText()));
    QVERIFY(read);
    QCOMPARE(read->pen()->lineStyle(), int(LS_DOTTED));
    QCOMPARE(read->brush()->fillStyle(), int(FS_DIAGCROSS));
}

void TestStyleRoundTrip::markDialogKeepsExactSize()
{
    SgMarkStyle mark(MS_CIRCLE | MS_SOLID_CIRCLE, 2.75, PIXELS, new SgPen(), new SgBrush(), nullptr);
    SgStyleEditionDlg dialog(sgStyleToLua(&mark, 255), true, true, true, false, nullptr);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(dialog.unchanged());
    auto *edited = dynamic_cast<SgMarkStyle *>(dialog.editor()->style());
    QVERIFY(edited);
    // The exact 2.75 and the combined type, 514 for the two OR-ed shapes, must survive an Ok that
    // changed nothing.
    QCOMPARE(edited->size(), 2.75);
    QCOMPARE(edited->type(), 514);
}

void TestStyleRoundTrip::buttonShowsReadStyle()
{
    QWidget parent;
    SgStyleEditionBtn button(dashedRedHatched(), true, true, false, false, false, nullptr, &parent);
    const QImage icon = button.icon().pixmap(60, 20).toImage();
    // The preview's outline is the red dashed pen (two pixels wide, from x 3 on).
    int red = 0;
    // Counts red pixels along row 3. The colour limits are loose so that blended edge pixels
    // count; the total must show an outline, yet stay below what an unbroken line across the 60
    // pixels would give, because the pen is dashed.
    for (int x = 0; x < icon.width(); ++x) {
        const QColor c = icon.pixelColor(x, 3);
        if (c.alpha() > 0 && c.red() > 200 && c.green() < 60 && c.blue() < 60)
            ++red;
    }
    QVERIFY(red > 10);
    QVERIFY(red < 50);
    ModalAnswerer answerer;
    // Set before the click, because the dialog is answered while click() runs. The cast relies on
    // the button opening no other kind of dialog.
    answerer.dialogHandler = [](QDialog *d) {
        QTest::mouseClick(static_cast<SgStyleEditionDlg *>(d)->okButton(), Qt::LeftButton);
    };
    QSignalSpy spy(&button, &SgStyleEditionBtn::styleChanged);
    button.click();
    // The signal comes once after Ok even though the style did not change.
    QCOMPARE(spy.count(), 1);
    QVERIFY(button.dialog()->unchanged());
}

// The button's Lua text is the dialog's, and reading it back gives the edited style.
void TestStyleRoundTrip::buttonStyleLuaTextRoundTrip()
{
    // No click is needed: the button has its dialog and editor as soon as it is made.
    SgStyleEditionBtn button(dashedRedHatched(), true, true, false, false, false, nullptr, nullptr);
    const QString text = button.styleLuaText();
    QCOMPARE(text, sgStyleToLua(button.dialog()->editor()->style(), 255));
    std::unique_ptr<SgStyle> read(sgStyleFromLua(text));
    QVERIFY(read);
    QVERIFY(read->equals(*button.dialog()->editor()->style()));
}

QTEST_MAIN(TestStyleRoundTrip)
#include "tst_styleRoundTrip.moc"
