/*
 * Checks the dialogs that show, hide, move and resize columns, without a table viewer behind them.
 * The tests build a dialog, call its slots by name or emit its list's signals, then compare three
 * things: the rows of the list, the ColumnList the caller handed in, and the signals a viewer
 * would act on. The groups come from the table fixture over a data manager made anew for each
 * test.
 */
#include "displayViewerGenericColumnConfigDlg.h"
#include "displayViewerResizeDlg.h"
#include "displayViewerTableColumnsDlg.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "modalAnswerer.h"
#include "tableFixture.h"
#include "zornaTestUnits.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QValidator>

#include <memory>

// Lets the enum travel through QVariant, which addColumn and QFETCH need for the "kind" column.
Q_DECLARE_METATYPE(TableIndexKind)

typedef QList<QPair<int, int>> ColumnMoves;

class tst_DisplayViewerColumnDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buildsTheColumnList_data();
    void buildsTheColumnList();
    void moves_data();
    void moves();
    void markAll();
    void clickTogglesOneColumn();
    void widthDialog_data();
    void widthDialog();
    void genericDialog();

private:
    // An overload of the test slot of the same name; standing outside the slots section, it is not
    // run as a test.
    static QList<QPair<int, int>> moves(const QSignalSpy &spy);

    std::unique_ptr<PdmDataManager> m_dm;
};

// Units are set up once, before the fixture gives its index and curves theirs.
void tst_DisplayViewerColumnDialogs::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// Runs before each data row too, so no group is left over from the row before.
void tst_DisplayViewerColumnDialogs::init()
{
    m_dm.reset(new PdmDataManager());
}

// The groups and dialogs are locals of the test functions, so they are gone before their data
// manager is.
void tst_DisplayViewerColumnDialogs::cleanup()
{
    m_dm.reset();
}

// Turns the recorded moveColumn signals into pairs of the row moved and its signed step, in the
// order they were sent.
QList<QPair<int, int>> tst_DisplayViewerColumnDialogs::moves(const QSignalSpy &spy)
{
    QList<QPair<int, int>> out;
    for (const QList<QVariant> &args : spy)
        out.append({args.at(0).toInt(), args.at(1).toInt()});
    return out;
}

// lastFixed is the number of index columns less one: -1 for a sequential index, which has no
// column, 0 for a numeric one, 1 for the top and base of an interval. A curve of several
// dimensions takes one entry per dimension, told apart by the number after "_zornacontrol_".
void tst_DisplayViewerColumnDialogs::buildsTheColumnList_data()
{
    QTest::addColumn<TableIndexKind>("kind");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("lastFixed");
    const QStringList curves = {QStringLiteral("GR"), QStringLiteral("LITO"), QStringLiteral("M_zornacontrol_0"),
                                QStringLiteral("M_zornacontrol_1"), QStringLiteral("M_zornacontrol_2"),
                                QStringLiteral("TXT")};
    QTest::newRow("sequential") << TableSequential << curves << -1;
    QTest::newRow("numeric") << TableNumeric << (QStringList{QStringLiteral("DEPT")} + curves) << 0;
    QTest::newRow("interval") << TableInterval
                              << (QStringList{QStringLiteral("DEPT - Inicial"), QStringLiteral("DEPT - Final")} + curves)
                              << 1;
}

