#ifndef RELEASEDCHANGEFIXTURE_H
#define RELEASEDCHANGEFIXTURE_H

// A stored project of real shapes and the means to judge a save by the file it leaves: every row
// of every table (sorted) and the schema, so that a project changed after a lazy open, with
// everything let go before the save, can be compared with the same change made on the project
// read whole.
//
//   const QString base = releasedChangeBuild(manager, dir, &message);
//   releasedChangeCopy(base, dir.filePath("lazy"), true);
//   ... open, change, let go, save, close ...
//   QCOMPARE(releasedChangeDump(lazyDb), releasedChangeDump(eagerDb));

#include "bmiCommands.h"
#include "bmiModel.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "project.h"
#include "projectManager.h"
#include "projectStoreFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cmath>

// Every row of every table (sorted), the schema, and the names of the Version rows; times
// (ISO date and time texts) read as "<date>", since two saves never run in the same second.
inline QStringList releasedChangeDump(const QString &file)
{
    static const QRegularExpression time(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d"));
    QStringList dump;
    const QString name = QStringLiteral("releasedChangeDump");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery tables(db);
            tables.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
            QStringList names;
            while (tables.next()) {
                dump << tables.value(0).toString() + QLatin1Char(' ') + tables.value(2).toString();
                if (tables.value(0).toString() == QLatin1String("table"))
                    names << tables.value(1).toString();
            }
            for (const QString &table : std::as_const(names)) {
                QSqlQuery rows(db);
                rows.exec(table == QLatin1String("Version") ? QStringLiteral("SELECT name FROM Version")
                                                            : QStringLiteral("SELECT * FROM \"%1\"").arg(table));
                QStringList lines;
                while (rows.next()) {
                    QStringList values;
                    for (int i = 0; i < rows.record().count(); ++i) {
                        const QVariant v = rows.value(i);
                        QString text = v.isNull() ? QStringLiteral("NULL")
                                       : v.typeId() == QMetaType::QByteArray ? QString::fromLatin1(v.toByteArray().toHex())
                                                                            : v.toString();
                        if (time.match(text).hasMatch())
                            text = QStringLiteral("<date>");
                        values << text;
                    }
                    // The time of the save differs from save to save.
                    if (values.size() > 2 && values.at(1) == QLatin1String("ChangeDate"))
                        values[2] = QStringLiteral("<date>");
                    lines << table + QLatin1Char(':') + values.join(QLatin1Char('|'));
                }
                lines.sort();
                dump << lines;
            }
        } else {
            dump << QStringLiteral("cannot open ") + file;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return dump;
}

inline QMap<QString, QString> releasedChangeParameters(const QString &base, bool lazy)
{
    QMap<QString, QString> parameters{{QStringLiteral("dbType"), QStringLiteral("SQLite")},
                                      {QStringLiteral("dbDir"), QStringLiteral("./") + base},
                                      {QStringLiteral("dbFileName"), QStringLiteral("./%1/%1.zdb").arg(base)}};
    if (!lazy)
        parameters.insert(QStringLiteral("lazyMode"), QStringLiteral("false"));
    return parameters;
}

// A well as imports leave it: a depth index (increasing, as imports store it, whatever order the
// file had), two numeric curves with -999.25 nulls, a lithology code curve as text and one zone.
inline void releasedChangeAddWell(Project *project, const QString &name, double top, int rows)
{
    PdmDataManager *dm = project->dataManager();
    PdmSharedWell well = dm->createShared(new PdmWell(name));
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("Corrida 1")));
    QVector<double> depths;
    for (int i = 0; i < rows; ++i)
        depths << top + 0.5 * i;
    auto index = dm->createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
    index->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData(depths, false, 0.0))));
    group->setIndex(index, group);
    const QStringList mnemonics{QStringLiteral("GR"), QStringLiteral("RHOB")};
    for (int c = 0; c < mnemonics.size(); ++c) {
        QVector<double> values;
        for (int i = 0; i < rows; ++i)
            values << (i % 7 == 3 ? -999.25 : 40.0 * (c + 1) + std::sin(0.3 * i));
        auto curve = dm->createShared(new PdmNumericCurve(mnemonics.at(c)));
        curve->setNaValue(true, -999.25);
        curve->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData(values, true, -999.25))));
        group->addCurve(curve, group);
    }
    auto litho = dm->createShared(new PdmTextCurve(QStringLiteral("LITO")));
    auto codes = dm->createShared(new PdmTextData(false, QString()));
    QVector<QString> texts;
    for (int i = 0; i < rows; ++i)
        texts << (i < rows / 2 ? QStringLiteral("49") : QStringLiteral("37"));
    codes->vector()->setData(texts);
    litho->setData(PdmTextDataHandle(codes));
    group->addCurve(litho, group);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    auto zone = dm->createShared(new PdmZone(QStringLiteral("Reservatório"), top, top + 0.25 * rows));
    well->addZone(PdmZoneHandle(zone), well);
    auto attributes = dm->createShared(new PdmAttributeGroup(QStringLiteral("Dados gerais")));
    attributes->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("Sonda"), QStringLiteral("SS-75"), Unit())));
    attributes->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("Mesa rotativa"), 12.5, Unit(QStringLiteral("m")))));
    well->addAttributeGroup(PdmAttributeGroupHandle(attributes));
    project->pdmProject()->addWell(PdmWellHandle(well));
}

