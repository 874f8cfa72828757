#include "pdmvLineSeriesFillObject.h"

#include "callStack.h"
#include "qtBusyProgressBar.h"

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
    // Only a rebuild of the pieces is long work; a clean fill answers at once.
    if (!isDirty())
        return SgLineSeriesFillObject::updateFill();
    QtBusyProgressGuard guard(m_busy.data(), QString());
    return SgLineSeriesFillObject::updateFill();
}

QtBusyProgressBar *PdmvLineSeriesFillObject::busyController() const
{
    CALL_STACK_SCOPE("PdmvLineSeriesFillObject::busyController");
    return m_busy.data();
}
