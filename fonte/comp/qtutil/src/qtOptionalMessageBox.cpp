/*
 * A message box that can remember its answer in QSettings under a key. exec first looks for a
 * stored answer and returns it without showing anything; otherwise it shows the box and, if the
 * check box is ticked, stores the answer for the next call. The static helpers go through
 * showMessageBox, which adds the buttons one by one and then calls exec. The settings group is
 * shared by the whole process, so a change affects later reads, writes and resets alike. The guard
 * classes at the end tie an override cursor to a scope.
 */
#include "qtOptionalMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>
#include <QVariant>

namespace {
// Returned by reference so that setSettingsGroup can replace it. Being a local static, it is
// created on first use. Answers stored under an earlier group stay in the settings but are no
// longer found.
QString &qtOptionalMessageBoxGroup()
{
    static QString group = QStringLiteral("dismissed_messages");
    return group;
}
}

QtOptionalMessageBox::QtOptionalMessageBox(const QString &key, QWidget *parent)
    : QMessageBox(parent), m_key(key)
{
    setupCheckBox();
}

QtOptionalMessageBox::QtOptionalMessageBox(const QString &key, Icon icon, const QString &title,
                                           const QString &text, StandardButtons buttons,
                                           StandardButton cancelButton, QWidget *parent,
                                           Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags), m_key(key)
{
    // button() gives null when the box lacks that button; exec then falls back to Cancel.
    if (cancelButton != NoButton)
        m_cancelButton = button(cancelButton);
    setupCheckBox();
}

QtOptionalMessageBox::~QtOptionalMessageBox() = default;

void QtOptionalMessageBox::setupCheckBox()
{
    // Qt 6 places the box's own check box under the buttons.
    m_checkBox = new QCheckBox(this);
    setCheckBox(m_checkBox);
}

void QtOptionalMessageBox::hideCheckBox()
{
    // Hiding the box also stops exec from storing an answer, even if it is ticked.
    m_checkBox->hide();
}

void QtOptionalMessageBox::setCheckBoxText(const QString &text)
{
    m_checkBoxText = text;
}

QAbstractButton *QtOptionalMessageBox::clickedButton() const
{
    return m_clickedButton;
}

QCheckBox *QtOptionalMessageBox::checkBoxWidget() const
{
    return m_checkBox;
}

void QtOptionalMessageBox::resetMessage(const QString &key)
{
    QSettings settings;
    // An empty key forgets the answers of all messages, since removing a group removes every key
    // below it.
    if (key.isEmpty())
        settings.remove(qtOptionalMessageBoxGroup());
    else
        settings.remove(settingsKey(key));
}

void QtOptionalMessageBox::setSettingsGroup(const QString &group)
{
    qtOptionalMessageBoxGroup() = group;
}

QString QtOptionalMessageBox::settingsGroup()
{
    return qtOptionalMessageBoxGroup();
}

QString QtOptionalMessageBox::settingsKey(const QString &key)
{
    // With the default group, the key "save" is stored as "dismissed_messages/save".
    return qtOptionalMessageBoxGroup() + QLatin1Char('/') + key;
}

QString QtOptionalMessageBox::checkBoxTextFor(QAbstractButton *notRemembered) const
{
    if (!m_checkBoxText.isEmpty())
        return m_checkBoxText;
    // Counts the answers that could be stored. A question with Yes, No and Cancel, where Cancel is
    // not remembered, has two, so the text speaks of remembering the answer. With OK and Cancel
    // only one is left and there is no choice to remember.
    int answers = 0;
    const QList<QAbstractButton *> all = buttons();
    for (QAbstractButton *b : all) {
        if (b != notRemembered)
            ++answers;
    }
    if (icon() == Question && answers > 1)
        return tr("Lembrar resposta e não mostrar este diálogo novamente");
    return tr("Não mostrar este diálogo novamente");
}

