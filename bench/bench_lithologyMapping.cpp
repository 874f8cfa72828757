// The lithology curves' costs: the mapping of a 100,000-row code curve into catalogue ids against
// a plain floor in the same run (in memory: no database time) that makes the same output: the
// same lookups into a new interval group of the well (tops and bases from the depths, one curve
// of the ids), its values compared with the product's curve (exit 1 on a difference); the
// clean-up of 200 wells x 50,000 lithology ids after a catalogue save with its notifications
// counted, and 1,000 mixing calls through the embedded scripts. Under callgrind the mapping and
// its floor also print their instructions, one round each.
#include "benchCallgrind.h"
#include "benchOutputB.h"
#include "benchTiming.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// One data model with its project and lithology manager, built afresh by each benchmark. Member
// order matters: project and manager are both initialised from dm, so dm must be declared first,
// and it is then also destroyed last.
struct BenchModel
{
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    std::unique_ptr<LithologyManager> manager = std::make_unique<LithologyManager>(&dm);

    BenchModel()
    {
        // addCurve finds its semantics by tag in this database, so it is loaded before a curve is
        // made.
        QString error;
        dm.semanticManager()->loadDefaultDatabase(false, &error);
        manager->setupComponent(project, nullptr, nullptr, QString(), true, error);
    }

    // Adds a group with one depth index and one code curve to the well. Codes come in runs of
    // seven equal rows and wrap at modulo: with 50, rows 0 to 6 hold 0, rows 7 to 13 hold 1, and
    // row 350 starts again at 0. Depths step by 0.1 from 1000, so row 10 lies at 1001.
    PdmSharedCurve addCurve(const PdmSharedWell &well, int rows, const QString &tag, int modulo)
    {
        const PdmSharedCurveGroup group = dm.createShared(new PdmCurveGroup(QStringLiteral("run")));
        auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
        const PdmSharedIndex shared = dm.createShared<PdmIndex>(index);
        shared->loadData(nullptr);
        QVector<double> depths(rows), codes(rows);
        for (int k = 0; k < rows; ++k) {
            depths[k] = 1000.0 + 0.1 * k;
            codes[k] = double((k / 7) % modulo);
        }
        // The raw pointer keeps the numeric type for setData, while the shared handle, typed as
        // the base class, refers to the same object.
        index->setData(depths);
        group->setIndex(shared, group);
        auto *curve = new PdmNumericCurve(QStringLiteral("LIT"), &dm);
        const PdmSharedCurve sharedCurve = dm.createShared<PdmCurve>(curve);
        sharedCurve->loadData(nullptr);
        // The codes are all zero or more, so no row of the source holds this null value.
        curve->setNaValue(true, -999.25);
        curve->setData(codes);
        sharedCurve->setSemantic(dm.semanticManager()->semanticByTag(tag));
        group->addCurve(sharedCurve, group);
        // The add command is created as a child of setup, and it is setup alone that goes to the
        // undo manager.
        auto *setup = new PdmuUndoCommand(QStringLiteral("x"));
        new PdmuAddCurveGroupCommand(&dm, well, group, setup);
        PdmuUndoManager::instance()->pushCommand(setup);
        return sharedCurve;
    }

    PdmSharedWell addWell(int n)
    {
        const PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("W%1").arg(n)));
        auto *setup = new PdmuUndoCommand(QStringLiteral("x"));
        new PdmuAddWellCommand(&dm, project, well, setup);
        PdmuUndoManager::instance()->pushCommand(setup);
        return well;
    }
};

// The values of the curve the last mapping made (the well's newest group), or none.
QVector<double> benchMappedValues(const PdmSharedWell &well)
{
    // The last group in the list is taken as the result. The source curve's own group is in the
    // same well, so this must be called while the mapped group is still there, before the undo or
    // the removal.
    const QList<PdmCurveGroupHandle> groups = well->curveGroups();
    const PdmSharedCurveGroup group = groups.isEmpty() ? PdmSharedCurveGroup() : groups.last().data();
    if (!group || !group->loadData(nullptr) || group->curveList().isEmpty())
        return {};
    const auto *curve = qobject_cast<PdmNumericCurve *>(group->curveList().last().data());
    if (!curve)
        return {};
    // A copy, so rewriting the nulls below leaves the curve as it was. Nulls become -99999, the
    // number the floor writes, and the comparison does not depend on which null value the mapping
    // gave its curve.
    QVector<double> values = curve->data();
    for (int k = 0; k < values.size(); ++k)
        if (curve->isNa(k))
            values[k] = -99999.0;
    return values;
}

