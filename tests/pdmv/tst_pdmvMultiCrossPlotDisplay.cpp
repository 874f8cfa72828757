// The cross-plot display built from the display script: its objects (and the refusal of a
// script that lacks one), the cutting of curve lists into items, adding items with their units,
// names and default styles, the regression line over all items, and the queued removal of an
// item whose curve is deleted from the model.
#include "zornaTestUnits.h"

#include "pdmvCrossPlotHost.h"
#include "pdmvCrossPlotModel.h"
#include "pdmvLayerFixture.h"
#include "pdmvTestRefresh.h"

#include "pdmvAxeController.h"
#include "pdmvCrossPlotPointSeries.h"
#include "pdmvInit.h"
#include "pdmvMultiCrossPlotDisplay.h"

#include "lithology.h"
#include "luaEnv.h"
#include "pdmInit.h"
#include "pdmIndex.h"
#include "pdmCurve.h"
#include "luaRef.h"
#include "pdmProject.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "pdmvAxeMarkerList.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgGrid.h"
#include "sgLineSeries.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgPainter.h"
#include "sgPattern.h"
#include "sgPlotArea.h"
#include "sgPointSeries.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sgTextArea.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using Values = QVector<double>;
// QSignalSpy keeps the arguments of a signal as QVariant values, so a pointer type that a spied
// signal carries has to be known to Qt's metatype system. This declaration goes with the run-time
// registration in initTestCase.
Q_DECLARE_METATYPE(PdmvMultiCrossPlotDataSrc *)

namespace {

// A catalogue with one fill pattern: 4 x 4 pixels of pure green.
class PatternLithologies : public LithologyManagerBase
{
public:
    PatternLithologies()
    {
        // Sixteen words for the 4 x 4 pattern. The value reads as opaque green whether red or blue
        // sits in the lower byte, so the test does not depend on the channel order the painter
        // expects.
        auto *pixels = new quint32[16];
        std::fill(pixels, pixels + 16, 0xFF00FF00u);
        pattern = std::make_unique<SgPattern>("AREIA", 4, 4, pixels, true);
        // The map holds a bare pointer to the pattern that the unique_ptr owns. Whoever borrows
        // the map's address, as the painter does, has to drop it before or when this object goes.
        table["AREIA"] = pattern.get();
    }
    std::map<std::string, SgPattern *> *patternTable() override { return &table; }

    std::unique_ptr<SgPattern> pattern;
    std::map<std::string, SgPattern *> table;
};

} // namespace

// Each test builds its own host, model and display, so no item or curve passes from one to the
// next. What they do share is the process: the configuration directory given to PdmvInit and the
// counter that numbers items. A slot ending in _data fills the rows for the slot of the same name,
// which then runs once per row.
class TstPdmvMultiCrossPlotDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void objectsOfTheScript();
    void missingObjectRefusesTheBuild_data();
    void missingObjectRefusesTheBuild();
    void hostBuildsTheCrossPlot();
    void hostRefusesATableWithoutAnObject();
    void pairing_data();
    void pairing();
    void addingItems();
    void regressionOverAllItems();
    void pointStyling();
    void userEditedStyles();
    void titleMasks_data();
    void titleMasks();
    void titlesOfAnEmptyDisplay();
    void replaceCurves_data();
    void replaceCurves();
    void droppedItemsPickCurves_data();
    void droppedItemsPickCurves();
    void lithologyCurveFollowsTheModel();
    void workDatumMovesPoints();
    void lithologyPatternsReachThePainter();
    void densePointsDrawAsEveryMark_data();
    void densePointsDrawAsEveryMark();
    void swapTwiceRestores_data();
    void swapTwiceRestores();
    void deletedCurveLeavesThroughQueuedRemoval();
    void shownCurveChangesRecomputePoints_data();
    void shownCurveChangesRecomputePoints();
    void lithologyCatalogueRecolours();
    void layerCatalogueRecolours();
    void firstDataTakeTheStyleUnits_data();
    void firstDataTakeTheStyleUnits();
    void replacedCurvesTakeTheStyleUnits();
    void onlyItemTakesAnUnconvertibleUnit_data();
    void onlyItemTakesAnUnconvertibleUnit();
    void swapCarriesWhatBelongsToEachAxis();
};

// Runs once before the tests, and a failure here makes Qt Test skip them. The units must be loaded
// because the tests build Unit objects from symbols such as us/ft, and PdmvInit names the
// directory where displayFunctions.lua is found.
void TstPdmvMultiCrossPlotDisplay::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    qRegisterMetaType<PdmvMultiCrossPlotDataSrc *>();
}

void TstPdmvMultiCrossPlotDisplay::objectsOfTheScript()
{
    // DupSamples is not tried here. The two kinds differ in the direction of the vertical axis,
    // which the last check of the loop compares with the kind.
    for (int kind : {int(PdmvMultiCrossPlotDisplay::CurvePair), int(PdmvMultiCrossPlotDisplay::CurveIndex)}) {
        PdmvTstCrossPlotHost h;
        QString error;
        QVERIFY2(h.build(kind, &error), qPrintable(error));
        QCOMPARE(h.display->plotArea()->name(), std::string("generalPlotAreaOverlay"));
        QCOMPARE(h.display->selectionArea()->name(), std::string("selectionArea"));
        // Each controller must drive the axis of its own direction. A crossed pair would still
        // build, but limits set for X would then move the vertical axis.
        QCOMPARE(h.display->xAxeController()->axe(), h.display->hAxe());
        QCOMPARE(h.display->yAxeController()->axe(), h.display->vAxe());
        // Depth grows downwards on a curve-against-index plot.
        QCOMPARE(h.display->vAxe()->inv(), kind == PdmvMultiCrossPlotDisplay::CurveIndex);
    }
}

void TstPdmvMultiCrossPlotDisplay::missingObjectRefusesTheBuild_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("text");
    // Setting a Lua field to nil removes it, so every one of these rows stands for a script that
    // forgot that object. The expected text is the field name in single quotes, for example
    // 'gridX'.
    for (const char *field : {"plotArea", "selectionArea", "vAxe", "hAxe", "titleArea", "subtitleArea", "hAxeTitleArea",
                              "vAxeTitleArea", "linearTitleArea", "gridX", "gridY", "hAxeArea", "vAxeArea"})
        QTest::newRow(field) << field << "nil" << QStringLiteral("'%1'").arg(QString::fromLatin1(field));
    // The field is present but holds an axis where a grid belongs. The refusal must then name the
    // class it wanted as well as the field.
    QTest::newRow("an object of another class") << "gridX" << "t.hAxe" << "'gridX' (SgGrid)";
    // The selection area gets past the class check and is refused for its name, since the plot
    // area is required to be called generalPlotAreaOverlay.
    QTest::newRow("plot area of another name") << "plotArea" << "t.selectionArea"
                                               << "'plotArea' do display deve se chamar 'generalPlotAreaOverlay'";
}

// Calls the static create directly, with a table changed by hand, so that one field at a time can
// be spoiled without writing a new script. hostRefusesATableWithoutAnObject goes the longer way
// through the host.
void TstPdmvMultiCrossPlotDisplay::missingObjectRefusesTheBuild()
{
    QFETCH(QString, field);
    QFETCH(QString, replacement);
    QFETCH(QString, text);
    PdmvTstHost host;
    PdmvTstCrossPlotModel model;
    QString error;
    // The script has to be loaded first: it defines the Lua function MultiCrossPlotDisplay, which
    // the next statement calls.
    QVERIFY2(host.graphic.loadScript(QStringLiteral("displayFunctions.lua"), &error), qPrintable(error));
    LuaEnv *env = host.graphic.luaEnv();
    // For the row gridX this runs "t = MultiCrossPlotDisplay(); t.gridX = nil". The table is made
    // global so that it can be fetched by name from C++ afterwards.
    QVERIFY2(env->doString(QStringLiteral("t = MultiCrossPlotDisplay(); t.%1 = %2").arg(field, replacement),
                           QStringLiteral("test"), &error),
             qPrintable(error));
    // lua_getglobal pushes the table, the reference is taken from the top of the stack at -1, and
    // the pop leaves the stack as high as it was. The reference must be made before the pop, while
    // -1 still means this table.
    lua_getglobal(env->state(), "t");
    auto *table = new LuaRef(env, -1, true);
    lua_pop(env->state(), 1);
    std::unique_ptr<PdmvMultiCrossPlotDisplay> display(PdmvMultiCrossPlotDisplay::create(
        0, &host.graphic, table, model.dm.get(), nullptr, &model.lithologies, PdmSharedProject(), &error));
    QVERIFY(!display);
    QVERIFY2(error.contains(text), qPrintable(error));
    // The general sentence closes the message and the detail checked above comes before it, so the
    // user sees which object is at fault and then the overall failure.
    QVERIFY(error.endsWith(QStringLiteral("Chamada a MultiCrossPlotDisplay não retornou display válido!")));
}

// Goes through createMultiCrossPlotDisplay, the call that loads the script and creates the display
// in one step, and then adds a curve to show that the result is usable. The display member of the
// host is left alone here.
void TstPdmvMultiCrossPlotDisplay::hostBuildsTheCrossPlot()
{
    PdmvTstCrossPlotHost h;
    QString error;
    std::unique_ptr<PdmvMultiCrossPlotDisplay> display(h.host.graphic.createMultiCrossPlotDisplay(
        PdmvMultiCrossPlotDisplay::CurveIndex, h.model.dm.get(), nullptr, &h.model.lithologies, h.project, &error));
    QVERIFY2(display, qPrintable(error));
    QCOMPARE(display->crossPlotType(), int(PdmvMultiCrossPlotDisplay::CurveIndex));
    // metaObject reports the nearest class that has Q_OBJECT. Without the macro in the display
    // class this would give the name of a base class, and the class's own signals would be
    // missing.
    QCOMPARE(display->metaObject()->className(), "PdmvMultiCrossPlotDisplay");
    QCOMPARE(h.host.canvas.graphic(), h.host.graphic.graphic());
    QVERIFY(h.host.graphic.graphic()->taskManager());
    QVERIFY(display->vAxe()->inv());
    PdmvTstCrossPlotModel &m = h.model;
    const PdmSharedCurveGroup group = m.group(m.well(QStringLiteral("W1")), QStringLiteral("RUN1"), {1000, 1001});
    // Against the index one curve is enough for an item, since the index of its group supplies the
    // other coordinate. A pair display would need two.
    QStringList messages;
    QVERIFY2(display->addCurves({m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 70})}, &messages,
                                false),
             qPrintable(messages.join('\n')));
    QCOMPARE(display->dataSources().size(), 1);
}

