/*
 * Builds the editable stratigraphy table of a model, with its toolbar, cell editors and an import
 * panel for markers and layers of the model's well. User edits do not touch the table model
 * directly from the widget: each action builds undo commands, usually grouped under one parent,
 * and pushes them. In the other direction, signals from the curve group make the widget reload the
 * model, and catalogue changes make the view read its cells again. The constructor must have
 * accepted the group first; otherwise model and view are not created and most actions return
 * early.
 */
#include "displayViewerModelingStratiTableWidget.h"

#include "bmiKinetics.h"
#include "bmiModel.h"
#include "bmiSynchronizeInputDlg.h"
#include "commandStratiTable.h"
#include "displayViewerModelingStratiTableMarkerWidget.h"
#include "displayViewerModelingStratiTableModel.h"
#include "lithologyManagerBase.h"
#include "lithologyPickerDelegate.h"
#include "lithologyPickerDialog.h"
#include "pdmCurveGroup.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "pdmSyncManager.h"
#include "pdmuUndoManager.h"
#include "sgStyleEditionDelegate.h"
#include "uniqueNameGenerator.h"
#include "unit.h"
#include "unitMenu.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QSet>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Model = DisplayViewerModelingStratiTableModel;
// Columns whose values are compared as texts in the multi-value edit.
const QList<int> kTextColumnsOfViewer = {Model::NameColumn, Model::StyleColumn, Model::LithologyColumn,
                                         Model::ElementColumn, Model::KineticsColumn};
// Passed along with the widget to each command that is pushed, whether single or parent; child
// commands are built without it.
const int kViewerTag = 2;

// Both combo editors start on the cell's own text when the list has it.
void selectCellText(QComboBox *combo, const QModelIndex &index)
{
    // findText gives -1 when the text is not in the list. Index 0 needs no call either, since a
    // newly filled combo already shows its first item, so only positions from 1 up are set.
    const int at = combo->findText(index.data(Qt::EditRole).toString(), Qt::MatchExactly);
    if (at > 0)
        combo->setCurrentIndex(at);
}

// The petroleum-system element: the model keeps the untranslated name.
class ElementComboBoxDelegate : public QStyledItemDelegate
{
public:
    explicit ElementComboBoxDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

    // The stored names come from the table model, so the cell editor and the multi-value dialog
    // offer the same list in the same order.
    static const QStringList &literals() { return DisplayViewerModelingStratiTableModel::elementNames(); }
    static QString display(const QString &literal)
    {
        return DisplayViewerModelingStratiTableModel::shownElement(literal);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *combo = new QComboBox(parent);
        // Items carry only the shown text, not the stored name, which is why setModelData has to
        // search back from one to the other.
        for (const QString &name : literals())
            combo->addItem(display(name));
        return combo;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        selectCellText(static_cast<QComboBox *>(editor), index);
    }
    // Turns the chosen text back into the stored name by comparing it with the shown form of each
    // name. This keeps the model's value independent of the interface language. Two names with the
    // same shown form would both resolve to the first one.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const QString text = static_cast<QComboBox *>(editor)->currentText();
        for (const QString &name : literals()) {
            if (display(name) == text) {
                model->setData(index, name, Qt::EditRole);
                return;
            }
        }
        // Reached only when no known name is shown as this text; the text is then handed to the
        // model as it stands.
        model->setData(index, text, Qt::EditRole);
    }
};

// The kinetic model: the names of the project's library, read once when the viewer is built.
class KineticsComboBoxDelegate : public QStyledItemDelegate
{
public:
    // Without a project the list is empty. The names are copied into the delegate, so kinetics
    // added to the project later do not appear in this viewer's editor.
    KineticsComboBoxDelegate(const PdmSharedProject &project, QObject *parent)
        : QStyledItemDelegate(parent), m_names(project ? BmiKinetics::kineticsNames(project) : QStringList())
    {
    }

    // Read by setValueAndCopyToSelection, so the multi-value dialog offers exactly what the cell
    // editor does.
    const QStringList &names() const { return m_names; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *combo = new QComboBox(parent);
        // An explicit list view replaces the combo's own popup so that a horizontal scroll bar can
        // appear for names wider than the column.
        auto *list = new QListView(combo);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        combo->setView(list);
        combo->addItems(m_names);
        return combo;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        selectCellText(static_cast<QComboBox *>(editor), index);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
    }

private:
    QStringList m_names;
};

} // namespace

DisplayViewerModelingStratiTableView::DisplayViewerModelingStratiTableView(DisplayViewerModelingStratiTableModel *model,
                                                                           QWidget *parent)
    : DisplayViewerModelingTableBaseView(model, parent)
{
}

