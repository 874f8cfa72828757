#ifndef IMPORTLASDLG_H
#define IMPORTLASDLG_H

#include "importExport.h"
#include "importFileListDlg.h"

// The LAS import wizard: one file is read on "Próximo >" and shown on page 1; several go to
// the options of page 2 and are read on "Concluir". The finish is LasImportRunner's; the
// parent command is pushed once.
class IMPORT_EXPORT ImportLASDlg : public ImportFileListDlg
{
    Q_OBJECT

public:
    ImportLASDlg(Project *project, QWidget *parent = nullptr,
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~ImportLASDlg() override;

public slots:
    void nextPageRequested() override;
    void finishSlot() override;

protected:
    QString proposedWellName(const QString &path) const override;
    QString fileDialogTitle() const override;
    QString fileDialogFilter() const override;
    bool toggleGroupDiscarded(const QString &group) override;

private:
    // Reads every chosen path with the page-2 options; false when the filters leave nothing.
    bool readSeveralFiles();
};

#endif
