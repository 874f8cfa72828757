#ifndef DISPLAYVIEWERMULTIWELLWIDGET_H
#define DISPLAYVIEWERMULTIWELLWIDGET_H

#include "displayTemplateViewer.h"
#include "displayViewerWidget.h"

#include "pdm.h"
#include "pdmHandle.h"
#include "pdmStyle.h"
#include "pdmWell.h"

#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QMultiMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>

class DisplayViewerMarkerBaseObjectWidget;
class DisplayViewerMarkerBasePanelTableWidget;
class DisplayViewerLitoPanelWidget;
class SglLitoArea;
class DisplayViewerMultiWellEventHandler;
class LithologyManager;
class PdmDataManager;
class PdmMarkerManager;
class PdmfmImageManager;
class PdmvGraphic;
class PdmvLayerDrawManager;
class PdmvMultiWellActionsController;
class PdmvMultiWellDisplay;
class PdmvDatumComboButton;
class PdmvScaleComboBox;
class PdmvScrollCanvas;
class PdmvTaskWellDisplay;
class PdmvTrack;
class PdmvWellTaskManager;
class QtBusyProgressBar;
class QAction;
class QDialog;
class QSplitter;
class QVBoxLayout;
class SgAxe;
class SgPlotArea;

// The viewer of the multi-well display: several wells side by side, their tracks inserted,
// removed and moved per well, the vertical datum (flattening), the scale and the fixed header. It
// follows the project: a removed well rebuilds the display without it, a removed curve group
// drops its index style, a removed image leaves the image tracks.
class DISPLAYVIEWER_EXPORT DisplayViewerMultiWellWidget : public DisplayViewerWidget, public DisplayTemplateViewer
{
    Q_OBJECT
    Q_INTERFACES(DisplayTemplateViewer)
    // The slots' argument types, complete for the meta-object only.
    Q_MOC_INCLUDE("pdmCurve.h")
    Q_MOC_INCLUDE("pdmSection.h")
    Q_MOC_INCLUDE("sgAxe.h")
    Q_MOC_INCLUDE("sgPlotArea.h")

public:
    typedef QMultiMap<PdmSharedWell, QString> WellEntries;
    // Shows a warning; the default opens a message box.
    typedef std::function<void(QWidget *parent, const QString &title, const QString &text)> MessageSink;
    // Runs a modal dialog and gives its result; the default execs it.
    typedef std::function<int(QDialog *dialog)> DialogRunner;
    // Action numbers of the viewer's own actions.
    enum ActionId {
        ManageColumnsAct = 0, ManageLogsAct = 1, ConfigureLogsAct = 2, InsertDepthAct = 3, InsertAct = 4,
        InsertLogAct = 5, InsertLithoAct = 6, InsertIhcAct = 7, InsertMarkersAct = 8, InsertImageAct = 9,
        InsertBioStratAct = 10, InsertLayersAct = 11, RemoveAct = 12, MoveLeftAct = 13, MoveRightAct = 14,
        WellPositionsAct = 15, DatumAct = 17, AlignDatumAct = 18, EditDatumAct = 19, ClearDatumAct = 20,
        LayersDrawAct = 21
    };

    DisplayViewerMultiWellWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                 PdmfmImageManager *imageManager, PdmMarkerManager *markerManager,
                                 LithologyManager *lithologyManager, const QString &templatePath,
                                 const QList<PdmSharedWell> &wells, const QList<PdmSharedSection> &sections,
                                 const QList<PdmSharedCurve> &curves, const WellEntries &markers,
                                 const WellEntries &layers, const QVariantMap &state, int displayOption = 0,
                                 QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(),
                                 QtBusyProgressBar *busyBar = nullptr);
    ~DisplayViewerMultiWellWidget() override;

    static void setMessageSink(const MessageSink &sink);
    static void setDialogRunner(const DialogRunner &runner);
    // 10, 100, the usual well-log scales (200 to 5000) and the current scale (when not 0),
    // ascending, once each.
    static QList<int> scaleList(int current);

    QSharedPointer<PdmvMultiWellDisplay> multiWellDisplay() const { return m_display; }
    QWidget *templateViewerWidget() override;
    // Asks for the base well first (none asked for a single well).
    bool saveTemplate(const QString &name, const QString &path, const QString &description,
                      const QString &thumbnailTag, const QSet<QString> &groups) override;
    const QList<PdmSharedWell> &wells() const { return m_wells; }
    // A display of one well shows this well in its place, with the same tracks: rebuilt from the
    // display's template text (or the template it was opened with), else from the well's data.
    // False, with the display unchanged, when it shows several wells or the rebuild fails.
    bool replaceSingleWell(const PdmSharedWell &well);
    void enableMenusAndToolBar();
    void setExternalActions(const QList<QAction *> &actions);
    void saveStateAttributes(QVariantMap &state) const;
    // The curves of the well's log tracks, in track, axis and series order, once each.
    QList<PdmSharedCurve> curves(int well) const;
    // For each well of the display, the track that corresponds to the track at (well, column)
    // among the tracks of the kind: that track in its own well; the same rank of the kind, else the
    // first of the kind, in the others; null in a well without the kind.
    QList<QSharedPointer<PdmvTrack>> correspondingTracks(int well, int column, int kind) const;
    QAction *viewerAction(int id) const { return m_actions.value(id); }
    QAction *fixedHeaderAction() const { return m_fixedHeaderAct; }
    PdmvScaleComboBox *scaleBox() const { return m_scaleBox; }
    PdmvDatumComboButton *datumButton() const { return m_datumButton; }
    int selectedColumn() const { return m_selectedColumn; }
    int selectedWell() const { return m_selectedWell; }
    PdmvGraphic *graphic() const { return m_graphic; }
    // The side panel of the marker or layer edition and its depth table; null when none is open.
    DisplayViewerMarkerBaseObjectWidget *depthPanel() const;
    DisplayViewerMarkerBasePanelTableWidget *depthTable() const;
    // The depth panel's current marker or layer; null without a depth panel.
    PdmSharedMarkerBaseObject selectedMarkerObject() const;
    // The panel and table become the open ones (the open ones are deleted), beside and below
    // the display.
    void showDepthPanels(DisplayViewerMarkerBaseObjectWidget *panel, DisplayViewerMarkerBasePanelTableWidget *table);
    // A marker (layer) track in every well of the display that has none.
    void ensureMarkerTracks();
    void ensureLayerTracks();
    // The lithology editor panel; null when none is open.
    DisplayViewerLitoPanelWidget *litoPanel() const;
    // Gives every well of the display without a lithology profile one (an empty curve of
    // lithology ids over an interval index), all in one undo entry; the wells given one.
    int createAutomaticLithologies();
    // Whether every well of the display still in the project has a lithology curve.
    bool allWellsHaveLithologyCurves() const;
    // A click on a lithology track: the panel takes it for the well of the track.
    void litoClicked(double depth, SgPlotArea *area, SglLitoArea *lito);

signals:
    void geometryAltered();

public slots:
    void reloadDisplay(const QVariantMap &state, const QString &templatePath, const QList<PdmSharedWell> &wells,
                       const QList<PdmSharedSection> &sections, const QList<PdmSharedCurve> &curves,
                       const WellEntries &markers, const WellEntries &layers);
    void reloadDisplay(const QVariantMap &state, const QString &templatePath, const QList<PdmSharedWell> &wells,
                       const QList<PdmSharedSection> &sections, const QList<PdmSharedCurve> &curves,
                       const WellEntries &markers);
    void reloadDisplay(const QVariantMap &state, const QString &templatePath, const QList<PdmSharedWell> &wells,
                       const QList<PdmSharedSection> &sections, const QList<PdmSharedCurve> &curves);
    void setWellCurrentPositionProperty(double x, std::vector<double> y, std::vector<QString> curvesName);
    void changeWorkDatum(PdmDepthVisualizationMode datum);
    virtual void updateWidgetStatus(PdmStyle::Style attribute);
    void updateWidgetStatus();
    void wellRemoved(const PdmWellHandle &handle);
    void curveGroupDestroyed(const PdmCurveGroupHandle &handle);
    void imageRemoved(const QString &key);
    void updateImageProperties(const QString &key);
    void enterEventSlot() override;
    // The display organiser's: passed on unchanged to the event handler.
    void remoteDisplayEventHandler(const QString &eventName, const QVariantMap &eventData, int sender) override;
    void remoteDisplayDisconnectedHandler(int sender);

    void addTrack();
    void addDepthTrack();
    void addLogTrack();
    void addLithoTrack();
    void addIhcTrack();
    void addMarkerTrack(int well = -1);
    void addImageTrack();
    void addBioStratTrack();
    void addLayerTrack(int well = -1);
    void addLitoTrack(int well = -1);
    void insertTrack(int column, const QString &type, int well);
    void removeTrack();
    void removeTrack(int column, int well);
    void moveTrack(int column, int offset, int well);
    void moveLeft();
    void moveRight();
    void trackSelected(int column, int well);
    void editLogs();
    void editLogs(int column, int well);
    // "Configuração de camadas" on that marker or layer column and the like columns of the
    // other wells.
    void configureColumnTypes(int column, int well);
    void logTrackColunmConfigurationAction();
    void logConfigurationAction();
    void toolsDatum();
    void toolsAlignDatum();
    void toolsEditDatum();
    void wellPositioningConfiguration();
    void adjustDatum(const QList<SgAxe *> &axes, const QList<double> &depths);
    void clearDatum();
    // Opens the layer drawing's configuration dialog.
    void layersDrawConfig();
    void datumUpdated(const QList<double> &depths, int baseWell);
    void comboScaleChanged(int scale);
    void fixedHeaderTrackRequested();

    void markerActTriggered();
    void layerActTriggered();
    void lithoActTriggered();
    // Whether the edition of the mode may start: the mode is not running already and the
    // display's index is a length. Otherwise the task manager goes back to the tip mode.
    bool canOpenDepthPanel(int mode);
    void editMarker();
    void editLayer();
    void hideTopEdition();
    // A pick on a well's track: the panel's marker gets that depth in that well.
    void topClicked(double depth, SgPlotArea *area);

