#include "sgTextBox.h"

#include "callStack.h"
#include "sgPainter.h"
#include "sgFont.h"
#include "sgStyle.h"

#include <algorithm>
#include <cmath>

SgTextBox::SgTextBox(const std::string &text, double width, double height, SgStyle *style)
    : m_text(text), m_width(width), m_height(height), m_style(style)
{
}

SgTextBox::~SgTextBox() = default;

void SgTextBox::observedEvent(SgObserver *, int, void *)
{
    CALL_STACK_SCOPE("SgTextBox::observedEvent");
    m_layoutOutOfDate = true;
}

bool SgTextBox::setText(const std::string &text)
{
    CALL_STACK_SCOPE("SgTextBox::setText");
    if (text == m_text)
        return false;
    m_text = text;
    m_layoutOutOfDate = true;
    return true;
}

void SgTextBox::setSize(double width, double height)
{
    CALL_STACK_SCOPE("SgTextBox::setSize");
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    m_layoutOutOfDate = true;
}

void SgTextBox::setTextSize(int desired, int minimum)
{
    CALL_STACK_SCOPE("SgTextBox::setTextSize");
    if (desired == m_desiredTextSize && minimum == m_minimumTextSize)
        return;
    m_desiredTextSize = desired;
    m_minimumTextSize = minimum;
    m_layoutOutOfDate = true;
}

void SgTextBox::setStyle(SgStyle *style)
{
    CALL_STACK_SCOPE("SgTextBox::setStyle");
    m_style = style;
    m_layoutOutOfDate = true;
}

void SgTextBox::setMargin(double margin, int unit)
{
    CALL_STACK_SCOPE("SgTextBox::setMargin");
    if (margin == m_margin && unit == m_marginUnit)
        return;
    m_margin = margin;
    m_marginUnit = unit;
    m_layoutOutOfDate = true;
}

void SgTextBox::innerSize(SgPainter *painter, int *w, int *h) const
{
    CALL_STACK_SCOPE("SgTextBox::innerSize");
    int pw = 0, ph = 0;
    painter->worldToPixelLength(m_width, m_height, &pw, &ph);
    const int mx = painter->lengthToPixelsX(m_margin, m_marginUnit == 1);
    const int my = painter->sizeToPixelsY(m_margin, m_marginUnit == 1);
    *w = std::max(0, pw - 2 * mx);
    *h = std::max(0, ph - 2 * my);
}

bool SgTextBox::fitsAt(SgPainter *painter, int size, int w, int h)
{
    SgFont *font = m_style->font();
    font->setSize(size);
    painter->setFont(font);
    int tw = 0, th = 0;
    painter->textSize(m_text, &tw, &th);
    return tw <= w && th <= h;
}

int SgTextBox::adjustFont(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgTextBox::adjustFont");
    SgFont *font = m_style ? m_style->font() : nullptr;
    if (!painter || !font)
        return 0;
    if (m_desiredTextSize == 0)
        return font->size();
    if (m_desiredTextSize <= m_minimumTextSize) {
        const bool ignoring = font->ignoreChanges();
        font->setIgnoreChanges(true);
        font->setSize(m_desiredTextSize);
        font->setIgnoreChanges(ignoring);
        return m_desiredTextSize;
    }
    int w = 0, h = 0;
    innerSize(painter, &w, &h);
    const double angle = std::fmod(std::fabs(font->angle()), 180.0);
    if (angle != 0)
        std::swap(w, h);
    // The same room, text and font need no new measurement.
    const std::string key = m_text + '\n' + font->family() + '\n' + std::to_string(font->style()) + '\n'
        + std::to_string(m_desiredTextSize) + '\n' + std::to_string(m_minimumTextSize);
    if (!m_layoutOutOfDate && w == m_fitWidth && h == m_fitHeight && key == m_fitKey) {
        if (font->size() != m_fitSize) {
            const bool ignoring = font->ignoreChanges();
            font->setIgnoreChanges(true);
            font->setSize(m_fitSize);
            font->setIgnoreChanges(ignoring);
        }
        return m_fitSize;
    }
    const bool ignoring = font->ignoreChanges();
    font->setIgnoreChanges(true);
    int lo = m_minimumTextSize, hi = m_desiredTextSize, best = m_minimumTextSize;
    if (fitsAt(painter, hi, w, h)) {
        best = hi;
    } else {
        // Largest size that fits, by halving.
        --hi;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (fitsAt(painter, mid, w, h)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    font->setSize(best);
    painter->setFont(font);
    font->setIgnoreChanges(ignoring);
    m_layoutOutOfDate = false;
    m_fitWidth = w;
    m_fitHeight = h;
    m_fitSize = best;
    m_fitKey = key;
    return best;
}

bool SgTextBox::textFits(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgTextBox::textFits");
    if (m_text.empty())
        return true;
    if (!painter || !m_style || !m_style->font())
        return false;
    painter->setStyle(m_style);
    adjustFont(painter);
    int w = 0, h = 0;
    innerSize(painter, &w, &h);
    if (std::fmod(std::fabs(m_style->font()->angle()), 180.0) != 0)
        std::swap(w, h);
    int tw = 0, th = 0;
    painter->textSize(m_text, &tw, &th);
    return tw <= w && th <= h;
}

void SgTextBox::draw(SgPainter *painter, double x, double y)
{
    CALL_STACK_SCOPE("SgTextBox::draw");
    if (!painter || !m_style)
        return;
    painter->setStyle(m_style);
    painter->drawFilledRect(x, x + m_width, y, y + m_height);
    if (m_text.empty() || !m_style->font())
        return;
    adjustFont(painter);
    painter->setStyle(m_style);
    // The anchor follows the font's alignment inside the box less its margins.
    int mxp = painter->lengthToPixelsX(m_margin, m_marginUnit == 1);
    int myp = painter->sizeToPixelsY(m_margin, m_marginUnit == 1);
    double mx = 0, my = 0;
    painter->pixelToWorldLength(mxp, myp, &mx, &my);
    double fx = 0.5, fy = 0.5;
    switch (m_style->font()->alignment()) {
    case 0: fx = 0.5; fy = 1; break;
    case 1: fx = 0.5; fy = 0; break;
    case 2: fx = 1; fy = 0.5; break;
    case 3: fx = 0; fy = 0.5; break;
    case 4: fx = 1; fy = 1; break;
    case 5: fx = 0; fy = 1; break;
    case 6: fx = 1; fy = 0; break;
    case 7: fx = 0; fy = 0; break;
    default: break;
    }
    painter->drawTextWorld(x + mx + fx * (m_width - 2 * mx), y + my + fy * (m_height - 2 * my), m_text);
}
