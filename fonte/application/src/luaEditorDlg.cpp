/*
 * Opens the Lua script editor on one project, handing the base dialog its PDM project and data
 * manager and reporting progress through a LuaBusyProgress wrapped around the given bar.
 */
#include "luaEditorDlg.h"

#include "callStack.h"
#include "project.h"
#include "qtBusyProgressBar.h"

// The initializer list dereferences project, so it must not be null.
LuaEditorDlg::LuaEditorDlg(Project *project, QtBusyProgressBar *progressBar, QWidget *parent, Qt::WindowFlags flags)
    : PdmLuaEditorDlg(project->pdmProject(), project->dataManager(), true, QStringLiteral("zornaEnvAll.lua"), parent,
                      flags),
      m_progressBar(progressBar), m_project(project), m_busy(new LuaBusyProgress(progressBar))
{
    CALL_STACK_SCOPE("LuaEditorDlg::LuaEditorDlg");
    setProgressBar(m_busy.get());
}

LuaEditorDlg::~LuaEditorDlg()
{
    CALL_STACK_SCOPE("LuaEditorDlg::~LuaEditorDlg");
}

Project *LuaEditorDlg::project() const
{
    CALL_STACK_SCOPE("LuaEditorDlg::project");
    return m_project;
}

QtBusyProgressBar *LuaEditorDlg::progressBar() const
{
    CALL_STACK_SCOPE("LuaEditorDlg::progressBar");
    return m_progressBar;
}
