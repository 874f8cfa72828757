#ifndef PDMVHISTODISPLAY_H
#define PDMVHISTODISPLAY_H

#include "pdmvExport.h"
#include "pdm.h"
#include "pdmvDisplay.h"
#include "pdmvHistoDisplayReference.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <vector>

class LithologyManagerBase;
class LuaRef;
class PdmvGraphic;
class PdmvHistoDisplayDataItem;
class PdmvHistoDisplayMesh;
class PdmvHistoDisplayOverlayItem;
class SgAxe;
class SgGuideline;
class SgAxeController;
class SgPlotArea;
class SgTextArea;
class SgVectorDataSrc;
class SgAxeArea;
class SgArea;
class SgGrid;
class SgLegendArea;
class SglLitoArea;
class SglLitoLegendArea;

typedef int PdmvHistoDisplayVerticalReference;

// The burial-history chart of a 1-D basin model: layer bases and tops, water, sea level and
// its variation, subsidence, the layer fills and the vertical references over the model's
// geohistory and layer output groups.
class PDMV_EXPORT PdmvHistoDisplay : public PdmvDisplay
{
    Q_OBJECT
public:
    PdmvHistoDisplay(const PdmSharedCurveGroup &layerGroup, const PdmSharedCurveGroup &geohistory,
                     PdmvGraphic *host, LuaRef *displayTable, QObject *context,
                     LithologyManagerBase *lithologyManager);
    ~PdmvHistoDisplay() override;

    bool initialize(QString *errorText);

    int verticalReference() const { return m_reference; }
    const QList<PdmvHistoDisplayDataItem *> &seaLevelItems() const { return m_seaLevel; }
    const QList<PdmvHistoDisplayDataItem *> &bathymetryItems() const { return m_bathymetry; }
    const QList<PdmvHistoDisplayDataItem *> &seaLevelVariationItems() const { return m_seaLevelVar; }
    const QList<PdmvHistoDisplayDataItem *> &layerBaseItems() const { return m_bases; }
    const QList<PdmvHistoDisplayDataItem *> &layerTopItems() const { return m_tops; }
    const QList<PdmvHistoDisplayDataItem *> &subsidenceItems() const { return m_subsidence; }
    const QMap<double, QList<double>> &depthsByAge() const { return m_depthsByAge; }
    PdmvHistoDisplayMesh *mesh() const { return m_mesh; }
    // Temperature, HeatFlow, Porosity, Conductivity and EasyRo (owned); the Temperature, HeatFlow
    // and EasyRo items of that list offer isolines.
    const QList<PdmvHistoDisplayOverlayItem *> &isobandOverlays() const { return m_isobandOverlays; }
    const QList<PdmvHistoDisplayOverlayItem *> &isolineOverlays() const { return m_isolineOverlays; }
    SgAxe *vAxe() const { return m_vAxe; }
    SgAxe *hAxe() const { return m_hAxe; }
    SgPlotArea *plotArea() const { return m_plotArea; }
    // The lithology column at the age at the end of the age axis (depth x, code y), under the
    // current reference; the codes of every layer for the lithology legend.
    SgVectorDataSrc *lithologyColumnSource() const { return m_columnSource; }
    SgVectorDataSrc *layerLithologySource() const { return m_layerSource; }
    const std::vector<double> &columnDepths() const { return m_columnDepths; }
    const std::vector<double> &columnLithologies() const { return m_columnLithologies; }
    SglLitoArea *lithologyBar() const { return m_litoArea; }
    SgAxeArea *formationScaleArea() const { return m_formationArea; }
    SglLitoLegendArea *lithologyLegend() const { return m_lithoLegend; }
    SgLegendArea *layerLegend() const { return m_layerLegend; }
    // Shows the title and subtitle areas that have text and sizes the title band to them.
    void updateTitleLayout();
    // Recomputes the column at the age, brought into the age axis's data range.
    void updateLithologyColumn(double age);
    // Title, subtitle, plot area, then the depth and age axis areas.
    QList<SgArea *> configAreas() const;
    SgAxeArea *axeArea(const char *name) const;
    SgGrid *grid(const char *name) const;
    bool axesAtDefault() const { return m_axesAtDefault; }

