#include "pdmvDisplaySession.h"

#include "callStack.h"
#include "luaEnv.h"
#include "pdmvCanvas.h"
#include "pdmvLuaOwnedGlobal.h"
#include "sgGraphic.h"

PdmvDisplaySession::PdmvDisplaySession(PdmvCanvas *canvas, SgGraphic *graphic) : m_canvas(canvas), m_graphic(graphic)
{
    CALL_STACK_SCOPE("PdmvDisplaySession::PdmvDisplaySession");
}

PdmvDisplaySession::~PdmvDisplaySession()
{
    CALL_STACK_SCOPE("PdmvDisplaySession::~PdmvDisplaySession");
    m_globals.clear();
    delete m_luaEnv;
    m_luaEnv = nullptr;
    if (m_canvas && m_canvas->graphic() == m_graphic) {
        // A graphic handed to the canvas to own is the canvas's to delete.
        if (m_canvas->ownsGraphic())
            m_graphic = nullptr;
        else
            m_canvas->setGraphic(nullptr, false);
    }
    delete m_graphic;
    m_graphic = nullptr;
    m_pool.clear();
}

void PdmvDisplaySession::setLuaEnv(LuaEnv *env)
{
    CALL_STACK_SCOPE("PdmvDisplaySession::setLuaEnv");
    m_globals.clear();
    delete m_luaEnv;
    m_luaEnv = env;
}

void PdmvDisplaySession::addGlobal(PdmvLuaOwnedGlobal *global)
{
    CALL_STACK_SCOPE("PdmvDisplaySession::addGlobal");
    m_globals.emplace_back(global);
}
