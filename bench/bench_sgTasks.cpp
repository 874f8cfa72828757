// Speed of the interaction tasks, against floors measured in the same run:
// - a mouse move with the locator over a 1600 x 1000 graphic of 20 plot areas (each with its
//   axis drawn in an axis area, so that every move also moves two tips), against the same
//   exclusive-or lines by plain loops, two tip-sized backgrounds put back and saved, and two
//   boxes with the values' texts drawn with a plain QPainter (the texts compared with the tips',
//   exit 1 on a difference); no area may be drawn again by a move;
// - one wheel zoom step (Ctrl, x 0.75) with the redraw of a 100,000-point cross plot, against
//   the plain redraw of the same plot and a plain QPainter drawing as many marks;
// - 100,000 circle marks in 1,000 colours against the same in one colour.
#include "benchCallgrind.h"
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
#include "sgTextBox.h"
#include "sgTip.h"
#include "sgFont.h"
#include "sgStyle.h"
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
    SgtLocatorTask *locator = nullptr;
    SgAxe *depth = nullptr;
    std::vector<SgPlotArea *> tracks;

    BenchTracksScene()
    {
        widget.resize(1600, 1000);
        graphic = std::make_unique<SgGraphic>("bench", &widget);
        graphic->painter()->setResolution(96, 96);
        graphic->setMinimumSize(1, 1, 0);
        SgGraphic *g = graphic.get();
        depth = new SgAxe("depth", SgAxe::X_AXE, SgAxe::VERTICAL, false, "m");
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
            tracks.push_back(area);
            new SgAxeArea(g, "header", left, right, top, g->topGuideline(), axe);
            left = right;
        }
        manager = new SgtTaskManagerBase(g);
        locator = new SgtLocatorTask(g, g->painter());
        manager->setTask(Sg::IM_LOCATOR, locator);
        g->setTaskManager(manager);
        g->resize();
        g->redraw();
    }
};

// The locator's floor for one track: the value at a device pixel by the track's linear scales
// (its device rectangle and its axes' limits, depth along the rows), as the tips show it.
struct BenchLocatorTrack
{
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double depth1 = 0, depth2 = 0, value1 = 0, value2 = 0;

    void texts(int x, int y, char *depth, char *value) const
    {
        const double sx = (x2 - x1) / (value2 - value1), ox = x1 - value1 * sx;
        const double sy = (y2 - y1) / (depth2 - depth1), oy = y1 - depth1 * sy;
        std::snprintf(depth, 32, "%.1f", (y - oy) / sy);
        std::snprintf(value, 32, "%.1f", (x - ox) / sx);
    }
};

