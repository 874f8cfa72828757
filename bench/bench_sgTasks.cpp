// Speed of the interaction tasks, against floors measured in the same run:
// - a mouse move with the locator over a 1600 x 1000 graphic of 20 plot areas (each with its
//   axis drawn in an axis area, so that every move also moves two tips), against the same
//   exclusive-or lines by plain loops and two tip-sized pixmaps saved and put back with a plain
//   QPainter; no area may be drawn again by a move;
// - one wheel zoom step (Ctrl, x 0.75) with the redraw of a 100,000-point cross plot, against
//   the plain redraw of the same plot and a plain QPainter drawing as many marks;
// - 100,000 circle marks in 1,000 colours against the same in one colour.
#include "benchTiming.h"
#include "sgBrush.h"
#include "sgPen.h"
#include "sgTransformation.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgFixedGuideline.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgRelativeGuideline.h"
#include "sgtCrossPlotFixture.h"
#include "sgtLocatorTask.h"
#include "sgtTaskManagerBase.h"
#include "sgtZoomTask.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A plot area that counts its draws.
class BenchCountedPlotArea : public SgPlotArea
{
public:
    using SgPlotArea::SgPlotArea;
    void draw(SgPainter *painter) override
    {
        ++draws;
        SgPlotArea::draw(painter);
    }
    static int draws;
};
int BenchCountedPlotArea::draws = 0;

const int benchTasksTracks = 20;

// 20 tracks of 80 pixels on one vertical depth axis (drawn at the left), each track's value
// axis drawn in an axis area above it.
struct BenchTracksScene
{
    QWidget widget;
    std::unique_ptr<SgGraphic> graphic;
    SgtTaskManagerBase *manager = nullptr;

