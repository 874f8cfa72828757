#include "sgScale.h"

SgScale::~SgScale() = default;
