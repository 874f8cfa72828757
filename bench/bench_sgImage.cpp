// First and cached draw of an 8,000 × 8,000 image into a 1600 × 1000 canvas through SgImage,
// against bare Qt doing the same work in the same run: building and scaling the picture for the
// first draw, blitting that scaled picture for the cached one. The canvas after each is compared
// pixel for pixel with the floor's picture.
#include "benchOutputC.h"
#include "benchTiming.h"

#include <sgImage.h>
#include <sgPainter.h>
#include <sgTransformation.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int benchImageSide = 8000;
constexpr int benchCanvasWidth = 1600;
constexpr int benchCanvasHeight = 1000;

double benchMs(qint64 ns)
{
    return ns / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.bmp"));
    {
        // A gradient with a pattern, so that scaling has work to do.
        QImage picture(benchImageSide, benchImageSide, QImage::Format_RGB32);
        for (int y = 0; y < benchImageSide; ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < benchImageSide; ++x)
                line[x] = qRgb(x * 255 / benchImageSide, y * 255 / benchImageSide, ((x ^ y) & 64) ? 200 : 40);
        }
        if (!picture.save(path, "BMP")) {
            std::fprintf(stderr, "bench_sgImage: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    QWidget widget;
    widget.resize(benchCanvasWidth, benchCanvasHeight);
    SgPainter painter(&widget);
    painter.setResolution(96, 96);
    painter.begin();
    SgTransformation t;
    t.setDeviceRect(0, benchCanvasWidth - 1, 0, benchCanvasHeight - 1);
    t.setWorldWindow(0, 1, 0, 1);
    painter.pushTransformation(&t);

    SgImage image("big");
    QElapsedTimer loadTimer;
    loadTimer.start();
    QString message;
    if (!image.loadImage(path.toStdString(), &message)) {
        std::fprintf(stderr, "bench_sgImage: %s\n", qPrintable(message));
        return 1;
    }
    const qint64 loadNs = loadTimer.nsecsElapsed();

    const qint64 firstNs = benchBestOf(3, [&] {
        image.removeImageFromCache();
        image.draw(&painter);
    });
    image.draw(&painter);
    const QImage firstPicture = painter.screenImage()->copy();
    const int builtBefore = painter.imagesBuilt();
    const qint64 cachedNs = benchBestOf(20, [&] { image.draw(&painter); });
    QImage cachedPicture = painter.screenImage()->copy();
    const bool cacheHit = painter.imagesBuilt() == builtBefore;
    // The cached draw did draw: the canvas's middle shows the picture's middle.
    const QColor middle = painter.screenImage()->pixelColor(benchCanvasWidth / 2, benchCanvasHeight / 2);
    const bool drawn = qAbs(middle.red() - 127) < 8 && qAbs(middle.green() - 127) < 8;
    image.setAlpha(128);
    const qint64 fadedNs = benchBestOf(20, [&] { image.draw(&painter); });

    // Floors: the same picture built from the four channels and scaled by Qt alone; that scaled
    // picture blitted.
    const SgImageChannels &ch = image.channels();
    QImage floorTarget(benchCanvasWidth, benchCanvasHeight, QImage::Format_ARGB32_Premultiplied);
    floorTarget.fill(Qt::white);
    QImage floorScaled;
    const qint64 firstFloorNs = benchBestOf(3, [&] {
        QImage picture(ch.width(), ch.height(), QImage::Format_ARGB32);
        for (int r = 0; r < ch.height(); ++r) {
            QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(ch.height() - 1 - r));
            const size_t o = size_t(r) * size_t(ch.width());
            for (int c = 0; c < ch.width(); ++c)
                line[c] = qRgba(ch.red()[o + c], ch.green()[o + c], ch.blue()[o + c], ch.alpha()[o + c]);
        }
        const QImage scaled = picture.scaled(benchCanvasWidth, benchCanvasHeight, Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation);
        QPainter p(&floorTarget);
        p.drawImage(0, 0, scaled);
        floorScaled = scaled;
    });
    const QImage floorFirst = floorTarget.copy();
    painter.popTransformation();
    const qint64 blitFloorNs = benchBestOf(20, [&] {
        QPainter p(&floorTarget);
        p.drawImage(0, 0, floorScaled);
    });
    BenchOutputCheck check;
    benchSpoil(&cachedPicture);
    const qint64 firstDiffer = benchImageDifference(firstPicture, floorFirst);
    const qint64 cachedDiffer = benchImageDifference(cachedPicture, floorTarget);
    check.expect(firstDiffer == 0, "first draw: %lld pixels differ from the floor's",
                 static_cast<long long>(firstDiffer));
    check.expect(cachedDiffer == 0, "cached draw: %lld pixels differ from the floor's",
                 static_cast<long long>(cachedDiffer));

    std::printf("8000 x 8000 image into 1600 x 1000 (%s, %s)\n", cacheHit ? "cache hit" : "CACHE MISSED",
                drawn ? "picture on the canvas" : "PICTURE MISSING");
    std::printf("  load (BMP file into channels): %.1f ms\n", benchMs(loadNs));
    std::printf("  first draw: %.1f ms; floor (build + scale with Qt alone): %.1f ms, ratio %.2f\n", benchMs(firstNs),
                benchMs(firstFloorNs), double(firstNs) / firstFloorNs);
    std::printf("  cached draw: %.2f ms (target 5 ms); floor (blit of the floor's scaled picture): %.2f ms, ratio %.2f\n",
                benchMs(cachedNs), benchMs(blitFloorNs), double(cachedNs) / blitFloorNs);
    std::printf("  cached draw at alpha 128: %.2f ms\n", benchMs(fadedNs));
    check.expect(cacheHit && drawn, "the cached draw %s",
                 cacheHit ? "left the picture out" : "built the picture again");
    check.report();
    return check.exitCode(benchMs(cachedNs) < 5 ? 0 : 2);
}
