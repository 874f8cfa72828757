#ifndef SGAREA_H
#define SGAREA_H

#include "sgExport.h"
#include "sgObject.h"

#include <cstdint>

struct SgAreaMask;
class SgGraphic;
class SgGuideline;
class SgPainter;
class SgTransformation;

// A rectangle of a graphic placed by four guidelines, with its own transformation and style.
class SG_EXPORT SgArea : public SgObject
{
public:
    enum AreaChangeBits { CH_TEXT_SIZE = 0x10 };

    // Adds itself to the graphic when one is given.
    SgArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
           SgGuideline *bottom, SgGuideline *top);
    ~SgArea() override;

    bool inherits(const char *name) const override;
    void setVisible(bool on) override;
    SgStyle *style() override;
    void writeChanges(std::ostream &out) override;
    virtual void updateTransformation(SgPainter *painter);
    virtual bool processEvent(int x, int y, double *values, SgPainter *painter);
    virtual SgTransformation *transformation();
    // The transformation's device rectangle changed: the graphic's paint index follows.
    void deviceRectChanged();
    virtual bool hasInteraction() const;
    virtual bool setTextSize(int desired, int minimum);

    SgGuideline *left() const { return m_left; }
    SgGuideline *right() const { return m_right; }
    SgGuideline *bottom() const { return m_bottom; }
    SgGuideline *top() const { return m_top; }
    void setLeft(SgGuideline *g);
    void setRight(SgGuideline *g);
    void setBottom(SgGuideline *g);
    void setTop(SgGuideline *g);
    // A destroyed guideline of the area is forgotten: the area keeps its last rectangle.
    void observedDestroyed(SgObserver *subject) override;
    SgGuideline *limitGuideline() const { return m_limitGuideline; }
    void setLimitGuideline(SgGuideline *g) { m_limitGuideline = g; }
    bool clipBorder() const { return m_clipBorder; }
    void setClipBorder(bool on) { m_clipBorder = on; }
    SgGraphic *graphic() const { return m_graphic; }
    void setGraphic(SgGraphic *graphic) { m_graphic = graphic; }
    // Deletes an owned style, takes the given one and owns none; null restores the area's own
    // default style (a style it used was deleted).
    virtual void changeStyle(SgStyle *style);
    int desiredTextSize() const { return m_desiredTextSize; }
    int minimumTextSize() const { return m_minimumTextSize; }
    void setInteraction(bool on) { m_interaction = on; }
    // Not owned; null when the area has no mask.
    SgAreaMask *mask() const { return m_mask; }
    void setMask(SgAreaMask *mask) { m_mask = mask; }

protected:
    // The outline of a world rectangle in the current pen: within the current clipping when the
    // clip-border flag is set, with clipping suspended otherwise.
    void drawFrame(SgPainter *painter, double x1, double x2, double y1, double y2);

private:
    friend class SgGraphic;
    void watchGuideline(SgGuideline *g);
    // The graphic's origin count it was laid out at (SgGraphic::originMoves).
    std::uint64_t m_originFollowed = 0;

    SgGuideline *m_left, *m_right, *m_bottom, *m_top;
    SgGuideline *m_limitGuideline = nullptr; // host: the display framework's limit line
    bool m_clipBorder = true;
    SgTransformation *m_transformation;
    SgStyle *m_style;  // kept: unless owned, kept in the registry by the bindings
    SgGraphic *m_graphic; // owner: the graphic that holds the area clears it
    bool m_ownsStyle = true;
    int m_minimumTextSize = 0;
    int m_desiredTextSize = 0;
    bool m_interaction = false;
    SgAreaMask *m_mask = nullptr; // host: the display framework's, set and cleared by it
};

#endif
