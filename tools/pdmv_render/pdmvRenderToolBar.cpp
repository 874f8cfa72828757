#include "pdmvRenderToolBar.h"
#include "pdmvRenderMenu.h"
#include "pdmvRenderWell.h"

#include "pdmvSyntheticWell.h"
#include "pdmvTestWellScene.h"

#include "pdmvDatumComboButton.h"
#include "pdmvDefaultActionsController.h"
#include "pdmvScaleComboBox.h"
#include "qtComboButton.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

int pdmvShowToolBar(int seconds, const QString &menu)
{
    PdmvTstWell w = pdmvRenderMakeWell();
    PdmvTestWellScene scene;
    if (!pdmvRenderBuildScene(&scene, w, 520, 560))
        return 1;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("pdmv_render: tool bar"));
    QToolBar *bar = window.addToolBar(QStringLiteral("tools"));
    auto *controller = new PdmvDefaultActionsController(scene.host.get(), &window);
    controller->setTaskManager(scene.tasks);
    controller->createMainActions({3, 4, 5, 6, 9}, true, true);
    controller->createExtraActions({23, 21, 22});
    for (QAction *a : controller->mainActions())
        bar->addAction(a);
    bar->addSeparator();
    for (QAction *a : controller->extraActions())
        bar->addAction(a);
    bar->addSeparator();
    auto *datum = new PdmvDatumComboButton(bar);
    bar->addAction(datum);
    auto *scales = new PdmvScaleComboBox(bar, {200, 500, 1000, 2000});
    bar->addWidget(scales->comboBox());
    scene.scroll->setParent(&window);
    window.setCentralWidget(scene.scroll.get());
    window.resize(640, 640);
    window.move(20, 20);
    window.show();
    // The zoom history as after one zoom, and the pan tool chosen in the task manager.
    emit scene.tasks->stackStateChanged(false, true);
    scene.tasks->setInteraction(7);
    QTimer::singleShot(500, [&]() {
        QAction *source = menu == QLatin1String("datum") ? static_cast<QAction *>(datum)
                                                         : controller->mainActions().value(3);
        if (!source || !source->menu())
            return;
        QWidget *button = bar->widgetForAction(source);
        if (button)
            source->menu()->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    QTimer::singleShot(seconds * 1000, []() { QCoreApplication::exit(0); });
    const int rc = QApplication::exec();
    // The scene owns the canvas.
    window.takeCentralWidget();
    scene.scroll->setParent(nullptr);
    return rc;
}
