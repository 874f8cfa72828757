// The well order dialog: the buttons and dragging put the rows in order, Ok puts the caller's
// wells in that order, each well by identity (two wells may share a name), and closing without
// Ok leaves the list alone.
#include "pdmvWellOrderDlg.h"

#include "pdmDataManager.h"
#include "pdmWell.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

// Drives PdmvWellOrderDlg through its child widgets, found by object name, and checks what becomes
// of the caller's list. Each test makes wells from a list of names, keeps a copy of the list and
// hands the dialog a pointer to the original. Rows then move by button or by a model move, and the
// list is compared with the copy: unchanged until Ok, in row order after it, unchanged after a
// rejection. The list is declared before the dialog because the dialog works on it through that
// pointer.
class TstPdmvWellOrderDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rowsShowTheWells();
    void reorder_data();
    void reorder();
    void closedWithoutOk();
    void cancelAndEscape_data();
    void cancelAndEscape();

private:
    QList<PdmSharedWell> wells(const QStringList &names);
    static QStringList names(const QList<PdmSharedWell> &wells);
    // Creates the wells of a test and is replaced before each test function and data row. The well
    // lists are locals of the tests, so they are gone by then.
    std::unique_ptr<PdmDataManager> m_dm;
};

void TstPdmvWellOrderDlg::init()
{
    m_dm.reset(new PdmDataManager());
}

// Makes a new well for each name, even a repeated one, so {"A", "A", "B"} gives three distinct
// wells.
QList<PdmSharedWell> TstPdmvWellOrderDlg::wells(const QStringList &names)
{
    QList<PdmSharedWell> out;
    for (const QString &n : names)
        out << m_dm->createShared(new PdmWell(n));
    return out;
}

QStringList TstPdmvWellOrderDlg::names(const QList<PdmSharedWell> &wells)
{
    QStringList out;
    for (const PdmSharedWell &w : wells)
        out << w->name();
    return out;
}

void TstPdmvWellOrderDlg::rowsShowTheWells()
{
    QList<PdmSharedWell> list = wells({"North", "East", "South"});
    PdmvWellOrderDlg dialog(&list, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Ordem dos poços"));
    QListWidget *rows = dialog.findChild<QListWidget *>(QStringLiteral("wellListWidget"));
    QVERIFY(rows);
    // InternalMove makes a drop move the row inside the list instead of copying it.
    QCOMPARE(rows->dragDropMode(), QAbstractItemView::InternalMove);
    QStringList shown;
    for (int i = 0; i < rows->count(); ++i)
        shown << rows->item(i)->text();
    QCOMPARE(shown, QStringList({"North", "East", "South"}));
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("upBtn"))->text().isEmpty());
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("upBtn"))->icon().isNull());
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("downBtn"))->icon().isNull());
}

void TstPdmvWellOrderDlg::reorder_data()
{
    // Steps: "cN" makes row N current, "u" and "d" press Up and Down, "mA>B" drags row A to
    // before row B (the list widget's own move of a drop inside it).
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("steps");
    // Each number is an index into the start list, in the order expected after Ok: {2, 0, 1} reads
    // South, North, East.
    QTest::addColumn<QList<int>>("order");
    const QStringList three{"North", "East", "South"};
    // With no row chosen both buttons must do nothing. If the dialog opened with row 0 current,
    // "d" would give {1, 0, 2}.
    QTest::newRow("no current row") << three << "u,d" << QList<int>{0, 1, 2};
    QTest::newRow("first row up") << three << "c0,u" << QList<int>{0, 1, 2};
    QTest::newRow("last row down") << three << "c2,d" << QList<int>{0, 1, 2};
    // The current row has to follow the moved well: South goes from row 2 to 1, then the second
    // press takes it from 1 to 0.
    QTest::newRow("buttons") << three << "c2,u,u" << QList<int>{2, 0, 1};
    // After the first three steps the rows are South, North, East; row 2 is now East, and one
    // press up gives South, East, North.
    QTest::newRow("buttons, then back") << three << "c2,u,u,c2,u" << QList<int>{2, 1, 0};
    QTest::newRow("down twice") << three << "c0,d,d" << QList<int>{1, 2, 0};
    QTest::newRow("dragged") << three << "m2>0" << QList<int>{2, 0, 1};
    QTest::newRow("same names unchanged") << QStringList{"A", "A", "B"} << "" << QList<int>{0, 1, 2};
    // The names read A, A, B both before and after, so this row fails if the dialog maps rows back
    // to wells by name.
    QTest::newRow("same names swapped") << QStringList{"A", "A", "B"} << "c1,u" << QList<int>{1, 0, 2};
    QTest::newRow("same names dragged") << QStringList{"A", "B", "A"} << "m2>0" << QList<int>{2, 0, 1};
}

