// The depth tables under the marker and layer panels: their shape and texts, typed depths read
// with either decimal separator, a retyped depth changing nothing, Delete over several cells as
// one undo step, the work unit, the refreshes that follow the catalogue, and style cells that
// refuse texts which are not styles.
#include "markerCatalogueFixture.h"
#include "refusedEdit.h"

#include "displayViewerLayerPanelTableModel.h"
#include "displayViewerLayerPanelTableWidget.h"
#include "displayViewerMarkerPanelTableModel.h"
#include "displayViewerMarkerPanelTableWidget.h"
#include "markerStyleTextEvaluator.h"
#include "pdmLayer.h"
#include "pdmMarker.h"
#include "pdmStyleFormatScope.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QUndoCommand>

namespace {
// Kept as an int because the table classes are handed the mode as a plain number. The mode object
// is built from it only where wellDepth() is called with one.
const int kSeaLevel = PdmDepthVisualizationMode::SeaLevel;

// Asks the manager afresh on every call. cleanup() and ownEditRefreshesOnlyItsCell() destroy the
// manager instance, so a stack pointer kept across tests would belong to a manager that is gone.
PdmuUndoStack *panelTableStack()
{
    return PdmuUndoManager::instance()->undoStack();
}

// Counts the dataChanged signals that cover every well cell of the table.
int panelTableFullRefreshes(const QSignalSpy &spy, const QAbstractItemModel *model, int firstWellColumn)
{
    int count = 0;
    for (const QList<QVariant> &args : spy) {
        // dataChanged carries the top left index first and the bottom right one second.
        const QModelIndex from = args.at(0).toModelIndex();
        const QModelIndex to = args.at(1).toModelIndex();
        // The range may start left of the wells but must end at the table's last cell. In the
        // layer panel with three wells, (0,2) to (1,4) and (0,0) to (1,4) both count, while an
        // edit of W1's top, (0,2) to (0,2), does not. With a single row and a single well a cell
        // refresh would look like a full one, so the tables compared here need more than one well.
        if (from.row() == 0 && from.column() <= firstWellColumn && to.row() == model->rowCount() - 1
            && to.column() == model->columnCount() - 1)
            ++count;
    }
    return count;
}
} // namespace

// Each test, and each row of a data-driven test, runs against its own catalogue: init() builds the
// project with one marker and one layer, and cleanup() drops the undo stack and the project again.
// The tests drive the table models directly, or the widgets where keys and editors matter, then
// check three places: the cell's texts, the number of steps on the shared undo stack, and the
// depth held by the marker manager.
class TstDisplayViewerPanelDepthTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void modelsPassTheTester();
    void shapeAndTexts();
    // Qt Test pairs a data slot with its test by name, so the two have to be renamed together.
    void languageDepths_data();
    void languageDepths();
    void typedDepth_data();
    void typedDepth();
    void refusedDepthInEditor_data();
    void refusedDepthInEditor();
    void deleteIsOneStep();
    void deleteOnLeadingColumnsPushesNothing();
    void layerWithoutBase();
    void wellRenameUpdatesHeader();
    void feetForDisplayAndTyping();
    void measuredFromTheLogsDatum();
    void measuredFollowsTheLogsDatum();
    void ownEditRefreshesOnlyItsCell();
    void styleCell_data();
    void styleCell();

private:
    std::unique_ptr<MarkerTestProject> m_p;
    // Installed by address in init() and taken out in cleanup(). As a member it outlives every
    // test that evaluates a style through it.
    MarkerStyleTextEvaluator m_evaluator;
    // The keys under which the marker manager and the layer manager find the two fixture objects.
    QString m_marker;
    QString m_layer;
    // The order fixes the columns: W1, W2 and W3 are columns 0 to 2 of the marker panel and 2 to 4
    // of the layer panel. The fixture's layer has no depth in W3, which supplies the empty cell
    // some tests need.
    QList<PdmSharedWell> wells() const { return {m_p->w1, m_p->w2, m_p->w3}; }
};

