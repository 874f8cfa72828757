#include "pdmvLayerDrawManager.h"

#include "callStack.h"
#include "pdmvGraphic.h"
#include "pdmvMultiWellDisplay.h"

PdmvLayerDrawManager::PdmvLayerDrawManager(PdmLayerManager *layerManager, const PdmSharedProject &project,
                                           PdmvMultiWellDisplay *display, QWidget *viewer)
    : m_layerManager(layerManager), m_project(project), m_display(display), m_viewer(viewer)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::PdmvLayerDrawManager");
}

PdmvLayerDrawManager::~PdmvLayerDrawManager()
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::~PdmvLayerDrawManager");
}

QVariantMap PdmvLayerDrawManager::settings() const
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::settings");
    return {{QStringLiteral("layersDrawEnabled"), m_enabled}};
}

void PdmvLayerDrawManager::readSettings(const QVariantMap &state)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::readSettings");
    if (state.contains(QStringLiteral("layersDrawEnabled")))
        m_enabled = state.value(QStringLiteral("layersDrawEnabled")).toBool();
}

void PdmvLayerDrawManager::setDrawsLayers(bool on)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::setDrawsLayers");
    if (m_enabled == on)
        return;
    m_enabled = on;
    updateIndexStyle();
    emit statusChanged();
}

void PdmvLayerDrawManager::configure()
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::configure");
    setDrawsLayers(!m_enabled);
}

void PdmvLayerDrawManager::updateIndexStyle()
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::updateIndexStyle");
    if (m_display && m_display->host())
        m_display->host()->refresh(true);
}

void PdmvLayerDrawManager::updateGuideline(int)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::updateGuideline");
    updateIndexStyle();
}
