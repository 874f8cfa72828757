/*
 * Holds the look of a line and pairs each property with a change bit, so that one pen can pass on
 * just the properties that were changed in it. Values are read through inline getters and set
 * through setters, and update merges another pen's marked properties into this one. Each width
 * travels with its unit.
 */
#ifndef SGPEN_H
#define SGPEN_H

#include "sgChangeControl.h"
#include "sgColor.h"
#include "sgDefs.h"

// Line style: colour, dash style, width and the symbols at both line ends.
class SG_EXPORT SgPen : public SgChangeControl
{
public:
    enum ChangeBit {
        // Each value is a single bit, so marks combine: colour and width together are 0x5, and
        // update without all then takes those two from the other pen. Units have no bit of their
        // own.
        ColorBit = 0x1,
        LineStyleBit = 0x2,
        WidthBit = 0x4,
        JoinStyleBit = 0x8,
        CapStyleBit = 0x10,
        BeginStyleBit = 0x20,
        BeginStyleWidthBit = 0x40,
        EndStyleBit = 0x80,
        EndStyleWidthBit = 0x100
    };

    explicit SgPen(const SgColor &color = SgColor::black, int lineStyle = LS_CONTINUOUS,
                   double width = 0.1, int widthUnit = MM);
    SgPen(const SgPen &other);
    SgPen &operator=(const SgPen &other);
    ~SgPen() override;

    const SgColor &color() const { return m_color; }
    void setColor(const SgColor &color);
    int lineStyle() const { return m_lineStyle; }
    void setLineStyle(int style);
    double width() const { return m_width; }
    int widthUnit() const { return m_widthUnit; }
    void setWidth(double width, int unit);
    int joinStyle() const { return m_joinStyle; }
    int capStyle() const { return m_capStyle; }
    int beginStyle() const { return m_beginStyle; }
    void setBeginStyle(int style);
    int endStyle() const { return m_endStyle; }
    void setEndStyle(int style);
    double beginStyleWidth() const { return m_beginStyleWidth; }
    int beginStyleWidthUnit() const { return m_beginStyleWidthUnit; }
    void setBeginStyleWidth(double width, int unit);
    double endStyleWidth() const { return m_endStyleWidth; }
    int endStyleWidthUnit() const { return m_endStyleWidthUnit; }
    void setEndStyleWidth(double width, int unit);
    bool hasLineEnds() const { return m_beginStyle != BS_NONE || m_endStyle != BS_NONE; }

    // Copies every property whose change bit other has (all of them when all is true).
    void update(const SgPen &other, bool all);
    void writeChanges(const std::string &prefix, std::ostream &out) const override;

    bool operator==(const SgPen &other) const;
    bool operator!=(const SgPen &other) const { return !(*this == other); }

private:
    // Private, so outside code can read the join and cap styles but not set them singly.
    void setJoinStyle(int style);
    void setCapStyle(int style);

    // Colour, line style, width and unit have no initialiser here, so a constructor must set the
    // three plain numbers or they stay indeterminate.
    SgColor m_color;
    int m_lineStyle;
    double m_width;
    int m_widthUnit;
    int m_joinStyle = 0;
    int m_capStyle = 0;
    int m_beginStyle = BS_NONE;
    int m_endStyle = BS_NONE;
    // Holds a value even while the style is BS_NONE, which is why hasLineEnds tests the styles and
    // not the widths.
    double m_beginStyleWidth = 2.0;
    int m_beginStyleWidthUnit = MM;
    double m_endStyleWidth = 2.0;
    int m_endStyleWidthUnit = MM;
};

#endif
