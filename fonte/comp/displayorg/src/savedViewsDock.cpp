#include "savedViewsDock.h"

#include "displayOrgPlaceholder.h"

#include "callStack.h"

SavedViewsDock::SavedViewsDock(SavedViewsManager *, QWidget *parent) : QDockWidget(tr("Visões salvas"), parent)
{
    CALL_STACK_SCOPE("SavedViewsDock::SavedViewsDock");
    setObjectName(QStringLiteral("savedViewsDock"));
    setWidget(displayOrgPlaceholder(tr("Visões salvas: ainda não disponível."), this));
}

void SavedViewsDock::setProject(QObject *)
{
    CALL_STACK_SCOPE("SavedViewsDock::setProject");
}
