// The kinetics library file: 200 models of 5 components with 100 energies each. Export is
// measured against a plain loop writing the same numbers with LuaQuote::number into memory;
// import (read, check, apply) against running the same file in the Content profile alone.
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

const int kModels = 200;
const int kComponents = 5;
const int kEnergies = 100;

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
        BmiKinetics::addKineticsGroup(lib.project, group);
        const BmiKineticsModelPtr model = BmiKinetics::openKinetics(lib.project, name);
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
                table.insert(180.0 + e * 0.7 + m * 1e-3, {1.0 / 3 + e, 1.234567e14 + c});
            bmiKineticsWriteTable(cg, table);
        }
    }
}

// The same numbers written the plainest way: the floor of the writer.
qint64 benchPlainNumbers(QString *out)
{
    out->clear();
    for (int m = 0; m < kModels; ++m)
        for (int c = 0; c < kComponents; ++c)
            for (int e = 0; e < kEnergies; ++e) {
                *out += LuaQuote::number(180.0 + e * 0.7 + m * 1e-3);
                *out += LuaQuote::number(1.0 / 3 + e);
                *out += LuaQuote::number(1.234567e14 + c);
            }
    return out->size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString error;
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
    const double mb = QFile(path).size() / 1e6;
    QString plain;
    const qint64 plainNs = benchBestOf(3, [&] { benchPlainNumbers(&plain); });
    const qint64 importNs = benchBestOf(3, [&] {
        BenchLibrary fresh;
        if (!BmiKinetics::importFile(&fresh.dm, fresh.project, path, &error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
    });
    const qint64 runNs = benchBestOf(3, [&] {
        SandboxedLuaEnv env;
        env.newState(LuaSandboxProfile::Content);
        env.setInstructionLimit(50000000);
        env.setMemoryLimit(size_t(256) * 1024 * 1024);
        if (!env.doFile(path, QString(), &error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
    });
    std::printf("kinetics library: %d models x %d components x %d energies, %.2f MB\n", kModels, kComponents,
                kEnergies, mb);
    std::printf("export: %.3f s (%.1f MB/s); plain numbers into memory: %.3f s; ratio %.2f\n", exportNs / 1e9,
                mb / (exportNs / 1e9), plainNs / 1e9, double(exportNs) / double(plainNs));
    std::printf("import: %.3f s (%.1f MB/s); the file in the Content profile alone: %.3f s; ratio %.2f\n",
                importNs / 1e9, mb / (importNs / 1e9), runNs / 1e9, double(importNs) / double(runNs));
    return 0;
}