void tst_DisplayViewerColumnDialogs::buildsTheColumnList()
{
    QFETCH(TableIndexKind, kind);
    QFETCH(QStringList, names);
    QFETCH(int, lastFixed);
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), kind, 2, PdmSharedSemantic());
    DisplayViewerTableColumnsDlg::ColumnList columns;
    // Only GR is passed as shown, so the other curves must start unchecked. The dialog fills the
    // caller's list, which is compared below.
    DisplayViewerTableColumnsDlg dialog(nullptr, group, {group->curve(QStringLiteral("GR"))}, &columns);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Gerenciar colunas"));
    QCOMPARE(dialog.lastFixedRow(), lastFixed);
    QStringList built;
    for (const auto &entry : columns)
        built << entry.first;
    QCOMPARE(built, names);
    // Index rows are fixed; of the curves only GR was shown.
    for (int row = 0; row < dialog.list()->count(); ++row) {
        QListWidgetItem *item = dialog.list()->item(row);
        // With lastFixed at -1 this branch is not taken and each row is a curve.
        if (row <= lastFixed) {
            QCOMPARE(item->flags(), Qt::NoItemFlags);
            QVERIFY(columns.at(row).second);
        } else {
            QCOMPARE(item->checkState() == Qt::Checked, item->text() == QStringLiteral("GR"));
            QCOMPARE(columns.at(row).second, item->text() == QStringLiteral("GR"));
        }
    }
    // After the index columns come GR, LITO and then M, so its first dimension is at row 2, 3 or 4
    // depending on the index. The list shows the bare curve name, where the entry carries the
    // suffix.
    QCOMPARE(dialog.list()->item(lastFixed + 3)->text(), QStringLiteral("M"));
}

// A pair in "expected" is the row to move and its step. The dimensions of M move together and are
// not split by another curve, and no curve passes above the index row. Refused moves send no
// signal and leave the order as it was.
void tst_DisplayViewerColumnDialogs::moves_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("up");
    // The order of the pairs matters, since each row number holds only after the moves before it.
    QTest::addColumn<ColumnMoves>("expected");
    QTest::addColumn<QStringList>("order");
    const QStringList start = {QStringLiteral("DEPT"), QStringLiteral("GR"), QStringLiteral("M"), QStringLiteral("M"),
                               QStringLiteral("M"), QStringLiteral("TXT")};
    // Rows: 0 DEPT, 1 GR, 2-4 M, 5 TXT.
    QTest::newRow("single up past a block") << 5 << true << ColumnMoves{{5, -3}}
                                            << QStringList{QStringLiteral("DEPT"), QStringLiteral("GR"), QStringLiteral("TXT"),
                                                           QStringLiteral("M"), QStringLiteral("M"), QStringLiteral("M")};
    // Row 3 is the middle of M, yet the whole block moves. It goes from the bottom up: 4 to 5 puts
    // TXT at 4, 3 to 4 puts it at 3, and 2 to 3 leaves it at 2.
    QTest::newRow("block down past a single") << 3 << false << ColumnMoves{{4, 1}, {3, 1}, {2, 1}}
                                              << QStringList{QStringLiteral("DEPT"), QStringLiteral("GR"), QStringLiteral("TXT"),
                                                             QStringLiteral("M"), QStringLiteral("M"), QStringLiteral("M")};
    // Upwards the block goes from its top row: 2 to 1, 3 to 2, 4 to 3, with GR ending at row 4.
    QTest::newRow("block up past a single") << 4 << true << ColumnMoves{{2, -1}, {3, -1}, {4, -1}}
                                            << QStringList{QStringLiteral("DEPT"), QStringLiteral("M"), QStringLiteral("M"),
                                                           QStringLiteral("M"), QStringLiteral("GR"), QStringLiteral("TXT")};
    QTest::newRow("first curve up") << 1 << true << ColumnMoves{} << start;
    QTest::newRow("last row down") << 5 << false << ColumnMoves{} << start;
    QTest::newRow("index row") << 0 << false << ColumnMoves{} << start;
}

