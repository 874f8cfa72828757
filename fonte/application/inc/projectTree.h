#ifndef PROJECTTREE_H
#define PROJECTTREE_H

#include "zornaappExport.h"

#include "displayOrgClipboard.h"
#include "pdm.h"
#include "pdmxuCurveOperations.h"

#include <QPointer>
#include <QList>
#include <QPair>
#include <QSet>
#include <QTreeView>

class DisplayOrgManager;
class PdmDataManager;
class PdmuUndoCommand;
class ProjectTree;
class ProjectTreeItem;
class QDropEvent;

// While the tree has the focus the edit commands have nothing to act on.
class ZORNAAPP_EXPORT ProjectTreeClipboardTarget : public DisplayOrgClipboardTarget
{
public:
    explicit ProjectTreeClipboardTarget(ProjectTree *tree);
    bool canCut() override;
    bool canCopy() override;
    bool canPaste() override;
    void cut() override;
    void copy() override;
    void paste() override;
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

    // A drop of kind (DragKind) on item; false when refused or cancelled.
    bool dropItems(const QList<PdmId> &ids, int kind, ProjectTreeItem *item, bool move);
    // Moves (move) or copies the curves among ids into target after the user's consent, as one
    // undo step; false when refused or cancelled, and then nothing changed.
    bool dropCurves(const QList<PdmId> &ids, const PdmSharedCurveGroup &target, bool move);
    // The images among ids go to the folder's well; false when refused.
    bool dropImages(const QList<PdmId> &ids, ProjectTreeItem *folder);
    // Some curve's group belongs to another well than the target's (curves without a group
    // are skipped).
    static bool anyCurveFromOtherWell(const PdmSharedCurveGroup &target, const QList<PdmSharedCurve> &curves);
    // The question about the index warnings; true at once without warnings.
    static bool confirmIndexWarnings(const PdmxuCurveOperations::PrepareWorkWarnings &warnings);
    static QString indexCompatibilityMessage(int code);

    // The ways the target index is given the rows the dropped curves need, as commands under
    // macro.
    void fillEmptyTargetIndex(const PdmSharedCurveGroup &target, const PdmSharedIndex &targetIndex,
                              const PdmSharedWorkIndex &targetWork, const PdmSharedWorkIndex &sourceWork, int count,
                              PdmuUndoCommand *macro);
    bool extendSequentialIndex(const PdmSharedCurveGroup &target, const PdmSharedIndex &targetIndex,
                               const QList<PdmSharedCurve> &curves, PdmuUndoCommand *macro);
    void expandNumericIndex(const PdmSharedNumericIndex &sourceIndex, const PdmSharedNumericIndex &targetIndex,
                            const QList<QPair<PdmSharedCurve, QString>> &moved, PdmuUndoCommand *macro);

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
    // Observed: the window deletes the organiser before the tree (its dock is a later child).
    QPointer<DisplayOrgManager> m_displayOrgManager;
};

// The expansion state: "0" for a collapsed item, "1(" children ")" for an expanded one.
ZORNAAPP_EXPORT void appendExpansionState(QTreeView *view, QString &text, const QModelIndex &index);
ZORNAAPP_EXPORT bool restoreExpansionState(QTreeView *view, const QString &text, const QModelIndex &parent);
ZORNAAPP_EXPORT bool expansionChild(QTreeView *view, const QModelIndex &parent, QModelIndex &child, int row);

#endif
