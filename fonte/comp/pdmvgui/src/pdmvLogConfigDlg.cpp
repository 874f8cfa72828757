/*
 * Runs a tabbed dialog that edits the look of the tracks in a single-well or multi-well display.
 * Both constructors end in init, which builds the widgets, reads the settings into per-well
 * records and fills one tree per tab. A table of per-tab steps lets the shared code loop over the
 * tabs without knowing their contents. Edits go from widgets to records (store), then from records
 * to the display (apply), and the buttons that write validate first. currentWellIndex picks the
 * records in use, loadingPage mutes change tracking while pages are filled, and the enabled state
 * of applyBtn doubles as the unsaved-edits flag.
 */
#include "pdmvLogConfigDlg.h"

#include "callStack.h"
#include "pdmWell.h"
#include "pdmuWellSymbol.h"
#include "pdmvChangeStack.h"
#include "pdmvDisplay.h"
#include "pdmvGraphic.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "qtLineComponent.h"
#include "qtMarkerComponent.h"
#include "qtNumberText.h"
#include "unit.h"
#include "unitMenu.h"

#include <QDoubleValidator>
#include <QMenu>
#include <QStyle>
#include <QMessageBox>
#include <QScopeGuard>

// Static, so one dialog fills it for those that follow: init adds the translated names only while
// the map is still empty. The keys are the numbers that a track's type() returns, with gaps where
// no name is given.
QMap<int, QString> PdmvLogConfigDlg::trackTypeNames;

// Multi-well form. A null well falls back to the display's first one; with no display or an empty
// one, currentWell stays null. The matching currentWellIndex is not set here but by fillWellCombo,
// which init calls before any records are read.
PdmvLogConfigDlg::PdmvLogConfigDlg(const QSharedPointer<PdmvMultiWellDisplay> &display, const PdmSharedWell &well,
                                   LithologyManager *lithologyManager, int selectedColumn,
                                   const QStringList &layerTypes, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), multiWellDisplay(display), selectedColumn(selectedColumn), layerTypes(layerTypes),
      lithologyManager(lithologyManager)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::PdmvLogConfigDlg");
    currentWell = well;
    if (!currentWell && display && !display->wellList().isEmpty())
        currentWell = display->wellList().first();
    init(true);
}

// Single-well form. There is no well combo to fill, so the index is fixed at 0 here, and
// wellCount() answers 1 so that readAll fills just the records under key 0.
PdmvLogConfigDlg::PdmvLogConfigDlg(const QSharedPointer<PdmvWellDisplay> &display, LithologyManager *lithologyManager,
                                   int selectedColumn, const QStringList &layerTypes, QWidget *parent,
                                   Qt::WindowFlags flags)
    : QDialog(parent, flags), wellDisplay(display), selectedColumn(selectedColumn), layerTypes(layerTypes),
      lithologyManager(lithologyManager)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::PdmvLogConfigDlg");
    currentWell = display ? display->well() : PdmSharedWell();
    currentWellIndex = 0;
    init(false);
}

PdmvLogConfigDlg::~PdmvLogConfigDlg()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::~PdmvLogConfigDlg");
    // The records' tree items go with the trees; the records only let go of their shares.
    clearWellData();
}

