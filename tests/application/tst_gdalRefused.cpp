// A GDAL that cannot be loaded or bound, or a library only it brings that cannot: each replaced
// by an empty, an incomplete and a wrong file in a process of its own. The process goes on: the
// GIS work is refused with the reason, told once, and the rest of the program still works; in
// the program's application object, an event whose work reaches GDAL ends, the next one runs.
#include "geoData.h"
#include "gisProjectFixture.h"
#include "importGeo.h"
#include "lasFile.h"
#include "lazyLibrary.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>
#include <cpl_conv.h>
#include <link.h>

namespace {

const char kChild[] = "ZORNA_GDAL_REFUSED_CHILD";

// The file of a library the process holds.
QString mappedPath(void *handle)
{
    link_map *map = nullptr;
    if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map)
        return QString();
    return QString::fromLocal8Bit(map->l_name);
}

const char kLas[] = "~VERSION INFORMATION\n"
                    " VERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
                    " WRAP. NO : ONE LINE PER DEPTH STEP\n"
                    "~WELL INFORMATION\n"
                    " STRT.M 1500.0 : START\n"
                    " STOP.M 1499.5 : STOP\n"
                    " STEP.M -0.5 : STEP\n"
                    " NULL. -999.25 : NULL VALUE\n"
                    "~CURVE INFORMATION\n"
                    " DEPT.M : DEPTH\n"
                    " GR.GAPI : GAMMA RAY\n"
                    "~A\n"
                    "1500.0 45.5\n"
                    "1499.5 61.25\n";

// Whether the dynamic loader of this processor searches the glibc-hwcaps subfolder of a level.
bool hwcapsSearched(const QString &level)
{
    QProcess loader;
    loader.setProcessChannelMode(QProcess::MergedChannels);
    loader.start(QStringLiteral("/lib64/ld-linux-x86-64.so.2"), {QStringLiteral("--help")});
    if (!loader.waitForFinished(60000))
        return false;
    const QString help = QString::fromLocal8Bit(loader.readAll());
    return help.contains(level + QStringLiteral(" (supported, searched)"));
}

// Whether this process may run a child in a user and mount namespace of its own ("unshare -rm"),
// where a file can be bound over a system file for the child alone.
bool namespaceAllowed()
{
    // Some sandboxes allow the namespace but not the mount: try the very bind the rows make.
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                                            QStringLiteral("mount --bind /etc/ld.so.cache /etc/ld.so.cache")});
    return probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// The loader's cache made of the system's folders and folder before them, written to cache:
// true when it names folder's copy of name first.
bool writeLoaderCache(const QString &folder, const QString &name, const QString &cache)
{
    const QString conf = cache + QStringLiteral(".conf");
    QFile out(conf);
    if (!out.open(QIODevice::WriteOnly) || out.write(folder.toLocal8Bit() + '\n') <= 0)
        return false;
    out.close();
    const QString ldconfig = QStandardPaths::findExecutable(QStringLiteral("ldconfig"), {QStringLiteral("/sbin"),
                                                                                        QStringLiteral("/usr/sbin")});
    QProcess make;
    make.start(ldconfig, {QStringLiteral("-X"), QStringLiteral("-C"), cache, QStringLiteral("-f"), conf});
    if (ldconfig.isEmpty() || !make.waitForFinished(60000) || make.exitCode() != 0)
        return false;
    QProcess list;
    list.start(ldconfig, {QStringLiteral("-p"), QStringLiteral("-C"), cache});
    if (!list.waitForFinished(60000))
        return false;
    for (const QString &line : QString::fromLocal8Bit(list.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(name + QLatin1Char(' ')))
            return line.trimmed().endsWith(QStringLiteral("=> ") + folder + QLatin1Char('/') + name);
    }
    return false;
}

} // namespace

class TestGdalRefused : public QObject
{
    Q_OBJECT

private slots:
    void refusedNotEnded_data();
    void refusedNotEnded();
    // Run by refusedNotEnded in a child process.
    void childRefuses();
};

