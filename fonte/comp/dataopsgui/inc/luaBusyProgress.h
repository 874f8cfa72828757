#ifndef LUABUSYPROGRESS_H
#define LUABUSYPROGRESS_H

#include "dataopsguiExport.h"

#include "pdmLuaLib.h"

class QtBusyProgressBar;

// The window's busy bar as the Lua library's busy indicator; a null bar shows nothing.
class DATAOPSGUI_EXPORT LuaBusyProgress : public PdmLuaBusyIndicator
{
public:
    explicit LuaBusyProgress(QtBusyProgressBar *bar);
    void start(const QString &text) override;
    void stop() override;

private:
    QtBusyProgressBar *m_bar;
};

#endif
