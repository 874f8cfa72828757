/*
 * Tests the check list and check tree models, their item helpers and QtCheckListDlg. Item states
 * are the numbers of Qt::CheckState: 0 unchecked, 1 partial, 2 checked. Filters are sums of bits
 * that must all hold: 1 enabled, 2 checked, 4 disabled, 8 unchecked, 16 partial, and 0 lets every
 * item through. The model tests need no window, while the click and key tests show the dialog
 * first and getItems() is driven through a ModalAnswerer.
 */
#include "modalAnswerer.h"
#include "qtCheckListDlg.h"
#include "qtCheckListModel.h"
#include "qtCheckTreeModel.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include "shotFolder.h"

// Lets a list of items be a column type in the data tables.
Q_DECLARE_METATYPE(QList<QtCheckListItem>)

namespace {

// Puts the state before the enabled flag, the reverse of makeItem, so that most rows can leave the
// flag out.
QtCheckListItem checkItem(const QString &text, int state, bool enabled = true)
{
    return QtCheckListDlg::makeItem(text, enabled, state);
}

// "A" with children "A1" (checked) and "A2" (unchecked, with child "A21" checked), then "B".
QtCheckTreeModel *familyTree()
{
    // The caller owns the model. Appending changes no state: A21 stays checked and enabled
    // although its parent A2 is unchecked.
    QtCheckTreeModel *model = new QtCheckTreeModel({checkItem("A", 2), checkItem("B", 0)}, 1);
    const QModelIndex a = model->index(0, 0);
    model->appendItem(checkItem("A1", 2), a);
    const QModelIndex a2 = model->appendItem(checkItem("A2", 0), a);
    model->appendItem(checkItem("A21", 2), a2);
    return model;
}

// Texts of every item of the tree in pre-order, as "text:state" with "-" when disabled.
QStringList treeStates(const QtCheckTreeModel &model)
{
    QStringList states;
    // Filter 0 keeps every item, and the second argument brings in the descendants, so one list
    // describes the whole tree. A disabled checked A1 reads "A1:2-".
    for (const QtCheckListItem &item : model.getItems(0, true)) {
        const bool enabled = itemMatches(item, QtCheckListEnabled);
        states << QStringLiteral("%1:%2%3").arg(itemText(item)).arg(itemCheckState(item)).arg(enabled ? "" : "-");
    }
    return states;
}

// In viewport coordinates, which is why the clicks are sent to the viewport and not to the view.
QRect cellRect(QTreeView &view, int row)
{
    return view.visualRect(view.model()->index(row, 0));
}

} // namespace

// Check lists, check trees and their dialog.
class TestCheckList : public QObject
{
    Q_OBJECT

private slots:
    void filters_data();
    void filters();
    void indexOfItem_data();
    void indexOfItem();
    void checkedTexts();

    void treeChecks_data();
    void treeChecks();
    void editRoleTrimsAndKeepsBlankOut();

    void dialogCheckAllBox_data();
    void dialogCheckAllBox();
    void checkAllClicks();
    void clickAndSpaceToggle();
    void getItemsResult_data();
    void getItemsResult();

    void proxiesSplitTheList();
};

void TestCheckList::filters_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("texts");
    // a: enabled checked, b: enabled unchecked, c: disabled checked, d: enabled partial
    QTest::newRow("every item") << 0 << QStringList{"a", "b", "c", "d"};
    QTest::newRow("enabled") << 1 << QStringList{"a", "b", "d"};
    // The disabled c counts as checked, and the partial d does not.
    QTest::newRow("checked") << 2 << QStringList{"a", "c"};
    QTest::newRow("enabled and checked") << 3 << QStringList{"a"};
    QTest::newRow("disabled") << 4 << QStringList{"c"};
    QTest::newRow("unchecked") << 8 << QStringList{"b"};
    QTest::newRow("partial") << 16 << QStringList{"d"};
    // 10 is 2 + 8; no item can be checked and unchecked at once, so the result is empty.
    QTest::newRow("checked and unchecked: none") << 10 << QStringList{};
}

void TestCheckList::filters()
{
    QFETCH(int, filter);
    QFETCH(QStringList, texts);
    const QList<QtCheckListItem> items{checkItem("a", 2), checkItem("b", 0), checkItem("c", 2, false),
                                       checkItem("d", 1)};
    QCOMPARE(QtCheckListDlg::checkedTexts(items, filter), texts);
}

