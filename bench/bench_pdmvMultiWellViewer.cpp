// Cost of the multi-well viewer: 10 wells of 5 curves × 20,000 samples (3000 m at 15 cm), each a
// depth track and one log track per curve, opened in a DisplayViewerMultiWellWidget and painted
// (1600x1000, offscreen, 96 dpi); then one well removed from the project, which rebuilds the
// display from its state without that well, and painted again; beside the 10 wells opened one by
// one as single-well displays (PdmvGraphic::createWellDisplay), each painted on a canvas of the
// same size (no ratio: not the same display). Targets: opening < 1 s, the reload < 1 s; the viewer
// shows 10 wells, then 9, and draws them.
#include "benchOutputC.h"
#include "benchPdmvWell.h"
#include "benchTiming.h"

#include "displayViewerMultiWellWidget.h"
#include "pdmProject.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvWellDisplay.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int benchMwWells = 10;
const int benchMwRounds = 5;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "start-up: %s\n", qPrintable(error));
        return 1;
    }
    QList<PdmSharedWell> list;
    const PdmSharedProject root(new PdmProject(PdmId()));
    const std::vector<PdmvTstWell> wells = benchPdmvPanelWells(benchMwWells, root, &list);
    PdmDataManager *dm = wells[0].dm.get();
    const QSize size(1600, 1000);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);

    // The floor: each well alone in a single-well display, painted.
    auto singles = [&](int count) {
        PdmvCanvas canvas;
        canvas.resize(size);
        PdmvGraphic host(&canvas);
        for (int i = 0; i < count; ++i) {
            QSharedPointer<PdmvWellDisplay> display = host.createWellDisplay(
                list.at(i), {}, {}, root, dm, nullptr, nullptr, QString(), &error);
            if (!display)
                return false;
            canvas.render(&image);
        }
        return true;
    };
    bool ok = true;
    const qint64 floor = benchBestOf(benchMwRounds, [&]() { ok = ok && singles(benchMwWells); });
    const qint64 floorNine = benchBestOf(benchMwRounds, [&]() { ok = ok && singles(benchMwWells - 1); });
    if (!ok) {
        std::fprintf(stderr, "single-well floor: %s\n", qPrintable(error));
        return 1;
    }

    std::unique_ptr<DisplayViewerMultiWellWidget> viewer;
    auto open = [&]() {
        viewer.reset();
        viewer = std::make_unique<DisplayViewerMultiWellWidget>(
            root, dm, nullptr, nullptr, nullptr, QString(), list, QList<PdmSharedSection>(), QList<PdmSharedCurve>(),
            DisplayViewerMultiWellWidget::WellEntries(), DisplayViewerMultiWellWidget::WellEntries(), QVariantMap());
        viewer->resize(size);
        viewer->render(&image);
    };
    open();
    if (!viewer->multiWellDisplay() || viewer->multiWellDisplay()->numWells() != benchMwWells) {
        std::fprintf(stderr, "the viewer did not show %d wells\n", benchMwWells);
        return 1;
    }
    const qint64 opened = benchBestOf(benchMwRounds, open);
    BenchOutputCheck check;
    QImage openedPicture = image.copy();
    benchSpoil(&openedPicture);
    check.expect(benchImageInk(openedPicture) > 0 && benchImageDifference(openedPicture, image) == 0,
                 "the opened viewer's picture");

    // The last well leaves the project and comes back between rounds (untimed).
    qint64 reload = -1;
    for (int round = 0; round < benchMwRounds; ++round) {
        open();
        const PdmWellHandle last(list.last());
        QElapsedTimer timer;
        timer.start();
        root->removeWell(last);
        viewer->render(&image);
        const qint64 ns = timer.nsecsElapsed();
        check.expect(viewer->multiWellDisplay()->numWells() == benchMwWells - 1, "the removed well is still shown");
        check.expect(benchImageInk(image) > 0, "the reloaded viewer drew nothing");
        reload = reload < 0 ? ns : qMin(reload, ns);
        root->addWell(last);
    }
    // Both against 1 s.
    const struct
    {
        const char *what;
        qint64 ns, floor;
    } rows[] = {{"10-well viewer opened and painted", opened, floor},
                {"reloaded without a removed well and painted", reload, floorNine}};
    bool holds = true;
    for (const auto &row : rows) {
        holds = holds && row.ns < 1000000000;
        std::printf("%s: %.1f ms (target < 1000 ms: %s); beside single-well displays %.1f ms (no ratio: not the "
                    "same work)\n",
                    row.what, double(row.ns) / 1e6, row.ns < 1000000000 ? "holds" : "FAILS", double(row.floor) / 1e6);
    }
    if (argc > 1)
        image.save(QString::fromLocal8Bit(argv[1]));
    viewer.reset();
    check.report();
    return check.exitCode(holds ? 0 : 2);
}
