#include "displayViewerWidget.h"

#include "callStack.h"
#include "pdmStyleUtils.h"
#include "unit.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

DisplayViewerWidget::DisplayViewerWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_menu(new QMenu(tr("Visualizador")))
{
    CALL_STACK_SCOPE("DisplayViewerWidget::DisplayViewerWidget");
}

DisplayViewerWidget::~DisplayViewerWidget()
{
    CALL_STACK_SCOPE("DisplayViewerWidget::~DisplayViewerWidget");
    // Neither has a parent: the organiser shows them outside the viewer.
    delete m_toolBar;
    delete m_menu;
}

QMenu *DisplayViewerWidget::menu() const
{
    CALL_STACK_SCOPE("DisplayViewerWidget::menu");
    return m_menu;
}

QToolBar *DisplayViewerWidget::toolBar() const
{
    CALL_STACK_SCOPE("DisplayViewerWidget::toolBar");
    return m_toolBar;
}

void DisplayViewerWidget::enterEventSlot()
{
    CALL_STACK_SCOPE("DisplayViewerWidget::enterEventSlot");
}

void DisplayViewerWidget::leaveEventSlot()
{
    CALL_STACK_SCOPE("DisplayViewerWidget::leaveEventSlot");
    setProperty("displayMessage", QString());
    emit updateDisplayStatus(this);
}

void DisplayViewerWidget::setCurrentDatumProperty(PdmDepthVisualizationMode datum)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::setCurrentDatumProperty");
    setProperty("currentDatum", datumDescription(datum.datum(), datum.isVertical()));
}

void DisplayViewerWidget::setCurrentPositionProperty(double x, std::vector<double> y)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::setCurrentPositionProperty");
    QString text;
    if (!y.empty())
        text = QStringLiteral("x = %1 y = %2")
                   .arg(PdmStyleUtils::formatValue(x, Unit(), PdmSharedSemantic()),
                        PdmStyleUtils::formatValue(y.front(), Unit(), PdmSharedSemantic()));
    setProperty("currentPosition", text);
    emit updateDisplayStatus(this);
}

void DisplayViewerWidget::remoteDisplayEventHandler(const QString &, const QVariantMap &, int)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::remoteDisplayEventHandler");
}

void DisplayViewerWidget::setToolBar(QToolBar *toolBar)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::setToolBar");
    if (toolBar == m_toolBar)
        return;
    delete m_toolBar;
    m_toolBar = toolBar;
}

void DisplayViewerWidget::addViewerAction(QAction *action)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::addViewerAction");
    m_menu->addAction(action);
    if (m_toolBar)
        m_toolBar->addAction(action);
}

void DisplayViewerWidget::insertViewerAction(QAction *before, QAction *action)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::insertViewerAction");
    m_menu->insertAction(before, action);
    if (m_toolBar)
        m_toolBar->insertAction(before, action);
}

void DisplayViewerWidget::addViewerSeparator()
{
    CALL_STACK_SCOPE("DisplayViewerWidget::addViewerSeparator");
    m_menu->addSeparator();
    if (m_toolBar)
        m_toolBar->addSeparator();
}

void DisplayViewerWidget::setClassNameProperty(const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::setClassNameProperty");
    setProperty("className", text);
}

void DisplayViewerWidget::setSoloProperty(const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::setSoloProperty");
    setProperty("solo", text);
}

void DisplayViewerWidget::setSharedProperty(const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::setSharedProperty");
    setProperty("shared", text);
}

void DisplayViewerWidget::setTipProperty(const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::setTipProperty");
    setProperty("tip", text);
}

void DisplayViewerWidget::setDisplayErrorProperty(const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::setDisplayErrorProperty");
    setProperty("displayError", text.trimmed());
}

void DisplayViewerWidget::setDisplayWarningProperty(const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::setDisplayWarningProperty");
    setProperty("displayWarning", text.trimmed());
}
