// The lithology catalogue's costs: a lithology column of 10,000 intervals over 30 patterns
// painted through the pattern binding at 1600 x 1000 (and again after a pattern save), the
// set-up of an opened project with 500 lithologies and 200 patterns, and a tree rebuild of
// 2,000 lithologies with one filter keystroke. The column and the keystroke against a floor of
// the same run: the same rectangles filled with the same tiles by Qt alone (every row of both
// pictures must be painted), and the rows the filtered tree shows counted by a plain loop over
// the leaf names and their parents (compared with the rows the view reaches). The set-up and the
// rebuild print no ratio (reading the pattern files alone, or matching names, is less work); the
// opened catalogue's lithologies and patterns are compared with the generator's. Exit 1 on a
// difference.
#include "benchCallgrind.h"
#include "benchOutputB.h"
#include "benchTiming.h"
#include "lithologyColumnFixture.h"
#include "lithologyManager.h"
#include "lithologyTreeModel.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmvPatternBinding.h"
#include "sglInit.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

QImage benchTile(int n)
{
    QImage tile(16, 16, QImage::Format_ARGB32);
    tile.fill(QColor::fromHsv((n * 37) % 360, 120, 240));
    QPainter painter(&tile);
    painter.setPen(QColor::fromHsv((n * 37) % 360, 255, 90));
    for (int k = 0; k < 16; k += 2 + n % 4)
        painter.drawLine(0, k, 15, (k + n) % 16);
    return tile;
}

struct BenchProject
{
    QTemporaryDir dir;
    PdmfmAppFolders folders{dir.path()};
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    QString projectFolder = dir.filePath(QStringLiteral("prj"));

    BenchProject()
    {
        QDir().mkpath(projectFolder + QStringLiteral("/Patterns"));
        folders.registerFileType(QStringLiteral("LitoPattern"), QStringLiteral("Padrão litológico"), QStringLiteral("Patterns"),
                                 QString(), PdmfmAppFolders::ProjectLocation, QString());
    }
    // A catalogue of that many lithologies (three levels) over that many project patterns,
    // stored in the project and in its pattern folder.
    std::unique_ptr<LithologyManager> make(int lithologies, int patterns)
    {
        auto manager = std::make_unique<LithologyManager>(&dm);
        QString error;
        manager->setupComponent(project, nullptr, &folders, projectFolder, true, error);
        for (int p = 0; p < patterns; ++p) {
            auto *pattern = new LithologyPattern(QStringLiteral("p%1").arg(p), false);
            pattern->setImage(benchTile(p));
            pattern->setLocation(LithologyManagerBase::locationText(LithologyManagerBase::projectLocation));
            manager->addPattern(pattern, true);
        }
        for (int i = 1; i <= lithologies; ++i) {
            const int parent = i > 10 ? (i % 10) + 1 : -1;
            const QString name = parent < 0 ? QStringLiteral("Rocha %1").arg(i)
                                            : manager->lithology(parent).name() + QStringLiteral(":Arenito %1").arg(i);
            Lithology l(i, parent, name, QStringLiteral("r%1").arg(i), QStringLiteral("p%1").arg(i % patterns),
                        QColor::fromHsv(i % 360, 200, 200));
            for (int k = 0; k < 10; ++k)
                l.setPhysicalPropertyValue(k, 0.1 * k + i);
            manager->addLithology(l, true);
        }
        manager->savePatterns(QStringList(), error);
        manager->saveTable(QStringLiteral("LithologyTable"), error);
        return manager;
    }
};

void benchTimeLine(const char *what, qint64 ns, qint64 besideNs)
{
    std::printf("%-58s %9.2f ms   beside it %9.2f ms (no ratio: less work)\n", what, ns / 1e6, besideNs / 1e6);
}

// True when every row of the picture has a pixel that is not white at its middle column.
bool benchEveryRowPainted(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        if ((image.pixel(image.width() / 2, y) & 0xFFFFFFu) == 0xFFFFFFu)
            return false;
    return true;
}