// The same refusal as in missingObjectRefusesTheBuild, but reached through the whole path of
// configuration directory, script and host, with a look at what the host keeps after a failed
// build.
void TstPdmvMultiCrossPlotDisplay::hostRefusesATableWithoutAnObject()
{
    PdmvTstCrossPlotHost h;
    // A copy of the shipped script whose function leaves one object out.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile shipped(QStringLiteral(ZORNA_CONFIG_DIR "/displayFunctions.lua"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray script = shipped.readAll();
    // QByteArray::replace does nothing when the text is not found. This check makes the test stop
    // here if the shipped script is worded differently, instead of going on with an unspoiled
    // copy.
    QVERIFY(script.contains("gridX = gridX, gridY = gridY}"));
    script.replace("gridX = gridX, gridY = gridY}", "gridX = gridX}");
    QFile copy(dir.filePath(QStringLiteral("displayFunctions.lua")));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(script);
    // Closing flushes the buffered bytes, so the script is complete on disk before it is loaded
    // from the new directory.
    copy.close();
    QString message;
    // The configuration directory belongs to the whole process, so from here until the second
    // PdmvInit every script load would take the spoiled copy.
    QVERIFY2(PdmvInit(dir.path(), &message), qPrintable(message));
    QString error;
    std::unique_ptr<PdmvMultiCrossPlotDisplay> display(h.host.graphic.createMultiCrossPlotDisplay(
        PdmvMultiCrossPlotDisplay::CurvePair, h.model.dm.get(), nullptr, &h.model.lithologies, h.project, &error));
    // The shipped directory is put back before the result is looked at. QVERIFY returns from the
    // function when it fails, so a failing check placed earlier would leave the later tests with
    // the spoiled script. The separate message variable keeps the build error in error.
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    QVERIFY(!display);
    QVERIFY2(error.contains(QStringLiteral("'gridY'")), qPrintable(error));
    QVERIFY(error.endsWith(QStringLiteral("Chamada a MultiCrossPlotDisplay não retornou display válido!")));
    // Neither graphic nor state is left, and the canvas keeps no pointer to the graphic.
    QVERIFY(!h.host.graphic.graphic());
    QVERIFY(!h.host.graphic.luaEnv());
    QVERIFY(!h.host.canvas.graphic());
}

void TstPdmvMultiCrossPlotDisplay::pairing_data()
{
    // Curves named by well, group and order; expected pairs as "first+second".
    QTest::addColumn<QStringList>("curves");
    // Each pair lists the X curve's name before the Y curve's. A curve that finds no partner does
    // not show up in this column at all.
    QTest::addColumn<QStringList>("pairs");
    // Here the two curves of each pair come from different groups of one well, and the later one
    // is expected first: 2 before 1, then 4 before 3. Curve 5 is left over. With both curves in
    // one group, as in the next row, the order given is kept.
    QTest::newRow("five of one well, all in different groups")
        << QStringList{"W1.A.1", "W1.B.2", "W1.C.3", "W1.D.4", "W1.E.5"} << QStringList{"2+1", "4+3"};
    QTest::newRow("groups A, A, B, B") << QStringList{"W1.A.1", "W1.A.2", "W1.B.3", "W1.B.4"}
                                       << QStringList{"1+2", "3+4"};
    // An odd count leaves the last curve out: 1 and 2 make the pair and 3 is dropped.
    QTest::newRow("three of one well") << QStringList{"W1.A.1", "W1.A.2", "W1.A.3"} << QStringList{"1+2"};
    // Neither well has two curves to pair, so the two single curves are paired with each other
    // across the wells, in the order given.
    QTest::newRow("two of two wells") << QStringList{"W1.A.1", "W2.A.2"} << QStringList{"1+2"};
    // Curves are gathered by well even when the list mixes them: W1 gives 1 and 3, W2 gives 2 and
    // 4. Curve 5 is alone in W3 and, with nothing else unpaired, is dropped.
    QTest::newRow("per well") << QStringList{"W1.A.1", "W2.A.2", "W1.A.3", "W2.A.4", "W3.A.5"}
                              << QStringList{"1+3", "2+4"};
}

// Turns each specification into a real curve and compares the names of the pairs that come back.
// pairCurves is static, so no script and no display are needed.
void TstPdmvMultiCrossPlotDisplay::pairing()
{
    QFETCH(QStringList, curves);
    QFETCH(QStringList, pairs);
    PdmvTstCrossPlotModel m;
    // Wells and groups are kept by key so that specifications with equal parts share one object.
    // Pairing goes by well and group, and two separate wells both called W1 would not test that.
    QMap<QString, PdmSharedWell> wells;
    QMap<QString, PdmSharedCurveGroup> groups;
    QList<PdmSharedConstWorkCurve> list;
    for (const QString &spec : curves) {
        const QStringList parts = spec.split(QLatin1Char('.'));
        if (!wells.contains(parts[0]))
            wells.insert(parts[0], m.well(parts[0]));
        // The well is part of the key because group names repeat between wells: W1.A and W2.A are
        // different groups and get the keys W1A and W2A.
        const QString groupKey = parts[0] + parts[1];
        if (!groups.contains(groupKey))
            groups.insert(groupKey, m.group(wells.value(parts[0]), parts[1], {1, 2}));
        list << m.curve(groups.value(groupKey), parts[2], QStringLiteral("m"), {1, 2});
    }
    QStringList got;
    for (const auto &pair : PdmvMultiCrossPlotDisplay::pairCurves(list))
        got << pair.first->name() + QLatin1Char('+') + pair.second->name();
    QCOMPARE(got, pairs);
}

// The first data give the units; items are named by the program's counter and get the default
// marks; the same pair twice and a curve list of the wrong size are refused with their texts.
void TstPdmvMultiCrossPlotDisplay::addingItems()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    const PdmSharedWell w1 = m.well(QStringLiteral("W1")), w2 = m.well(QStringLiteral("W2"));
    // Both wells have the same depths, so their groups differ in nothing but the well and the
    // values of the curves.
    const Values depths{1000, 1001, 1002, 1003};
    const PdmSharedCurveGroup g1 = m.group(w1, QStringLiteral("RUN1"), depths);
    const PdmSharedCurveGroup g2 = m.group(w2, QStringLiteral("RUN1"), depths);
    const auto dt1 = m.curve(g1, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 70, 80, 90}, QStringLiteral("dt"));
    const auto rhob1 = m.curve(g1, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.6, 2.5, 2.4, 2.3},
                               QStringLiteral("rhob"));
    const auto dt2 = m.curve(g2, QStringLiteral("DT"), QStringLiteral("us/ft"), {100, 110, 120, 130}, QStringLiteral("dt"));
    const auto rhob2 = m.curve(g2, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.2, 2.1, 2.0, 1.9},
                               QStringLiteral("rhob"));
    // The spy is connected before the curves are added, since it does not record signals sent
    // earlier.
    QSignalSpy added(h.display.get(), &PdmvMultiCrossPlotDisplay::dataSrcAdded);
    QStringList messages;
    // The second well's pair comes Y first: oriented by the units of the first.
    QVERIFY2(h.display->addCurves({dt1, rhob1, rhob2, dt2}, &messages, true), qPrintable(messages.join('\n')));
    // Four curves make two items, and each item is announced by its own signal.
    QCOMPARE(added.count(), 2);
    QCOMPARE(h.display->workUnitX().symbol(), Unit(QStringLiteral("us/ft")).symbol());
    QCOMPARE(h.display->workUnitY().symbol(), Unit(QStringLiteral("g/cm3")).symbol());
    const QList<PdmvMultiCrossPlotDataSrc *> sources = h.display->dataSources();
    // The expected list is in X, Y order, while the call gave this well's density curve first.
    // Left as given, the density would have landed on an axis measured in us/ft.
    QVERIFY(sources.at(1)->hasSameCurves({dt2, rhob2}));
    // Takes the number after the underscore, 7 from CrossPlotData_7. The counter runs on through
    // the program, so its value depends on the tests that ran before and just the step from one
    // item to the next can be compared.
    const int first = QString::fromStdString(sources.at(0)->name()).section('_', 1).toInt();
    QCOMPARE(QString::fromStdString(sources.at(1)->name()), QStringLiteral("CrossPlotData_%1").arg(first + 1));
    // The series has the same number as its data source, so the two can be matched by name.
    QCOMPARE(h.display->series(sources.at(1))->name(), QStringLiteral("CrossPlotSerie_%1").arg(first + 1).toStdString());
    // Item 0: blue circles of 2 mm; item 1: red squares.
    const SgMarkStyle *mark0 = h.display->series(sources.at(0))->markerStyle();
    QCOMPARE(mark0->type(), 0x202);
    QCOMPARE(mark0->size(), 2.0);
    QCOMPARE(mark0->pen()->color().b(), uchar(255));
    const SgMarkStyle *mark1 = h.display->series(sources.at(1))->markerStyle();
    QCOMPARE(mark1->type(), 0x101);
    QCOMPARE(mark1->pen()->color().r(), uchar(255));
    // Both wells show DT and RHOB, and each appears once in its title. Here the semantic dt and
    // the curve name DT would give the same text; titleMasks uses sonic to tell them apart.
    QCOMPARE(h.display->hAxeTitleArea()->text(), std::string("DT (us/ft)"));
    QCOMPARE(h.display->vAxeTitleArea()->text(), std::string("RHOB (g/cm3)"));
    // The same pair again, and one curve alone.
    messages.clear();
    // addCurves takes the two curves as a pair again and finds it shown already. The list was
    // emptied first, so the comparison with the whole list also proves that nothing else was
    // reported.
    QVERIFY(!h.display->addCurves({dt1, rhob1}, &messages, true));
    QCOMPARE(messages, QStringList{"O par de curvas 'DT' x 'RHOB' não foi adicionado ao gráfico:\n"
                                   "Estes dados já estão presentes no gráfico."});
    // addData skips the pairing and takes the list as one item, so a single curve is the wrong
    // number for a pair display and is refused outright.
    QVERIFY(!h.display->addData({dt1}, &error));
    QCOMPARE(error, QStringLiteral("Falha ao adicionar dados ao gráfico. Curvas incompatíveis com a configuração atual."));
    messages.clear();
    // The first two curves are the pair already shown and the third has no partner, so no item is
    // added. The note about the ignored curve comes first in the list.
    QVERIFY(!h.display->addCurves({dt1, rhob1, dt2}, &messages, true));
    QVERIFY(messages.first().startsWith(QStringLiteral("Ao menos uma curva foi ignorada")));
    // Item 10 of a display: blue triangles; item 3: magenta diamonds of 2.5 mm.
    QCOMPARE(PdmvMultiCrossPlotDisplay::defaultMarkType(10), 0x404);
    // Item 0 is blue as well but has circles. Shape and colour together keep item 10 from looking
    // like item 0.
    QCOMPARE(PdmvMultiCrossPlotDisplay::defaultGeometryColor(10), QColor(0, 0, 255));
    QCOMPARE(PdmvMultiCrossPlotDisplay::defaultMarkType(3), 0x808);
    QCOMPARE(PdmvMultiCrossPlotDisplay::defaultMarkSize(3), 2.5);
    QCOMPARE(PdmvMultiCrossPlotDisplay::defaultGeometryColor(3), QColor(255, 0, 255));
    // Index 8 still has a colour of its own and index 9 gives the colour of index 0 again, so the
    // fill colours are expected to start over after nine.
    QCOMPARE(PdmvMultiCrossPlotDisplay::defaultFillColor(0), QColor(0, 255, 255));
    QCOMPARE(PdmvMultiCrossPlotDisplay::defaultFillColor(8), QColor(0, 0, 255));
    QCOMPARE(PdmvMultiCrossPlotDisplay::defaultFillColor(9), QColor(0, 255, 255));
}

