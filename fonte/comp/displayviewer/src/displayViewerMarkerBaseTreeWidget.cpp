#include "displayViewerMarkerBaseTreeWidget.h"

#include "callStack.h"
#include "displayViewerDepthMode.h"
#include "displayViewerExportTableAction.h"
#include "displayViewerGenericColumnConfigDlg.h"
#include "displayViewerMarkerBaseTreeModel.h"
#include "displayViewerMarkerBaseTreeView.h"
#include "markerCatalogueWidgets.h"
#include "pdmMarkerManagerBase.h"
#include "pdmMarkerTreeProxy.h"
#include "pdmvDatumComboButton.h"
#include "qtBaseModel.h"
#include "qtCopyPaste.h"
#include "qtOptionalMessageBox.h"
#include "unitMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDataStream>
#include <QFont>
#include <QHeaderView>
#include <QIODevice>
#include <QItemSelectionModel>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QPair>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Saved lists are read back by later versions: the stream version is fixed.
constexpr QDataStream::Version kMarkerTreeStreamVersion = QDataStream::Qt_5_15;

const char *const kMarkerTreeStyleSheet =
    "QTreeView {show-decoration-selected: 1; selection-background-color: %1;} QTreeView::item{border-top: %2; "
    "border-right: %2; border-bottom: %2;} QTreeView::item:selected {background: %1;} QTreeView::branch "
    "{border-top: %2; border-bottom: %2;} QTreeView::branch:closed:has-children { image: "
    "url(:/StyleSheet/displayViewer_icons/displayViewerBranchClosed.png)} QTreeView::branch:open:has-children "
    "{image: url(:/StyleSheet/displayViewer_icons/displayViewerBranchOpen.png)} ";

} // namespace

DisplayViewerMarkerBaseTreeWidget::DisplayViewerMarkerBaseTreeWidget(PdmMarkerManagerBase *manager, QWidget *parent)
    : DisplayViewerWidget(parent), m_manager(manager)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::DisplayViewerMarkerBaseTreeWidget");
}

DisplayViewerMarkerBaseTreeWidget::~DisplayViewerMarkerBaseTreeWidget()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::~DisplayViewerMarkerBaseTreeWidget");
}

DisplayViewerMarkerBaseTreeView *DisplayViewerMarkerBaseTreeWidget::view() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::view");
    return m_view;
}

DisplayViewerMarkerBaseTreeModel *DisplayViewerMarkerBaseTreeWidget::treeModel() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::treeModel");
    return m_model;
}

PdmMarkerTreeProxy *DisplayViewerMarkerBaseTreeWidget::proxy() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::proxy");
    return m_proxy;
}

PdmvDatumComboButton *DisplayViewerMarkerBaseTreeWidget::datumButton() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::datumButton");
    return m_datumButton;
}

QLabel *DisplayViewerMarkerBaseTreeWidget::titleLabel() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::titleLabel");
    return m_titleLabel;
}

QMenu *DisplayViewerMarkerBaseTreeWidget::columnMenu() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::columnMenu");
    return m_columnMenu;
}

bool DisplayViewerMarkerBaseTreeWidget::canCut() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::canCut");
    return m_model != nullptr;
}

bool DisplayViewerMarkerBaseTreeWidget::canCopy() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::canCopy");
    return m_model != nullptr;
}

bool DisplayViewerMarkerBaseTreeWidget::canPaste() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::canPaste");
    return m_model != nullptr;
}

PdmMarkerManagerBase *DisplayViewerMarkerBaseTreeWidget::manager() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::manager");
    return m_manager;
}

QByteArray DisplayViewerMarkerBaseTreeWidget::encodeStringList(const QStringList &list)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::encodeStringList");
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kMarkerTreeStreamVersion);
    stream << list;
    return bytes;
}

QStringList DisplayViewerMarkerBaseTreeWidget::decodeStringList(const QVariant &value)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::decodeStringList");
    const QByteArray bytes = value.toByteArray();
    QStringList list;
    if (bytes.isEmpty())
        return list;
    QDataStream stream(bytes);
    stream.setVersion(kMarkerTreeStreamVersion);
    stream >> list;
    if (stream.status() != QDataStream::Ok)
        return QStringList();
    return list;
}

