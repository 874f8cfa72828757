// The change stack of the well-log displays over the change history of the recording fake: groups
// announce themselves once and silence the actions inside them, only a count of open groups counts
// as inside, failures only reach the debug output, and the script's "StackActionAdded" never
// outlives the change stack that serves it.
#include "pdmvLuaTestUtil.h"
#include "pdmvTestDisplay.h"

#include "pdmvCanvas.h"
#include "pdmvChangeStack.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
bool pdmvStackRun(LuaEnv *env, const QString &code, QString *error = nullptr)
{
    QString message;
    const int top = env->top();
    const bool ok = env->doString(code, QStringLiteral("test"), &message);
    env->setTop(top);
    if (error)
        *error = message;
    return ok;
}
} // namespace

class TstPdmvChangeStack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void groupsAnnounceOnce();
    void insideGroupCountsOnlyNumbers_data();
    void insideGroupCountsOnlyNumbers();
    void missingMethodOnlyReachesTheDebugOutput();
    void globalDiesWithItsChangeStack();

private:
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    std::unique_ptr<PdmvDisplay> m_display;
    LuaEnv *m_env = nullptr;
};

void TstPdmvChangeStack::initTestCase()
{
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_TEST_DATA "/pdmv/recording"), &message), qPrintable(message));
}

void TstPdmvChangeStack::init()
{
    m_canvas.reset(new PdmvCanvas);
    m_host.reset(new PdmvGraphic(m_canvas.get()));
    QString message;
    m_display.reset(m_host->buildDisplay(PdmvGraphic::StatsKind, {}, &pdmvMakeTestDisplay, {}, &message));
    QVERIFY2(m_display, qPrintable(message));
    m_env = m_host->luaEnv();
}

void TstPdmvChangeStack::cleanup()
{
    // The display's references go before the state that holds them.
    m_display.reset();
    m_host.reset();
    m_canvas.reset();
}

void TstPdmvChangeStack::groupsAnnounceOnce()
{
    QString message;
    QVERIFY(m_host->attachChangeStack(m_display.get(), &message));
    PdmvChangeStack *stack = m_display->changeStack();
    QSignalSpy added(stack, &PdmvChangeStack::actionAdded);
    PDMV_STACK_BALANCED(m_env, stack->beginGroup(QStringLiteral("Nova coluna adicionada")));
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("Nova coluna adicionada"));
    bool inside = false;
    PDMV_STACK_BALANCED(m_env, inside = stack->insideGroup());
    QVERIFY(inside);
    // What the scripts record inside the group is the group's.
    QVERIFY(pdmvStackRun(m_env, QStringLiteral("ChangeStack:record('trilha movida') ChangeStack:record('escala')")));
    QCOMPARE(added.count(), 1);
    PDMV_STACK_BALANCED(m_env, stack->endGroup());
    QVERIFY(pdmvStackRun(m_env, QStringLiteral("ChangeStack:record('Configurações de perfis alteradas')")));
    QVERIFY(pdmvStackRun(m_env, QStringLiteral("ChangeStack:record('segunda')")));
    QCOMPARE(added.count(), 3);
    QCOMPARE(added.at(1).at(0).toString(), QStringLiteral("Configurações de perfis alteradas"));
    QCOMPARE(added.at(2).at(0).toString(), QStringLiteral("segunda"));
    pdmvClearCallLog(m_env);
    PDMV_STACK_BALANCED(m_env, stack->clearState(false));
    QCOMPARE(pdmvCallLog(m_env), QStringList({"clearState(false)"}));
}

void TstPdmvChangeStack::insideGroupCountsOnlyNumbers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("inside");
    QTest::newRow("true") << "true" << false;
    QTest::newRow("one") << "1" << true;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("fraction above one") << "2.7" << true;
    QTest::newRow("fraction below one") << "0.5" << false;
    QTest::newRow("negative") << "-3" << false;
    QTest::newRow("numeric text") << "'2'" << true;
    QTest::newRow("other text") << "'sim'" << false;
    QTest::newRow("a table") << "{}" << false;
}