// Builds m_tabs, the table that the shared code loops over. Its order is fixed: limits 0, style 1,
// grids 2, colors 3, header 4. refreshPages and tabChanged use the literal positions 0 and 2, and
// applyAll runs the apply steps in this order, so the limits reach the display before the grids
// compare themselves with it. Moving an entry means changing those places too.
void PdmvLogConfigDlg::setUpTabs()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::setUpTabs");
    TabSteps limits;
    limits.page = limitsTab;
    limits.tree = limitsTree;
    limits.read = [this](int well) { limitsMap[well] = readLimits(well); };
    limits.fill = [this]() { fillLimitsTree(); };
    limits.validate = [this]() { return validateLimitsPage(); };
    limits.store = [this]() { storeLimitsPage(); };
    limits.apply = [this](bool *, bool *) { return applyLimits(); };
    limits.refresh = [this]() { refreshLimitsPage(); };
    m_tabs << limits;
    TabSteps style;
    style.read = [this](int well) { styleMap[well] = readStyle(well); };
    style.fill = [this]() { fillStyleTree(); };
    style.store = [this]() { storeStylePage(); };
    style.apply = [this](bool *, bool *) { return applyStyle(); };
    TabSteps header;
    // The height record is replaced by a fresh one before readHeader receives it, so no height
    // from an earlier reading of the same well survives.
    header.read = [this](int well) {
        headerHeightMap[well] = HeaderHeightRecord();
        headerMap[well] = readHeader(well, headerHeightMap[well]);
    };
    header.fill = [this]() { fillHeaderTree(); };
    header.store = [this]() { storeHeaderPage(); };
    header.apply = [this](bool *relayout, bool *) { return applyHeader(relayout); };
    TabSteps grids;
    grids.read = [this](int well) { gridsMap[well] = readGrids(well); };
    grids.fill = [this]() { fillGridsTree(); };
    grids.store = [this]() { storeGridsPage(); };
    grids.apply = [this](bool *, bool *) { return applyGrids(); };
    grids.refresh = [this]() { refreshGridsPage(); };
    TabSteps colors;
    colors.read = [this](int well) { colorsMap[well] = readColors(well); };
    colors.fill = [this]() { fillColorsTree(); };
    colors.validate = [this]() { return validateColorsPage(); };
    colors.store = [this]() { storeColorsPage(); };
    colors.apply = [this](bool *relayout, bool *clearSelection) { return applyColors(relayout, clearSelection); };
    // The other tabs are laid out in the form; each joins the tab widget with its steps.
    const QList<QPair<QWidget *, QTreeWidget *>> later = {
        {styleTab, styleTree}, {gridsTab, gridsTree}, {colorsTab, colorsTree}, {headerTab, headerTree}};
    // The steps above still lack their page and tree; this loop pairs them up by page pointer. The
    // order of the list, not that of the declarations above, decides the positions in m_tabs.
    for (const auto &tab : later) {
        TabSteps steps = tab.first == gridsTab    ? grids
                         : tab.first == styleTab  ? style
                         : tab.first == colorsTab ? colors
                                                  : header;
        steps.page = tab.first;
        steps.tree = tab.second;
        m_tabs << steps;
        if (!steps.read)
            tabWidget->removeTab(tabWidget->indexOf(tab.first));
    }
}

