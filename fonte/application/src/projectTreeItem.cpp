#include "projectTreeItem.h"

#include "callStack.h"
#include "pdmObject.h"
#include "pdmdb.h"
#include "projectTreeModel.h"

#include <QCoreApplication>

ProjectTreeItem::ProjectTreeItem(ProjectTreeModel *model, ProjectTreeItem *parent)
    : QObject(nullptr), m_model(model), m_parentItem(parent)
{
    CALL_STACK_SCOPE("ProjectTreeItem::ProjectTreeItem");
}

ProjectTreeItem::~ProjectTreeItem()
{
    CALL_STACK_SCOPE("ProjectTreeItem::~ProjectTreeItem");
    qDeleteAll(m_children);
}

void ProjectTreeItem::appendChild(ProjectTreeItem *child)
{
    CALL_STACK_SCOPE("ProjectTreeItem::appendChild");
    m_children.append(child);
}

void ProjectTreeItem::insertChild(int position, ProjectTreeItem *child)
{
    CALL_STACK_SCOPE("ProjectTreeItem::insertChild");
    m_children.insert(qBound(0, position, int(m_children.size())), child);
}

void ProjectTreeItem::removeChild(int position)
{
    CALL_STACK_SCOPE("ProjectTreeItem::removeChild");
    if (position < 0 || position >= m_children.size())
        return;
    delete m_children.takeAt(position);
}

ProjectTreeItem *ProjectTreeItem::parentItem() const
{
    CALL_STACK_SCOPE("ProjectTreeItem::parentItem");
    return m_parentItem;
}

int ProjectTreeItem::row() const
{
    CALL_STACK_SCOPE("ProjectTreeItem::row");
    if (!m_parentItem)
        return 0;
    return int(m_parentItem->m_children.indexOf(const_cast<ProjectTreeItem *>(this)));
}

void ProjectTreeItem::ensureLoaded()
{
    CALL_STACK_SCOPE("ProjectTreeItem::ensureLoaded");
    // A failed batch is not loaded again from inside the view's queries: every paint would
    // query the database again and warn again.
    if (m_loadingChildren || !m_children.isEmpty() || m_loadFailed || !hasChildren())
        return;
    // The database serves events during a load: the view's delayed layout would then ask for
    // this item's rows again and load the object being loaded a second time. Nothing else runs
    // meanwhile, and a query from inside the load sees no rows rather than a second load.
    m_loadingChildren = true;
    const bool allowed = PdmDbProcessEventsAllowed();
    PdmDbSetProcessEventsAllowed(false);
    m_childrenLoaded = loadChildren();
    PdmDbSetProcessEventsAllowed(allowed);
    m_loadingChildren = false;
    if (!m_childrenLoaded)
        m_loadFailed = true;
    if (m_children.isEmpty() && m_childrenLoaded && m_parentItem)
        m_model->itemChanged(this);
}

ProjectTreeItem *ProjectTreeItem::child(int position)
{
    CALL_STACK_SCOPE("ProjectTreeItem::child");
    if (position < 0)
        return nullptr;
    ensureLoaded();
    if (m_loadingChildren)
        return nullptr;
    return position < m_children.size() ? m_children.at(position) : nullptr;
}

int ProjectTreeItem::childCount()
{
    CALL_STACK_SCOPE("ProjectTreeItem::childCount");
    ensureLoaded();
    return m_loadingChildren ? 0 : int(m_children.size());
}

bool ProjectTreeItem::hasChildren()
{
    CALL_STACK_SCOPE("ProjectTreeItem::hasChildren");
    return !m_children.isEmpty();
}

int ProjectTreeItem::rowOfObject(const PdmId &id) const
{
    CALL_STACK_SCOPE("ProjectTreeItem::rowOfObject");
    for (int i = 0; i < m_children.size(); ++i) {
        const QSharedPointer<PdmBaseObject> object = m_children.at(i)->pdmObject();
        if (object && object->id() == id)
            return i;
    }
    return -1;
}

bool ProjectTreeItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeItem::loadChildren");
    return false;
}

bool ProjectTreeItem::reportLoadErrors(int requested, int loaded, const QString &firstError)
{
    CALL_STACK_SCOPE("ProjectTreeItem::reportLoadErrors");
    if (loaded == requested)
        return true;
    QString text;
    if (loaded > 0)
        text = ProjectTreeModel::tr("Erro ao tentar carregar %1 objetos.\nApenas %2 objetos foram carregados com sucesso\n\nErro associado com a primeira falha:\n%3")
                   .arg(requested)
                   .arg(loaded)
                   .arg(firstError);
    else
        text = ProjectTreeModel::tr("Erro ao tentar carregar %1 objetos.\nNenhum objeto foi carregado.\n\nErro associado com a primeira falha:\n%3")
                   .arg(requested)
                   .arg(firstError);
    m_model->postLoadError(text);
    return false;
}

bool ProjectTreeItem::setName(const QString &)
{
    CALL_STACK_SCOPE("ProjectTreeItem::setName");
    return false;
}

QIcon ProjectTreeItem::icon() const
{
    CALL_STACK_SCOPE("ProjectTreeItem::icon");
    return QIcon();
}

QFont ProjectTreeItem::font() const
{
    CALL_STACK_SCOPE("ProjectTreeItem::font");
    return QFont();
}

QString ProjectTreeItem::toolTip() const
{
    CALL_STACK_SCOPE("ProjectTreeItem::toolTip");
    return QString();
}

