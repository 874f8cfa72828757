#ifndef SGLINEEND_H
#define SGLINEEND_H

#include "sgExport.h"

class QPainter;

// The decoration kind (BS_*) of a line end at the pixel point (x, y), the line arriving there
// with the given angle (radians), size pixels across, in the painter's pen and brush. The
// toolkit's painter and the style editors' icons draw line ends through it.
SG_EXPORT void drawSgLineEnd(QPainter &painter, int x, int y, double angle, int kind, int size);

#endif