void TstDisplayViewerPanelDepthTables::initTestCase()
{
    QString error;
    // A failure here stops the whole run, since Qt Test runs no test function once initTestCase()
    // has failed. The depth conversions below need the units.
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstDisplayViewerPanelDepthTables::init()
{
    m_p = std::make_unique<MarkerTestProject>();
    // A failed check in init() makes Qt Test skip the test function, so no test runs on a project
    // that did not come up.
    QVERIFY2(m_p->ok, qPrintable(m_p->message));
    PdmStyleTextEvaluator::install(&m_evaluator);
    // 1500.5 m is the depth in W1 and 1620.25 m the one in W2, both below sea level.
    m_marker = m_p->marker(QStringLiteral("Topo A"), QStringLiteral("Formação"), 1500.5, 1620.25);
    // The depths go well by well, top before base: W1 has 1000 and 1100, W2 has 1050 and 1150. So
    // row 0 of the panel reads 1000 and 1050, and row 1 reads 1100 and 1150.
    m_layer = m_p->layer(QStringLiteral("L"), QStringLiteral("Camadas"), 1000.0, 1100.0, 1050.0, 1150.0);
}

void TstDisplayViewerPanelDepthTables::cleanup()
{
    // The undo steps go first, while the project they were made for still exists.
    PdmuUndoManager::destroyInstance();
    m_p.reset();
    PdmStyleTextEvaluator::install(nullptr);
    // Restored here and not at the end of languageDepths(), because cleanup() also runs after a
    // failed check. A Brazilian locale left behind would turn expected texts such as 1000.0000
    // into 1000,0000 in the tests that follow.
    QLocale::setDefault(QLocale::c());
}

void TstDisplayViewerPanelDepthTables::modelsPassTheTester()
{
    DisplayViewerMarkerPanelTableModel markers(m_p->markers.get(), wells(), Unit(QStringLiteral("m")), kSeaLevel, false,
                                               PdmSharedSemantic());
    DisplayViewerLayerPanelTableModel layers(m_p->layers(), wells(), Unit(QStringLiteral("m")), kSeaLevel, false,
                                             PdmSharedSemantic());
    // The testers are attached while the models still have no object, so they also watch the
    // change from no object to a marker or a layer. What they find is reported as a failure of
    // this test.
    QAbstractItemModelTester t1(&markers, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t2(&layers, QAbstractItemModelTester::FailureReportingMode::QtTest);
    markers.setObject(m_p->markers->object(m_marker));
    layers.setObject(m_p->layers()->object(m_layer));
    QVERIFY(markers.setData(markers.index(0, 0), QStringLiteral("1400"), Qt::EditRole));
    // Clears W1's depth, typed just above, together with W2's. The undo that follows then makes
    // the model announce a change it did not start itself.
    markers.clearDepths({markers.index(0, 0), markers.index(0, 1)});
    panelTableStack()->undo();
    layers.setObject(PdmSharedMarkerBaseObject());
    // Without an object the cell holds an invalid QVariant, not just an empty text.
    QCOMPARE(layers.data(layers.index(0, 2)), QVariant());
}

void TstDisplayViewerPanelDepthTables::shapeAndTexts()
{
    DisplayViewerLayerPanelTableModel layers(m_p->layers(), wells(), Unit(QStringLiteral("m")), kSeaLevel, false,
                                             PdmSharedSemantic());
    layers.setObject(m_p->layers()->object(m_layer));
    // Two rows for the layer's top and base, and five columns: style, marker name and the three
    // wells.
    QCOMPARE(layers.rowCount(), 2);
    QCOMPARE(layers.columnCount(), 5);
    QStringList headers;
    for (int c = 0; c < layers.columnCount(); ++c)
        headers << layers.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"Estilo", "Marcador", "W1", "W2", "W3"}));
    QCOMPARE(layers.headerData(0, Qt::Vertical).toString(), QStringLiteral("Topo"));
    QCOMPARE(layers.headerData(1, Qt::Vertical).toString(), QStringLiteral("Base"));
    QCOMPARE(layers.index(0, 1).data().toString(), QStringLiteral("L_t"));
    QCOMPARE(layers.index(1, 1).data().toString(), QStringLiteral("L_b"));
    QCOMPARE(layers.index(0, 2).data().toString(), QStringLiteral("1000.0000"));
    QCOMPARE(layers.index(1, 3).data().toString(), QStringLiteral("1150.0000"));
    // A well without a depth shows an empty text, not the number that stands for no depth.
    QCOMPARE(layers.index(1, 4).data().toString(), QString());
    // 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128). Only the depth cell is asked to align
    // so; the style cell leaves the choice to the view.
    QCOMPARE(layers.index(0, 2).data(Qt::TextAlignmentRole).toInt(), 130);
    QVERIFY(!layers.index(0, 0).data(Qt::TextAlignmentRole).isValid());
    // 33 is selectable (1) plus enabled (32), and 35 adds editable (2). The marker's name can
    // therefore be selected but not typed over, while the style and the depths can be edited.
    QCOMPARE(int(layers.flags(layers.index(0, 1))), 33);
    QCOMPARE(int(layers.flags(layers.index(0, 0))), 35);
    QCOMPARE(int(layers.flags(layers.index(0, 2))), 35);

    DisplayViewerMarkerPanelTableModel markers(m_p->markers.get(), wells(), Unit(QStringLiteral("m")), kSeaLevel, false,
                                               PdmSharedSemantic());
    // Before an object is set the well cells exist but cannot be edited. The same cell turns
    // editable, 35, once the marker is set.
    QCOMPARE(int(markers.flags(markers.index(0, 0))), 33);
    QCOMPARE(markers.index(0, 0).data(), QVariant());
    markers.setObject(m_p->markers->object(m_marker));
    // The marker panel has no leading columns, so its columns are just the three wells.
    QCOMPARE(markers.columnCount(), 3);
    QCOMPARE(int(markers.flags(markers.index(0, 0))), 35);
    QCOMPARE(markers.index(0, 0).data().toString(), QStringLiteral("1500.5000"));
    QVERIFY(!markers.headerData(0, Qt::Vertical).isValid());
    {
        // The comma holds only until the closing brace. The display text is padded to four
        // decimals, 1620,2500, while the edit text drops the trailing zeros, 1620,25.
        const PdmStyleUtils::FormatScope comma(false, ',');
        QCOMPARE(markers.index(0, 1).data().toString(), QStringLiteral("1620,2500"));
        QCOMPARE(markers.index(0, 1).data(Qt::EditRole).toString(), QStringLiteral("1620,25"));
    }
}

