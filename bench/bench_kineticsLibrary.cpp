// The kinetics library file: 200 models of 5 components with 100 energies each: export, and
// import (read, check, apply) into a fresh project, whose every model's components and tables
// are compared with what the generator wrote (exit 1 on a difference). No ratio: the numbers
// alone written into memory are less work than the file, and running the file in the Content
// profile is the first stage of the import itself; both are printed beside, as times.
#include "benchOutputB.h"
#include "benchTiming.h"
#include "bmiKinetics.h"
#include "bmiKineticsCommands.h"
#include "luaQuote.h"
#include "luaSandbox.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "unitManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Generates a library from fixed formulas, exports it to a temporary file and imports that file
// into an empty project in each round. The check recomputes the formulas instead of keeping a copy
// of the data, so the generator and the check must change together. The exported file has to exist
// before the import and the bare run of the file are timed. Differences are gathered in one check
// object, which gives the exit code.
const int kModels = 200;
const int kComponents = 5;
const int kEnergies = 100;

// Model 3, energy 10 gives 187.003. Values rise with e, which the check relies on when it walks a
// table in key order. The model's share stays at or below 0.199, under the 0.7 step, so tables of
// two models do not share an energy.
double benchEnergy(int m, int e)
{
    return 180.0 + e * 0.7 + m * 1e-3;
}

// The data manager is declared first because the project is created through it; members are also
// destroyed in reverse order, so the project handle goes before the manager.
struct BenchLibrary
{
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
};

void benchFill(BenchLibrary &lib)
{
    QString error;
    for (int m = 0; m < kModels; ++m) {
        const QString name = QStringLiteral("Modelo %1").arg(m);
        const PdmSharedCurveGroup group = BmiKinetics::createKineticsGroup(&lib.dm, name, &error);
        // The group must be in the project before the next line, which opens the model by its name
        // there.
        BmiKinetics::addKineticsGroup(lib.project, group);
        const BmiKineticsModelPtr model = BmiKinetics::openKinetics(lib.project, name);
        // The line break and the accented letter make the file carry text that is more than plain
        // ASCII on one line.
        model->setDescField(BmiKinetics::Description, QStringLiteral("Modelo sintético\ncom duas linhas"));
        QList<BmiKineticsCompInfo> comps;
        for (int c = 0; c < kComponents; ++c)
            comps.append({QStringLiteral("C%1").arg(c), QStringLiteral("#102030"), 20.0, -99999});
        bmiKineticsWriteComponents(model, BmiKineticsTemplatePtr(), comps);
        for (int c = 0; c < kComponents; ++c) {
            const PdmSharedCurveGroup cg = BmiKinetics::createComponentGroup(&lib.dm, name, comps.at(c).name, &error);
            BmiKinetics::addComponentGroup(lib.project, group, cg);
            BmiKineticsDataTable table;
            for (int e = 0; e < kEnergies; ++e)
                table.insert(benchEnergy(m, e), {1.0 / 3 + e, 1.234567e14 + c});
            bmiKineticsWriteTable(cg, table);
        }
    }
}

// The same numbers written the plainest way: the floor of the writer.
qint64 benchPlainNumbers(QString *out)
{
    // Emptied first, so each round builds the same 300,000 numbers (200 x 5 x 100 x 3) instead of
    // adding to the last round's text.
    out->clear();
    for (int m = 0; m < kModels; ++m)
        for (int c = 0; c < kComponents; ++c)
            for (int e = 0; e < kEnergies; ++e) {
                *out += LuaQuote::number(benchEnergy(m, e));
                *out += LuaQuote::number(1.0 / 3 + e);
                *out += LuaQuote::number(1.234567e14 + c);
            }
    return out->size();
}

