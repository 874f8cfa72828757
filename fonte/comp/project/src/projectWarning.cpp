#include "projectWarning.h"

#include "callStack.h"

#include <QDebug>

namespace {

ProjectWarningSink &projectWarningSinkSlot()
{
    static ProjectWarningSink sink;
    return sink;
}

} // namespace

void projectSetWarningSink(const ProjectWarningSink &sink)
{
    CALL_STACK_SCOPE("projectSetWarningSink");
    projectWarningSinkSlot() = sink;
}

void projectWarn(const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("projectWarn");
    if (projectWarningSinkSlot()) {
        projectWarningSinkSlot()(title, text);
        return;
    }
    qWarning().noquote() << title << ":" << text;
}
