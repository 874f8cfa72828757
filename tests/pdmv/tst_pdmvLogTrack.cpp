// The log track wrapper against a recording fake track script: the Lua calls it makes, the
// positions and identities it sends, what it refuses before calling, and the fill table keys.
#include "pdmvLuaTestUtil.h"
#include "pdmvTestAttach.h"
#include "pdmvSyntheticWell.h"
#include "pdmvTestDisplay.h"
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvFillInfo.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvLuaOwnedGlobal.h"
#include "pdmvStyleManager.h"
#include "pdmvToolkitLua.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "sgAxe.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgPen.h"
#include "sgPolygon.h"
#include "sgPolygonDataSrc.h"
#include "sgVectorDataSrc.h"

#include <QList>
#include <QRectF>
#include <QTest>

#include <lua.hpp>

#include <memory>
#include <vector>

class tst_PdmvLogTrack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void polygonBounds_data();
    void polygonBounds();
    void init();
    void cleanup();

    void firstLogTitlesIndexAxis();
    void semanticDigitsFormatTheValueAxis();
    void addLogsSendsEveryDimension();
    void addLogsTakenInPart();
    void refusedBeforeCalling_data();
    void refusedBeforeCalling();
    void scriptRefusal();
    void removeAndMove();
    void positionsAndAxes();
    void addData_data();
    void addData();
    void fillStyleKeys_data();
    void fillStyleKeys();
    void fillAgainstForeignSeries();
    void settingsOfForeignSeries();

private:
    LuaEnv *env() const { return m_host->luaEnv(); }
    // A new track table of the fake, wrapped.
    std::unique_ptr<PdmvLogTrack> makeTrack();
    void clearLog() { pdmvClearCallLog(env()); }
    QStringList log() const { return pdmvCallLog(env()); }

    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    std::unique_ptr<PdmvDisplay> m_display;
    std::unique_ptr<PdmvLuaOwnedGlobal> m_attach;
    PdmvTstWell m_well;
    std::unique_ptr<PdmvLogTrack> m_track;
};

void tst_PdmvLogTrack::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_TEST_DATA "/pdmv/logtrack"), &error), qPrintable(error));
}

void tst_PdmvLogTrack::init()
{
    m_canvas = std::make_unique<PdmvCanvas>();
    m_host = std::make_unique<PdmvGraphic>(m_canvas.get());
    QString message;
    m_display.reset(m_host->buildDisplay(PdmvGraphic::StatsKind, {}, &pdmvMakeTestDisplay, {}, &message));
    QVERIFY2(m_display, qPrintable(message));
    m_attach = std::make_unique<PdmvLuaOwnedGlobal>(env(), "tstAttach", &tstAttach, this);
    lua_State *L = env()->state();
    lua_getglobal(L, "StyleManager");
    m_display->setStyleManager(new PdmvStyleManager(m_display.get(), new LuaRef(env(), -1), nullptr, nullptr));
    lua_pop(L, 1);
    PdmvTstWellOptions options;
    options.rows = 20;
    options.step = 1.0;
    m_well = pdmvTstMakeWell(options);
    m_track = makeTrack();
    clearLog();
}

void tst_PdmvLogTrack::cleanup()
{
    m_track.reset();
    for (SgLineSeries *series : tstAttached)
        delete series;
    tstAttached.clear();
    m_attach.reset();
    m_display.reset();
    m_host.reset();
    m_canvas.reset();
    m_well = PdmvTstWell();
}

std::unique_ptr<PdmvLogTrack> tst_PdmvLogTrack::makeTrack()
{
    lua_State *L = env()->state();
    const int top = lua_gettop(L);
    lua_getglobal(L, "MakeLogTrack");
    lua_pushstring(L, "perfis");
    lua_pushinteger(L, 3);
    if (lua_pcall(L, 2, 1, 0) != 0) {
        qWarning("%s", lua_tostring(L, -1));
        lua_settop(L, top);
        return nullptr;
    }
    auto track = std::make_unique<PdmvLogTrack>(m_display.get(), new LuaRef(env(), -1));
    lua_settop(L, top);
    return track;
}

