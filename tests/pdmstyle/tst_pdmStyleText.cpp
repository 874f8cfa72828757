/*
 * Tests both directions between stored style bytes and their Lua text: StyleTextGen writes a pen,
 * brush, font or colour as a function call, and the functions that LuaEnvSetup installs turn the
 * call back into bytes. Each direction is tested alone, then both together in memory and through a
 * catalogue file. The last test gives damaged bytes to the readers while a replaced malloc notes
 * the largest request. The state shared here is that recorder's pair of atomics and the setup last
 * given to PdmSemanticManager::init.
 */
#include "callStack.h"
#include "zornaSanitizer.h"
#include "luaEnv.h"
#include "luaSandbox.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyleText.h"

#include <QBrush>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <memory>

#include <atomic>
#include <cstdlib>

using PdmStyleUtils::LuaEnvSetup;
using PdmStyleUtils::StyleTextGen;

namespace {

// A pen as the system makes them: solid brush of the colour, square cap, bevel join.
QPen tstStylePen(const QColor &color, Qt::PenStyle style, double width)
{
    // The text form carries only colour, style and width. Cap, join and brush pattern must equal
    // what the Lua function pen gives, or roundTrip could not get the same bytes back.
    return QPen(QBrush(color, Qt::SolidPattern), width, style, Qt::SquareCap, Qt::BevelJoin);
}

QFont tstStyleFont(const QString &family, double size)
{
    QFont font(family);
    // setPointSizeF rejects sizes of zero or less with a warning, so such a size leaves the font
    // at Qt's default.
    if (size > 0)
        font.setPointSizeF(size);
    return font;
}

int tstStyleDepth()
{
    // A plain reading of the counter; luaArgumentErrors takes it before and after a failing call
    // and compares the two.
    return CallStackPrivate::currentStack()->depth.loadRelaxed();
}

// A catalogue-like state: the content sandbox with the style functions.
std::unique_ptr<SandboxedLuaEnv> tstStyleEnv()
{
    std::unique_ptr<SandboxedLuaEnv> env(new SandboxedLuaEnv(LuaSandboxProfile::Style));
    // Static, so the one setup outlives the environments it is installed in; the environment
    // itself belongs to the caller.
    static LuaEnvSetup setup;
    setup.setup(env->state());
    return env;
}

// Runs "return <expression>" and gives its value as the catalogue reader takes it.
QVariant tstStyleEval(LuaEnv *env, const QString &expression, QString *error)
{
    // The expression is assigned to the global "value", since doString reports only success or
    // failure. The early return matters when an environment is used again: without it a failed
    // expression would give the value left by the one before.
    if (!env->doString(QStringLiteral("value = ") + expression, QStringLiteral("style"), error))
        return QVariant();
    return env->getGlobal("value");
}

// The largest block asked of malloc while a recorder is active. Where memory is overcommitted a
// request for gigabytes succeeds or fails unseen (Qt drops a failed reservation), so the test
// watches the requests themselves; the address sanitizer reports such requests on its own.
std::atomic<bool> tstStyleRecording{false};
// Atomic because malloc can be called from several threads at once. Both variables are
// constant-initialised, so calls to malloc made before main already find recording switched off.
std::atomic<size_t> tstStyleLargest{0};

// Records for as long as it lives. The destructor also stops the recording when a failed check
// leaves the test function early.
struct TstStyleAllocationRecorder
{
    TstStyleAllocationRecorder()
    {
        // Cleared before recording starts; in the other order a request noted between the two
        // stores would be lost.
        tstStyleLargest = 0;
        tstStyleRecording = true;
    }
    ~TstStyleAllocationRecorder() { tstStyleRecording = false; }
    size_t largest() const { return tstStyleLargest; }
};

} // namespace

