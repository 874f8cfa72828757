#ifndef PDMVTOOLKITPOOL_H
#define PDMVTOOLKITPOOL_H

#include "pdmvExport.h"

#include <functional>
#include <unordered_set>
#include <vector>

// The owner of the toolkit objects that the program lends to a display's Lua state (colours,
// fonts, pens, brushes, data sources): Lua never collects them, so they live as long as the
// display and are deleted, newest first, after its Lua state and its graphic are gone.
class PDMV_EXPORT PdmvToolkitPool
{
public:
    PdmvToolkitPool();
    ~PdmvToolkitPool();
    PdmvToolkitPool(const PdmvToolkitPool &) = delete;
    PdmvToolkitPool &operator=(const PdmvToolkitPool &) = delete;

    // An object already in the pool is not taken twice.
    template <class T>
    T *adopt(T *object)
    {
        if (object && m_objects.insert(object).second)
            m_deleters.push_back([object] { delete object; });
        return object;
    }
    int size() const { return int(m_deleters.size()); }
    void clear();

private:
    std::vector<std::function<void()>> m_deleters;
    std::unordered_set<const void *> m_objects;
};

#endif