// Wires the viewer in a fixed order: model, view, delegates, toolbar, layout, first state, and
// only then the signals. The display names are set last, when the group is known. The parent of
// the model and view is this widget, so they are destroyed with it.
DisplayViewerModelingStratiTableWidget::DisplayViewerModelingStratiTableWidget(
    const PdmSharedProject &project, PdmDataManager *dataManager, PdmSyncManager *syncManager,
    LithologyManagerBase *lithologyManager, PdmMarkerManager *markerManager, const PdmSharedCurveGroup &group,
    QWidget *parent, Qt::WindowFlags flags)
    : DisplayViewerModelingTableBaseWidget(parent, flags)
{
    // A missing group or one that is not a model table leaves the widget empty. No model, view or
    // connection exists after this return, which is why the other methods test their pointers
    // before use.
    if (!group || !bmiIsModelTable(group.data()))
        return;
    m_project = project;
    m_dataManager = dataManager;
    m_syncManager = syncManager;
    m_lithologyManager = lithologyManager;
    m_markerManager = markerManager;
    m_group = group;
    auto *model = new DisplayViewerModelingStratiTableModel(dataManager, lithologyManager, group, this);
    m_model = model;
    tellRefusals();
    m_view = new DisplayViewerModelingStratiTableView(model, this);
    // One width per column, in column order. The loop stops at the shorter of this list and the
    // model's column count, so a column added to the model needs a width here or it keeps the
    // default.
    const int widths[] = {180, 70, 70, 70, 70, 70, 70, 70, 70, 70, 130, 130, 130};
    for (int c = 0; c < 13 && c < m_model->columnCount(); ++c)
        m_view->setColumnWidth(c, widths[c]);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The section must exist before its resize mode can be set, hence the column count test. This
    // call comes after the general Interactive mode, which would otherwise overwrite it.
    if (m_model->columnCount() > Model::ElementColumn)
        m_view->horizontalHeader()->setSectionResizeMode(Model::ElementColumn, QHeaderView::Fixed);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The style cell shows and edits its Lua text only through the toolkit's reader and dialog.
    m_view->setItemDelegateForColumn(
        Model::StyleColumn, new SgStyleEditionDelegate(m_view, true, true, false, false, false, Qt::UserRole,
                                                       lithologyManager ? lithologyManager->patternTable() : nullptr));
    // A view does not take ownership of its delegates, so they are parented to the view to be
    // deleted with it.
    m_view->setItemDelegateForColumn(Model::ElementColumn, new ElementComboBoxDelegate(m_view));
    m_view->setItemDelegateForColumn(Model::KineticsColumn, new KineticsComboBoxDelegate(project, m_view));
    // The picker needs the catalogue. Without a lithology manager the column keeps the view's
    // default delegate.
    if (lithologyManager)
        m_view->setItemDelegateForColumn(Model::LithologyColumn,
                                         new LithologyPickerDelegate(m_view, lithologyManager, Qt::UserRole, true));
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Cells are selected one by one rather than as rows. The add and remove actions therefore
    // count a row only when the selection covers all of its columns, as selectedRows requires.
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);

    setUpToolBar(QStringLiteral("stratiTableDisplayMenu"), tr("Visualizador de estratigrafia"),
                 QStringLiteral("stratiTableDisplayToolBar"));
    connect(addTableAction(tr("Adicionar Camada"), "displayViewerStratiTableRowAdd"), &QAction::triggered, this,
            &DisplayViewerModelingStratiTableWidget::addEntry);
    connect(addTableAction(tr("Remover Camada"), "displayViewerStratiTableRowRemove"), &QAction::triggered, this,
            &DisplayViewerModelingStratiTableWidget::removeEntry);
    addViewerSeparator();
    connect(addTableAction(tr("Classificar Tabela (ordem crecente)"), "displayViewerStratiTableSortAscending"),
            &QAction::triggered, this, &DisplayViewerModelingStratiTableWidget::sortTable);
    // closeImportPanel and importLayers reach this action as m_actions.last(). An action appended
    // to that list after it would receive the check mark instead.
    QAction *importAction = addTableAction(tr("Importar Camadas"), "displayViewerStratiTableTopImport");
    connect(importAction, &QAction::triggered, this, &DisplayViewerModelingStratiTableWidget::importLayers);
    importAction->setCheckable(true);
    setUpMenus();
    setUpStatus(QString());
    // Status line and table share one pane, so the splitter has a single first widget and the
    // import panel can be added and removed as the second without disturbing them.
    auto *container = new QWidget(this);
    auto *column = new QVBoxLayout(container);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_statusTitle);
    column->addWidget(m_statusBox);
    column->addWidget(m_view);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->addWidget(container);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);

    // The first state is set by direct calls because no signal has been connected yet. False is
    // passed so that opening the viewer does not ask for a write.
    applyReadOnlyRule();
    updateStratiTableState(false);
    updateLithologies();
    syncedContextChanged(m_group);

    if (m_project) {
        connect(m_project.data(), &PdmProject::curveGroupRemoved, this,
                &DisplayViewerModelingStratiTableWidget::groupRemovedFromProject);
        connect(m_project.data(), &PdmProject::curveGroupAdded, this,
                &DisplayViewerModelingStratiTableWidget::groupAddedToProject);
    }
    connect(m_group.data(), &PdmCurveGroup::indexDataChanged, this, &DisplayViewerModelingStratiTableWidget::pdmDataChanged);
    connect(m_group.data(), &PdmCurveGroup::curveDataChanged, this, &DisplayViewerModelingStratiTableWidget::pdmDataChanged);
    // projectAttrChanged has two overloads, so the pointer must name the one wanted: the added
    // signal carries a value, the removed signal only the name. Both end up in
    // groupAttributeChanged.
    connect(m_group.data(), &PdmObject::objectAttributeAdded, this,
            qOverload<const QString &, const QVariant &>(&DisplayViewerModelingStratiTableWidget::projectAttrChanged));
    connect(m_group.data(), &PdmObject::objectAttributeRemoved, this,
            qOverload<const QString &>(&DisplayViewerModelingStratiTableWidget::projectAttrChanged));
    if (m_lithologyManager)
        connect(m_lithologyManager.data(), &LithologyManagerBase::lithologiesChanged, this,
                &DisplayViewerModelingStratiTableWidget::updateLithologies);
    if (m_syncManager)
        connect(m_syncManager.data(), qOverload<PdmSharedCurveGroup>(&PdmSyncManager::syncedContextChanged), this,
                &DisplayViewerModelingStratiTableWidget::syncedContextChanged);
    updateDisplayNames();
    updateStatusTitle();
}

