/*
 * Drives the item-view helpers through small in-memory models and compares what lands in the
 * model, on screen or in the returned value. Functions ending in _data fill a table, and the slot
 * of the same name then runs once per row with the values it fetches. Popups and modal dialogs
 * block in their own event loop, so what has to happen while they are open is set up beforehand,
 * with timers or a ModalAnswerer. Custom colours outlive the combo that introduced them, so
 * colorComboLists, which counts entries from a fresh list, has to run before any other test that
 * adds one.
 */
#include "modalAnswerer.h"
#include "qtColorComboBox.h"
#include "qtComboDelegate.h"
#include "qtDialogDelegate.h"
#include "qtItemViewUtils.h"
#include "qtTreeComboBox.h"
#include "qtTreeModel.h"
#include "qtTreeTableView.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTableView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

// Pairs of first and last row, both inclusive: {7, 7} is the single row 7. The alias also keeps
// the comma of the pair out of the macro argument on the next line.
typedef QList<QPair<int, int>> RowRanges;
// Lets a RowRanges travel in a QVariant, which QTest needs for the data columns of rowRanges.
Q_DECLARE_METATYPE(RowRanges)

namespace {

// Tree item that shows a fixed name and hangs itself under its parent when built, so a tree is
// written as a series of plain new expressions.
class NamedItem : public QtTreeItem
{
public:
    NamedItem(const QString &name, QtTreeItem *parent)
        : QtTreeItem(parent)
        , m_name(name)
    {
        // The root has no parent and is handed to the model instead. Children get their rows in
        // the order they are constructed.
        if (parent)
            parent->appendChild(this);
    }
    QString text() const override { return m_name; }

private:
    QString m_name;
};

// Two-level sample tree for the model and combo tests: "Comprimento" holds "m" and "ft", "Tempo"
// holds "s". The row numbers in treeModel depend on this order.
class NamedTree : public QtTreeModel
{
public:
    NamedTree()
    {
        // The root has an empty name because it is never shown: it stands behind the invalid
        // index, and its children are the top-level rows.
        QtTreeItem *root = new NamedItem(QString(), nullptr);
        NamedItem *length = new NamedItem("Comprimento", root);
        new NamedItem("m", length);
        new NamedItem("ft", length);
        NamedItem *time = new NamedItem("Tempo", root);
        new NamedItem("s", time);
        setRootItem(root);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The validity check comes before itemOf, so the item is looked up just for real indexes.
        // The column is ignored, so both columns show the same text.
        return role == Qt::DisplayRole && index.isValid() ? itemOf(index)->text() : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // An index without a parent is a group heading: enabled, so it can be expanded, but not
        // selectable. The items below it can be selected.
        return index.parent().isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::ItemIsEnabled;
    }
    // Two columns under any parent, so that treeModel can ask column 1 for children and use column
    // 2 as the first one out of range.
    int columnCount(const QModelIndex &) const override { return 2; }
    // Gives treeModel direct access to the items, so it can check them without going through
    // indexes.
    QtTreeItem *root() const { return rootItem(); }
};

// Popup with its own default size and one child widget. The size tells it apart from a plain
// QtDialogDelegate, and the button gives the tests something inside the popup to press.
class SmallPopup : public QtDialogDelegate
{
public:
    explicit SmallPopup(const QPoint &position)
        : QtDialogDelegate(position)
    {
        // Set after the base constructor has run, so these values replace the defaults, which
        // popupSizesPerClass finds to be 250 x 300.
        m_defaultWidth = 120;
        m_defaultHeight = 80;
        button = new QPushButton(QStringLiteral("x"), this);
    }
    QPushButton *button;
};

} // namespace

// Delegates, the popup dialog, the tree model and combo, the tree table view, cell check
// boxes, the colour combo, the image filter and the selected row ranges.
class TestItemViews : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the slots in declaration order, so moving one can change the state that a later
    // one starts from.
    void comboDelegateWrites_data();
    void comboDelegateWrites();
    void comboDelegateSorts();

    void placePopup_data();
    void placePopup();
    void popupSizesPerClass();
    void popupEndsOnOutsidePress();
    void popupRefusesRecursiveExec();
    void popupDeletedOnCloseAfterResult();

    void treeModel();
    void treeComboSetCurrentText_data();
    void treeComboSetCurrentText();

    void treeTableKeys_data();
    void treeTableKeys();
    void treeTableAnyKeyEdits();

    void cellCheckBoxes();
    void centredCheckIndicator();

    void colorComboLists();
    void colorDelegateNewColor();

    void imageFileFilter_data();
    void imageFileFilter();
    void rowRanges_data();
    void rowRanges();
};

