// The saved colour gradients on a real project, and their previews and dialogs for screenshots.
//   gradient_demo <folder>                  a new project <folder>/campo.zrn with one automatic
//                                           gradient of 10 colours, saved, closed, reopened; prints
//                                           the list the pickers offer
//   gradient_demo --preview N --png out.png the preview of an N-colour gradient (200 by 20)
//   gradient_demo --show <folder> [--manual] [--seconds S] [--grab out.png]
//                                           the creation dialog and the edition dialog over the
//                                           reopened project, on screen for S seconds
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmxuGradientCreationDlg.h"
#include "pdmxuGradientEditionDlg.h"
#include "pdmxuGradientListManager.h"
#include "project.h"
#include "projectManager.h"
#include "sgColorGradient.h"
#include "sgGradientCreationTable.h"
#include "toolNewProject.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Reads the shared list manager, so the output depends on the project last given to it with
// setProject.
void printList()
{
    const PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
    std::printf("pickers offer %d gradients\n", list->count());
    for (int i = 0; i < list->count(); ++i)
        std::printf("  %d: %s (%d colours)\n", i, list->gradient(i)->name().c_str(), list->gradient(i)->numColors());
}

// Opens the file and then points the shared gradient list at the project. If opening fails, the
// list keeps whatever project it had and the caller gets false, with the reason already printed. A
// successful call is paired with closeProject.
bool openProject(ProjectManager &manager, const QString &file)
{
    QString message;
    if (!manager.openProject(file, message)) {
        std::printf("%s\n", qPrintable(message));
        return false;
    }
    Project *project = manager.project();
    PdmxuGradientListManager::instance()->setProject(project->pdmProject(), project->dataManager());
    return true;
}

// The shared list outlives any one project, so it lets go of the project and its data manager
// before the manager closes them. In the reverse order it would still hold a pointer to a closed
// project's data manager.
void closeProject(ProjectManager &manager)
{
    PdmxuGradientListManager::instance()->setProject(PdmSharedProject(), nullptr);
    manager.closeProject(true);
}

// Uses the creation dialog as a gradient builder without showing it, and needs no project. The
// count passes through the dialog's number box, so the line printed at the end takes the number of
// colours from the finished gradient instead of the argument. The result is the program's exit
// code.
int preview(int colours, const QString &png)
{
    PdmxuGradientCreationDlg dialog;
    dialog.middleCheck()->setChecked(false);
    dialog.colorCountBox()->setValue(colours);
    const std::unique_ptr<SgColorGradient> gradient(dialog.buildGradient(QStringLiteral("preview")));
    QPixmap pixmap(200, 20);
    // A new QPixmap has undefined contents, so it is filled before the preview is painted over it.
    pixmap.fill(Qt::white);
    paintGradientPreview(gradient.get(), pixmap);
    if (!pixmap.save(png)) {
        std::printf("cannot write %s\n", qPrintable(png));
        return 1;
    }
    std::printf("%s: %d colours in %dx%d\n", qPrintable(png), gradient->numColors(), pixmap.width(), pixmap.height());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString message;
    // The preview leaves before any unit or project setup. If --png is the last argument, value()
    // gives an empty file name and not an index error.
    if (args.size() >= 4 && args.at(1) == QLatin1String("--preview") && args.contains(QStringLiteral("--png")))
        return preview(args.at(2).toInt(), args.value(args.indexOf(QStringLiteral("--png")) + 1));
    const bool show = args.value(1) == QLatin1String("--show");
    // With --show the folder is the second argument, otherwise the first. A missing one comes back
    // empty and leads to the usage text and exit code 2; failures further on return 1.
    const QString folder = args.value(show ? 2 : 1);
    if (folder.isEmpty()) {
        std::printf("usage: gradient_demo <folder> | --preview N --png out.png | --show <folder> [--seconds S]\n");
        return 2;
    }
    if (!zornaTestInitUnits(&message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    // Declared before the manager, which keeps its address, so that it is destroyed after it.
    PdmfmAppFolders folders;
    ProjectManager manager(&folders);
    const QString file = QDir(folder).filePath(QStringLiteral("campo.zrn"));
    if (show) {
        manager.registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
        if (!openProject(manager, file))
            return 1;
        printList();
        auto *creation = new PdmxuGradientCreationDlg;
        if (args.contains(QStringLiteral("--manual"))) {
            // The manual page with three colours of the list.
            creation->manualButton()->setChecked(true);
            for (const QColor &c : {QColor(20, 40, 160), QColor(240, 220, 40), QColor(200, 30, 30)})
                creation->colorTable()->addColor(c);
            // Emitted once after the loop, so listeners find all three colours in the table.
            emit creation->colorTable()->colorChanged();
        }
        creation->move(20, 20);
        creation->show();
        const PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
        // Takes the last gradient of the list, so the project must offer at least one; the run
        // without --show stores one in it.
        auto *edition = new PdmxuGradientEditionDlg(gradientToLuaScript(list->gradient(list->count() - 1), 160));
        // The creation dialog is already shown here, so its frame gives the right edge from which
        // the second dialog is set 30 pixels away.
        edition->move(creation->frameGeometry().right() + 30, 20);
        edition->show();
        // The default is 5 seconds. A value that is not a number turns into 0, which closes the
        // dialogs as soon as the event loop starts.
        const int seconds = args.contains(QStringLiteral("--seconds"))
                                ? args.value(args.indexOf(QStringLiteral("--seconds")) + 1).toInt()
                                : 5;
        const QString grab = args.contains(QStringLiteral("--grab"))
                                 ? args.value(args.indexOf(QStringLiteral("--grab")) + 1)
                                 : QString();
        // The order matters: the screen is saved while both dialogs are up, then they are deleted,
        // and only then is the project closed under them. The captured locals stay alive because
        // exec() runs inside this same block.
        QTimer::singleShot(seconds * 1000, &app, [&] {
            if (!grab.isEmpty())
                QGuiApplication::primaryScreen()->grabWindow(0).save(grab);
            delete edition;
            delete creation;
            closeProject(manager);
            app.quit();
        });
        return app.exec();
    }
    QString created;
    if (!toolNewProject(&manager, folder, &created, &message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    Project *project = manager.project();
    // This path does not go through openProject, so the list is given the new project here, before
    // the dialog below is accepted.
    PdmxuGradientListManager::instance()->setProject(project->pdmProject(), project->dataManager());
    {
        // The dialog as it opens: automatic, 10 colours from blue through green to red.
        PdmxuGradientCreationDlg dialog;
        // Accepts the dialog by a direct call, without showing it. The enclosing block destroys it
        // before the project is saved and closed.
        dialog.okPressed();
    }
    if (!manager.saveProject(message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    // Closing and reopening makes the printout below come from the saved file and not from objects
    // still in memory.
    closeProject(manager);
    if (!openProject(manager, created))
        return 1;
    printList();
    const PdmSharedProject root = manager.project()->pdmProject();
    std::printf("GrandientIndexList = %s\n",
                qPrintable(root->objectAttribute(QStringLiteral("GrandientIndexList")).toString()));
    // The group is looked up by name and its line is printed only if it exists.
    if (const PdmSharedBaseObject group = root->objectAttributeGroup(QStringLiteral("SavedGradient1")))
        std::printf("SavedGradient1.gradient = %s\n",
                    qPrintable(group->objectAttribute(QStringLiteral("gradient")).toString()));
    closeProject(manager);
    std::printf("%s\n", qPrintable(created));
    return 0;
}