void DisplayViewerMarkerBaseTreeWidget::setupWindow(DisplayViewerMarkerBaseTreeView *view,
                                                    DisplayViewerMarkerBaseTreeModel *model,
                                                    PdmMarkerTreeProxy *proxy, const QSet<PdmSharedWell> &wells,
                                                    const QSet<QString> &types)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::setupWindow");
    m_view = view;
    m_model = model;
    m_proxy = proxy;
    view->setTreeModel(model);
    QHeaderView *header = view->header();
    header->setStretchLastSection(false);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);

    proxy->setSourceModel(model);
    // The table opens in depth order: set before the rows are first laid out, so that they are
    // sorted once, not by name and then again by depth.
    proxy->setDepthOrdering(true);
    view->setModel(proxy);
    connect(proxy, &QAbstractItemModel::layoutChanged, view, &QAbstractItemView::doItemsLayout);

    // Open rows first, so that the names under the types count for the widths.
    view->expandAll();
    const int minimum = header->minimumSectionSize();
    header->setMinimumSectionSize(100);
    header->resizeSections(QHeaderView::ResizeToContents);
    header->setMinimumSectionSize(minimum);

    // Every cell asks for the same height: the view need not ask every column of every row.
    view->setUniformRowHeights(true);
    view->setIconSize(model->iconSize());
    view->setIndentation(10);

    if (!wells.isEmpty()) {
        QSet<QString> names;
        for (const PdmSharedWell &well : wells) {
            if (well)
                names.insert(well->name());
        }
        for (int c = model->firstWellColumn(); c < model->columnCount(); ++c) {
            if (!names.contains(model->headerData(c, Qt::Horizontal, Qt::UserRole).toString()))
                view->setColumnHidden(c, true);
        }
    }
    if (!types.isEmpty()) {
        const QSet<QString> shown = shownTypes();
        const QSet<QString> wanted = QSet<QString>(shown).intersect(types);
        if (wanted != shown)
            proxy->setTypeFilter(wanted);
    }
    header->setSectionsMovable(false);
    view->setAlternatingRowColors(true);
    view->setStyleSheet(QString::fromLatin1(kMarkerTreeStyleSheet)
                            .arg(QStringLiteral("rgb(51, 153, 255)"), QStringLiteral("1px solid #d9d9d9")));

    m_titleLabel = new QLabel(this);
    QFont font = m_titleLabel->font();
    font.setWeight(QFont::Bold);
    m_titleLabel->setFont(font);
    updateTitleLabel();
    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_titleLabel);
    m_layout->addWidget(view);

    m_columnMenu = new QMenu(tr("Coluna"), this);
    m_unitMenu = m_columnMenu->addMenu(tr("Unidade"));
    m_unitList = new UnitMenu(m_unitMenu, Unit(), Unit(), Unit());

    createActions();

    connect(model, &DisplayViewerMarkerBaseTreeModel::columnRemoved, this,
            &DisplayViewerMarkerBaseTreeWidget::columnRemoved);
    connect(model, &DisplayViewerMarkerBaseTreeModel::columnAdded, this,
            &DisplayViewerMarkerBaseTreeWidget::columnAdded);
    connect(proxy, &PdmMarkerTreeProxy::useFilterChanged, this, &DisplayViewerMarkerBaseTreeWidget::updateTitleLabel);
    connect(header, &QWidget::customContextMenuRequested, this, &DisplayViewerMarkerBaseTreeWidget::openHeaderMenu);
    connect(header, &QHeaderView::sectionResized, this, &DisplayViewerWidget::displayChanged);
    connect(m_unitList, &UnitMenu::unitChanged, this, &DisplayViewerMarkerBaseTreeWidget::changeWorkUnit);
    if (m_manager) {
        connect(m_manager, &PdmMarkerManagerBase::beginMultipleObjectsEdition, this,
                &DisplayViewerMarkerBaseTreeWidget::stopOrdination);
        connect(m_manager, &PdmMarkerManagerBase::endMultipleObjectsEdition, this,
                &DisplayViewerMarkerBaseTreeWidget::resumeOrdination);
    }
    setupWorkDatum(wells);
    view->expandAll();
}

