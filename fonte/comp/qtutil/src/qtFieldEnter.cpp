#include "qtFieldEnter.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// A widget that takes typed input: Enter there ends the typing, not the dialog.
bool qtFieldEnterIsField(QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w))
            return true;
        // An editor opened by a table or tree is a child of the view's viewport.
        if (qobject_cast<QAbstractItemView *>(w))
            return false;
        if (w->isWindow())
            return false;
    }
    return false;
}

} // namespace

QtFieldEnter::QtFieldEnter(QDialog *dialog) : QObject(dialog), m_dialog(dialog)
{
}

void QtFieldEnter::install(QDialog *dialog)
{
    if (!dialog)
        return;
    dialog->installEventFilter(new QtFieldEnter(dialog));
}

bool QtFieldEnter::eventFilter(QObject *watched, QEvent *event)
{
    // The field has seen the key first (and committed); what reaches the dialog is what it ignored.
    if (watched == m_dialog && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && key->modifiers() == Qt::NoModifier && qtFieldEnterIsField(m_dialog->focusWidget())) {
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
