// Stored style and gradient texts read in the style profile: what they give, what gives null,
// and hostile texts that must leave the next read unchanged.
#include <sgBrush.h>
#include <sgColorGradient.h>
#include <sgFont.h>
#include <sgMarkStyle.h>
#include <sgPen.h>
#include <sgReadStyleText.h>
#include <sgStyle.h>

#include <lua.hpp>

#include <QTest>

#include <memory>
#include <sstream>

namespace {

// Gives a colour as "r,g,b" in decimal without spaces: SgColor(250, 128, 0) becomes "250,128,0".
// The expected texts of the style and gradient tables are written in this form.
QString sgReadColor(const SgColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.r()).arg(c.g()).arg(c.b());
}

// Every field of a style, in one line.
QString sgReadDescribe(const SgStyle *style)
{
    // A refused text must stay distinct from a style without parts. The first gives the word
    // "null", the second an empty list that joins to empty text, so one string comparison tells
    // them apart.
    if (!style)
        return QStringLiteral("null");
    QStringList parts;
    // A missing part adds nothing, so the joined text also shows which parts exist. The width is
    // printed with 17 significant digits, enough to tell any two doubles apart; that is why a
    // width of 0.1 appears as 0.10000000000000001 in the tables.
    if (const SgPen *p = style->pen())
        parts << QStringLiteral("pen %1 ls%2 w%3/%4 b%5 e%6")
                     .arg(sgReadColor(p->color()))
                     .arg(p->lineStyle())
                     .arg(p->width(), 0, 'g', 17)
                     .arg(p->widthUnit())
                     .arg(p->beginStyle())
                     .arg(p->endStyle());
    // The two colours go in through one call, which fills both places at once. The pattern tag
    // goes in last, so a percent sign inside it can't be taken for the place of a later argument.
    if (const SgBrush *b = style->brush())
        parts << QStringLiteral("brush fs%1 %2/%3 t%4 a%5 tag'%6'")
                     .arg(b->fillStyle())
                     .arg(sgReadColor(b->fgColor()), sgReadColor(b->bgColor()))
                     .arg(b->transparent())
                     .arg(b->alpha())
                     .arg(QString::fromStdString(b->patternTag()));
    if (const SgFont *f = style->font())
        parts << QStringLiteral("font '%1' %2 s%3 %4 al%5 an%6 auto%7")
                     .arg(QString::fromStdString(f->family()))
                     .arg(f->size())
                     .arg(f->style())
                     .arg(sgReadColor(f->color()))
                     .arg(f->alignment())
                     .arg(f->angle())
                     .arg(f->autoColor());
    // The reader hands back a base pointer, so the mark fields need a run-time check. A plain
    // style fails the cast and gets no mark part.
    if (const auto *m = dynamic_cast<const SgMarkStyle *>(style))
        parts << QStringLiteral("mark %1 %2/%3").arg(m->type()).arg(m->size()).arg(m->sizeUnit());
    return parts.join(QStringLiteral("; "));
}

// Takes ownership: the style is deleted as soon as it has been described, so what the reader
// returns must belong to its caller alone. With the default argument the reader gets a null
// message pointer and must cope with it.
QString sgReadStyle(const QString &text, QString *message = nullptr)
{
    std::unique_ptr<SgStyle> style(sgReadStyleText(text, message));
    return sgReadDescribe(style.get());
}

// Serves as a probe as well as an example: hostileTexts() reads it before and after each row. It
// uses four class names and two colour names as globals, so a lasting change to one of them would
// alter its result.
const char sgReadReference[] =
    "local style = SgStyle:new(SgPen:new(black), SgBrush:new(white), SgFont:new('Helvetica', 12, black)) "
    "return style";

} // namespace

// Qt Test pairs the slots by name: styles_data() fills a table and styles() then runs once per
// row, and so on. A slot without a _data partner runs once.
class TstSgReadStyleText : public QObject
{
    Q_OBJECT

private slots:
    void styles_data();
    void styles();
    void noStyle_data();
    void noStyle();
    void hostileTexts_data();
    void hostileTexts();
    void gradients_data();
    void gradients();
    void writtenGradientReadsBack();
};

