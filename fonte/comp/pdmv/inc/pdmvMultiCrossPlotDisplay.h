#ifndef PDMVMULTICROSSPLOTDISPLAY_H
#define PDMVMULTICROSSPLOTDISPLAY_H

#include "pdmvCrossPlotTemplate.h"
#include "pdmvDisplay.h"
#include "pdmvExport.h"
#include "pdmvSavedTaskZoom.h"

#include "pdm.h"
#include "pdmStyleTextEvaluator.h"
#include "pdmWell.h"
#include "unit.h"
#include "platformOwnedPtr.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class LithologyManagerBase;
class PdmDataManager;
class PdmfmImageListListener;
class PdmfmImageManager;
class PdmLayerManager;
class PdmvAxeController;
class PdmvAxeMarkerList;
class PdmvDefaultActionsController;
class QAction;
class PdmvCrossPlotImageSource;
class PdmvMultiCrossPlotDataSrc;
class PdmvMultiCrossPlotSelectionManager;
class PdmxuCurveListListener;
class SgAxe;
class SgAxeArea;
class SgGrid;
class SgImage;
class SgLineSeries;
class SgPlotArea;
class SgPattern;
class SgPolygon;
class SgPointSeries;
class SgTextArea;
class SgVectorDataSrc;

// The cross-plot display: one point series per data item (curve pairs, a curve against its
// index, or the duplicated samples of a curve) on the plot the display script built, with the
// two unit-aware axis controllers, the default point styles and the regression line. The
// display owns its items (source, series and curve listener); the graphic owns the script's
// objects.
class PDMV_EXPORT PdmvMultiCrossPlotDisplay : public PdmvDisplay
{
    Q_OBJECT

public:
    enum CrossPlotType { CurvePair = 0, CurveIndex = 1, DupSamples = 2 };
    using CurvePairs = QList<QPair<PdmSharedConstWorkCurve, PdmSharedConstWorkCurve>>;
    // Styles shared by the items of one well or semantic, in the order the keys came; a null key
    // is the entry of the items without one.
    using WellStyleMap = QList<QPair<PdmSharedWell, PdmSharedSgStyle>>;
    using SemanticStyleMap = QList<QPair<PdmSharedSemantic, PdmSharedSgStyle>>;
    using ItemStyleMap = QHash<const PdmvMultiCrossPlotDataSrc *, PdmSharedSgStyle>;
    // The lithology curve of each well (null: the well has none).
    using WellLithoCurveMap = QList<QPair<PdmSharedWell, PdmSharedCurve>>;

    // Null, with the field and class named, when the script's table lacks one of its objects.
    static PdmvMultiCrossPlotDisplay *create(int crossPlotType, PdmvGraphic *host, LuaRef *table,
                                             PdmDataManager *dataManager, PdmLayerManager *layerManager,
                                             LithologyManagerBase *lithologyManager,
                                             const PdmSharedProject &project, QString *error);
    ~PdmvMultiCrossPlotDisplay() override;

    int crossPlotType() const { return m_crossPlotType; }
    // The kind's name for the viewer's title; empty for an unknown kind.
    QString crossPlotTypeName() const;
    // The pointer position in the work units, with the decimals of the semantics shown on each
    // axis (the first item whose data has one).
    void positionText(double x, double y, QString *xText, QString *yText) const;
    // Adds the curves as items of the display's kind; false when some were refused (the
    // reasons in messages). autoOrient puts a pair's curves on the axes that fit them.
    bool addCurves(const QList<PdmSharedConstWorkCurve> &curves, QStringList *messages, bool autoOrient);
    // style: the item's own marks (its pen) and fill (its brush), when given.
    bool addData(const QList<PdmSharedConstWorkCurve> &curves, QString *error,
                 const PdmSharedSgStyle &style = PdmSharedSgStyle());
    // Pairs of a curve list: two curves pair whatever their wells; more pair per well and group.
    static CurvePairs pairCurves(const QList<PdmSharedConstWorkCurve> &curves);
    // The curves to add when wells or curve groups are dropped: from each, the curve of each
    // axis by the semantic and name the axis shows (empty for a display without items).
    QList<PdmSharedConstWorkCurve> addCurvesOfDroppedItems(const QList<PdmSharedWell> &wells,
                                                           const QList<PdmSharedCurveGroup> &curveGroups) const;
    // Other curves for an item; false with the reason (the item keeps its curves).
    bool replaceCurves(PdmvMultiCrossPlotDataSrc *source, const QList<PdmSharedConstWorkCurve> &curves,
                       QString *error);
    void removeDataSrcs(const QList<PdmvMultiCrossPlotDataSrc *> &sources);
    void removeAllDataSrcs();
    QList<PdmvMultiCrossPlotDataSrc *> dataSources() const;
    PdmLayerManager *layerManager() const;
    LithologyManagerBase *lithologyManager() const;
    SgPointSeries *series(const PdmvMultiCrossPlotDataSrc *source) const;

