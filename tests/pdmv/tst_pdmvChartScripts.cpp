// The chart functions of the shipped display script: each returns, through the host's real
// path (the configuration folder, the template sandbox), every object its chart looks up, of the
// class the chart uses it as; and the lookup refuses an object of another class, saying which name.
#include "pdmvTestDisplay.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvToolkitLua.h"
#include "sgGraphic.h"
#include "sgAxe.h"
#include "sgObject.h"
#include "sgPlotArea.h"
#include "sgTextArea.h"

#include <QTest>

#include <lua.hpp>

#include <memory>

namespace {
QStringList &pdmvTstWarnings()
{
    static QStringList warnings;
    return warnings;
}

void pdmvTstKeepWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        pdmvTstWarnings() << text;
}

struct PdmvTstChartHost
{
    PdmvCanvas canvas;
    PdmvGraphic graphic{&canvas};
    std::unique_ptr<PdmvDisplay> display;
};
} // namespace

class TstPdmvChartScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesAndClasses_data();
    void namesAndClasses();
    void lookupChecksTheClass_data();
    void lookupChecksTheClass();
    void valueAxesLabelRoundMarksOnly_data();
    void valueAxesLabelRoundMarksOnly();
};

void TstPdmvChartScripts::initTestCase()
{
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvChartScripts::namesAndClasses_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    const struct {
        const char *name;
        const char *className;
    } histogram[] = {{"plotArea", "SgPlotArea"},
                     {"hAxe", "SgAxe"},
                     {"vAxe", "SgAxe"},
                     {"svAxe", "SgAxe"},
                     {"hAxeController", "SgAxeController"},
                     {"vAxeController", "SgAxeController"},
                     {"titleArea", "SgTextArea"},
                     {"subtitleArea", "SgTextArea"},
                     {"hAxeTitleArea", "SgTextArea"},
                     {"vAxeTitleArea", "SgTextArea"},
                     {"hAxeArea", "SgAxeArea"},
                     {"vAxeArea", "SgAxeArea"},
                     {"gridX", "SgGrid"},
                     {"gridY", "SgGrid"},
                     {"statisticsLegendArea", "SgLegendArea"},
                     {"meanMarker", "SgAxeMarker"},
                     {"medianMarker", "SgAxeMarker"},
                     {"stdDev1Marker", "SgAxeMarker"},
                     {"stdDev2Marker", "SgAxeMarker"},
                     {"stdDev3Marker", "SgAxeMarker"},
                     {"iqrMarker", "SgAxeMarker"},
                     {"p5Marker", "SgAxeMarker"},
                     {"p1Marker", "SgAxeMarker"},
                     {"lowerOutliersMarker", "SgAxeMarker"},
                     {"upperOutliersMarker", "SgAxeMarker"},
                     {"glh_title_middle", "SgRelativeGuideline"},
                     {"glh_title_bottom", "SgLimitedGuideline"},
                     {"glh_top_stats", "SgLimitedGuideline"},
                     {"glh_bottom_stats", "SgLimitedGuideline"},
                     {"glh_legend_top", "SgLegendGuideline"}};
    for (const auto &entry : histogram)
        QTest::addRow("StatsDisplay %s", entry.name)
            << int(PdmvGraphic::StatsKind) << QString::fromLatin1(entry.name) << QString::fromLatin1(entry.className);
    // The box plot's title areas are spelt with capitals.
    const struct {
        const char *name;
        const char *className;
    } boxplot[] = {{"vAxe", "SgAxe"},
                   {"hAxe", "SgAxe"},
                   {"vAxeArea", "SgAxeArea"},
                   {"hAxeArea", "SgAxeArea"},
                   {"TitleArea", "SgTextArea"},
                   {"SubTitleArea", "SgTextArea"},
                   {"plotArea", "SgPlotArea"},
                   {"vAxeTitleArea", "SgTextArea"},
                   {"vAxeController", "SgAxeController"},
                   {"hAxeController", "SgAxeController"},
                   {"gridX", "SgGrid"},
                   {"gridY", "SgGrid"},
                   {"glv_left_legend", "SgGuideline"},
                   {"glv_right_legend", "SgGuideline"},
                   {"glh_top_legend", "SgGuideline"},
                   {"glh_bottom_legend", "SgLegendGuideline"}};
    for (const auto &entry : boxplot)
        QTest::addRow("BoxplotDisplay %s", entry.name)
            << int(PdmvGraphic::BoxplotKind) << QString::fromLatin1(entry.name) << QString::fromLatin1(entry.className);
    const struct {
        const char *name;
        const char *className;
    } histo[] = {{"plotArea", "SgPlotArea"},
                 {"hAxe", "SgAxe"},
                 {"vAxe", "SgAxe"},
                 {"hAxeController", "SgAxeController"},
                 {"vAxeController", "SgAxeController"},
                 {"titleArea", "SgTextArea"},
                 {"subtitleArea", "SgTextArea"},
                 {"hAxeArea", "SgAxeArea"},
                 {"vAxeArea", "SgAxeArea"},
                 {"gridX", "SgGrid"},
                 {"gridY", "SgGrid"},
                 {"glhTitleBottom", "SgRelativeGuideline"},
                 {"glhAgeAreaTop", "SgLimitedGuideline"},
                 {"glvLithoAreaLeft", "SgGuideline"},
                 {"glvLithoAreaRight", "SgGuideline"},
                 {"glhLithoAreaBottom", "SgGuideline"},
                 {"glhLithoAreaTop", "SgGuideline"},
                 {"glvFormationScaleLeft", "SgGuideline"},
                 {"glvFormationScaleRight", "SgGuideline"},
                 {"glhFormationScaleBottom", "SgGuideline"},
                 {"glhFormationScaleTop", "SgGuideline"},
                 {"glvLithoLegendLeft", "SgGuideline"},
                 {"glvLithoLegendRight", "SgGuideline"},
                 {"glhLithoLegendTop", "SgGuideline"},
                 {"glhLithoLegendBottom", "SgLegendGuideline"}};
    for (const auto &entry : histo)
        QTest::addRow("HistoDisplay %s", entry.name)
            << int(PdmvGraphic::HistoKind) << QString::fromLatin1(entry.name) << QString::fromLatin1(entry.className);
}