void TstSgReadStyleText::styles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The text names little more than colours, so the line style, width, alpha, alignment and
    // angle in the expected text are constructor defaults. A changed default shows up here.
    QTest::newRow("the example") << QString::fromLatin1(sgReadReference)
                                 << "pen 0,0,0 ls1 w0.10000000000000001/1 b0 e0; brush fs1 255,255,255/0,0,0 t1 "
                                    "a255 tag''; font 'Helvetica' 12 s1 0,0,0 al9 an0 auto0";
    // An explicit nil in the font's place is accepted and gives a style with no font, not an
    // argument error.
    QTest::newRow("no font") << "local style = SgStyle:new(SgPen:new(black), SgBrush:new(white), nil) return style"
                             << "pen 0,0,0 ls1 w0.10000000000000001/1 b0 e0; brush fs1 255,255,255/0,0,0 t1 a255 "
                                "tag''";
    // Classes can be called directly, without ":new". A brush given a fill style and two colours
    // comes out opaque (t0), while the one-colour brush of the rows above is transparent (t1).
    QTest::newRow("call form parts") << "return SgStyle(SgPen(red, LS_DASHED, 0.5), SgBrush(FS_CROSS, red, blue))"
                                     << "pen 255,0,0 ls2 w0.5/1 b0 e0; brush fs6 255,0,0/0,0,255 t0 a255 tag''";
    // The accessors must reach the style's own parts: if s:pen() gave a detached copy, the changes
    // would not show in the returned style. Alpha 300 comes out as 44, which is 300 - 256, the
    // value left in eight bits. The width's last digits are those of the double nearest to
    // 7456789.12.
    QTest::newRow("changed after construction")
        << "local s = SgStyle:new(SgPen:new(black), SgBrush:new(white), SgFont:new('Arial', 10, black))\n"
           "s:pen():setColor(SgColor:new(10,20,30))\ns:pen():setWidth(7456789.12, 0)\n"
           "s:pen():setBeginStyle(5)\ns:brush():setPatternTag(\"areia \\\"grossa\\\"\")\n"
           "s:brush():setAlpha(300)\ns:font():setFamily('Times \"New\"')\ns:font():setAutoColor(true)\n"
           "s:font():setAngle(-12.5)\nreturn s"
        << "pen 10,20,30 ls1 w7456789.1200000001/0 b5 e0; brush fs1 255,255,255/0,0,0 t1 a44 tag'areia "
           "\"grossa\"'; font 'Times \"New\"' 10 s1 0,0,0 al9 an-12.5 auto1";
    // Mark types combine by addition in Lua, and the sum arrives as one integer. PIXELS shows as
    // unit 0, while the pen's default width unit shows as 1.
    QTest::newRow("mark style") << "return SgMarkStyle:new(MS_CIRCLE + MS_SOLID_CIRCLE, 3, PIXELS, SgPen:new(blue))"
                                << "pen 0,0,255 ls1 w0.10000000000000001/1 b0 e0; mark 514 3/0";
    // A style built from nil is still a style: it must come back as an object, and describing it
    // yields no parts.
    QTest::newRow("a style without parts") << "return SgStyle:new(nil)" << "";
    // The catalogue's default texts of layers, and the parts they use.
    QTest::newRow("layer default") << "local style = SgStyle:new(SgPen:new(black), SgBrush:new(SgColor:new(0, 102, 204)), "
                                      "SgFont:new('Helvetica', 12, white, true)) return style"
                                   << "pen 0,0,0 ls1 w0.10000000000000001/1 b0 e0; brush fs1 0,102,204/0,0,0 t1 a255 "
                                      "tag''; font 'Helvetica' 12 s1 255,255,255 al9 an0 auto1";
    // The nil in the middle leaves out the brush without shifting the font behind it. TS_BOLD and
    // CENTER replace the defaults s1 and al9 of the rows above with s2 and al8.
    QTest::newRow("pen in pixels, bold font")
        << "return SgStyle:new(SgPen:new(red, LS_DASHED, 2, PIXELS), nil, SgFont:new('Arial', 9, blue, TS_BOLD, CENTER))"
        << "pen 255,0,0 ls2 w2/0 b0 e0; font 'Arial' 9 s2 0,0,255 al8 an0 auto0";
}