// The line fits the points of every item; off and on again gives the same text.
void TstPdmvMultiCrossPlotDisplay::regressionOverAllItems()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    // The points are (1, 2) and (2, 3.5) from the first item and (3, 5) twice from the second.
    // They satisfy Y = 1.5 X + 0.5 exactly: 1.5 + 0.5 = 2, 3 + 0.5 = 3.5 and 4.5 + 0.5 = 5. That
    // is why R² comes out as 1.
    const PdmSharedCurveGroup g1 = m.group(m.well(QStringLiteral("W1")), QStringLiteral("RUN1"), {1, 2});
    const PdmSharedCurveGroup g2 = m.group(m.well(QStringLiteral("W2")), QStringLiteral("RUN1"), {1, 2});
    QStringList messages;
    QVERIFY(h.display->addCurves({m.curve(g1, QStringLiteral("X"), QString(), {1, 2}),
                                  m.curve(g1, QStringLiteral("Y"), QString(), {2, 3.5})},
                                 &messages, false));
    // The second item has both its points at X = 3. Taken alone they would give no slope, so the
    // fit has to put the points of the items together.
    QVERIFY(h.display->addCurves({m.curve(g2, QStringLiteral("X"), QString(), {3, 3}),
                                  m.curve(g2, QStringLiteral("Y"), QString(), {5, 5})},
                                 &messages, false));
    // Data alone do not bring up the equation. The text appears when the line is switched on, and
    // it is emptied again when the line is switched off.
    QVERIFY(h.display->linearTitleArea()->text().empty());
    h.display->setLinearRegressionVisible(true);
    const std::string text = h.display->linearTitleArea()->text();
    QCOMPARE(QString::fromStdString(text), QStringLiteral("Y = 1.5000 * X + 0.5000      R² = 1.0000"));
    QVERIFY(h.display->linearRegression()->visible());
    h.display->setLinearRegressionVisible(false);
    QVERIFY(h.display->linearTitleArea()->text().empty());
    h.display->setLinearRegressionVisible(true);
    QCOMPARE(h.display->linearTitleArea()->text(), text);
}

// Marks by well: a pair of wells A and B takes A's marks with axis 0 and B's with axis 1. Fill
// by well gives each well a default fill colour; fill by lithology colours each point by the
// interval holding its depth (z as colour), white outside the intervals.
void TstPdmvMultiCrossPlotDisplay::pointStyling()
{
    // The first two arguments of setPointStyling choose how marks and fills are styled, 0 for per
    // item and 1 for by well, with 3 (layer) and 4 (lithology) used for fills. The next two say
    // which axis's curve gives the well for marks and for fills: 0 for X, 1 for Y.
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    // Code 7 is the one stored in the lithology curve below, so points in its interval take this
    // yellow.
    m.lithologies.addLithology(Lithology(7, -1, QStringLiteral("Areia"), QString(), QString(), QColor(255, 255, 0)), true);
    const PdmSharedWell a = m.well(QStringLiteral("A")), b = m.well(QStringLiteral("B"));
    const PdmSharedCurveGroup ga = m.group(a, QStringLiteral("RUN1"), {100, 110, 120});
    const PdmSharedCurveGroup gb = m.group(b, QStringLiteral("RUN1"), {100, 110, 120});
    // One interval from 95 to 112 with code 7. The tag makes the curve recognisable as the well's
    // lithology; its name alone is not what this test relies on. Well B gets no such curve.
    m.curve(m.intervals(a, {95}, {112}), QStringLiteral("LITO"), QString(), {7}, lithologyInternalCodeTag());
    const auto ax = m.curve(ga, QStringLiteral("X"), QString(), {1, 2, 3});
    const auto ay = m.curve(ga, QStringLiteral("Y"), QString(), {1, 4, 9});
    const auto by = m.curve(gb, QStringLiteral("Y"), QString(), {2, 3, 4});
    QStringList messages;
    // Set while the display is still empty, so the items must pick up the styling as they are
    // added.
    h.display->setPointStyling(1, 1, 0, 0, {});
    QVERIFY(h.display->addCurves({ax, ay}, &messages, false));
    // X comes from well A and Y from well B. With axis 0 this item is styled as A's and looks like
    // the first one; with axis 1 it is styled as B's.
    QVERIFY(h.display->addCurves({ax, by}, &messages, false));
    const QList<PdmvMultiCrossPlotDataSrc *> sources = h.display->dataSources();
    const auto markOf = [&](int i) { return h.display->series(sources.at(i))->markerStyle(); };
    QCOMPARE(markOf(1)->type(), markOf(0)->type());
    QCOMPARE(markOf(1)->brush()->fgColor().r(), markOf(0)->brush()->fgColor().r());
    // Well A is the first well met, so it has the first default fill colour.
    QCOMPARE(QColor(markOf(0)->brush()->fgColor().r(), markOf(0)->brush()->fgColor().g(),
                    markOf(0)->brush()->fgColor().b()),
             PdmvMultiCrossPlotDisplay::defaultFillColor(0));
    // Now the Y curves decide: A for the first item and B for the second. The marks must differ.
    h.display->setPointStyling(1, 1, 1, 1, {});
    QVERIFY(markOf(1)->type() != markOf(0)->type());
    // Lithology of well A: rows at 100 and 110 m lie in the interval, 120 m does not.
    h.display->setPointStyling(0, 4, 0, 0, {});
    SgPointSeries *series = h.display->series(sources.at(0));
    QCOMPARE(series->zMode(), int(SgPointSeries::Z_COLOR));
    double z = 0;
    // A colour travels as one number, red x 65536 + green x 256 + blue. Yellow is 16711680 + 65280
    // = 16776960, and white, with 255 in each part, is 16777215.
    const double yellow = 255 * 65536 + 255 * 256;
    QVERIFY(sources.at(0)->zValue(0, &z));
    QCOMPARE(z, yellow);
    QVERIFY(sources.at(0)->zValue(1, &z));
    QCOMPARE(z, yellow);
    // A point outside the intervals still has a value, white, and zValue still returns true.
    // Returning false would mean that the point has no colour value at all.
    QVERIFY(sources.at(0)->zValue(2, &z));
    QCOMPARE(z, 16777215.0);
    // The pair of two wells has no lithology: no colours, white marks.
    QCOMPARE(h.display->series(sources.at(1))->zMode(), int(SgPointSeries::Z_NOREP));
    QCOMPARE(markOf(1)->brush()->fgColor().g(), uchar(255));
}

namespace {

// Makes a mark with a pen and no brush, so a fill seen on such a mark comes from a fill style or
// is the white used when there is none. The returned shared pointer owns the style.
PdmSharedSgStyle markStyle(int type, double size, const SgColor &pen)
{
    return PdmSharedSgStyle(new SgMarkStyle(type, size, MM, new SgPen(pen)));
}

// Carries a brush and nothing else; the two null arguments leave the other parts of the style
// unset. This is the shape in which a fill is given to setSeriesStyleConfig.
PdmSharedSgStyle fillStyle(const SgColor &brush)
{
    return PdmSharedSgStyle(new SgStyle(nullptr, new SgBrush(brush), nullptr));
}

// Converts to QColor so that QCOMPARE can compare the colours and print them when they differ. The
// alpha is left out: QColor takes 255 when given three parts.
QColor penColor(const SgMarkStyle *mark)
{
    return QColor(mark->pen()->color().r(), mark->pen()->color().g(), mark->pen()->color().b());
}

QColor brushColor(const SgMarkStyle *mark)
{
    return QColor(mark->brush()->fgColor().r(), mark->brush()->fgColor().g(), mark->brush()->fgColor().b());
}

} // namespace

// The style page's styles: per item, shared by well (a well without an entry gets the next
// default style, kept in the map), and an item's own marks coming back when per-item styling
// is chosen again.
void TstPdmvMultiCrossPlotDisplay::userEditedStyles()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    const PdmSharedWell a = m.well(QStringLiteral("A")), b = m.well(QStringLiteral("B"));
    const PdmSharedCurveGroup ga = m.group(a, QStringLiteral("RUN1"), {100, 110, 120});
    const PdmSharedCurveGroup gb = m.group(b, QStringLiteral("RUN1"), {100, 110, 120});
    const auto ax = m.curve(ga, QStringLiteral("X"), QString(), {1, 2, 3});
    const auto ay = m.curve(ga, QStringLiteral("Y"), QString(), {1, 4, 9});
    const auto az = m.curve(ga, QStringLiteral("Z"), QString(), {3, 2, 1});
    const auto bx = m.curve(gb, QStringLiteral("X"), QString(), {1, 2, 3});
    const auto by = m.curve(gb, QStringLiteral("Y"), QString(), {2, 3, 4});
    QStringList messages;
    // The order fixes the indexes used below: item 0 is X and Y of well A, item 1 is X and Y of
    // well B, and item 2 is X and Z of well A. Items 0 and 2 share a well, which the styling by
    // well needs.
    for (const auto &pair : {QList<PdmSharedConstWorkCurve>{ax, ay}, {bx, by}, {ax, az}})
        QVERIFY(h.display->addCurves(pair, &messages, false));
    const QList<PdmvMultiCrossPlotDataSrc *> sources = h.display->dataSources();
    const auto markOf = [&](int i) { return h.display->series(sources.at(i))->markerStyle(); };
    const QColor green(0, 160, 0), orange(255, 128, 0), black(0, 0, 0);
    QSignalSpy changed(h.display.get(), &PdmvMultiCrossPlotDisplay::seriesStyleConfigChanged);

    // The first map holds marks by item, the second marks by well and the fourth fills by item. Of
    // the last four numbers the first two are the styling modes of marks and fills, both per item
    // here. Item 0 gets marks without a fill and item 1 a fill without marks, so each half can be
    // seen to work alone.
    h.display->setSeriesStyleConfig({{sources.at(0), markStyle(0x808, 3.0, SgColor(0, 160, 0))}}, {}, {},
                                    {{sources.at(1), fillStyle(SgColor(255, 128, 0))}}, {}, {}, {}, {}, 0, 0, 0, 0);
    // Both maps are applied under one signal, so a listener redraws its page once and not once per
    // item.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(markOf(0)->type(), 0x808);
    QCOMPARE(markOf(0)->size(), 3.0);
    QCOMPARE(penColor(markOf(0)), green);
    QCOMPARE(brushColor(markOf(0)), QColor(Qt::white));
    // The second item keeps its default red squares and takes the orange fill.
    QCOMPARE(markOf(1)->type(), 0x101);
    QCOMPARE(penColor(markOf(1)), QColor(255, 0, 0));
    QCOMPARE(brushColor(markOf(1)), orange);
    QCOMPARE(h.display->itemFillStyle(sources.at(1))->brush()->fgColor().g(), uchar(128));

    // Marks by well: A's entry for both of A's items; B had none and takes default style 3.
    h.display->setSeriesStyleConfig({}, {{a, markStyle(0x404, 2.0, SgColor(0, 0, 0))}}, {}, {}, {}, {}, {}, {}, 1, 0,
                                    0, 0);
    QCOMPARE(penColor(markOf(0)), black);
    QCOMPARE(markOf(2)->type(), 0x404);
    QCOMPARE(penColor(markOf(2)), black);
    // The call passed one entry, for A. The second entry was added for B by the display itself,
    // and it has to stay in the map so that B keeps the same marks from then on.
    QCOMPARE(h.display->geoStyleWellMap().size(), 2);
    QCOMPARE(h.display->geoStyleWellMap().at(1).first, b);
    QCOMPARE(markOf(1)->type(), PdmvMultiCrossPlotDisplay::defaultMarkType(3));
    // Default style 3 has the same diamond type that item 0 was given earlier, so the colour is
    // what shows that B took the default and not item 0's marks.
    QCOMPARE(penColor(markOf(1)), PdmvMultiCrossPlotDisplay::defaultGeometryColor(3));
    // Without per-item fill styles the fill of every item is white again.
    QCOMPARE(brushColor(markOf(1)), QColor(Qt::white));

    // Per item again: the first item's own green diamonds come back.
    h.display->setPointStyling(0, 0, 0, 0, {});
    QCOMPARE(markOf(0)->type(), 0x808);
    QCOMPARE(penColor(markOf(0)), green);
    // The two configurations and the change back to per-item styling, each announced once.
    QCOMPARE(changed.count(), 3);
}

