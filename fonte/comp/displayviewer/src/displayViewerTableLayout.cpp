/*
 * Shows a curve group's table as a display viewer, with a bold title above it and a tool bar
 * filled by the table. The table is a member object that holds the real state: group, curves,
 * selection and configuration requests are answered by asking it, so no second copy is kept here.
 * Requests go down as direct calls, while news comes back as signals connected in the constructor.
 * Name and status news is first copied from the table's properties onto this widget and then
 * emitted again with this widget as the sender's argument.
 */
#include "displayViewerTableLayout.h"

#include "callStack.h"
#include "displayViewerTableModel.h"
#include "displayViewerTableSortProxy.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmWell.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

DisplayViewerTableLayout::DisplayViewerTableLayout(PdmDataManager *dataManager, const PdmSharedCurveGroup &group,
                                                   const QList<PdmSharedCurve> &requestedCurves,
                                                   PdmLayerManager *layerManager, LithologyManager *lithologyManager,
                                                   QWidget *parent)
    : DisplayViewerWidget(parent), m_table(group, layerManager, lithologyManager, 0, this), m_title(new QLabel(this))
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::DisplayViewerTableLayout");
    m_table.setDataManager(dataManager);
    m_table.setRequestedCurves(requestedCurves);
    // The tool bar has to be set before setupActions, which is handed toolBar() to work on.
    setToolBar(new QToolBar(tr("Visualizador de tabelas")));
    m_table.setupActions(toolBar(), menu());
    // The well is tied straight to the table, not through this widget. The connection takes a raw
    // pointer, so it does not keep the well alive; Qt drops it when either end is destroyed.
    if (group && group->well())
        connect(group->well().data(), &PdmWell::datumChanged, &m_table, &DisplayViewerTableWidget::updateWidgetStatus);
    auto *box = new QVBoxLayout(this);
    box->addWidget(m_title);
    box->addWidget(&m_table);
    m_title->setText(titleText());
    // With a null group the pane still gets its layout and the "nothing selected" title, but the
    // table's signals are not forwarded and focus is not redirected.
    if (!group)
        return;
    connect(&m_table, &DisplayViewerTableWidget::updateDisplayName, this, &DisplayViewerTableLayout::updateWidgetName);
    connect(&m_table, &DisplayViewerTableWidget::updateDisplayStatus, this,
            &DisplayViewerTableLayout::updateWidgetStatus);
    connect(&m_table, &DisplayViewerTableWidget::displayChanged, this, &DisplayViewerWidget::displayChanged);
    connect(&m_table, &DisplayViewerTableWidget::displayEvent, this, &DisplayViewerWidget::displayEvent);
    connect(&m_table, &DisplayViewerTableWidget::datumChange, this, &DisplayViewerTableLayout::datumChangedSlot);
    // Keyboard focus given to this pane lands in the table. The proxy is set before the policy
    // because Qt passes a widget's focus policy on to the proxy it has at that moment.
    setFocusProxy(&m_table);
    setFocusPolicy(Qt::StrongFocus);
}

DisplayViewerTableLayout::~DisplayViewerTableLayout()
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::~DisplayViewerTableLayout");
}

DisplayViewerTableWidget *DisplayViewerTableLayout::table()
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::table");
    return &m_table;
}

QString DisplayViewerTableLayout::titleText() const
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::titleText");
    const PdmSharedCurveGroup group = m_table.curveGroup();
    if (!group)
        return tr("<b>Nenhum dado selecionado</b>");
    // A group may have no well, and then its name stands alone. Well "A" with group "B" gives "A :
    // B" in bold.
    if (const PdmSharedWell well = group->well())
        return QStringLiteral("<b>") + well->name() + QStringLiteral(" : ") + group->name() + QStringLiteral("</b>");
    return QStringLiteral("<b>") + group->name() + QStringLiteral("</b>");
}

PdmSharedCurveGroup DisplayViewerTableLayout::curveGroup() const
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::curveGroup");
    return m_table.curveGroup();
}

QList<PdmSharedCurve> DisplayViewerTableLayout::getVisibleCurveList() const
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::getVisibleCurveList");
    return m_table.getVisibleCurveList();
}

// Gives the ids of the curves that have at least one selected cell, each id once, in the order the
// selection yields them. The list is empty without a model, group or selection model.
PdmIdList DisplayViewerTableLayout::getSelectedColumns() const
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::getSelectedColumns");
    PdmIdList ids;
    const displayViewerTableModel *model = m_table.tableModel();
    const PdmSharedCurveGroup group = m_table.curveGroup();
    if (!model || !group || !m_table.selectionModel())
        return ids;
    const int k = model->indexColumnCount();
    for (const QModelIndex &cell : m_table.selectionModel()->selectedIndexes()) {
        // Selected cells are in proxy coordinates, so they are mapped to the source before the
        // leading index columns are subtracted. With k = 2, source column 3 becomes curve column
        // 1, and source column 1 becomes -1 and is skipped.
        const int column = m_table.proxyModel()->mapToSource(cell).column() - k;
        if (column < 0)
            continue;
        const PdmSharedCurve curve = group->curve(model->columnName(column));
        // A column whose name finds no curve in the group is passed over, and several selected
        // cells of one column add a single id.
        if (curve && !ids.contains(curve->id()))
            ids.append(curve->id());
    }
    return ids;
}

QVariantMap DisplayViewerTableLayout::getTableConfiguration()
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::getTableConfiguration");
    return m_table.getTableConfiguration();
}

bool DisplayViewerTableLayout::setTableConfiguration(const QVariantMap &configuration,
                                                     LithologyManager *lithologyManager)
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::setTableConfiguration");
    return m_table.setTableConfiguration(configuration, lithologyManager);
}

void DisplayViewerTableLayout::columnChangeOrder(int from, int offset)
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::columnChangeOrder");
    m_table.columnChangeOrder(from, offset);
}

void DisplayViewerTableLayout::enterEventSlot()
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::enterEventSlot");
    m_table.resetStatusColumn();
    m_table.updateStatusBarText();
    m_table.updateWidgetStatus();
}

void DisplayViewerTableLayout::datumChangedSlot(PdmDepthVisualizationMode workDatum)
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::datumChangedSlot");
    setCurrentDatumProperty(workDatum);
}

void DisplayViewerTableLayout::updateWidgetName()
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::updateWidgetName");
    // The properties are copied before the signal goes out, so a receiver that reads them from
    // this widget finds the new values.
    for (const char *name : {"className", "solo", "shared", "tip"})
        setProperty(name, m_table.property(name));
    m_title->setText(titleText());
    emit updateDisplayName(this);
}

void DisplayViewerTableLayout::updateWidgetStatus()
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::updateWidgetStatus");
    for (const char *name : {"displayError", "displayWarning", "displayMessage"})
        setProperty(name, m_table.property(name));
    emit updateDisplayStatus(this);
}

void DisplayViewerTableLayout::notifySelectionChange()
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::notifySelectionChange");
    m_table.notifySelectionChange();
}

void DisplayViewerTableLayout::cutHandler()
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::cutHandler");
    m_table.cutHandler();
}

void DisplayViewerTableLayout::copyHandler()
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::copyHandler");
    m_table.copyHandler();
}

void DisplayViewerTableLayout::pasteHandler()
{
    CALL_STACK_SCOPE("DisplayViewerTableLayout::pasteHandler");
    m_table.pasteHandler();
}
