#include "displayViewerGenericTableWidget.h"

#include "callStack.h"
#include "displayViewerExportTableAction.h"
#include "displayViewerGenericTableModel.h"
#include "displayViewerGenericTableSortFilter.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmProject.h"
#include "pdmWorkObject.h"
#include "pdmvDatumComboButton.h"
#include "unit.h"
#include "unitMenu.h"

#include <QAction>
#include <QCursor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

DisplayViewerGenericTableWidget::MessageSink genericWidgetSink = nullptr;
DisplayViewerGenericTableWidget::QuestionSink genericWidgetQuestion = nullptr;

QIcon genericWidgetIcon(const char *name)
{
    return QIcon(QStringLiteral(":/TableViewer/displayViewer_icons/") + QString::fromLatin1(name));
}

// Shown with the hidden columns when the user declines to see them all: a numeric or text curve
// with an NA value and a multiple curve with a dimension without one; never a scripted curve.
bool genericWidgetShowsUnasked(const PdmSharedCurve &curve)
{
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data()))
        return numeric->hasNa();
    if (auto *text = qobject_cast<PdmTextCurve *>(curve.data()))
        return text->hasNa();
    if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
        for (int d = 0; d < multiple->dimensions(); ++d) {
            if (!multiple->hasNa(d))
                return true;
        }
    }
    return false;
}

} // namespace

DisplayViewerGenericTableWidget::DisplayViewerGenericTableWidget(const PdmSharedProject &project,
                                                                 PdmDataManager *dataManager,
                                                                 LithologyManager *lithologyManager,
                                                                 const PdmSharedCurveGroup &group, QWidget *parent)
    : DisplayViewerWidget(parent), m_project(project), m_dataManager(dataManager),
      m_lithologyManager(lithologyManager), m_group(group)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::DisplayViewerGenericTableWidget");
}

DisplayViewerGenericTableWidget::DisplayViewerGenericTableWidget(const PdmSharedProject &project,
                                                                 PdmDataManager *dataManager,
                                                                 LithologyManager *lithologyManager,
                                                                 const QList<PdmSharedCurve> &curves, QWidget *parent)
    : DisplayViewerWidget(parent), m_project(project), m_dataManager(dataManager),
      m_lithologyManager(lithologyManager), m_curves(curves)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::DisplayViewerGenericTableWidget");
    if (!m_curves.isEmpty() && m_curves.first())
        m_group = m_curves.first()->group();
}

DisplayViewerGenericTableWidget::~DisplayViewerGenericTableWidget()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::~DisplayViewerGenericTableWidget");
    // The model's commands name the view: the model goes first, while the view still exists.
    if (m_table)
        m_table->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
}

void DisplayViewerGenericTableWidget::setMessageSink(MessageSink sink)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::setMessageSink");
    genericWidgetSink = sink;
}

void DisplayViewerGenericTableWidget::setQuestionSink(QuestionSink sink)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::setQuestionSink");
    genericWidgetQuestion = sink;
}

void DisplayViewerGenericTableWidget::message(const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::message");
    if (genericWidgetSink) {
        genericWidgetSink(this, title, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    // Messages may carry curve names: never rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool DisplayViewerGenericTableWidget::question(const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::question");
    if (genericWidgetQuestion)
        return genericWidgetQuestion(this, title, text);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

DisplayViewerGenericTableModel *DisplayViewerGenericTableWidget::createModel()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::createModel");
    if (m_curves.isEmpty())
        return new DisplayViewerGenericTableModel(m_group, m_project, m_dataManager, m_lithologyManager, m_table);
    return new DisplayViewerGenericTableModel(m_curves, m_project, m_dataManager, m_lithologyManager, m_table);
}

int DisplayViewerGenericTableWidget::nextDisplayNumber() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::nextDisplayNumber");
    return m_dataManager && m_dataManager->idGenerator()
               ? m_dataManager->idGenerator()->next(QStringLiteral("DISPLAY"))
               : 0;
}

void DisplayViewerGenericTableWidget::init()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::init");
    // Without a group there is no table, no index and no well to check.
    if (!m_group || m_model)
        return;
    setupLayout();
    m_model = createModel();
    m_displayNumber = nextDisplayNumber();
    setupModel();
    m_model->setEditable(false);
    setupToolBarMenu();
    addViewerAction(new DisplayViewerExportTableAction(m_table, this));
    setupConnections();
    showWorkDatum();
}

void DisplayViewerGenericTableWidget::showWorkDatum()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::showWorkDatum");
    const PdmDepthVisualizationMode mode = m_model->indexWorkDatum();
    // The button tells changeWorkDatum, which gives the model the same mode.
    m_datumAction->setDatumMode(mode);
    m_depthReference = m_model->indexWorkDatum();
    setCurrentDatumProperty(m_depthReference);
    emit updateDisplayStatus(this);
}

