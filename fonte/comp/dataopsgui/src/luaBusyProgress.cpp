/*
 * Forwards start and stop calls to the progress bar given at construction; with a null bar both
 * calls leave everything as it is.
 */
#include "luaBusyProgress.h"

#include "callStack.h"
#include "qtBusyProgressBar.h"

LuaBusyProgress::LuaBusyProgress(QtBusyProgressBar *bar) : m_bar(bar)
{
    CALL_STACK_SCOPE("LuaBusyProgress::LuaBusyProgress");
}

void LuaBusyProgress::start(const QString &text)
{
    CALL_STACK_SCOPE("LuaBusyProgress::start");
    if (m_bar)
        m_bar->start(text);
}

void LuaBusyProgress::stop()
{
    CALL_STACK_SCOPE("LuaBusyProgress::stop");
    if (m_bar)
        m_bar->stop();
}