    bool setWorkUnits(const Unit &x, const Unit &y, QString *errorText, bool skipRefresh) override;
    Unit workUnitX() const { return m_workUnitX; }
    Unit workUnitY() const { return m_workUnitY; }
    PdmDepthVisualizationMode workDatum() const { return m_workDatum; }
    // Items that cannot be read in the new datum leave.
    void setWorkDatum(const PdmDepthVisualizationMode &mode);
    int indexAxis() const { return m_indexAxis; }

    bool isLinearRegressionVisible() const { return m_linearRegressionVisible; }
    void setLinearRegressionVisible(bool on);
    void updateLinearRegression();
    SgLineSeries *linearRegression() const { return m_linearRegression.get(); }

    // Where the marks (0 per item, 1 by well, 2 by semantic) and their fill (the same, 3 by the
    // layer holding the point's depth, 4 by the well's lithology curve) come from; for a pair of
    // two wells or semantics, axis 1 takes the vertical curve's. Every item is styled again.
    void setPointStyling(int geometryStyleType, int fillStyleType, int geoStyleAxis, int fillStyleAxis,
                         const QSet<QString> &layerTypeFilter);
    // The styles the user edited: per item (used while the type is 0), the shared maps, the
    // layer types and lithology curves, and the four settings. Every item is styled again.
    void setSeriesStyleConfig(const ItemStyleMap &itemGeometryStyles, const WellStyleMap &geoStyleWellMap,
                              const SemanticStyleMap &geoStyleSemanticMap, const ItemStyleMap &itemFillStyles,
                              const WellStyleMap &fillStyleWellMap, const SemanticStyleMap &fillStyleSemanticMap,
                              const QSet<QString> &layerTypeFilter, const WellLithoCurveMap &wellToLithoCurveMap,
                              int geometryStyleType, int fillStyleType, int geoStyleAxis, int fillStyleAxis);
    int geometryStyleType() const { return m_geometryStyleType; }
    int fillStyleType() const { return m_fillStyleType; }
    int geoStyleAxis() const { return m_geoStyleAxis; }
    int fillStyleAxis() const { return m_fillStyleAxis; }
    QSet<QString> layerTypeFilter() const { return m_layerTypeFilter; }
    const WellStyleMap &geoStyleWellMap() const { return m_geoStyleWellMap; }
    const SemanticStyleMap &geoStyleSemanticMap() const { return m_geoStyleSemanticMap; }
    const WellStyleMap &fillStyleWellMap() const { return m_fillStyleWellMap; }
    const SemanticStyleMap &fillStyleSemanticMap() const { return m_fillStyleSemanticMap; }
    const WellLithoCurveMap &wellToLithoCurveMap() const { return m_wellToLithoCurveMap; }
    // The item's own styles (null for a source that is not shown).
    PdmSharedSgStyle itemGeometryStyle(const PdmvMultiCrossPlotDataSrc *source) const;
    PdmSharedSgStyle itemFillStyle(const PdmvMultiCrossPlotDataSrc *source) const;
    // The well's lithology code curves (semantic "lithologyinternalcode"), text curves left out.
    QList<PdmSharedCurve> lithologyCurvesOfWell(const PdmSharedWell &well) const;
    // Lithology and layer colours of the items follow the catalogues.
    void lithologiesChanged();
    void layersChanged();

    // Default point styles number n: mark type, size (mm) and pen colour; fill colour.
    static int defaultMarkType(int n);
    static double defaultMarkSize(int n);
    static QColor defaultGeometryColor(int n);
    static QColor defaultFillColor(int n);
    // The same as styles: a mark style with a pen only; a style with a brush only.
    static PdmSharedSgStyle defaultGeometryStyle(int n);
    static PdmSharedSgStyle defaultFillStyle(int n);

