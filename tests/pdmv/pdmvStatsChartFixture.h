#ifndef PDMVSTATSCHARTFIXTURE_H
#define PDMVSTATSCHARTFIXTURE_H

// Curves of known samples for the statistics charts: one well, one group over a numeric depth
// index, and numeric curves of the values given; statistics over the whole of each curve; and
// the host of a chart built from the shipped display script on a canvas of a fixed size.

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmxuCurveStatistics.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "unit.h"

#include <QImage>
#include <QSharedPointer>
#include <QString>
#include <QTest>
#include <QVector>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

struct PdmvTstStatsWell
{
    PdmDataManager dm;
    PdmSharedProject project;
    PdmSharedWell well;
    PdmSharedCurveGroup group;
    PdmSharedIndex index;
    int rows = -1;

    explicit PdmvTstStatsWell(const QString &wellName = QStringLiteral("P-1"),
                              const QString &groupName = QStringLiteral("run1"))
    {
        project = dm.createShared(new PdmProject());
        well = dm.createShared(new PdmWell(wellName));
        project->addWell(PdmWellHandle(well));
        group = dm.createShared(new PdmCurveGroup(groupName));
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
        index = dm.createShared<PdmIndex>(numeric);
        index->loadData(nullptr);
        numeric->setUnit(Unit(QStringLiteral("m")));
        group->setIndex(index, group);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
    }

    // Curves are added first; the rows (depths 1000, 1001, ...) and values come with fill(),
    // which the first statistics asked for runs.
    PdmSharedCurve addCurve(const QString &name, const std::vector<double> &values,
                            const QString &unit = QStringLiteral("gAPI"))
    {
        auto *curve = new PdmNumericCurve(name, &dm);
        PdmSharedCurve shared = dm.createShared<PdmCurve>(curve);
        if (shared->id().isNull())
            shared->setId(PdmTakeTemporaryId());
        shared->loadData(nullptr);
        curve->setNaValue(true, -999.25);
        curve->setUnit(Unit(unit));
        group->addCurve(shared, group);
        m_pending.push_back({curve, values});
        return shared;
    }

    void fill()
    {
        if (m_filled)
            return;
        m_filled = true;
        rows = 0;
        for (const auto &entry : m_pending)
            rows = std::max(rows, int(entry.second.size()));
        // Whole vectors at once: a value at a time signals every change (slow for a million).
        QVector<double> depths(rows);
        for (int row = 0; row < rows; ++row)
            depths[row] = 1000.0 + row;
        static_cast<PdmNumericIndex *>(index.data())->dataVector()->setData(depths);
        for (const auto &entry : m_pending) {
            QVector<double> values(rows, -999.25);
            for (int row = 0; row < int(entry.second.size()); ++row)
                values[row] = entry.second[size_t(row)];
            entry.first->dataHandle().data()->vector()->setData(values);
        }
    }

    QSharedPointer<PdmxuCurveStatistics> statistics(const PdmSharedCurve &curve, const QString &displayUnit = QString())
    {
        fill();
        auto statistics = QSharedPointer<PdmxuCurveStatistics>::create(
            curve, PdmDepthVisualizationMode(), Unit(), displayUnit.isEmpty() ? Unit() : Unit(displayUnit));
        statistics->setOutlierMode(PdmxuCurveStatistics::Iqr, 1.5);
        statistics->update();
        return statistics;
    }

private:
    std::vector<std::pair<PdmNumericCurve *, std::vector<double>>> m_pending;
    bool m_filled = false;
};

// A canvas of 640 x 480 pixels at 96 dpi with its host; the chart before the host before the canvas.
template <class Display>
struct PdmvTstChartCanvas
{
    PdmvCanvas canvas;
    PdmvGraphic graphic{&canvas};
    std::unique_ptr<Display> display;

    PdmvTstChartCanvas() { canvas.resize(640, 480); }
    ~PdmvTstChartCanvas()
    {
        display.reset();
    }

    QImage render()
    {
        canvas.show();
        if (!QTest::qWaitForWindowExposed(&canvas))
            return QImage();
        graphic.relayout();
        canvas.setFullRepaint(true);
        canvas.repaint();
        SgPainter *painter = graphic.graphic() ? graphic.graphic()->painter() : nullptr;
        return painter && painter->screenImage() ? painter->screenImage()->convertToFormat(QImage::Format_RGB32)
                                                 : QImage();
    }
};

#endif
