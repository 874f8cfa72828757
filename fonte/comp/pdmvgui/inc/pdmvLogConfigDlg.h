#ifndef PDMVLOGCONFIGDLG_H
#define PDMVLOGCONFIGDLG_H

#include "pdmvguiExport.h"

#include "pdm.h"
#include "pdmvCurveDim.h"
#include "pdmvGridRecord.h"
#include "pdmvLimitsRecord.h"
#include "pdmvStyleRecord.h"

#include "ui_pdmvLogConfigDlg.h"
#include "platformOwnedPtr.h"

#include <QDialog>
#include <QHash>
#include <QItemSelection>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>

#include <QColor>

#include <functional>
#include <memory>

class LithologyManager;
class PdmvDisplay;
class PdmvLogTrack;
class PdmvMultiWellDisplay;
class PdmvWellDisplay;
class QtLineComponent;
class QtMarkerComponent;
class SgArea;
class SgAxe;
class SgGrid;
class SgPen;
class SgSeries;
class SgFont;
class QTreeWidgetItem;
class Unit;
class UnitMenu;

typedef QSharedPointer<PdmvDisplay> PdmvSharedDisplay;

// "Configuração de perfis": how a single-well or multi-well display presents its data, one
// well at a time. The display is read into records when the dialog opens; the pages edit the
// records, and "Ok", "Aplicar" and "Aplicar a todos" validate, store and write the changed
// records back inside one group of the display's change stack. The enabled state of "Aplicar"
// is the pending-edit flag.
class PDMVGUI_EXPORT PdmvLogConfigDlg : public QDialog, public Ui::PdmvLogConfigDlg
{
    Q_OBJECT

public:
    // Multi-well: a null well shows the display's first well.
    PdmvLogConfigDlg(const QSharedPointer<PdmvMultiWellDisplay> &display, const PdmSharedWell &well,
                     LithologyManager *lithologyManager, int selectedColumn, const QStringList &layerTypes,
                     QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    PdmvLogConfigDlg(const QSharedPointer<PdmvWellDisplay> &display, LithologyManager *lithologyManager,
                     int selectedColumn, const QStringList &layerTypes, QWidget *parent = nullptr,
                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmvLogConfigDlg() override;

    // The number of decimals of a number format for the value (the toolkit's precision for a
    // format with "M"); formatForDecimals is its inverse.
    static int formatDecimals(const QString &format, double value);
    static QString formatForDecimals(int decimals);

    // One header entry: a log track's axis, or the whole header of another column.
    struct HeaderRecord
    {
        enum Change { PresentationChanged = 1, TitleVerticalChanged = 2 };
        int presentation = -1;
        QSharedPointer<PdmvTrack> track;
        int column = 0;
        int axisIndex = -1;
        bool titleVertical = false;
        int changes = 0;
    };
    // The one header height (mm, as text) of a well's log tracks.
    struct HeaderHeightRecord
    {
        QList<QSharedPointer<PdmvTrack>> logTracks;
        QString height;
    };

    // The presentation of one well: the well's and display's values and, per column (track),
    // its header and background colours and its subtitle.
    struct ColorsRecord
    {
        enum DisplayChange { WellNameChanged = 1, DisplayBackgroundChanged = 2, WellHeaderChanged = 4 };
        enum ColumnChange {
            HeaderColorChanged = 1,
            BackgroundColorChanged = 2,
            SubTitleTextChanged = 4,
            ColspanChanged = 8,
            SubTitleColorChanged = 16,
            SubTitleVerticalChanged = 32,
            SubTitleFontChanged = 64,
            SubTitleTextSizeChanged = 128,
            SubTitleMinTextSizeChanged = 256,
            SubTitleHeightChanged = 512
        };
        QColor displayBackground;
        QColor wellHeaderColor;
        int columnCount = 0;
        QList<QColor> headerColors;
        QList<QColor> backgroundColors;
        QList<QTreeWidgetItem *> treeItems;
        bool showWellName = false;
        QStringList subTitleTexts;
        QList<int> colspans;
        QList<QColor> subTitleColors;
        QList<bool> subTitleVertical;
        // Copies with their marks cleared; null for a column without a mergeable subtitle.
        QList<std::shared_ptr<SgFont>> subTitleFonts;
        QList<int> subTitleTextSizes;
        QList<int> subTitleMinTextSizes;
        QStringList subTitleHeights;
        QList<QSharedPointer<PdmvTrack>> tracks;
        int displayChanges = 0;
        QList<int> columnChanges;
    };

    // Read-only views for the program's tests and benchmarks.
    int currentWellPosition() const { return currentWellIndex; }
    QList<LimitsRecord> limitsRecords(int well) const { return limitsMap.value(well); }
    int currentLimitsPosition() const { return currentLimitsRecord; }
    QList<GridRecord> gridRecords(int well) const { return gridsMap.value(well); }
    QList<StyleRecord> styleRecords(int well) const { return styleMap.value(well); }
    QList<HeaderRecord> headerRecords(int well) const { return headerMap.value(well); }
    HeaderHeightRecord headerHeightRecord(int well) const { return headerHeightMap.value(well); }
    ColorsRecord colorsRecord(int well) const { return colorsMap.value(well); }

signals:
    void dataChanged(PdmvSharedDisplay display, PdmSharedWell well);
    void applySelected();
    // The display was written ("Aplicar", "Aplicar a todos", a well change answered "Sim", "Ok"),
    // whatever button ends the dialog later.
    void displayWritten();

private slots:
    void okPressed();
    void applyPressed();
    void applyToAllPressed();
    void cancelPressed();
    void setDataChanged();
    void tabChanged(int index);
    void wellChanged(int index);
    void limitsAxeSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void limitsAutoModeChanged(bool on);
    void limitsLogModeChanged(bool on);
    void limitsShowSubdivsModeChanged(bool on);
    void limitsFontChangeRequested();
    void unitChanged(const Unit &unit);
    void styleClassifyModeChanged(int state);
    void styleLogSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void styleFillChangeRequested();
    void alignmentLog();
    void axesSpacerAutoModeChanged(bool on);
    void scaleHeaderConfig();
    void headerEnableFieldsPresentation();
    void headerSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void gridsGridSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void gridsVisibleChanged(bool on);
    void colorsColumnSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void subTitleFontChangeRequested();

private:
    // After an apply: "Aplicar" off, the focus and the default on "Ok".
    void disableApply();
    // What the frame runs for each tab, in tab order; a tab without a step leaves it empty.
    struct TabSteps
    {
        QWidget *page = nullptr;
        QTreeWidget *tree = nullptr;
        std::function<void(int well)> read;
        std::function<void()> fill;
        std::function<bool()> validate;
        std::function<void()> store;
        // True when the display changed; may ask for a relayout or a cleared track selection.
        std::function<bool(bool *relayout, bool *clearSelection)> apply;
        std::function<void()> refresh;
    };

    void init(bool multiWell);
    void setUpTabs();
    void fillWellCombo();
    void readAll();
    void fillAllTrees();
    static void fitTreeWidth(QTreeWidget *tree);
    // The item a tree's selection moved to and its record position (-2 for a group item);
    // null when the selection was emptied, which is then restored.
    static QTreeWidgetItem *selectedTreeItem(QTreeWidget *tree, const QItemSelection &selected,
                                             const QItemSelection &deselected, int *position);
    // Follows a tab's tree to the record selected in it, storing the record left; a group item
    // passes the selection to its first child.
    void followRecordSelection(QTreeWidget *tree, const QItemSelection &selected, const QItemSelection &deselected,
                               int *current, const std::function<void()> &store, const std::function<void()> &reload);
    // Shows the current record of a page; showing a record is no edit.
    void reloadRecordPage(const std::function<void()> &load, const std::function<void()> &update);
    void clearWellData();
    bool validateAll();
    void storeAllPages();
    void applyAll();
    void refreshPages();
    void emitDataChanged();
    void updateScaleFieldsState();
    PdmvDisplay *display() const;
    // The tracks of the well at that position, in column order.
    QList<QSharedPointer<PdmvTrack>> wellTracks(int well) const;
    // A track's kind, value axes and curves as its script gives them; while the display is read
    // into the records and the trees (readAndFill), each is asked of the script once.
    int trackType(const PdmvTrack *track) const;
    QList<SgAxe *> trackAxes(const PdmvLogTrack *log) const;
    QList<PdmvCurveDim> trackCurves(const PdmvLogTrack *log) const;
    // readAll, then the tree fillers, asking each track once.
    void readAndFill();
    int wellCount() const;

    // Limits tab.
    QList<LimitsRecord> readLimits(int well);
    void fillLimitsTree();
    void clearLimitsPage();
    void loadLimitsPage();
    void updateLimitsPage();
    bool validateLimitsPage();
    void storeLimitsPage();
    bool applyLimits();
    // What the records of one track share in one apply, looked up once for all of its axes.
    struct LimitsTrackLookups;
    bool applyLimitsRecord(LimitsRecord &record, bool shown, LimitsTrackLookups *lookups);
    // The header scale settings on the axis and on its backup axis in the track's header.
    static void applyScaleHeader(const ScaleHeaderSettings &settings, SgAxe *axe, PdmvTrack *track);
    void refreshLimitsPage();
    void reloadLimitsPage();
    // The tip format the display shows for the record's axis; false when it has none. styleKey:
    // the track's style key when the caller has it already.
    bool presentTipFormat(const LimitsRecord &record, QString *format, const QString *styleKey = nullptr) const;
    double majorStep(const LimitsRecord &record) const;
    static SgFont *copyFont(const SgFont *font);
    // A copy of the pen with its width in the display's pixels; null for a null pen.
    SgPen *penInPixels(const SgPen *pen) const;

    // Style tab.
    QList<StyleRecord> readStyle(int well);
    void fillStyleTree();
    void clearStylePage();
    void loadStylePage();
    void updateStylePage();
    void reloadStylePage();
    void storeStylePage();
    bool applyStyle();
    int sizeToPixels(double size, bool inMillimetres) const;
    double pixelsToMillimetres(int pixels) const;
    // The draw mode, line and symbols of an IHC track's series; true when it wrote any.
    bool applyIhcStyle(const StyleRecord &record);
    // The pens read the same on a page (whole pixels from 1 to 20).
    static bool samePagePen(const SgPen &a, const SgPen &b);

    // Header tab.
    // The axis' display name without a trailing " (unit)" of its first curve's unit.
    static QString axisTitleWithoutUnit(SgAxe *axe);
    QList<HeaderRecord> readHeader(int well, HeaderHeightRecord &heightRecord);
    void fillHeaderTree();
    void loadHeaderPage();
    void updateHeaderFieldsState();
    void storeHeaderPage();
    bool applyHeader(bool *relayout);

    // Grids tab.
    QList<GridRecord> readGrids(int well);
    void fillGridsTree();
    void clearGridsPage();
    void loadGridsPage();
    void updateGridsPage();
    void storeGridsPage();
    bool applyGrids();
    unsigned applyGridRecord(const QSharedPointer<PdmvTrack> &track, SgGrid *grid, const GridRecord &record,
                             unsigned earlier);
    void refreshGridsPage();
    void reloadGridsPage();
    // Presentation tab.
    ColorsRecord readColors(int well);
    void fillColorsTree();
    void loadColorsPage();
    void storeColorsPage();
    bool validateColorsPage();
    bool columnAlreadyMerged(int column, int firstColumn);
    void updateSubTitleFontButton();
    bool applyColors(bool *relayout, bool *clearSelection);
    // The column's item text: its kind and, for a log track, its first curves.
    QString colorsColumnName(const QSharedPointer<PdmvTrack> &track) const;
    SgArea *wellHeaderArea(int well) const;

    // "Aplicar a todos".
    bool applyToAllWells();
    void clearChangeMarks();
    bool carryLimits(int well);
    bool carryStyle(int well);
    bool carryHeader(int well);
    bool carryGrids(int well, bool horizontal);
    bool carryColors(int well);
    // The track of the well that corresponds to the current well's column (by the display's
    // table of corresponding tracks, else by position when the table is empty).
    QSharedPointer<PdmvTrack> correspondingTrack(int well, int column);
    QSharedPointer<PdmvTrack> findLimitsTarget(int well, int record, SgAxe **axe);
    QSharedPointer<PdmvTrack> findGridTarget(int well, int record, SgGrid **grid);
    QSharedPointer<PdmvTrack> findStyleTarget(int well, int record, SgSeries **series);
    static bool axesCorrespond(SgAxe *a, SgAxe *b);
    static bool seriesCorrespond(SgSeries *a, SgSeries *b);
    // The number of major divisions and of subdivisions the axis' scale now draws.
    static void presentDivisions(SgAxe *axe, int *divisions, int *subdivisions);

    QSharedPointer<PdmvMultiWellDisplay> multiWellDisplay;
    QSharedPointer<PdmvWellDisplay> wellDisplay;
    int currentTab = 0;
    PdmSharedWell currentWell;
    int currentWellIndex = 0;
    int selectedColumn = -2;
    QTreeWidgetItem *selectedLimitsItem = nullptr;
    UnitMenu *limitsUnitMenu = nullptr;
    // The unit the menu is to offer; filled when it opens (a page load does not rebuild it).
    QString m_unitMenuUnit;
    bool m_unitMenuStale = true;
    QStringList layerTypes;
    int currentLimitsRecord = -1;
    bool loadingPage = false;
    LithologyManager *lithologyManager = nullptr;
    QMap<int, QList<LimitsRecord>> limitsMap;
    QList<TabSteps> m_tabs;
    // The tracks of the well being read, asked of the display once for all the tabs' readers.
    const QList<QSharedPointer<PdmvTrack>> *m_tracksRead = nullptr;
    int m_tracksReadWell = -1;
    // What readAndFill asked of each track so far (see trackType); null outside it. A display
    // makes its track objects anew for each list it gives: an entry is for its object only.
    struct TrackReads
    {
        QPointer<const PdmvTrack> track;
        int type = -1;
        bool axesRead = false;
        QList<SgAxe *> axes;
        bool curvesRead = false;
        QList<PdmvCurveDim> curves;
    };
    OwnedPtr<QHash<const PdmvTrack *, TrackReads>> m_trackReads;
    TrackReads &trackReads(const PdmvTrack *track) const;
    QMap<int, QList<GridRecord>> gridsMap;
    int currentGridsRecord = -1;
    QtLineComponent *gridsMajorLineComponent = nullptr;
    QtLineComponent *gridsMinorLineComponent = nullptr;
    QMap<int, QList<StyleRecord>> styleMap;
    QMap<int, QList<HeaderRecord>> headerMap;
    QMap<int, HeaderHeightRecord> headerHeightMap;
    int currentHeaderRecord = -1;
    QMap<int, ColorsRecord> colorsMap;
    int currentColorsColumn = -1;
    int currentStyleRecord = -1;
    QtLineComponent *styleLineComponent = nullptr;
    QtMarkerComponent *styleMarkerComponent = nullptr;

    static QMap<int, QString> trackTypeNames;
};

#endif
