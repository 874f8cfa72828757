// Random data-model scripts run as the script editor runs them, then undone, redone and saved:
// after every step the model must pass the project validation as the freshly opened project did
// and equal its state before or after the run, and every saved file must open again, eagerly
// and lazily, as the model in memory.
//
// The CI run takes a short range of seeds, shared out between the test's ctest entries
// (testShard.h); ZORNA_SCRIPT_FUZZ_SEEDS="first-last" runs others (the long run by hand),
// ZORNA_SCRIPT_FUZZ_WIDE_SEEDS those of the wider roads, ZORNA_SCRIPT_FUZZ_CATALOGUE_SEEDS those of
// the roads with the semantic catalogue's commands, combinations of groups and table commits,
// ZORNA_SCRIPT_FUZZ_VERBOSE=1 prints each
// failing seed's script (=2: every script before it runs, for a run that crashes) and
// ZORNA_SCRIPT_FUZZ_FILE runs the calls of a file instead. On the wider roads the test holds each
// file's project lock as a window does, and a second program (pdmdb_secondReader, or the one
// ZORNA_SCRIPT_FUZZ_READER names, for a long run beside a build) opens the file at some steps: its
// open for writing is refused, and it reads the model as last saved.

#include "pdmdbScriptRun.h"
#include "pdmuRowCommands.h"
#include "pdmuSnapshot.h"
#include "scriptFuzzProject.h"
#include "testShard.h"

#include <cstdio>

#include "pdmdbSQLite.h"
#include "pdmOrigin.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmuAddCommands.h"
#include "pdmuAttributeCommands.h"
#include "pdmuAttributeGroupCommands.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuDeleteCommands.h"
#include "pdmuSemanticCommands.h"
#include "pdmxuCurveOperations.h"
#include "semanticCatalogueFixture.h"
#include "markerCatalogueFixture.h"
#include "pdmMarkerManager.h"
#include "pdmLayerManager.h"
#include "pdmuOriginControl.h"
#include "pdmuUpdGeneralPropertiesCommand.h"
#include "pdmuWellCommands.h"
#include "pdmuZoneCommands.h"

#include "luaEnv.h"
#include "pdmLuaLib.h"
#include "pdmLuaObject.h"
#include "pdmLuaUndo.h"
#include "pdmValidate.h"
#include "pdmuUndoManager.h"
#include "projectLockFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace {

const char *const fuzzChecks[] = {"validation", "undo", "redo", "save", "eager reopen", "lazy reopen", "second process",
                                   "catalogue"};

// The validation's findings, but for the order of index values: what values a script writes
// into an index (rows added with the fill number among them) is its own business.
QSet<QString> findings(PdmDataManager *dm, const PdmSharedProject &project)
{
    QString report;
    PdmValidate(dm, project, false, &report);
    QSet<QString> out;
    for (const QString &line : report.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.contains(QStringLiteral("não estão ordenados")))
            out.insert(line);
    }
    return out;
}

// Everything a lazy open left behind handles, read in place: the lists are walked as constant
// copies that share the owners' handles, which load into that shared storage.
template <class T, class Load>
void loadListed(const QList<PdmHandle<T>> &list, const Load &load)
{
    for (const PdmHandle<T> &h : list) {
        if (const QSharedPointer<T> object = h.data())
            load(object);
    }
}

// The holders of an object's object-attribute groups, and its origin with the origin's fathers.
void loadHolders(const QSharedPointer<PdmObject> &object)
{
    if (!object)
        return;
    for (const PdmBaseObjectHandle &holder : object->objectAttributeGroups())
        holder.data();
    QSet<PdmId> chain;
    for (PdmSharedOrigin origin = object->origin().data(); origin && !chain.contains(origin->id());
         origin = origin->father().data())
        chain.insert(origin->id());
}

void loadAll(const PdmSharedProject &project)
{
    const auto loadAttributes = [](const QSharedPointer<PdmAttributeGroup> &group) {
        loadHolders(group);
        if (group) {
            for (const PdmSharedAttribute &attribute : group->attributes())
                loadHolders(attribute);
        }
    };
    const auto loadGroup = [&](const PdmSharedCurveGroup &group) {
        group->loadData();
        loadAttributes(group->attributeGroup().data());
        loadHolders(group);
        loadHolders(group->index());
        for (const PdmSharedCurve &curve : group->curves())
            loadHolders(curve);
    };
    loadHolders(project);
    loadAttributes(project->attributeGroup().data());
    loadListed(project->curveGroups(), loadGroup);
    loadListed(project->wells(), [&](const PdmSharedWell &well) {
        loadHolders(well);
        loadAttributes(well->globalAttributeGroup().data());
        loadListed(well->attributeGroups(), loadAttributes);
        loadListed(well->curveGroups(), loadGroup);
        loadListed(well->zones(), [&](const PdmSharedZone &zone) {
            loadHolders(zone);
            loadAttributes(zone->attributeGroup().data());
        });
    });
    // After the wells: a vertex on a well shows the well's projection once the well is read.
    loadListed(project->sections(), [&](const QSharedPointer<PdmSection> &section) {
        loadHolders(section);
        loadAttributes(section->attributeGroup().data());
    });
}

// What of the model the file keeps, in an order the file does not keep.
QStringList storedLines(PdmDataManager *dm, const PdmSharedProject &project)
{
    QStringList lines = storedState(dm, project, false);
    for (QString &line : lines)
        line = line.trimmed();
    lines.sort();
    return lines;
}

// The model in memory but for the row ids a catalogue tracks its rows by: it numbers again the
// rows it gives back itself (a well's marker depths when the well comes back on undo).
QStringList memoryState(PdmDataManager *dm, const PdmSharedProject &project)
{
    QStringList lines = pdmuSnapshot(dm, project);
    lines.removeIf([](const QString &line) { return QStringView(line).trimmed().startsWith(QLatin1String("lineIds ")); });
    for (QString &line : lines) {
        const qsizetype at = line.indexOf(QLatin1String(" nextLineId "));
        if (at >= 0)
            line.truncate(at);
    }
    return lines;
}

// The failed checks, a line each.
QString failureLines(const QMap<QString, QString> &failed)
{
    QStringList lines;
    for (auto it = failed.cbegin(); it != failed.cend(); ++it)
        lines << it.key() + QStringLiteral(": ") + it.value();
    return lines.join(QLatin1Char('\n'));
}

QString firstDifference(const QStringList &got, const QStringList &expected)
{
    QStringList a = got;
    QStringList b = expected;
    for (const QString &line : expected)
        a.removeOne(line);
    for (const QString &line : got)
        b.removeOne(line);
    if (a.isEmpty() && b.isEmpty()) {
        // The same lines in another order: the first that moved.
        for (int i = 0; i < int(qMin(got.size(), expected.size())); ++i) {
            if (got.at(i) != expected.at(i))
                return QStringLiteral("order: now %1 | expected %2").arg(got.at(i).trimmed(), expected.at(i).trimmed());
        }
    }
    return QStringLiteral("only now: %1 | only expected: %2")
        .arg(a.mid(0, 3).join(QLatin1String(" / ")), b.mid(0, 3).join(QLatin1String(" / ")));
}


// A road through the undo stack, one word a step: "run" (the road's next script), "undo",
// "redo", "save", "eager" and "lazy" (the file opened again, what was not saved lost, the undo
// stack cleared) and "cmd:k:a:b:c:d", a property or delete command of the application (kind k
// on the objects the pickers a, b, c reach, d its value).
struct FuzzRoad
{
    QStringList steps;
    QStringList scripts;
    bool lazy = false;
    // The file's project lock held while it is open, as a window holds it.
    bool holdsLock = false;
    // On the fixture with a semantic catalogue.
    bool catalogue = false;
    // On that fixture with a marker and a layer catalogue too, set up at every open.
    bool markers = false;
};

// Which road a seed draws: randomRoad, wideRoad or catalogueRoad.
enum class FuzzRoads { Random, Wider, Catalogue };

// The wider roads' words besides: "saveas" and "saveascopy" (the model saved into a new file,
// written whole or by a copy of the file, the road going on there), "failedsaveas" (a save as
// undone after its file was written: the next save writes the whole model), "full" (the whole
// model written into its own file, as the first save of a converted project) and "close:l" (the
// work saved, the file compared with the model, then opened again, lazily when l is 1); "read"
// (a second program opens the file while this one holds it: see addSecondReads) and "read:beside"
// (the same, while this one takes the next step, a save among them).

// The road of every run so far: run, undo, redo, undo, save, redo, save.
FuzzRoad oldRoad(const QString &script)
{
    FuzzRoad road;
    road.steps = QStringList{"run", "undo", "redo", "undo", "save", "redo", "save"};
    road.scripts = QStringList{script};
    return road;
}

// The script of run n of a seed's road: the seed's own first, as every earlier road ran it.
QString roadScript(quint32 seed, int n, bool wide = false)
{
    return scriptFuzzScript(n == 0 ? seed : seed + 0x9e3779b9u * quint32(n), nullptr, wide);
}

// One to three table editor's commits (cmd:12) anywhere after the first run, drawn apart from
// the road's other steps, which stay those the seed always gave.
void addTableCommits(FuzzRoad *road, quint32 seed)
{
    QRandomGenerator tables(seed ^ 0x7ab1e5edu);
    const int commits = 1 + int(tables.bounded(3));
    for (int n = 0; n < commits; ++n) {
        const QString word = QStringLiteral("cmd:12:%1:%2:%3:%4")
                                 .arg(1 + tables.bounded(100))
                                 .arg(1 + tables.bounded(100))
                                 .arg(1 + tables.bounded(100))
                                 .arg(1 + tables.bounded(100));
        road->steps.insert(1 + int(tables.bounded(int(road->steps.size()) - 1)), word);
    }
}

// A seed's road: half start on a lazily opened project; runs, the application's commands,
// undo, redo, saves and reopens drawn in any order after a first run; a save at the end.
FuzzRoad randomRoad(quint32 seed)
{
    QRandomGenerator random(seed ^ 0x0ad5eedu);
    FuzzRoad road;
    road.lazy = seed % 2 == 0;
    road.steps << QStringLiteral("run");
    const int count = 4 + int(random.bounded(10));
    for (int n = 0; n < count; ++n) {
        const int r = int(random.bounded(100));
        if (r < 12)
            road.steps << QStringLiteral("run");
        else if (r < 22)
            road.steps << QStringLiteral("cmd:%1:%2:%3:%4:%5")
                              .arg(random.bounded(7))
                              .arg(1 + random.bounded(100))
                              .arg(1 + random.bounded(100))
                              .arg(1 + random.bounded(100))
                              .arg(1 + random.bounded(100));
        else if (r < 46)
            road.steps << QStringLiteral("undo");
        else if (r < 62)
            road.steps << QStringLiteral("redo");
        else if (r < 90)
            road.steps << QStringLiteral("save");
        else if (r < 95)
            road.steps << QStringLiteral("eager");
        else
            road.steps << QStringLiteral("lazy");
    }
    road.steps << QStringLiteral("save");
    for (int n = 0; n < int(road.steps.count(QStringLiteral("run"))); ++n)
        road.scripts << roadScript(seed, n);
    return road;
}

// Whether a step of a road writes into a file.
bool savingStep(const QString &step)
{
    return step == QLatin1String("save") || step == QLatin1String("full") || step.startsWith(QLatin1String("saveas"))
           || step == QLatin1String("failedsaveas") || step.startsWith(QLatin1String("close:"));
}

// A second program reading the file, two or three times a road: once right after a save, the
// others anywhere (between saves, over unsaved changes), half of them while the next step runs.
// Drawn apart from the road's other steps, which stay those the seed always gave.
void addSecondReads(FuzzRoad *road, quint32 seed)
{
    QRandomGenerator random(seed ^ 0x2ead5eedu);
    road->holdsLock = true;
    const auto word = [&random]() { return random.bounded(2) ? QStringLiteral("read:beside") : QStringLiteral("read"); };
    QList<int> saves;
    for (int n = 0; n < int(road->steps.size()); ++n) {
        if (savingStep(road->steps.at(n)))
            saves << n;
    }
    // The last save ends the road: a read after it reads what the road's end left.
    road->steps.insert(saves.at(int(random.bounded(int(saves.size())))) + 1, QStringLiteral("read"));
    const int others = 1 + int(random.bounded(2));
    for (int n = 0; n < others; ++n)
        road->steps.insert(1 + int(random.bounded(int(road->steps.size()))), word());
}

// A seed's wider road: as randomRoad, with saves as (by copy, whole, failed), whole writes,
// closing and opening again between any two steps, the application's position and limit
// commands and a table editor's commits, and scripts whose numbers may be NaN, infinities or
// denormals and whose names are not ASCII.
FuzzRoad wideRoad(quint32 seed)
{
    QRandomGenerator random(seed ^ 0x91de5eedu);
    FuzzRoad road;
    road.lazy = seed % 2 == 0;
    road.steps << QStringLiteral("run");
    const int count = 4 + int(random.bounded(12));
    for (int n = 0; n < count; ++n) {
        const int r = int(random.bounded(100));
        if (r < 14)
            road.steps << QStringLiteral("run");
        else if (r < 26)
            road.steps << QStringLiteral("cmd:%1:%2:%3:%4:%5")
                              .arg(random.bounded(9))
                              .arg(1 + random.bounded(100))
                              .arg(1 + random.bounded(100))
                              .arg(1 + random.bounded(100))
                              .arg(1 + random.bounded(100));
        else if (r < 44)
            road.steps << QStringLiteral("undo");
        else if (r < 56)
            road.steps << QStringLiteral("redo");
        else if (r < 70)
            road.steps << QStringLiteral("save");
        else if (r < 76)
            road.steps << QStringLiteral("saveas");
        else if (r < 80)
            road.steps << QStringLiteral("saveascopy");
        else if (r < 86)
            road.steps << QStringLiteral("failedsaveas");
        else if (r < 90)
            road.steps << QStringLiteral("full");
        else
            road.steps << QStringLiteral("close:%1").arg(random.bounded(2));
    }
    road.steps << QStringLiteral("save");
    for (int n = 0; n < int(road.steps.count(QStringLiteral("run"))); ++n)
        road.scripts << roadScript(seed, n, true);
    addTableCommits(&road, seed);
    addSecondReads(&road, seed);
    return road;
}