Qt::ItemFlags ProjectTreeItem::baseFlags() const
{
    CALL_STACK_SCOPE("ProjectTreeItem::baseFlags");
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    if (m_model->isCheckable())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

Qt::ItemFlags ProjectTreeItem::flags() const
{
    CALL_STACK_SCOPE("ProjectTreeItem::flags");
    return baseFlags();
}

int ProjectTreeItem::checkState() const
{
    CALL_STACK_SCOPE("ProjectTreeItem::checkState");
    return m_checkState;
}

void ProjectTreeItem::setCheckState(int state)
{
    CALL_STACK_SCOPE("ProjectTreeItem::setCheckState");
    m_checkState = state;
}

QSharedPointer<PdmBaseObject> ProjectTreeItem::pdmObject() const
{
    CALL_STACK_SCOPE("ProjectTreeItem::pdmObject");
    return QSharedPointer<PdmBaseObject>();
}

QString ProjectTreeItem::name() const
{
    CALL_STACK_SCOPE("ProjectTreeItem::name");
    return text();
}

bool ProjectTreeItem::isNameUnique(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeItem::isNameUnique");
    if (!m_parentItem)
        return true;
    // Names, not shown texts: "A (W1)" shows the model "A".
    const QString lower = name.toLower();
    for (ProjectTreeItem *sibling : std::as_const(m_parentItem->m_children)) {
        if (sibling != this && sibling->name().toLower() == lower)
            return false;
    }
    return true;
}

ProjectTreeItem *ProjectTreeItem::appendAcceptedChild(ProjectTreeItem *child)
{
    CALL_STACK_SCOPE("ProjectTreeItem::appendAcceptedChild");
    if (m_model->isTypeVisible(child->itemType()) && m_model->acceptsItem(child)) {
        appendChild(child);
        return child;
    }
    delete child;
    return nullptr;
}

void ProjectTreeItem::addTag(const QString &tag)
{
    CALL_STACK_SCOPE("ProjectTreeItem::addTag");
    m_tags.insert(tag);
}

void ProjectTreeItem::removeTag(const QString &tag)
{
    CALL_STACK_SCOPE("ProjectTreeItem::removeTag");
    m_tags.remove(tag);
}

bool ProjectTreeItem::hasTag(const QString &tag) const
{
    CALL_STACK_SCOPE("ProjectTreeItem::hasTag");
    return m_tags.contains(tag);
}

const QSet<QString> &ProjectTreeItem::tags() const
{
    CALL_STACK_SCOPE("ProjectTreeItem::tags");
    return m_tags;
}

const QList<ProjectTreeItem *> &ProjectTreeItem::children() const
{
    CALL_STACK_SCOPE("ProjectTreeItem::children");
    return m_children;
}

ProjectTreeModel *ProjectTreeItem::model() const
{
    CALL_STACK_SCOPE("ProjectTreeItem::model");
    return m_model;
}

bool ProjectTreeItem::childrenLoaded() const
{
    CALL_STACK_SCOPE("ProjectTreeItem::childrenLoaded");
    return m_childrenLoaded;
}

bool ProjectTreeItem::loadFailed() const
{
    CALL_STACK_SCOPE("ProjectTreeItem::loadFailed");
    return m_loadFailed;
}

void ProjectTreeItem::clearLoadFailure()
{
    CALL_STACK_SCOPE("ProjectTreeItem::clearLoadFailure");
    m_loadFailed = false;
}

void ProjectTreeItem::moveChild(int from, int to)
{
    CALL_STACK_SCOPE("ProjectTreeItem::moveChild");
    if (from == to || from < 0 || to < 0 || from >= m_children.size() || to >= m_children.size())
        return;
    // beginMoveRows counts the destination before the move: one more when moving down.
    m_model->beginMoveItems(this, from, to > from ? to + 1 : to);
    m_children.move(from, to);
    m_model->endMoveItems();
}

void ProjectTreeItem::appendAnnounced(ProjectTreeItem *child)
{
    CALL_STACK_SCOPE("ProjectTreeItem::appendAnnounced");
    const int n = int(m_children.size());
    m_insertingChild = true;
    m_model->beginInsertItems(this, n, n);
    m_insertingChild = false;
    appendChild(child);
    m_model->endInsertItems();
}

void ProjectTreeItem::replaceChildrenAnnounced(const QList<ProjectTreeItem *> &candidates)
{
    CALL_STACK_SCOPE("ProjectTreeItem::replaceChildrenAnnounced");
    m_insertingChild = true;
    const int n = int(m_children.size());
    if (n > 0) {
        m_model->beginRemoveItems(this, 0, n - 1);
        for (int i = 0; i < n; ++i)
            removeChild(0);
        m_model->endRemoveItems();
    }
    QList<ProjectTreeItem *> kept;
    for (ProjectTreeItem *item : candidates) {
        if (m_model->isTypeVisible(item->itemType()) && m_model->acceptsItem(item))
            kept.append(item);
        else
            delete item;
    }
    if (!kept.isEmpty()) {
        m_model->beginInsertItems(this, 0, int(kept.size()) - 1);
        for (ProjectTreeItem *item : std::as_const(kept))
            appendChild(item);
        m_model->endInsertItems();
    }
    m_insertingChild = false;
}

void ProjectTreeItem::removeAnnounced(const PdmId &id)
{
    CALL_STACK_SCOPE("ProjectTreeItem::removeAnnounced");
    if (m_children.isEmpty())
        return;
    const int r = rowOfObject(id);
    if (r < 0)
        return;
    m_model->beginRemoveItems(this, r, r);
    removeChild(r);
    m_model->endRemoveItems();
}