#if !defined(ZORNA_ASAN_BUILD)
// glibc's own entry to its allocator. The blocks come from the usual heap, so the ordinary free
// can release them.
extern "C" void *__libc_malloc(size_t size);
// A definition in the executable takes precedence over the one in the C library, so calls from the
// Qt libraries arrive here too. Nothing in the body may allocate, or the function would call
// itself without end.
extern "C" void *malloc(size_t size)
{
    if (tstStyleRecording.load(std::memory_order_relaxed)) {
        size_t seen = tstStyleLargest.load(std::memory_order_relaxed);
        // Raises the maximum without a lock. A failed exchange loads the current value into seen:
        // with size 500 and seen 300, if another thread stores 800 first, seen becomes 800, the
        // loop ends and 800 stays.
        while (size > seen && !tstStyleLargest.compare_exchange_weak(seen, size))
            ;
    }
    return __libc_malloc(size);
}
#endif

// Makes the enum known to the meta-type system, through which the style column of luaPens_data
// passes its values.
Q_DECLARE_METATYPE(Qt::PenStyle)

class tst_PdmStyleText : public QObject
{
    Q_OBJECT

private slots:
    void generate_data();
    void generate();
    void generateRefusesOtherValues_data();
    void generateRefusesOtherValues();
    void keyListsAreSettable();
    void luaPens_data();
    void luaPens();
    void luaOtherValues();
    void luaArgumentErrors_data();
    void luaArgumentErrors();
    void roundTrip_data();
    void roundTrip();
    void catalogueFileRoundTrip();
    void damagedBytes();
};

void tst_PdmStyleText::generate_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    const QByteArray redPen = PdmStyleUtils::penToBytes(tstStylePen(Qt::red, Qt::SolidLine, 2));
    QTest::newRow("red solid pen") << "pdmSStyleLinePen" << QVariant(redPen)
                                   << "pen({255, 0, 0}, \"solid\", 2)";
    // The generator accepts the QPen itself as well as its bytes, and both give the same text.
    QTest::newRow("pen object") << "pdmSStyleMarkPen"
                                << QVariant::fromValue(tstStylePen(Qt::red, Qt::SolidLine, 2))
                                << "pen({255, 0, 0}, \"solid\", 2)";
    QTest::newRow("dash-dot-dot")
        << "pdmSStyleLinePen"
        << QVariant(PdmStyleUtils::penToBytes(tstStylePen(QColor(1, 2, 3), Qt::DashDotDotLine, 1)))
        << "pen({1, 2, 3}, \"dashdotdot\", 1)";
    QTest::newRow("no line")
        << "pdmSStyleLinePen" << QVariant(PdmStyleUtils::penToBytes(tstStylePen(Qt::black, Qt::NoPen, 1)))
        << "pen({0, 0, 0}, \"none\", 1)";
    // setDashPattern changes the style to Qt::CustomDashLine, for which the text form has no name.
    // The pen is written as "solid" and its dashes are dropped, so roundTrip_data has no such pen.
    QPen custom = tstStylePen(Qt::black, Qt::SolidLine, 3);
    custom.setDashPattern({1.0, 4.0});
    QTest::newRow("custom dashes") << "pdmSStyleLinePen" << QVariant(PdmStyleUtils::penToBytes(custom))
                                   << "pen({0, 0, 0}, \"solid\", 3)";
    QTest::newRow("fractional width")
        << "pdmSStyleLinePen" << QVariant(PdmStyleUtils::penToBytes(tstStylePen(Qt::black, Qt::DotLine, 1.6)))
        << "pen({0, 0, 0}, \"dot\", 1.6)";
    QTest::newRow("blue brush") << "pdmSStyleMarkBrush"
                                << QVariant(PdmStyleUtils::brushToBytes(QBrush(Qt::blue)))
                                << "brush({0, 0, 255})";
    QTest::newRow("arial 10") << "pdmSStyleTextFont"
                              << QVariant(PdmStyleUtils::fontToBytes(tstStyleFont("Arial", 10)))
                              << "font(\"Arial\", 10)";
    // Quotes, the line break and the backslash are escaped, while "]]" stays as it is: it ends
    // only Lua's long strings, not quoted ones.
    QTest::newRow("family to escape")
        << "pdmSStyleTextFont"
        << QVariant::fromValue(tstStyleFont(QStringLiteral("Fonte \"x\"\n\\ ]]"), 8.5))
        << "font(\"Fonte \\\"x\\\"\\n\\\\ ]]\", 8.5)";
    // The colour name "green" means (0, 128, 0), unlike Qt::green, which is (0, 255, 0). An opaque
    // colour is written with three components; the next row shows that alpha is added as a fourth
    // when it is below 255.
    QTest::newRow("green") << "pdmSStyleTextColor"
                           << QVariant(PdmStyleUtils::colorToBytes(QColor(QStringLiteral("green"))))
                           << "color({0, 128, 0})";
    QTest::newRow("translucent") << "pdmSStyleTextColor"
                                 << QVariant::fromValue(QColor(10, 20, 30, 40))
                                 << "color({10, 20, 30, 40})";
}