// A negative start counts from the end. With 4 items, -1 starts at 3 and sees only "z", -2 starts
// at 2 and finds the second "x", and -10 would be -6 and is raised to 0. A start of 4 is past the
// last item and finds nothing.
void TestCheckList::indexOfItem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("position");
    QTest::newRow("first") << "x" << 0 << 0;
    QTest::newRow("from after the first") << "x" << 1 << 2;
    QTest::newRow("from -1 sees the last only") << "x" << -1 << -1;
    QTest::newRow("from -1 finds the last") << "z" << -1 << 3;
    QTest::newRow("from -2") << "x" << -2 << 2;
    QTest::newRow("negative beyond the start clamps") << "x" << -10 << 0;
    QTest::newRow("from at the end") << "z" << 4 << -1;
    QTest::newRow("absent") << "w" << 0 << -1;
}

void TestCheckList::indexOfItem()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, position);
    const QList<QtCheckListItem> items = QtCheckListDlg::makeItems({"x", "y", "x", "z"}, true, 0);
    // The :: is needed because the test slot of the same name hides the free function.
    QCOMPARE(::indexOfItem(items, text, Qt::DisplayRole, from), position);
}

void TestCheckList::checkedTexts()
{
    QList<QtCheckListItem> items = QtCheckListDlg::makeItems({"p", "q", "r"}, true, 2);
    QCOMPARE(QtCheckListDlg::checkedTexts(items, 3), (QStringList{"p", "q", "r"}));
    // Disabling leaves the check state alone, but filter 3 asks for enabled and checked, so "q"
    // drops out.
    setItemEnabled(items[1], false);
    QCOMPARE(QtCheckListDlg::checkedTexts(items, 3), (QStringList{"p", "r"}));
}

void TestCheckList::treeChecks_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("states");
    QTest::newRow("as built") << "none" << QStringList{"A:2", "A1:2", "A2:0", "A21:2", "B:0"};
    // Unchecking a parent disables every descendant and keeps their states.
    QTest::newRow("uncheck A") << "uncheckA" << QStringList{"A:0", "A1:2-", "A2:0-", "A21:2-", "B:0"};
    // Gives the tree as built, which proves that unchecking a parent only disables its descendants
    // and loses none of their states.
    QTest::newRow("uncheck A, check it again")
        << "uncheckA,checkA" << QStringList{"A:2", "A1:2", "A2:0", "A21:2", "B:0"};
    // checkAll(true) checks enabled nodes before their children are visited.
    QTest::newRow("check all") << "checkAll" << QStringList{"A:2", "A1:2", "A2:2", "A21:2", "B:2"};
    // Unchecking A first disables its subtree, which is then skipped.
    QTest::newRow("uncheck all") << "uncheckAll" << QStringList{"A:0", "A1:2-", "A2:0-", "A21:2-", "B:0"};
    // A disabled node does not stop the walk: B keeps its 0, yet B1 below it is enabled and gets
    // checked.
    QTest::newRow("disabled item stays unchecked, its enabled child is checked")
        << "disabledB,checkAll" << QStringList{"A:2", "B:0-", "B1:2"};
}

void TestCheckList::treeChecks()
{
    QFETCH(QString, action);
    QFETCH(QStringList, states);
    QScopedPointer<QtCheckTreeModel> model(familyTree());
    const QModelIndex a = model->index(0, 0);
    // Steps are applied from left to right; "none" matches no branch and leaves the tree as built.
    for (const QString &step : action.split(',')) {
        if (step == "uncheckA")
            QVERIFY(model->setData(a, 0, Qt::CheckStateRole));
        else if (step == "checkA")
            QVERIFY(model->setData(a, 2, Qt::CheckStateRole));
        else if (step == "checkAll")
            model->checkAll(true);
        else if (step == "uncheckAll")
            model->checkAll(false);
        else if (step == "disabledB") {
            // B built disabled, with an enabled child.
            model.reset(new QtCheckTreeModel({checkItem("A", 0), checkItem("B", 0, false)}, 1));
            // The reset above deleted the first model, so the index a is no longer valid; only
            // steps that do not use it may follow "disabledB".
            model->appendItem(checkItem("B1", 0), model->index(1, 0));
        }
    }
    QCOMPARE(treeStates(*model), states);
}