void TestItemViews::comboDelegateWrites_data()
{
    // The column names and types have to match the QFETCH lines of comboDelegateWrites exactly, or
    // the fetch aborts the test.
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("useData");
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QString>("typed"); // empty: commit the editor as it opened
    // An invalid QVariant here means that the cell must stay untouched.
    QTest::addColumn<QVariant>("written");
    // "abc" differs from the choice "ABC" in case alone. Matching is case-sensitive, so no entry
    // is current and there is nothing to write.
    QTest::newRow("no match, not editable: nothing written") << false << false << "abc" << "" << QVariant();
    QTest::newRow("exact match kept") << false << false << "ABC" << "" << QVariant("ABC");
    // With useData the number behind the text is written: "Dois" gives 2, not the string.
    QTest::newRow("use data writes the value") << false << true << "Dois" << "" << QVariant(2);
    QTest::newRow("editable writes the trimmed typed text") << true << false << "x" << "  novo " << QVariant("novo");
    QTest::newRow("editable, typed choice with data") << true << true << "x" << "Um" << QVariant(1);
}

void TestItemViews::comboDelegateWrites()
{
    QFETCH(bool, editable);
    QFETCH(bool, useData);
    QFETCH(QString, cellText);
    QFETCH(QString, typed);
    QFETCH(QVariant, written);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), cellText);
    QtComboDelegate delegate(nullptr, {{"ABC", 0}, {"Um", 1}, {"Dois", 2}}, editable, false, useData);
    QWidget parent;
    // Declared after the parent widget, so the editor is deleted first and leaves its parent's
    // child list before the parent goes.
    QScopedPointer<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    QComboBox *combo = qobject_cast<QComboBox *>(editor.data());
    QVERIFY(combo);
    // Checked before setEditorData: a new editor must not start on the first choice, or closing it
    // untouched would write "ABC".
    if (!editable && cellText == "abc")
        QCOMPARE(combo->currentIndex(), -1);
    delegate.setEditorData(combo, model.index(0, 0));
    if (!typed.isEmpty())
        combo->setEditText(typed);
    // Empties the cell after the editor has read it. Otherwise the "exact match kept" row would
    // pass even if setModelData wrote nothing, and a row that must write nothing could not be told
    // from one that rewrote the old text.
    model.setData(model.index(0, 0), QVariant(), Qt::EditRole);
    delegate.setModelData(combo, &model, model.index(0, 0));
    if (written.isValid())
        QCOMPARE(model.index(0, 0).data(Qt::EditRole), written);
    else
        QVERIFY(!model.index(0, 0).data(Qt::EditRole).isValid());
}

void TestItemViews::comboDelegateSorts()
{
    QtComboDelegate delegate(nullptr, QStringList{"b", "C", "a"}, false, true);
    QStandardItemModel model(1, 1);
    QWidget parent;
    QScopedPointer<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    QComboBox *combo = qobject_cast<QComboBox *>(editor.data());
    QCOMPARE(combo->count(), 3);
    // The order is by character code, so the capital comes first: C (67), a (97), b (98).
    QCOMPARE(combo->itemText(0) + combo->itemText(1) + combo->itemText(2), QStringLiteral("Cab"));
}

void TestItemViews::placePopup_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QPoint>("topLeft");
    // A 1000 x 800 screen and a 200 x 100 popup.
    QTest::newRow("room below right") << QPoint(100, 100) << QPoint(100, 100);
    // Placed at the anchor the popup would end at 750 + 100 = 850, below 800, so its bottom goes
    // to the anchor: 750 - 100 = 650.
    QTest::newRow("near the bottom edge: above") << QPoint(100, 750) << QPoint(100, 650);
    // 900 + 200 = 1100 passes the right edge at 1000, so x becomes 900 - 200 = 700 while y stays.
    QTest::newRow("near the right edge: left") << QPoint(900, 100) << QPoint(700, 100);
    QTest::newRow("near the bottom-right corner: above left") << QPoint(900, 750) << QPoint(700, 650);
    // 700 + 100 is exactly 800. Reaching the edge already counts as not fitting, so the popup
    // flips up to 600.
    QTest::newRow("touching the edge is outside") << QPoint(100, 700) << QPoint(100, 600);
}