void TstPdmvChartScripts::namesAndClasses()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, className);
    PdmvTstChartHost host;
    QString message;
    PdmvDisplay *made = nullptr;
    if (kind == PdmvGraphic::StatsKind)
        made = host.graphic.createStatsDisplay(&pdmvMakeTestDisplay, &message);
    else if (kind == PdmvGraphic::BoxplotKind)
        made = host.graphic.createBoxplotDisplay(&pdmvMakeTestDisplay, {}, &message);
    else
        made = host.graphic.createHistoDisplay(QStringLiteral("modelo"), &pdmvMakeTestDisplay, {}, &message);
    QVERIFY2(made, qPrintable(message));
    host.display.reset(made);
    const QByteArray field = name.toLatin1();
    const QByteArray type = className.toLatin1();
    pdmvTstWarnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(&pdmvTstKeepWarnings);
    void *object = pdmvToolkitField(*made->displayTable(), nullptr, field.constData(), type.constData());
    qInstallMessageHandler(previous);
    QVERIFY2(object, qPrintable(QStringLiteral("no %1 under '%2'").arg(className, name)));
    QCOMPARE(pdmvTstWarnings(), QStringList());
    // The axis controllers are no drawable objects; the others say what they are.
    if (className != QLatin1String("SgAxeController")) {
        void *asObject = pdmvToolkitField(*made->displayTable(), nullptr, field.constData(), "SgObject");
        QCOMPARE(asObject, object);
        QVERIFY(static_cast<SgObject *>(asObject)->inherits(type.constData()));
    }
}

void TstPdmvChartScripts::lookupChecksTheClass_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("warning");
    const QString plot = QStringLiteral("SgPlotArea:new(g, 'plot', g:leftGuideline(), g:rightGuideline(), "
                                        "g:bottomGuideline(), g:topGuideline())");
    const QString text = QStringLiteral("SgTextArea:new(g, 'text', g:leftGuideline(), g:rightGuideline(), "
                                        "g:bottomGuideline(), g:topGuideline(), '')");
    QTest::newRow("the class asked") << plot << "SgPlotArea" << true << "";
    QTest::newRow("a base of it") << plot << "SgArea" << true << "";
    // Handed to Lua by the program as a base (as a search by name gives it), it is still what it
    // says it inherits.
    QTest::newRow("pushed as a base") << "plotAsArea" << "SgPlotArea" << true << "";
    QTest::newRow("another area") << text << "SgPlotArea" << false
                                  << "Display script: 'plotArea' holds SgTextArea, not SgPlotArea";
    QTest::newRow("another area pushed as a base") << "textAsArea" << "SgPlotArea" << false
                                                   << "Display script: 'plotArea' holds SgArea, not SgPlotArea";
    QTest::newRow("a controller for an axis")
        << "SgAxeController(OwnedAxe('x', X_AXE, HORIZONTAL, false))" << "SgAxe" << false
        << "Display script: 'plotArea' holds SgAxeController, not SgAxe";
    QTest::newRow("an axis for a controller") << "OwnedAxe('x', X_AXE, HORIZONTAL, false)" << "SgAxeController"
                                              << false << "Display script: 'plotArea' holds SgAxe, not SgAxeController";
    QTest::newRow("a number") << "3" << "SgPlotArea" << false
                              << "Display script: 'plotArea' holds number, not SgPlotArea";
    QTest::newRow("missing") << "nil" << "SgPlotArea" << false << "";
}

