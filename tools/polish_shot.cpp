// Windows of the shell and the displays as a user meets them, for screenshots under a virtual
// display, in either language:
//   polish_shot <labels|wellorder|template|about|tree|types|semantics|table> [en|pt]
// labels: a multi-well viewer of two wells (track headers with units and scale labels);
// wellorder, template: the questions a new correlation display asks; about: the about box;
// tree: the project tree dock with a well selected; types: the display types dock with its icons;
// semantics: the configuration's semantic catalogue as the import wizards show it; table: the
// table of a well's curve group.
#include "applicationBody.h"
#include "displayDataSelector.h"
#include "displayGenericTableInterface.h"
#include "displayMultiWellInterface.h"
#include "displayOrg.h"
#include "displayOrgPendingKind.h"
#include "displayOrgTypesDock.h"
#include "displayViewerMultiWellWidget.h"
#include "helpAbout.h"
#include "openTemplateDialog.h"
#include "pdmDataManager.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "semanticTreeModel.h"
#include "pdmfmAppFolders.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvWellOrderDlg.h"
#include "projectTree.h"
#include "projectTreeDock.h"
#include "projectTreeFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QTimer>
#include <QTreeView>

#include <clocale>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Set after QApplication, whose constructor may take the locale of the environment: with a
    // decimal comma in force, C functions would misread numbers such as 0.5.
    std::setlocale(LC_NUMERIC, "C");
    const QString scene = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("labels");
    // Any second argument other than "en", or none, gives Portuguese.
    const bool english = argc > 2 && std::strcmp(argv[2], "en") == 0;
    PdmfmAppFolders folders(QStringLiteral(ZORNA_BIN_DIR));
    setupInterfaceLocale(english ? QStringLiteral("en") : QStringLiteral("pt_br"));
    // Translations are installed before the widgets are made, because a widget commonly takes its
    // texts when it is built.
    if (english)
        setupTranslations(&app, &folders, QStringLiteral("en"));
    QString message;
    if (!PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    const std::unique_ptr<ProjectTreeFixture> f = buildProjectTreeFixture(false);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zorna"));
    window.resize(900, 700);
    window.move(0, 0);
    // These owners are declared after the window so that they are destroyed before it.
    // setCentralWidget and addDockWidget make a widget a child of the window, which would delete
    // it; a widget that dies first leaves its parent's list, so it is freed once. Among themselves
    // the dock goes before the tab, and the tab before the organiser that it was built with.
    std::unique_ptr<DisplayViewerMultiWellWidget> viewer;
    std::unique_ptr<DisplayOrgManager> organiser;
    std::unique_ptr<DisplayOrgTab> tab;
    std::unique_ptr<ProjectTreeDock> dock;
    std::unique_ptr<DisplayGenericTableInterface> tableKind;
    std::unique_ptr<QWidget> table;
    if (scene == QLatin1String("labels")) {
        // The chooser is replaced by one that leaves the list as it is, so building the viewer
        // asks no question and the wells stay in the order w1, w2.
        PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
        viewer = std::make_unique<DisplayViewerMultiWellWidget>(
            f->root, f->dm, f->project->imageManager(), nullptr, nullptr, QString(),
            QList<PdmSharedWell>{f->w1, f->w2}, QList<PdmSharedSection>{},
            QList<PdmSharedCurve>{f->run1->curve(QStringLiteral("GR")), f->w2run1->curve(QStringLiteral("GR"))},
            DisplayViewerMultiWellWidget::WellEntries{},
            DisplayViewerMultiWellWidget::WellEntries{}, QVariantMap{});
        if (!viewer->multiWellDisplay()) {
            std::fprintf(stderr, "no display\n");
            return 1;
        }
        window.setCentralWidget(viewer.get());
        window.show();
    } else if (scene == QLatin1String("types")) {
        organiser = std::make_unique<DisplayOrgManager>();
        // Static because the organiser is given its address: the organiser is freed when main
        // ends, and statics are destroyed after that.
        static DisplayOrgPendingKind pending(organiser->registry());
        for (const QString &name : DisplayOrgPendingKind::classNames())
            organiser->registerType(name, &pending);
        for (const QString &name : DisplayOrgPendingKind::templateClassNames())
            organiser->registerTemplateInterface(name, nullptr);
        QString error;
        if (!organiser->loadTemplates({QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplates.lua"),
                                       QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplatesBm.lua"),
                                       QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplatesPA.lua")},
                                      error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        auto *types = new DisplayOrgTypesDock(organiser.get(), &window);
        window.addDockWidget(Qt::LeftDockWidgetArea, types);
        window.show();
    } else if (scene == QLatin1String("semantics")) {
        // Static so that the catalogue outlives the view and its model, which are freed with the
        // window at the end of main.
        static PdmDataManager catalogueData;
        PdmSemanticManager *catalogue = catalogueData.semanticManager();
        QString messages;
        if (!catalogue->loadConfigFile(QStringLiteral(ZORNA_CONFIG_DIR "/pdmSemantics.lua"), catalogue->context(), true,
                                       &messages)) {
            std::fprintf(stderr, "%s\n", qPrintable(messages));
            return 1;
        }
        auto *view = new QTreeView(&window);
        // setModel does not take ownership, so the view is also made the model's parent and frees
        // it.
        view->setModel(new SemanticTreeModel(catalogue, view));
        view->header()->resizeSection(0, 420);
        window.setCentralWidget(view);
        window.show();
        // Depth 1 opens the top rows and their children, so three levels show.
        view->expandToDepth(1);
    } else if (scene == QLatin1String("table")) {
        tableKind = std::make_unique<DisplayGenericTableInterface>(nullptr);
        tableKind->setProject(f->project.get());
        table.reset(tableKind->createInstance(nullptr, tableKind->displayTypeName(), {},
                                              {tableKind->displayTypeName(), 4, QVariant::fromValue(f->run1->id())},
                                              {}));
        // createInstance can give back no widget; the test stops before a null pointer reaches the
        // window.
        if (!table) {
            std::fprintf(stderr, "no table\n");
            return 1;
        }
        window.setCentralWidget(table.get());
        window.show();
    } else if (scene == QLatin1String("tree")) {
        organiser = std::make_unique<DisplayOrgManager>();
        tab = std::make_unique<DisplayOrgTab>(organiser.get());
        dock = std::make_unique<ProjectTreeDock>(tab.get());
        dock->setProject(f->project.get());
        window.addDockWidget(Qt::LeftDockWidgetArea, dock.get());
        window.setCentralWidget(tab.get());
        window.show();
        dock->tree()->expandToDepth(1);
        // The first top row is found, then its first child, and that child is selected.
        // expandToDepth(1) has already opened the parent, so the selected row is in view.
        const QModelIndex wells = dock->tree()->model()->index(0, 0);
        const QModelIndex first = dock->tree()->model()->index(0, 0, wells);
        // ClearAndSelect makes the row both the current and the selected one, in place of any
        // earlier selection.
        dock->tree()->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
    } else {
        window.show();
        // These calls open windows that may wait for an answer, so they run from a timer once
        // app.exec() is going. Called directly here, they could hold up main before the quit timer
        // below is set. A scene name that matches nothing also arrives here and shows just the
        // empty window.
        QTimer::singleShot(300, &window, [&]() {
            if (scene == QLatin1String("wellorder")) {
                QList<PdmSharedWell> wells{f->w1, f->w2};
                PdmvGraphic::chooseWellOrder(&wells);
            } else if (scene == QLatin1String("template")) {
                OpenTemplateDialog::selectDisplayTemplate(f->project->fileManager(), QStringLiteral("WellTemplate"),
                                                          7, &window);
            } else if (scene == QLatin1String("about")) {
                showAboutBox();
            }
        });
    }
    // Ends the program after 8 s in every scene, without a user. quit() also leaves the loop of a
    // dialog that is still open.
    QTimer::singleShot(8000, &app, &QApplication::quit);
    return app.exec();
}