// The roads added later, drawn apart from the steps the seed always gave: one or two row
// commands with a whole-vector replacement built before them in the same step (cmd:13) and
// zones with special limits (cmd:14) anywhere after the first run; and, before the last save,
// a run of another script of the seed inside a protected call, followed by another change.
void addLaterRoads(FuzzRoad *road, quint32 seed)
{
    QRandomGenerator random(seed ^ 0x1a7e5eedu);
    const int count = 1 + int(random.bounded(3));
    for (int n = 0; n < count; ++n) {
        const QString word = QStringLiteral("cmd:%1:%2:%3:%4:%5")
                                 .arg(13 + random.bounded(2))
                                 .arg(1 + random.bounded(100))
                                 .arg(1 + random.bounded(100))
                                 .arg(1 + random.bounded(100))
                                 .arg(1 + random.bounded(100));
        road->steps.insert(1 + int(random.bounded(int(road->steps.size()) - 1)), word);
    }
    road->steps.insert(int(road->steps.size()) - 1, QStringLiteral("run"));
    const QString body = roadScript(seed, int(road->scripts.size()) + 7);
    const QString after = random.bounded(2) ? QStringLiteral("project:well(1):setName('protegido')")
                                            : QStringLiteral("local w = project:well(1) if w:numZones() > 0 then "
                                                             "w:zone(1):setUnit('ft') end");
    road->scripts << QStringLiteral("local ok, e = pcall(function()\n%1\nend)\n%2").arg(body, after);
}

// One or two moves, removals or renames of the marker and layer catalogues' own groups and
// columns (cmd:15) anywhere after the first run, drawn apart from the road's other steps.
void addCatalogueGroupMoves(FuzzRoad *road, quint32 seed)
{
    QRandomGenerator random(seed ^ 0x3a2ca7edu);
    road->markers = true;
    const int count = 1 + int(random.bounded(2));
    for (int n = 0; n < count; ++n) {
        const QString word = QStringLiteral("cmd:15:%1:%2:%3:%4")
                                 .arg(1 + random.bounded(100))
                                 .arg(1 + random.bounded(100))
                                 .arg(1 + random.bounded(100))
                                 .arg(1 + random.bounded(100));
        road->steps.insert(1 + int(random.bounded(int(road->steps.size()) - 1)), word);
    }
}

// A seed's road with the semantic catalogue's commands and combinations of groups: randomRoad's
// steps, the catalogue's editor deleting (cmd:9) or adding (cmd:10) a semantic and a group
// combined into another (cmd:11), now and then twice and both undone, and a table editor's
// commits (cmd:12), drawn apart from the steps the seed always gave, before the last save.
FuzzRoad catalogueRoad(quint32 seed)
{
    FuzzRoad road = randomRoad(seed);
    road.catalogue = true;
    QRandomGenerator random(seed ^ 0xca7a5eedu);
    const int count = 2 + int(random.bounded(4));
    for (int n = 0; n < count; ++n) {
        const QString word = QStringLiteral("cmd:%1:%2:%3:%4:%5")
                                 .arg(9 + random.bounded(3))
                                 .arg(1 + random.bounded(100))
                                 .arg(1 + random.bounded(100))
                                 .arg(1 + random.bounded(100))
                                 .arg(1 + random.bounded(100));
        QStringList words{word};
        if (word.startsWith(QLatin1String("cmd:11:")) && random.bounded(2))
            words = QStringList{word, word, QStringLiteral("undo"), QStringLiteral("undo")};
        const int at = 1 + int(random.bounded(int(road.steps.size()) - 1));
        for (int k = int(words.size()) - 1; k >= 0; --k)
            road.steps.insert(at, words.at(k));
    }
    addTableCommits(&road, seed);
    addLaterRoads(&road, seed);
    addCatalogueGroupMoves(&road, seed);
    return road;
}

// A number of the application's commands on a wider road: now and then NaN, an infinity or a
// denormal, as a dialog's field may read them.
double commandNumber(int d)
{
    static const double special[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min()};
    return d % 5 == 0 ? special[(d / 5) % 4] : 1000.0 + d;
}

// The pickers of the scripts, for the application's commands: position k of n, from 1, wrapped.
// The entry itself, not a copy: a handle loads into the owner's list (shared, not detached), as
// the application's views load it; a copy would load an object the project does not hold.
template <class T>
const T &pickOf(const QList<T> &list, int k)
{
    static const T none;
    return list.isEmpty() ? none : list.at((k - 1) % int(list.size()));
}

// A table editor's commit on group b of well a (whole vectors replaced, one step between the
// group's update-block commands), by d % 6: 0 one curve's values one row longer, 1 the index's
// one row shorter, 3 a new curve of another length (the three left the group's vectors of
// different lengths); 2 the index and every curve c % 3 + 1 rows longer, 4 a new curve added
// empty and filled to the group's rows, 5 every curve's values changed in place. Null when the
// pickers reach nothing.
PdmuUndoCommand *tableCommand(PdmDataManager *dm, const PdmSharedProject &project, int a, int b, int c, int d)
{
    const PdmSharedWell well = pickOf(project->wells(), a).data();
    const PdmSharedCurveGroup group = well ? pickOf(well->curveGroups(), b).data() : PdmSharedCurveGroup();
    if (!group || !group->index() || !group->loadData() || !group->rowMismatch().isEmpty())
        return nullptr;
    const int rows = group->index()->numValues();
    PdmSharedCurve first;
    for (const PdmSharedCurve &curve : group->curveList()) {
        if (!first && qobject_cast<PdmNumericCurve *>(curve.data()))
            first = curve;
    }
    const int variant = d % 6;
    // The add-curve dialogs give a new curve a name its group does not hold.
    const QString name = QStringLiteral("fuzz%1").arg(d);
    if ((variant == 0 && !first) || (variant == 1 && rows == 0) || ((variant == 3 || variant == 4) && group->curve(name)))
        return nullptr;
    auto *macro = new PdmuUndoCommand(QStringLiteral("Edição de grupo de curvas via visualizador tabular."));
    new PdmuBeginCGUpdateCommand(group, macro, false);
    if (variant == 0) {
        const PdmSharedNumericData data = static_cast<PdmNumericCurve *>(first.data())->dataHandle().data();
        new PdmuUpdNumDataCommand(data, pdmuTstResized(*data->vector(), rows + 1), macro);
    } else if (variant == 1) {
        pdmuTstIndexRowCommand(group, rows - 1, macro, c % 2 == 0);
    } else if (variant == 2) {
        pdmuTstIndexRowCommand(group, rows + c % 3 + 1, macro, c % 2 == 0);
        pdmuTstCurveRowCommands(group, rows + c % 3 + 1, macro);
    } else if (variant == 3 || variant == 4) {
        auto *raw = new PdmNumericCurve(name, dm);
        const PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
        curve->loadData();
        raw->setData(QVector<double>(variant == 3 ? rows + 1 + c % 3 : 0, 1.5));
        new PdmuAddCurveCommand(dm, group, curve, macro);
        if (variant == 4)
            new PdmuUpdNumDataCommand(raw->dataHandle().data(), pdmuTstResized(*raw->dataHandle().data()->vector(), rows),
                                      macro);
    } else {
        pdmuTstCurveRowCommands(group, rows, macro, QString(), double(c));
    }
    new PdmuEndCGUpdateCommand(group, macro, false);
    return macro;
}

// A step of group b of well a with c % 2 + 1 rows added (d even) or removed before row c,
// built not applied, and a whole-vector replacement of a curve's values built from the vector
// before them: the stack refuses it naming the group (no change of length when c % 4 == 3:
// the replacement then carries the rows the row command gives, and the step is taken).
PdmuUndoCommand *staleReplacementCommand(const PdmSharedProject &project, int a, int b, int c, int d)
{
    const PdmSharedWell well = pickOf(project->wells(), a).data();
    const PdmSharedCurveGroup group = well ? pickOf(well->curveGroups(), b).data() : PdmSharedCurveGroup();
    if (!group || !group->index() || !group->loadData() || !group->rowMismatch().isEmpty())
        return nullptr;
    const int rows = group->index()->numValues();
    PdmSharedCurve curve;
    for (const PdmSharedCurve &each : group->curveList()) {
        if (!curve && (qobject_cast<PdmNumericCurve *>(each.data()) || qobject_cast<PdmTextCurve *>(each.data())))
            curve = each;
    }
    const int count = c % 2 + 1;
    const bool add = d % 2 == 0;
    const int at = rows > 0 ? c % rows : 0;
    if (!curve || (!add && at + count > rows))
        return nullptr;
    const bool matching = c % 4 == 3;
    auto *macro = new PdmuUndoCommand(QStringLiteral("Edição de grupo de curvas via visualizador tabular."));
    new PdmuBeginCGUpdateCommand(group, macro, false);
    if (add)
        new PdmuUpdCGAddRowsCommand(group, at, count, -999.25, QStringLiteral("ç"), macro, nullptr, false);
    else
        new PdmuUpdCGRemRowsCommand(group, at, count, macro, nullptr, false);
    const int target = matching ? (add ? rows + count : rows - count) : rows;
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
        const PdmSharedNumericData data = numeric->dataHandle().data();
        PdmNumericVector values = pdmuTstResized(*data->vector(), target);
        if (target > 0)
            values.replace(0, d % 3 == 0 ? -0.0 : 1e308);
        new PdmuUpdNumDataCommand(data, values, macro);
    } else {
        const PdmSharedTextData data = static_cast<PdmTextCurve *>(curve.data())->dataHandle().data();
        new PdmuUpdTextDataCommand(data, pdmuTstResized(*data->vector(), target), macro);
    }
    new PdmuEndCGUpdateCommand(group, macro, false);
    return macro;
}

// A zone "fuzz<d>" added to well a with special limits (inverted, a denormal, -0, 1e308, equal),
// as the zone dialogs and imports hand them: the inverted ones are refused.
PdmuUndoCommand *zoneLimitsCommand(PdmDataManager *dm, const PdmSharedProject &project, int a, int c, int d)
{
    const PdmSharedWell well = pickOf(project->wells(), a).data();
    if (!well)
        return nullptr;
    static const std::pair<double, double> limits[] = {{1000.2, 4.9e-324}, {-0.0, 0.0}, {4.9e-324, 1e308},
                                                       {1500.0, 1500.0}, {2000.5, 1999.5}, {-1e308, -999.25}};
    const auto &pair = limits[c % 6];
    const QSharedPointer<PdmZone> zone = dm->createShared(new PdmZone(QStringLiteral("fuzz%1").arg(d), pair.first, pair.second));
    zone->setUnit(Unit(QStringLiteral("m")));
    auto *command = new PdmuUndoCommand(QStringLiteral("Adição de nova zona"));
    new PdmuAddZoneCommand(zone, well, PdmSharedAttributeGroup(), dm, command);
    return command;
}

// The catalogue's roads' commands (null when the pickers reach nothing or the application
// would refuse): 9 the catalogue's editor deleting semantic a (never one of the system's nor
// one in use, which its merge refuses), 10 adding the semantic "fuzz<d>" (below semantic c
// when b is odd), 11 group b of well a combined into group d of well c (the curves destination
// lacks made when d is even), 12 a table editor's commit (tableCommand).
PdmuUndoCommand *catalogueCommand(PdmDataManager *dm, const PdmSharedProject &project, int kind, int a, int b, int c,
                                  int d)
{
    if (kind == 12)
        return tableCommand(dm, project, a, b, c, d);
    if (kind == 13)
        return staleReplacementCommand(project, a, b, c, d);
    if (kind == 14)
        return zoneLimitsCommand(dm, project, a, c, d);
    const QList<PdmSharedSemantic> semantics = dm->semanticManager()->semanticMap().values();
    if (kind == 9) {
        const PdmSharedSemantic semantic = pickOf(semantics, a);
        if (!semantic || semantic->systemUseOnly() || semantic->referenceCount() > 0)
            return nullptr;
        auto *command = new PdmuUndoCommand(QStringLiteral("Edição no gerenciador de semânticas"));
        new PdmuDelSemanticCommand(dm, semantic, command);
        return command;
    }
    if (kind == 10) {
        const QString tag = QStringLiteral("fuzz%1").arg(d);
        if (dm->semanticManager()->semanticByTag(tag))
            return nullptr;
        const PdmSharedSemantic father = b % 2 ? pickOf(semantics, c) : PdmSharedSemantic();
        const PdmSharedSemantic made = dm->addSemantic(new PdmSemantic(
            QStringLiteral("Fuzz %1").arg(d), PdmSemantic::Number, tag, false, true, father ? father->associationType() : 1,
            PdmId()));
        if (!made)
            return nullptr;
        if (father)
            made->setFather(father, made);
        auto *command = new PdmuUndoCommand(QStringLiteral("Edição no gerenciador de semânticas"));
        new PdmuAddSemanticCommand(dm, made, command);
        return command;
    }
    const PdmSharedWell from = pickOf(project->wells(), a).data();
    const PdmSharedWell into = pickOf(project->wells(), c).data();
    const PdmSharedCurveGroup main = from ? pickOf(from->curveGroups(), b).data() : PdmSharedCurveGroup();
    const PdmSharedCurveGroup destination = into ? pickOf(into->curveGroups(), d).data() : PdmSharedCurveGroup();
    if (!main || !destination || main == destination)
        return nullptr;
    auto command = std::make_unique<PdmuUndoCommand>(QStringLiteral("Combinação de grupos"));
    QString error;
    QString log;
    if (!PdmxuCurveOperations::combineCurveGroups(main, destination, dm, error, log, command.get(), d % 2 == 0)
        || command->childCount() == 0)
        return nullptr;
    return command.release();
}

// Whether a curve group or zone of well (other than the object but) uses the attribute group.
bool groupInUse(const PdmSharedWell &well, PdmId group, PdmId but = PdmId())
{
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        if (handle.id() != but && handle.data() && handle.data()->attributeGroup().id() == group)
            return true;
    }
    for (const PdmZoneHandle &handle : well->zones()) {
        if (handle.id() != but && handle.data() && handle.data()->attributeGroup().id() == group)
            return true;
    }
    return false;
}

// The application's command of a road's "cmd" word, pushed on the undo stack (none when the
// pickers reach nothing). Kinds: 0 an attribute renamed, 1 a well deleted, 2 an attribute
// group deleted, 3 an attribute deleted, 4 a curve group deleted, 5 a zone deleted, 6 an
// attribute's value changed; on the wider roads 7 a well moved, 8 a zone's limits changed (with
// numbers as commandNumber gives them); on the catalogue's roads those of catalogueCommand,
// and 12 (tableCommand) on the wider and the catalogue's roads. The answer: Pushed, None (the
// pickers reached nothing) or Refused (built, and the stack refused it whole).
enum class FuzzPush { None, Pushed, Refused };

