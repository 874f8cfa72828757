#ifndef BMIKINETICSMANAGERDLG_H
#define BMIKINETICSMANAGERDLG_H

#include "bmiguiExport.h"

#include "bmiKinetics.h"
#include "pdm.h"
#include "qtBaseModel.h"
#include "ui_bmiKineticsManagerDlg.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class DisplayOrgClipboardManager;
class PdmDataManager;
class QAction;

// The project's library of kinetic models: a filterable, sortable list from which models are
// viewed in the editor, created, removed, imported and exported. The QtBaseModel part lets the
// table be copied.
class BMIGUI_EXPORT BmiKineticsManagerDlg : public QDialog, public Ui::BmiKineticsManagerDlg, public QtBaseModel
{
    Q_OBJECT

public:
    BmiKineticsManagerDlg(const PdmSharedProject &project, PdmDataManager *dataManager,
                          DisplayOrgClipboardManager *clipboard, QWidget *parent = nullptr);

    QAction *copyAction() const { return m_copyAction; }
    QList<BmiKineticsModelPtr> models() const { return m_models; }
    // The copy of the selected rows (the manager's copy handler).
    void copyRows();

private slots:
    void loadTable();
    void tableSelectionChanged();
    void viewKinetics();
    void createKinetics();
    void deleteKinetics();
    void sortColumn(int col);
    void importFromLua();
    void exportToLua();
    void applyTableFilter();

private:
    void fillRow(int row, const BmiKineticsModelPtr &model);

    PdmSharedProject m_project;
    QPointer<PdmDataManager> m_dataManager;
    QPointer<DisplayOrgClipboardManager> m_clipboard;
    QList<BmiKineticsModelPtr> m_models;
    int m_sortColumn = -1;
    QAction *m_copyAction = nullptr;
};

#endif
