/*
 * Draws the header of a log track as a stack of rows, one per axis, each with a title, a sample of
 * the curve's line and a scale or the two limits; a gradient fill adds a row under its axis.
 * updateFillObject chooses the fill rows and rowCount tells how many rows share the height. draw
 * goes through a pixel cache to drawRows, which asks axeTransformation for one row after the other
 * and lets drawRow choose the layout. m_rowCounter carries the position between those calls, so
 * every pass has to reset it and ask in the same order.
 */
#include "sglLogAxeArea.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgAxeGuideline.h"
#include "sgBrush.h"
#include "sgColorScale.h"
#include "sgDataSrc.h"
#include "sgDefs.h"
#include "sgFont.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgLineSeriesFillObjectColorStyler.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgTransformation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// The room a scale row keeps under its title for the ticks and labels: 22 pixels, and at a finer
// resolution than 96 dpi the length of 22 pixels at 96 dpi, so that a title never grows over the
// labels of a picture saved at a finer resolution.
int sglLogAxeScaleRoom(SgPainter *painter)
{
    // At 192 dpi this gives 44 pixels. At 72 dpi the same length would be about 17, and the floor
    // of 22 holds.
    return std::max(22, int(std::lround(painter->mmToPixelsYExact(22 * 25.4 / 96))));
}

} // namespace

SglLogAxeArea::SglLogAxeArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                             SgGuideline *bottom, SgGuideline *top, SgAxeGuideline *heightGuideline, SgAxe *axe,
                             bool ownsAxes)
    : SgAxeArea(graphic, name, left, right, bottom, top, axe, ownsAxes), m_heightGuideline(heightGuideline),
      m_ownsAxesCopy(ownsAxes), m_defaultLinePen(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM))
{
    CALL_STACK_SCOPE("SglLogAxeArea::SglLogAxeArea");
    // The settings map has an entry just for axes that came in here or through addAxe; the setters
    // pass over others.
    if (axe)
        m_settings[axe] = HeaderSettings();
    createTitleBox();
}

SglLogAxeArea::~SglLogAxeArea()
{
    CALL_STACK_SCOPE("SglLogAxeArea::~SglLogAxeArea");
    // A style handed in through changeLimitsStyle stays with its caller.
    if (m_ownsLimitsStyle)
        delete m_limitsStyle;
    delete m_defaultLinePen;
    // Taken out first: a backup that goes leaves the list through observedDestroyed.
    const auto backups = std::move(m_backups);
    m_backups.clear();
    // Backups follow the ownership of the axes: without the flag they are left to whoever made
    // them.
    if (m_ownsAxesCopy)
        for (auto &entry : backups)
            delete entry.second;
}

const char *SglLogAxeArea::className() const
{
    CALL_STACK_SCOPE("SglLogAxeArea::className");
    return "SglLogAxeArea";
}

bool SglLogAxeArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SglLogAxeArea::inherits");
    return (name && std::strcmp(name, "SglLogAxeArea") == 0) || SgAxeArea::inherits(name);
}

void SglLogAxeArea::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SglLogAxeArea::observedDestroyed");
    // A fill object deleted behind the header's back leaves its row instead of a dangling pointer.
    for (auto it = m_fillRows.begin(); it != m_fillRows.end();) {
        // Only addresses are compared, as the subject is on its way out. The loop goes on after a
        // match because several entries may hold the same object, and erase supplies the next
        // valid iterator.
        if (static_cast<SgObserver *>(it->second) == subject)
            it = m_fillRows.erase(it);
        else
            ++it;
    }
    // So does a backup axis (a script may delete one it made).
    for (auto it = m_backups.begin(); it != m_backups.end();) {
        if (static_cast<SgObserver *>(it->second) == subject)
            it = m_backups.erase(it);
        else
            ++it;
    }
    SgAxeArea::observedDestroyed(subject);
}

void SglLogAxeArea::addAxe(SgAxe *axe)
{
    CALL_STACK_SCOPE("SglLogAxeArea::addAxe");
    SgAxeArea::addAxe(axe);
    // Adding an axis again puts its settings back to the defaults, so presentation and title
    // direction are to be set after this call.
    if (axe)
        m_settings[axe] = HeaderSettings();
}

