/*
 * Answers the import code's message boxes, file dialogs, item choices and modal dialogs from
 * fields a test sets beforehand, so no user is needed. Constructing the object installs it as the
 * current prompts and destroying it installs null, so it has to live as long as the import code
 * that may prompt. Arguments are joined with '|' and appended to lists the test compares
 * afterwards; modal dialogs are counted instead.
 */
#ifndef SPSWIZARDPROMPTS_H
#define SPSWIZARDPROMPTS_H

// Scripted prompts of the text import's tests: boxes and questions recorded, files and items
// given in advance, and each modal dialog handed to a function of the test.

#include "importPrompts.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class SpsWizardPrompts : public ImportPrompts
{
public:
    SpsWizardPrompts() { ImportPrompts::install(this); }
    ~SpsWizardPrompts() override { ImportPrompts::install(nullptr); }

    void warning(QWidget *, const QString &title, const QString &text) override
    {
        warnings << title + QLatin1Char('|') + text;
    }
    bool question(QWidget *, const QString &id, const QString &title, const QString &text) override
    {
        questions << id + QLatin1Char('|') + title + QLatin1Char('|') + text;
        return answer;
    }
    QStringList openFiles(QWidget *, const QString &title, const QString &folder, const QString &filter) override
    {
        asked << title + QLatin1Char('|') + folder + QLatin1Char('|') + filter;
        return files;
    }
    QString openFile(QWidget *, const QString &title, const QString &folder, const QString &filter) override
    {
        asked << title + QLatin1Char('|') + folder + QLatin1Char('|') + filter;
        return file;
    }
    bool chooseItem(QWidget *, const QString &title, const QString &label, const QStringList &items, bool editable,
                    QString *chosen) override
    {
        asked << title + QLatin1Char('|') + label + QLatin1Char('|') + items.join(QLatin1Char(','))
                     + (editable ? "|editable" : "");
        // A declined choice returns before *chosen is written, so the caller's string keeps its
        // value.
        if (!itemChosen)
            return false;
        *chosen = item;
        return true;
    }
    int exec(QDialog *dialog) override
    {
        ++dialogs;
        // Without a run function the dialog counts as rejected, so an unplanned dialog cancels
        // instead of waiting for input.
        return run ? run(dialog) : int(QDialog::Rejected);
    }

    QStringList warnings;
    QStringList questions;
    QStringList asked;
    QStringList files;
    QString file;
    QString item;
    bool itemChosen = false;
    bool answer = false;
    int dialogs = 0;
    std::function<int(QDialog *)> run;
};

#endif