// Order matters throughout: widgets first, then the tab table that keeps pointers to them, then
// the well index, then reading and filling, and the connections that react to edits last.
// Connecting those earlier would make the first fill look like user edits.
void PdmvLogConfigDlg::init(bool multiWell)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::init");
    setupUi(this);
    // The line and marker components wrap controls that setupUi has just created and let the pages
    // exchange whole pens with them. Parenting them to the dialog makes Qt delete them along with
    // it.
    gridsMajorLineComponent = new QtLineComponent(gridsMajorLineStyleCmb, gridsMajorLineWidthSpb,
                                                  gridsMajorLineColorPicker, nullptr, nullptr, nullptr, nullptr);
    gridsMajorLineComponent->setParent(this);
    gridsMinorLineComponent = new QtLineComponent(gridsMinorLineStyleCmb, gridsMinorLineWidthSpb,
                                                  gridsMinorLineColorPicker, nullptr, nullptr, nullptr, nullptr);
    gridsMinorLineComponent->setParent(this);
    styleLineComponent = new QtLineComponent(styleLineStyleCmb, styleLineWidthSpb, styleLineColorPicker, nullptr,
                                             nullptr, nullptr, nullptr);
    styleLineComponent->setParent(this);
    styleMarkerComponent = new QtMarkerComponent(styleMarkStyleCmb, styleMarkSizeSpb, styleMarkBorderColorPicker,
                                                 styleMarkFillColorPicker);
    styleMarkerComponent->setParent(this);
    setUpTabs();
    if (trackTypeNames.isEmpty()) {
        trackTypeNames.insert(0, tr("profundidade"));
        trackTypeNames.insert(1, tr("perfil"));
        trackTypeNames.insert(2, tr("litologia"));
        trackTypeNames.insert(5, tr("ihc"));
        trackTypeNames.insert(6, tr("marcador"));
        trackTypeNames.insert(7, tr("imagem"));
        trackTypeNames.insert(8, tr("bioestratigrafia"));
        trackTypeNames.insert(9, tr("camada"));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{workDatumComboBox, workDatumLabel, tvdLabel, tvdCheckbox})
        w->hide();
    // currentWellIndex has to be settled here, because readAndFill further down fills the trees
    // from the records under that index. With a single well there is nothing to choose and no
    // other well to carry settings to, so both controls are hidden.
    if (multiWell) {
        fillWellCombo();
        if (wellCount() == 1) {
            wellFrame->hide();
            applyToAllBtn->hide();
        }
    } else {
        wellFrame->hide();
        applyToAllBtn->hide();
    }
    for (const TabSteps &tab : m_tabs) {
        tab.tree->setColumnCount(1);
        tab.tree->setHeaderHidden(true);
        tab.tree->setItemsExpandable(false);
        tab.tree->setRootIsDecorated(false);
    }
    // Every number field reads the decimal comma and the decimal point alike.
    for (QLineEdit *edit :
         {limitsFirstLed, limitsLastLed, limitsLeftBackupLed, limitsRightBackupLed, limitsIntervalLed})
        edit->setValidator(new QtNumberValidator(edit));
    // Standard notation keeps exponent forms such as 1e2 from being accepted as a height, although
    // 100 lies within the range of 25 to 120.
    auto *heights = new QDoubleValidator(25.0, 120.0, 4, headerHeightLed);
    heights->setNotation(QDoubleValidator::StandardNotation);
    headerHeightLed->setValidator(heights);

    auto *unitMenu = new QMenu(tr("Unidade"), this);
    limitsUnitMenu = new UnitMenu(unitMenu, Unit(), Unit(), Unit());
    limitsUnitMenu->setParent(unitMenu);
    limitsUnitBtn->setMenu(unitMenu);
    limitsUnitBtn->setPopupMode(QToolButton::InstantPopup);
    connect(limitsUnitMenu, &UnitMenu::unitChanged, this, &PdmvLogConfigDlg::unitChanged);
    // The unit menu is rebuilt when it is about to open, and only if m_unitMenuStale says that the
    // unit changed since the last time. Whoever changes m_unitMenuUnit must set that flag, or the
    // menu keeps offering the former units.
    connect(unitMenu, &QMenu::aboutToShow, this, [this]() {
        if (!m_unitMenuStale)
            return;
        limitsUnitMenu->setUnits(Unit(m_unitMenuUnit), Unit(), Unit());
        m_unitMenuStale = false;
    });

    classifyFilterCmb->addItem(tr("Nenhum filtro"));
    classifyFilterCmb->addItems(layerTypes);

    // Set before the first fill, so that setDataChanged, already connected to the scale button on
    // the next lines, does not enable applyBtn while the pages receive their values. It is lowered
    // again once the first item has been selected.
    loadingPage = true;
    connect(_scaleAutoRdb, &QRadioButton::toggled, this, &PdmvLogConfigDlg::axesSpacerAutoModeChanged);
    connect(_scaleAutoRdb, &QRadioButton::toggled, this, &PdmvLogConfigDlg::setDataChanged);
    readAndFill();
    applyBtn->setEnabled(false);
    // Enter goes forward: "Ok" is the default, and "Cancelar" never takes Enter (Escape cancels).
    okBtn->setDefault(true);
    cancelBtn->setAutoDefault(false);

    connect(okBtn, &QPushButton::clicked, this, &PdmvLogConfigDlg::okPressed);
    connect(applyBtn, &QPushButton::clicked, this, &PdmvLogConfigDlg::applyPressed);
    connect(applyToAllBtn, &QPushButton::clicked, this, &PdmvLogConfigDlg::applyToAllPressed);
    connect(cancelBtn, &QPushButton::clicked, this, &PdmvLogConfigDlg::cancelPressed);
    connect(wellCmb, qOverload<int>(&QComboBox::currentIndexChanged), this, &PdmvLogConfigDlg::wellChanged);
    currentTab = 0;
    connect(tabWidget, &QTabWidget::currentChanged, this, &PdmvLogConfigDlg::tabChanged);
    // The selection handlers are connected after the first fill, so selections made while the
    // trees were being built do not reach them. The setCurrentItem call further down does go
    // through limitsAxeSelectionChanged.
    connect(limitsTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PdmvLogConfigDlg::limitsAxeSelectionChanged);
    connect(gridsTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PdmvLogConfigDlg::gridsGridSelectionChanged);
    connect(styleTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PdmvLogConfigDlg::styleLogSelectionChanged);
    connect(headerTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PdmvLogConfigDlg::headerSelectionChanged);
    connect(gridsVisibleChk, &QCheckBox::toggled, this, &PdmvLogConfigDlg::gridsVisibleChanged);
    connect(colorsTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PdmvLogConfigDlg::colorsColumnSelectionChanged);
    connect(subTitleFontBtn, &QPushButton::clicked, this, &PdmvLogConfigDlg::subTitleFontChangeRequested);
    connect(styleFillBtn, &QPushButton::clicked, this, &PdmvLogConfigDlg::styleFillChangeRequested);
    if (selectedLimitsItem) {
        // Nothing was typed on the first page yet: it is left without checking or storing it.
        currentLimitsRecord = -1;
        limitsTree->setCurrentItem(selectedLimitsItem);
    }

    connect(limitsAutoRdb, &QRadioButton::toggled, this, &PdmvLogConfigDlg::limitsAutoModeChanged);
    connect(limitsLogChk, &QCheckBox::toggled, this, &PdmvLogConfigDlg::limitsLogModeChanged);
    connect(limitsShowSubdivsChk, &QCheckBox::toggled, this, &PdmvLogConfigDlg::limitsShowSubdivsModeChanged);
    connect(limitsFontBtn, &QPushButton::clicked, this, &PdmvLogConfigDlg::limitsFontChangeRequested);
    connect(classifyChk, &QCheckBox::stateChanged, this, &PdmvLogConfigDlg::styleClassifyModeChanged);
    loadingPage = false;

    // textEdited fires for typing but not for setText, so loading a page into these fields does
    // not count as an edit.
    for (QLineEdit *edit : {limitsTitleLed, limitsFirstLed, limitsLastLed, limitsLeftBackupLed, limitsRightBackupLed,
                            limitsIntervalLed, headerSubtitleLed, subTitleHeightLed, subTitleColspanLed,
                            headerHeightLed})
        connect(edit, &QLineEdit::textEdited, this, &PdmvLogConfigDlg::setDataChanged);
    // This field needs textChanged instead: unitChanged writes the chosen symbol with setText,
    // which emits no textEdited, and a unit picked from the menu would otherwise leave applyBtn
    // disabled.
    connect(limitsUnitLed, &QLineEdit::textChanged, this, &PdmvLogConfigDlg::setDataChanged);
    for (QAbstractButton *button :
         std::initializer_list<QAbstractButton *>{limitsAutoRdb, limitsInvChk, limitsLogChk, limitsShowSubdivsChk,
                                                  gridsVisibleChk, showWellNameChk, subTitleVerticalChk,
                                                  headerTitleVerticalChk})
        connect(button, &QAbstractButton::toggled, this, &PdmvLogConfigDlg::setDataChanged);
    for (QSpinBox *box : {limitsSubdivSpb, numericFormatSpb, tipNumericFormatSpb, styleLineWidthSpb, styleMarkSizeSpb,
                          gridsMajorLineWidthSpb, gridsMajorDivisionsSpb, gridsMinorLineWidthSpb,
                          gridsMinorSubdivisionsSpb})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &PdmvLogConfigDlg::setDataChanged);
    for (QComboBox *box : {workDatumComboBox, styleTypeCmb, styleLineStyleCmb, styleMarkStyleCmb,
                           gridsMajorLineStyleCmb, gridsMinorLineStyleCmb, headerPresentationCmb, classifyFilterCmb})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &PdmvLogConfigDlg::setDataChanged);
    for (QCheckBox *box : {tvdCheckbox, interpolateChk, classifyChk})
        connect(box, &QCheckBox::stateChanged, this, &PdmvLogConfigDlg::setDataChanged);
    for (QtColorPicker *picker :
         {styleLineColorPicker, styleMarkBorderColorPicker, styleMarkFillColorPicker, gridsMajorLineColorPicker,
          gridsMinorLineColorPicker, colorsDisplayBackgroundPkr, colorsWellHeaderPkr, colorsColumnHeaderPkr,
          colorsColumnBackgroundPkr, colorsColumnSubTitlePkr})
        connect(picker, &QtColorPicker::colorChanged, this, &PdmvLogConfigDlg::setDataChanged);
    connect(scaleHeaderConfigBtn, &QPushButton::clicked, this, &PdmvLogConfigDlg::scaleHeaderConfig);
    connect(alinhadoBtn, &QPushButton::clicked, this, &PdmvLogConfigDlg::alignmentLog);
    connect(headerPresentationCmb, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PdmvLogConfigDlg::headerEnableFieldsPresentation);
    for (QtColorPicker *picker : {colorsDisplayBackgroundPkr, colorsWellHeaderPkr, colorsColumnHeaderPkr,
                                  colorsColumnBackgroundPkr, colorsColumnSubTitlePkr})
        picker->standardColors();
    // If the form comes up on another tab, this emits currentChanged, but tabChanged finds
    // currentTab already at 0 and returns without carrying a selection over.
    tabWidget->setCurrentWidget(limitsTab);
}