DisplayViewerModelingStratiTableWidget::~DisplayViewerModelingStratiTableWidget() = default;

DisplayViewerModelingStratiTableModel *DisplayViewerModelingStratiTableWidget::tableModel() const
{
    // The base class holds the model under a more general type. The cast is sound as long as the
    // constructor remains the place that sets m_model, always with this type; a null pointer stays
    // null.
    return static_cast<DisplayViewerModelingStratiTableModel *>(m_model);
}

DisplayViewerModelingStratiTableView *DisplayViewerModelingStratiTableWidget::tableView() const
{
    // Same reasoning as tableModel: the constructor stores a DisplayViewerModelingStratiTableView
    // in m_view.
    return static_cast<DisplayViewerModelingStratiTableView *>(m_view);
}

QString DisplayViewerModelingStratiTableWidget::modelName() const
{
    // A viewer that was refused its group shows a question mark instead of a name.
    return m_group ? m_group->objectAttribute(QStringLiteral("Modeling::ModelName")).toString() : QStringLiteral("?");
}

// Reads the model name again on each call and announces the change at the end, so listeners see
// all the properties already updated.
void DisplayViewerModelingStratiTableWidget::updateDisplayNames()
{
    const QString name = modelName();
    setClassNameProperty(QStringLiteral("DisplayViewerModelingStratiTableWidget"));
    setSoloProperty(name);
    setSharedProperty(name);
    setTipProperty(tr("Estratigrafia. Modelo: %1").arg(name));
    emit updateDisplayName(this);
}

// The flag goes straight to showTableState. The constructor, reloads and catalogue changes pass
// false; the overload without arguments, used as the state slot, passes true.
void DisplayViewerModelingStratiTableWidget::updateStratiTableState(bool write)
{
    showTableState(write, tr("Tabela parcialmente incompleta/inconsistente."));
}

void DisplayViewerModelingStratiTableWidget::updateStratiTableState()
{
    updateStratiTableState(true);
}

// Codes the catalogue no longer has are only shown as missing; the project is not changed
// outside undo, and the next edit writes what the cells hold.
void DisplayViewerModelingStratiTableWidget::updateLithologies()
{
    if (!m_group || !m_model)
        return;
    // The pair of layout signals makes the attached views query the cells again, without reloading
    // the model and so without losing what the cells hold.
    emit m_model->layoutAboutToBeChanged();
    emit m_model->layoutChanged();
    updateStratiTableState(false);
}

// Inserts at the selected row, or at the end when no whole row is selected. An empty table gets
// two rows at once, a layer and the base. With 5 rows and no selection, one row goes in at 5; with
// row 3 selected, one goes in at 3. More than one selected row gives no single position, so
// nothing happens.
void DisplayViewerModelingStratiTableWidget::addEntry()
{
    if (!m_model || !m_view)
        return;
    QList<int> rows;
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows(0))
        rows << index.row();
    if (rows.size() > 1)
        return;
    int at = m_model->rowCount();
    int count = m_model->rowCount() == 0 ? 2 : 1;
    if (rows.size() == 1) {
        at = rows.first();
        count = 1;
    }
    push(new CommandStratiTableAddRemRow(false, tableModel(), at, count, {}, nullptr, this, kViewerTag));
}