void DisplayViewerGenericTableWidget::setupLayout()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::setupLayout");
    m_table = new QTableView(this);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->installEventFilter(this);
    m_title = new QLabel(m_group ? m_group->name() : QString(), this);
    QFont bold = m_title->font();
    bold.setWeight(QFont::Bold);
    m_title->setFont(bold);
    QPalette palette = m_title->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, Qt::black);
    m_title->setPalette(palette);
    m_validityBox = new QTextEdit(this);
    m_validityBox->setReadOnly(true);
    m_validityBox->setFixedHeight(3 * QFontMetrics(m_validityBox->font()).height());
    m_validityBox->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_validityBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_validityBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_validityBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_title);
    m_layout->addWidget(m_validityBox);
    m_layout->addWidget(m_table);
}

bool DisplayViewerGenericTableWidget::setupModel()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::setupModel");
    if (!m_proxy) {
        m_proxy = new DisplayViewerGenericTableSortFilter(this);
        m_proxy->setDynamicSortFilter(true);
    }
    const bool ready = m_model->init(QStringLiteral("DISPLAY%1").arg(m_displayNumber), m_proxy);
    if (ready) {
        connect(m_model, &DisplayViewerGenericTableModel::validateError, this,
                &DisplayViewerGenericTableWidget::updateValidity, Qt::UniqueConnection);
        connect(m_model, &DisplayViewerGenericTableModel::modelDisabled, this,
                &DisplayViewerGenericTableWidget::disableMenuAndToolBar, Qt::UniqueConnection);
        connect(m_model, &DisplayViewerGenericTableModel::editRefused, this,
                &DisplayViewerGenericTableWidget::updateValidity, Qt::UniqueConnection);
        QString text;
        m_model->validate(text);
    }
    m_proxy->setSourceModel(m_model);
    m_table->setModel(m_proxy);
    return ready;
}

void DisplayViewerGenericTableWidget::setupToolBarMenu()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::setupToolBarMenu");
    auto *bar = new QToolBar(tr("Visualizador de tabelas"));
    bar->setObjectName(QStringLiteral("GenericTableViewerDisplayToolBar"));
    setToolBar(bar);
    m_startAction = new QAction(genericWidgetIcon("displayViewerTableViewerCellStartEdition.png"),
                                tr("Iniciar edição da tabela"), this);
    m_finishAction = new QAction(genericWidgetIcon("displayViewerTableViewerCellStopEdition.png"),
                                 tr("Terminar edição da tabela"), this);
    m_cancelAction = new QAction(genericWidgetIcon("displayViewerTableViewerCellCancelEdition.png"),
                                 tr("Cancelar edição da tabela"), this);
    m_addRowAction = new QAction(genericWidgetIcon("displayViewerTableViewerRowAdd.png"), tr("Adicionar Linha"), this);
    for (QAction *action : {m_finishAction, m_cancelAction, m_addRowAction})
        action->setVisible(false);
    for (QAction *action : {m_startAction, m_finishAction, m_cancelAction, m_addRowAction})
        addViewerAction(action);
    m_datumAction = new PdmvDatumComboButton(this);
    addViewerAction(m_datumAction);
    connect(m_datumAction, &PdmvDatumComboButton::datumChanged, this,
            &DisplayViewerGenericTableWidget::changeWorkDatum, Qt::UniqueConnection);
    setupHeaderMenu();
    updateActions();
}

void DisplayViewerGenericTableWidget::setupHeaderMenu()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::setupHeaderMenu");
    m_headerMenu = new QMenu(tr("Coluna"), this);
    m_unitSubMenu = m_headerMenu->addMenu(tr("Unidade"));
    m_unitMenu = new UnitMenu(m_unitSubMenu, Unit(), Unit(), Unit());
    m_unitMenu->setParent(this);
    connect(m_unitMenu, &UnitMenu::unitChanged, this, &DisplayViewerGenericTableWidget::changeWorkUnit,
            Qt::UniqueConnection);
}

void DisplayViewerGenericTableWidget::setupConnections()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::setupConnections");
    connect(m_startAction, &QAction::triggered, this, &DisplayViewerGenericTableWidget::startEdition,
            Qt::UniqueConnection);
    connect(m_finishAction, &QAction::triggered, this, &DisplayViewerGenericTableWidget::finishEdition,
            Qt::UniqueConnection);
    connect(m_cancelAction, &QAction::triggered, this, &DisplayViewerGenericTableWidget::cancelEdition,
            Qt::UniqueConnection);
    connect(m_addRowAction, &QAction::triggered, this, &DisplayViewerGenericTableWidget::rowAdd,
            Qt::UniqueConnection);
    if (m_project) {
        connect(m_project.data(), &PdmProject::wellAdded, this, &DisplayViewerGenericTableWidget::resetModel);
        connect(m_project.data(), &PdmProject::wellRemoved, this, &DisplayViewerGenericTableWidget::resetModel);
    }
    if (const PdmSharedWell well = m_group ? m_group->well() : PdmSharedWell())
        connect(well.data(), &PdmWell::datumChanged, this, &DisplayViewerGenericTableWidget::updateWidgetStatus,
                Qt::UniqueConnection);
    m_table->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &DisplayViewerGenericTableWidget::popUpHeader);
}

