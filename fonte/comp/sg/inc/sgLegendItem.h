#ifndef SGLEGENDITEM_H
#define SGLEGENDITEM_H

#include "sgExport.h"
#include "sgObserved.h"
#include "sgObserver.h"

#include <string>

class SgFont;
class SgObject;
class SgPainter;
class SgStyle;
class SgTextBox;

// One entry of a legend area: a symbol and a text drawn in a cell whose world window is
// 0..1 × 0..1.
class SG_EXPORT SgLegendItem : public SgObserver
{
public:
    // The object is not owned; null for items tied to no object.
    explicit SgLegendItem(SgObject *object);
    ~SgLegendItem() override;

    // Symbol width and margin in pixels; orientation is the legend's.
    virtual void draw(SgPainter *painter, int symbolWidth, int margin, int orientation) = 0;
    virtual bool visible() const = 0;
    // The item's font takes every property of the given font but its size; the text is fitted
    // between the two sizes.
    virtual void setTextStyle(const SgFont *font, int desired, int minimum);
    // Draws the text from world x to the right edge of the cell.
    virtual void drawText(SgPainter *painter, double x, const std::string &text);

    SgObject *object() const { return m_object; }
    int drawStyle() const { return m_drawStyle; }
    void setDrawStyle(int style) { m_drawStyle = style; }
    SgStyle *style() const { return m_style; }
    SgTextBox *textBox() const { return m_textBox; }

protected:
    void forgetObject() { m_object = nullptr; }

private:
    SgObserved<SgObject> m_object;
    int m_drawStyle = 0;
    SgStyle *m_style;
    SgTextBox *m_textBox;
};

#endif
