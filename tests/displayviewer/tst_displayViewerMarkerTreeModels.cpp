// The marker and layer table models: columns that follow the project's wells, headers, cell
// texts in the work unit and datum, cell edits as undo commands (one entry per grouped edition),
// and the Delete key of their view.
#include "markerCatalogueFixture.h"
#include "markerTableHarness.h"
#include "modalAnswerer.h"

#include "displayViewerLayerTreeModel.h"
#include "displayViewerMarkerBaseTreeView.h"
#include "displayViewerMarkerTreeModel.h"
#include "pdmMarkerTreeProxy.h"
#include "pdmStyleUtils.h"
#include "pdmuUndoManager.h"
#include "sgStyleText.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Depths are read back from the catalogue in this unit, so the checks on stored values don't
// depend on the work unit that a model happens to show.
const Unit kMetres(QStringLiteral("m"));

} // namespace

// Each test builds its own MarkerTestProject first and its models or view after it, so the models,
// which hold plain pointers into the project, are destroyed before it. Edits go in through
// setData() or a key event. The checks then look at three places: the text the model gives, the
// depth or name the catalogue holds, and the number of entries on the undo stack.
class TstDisplayViewerMarkerTreeModels : public QObject
{
    Q_OBJECT

private slots:
    // The unit symbols used below ("m", "ft", "s") need this set-up. In Qt Test a failure in
    // initTestCase() stops the other tests from running, so a missing unit table shows up once,
    // here.
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    // Qt Test calls this after each test function and each data row, also after a failed one. The
    // decimal separator and the undo manager are shared by the whole process: the comma set by
    // editCell() would otherwise reach texts such as "1500.5000", and old commands would add to
    // the next undo count.
    void cleanup()
    {
        PdmStyleUtils::setDecimalSeparator(0);
        // The test's local project is already destroyed at this point, so the commands are dropped
        // here and must not be undone.
        PdmuUndoManager::destroyInstance();
    }

    // Columns follow the project's wells under the root and under every type row, through the
    // item model tester; a project without wells has only the fixed columns.
    void wellColumns_data()
    {
        QTest::addColumn<bool>("layers");
        QTest::newRow("markers") << false;
        QTest::newRow("layers") << true;
    }
    void wellColumns()
    {
        QFETCH(bool, layers);
        MarkerTestProject p;
        QVERIFY2(p.ok, qPrintable(p.message));
        // Markers of two types give the marker table two type rows, so the column count per type
        // row further down is checked on more than one parent.
        p.marker(QStringLiteral("A"), QStringLiteral("T1"), 100.0);
        p.marker(QStringLiteral("B"), QStringLiteral("T2"), 200.0);
        p.layer(QStringLiteral("L"), QStringLiteral("T1"), 100.0, 200.0);
        std::unique_ptr<DisplayViewerMarkerBaseTreeModel> model;
        if (layers)
            model.reset(new DisplayViewerLayerTreeModel(p.layers(), PdmSharedSemantic()));
        else
            model.reset(new DisplayViewerMarkerTreeModel(p.markers.get(), PdmSharedSemantic()));
        // The tester listens to the model's signals and turns an inconsistency into a test
        // failure. It has to exist before wells are added and removed, because those column
        // changes are what it should watch.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The marker table has two fixed columns, name and style. The layer table has top and base
        // as well, so its wells start at 4.
        const int first = layers ? 4 : 2;
        QCOMPARE(model->firstWellColumn(), first);
        // The fixture brings three wells: 2 + 3 = 5 columns for markers, 4 + 3 = 7 for layers.
        QCOMPARE(model->columnCount(), first + 3);
        // The display text of a well header carries the work unit on a second line, while
        // Qt::UserRole gives the well's name alone.
        QCOMPARE(model->headerData(first, Qt::Horizontal).toString(), QStringLiteral("W1\n(m)"));
        QCOMPARE(model->headerData(first + 2, Qt::Horizontal, Qt::UserRole).toString(), QStringLiteral("W3"));
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Estilo"));

        // The spy starts after the model has built its first columns, so the count of 1 below
        // belongs to W4 alone.
        QSignalSpy added(model.get(), &DisplayViewerMarkerBaseTreeModel::columnAdded);
        const PdmSharedWell w4 = markerTestWell(&p.dm, QStringLiteral("W4"), 1);
        p.project->addWell(PdmWellHandle(w4));
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().first().toInt(), first + 3);
        // W4 goes after W3, at column 5 in the marker table and 7 in the layer table.
        QCOMPARE(model->columnOfWell(w4), first + 3);
        // The type rows are parents of their own in a tree model, so their column count has to
        // grow together with the root's.
        for (int row = 0; row < model->rowCount(); ++row)
            QCOMPARE(model->columnCount(model->index(row, 0)), first + 4);

