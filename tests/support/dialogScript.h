#ifndef DIALOGSCRIPT_H
#define DIALOGSCRIPT_H

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// Plays the steps of a test on the modal dialogs (not message boxes: ModalAnswerer answers
// those) as each comes to the top; a dialog that comes back to the top after a message box
// gets the next step. Records the class of every dialog it saw.
class DialogScript
{
public:
    using Step = std::function<void(QDialog *)>;

    DialogScript()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    void push(const Step &step) { m_steps.append(step); }
    const QStringList &seen() const { return m_seen; }
    int pending() const { return int(m_steps.size()); }

private:
    void poll()
    {
        QWidget *top = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<QDialog *>(top);
        if (!dialog || qobject_cast<QMessageBox *>(top) || !dialog->isVisible()) {
            if (qobject_cast<QMessageBox *>(top))
                m_last = nullptr;
            return;
        }
        if (dialog == m_last)
            return;
        m_last = dialog;
        m_seen.append(QString::fromLatin1(dialog->metaObject()->className()));
        if (m_steps.isEmpty()) {
            dialog->reject();
            return;
        }
        m_steps.takeFirst()(dialog);
    }

    QTimer m_timer;
    QList<Step> m_steps;
    QStringList m_seen;
    QPointer<QDialog> m_last;
};

#endif