int QtOptionalMessageBox::exec()
{
    QSettings settings;
    // The default 0 reads as "0", which starts with neither N nor T, so an unknown key falls
    // through to showing the box.
    const QString stored = settings.value(settingsKey(m_key), 0).toString();
    if (!stored.isEmpty()) {
        // N is followed by the number of a standard button, so Yes is stored as "N16384". The
        // number is returned even if this box has no such button; clickedButton is then null.
        if (stored.at(0) == QLatin1Char('N')) {
            const int answer = stored.mid(1).toInt();
            m_clickedButton = button(StandardButton(answer));
            return answer;
        }
        // T is followed by the text of a custom button, which has no number of its own. It is
        // found again by comparing texts, so a changed text leaves clickedButton null.
        if (stored.at(0) == QLatin1Char('T')) {
            const QString text = stored.mid(1);
            m_clickedButton = nullptr;
            const QList<QAbstractButton *> all = buttons();
            for (QAbstractButton *b : all) {
                if (b->text() == text) {
                    m_clickedButton = b;
                    break;
                }
            }
            // Callers tell custom buttons apart through clickedButton, as the return value is
            // NoButton for each of them.
            return NoButton;
        }
    }

    // This button's answer is not stored, so cancelling once does not cancel every later call. If
    // the box has neither a chosen cancel button nor Cancel, it is null and any button can be
    // remembered.
    QAbstractButton *notRemembered = m_cancelButton ? m_cancelButton : button(Cancel);
    m_checkBox->setText(checkBoxTextFor(notRemembered));
    const int result = QDialog::exec();
    if (result == -1) {
        m_clickedButton = nullptr;
        return Cancel;
    }
    m_clickedButton = QMessageBox::clickedButton();
    const int answer = m_clickedButton ? int(standardButton(m_clickedButton)) : int(NoButton);
    // The dialog is closed by now, so isVisible() would be false here; isVisibleTo(this) tells
    // whether the check box itself was hidden.
    if (m_checkBox->isChecked() && m_checkBox->isVisibleTo(this) && m_clickedButton
        && m_clickedButton != notRemembered) {
        if (answer != NoButton)
            settings.setValue(settingsKey(m_key), QStringLiteral("N%1").arg(answer));
        else
            settings.setValue(settingsKey(m_key), QStringLiteral("T") + m_clickedButton->text());
    }
    return answer;
}

QMessageBox::StandardButton QtOptionalMessageBox::showMessageBox(
    QWidget *parent, const QString &key, Icon icon, const QString &title, const QString &text,
    StandardButtons buttons, StandardButton cancelButton, StandardButton defaultButton)
{
    // Starts without buttons, because the loop needs each one as it is added to choose the
    // default. The cancel button cannot be looked up yet either and is set after the loop.
    QtOptionalMessageBox box(key, icon, title, text, NoButton, NoButton, parent,
                             Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QDialogButtonBox *buttonBox = box.findChild<QDialogButtonBox *>();
    bool hasDefault = false;
    // Each standard button is one bit, so shifting from Ok (0x400) to RestoreDefaults (0x8000000)
    // tries them one at a time.
    for (uint value = Ok; value <= RestoreDefaults; value <<= 1) {
        if (!(buttons & value))
            continue;
        QPushButton *added = box.addButton(StandardButton(value));
        if (hasDefault || !added)
            continue;
        // Without a requested default, the first button with the accept role wins: Ok for Ok and
        // Cancel. Yes has a role of its own, so for Yes and No no default is set here.
        const bool isDefault = defaultButton == NoButton
                                   ? (buttonBox && buttonBox->buttonRole(added) == QDialogButtonBox::AcceptRole)
                                   : uint(defaultButton) == value;
        if (isDefault) {
            box.setDefaultButton(added);
            hasDefault = true;
        }
    }
    box.m_cancelButton = cancelButton != NoButton ? box.button(cancelButton) : nullptr;
    return StandardButton(box.exec());
}

QMessageBox::StandardButton QtOptionalMessageBox::information(QWidget *parent, const QString &key,
                                                              const QString &title, const QString &text,
                                                              StandardButtons buttons,
                                                              StandardButton cancelButton,
                                                              StandardButton defaultButton)
{
    return showMessageBox(parent, key, Information, title, text, buttons, cancelButton, defaultButton);
}

QMessageBox::StandardButton QtOptionalMessageBox::question(QWidget *parent, const QString &key,
                                                           const QString &title, const QString &text,
                                                           StandardButtons buttons,
                                                           StandardButton cancelButton,
                                                           StandardButton defaultButton)
{
    return showMessageBox(parent, key, Question, title, text, buttons, cancelButton, defaultButton);
}

QMessageBox::StandardButton QtOptionalMessageBox::warning(QWidget *parent, const QString &key,
                                                          const QString &title, const QString &text,
                                                          StandardButtons buttons,
                                                          StandardButton cancelButton,
                                                          StandardButton defaultButton)
{
    return showMessageBox(parent, key, Warning, title, text, buttons, cancelButton, defaultButton);
}

// Override cursors form a stack: the constructor pushes one and the destructor pops it. Guards may
// be nested, but must end in reverse order, as scopes do.
WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

// Pushes an arrow over a wait cursor, for instance while a dialog needs an answer during long
// work; the wait cursor returns when the guard ends.
ArrowCursorGuard::ArrowCursorGuard()
{
    QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

ArrowCursorGuard::~ArrowCursorGuard()
{
    QApplication::restoreOverrideCursor();
}
