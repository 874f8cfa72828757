// The project tree's marker folders over a large catalogue (200 types x 5,000 markers), with the
// project's "Marcadores" and those of 50 wells open down to every type: one catalogue update
// (a marker added, then one removed), each type item updated once and only single rows announced;
// the first opening of a type folder beside the sort of its names (same run).
//   bench_projectTreeMarkers [types=200] [markers=5000] [wells=50]

#include "benchTiming.h"
#include "pdmDataManager.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "unit.h"
#include "project.h"
#include "projectTreeItem.h"
#include "projectTreeItemType.h"
#include "projectTreeModel.h"
#include "unitManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {
// Sets up a project in memory with its wells and marker catalogue, and only then constructs the
// tree model, so making the catalogue is timed with no tree attached. The model is driven without
// a view: asking rowCount of an index stands for opening it. Folders are found by their displayed
// text and walked by the two helpers, and signal counters are connected once everything is open,
// so they see just the later updates. Each update round adds one marker and removes it again,
// leaving the catalogue as the round found it.
QModelIndex benchMarkerChild(QAbstractItemModel *model, const QModelIndex &parent, const QString &text)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // The first row with this text wins, and the comparison is exact, including case and
        // accents.
        if (index.data().toString() == text)
            return index;
    }
    // Qt models take an invalid index as the root, so a text that matches nothing would make the
    // caller walk the top level. The names passed in must be those the tree shows.
    return QModelIndex();
}

