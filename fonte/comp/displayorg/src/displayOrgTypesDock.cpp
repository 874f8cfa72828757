#include "displayOrgTypesDock.h"

#include "displayOrgManager.h"
#include "displayOrgTypesList.h"

#include "callStack.h"
#include "qtCachedIcon.h"

#include <QIcon>
#include <QVBoxLayout>

DisplayOrgTypesDock::DisplayOrgTypesDock(DisplayOrgManager *manager, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(parent, flags)
{
    CALL_STACK_SCOPE("DisplayOrgTypesDock::DisplayOrgTypesDock");
    setObjectName(QStringLiteral("DisplayOrgTypesDock"));
    resize(206, 403);
    setWindowTitle(tr("Visualizadores"));
    m_dockWidgetContents = new QWidget;
    m_dockWidgetContents->setObjectName(QStringLiteral("dockWidgetContents"));
    m_verticalLayout = new QVBoxLayout(m_dockWidgetContents);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_displayTypesLst = new DisplayOrgTypesList(m_dockWidgetContents);
    m_displayTypesLst->setObjectName(QStringLiteral("displayTypesLst"));
    m_verticalLayout->addWidget(m_displayTypesLst);
    setWidget(m_dockWidgetContents);
    if (!manager)
        return;
    // Filled once: the list does not follow later changes of the registry.
    for (const DisplayTypeEntry &entry : manager->registry()->types()) {
        if (!entry.userSelectable)
            continue;
        auto *item = new QListWidgetItem(qtConfiguredIcon(entry.image), entry.shortTitle, m_displayTypesLst);
        item->setToolTip(entry.title);
        item->setData(Qt::UserRole, entry.type);
    }
}

DisplayOrgTypesList *DisplayOrgTypesDock::typesList() const
{
    CALL_STACK_SCOPE("DisplayOrgTypesDock::typesList");
    return m_displayTypesLst;
}
