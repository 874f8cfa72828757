/*
 * Defines the defaulted destructor of SgDataSrc in one translation unit.
 */
#include "sgDataSrc.h"

SgDataSrc::~SgDataSrc() = default;
