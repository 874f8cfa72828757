#include "displayViewerMarkerBaseObjectWidget.h"

#include "ui_displayViewerMarkerBaseObjectWidget.h"

#include "callStack.h"
#include "markerCatalogueWidgets.h"
#include "pdmMarkerBaseObject.h"
#include "pdmMarkerManagerBase.h"
#include "pdmMarkerTreeModel.h"
#include "pdmMarkerTreeProxy.h"
#include "pdmMarkerUpdBaseObjectCommand.h"
#include "pdmuUndoManager.h"
#include "qtOptionalMessageBox.h"
#include "sgStyleEditionBtn.h"
#include "sgStyleEditionDlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QPushButton>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>

#include <algorithm>

namespace {
const char kDvPanelOrderSheet[] = "QPushButton::checked {border: 2px solid rgb(170, 0, 0); border-radius: 6px;}";
}

void dvSetupMarkerOrderButtons(QObject *owner, QPushButton *byDepth, QPushButton *byName, PdmMarkerTreeProxy *proxy)
{
    auto *order = new QButtonGroup(owner);
    order->setExclusive(true);
    for (QPushButton *button : {byDepth, byName}) {
        button->setCheckable(true);
        button->setStyleSheet(QString::fromLatin1(kDvPanelOrderSheet));
        order->addButton(button);
    }
    byDepth->setChecked(true);
    proxy->setDepthOrdering(true);
}

DisplayViewerMarkerBaseObjectWidget::DisplayViewerMarkerBaseObjectWidget(PdmMarkerManagerBase *manager,
                                                                         QAction *propertiesAction, QWidget *parent,
                                                                         Qt::WindowFlags flags)
    : QWidget(parent, flags), m_ui(new Ui::DisplayViewerMarkerBaseObjectWidget), m_manager(manager), m_host(parent)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::DisplayViewerMarkerBaseObjectWidget");
    m_ui->setupUi(this);
    m_contextMenu = new QMenu(this);
    if (propertiesAction)
        m_ui->propertiesBtn->setDefaultAction(propertiesAction);
    m_ui->layerGrb->hide();
    const QIcon add(QStringLiteral(":/CurveStats/displayViewer_icons/displayViewerCurveStatsAdd.png"));
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(m_ui->addObjectBtn), static_cast<QAbstractButton *>(m_ui->newTopMarkerBtn),
                                    static_cast<QAbstractButton *>(m_ui->newBottomMarkerBtn),
                                    static_cast<QAbstractButton *>(m_ui->createAutoMarkersBtn)})
        button->setIcon(add);
    m_ui->filterBtn->setIcon(QIcon(QStringLiteral(":/MarkerBaseObjectPanel/displayViewer_icons/displayViewerFilter.png")));
    m_ui->orderByDepthBtn->setIcon(
        QIcon(QStringLiteral(":/MarkerBaseObjectPanel/displayViewer_icons/displayViewerSortByDepth.png")));
    m_ui->orderByNameBtn->setIcon(
        QIcon(QStringLiteral(":/MarkerBaseObjectPanel/displayViewer_icons/displayViewerSortByName.png")));
}

DisplayViewerMarkerBaseObjectWidget::~DisplayViewerMarkerBaseObjectWidget()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::~DisplayViewerMarkerBaseObjectWidget");
}

PdmMarkerManagerBase *DisplayViewerMarkerBaseObjectWidget::manager() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::manager");
    return m_manager;
}