void TstPdmvMultiCrossPlotDisplay::titleMasks_data()
{
    QTest::addColumn<int>("title");
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("expected");
    // The values are also the indexes of the array of text areas in titleMasks, so the two orders
    // must stay the same. They are cast to int in the rows because the column is declared as int.
    enum { Main, Sub, X, Y };
    QTest::newRow("main default: the wells") << int(Main) << false << "%default%" << "W1, W2";
    // The display holds DT and RHOB of two wells, four curves with two different names, and each
    // name is listed once.
    QTest::newRow("main of curve names, equal ones once") << int(Main) << false << "%name%" << "DT, RHOB";
    QTest::newRow("sub default is empty") << int(Sub) << false << "%default%" << "";
    QTest::newRow("sub literal") << int(Sub) << false << "Poços de teste" << "Poços de teste";
    // Both X curves have the semantic sonic, so one word in capitals stands for them, followed by
    // the unit of the axis.
    QTest::newRow("x default: the shared semantic and unit") << int(X) << false << "%default%" << "SONIC (us/ft)";
    // The mixed rows add DT2, which has no semantic. The X curves then have no common one and the
    // title falls back to the names, each with its unit.
    QTest::newRow("x default, two semantics: the names") << int(X) << true << "%default%"
                                                        << "DT (us/ft), DT2 (us/ft)";
    QTest::newRow("x of names") << int(X) << false << "%name%" << "DT";
    // The pieces in braces are written out as plain text round the keyword's value: " (", then
    // g/cm3, then ")".
    QTest::newRow("y own text and unit") << int(Y) << false << "Densidade{ (}%unit%{)}" << "Densidade (g/cm3)";
}

// The titles are label templates over the shown curves, with the display's own default texts.
void TstPdmvMultiCrossPlotDisplay::titleMasks()
{
    // Builds two wells with a sonic and a density curve each, sets one mask and reads the text
    // area it belongs to. For the axis titles it then swaps the axes and looks for the same text
    // on the other side.
    QFETCH(int, title);
    QFETCH(bool, mixed);
    QFETCH(QString, mask);
    QFETCH(QString, expected);
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    QList<PdmSharedConstWorkCurve> curves;
    QList<PdmSharedWell> wells;
    for (int w = 1; w <= 2; ++w) {
        wells << m.well(QStringLiteral("W%1").arg(w));
        const PdmSharedCurveGroup group = m.group(wells.last(), QStringLiteral("RUN1"), {1, 2});
        curves << m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 70}, QStringLiteral("sonic"))
               << m.curve(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.5, 2.4}, QStringLiteral("density"));
        // The second well gets another pair in the same group, so four of its curves are paired as
        // DT with RHOB and DT2 with RHOB2.
        if (mixed && w == 2)
            curves << m.curve(group, QStringLiteral("DT2"), QStringLiteral("us/ft"), {61, 71})
                   << m.curve(group, QStringLiteral("RHOB2"), QStringLiteral("g/cm3"), {2.5, 2.3},
                              QStringLiteral("density"));
    }
    QStringList messages;
    QVERIFY2(h.display->addCurves(curves, &messages, true), qPrintable(messages.join('\n')));
    SgTextArea *areas[] = {h.display->titleArea(), h.display->subtitleArea(), h.display->hAxeTitleArea(),
                           h.display->vAxeTitleArea()};
    if (title == 0)
        h.display->setMainTitleMask(mask);
    else if (title == 1)
        h.display->setSubTitleMask(mask);
    else
        h.display->setAxisTitleMask(title == 2, mask);
    QCOMPARE(QString::fromStdString(areas[title]->text()), expected);
    // Exchanging the axes exchanges their masks.
    if (title >= 2) {
        // A mask describes the curves of its axis, so it has to move with them. A mask set for X
        // is then found under Y and its text in the vertical title, index 3 instead of 2. The text
        // itself does not change, because the curves it is made from moved too.
        h.display->swapAxes();
        QCOMPARE(h.display->axisTitleMask(title != 2), mask);
        QCOMPARE(QString::fromStdString(areas[title == 2 ? 3 : 2]->text()), expected);
    }
    QStringList keywords, help;
    h.display->titleKeywords(&keywords, &help);
    QVERIFY(keywords.contains(QStringLiteral("%unit%")));
    // The two lists run in parallel, a help text for each keyword at the same index. A keyword
    // without help would shift the texts that follow it.
    QCOMPARE(help.size(), keywords.size());
}

// Without data: the unit alone on the axes, no main title; under a template its name and its
// axis semantics.
void TstPdmvMultiCrossPlotDisplay::titlesOfAnEmptyDisplay()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    // The semantics are created before the built-in templates are asked for, since the templates
    // are made from the semantic manager and the axis titles below need these two.
    m.semantic(QStringLiteral("sonic"));
    m.semantic(QStringLiteral("density"));
    // Sets the units without any data. The titles then have no name to show and consist of the
    // unit in brackets.
    QVERIFY(h.display->setWorkUnits(Unit(QStringLiteral("us/ft")), Unit(QStringLiteral("g/cm3")), &error, false));
    QCOMPARE(QString::fromStdString(h.display->hAxeTitleArea()->text()), QStringLiteral("(us/ft)"));
    QCOMPARE(QString::fromStdString(h.display->titleArea()->text()), QString());
    // The template is picked by position: the one at index 4 is the sonic against density one.
    // Changing the order of the built-in templates would break the checks below.
    const auto templates = PdmvCrossPlotTemplate::builtInTemplates(m.dm->semanticManager());
    QVERIFY2(h.display->applyTemplate(*templates.at(4), &error), qPrintable(error));
    QCOMPARE(QString::fromStdString(h.display->titleArea()->text()), templates.at(4)->name);
    QCOMPARE(QString::fromStdString(h.display->hAxeTitleArea()->text()), QStringLiteral("SONIC (us/ft)"));
    QCOMPARE(QString::fromStdString(h.display->vAxeTitleArea()->text()), QStringLiteral("DENSITY (g/cm3)"));
}

void TstPdmvMultiCrossPlotDisplay::replaceCurves_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("replaced");
    QTest::newRow("other curves") << "other" << true << "" << 1;
    // Giving an item the curves it already has succeeds but changes nothing, so no replacement is
    // announced.
    QTest::newRow("the same curves") << "same" << true << "" << 0;
    QTest::newRow("a source of another display")
        << "foreign" << false << "O dado selecionado para edição não pertence ao gráfico." << 0;
    // The curves belong together, but every sample of the second is missing, so there would be
    // nothing to draw. The call is refused and the old curves stay.
    QTest::newRow("curves that make no points") << "empty" << false << "Dados não formam pontos válidos." << 0;
}

// An item takes other curves: its points, its listener (the old curve's deletion no longer
// touches it, the new one's does) and its units; a refusal leaves it as it was.
void TstPdmvMultiCrossPlotDisplay::replaceCurves()
{
    QFETCH(QString, change);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(int, replaced);
    PdmvTstCrossPlotHost h;
    QString message;
    QVERIFY2(h.build(PdmvMultiCrossPlotDisplay::CurvePair, &message), qPrintable(message));
    PdmvTstCrossPlotModel &m = h.model;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    // The tests that remove curves from the model first put the well into the host's project.
    h.project->addWell(PdmWellHandle(well));
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("RUN1"), {1, 2, 3});
    const auto x = m.curve(group, QStringLiteral("X"), QString(), {1, 2, 3});
    const auto y = m.curve(group, QStringLiteral("Y"), QString(), {2, 4, 6});
    const auto z = m.curve(group, QStringLiteral("Z"), QString(), {5, 4, 3});
    // Three missing values. Paired with x they leave no sample in which both coordinates exist.
    const auto na = m.curve(group, QStringLiteral("NA"), QString(), {pdmvTstNa, pdmvTstNa, pdmvTstNa});
    QStringList messages;
    QVERIFY(h.display->addCurves({x, y}, &messages, false));
    PdmvMultiCrossPlotDataSrc *source = h.display->dataSources().first();
    QSignalSpy spy(h.display.get(), &PdmvMultiCrossPlotDisplay::dataSrcReplacedCurves);
    // This source is built from the same model but was not added to the display, so the display
    // must recognise that it is not one of its own.
    std::unique_ptr<PdmvMultiCrossPlotDataSrc> foreign = m.pair(x, z, QString(), QString());
    PdmvMultiCrossPlotDataSrc *target = change == QLatin1String("foreign") ? foreign.get() : source;
    const QList<PdmSharedConstWorkCurve> curves = change == QLatin1String("same")    ? QList<PdmSharedConstWorkCurve>{x, y}
                                                  : change == QLatin1String("empty") ? QList<PdmSharedConstWorkCurve>{x, na}
                                                                                     : QList<PdmSharedConstWorkCurve>{x, z};
    QString got;
    QCOMPARE(h.display->replaceCurves(target, curves, &got), ok);
    // On success the error text has to stay empty. On refusal the reason closes the message, so
    // endsWith allows for words before it.
    QVERIFY2(error.isEmpty() ? got.isEmpty() : got.endsWith(error), qPrintable(got));
    QCOMPARE(spy.count(), replaced);
    const bool moved = change == QLatin1String("other");
    // The first point tells which curves are in use: x and y give (1, 2), x and z give (1, 5).
    QCOMPARE(pdmvTstPoints(*source).first(), moved ? QPointF(1, 5) : QPointF(1, 2));
    QVERIFY(source->hasSameCurves(moved ? QList<PdmSharedConstWorkCurve>{x, z} : QList<PdmSharedConstWorkCurve>{x, y}));
    // The curve the item no longer shows leaves without taking the item along.
    QVERIFY(group->removeCurveObject((moved ? y : z)->curve(), m.dm.get()));
    // A listener left on the old curve would queue a removal of the item. Running the event loop
    // gives that removal its chance to happen, so the count after it means something.
    QApplication::processEvents();
    QCOMPARE(h.display->dataSources().size(), 1);
    // Now a curve that is shown goes. The removal is queued, so the count is waited for and not
    // read at once; the source pointer must not be used after this.
    QVERIFY(group->removeCurveObject((moved ? z : y)->curve(), m.dm.get()));
    QTRY_COMPARE(h.display->dataSources().size(), 0);
}

void TstPdmvMultiCrossPlotDisplay::droppedItemsPickCurves_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QStringList>("expected");
    const int pair = PdmvMultiCrossPlotDisplay::CurvePair;
    // Shown: DT (sonic) x RHOB (density) of well A.
    QTest::newRow("empty display") << pair << "empty" << QStringList();
    // In well B the density curve stands before the sonic one, yet the sonic comes first in the
    // result. The order follows the axes, X and then Y, and not the group.
    QTest::newRow("well B: by semantic and name") << pair << "B" << QStringList{"B:DT", "B:RHOB"};
    // Uses two of the rules at once: DT of C has no semantic and is found by its name, while RHOZ
    // has another name and is found by the semantic density.
    QTest::newRow("group of C: the same name without semantic")
        << pair << "C group" << QStringList{"C:DT", "C:RHOZ"};
    QTest::newRow("well D with two groups: the first group's pair") << pair << "D" << QStringList{"D1:DT", "D1:RHOB"};
    // The well and its group lead to the same two curves, which must not make two items.
    QTest::newRow("well B and its group: once") << pair << "B and group" << QStringList{"B:DT", "B:RHOB"};
    QTest::newRow("curve index: the curve axis only")
        << int(PdmvMultiCrossPlotDisplay::CurveIndex) << "B" << QStringList{"B:DT"};
}