void tst_PdmStyleText::generate()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, text);

    StyleTextGen generator;
    QString written;
    QVERIFY(generator.generate(key, value, written));
    QCOMPARE(written, text);
}

void tst_PdmStyleText::generateRefusesOtherValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("other key") << "pdmSStylePlotType" << QVariant(3);
    // The whole key has to match: pen bytes under a key that merely begins like a pen key are
    // refused.
    QTest::newRow("other key with pen bytes")
        << "pdmSStyleLinePenX" << QVariant(PdmStyleUtils::penToBytes(tstStylePen(Qt::red, Qt::SolidLine, 2)));
    QTest::newRow("text for a pen") << "pdmSStyleLinePen" << QVariant(QStringLiteral("red"));
    QTest::newRow("no value") << "pdmSStyleTextColor" << QVariant();
    // A key from the list is not enough; the bytes must also read as a value of that kind.
    QTest::newRow("short bytes") << "pdmSStyleLinePen" << QVariant(QByteArray("\x01", 1));
    QTest::newRow("empty bytes") << "pdmSStyleTextFont" << QVariant(QByteArray());
}

void tst_PdmStyleText::generateRefusesOtherValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    StyleTextGen generator;
    // Filled with a marker, to show that a refusal leaves the caller's string alone instead of
    // clearing it or writing half a value.
    QString written = QStringLiteral("untouched");
    QVERIFY(!generator.generate(key, value, written));
    QCOMPARE(written, QStringLiteral("untouched"));
}

void tst_PdmStyleText::keyListsAreSettable()
{
    StyleTextGen generator;
    QCOMPARE(generator.penKeys(), (QStringList{"pdmSStyleLinePen", "pdmSStyleMarkPen"}));
    QCOMPARE(generator.brushKeys(), QStringList{"pdmSStyleMarkBrush"});
    QCOMPARE(generator.fontKeys(), QStringList{"pdmSStyleTextFont"});
    QCOMPARE(generator.colorKeys(), QStringList{"pdmSStyleTextColor"});

    const QVariant color = QVariant::fromValue(QColor(Qt::red));
    // A setter replaces the whole list, so the default colour key is no longer handled afterwards.
    generator.setColorKeys({QStringLiteral("shade")});
    QString text;
    QVERIFY(!generator.generate(QStringLiteral("pdmSStyleTextColor"), color, text));
    QVERIFY(generator.generate(QStringLiteral("shade"), color, text));
    QCOMPARE(text, QStringLiteral("color({255, 0, 0})"));

    // The first list that holds the key decides.
    generator.setPenKeys({QStringLiteral("shade")});
    generator.setBrushKeys({});
    generator.setFontKeys({});
    // "shade" is still a colour key here, yet the colour is refused: the pen list is asked first,
    // and a value that is no pen does not fall through to the colour list.
    QVERIFY(!generator.generate(QStringLiteral("shade"), color, text));
    QVERIFY(generator.generate(QStringLiteral("shade"),
                               QVariant::fromValue(tstStylePen(Qt::red, Qt::SolidLine, 1)), text));
    QCOMPARE(text, QStringLiteral("pen({255, 0, 0}, \"solid\", 1)"));
    QCOMPARE(generator.penKeys(), QStringList{"shade"});
}