void tst_PdmvLogTrack::firstLogTitlesIndexAxis()
{
    QString error;
    PDMV_STACK_BALANCED(env(), QVERIFY(m_track->addLog(m_well.gr, 0, &error)));
    const QString gr = m_well.gr->id().toString();
    QCOMPARE(log(), QStringList({QStringLiteral("addLog(0, %1, gr)").arg(gr), QStringLiteral("setLogAxeTitle(0, Indice)"),
                                 QStringLiteral("setLogAxeTitle(1, GR (gAPI))")}));
    clearLog();
    PDMV_STACK_BALANCED(env(), QVERIFY(m_track->addLog(m_well.nphi, 0, &error)));
    QCOMPARE(log(), QStringList({QStringLiteral("addLog(0, %1, nphi)").arg(m_well.nphi->id().toString()),
                                 QStringLiteral("setLogAxeTitle(2, NPHI (v/v))")}));
    QCOMPARE(m_track->numYAxes(), 2);
    // The source the script received is the curve's, in the display's index unit.
    auto *source = dynamic_cast<PdmvLogDataSrc *>(m_track->yAxe(1)->series().front()->data());
    QVERIFY(source);
    QCOMPARE(source->curve(), PdmSharedCurve(m_well.nphi));
    QCOMPARE(source->graphic(), m_host.get());
}

void tst_PdmvLogTrack::semanticDigitsFormatTheValueAxis()
{
    pdmvTstSemantic(&m_well, QStringLiteral("nphi"))->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 2);
    QString error;
    QVERIFY(m_track->addLog(m_well.gr, 0, &error));
    clearLog();
    PDMV_STACK_BALANCED(env(), QVERIFY(m_track->addLog(m_well.nphi, 0, &error)));
    QCOMPARE(log(), QStringList({QStringLiteral("addLog(0, %1, nphi)").arg(m_well.nphi->id().toString()),
                                 QStringLiteral("setLogAxeTitle(2, NPHI (v/v))"), QStringLiteral("setLogAxeFormat(2, %2v)"), QStringLiteral("setLogAxeTipFormat(2, %2v)")}));
}

void tst_PdmvLogTrack::addLogsSendsEveryDimension()
{
    QString error;
    int taken = 0;
    PDMV_STACK_BALANCED(env(), taken = m_track->addLogs({m_well.gr, m_well.res}, &error));
    QCOMPARE(taken, 4);
    QVERIFY(error.isEmpty());
    const QString gr = QString::number(m_well.gr->id().value());
    const QString res = QString::number(m_well.res->id().value());
    QCOMPARE(log(), QStringList({QStringLiteral("addLogs(4, 0,0,1,2, gr,res,res,res, %1,%2,%2,%2)").arg(gr, res),
                                 QStringLiteral("setLogAxeTitle(0, Indice)"), QStringLiteral("setLogAxeTitle(1, GR (gAPI))"),
                                 QStringLiteral("setLogAxeTitle(2, RES (RASA) (ohm.m))"),
                                 QStringLiteral("setLogAxeTitle(3, RES (MEDIA) (ohm.m))"),
                                 QStringLiteral("setLogAxeTitle(4, RES (2) (ohm.m))")}));
    QCOMPARE(m_track->curveList().size(), 4);
    QCOMPARE(m_track->curveList().at(3), (PdmvCurveDim{m_well.res, 2}));
    // No number formats from the list form, and nothing sent for an empty list.
    clearLog();
    QCOMPARE(m_track->addLogs({}, &error), 0);
    QVERIFY(log().isEmpty());
}

void tst_PdmvLogTrack::addLogsTakenInPart()
{
    lua_State *L = env()->state();
    lua_pushinteger(L, 2);
    lua_setglobal(L, "AddLogsLimit");
    QString error;
    QCOMPARE(m_track->addLogs({m_well.res}, &error), 2);
    QCOMPARE(error, QStringLiteral("recusado"));
    // The index axis holds two series, as many as taken: it is titled.
    QVERIFY(log().contains(QStringLiteral("setLogAxeTitle(0, Indice)")));
    QCOMPARE(int(tstAttached.size()), 2);
    lua_pushnil(L);
    lua_setglobal(L, "AddLogsLimit");
}

void tst_PdmvLogTrack::refusedBeforeCalling_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("sequential index") << "sequential" << "Unidade de índice incompatível com o display";
    QTest::newRow("interval index") << "interval" << "Unidade de índice incompatível com o display";
    QTest::newRow("text curve") << "text" << "Curva de texto não pode ser exibida como perfil";
}

