/*
 * Registers a display template with its manager and turns the data a user picks into a list of
 * data lists. getUserData asks the current selector first and passes a non-empty choice to
 * splitDataForDisplays.
 */
#include "displayTemplateInterface.h"

#include "displayDataSelector.h"
#include "displayOrgManager.h"

#include "callStack.h"

// The manager receives this object while it is still under construction, so overrides of a derived
// class are not in effect during that call. Without an owner nothing is registered.
DisplayTemplateInterface::DisplayTemplateInterface(DisplayOrgManager *owner, const QString &className)
    : m_owner(owner)
{
    CALL_STACK_SCOPE("DisplayTemplateInterface::DisplayTemplateInterface");
    if (m_owner)
        m_owner->registerTemplateInterface(className, this);
}

DisplayTemplateInterface::~DisplayTemplateInterface() = default;

// This implementation yields no lists, so with it getUserData ends up empty whatever was chosen.
QList<QVariantList> DisplayTemplateInterface::splitDataForDisplays(int, const QVariantList &)
{
    CALL_STACK_SCOPE("DisplayTemplateInterface::splitDataForDisplays");
    return QList<QVariantList>();
}

QList<QVariantList> DisplayTemplateInterface::getUserData(int templateIndex)
{
    CALL_STACK_SCOPE("DisplayTemplateInterface::getUserData");
    DisplayDataSelector *selector = DisplayDataSelector::current();
    // A missing selector counts as an empty choice.
    const QVariantList chosen = selector ? selector->selectTemplateData(m_project, templateIndex, m_owner)
                                         : QVariantList();
    if (chosen.isEmpty())
        return QList<QVariantList>();
    return splitDataForDisplays(templateIndex, chosen);
}

Project *DisplayTemplateInterface::project() const
{
    CALL_STACK_SCOPE("DisplayTemplateInterface::project");
    return m_project;
}

void DisplayTemplateInterface::setProject(Project *project)
{
    CALL_STACK_SCOPE("DisplayTemplateInterface::setProject");
    m_project = project;
}

DisplayOrgManager *DisplayTemplateInterface::owner() const
{
    CALL_STACK_SCOPE("DisplayTemplateInterface::owner");
    return m_owner;
}
