/*
 * A repeating 5 ms timer looks for the active modal widget, and it keeps firing inside the nested
 * event loop of an exec(), where the calling code is blocked. A message box is recorded first,
 * then closed by a queued click or by done(-1). Answers are used up one per box, so they must be
 * queued in the order the boxes open.
 */
#include "modalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

void modalTypeIntoFileDialog(QFileDialog *files, const QString &path)
{
    const QFileInfo chosen(path);
    // A folder that is not there is typed whole, as a user would.
    const bool folder = chosen.absoluteDir().exists();
    if (folder)
        files->setDirectory(chosen.absolutePath());
    // With /tmp/a present, /tmp/a/b.txt is typed as b.txt; otherwise the field gets the whole
    // absolute path. A dialog without this field falls back on selectFile.
    if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(folder ? chosen.fileName() : chosen.absoluteFilePath());
    else
        files->selectFile(path);
}

ModalAnswerer::ModalAnswerer(Dialogs dialogs, QObject *parent) : QObject(parent), m_dialogs(dialogs)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    m_timer.start();
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::push(int button, bool tick, const QString &buttonText)
{
    Answer a;
    a.button = button;
    a.tick = tick;
    a.buttonText = buttonText;
    m_pushed.append(a);
}

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        answerBox(box);
        return;
    }
    auto *dialog = qobject_cast<QDialog *>(modal);
    if (!dialog || !dialog->isVisible())
        return;
    // Runs again at each poll while the dialog stays on top, so a handler must bear repeated
    // calls.
    if (dialogHandler)
        dialogHandler(dialog);
    else if (m_dialogs == RejectDialogs)
        dialog->reject();
}

void ModalAnswerer::answerBox(QMessageBox *box)
{
    // The click is queued, so a box may still be on top at the next poll: answer it once.
    if (!box->isVisible() || box->property("answered").toBool())
        return;
    box->setProperty("answered", true);
    Seen s;
    s.title = box->windowTitle();
    s.text = box->text();
    s.checkBoxText = box->checkBox() ? box->checkBox()->text() : QString();
    s.defaultButtonText = box->defaultButton() ? box->defaultButton()->text() : QString();
    m_seen.append(s);
    titles << s.title;
    texts << s.text;
    Answer a;
    if (!m_pushed.isEmpty())
        a = m_pushed.takeFirst();
    else if (!answers.isEmpty())
        a.button = answers.takeFirst();
    // Ticked before the box closes, so the caller finds the state set when it reads it afterwards.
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
    // No button matched the text or the standard button: the first one is pressed, so the box
    // still closes.
    if (!target && !box->buttons().isEmpty())
        target = box->buttons().first();
    if (target)
        QMetaObject::invokeMethod(target, "click", Qt::QueuedConnection);
    else
        box->done(-1);
}
