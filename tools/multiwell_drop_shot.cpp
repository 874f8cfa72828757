// A one-well multi-well viewer opened from a template on the first well of a small project; after
// two seconds the second well is moved onto it, as the organiser does with a drop from the
// project tree (for screenshots under a virtual display).
//   multiwell_drop_shot
#include "displayMultiWellInterface.h"
#include "displayViewerMultiWellWidget.h"
#include "pdmvInit.h"
#include "projectTreeFixture.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString message;
    if (!PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    const std::unique_ptr<ProjectTreeFixture> f = buildProjectTreeFixture(false);
    DisplayMultiWellInterface kind(nullptr);
    kind.setProject(f->project.get());
    DisplayViewerMultiWellWidget viewer(f->root, f->dm, f->project->imageManager(), nullptr, nullptr,
                                        QStringLiteral(ZORNA_TEST_DATA "/pdmv/fiveWellTemplate.lua"), {f->w1}, {},
                                        {}, {}, {}, {});
    if (!viewer.multiWellDisplay()) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    viewer.setWindowTitle(QStringLiteral("Visualizador de múltiplos poços"));
    viewer.resize(700, 760);
    viewer.move(0, 0);
    viewer.show();
    QTimer::singleShot(2000, [&]() {
        const QVariantList items{QStringLiteral("MultiWellDisplay"), 0x1, QVariant::fromValue(f->w2->id())};
        if (!kind.canDropData(&viewer, items, true)) {
            std::fprintf(stderr, "drop refused\n");
            app.exit(1);
            return;
        }
        kind.dropData(&viewer, items, true);
        std::printf("shown: %s\n", qPrintable(viewer.wells().value(0) ? viewer.wells().first()->name() : QString()));
        std::fflush(stdout);
    });
    QTimer::singleShot(6000, &app, &QApplication::quit);
    return app.exec();
}
