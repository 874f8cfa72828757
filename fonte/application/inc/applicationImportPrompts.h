#ifndef APPLICATIONIMPORTPROMPTS_H
#define APPLICATIONIMPORTPROMPTS_H

#include "zornaappExport.h"

#include "importPrompts.h"

// The import wizards' boxes, question and file chooser as the program shows them.
class ZORNAAPP_EXPORT ApplicationImportPrompts : public ImportPrompts
{
public:
    void warning(QWidget *parent, const QString &title, const QString &text) override;
    bool question(QWidget *parent, const QString &id, const QString &title,
                  const QString &text) override;
    QStringList openFiles(QWidget *parent, const QString &title, const QString &folder,
                          const QString &filter) override;
    int exec(QDialog *dialog) override;
    QString openFile(QWidget *parent, const QString &title, const QString &folder,
                     const QString &filter) override;
    bool chooseItem(QWidget *parent, const QString &title, const QString &label, const QStringList &items,
                    bool editable, QString *chosen) override;

    // Installs the program's prompts for the wizards and the import utilities' warnings.
    static void installOnce();
};

#endif