void tst_PdmvLogTrack::refusedBeforeCalling()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    PdmvTstWell &w = m_well;
    PdmSharedCurve curve;
    if (kind == QLatin1String("text")) {
        curve = pdmvTstShared(&w, new PdmTextCurve(QStringLiteral("LITO"), w.dm.get()));
        curve->loadData();
        w.group->addCurve(curve, w.group);
    } else {
        const PdmSharedCurveGroup other = pdmvTstShared(&w, new PdmCurveGroup(QStringLiteral("OTHER")));
        PdmSharedIndex index;
        if (kind == QLatin1String("interval"))
            index = pdmvTstShared(&w, static_cast<PdmIndex *>(new PdmIntervalIndex(QStringLiteral("INT"), w.dm.get())));
        else
            index = pdmvTstShared(&w, static_cast<PdmIndex *>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId())));
        index->loadData();
        QVERIFY(other->setIndex(index, other));
        curve = pdmvTstShared(&w, new PdmNumericCurve(QStringLiteral("X"), w.dm.get()));
        curve->loadData();
        QVERIFY(other->addCurve(curve, other));
        other->appendRows(3, 1.0, QString());
    }
    QString error;
    PDMV_STACK_BALANCED(env(), QVERIFY(!m_track->addLog(curve, 0, &error)));
    QCOMPARE(error, message);
    QVERIFY(log().isEmpty());
    // The list form skips it silently.
    error.clear();
    QCOMPARE(m_track->addLogs({curve, m_well.gr}, &error), 1);
    QVERIFY(error.isEmpty());
    QCOMPARE(log().first(), QStringLiteral("addLogs(1, 0, gr, %1)").arg(m_well.gr->id().value()));
}

void tst_PdmvLogTrack::scriptRefusal()
{
    lua_State *L = env()->state();
    luaL_dostring(L, "AddLogAnswer = {false, 'Sem espaço na trilha'}");
    QString error;
    PDMV_STACK_BALANCED(env(), QVERIFY(!m_track->addLog(m_well.gr, 0, &error)));
    QCOMPARE(error, QStringLiteral("Sem espaço na trilha"));
    QCOMPARE(m_track->numYAxes(), 0);
    QVERIFY(tstAttached.empty());
    luaL_dostring(L, "AddLogAnswer = {true, ''}");
    // A script without the method: false, the message to the debug output.
    luaL_dostring(L, "function NoMethods() return {} end");
    lua_getglobal(L, "NoMethods");
    lua_pcall(L, 0, 1, 0);
    PdmvLogTrack bare(m_display.get(), new LuaRef(env(), -1));
    lua_pop(L, 1);
    PDMV_STACK_BALANCED(env(), QVERIFY(!bare.addLog(m_well.gr, 0, &error)));
    PDMV_STACK_BALANCED(env(), QCOMPARE(bare.addLogs({m_well.gr}, &error), 0));
    QCOMPARE(bare.numYAxes(), 0);
}

void tst_PdmvLogTrack::removeAndMove()
{
    QString error;
    QCOMPARE(m_track->addLogs({m_well.gr, m_well.rhob, m_well.res}, &error), 5);
    clearLog();
    // Not a log of the track: no call.
    PDMV_STACK_BALANCED(env(), QVERIFY(!m_track->removeLog(m_well.nphi, 0)));
    PDMV_STACK_BALANCED(env(), QVERIFY(!m_track->moveLog(m_well.res, 3, 1)));
    QVERIFY(log().isEmpty());
    PDMV_STACK_BALANCED(env(), QVERIFY(m_track->moveLog(m_well.gr, 0, 3)));
    PDMV_STACK_BALANCED(env(), QVERIFY(m_track->removeLog(m_well.res, 1)));
    QCOMPARE(log(), QStringList({QStringLiteral("moveLog(1, 3)"), QStringLiteral("removeLog(4)")}));
}

void tst_PdmvLogTrack::positionsAndAxes()
{
    QString error;
    QCOMPARE(m_track->addLogs({m_well.gr, m_well.rhob}, &error), 2);
    QCOMPARE(m_track->axeIndex(m_track->xAxe()), 0);
    QCOMPARE(m_track->axeIndex(m_track->yAxe(1)), 2);
    QCOMPARE(m_track->yAxeIndex(m_track->yAxe(1)), 1);
    SgAxe foreign("other", SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
    QCOMPARE(m_track->axeIndex(&foreign), 0);
    QCOMPARE(m_track->yAxeIndex(&foreign), -1);
    QVERIFY(!m_track->yAxe(2));
    QCOMPARE(m_track->seriesIndex(m_track->yAxe(1)->series().front()), 1);
    clearLog();
    PDMV_STACK_BALANCED(env(), m_track->setLogAxeBackup(m_track->yAxe(1), true, 1.5, 2.5));
    PDMV_STACK_BALANCED(env(), m_track->setGridStep(true, 10, 2));
    QCOMPARE(log(), QStringList({QStringLiteral("setLogAxeBackup(2, true, 1.5, 2.5)"),
                                 QStringLiteral("setGridStep(true, 10, 2)")}));
}

void tst_PdmvLogTrack::addData_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("sent");
    // A second GR, in a second run of the well.
    QTest::newRow("first curve of each tag") << "{' GR ', 'rhob'}" << "GR,RHOB";
    QTest::newRow("every curve with multi") << "{'gr', 'rhob', multi = true}" << "GR,GR2,RHOB";
    QTest::newRow("unknown tag") << "{'sonic'}" << "";
    QTest::newRow("no data") << "nil" << "";
}

