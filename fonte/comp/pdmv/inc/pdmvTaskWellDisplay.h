#ifndef PDMVTASKWELLDISPLAY_H
#define PDMVTASKWELLDISPLAY_H

#include "pdmvExport.h"
#include "sgtTask.h"

#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <string>

class MaskArea;
class PdmvDisplay;
class PdmvDisplayOverlay;
class PdmvDisplayOverlayManager;
class PdmvMultiWellDisplay;
class PdmvTrack;
class PdmvWellDisplay;
class QAction;
class QMenu;
class SgArea;
class SgGraphic;
class SgPainter;
class TipArea;

// The task through which the user picks a track of a well display by its header and works on it
// from a context menu. It highlights the header under the cursor and the picked one, shows the
// filter of a log header as a tip, and ends every menu entry in a signal with the track's column
// (0-based inside its well) and the well (0-based, -1 in a single-well display); it never changes
// the tracks itself. Column -2 with well -1 means nothing is selected.
class PDMV_EXPORT PdmvTaskWellDisplay : public QObject, public SgtTask
{
    Q_OBJECT

public:
    // Runs a built menu at a position; the action it triggers does the work. Tests choose the
    // entry here.
    typedef std::function<void(QMenu *menu, const QPoint &pos)> MenuRunner;
    // The filter text of a log track header at a device position; empty for none.
    typedef std::function<std::string(SgArea *header, int x, int y, SgPainter *painter)> FilterTextQuery;

    static constexpr int kHoverAlpha = 64;
    static constexpr int kSelectionAlpha = 128;

    explicit PdmvTaskWellDisplay(SgGraphic *graphic);
    ~PdmvTaskWellDisplay() override;

    bool handlesMode(int mode) override;
    void start(int mode) override;
    void stop() override;
    void reset() override;
    void mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt) override;
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl, bool alt) override;
    void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) override;
    void wheelEvent(int x, int y, int delta, bool shift, bool ctrl, bool alt) override;
    void keyPressEvent(int key, bool shift, bool ctrl, bool alt) override;
    void draw(bool isTop) override;
    void resized() override;
    bool isFinished() override;
    bool canStayUnder(int mode) override;
    void observedDestroyed(SgObserver *subject) override;

    // A new display gets a new overlay; the previous overlay leaves its manager first.
    void setWellDisplay(const QSharedPointer<PdmvWellDisplay> &display);
    void setMultiWellDisplay(const QSharedPointer<PdmvMultiWellDisplay> &display);
    void selectTrack(int column, int well);
    void disableMenu() { m_menuEnabled = false; }
    void clearSelection();
    void setSelectionEnabled(bool on) { m_selectionEnabled = on; }
    bool selectionEnabled() const { return m_selectionEnabled; }
    bool menuEnabled() const { return m_menuEnabled; }

    // The picked track, its column and well.
    void findSelectedTrack(QSharedPointer<PdmvTrack> *track, int *column, int *well);

    MaskArea *hoverMask() const { return m_hoverMask; }
    MaskArea *selectionMask() const { return m_selectionMask; }
    TipArea *filterTip() const { return m_filterTip; }
    PdmvDisplayOverlay *overlay() const;
    SgArea *pickedArea() const { return m_pickedArea; }
    int tipAnchorX() const { return m_tipX; }
    int tipAnchorY() const { return m_tipY; }
    // The entries of the menu being shown, by key.
    const QMap<QString, QAction *> &menuActions() const { return m_actions; }

    static void setMenuRunner(const MenuRunner &runner);
    static void setFilterTextQuery(const FilterTextQuery &query);

signals:
    void trackSelected(int column, int well);
    void insertTrack(int column, QString type, int well);
    void removeTrack(int column, int well);
    void moveTrack(int column, int offset, int well);
    void editLogs(int column, int well);
    void confLogs(int column, int well);
    void setImageSignal(int column, int well);
    void filterMarkerTypeSignal(int column, int well, QString type);
    void filterLayerTypeSignal(int column, int well, QString type);

private slots:
    void insertDepthTrackLeft();
    void insertLeftDepthTrackLeft();
    void insertLogTrackLeft();
    void insertLithoTrackLeft();
    void insertMarkerTrackLeft();
    void insertIhcTrackLeft();
    void insertImageTrackLeft();
    void insertBiostratTrackLeft();
    void insertLayerTrackLeft();
    void insertDepthTrackRight();
    void insertRightDepthTrackRight();
    void insertLogTrackRight();
    void insertLithoTrackRight();
    void insertMarkerTrackRight();
    void insertIhcTrackRight();
    void insertImageTrackRight();
    void insertBiostratTrackRight();
    void insertLayerTrackRight();
    void removeTrackSlot();
    void moveTrackLeft();
    void moveTrackRight();
    void editLogsSlot();
    void confLogsSlot();
    void setImage();
    void filterMarkerType();
    void filterLayerType();

private:
    void setDisplay(PdmvDisplay *display, PdmvDisplayOverlayManager *manager);
    MaskArea *createMaskArea(SgArea *over, int alpha);
    TipArea *createTipArea(SgArea *over);
    void addToGraphic(SgArea *area);
    template <class T> void removeArea(T **area);
    void removeHighlights();
    void refreshOverlay();
    void applySelection(int column, int well);
    void showTrackMenu();
    void insertTrackOfType(const QString &type, bool right);
    struct Picked
    {
        QSharedPointer<PdmvTrack> track;
        int column = -2;
        int well = -1;
    };
    // The picked track with its column and well; false when no track is picked.
    bool picked(Picked *p);
    QList<QSharedPointer<PdmvTrack>> tracksOf(int well);

    // Guarded, not shared: the display owns the graphic that owns this task.
    QPointer<PdmvWellDisplay> m_wellDisplay;
    QPointer<PdmvMultiWellDisplay> m_multiWellDisplay;
    // The display owns both and may go before the graphic that owns this task.
    QPointer<PdmvDisplayOverlayManager> m_overlayManager;
    QPointer<PdmvDisplayOverlay> m_overlay;
    SgGraphic *m_graphic;
    bool m_finished = false;
    MaskArea *m_hoverMask = nullptr;
    TipArea *m_filterTip = nullptr;
    int m_tipX = -1;
    int m_tipY = -1;
    MaskArea *m_selectionMask = nullptr;
    SgArea *m_pickedArea = nullptr;
    QMap<QString, QAction *> m_actions;
    bool m_selectionEnabled = true;
    bool m_menuEnabled = true;
};

#endif
