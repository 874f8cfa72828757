#include "sgPointDataSrc.h"

SgPointDataSrc::~SgPointDataSrc() = default;