void tst_DisplayViewerColumnDialogs::moves()
{
    QFETCH(int, row);
    QFETCH(bool, up);
    QFETCH(ColumnMoves, expected);
    QFETCH(QStringList, order);
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 2, PdmSharedSemantic());
    // Without LITO the rows are the six that the data table counts on.
    group->removeCurve(QStringLiteral("LITO"));
    DisplayViewerTableColumnsDlg::ColumnList columns;
    DisplayViewerTableColumnsDlg dialog(nullptr, group, {}, &columns);
    QSignalSpy spy(&dialog, &DisplayViewerColumnConfigDlg::moveColumn);
    dialog.list()->setCurrentRow(row);
    QMetaObject::invokeMethod(&dialog, up ? "columnUp" : "columnDown");
    QCOMPARE(moves(spy), expected);
    QStringList rows, entries;
    for (int r = 0; r < dialog.list()->count(); ++r)
        rows << dialog.list()->item(r)->text();
    // Cuts the dimension suffix, so "M_zornacontrol_1" becomes "M"; a name without it comes back
    // whole. Both the list and the entries can then be compared with the same order.
    for (const auto &entry : columns)
        entries << entry.first.section(QStringLiteral("_zornacontrol_"), 0, 0);
    QCOMPARE(rows, order);
    QCOMPARE(entries, order);
}

// An empty list of shown curves means all are shown, as the first mark-all proves by sending
// nothing. Signals are sent only for columns that change: the six curve columns here, and not the
// two of the index.
void tst_DisplayViewerColumnDialogs::markAll()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableInterval, 2, PdmSharedSemantic());
    DisplayViewerTableColumnsDlg::ColumnList columns;
    DisplayViewerTableColumnsDlg dialog(nullptr, group, {}, &columns);
    QSignalSpy visibility(&dialog, &DisplayViewerColumnConfigDlg::changeColumnVisibility);
    QSignalSpy status(&dialog, &DisplayViewerTableColumnsDlg::statusChanged);
    QMetaObject::invokeMethod(&dialog, "columnMarkAll");
    QCOMPARE(visibility.count(), 0);
    QMetaObject::invokeMethod(&dialog, "columnUnmarkAll");
    QCOMPARE(visibility.count(), 6);
    QCOMPARE(status.count(), 6);
    // Column 2 is the first after the top and base columns. The signal's second argument is true
    // when the column is to be hidden, the reverse of the flag kept in the entry.
    QCOMPARE(visibility.first().at(0).toInt(), 2);
    QVERIFY(visibility.first().at(1).toBool());
    QVERIFY(columns.at(0).second && columns.at(1).second);
    for (int i = 2; i < columns.size(); ++i)
        QVERIFY(!columns.at(i).second);
    columns[3].second = false;
    QMetaObject::invokeMethod(&dialog, "columnMarkAll");
    // Six more signals, on top of the six from unmarking.
    QCOMPARE(visibility.count(), 12);
    for (const auto &entry : columns)
        QVERIFY(entry.second);
}

void tst_DisplayViewerColumnDialogs::clickTogglesOneColumn()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 2, PdmSharedSemantic());
    DisplayViewerTableColumnsDlg::ColumnList columns;
    DisplayViewerTableColumnsDlg dialog(nullptr, group, {}, &columns);
    QSignalSpy visibility(&dialog, &DisplayViewerColumnConfigDlg::changeColumnVisibility);
    QSignalSpy status(&dialog, &DisplayViewerTableColumnsDlg::statusChanged);
    // Row 2 is LITO. Changing the check state sends nothing by itself; the dialog acts on
    // itemClicked, emitted by hand here in place of a mouse click, and reads the state the item
    // has by then.
    dialog.list()->item(2)->setCheckState(Qt::Unchecked);
    emit dialog.list()->itemClicked(dialog.list()->item(2));
    emit dialog.list()->itemClicked(dialog.list()->item(0)); // the index row: nothing
    QCOMPARE(visibility.count(), 1);
    QCOMPARE(visibility.first().at(0).toInt(), 2);
    QVERIFY(visibility.first().at(1).toBool());
    QCOMPARE(status.count(), 1);
    QVERIFY(!columns.at(2).second);
}

// Text that gives no usable width, whether too small or empty, reads back as the minimum of 20.
void tst_DisplayViewerColumnDialogs::widthDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("width");
    QTest::newRow("a width") << QStringLiteral("80") << 80;
    QTest::newRow("below the minimum") << QStringLiteral("5") << 20;
    QTest::newRow("empty") << QString() << 20;
}