// The multi-well display wins when set; each constructor sets just one of the two pointers. The
// result is null if the dialog was given a null display, so callers test it before use.
PdmvDisplay *PdmvLogConfigDlg::display() const
{
    if (multiWellDisplay)
        return multiWellDisplay.data();
    return wellDisplay.data();
}

// While readAll is working on a well, the answer is a copy of the list it already holds, which
// spares one query per tab. Outside that, the display is asked afresh. For a single-well display
// the well argument plays no part.
QList<QSharedPointer<PdmvTrack>> PdmvLogConfigDlg::wellTracks(int well) const
{
    if (m_tracksRead && well == m_tracksReadWell)
        return *m_tracksRead;
    if (multiWellDisplay)
        return multiWellDisplay->trackListByTemplate(well, QString());
    if (wellDisplay)
        return wellDisplay->trackListByTemplate(QString());
    return QList<QSharedPointer<PdmvTrack>>();
}

void PdmvLogConfigDlg::readAndFill()
{
    // Reading and filling change nothing on the display: its tracks' kinds, axes and curves hold
    // from the first reader to the last filler.
    m_trackReads = std::make_unique<QHash<const PdmvTrack *, TrackReads>>();
    // The cache lives no longer than this call, on whatever path it is left. Kept longer, it would
    // go on answering with the types, axes and curves from before an apply.
    const auto done = qScopeGuard([this]() { m_trackReads.reset(); });
    readAll();
    fillAllTrees();
}