void TestItemViews::placePopup()
{
    QFETCH(QPoint, anchor);
    QFETCH(QPoint, topLeft);
    // Never shown, so no window manager can shift it and pos() is just what the function set. The
    // call needs the leading :: because this slot hides the free function of the same name.
    QWidget widget;
    ::placePopup(&widget, QRect(0, 0, 1000, 800), anchor, QSize(200, 100));
    QCOMPARE(widget.pos(), topLeft);
}

void TestItemViews::popupSizesPerClass()
{
    SmallPopup small(QPoint(10, 10));
    QtDialogDelegate plain(QPoint(10, 10));
    small.popup();
    plain.popup();
    QCOMPARE(small.size(), QSize(120, 80));
    QCOMPARE(plain.size(), QSize(250, 300));
    // Shown again after the plain one: if the size were kept in state shared between instances,
    // this popup would now come up as 250 x 300.
    small.popup();
    QCOMPARE(small.size(), QSize(120, 80));
    QVERIFY(plain.windowFlags().testFlag(Qt::Popup));
}

// A press in another window has to end exec() with 0, while a press on a child leaves the popup
// open. Both presses are sent from a timer because exec() does not return until the popup ends.
void TestItemViews::popupEndsOnOutsidePress()
{
    QWidget other;
    other.resize(50, 50);
    other.show();
    SmallPopup popup(QPoint(200, 200));
    int insidePresses = 0;
    // With the popup as context object, timers still pending are dropped when it is destroyed, so
    // the lambdas cannot run on dead locals.
    QTimer::singleShot(20, &popup, [&]() {
        // A press on a child of the popup does not end it.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), popup.button->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(popup.button, &press);
        // Recorded between the two presses. Looking at the end would not show which of them closed
        // the popup.
        insidePresses = popup.isVisible() ? 1 : 0;
        QMouseEvent outside(QEvent::MouseButtonPress, QPointF(5, 5), other.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&other, &outside);
    });
    // Fallback: if the outside press is ignored, exec() returns 77 after two seconds and the
    // comparison fails, instead of the test hanging.
    QTimer::singleShot(2000, &popup, [&]() { popup.done(77); });
    QCOMPARE(popup.exec(), 0);
    QCOMPARE(insidePresses, 1);
    QVERIFY(!popup.isVisible());
}

// A second exec() on an open popup returns -1 at once and leaves the first one running. The value
// differs from both Rejected (0) and Accepted (1), so a caller can tell refusal from an answer.
void TestItemViews::popupRefusesRecursiveExec()
{
    QtDialogDelegate popup(QPoint(10, 10));
    int inner = 0;
    QTimer::singleShot(10, &popup, [&]() {
        inner = popup.exec();
        popup.accept();
    });
    // Has to be registered before the warning is printed. It also makes the test fail if the
    // warning never comes.
    QTest::ignoreMessage(QtWarningMsg, "QtDialogDelegate::exec: Recursive call detected");
    QCOMPARE(popup.exec(), int(QDialog::Accepted));
    QCOMPARE(inner, -1);
}

void TestItemViews::popupDeletedOnCloseAfterResult()
{
    // On the heap because the popup deletes itself; QPointer turns null when that happens.
    QPointer<QtDialogDelegate> popup = new QtDialogDelegate(QPoint(10, 10));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    QTimer::singleShot(10, popup.data(), [&]() { popup->done(5); });
    // The result must be picked up before the deletion: exec() still returns 5 although the popup
    // no longer exists afterwards.
    QCOMPARE(popup->exec(), 5);
    QVERIFY(popup.isNull());
}