void tst_DisplayViewerColumnDialogs::widthDialog()
{
    QFETCH(QString, typed);
    QFETCH(int, width);
    // The minimum comes first, then the present width, which is shown selected so that typing
    // replaces it.
    DisplayViewerResizeDlg dialog(20, 64);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Largura da coluna"));
    QCOMPARE(dialog.widthEdit()->text(), QStringLiteral("64"));
    QCOMPARE(dialog.widthEdit()->selectedText(), QStringLiteral("64"));
    // validate() takes its text and position by reference, so both must be variables.
    QString negative = QStringLiteral("-3");
    int pos = 0;
    QCOMPARE(dialog.widthEdit()->validator()->validate(negative, pos), QValidator::Invalid);
    // setText() does not go through the validator, which is how "5" gets into the field at all.
    dialog.widthEdit()->setText(typed);
    QCOMPARE(dialog.columnWidth(), width);
    // Ok takes a width the column can have; one it cannot have is told, the dialog left open.
    const bool taken = typed.toInt() >= 20;
    // Has to exist before accept(), which shows a modal message for a refused width and would
    // otherwise wait for a user. Empty text converts to 0, so it is refused as "5" is, although
    // columnWidth() gives 20 for both.
    ModalAnswerer answerer;
    dialog.accept();
    // Rejected is also the result of a dialog that has not finished, so here it shows that
    // accept() did not close it.
    QCOMPARE(dialog.result(), int(taken ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(answerer.texts, taken ? QStringList()
                                   : QStringList{QStringLiteral("A largura da coluna deve ser um número inteiro de pelo "
                                                                "menos 20.")});
}

void tst_DisplayViewerColumnDialogs::genericDialog()
{
    // The flag in these pairs means hidden, so "Nome" with false starts checked and "Tipo" with
    // true unchecked. There are no fixed rows in this dialog: even row 0 can move.
    DisplayViewerGenericColumnConfigDlg dialog(
        {{QStringLiteral("Nome"), false}, {QStringLiteral("Tipo"), true}, {QStringLiteral("Cor"), false}});
    QCOMPARE(dialog.list()->item(0)->checkState(), Qt::Checked);
    QCOMPARE(dialog.list()->item(1)->checkState(), Qt::Unchecked);
    QSignalSpy visibility(&dialog, &DisplayViewerColumnConfigDlg::changeColumnVisibility);
    QSignalSpy moved(&dialog, &DisplayViewerColumnConfigDlg::moveColumn);
    dialog.list()->setCurrentRow(0);
    QMetaObject::invokeMethod(&dialog, "columnUp"); // nothing above the first row
    QMetaObject::invokeMethod(&dialog, "columnDown");
    // Only the move down is recorded. The current row follows the moved item, so a second press
    // would go on moving "Nome".
    QCOMPARE(moves(moved), (ColumnMoves{{0, 1}}));
    QCOMPARE(dialog.list()->item(1)->text(), QStringLiteral("Nome"));
    QCOMPARE(dialog.list()->currentRow(), 1);
    QMetaObject::invokeMethod(&dialog, "columnMarkAll");
    // "Tipo" alone was unchecked, so it alone is signalled, by its new row and with false for not
    // hidden.
    QCOMPARE(visibility.count(), 1);
    QCOMPARE(visibility.first().at(0).toInt(), 0); // "Tipo" moved to row 0
    QVERIFY(!visibility.first().at(1).toBool());
    // The check state of "Cor" was not changed, yet the click is still signalled with the state it
    // has.
    emit dialog.list()->itemClicked(dialog.list()->item(2));
    QCOMPARE(visibility.count(), 2);
    QCOMPARE(visibility.last().at(0).toInt(), 2);
    QVERIFY(!visibility.last().at(1).toBool());
}

QTEST_MAIN(tst_DisplayViewerColumnDialogs)
#include "tst_displayViewerColumnDialogs.moc"
