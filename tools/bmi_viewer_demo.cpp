// The stratigraphy viewer of a fixture basin model in one window, for screenshots:
// bmi_viewer_demo [--view strati|report|modelling|import] [--state complete|badtop] [--tab 0|1]
//                 [--insert] [--grab out.png]
// import: the layer import panel beside the table, on the "Marcadores" (0) or "Camadas" (1) tab;
// --insert: the available objects of that tab inserted into the table.
#include "bmiModel.h"
#include "displayViewerModelingReportWidget.h"
#include "displayViewerModelingStratiTableMarkerWidget.h"
#include "displayViewerModelingStratiTableModel.h"
#include "displayViewerModelingStratiTableWidget.h"
#include "displayViewerModelingTableWidget.h"
#include "markerCatalogueFixture.h"
#include "markerStyleTextEvaluator.h"
#include "modelingTableFixture.h"
#include "stratiTableFixture.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QMainWindow>
#include <QToolBar>
#include <QPixmap>
#include <QTimer>

// Fills a fixture project and shows one of its viewers in a plain main window. The report and
// modelling views each build their widget, show it and return early; any other choice goes on to
// the stratigraphy table, which the import view extends with a well, markers and layers. Each path
// ends in the run helper, which starts the event loop after the window is shown. The units must be
// loaded before any fixture is made, and the fixtures must outlive the widgets that use them.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Gives an empty string when the option is missing or has nothing after it; the comparisons
    // below then fail and the plain stratigraphy table is shown.
    const auto option = [&](const QString &name) {
        const int at = args.indexOf(name);
        return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
    };
    QString error;
    if (!zornaTestInitUnits(&error)) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    // Declared before the window, so it is destroyed after the window and the widgets the window
    // owns.
    StratiFixture f;
    // The organiser hosts the viewer's tool bar; a main window stands in for it.
    QMainWindow window;
    // Shows the window; with --grab, saves it and quits.
    const auto run = [&]() {
        const QString grab = option(QStringLiteral("--grab"));
        if (!grab.isEmpty()) {
            // Fires inside the event loop that run starts below, 300 ms on, when the window has
            // had time to paint.
            QTimer::singleShot(300, [&app, &window, grab]() {
                window.grab().save(grab);
                app.quit();
            });
        }
        return app.exec();
    };
    if (option(QStringLiteral("--view")) == QLatin1String("report")) {
        // Creates the group that the next statement looks up as "Modeling::Model::A"; that name is
        // the prefix handed to the report widget followed by the model name A.
        bmiAddModelAttributeGroup(f.project, f.dm.get(), QStringLiteral("A"));
        f.project->objectAttributeGroup(QStringLiteral("Modeling::Model::A"))
            ->addObjectAttribute(QStringLiteral("ModelSimulationReport"),
                                 QStringLiteral("Simulacao do modelo A\n\nCamada      Topo(m)   Base(m)   Idade(Ma)\n"
                                                "L1            100.0    1234.6       10.0\n"
                                                "L2           1234.6    1500.0       30.0\n"
                                                "L3           1500.0    2000.0       60.0\n\nFim da simulacao."));
        auto *report = new DisplayViewerModelingReportWidget(f.project, f.group, QStringLiteral("Modeling::ModelName"),
                                                             QStringLiteral("Modeling::Model::"),
                                                             QStringLiteral("ModelSimulationReport"));
        // The window takes ownership of the central widget, so the report needs no delete of its
        // own.
        window.setCentralWidget(report);
        if (report->toolBar())
            window.addToolBar(report->toolBar());
        window.resize(700, 360);
        window.show();
        return run();
    }
    if (option(QStringLiteral("--view")) == QLatin1String("modelling")) {
        // A paleo-water-depth series of five ages, one depth missing.
        static ModelingTableFixture series({0, 10, 25.5, 40, 65}, {120, 250.5, ModelingTableFixture::kAbsent, 80, 300});
        // The two lists above pair up by position, so the age 25.5 is the one without a depth. The
        // series is static and therefore outlives the window that deletes this table.
        auto *table = new DisplayViewerModelingTableWidget(series.project, series.dm.get(), nullptr,
                                                           QStringLiteral("Paleobatimetria"), series.group);
        window.setCentralWidget(table);
        if (table->toolBar())
            window.addToolBar(table->toolBar());
        window.resize(520, 400);
        window.setWindowTitle(QStringLiteral("Paleobatimetria - A"));
        window.show();
        return run();
    }
    // The model's well W1 with formation tops and layers, some at depths the table has.
    MarkerTestProject markers;
    MarkerStyleTextEvaluator evaluator;
    PdmStyleTextEvaluator::install(&evaluator);
    const bool import = option(QStringLiteral("--view")) == QLatin1String("import");
    if (import) {
        // The well joins the project and is bound to model A before the viewer is built from that
        // project.
        f.project->addWell(PdmWellHandle(markers.w1));
        bmiAddModelAttributeGroup(f.project, f.dm.get(), QStringLiteral("A"));
        bmiSetModelWell(f.project, QStringLiteral("A"), markers.w1);
        const QString formation = QString::fromUtf8("Formações");
        markers.marker(QString::fromUtf8("Topo Macaé"), formation, 100.0);
        markers.marker(QStringLiteral("Topo Namorado"), formation, 1300.0);
        markers.marker(QString::fromUtf8("Topo Quissamã"), formation, 1700.0);
        markers.marker(QStringLiteral("Base do sal"), formation, 2000.0);
        // NaN stands for a depth that is not there; this marker and the last layer, which has a
        // top but no base, put such entries into the import panel.
        markers.marker(QStringLiteral("Sem profundidade"), formation, qQNaN());
        markers.marker(QString::fromUtf8("Discordância"), QString::fromUtf8("Superfícies"), 1850.0);
        // Its top and base equal the depths of two markers above, 1300 and 1700, while the next
        // layer, from 1500 to 2000, overlaps it.
        markers.layer(QStringLiteral("Arenito Namorado"), QStringLiteral("Reservatórios"), 1300.0, 1700.0);
        markers.layer(QStringLiteral("Folhelho Lagoa"), QStringLiteral("Reservatórios"), 1500.0, 2000.0);
        markers.layer(QStringLiteral("Carbonato Sem Base"), QStringLiteral("Reservatórios"), 1750.0, qQNaN());
    }
    // The marker source is passed for the import view only; the plain table gets null.
    auto *viewerPtr = new DisplayViewerModelingStratiTableWidget(f.project, f.dm.get(), nullptr, f.catalogue.get(),
                                                                 import ? markers.markers.get() : nullptr, f.group);
    DisplayViewerModelingStratiTableWidget &viewer = *viewerPtr;
    window.setCentralWidget(viewerPtr);
    if (viewer.toolBar())
        window.addToolBar(viewer.toolBar());
    window.resize(1240, 420);
    window.setWindowTitle(QStringLiteral("Estratigrafia - A"));
    if (option(QStringLiteral("--state")) == QLatin1String("badtop")) {
        DisplayViewerModelingStratiTableModel *model = viewer.tableModel();
        // Writes through the model, as an edit in the cell would, to the third row, since rows
        // count from 0.
        model->setData(model->index(2, DisplayViewerModelingStratiTableModel::TopColumn), QStringLiteral("50"));
    }
    if (import) {
        // Widens the window set up above from 1240 to 1280, because the panel takes its place
        // beside the table.
        window.resize(1280, 460);
        viewer.importLayers();
        if (QTabWidget *panel = viewer.importPanel()) {
            // Without --tab the empty string converts to 0, the first tab. The tab is switched
            // first because the picker is then taken from the current page.
            panel->setCurrentIndex(option(QStringLiteral("--tab")).toInt());
            auto *picker = qobject_cast<DisplayViewerModelingStratiTableMarkerWidget *>(panel->currentWidget());
            picker->treeView()->expandAll();
            if (args.contains(QStringLiteral("--insert"))) {
                QAbstractItemModel *tree = picker->treeView()->model();
                // The tree has two levels: the outer rows are types and their children the
                // objects. Only children are selected, and the Select flag adds each to the
                // selection instead of replacing it.
                for (int t = 0; t < tree->rowCount(); ++t) {
                    const QModelIndex type = tree->index(t, 0);
                    for (int r = 0; r < tree->rowCount(type); ++r)
                        picker->treeView()->selectionModel()->select(tree->index(r, 0, type), QItemSelectionModel::Select);
                }
                // Finds the button by its object name and clicks it, which runs what a user's
                // click would run.
                picker->findChild<QPushButton *>(QStringLiteral("addBtn"))->click();
            }
        }
    }
    window.show();
    const int code = run();
    // The window would delete the viewer too, but only after markers and evaluator, which are
    // declared later than the window, were gone. Deleting it here takes it out of the window, so
    // it isn't deleted twice.
    delete viewerPtr;
    // The evaluator is a local of main, so its address is withdrawn before it goes out of scope.
    PdmStyleTextEvaluator::install(nullptr);
    return code;
}