void DisplayViewerModelingStratiTableWidget::removeEntry()
{
    if (!m_model || !m_view || m_model->rowCount() == 0)
        return;
    QList<int> rows;
    // The last row is the base. It is dropped from the selection silently, so selecting the whole
    // table is judged by its layers alone.
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows(0)) {
        if (index.row() != m_model->rowCount() - 1)
            rows << index.row();
    }
    // Rows are removed from the bottom up, because removing one shifts those below it. For rows 1
    // and 3, row 3 goes first and index 1 is still right afterwards.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // The base row stays, and it needs a layer above it.
    if (!rows.isEmpty() && rows.size() >= m_model->rowCount() - 1) {
        QMessageBox::warning(this, tr("Aviso..."),
                             tr("A última camada não pode ser removida: a tabela precisa de ao menos uma camada acima da base."),
                             QMessageBox::Ok);
        return;
    }
    auto *parent = new CommandStratiTable(tr("Remoção de linhas na tabela de estratigrafia"), nullptr, this, kViewerTag);
    for (int row : rows)
        new CommandStratiTableAddRemRow(true, tableModel(), row, 1, {}, parent);
    // A selection that leaves nothing to remove must not add an empty step to the undo history, so
    // the childless parent is deleted instead of pushed.
    if (parent->childCount() > 0)
        push(parent);
    else
        delete parent;
}

// Works out the ascending order of the tops only to decide whether a sort is needed; the command
// receives just the model and none of these keys. With two rows or fewer there is a single layer
// above the base and nothing to order.
void DisplayViewerModelingStratiTableWidget::sortTable()
{
    if (!m_model || m_model->rowCount() <= 2)
        return;
    QList<std::pair<double, int>> keys;
    const QStringList tops = tableModel()->columnCells(Model::TopColumn);
    for (int r = 0; r < tops.size(); ++r) {
        double value = 0;
        // A top that does not read as a number takes -99999 as its key, so it comes before all
        // larger values. The row index is kept to find the original text again and to order equal
        // tops.
        keys.append({Model::readNumber(tops.at(r), &value) ? value : -99999.0, r});
    }
    QList<std::pair<double, int>> sorted = keys;
    // Equal tops are ordered with the later row first, which makes the result independent of how
    // std::sort treats ties.
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
        return a.first < b.first || (a.first == b.first && a.second > b.second);
    });
    bool ordered = true;
    // Compares the texts of the tops, not the row indexes. Tops 0, 10, 10, 25 sort to rows 0, 2,
    // 1, 3, yet the texts read the same in both orders, so no command is pushed.
    for (int r = 0; r < keys.size() && ordered; ++r)
        ordered = tops.at(sorted.at(r).second) == tops.at(r);
    if (!ordered)
        push(new CommandStratiTableSort(tableModel(), nullptr, this, kViewerTag));
}

QTabWidget *DisplayViewerModelingStratiTableWidget::importPanel() const
{
    return m_importPanel.data();
}

PdmSharedWell DisplayViewerModelingStratiTableWidget::modelWell() const
{
    // Gives a null well when the group or the project is missing, which importLayers treats the
    // same as a model with no well.
    return m_group && m_project ? bmiModelWell(m_project, bmiModelName(m_group.data())) : PdmSharedWell();
}

// Can be called with no panel open: deleting null does nothing and the action is simply unchecked.
// Unchecking does not emit triggered, so importLayers is not started again from here.
void DisplayViewerModelingStratiTableWidget::closeImportPanel()
{
    // Removes every connection from the watched attributes to this widget, the lambdas included,
    // since this widget is their context object. Without it, each reopening of the panel would add
    // another pair.
    if (m_watchedModelAttributes)
        disconnect(m_watchedModelAttributes.data(), nullptr, this, nullptr);
    m_watchedModelAttributes.clear();
    delete m_importPanel.data();
    if (!m_actions.isEmpty())
        m_actions.last()->setChecked(false);
}

void DisplayViewerModelingStratiTableWidget::modelAttributeChanged(const QString &name)
{
    if (name == QLatin1String("WellId"))
        closeImportPanel();
}