// Finds or creates the cache entry of a track. Call it only while m_trackReads is set, as the
// callers below check. The reference points into the hash, and adding another track may move the
// entries, so use it at once and do not hold it across a second call.
PdmvLogConfigDlg::TrackReads &PdmvLogConfigDlg::trackReads(const PdmvTrack *track) const
{
    TrackReads &reads = (*m_trackReads)[track];
    // Another object at the address of one gone.
    if (reads.track != track) {
        reads = TrackReads();
        reads.track = track;
    }
    return reads;
}

// Null gives -1, which matches no key in trackTypeNames. In the cache a negative type means "not
// asked yet", so type 0, the depth track, is remembered like the others.
int PdmvLogConfigDlg::trackType(const PdmvTrack *track) const
{
    if (!track)
        return -1;
    if (!m_trackReads)
        return track->type();
    TrackReads &reads = trackReads(track);
    if (reads.type < 0)
        reads.type = track->type();
    return reads.type;
}

// Lists the axes in yAxe index order; a null log gives an empty list.
QList<SgAxe *> PdmvLogConfigDlg::trackAxes(const PdmvLogTrack *log) const
{
    const auto ask = [log]() {
        QList<SgAxe *> axes;
        const int n = log ? log->numYAxes() : 0;
        for (int i = 0; i < n; ++i)
            axes << log->yAxe(i);
        return axes;
    };
    if (!m_trackReads || !log)
        return ask();
    TrackReads &reads = trackReads(log);
    // A separate flag, not an empty list, tells that the axes were read; a track without axes is
    // thus asked once and not at every call.
    if (!reads.axesRead) {
        reads.axes = ask();
        reads.axesRead = true;
    }
    return reads.axes;
}

QList<PdmvCurveDim> PdmvLogConfigDlg::trackCurves(const PdmvLogTrack *log) const
{
    if (!log)
        return QList<PdmvCurveDim>();
    if (!m_trackReads)
        return log->curveList();
    TrackReads &reads = trackReads(log);
    if (!reads.curvesRead) {
        reads.curves = log->curveList();
        reads.curvesRead = true;
    }
    return reads.curves;
}

// Bounds the loop in readAll and the index check in wellChanged. A dialog without a multi-well
// display counts as one well, even when its display is null.
int PdmvLogConfigDlg::wellCount() const
{
    return multiWellDisplay ? int(multiWellDisplay->wellList().size()) : 1;
}

// Adds one entry per element of wellList(), with an empty name for a null well, so that a combo
// position can be used directly as a well index. Skipping null wells would shift the entries after
// them onto the wrong records.
void PdmvLogConfigDlg::fillWellCombo()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::fillWellCombo");
    currentWellIndex = -1;
    const QList<PdmSharedWell> wells = multiWellDisplay ? multiWellDisplay->wellList() : QList<PdmSharedWell>();
    const QSignalBlocker blocker(wellCmb);
    for (int i = 0; i < wells.size(); ++i) {
        const PdmSharedWell &well = wells.at(i);
        const QIcon icon(PdmuWellSymbol::pixmapForName(well ? well->reclassification() : QString(), Qt::black, 22));
        wellCmb->addItem(icon, well ? well->name() : QString(), QVariant());
        if (well && well == currentWell)
            currentWellIndex = i;
    }
    // A well the display no longer shows: its first (the viewer never opens a display without).
    if (currentWellIndex < 0 && !wells.isEmpty()) {
        currentWellIndex = 0;
        currentWell = wells.first();
    }
    // With no wells the combo shows -1, but currentWellIndex then becomes 0, so the record maps
    // are still indexed with a regular key and simply give empty lists.
    wellCmb->setCurrentIndex(currentWellIndex);
    if (currentWellIndex < 0)
        currentWellIndex = 0;
}

// Reads the records of all wells, not just those of the one on show, one well at a time through
// each tab's read step.
void PdmvLogConfigDlg::readAll()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::readAll");
    const int n = wellCount();
    for (int i = 0; i < n; ++i) {
        // Reading changes nothing on the display: its track list holds for every tab.
        const QList<QSharedPointer<PdmvTrack>> tracks = wellTracks(i);
        m_tracksRead = &tracks;
        m_tracksReadWell = i;
        // m_tracksRead points at the local list above. The guard is declared after that list, so
        // it clears the pointer before the list is destroyed and wellTracks is never left with a
        // dangling one.
        const auto done = qScopeGuard([this]() { m_tracksRead = nullptr; });
        for (const TabSteps &tab : m_tabs) {
            if (tab.read)
                tab.read(i);
        }
    }
}

