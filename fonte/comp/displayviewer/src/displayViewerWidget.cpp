#include "displayViewerWidget.h"

#include "callStack.h"
#include "pdmvGraphic.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmMath.h"
#include "pdmStyleUtils.h"
#include "pdmWorkObject.h"
#include "pdmuTexts.h"
#include "unit.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace {
// The index's measure datum when its depths are shifted by a user offset.
constexpr int displayViewerUserOffsetDatum = 0x100;
}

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

QString DisplayViewerWidget::checkUnitStatus(PdmSharedWorkIndex index)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::checkUnitStatus");
    if (!index || index->dataUnit().isKnown())
        return QString();
    return tr("A unidade do indice do grupo de curvas %1, não está configurada adequadamente.")
               .arg(PdmuCurveGroupFullName(index->group()))
           + QStringLiteral("\n\n");
}

QString DisplayViewerWidget::checkDatumStatus(PdmSharedWorkIndex index, PdmDepthVisualizationMode workDatum)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::checkDatumStatus");
    if (!index)
        return tr("Grupo de curvas nulo");
    const PdmSharedObject object = index->object();
    if (object && object->id().isTemporary())
        return QString();
    const PdmSharedCurveGroup group = index->group();
    if (!group)
        return tr("Grupo de curvas nulo");
    const QString groupName = PdmuCurveGroupFullName(group);
    double offset = 0.0;
    Unit offsetUnit;
    index->userOffset(offset, offsetUnit);
    const int measureDatum = index->measureDatum();
    QString text;
    const bool offsetMissing = isAlmostEqual(offset, 0.0);
    if (workDatum.datum() != PdmDepthVisualizationMode::MeasuredData
        && (measureDatum == PdmDepthVisualizationMode::MeasuredData
            || (measureDatum == displayViewerUserOffsetDatum
                && (offsetMissing || offsetUnit.symbol().isEmpty())))) {
        text += tr("O datum vertical do grupo de curvas %1, não está configurado.").arg(groupName)
                + QStringLiteral("\n\n");
    }
    const PdmSharedWell well = group->well();
    const bool wellHasTvd = well && well->geometryType() != PdmWell::NoGeometry;
    const bool verticalIndex = index->isVerticalDepth();
    if (workDatum.isVertical() && !verticalIndex && !wellHasTvd) {
        text += tr("O grupo de curvas %1 não contém informação de profundidade verticalizada (TVD).").arg(groupName)
                + QStringLiteral("\n\n");
    }
    if (!workDatum.isVertical() && verticalIndex && !wellHasTvd) {
        text += tr("O grupo de curvas %1 só contém informação de profundidade verticalizada (TVD).").arg(groupName)
                + QStringLiteral("\n\n");
    }
    return text;
}

QString DisplayViewerWidget::checkDatumStatus(PdmSharedWell well, PdmDepthVisualizationMode workDatum, bool checkTvd)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::checkDatumStatus");
    QString text;
    if (!well)
        return text;
    QString message;
    if (workDatum.datum() != PdmDepthVisualizationMode::MeasuredData && !well->checkVerticalDatum(&message))
        text += message + QStringLiteral("\n\n");
    if (checkTvd && workDatum.isVertical() && well->geometryType() == PdmWell::NoGeometry)
        text += tr("O poço %1 não contém informações de geometria verticalizada.").arg(well->name())
                + QStringLiteral("\n\n");
    return text;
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
    m_displayError = text.trimmed();
    // The status checks set their errors again and again: a cut drawing stays said.
    if (m_drawLimit.isEmpty() || m_displayError.isEmpty())
        setProperty("displayError", m_displayError.isEmpty() ? m_drawLimit : m_displayError);
    else
        setProperty("displayError", m_displayError + QStringLiteral("\n\n") + m_drawLimit);
}

void DisplayViewerWidget::showDrawLimitsOf(PdmvGraphic *host)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::showDrawLimitsOf");
    if (host)
        connect(host, &PdmvGraphic::drawLimitReached, this, &DisplayViewerWidget::drawLimitReached);
}

void DisplayViewerWidget::drawLimitReached(const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::drawLimitReached");
    // Each cut drawing tells; the organiser hears of a change only (its update may paint again).
    if (text.trimmed() == m_drawLimit)
        return;
    m_drawLimit = text.trimmed();
    setDisplayErrorProperty(m_displayError);
    emit updateDisplayStatus(this);
}

void DisplayViewerWidget::setDisplayWarningProperty(const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerWidget::setDisplayWarningProperty");
    setProperty("displayWarning", text.trimmed());
}
