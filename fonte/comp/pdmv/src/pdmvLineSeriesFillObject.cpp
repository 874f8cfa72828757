#include "pdmvLineSeriesFillObject.h"

#include "callStack.h"
#include "pdmvDisplay.h"
#include "qtBusyProgressBar.h"
#include "qtOptionalMessageBox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>

PdmvLineSeriesFillObject::PdmvLineSeriesFillObject(const std::string &name, SgLineSeries *series,
                                                   QtBusyProgressBar *busy)
    : SgLineSeriesFillObject(name, series), m_busy(busy)
{
    CALL_STACK_SCOPE("PdmvLineSeriesFillObject::PdmvLineSeriesFillObject");
}

PdmvLineSeriesFillObject::~PdmvLineSeriesFillObject()
{
    CALL_STACK_SCOPE("PdmvLineSeriesFillObject::~PdmvLineSeriesFillObject");
}

bool PdmvLineSeriesFillObject::updateFill()
{
    CALL_STACK_SCOPE("PdmvLineSeriesFillObject::updateFill");
    if (m_updating)
        return false;
    // Only a rebuild of the pieces is long work; a clean fill answers at once.
    if (!isDirty())
        return SgLineSeriesFillObject::updateFill();
    m_updating = true;
    m_sinceEvents.invalidate();
    const auto done = qScopeGuard([this]() { m_updating = false; });
    WaitCursor wait;
    QtBusyProgressGuard guard(m_busy.data(), QObject::tr("Preparando curvas para preenchimento:"));
    return SgLineSeriesFillObject::updateFill();
}

void PdmvLineSeriesFillObject::reportProgress()
{
    if (!processEventsAllowed)
        return;
    // The hook comes every 100 points: the event loop runs at its first call and then at most
    // every few milliseconds, often enough to keep the program alive at little cost.
    if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < kEventsIntervalMs)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceEvents.start();
}

QtBusyProgressBar *PdmvLineSeriesFillObject::busyController() const
{
    CALL_STACK_SCOPE("PdmvLineSeriesFillObject::busyController");
    return m_busy.data();
}
