// Open and save as of a large project through the project manager, and the whole model
// update chain (1.00 to the current model) on a mid-size project. The save as is set against a copy
// of the database file (the same database written elsewhere), and the database it writes is
// compared with the original table by table, row by row. Each line is flushed as it is made, so
// that a run stopped on a loaded machine shows how far it went.
//   bench_projectStorage [wells=200] [curves=20] [samples=10000] [chainWells=50]
#include "benchOutputC.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmdbSQLite.h"
#include "pdmZone.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectManager.h"
#include "sqliteProjectDAO.h"
#include "unitManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>

namespace {

long benchProjectStoragePeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void benchProjectStorageFill(Project *project, int wells, int curves, int samples)
{
    PdmDataManager *dm = project->dataManager();
    QVector<double> depths(samples);
    for (int i = 0; i < samples; ++i)
        depths[i] = 1000.0 + 0.1524 * i;
    for (int w = 0; w < wells; ++w) {
        PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("W-%1").arg(w)));
        PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("run1")));
        auto index = dm->createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
        index->setUnit(Unit(QStringLiteral("m")));
        index->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData(depths, false, 0.0))));
        group->setIndex(index, group);
        for (int c = 0; c < curves; ++c) {
            QVector<double> values(samples);
            for (int i = 0; i < samples; ++i)
                values[i] = (i % 97 == 0) ? -99999.0 : 0.001 * (i * (c + 1) % 100000);
            auto curve = dm->createShared(new PdmNumericCurve(QStringLiteral("C%1").arg(c)));
            curve->setNaValue(true, -99999.0);
            curve->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData(values, true, -99999.0))));
            group->addCurve(curve, group);
        }
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        // What the update scripts work on: zone parameters and the well's defaults.
        PdmSharedAttributeGroup defaults = dm->createShared(new PdmAttributeGroup("petroPhysZoneDefParams"));
        defaults->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("SatEq"), QStringLiteral("Archie"), Unit())));
        defaults->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("MFR"), 1.0, Unit())));
        well->addAttributeGroup(PdmAttributeGroupHandle(defaults));
        for (int z = 0; z < 5; ++z) {
            PdmSharedZone zone = dm->createShared(new PdmZone(QStringLiteral("Z%1").arg(z), 1000.0 + 100 * z, 1100.0 + 100 * z));
            PdmSharedAttributeGroup params = dm->createShared(new PdmAttributeGroup(QStringLiteral("zona%1").arg(z)));
            params->addAttribute(dm->createShared(
                new PdmAttribute(QStringLiteral("SatEq"), QStringLiteral("Archie,Simandoux-Laminar,,Duas-Aguas"), Unit())));
            params->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("RTMAX"), 2000.0, Unit())));
            // The file keeps a zone's group among its well's groups.
            well->addAttributeGroup(PdmAttributeGroupHandle(params));
            zone->setAttributeGroup(PdmAttributeGroupHandle(params));
            well->addZone(PdmZoneHandle(zone), well);
        }
        project->pdmProject()->addWell(PdmWellHandle(well));
    }
}

