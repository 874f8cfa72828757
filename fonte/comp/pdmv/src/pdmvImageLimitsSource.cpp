/*
 * Defines the destructor out of line, with the default behaviour.
 */
#include "pdmvImageLimitsSource.h"

PdmvImageLimitsSource::~PdmvImageLimitsSource() = default;
