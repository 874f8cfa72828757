#ifndef SGREADSTYLETEXT_H
#define SGREADSTYLETEXT_H

#include "sgExport.h"

#include <QString>

class SgColorGradient;
class SgStyle;

// Readers of stored style and gradient texts (project data, display settings, saved gradients),
// evaluated in the style profile of the Lua sandbox: each text runs in a fresh environment that
// holds only SgColor, SgPen, SgBrush, SgFont, SgStyle, SgMarkStyle and SgColorGradient (their
// constructors and setters, no delete), the module's constants and colour values and nothing
// else, under an instruction budget and a memory cap; bytecode is refused. Whatever a text does
// to the classes it sees is undone before the next text runs. Every object a text makes is
// freed unless it is the result.
//
// The style text returns its style ("local style = SgStyle:new(SgPen:new(black),
// SgBrush:new(white), nil) return style"); the gradient text returns its gradient or assigns it
// to one name ("g = SgColorGradient:new(\"g\") g:addColor(SgColor:new(1,2,3))").
// A text that fails, or that gives no such object, gives null with the reason in *message.
// The result belongs to the caller. GUI thread only (one reader state for the program's life).
// A gradient text may return an opacity after its gradient ("return g, 128"); *alpha gets it,
// truncated and kept to 0..255, and 255 when the text gives none.
SG_EXPORT SgStyle *sgReadStyleText(const QString &text, QString *message = nullptr);
SG_EXPORT SgColorGradient *sgReadGradientText(const QString &text, QString *message = nullptr,
                                             int *alpha = nullptr);

#endif
