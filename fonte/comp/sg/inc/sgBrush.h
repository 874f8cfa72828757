/*
 * Holds a fill as plain values plus an optional pattern that the brush either owns or borrows.
 * Edits are recorded through the base class, whose modified flag starts out true, so a new brush
 * counts as modified until that is reset. The change bits accumulate separately for the change
 * text.
 */
#ifndef SGBRUSH_H
#define SGBRUSH_H

#include "sgChangeControl.h"
#include "sgColor.h"
#include "sgDefs.h"

class SgPattern;

// Fill style: colours, hatch or pattern, transparency of the hatch background and alpha.
class SG_EXPORT SgBrush : public SgChangeControl
{
public:
    // Each value is a single bit because markChanged ORs them together: a new foreground colour
    // and a new alpha give 0x1 | 0x10 = 0x11.
    enum ChangeBit {
        FgColorBit = 0x1,
        BgColorBit = 0x2,
        TransparentBit = 0x4,
        FillStyleBit = 0x8,
        AlphaBit = 0x10,
        PatternTagBit = 0x20
    };

    explicit SgBrush(const SgColor &fgColor = SgColor::white);
    SgBrush(int fillStyle, const SgColor &fgColor);
    SgBrush(int fillStyle, const SgColor &fgColor, const SgColor &bgColor);
    SgBrush(SgPattern *pattern, bool owns);
    // Copying is written out because a memberwise copy of an owned pattern would leave two brushes
    // owning the same pointer.
    SgBrush(const SgBrush &other);
    SgBrush &operator=(const SgBrush &other);
    ~SgBrush() override;

    const SgColor &fgColor() const { return m_fgColor; }
    void setFgColor(const SgColor &color);
    const SgColor &bgColor() const { return m_bgColor; }
    void setBgColor(const SgColor &color);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    int fillStyle() const { return m_fillStyle; }
    void setFillStyle(int style);
    unsigned char alpha() const { return m_alpha; }
    void setAlpha(unsigned char alpha);
    SgPattern *pattern() const { return m_pattern; }
    bool ownsPattern() const { return m_ownsPattern; }
    void setPattern(SgPattern *pattern, bool owns);
    const std::string &patternTag() const { return m_patternTag; }
    void setPatternTag(const std::string &tag);

    // The colour that dominates the filled area; false for no fill and for patterns.
    bool backColor(SgColor &out) const;

    void update(const SgBrush &other, bool all);
    void writeChanges(const std::string &prefix, std::ostream &out) const override;

    bool operator==(const SgBrush &other) const;
    bool operator!=(const SgBrush &other) const { return !(*this == other); }

private:
    void dropPattern();
    void copyPatternFrom(const SgBrush &other);

    SgColor m_fgColor;
    SgColor m_bgColor = SgColor::black;
    bool m_transparent = true;
    int m_fillStyle = FS_SOLID;
    unsigned char m_alpha = 255;
    SgPattern *m_pattern = nullptr;  // host: unless owned, a palette's pattern (scripts make none)
    // Must change together with m_pattern: a stale true would claim a borrowed pattern, a stale
    // false would leak an owned one.
    bool m_ownsPattern = false;
    std::string m_patternTag;
};

#endif
