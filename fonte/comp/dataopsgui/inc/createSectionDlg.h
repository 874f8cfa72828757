#ifndef CREATESECTIONDLG_H
#define CREATESECTIONDLG_H

#include "dataopsguiExport.h"

#include "pdm.h"

#include <QDialog>

#include <memory>

class PdmDataManager;
class PdmuUndoCommand;
class Project;
class QDialogButtonBox;
class SectionWidget;

// "Criar seção": one cross-section from the section editor, checked (name given and free, at
// least one vertex) and created as one undo step.
class DATAOPSGUI_EXPORT CreateSectionDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CreateSectionDlg(Project *project, QWidget *parent = nullptr);
    ~CreateSectionDlg() override;

    SectionWidget *sectionWidget() const { return m_sectionWidget; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }

public slots:
    void conclude();

private:
    PdmSharedProject m_projectRoot;
    PdmDataManager *m_dataManager = nullptr;
    // Owned until pushed.
    std::unique_ptr<PdmuUndoCommand> m_command;
    QDialogButtonBox *m_buttons = nullptr;
    SectionWidget *m_sectionWidget = nullptr;
};

#endif
