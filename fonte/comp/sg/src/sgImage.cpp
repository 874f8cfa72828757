/*
 * Places a raster picture in world coordinates and draws it, optionally cut to a part of its rows
 * and columns. Drawing goes from draw, which sets up clipping and the frame, to drawContent, which
 * asks the controller, if there is one, for the visible crop and mirroring and then hands pixels
 * and rectangle to the painter. Without a controller the painter may cache the picture under its
 * last rectangle. Changes to the picture, its place, its cut or its controller therefore go
 * through dropCachedPicture.
 */
#include "sgImage.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgClipRecord.h"
#include "sgImageAreaController.h"
#include "sgImageAxeController.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// The point a fraction of the way from edge a to edge b.
static double sgImageEdgeAt(double a, double b, double fraction, bool log)
{
    // On a logarithmic axis the fraction is taken between the exponents: halfway from 1 to 100 is
    // 10, not 50.5. An edge at or below zero has no logarithm, so the linear form is used then.
    if (log && a > 0 && b > 0)
        return std::pow(10.0, std::log10(a) + (std::log10(b) - std::log10(a)) * fraction);
    return a + (b - a) * fraction;
}

SgImage::SgImage(const std::string &name)
    : SgObject(name, true, 0), m_style(new SgStyle(new SgPen(SgColor::black, LS_NOLINE, 0.1, MM), nullptr, nullptr))
{
    CALL_STACK_SCOPE("SgImage::SgImage");
}

SgImage::~SgImage()
{
    CALL_STACK_SCOPE("SgImage::~SgImage");
    // This has to come first: it still uses the channels and the controller.
    dropCachedPicture();
    delete m_controller;
    delete m_style;
}

const char *SgImage::className() const
{
    CALL_STACK_SCOPE("SgImage::className");
    return "SgImage";
}

bool SgImage::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgImage::inherits");
    return sameClassName(name, "SgImage") || sgObjectInherits(name);
}

SgStyle *SgImage::style()
{
    CALL_STACK_SCOPE("SgImage::style");
    return m_style;
}

// Must run before the channels or the remembered rectangle change, because the cached picture is
// looked up by exactly these. m_drawn tells whether the rectangle stands for a picture that went
// through the cache.
void SgImage::dropCachedPicture()
{
    CALL_STACK_SCOPE("SgImage::dropCachedPicture");
    if (m_drawn)
        SgPainter::uncacheImage(m_channels, m_lastX, m_lastW, m_lastY, m_lastH);
    m_drawn = false;
    // Whatever dropped the picture may have changed what the controller would crop.
    if (m_controller)
        m_controller->markForUpdate();
}

bool SgImage::loadImage(const std::string &fileName, QString *message)
{
    CALL_STACK_SCOPE("SgImage::loadImage");
    // The old picture is dropped even if loading fails, so a failed load does not leave it on
    // show.
    clear();
    if (!SgPainter::loadImageChannels(fileName, &m_channels, message))
        return false;
    // A fresh picture starts uncut, with the ends one past the last row and column.
    m_yTopCut = 0;
    m_yBottomCut = m_channels.height();
    m_xLeftCut = 0;
    m_xRightCut = m_channels.width();
    return true;
}

void SgImage::clear()
{
    CALL_STACK_SCOPE("SgImage::clear");
    dropCachedPicture();
    m_channels.clear();
    m_yTopCut = m_yBottomCut = m_xLeftCut = m_xRightCut = 0;
}

void SgImage::setPos(double xLeft, double xRight, double yBottom, double yTop)
{
    CALL_STACK_SCOPE("SgImage::setPos");
    dropCachedPicture();
    m_xLeft = xLeft;
    m_xRight = xRight;
    m_yBottom = yBottom;
    m_yTop = yTop;
}

void SgImage::bounds(double *xLeft, double *xRight, double *yBottom, double *yTop) const
{
    CALL_STACK_SCOPE("SgImage::bounds");
    *xLeft = m_xLeft;
    *xRight = m_xRight;
    *yBottom = m_yBottom;
    *yTop = m_yTop;
}

void SgImage::setCutImagePosition(int yTopCut, int yBottomCut, int xLeftCut, int xRightCut)
{
    CALL_STACK_SCOPE("SgImage::setCutImagePosition");
    dropCachedPicture();
    // A pair of zeros stands for the full extent, and rows and columns are judged separately. With
    // 200 rows, the cut 0, 0, 10, 50 means rows 0 to 200 and columns 10 to 50. The size is read
    // now, so the picture must be loaded before such a cut is set.
    if (yTopCut == 0 && yBottomCut == 0)
        yBottomCut = m_channels.height();
    if (xLeftCut == 0 && xRightCut == 0)
        xRightCut = m_channels.width();
    m_yTopCut = yTopCut;
    m_yBottomCut = yBottomCut;
    m_xLeftCut = xLeftCut;
    m_xRightCut = xRightCut;
}

