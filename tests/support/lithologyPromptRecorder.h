/*
 * Lets a test run dialog code with nobody at the screen: the test fills the queues of answers,
 * files and colours, runs the code, then reads what was logged. Messages and both kinds of
 * question share one log, so titles and texts have one entry per prompt at the same index, in call
 * order. File and colour requests use up their queues but leave no entry in the log.
 */
#ifndef LITHOLOGYPROMPTRECORDER_H
#define LITHOLOGYPROMPTRECORDER_H

#include "lithologyPrompts.h"

#include <QList>
#include <QStringList>

// Records what the lithology dialogs say and answers their questions and file choices from
// queues (No, no file, no colour when a queue is empty). Installs itself for its lifetime.
class LithologyPromptRecorder : public LithologyPrompts
{
public:
    LithologyPromptRecorder() { LithologyPrompts::setInstance(this); }
    // Null is installed here, not the instance that was there before, so the lifetimes of two
    // recorders must not overlap.
    ~LithologyPromptRecorder() override { LithologyPrompts::setInstance(nullptr); }

    void warning(QWidget *, const QString &title, const QString &text) override { record(title, text); }
    void critical(QWidget *, const QString &title, const QString &text) override { record(title, text); }
    void information(QWidget *, const QString &title, const QString &text) override { record(title, text); }
    QMessageBox::StandardButton question(QWidget *, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        record(title, text);
        return answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
    }
    QMessageBox::StandardButton optionalQuestion(QWidget *, const QString &key, const QString &title,
                                                 const QString &text, QMessageBox::StandardButtons,
                                                 QMessageBox::StandardButton defaultButton) override
    {
        record(title, text);
        // These two lists run apart from titles: after one question and one optionalQuestion,
        // titles has 2 entries and keys has 1.
        keys << key;
        defaults << defaultButton;
        // The default button is only recorded: an empty queue answers No even where the default is
        // Yes.
        return answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QStringList openFileNames(QWidget *, const QString &, const QString &, const QString &) override
    {
        // Takes the whole queue, including files meant for a later openFileName or saveFileName.
        QStringList all = files;
        files.clear();
        return all;
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QColor color(QWidget *, const QColor &, const QString &) override
    {
        return colors.isEmpty() ? QColor() : colors.takeFirst();
    }

    QStringList titles;
    QStringList texts;
    // The keys and default buttons of the questions the user may silence.
    QStringList keys;
    QList<QMessageBox::StandardButton> defaults;
    QList<QMessageBox::StandardButton> answers;
    QStringList files;
    QList<QColor> colors;

private:
    void record(const QString &title, const QString &text)
    {
        titles << title;
        texts << text;
    }
};

#endif
