#include "defaultUserName.h"

#include "callStack.h"
#include "platformUtils.h"

#include <QSettings>

QString defaultUserName()
{
    CALL_STACK_SCOPE("defaultUserName");
    const QString name = QSettings().value(QStringLiteral("defUserName")).toString();
    return name.isEmpty() ? currentUserName() : name;
}
