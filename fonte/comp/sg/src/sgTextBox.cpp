/*
 * Fits a text into a box by changing the size of the style's font, then draws it there. Setters
 * mostly mark the layout or the size estimate as out of date; the fitting itself waits for a draw,
 * adjustFont or textFits. draw swaps a logarithmic transformation for a linear one and hands over
 * to drawLinear, which calls fitFont, checks the outcome with fits and lets place do the drawing.
 * fits measures at the font's current size, so fitFont has to run first for the same text.
 */
#include "sgTextBox.h"

#include "sgGraphic.h"

#include "callStack.h"
#include "sgFont.h"
#include "sgFontCache.h"
#include "sgFontCacheEntry.h"
#include "sgPainter.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps a font's edits out of its change record for the time of a fit.
class SgTextBoxQuietFont
{
public:
    // The font must not be null and must outlive this object. The earlier flag is kept, so that
    // nested uses restore the right state.
    explicit SgTextBoxQuietFont(SgFont *font) : m_font(font), m_was(font->ignoreChanges())
    {
        CALL_STACK_SCOPE("SgTextBoxQuietFont::SgTextBoxQuietFont");
        m_font->setIgnoreChanges(true);
    }
    ~SgTextBoxQuietFont()
    {
        CALL_STACK_SCOPE("SgTextBoxQuietFont::~SgTextBoxQuietFont");
        m_font->setIgnoreChanges(m_was);
    }

private:
    SgFont *m_font;
    bool m_was;
};

// True for every angle that is not a multiple of 180, so 90 and 45 count and 180 does not. Callers
// then exchange the width and height of the room.
bool sgTextBoxRotated(const SgFont *font)
{
    return std::fmod(std::fabs(font->angle()), 180.0) != 0;
}

// The alignment handed to the painter, turned with the text: two places of N, NE, E, SE, S,
// SW, W, NW per quarter turn. The painter turns texts counter-clockwise, so the top of the box
// is the end of a text turned by 90 degrees: NORTH becomes EAST (turning it the other way would
// put the text outside its box).
int sgTextBoxTurnedAlignment(int alignment, double angle)
{
    static const int order[8] = {NORTH, NORTH_EAST, EAST, SOUTH_EAST, SOUTH, SOUTH_WEST, WEST, NORTH_WEST};
    int at = -1;
    for (int i = 0; i < 8; ++i)
        if (order[i] == alignment)
            at = i;
    // The base-line alignments are not in the ring and are returned as they are.
    if (at < 0 || !std::isfinite(angle))
        return alignment;
    // fmod keeps the sign, so -90 first stays -90 and then becomes 270, which is three quarter
    // turns.
    double a = std::fmod(angle, 360.0);
    if (a < 0)
        a += 360.0;
    const int quarters = int(a / 90.0);
    // WEST is at place 6; one quarter turn gives 8, which wraps to 0, NORTH. An angle between
    // quarters counts as the lower one, so 135 turns like 90.
    return order[(at + 2 * quarters) % 8];
}

} // namespace

namespace {
// A margin in pixels, kept within a widget's largest size: the box computes twice it in int.
int sgTextBoxMarginPixels(int pixels)
{
    return std::clamp(pixels, -SgGraphic::kMaxVirtualSize, SgGraphic::kMaxVirtualSize);
}
} // namespace

SgTextBox::SgTextBox(const std::string &text, double width, double height, SgStyle *style)
    : m_text(text), m_width(width), m_height(height), m_style(style)
{
    CALL_STACK_SCOPE("SgTextBox::SgTextBox");
    m_clip.mode = SgClipRecord::WorldClip;
    // Sizes measured with the old fonts are worthless once the cache is cleared, so the box
    // listens for that.
    observe(sgFontCache(), EV_FONTS_CLEARED);
}

SgTextBox::~SgTextBox()
{
    CALL_STACK_SCOPE("SgTextBox::~SgTextBox");
    stopObserving(sgFontCache(), EV_FONTS_CLEARED);
}

// The first flag makes fitFont run again; the second makes it start from a new estimate instead of
// the font's present size.
void SgTextBox::outOfDate()
{
    m_layoutOutOfDate = true;
    m_sizeEstimateOutOfDate = true;
}

