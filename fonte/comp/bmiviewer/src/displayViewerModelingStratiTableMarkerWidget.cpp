/*
 * Offers the objects of a marker manager as a tree from which the user picks depths for the
 * stratigraphy table. The proxy greys out objects that the table already covers or that have no
 * depth in the well, and the widget emits the picked ones through addObj. The two share a list of
 * table depths: refreshModel reads it from the top column, hands it to the proxy and then
 * announces the rows as changed, so that views ask again for colours and tooltips. That refresh
 * runs once at construction and again after each change signal of the table model. Nothing here
 * writes to the table.
 */
#include "displayViewerModelingStratiTableMarkerWidget.h"

#include "ui_displayViewerModelingStratiTableMarkerWidget.h"

#include "displayViewerMarkerBaseObjectWidget.h"
#include "displayViewerModelingStratiTableModel.h"
#include "markerCatalogueWidgets.h"
#include "pdmLayer.h"
#include "pdmMarker.h"
#include "pdmMarkerManagerBase.h"
#include "pdmMarkerTreeModel.h"

#include <QColor>
#include <QIcon>
#include <QItemSelectionModel>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace {

using Model = DisplayViewerModelingStratiTableModel;

// Role under which an object row answers its key. A type row is recognised by an empty key, so
// proxy and widget must go on using the same role.
const int kObjectKeyRole = Qt::UserRole + 1;

// The picker reads depths as the import places them: below sea level, not verticalised.
PdmDepthVisualizationMode pickerDatum()
{
    // Every depth asked for in isUnavailable uses this mode; mixing modes would make equal depths
    // compare as different.
    return PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false);
}

} // namespace

DisplayViewerStratiTableMarkerTreeProxy::DisplayViewerStratiTableMarkerTreeProxy(const PdmSharedWell &well,
                                                                                 PdmMarkerManagerBase *manager,
                                                                                 QTreeView *view)
    : PdmMarkerTreeProxy(manager, view), m_well(well), m_manager(manager)
{
}

bool DisplayViewerStratiTableMarkerTreeProxy::sameDepth(double a, double b)
{
    // The tolerance grows with the depth: at 3000 it is 0.00003, so 3000.00002 matches 3000 and
    // 3000.0001 does not. The fixed 1e-12 serves values next to zero, where the relative bound
    // shrinks to almost nothing.
    const double difference = std::fabs(a - b);
    return difference < 1e-12 || difference <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}

void DisplayViewerStratiTableMarkerTreeProxy::setTableModel(DisplayViewerModelingStratiTableModel *model)
{
    // May be null; isUnavailable then compares in metres.
    m_tableModel = model;
}

void DisplayViewerStratiTableMarkerTreeProxy::setTableDepths(const QList<double> &depths)
{
    m_tableDepths = depths;
}

QList<double> DisplayViewerStratiTableMarkerTreeProxy::tableDepths() const
{
    return m_tableDepths;
}

bool DisplayViewerStratiTableMarkerTreeProxy::inTable(double depth) const
{
    // A linear scan with the tolerance of sameDepth, which a hash or set lookup could not apply.
    // An empty table contains no depth.
    return std::any_of(m_tableDepths.cbegin(), m_tableDepths.cend(), [depth](double d) { return sameDepth(d, depth); });
}

bool DisplayViewerStratiTableMarkerTreeProxy::isUnavailable(const PdmSharedMarkerBaseObject &object) const
{
    // Marker depths are asked for in the unit the top column shows now, because the table depths
    // are the numbers of that column. After a unit change both sides move together.
    const Unit unit = m_tableModel ? m_tableModel->columnUnit(Model::TopColumn) : Unit(QStringLiteral("m"));
    if (auto *marker = qobject_cast<PdmMarker *>(object.data())) {
        double depth = 0;
        // The depth is compared only once it was obtained; a marker without a depth in this well
        // is unavailable whatever the table holds.
        return !marker->depth(m_well, &depth, unit, pickerDatum()) || inTable(depth);
    }
    if (auto *layer = qobject_cast<PdmLayer *>(object.data())) {
        double top = 0;
        double bottom = 0;
        // Both limits must be defined, as a layer with one of them missing cannot be placed.
        if (!layer->topDepth(m_well, &top, unit, pickerDatum()) || !layer->bottomDepth(m_well, &bottom, unit, pickerDatum()))
            return true;
        // A layer stays available while one of its limits is new. With 1000 in the table and 1200
        // not, a layer from 1000 to 1200 can still be picked.
        return inTable(top) && inTable(bottom);
    }
    // Reached by a null object, since the cast of null gives null, and by an object that is
    // neither marker nor layer.
    return true;
}

