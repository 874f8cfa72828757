#ifndef IMPORTPROMPTS_H
#define IMPORTPROMPTS_H

#include "importExport.h"

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// How the import wizards talk to the user: boxes, the remembered-answer question, the file
// choosers, the item choice and the modal run of a dialog. The application installs the real
// ones; tests install scripted ones. Without an installation nothing is shown, questions answer no and nothing is
// chosen.
class IMPORT_EXPORT ImportPrompts
{
public:
    virtual ~ImportPrompts();

    virtual void warning(QWidget *parent, const QString &title, const QString &text) = 0;
    // Yes/No with No as default; id keys the user's remembered answer (none when empty).
    virtual bool question(QWidget *parent, const QString &id, const QString &title,
                          const QString &text) = 0;
    virtual QStringList openFiles(QWidget *parent, const QString &title, const QString &folder,
                                  const QString &filter) = 0;
    // Runs the dialog modally; QDialog::Accepted or Rejected.
    virtual int exec(QDialog *dialog) = 0;
    // One existing file; empty when none is chosen.
    virtual QString openFile(QWidget *parent, const QString &title, const QString &folder,
                             const QString &filter);
    // One of the items or a typed text (editable); false when cancelled.
    virtual bool chooseItem(QWidget *parent, const QString &title, const QString &label,
                            const QStringList &items, bool editable, QString *chosen);

    // Not owned; null restores the silent default.
    static void install(ImportPrompts *prompts);
    static ImportPrompts *current();
};

#endif