void SgImage::setAlpha(int alpha)
{
    CALL_STACK_SCOPE("SgImage::setAlpha");
    // The picture keeps its own alpha channel; this one only scales it when drawn.
    m_alpha = std::clamp(alpha, 0, 255);
}

// Takes ownership: the previous controller is deleted here and the last one in the destructor.
void SgImage::setController(SgImageController *controller)
{
    CALL_STACK_SCOPE("SgImage::setController");
    // Setting the current controller again must not delete it.
    if (controller == m_controller)
        return;
    delete m_controller;
    m_controller = controller;
    // Only after the new pointer is in place, because this call marks the controller for an update
    // and the old one is already gone.
    dropCachedPicture();
}

void SgImage::initController()
{
    CALL_STACK_SCOPE("SgImage::initController");
    // The area controller takes rows first, then columns, the reverse of the width and height that
    // SgImageAxeController expects.
    setController(new SgImageAreaController(m_channels.height(), m_channels.width()));
}

void SgImage::setAxeLogStatus(bool verticalLog, bool horizontalLog)
{
    CALL_STACK_SCOPE("SgImage::setAxeLogStatus");
    // Only the axis controller knows about logarithmic axes; with another controller, or none, the
    // call does nothing.
    if (auto *axes = dynamic_cast<SgImageAxeController *>(m_controller))
        axes->setLogStatus(verticalLog, horizontalLog);
}

void SgImage::removeImageFromCache()
{
    CALL_STACK_SCOPE("SgImage::removeImageFromCache");
    dropCachedPicture();
}

void SgImage::invalidate()
{
    CALL_STACK_SCOPE("SgImage::invalidate");
    dropCachedPicture();
    if (m_controller)
        m_controller->markForUpdate();
}

void SgImage::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgImage::draw");
    SgTransformation *t = painter ? painter->transformation() : nullptr;
    if (!t || !visible() || m_channels.isNull())
        return;
    // Declared outside the block below because the painter is given its address and it must live
    // until popClip.
    SgClipRecord guidelineClip;
    const bool clip = t->limitGuideline() != nullptr;
    if (clip) {
        double wx1 = 0, wx2 = 0, wy1 = 0, wy2 = 0;
        t->worldWindow(&wx1, &wx2, &wy1, &wy2);
        int dx1 = 0, dx2 = 0, dy = 0;
        // Only the x pixels are wanted, so both corners use the same y. They are ordered
        // afterwards, as a reversed axis swaps them.
        painter->toPixels(wx1, wy1, &dx1, &dy);
        painter->toPixels(wx2, wy1, &dx2, &dy);
        guidelineClip.mode = SgClipRecord::DeviceClip;
        guidelineClip.x1 = std::min(dx1, dx2) - 20;
        guidelineClip.x2 = std::max(dx1, dx2) + 20;
        guidelineClip.y1 = 0;
        guidelineClip.y2 = t->limitGuidelineRow() - 1; // the limit row is the frame above
        painter->pushClip(&guidelineClip);
    }
    drawContent(painter);
    if (clip)
        painter->popClip();
    // The frame comes after popClip, so the guideline limit does not cut it. It follows the
    // picture's full position, not the crop, and the pen made in the constructor draws no line.
    SgPen *pen = m_style->pen();
    if (pen && pen->lineStyle() != LS_NOLINE) {
        painter->setPen(pen);
        painter->setBrush(nullptr);
        painter->drawRect(m_xLeft, m_xRight, m_yBottom, m_yTop);
        painter->setStyle(nullptr);
    }
}

