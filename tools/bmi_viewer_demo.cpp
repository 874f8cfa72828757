// The stratigraphy viewer of a fixture basin model in one window, for screenshots:
// bmi_viewer_demo [--view strati|report|modelling] [--state complete|badtop] [--grab out.png]
#include "bmiModel.h"
#include "displayViewerModelingReportWidget.h"
#include "displayViewerModelingStratiTableModel.h"
#include "displayViewerModelingStratiTableWidget.h"
#include "displayViewerModelingTableWidget.h"
#include "modelingTableFixture.h"
#include "stratiTableFixture.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QMainWindow>
#include <QToolBar>
#include <QPixmap>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const QString &name) {
        const int at = args.indexOf(name);
        return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
    };
    QString error;
    if (!zornaTestInitUnits(&error)) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    StratiFixture f;
    // The organiser hosts the viewer's tool bar; a main window stands in for it.
    QMainWindow window;
    // Shows the window; with --grab, saves it and quits.
    const auto run = [&]() {
        const QString grab = option(QStringLiteral("--grab"));
        if (!grab.isEmpty()) {
            QTimer::singleShot(300, [&app, &window, grab]() {
                window.grab().save(grab);
                app.quit();
            });
        }
        return app.exec();
    };
    if (option(QStringLiteral("--view")) == QLatin1String("report")) {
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
    auto *viewerPtr = new DisplayViewerModelingStratiTableWidget(f.project, f.dm.get(), nullptr, f.catalogue.get(),
                                                                 nullptr, f.group);
    DisplayViewerModelingStratiTableWidget &viewer = *viewerPtr;
    window.setCentralWidget(viewerPtr);
    if (viewer.toolBar())
        window.addToolBar(viewer.toolBar());
    window.resize(1240, 420);
    window.setWindowTitle(QStringLiteral("Estratigrafia - A"));
    if (option(QStringLiteral("--state")) == QLatin1String("badtop")) {
        DisplayViewerModelingStratiTableModel *model = viewer.tableModel();
        model->setData(model->index(2, DisplayViewerModelingStratiTableModel::TopColumn), QStringLiteral("50"));
    }
    window.show();
    return run();
}