FuzzPush pushCommand(PdmDataManager *dm, const PdmSharedProject &project, const QString &word)
{
    const QStringList parts = word.split(QLatin1Char(':'));
    if (parts.size() < 6)
        return FuzzPush::None;
    const int kind = parts.at(1).toInt();
    const int a = parts.at(2).toInt();
    const int b = parts.at(3).toInt();
    const int c = parts.at(4).toInt();
    const int d = parts.at(5).toInt();
    if (kind >= 9) {
        PdmuUndoCommand *command = catalogueCommand(dm, project, kind, a, b, c, d);
        if (!command)
            return FuzzPush::None;
        return PdmuUndoManager::instance()->pushCommand(command) ? FuzzPush::Pushed : FuzzPush::Refused;
    }
    const PdmSharedWell well = pickOf(project->wells(), a).data();
    if (!well)
        return FuzzPush::None;
    const PdmSharedAttributeGroup group = pickOf(well->attributeGroups(), b).data();
    const PdmSharedAttribute attribute = group ? pickOf(group->attributes().values(), c) : PdmSharedAttribute();
    PdmuUndoCommand *command = nullptr;
    switch (kind) {
    case 0: {
        // A name the scripts' own objects and the fixture's use, as a user would type.
        const QStringList names = {"rw", "q", "campo", "litologia", QStringLiteral("t%1").arg(d)};
        const QString name = names.at(d % names.size());
        if (attribute && !group->attribute(name))
            command = new PdmuUpdAttrPropertiesCommand::SetName(attribute, name);
        break;
    }
    case 1:
        command = new PdmuDelWellCommand(dm, project, well);
        break;
    case 2:
        // The application removes an attribute group only with its zone (kind 5): here one
        // that nothing of its well uses.
        if (group && !groupInUse(well, group->id()))
            command = new PdmuDelAttrGroupCommand(dm, well, group);
        break;
    case 3:
        if (attribute)
            command = new PdmuDelAttributeCommand(dm, group, attribute);
        break;
    case 4:
        if (const PdmSharedCurveGroup curveGroup = pickOf(well->curveGroups(), b).data())
            command = new PdmuDelCurveGroupCommand(dm, curveGroup);
        break;
    case 5:
        // As the zone manager removes one: with its attribute group and their attributes,
        // when no other object of the well uses that group.
        if (const QSharedPointer<PdmZone> zone = pickOf(well->zones(), b).data()) {
            command = new PdmuUndoCommand(QStringLiteral("Remoção de zona"));
            const PdmSharedAttributeGroup own = zone->attributeGroup().data();
            if (own && !groupInUse(well, own->id(), zone->id())) {
                const PdmAttributeGroup::AttributeMap attributes = own->attributes();
                for (const PdmSharedAttribute &each : attributes)
                    new PdmuDelAttributeCommand(dm, own, each, command);
                new PdmuDelAttrGroupCommand(dm, well, own, command);
            }
            new PdmuDelZoneCommand(dm, zone, command);
        }
        break;
    case 7:
        command = new PdmuUpdWellPropertiesCommand::SetPos(well, commandNumber(d) * 500.0, 7400000.0 + commandNumber(c));
        break;
    case 8:
        if (const QSharedPointer<PdmZone> zone = pickOf(well->zones(), b).data())
            command = new PdmuUpdZonePropertiesCommand::SetLimits(zone, commandNumber(d), commandNumber(d) + c);
        break;
    default:
        if (attribute)
            command = new PdmuUpdAttrPropertiesCommand::SetValue(attribute, QVariant(kind == 6 ? d / 4.0 : commandNumber(d)));
        break;
    }
    if (!command)
        return FuzzPush::None;
    return PdmuUndoManager::instance()->pushCommand(command) ? FuzzPush::Pushed : FuzzPush::Refused;
}

// The marker and layer catalogues' own groups in the project.
QList<PdmSharedCurveGroup> catalogueGroups(const PdmSharedProject &project)
{
    QList<PdmSharedCurveGroup> groups;
    for (const PdmCurveGroupHandle &handle : project->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        if (group && !group->catalogue().isEmpty())
            groups << group;
    }
    return groups;
}

// What those groups hold: each one's name, its curves (a catalogue's columns marked) and rows.
QStringList catalogueState(const PdmSharedProject &project)
{
    QStringList lines;
    for (const PdmSharedCurveGroup &group : catalogueGroups(project)) {
        QStringList curves;
        for (const PdmSharedCurve &curve : group->curveList())
            curves << curve->name() + (group->catalogueRefusal(curve->name()).isEmpty() ? QString() : QStringLiteral("*"));
        curves.sort();
        lines << QStringLiteral("%1 rows %2: %3")
                     .arg(group->name())
                     .arg(group->index() ? group->index()->numValues() : -1)
                     .arg(curves.join(QLatin1Char(',')));
    }
    return lines;
}

// A move, removal or rename of a catalogue's own group or column (cmd:15:a:b:c:d, column c of
// group a; b picks the road), every one of which must be refused: 0 the removal action's
// command, 1 the tree's drop with move into group c of well d, 2 the tree's rename, and the Lua
// API through run: 3 removeCurve, 4 addCurve into a new group inside a protected call followed
// by another change, 5 the group removed from the project, added to a well, renamed or its
// column renamed. what names the road; None when the pickers reach nothing.
FuzzPush catalogueGroupStep(PdmDataManager *dm, const PdmSharedProject &project, const QString &word,
                            const std::function<void(const QString &)> &run, QString *what)
{
    const QStringList parts = word.split(QLatin1Char(':'));
    if (parts.size() < 6)
        return FuzzPush::None;
    const int a = parts.at(2).toInt();
    const int b = parts.at(3).toInt();
    const int c = parts.at(4).toInt();
    const int d = parts.at(5).toInt();
    const PdmSharedCurveGroup group = pickOf(catalogueGroups(project), a);
    if (!group)
        return FuzzPush::None;
    QList<PdmSharedCurve> columns;
    for (const PdmSharedCurve &curve : group->curveList()) {
        if (!group->catalogueRefusal(curve->name()).isEmpty())
            columns << curve;
    }
    const PdmSharedCurve column = pickOf(columns, c);
    if (!column)
        return FuzzPush::None;
    const QString names = QStringLiteral("'%1', '%2'").arg(group->name(), column->name());
    PdmuUndoCommand *step = nullptr;
    switch (b % 6) {
    case 0:
        *what = QStringLiteral("removal of ") + names;
        step = new PdmuUndoCommand(QStringLiteral("Remoção de dados"));
        new PdmuDelCurveCommand(dm, column, step);
        break;
    case 1: {
        const PdmSharedWell well = pickOf(project->wells(), d).data();
        const PdmSharedCurveGroup target = well ? pickOf(well->curveGroups(), c).data() : PdmSharedCurveGroup();
        if (!target)
            return FuzzPush::None;
        *what = QStringLiteral("drop with move of %1 into '%2'").arg(names, target->name());
        auto macro = std::make_unique<PdmuUndoCommand>(QStringLiteral("Movimentação de curva(s)"));
        // As the tree's drop: commands apply as they are built, taken back when the copy fails.
        if (!PdmxuCurveOperations::copyCurveToGroup(dm, column, target, column->name() + QStringLiteral("_m"),
                                                    PdmuOriginControl::CurveMove, true, macro.get())
            || macro->childCount() == 0) {
            if (macro->childCount() > 0)
                macro->undo();
            return FuzzPush::None;
        }
        step = macro.release();
        break;
    }
    case 2:
        *what = QStringLiteral("rename of ") + names;
        step = new PdmuUpdGeneralPropertiesCommand::SetName<PdmSharedCurve>(QStringLiteral("Renomeação de curva"),
                                                                            column->name() + QStringLiteral("_r"), column);
        break;
    default: {
        const QString g = QStringLiteral("project:curveGroup('%1')").arg(group->name());
        const QString curve = QStringLiteral("%1:curve('%2')").arg(g, column->name());
        QString script;
        if (b % 6 == 3) {
            script = QStringLiteral("local g = %1 g:removeCurve(%2)").arg(g, curve);
        } else if (b % 6 == 4) {
            script = QStringLiteral("local ok = pcall(function() local c = %1 local n = createCurveGroup('X') "
                                    "local i = createIndex('D', 'numeric') for v = 1, c:size() do i:insert(1000 + v) end "
                                    "n:setIndex(i) n:addCurve(c) end) project:well(1):setName('catalogo%2')")
                         .arg(curve).arg(d);
        } else if (d % 4 == 0) {
            script = QStringLiteral("project:removeCurveGroup(%1)").arg(g);
        } else if (d % 4 == 1) {
            script = QStringLiteral("project:well(1):addCurveGroup(%1)").arg(g);
        } else if (d % 4 == 2) {
            script = QStringLiteral("%1:setName('%2_r')").arg(curve, column->name());
        } else {
            script = QStringLiteral("%1:setName('%2_r')").arg(g, group->name());
        }
        *what = QStringLiteral("script ") + script;
        run(script);
        return FuzzPush::None;
    }
    }
    return PdmuUndoManager::instance()->pushCommand(step) ? FuzzPush::Pushed : FuzzPush::Refused;
}

// The lines of a model as the second program prints them: a line of text each.
QStringList printedLines(QStringList lines)
{
    for (QString &line : lines)
        line.replace(QLatin1Char('\n'), QLatin1String(" | "));
    lines.sort();
    return lines;
}

// What the second program (pdmdb_secondReader) told of the file.
struct SecondRead
{
    QString failure;
    QString lock;
    QStringList findings;
    QStringList lines;
    QString changed;
};

// Waits for the second program and reads what it printed; failure says why it told nothing.
SecondRead finishSecondRead(QProcess &process)
{
    SecondRead read;
    // A step that ran the event loop meanwhile may have seen it end already.
    if (process.error() == QProcess::FailedToStart) {
        read.failure = QStringLiteral("did not start: %1").arg(process.errorString());
        return read;
    }
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        read.failure = QStringLiteral("still running after 60 s");
        return read;
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        read.failure = QStringLiteral("ended with %1: %2 %3")
                           .arg(process.exitCode())
                           .arg(out.right(400), QString::fromUtf8(process.readAllStandardError()).right(400));
        return read;
    }
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("line ")))
            read.lines << line.mid(5);
        else if (line.startsWith(QLatin1String("finding ")))
            read.findings << line.mid(8);
        else if (line.startsWith(QLatin1String("lock ")))
            read.lock = line.mid(5);
        else if (line.startsWith(QLatin1String("changed ")))
            read.changed = line.mid(8);
    }
    return read;
}
} // namespace

class tst_PdmDbScriptFuzz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomScripts();
    void widerRoads();
    void catalogueRoads();
    void foundScripts_data();
    void foundScripts();
    void savedThenUndone_data();
    void savedThenUndone();
    void childMovedOutOfARemovedWell_data();
    void childMovedOutOfARemovedWell();
    void movedChildKeepsItsObjectAttributes_data();
    void movedChildKeepsItsObjectAttributes();

private:
    // The seed's road; its first scripts the calls of the file ZORNA_SCRIPT_FUZZ_FILE names after
    // the pickers (failing scripts cut down by hand, apart by a line "--"), its steps those of
    // ZORNA_SCRIPT_FUZZ_ROAD (words apart by spaces) when set.
    static FuzzRoad roadFor(quint32 seed, FuzzRoads roads = FuzzRoads::Random)
    {
        const bool wide = roads == FuzzRoads::Wider;
        FuzzRoad road = wide ? wideRoad(seed) : roads == FuzzRoads::Catalogue ? catalogueRoad(seed) : randomRoad(seed);
        QFile file(qEnvironmentVariable("ZORNA_SCRIPT_FUZZ_FILE"));
        const QString steps = qEnvironmentVariable("ZORNA_SCRIPT_FUZZ_ROAD");
        if (!steps.isEmpty()) {
            road.steps = steps.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (int n = int(road.scripts.size()); n < int(road.steps.count(QStringLiteral("run"))); ++n)
                road.scripts << roadScript(seed, n, wide);
        }
        if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly)) {
            const QStringList scripts = QString::fromUtf8(file.readAll()).split(QStringLiteral("\n--\n"));
            for (int n = 0; n < int(qMin(scripts.size(), road.scripts.size())); ++n)
                road.scripts[n] = scriptFuzzPrelude() + scripts.at(n);
        }
        return road;
    }
    static QString describe(const FuzzRoad &road)
    {
        QString text = QStringLiteral("road (%1): %2\n").arg(road.lazy ? "lazy" : "eager", road.steps.join(' '));
        for (int n = 0; n < int(road.scripts.size()); ++n)
            text += QStringLiteral("script %1:\n%2\n").arg(n + 1).arg(road.scripts.at(n));
        return text;
    }
    // The checks seed failed, with what each saw first.
    QMap<QString, QString> runSeed(quint32 seed, FuzzRoads roads = FuzzRoads::Random) { return runRoad(roadFor(seed, roads)); }
    void runSeeds(const char *variable, quint32 last, FuzzRoads roads, const QString &label);
    // script run on a copy of fixture (the shared one when empty).
    QMap<QString, QString> runScript(const QString &script, const QString &fixture = QString());
    // road run on a copy of fixture (the shared one when empty).
    QMap<QString, QString> runRoad(const FuzzRoad &road, const QString &fixture = QString());

    QTemporaryDir m_dir;
    QString m_fixture;
    QString m_catalogueFixture;
    QString m_markerFixture;
    QSet<QString> m_freshFindings;
    int m_files = 0;
    // Eager reads of files by their bytes' digest (runRoad's eagerLines).
    QHash<QByteArray, QStringList> m_eagerReads;
    int m_saveAs = 0;
};

