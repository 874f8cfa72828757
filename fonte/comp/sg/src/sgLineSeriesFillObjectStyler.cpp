#include "sgLineSeriesFillObjectStyler.h"

SgLineSeriesFillObjectStyler::~SgLineSeriesFillObjectStyler() = default;