void TestItemViews::treeModel()
{
    NamedTree tree;
    QtTreeItem *root = tree.root();
    QCOMPARE(root->row(), 0);
    // A position before the first or after the last child gives null rather than an out-of-range
    // access.
    QVERIFY(!root->child(-1));
    QVERIFY(!root->child(root->childCount()));
    QCOMPARE(tree.rowCount(), 2);
    const QModelIndex length = tree.index(0, 0);
    QCOMPARE(tree.rowCount(length), 2);
    // Children hang from column 0. The same row seen through column 1 has none, as Qt's views
    // expect of a tree model.
    QCOMPARE(tree.rowCount(tree.index(0, 0).siblingAtColumn(1)), 0);
    const QModelIndex ft = tree.index(1, 0, length);
    QCOMPARE(ft.data().toString(), QStringLiteral("ft"));
    QCOMPARE(tree.parent(ft), length);
    // The parent of a top-level row is the invalid index; the hidden root never appears as an
    // index of its own.
    QVERIFY(!tree.parent(length).isValid());
    QVERIFY(!tree.index(2, 0, length).isValid());
    QVERIFY(!tree.index(0, 2).isValid());
    QtTreeItem *lengthItem = root->child(0);
    // Removing "m" moves "ft" from row 1 to row 0, so row() must follow the current position. The
    // index ft taken above still says row 1 and is not used from here on.
    lengthItem->removeChild(0);
    QCOMPARE(lengthItem->childCount(), 1);
    QCOMPARE(lengthItem->child(0)->text(), QStringLiteral("ft"));
    QCOMPARE(lengthItem->child(0)->row(), 0);
}

void TestItemViews::treeComboSetCurrentText_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("text");
    // Text that currentText() must give afterwards; empty where a combo that is not editable finds
    // no match.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("selected");
    QTest::newRow("second-level item") << false << "ft" << "ft" << true;
    QTest::newRow("item of the second group") << false << "s" << "s" << true;
    // "Tempo" exists in the tree, but as a heading, and a heading cannot become the current
    // choice.
    QTest::newRow("category selects nothing") << false << "Tempo" << "" << false;
    QTest::newRow("unknown, not editable") << false << "xyz" << "" << false;
    QTest::newRow("unknown, editable shows it") << true << "xyz" << "xyz" << false;
    QTest::newRow("case differs") << false << "FT" << "" << false;
}

void TestItemViews::treeComboSetCurrentText()
{
    QFETCH(bool, editable);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(bool, selected);
    NamedTree tree;
    QComboBox combo;
    // An entry from before the tree is attached. If it survived, the rows that select nothing
    // would show "antes" instead of an empty text.
    combo.addItem(QStringLiteral("antes"));
    QtTreeComboBox treeCombo(&combo, &tree, editable);
    QCOMPARE(combo.isEditable(), editable);
    QVERIFY(combo.view()->inherits("QTreeView"));
    treeCombo.setCurrentText(text);
    QCOMPARE(treeCombo.currentText(), shown);
    if (!editable)
        QCOMPARE(combo.currentIndex() >= 0, selected);
    // QComboBox finds rows below its root index, so reaching a second-level item means moving that
    // root for a moment. It must be back at the top afterwards, or the list would show a single
    // group.
    QVERIFY(!combo.rootModelIndex().isValid());
}

void TestItemViews::treeTableKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<int>("toColumn");
    QTest::addColumn<int>("toRow");
    // Four columns with column 2 hidden, so the next visible one after 1 is 3.
    QTest::newRow("tab skips the hidden column") << int(Qt::Key_Tab) << 1 << 3 << 0;
    // Tab neither wraps to the next row nor leaves the view.
    QTest::newRow("tab at the last visible column stays") << int(Qt::Key_Tab) << 3 << 3 << 0;
    QTest::newRow("backtab skips the hidden column") << int(Qt::Key_Backtab) << 3 << 1 << 0;
    QTest::newRow("right arrow moves along the row") << int(Qt::Key_Right) << 0 << 1 << 0;
    QTest::newRow("left arrow at the first column stays") << int(Qt::Key_Left) << 0 << 0 << 0;
    QTest::newRow("return goes down in tree order") << int(Qt::Key_Return) << 1 << 1 << 1;
}

