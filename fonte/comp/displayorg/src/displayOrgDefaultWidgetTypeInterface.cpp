/*
 * Describes the empty-frame widget to the display type system through one shared object that names
 * its class and creates instances.
 */
#include "displayOrgDefaultWidgetTypeInterface.h"

#include "displayOrgDefaultWidget.h"

#include "callStack.h"

// The object is built on the first call and lives until the program ends; callers must not delete
// it.
DisplayOrgDefaultWidgetTypeInterface *DisplayOrgDefaultWidgetTypeInterface::instance()
{
    CALL_STACK_SCOPE("DisplayOrgDefaultWidgetTypeInterface::instance");
    static DisplayOrgDefaultWidgetTypeInterface kind;
    return &kind;
}

QString DisplayOrgDefaultWidgetTypeInterface::className()
{
    CALL_STACK_SCOPE("DisplayOrgDefaultWidgetTypeInterface::className");
    return QStringLiteral("DisplayOrgDefaultWidget");
}

// Only the parent is used, and it owns the new widget; the name and data arguments have no meaning
// for an empty display.
QWidget *DisplayOrgDefaultWidgetTypeInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                              const QVariantList &, const QVariantMap &)
{
    CALL_STACK_SCOPE("DisplayOrgDefaultWidgetTypeInterface::createInstance");
    return new DisplayOrgDefaultWidget(parent);
}