void tst_PdmvLogTrack::addData()
{
    QFETCH(QString, data);
    QFETCH(QString, sent);
    PdmvTstWell &w = m_well;
    const PdmSharedCurveGroup second = pdmvTstShared(&w, new PdmCurveGroup(QStringLiteral("RUN2")));
    second->setWell(w.well);
    w.well->addCurveGroup(PdmCurveGroupHandle(second), w.well);
    const PdmSharedNumericIndex index = pdmvTstShared(&w, new PdmNumericIndex(QStringLiteral("DEPT"), w.dm.get()));
    index->loadData();
    index->setUnit(Unit(QStringLiteral("m")));
    index->setData(QVector<double>{10, 11, 12});
    second->setIndex(index, second);
    const PdmSharedNumericCurve gr2 = pdmvTstShared(&w, new PdmNumericCurve(QStringLiteral("GR2"), w.dm.get()));
    gr2->loadData();
    gr2->setData(QVector<double>{1, 2, 3});
    gr2->setSemantic(pdmvTstSemantic(&w, QStringLiteral("gr")));
    second->addCurve(gr2, second);

    lua_State *L = env()->state();
    m_track->luaObject()->push();
    QVERIFY(luaL_loadstring(L, qPrintable(QStringLiteral("return ") + data)) == 0);
    QVERIFY(lua_pcall(L, 0, 1, 0) == 0);
    lua_setfield(L, -2, "data");
    lua_pop(L, 1);
    PDMV_STACK_BALANCED(env(), m_track->addData(w.well));
    QStringList names;
    for (const PdmvCurveDim &log : m_track->curveList())
        names << log.curve->name();
    QCOMPARE(names.join(QLatin1Char(',')), sent);
    if (!sent.isEmpty())
        QCOMPARE(log().first(), QStringLiteral("clearLogs()"));
    else
        QVERIFY(log().isEmpty());
}

void tst_PdmvLogTrack::fillStyleKeys_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("styleMode");
    QTest::addColumn<bool>("withCurves");
    QTest::addColumn<QString>("keys");
    const QString always = QStringLiteral("fillMode rangeFilter styleBrush styleMode");
    QTest::newRow("left, no filter") << 1 << 0 << 0 << false << always;
    QTest::newRow("user value") << 3 << 0 << 0 << false << "fillAxe fillMode rangeFilter styleBrush styleMode";
    QTest::newRow("against a curve") << 4 << 0 << 1 << false << "fillCurIndex fillMode rangeFilter styleBrush styleMode";
    QTest::newRow("greater than") << 1 << 3 << 0 << false << "fillMode rangeFilter rangeVal1 styleBrush styleMode";
    QTest::newRow("between") << 1 << 7 << 0 << false
                             << "fillMode rangeFilter rangeVal1 rangeVal2 styleBrush styleMode";
    QTest::newRow("filter of a curve") << 1 << 3 << 0 << true
                                       << "fillMode rangeCurDim rangeCurId rangeFilter rangeVal1 styleBrush styleMode";
    QTest::newRow("colour scale") << 1 << 0 << 3 << false
                                  << "fillMode rangeFilter styleBrush styleGradient styleMax styleMin styleMode";
    QTest::newRow("colour scale of a curve")
        << 2 << 0 << 3 << true
        << "fillMode rangeFilter styleBrush styleCurDim styleCurId styleGradient styleMax styleMin styleMode";
}

void tst_PdmvLogTrack::fillStyleKeys()
{
    QFETCH(int, mode);
    QFETCH(int, filter);
    QFETCH(int, styleMode);
    QFETCH(bool, withCurves);
    QFETCH(QString, keys);
    QString error;
    QCOMPARE(m_track->addLogs({m_well.gr, m_well.rhob}, &error), 2);
    SgSeries *second = m_track->yAxe(1)->series().front();
    PdmvFillInfo fill;
    fill.mode = mode;
    fill.userAxe = 50;
    fill.cur = dynamic_cast<SgLineSeries *>(second);
    fill.filter = filter;
    fill.filterValue1 = 60;
    fill.filterValue2 = 90;
    fill.styleMode = styleMode;
    if (withCurves) {
        fill.filterCurve = m_well.rhob;
        fill.stylerCurve = m_well.res;
        fill.stylerDim = 1;
    }
    clearLog();
    PDMV_STACK_BALANCED(env(), m_track->setLogFillStyle(m_track->yAxe(0)->series().front(), fill, true));
    QCOMPARE(log(), QStringList({QStringLiteral("setLogFillStyle(1, %1, true)").arg(keys)}));
    // A range set adds its two limits.
    fill.rangeMin = 100;
    fill.rangeMax = 110;
    clearLog();
    m_track->setLogFillStyle(m_track->yAxe(0)->series().front(), fill, false);
    QVERIFY(log().first().contains(QStringLiteral("rangeFirst rangeLast")));
}

