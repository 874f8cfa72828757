// The visible-curves dialog of the basin-modelling plots: rows in name order, boxes turned only
// by a click in their column, and a map that changes only on Ok.
#include "displayViewerModelingPlotVisibleCurvesDlg.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The name is needed by `QFETCH`: the comma in `QMap<QString, bool>` would split the type into two
// macro arguments.
typedef QMap<QString, bool> StatusMap;

// `table` checks how the dialog is first laid out, and `clicks` plays a series of cell clicks,
// closes it with Ok or Cancel and reads the map back.
class TstDisplayViewerModelingPlotVisibleCurvesDlg : public QObject
{
    Q_OBJECT
private slots:
    void table();
    void clicks_data();
    void clicks();
};

void TstDisplayViewerModelingPlotVisibleCurvesDlg::table()
{
    DisplayViewerModelingPlotVisibleCurvesDlg dlg({{"Total", true}, {"Gás", false}, {"Óleo", true}});
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Apresentação das curvas visíveis"));
    auto *table = dlg.findChild<QTableWidget *>(QStringLiteral("statusTable"));
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Curva"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Visível"));
    QStringList names;
    for (int r = 0; r < table->rowCount(); ++r)
        names << table->item(r, 0)->text();
    // `QMap` sorts its keys by character code, not by language rules. "Óleo" therefore comes after
    // "Total", because Ó lies beyond the ASCII letters.
    QCOMPARE(names, QStringList({"Gás", "Total", "Óleo"}));
    QCOMPARE(table->item(0, 1)->checkState(), Qt::Unchecked);
    QCOMPARE(table->item(1, 1)->checkState(), Qt::Checked);
    // With this flag set, Qt itself would also toggle the box on a mouse click, on top of the
    // dialog's own handling of `cellClicked`.
    QVERIFY(!(table->item(1, 1)->flags() & Qt::ItemIsUserCheckable));
    QVERIFY(table->verticalHeader()->isHidden());
    QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
}

void TstDisplayViewerModelingPlotVisibleCurvesDlg::clicks_data()
{
    QTest::addColumn<StatusMap>("given");
    QTest::addColumn<QList<QPoint>>("clicks");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<StatusMap>("result");
    // "A" is row 0 and "B" row 1. A click at {1, 1} turns B on; two clicks at {1, 0} take A from
    // on to off and back; column 0 holds the names.
    const StatusMap two{{"A", true}, {"B", false}};
    QTest::newRow("empty map") << StatusMap() << QList<QPoint>() << true << StatusMap();
    QTest::newRow("one click") << two << QList<QPoint>{{1, 1}} << true << StatusMap{{"A", true}, {"B", true}};
    QTest::newRow("twice back") << two << QList<QPoint>{{1, 0}, {1, 0}} << true << two;
    QTest::newRow("name click changes nothing") << two << QList<QPoint>{{0, 0}, {0, 1}} << true << two;
    // Both boxes are turned before Cancel, yet the map must come back as given.
    QTest::newRow("cancel keeps the map") << two << QList<QPoint>{{1, 0}, {1, 1}} << false << two;
}

void TstDisplayViewerModelingPlotVisibleCurvesDlg::clicks()
{
    QFETCH(StatusMap, given);
    QFETCH(QList<QPoint>, clicks);
    QFETCH(bool, ok);
    QFETCH(StatusMap, result);
    DisplayViewerModelingPlotVisibleCurvesDlg dlg(given);
    // Shown without `exec()`, which would block here until the dialog closed.
    dlg.show();
    auto *table = dlg.findChild<QTableWidget *>(QStringLiteral("statusTable"));
    // A point is (column, row).
    for (const QPoint &p : clicks)
        emit table->cellClicked(p.y(), p.x());
    // The button closes the dialog, and the map is read only afterwards, when Ok or Cancel has
    // decided what it holds.
    dlg.findChild<QPushButton *>(ok ? QStringLiteral("okBtn") : QStringLiteral("cancelBtn"))->click();
    QCOMPARE(dlg.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(dlg.statusMap(), result);
}

QTEST_MAIN(TstDisplayViewerModelingPlotVisibleCurvesDlg)
#include "tst_displayViewerModelingPlotVisibleCurvesDlg.moc"
