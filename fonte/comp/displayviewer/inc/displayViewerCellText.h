#ifndef DISPLAYVIEWERCELLTEXT_H
#define DISPLAYVIEWERCELLTEXT_H

#include "displayviewerExport.h"

#include <QString>
#include <QVariant>

class LithologyManager;
class Unit;

// Pieces that the table models of the viewers share for their cells and titles.

// Whether a value is the mark of an unfilled cell (the largest double), within 1e-12 or
// 1e-8 of the larger magnitude.
DISPLAYVIEWER_EXPORT bool displayViewerIsNoValue(double value);

// The unit text of a title: the style's work unit when the object's own unit converts to it,
// else the own unit's symbol.
DISPLAYVIEWER_EXPORT QString displayViewerUnitText(const QString &styleUnit, const Unit &own);

// The catalogue name of a lithology code; empty without a catalogue or for an unknown code.
DISPLAYVIEWER_EXPORT QString displayViewerLithologyName(const LithologyManager *manager, int code);

// A 20 x 15 swatch of the code's pattern, framed; an empty QVariant for an invalid or unknown
// code or without a catalogue.
DISPLAYVIEWER_EXPORT QVariant displayViewerLithologySwatch(const LithologyManager *manager, int code);

#endif
