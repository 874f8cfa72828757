#ifndef LITHOLOGYCOLUMNFIXTURE_H
#define LITHOLOGYCOLUMNFIXTURE_H

// A lithology column painted by the toolkit with whatever lithology palette is installed (the
// project's pattern binding once the lithology manager has updated its patterns).

#include "sgAxe.h"
#include "sgGuideline.h"
#include "sgPainter.h"
#include "sgTransformation.h"
#include "sgVectorDataSrc.h"
#include "sglLitoArea.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

struct LithologyColumnFixture
{
    // Boundaries at depths[i], the interval above each boundary of code codes[i]; the column
    // spans the depths from top to bottom over w × h pixels.
    LithologyColumnFixture(int w, int h, const std::vector<double> &depths, const std::vector<double> &codes)
        : m_depths(depths), m_codes(codes), left(nullptr, 1, 0), right(nullptr, 1, 1), bottom(nullptr, 0, 0),
          top(nullptr, 0, 1), axe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false),
          src("litho", int(m_depths.size()), m_depths.data(), "m", m_codes.data(), "", false, 0, true),
          area(nullptr, "litho", &left, &right, &bottom, &top, &axe, &src)
    {
        axe.setLimits(m_depths.back(), m_depths.front(), true);
        area.transformation()->setDeviceRect(0, w - 1, 0, h - 1);
        area.setDrawTexts(false);
        widget.resize(w, h);
        painter = std::make_unique<SgPainter>(&widget);
        painter->setResolution(96, 96);
    }
    // Paints the column anew; the image stays the painter's.
    const QImage &paint()
    {
        painter->begin();
        painter->screenImage()->fill(Qt::white);
        transformation.setDeviceRect(0, widget.width() - 1, 0, widget.height() - 1);
        transformation.setWorldWindow(0, 1, 0, 1);
        painter->pushTransformation(&transformation);
        area.draw(painter.get());
        painter->popTransformation();
        return *painter->screenImage();
    }

    std::vector<double> m_depths;
    std::vector<double> m_codes;
    SgGuideline left, right, bottom, top;
    SgAxe axe;
    SgVectorDataSrc src;
    SglLitoArea area;
    QWidget widget;
    std::unique_ptr<SgPainter> painter;
    SgTransformation transformation;
};

#endif
