#include "pdmvDisplaySession.h"

#include "callStack.h"
#include "luaEnv.h"
#include "pdmvCanvas.h"
#include "pdmvLuaOwnedGlobal.h"
#include "sgArea.h"
#include "sgObject.h"
#include "sgGraphic.h"
#include "sgObserver.h"

#include <algorithm>

// The spare areas and kept objects, watched so that one deleted by its script or its owner is
// forgotten.
class PdmvDisplaySession::SpareAreas : public SgObserver
{
public:
    void keep(SgArea *area)
    {
        if (!area || std::find(m_areas.begin(), m_areas.end(), area) != m_areas.end())
            return;
        m_areas.push_back(area);
        observe(area, EV_VISIBLE);
    }
    void keepObject(SgObject *object)
    {
        if (!object || std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end())
            return;
        m_objects.push_back(object);
        observe(object, EV_VISIBLE);
    }
    void observedDestroyed(SgObserver *subject) override
    {
        m_areas.erase(std::remove_if(m_areas.begin(), m_areas.end(),
                                     [subject](SgArea *area) { return static_cast<SgObserver *>(area) == subject; }),
                      m_areas.end());
        m_objects.erase(std::remove_if(m_objects.begin(), m_objects.end(),
                                       [subject](SgObject *o) { return static_cast<SgObserver *>(o) == subject; }),
                        m_objects.end());
    }
    // Deletes the kept objects still alive, newest first; each deletion may delete others.
    void releaseObjects()
    {
        while (!m_objects.empty()) {
            SgObject *object = m_objects.back();
            m_objects.pop_back();
            stopObserving(object, EV_VISIBLE);
            delete object;
        }
    }
    // Deletes the kept areas that the graphic does not hold.
    void release(const SgGraphic *graphic)
    {
        std::vector<SgArea *> spare;
        for (SgArea *area : m_areas) {
            const bool held = graphic && std::find(graphic->areas().begin(), graphic->areas().end(), area)
                                             != graphic->areas().end();
            if (!held)
                spare.push_back(area);
        }
        for (SgArea *area : spare)
            delete area;
        m_areas.clear();
    }

private:
    std::vector<SgArea *> m_areas;
    std::vector<SgObject *> m_objects;
};

PdmvDisplaySession::PdmvDisplaySession(PdmvCanvas *canvas, SgGraphic *graphic)
    : m_canvas(canvas), m_graphic(graphic), m_spareAreas(new SpareAreas)
{
    CALL_STACK_SCOPE("PdmvDisplaySession::PdmvDisplaySession");
}

PdmvDisplaySession::~PdmvDisplaySession()
{
    CALL_STACK_SCOPE("PdmvDisplaySession::~PdmvDisplaySession");
    m_globals.clear();
    delete m_luaEnv;
    m_luaEnv = nullptr;
    // Before the graphic: a spare area may still refer to its guidelines.
    m_spareAreas->release(m_graphic);
    if (m_canvas && m_canvas->graphic() == m_graphic) {
        // A graphic handed to the canvas to own is the canvas's to delete.
        if (m_canvas->ownsGraphic())
            m_graphic = nullptr;
        else
            m_canvas->setGraphic(nullptr, false);
    }
    delete m_graphic;
    m_graphic = nullptr;
    m_spareAreas->releaseObjects();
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

void PdmvDisplaySession::keepSpareArea(SgArea *area)
{
    CALL_STACK_SCOPE("PdmvDisplaySession::keepSpareArea");
    m_spareAreas->keep(area);
}

void PdmvDisplaySession::keepObject(SgObject *object)
{
    CALL_STACK_SCOPE("PdmvDisplaySession::keepObject");
    m_spareAreas->keepObject(object);
}