QVariant DisplayViewerStratiTableMarkerTreeProxy::data(const QModelIndex &index, int role) const
{
    // Only rows below a type row are tested. Type rows take the base answer for these roles, so
    // they are not greyed when all their objects are present.
    if (index.isValid() && index.parent().isValid()
        && (role == Qt::ForegroundRole || role == Qt::ToolTipRole || role == unavailableRole)) {
        // The base method is named explicitly: the key comes straight from it, without passing
        // through this override again.
        const QString key = PdmMarkerTreeProxy::data(index, kObjectKeyRole).toString();
        const PdmSharedMarkerBaseObject object = m_manager && !key.isEmpty() ? m_manager->object(key)
                                                                             : PdmSharedMarkerBaseObject();
        if (isUnavailable(object)) {
            if (role == Qt::ForegroundRole)
                return QColor(Qt::lightGray);
            if (role == unavailableRole)
                return true;
            // Of the three roles let in above, only the tooltip is left here.
            return tr("Profundidade já presente na tabela ou profundidade indefinida.");
        }
    }
    return PdmMarkerTreeProxy::data(index, role);
}

Qt::ItemFlags DisplayViewerStratiTableMarkerTreeProxy::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = PdmMarkerTreeProxy::flags(index);
    // Type rows are made selectable because emitSelectedObj expands a selected one into its
    // objects.
    if (index.isValid() && !index.parent().isValid())
        f |= Qt::ItemIsSelectable;
    // Names are not edited here.
    f &= ~Qt::ItemIsEditable;
    return f;
}

// ---------------------------------------------------------------------------------------------

DisplayViewerModelingStratiTableMarkerWidget::DisplayViewerModelingStratiTableMarkerWidget(
    const PdmSharedWell &well, DisplayViewerModelingStratiTableModel *model, PdmMarkerManagerBase *manager,
    QWidget *parent)
    : QWidget(parent),
      m_ui(new Ui::DisplayViewerModelingStratiTableMarkerWidget),
      m_well(well),
      m_tableModel(model),
      m_manager(manager)
{
    m_ui->setupUi(this);
    // The chain is source model, proxy, view. It must stand before the calls below that use the
    // proxy, the last of them refreshModel.
    m_treeModel = new PdmMarkerTreeModel(manager, false, m_ui->treeView);
    m_proxy = new DisplayViewerStratiTableMarkerTreeProxy(well, manager, m_ui->treeView);
    m_proxy->setSourceModel(m_treeModel);
    m_proxy->setTableModel(model);
    m_ui->treeView->setModel(m_proxy);
    m_ui->treeView->setHeaderHidden(true);
    m_ui->treeView->setIconSize(m_treeModel->iconSize());
    m_ui->treeView->setIndentation(10);
    m_ui->treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_ui->treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_ui->addBtn->setIcon(QIcon(QStringLiteral(":/Pdmv/globals/images/Back.png")));
    m_ui->filterBtn->setIcon(QIcon(QStringLiteral(":/MarkerBaseObjectPanel/displayViewer_icons/displayViewerFilter.png")));
    m_ui->orderByDepthBtn->setIcon(
        QIcon(QStringLiteral(":/MarkerBaseObjectPanel/displayViewer_icons/displayViewerSortByDepth.png")));
    m_ui->orderByNameBtn->setIcon(
        QIcon(QStringLiteral(":/MarkerBaseObjectPanel/displayViewer_icons/displayViewerSortByName.png")));

    dvSetupMarkerOrderButtons(this, m_ui->orderByDepthBtn, m_ui->orderByNameBtn, m_proxy);

    if (model) {
        // Each of these signals may mean that a top was added, removed or altered. The refresh
        // re-reads the whole column, so it needs none of their arguments.
        connect(model, &QAbstractItemModel::dataChanged, this, &DisplayViewerModelingStratiTableMarkerWidget::refreshModel);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &DisplayViewerModelingStratiTableMarkerWidget::refreshModel);
        // The commands also insert rows and rewrite cells under a layout change.
        connect(model, &QAbstractItemModel::rowsInserted, this, &DisplayViewerModelingStratiTableMarkerWidget::refreshModel);
        connect(model, &QAbstractItemModel::layoutChanged, this, &DisplayViewerModelingStratiTableMarkerWidget::refreshModel);
        connect(model, &QAbstractItemModel::modelReset, this, &DisplayViewerModelingStratiTableMarkerWidget::refreshModel);
    }
    connect(m_ui->orderByDepthBtn, &QPushButton::clicked, this, &DisplayViewerModelingStratiTableMarkerWidget::orderByDepth);
    connect(m_ui->orderByNameBtn, &QPushButton::clicked, this, &DisplayViewerModelingStratiTableMarkerWidget::orderByName);
    connect(m_ui->filterBtn, &QPushButton::clicked, this, &DisplayViewerModelingStratiTableMarkerWidget::openFilterDlg);
    connect(m_ui->addBtn, &QPushButton::clicked, this, &DisplayViewerModelingStratiTableMarkerWidget::emitSelectedObj);
    // The connections react to later changes only; this call takes in the depths already in the
    // table.
    refreshModel();
}

