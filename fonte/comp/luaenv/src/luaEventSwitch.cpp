#include "luaEventSwitch.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QPointer>

namespace {
bool luaEventSwitchOn = true;
QPointer<QObject> luaEventSwitchInputFilter;
}

bool luaAllowEventProcessing()
{
    return luaEventSwitchOn;
}

void luaSetAllowEventProcessing(bool on)
{
    luaEventSwitchOn = on;
}

void luaSetRunInputFilter(QObject *filter)
{
    luaEventSwitchInputFilter = filter;
}

QObject *luaRunInputFilter()
{
    return luaEventSwitchInputFilter.data();
}

// No call-stack scope: called from the count hook every few thousand instructions.
void luaProcessPendingEvents()
{
    if (!luaEventSwitchOn || !QCoreApplication::instance())
        return;
    QCoreApplication::processEvents(luaEventSwitchInputFilter ? QEventLoop::AllEvents
                                                              : QEventLoop::ExcludeUserInputEvents);
}
