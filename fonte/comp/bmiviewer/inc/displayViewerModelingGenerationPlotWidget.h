#ifndef DISPLAYVIEWERMODELINGGENERATIONPLOTWIDGET_H
#define DISPLAYVIEWERMODELINGGENERATIONPLOTWIDGET_H

#include "bmiviewerExport.h"
#include "displayViewerModelingPlotWidget.h"

class DisplayOrgClipboardManager;

#include <QList>
#include <QMap>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVector>

class PdmMultipleNumericCurve;
class PdmvHistoDisplayDataItem;
class QAction;
class QComboBox;
class SgLineSeries;
class SgPlotArea;

// The hydrocarbon generation of a basin model's layers against age, one dimension of the
// generation curve per (layer, component): a layer chooser, percent or hydrogen-index units,
// colours from the kinetics library, the chosen layer's kinetic model read-only, and with two
// peers the rate against the ratio. Peers follow each other's layer, units and visible curves.
class BMIVIEWER_EXPORT DisplayViewerModelingGenerationPlotWidget : public DisplayViewerModelingSharedPlotWidget
{
    Q_OBJECT

public:
    DisplayViewerModelingGenerationPlotWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                              DisplayOrgClipboardManager *clipboard, const QString &title,
                                              const QString &modelName, const PdmSharedCurveGroup &group,
                                              const QStringList &curveNames,
                                              const QList<DisplayViewerModelingSharedPlotWidget *> &peers,
                                              const QVariantMap &state, QWidget *parent = nullptr);
    ~DisplayViewerModelingGenerationPlotWidget() override;

    // All the names given (the display has the first one only): the saved state's names.
    const QStringList &stateCurveNames() const { return m_curveNames; }
    void writeGenerationState(QVariantMap &state) const;
    void readGenerationState(const QVariantMap &state);

    int configuration() const { return m_configuration; }
    QComboBox *layerChooser() const { return m_layerCombo; }
    QComboBox *verticalChooser() const { return m_verticalCombo; }
    QAction *kineticsAction() const { return m_kineticsAction; }
    QAction *visibleCurvesAction() const { return m_visibleAction; }
    const QList<PdmvHistoDisplayDataItem *> &currentItems() const { return m_currentItems; }
    // The cross plot's values of an item (configuration 2).
    QVector<double> crossX(PdmvHistoDisplayDataItem *item) const { return m_crossX.value(item); }
    QVector<double> crossY(PdmvHistoDisplayDataItem *item) const { return m_crossY.value(item); }
    SgLineSeries *crossSeries(PdmvHistoDisplayDataItem *item) const { return m_crossSeries.value(item); }
    // "Todos" colours come from this generator; tests seed it.
    QRandomGenerator &colourGenerator() { return m_random; }
    // The name under which an item's curve is listed (component, or the series' name extension).
    QString itemName(PdmvHistoDisplayDataItem *item) const;

signals:
    void seriesVisibleChanged(const QMap<QString, bool> &statusMap);

public slots:
    void setSeriesVisible(const QMap<QString, bool> &statusMap);
    void updateLayerCombobox();
    void updateCurvesStyle();
    void showLayer(int comboIndex);
    void showKinetic();
    void setVerticalData(int index);
    void visibleSerieTriggered();

private:
    QVariant dimAttribute(int d, const char *what) const;
    SgPlotArea *plotArea() const;
    void clearCrossPlot();

    PdmSharedProject m_project;
    QPointer<PdmDataManager> m_dataManager;
    QPointer<DisplayOrgClipboardManager> m_clipboard;
    QStringList m_curveNames;
    QComboBox *m_layerCombo = nullptr;
    QAction *m_kineticsAction = nullptr;
    QComboBox *m_verticalCombo = nullptr;
    QAction *m_visibleAction = nullptr;
    PdmSharedCurve m_yCurve;
    PdmSharedCurve m_xCurve;
    int m_configuration = 0;
    // The vertical data the plot shows (0 percent, 1 hydrogen index).
    int m_verticalIndex = 0;
    QList<PdmvHistoDisplayDataItem *> m_currentItems;
    QMap<PdmvHistoDisplayDataItem *, QVector<double>> m_crossX, m_crossY;
    QMap<PdmvHistoDisplayDataItem *, SgLineSeries *> m_crossSeries;
    QRandomGenerator m_random{QRandomGenerator::securelySeeded()};
};

#endif
