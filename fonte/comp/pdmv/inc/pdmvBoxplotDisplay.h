#ifndef PDMVBOXPLOTDISPLAY_H
#define PDMVBOXPLOTDISPLAY_H

#include "pdmvExport.h"

#include "pdmvDisplay.h"
#include "platformOwnedPtr.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <vector>

class PdmLayerManager;
class PdmvAxeMarkerList;
class PdmvDefaultActionsController;
class PdmxuCurveStatistics;
class PdmxuLabelTemplateEvaluator;
class SgAxe;
class SgAxeArea;
class SgAxeController;
class SgFixedLabelScale;
class SgGrid;
class SgGuideline;
class SgLegendArea;
class SgLineSeries;
class SgPlotArea;
class SgSeries;
class SgTextArea;
class SgVectorDataSrc;

// One horizontal box per statistics object of the box-plot viewer, stacked along the vertical
// axis (box i centred at i + 1), values along the horizontal axis in one common unit: the box
// from Q1 to Q3, the median, the whiskers, and the outliers and extremes as marks. The display
// script lays the chart out; the display finds its objects by name. The statistics list and
// the label expanders are the viewer's; the session frees the script's axis controllers.
class PDMV_EXPORT PdmvBoxplotDisplay : public PdmvDisplay
{
    Q_OBJECT

public:
    typedef QSharedPointer<PdmxuCurveStatistics> Statistics;
    enum SeriesKind { Boxes, Medians, LowerWhiskers, HigherWhiskers, Outliers, Extremes, SeriesKinds };
    enum TitleKind { Title = 0, Subtitle = 1, ValueAxisTitle = 2 };
    // Mark type and size of the outliers (a circle) and of the extremes (a plus and an x).
    static constexpr int kOutlierMark = 2;
    static constexpr int kExtremeMark = 48;
    static constexpr double kMarkSize = 2.2;
    // The user's markers, and the boxes drawn under them.
    static constexpr int kMarkerLevel = -1;
    static constexpr int kBoxLevel = kMarkerLevel - 1;

    PdmvBoxplotDisplay(PdmvGraphic *host, LuaRef *displayTable, const QList<Statistics> *statistics, QObject *owner,
                       PdmxuLabelTemplateEvaluator *boxLabels, PdmxuLabelTemplateEvaluator *titles,
                       PdmLayerManager *layerManager);
    ~PdmvBoxplotDisplay() override;

    // The tools (zoom, tip) on the graphic's task manager; nothing without one.
    void initTasks();
    void reset(const QList<Statistics> *statistics, PdmxuLabelTemplateEvaluator *boxLabels);

    void saveState(QVariantMap &map) const;
    void restoreState(const QVariantMap &map);

    QStringList titleTemplates() const { return m_titleTemplates; }
    void setTitleTemplate(int kind, const QString &text);
    // What "%default%" stands for in the title; sets the box-label template.
    QString commonPart();
    QString boxLabelTemplate() const { return m_boxLabelTemplate; }

    // The series of box i of a kind; null where nothing was drawn.
    SgSeries *series(int kind, int box) const;
    int boxCount() const { return int(m_series[Boxes].size()); }
    QStringList boxLabels() const { return m_labels; }
    SgAxe *vAxe() const { return m_vAxe; }
    SgAxe *hAxe() const { return m_hAxe; }
    SgAxeController *vAxeController() const { return m_vAxeController; }
    SgAxeController *hAxeController() const { return m_hAxeController; }
    SgTextArea *titleArea() const { return m_titleArea; }
    SgTextArea *subtitleArea() const { return m_subtitleArea; }
    SgTextArea *valueAxisTitleArea() const { return m_vAxeTitleArea; }
    SgPlotArea *plotArea() const { return m_plotArea; }
    SgAxeArea *vAxeArea() const { return m_vAxeArea; }
    SgGrid *gridX() const { return m_gridX; }
    SgGrid *gridY() const { return m_gridY; }
    SgLegendArea *legendArea() const { return m_legendArea; }
    PdmvAxeMarkerList *horizontalMarkers() const { return m_horizontalMarkers.get(); }
    PdmvDefaultActionsController *actionsController() const { return m_actionsController; }
    PdmxuLabelTemplateEvaluator *titleEvaluator() const { return m_titles; }
    const Unit &commonUnit() const;

private:
    void build();
    void removeBoxes();
    void applyTitle(int kind);
    QString expandTitle(QString text, int kind);
    void addSeries(int kind, SgSeries *series);

    const QList<Statistics> *m_statistics;
    PdmxuLabelTemplateEvaluator *m_boxLabels;
    PdmxuLabelTemplateEvaluator *m_titles;
    PdmLayerManager *m_layerManager;
    PdmvDefaultActionsController *m_actionsController = nullptr;
    QStringList m_titleTemplates;
    QString m_boxLabelTemplate;
    QString m_commonText;
    QStringList m_labels;
    OwnedPtr<Unit> m_unit;
    std::vector<SgSeries *> m_series[SeriesKinds];
    SgFixedLabelScale *m_labelScale = nullptr;
    double m_savedLimits[4] = {0, 0, 0, 0};

    SgAxe *m_vAxe = nullptr;
    SgAxe *m_hAxe = nullptr;
    SgAxeController *m_vAxeController = nullptr;
    SgAxeController *m_hAxeController = nullptr;
    SgAxeArea *m_vAxeArea = nullptr;
    SgAxeArea *m_hAxeArea = nullptr;
    SgTextArea *m_titleArea = nullptr;
    SgTextArea *m_subtitleArea = nullptr;
    SgTextArea *m_vAxeTitleArea = nullptr;
    SgPlotArea *m_plotArea = nullptr;
    SgGrid *m_gridX = nullptr;
    SgGrid *m_gridY = nullptr;
    SgLegendArea *m_legendArea = nullptr;
    OwnedPtr<SgVectorDataSrc> m_legendSource;
    OwnedPtr<SgLineSeries> m_legendSeries[2];
    OwnedPtr<PdmvAxeMarkerList> m_horizontalMarkers;
};

#endif
