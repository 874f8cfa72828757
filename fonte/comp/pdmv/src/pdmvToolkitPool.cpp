#include "pdmvToolkitPool.h"

#include "callStack.h"

PdmvToolkitPool::PdmvToolkitPool()
{
    CALL_STACK_SCOPE("PdmvToolkitPool::PdmvToolkitPool");
}

PdmvToolkitPool::~PdmvToolkitPool()
{
    CALL_STACK_SCOPE("PdmvToolkitPool::~PdmvToolkitPool");
    clear();
}

void PdmvToolkitPool::clear()
{
    CALL_STACK_SCOPE("PdmvToolkitPool::clear");
    // Newest first: a later object may refer to an earlier one.
    while (!m_deleters.empty()) {
        const std::function<void()> deleter = std::move(m_deleters.back());
        m_deleters.pop_back();
        deleter();
    }
    m_objects.clear();
}