void TestItemViews::treeTableKeys()
{
    QFETCH(int, key);
    QFETCH(int, fromColumn);
    QFETCH(int, toColumn);
    QFETCH(int, toRow);
    QStandardItemModel model(3, 4);
    QtTreeTableView view;
    view.setModel(&model);
    view.setColumnHidden(2, true);
    view.show();
    // Key events and focus are reliable once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    view.setCurrentIndex(model.index(0, fromColumn));
    // A keyboard sends Backtab together with Shift, so the simulated key does the same.
    QTest::keyClick(&view, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(view.currentIndex().column(), toColumn);
    QCOMPARE(view.currentIndex().row(), toRow);
    // Tab and Backtab normally move focus to the next widget; here the view has to keep them for
    // itself.
    QVERIFY(view.hasFocus());
}

void TestItemViews::treeTableAnyKeyEdits()
{
    QStandardItemModel model(2, 2);
    QtTreeTableView view;
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    view.setCurrentIndex(model.index(1, 1));
    // No edit is started by hand: the key press has to open the editor, and the same character
    // must arrive in it instead of being lost.
    QTest::keyClicks(&view, QStringLiteral("7"));
    QLineEdit *editor = view.findChild<QLineEdit *>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("7"));
}

void TestItemViews::cellCheckBoxes()
{
    QTableWidget table(3, 3);
    addCellCheckBox(&table, 1, 2, true);
    addCellCheckBox(&table, 2, 0, false);
    QCheckBox *box = cellCheckBox(&table, 1, 2);
    QVERIFY(box);
    // The name holds "row:column". It ties a check box to its cell and is what the lookups in both
    // directions are checked against.
    QCOMPARE(box->objectName(), QStringLiteral("1:2"));
    QVERIFY(isCellCheckBoxChecked(&table, 1, 2));
    QSignalSpy toggled(box, &QCheckBox::toggled);
    setCellCheckBox(&table, 1, 2, false);
    // Setting the state from code still emits toggled, once, so connected slots hear of it.
    QCOMPARE(toggled.count(), 1);
    QVERIFY(!isCellCheckBoxChecked(&table, 1, 2));
    // Impossible starting values, so a call that leaves them alone is noticed.
    int row = -1;
    int column = -1;
    cellOfCheckBox(table.cellWidget(2, 0), row, column);
    // QPoint just packs row and column together, so one comparison covers both.
    QCOMPARE(QPoint(row, column), QPoint(2, 0));
    cellOfCheckBox(box, row, column);
    QCOMPARE(QPoint(row, column), QPoint(1, 2));
    QVERIFY(!cellCheckBox(&table, 0, 0));
    // A check box moved to another cell keeps its old name and is not that cell's.
    table.setCellWidget(0, 1, table.cellWidget(2, 0));
    QVERIFY(!cellCheckBox(&table, 0, 1));
}