void TstSgReadStyleText::styles()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The message starts with text in it, so the check for an empty message shows that a
    // successful read clears it and doesn't merely leave it alone.
    QString message = QStringLiteral("unset");
    QCOMPARE(sgReadStyle(text, &message), expected);
    QVERIFY(message.isEmpty());
    // The same text again gives the same style.
    QCOMPARE(sgReadStyle(text), expected);
}

void TstSgReadStyleText::noStyle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Shared by the texts that run without a Lua error but don't return a style. Bound objects of
    // other classes, such as a colour or a pen, count as no style just like a number or a table.
    const QString none = QStringLiteral("O texto não retorna um estilo.");
    QTest::newRow("empty") << "" << "O texto está vazio.";
    // Text of nothing but white space is reported as empty and doesn't reach the "returns no
    // style" case.
    QTest::newRow("blank") << "  \n" << "O texto está vazio.";
    QTest::newRow("nothing returned") << "local s = SgStyle:new(SgPen:new(black))" << none;
    QTest::newRow("a number") << "return 1" << none;
    QTest::newRow("a colour value") << "return white" << none;
    QTest::newRow("a pen") << "return SgPen:new(black)" << none;
    QTest::newRow("a table") << "return {}" << none;
    // The "estilo:1:" prefix is the name the chunk is loaded under and the line of the error.
    // Messages are compared whole here, so both the chunk name and Lua's own wording are pinned.
    QTest::newRow("syntax error") << "return SgStyle:new(" << "estilo:1: unexpected symbol near '<eof>'";
    QTest::newRow("Lua error") << "return nil + 1" << "estilo:1: attempt to perform arithmetic on a nil value";
    // The text's own message 'bad' does not appear: the global function is absent, so the attempt
    // to call it is the error that gets reported.
    QTest::newRow("no error function") << "error('bad')" << "estilo:1: attempt to call global 'error' (a nil value)";
    // The pen is argument #2 because the colon call passes the class itself as argument #1.
    QTest::newRow("argument error") << "return SgStyle:new(SgBrush:new(white))"
                                    << "estilo:1: error in function 'new'.\n     argument #2 is 'SgBrush'; "
                                       "'SgPen' expected.\n";
    // An escape character followed by "Lua" is the signature that opens a precompiled chunk. It is
    // refused with a message of its own instead of a Lua error.
    QTest::newRow("bytecode") << "\033Lua" << "Código Lua pré-compilado recusado.";
}

void TstSgReadStyleText::noStyle()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QString actual;
    QCOMPARE(sgReadStyle(text, &actual), QStringLiteral("null"));
    QCOMPARE(actual, message);
}