void PdmvLogConfigDlg::fillAllTrees()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::fillAllTrees");
    for (const TabSteps &tab : m_tabs) {
        if (tab.fill) {
            // Filling comes before fitting because the width is measured from the items now in the
            // tree.
            tab.fill();
            fitTreeWidth(tab.tree);
        }
    }
}

// Turns a selection change into the item and its record position, taken from Qt::UserRole. A group
// heading carries no such data and gives -2, distinct from the -1 that the pages use for "no
// record". When null is returned because the selection was emptied, *position is left as the
// caller set it.
QTreeWidgetItem *PdmvLogConfigDlg::selectedTreeItem(QTreeWidget *tree, const QItemSelection &selected,
                                                    const QItemSelection &deselected, int *position)
{
    // A tree always keeps one item selected: an emptied selection is restored.
    if (selected.indexes().isEmpty()) {
        if (!deselected.indexes().isEmpty()) {
            QItemSelectionModel *model = tree->selectionModel();
            // Without the blocker, restoring the selection would emit selectionChanged and call
            // the handler again from within itself.
            const QSignalBlocker blocker(model);
            model->select(deselected, QItemSelectionModel::Select);
            model->setCurrentIndex(deselected.indexes().first(), QItemSelectionModel::Select);
        }
        return nullptr;
    }
    QTreeWidgetItem *item = tree->itemFromIndex(selected.indexes().first());
    const QVariant data = item ? item->data(0, Qt::UserRole) : QVariant();
    *position = data.isValid() ? data.toInt() : -2;
    return item;
}

void PdmvLogConfigDlg::fitTreeWidth(QTreeWidget *tree)
{
    // Wide enough for its items (titles with units, a desktop's larger font) without a
    // horizontal scroll bar, yet never taking the page's room.
    const int minimum = 140;
    const int maximum = 260;
    tree->ensurePolished();
    // QTreeView narrows sizeHintForColumn to protected, while the base class has it public; the
    // cast is what lets it be called here.
    const int items = static_cast<QAbstractItemView *>(tree)->sizeHintForColumn(0);
    const int needed = items + 2 * tree->frameWidth() + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    // For items 150 wide, a frame of 1 and a scroll bar of 16, needed is 168: the minimum becomes
    // 168 and the maximum 180. Items 300 wide need 318, and both limits become 260. Items 100 wide
    // need 118, giving 140 and 180.
    const int width = qBound(minimum, needed, maximum);
    tree->setMinimumWidth(width);
    tree->setMaximumWidth(qMax(width, 180));
}

// Also sets the current positions to -1, which makes followRecordSelection skip its store step.
// Otherwise the next selection could write widget values left from the former well into the
// records of the new one.
void PdmvLogConfigDlg::clearWellData()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::clearWellData");
    // Shared fonts and header settings go with their last record.
    for (auto it = limitsMap.begin(); it != limitsMap.end(); ++it)
        it->clear();
    currentLimitsRecord = -1;
    selectedLimitsItem = nullptr;
    for (auto it = gridsMap.begin(); it != gridsMap.end(); ++it)
        it->clear();
    currentGridsRecord = -1;
    colorsMap.clear();
    currentColorsColumn = -1;
}

// Stops at the first tab that refuses, in m_tabs order, so later tabs are not checked until that
// one passes. Tabs without a validate step count as valid.
bool PdmvLogConfigDlg::validateAll()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::validateAll");
    for (const TabSteps &tab : m_tabs) {
        if (tab.validate && !tab.validate())
            return false;
    }
    return true;
}

// Copies each page's widgets into its records. It has to run before applyAll, because the apply
// steps work from the records and would miss whatever is still only in the fields.
void PdmvLogConfigDlg::storeAllPages()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::storeAllPages");
    for (const TabSteps &tab : m_tabs) {
        if (tab.store)
            tab.store();
    }
}

