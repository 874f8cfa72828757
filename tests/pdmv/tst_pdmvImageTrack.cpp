// The image track wrapper over a recording fake track: the refusal of a name it already holds
// (no call made), the script's own refusal appended to the caller's text, the limits passed
// lower first, the walk of the image names and the Lua stack left as found by every command,
// the failing ones included.
#include "pdmvLuaTestUtil.h"
#include "pdmvTestDisplay.h"

#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvImageTrack.h"
#include "pdmvInit.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// Images by name; getImageId fails at Answers.failAt, and every method may be removed.
const char *const kImageFake = R"(
  function MakeImageTrack(names)
    local t = {type = "image", _oid = 5, names = names or {}}
    function t:imageCount() CallLog[#CallLog + 1] = {"imageCount"} return #self.names end
    function t:containsImage(name)
      CallLog[#CallLog + 1] = {"containsImage", name}
      for _, n in ipairs(self.names) do if n == name then return true end end
      return false
    end
    function t:addImage(name, file)
      CallLog[#CallLog + 1] = {"addImage", name, file}
      if Answers.refuse then return false, Answers.refuse end
      self.names[#self.names + 1] = name
      return true, ""
    end
    function t:removeImage(name) CallLog[#CallLog + 1] = {"removeImage", name} end
    function t:setImageLimits(name, a, b, flag) CallLog[#CallLog + 1] = {"setImageLimits", name, a, b, flag} end
    function t:setCutImagePosition(name, a, b, c, d)
      CallLog[#CallLog + 1] = {"setCutImagePosition", name, a, b, c, d}
    end
    function t:setAxeLogStatus(name, a, b) error("sem eixo") end
    function t:getImageId(i)
      CallLog[#CallLog + 1] = {"getImageId", i}
      if Answers.failAt == i then error("falhou") end
      return self.names[i]
    end
    return t
  end
)";

} // namespace

// For each test, init builds a canvas, a graphic on it and a display, then loads the fake track
// into the graphic's Lua state. makeTrack creates one fake and wraps it. The tests call the
// wrapper inside PDMV_STACK_BALANCED, which checks the Lua stack around the call, and then read
// from CallLog what reached the script. Fields of the Lua table Answers make the fake refuse or
// fail.
class TstPdmvImageTrack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void duplicateNameMakesNoCall();
    void refusalIsAppended();
    void limitsGoLowerFirst();
    void imageIds_data();
    void imageIds();
    void missingMethodsGiveNeutralAnswers();
    void failingCallsLeaveTheStack();

private:
    // Usable only between init and cleanup, since the Lua state is reached through m_host.
    LuaEnv *env() const { return m_host->luaEnv(); }
    bool run(const QString &code);
    std::unique_ptr<PdmvImageTrack> makeTrack(const QString &names);

    // The order of these members matters: they are destroyed from last to first, so the display
    // goes before the graphic and the graphic before the canvas, as in cleanup.
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    std::unique_ptr<PdmvDisplay> m_display;
};

void TstPdmvImageTrack::initTestCase()
{
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_TEST_DATA "/pdmv/recording"), &message), qPrintable(message));
}

void TstPdmvImageTrack::init()
{
    m_canvas = std::make_unique<PdmvCanvas>();
    m_host = std::make_unique<PdmvGraphic>(m_canvas.get());
    QString message;
    m_display.reset(m_host->buildDisplay(PdmvGraphic::StatsKind, {}, &pdmvMakeTestDisplay, {}, &message));
    QVERIFY2(m_display, qPrintable(message));
    QVERIFY(run(QString::fromLatin1(kImageFake)));
    // Whatever was recorded while the display was built is dropped, so that a test sees only its
    // own calls.
    pdmvClearCallLog(env());
}

void TstPdmvImageTrack::cleanup()
{
    // Taken down in the reverse order of init, because the graphic was given a plain pointer to
    // the canvas and the display was built by the graphic.
    m_display.reset();
    m_host.reset();
    m_canvas.reset();
}

bool TstPdmvImageTrack::run(const QString &code)
{
    QString message;
    // The code may leave results or an error message on the stack. Going back to the old top keeps
    // them out of the stack checks that follow.
    const int top = env()->top();
    const bool ok = env()->doString(code, QStringLiteral("test"), &message);
    env()->setTop(top);
    if (!ok)
        qWarning("%s", qPrintable(message));
    return ok;
}

// The names are the inside of a Lua table, quotes included: "'a', 'b'" runs MakeImageTrack({'a',
// 'b'}), and an empty text gives a track without images. Returns null when the script fails.
std::unique_ptr<PdmvImageTrack> TstPdmvImageTrack::makeTrack(const QString &names)
{
    lua_State *L = env()->state();
    const int top = lua_gettop(L);
    QString message;
    if (!env()->doString(QStringLiteral("return MakeImageTrack({%1})").arg(names), QStringLiteral("test"), &message)) {
        qWarning("%s", qPrintable(message));
        lua_settop(L, top);
        return nullptr;
    }
    // The reference is taken from the top of the stack, index -1, so it has to be made before the
    // stack is set back.
    auto track = std::make_unique<PdmvImageTrack>(m_display.get(), new LuaRef(env(), -1));
    lua_settop(L, top);
    pdmvClearCallLog(env());
    return track;
}

void TstPdmvImageTrack::duplicateNameMakesNoCall()
{
    const auto track = makeTrack(QStringLiteral("'testemunho'"));
    QVERIFY(track);
    // The duplicate refusal replaces this text, unlike a refusal by the script, which is added
    // after what the caller wrote.
    QString error = QStringLiteral("antes. ");
    bool ok = true;
    PDMV_STACK_BALANCED(env(), ok = track->addImage(QStringLiteral("testemunho"), QStringLiteral("/x.png"), error));
    QVERIFY(!ok);
    QCOMPARE(error, QStringLiteral("A imagem selecionada já se encontra adicionada."));
    // Only the question was asked: the name was found, so addImage never reached the script.
    QCOMPARE(pdmvCallLog(env()), QStringList({"containsImage(testemunho)"}));
    PDMV_STACK_BALANCED(env(), ok = track->addImage(QStringLiteral("perfil"), QStringLiteral("/p.png"), error));
    QVERIFY(ok);
    QCOMPARE(track->imageCount(), 2);
}

void TstPdmvImageTrack::refusalIsAppended()
{
    const auto track = makeTrack(QString());
    // With this set, the fake's addImage returns false and the text instead of storing the name.
    QVERIFY(run(QStringLiteral("Answers.refuse = 'arquivo ilegível'")));
    QString error = QStringLiteral("Foto 1: ");
    bool ok = true;
    PDMV_STACK_BALANCED(env(), ok = track->addImage(QStringLiteral("foto"), QStringLiteral("/f.png"), error));
    QVERIFY(!ok);
    QCOMPARE(error, QStringLiteral("Foto 1: arquivo ilegível"));
    QCOMPARE(pdmvCallLog(env()), QStringList({"containsImage(foto)", "addImage(foto, /f.png)"}));
}

void TstPdmvImageTrack::limitsGoLowerFirst()
{
    const auto track = makeTrack(QStringLiteral("'n'"));
    QString error;
    bool ok = false;
    // The limits go in as 1000 and 1020 and reach the script as 1020 and 1000: lower means further
    // down the well, so the greater depth comes first. The four cut positions below keep their
    // order.
    PDMV_STACK_BALANCED(env(), ok = track->setImageLimits(QStringLiteral("n"), 1000.0, 1020.0, error, false));
    QVERIFY(ok);
    PDMV_STACK_BALANCED(env(), ok = track->setCutImagePosition(QStringLiteral("n"), 1, 2, 3, 4, error));
    QVERIFY(ok);
    PDMV_STACK_BALANCED(env(), track->removeImage(QStringLiteral("n")));
    QCOMPARE(pdmvCallLog(env()), QStringList({"setImageLimits(n, 1020, 1000, false)",
                                              "setCutImagePosition(n, 1, 2, 3, 4)", "removeImage(n)"}));
}

void TstPdmvImageTrack::imageIds_data()
{
    QTest::addColumn<int>("failAt");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("calls");
    const QStringList all = {"imageCount()", "getImageId(1)", "getImageId(2)", "getImageId(3)"};
    // Lua counts from 1, so a failAt of 0 matches no image and every read succeeds.
    QTest::newRow("all read") << 0 << QStringList({"a", "b", "c"}) << all;
    // A failure at the second image gives an empty list, not the "a" already read, and ends the
    // walk: the first three calls are made and getImageId(3) is not.
    QTest::newRow("second fails") << 2 << QStringList() << all.mid(0, 3);
}

void TstPdmvImageTrack::imageIds()
{
    QFETCH(int, failAt);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, calls);
    const auto track = makeTrack(QStringLiteral("'a', 'b', 'c'"));
    QVERIFY(run(QStringLiteral("Answers.failAt = %1").arg(failAt)));
    pdmvClearCallLog(env());
    // The message is expected only when a read fails, since Qt Test also fails a test whose
    // expected message never comes.
    if (failAt)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("falhou")));
    QStringList got;
    PDMV_STACK_BALANCED(env(), got = track->imageIds());
    QCOMPARE(got, ids);
    QCOMPARE(pdmvCallLog(env()), calls);
}