void DisplayViewerMarkerBaseTreeWidget::createActions()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::createActions");
    auto *bar = new QToolBar(texts.toolBarTitle, this);
    bar->setObjectName(QStringLiteral("markerBaseTreeToolBar"));
    setToolBar(bar);
    auto add = [this](const QString &text, const QString &icon) {
        auto *action = new QAction(QIcon(icon), text, this);
        addViewerAction(action);
        return action;
    };
    connect(add(texts.addAction, QStringLiteral(":/CurveStats/displayViewer_icons/displayViewerCurveStatsAdd.png")),
            &QAction::triggered, this, &DisplayViewerMarkerBaseTreeWidget::addObjectClicked);
    connect(add(texts.removeAction,
                QStringLiteral(":/CurveStats/displayViewer_icons/displayViewerCurveStatsRemove.png")),
            &QAction::triggered, this, &DisplayViewerMarkerBaseTreeWidget::removeObjectsClicked);
    connect(add(tr("Filtrar por tipo..."),
                QStringLiteral(":/MarkerBaseObjectPanel/displayViewer_icons/displayViewerFilter.png")),
            &QAction::triggered, this, &DisplayViewerMarkerBaseTreeWidget::openFilterDlg);
    connect(add(tr("Gerenciar colunas..."),
                QStringLiteral(":/TableViewer/displayViewer_icons/displayViewerTableViewerColumnManager.png")),
            &QAction::triggered, this, &DisplayViewerMarkerBaseTreeWidget::columnConfigClicked);
    addViewerSeparator();
    m_depthOrderAction = add(tr("Ordenar pela profundidade"),
                             QStringLiteral(":/MarkerBaseObjectPanel/displayViewer_icons/displayViewerSortByDepth.png"));
    m_nameOrderAction = add(tr("Ordenar pelo nome"),
                            QStringLiteral(":/MarkerBaseObjectPanel/displayViewer_icons/displayViewerSortByName.png"));
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    for (QAction *action : {m_depthOrderAction, m_nameOrderAction}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    m_depthOrderAction->setChecked(true);
    connect(m_depthOrderAction, &QAction::triggered, this, &DisplayViewerMarkerBaseTreeWidget::orderByDepthClicked);
    connect(m_nameOrderAction, &QAction::triggered, this, &DisplayViewerMarkerBaseTreeWidget::orderByNameClicked);
    m_proxy->setDepthOrdering(true);
    addViewerSeparator();
    addViewerAction(new DisplayViewerExportTableAction(m_view, this, QSet<int>{1, -1}));
    m_datumButton = new PdmvDatumComboButton(bar);
    addViewerAction(m_datumButton);
    connect(m_datumButton, &PdmvDatumComboButton::datumChanged, this,
            qOverload<const PdmDepthVisualizationMode &>(&DisplayViewerMarkerBaseTreeWidget::changeWorkDatum));
    const PdmDepthVisualizationMode mode = m_datumButton->datumMode();
    m_model->setWorkDatum(mode.datum(), mode.isVertical());
}

void DisplayViewerMarkerBaseTreeWidget::setupWorkDatum(const QSet<PdmSharedWell> &wells)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::setupWorkDatum");
    if (wells.isEmpty()) {
        m_model->setWorkDatum(PdmDepthVisualizationMode::MeasuredData, false);
        setCurrentDatumProperty(PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData, false));
        emit displayChanged();
        emit updateDisplayStatus(this);
        return;
    }
    // The first given well in column order: a set has no order of its own.
    PdmSharedWell first;
    for (int c = m_model->firstWellColumn(); c < m_model->columnCount() && !first; ++c) {
        const PdmSharedWell well = m_model->wellOfColumn(c);
        for (const PdmSharedWell &given : wells) {
            if (given && well && given->name() == well->name())
                first = well;
        }
    }
    PdmDepthVisualizationMode stored(PdmDepthVisualizationMode::MeasuredData, false);
    if (first && first->workDatum(&stored))
        m_datumButton->setDatumMode(PdmDepthVisualizationMode(stored.datum(), m_datumButton->datumMode().isVertical()));
    // The table follows the button, whatever datum it now shows.
    changeWorkDatum(m_datumButton->datumMode(), true);
}