void benchLine(const char *what, qint64 ns, qint64 floorNs)
{
    std::printf("%-58s %9.2f ms   floor %9.2f ms   ratio %5.2f\n", what, ns / 1e6, floorNs / 1e6,
                floorNs > 0 ? double(ns) / double(floorNs) : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    SglInit();
    PdmvPatternBinding::install();
    BenchOutputCheck check;

    // The column: 10,000 intervals over 30 patterns, through the binding.
    {
        BenchProject p;
        std::unique_ptr<LithologyManager> manager = p.make(30, 30);
        std::vector<double> depths, codes;
        for (int i = 0; i <= 10000; ++i) {
            depths.push_back(1000.0 + i);
            codes.push_back(1 + (i * 7) % 30);
        }
        LithologyColumnFixture column(1600, 1000, depths, codes);
        const qint64 painted = benchBestOf(7, [&] { column.paint(); });
        // Floor: the same 10,000 rectangles filled with the same tiles by Qt alone.
        QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
        std::vector<QBrush> brushes;
        for (int k = 0; k < 30; ++k)
            brushes.emplace_back(manager->pattern(QStringLiteral("p%1").arg(k))->image());
        const qint64 floorNs = benchBestOf(7, [&] {
            image.fill(Qt::white);
            QPainter painter(&image);
            for (int i = 0; i < 10000; ++i) {
                const int y0 = int(i * 0.1), y1 = int((i + 1) * 0.1);
                painter.fillRect(QRect(0, y0, 1600, qMax(1, y1 - y0)), brushes[size_t(i % 30)]);
            }
        });
        benchLine("column 10,000 intervals / 30 patterns, 1600x1000", painted, floorNs);
        QImage shown = column.paint();
        if (benchTampering())
            shown.setPixel(shown.width() / 2, 10, 0xFFFFFFFFu);
        check.expect(benchEveryRowPainted(shown), "every row of the column painted");
        check.expect(benchEveryRowPainted(image), "every row of the floor's picture painted");
        manager->savePatterns(QStringList(), error);
        const qint64 again = benchBestOf(7, [&] { column.paint(); });
        benchLine("the same after a pattern save", again, floorNs);
        check.expect(benchEveryRowPainted(column.paint()), "every row of the column painted after the save");
    }

    // Set-up of an opened project: 500 lithologies, 200 patterns.
    {
        BenchProject p;
        p.make(500, 200);
        int lithologies = 0, patterns = 0, sameTiles = 0;
        const qint64 setup = benchBestOf(5, [&] {
            LithologyManager opened(&p.dm);
            QString e;
            opened.setupComponent(p.project, nullptr, &p.folders, p.projectFolder, false, e);
            lithologies = int(opened.lithologyMap().size());
            patterns = 0;
            sameTiles = 0;
            for (int k = 0; k < 200; ++k) {
                const LithologyPattern *pattern = opened.pattern(QStringLiteral("p%1").arg(k));
                patterns += pattern ? 1 : 0;
                sameTiles += pattern && pattern->image().convertToFormat(QImage::Format_ARGB32) == benchTile(k) ? 1 : 0;
            }
        });
        // Floor: the 200 pattern files read by Qt alone.
        const QFileInfoList files = QDir(p.projectFolder + QStringLiteral("/Patterns")).entryInfoList({"*.png"});
        volatile int kept = 0;
        const qint64 floorNs = benchBestOf(5, [&] {
            for (const QFileInfo &f : files) {
                const QImage tile = QImage(f.absoluteFilePath()).convertToFormat(QImage::Format_ARGB32);
                kept = kept + tile.width();
            }
        });
        benchTimeLine("set-up of an opened project, 500 lithologies, 200 patterns", setup, floorNs);
        benchTamper(lithologies);
        check.expect(lithologies == 500, "the opened catalogue's 500 lithologies");
        check.expect(patterns == 200 && sameTiles == 200, "the opened catalogue's 200 patterns and their tiles");
    }

    // The tree: rebuild of 2,000 lithologies, then one filter keystroke.
    {
        BenchProject p;
        std::unique_ptr<LithologyManager> manager = p.make(2000, 20);
        LithologyTreeModel *tree = manager->treeModel();
        LithologyTreeProxyModel proxy(LithologyTreeProxyModel::NameColumnOnly);
        proxy.setSourceModel(tree);
        const qint64 rebuild = benchBestOf(7, [&] { tree->rebuild(); });
        // A keystroke, and every row the filter keeps reached as an expanded view reaches it.
        std::function<int(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
            int rows = proxy.rowCount(parent);
            for (int r = 0, n = rows; r < n; ++r)
                rows += walk(proxy.index(r, 0, parent));
            return rows;
        };
        bool odd = false;
        int shown = 0;
        int matched = 0;
        bool floorOdd = false;
        const QMap<int, Lithology> &map = manager->lithologyMap();
        // The keystroke and its floor in turn, so that a loaded moment weighs on both.
        BenchBestTimes keystrokeTimes;
        BenchBestTimes floorTimes;
        auto keystrokeRound = [&] {
            proxy.setRowFilter(odd ? QStringLiteral("aren") : QStringLiteral("arenito 1"));
            shown += walk(QModelIndex());
            odd = !odd;
        };
        // Floor: the leaf names of the catalogue matched against the same filters in a plain
        // loop, each match counted with its parents not yet counted: the rows a view shows.
        auto floorRound = [&] {
            const QString filter = floorOdd ? QStringLiteral("aren") : QStringLiteral("arenito 1");
            QSet<int> rows;
            for (const Lithology &l : map) {
                if (!l.leafName().contains(filter, Qt::CaseInsensitive))
                    continue;
                for (int id = l.id(); id > 0 && !rows.contains(id); id = map.value(id).parent())
                    rows.insert(id);
            }
            // With the catalogue's own top row, which the view always shows.
            matched += int(rows.size()) + 1;
            floorOdd = !floorOdd;
        };
        for (int round = 0; round < 7; ++round) {
            keystrokeTimes.take(keystrokeRound);
            floorTimes.take(floorRound);
        }
        // Under callgrind, the instructions of two more keystrokes (each filter once) and two floor rounds.
        const long long keystrokeCount = benchCallgrindCount("keystroke", [&] { keystrokeRound(); keystrokeRound(); });
        const long long floorCount = benchCallgrindCount("keystroke floor", [&] { floorRound(); floorRound(); });
        if (keystrokeCount >= 0)
            std::printf("instructions of two keystrokes: %lld, floor %lld, ratio %.2f\n", keystrokeCount, floorCount,
                        double(keystrokeCount) / double(qMax(1LL, floorCount)));
        const qint64 keystroke = keystrokeTimes.wallNs;
        const qint64 floorNs = floorTimes.wallNs;
        benchTimeLine("tree rebuild, 2,000 lithologies", rebuild, floorNs);
        benchLine("filter keystroke over 2,000 lithologies", keystroke, floorNs);
        std::printf("(%d rows in the floor's rounds, %d rows shown in the keystrokes)\n", matched, shown);
        benchTamper(shown);
        check.expect(shown == matched && shown > 0, "rows shown by the filter against the floor's");
    }
    return check.exitCode();
}
