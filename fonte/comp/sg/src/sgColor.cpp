/*
 * Defines the shared named colours as red, green and blue levels from 0 to 255.
 */
#include "sgColor.h"

const SgColor SgColor::white(255, 255, 255);
const SgColor SgColor::black(0, 0, 0);
const SgColor SgColor::red(255, 0, 0);
const SgColor SgColor::dark_red(128, 0, 0);
const SgColor SgColor::green(0, 255, 0);
const SgColor SgColor::dark_green(0, 128, 0);
const SgColor SgColor::blue(0, 0, 255);
const SgColor SgColor::dark_blue(0, 0, 128);
const SgColor SgColor::yellow(255, 255, 0);
const SgColor SgColor::dark_yellow(128, 128, 0);
const SgColor SgColor::magenta(255, 0, 255);
const SgColor SgColor::dark_magenta(128, 0, 128);
const SgColor SgColor::cyan(0, 255, 255);
const SgColor SgColor::dark_cyan(0, 128, 128);
// Unlike the pairs above, plain gray is not at full level: 192, against 128 for the dark one.
const SgColor SgColor::gray(192, 192, 192);
const SgColor SgColor::dark_gray(128, 128, 128);