void SglLogAxeArea::removeAxe(SgAxe *axe)
{
    CALL_STACK_SCOPE("SglLogAxeArea::removeAxe");
    // The backup is found through its axis, so it goes first. Once the base class has removed the
    // axis, the pointer serves merely as a map key.
    removeBackupAxe(axe);
    SgAxeArea::removeAxe(axe);
    m_settings.erase(axe);
    m_fillRows.erase(axe);
    // rowCount uses this number: left too high, the remaining rows would go on sharing the height
    // with a row that is gone.
    m_fillObjectSeries = int(m_fillRows.size());
}

int SglLogAxeArea::rowCount() const
{
    CALL_STACK_SCOPE("SglLogAxeArea::rowCount");
    return axesCount() + m_fillObjectSeries;
}

int SglLogAxeArea::pixelsX(SgPainter *painter, double length) const
{
    CALL_STACK_SCOPE("SglLogAxeArea::pixelsX");
    // A script's length: NaN and the numbers no int holds are clamped before the conversion.
    return m_sizeUnit == PIXELS ? int(std::isnan(length) ? 0.0 : std::clamp(length, -1e9, 1e9))
                                : painter->mmToPixelsX(length);
}

int SglLogAxeArea::pixelsY(SgPainter *painter, double length) const
{
    CALL_STACK_SCOPE("SglLogAxeArea::pixelsY");
    return m_sizeUnit == PIXELS ? int(std::isnan(length) ? 0.0 : std::clamp(length, -1e9, 1e9))
                                : painter->mmToPixelsY(length);
}

