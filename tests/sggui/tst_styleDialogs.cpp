/*
 * Drives the style dialog, the button that opens it and the table delegate with simulated clicks
 * and keys, then checks signals, the Lua text of the style, model data and window geometry. The
 * button tests install an answering handler before the click, while the tests that edit a cell
 * open the dialog through a view, get control back and press a button themselves. Edits in the
 * dialog's fields reach the style on Ok or Enter and are dropped on Cancel.
 */
#include "modalAnswerer.h"
#include "sgStyleEditionBtn.h"
#include "sgStyleEditionDelegate.h"
#include "sgStyleEditionDlg.h"
#include "sgBrushEditionWgt.h"
#include "sgPenEditionWgt.h"
#include "sgStyleEditionWgt.h"

#include "sgBrush.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <qtColorPicker.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>

#include <memory>

// A style text that the program reads as no style at all.
static const char *const kNoStyle = "return 42";

// The dialog "Editar estilo", the style button and the item delegate.
class TestStyleDialogs : public QObject
{
    Q_OBJECT

private slots:
    void dialogForm();
    void okOnTextWithoutStyleChanges();
    void dialogFitsItsRows();
    void cancelLeavesUnchanged();
    void enterSetsTheStyle();
    void updateStyleTakesNewText();
    void buttonEmitsOnEveryOk();
    void buttonCancel();
    void delegateWritesOnlyOnChange_data();
    void delegateWritesOnlyOnChange();
    void delegateOkWithoutChangeWritesNothing();
    void delegateDecoration();
    void delegatePlacement_data();
    void delegatePlacement();
};

// A failed QVERIFY leaves just this helper: the test is marked as failed, but the caller goes on
// after the call, so the code behind it cannot take the press for granted.
static void pressInDialog(QDialog *dialog, bool ok)
{
    auto *dlg = qobject_cast<SgStyleEditionDlg *>(dialog);
    QVERIFY(dlg);
    QTest::mouseClick(ok ? dlg->okButton() : dlg->cancelButton(), Qt::LeftButton);
}

void TestStyleDialogs::dialogForm()
{
    SgStyleEditionDlg dialog(QString(), false, true, true, false, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Editar estilo"));
    QCOMPARE(dialog.minimumWidth(), 400);
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("Ok"));
    QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Cancelar"));
    for (QPushButton *b : {dialog.okButton(), dialog.cancelButton()}) {
        QCOMPARE(b->minimumWidth(), 75);
        QCOMPARE(b->maximumWidth(), 75);
        QVERIFY(!b->autoDefault());
    }
    QVERIFY(dialog.unchanged());
    QCOMPARE(dialog.editor()->parent(), &dialog);
    QVERIFY(dialog.editor()->ownsStyle());
    QVERIFY(dialog.editor()->textGroup()->isHidden());
    // No colour picker is the dialog's default button: Enter opens no colour grid.
    for (QtColorPicker *picker : dialog.findChildren<QtColorPicker *>())
        QVERIFY(!picker->autoDefault());
    // QDialog settles its default button when it is shown, so the hidden dialog alone would not
    // reveal a picker promoted at that moment and opened by Return.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Return);
    for (QtColorPicker *picker : dialog.findChildren<QtColorPicker *>())
        QVERIFY(!picker->popup());
}

// Rows hidden before the dialog is first shown leave no room behind, and another fill mode
// resizes the dialog to its rows.
void TestStyleDialogs::dialogFitsItsRows()
{
    SgStyleEditionDlg dialog(QString(), false, true, true, true, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.height(), dialog.sizeHint().height());
    const int solid = dialog.height();
    // Mode 2 is the hatch, which adds rows, so the dialog must grow; mode 0 hides the rows below
    // the mode and must make it lower than with the solid fill. The heights are read right after
    // the change, so the resize may not wait for the event loop.
    dialog.editor()->brushEditor()->fillModeComboBox()->setCurrentIndex(2);
    QCOMPARE(dialog.height(), dialog.sizeHint().height());
    QVERIFY(dialog.height() > solid);
    dialog.editor()->brushEditor()->fillModeComboBox()->setCurrentIndex(0);
    QCOMPARE(dialog.height(), dialog.sizeHint().height());
    QVERIFY(dialog.height() < solid);
}

