#include "sgItemDataSrc.h"

SgItemDataSrc::~SgItemDataSrc() = default;
