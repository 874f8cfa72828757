/*
 * Drives dialogs, a combo button and a colour picker much as a user would, and checks what they
 * show, return and signal. A modal exec() does not return before the dialog closes, so the closing
 * action is prepared beforehand: a zero timer for dialogs that the test runs itself, the
 * dialogHandler of a ModalAnswerer for those opened inside the called code. Signal spies count
 * emissions, which reveals missing and repeated ones alike. The focus test works with real windows
 * and depends on the platform activating them.
 */
#include "modalAnswerer.h"
#include "qtColorPicker.h"
#include "qtComboButton.h"
#include "qtFocusReturn.h"
#include "qtListSelectionDlg.h"

#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QDialogButtonBox>
#include <QApplication>
#include <QWizard>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include "shotFolder.h"

Q_DECLARE_METATYPE(QColor)

// The list selection and log dialogs, the combo button, the text input dialog and the
// colour picker.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void listSelection_data();
    void listSelection();
    void listSelectionDoubleClickAccepts();
    void logCloses_data();
    void logCloses();
    void logCountsProblems();

    void comboButton();

    void textInput_data();
    void textInput();

    void colorPicker();
    void colorPickerShowsNoColour();
    void colorPickerFaceFollowsEntries_data();
    void colorPickerFaceFollowsEntries();

    void focusComesBack_data();
    void focusComesBack();
};

void TestDialogs::listSelection_data()
{
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<int>("select"); // row to select, -1 for none
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("no instruction, nothing selected") << "" << -1 << QStringList{};
    QTest::newRow("instruction, second sorted entry") << "Escolha a curva:" << 1 << QStringList{"GR"};
}

// The entries are given unsorted and shown sorted, so row 1 is GR. Accepting with no row selected
// must give an empty list, not the first entry.
void TestDialogs::listSelection()
{
    QFETCH(QString, instruction);
    QFETCH(int, select);
    QFETCH(QStringList, selected);
    QtListSelectionDlg dialog(QStringLiteral("Curvas"), {"RHOB", "GR", "DT"}, instruction);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Curvas"));
    // isVisibleTo tells whether the label would show along with its dialog; isVisible would be
    // false for any instruction, since the dialog is not open yet.
    QCOMPARE(dialog.instructionLbl->isVisibleTo(&dialog), !instruction.isEmpty());
    QStringList shown;
    for (int i = 0; i < dialog.listWdg->count(); ++i)
        shown << dialog.listWdg->item(i)->text();
    QCOMPARE(shown, (QStringList{"DT", "GR", "RHOB"}));
    if (select >= 0)
        dialog.listWdg->setCurrentRow(select);
    // Queued now, it runs once exec() has started its event loop; a direct call would come too
    // early to end it.
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedItems(), selected);
}