void TestStyleDialogs::okOnTextWithoutStyleChanges()
{
    SgStyleEditionDlg dialog(QString::fromLatin1(kNoStyle), false, true, true, true, nullptr);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    // The opening text gives no style, so the default one shown is new.
    QVERIFY(!dialog.unchanged());
    QCOMPARE(dialog.styleText(), sgStyleToLua(dialog.editor()->style(), 255));
    QVERIFY(dialog.styleText().startsWith("local style = SgStyle:new(SgPen:new(black), SgBrush:new(white), "
                                          "SgFont:new(\"Arial\", 12, black)) "));
}

// The opening text gives no style, so Ok on this dialog would report a change. Cancel must keep
// unchanged() true all the same, even with an edited field.
void TestStyleDialogs::cancelLeavesUnchanged()
{
    SgStyleEditionDlg dialog(QString::fromLatin1(kNoStyle), false, true, true, true, nullptr);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.editor()->penEditor()->widthSpinBox()->setValue(7);
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(dialog.unchanged());
    // Nothing was applied to the style.
    QCOMPARE(dialog.editor()->style()->pen()->width(), 1.0);
}

// Enter in a field of the dialog sets the style, as "Ok" does.
void TestStyleDialogs::enterSetsTheStyle()
{
    SgStyleEditionDlg dialog(QString::fromLatin1(kNoStyle), false, true, true, true, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QDoubleSpinBox *width = dialog.editor()->penEditor()->widthSpinBox();
    width->setFocus(Qt::OtherFocusReason);
    // Without the selection the typed 7 would be inserted next to the 1 that the field shows
    // instead of replacing it.
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("7"));
    QTest::keyClick(width, Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!dialog.unchanged());
    QCOMPARE(dialog.editor()->style()->pen()->width(), 7.0);
}

// Gives an existing dialog a text that again yields no style. openingText() must follow the new
// text, and the editor must fall back to a style of its own instead of holding null.
void TestStyleDialogs::updateStyleTakesNewText()
{
    SgStyleEditionDlg dialog(QString(), true, true, true, false, nullptr);
    QVERIFY(!dialog.editor()->markGroup()->isHidden());
    const SgStyle *before = dialog.editor()->style();
    dialog.updateStyle(QStringLiteral("return nil"));
    QCOMPARE(dialog.openingText(), QStringLiteral("return nil"));
    QVERIFY(dialog.editor()->style());
    QVERIFY(dialog.editor()->ownsStyle());
    Q_UNUSED(before);
}

// The signal reports an Ok, not a change: the second click presses Ok with no edit in between and
// must still emit, giving 2. The delegate differs here, as it writes nothing when Ok finds the
// style unchanged.
void TestStyleDialogs::buttonEmitsOnEveryOk()
{
    QWidget parent;
    SgStyleEditionBtn button(QString(), true, true, false, false, false, nullptr, &parent);
    QCOMPARE(button.iconSize(), QSize(60, 20));
    QVERIFY(!button.icon().isNull());
    QCOMPARE(button.dialog()->parent(), &parent);
    QSignalSpy spy(&button, &SgStyleEditionBtn::styleChanged);
    ModalAnswerer answerer;
    // The handler has to be in place before click(): a dialog run modally there holds the call
    // until something closes it.
    answerer.dialogHandler = [](QDialog *d) { pressInDialog(d, true); };
    button.click();
    button.click();
    QCOMPARE(spy.count(), 2);
}

void TestStyleDialogs::buttonCancel()
{
    // Without a parent widget the dialog goes with the button.
    SgStyleEditionBtn button(QString(), true, true, false, false, false, nullptr, nullptr);
    QCOMPARE(button.dialog()->parent(), &button);
    QSignalSpy spy(&button, &SgStyleEditionBtn::styleChanged);
    ModalAnswerer answerer;
    answerer.dialogHandler = [](QDialog *d) { pressInDialog(d, false); };
    button.click();
    QCOMPARE(spy.count(), 0);
}

void TestStyleDialogs::delegateWritesOnlyOnChange_data()
{
    // Ok on an untouched dialog still writes in the first row, because the cell's text gives no
    // style and the default one is therefore new.
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("written");
    QTest::newRow("ok on a text without style writes") << true << true;
    QTest::newRow("cancel writes nothing") << false << false;
}

