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
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The spare areas and kept objects, watched so that one deleted by its script or its owner is
// forgotten. Each is found by its place in its list (a correlation keeps thousands): a forgotten
// one leaves a null in its place.
class PdmvDisplaySession::SpareAreas : public SgObserver
{
public:
    void keep(SgArea *area)
    {
        if (area && m_areaAt.emplace(static_cast<SgObserver *>(area), m_areas.size()).second) {
            m_areas.push_back(area);
            observe(area, EV_VISIBLE);
        }
    }
    void keepObject(SgObject *object)
    {
        if (object && m_objectAt.emplace(static_cast<SgObserver *>(object), m_objects.size()).second) {
            m_objects.push_back(object);
            observe(object, EV_VISIBLE);
        }
    }
    void observedDestroyed(SgObserver *subject) override
    {
        forget(subject, &m_areaAt, &m_areas);
        forget(subject, &m_objectAt, &m_objects);
    }
    // Deletes the kept objects still alive, newest first; each deletion may delete others.
    void releaseObjects()
    {
        while (!m_objects.empty()) {
            SgObject *object = m_objects.back();
            m_objects.pop_back();
            if (!object)
                continue;
            m_objectAt.erase(static_cast<SgObserver *>(object));
            stopObserving(object, EV_VISIBLE);
            delete object;
        }
        m_objectAt.clear();
    }
    // Deletes the kept areas that the graphic does not hold.
    void release(const SgGraphic *graphic)
    {
        std::unordered_set<const SgArea *> held;
        if (graphic)
            held.insert(graphic->areas().begin(), graphic->areas().end());
        std::vector<SgArea *> spare;
        for (SgArea *area : m_areas) {
            if (area && !held.count(area))
                spare.push_back(area);
        }
        for (SgArea *area : spare)
            delete area;
        m_areas.clear();
        m_areaAt.clear();
    }

private:
    template <class T>
    static void forget(SgObserver *subject, std::unordered_map<SgObserver *, size_t> *at, std::vector<T *> *list)
    {
        const auto found = at->find(subject);
        if (found == at->end())
            return;
        (*list)[found->second] = nullptr;
        at->erase(found);
    }

    std::vector<SgArea *> m_areas;
    std::vector<SgObject *> m_objects;
    std::unordered_map<SgObserver *, size_t> m_areaAt;
    std::unordered_map<SgObserver *, size_t> m_objectAt;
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