void SgTextBox::observedEvent(SgObserver *, int, void *)
{
    CALL_STACK_SCOPE("SgTextBox::observedEvent");
    outOfDate();
    // With the key invalid the next fit cannot be skipped and counts the font as changed.
    m_fitKey.valid = false;
}

bool SgTextBox::setText(const std::string &text)
{
    CALL_STACK_SCOPE("SgTextBox::setText");
    if (text == m_text)
        return false;
    m_text = text;
    outOfDate();
    return true;
}

void SgTextBox::setAltText(const std::string &text)
{
    CALL_STACK_SCOPE("SgTextBox::setAltText");
    if (text == m_altText)
        return;
    m_altText = text;
    outOfDate();
}

void SgTextBox::setSize(double width, double height)
{
    CALL_STACK_SCOPE("SgTextBox::setSize");
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    // The estimate flag is left alone: if the size in pixels really differs, the key in fitFont no
    // longer matches and a new estimate is made anyway.
    m_layoutOutOfDate = true;
}

void SgTextBox::sizeChanged()
{
    CALL_STACK_SCOPE("SgTextBox::sizeChanged");
    m_layoutOutOfDate = true;
}

void SgTextBox::setTextSize(int desired, int minimum)
{
    CALL_STACK_SCOPE("SgTextBox::setTextSize");
    if (desired == m_desiredTextSize && minimum == m_minimumTextSize)
        return;
    m_desiredTextSize = desired;
    m_minimumTextSize = minimum;
    outOfDate();
}

void SgTextBox::setTextSizeFromFont(const SgFont *font)
{
    CALL_STACK_SCOPE("SgTextBox::setTextSizeFromFont");
    if (font)
        setTextSize(std::max(6, font->size()), 6);
}

void SgTextBox::setStyle(SgStyle *style)
{
    CALL_STACK_SCOPE("SgTextBox::setStyle");
    // Marked out of date even for the same pointer, as the contents of the style may have changed.
    m_style = style;
    outOfDate();
}

void SgTextBox::setMargin(double margin, int unit)
{
    CALL_STACK_SCOPE("SgTextBox::setMargin");
    if (margin == m_margin && unit == m_marginUnit)
        return;
    m_margin = margin;
    m_marginUnit = unit;
    outOfDate();
}

// Clipping has no part in the font size, so nothing is marked out of date.
void SgTextBox::setClip(bool clipToMargin, bool clipToArea)
{
    CALL_STACK_SCOPE("SgTextBox::setClip");
    m_clipToMargin = clipToMargin;
    m_clipToArea = clipToArea;
}

void SgTextBox::setFitDirections(bool width, bool height)
{
    CALL_STACK_SCOPE("SgTextBox::setFitDirections");
    // With both directions on, drawLinear shows the text only if all of it fits. With one or none,
    // only the chosen directions have to fit.
    m_wholeText = width && height;
    m_fitWidth = width;
    m_fitHeight = height;
}

// Gives the pixel room left inside the margins. A box 100 pixels wide with margins of 5 leaves 90;
// if the margins take more than the box has, the result is 0 and drawLinear draws no text.
void SgTextBox::innerSize(SgPainter *painter, int *w, int *h) const
{
    CALL_STACK_SCOPE("SgTextBox::innerSize");
    int pw = 0, ph = 0;
    painter->worldToPixelLength(m_width, m_height, &pw, &ph);
    const int mx = sgTextBoxMarginPixels(painter->lengthToPixelsX(m_margin, m_marginUnit == 1));
    const int my = sgTextBoxMarginPixels(painter->sizeToPixelsY(m_margin, m_marginUnit == 1));
    *w = std::max(0, pw - 2 * mx);
    *h = std::max(0, ph - 2 * my);
}