// A one-cell table whose cell keeps a style text under a role, edited through the delegate.
struct DelegateView {
    // The order of the members matters. owner is built first, because view and delegate take its
    // address, and it is destroyed last; view goes before it and leaves its child list, so owner
    // does not delete a member as a child.
    QWidget owner;
    QStandardItemModel model{1, 1};
    QTableView view{&owner};
    SgStyleEditionDelegate delegate;
    explicit DelegateView(int role) : delegate(&owner, true, true, false, false, false, role)
    {
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        owner.show();
    }
    QModelIndex cell() const { return model.index(0, 0); }
    // Opens the cell's dialog and waits until it shows.
    SgStyleEditionDlg *edit()
    {
        // The search under owner is recursive and takes the first dialog found, so an earlier one
        // must be gone before another is opened. Null comes back both when there is no dialog and
        // when it does not show in time.
        view.edit(cell());
        SgStyleEditionDlg *dialog = owner.findChild<SgStyleEditionDlg *>();
        if (dialog && !QTest::qWaitFor([dialog] { return dialog->isVisible(); }))
            return nullptr;
        return dialog;
    }
};

// The style text and the editable text lie under two roles, so a read from one and a write to the
// other can be told apart. edit() does not block, which lets the test press the button itself.
void TestStyleDialogs::delegateWritesOnlyOnChange()
{
    QFETCH(bool, ok);
    QFETCH(bool, written);
    const int role = Qt::UserRole + 5;
    DelegateView table(role);
    table.model.setData(table.cell(), QString::fromLatin1(kNoStyle), role);
    table.model.setData(table.cell(), QStringLiteral("shown"), Qt::EditRole);
    QVERIFY(QTest::qWaitForWindowExposed(&table.owner));

    SgStyleEditionDlg *dialog = table.edit();
    QVERIFY(dialog);
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->openingText(), QString::fromLatin1(kNoStyle));
    pressInDialog(dialog, ok);
    const QString text = table.model.data(table.cell(), Qt::EditRole).toString();
    if (written)
        QVERIFY(text.startsWith("local style = SgStyle:new(SgPen:new(black), SgBrush:new(white), SgFont:new("));
    else
        QCOMPARE(text, QStringLiteral("shown"));
    // The role the delegate reads is not written.
    QCOMPARE(table.model.data(table.cell(), role).toString(), QString::fromLatin1(kNoStyle));
    // Both outcomes must dispose of the editor. The wait is needed because the view deletes a
    // finished editor later, from the event loop.
    QTRY_VERIFY(!table.owner.findChild<SgStyleEditionDlg *>());
}

// The opening text comes from sgStyleToLua, so reading it gives the same style and Ok writes
// nothing. If the dialog lost the opaque hatch or the dashed pen while loading, that would appear
// here as a change.
void TestStyleDialogs::delegateOkWithoutChangeWritesNothing()
{
    DelegateView table(Qt::UserRole);
    auto *brush = new SgBrush(FS_DIAGCROSS, SgColor::blue, SgColor::yellow);
    brush->setTransparent(false);
    SgStyle style(new SgPen(SgColor::red, LS_DASHED, 2, PIXELS), brush, nullptr);
    table.model.setData(table.cell(), sgStyleToLua(&style, 255), Qt::UserRole);
    table.model.setData(table.cell(), QStringLiteral("cell"), Qt::EditRole);
    QVERIFY(QTest::qWaitForWindowExposed(&table.owner));
    SgStyleEditionDlg *dialog = table.edit();
    QVERIFY(dialog);
    pressInDialog(dialog, true);
    QCOMPARE(table.model.data(table.cell(), Qt::EditRole).toString(), QStringLiteral("cell"));

    // Waits for the first dialog to go, as edit() could otherwise return it instead of the new
    // one.
    QTRY_VERIFY(!table.owner.findChild<SgStyleEditionDlg *>());
    dialog = table.edit();
    QVERIFY(dialog);
    // Changes just the fill, to solid; the dashed pen read back below shows that the untouched
    // parts are written along with it.
    dialog->editor()->brushEditor()->fillModeComboBox()->setCurrentIndex(1);
    pressInDialog(dialog, true);
    std::unique_ptr<SgStyle> read(sgStyleFromLua(table.model.data(table.cell(), Qt::EditRole).toString()));
    QVERIFY(read);
    QCOMPARE(read->brush()->fillStyle(), int(FS_SOLID));
    QCOMPARE(read->pen()->lineStyle(), int(LS_DASHED));
}

