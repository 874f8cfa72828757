#ifndef PROJECTTREE_H
#define PROJECTTREE_H

#include "zornaappExport.h"

#include "displayOrgClipboard.h"
#include "pdm.h"

#include <QList>
#include <QTreeView>

class DisplayOrgManager;
class PdmDataManager;
class ProjectTree;
class QDropEvent;

// While the tree has the focus the edit commands have nothing to act on.
class ZORNAAPP_EXPORT ProjectTreeClipboardTarget : public DisplayOrgClipboardTarget
{
public:
    explicit ProjectTreeClipboardTarget(ProjectTree *tree);
    void cut() override;
    void copy() override;
    void paste() override;

private:
    ProjectTree *m_tree;
};

// The tree view of the project tree dock: drags of the selected items, drops only of its own
// drags of curves or images, clipboard routing and the expansion-state text.
class ZORNAAPP_EXPORT ProjectTree : public QTreeView
{
    Q_OBJECT

public:
    enum DragKind { CurvesDrag = 8, ImagesDrag = 128 };

    explicit ProjectTree(QWidget *parent = nullptr);
    ~ProjectTree() override;

    void setDataManager(PdmDataManager *dataManager);
    PdmDataManager *dataManager() const;
    void setDisplayOrgManager(DisplayOrgManager *manager);
    ProjectTreeClipboardTarget *clipboardTarget() const;

    // Accepts only drags that started in this tree and carry curves (kind 8) or images, also
    // with curves (kind 128).
    static bool decodeDraggedItems(ProjectTree *tree, const QDropEvent *event, QList<PdmId> *ids, int *kind);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void itemCollapsed(const QModelIndex &index);

private:
    PdmDataManager *m_dataManager = nullptr;
    ProjectTreeClipboardTarget *m_clipboardTarget;
    DisplayOrgManager *m_displayOrgManager = nullptr;
};

// The expansion state: "0" for a collapsed item, "1(" children ")" for an expanded one.
ZORNAAPP_EXPORT void appendExpansionState(QTreeView *view, QString &text, const QModelIndex &index);
ZORNAAPP_EXPORT bool restoreExpansionState(QTreeView *view, const QString &text, const QModelIndex &parent);
ZORNAAPP_EXPORT bool expansionChild(QTreeView *view, const QModelIndex &parent, QModelIndex &child, int row);

#endif
