/*
 * Shows a model's event chart in a viewer with its own tool bar, and lets the user create, edit
 * and delete items by double click. The constructor builds canvas, graphic, tools and tool bar in
 * that order, then the display, and installs the mouse tasks only if the display could be made.
 * User actions go to the display, which is told about each change. When the event table leaves the
 * project the display is released while the widget stays open, so the handlers check for it before
 * use.
 */
#include "displayViewerModelingEventChartWidget.h"

#include "displayViewerModelingEventChartConfigDlg.h"
#include "displayViewerModelingCommon.h"

#include "callStack.h"
#include "lithologyManagerBase.h"
#include "pdmCurveGroup.h"
#include "pdmvCanvas.h"
#include "pdmvDefaultActionsController.h"
#include "pdmvDisplayConfigAction.h"
#include "pdmvEventChartDisplay.h"
#include "pdmvEventChartItem.h"
#include "pdmvEventChartItemEditDlg.h"
#include "pdmvEventChartTasks.h"
#include "pdmvGraphic.h"
#include "pdmvTaskManagerBase.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Number of equal rows into which elementAt() divides the chart's height, which runs from 0 to 1.
constexpr int kElementCount = 8;

// A copy of an item's editable values, compared before and after the dialog to detect a real
// change. The ages are compared exactly, which works because both sides are read from the same
// item.
struct ItemFields
{
    QString name;
    int element;
    double ageBegin;
    double ageEnd;
    QString style;
    int config;
    bool operator==(const ItemFields &o) const
    {
        return name == o.name && element == o.element && ageBegin == o.ageBegin && ageEnd == o.ageEnd &&
               style == o.style && config == o.config;
    }
};

ItemFields fieldsOf(const PdmvEventChartItem *item)
{
    return {item->name(), item->element(), item->ageBegin(), item->ageEnd(), item->styleText(), item->config()};
}

} // namespace

DisplayViewerModelingEventChartWidget::DisplayViewerModelingEventChartWidget(
    const PdmSharedProject &project, PdmDataManager *dataManager, LithologyManagerBase *lithologyManager,
    const QString &modelName, const PdmSharedCurveGroup &eventGroup, const PdmSharedCurveGroup &stratigraphyGroup,
    const QVariantList &dataList, QWidget *parent, Qt::WindowFlags flags)
    : DisplayViewerWidget(parent, flags),
      m_project(project),
      m_dataManager(dataManager),
      m_lithologyManager(lithologyManager),
      m_modelName(modelName),
      m_eventGroup(eventGroup),
      m_stratigraphyGroup(stratigraphyGroup),
      m_dataList(dataList)
{
    CALL_STACK_SCOPE("DisplayViewerModelingEventChartWidget::DisplayViewerModelingEventChartWidget");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_canvas = new PdmvCanvas(this);
    layout->addWidget(m_canvas);
    m_graphic = std::make_unique<PdmvGraphic>(m_canvas);
    // The graphic has to exist before this call and before the tools controller, which both work
    // on it.
    showDrawLimitsOf(m_graphic.get());
    m_tools = new PdmvDefaultActionsController(m_graphic.get(), this);
    setToolBar(new QToolBar(tr("Visualizador de eventos"), this));
    toolBar()->setObjectName(QStringLiteral("eventChartToolBar"));
    addViewerActions();
    // If the display cannot be made, the error has already been shown and the widget stays as an
    // empty viewer without mouse tasks.
    if (createDisplay()) {
        installTasks();
        setSoloProperty(tr("Carta de Eventos"));
    }
    if (m_project)
        connect(m_project.data(), &PdmProject::curveGroupRemoved, this,
                &DisplayViewerModelingEventChartWidget::curveGroupRemoved);
}

DisplayViewerModelingEventChartWidget::~DisplayViewerModelingEventChartWidget()
{
    // The display's areas live in the graphic: release it first.
    m_display.reset();
}

// Makes the display once: it refuses when one is already held or there is no graphic. On failure
// the chart's own error text goes to the user and the widget's state is unchanged.
bool DisplayViewerModelingEventChartWidget::createDisplay()
{
    CALL_STACK_SCOPE("DisplayViewerModelingEventChartWidget::createDisplay");
    if (!m_graphic || m_display)
        return false;
    QString error;
    PdmvEventChartDisplay *made =
        m_graphic->createEventChartDisplay(m_modelName, QVariant(), m_lithologyManager.data(), m_eventGroup,
                                           m_stratigraphyGroup, &error);
    if (!made) {
        dvModelingShowCritical(tr("Erro carregando display..."), error);
        return false;
    }
    m_display.reset(made);
    SgGraphic *graphic = m_graphic->graphic();
    // The painter takes its patterns from the lithology manager's table, so this is skipped when
    // there is no manager.
    if (m_lithologyManager && graphic && graphic->painter())
        graphic->painter()->setPatternTable(m_lithologyManager->patternTable());
    return true;
}