void DisplayViewerMarkerBaseObjectWidget::initialize()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::initialize");
    if (m_styleBtn)
        m_ui->gridLayout_2->addWidget(m_styleBtn, 0, 1);
    m_treeModel = new PdmMarkerTreeModel(m_manager, true, m_ui->objectTree);
    m_proxy = new PdmMarkerTreeProxy(m_manager, m_ui->objectTree);
    m_proxy->setSourceModel(m_treeModel);
    m_ui->objectTree->setModel(m_proxy);
    m_ui->objectTree->setIconSize(m_treeModel->iconSize());
    m_ui->objectTree->setIndentation(10);

    m_removeAction = new QAction(QIcon(QStringLiteral(":/CurveStats/displayViewer_icons/displayViewerCurveStatsRemove.png")),
                                 m_texts.removeTip, this);
    m_ui->removeObjectBtn->setDefaultAction(m_removeAction);
    m_renameAction = new QAction(tr("Renomear"), this);
    m_contextMenu->addAction(m_removeAction);
    m_contextMenu->addAction(m_renameAction);
    m_contextMenu->addSeparator();
    if (QAction *properties = m_ui->propertiesBtn->defaultAction())
        m_contextMenu->addAction(properties);
    m_ui->objectTree->setContextMenuPolicy(Qt::CustomContextMenu);

    dvSetupMarkerOrderButtons(this, m_ui->orderByDepthBtn, m_ui->orderByNameBtn, m_proxy);

    updateTitleLabel();
    m_ui->addObjectBtn->setToolTip(m_texts.addTip);
    m_ui->removeObjectBtn->setToolTip(m_texts.removeTip);
    clearObjectProperties(true);
    layout()->setContentsMargins(3, 0, 0, 3);

    connect(m_proxy, &PdmMarkerTreeProxy::useFilterChanged, this, &DisplayViewerMarkerBaseObjectWidget::updateTitleLabel);
    connect(m_ui->objectTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DisplayViewerMarkerBaseObjectWidget::currentObjectChanged);
    connect(m_ui->objectTree, &QWidget::customContextMenuRequested, this,
            &DisplayViewerMarkerBaseObjectWidget::showContextMenu);
    connect(m_ui->addObjectBtn, &QPushButton::clicked, this, &DisplayViewerMarkerBaseObjectWidget::addObjectClicked);
    connect(m_removeAction, &QAction::triggered, this, &DisplayViewerMarkerBaseObjectWidget::removeObjectTriggered);
    connect(m_renameAction, &QAction::triggered, this, &DisplayViewerMarkerBaseObjectWidget::renameObjectTriggered);
    connect(m_ui->filterBtn, &QPushButton::clicked, this, &DisplayViewerMarkerBaseObjectWidget::openFilterDlg);
    connect(m_ui->orderByDepthBtn, &QPushButton::clicked, this, &DisplayViewerMarkerBaseObjectWidget::orderByDepth);
    connect(m_ui->orderByNameBtn, &QPushButton::clicked, this, &DisplayViewerMarkerBaseObjectWidget::orderByName);
    connectSignals();
    selectFirstObject();
}

void DisplayViewerMarkerBaseObjectWidget::connectSignals()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::connectSignals");
    if (m_styleBtn)
        connect(m_styleBtn, &SgStyleEditionBtn::styleChanged, this, &DisplayViewerMarkerBaseObjectWidget::setCurrentObjStyle);
    if (m_manager)
        connect(m_manager, &PdmMarkerManagerBase::mmbObjectStyleChanged, this,
                &DisplayViewerMarkerBaseObjectWidget::objectStyleChanged);
}

bool DisplayViewerMarkerBaseObjectWidget::ignores(const QString &key) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::ignores");
    return m_updating || !m_currentObject || (!key.isEmpty() && key != m_currentObject->key());
}

void DisplayViewerMarkerBaseObjectWidget::showObjectProperties()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::showObjectProperties");
    if (!m_styleBtn || !m_currentObject)
        return;
    m_updating = true;
    m_styleBtn->updateStyle(m_currentObject->styleText());
    m_updating = false;
}

void DisplayViewerMarkerBaseObjectWidget::clearObjectProperties(bool disable)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::clearObjectProperties");
    m_updating = true;
    if (m_styleBtn) {
        m_styleBtn->updateStyle(QString());
        m_styleBtn->setEnabled(!disable);
    }
    m_ui->removeObjectBtn->setEnabled(!disable);
    m_ui->propertiesBtn->setEnabled(!disable);
    m_updating = false;
}

void DisplayViewerMarkerBaseObjectWidget::updateTitleLabel()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::updateTitleLabel");
    const bool filtered = m_proxy && m_proxy->useFilter();
    m_ui->titleLbl->setText(QStringLiteral("%1%2:").arg(m_texts.title, filtered ? tr(" (filtro aplicado)") : QString()));
}

void DisplayViewerMarkerBaseObjectWidget::currentObjectChanged(const QItemSelection &selected, const QItemSelection &)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::currentObjectChanged");
    const QModelIndexList indexes = selected.indexes();
    QString key;
    if (!indexes.isEmpty() && indexes.first().isValid())
        key = m_proxy->mapToSource(indexes.first()).data(Qt::UserRole + 1).toString();
    if (!key.isEmpty()) {
        if (m_styleBtn && !m_styleBtn->isEnabled())
            clearObjectProperties(false);
        m_currentObject = m_manager ? m_manager->object(key) : PdmSharedMarkerBaseObject();
        if (m_currentObject)
            showObjectProperties();
        else
            clearObjectProperties(true);
    } else {
        clearObjectProperties(true);
        m_currentObject.clear();
    }
    emit objectSelected(m_currentObject);
}

void DisplayViewerMarkerBaseObjectWidget::selectFirstObject()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::selectFirstObject");
    const QModelIndex first = m_proxy ? m_proxy->firstObjectIndex() : QModelIndex();
    if (first.isValid())
        m_ui->objectTree->setCurrentIndex(first);
    else
        m_ui->objectTree->selectionModel()->clearSelection();
}

void DisplayViewerMarkerBaseObjectWidget::showContextMenu(const QPoint &pos)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::showContextMenu");
    if (m_currentObject)
        m_contextMenu->exec(m_ui->objectTree->mapToGlobal(pos));
}

