/*
 * A timer looks every 5 ms for an active modal message box, records what it shows and closes it
 * with the next answer queued by push(). The timer also fires in the box's own event loop, so code
 * blocked in exec() still gets its answer. Answers are used in the order pushed; with none left,
 * Ok is pressed and the check box is left alone.
 */
#ifndef BOXANSWERER_H
#define BOXANSWERER_H

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>

// Answers the modal message boxes of a test as they appear and records what they showed.
class BoxAnswerer
{
public:
    // The last two texts are empty when the box has no check box or no default button.
    struct Seen
    {
        QString title;
        QString text;
        QString checkBoxText;
        QString defaultButtonText;
    };
    // button: a QMessageBox::StandardButton, or 0 to press the button whose text is buttonText,
    // or -1 to end the box with no button.
    struct Answer
    {
        int button = QMessageBox::Ok;
        QString buttonText;
        bool tick = false;
    };

    BoxAnswerer()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    void push(int button, bool tick = false, const QString &buttonText = QString())
    {
        Answer a;
        a.button = button;
        a.tick = tick;
        a.buttonText = buttonText;
        m_answers.append(a);
    }
    const QList<Seen> &seen() const { return m_seen; }

private:
    void poll()
    {
        QMessageBox *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        // The click below is queued, so the box can still be up at the next poll; the mark keeps
        // it from being recorded twice and using up a second answer.
        box->setProperty("answered", true);
        Seen s;
        s.title = box->windowTitle();
        s.text = box->text();
        s.checkBoxText = box->checkBox() ? box->checkBox()->text() : QString();
        s.defaultButtonText = box->defaultButton() ? box->defaultButton()->text() : QString();
        m_seen.append(s);
        const Answer a = m_answers.isEmpty() ? Answer() : m_answers.takeFirst();
        if (a.tick && box->checkBox())
            box->checkBox()->setChecked(true);
        if (a.button == -1) {
            box->done(-1);
            return;
        }
        QAbstractButton *target = nullptr;
        if (a.button == 0) {
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == a.buttonText)
                    target = b;
            }
        } else {
            target = box->button(QMessageBox::StandardButton(a.button));
        }
        // Falls back to the first button, so that an answer the box does not offer cannot leave
        // the test hanging.
        if (!target && !box->buttons().isEmpty())
            target = box->buttons().first();
        if (target)
            QMetaObject::invokeMethod(target, "click", Qt::QueuedConnection);
        else
            box->done(-1);
    }

    QTimer m_timer;
    QList<Answer> m_answers;
    QList<Seen> m_seen;
};

#endif