    BenchTracksScene()
    {
        widget.resize(1600, 1000);
        graphic = std::make_unique<SgGraphic>("bench", &widget);
        graphic->painter()->setResolution(96, 96);
        graphic->setMinimumSize(1, 1, 0);
        SgGraphic *g = graphic.get();
        auto *depth = new SgAxe("depth", SgAxe::X_AXE, SgAxe::VERTICAL, false, "m");
        depth->setLimits(3000, 1000);
        auto *top = new SgRelativeGuideline(g, g->bottomGuideline(), g->topGuideline(), 0.92);
        SgGuideline *left = new SgFixedGuideline(g, g->leftGuideline(), 60, PIXELS);
        new SgAxeArea(g, "depthArea", g->leftGuideline(), left, g->bottomGuideline(), top, depth);
        for (int k = 0; k < benchTasksTracks; ++k) {
            SgGuideline *right = new SgFixedGuideline(g, left, 76, PIXELS);
            auto *axe = new SgAxe("v", SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
            axe->setLimits(0, 150);
            auto *area = new BenchCountedPlotArea(g, "track", left, right, g->bottomGuideline(), top, depth, axe,
                                                  k == 0);
            area->setInteraction(true);
            new SgAxeArea(g, "header", left, right, top, g->topGuideline(), axe);
            left = right;
        }
        manager = new SgtTaskManagerBase(g);
        manager->setTask(Sg::IM_LOCATOR, new SgtLocatorTask(g, g->painter()));
        g->setTaskManager(manager);
        g->resize();
        g->redraw();
    }
};

void benchLocatorMoves()
{
    BenchTracksScene s;
    s.manager->setInteraction(Sg::IM_LOCATOR);
    const int moves = 2000;
    // Positions wander inside the fifth track (rows downwards), then through every track, so
    // that about every other move enters another track and makes its tips anew.
    std::vector<QPoint> path, across;
    for (int i = 0; i < moves; ++i) {
        path.emplace_back(62 + 4 * 76 + (i * 7) % 70, 100 + (i * 53) % 800);
        across.emplace_back(62 + (i * 37) % (benchTasksTracks * 76 - 4), 100 + (i * 53) % 800);
    }
    BenchCountedPlotArea::draws = 0;
    const qint64 ns = benchBestOf(5, [&] {
        for (const QPoint &p : path)
            s.graphic->mouseMoveEvent(p.x(), p.y(), false, false, false);
    });
    const qint64 acrossNs = benchBestOf(5, [&] {
        for (const QPoint &p : across)
            s.graphic->mouseMoveEvent(p.x(), p.y(), false, false, false);
    });
    const int draws = BenchCountedPlotArea::draws;
    s.manager->setInteraction(Sg::IM_NONE);

    // The floor: on a copy of the image (the toolkit's painter stays active on its own), per
    // move the same exclusive-or lines erased and drawn by plain loops (2 pixels wide, across
    // the track and along its 920 rows) and two tip-sized pixmaps saved and put back twice.
    QImage copy = s.graphic->painter()->screenImage()->copy();
    quint32 *bits = reinterpret_cast<quint32 *>(copy.bits());
    const qsizetype stride = copy.bytesPerLine() / 4;
    auto xorRect = [&](int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                bits[y * stride + x] ^= 0x00ffffffu;
    };
    QPixmap a(47, 26), b(47, 26);
    const qint64 floorNs = benchBestOf(5, [&] {
        QPainter painter(&copy);
        for (const QPoint &p : path) {
            for (int twice = 0; twice < 2; ++twice) {
                xorRect(p.x() - 38, p.y() - 1, p.x() + 38, p.y());
                xorRect(p.x() - 1, 80, p.x(), 999);
                QPainter pa(&a), pb(&b);
                pa.drawImage(0, 0, copy, 10, p.y() - 13, 47, 26);
                pb.drawImage(0, 0, copy, p.x() - 23, 40, 47, 26);
                pa.end();
                pb.end();
                painter.drawPixmap(10, p.y() - 13, a);
                painter.drawPixmap(p.x() - 23, 40, b);
            }
        }
    });
    std::printf("locator move in one of 20 tracks, two tips: %.4f ms per move (target 2 ms), floor %.4f ms, "
                "ratio %.2f; moving across the tracks %.4f ms per move (ratio %.2f); areas drawn again by "
                "%d moves: %d\n",
                ns / 1e6 / moves, floorNs / 1e6 / moves, double(ns) / double(floorNs), acrossNs / 1e6 / moves,
                double(acrossNs) / double(floorNs), moves * 10, draws);
}

void benchWheelZoom()
{
    QWidget widget;
    widget.resize(800, 600);
    SgtCrossPlotFixture scene(&widget, 100000);
    SgGraphic *g = scene.graphic.get();
    auto *manager = new SgtTaskManagerBase(g);
    manager->setTask(Sg::IM_ZOOM_IN, new SgtZoomTask(g, g->painter()));
    g->setTaskManager(manager);
    g->resize();
    g->redraw();
    const int rounds = 7;
    qint64 best = -1, bestRedraw = -1;
    for (int r = 0; r < rounds; ++r) {
        scene.x->setLimits(0, 0.4);
        scene.y->setLimits(1.9, 2.9);
        QElapsedTimer timer;
        timer.start();
        // Ctrl and the wheel turned back: x 0.75 about the centre, then the redraw.
        g->wheelEvent(400, 300, -120, false, true, false);
        const qint64 ns = timer.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
        timer.restart();
        g->redraw();
        const qint64 redraw = timer.nsecsElapsed();
        if (bestRedraw < 0 || redraw < bestRedraw)
            bestRedraw = redraw;
    }
    double x1 = 0, x2 = 0;
    scene.x->limits(&x1, &x2);
    // A plain QPainter doing what each mark asks of it: an antialiased disc filled, then its
    // antialiased outline, 100,000 times at the same spread on an image of the same size.
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    const int r = g->painter()->mmToPixelsX(2.0) / 2;
    const qint64 plainNs = benchBestOf(rounds, [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        const QPen pen(Qt::black, 0);
        unsigned state = 12345u;
        for (int i = 0; i < 100000; ++i) {
            state = state * 1103515245u + 12345u;
            const int x = int((state >> 8) % 700) + 90;
            state = state * 1103515245u + 12345u;
            const int y = int((state >> 8) % 520) + 10;
            const QRect box(x - r, y - r, 2 * r, 2 * r);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawEllipse(box);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(box);
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
    });
    std::printf("wheel zoom step (x 0.75, x now %.4g .. %.4g) with the redraw of a 100,000-point cross plot: "
                "%.1f ms (target 200 ms); the redraw alone %.1f ms (ratio %.2f); 100,000 antialiased discs and "
                "outlines with a plain QPainter %.1f ms (ratio %.2f)\n",
                x1, x2, best / 1e6, bestRedraw / 1e6, double(best) / double(bestRedraw), plainNs / 1e6,
                double(best) / double(plainNs));
}

// Circle marks of one look are copied from a picture; marks that each look different (a colour
// per point, more looks than the painter keeps pictures of) make a picture per mark: 100,000
// marks in 1,000 colours against the same marks in one colour.
void benchMarkLooks()
{
    QWidget widget;
    widget.resize(800, 600);
    SgPainter painter(&widget);
    painter.setResolution(96, 96);
    painter.begin();
    SgTransformation t;
    t.setDeviceRect(0, 799, 0, 599);
    t.setWorldWindow(0, 799, 0, 599);
    painter.pushTransformation(&t);
    SgPen pen(SgColor::black, LS_CONTINUOUS, 0.1, MM);
    std::vector<std::unique_ptr<SgBrush>> brushes;
    for (int i = 0; i < 1000; ++i)
        brushes.push_back(std::make_unique<SgBrush>(FS_SOLID, SgColor(i % 256, (i * 7) % 256, (i * 13) % 256)));
    auto run = [&](int looks) {
        return benchBestOf(5, [&] {
            painter.screenImage()->fill(Qt::white);
            painter.setPen(&pen);
            for (int i = 0; i < 100000; ++i) {
                painter.setBrush(brushes[size_t(i % looks)].get());
                painter.drawMark(10 + (i * 7) % 780, 10 + (i * 13) % 580, MS_CIRCLE | MS_SOLID_CIRCLE, 2.0, MM);
            }
        });
    };
    const qint64 one = run(1), many = run(1000);
    painter.popTransformation();
    std::printf("100,000 circle marks through the painter: one look %.1f ms, 1,000 looks %.1f ms (ratio %.2f)\n",
                one / 1e6, many / 1e6, double(many) / double(one));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchLocatorMoves();
    benchWheelZoom();
    benchMarkLooks();
    return 0;
}