// Opens the folder and every type under it; the number of type items.
int benchMarkerOpenFolder(QAbstractItemModel *model, const QModelIndex &folder)
{
    const int types = model->rowCount(folder);
    // The counts of the types are thrown away; asking for them is the work being measured.
    for (int row = 0; row < types; ++row)
        model->rowCount(model->index(row, 0, folder));
    return types;
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int types = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    const int markers = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5000;
    // The markers below are all placed in the first well, so at least one well is needed.
    const int wells = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 50;
    QTextStream out(stdout);
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        out << error << "\n";
        return 1;
    }
    auto project = std::make_unique<Project>(nullptr, nullptr);
    PdmDataManager *dm = project->dataManager();
    PdmSharedProject root = dm->createShared(new PdmProject(PdmId()));
    // Numbers are padded to three digits, W-000 to W-049 by default, so the order by name is also
    // the order by number up to 999.
    for (int w = 0; w < wells; ++w)
        root->addWell(PdmWellHandle(dm->createShared(new PdmWell(QStringLiteral("W-%1").arg(w, 3, 10, QLatin1Char('0'))))));
    project->setProject(root);
    PdmMarkerManager *manager = project->markerManager();
    if (!manager->setupComponent(root, dm, nullptr, &error)) {
        out << error << "\n";
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    manager->beginObjectsEdition();
    // One batch per type, with depths in the first well: the names are unique, nothing merges.
    const PdmSharedWell first = root->wells().first().data();
    for (int t = 0; t < types; ++t) {
        QStringList names;
        QList<double> depths;
        // Stepping by the number of types deals the markers out evenly. With 200 types and 5,000
        // markers, type 0 takes m = 0, 200, ... 4800, which is 25 markers; when the division
        // leaves a remainder, the first types get one more.
        for (int m = t; m < markers; m += types) {
            // Multiplying by a prime modulo the count shuffles the names without repeating one, as
            // long as the count is not a multiple of 7919. For 5,000 markers, m = 1 gives M02919
            // and m = 200 gives M03800, so the names do not arrive sorted. The product fits an int
            // up to about 271,000 markers.
            names << QStringLiteral("M%1").arg((m * 7919) % markers, 5, 10, QLatin1Char('0'));
            depths << 1000.0 + m;
        }
        QStringList keys;
        for (int i = 0; i < names.size(); ++i)
            keys << QString();
        manager->createMarkers(names, first, depths, Unit(QStringLiteral("m")), 4,
                               QStringLiteral("T%1").arg(t, 3, 10, QLatin1Char('0')), {}, &keys);
    }
    manager->endObjectsEdition();
    // Read after the edition has ended, so the time includes whatever closing it costs.
    out << "catalogue: " << markers << " markers in " << types << " types, made in " << timer.elapsed() << " ms\n";

    ProjectTreeModel model(project.get(), nullptr, nullptr, nullptr, false);
    // The first opening of one type folder beside sorting its names alone.
    const QModelIndex projectFolder = benchMarkerChild(&model, QModelIndex(), QStringLiteral("Marcadores"));
    // Asked before the timer starts, so the figure below covers one type folder and not the
    // listing of the types.
    const int projectTypes = model.rowCount(projectFolder);
    QElapsedTimer t;
    t.start();
    const int rows = model.rowCount(model.index(0, 0, projectFolder));
    const qint64 openOne = t.nsecsElapsed();
    QStringList names;
    // T000 is the type filled for t = 0. Its names are collected before the timer restarts,
    // leaving the sort alone in the measurement.
    for (const PdmSharedMarkerBaseObject &object : manager->objectsOfType(QStringLiteral("T000")))
        names << object->name();
    t.start();
    // Both names are lowered again at each comparison, and that cost is part of the sorting
    // figure.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });
    const qint64 sortOne = t.nsecsElapsed();
    // Outside the timing too: openAll starts after it and covers the wells only. If every folder
    // lists all 200 types, the count goes from 200 here to 200 x 51 = 10,200 after 50 wells.
    int typeItems = benchMarkerOpenFolder(&model, projectFolder);
    const QModelIndex wellFolder = benchMarkerChild(&model, QModelIndex(), QString::fromUtf8("Poços"));
    t.start();
    for (int w = 0; w < wells; ++w) {
        const QModelIndex well = model.index(w, 0, wellFolder);
        // Finding the folder by name under each well is timed together with opening it.
        typeItems += benchMarkerOpenFolder(&model, benchMarkerChild(&model, well, QStringLiteral("Marcadores")));
    }
    const qint64 openAll = t.nsecsElapsed();

    int typeUpdates = 0;
    int inserted = 0;
    int removed = 0;
    int widest = 0;
    // The slot takes just the top left index, so a signal spanning several rows counts as one
    // update.
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex &index) {
        if (model.getItem(index)->itemType() == MarkerTypeItemType)
            ++typeUpdates;
    });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
        ++inserted;
        // Qt gives both ends of the range inclusively, so a single row has first equal to last and
        // a width of 1.
        widest = std::max(widest, last - first + 1);
    });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex &, int first, int last) {
        ++removed;
        widest = std::max(widest, last - first + 1);
    });
    qint64 add = -1;
    qint64 remove = -1;
    int addUpdates = 0;
    const int rounds = 3;
    for (int round = 0; round < rounds; ++round) {
        // Reset in each round, because the removal at the end of the previous one may have raised
        // it.
        typeUpdates = 0;
        bool created = false;
        t.start();
        const PdmSharedMarker made = manager->createMarker(QStringLiteral("New%1").arg(round), QStringLiteral("T000"),
                                                           {}, QString(), &created, true);
        const qint64 a = t.nsecsElapsed();
        // A negative value means that no round has been timed yet; afterwards the fastest round is
        // kept.
        add = add < 0 ? a : std::min(add, a);
        // Taken before the removal, so it holds the updates of the addition alone. The figure
        // printed is that of the last round.
        addUpdates = typeUpdates;
        t.start();
        manager->removeMarkers({made->key()});
        const qint64 r = t.nsecsElapsed();
        remove = remove < 0 ? r : std::min(remove, r);
    }
    const auto ms = [](qint64 ns) { return double(ns) / 1e6; };
    out << "first opening of one type (" << rows << " markers): " << ms(openOne) << " ms; sorting its names alone "
        << ms(sortOne) << " ms\n";
    out << "opening \"Marcadores\" of " << wells << " wells down to every type: " << ms(openAll) << " ms; "
        << typeItems << " type items (" << projectTypes << " per folder)\n";
    out << "marker update, one marker added: " << ms(add) << " ms; type items updated " << addUpdates
        << " (of " << typeItems << ")\n";
    out << "marker update, one marker removed: " << ms(remove) << " ms\n";
    // Insertions and removals are totals over the three rounds, while a widest of 1 means that no
    // announcement spanned more than one row.
    out << "announcements over " << rounds << " rounds: " << inserted << " insertions, " << removed
        << " removals, widest " << widest << " row(s)\n";
    // The figures are printed and not judged: a nonzero exit comes only from a failed set-up.
    return 0;
}