void benchAssociation(BenchOutputCheck *check)
{
    BenchModel model;
    // Codes 0 to 39 map to ids 1 to 25, wrapping: 0 gives 1, 24 gives 25, 25 gives 1 again and 39
    // gives 15. The source curve also holds codes 40 to 49, which have no entry, so rows without a
    // match are exercised too.
    LithologyMapping mapping(QStringLiteral("campo"));
    for (int code = 0; code < 40; ++code)
        mapping.insert(code, 1 + code % 25, true);
    model.manager->addMapping(mapping, true);
    const PdmSharedWell well = model.addWell(0);
    const PdmSharedCurve source = model.addCurve(well, 100000, lithologyExternalDataTag(), 50);
    const auto *numeric = qobject_cast<PdmNumericCurve *>(source.data());
    const auto *depths = qobject_cast<PdmNumericIndex *>(source->group()->index().data());
    BenchRoundTimes mapped, plain;
    double sink = 0;
    QVector<double> product, floor;
    // Passed as the parent command of the mapping, so that one undo takes a round's result back
    // out of the well. The lambda captures it by reference and therefore uses the command made for
    // the current round.
    std::unique_ptr<PdmuUndoCommand> parent;
    const auto associate = [&]() {
        QString error;
        model.manager->associateLithologyCurves(source, QStringLiteral("campo"), false, &error, parent.get(), true);
    };
    // Declared outside the lambda because the rounds need the handle afterwards to remove the
    // floor's group.
    PdmSharedCurveGroup made;
    const auto floorMapping = [&]() {
        // Fetched inside the lambda, so its cost counts in the floor's time.
        const LithologyMapping table = model.manager->mapping(QStringLiteral("campo"));
        // Intervals lie between consecutive depths, so there is one fewer than rows: 100,000
        // depths give 99,999 intervals. Interval k takes the code of row k, and the last row's
        // code is not used.
        const int rows = numeric->size() - 1;
        QVector<double> out;
        out.reserve(rows);
        for (int k = 0; k < rows; ++k) {
            // A null row skips the lookup. Any negative id, from a null or from the lookup, is
            // written as -99999.
            const int id = numeric->isNa(k) ? -1 : LithologyManager::mappedCode(table, numeric->value(k));
            out.append(id < 0 ? -99999.0 : double(id));
        }
        const QVector<double> &all = depths->dataVector()->data();
        made = model.dm.createShared(new PdmCurveGroup(QStringLiteral("Litologia_LIT_mapeada")));
        auto *intervals = new PdmIntervalIndex(QStringLiteral("Index"), &model.dm);
        const PdmSharedIndex index = model.dm.createShared<PdmIndex>(intervals);
        index->loadData(nullptr);
        intervals->setUnit(depths->unit());
        // The same depths shifted by one row: interval 0 runs from 1000.0 to 1000.1, and each base
        // is the next interval's top.
        intervals->topVector()->setData(all.mid(0, rows));
        intervals->baseVector()->setData(all.mid(1, rows));
        made->setIndex(index, made);
        auto *curve = new PdmNumericCurve(QStringLiteral("LIT::MappedCurve::campo"), &model.dm);
        const PdmSharedCurve shared = model.dm.createShared<PdmCurve>(curve);
        shared->loadData(nullptr);
        curve->setNaValue(true, -99999.0);
        curve->setData(out);
        made->addCurve(shared, made);
        well->addCurveGroup(PdmCurveGroupHandle(made), well);
        // Uses a computed value so that the work has a visible result. Row 0 has code 0, mapped to
        // id 1, so each call adds 1 and the "!" in the report stays away.
        sink += out.value(0);
    };
    // Each round starts from the same well: the mapping undone, the floor's group removed.
    for (int round = 0; round < 7; ++round) {
        parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("Mapeamento de litologia"));
        mapped.take(associate);
        // Read outside the timed call and before the undo, which takes the mapped group away.
        product = benchMappedValues(well);
        parent->undo();
        plain.take(floorMapping);
        floor = benchMappedValues(well);
        well->removeCurveGroup(PdmCurveGroupHandle(made));
        made.reset();
        parent.reset();
    }
    // The same mapping, undo, floor and removal once more, for instruction counts instead of
    // times.
    if (benchUnderCallgrind()) {
        parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("Mapeamento de litologia"));
        const long long a = benchCallgrindCount("mapping", associate);
        parent->undo();
        const long long b = benchCallgrindCount("mapping floor", floorMapping);
        well->removeCurveGroup(PdmCurveGroupHandle(made));
        std::printf("instructions: mapping %lld against the floor's %lld, ratio %.2f\n", a, b, double(a) / double(b));
    }
    // An empty result has no middle element to pass on.
    if (!product.isEmpty())
        benchTamper(product[product.size() / 2]);
    // Checked apart from the values, since two empty results would not differ from each other.
    check->expect(!product.isEmpty(), "the mapping made a curve");
    check->expectSame(product, floor, "mapped ids against the floor's");
    // Medians of the alternated rounds: the best of each hung on one round's luck on a loaded
    // machine (the mapping's rounds, longer, are the likelier to lose the processor).
    std::printf("association of 100,000 rows: %.2f ms (cpu %.2f) against the plain lookups %.2f ms (cpu %.2f): "
                "ratio %.2f (cpu %.2f), median of %d alternated rounds (best %.2f against %.2f ms; minor page faults "
                "a round %lld against %lld)%s\n",
                mapped.medianWall() / 1e6, mapped.medianCpu() / 1e6, plain.medianWall() / 1e6,
                plain.medianCpu() / 1e6, double(mapped.medianWall()) / double(plain.medianWall()),
                double(mapped.medianCpu()) / double(plain.medianCpu()), int(mapped.wallNs.size()),
                mapped.bestWall() / 1e6, plain.bestWall() / 1e6, mapped.medianFaults(), plain.medianFaults(),
                sink < -1 ? "!" : "");
}