void tst_PdmStyleText::luaPens_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<Qt::PenStyle>("style");
    QTest::addColumn<double>("width");

    // A missing width gives 0, which in Qt is a cosmetic pen, drawn one pixel wide at any scale.
    QTest::newRow("named colour only") << "pen('red')" << QColor(Qt::red) << Qt::SolidLine << 0.0;
    QTest::newRow("all arguments") << "pen({1, 2, 3}, 'dashdot', 1.6)" << QColor(1, 2, 3)
                                   << Qt::DashDotLine << 1.6;
    // Names are matched with their case, and an unknown one gives black without an error. The next
    // row shows that "#ff0000" counts as unknown too, although QColor itself would accept it.
    QTest::newRow("names are lower case") << "pen('Red')" << QColor(Qt::black) << Qt::SolidLine << 0.0;
    QTest::newRow("unknown name") << "pen('#ff0000', 'dash')" << QColor(Qt::black) << Qt::DashLine << 0.0;
    QTest::newRow("unknown style") << "pen({255, 0, 0}, 'wavy')" << QColor(Qt::red) << Qt::SolidLine << 0.0;
    // An argument of the wrong type in second place falls back to a solid line and does not shift
    // the others: the width is still taken from the third.
    QTest::newRow("style not a text") << "pen({255, 0, 0}, 3, 2)" << QColor(Qt::red) << Qt::SolidLine << 2.0;
    QTest::newRow("no line") << "pen('blue', 'none', 1)" << QColor(Qt::blue) << Qt::NoPen << 1.0;
    QTest::newRow("dot") << "pen('blue', 'dot', 4)" << QColor(Qt::blue) << Qt::DotLine << 4.0;
    QTest::newRow("dash-dot-dot") << "pen('blue', 'dashdotdot', 2)" << QColor(Qt::blue)
                                  << Qt::DashDotDotLine << 2.0;
    QTest::newRow("alpha") << "pen({10, 20, 30, 40})" << QColor(10, 20, 30, 40) << Qt::SolidLine << 0.0;
    // Components are limited to 0 to 255 and lose their fraction: 300 becomes 255, -5 becomes 0
    // and 2.9 becomes 2. A component left out counts as 0, as the next row shows.
    QTest::newRow("components out of range") << "pen({300, -5, 2.9})" << QColor(255, 0, 2)
                                             << Qt::SolidLine << 0.0;
    QTest::newRow("missing components") << "pen({7})" << QColor(7, 0, 0) << Qt::SolidLine << 0.0;
    QTest::newRow("negative width") << "pen('red', 'dash', -3)" << QColor(Qt::red) << Qt::DashLine << 0.0;
    // In Lua 1/0 is infinity and not an error. Like a negative width, it is replaced by 0.
    QTest::newRow("endless width") << "pen('red', 'dash', 1/0)" << QColor(Qt::red) << Qt::DashLine << 0.0;
}