void DisplayViewerModelingEventChartWidget::installTasks()
{
    SgGraphic *graphic = m_graphic ? m_graphic->graphic() : nullptr;
    // A dynamic_cast of a null pointer gives null, so the single check below covers a missing
    // graphic, a missing task manager and one of another type.
    auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(graphic ? graphic->taskManager() : nullptr);
    if (!tasks || !m_display)
        return;
    // The overlay area is preferred for mouse events; the display's plot area stands in when the
    // graphic has no area of that name.
    auto *area = dynamic_cast<SgPlotArea *>(graphic->findArea("generalPlotAreaOverlay"));
    if (!area)
        area = m_display->plotArea();
    auto *mouse = new PdmvTaskMouseEvent(area, graphic->painter());
    connect(mouse, &PdmvTaskMouseEvent::mouseDoubleClicked, this,
            &DisplayViewerModelingEventChartWidget::mouseDoubleClicked);
    tasks->setTask(1, mouse);
    tasks->setTask(3, new PdmvEventChartTaskZoom(m_graphic.get(), graphic->painter()));
    tasks->setInteraction(1);
    connect(tasks, &PdmvTaskManagerBase::positionChanged, this,
            &DisplayViewerModelingEventChartWidget::setCurrentPositionProperty);
    // Lets the tools follow the zoom stack as it changes.
    connect(tasks, &PdmvTaskManagerBase::stackStateChanged, m_tools, &PdmvDefaultActionsController::stackZoomChanged);
}

void DisplayViewerModelingEventChartWidget::addViewerActions()
{
    // The actions have to be created before mainActions() is read. The map is walked in ascending
    // key order, so the buttons follow the action numbers and not the order of this list.
    m_tools->createMainActions({5, 6, 9}, false, false);
    const QMap<int, QAction *> tools = m_tools->mainActions();
    for (auto it = tools.constBegin(); it != tools.constEnd(); ++it)
        addViewerAction(it.value());
    addViewerSeparator();
    addViewerAction(createDisplayConfigAction(this, SLOT(setDisplayConfigStyle())));
    m_reloadAction = new QAction(QIcon(QStringLiteral(":/EventChart/displayViewer_icons/displayViewerEventChartReload.png")),
                                 tr("Recarregar os dados a partir da tabela de estratigrafia"), this);
    connect(m_reloadAction, &QAction::triggered, this, &DisplayViewerModelingEventChartWidget::reloadClicked);
    addViewerAction(m_reloadAction);
}

QString DisplayViewerModelingEventChartWidget::positionText(double x, const std::vector<double> &y)
{
    if (y.empty())
        return QString();
    return tr("Idade(M.a) =") + QString::asprintf("%.2f", x);
}

// Turns a height from 0 to 1 into a row index: 0.3 gives int(2.4), row 2. Heights below zero are
// clamped to row 0, so the result is a valid index for any moderate value.
int DisplayViewerModelingEventChartWidget::elementAt(double v)
{
    // The top edge (v = 1) belongs to the last row, not to a ninth one.
    return std::clamp(int(v * kElementCount), 0, kElementCount - 1);
}

void DisplayViewerModelingEventChartWidget::setCurrentPositionProperty(double x, std::vector<double> y)
{
    // The property is set before the signal, so a receiver can read the new position from the
    // widget it is handed.
    setProperty("currentPosition", positionText(x, y));
    emit updateDisplayStatus(this);
}