// New project "Base" at file with three wells (one with a non-ASCII name), saved and closed; its
// project file, or empty with message filled.
inline QString releasedChangeBuildAt(ProjectManager &manager, const QString &file, QString *message)
{
    if (!manager.newProject(file, releasedChangeParameters(QStringLiteral("Base"), true), *message))
        return QString();
    Project *project = manager.project();
    releasedChangeAddWell(project, QStringLiteral("1-RJS-1"), 1000.0, 40);
    releasedChangeAddWell(project, QStringLiteral("Poço São João-2"), 2300.0, 60);
    releasedChangeAddWell(project, QStringLiteral("3-BA-3"), 800.0, 30);
    // A section from two points of the map to the second well (a vertex on a well keeps a copy
    // of the well's name, position and projection).
    const PdmSharedProject root = project->pdmProject();
    auto section = project->dataManager()->createShared(new PdmSection(root, QStringLiteral("Seção A-A'")));
    section->insertVertex(0, 509000.0, 7448000.0, QStringLiteral("A"), QStringLiteral("UTM"), PdmWellHandle());
    section->insertVertex(1, 514500.0, 7452500.0, QStringLiteral("A'"), QStringLiteral("UTM"), PdmWellHandle());
    section->insertVertex(2, 0.0, 0.0, QStringLiteral("Poço São João-2"), QString(), root->wells().value(1));
    root->addSection(PdmSectionHandle(section));
    // A saved display, as the saved views manager stores one on the root.
    PdmDataManager *dm = project->dataManager();
    auto control = dm->createShared(new PdmBaseObject(PdmId()));
    control->addObjectAttribute(QStringLiteral("name"), QStringLiteral("Correlação"));
    control->addObjectAttribute(QStringLiteral("desc"), QStringLiteral("Seção A-A'"));
    root->addObjectAttributeGroup(QStringLiteral("SavedViewsState1"), PdmBaseObjectHandle(control));
    auto state = dm->createShared(new PdmBaseObject(PdmId()));
    state->addObjectAttribute(QStringLiteral("kind"), QStringLiteral("GeoDisplay"));
    root->addObjectAttributeGroup(QStringLiteral("SavedViewsStateData1"), PdmBaseObjectHandle(state));
    root->addObjectAttribute(QStringLiteral("SavedViewsIndexList"), QStringLiteral("1"));
    // A Multi-1D model without maps, its tables in the project.
    const QList<PdmSharedCurveGroup> tables = bmiCreateMultiModelTables(root, dm, QStringLiteral("Multi"), *message);
    if (tables.isEmpty())
        return QString();
    BmiCommandAddDelMultiModel(false, dm, root, QStringLiteral("Multi"), tables).redo();
    const bool saved = manager.saveProject(*message);
    manager.closeProject(true);
    return saved ? file : QString();
}

// The same in dir, copied from the one made first in this program (see projectStoreMadeOnce).
inline QString releasedChangeBuild(ProjectManager &manager, const QDir &dir, QString *message)
{
    return projectStoreMadeOnce(QStringLiteral("releasedChangeBuild"), dir.filePath(QStringLiteral("Base.zrn")),
                                [&manager, message](const QString &file) { return releasedChangeBuildAt(manager, file, message); });
}

// A copy of the base project named name in the same folder, opened lazily or read whole; its
// project file, or empty.
inline QString releasedChangeCopy(ProjectManager &manager, const QDir &dir, const QString &name, bool lazy,
                                  QString *message)
{
    const QString folder = dir.filePath(name);
    if (!projectStoreCopyFolder(dir.filePath(QStringLiteral("Base")), folder)
        || !QFile::rename(folder + QStringLiteral("/Base.zdb"), folder + QLatin1Char('/') + name + QStringLiteral(".zdb")))
        return QString();
    const QString file = dir.filePath(name + QStringLiteral(".zrn"));
    return manager.createProjectFile(file, releasedChangeParameters(name, lazy), *message) ? file : QString();
}

#endif