void TstPdmvWellOrderDlg::reorder()
{
    QFETCH(QStringList, start);
    QFETCH(QString, steps);
    QFETCH(QList<int>, order);
    QList<PdmSharedWell> list = wells(start);
    // Keeps the handles in their first order, both for the check before Ok and for building the
    // expected list.
    const QList<PdmSharedWell> original = list;
    PdmvWellOrderDlg dialog(&list, nullptr);
    QListWidget *rows = dialog.findChild<QListWidget *>(QStringLiteral("wellListWidget"));
    auto *up = dialog.findChild<QPushButton *>(QStringLiteral("upBtn"));
    auto *down = dialog.findChild<QPushButton *>(QStringLiteral("downBtn"));
    // An empty steps text gives no steps at all, because empty parts are skipped.
    for (const QString &step : steps.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (step.startsWith(QLatin1Char('c'))) {
            rows->setCurrentRow(step.mid(1).toInt());
        } else if (step == QLatin1String("u")) {
            up->click();
        } else if (step == QLatin1String("d")) {
            down->click();
        } else if (step.startsWith(QLatin1Char('m'))) {
            const QStringList ab = step.mid(1).split(QLatin1Char('>'));
            // The target is the row to insert before, counted before the move, so "m0>3" would put
            // the first of three rows last. The move is refused, and the test fails, when B equals
            // A or A + 1.
            QVERIFY(rows->model()->moveRow(QModelIndex(), ab.at(0).toInt(), QModelIndex(), ab.at(1).toInt()));
        }
    }
    // Nothing changes before Ok.
    QCOMPARE(list, original);
    // click() runs the connected slots before it returns, so the result and the list can be read
    // at once without an event loop.
    dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QList<PdmSharedWell> expected;
    for (int i : order)
        expected << original.at(i);
    QCOMPARE(list, expected);
}

void TstPdmvWellOrderDlg::closedWithoutOk()
{
    QList<PdmSharedWell> list = wells({"North", "East", "South"});
    const QList<PdmSharedWell> original = list;
    {
        // The inner block destroys the dialog before the comparisons, so a change made during its
        // destruction would be noticed too.
        PdmvWellOrderDlg dialog(&list, nullptr);
        dialog.findChild<QListWidget *>(QStringLiteral("wellListWidget"))->setCurrentRow(2);
        dialog.findChild<QPushButton *>(QStringLiteral("upBtn"))->click();
        dialog.reject();
    }
    // Compared first because a difference in names reads more easily in the failure message than
    // one in handles.
    QCOMPARE(names(list), names(original));
    QCOMPARE(list, original);
}

void TstPdmvWellOrderDlg::cancelAndEscape_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancelar") << false;
    QTest::newRow("Escape") << true;
}

void TstPdmvWellOrderDlg::cancelAndEscape()
{
    // Ok is the default button; Cancelar and Escape reject, so the caller opens no display.
    QFETCH(bool, escape);
    QList<PdmSharedWell> list = wells({"North", "East"});
    const QList<PdmSharedWell> original = list;
    PdmvWellOrderDlg dialog(&list, nullptr);
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("okBtn"));
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("cancelBtn"));
    QVERIFY(ok && cancel);
    QVERIFY(ok->isDefault());
    QCOMPARE(cancel->text(), QStringLiteral("Cancelar"));
    dialog.findChild<QListWidget *>(QStringLiteral("wellListWidget"))->setCurrentRow(1);
    // Swaps the two rows first; without a pending change, a rejection that wrote the list back
    // would go unnoticed.
    dialog.findChild<QPushButton *>(QStringLiteral("upBtn"))->click();
    // Queued before exec(), which blocks: the call runs once the dialog's event loop starts and
    // ends it. The captured locals are still alive then, as exec() returns before they go out of
    // scope.
    QTimer::singleShot(0, &dialog, [&] {
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            cancel->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(list, original);
}

QTEST_MAIN(TstPdmvWellOrderDlg)
#include "tst_pdmvWellOrderDlg.moc"
