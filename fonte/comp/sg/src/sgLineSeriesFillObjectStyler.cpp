/*
 * Destroying a styler reports it to sgLuaValueGone() only if luaSeen.seen is set.
 */
#include "sgLineSeriesFillObjectStyler.h"

SgLineSeriesFillObjectStyler::~SgLineSeriesFillObjectStyler()
{
    if (luaSeen.seen)
        sgLuaValueGone(this);
}
