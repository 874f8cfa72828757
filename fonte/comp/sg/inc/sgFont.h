/*
 * Holds the attributes a text is written with and, beside them, a record of change. Attributes are
 * read through inline getters and altered through setters, since the members are private. Each
 * attribute has its own change bit, while a separate level grades what a change means for measured
 * text.
 */
#ifndef SGFONT_H
#define SGFONT_H

#include "sgChangeControl.h"
#include "sgColor.h"
#include "sgDefs.h"

// Text style: family, size in points, style, colours, anchor alignment and angle.
class SG_EXPORT SgFont : public SgChangeControl
{
public:
    // Each value is a distinct power of two, so several changes fit in one mask: size and style
    // together are 0x2 | 0x4 = 0x6.
    enum ChangeBit {
        FamilyBit = 0x1,
        SizeBit = 0x2,
        StyleBit = 0x4,
        ColorBit = 0x8,
        AlignmentBit = 0x10,
        AngleBit = 0x20,
        BackColorBit = 0x40,
        TransparentBit = 0x80,
        AutoColorBit = 0x100
    };
    // What a change can do to text extents.
    enum ChangeLevel { Unchanged = 0, Changed = 1, SizeChanged = 2 };

    SgFont(const std::string &family = "Arial", int size = 12, const SgColor &color = SgColor::black,
           int style = TS_PLAIN, int alignment = BASE_LEFT, double angle = 0);
    // The type of the fourth argument picks the constructor: true comes here, while TS_BOLD
    // promotes to int and selects the one above.
    SgFont(const std::string &family, int size, const SgColor &color, bool autoColor);
    SgFont(const SgFont &other);
    SgFont &operator=(const SgFont &other);
    ~SgFont() override;

    void setModified() override;
    void resetModified() override;

    // The reference is to the member itself, so it must not outlive the font.
    const std::string &family() const { return m_family; }
    void setFamily(const std::string &family);
    int size() const { return m_size; }
    void setSize(int size);
    int style() const { return m_style; }
    void setStyle(int style);
    const SgColor &color() const { return m_color; }
    void setColor(const SgColor &color);
    const SgColor &backColor() const { return m_backColor; }
    void setBackColor(const SgColor &color);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    double angle() const { return m_angle; }
    void setAngle(double angle);
    bool autoColor() const { return m_autoColor; }
    void setAutoColor(bool autoColor);
    int changeLevel() const { return m_changeLevel; }

    void update(const SgFont &other, bool all);
    void writeChanges(const std::string &prefix, std::ostream &out) const override;

    bool operator==(const SgFont &other) const;
    bool operator!=(const SgFont &other) const { return !(*this == other); }

private:
    std::string m_family;
    int m_size;
    int m_style;
    SgColor m_color;
    // Neither this nor the transparent flag is a constructor parameter; a different background
    // needs the setters.
    SgColor m_backColor = SgColor::white;
    bool m_transparent = true;
    int m_alignment;
    double m_angle;
    bool m_autoColor = false;
    // Starts at the highest level, so a font built from its attributes counts as changed in size.
    int m_changeLevel = SizeChanged;
};

#endif