void tst_PdmDbScriptFuzz::initTestCase()
{
    QString error;
    QVERIFY2(pdmdbTestInitUnits(error), qPrintable(error));
    pdmLuaLibReset();
    // The warnings of partial runs and failed replays go to the undo checks, not to a box.
    pdmLuaSetWarningSink([](const QString &, const QString &, const QString &) {});
    m_fixture = m_dir.filePath(QStringLiteral("fixture.zdb"));
    PdmDataManager dm;
    PdmDbSQLite db(m_fixture, &dm);
    QVERIFY2(pdmdbSaveNew(db, scriptFuzzBuildProject(&dm), error), qPrintable(error));
    PdmDataManager readDm;
    PdmDbSQLite reader(m_fixture, &readDm);
    const PdmSharedProject read = reader.loadDatabase(false, error);
    QVERIFY2(read, qPrintable(error));
    m_freshFindings = findings(&readDm, read);
    // The same project with a semantic catalogue, for the catalogue's commands.
    m_catalogueFixture = m_dir.filePath(QStringLiteral("catalogue.zdb"));
    {
        PdmDataManager catalogueDm;
        PdmDbSQLite catalogueDb(m_catalogueFixture, &catalogueDm);
        const PdmSharedProject project = scriptFuzzBuildProject(&catalogueDm);
        buildSemanticCatalogueFixture(&catalogueDm);
        QVERIFY2(pdmdbSaveNew(catalogueDb, project, error), qPrintable(error));
    }
    PdmDataManager catalogueReadDm;
    PdmDbSQLite catalogueReader(m_catalogueFixture, &catalogueReadDm);
    const PdmSharedProject catalogueRead = catalogueReader.loadDatabase(false, error);
    QVERIFY2(catalogueRead, qPrintable(error));
    QCOMPARE(findings(&catalogueReadDm, catalogueRead), m_freshFindings);
    // And with a marker and a layer catalogue: two markers of the first well, a layer between
    // them.
    m_markerFixture = m_dir.filePath(QStringLiteral("markers.zdb"));
    markerTestInstallEvaluator();
    {
        PdmDataManager markerDm;
        PdmDbSQLite markerDb(m_markerFixture, &markerDm);
        const PdmSharedProject project = scriptFuzzBuildProject(&markerDm);
        buildSemanticCatalogueFixture(&markerDm);
        PdmMarkerManager markers;
        QString message;
        QVERIFY2(markers.setupComponent(project, &markerDm, nullptr, &message), qPrintable(message));
        bool created = false;
        const PdmSharedMarker top = markers.createMarker(QStringLiteral("Topo Ç"), QStringLiteral("Estratigrafia"), {},
                                                         QString(), &created, true);
        const PdmSharedMarker base = markers.createMarker(QStringLiteral("Base"), QStringLiteral("Estratigrafia"), {},
                                                          QString(), &created, true);
        QVERIFY(top && base);
        const PdmSharedWell well = project->wells().first().data();
        markers.setWellDepth(top->key(), well, 1010.0, Unit(QStringLiteral("m")), PdmDepthVisualizationMode::SeaLevel);
        markers.setWellDepth(base->key(), well, 1050.0, Unit(QStringLiteral("m")), PdmDepthVisualizationMode::SeaLevel);
        const PdmSharedLayer layer = markers.layerManager()->createLayer(QStringLiteral("Arenito"), QStringLiteral("Reservatório"),
                                                                         QString(), {}, QString(), &created, true);
        QVERIFY(layer);
        markers.layerManager()->setTopMarker(layer->key(), top->key());
        markers.layerManager()->setBottomMarker(layer->key(), base->key());
        QVERIFY2(pdmdbSaveNew(markerDb, project, error), qPrintable(error));
    }
    PdmDataManager markerReadDm;
    PdmDbSQLite markerReader(m_markerFixture, &markerReadDm);
    const PdmSharedProject markerRead = markerReader.loadDatabase(false, error);
    QVERIFY2(markerRead, qPrintable(error));
    PdmMarkerManager markerCheck;
    QString message;
    QVERIFY2(markerCheck.setupComponent(markerRead, &markerReadDm, nullptr, &message) && message.isEmpty(),
             qPrintable(message));
    QCOMPARE(catalogueGroups(markerRead).size(), 3);
    QCOMPARE(findings(&markerReadDm, markerRead), m_freshFindings);
}

void tst_PdmDbScriptFuzz::cleanupTestCase()
{
    pdmLuaSetWarningSink(PdmLuaWarningSink());
    PdmuUndoManager::destroyInstance();
    UnitManager::instance().reset();
}

QMap<QString, QString> tst_PdmDbScriptFuzz::runScript(const QString &script, const QString &fixture)
{
    return runRoad(oldRoad(script), fixture);
}

QMap<QString, QString> tst_PdmDbScriptFuzz::runRoad(const FuzzRoad &road, const QString &fixture)
{
    QMap<QString, QString> failed;
    const auto fail = [&failed](const char *check, const QString &what) {
        if (!failed.contains(QLatin1String(check)))
            failed.insert(QLatin1String(check), what);
    };
    const QString file = m_dir.filePath(QStringLiteral("seed%1.zdb").arg(++m_files));
    const QString reference = m_dir.filePath(QStringLiteral("reference%1.zdb").arg(m_files));
    PdmuUndoManager::instance()->clear();
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    PdmdbScriptSession s;
    QString error;
    const QString from = !fixture.isEmpty() ? fixture
                         : road.markers      ? m_markerFixture
                         : road.catalogue    ? m_catalogueFixture
                                             : m_fixture;
    if (!s.open(from, file, road.lazy, &error)) {
        fail("eager reopen", error);
        return failed;
    }
    // The marker and layer catalogues, set up on every open as the program sets them up; they
    // go before the model they keep their tables in.
    std::unique_ptr<PdmMarkerManager> markers;
    const auto setUpMarkers = [&](const QString &place) {
        markers.reset();
        if (!road.markers)
            return;
        markers = std::make_unique<PdmMarkerManager>();
        QString message;
        if (!markers->setupComponent(s.project, s.dm.get(), nullptr, &message) || !message.isEmpty())
            fail("catalogue", QStringLiteral("%1: setting up the catalogue: %2").arg(place, message));
        if (catalogueGroups(s.project).size() != 3)
            fail("catalogue", QStringLiteral("%1: %2 groups bound").arg(place).arg(catalogueGroups(s.project).size()));
    };
    setUpMarkers(QStringLiteral("open"));
    // What the file reads back as, eagerly.
    // The session's file: a save as moves it.
    const auto fileLines = [&](bool lazy, QString *readError) {
        PdmDataManager readDm;
        PdmDbSQLite reader(s.file, &readDm);
        const PdmSharedProject read = reader.loadDatabase(lazy, *readError);
        if (!read)
            return QStringList();
        if (lazy)
            loadAll(read);
        return storedLines(&readDm, read);
    };
    // Read whole, a file reads as its bytes: bytes read before (the fixture's copy a road starts
    // on, a file no save changed since) are not read again. Not with a journal beside the file.
    const auto fileBytes = [&]() { return settledFileHash(s.file); };
    const auto eagerLines = [&](QString *readError) {
        const QByteArray bytes = fileBytes();
        const auto known = m_eagerReads.constFind(bytes);
        if (!bytes.isEmpty() && known != m_eagerReads.cend())
            return *known;
        const QStringList lines = fileLines(false, readError);
        if (!lines.isEmpty() && !bytes.isEmpty() && fileBytes() == bytes) {
            if (m_eagerReads.size() >= 256)
                m_eagerReads.clear();
            m_eagerReads.insert(bytes, lines);
        }
        return lines;
    };
    // The model after each command of the stack (in memory, for a project read whole), and the
    // file as a save wrote it at that place of the stack.
    QList<QStringList> states;
    QList<QStringList> files;
    int at = 0;
    QString done;
    // The model as last saved into the session's file, as the second program prints it.
    QStringList lastSaved;
    const auto startSession = [&]() {
        states = {s.lazy ? QStringList() : memoryState(s.dm.get(), s.project)};
        QString readError;
        files = {eagerLines(&readError)};
        lastSaved = printedLines(files.at(0));
        at = 0;
    };
    startSession();
    const auto where = [&]() { return done.mid(1); };
    const auto validate = [&]() {
        const QSet<QString> added = findings(s.dm.get(), s.project) - m_freshFindings;
        if (!added.isEmpty())
            fail("validation", QStringLiteral("%1: %2").arg(where(), *added.cbegin()));
    };
    const auto same = [&](const char *check) {
        if (s.lazy)
            return;
        const QStringList now = memoryState(s.dm.get(), s.project);
        if (now != states.at(at))
            fail(check, QStringLiteral("%1: %2").arg(where(), firstDifference(now, states.at(at))));
    };
    // A new command on the stack: what redo could give back is gone.
    const auto pushed = [&]() {
        states = states.mid(0, at + 1);
        files = files.mid(0, at + 1);
        states << (s.lazy ? QStringList() : memoryState(s.dm.get(), s.project));
        files << QStringList();
        ++at;
    };
    // A save (the whole model when full, or after a failed save as), a save as into a new file,
    // or one by a copy of the file.
    QString saveWay;
    const auto save = [&]() {
        QString saveError;
        const QString way = std::exchange(saveWay, QString());
        const bool failedAs = way == QLatin1String("failedsaveas");
        bool saved = false;
        if (way.startsWith(QLatin1String("saveas")) || failedAs) {
            saved = s.saveAs(m_dir.filePath(QStringLiteral("seed%1-as%2.zdb").arg(m_files).arg(++m_saveAs)),
                             way == QLatin1String("saveascopy"), failedAs, &saveError);
        } else if (way == QLatin1String("full")) {
            s.fullSaveNeeded = true;
            saved = s.save(&saveError);
        } else {
            saved = s.save(&saveError);
        }
        if (!saved) {
            fail("save", QStringLiteral("%1: %2").arg(where(), saveError));
            return false;
        }
        // The file the failed one left is gone, and the current one is as it was: the next
        // save writes what it lacks.
        if (failedAs)
            return true;
        QString readError;
        const QStringList eager = eagerLines(&readError);
        if (eager.isEmpty()) {
            fail("eager reopen", QStringLiteral("%1: %2").arg(where(), readError));
            return false;
        }
        // Read whole, the model must be the file; read lazily, only the file reopened both ways
        // and the file a save wrote at the same place of the stack are compared (what a check
        // reads would no longer be a project nobody read).
        // The model's lines once: the reads below do not touch it.
        const QStringList memory = s.lazy ? QStringList() : storedLines(s.dm.get(), s.project);
        if (!s.lazy) {
            if (eager != memory)
                fail("eager reopen", QStringLiteral("%1: %2").arg(where(), firstDifference(eager, memory)));
        }
        if (!files.at(at).isEmpty() && eager != files.at(at))
            fail("eager reopen", QStringLiteral("%1: the file differs from its save at the same place: %2")
                                     .arg(where(), firstDifference(eager, files.at(at))));
        files[at] = eager;
        const QStringList lazy = fileLines(true, &readError);
        if (lazy.isEmpty())
            fail("lazy reopen", QStringLiteral("%1: %2").arg(where(), readError));
        else if (lazy != eager)
            fail("lazy reopen", QStringLiteral("%1: %2").arg(where(), firstDifference(lazy, eager)));
        lastSaved = printedLines(s.lazy ? eager : memory);
        return true;
    };
    // The file's project lock, held as a window holds it while the project is open: it moves
    // with a save as and is let go while the project is closed and opened again.
    std::unique_ptr<ProjectLockFile> lock;
    QString lockedFile;
    const auto holdLock = [&]() {
        if (!road.holdsLock || (lock && lockedFile == s.file))
            return;
        lock.reset();
        lock = std::make_unique<ProjectLockFile>(s.file);
        lockedFile = s.file;
        if (lock->tryLock(true) != ProjectLockFile::Locked)
            fail("second process", QStringLiteral("%1: this program could not lock its file: %2").arg(where(), lock->message()));
    };
    holdLock();
    // A second program on the file: its open for writing refused by this one (by name and
    // process), or free when this one let the lock go meanwhile (lockMayGo); the model it read
    // one of expected, nothing new in its validation; told that the file changed during the
    // read only when a save may have run meanwhile (mayChange).
    const auto checkSecondRead = [&](QProcess &process, const QString &file, const QList<QStringList> &expected,
                                     bool lockMayGo, bool mayChange, const QString &place) {
        const SecondRead read = finishSecondRead(process);
        if (!read.failure.isEmpty()) {
            fail("second process", QStringLiteral("%1: %2").arg(place, read.failure));
            return;
        }
        const QString native = QDir::toNativeSeparators(QFileInfo(file).canonicalFilePath());
        const bool refused = read.lock.startsWith(QLatin1String("held: ")) && read.lock.contains(native)
                             && read.lock.contains(QStringLiteral("processo %1").arg(QCoreApplication::applicationPid()));
        if (!refused && !(lockMayGo && read.lock.startsWith(QLatin1String("taken: "))))
            fail("second process", QStringLiteral("%1: its open for writing: %2").arg(place, read.lock));
        for (const QString &finding : read.findings) {
            if (!finding.contains(QStringLiteral("não estão ordenados")) && !m_freshFindings.contains(finding)) {
                fail("second process", QStringLiteral("%1: its validation: %2").arg(place, finding));
                break;
            }
        }
        if (!read.changed.isEmpty()) {
            if (!mayChange)
                fail("second process", QStringLiteral("%1: %2").arg(place, read.changed));
        } else if (!expected.contains(read.lines)) {
            fail("second process", QStringLiteral("%1: %2").arg(place, firstDifference(read.lines, expected.last())));
        }
    };
    const QString secondReader = qEnvironmentVariable("ZORNA_SCRIPT_FUZZ_READER", QStringLiteral(ZORNA_BIN_DIR "/pdmdb_secondReader"));
    // A read beside the next step: started at a "read:beside", checked once that step is done.
    std::unique_ptr<QProcess> beside;
    QString besideFile;
    QString besidePlace;
    QStringList besideBefore;
    // The model written whole into a file of its own reads back as the session's file.
    const auto closingMatches = [&]() {
        QString readError;
        QStringList whole;
        QFile::remove(reference);
        {
            PdmdbBlankDatabase full(reference, s.dm.get());
            full.versionMap() = s.db->versionMap();
            if (full.createFromBlank(readError)) {
                full.setProject(s.project);
                if (full.save(true, readError)) {
                    PdmDataManager readDm;
                    PdmDbSQLite reader(reference, &readDm);
                    if (const PdmSharedProject read = reader.loadDatabase(false, readError))
                        whole = storedLines(&readDm, read);
                }
            }
        }
        const QStringList eager = eagerLines(&readError);
        if (whole.isEmpty())
            fail("eager reopen", QStringLiteral("%1: the model written whole: %2").arg(where(), readError));
        else if (eager != whole)
            fail("eager reopen", QStringLiteral("%1: %2").arg(where(), firstDifference(eager, whole)));
        return !whole.isEmpty() && eager == whole;
    };
    int script = 0;
    for (const QString &step : road.steps) {
        done += QLatin1Char(' ') + step.section(QLatin1Char(':'), 0, 1);
        const bool besideRunning = bool(beside);
        if (step == QLatin1String("read")) {
            QProcess process;
            process.start(secondReader, {s.file});
            checkSecondRead(process, s.file, {lastSaved}, false, false, where());
        } else if (step == QLatin1String("read:beside")) {
            if (!beside) {
                beside = std::make_unique<QProcess>();
                beside->start(secondReader, {s.file});
                besideFile = s.file;
                besidePlace = where();
                besideBefore = lastSaved;
            }
        } else if (step == QLatin1String("run")) {
            const int index = stack->index();
            s.run(road.scripts.value(script++));
            if (stack->index() == index + 1)
                pushed();
            else
                same("undo");
        } else if (step.startsWith(QLatin1String("cmd:15:"))) {
            // Refused on every road: the catalogue's groups as they were; a script's other
            // changes make its step.
            const QStringList before = catalogueState(s.project);
            const int index = stack->index();
            QString what;
            const FuzzPush push = catalogueGroupStep(
                s.dm.get(), s.project, step, [&s](const QString &script) { s.run(script); }, &what);
            const QStringList after = catalogueState(s.project);
            if (after != before)
                fail("catalogue", QStringLiteral("%1: %2 changed the catalogue: %3").arg(where(), what, firstDifference(after, before)));
            if (push == FuzzPush::Pushed)
                fail("catalogue", QStringLiteral("%1: %2 was taken").arg(where(), what));
            if (stack->index() == index + 1)
                pushed();
            else
                same("undo");
        } else if (step.startsWith(QLatin1String("cmd:"))) {
            const FuzzPush push = pushCommand(s.dm.get(), s.project, step);
            if (push == FuzzPush::Pushed)
                pushed();
            else if (push == FuzzPush::Refused)
                same("undo");
        } else if (step == QLatin1String("undo")) {
            if (at > 0) {
                stack->undo();
                --at;
                same("undo");
            }
        } else if (step == QLatin1String("redo")) {
            if (at + 1 < int(states.size())) {
                stack->redo();
                ++at;
                same("redo");
            }
        } else if (step == QLatin1String("save") || step == QLatin1String("full") || step.startsWith(QLatin1String("saveas"))
                   || step == QLatin1String("failedsaveas")) {
            saveWay = step;
            if (!save())
                break;
        } else if (step.startsWith(QLatin1String("close:"))) {
            // Closed after a save: the file must be the model at close (read whole, compared
            // in memory; read lazily, written whole and compared), then opened again.
            if (!save() || !closingMatches())
                break;
            lock.reset();
            markers.reset();
            if (!s.reopen(step.endsWith(QLatin1Char('1')), &error)) {
                fail("lazy reopen", QStringLiteral("%1: %2").arg(where(), error));
                break;
            }
            setUpMarkers(QStringLiteral("open"));
            startSession();
        } else if (step == QLatin1String("eager") || step == QLatin1String("lazy")) {
            lock.reset();
            markers.reset();
            if (!s.reopen(step == QLatin1String("lazy"), &error)) {
                fail(step == QLatin1String("lazy") ? "lazy reopen" : "eager reopen",
                     QStringLiteral("%1: %2").arg(where(), error));
                break;
            }
            setUpMarkers(QStringLiteral("open"));
            startSession();
        }
        // The read beside this step: the file as before it, or as it saved it.
        if (besideRunning && beside) {
            QList<QStringList> expected{besideBefore};
            if (s.file == besideFile)
                expected << lastSaved;
            const bool reopened = step.startsWith(QLatin1String("close:")) || step == QLatin1String("eager")
                                  || step == QLatin1String("lazy");
            checkSecondRead(*beside, besideFile, expected, reopened, savingStep(step),
                            QStringLiteral("%1 (read beside %2)").arg(besidePlace, step));
            beside.reset();
        }
        holdLock();
        if (stack->index() != at)
            fail("undo", QStringLiteral("%1: the stack at %2, the road at %3").arg(where()).arg(stack->index()).arg(at));
        validate();
    }
    // A read beside the last step, or beside a step that stopped the road.
    if (beside) {
        QList<QStringList> expected{besideBefore};
        if (s.file == besideFile)
            expected << lastSaved;
        checkSecondRead(*beside, besideFile, expected, true, true, besidePlace + QStringLiteral(" (read beside the end)"));
        beside.reset();
    }
    // A project read lazily: at the end, the model written whole must read back as the file.
    if (failed.isEmpty() && s.lazy) {
        done += QStringLiteral(" whole");
        if (save())
            closingMatches();
    }
    PdmuUndoManager::instance()->clear();
    markers.reset();
    return failed;
}