QSet<QString> DisplayViewerMarkerBaseTreeWidget::shownTypes() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::shownTypes");
    if (m_proxy && m_proxy->useFilter())
        return m_proxy->typeFilter();
    QSet<QString> all;
    if (m_manager) {
        for (const QString &type : m_manager->allTypes())
            all.insert(type);
    }
    return all;
}

void DisplayViewerMarkerBaseTreeWidget::sortByName()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::sortByName");
    m_proxy->sort(0, Qt::AscendingOrder);
}

void DisplayViewerMarkerBaseTreeWidget::columnRemoved(int)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::columnRemoved");
    sortByName();
}

void DisplayViewerMarkerBaseTreeWidget::columnAdded(int)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::columnAdded");
    sortByName();
}

void DisplayViewerMarkerBaseTreeWidget::updateTitleLabel()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::updateTitleLabel");
    if (!m_titleLabel)
        return;
    const QString filtered = m_proxy && m_proxy->useFilter() ? tr(" (filtro aplicado)") : QString();
    m_titleLabel->setText(QStringLiteral("%1%2:").arg(texts.title, filtered));
}

void DisplayViewerMarkerBaseTreeWidget::openHeaderMenu(const QPoint &pos)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::openHeaderMenu");
    const int column = m_view->header()->logicalIndexAt(pos);
    // Like a click on a cell: an empty table has none.
    if (column < 0 || column < m_model->firstWellColumn() || m_proxy->rowCount() == 0)
        return;
    m_unitList->setUnits(m_model->depthUnit(), m_model->depthUnit(), m_model->workUnit());
    m_columnMenu->popup(QCursor::pos());
}

void DisplayViewerMarkerBaseTreeWidget::changeWorkUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::changeWorkUnit");
    if (m_model->setWorkUnit(unit))
        emit displayChanged();
}

void DisplayViewerMarkerBaseTreeWidget::changeWorkDatum(const PdmDepthVisualizationMode &mode, bool force)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::changeWorkDatum");
    if (!m_model->setWorkDatum(mode.datum(), mode.isVertical()) && !force)
        return;
    setCurrentDatumProperty(mode);
    emit displayChanged();
    emit updateDisplayStatus(this);
}

void DisplayViewerMarkerBaseTreeWidget::changeWorkDatum(const PdmDepthVisualizationMode &mode)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::changeWorkDatum");
    changeWorkDatum(mode, false);
}

QString DisplayViewerMarkerBaseTreeWidget::proposedType() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::proposedType");
    QStringList candidates;
    for (const QString &type : shownTypes()) {
        if (m_manager && m_manager->isKnownType(type))
            candidates << type;
    }
    // Sorted, so that the proposal does not depend on hash order.
    std::sort(candidates.begin(), candidates.end());
    if (candidates.size() == 1)
        return candidates.first();
    if (!m_lastType.isEmpty() && candidates.contains(m_lastType))
        return m_lastType;
    return candidates.isEmpty() ? QString() : candidates.first();
}

void DisplayViewerMarkerBaseTreeWidget::addObjectClicked()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::addObjectClicked");
    QString name;
    QString type = proposedType();
    if (!createObject(name, type))
        return;
    m_lastType = type;
    if (!m_proxy->useFilter() || m_proxy->typeFilter().contains(type))
        return;
    const QMessageBox::StandardButton answer = QtOptionalMessageBox::question(
        this, QStringLiteral("DISPLAYVIEWERMARKERBASETREEWIDGET_ADDOBJECTCLICKED"), tr("Aviso"),
        texts.typeNotInFilter.arg(type), QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        QSet<QString> filter = m_proxy->typeFilter();
        filter.insert(type);
        m_proxy->setTypeFilter(filter);
        m_view->expandAll();
    }
}