// Looks for a font size between the minimum and the desired one at which the text fits w by h
// pixels, and leaves that size set on the font. Starts from an estimate or the present size and
// moves in steps of one.
void SgTextBox::fitFont(SgPainter *painter, const std::string &text, int w, int h)
{
    CALL_STACK_SCOPE("SgTextBox::fitFont");
    SgFont *font = m_style ? m_style->font() : nullptr;
    if (!font)
        return;
    const int dpi = painter->dpiY();
    const bool sameKey = m_fitKey.valid && m_fitKey.width == w && m_fitKey.height == h && m_fitKey.dpi == dpi
        && m_fitKey.style == font->style() && m_fitKey.angle == font->angle() && m_fitKey.text == text
        && m_fitKey.family == font->family();
    // The same text in the same room and font keeps its fitted size.
    if (!m_layoutOutOfDate && sameKey)
        return;
    const bool fontChanged = !sameKey;
    m_layoutOutOfDate = false;
    // The key is stored before the fit, so the early returns below count as a finished fit too.
    if (!sameKey) {
        m_fitKey.text = text;
        m_fitKey.family = font->family();
        m_fitKey.width = w;
        m_fitKey.height = h;
        m_fitKey.dpi = dpi;
        m_fitKey.style = font->style();
        m_fitKey.angle = font->angle();
        m_fitKey.valid = true;
    }
    // A desired size of 0 means that the font keeps its own size.
    if (m_desiredTextSize == 0)
        return;
    SgTextBoxQuietFont quiet(font);
    // There is no range to search, so the desired size is taken whether the text fits or not.
    if (m_desiredTextSize <= m_minimumTextSize) {
        font->setSize(m_desiredTextSize);
        return;
    }
    // The text is measured unturned, so for a turned one the room is exchanged instead.
    if (sgTextBoxRotated(font))
        std::swap(w, h);
    SgFontCacheEntry *entry = sgFontCache()->entry(text, font->family(), font->style(), painter->dpiY());
    auto clamp = [this](int n) { return std::max(m_minimumTextSize, std::min(m_desiredTextSize, n)); };
    bool provisional = false;
    int n = font->size();
    if (m_sizeEstimateOutOfDate || fontChanged) {
        n = entry->estimateSize(w, h);
        // Without an estimate the box height gives a first guess, marked provisional so that the
        // loop can replace it later.
        if (n == 0) {
            n = int(painter->pixelsToMmY(h) * 2.84);
            provisional = true;
        }
        n = clamp(n);
    }
    painter->setFont(font);
    bool shrinking = false;
    // Each pass moves one size step; the bound only guards against a font that measures oddly.
    const int passes = m_desiredTextSize - m_minimumTextSize + 4;
    for (int pass = 1; pass <= passes; ++pass) {
        // Two sizes have been measured by now, so the entry is asked once more. The shrinking flag
        // is reset because the search starts over from another size.
        if (provisional && pass == 3) {
            const int e = entry->estimateSize(w, h);
            if (e > 0)
                n = clamp(e);
            shrinking = false;
        }
        font->setSize(n);
        painter->setFont(font);
        int tw = 0, th = 0;
        entry->measure(painter, text, n, &tw, &th);
        if (tw > w || th > h) {
            // At the minimum the search ends even though the text is too large; whether to draw it
            // is left to fits.
            if (n <= m_minimumTextSize)
                break;
            // Once a size was too large, the next one that fits ends the search. Otherwise the
            // loop would step up and down between the two.
            shrinking = true;
            --n;
            continue;
        }
        // Also stops when the room left is less than 0.6 of the entry's slope in either direction.
        // With a text 95 wide, a slope of 10 and room for 100, the limit is 101, so no larger size
        // is tried.
        if (tw == w || th == h || shrinking || n >= m_desiredTextSize || w < tw + 0.6 * entry->slopeWidth()
            || h < th + 0.6 * entry->slopeHeight())
            break;
        ++n;
    }
    m_sizeEstimateOutOfDate = false;
}

// The style and its font must not be null; the callers check that. With partial set, a direction
// that is not to be fitted may overflow.
bool SgTextBox::fits(SgPainter *painter, const std::string &text, int w, int h, bool partial)
{
    CALL_STACK_SCOPE("SgTextBox::fits");
    SgFont *font = m_style->font();
    if (sgTextBoxRotated(font))
        std::swap(w, h);
    painter->setFont(font);
    int tw = 0, th = 0;
    SgFontCacheEntry *entry = sgFontCache()->entry(text, font->family(), font->style(), painter->dpiY());
    entry->measure(painter, text, font->size(), &tw, &th);
    if (partial)
        return (!m_fitWidth || tw <= w) && (!m_fitHeight || th <= h);
    return tw <= w && th <= h;
}