void tst_PdmDbScriptFuzz::randomScripts()
{
    // A short range in CI; the long run by hand.
    runSeeds("ZORNA_SCRIPT_FUZZ_SEEDS", 80, FuzzRoads::Random, QStringLiteral("seeds"));
}

// The wider roads (wideRoad): every check passes on each seed of the range.
void tst_PdmDbScriptFuzz::widerRoads()
{
    runSeeds("ZORNA_SCRIPT_FUZZ_WIDE_SEEDS", 16, FuzzRoads::Wider, QStringLiteral("wider roads, seeds"));
}

// The catalogue's roads (catalogueRoad): every check passes on each seed of the range.
void tst_PdmDbScriptFuzz::catalogueRoads()
{
    runSeeds("ZORNA_SCRIPT_FUZZ_CATALOGUE_SEEDS", 40, FuzzRoads::Catalogue, QStringLiteral("catalogue roads, seeds"));
}

// Runs the seeds 1-last, or those the variable names ("first-last"), this entry's share of them.
void tst_PdmDbScriptFuzz::runSeeds(const char *variable, quint32 last, FuzzRoads roads, const QString &label)
{
    quint32 first = 1;
    const QByteArray range = qgetenv(variable);
    if (!range.isEmpty()) {
        const QList<QByteArray> ends = range.split('-');
        first = ends.value(0).toUInt();
        last = ends.value(ends.size() > 1 ? 1 : 0).toUInt();
    }
    const int verbosity = qEnvironmentVariableIntValue("ZORNA_SCRIPT_FUZZ_VERBOSE");
    QMap<QString, int> counts;
    QStringList failures;
    const ZornaTestShard shard = zornaTestShard();
    for (quint32 seed = first; seed <= last; ++seed) {
        if (!shard.takes(seed - first))
            continue;
        if (verbosity > 1)
            std::fprintf(stderr, "seed %u %s\n", seed, qPrintable(describe(roadFor(seed, roads))));
        const QMap<QString, QString> failed = runSeed(seed, roads);
        for (auto it = failed.cbegin(); it != failed.cend(); ++it) {
            ++counts[it.key()];
            failures << QStringLiteral("seed %1 %2: %3").arg(seed).arg(it.key(), it.value());
        }
        if (verbosity == 1 && !failed.isEmpty())
            qInfo().noquote() << QStringLiteral("seed %1 %2").arg(seed).arg(describe(roadFor(seed, roads)));
    }
    QStringList summary;
    for (const char *check : fuzzChecks)
        summary << QStringLiteral("%1 %2").arg(QLatin1String(check)).arg(counts.value(QLatin1String(check)));
    qInfo().noquote() << QStringLiteral("%1 %2-%3%4, failing per check: %5")
                                .arg(label).arg(first).arg(last).arg(shard.describe(), summary.join(", "));
    for (const QString &line : failures)
        qInfo().noquote() << line;
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 10).join(QLatin1Char('\n'))));
}

