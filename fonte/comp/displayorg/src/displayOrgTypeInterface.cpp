#include "displayOrgTypeInterface.h"

#include "callStack.h"

DisplayOrgTypeInterface::~DisplayOrgTypeInterface() = default;

QVariantList DisplayOrgTypeInterface::getUserData(const QString &, QWidget *)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::getUserData");
    return QVariantList();
}

bool DisplayOrgTypeInterface::canCopyInstance(const QString &)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::canCopyInstance");
    return false;
}

QWidget *DisplayOrgTypeInterface::copyInstance(QWidget *, DisplayOrgDisplay *, const QString &)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::copyInstance");
    return nullptr;
}

QToolBar *DisplayOrgTypeInterface::toolBar(QWidget *)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::toolBar");
    return nullptr;
}

QMenu *DisplayOrgTypeInterface::menu(QWidget *)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::menu");
    return nullptr;
}

bool DisplayOrgTypeInterface::canClose(QWidget *)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::canClose");
    return true;
}

bool DisplayOrgTypeInterface::canSaveState(QWidget *)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::canSaveState");
    return true;
}

QVariantList DisplayOrgTypeInterface::data(QWidget *, bool)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::data");
    return QVariantList();
}

bool DisplayOrgTypeInterface::canDropData(QWidget *, const QVariantList &, bool)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::canDropData");
    return false;
}

void DisplayOrgTypeInterface::dropData(QWidget *, const QVariantList &, bool)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::dropData");
}

QString DisplayOrgTypeInterface::encodeData(const QVariantList &)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::encodeData");
    return QString();
}

QVariantList DisplayOrgTypeInterface::decodeData(const QString &)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::decodeData");
    return QVariantList();
}

bool DisplayOrgTypeInterface::checkData(QVariantList &, bool *, QString *)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::checkData");
    return true;
}

QVariantMap DisplayOrgTypeInterface::stateAttributes(QWidget *)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::stateAttributes");
    return QVariantMap();
}

QStringList DisplayOrgTypeInterface::publishedEvents(const QString &)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::publishedEvents");
    return QStringList();
}

QStringList DisplayOrgTypeInterface::knownEvents(const QString &)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::knownEvents");
    return QStringList();
}

void DisplayOrgTypeInterface::republishEvent(QWidget *, const QString &)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::republishEvent");
}

bool DisplayOrgTypeInterface::canCut(QWidget *)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::canCut");
    return false;
}

bool DisplayOrgTypeInterface::canCopy(QWidget *)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::canCopy");
    return false;
}

bool DisplayOrgTypeInterface::canPaste(QWidget *)
{
    CALL_STACK_SCOPE("DisplayOrgTypeInterface::canPaste");
    return false;
}
