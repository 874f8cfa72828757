#ifndef SGSTYLETEXT_H
#define SGSTYLETEXT_H

#include "sgguiExport.h"

#include "sgColor.h"

#include <QString>
#include <Qt>

#include <map>
#include <string>

class QPainter;
class QPixmap;
class SgPattern;
class SgStyle;

// Tag -> pattern, kept by its owner (the lithology patterns); the editors only read it.
typedef std::map<std::string, SgPattern *> SgPatternTable;

// The Lua text of a style: the constructor line, the statements of what differs from the
// constructor's parts, "return" the variable. parts: 1 pen, 2 brush, 4 font (255 all).
SGGUI_EXPORT QString sgStyleToLua(const SgStyle *style, int parts);
// The style a stored text returns, read in the toolkit's sandboxed style profile; null when the
// text is empty, fails or returns anything else. The caller owns the style.
SGGUI_EXPORT SgStyle *sgStyleFromLua(const QString &text);
// The text of the n-th default style (brush colour n of a 15-colour sequence).
SGGUI_EXPORT QString defaultSgStyleText(int n);

// The small picture of a style (a line, a rectangle or the mark) into the whole pixmap.
SGGUI_EXPORT void drawSgStylePreview(const SgStyle *style, bool drawBrush, QPixmap &pixmap,
                                     const SgPatternTable *patterns, bool margins);
// The outline shapes of a mark type (bits 1 to 32) in the box (x, y, 2rx, 2ry).
SGGUI_EXPORT void drawSgMarkSymbol(QPainter &painter, int type, int x, int y, int rx, int ry);

// White on dark colours, black on light ones.
SGGUI_EXPORT SgColor contrastSgColor(const SgColor &color);
// "SgColor(r, g, b)"
SGGUI_EXPORT QString sgColorToLua(const SgColor &color);
SGGUI_EXPORT Qt::BrushStyle sgFillToQtBrushStyle(int fill);

#endif