// Scripts the random runs found faults with, cut down: each passes every check.
void tst_PdmDbScriptFuzz::foundScripts_data()
{
    QTest::addColumn<QString>("calls");
    QTest::newRow("stored curve moved into a new group of a new well, the group then removed")
        << "local w = createWell('N') project:addWell(w) local c = C(1, 1, 1) local g = createCurveGroup('M') "
           "local i = createIndex('D', 'numeric') for v = 1, c:size() do i:insert(1000 + v) end g:setIndex(i) "
           "w:addCurveGroup(g) g:addCurve(c) w:removeCurveGroup(g)";
    QTest::newRow("stored attribute moved into a new group of a removed well, then out of it")
        << "local x = createAttributeGroup('X') W(1):addAttributeGroup(x) local a = A(2, 1, 1) "
           "project:removeWell(W(1)) x:addAttribute(a) AG(2, 1):addAttribute(a)";
    QTest::newRow("stored attribute moved out of a group removed from its well")
        << "local ag = AG(1, 1) local a = A(1, 1, 1) W(1):removeAttributeGroup(ag) AG(2, 1):addAttribute(a)";
    QTest::newRow("stored curve moved into a new group, the group then into a new well")
        << "local c = C(2, 1, 1) local g = createCurveGroup('M') local i = createIndex('D', 'numeric') "
           "for v = 1, c:size() do i:insert(1000 + v) end g:setIndex(i) W(1):addCurveGroup(g) g:addCurve(c) "
           "local w = createWell('N') project:addWell(w) W(1):removeCurveGroup(g, true) w:addCurveGroup(g)";
    // The second move renames the group to "run1 1", the name the first gave W(3)'s group in W(1),
    // the well the group had just left: the rename was refused and the group left in no well.
    QTest::newRow("stored curve group moved into a well with its name, its old well holding the new name")
        << "try(function() local g = G(3, 1) W(3):removeCurveGroup(g, true) W(1):addCurveGroup(g) end) "
           "local g = G(1, 1) W(1):removeCurveGroup(g, true) W(2):addCurveGroup(g)";
    QTest::newRow("stored curve group moved into a new well") << "local w = createWell('N') project:addWell(w) w:addCurveGroup(G(1, 1))";
    QTest::newRow("stored zone moved into a new well") << "local w = createWell('N') project:addWell(w) w:addZone(Z(1, 1))";
    QTest::newRow("stored attribute moved into a new group of its well")
        << "local ag = createAttributeGroup('X') W(1):addAttributeGroup(ag) ag:addAttribute(A(1, 1, 1))";
    QTest::newRow("attribute group moved to another well, removed there, then one of its attributes moved on")
        << "W(29):addAttributeGroup(AG(28, 90)) local ag = AG(32, 33) local a = A(32, 33, 23) "
           "W(32):removeAttributeGroup(ag) AG(87, 38):addAttribute(a)";
    QTest::newRow("stored attribute moved into a group removed from its well, the group then back")
        << "local ag = AG(1, 1) W(1):removeAttributeGroup(ag) ag:addAttribute(A(2, 1, 1)) W(1):addAttributeGroup(ag)";
    QTest::newRow("stored zone moved into a removed well, the well then back")
        << "local w = W(1) project:removeWell(w) w:addZone(Z(1, 1)) project:addWell(w)";
    QTest::newRow("stored curve group moved into a removed well, the well then back")
        << "local w = W(1) project:removeWell(w) w:addCurveGroup(G(1, 1)) project:addWell(w)";
    QTest::newRow("a made group's rows changed after a recorded row change, its stored curve gone")
        << "try(function() project:removeWell(W(9)) end) try(function() local c = C(54, 33 % 80 + 1, "
           "64 % 80 + 1) local g = createCurveGroup('M90') local i = createIndex('D', 'numeric') for v "
           "= 1, c:size() do i:insert(1000 + v) end g:setIndex(i) W(65):addCurveGroup(g) "
           "made.g[#made.g + 1] = g g:addCurve(c) end) try(function() local g = G(37, 42) "
           "g:addRows(pick(rows(g) + 1, 80), 44 % 3 + 1) end) try(function() "
           "W(59):removeCurveGroup(G(59, 55)) end) try(function() local c = C(65, 15 % 80 + 1, 34 % 80 "
           "+ 1) local g = createCurveGroup('M59') local i = createIndex('D', 'numeric') for v = 1, "
           "c:size() do i:insert(1000 + v) end g:setIndex(i) W(70):addCurveGroup(g) made.g[#made.g + "
           "1] = g g:addCurve(c) end) try(function() G(23, 44):clearRows() end)";
    QTest::newRow("a made curve's rows changed in a made group after a recorded row change of its old group")
        << "try(function() W(56):removeCurveGroup(G(56, 30)) end) try(function() local g = G(38, 53) "
           "local c = createCurve('n87', 100 % 2 == 0 and 'numeric' or 'text') for v = 1, rows(g) + "
           "(17 % 7 == 0 and 1 or 0) do c:insert(100 % 2 == 0 and v or 'x' .. v) end g:addCurve(c) "
           "made.c[#made.c + 1] = c end) try(function() local g = G(53, 69) g:removeRows(pick(rows(g), "
           "54), 98 % 3 + 1) end) try(function() local c = C(17, 79 % 80 + 1, 35 % 80 + 1) local g = "
           "createCurveGroup('M72') local i = createIndex('D', 'numeric') for v = 1, c:size() do "
           "i:insert(1000 + v) end g:setIndex(i) W(84):addCurveGroup(g) made.g[#made.g + 1] = g "
           "g:addCurve(c) end) try(function() local g = G(19, 98) g:removeRows(pick(rows(g), 80), 2 % "
           "3 + 1) end)";
    QTest::newRow("a made group taken out of a made well and put back, after a stored group joined the well")
        << "try(function() local w = createWell('N19') project:addWell(w) made.w[#made.w + 1] = w end) "
           "try(function() local ag = createAttributeGroup('A6') ag:addAttribute(createAttribute('q', "
           "78 / 3)) W(36):addAttributeGroup(ag) made.ag[#made.ag + 1] = ag end) try(function() "
           "W(8):addAttributeGroup(AG(81, 83)) end) try(function() local ag = AG(52, 84 % 80 + 1) "
           "W(52):removeAttributeGroup(ag) ag:addAttribute(A(65, 81, 15)) if 38 % 2 == 0 then "
           "W(52):addAttributeGroup(ag) end end)";
    QTest::newRow("a curve the script made, taken out of its group, into a group taken out of its well")
        << "local g = G(1, 1) local c = createCurve('n', 'text') for v = 1, rows(g) do c:insert('x' .. v) end "
           "g:addCurve(c) g:removeCurve(c) local h = G(3, 1) W(3):removeCurveGroup(h) h:addCurve(c)";
    QTest::newRow("a made group taken out of its stored well, then into a made well")
        << "local w = createWell('N') project:addWell(w) local ag = createAttributeGroup('X') "
           "ag:addAttribute(createAttribute('q', 1)) W(2):addAttributeGroup(ag) W(2):removeAttributeGroup(ag) "
           "w:addAttributeGroup(ag)";
    QTest::newRow("index replaced") << "local g = G(1, 1) local i = createIndex('I', 'numeric') "
                                       "for v = 1, rows(g) do i:insert(2000 + v) end g:setIndex(i)";
    QTest::newRow("zone moved out of a well then removed")
        << "W(2):addZone(W(3):zone(1)) project:removeWell(W(3))";
    QTest::newRow("attribute group of another well")
        << "try(function() G(1, 1):setAttributeGroup(AG(2, 1)) end) "
           "try(function() Z(1, 1):setAttributeGroup(AG(3, 2)) end) G(2, 1):setAttributeGroup(AG(2, 2))";
    QTest::newRow("value write then rows of every kind")
        << "local g = G(1, 1) g:curve('b'):replace(1, 5) g:removeRows(1, 2) g:curve('a'):replace(1, 'z') "
           "g:addRows(1, 2) g:curve('c'):replace(1, 2, 7) g:clearRows()";
    // Moves in two steps: the object keeps neither its old well nor that well's attribute group.
    QTest::newRow("curve group moved in two steps")
        << "local g = G(1, 1) g:well():removeCurveGroup(g, true) W(3):addCurveGroup(g)";
    QTest::newRow("curve group moved in two steps into the project")
        << "local g = G(1, 1) g:well():removeCurveGroup(g, true) project:addCurveGroup(g)";
    QTest::newRow("zone moved in two steps") << "local z = Z(1, 1) W(1):removeZone(z) W(3):addZone(z)";
    QTest::newRow("curve group moved in two steps, its attribute group removed meanwhile")
        << "local g = G(1, 1) g:well():removeCurveGroup(g, true) W(1):removeAttributeGroup(AG(1, 1)) "
           "W(3):addCurveGroup(g)";
    QTest::newRow("curve group moved in two steps out of a removed well")
        << "local g = G(1, 1) g:well():removeCurveGroup(g, true) project:removeWell(W(1)) W(2):addCurveGroup(g)";
    // Into a well the script made: undo takes the object out of it before the well goes.
    QTest::newRow("curve group moved in two steps into a new well")
        << "local w = createWell('N') project:addWell(w) local g = G(1, 2) g:well():removeCurveGroup(g, true) "
           "w:addCurveGroup(g)";
    QTest::newRow("zone moved in two steps into a new well, between new zones")
        << "local w = createWell('N') project:addWell(w) local z = Z(1, 2) W(1):removeZone(z) "
           "w:addZone(createZone('a')) w:addZone(z) w:addZone(createZone('b'))";
    QTest::newRow("attribute group moved in two steps into a new well")
        << "local w = createWell('N') project:addWell(w) local ag = AG(1, 2) W(1):removeAttributeGroup(ag) "
           "w:addAttributeGroup(ag)";
    QTest::newRow("curve group and zone moved into a new well, then removed from it")
        << "local w = createWell('N') project:addWell(w) w:addCurveGroup(G(1, 1)) w:removeCurveGroup(w:curveGroup(1)) "
           "w:addZone(Z(2, 1)) w:removeZone(w:zone(1))";
    QTest::newRow("new curve group, zone and attribute group moved into a new well, then removed from it")
        << "local g = createCurveGroup('G') local i = createIndex('D', 'numeric') i:insert(1000) g:setIndex(i) "
           "local z = createZone('Z') local ag = createAttributeGroup('A') W(3):addCurveGroup(g) W(3):addZone(z) "
           "W(3):addAttributeGroup(ag) local w = createWell('N') project:addWell(w) w:addCurveGroup(g) "
           "w:removeCurveGroup(g) w:addZone(z) w:removeZone(z) w:addAttributeGroup(ag) w:removeAttributeGroup(ag)";
    // The script's own group: redo of its earlier steps gives it back its old well.
    QTest::newRow("new curve group moved in two steps out of a removed well into a new one")
        << "local g = createCurveGroup('G') local i = createIndex('D', 'numeric') i:insert(1000) g:setIndex(i) "
           "W(1):addCurveGroup(g) project:removeWell(W(1)) local w = createWell('N') project:addWell(w) "
           "g:well():removeCurveGroup(g, true) w:addCurveGroup(g)";
    QTest::newRow("new curve group of a removed well moved in two steps into a new well")
        << "local w = createWell('N') project:addWell(w) local g = createCurveGroup('G') "
           "local i = createIndex('D', 'numeric') i:insert(1000) g:setIndex(i) W(3):addCurveGroup(g) "
           "project:removeWell(W(3)) g:well():removeCurveGroup(g, true) w:addCurveGroup(g)";
    QTest::newRow("new curve group removed from a well, then added to the project")
        << "local g = createCurveGroup('G') local i = createIndex('D', 'numeric') i:insert(1000) g:setIndex(i) "
           "W(1):addCurveGroup(g) W(1):removeCurveGroup(g) project:addCurveGroup(g)";
    QTest::newRow("attribute groups of a removed well added to another")
        << "local ag = AG(1, 2) local new = createAttributeGroup('A') W(1):addAttributeGroup(new) "
           "project:removeWell(W(1)) W(1):addAttributeGroup(ag) W(1):addAttributeGroup(new)";
    QTest::newRow("attribute group moved into a new well, then a new one added")
        << "local w = createWell('N') project:addWell(w) w:addAttributeGroup(AG(2, 1)) "
           "w:addAttributeGroup(createAttributeGroup('A'))";
    QTest::newRow("curve group taken out to move and left out")
        << "local g = G(1, 1) g:well():removeCurveGroup(g, true)";
    // An attribute group held twice, or out of the registry under its new owner.
    QTest::newRow("well's attribute group made the project's") << "try(function() project:setAttributeGroup(AG(1, 1)) end)";
    QTest::newRow("well's attribute group made a global one")
        << "try(function() W(1):setGlobalAttributeGroup(AG(1, 2)) end)";
    QTest::newRow("removed attribute group made the project's")
        << "local ag = AG(1, 2) W(1):removeAttributeGroup(ag) project:setAttributeGroup(ag)";
    QTest::newRow("removed attribute group made another well's global one")
        << "local ag = AG(1, 2) W(1):removeAttributeGroup(ag) W(2):setGlobalAttributeGroup(ag)";
    QTest::newRow("project's and global attribute groups added to a well")
        << "try(function() W(1):addAttributeGroup(project:attributeGroup()) end) "
           "try(function() W(1):addAttributeGroup(W(2):globalAttributeGroup()) end)";
    QTest::newRow("project curve group given an attribute group")
        << "local g = G(1, 1) project:addCurveGroup(g) try(function() g:setAttributeGroup(AG(1, 2)) end)";
    // Attribute groups of a well the run removed: out of the registry, still holding their attributes.
    QTest::newRow("attribute of a group in a removed well moved to another group")
        << "local ag = createAttributeGroup('A') ag:addAttribute(createAttribute('q', 14)) W(2):addAttributeGroup(ag) "
           "project:removeWell(W(2)) AG(2, 1):addAttribute(ag:attribute('q'))";
    QTest::newRow("attribute moved into a group made in a removed well")
        << "local ag = createAttributeGroup('A') ag:addAttribute(createAttribute('q', 22)) W(1):addAttributeGroup(ag) "
           "project:removeWell(W(1)) ag:addAttribute(A(1, 1, 1))";
    QTest::newRow("attribute moved into a group of a removed well")
        << "local ag = AG(1, 1) project:removeWell(W(1)) ag:addAttribute(A(1, 1, 1))";
    QTest::newRow("attribute moved into a new group of another well, then its old group removed")
        << "local ag = createAttributeGroup('A') W(3):addAttributeGroup(ag) ag:addAttribute(A(1, 1, 1)) "
           "W(1):removeAttributeGroup(AG(1, 1))";
    // A stored curve moved into a group the script made, its old group (or well) removed in the
    // same save: the curve's row and data links must be in the new group before the old one goes.
    const QString newGroup = QStringLiteral(
        "local function newGroup(rowsOf) local g = createCurveGroup('G') local i = createIndex('D', 'numeric') "
        "for v = 1, rows(rowsOf) do i:insert(1000 + v) end g:setIndex(i) return g end ");
    QTest::newRow("text curve moved into a new group, its old group removed")
        << newGroup + "local g = newGroup(G(1, 1)) W(1):addCurveGroup(g) g:addCurve(C(1, 1, 1)) "
                      "W(1):removeCurveGroup(G(1, 1))";
    QTest::newRow("numeric curve with NA values moved into a new group, its old group removed")
        << newGroup + "local g = newGroup(G(1, 1)) W(1):addCurveGroup(g) local c = C(1, 1, 2) "
                      "c:replace(3, -999.25) g:addCurve(c) W(1):removeCurveGroup(G(1, 1))";
    QTest::newRow("multiple curve moved into a new group, its old group removed")
        << newGroup + "local g = newGroup(G(1, 1)) W(1):addCurveGroup(g) g:addCurve(C(1, 1, 3)) "
                      "W(1):removeCurveGroup(G(1, 1))";
    QTest::newRow("curve of an interval group moved into a new group, its old group removed")
        << newGroup + "local g = newGroup(G(1, 2)) W(1):addCurveGroup(g) g:addCurve(C(1, 2, 1)) "
                      "W(1):removeCurveGroup(G(1, 2))";
    QTest::newRow("curves moved into a new group of another well, their old group removed")
        << newGroup + "local g = newGroup(G(1, 1)) W(3):addCurveGroup(g) g:addCurve(C(1, 1, 1)) "
                      "g:addCurve(C(1, 1, 1)) W(1):removeCurveGroup(G(1, 1))";
    QTest::newRow("curve moved into a new group of another well, its old well removed")
        << newGroup + "local g = newGroup(G(1, 1)) W(3):addCurveGroup(g) g:addCurve(C(1, 1, 2)) "
                      "project:removeWell(W(1))";
    QTest::newRow("curve moved into a new group of a new well, its old group removed")
        << newGroup + "local w = createWell('N') project:addWell(w) local g = newGroup(G(1, 1)) w:addCurveGroup(g) "
                      "g:addCurve(C(1, 1, 1)) W(1):removeCurveGroup(G(1, 1))";
    QTest::newRow("curve of the project moved into a new group of a well, its old group removed")
        << newGroup + "local g = newGroup(PG(1)) W(2):addCurveGroup(g) g:addCurve(PG(1):curve('a')) "
                      "project:removeCurveGroup(PG(1))";
    QTest::newRow("curve moved into a new group of the project, its old group removed")
        << newGroup + "local g = newGroup(G(2, 1)) project:addCurveGroup(g) g:addCurve(C(2, 1, 2)) "
                      "W(2):removeCurveGroup(G(2, 1))";
    QTest::newRow("curve moved in two steps into a new group, its old group removed")
        << newGroup + "local g = newGroup(G(1, 1)) W(1):addCurveGroup(g) local c = C(1, 1, 1) "
                      "c:group():removeCurve(c) g:addCurve(c) W(1):removeCurveGroup(G(1, 1))";
    QTest::newRow("curve moved into a new group named as its old group, the old group removed")
        << newGroup + "local old = G(1, 1) local g = newGroup(old) g:setName(old:name()) g:addCurve(C(1, 1, 1)) "
                      "W(1):removeCurveGroup(old) W(1):addCurveGroup(g)";
    // Into a well the script made, the old well removed in the same save.
    QTest::newRow("zone, curve group and attribute group moved into a new well, their old well removed")
        << "local w = createWell('N') project:addWell(w) w:addZone(Z(1, 2)) w:addCurveGroup(G(1, 2)) "
           "w:addAttributeGroup(AG(1, 2)) project:removeWell(W(1))";
    QTest::newRow("attribute moved into a new group of a new well, its old well removed")
        << "local w = createWell('N') project:addWell(w) local ag = createAttributeGroup('A') w:addAttributeGroup(ag) "
           "ag:addAttribute(A(1, 1, 1)) project:removeWell(W(1))";
    QTest::newRow("curve group moved into a new well, its curve into a new group there, the old well removed")
        << newGroup + "local w = createWell('N') project:addWell(w) local old = G(1, 1) w:addCurveGroup(old) "
                      "local g = newGroup(old) w:addCurveGroup(g) g:addCurve(old:curve('b')) project:removeWell(W(1))";
    // Out of a replaced group into its replacement: the old group goes in the same save.
    QTest::newRow("attribute moved from a replaced global group into its replacement")
        << "local old = W(1):globalAttributeGroup() local a = old:attribute('campo') "
           "local gl = createAttributeGroup('GL') W(1):setGlobalAttributeGroup(gl) gl:addAttribute(a)";
    QTest::newRow("attribute moved from the replaced project group into its replacement")
        << "local old = project:attributeGroup() local a = old:attribute('operador') "
           "local p = createAttributeGroup('P') project:setAttributeGroup(p) p:addAttribute(a)";
    QTest::newRow("attribute moved from a replaced global group into a group of another well")
        << "local a = W(2):globalAttributeGroup():attribute('campo') W(2):setGlobalAttributeGroup(createAttributeGroup('GL')) "
           "local ag = createAttributeGroup('A') W(1):addAttributeGroup(ag) ag:addAttribute(a)";
    // An index belongs to its group alone: another group's, even a removed one's, is refused, and
    // so is one of another length than the group's curves.
    QTest::newRow("index of another group or of another length refused")
        << newGroup + "local g = newGroup(G(1, 1)) W(1):addCurveGroup(g) try(function() g:setIndex(G(1, 1):index()) end) "
                      "local j = createIndex('J', 'numeric') j:insert(1) try(function() G(2, 1):setIndex(j) end) "
                      "try(function() G(1, 2):setIndex(G(2, 2):index()) end) local old = G(1, 1) W(1):removeCurveGroup(old) "
                      "try(function() g:setIndex(old:index()) end) g:addCurve(old:curve('b'))";
    // Nothing to undo: the model keeps no change.
    QTest::newRow("objects made and left out, nothing else")
        << "createZone('Z') try(function() createCurveGroup('G'):setName(nil) end)";
}

void tst_PdmDbScriptFuzz::foundScripts()
{
    QFETCH(QString, calls);
    const QMap<QString, QString> failed = runScript(scriptFuzzPrelude() + calls);
    QVERIFY2(failed.isEmpty(), qPrintable(failureLines(failed)));
}

