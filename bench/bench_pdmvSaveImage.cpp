// Saving a display as an image, and the datum alignment's lines. The well display of
// config/displayFunctions.lua (20 curves x 100,000 samples, 3000 m at 3 cm, in two log tracks
// beside a depth track) in an 800x1000 scroll canvas (offscreen, 96 dpi):
// - an A4 page at 300 dpi (2480x3508 px) saved as BMP and as PNG through the save-image dialog's
//   drawing, beside a white image of that size made and written by Qt alone (same run); and the
//   memory the save adds at its peak, against the image's own 34.8 MB; the two files read back
//   are the same drawn picture of the right size;
// - the datum alignment (mode 32): one mouse move over the well tracks, which removes and draws
//   again the exclusive-or lines of the picks and the moving line (bound 16 ms), beside a repaint
//   that only copies the picture; and each interaction of the mode (a pick, a right-click that
//   ends it, Escape) with the screen brought up to date (bound 200 ms);
// - the chart configuration dialog on the test chart of the dialog's tests (520x460 canvas):
//   opening it (made, set up from the chart and shown), and a change applied with "Ok" and the
//   canvas repainted (bound 200 ms each; the chart's title read back), beside a dialog with three
//   empty pages made and shown by Qt alone.
// None of these has a floor doing the same work plainly (a page drawn from the display, the
// alignment's lines, the dialog's pages): no ratio is printed.
#include "benchMemory.h"
#include "benchOutputC.h"
#include "benchPdmvScene.h"
#include "benchTiming.h"

#include "pdmvDisplayConfigDlg.h"
#include "pdmvDisplayConfigWgt.h"
#include "pdmvSaveImage.h"
#include "pdmvTestChart.h"
#include "pdmvTaskAlignDatum.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const int benchSiRounds = 5;

