#ifndef PDMVSTYLEMANAGER_H
#define PDMVSTYLEMANAGER_H

#include "pdmvExport.h"

#include "pdm.h"
#include "unit.h"

#include <QObject>

class LuaRef;
class PdmLayerManager;
class PdmfmImageManager;
class PdmvDisplay;

// The style manager of a well-log display, holding no curve or index style yet: the display's
// sources take their index's own unit and datum.
class PDMV_EXPORT PdmvStyleManager : public QObject
{
    Q_OBJECT

public:
    // Takes ownership of the reference; calls the Lua object's "init" once (a failure goes to the
    // debug output).
    PdmvStyleManager(PdmvDisplay *display, LuaRef *styleManager, PdmLayerManager *layerManager,
                     PdmfmImageManager *imageManager);
    ~PdmvStyleManager() override;

    // Numeric and interval indexes fit while no index style is attached; sequential ones never.
    bool isIndexCompatible(const PdmSharedIndex &index) const;
    bool hasIndexStyle() const { return false; }
    // Invalid: no index style gives the work unit.
    Unit indexWorkUnit() const;

    PdmvDisplay *display() const { return m_display; }
    LuaRef *luaObject() const { return m_styleManager; }
    PdmLayerManager *layerManager() const { return m_layerManager; }
    PdmfmImageManager *imageManager() const { return m_imageManager; }

signals:
    void indexWorkUnitChanged();
    void indexWorkDatumChanged();

private:
    PdmvDisplay *m_display;
    LuaRef *m_styleManager;
    PdmLayerManager *m_layerManager;
    PdmfmImageManager *m_imageManager;
};

#endif
