/*
 * Shows a tip with the name or the values of what lies under the cursor in a plot area. Each move
 * looks up the series or image there and compares it with the pick kept in the members; only a
 * change puts the old background back, stores the new pick and calls showTip. m_shown tells
 * whether a tip is on the screen whose background may still be put back. hide does put it back,
 * while forgetArea and draw drop the pick without doing so, because the picture the tip covered no
 * longer holds.
 */
#include "sgtTipTask.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgLabelFormat.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgPointDataSrc.h"
#include "sgScale.h"
#include "sgSeries.h"
#include "sgTip.h"
#include "sgTransformation.h"

#include <cstring>

SgtTipTask::SgtTipTask(SgGraphic *graphic, SgPainter *painter)
    : m_graphic(graphic), m_painter(painter), m_areaWatch([this] { forgetArea(); })
{
    CALL_STACK_SCOPE("SgtTipTask::SgtTipTask");
    if (m_graphic)
        observe(m_graphic, EV_AREA_REMOVED);
}

SgtTipTask::~SgtTipTask()
{
    CALL_STACK_SCOPE("SgtTipTask::~SgtTipTask");
}

void SgtTipTask::observedEvent(SgObserver *, int kind, void *data)
{
    CALL_STACK_SCOPE("SgtTipTask::observedEvent");
    // The pointer is only compared; nothing is read from the area being removed.
    if (kind == EV_AREA_REMOVED && data && static_cast<SgArea *>(data) == m_area)
        forgetArea();
}

void SgtTipTask::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgtTipTask::observedDestroyed");
    // With m_graphic null, mouseMoveEvent finds no area and only hides the tip.
    if (subject == static_cast<SgObserver *>(m_graphic))
        m_graphic = nullptr;
}

void SgtTipTask::forgetArea()
{
    CALL_STACK_SCOPE("SgtTipTask::forgetArea");
    // What the tip covered belongs to a picture that is going: nothing is put back.
    m_shown = false;
    clearPick();
    m_areaWatch.watch(nullptr);
}

// Resets the fields that mouseMoveEvent compares, so the next series or image found counts as a
// new pick.
void SgtTipTask::clearPick()
{
    CALL_STACK_SCOPE("SgtTipTask::clearPick");
    m_area = nullptr;
    m_series = nullptr;
    m_axis = nullptr;
    m_image = nullptr;
    m_index = -1;
    m_imageValues.clear();
}

bool SgtTipTask::handlesMode(int mode)
{
    CALL_STACK_SCOPE("SgtTipTask::handlesMode");
    return mode == Sg::IM_TIP;
}

void SgtTipTask::start(int)
{
    CALL_STACK_SCOPE("SgtTipTask::start");
}

void SgtTipTask::hide()
{
    CALL_STACK_SCOPE("SgtTipTask::hide");
    if (m_shown && m_tip)
        m_tip->restoreBackground(m_painter);
    m_shown = false;
    clearPick();
}

void SgtTipTask::stop()
{
    CALL_STACK_SCOPE("SgtTipTask::stop");
    hide();
}

void SgtTipTask::reset()
{
    CALL_STACK_SCOPE("SgtTipTask::reset");
    // Drops the tip without restoring what it covered, unlike stop.
    forgetArea();
}

void SgtTipTask::mouseDoubleClickEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTipTask::mouseDoubleClickEvent");
}

void SgtTipTask::mouseButtonEvent(int, int, int, bool, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTipTask::mouseButtonEvent");
}

void SgtTipTask::wheelEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTipTask::wheelEvent");
}

void SgtTipTask::keyPressEvent(int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTipTask::keyPressEvent");
}

void SgtTipTask::mouseMoveEvent(int x, int y, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtTipTask::mouseMoveEvent");
    SgArea *under = m_graphic ? m_graphic->areaAt(x, y) : nullptr;
    if (!under || std::strcmp(under->className(), "SgPlotArea") != 0) {
        hide();
        return;
    }
    auto *area = static_cast<SgPlotArea *>(under);
    int index = -1;
    bool onItem = false;
    SgAxe *axis = nullptr;
    SgSeries *series = area->findSeriesAt(m_painter, x, y, 5, true, &index, nullptr, &onItem, &axis);
    // An index counts only for a hit on the item itself. Elsewhere on the series it becomes -1,
    // which makes seriesText give a name instead of values.
    if (!onItem)
        index = -1;
    SgObject *image = nullptr;
    std::vector<int> values;
    if (m_showImageNames)
        image = area->findObjectsAt(m_painter, x, y, &values);
    if (!series && !image) {
        stop();
        return;
    }
    // While the pick stays the same, the tip remains where it was first drawn and nothing is
    // repainted.
    if (area == m_area && series == m_series && axis == m_axis && index == m_index
        && image == m_image && values == m_imageValues)
        return;
    // The old background goes back before the new tip is drawn, or remains of the old tip would
    // end up under the new one.
    if (m_shown && m_tip)
        m_tip->restoreBackground(m_painter);
    m_shown = false;
    m_area = area;
    m_series = series;
    m_axis = axis;
    m_index = index;
    m_image = image;
    m_imageValues = values;
    m_areaWatch.watch(area);
    showTip(x, y);
}