void TstDisplayViewerPanelDepthTables::languageDepths_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("edited");

    QTest::newRow("pt") << QLocale(QLocale::Portuguese, QLocale::Brazil) << QStringLiteral("1500,5000")
                        << QStringLiteral("1500,5");
    QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("1500.5000")
                        << QStringLiteral("1500.5");
}

// The depths take the interface language's separator, and its text typed back is the same depth.
void TstDisplayViewerPanelDepthTables::languageDepths()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    QFETCH(QString, edited);
    // Set before the model is asked for any text; cleanup() puts the C locale back.
    QLocale::setDefault(locale);
    DisplayViewerMarkerPanelTableModel model(m_p->markers.get(), wells(), Unit(QStringLiteral("m")), kSeaLevel, false,
                                             PdmSharedSemantic());
    model.setObject(m_p->markers->object(m_marker));
    QCOMPARE(model.index(0, 0).data().toString(), shown);
    QCOMPARE(model.index(0, 0).data(Qt::EditRole).toString(), edited);
    // False here means that nothing changed: the edit text, read back with the same separator,
    // gives the depth already stored. Opening an editor and leaving it as it was must not add an
    // undo step.
    QVERIFY(!model.setData(model.index(0, 0), edited, Qt::EditRole));
    QCOMPARE(panelTableStack()->count(), 0);
}