// Fits the font without drawing, leaves it set on the painter and returns the fitted size, or 0
// without a painter or font.
int SgTextBox::adjustFont(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgTextBox::adjustFont");
    SgFont *font = m_style ? m_style->font() : nullptr;
    if (!painter || !font)
        return 0;
    int w = 0, h = 0;
    innerSize(painter, &w, &h);
    fitFont(painter, m_text, w, h);
    painter->setFont(font);
    return font->size();
}

bool SgTextBox::textFits(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgTextBox::textFits");
    if (m_text.empty())
        return true;
    if (!painter || !m_style || !m_style->font())
        return false;
    painter->setStyle(m_style);
    int w = 0, h = 0;
    innerSize(painter, &w, &h);
    fitFont(painter, m_text, w, h);
    if (fits(painter, m_text, w, h, false))
        return true;
    if (m_altText.empty())
        return false;
    // The font is fitted anew for the alternative text, so on return it has the size found for
    // that text, not for the main one.
    fitFont(painter, m_altText, w, h);
    return fits(painter, m_altText, w, h, false);
}

void SgTextBox::place(SgPainter *painter, double x, double y, const std::string &text)
{
    CALL_STACK_SCOPE("SgTextBox::place");
    SgFont *font = m_style->font();
    const int mxp = sgTextBoxMarginPixels(painter->lengthToPixelsX(m_margin, m_marginUnit == 1));
    const int myp = sgTextBoxMarginPixels(painter->sizeToPixelsY(m_margin, m_marginUnit == 1));
    double mx = 0, my = 0;
    painter->pixelToWorldLength(mxp, myp, &mx, &my);
    const int alignment = font->alignment();
    // fx and fy are fractions of the room inside the margins, measured from the box origin. The
    // middle is used for an alignment not listed.
    double fx = 0.5, fy = 0.5;
    switch (alignment) {
    case NORTH: fx = 0.5; fy = 1; break;
    case SOUTH: fx = 0.5; fy = 0; break;
    case EAST: fx = 1; fy = 0.5; break;
    case WEST: fx = 0; fy = 0.5; break;
    case NORTH_EAST: fx = 1; fy = 1; break;
    case NORTH_WEST: fx = 0; fy = 1; break;
    case SOUTH_EAST: fx = 1; fy = 0; break;
    case SOUTH_WEST: fx = 0; fy = 0; break;
    // Base-line texts sit on the bottom margin, at the left, middle or right.
    case BASE_LEFT: fx = 0; fy = 0; break;
    case BASE_CENTER: fx = 0.5; fy = 0; break;
    case BASE_RIGHT: fx = 1; fy = 0; break;
    default: break;
    }
    // Without a transformation the y axis counts as pointing upward.
    double wx1 = 0, wx2 = 0, wy1 = 0, wy2 = 1;
    if (painter->transformation())
        painter->transformation()->worldWindow(&wx1, &wx2, &wy1, &wy2);
    // On a downward axis the top of the box has the smaller y value, so NORTH goes from 1 to 0.
    if (wy2 < wy1)
        fy = 1 - fy;
    // For x = 0, a width of 1 and a margin of 0.1, EAST gives 0.1 + 0.8 = 0.9 and WEST 0.1.
    const double ax = x + mx + fx * (m_width - 2 * mx);
    const double ay = y + my + fy * (m_height - 2 * my);
    {
        SgTextBoxQuietFont quiet(font);
        font->setAlignment(sgTextBoxTurnedAlignment(alignment, font->angle()));
        painter->setFont(font);
        painter->drawTextWorld(ax, ay, text);
        // The alignment is restored and the font set on the painter again while the guard still
        // lives, so neither the change record nor the painter keeps the turned value.
        font->setAlignment(alignment);
        painter->setFont(font);
    }
    m_drawnX = ax;
    m_drawnY = ay;
}