void tst_PdmStyleText::luaPens()
{
    QFETCH(QString, expression);
    QFETCH(QColor, color);
    QFETCH(Qt::PenStyle, style);
    QFETCH(double, width);

    // A new environment for each row, so no global of an earlier row can pass for this row's
    // result.
    const std::unique_ptr<SandboxedLuaEnv> env = tstStyleEnv();
    QString error;
    const QVariant value = tstStyleEval(env.get(), expression, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The reader keeps the byte array: nothing of it refers to the Lua state.
    QCOMPARE(value.metaType(), QMetaType::fromType<QByteArray>());
    QPen pen;
    QVERIFY(PdmStyleUtils::penFromBytes(value.toByteArray(), &pen));
    QCOMPARE(pen.color(), color);
    QCOMPARE(pen.style(), style);
    QCOMPARE(pen.widthF(), width);
    // Cap, join and brush pattern cannot be given in the Lua call; these are the fixed values that
    // tstStylePen repeats.
    QCOMPARE(pen.capStyle(), Qt::SquareCap);
    QCOMPARE(pen.joinStyle(), Qt::BevelJoin);
    QCOMPARE(pen.brush().style(), Qt::SolidPattern);
}

void tst_PdmStyleText::luaOtherValues()
{
    const std::unique_ptr<SandboxedLuaEnv> env = tstStyleEnv();
    QString error;

    QBrush brush;
    QVERIFY(PdmStyleUtils::brushFromBytes(tstStyleEval(env.get(), "brush({0, 0, 255})", &error).toByteArray(), &brush));
    QCOMPARE(brush.color(), QColor(Qt::blue));
    QCOMPARE(brush.style(), Qt::SolidPattern);
    // Brushes and colours take names by the same rule as pens: "green" is (0, 128, 0).
    QVERIFY(PdmStyleUtils::brushFromBytes(tstStyleEval(env.get(), "brush('green')", &error).toByteArray(), &brush));
    QCOMPARE(brush.color(), QColor(0, 128, 0));

    QFont font;
    QVERIFY(PdmStyleUtils::fontFromBytes(tstStyleEval(env.get(), "font('Arial', 10)", &error).toByteArray(), &font));
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    QCOMPARE(font.pointSizeF(), 10.0);
    QCOMPARE(font.italic(), false);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(PdmStyleUtils::fontFromBytes(tstStyleEval(env.get(), "font('Liberation Sans', 9.5)", &error).toByteArray(), &font));
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pointSizeF(), 9.5);
    // Without a size the font keeps Qt's default one.
    QVERIFY(PdmStyleUtils::fontFromBytes(tstStyleEval(env.get(), "font('Arial')", &error).toByteArray(), &font));
    // Compared with a newly made font and not with a number, because the default size depends on
    // the platform.
    QCOMPARE(font.pointSizeF(), QFont(QStringLiteral("Arial")).pointSizeF());

    QColor color;
    QVERIFY(PdmStyleUtils::colorFromBytes(tstStyleEval(env.get(), "color('green')", &error).toByteArray(), &color));
    QCOMPARE(color, QColor(0, 128, 0));
    QVERIFY(PdmStyleUtils::colorFromBytes(tstStyleEval(env.get(), "color({1, 2, 3})", &error).toByteArray(), &color));
    QCOMPARE(color, QColor(1, 2, 3));
    QCOMPARE(color.alpha(), 255);
    // An unknown name is no error here either: the result is black, and error is still empty at
    // the end.
    QVERIFY(PdmStyleUtils::colorFromBytes(tstStyleEval(env.get(), "color('nonsense')", &error).toByteArray(), &color));
    QCOMPARE(color, QColor(Qt::black));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// A first argument of the wrong type raises a Lua error, whereas unknown names and components out
// of range fall back to a default. A catalogue with such a call therefore stops being read.
void tst_PdmStyleText::luaArgumentErrors_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("message");

    QTest::newRow("pen of a number") << "pen(1)" << "bad argument #1 to 'pen' (table or string expected, got number)";
    // Lua tells an argument left out ("no value") from an explicit nil, which has a row of its own
    // below.
    QTest::newRow("pen of nothing") << "pen()" << "bad argument #1 to 'pen' (table or string expected, got no value)";
    QTest::newRow("brush of a boolean") << "brush(true)" << "bad argument #1 to 'brush' (table or string expected, got boolean)";
    QTest::newRow("color of nil") << "color(nil)" << "bad argument #1 to 'color' (table or string expected, got nil)";
    // Lua's usual string check would convert the number 12 to text; font insists on a real string.
    QTest::newRow("font of a number") << "font(12)" << "bad argument #1 to 'font' (string expected, got number)";
    QTest::newRow("font of a table") << "font({'Arial'})" << "bad argument #1 to 'font' (string expected, got table)";
}

void tst_PdmStyleText::luaArgumentErrors()
{
    QFETCH(QString, expression);
    QFETCH(QString, message);

    const std::unique_ptr<SandboxedLuaEnv> env = tstStyleEnv();
    // A Lua error can leave a C function by a long jump that skips destructors, so a scope object
    // still open at that moment would never lower the depth again. The value is taken after the
    // environment is built, to measure the failing call alone.
    const int depth = tstStyleDepth();
    QString error;
    QVERIFY(!env->doString(QStringLiteral("value = ") + expression, QStringLiteral("style"), &error));
    // Only the end is compared, since Lua puts the chunk name and the line number before the
    // message.
    QVERIFY2(error.endsWith(message), qPrintable(error));
    // The error left no call-stack scope open behind it.
    QCOMPARE(tstStyleDepth(), depth);
    // The error message has been taken off the Lua stack as well; left there, such messages would
    // pile up in an environment that is used again.
    QCOMPARE(env->top(), 0);
}

