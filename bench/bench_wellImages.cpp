// The costs of the project's pictures: reading a 20000 x 4000 JPEG cut as stored against a bare
// QImageReader read of the same cut (its clip rectangle) under the same allocation limit (time,
// and the peak memory against the whole picture's decoded size), the two pictures compared pixel
// for pixel; one apply of
// the properties of 500 images through the manager (every image's limits read back); and the
// limits dialog's repaint beside one bare drawImage of its picture (no ratio: the dialog also
// draws its marks and band).
#include "benchMemory.h"
#include "benchOutputC.h"
#include "benchTiming.h"
#include "imageFixture.h"
#include "pdmGroupIndexRef.h"
#include "pdmfmUndoImage.h"
#include "pdmuUndoManager.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "pdmfmSelectImageLimitsDlg.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestSettingsSandbox sandbox;
    QString message;
    if (!zornaTestInitUnits(&message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    TstImageProject p;
    if (!p.open(&message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    PdmfmImageManager *images = p.images.get();

    // A scanned log of 20000 x 4000 pixels, bands and a grid.
    const QString jpeg = p.path(QStringLiteral("perfil.jpg"));
    {
        QImage scan(4000, 20000, QImage::Format_RGB32);
        scan.fill(Qt::white);
        QPainter painter(&scan);
        for (int y = 0; y < scan.height(); y += 50)
            painter.fillRect(0, y, scan.width(), 25, QColor::fromHsv((y / 50) % 360, 120, 220));
        painter.end();
        scan.save(jpeg, "JPEG", 85);
    }
    const QString id = tstImportImage(images, jpeg, PdmSharedWell(), &message);
    if (id.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    // The stored cut keeps most of the picture.
    images->setCutImagePosition(images->imageRef(id), 100, 19900, 50, 3950);
    qint64 bytes = 0;
    QImage ours;
    benchResetPeak();
    const long before = benchStatusKb("VmRSS:");
    const qint64 load = benchBestOf(3, [&] {
        QString error;
        ours = QImage();
        ours = *images->loadImage(id, &error, true);
        bytes = ours.sizeInBytes();
    });
    const long peakLoad = benchStatusKb("VmHWM:") - before;
    benchResetPeak();
    const long beforeBare = benchStatusKb("VmRSS:");
    qint64 decoded = 0;
    QImage plain;
    const qint64 bare = benchBestOf(3, [&] {
        plain = QImage();
        QImageReader reader(jpeg);
        reader.setAllocationLimit(PdmfmImageManager::pictureAllocationLimit);
        // The whole picture's decoded size, 32 bits a pixel; the stored cut read alone: columns 50 to
        // 3950, rows 100 to 19900.
        decoded = qint64(reader.size().width()) * reader.size().height() * 4;
        reader.setClipRect(QRect(50, 100, 3900, 19800));
        plain = reader.read();
    });
    BenchOutputCheck check;
    benchSpoil(&ours);
    const qint64 differing = benchImageDifference(ours, plain);
    check.expect(differing == 0, "the cut read: %lld pixels differ from the plain read's cut (%dx%d against %dx%d)",
                 static_cast<long long>(differing), ours.width(), ours.height(), plain.width(), plain.height());
    const long peakBare = benchStatusKb("VmHWM:") - beforeBare;
    std::printf("loadImage(applyCut) 20000x4000 JPEG: %.1f ms; bare QImageReader::read of the cut %.1f ms; "
                "ratio %.2f (<= 1.3)\n",
                load / 1e6, bare / 1e6, double(load) / double(bare));
    std::printf("peak RSS growth: loadImage %.0f MB, bare read %.0f MB, decoded %.0f MB, cut %.0f MB; "
                "loadImage / decoded %.2f (<= 1.5)\n",
                peakLoad / 1024.0, peakBare / 1024.0, decoded / 1048576.0, bytes / 1048576.0,
                peakLoad * 1024.0 / double(decoded));

    // 500 images, one apply of new limits for all of them.
    QList<QString> ids;
    for (int i = 0; i < 500; ++i)
        ids << tstAddImage(images, p.path(QString()), QStringLiteral("foto%1").arg(i), PdmSharedWell());
    PdmuUndoManager::instance()->clear();
    int round = 0;
    const qint64 apply = benchBestOf(5, [&] {
        ++round;
        auto *parent = new PdmfmUndoImage::group(QStringLiteral("propriedades"));
        for (const QString &image : ids) {
            const PdmfmImageProperties old = images->imageData(image);
            PdmfmImageProperties changed = old;
            changed.upperLimit = 1000 + round;
            changed.lowerLimit = 1200 + round;
            changed.verticalUnit = Unit(QStringLiteral("m"));
            new PdmfmUndoImage::updateImageProperties(images, image, changed, old, parent);
        }
        PdmuUndoManager::instance()->pushCommand(parent);
    });
    int applied = 0;
    for (const QString &image : ids) {
        const PdmfmImageProperties now = images->imageData(image);
        applied += now.upperLimit == benchSpoilt(1000 + round) && now.lowerLimit == 1200 + round ? 1 : 0;
    }
    check.expect(applied == ids.size(), "%d of %d images show the limits applied", applied, int(ids.size()));
    std::printf("setImageProperties for 500 images in one apply: %.1f ms (< 100)\n", apply / 1e6);

    // One repaint of the limits dialog (marks and band on a 4000 x 2000 scan) against one bare
    // drawImage of that picture at zoom 1.
    QImage scan(4000, 2000, QImage::Format_RGB32);
    scan.fill(QColor(230, 220, 200));
    const QString scanPath = p.path(QStringLiteral("carta.png"));
    scan.save(scanPath);
    const QString scanId = tstImportImage(images, scanPath, PdmSharedWell(), &message);
    PdmfmSelectImageLimitsDlg limits(images, images->imageRef(scanId));
    limits.setPixelPoints(100, 200, 3900, 1800);
    limits.paintImage();
    const qint64 repaint = benchBestOf(5, [&] { limits.paintImage(); });
    QImage target(4000, 2000, QImage::Format_RGB32);
    const qint64 draw = benchBestOf(5, [&] {
        QPainter painter(&target);
        painter.drawImage(0, 0, scan);
    });
    std::printf("limits dialog repaint %.1f ms; bare drawImage %.1f ms (no ratio)\n", repaint / 1e6, draw / 1e6);
    PdmuUndoManager::instance()->clear();
    check.report();
    return check.exitCode();
}
