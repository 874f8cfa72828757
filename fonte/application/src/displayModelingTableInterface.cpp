/*
 * Opens a curve group as an editable table page and forwards the page's edit and save questions to
 * its widget. createInstance accepts what tableOrGroup finds in the data list and derives the page
 * title from the group's name. The other methods cast the widget they are given back to the table
 * widget, so they depend on no state kept between calls, and data lists the group the widget holds
 * at that moment.
 */
#include "displayModelingTableInterface.h"

#include "displayModelingInterface.h"

#include "bmiModel.h"
#include "displayViewerModelingTableModel.h"
#include "displayViewerModelingTableWidget.h"
#include "project.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"

#include <QMenu>
#include <QToolBar>

namespace {

// The cast gives null for a null widget or another class; every method below that takes a widget
// tests for this before using the result.
DisplayViewerModelingTableWidget *tableViewer(QWidget *widget)
{
    return qobject_cast<DisplayViewerModelingTableWidget *>(widget);
}

} // namespace

DisplayModelingTableInterface::DisplayModelingTableInterface(DisplayOrgManager *owner)
    : DisplayModelingKind(owner, QStringLiteral("DisplayViewerModelingTableWidget"), "DisplayViewerModelingTableWidget")
{
}

QWidget *DisplayModelingTableInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                        const QVariantList &data, const QVariantMap &)
{
    CALL_STACK_SCOPE("DisplayModelingTableInterface::createInstance");
    Project *open = project();
    // Any curve group opens, model group or not.
    const PdmSharedCurveGroup group = tableOrGroup(data);
    // The group's name is read for the title below, so a list without a usable group has to stop
    // here.
    if (!group)
        return nullptr;
    return new DisplayViewerModelingTableWidget(open->pdmProject(), open->dataManager(), open->syncManager(),
                                                bmiGroupKindTitle(group->name()), group, parent);
}

// The && keeps a null viewer from being called, so a widget that is not this table simply cannot
// cut. Copy and paste follow the same pattern.
bool DisplayModelingTableInterface::canCut(QWidget *widget)
{
    DisplayViewerModelingTableWidget *viewer = tableViewer(widget);
    return viewer && viewer->canCut();
}

bool DisplayModelingTableInterface::canCopy(QWidget *widget)
{
    DisplayViewerModelingTableWidget *viewer = tableViewer(widget);
    return viewer && viewer->canCopy();
}

bool DisplayModelingTableInterface::canPaste(QWidget *widget)
{
    DisplayViewerModelingTableWidget *viewer = tableViewer(widget);
    return viewer && viewer->canPaste();
}

bool DisplayModelingTableInterface::canSaveState(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayModelingTableInterface::canSaveState");
    DisplayViewerModelingTableWidget *viewer = tableViewer(widget);
    // Without a table model there is no state that could be invalid, so saving goes ahead with no
    // question.
    if (!viewer || !viewer->tableModel())
        return true;
    // Filled, if at all, by validateTable and not shown: the question uses the fixed text that
    // follows.
    QString message;
    // Kept untranslated, as the program has always shown it.
    const QString text = QStringLiteral("%1%2%3").arg(
        QStringLiteral("O estado atual da tabela esta invalido!"),
        QStringLiteral("\nSó podera ser salvo o ultimo estado valido da tabela."),
        QStringLiteral("\n\nMesmo assim, vôcé deseja realmente realizar esta operação?"));
    return displayModelingMaySaveInvalid(viewer->tableModel()->validateTable(message, true),
                                         QStringLiteral("Aviso..."), text);
}

QVariantList DisplayModelingTableInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayModelingTableInterface::data");
    DisplayViewerModelingTableWidget *viewer = tableViewer(widget);
    if (!viewer)
        return {};
    // The group is listed under item bits 4, the value the modeling plot uses for its group too,
    // while the stratigraphy table lists its own under 0x100000.
    return displayModelingDataList(QStringLiteral("ModelingTableDisplay"), 4,
                                   {viewer->group()}, withState);
}