QPoint benchSiPoint(SgArea *area, double fx, double fy, int canvasHeight)
{
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    // Widget rows downwards, as the canvas hands them on.
    return QPoint(qRound(x1 + fx * (x2 - x1)), canvasHeight - 1 - qRound(y1 + fy * (y2 - y1)));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchPdmvStart())
        return 1;
    PdmvTstWell w;
    PdmvTestWellScene scene;
    if (!benchPdmvTwentyCurveScene(&scene, &w, 800, 1000, 60, false))
        return 1;
    PdmvCanvas *canvas = scene.scroll->canvas();
    canvas->repaint();
    const QString dir = QDir::tempPath();
    bool holds = true;
    BenchOutputCheck check;
    QImage pages[2];
    int page = 0;

    // The A4 save.
    const int widthPx = 2480, heightPx = 3508;
    const double imageMb = double(widthPx) * heightPx * 4 / 1e6;
    for (const char *suffix : {"bmp", "png"}) {
        const QString floorPath = dir + QStringLiteral("/bench_saveimage_floor.") + QLatin1String(suffix);
        const QString path = dir + QStringLiteral("/bench_saveimage.") + QLatin1String(suffix);
        const qint64 floor = benchBestOf(benchSiRounds, [&]() {
            QImage image(widthPx, heightPx, QImage::Format_RGB32);
            image.fill(Qt::white);
            image.save(floorPath);
        });
        bool written = true;
        QString message;
        const qint64 save = benchBestOf(benchSiRounds, [&]() {
            pdmvSaveImage dialog(scene.host.get(), nullptr);
            written = dialog.saveTo(path, 210, 297, 300, &message) && written;
        });
        const QImage saved(path);
        // The memory a save adds at its peak, with the peak reset just before.
        benchResetPeak();
        const long before = benchStatusKb("VmRSS:");
        {
            pdmvSaveImage dialog(scene.host.get(), nullptr);
            written = dialog.saveTo(path, 210, 297, 300, &message) && written;
        }
        const long peak = benchStatusKb("VmHWM:");
        const double addedMb = double(peak - before) * 1024 / 1e6;
        const bool sizeOk = written && saved.width() == widthPx && saved.height() == heightPx;
        const bool memoryOk = addedMb <= 1.5 * imageMb;
        holds = holds && memoryOk;
        check.expect(sizeOk, "the %s page is %dx%d, not %dx%d", suffix, saved.width(), saved.height(), widthPx,
                     heightPx);
        check.expect(benchImageInk(saved) > 0, "the %s page is blank", suffix);
        pages[page++] = saved;
        std::printf("A4 at 300 dpi as %s (%dx%d: %s): %.1f ms; a white image made and written by Qt %.1f ms (no "
                    "ratio); memory added at the peak %.1f MB for an image of %.1f MB (%.2fx, bound 1.5x: %s)\n",
                    suffix, saved.width(), saved.height(), sizeOk ? "right size" : "WRONG", double(save) / 1e6,
                    double(floor) / 1e6, addedMb, imageMb, addedMb / imageMb, memoryOk ? "holds" : "FAILS");
        QFile::remove(path);
        QFile::remove(floorPath);
    }

    benchSpoil(&pages[1]);
    const qint64 pageDiffer = benchImageDifference(pages[0], pages[1]);
    check.expect(pageDiffer == 0, "the PNG page differs from the BMP page in %lld pixels",
                 static_cast<long long>(pageDiffer));

    // The datum alignment.
    PdmvWellTaskManager *tasks = scene.tasks;
    tasks->setInteraction(32);
    PdmvTaskAlignDatum *align = tasks->alignDatumTask();
    SgArea *wells = scene.graphic()->findArea("wellTracks1");
    if (tasks->currentMode() != 32 || !align || !wells) {
        std::fprintf(stderr, "no datum alignment\n");
        return 1;
    }
    SgGraphic *g = scene.graphic();
    const int h = canvas->height();
    const qint64 floor = benchBestOf(benchSiRounds, [&]() { canvas->repaint(); });
    // Three picks on the screen, then the moving line.
    for (double f : {0.2, 0.4, 0.6}) {
        const QPoint p = benchSiPoint(wells, 0.5, f, h);
        g->mouseButtonEvent(p.x(), p.y(), 0, true, false, false, false);
    }
    int step = 0;
    const int moves = 200;
    const qint64 moved = benchBestOf(benchSiRounds, [&]() {
        for (int i = 0; i < moves; ++i, ++step) {
            const QPoint p = benchSiPoint(wells, 0.5, 0.1 + 0.8 * double(step % 97) / 97.0, h);
            g->mouseMoveEvent(p.x(), p.y(), false, false, false);
        }
    }) / moves;
    const bool moveOk = moved < 16000000;
    holds = holds && moveOk;
    std::printf("datum alignment, one mouse move with three picks drawn: %.3f ms beside %.3f ms for a repaint that "
                "copies the picture (no ratio); bound 16 ms: %s\n",
                double(moved) / 1e6, double(floor) / 1e6, moveOk ? "holds" : "FAILS");
    struct Measure
    {
        const char *what;
        std::function<void()> step;
    };
    const QPoint pick = benchSiPoint(wells, 0.5, 0.3, h);
    const Measure measures[] = {
        {"a pick", [&]() { g->mouseButtonEvent(pick.x(), pick.y(), 0, true, false, false, false); }},
        {"Escape with picks drawn",
         [&]() {
             g->mouseButtonEvent(pick.x(), pick.y(), 0, true, false, false, false);
             g->keyPressEvent(Sg::KEY_ESCAPE, false, false, false);
         }},
        {"a right-click that ends the alignment",
         [&]() {
             tasks->setInteraction(32);
             g->mouseButtonEvent(pick.x(), pick.y(), 0, true, false, false, false);
             g->mouseButtonEvent(pick.x(), pick.y(), 2, true, false, false, false);
         }},
        {"a full repaint with picks drawn",
         [&]() {
             tasks->setInteraction(32);
             g->mouseButtonEvent(pick.x(), pick.y(), 0, true, false, false, false);
             scene.host->refresh(true);
             canvas->repaint();
         }},
    };
    for (const Measure &m : measures) {
        const qint64 ns = benchBestOf(benchSiRounds, [&]() {
            m.step();
            canvas->repaint();
        });
        const bool ok = ns < 200000000;
        holds = holds && ok;
        std::printf("%s: %.2f ms; bound 200 ms: %s\n", m.what, double(ns) / 1e6, ok ? "holds" : "FAILS");
    }

    // The chart configuration dialog.
    PdmvTstChart chart;
    QString chartError;
    if (!chart.build(&chartError)) {
        std::fprintf(stderr, "%s\n", qPrintable(chartError));
        return 1;
    }
    chart.host.canvas.resize(520, 460);
    chart.host.canvas.show();
    chart.host.canvas.repaint();
    const qint64 dialogFloor = benchBestOf(benchSiRounds, [&]() {
        QDialog plain;
        auto *tabs = new QTabWidget(&plain);
        for (const char *name : {"Geral", "Eixos", "Grid"})
            tabs->addTab(new QWidget, QLatin1String(name));
        (new QVBoxLayout(&plain))->addWidget(tabs);
        plain.show();
        QApplication::processEvents();
    });
    const qint64 opened = benchBestOf(benchSiRounds, [&]() {
        PdmvDisplayConfigDlg dialog;
        dialog.setup({chart.newSet()}, {}, {}, false, true, true, true);
        dialog.show();
        QApplication::processEvents();
    });
    int edit = 0;
    const qint64 applied = benchBestOf(benchSiRounds, [&]() {
        PdmvDisplayConfigDlg dialog;
        dialog.setup({chart.newSet()}, {}, {}, false, true, true, true);
        PdmvDisplayConfigWgt *page = dialog.configWidget();
        page->_titleTextLed->setText(QStringLiteral("Gráfico %1").arg(++edit));
        page->_axesLimitsManualRdb->setChecked(true);
        page->_axesLimitsFirstLed->setText(QString::number(edit));
        page->_axesLimitsLastLed->setText(QStringLiteral("100"));
        dialog.okPressed();
        chart.host.canvas.repaint();
    });
    check.expect(chart.title->text() == QStringLiteral("Gráfico %1").arg(benchSpoilt(edit)).toStdString(),
                 "the chart's title after \"Ok\" is \"%s\"", chart.title->text().c_str());
    for (const auto &m : {std::make_pair("opening the chart configuration", opened),
                          std::make_pair("the chart configuration made, a title and limits changed, Ok and the "
                                         "canvas repainted", applied)}) {
        const bool ok = m.second < 200000000;
        holds = holds && ok;
        std::printf("%s: %.2f ms beside %.2f ms for a plain three-page dialog (no ratio); bound 200 ms: %s\n",
                    m.first, double(m.second) / 1e6, double(dialogFloor) / 1e6, ok ? "holds" : "FAILS");
    }
    check.report();
    return check.exitCode(holds ? 0 : 2);
}
