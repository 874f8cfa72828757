#ifndef PDMVDISPLAYSESSION_H
#define PDMVDISPLAYSESSION_H

#include "pdmvExport.h"

#include "pdmvToolkitPool.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class LuaEnv;
class PdmvCanvas;
class PdmvLuaOwnedGlobal;
class SgArea;
class SgObject;
class SgGraphic;

// What one display is built in and lives on: the Lua state of the display script, the graphic
// the script draws into and the toolkit objects lent to the state. The host holds the session
// of its current display and the display object shares it, so that a display replaced on the
// canvas keeps its state and graphic until its last user lets it go. The canvas only shows the
// graphic. Released in this order: the state's native globals, the state, the graphic (taken
// off the canvas first when still shown), the lent objects.
class PDMV_EXPORT PdmvDisplaySession
{
public:
    PdmvDisplaySession(PdmvCanvas *canvas, SgGraphic *graphic);
    ~PdmvDisplaySession();
    PdmvDisplaySession(const PdmvDisplaySession &) = delete;
    PdmvDisplaySession &operator=(const PdmvDisplaySession &) = delete;

    // Owns the state from here on.
    void setLuaEnv(LuaEnv *env);
    // A native global of the state, released before it.
    void addGlobal(PdmvLuaOwnedGlobal *global);

    LuaEnv *luaEnv() const { return m_luaEnv; }
    SgGraphic *graphic() const { return m_graphic; }
    PdmvToolkitPool *pool() { return &m_pool; }
    // An area a script takes off the graphic and may put back: deleted with the session when it
    // is off the graphic then (the graphic deletes the areas it holds); forgotten when deleted
    // before.
    void keepSpareArea(SgArea *area);
    // A toolkit object a script made and handed to no owner (an axis): deleted after the
    // graphic unless something deleted it before.
    void keepObject(SgObject *object);
    QString scriptFolder() const { return m_scriptFolder; }
    void setScriptFolder(const QString &folder) { m_scriptFolder = folder; }

private:
    QPointer<PdmvCanvas> m_canvas;
    SgGraphic *m_graphic;
    LuaEnv *m_luaEnv = nullptr;
    std::vector<std::unique_ptr<PdmvLuaOwnedGlobal>> m_globals;
    PdmvToolkitPool m_pool;
    class SpareAreas;
    std::unique_ptr<SpareAreas> m_spareAreas;
    QString m_scriptFolder;
};

#endif