void TestDialogs::listSelectionDoubleClickAccepts()
{
    QtListSelectionDlg dialog(QStringLiteral("Curvas"), {"B", "A"}, QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The rectangle is in viewport coordinates, hence the clicks on the viewport, and the window
    // must be exposed first so that the list is laid out. Sorting puts B at row 1 although it was
    // given first.
    const QRect rect = dialog.listWdg->visualItemRect(dialog.listWdg->item(1));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::mouseClick(dialog.listWdg->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(dialog.listWdg->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    // Click and double click together must accept exactly once.
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dialog.selectedItems(), QStringList{"B"});
}

// The log has a default "Fechar" button; Enter, Escape or the button close it from the log's text.
void TestDialogs::logCloses_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    // 0 stands for no key and makes logCloses click the button.
    QTest::newRow("button") << 0;
}

void TestDialogs::logCloses()
{
    QFETCH(int, key);
    QtLogDlg log(QStringLiteral("Resultado da importação"), nullptr,
                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    log.appendInfo(QStringLiteral("Início da importação"));
    QVERIFY(log.buttonBox);
    QPushButton *close = log.buttonBox->button(QDialogButtonBox::Close);
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Fechar"));
    QVERIFY(close->isDefault());
    bool stuck = false;
    // Runs inside exec(), when the log is visible and can take the focus. The key is sent to the
    // text widget, so it closes the log only if it gets from there to the dialog.
    QTimer::singleShot(0, &log, [&]() {
        log.logTed->setFocus();
        if (key)
            QTest::keyClick(log.logTed, Qt::Key(key));
        else
            close->click();
    });
    // Only when the key did nothing.
    QTimer::singleShot(60000, &log, [&]() {
        // Turns a hang into a failure: after 60 seconds the rejection makes exec() return, and
        // stuck is checked. With the log as context object, a timer still pending dies with it.
        stuck = true;
        log.reject();
    });
    log.exec();
    QVERIFY(!stuck);
    QVERIFY(!log.isVisible());
}

void TestDialogs::logCountsProblems()
{
    QtLogDlg log(QStringLiteral("Importação"));
    QVERIFY(!log.logDescriptionLbl->isVisibleTo(&log));
    log.setDescription(QStringLiteral("Resultado"));
    QVERIFY(log.logDescriptionLbl->isVisibleTo(&log));
    log.appendError(QStringLiteral("erro 1"));
    log.appendWarning(QStringLiteral("aviso 1"));
    log.appendInfo(QStringLiteral("info 1"));
    log.appendInfo(QStringLiteral("info 2"));
    // Errors and warnings count as problems, infos do not: 1 + 1 + 0 + 0 = 2.
    QCOMPARE(log.problemCount(), 2);
    // Every message ends its line, also when appended one after the other.
    QCOMPARE(log.logTed->toPlainText().split('\n').mid(0, 4),
             (QStringList{"erro 1", "aviso 1", "info 1", "info 2"}));
    // Three kinds of message need three colours in the log; plain text loses them, so the HTML is
    // searched.
    const QString html = log.logTed->toHtml();
    QVERIFY(html.contains(QStringLiteral("#800000")));
    QVERIFY(html.contains(QStringLiteral("#ff7828")));
    QVERIFY(html.contains(QStringLiteral("#000080")));
    // The cursor is read inside exec() because the log must show its beginning when it opens, not
    // the message appended last.
    QTimer::singleShot(0, &log, [&]() {
        QCOMPARE(log.logTed->textCursor().position(), 0);
        log.accept();
    });
    log.exec();
}

void TestDialogs::comboButton()
{
    QtComboButton zoom(nullptr, QStringLiteral("Zoom"), QStringLiteral("Zoom"), QStringLiteral("Zooms disponíveis"));
    QSignalSpy disabled(&zoom, &QtComboButton::checkableDisabled);
    zoom.trigger(); // nothing yet: nothing happens
    QCOMPARE(disabled.count(), 0);

    QAction box(QStringLiteral("Caixa"));
    box.setCheckable(true);
    box.setToolTip(QStringLiteral("Zoom por caixa"));
    QAction all(QStringLiteral("Tudo"));
    all.setToolTip(QStringLiteral("Zoom total"));
    QSignalSpy boxTriggered(&box, &QAction::triggered);
    zoom.addAction(&box);
    zoom.addAction(&all);
    // The first action added becomes current and lends the button its tool tip and checkable
    // state, without being triggered. Adding the second one does not displace it.
    QCOMPARE(zoom.currentAction(), &box);
    QCOMPARE(zoom.toolTip(), QStringLiteral("Zoom por caixa"));
    QVERIFY(zoom.isCheckable());
    QCOMPARE(boxTriggered.count(), 0);
    QCOMPARE(zoom.menu()->title(), QStringLiteral("Zoom"));

    // Triggering the button repeats the current alternative and keeps it current.
    zoom.trigger();
    QCOMPARE(boxTriggered.count(), 1);
    QCOMPARE(zoom.currentAction(), &box);

    // Picking the current checkable alternative again: it ends unchecked, the button checked.
    box.setChecked(true);
    // Emitting the menu's signal imitates the pick without opening the menu. It does not toggle
    // the action as a real click would, so the checked state is set by hand before it.
    emit zoom.menu()->triggered(&box);
    QVERIFY(!box.isChecked());
    QVERIFY(zoom.isChecked());

    emit zoom.menu()->triggered(&all);
    QCOMPARE(zoom.currentAction(), &all);
    QVERIFY(!zoom.isCheckable());
    QCOMPARE(zoom.toolTip(), QStringLiteral("Zoom total"));
    // Going from a checkable alternative to one that is not emits the signal once, here with true;
    // the button was checked just before.
    QCOMPARE(disabled.count(), 1);
    QCOMPARE(disabled.first().first().toBool(), true);
}

void TestDialogs::textInput_data()
{
    QTest::addColumn<bool>("requireText");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("ok");
    // Required means not empty: Ok stays disabled for no text, while blanks are enough and come
    // back untrimmed.
    QTest::newRow("required, empty keeps Ok disabled") << true << "" << false << false << QString() << false;
    QTest::newRow("required, blanks accepted as typed") << true << "  " << true << true << "  " << true;
    QTest::newRow("not required, empty accepted") << false << "" << true << true << "" << true;
    QTest::newRow("second button cancels") << false << "nome" << true << false << QString() << false;
}

void TestDialogs::textInput()
{
    QFETCH(bool, requireText);
    QFETCH(QString, typed);
    QFETCH(bool, okEnabled);
    QFETCH(bool, pressOk);
    QFETCH(QString, result);
    QFETCH(bool, ok);
    ModalAnswerer answerer;
    bool okWasEnabled = false;
    QString title;
    // Called with the dialog that getText opens, while getText is still waiting for it to close.
    answerer.dialogHandler = [&](QDialog *dialog) {
        QtTextInputDialog *input = qobject_cast<QtTextInputDialog *>(dialog);
        title = input->windowTitle();
        QTest::keyClicks(input->lineEdit(), typed);
        // Leaves exactly the wanted text in the field, whatever the key clicks produced.
        input->lineEdit()->setText(typed);
        okWasEnabled = input->okButton()->isEnabled();
        QCOMPARE(input->secondButton()->text(), QStringLiteral("Cancelar"));
        (pressOk && okWasEnabled ? input->okButton() : input->secondButton())->click();
    };
    // Starts as the opposite of the expected value, so a getText that did not write it would fail.
    bool accepted = !ok;
    const QString text = QtTextInputDialog::getText(nullptr, QStringLiteral("Nova composição"),
                                                    QStringLiteral("Cancelar"), requireText, &accepted);
    QCOMPARE(title, QStringLiteral("Nova composição"));
    QCOMPARE(okWasEnabled, okEnabled);
    QCOMPARE(accepted, ok);
    QCOMPARE(text, result);
    // Null and empty strings compare equal in Qt, so this check is what separates a cancelled
    // dialog, which gives a null text, from an accepted empty one.
    QCOMPARE(text.isNull(), result.isNull());
}

void TestDialogs::colorPicker()
{
    QtColorPicker picker(nullptr, -1, true);
    picker.standardColors();
    QCOMPARE(picker.colorCount(), 17);
    // Red is already among the 17, so the count stays; the entry takes the new text, which the
    // face shows once red is chosen.
    picker.insertColor(Qt::red, QStringLiteral("Vermelho vivo"));
    QCOMPARE(picker.colorCount(), 17);
    // Position 0 moves the standard colours one place down and brings the count to 18.
    picker.insertColor(QColor(0x12, 0x34, 0x56), QStringLiteral("Minha cor"), 0);
    QCOMPARE(picker.color(0), QColor(0x12, 0x34, 0x56));

    QSignalSpy changed(&picker, &QtColorPicker::colorChanged);
    picker.setCurrentColor(Qt::blue);
    QCOMPARE(changed.count(), 1);
    // Setting the same colour again is no change and must not signal.
    picker.setCurrentColor(Qt::blue);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(picker.text(), QStringLiteral("Azul"));

    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    picker.click();
    QtColorPickerPopup *popup = picker.popup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QVERIFY(popup->moreButton());
    // The grid as the user sees it.
    QVERIFY(popup->grab().save(TestShotFolder().filePath(QStringLiteral("qtutil_colorPickerPopup.png"))));
    // The swatch of red (position 3 after the inserted colour) chooses red and closes the grid.
    popup->swatch(3)->click();
    QCOMPARE(picker.currentColor(), QColor(Qt::red));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().first().value<QColor>(), QColor(Qt::red));
    QCOMPARE(picker.text(), QStringLiteral("Vermelho vivo"));
    // The popup may go away only after the click has returned, so the check is repeated while
    // events are processed.
    QTRY_VERIFY(!picker.popup());

    // "Mais..." opens the colour dialog; a chosen colour joins the grid and becomes current.
    ModalAnswerer answerer;
    answerer.dialogHandler = [](QDialog *dialog) {
        // The cast picks out the colour dialog; another dialog given to the handler is left alone.
        if (QColorDialog *colors = qobject_cast<QColorDialog *>(dialog)) {
            colors->setCurrentColor(QColor(1, 2, 3));
            colors->accept();
        }
    };
    picker.click();
    QVERIFY(picker.popup());
    picker.popup()->moreButton()->click();
    QTRY_COMPARE(picker.currentColor(), QColor(1, 2, 3));
    // 17 standard colours, the one inserted at position 0 and the one just chosen.
    QCOMPARE(picker.colorCount(), 19);

    // The third constructor argument decides whether the grid offers the button for more colours.
    QtColorPicker noDialog(nullptr, 4, false);
    noDialog.standardColors();
    noDialog.show();
    noDialog.click();
    QVERIFY(noDialog.popup());
    QVERIFY(!noDialog.popup()->moreButton());
}

// An invalid colour clears the picker: no colour, no text, no swatch marked; choosing one
// afterwards works as usual.
void TestDialogs::colorPickerShowsNoColour()
{
    QtColorPicker picker(nullptr, -1, true);
    picker.standardColors();
    picker.setCurrentColor(Qt::red);
    QSignalSpy changed(&picker, &QtColorPicker::colorChanged);
    // Going from red to an invalid colour is a change and is signalled with that invalid colour;
    // repeating it is not.
    picker.setCurrentColor(QColor());
    QVERIFY(!picker.currentColor().isValid());
    QCOMPARE(picker.text(), QString());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!changed.last().first().value<QColor>().isValid());
    picker.setCurrentColor(QColor());
    QCOMPARE(changed.count(), 1);

    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    picker.click();
    QtColorPickerPopup *popup = picker.popup();
    QVERIFY(popup);
    for (int i = 0; i < picker.colorCount(); ++i)
        QVERIFY2(!popup->swatch(i)->isChecked(), qPrintable(picker.color(i).name()));
    // Nothing was inserted in front of the standard colours here, so swatch 0 is black.
    popup->swatch(0)->click();
    QCOMPARE(picker.currentColor(), QColor(Qt::black));
    QCOMPARE(picker.text(), QStringLiteral("Preto"));
    QCOMPARE(changed.count(), 2);
}