// Works as a switch: the same action opens the panel and, when it is already open, closes it.
void DisplayViewerModelingStratiTableWidget::importLayers()
{
    if (m_importPanel) {
        closeImportPanel();
        return;
    }
    const PdmSharedWell well = modelWell();
    if (!well || !m_markerManager || !m_model || !m_splitter) {
        // The click has already checked the action by the time this slot runs, so each path that
        // opens no panel must take the mark off again.
        if (!m_actions.isEmpty())
            m_actions.last()->setChecked(false);
        if (!well)
            QMessageBox::warning(this, tr("Aviso..."), tr("Para importar camadas, o modelo deve ser associado a um poço"),
                                 QMessageBox::Ok);
        return;
    }
    // Two tabs of the same widget class, one fed by the marker manager and one by its layer
    // manager. Both send their objects to receiveObj, which tells markers and layers apart by
    // type.
    auto *panel = new QTabWidget(this);
    auto *markers = new DisplayViewerModelingStratiTableMarkerWidget(well, tableModel(), m_markerManager, panel);
    auto *layers = new DisplayViewerModelingStratiTableMarkerWidget(well, tableModel(), m_markerManager->layerManager(), panel);
    panel->addTab(markers, tr("Marcadores"));
    panel->addTab(layers, tr("Camadas"));
    connect(markers, &DisplayViewerModelingStratiTableMarkerWidget::addObj, this,
            &DisplayViewerModelingStratiTableWidget::receiveObj);
    connect(layers, &DisplayViewerModelingStratiTableMarkerWidget::addObj, this,
            &DisplayViewerModelingStratiTableWidget::receiveObj);
    m_splitter->addWidget(panel);
    m_splitter->setChildrenCollapsible(false);
    // Extra width goes to the table; the panel keeps its size when the window grows.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setSizes({400, 300});
    m_importPanel = panel;
    if (!m_actions.isEmpty())
        m_actions.last()->setChecked(true);
    // The panel belongs to the model's well: it closes when the model changes well.
    if (const QSharedPointer<PdmBaseObject> attributes = bmiModelAttributeGroup(m_project, bmiModelName(m_group.data()))) {
        // Kept so that closeImportPanel can disconnect from it. Both signals are followed because
        // a well may be set or taken away, and either makes the panel's contents belong to the
        // wrong well.
        m_watchedModelAttributes = attributes.data();
        connect(attributes.data(), &PdmObject::objectAttributeAdded, this,
                [this](const QString &name, const QVariant &) { modelAttributeChanged(name); });
        connect(attributes.data(), &PdmObject::objectAttributeRemoved, this,
                [this](const QString &name) { modelAttributeChanged(name); });
    }
}

namespace {

// One boundary of the import's depth list: a table row's top, or a marker being imported.
struct ImportBoundary
{
    double depth = 0;
    // False for a table row whose top is not a number. Such a boundary holds its place in the list
    // but is passed over when depths are compared.
    bool valid = false;
    // Index into the list of references for an imported marker; -1 for a row already in the table.
    int reference = -1;
};

// What is needed to fill one new row. layerKey is set when the marker is the top of a layer, which
// then gives the row its name and style; layerBottom marks a row created only to close a layer.
struct ImportReference
{
    PdmSharedMarker marker;
    double depth = 0;
    QString layerKey;
    bool layerBottom = false;
};

// The first valid boundary exactly at the depth; -1 when none.
int boundaryAt(const QList<ImportBoundary> &list, double depth)
{
    // Depths are compared for exact equality, so two boundaries that differ by a rounding step
    // count as separate.
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).valid && list.at(i).depth == depth)
            return i;
    }
    return -1;
}

// The depth an object is ordered by: a marker's, a layer's top (else bottom); +inf when none.
double importOrderDepth(const PdmSharedMarkerBaseObject &object, const PdmSharedWell &well, const Unit &unit,
                        const PdmDepthVisualizationMode &datum)
{
    double depth = 0;
    if (auto *marker = qobject_cast<PdmMarker *>(object.data())) {
        if (marker->depth(well, &depth, unit, datum))
            return depth;
    } else if (auto *layer = qobject_cast<PdmLayer *>(object.data())) {
        // The bottom is asked for only when the top gives no depth. An object with neither falls
        // through to infinity and is ordered after all those with a depth.
        if (layer->topDepth(well, &depth, unit, datum) || layer->bottomDepth(well, &depth, unit, datum))
            return depth;
    }
    return std::numeric_limits<double>::infinity();
}

} // namespace