void SgTextBox::drawLinear(SgPainter *painter, double x, double y)
{
    CALL_STACK_SCOPE("SgTextBox::drawLinear");
    // Cleared first, so every return without text leaves -1 as the drawn position.
    m_drawnX = m_drawnY = -1;
    if (!painter || !m_style)
        return;
    painter->setStyle(m_style);
    painter->drawFilledRect(x, x + m_width, y, y + m_height);
    SgFont *font = m_style->font();
    int w = 0, h = 0;
    innerSize(painter, &w, &h);
    if (m_text.empty() || !font || w == 0 || h == 0)
        return;
    fitFont(painter, m_text, w, h);
    if (m_wholeText) {
        std::string shown = m_text;
        // All or nothing: the main text, else the alternative text with its own fit, else no text.
        if (!fits(painter, m_text, w, h, false)) {
            if (m_altText.empty())
                return;
            fitFont(painter, m_altText, w, h);
            if (!fits(painter, m_altText, w, h, false))
                return;
            shown = m_altText;
        }
        place(painter, x, y, shown);
        return;
    }
    bool clipped = false;
    if (m_clipToMargin) {
        const int mxp = sgTextBoxMarginPixels(painter->lengthToPixelsX(m_margin, m_marginUnit == 1));
        const int myp = sgTextBoxMarginPixels(painter->sizeToPixelsY(m_margin, m_marginUnit == 1));
        double mx = 0, my = 0;
        painter->pixelToWorldLength(mxp, myp, &mx, &my);
        // Margins that use up the box would turn the clip rectangle inside out, so no text is
        // drawn then.
        if (2 * mx >= std::fabs(m_width) || 2 * my >= std::fabs(m_height) || !fits(painter, m_text, w, h, true))
            return;
        // The width or height may be negative, so the edges are sorted before the margins are
        // taken off.
        double x1 = std::min(x, x + m_width) + mx, x2 = std::max(x, x + m_width) - mx;
        double y1 = std::min(y, y + m_height) + my, y2 = std::max(y, y + m_height) - my;
        if (m_clipToArea) {
            painter->clipLimits(&x1, &x2, &y1, &y2);
            if (x1 >= x2 || y1 >= y2)
                return;
        }
        m_clip.mode = SgClipRecord::WorldClip;
        m_clip.x1 = x1;
        m_clip.x2 = x2;
        m_clip.y1 = y1;
        m_clip.y2 = y2;
        // The painter is given the address of a member, which therefore must not be altered until
        // popClip.
        painter->pushClip(&m_clip);
        clipped = true;
    }
    place(painter, x, y, m_text);
    if (clipped)
        painter->popClip();
}

void SgTextBox::draw(SgPainter *painter, double x, double y)
{
    CALL_STACK_SCOPE("SgTextBox::draw");
    SgTransformation *t = painter ? painter->transformation() : nullptr;
    // A null painter takes this way too, as drawLinear checks for it.
    if (!t || (!t->logX() && !t->logY())) {
        drawLinear(painter, x, y);
        return;
    }
    // A linear stand-in on which the box corners fall on the same pixels.
    int px1 = 0, py1 = 0, px2 = 0, py2 = 0, ex1 = 0, ey1 = 0, ex2 = 0, ey2 = 0;
    painter->toPixels(x, y, &px1, &py1);
    painter->toPixels(x + m_width, y + m_height, &px2, &py2);
    double wx1 = 0, wx2 = 0, wy1 = 0, wy2 = 0;
    t->worldWindow(&wx1, &wx2, &wy1, &wy2);
    painter->toPixels(wx1, wy1, &ex1, &ey1);
    painter->toPixels(wx2, wy2, &ex2, &ey2);
    // A box with no pixel extent in a direction would make sx or sy zero, and both are divisors
    // below.
    if (px1 == px2 || py1 == py2)
        return;
    const double sx = (px2 - px1) / m_width, sy = (py2 - py1) / m_height;
    SgTransformation linear(*t);
    // Finds the world values that the window edges must have on a linear axis. For a box from 1 to
    // 10 on pixels 100 to 200, sx is 100 / 9; window edges at pixels 100 and 300 then become 1 and
    // 1 + 200 / sx = 19.
    linear.setWorldWindow(x + (ex1 - px1) / sx, x + (ex2 - px1) / sx, y + (ey1 - py1) / sy,
                          y + (ey2 - py1) / sy, false, false);
    painter->pushTransformation(&linear);
    drawLinear(painter, x, y);
    painter->popTransformation();
}