void TstPdmvChartScripts::lookupChecksTheClass()
{
    QFETCH(QString, value);
    QFETCH(QString, className);
    QFETCH(bool, found);
    QFETCH(QString, warning);
    PdmvCanvas canvas;
    PdmvGraphic graphic(&canvas);
    QString message;
    QVERIFY2(graphic.loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
    LuaEnv *env = graphic.luaEnv();
    lua_State *L = env->state();
    std::unique_ptr<LuaRef> table;
    {
        LuaStackGuard guard(env);
        SgGraphic *g = graphic.graphic();
        SgArea *area = nullptr;
        if (value == QLatin1String("plotAsArea"))
            area = new SgPlotArea(g, "plot", g->leftGuideline(), g->rightGuideline(), g->bottomGuideline(),
                                  g->topGuideline());
        else if (value == QLatin1String("textAsArea"))
            area = new SgTextArea(g, "text", g->leftGuideline(), g->rightGuideline(), g->bottomGuideline(),
                                  g->topGuideline(), "");
        if (area) {
            lua_newtable(L);
            QVERIFY(pdmvPushToolkit(L, area, "SgArea"));
            lua_setfield(L, -2, "plotArea");
        } else {
            QVERIFY2(env->doString(QStringLiteral("local g = Graphic return {plotArea = %1}").arg(value),
                                   QStringLiteral("test"), &message),
                     qPrintable(message));
        }
        QVERIFY(lua_istable(L, -1));
        table = std::make_unique<LuaRef>(env, -1, true);
    }
    const int top = lua_gettop(L);
    const QByteArray type = className.toLatin1();
    pdmvTstWarnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(&pdmvTstKeepWarnings);
    void *object = pdmvToolkitField(*table, nullptr, "plotArea", type.constData());
    qInstallMessageHandler(previous);
    QCOMPARE(lua_gettop(L), top);
    QCOMPARE(bool(object), found);
    QCOMPARE(pdmvTstWarnings(), warning.isEmpty() ? QStringList() : QStringList{warning});
    if (found)
        QVERIFY(static_cast<SgObject *>(object)->inherits(type.constData()));
}

void TstPdmvChartScripts::valueAxesLabelRoundMarksOnly_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    const struct {
        PdmvGraphic::DisplayKind kind;
        const char *function, *axis;
    } axes[] = {{PdmvGraphic::StatsKind, "StatsDisplay", "hAxe"},
                {PdmvGraphic::StatsKind, "StatsDisplay", "vAxe"},
                {PdmvGraphic::BoxplotKind, "BoxplotDisplay", "hAxe"},
                {PdmvGraphic::HistoKind, "HistoDisplay", "hAxe"},
                {PdmvGraphic::HistoKind, "HistoDisplay", "vAxe"},
                {PdmvGraphic::PlotKind, "PlotDisplay", "xAxe"},
                {PdmvGraphic::PlotKind, "PlotDisplay", "yAxe"},
                {PdmvGraphic::MultiCrossPlotKind, "MultiCrossPlotDisplay", "hAxe"},
                {PdmvGraphic::MultiCrossPlotKind, "MultiCrossPlotDisplay", "vAxe"},
                {PdmvGraphic::EventChartKind, "EventChartDisplay", "hAxe"}};
    for (const auto &entry : axes)
        QTest::addRow("%s %s", entry.function, entry.axis) << int(entry.kind) << QString::fromLatin1(entry.axis);
}

// A chart's value axes follow the data (percentiles, a margin beyond the extreme points, a
// little room above the highest bar): a label of such a limit (say 38 above a round 30) crowded
// the round label beside it, so each is labelled at its round marks only.
void TstPdmvChartScripts::valueAxesLabelRoundMarksOnly()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    PdmvTstChartHost host;
    QString message;
    const auto displayKind = PdmvGraphic::DisplayKind(kind);
    PdmvDisplay *made = host.graphic.buildDisplay(displayKind, pdmvKindArguments(displayKind), &pdmvMakeTestDisplay,
                                                  {}, &message);
    QVERIFY2(made, qPrintable(message));
    host.display.reset(made);
    auto *axe = static_cast<SgAxe *>(pdmvToolkitField(*made->displayTable(), nullptr, name.toLatin1().constData(), "SgAxe"));
    QVERIFY(axe);
    QVERIFY(!axe->textDrawBounds());
}

QTEST_MAIN(TstPdmvChartScripts)
#include "tst_pdmvChartScripts.moc"
