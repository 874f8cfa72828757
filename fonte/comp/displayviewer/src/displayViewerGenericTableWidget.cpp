#include "displayViewerGenericTableWidget.h"

#include "callStack.h"
#include "displayViewerGenericTableModel.h"
#include "lithologyManager.h"
#include "pdmCurveGroup.h"
#include "pdmvDatumComboButton.h"
#include "unit.h"
#include "unitMenu.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QToolBar>

namespace {

DisplayViewerGenericTableWidget::MessageSink genericWidgetSink = nullptr;

QIcon genericWidgetIcon(const char *name)
{
    return QIcon(QStringLiteral(":/TableViewer/displayViewer_icons/") + QString::fromLatin1(name));
}

} // namespace

DisplayViewerGenericTableWidget::DisplayViewerGenericTableWidget(const PdmSharedCurveGroup &group,
                                                                 const QList<PdmSharedCurve> &curves,
                                                                 const PdmSharedProject &project,
                                                                 PdmDataManager *dataManager,
                                                                 LithologyManager *lithologyManager, int displayNumber,
                                                                 QWidget *parent)
    : QTableView(parent), m_group(group), m_curves(curves), m_project(project), m_dataManager(dataManager),
      m_lithologyManager(lithologyManager), m_displayNumber(displayNumber)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::DisplayViewerGenericTableWidget");
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("GenericTableToolBar"));
    m_menu = new QMenu(tr("Tabela"), this);
    m_startAction = new QAction(genericWidgetIcon("displayViewerTableViewerCellStartEdition.png"),
                                tr("Iniciar edição da tabela"), this);
    m_finishAction = new QAction(genericWidgetIcon("displayViewerTableViewerCellStopEdition.png"),
                                 tr("Terminar edição da tabela"), this);
    m_cancelAction = new QAction(genericWidgetIcon("displayViewerTableViewerCellCancelEdition.png"),
                                 tr("Cancelar edição da tabela"), this);
    m_addRowAction = new QAction(genericWidgetIcon("displayViewerTableViewerRowAdd.png"), tr("Adicionar Linha"), this);
    m_datumAction = new PdmvDatumComboButton(this);
    for (QAction *action : {m_startAction, m_finishAction, m_cancelAction, m_addRowAction}) {
        m_toolBar->addAction(action);
        m_menu->addAction(action);
    }
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_datumAction);
    connect(m_startAction, &QAction::triggered, this, &DisplayViewerGenericTableWidget::startEdition);
    connect(m_finishAction, &QAction::triggered, this, &DisplayViewerGenericTableWidget::finishEdition);
    connect(m_cancelAction, &QAction::triggered, this, &DisplayViewerGenericTableWidget::cancelEdition);
    connect(m_addRowAction, &QAction::triggered, this, &DisplayViewerGenericTableWidget::rowAdd);
    connect(m_datumAction, &PdmvDatumComboButton::datumChanged, this, &DisplayViewerGenericTableWidget::changeWorkDatum);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &DisplayViewerGenericTableWidget::popUpHeader);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    updateActions();
}

DisplayViewerGenericTableWidget::~DisplayViewerGenericTableWidget()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::~DisplayViewerGenericTableWidget");
    // The model's commands name this view: it goes first, while the view still exists.
    setModel(nullptr);
    delete m_model;
    m_model = nullptr;
}

void DisplayViewerGenericTableWidget::setMessageSink(MessageSink sink)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::setMessageSink");
    genericWidgetSink = sink;
}

void DisplayViewerGenericTableWidget::message(const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::message");
    if (genericWidgetSink) {
        genericWidgetSink(this, title, text);
        return;
    }
    QMessageBox::warning(this, title, text, QMessageBox::Ok);
}

DisplayViewerGenericTableModel *DisplayViewerGenericTableWidget::createModel()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::createModel");
    if (m_curves.isEmpty())
        return new DisplayViewerGenericTableModel(m_group, m_project, m_dataManager, m_lithologyManager, this);
    return new DisplayViewerGenericTableModel(m_curves, m_project, m_dataManager, m_lithologyManager, this);
}

bool DisplayViewerGenericTableWidget::init()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::init");
    if (m_model)
        return true;
    m_model = createModel();
    m_model->setEditable(false);
    const bool ready = setupModel();
    m_depthReference = m_model->indexWorkDatum();
    m_datumAction->setDatumMode(m_depthReference);
    updateActions();
    return ready;
}

bool DisplayViewerGenericTableWidget::setupModel()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::setupModel");
    m_proxy = new QSortFilterProxyModel(this);
    const bool ready = m_model->init(QStringLiteral("DISPLAY%1").arg(m_displayNumber), m_proxy);
    if (ready) {
        connect(m_model, &DisplayViewerGenericTableModel::validateError, this,
                &DisplayViewerGenericTableWidget::updateValidity, Qt::UniqueConnection);
        connect(m_model, &DisplayViewerGenericTableModel::modelDisabled, this,
                &DisplayViewerGenericTableWidget::disableMenuAndToolBar, Qt::UniqueConnection);
        connect(m_model, &DisplayViewerGenericTableModel::editRefused, this,
                [this](const QString &text) { message(tr("Erro"), text); });
        QString text;
        m_model->validate(text);
    }
    m_proxy->setSourceModel(m_model);
    setModel(m_proxy);
    return ready;
}