private:
    bool createDisplay(const QVariantMap &state, const QString &templatePath, const QList<PdmSharedWell> &wells,
                       const QList<PdmSharedSection> &sections, const QList<PdmSharedCurve> &curves,
                       const WellEntries &markers, const WellEntries &layers, int displayOption);
    void createLayerDrawManager();
    void connectTaskManager();
    void createToolBarAndMenu();
    void updateViewerProperties();
    void connectWells();
    QAction *makeAction(int id);
    void insertKind(const QString &type);
    void insertForWell(const QString &type, int well);
    void trackChanged(bool geometry);
    void ensureTracks(int type);
    bool hasLengthIndex();
    void closeDepthPanels();
    // A configuration dialog changed the display: laid out again and told.
    void dialogChangedDisplay();

    PdmDataManager *m_dataManager;
    PdmfmImageManager *m_imageManager;
    PdmMarkerManager *m_markerManager;
    LithologyManager *m_lithologyManager;
    PdmSharedProject m_project;
    PdmvGraphic *m_graphic = nullptr;
    QList<PdmSharedWell> m_wells;
    QList<PdmSharedSection> m_sections;
    QList<PdmSharedCurve> m_curves;
    QVariantMap m_state;
    QString m_templatePath;
    QVBoxLayout *m_layout = nullptr;
    QSplitter *m_hSplitter = nullptr;
    QSplitter *m_vSplitter = nullptr;
    QSharedPointer<PdmvMultiWellDisplay> m_display;
    PdmvScrollCanvas *m_canvas = nullptr;
    PdmvWellTaskManager *m_taskManager = nullptr;
    PdmvMultiWellActionsController *m_controller = nullptr;
    // Where the events of the page's linked displays go; the viewer's child, kept over rebuilds.
    DisplayViewerMultiWellEventHandler *m_eventHandler = nullptr;
    QMap<int, QAction *> m_actions;
    int m_selectedColumn = -2;
    int m_selectedWell = -1;
    PdmvTaskWellDisplay *m_trackTask = nullptr;
    QPointer<QAction> m_propertiesAction;
    PdmvLayerDrawManager *m_layerDrawManager = nullptr;
    PdmDepthVisualizationMode m_stateDatum;
    bool m_hasStateDatum = false;
    PdmvScaleComboBox *m_scaleBox = nullptr;
    QAction *m_fixedHeaderAct = nullptr;
    PdmvDatumComboButton *m_datumButton = nullptr;
    bool m_toolBarBuilt = false;
    QPointer<DisplayViewerMarkerBaseObjectWidget> m_depthPanel;
    QPointer<DisplayViewerMarkerBasePanelTableWidget> m_depthTable;
    QPointer<DisplayViewerLitoPanelWidget> m_litoPanel;
};

#endif
