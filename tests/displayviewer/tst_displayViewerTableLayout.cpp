/*
 * Builds the window around a value table on small fixture groups and checks what it takes over
 * from that table: title, tool bar, status and change signals, and the datum in use. Each test
 * makes its own window on the stack from the managers in the harness, which is set up and torn
 * down around each test and data row. The closing test opens an edition and answers the question
 * about it through a message sink, so no real box has to be clicked.
 */
#include "displayViewerTableLayout.h"
#include "displayViewerTableModel.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmWell.h"
#include "pdmvDatumComboButton.h"
#include "tableFixture.h"
#include "tableWidgetHarness.h"
#include "zornaTestUnits.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

// The window of a table display: its title, tool bar and relays, and the close check.
class tst_DisplayViewerTableLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void titles_data();
    void titles();
    void relaysNamesAndStatus();
    void sequentialIndexHidesTheDatum();
    void closingAnswers_data();
    void closingAnswers();

private:
    TableWidgetHarness h;
};

void tst_DisplayViewerTableLayout::initTestCase()
{
    // When this check fails, Qt Test skips all the test functions, so a missing unit table shows
    // up once, with its message, and not as many odd failures.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void tst_DisplayViewerTableLayout::init()
{
    h.setUp();
}

void tst_DisplayViewerTableLayout::cleanup()
{
    h.tearDown();
}

void tst_DisplayViewerTableLayout::titles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("solo");
    // Kind 0 passes a null group, 1 a group without a well and 2 a group whose well is P-1; "solo"
    // is the well's name only in the last case.
    QTest::newRow("no group") << 0 << QStringLiteral("<b>Nenhum dado selecionado</b>")
                              << QStringLiteral("Visualizador tabular");
    QTest::newRow("group without well") << 1 << QStringLiteral("<b>Perfil</b>") << QStringLiteral("Visualizador tabular");
    QTest::newRow("group of a well") << 2 << QStringLiteral("<b>P-1 : Perfil</b>") << QStringLiteral("P-1");
}

void tst_DisplayViewerTableLayout::titles()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, solo);
    PdmSharedCurveGroup group;
    PdmSharedWell well;
    if (kind > 0)
        group = tableFixtureGroup(h.dm.get(), TableNumeric, 3, h.lithoSemantic);
    if (kind > 1) {
        well = h.dm->createShared(new PdmWell(QStringLiteral("P-1")));
        group->setWell(well);
    }
    DisplayViewerTableLayout window(h.dm.get(), group, {}, nullptr, h.litho.get());
    // The spy is attached after construction, so the count of one below covers just the explicit
    // updateWidgetName() call.
    QSignalSpy names(&window, &DisplayViewerWidget::updateDisplayName);
    window.updateWidgetName();
    QCOMPARE(window.titleText(), title);
    // findChild() takes the first QLabel it meets, so this holds as long as the title is the label
    // found first.
    QCOMPARE(window.findChild<QLabel *>()->text(), title);
    QCOMPARE(window.toolBar()->windowTitle(), QStringLiteral("Visualizador de tabelas"));
    QCOMPARE(window.toolBar()->objectName(), QStringLiteral("TableViewerDisplayToolBar"));
    QCOMPARE(window.property("solo").toString(), solo);
    QCOMPARE(names.count(), 1);
    QVERIFY(window.table()->canClose());
    // The tip lists GR, LITO and TXT; the multiple curve M, which the fixture also makes, is not
    // named in it.
    if (kind == 2) {
        QCOMPARE(window.property("tip").toString(),
                 QStringLiteral("Tabela de valores das curvas: GR, LITO, TXT."));
    }
}

void tst_DisplayViewerTableLayout::relaysNamesAndStatus()
{
    h.group = tableFixtureGroup(h.dm.get(), TableNumeric, 3, h.lithoSemantic);
    DisplayViewerTableLayout window(h.dm.get(), h.group, {}, nullptr, h.litho.get());
    QSignalSpy status(&window, &DisplayViewerWidget::updateDisplayStatus);
    QSignalSpy changed(&window, &DisplayViewerWidget::displayChanged);
    // The message is set on the table, not on the window: updateWidgetStatus() has to copy it
    // upwards and emit the signal.
    window.table()->setProperty("displayMessage", QStringLiteral("limites"));
    window.updateWidgetStatus();
    QCOMPARE(window.property("displayMessage").toString(), QStringLiteral("limites"));
    QVERIFY(status.count() >= 1);
    // An edition opened and finished without a change in between still has to emit displayChanged,
    // and once only.
    window.table()->startEdition();
    window.table()->finishEdition();
    QCOMPARE(changed.count(), 1);
    // The datum chosen in the window's tool bar is the table's and its "currentDatum".
    window.table()->datumAction()->setDatumMode(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false));
    QCOMPARE(window.table()->workDatum(), PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false));
    QVERIFY(!window.property("currentDatum").toString().isEmpty());
}

void tst_DisplayViewerTableLayout::sequentialIndexHidesTheDatum()
{
    h.group = tableFixtureGroup(h.dm.get(), TableSequential, 3, h.lithoSemantic);
    DisplayViewerTableLayout window(h.dm.get(), h.group, {}, nullptr, h.litho.get());
    // An empty configuration is enough here: the group's sequential index, which has no depths, is
    // what hides the datum action.
    window.setTableConfiguration(QVariantMap(), h.litho.get());
    QVERIFY(!window.table()->datumAction()->isVisible());
    // The request is ignored, so the datum stays equal to a default-constructed mode.
    window.table()->changeWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, true));
    QCOMPARE(window.table()->workDatum(), PdmDepthVisualizationMode());
}

void tst_DisplayViewerTableLayout::closingAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("save") << int(QMessageBox::Yes) << true;
    QTest::newRow("discard") << int(QMessageBox::No) << true;
    QTest::newRow("cancel keeps the edition") << int(QMessageBox::Cancel) << false;
}

void tst_DisplayViewerTableLayout::closingAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    h.group = tableFixtureGroup(h.dm.get(), TableNumeric, 3, h.lithoSemantic);
    DisplayViewerTableLayout window(h.dm.get(), h.group, {}, nullptr, h.litho.get());
    QStringList titles;
    // The sink stands in for the message box: it records the title and returns the row's answer.
    window.table()->setMessageSink([&](QWidget *, const QString &title, const QString &, bool) {
        titles.append(title);
        return QMessageBox::StandardButton(answer);
    });
    window.table()->startEdition();
    QCOMPARE(window.table()->canClose(), closes);
    QCOMPARE(titles, QStringList{QStringLiteral("Tabela em modo de edição")});
    // Save and discard both end the edition, while Cancel leaves it open and canClose() returns
    // false.
    QCOMPARE(window.table()->isEditing(), !closes);
}

// QTEST_MAIN creates the QApplication that widgets need. The .moc include below is required
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_DisplayViewerTableLayout)
#include "tst_displayViewerTableLayout.moc"