void TestGdalRefused::refusedNotEnded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told");
    // Where in the library path the file goes: the loader tries a folder's hardware subfolders
    // before the folder itself.
    QTest::addColumn<QString>("folder");
#ifdef ZORNA_ZORNAGDAL_LAZY
    // The only library loaded late, and one of those only it brings.
    for (const char *name : {ZORNA_ZORNAGDAL_LIBRARY, "libgeos_c.so.1"}) {
        const bool own = QByteArray(name) == ZORNA_ZORNAGDAL_LIBRARY;
        QTest::addRow("%s empty", name) << name << "empty" << "está vazia" << QString();
        QTest::addRow("%s truncated", name) << name << "truncated" << "está incompleta" << QString();
        QTest::addRow("%s wrong", name) << name << "wrong"
                                        << (own ? "símbolo não encontrado" : "não foi possível carregar a biblioteca")
                                        << QString();
        for (const char *folder : {"x86_64", "tls", "glibc-hwcaps/x86-64-v2", "glibc-hwcaps/x86-64-v3"}) {
            QTest::addRow("%s head in %s", name, folder) << name << "head" << "está incompleta" << folder;
            QTest::addRow("%s empty in %s", name, folder) << name << "empty" << "está vazia" << folder;
        }
        // Found only through the loader's cache, which names a folder outside the library path.
        QTest::addRow("%s head through ld.so.cache", name) << name << "head" << "está incompleta" << "ld.so.cache";
    }
    // A plug-in GDAL's drivers' registration loads (from GDAL_DRIVER_PATH), cut like a library.
    QTest::addRow("plug-in head") << "gdal_Broken.so" << "head" << "está incompleta" << "plugins";
#endif
}

void TestGdalRefused::refusedNotEnded()
{
#ifndef ZORNA_ZORNAGDAL_LAZY
    QSKIP("GDAL is linked as usual in this build: the loader refuses to start without it");
#else
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, told);
    QFETCH(QString, folder);
    if (folder.startsWith(QLatin1String("glibc-hwcaps/")) && !hwcapsSearched(folder.mid(13)))
        QSKIP("the loader does not search this level's folder on this processor");
    const bool viaCache = folder == QLatin1String("ld.so.cache");
    if (viaCache && !namespaceAllowed())
        QSKIP("no user and mount namespace here: the loader's cache cannot be replaced for a child alone");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The cache's folder is in no library path.
    const QString place = viaCache ? QStringLiteral("cached") : folder;
    QVERIFY(QDir(dir.path()).mkpath(place.isEmpty() ? QStringLiteral(".") : place));
    QFile out(QDir(dir.path()).filePath(place.isEmpty() ? name : place + QLatin1Char('/') + name));
    if (kind == QLatin1String("truncated") || kind == QLatin1String("head")) {
        // Half of the real file, or its first 100,000 bytes: headers whole, segments cut.
        const QByteArray source = folder == QLatin1String("plugins") ? QByteArray("libgeos_c.so.1") : name.toLocal8Bit();
        const QString real = mappedPath(dlopen(source.constData(), RTLD_LAZY));
        QVERIFY2(!real.isEmpty(), qPrintable(name));
        // ldconfig takes whole files only: the cache is made over a whole copy, then it is cut.
        if (viaCache) {
            QVERIFY(QFile::copy(real, out.fileName()));
            QVERIFY2(writeLoaderCache(dir.filePath(place), name, dir.filePath(folder)), qPrintable(name));
        }
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QFile in(real);
        QVERIFY(in.open(QIODevice::ReadOnly));
        out.write(in.read(kind == QLatin1String("head") ? 100000 : in.size() / 2));
    } else if (kind == QLatin1String("wrong")) {
        // A whole library of the program, not the one named.
        Dl_info info{};
        QVERIFY(dladdr(reinterpret_cast<void *>(&LazyLibrary::loaded), &info) && info.dli_fname);
        QFile in(QString::fromLocal8Bit(info.dli_fname));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(in.readAll());
    }
    if (!out.isOpen())
        QVERIFY(out.open(QIODevice::WriteOnly)); // an empty file
    out.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString path = env.value(QStringLiteral("LD_LIBRARY_PATH"));
    if (!viaCache)
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), path.isEmpty() ? dir.path() : dir.path() + QLatin1Char(':') + path);
    env.insert(QLatin1String(kChild), QStringLiteral("1"));
    if (folder == QLatin1String("plugins"))
        env.insert(QStringLiteral("GDAL_DRIVER_PATH"), dir.filePath(folder));
    // The GIS work's guards, then a stub called in an event of the program's application object.
    const QString helper = QCoreApplication::applicationDirPath() + QStringLiteral("/application_gdalRefusedHelper");
    for (const auto &[program, arguments] : {std::pair<QString, QStringList>{QCoreApplication::applicationFilePath(),
                                                                             {QStringLiteral("childRefuses")}},
                                             {helper, {}}}) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        if (viaCache)
            // The cache bound over the system's for the child alone, in a namespace of its own.
            child.start(QStringLiteral("unshare"),
                        QStringList{QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                                    QStringLiteral("mount --bind \"$0\" /etc/ld.so.cache && exec \"$@\""),
                                    dir.filePath(folder), program}
                            + arguments);
        else
            child.start(program, arguments);
        QVERIFY(child.waitForFinished(60000));
        const QString log = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(program + log));
        QVERIFY2(log.contains(QStringLiteral("told: ")), qPrintable(log));
        QVERIFY2(log.contains(told), qPrintable(log));
        if (program != helper)
            QVERIFY2(log.contains(QStringLiteral("told: As funções de GIS não estão disponíveis: ")), qPrintable(log));
    }