void TstDisplayViewerPanelDepthTables::typedDepth_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("stored");

    // The value the manager gives for a marker with no depth in a well. The two emptied rows
    // expect to read it back.
    const double none = PdmMarkerManager::noDepth();
    QTest::newRow("point") << '\0' << QVariant(QStringLiteral("1400.25")) << true << 1400.25;
    QTest::newRow("comma, shown with a comma") << ',' << QVariant(QStringLiteral("1400,25")) << true << 1400.25;
    // The point is accepted even while depths are shown with a comma.
    QTest::newRow("point, shown with a comma") << ',' << QVariant(QStringLiteral("1400.25")) << true << 1400.25;
    QTest::newRow("a number") << '\0' << QVariant(1333.0) << true << 1333.0;
    QTest::newRow("the shown depth again") << '\0' << QVariant(QStringLiteral("1500.5")) << false << 1500.5;
    QTest::newRow("the shown depth with a comma") << ',' << QVariant(QStringLiteral("1500,5")) << false << 1500.5;
    // About 1e-12 away from the stored depth, which a double can still tell apart. QCOMPARE on
    // doubles is itself tolerant, so for this row it is the false result and the empty undo stack
    // that show nothing was written.
    QTest::newRow("the same within tolerance") << '\0' << QVariant(QStringLiteral("1500.500000000001")) << false << 1500.5;
    QTest::newRow("emptied") << '\0' << QVariant(QString()) << true << none;
    // Blanks count as an emptied cell and clear the depth, unlike a word, which is refused.
    QTest::newRow("blanks") << '\0' << QVariant(QStringLiteral("  ")) << true << none;
    QTest::newRow("not a number") << '\0' << QVariant(QStringLiteral("abc")) << false << 1500.5;
    // A text with a point and a comma is refused whole; it is not read as 1400.5 with a thousands
    // separator.
    QTest::newRow("both separators") << ',' << QVariant(QStringLiteral("1.400,5")) << false << 1500.5;
}

void TstDisplayViewerPanelDepthTables::typedDepth()
{
    QFETCH(char, separator);
    QFETCH(QVariant, typed);
    QFETCH(bool, accepted);
    QFETCH(double, stored);
    // Has to live until the end of the test, since setData() reads the typed text under this
    // separator.
    const PdmStyleUtils::FormatScope scope(false, separator);
    DisplayViewerMarkerPanelTableModel model(m_p->markers.get(), wells(), Unit(QStringLiteral("m")), kSeaLevel, false,
                                             PdmSharedSemantic());
    model.setObject(m_p->markers->object(m_marker));
    QStringList refusals;
    connect(&model, &DisplayViewerMarkerBasePanelTableModel::depthRefused, &model,
            [&refusals](const QString &message) { refusals << message; });
    const bool changed = model.setData(model.index(0, 0), typed, Qt::EditRole);
    QCOMPARE(changed, accepted);
    // An accepted depth is exactly one undo step, and a refused or unchanged one leaves the stack
    // empty.
    QCOMPARE(panelTableStack()->count(), accepted ? 1 : 0);
    // A text that is no depth says why; the same depth again is no refusal.
    const bool noNumber = QString(QTest::currentDataTag()).contains(QLatin1String("not a number"))
                          || QString(QTest::currentDataTag()).contains(QLatin1String("both separators"));
    QCOMPARE(refusals, noNumber ? QStringList{QStringLiteral("O valor \"%1\" não é um número.").arg(typed.toString())}
                                : QStringList());
    double depth = 0;
    // Read from the marker manager in metres, so the check does not depend on how the model
    // formats the depth.
    m_p->markers->wellDepth(m_marker, m_p->w1, &depth, Unit(QStringLiteral("m")), PdmDepthVisualizationMode(kSeaLevel));
    QCOMPARE(depth, stored);
    if (accepted) {
        panelTableStack()->undo();
        m_p->markers->wellDepth(m_marker, m_p->w1, &depth, Unit(QStringLiteral("m")), PdmDepthVisualizationMode(kSeaLevel));
        QCOMPARE(depth, 1500.5);
    }
}

