/*
 * Default filter handling for data sources: setting a filter does nothing, and reading it gives an
 * empty string.
 */
#include "sglDataSrc.h"

#include "callStack.h"

SglDataSrc::~SglDataSrc() = default;

void SglDataSrc::setFilter(const std::string &)
{
    CALL_STACK_SCOPE("SglDataSrc::setFilter");
}

std::string SglDataSrc::filter() const
{
    CALL_STACK_SCOPE("SglDataSrc::filter");
    return std::string();
}