#endif
}

void TestGdalRefused::childRefuses()
{
    if (qEnvironmentVariableIsEmpty(kChild))
        QSKIP("run by refusedNotEnded");
    int told = 0;
    LazyLibrary::setFailureSink([&told](const char *library, const std::string &reason) {
        ++told;
        QCOMPARE(QByteArray(library), QByteArray(ZORNA_ZORNAGDAL_LIBRARY));
        std::printf("told: %s\n", qPrintable(gisUnavailableMessage(reason)));
    });
    // A projection definition and a GIS layer's import are refused with the reason.
    QString message;
    QVERIFY(!gisAvailable(&message));
    QVERIFY2(message.startsWith(QStringLiteral("As funções de GIS não estão disponíveis: ")), qPrintable(message));
    QVERIFY(!GeoData::calculateProjection(QStringLiteral("1;4326")));
    GisProjectFixture gis;
    QVERIFY2(gis.setUp(&message), qPrintable(message));
    {
        ImportShape importer(gis.project.get());
        bool noProjection = false;
        QString error;
        QVERIFY(!importer.importShapeFile(QStringLiteral("a"), gis.dir->filePath(QStringLiteral("a.shp")),
                                          QStringLiteral("a"), {}, &noProjection, &error, nullptr));
        QVERIFY2(error.contains(QStringLiteral("As funções de GIS não estão disponíveis: ")), qPrintable(error));
    }
    QCOMPARE(gis.project->geoData()->count(), 0);
    // A call the guards missed is thrown back to its caller, never the end of the process.
    QVERIFY_THROWS_EXCEPTION(LazyLibrary::Unavailable, CPLGetConfigOption("GDAL_DATA", ""));
    QCOMPARE(told, 1);
    // The rest of the program goes on.
    QTemporaryDir dir;
    const QString las = dir.filePath(QStringLiteral("poço.las"));
    QFile out(las);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(kLas);
    out.close();
    LasFile file(las);
    QVERIFY(file.readFile());
    file.parse(false, false, nullptr);
    double start = 0;
    QVERIFY(file.wellNumber("STRT", &start));
    QCOMPARE(start, 1500.0);
    std::fflush(stdout);
}

QTEST_MAIN(TestGdalRefused)
#include "tst_gdalRefused.moc"
