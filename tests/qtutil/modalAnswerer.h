#ifndef MODALANSWERER_H
#define MODALANSWERER_H

// Answers the modal dialogs that code under test opens: every message box is recorded (title
// and text) and answered with the next button of a queue (Ok when the queue is empty); any
// other modal dialog goes to a handler that fills it in and closes it.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <functional>

class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(QObject *parent = nullptr)
        : QObject(parent)
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this]() { poll(); });
        m_timer.start();
    }

    QStringList titles;
    QStringList texts;
    QList<QMessageBox::StandardButton> answers;
    std::function<void(QDialog *)> dialogHandler;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (QMessageBox *box = qobject_cast<QMessageBox *>(modal)) {
            titles << box->windowTitle();
            texts << box->text();
            const QMessageBox::StandardButton answer = answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
            QAbstractButton *button = box->button(answer);
            if (!button)
                button = box->buttons().value(0);
            if (button)
                button->click();
            return;
        }
        if (QDialog *dialog = qobject_cast<QDialog *>(modal)) {
            if (dialogHandler)
                dialogHandler(dialog);
            else
                dialog->reject();
        }
    }

    QTimer m_timer;
};

#endif
