#ifndef PROJECTTREEITEM_H
#define PROJECTTREEITEM_H

#include "zornaappExport.h"

#include "pdm.h"

#include <QFont>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>

class PdmBaseObject;
class ProjectTreeModel;

// A node of the project tree. Children are built on demand (child, childCount) and owned.
class ZORNAAPP_EXPORT ProjectTreeItem : public QObject
{
    Q_OBJECT

public:
    ProjectTreeItem(ProjectTreeModel *model, ProjectTreeItem *parent);
    ~ProjectTreeItem() override;

    virtual int itemType() const = 0;
    virtual void appendChild(ProjectTreeItem *child);
    virtual void insertChild(int position, ProjectTreeItem *child);
    virtual void removeChild(int position);
    virtual ProjectTreeItem *parentItem() const;
    virtual int row() const;
    virtual ProjectTreeItem *child(int position);
    virtual int childCount();
    virtual bool hasChildren();
    virtual int rowOfObject(const PdmId &id) const;
    virtual bool loadChildren();
    // Records a failed batch and asks the model to warn once, later; true when all loaded.
    virtual bool reportLoadErrors(int requested, int loaded, const QString &firstError);
    virtual QString text() const = 0;
    // The item's name as a rename edits it: its text, less what the text adds (a model's well).
    virtual QString name() const;
    virtual bool setName(const QString &name);
    virtual QIcon icon() const;
    virtual QFont font() const;
    virtual QString toolTip() const;
    virtual Qt::ItemFlags flags() const;
    virtual int checkState() const;
    virtual void setCheckState(int state);
    virtual QSharedPointer<PdmBaseObject> pdmObject() const;
    virtual bool isNameUnique(const QString &name);

    // Keeps the child when its kind is shown and the model's filter accepts it; else deletes it.
    ProjectTreeItem *appendAcceptedChild(ProjectTreeItem *child);
    void addTag(const QString &tag);
    void removeTag(const QString &tag);
    bool hasTag(const QString &tag) const;
    const QSet<QString> &tags() const;
    const QList<ProjectTreeItem *> &children() const;
    ProjectTreeModel *model() const;
    bool childrenLoaded() const;
    // A failed load is not retried until the view collapses the item (or a signal adds children).
    bool loadFailed() const;
    void clearLoadFailure();
    // Moves a child from one row to another, announced to the view.
    void moveChild(int from, int to);

protected:
    // Adds one child at the end, announced to the view; loadChildren does nothing meanwhile
    // (the view may ask for the rows from inside the announcement).
    void appendAnnounced(ProjectTreeItem *child);
    // Removes the child that shows the object, announced; nothing when the item has no
    // children yet or none shows it.
    void removeAnnounced(const PdmId &id);
    // Takes every child out and puts the candidates the model shows in, both announced; the
    // candidates not shown are deleted.
    void replaceChildrenAnnounced(const QList<ProjectTreeItem *> &candidates);
    // The batch load of a folder: each handle loaded, make(object) built and kept when shown;
    // false (after the warning is queued) when any failed.
    template <class Handle, class Make>
    bool loadHandles(const QList<Handle> &handles, Make make)
    {
        int loaded = 0;
        QString firstError;
        for (const Handle &handle : handles) {
            const auto object = handle.data();
            if (!object) {
                if (firstError.isEmpty())
                    firstError = handle.loadError();
                continue;
            }
            appendAcceptedChild(make(object));
            ++loaded;
        }
        return reportLoadErrors(int(handles.size()), loaded, firstError);
    }
    // An object added to the owner: shown at once unless the folder was never opened and the
    // owner holds more than one object (it then shows when the folder opens).
    template <class Handle, class Make>
    void addHandle(const Handle &handle, int ownerCount, Make make)
    {
        if (m_children.isEmpty() && ownerCount > 1)
            return;
        const auto object = handle.data();
        if (!object) {
            reportLoadErrors(1, 0, handle.loadError());
            return;
        }
        appendAnnounced(make(object));
    }

    // The base flags: selectable, editable, drag-enabled, enabled; user-checkable in a
    // checkable model.
    Qt::ItemFlags baseFlags() const;
    // Loads when there is nothing yet and the item may have children.
    void ensureLoaded();

    ProjectTreeModel *m_model;
    ProjectTreeItem *m_parentItem;
    QList<ProjectTreeItem *> m_children;
    bool m_childrenLoaded = false;
    bool m_loadFailed = false;
    bool m_insertingChild = false;
    bool m_loadingChildren = false;
    QSet<QString> m_tags;
    int m_checkState = 0;
};

#endif