// Dropped wells and groups give, from each, the curve of each axis: same semantic and name,
// else same semantic, else same name.
void TstPdmvMultiCrossPlotDisplay::droppedItemsPickCurves()
{
    QFETCH(int, kind);
    QFETCH(QString, dropped);
    QFETCH(QStringList, expected);
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(kind, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    QList<PdmSharedWell> wells;
    QMap<QString, PdmSharedCurveGroup> groups;
    QMap<QString, PdmSharedConstWorkCurve> curves;
    // Adds one group with its curves and notes both under the group's name. It compares just the
    // last well, so groups of the same well have to be added one after the other, as D1 and D2
    // are.
    const auto addGroup = [&](const QString &well, const QString &name, const QStringList &curveNames,
                              const QStringList &tags) {
        if (wells.isEmpty() || wells.last()->name() != well)
            wells << m.well(well);
        const PdmSharedCurveGroup group = m.group(wells.last(), name, {1, 2});
        groups.insert(name, group);
        for (int i = 0; i < curveNames.size(); ++i)
            curves.insert(name + ':' + curveNames.at(i),
                          m.curve(group, curveNames.at(i), QString(), {1.0 + i, 2.0 + i}, tags.at(i)));
    };
    addGroup(QStringLiteral("A"), QStringLiteral("A"), {"GR", "DT", "RHOB"}, {"gr", "sonic", "density"});
    addGroup(QStringLiteral("B"), QStringLiteral("B"), {"GR", "RHOB", "DT"}, {"gr", "density", "sonic"});
    addGroup(QStringLiteral("C"), QStringLiteral("C"), {"DT", "RHOZ"}, {"", "density"});
    addGroup(QStringLiteral("D"), QStringLiteral("D1"), {"DT", "RHOB"}, {"sonic", "density"});
    addGroup(QStringLiteral("D"), QStringLiteral("D2"), {"DT", "RHOB"}, {"sonic", "density"});
    QStringList messages;
    // Without curves on the display there is nothing to compare the dropped well with, so the
    // result is empty although well B has suitable curves.
    if (dropped != QLatin1String("empty")) {
        const QList<PdmSharedConstWorkCurve> shown = kind == PdmvMultiCrossPlotDisplay::CurvePair
                                                         ? QList<PdmSharedConstWorkCurve>{curves.value("A:DT"), curves.value("A:RHOB")}
                                                         : QList<PdmSharedConstWorkCurve>{curves.value("A:DT")};
        QVERIFY2(h.display->addCurves(shown, &messages, false), qPrintable(messages.join('\n')));
    }
    QList<PdmSharedWell> droppedWells;
    QList<PdmSharedCurveGroup> droppedGroups;
    // The wells are in the order in which addGroup made them: A is 0, B is 1, C is 2 and D is 3.
    // The final branch drops both B and its group, for the row that expects the pair once.
    if (dropped == QLatin1String("B") || dropped == QLatin1String("empty"))
        droppedWells << wells.at(1);
    else if (dropped == QLatin1String("C group"))
        droppedGroups << groups.value("C");
    else if (dropped == QLatin1String("D"))
        droppedWells << wells.at(3);
    else {
        droppedWells << wells.at(1);
        droppedGroups << groups.value("B");
    }
    QStringList got;
    // The function adds the items and returns the curves it chose. The group's name goes in front
    // so that D1 and D2, which have equal curve names, can be told apart.
    for (const PdmSharedConstWorkCurve &curve : h.display->addCurvesOfDroppedItems(droppedWells, droppedGroups))
        got << curve->group()->name() + ':' + curve->name();
    QCOMPARE(got, expected);
}

// An item coloured by lithology follows its lithology curve: a change of the codes recolours
// the points, the curve's deletion takes the colours away and is announced.
void TstPdmvMultiCrossPlotDisplay::lithologyCurveFollowsTheModel()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    m.lithologies.addLithology(Lithology(7, -1, QStringLiteral("Areia"), QString(), QString(), QColor(255, 255, 0)), true);
    m.lithologies.addLithology(Lithology(8, -1, QStringLiteral("Argila"), QString(), QString(), QColor(0, 128, 0)), true);
    const PdmSharedWell well = m.well(QStringLiteral("A"));
    h.project->addWell(PdmWellHandle(well));
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("RUN1"), {100, 110});
    const PdmSharedCurveGroup lithoGroup = m.intervals(well, {95}, {112});
    const auto litho = m.curve(lithoGroup, QStringLiteral("LITO"), QString(), {7}, lithologyInternalCodeTag());
    QStringList messages;
    QVERIFY(h.display->addCurves({m.curve(group, QStringLiteral("X"), QString(), {1, 2}),
                                  m.curve(group, QStringLiteral("Y"), QString(), {1, 4})},
                                 &messages, false));
    h.display->setPointStyling(0, 4, 0, 0, {});
    PdmvMultiCrossPlotDataSrc *source = h.display->dataSources().first();
    // The spies are made after the styling, so the colouring that setPointStyling itself caused is
    // not counted.
    QSignalSpy recoloured(h.display.get(), &PdmvMultiCrossPlotDisplay::dataSrcZVectorUpdated);
    QSignalSpy removed(h.display.get(), &PdmvMultiCrossPlotDisplay::lithoCurveRemoved);
    double z = 0;
    QVERIFY(source->zValue(0, &z));
    QCOMPARE(z, 255.0 * 65536 + 255 * 256);
    // The single interval changes from code 7 to code 8. The colours are read right afterwards
    // without running the event loop, so the recolouring has to happen during the call.
    qSharedPointerCast<PdmNumericCurve>(litho->curve())->setData({8});
    QVERIFY(recoloured.count() >= 1);
    QVERIFY(source->zValue(0, &z));
    // Code 8 is the green (0, 128, 0), so the value is 128 x 256 = 32768.
    QCOMPARE(z, 128.0 * 256);
    // Deletes the lithology curve, which colours the item but is neither its X nor its Y. The item
    // therefore stays, as the last check shows, and loses just its colour values.
    QVERIFY(lithoGroup->removeCurveObject(litho->curve(), m.dm.get()));
    QCoreApplication::processEvents();
    QCOMPARE(removed.count(), 1);
    QVERIFY(!source->hasFillValues());
    QCOMPARE(h.display->series(source)->zMode(), int(SgPointSeries::Z_NOREP));
    QCOMPARE(h.display->dataSources().size(), 1);
}

// The datum of the display: the first well's, then the one set; the points follow.
void TstPdmvMultiCrossPlotDisplay::workDatumMovesPoints()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(PdmvMultiCrossPlotDisplay::CurveIndex, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    // A well on land with the ground at 25 m and the rotary table at 30 m above sea level. The
    // index is measured from the rotary table, so the 30 m are what separates measured depth from
    // depth below sea level.
    well->setIsLand(true);
    well->setGroundElevation(25.0, Unit(QStringLiteral("m")));
    well->setRotaryTable(30.0, Unit(QStringLiteral("m")));
    well->setWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel));
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("RUN1"), {1000, 1001, 1002});
    const PdmSharedNumericIndex index = qSharedPointerCast<PdmNumericIndex>(group->index());
    // The index gets the depth semantic before its datum is set, because the datum has a meaning
    // for depths alone.
    index->setSemantic(m.semantic(depthTag()));
    index->setMeasureDatum(PdmIndex::RotaryTableDatum);
    QStringList messages;
    QVERIFY(h.display->addCurves({m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 70, 80})},
                                 &messages, false));
    QCOMPARE(h.display->workDatum().datum(), int(PdmDepthVisualizationMode::SeaLevel));
    // Shown from sea level, the first sample at 1000 m lies at 1000 - 30 = 970.
    QCOMPARE(pdmvTstPoints(*h.display->dataSources().first()).first(), QPointF(60, 970));
    h.display->setWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData));
    QCOMPARE(h.display->workDatum().datum(), int(PdmDepthVisualizationMode::MeasuredData));
    QCOMPARE(pdmvTstPoints(*h.display->dataSources().first()).first(), QPointF(60, 1000));
    double top = 0, bottom = 0;
    // The depth axis is inverted, so the larger limit may come back in either variable and the
    // maximum of the two is taken. It must reach 1002, the deepest sample after the change, where
    // it was 972 before.
    h.display->vAxe()->limits(&top, &bottom);
    QVERIFY2(std::max(top, bottom) >= 1002, qPrintable(QStringLiteral("%1 %2").arg(top).arg(bottom)));
}

// A fill by pattern tag is drawn with the lithology manager's pattern; the painter forgets the
// table when the manager or the display goes, and a pattern change redraws such marks.
void TstPdmvMultiCrossPlotDisplay::lithologyPatternsReachThePainter()
{
    PdmvTstHost host;
    PdmvTstCrossPlotModel m;
    // Held by pointer so that it can be destroyed below while the display still lives.
    auto lithologies = std::make_unique<PatternLithologies>();
    QString error;
    std::unique_ptr<PdmvMultiCrossPlotDisplay> display(host.graphic.createMultiCrossPlotDisplay(
        PdmvMultiCrossPlotDisplay::CurvePair, m.dm.get(), nullptr, lithologies.get(), PdmSharedProject(), &error));
    QVERIFY2(display, qPrintable(error));
    SgPainter *painter = host.graphic.graphic()->painter();
    // The painter keeps the address of the manager's own table, not a copy. Hence the checks
    // further down that this address is given up in time.
    QCOMPARE(painter->patternTable(), &lithologies->table);
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("RUN1"), {1, 2, 3});
    QStringList messages;
    QVERIFY(display->addCurves({m.curve(group, QStringLiteral("X"), QString(), {1, 2, 3}),
                                m.curve(group, QStringLiteral("Y"), QString(), {1, 2, 3})},
                               &messages, false));
    PdmvMultiCrossPlotDataSrc *source = display->dataSources().first();
    auto *brush = new SgBrush(SgColor::white);
    // The tag is the key in the manager's table. A fill by pattern finds its pixels through it, so
    // the tag must match the name under which the pattern was entered.
    brush->setFillStyle(FS_PATTERN);
    brush->setPatternTag("AREIA");
    const PdmSharedSgStyle fill(new SgStyle(nullptr, brush, nullptr));
    display->setSeriesStyleConfig({}, {}, {}, {{source, fill}}, {}, {}, {}, {}, 0, 0, 0, 0);
    host.canvas.resize(400, 300);
    host.canvas.show();
    // The canvas needs its size and must be shown before the layout is made, and the events must
    // run before the picture is taken. Otherwise the pixel below could be read from a layout of
    // another size.
    host.graphic.relayout();
    QApplication::processEvents();
    const QImage image = host.canvas.grab().toImage();
    int height = 0;
    painter->deviceSize(nullptr, &height);
    const QPoint centre = display->toPixels(2, 2).toPoint();
    // The display counts pixel rows from the bottom and QImage from the top, so the row is turned
    // round. In a device 300 high, y = 100 is row 300 - 1 - 100 = 199. The pixel is the centre of
    // the mark at (2, 2), away from its outline.
    const QColor got = image.pixelColor(centre.x(), height - 1 - centre.y());
    QCOMPARE(got, QColor(0, 255, 0));
    // Building and showing the display already caused refreshes. The log is emptied so that an
    // entry found afterwards comes from the pattern signal.
    PdmvTstRefreshLog::calls().clear();
    emit lithologies->patternsUpdated();
    QVERIFY(!PdmvTstRefreshLog::calls().isEmpty());
    // The manager goes first, with its table. The painter must hold no address by then, or the
    // next drawing would read freed memory.
    lithologies.reset();
    QVERIFY(!painter->patternTable());
    // A display of a catalogue that stays gives its table back when it goes.
    PatternLithologies kept;
    PdmvTstHost other;
    std::unique_ptr<PdmvMultiCrossPlotDisplay> second(other.graphic.createMultiCrossPlotDisplay(
        PdmvMultiCrossPlotDisplay::CurvePair, m.dm.get(), nullptr, &kept, PdmSharedProject(), &error));
    QVERIFY2(second, qPrintable(error));
    QCOMPARE(other.graphic.graphic()->painter()->patternTable(), &kept.table);
    // The opposite order: the display goes while catalogue and graphic stay. The graphic's painter
    // outlives the display, so the display has to take the table back when it is destroyed.
    second.reset();
    QVERIFY(!other.graphic.graphic()->painter()->patternTable());
}

