#ifndef IMPORTTESTPROMPTS_H
#define IMPORTTESTPROMPTS_H

// Scripted prompts of the import wizards' tests: warnings and file-dialog calls recorded, the
// files a test gives chosen, questions answered no, dialogs accepted; a result log's title, summary and text
// recorded.

#include "importPrompts.h"
#include "qtListSelectionDlg.h"

#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <QTextEdit>

class ImportTestPrompts : public ImportPrompts
{
public:
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        warnings << title + QLatin1Char('|') + text;
    }
    // Recorded; answered with answer (no unless a test says otherwise).
    bool question(QWidget *, const QString &, const QString &title, const QString &text) override
    {
        questions << title + QLatin1Char('|') + text;
        return answer;
    }
    QStringList openFiles(QWidget *, const QString &title, const QString &, const QString &filter) override
    {
        asked << title + QLatin1Char('|') + filter;
        return chosenFiles;
    }
    int exec(QDialog *dialog) override
    {
        if (auto *log = dynamic_cast<QtLogDlg *>(dialog))
            logs << log->windowTitle() + QLatin1Char('|') + log->logDescriptionLbl->text() + QLatin1Char('|')
                        + log->logTed->toPlainText();
        return QDialog::Accepted;
    }

    QStringList warnings;
    QStringList questions;
    bool answer = false;
    QStringList asked;
    // What the file dialog gives back; none unless a test says otherwise.
    QStringList chosenFiles;
    QStringList logs;
};

#endif
