#ifndef PDMVNUMBERFORMAT_H
#define PDMVNUMBERFORMAT_H

#include "pdmvExport.h"

#include <QString>

// A printf format read from a template or a saved state, safe to hand to the toolkit: literal
// text, "%%" and exactly one numeric conversion (flags, up to two digits of width, up to two of
// precision, one of e E f g G) or one of the toolkit's directives (%M, %P, %p, %v with up to two
// digits of width); anything else gives "%g".
PDMV_EXPORT QString pdmvCheckedNumberFormat(const QString &format);

#endif