// False when a move's tips show other texts than the floor's.
bool benchLocatorMoves()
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
    // What the tips show along the path, move by move (untimed).
    SgtLocatorTask *locator = s.locator;
    std::vector<std::string> shown;
    int textSize = 8;
    for (const QPoint &p : path) {
        s.graphic->mouseMoveEvent(p.x(), p.y(), false, false, false);
        for (SgTip *tip : locator->tips()) {
            shown.push_back(tip ? tip->textBox()->text() : std::string());
            if (tip)
                textSize = tip->style()->font()->size();
        }
    }
    const long long moveIr = benchCallgrindCount("locator moves", [&] {
        for (const QPoint &p : path)
            s.graphic->mouseMoveEvent(p.x(), p.y(), false, false, false);
    });
    s.manager->setInteraction(Sg::IM_NONE);

    // The floor: on a copy of the image (the toolkit's painter stays active on its own), per
    // move what the locator does: the two tips' backgrounds put back, the exclusive-or lines
    // erased and drawn again by plain loops (2 pixels wide, across the track and along its 920
    // rows), the values at the pixel worked out and written as the tips write them, the two
    // tip-sized backgrounds saved at the new places, each tip's box filled and framed and its
    // text drawn with a plain QPainter in the tips' font.
    BenchLocatorTrack track;
    s.tracks[4]->transformation()->deviceRect(&track.x1, &track.x2, &track.y1, &track.y2);
    s.depth->limits(&track.depth1, &track.depth2);
    s.tracks[4]->axes().front()->limits(&track.value1, &track.value2);
    QImage copy = s.graphic->painter()->screenImage()->copy();
    quint32 *bits = reinterpret_cast<quint32 *>(copy.bits());
    const qsizetype stride = copy.bytesPerLine() / 4;
    auto xorRect = [&](int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                bits[y * stride + x] ^= 0x00ffffffu;
    };
    const int tipW = 42, tipH = 21;
    QPixmap a(tipW + 5, tipH + 5), b(tipW + 5, tipH + 5);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(textSize);
    std::vector<std::string> plain;
    const auto floorRound = [&] {
        plain.clear();
        QPainter painter(&copy);
        painter.setFont(font);
        QPoint last(-1, -1);
        char depth[32], value[32];
        for (const QPoint &p : path) {
            if (last.x() >= 0) {
                painter.drawPixmap(10, last.y() - 13, a);
                painter.drawPixmap(last.x() - 23, 40, b);
                xorRect(last.x() - 38, last.y() - 1, last.x() + 38, last.y());
                xorRect(last.x() - 1, 80, last.x(), 999);
            }
            xorRect(p.x() - 38, p.y() - 1, p.x() + 38, p.y());
            xorRect(p.x() - 1, 80, p.x(), 999);
            track.texts(p.x(), 999 - p.y(), depth, value);
            plain.emplace_back(depth);
            plain.emplace_back(value);
            QPainter pa(&a), pb(&b);
            pa.setCompositionMode(QPainter::CompositionMode_Source);
            pb.setCompositionMode(QPainter::CompositionMode_Source);
            pa.drawImage(0, 0, copy, 10, p.y() - 13, tipW + 5, tipH + 5);
            pb.drawImage(0, 0, copy, p.x() - 23, 40, tipW + 5, tipH + 5);
            pa.end();
            pb.end();
            const QRect boxes[2] = {QRect(12, p.y() - 11, tipW, tipH), QRect(p.x() - 21, 42, tipW, tipH)};
            const char *texts[2] = {depth, value};
            for (int t = 0; t < 2; ++t) {
                painter.setPen(Qt::black);
                painter.setBrush(QColor(255, 255, 128));
                painter.drawRect(boxes[t]);
                painter.drawText(QPoint(boxes[t].left() + 3, boxes[t].bottom() - 5), QString::fromLatin1(texts[t]));
            }
            last = p;
        }
    };
    const qint64 floorNs = benchBestOf(5, floorRound);
    // Under callgrind (see benchCallgrind.h) one round of each in instructions too.
    const long long floorIr = benchCallgrindCount("locator floor", floorRound);
    int differ = 0, first = -1;
    for (size_t i = 0; i < std::max(shown.size(), plain.size()); ++i) {
        if ((i >= shown.size() || i >= plain.size() || shown[i] != plain[i]) && differ++ == 0)
            first = int(i);
    }
    std::printf("locator move in one of 20 tracks, two tips: %.4f ms per move (target 2 ms), floor %.4f ms, "
                "ratio %.2f; moving across the tracks %.4f ms per move (%.2f x that floor, which makes no tip anew: not "
                "the same work); areas drawn again by "
                "%d moves: %d\n",
                ns / 1e6 / moves, floorNs / 1e6 / moves, double(ns) / double(floorNs), acrossNs / 1e6 / moves,
                double(acrossNs) / double(floorNs), moves * 10, draws);
    if (moveIr > 0 && floorIr > 0)
        std::printf("  instructions of the %d moves %lld, of the floor %lld: ratio %.2f\n", moves, moveIr, floorIr,
                    double(moveIr) / double(floorIr));
    if (differ)
        std::printf("  tip texts DIFFER in %d of %zu, the first (move %d): '%s' against '%s'\n", differ, shown.size(),
                    first / 2, first < int(shown.size()) ? shown[size_t(first)].c_str() : "",
                    first < int(plain.size()) ? plain[size_t(first)].c_str() : "");
    else
        std::printf("  tip texts equal (%zu, font %d pt)\n", shown.size(), textSize);
    return differ == 0;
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
    const bool sameTips = benchLocatorMoves();
    benchWheelZoom();
    benchMarkLooks();
    return sameTips ? 0 : 1;
}
