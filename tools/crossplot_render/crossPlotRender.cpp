#include "crossPlotRender.h"

#include "pdmvCrossPlotModel.h"
#include "pdmvTestRefresh.h"

#include "pdmvCrossPlotTemplate.h"
#include "pdmvInit.h"
#include "pdmvMultiCrossPlotDisplay.h"

#include "pdmProject.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTextArea.h"
#include "sgTransformation.h"

#include <QApplication>

#include <cmath>

bool crossPlotRender(const CrossPlotRenderOptions &options, CrossPlotRenderResult *result, QString *error)
{
    if (!PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), error))
        return false;
    PdmvTstHost host;
    PdmvTstCrossPlotModel model;
    const PdmSharedProject project = model.dm->createShared(new PdmProject());
    std::unique_ptr<PdmvMultiCrossPlotDisplay> built(host.graphic.createMultiCrossPlotDisplay(
        PdmvMultiCrossPlotDisplay::CurvePair, model.dm.get(), nullptr, &model.lithologies, project, error));
    if (!built)
        return false;
    PdmvMultiCrossPlotDisplay *display = built.get();
    // Two wells: a sandstone trend and a limestone trend of the time-average and density mixes.
    const struct {
        const char *well;
        double dtMatrix, rhoMatrix;
    } wells[] = {{"POCO-1", 55.5, 2.65}, {"POCO-2", 47.6, 2.71}};
    QList<PdmSharedConstWorkCurve> curves;
    result->points.clear();
    for (const auto &w : wells) {
        const PdmSharedWell well = model.well(QString::fromLatin1(w.well));
        project->addWell(PdmWellHandle(well));
        QVector<double> depths, dt, rhob;
        for (int i = 0; i < 12; ++i) {
            const double phi = 0.02 + 0.025 * i;
            depths << 1000 + i;
            dt << phi * 189.0 + (1 - phi) * w.dtMatrix;
            rhob << phi * 1.0 + (1 - phi) * w.rhoMatrix;
            result->points << QPointF(dt.last(), rhob.last());
        }
        const PdmSharedCurveGroup group = model.group(well, QStringLiteral("RUN1"), depths);
        curves << model.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), dt, QStringLiteral("sonic"));
        curves << model.curve(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), rhob, QStringLiteral("density"));
    }
    QStringList messages;
    if (!display->addCurves(curves, &messages, true)) {
        *error = messages.join(QLatin1Char('\n'));
        return false;
    }
    if (options.regression)
        display->setLinearRegressionVisible(true);
    if (options.templateId >= 0) {
        const auto templates = PdmvCrossPlotTemplate::builtInTemplates(model.dm->semanticManager());
        if (options.templateId >= templates.size() || !display->applyTemplate(*templates.at(options.templateId), error))
            return false;
    }
    host.canvas.resize(options.width, options.height);
    host.graphic.graphic()->painter()->setResolution(96, 96);
    host.canvas.show();
    host.graphic.relayout();
    QApplication::processEvents();
    host.canvas.repaint();
    result->image = host.graphic.graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    display->plotArea()->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int h = result->image.height();
    // Device rows grow upwards from the image's bottom row.
    result->plot = QRect(QPoint(x1, h - 1 - y2), QPoint(x2, h - 1 - y1));
    double a = 0, b = 0;
    display->hAxe()->limits(&a, &b);
    result->xMin = a;
    result->xMax = b;
    display->vAxe()->limits(&a, &b);
    result->yBottom = a;
    result->yTop = b;
    result->regressionText = QString::fromStdString(display->linearTitleArea()->text());
    result->xTitle = QString::fromStdString(display->hAxeTitleArea()->text());
    result->yTitle = QString::fromStdString(display->vAxeTitleArea()->text());
    return true;
}
