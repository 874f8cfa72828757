#ifndef PROJECTTREECONTEXTMENUS_H
#define PROJECTTREECONTEXTMENUS_H

#include "zornaappExport.h"

#include "dataItemTypeRestrictions.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVector>

class DataActions;
class DataItemTypeSetInfo;
class ProjectTreeDock;
class ProjectTreeItem;
class QAction;
class QMenu;

// An action shown only when every selected item is of its kind.
struct ZORNAAPP_EXPORT ProjectTreeUserAction
{
    int kind = 0;
    QAction *action = nullptr;
    int rules = 0;
    QString tag;
    int count = 0;
};

// A display kind of the "Visualizar como" submenu with the data it accepts.
struct ZORNAAPP_EXPORT ProjectTreeDisplayType
{
    QString name;
    QString text;
    QString icon;
    DataItemTypeRestrictions restrictions;
};

// The one context menu of the project tree: which entries show and which are enabled for the
// selected items, and which display kind the view action opens.
class ZORNAAPP_EXPORT ProjectTreeContextMenus : public QObject
{
    Q_OBJECT

public:
    enum StandardCode { ViewCode = 1, ViewMenuCode = 2, CreateCode = 4, CreateSingleCode = 8, StyleCode = 16,
                        RemoveCode = 32, RenameCode = 64, PropertiesCode = 128, UserActionCode = 0x8000 };

    explicit ProjectTreeContextMenus(QObject *parent);
    ~ProjectTreeContextMenus() override;

    void addUserAction(int kind, const QString &tag, QAction *action, int count, bool sameWell, bool sameCurveGroup);
    void addForbiddenTag(int code, const QString &tag);
    // Dropped when the restriction text does not parse.
    void addDisplayType(const QString &name, const QString &restrictionText, const QString &text, const QString &icon);
    void init(DataActions *actions, ProjectTreeDock *dock);
    // Null for an empty list.
    QMenu *getMenuForCurrentSelection(const QList<ProjectTreeItem *> &items);
    int enableActions(const DataItemTypeSetInfo &info);
    // The position of the first accepting display kind; -1 when none accepts the set.
    int enableViewActions(const DataItemTypeSetInfo &info);
    bool execDefaultActionForItem(ProjectTreeItem *item);
    QString getActionParameters(QAction *action) const;
    QMenu *contextMenu() const;
    QMenu *viewMenu() const;
    QString viewDisplayType() const;

public slots:
    void executeViewWith();

private:
    void setupActionRestrictions();
    void createMenu(DataActions *actions, ProjectTreeDock *dock);
    void createViewMenu();

    QVector<int> m_kindActions;
    QMap<int, int> m_actionRules;
    QMap<int, QSet<QString>> m_forbiddenTags;
    QList<ProjectTreeUserAction> m_userActions;
    QList<ProjectTreeDisplayType> m_displayTypes;
    QMenu *m_contextMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QString m_viewDisplayType;
};

#endif