void TstDisplayViewerPanelDepthTables::refusedDepthInEditor_data()
{
    QTest::addColumn<bool>("layer");
    QTest::addColumn<int>("ending");
    for (const bool layer : {false, true}) {
        // Every way of ending an edit is tried on both panels. The ending travels as an int and is
        // turned back into the enum in the test.
        for (const auto &ending : refusedEditEndingList())
            QTest::addRow("%s, %s", layer ? "layer" : "marker", ending.first) << layer << int(ending.second);
    }
}

// A word typed in the middle well's cell of either panel is told once the editing has settled,
// however it ends; Tab and Backtab open the next well's editor, and no box comes over it.
void TstDisplayViewerPanelDepthTables::refusedDepthInEditor()
{
    QFETCH(bool, layer);
    QFETCH(int, ending);
    const Unit metres(QStringLiteral("m"));
    std::unique_ptr<DisplayViewerMarkerBasePanelTableWidget> table;
    if (layer) {
        auto *layers = new DisplayViewerLayerPanelTableWidget(m_p->layers(), wells(), metres, kSeaLevel, false,
                                                              PdmSharedSemantic());
        layers->setObject(m_p->layers()->object(m_layer));
        table.reset(layers);
    } else {
        auto *markers = new DisplayViewerMarkerPanelTableWidget(m_p->markers.get(), wells(), metres, kSeaLevel, false,
                                                                PdmSharedSemantic());
        markers->setObject(m_p->markers->object(m_marker));
        table.reset(markers);
    }
    table->resize(700, 200);
    // W2's cell: the wells follow the style and marker columns of the layer panel.
    const QModelIndex cell = table->model()->index(0, layer ? 3 : 1);
    const RefusedEditOutcome outcome = refusedEdit(table.get(), cell, QStringLiteral("abc"), EditEnding(ending));
    QVERIFY(outcome.editorOpened);
    QCOMPARE(outcome.viewWarnings, QStringList());
    QCOMPARE(outcome.boxesOverEditor, 0);
    QCOMPARE(outcome.nextEditorOpened, refusedEditTabs(ending));
    const QStringList told{QStringLiteral("O valor \"abc\" não é um número.")};
    // Escape gives the typed text up, so there is nothing to refuse and no box. Every other ending
    // shows the message exactly once.
    QCOMPARE(outcome.boxes, EditEnding(ending) == EditEnding::Escape ? QStringList() : told);
    QCOMPARE(panelTableStack()->count(), 0);
    // The refused word leaves W2's depth as it was: the layer's top at 1050, or the marker at
    // 1620.25.
    QCOMPARE(cell.data().toString(), QString::fromLatin1(layer ? "1050.0000" : "1620.2500"));
}

void TstDisplayViewerPanelDepthTables::deleteIsOneStep()
{
    DisplayViewerLayerPanelTableWidget table(m_p->layers(), wells(), Unit(QStringLiteral("m")), kSeaLevel, false,
                                             PdmSharedSemantic());
    table.setObject(m_p->layers()->object(m_layer));
    QVERIFY(table.isEnabled());
    auto *model = table.panelModel();
    // Three depths and a cell without one (W3).
    for (const QModelIndex &index : {model->index(0, 2), model->index(0, 3), model->index(1, 2), model->index(1, 4)})
        table.selectionModel()->select(index, QItemSelectionModel::Select);
    QTest::keyClick(&table, Qt::Key_Delete);
    QCOMPARE(panelTableStack()->count(), 1);
    // Only the end of the text is compared, which leaves room for words put before it.
    QVERIFY(panelTableStack()->command(0)->text().endsWith(QStringLiteral("Alteração da profundidade de marcador(es)")));
    int depthChanges = 0;
    const QUndoCommand *step = panelTableStack()->command(0);
    // The step is a composite, so its children are counted by type and any other kind of child is
    // left out. Four cells were selected but only three depth changes are expected: the cell
    // without a depth must add none.
    for (int i = 0; i < step->childCount(); ++i) {
        if (dynamic_cast<const PdmuUpdMarker::setWellDepth *>(step->child(i)))
            ++depthChanges;
    }
    QCOMPARE(depthChanges, 3);
    QCOMPARE(model->index(0, 2).data().toString(), QString());
    QCOMPARE(model->index(1, 2).data().toString(), QString());
    // A single undo has to bring all three depths back, in both rows and both wells.
    panelTableStack()->undo();
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("1000.0000"));
    QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("1050.0000"));
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("1100.0000"));
}

