/*
 * Maps values to colours by finding a value's division on a regular scale and asking a gradient
 * for that division's colour. Single values and the bar drawn by drawBar take the same path, so
 * their colours agree. Setting the division count or the gradient keeps the count within the
 * number of colours, unless the gradient is empty. The style and the title box are owned here.
 */
#include "sgColorScale.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgColorGradient.h"
#include "sgFont.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgTransformation.h"

#include <algorithm>
#include <cmath>

SgColorScale::SgColorScale(SgColorGradient *gradient, bool ownsGradient) : SgRegularScale(1)
{
    CALL_STACK_SCOPE("SgColorScale::SgColorScale");
    // A null gradient falls back to the shared default, and the ownership flag is then forced to
    // false so that the shared object is not deleted.
    m_gradient.set(gradient ? gradient : SgColorGradient::defaultGradient(), gradient && ownsGradient);
    SgRegularScale::setNumDivs(m_gradient.get()->numColors());
    // Made here, not on first use: style() is a reader that a drawing's scripts may call.
    style();
}

SgColorScale::~SgColorScale()
{
    CALL_STACK_SCOPE("SgColorScale::~SgColorScale");
    // The title box was built with m_style, so it goes first.
    delete m_titleBox;
    delete m_style;
}

bool SgColorScale::setNumDivs(int numDivs)
{
    CALL_STACK_SCOPE("SgColorScale::setNumDivs");
    const SgColorGradient *g = m_gradient.get();
    // Asking for 30 divisions with 12 colours gives 12. An empty gradient sets no cap.
    if (g && g->numColors() > 0)
        numDivs = std::min(numDivs, g->numColors());
    return SgRegularScale::setNumDivs(numDivs);
}

bool SgColorScale::setGradient(SgColorGradient *gradient, bool owned)
{
    CALL_STACK_SCOPE("SgColorScale::setGradient");
    if (!m_gradient.set(gradient, owned))
        return false;
    gradientChanged();
    return true;
}

bool SgColorScale::setGradient(const SgColorGradient *gradient, bool owned)
{
    CALL_STACK_SCOPE("SgColorScale::setGradient");
    if (!m_gradient.setConst(gradient, owned))
        return false;
    gradientChanged();
    return true;
}

void SgColorScale::gradientChanged()
{
    CALL_STACK_SCOPE("SgColorScale::gradientChanged");
    const int n = m_gradient.get()->numColors();
    // The count only shrinks: going from 20 colours to 12 cuts 20 divisions to 12, and going back
    // to 20 leaves 12.
    if (n > 0 && n < numDivs())
        SgRegularScale::setNumDivs(n);
}

// divisionOf, colorOfDivision and color run per sample: no call-stack scope.
int SgColorScale::divisionOf(double value) const
{
    const int n = m_numDivs;
    // A zero-width division (or a value that is no number) has no division but the first.
    if (!(m_step > 0) || !std::isfinite(value) || !(value > m_first))
        return 0;
    // Returning here also keeps a very large quotient away from the int cast below.
    if (value >= m_first + n * m_step)
        return n - 1;
    // With a first value of 0 and a step of 10, the value 27 gives 2.7 and so division 2. The
    // clamp covers rounding at the edges.
    return std::clamp(int((value - m_first) / m_step), 0, n - 1);
}

SgColor SgColorScale::colorOfDivision(int division) const
{
    return m_gradient.get()->color(division, m_numDivs);
}

SgColor SgColorScale::color(double value) const
{
    return colorOfDivision(divisionOf(value));
}

SgStyle *SgColorScale::style()
{
    CALL_STACK_SCOPE("SgColorScale::style");
    if (!m_style) {
        m_style = new SgStyle(new SgPen(SgColor::black, LS_NOLINE, 0.1, MM), new SgBrush(FS_NOFILL, SgColor::white),
                              new SgFont("Arial", 12, SgColor::black, TS_PLAIN, CENTER));
    }
    return m_style;
}

void SgColorScale::createTitleBox()
{
    CALL_STACK_SCOPE("SgColorScale::createTitleBox");
    if (m_titleBox)
        return;
    m_titleBox = new SgTextBox("", 1, 1, style());
    m_titleBox->setTextSize(12, 6);
    m_titleBox->setMargin(1, PIXELS);
}

void SgColorScale::drawBar(SgPainter *painter, double xMargin, double barHeight, const std::string &title)
{
    CALL_STACK_SCOPE("SgColorScale::drawBar");
    if (!painter || !painter->transformation())
        return;
    // The divisions that the maximum reaches.
    int last = 0;
    // With a first value of 0, a step of 10 and a maximum of 35, last is 3 and four cells are
    // drawn, even if the scale has more divisions.
    if (m_first < m_max)
        last = divisionOf(m_max);
    const int count = last + 1;
    // The cells share the width between the margins: a margin of 0.1 and 4 cells give 0.2 each.
    const double c = (1 - 2 * xMargin) / count;
    SgBrush cell(FS_SOLID, SgColor::white);
    painter->setPen(nullptr);
    painter->setBrush(&cell);
    for (int i = 0; i <= last; ++i) {
        cell.setFgColor(colorOfDivision(i));
        painter->fillRect(xMargin + i * c, xMargin + (i + 1) * c, 0, barHeight);
    }
    SgFont labelFont("Arial", 8, SgColor::black, TS_PLAIN, SOUTH_WEST);
    const std::string low = formatNumber(m_first);
    const std::string high = formatNumber(m_max);
    painter->setFont(&labelFont);
    int lw = 0, hw = 0;
    painter->textSize(low, &lw, nullptr);
    painter->textSize(high, &hw, nullptr);
    const int wider = std::max(lw, hw);
    const int deviceWidth = painter->transformation()->deviceWidth();
    bool labels = true;
    if (!title.empty()) {
        createTitleBox();
        double room = 0;
        // The title gets what remains once the wider label is reserved on both sides: 400 pixels
        // with labels of 60 and 45 leave 280.
        painter->pixelToWorldLength(std::max(0, deviceWidth - 2 * wider), 0, &room, nullptr);
        m_titleBox->setText(title);
        m_titleBox->setSize(room, 1 - barHeight);
        // A title that does not fit takes the full width, and the labels are given up.
        if (!m_titleBox->textFits(painter)) {
            labels = false;
            m_titleBox->setSize(1, 1 - barHeight);
        }
        // A bar of height 1 leaves no room above it for a title.
        if (barHeight < 1)
            m_titleBox->draw(painter, (1 - m_titleBox->width()) / 2, barHeight);
    }
    if (labels && 2 * wider < deviceWidth) {
        // Set again because the title box may have been drawn with its own font in between.
        painter->setFont(&labelFont);
        painter->drawTextWorld(xMargin, barHeight, low);
        labelFont.setAlignment(SOUTH_EAST);
        painter->drawTextWorld(1 - xMargin, barHeight, high);
    }
    // The cell brush and the label font are locals lent to the painter, so the style is reset
    // before they go out of scope.
    painter->setStyle(nullptr);
}