void TstSgReadStyleText::hostileTexts_data()
{
    QTest::addColumn<QString>("text");
    // Matched as a fragment, unlike the whole messages of noStyle_data(), so a row can name the
    // failing call without the chunk name and line in front of it.
    QTest::addColumn<QString>("message");
    QTest::newRow("redefines SgPen") << "SgPen = function() return nil end return nil" << "";
    // Aims at entries the two later reads depend on: the ":new" form needs SgPen.new and
    // SgStyle.new, and the direct call SgFont(...) needs '.call'.
    QTest::newRow("changes the classes")
        << "SgPen.new = nil SgStyle.new = function() end SgBrush.setAlpha = nil SgFont['.call'] = nil "
           "SgStyle.pen = function() return 1 end SgColor.evil = 1 return nil"
        << "";
    QTest::newRow("fields on colour values") << "white.r = function() return 0 end black.x = 1 return nil" << "";
    QTest::newRow("replaces _G") << "_G.SgStyle = nil _G = nil return nil" << "";
    QTest::newRow("calls delete") << "SgPen:new(black):delete()" << "attempt to call method 'delete'";
    // The pen belongs to a style that is then returned. Deleting it from Lua would leave the style
    // pointing at freed memory, so the method must not be reachable from a part either.
    QTest::newRow("deletes a part") << "local s = SgStyle:new(SgPen:new(black)) s:pen():delete() return s"
                                    << "attempt to call method 'delete'";
    // A cast would let a pen pass as a style and be read through the wrong class. The whole tolua
    // table is absent, so the text already fails on indexing it.
    QTest::newRow("calls tolua.cast") << "return tolua.cast(SgPen:new(black), 'SgStyle')"
                                      << "attempt to index global 'tolua'";
    QTest::newRow("loops") << "while true do end" << "limite de";
    // Unlike the empty loop above, this one also uses memory on each pass. The fragment leaves
    // open which limit stops it.
    QTest::newRow("makes objects in a loop") << "while true do SgPen:new(red) end" << "limite de";
    // Asks for 100,000,000 bytes in a single call, which a count of Lua instructions alone would
    // hardly notice.
    QTest::newRow("eats memory") << "local s = ('x'):rep(100000000) return s" << "";
    QTest::newRow("loads code") << "return loadstring('return 1')()" << "attempt to call global 'loadstring'";
    QTest::newRow("reads files") << "return dofile('/etc/passwd')" << "attempt to call global 'dofile'";
    QTest::newRow("changes environments") << "setfenv(1, {})" << "attempt to call global 'setfenv'";
    QTest::newRow("reaches metatables") << "return getmetatable(white)" << "attempt to call global 'getmetatable'";
    QTest::newRow("stops the collector") << "collectgarbage('stop')" << "attempt to call global 'collectgarbage'";
    QTest::newRow("reaches the string library") << "return string.rep" << "attempt to index global 'string'";
    // Here and in the next two rows a style is returned after the forbidden call. A null result
    // therefore shows that the error ended the run and the return was not reached.
    QTest::newRow("runs a command") << "os.execute('touch /tmp/zorna-style') return SgStyle:new()"
                                    << "attempt to index global 'os'";
    QTest::newRow("opens a file") << "io.open('/etc/passwd') return SgStyle:new()" << "attempt to index global 'io'";
    QTest::newRow("requires a library") << "require('os') return SgStyle:new()" << "attempt to call global 'require'";
    // A plain table stays a table whatever field it carries, so it can't pass as a bound object.
    QTest::newRow("forges a style") << "return {__sgkind = 'pen'}" << "";
    // The reference text draws its pen with black. If this assignment lasted, its pen would read
    // 255,0,0 and not 0,0,0.
    QTest::newRow("redefines a colour") << "black = SgColor:new(255, 0, 0) SgPen.new = nil return nil" << "";
}

void TstSgReadStyleText::hostileTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    const QString expected = sgReadStyle(QString::fromLatin1(sgReadReference));
    // Guards the comparison further down: if an earlier row had already broken the reader, both
    // reads of the reference would give "null" and compare equal.
    QVERIFY(expected.startsWith(QLatin1String("pen 0,0,0")));
    QString actual;
    QCOMPARE(sgReadStyle(text, &actual), QStringLiteral("null"));
    QVERIFY2(actual.contains(message), qPrintable(actual));
    QString again;
    QCOMPARE(sgReadStyle(QString::fromLatin1(sgReadReference), &again), expected);
    QVERIFY(again.isEmpty());
    // The second probe uses what the reference doesn't: direct calls in place of ":new", the
    // colours red and blue, and a brush with a fill style.
    QCOMPARE(sgReadStyle(QStringLiteral("return SgStyle(SgPen(red), SgBrush(FS_CROSS, red, blue), "
                                        "SgFont('Arial', 10, white))")),
             QStringLiteral("pen 255,0,0 ls1 w0.10000000000000001/1 b0 e0; brush fs6 255,0,0/0,0,255 t0 a255 "
                            "tag''; font 'Arial' 10 s1 255,255,255 al9 an0 auto0"));
}