// Paints a checked cell of 200 x 24 into an image and measures where the dark pixels are, which
// works with whatever style is active.
void TestItemViews::centredCheckIndicator()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QTableView view;
    view.setModel(&model);
    QtCenteredCheckBoxItemDelegate delegate;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = QRect(0, 0, 200, 24);
    option.decorationSize = QSize(16, 16);
    option.state |= QStyle::State_HasFocus;
    option.widget = &view;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    QImage image(200, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();
    // The indicator's pixels sit about the middle of the cell, not at its left edge.
    int left = 200;
    int right = -1;
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 24; ++y) {
            // Light shades from 200 up count as background, so soft edges do not widen the
            // measured span.
            if (qGray(image.pixel(x, y)) < 200) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    QVERIFY(right >= 0);
    // An indicator from 92 to 107 gives (92 + 107) / 2 = 99, one off the middle; at the left edge,
    // 0 to 15 gives 7 and fails. The tolerance of 6 leaves room for differences between styles.
    QVERIFY2(qAbs((left + right) / 2 - 100) <= 6, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
}

void TestItemViews::colorComboLists()
{
    QtColorComboBox first(nullptr, QString(), true);
    // 17 named colours and the "New color" entry, which stays last and outside the sorting.
    QCOMPARE(first.count(), 18);
    QStringList names;
    for (int i = 0; i < 17; ++i)
        names << first.itemText(i);
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
    QCOMPARE(first.itemText(17), QStringLiteral("New color"));
    // The missing colour value is what sets this entry apart from the named ones.
    QVERIFY(!first.itemData(17).isValid());
    QCOMPARE(first.itemData(first.findText("Dark red")).toString(), QStringLiteral("#800000"));
    // Asking for a standard name neither names nor enters another colour.
    QCOMPARE(QtColorComboBox::standardColorDisplayName(QStringLiteral("#800000")), QStringLiteral("Dark red"));
    QCOMPARE(QtColorComboBox::standardColorDisplayName(QStringLiteral("#abcdef")), QString());
    // Filling again has to replace the entries, not append to them.
    first.fillColors(QString());
    QCOMPARE(first.count(), 18);

    QtColorComboBox custom1(nullptr, QStringLiteral("#123456"), true);
    // The unknown colour adds one entry: 17 + 1 + 1 = 19.
    QCOMPARE(custom1.count(), 19);
    QCOMPARE(custom1.currentText(), QStringLiteral("Custom 1"));
    QtColorComboBox custom2(nullptr, QStringLiteral("#654321"), true);
    // Numbering goes on across combos, so the custom colours belong to the class and not to one
    // widget.
    QCOMPARE(custom2.currentText(), QStringLiteral("Custom 2"));
    QCOMPARE(QtColorComboBox::colorDisplayName(QStringLiteral("#123456")), QStringLiteral("Custom 1"));
    QCOMPARE(QtColorComboBox::colorDisplayName(QString()), QString());
    // This combo was filled before the custom colours existed; it learns of them by being filled
    // again.
    first.fillColors(QString());
    QVERIFY(first.findText("Custom 1") >= 0);
    QVERIFY(first.findText("Custom 2") >= 0);
    QCOMPARE(first.itemText(first.count() - 1), QStringLiteral("New color"));
}

void TestItemViews::colorDelegateNewColor()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("Não listada"), Qt::DisplayRole);
    model.setData(model.index(0, 0), QStringLiteral("#ff0000"), Qt::UserRole + 1);
    // The name lives in one role and the colour value in another, and a new colour has to write
    // both.
    QtColorDelegate delegate(nullptr, Qt::DisplayRole, Qt::UserRole + 1);
    QWidget parent;
    QWidget *editor = delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0));
    QtColorComboBox *combo = qobject_cast<QtColorComboBox *>(editor);
    QVERIFY(combo);
    delegate.setEditorData(combo, model.index(0, 0));
    // The name in the cell matches no entry, so the editor falls on "New color".
    QCOMPARE(combo->currentText(), QStringLiteral("New color"));

    QSignalSpy committed(&delegate, &QAbstractItemDelegate::commitData);
    // Plays the part of the view, which normally answers commitData by writing the editor's value
    // to the model. Without it the cell would never change.
    QObject::connect(&delegate, &QAbstractItemDelegate::commitData, &delegate,
                     [&](QWidget *w) { delegate.setModelData(w, &model, model.index(0, 0)); });
    // Has to exist before the entry is activated, because the colour dialog is modal and blocks
    // until the handler accepts it.
    ModalAnswerer answerer;
    answerer.dialogHandler = [](QDialog *dialog) {
        if (QColorDialog *colors = qobject_cast<QColorDialog *>(dialog)) {
            colors->setCurrentColor(QColor(0x12, 0xab, 0xcd));
            colors->accept();
        }
    };
    // Called by name and, within one thread, directly, so the dialog has been answered and the
    // value committed when this returns. The last index is "New color".
    QMetaObject::invokeMethod(combo, "itemActivated", Q_ARG(int, combo->count() - 1));
    QCOMPARE(committed.count(), 1);
    QCOMPARE(model.index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral("New color"));
    QCOMPARE(model.index(0, 0).data(Qt::UserRole + 1).toString(), QStringLiteral("#12abcd"));
    delete editor;
}

