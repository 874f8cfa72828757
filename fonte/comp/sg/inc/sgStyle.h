#ifndef SGSTYLE_H
#define SGSTYLE_H

#include "sgExport.h"
#include "sgLuaSeen.h"

#include <ostream>
#include <string>

class SgPen;
class SgBrush;
class SgFont;

// A bundle of an optional pen, brush and font, each owned.
class SG_EXPORT SgStyle
{
public:
    enum Presence { PenPart = 1, BrushPart = 2, FontPart = 4, MarkPart = 8 };

    // Takes ownership of the parts that are not null.
    SgStyle(SgPen *pen, SgBrush *brush, SgFont *font);
    // Creates the parts named by the bits with the default parts.
    explicit SgStyle(int presence);
    SgStyle(const SgStyle &) = delete;
    SgStyle &operator=(const SgStyle &) = delete;
    virtual ~SgStyle();

    // Pen, brush and font lines under prefix + ":pen()", ":brush()", ":font()".
    virtual void writeChanges(const std::string &prefix, std::ostream &out) const;
    virtual void clearChanges();
    virtual bool equals(const SgStyle &other) const;
    virtual bool hasChanges() const;

    int presence() const { return m_presence; }
    SgPen *pen() const { return m_pen; }
    SgBrush *brush() const { return m_brush; }
    SgFont *font() const { return m_font; }
    void setIgnoreChanges(bool ignore);
    // Lends a brush: the previous one is neither deleted nor remembered, the presence bits stay.
    void setBrushPointer(SgBrush *brush) { m_brush = brush; }
    // Takes ownership of the font (null for none) and deletes the one it held before.
    void replaceFont(SgFont *font);
    // Takes ownership of the pen (null for none) and deletes the one it held before.
    void replacePen(SgPen *pen);
    // Creates missing parts with the defaults, then updates each part from other's.
    void update(const SgStyle *other, bool all);

    // The default parts.
    static SgPen *newDefaultPen();
    static SgBrush *newDefaultBrush();
    static SgFont *newDefaultFont();

    // Set when a Lua state gets a handle to the style.
    SgLuaSeen luaSeen;

protected:
    int m_presence;
    SgPen *m_pen;
    SgBrush *m_brush;
    SgFont *m_font;
};

#endif