void TestCheckList::editRoleTrimsAndKeepsBlankOut()
{
    QtCheckTreeModel model({checkItem("old", 0)}, 1);
    const QModelIndex index = model.index(0, 0);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A blank text is not stored, but the call still returns true and dataChanged is still emitted
    // once.
    QVERIFY(model.setData(index, "   ", Qt::EditRole));
    QCOMPARE(index.data().toString(), QStringLiteral("old"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(model.setData(index, "  x  ", Qt::EditRole));
    QCOMPARE(index.data(Qt::EditRole).toString(), QStringLiteral("x"));
    // Without a valid index there is no item to edit, and the call reports failure.
    QVERIFY(!model.setData(QModelIndex(), "y", Qt::EditRole));
}

// The box that checks all items appears from two items on, and Ok is off only for an empty list.
// The state of the box is computed even while it is hidden.
void TestCheckList::dialogCheckAllBox_data()
{
    QTest::addColumn<QList<QtCheckListItem>>("items");
    QTest::addColumn<bool>("boxShown");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<int>("boxState");
    QTest::newRow("none") << QList<QtCheckListItem>{} << false << false << int(Qt::Unchecked);
    QTest::newRow("one checked: hidden, state still computed")
        << QList<QtCheckListItem>{checkItem("A", 2)} << false << true << int(Qt::Checked);
    QTest::newRow("checked and unchecked")
        << QList<QtCheckListItem>{checkItem("A", 2), checkItem("B", 0)} << true << true << int(Qt::PartiallyChecked);
    // Disabled items do not count: B is unchecked, but every enabled item is checked, so the box
    // is checked and not partial.
    QTest::newRow("all enabled checked, a disabled one unchecked")
        << QList<QtCheckListItem>{checkItem("A", 2), checkItem("B", 0, false)} << true << true << int(Qt::Checked);
    QTest::newRow("none checked")
        << QList<QtCheckListItem>{checkItem("A", 0), checkItem("B", 0)} << true << true << int(Qt::Unchecked);
}

void TestCheckList::dialogCheckAllBox()
{
    QFETCH(QList<QtCheckListItem>, items);
    QFETCH(bool, boxShown);
    QFETCH(bool, okEnabled);
    QFETCH(int, boxState);
    QtCheckListDlg dialog(QStringLiteral("Tipos"), items, false);
    // The dialog is never shown here, so isVisible() would be false in every row; isVisibleTo()
    // tells whether the box would appear with it.
    QCOMPARE(dialog.checkAllCb->isVisibleTo(&dialog), boxShown);
    QCOMPARE(dialog.okBtn->isEnabled(), okEnabled);
    QCOMPARE(int(dialog.checkAllCb->checkState()), boxState);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Tipos"));
}

void TestCheckList::checkAllClicks()
{
    QtCheckListDlg dialog(QStringLiteral("Tipos"), {checkItem("A", 2), checkItem("B", 0)}, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.checkAllCb->checkState(), Qt::PartiallyChecked);
    // From partial, the first click unchecks everything and the second checks everything; a user's
    // click never stops at the partial state.
    dialog.checkAllCb->click();
    QCOMPARE(dialog.checkAllCb->checkState(), Qt::Unchecked);
    // Filter 2 on items() reads the model's present states, so this shows that the click reached
    // the rows and not just the box.
    QCOMPARE(QtCheckListDlg::checkedTexts(dialog.items(), 2), QStringList{});
    dialog.checkAllCb->click();
    QCOMPARE(dialog.checkAllCb->checkState(), Qt::Checked);
    QCOMPARE(QtCheckListDlg::checkedTexts(dialog.items(), 2), (QStringList{"A", "B"}));

    // A check list dialog as the user sees it.
    dialog.model()->setData(dialog.model()->index(1, 0), 0, Qt::CheckStateRole);
    // Taken after B was unchecked, so the picture shows a mixed list. A failed save fails the
    // test.
    QVERIFY(dialog.grab().save(TestShotFolder().filePath(QStringLiteral("qtutil_checkListDlg.png"))));
}

void TestCheckList::clickAndSpaceToggle()
{
    QtCheckListDlg dialog(QStringLiteral("Tipos"), {checkItem("A", 1), checkItem("B", 2), checkItem("C", 0)}, false);
    dialog.show();
    // The row rectangles used for the clicks need a view that has been laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeView &view = *dialog.treeView;
    // A release on the text, far from the indicator, toggles; a partial item becomes checked.
    const QPoint onText = cellRect(view, 0).center() + QPoint(20, 0);
    // The first click takes the partial item from 1 to 2, the second from 2 to 0.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onText);
    QCOMPARE(itemCheckState(dialog.items().at(0)), 2);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onText);
    QCOMPARE(itemCheckState(dialog.items().at(0)), 0);

    view.setFocus();
    // Space acts on the current row, so B is made current and the view given the focus before the
    // key is sent.
    view.setCurrentIndex(view.model()->index(1, 0));
    QTest::keyClick(&view, Qt::Key_Space);
    QCOMPARE(itemCheckState(dialog.items().at(1)), 0);
    QTest::keyClick(&view, Qt::Key_Space);
    QCOMPARE(itemCheckState(dialog.items().at(1)), 2);
    // C was neither clicked nor current, so it must be unchanged.
    QCOMPARE(itemCheckState(dialog.items().at(2)), 0);
}

void TestCheckList::getItemsResult_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("sort");
    QTest::addColumn<bool>("toggleFirst");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("states");
    // Sorting and toggling are both on, yet cancel must return the input with its order and states
    // untouched.
    QTest::newRow("cancel gives the input back") << false << true << true << QStringList{"b", "a"} << QList<int>{2, 0};
    QTest::newRow("accept unchanged") << true << false << false << QStringList{"b", "a"} << QList<int>{2, 0};
    QTest::newRow("accept after a toggle") << true << false << true << QStringList{"b", "a"} << QList<int>{0, 0};
    // States travel with their items: "a" comes first with 0, then "b" with 2.
    QTest::newRow("sorted by text") << true << true << false << QStringList{"a", "b"} << QList<int>{0, 2};
}

