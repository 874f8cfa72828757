/*
 * Draws a text box at a world position and can keep the pixels beneath it so that they can be put
 * back. The setters either store a property and report its change bit, or pass the value straight
 * to the text box; layout waits for draw. There size and position become pixels, the alignment
 * places the box around its point, and the corners go back to world units for the text box.
 * restoreBackground relies on the pixmap and position left by the last draw that saved them.
 */
#include "sgTip.h"

#include "sgGraphic.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgFontCache.h"
#include "sgFontCacheEntry.h"
#include "sgLabelFormat.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgTransformation.h"

#include <QPixmap>

#include <algorithm>

// The text box gets the raw pointer to the style that m_style owns, so the style has to exist
// first. Its size of 1 by 1 is only a start value, since draw sets the real one.
SgTip::SgTip(const std::string &name, double width, double height, int sizeUnit, bool saveBackground)
    : SgObject(name, true, 0),
      m_style(new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM),
                          new SgBrush(FS_SOLID, SgColor(255, 255, 128)),
                          new SgFont("Arial", 12, SgColor::black, TS_PLAIN, CENTER, 0))),
      m_saveBackground(saveBackground), m_width(width), m_height(height), m_sizeUnit(sizeUnit)
{
    CALL_STACK_SCOPE("SgTip::SgTip");
    m_textBox = std::make_unique<SgTextBox>("", 1, 1, m_style.get());
    m_textBox->setClip(true, true);
}

SgTip::~SgTip() = default;

const char *SgTip::className() const
{
    CALL_STACK_SCOPE("SgTip::className");
    return "SgTip";
}

bool SgTip::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgTip::inherits");
    return sameClassName(name, "SgTip") || sgObjectInherits(name);
}

SgStyle *SgTip::style()
{
    CALL_STACK_SCOPE("SgTip::style");
    return m_style.get();
}

void SgTip::record(int bit)
{
    CALL_STACK_SCOPE("SgTip::record");
    setChanged(bit);
}

// The number is formatted here with the current format and precision, so a later setFormat leaves
// this text as it is until the next setValue.
void SgTip::setValue(double value)
{
    CALL_STACK_SCOPE("SgTip::setValue");
    std::string text;
    sgFormatNumber(value, m_format, m_precision, text);
    m_textBox->setText(text);
}

void SgTip::setValue(const std::string &text)
{
    CALL_STACK_SCOPE("SgTip::setValue");
    m_textBox->setText(text);
}

void SgTip::setFormat(const std::string &templ, double low, double high, double step)
{
    CALL_STACK_SCOPE("SgTip::setFormat");
    sgAutoFormat(templ, low, high, step, m_format, m_precision);
    record(CH_FORMAT);
}

void SgTip::setPos(double x, double y, bool fixedX, bool fixedY)
{
    CALL_STACK_SCOPE("SgTip::setPos");
    m_x = x;
    m_y = y;
    m_fixedX = fixedX;
    m_fixedY = fixedY;
    record(CH_POS);
}

void SgTip::setX(double x)
{
    CALL_STACK_SCOPE("SgTip::setX");
    m_x = x;
    record(CH_POS);
}

void SgTip::setY(double y)
{
    CALL_STACK_SCOPE("SgTip::setY");
    m_y = y;
    record(CH_POS);
}

void SgTip::setAlign(int alignment)
{
    CALL_STACK_SCOPE("SgTip::setAlign");
    m_alignment = alignment;
    record(CH_ALIGN);
}

void SgTip::setAutoAlign(bool on)
{
    CALL_STACK_SCOPE("SgTip::setAutoAlign");
    m_autoAlign = on;
    record(CH_AUTO_ALIGN);
}

void SgTip::setSize(double width, double height, int unit)
{
    CALL_STACK_SCOPE("SgTip::setSize");
    m_width = width;
    m_height = height;
    m_sizeUnit = unit;
    m_sizeOutOfDate = true;
    record(CH_SIZE);
}

// While on, draw keeps the pixel size it last computed until setSize marks it out of date. While
// off, the size is measured again at every draw.
void SgTip::setFixedSize(bool on)
{
    CALL_STACK_SCOPE("SgTip::setFixedSize");
    m_fixedSize = on;
    record(CH_FIXED_SIZE);
}

void SgTip::setTextSize(int desired, int minimum)
{
    CALL_STACK_SCOPE("SgTip::setTextSize");
    m_textBox->setTextSize(desired, minimum);
}

void SgTip::setMargin(double margin, int unit)
{
    CALL_STACK_SCOPE("SgTip::setMargin");
    m_textBox->setMargin(margin, unit);
}

