/*
 * Opens the stratigraphy table of a model as a page and answers the questions asked about that
 * page: whether it can cut, copy, paste or save its state, and which group it shows. Each answer
 * starts by casting the plain widget to the table widget and then asks the widget itself, so
 * nothing about the page is stored here. Saving is the one case with a decision of its own, as an
 * invalid table has to be confirmed by the user.
 */
#include "displayModelingStratiInterface.h"

#include "displayModelingInterface.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "displayViewerModelingStratiTableModel.h"
#include "displayViewerModelingStratiTableWidget.h"
#include "project.h"

#include "callStack.h"
#include "lithologyManager.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"

#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>

namespace {

// Gives null for a null widget as well as for one of another class, so the callers below need just
// one null test.
DisplayViewerModelingStratiTableWidget *stratiViewer(QWidget *widget)
{
    return qobject_cast<DisplayViewerModelingStratiTableWidget *>(widget);
}

} // namespace

DisplayModelingStratiInterface::DisplayModelingStratiInterface(DisplayOrgManager *owner)
    : DisplayModelingKind(owner, QStringLiteral("DisplayViewerModelingStratiTableWidget"), "DisplayViewerModelingStratiTableWidget")
{
}

QWidget *DisplayModelingStratiInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                        const QVariantList &data, const QVariantMap &)
{
    CALL_STACK_SCOPE("DisplayModelingStratiInterface::createInstance");
    Project *open = project();
    const PdmSharedCurveGroup group = modelOrGroup(data, BmiStratigraphy);
    // The order matters: bmiIsModelTable receives the raw pointer, so the null test has to come
    // first. A group that exists but is not a model table is refused as well.
    if (!group || !bmiIsModelTable(group.data()))
        return nullptr;
    return new DisplayViewerModelingStratiTableWidget(open->pdmProject(), open->dataManager(), open->syncManager(),
                                                      open->lithologyManager(), open->markerManager(), group,
                                                      parent);
}

bool DisplayModelingStratiInterface::canCut(QWidget *widget)
{
    DisplayViewerModelingStratiTableWidget *viewer = stratiViewer(widget);
    return viewer && viewer->canCut();
}

bool DisplayModelingStratiInterface::canCopy(QWidget *widget)
{
    DisplayViewerModelingStratiTableWidget *viewer = stratiViewer(widget);
    return viewer && viewer->canCopy();
}

bool DisplayModelingStratiInterface::canPaste(QWidget *widget)
{
    DisplayViewerModelingStratiTableWidget *viewer = stratiViewer(widget);
    return viewer && viewer->canPaste();
}

// Returns true without a question when there is no table to validate. Otherwise the result of
// validateTable and the warning text go to displayModelingMaySaveInvalid, whose answer is returned
// as it is.
bool DisplayModelingStratiInterface::canSaveState(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayModelingStratiInterface::canSaveState");
    DisplayViewerModelingStratiTableWidget *viewer = stratiViewer(widget);
    if (!viewer || !viewer->tableModel())
        return true;
    // Handed to validateTable but not read afterwards; the user is shown the fixed text below.
    QString message;
    return displayModelingMaySaveInvalid(
        viewer->tableModel()->validateTable(message, true), QCoreApplication::translate("DisplayModelingStratiInterface", "Aviso..."),
        QCoreApplication::translate("DisplayModelingStratiInterface",
                                    "O estado atual da tabela está inválido!\nSó poderá ser salvo o último estado "
                                    "válido da tabela.\n\nMesmo assim, deseja realmente realizar esta operação?"));
}

QVariantList DisplayModelingStratiInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayModelingStratiInterface::data");
    DisplayViewerModelingStratiTableWidget *viewer = stratiViewer(widget);
    if (!viewer)
        return {};
    return displayModelingDataList(QStringLiteral("StratigraphicDisplay"), 0x100000,
                                   {viewer->group()}, withState);
}
