#include "luaEditorDlg.h"

#include "callStack.h"
#include "pdmLuaLib.h"
#include "project.h"
#include "qtBusyProgressBar.h"

// The editor's runs shown on the main window's busy bar.
class LuaEditorDlgBusy : public PdmLuaBusyIndicator
{
public:
    explicit LuaEditorDlgBusy(QtBusyProgressBar *bar) : m_bar(bar) {}
    void start(const QString &text) override
    {
        if (m_bar)
            m_bar->start(text);
    }
    void stop() override
    {
        if (m_bar)
            m_bar->stop();
    }

private:
    QtBusyProgressBar *m_bar;
};

LuaEditorDlg::LuaEditorDlg(Project *project, QtBusyProgressBar *progressBar, QWidget *parent, Qt::WindowFlags flags)
    : PdmLuaEditorDlg(project->pdmProject(), project->dataManager(), true, QStringLiteral("zornaEnvAll.lua"), parent,
                      flags),
      m_busy(new LuaEditorDlgBusy(progressBar)),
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
