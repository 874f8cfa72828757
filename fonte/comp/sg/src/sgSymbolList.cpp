/*
 * Defines the defaulted destructor of SgSymbolList out of line.
 */
#include "sgSymbolList.h"

SgSymbolList::~SgSymbolList() = default;