// The tables of a database file, each as the digest of its rows in their stored order; the change
// dates and the file's creation and last update dates, which a save as sets to its own moment, are
// left out.
QMap<QString, QByteArray> benchProjectStorageTables(const QString &file)
{
    QMap<QString, QByteArray> tables;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchTables"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery names(db);
            names.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
            QStringList list;
            while (names.next())
                list << names.value(0).toString();
            for (const QString &table : list) {
                // Forward only: the rows are not cached, and the columns are read once per table
                // (a record per value made the comparison most of the benchmark's time).
                QSqlQuery rows(db);
                rows.setForwardOnly(true);
                rows.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
                QCryptographicHash hash(QCryptographicHash::Sha1);
                qint64 count = 0;
                const QSqlRecord columns = rows.record();
                const int nameColumn = columns.indexOf(QStringLiteral("name"));
                const int columnCount = columns.count();
                while (rows.next()) {
                    const QString name = nameColumn >= 0 ? rows.value(nameColumn).toString() : QString();
                    if (name == QLatin1String("ChangeDate") || name.endsWith(QLatin1String("_DATE")))
                        continue;
                    ++count;
                    for (int c = 0; c < columnCount; ++c) {
                        const QVariant v = rows.value(c);
                        if (v.typeId() == QMetaType::QByteArray) {
                            hash.addData(v.toByteArray());
                        } else if (v.typeId() == QMetaType::Double) {
                            // The value's bits, without a text made of it.
                            const double d = v.toDouble();
                            hash.addData(QByteArrayView(reinterpret_cast<const char *>(&d), sizeof d));
                        } else {
                            hash.addData(v.toString().toUtf8());
                        }
                        hash.addData(QByteArrayView("\x1f"));
                    }
                }
                tables.insert(table, QByteArray::number(count) + ' ' + hash.result().toHex());
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchTables"));
    return tables;
}

QMap<QString, QString> benchProjectStorageParameters(const QString &base)
{
    return {{QStringLiteral("dbType"), QStringLiteral("SQLite")},
            {QStringLiteral("dbDir"), QStringLiteral("./") + base},
            {QStringLiteral("dbFileName"), QStringLiteral("./%1/%1.zdb").arg(base)}};
}

bool benchProjectStorageMake(ProjectManager &manager, const QString &file, int wells, int curves, int samples,
                             QTextStream &out)
{
    QString message;
    QElapsedTimer timer;
    if (!manager.newProject(file, benchProjectStorageParameters(QFileInfo(file).completeBaseName()), message)) {
        out << message << Qt::endl;
        return false;
    }
    benchProjectStorageFill(manager.project(), wells, curves, samples);
    timer.start();
    if (!manager.saveProject(message)) {
        out << message << Qt::endl;
        return false;
    }
    out << "first save of " << wells << " wells x " << curves << " curves x " << samples << ": "
        << timer.elapsed() << " ms" << Qt::endl;
    manager.closeProject(true);
    return true;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int wells = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    const int curves = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 20;
    const int samples = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 10000;
    const int chainWells = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 50;
    QTextStream out(stdout);
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        out << error << Qt::endl;
        return 1;
    }
    // Every question is answered Yes, every notice closed.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->buttons().first())->click();
        }
    });
    answer.start(5);

    PdmfmAppFolders folders;
    ProjectManager manager(&folders);
    manager.registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Grande.zrn"));
    if (!benchProjectStorageMake(manager, file, wells, curves, samples, out))
        return 1;
    out << "file " << QFileInfo(dir.filePath(QStringLiteral("Grande/Grande.zdb"))).size() / (1024 * 1024) << " MB" << Qt::endl;

    // The floor of a save as: copying the database file. Floor and save as alternate, best of
    // three each: on a shared machine the disk's speed changes from one minute to the next.
    QElapsedTimer timer;
    QString message;
    BenchOutputCheck check;
    qint64 copyMs = -1;
    qint64 saveAsMs = -1;
    for (int round = 0; round < 3; ++round) {
        timer.start();
        const QString copied = dir.filePath(QStringLiteral("copied.zdb"));
        if (!QFile::copy(dir.filePath(QStringLiteral("Grande/Grande.zdb")), copied)) {
            out << "file copy failed" << Qt::endl;
            return 1;
        }
        const qint64 copyRound = timer.elapsed();
        QFile::remove(copied);
        copyMs = round == 0 ? copyRound : qMin(copyMs, copyRound);

        timer.start();
        if (!manager.openProject(file, message)) {
            out << message << Qt::endl;
            return 1;
        }
        if (round == 0)
            out << "open (lazy): " << timer.elapsed() << " ms" << Qt::endl;
        // The save as alone: a save as right after the open waits for the page check that runs
        // after it (measured below), so the check is let end first.
        if (auto *dao = qobject_cast<SQLiteProjectDAO *>(manager.projectDAO()))
            dao->damage();
        const QString name = QStringLiteral("Copia%1").arg(round);
        timer.start();
        if (!manager.saveProjectAs(dir.filePath(name + QStringLiteral(".zrn")), benchProjectStorageParameters(name),
                                   message)) {
            out << message << Qt::endl;
            return 1;
        }
        const qint64 saveAsRound = timer.elapsed();
        saveAsMs = round == 0 ? saveAsRound : qMin(saveAsMs, saveAsRound);
        manager.closeProject(true);
        if (round == 0) {
            const QMap<QString, QByteArray> original =
                benchProjectStorageTables(dir.filePath(QStringLiteral("Grande/Grande.zdb")));
            QMap<QString, QByteArray> copy =
                benchProjectStorageTables(dir.filePath(name + QLatin1Char('/') + name + QStringLiteral(".zdb")));
            if (benchBreakOutput() && !copy.isEmpty())
                copy.erase(copy.begin());
            check.expect(!original.isEmpty(), "the original database has no tables");
            for (auto it = original.cbegin(); it != original.cend(); ++it)
                check.expect(copy.value(it.key()) == it.value(), "table %s: %s in the original, %s in the saved copy",
                             qPrintable(it.key()), it.value().constData(), copy.value(it.key()).constData());
            check.expect(copy.size() == original.size(), "%d tables in the copy, %d in the original", int(copy.size()),
                         int(original.size()));
        }
        QDir(dir.filePath(name)).removeRecursively();
        QFile::remove(dir.filePath(name + QStringLiteral(".zrn")));
    }
    out << "save as of the lazily opened project: " << saveAsMs << " ms; floor (copy of the database file) " << copyMs
        << " ms; ratio " << QString::number(double(saveAsMs) / double(qMax<qint64>(copyMs, 1)), 'f', 2)
        << " (best of three each, alternating); peak RSS " << benchProjectStoragePeakRssMb() << " MB" << Qt::endl;

    // The checks a damaged file meets at open, on the large file: the one the open makes (the
    // header's page count against the file's size, after a first read of the schema) and SQLite's
    // quick_check, which reads every page. Best of three, on a file the page cache holds.
    {
        PdmDataManager checkManager;
        PdmDbSQLite checked(dir.filePath(QStringLiteral("Grande/Grande.zdb")), &checkManager);
        QSqlDatabase connection = checked.getConnection(message);
        qint64 headerUs = -1;
        qint64 quickMs = -1;
        QString quickResult;
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer check;
            check.start();
            if (!checked.checkStoredFile(connection, message)) {
                out << message << Qt::endl;
                return 1;
            }
            const qint64 us = check.nsecsElapsed() / 1000;
            headerUs = round == 0 ? us : qMin(headerUs, us);
            check.start();
            QSqlQuery quick(connection);
            if (!quick.exec(QStringLiteral("PRAGMA quick_check")) || !quick.next()) {
                out << "quick_check failed" << Qt::endl;
                return 1;
            }
            quickResult = quick.value(0).toString();
            const qint64 ms = check.elapsed();
            quickMs = round == 0 ? ms : qMin(quickMs, ms);
        }
        out << "open-time check of the large file (page count against size): " << headerUs
            << " us; PRAGMA quick_check: " << quickMs << " ms (" << quickResult << ")" << Qt::endl;
    }

    // The page check runs after the open, on its own connection: the open does not wait for it;
    // a save made at once waits for its end (nothing writes the file while it reads), a later save
    // does not. Best of three each.
    {
        qint64 openMs = -1;
        qint64 atOnceMs = -1;
        qint64 laterMs = -1;
        for (int round = 0; round < 3; ++round) {
            timer.start();
            if (!manager.openProject(file, message)) {
                out << message << Qt::endl;
                return 1;
            }
            const qint64 opened = timer.elapsed();
            timer.start();
            if (!manager.saveProject(message)) {
                out << message << Qt::endl;
                return 1;
            }
            const qint64 atOnce = timer.elapsed();
            timer.start();
            if (!manager.saveProject(message)) {
                out << message << Qt::endl;
                return 1;
            }
            const qint64 later = timer.elapsed();
            manager.closeProject(true);
            openMs = round == 0 ? opened : qMin(openMs, opened);
            atOnceMs = round == 0 ? atOnce : qMin(atOnceMs, atOnce);
            laterMs = round == 0 ? later : qMin(laterMs, later);
        }
        out << "lazy open with the page check after it: " << openMs << " ms; a save right after the open (waits for the "
            << "check): " << atOnceMs << " ms; the next save: " << laterMs << " ms" << Qt::endl;
    }

    // The read alone: the same file opened whole.
    QMap<QString, QString> eager = benchProjectStorageParameters(QStringLiteral("Grande"));
    eager.insert(QStringLiteral("lazyMode"), QStringLiteral("false"));
    const QString eagerFile = dir.filePath(QStringLiteral("GrandeInteiro.zrn"));
    if (!manager.createProjectFile(eagerFile, eager, message))
        return 1;
    timer.start();
    if (!manager.openProject(eagerFile, message)) {
        out << message << Qt::endl;
        return 1;
    }
    out << "open reading the whole model: " << timer.elapsed() << " ms" << Qt::endl;
    manager.closeProject(true);

    // The model update chain: a mid-size project taken back to model 1.00.
    const QString chainFile = dir.filePath(QStringLiteral("Velho.zrn"));
    if (!benchProjectStorageMake(manager, chainFile, chainWells, 5, 1000, out))
        return 1;
    const QString chainDb = dir.filePath(QStringLiteral("Velho/Velho.zdb"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchVersions"));
        db.setDatabaseName(chainDb);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("UPDATE Version SET value = '1.00' WHERE name = 'MODEL_VERSION'"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchVersions"));
    timer.start();
    if (!manager.openProject(chainFile, message)) {
        out << message << Qt::endl;
        return 1;
    }
    const qint64 withChain = timer.elapsed();
    timer.start();
    if (!manager.saveProject(message)) {
        out << message << Qt::endl;
        return 1;
    }
    const qint64 saveAfter = timer.elapsed();
    manager.closeProject(true);
    timer.start();
    if (!manager.openProject(chainFile, message)) {
        out << message << Qt::endl;
        return 1;
    }
    const qint64 plain = timer.elapsed();
    manager.closeProject(true);
    out << "open of " << chainWells << " wells (5 zones each) at model 1.00 with the 28 update scripts: " << withChain
        << " ms (the same open at the current model: " << plain << " ms); save of the converted model: " << saveAfter
        << " ms" << Qt::endl;
    out.flush();
    check.report();
    return check.exitCode();
}
