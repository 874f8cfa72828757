#include "pdmvStyleManager.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmIndex.h"

#include <QDebug>

PdmvStyleManager::PdmvStyleManager(PdmvDisplay *display, LuaRef *styleManager, PdmLayerManager *layerManager,
                                   PdmfmImageManager *imageManager)
    : m_display(display), m_styleManager(styleManager), m_layerManager(layerManager), m_imageManager(imageManager)
{
    CALL_STACK_SCOPE("PdmvStyleManager::PdmvStyleManager");
    LuaEnv *env = m_styleManager ? m_styleManager->env() : nullptr;
    if (!env)
        return;
    LuaStackGuard guard(env);
    QString error;
    if (!m_styleManager->callMethod("init", 1, &error))
        qDebug().noquote() << error;
}

PdmvStyleManager::~PdmvStyleManager()
{
    CALL_STACK_SCOPE("PdmvStyleManager::~PdmvStyleManager");
    if (m_styleManager)
        m_styleManager->unref();
    delete m_styleManager;
}

bool PdmvStyleManager::isIndexCompatible(const PdmSharedIndex &index) const
{
    CALL_STACK_SCOPE("PdmvStyleManager::isIndexCompatible");
    if (!index)
        return false;
    const qint32 kind = index->kind();
    return kind == PdmIndex::NumericKind || kind == PdmIndex::IntervalKind;
}

Unit PdmvStyleManager::indexWorkUnit() const
{
    CALL_STACK_SCOPE("PdmvStyleManager::indexWorkUnit");
    return Unit();
}