// Places the next row of the pass: the position comes from m_rowCounter, and index merely decides
// about the side margins. On false there was no room, and the counter has not moved.
bool SglLogAxeArea::axeTransformation(SgPainter *painter, SgTransformation *t, int index, int)
{
    CALL_STACK_SCOPE("SglLogAxeArea::axeTransformation");
    const int n = rowCount();
    int dx1 = 0, dx2 = 0, dy1 = 0, dy2 = 0;
    transformation()->deviceRect(&dx1, &dx2, &dy1, &dy2);
    // Margins and spacing come from a script: the rectangle is worked out wide.
    long long x1 = dx1, x2 = dx2, y1 = dy1, y2 = dy2;
    const long long m = pixelsX(painter, m_horizontalMargin);
    const long long b = pixelsY(painter, m_bottomMargin), tp = pixelsY(painter, m_topMargin);
    const long long s = pixelsY(painter, m_spacing);
    // Presentations are compared as numbers, so their order in the enum matters. drawScaleRow
    // works out the side margin itself.
    if (headerPresentation(axe(index)) > SCALE) {
        x1 += m;
        x2 -= m;
    }
    y1 += b;
    y2 -= tp;
    if (x1 >= x2 || y1 >= y2)
        return false;
    if (n > 1) {
        // Device rectangles include both edges, hence the 1. What remains after the gaps is shared
        // out, and each row needs at least one pixel of it.
        const long long u = (y2 - y1 + 1) - s * (n - 1);
        if (u < n)
            return false;
        const long long q = u / n, r = u % n, k = m_rowCounter;
        // The first r rows take one pixel more, so no pixel is lost. With y from 0 to 99, 3 rows
        // and a spacing of 1, 98 pixels remain: heights 33, 33 and 32 at offsets 0, 34 and 68, and
        // the last row ends exactly at 0.
        const long long offset = (q + s) * k + std::min(r, k);
        const long long h = k < r ? q + 1 : q;
        y2 -= offset;
        y1 = y2 - h + 1;
    }
    ++m_rowCounter;
    const auto clampToInt = [](long long v) { return int(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
    t->setDeviceRect(clampToInt(x1), clampToInt(x2), clampToInt(y1), clampToInt(y2));
    return true;
}

void SglLogAxeArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SglLogAxeArea::draw");
    if (!painter || !visible())
        return;
    // The rows show the curves' axes, not the depths in view: a scroll or a new window draws
    // them as they were, and their pixels are copied from the last drawing instead.
    m_drawingCache.draw(painter, [this, painter]() { drawRows(painter); });
}

void SglLogAxeArea::drawRows(SgPainter *painter)
{
    CALL_STACK_SCOPE("SglLogAxeArea::drawRows");
    SgTransformation *area = transformation();
    painter->setStyle(style());
    area->setWorldWindow(0, 1, 0, 1);
    painter->pushTransformation(area);
    painter->drawFilledRect(0, 1, 0, 1);
    SgTransformation row;
    // Some limit texts are placed at a negative y, below the unit square of the row, and clipping
    // would cut them off.
    row.setClip(false);
    row.setWorldWindow(0, 1, 0, 1);
    // Without the reset the rows would continue from where the last pass ended.
    m_rowCounter = 0;
    for (int i = 0; i < axesCount(); ++i) {
        SgAxe *a = axe(i);
        // An axis without room also loses its fill row, which is asked for further down.
        if (!axeTransformation(painter, &row, i, 0))
            continue;
        painter->pushTransformation(&row);
        drawRow(painter, a, headerPresentation(a));
        painter->popTransformation();
        // The fill row comes directly after its axis. fillObjectDescription relies on the same
        // order to find the row under a pixel.
        SgLineSeriesFillObject *fill = fillRow(a);
        if (fill && axeTransformation(painter, &row, i, 1)) {
            painter->pushTransformation(&row);
            drawFillRow(painter, fill);
            painter->popTransformation();
        }
    }
    painter->popTransformation();
}

void SglLogAxeArea::updateTransformation(SgPainter *painter)
{
    CALL_STACK_SCOPE("SglLogAxeArea::updateTransformation");
    SgAxeArea::updateTransformation(painter);
    // Backups are kept in this class's own map, so they are given the new width here, in pixels
    // and in millimetres.
    for (auto &entry : m_backups)
        entry.second->setWidth(transformation()->deviceWidth(),
                              painter->pixelsToMmX(transformation()->deviceWidth()));
    // A height accepted by setHeight is applied again at each update; 0 means none was set and
    // leaves the guideline alone.
    if (m_height > 0 && m_heightGuideline)
        m_heightGuideline->shiftOffsets(-m_height);
}

SgStyle *SglLogAxeArea::curveStyle(SgAxe *axe) const
{
    CALL_STACK_SCOPE("SglLogAxeArea::curveStyle");
    // The first series speaks for the axis, even when several share it; the axis style is the
    // fallback.
    if (!axe->series().empty() && axe->series().front()->style())
        return axe->series().front()->style();
    return axe->style();
}

void SglLogAxeArea::prepareTitle(SgAxe *axe)
{
    CALL_STACK_SCOPE("SglLogAxeArea::prepareTitle");
    SgStyle *style = titleStyle();
    if (style->font()) {
        // One title style serves all rows, so angle and alignment are set anew for each axis.
        style->setIgnoreChanges(true);
        style->font()->setAngle(titleVertical(axe) ? 90 : 0);
        style->font()->setAlignment(SOUTH);
        style->setIgnoreChanges(false);
    }
    const std::string &title = axe->nameExt().empty() ? axe->name() : axe->nameExt();
    titleBox()->setText(title);
    // A title too wide for its row gives up its unit "(...)" before the row gives up its scale.
    std::string shorter;
    const std::size_t open = title.rfind(" (");
    // "Density (g/cm3)" becomes "Density", and "Depth (MD) (m)" becomes "Depth (MD)" because the
    // last bracket is searched. A title that starts with the bracket is not shortened to nothing.
    if (title.size() > 1 && title.back() == ')' && open != std::string::npos && open > 0)
        shorter = title.substr(0, open);
    // Set even when empty: the title box is shared and would otherwise keep the short title of the
    // row before.
    titleBox()->setAltText(shorter);
}

void SglLogAxeArea::drawSampleLine(SgPainter *painter, SgAxe *axe, double x1, double y1, double x2, double y2)
{
    CALL_STACK_SCOPE("SglLogAxeArea::drawSampleLine");
    SgStyle *style = curveStyle(axe);
    painter->setStyle(style);
    // A curve without a line of its own still gets a visible sample, drawn with the default pen.
    if (!style || !style->pen() || style->pen()->lineStyle() == LS_NOLINE)
        painter->setPen(m_defaultLinePen);
    painter->drawWorldLine(x1, y1, x2, y2);
}

void SglLogAxeArea::limitTexts(SgAxe *axe, std::string *low, std::string *high) const
{
    CALL_STACK_SCOPE("SglLogAxeArea::limitTexts");
    double min = 0, max = 0;
    axe->limits(&min, &max);
    // formatNumber returns one buffer of the scale: copy each text before the next.
    *low = axe->scale() ? std::string(axe->scale()->formatNumber(min)) : std::string();
    *high = axe->scale() ? std::string(axe->scale()->formatNumber(max)) : std::string();
}

void SglLogAxeArea::measureLimits(SgPainter *painter, SgAxe *axe, std::string *low, std::string *high, int *w1,
                                  int *h1, int *w2, int *h2)
{
    CALL_STACK_SCOPE("SglLogAxeArea::measureLimits");
    limitTexts(axe, low, high);
    // Texts are measured with the style on the painter, so the limits style has to be selected
    // first.
    painter->setStyle(limitsStyle());
    painter->textSize(*low, w1, h1);
    painter->textSize(*high, w2, h2);
}

void SglLogAxeArea::drawLimitText(SgPainter *painter, const std::string &text, int alignment, double x, double y)
{
    CALL_STACK_SCOPE("SglLogAxeArea::drawLimitText");
    SgStyle *style = limitsStyle();
    if (style->font()) {
        style->setIgnoreChanges(true);
        style->font()->setAlignment(alignment);
        style->setIgnoreChanges(false);
    }
    painter->setStyle(style);
    painter->drawTextWorld(x, y, text);
}

void SglLogAxeArea::drawRow(SgPainter *painter, SgAxe *axe, int presentation)
{
    CALL_STACK_SCOPE("SglLogAxeArea::drawRow");
    SgTransformation *row = painter->transformation();
    // drawRows has pushed the row's transformation, so the row is the unit square here and in the
    // layouts below. Pixel sizes become world sizes by division by W or H.
    const int W = row->deviceWidth(), H = row->deviceHeight();
    switch (presentation) {
    case AUTOMATIC: {
        prepareTitle(axe);
        const int scaleRoom = sglLogAxeScaleRoom(painter);
        // The full scale is tried first, with the title in what is left above it: a row of 60
        // pixels with 22 kept for the scale leaves 38/60 of the height.
        if (H > scaleRoom) {
            titleBox()->setSize(1, double(H - scaleRoom) / H);
            if (titleBox()->textFits(painter)) {
                drawScaleRow(painter, axe);
                return;
            }
        }
        std::string low, high;
        int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        measureLimits(painter, axe, &low, &high, &w1, &h1, &w2, &h2);
        const int S = pixelsY(painter, m_titleAxeSpacing);
        // a is the height of the sample line and c that of the title's lower edge. Limits 12
        // pixels high with S = 2 in a row of 40 give a = 14/40 = 0.35 and c = 0.4.
        const double a = m_limitsAbove ? 0 : double(std::max(h1, h2) + S) / H;
        if (a > 1)
            return;
        const double c = a + double(S) / H;
        // Both sides reserve the width of the wider limit, which keeps the title centred. Widths
        // 30 and 18 with S = 2 take 64 pixels.
        const long long room = 2 * ((long long)std::max(w1, w2) + S);
        // Above 1 there is no height left for a title; drawLimitsRow finds the same and leaves the
        // title out.
        if (c > 1) {
            drawLimitsRow(painter, axe, true);
        } else if (room < W) {
            prepareTitle(axe);
            titleBox()->setSize(double(W - room) / W, 1 - c);
            if (titleBox()->textFits(painter))
                drawLimitsRow(painter, axe, true);
            else
                drawTitleLineRow(painter, axe);
        } else {
            drawTitleLineRow(painter, axe);
        }
        return;
    }
    case SCALE:
        drawScaleRow(painter, axe);
        return;
    case LIMITS:
        drawLimitsRow(painter, axe, false);
        return;
    case TITLE_LINE:
        drawTitleLineRow(painter, axe);
        return;
    // An axis without settings arrives as -1 and draws nothing, though its row still takes up
    // space.
    default:
        return;
    }
}

// Draws the title with the axis as a real scale under it, or, when ok turns false, a sample line
// with the limits as text.
void SglLogAxeArea::drawScaleRow(SgPainter *painter, SgAxe *axe)
{
    CALL_STACK_SCOPE("SglLogAxeArea::drawScaleRow");
    SgTransformation *row = painter->transformation();
    const int W = row->deviceWidth(), H = row->deviceHeight();
    const int S = pixelsY(painter, m_titleAxeSpacing);
    const double sw = double(S) / H;
    if (sw > 1)
        return;
    prepareTitle(axe);
    const int W85 = int(W * 0.85);
    const int M = pixelsX(painter, m_horizontalMargin);
    const double mw = double(M) / W;
    double wT = 1, hT = 1;
    bool ok = true;
    const int scaleRoom = sglLogAxeScaleRoom(painter);
    if (H <= scaleRoom) {
        ok = false;
        // hT changes its meaning with ok: it is the title's height while the scale fits, and the
        // gap left under the title when it does not.
        wT = 1 - mw;
        hT = 0;
    } else if (m_limitsAbove) {
        // A row 200 pixels wide with a margin of 5 gives the title 170 - 5 = 165 pixels, or 0.825
        // of the width, centred from 0.0875.
        wT = double(W85 - M) / W;
        hT = double(H - scaleRoom) / H;
        titleBox()->setSize(wT, hT);
        if (!titleBox()->textFits(painter)) {
            ok = false;
            wT = 1 - mw;
            hT = 0.1;
        }
    }
    if (sw < 1) {
        if (ok) {
            titleBox()->setSize(wT, hT);
            titleBox()->draw(painter, (1 - wT) / 2, sw + 1 - hT);
        } else {
            titleBox()->setSize(wT, 1 - hT - sw);
            titleBox()->draw(painter, (1 - wT) / 2, sw + hT);
        }
    }
    if (ok) {
        // An axis without curves shows its title and no scale.
        if (axe->series().empty())
            return;
        // The axis draws its own ticks and labels above its line, in the curve's pen; a backup
        // hangs its scale from the top of the row.
        SgStyle *curve = curveStyle(axe);
        const SgPen *pen = curve ? curve->pen() : nullptr;
        drawAxeAsScale(painter, axe, true, m_scaleAxeOffset, pen);
        // The backup's offset is counted from the same edge as the main one: a row of 12 mm with a
        // scale offset of 1 puts it at 11.3.
        if (SgAxe *backup = backupAxe(axe))
            drawAxeAsScale(painter, backup, false, painter->pixelsToMmY(H) - m_scaleAxeOffset + 0.3, pen);
        return;
    }
    drawSampleLine(painter, axe, mw, 0, 1 - mw, 0);
    std::string low, high;
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    measureLimits(painter, axe, &low, &high, &w1, &h1, &w2, &h2);
    // Widths and margins a script set may be as large as an int: compared wide.
    if (2 * ((long long)std::max(w1, w2) + M + S) < W85) {
        // Both limits are drawn or neither. Widths 40 and 30 with M = 5 and S = 2 need 94 pixels,
        // which a row of 200 offers with its 170 usable ones.
        drawLimitText(painter, low, NORTH_WEST, mw, -sw);
        drawLimitText(painter, high, NORTH_EAST, 1 - mw, -sw);
    }
}

// Borrows the axis for one drawing: its pens, sizes, offsets and flags are saved, replaced and put
// back. Any further setting changed here needs its own saved value, or it would stay on the axis.
void SglLogAxeArea::drawAxeAsScale(SgPainter *painter, SgAxe *axe, bool invScale, double offset,
                                   const SgPen *curvePen)
{
    CALL_STACK_SCOPE("SglLogAxeArea::drawAxeAsScale");
    SgStyle *styles[3] = {axe->axeStyle(), axe->majorStyle(), axe->minorStyle()};
    SgPen saved[3];
    // The axis may be ignoring changes already, so the earlier state is kept and not simply
    // switched off at the end.
    const bool ignored = axe->ignoresChanges();
    axe->setIgnoreChanges(true);
    const bool inv = axe->axeInvScale();
    const double majorLength = axe->majorLength(), majorOffset = axe->majorOffset();
    const double minorLength = axe->minorLength(), minorOffset = axe->minorOffset();
    const int desired = axe->desiredTextSize(), minimum = axe->minimumTextSize();
    const double axeOffset = axe->axeOffset();
    const bool borderMargin = axe->textBorderMargin();
    SgPen thin = curvePen ? *curvePen : SgPen();
    // The curve's width would make the ticks as heavy as the curve: the row draws them thin.
    thin.setWidth(0, MM);
    for (int i = 0; i < 3; ++i) {
        // Styles and pens may be missing; the restoring loop makes the same test, so an unfilled
        // copy is not written back. Without a curve pen the axis keeps its own pens.
        if (styles[i] && styles[i]->pen()) {
            saved[i] = *styles[i]->pen();
            if (curvePen)
                *styles[i]->pen() = thin;
        }
    }
    axe->setAxeInvScale(invScale);
    // Only the tick lengths are replaced; the offsets are passed through because the call sets
    // both.
    axe->setMajorSize(1.4, majorOffset);
    axe->setMinorSize(0.7, minorOffset);
    axe->setTextSize(8, 6);
    axe->setAxeOffset(offset);
    axe->setTextBorderMargin(true);
    axe->draw(painter);
    axe->setTextBorderMargin(borderMargin);
    axe->setAxeOffset(axeOffset);
    axe->setTextSize(desired, minimum);
    axe->setMinorSize(minorLength, minorOffset);
    axe->setMajorSize(majorLength, majorOffset);
    axe->setAxeInvScale(inv);
    for (int i = 0; i < 3; ++i)
        if (styles[i] && styles[i]->pen())
            *styles[i]->pen() = saved[i];
    // Comes last, so that putting the values back is covered as well.
    axe->setIgnoreChanges(ignored);
}

// Draws a sample line, the title above it and the two limits, beside the title or under the line
// as m_limitsAbove says. It serves both the LIMITS presentation and the automatic choice.
void SglLogAxeArea::drawLimitsRow(SgPainter *painter, SgAxe *axe, bool automatic)
{
    CALL_STACK_SCOPE("SglLogAxeArea::drawLimitsRow");
    SgTransformation *row = painter->transformation();
    const int W = row->deviceWidth(), H = row->deviceHeight();
    const int S = pixelsY(painter, m_titleAxeSpacing);
    const double sw = double(S) / H;
    std::string low, high;
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    measureLimits(painter, axe, &low, &high, &w1, &h1, &w2, &h2);
    const double yl = m_limitsAbove ? 0 : double(std::max(h1, h2) + S) / H;
    if (yl > 1)
        return;
    // Only the automatic layout takes the side margin off here.
    const double mw = automatic ? double(pixelsX(painter, m_horizontalMargin)) / W : 0;
    drawSampleLine(painter, axe, mw, yl, 1 - mw, yl);
    const double yt = yl + sw;
    // With the limits above the line nothing more fits. With the limits below it, the title is
    // left out further down and the limits are still drawn.
    if (yt > 1 && m_limitsAbove)
        return;
    prepareTitle(axe);
    double wT = 1;
    bool ok = true;
    const long long room = 2 * ((long long)std::max(w1, w2) + S);
    if (m_limitsAbove) {
        if (room < W) {
            wT = double(W - room) / W;
            titleBox()->setSize(wT, 1 - yt);
            // The title has priority over the limits: if it does not fit between them, it takes
            // the whole width and they are dropped.
            if (!titleBox()->textFits(painter)) {
                wT = 1;
                ok = false;
            }
        } else {
            ok = false;
        }
    } else if ((long long)w1 + S + w2 >= W) {
        // Limits under the line have to stand side by side with a gap of S: widths 60 and 50 with
        // S = 2 need a row wider than 112 pixels.
        ok = false;
    }
    if (yt < 1) {
        titleBox()->setSize(wT, 1 - yt);
        titleBox()->draw(painter, (1 - wT) / 2, yt);
    }
    if (!ok)
        return;
    const double yv = m_limitsAbove ? sw : 0;
    drawLimitText(painter, low, SOUTH_WEST, mw, yv);
    drawLimitText(painter, high, SOUTH_EAST, 1 - mw, yv);
    // The backup's limits hang below the row's zero line, while those of the main axis stand at or
    // above it.
    if (SgAxe *backup = backupAxe(axe)) {
        std::string blow, bhigh;
        limitTexts(backup, &blow, &bhigh);
        drawLimitText(painter, blow, NORTH_WEST, mw, -sw);
        drawLimitText(painter, bhigh, NORTH_EAST, 1 - mw, -sw);
    }
}

void SglLogAxeArea::drawTitleLineRow(SgPainter *painter, SgAxe *axe)
{
    CALL_STACK_SCOPE("SglLogAxeArea::drawTitleLineRow");
    drawSampleLine(painter, axe, 0, 0, 1, 0);
    const double v = double(pixelsY(painter, m_titleAxeSpacing)) / painter->transformation()->deviceHeight();
    // A spacing as high as the row leaves just the sample line.
    if (v >= 1)
        return;
    prepareTitle(axe);
    titleBox()->setSize(1, 1 - v);
    titleBox()->draw(painter, 0, v);
}

void SglLogAxeArea::drawFillRow(SgPainter *painter, SgLineSeriesFillObject *fill)
{
    CALL_STACK_SCOPE("SglLogAxeArea::drawFillRow");
    // Only a colour styler with a scale has a bar to show; other fills leave the row empty. The
    // name of the source behind the colours becomes the caption.
    auto *styler = dynamic_cast<SgLineSeriesFillObjectColorStyler *>(fill->stylerObject());
    if (!styler || !styler->scale())
        return;
    const double mw = double(pixelsX(painter, m_horizontalMargin)) / painter->transformation()->deviceWidth();
    SgDataSrc *source = fill->stylerSrc();
    styler->scale()->drawBar(painter, mw, 0.5, source ? source->name() : std::string());
}

bool SglLogAxeArea::addBackupAxe(SgAxe *axe, SgAxe *backup)
{
    CALL_STACK_SCOPE("SglLogAxeArea::addBackupAxe");
    // An axis has one backup at most; a second is refused. On false nothing is taken over, so the
    // caller still has the backup to look after.
    if (!axe || !backup || m_backups.count(axe))
        return false;
    m_backups[axe] = backup;
    // Observing the backup brings its destruction to observedDestroyed, which drops the map entry.
    observe(backup, EV_LOG_CHANGED);
    return true;
}

SgAxe *SglLogAxeArea::backupAxe(SgAxe *axe) const
{
    CALL_STACK_SCOPE("SglLogAxeArea::backupAxe");
    const auto it = m_backups.find(axe);
    return it == m_backups.end() ? nullptr : it->second;
}

void SglLogAxeArea::removeBackupAxe(SgAxe *axe)
{
    CALL_STACK_SCOPE("SglLogAxeArea::removeBackupAxe");
    const auto it = m_backups.find(axe);
    if (it == m_backups.end())
        return;
    SgAxe *backup = it->second;
    // Erased before the delete, so observedDestroyed finds no entry left when the backup goes.
    m_backups.erase(it);
    if (m_ownsAxesCopy)
        delete backup;
}

SgStyle *SglLogAxeArea::limitsStyle()
{
    CALL_STACK_SCOPE("SglLogAxeArea::limitsStyle");
    // Made on first use. After changeLimitsStyle(nullptr) the next call builds the default again.
    if (!m_limitsStyle) {
        auto *font = new SgFont("Arial", 8, SgColor::black);
        font->setAlignment(CENTER);
        m_limitsStyle = new SgStyle(new SgPen(SgColor::black, LS_NOLINE, 0.1, MM), new SgBrush(FS_NOFILL, SgColor::white),
                                    font);
        m_ownsLimitsStyle = true;
    }
    return m_limitsStyle;
}

void SglLogAxeArea::changeLimitsStyle(SgStyle *style)
{
    CALL_STACK_SCOPE("SglLogAxeArea::changeLimitsStyle");
    if (style == m_limitsStyle)
        return;
    if (m_ownsLimitsStyle)
        delete m_limitsStyle;
    // The new style still belongs to the caller and has to stay alive as long as it is set here.
    m_limitsStyle = style;
    m_ownsLimitsStyle = false;
}

void SglLogAxeArea::setLimitsSize(int size)
{
    CALL_STACK_SCOPE("SglLogAxeArea::setLimitsSize");
    if (SgFont *font = limitsStyle()->font())
        font->setSize(size);
}

void SglLogAxeArea::setVerticalMargin(double bottom, double top)
{
    CALL_STACK_SCOPE("SglLogAxeArea::setVerticalMargin");
    m_bottomMargin = bottom;
    m_topMargin = top;
}

void SglLogAxeArea::setHeaderPresentation(SgAxe *axe, int presentation)
{
    CALL_STACK_SCOPE("SglLogAxeArea::setHeaderPresentation");
    const auto it = m_settings.find(axe);
    if (it != m_settings.end())
        it->second.presentation = presentation;
}

int SglLogAxeArea::headerPresentation(SgAxe *axe) const
{
    CALL_STACK_SCOPE("SglLogAxeArea::headerPresentation");
    const auto it = m_settings.find(axe);
    // No presentation is chosen for an unknown axis, and drawRow has no layout for -1.
    return it == m_settings.end() ? -1 : it->second.presentation;
}

void SglLogAxeArea::setTitleVertical(SgAxe *axe, bool on)
{
    CALL_STACK_SCOPE("SglLogAxeArea::setTitleVertical");
    const auto it = m_settings.find(axe);
    if (it != m_settings.end())
        it->second.titleVertical = on;
}

bool SglLogAxeArea::titleVertical(SgAxe *axe) const
{
    CALL_STACK_SCOPE("SglLogAxeArea::titleVertical");
    const auto it = m_settings.find(axe);
    return it != m_settings.end() && it->second.titleVertical;
}

SgLineSeriesFillObject *SglLogAxeArea::fillRow(SgAxe *axe) const
{
    CALL_STACK_SCOPE("SglLogAxeArea::fillRow");
    const auto it = m_fillRows.find(axe);
    return it == m_fillRows.end() ? nullptr : it->second;
}

// Rebuilds the fill rows from the curves now on the axes. It has to run after fills or stylers
// change, as drawing reads just the finished map.
void SglLogAxeArea::updateFillObject()
{
    CALL_STACK_SCOPE("SglLogAxeArea::updateFillObject");
    m_fillObjectSeries = 0;
    // The old fills are released before the map that lists them is emptied.
    for (auto &entry : m_fillRows)
        stopObserving(entry.second, EV_PROPERTY);
    m_fillRows.clear();
    // Without a guideline there is no limit: -1 equals no row count.
    const int maxCount = m_heightGuideline ? m_heightGuideline->maxCount() : -1;
    for (int i = 0; i < axesCount(); ++i) {
        SgAxe *a = axe(i);
        for (SgSeries *s : a->series()) {
            auto *line = dynamic_cast<SgLineSeries *>(s);
            SgLineSeriesFillObject *fill = line ? line->fillObject() : nullptr;
            // A row is given to a fill that is really painted, and below only to one coloured by a
            // gradient scale.
            if (!fill || !fill->stylerObject() || !fill->style()->brush()
                || fill->style()->brush()->fillStyle() == FS_NOFILL)
                continue;
            auto *styler = dynamic_cast<SgLineSeriesFillObjectColorStyler *>(fill->stylerObject());
            if (!styler || !styler->scale() || !styler->scale()->gradient())
                continue;
            // With 4 axes and a maximum of 6, two fill rows are taken and a third axis gets none.
            if (axesCount() + int(m_fillRows.size()) == maxCount)
                continue;
            // One row per axis: a later curve with a suitable fill replaces the earlier one.
            m_fillRows[a] = fill;
        }
    }
    // Observed only now, when the map is final, so a fill replaced during the search is not
    // observed.
    for (auto &entry : m_fillRows)
        observe(entry.second, EV_PROPERTY);
    m_fillObjectSeries = int(m_fillRows.size());
    // The guideline has to know about the extra rows as well as the axes.
    if (m_heightGuideline)
        m_heightGuideline->setExtraAxes(m_fillObjectSeries);
}

// Finds the fill row under a device pixel by repeating the pass of drawRows, with the counter
// reset and the rows asked for in the same order. A pixel on an axis row ends the search with an
// empty text.
std::string SglLogAxeArea::fillObjectDescription(SgPainter *painter, int x, int y)
{
    CALL_STACK_SCOPE("SglLogAxeArea::fillObjectDescription");
    if (!painter)
        return std::string();
    SgTransformation row;
    m_rowCounter = 0;
    for (int i = 0; i < axesCount(); ++i) {
        if (!axeTransformation(painter, &row, i, 0))
            continue;
        if (row.containsDevice(x, y))
            return std::string();
        SgLineSeriesFillObject *fill = fillRow(axe(i));
        if (fill && axeTransformation(painter, &row, i, 1) && row.containsDevice(x, y))
            return fill->description();
    }
    return std::string();
}

double SglLogAxeArea::height() const
{
    CALL_STACK_SCOPE("SglLogAxeArea::height");
    if (m_height > 0)
        return m_height;
    // Offsets run negative, so a lowest offset of -30 is a height of 30.
    return m_heightGuideline ? -m_heightGuideline->minOffset() : 0;
}

bool SglLogAxeArea::setHeight(double height)
{
    CALL_STACK_SCOPE("SglLogAxeArea::setHeight");
    // A height the guideline refuses is not stored; otherwise updateTransformation would try it
    // again at each update.
    if (!m_heightGuideline || !m_heightGuideline->shiftOffsets(-height))
        return false;
    m_height = height;
    return true;
}
