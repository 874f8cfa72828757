#include "luaEditorDlg.h"

#include "callStack.h"
#include "projectLuaBusy.h"
#include "project.h"
#include "qtBusyProgressBar.h"

LuaEditorDlg::LuaEditorDlg(Project *project, QtBusyProgressBar *progressBar, QWidget *parent, Qt::WindowFlags flags)
    : PdmLuaEditorDlg(project->pdmProject(), project->dataManager(), true, QStringLiteral("zornaEnvAll.lua"), parent,
                      flags),
      m_busy(new ProjectLuaBusy(progressBar)),
      progressBar(progressBar),
      project(project)
{
    CALL_STACK_SCOPE("LuaEditorDlg::LuaEditorDlg");
    if (progressBar)
        setProgressBar(m_busy.get());
}

LuaEditorDlg::~LuaEditorDlg()
{
    CALL_STACK_SCOPE("LuaEditorDlg::~LuaEditorDlg");
}