// Writes the current well's records to the display as one group on the change stack. The only
// early return comes before beginGroup, so each group opened here is closed by the endGroup below.
void PdmvLogConfigDlg::applyAll()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::applyAll");
    PdmvDisplay *shown = display();
    if (!shown)
        return;
    PdmvChangeStack *stack = shown->changeStack();
    if (stack)
        stack->beginGroup(tr("Configurações de perfis alteradas"));
    bool changed = false;
    bool relayout = false;
    bool clearSelection = false;
    for (const TabSteps &tab : m_tabs) {
        // The call stands left of || on purpose: with changed first, short-circuiting would skip
        // the apply step of the remaining tabs once one of them had written something.
        if (tab.apply)
            changed = tab.apply(&relayout, &clearSelection) || changed;
    }
    PdmvGraphic *host = shown->host();
    if (changed && host)
        host->refresh(true);
    // Relayout is asked for apart from changed and comes after the refresh; a tab can request it
    // through its pointer argument even if its apply step returns false.
    if (relayout && host)
        host->relayout();
    if (clearSelection && multiWellDisplay)
        multiWellDisplay->removeTrackSelection();
    if (stack)
        stack->endGroup();
    if (changed || relayout)
        emit displayWritten();
}

void PdmvLogConfigDlg::refreshPages()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::refreshPages");
    // The grids first: their page reads the limits records.
    for (int i : {2, 0}) {
        if (i < m_tabs.size() && m_tabs.at(i).refresh)
            m_tabs.at(i).refresh();
    }
}

// A multi-well display is announced with a null well, a single-well one with its own well, or a
// null one if there is no display.
void PdmvLogConfigDlg::emitDataChanged()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::emitDataChanged");
    if (multiWellDisplay)
        emit dataChanged(multiWellDisplay, PdmSharedWell());
    else
        emit dataChanged(wellDisplay, wellDisplay ? wellDisplay->well() : PdmSharedWell());
}

// The enabled state of applyBtn is the record of unsaved edits: okPressed and wellChanged read it
// to decide whether there is something to write or to ask about. Code that sets widgets must raise
// loadingPage first, or its values pass for the user's.
void PdmvLogConfigDlg::setDataChanged()
{
    if (!loadingPage)
        applyBtn->setEnabled(true);
}

// Validation runs even when nothing was edited, and a refusal keeps the dialog open. Storing and
// applying are skipped if applyBtn is disabled, but dataChanged is emitted either way.
void PdmvLogConfigDlg::okPressed()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::okPressed");
    if (!validateAll())
        return;
    if (applyBtn->isEnabled()) {
        storeAllPages();
        applyAll();
    }
    emitDataChanged();
    accept();
}

// Same path as Ok, but the dialog stays open; the pages are therefore refreshed afterwards, since
// applying one tab can change what another has to show.
void PdmvLogConfigDlg::applyPressed()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::applyPressed");
    if (!validateAll())
        return;
    storeAllPages();
    applyAll();
    disableApply();
    refreshPages();
    emitDataChanged();
    emit applySelected();
}

void PdmvLogConfigDlg::disableApply()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::disableApply");
    // "Aplicar" clicked has the focus; disabled, it would hand it on to the next button, which
    // would then take Enter: the focus and the default go back to "Ok".
    const bool hadFocus = applyBtn->hasFocus();
    applyBtn->setEnabled(false);
    QWidget *focus = focusWidget();
    if (hadFocus || !focus || focus == cancelBtn || focus == applyToAllBtn)
        okBtn->setFocus(Qt::OtherFocusReason);
    okBtn->setDefault(true);
}

// Writes the current well first and then carries its settings to the others. The outer group spans
// both steps, with the group that applyAll opens nested inside it, so beginGroup and endGroup must
// stay paired at both levels.
void PdmvLogConfigDlg::applyToAllPressed()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::applyToAllPressed");
    if (!validateAll())
        return;
    PdmvDisplay *shown = display();
    PdmvChangeStack *stack = shown ? shown->changeStack() : nullptr;
    if (stack)
        stack->beginGroup(tr("Configurações de perfis alteradas"));
    storeAllPages();
    applyAll();
    disableApply();
    PdmvGraphic *host = shown ? shown->host() : nullptr;
    if (applyToAllWells()) {
        if (host) {
            host->refresh(true);
            host->relayout();
        }
        emit displayWritten();
    }
    // What was carried is carried: a second press has nothing to write.
    clearChangeMarks();
    if (stack)
        stack->endGroup();
    refreshPages();
    emitDataChanged();
}

void PdmvLogConfigDlg::cancelPressed()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::cancelPressed");
    reject();
}

// Switches the records and pages to another well. Unsaved edits are either applied to the old well
// or dropped, as the user answers. An index that is unchanged or out of range is ignored.
void PdmvLogConfigDlg::wellChanged(int index)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::wellChanged");
    if (index == currentWellIndex || !multiWellDisplay || index < 0 || index >= wellCount())
        return;
    if (applyBtn->isEnabled()) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            nullptr, tr("Aviso..."),
            tr("Configurações do poço atual foram alteradas.\nDeseja aplicar estas alterações?\nAlterações não "
               "aplicadas serão perdidas!"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            if (!validateAll()) {
                // A page that fails validation cancels the switch. The combo already shows the new
                // well, so it is set back to the old one, with signals blocked to keep this method
                // from being called again.
                const QSignalBlocker blocker(wellCmb);
                wellCmb->setCurrentIndex(currentWellIndex);
                return;
            }
            storeAllPages();
            applyAll();
        }
    }
    // The index moves only after the old well was stored and applied, since those steps find their
    // records through currentWellIndex. Changing it earlier would write the page into the new
    // well's records.
    currentWellIndex = index;
    currentWell = multiWellDisplay->well(index);
    clearWellData();
    loadingPage = true;
    readAndFill();
    loadingPage = false;
    applyBtn->setEnabled(false);
}

