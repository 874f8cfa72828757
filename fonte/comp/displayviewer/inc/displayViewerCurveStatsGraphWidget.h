#ifndef DISPLAYVIEWERCURVESTATSGRAPHWIDGET_H
#define DISPLAYVIEWERCURVESTATSGRAPHWIDGET_H

#include "displayviewerExport.h"

#include "displayViewerCurveStatsBase.h"
#include "platformOwnedPtr.h"

#include <QStringList>

#include <memory>
#include <vector>

class LithologyManagerBase;
class PdmvDisplay;
class PdmvGraphic;
class PdmvStatsDisplay;
class PdmxuLabelTemplateEvaluator;
class QAction;
class QTabWidget;
class QVBoxLayout;

// "Visualizador gráfico de estatísticas": one histogram chart per statistics object, alone in
// the viewer or one per tab from two on. Every statistics row keeps its entry, in order: a chart
// that could not be made is an error label in its place. Each chart has four title templates
// (title, subtitle, vertical and horizontal axis) expanded per statistics object, saved under
// "Histo<curve id>_<occurrence>_".
class DISPLAYVIEWER_EXPORT DisplayViewerCurveStatsGraphWidget : public DisplayViewerCurveStatsBase
{
    Q_OBJECT

public:
    enum TitleKind { Title = 0, Subtitle = 1, VAxisTitle = 2, HAxisTitle = 3 };

    DisplayViewerCurveStatsGraphWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                       PdmMarkerManager *markerManager, LithologyManagerBase *lithologyManager,
                                       const QList<PdmSharedCurve> &curves, const QVariantMap &state,
                                       QWidget *parent = nullptr);
    ~DisplayViewerCurveStatsGraphWidget() override;

    // The templates behind "%default%" (title, subtitle, vertical, horizontal axis).
    static QStringList defaultTemplates();

    void saveStateAttributes(QVariantMap &state) override;

    int chartCount() const { return int(m_charts.size()); }
    // Null for a chart that could not be made.
    PdmvDisplay *chart(int i) const;
    // The histogram of chart i; null when it could not be made.
    PdmvStatsDisplay *statsChart(int i) const;
    // What stands for chart i: its canvas, or the label with the reason it is missing.
    QWidget *chartWidget(int i) const;
    QTabWidget *tabWidget() const { return m_tabWidget; }
    bool isTabMode() const { return m_tabMode; }
    int currentIndex() const { return m_currentIndex; }
    // The template (expand false) or its expansion for the chart's statistics.
    QString titleText(int i, TitleKind kind, bool expand) const;
    void setTitleTemplate(int i, TitleKind kind, const QString &text);
    // The four titles as the chart shows them.
    QStringList shownTitles(int i) const;
    bool isNormalized(int i) const;
    bool isStatisticsShown(int i) const;
    QAction *normalizedAction() const { return m_normalizedAction; }
    QAction *statsViewAction() const { return m_statsViewAction; }
    QAction *binSizeAction() const { return m_binSizeAction; }
    QAction *styleAction() const { return m_styleAction; }
    PdmxuLabelTemplateEvaluator *labelEvaluator() const { return m_labelEvaluator.get(); }

public slots:
    void setNormalizedHistogram(bool checked);
    void configStatsView(bool checked);
    // "Configurar barras..." on the current chart.
    void configBinSize();
    // "Configurar gráfico..." on the current chart.
    void configStyle();

private slots:
    void currentTabChanged(int index);

protected slots:
    void refreshHeaderNames() override;
    void refreshMarkerLayerNames() override;

protected:
    void refreshData(const QList<int> &changedItems, int listChangedOps) override;
    void refreshDataStructure(const QList<int> &changeVector, const QList<int> &removedItems, int ops) override;
    void updateWidgetName() override;
    void updateWidgetStatus() override;

private:
    struct Chart;

    void addViewerActions();
    void insertCurveDisplay(int i);
    std::unique_ptr<Chart> createCurveDisplay(int row);
    void addDisplayToLayout(int i);
    void addDisplayToTabBar(int i);
    void enableTabBar(bool on);
    void removeCurve(int i);
    void moveCurveDisplay(int from, int to);
    void applyTitles(int i, bool withTabText);
    void setCurrent(int i);
    void restoreStateAttributes(const QVariantMap &state);
    QStringList statePrefixes() const;
    PdmvGraphic *currentHost() const;

    QPointer<LithologyManagerBase> m_lithologyManager;
    int m_currentIndex = -1;
    bool m_tabMode = false;
    QTabWidget *m_tabWidget = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QAction *m_normalizedAction = nullptr;
    QAction *m_statsViewAction = nullptr;
    QAction *m_binSizeAction = nullptr;
    QAction *m_styleAction = nullptr;
    std::vector<OwnedPtr<Chart>> m_charts;
    OwnedPtr<PdmxuLabelTemplateEvaluator> m_labelEvaluator;
    class Tools;
    Tools *m_tools = nullptr;
};

#endif