QString DisplayViewerMarkerBaseObjectWidget::proposedType() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::proposedType");
    if (!m_manager || !m_proxy)
        return QString();
    const QStringList all = m_manager->allTypes();
    QStringList candidates;
    for (const QString &type : m_proxy->typeFilter()) {
        if (all.contains(type))
            candidates << type;
    }
    // Sorted: the set's own order changes from run to run.
    std::sort(candidates.begin(), candidates.end());
    // The type the user has selected in the tree: its row, or the row of the selected object.
    QModelIndex current = m_ui->objectTree->currentIndex();
    if (current.isValid() && !current.data(Qt::UserRole + 1).toString().isEmpty())
        current = current.parent();
    const QString selectedType = current.isValid() ? current.data(Qt::DisplayRole).toString() : QString();
    if (!selectedType.isEmpty() && candidates.contains(selectedType))
        return selectedType;
    if (candidates.size() == 1)
        return candidates.first();
    if (!m_lastType.isEmpty() && candidates.contains(m_lastType))
        return m_lastType;
    return candidates.value(0);
}

void DisplayViewerMarkerBaseObjectWidget::addObjectClicked()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::addObjectClicked");
    QString name;
    QString type = proposedType();
    if (!createObject(name, type))
        return;
    m_lastType = type;
    if (m_proxy->useFilter() && !m_proxy->typeFilter().contains(type)) {
        const QMessageBox::StandardButton answer = QtOptionalMessageBox::question(
            this, QStringLiteral("DISPLAYVIEWERMARKERBASEOBJECTWIDGET_ADDOBJECTCLICKED"), tr("Aviso"),
            m_texts.filterQuestion.arg(type), QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
        QSet<QString> types = m_proxy->typeFilter();
        types.insert(type);
        m_proxy->setTypeFilter(types);
    }
    const QModelIndexList found = m_proxy->match(m_proxy->index(0, 0), Qt::DisplayRole, name, 1,
                                                 Qt::MatchFixedString | Qt::MatchRecursive | Qt::MatchWrap);
    if (found.size() == 1)
        m_ui->objectTree->setCurrentIndex(found.first());
}

void DisplayViewerMarkerBaseObjectWidget::removeObjectTriggered()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::removeObjectTriggered");
    if (!m_currentObject) {
        QMessageBox::warning(this, tr("Aviso"), m_texts.nothingSelected, QMessageBox::Ok);
        return;
    }
    const QMessageBox::StandardButton answer = QtOptionalMessageBox::question(
        this, QStringLiteral("DISPLAYVIEWERMARKERBASEOBJECTWIDGET_REMOVEOBJECTCLICKED"), tr("Aviso"),
        m_texts.removalQuestion.arg(m_currentObject->name()), QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
        QMessageBox::No);
    if (answer == QMessageBox::No)
        return;
    removeCurrentObject();
    selectFirstObject();
}

void DisplayViewerMarkerBaseObjectWidget::renameObjectTriggered()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::renameObjectTriggered");
    m_ui->objectTree->edit(m_ui->objectTree->currentIndex());
}

void DisplayViewerMarkerBaseObjectWidget::openFilterDlg()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::openFilterDlg");
    const QSet<QString> current = m_proxy->typeFilter();
    QSet<QString> chosen;
    if (!MarkerCatalogueWidgets::selectMarkerTypes(this, m_manager, current, chosen) || chosen == current)
        return;
    m_proxy->setTypeFilter(chosen);
    if (!m_ui->objectTree->selectionModel()->hasSelection())
        selectFirstObject();
}

void DisplayViewerMarkerBaseObjectWidget::orderByDepth()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::orderByDepth");
    m_proxy->setDepthOrdering(true);
}

void DisplayViewerMarkerBaseObjectWidget::orderByName()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::orderByName");
    m_proxy->setDepthOrdering(false);
}

void DisplayViewerMarkerBaseObjectWidget::setCurrentObjStyle()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::setCurrentObjStyle");
    if (ignores(QString()) || !m_styleBtn || !m_styleBtn->dialog())
        return;
    const QString text = m_styleBtn->dialog()->styleText();
    if (text == m_currentObject->styleText())
        return;
    m_updating = true;
    PdmuUndoManager::instance()->pushCommand(
        new PdmMarkerUpdBaseObjectCommand::SetStyle(m_manager, m_currentObject->key(), text, nullptr, this));
    m_updating = false;
}

void DisplayViewerMarkerBaseObjectWidget::objectStyleChanged(const QString &objectId)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseObjectWidget::objectStyleChanged");
    if (ignores(objectId) || !m_styleBtn)
        return;
    m_updating = true;
    m_styleBtn->updateStyle(m_currentObject->styleText());
    m_updating = false;
}