void TestItemViews::imageFileFilter_data()
{
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<bool>("allImages");
    QTest::addColumn<bool>("allFiles");
    QTest::addColumn<QString>("filter");
    // The first entry keeps the order of the given formats, while the entries per type follow an
    // order of their own, starting with PNG.
    QTest::newRow("both entries")
        << QStringList{"bmp", "jpeg", "jpg", "png", "xpm"} << true << true
        << "Todos os arquivos de imagem (*.bmp *.jpeg *.jpg *.png *.xpm);;Arquivos PNG (*.png);;"
           "Arquivos JPEG (*.jpg *.jpeg);;Arquivos BMP (*.bmp);;Arquivos XPM (*.xpm);;Todos os arquivos (*.*)";
    // Just the extensions that were given are listed, so *.jpg is left out here.
    QTest::newRow("jpeg without jpg")
        << QStringList{"jpeg", "png"} << false << true
        << "Arquivos PNG (*.png);;Arquivos JPEG (*.jpeg);;Todos os arquivos (*.*)";
    // The PNG entry appears although png is not among the formats.
    QTest::newRow("without the all-files entry")
        << QStringList{"gif", "tif", "tiff", "svg", "svgz"} << false << false
        << "Arquivos PNG (*.png);;Arquivos TIFF (*.tif *.tiff);;Arquivos GIF (*.gif);;Arquivos SVG (*.svg *.svgz)";
}

void TestItemViews::imageFileFilter()
{
    QFETCH(QStringList, formats);
    QFETCH(bool, allImages);
    QFETCH(bool, allFiles);
    QFETCH(QString, filter);
    QList<QByteArray> names;
    // Byte arrays, the type in which QImageReader reports its supported formats.
    for (const QString &format : formats)
        names << format.toLatin1();
    QCOMPARE(imageFileFilterFor(names, allImages, allFiles), filter);
    // The installed reader always has png.
    QVERIFY(::imageFileFilter(true, true).contains(QStringLiteral("Arquivos PNG (*.png)")));
}

void TestItemViews::rowRanges_data()
{
    QTest::addColumn<bool>("throughProxy");
    QTest::addColumn<RowRanges>("selected"); // selection ranges in the order they are made
    QTest::addColumn<RowRanges>("ranges");
    // Sorted, the ranges are 2-3, 4-4 and 7-7. Rows 3 and 4 are neighbours, so the first two join
    // to 2-4, and 7 stays alone.
    QTest::newRow("through a proxy") << true << RowRanges{{7, 7}, {2, 3}, {4, 4}} << RowRanges{{2, 4}, {7, 7}};
    QTest::newRow("unsorted ranges merge") << false << RowRanges{{5, 6}, {1, 2}, {3, 4}} << RowRanges{{1, 6}};
    QTest::newRow("a gap keeps two ranges") << false << RowRanges{{1, 2}, {4, 4}} << RowRanges{{1, 2}, {4, 4}};
    // The later range 3-4 lies inside 2-8, so merging must keep the larger end, 8, and not take
    // over 4.
    QTest::newRow("overlapping ranges") << false << RowRanges{{2, 8}, {3, 4}} << RowRanges{{2, 8}};
    QTest::newRow("empty selection") << false << RowRanges{} << RowRanges{};
    QTest::newRow("empty selection through a proxy") << true << RowRanges{} << RowRanges{};
}

void TestItemViews::rowRanges()
{
    QFETCH(bool, throughProxy);
    QFETCH(RowRanges, selected);
    QFETCH(RowRanges, ranges);
    QStandardItemModel model(10, 3);
    QIdentityProxyModel proxy;
    proxy.setSourceModel(&model);
    // The cast gives both branches of the conditional the same pointer type.
    QAbstractItemModel *shown = throughProxy ? static_cast<QAbstractItemModel *>(&proxy) : &model;
    QItemSelectionModel selection(shown);
    // Each range covers columns 0 to 2, so a row is selected through three cells and must still be
    // counted once.
    for (const auto &range : selected)
        selection.select(QItemSelection(shown->index(range.first, 0), shown->index(range.second, 2)),
                         QItemSelectionModel::Select);
    // The proxy is passed along when the selection was made on it, so the rows can be mapped back
    // to the source model; null means that they already are source rows.
    QCOMPARE(selectedRowRanges(&selection, throughProxy ? &proxy : nullptr), ranges);
}

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestItemViews)
#include "tst_itemViews.moc"