void TestCheckList::getItemsResult()
{
    QFETCH(bool, accept);
    QFETCH(bool, sort);
    QFETCH(bool, toggleFirst);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, states);
    const QList<QtCheckListItem> input{checkItem("b", 2), checkItem("a", 0)};
    ModalAnswerer answerer;
    // Called while getItems() blocks on its dialog. Any other kind of dialog is rejected, so that
    // the call can return.
    answerer.dialogHandler = [&](QDialog *dialog) {
        QtCheckListDlg *checkList = qobject_cast<QtCheckListDlg *>(dialog);
        if (!checkList)
            return dialog->reject();
        if (toggleFirst)
            checkList->model()->setData(checkList->model()->index(0, 0), 0, Qt::CheckStateRole);
        (accept ? checkList->okBtn : checkList->cancelBtn)->click();
    };
    const QList<QtCheckListItem> result = QtCheckListDlg::getItems(QStringLiteral("Escolha"), input, sort);
    QStringList resultTexts;
    QList<int> resultStates;
    for (const QtCheckListItem &item : result) {
        resultTexts << itemText(item);
        resultStates << itemCheckState(item);
    }
    QCOMPARE(resultTexts, texts);
    QCOMPARE(resultStates, states);
    // Where nothing should have changed, whole items are compared, which covers more than the text
    // and state checked above.
    if (!accept || (!toggleFirst && !sort))
        QCOMPARE(result, input);
}

void TestCheckList::proxiesSplitTheList()
{
    QtCheckListModel model;
    QList<QtCheckListItem> items = QtCheckListDlg::makeItems({"Poço 1", "Poço 2", "Poço 3"}, true, 0);
    // Set on the second item only, to show that a value stored under a role comes out of the model
    // again.
    setRowValue(items[1], 42, Qt::UserRole);
    model.setItems(items);
    // The argument picks the state a proxy lets through, 1 for checked and 0 for unchecked, so
    // that the two split one source model.
    QtCheckListProxyModel checked(1);
    QtCheckListProxyModel unchecked(0);
    checked.setSourceModel(&model);
    unchecked.setSourceModel(&model);
    QCOMPARE(checked.rowCount(), 0);
    QCOMPARE(unchecked.rowCount(), 3);
    QCOMPARE(model.index(1, 0).data(Qt::UserRole).toInt(), 42);
    QCOMPARE(model.index(1, 0).data(Qt::TextAlignmentRole).toInt(), 129);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // One change moves "Poço 2" from one proxy to the other, without either being set up again.
    QVERIFY(model.setData(model.index(1, 0), true, QtCheckListModel::CheckedRole));
    QCOMPARE(checked.rowCount(), 1);
    QCOMPARE(checked.index(0, 0).data().toString(), QStringLiteral("Poço 2"));
    QCOMPARE(unchecked.rowCount(), 2);
    QCOMPARE(changed.count(), 1);
    // Setting the value an item already has returns false and emits nothing.
    QVERIFY(!model.setData(model.index(1, 0), true, QtCheckListModel::CheckedRole));
    // Texts of this model cannot be changed through the edit role, unlike those of the tree.
    QVERIFY(!model.setData(model.index(0, 0), true, Qt::EditRole));
    QCOMPARE(changed.count(), 1);

    // The text filter adds to the check filter and ignores case: of the unchecked "Poço 1" and
    // "Poço 3", only the latter is left.
    unchecked.setFilterFixedString(QStringLiteral("poço 3"));
    QCOMPARE(unchecked.rowCount(), 1);
}

QTEST_MAIN(TestCheckList)
#include "tst_checkList.moc"