// A double click on an item edits it, and one on empty space offers to create an item there. The
// first vertical value picks the row; without it, or without a display, nothing happens.
void DisplayViewerModelingEventChartWidget::mouseDoubleClicked(double xw, std::vector<double> yw, int x, int y)
{
    CALL_STACK_SCOPE("DisplayViewerModelingEventChartWidget::mouseDoubleClicked");
    if (!m_display || yw.empty())
        return;
    const double age = xw;
    const double v = yw.front();
    if (PdmvEventChartItem *item = m_display->itemAt(age, v)) {
        PdmvEventChartItemEditDlg dlg(this, x, y, m_lithologyManager.data(), item);
        dlg.setWindowTitle(tr("Editar item"));
        // Deletion reaches the display while the dialog is still running, which is why the item
        // cannot be assumed to exist once exec() returns.
        connect(&dlg, &PdmvEventChartItemEditDlg::itemDeleted, this,
                &DisplayViewerModelingEventChartWidget::itemDeleted);
        pdmvFillEventChartItemDlg(&dlg, item);
        // Events are handled while the dialog is open, so even the display may be gone afterwards.
        // The lookup that follows compares pointers only and does not read the item.
        dlg.exec();
        // The item may have been deleted from the dialog: look it up again.
        if (dlg.result() != QDialog::Accepted || !m_display || !m_display->items().contains(item))
            return;
        // Taken before the dialog's values are written, so that accepting without a change does
        // not report changed data to the display.
        const ItemFields before = fieldsOf(item);
        pdmvApplyEventChartItemDlg(&dlg, item);
        if (!(fieldsOf(item) == before))
            m_display->userChangedData();
        return;
    }
    PdmvEventChartItemEditDlg dlg(this, x, y, m_lithologyManager.data(), nullptr);
    dlg.setWindowTitle(tr("Criar item"));
    dlg.comboElement->setCurrentIndex(elementAt(v));
    // The age is cut to a whole number, so a click at 65.9 proposes 65 as the begin.
    dlg.spinAgeBegin->setValue(int(age));
    // There is no item yet, so there is nothing to delete.
    dlg.btnDelete->hide();
    // The display is checked again because the table may have been removed from the project while
    // the dialog was open.
    if (dlg.exec() != QDialog::Accepted || !m_display)
        return;
    m_display->userCreatedData(new PdmvEventChartItem(dlg.name(), dlg.comboElement->currentIndex(),
                                                      dlg.spinAgeBegin->value(), dlg.spinAgeEnd->value(),
                                                      dlg.styleText(), true));
}

void DisplayViewerModelingEventChartWidget::mouseClicked(double, std::vector<double>, int, int)
{
}

void DisplayViewerModelingEventChartWidget::setDisplayConfigStyle()
{
    CALL_STACK_SCOPE("DisplayViewerModelingEventChartWidget::setDisplayConfigStyle");
    // Without a chart (its table left the project) there is nothing to configure.
    if (!m_display)
        return;
    DisplayViewerModelingEventChartConfigDlg dialog(this, this);
    connect(&dialog, &PdmvDisplayConfigDlg::displayChanged, this, &DisplayViewerWidget::displayChanged);
    // The dialog starts from the chart's present mode, loaded before it is shown, so accepting it
    // untouched leaves the mode as it was.
    dialog.setImportStyle(m_display->importStyleFromStratigraphy());
    dialog.exec();
}

void DisplayViewerModelingEventChartWidget::itemDeleted(PdmvEventChartItem *pdmvEventChartItem)
{
    if (m_display && pdmvEventChartItem)
        m_display->userDeletedData(pdmvEventChartItem);
}

// Reacts to the event table alone; removing the stratigraphy group by itself changes nothing here.
// Once the event group has been reset, later removals return at the first check.
void DisplayViewerModelingEventChartWidget::curveGroupRemoved(const PdmCurveGroupHandle &handle)
{
    CALL_STACK_SCOPE("DisplayViewerModelingEventChartWidget::curveGroupRemoved");
    if (!m_eventGroup || handle.id() != m_eventGroup->id())
        return;
    // The display goes before the graphic is laid out again, so that the new layout is made
    // without the chart's areas.
    m_display.reset();
    m_eventGroup.reset();
    m_stratigraphyGroup.reset();
    m_modelName = QStringLiteral("?");
    if (m_graphic)
        m_graphic->relayout();
    m_canvas->update();
    // With the chart gone its actions have nothing to work on, so tool bar and menu are switched
    // off; no code here enables them again.
    toolBar()->setEnabled(false);
    menu()->setEnabled(false);
    setSoloProperty(QStringLiteral("?"));
    setSharedProperty(QStringLiteral("?"));
    // Sent last, when the name properties already hold the question mark that listeners will read.
    emit updateDisplayName(this);
}

void DisplayViewerModelingEventChartWidget::reloadClicked()
{
    if (m_display)
        m_display->userClickedReload();
}

// Leaves the map as it is when there is no display, so nothing about the chart is stored.
void DisplayViewerModelingEventChartWidget::writeState(QVariantMap &state) const
{
    if (m_display)
        m_display->saveState(QString(), state);
}

void DisplayViewerModelingEventChartWidget::readState(const QVariantMap &state)
{
    // An empty map means nothing was saved, and the chart then keeps its present settings. The key
    // prefix has to match the one writeState() passes.
    if (m_display && !state.isEmpty())
        m_display->restoreState(QString(), state);
}