void TstPdmvMultiCrossPlotDisplay::densePointsDrawAsEveryMark_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("skips");
    // An opaque mark hides what lies under it, so a point whose pixel gets a later mark need not
    // be drawn. With alpha 128 the earlier marks shine through and each of them adds to the final
    // colour.
    QTest::newRow("opaque marks") << 255 << true;
    QTest::newRow("see-through fill: every mark drawn") << 128 << false;
}

// 20000 points coloured by lithology on a 400 x 300 plot: leaving out the points whose pixel
// gets a later mark changes no more than the antialiased rims of some marks (3% of the marked
// pixels by more than 40 levels here, looked at side by side).
void TstPdmvMultiCrossPlotDisplay::densePointsDrawAsEveryMark()
{
    QFETCH(int, alpha);
    QFETCH(bool, skips);
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    const int n = 20000;
    Values depths(n), x(n), y(n);
    for (int i = 0; i < n; ++i) {
        depths[i] = 0.01 * i;
        // 7919 has no common factor with 20000, so the products run through all the remainders
        // once. The X values are 20000 different numbers between 0 and 1, in an order that
        // scatters neighbouring samples over the plot. Marks of different colours thus overlap in
        // mixed order.
        x[i] = double((i * 7919) % n) / n;
        y[i] = x[i] * x[i] + 0.05 * std::sin(i * 0.37);
    }
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("RUN1"), depths);
    for (int code = 1; code <= 3; ++code)
        m.lithologies.addLithology(Lithology(code, -1, QStringLiteral("L%1").arg(code), QString(), QString(),
                                             QColor(80 * code, 255 - 60 * code, 40 * code)),
                                   true);
    // A hundred intervals of 2 m cover 0 to 200, and the depths run from 0 to 199.99, so every
    // point lies in an interval. The codes repeat 1, 2, 3.
    Values tops(100), bases(100), codes(100);
    for (int i = 0; i < 100; ++i) {
        tops[i] = 2.0 * i;
        bases[i] = 2.0 * (i + 1);
        codes[i] = 1 + i % 3;
    }
    m.curve(m.intervals(well, tops, bases), QStringLiteral("LITO"), QString(), codes, lithologyInternalCodeTag());
    QStringList messages;
    QVERIFY(h.display->addCurves({m.curve(group, QStringLiteral("X"), QString(), x),
                                  m.curve(group, QStringLiteral("Y"), QString(), y)},
                                 &messages, false));
    h.display->setPointStyling(0, 4, 0, 0, {});
    // series returns the general point series. The switch for skipping and the count of covered
    // points belong to the cross-plot's own class, hence the cast and the check of its result.
    auto *series = dynamic_cast<PdmvCrossPlotPointSeries *>(h.display->series(h.display->dataSources().first()));
    QVERIFY(series);
    series->markerStyle()->brush()->setAlpha(uchar(alpha));
    h.host.canvas.resize(400, 300);
    h.host.canvas.show();
    h.host.graphic.relayout();
    QApplication::processEvents();
    // Draws the same plot with or without skipping and returns the picture. The conversion to
    // RGB32 gives both pictures one format, so their pixels can be compared part by part.
    const auto render = [&](bool skip) {
        series->setSkipCovered(skip);
        h.host.graphic.refresh(true);
        h.host.canvas.repaint();
        return h.host.canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage every = render(false);
    const QImage fast = render(true);
    // The count is read after the second picture, the one drawn with skipping. With opaque marks
    // more than 10000 of the 20000 points must have been left out, which shows that the faster
    // path was really taken; with see-through marks it must not be.
    QCOMPARE(series->coveredPoints() > n / 2, skips);
    int differing = 0, marked = 0;
    for (int row = 0; row < every.height(); ++row) {
        for (int column = 0; column < every.width(); ++column) {
            const QRgb a = every.pixel(column, row), b = fast.pixel(column, row);
            if (a != qRgb(255, 255, 255))
                ++marked;
            // Takes the largest difference among red, green and blue. Differences up to 40 are let
            // pass as changes in the soft edges of the marks.
            if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 40)
                ++differing;
        }
    }
    // Allows one differing pixel in twenty marked ones, 5%: with 2000 marked pixels up to 100 may
    // differ. With see-through marks nothing is skipped, and the limit becomes zero.
    QVERIFY2(differing * 20 <= marked, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(marked)));
    if (!skips)
        QCOMPARE(differing, 0);
}

void TstPdmvMultiCrossPlotDisplay::swapTwiceRestores_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("pairs") << int(PdmvMultiCrossPlotDisplay::CurvePair);
    QTest::newRow("curve against index") << int(PdmvMultiCrossPlotDisplay::CurveIndex);
    // In this kind both coordinates come from one curve, its values at equal index, so there is
    // nothing to exchange.
    QTest::newRow("duplicates: nothing changes") << int(PdmvMultiCrossPlotDisplay::DupSamples);
}

// Fixed X limits in us/ft with a 10 us/ft major step and minor marks, automatic Y (against the
// index, the inverted depth axis): one swap exchanges axes, units, limits, scale settings and
// points; a second gives everything back.
void TstPdmvMultiCrossPlotDisplay::swapTwiceRestores()
{
    QFETCH(int, kind);
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(kind, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    // The index value 1001 appears twice. That gives the duplicates kind a point to show, DT 70
    // against 75; without a repeated index it would have none.
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("RUN1"), {1000, 1001, 1001, 1002});
    const auto dt = m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 70, 75, 80});
    const auto rhob = m.curve(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.5, 2.4, 2.35, 2.3});
    QStringList messages;
    QVERIFY2(h.display->addCurves(kind == PdmvMultiCrossPlotDisplay::CurvePair ? QList<PdmSharedConstWorkCurve>{dt, rhob}
                                                                                 : QList<PdmSharedConstWorkCurve>{dt},
                                  &messages, false),
             qPrintable(messages.join('\n')));
    // Automatic mode is switched off before the limits are set, and apply carries both to the
    // axis. The unit goes with the numbers, so 0 to 200 means us/ft.
    h.display->xAxeController()->setAutoMode(false);
    h.display->xAxeController()->setLimits(0, 200, h.display->workUnitX());
    h.display->xAxeController()->apply();
    SgAxe *horizontal = h.display->hAxe();
    SgAxe *vertical = h.display->vAxe();
    // Steps the scale would not choose itself over 0 to 200 us/ft.
    horizontal->setStep(10, 2);
    horizontal->setShowMinor(true);
    vertical->setShowMinor(false);
    // Puts an axis's settings into one string, so a single comparison covers them and a failure
    // shows them together. For an automatic scale the steps are written as 0, because it works
    // them out itself and they need not survive a swap.
    const auto settings = [](SgAxe *axe) {
        SgScale *scale = axe->scale();
        return QStringLiteral("auto %1 steps %2/%3 minor %4 inv %5")
            .arg(scale->autoMode())
            .arg(scale->autoMode() ? 0 : scale->majorStep())
            .arg(scale->autoMode() ? 0 : scale->minorStep())
            .arg(axe->showMinor())
            .arg(axe->inv());
    };
    const QString dtAxis = settings(horizontal), otherAxis = settings(vertical);
    QCOMPARE(dtAxis, QStringLiteral("auto 0 steps 10/2 minor 1 inv 0"));
    const int depthInverted = kind == PdmvMultiCrossPlotDisplay::CurveIndex ? 1 : 0;
    QCOMPARE(otherAxis, QStringLiteral("auto 1 steps 0/0 minor 0 inv %1").arg(depthInverted));
    const QString xUnit = h.display->workUnitX().symbol(), yUnit = h.display->workUnitY().symbol();
    const QList<QPointF> points = pdmvTstPoints(*h.display->dataSources().first());
    QSignalSpy swapped(h.display.get(), &PdmvMultiCrossPlotDisplay::axesSwapped);
    h.display->swapAxes();
    // For duplicates the swap must not even send its signal. The test ends here, since the checks
    // below expect exchanged axes.
    if (kind == PdmvMultiCrossPlotDisplay::DupSamples) {
        QCOMPARE(swapped.count(), 0);
        QCOMPARE(h.display->workUnitX().symbol(), xUnit);
        QCOMPARE(settings(horizontal), dtAxis);
        return;
    }
    QCOMPARE(h.display->workUnitX().symbol(), yUnit);
    // The fixed limits belong to DT. After the swap DT is vertical, so it is the Y controller that
    // has to be out of automatic mode.
    QVERIFY(h.display->yAxeController() && !h.display->yAxeController()->autoMode());
    QCOMPARE(pdmvTstPoints(*h.display->dataSources().first()).first(), QPointF(points.first().y(), points.first().x()));
    // The axis objects stay where they are and exchange their settings, including the inversion.
    // Against the index, the horizontal axis is now the inverted one.
    QCOMPARE(settings(vertical), dtAxis);
    QCOMPARE(settings(horizontal), otherAxis);
    h.display->swapAxes();
    QCOMPARE(swapped.count(), 2);
    QCOMPARE(settings(horizontal), dtAxis);
    QCOMPARE(settings(vertical), otherAxis);
    QCOMPARE(h.display->workUnitX().symbol(), xUnit);
    QCOMPARE(h.display->workUnitY().symbol(), yUnit);
    QVERIFY(!h.display->xAxeController()->autoMode());
    double low = 0, high = 0;
    // The limits must come back as exactly 0 and 200, and further down the points exactly as they
    // were. A swap that converted numbers between units could leave small rounding differences
    // here.
    h.display->hAxe()->limits(&low, &high);
    QCOMPARE(low, 0.0);
    QCOMPARE(high, 200.0);
    QCOMPARE(pdmvTstPoints(*h.display->dataSources().first()), points);
}

// A curve deleted from the model: the item's listener reports it, and the item leaves once the
// listener has returned (it must not be deleted under its own signal).
void TstPdmvMultiCrossPlotDisplay::shownCurveChangesRecomputePoints_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QPointF>("first");
    // DT 60 us/ft at 1000 m: the work units stay those of the first data.
    QTest::newRow("curve unit") << "curve unit" << QPointF(60 * 0.3048, 1000);
    QTest::newRow("index data") << "index data" << QPointF(60, 2000);
    // In the same way 1000 now means 1000 ft, which is 304.8 on an axis that stays in metres.
    QTest::newRow("index unit") << "index unit" << QPointF(60, 1000 * 0.3048);
    // Shown below sea level with the rotary table 30 m up: 970 m, then 960 m.
    QTest::newRow("well datum") << "well datum" << QPointF(60, 960);
}

