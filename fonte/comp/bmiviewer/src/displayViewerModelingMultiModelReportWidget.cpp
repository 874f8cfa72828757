/*
 * Shows a report on one model in three tabs, one table each for stratigraphy, boundary conditions
 * and calibration. Each tab has a check list of information kinds; a row is shown if its own check
 * and the check of its kind allow it. The models drive the views through signals: before a reset
 * the rows are shown again, after it spans and column widths are renewed, and a layout change
 * applies the row visibility. Without a model name only a disabled toolbar exists, so methods that
 * may be called in that case test for the models or the tabs first.
 */
#include "displayViewerModelingMultiModelReportWidget.h"

#include "displayViewerModelingReportState.h"
#include "displayViewerModelingStatsReportModel.h"
#include "displayViewerModelingStratiReportModel.h"

#include "callStack.h"
#include "lithologyManagerBase.h"
#include "pdmvStateList.h"
#include "qtCheckListDlg.h"
#include "sgStyleEditionDelegate.h"

#include <QAction>
#include <QActionGroup>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const char *const kSelectedTab = "SelectedTab";
// Indexed by tab number, so the order must follow that of the tabs. These texts and the ones below
// are keys in saved states; changing one makes older states lose that setting.
const char *const kInformationKeys[] = {"Strati:SelectedDataInfo", "BoundaryConditions:SelectedDataInfo",
                                        "Calibration:SelectedDataInfo"};
const char *const kOrderMode = "Strati:OrderMode";
const char *const kCheckedMode = "Strati:CheckedMode";
const char *const kCheckedData = "Strati:CheckedData";
const char *const kBoundaryChecked = "BoundaryConditions:CheckedData";
const char *const kCalibrationChecked = "Calibration:CheckedData";

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// Makes one checked entry per kind, from 1 to last, and keeps the kind under Qt::UserRole. Later
// look-ups go by that number, so the translated title can change freely.
QList<QtCheckListItem> informationItems(int last, QString (*title)(int))
{
    QList<QtCheckListItem> items;
    for (int kind = 1; kind <= last; ++kind) {
        QtCheckListItem item = QtCheckListDlg::makeItem(title(kind), true, Qt::Checked);
        setRowValue(item, kind, Qt::UserRole);
        items << item;
    }
    return items;
}

// Spans the name rows over every column when there is more than one.
template <class Model>
void updateTitleSpans(QTableView *view, const Model *model)
{
    if (!view || !model)
        return;
    // Cleared even when a single column is left, so that spans from a wider table do not remain.
    view->clearSpans();
    const int columns = model->columnCount();
    if (columns <= 1)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->isNameRow(row))
            view->setSpan(row, 0, 1, columns);
    }
}

// Sets each row both ways, hidden or shown, so it can run again after any change. The kindOf
// function maps a row to the number stored in the check list.
template <class Model>
void updateVisibility(QTableView *view, const Model *model, const QList<QtCheckListItem> &information,
                      int (*kindOf)(int))
{
    if (!view || !model)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Name rows are exempt from the row check, so a group's heading can stay visible while its
        // rows are hidden.
        bool hidden = !model->isNameRow(row) && !model->rowIsChecked(row);
        if (!hidden) {
            const int entry = indexOfItem(information, kindOf(row), Qt::UserRole);
            // Only an entry that is found and unchecked hides the row; a kind that is not in the
            // list gives a negative index and stays visible.
            hidden = entry >= 0 && itemCheckState(information.at(entry)) == Qt::Unchecked;
        }
        view->setRowHidden(row, hidden);
    }
}

// The view keeps hidden flags by row position, not by content. Showing everything before a reset
// keeps the flags of old rows from falling on whatever takes their place.
void showAllRows(QTableView *view)
{
    if (!view || !view->model())
        return;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        view->setRowHidden(row, false);
}

} // namespace

