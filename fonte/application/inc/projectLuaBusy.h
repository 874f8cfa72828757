#ifndef PROJECTLUABUSY_H
#define PROJECTLUABUSY_H

#include "pdmLuaLib.h"

class QtBusyProgressBar;

// Script runs shown on the main window's busy bar (none when the bar is null).
class ProjectLuaBusy : public PdmLuaBusyIndicator
{
public:
    explicit ProjectLuaBusy(QtBusyProgressBar *bar);
    ~ProjectLuaBusy() override;
    void start(const QString &text) override;
    void stop() override;

private:
    QtBusyProgressBar *m_bar;
};

#endif