void TstDisplayViewerPanelDepthTables::deleteOnLeadingColumnsPushesNothing()
{
    DisplayViewerLayerPanelTableWidget table(m_p->layers(), wells(), Unit(QStringLiteral("m")), kSeaLevel, false,
                                             PdmSharedSemantic());
    table.setObject(m_p->layers()->object(m_layer));
    auto *model = table.panelModel();
    // A style cell and the two marker names, with no depth cell among them.
    for (const QModelIndex &index : {model->index(0, 0), model->index(0, 1), model->index(1, 1)})
        table.selectionModel()->select(index, QItemSelectionModel::Select);
    QTest::keyClick(&table, Qt::Key_Backspace);
    // Even an empty step would show up here, so the widget must not open one before it knows that
    // there are depths to clear.
    QCOMPARE(panelTableStack()->count(), 0);
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("1000.0000"));
}

void TstDisplayViewerPanelDepthTables::layerWithoutBase()
{
    // The base is taken away before the model is built. The call itself leaves the undo stack
    // empty, so the count of 0 at the end speaks for the refused edit alone.
    m_p->layers()->setBottomMarker(m_layer, QString());
    DisplayViewerLayerPanelTableModel model(m_p->layers(), wells(), Unit(QStringLiteral("m")), kSeaLevel, false,
                                            PdmSharedSemantic());
    model.setObject(m_p->layers()->object(m_layer));
    for (int c = 0; c < model.columnCount(); ++c) {
        // The base row stays in the table but is blank in every column, including style and name,
        // and its cells can be selected but not edited.
        QCOMPARE(model.index(1, c).data().toString(), QString());
        QCOMPARE(int(model.flags(model.index(1, c))), 33);
    }
    // The model has to refuse by itself: the flags only keep a view from opening an editor, and
    // setData() can be called without one.
    QVERIFY(!model.setData(model.index(1, 2), QStringLiteral("1200"), Qt::EditRole));
    QCOMPARE(panelTableStack()->count(), 0);
}

void TstDisplayViewerPanelDepthTables::wellRenameUpdatesHeader()
{
    DisplayViewerMarkerPanelTableModel model(m_p->markers.get(), wells(), Unit(QStringLiteral("m")), kSeaLevel, false,
                                             PdmSharedSemantic());
    // No marker is set, because the headers depend on the wells alone. The spy must exist before
    // the rename, or it would miss the signal.
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
    m_p->w2->setName(QStringLiteral("W2-novo"));
    QVERIFY(!headers.isEmpty());
    // Section 1 is W2, as the marker panel has no columns before the wells.
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("W2-novo"));
}

void TstDisplayViewerPanelDepthTables::feetForDisplayAndTyping()
{
    DisplayViewerMarkerPanelTableModel model(m_p->markers.get(), wells(), Unit(QStringLiteral("m")), kSeaLevel, false,
                                             PdmSharedSemantic());
    model.setObject(m_p->markers->object(m_marker));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setWorkUnit(Unit(QStringLiteral("ft")), kSeaLevel, false);
    QCOMPARE(changed.size(), 1);
    // 1500.5 m divided by 0.3048 shows as 4922.9003 ft.
    QCOMPARE(model.index(0, 0).data().toString(), QString::number(1500.5 / 0.3048, 'f', 4));
    // The typed 1000 is taken in the work unit, feet, and stored as 304.8 m. The check allows a
    // tiny difference because the value goes through a unit conversion.
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("1000"), Qt::EditRole));
    double metres = 0;
    m_p->markers->wellDepth(m_marker, m_p->w1, &metres, Unit(QStringLiteral("m")), PdmDepthVisualizationMode(kSeaLevel));
    QVERIFY(qAbs(metres - 304.8) < 1e-9);
}