void tst_PdmvLogTrack::fillAgainstForeignSeries()
{
    QString error;
    QVERIFY(m_track->addLog(m_well.gr, 0, &error));
    SgLineSeries foreign("f", new SgVectorDataSrc("v", 0, nullptr, "", nullptr, "", false, 0, true), true);
    PdmvFillInfo fill;
    fill.mode = SgLineSeriesFillObject::FILL_CUR;
    fill.cur = &foreign;
    clearLog();
    PDMV_STACK_BALANCED(env(), m_track->setLogFillStyle(m_track->yAxe(0)->series().front(), fill, true));
    PDMV_STACK_BALANCED(env(), m_track->setLogFillStyle(&foreign, PdmvFillInfo(), true));
    QVERIFY(log().isEmpty());
}

void tst_PdmvLogTrack::settingsOfForeignSeries()
{
    QString error;
    QVERIFY(m_track->addLog(m_well.gr, 0, &error));
    SgLineSeries foreign("f", new SgVectorDataSrc("v", 0, nullptr, "", nullptr, "", false, 0, true), true);
    SgSeries *own = m_track->yAxe(0)->series().front();
    SgPen pen;
    pen.setWidth(2, PIXELS);
    clearLog();
    m_track->setLogDisplayType(&foreign, 2);
    m_track->setLogInterpMode(&foreign, false);
    m_track->setLogLineStyle(&foreign, &pen, true);
    QVERIFY(log().isEmpty());
    PDMV_STACK_BALANCED(env(), m_track->setLogDisplayType(own, 2));
    PDMV_STACK_BALANCED(env(), m_track->setLogInterpMode(own, false));
    PDMV_STACK_BALANCED(env(), m_track->setLogLineStyle(own, &pen, true));
    QCOMPARE(log(), QStringList({QStringLiteral("setLogDisplayType(1, 2)"), QStringLiteral("setLogInterpMode(1, false)"),
                                 QStringLiteral("setLogLineStyle(1, 2, true)")}));
}

void tst_PdmvLogTrack::polygonBounds_data()
{
    QTest::addColumn<std::vector<double>>("xs");
    QTest::addColumn<std::vector<double>>("ys");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QRectF>("bounds"); // x min, y min, width, height
    QTest::newRow("a triangle") << std::vector<double>{2, 7, 4} << std::vector<double>{-1, 3, 9} << true << true
                                << QRectF(2, -1, 5, 10);
    QTest::newRow("one point") << std::vector<double>{5} << std::vector<double>{6} << true << true << QRectF(5, 6, 0, 0);
    QTest::newRow("disabled") << std::vector<double>{2, 7} << std::vector<double>{1, 3} << false << false << QRectF();
    QTest::newRow("no point") << std::vector<double>() << std::vector<double>() << true << false << QRectF();
}

// The extremes of a selection polygon's points; false, the outputs untouched, for a disabled
// source, one without points, or no polygon.
void tst_PdmvLogTrack::polygonBounds()
{
    QFETCH(std::vector<double>, xs);
    QFETCH(std::vector<double>, ys);
    QFETCH(bool, enabled);
    QFETCH(bool, found);
    QFETCH(QRectF, bounds);
    auto *source = new SgPolygonDataSrc("selection", xs, "", ys, "");
    source->setEnabled(enabled);
    SgPolygon polygon("selection", source, true, false);
    double x0 = -99, x1 = -99, y0 = -99, y1 = -99;
    QCOMPARE(pdmvPolygonBounds(&polygon, &x0, &x1, &y0, &y1), found);
    if (found)
        QCOMPARE(QRectF(x0, y0, x1 - x0, y1 - y0), bounds);
    else
        QCOMPARE(QList<double>({x0, x1, y0, y1}), QList<double>({-99, -99, -99, -99}));
    QVERIFY(!pdmvPolygonBounds(nullptr, &x0, &x1, &y0, &y1));
}

QTEST_MAIN(tst_PdmvLogTrack)
#include "tst_pdmvLogTrack.moc"
