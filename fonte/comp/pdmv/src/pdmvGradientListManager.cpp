/*
 * Keeps one program-wide list of colour gradients, each owned by its entry and known by a unique
 * id. Positions follow the order of adding, and lookups search the list from the start.
 */
#include "pdmvGradientListManager.h"

#include "callStack.h"
#include "sgColorGradient.h"

PdmvGradientListManager &PdmvGradientListManager::instance()
{
    CALL_STACK_SCOPE("PdmvGradientListManager::instance");
    static PdmvGradientListManager manager;
    return manager;
}

PdmvGradientListManager::PdmvGradientListManager()
{
    CALL_STACK_SCOPE("PdmvGradientListManager::PdmvGradientListManager");
}

PdmvGradientListManager::~PdmvGradientListManager()
{
    CALL_STACK_SCOPE("PdmvGradientListManager::~PdmvGradientListManager");
}

int PdmvGradientListManager::count() const
{
    CALL_STACK_SCOPE("PdmvGradientListManager::count");
    return int(m_entries.size());
}

// The list keeps ownership, and the pointer must not be used after clear(). Adding further
// gradients does not move the object. A position outside the list gives null.
const SgColorGradient *PdmvGradientListManager::gradient(int position) const
{
    CALL_STACK_SCOPE("PdmvGradientListManager::gradient");
    if (position < 0 || position >= count())
        return nullptr;
    return m_entries[size_t(position)].gradient.get();
}

QString PdmvGradientListManager::id(int position) const
{
    CALL_STACK_SCOPE("PdmvGradientListManager::id");
    if (position < 0 || position >= count())
        return QString();
    return m_entries[size_t(position)].id;
}

QStringList PdmvGradientListManager::ids() const
{
    CALL_STACK_SCOPE("PdmvGradientListManager::ids");
    QStringList out;
    for (const Entry &entry : m_entries)
        out << entry.id;
    return out;
}

// Takes ownership in every case: a gradient refused because its id is taken is deleted on return,
// so the caller must not touch it after a false result. An empty id is replaced by the gradient's
// name, which must then be unique too.
bool PdmvGradientListManager::addGradient(SgColorGradient *gradient, const QString &id)
{
    CALL_STACK_SCOPE("PdmvGradientListManager::addGradient");
    std::unique_ptr<SgColorGradient> owned(gradient);
    if (!owned)
        return false;
    const QString key = id.isEmpty() ? QString::fromStdString(owned->name()) : id;
    if (indexOfId(key) >= 0)
        return false;
    m_entries.push_back(Entry{key, std::move(owned)});
    return true;
}

// Looks for the same object first, then for an entry whose id equals the gradient's name, so a
// copy can be matched to its original. An entry added under a different id is not found by that
// second search.
int PdmvGradientListManager::indexOf(const SgColorGradient *gradient) const
{
    CALL_STACK_SCOPE("PdmvGradientListManager::indexOf");
    if (!gradient)
        return -1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].gradient.get() == gradient)
            return int(i);
    }
    return indexOfId(QString::fromStdString(gradient->name()));
}

int PdmvGradientListManager::indexOfId(const QString &id) const
{
    CALL_STACK_SCOPE("PdmvGradientListManager::indexOfId");
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].id == id)
            return int(i);
    }
    return -1;
}

void PdmvGradientListManager::clear()
{
    CALL_STACK_SCOPE("PdmvGradientListManager::clear");
    m_entries.clear();
}
