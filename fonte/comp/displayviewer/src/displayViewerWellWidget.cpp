#include "displayViewerWellWidget.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmMarkerManager.h"
#include "pdmWell.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvLogTrack.h"
#include "pdmvWellDisplay.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QSet>
#include <QToolBar>
#include <QVBoxLayout>

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

DisplayViewerWellWidget::DisplayViewerWellWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                                 PdmMarkerManager *markerManager, PdmfmImageManager *imageManager,
                                                 LithologyManager *lithologyManager, const QString &templateName,
                                                 const PdmSharedWell &well, const QList<PdmSharedCurve> &curves,
                                                 const QVariantMap &state, QtBusyProgressBar *busyBar,
                                                 QWidget *parent, Qt::WindowFlags flags)
    : DisplayViewerWidget(parent, flags), m_project(project), m_dataManager(dataManager),
      m_markerManager(markerManager), m_imageManager(imageManager), m_lithologyManager(lithologyManager),
      m_busyBar(busyBar), m_well(well), m_curves(curves), m_canvas(new PdmvCanvas(this))
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::DisplayViewerWellWidget");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_canvas);
    setToolBar(new QToolBar(tr("Visualizador de poço")));
    // Floating windows save their tool bars' places by name.
    toolBar()->setObjectName(QStringLiteral("wellViewerToolBar"));
    setClassNameProperty(QStringLiteral("DisplayViewerWellWidget"));
    m_host = std::make_unique<PdmvGraphic>(m_canvas);
    m_display = createDisplay(templateName, state, &m_loadError);
    if (!m_display) {
        toolBar()->setEnabled(false);
        menu()->setEnabled(false);
        setDisplayErrorProperty(m_loadError);
    }
    updateNames();
}

DisplayViewerWellWidget::DisplayViewerWellWidget(QWidget *parent, Qt::WindowFlags flags)
    : DisplayViewerWidget(parent, flags)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::DisplayViewerWellWidget");
    setToolBar(new QToolBar(tr("Visualizador de poço")));
    setClassNameProperty(QStringLiteral("DisplayViewerWellWidget"));
}

DisplayViewerWellWidget::~DisplayViewerWellWidget()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::~DisplayViewerWellWidget");
    // The display refers into the host's Lua state: it goes first.
    m_display.reset();
    m_host.reset();
}

QSharedPointer<PdmvWellDisplay> DisplayViewerWellWidget::createDisplay(const QString &templateName,
                                                                       const QVariantMap &state, QString *error)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::createDisplay");
    // The host takes the tracks from the state, else the template, else the plain data.
    QSharedPointer<PdmvWellDisplay> display =
        m_host->createWellDisplay(m_well, m_curves, state, m_project, m_dataManager, m_markerManager,
                                  m_imageManager, templateName, error);
    if (display)
        m_curves = display->curves();
    return display;
}

QSharedPointer<PdmvWellDisplay> DisplayViewerWellWidget::wellDisplay() const
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::wellDisplay");
    return m_display;
}

bool DisplayViewerWellWidget::hasWellDisplay() const
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::hasWellDisplay");
    return !m_display.isNull();
}

bool DisplayViewerWellWidget::setupDisplay()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::setupDisplay");
    if (!m_display)
        return false;
    if (m_well) {
        connect(m_well.data(), &PdmWell::nameChanged, this, &DisplayViewerWellWidget::updateNames,
                Qt::UniqueConnection);
    }
    updateNames();
    return true;
}

void DisplayViewerWellWidget::updateNames()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::updateNames");
    const QString name = m_well ? m_well->name() : QString();
    setSoloProperty(name.isEmpty() ? tr("Visualizador de poço") : tr("Visualizador de poço: %1").arg(name));
    setSharedProperty(name.isEmpty() ? tr("Poço") : name);
    QStringList curveNames;
    for (const PdmSharedCurve &curve : curves())
        curveNames << curve->name();
    setTipProperty(curveNames.isEmpty() ? name : QStringLiteral("%1: %2").arg(name, curveNames.join(QStringLiteral(", "))));
    emit updateDisplayName(this);
}

void DisplayViewerWellWidget::setExternalActions(const QList<QAction *> &actions)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::setExternalActions");
    for (QAction *action : actions)
        addViewerAction(action);
}

PdmSharedWell DisplayViewerWellWidget::well() const
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::well");
    return m_well;
}

QList<PdmSharedCurve> DisplayViewerWellWidget::curves() const
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::curves");
    QList<PdmSharedCurve> out;
    if (!m_display)
        return out;
    const int tracks = m_display->numTracks();
    for (int t = 0; t < tracks; ++t) {
        const PdmvWellDisplay::SharedTrack track = m_display->track(t);
        if (auto *log = qobject_cast<PdmvLogTrack *>(track.data())) {
            for (const PdmvCurveDim &dim : log->curveList()) {
                if (dim.curve && !out.contains(dim.curve))
                    out.append(dim.curve);
            }
        }
    }
    return out;
}

QVariantMap DisplayViewerWellWidget::saveStateAttributes() const
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::saveStateAttributes");
    // The display's own state writer comes with the display state component.
    return QVariantMap();
}

QString DisplayViewerWellWidget::loadError() const
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::loadError");
    return m_loadError;
}

QWidget *DisplayViewerWellWidget::templateViewerWidget()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::templateViewerWidget");
    return this;
}

bool DisplayViewerWellWidget::saveTemplate(const QString &name, const QString &path, const QString &description,
                                           const QString &thumbnailTag, const QSet<QString> &groups)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::saveTemplate");
    if (!m_display)
        return false;
    QHash<QString, bool> chosen;
    for (auto it = PdmvWellDisplay::displayGroups().cbegin(); it != PdmvWellDisplay::displayGroups().cend(); ++it)
        chosen.insert(it.key(), groups.contains(it.key()));
    return m_display->saveTemplate(name, path, description, thumbnailTag, chosen);
}