// The face's text is the current colour's entry, or its name without one, whatever entries are
// added around it.
void TestDialogs::colorPickerFaceFollowsEntries_data()
{
    // An invalid colour in the inserted column means that no entry is added.
    QTest::addColumn<QColor>("current");
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QColor>("inserted");
    QTest::addColumn<QString>("face");
    QTest::newRow("black, then the standard colours") << QColor(Qt::black) << true << QColor() << QStringLiteral("Preto");
    QTest::newRow("gray, then the standard colours") << QColor(Qt::gray) << true << QColor() << QStringLiteral("Cinza");
    QTest::newRow("a colour of its own, then its entry") << QColor(1, 2, 3) << false << QColor(1, 2, 3)
                                                         << QStringLiteral("Minha cor");
    // No entry matches 1, 2, 3, so the face falls back to the colour's hexadecimal name.
    QTest::newRow("a colour of its own, another entry") << QColor(1, 2, 3) << true << QColor(4, 5, 6)
                                                        << QStringLiteral("#010203");
    QTest::newRow("blue, another entry") << QColor(Qt::blue) << true << QColor(4, 5, 6) << QStringLiteral("Azul");
    QTest::newRow("no colour: the first entry becomes current") << QColor() << true << QColor()
                                                                << QStringLiteral("Preto");
}