// A curve against its index: the points follow the changes of the shown curve and its index.
void TstPdmvMultiCrossPlotDisplay::shownCurveChangesRecomputePoints()
{
    QFETCH(QString, change);
    QFETCH(QPointF, first);
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(PdmvMultiCrossPlotDisplay::CurveIndex, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    const bool datum = change == QLatin1String("well datum");
    if (datum) {
        well->setIsLand(true);
        well->setGroundElevation(25.0, Unit(QStringLiteral("m")));
        well->setRotaryTable(30.0, Unit(QStringLiteral("m")));
        well->setWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel));
    }
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("RUN1"), {1000, 1001, 1002});
    const PdmSharedNumericIndex index = qSharedPointerCast<PdmNumericIndex>(group->index());
    if (datum) {
        // Only a depth index has a datum.
        index->setSemantic(m.semantic(depthTag()));
        index->setMeasureDatum(PdmIndex::RotaryTableDatum);
    }
    const auto dt = m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 70, 80});
    QStringList messages;
    QVERIFY2(h.display->addCurves({dt}, &messages, false), qPrintable(messages.join('\n')));
    QCOMPARE(pdmvTstPoints(*h.display->dataSources().first()).first(), QPointF(60, datum ? 970 : 1000));
    // Each branch changes one thing in the model and nothing in the display. The item has to hear
    // of it through its own connections to the curve, the index and the well.
    if (change == QLatin1String("curve unit"))
        qSharedPointerCast<PdmNumericCurve>(dt->curve())->setUnit(Unit(QStringLiteral("us/m")));
    else if (change == QLatin1String("index data"))
        index->setData({2000, 2001, 2002});
    else if (datum)
        well->setRotaryTable(40.0, Unit(QStringLiteral("m")));
    else
        index->setUnit(Unit(QStringLiteral("ft")));
    // Gives queued work the chance to run before the count is checked, so an item wrongly set for
    // removal would be gone by now.
    QApplication::processEvents();
    QCOMPARE(h.display->dataSources().size(), 1);
    const QPointF got = pdmvTstPoints(*h.display->dataSources().first()).first();
    // The expected values come from a multiplication by 0.3048 and may differ from the converted
    // ones in the last digits, so the comparison is a relative one.
    QVERIFY2(qFuzzyCompare(got.x(), first.x()) && qFuzzyCompare(got.y(), first.y()),
             qPrintable(QStringLiteral("%1, %2").arg(got.x()).arg(got.y())));
}

// The lithology manager's change recolours the points filled by lithology.
void TstPdmvMultiCrossPlotDisplay::lithologyCatalogueRecolours()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    m.lithologies.addLithology(Lithology(7, -1, QStringLiteral("Areia"), QString(), QString(), QColor(255, 255, 0)), true);
    const PdmSharedWell well = m.well(QStringLiteral("A"));
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("RUN1"), {100, 110});
    m.curve(m.intervals(well, {95}, {112}), QStringLiteral("LITO"), QString(), {7}, lithologyInternalCodeTag());
    QStringList messages;
    QVERIFY(h.display->addCurves({m.curve(group, QStringLiteral("X"), QString(), {1, 2}),
                                  m.curve(group, QStringLiteral("Y"), QString(), {1, 4})},
                                 &messages, false));
    h.display->setPointStyling(0, 4, 0, 0, {});
    PdmvMultiCrossPlotDataSrc *source = h.display->dataSources().first();
    double z = 0;
    QVERIFY(source->zValue(0, &z));
    QCOMPARE(z, 255.0 * 65536 + 255 * 256);
    // Enters code 7 again, now in blue. The lithology curve is untouched, so a new colour can come
    // just from looking the code up again.
    m.lithologies.addLithology(Lithology(7, -1, QStringLiteral("Areia"), QString(), QString(), QColor(0, 0, 255)), true);
    // The signal is sent by hand to announce the change. The colour is read straight after it, so
    // the display has to respond within the signal and not later from the event loop.
    emit m.lithologies.lithologiesChanged();
    QVERIFY(source->zValue(0, &z));
    QCOMPARE(z, 255.0);
}

// A layer added through the layer manager recolours the points filled by layer.
void TstPdmvMultiCrossPlotDisplay::layerCatalogueRecolours()
{
    MarkerTestProject p;
    QVERIFY2(p.ok, qPrintable(p.message));
    pdmvLayerInstallEvaluator();
    // Layer A runs from 100 to 130 in red. Row 4 of the well built next lies at 100 + 4 x 10 =
    // 140, below it, and is therefore white until another layer covers that depth.
    pdmvAddLayer(&p, QStringLiteral("A"), QStringLiteral("FM"), 100, 130, QStringLiteral("solid 255 0 0"));
    const PdmvLayerWell w = pdmvLayerWell(&p, 10, 100, 10, [](double d) { return d; });
    PdmvTstHost host;
    QString error;
    // The display gets the layer manager and no lithology manager. Colouring by layer has to work
    // without the second.
    std::unique_ptr<PdmvMultiCrossPlotDisplay> display(host.graphic.createMultiCrossPlotDisplay(
        PdmvMultiCrossPlotDisplay::CurveIndex, &p.dm, p.layers(), nullptr, PdmSharedProject(), &error));
    QVERIFY2(display, qPrintable(error));
    QStringList messages;
    QVERIFY2(display->addCurves({PdmConstWorkCurve::create(w.gr)}, &messages, false), qPrintable(messages.join('\n')));
    display->setPointStyling(0, 3, 0, 0, {});
    PdmvMultiCrossPlotDataSrc *source = display->dataSources().first();
    double z = 0;
    QVERIFY(source->zValue(4, &z));
    QCOMPARE(z, 16777215.0);
    // Layer B covers 135 to 145 and so takes in row 4. No styling call follows: the display must
    // notice the new layer itself and turn the point green, 255 x 256 = 65280.
    pdmvAddLayer(&p, QStringLiteral("B"), QStringLiteral("ZN"), 135, 145, QStringLiteral("solid 0 255 0"));
    QVERIFY(source->zValue(4, &z));
    QCOMPARE(z, 255.0 * 256);
}

void TstPdmvMultiCrossPlotDisplay::deletedCurveLeavesThroughQueuedRemoval()
{
    // Two items share the curve x and differ in Y. Deleting y must take the first along and leave
    // the second, which shows that the removal goes by the item's own curves.
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    h.project->addWell(PdmWellHandle(well));
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("RUN1"), {1, 2, 3});
    const auto x = m.curve(group, QStringLiteral("X"), QString(), {1, 2, 3});
    const auto y = m.curve(group, QStringLiteral("Y"), QString(), {2, 4, 7});
    const auto z = m.curve(group, QStringLiteral("Z"), QString(), {5, 4, 3});
    QStringList messages;
    QVERIFY(h.display->addCurves({x, y}, &messages, false));
    QVERIFY(h.display->addCurves({x, z}, &messages, false));
    QSignalSpy aboutToGo(h.display.get(), &PdmvMultiCrossPlotDisplay::dataSrcAboutToBeRemoved);
    QSignalSpy gone(h.display.get(), &PdmvMultiCrossPlotDisplay::dataSrcRemoved);
    QVERIFY(group->removeCurveObject(y->curve(), m.dm.get()));
    // Still there while the model's change is being told.
    QCOMPARE(gone.count(), 0);
    QCOMPARE(h.display->dataSources().size(), 2);
    // Waits while the event loop runs, since the removal is carried out from there. The count read
    // before this wait proves that it did not happen inside removeCurveObject.
    QTRY_COMPARE(gone.count(), 1);
    QCOMPARE(aboutToGo.count(), 1);
    QCOMPARE(h.display->dataSources().size(), 1);
    // The source left over is asked for its curves, because a count of one would also be right if
    // the wrong item had gone.
    QVERIFY(h.display->dataSources().first()->hasSameCurves({x, z}));
    // Lets whatever is still queued run while the display and the model exist, before the host is
    // torn down at the end of the test.
    QCoreApplication::processEvents();
}

void TstPdmvMultiCrossPlotDisplay::firstDataTakeTheStyleUnits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("curveStyle");
    QTest::addColumn<QString>("indexStyle");
    QTest::addColumn<QString>("xUnit");
    QTest::addColumn<QString>("yUnit");
    QTest::addColumn<QPointF>("first");
    const int pair = PdmvMultiCrossPlotDisplay::CurvePair, index = PdmvMultiCrossPlotDisplay::CurveIndex,
              duplicates = PdmvMultiCrossPlotDisplay::DupSamples;
    // DT 60 us/ft against RHOB 2.5 g/cm3 at 1000 m.
    QTest::newRow("pair: sonic shown in us/m") << pair << "us/m" << "" << "us/m" << "g/cm3" << QPointF(60 / 0.3048, 2.5);
    // A slowness cannot be turned into a density, so this style unit is passed over and the
    // curve's own us/ft is used.
    QTest::newRow("pair: a style unit that does not convert")
        << pair << "g/cm3" << "" << "us/ft" << "g/cm3" << QPointF(60, 2.5);
    // The index has a style of its own, so 1000 m is shown as 1000 / 0.3048, about 3280.84 ft.
    QTest::newRow("curve against index: depth shown in ft")
        << index << "us/m" << "ft" << "us/m" << "ft" << QPointF(60 / 0.3048, 1000 / 0.3048);
    // The two samples at index 1000 are 60 and 70 and make one point. Both axes show the same
    // curve, so both take its style unit.
    QTest::newRow("duplicates: both axes in the style unit")
        << duplicates << "us/m" << "" << "us/m" << "us/m" << QPointF(60 / 0.3048, 70 / 0.3048);
}

// An empty display takes its units from the first data in the units their styles show them in.
void TstPdmvMultiCrossPlotDisplay::firstDataTakeTheStyleUnits()
{
    QFETCH(int, kind);
    QFETCH(QString, curveStyle);
    QFETCH(QString, indexStyle);
    QFETCH(QString, xUnit);
    QFETCH(QString, yUnit);
    QFETCH(QPointF, first);
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(kind, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("RUN1"), {1000, 1000, 1001});
    const auto dt = m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 70, 80});
    const auto rhob = m.curve(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.5, 2.4, 2.3});
    // The attribute must be there before the curves are added, since the empty display settles its
    // units on the first item.
    dt->curve()->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), curveStyle);
    if (!indexStyle.isEmpty())
        group->index()->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), indexStyle);
    QStringList messages;
    QVERIFY2(h.display->addCurves(kind == PdmvMultiCrossPlotDisplay::CurvePair ? QList<PdmSharedConstWorkCurve>{dt, rhob}
                                                                                 : QList<PdmSharedConstWorkCurve>{dt},
                                  &messages, false),
             qPrintable(messages.join('\n')));
    QCOMPARE(h.display->workUnitX().symbol(), Unit(xUnit).symbol());
    QCOMPARE(h.display->workUnitY().symbol(), Unit(yUnit).symbol());
    const QPointF got = pdmvTstPoints(*h.display->dataSources().first()).first();
    // A relative tolerance, because the expected values are divisions that cannot be represented
    // exactly. The message prints 17 digits, enough to tell two doubles apart.
    QVERIFY2(std::abs(got.x() - first.x()) < 1e-9 * std::abs(first.x()) &&
                 std::abs(got.y() - first.y()) < 1e-9 * std::abs(first.y()),
             qPrintable(QStringLiteral("%1, %2").arg(got.x(), 0, 'g', 17).arg(got.y(), 0, 'g', 17)));
}