void SgImage::drawContent(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgImage::drawContent");
    double xl = m_xLeft, xr = m_xRight, yb = m_yBottom, yt = m_yTop;
    int top = m_yTopCut, bottom = m_yBottomCut, left = m_xLeftCut, right = m_xRightCut;
    bool mirrorH = false, mirrorV = false;
    bool noCache = false;
    if (m_controller) {
        if (!m_controller->canDraw())
            return;
        // The cut as far as it lies on the picture.
        top = std::clamp(top, 0, m_channels.height());
        // The lower bound is the start just clamped, so the end cannot come before it and the
        // counts below are not negative.
        bottom = std::clamp(bottom, top, m_channels.height());
        left = std::clamp(left, 0, m_channels.width());
        right = std::clamp(right, left, m_channels.width());
        const int rows = bottom - top, columns = right - left;
        m_controller->updateCrop(painter, rows, columns, m_yTop, m_yBottom, m_xLeft, m_xRight);
        int r0 = 0, r1 = 0, c0 = 0, c1 = 0;
        // The crop is counted from the start of the cut, not of the picture, which is why it is
        // clamped to rows and columns here and added to top and left further down.
        m_controller->cropRect(&r0, &r1, &c0, &c1);
        r0 = std::clamp(r0, 0, rows);
        r1 = std::clamp(r1, r0, rows);
        c0 = std::clamp(c0, 0, columns);
        c1 = std::clamp(c1, c0, columns);
        // An empty crop ends here, which also keeps the divisions by rows and columns below away
        // from zero.
        if (!m_controller->cropVisible() || r0 == r1 || c0 == c1)
            return;
        mirrorH = m_controller->horizontalFlag();
        mirrorV = m_controller->verticalFlag();
        if (mirrorH != m_mirrorH || mirrorV != m_mirrorV) {
            dropCachedPicture();
            m_mirrorH = mirrorH;
            m_mirrorV = mirrorV;
        }
        // The world rectangle of the cropped rows and columns, measured along the picture's
        // edges in the view's (linear or logarithmic) terms.
        SgTransformation *t = painter->transformation();
        // Row 0 lies at the top edge. With 100 rows between a top of 0 and a bottom of 200 on a
        // linear axis, rows 25 to 75 give yt = 50 and yb = 150.
        yt = sgImageEdgeAt(m_yTop, m_yBottom, double(r0) / rows, t->logY());
        yb = sgImageEdgeAt(m_yTop, m_yBottom, double(r1) / rows, t->logY());
        xl = sgImageEdgeAt(m_xLeft, m_xRight, double(c0) / columns, t->logX());
        xr = sgImageEdgeAt(m_xLeft, m_xRight, double(c1) / columns, t->logX());
        // Each start is moved before its end is worked out from it; the other order would give the
        // wrong end.
        top += r0;
        bottom = top + (r1 - r0);
        left += c0;
        right = left + (c1 - c0);
        // The cache knows the rectangle, not the cut that the controller chose.
        noCache = true;
    }
    // The whole picture needs no crop (and no copy of it).
    if (top == 0 && left == 0 && bottom == m_channels.height() && right == m_channels.width())
        top = bottom = left = right = 0;
    // The painter gets the lower corner and a positive size whichever way the edges run.
    const double x = std::min(xl, xr), w = std::fabs(xr - xl);
    const double y = std::min(yb, yt), h = std::fabs(yt - yb);
    if (!noCache) {
        // A picture cached for another rectangle is released while the old values are still there
        // to find it by.
        if (m_drawn && (x != m_lastX || y != m_lastY || w != m_lastW || h != m_lastH))
            dropCachedPicture();
        m_drawn = true;
        m_lastX = x;
        m_lastY = y;
        m_lastW = w;
        m_lastH = h;
    }
    QPainter *qp = painter->qPainter();
    const qreal opacity = qp->opacity();
    // The image's alpha multiplies the opacity already in force, which is put back after drawing.
    // An alpha of 51 under an opacity of 0.5 draws at 0.1.
    qp->setOpacity(opacity * m_alpha / 255.0);
    painter->drawImage(m_channels, x, y, w, h, mirrorH, mirrorV, top, bottom, left, right, true, noCache);
    qp->setOpacity(opacity);
}

bool SgImage::tipQuery(SgPainter *painter, int x, int y, std::vector<int> *cell)
{
    CALL_STACK_SCOPE("SgImage::tipQuery");
    const int w = m_channels.width(), h = m_channels.height();
    // Edges that coincide would make the cell size zero and are refused before the divisions
    // below.
    if (!painter || !painter->transformation() || !visible() || w <= 0 || h <= 0 || m_xRight == m_xLeft
        || m_yTop == m_yBottom)
        return false;
    double wx = 0, wy = 0;
    painter->fromPixels(x, y, &wx, &wy);
    if (!std::isfinite(wx) || !std::isfinite(wy) || wx < std::min(m_xLeft, m_xRight)
        || wx > std::max(m_xLeft, m_xRight) || wy < std::min(m_yBottom, m_yTop) || wy > std::max(m_yBottom, m_yTop))
        return false;
    // Columns count from the left edge and rows from the bottom edge. With 10 columns from 0 to 5,
    // wx = 2.6 gives 5.2 and so column 5. Reversed edges work too, as both signs cancel.
    const double column = (wx - m_xLeft) / ((m_xRight - m_xLeft) / w);
    const double row = (wy - m_yBottom) / ((m_yTop - m_yBottom) / h);
    if (cell) {
        cell->clear();
        // A point exactly on the far edge gives w, one too many, and is brought back to the last
        // cell. The column goes first, then the row.
        cell->push_back(std::clamp(int(column), 0, w - 1));
        cell->push_back(std::clamp(int(row), 0, h - 1));
    }
    return true;
}
