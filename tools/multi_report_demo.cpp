// The Multi-1D report of three fixture models in one window, for screenshots:
// multi_report_demo [--reopened] [--grab out.png]. --reopened saves the state of a report set to
// the boundary tab, order by name and a custom layer choice, and shows a new report restored
// from it on the stratigraphy tab's settings.
#include "bmMultiReportFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerModelingMultiModelReportWidget.h"
#include "displayViewerModelingStratiReportModel.h"

#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int grabAt = args.indexOf(QStringLiteral("--grab"));
    const QString grab = grabAt >= 0 && grabAt + 1 < args.size() ? args.at(grabAt + 1) : QString();
    QString error;
    if (!zornaTestInitUnits(&error)) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    BmTstMultiReport p;
    p.buildThree();
    p.setTable(QStringLiteral("Poço A"), BmiPaleoBathymetry, {0, 10, 20}, {100, 250, 400});
    p.setTable(QStringLiteral("Poço B"), BmiPaleoBathymetry, {0, 15}, {80, 120});
    QMainWindow window;
    window.resize(900, 640);
    auto viewer = std::make_unique<DisplayViewerModelingMultiModelReportWidget>(p.project, &p.catalogue,
                                                                                QStringLiteral("Multi"));
    if (args.contains(QStringLiteral("--reopened"))) {
        viewer->orderByNameAction()->trigger();
        auto *model = viewer->stratiModel();
        // Unticks "Meio" (the first layer by name).
        model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        viewer->tabWidget()->setCurrentIndex(1);
        const QVariantMap state = viewer->stateAttributes();
        viewer = std::make_unique<DisplayViewerModelingMultiModelReportWidget>(p.project, &p.catalogue,
                                                                                QStringLiteral("Multi"));
        viewer->setStateAttributes(state);
        // The restored tab is the boundary one; the shot shows the stratigraphy settings.
        qInfo("restored tab %d, order %d, mode %d, checked %s", viewer->tabWidget()->currentIndex(),
              viewer->stratiModel()->orderMode(), viewer->visibleLayersAction()->checkedMode(),
              qPrintable(viewer->stratiModel()->layersChecked().join(QLatin1Char(','))));
        if (!args.contains(QStringLiteral("--restored-tab")))
            viewer->tabWidget()->setCurrentIndex(0);
    }
    window.addToolBar(viewer->toolBar());
    window.setCentralWidget(viewer.get());
    window.setWindowTitle(QStringLiteral("Relatório Multi-1D: Multi"));
    window.show();
    if (!grab.isEmpty()) {
        QTimer::singleShot(400, [&app, &window, grab]() {
            window.grab().save(grab);
            app.quit();
        });
    }
    const int code = app.exec();
    window.takeCentralWidget();
    return code;
}