// Turns the chosen markers and layers into table rows in one undoable step. It orders the objects,
// refuses repeated names, merges their depths with the table's tops in a list, and then reads the
// new rows off that list. Nothing changes in the table before the final push.
void DisplayViewerModelingStratiTableWidget::receiveObj(QSet<PdmSharedMarkerBaseObject> objects)
{
    if (!m_model || !m_group)
        return;
    QString ignored;
    // New rows are placed by comparing depths with the existing tops, which means little if those
    // are out of order, so an inconsistent table is refused first.
    if (!m_model->validateTable(ignored, false)) {
        QMessageBox::warning(this, tr("Tabela inconsistente."),
                             tr("Erro ao inserir dados na tabela.\nVerifique a ordenação das camadas e tente novamente."),
                             QMessageBox::Ok);
        return;
    }
    const PdmSharedWell well = modelWell();
    // Marker depths are requested in the unit of the top column, so they can be compared with the
    // cells and written to them without conversion. The same unit and datum go to every depth call
    // below.
    const Unit unit = m_model->columnUnit(Model::TopColumn);
    const PdmDepthVisualizationMode datum(PdmDepthVisualizationMode::SeaLevel, false);

    // The set's own order changes from run to run: take the objects by depth, then name.
    QList<PdmSharedMarkerBaseObject> ordered;
    // Null entries are dropped here because the sort and the name check below use the objects
    // without testing them.
    for (const PdmSharedMarkerBaseObject &object : objects) {
        if (object)
            ordered.append(object);
    }
    // Depths are looked up once per object before sorting, so the comparison does not query the
    // well again for each pair.
    QHash<PdmMarkerBaseObject *, double> orderDepth;
    for (const PdmSharedMarkerBaseObject &object : ordered)
        orderDepth.insert(object.data(), importOrderDepth(object, well, unit, datum));
    // The order decides who wins: of two objects with the same name or depth, the first one taken
    // keeps the place. The key settles cases where both depth and name are equal.
    std::sort(ordered.begin(), ordered.end(), [&](const PdmSharedMarkerBaseObject &a, const PdmSharedMarkerBaseObject &b) {
        const double da = orderDepth.value(a.data());
        const double db = orderDepth.value(b.data());
        if (da != db)
            return da < db;
        if (a->name() != b->name())
            return a->name() < b->name();
        return a->key() < b->key();
    });

    // Starts with the names in the table and grows with each accepted object, so a repeat inside
    // the selection is refused as well. Of two objects called A, the first enters and the second
    // is listed in the warning.
    QSet<QString> names;
    for (const QString &name : tableModel()->columnCells(Model::NameColumn))
        names.insert(name);
    QStringList refused;
    QList<PdmSharedMarkerBaseObject> accepted;
    for (const PdmSharedMarkerBaseObject &object : ordered) {
        const QString name = object->name();
        if (names.contains(name)) {
            refused.append(name);
            continue;
        }
        names.insert(name);
        accepted.append(object);
    }
    if (!refused.isEmpty())
        QMessageBox::warning(this, tr("Aviso..."),
                             tr("Ao menos um dado selecionado não foi adicionado à tabela:\n- %1\n\nTabela não permite que duas camadas tenham o mesmo nome.")
                                 .arg(refused.join(QStringLiteral("\n- "))),
                             QMessageBox::Ok);
    if (accepted.isEmpty())
        return;

    // The tops of the table's rows, in table order, then each marker placed before the first
    // boundary at or below it.
    QList<ImportBoundary> list;
    const int rows = m_model->rowCount();
    for (int row = 0; row < rows; ++row) {
        bool any = false;
        for (int c = 0; c <= Model::KineticsColumn && !any; ++c)
            any = !m_model->cell(row, c).isEmpty();
        if (!any)
            continue;
        ImportBoundary boundary;
        boundary.valid = Model::readNumber(m_model->cell(row, Model::TopColumn), &boundary.depth);
        list.append(boundary);
    }
    QList<ImportReference> references;
    // Inserts a marker in depth order and returns its index in references, or -1 when it has no
    // depth in this well. With tops 0, 100 and 300, a marker at 150 stops at index 2 and gives 0,
    // 100, 150, 300. If no boundary is as deep, it goes at the end. Callers first check that the
    // depth is free.
    const auto place = [&](const PdmSharedMarker &marker) -> int {
        double depth = 0;
        if (!marker || !marker->depth(well, &depth, unit, datum))
            return -1;
        int at = int(list.size());
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).valid && list.at(i).depth >= depth) {
                at = i;
                break;
            }
        }
        ImportReference reference;
        reference.marker = marker;
        reference.depth = depth;
        references.append(reference);
        ImportBoundary boundary;
        boundary.depth = depth;
        boundary.valid = true;
        // An index, not a pointer: references only grows at its end, so the number stays valid
        // while the list entries move with later insertions.
        boundary.reference = int(references.size()) - 1;
        list.insert(at, boundary);
        return boundary.reference;
    };
    for (const PdmSharedMarkerBaseObject &object : accepted) {
        double depth = 0;
        if (auto *marker = qobject_cast<PdmMarker *>(object.data())) {
            // A depth already present, from the table or from an earlier object, adds no second
            // boundary.
            if (!marker->depth(well, &depth, unit, datum) || boundaryAt(list, depth) >= 0)
                continue;
            place(object.staticCast<PdmMarker>());
            continue;
        }
        auto *layer = qobject_cast<PdmLayer *>(object.data());
        if (!layer)
            continue;
        // A layer adds up to two boundaries, and neighbours share one. For A from 100 to 200 and B
        // from 200 to 300 in an empty table, A creates 100 and a closing row at 200; B finds 200
        // taken by a reference and puts its key there, then closes at 300. The rows become A, B
        // and a newly named one.
        const PdmSharedMarker top = layer->topMarker();
        if (top && top->depth(well, &depth, unit, datum)) {
            const int existing = boundaryAt(list, depth);
            if (existing < 0) {
                const int reference = place(top);
                if (reference >= 0)
                    references[reference].layerKey = layer->key();
            } else if (list.at(existing).reference >= 0) {
                references[list.at(existing).reference].layerKey = layer->key();
            }
        }
        // When the depth is already taken, nothing is added: whatever stands there already closes
        // the layer.
        const PdmSharedMarker bottom = layer->bottomMarker();
        if (bottom && bottom->depth(well, &depth, unit, datum) && boundaryAt(list, depth) < 0) {
            const int reference = place(bottom);
            if (reference >= 0)
                references[reference].layerBottom = true;
        }
    }

    // The rows, in ascending order of where each reference ends up.
    auto *parent = new CommandStratiTable(tr("Criação de camadas estratigráficas."), nullptr, this, kViewerTag);
    // A single boundary in an empty table would leave one row with no base. An extra row is added
    // first, and the marker's row then goes in above it at row 0.
    if (m_model->rowCount() == 0 && references.size() == 1)
        new CommandStratiTableAddRemRow(false, tableModel(), 0, 1, {}, parent);
    PdmLayerManager *layerManager = m_markerManager ? m_markerManager->layerManager() : nullptr;
    // The list already contains all the new boundaries, so its index is used as the row number at
    // insertion. For 0, 50, 100, 150, 300 with 50 and 150 new, rows are added at 1 and then at 3;
    // the second number counts on the first row being there.
    for (int row = 0; row < list.size(); ++row) {
        const int index = list.at(row).reference;
        if (index < 0)
            continue;
        const ImportReference &reference = references.at(index);
        QString name = reference.marker->name();
        QString style = reference.marker->styleText();
        const QString age = reference.marker->attribute(QStringLiteral("_sys_age"));
        const PdmSharedLayer layer = layerManager && !reference.layerKey.isEmpty() ? layerManager->layer(reference.layerKey)
                                                                                   : PdmSharedLayer();
        // The layer is tested before layerBottom, so a boundary that closes one layer and opens
        // another takes the name and style of the one it opens. A marker that is neither keeps its
        // own name.
        if (layer) {
            name = layer->name();
            style = layer->styleText();
        } else if (reference.layerBottom) {
            name = makeUniqueName(names, tr("Nova Camada"));
        }
        // The row is added before its cells are edited, since the edits address it by number.
        new CommandStratiTableAddRemRow(false, tableModel(), row, 1, {}, parent);
        new CommandStratiTableEdit(tableModel(), row, Model::NameColumn, name, Qt::EditRole, parent);
        new CommandStratiTableEdit(tableModel(), row, Model::StyleColumn, style, Qt::EditRole, parent);
        new CommandStratiTableEdit(tableModel(), row, Model::TopColumn, reference.depth, Qt::EditRole, parent);
        new CommandStratiTableEdit(tableModel(), row, Model::DepositionEndColumn, age, Qt::EditRole, parent);
    }
    push(parent);
    // The guard keeps rowCount() - 1 from naming row -1 on an empty table.
    if (m_model->rowCount() > 0)
        emit m_model->dataChanged(m_model->index(0, Model::TopColumn),
                                  m_model->index(m_model->rowCount() - 1, Model::TopColumn));
}

