// Mapping tables stored in the project: every code and name survives a SQLite save and reopen,
// the older one-row-per-lithology layout still reads, and names the list cannot hold are refused.
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmdbSQLite.h"
#include "pdmdbTestProject.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Linear search by exact name that skips handles without data. No match gives a null shared
// pointer, so callers can test the result as a condition.
PdmSharedCurveGroup tstProjectGroup(const PdmSharedProject &project, const QString &name)
{
    for (const PdmCurveGroupHandle &g : project->curveGroups()) {
        if (g.data() && g.data()->name() == name)
            return g.data();
    }
    return PdmSharedCurveGroup();
}

LithologyMapping tstMapping(const QString &name)
{
    // 3 codes and 2 names for each of two lithologies.
    LithologyMapping m(name);
    // The codes go in unsorted and include 0, which must come back as a real code and not as "no
    // code". In all, 31, 12 and 40 lead to lithology 7, and 1, 2 and 0 lead to 8.
    for (int code : {31, 12, 40})
        m.insert(code, 7, true);
    for (int code : {1, 2, 0})
        m.insert(code, 8, true);
    // These two names differ only in case and must stay two separate keys.
    m.insert(QStringLiteral("Arn"), 7, true);
    m.insert(QStringLiteral("arn"), 7, true);
    m.insert(QStringLiteral("Folhelho escuro"), 8, true);
    m.insert(QStringLiteral("FLH"), 8, true);
    return m;
}

} // namespace

class TstLithologySavedMappings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void survivesSaveAndReopen();
    void olderLayoutReads();
    void refusedNames_data();
    void refusedNames();
};

void TstLithologySavedMappings::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstLithologySavedMappings::survivesSaveAndReopen()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.zdb"));
    {
        // The inner scope destroys the first data manager, project and database before the file is
        // opened again, so what is read below can come from nowhere but the disk. The temporary
        // directory is declared outside because both halves need it.
        PdmDataManager dm;
        const PdmSharedProject project = dm.createShared(new PdmProject());
        LithologyManager manager(&dm);
        QString error;
        manager.setupComponent(project, nullptr, nullptr, QString(), true, error);
        manager.addMapping(tstMapping(QStringLiteral("campo")), true);
        manager.addMapping(tstMapping(QStringLiteral("velho")), true);
        // Drops whatever text setup left, so that the check below speaks for the save alone.
        error.clear();
        manager.saveMappingTables(error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A mapping taken out of the catalogue leaves the project at the next store.
        QVERIFY(manager.removeMapping(QStringLiteral("velho")));
        // Removal acts on the catalogue; this second save carries it to the project, where the
        // group is called mapping name plus ".map" and the control group lists the names that
        // remain.
        manager.saveMappingTables(error);
        QVERIFY(!tstProjectGroup(project, QStringLiteral("velho.map")));
        QCOMPARE(manager.controlGroup()->objectAttribute(QStringLiteral("saved_mappings")).toString(), QString("campo"));
        PdmDbSQLite db(file, &dm);
        QVERIFY2(pdmdbSaveNew(db, project, error), qPrintable(error));
    }
    PdmDataManager dm;
    PdmDbSQLite db(file, &dm);
    QString error;
    const PdmSharedProject project = db.loadDatabase(false, error);
    QVERIFY2(project, qPrintable(error));
    LithologyManager manager(&dm);
    manager.setupComponent(project, nullptr, nullptr, QString(), false, error);
    // Other setup messages are let through; one that mentions mappings fails the test.
    QVERIFY2(!error.contains(QString::fromUtf8("mapeamento")), qPrintable(error));
    QCOMPARE(manager.mappingNames(), QStringList{"campo"});
    const LithologyMapping expected = tstMapping(QStringLiteral("campo"));
    const LithologyMapping read = manager.mapping(QStringLiteral("campo"));
    QCOMPARE(read.idMap, expected.idMap);
    QCOMPARE(read.nameMap, expected.nameMap);
    // No empty name came back.
    QVERIFY(!read.nameMap.contains(QString()));
}

// Lets the current writer build the group with its index and curves, then overwrites their
// contents in place. Nothing goes to disk: writer and reader share one project.
void TstLithologySavedMappings::olderLayoutReads()
{
    PdmDataManager dm;
    const PdmSharedProject project = dm.createShared(new PdmProject());
    QString error;
    LithologyManager writer(&dm);
    writer.setupComponent(project, nullptr, nullptr, QString(), true, error);
    LithologyMapping m(QStringLiteral("campo"));
    m.insert(5, 1, true);
    writer.addMapping(m, true);
    writer.saveMappingTables(error);
    // Rewrite the group as the older layout: one row per lithology, 0 and "" for none, no NA.
    const PdmSharedCurveGroup group = tstProjectGroup(project, QStringLiteral("campo.map"));
    QVERIFY(group);
    auto *index = qobject_cast<PdmNumericIndex *>(group->index().data());
    auto *codes = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("External Id")).data());
    auto *names = qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("External Name")).data());
    QVERIFY(index && codes && names);
    codes->setNaValue(false, 0.0);
    // The index holds lithology ids, and the three vectors are read row by row: lithology 1 has
    // code 5 and name AR, lithology 2 has name FO and no code, lithology 3 has code 9 and no name.
    index->setData(QVector<double>{1, 2, 3});
    codes->setData(QVector<double>{5, 0, 9});
    names->setData(QVector<QString>{"AR", "FO", ""});
    LithologyManager reader(&dm);
    error.clear();
    reader.setupComponent(project, nullptr, nullptr, QString(), false, error);
    const LithologyMapping read = reader.mapping(QStringLiteral("campo"));
    // The 0 of row 2 must not turn into a code, nor the empty text of row 3 into a name.
    QCOMPARE(read.idMap, (QMap<int, int>{{5, 1}, {9, 3}}));
    QCOMPARE(read.nameMap, (QMap<QString, int>{{"AR", 1}, {"FO", 2}}));
}

void TstLithologySavedMappings::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("comma") << "a,b";
    QTest::newRow("blank edge") << " a";
    QTest::newRow("empty") << "";
}

void TstLithologySavedMappings::refusedNames()
{
    QFETCH(QString, name);
    PdmDataManager dm;
    const PdmSharedProject project = dm.createShared(new PdmProject());
    QString error;
    LithologyManager manager(&dm);
    manager.setupComponent(project, nullptr, nullptr, QString(), true, error);
    // Counted after setup, so groups that setup itself creates do not disturb the comparison.
    const int groups = project->curveGroups().size();
    LithologyMapping m(name);
    m.insert(5, 1, true);
    // The empty name is never added; that row tests the name check and that saving creates no
    // group.
    if (!name.isEmpty())
        manager.addMapping(m, true);
    error.clear();
    manager.saveMappingTables(error);
    QCOMPARE(project->curveGroups().size(), groups);
    if (!name.isEmpty())
        QVERIFY2(error.contains(name), qPrintable(error));
    QVERIFY(!LithologyManager::isStorableMappingName(name));
}

QTEST_MAIN(TstLithologySavedMappings)
#include "tst_lithologySavedMappings.moc"
