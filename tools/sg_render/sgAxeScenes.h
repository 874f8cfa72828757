#ifndef SGAXESCENES_H
#define SGAXESCENES_H

// Axis scenes drawn into an image at 96 dpi: a vertical depth axis and a logarithmic axis.

#include "sgArea.h"
#include "sgAxe.h"
#include "sgFixedGuideline.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgTransformation.h"

#include <QImage>
#include <QWidget>

#include <memory>

// An area that lays out one axis along its length and draws it.
class SgSceneAxisArea : public SgArea
{
public:
    SgSceneAxisArea(SgGraphic *g, SgGuideline *l, SgGuideline *r, SgGuideline *b, SgGuideline *t, SgAxe *axe)
        : SgArea(g, "axisArea", l, r, b, t), m_axe(axe)
    {
    }
    ~SgSceneAxisArea() override { delete m_axe; }
    const char *className() const override { return "SgSceneAxisArea"; }
    bool inherits(const char *n) const override { return sameClassName(n, className()) || SgArea::inherits(n); }
    void draw(SgPainter *painter) override
    {
        painter->pushTransformation(transformation());
        const bool vertical = m_axe->direction() == SgAxe::VERTICAL;
        const int pixels = vertical ? transformation()->deviceHeight() : transformation()->deviceWidth();
        const double mm = vertical ? painter->pixelsToMmY(pixels) : painter->pixelsToMmX(pixels);
        m_axe->setWidth(pixels, mm);
        m_axe->draw(painter);
        painter->popTransformation();
    }
    SgAxe *axe() const { return m_axe; }

private:
    SgAxe *m_axe;
};

// A scene: its widget, graphic and axis.
struct SgAxeScene
{
    std::unique_ptr<QWidget> widget;
    std::unique_ptr<SgGraphic> graphic;
    SgAxe *axe = nullptr;

    QImage render()
    {
        graphic->resize();
        graphic->redraw();
        return graphic->painter()->screenImage()->copy();
    }
};

// width and height of the image in millimetres; the axis runs along length mm from a 10 mm margin.
inline SgAxeScene sgMakeAxeScene(SgAxe *axe, double widthMm, double heightMm, double lengthMm)
{
    SgAxeScene s;
    s.widget = std::make_unique<QWidget>();
    s.widget->resize(int(widthMm * 96 / 25.4 + 0.5), int(heightMm * 96 / 25.4 + 0.5));
    s.graphic = std::make_unique<SgGraphic>("scene", s.widget.get());
    s.graphic->painter()->setResolution(96, 96);
    s.graphic->setMinimumSize(1, 1, 0);
    SgGraphic *g = s.graphic.get();
    SgGuideline *l, *r, *b, *t;
    if (axe->direction() == SgAxe::VERTICAL) {
        l = new SgFixedGuideline(g, g->leftGuideline(), 2);
        r = new SgFixedGuideline(g, g->leftGuideline(), widthMm - 8);
        b = new SgFixedGuideline(g, g->bottomGuideline(), 10);
        t = new SgFixedGuideline(g, b, lengthMm);
    } else {
        l = new SgFixedGuideline(g, g->leftGuideline(), 10);
        r = new SgFixedGuideline(g, l, lengthMm);
        b = new SgFixedGuideline(g, g->bottomGuideline(), 2);
        t = new SgFixedGuideline(g, g->topGuideline(), -6);
    }
    new SgSceneAxisArea(g, l, r, b, t, axe);
    s.axe = axe;
    return s;
}

// Depth 1000 m at the top to 2000 m at the bottom over 100 mm: minor ticks every 25, labels every 100.
inline SgAxeScene sgDepthAxisScene()
{
    auto *axe = new SgAxe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false, "m");
    axe->setLimits(2000, 1000);
    axe->setShowMinor(true);
    return sgMakeAxeScene(axe, 30, 120, 100);
}

// A logarithmic axis from 1 to 1000 over 100 mm.
inline SgAxeScene sgLogAxisScene()
{
    auto *axe = new SgAxe("log", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    axe->setLimits(1, 1000);
    axe->setLog(true);
    axe->setShowMinor(true);
    return sgMakeAxeScene(axe, 120, 25, 100);
}

#endif
