/*
 * A push button opens a popup holding a tree of markers and passes the user's pick on as
 * markerSelected. The tree and its popup are built once in the constructor and reused for each
 * click. The well given to setWell() goes to the tree's proxy, which uses it to decide which
 * markers can be picked.
 */
#include "displayViewerMarkerBtn.h"

#include "displayViewerMarkerBtnProxy.h"
#include "displayViewerMarkerBtnTree.h"

#include "callStack.h"
#include "pdmMarkerManager.h"
#include "qtDialogDelegate.h"

DisplayViewerMarkerBtn::DisplayViewerMarkerBtn(PdmMarkerManager *manager, QWidget *parent)
    : QPushButton(parent)
    , m_manager(manager)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtn::DisplayViewerMarkerBtn");
    setText(tr("Marcadores"));
    // Passing this gives the tree a button to position its popup by, not a parent.
    m_tree = new DisplayViewerMarkerBtnTree(manager, this);
    connect(this, &QPushButton::clicked, this, &DisplayViewerMarkerBtn::btnClicked);
    connect(m_tree, &DisplayViewerMarkerBtnTree::itemSelected, this, &DisplayViewerMarkerBtn::objSelected);
}

DisplayViewerMarkerBtn::~DisplayViewerMarkerBtn()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtn::~DisplayViewerMarkerBtn");
    // The popup has no parent and holds the tree.
    delete m_tree->popup();
}

void DisplayViewerMarkerBtn::setWell(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtn::setWell");
    m_tree->proxy()->setWell(well);
}

DisplayViewerMarkerBtnTree *DisplayViewerMarkerBtn::tree() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtn::tree");
    return m_tree;
}

void DisplayViewerMarkerBtn::btnClicked()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtn::btnClicked");
    QtDialogDelegate *popup = m_tree->popup();
    // Recomputed on each click because the button may have moved: if it is 80 wide with its corner
    // at global (100, 50), the popup goes to (180, 50).
    popup->setPopupPos(mapToGlobal(QPoint(width(), 0)));
    // The markers are what the user picks: every type opens with them in view.
    m_tree->expandAll();
    popup->exec();
}

void DisplayViewerMarkerBtn::objSelected(PdmSharedMarkerBaseObject obj)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtn::objSelected");
    // Directly connected receivers run before the popup is told to finish.
    emit markerSelected(obj);
    m_tree->popup()->done(1);
}