void TstPdmvImageTrack::missingMethodsGiveNeutralAnswers()
{
    const auto track = makeTrack(QStringLiteral("'a'"));
    QVERIFY(run(QStringLiteral("Bare = {}")));
    lua_State *L = env()->state();
    lua_getglobal(L, "Bare");
    PdmvImageTrack bare(m_display.get(), new LuaRef(env(), -1));
    // The table can leave the stack at this point, as the reference made above keeps hold of it.
    lua_pop(L, 1);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("imageCount")));
    // The starting values here and below are the opposite of the neutral answers, so 0 and false
    // can only come from the calls.
    int count = -1;
    PDMV_STACK_BALANCED(env(), count = bare.imageCount());
    QCOMPARE(count, 0);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("containsImage")));
    bool contains = true;
    PDMV_STACK_BALANCED(env(), contains = bare.containsImage(QStringLiteral("a")));
    QVERIFY(!contains);
    QString error;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("setImageLimits")));
    QVERIFY(!bare.setImageLimits(QStringLiteral("a"), 1, 2, error, true));
    QVERIFY(!error.isEmpty());
}

void TstPdmvImageTrack::failingCallsLeaveTheStack()
{
    const auto track = makeTrack(QStringLiteral("'a'"));
    // Many failing calls in a row: the stack must not grow with their messages.
    lua_State *L = env()->state();
    const int top = lua_gettop(L);
    for (int i = 0; i < 50; ++i) {
        // Each expectation covers one message, so it is set again on every turn.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("sem eixo")));
        track->setAxeLogStatus(QStringLiteral("a"), true, false);
    }
    // One slot left behind per call would put the top 50 higher.
    QCOMPARE(lua_gettop(L), top);
}

QTEST_MAIN(TstPdmvImageTrack)
#include "tst_pdmvImageTrack.moc"