// Delete and Backspace clear the selected cells as one undo step; every other key goes to
// DisplayViewerWidget.
void DisplayViewerModelingStratiTableWidget::keyPressEvent(QKeyEvent *event)
{
    if (!m_model || !m_view || (event->key() != Qt::Key_Delete && event->key() != Qt::Key_Backspace)) {
        DisplayViewerWidget::keyPressEvent(event);
        return;
    }
    auto *parent = new CommandStratiTable(tr("Remoção de valor nas células da tabela de estratigrafia"), nullptr, this, kViewerTag);
    for (const QModelIndex &index : m_view->selectionModel()->selectedIndexes()) {
        const int column = index.column();
        // Base and thickness cells are never cleared here, and cells that are already empty need
        // no command.
        if (column == Model::BaseColumn || column == Model::ThicknessColumn
            || m_model->cell(index.row(), column).isEmpty())
            continue;
        // The lithology cell is written through UserRole, the role its picker uses, and the other
        // columns through EditRole. The same role goes to the check and to the command.
        const int role = column == Model::LithologyColumn ? Qt::UserRole : Qt::EditRole;
        if (CommandStratiTableEdit::accepts(tableModel(), index.row(), column, QString(), role))
            new CommandStratiTableEdit(tableModel(), index.row(), column, QString(), role, parent);
    }
    if (parent->childCount() > 0)
        push(parent);
    else
        delete parent;
    // Accepted even when no cell was cleared, so the key does not travel on to a parent widget.
    event->accept();
}