// Work saved, then undone and saved again (the road every user takes), and its neighbours:
// each road passes every check. road: its steps; calls: the scripts of its runs in turn,
// apart by a line "--".
void tst_PdmDbScriptFuzz::savedThenUndone_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<QString>("calls");
    const QString daily = QStringLiteral("run save undo save eager");
    // A curve of the script padded to the rows of the group it joins, then undone into a group of
    // fewer rows, whose cleared rows an undo brings back (found by the wider roads, seed 10404).
    // The save reads a removed made group an undo may bring back, whose vectors the undone run
    // left of different lengths: nothing of it is written (found by the random roads, seed 10419).
    QTest::newRow("saved run with made groups undone, a removed well among its steps")
        << QStringLiteral("run save undo save") << false
        << QStringLiteral(
           "try(function() local g = createCurveGroup('G52') if 60 % 3 == 0 then createIndex('v', 'interval') "
           "end local i = createIndex('D', 'numeric') for v = 1, 52 % 5 do i:insert(1000 + v) end g:setIndex(i) "
           "local c = createCurve('x', 'numeric') for v = 1, 52 % 5 do c:insert(v * 1.5) end g:addCurve(c) local "
           "t = createCurve('t', 'text') for v = 1, 52 % 5 do t:insert('s' .. v) end g:addCurve(t) "
           "W(95):addCurveGroup(g) made.g[#made.g + 1] = g end) try(function() local w = W(1) "
           "project:removeWell(w) if 38 % 3 == 0 then w:addZone(Z(94, 36)) elseif 38 % 3 == 1 then "
           "w:addCurveGroup(G(94, 36)) else w:addAttributeGroup(AG(94, 36)) end if 5 % 2 == 0 then "
           "project:addWell(w) end end) try(function() local g = G(69, 83) local w = g:well() "
           "w:removeCurveGroup(g, true) W(21):addCurveGroup(g) end) try(function() local g = G(35, 68 % 80 + 1) "
           "W(35):removeCurveGroup(g) g:addCurve(C(83, 54, 57)) if 8 % 2 == 0 then W(35):addCurveGroup(g) end "
           "end) try(function() local g = createCurveGroup('G75') if 21 % 3 == 0 then createIndex('v', "
           "'interval') end local i = createIndex('D', 'numeric') for v = 1, 75 % 5 do i:insert(1000 + v) end "
           "g:setIndex(i) local c = createCurve('x', 'numeric') for v = 1, 75 % 5 do c:insert(v * 1.5) end "
           "g:addCurve(c) local t = createCurve('t', 'text') for v = 1, 75 % 5 do t:insert('s' .. v) end "
           "g:addCurve(t) W(13):addCurveGroup(g) made.g[#made.g + 1] = g end) try(function() local g = "
           "createCurveGroup('G94') if 83 % 3 == 0 then createIndex('v', 'interval') end local i = "
           "createIndex('D', 'numeric') for v = 1, 94 % 5 do i:insert(1000 + v) end g:setIndex(i) local c = "
           "createCurve('x', 'numeric') for v = 1, 94 % 5 do c:insert(v * 1.5) end g:addCurve(c) local t = "
           "createCurve('t', 'text') for v = 1, 94 % 5 do t:insert('s' .. v) end g:addCurve(t) "
           "W(77):addCurveGroup(g) made.g[#made.g + 1] = g end) try(function() G(31, 32):clearRows() end)");
    QTest::newRow("padded curve of the script undone back into a cleared group")
        << QStringLiteral("run undo save eager") << true
        << QStringLiteral(
           "try(function() local g = G(12, 32) local w = g:well() w:removeCurveGroup(g, true) "
           "W(73):addCurveGroup(g) end) try(function() W(60):removeCurveGroup(G(60, 49)) end) try(function() "
           "local c = C(8, 19, 91) c:group():removeCurve(c) end) try(function() local c = C(65, 50 % 80 + 1, 8 % "
           "80 + 1) local g = createCurveGroup('ñ·Ω M18') local i = createIndex('ñ·Ω D', 'numeric') for v = 1, "
           "c:size() do i:insert(1000 + v) end g:setIndex(i) W(27):addCurveGroup(g) made.g[#made.g + 1] = g "
           "g:addCurve(c) end) try(function() G(60, 64):clearRows() end) try(function() local g = G(1e308, 92) "
           "local c = createCurve('ñ·Ω n85', 90 % 2 == 0 and 'numeric' or 'text') for v = 1, rows(g) + (31 % 7 "
           "== 0 and 1 or 0) do c:insert(90 % 2 == 0 and v or 'x' .. v) end g:addCurve(c) made.c[#made.c + 1] = "
           "c end) try(function() local g = G(1, 36 % 80 + 1) W(1):removeCurveGroup(g) g:addCurve(C(44, 42, "
           "1e308)) if 81 % 2 == 0 then W(1):addCurveGroup(g) end end)");
    QTest::newRow("stored attribute into a made group of a made well, its old well removed")
        << daily << false
        << "local w = createWell('N') project:addWell(w) local ag = createAttributeGroup('X') w:addAttributeGroup(ag) "
           "ag:addAttribute(A(1, 2, 1)) project:removeWell(W(1))";
    QTest::newRow("stored attribute into a made group of another well, its old group removed")
        << daily << false
        << "local ag = createAttributeGroup('X') W(2):addAttributeGroup(ag) ag:addAttribute(A(1, 2, 1)) "
           "W(1):removeAttributeGroup(AG(1, 2))";
    QTest::newRow("stored attribute group into a made well, its old well removed")
        << daily << false
        << "local ag = AG(1, 1) local old = W(1) local w = createWell('N') project:addWell(w) w:addAttributeGroup(ag) "
           "project:removeWell(old)";
    QTest::newRow("attribute of a replaced global group into another well's group")
        << daily << false
        << "local a = W(1):globalAttributeGroup():attribute('campo') "
           "W(1):setGlobalAttributeGroup(createAttributeGroup('GL')) AG(2, 1):addAttribute(a)";
    QTest::newRow("stored curve group into another well, its old well removed, the group back into it")
        << daily << false
        << "local g = G(1, 1) W(3):addCurveGroup(g) local w = W(1) project:removeWell(w) w:addCurveGroup(g)";
    QTest::newRow("zone renamed, another well's zone of its old name moved in, that well removed")
        << "run save undo redo undo save eager" << false
        << "Z(1, 2):setName('Z-33') W(1):addZone(Z(3, 2)) local w = W(2) project:removeWell(w) "
           "w:addAttributeGroup(AG(1, 2)) project:removeWell(W(2))";
    QTest::newRow("a group into a made well, then a stored curve of it into a made project group")
        << "run run undo undo redo redo save undo undo save eager" << false
        << "local w = createWell('N') project:addWell(w) w:addCurveGroup(G(1, 1))\n--\n"
           "local old = W(4):curveGroup(1) local g = createCurveGroup('P') local i = createIndex('D', 'numeric') "
           "for v = 1, rows(old) do i:insert(1000 + v) end g:setIndex(i) project:addCurveGroup(g) "
           "g:addCurve(old:curve('b'))";
    // The curve's row lives on under the made group when the undo brings its old group back new.
    QTest::newRow("stored curve out of its removed group into a made group of another well")
        << daily << false
        << "local old = G(1, 1) local c = old:curve('b') W(1):removeCurveGroup(old) local g = createCurveGroup('P') "
           "local i = createIndex('D', 'numeric') for v = 1, rows(old) do i:insert(1000 + v) end g:setIndex(i) "
           "W(2):addCurveGroup(g) g:addCurve(c)";
    QTest::newRow("stored curve out of its removed well into a made group of another well, lazy")
        << daily << true
        << "local old = G(1, 1) local c = old:curve('b') project:removeWell(W(1)) local g = createCurveGroup('P') "
           "local i = createIndex('D', 'numeric') for v = 1, rows(old) do i:insert(1000 + v) end g:setIndex(i) "
           "W(2):addCurveGroup(g) g:addCurve(c)";
    // Back in the made group whose saved table holds its column, the curve came back new.
    QTest::newRow("stored curve out of its removed group into a made group, undone and redone between saves")
        << "run save undo redo save undo save eager" << false
        << "local old = G(1, 1) local c = old:curve('b') W(1):removeCurveGroup(old) local g = createCurveGroup('P') "
           "local i = createIndex('D', 'numeric') for v = 1, rows(old) do i:insert(1000 + v) end g:setIndex(i) "
           "W(2):addCurveGroup(g) g:addCurve(c)";
    // Undo brings the removed namesake back new while the moved attribute's row still holds its
    // name in that group (it is written under its own group later in the save).
    QTest::newRow("stored attribute into a group whose namesake was removed, its old group removed")
        << daily << false
        << "AG(1, 2):removeAttribute(A(1, 2, 1)) local ag = AG(3, 2) local a = A(3, 2, 1) W(3):removeAttributeGroup(ag) "
           "AG(1, 2):addAttribute(a)";
    QTest::newRow("stored curve into a made group, saved and undone, then taken out of its group and redone")
        << "run save undo run undo redo save undo save eager" << false
        << "local old = W(3):curveGroup(2) local c = old:curve(names(old:curveMap())[1]) local g = createCurveGroup('M') "
           "local i = createIndex('D', 'numeric') for v = 1, c:size() do i:insert(1000 + v) end g:setIndex(i) "
           "W(2):addCurveGroup(g) g:addCurve(c)\n--\n"
           "local old = W(3):curveGroup(2) old:removeCurve(old:curve(names(old:curveMap())[1]))";
    QTest::newRow("attribute renamed by the application, its namesake moved by a script")
        << "cmd:0:2:1:1:1 run save undo undo save redo redo save eager" << false
        << "AG(2, 1):addAttribute(A(1, 1, 1))";
    for (const bool lazy : {false, true}) {
        const QString how = lazy ? QStringLiteral(", lazy") : QString();
        QTest::newRow(qPrintable("made group into a stored well, out, into a made well and out again" + how))
            << "run save undo save redo save eager" << lazy
            << "local ag = createAttributeGroup('A') W(2):addAttributeGroup(ag) local w = createWell('N') "
               "project:addWell(w) W(2):removeAttributeGroup(ag) w:addAttributeGroup(ag) w:removeAttributeGroup(ag)";
        QTest::newRow(qPrintable("made zone into a stored well, out, into a made well and out again" + how))
            << "run save undo save redo save eager" << lazy
            << "local z = createZone('Z') z:setLimits(1, 2) W(2):addZone(z) local w = createWell('N') "
               "project:addWell(w) W(2):removeZone(z) w:addZone(z) w:removeZone(z)";
        QTest::newRow(qPrintable("made curve group into a stored well, out, into a made well and out again" + how))
            << "run save undo save redo save eager" << lazy
            << "local g = createCurveGroup('G') local i = createIndex('D', 'numeric') i:insert(1000) g:setIndex(i) "
               "W(2):addCurveGroup(g) local w = createWell('N') project:addWell(w) W(2):removeCurveGroup(g) "
               "w:addCurveGroup(g) w:removeCurveGroup(g)";
        // The second save deletes the made group's row and the attribute's with it; the undo of
        // the attribute's removal must write it again.
        QTest::newRow(qPrintable("stored attribute into a made group, saved and undone, then removed, saved and undone" + how))
            << "run save undo run save undo save eager" << lazy
            << "local ag = createAttributeGroup('X') W(1):addAttributeGroup(ag) ag:addAttribute(AG(1, 1):attribute('rw'))\n--\n"
               "AG(1, 1):removeAttribute(AG(1, 1):attribute('rw'))";
        // The first run leaves W(1) the well of the section's vertex 1; read again from the file,
        // the second run takes it out and puts it back.
        QTest::newRow(qPrintable("section's well out and back in, saved, reopened, again and undone" + how))
            << "run save eager run undo save" << lazy
            << "local w = W(1) project:removeWell(w) project:addWell(w)\n--\n"
               "local w = W(1) project:removeWell(w) project:addWell(w)";
    }
    // Objects that left a well before the save that deleted its row kept their rows in their
    // new well: the undo that brings them back with their old well must not write them new.
    const QList<std::pair<const char *, QString>> movedOut = {
        {"zone", "local z = Z(1, 1) z:setName('Z1') W(3):addZone(z)"},
        {"curve group", "local g = G(1, 1) g:setName('G1') W(3):addCurveGroup(g)"},
        {"attribute group", "local ag = AG(1, 2) ag:setName('K') W(3):addAttributeGroup(ag)"},
    };
    for (const bool lazy : {false, true}) {
        // The group had left the well when the save deleted the well's row: undo brings it back
        // with the well, and redo moves it on into the well where its row is.
        QTest::newRow(qPrintable(QStringLiteral("made curve group into a stored well, the well removed, the group into "
                                                "another well%1").arg(lazy ? QStringLiteral(", lazy") : QString())))
            << "run save undo redo save eager" << lazy
            << "local g = createCurveGroup('G') local i = createIndex('D', 'numeric') i:insert(1000) g:setIndex(i) "
               "W(2):addCurveGroup(g) project:removeWell(W(2)) W(1):addCurveGroup(g)";
        for (const auto &m : movedOut) {
            QTest::newRow(qPrintable(QStringLiteral("stored %1 into another well, its old well removed%2")
                                         .arg(QLatin1String(m.first), lazy ? QStringLiteral(", lazy") : QString())))
                << "run save undo save redo save eager" << lazy << m.second + " project:removeWell(W(1))";
        }
    }
    // A replaced global group given to another well: read lazily through the script's copy of
    // the well's handle (a second object once the group left the registry), and lost with its
    // old well's row, which still referred to it.
    const QString replacedGlobal = QStringLiteral(
        "local old = W(3):globalAttributeGroup() W(3):setGlobalAttributeGroup(createAttributeGroup('GL')) "
        "W(2):addAttributeGroup(old)");
    for (const bool lazy : {false, true}) {
        const QString how = lazy ? QStringLiteral(", lazy") : QString();
        QTest::newRow(qPrintable("replaced global group into another well" + how))
            << "run save undo save redo save eager" << lazy << replacedGlobal;
        QTest::newRow(qPrintable("replaced global group into another well, its old well removed" + how))
            << "run save undo save redo save eager" << lazy << replacedGlobal + " project:removeWell(W(3))";
    }
    // The section's vertex rows of the fixture hold no projection; its wells hold one.
    QTest::newRow("well removed first thing, lazy") << daily << true << "project:removeWell(W(1))";
    QTest::newRow("well removed and added back, lazy")
        << daily << true << "local w = W(2) project:removeWell(w) project:addWell(w)";
    QTest::newRow("well removed, the other well of the section read, lazy")
        << "run undo save eager" << true << "project:removeWell(W(1)) W(1):curveGroup(2):setName('G-47')";
    QTest::newRow("both wells of the section removed, lazy")
        << daily << true << "project:removeWell(W(1)) project:removeWell(W(1))";
    QTest::newRow("index of a group nobody read replaced, lazy")
        << "run save undo save redo save eager" << true
        << "local g = G(1, 1) local i = createIndex('I', 'numeric') for v = 1, rows(g) do i:insert(2000 + v) end "
           "g:setIndex(i)";
    QTest::newRow("first curve group of a well deleted by the application")
        << "cmd:4:3:1:1:1 undo save redo save eager" << false << QString();
    QTest::newRow("attribute group between two deleted by the application")
        << "run save cmd:2:1:2:1:1 undo save redo save eager" << false
        << "W(1):addAttributeGroup(createAttributeGroup('X'))";
    QTest::newRow("two wells deleted by the application, lazy")
        << "cmd:1:1:1:1:1 cmd:1:1:1:1:1 save undo undo save redo redo save eager" << true << QString();
    QTest::newRow("runs with saves between, lazy")
        << "run save run save undo undo save redo save eager" << true
        << "W(1):addAttributeGroup(AG(2, 1))\n--\nproject:removeWell(W(1))";
    // The well is back new after the first save; the group that joined it in the second run comes
    // back new with it, its handle no longer naming the file.
    QTest::newRow("another well's group into a well back new, the well removed in a later run, lazy")
        << "run save undo run run save undo save eager" << true
        << "local a = W(1) local b = W(2) project:removeWell(a) a:addCurveGroup(b:curveGroup(2))\n--\n"
           "W(1):addAttributeGroup(W(2):attributeGroup(2))\n--\nproject:removeWell(W(1))";
    // A well's row takes along the rows of groups and curves under it that have left the model
    // since they were saved there; an undo that brings them back must write them again (the
    // cut of fuzz seed 401233, its pickers as they ran).
    QTest::newRow("groups and curves a removed well's row takes along, back by undo")
        << "run save undo run run save undo undo save eager" << false
        << "try(function() local c = C(23, 65, 65) if c:type() == 'text' then c:setNaValue(58 % 2 == 0 and 'n/d' or nil) "
           "elseif c:type() == 'multiple' then c:setNaValue(1, 58 % 2 == 0 and -999.25 or nil) else c:setNaValue(58 % 2 == 0 and -999.25 or nil) end end) "
           "try(function() local w = createWell('N70') project:addWell(w) made.w[#made.w + 1] = w end) "
           "try(function() local w = createWell('N47') project:addWell(w) made.w[#made.w + 1] = w end) "
           "try(function() local w = W(30) project:removeWell(w) w:addCurveGroup(G(58, 39)) project:addWell(w) end)\n--\n"
           "try(function() project:removeWell(W(45)) end)\n--\n"
           "try(function() project:addCurveGroup(G(67, 3)) end) "
           "try(function() W(11):addCurveGroup(G(14, 39)) end) "
           "try(function() project:removeWell(W(96)) end) "
           "try(function() local g = G(93, 16) W(93):removeCurveGroup(g) g:addCurve(C(12, 1, 29)) W(93):addCurveGroup(g) end)";
    // The same for a made zone of a well that a later save deleted (seed 200542's cut).
    QTest::newRow("made zone a removed well's row takes along, back by undo, lazy")
        << "run run save undo run run save save save undo run save undo save" << true
        << "Z(57, 47):setAttributeGroup(AG(57, 70))\n--\n"
           "local i = G(37, 50):index() i:replace(pick(i:size(), 96), 909)\n--\n"
           "project:addWell(createWell('N24')) project:removeWell(W(14)) local z = createZone('Z67') "
           "z:setLimits(1000.36, 1000.85) W(47):addZone(z) project:removeWell(W(63))\n--\n"
           "project:addWell(createWell('N68')) try(function() W(48):addZone(Z(65, 33)) end)\n--\n"
           "try(function() W(54):removeZone(Z(54, 6)) end)";
    // Found on the wider roads: a whole write of a project read lazily, then saves. The index
    // the run replaced was never read, and its group left the project in the same run.
    QTest::newRow("replaced index of a group then removed, the model written whole, lazy")
        << "run full save" << true
        << "local g = G(1, 2) local i = createIndex('I', 'numeric') for v = 1, rows(g) do i:insert(2000 + v) end "
           "g:setIndex(i) W(1):removeCurveGroup(g)";
    QTest::newRow("replaced index of a group then removed, saved as, lazy")
        << "run saveas save undo save" << true
        << "local g = G(1, 2) local i = createIndex('I', 'numeric') for v = 1, rows(g) do i:insert(2000 + v) end "
           "g:setIndex(i) W(1):removeCurveGroup(g)";
    // The failed save as took the change marks: the whole write after it must know that the
    // deleted group is not in the file when the undo brings it back.
    QTest::newRow("curve group deleted by the application, a failed save as, saved, undone, lazy")
        << "cmd:4:59:54:58:32 failedsaveas save undo save" << true << QString();
    QTest::newRow("curve group deleted by the application, a failed save as, saved as by copy, undone, lazy")
        << "cmd:4:59:54:58:32 failedsaveas saveascopy undo save" << true << QString();
    // Wells a section's vertices stand on, out of the project and back within one run, read
    // lazily: the vertices follow the wells the registry holds and hold no well that is back new.
    QTest::newRow("wells of the section out and back in one run, saved as, undone, lazy")
        << "run saveas undo save" << true
        << "project:removeWell(W(45)) local ag = AG(81, 40) W(81):removeAttributeGroup(ag) ag:addAttribute(A(69, 2, 4)) "
           "project:removeWell(W(14)) local w = W(78) project:removeWell(w) w:addAttributeGroup(AG(98, 47)) "
           "project:addWell(w)";
    // A group taken out to move and left out, its well removed after: read lazily, its
    // attribute group must not be read again as a second object once the well's left.
    QTest::newRow("curve group taken out to move, its well then removed, lazy")
        << "run save undo save redo save" << true
        << "local g = G(1, 1) local w = g:well() w:removeCurveGroup(g, true) project:removeWell(w)";
    QTest::newRow("well deleted by the application, written whole, undone, closed and opened again")
        << "cmd:1:1:1:1:1 full undo close:1 redo save close:0" << false << QString();
    QTest::newRow("curve into a new group of its old group's name, then a refused zone edit, lazy")
        << "run save undo save eager" << true
        << "local old = G(1, 1) local g = createCurveGroup(old:name()) local i = createIndex('D', 'numeric') "
           "for v = 1, rows(old) do i:insert(1000 + v) end g:setIndex(i) g:addCurve(old:curve('b')) "
           "W(1):removeCurveGroup(old) W(1):addCurveGroup(g) try(function() Z(1, 1):setName(nil) end)";
    // The run's end reads the moved curve whole before it leaves the registry, and a lazy
    // project's read registered its attribute group then, left in the registry outside the
    // project (found by the random roads, seed 33978).
    QTest::newRow("stored curve moved into a new group of a new well, the group then removed, lazy")
        << "run save undo save eager" << true
        << "local w = createWell('N') project:addWell(w) local c = C(1, 1, 1) local g = createCurveGroup('M') "
           "local i = createIndex('D', 'numeric') for v = 1, c:size() do i:insert(1000 + v) end g:setIndex(i) "
           "w:addCurveGroup(g) g:addCurve(c) w:removeCurveGroup(g)";
}

