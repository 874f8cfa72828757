/*
 * Groups the object items of one type and caches their depth order. The constructor loads the
 * type's objects from the manager, and the model adds later ones through addObjectItem. The rank
 * and conflict queries go through ensureDepthOrder, which asks the model's calculator once and
 * keeps the result until clearDepthOrder.
 */
#include "pdmMarkerTreeTypeItem.h"

#include "callStack.h"
#include "pdmMarkerBaseObject.h"
#include "pdmMarkerDepthOrderCalculator.h"
#include "pdmMarkerManagerBase.h"
#include "pdmMarkerTreeModel.h"
#include "pdmMarkerTreeObjectItem.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <limits>

PdmMarkerTreeTypeItem::PdmMarkerTreeTypeItem(const QString &typeName, PdmMarkerManagerBase *manager,
                                             PdmMarkerTreeModel *model, QtTreeItem *parent)
    : QtTreeItem(parent), m_typeName(typeName), m_manager(manager), m_model(model)
{
    CALL_STACK_SCOPE("PdmMarkerTreeTypeItem::PdmMarkerTreeTypeItem");
    if (!manager)
        return;
    for (const PdmSharedMarkerBaseObject &object : manager->objectsOfType(typeName))
        addObjectItem(object, model);
}

PdmMarkerTreeTypeItem::~PdmMarkerTreeTypeItem()
{
    CALL_STACK_SCOPE("PdmMarkerTreeTypeItem::~PdmMarkerTreeTypeItem");
}

QString PdmMarkerTreeTypeItem::text() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeTypeItem::text");
    return m_typeName;
}

void PdmMarkerTreeTypeItem::addObjectItem(const PdmSharedMarkerBaseObject &object, PdmMarkerTreeModel *model)
{
    CALL_STACK_SCOPE("PdmMarkerTreeTypeItem::addObjectItem");
    appendChild(new PdmMarkerTreeObjectItem(object, model, this));
}

void PdmMarkerTreeTypeItem::ensureDepthOrder()
{
    CALL_STACK_SCOPE("PdmMarkerTreeTypeItem::ensureDepthOrder");
    // A separate flag is needed because an empty order is a legitimate result; testing the map
    // itself would repeat the computation at each query.
    if (m_computed)
        return;
    const PdmMarkerDepthOrderCalculator *calculator = m_model ? m_model->depthOrderCalculator() : nullptr;
    m_depthOrder = calculator ? calculator->computeOrder(m_typeName, &m_conflicts) : QMap<QString, int>();
    m_computed = true;
}

int PdmMarkerTreeTypeItem::depthOrder(const QString &key)
{
    CALL_STACK_SCOPE("PdmMarkerTreeTypeItem::depthOrder");
    ensureDepthOrder();
    // A key without a rank gets the largest int, which sorts it after the ranked objects.
    return m_depthOrder.value(key, std::numeric_limits<int>::max());
}

bool PdmMarkerTreeTypeItem::hasOrderConflict(const QString &key)
{
    CALL_STACK_SCOPE("PdmMarkerTreeTypeItem::hasOrderConflict");
    ensureDepthOrder();
    return m_conflicts.contains(key);
}

// Gives one line for each object whose order against this one conflicts, or an empty text when
// there is none. If A conflicts with B and C, the result is two lines, A with B and A with C.
QString PdmMarkerTreeTypeItem::orderConflictText(const QString &key)
{
    CALL_STACK_SCOPE("PdmMarkerTreeTypeItem::orderConflictText");
    ensureDepthOrder();
    if (!m_manager || !m_conflicts.contains(key) || !m_manager->contains(key))
        return QString();
    const QString own = m_manager->name(key);
    // Opponents by name, then key, so the text is the same at every run.
    QList<QPair<QString, QString>> others;
    for (const QString &other : m_conflicts.value(key)) {
        // The conflicts are cached, so an opponent may have left the manager since they were
        // computed; its name could no longer be shown.
        if (m_manager->contains(other))
            others.append(qMakePair(m_manager->name(other), other));
    }
    std::sort(others.begin(), others.end());
    QStringList lines;
    for (const auto &other : std::as_const(others))
        lines << QCoreApplication::translate("PdmMarkerTreeTypeItem",
                                             "- \"%1\" e \"%2\" não aparecem na mesma ordem para todos os poços do projeto.")
                     .arg(own, other.first);
    return lines.join(QLatin1Char('\n'));
}

void PdmMarkerTreeTypeItem::clearDepthOrder()
{
    CALL_STACK_SCOPE("PdmMarkerTreeTypeItem::clearDepthOrder");
    m_depthOrder.clear();
    // Has to be emptied here: without a calculator, ensureDepthOrder replaces the order map but
    // leaves the conflicts as they are.
    m_conflicts.clear();
    m_computed = false;
}