void TstSgReadStyleText::gradients_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The two forms of addColor, three numbers or one colour object, are mixed here and must keep
    // the order in which they were added.
    QTest::newRow("returned") << "local g = SgColorGradient:new('tons') g:addColor(1, 2, 3) "
                                 "g:addColor(SgColor:new(4, 5, 6)) return g"
                              << "tons: 1,2,3 4,5,6";
    // There is no return statement: a gradient left in a global variable is accepted as the
    // result. The next row leaves two of them and gets null, since nothing says which one is
    // meant.
    QTest::newRow("assigned to its name") << "quente = SgColorGradient:new(\"quente\") \n"
                                             "quente:addColor(SgColor:new(255,0,0)) \n"
                                          << "quente: 255,0,0";
    QTest::newRow("two gradients") << "a = SgColorGradient:new('a') b = SgColorGradient:new('b')" << "null";
    // The caller deletes the gradient it receives, so one that the text merely refers to, and did
    // not make, is not handed out.
    QTest::newRow("the default gradient") << "return defColorGradient" << "null";
    QTest::newRow("a style") << "return SgStyle:new(nil)" << "null";
    // A gradient already sits in the global g when the endless loop is stopped. It must not be
    // returned half filled.
    QTest::newRow("loops") << "g = SgColorGradient:new('g') while true do g:addColor(1, 2, 3) end" << "null";
    // Stored texts reach the bindings' int arguments: numbers no int holds are refused.
    QTest::newRow("a red of NaN") << "g = SgColorGradient:new('g') g:addColor(0/0, 0, 0) return g" << "null";
    // 1e10 is above 2147483647, the largest 32-bit int, and converting such a double to int is
    // undefined in C++. The check has to come before the conversion.
    QTest::newRow("a red of 1e10") << "g = SgColorGradient:new('g') g:addColor(1e10, 0, 0) return g" << "null";
    // The same check is needed in the colour's constructor: by the time addColor gets the object,
    // its channels are already ints.
    QTest::newRow("a colour of NaN") << "g = SgColorGradient:new('g') g:addColor(SgColor:new(0/0, 0, 0)) return g"
                                     << "null";
    QTest::newRow("a blue of -inf") << "g = SgColorGradient:new('g') g:addColor(SgColor:new(1, 2, -1/0)) return g"
                                    << "null";
}

void TstSgReadStyleText::gradients()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QString message;
    std::unique_ptr<SgColorGradient> gradient(sgReadGradientText(text, &message));
    QString actual = QStringLiteral("null");
    if (gradient) {
        QStringList colors;
        for (int i = 0; i < gradient->numColors(); ++i)
            colors << sgReadColor(gradient->colorAt(i));
        actual = QString::fromStdString(gradient->name()) + QStringLiteral(": ") + colors.join(QLatin1Char(' '));
    }
    QCOMPARE(actual, expected);
    // Ties the two results together for each row: a gradient comes with no message, and null comes
    // with a reason.
    QCOMPARE(message.isEmpty(), bool(gradient));
}

// The text a gradient writes reads back to the same gradient, whatever its name holds.
void TstSgReadStyleText::writtenGradientReadsBack()
{
    // The names hold what could break out of a Lua string: double quotes, "]]" that closes a long
    // string, "--" that starts a comment, and a newline, which can't stand unescaped between
    // quotes.
    for (const std::string name : {"simples", "com \"aspas\" e ]] --", "linha\nnova"}) {
        SgColorGradient source(name);
        source.addColor(SgColor(1, 2, 3));
        source.addColor(SgColor(250, 128, 0));
        std::ostringstream out;
        QVERIFY(source.write(out));
        QString message;
        std::unique_ptr<SgColorGradient> read(sgReadGradientText(QString::fromStdString(out.str()), &message));
        // On failure prints both the reader's message and the written text, since either side of
        // the round trip may be at fault.
        QVERIFY2(read, qPrintable(message + QStringLiteral("\n") + QString::fromStdString(out.str())));
        QCOMPARE(read->name(), name);
        QCOMPARE(read->numColors(), 2);
        QVERIFY(read->colorAt(1) == SgColor(250, 128, 0));
    }
}

// The test class with Q_OBJECT is declared in this .cpp, so the output of moc has to be included
// after it; without that include its meta-object would be undefined at link time.
QTEST_MAIN(TstSgReadStyleText)
#include "tst_sgReadStyleText.moc"
