// GDAL is loaded by its first call: start-up, a LAS import and a project's GIS list without data
// leave it out of the process; the first calls, from several threads at once, load it once with
// the start-up's settings and the drivers in force and hand every argument through; a function's
// address given to GDAL is GDAL's own.
#include "applicationBody.h"
#include "commandLineOptions.h"
#include "geoData.h"
#include "lasFile.h"
#include "lasImportRunner.h"
#include "lazyLibrary.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmLuaLib.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include "modalAnswerer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>
#include <gdal.h>
#include <dlfcn.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

// What the process maps, read from the kernel.
bool gdalMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/" ZORNA_ZORNAGDAL_LIBRARY);
}

const char kLas[] = "~VERSION INFORMATION\n"
                    " VERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
                    " WRAP. NO : ONE LINE PER DEPTH STEP\n"
                    "~WELL INFORMATION\n"
                    " STRT.M 1500.0 : START\n"
                    " STOP.M 1499.0 : STOP\n"
                    " STEP.M -0.5 : STEP\n"
                    " NULL. -999.25 : NULL VALUE\n"
                    " WELL. Poço São João : WELL\n"
                    "~CURVE INFORMATION\n"
                    " DEPT.M : DEPTH\n"
                    " GR.GAPI : GAMMA RAY\n"
                    "~A\n"
                    "1500.0 45.5\n"
                    "1499.5 -999.25\n"
                    "1499.0 61.25\n";

} // namespace

class TestGdalLoadedLate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startAndLasImportLeaveItOut();
    void firstCallsLoadItOnce();
    void addressesAreGdals();
    void cleanupTestCase();

private:
    std::unique_ptr<PdmfmAppFolders> m_folders;
};

// Start-up as the program's.
void TestGdalLoadedLate::initTestCase()
{
#ifdef ZORNA_ZORNAGDAL_LAZY
    QVERIFY(!gdalMapped());
#endif
    m_folders = std::make_unique<PdmfmAppFolders>(QStringLiteral(ZORNA_BIN_DIR));
    QString message;
    QVERIFY2(m_folders->findConfigDir(QStringLiteral("config"), message), qPrintable(message));
    const CommandLineOptions options({QStringLiteral("zorna"), QStringLiteral("-noLuaRsrcs")});
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    QVERIFY(setupLibraries(m_folders.get(), options));
    // A project's GIS list, made at every opening: GDAL's drivers are registered at its load.
    { const GeoData list(nullptr); }
#ifdef ZORNA_ZORNAGDAL_LAZY
    QVERIFY(!gdalMapped());
#endif
}

