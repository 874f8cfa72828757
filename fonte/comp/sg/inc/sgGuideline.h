#ifndef SGGUIDELINE_H
#define SGGUIDELINE_H

#include "sgExport.h"
#include "sgObject.h"

#include <cstdint>
#include <vector>

class SgGraphic;

// A position line of a graphic: vertical (direction 1, an x position) or horizontal
// (direction 0, a y position), as a fraction of the graphic's canvas.
class SG_EXPORT SgGuideline : public SgObject
{
public:
    SgGuideline(SgGraphic *graphic, int direction, double pos);
    ~SgGuideline() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;
    virtual void setIgnore(bool on);
    // Tells the graphic, which draws only the guidelines shown.
    void setVisible(bool on) override;
    // Tells the graphic, which lists its guidelines by level again at its next layout.
    void setLevel(int level) override;
    // Computes pos from the canvas extent along the guideline's axis (pixels and millimetres).
    virtual void updatePos(int pixels, double millimetres);
    virtual double extent() const;
    virtual int extentUnit() const;
    // extent(), worked out once while the graphic measures its guidelines: each extent is built
    // from those of the guidelines it refers to, and chains of them (wells side by side) would
    // otherwise be walked again for every guideline along them. Guidelines use it for the
    // extents of the ones they refer to.
    double measuredExtent() const;
    virtual double size() const;
    virtual bool setSize(double millimetres);
    virtual bool setTarget(SgGuideline *target);
    // The guidelines whose positions this one is computed from.
    virtual void references(std::vector<SgGuideline *> &out) const;
    // True when this guideline is computed, directly or through others, from the given one.
    bool dependsOn(const SgGuideline *other) const;
    // The column (axis 1) or row (axis 0) of pos under the painter's transformation: where the
    // graphic lays it out and its areas put their edges. A guideline kept on a row of pixels
    // gives that row, which a round trip through pos could miss by one.
    virtual int devicePosition(const SgPainter *painter, int axis) const;
    // True when pos depends on the graphic's origin (a guideline kept on the view while the canvas
    // scrolls): a move of the origin then places the guidelines again.
    virtual bool followsOrigin() const { return false; }

    int direction() const { return m_direction; }
    double pos() const
    {
        if (m_placedWhenAsked)
            placeIfOriginMoved();
        return m_pos;
    }
    void setPos(double pos) { m_pos = pos; }
    // Row or column in device pixels after the last layout (upward device y), where the
    // graphic's origin moved since (SgGraphic::moveOrigin).
    int pixelPos() const;
    void setPixelPos(int p);
    SgGraphic *graphic() const { return m_graphic; }
    // The graphic forgets a guideline it no longer lists.
    void clearGraphic() { m_graphic = nullptr; }
    bool ignore() const { return m_ignore; }
    int labelNumber() const { return m_labelNumber; }
    // A guideline placed when asked (placeWhenAsked) is left where it was by a move of the
    // origin; the graphic notes the origin count each placement is for.
    bool placedWhenAsked() const { return m_placedWhenAsked; }
    void notePlaced(std::uint64_t originMoves) const { m_placedOrigin = originMoves; }

protected:
    // For derived classes, which register once their level is set.
    SgGuideline(SgGraphic *graphic, int direction, double pos, bool registerNow);
    // The level of a new guideline: above the guidelines it refers to, without a change bit.
    void initLevel(int level);
    // Adds this guideline to its graphic; the last step of every constructor.
    void registerWithGraphic();
    // Tells the graphic that the extent changed (an offset or size set), so that a minimum size
    // it computes from the extents follows: a track made wider widens the graphic.
    void extentChanged();
    // Follows a referenced guideline: its destruction reaches observedDestroyed.
    void watch(SgGuideline *reference);
    // A length in millimetres; pixels through the painter's resolution across the guideline
    // (96 dpi without a graphic).
    double lengthToMm(double length, int unit) const;
    // The style shared by all guidelines of one class.
    static SgStyle *classStyle(SgStyle **slot, int r, int g, int b, int lineStyle);
    // For a guideline that follows the origin and that no area or guideline needs placed before
    // it is asked for: a scroll leaves it, and its position and pixel are worked out again when
    // next read (pos, devicePosition), so that a scroll costs what the window shows of a
    // correlation's thousands of header guidelines.
    void placeWhenAsked() { m_placedWhenAsked = true; }
    // Placed again through the graphic when the origin moved since its last placement.
    void placeIfOriginMoved() const;

    int m_direction;
    double m_pos;
    SgGraphic *m_graphic; // owner: the graphic that holds the guideline clears it
    int m_labelNumber = 0;
    bool m_ignore = false;
    mutable int m_pixelPos = 0;
    // The graphic's origin count m_pixelPos is for (SgGraphic::originMoves).
    mutable std::uint64_t m_pixelOrigin = 0;
    bool m_placedWhenAsked = false;
    // The graphic's origin count its position is for, when placed when asked.
    mutable std::uint64_t m_placedOrigin = 0;

private:
    // The extent of the graphic's measure numbered m_extentMeasure.
    mutable double m_measuredExtent = 0;
    mutable std::uint64_t m_extentMeasure = 0;
};

#endif
