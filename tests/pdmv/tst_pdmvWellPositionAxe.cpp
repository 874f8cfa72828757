// The well-position axis of the correlation displays: made from a display's Lua state by
// "newMultiWellPositionAxe", refused with the toolkit's error for wrong arguments, and its
// positioning kept as set. Made for nobody, it is freed once as the state closes (this program's
// own operator delete sees the frees).
#include "madeFrees.h"
#include "zornaTestUnits.h"

#include "luaEnv.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvMultiWellPositionAxe.h"
#include "pdmvToolkitLua.h"

#include <lua.hpp>

#include <QTest>

#include <memory>

// Makes axes by running short scripts in the Lua state of a graphic and follows their memory
// through the counts of madeFrees.h. Each test gets a new canvas and host, and the ownership tests
// destroy both themselves, because a free at closing is only visible once the host has gone. Work
// on the Lua stack therefore sits in inner blocks that end before that point. The last test needs
// no script and uses an axis made directly in C++.
class TstPdmvWellPositionAxe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void madeFromLua_data();
    void madeFromLua();
    void ownedOrDeleted_data();
    void ownedOrDeleted();
    void wrongArguments_data();
    void wrongArguments();
    void positionsKept();

private:
    std::unique_ptr<PdmvCanvas> m_canvas;
    // Declared after the canvas it is built on, so it is destroyed first. It holds the Lua state:
    // resetting it closes the state.
    std::unique_ptr<PdmvGraphic> m_host;
};

void TstPdmvWellPositionAxe::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvWellPositionAxe::init()
{
    m_canvas.reset(new PdmvCanvas);
    m_host.reset(new PdmvGraphic(m_canvas.get()));
    QString message;
    QVERIFY2(m_host->loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
}

void TstPdmvWellPositionAxe::cleanup()
{
    // Runs after a failed test as well, so no address stays followed into the next one. The resets
    // below do nothing where the test has already emptied the pointers.
    sgMadeStop();
    m_host.reset();
    m_canvas.reset();
}

void TstPdmvWellPositionAxe::madeFromLua_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("inv");
    QTest::addColumn<QString>("unit");
    // Four arguments are the minimum; without the fifth the unit reads back empty.
    QTest::newRow("the least") << "newMultiWellPositionAxe('x', 1, 0.0, true)" << 1 << 0 << true << "";
    QTest::newRow("with a unit") << "newMultiWellPositionAxe('wells', X_AXE, HORIZONTAL, false, 'm', nil, nil, false)"
                                 << 0 << 0 << false << "m";
    // A direction with a fraction is cut, not rounded: 1.7 gives 1, where rounding would give 2.
    QTest::newRow("a fraction as direction") << "newMultiWellPositionAxe('x', 0, 1.7, false)" << 0 << 1 << false << "";
}

void TstPdmvWellPositionAxe::madeFromLua()
{
    QFETCH(QString, call);
    QFETCH(int, type);
    QFETCH(int, direction);
    QFETCH(bool, inv);
    QFETCH(QString, unit);
    SgAxe *axe = nullptr;
    {
        // The guard restores the stack of a state that lives: it ends before the host goes.
        LuaEnv *env = m_host->luaEnv();
        LuaStackGuard guard(env);
        QString error;
        // The return put in front of the call leaves the new axis on top of the stack, where the
        // next line reads it at -1.
        QVERIFY2(env->doString(QStringLiteral("return ") + call, QStringLiteral("axe"), &error), qPrintable(error));
        axe = pdmvToolkit<SgAxe>(env->state(), -1, "SgAxe");
        QVERIFY(axe);
        // The script side knows the object as an SgAxe; the cast shows that the derived class was
        // really made.
        auto *positions = dynamic_cast<PdmvMultiWellPositionAxe *>(axe);
        QVERIFY(positions);
        QCOMPARE(axe->type(), type);
        QCOMPARE(axe->direction(), direction);
        QCOMPARE(axe->inv(), inv);
        QCOMPARE(QString::fromStdString(axe->unit()), unit);
        QVERIFY(positions->wellPositions().isEmpty());
    }
    // Handed to no owner: the state frees it as it closes, once.
    sgMadeFollow({axe});
    m_host.reset();
    QCOMPARE(sgMadeFrees(0), 1);
    // The count must stay at 1, so the canvas has no second claim on the axis.
    m_canvas.reset();
    QCOMPARE(sgMadeFrees(0), 1);
}