void TstPdmvChangeStack::insideGroupCountsOnlyNumbers()
{
    QFETCH(QString, answer);
    QFETCH(bool, inside);
    QString message;
    QVERIFY(m_host->attachChangeStack(m_display.get(), &message));
    PdmvChangeStack *stack = m_display->changeStack();
    QVERIFY(pdmvStackRun(m_env, QStringLiteral("Answers.insideGroup = %1").arg(answer)));
    bool result = !inside;
    PDMV_STACK_BALANCED(m_env, result = stack->insideGroup());
    QCOMPARE(result, inside);
    QSignalSpy added(stack, &PdmvChangeStack::actionAdded);
    QVERIFY(pdmvStackRun(m_env, QStringLiteral("ChangeStack:record('ação')")));
    QCOMPARE(added.count(), inside ? 0 : 1);
}

void TstPdmvChangeStack::missingMethodOnlyReachesTheDebugOutput()
{
    QVERIFY(pdmvStackRun(m_env, QStringLiteral("ChangeStack.clearState = nil ChangeStack.beginGroup = nil")));
    QString message;
    QTest::ignoreMessage(QtDebugMsg, "Função clearState não encontrada");
    bool ok = false;
    PDMV_STACK_BALANCED(m_env, ok = m_host->attachChangeStack(m_display.get(), &message));
    QVERIFY(ok);
    PdmvChangeStack *stack = m_display->changeStack();
    QVERIFY(stack);
    QSignalSpy added(stack, &PdmvChangeStack::actionAdded);
    QTest::ignoreMessage(QtDebugMsg, "Função beginGroup não encontrada");
    PDMV_STACK_BALANCED(m_env, stack->beginGroup(QStringLiteral("grupo")));
    // The group is still announced.
    QCOMPARE(added.count(), 1);
    QVERIFY(pdmvStackRun(m_env, QStringLiteral("ChangeStack.insideGroup = function() error('falhou') end")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("falhou")));
    bool inside = true;
    PDMV_STACK_BALANCED(m_env, inside = stack->insideGroup());
    QVERIFY(!inside);
}

void TstPdmvChangeStack::globalDiesWithItsChangeStack()
{
    QString message;
    QVERIFY(m_host->attachChangeStack(m_display.get(), &message));
    QPointer<PdmvChangeStack> first = m_display->changeStack();
    QVERIFY(pdmvStackRun(m_env, QStringLiteral("KeptFirst = StackActionAdded")));
    // A newer change stack takes the global; the older one's end leaves it alone.
    QVERIFY(m_host->attachChangeStack(m_display.get(), &message));
    QVERIFY(!first);
    PdmvChangeStack *second = m_display->changeStack();
    QSignalSpy added(second, &PdmvChangeStack::actionAdded);
    QVERIFY(pdmvStackRun(m_env, QStringLiteral("assert(StackActionAdded ~= KeptFirst) ChangeStack:record('nova')")));
    QCOMPARE(added.count(), 1);
    QVERIFY(!pdmvStackRun(m_env, QStringLiteral("KeptFirst('velha')"), &message));
    QVERIFY2(message.contains(QStringLiteral("gone")), qPrintable(message));
    QVERIFY(pdmvStackRun(m_env, QStringLiteral("KeptSecond = StackActionAdded")));
    m_display->setChangeStack(nullptr);
    QVERIFY(pdmvStackRun(m_env, QStringLiteral("assert(StackActionAdded == nil)")));
    QVERIFY(!pdmvStackRun(m_env, QStringLiteral("KeptSecond('depois')"), &message));
    QVERIFY(!pdmvStackRun(m_env, QStringLiteral("ChangeStack:record('sem dono')"), &message));
}

QTEST_MAIN(TstPdmvChangeStack)
#include "tst_pdmvChangeStack.moc"