// Shown as measured, the depths are those of each well's logs: W1's measured from the user's
// datum 100 ft above sea level, W2's from the rotary table 25 m high; a typed depth is one of
// those logs, stored below sea level.
void TstDisplayViewerPanelDepthTables::measuredFromTheLogsDatum()
{
    markerTestLogRun(&m_p->dm, m_p->w1, 256, -100.0, Unit(QStringLiteral("ft")));
    markerTestLogRun(&m_p->dm, m_p->w2, PdmDepthVisualizationMode::RotaryTable);
    DisplayViewerMarkerPanelTableModel markers(m_p->markers.get(), wells(), Unit(QStringLiteral("m")),
                                               PdmDepthVisualizationMode::MeasuredData, false, PdmSharedSemantic());
    markers.setObject(m_p->markers->object(m_marker));
    // 100 ft is 30.48 m, so W1 shows 1500.5 + 30.48 = 1530.98. W2 adds the 25 m of its rotary
    // table: 1620.25 + 25 = 1645.25. Each column has its own shift.
    QCOMPARE(markers.index(0, 0).data().toString(), QStringLiteral("1530.9800"));
    QCOMPARE(markers.index(0, 1).data().toString(), QStringLiteral("1645.2500"));
    // Typing goes the opposite way: 1540 - 30.48 = 1509.52 for W1 and 1600 - 25 = 1575 for W2,
    // both read back below sea level.
    QVERIFY(markers.setData(markers.index(0, 0), QStringLiteral("1540"), Qt::EditRole));
    QVERIFY(markers.setData(markers.index(0, 1), QStringLiteral("1600"), Qt::EditRole));
    double stored = 0.0;
    QVERIFY(m_p->markers->wellDepth(m_marker, m_p->w1, &stored, Unit(QStringLiteral("m")), kSeaLevel));
    QVERIFY2(qAbs(stored - 1509.52) < 1e-6, qPrintable(QString::number(stored, 'g', 17)));
    QVERIFY(m_p->markers->wellDepth(m_marker, m_p->w2, &stored, Unit(QStringLiteral("m")), kSeaLevel));
    QVERIFY2(qAbs(stored - 1575.0) < 1e-6, qPrintable(QString::number(stored, 'g', 17)));

    DisplayViewerLayerPanelTableModel layers(m_p->layers(), wells(), Unit(QStringLiteral("m")),
                                             PdmDepthVisualizationMode::MeasuredData, false, PdmSharedSemantic());
    layers.setObject(m_p->layers()->object(m_layer));
    // The layer panel follows the same rule: W1's top is 1000 + 30.48 and W2's base is 1150 + 25.
    QCOMPARE(layers.index(0, 2).data().toString(), QStringLiteral("1030.4800"));
    QCOMPARE(layers.index(1, 3).data().toString(), QStringLiteral("1175.0000"));
}

// The depths are told again when the logs' datum moves: a user offset edited.
void TstDisplayViewerPanelDepthTables::measuredFollowsTheLogsDatum()
{
    PdmNumericIndex *index = markerTestLogRun(&m_p->dm, m_p->w1, 256, -100.0, Unit(QStringLiteral("ft")));
    DisplayViewerMarkerPanelTableModel markers(m_p->markers.get(), wells(), Unit(QStringLiteral("m")),
                                               PdmDepthVisualizationMode::MeasuredData, false, PdmSharedSemantic());
    markers.setObject(m_p->markers->object(m_marker));
    QSignalSpy changed(&markers, &QAbstractItemModel::dataChanged);
    // The datum moves from 100 ft above sea level to 50 ft below it. That is 15.24 m, so W1 now
    // shows 1500.5 - 15.24 = 1485.26 where it showed 1530.98 before.
    index->setUserOffset(50.0, Unit(QStringLiteral("ft")));
    // One edit of the offset must give one refresh of the whole table, not one for each log or
    // each well.
    QCOMPARE(panelTableFullRefreshes(changed, &markers, 0), 1);
    QCOMPARE(markers.index(0, 0).data().toString(), QStringLiteral("1485.2600"));
}