// Exposes the option that the delegate prepares for painting.
class OptionProbe : public SgStyleEditionDelegate
{
public:
    using SgStyleEditionDelegate::SgStyleEditionDelegate;
    QStyleOptionViewItem option(const QModelIndex &index, const QRect &rect) const
    {
        QStyleOptionViewItem o;
        o.rect = rect;
        initStyleOption(&o, index);
        return o;
    }
};

void TestStyleDialogs::delegateDecoration()
{
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), QString(), Qt::UserRole);
    model.setData(model.index(1, 0), QString::fromLatin1(kNoStyle), Qt::UserRole);
    model.setData(model.index(1, 0), QStringLiteral("text"), Qt::DisplayRole);
    OptionProbe delegate(nullptr, true, true, false, false, false, Qt::UserRole);
    // Row 0 has an empty style text and gets no decoration; row 1 has a text that gives no style
    // and is decorated all the same.
    const QStyleOptionViewItem empty = delegate.option(model.index(0, 0), QRect(0, 0, 80, 26));
    QVERIFY(!(empty.features & QStyleOptionViewItem::HasDecoration));
    const QStyleOptionViewItem shown = delegate.option(model.index(1, 0), QRect(0, 0, 80, 26));
    QVERIFY(shown.features & QStyleOptionViewItem::HasDecoration);
    QCOMPARE(shown.decorationSize, QSize(72, 20));
    QCOMPARE(shown.text, QStringLiteral("text"));
}

void TestStyleDialogs::delegatePlacement_data()
{
    QTest::addColumn<int>("where");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("above");
    QTest::newRow("top left: below and right") << 0 << false << false;
    QTest::newRow("bottom right: above and left") << 1 << true << true;
    // The bottom 50 pixels count as outside the screen: a dialog that would fit below the cell
    // only by reaching into them goes above.
    QTest::newRow("below reaches the reserved strip") << 2 << false << true;
}

void TestStyleDialogs::delegatePlacement()
{
    QFETCH(int, where);
    QFETCH(bool, left);
    QFETCH(bool, above);
    QWidget owner;
    const QRect screen = owner.screen()->geometry();
    owner.setGeometry(screen);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QStandardItemModel model(1, 1);
    SgStyleEditionDelegate delegate(&owner, true, true, false, false, false);
    QStyleOptionViewItem option;
    std::unique_ptr<QWidget> editor(delegate.createEditor(nullptr, option, model.index(0, 0)));
    const int h = editor->sizeHint().height();
    // Makes sure the third row has room above. With a screen 800 high and h = 300 the check is 660
    // < 800, and the position is y = 800 - 300 - 10 = 490. Below, the dialog would end at 790,
    // inside the screen but past the limit of 750; above, it starts at 190 and fits.
    QVERIFY(2 * h + 60 < screen.height());
    const QPoint global[] = {QPoint(10, 10), QPoint(screen.right() - 10, screen.bottom() - 10),
                             QPoint(10, screen.bottom() + 1 - h - 10)};
    const QPoint local = owner.mapFromGlobal(global[where]);
    // A 5 by 5 rect that starts 2 pixels up and left has its centre at local, so the anchor
    // checked below is the middle of the cell.
    option.rect = QRect(local - QPoint(2, 2), QSize(5, 5));
    const QPoint anchor = owner.mapToGlobal(local);
    delegate.updateEditorGeometry(editor.get(), option, model.index(0, 0));
    const QSize size = editor->size();
    const QPoint pos = editor->pos();
    QCOMPARE(pos.x(), left ? anchor.x() - size.width() : anchor.x());
    QCOMPARE(pos.y(), above ? anchor.y() - size.height() : anchor.y());
}

// Supplies main() with the QApplication that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestStyleDialogs)
#include "tst_styleDialogs.moc"