void SgTip::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgTip::draw");
    if (!painter || !visible())
        return;
    if (m_transformation)
        painter->pushTransformation(m_transformation);
    if (m_sizeOutOfDate || !m_fixedSize) {
        const bool mm = m_sizeUnit == MM;
        // Sizes and margins kept within a widget's largest size: the box computes with them in int.
        m_boxWidth = std::clamp(painter->lengthToPixelsX(m_width, mm), 0, SgGraphic::kMaxVirtualSize);
        m_boxHeight = std::clamp(painter->sizeToPixelsY(m_height, mm), 0, SgGraphic::kMaxVirtualSize);
        m_sizeOutOfDate = false;
        if (!m_fixedSize) {
            // The box narrows to its text.
            painter->setStyle(m_style.get());
            SgFont *font = m_style->font();
            // The font may be resized just for measuring and drawing, so its change tracking is
            // silenced meanwhile and then put back to whatever it was before.
            const bool ignoring = font->ignoreChanges();
            font->setIgnoreChanges(true);
            if (m_textBox->desiredTextSize() > 0)
                font->setSize(m_textBox->desiredTextSize());
            font->setIgnoreChanges(ignoring);
            painter->setFont(font);
            int tw = 0, th = 0;
            sgFontCache()->entry(m_textBox->text(), font->family(), font->style(), painter->dpiY())
                ->measure(painter, m_textBox->text(), font->size(), &tw, &th);
            const int margin = std::clamp(painter->lengthToPixelsX(m_textBox->margin(), m_textBox->marginUnit() == MM),
                                          -SgGraphic::kMaxVirtualSize, SgGraphic::kMaxVirtualSize);
            // Only the width shrinks, and never beyond the requested one. Text of 80 pixels with a
            // margin of 4 needs 80 + 8 + 2 = 90: a box of 200 becomes 90, one of 60 stays 60.
            m_boxWidth = std::min(m_boxWidth, tw + 2 * margin + 2);
        }
    }
    const int w = m_boxWidth, h = m_boxHeight;
    int px = 0, py = 0;
    painter->toPixels(m_x, m_y, &px, &py);
    // A point far off the picture: far enough, with room for the box's arithmetic.
    px = std::clamp(px, -(1 << 28), 1 << 28);
    py = std::clamp(py, -(1 << 28), 1 << 28);
    int alignment = m_alignment;
    // Auto alignment turns the box towards the side where it still fits in the device rectangle.
    // With x2 = 400, y2 = 300, a point at 350, 50 and a box of 100 by 20, 450 passes x2 but 70 is
    // within y2, so SOUTH_EAST is chosen and the box starts at 250, 50.
    if (m_autoAlign && painter->transformation()) {
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        painter->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        const bool right = px + w <= x2;
        const bool above = py + h <= y2;
        alignment = right ? (above ? SOUTH_WEST : NORTH_WEST) : (above ? SOUTH_EAST : NORTH_EAST);
    }
    m_drawnAlignment = alignment;
    int cx = px, cy = py;
    // Moves from the anchor point to the box's first corner. NORTH puts the box at smaller y than
    // the point, while EAST puts it at smaller x, so that its right edge meets the point.
    // SOUTH_WEST takes the default branch: the point itself is the first corner.
    switch (alignment) {
    case NORTH: cx -= w / 2; cy -= h; break;
    case SOUTH: cx -= w / 2; break;
    case EAST: cx -= w; cy -= h / 2; break;
    case WEST: cy -= h / 2; break;
    case NORTH_EAST: cx -= w; cy -= h; break;
    case NORTH_WEST: cy -= h; break;
    case SOUTH_EAST: cx -= w; break;
    case CENTER: cx -= w / 2; cy -= h / 2; break;
    default: break;
    }
    double wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0;
    painter->fromPixels(cx, cy, &wx1, &wy1);
    // The last pixel is inclusive, hence the - 1: a box of 90 starting at 100 ends at 189.
    painter->fromPixels(cx + w - 1, cy + h - 1, &wx2, &wy2);
    m_textBox->setSize(wx2 - wx1, wy2 - wy1);
    // The saved area is 5 pixels larger than the box each way: 2 before it and 3 after it, unless
    // the start is held at 0. The pixmap is reused while the size stays the same. The copy must
    // come before the text box is drawn, or it would hold the tip itself.
    if (m_saveBackground) {
        if (m_saved && (m_saved->width() != w + 5 || m_saved->height() != h + 5))
            m_saved.reset();
        if (!m_saved)
            m_saved.reset(painter->newPixmap(w + 5, h + 5));
        m_savedX = std::max(0, cx - 2);
        m_savedY = std::max(0, cy - 2);
        painter->copyToPixmap(m_saved.get(), m_savedX, m_savedY);
    }
    m_textBox->draw(painter, wx1, wy1);
    if (m_transformation)
        painter->popTransformation();
}

// Does nothing until a draw has saved a background. The pixmap is kept afterwards, and visibility
// is not asked, so a tip hidden since its last draw can still be wiped off.
void SgTip::restoreBackground(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgTip::restoreBackground");
    if (!painter || !m_saved)
        return;
    if (m_transformation)
        painter->pushTransformation(m_transformation);
    painter->drawPixmap(m_saved.get(), m_savedX, m_savedY);
    if (m_transformation)
        painter->popTransformation();
}