// Asks for one value and writes it to all the selected cells as a single undo step. The argument
// is "row:column" of the starting cell, such as "3:10"; other shapes are ignored. That column
// decides which dialog opens, the role and how values are compared. The row only sets the picker's
// first choice.
void DisplayViewerModelingStratiTableWidget::setValueAndCopyToSelection(const QString &cell)
{
    if (!m_model || !m_view)
        return;
    const QStringList parts = cell.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return;
    const int row = parts.at(0).toInt();
    const int column = parts.at(1).toInt();
    QVariant value;
    bool ok = false;
    if (column == Model::LithologyColumn) {
        if (!m_lithologyManager)
            return;
        LithologyPickerDialog picker(this, QCursor::pos(), m_lithologyManager);
        picker.setCurrentLithology(m_model->index(row, column).data(Qt::UserRole).toInt());
        if (picker.exec() != QDialog::Accepted)
            return;
        value = picker.selectedLithology();
    } else if (column == Model::ElementColumn || column == Model::KineticsColumn) {
        QStringList items;
        if (column == Model::ElementColumn) {
            for (const QString &name : ElementComboBoxDelegate::literals())
                items.append(ElementComboBoxDelegate::display(name));
        } else if (auto *delegate = dynamic_cast<KineticsComboBoxDelegate *>(m_view->itemDelegateForColumn(column))) {
            items = delegate->names();
        }
        const QString chosen = QInputDialog::getItem(this, tr("Alterar valor"), tr("Novo valor:"), items, 0, false, &ok);
        if (!ok)
            return;
        value = chosen;
        // The element column keeps the untranslated name.
        if (column == Model::ElementColumn) {
            for (const QString &name : ElementComboBoxDelegate::literals())
                if (ElementComboBoxDelegate::display(name) == chosen)
                    value = name;
        }
    } else {
        // An empty answer is accepted and clears the cells; only cancelling stops the edit.
        value = QInputDialog::getText(this, tr("Alterar valor"), tr("Novo valor:"), QLineEdit::Normal, QString(), &ok);
        if (!ok)
            return;
    }
    const int role = column == Model::LithologyColumn ? Qt::UserRole : Qt::EditRole;
    const bool textColumn = kTextColumnsOfViewer.contains(column);
    const QString newText = value.toString();
    // One text for every selected cell: a number the column refuses is told, not skipped.
    const QString refusal = newText.isEmpty() || textColumn ? QString() : tableModel()->typedRefusal(column, newText, role);
    if (!refusal.isEmpty()) {
        warnRefused(refusal);
        return;
    }
    auto *parent = new CommandStratiTable(tr("Edição múltipla de valor nas células da tabela de estratigrafia"), nullptr,
                                          this, kViewerTag);
    for (const QModelIndex &index : m_view->selectionModel()->selectedIndexes()) {
        // Cells that would not change get no command. Text columns, and cells that were empty, are
        // compared as text; otherwise the numbers are compared, so two spellings of the same value
        // count as equal. An empty new value skips the number test and goes on to clear the cell.
        const QString oldText = index.data(role).toString();
        if (textColumn || oldText.isEmpty()) {
            if (newText == oldText)
                continue;
        } else if (!newText.isEmpty()) {
            double newNumber = 0;
            double oldNumber = 0;
            if (!Model::readNumber(newText, &newNumber)
                || (Model::readNumber(oldText, &oldNumber) && newNumber == oldNumber))
                continue;
        }
        // An empty text is passed as a null variant, the form used here for clearing a cell.
        const QVariant cellValue = newText.isEmpty() ? QVariant() : value;
        if (CommandStratiTableEdit::accepts(tableModel(), index.row(), index.column(), cellValue, role))
            new CommandStratiTableEdit(tableModel(), index.row(), index.column(), cellValue, role, parent);
    }
    if (parent->childCount() > 0)
        push(parent);
    else
        delete parent;
}

// Returns false for a column without a unit, so there is no unit to offer a menu for.
bool DisplayViewerModelingStratiTableWidget::prepareUnitMenu(int column)
{
    const Unit unit = m_model->columnUnit(column);
    if (unit.isNull())
        return false;
    m_unitMenu->setUnits(unit, Unit(), Unit());
    return true;
}

// Only builds the command, with no parent command; pushing it is left to the caller.
PdmuUndoCommand *DisplayViewerModelingStratiTableWidget::unitCommand(int column, const Unit &from, const Unit &to)
{
    return new CommandStratiTableUnit(tableModel(), column, from, to, nullptr, this, kViewerTag);
}

const char *DisplayViewerModelingStratiTableWidget::stateSlot() const
{
    // The slot is found by this text at run time, so renaming updateStratiTableState() does not
    // fail at compile time but breaks the connection. The empty argument list selects the overload
    // that passes true.
    return SLOT(updateStratiTableState());
}

bool DisplayViewerModelingStratiTableWidget::hasBaseRow() const
{
    // Matches removeEntry, which leaves the last row in place.
    return true;
}

// Reloads the whole model from the group, but only while m_follow is set. The state is refreshed
// afterwards because it depends on the cells just loaded, with false so that a change coming from
// the project is not answered with a write.
void DisplayViewerModelingStratiTableWidget::pdmDataChanged()
{
    if (!m_group || !m_follow || !m_model)
        return;
    tableModel()->loadData();
    updateStratiTableState(false);
}

// Only the name matters, since the value is ignored; that lets the removed signal share this path
// with an empty variant.
void DisplayViewerModelingStratiTableWidget::projectAttrChanged(const QString &name, const QVariant &)
{
    groupAttributeChanged(name);
}

void DisplayViewerModelingStratiTableWidget::projectAttrChanged(const QString &name)
{
    projectAttrChanged(name, QVariant());
}

void DisplayViewerModelingStratiTableWidget::invalidateViewer()
{
    // The panel's widgets were given the table model, so they are deleted before the base class
    // does its part.
    closeImportPanel();
    DisplayViewerModelingTableBaseWidget::invalidateViewer();
}
