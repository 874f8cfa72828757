#ifndef WELLSELECTIONDLG_H
#define WELLSELECTIONDLG_H

#include "zornaappExport.h"

#include "pdm.h"

#include <QDialog>

class Project;
class ProjectTreeModel;
class QDialogButtonBox;
class QLabel;
class QTreeView;

// "Seleção de poço": the well that receives the lithology interpreted from a scanned column.
// The caller may run it again while the chosen row holds no well.
class ZORNAAPP_EXPORT WellSelectionDlg : public QDialog
{
    Q_OBJECT

public:
    explicit WellSelectionDlg(Project *project, QWidget *parent = nullptr);
    ~WellSelectionDlg() override;

    // The well of the first selected row; null when that row is no well (a folder).
    PdmSharedWell selectedWell() const;

    QLabel *label = nullptr;
    QTreeView *wellTree = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

public slots:
    void verify();

private:
    ProjectTreeModel *m_model = nullptr;
};

#endif
