// The lithology catalogue's costs: a lithology column of 10,000 intervals over 30 patterns
// painted through the pattern binding at 1600 x 1000 (and again after a pattern save), the
// set-up of an opened project with 500 lithologies and 200 patterns, and a tree rebuild of
// 2,000 lithologies with one filter keystroke. Each against a floor of the same run.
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
        manager->savePatterns(QStringList(), error);
        const qint64 again = benchBestOf(7, [&] { column.paint(); });
        benchLine("the same after a pattern save", again, floorNs);
    }

    // Set-up of an opened project: 500 lithologies, 200 patterns.
    {
        BenchProject p;
        p.make(500, 200);
        const qint64 setup = benchBestOf(5, [&] {
            LithologyManager opened(&p.dm);
            QString e;
            opened.setupComponent(p.project, nullptr, &p.folders, p.projectFolder, false, e);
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
        benchLine("set-up of an opened project, 500 lithologies, 200 patterns", setup, floorNs);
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
        const qint64 keystroke = benchBestOf(7, [&] {
            proxy.setRowFilter(odd ? QStringLiteral("aren") : QStringLiteral("arenito 1"));
            shown += walk(QModelIndex());
            odd = !odd;
        });
        // Floor: the leaf names of the catalogue matched against the filter in a plain loop.
        int matched = 0;
        const qint64 floorNs = benchBestOf(7, [&] {
            for (const Lithology &l : manager->lithologyMap())
                matched += l.leafName().contains(QStringLiteral("aren"), Qt::CaseInsensitive) ? 1 : 0;
        });
        benchLine("tree rebuild, 2,000 lithologies", rebuild, floorNs);
        benchLine("filter keystroke over 2,000 lithologies", keystroke, floorNs);
        std::printf("(%d matches in the floor's rounds, %d rows shown in the keystrokes)\n", matched, shown);
    }
    return 0;
}
