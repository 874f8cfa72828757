/*
 * Gives each new scale its own change stamp from one shared atomic counter, starting at 1.
 */
#include "sgScale.h"

#include <atomic>

namespace {

std::atomic<unsigned long long> sgStamps{0};

} // namespace

unsigned long long SgScale::nextStamp()
{
    return sgStamps.fetch_add(1, std::memory_order_relaxed) + 1;
}

SgScale::SgScale() : m_changeStamp(nextStamp()) {}

SgScale::~SgScale() = default;