    SgPlotArea *plotArea() const { return m_plotArea; }
    SgPlotArea *selectionArea() const { return m_selectionArea; }
    SgAxe *hAxe() const { return m_hAxe; }
    SgAxe *vAxe() const { return m_vAxe; }
    SgTextArea *titleArea() const { return m_titleArea; }
    SgTextArea *subtitleArea() const { return m_subtitleArea; }
    SgTextArea *hAxeTitleArea() const { return m_hAxeTitleArea; }
    SgTextArea *vAxeTitleArea() const { return m_vAxeTitleArea; }
    SgTextArea *linearTitleArea() const { return m_linearTitleArea; }
    SgAxeArea *hAxeArea() const { return m_hAxeArea; }
    // The grids of the horizontal and the vertical axis.
    SgGrid *gridX() const { return m_gridX; }
    SgGrid *gridY() const { return m_gridY; }
    SgAxeArea *vAxeArea() const { return m_vAxeArea; }
    PdmvAxeController *xAxeController() const { return m_xAxeController.get(); }
    PdmvAxeController *yAxeController() const { return m_yAxeController.get(); }
    // Markers across the plot at values of the vertical axis (horizontal lines) and of the
    // horizontal axis (vertical lines).
    PdmvAxeMarkerList *hAxeMarkerList() const { return m_hAxeMarkerList.get(); }
    PdmvAxeMarkerList *vAxeMarkerList() const { return m_vAxeMarkerList.get(); }
    PdmvMultiCrossPlotSelectionManager *selectionManager() const { return m_selectionManager.get(); }
    // The tool bar's actions: the zoom group (tools 3, 6 and 9 with tip, locator, pan, history and
    // image saving) and the extra tools (25 rectangle and 16 polygon selection, 38 clearing).
    QList<QAction *> zoomActions() const;
    QList<QAction *> extraActions() const;
    PdmvDefaultActionsController *actionsController() const { return m_actionsController; }
    // The marks of the selected points and the regions that selected them, in the selection area.
    SgPointSeries *selectionMarks() const { return m_selectionMarks.get(); }
    int selectionMarkCount() const { return int(m_selectedX.size()); }
    QList<SgPolygon *> selectionPolygons() const;
    // The graphic's zoom task over the two controllers (the host gives it); its history is
    // cleared when data or units change, and it forgets the controllers when the display goes.
    void setSavedZoom(PdmvSavedTaskZoom *zoom) { m_savedZoom = zoom; }
    PdmvSavedTaskZoom *savedZoom() const { return m_savedZoom.data(); }
    // A world point in the plot area's device pixels (log axes included).
    QPointF toPixels(double x, double y) const;

    // The project's images, shared with the display (null: none can be shown).
    void setImageSource(const std::shared_ptr<const PdmvCrossPlotImageSource> &source) { m_imageSource = source; }
    // The project's image manager as the source (observed): an image it removes leaves the plot,
    // a change of its list places the shown ones again.
    void setImageManager(PdmfmImageManager *manager);
    // One project image behind the points, placed at its limits in the work units and datum.
    bool addBackgroundImage(const QString &imageId, QString *error);
    void removeBackgroundImage(const QString &imageId);
    // Shows exactly these images; the failures' texts in errors.
    void setBackgroundImages(const QSet<QString> &imageIds, QStringList *errors);
    // Places the shown images again; those that cannot be placed go. True when anything changed.
    bool refreshBackgroundImages(const QSet<QString> &imageIds);
    QSet<QString> backgroundImageIds() const;
    SgImage *backgroundImage(const QString &imageId) const;

    // Title masks: label templates over the shown curves ("%default%" the display's own text).
    void setMainTitleMask(const QString &mask);
    void setSubTitleMask(const QString &mask);
    void setAxisTitleMask(bool horizontal, const QString &mask);
    QString mainTitleMask() const { return m_mainTitleMask; }
    QString subTitleMask() const { return m_subTitleMask; }
    QString axisTitleMask(bool horizontal) const { return horizontal ? m_xAxeTitleMask : m_yAxeTitleMask; }
    // The keywords the masks may use for the shown curves, and their help texts in the same order.
    void titleKeywords(QStringList *keywords, QStringList *helpTexts) const;
    // Fills the listeners given (any may be null) with the curves of all items, of the
    // horizontal axis and of the vertical axis.
    void shownObjects(PdmxuCurveListListener *all, PdmxuCurveListListener *xObjects,
                      PdmxuCurveListListener *yObjects) const;