    // The view as "HistoDisplay_" keys; a restore keeps what a missing or unreadable key names.
    void saveState(QVariantMap &map) const;
    void restoreState(const QVariantMap &map);

public slots:
    void rebuildAll();
    void redraw();
    void setVerticalReference(PdmvHistoDisplayVerticalReference reference);
    void openDisplayConfigDlg();
    void axeLimitsChanged() { m_axesAtDefault = false; }
    void zoomScaleChanged();

signals:
    void displayChanged();
    void graphUpdated();

private:
    bool loadData(QString *errorText);
    void setDefaultAxisTitles();
    void createLayerFills(const PdmSharedNumericCurve &litho, const PdmSharedTextCurve &type,
                          const PdmSharedTextCurve &style);
    void createOverlays(const PdmSharedMultipleNumericCurve &bottoms, const PdmSharedNumericCurve &bathymetry);
    void updateOverlaysForReference();
    void buildLithologyColumn(const PdmSharedNumericCurve &litho, const PdmSharedNumericCurve &bathymetry,
                              const PdmSharedMultipleNumericCurve &bottoms);
    void setColumn(const QVector<double> &storedDepths, const QVector<double> &lithologies, double bathymetry,
                   double seaLevelVariation);
    void clearColumn();
    void createLithologyArea();
    void removeLithologyArea();
    void updateLithologyLegend();
    void updateLayerLegend();
    SgGuideline *guideline(const char *name, const char *type = "SgGuideline") const;
    void takeItemsOut();
    void deleteItems();

    PdmSharedCurveGroup m_layerGroup;
    PdmSharedCurveGroup m_geohistory;
    QList<PdmvHistoDisplayDataItem *> m_seaLevel;
    QList<PdmvHistoDisplayDataItem *> m_bathymetry;
    QList<PdmvHistoDisplayDataItem *> m_seaLevelVar;
    QList<PdmvHistoDisplayDataItem *> m_bases;
    QList<PdmvHistoDisplayDataItem *> m_tops;
    QList<PdmvHistoDisplayDataItem *> m_subsidence;
    QMap<double, QList<double>> m_depthsByAge;
    PdmvHistoDisplayMesh *m_mesh = nullptr;
    QList<PdmvHistoDisplayOverlayItem *> m_isobandOverlays;
    QList<PdmvHistoDisplayOverlayItem *> m_isolineOverlays;
    // Geohistory ages, bathymetry, sea-level variation, layer bases and codes, for the column.
    QVector<double> m_ages;
    QVector<double> m_bathymetryValues;
    QVector<double> m_seaLevelVarValues;
    QList<PdmvHistoDisplayReference::LayerBase> m_layerBases;
    QVector<double> m_lithologyCodes;
    // The column as stored (sea-level reference) and its age's values; the drawn column is
    // computed from it so that a return to the sea level gives the stored depths exactly.
    QVector<double> m_storedColumnDepths;
    double m_columnBathymetry = 0.0;
    double m_columnSeaLevelVar = 0.0;
    std::vector<double> m_columnDepths;
    std::vector<double> m_columnLithologies;
    std::vector<double> m_layerPositions;
    std::vector<double> m_layerLithologies;
    SgVectorDataSrc *m_columnSource = nullptr;
    SgVectorDataSrc *m_layerSource = nullptr;
    QVector<QString> m_layerNames;
    // Registered with the graphic, which owns them; the bar and its scale are remade by a rebuild.
    SglLitoArea *m_litoArea = nullptr;
    SgAxeArea *m_formationArea = nullptr;
    SglLitoLegendArea *m_lithoLegend = nullptr;
    SgLegendArea *m_layerLegend = nullptr;
    int m_reference = PdmvHistoDisplayReference::SeaLevel;
    PdmvHistoDisplayReference::Offsets m_offsets;
    LithologyManagerBase *m_lithologyManager;
    SgAxe *m_vAxe = nullptr;
    SgAxe *m_hAxe = nullptr;
    SgAxeController *m_hAxeController = nullptr;
    SgAxeController *m_vAxeController = nullptr;
    SgTextArea *m_titleArea = nullptr;
    SgTextArea *m_subtitleArea = nullptr;
    SgPlotArea *m_plotArea = nullptr;
    bool m_carryingOver = false;
    bool m_axesAtDefault = true;
    // The axis titles given by default (empty where the display script gave one): a title equal to
    // its default is saved as none, so that it follows the interface language at reopen.
    QString m_hDefaultTitle;
    QString m_vDefaultTitle;
};

#endif
