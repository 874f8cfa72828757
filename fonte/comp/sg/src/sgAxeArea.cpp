#include "sgAxeArea.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgPainter.h"
#include "sgTransformation.h"

#include <algorithm>

SgAxeArea::SgAxeArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                     SgGuideline *bottom, SgGuideline *top, SgAxe *axe, bool ownsAxes)
    : SgArea(graphic, name, left, right, bottom, top), m_ownsAxes(ownsAxes),
      m_direction(axe ? axe->direction() : SgAxe::HORIZONTAL)
{
    CALL_STACK_SCOPE("SgAxeArea::SgAxeArea");
    if (axe) {
        m_axes.push_back(axe);
        observe(axe, EV_LIMITS);
    }
}

SgAxeArea::~SgAxeArea()
{
    CALL_STACK_SCOPE("SgAxeArea::~SgAxeArea");
    const std::vector<SgAxe *> axes = m_axes;
    m_axes.clear();
    if (m_ownsAxes)
        for (SgAxe *a : axes)
            delete a;
}

const char *SgAxeArea::className() const
{
    CALL_STACK_SCOPE("SgAxeArea::className");
    return "SgAxeArea";
}

bool SgAxeArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgAxeArea::inherits");
    return sameClassName(name, className()) || SgArea::inherits(name);
}

int SgAxeArea::numAxes() const
{
    CALL_STACK_SCOPE("SgAxeArea::numAxes");
    return int(m_axes.size());
}

SgAxe *SgAxeArea::axe(int index) const
{
    CALL_STACK_SCOPE("SgAxeArea::axe");
    return index >= 0 && index < int(m_axes.size()) ? m_axes[size_t(index)] : nullptr;
}

void SgAxeArea::addAxe(SgAxe *axe)
{
    CALL_STACK_SCOPE("SgAxeArea::addAxe");
    if (!axe || std::find(m_axes.begin(), m_axes.end(), axe) != m_axes.end())
        return;
    m_axes.push_back(axe);
    observe(axe, EV_LIMITS);
    notifyObservers(EV_CHILD_ADDED, axe);
}

void SgAxeArea::removeAxe(SgAxe *axe)
{
    CALL_STACK_SCOPE("SgAxeArea::removeAxe");
    auto it = std::find(m_axes.begin(), m_axes.end(), axe);
    if (m_axes.size() <= 1 || it == m_axes.end())
        return;
    m_axes.erase(it);
    stopObserving(axe, EV_LIMITS);
    notifyObservers(EV_CHILD_REMOVED, axe);
    if (m_ownsAxes)
        delete axe;
}

void SgAxeArea::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgAxeArea::observedDestroyed");
    SgArea::observedDestroyed(subject);
    m_axes.erase(std::remove_if(m_axes.begin(), m_axes.end(),
                                [subject](SgAxe *a) { return static_cast<SgObserver *>(a) == subject; }),
                 m_axes.end());
}

void SgAxeArea::updateTransformation(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgAxeArea::updateTransformation");
    SgArea::updateTransformation(painter);
    if (!painter)
        return;
    const bool vertical = m_direction == SgAxe::VERTICAL;
    const int pixels = vertical ? transformation()->deviceHeight() : transformation()->deviceWidth();
    const double mm = vertical ? painter->pixelsToMmY(pixels) : painter->pixelsToMmX(pixels);
    for (SgAxe *a : m_axes)
        a->setWidth(pixels, mm);
}

void SgAxeArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgAxeArea::draw");
    if (!painter || !visible())
        return;
    SgTransformation *t = transformation();
    painter->pushTransformation(t);
    painter->setStyle(style());
    painter->fillRect(0, 1, 0, 1);
    painter->popTransformation();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    t->deviceRect(&x1, &x2, &y1, &y2);
    const int n = int(m_axes.size());
    const bool vertical = m_direction == SgAxe::VERTICAL;
    // Equal bands across the axes' direction, the first axis nearest the plot's side.
    for (int i = 0; i < n; ++i) {
        SgTransformation band;
        if (vertical) {
            const int w = x2 - x1 + 1;
            band.setDeviceRect(x1 + i * w / n, x1 + (i + 1) * w / n - 1, y1, y2);
        } else {
            const int h = y2 - y1 + 1;
            band.setDeviceRect(x1, x2, y2 - (i + 1) * h / n + 1, y2 - i * h / n);
        }
        band.setClip(t->clip());
        painter->pushTransformation(&band);
        m_axes[size_t(i)]->draw(painter);
        painter->popTransformation();
    }
}
