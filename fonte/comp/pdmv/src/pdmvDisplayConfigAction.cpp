/*
 * Makes the action that opens the chart configuration, owned by the receiver.
 */
#include "pdmvDisplayConfigAction.h"

#include "callStack.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>

QAction *createDisplayConfigAction(QObject *receiver, const char *slot)
{
    CALL_STACK_SCOPE("createDisplayConfigAction");
    QAction *action = new QAction(QIcon(QStringLiteral(":/Pdmv/globals/images/sgConfiguration.png")),
                                  QCoreApplication::translate("PdmvDisplayConfigDlg", "Configurar gráfico..."),
                                  receiver);
    // The slot is a string in SLOT() form; without a receiver or slot the action is returned
    // unconnected.
    if (receiver && slot)
        QObject::connect(action, SIGNAL(triggered()), receiver, slot);
    return action;
}