void TestDialogs::colorPickerFaceFollowsEntries()
{
    QFETCH(QColor, current);
    QFETCH(bool, standard);
    QFETCH(QColor, inserted);
    QFETCH(QString, face);
    QtColorPicker picker(nullptr, -1, true);
    // The colour is set while the picker has no entries, so the face text has to be worked out
    // again as they arrive: 1, 2, 3 ends as "Minha cor" once its entry is inserted.
    picker.setCurrentColor(current);
    if (standard)
        picker.standardColors();
    if (inserted.isValid())
        picker.insertColor(inserted, QStringLiteral("Minha cor"));
    QCOMPARE(picker.text(), face);
}

void TestDialogs::focusComesBack_data()
{
    QTest::addColumn<bool>("withBox");
    QTest::newRow("wizard") << false;
    QTest::newRow("box over a wizard") << true;
}

// A wizard and a box made without a parent leave no window active when they close: the focus
// goes back to the wizard under the box, then to the main window, whose shortcuts then work.
void TestDialogs::focusComesBack()
{
    QFETCH(bool, withBox);
    QWidget main;
    QtFocusReturn::install(&main);
    auto *field = new QLineEdit(&main);
    int saves = 0;
    auto *save = new QAction(&main);
    save->setShortcut(QKeySequence::Save);
    // A shortcut works only when its action belongs to a widget; being a child of the window is
    // not enough.
    main.addAction(save);
    connect(save, &QAction::triggered, [&saves]() { ++saves; });
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    field->setFocus();
    QWizard wizard;
    wizard.setWindowModality(Qt::ApplicationModal);
    wizard.show();
    wizard.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
    if (withBox) {
        // The box is hidden but still alive when the check below runs, so it is the hiding, not
        // the destruction, that must bring the wizard back.
        QDialog box;
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.hide();
        QTRY_COMPARE(QApplication::activeWindow(), &wizard);
    }
    wizard.hide();
    // Activation arrives from the window system some time after hide(), hence the repeated check.
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    // An active window alone is not enough: the field that had the focus before must have it
    // again.
    QCOMPARE(QApplication::focusWidget(), field);
    // The shortcut has window context, so it fires only while the main window is the active one.
    QTest::keySequence(field, QKeySequence::Save);
    QCOMPARE(saves, 1);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