// The count is taken while the graphic still lives, so only the script's own delete gives 1. The
// two plot area rows differ in the last argument, owning or merely using the axis, and neither may
// free it early.
void TstPdmvWellPositionAxe::ownedOrDeleted_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("freesBeforeClose");
    QTest::newRow("its script deletes it") << "made:delete()" << 1;
    QTest::newRow("a plot area of the graphic owns it")
        << "SgPlotArea:new(g, 'p', l, r, b, t, made, SgAxe:new('y', Y_AXE, VERTICAL, false, 'm'), true)" << 0;
    QTest::newRow("a plot area of the graphic uses it")
        << "SgPlotArea:new(g, 'p', l, r, b, t, made, SgAxe:new('y', Y_AXE, VERTICAL, false, 'm'), false)" << 0;
    QTest::newRow("an axis controller uses it") << "c = SgAxeController:new(made)" << 0;
}

// What the script deleted is freed once, by its delete; what an owner holds or a live object uses
// goes once, with the graphic, never twice.
void TstPdmvWellPositionAxe::ownedOrDeleted()
{
    QFETCH(QString, script);
    QFETCH(int, freesBeforeClose);
    {
        LuaEnv *env = m_host->luaEnv();
        LuaStackGuard guard(env);
        QString error;
        // Stored as a global because the script under test runs as a second chunk, which could not
        // see a local of this one.
        QVERIFY2(env->doString(QStringLiteral("made = newMultiWellPositionAxe('x', X_AXE, HORIZONTAL, false, 'm')"),
                               QStringLiteral("made"), &error),
                 qPrintable(error));
        lua_getglobal(env->state(), "made");
        auto *made = pdmvToolkit<SgAxe>(env->state(), -1, "SgAxe");
        QVERIFY(made);
        // Followed before the script runs, or the free made by its delete would be missed.
        sgMadeFollow({made});
        // The row's script is joined to this prelude in one chunk, since the guideline locals it
        // names end with the chunk.
        QVERIFY2(env->doString(QStringLiteral("local g = Graphic\n"
                                              "local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), "
                                              "g:topGuideline()\n")
                                   + script,
                               QStringLiteral("then"), &error),
                 qPrintable(error));
    }
    QCOMPARE(sgMadeFrees(0), freesBeforeClose);
    m_host.reset();
    m_canvas.reset();
    // Whatever the row did, the total is 1: an axis deleted by its script gains no second free at
    // closing, and one held or used until then is not leaked.
    QCOMPARE(sgMadeFrees(0), 1);
}

void TstPdmvWellPositionAxe::wrongArguments_data()
{
    QTest::addColumn<QString>("call");
    QTest::newRow("a number as name") << "newMultiWellPositionAxe(5, 1, 0, true)";
    QTest::newRow("no flag") << "newMultiWellPositionAxe('x', 1, 0)";
    QTest::newRow("a string as series") << "newMultiWellPositionAxe('x', 1, 0, true, '', 'series')";
    // Nine arguments; eight is the longest call that madeFromLua accepts.
    QTest::newRow("one too many") << "newMultiWellPositionAxe('x', 1, 0, true, '', nil, nil, false, 1)";
}

void TstPdmvWellPositionAxe::wrongArguments()
{
    QFETCH(QString, call);
    LuaEnv *env = m_host->luaEnv();
    LuaStackGuard guard(env);
    QString error;
    QVERIFY(!env->doString(QStringLiteral("return ") + call, QStringLiteral("axe"), &error));
    // The error names the function new, not the name the script called, so the match is on that
    // word.
    QVERIFY2(error.contains(QStringLiteral("error in function 'new'")), qPrintable(error));
}

// setWellPositionList replaces the list alone: the three positions become 10 and 20, while mode 2
// and the values 12.5 and 3.0 from the earlier call remain.
void TstPdmvWellPositionAxe::positionsKept()
{
    PdmvMultiWellPositionAxe axe("x", SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
    axe.setWellPositions(2, {0.0, 1500.0, 4200.0}, 12.5, 3.0);
    axe.setWellPositionList({10.0, 20.0});
    QCOMPARE(axe.positioningMode(), 2);
    QCOMPARE(axe.wellPositions(), QList<double>({10.0, 20.0}));
    QCOMPARE(axe.firstValue(), 12.5);
    QCOMPARE(axe.secondValue(), 3.0);
}

QTEST_MAIN(TstPdmvWellPositionAxe)
#include "tst_pdmvWellPositionAxe.moc"
