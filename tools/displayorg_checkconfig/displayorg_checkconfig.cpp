// displayorg_checkconfig <folder | file...>
// A folder is read as the program reads its configuration folder (displayTemplates.lua,
// displayTemplatesBm.lua, displayTemplatesPA.lua, in that order); files are read one after the
// other. Prints every display type with its class (or its page template) and every page template
// with its leaves; on a load error prints the message and exits 1.
#include "displayOrgDefaultWidgetTypeInterface.h"
#include "displayOrgPendingKind.h"
#include "displayOrgRegistry.h"
#include "templateNode.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStringList files;
    for (const QString &argument : app.arguments().mid(1)) {
        if (QFileInfo(argument).isDir()) {
            for (const char *name : {"displayTemplates.lua", "displayTemplatesBm.lua", "displayTemplatesPA.lua"})
                files.append(argument + QLatin1Char('/') + QLatin1String(name));
        } else {
            files.append(argument);
        }
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: displayorg_checkconfig <config folder | file...>\n");
        return 2;
    }
    // The classes the program registers before it reads the files.
    DisplayOrgRegistry registry;
    registry.registerType(DisplayOrgDefaultWidgetTypeInterface::className(), DisplayOrgDefaultWidgetTypeInterface::instance());
    DisplayOrgPendingKind pending(&registry);
    for (const QString &className : DisplayOrgPendingKind::classNames())
        registry.registerType(className, &pending);
    for (const QString &className : DisplayOrgPendingKind::templateClassNames())
        registry.registerTemplateInterface(className, nullptr);
    QString error;
    if (!registry.loadTemplateFiles(files, &error)) {
        std::printf("%s\n", error.toUtf8().constData());
        return 1;
    }
    std::printf("display types: %d\n", int(registry.types().size()));
    for (const DisplayTypeEntry &type : registry.types()) {
        if (type.className.isEmpty())
            std::printf("  %s -> template %d\n", type.type.toUtf8().constData(), type.templateIndex);
        else
            std::printf("  %s -> %s\n", type.type.toUtf8().constData(), type.className.toUtf8().constData());
    }
    std::printf("page templates: %d\n", int(registry.templates().size()));
    for (int i = 0; i < registry.templates().size(); ++i) {
        const PageTemplateEntry &entry = registry.templates().at(i);
        std::printf("  %d %s (%s): %s\n", i, entry.type.toUtf8().constData(),
                    entry.className.isEmpty() ? "-" : entry.className.toUtf8().constData(),
                    entry.structure ? entry.structure->toText().toUtf8().constData() : "");
    }
    return 0;
}
