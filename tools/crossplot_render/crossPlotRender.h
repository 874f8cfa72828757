#ifndef CROSSPLOTRENDER_H
#define CROSSPLOTRENDER_H

// The cross plot of two synthetic wells (sonic against density, one curve pair each), with the
// regression line and optionally the "RHOB x DT" chart template, drawn offscreen at 96 dpi.

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>

struct CrossPlotRenderOptions
{
    int width = 1000;
    int height = 800;
    bool regression = true;
    int templateId = 4;
};

struct CrossPlotRenderResult
{
    QImage image;
    // The plot area in image pixels, and the points of the two wells (world values).
    QRect plot;
    QList<QPointF> points;
    double xMin = 0, xMax = 0, yBottom = 0, yTop = 0;
    QString regressionText;
    QString xTitle, yTitle;
};

bool crossPlotRender(const CrossPlotRenderOptions &options, CrossPlotRenderResult *result, QString *error);

#endif