void tst_PdmStyleText::roundTrip_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("bytes");

    // All six styles that have a name in the text form, with widths that include 0. The width 1.6
    // has no exact binary form, so it tests that the decimal text reads back as the same double.
    const QList<QPen> pens = {tstStylePen(Qt::red, Qt::SolidLine, 2),
                              tstStylePen(QColor(12, 34, 56), Qt::DashLine, 0),
                              tstStylePen(QColor(0, 0, 0, 128), Qt::DotLine, 0.25),
                              tstStylePen(Qt::darkGreen, Qt::DashDotLine, 1.6),
                              tstStylePen(Qt::gray, Qt::DashDotDotLine, 10),
                              tstStylePen(Qt::white, Qt::NoPen, 1)};
    for (const QPen &pen : pens) {
        // Style number and width make up the row name, so two pens that agree in both would get
        // the same name.
        QTest::addRow("pen %d %g", int(pen.style()), pen.widthF())
            << "pdmSStyleLinePen" << PdmStyleUtils::penToBytes(pen);
    }
    QTest::newRow("brush") << "pdmSStyleMarkBrush" << PdmStyleUtils::brushToBytes(QBrush(QColor(200, 100, 50)));
    // With alpha 0 nothing would be drawn, yet the components 1, 2, 3 have to survive.
    QTest::newRow("translucent brush") << "pdmSStyleMarkBrush" << PdmStyleUtils::brushToBytes(QBrush(QColor(1, 2, 3, 0)));
    QTest::newRow("font") << "pdmSStyleTextFont" << PdmStyleUtils::fontToBytes(tstStyleFont("Arial", 10));
    QTest::newRow("font half point") << "pdmSStyleTextFont" << PdmStyleUtils::fontToBytes(tstStyleFont("Arial", 7.5));
    // Puts an apostrophe, a tab, quotes, a backslash, "]]" and a letter outside ASCII into one
    // name, so both the escaping and the text encoding are tested.
    QTest::newRow("font of a strange family")
        << "pdmSStyleTextFont" << PdmStyleUtils::fontToBytes(tstStyleFont("Fam'ília\t\"nova\"\\]]", 12));
    QTest::newRow("colour") << "pdmSStyleTextColor" << PdmStyleUtils::colorToBytes(QColor(255, 255, 0));
    QTest::newRow("translucent colour") << "pdmSStyleTextColor" << PdmStyleUtils::colorToBytes(QColor(9, 8, 7, 6));
}

void tst_PdmStyleText::roundTrip()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, bytes);

    StyleTextGen generator;
    QString text;
    QVERIFY(generator.generate(key, QVariant(bytes), text));
    const std::unique_ptr<SandboxedLuaEnv> env = tstStyleEnv();
    QString error;
    const QVariant read = tstStyleEval(env.get(), text, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error + QStringLiteral(" in ") + text));
    // The same value, byte for byte, and so the same text again.
    QCOMPARE(read.toByteArray(), bytes);
    QString again;
    // Takes the bytes that came back from Lua, not the original ones, so a value may pass through
    // text any number of times without drifting.
    QVERIFY(generator.generate(key, read, again));
    QCOMPARE(again, text);
}

