#ifndef DISPLAYVIEWERWELLWIDGET_H
#define DISPLAYVIEWERWELLWIDGET_H

#include "displayViewerWidget.h"
#include "displayTemplateViewer.h"

#include "pdm.h"
#include "pdmStyle.h"
#include "pdmWell.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <vector>

class DisplayViewerMarkerPanelWidget;
class LithologyManager;
class PdmDataManager;
class PdmMarkerManager;
class PdmfmImageManager;
class PdmvDatumComboButton;
class PdmvDefaultActionsController;
class PdmvGraphic;
class PdmvScrollCanvas;
class PdmvTaskWellDisplay;
class PdmvWellDisplay;
class QAction;
class QMenu;
class QSplitter;
class SgPlotArea;
class QToolBar;
class QtBusyProgressBar;

// The viewer of one well's log display. The display is built in the constructor from the saved
// state, the template or the well and its curves; when that fails the viewer keeps no display,
// shows why, and its tool bar and menu are disabled.
class DISPLAYVIEWER_EXPORT DisplayViewerWellWidget : public DisplayViewerWidget, public DisplayTemplateViewer
{
    Q_OBJECT
    Q_INTERFACES(DisplayTemplateViewer)

public:
    DisplayViewerWellWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                            PdmMarkerManager *markerManager, PdmfmImageManager *imageManager,
                            LithologyManager *lithologyManager, const QString &templateName,
                            const PdmSharedWell &well, const QList<PdmSharedCurve> &curves,
                            const QVariantMap &state, QtBusyProgressBar *busyBar, QWidget *parent = nullptr,
                            Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerWellWidget() override;

    // None when building the display failed.
    QSharedPointer<PdmvWellDisplay> wellDisplay() const;
    virtual bool hasWellDisplay() const;
    // Titles and status around the display; false without a display.
    virtual bool setupDisplay();
    // Each action goes to the tool bar and the menu.
    virtual void setExternalActions(const QList<QAction *> &actions);
    virtual PdmSharedWell well() const;
    // The curves of the display's log tracks, in track order, each once.
    virtual QList<PdmSharedCurve> curves() const;
    virtual QVariantMap saveStateAttributes() const;
    // Why the display could not be built; empty when it was.
    QString loadError() const;
    // Without a display or without a well the viewer's own actions are hidden; the tool bar
    // and the menu are enabled exactly when there is a display.
    void enableMenusAndToolBar();
    // The viewer's own action of that id (see the action table); null when it has none.
    QAction *viewerAction(int id) const;
    // Null until the viewer's actions are set up.
    PdmvDatumComboButton *datumButton() const;

    // The marker tool: its side panel chooses the marker; a click in the tracks places it at
    // that depth when the well has no depth for it yet. A top already in the well moves only
    // when it is grabbed: a press within the tool's tolerance of its line, a drag and a
    // release. Each change is one undo step; a click beside every top changes nothing.
    void editMarker();
    void hideTopEdition();
    void topClicked(double depth, SgPlotArea *area);
    void topPressed(double depth, double tolerance, SgPlotArea *area);
    void topReleased(double depth, bool dragged, SgPlotArea *area);
    // The key of the top a press grabbed and holds; empty when none.
    QString grabbedMarker() const { return m_grabbedMarker; }
    // Null unless the marker tool runs.
    DisplayViewerMarkerPanelWidget *markerPanel() const;

    QWidget *templateViewerWidget() override;
    bool saveTemplate(const QString &name, const QString &path, const QString &description,
                      const QString &thumbnailTag, const QSet<QString> &groups) override;

public slots:
    void enterEventSlot() override;
    // "Profundidade = x" then " name = value" for each named curve with a value, "%.2f" each.
    void setWellCurrentPositionProperty(double x, std::vector<double> y, std::vector<QString> curvesName);

protected:
    // For viewers that build their display themselves: no display, tool bar and menu made.
    explicit DisplayViewerWellWidget(QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());
    // The viewer's own actions after the display's standard tools; viewers that want only the
    // standard tools override it with nothing.
    virtual void setupViewerActions();

private slots:
    void trackSelected(int column);
    void addTrack();
    void addDepthTrack();
    void addLogTrack();
    void addLithoTrack();
    void addIhcTrack();
    void addMarkerTrack();
    void removeTrack();
    void moveLeft();
    void moveRight();
    void editLogs();
    // A kind the display cannot build, or a column outside 0..n, changes nothing.
    void insertTrack(int column, QString type);
    void removeTrack(int column, bool fixDepthTrack);
    void removeTrack(int column);
    void moveTrack(int column, int offset);
    // "Configuração de camadas" on that marker or layer column.
    void configureColumnTypes(int column);
    void logTrackColunmConfigurationAction();
    void logConfigurationAction();
    // Sets the datum on every index style of the display (never on the well).
    void changeWorkDatum(PdmDepthVisualizationMode workDatum);
    // Only the index unit and datum attributes recompute the status.
    void updateWidgetStatus(PdmStyle::Style style);
    void updateWidgetStatus();

private:
    // The one place the display is made: the host's creation of the single-well display.
    QSharedPointer<PdmvWellDisplay> createDisplay(const QString &templateName, const QVariantMap &state,
                                                  QString *error);
    void updateNames();
    void connectDisplaySignals();
    void setupMenusAndToolBar();
    // The display's standard tools (the actions controller's), in id order.
    void addStandardTools();
    // The controller's standard action of that id, once; null afterwards or without it.
    QAction *takeStandardAction(int id);
    void addDatumButton();
    void setDatumButtonMode(const PdmDepthVisualizationMode &mode);
    void addToolBarAction(QToolBar *toolBar, int id);
    void addMenuAction(QMenu *menu, int id);
    // Gives the first depth track the name of its place.
    void fixDepthTracks();
    void updateStatusTexts();
    void insertTrackAtCurrent(const QString &type);
    // A marker track right of the first depth track (first without one), unless the display
    // has one: the well's tops show in it and their lines cross the other tracks. Selects nothing.
    void ensureMarkerTrack();

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager = nullptr;
    PdmMarkerManager *m_markerManager = nullptr;
    PdmfmImageManager *m_imageManager = nullptr;
    LithologyManager *m_lithologyManager = nullptr;
    QtBusyProgressBar *m_busyBar = nullptr;
    PdmSharedWell m_well;
    QList<PdmSharedCurve> m_curves;
    PdmvScrollCanvas *m_canvas = nullptr;
    QSplitter *m_splitter = nullptr;
    QPointer<DisplayViewerMarkerPanelWidget> m_markerPanel;
    std::unique_ptr<PdmvGraphic> m_host;
    QSharedPointer<PdmvWellDisplay> m_display;
    QString m_loadError;
    QMap<int, QAction *> m_actionMap;
    PdmvTaskWellDisplay *m_trackTask = nullptr;
    PdmvDefaultActionsController *m_actionsController = nullptr;
    PdmvDatumComboButton *m_datumButton = nullptr;
    QAction *m_markerTool = nullptr;
    QString m_grabbedMarker;
    QWidget *m_parent = nullptr;
    int m_currentColumn = -2;
    // The datum the viewer starts with is no change of the user's.
    bool m_settingUp = false;
};

#endif
