// Cost of fixing and unfixing the header of a 20-well correlation panel: 20 wells of 3000 m at
// 15 cm with their four logs (a depth track and one log track each), on a scroll canvas of
// 1920x1080 with a virtual height of 6000 px scrolled to 1500 px (offscreen, 96 dpi). Each step is
// timed with the full repaint that follows it, beside the panel's own full repaint (refresh and
// paint; no ratio: the repaint is a part of the same path, not the same work done plainly).
// Target: fixing and unfixing each < 200 ms; the picture of a fixed header differs from the
// unfixed one's, and the unfixed one is the picture before fixing. Then a scroll of 60 px down and
// back, each with its render, with the header unfixed and fixed: the picture after the scroll
// differs, the picture back is the picture before the scroll.
#include "benchOutputC.h"
#include "benchPdmvWell.h"
#include "benchTiming.h"

#include "pdmProject.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvScrollCanvas.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const int benchMwhWells = 20;
const int benchMwhRounds = 5;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchPdmvStart())
        return 1;
    QList<PdmSharedWell> list;
    const PdmSharedProject root(new PdmProject(PdmId()));
    const std::vector<PdmvTstWell> wells = benchPdmvPanelWells(benchMwhWells, root, &list);
    PdmDataManager *dm = wells[0].dm.get();
    const QSize size(1920, 1080);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    PdmvScrollCanvas scroll;
    scroll.resize(size);
    PdmvGraphic host(&scroll);
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = host.createMultiWellDisplay(
        list, {}, {}, {}, {}, {}, QStringLiteral("MultiWellDisplay"), root, dm, nullptr, QString(), nullptr, nullptr,
        &error);
    if (!display || display->numWells() != benchMwhWells) {
        std::fprintf(stderr, "the display did not show %d wells: %s\n", benchMwhWells, qPrintable(error));
        return 1;
    }
    scroll.setVirtualHeight(6000);
    scroll.verticalScrollBar()->setValue(1500);
    scroll.render(&image);
    // The first layout keeps the bar's fraction on the range it computes, so the bar moves: a
    // probe that goes back to the value it set before this compares another position.
    std::printf("bar set to 1500 before the first layout, at %d of 0..%d after it\n", scroll.verticalScrollBar()->value(),
                scroll.verticalScrollBar()->maximum());
    const qint64 repaint = benchBestOf(benchMwhRounds, [&]() {
        host.refresh(true);
        scroll.render(&image);
    });
    // Fixed and unfixed alternately; each timed with its repaint.
    qint64 fix = -1, unfix = -1;
    bool ok = true;
    const QImage before = image.copy();
    QImage fixedPicture, unfixedPicture;
    for (int round = 0; round < benchMwhRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        display->setFixedHeader(true);
        scroll.render(&image);
        const qint64 f = timer.nsecsElapsed();
        ok = ok && display->fixedHeader();
        fixedPicture = image.copy();
        timer.restart();
        display->setFixedHeader(false);
        scroll.render(&image);
        const qint64 u = timer.nsecsElapsed();
        ok = ok && !display->fixedHeader();
        unfixedPicture = image.copy();
        fix = fix < 0 ? f : qMin(fix, f);
        unfix = unfix < 0 ? u : qMin(unfix, u);
    }
    BenchOutputCheck check;
    // The scroll and back, timed each with its render (best of the rounds), unfixed then fixed.
    const int scrolled = scroll.verticalScrollBar()->value();
    for (const bool fixedHeader : {false, true}) {
        display->setFixedHeader(fixedHeader);
        scroll.render(&image);
        const QImage still = image.copy();
        QImage moved, back;
        qint64 down = -1, up = -1;
        for (int round = 0; round < benchMwhRounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            scroll.verticalScrollBar()->setValue(scrolled + 60);
            scroll.render(&image);
            const qint64 d = timer.nsecsElapsed();
            moved = image.copy();
            timer.restart();
            scroll.verticalScrollBar()->setValue(scrolled);
            scroll.render(&image);
            const qint64 u = timer.nsecsElapsed();
            back = image.copy();
            down = down < 0 ? d : qMin(down, d);
            up = up < 0 ? u : qMin(up, u);
        }
        const char *header = fixedHeader ? "fixed" : "unfixed";
        std::printf("scroll of 60 px with the header %s and repainted: %.1f ms, and back %.1f ms\n", header,
                    double(down) / 1e6, double(up) / 1e6);
        benchSpoil(&back);
        const qint64 differing = benchImageDifference(back, still);
        check.expect(differing == 0, "header %s: %lld pixels differ after a scroll of 60 px and back", header,
                     static_cast<long long>(differing));
        check.expect(benchImageDifference(moved, still) > 0, "header %s: the scroll of 60 px changed nothing", header);
    }
    // The same on the screen, as a user (or an outside probe) sees it: the window shown, the bar
    // moved and the events processed, the window's pixels taken from the screen; by the bar and by
    // the wheel (two notches of 30 px each way).
    display->setFixedHeader(false);
    scroll.show();
    const auto onScreen = [&] {
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
        return scroll.screen()->grabWindow(scroll.winId()).toImage();
    };
    const auto wheel = [&](int notches) {
        for (int k = 0; k < std::abs(notches); ++k) {
            const QPoint at(scroll.viewport()->width() / 2, scroll.viewport()->height() / 2);
            QWheelEvent event(at, scroll.viewport()->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? -120 : 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(scroll.viewport(), &event);
        }
    };
    scroll.verticalScrollBar()->setSingleStep(10);
    for (const bool byWheel : {false, true}) {
        const QImage still = onScreen();
        const int at = scroll.verticalScrollBar()->value();
        if (byWheel)
            wheel(2);
        else
            scroll.verticalScrollBar()->setValue(at + 60);
        const QImage moved = onScreen();
        const int movedBy = scroll.verticalScrollBar()->value() - at;
        if (byWheel)
            wheel(-2);
        else
            scroll.verticalScrollBar()->setValue(at);
        QImage back = onScreen();
        const char *how = byWheel ? "by the wheel" : "by the bar";
        benchSpoil(&back);
        const qint64 differing = benchImageDifference(back, still);
        std::printf("on the screen, scrolled %s %d px and back: %lld pixels differ from the picture before\n", how,
                    movedBy, static_cast<long long>(differing));
        check.expect(movedBy == 60 && scroll.verticalScrollBar()->value() == at, "%s: scrolled %d px, back at %d of %d",
                     how, movedBy, scroll.verticalScrollBar()->value(), at);
        check.expect(differing == 0, "on the screen, %s: %lld pixels differ after a scroll of 60 px and back", how,
                     static_cast<long long>(differing));
        check.expect(benchImageDifference(moved, still) > 0, "on the screen, %s: the scroll changed nothing", how);
    }
    scroll.hide();
    scroll.render(&image);
    check.expect(ok, "the header did not fix and unfix");
    benchSpoil(&unfixedPicture);
    const qint64 back = benchImageDifference(unfixedPicture, before);
    check.expect(back == 0, "unfixed: %lld pixels differ from the picture before fixing", static_cast<long long>(back));
    check.expect(benchImageDifference(fixedPicture, before) > 0, "the fixed header changed nothing on the screen");
    std::printf("full repaint of the 20-well panel at 1920x1080 (virtual 6000 px): %.1f ms\n", double(repaint) / 1e6);
    const struct
    {
        const char *what;
        qint64 ns;
    } rows[] = {{"header fixed", fix}, {"header unfixed", unfix}};
    for (const auto &row : rows) {
        std::printf("%s and repainted: %.1f ms (target < 200 ms: %s)\n", row.what, double(row.ns) / 1e6,
                    row.ns < 200000000 ? "holds" : "FAILS");
    }
    if (argc > 1) {
        display->setFixedHeader(true);
        scroll.render(&image);
        image.save(QString::fromLocal8Bit(argv[1]));
    }
    check.report();
    return check.exitCode(fix < 200000000 && unfix < 200000000 ? 0 : 2);
}