    // Exchanges the axes: units, limits, scales, title fonts (each title keeps its angle), grids,
    // marker lists, the styling axes and every item's sides (nothing for duplicates).
    void swapAxes();

    // A template fits the display's kind, the semantics and units shown (directly or with the
    // axes exchanged: swapped) and, on a log axis, data above 0.
    bool isTemplateCompatible(const PdmvCrossPlotTemplate &chart, bool *swapped, QString *error) const;
    // The template's limits, scales and units on the axes and its picture behind the points;
    // unchanged (the old template stays) on failure.
    bool applyTemplate(const PdmvCrossPlotTemplate &chart, QString *error);
    void removeTemplate();
    // After a change of data, units or scales: the template goes when it no longer fits, and its
    // picture follows the work units. True when the plot changed.
    bool recheckTemplate();
    const PdmvCrossPlotTemplate &currentTemplate() const { return m_currentTemplate; }
    SgImage *templateImage() const { return m_templateImage.get(); }

    // Axis limits from the data, axis titles, regression, redraw.
    void refreshAfterDataChange();

    // The whole display as a flat map: the items by their curves' identities, the settings, the
    // axes, the texts and the template.
    QVariantMap saveState() const;
    // Into a display just built: the items' curves are looked up among objects. Unknown
    // objects, styles and templates are skipped; curve lists that do not match restore nothing.
    void restoreState(const QList<PdmSharedObject> &objects, const QVariantMap &state);
    // The read-only view of one dimension of a curve; null for a text curve, a curve outside a
    // well's group, or a dimension the curve does not have.
    static PdmSharedConstWorkCurve dimensionWorkCurve(const PdmSharedCurve &curve, int dimension);

signals:
    void dataSrcAdded(PdmvMultiCrossPlotDataSrc *source);
    void dataSrcReplacedCurves(PdmvMultiCrossPlotDataSrc *source);
    void dataSrcAboutToBeRemoved(PdmvMultiCrossPlotDataSrc *source);
    void dataSrcRemoved();
    void axesWorkUnitChanged();
    void axesSwapped();
    void templateApplied();
    void templateRemoved();
    void backgroundImageAdded(const QString &imageId);
    void backgroundImageRemoved(const QString &imageId);
    void seriesStyleConfigChanged();
    // Colours by layer or lithology were computed again.
    void dataSrcZVectorUpdated();
    // An item's lithology curve left the model: its points lost their colours.
    void lithoCurveRemoved();
    void datumParamChanged();
    void idxUnitChanged();
    // A shown curve, group or well was renamed.
    void nameUpdated();
    // After a zoom: the rows of the points inside both axes' limits, as a selection record.
    void zoomDone(const QVariantMap &record);

public slots:
    // Announces the visible points (an item without points adds nothing).
    void zoomDoneSlot();
    // The four titles from their masks, then a redraw.
    void updateTitles();

private slots:
    void validateDataSrcSlot();
    void lithoCurveChanged();
    void drawSelection();
    // The lithology patterns changed: a redraw when a shown brush draws one.
    void lithoPatternChanged();
    void removeLostItems();

private:
    struct Item;

    PdmvMultiCrossPlotDisplay(int crossPlotType, PdmvGraphic *host, LuaRef *table, PdmDataManager *dataManager,
                              PdmLayerManager *layerManager, LithologyManagerBase *lithologyManager,
                              const PdmSharedProject &project);
    bool readObjects(QString *error);
    void createActions();
    void applyGeometryStyle(Item *item, const PdmSharedSgStyle &style);
    // The brush of the style (white without one), then the source's fill by the fill type.
    void applyFillStyle(Item *item, const PdmSharedSgStyle &style, const PdmSharedConstWorkCurve &lithologyCurve);
    void applyClassStyles(Item *item);
    void restyleItems();
    void refreshColouring(Item *item);
    // The style kept for the item's well or semantic (a default one, numbered by counter, when new).
    PdmSharedSgStyle sharedStyle(const Item *item, int type, int axis, bool geometry, int *counter);
    Item *itemOfSource(const PdmvMultiCrossPlotDataSrc *source) const;
    void removeItem(int position, bool refresh);
    // The graphic's painter resolves pattern brushes through the lithology manager's table.
    void setPainterPatterns(std::map<std::string, SgPattern *> *table);
    // The work units without checks: the controllers and the zoom history follow.
    void storeUnits(const Unit &x, const Unit &y);
    // Every item changed, then validated again; those that fail leave.
    void revalidateItems(const std::function<void(PdmvMultiCrossPlotDataSrc *)> &change);
    int itemOfListener(const QObject *listener) const;
    void setTitleTexts();
    // The four shared style maps and the lithology curves of the wells, from a state.
    void restoreStyleMaps(const QVariantMap &state);
    // The five text areas under their state keys.
    QList<QPair<QString, SgTextArea *>> stateTextAreas() const;