void DisplayViewerMarkerBaseTreeWidget::removeObjectsClicked()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::removeObjectsClicked");
    QSet<QString> keys;
    for (const QModelIndex &index : m_view->selectionModel()->selectedIndexes()) {
        if (index.column() != 0)
            continue;
        const QString key = index.data(Qt::UserRole + 1).toString();
        if (!key.isEmpty())
            keys.insert(key);
    }
    if (keys.isEmpty()) {
        QMessageBox::warning(this, tr("Aviso"), texts.nothingSelected, QMessageBox::Ok);
        return;
    }
    const QMessageBox::StandardButton answer = QtOptionalMessageBox::question(
        this, QStringLiteral("DISPLAYVIEWERMARKERBASETREEWIDGET_REMOVEOBJECTSCLICKED"), tr("Aviso"),
        texts.removalQuestion.arg(keys.size()), QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
        QMessageBox::No);
    if (answer != QMessageBox::No)
        removeObjects(keys);
}

void DisplayViewerMarkerBaseTreeWidget::openFilterDlg()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::openFilterDlg");
    QSet<QString> chosen;
    if (!m_manager || !MarkerCatalogueWidgets::selectMarkerTypes(this, m_manager, shownTypes(), chosen))
        return;
    if (chosen == shownTypes())
        return;
    m_proxy->setTypeFilter(chosen);
    m_view->expandAll();
    emit displayChanged();
}

void DisplayViewerMarkerBaseTreeWidget::columnConfigClicked()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::columnConfigClicked");
    QHeaderView *header = m_view->header();
    QList<QPair<QString, bool>> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical < 0 || logical >= m_model->columnCount())
            return;
        columns.append({m_model->headerData(logical, Qt::Horizontal, Qt::UserRole).toString(),
                        header->isSectionHidden(logical)});
    }
    DisplayViewerGenericColumnConfigDlg dialog(columns, this);
    connect(&dialog, &DisplayViewerColumnConfigDlg::changeColumnVisibility, this,
            &DisplayViewerMarkerBaseTreeWidget::changeColumnVisibilitySlot);
    connect(&dialog, &DisplayViewerColumnConfigDlg::moveColumn, this,
            &DisplayViewerMarkerBaseTreeWidget::moveColumnSlot);
    dialog.exec();
}

void DisplayViewerMarkerBaseTreeWidget::changeColumnVisibilitySlot(int visualIndex, bool hide)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::changeColumnVisibilitySlot");
    QHeaderView *header = m_view->header();
    const int logical = header->logicalIndex(visualIndex);
    if (logical >= 0 && header->isSectionHidden(logical) != hide)
        header->setSectionHidden(logical, hide);
    emit displayChanged();
}

void DisplayViewerMarkerBaseTreeWidget::moveColumnSlot(int visualIndex, int step)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::moveColumnSlot");
    QHeaderView *header = m_view->header();
    const int target = visualIndex + step;
    if (visualIndex >= 0 && visualIndex < header->count() && target >= 0 && target < header->count())
        header->moveSection(visualIndex, target);
    emit displayChanged();
}

void DisplayViewerMarkerBaseTreeWidget::orderByDepthClicked()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::orderByDepthClicked");
    if (m_proxy->setDepthOrdering(true))
        emit displayChanged();
}

void DisplayViewerMarkerBaseTreeWidget::orderByNameClicked()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::orderByNameClicked");
    if (m_proxy->setDepthOrdering(false))
        emit displayChanged();
}

void DisplayViewerMarkerBaseTreeWidget::stopOrdination()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::stopOrdination");
    m_proxy->setDynamicSortFilter(false);
}

void DisplayViewerMarkerBaseTreeWidget::resumeOrdination()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::resumeOrdination");
    m_proxy->setDynamicSortFilter(true);
}

void DisplayViewerMarkerBaseTreeWidget::copyHandler()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::copyHandler");
    QtCopyPaste(m_model).doCopy(m_view, false);
}