void TstDisplayViewerPanelDepthTables::ownEditRefreshesOnlyItsCell()
{
    for (const bool layer : {false, true}) {
        std::unique_ptr<DisplayViewerMarkerBasePanelTableModel> model;
        if (layer) {
            model = std::make_unique<DisplayViewerLayerPanelTableModel>(m_p->layers(), wells(), Unit(QStringLiteral("m")),
                                                                        kSeaLevel, false, PdmSharedSemantic());
            model->setObject(m_p->layers()->object(m_layer));
        } else {
            model = std::make_unique<DisplayViewerMarkerPanelTableModel>(m_p->markers.get(), wells(),
                                                                         Unit(QStringLiteral("m")), kSeaLevel, false,
                                                                         PdmSharedSemantic());
            model->setObject(m_p->markers->object(m_marker));
        }
        // 0 for the marker panel and 2 for the layer panel, so the same code reaches W1's cell in
        // either.
        const int first = model->leadingColumns();
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(model->setData(model->index(0, first), QStringLiteral("900"), Qt::EditRole));
        // Signals for the edited cell alone are allowed. What must not come is a refresh of the
        // whole table in answer to the model's own change.
        QCOMPARE(panelTableFullRefreshes(changed, model.get(), first), 0);
        // A change made elsewhere (here: undo) refreshes the whole table.
        panelTableStack()->undo();
        // The spy is not emptied in between, so the 1 is the total for the edit and the undo
        // together.
        QCOMPARE(panelTableFullRefreshes(changed, model.get(), first), 1);
        // The second round starts with a new stack. cleanup() destroys the instance again
        // afterwards, so that call has to cope with being repeated.
        PdmuUndoManager::destroyInstance();
    }
}

void TstDisplayViewerPanelDepthTables::styleCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    const QString style = QStringLiteral("local style = SgStyle:new(SgPen:new(red), SgBrush:new(blue), nil) return style");
    QTest::newRow("a style") << style << true;
    // Unlike a depth cell, where an empty text clears the value, a style cell refuses it and keeps
    // its style.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("not a style") << QStringLiteral("return 42") << false;
    // Ends by returning a style like the accepted row does, yet the text must be refused because
    // of the call in front of it.
    QTest::newRow("a script") << QStringLiteral("os.execute('touch pwned') return SgStyle:new(nil, nil, nil)") << false;
    // The accepted style followed by 10,485,760 blanks. The style part is the same as in the first
    // row, so only the added length can be the ground for refusing it.
    QTest::newRow("ten megabytes") << (style + QString(10 * 1024 * 1024, QLatin1Char(' '))) << false;
}

void TstDisplayViewerPanelDepthTables::styleCell()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    DisplayViewerLayerPanelTableModel model(m_p->layers(), wells(), Unit(QStringLiteral("m")), kSeaLevel, false,
                                            PdmSharedSemantic());
    model.setObject(m_p->layers()->object(m_layer));
    // Row 0 of the layer panel is the top marker, so its style is the one a refused text has to
    // leave in place.
    const QString before = m_p->layers()->topMarker(m_layer)->styleText();
    QCOMPARE(model.setData(model.index(0, 0), text, Qt::EditRole), accepted);
    QCOMPARE(panelTableStack()->count(), accepted ? 1 : 0);
    // Qt::UserRole gives the style's source text. An accepted text must come back exactly as
    // typed.
    QCOMPARE(model.index(0, 0).data(Qt::UserRole).toString(), accepted ? text : before);
}

// Provides the main function with an application object, which the tests that build table widgets
// need. The moc file included below is required because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TstDisplayViewerPanelDepthTables)
#include "tst_displayViewerPanelDepthTables.moc"
