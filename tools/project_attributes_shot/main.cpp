// A new project made through "Novo projeto", given three global attributes; then the menu
// "Projeto" is opened, "Propriedades..." chosen and the "Atributos" tab brought to the front.
// The dialog stays open for --seconds (a screenshot can be taken from outside); --grab saves
// the whole screen before it closes; --tab 0 shows the general page instead. --projection manual
// or epsg presses the coordinate editor's "Definir Projeção/Datum" and shows "Projeção e Datum"
// on "Transverse Mercator" or, in EPSG mode, filtered by "zone 23".
#include "applicationBody.h"
#include "attributeEditorWidget.h"
#include "commandLineOptions.h"
#include "mainDlg.h"
#include "newProjectDlg.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectManager.h"
#include "projectPropertiesDlg.h"
#include "projectionDlg.h"
#include "shotProgram.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments();
    int seconds = 1;
    QString grab;
    // The tab brought to the front: 1 "Atributos"; 0 the general page with the coordinate editor.
    int tab = 1;
    QString projectionMode;
    // The step is one and not two: each place is tried as a key and the next is read as its value.
    // The loop stops one short of the end, so args.at(i + 1) exists.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--tab"))
            tab = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--seconds"))
            seconds = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--projection"))
            projectionMode = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--grab"))
            grab = args.at(i + 1);
    }
    // Declared before program, so the folder and the project file in it are removed after program
    // has been destroyed.
    QTemporaryDir dir;
    ShotProgram program;
    if (!program.start())
        return 1;
    ProjectManager &manager = *program.manager;
    MainDlg window(&manager, &program.folders, QString(), true, false, false);
    window.setGeometry(0, 0, 1100, 720);
    window.show();

    const QString file = dir.filePath(QStringLiteral("Campo.zrn"));
    // trigger() below does not return while the dialog is open, so the dialog has to be filled in
    // from a timer that ticks within its loop.
    QTimer answer;
    answer.setInterval(50);
    QObject::connect(&answer, &QTimer::timeout, [&]() {
        if (auto *newProject = qobject_cast<NewProjectDlg *>(QApplication::activeModalWidget())) {
            // Stopped before the fields are filled, so that no later tick fills them or presses OK
            // again.
            answer.stop();
            newProject->nameLed->setText(QStringLiteral("Campo de Búzios"));
            newProject->authorLed->setText(QStringLiteral("Geóloga Ana"));
            newProject->descriptionTed->setPlainText(QStringLiteral("Poços do campo"));
            newProject->southRdb->setChecked(true);
            newProject->projectFileChosen(file);
            newProject->okBtn->click();
        }
    });
    answer.start();
    window.form().projectNewAct->trigger();
    answer.stop();
    Project *project = manager.project();
    QString error;
    // The group of attributes is checked before anything is added to it, and a null project is
    // caught first by the ||.
    if (!project || !project->checkAttributeGroup(error)) {
        std::fprintf(stderr, "no project: %s\n", qPrintable(error));
        return 1;
    }
    const PdmSharedAttributeGroup globals = project->pdmProject()->attributeGroup().data();
    // Names and descriptions have accents and are read as UTF-8 below; the units are plain ASCII,
    // for which Latin-1 reads the same.
    const struct {
        const char *name;
        QVariant value;
        const char *unit;
        const char *description;
    } attributes[] = {{"Bacia", QStringLiteral("Santos"), "", "Bacia sedimentar"},
                      {"Lâmina d'água média", 2010.5, "m", "Média dos poços"},
                      {"Operadora", QStringLiteral("Petro"), "", ""}};
    for (const auto &a : attributes) {
        PdmSharedAttribute attribute = project->dataManager()->createShared(
            new PdmAttribute(QString::fromUtf8(a.name), a.value, Unit(QString::fromLatin1(a.unit))));
        attribute->setDescription(QString::fromUtf8(a.description));
        globals->addAttribute(attribute);
    }

    // The menu as the user opens it, then its command.
    QMenu *menu = window.form().projectMenu;
    // The timers start to count here but fire once app.exec() runs: the menu opens after about 300
    // ms, and 500 ms later it is hidden and the command triggered. popup() returns at once, unlike
    // exec(), so the inner timer can be set.
    QTimer::singleShot(300, [&]() {
        menu->popup(window.mapToGlobal(QPoint(10, 30)));
        QTimer::singleShot(500, [&]() {
            menu->hide();
            window.form().projectPropertiesAct->trigger();
        });
    });
    QTimer poll;
    poll.setInterval(100);
    bool shown = false;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        auto *properties = qobject_cast<ProjectPropertiesDlg *>(QApplication::activeModalWidget());
        // The poll goes on ticking while the dialog is open, so shown keeps the setup from being
        // done twice. It also decides the exit code: 0 when the dialog was met, 1 when it was not.
        if (!properties || shown)
            return;
        shown = true;
        properties->move(60, 60);
        properties->resize(720, 520);
        properties->findChild<QTabWidget *>(QStringLiteral("propertiesTab"))->setCurrentIndex(tab);
        properties->attributeEditor()->showLegend();
        if (!projectionMode.isEmpty()) {
            // The projection button is looked for with page 0 in front, so --projection overrides
            // --tab.
            properties->findChild<QTabWidget *>(QStringLiteral("propertiesTab"))->setCurrentIndex(0);
            auto *button = properties->findChild<QPushButton *>(QStringLiteral("projectionBtn"));
            if (!button)
                return;
            // The dialog is modal: it is set up from a timer while its own loop runs.
            auto *findDialog = new QTimer(&app);
            findDialog->setInterval(100);
            // findDialog and properties are captured by value because they are locals of the
            // handler, which has returned by the time this runs. The rest are variables of main
            // and outlive the event loop.
            QObject::connect(findDialog, &QTimer::timeout, [&, findDialog, properties]() {
                auto *dialog = qobject_cast<ProjectionDlg *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                // Stopped at the first dialog found, so the choices below are made once.
                findDialog->stop();
                dialog->move(300, 40);
                if (projectionMode == QLatin1String("epsg")) {
                    dialog->autoRdb->setChecked(true);
                    dialog->projNameLed->setText(QStringLiteral("zone 23"));
                } else {
                    const auto items = dialog->projectionLsw->findItems(QStringLiteral("Transverse Mercator"),
                                                                        Qt::MatchExactly);
                    if (!items.isEmpty())
                        dialog->projectionLsw->setCurrentItem(items.first());
                    dialog->projectionLsw->scrollToItem(dialog->projectionLsw->currentItem());
                }
                // The inner dialog is rejected before the outer one, in the reverse of the order
                // they were opened. The screen is saved first, while both are still on it.
                QTimer::singleShot(seconds * 1000, [&, dialog, properties]() {
                    if (!grab.isEmpty())
                        QGuiApplication::primaryScreen()->grabWindow(0).save(grab);
                    dialog->reject();
                    properties->reject();
                });
            });
            findDialog->start();
            // A new project has no projection: the user first chooses "Projetada".
            if (auto *projected = properties->findChild<QRadioButton *>(QStringLiteral("projectedRdb")))
                projected->click();
            // The click is queued and not made here: a modal dialog opened by a direct click would
            // run its whole loop inside this handler. Queued, the handler returns first and
            // findDialog can tick.
            QTimer::singleShot(0, button, &QPushButton::click);
            return;
        }
        QTimer::singleShot(seconds * 1000, [&, properties]() {
            if (!grab.isEmpty())
                QGuiApplication::primaryScreen()->grabWindow(0).save(grab);
            properties->reject();
        });
    });
    poll.start();
    // Rejecting the dialogs leaves the main window open, so this timer ends the loop. With seconds
    // at 1 it fires after 8000 ms, which leaves time for the menu, the dialog and the grab; it
    // also ends a run in which no dialog came.
    QTimer::singleShot(1000 + seconds * 1000 + 6000, &app, &QApplication::quit);
    app.exec();
    poll.stop();
    return shown ? 0 : 1;
}
