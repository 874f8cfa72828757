// The stratigraphy viewer of a fixture basin model in one window, for screenshots:
// bmi_viewer_demo [--view strati|report] [--state complete|badtop] [--grab out.png]
#include "bmiModel.h"
#include "displayViewerModelingReportWidget.h"
#include "displayViewerModelingStratiTableModel.h"
#include "displayViewerModelingStratiTableWidget.h"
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
        return app.exec();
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
    const QString grab = option(QStringLiteral("--grab"));
    if (!grab.isEmpty()) {
        QTimer::singleShot(300, [&]() {
            window.grab().save(grab);
            app.quit();
        });
    }
    return app.exec();
}
