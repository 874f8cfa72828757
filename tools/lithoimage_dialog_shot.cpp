// The lithology image interpreter dialog after "Classificar", on a legend and a track painted
// from the configuration's lithology patterns (screenshots):
//   lithoimage_dialog_shot <out folder> [--grab dialog.png] [--seconds n]
// Writes legend.png and track.png into the folder (inputs for lithoimage_classify), opens the
// dialog, picks both pictures, ties the legend items and classifies. With --grab the dialog is
// saved and the program ends; otherwise it stays up for n seconds (default 20).
#include "liInputDlg.h"
#include "liLegendItem.h"
#include "liLegendListWidget.h"
#include "lithology.h"
#include "lithologyManagerBase.h"
#include "lithologyTreeModel.h"
#include "pdmDataManager.h"
#include "pdmfmImageManager.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include <clocale>
#include <cstdio>

namespace {

struct ShotLithology
{
    int id;
    const char *name;
    const char *pattern;
};

const ShotLithology shotLithologies[] = {{1, "Arenito", "sandstone"}, {2, "Folhelho", "shale"},
                                         {3, "Calcário", "limestone"}, {4, "Dolomito", "dolomite"},
                                         {5, "Carvão", "coal"},         {6, "Siltito", "siltstone"}};

// The tile over white, opaque, as a scanner sees it.
QImage shotTile(const QString &file)
{
    const QImage tile(file);
    QImage opaque(tile.size().isEmpty() ? QSize(16, 16) : tile.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, tile);
    return opaque;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: lithoimage_dialog_shot <out folder> [--grab dialog.png] [--seconds n]\n");
        return 2;
    }
    const QDir out(args.at(1));
    QDir().mkpath(out.path());
    const QString grab = args.indexOf(QStringLiteral("--grab")) > 0 ? args.value(args.indexOf(QStringLiteral("--grab")) + 1)
                                                                     : QString();
    const int seconds = args.indexOf(QStringLiteral("--seconds")) > 0
        ? args.value(args.indexOf(QStringLiteral("--seconds")) + 1).toInt()
        : 20;
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::fprintf(stderr, "units: %s\n", qPrintable(error));
        return 1;
    }

    LithologyManagerBase catalogue;
    catalogue.addLithology(Lithology(0, -1, QStringLiteral("Padrão"), QStringLiteral("P")), true);
    QList<QImage> tiles;
    for (const ShotLithology &l : shotLithologies) {
        const QString file = QStringLiteral(ZORNA_CONFIG_DIR "/Patterns/%1.png").arg(QLatin1String(l.pattern));
        auto *pattern = new LithologyPattern(QFileInfo(file), LithologyManagerBase::locationText(
                                                                  LithologyManagerBase::systemLocation));
        catalogue.addPattern(pattern, true);
        catalogue.addLithology(Lithology(l.id, -1, QString::fromUtf8(l.name), QString::fromUtf8(l.name).left(3),
                                         QLatin1String(l.pattern)),
                               true);
        tiles.append(shotTile(file));
    }
    catalogue.treeModel()->rebuild();

    // The legend: one framed block per lithology with its name beside it.
    const int count = int(tiles.size());
    QImage legend(360, 40 + count * 90, QImage::Format_RGB32);
    legend.fill(Qt::white);
    {
        QPainter painter(&legend);
        for (int i = 0; i < count; ++i) {
            const QRect block(20, 20 + i * 90, 124, 64);
            painter.fillRect(block, Qt::black);
            painter.fillRect(block.adjusted(2, 2, -2, -2), QBrush(tiles.at(i)));
            painter.setPen(Qt::black);
            painter.drawText(QPoint(170, block.center().y() + 5), QString::fromUtf8(shotLithologies[i].name));
        }
    }
    // The track: intervals of 30 to 150 rows between one-row black lines.
    QRandomGenerator random(75);
    QList<int> heights;
    QList<int> kinds;
    int height = 0;
    while (height < 1400) {
        heights.append(30 + int(random.bounded(121)));
        kinds.append(int(random.bounded(count)));
        height += heights.last() + 1;
    }
    QImage track(260, height - 1, QImage::Format_RGB32);
    track.fill(Qt::black);
    {
        QPainter painter(&track);
        int y = 0;
        for (int i = 0; i < heights.size(); ++i) {
            painter.fillRect(QRect(0, y, track.width(), std::min(heights.at(i), track.height() - y)),
                             QBrush(tiles.at(kinds.at(i))));
            y += heights.at(i) + 1;
        }
    }
    const QString legendPath = out.filePath(QStringLiteral("legend.png"));
    const QString trackPath = out.filePath(QStringLiteral("track.png"));
    legend.save(legendPath);
    track.save(trackPath);

    PdmDataManager dataManager;
    PdmfmImageManager images;
    // The two pictures, taken from disk in turn.
    struct Chooser : PdmfmImageDialogs
    {
        QStringList chosen;
        QString selectImage(PdmfmImageManager *, QString *imageId, const PdmSharedWell &, bool, QObject *) override
        {
            if (imageId)
                imageId->clear();
            return chosen.isEmpty() ? QString() : chosen.takeFirst();
        }
        QStringList selectImages(PdmfmImageManager *, const PdmSharedWell &, bool, const QStringList &ticked,
                                 QObject *) override
        {
            return ticked;
        }
        void warning(const QString &, const QString &) override {}
    } chooser;
    chooser.chosen = QStringList{legendPath, trackPath};
    PdmfmImageManager::setDialogs(&chooser);
    LiInputDlg dialog(&dataManager, &images, &catalogue, dataManager.semanticManager());
    dialog.resize(1180, 740);
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("selectLegend"))->click();
    dialog.findChild<QPushButton *>(QStringLiteral("selectTrack"))->click();
    // Legend items are numbered in raster order: block i is lithology i + 1; one stays untied.
    for (auto it = dialog.legend().begin(); it != dialog.legend().end(); ++it)
        if (it.key() < count - 1)
            it.value()->lithologyId = shotLithologies[it.key()].id;
    // As a drop on the list does: the list shows the ties.
    dialog.findChild<LiLegendListWidget *>(QStringLiteral("legendListWidget"))->setLegend(dialog.legend(), true, true);
    dialog.findChild<QPushButton *>(QStringLiteral("classify"))->click();
    int unclassified = 0;
    for (const auto &segment : dialog.segments())
        unclassified += segment->number == -1 ? 1 : 0;
    std::printf("legend items: %d, segments: %d, unclassified: %d\n", int(dialog.legend().size()),
                int(dialog.segments().size()), unclassified);
    if (!grab.isEmpty()) {
        QApplication::processEvents();
        return dialog.grab().save(grab) ? 0 : 1;
    }
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return app.exec();
}
