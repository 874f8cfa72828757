#ifndef DISPLAYVIEWERGEOWIDGET_H
#define DISPLAYVIEWERGEOWIDGET_H

#include "displayViewerWidget.h"
#include "displayviewerExport.h"
#include "pdm.h"
#include "pdmvGeoTaskZoom.h"
#include "pdmvTaskSection.h"
#include "platformOwnedPtr.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <vector>

class QLabel;
class DisplayViewerGeoPanelWidget;
class DisplayViewerMapPanelWidget;
class GeoData;
class LithologyManagerBase;
class MapImage;
class PdmDataManager;
class PdmvDefaultActionsController;
class PdmvGeoDisplay;

class PdmvScaleComboBox;

class PdmvGraphic;
class PdmvScrollCanvas;
class PdmvWellGeoSeries;
class QAction;
class QItemSelectionModel;
class QSplitter;
class QtBusyProgressBar;
class SgLineSeries;
class SgSeries;
class SgStyle;
class SgVectorDataSrc;

// The map of a project: its wells as classification symbols with their names (selected ones
// highlighted), the ticked sections as lines, the compass rose and the scale bar.
class DISPLAYVIEWER_EXPORT DisplayViewerGeoWidget : public DisplayViewerWidget
{
    Q_OBJECT

public:
    // followAllWells: opened without a data selection, the viewer shows every well of the project
    // and takes in the wells added later.
    DisplayViewerGeoWidget(const PdmSharedProject &project, PdmDataManager *dataManager, GeoData *geoData,
                           LithologyManagerBase *lithologyManager, const QList<PdmSharedWell> &wells,
                           const QList<PdmSharedSection> &sections, const QVariantMap &state,
                           QtBusyProgressBar *busyBar, QItemSelectionModel *treeSelection, bool followAllWells,
                           QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerGeoWidget() override;

    // Null when the display script gave no map.
    PdmvGeoDisplay *geoDisplay() const { return m_display.get(); }
    PdmvGraphic *graphic() const { return m_graphic.get(); }
    PdmvScrollCanvas *scrollCanvas() const { return m_canvas; }
    // "Configurações...": the settings of the compass rose and the scale bar.
    QAction *configAction() const { return m_configAction; }
    PdmvWellGeoSeries *wellSeries() const { return m_wellSeries.get(); }
    // The true-scale zoom (task kind 3); null without a map.
    PdmvGeoTaskZoom *zoomTask() const { return m_zoom.data(); }
    PdmvScaleComboBox *scaleBox() const { return m_scaleBox; }
    // "Criar seção via mapa..." (task kind 33); null without a map.
    PdmvTaskSection *sectionTask() const { return m_sectionTask.data(); }
    QAction *sectionAction() const { return m_sectionAction; }
    // The tool bar entry of the scale box: shown for geographic and UTM projects only.
    QAction *scaleAction() const { return m_scaleAction; }
    // The wells in drawing order (selected ones last).
    const QList<PdmSharedWell> &shownWells() const { return m_shownWells; }
    // The wells given at creation; empty when the viewer follows all wells.
    QList<PdmSharedWell> displayedWells() const;
    QList<PdmSharedSection> shownSections() const;
    bool isTagShown(const QString &tag) const { return m_shownTags.contains(tag); }
    // The layers of a shown GIS data set (none when it is not drawn).
    QList<SgSeries *> geoSeriesOf(const QString &tag) const { return m_geoSeries.value(tag); }
    MapImage *mapImageOf(const QString &tag) const { return m_mapImages.value(tag); }
    // The legend order of the layers, top first: the first is drawn over the others (below the
    // wells). Tags shown later join at the bottom.
    QStringList layerOrder() const;
    void setLayerOrder(const QStringList &tags);
    // The legend of the layers and the map legend under it (hidden until asked for); null
    // without a map.
    DisplayViewerGeoPanelWidget *geoPanel() const { return m_geoPanel; }
    DisplayViewerMapPanelWidget *mapPanel() const { return m_mapPanel; }
    QList<PdmSharedGroupIndexRef> selectedGeoData() const;
    QList<PdmSharedSection> selectedSections() const;
    // The first action becomes the legend's context action.
    void setPanelContextAction(const QList<QAction *> &actions);

    QVariantMap saveStateAttributes() const;
    void setStateAttributes(const QVariantMap &state);

    // "section - <id>"; a section tag starts with "section".
    static QString sectionTag(PdmId id);
    static bool isSectionTag(const QString &tag);
    static PdmId sectionIdOfTag(const QString &tag);
    // The saved form of a tag: "s:<section id>" for a section, "g:<GIS data id>" for GIS data
    // ("g:<tag>" while the GIS data list does not know the tag).
    QString savedTagId(const QString &tag) const;
    // A saved id back to its tag (empty when nothing of the project answers it); a plain old id
    // is a section when the project has it, else GIS data of that id.
    QString tagOfSavedId(const QString &id) const;

signals:
    // 1 while the map legend is shown, else 0.
    void tipModeChanged(int mode);

public slots:
    void mapLegendMode(bool checked);
    void rebuildWells();
    void setGeoDataVisible(const QString &tag, bool visible);
    void wellAdded(const PdmWellHandle &well);
    void wellRemoved(const PdmWellHandle &well);
    void selectionChanged();
    void removeSection(const PdmSectionHandle &section);
    void rebuildSectionDataSrc();
    void ignoreVertexChanges();
    void monitoreVertexChanges();
    void warningMessageTask(const QString &text);
    void configRequested();
    void updateAllGeoDataLevel(bool updateCanvas = true);
    void geoDataRemoved(const PdmSharedGroupIndexRef &ref);
    void invalidateMapImage(const QString &tag);
    void geoProjectionChanged(const QString &tag, bool cached);
    void geoStyleChanged(const QString &tag, const QString &newStyle);
    void viewerVisibleGeoDataListRequested();
    void removeViewerVisibleGeoDataRequested(const QString &tag);
    void addViewerVisibleGeoDataRequested(const QString &tag);
    void comboScaleChanged(int scale);
    void startSectionTask();
    void projectionChanged();
    // The view grew past the canvas the map needs: more map at the same scale.
    void adjustScrollBar(bool width, bool height);
    void enableResize(bool enable);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Whether a GIS layer or section is shown or a well is drawn.
    bool showsContent() const;
    // The zoom task's warning and the count of wells without a position, as the display warning.
    void publishWarnings();
    void showUnplacedWells(const QStringList &names);
    // A raster map with a colour scale ticked in the legend becomes the map legend's subject,
    // and the map legend opens.
    void showLegendOfTickedMap(const QString &tag, bool visible);
    struct SectionLayer
    {
        std::vector<double> *x = nullptr;
        std::vector<double> *y = nullptr;
        OwnedPtr<SgVectorDataSrc> source;
        // Used by the series, which goes first.
        OwnedPtr<SgStyle> style;
        OwnedPtr<SgLineSeries> series;
    };

    void buildDisplay();
    void createPanels(const QList<PdmSharedSection> &sections);
    void createActions();
    bool changeGeoDataVisibility(const QString &tag, bool visible);
    bool showSection(const QString &tag);
    void hideSection(const QString &tag);
    int levelOf(const QString &tag);
    int geoDataTypeOf(const QString &tag) const;
    bool showGeoLayer(const QString &tag);
    void hideGeoLayer(const QString &tag);
    void rebuildGeoLayer(const QString &tag);
    void updateSectionLayer(const QString &tag);
    void updateWellSymbols();
    void redraw();
    void notifyMapUpdated();
    // The saved canvas, scale and scale polygon; the new map's values stay where a key is
    // missing or no number.
    void restoreCanvasState(const QVariantMap &state);

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    QPointer<GeoData> m_geoData;
    LithologyManagerBase *m_lithologyManager;
    QList<PdmSharedWell> m_wells;
    QList<PdmSharedWell> m_shownWells;
    QPointer<QItemSelectionModel> m_treeSelection;
    bool m_followAllWells;
    bool m_vertexChangesIgnored = false;

    PdmvScrollCanvas *m_canvas = nullptr;
    QSplitter *m_sideSplitter = nullptr;
    DisplayViewerGeoPanelWidget *m_geoPanel = nullptr;
    DisplayViewerMapPanelWidget *m_mapPanel = nullptr;
    OwnedPtr<PdmvGraphic> m_graphic;
    OwnedPtr<PdmvGeoDisplay> m_display;
    PdmvDefaultActionsController *m_controller = nullptr;
    QAction *m_configAction = nullptr;
    QPointer<PdmvGeoTaskZoom> m_zoom;
    QPointer<PdmvTaskSection> m_sectionTask;
    QAction *m_sectionAction = nullptr;
    PdmvScaleComboBox *m_scaleBox = nullptr;
    QAction *m_scaleAction = nullptr;
    bool m_mapUpdatesSuppressed = false;
    bool m_resizeTracking = true;
    // A new map takes its scale from the first real size of its view.
    bool m_fitOnFirstShow = true;
    // The view is the fit made for the wells of a map that had none, untouched since.
    bool m_fitsNewWells = false;

    std::vector<double> *m_wellX = nullptr;
    std::vector<double> *m_wellY = nullptr;
    std::vector<double> *m_wellZ = nullptr;
    // The zoom task's last warning and the shown wells left off for want of a position.
    QString m_zoomWarning;
    int m_unplacedWells = 0;
    // Over the map's corner: the wells left off for want of coordinates, by name.
    QLabel *m_unplacedLabel = nullptr;
    OwnedPtr<SgVectorDataSrc> m_wellSource;
    OwnedPtr<PdmvWellGeoSeries> m_wellSeries;

    QHash<QString, SectionLayer *> m_sectionLayers;
    QSet<QString> m_shownTags;
    // Owned: made for this viewer by the GIS data list.
    QHash<QString, QList<SgSeries *>> m_geoSeries;
    QHash<QString, MapImage *> m_mapImages;
    QStringList m_layerOrder;
};

#endif