DisplayViewerGenericTableModel *DisplayViewerGenericTableWidget::tableModel() const
{
    return m_model;
}

QSortFilterProxyModel *DisplayViewerGenericTableWidget::proxyModel() const
{
    return m_proxy;
}

QTableView *DisplayViewerGenericTableWidget::tableView() const
{
    return m_table;
}

QTextEdit *DisplayViewerGenericTableWidget::validityBox() const
{
    return m_validityBox;
}

QLabel *DisplayViewerGenericTableWidget::titleLabel() const
{
    return m_title;
}

QMenu *DisplayViewerGenericTableWidget::headerMenu() const
{
    return m_headerMenu;
}

QString DisplayViewerGenericTableWidget::validityText() const
{
    return m_validity;
}

PdmDepthVisualizationMode DisplayViewerGenericTableWidget::depthReference() const
{
    return m_depthReference;
}

int DisplayViewerGenericTableWidget::displayNumber() const
{
    return m_displayNumber;
}

bool DisplayViewerGenericTableWidget::isEditing() const
{
    return m_model && m_model->isEditable();
}

bool DisplayViewerGenericTableWidget::canAddRows()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::canAddRows");
    if (!m_proxy || m_proxy->sortColumn() < 0)
        return true;
    if (!question(tr("Atenção"),
                  tr("Para inserir linhas, nenhuma ordenação manual pode estar aplicada à tabela. Deseja retornar "
                     "agora para a ordenação incial (ordenação pelo índice)?")))
        return false;
    m_proxy->sort(-1, Qt::AscendingOrder);
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    return true;
}

void DisplayViewerGenericTableWidget::updateActions()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::updateActions");
    if (!m_startAction)
        return;
    const bool editing = isEditing();
    m_startAction->setVisible(m_editionAllowed && !editing);
    m_finishAction->setVisible(editing);
    m_cancelAction->setVisible(editing);
    m_addRowAction->setVisible(editing);
    const bool usable = m_model && !m_model->isDisabled() && m_model->copiedGroup();
    m_startAction->setEnabled(usable);
    m_addRowAction->setEnabled(usable && m_model->copiedGroup()->index());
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
    m_table->setFocus(Qt::OtherFocusReason);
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
    if (!isEditing() || !m_model->copiedGroup() || !m_model->copiedGroup()->index() || !canAddRows())
        return;
    const QList<PdmSharedCurve> shown = m_model->sourceCurves();
    if (m_group && shown.size() != m_group->curves().size()) {
        bool hidden = false;
        for (const PdmSharedCurve &curve : m_group->curves())
            hidden = hidden || !shown.contains(curve);
        const bool all = hidden && question(tr("Atenção"), tr("Deseja mostrar as colunas escondidas?"));
        // The curves are shown as part of this edition, not reported as outside changes.
        const bool warns = m_model->warnsExternalChanges();
        m_model->setWarnExternalChanges(false);
        for (const PdmSharedCurve &curve : m_group->curves()) {
            if (qobject_cast<PdmScriptedNumericCurve *>(curve.data()))
                continue;
            if (all || genericWidgetShowsUnasked(curve))
                m_model->addCurve(curve);
        }
        m_model->setWarnExternalChanges(warns);
    }
    int row = m_model->rowCount();
    const QModelIndexList selected = m_table->selectionModel() ? m_table->selectionModel()->selectedIndexes()
                                                                : QModelIndexList();
    if (!selected.isEmpty())
        row = m_proxy->mapToSource(selected.last()).row();
    m_model->addRowsAt(row, 1);
}

void DisplayViewerGenericTableWidget::keyPressEvent(QKeyEvent *event)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::keyPressEvent");
    event->accept();
    if (event->key() != Qt::Key_Delete && event->key() != Qt::Key_Backspace)
        return;
    if (!m_model || !m_table->currentIndex().isValid())
        return;
    m_model->beginDataUpdate();
    for (const QModelIndex &index : m_table->selectionModel()->selectedIndexes()) {
        const QModelIndex source = m_proxy->mapToSource(index);
        if (source.isValid() && (m_model->flags(source) & Qt::ItemIsEditable))
            m_model->setData(source, QVariant(), Qt::EditRole);
    }
    m_model->endDataUpdate();
}

bool DisplayViewerGenericTableWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The table has no use of Delete and Backspace (an open cell editor has the keys itself):
    // the viewer clears.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
            keyPressEvent(key);
            return true;
        }
    }
    return DisplayViewerWidget::eventFilter(watched, event);
}

void DisplayViewerGenericTableWidget::popUpHeader(const QPoint &position)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::popUpHeader");
    if (!m_model)
        return;
    QHeaderView *header = m_table->horizontalHeader();
    const int column = header->logicalIndexAt(position);
    if (column < 0)
        return;
    QItemSelectionModel *selection = m_table->selectionModel();
    const QModelIndex top = m_proxy->index(0, column);
    const QItemSelectionModel::SelectionFlags flags =
        selection->isColumnSelected(column, QModelIndex()) ? QItemSelectionModel::Select
                                                           : QItemSelectionModel::ClearAndSelect;
    selection->select(top, flags | QItemSelectionModel::Columns);
    m_headerColumn = column;
    m_unitSubMenu->setEnabled(false);
    if (selection->selectedColumns().size() == 1) {
        const int only = selection->selectedColumns().first().column();
        Unit storage, work, semantic;
        const int indexColumns = m_model->indexColumns();
        const bool found = only < indexColumns ? m_model->indexUnits(storage, work, semantic)
                                               : m_model->curveUnits(only - indexColumns, storage, work, semantic);
        if (found && !storage.symbol().isEmpty()) {
            m_unitMenu->setUnits(semantic.symbol().isEmpty() ? storage : semantic, storage,
                                 work.symbol().isEmpty() ? storage : work);
            m_unitSubMenu->setEnabled(!m_unitMenu->isEmpty());
        }
    }
    m_headerMenu->popup(QCursor::pos());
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
    // The model resets itself to show the column in its new unit.
}

void DisplayViewerGenericTableWidget::changeWorkDatum(PdmDepthVisualizationMode mode)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::changeWorkDatum");
    if (!m_model)
        return;
    m_model->setWorkDatum(mode.datum(), mode.isVertical());
    m_depthReference = m_model->indexWorkDatum();
    setCurrentDatumProperty(m_depthReference);
    updateWidgetStatus();
}

void DisplayViewerGenericTableWidget::updateValidity(const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::updateValidity");
    m_validity = text;
    if (!m_validityBox)
        return;
    const bool valid = text.isEmpty();
    const QColor background = valid ? QColor(144, 238, 144) : QColor(255, 218, 185);
    const QColor foreground = valid ? QColor(0, 128, 0) : QColor(255, 0, 0);
    // Errors name curves and groups: their text is escaped, never taken as markup.
    const QString shown = valid ? tr("Tabela válida") : text.toHtmlEscaped();
    m_validityBox->setHtml(QStringLiteral("<html><head></style></head><body style=\"background-color:%1; color:%2;\">"
                                          "<p>%3</p></body></html>")
                               .arg(background.name(), foreground.name(), shown));
}

void DisplayViewerGenericTableWidget::updateWidgetStatus()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::updateWidgetStatus");
    if (!m_model || !m_group)
        return;
    const PdmDepthVisualizationMode mode = m_model->indexWorkDatum();
    QString warnings;
    QString errors;
    if (const PdmSharedWorkIndex work = PdmWorkIndex::create(m_group->index())) {
        warnings += checkUnitStatus(work);
        warnings += checkDatumStatus(work, mode);
    }
    if (const PdmSharedWell well = m_group->well())
        errors += checkDatumStatus(well, mode, false);
    setDisplayErrorProperty(errors);
    setDisplayWarningProperty(warnings);
    emit updateDisplayStatus(this);
}

void DisplayViewerGenericTableWidget::enterEventSlot()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::enterEventSlot");
    updateWidgetStatus();
}

void DisplayViewerGenericTableWidget::disableMenuAndToolBar()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::disableMenuAndToolBar");
    if (toolBar())
        toolBar()->setEnabled(false);
    menu()->setEnabled(false);
    updateActions();
}

void DisplayViewerGenericTableWidget::curveGroupDataChanged(PdmSharedCurve)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::curveGroupDataChanged");
    resetModel();
}

void DisplayViewerGenericTableWidget::curveGroupIndexDataChanged(PdmSharedIndex)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::curveGroupIndexDataChanged");
    resetModel();
}

void DisplayViewerGenericTableWidget::resetModel()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::resetModel");
    // During an edition the model keeps the edited copy and reports outside changes itself.
    if (!m_model || isEditing())
        return;
    m_model->reloadCopy();
    QString text;
    m_model->validate(text);
    updateActions();
}
