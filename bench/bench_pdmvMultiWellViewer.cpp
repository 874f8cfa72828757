// Cost of the multi-well viewer: 10 wells of 5 curves × 20,000 samples (3000 m at 15 cm), each a
// depth track and one log track per curve, opened in a DisplayViewerMultiWellWidget and painted
// (1600x1000, offscreen, 96 dpi); then one well removed from the project, which rebuilds the
// display from its state without that well, and painted again. Floor, same run: the 10 wells
// opened one by one as single-well displays (PdmvGraphic::createWellDisplay) and each painted on
// a canvas of the same size. Targets: opening < 1 s and within 2x of the floor; the reload < 1 s
// and within 2x of the floor's nine-well share.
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
        if (viewer->multiWellDisplay()->numWells() != benchMwWells - 1) {
            std::fprintf(stderr, "the removed well is still shown\n");
            return 1;
        }
        reload = reload < 0 ? ns : qMin(reload, ns);
        root->addWell(last);
    }
    // Both against 1 s and twice their floor.
    const struct
    {
        const char *what;
        qint64 ns, floor;
    } rows[] = {{"10-well viewer opened and painted", opened, floor},
                {"reloaded without a removed well and painted", reload, floorNine}};
    for (const auto &row : rows) {
        const double ratio = double(row.ns) / double(qMax<qint64>(1, row.floor));
        std::printf("%s: %.1f ms; floor %.1f ms; ratio %.2f (target < 1000 ms and < 2: %s)\n", row.what,
                    double(row.ns) / 1e6, double(row.floor) / 1e6, ratio,
                    row.ns < 1000000000 && ratio < 2.0 ? "holds" : "FAILS");
    }
    if (argc > 1)
        image.save(QString::fromLocal8Bit(argv[1]));
    viewer.reset();
    return 0;
}
