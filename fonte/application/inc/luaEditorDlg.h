#ifndef LUAEDITORDLG_H
#define LUAEDITORDLG_H

#include "pdmLuaEditorDlg.h"

#include <memory>

class Project;
class QtBusyProgressBar;
class ProjectLuaBusy;

// The main window's script editor: every run on the open project is one undo step
// ("Execução de script do usuário"), and a run that stopped half-way says so.
class LuaEditorDlg : public PdmLuaEditorDlg
{
    Q_OBJECT

public:
    LuaEditorDlg(Project *project, QtBusyProgressBar *progressBar, QWidget *parent = nullptr,
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~LuaEditorDlg() override;

private:
    std::unique_ptr<ProjectLuaBusy> m_busy;
    QtBusyProgressBar *progressBar;
    Project *project;
};

#endif