// Every model of an imported project against the generator's.
void benchCheckImport(const BenchLibrary &lib, BenchOutputCheck *check)
{
    const QList<BmiKineticsModelPtr> models = BmiKinetics::allKinetics(lib.project);
    check->expect(models.size() == kModels, "number of imported models");
    // A failure stops the walk before the next model; the model in hand is still checked to its
    // end.
    for (int m = 0; m < models.size() && !check->failed(); ++m) {
        const BmiKineticsModelPtr &model = models.at(m);
        // The prefix with its space is seven characters, so "Modelo 42" gives 42 and the order of
        // the list does not matter. A name without a number gives 0 and then fails the name
        // comparison below.
        const int number = model->name().mid(7).toInt();
        QString error;
        check->expect(model->loadData(&error), "model loads");
        check->expectEqual(model->name(), QStringLiteral("Modelo %1").arg(number), "model name");
        const QList<BmiKineticsCompInfo> comps = BmiKinetics::components(model);
        check->expect(comps.size() == kComponents, "number of components");
        const BmiKineticsDataTables tables = BmiKinetics::dataTables(model);
        check->expect(tables.size() == kComponents, "number of tables");
        for (int c = 0; c < kComponents && c < comps.size(); ++c) {
            check->expectEqual(comps.at(c).name, QStringLiteral("C%1").arg(c), "component name");
            check->expectEqual(comps.at(c).proportion, 20.0, "component proportion");
            const BmiKineticsDataTable table = tables.value(QStringLiteral("C%1").arg(c));
            check->expect(table.size() == kEnergies, "number of energies");
            int e = 0;
            // The map is walked in ascending energy, so the entry at position e must be the one
            // the generator made for e. The bounds on both sides keep a table of the wrong size
            // from being read past its end.
            for (auto it = table.cbegin(); it != table.cend() && e < kEnergies; ++it, ++e) {
                // A copy, so that benchTamper can change the value under test without touching the
                // table.
                double energy = it.key();
                if (m == 0 && c == 0 && e == 0)
                    benchTamper(energy);
                check->expectEqual(energy, benchEnergy(number, e), "energy");
                check->expectEqual(it.value().proportion, 1.0 / 3 + e, "proportion");
                check->expectEqual(it.value().freqFact, 1.234567e14 + c, "frequency factor");
            }
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    // The units are loaded before any model is made or read.
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    BenchLibrary lib;
    benchFill(lib);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("library.lua"));
    const qint64 exportNs = benchBestOf(3, [&] { BmiKinetics::exportFile(lib.project, path, &error); });
    // Read after the export has written the file; both rates below use this size, in units of a
    // million bytes.
    const double mb = QFile(path).size() / 1e6;
    QString plain;
    const qint64 plainNs = benchBestOf(3, [&] { benchPlainNumbers(&plain); });
    BenchOutputCheck check;
    const qint64 importNs = benchBestOf(3, [&] {
        // A new library each round keeps the import from meeting the models of the round before.
        // Its creation, the comparison and its destruction are all part of the timed import.
        BenchLibrary fresh;
        if (!BmiKinetics::importFile(&fresh.dm, fresh.project, path, &error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
        // Runs even when the import failed: a project left without all its models fails the count,
        // so the failure reaches the exit code.
        benchCheckImport(fresh, &check);
    });
    const qint64 runNs = benchBestOf(3, [&] {
        // A new state each round, so its set-up is part of this time. The limits are set after
        // newState and before the file runs.
        SandboxedLuaEnv env;
        env.newState(LuaSandboxProfile::Content);
        env.setInstructionLimit(50000000);
        env.setMemoryLimit(size_t(256) * 1024 * 1024);
        if (!env.doFile(path, QString(), &error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
    });
    std::printf("kinetics library: %d models x %d components x %d energies, %.2f MB\n", kModels, kComponents,
                kEnergies, mb);
    std::printf("export: %.3f s (%.1f MB/s); beside it, the numbers alone into memory: %.3f s (no ratio: less work)\n",
                exportNs / 1e9, mb / (exportNs / 1e9), plainNs / 1e9);
    std::printf("import: %.3f s (%.1f MB/s), every model compared; beside it, the file in the Content profile alone: "
                "%.3f s (no ratio: a stage of the import)\n",
                importNs / 1e9, mb / (importNs / 1e9), runNs / 1e9);
    return check.exitCode();
}