DisplayViewerModelingStratiTableMarkerWidget::~DisplayViewerModelingStratiTableMarkerWidget() = default;

QTreeView *DisplayViewerModelingStratiTableMarkerWidget::treeView() const
{
    return m_ui->treeView;
}

DisplayViewerStratiTableMarkerTreeProxy *DisplayViewerModelingStratiTableMarkerWidget::proxy() const
{
    return m_proxy;
}

void DisplayViewerModelingStratiTableMarkerWidget::openFilterDlg()
{
    if (!m_manager)
        return;
    const QSet<QString> current = m_proxy->typeFilter();
    // Filled by the dialog and applied only when the call succeeds with a different set, so that
    // an unchanged choice does not filter the tree again.
    QSet<QString> chosen;
    if (MarkerCatalogueWidgets::selectMarkerTypes(this, m_manager, current, chosen) && chosen != current)
        m_proxy->setTypeFilter(chosen);
}

void DisplayViewerModelingStratiTableMarkerWidget::orderByDepth()
{
    m_proxy->setDepthOrdering(true);
}

void DisplayViewerModelingStratiTableMarkerWidget::orderByName()
{
    m_proxy->setDepthOrdering(false);
}

void DisplayViewerModelingStratiTableMarkerWidget::emitSelectedObj()
{
    // A set, because one object can be reached both by its own row and by the selected row of its
    // type.
    QSet<PdmSharedMarkerBaseObject> objects;
    if (m_manager) {
        for (const QModelIndex &index : m_ui->treeView->selectionModel()->selectedIndexes()) {
            // Other columns of a row are skipped so that the row counts once. Greyed rows can be
            // part of an extended selection and are dropped here.
            if (index.column() != 0 || index.data(DisplayViewerStratiTableMarkerTreeProxy::unavailableRole).toBool())
                continue;
            const QString key = index.data(kObjectKeyRole).toString();
            if (!key.isEmpty()) {
                if (const PdmSharedMarkerBaseObject object = m_manager->object(key))
                    objects.insert(object);
                // A row with a key ends here even if the manager has no object for it; otherwise
                // its display text would be taken for a type name.
                continue;
            }
            // A type row: all of its objects, as they are.
            const QString type = index.data(Qt::DisplayRole).toString();
            if (type.isEmpty())
                continue;
            for (const PdmSharedMarkerBaseObject &object : m_manager->objectsOfType(type)) {
                if (object)
                    objects.insert(object);
            }
        }
    }
    // Emitted also when nothing usable was selected, so receivers must accept an empty set.
    emit addObj(objects);
}

void DisplayViewerModelingStratiTableMarkerWidget::refreshModel()
{
    // Stays empty without a table model, and then no object counts as present.
    QList<double> depths;
    if (m_tableModel) {
        // Empty or non-numeric cells hold no depth (not 0).
        for (const QString &text : m_tableModel->columnCells(Model::TopColumn)) {
            double depth = 0;
            if (!text.trimmed().isEmpty() && Model::readNumber(text, &depth))
                depths.append(depth);
        }
    }
    // Must come before the signals below: views react to them by calling data(), which compares
    // with this list.
    m_proxy->setTableDepths(depths);
    const int rows = m_proxy->rowCount();
    if (rows > 0) {
        for (int row = 0; row < rows; ++row) {
            const QModelIndex type = m_proxy->index(row, 0);
            const int children = m_proxy->rowCount(type);
            // A dataChanged range covers rows of one parent only, so the children are announced
            // type by type and the type rows apart, after the loop.
            if (children > 0)
                emit m_proxy->dataChanged(m_proxy->index(0, 0, type), m_proxy->index(children - 1, 0, type));
        }
        emit m_proxy->dataChanged(m_proxy->index(0, 0), m_proxy->index(rows - 1, 0));
    }
}
