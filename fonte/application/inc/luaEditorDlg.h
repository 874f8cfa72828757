#ifndef LUAEDITORDLG_H
#define LUAEDITORDLG_H

#include "zornaappExport.h"

#include "luaBusyProgress.h"
#include "pdmLuaEditorDlg.h"

#include <memory>

class Project;
class QtBusyProgressBar;

// The user script editor of the main window: every run on the open project becomes one undo
// command, in the environment of the program's own script functions.
class ZORNAAPP_EXPORT LuaEditorDlg : public PdmLuaEditorDlg
{
    Q_OBJECT

public:
    LuaEditorDlg(Project *project, QtBusyProgressBar *progressBar, QWidget *parent = nullptr,
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~LuaEditorDlg() override;

    Project *project() const;
    QtBusyProgressBar *progressBar() const;

private:
    QtBusyProgressBar *m_progressBar;
    Project *m_project;
    std::unique_ptr<LuaBusyProgress> m_busy;
};

#endif