        QSignalSpy header(model.get(), &QAbstractItemModel::headerDataChanged);
        // Renaming goes through the well itself, not the model, which has to hear of it and
        // announce the new header. The number of signals is left open.
        w4->setName(QStringLiteral("W4b"));
        QVERIFY(!header.isEmpty());
        QCOMPARE(model->headerData(first + 3, Qt::Horizontal).toString(), QStringLiteral("W4b\n(m)"));

        QSignalSpy removed(model.get(), &DisplayViewerMarkerBaseTreeModel::columnRemoved);
        // Removing the first well shifts the later ones one column left: in the marker table W4
        // moves from 5 to 4 and W2 takes column 2.
        p.project->removeWell(PdmWellHandle(p.w1));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().toInt(), first);
        QCOMPARE(model->columnOfWell(w4), first + 2);
        QCOMPARE(model->headerData(first, Qt::Horizontal, Qt::UserRole).toString(), QStringLiteral("W2"));

        // W1 is already gone, so these three are the wells left, and the count falls back to the
        // fixed columns.
        for (const PdmSharedWell &well : {p.w2, p.w3, w4})
            p.project->removeWell(PdmWellHandle(well));
        QCOMPARE(model->columnCount(), first);
    }

    // Depths in the work unit and datum, full precision for editing; the layer interval and its
    // undefined form.
    void cellTexts()
    {
        MarkerTestProject p;
        const QString a = p.marker(QStringLiteral("A"), QStringLiteral("T"), 1500.5);
        p.layer(QStringLiteral("L"), QStringLiteral("T"), 100.0, 200.0);
        DisplayViewerMarkerTreeModel markers(p.markers.get(), PdmSharedSemantic());
        DisplayViewerLayerTreeModel layers(p.layers(), PdmSharedSemantic());
        // setWorkDatum() returns true when the datum changes and false when it is set again to the
        // same one, as the check after the loop shows.
        for (DisplayViewerMarkerBaseTreeModel *m : {static_cast<DisplayViewerMarkerBaseTreeModel *>(&markers),
                                                    static_cast<DisplayViewerMarkerBaseTreeModel *>(&layers)})
            QVERIFY(m->setWorkDatum(PdmDepthVisualizationMode::SeaLevel, false));
        QVERIFY(!markers.setWorkDatum(PdmDepthVisualizationMode::SeaLevel, false));

        // This index is kept and read again after the change of unit, so that change must leave
        // the rows and columns where they are.
        const QModelIndex w1 = markerTableRow(&markers, QStringLiteral("T"), a, 2);
        // The display text has four decimals. The edit text drops the padding, so opening an
        // editor does not offer digits that nobody typed.
        QCOMPARE(w1.data().toString(), QStringLiteral("1500.5000"));
        QCOMPARE(w1.data(Qt::EditRole).toString(), QStringLiteral("1500.5"));
        // 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128).
        QCOMPARE(w1.data(Qt::TextAlignmentRole).toInt(), 130);
        // Column 4 is W3, where marker A has no depth. The cell gives an invalid QVariant, not a
        // zero or a text.
        QVERIFY(!markerTableRow(&markers, QStringLiteral("T"), a, 4).data().isValid());
        QCOMPARE(markerTableRow(&markers, QStringLiteral("T"), a, 0).data(Qt::SizeHintRole).toSize(), QSize(50, 30));

        // The work unit changes header and cells; another category or the same text changes nothing.
        QVERIFY(!markers.setWorkUnit(Unit(QStringLiteral("s"))));
        QVERIFY(!markers.setWorkUnit(Unit(QStringLiteral("m"))));
        QVERIFY(markers.setWorkUnit(Unit(QStringLiteral("ft"))));
        QCOMPARE(markers.headerData(2, Qt::Horizontal).toString(), QStringLiteral("W1\n(ft)"));
        // 1500.5 m / 0.3048 = 4922.90026 ft, which rounds to 4922.9003 at four decimals.
        QCOMPARE(w1.data().toString(), QStringLiteral("4922.9003"));

        const QString layerKey = p.layers()->layerByName(QStringLiteral("L"))->key();
        // The layer model still shows metres after the marker model went to feet: the work unit
        // belongs to each model, not to the project.
        QCOMPARE(markerTableRow(&layers, QStringLiteral("T"), layerKey, 4).data().toString(),
                 QStringLiteral("100.0000 até 200.0000"));
        // Column 5 is W2, where neither end of the layer has a depth.
        QCOMPARE(markerTableRow(&layers, QStringLiteral("T"), layerKey, 5).data().toString(), QStringLiteral("--- até ---"));
        QCOMPARE(markerTableRow(&layers, QStringLiteral("T"), layerKey, 2).data().toString(), QStringLiteral("L_t"));
        QCOMPARE(layers.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Base"));
        // A layer's interval comes from its top and base markers, so the well cell is read-only,
        // while the base cell, which picks a marker, can be edited.
        QVERIFY(!(markerTableRow(&layers, QStringLiteral("T"), layerKey, 4).flags() & Qt::ItemIsEditable));
        QVERIFY(markerTableRow(&layers, QStringLiteral("T"), layerKey, 3).flags() & Qt::ItemIsEditable);
    }

    // As measured, the catalogue shows and takes the depths of each well's logs: W1's measured
    // from the user's datum 100 ft above sea level, W2's from the rotary table 25 m high.
    void measuredCells()
    {
        MarkerTestProject p;
        QVERIFY2(p.ok, qPrintable(p.message));
        const QString a = p.marker(QStringLiteral("A"), QStringLiteral("T"), 1500.5, 1620.25);
        const QString layerKey = p.layer(QStringLiteral("L"), QStringLiteral("T"), 100.0, 200.0);
        // The offset of -100 ft is -30.48 m, and a depth below sea level reads that much larger
        // from the higher datum: 1500.5 + 30.48 = 1530.98.
        markerTestLogRun(&p.dm, p.w1, 256, -100.0, Unit(QStringLiteral("ft")));
        // W2 adds its 25 m: 1620.25 + 25 = 1645.25. The two wells use different datums, so one
        // shift applied to the whole table would fail here.
        markerTestLogRun(&p.dm, p.w2, PdmDepthVisualizationMode::RotaryTable);
        // No datum is set on these models, because the measured one they start with is what this
        // test needs.
        DisplayViewerMarkerTreeModel markers(p.markers.get(), PdmSharedSemantic());
        DisplayViewerLayerTreeModel layers(p.layers(), PdmSharedSemantic());
        QCOMPARE(markers.workDatum().datum(), int(PdmDepthVisualizationMode::MeasuredData));
        QCOMPARE(markerTableRow(&markers, QStringLiteral("T"), a, 2).data().toString(), QStringLiteral("1530.9800"));
        QCOMPARE(markerTableRow(&markers, QStringLiteral("T"), a, 3).data().toString(), QStringLiteral("1645.2500"));
        QCOMPARE(markerTableRow(&layers, QStringLiteral("T"), layerKey, 4).data().toString(),
                 QStringLiteral("130.4800 até 230.4800"));
        // An edit runs the conversion backwards: 1540 typed as measured is stored as 1540 - 30.48
        // = 1509.52 below sea level.
        QVERIFY(markers.setData(markerTableRow(&markers, QStringLiteral("T"), a, 2), QStringLiteral("1540"),
                                Qt::EditRole));
        double stored = 0.0;
        // The value is read from the catalogue in another datum, so a cell that just echoed the
        // typed text would not pass.
        QVERIFY(p.markers->wellDepth(a, p.w1, &stored, kMetres, PdmDepthVisualizationMode::SeaLevel));
        QVERIFY2(qAbs(stored - 1509.52) < 1e-6, qPrintable(QString::number(stored, 'g', 17)));
        QCOMPARE(markerTableRow(&markers, QStringLiteral("T"), a, 2).data().toString(), QStringLiteral("1540.0000"));
    }

    // The well columns are told when the logs' datum moves: a user offset edited, another datum.
    void measuredCellsFollowTheLogs()
    {
        MarkerTestProject p;
        QVERIFY2(p.ok, qPrintable(p.message));
        const QString a = p.marker(QStringLiteral("A"), QStringLiteral("T"), 1500.5, 1620.25);
        // The index is kept so that its datum can be moved after the model has been built.
        PdmNumericIndex *index = markerTestLogRun(&p.dm, p.w1, 256, -100.0, Unit(QStringLiteral("ft")));
        DisplayViewerMarkerTreeModel markers(p.markers.get(), PdmSharedSemantic());
        const QModelIndex cell = markerTableRow(&markers, QStringLiteral("T"), a, 2);
        QSignalSpy changed(&markers, &QAbstractItemModel::dataChanged);
        // Returns true when some dataChanged range under the cell's own parent covers its row and
        // column 2. A wider range counts, for instance columns 2 to 4, but a signal for another
        // type or row does not.
        const auto told = [&] {
            for (const QList<QVariant> &args : std::as_const(changed)) {
                const QModelIndex from = args.at(0).toModelIndex();
                const QModelIndex to = args.at(1).toModelIndex();
                if (from.parent() == cell.parent() && from.row() <= cell.row() && to.row() >= cell.row()
                    && from.column() <= 2 && to.column() >= 2)
                    return true;
            }
            return false;
        };
        // 50 ft is 15.24 m, now on the other side of sea level: 1500.5 - 15.24 = 1485.26.
        index->setUserOffset(50.0, Unit(QStringLiteral("ft")));
        QVERIFY(told());
        QCOMPARE(cell.data().toString(), QStringLiteral("1485.2600"));
        // Without this the signals of the first change could satisfy the second check.
        changed.clear();
        // From this datum the cell reads 1500.5 + 25 = 1525.5, so the 50 ft user offset no longer
        // counts.
        index->setMeasureDatum(PdmDepthVisualizationMode::Burial, true);
        QVERIFY(told());
        QCOMPARE(cell.data().toString(), QStringLiteral("1525.5000"));
    }

    // One cell edit: what is refused leaves no command; what is taken is one undo entry.
    void editCell_data()
    {
        QTest::addColumn<bool>("layers");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("depth"); // W1 depth afterwards, "none" when it has none
        QTest::newRow("same depth text") << false << 2 << "1500.5" << false << "1500.5";
        // This is the display text written with the comma. Closing an editor on it unchanged must
        // not create a command, although the text differs from the edit text.
        QTest::newRow("shown text with the comma") << false << 2 << "1500,5000" << false << "1500.5";
        QTest::newRow("typed with the comma") << false << 2 << "1400,25" << true << "1400.25";
        // An empty text is a real edit in a depth cell: it removes the depth. In the style and
        // name cells below it is refused.
        QTest::newRow("empty depth") << false << 2 << "" << true << "none";
        QTest::newRow("not a number") << false << 2 << "abc" << false << "1500.5";
        QTest::newRow("empty style") << false << 1 << "" << false << "1500.5";
        QTest::newRow("same name") << false << 0 << "A" << false << "1500.5";
        QTest::newRow("new name") << false << 0 << "A2" << true << "1500.5";
        // The layer rows check the depth of marker A too, which shows that the refused edit left
        // the catalogue alone.
        QTest::newRow("layer well column") << true << 4 << "10" << false << "1500.5";
        QTest::newRow("layer empty name") << true << 0 << "" << false << "1500.5";
    }
    void editCell()
    {
        QFETCH(bool, layers);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, depth);
        MarkerTestProject p;
        const QString a = p.marker(QStringLiteral("A"), QStringLiteral("T"), 1500.5);
        const QString layerKey = p.layer(QStringLiteral("L"), QStringLiteral("T"), 100.0, 200.0);
        // From here typed and shown numbers use the comma. cleanup() takes it back, also when a
        // check below fails.
        PdmStyleUtils::setDecimalSeparator(',');
        std::unique_ptr<DisplayViewerMarkerBaseTreeModel> model;
        if (layers)
            model.reset(new DisplayViewerLayerTreeModel(p.layers(), PdmSharedSemantic()));
        else
            model.reset(new DisplayViewerMarkerTreeModel(p.markers.get(), PdmSharedSemantic()));
        // With the cells at sea level, the number typed is the number stored.
        model->setWorkDatum(PdmDepthVisualizationMode::SeaLevel, false);
        const QModelIndex cell = markerTableRow(model.get(), QStringLiteral("T"), layers ? layerKey : a, column);
        QVERIFY(cell.isValid());
        QCOMPARE(model->setData(cell, text, Qt::EditRole), accepted);
        QCOMPARE(markerTableUndoCount(), accepted ? 1 : 0);
        double stored = 0.0;
        const bool has = p.markers->wellDepth(a, p.w1, &stored, kMetres, PdmDepthVisualizationMode::SeaLevel);
        // QString::number() writes a point whatever the separator is, and its six significant
        // digits are just enough for 1400.25.
        QCOMPARE(has ? QString::number(stored) : QStringLiteral("none"), depth);
    }

    // A duplicate name shows the catalogue's message alone, and nothing inside an edition.
    void duplicateName()
    {
        MarkerTestProject p;
        const QString a = p.marker(QStringLiteral("A"), QStringLiteral("T"), 1.0);
        p.marker(QStringLiteral("B"), QStringLiteral("T"), 2.0);
        DisplayViewerMarkerTreeModel model(p.markers.get(), PdmSharedSemantic());
        // Created before the edit, because the box comes up later from the event loop and would
        // otherwise wait there for an answer.
        ModalAnswerer answerer;
        QVERIFY(!model.setData(markerTableRow(&model, QStringLiteral("T"), a), QStringLiteral("B"), Qt::EditRole));
        // Told once control is back in the event loop.
        QTRY_COMPARE(answerer.titles, QStringList{QStringLiteral("Erro")});
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("Já existe outro marcador com o mesmo nome.")});
        model.beginObjectsEdition();
        QVERIFY(!model.setData(markerTableRow(&model, QStringLiteral("T"), a), QStringLiteral("B"), Qt::EditRole));
        model.endObjectsEdition();
        // Absence can't be polled for, so the event loop gets 50 ms in which a late box could
        // still appear. The count must stay at the one from the first edit.
        QTest::qWait(50);
        QCOMPARE(answerer.titles.size(), 1);
        QCOMPARE(markerTableUndoCount(), 0);
    }

    // The Delete key over five cells is one entry that one undo takes back; over cells that
    // all refuse it, none.
    void deleteKey_data()
    {
        QTest::addColumn<bool>("depthCells");
        QTest::addColumn<int>("entries");
        QTest::newRow("depths and names") << true << 1;
        QTest::newRow("names only") << false << 0;
    }
    void deleteKey()
    {
        QFETCH(bool, depthCells);
        QFETCH(int, entries);
        MarkerTestProject p;
        QStringList keys;
        for (int i = 0; i < 3; ++i)
            keys << p.marker(QStringLiteral("M%1").arg(i), QStringLiteral("T"), 100.0 + i, 200.0 + i);
        // The model and the proxy are children of the view, and the view is declared after the
        // project, so all three go before the catalogue they point to.
        DisplayViewerMarkerBaseTreeView view;
        auto *model = new DisplayViewerMarkerTreeModel(p.markers.get(), PdmSharedSemantic(), &view);
        auto *proxy = new PdmMarkerTreeProxy(p.markers.get(), &view);
        proxy->setSourceModel(model);
        view.setTreeModel(model);
        view.setModel(proxy);
        view.expandAll();
        model->setWorkDatum(PdmDepthVisualizationMode::SeaLevel, false);
        QItemSelectionModel *selection = view.selectionModel();
        // The view's selection model works on proxy indexes, so source cells have to be mapped
        // before they are selected.
        for (const QString &key : keys) {
            selection->select(proxy->mapFromSource(markerTableRow(model, QStringLiteral("T"), key, 0)),
                              QItemSelectionModel::Select);
        }
        // M0's depth in W1 and M1's in W2 lie in different rows and columns, so the five cells
        // form no rectangle.
        if (depthCells) {
            selection->select(proxy->mapFromSource(markerTableRow(model, QStringLiteral("T"), keys[0], 2)),
                              QItemSelectionModel::Select);
            selection->select(proxy->mapFromSource(markerTableRow(model, QStringLiteral("T"), keys[1], 3)),
                              QItemSelectionModel::Select);
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        // sendEvent() delivers the key at once, so the view needs neither focus nor a shown
        // window.
        QApplication::sendEvent(&view, &press);
        QCOMPARE(markerTableUndoCount(), entries);
        if (!entries)
            return;
        QCOMPARE(markerTableLastUndoText(), QStringLiteral("- Edição em marcador(es)"));
        // With a null pointer for the value, wellDepth() is used just to ask whether a depth
        // exists. M2's depth was not selected and has to stay, and the names refuse to be emptied.
        QVERIFY(!p.markers->wellDepth(keys[0], p.w1, nullptr, kMetres, PdmDepthVisualizationMode::SeaLevel));
        QVERIFY(!p.markers->wellDepth(keys[1], p.w2, nullptr, kMetres, PdmDepthVisualizationMode::SeaLevel));
        QVERIFY(p.markers->wellDepth(keys[2], p.w1, nullptr, kMetres, PdmDepthVisualizationMode::SeaLevel));
        QCOMPARE(p.markers->name(keys[0]), QStringLiteral("M0"));
        // One undo must bring back both depths, which holds only if the two edits share one entry.
        PdmuUndoManager::instance()->undoStack()->undo();
        QVERIFY(p.markers->wellDepth(keys[0], p.w1, nullptr, kMetres, PdmDepthVisualizationMode::SeaLevel));
        QVERIFY(p.markers->wellDepth(keys[1], p.w2, nullptr, kMetres, PdmDepthVisualizationMode::SeaLevel));
    }
};

QTEST_MAIN(TstDisplayViewerMarkerTreeModels)
#include "tst_displayViewerMarkerTreeModels.moc"
