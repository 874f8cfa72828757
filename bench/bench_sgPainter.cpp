// Unantialiased lines into a 1920 × 1080 image through SgPainter, against a bare
// QPainter::drawLine loop on the same image and QPainter in the same run; the two pictures of
// one pass each are compared pixel for pixel.
#include "benchOutputC.h"

#include <sgPainter.h>
#include <sgPen.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

namespace {

struct BenchSgLine
{
    int x1, y1, x2, y2;
};

constexpr int benchSgWidth = 1920;
constexpr int benchSgHeight = 1080;
constexpr int benchSgLines = 2000000;
constexpr int benchSgRounds = 5;

// Processor time of this thread: on a machine shared with builds the wall clock mostly measures
// the others.
double benchSgCpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget widget;
    widget.resize(benchSgWidth, benchSgHeight);
    SgPainter painter(&widget);
    painter.setResolution(96, 96);
    painter.begin();
    SgPen pen(SgColor::dark_blue, LS_CONTINUOUS, 0, PIXELS);
    painter.setPen(&pen);

    // Short lines (up to 24 pixels each way) anywhere on the image, the same for both loops.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> xs(0, benchSgWidth - 1), ys(0, benchSgHeight - 1), d(-24, 24);
    std::vector<BenchSgLine> lines(benchSgLines);
    for (BenchSgLine &l : lines) {
        l.x1 = xs(random);
        l.y1 = ys(random);
        l.x2 = std::clamp(l.x1 + d(random), 0, benchSgWidth - 1);
        l.y2 = std::clamp(l.y1 + d(random), 0, benchSgHeight - 1);
    }
    QPainter *qp = painter.qPainter();
    const int H = painter.deviceTop();
    double bestSg = 1e30, bestQt = 1e30, cpuSg = 1e30, cpuQt = 1e30;
    // Alternating rounds, the best of each: the machine is shared with other builds.
    for (int round = 0; round < benchSgRounds; ++round) {
        QElapsedTimer timer;
        // The pen SgPainter applies: cosmetic, solid, flat cap (the same pixels).
        QPen floorPen(QColor(0, 0, 128), 0);
        floorPen.setCapStyle(Qt::FlatCap);
        qp->setPen(floorPen);
        double cpu = benchSgCpuSeconds();
        timer.start();
        for (const BenchSgLine &l : lines)
            qp->drawLine(l.x1, H - l.y1, l.x2, H - l.y2);
        bestQt = std::min(bestQt, timer.nsecsElapsed() / 1e9);
        cpuQt = std::min(cpuQt, benchSgCpuSeconds() - cpu);
        pen.setModified();
        cpu = benchSgCpuSeconds();
        timer.restart();
        for (const BenchSgLine &l : lines)
            painter.drawLine(l.x1, l.y1, l.x2, l.y2);
        bestSg = std::min(bestSg, timer.nsecsElapsed() / 1e9);
        cpuSg = std::min(cpuSg, benchSgCpuSeconds() - cpu);
    }
    // One pass of each on a cleared image: the same pixels.
    const QColor background(Qt::white);
    QImage *screen = painter.screenImage();
    QPen floorPen(QColor(0, 0, 128), 0);
    floorPen.setCapStyle(Qt::FlatCap);
    screen->fill(background);
    qp->setPen(floorPen);
    for (const BenchSgLine &l : lines)
        qp->drawLine(l.x1, H - l.y1, l.x2, H - l.y2);
    const QImage floorImage = screen->copy();
    screen->fill(background);
    pen.setModified();
    for (const BenchSgLine &l : lines)
        painter.drawLine(l.x1, l.y1, l.x2, l.y2);
    BenchOutputCheck check;
    benchExpectSamePicture(&check, screen->copy(), floorImage, "SgPainter's lines");
    std::printf("SgPainter::drawLine, %d unantialiased lines (<= 24 px) into %dx%d, processor time: "
                "%.2f M lines/s; floor: bare QPainter::drawLine %.2f M lines/s; ratio %.2f "
                "(aim: >= 5 M/s, ratio <= 1.5)\n",
                benchSgLines, benchSgWidth, benchSgHeight, benchSgLines / cpuSg / 1e6,
                benchSgLines / cpuQt / 1e6, cpuSg / cpuQt);
    std::printf("SgPainter::drawLine, the same lines, wall clock: %.2f M lines/s; floor: bare "
                "QPainter::drawLine %.2f M lines/s; ratio %.2f\n",
                benchSgLines / bestSg / 1e6, benchSgLines / bestQt / 1e6, bestSg / bestQt);
    check.report();
    return check.exitCode();
}