// The curves hold ids 0 to 29 while the catalogue ends with 0 to 20, so ids 21 to 29, 63 rows in
// every 210, have no lithology.
void benchCleanup()
{
    BenchModel model;
    QMap<int, Lithology> table;
    for (int id = 0; id <= 20; ++id)
        table.insert(id, Lithology(id, -1, QStringLiteral("L%1").arg(id)));
    QList<PdmSharedCurve> curves;
    for (int w = 0; w < 200; ++w)
        curves << model.addCurve(model.addWell(w), 50000, lithologyInternalCodeTag(), 30);
    QString error;
    model.manager->setLithologies(QVector<LithologyManager::Lithology>{{1, QStringLiteral("L1"), QImage(), Qt::white}});
    model.manager->saveTable(QString::fromLatin1(LithologyManager::kTableName), error);
    model.manager->setupComponent(model.project, nullptr, nullptr, QString(), false, error);
    // The qualified name selects the base class's version, which takes the map by id, rather than
    // the one called above with a vector.
    model.manager->LithologyManagerBase::setLithologies(table);
    int notices = 0;
    // Connected only after the curves are built, so their set-up is not counted. The counter
    // covers both timed calls below.
    for (const PdmSharedCurve &c : curves)
        QObject::connect(c.data(), &PdmCurve::curveDataChanged, [&notices]() { ++notices; });
    BenchBestTimes count, clean;
    count.take([&]() { model.manager->lithologyCleanup(); });
    clean.take([&]() { model.manager->updateLithologyCurves(); });
    std::printf("clean-up of 200 wells x 50,000 ids: count %.1f ms, clean %.1f ms (cpu %.1f), %d notifications "
                "for %d curves\n",
                count.wallNs / 1e6, clean.wallNs / 1e6, clean.cpuNs / 1e6, notices, int(curves.size()));
}

void benchMixing()
{
    BenchModel model;
    // Property p of lithology id is 1 + id + p, so every value differs between the three: property
    // 0 is 2, 3 and 4.
    for (int id = 1; id <= 3; ++id) {
        Lithology l(id, -1, QStringLiteral("L%1").arg(id));
        for (int p = 0; p < 10; ++p)
            l.setPhysicalPropertyValue(p, 1.0 + id + p);
        model.manager->addLithology(l, true);
    }
    QMap<QString, double> result;
    QString error;
    BenchBestTimes times;
    times.take([&]() {
        // The fractions add up to 1, and the flag alternates, giving 500 calls each way.
        for (int k = 0; k < 1000; ++k)
            model.manager->mixLithologies({1, 2, 3}, {0.2, 0.3, 0.5}, k % 2 == 0, result, error);
    });
    // The same quotient serves for both units because there are 1,000 calls: 5 ms in total is 5 us
    // per call.
    std::printf("1,000 mixing calls: %.1f ms, %.1f us per call (cpu %.1f us)%s\n", times.wallNs / 1e6,
                times.wallNs / 1e6, times.cpuNs / 1e6, error.isEmpty() ? "" : qPrintable(error));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QString message;
    if (!PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    // One part alone by name (for callgrind), all of them otherwise.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Only the association part receives the check. The other two report times, and an error
    // printed by the mixing does not change the exit code.
    BenchOutputCheck check;
    if (only.isEmpty() || only == QLatin1String("association"))
        benchAssociation(&check);
    if (only.isEmpty() || only == QLatin1String("mixing"))
        benchMixing();
    if (only.isEmpty() || only == QLatin1String("cleanup"))
        benchCleanup();
    return check.exitCode();
}