void tst_PdmDbScriptFuzz::savedThenUndone()
{
    QFETCH(QString, road);
    QFETCH(bool, lazy);
    QFETCH(QString, calls);
    FuzzRoad steps;
    steps.steps = road.split(QLatin1Char(' '));
    steps.lazy = lazy;
    for (const QString &script : calls.split(QStringLiteral("\n--\n")))
        steps.scripts << scriptFuzzPrelude() + script;
    const QMap<QString, QString> failed = runRoad(steps);
    QVERIFY2(failed.isEmpty(), qPrintable(failureLines(failed)));
}

// A zone, attribute group or curve group that moves to another well before its old well is
// removed is saved in its new well, not deleted with the old one.
void tst_PdmDbScriptFuzz::childMovedOutOfARemovedWell_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("zone") << "zone";
    QTest::newRow("attribute group") << "attribute group";
    QTest::newRow("curve group") << "curve group";
}

void tst_PdmDbScriptFuzz::childMovedOutOfARemovedWell()
{
    QFETCH(QString, kind);
    const QString file = m_dir.filePath(QStringLiteral("moved%1.zdb").arg(++m_files));
    QVERIFY(QFile::copy(m_fixture, file));
    PdmDataManager dm;
    PdmDbSQLite db(file, &dm);
    QString error;
    const PdmSharedProject project = db.loadDatabase(false, error);
    QVERIFY2(project, qPrintable(error));
    const PdmSharedWell target = project->wells().at(1).data();
    const PdmSharedWell removed = project->wells().at(2).data();
    PdmId moved;
    if (kind == QLatin1String("zone")) {
        const PdmZoneHandle zone = removed->zones().first();
        zone.data()->setName(QStringLiteral("Res movida"));
        // The attribute groups of the old well go with it.
        zone.data()->setAttributeGroup(PdmAttributeGroupHandle());
        QVERIFY(removed->removeZone(zone));
        target->addZone(zone, target);
        moved = zone.id();
    } else if (kind == QLatin1String("attribute group")) {
        const PdmAttributeGroupHandle group = removed->attributeGroups().last();
        QVERIFY(removed->removeAttributeGroup(group));
        target->addAttributeGroup(group);
        moved = group.id();
    } else {
        const PdmCurveGroupHandle group = removed->curveGroups().first();
        group.data()->setName(QStringLiteral("run1 movido"));
        group.data()->setAttributeGroup(PdmAttributeGroupHandle());
        QVERIFY(removed->removeCurveGroup(group));
        target->addCurveGroup(group, target);
        moved = group.id();
    }
    QVERIFY(project->removeWell(PdmWellHandle(removed), &dm));
    QVERIFY2(db.save(false, error), qPrintable(error));
    const QStringList memory = storedLines(&dm, project);

    PdmDataManager readDm;
    PdmDbSQLite reader(file, &readDm);
    const PdmSharedProject read = reader.loadDatabase(false, error);
    QVERIFY2(read, qPrintable(error));
    QVERIFY(readDm.isRegistered(moved));
    const QStringList fromFile = storedLines(&readDm, read);
    QVERIFY2(fromFile == memory, qPrintable(firstDifference(fromFile, memory)));
}

// A stored attribute or curve that moves into a group the script made, its old group or well
// removed in the same save, keeps its stored object attributes and object-attribute groups.
void tst_PdmDbScriptFuzz::movedChildKeepsItsObjectAttributes_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("calls");
    const QList<std::pair<const char *, QString>> cases = {
        {"attribute into a new group of its well, the old group removed",
         "local ag = createAttributeGroup('A') W(1):addAttributeGroup(ag) ag:addAttribute(A(1, 1, 1)) "
         "W(1):removeAttributeGroup(AG(1, 1))"},
        {"attribute into a new group of another well, the old group removed",
         "local ag = createAttributeGroup('A') W(3):addAttributeGroup(ag) ag:addAttribute(A(1, 1, 1)) "
         "W(1):removeAttributeGroup(AG(1, 1))"},
        {"attribute into a new group of a new well, the old well removed",
         "local w = createWell('N') project:addWell(w) local ag = createAttributeGroup('A') w:addAttributeGroup(ag) "
         "ag:addAttribute(A(1, 1, 1)) project:removeWell(W(1))"},
        {"curve into a new group of another well, the old group removed",
         "local g = createCurveGroup('G') local i = createIndex('D', 'numeric') "
         "for v = 1, rows(G(1, 1)) do i:insert(1000 + v) end g:setIndex(i) W(3):addCurveGroup(g) "
         "g:addCurve(C(1, 1, 1)) W(1):removeCurveGroup(G(1, 1))"},
        {"curve out of its removed group into a new group of another well",
         "local old = G(1, 1) local c = C(1, 1, 1) W(1):removeCurveGroup(old) local g = createCurveGroup('G') "
         "local i = createIndex('D', 'numeric') for v = 1, rows(old) do i:insert(1000 + v) end g:setIndex(i) "
         "W(3):addCurveGroup(g) g:addCurve(c)"},
    };
    // Undone and redone before a save, saved, undone and saved again, and undone and redone
    // between two saves.
    for (const char *road : {"run undo redo undo save redo save", "run save undo save redo save eager",
                             "run save undo redo save undo save eager"}) {
        for (const auto &c : cases)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(c.first), QLatin1String(road))))
                << QString::fromLatin1(road) << c.second;
    }
}

void tst_PdmDbScriptFuzz::movedChildKeepsItsObjectAttributes()
{
    QFETCH(QString, road);
    QFETCH(QString, calls);
    const QString file = m_dir.filePath(QStringLiteral("attributes%1.zdb").arg(++m_files));
    {
        PdmDataManager dm;
        const PdmSharedProject project = scriptFuzzBuildProject(&dm);
        const PdmSharedWell well = project->wells().first().data();
        const PdmSharedAttribute attribute = well->attributeGroups().first().data()->attributes().first();
        const PdmSharedCurve curve = well->curveGroups().first().data()->curves().first();
        for (const PdmSharedObject &object : {qSharedPointerCast<PdmObject>(attribute), qSharedPointerCast<PdmObject>(curve)}) {
            object->addObjectAttribute(QStringLiteral("fonte"), QStringLiteral("LAS 2.0"));
            const PdmSharedBaseObject holder = dm.createShared(new PdmBaseObject());
            holder->addObjectAttribute(QStringLiteral("cor"), QStringLiteral("azul"));
            QVERIFY(object->addObjectAttributeGroup(QStringLiteral("exibição"), PdmBaseObjectHandle(holder)));
        }
        PdmDbSQLite db(file, &dm);
        QString error;
        QVERIFY2(pdmdbSaveNew(db, project, error), qPrintable(error));
    }
    FuzzRoad steps = oldRoad(scriptFuzzPrelude() + calls);
    steps.steps = road.split(QLatin1Char(' '));
    const QMap<QString, QString> failed = runRoad(steps, file);
    QVERIFY2(failed.isEmpty(), qPrintable(failureLines(failed)));
}

QTEST_MAIN(tst_PdmDbScriptFuzz)
#include "tst_pdmdbScriptFuzz.moc"
