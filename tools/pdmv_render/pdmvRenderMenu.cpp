#include "pdmvRenderMenu.h"
#include "pdmvRenderWell.h"

#include "pdmvSyntheticWell.h"
#include "pdmvTestWellScene.h"

#include "pdmvGraphic.h"

#include <QApplication>
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTimer>

#include <cstdio>

bool pdmvRenderBuildScene(PdmvTestWellScene *scene, const PdmvTstWell &w, int width, int height)
{
    scene->well = w.well;
    scene->curves = {w.gr, w.rhob};
    scene->scrollBars = true;
    QString error;
    if (!scene->build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack"), QStringLiteral("LogTrack")}, width,
                      height, &error, 1480, 1560)
        || !scene->addLogs(1, {w.gr}, 50, &error) || !scene->addLogs(2, {w.rhob}, 50, &error)) {
        std::fprintf(stderr, "display: %s\n", qPrintable(error));
        return false;
    }
    return true;
}

int pdmvShowTrackMenu(int seconds)
{
    PdmvTstWell w = pdmvRenderMakeWell();
    PdmvTestWellScene scene;
    if (!pdmvRenderBuildScene(&scene, w, 520, 640))
        return 1;
    scene.scroll->setWindowTitle(QStringLiteral("pdmv_render: track menu"));
    scene.scroll->move(40, 40);
    PdmvWellTaskManager *tasks = scene.tasks;
    tasks->setInteraction(Sg::IM_TIP);
    PdmvGraphic &host = *scene.host;
    PdmvScrollCanvas &scroll = *scene.scroll;
    const QSharedPointer<PdmvWellDisplay> display = scene.display;

    QTimer::singleShot(500, [&]() {
        SgArea *header = display->track(1)->headerArea();
        if (!header)
            return;
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        header->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        const int x = (x1 + x2) / 2, y = (y1 + y2) / 2;
        int w = 0, h = 0;
        host.graphic()->painter()->deviceSize(&w, &h);
        QCursor::setPos(scroll.canvas()->mapToGlobal(QPoint(x, h - 1 - y)));
        // Once the menu is up, "Inserir a direita" opens its entries.
        QTimer::singleShot(400, []() {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *a : menu->actions()) {
                    if (a->menu() && a->text() == QCoreApplication::translate("PdmvTaskWellDisplay", "Inserir a direita")) {
                        menu->setActiveAction(a);
                        a->menu()->popup(menu->mapToGlobal(menu->actionGeometry(a).topRight()));
                    }
                }
            }
        });
        // The menu runs modally in here until the program ends.
        tasks->mouseButtonEvent(x, y, 2, true, false, false, false);
    });
    QTimer::singleShot(seconds * 1000, []() { QCoreApplication::exit(0); });
    return QApplication::exec();
}