// The only item given curves the axes cannot show takes the units their styles show them in.
void TstPdmvMultiCrossPlotDisplay::replacedCurvesTakeTheStyleUnits()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("RUN1"), {1000, 1001});
    const auto dt = m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 70});
    const auto rhob = m.curve(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.5, 2.4});
    QStringList messages;
    QVERIFY(h.display->addCurves({dt, rhob}, &messages, false));
    // The new curves come with density first, the reverse of what is shown. The axes hold us/ft
    // and g/cm3, and neither can show the curve it is now given.
    const auto density = m.curve(group, QStringLiteral("RHOZ"), QStringLiteral("g/cm3"), {2.2, 2.1});
    const auto sonic = m.curve(group, QStringLiteral("DTCO"), QStringLiteral("us/ft"), {90, 100});
    density->curve()->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("kg/m3"));
    sonic->curve()->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("us/m"));
    PdmvMultiCrossPlotDataSrc *source = h.display->dataSources().first();
    QSignalSpy units(h.display.get(), &PdmvMultiCrossPlotDisplay::axesWorkUnitChanged);
    QVERIFY2(h.display->replaceCurves(source, {density, sonic}, &error), qPrintable(error));
    QCOMPARE(h.display->workUnitX().symbol(), Unit(QStringLiteral("kg/m3")).symbol());
    QCOMPARE(h.display->workUnitY().symbol(), Unit(QStringLiteral("us/m")).symbol());
    // Both units change, yet the signal comes once, after a single step. A listener thus does not
    // see one axis changed and the other still in its old unit.
    QCOMPARE(units.count(), 1);
    const QPointF got = pdmvTstPoints(*source).first();
    // 2.2 g/cm3 is 2200 kg/m3, and 90 us/ft is 90 / 0.3048, about 295.28 us/m.
    QVERIFY2(qFuzzyCompare(got.x(), 2200.0) && qFuzzyCompare(got.y(), 90 / 0.3048),
             qPrintable(QStringLiteral("%1, %2").arg(got.x()).arg(got.y())));
}

void TstPdmvMultiCrossPlotDisplay::onlyItemTakesAnUnconvertibleUnit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("xUnit");
    QTest::addColumn<QString>("yUnit");
    const int pair = PdmvMultiCrossPlotDisplay::CurvePair, index = PdmvMultiCrossPlotDisplay::CurveIndex;
    // Milliseconds are a time and convert to none of the units in use here: slowness, density or
    // length. The other axis keeps its unit in each of these rows.
    QTest::newRow("pair: the vertical curve") << pair << 1 << "curve" << "us/ft" << "ms";
    QTest::newRow("curve against index: the curve") << index << 1 << "curve" << "ms" << "m";
    QTest::newRow("curve against index: the index") << index << 1 << "index" << "us/ft" << "ms";
    // One of two items cannot be shown in the units of the other: it leaves, the units stay.
    QTest::newRow("pair: one of two items") << pair << 2 << "curve" << "us/ft" << "g/cm3";
}

// The only item whose curve or index comes to a unit the axes cannot convert stays, and the axes
// take the units it is shown in.
void TstPdmvMultiCrossPlotDisplay::onlyItemTakesAnUnconvertibleUnit()
{
    QFETCH(int, kind);
    QFETCH(int, items);
    QFETCH(QString, change);
    QFETCH(QString, xUnit);
    QFETCH(QString, yUnit);
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(kind, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("RUN1"), {1000, 1001});
    const auto dt = m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 70});
    const auto rhob = m.curve(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.5, 2.4});
    const auto other = m.curve(group, QStringLiteral("RHOZ"), QStringLiteral("g/cm3"), {2.2, 2.1});
    const bool pair = kind == PdmvMultiCrossPlotDisplay::CurvePair;
    QStringList messages;
    QVERIFY(h.display->addCurves(pair ? QList<PdmSharedConstWorkCurve>{dt, rhob} : QList<PdmSharedConstWorkCurve>{dt},
                                 &messages, false));
    // The second item shares DT with the first but has its own density curve, so the change to
    // rhob touches the first item alone.
    if (items == 2)
        QVERIFY(h.display->addCurves({dt, other}, &messages, false));
    QSignalSpy units(h.display.get(), &PdmvMultiCrossPlotDisplay::axesWorkUnitChanged);
    const auto changed = pair ? rhob : dt;
    if (change == QLatin1String("index"))
        qSharedPointerCast<PdmNumericIndex>(group->index())->setUnit(Unit(QStringLiteral("ms")));
    else
        qSharedPointerCast<PdmNumericCurve>(changed->curve())->setUnit(Unit(QStringLiteral("ms")));
    // With one item the count is 1 from the start. With two, the item that can no longer be shown
    // leaves from the event loop, so the wait is needed before the units are checked.
    QTRY_COMPARE_WITH_TIMEOUT(h.display->dataSources().size(), 1, 20000);
    QCOMPARE(h.display->workUnitX().symbol(), Unit(xUnit).symbol());
    QCOMPARE(h.display->workUnitY().symbol(), Unit(yUnit).symbol());
    // The only item brings its new unit to the axis, which is announced once. Where another item
    // remains, the units it is shown in must not move and no signal may come.
    QCOMPARE(units.count(), items == 1 ? 1 : 0);
    // The controller keeps a unit for its limits. It must follow the axis, or limits typed later
    // would be read in the old unit.
    QCOMPARE(h.display->xAxeController()->limitsUnit().symbol(), Unit(xUnit).symbol());
    const QList<QPointF> points = pdmvTstPoints(*h.display->dataSources().first());
    QCOMPARE(points.size(), 2);
    // The numbers stay as they are: only their unit changed.
    QCOMPARE(points.first(), items == 2 ? QPointF(60, 2.2) : pair ? QPointF(60, 2.5) : QPointF(60, 1000));
}

// A swap takes each axis's markers, grid and title font to the other axis (each title keeps its
// text angle), and keeps the style of a pair of two wells; a second swap gives everything back.
void TstPdmvMultiCrossPlotDisplay::swapCarriesWhatBelongsToEachAxis()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = h.model;
    const PdmSharedWell a = m.well(QStringLiteral("A")), b = m.well(QStringLiteral("B"));
    const PdmSharedCurveGroup ga = m.group(a, QStringLiteral("RUN1"), {1000, 1001});
    const PdmSharedCurveGroup gb = m.group(b, QStringLiteral("RUN1"), {1000, 1001});
    const auto dt = m.curve(ga, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 70});
    const auto rhob = m.curve(gb, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.5, 2.4});
    // Marks and fills follow the well of the X curve, here A. The single item has A on X and B on
    // Y, so the chosen axis decides which look it gets.
    h.display->setPointStyling(1, 1, 0, 0, {});
    QStringList messages;
    QVERIFY(h.display->addCurves({dt, rhob}, &messages, false));
    PdmvMultiCrossPlotDataSrc *source = h.display->dataSources().first();
    // Asks the series for its marks on each call instead of keeping a pointer, since styling may
    // give the series another style object.
    const auto marks = [&]() {
        const SgMarkStyle *mark = h.display->series(source)->markerStyle();
        return QStringList{QString::number(mark->type()), penColor(mark).name(), brushColor(mark).name()};
    };
    const QStringList styled = marks();
    // A horizontal line at RHOB 2.45 and a vertical band over DT 65 to 75.
    PdmvAxeMarkerList *horizontal = h.display->hAxeMarkerList();
    // The lists are named after the direction of the marks, not the axis that gives their values:
    // a horizontal line sits at a value of the vertical axis. So the horizontal list holds a RHOB
    // value and the vertical one DT values.
    PdmvAxeMarkerList *vertical = h.display->vAxeMarkerList();
    // For a line just the first number counts. The 0 passed as its end is not kept, and the line
    // later reads 2.45 at both ends.
    horizontal->addMarker(QStringLiteral("topo"), PdmvAxeMarkerList::Line, true, true, false, 2.45, 0);
    vertical->addMarker(QStringLiteral("faixa"), PdmvAxeMarkerList::Band, true, true, false, 65, 75);
    h.display->gridX()->setVisible(true);
    h.display->gridX()->style()->pen()->setColor(SgColor(255, 0, 0));
    h.display->gridY()->setVisible(false);
    h.display->gridY()->style()->pen()->setColor(SgColor(0, 0, 255));
    SgTextArea *hTitle = h.display->hAxeTitleArea();
    SgTextArea *vTitle = h.display->vAxeTitleArea();
    hTitle->style()->font()->setSize(14);
    hTitle->setAngle(0);
    vTitle->style()->font()->setSize(9);
    vTitle->setAngle(90);
    // Describes six things in a fixed order: the horizontal and the vertical markers, the X and
    // the Y grid, and the two titles. For a grid it gives the visibility and the red part of the
    // pen, 255 for the red grid and 0 for the blue one.
    const auto axisThings = [&]() {
        QStringList out;
        for (PdmvAxeMarkerList *list : {horizontal, vertical}) {
            QStringList markers;
            for (int i = 0; i < list->count(); ++i)
                markers << QStringLiteral("%1 %2 %3-%4")
                               .arg(list->markerName(i))
                               .arg(list->markerType(i))
                               .arg(list->markerValue(i, false))
                               .arg(list->markerValue(i, true));
            out << markers.join(QLatin1Char(','));
        }
        for (SgGrid *grid : {h.display->gridX(), h.display->gridY()})
            out << QStringLiteral("%1 %2").arg(grid->visible()).arg(grid->style()->pen()->color().r());
        for (SgTextArea *title : {hTitle, vTitle})
            out << QStringLiteral("%1 %2").arg(title->style()->font()->size()).arg(title->angle());
        return out;
    };
    const QStringList before = axisThings();
    QCOMPARE(before, (QStringList{"topo 0 2.45-2.45", "faixa 1 65-75", "1 255", "0 0", "14 0", "9 90"}));
    // In the list that follows, the first two, the middle two and the font sizes 14 and 9 change
    // places, while the angles 0 and 90 stay. An angle belongs to the side where the title stands
    // and not to the curve it names.
    h.display->swapAxes();
    // RHOB is on the horizontal axis now, and its marker with it.
    QCOMPARE(axisThings(), (QStringList{"faixa 1 65-75", "topo 0 2.45-2.45", "0 0", "1 255", "9 0", "14 90"}));
    // The style axes were 0 because DT of well A was on X. It is on Y now, so they must become 1;
    // left at 0 they would give the item the marks of well B at the next styling.
    QCOMPARE(h.display->geoStyleAxis(), 1);
    QCOMPARE(h.display->fillStyleAxis(), 1);
    // Styled again with the display's settings, the item keeps its well's marks.
    h.display->setPointStyling(1, 1, h.display->geoStyleAxis(), h.display->fillStyleAxis(), {});
    QCOMPARE(marks(), styled);
    h.display->swapAxes();
    QCOMPARE(axisThings(), before);
    QCOMPARE(h.display->geoStyleAxis(), 0);
    // Styling again after the second swap shows that the stored axes, and not merely the marks on
    // screen, are back to what they were.
    h.display->setPointStyling(1, 1, h.display->geoStyleAxis(), h.display->fillStyleAxis(), {});
    QCOMPARE(marks(), styled);
}

// Supplies main with the application object that the canvas, a widget, needs in order to be shown.
// The include after it brings in the moc output, required because the test class with Q_OBJECT is
// defined in a source file and not in a header.
QTEST_MAIN(TstPdmvMultiCrossPlotDisplay)
#include "tst_pdmvMultiCrossPlotDisplay.moc"
