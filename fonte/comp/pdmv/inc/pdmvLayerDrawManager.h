#ifndef PDMVLAYERDRAWMANAGER_H
#define PDMVLAYERDRAWMANAGER_H

#include "pdmvExport.h"

#include "pdm.h"
#include "pdmLayer.h"
#include "pdmStyleTextEvaluator.h"
#include "pdmWell.h"
#include "unit.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <QWeakPointer>

class PdmLayerManager;
class PdmWellDatumWatcher;
class PdmMarkerManager;
class PdmvDisplayOverlay;
class PdmvGraphic;
class PdmvLayerPlotArea;
class PdmvMultiWellDisplay;
class PdmvStyleManager;
class SgAxe;
class SgPlotArea;
class SgPolygon;

// The project's layers and markers drawn across the wells of a multi-well display, on an overlay
// of its own: a band per layer and a line per marker over each well, a quadrilateral per layer
// and a line per marker in each gap between neighbouring wells, at datum-aligned depths. Shapes
// follow the catalogues and the display's unit and datum by moving their vertices in place.
class PDMV_EXPORT PdmvLayerDrawManager : public QObject
{
    Q_OBJECT

public:
    // The kinds of shape, in the order of the polygon names' first part.
    enum ShapeKind { OverWellLayer = 0, OverWellMarker = 1, BetweenWellLayer = 2, BetweenWellMarker = 3 };

    // The display must already show its wells; settings holds the initial visible-type lists and
    // transparency under their state keys (a new display: nothing shown, transparency 76).
    PdmvLayerDrawManager(PdmLayerManager *layerManager, PdmvStyleManager *styleManager,
                         const QSharedPointer<PdmvMultiWellDisplay> &display, QObject *parent,
                         const QVariantMap &settings = QVariantMap());
    ~PdmvLayerDrawManager() override;

    // "layerOverVisibleTypes", "layerBetweenVisibleTypes", "markerOverVisibleTypes",
    // "markerBetweenVisibleTypes" (joined by ";", left out when empty) and "layerTransparency".
    QVariantMap settings() const;
    void readSettings(const QVariantMap &state);

    const QStringList &layerOverVisibleTypes() const { return m_layerOverVisibleTypes; }
    const QStringList &layerBetweenVisibleTypes() const { return m_layerBetweenVisibleTypes; }
    const QStringList &markerOverVisibleTypes() const { return m_markerOverVisibleTypes; }
    const QStringList &markerBetweenVisibleTypes() const { return m_markerBetweenVisibleTypes; }
    int layerTransparency() const { return m_layerTransparency; }

    // The shapes of one kind and key, by well index (over) or left well index (between).
    QMap<int, SgPolygon *> polygons(ShapeKind kind, const QString &key) const;
    // Every shape of one kind.
    QList<SgPolygon *> allPolygons(ShapeKind kind) const;
    // The area over a well, or between it and the next one; null when none.
    SgPlotArea *overWellArea(int well) const;
    SgPlotArea *betweenWellArea(int well) const;

    // The well index at the end of a shape's name; -1 when there is none.
    static int wellIndexFromName(const QString &name);

    // Opens the configuration dialog; its changes apply at once.
    void showConfigDialog();

signals:
    void statusChanged();

public slots:
    void setFilter(const QString &type, bool layer, bool over, bool checked);
    void setLayerTransparency(int value);
    void updateIndexStyle();
    void updateGuideline(int wellIndex);

private slots:
    void updateLayerDepth(const QString &layerId);
    void updateLayerList(const QString &layerId);
    void updateLayerStyle(const QString &layerId);
    void updateMarkerDepth(const QString &markerId);
    void updateMarkerList(const QString &markerId);
    void updateMarkerStyle(const QString &markerId);

private:
    struct Shape
    {
        SgPolygon *polygon = nullptr;
        int well = -1;
    };
    typedef QMap<QString, QList<Shape>> ShapeMap;

    void prepareWellList();
    void prepareDrawingArea();
    void drawPolygons();
    void adjustFilters();
    void redrawOverlay();

    SgPolygon *drawOverLayerPolygons(int wellIndex, const PdmSharedLayer &layer);
    SgPolygon *drawOverMarkerPolygons(int wellIndex, const PdmSharedMarker &marker);
    SgPolygon *drawBetweenLayerPolygons(int wellIndex, const PdmSharedLayer &layer);
    SgPolygon *drawBetweenMarkerPolygons(int wellIndex, const PdmSharedMarker &marker);
    SgPolygon *createPolygon(ShapeKind kind, int wellIndex, const QString &key, const PdmSharedSgStyle &style,
                             bool open, const std::vector<double> &depths, const std::vector<double> &positions,
                             PdmvLayerPlotArea *area);
    // Takes the shape out of its area and deletes it.
    void removeShape(ShapeKind kind, const Shape &shape);
    void removeAllShapes(ShapeKind kind, const QString &key);
    void forgetPainterStyle();
    // Draws the shapes a layer or marker lacks (wells and gaps without one), filtered.
    void completeLayer(const PdmSharedLayer &layer);
    void completeMarker(const PdmSharedMarker &marker);

    bool layerDepths(const PdmSharedLayer &layer, int wellIndex, double *top, double *bottom) const;
    bool markerDepth(const PdmSharedMarker &marker, int wellIndex, double *depth) const;
    bool markerHasDepth(const PdmSharedMarker &marker, int wellIndex) const;
    double alignedDepth(int wellIndex, double depth) const;

    // Moves vertex a to depthA and, when b is not negative, vertex b to depthB, each only when
    // it stands farther than the tolerance.
    void moveVertices(SgPolygon *polygon, int a, double depthA, int b, double depthB);

    void applyLayerFilter(SgPolygon *polygon, const PdmSharedLayer &layer, bool over) const;
    void applyMarkerFilter(SgPolygon *polygon, const PdmSharedMarker &marker, bool over) const;
    void applyFill(SgPolygon *polygon, const PdmSharedSgStyle &style) const;
    void refreshWorkIndex();
    PdmMarkerManager *markerManager() const;
    PdmvLayerPlotArea *areaOf(ShapeKind kind, int wellIndex) const;

    QPointer<PdmLayerManager> m_layerManager;
    QPointer<PdmvStyleManager> m_styleManager;
    QWeakPointer<PdmvMultiWellDisplay> m_display;
    QPointer<PdmvGraphic> m_graphic;
    PdmvDisplayOverlay *m_overlay = nullptr;
    QList<PdmSharedWell> m_wells;
    // One per well: the shapes follow the datum of its logs.
    QList<PdmWellDatumWatcher *> m_datumWatchers;
    QList<PdmSharedLayer> m_layers;
    QList<PdmSharedMarker> m_markers;
    QList<SgPlotArea *> m_wellTrackAreas;
    QList<SgAxe *> m_createdAxes;
    QList<QPointer<PdmvLayerPlotArea>> m_overWellAreas;
    QList<QPointer<PdmvLayerPlotArea>> m_betweenWellAreas;
    ShapeMap m_shapes[4];
    QStringList m_layerOverVisibleTypes;
    QStringList m_layerBetweenVisibleTypes;
    QStringList m_markerOverVisibleTypes;
    QStringList m_markerBetweenVisibleTypes;
    int m_layerTransparency = 76;
    Unit m_workUnit;
    PdmDepthVisualizationMode m_workDatum;
};

#endif
