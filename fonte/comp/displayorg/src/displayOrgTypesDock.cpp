#include "displayOrgTypesDock.h"

#include "displayOrgPlaceholder.h"

#include "callStack.h"

DisplayOrgTypesDock::DisplayOrgTypesDock(DisplayOrgManager *, QWidget *parent)
    : QDockWidget(tr("Tipos de visualização"), parent)
{
    CALL_STACK_SCOPE("DisplayOrgTypesDock::DisplayOrgTypesDock");
    setObjectName(QStringLiteral("displayOrgTypesDock"));
    setWidget(displayOrgPlaceholder(tr("Tipos de visualização: ainda não disponível."), this));
}