    int m_crossPlotType;
    int m_indexAxis = 1;
    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    QPointer<PdmLayerManager> m_layerManager;
    QPointer<LithologyManagerBase> m_lithologyManager;
    // The table given to the painter (the lithology manager's); null when none was given.
    std::map<std::string, SgPattern *> *m_patternTable = nullptr;
    int m_geometryStyleType = 0;
    int m_fillStyleType = 0;
    int m_geoStyleAxis = 0;
    int m_fillStyleAxis = 0;
    QSet<QString> m_layerTypeFilter;
    WellStyleMap m_geoStyleWellMap, m_fillStyleWellMap;
    SemanticStyleMap m_geoStyleSemanticMap, m_fillStyleSemanticMap;
    WellLithoCurveMap m_wellToLithoCurveMap;
    int m_geometryStyleCounter = 0;
    int m_fillStyleCounter = 0;
    Unit m_workUnitX;
    Unit m_workUnitY;
    PdmDepthVisualizationMode m_workDatum;
    bool m_workDatumFixed = false;
    bool m_batchRemoval = false;
    bool m_removalQueued = false;

    SgPlotArea *m_plotArea = nullptr;
    SgPlotArea *m_selectionArea = nullptr;
    SgAxe *m_vAxe = nullptr;
    SgAxe *m_hAxe = nullptr;
    SgTextArea *m_titleArea = nullptr;
    SgTextArea *m_subtitleArea = nullptr;
    SgTextArea *m_hAxeTitleArea = nullptr;
    SgTextArea *m_vAxeTitleArea = nullptr;
    SgTextArea *m_linearTitleArea = nullptr;
    SgGrid *m_gridX = nullptr;
    SgGrid *m_gridY = nullptr;
    SgAxeArea *m_hAxeArea = nullptr;
    SgAxeArea *m_vAxeArea = nullptr;
    OwnedPtr<PdmvAxeController> m_xAxeController;
    OwnedPtr<PdmvAxeController> m_yAxeController;
    OwnedPtr<PdmvAxeMarkerList> m_hAxeMarkerList;
    OwnedPtr<PdmvAxeMarkerList> m_vAxeMarkerList;
    OwnedPtr<PdmvMultiCrossPlotSelectionManager> m_selectionManager;
    // A child of the display.
    PdmvDefaultActionsController *m_actionsController = nullptr;
    QPointer<PdmvSavedTaskZoom> m_savedZoom;
    std::vector<double> m_selectedX, m_selectedY;
    OwnedPtr<SgVectorDataSrc> m_selectionMarksSource;
    OwnedPtr<SgPointSeries> m_selectionMarks;
    std::vector<OwnedPtr<SgPolygon>> m_selectionPolygons;

    QString m_mainTitleMask = QStringLiteral("%default%");
    QString m_subTitleMask = QStringLiteral("%default%");
    QString m_xAxeTitleMask = QStringLiteral("%default%");
    QString m_yAxeTitleMask = QStringLiteral("%default%");
    QString m_titleSeparator = QStringLiteral(", ");

    bool m_linearRegressionVisible = false;
    std::vector<double> m_regressionX{0, 0};
    std::vector<double> m_regressionY{0, 0};
    OwnedPtr<SgVectorDataSrc> m_regressionSource;
    OwnedPtr<SgLineSeries> m_linearRegression;

    std::shared_ptr<const PdmvCrossPlotImageSource> m_imageSource;
    QPointer<PdmfmImageManager> m_imageManager;
    // Follows the shown backgrounds: their removal, changes, moves and their wells' datum.
    QPointer<PdmfmImageListListener> m_imageListener;
    std::map<QString, OwnedPtr<SgImage>> m_backgroundImages;
    PdmvCrossPlotTemplate m_currentTemplate;
    OwnedPtr<SgImage> m_templateImage;

    // In insertion order, so that states and tests are stable.
    std::vector<OwnedPtr<Item>> m_items;
};

#endif