void tst_PdmStyleText::catalogueFileRoundTrip()
{
    // A semantic's style attributes written to a catalogue file and read back by the
    // catalogue reader with the style functions installed.
    static LuaEnvSetup setup;
    QString error;
    QVERIFY2(PdmSemanticManager::init(QStringLiteral(ZORNA_CONFIG_DIR), &setup, false, &error),
             qPrintable(error));

    const QByteArray linePen = PdmStyleUtils::penToBytes(tstStylePen(QColor(0, 128, 255), Qt::DashLine, 2));
    const QByteArray markPen = PdmStyleUtils::penToBytes(tstStylePen(Qt::black, Qt::NoPen, 1));
    const QByteArray brush = PdmStyleUtils::brushToBytes(QBrush(QColor(250, 240, 230)));
    const QByteArray font = PdmStyleUtils::fontToBytes(tstStyleFont("Liberation Sans", 9));
    const QByteArray color = PdmStyleUtils::colorToBytes(QColor(1, 2, 3, 4));

    PdmDataManager source;
    const PdmSharedSemantic semantic = source.addSemantic(
        new PdmSemantic(QStringLiteral("Raios gama"), 2, QStringLiteral("gr"), false, false, 0, PdmId()));
    QVERIFY(semantic);
    semantic->addObjectAttribute(QStringLiteral("pdmSStyleLinePen"), QVariant(linePen));
    semantic->addObjectAttribute(QStringLiteral("pdmSStyleMarkPen"), QVariant(markPen));
    semantic->addObjectAttribute(QStringLiteral("pdmSStyleMarkBrush"), QVariant(brush));
    semantic->addObjectAttribute(QStringLiteral("pdmSStyleTextFont"), QVariant(font));
    semantic->addObjectAttribute(QStringLiteral("pdmSStyleTextColor"), QVariant(color));
    // A plain number under a key in none of the generator's lists. It has to pass through the same
    // file beside the generated calls and come back unchanged.
    semantic->addObjectAttribute(QStringLiteral("pdmSStyleMarkSize"), QVariant(4.0));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath(QStringLiteral("tree.lua"));
    {
        // The inner scope destroys the stream before the file, which flushes the text and closes
        // the file. Without it the read below could find the file empty or cut short.
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream stream(&file);
        StyleTextGen generator;
        source.semanticManager()->exportSemantics(&stream, &generator);
    }
    QFile written(fileName);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    // The trailing comma belongs to the match: the call stands as an entry in a Lua table,
    // unquoted, so it is run when the file is read.
    QVERIFY2(text.contains(QStringLiteral("pdmSStyleLinePen = pen({0, 128, 255}, \"dash\", 2),")),
             qPrintable(text));

    std::unique_ptr<PdmDataManager> target(PdmSemanticManager::createTempManager(fileName, &error));
    QVERIFY2(target, qPrintable(error));
    const PdmSharedSemantic read = target->semanticManager()->semanticByTag(QStringLiteral("gr"));
    QVERIFY(read);
    QCOMPARE(read->objectAttribute(QStringLiteral("pdmSStyleLinePen")), QVariant(linePen));
    QCOMPARE(read->objectAttribute(QStringLiteral("pdmSStyleMarkPen")), QVariant(markPen));
    QCOMPARE(read->objectAttribute(QStringLiteral("pdmSStyleMarkBrush")), QVariant(brush));
    QCOMPARE(read->objectAttribute(QStringLiteral("pdmSStyleTextFont")), QVariant(font));
    QCOMPARE(read->objectAttribute(QStringLiteral("pdmSStyleTextColor")), QVariant(color));
    QCOMPARE(read->objectAttribute(QStringLiteral("pdmSStyleMarkSize")), QVariant(4.0));

    // Without the style functions the same file cannot be read.
    QVERIFY(PdmSemanticManager::init(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, &error));
    std::unique_ptr<PdmDataManager> plain(PdmSemanticManager::createTempManager(fileName, &error));
    QVERIFY(!plain);
    // The message has to name the missing function, so that the cause can be found from the text
    // alone.
    QVERIFY2(error.contains(QStringLiteral("pen")), qPrintable(error));
}

