#ifndef MODALANSWERER_H
#define MODALANSWERER_H

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;
class QFileDialog;

// Puts the path in a file dialog as the user types it: its folder, and the name in the name field.
// A pick in the dialog's list (selectFile) waits on the folder model, which a thread fills in its
// own time: on a busy machine it picked nothing, or the folder alone.
void modalTypeIntoFileDialog(QFileDialog *files, const QString &path);

// Answers the modal windows that code under test opens, as they come to the top. Every message
// box is recorded (title, text, check box text, default button) and answered with the next
// pushed answer, else the next of `answers`, else Ok. Any other modal dialog goes to
// dialogHandler; without one it is rejected, unless the answerer was made with LeaveDialogs
// (another helper, such as a dialog script, plays them).
class ModalAnswerer : public QObject
{
public:
    enum Dialogs { RejectDialogs, LeaveDialogs };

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

    explicit ModalAnswerer(Dialogs dialogs = RejectDialogs, QObject *parent = nullptr);
    ~ModalAnswerer() override;

    void push(int button, bool tick = false, const QString &buttonText = QString());
    const QList<Seen> &seen() const { return m_seen; }

    // The titles and texts of the boxes seen, in order.
    QStringList titles;
    QStringList texts;
    // Answers taken after the pushed ones.
    QList<QMessageBox::StandardButton> answers;
    std::function<void(QDialog *)> dialogHandler;

private:
    void poll();
    void answerBox(QMessageBox *box);

    Dialogs m_dialogs;
    QTimer m_timer;
    QList<Answer> m_pushed;
    QList<Seen> m_seen;
};

#endif
