#include "mainDlgCommand.h"

#include "callStack.h"

#include <QStringList>

bool MainDlgCommand::operator==(const MainDlgCommand &other) const
{
    CALL_STACK_SCOPE("MainDlgCommand::operator==");
    return target == other.target && project == other.project && projectManager == other.projectManager &&
           pdmProject == other.pdmProject && dataManager == other.dataManager &&
           semanticManager == other.semanticManager && lithologyManager == other.lithologyManager &&
           imageManager == other.imageManager && clipboardManager == other.clipboardManager &&
           progressBar == other.progressBar && parent == other.parent && flags == other.flags &&
           dataDir == other.dataDir && envScript == other.envScript && masterBasePath == other.masterBasePath &&
           fromMasterBase == other.fromMasterBase;
}

QString MainDlgCommand::describe() const
{
    CALL_STACK_SCOPE("MainDlgCommand::describe");
    QStringList parts{target};
    const auto pointer = [&parts](const char *name, const void *p) {
        if (p)
            parts << QStringLiteral("%1=0x%2").arg(QLatin1String(name)).arg(quintptr(p), 0, 16);
    };
    pointer("project", project);
    pointer("projectManager", projectManager);
    pointer("pdmProject", pdmProject);
    pointer("dataManager", dataManager);
    pointer("semanticManager", semanticManager);
    pointer("lithologyManager", lithologyManager);
    pointer("imageManager", imageManager);
    pointer("clipboardManager", clipboardManager);
    pointer("progressBar", progressBar);
    pointer("parent", parent);
    if (flags)
        parts << QStringLiteral("flags=%1").arg(int(flags));
    if (!dataDir.isEmpty())
        parts << QStringLiteral("dataDir=%1").arg(dataDir);
    if (!envScript.isEmpty())
        parts << QStringLiteral("envScript=%1").arg(envScript);
    if (!masterBasePath.isEmpty())
        parts << QStringLiteral("masterBasePath=%1").arg(masterBasePath);
    if (fromMasterBase)
        parts << QStringLiteral("fromMasterBase");
    return parts.join(QLatin1Char(' '));
}
