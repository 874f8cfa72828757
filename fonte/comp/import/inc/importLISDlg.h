#ifndef IMPORTLISDLG_H
#define IMPORTLISDLG_H

#include "importExport.h"
#include "importFileListDlg.h"
#include "lisFile.h"

// The LIS import wizard: one file is read on "Próximo >" and its logical files shown on
// page 1; several are read on "Concluir" with the options of page 2. The finish is
// LisImportRunner's; its parent command is pushed once.
class IMPORT_EXPORT ImportLISDlg : public ImportFileListDlg
{
    Q_OBJECT

public:
    ImportLISDlg(Project *project, QWidget *parent = nullptr,
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~ImportLISDlg() override;

public slots:
    void nextPageRequested() override;
    void finishSlot() override;

protected:
    QString proposedWellName(const QString &path) const override;
    QString fileDialogTitle() const override;
    QString fileDialogFilter() const override;
    bool toggleGroupDiscarded(const QString &group) override;

private:
    // Reads every chosen path with the page-2 options; false when nothing is left to import.
    bool readSeveralFiles();
};

#endif