void DisplayViewerMarkerBaseTreeWidget::cutHandler()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::cutHandler");
    QItemSelectionModel *selection = m_view->selectionModel();
    if (!selection->currentIndex().isValid()) {
        if (!selection->hasSelection()) {
            QMessageBox::warning(this, tr("Aviso..."),
                                 tr("Não é possível recortar os dados da tabela, pois nenhuma célula foi "
                                    "selecionada. Por favor, selecione uma célula"),
                                 QMessageBox::Ok);
            return;
        }
        selection->setCurrentIndex(selection->selectedIndexes().first(), QItemSelectionModel::Select);
    }
    m_model->beginObjectsEdition();
    QtCopyPaste(m_model).doCopy(m_view, true);
    m_model->endObjectsEdition();
}

void DisplayViewerMarkerBaseTreeWidget::pasteHandler()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::pasteHandler");
    QString error;
    QItemSelectionModel *selection = m_view->selectionModel();
    QModelIndex current = selection->currentIndex();
    m_model->beginObjectsEdition();
    bool go = true;
    if (!current.isValid()) {
        if (selection->hasSelection()) {
            QMessageBox::warning(this, tr("Aviso..."),
                                 tr("Não é possível colar os dados na tabela, pois nenhuma célula foi "
                                    "selecionada. Por favor, selecione uma célula"),
                                 QMessageBox::Ok);
            go = false;
        } else if (QApplication::clipboard()->text().isEmpty()) {
            go = false;
        } else {
            int rows = 0;
            int columns = 0;
            QtBaseModel::getNeededSpace(rows, columns, QApplication::clipboard()->text());
            m_model->canAddRows(this, QModelIndex(), rows, error);
            m_view->expandAll();
            current = m_proxy->firstObjectIndex();
            selection->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
            go = current.isValid();
        }
    }
    if (go) {
        if (m_model->canPasteData(this, current, error)) {
            m_view->expandAll();
            QtCopyPaste(m_model).doPaste(m_view);
        } else if (!error.isEmpty()) {
            QMessageBox::warning(this, tr("Aviso..."), error, QMessageBox::Ok);
        }
    }
    m_model->endObjectsEdition();
}

bool DisplayViewerMarkerBaseTreeWidget::wellColumnId(int column, QString &id) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::wellColumnId");
    const PdmSharedWell well = m_model->wellOfColumn(column);
    id = well ? well->id().toString() : QString();
    return well != nullptr;
}

QVariantMap DisplayViewerMarkerBaseTreeWidget::treeConfiguration() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::treeConfiguration");
    QStringList order;
    QStringList widths;
    QStringList visible;
    const QHeaderView *header = m_view->header();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        QString id;
        if (!columnId(logical, id) && !wellColumnId(logical, id))
            continue;
        order << id;
        widths << QString::number(header->sectionSize(logical));
        if (!header->isSectionHidden(logical))
            visible << id;
    }
    QStringList types(shownTypes().cbegin(), shownTypes().cend());
    std::sort(types.begin(), types.end());
    QVariantMap map;
    map.insert(QStringLiteral("columnOrderList"), encodeStringList(order));
    map.insert(QStringLiteral("columnWidthList"), encodeStringList(widths));
    map.insert(QStringLiteral("visibleColumns"), encodeStringList(visible));
    map.insert(QStringLiteral("typeFilter"), encodeStringList(types));
    // The built-in types are named in the interface language: their keys go with the names, so
    // that a table saved in one language shows the same types in another.
    QStringList declared;
    if (m_manager) {
        const QMap<QString, QString> keys = m_manager->declaredTypeKeys();
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            declared << it.key() << it.value();
    }
    if (!declared.isEmpty())
        map.insert(QStringLiteral("declaredTypes"), encodeStringList(declared));
    map.insert(QStringLiteral("depthWorkUnit"), m_model->workUnit().symbol());
    saveDepthVisualizationMode(map, QStringLiteral("workDatum"), m_datumButton->datumMode());
    map.insert(QStringLiteral("orderType"), m_proxy->depthOrdering() ? 1 : 0);
    return map;
}

