#ifndef WELLSELECTIONDLG_H
#define WELLSELECTIONDLG_H

#include "zornaappExport.h"

#include "pdm.h"

#include <QDialog>
#include <QList>

class Project;
class QListWidget;

// Chooses one well of the project, run modally.
class ZORNAAPP_EXPORT WellSelectionDlg : public QDialog
{
    Q_OBJECT

public:
    explicit WellSelectionDlg(Project *project, QWidget *parent = nullptr);
    ~WellSelectionDlg() override;

    // The chosen well; null when none could be taken.
    PdmSharedWell selectedWell() const;

private:
    QListWidget *m_list;
    QList<PdmSharedWell> m_wells;
};

#endif