void TestGdalLoadedLate::startAndLasImportLeaveItOut()
{
#ifndef ZORNA_ZORNAGDAL_LAZY
    // Linked as usual (a sanitizer build): the rest still holds.
    const bool lazy = false;
#else
    const bool lazy = true;
    QVERIFY(!gdalMapped());
#endif
    QString message;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("poço.las"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(kLas);
    out.close();
    {
        auto dm = std::make_unique<PdmDataManager>();
        QVERIFY2(dm->semanticManager()->loadDefaultDatabase(false, &message), qPrintable(message));
        const PdmSharedProject project = dm->createShared(new PdmProject());
        LasFile file(path);
        QVERIFY(file.readFile());
        file.parse(true, true, dm->semanticManager());
        file.readData();
        file.buildCurves();
        LasImportRunner runner(dm.get(), project, nullptr);
        PdmuUndoCommand *macro = runner.run({&file}, {{path, QStringLiteral("Poço São João")}},
                                            LasImportRunner::defaultSelection({&file}), ImportOptions());
        QVERIFY(macro);
        PdmuUndoManager::instance()->pushCommand(macro);
        const PdmSharedWell well = project->wellByName(QStringLiteral("Poço São João"), &message);
        QVERIFY2(well, qPrintable(message));
        QCOMPARE(well->curveGroups().size(), 1);
        PdmuUndoManager::instance()->clear();
        // A project's GIS list, as opening a project without GIS data makes it.
        GeoData geo(dm.get());
        QVERIFY2(geo.initGeoData(project, dm.get(), nullptr, QString(), &message), qPrintable(message));
    }
    if (lazy) {
        QVERIFY(!gdalMapped());
        QVERIFY(!LazyLibrary::loaded(ZORNA_ZORNAGDAL_LIBRARY));
    }
}

void TestGdalLoadedLate::firstCallsLoadItOnce()
{
#ifdef ZORNA_ZORNAGDAL_LAZY
    QVERIFY(!gdalMapped());
#endif
    const QByteArray epsg = m_folders->libraryPath(QStringLiteral("epsg")).toUtf8();
    const QByteArray proj = m_folders->libraryPath(QStringLiteral("proj4")).toUtf8();
    // Each thread's first call binds a stub, the first of them loads GDAL; a variadic call with
    // integers, doubles and texts past the registers checks the binder keeps them all.
    constexpr int threads = 8;
    std::atomic<int> ready{0};
    std::vector<QByteArray> printed(threads), data(threads), projLib(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            ready.fetch_add(1);
            while (ready.load() < threads) {
            }
            printed[t] = CPLSPrintf("%d %s %.17g %ld %.3f %d %d %d %.2e %s %d", t, "ç", 0.1 * t, 1L << 40, -2.5, 7,
                                    8, 9, 1e300, "fim", -t);
            data[t] = CPLGetConfigOption("GDAL_DATA", "");
            projLib[t] = CPLGetConfigOption("PROJ_LIB", "");
        });
    }
    for (auto &thread : pool)
        thread.join();
    for (int t = 0; t < threads; ++t) {
        QCOMPARE(printed[t], QByteArray::fromStdString(QString::asprintf("%d %s %.17g %ld %.3f %d %d %d %.2e %s %d", t,
                                                                         "ç", 0.1 * t, 1L << 40, -2.5, 7, 8, 9, 1e300,
                                                                         "fim", -t).toStdString()));
        QCOMPARE(data[t], epsg);
        QCOMPARE(projLib[t], proj);
    }
    QVERIFY(gdalMapped());
    QVERIFY(LazyLibrary::loaded(ZORNA_ZORNAGDAL_LIBRARY));
    // The GIS list's settings and drivers, in force from the load.
    QCOMPARE(QByteArray(CPLGetConfigOption("GDAL_FIX_ESRI_WKT", "")), QByteArray("GEOGCS"));
    QCOMPARE(QByteArray(CPLGetConfigOption("GDAL_HTTP_TIMEOUT", "")), QByteArray("1"));
    QVERIFY(GDALGetDriverCount() > 100);
    // Doubles in every vector register and past them, through a first call of its own.
    const char *text = CPLSPrintf("%g %g %g %g %g %g %g %g %g %g", 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5);
    QCOMPARE(QByteArray(text), QByteArray("1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5"));
}

void TestGdalLoadedLate::addressesAreGdals()
{
    // Loaded, when this runs alone.
    CPLGetConfigOption("GDAL_DATA", "");
    void *gdal = dlopen(ZORNA_ZORNAGDAL_LIBRARY, RTLD_LAZY | RTLD_NOLOAD);
    QVERIFY(gdal);
    QCOMPARE(reinterpret_cast<void *>(LAZY_FUNCTION(ZORNA_ZORNAGDAL_LIBRARY, CPLQuietErrorHandler)),
             dlsym(gdal, "CPLQuietErrorHandler"));
    dlclose(gdal);
}

void TestGdalLoadedLate::cleanupTestCase()
{
    pdmLuaLibReset();
    PdmClose();
}

QTEST_MAIN(TestGdalLoadedLate)
#include "tst_gdalLoadedLate.moc"