void DisplayViewerMarkerBaseTreeWidget::setTreeConfiguration(const QVariantMap &configuration)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeWidget::setTreeConfiguration");
    if (configuration.isEmpty())
        return;
    QHeaderView *header = m_view->header();
    const QStringList order = decodeStringList(configuration.value(QStringLiteral("columnOrderList")));
    const QStringList widths = decodeStringList(configuration.value(QStringLiteral("columnWidthList")));
    QStringList visible = decodeStringList(configuration.value(QStringLiteral("visibleColumns")));
    int p = 0;
    for (int i = 0; i < order.size(); ++i) {
        const QString &id = order.at(i);
        bool ok = false;
        int width = i < widths.size() ? widths.at(i).toInt(&ok) : 0;
        if (!ok || width < 1)
            width = header->defaultSectionSize();
        int column = -1;
        if (!columnOfId(id, column)) {
            const PdmId wellId = PdmId::fromString(id);
            column = m_model->columnOfWellId(wellId);
        }
        if (column < 0 || column >= m_model->columnCount())
            continue;
        header->moveSection(header->visualIndex(column), p);
        ++p;
        header->resizeSection(column, width);
        const bool shown = visible.removeOne(id);
        header->setSectionHidden(column, !shown);
    }
    for (int visual = p; visual < header->count(); ++visual)
        header->setSectionHidden(header->logicalIndex(visual), true);
    bool incomplete = !visible.isEmpty();

    if (configuration.contains(QStringLiteral("typeFilter"))) {
        QStringList saved = decodeStringList(configuration.value(QStringLiteral("typeFilter")));
        // A built-in type saved under its name in another language is shown under this one's.
        const QStringList declared = decodeStringList(configuration.value(QStringLiteral("declaredTypes")));
        for (int i = 0; m_manager && i + 1 < declared.size(); i += 2) {
            const QString now = m_manager->declaredTypeOfKey(declared.at(i));
            if (!now.isEmpty() && now != declared.at(i + 1) && saved.contains(declared.at(i + 1))) {
                // The old name stays too: markers made in that language carry it as a type.
                if (!m_manager->isKnownType(declared.at(i + 1)))
                    saved.removeAll(declared.at(i + 1));
                if (!saved.contains(now))
                    saved << now;
            }
        }
        QSet<QString> all;
        if (m_manager) {
            for (const QString &type : m_manager->allTypes())
                all.insert(type);
        }
        const QSet<QString> savedSet(saved.cbegin(), saved.cend());
        const QSet<QString> kept = QSet<QString>(all).intersect(savedSet);
        if (kept != all) {
            m_proxy->setTypeFilter(kept);
            m_view->expandAll();
        }
        if (kept.size() < savedSet.size())
            incomplete = true;
    }
    if (configuration.contains(QStringLiteral("depthWorkUnit")))
        m_model->setWorkUnit(Unit(configuration.value(QStringLiteral("depthWorkUnit")).toString()));
    if (configuration.contains(QStringLiteral("workDatum"))) {
        const PdmDepthVisualizationMode mode = loadDepthVisualizationMode(configuration, QStringLiteral("workDatum"));
        m_datumButton->setDatumMode(mode);
        m_model->setWorkDatum(mode.datum(), mode.isVertical());
        setCurrentDatumProperty(mode);
    }
    if (configuration.contains(QStringLiteral("orderType"))) {
        const bool depth = configuration.value(QStringLiteral("orderType")).toInt() != 0;
        m_proxy->setDepthOrdering(depth);
        (depth ? m_depthOrderAction : m_nameOrderAction)->setChecked(true);
    }
    if (incomplete)
        QtOptionalMessageBox::warning(this, QStringLiteral("DISPLAYVIEWERMARKERBASETREEWIDGET_SETTREECONFIGURATION"),
                                      tr("Aviso"),
                                      texts.savedDataLost
                                          + tr("\nA visualização recuperada poderá ser diferente da salva "
                                               "originalmente.\n"),
                                      QMessageBox::Ok);
    emit updateDisplayStatus(this);
}