DisplayViewerModelingMultiModelReportWidget::DisplayViewerModelingMultiModelReportWidget(
    const PdmSharedProject &project, LithologyManagerBase *lithologyManager, const QString &modelName, QWidget *parent)
    : DisplayViewerWidget(parent),
      m_project(project),
      m_lithologyManager(lithologyManager),
      m_modelName(modelName)
{
    CALL_STACK_SCOPE("DisplayViewerModelingMultiModelReportWidget::DisplayViewerModelingMultiModelReportWidget");
    setClassNameProperty(QStringLiteral("DisplayViewerModelingMultiModelReportWidget"));
    setSoloProperty(modelName);
    setSharedProperty(tr("Relatório Multi-1D"));
    setTipProperty(tr("Relatório do modelo Multi-1D"));

    auto *bar = new QToolBar(tr("Relatório de modelo Multi-1D"), this);
    bar->setObjectName(QStringLiteral("MultiModelReportDisplayToolbar"));
    setToolBar(bar);
    m_visibleLayersAction = new SelectModeAction(SelectModeAction::ShowAllLayers, bar);
    m_selectInformationAction =
        new QAction(QIcon(QStringLiteral(":/Modeling/displayViewer_icons/displayViewerModelingOption.png")),
                    tr("Selecionar informações..."), bar);
    // An action group is exclusive by default, so checking one order unchecks the other.
    auto *orderGroup = new QActionGroup(bar);
    m_orderByAgeAction =
        new QAction(QIcon(QStringLiteral(":/MarkerBaseObjectPanel/displayViewer_icons/displayViewerSortByDepth.png")),
                    tr("Ordenar pela idade"), orderGroup);
    m_orderByNameAction =
        new QAction(QIcon(QStringLiteral(":/MarkerBaseObjectPanel/displayViewer_icons/displayViewerSortByName.png")),
                    tr("Ordenar pelo nome"), orderGroup);
    m_orderByAgeAction->setCheckable(true);
    m_orderByNameAction->setCheckable(true);
    addViewerAction(m_visibleLayersAction);
    addViewerAction(m_selectInformationAction);
    addViewerSeparator();
    addViewerAction(m_orderByAgeAction);
    addViewerAction(m_orderByNameAction);
    // The actions above are made in either case, so code that uses them needs no test; models,
    // views and tabs do not exist beyond this point.
    if (m_modelName.isEmpty()) {
        bar->setEnabled(false);
        menu()->setEnabled(false);
        return;
    }

    m_stratiModel = std::make_unique<DisplayViewerModelingStratiReportModel>(m_project, lithologyManager, m_modelName, 1);
    m_stratiView = createView(m_stratiModel.get());
    // Two tabs share one model class and differ only in the group types they are given.
    m_boundaryModel = std::make_unique<DisplayViewerModelingStatsReportModel>(m_project, m_modelName, QList<int>{1, 2, 3});
    m_boundaryView = createView(m_boundaryModel.get());
    m_calibrationModel = std::make_unique<DisplayViewerModelingStatsReportModel>(m_project, m_modelName, QList<int>{4, 5});
    m_calibrationView = createView(m_calibrationModel.get());
    m_tabs = new QTabWidget(this);
    // The order of the tabs fixes the numbers 0, 1 and 2 used by informationListOf,
    // updateRowVisibility and the saved state.
    m_tabs->addTab(m_stratiView, tr("Dados estratigráficos"));
    m_tabs->addTab(m_boundaryView, tr("Condições de contorno"));
    m_tabs->addTab(m_calibrationView, tr("Dados de calibração"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);

    m_stratiInformation = informationItems(5, &DisplayViewerModelingStratiReportModel::getLayerInfoTitle);
    m_boundaryInformation = informationItems(6, &DisplayViewerModelingStatsReportModel::getStatInfoTitle);
    // A copy by value: the two lists start equal and are then changed separately.
    m_calibrationInformation = m_boundaryInformation;
    m_orderByAgeAction->setChecked(true);
    // The models were built before any signal was connected, so spans and delegates have to be set
    // by hand this once.
    updateStratiTitleSpan();
    updateBoundaryConditionTitleSpan();
    updateCalibrationTitleSpan();
    updateStratiStyleDelegates();

    using Self = DisplayViewerModelingMultiModelReportWidget;
    using Strati = DisplayViewerModelingStratiReportModel;
    using Stats = DisplayViewerModelingStatsReportModel;
    connect(m_tabs, &QTabWidget::currentChanged, this, &Self::currentTabChanged);
    connect(m_visibleLayersAction, &SelectModeAction::selectionChanged, this, &Self::selectedLayersChanged);
    connect(m_selectInformationAction, &QAction::triggered, this, &Self::selectVisibleRows);
    // Connected to triggered, which setChecked does not emit. Restoring a state can therefore
    // check an action without ordering the table a second time.
    connect(m_orderByAgeAction, &QAction::triggered, this, &Self::orderByAgeClicked);
    connect(m_orderByNameAction, &QAction::triggered, this, &Self::orderByNameClicked);
    Strati *strati = m_stratiModel.get();
    // This signal comes while the model still reports its old rows, so all of them are reached.
    connect(strati, &Strati::modelAboutToBeReset, this, &Self::showAllStatiRows);
    // Slots run in the order they are connected: after a reset the spans come first, then the
    // delegates, the column widths and last the layer selection action.
    connect(strati, &Strati::modelReset, this, &Self::updateStratiTitleSpan);
    connect(strati, &Strati::modelReset, this, &Self::updateStratiStyleDelegates);
    connect(strati, &Strati::layoutChanged, this, &Self::updateStratiRowVisibility);
    connect(strati, &Strati::layerCheckChanged, this, &Self::layerCheckChanged);
    connect(strati, &Strati::modelReset, m_stratiView, &QTableView::resizeColumnsToContents);
    connect(strati, &Strati::modelReset, m_visibleLayersAction, &SelectModeAction::lastActionTriggered);
    Stats *boundary = m_boundaryModel.get();
    connect(boundary, &Stats::modelAboutToBeReset, this, &Self::showAllBoundaryConditionRows);
    connect(boundary, &Stats::modelReset, this, &Self::updateBoundaryConditionTitleSpan);
    connect(boundary, &Stats::layoutChanged, this, &Self::updateBoundaryConditionRowVisibility);
    connect(boundary, &Stats::modelReset, m_boundaryView, &QTableView::resizeColumnsToContents);
    Stats *calibration = m_calibrationModel.get();
    connect(calibration, &Stats::modelAboutToBeReset, this, &Self::showAllCalibrationRows);
    connect(calibration, &Stats::modelReset, this, &Self::updateCalibrationTitleSpan);
    connect(calibration, &Stats::layoutChanged, this, &Self::updateCalibrationRowVisibility);
    connect(calibration, &Stats::modelReset, m_calibrationView, &QTableView::resizeColumnsToContents);
}

DisplayViewerModelingMultiModelReportWidget::~DisplayViewerModelingMultiModelReportWidget()
{
    // The views go before the models they show.
    delete m_tabs;
    m_tabs = nullptr;
}

// The view belongs to this widget at first and to the tab widget once added there, so deleting the
// tabs deletes it. The model stays with its unique_ptr.
QTableView *DisplayViewerModelingMultiModelReportWidget::createView(QAbstractItemModel *model)
{
    auto *view = new QTableView(this);
    view->setModel(model);
    view->resizeColumnsToContents();
    view->setStyleSheet(
        QStringLiteral("QToolTip { color: #ff0000; background-color: #ffdab9; border: 1px solid #d4d0c8; }"));
    return view;
}

// Gives the list itself, for changing in place, or null for a tab number outside 0 to 2, such as
// the -1 of a tab widget without a current tab.
QList<QtCheckListItem> *DisplayViewerModelingMultiModelReportWidget::informationListOf(int tab)
{
    switch (tab) {
    case 0: return &m_stratiInformation;
    case 1: return &m_boundaryInformation;
    case 2: return &m_calibrationInformation;
    default: return nullptr;
    }
}

// Returns a copy, so it can be used from const methods and the caller cannot change the stored
// list. An unknown tab gives an empty list.
QList<QtCheckListItem> DisplayViewerModelingMultiModelReportWidget::informationList(int tab) const
{
    switch (tab) {
    case 0: return m_stratiInformation;
    case 1: return m_boundaryInformation;
    case 2: return m_calibrationInformation;
    default: return {};
    }
}

// Replaces the list and applies it to the rows at once. An unknown tab is ignored.
void DisplayViewerModelingMultiModelReportWidget::setInformationList(int tab, const QList<QtCheckListItem> &items)
{
    if (QList<QtCheckListItem> *list = informationListOf(tab)) {
        *list = items;
        updateRowVisibility(tab);
    }
}

void DisplayViewerModelingMultiModelReportWidget::currentTabChanged(int index)
{
    // Layer selection and ordering act on the stratigraphic table alone, so they are disabled on
    // the other tabs.
    const bool strati = index == 0;
    m_visibleLayersAction->setEnabled(strati);
    m_orderByAgeAction->setEnabled(strati);
    m_orderByNameAction->setEnabled(strati);
}

void DisplayViewerModelingMultiModelReportWidget::updateStratiTitleSpan()
{
    updateTitleSpans(m_stratiView, m_stratiModel.get());
}

void DisplayViewerModelingMultiModelReportWidget::updateBoundaryConditionTitleSpan()
{
    updateTitleSpans(m_boundaryView, m_boundaryModel.get());
}

void DisplayViewerModelingMultiModelReportWidget::updateCalibrationTitleSpan()
{
    updateTitleSpans(m_calibrationView, m_calibrationModel.get());
}

// Gives each style row a new delegate and takes the delegate off all other rows. A view does not
// own the delegates set on it, so the old ones are kept in m_styleDelegates and deleted here.
void DisplayViewerModelingMultiModelReportWidget::updateStratiStyleDelegates()
{
    if (!m_stratiView || !m_stratiModel)
        return;
    for (int row = 0; row < m_stratiModel->rowCount(); ++row) {
        QAbstractItemDelegate *delegate = nullptr;
        // Without a lithology manager the delegate is still made, with a null pattern table.
        if (DisplayViewerModelingStratiReportModel::isStyleRow(row))
            delegate = new SgStyleEditionDelegate(this, false, true, false, false, false, Qt::UserRole,
                                                  m_lithologyManager ? m_lithologyManager->patternTable() : nullptr);
        m_stratiView->setItemDelegateForRow(row, delegate);
    }
    // Rows past the new end let go of their delegates too.
    for (int row = m_stratiModel->rowCount(); row < m_styleDelegates.size(); ++row)
        m_stratiView->setItemDelegateForRow(row, nullptr);
    // Deleted only after the view has let go of them. If the table shrinks from 12 rows to 8, rows
    // 8 to 11 were released by the loop just above, so no row is left with a deleted delegate.
    for (const QPointer<QAbstractItemDelegate> &old : std::as_const(m_styleDelegates))
        delete old.data();
    m_styleDelegates.clear();
    // One entry per row, null for rows without a delegate, so the size of the list tells the next
    // call how many rows there were.
    for (int row = 0; row < m_stratiModel->rowCount(); ++row)
        m_styleDelegates << QPointer<QAbstractItemDelegate>(m_stratiView->itemDelegateForRow(row));
}

// Pairs each tab with its view, model, check list and the function that gives the kind of a row.
// An unknown tab does nothing.
void DisplayViewerModelingMultiModelReportWidget::updateRowVisibility(int tab)
{
    switch (tab) {
    case 0:
        updateVisibility(m_stratiView, m_stratiModel.get(), m_stratiInformation,
                         &DisplayViewerModelingStratiReportModel::layerDisplayInfo);
        break;
    case 1:
        updateVisibility(m_boundaryView, m_boundaryModel.get(), m_boundaryInformation,
                         &DisplayViewerModelingStatsReportModel::statDisplayInfo);
        break;
    case 2:
        updateVisibility(m_calibrationView, m_calibrationModel.get(), m_calibrationInformation,
                         &DisplayViewerModelingStatsReportModel::statDisplayInfo);
        break;
    default: break;
    }
}

void DisplayViewerModelingMultiModelReportWidget::updateStratiRowVisibility()
{
    updateRowVisibility(0);
}

void DisplayViewerModelingMultiModelReportWidget::updateBoundaryConditionRowVisibility()
{
    updateRowVisibility(1);
}

void DisplayViewerModelingMultiModelReportWidget::updateCalibrationRowVisibility()
{
    updateRowVisibility(2);
}

void DisplayViewerModelingMultiModelReportWidget::showAllStatiRows()
{
    showAllRows(m_stratiView);
}

void DisplayViewerModelingMultiModelReportWidget::showAllBoundaryConditionRows()
{
    showAllRows(m_boundaryView);
}

void DisplayViewerModelingMultiModelReportWidget::showAllCalibrationRows()
{
    showAllRows(m_calibrationView);
}

// A layer ticked by hand no longer matches any of the fixed modes, so the action is moved to the
// custom one.
void DisplayViewerModelingMultiModelReportWidget::layerCheckChanged()
{
    m_visibleLayersAction->setCheckedMode(SelectModeAction::CustomSelection);
}

void DisplayViewerModelingMultiModelReportWidget::selectedLayersChanged(SelectModeAction::Mode mode)
{
    // A custom selection is the result of ticking layers and names no set of its own, so choosing
    // it from the action is taken as showing all layers. The action is corrected as well, to agree
    // with the model.
    if (mode == SelectModeAction::CustomSelection) {
        mode = SelectModeAction::ShowAllLayers;
        m_visibleLayersAction->setCheckedMode(mode);
    }
    if (m_stratiModel)
        m_stratiModel->setLayersChecked(mode);
}

void DisplayViewerModelingMultiModelReportWidget::selectVisibleRows()
{
    // Null in a viewer without a model name, where no tab was made.
    if (!m_tabs)
        return;
    const int tab = m_tabs->currentIndex();
    QList<QtCheckListItem> *list = informationListOf(tab);
    if (!list)
        return;
    *list = QtCheckListDlg::getItems(tr("Informações apresentadas"), *list, false, this);
    // The new list has no effect by itself; the rows follow it only through this call.
    updateRowVisibility(tab);
}

void DisplayViewerModelingMultiModelReportWidget::orderByAgeClicked()
{
    // Mode 1 is order by age and 0 is order by name. The same numbers are written to the saved
    // state.
    if (m_stratiModel)
        m_stratiModel->setOrderMode(1);
}

void DisplayViewerModelingMultiModelReportWidget::orderByNameClicked()
{
    if (m_stratiModel)
        m_stratiModel->setOrderMode(0);
}

void DisplayViewerModelingMultiModelReportWidget::saveStateAttributes(QVariantMap &state) const
{
    CALL_STACK_SCOPE("DisplayViewerModelingMultiModelReportWidget::saveStateAttributes");
    // A viewer without tables has nothing of its own to keep.
    if (!m_stratiModel)
        return;
    state.insert(key(kSelectedTab), m_tabs->currentIndex());
    for (int tab = 0; tab < 3; ++tab) {
        // Stored by kind number and not by position, so a saved choice still finds its entry if
        // the list is arranged differently. Only a fully checked entry is saved as true.
        QMap<int, bool> shown;
        for (const QtCheckListItem &item : informationList(tab))
            shown.insert(itemValue(item, Qt::UserRole).toInt(), itemCheckState(item) == Qt::Checked);
        dvModelingWriteIntBoolMap(state, key(kInformationKeys[tab]), shown);
    }
    state.insert(key(kOrderMode), m_stratiModel->orderMode());
    const int mode = m_visibleLayersAction->checkedMode();
    state.insert(key(kCheckedMode), mode);
    // The layers are listed only for a custom selection; for the other modes the mode alone is
    // enough to rebuild it.
    if (mode == SelectModeAction::CustomSelection)
        setStateListValue(state, key(kCheckedData), m_stratiModel->layersChecked());
    dvModelingWriteIntList(state, key(kBoundaryChecked), m_boundaryModel->groupTypesChecked());
    dvModelingWriteIntList(state, key(kCalibrationChecked), m_calibrationModel->groupTypesChecked());
}

// Gives the same content as a fresh map, which is empty for a viewer without tables.
QVariantMap DisplayViewerModelingMultiModelReportWidget::stateAttributes() const
{
    QVariantMap state;
    saveStateAttributes(state);
    return state;
}

void DisplayViewerModelingMultiModelReportWidget::setStateAttributes(const QVariantMap &state)
{
    CALL_STACK_SCOPE("DisplayViewerModelingMultiModelReportWidget::setStateAttributes");
    if (!m_stratiModel)
        return;
    m_tabs->setCurrentIndex(state.value(key(kSelectedTab), 0).toInt());
    // The lists are changed before the model calls below, so that a layoutChanged sent by one of
    // those already finds the restored choices.
    for (int tab = 0; tab < 3; ++tab) {
        QList<QtCheckListItem> *list = informationListOf(tab);
        const QMap<int, bool> shown = dvModelingReadIntBoolMap(state, key(kInformationKeys[tab]));
        for (auto it = shown.constBegin(); it != shown.constEnd(); ++it) {
            // A saved kind that the list does not have is skipped, and a kind missing from the
            // state keeps its current check.
            const int entry = indexOfItem(*list, it.key(), Qt::UserRole);
            if (entry >= 0)
                setItemCheckState((*list)[entry], it.value() ? Qt::Checked : Qt::Unchecked);
        }
    }
    // Anything other than 1 gives order by name, including a state without this key, which reads
    // as -1.
    if (state.value(key(kOrderMode), -1).toInt() == 1) {
        m_stratiModel->setOrderMode(1);
        m_orderByAgeAction->setChecked(true);
    } else {
        m_stratiModel->setOrderMode(0);
        m_orderByNameAction->setChecked(true);
    }
    // A mode the action does not have keeps the current one.
    const int mode = state.value(key(kCheckedMode), -1).toInt();
    // A missing key reads as -1 and matches neither branch, so the layer checks stay as they are.
    // The range test relies on CustomSelection coming after the fixed modes in the enum.
    if (mode == SelectModeAction::CustomSelection)
        m_stratiModel->setLayersChecked(stateListValue(state, key(kCheckedData)));
    else if (mode >= SelectModeAction::ShowAllLayers && mode < SelectModeAction::CustomSelection)
        m_stratiModel->setLayersChecked(SelectModeAction::Mode(mode));
    // Set after the layers, because a layerCheckChanged sent while they are being checked would
    // move the action to the custom mode.
    m_visibleLayersAction->setCheckedMode(mode);
    m_boundaryModel->setGroupTypesChecked(dvModelingReadIntList(state, key(kBoundaryChecked)));
    m_calibrationModel->setGroupTypesChecked(dvModelingReadIntList(state, key(kCalibrationChecked)));
}