void tst_PdmStyleText::damagedBytes()
{
    // Stored bytes cut short or altered (a damaged project) are refused or read as some value,
    // never more: every cut and every single-byte change of each kind.
    QPen dashed = tstStylePen(Qt::red, Qt::CustomDashLine, 2);
    dashed.setDashPattern({1, 2, 3, 4});
    QLinearGradient gradient(0, 0, 1, 1);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    // The order is fixed: the checks after the loop pick pen, brush, font and colour by the
    // indices 0 to 3.
    const QList<QByteArray> samples = {PdmStyleUtils::penToBytes(dashed),
                                       PdmStyleUtils::brushToBytes(QBrush(gradient)),
                                       PdmStyleUtils::fontToBytes(tstStyleFont("Arial", 10)),
                                       PdmStyleUtils::colorToBytes(QColor(1, 2, 3))};
    // Qt warns about every impossible gradient stop it reads: keep the log readable.
    struct Quiet
    {
        // The installing call returns the earlier handler, which is kept here and restored by the
        // destructor, even when a check returns early.
        QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        ~Quiet() { qInstallMessageHandler(previous); }
    } quiet;
    StyleTextGen generator;
    // A damaged count must not make a reader reserve room for it.
    const TstStyleAllocationRecorder recorder;
    const QStringList keys = {QStringLiteral("pdmSStyleLinePen"), QStringLiteral("pdmSStyleMarkBrush"),
                              QStringLiteral("pdmSStyleTextFont"), QStringLiteral("pdmSStyleTextColor")};
    int refused = 0;
    for (const QByteArray &sample : samples) {
        QList<QByteArray> damaged;
        // Lengths from 0 up to one byte less than the whole; the undamaged value is read
        // separately at the end.
        for (int size = 0; size < sample.size(); ++size)
            damaged.append(sample.left(size));
        for (int i = 0; i < sample.size(); ++i) {
            QByteArray changed = sample;
            // A 32-bit big-endian count of 4 whose first byte is changed becomes 0xff000004, or
            // 4278190084 entries. A byte that already was 0xff stays the same, so some of these
            // copies may still be valid.
            changed[i] = char(0xff);
            damaged.append(changed);
        }
        for (const QByteArray &bytes : qAsConst(damaged)) {
            QPen pen;
            QBrush brush;
            QFont font;
            QColor color;
            // Each failed read adds one. Single results are not checked, because a changed byte
            // can still give a valid value, such as another colour. Every buffer also goes to the
            // readers of the other three kinds.
            refused += !PdmStyleUtils::penFromBytes(bytes, &pen);
            refused += !PdmStyleUtils::brushFromBytes(bytes, &brush);
            refused += !PdmStyleUtils::fontFromBytes(bytes, &font);
            refused += !PdmStyleUtils::colorFromBytes(bytes, &color);
            for (const QString &key : keys) {
                QString text;
                // The result is ignored on purpose: the call just has to return, whatever the
                // bytes hold.
                generator.generate(key, QVariant(bytes), text);
            }
        }
    }
    QVERIFY(refused > 0);
    // The limit is 1 MiB (1048576 bytes), far above what these small samples need and far below
    // the request a damaged count would cause. With ZORNA_ASAN_BUILD malloc is not replaced, so
    // largest() stays 0 and the check holds by itself.
    QVERIFY2(recorder.largest() < (size_t(1) << 20), QByteArray::number(qulonglong(recorder.largest())).constData());

    // A value of its kind that loses its last byte is refused.
    QPen pen;
    QBrush brush;
    QFont font;
    QColor color;
    QVERIFY(!PdmStyleUtils::penFromBytes(samples.at(0).chopped(1), &pen));
    QVERIFY(!PdmStyleUtils::brushFromBytes(samples.at(1).chopped(1), &brush));
    QVERIFY(!PdmStyleUtils::fontFromBytes(samples.at(2).chopped(1), &font));
    QVERIFY(!PdmStyleUtils::colorFromBytes(samples.at(3).chopped(1), &color));

    // The whole values are read, the dashes and the stops with them.
    QVERIFY(PdmStyleUtils::penFromBytes(samples.at(0), &pen));
    QCOMPARE(pen.dashPattern(), dashed.dashPattern());
    QVERIFY(PdmStyleUtils::brushFromBytes(samples.at(1), &brush));
    // gradient() is null for a brush without one, so this is checked before the stops are read
    // through the pointer.
    QVERIFY(brush.gradient());
    QCOMPARE(brush.gradient()->stops(), gradient.stops());
    QVERIFY(PdmStyleUtils::fontFromBytes(samples.at(2), &font));
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    QVERIFY(PdmStyleUtils::colorFromBytes(samples.at(3), &color));
    QCOMPARE(color, QColor(1, 2, 3));

    // A texture has no size the bytes bound: a style value never holds one.
    QImage texture(4, 4, QImage::Format_ARGB32);
    texture.fill(Qt::red);
    // These bytes are whole and undamaged; the brush is refused for its kind alone.
    QVERIFY(!PdmStyleUtils::brushFromBytes(PdmStyleUtils::brushToBytes(QBrush(texture)), &brush));
}

// QFont needs a GUI application object, which this macro creates before the tests run; the guiless
// variant would not do here.
QTEST_MAIN(tst_PdmStyleText)
#include "tst_pdmStyleText.moc"