DisplayViewerGenericTableModel *DisplayViewerGenericTableWidget::tableModel() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::tableModel");
    return m_model;
}

QSortFilterProxyModel *DisplayViewerGenericTableWidget::proxyModel() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::proxyModel");
    return m_proxy;
}

QToolBar *DisplayViewerGenericTableWidget::toolBar() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::toolBar");
    return m_toolBar;
}

QMenu *DisplayViewerGenericTableWidget::menu() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::menu");
    return m_menu;
}

QString DisplayViewerGenericTableWidget::validityText() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::validityText");
    return m_validity;
}

PdmDepthVisualizationMode DisplayViewerGenericTableWidget::depthReference() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::depthReference");
    return m_depthReference;
}

bool DisplayViewerGenericTableWidget::isEditing() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::isEditing");
    return m_model && m_model->isEditable();
}

bool DisplayViewerGenericTableWidget::canAddRows() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::canAddRows");
    return isEditing() && m_model->copiedGroup() && m_model->copiedGroup()->index();
}

void DisplayViewerGenericTableWidget::updateActions()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::updateActions");
    const bool usable = m_model && !m_model->isDisabled() && m_model->copiedGroup();
    const bool editing = usable && m_model->isEditable();
    m_startAction->setEnabled(usable && !editing);
    m_finishAction->setEnabled(editing);
    m_cancelAction->setEnabled(editing);
    m_addRowAction->setEnabled(editing && canAddRows());
    m_finishAction->setVisible(editing);
    m_cancelAction->setVisible(editing);
    m_addRowAction->setVisible(editing);
    m_datumAction->setEnabled(usable);
}

void DisplayViewerGenericTableWidget::startEdition()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::startEdition");
    if (!m_model || m_model->isDisabled())
        return;
    m_model->setEditable(true);
    updateActions();
}

void DisplayViewerGenericTableWidget::finishEdition()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::finishEdition");
    if (!isEditing())
        return;
    // Closes an open cell editor, which stores its value.
    setFocus(Qt::OtherFocusReason);
    m_model->setEditable(false);
    m_model->save();
    // A save that did not go through keeps the edition open and says why.
    if (!m_validity.isEmpty()) {
        m_model->setEditable(true);
        message(tr("Erro"), m_validity);
    }
    updateActions();
}

void DisplayViewerGenericTableWidget::cancelEdition()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::cancelEdition");
    if (!isEditing())
        return;
    m_model->setEditable(false);
    m_model->reloadCopy();
    QString text;
    m_model->validate(text);
    updateActions();
}

void DisplayViewerGenericTableWidget::rowAdd()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::rowAdd");
    if (!canAddRows())
        return;
    int row = m_model->rowCount();
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (!rows.isEmpty()) {
        row = 0;
        for (const QModelIndex &index : rows)
            row = qMax(row, m_proxy->mapToSource(index).row());
    }
    m_model->addRowsAt(row, 1);
}

void DisplayViewerGenericTableWidget::keyPressEvent(QKeyEvent *event)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::keyPressEvent");
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && m_model && currentIndex().isValid()
        && state() != QAbstractItemView::EditingState) {
        m_model->beginDataUpdate();
        for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
            const QModelIndex source = m_proxy->mapToSource(index);
            if (m_model->flags(source) & Qt::ItemIsEditable)
                m_model->setData(source, QVariant(), Qt::EditRole);
        }
        m_model->endDataUpdate();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DisplayViewerGenericTableWidget::popUpHeader(const QPoint &position)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::popUpHeader");
    if (!m_model)
        return;
    const int column = horizontalHeader()->logicalIndexAt(position);
    if (column < 0)
        return;
    Unit storage, work, semantic;
    const bool found = column < m_model->indexColumns()
                           ? m_model->indexUnits(storage, work, semantic)
                           : m_model->curveUnits(column - m_model->indexColumns(), storage, work, semantic);
    if (!found || storage.symbol().isEmpty())
        return;
    m_headerColumn = column;
    QMenu menu(this);
    QMenu *units = menu.addMenu(tr("Unidade"));
    UnitMenu chooser(units, semantic.symbol().isEmpty() ? storage : semantic, storage,
                     work.symbol().isEmpty() ? storage : work);
    connect(&chooser, &UnitMenu::unitChanged, this, &DisplayViewerGenericTableWidget::changeWorkUnit);
    menu.exec(horizontalHeader()->mapToGlobal(position));
}

void DisplayViewerGenericTableWidget::changeWorkUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::changeWorkUnit");
    if (!m_model || m_headerColumn < 0)
        return;
    if (m_headerColumn < m_model->indexColumns())
        m_model->setIndexWorkUnit(unit);
    else
        m_model->setCurveWorkUnit(m_headerColumn - m_model->indexColumns(), unit);
}

void DisplayViewerGenericTableWidget::changeWorkDatum(PdmDepthVisualizationMode mode)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::changeWorkDatum");
    if (!m_model)
        return;
    m_model->setWorkDatum(mode.datum(), mode.isVertical());
    m_depthReference = m_model->indexWorkDatum();
}

void DisplayViewerGenericTableWidget::updateValidity(const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::updateValidity");
    m_validity = text;
    setToolTip(text);
    emit validityChanged(text);
}

void DisplayViewerGenericTableWidget::disableMenuAndToolBar()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::disableMenuAndToolBar");
    m_toolBar->setEnabled(false);
    m_menu->setEnabled(false);
    updateActions();
}
