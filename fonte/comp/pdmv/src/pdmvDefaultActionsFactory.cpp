/*
 * Makes the standard graphic actions from a constant table, one row per id. createAction() finds
 * the row, builds the action with its icon, translated text and check state, and hands back the
 * name of the member to connect. It does not connect anything itself: PdmvDefaultActionsController
 * does that, so the members named in the table must exist there.
 */
#include "pdmvDefaultActionsFactory.h"

#include "callStack.h"
#include "qtCachedIcon.h"

#include <QAction>
#include <QIcon>

namespace {

// Describes one action. The members are plain strings resolved by Qt at run time, so a misspelt
// one still compiles and only shows up as a failed connect with a warning.
struct PdmvDefaultActionRow
{
    // Not an index: the ids have gaps (7 is followed by 9, 11 by 16), which is why rows are
    // searched by value. For a row whose slot sets a mode, this is the same number the controller
    // passes to setInteraction().
    int id;
    // Marked for translation only; tr() looks it up when the action is made, in the context named
    // in the table, which must stay the class name.
    const char *text;
    const char *icon;
    bool checkable;
    // True for id 1 alone. The controller puts checkable actions in one exclusive group, where
    // only one can stay checked.
    bool checked;
    // For example "1toolsTip()" calls that slot, while "2layerActTriggered()" makes the controller
    // emit its own signal of that name.
    const char *member;
};

// The member strings are what SLOT() and SIGNAL() make (1 for slots, 2 for signals).
const PdmvDefaultActionRow kPdmvDefaultActionRows[] = {
    {0, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Apontador"), ":/Pdmv/globals/images/None.png", true, false,
     "1toolsNone()"},
    {1, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Identificador de Pontos"), ":/Pdmv/globals/images/Tip.png",
     true, true, "1toolsTip()"},
    {2, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Localizador"), ":/Pdmv/globals/images/Locator.png", true,
     false, "1toolsLocator()"},
    {3, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Zoom +"), ":/Pdmv/globals/images/ZoomIn.png", true, false,
     "1toolsZoomIn()"},
    {4, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Zoom Vertical"), ":/Pdmv/globals/images/ZoomHor.png", true,
     false, "1toolsZoomHor()"},
    {5, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Zoom Horizontal"), ":/Pdmv/globals/images/ZoomVer.png", true,
     false, "1toolsZoomVer()"},
    {6, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Zoom -"), ":/Pdmv/globals/images/ZoomOut.png", false, false,
     "1toolsZoomOut()"},
    {7, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Mover gráfico"), ":/Pdmv/globals/images/Pan.png", true, false,
     "1toolsZoomPan()"},
    {9, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Panorâmica"), ":/Pdmv/globals/images/FullExtent.png", false,
     false, "1toolsFullExtent()"},
    {10, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Visualização anterior"), ":/Pdmv/globals/images/ZoomBack.png",
     false, false, "1toolsZoomPrevious()"},
    {11, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Próxima visualização"),
     ":/Pdmv/globals/images/ZoomForward.png", false, false, "1toolsZoomNext()"},
    {16, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Criar polígono fechado"),
     ":/Pdmv/sections/images/newPolygon.png", true, false, "1toolsNewPolygon()"},
    {21, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Camada"), ":/Pdmv/sections/images/newLayer.png", true, false,
     "2layerActTriggered()"},
    {22, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Litologia"), ":/Pdmv/histo/images/histoFillLito.png", true,
     false, "2lithoActTriggered()"},
    {23, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Marcador"), ":/Pdmv/globals/images/topEdit.png", true, false,
     "2markerActTriggered()"},
    {25, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Criar Retângulos"),
     ":/Pdmv/globals/images/newRectangleTaskIcon.png", true, false, "1rectActBtn()"},
    {37, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Salvar Imagem..."), ":/Pdmv/globals/images/camera_icon.png",
     false, false, "1toolsSnapshot()"},
    {38, QT_TRANSLATE_NOOP("PdmvDefaultActionsFactory", "Limpar seleções"), ":/Pdmv/globals/images/eraser.png", false,
     false, ""},
};

} // namespace

PdmvDefaultActionsFactory::PdmvDefaultActionsFactory(QObject *parent) : QObject(parent)
{
    CALL_STACK_SCOPE("PdmvDefaultActionsFactory::PdmvDefaultActionsFactory");
}

PdmvDefaultActionsFactory::~PdmvDefaultActionsFactory()
{
    CALL_STACK_SCOPE("PdmvDefaultActionsFactory::~PdmvDefaultActionsFactory");
}

// Returns a new action on each call, even for the same id, or null for an unknown id. The member
// pointer is optional.
QAction *PdmvDefaultActionsFactory::createAction(int id, QByteArray *member)
{
    CALL_STACK_SCOPE("PdmvDefaultActionsFactory::createAction");
    // Cleared first, so an unknown id does not leave the caller with the member of an earlier
    // call.
    if (member)
        member->clear();
    for (const PdmvDefaultActionRow &row : kPdmvDefaultActionRows) {
        if (row.id != id)
            continue;
        // The parent is the factory's own parent, so the action can outlive the factory.
        QAction *action = new QAction(qtCachedIcon(QString::fromLatin1(row.icon)), tr(row.text), parent());
        action->setCheckable(row.checkable);
        // Comes after setCheckable(), since an action that is not checkable cannot show as
        // checked.
        if (row.checked)
            action->setChecked(true);
        if (member)
            *member = QByteArray(row.member);
        return action;
    }
    return nullptr;
}
