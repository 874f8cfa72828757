#ifndef PROJECTFILEFILTERSDLG_H
#define PROJECTFILEFILTERSDLG_H

#include "zornaappExport.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "ui_projectFileFiltersDlg.h"

class PdmfmAppFolders;
class QCheckBox;

// "Filtrar arquivos visíveis": which of the project's files the file table lists, by kind,
// location (1 project, 2 user, 8 linked) and state (0 valid, 1 missing, 2 both). The members
// hold the choice after an accepted exec.
class ZORNAAPP_EXPORT ProjectFileFiltersDlg : public QDialog, protected Ui::ProjectFileFiltersDlg
{
    Q_OBJECT

public:
    ProjectFileFiltersDlg(PdmfmAppFolders *appFolders, int locations, const QStringList &types, int state,
                          QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ProjectFileFiltersDlg() override;

    PdmfmAppFolders *appFolders;
    int locations;
    QStringList types;
    int fileState;

private slots:
    void okRequested();
    void selectTypesRequested(bool select);
    void selectLocationsRequested(bool select);
    void setTypeAllState();
    void setLocationAllState();

private:
    QList<QPair<QCheckBox *, QString>> typeBoxes;
};

#endif