void SgtTipTask::showTip(int x, int y)
{
    CALL_STACK_SCOPE("SgtTipTask::showTip");
    if (!m_area)
        return;
    std::string text;
    // A series wins over an image: if both are hit, the image is not tried, even when seriesText
    // returns nothing.
    if (m_series)
        text = seriesText();
    else if (m_image)
        text = imageText(x, y);
    // The pick is kept although nothing is shown, so the text is not built again until the pick
    // changes.
    if (text.empty())
        return;
    if (!m_tip)
        createTip();
    m_tip->setValue(text);
    // Copied for each tip, since the area may be another one than last time or have a new size.
    m_tipTransformation->copyDeviceRect(*m_area->transformation());
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    m_area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const double w = x2 != x1 ? double(x2 - x1) : 1.0;
    const double h = y2 != y1 ? double(y2 - y1) : 1.0;
    // The position is a fraction of the area's device rectangle, matching the 0 to 1 world window
    // set in createTip. With x1 = 50, x2 = 250, y1 = 300 and y2 = 100, the pixel (100, 150) gives
    // (0.25, 0.75); a negative h handles a y that runs upwards. A side of zero length counts as 1
    // to avoid dividing by zero.
    m_tip->setPos((x - x1) / w, (y - y1) / h);
    m_tip->draw(m_painter);
    m_shown = true;
}

void SgtTipTask::createTip()
{
    CALL_STACK_SCOPE("SgtTipTask::createTip");
    m_tip = std::make_unique<SgTip>("TipTask", 100, 7, MM, true);
    m_tip->setFixedSize(false);
    m_tip->setAutoAlign(true);
    m_tipTransformation = std::make_unique<SgTransformation>();
    m_tipTransformation->setClip(false);
    m_tipTransformation->setWorldWindow(0, 1, 0, 1);
    // The tip gets a plain pointer while m_tipTransformation remains the owner; showTip later
    // updates that same object.
    m_tip->setTransformation(m_tipTransformation.get());
    m_tip->setMargin(1, MM);
    m_tip->setTextSize(10, 6);
}

std::string SgtTipTask::seriesText()
{
    CALL_STACK_SCOPE("SgtTipTask::seriesText");
    if (!m_series || (!m_showSeriesNames && m_index == -1))
        return std::string();
    SgPointDataSrc *source = m_series->rawData();
    if (!source)
        return std::string();
    double x = 0, y = 0;
    // With index -1 no point is read: x and y stay 0, and pointText returns the source's name
    // without using them.
    if (m_index != -1 && !source->values(m_index, &x, &y))
        return std::string();
    return pointText(source, m_index, x, y);
}

// One value in the automatic format of the axis's step.
static std::string sgtTipAxisValue(SgAxe *axis, double value)
{
    // The format is derived from the axis's major step rather than from the value; a missing axis
    // or scale gives a step of 0.
    const double step = axis && axis->scale() ? axis->scale()->majorStep() : 0.0;
    std::string format, out;
    int precision = 0;
    sgAutoFormat("%1M", 0, 0, step, format, precision);
    sgFormatNumber(value, format, precision, out);
    return out;
}

std::string SgtTipTask::pointText(SgPointDataSrc *source, int index, double x, double y)
{
    CALL_STACK_SCOPE("SgtTipTask::pointText");
    if (index == -1)
        return source ? source->name() : std::string();
    // x is formatted by the area's x axis and y by the axis found along with the series, so the
    // two numbers can differ in precision, as in "10 x 2.5".
    return sgtTipAxisValue(m_area ? m_area->xAxe() : nullptr, x) + " x " + sgtTipAxisValue(m_axis, y);
}

std::string SgtTipTask::imageText(int, int)
{
    CALL_STACK_SCOPE("SgtTipTask::imageText");
    return m_showImageNames && m_image ? m_image->name() : std::string();
}

void SgtTipTask::draw(bool)
{
    CALL_STACK_SCOPE("SgtTipTask::draw");
    // The repaint covered the tip: the next move draws it without putting anything back.
    m_shown = false;
    // Without this, a move over the same item would match the old pick and return early, leaving
    // the tip missing.
    clearPick();
}

void SgtTipTask::resized()
{
    CALL_STACK_SCOPE("SgtTipTask::resized");
}

bool SgtTipTask::isFinished()
{
    CALL_STACK_SCOPE("SgtTipTask::isFinished");
    // Never finished by itself, so finishIfDone leaves this task on the stack until something
    // stops it.
    return false;
}

bool SgtTipTask::canStayUnder(int)
{
    CALL_STACK_SCOPE("SgtTipTask::canStayUnder");
    // Any mode may be stacked on top, so a wheel step, for example, leaves this task in place and
    // tips go on afterwards.
    return true;
}
