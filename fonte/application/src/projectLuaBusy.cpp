/*
 * Passes the start and stop of a busy state on to a progress bar; the destructor calls no stop, so
 * whoever calls start must also call stop.
 */
#include "projectLuaBusy.h"

#include "callStack.h"
#include "qtBusyProgressBar.h"

ProjectLuaBusy::ProjectLuaBusy(QtBusyProgressBar *bar) : m_bar(bar)
{
    CALL_STACK_SCOPE("ProjectLuaBusy::ProjectLuaBusy");
}

ProjectLuaBusy::~ProjectLuaBusy()
{
    CALL_STACK_SCOPE("ProjectLuaBusy::~ProjectLuaBusy");
}

void ProjectLuaBusy::start(const QString &text)
{
    CALL_STACK_SCOPE("ProjectLuaBusy::start");
    // A null bar is accepted: the text is then dropped.
    if (m_bar)
        m_bar->start(text);
}

void ProjectLuaBusy::stop()
{
    CALL_STACK_SCOPE("ProjectLuaBusy::stop");
    if (m_bar)
        m_bar->stop();
}