// Carries the selection from the tab being left to the one being opened by looking up the item's
// text in the other tree. If there is no match, the opened tree keeps its own selection.
void PdmvLogConfigDlg::tabChanged(int index)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::tabChanged");
    QWidget *page = tabWidget->widget(index);
    int tab = -1;
    // The page is looked up by pointer because its position in the tab widget need not be its
    // position in m_tabs.
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs.at(i).page == page)
            tab = i;
    }
    if (tab < 0)
        return;
    const int old = currentTab;
    currentTab = tab;
    if (old < 0 || old >= m_tabs.size() || old == tab)
        return;
    QTreeWidgetItem *item = m_tabs.at(old).tree->currentItem();
    if (!item)
        return;
    QString wanted = item->text(0);
    // The grids tree names its vertical grids by column, so a child item is looked up by its
    // parent's title: below a parent "Coluna 2", the text searched for is "Coluna 2". Children of
    // "Eixo vertical" keep their own text, and a top-level item carries nothing over.
    if (tab == 2) {
        if (!item->parent())
            return;
        if (item->parent()->text(0) != tr("Eixo vertical"))
            wanted = item->parent()->text(0);
    }
    const QList<QTreeWidgetItem *> found =
        m_tabs.at(tab).tree->findItems(wanted, Qt::MatchExactly | Qt::MatchRecursive, 0);
    if (!found.isEmpty())
        m_tabs.at(tab).tree->setCurrentItem(found.first());
}

// Shared selection handler: saves the page of the record being left, then loads the chosen one.
// *current is the position of the record on show, -1 for none.
void PdmvLogConfigDlg::followRecordSelection(QTreeWidget *tree, const QItemSelection &selected,
                                             const QItemSelection &deselected, int *current,
                                             const std::function<void()> &store, const std::function<void()> &reload)
{
    int position = -2;
    QTreeWidgetItem *item = selectedTreeItem(tree, selected, deselected, &position);
    if (!item || position == *current)
        return;
    // Storing has to come before *current moves, because the store step uses it to find the record
    // that the widgets belong to.
    if (*current != -1)
        store();
    if (item->parent()) {
        *current = position;
        reload();
    } else if (item->childCount() > 0) {
        // A heading has no page, so its first child is selected instead, which calls this handler
        // again. In the grids tree with record 0 on show, clicking the vertical heading gives -2,
        // then its first child gives 1 and page 1 loads. If the child is already the current
        // record, the second call returns at once.
        tree->setCurrentItem(item->child(0));
    }
}

// Loads a page with change tracking muted, then updates which controls are enabled or visible. The
// former flag is put back instead of false, so a reload during init or wellChanged leaves the
// outer loading phase in force.
void PdmvLogConfigDlg::reloadRecordPage(const std::function<void()> &load, const std::function<void()> &update)
{
    const bool loading = loadingPage;
    loadingPage = true;
    load();
    loadingPage = loading;
    update();
}

// The interval can be typed only with a manual scale on a linear axis; the number of subdivisions
// also requires that they are shown. Call it again whenever one of these buttons changes.
void PdmvLogConfigDlg::updateScaleFieldsState()
{
    limitsIntervalLed->setEnabled(_scaleManualRdb->isChecked() && !limitsLogChk->isChecked());
    limitsSubdivSpb->setEnabled(_scaleManualRdb->isChecked() && !limitsLogChk->isChecked()
                                && limitsShowSubdivsChk->isChecked());
}

void PdmvLogConfigDlg::axesSpacerAutoModeChanged(bool)
{
    updateScaleFieldsState();
}

// Writing the symbol also marks the dialog as edited, through the textChanged connection made in
// init.
void PdmvLogConfigDlg::unitChanged(const Unit &unit)
{
    limitsUnitLed->setText(unit.symbol());
}

void PdmvLogConfigDlg::styleClassifyModeChanged(int state)
{
    classifyFilterLbl->setEnabled(state == Qt::Checked);
    classifyFilterCmb->setEnabled(state == Qt::Checked);
}

void PdmvLogConfigDlg::headerEnableFieldsPresentation()
{
}
