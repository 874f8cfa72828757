// The cross-plot viewer of three wells as the curve-pair kind opens it, with its data panel and
// a rectangle of selected points (for screenshots under a virtual display).
//   crossplot_viewer_shot [seconds [templates|config|page]]   (the chooser or the configuration
//   dialog's style page opened over it, or a multi-well viewer of the wells beside it that
//   shows the plot's selection as the page's event link does)
#include "crossPlotViewerFixture.h"
#include "zornaTestUnits.h"

#include "displayMultiCrossPlotInterface.h"
#include "displayViewerMultiCrossPlotWidget.h"
#include "displayViewerMultiWellWidget.h"
#include "pdmvDisplayConfigWgt.h"
#include "pdmvGraphic.h"
#include "pdmvMultiCrossPlotDisplayConfigDlg.h"
#include "pdmvInit.h"
#include "pdmvMultiCrossPlotDisplay.h"
#include "pdmvMultiCrossPlotSelectionManager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QSplitter>
#include <QMainWindow>
#include <QTimer>
#include <QToolBar>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString message;
    PdmRegisterIdMetaType();
    if (!zornaTestInitUnits(&message) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    CrossPlotViewerFixture f;
    DisplayMultiCrossPlotCurvePairInterface kind(nullptr);
    kind.setProject(f.project.get());
    QVariantList data{kind.displayTypeName(), 0x8};
    for (int w = 0; w < 2; ++w)
        data << QVariant::fromValue(f.curve(w, QStringLiteral("RHOB"))->id())
             << QVariant::fromValue(f.curve(w, QStringLiteral("NPHI"))->id());
    QMainWindow window;
    auto *viewer = qobject_cast<DisplayViewerMultiCrossPlotWidget *>(
        kind.createInstance(&window, kind.displayTypeName(), QVariantMap(), data, QVariantMap()));
    if (!viewer || !viewer->display()) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    std::unique_ptr<DisplayViewerMultiWellWidget> wells;
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("page")) {
        PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
        QList<PdmSharedCurve> curves;
        for (int w = 0; w < 2; ++w)
            curves << f.curve(w, QStringLiteral("RHOB")) << f.curve(w, QStringLiteral("NPHI"));
        auto *split = new QSplitter(&window);
        wells = std::make_unique<DisplayViewerMultiWellWidget>(
            f.root, f.dm, f.project->imageManager(), nullptr, nullptr, QString(), QList<PdmSharedWell>{f.wells.at(0), f.wells.at(1)},
            QList<PdmSharedSection>(), curves, DisplayViewerMultiWellWidget::WellEntries(),
            DisplayViewerMultiWellWidget::WellEntries(), QVariantMap());
        split->addWidget(viewer);
        split->addWidget(wells.get());
        split->setSizes({700, 400});
        QObject::connect(viewer, &DisplayViewerWidget::displayEvent, wells.get(),
                         [&wells](const QString &name, const QVariantMap &data) {
                             wells->remoteDisplayEventHandler(name, data, 1);
                         });
        window.setCentralWidget(split);
    } else {
        window.setCentralWidget(viewer);
    }
    window.addToolBar(viewer->toolBar());
    window.setWindowTitle(viewer->property("tip").toString());
    viewer->display()->setLinearRegressionVisible(true);
    viewer->viewerAction(QStringLiteral("Definir dados exibidos"))->trigger();
    window.resize(wells ? 1270 : 1100, wells ? 780 : 700);
    window.move(0, 0);
    window.show();
    QTimer::singleShot(500, [&]() {
        viewer->display()->selectionManager()->selectInRegion({2.1, 2.35, 2.35, 2.1}, {0.2, 0.2, 0.35, 0.35}, false);
        viewer->display()->selectionManager()->selectionDone();
        viewer->graphic()->refresh(true);
    });
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("templates"))
    {
        // Every template shown, with its reason as tip when it does not fit.
        QTimer::singleShot(1300, [&]() {
            if (QWidget *dialog = QApplication::activeModalWidget())
                if (auto *check = dialog->findChild<QCheckBox *>(QStringLiteral("showOnlyCompatibleChk")))
                    check->setChecked(false);
        });
        QTimer::singleShot(800, [&]() { viewer->viewerAction(QStringLiteral("Carregar template..."))->trigger(); });
    }
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("config")) {
        QTimer::singleShot(1300, [&]() {
            if (auto *dialog = qobject_cast<PdmvMultiCrossPlotDisplayConfigDlg *>(QApplication::activeModalWidget())) {
                dialog->configWidget()->setCurrentWidget(dialog->stylePage());
                dialog->stylePage()->geometryButton(1)->setChecked(true);
            }
        });
        QTimer::singleShot(800, [&]() { viewer->openDisplayConfigDlg(); });
    }
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3;
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return app.exec();
}
