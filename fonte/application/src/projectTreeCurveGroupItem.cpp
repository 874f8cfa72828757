/*
 * Presents one curve group as a node of the project tree, with its curves as child nodes. Name,
 * index and curves are read from the shared group whenever they are asked for, so the node keeps
 * no copy that could go stale. Children are built on demand by loadChildren; after that the
 * group's signals add or remove single nodes. Renames go out through the undo manager, and the
 * group's nameChanged signal brings other renames back to the model. The tags set at construction
 * decide which context menu entries of the dock apply to the node.
 */
#include "projectTreeCurveGroupItem.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdGeneralPropertiesCommand.h"
#include "projectTreeCurveItem.h"
#include "projectTreeModel.h"

// The kind-specific tag is chosen once, from the index the group has at this moment. A group
// without an index, or with an index of another kind, carries only "DataGroup", so the dock's
// resample action, registered for "NumericDataGroup", does not match it.
ProjectTreeCurveGroupItem::ProjectTreeCurveGroupItem(const PdmSharedCurveGroup &group,
                                                     ProjectTreeModel *model, ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_group(group)
{
    CALL_STACK_SCOPE("ProjectTreeCurveGroupItem::ProjectTreeCurveGroupItem");
    addTag(QStringLiteral("DataGroup"));
    if (const PdmSharedIndex index = group->index()) {
        switch (index->kind()) {
        case PdmIndex::NumericKind: addTag(QStringLiteral("NumericDataGroup")); break;
        case PdmIndex::SequentialKind: addTag(QStringLiteral("SequentialDataGroup")); break;
        case PdmIndex::IntervalKind: addTag(QStringLiteral("IntervalDataGroup")); break;
        default: break;
        }
    }
    connect(group.data(), &PdmCurveGroup::nameChanged, this, &ProjectTreeCurveGroupItem::nameChanged);
    connect(group.data(), &PdmCurveGroup::curveAdded, this, &ProjectTreeCurveGroupItem::curveAdded);
    connect(group.data(), &PdmCurveGroup::curveRemoved, this, &ProjectTreeCurveGroupItem::curveRemoved);
}

int ProjectTreeCurveGroupItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeCurveGroupItem::itemType");
    return CurveGroupItemType;
}

QString ProjectTreeCurveGroupItem::text() const
{
    CALL_STACK_SCOPE("ProjectTreeCurveGroupItem::text");
    return m_group->name();
}

// Returns an empty string when there is no index or when it is neither numeric nor interval,
// because the unit is read from those two classes only. A sequential group therefore shows no tip.
QString ProjectTreeCurveGroupItem::toolTip() const
{
    CALL_STACK_SCOPE("ProjectTreeCurveGroupItem::toolTip");
    const PdmSharedIndex index = m_group->index();
    if (!index)
        return QString();
    QString tip = tr("Índice:");
    // Copy of the bare heading, compared at the end to tell whether any detail was appended; a
    // heading alone yields no tip.
    const QString start = tip;
    Unit unit;
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        unit = numeric->unit();
    else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data()))
        unit = interval->unit();
    else
        return QString();
    if (!unit.symbol().isEmpty())
        tip += tr("\n  Unidade: %1").arg(unit.symbol());
    if (const PdmSharedSemantic semantic = index->semantic())
        tip += tr("\n  Semântica: %2").arg(semantic->displayName());
    // The values are read only when the index has some. The field width of 2 is a minimum padded
    // with spaces on the left, so 5 becomes " 5" while 1234 is left as it is.
    if (index->numValues() > 0)
        tip += tr("\n  Menor valor: %1\n  Maior valor: %2")
                   .arg(index->firstValue(), 2, 'g', -1, QLatin1Char(' '))
                   .arg(index->lastValue(), 2, 'g', -1, QLatin1Char(' '));
    return tip == start ? QString() : tip;
}

Qt::ItemFlags ProjectTreeCurveGroupItem::flags() const
{
    CALL_STACK_SCOPE("ProjectTreeCurveGroupItem::flags");
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    if (hasTag(QStringLiteral("DataGroup")))
        f |= Qt::ItemIsEditable | Qt::ItemIsDropEnabled;
    if (m_model->isCheckable())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

// Before loading, the answer comes from the group's curve count, so the expander can be drawn
// without creating child nodes. Curves hidden by the model's type filter count as none.
bool ProjectTreeCurveGroupItem::hasChildren()
{
    CALL_STACK_SCOPE("ProjectTreeCurveGroupItem::hasChildren");
    if (m_childrenLoaded)
        return ProjectTreeItem::hasChildren();
    return m_model->isTypeVisible(CurveItemType) && m_group->curveCount() > 0;
}

bool ProjectTreeCurveGroupItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeCurveGroupItem::loadChildren");
    // Both guards prevent duplicates: one for children already loaded, the other for a call that
    // arrives while a child is being inserted.
    if (m_insertingChild || m_childrenLoaded)
        return true;
    for (const PdmSharedCurve &curve : m_group->curves())
        appendAcceptedChild(new ProjectTreeCurveItem(curve, m_model, this));
    return true;
}

bool ProjectTreeCurveGroupItem::setName(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeCurveGroupItem::setName");
    if (name == m_group->name())
        return true;
    // The flag mutes this node's own nameChanged slot while the command is pushed. It has to be
    // set before the push and cleared after it, otherwise later renames from elsewhere would go
    // unannounced.
    m_renaming = true;
    auto *command = new PdmuUpdGeneralPropertiesCommand::SetName<PdmSharedCurveGroup>(
        tr("Renomeação de grupo de curvas"), name, m_group);
    // The well name is added to the undo text only if the group belongs to a well.
    if (const PdmSharedWell well = m_group->well())
        command->appendText(tr("em %1").arg(well->name()));
    PdmuUndoManager::instance()->pushCommand(command);
    m_renaming = false;
    return true;
}

QSharedPointer<PdmBaseObject> ProjectTreeCurveGroupItem::pdmObject() const
{
    CALL_STACK_SCOPE("ProjectTreeCurveGroupItem::pdmObject");
    return m_group;
}

PdmSharedCurveGroup ProjectTreeCurveGroupItem::group() const
{
    CALL_STACK_SCOPE("ProjectTreeCurveGroupItem::group");
    return m_group;
}

void ProjectTreeCurveGroupItem::nameChanged(const QString &)
{
    CALL_STACK_SCOPE("ProjectTreeCurveGroupItem::nameChanged");
    if (!m_renaming)
        m_model->itemChanged(this);
}

void ProjectTreeCurveGroupItem::curveAdded(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("ProjectTreeCurveGroupItem::curveAdded");
    // No child nodes but more than one curve means the children were not loaded yet. With three
    // curves unloaded, a fourth adds nothing here, and loadChildren later builds all four. A
    // group's first curve gives a count of 1 and is appended at once.
    if (m_children.isEmpty() && m_group->curveCount() > 1)
        return;
    appendAnnounced(new ProjectTreeCurveItem(curve, m_model, this));
}

void ProjectTreeCurveGroupItem::curveRemoved(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("ProjectTreeCurveGroupItem::curveRemoved");
    if (curve)
        removeAnnounced(curve->id());
}
