/*
 * Runs the project manager end to end on real SQLite projects in a temporary folder: creating,
 * opening, saving, saving under a new name, converting older databases and failing at each of
 * these. A typical test builds a small project with the helpers, changes its database file while
 * it is closed or its model while it is open, runs one operation and then checks the returned
 * message, the signals and the files on disk. File hashes taken before and after show what was
 * left untouched, and reopening shows what was really stored. The tests share one folders object
 * and a sandboxed settings store, while the temporary folder is replaced before each test function
 * or data row. A recorder of modal boxes supplies the answers, so its answers have to be queued
 * before the call that asks.
 */
#include <QTest>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <unistd.h>

#include "modalAnswerer.h"
#include "zornaTestUnits.h"
#include "settingsSandbox.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmZone.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuDeleteCommands.h"
#include "pdmfmFileManager.h"
#include "saveAsOptionsDlg.h"
#include "applicationBody.h"
#include "bmiKinetics.h"
#include "bmiModel.h"
#include "pdmCurveGroup.h"
#include "project.h"
#include "bmiInstance.h"
#include "geoData.h"
#include "lithologyManager.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmfmImageManager.h"
#include "projectDAO.h"
#include "projectManager.h"
#include "releasedChangeFixture.h"
#include "sqliteProjectDAO.h"

// The alias has no comma in its name. QFETCH is a macro, so QFETCH(QMap<QString, QString>, x)
// would be split at the comma inside the angle brackets and not compile.
typedef QMap<QString, QString> TstPmMap;

namespace {

// The SQLite storage of a save as, which once its database is complete puts a folder where the
// project file goes: the project file's final rename then fails.
class TstPmBlockedRenameDAO : public SQLiteProjectDAO
{
public:
    // The path is taken by value and moved into the member, so the object keeps its own copy
    // however long the caller's string lives.
    TstPmBlockedRenameDAO(Project *project, QString blocked) : SQLiteProjectDAO(project), m_blocked(std::move(blocked)) {}
    bool createAndSave(ProjectDAO *current, QString *error) override
    {
        // A failure of the real save is passed on as it is, before the folder is made. The
        // blocking folder therefore exists only after a database that was written completely,
        // which is the one case this class is meant to produce.
        if (!SQLiteProjectDAO::createAndSave(current, error))
            return false;
        // A plain file cannot be renamed onto a folder, so this is enough to make the last step of
        // the save as fail. The result of mkpath is not looked at here; the test notices a missing
        // folder when it removes it by name.
        QDir().mkpath(m_blocked);
        return true;
    }

private:
    // Path of the project file the save as is going to write, given as an absolute path by the
    // test, so it does not depend on the working directory.
    QString m_blocked;
};

// A file that cannot be opened gives an empty array, while an existing empty file gives the 32
// bytes of its SHA-256. Comparing two results therefore also tells a file that appeared or
// vanished from one that stayed missing, which the failed creation of a new project relies on.
QByteArray tstPmHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Decodes the whole file as UTF-8. A file that cannot be opened gives a null string, which is
// equal to no project text a test expects, so the comparison in the caller reports it.
QString tstPmRead(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Connection parameters as the caller of a new project or a save as supplies them, relative to the
// folder of the project file. For base "Bacia" they are dbDir "./Bacia" and dbFileName
// "./Bacia/Bacia.zdb"; arg() fills both occurrences of %1 at once.
QMap<QString, QString> tstPmParameters(const QString &base)
{
    return {{QStringLiteral("dbType"), QStringLiteral("SQLite")},
            {QStringLiteral("dbDir"), QStringLiteral("./") + base},
            {QStringLiteral("dbFileName"), QStringLiteral("./%1/%1.zdb").arg(base)}};
}

// Changes the version table of a closed project file.
bool tstPmSetVersions(const QString &file, const QMap<QString, QString> &values, const QStringList &removed,
                      const QStringList &extra = QStringList())
{
    // Stays true only while each statement so far has worked. The loops test it before running the
    // next statement, so after the first failure nothing more is executed, but the closing and
    // removal of the connection below still take place.
    bool ok = true;
    {
        // The connection has a name of its own, which keeps it apart from the default connection
        // and from those of an open project. It lives in an inner block because Qt wants the
        // database object and its queries gone before the connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tstPmVersions"));
        db.setDatabaseName(file);
        ok = db.open();
        // Exactly one row has to change for each key. An UPDATE that matches nothing is no SQL
        // error, so without the row count a misspelt key would pass unnoticed and the test would
        // run on an unaltered version table.
        for (auto it = values.constBegin(); ok && it != values.constEnd(); ++it) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("UPDATE Version SET value = ? WHERE name = ?"));
            q.addBindValue(it.value());
            q.addBindValue(it.key());
            ok = q.exec() && q.numRowsAffected() == 1;
        }
        // Unlike the updates, a delete that finds no row counts as success: what matters is that
        // the key is absent afterwards.
        for (const QString &key : removed) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("DELETE FROM Version WHERE name = ?"));
            q.addBindValue(key);
            ok = ok && q.exec();
        }
        // Free SQL for what the version table cannot express, such as dropping a column to get an
        // older schema or creating and dropping a trigger. It runs after the version changes, in
        // the order given.
        for (const QString &statement : extra) {
            QSqlQuery q(db);
            ok = ok && q.exec(statement);
        }
        db.close();
    }
    // Comes after the inner block has ended. With the database object still alive Qt would warn
    // that the connection is in use, and the queries on it would stop working.
    QSqlDatabase::removeDatabase(QStringLiteral("tstPmVersions"));
    return ok;
}

// What two saves of one model must both have written (the times of the saves aside).
QStringList tstPmDump(const QString &file)
{
    return releasedChangeDump(file);
}

// A well with a curve group of two numeric curves, NA, NaN and infinity among the values.
void tstPmAddLoggedWell(Project *project, const QString &name)
{
    // Builds the whole tree bottom-up and adds the well to the project last, so the project
    // receives a finished well. Objects are created through the project's data manager, which
    // hands out the shared pointers used here.
    PdmDataManager *dm = project->dataManager();
    PdmSharedWell well = dm->createShared(new PdmWell(name));
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("run1")));
    QVector<double> depths;
    // Fifty depths at a step of 0.5, from 1000.0 to 1024.5. Each curve below gets the same number
    // of values, one for each depth.
    for (int i = 0; i < 50; ++i)
        depths << 1000.0 + 0.5 * i;
    auto index = dm->createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
    index->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData(depths, false, 0.0))));
    group->setIndex(index, group);
    for (int c = 0; c < 2; ++c) {
        QVector<double> values;
        // Rows 3, 4 and 5 hold the NA value -999.25, a NaN and infinity; the others are 0.1 * row
        // * (c + 1). For example row 7 of C1 is 0.1 * 7 * 2 = 1.4, the value later tests look for
        // when they read the curve back.
        for (int i = 0; i < 50; ++i)
            values << (i == 3 ? -999.25 : i == 4 ? qQNaN() : i == 5 ? qInf() : 0.1 * i * (c + 1));
        auto curve = dm->createShared(new PdmNumericCurve(QStringLiteral("C%1").arg(c)));
        // The curve and its data are both told that -999.25 means no value. Row 3 holds exactly
        // that number, so it is to be taken as NA and not as a measurement.
        curve->setNaValue(true, -999.25);
        curve->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData(values, true, -999.25))));
        group->addCurve(curve, group);
    }
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    project->pdmProject()->addWell(PdmWellHandle(well));
}

// One change of a lazily opened project, by number (see saveAsWritesTheModel_data).
void tstPmChange(Project *project, int change)
{
    // Expects the project made by makeLoggedProject: the plain well "7-ABC-1" is first and the
    // logged well "1-LOG-1" is last. The cases pick their well by first() or last(), so another
    // order of the wells would change what they test.
    PdmSharedProject root = project->pdmProject();
    PdmDataManager *dm = project->dataManager();
    switch (change) {
    case 1:
        tstPmAddLoggedWell(project, QStringLiteral("9-NEW-2"));
        break;
    case 2:
        // Removes "7-ABC-1", which has no curves; case 5 is the one that removes a well with curve
        // data under it.
        root->removeWell(root->wells().first(), dm);
        break;
    case 3:
        root->wells().last().data()->setName(QStringLiteral("3-REN-3"));
        break;
    case 4: {
        // Through copies of the handles, as every caller gets them; the values are read first.
        const PdmSharedCurveGroup group = root->wells().last().data()->curveGroups().first().data();
        const auto curve = group->curve(QStringLiteral("C1")).dynamicCast<PdmNumericCurve>();
        QString error;
        // The project was opened lazily, so the values have to be in memory before single rows are
        // replaced. This helper returns nothing, and a failed load would leave the test comparing
        // an unchanged curve, so it stops the whole run instead.
        if (!curve->loadData(&error))
            qFatal("%s", qPrintable(error));
        // Row 7 goes from 1.4 to 42.5 and row 8 from 1.6 to NaN, so one edit stores an ordinary
        // number and the other a value that is not equal to itself.
        curve->replace(7, 42.5);
        curve->replace(8, qQNaN());
        break;
    }
    case 5:
        // A removal and an addition in the same save: the rows of the old well and its curves have
        // to go while rows for a new well of the same shape are written.
        root->removeWell(root->wells().last(), dm);
        tstPmAddLoggedWell(project, QStringLiteral("4-OUT-4"));
        break;
    // Change 0 ends here and leaves the project as it was opened, which gives the unchanged case
    // of saveAsWritesTheModel.
    default:
        break;
    }
}

}

// Each private slot is a test that Qt Test finds through the meta-object, and a slot with the
// suffix _data fills the table of rows for the slot of the same name. initTestCase runs once at
// the start, init before each function and again before each row, so rows do not see each other's
// files. The helpers that build projects return an empty string on failure, which the tests check
// before going on.
class TstProjectManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void lifecycle();
    void projectFileReadsBack_data();
    void projectFileReadsBack();
    void projectFileErrors_data();
    void projectFileErrors();
    void versionChecks_data();
    void versionChecks();
    void modelUpdateConverts();
    void modelUpdateStopsOnDataItCannotConvert();
    void oldModelImagesOpen();
    void modelUpdateRenamesLithologyPatterns();
    void newProjectGetsTheShippedLithologies();
    void oldModelWithCataloguesOpens();
    void geoDataKeptAndOldStylesConverted();
    void saveAsSwitchesOnlyOnSuccess();
    void saveAsFailures_data();
    void saveAsFailures();
    void saveAsOntoOwnFileIsSave();
    void saveAsWritesTheModel_data();
    void saveAsWritesTheModel();
    void saveAsFailingMidwayLeavesBothProjects();
    void changeSavedAfterRelease_data();
    void changeSavedAfterRelease();
    void saveAsAfterTheFileWasReplaced_data();
    void saveAsAfterTheFileWasReplaced();
    void saveAsWhoseProjectFileCannotBePutInPlace();
    void fileRegistryTravelsWithTheProject();
    void saveAsTakesTheFilesAlong_data();
    void saveAsTakesTheFilesAlong();
    void failedFileCopyLeavesBothFolders();
    void failedNewProjectLeavesNothing_data();
    void failedNewProjectLeavesNothing();
    void newProjectOverExistingDatabase_data();
    void newProjectOverExistingDatabase();

private:
    // Each call gives a manager with no project open, so a test can build a project with one
    // manager and open it with another, as a later run of the program would.
    std::unique_ptr<ProjectManager> makeManager();
    // A saved, closed project with one well at dir/name.zrn (at place: makeProjectAt).
    QString makeProject(const QString &name);
    // Does the actual building for makeProject and makeLoggedProject. The place is a parameter
    // because the projectStoreMadeOnce calls around it pass in the path at which the project is to
    // be built.
    QString makeProjectAt(const QString &place, const QString &name);
    // The same with a logged well "1-LOG-1" after it.
    QString makeLoggedProject(const QString &name);

    // Constructed together with the test object and so before any test function runs. The settings
    // that init clears are expected to live in this sandbox, which initTestCase verifies.
    TestSettingsSandbox m_sandbox;
    // Shared by the managers that makeManager returns, and kept from one test to the next. A user
    // folder set up on it by one test is therefore still known to it in the tests that follow.
    PdmfmAppFolders m_folders;
    // Held by pointer so that init can replace it. Resetting the pointer destroys the old
    // QTemporaryDir, which deletes its folder with all that the previous test left there.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// When a check fails in initTestCase, Qt Test runs none of the test functions. That matters here
// because init clears the application's settings: if the sandbox does not hold the store, the run
// ends before anything is cleared.
void TstProjectManager::initTestCase()
{
    installWarningSinks();
    QVERIFY(m_sandbox.holdsStore());
}

void TstProjectManager::init()
{
    // Takes away settings a previous test left, for example the "userPath" of
    // saveAsTakesTheFilesAlong, whose own cleanup on its last line is not reached when one of its
    // checks fails.
    QSettings().clear();
    // The new folder is created first and the old one deleted as the pointer changes over, so a
    // path kept from an earlier row is not valid here.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

std::unique_ptr<ProjectManager> TstProjectManager::makeManager()
{
    auto manager = std::make_unique<ProjectManager>(&m_folders);
    // The key has to be the text the project files carry as dbType. A file that names a type
    // without a factory is refused, as the "unknown dbType" row shows with Oracle.
    manager->registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    return manager;
}

QString TstProjectManager::makeProjectAt(const QString &place, const QString &name)
{
    auto manager = makeManager();
    QString message;
    // Failures are reported as warnings and an empty return value, not with QVERIFY: that macro
    // only leaves the function it stands in and needs one that returns void. The caller's QVERIFY
    // on the returned path is what fails the test.
    if (!manager->newProject(place, tstPmParameters(name), message)) {
        qWarning("%s", qPrintable(message));
        return QString();
    }
    Project *project = manager->project();
    PdmSharedWell well = project->dataManager()->createShared(new PdmWell(QStringLiteral("7-ABC-1")));
    project->pdmProject()->addWell(PdmWellHandle(well));
    if (!manager->saveProject(message)) {
        qWarning("%s", qPrintable(message));
        return QString();
    }
    // Closed before the path is handed out, since the tests go on to hash, alter or replace the
    // database file and to open it with another manager.
    manager->closeProject(true);
    return place;
}

QString TstProjectManager::makeProject(const QString &name)
{
    // The name is part of the key because it is part of the content: "Bacia" and "Outro" produce
    // different project texts and database names. The parameters in the project file are relative,
    // so the text does not mention the folder in which the project was built.
    return projectStoreMadeOnce(QStringLiteral("TstProjectManager::makeProject ") + name,
                                m_dir->filePath(name + QStringLiteral(".zrn")),
                                [this, name](const QString &place) { return makeProjectAt(place, name); });
}

QString TstProjectManager::makeLoggedProject(const QString &name)
{
    // Starts from the project makeProject would give, under the same key, then opens it and adds
    // the logged well with a second save. The wells therefore end up in the order "7-ABC-1",
    // "1-LOG-1", on which the tests rely when they use first() and last().
    const auto at = [this, name](const QString &place) {
        const QString file = projectStoreMadeOnce(QStringLiteral("TstProjectManager::makeProject ") + name, place,
                                                  [this, name](const QString &p) { return makeProjectAt(p, name); });
        auto manager = makeManager();
        QString message;
        // An empty path means the plain project could not be made. The test for it comes first, so
        // no attempt is made to open a file without a name.
        if (file.isEmpty() || !manager->openProject(file, message)) {
            qWarning("%s", qPrintable(message));
            return QString();
        }
        tstPmAddLoggedWell(manager->project(), QStringLiteral("1-LOG-1"));
        // The result is kept in a variable because the project has to be closed in either case;
        // only then is it decided whether the path or an empty string goes back.
        const bool saved = manager->saveProject(message);
        manager->closeProject(true);
        return saved ? file : QString();
    };
    return projectStoreMadeOnce(QStringLiteral("TstProjectManager::makeLoggedProject ") + name,
                                m_dir->filePath(name + QStringLiteral(".zrn")), at);
}

// New, add a well, save, close, open: the file text and the signals of each step.
void TstProjectManager::lifecycle()
{
    // The same manager goes through the whole cycle, so the test also shows that it can open a
    // project again after closing one.
    auto manager = makeManager();
    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    QStringList signalsSeen;
    // All five signals append to one list, so their order is checked as well as their number. The
    // comparison near the end of the test is made once, over the whole sequence.
    connect(manager.get(), &ProjectManager::projectOpened, this, [&] { signalsSeen << "opened"; });
    connect(manager.get(), &ProjectManager::projectAboutToBeSaved, this, [&] { signalsSeen << "aboutToBeSaved"; });
    connect(manager.get(), &ProjectManager::projectSaved, this, [&] { signalsSeen << "saved"; });
    connect(manager.get(), &ProjectManager::projectAboutToBeClosed, this, [&] { signalsSeen << "aboutToBeClosed"; });
    connect(manager.get(), &ProjectManager::projectClosed, this, [&] { signalsSeen << "closed"; });

    const QString file = m_dir->filePath(QStringLiteral("Bacia.zrn"));
    QString message;
    QVERIFY2(manager->newProject(file, tstPmParameters(QStringLiteral("Bacia")), message), qPrintable(message));
    // Compared as a whole text, header and blank line included. The assignments stand in
    // alphabetical order of their names, which is the order in which a QMap gives its keys.
    QCOMPARE(tstPmRead(file), QStringLiteral("-- Zorna project file\n\ndbDir = './Bacia'\n"
                                             "dbFileName = './Bacia/Bacia.zdb'\ndbType = 'SQLite'\n"));
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("Bacia/Bacia.zdb"))));
    QCOMPARE(manager->projectDAO()->versionAttributes().value("MODEL_FAMILY"), QStringLiteral("Zorna"));

    Project *project = manager->project();
    PdmSharedWell well = project->dataManager()->createShared(new PdmWell(QStringLiteral("7-ABC-1")));
    project->pdmProject()->addWell(PdmWellHandle(well));
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    // Neither creating the project nor saving it may ask anything. The same recorder stays active
    // for the rest of the test and is looked at once more at the end.
    QCOMPARE(boxes.seen().size(), 0);
    manager->closeProject(true);
    QVERIFY(!manager->project());
    // Closing clears the file name along with the project, so the manager does not go on naming a
    // file it no longer has open.
    QVERIFY(manager->projectFile().isEmpty());

    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    QCOMPARE(manager->project()->pdmProject()->wells().size(), 1);
    QCOMPARE(manager->project()->pdmProject()->wells().first().data()->name(), QStringLiteral("7-ABC-1"));
    QCOMPARE(manager->projectDAO()->versionAttributes().value("CREATION_SOFTWARE_VERSION"),
             QStringLiteral("1.1.3 - 07/10/2016"));
    manager->closeProject(true);

    // Eight signals: creating gives "opened", saving two, closing two, and the second round of
    // open and close three more. Creating a project is thus announced with the same signal as
    // opening one, and does not count as a save.
    QCOMPARE(signalsSeen, QStringList({"opened", "aboutToBeSaved", "saved", "aboutToBeClosed", "closed",
                                       "opened", "aboutToBeClosed", "closed"}));
    // No validation finding, no question.
    for (const ModalAnswerer::Seen &seen : boxes.seen())
        QFAIL(qPrintable(seen.title + QLatin1Char('\n') + seen.text));
}

// Whatever the names, the file gives back the parameters it was written with; and Lua that
// assigns the same names the same texts reads the same.
void TstProjectManager::projectFileReadsBack_data()
{
    // With writeFirst the expected map is written by createProjectFile and read back, and the text
    // column stays unused. Without it the text is put in the file as it stands, so the reader
    // alone is tested.
    QTest::addColumn<QString>("text");
    QTest::addColumn<TstPmMap>("expected");
    QTest::addColumn<bool>("writeFirst");

    using Map = QMap<QString, QString>;
    // The apostrophe would end a Lua string in single quotes, the kind the written file uses,
    // unless the writer escapes it. The accented letters check the encoding on the way out and in.
    QTest::newRow("quote in the name") << QString() << Map{{"dbDir", "./Poço d'Água"}, {"dbType", "SQLite"}} << true;
    // Both the backslashes and the raw line break have a meaning inside a quoted Lua string:
    // unescaped, "\d" and "\a" would be read as escape sequences and the line break would end the
    // line in mid-string.
    QTest::newRow("backslash and line break")
        << QString() << Map{{"dbFileName", "C:\\dados\\a\nb.zdb"}, {"dbType", "SQLite"}} << true;
    // Two closing brackets end a Lua long string, so this value would break a writer that used
    // that form. The double quote does the same for a writer that used double quotes.
    QTest::newRow("double quote and bracket")
        << QString() << Map{{"dbDir", "a\"b]]c"}, {"lazyMode", "false"}} << true;
    // The file is run as Lua: base becomes "Bacia", dbDir "./Bacia" and dbFileName
    // "./Bacia/Bacia.zdb". The local variable and the table "ignored" are missing from the
    // expected map, so neither may turn up among the parameters.
    QTest::newRow("extra lua")
        << QStringLiteral("-- a comment\nlocal base = 'Bac' .. 'ia'\ndbDir = './' .. base\n"
                          "dbFileName = dbDir .. '/' .. base .. '.zdb'\ndbType = 'SQLite'\nignored = { 1 }\n")
        << Map{{"dbDir", "./Bacia"}, {"dbFileName", "./Bacia/Bacia.zdb"}, {"dbType", "SQLite"}} << false;
    // The parameters are a map of texts, so the number 5 has to arrive as "5" and the boolean as
    // "false".
    QTest::newRow("number and boolean as text")
        << QStringLiteral("dbType = 'SQLite'\nlevel = 5\nlazyMode = false\n")
        << Map{{"dbType", "SQLite"}, {"level", "5"}, {"lazyMode", "false"}} << false;
}

void TstProjectManager::projectFileReadsBack()
{
    QFETCH(QString, text);
    QFETCH(TstPmMap, expected);
    QFETCH(bool, writeFirst);
    auto manager = makeManager();
    const QString file = m_dir->filePath(QStringLiteral("p.zrn"));
    QString message;
    if (writeFirst) {
        QMap<QString, QString> written = expected;
        // An entry that must not reach the file. It is added to a copy, so the expected map stays
        // without it, and the check on the text below shows that the writer dropped it and not the
        // reader.
        written.insert(QStringLiteral("projectBasePath"), QStringLiteral("/never/written"));
        QVERIFY2(manager->createProjectFile(file, written, message), qPrintable(message));
        QVERIFY(!tstPmRead(file).contains(QLatin1String("projectBasePath")));
        QVERIFY(tstPmRead(file).startsWith(QLatin1String("-- Zorna project file\n\n")));
    } else {
        // The file object belongs to this branch only. It is flushed and closed when the branch
        // ends, before loadProjectFile opens the same path.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
    }
    QMap<QString, QString> read;
    QVERIFY2(manager->loadProjectFile(file, read, message), qPrintable(message));
    // The maps are compared whole, so an additional parameter fails the test just as a missing or
    // altered one does.
    QCOMPARE(read, expected);
}

void TstProjectManager::projectFileErrors_data()
{
    // The message column holds the beginning of the expected text, since what follows it, such as
    // the wording of the Lua error, is not part of the test. A %1 stands for the full path of the
    // database, which changes with each temporary folder.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("no dbType") << QStringLiteral("dbDir = 'a'\ndbFileName = 'a/b.zdb'\n")
                               << QStringLiteral("Tipo de armazenamento inválido ().");
    QTest::newRow("unknown dbType") << QStringLiteral("dbType = 'Oracle'\ndbDir = 'a'\ndbFileName = 'a/b.zdb'\n")
                                    << QStringLiteral("Tipo de armazenamento inválido (Oracle).");
    QTest::newRow("missing database") << QStringLiteral("dbType = 'SQLite'\ndbDir = 'a'\ndbFileName = 'a/b.zdb'\n")
                                      << QStringLiteral("Arquivo %1 não encontrado");
    QTest::newRow("no dbFileName") << QStringLiteral("dbType = 'SQLite'\ndbDir = 'a'\n")
                                   << QStringLiteral("Parâmetro dbFileName ausente.");
    QTest::newRow("syntax error") << QStringLiteral("dbType = = 'SQLite'\n")
                                  << QStringLiteral("Erro carregando arquivo de projeto:\n");
    // A project file comes from disk and is run as a script, so a call that would start a process
    // has to end in a load error.
    QTest::newRow("reaches the process") << QStringLiteral("os.execute('true')\n")
                                         << QStringLiteral("Erro carregando arquivo de projeto:\n");
    // Has to come back as an ordinary load error. If the script were not interrupted, this row
    // would not fail but hang the run.
    QTest::newRow("endless loop") << QStringLiteral("while true do end\n")
                                  << QStringLiteral("Erro carregando arquivo de projeto:\n");
    // Lua's matcher never reached the count hook: these held the window for minutes.
    QTest::newRow("backtracking pattern")
        << QStringLiteral("dbType = 'SQLite'\nx = string.find(string.rep('a', 40), string.rep('a-', 40) .. 'b')\n")
        << QStringLiteral("Erro carregando arquivo de projeto:\nScript interrompido: limite de ");
    QTest::newRow("repetitions pattern")
        << QStringLiteral("dbType = 'SQLite'\nx = string.find(string.rep('a', 50000), string.rep('a*', 30) .. 'b')\n")
        << QStringLiteral("Erro carregando arquivo de projeto:\nScript interrompido: limite de ");
}

void TstProjectManager::projectFileErrors()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    auto manager = makeManager();
    const QString file = m_dir->filePath(QStringLiteral("p.zrn"));
    {
        // The block closes the file before openProject reads it; with the object still open the
        // text could still sit in its write buffer.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
    }
    QString got;
    QVERIFY(!manager->openProject(file, got));
    // Nothing written beside or over the file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("p.zrn")});
    {
        // Read again as bytes, so a rewrite of the same parameters in another layout would be
        // noticed too.
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), text.toUtf8());
    }
    // Filled in only where there is a placeholder, because arg() prints a warning on a text
    // without one. The path is resolved against the folder of the project file: "a/b.zdb" becomes
    // a path inside the temporary folder.
    if (message.contains(QLatin1String("%1")))
        message = message.arg(QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("a/b.zdb"))));
    QVERIFY2(got.startsWith(message), qPrintable(got));
    QVERIFY(!manager->project());
}

// Databases of another family or a newer version are refused and left byte for byte as they
// were; older ones are converted after one question, keeping a copy of the file.
void TstProjectManager::versionChecks_data()
{
    // The columns versions, removed and statements describe how the closed database is altered;
    // answer is the button given to the conversion question. An empty message means that the
    // project is expected to open, and questions is the number of times the conversion is asked
    // about.
    QTest::addColumn<TstPmMap>("versions");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("questions");

    using Map = QMap<QString, QString>;
    // The first line pair with %1 and %2 is the saved schema and model version; the current ones,
    // 1.05 and 1.28, are fixed in the text. Raising the program's versions therefore means
    // changing these texts and the rows that build on them.
    const QString newer = QStringLiteral("A base de dados foi salva por uma versão do sistema mais recente\ndo que a "
                                         "versão atual e não pode ser aberta.\n\n    Versão salva: Zorna - 1.1.3 - "
                                         "07/10/2016 (s%1/m%2)\n    Versão atual: Zorna - 1.1.3 - 07/10/2016 "
                                         "(s1.05/m1.28)\n");
    // Wraps the reason when the schema version differs: %1 is the version found and %2 the text
    // explaining why the project was not opened. Both are passed to arg() in one call, so the
    // inserted reason is not searched for placeholders again.
    const QString incompatible = QStringLiteral("Versão da base de dados incompatível.\nVersão esperada: 1.05\n"
                                                "Versão obtida: %1\n\n%2");
    QTest::newRow("newer schema") << Map{{"SCHEMA_VERSION", "1.06"}} << QStringList() << QStringList() << 0
                                  << incompatible.arg("1.06", newer.arg("1.06", "1.28")) << 0;
    // The schema is the current one here, so the message comes without the lines about an
    // incompatible schema that the row before has.
    QTest::newRow("newer model") << Map{{"MODEL_VERSION", "1.29"}} << QStringList() << QStringList() << 0
                                 << newer.arg("1.05", "1.29") << 0;
    // Read as decimal fractions 1.280 and 1.28 would be equal and the file would open. The parts
    // are to be compared as whole numbers, where 280 is greater than 28.
    QTest::newRow("newer model of more digits") << Map{{"MODEL_VERSION", "1.280"}} << QStringList() << QStringList()
                                                << 0 << newer.arg("1.05", "1.280") << 0;
    // The minor number 1 is smaller than 28, so a comparison that looked at it first would take
    // this file for an old one. The major number has to decide.
    QTest::newRow("next major model") << Map{{"MODEL_VERSION", "2.1"}} << QStringList() << QStringList() << 0
                                      << newer.arg("1.05", "2.1") << 0;
    QTest::newRow("foreign family") << Map{{"MODEL_FAMILY", "Outro"}, {"CREATION_SOFTWARE", "Outro 2.0"}}
                                    << QStringList() << QStringList() << 0
                                    << QStringLiteral("A base de dados foi gerada por outro aplicativo (Outro 2.0), "
                                                      "incompatível com o sistema Zorna.")
                                    << 0;
    // A file of another family that kept this program's creation keys is named by its family.
    QTest::newRow("foreign family, created by this program") << Map{{"MODEL_FAMILY", "Outro"}} << QStringList()
                                                             << QStringList() << 0
                                                             << QStringLiteral("A base de dados foi gerada por outro "
                                                                               "aplicativo (Outro), incompatível com o "
                                                                               "sistema Zorna.")
                                                             << 0;
    // Neither a decimal comma nor an empty text, in the next row, may be read as some version
    // number: both are refused for their format and without offering a conversion.
    QTest::newRow("decimal comma") << Map{{"MODEL_VERSION", "1,05"}} << QStringList() << QStringList() << 0
                                   << QStringLiteral("Formato inválido para número de versão.") << 0;
    QTest::newRow("empty model version") << Map{{"MODEL_VERSION", ""}} << QStringList() << QStringList() << 0
                                         << QStringLiteral("Formato inválido para número de versão.") << 0;
    QTest::newRow("old model, No") << Map{{"MODEL_VERSION", "1.27"}} << QStringList() << QStringList()
                                   << int(QMessageBox::No) << QStringLiteral("Conversão cancelada pelo usuário.") << 1;
    QTest::newRow("old model, Yes") << Map{{"MODEL_VERSION", "1.27"}} << QStringList() << QStringList()
                                    << int(QMessageBox::Yes) << QString() << 1;
    // A database without these two keys is not refused as foreign. It is taken as older than any
    // numbered model and, after a single Yes, goes through all the steps up to 1.28.
    QTest::newRow("no family, no model: whole chain") << Map() << QStringList({"MODEL_FAMILY", "MODEL_VERSION"})
                                                      << QStringList() << int(QMessageBox::Yes) << QString() << 1;
    // Lowering the number alone would leave tables of schema 1.05 under the label 1.04. Dropping
    // this column makes the structure differ as well, so the conversion has something to do.
    const QStringList schema104 = {QStringLiteral("ALTER TABLE SectionVertex DROP COLUMN projection")};
    QTest::newRow("old schema and model, No") << Map{{"SCHEMA_VERSION", "1.04"}, {"MODEL_VERSION", "1.20"}}
                                              << QStringList() << schema104 << int(QMessageBox::No)
                                              << incompatible.arg("1.04", "Conversão cancelada pelo usuário.") << 1;
    // Both versions are judged before anything changes: an old schema under a newer model is
    // refused without a question, with no upgrade in place and no backup.
    QTest::newRow("old schema, newer model") << Map{{"SCHEMA_VERSION", "1.04"}, {"MODEL_VERSION", "1.29"}}
                                             << QStringList() << schema104 << int(QMessageBox::Yes)
                                             << incompatible.arg("1.04", newer.arg("1.04", "1.29")) << 0;
    QTest::newRow("old schema and model, Yes") << Map{{"SCHEMA_VERSION", "1.04"}, {"MODEL_VERSION", "1.20"}}
                                               << QStringList() << schema104 << int(QMessageBox::Yes) << QString()
                                               << 1;
}

void TstProjectManager::versionChecks()
{
    QFETCH(TstPmMap, versions);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, statements);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(int, questions);

    const QString file = makeProject(QStringLiteral("Velho"));
    QVERIFY(!file.isEmpty());
    const QString dbFile = m_dir->filePath(QStringLiteral("Velho/Velho.zdb"));
    QVERIFY(tstPmSetVersions(dbFile, versions, removed, statements));
    // Taken after the version table was altered, so this is the state that a refusal has to leave
    // behind and that a backup has to hold.
    const QByteArray before = tstPmHash(dbFile);

    auto manager = makeManager();
    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    // Queued before the project is opened. In the rows that expect no question the answer stays
    // unused, and the count of boxes below shows that it was not needed.
    boxes.push(answer);
    bool changed = false;
    connect(manager.get(), &ProjectManager::projectStateChanged, this, [&] { changed = true; });
    QString got;
    const bool opened = manager->openProject(file, got);
    int asked = 0;
    // Counts by title, so other boxes do not disturb the number. Each of the convertible rows
    // expects 1, even where both the schema and a chain of model steps are brought up to date.
    for (const ModalAnswerer::Seen &seen : boxes.seen())
        if (seen.title == QStringLiteral("Atualização da base necessária."))
            ++asked;
    QCOMPARE(asked, questions);
    const QStringList backups = QDir(m_dir->filePath(QStringLiteral("Velho")))
                                    .entryList({QStringLiteral("Velho.backup-*.zdb")}, QDir::Files);
    // The refused rows end in this branch: the message is compared in full, no project is left in
    // the manager, the database has the same bytes and there is no backup file beside it.
    if (!message.isEmpty()) {
        QVERIFY(!opened);
        QCOMPARE(got, message);
        QVERIFY(!manager->project());
        QCOMPARE(tstPmHash(dbFile), before);
        QVERIFY(backups.isEmpty());
        return;
    }
    QVERIFY2(opened, qPrintable(got));
    // A converted project differs from its stored form, so the state change has to be announced
    // while it is being opened.
    QVERIFY(changed);
    QCOMPARE(manager->projectDAO()->versionAttributes().value("MODEL_VERSION"), QStringLiteral("1.28"));
    QCOMPARE(manager->projectDAO()->versionAttributes().value("SCHEMA_VERSION"), QStringLiteral("1.05"));
    QCOMPARE(manager->project()->pdmProject()->wells().size(), 1);
    QCOMPARE(backups.size(), 1);
    auto *dao = qobject_cast<SQLiteProjectDAO *>(manager->projectDAO());
    // The backup has to be the file as it was before the first step, not after the schema part or
    // some of the model steps.
    QCOMPARE(tstPmHash(dao->backupFileName()), before);
    // The conversion only becomes permanent with a save, and that save also runs the validation: a
    // box with that title would mean that the converted model breaks one of its rules.
    QVERIFY2(manager->saveProject(got), qPrintable(got));
    for (const ModalAnswerer::Seen &seen : boxes.seen())
        QVERIFY2(seen.title != QStringLiteral("Validação"), qPrintable(seen.text));
    manager->closeProject(true);
    // Saved once, the project opens without a question.
    ModalAnswerer later(ModalAnswerer::LeaveDialogs);
    QVERIFY2(manager->openProject(file, got), qPrintable(got));
    for (const ModalAnswerer::Seen &seen : later.seen())
        QFAIL(qPrintable(seen.title + QLatin1Char('\n') + seen.text));
    manager->closeProject(true);
}

// From model 1.21: zone equations renamed, the wells' defaults reset, the dropped
// parameters removed from both.
void TstProjectManager::modelUpdateConverts()
{
    auto manager = makeManager();
    const QString file = m_dir->filePath(QStringLiteral("Zonas.zrn"));
    QString message;
    // Lazily opened (the default): the zone's group is also its well's.
    QVERIFY2(manager->newProject(file, tstPmParameters(QStringLiteral("Zonas")), message), qPrintable(message));
    PdmDataManager *dm = manager->project()->dataManager();
    PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("7-ABC-1")));
    // The defaults start with one equation and a parameter that later models dropped. After the
    // conversion the list has to be the full set of five equations and "MFR" has to be gone.
    PdmSharedAttributeGroup defaults = dm->createShared(new PdmAttributeGroup("petroPhysZoneDefParams"));
    defaults->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("SatEq"), QStringLiteral("Archie"), Unit())));
    defaults->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("MFR"), 1.0, Unit())));
    well->addAttributeGroup(PdmAttributeGroupHandle(defaults));
    PdmSharedAttributeGroup params = dm->createShared(new PdmAttributeGroup("zona"));
    // Three cases in one value: "Simandoux-Laminar" becomes "Laminar", "Duas-Aguas" becomes "Dual
    // Water", and the empty entry between them has to keep its place, giving "Archie,Laminar,,Dual
    // Water". The position counts, so the empty one must not be squeezed out.
    params->addAttribute(dm->createShared(
        new PdmAttribute(QStringLiteral("SatEq"), QStringLiteral("Archie,Simandoux-Laminar,,Duas-Aguas"), Unit())));
    params->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("RTMAX"), 2000.0, Unit())));
    well->addAttributeGroup(PdmAttributeGroupHandle(params));
    PdmSharedZone zone = dm->createShared(new PdmZone(QStringLiteral("Res"), 2000.0, 2100.0));
    // The zone gets the same group object the well already has, not a copy, so the conversion
    // meets it by two routes. Renaming it twice or splitting it in two would show in the values
    // compared below.
    zone->setAttributeGroup(PdmAttributeGroupHandle(params));
    well->addZone(PdmZoneHandle(zone), well);
    manager->project()->pdmProject()->addWell(PdmWellHandle(well));
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    manager->closeProject(true);
    // Done after the project is closed. The content was already written in the form of 1.21, and
    // the lowered number makes the next open start at that step.
    QVERIFY(tstPmSetVersions(m_dir->filePath(QStringLiteral("Zonas/Zonas.zdb")), {{"MODEL_VERSION", "1.21"}}, {}));

    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    boxes.push(QMessageBox::Yes);
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    // Saved, closed and opened again before anything is compared, so the values come from the file
    // and not from the model the conversion left in memory.
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    manager->closeProject(true);
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    const PdmSharedWell read = manager->project()->pdmProject()->wells().first().data();
    // Gathers "name=value" texts for each group name. A dropped parameter that survived, or a
    // second copy of the group on the well, would add entries and make the lists differ.
    QMap<QString, QStringList> groups;
    for (const PdmAttributeGroupHandle &h : read->attributeGroups()) {
        const PdmSharedAttributeGroup g = h.data();
        for (const PdmSharedAttribute &a : g->attributes())
            groups[g->name()] << a->name() + QLatin1Char('=') + a->value().toString();
    }
    QCOMPARE(groups.value("petroPhysZoneDefParams"),
             QStringList({"SatEq=Archie,Simandoux,Laminar,Dual Water,Indonesia"}));
    QCOMPARE(groups.value("zona"), QStringList({"SatEq=Archie,Laminar,,Dual Water"}));
    // The 1.24 to 1.25 step registers the petrophysical template of the installation.
    PdmfmFileManager *files = manager->project()->fileManager();
    const QStringList templates = files->files(PdmfmAppFolders::SystemLocation, QStringList{QStringLiteral("WellTemplate")});
    QCOMPARE(templates, QStringList{QStringLiteral("ft0001")});
    QCOMPARE(files->entry(templates.first())->path, QStringLiteral("config/resultPetrophysicalAnalysisTemplate.lua"));
    manager->closeProject(true);
}

// Data that this program cannot convert yet stops the update: the project is not opened, the
// file stays as it was and no backup is left over as if it had been converted.
void TstProjectManager::modelUpdateStopsOnDataItCannotConvert()
{
    auto manager = makeManager();
    const QString file = m_dir->filePath(QStringLiteral("Modelos.zrn"));
    QString message;
    QVERIFY2(manager->newProject(file, tstPmParameters(QStringLiteral("Modelos")), message), qPrintable(message));
    PdmDataManager *dm = manager->project()->dataManager();
    // A well whose globals name basin models of the 1.09 layout: their conversion is not built yet.
    PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("7-BM-1")));
    PdmSharedAttributeGroup globals = dm->createShared(new PdmAttributeGroup(QStringLiteral("Grupo de Atributos Globais")));
    QVERIFY(globals->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("Modeling::ModelNames"), QStringLiteral("A"), Unit()))));
    well->setGlobalAttributeGroup(PdmAttributeGroupHandle(globals));
    manager->project()->pdmProject()->addWell(PdmWellHandle(well));
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    manager->closeProject(true);
    const QString dbFile = m_dir->filePath(QStringLiteral("Modelos/Modelos.zdb"));
    // With 1.09 as the starting point, the first script to run is the one to 1.10, which is the
    // step that meets the basin models. The message checked below has to name that script.
    QVERIFY(tstPmSetVersions(dbFile, {{"MODEL_VERSION", "1.09"}}, {}));
    const QByteArray before = tstPmHash(dbFile);

    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    boxes.push(QMessageBox::Yes);
    QVERIFY(!manager->openProject(file, message));
    QVERIFY2(message.startsWith(QStringLiteral("Erro executando script dbUpdateScripts/model_1.09_to_1.10.lua:\n")),
             qPrintable(message));
    // The message also has to name the well, so that the user can find the data that stopped the
    // conversion.
    QVERIFY2(message.contains(QLatin1String("7-BM-1")), qPrintable(message));
    QVERIFY(!manager->project());
    QCOMPARE(tstPmHash(dbFile), before);
}

// The images of a data model 1.01 project: the update scripts add the columns it lacks (unset),
// give each image an identity and map the old datum codes; the project opens with its images.
void TstProjectManager::oldModelImagesOpen()
{
    auto manager = makeManager();
    const QString file = m_dir->filePath(QStringLiteral("Fotos.zrn"));
    QString message;
    QVERIFY2(manager->newProject(file, tstPmParameters(QStringLiteral("Fotos")), message), qPrintable(message));
    PdmDataManager *dm = manager->project()->dataManager();
    const PdmSharedProject root = manager->project()->pdmProject();
    // The image group as that model had it: no identities, marks, cut nor log scales.
    PdmSharedCurveGroup group;
    // The image group is found by its name among the project's curve groups; a new project already
    // has it. The shared pointer keeps it available for the changes below.
    for (const PdmCurveGroupHandle &handle : root->curveGroups()) {
        if (handle.data() && handle.data()->name() == QLatin1String("ImageData"))
            group = handle.data();
    }
    QVERIFY(group);
    // Fifteen columns are taken out of the current layout to get back to the old one. The check on
    // each removal catches a column that has since been renamed, which would otherwise leave the
    // old layout incomplete without a word.
    for (const QString &column : {"imageId", "upperToLimit", "lowerToLimit", "rightToLimit", "leftToLimit",
                                  "x1ToPixelImage", "x2ToPixelImage", "y1ToPixelImage", "y2ToPixelImage",
                                  "topToPixelCutImage", "baseToPixelCutImage", "leftToPixelCutImage",
                                  "rightToPixelCutImage", "verticalLog", "horizontalLog"})
        QVERIFY2(group->removeCurve(column, dm), qPrintable(column));
    // Two rows, with -999.0 for the numeric columns and an empty text for the others. Whatever the
    // test does not set afterwards therefore stays unset.
    QVERIFY(group->addRows(0, 2, -999.0, QString()));
    // Looks the column up at each call and returns a plain pointer into the group, which goes on
    // owning the curve. The pointer is used at once and not kept.
    auto text = [&](const char *column) { return qobject_cast<PdmTextCurve *>(group->curve(QLatin1String(column)).data()); };
    auto number = [&](const char *column) {
        return qobject_cast<PdmNumericCurve *>(group->curve(QLatin1String(column)).data());
    };
    text("imageName")->replace(0, QStringLiteral("perfil"));
    text("imageName")->replace(1, QStringLiteral("testemunho"));
    number("upperLimit")->replace(0, 1000);
    // The old code of sea level.
    number("datumVertical")->replace(1, 8);
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    manager->closeProject(true);
    QVERIFY(tstPmSetVersions(m_dir->filePath(QStringLiteral("Fotos/Fotos.zdb")), {{"MODEL_VERSION", "1.01"}}, {}));

    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    boxes.push(QMessageBox::Yes);
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    PdmfmImageManager *images = manager->project()->imageManager();
    // The number of columns is checked first, then each stored column by name. The count alone
    // would not show a wrong column in place of a missing one.
    QCOMPARE(images->group()->curveCount(), 27);
    for (const QString &column : PdmfmImageManager::storedColumns())
        QVERIFY2(images->group()->curve(column), qPrintable(column));
    const QStringList ids = images->imageIds();
    QCOMPARE(ids.size(), 2);
    QVERIFY(ids.first() != ids.last() && !ids.first().isEmpty());
    const PdmfmImageProperties first = images->imageData(ids.first());
    QCOMPARE(first.imageName, QStringLiteral("perfil"));
    QCOMPARE(first.upperLimit, 1000.0);
    // A limit that was not set comes back as -999.0, while an unset cut in pixels comes back as 0
    // in the next line. The column itself still holds -999.0, as the check on
    // "baseToPixelCutImage" shows.
    QCOMPARE(first.upperToLimit, -999.0);
    QCOMPARE(first.topToPixelCutImage, 0);
    QVERIFY(!first.verticalLog);
    // The old code 8 for sea level has become 4. Only the second row was given a code, so it is
    // the one to look at.
    QCOMPARE(images->imageData(ids.last()).datumVertical, 4);
    auto *cut = qobject_cast<PdmNumericCurve *>(images->group()->curve(QStringLiteral("baseToPixelCutImage")).data());
    QCOMPARE(cut->value(1), -999.0);
    manager->closeProject(true);
}

// The stored lithology table of an older model gets the patterns' English names; a name of
// the user's own stays.
void TstProjectManager::modelUpdateRenamesLithologyPatterns()
{
    auto manager = makeManager();
    const QString file = m_dir->filePath(QStringLiteral("Rochas.zrn"));
    QString message;
    QVERIFY2(manager->newProject(file, tstPmParameters(QStringLiteral("Rochas")), message), qPrintable(message));
    LithologyManager *lithology = manager->project()->lithologyManager();
    // One entry for each case: a Portuguese name, one with the suffix of its picture file, which
    // also has to become the bare English name, and a name the conversion does not know.
    const QStringList stored{QStringLiteral("folhelho"), QStringLiteral("calcario.png"), QStringLiteral("meuPadrao")};
    for (int i = 0; i < stored.size(); ++i)
        lithology->addLithology(Lithology(i + 1, -1, QStringLiteral("L%1").arg(i), QStringLiteral("l%1").arg(i), stored.at(i)), true);
    // The table goes into the project's data first and the project into its file after that. In
    // the other order the file would be written without the lithologies.
    QVERIFY2(lithology->saveTable(QStringLiteral("LithologyTable"), message), qPrintable(message));
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    manager->closeProject(true);
    QVERIFY(tstPmSetVersions(m_dir->filePath(QStringLiteral("Rochas/Rochas.zdb")), {{"MODEL_VERSION", "1.18"}}, {}));

    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    boxes.push(QMessageBox::Yes);
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    // Fetched again, because the pointer from above belonged to the project that was closed. The
    // ids 1 to 3 follow the order of the stored list.
    lithology = manager->project()->lithologyManager();
    QCOMPARE(lithology->lithology(1).patternName(), QStringLiteral("shale"));
    QCOMPARE(lithology->lithology(2).patternName(), QStringLiteral("limestone"));
    QCOMPARE(lithology->lithology(3).patternName(), QStringLiteral("meuPadrao"));
    manager->closeProject(true);
}

// With the installation's configuration, a new project starts with the shipped lithology
// catalogue, stored: saved, closed and opened again it is the same, without a message.
void TstProjectManager::newProjectGetsTheShippedLithologies()
{
    QString message;
    // The units have to be loaded before the project is created, since the catalogue's properties
    // look up theirs; the check with isKnown below depends on it.
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    // A folders object of its own, pointed at the installation's configuration, and a manager
    // built on it. The shared one stays as it is, so the other tests do not start to find the
    // shipped catalogue.
    PdmfmAppFolders folders(QStringLiteral(ZORNA_BIN_DIR));
    ApplicationBody::registerFileKinds(&folders);
    QVERIFY2(folders.findConfigDir(QStringLiteral(ZORNA_BIN_DIR "/config"), message), qPrintable(message));
    ProjectManager manager(&folders);
    manager.registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    const QString file = m_dir->filePath(QStringLiteral("Catalogo.zrn"));
    QVERIFY2(manager.newProject(file, tstPmParameters(QStringLiteral("Catalogo")), message), qPrintable(message));
    // Writes the lithologies and the property units as lines of text. It asks the manager for its
    // project at each call, so the same function serves before the close and after the reopening,
    // when the project is another object.
    const auto dump = [&]() {
        QStringList lines;
        const LithologyManager *l = manager.project()->lithologyManager();
        for (const Lithology &lithology : l->lithologyMap())
            lines << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(lithology.id()).arg(lithology.parent()).arg(lithology.name(),
                                                                                                    lithology.shortname(),
                                                                                                    lithology.patternName(),
                                                                                                    lithology.color().name());
        for (const LithologyPropertyName &p : lithologyPropertyNames())
            lines << l->propertyUnitGetTitle(p.id) + QLatin1Char(' ') + l->propertyUnitGetUnit(p.id).symbol();
        return lines;
    };
    // Valid only until the project is closed; after the reopening the test goes through the
    // manager again.
    LithologyManager *lithology = manager.project()->lithologyManager();
    QVERIFY(lithology->lithologyMap().size() >= 20);
    QCOMPARE(lithology->lithology(0).name(), QStringLiteral("Litologia Padrão"));
    QCOMPARE(lithology->pattern(QStringLiteral("sandstone"))->location(), QStringLiteral("sistema"));
    QVERIFY(lithology->propertyUnitGetUnit(2).isKnown());
    // And the shipped kinetics library, kept when the project is opened again.
    const QString kinetics = QStringLiteral("Pepper & Corvi (1995) A");
    QVERIFY(bmiKineticsLookup(manager.project()->pdmProject(), kinetics));
    const QStringList before = dump();
    QVERIFY2(manager.saveProject(message), qPrintable(message));
    manager.closeProject(true);
    QVERIFY2(manager.openProject(file, message), qPrintable(message));
    QCOMPARE(dump(), before);
    const PdmSharedCurveGroup reopened = bmiKineticsLookup(manager.project()->pdmProject(), kinetics);
    QVERIFY(reopened);
    // The list of names is an attribute of the project and is compared in its order, so both
    // shipped sets have to be there and no other.
    QCOMPARE(bmiNameListFromText(
                 manager.project()->pdmProject()->objectAttribute(QStringLiteral("Kinetics::NameList")).toString()),
             (QStringList{kinetics, QStringLiteral("Pepper & Corvi (1995) B")}));
    // The map is sorted by id, so lastKey() is the highest one in use. The next free id has to
    // follow it, or a lithology the user adds after reopening would take the number of a shipped
    // one.
    QCOMPARE(Lithology::nextId(-1), manager.project()->lithologyManager()->lithologyMap().lastKey() + 1);
    manager.closeProject(true);
    for (const ModalAnswerer::Seen &seen : boxes.seen())
        QFAIL(qPrintable(seen.title + QLatin1Char('\n') + seen.text));
}

namespace {

// Creates missing parent folders and replaces an existing file. The file is closed on return, so
// the caller can register or copy it right away. A short write counts as failure as well as a
// failed open.
bool tstPmWriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A text cell of a project catalogue group, found by the row whose name column holds name.
bool tstPmSetCatalogueCell(Project *project, const QString &groupName, const QString &nameColumn,
                           const QString &name, const QString &column, const std::function<QString(QString)> &change)
{
    // Changes the first row that matches and stops there. It returns false when the group, one of
    // the two text columns or the name is not found, so a test cannot go on believing that it has
    // put old data in place.
    for (const PdmCurveGroupHandle &h : project->pdmProject()->curveGroups()) {
        const PdmSharedCurveGroup group = h.data();
        if (!group || group->name() != groupName)
            continue;
        const auto names = group->curve(nameColumn).dynamicCast<PdmTextCurve>();
        const auto cells = group->curve(column).dynamicCast<PdmTextCurve>();
        if (!names || !cells)
            return false;
        for (int row = 0; row < names->size(); ++row) {
            if (names->value(row) == name) {
                // The function receives the present text and returns the new one. This lets a
                // caller either rewrite part of a cell, as for the styles, or ignore the old text
                // and set a fixed one.
                cells->replace(row, change(cells->value(row)));
                return true;
            }
        }
    }
    return false;
}

}

// A project of model 1.00: its markers and layers with the attribute and style texts of that
// model, a registered file and an index measured from a datum code of that model. It opens with
// all of them, converted, and saved once it opens without a question.
void TstProjectManager::oldModelWithCataloguesOpens()
{
    auto manager = makeManager();
    const QString file = m_dir->filePath(QStringLiteral("Antigo.zrn"));
    const QString dataDir = m_dir->filePath(QStringLiteral("Antigo"));
    QString message;
    QVERIFY2(manager->newProject(file, tstPmParameters(QStringLiteral("Antigo")), message), qPrintable(message));
    Project *project = manager->project();
    tstPmAddLoggedWell(project, QStringLiteral("7-OLD-1"));
    {
        const PdmSharedWell well = project->pdmProject()->wells().first().data();
        const auto index = well->curveGroups().first().data()->index().dynamicCast<PdmNumericIndex>();
        // Mean sea level in the codes of that model.
        QVERIFY(index->setMeasureDatum(8, true));
    }
    PdmMarkerManager *markers = project->markerManager();
    // Takes whichever marker type comes first; the test needs a valid one but does not depend on
    // which. An empty text would mean that the new project has none, and is checked before use.
    const QString type = markers->allTypes().value(0);
    QVERIFY(!type.isEmpty());
    bool created = false;
    QVERIFY(markers->createMarker(QStringLiteral("Topo A"), type, {{QStringLiteral("cor"), QStringLiteral("azul")}},
                                  QString(), &created, true));
    QVERIFY(markers->layerManager()->createLayer(QStringLiteral("Camada A"), type, QString(),
                                                 {{QStringLiteral("rocha"), QStringLiteral("arenito")}}, QString(),
                                                 &created, true));
    // Turns the present form of a style back into the old one: "SgStyle:new(" becomes "SgStyle(".
    // The conversion has to make the opposite change, which the checks after the reopening look
    // for.
    auto oldStyle = [](QString text) { return text.replace(QStringLiteral("SgStyle:new("), QStringLiteral("SgStyle(")); };
    QVERIFY(tstPmSetCatalogueCell(project, "MarkerData", "markerName", "Topo A", "markerData",
                                  [](const QString &) { return QStringLiteral("cor|azul"); }));
    QVERIFY(tstPmSetCatalogueCell(project, "MarkerData", "markerName", "Topo A", "markerStyle", oldStyle));
    // The old cell holds pairs separated by a colon, with a bar between name and value. This one
    // therefore means rocha = arenito and _sys_visname = Areia, and has to be read as two
    // attributes.
    QVERIFY(tstPmSetCatalogueCell(project, "LayerData", "layerName", "Camada A", "layerData",
                                  [](const QString &) { return QStringLiteral("rocha|arenito:_sys_visname|Areia"); }));
    QVERIFY(tstPmSetCatalogueCell(project, "LayerData", "layerName", "Camada A", "layerStyle", oldStyle));
    // The registry of that model knows the user's file only: the templates come with the steps.
    PdmfmFileManager *files = project->fileManager();
    for (const QString &tag : files->files(PdmfmAppFolders::SystemLocation, QStringList()))
        QVERIFY(files->removeFile(tag, false));
    QVERIFY(tstPmWriteFile(dataDir + QStringLiteral("/mapa.grd"), "grid"));
    const QString grid = files->registerFile(dataDir + QStringLiteral("/mapa.grd"), QStringLiteral("Unknown"), &message, true);
    QVERIFY2(!grid.isEmpty(), qPrintable(message));
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    manager->closeProject(true);
    QVERIFY(tstPmSetVersions(m_dir->filePath(QStringLiteral("Antigo/Antigo.zdb")), {{"MODEL_VERSION", "1.00"}}, {}));

    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    boxes.push(QMessageBox::Yes);
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    manager->closeProject(true);
    ModalAnswerer later(ModalAnswerer::LeaveDialogs);
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    for (const ModalAnswerer::Seen &seen : later.seen())
        QFAIL(qPrintable(seen.title + QLatin1Char('\n') + seen.text));
    project = manager->project();

    markers = project->markerManager();
    const PdmSharedMarker marker = markers->markerByName(QStringLiteral("Topo A"));
    QVERIFY(marker);
    const QString markerKey = marker->key();
    // The one attribute the marker had stays and three system attributes are added with empty
    // values. The maps are compared whole, so no other key may appear.
    QCOMPARE(markers->attributeMap(markerKey),
             (QMap<QString, QString>{{"cor", "azul"}, {"_sys_quality", ""}, {"_sys_visname", ""}, {"_sys_age", ""}}));
    QVERIFY2(markers->styleText(markerKey).contains(QLatin1String("SgStyle:new(")), qPrintable(markers->styleText(markerKey)));
    PdmLayerManager *layers = markers->layerManager();
    const PdmSharedMarkerBaseObject layer = layers->objectByName(QStringLiteral("Camada A"));
    QVERIFY(layer);
    // A layer has no age; the display name it had stays.
    QCOMPARE(layers->attributeMap(layer->key()),
             (QMap<QString, QString>{{"rocha", "arenito"}, {"_sys_quality", ""}, {"_sys_visname", "Areia"}}));
    QVERIFY(layers->styleText(layer->key()).contains(QLatin1String("SgStyle:new(")));

    files = project->fileManager();
    // The project's own list still holds just the user's file, under the tag it was given at
    // registration. The templates are registered under the system location and do not mix with it.
    QCOMPARE(files->files(PdmfmAppFolders::ProjectLocation, QStringList()), QStringList{grid});
    QCOMPARE(files->filePath(grid), dataDir + QStringLiteral("/mapa.grd"));
    QStringList templates;
    for (const QString &tag : files->files(PdmfmAppFolders::SystemLocation, QStringList{QStringLiteral("WellTemplate")}))
        templates << files->entry(tag)->path;
    // Compared in order, since the list follows the steps that registered the templates. The one
    // for petrophysics comes with the step from 1.24 to 1.25 and so stands at the end.
    QCOMPARE(templates, QStringList({"config/signatureDisplayTemplate.lua", "config/completionLogDisplayTemplate.lua",
                                     "config/coreDisplayTemplate.lua", "config/densityNeutronDisplayTemplate.lua",
                                     "config/lithologyDisplayTemplate.lua", "config/resistivitySonicDisplayTemplate.lua",
                                     "config/geochemistry.lua", "config/stratigraphyAndGeochemistry.lua",
                                     "config/resultPetrophysicalAnalysisTemplate.lua"}));


    const PdmSharedWell well = project->pdmProject()->wells().first().data();
    const PdmSharedIndex index = well->curveGroups().first().data()->index();
    QCOMPARE(index->measureDatum(), int(PdmDepthVisualizationMode::SeaLevel));
    manager->closeProject(true);
}

// GIS data sets are saved with the project; a model 1.02 project's styles of them are converted
// on open instead of refusing the project.
void TstProjectManager::geoDataKeptAndOldStylesConverted()
{
    auto manager = makeManager();
    const QString file = m_dir->filePath(QStringLiteral("Mapas.zrn"));
    QString message;
    QVERIFY2(manager->newProject(file, tstPmParameters(QStringLiteral("Mapas")), message), qPrintable(message));
    GeoData *geo = manager->project()->geoData();
    // The projection is made from its EPSG number and compared as text after the reopening, so it
    // has to be stored without being reformatted.
    const QString wkt = spatialReferenceToWkt(spatialReferenceFromEpsg(31983));
    // The style is written in the old form from the start. The first round trip, at the current
    // version, checks the storage alone; the form is only converted when the version is lowered
    // further down.
    geo->addGeoData(0, QStringLiteral("Costa"), wkt, QStringLiteral("ft9"), {}, QStringLiteral("return SgStyle(nil, nil, nil)"),
                    2, QString(), QString());
    geo->addGeoData(1, QStringLiteral("Mapa"), QString(), QStringLiteral("ft10"), {}, QString(), 4, QString(), QString());
    // The id is remembered to show that reopening does not number the data sets anew.
    const int id = geo->getIdAt(1);
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    manager->closeProject(true);
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    geo = manager->project()->geoData();
    QCOMPARE(geo->allNames(), (QStringList{"Costa", "Mapa"}));
    QCOMPARE(geo->getWktProjectionAt(0), wkt);
    QCOMPARE(geo->getIdAt(1), id);
    QCOMPARE(geo->getGroupRefAt(1)->row(), 1);
    manager->closeProject(true);

    QVERIFY(tstPmSetVersions(m_dir->filePath(QStringLiteral("Mapas/Mapas.zdb")), {{"MODEL_VERSION", "1.02"}}, {}));
    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    boxes.push(QMessageBox::Yes);
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    manager->closeProject(true);
    // Opened a second time after the conversion was saved, so the style compared below is the one
    // in the file.
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    geo = manager->project()->geoData();
    QCOMPARE(geo->size(), 2);
    QCOMPARE(geo->getDrawingStyleAt(0), QStringLiteral("return SgStyle:new(nil, nil, nil)"));
    QCOMPARE(geo->getNameAt(1), QStringLiteral("Mapa"));
    manager->closeProject(true);
}

void TstProjectManager::saveAsSwitchesOnlyOnSuccess()
{
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    // Compared again after the save as and after a further plain save, to show that neither of
    // them writes to the old database.
    const QByteArray oldDb = tstPmHash(m_dir->filePath(QStringLiteral("Bacia/Bacia.zdb")));
    auto manager = makeManager();
    QString message;
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    QStringList signalsSeen;
    const QString copy = m_dir->filePath(QStringLiteral("Copia.zrn"));
    const QString copyDb = m_dir->filePath(QStringLiteral("Copia/Copia.zdb"));
    // Listeners of the first signal run before the new database or project file exist.
    connect(manager.get(), &ProjectManager::projectAboutToBeSaved, this, [&] {
        signalsSeen << (QFile::exists(copyDb) || QFile::exists(copy) ? "aboutToBeSaved, written" : "aboutToBeSaved");
    });
    connect(manager.get(), &ProjectManager::projectSaved, this, [&] { signalsSeen << "saved"; });

    QVERIFY2(manager->saveProjectAs(copy, tstPmParameters(QStringLiteral("Copia")), message), qPrintable(message));
    QCOMPARE(signalsSeen, QStringList({"aboutToBeSaved", "saved"}));
    QCOMPARE(manager->projectFile(), copy);
    QCOMPARE(tstPmRead(copy), QStringLiteral("-- Zorna project file\n\ndbDir = './Copia'\n"
                                             "dbFileName = './Copia/Copia.zdb'\ndbType = 'SQLite'\n"));
    // A new well goes into the new database only.
    Project *project = manager->project();
    // Added after the switch. If the manager still wrote to the old database, the hash of that
    // file would change and the counts below, two wells in the copy and one in the original, would
    // come out differently.
    project->pdmProject()->addWell(
        PdmWellHandle(project->dataManager()->createShared(new PdmWell(QStringLiteral("9-NEW-2")))));
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    manager->closeProject(true);
    QCOMPARE(tstPmHash(m_dir->filePath(QStringLiteral("Bacia/Bacia.zdb"))), oldDb);
    QVERIFY2(manager->openProject(copy, message), qPrintable(message));
    QCOMPARE(manager->project()->pdmProject()->wells().size(), 2);
    manager->closeProject(true);
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    QCOMPARE(manager->project()->pdmProject()->wells().size(), 1);
    manager->closeProject(true);
}

// A save as that cannot finish leaves the open project working on its own files and every
// other file as it was.
void TstProjectManager::saveAsFailures_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    // "blocker" is an ordinary file, so no folder can be made below it. This holds for any user,
    // while the read-only folder does not stop root.
    QTest::newRow("folder under a regular file") << QStringLiteral("blocker/Novo.zrn")
                                                 << QStringLiteral("Erro criando arquivo");
    QTest::newRow("onto another project's files") << QStringLiteral("Outro.zrn")
                                                  << QStringLiteral("Erro: a base de dados");
    QTest::newRow("read-only folder") << QStringLiteral("readonly/Novo.zrn") << QStringLiteral("Erro criando arquivo");
    // Without a suffix the project file and its data folder are one name.
    QTest::newRow("file named as its data folder") << QStringLiteral("Novo") << QStringLiteral("Erro criando arquivo");
}

void TstProjectManager::saveAsFailures()
{
    QFETCH(QString, target);
    QFETCH(QString, message);
    if (target.startsWith(QLatin1String("readonly")) && geteuid() == 0)
        QSKIP("running as root, a read-only folder is still writable; the regular-file case covers it");
    const QString file = makeProject(QStringLiteral("Bacia"));
    const QString other = makeProject(QStringLiteral("Outro"));
    QVERIFY(!file.isEmpty() && !other.isEmpty());
    {
        QFile blocker(m_dir->filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("readonly")));
    QVERIFY(QFile::setPermissions(m_dir->filePath(QStringLiteral("readonly")),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Both files of the open project and both of the other one. The position in the list matters:
    // the check at the end of the test uses index 3, the other project's database.
    const QStringList watched = {file, m_dir->filePath(QStringLiteral("Bacia/Bacia.zdb")), other,
                                 m_dir->filePath(QStringLiteral("Outro/Outro.zdb"))};
    QList<QByteArray> before;
    for (const QString &path : watched)
        before << tstPmHash(path);
    // Listed after the blocking file and the read-only folder were made, so any difference later
    // comes from the save as.
    const QStringList entries = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    auto manager = makeManager();
    QString got;
    QVERIFY2(manager->openProject(file, got), qPrintable(got));
    const QString targetFile = m_dir->filePath(target);
    // "blocker/Novo.zrn" gives the base "Novo", and so does the plain target "Novo". In that row
    // the project file and the data folder "./Novo" would need the same path, which is the
    // conflict it tests.
    const QString base = QFileInfo(targetFile).completeBaseName();
    QMap<QString, QString> params = tstPmParameters(base);
    int savedSignals = 0;
    connect(manager.get(), &ProjectManager::projectSaved, this, [&] { ++savedSignals; });
    QVERIFY(!manager->saveProjectAs(targetFile, params, got));
    QVERIFY2(got.startsWith(message), qPrintable(got));
    QCOMPARE(manager->projectFile(), file);
    // Nothing says saved: the project stays modified for its window.
    QCOMPARE(savedSignals, 0);
    for (int i = 0; i < watched.size(); ++i)
        QCOMPARE(tstPmHash(watched.at(i)), before.at(i));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
    // Still usable: a change saves into the project's own database.
    Project *project = manager->project();
    // A failed save as must not leave the manager attached to the new files in part. The added
    // well has to arrive in the project's own database, where the reopening finds two wells.
    project->pdmProject()->addWell(
        PdmWellHandle(project->dataManager()->createShared(new PdmWell(QStringLiteral("9-NEW-2")))));
    QVERIFY2(manager->saveProject(got), qPrintable(got));
    manager->closeProject(true);
    QVERIFY2(manager->openProject(file, got), qPrintable(got));
    QCOMPARE(manager->project()->pdmProject()->wells().size(), 2);
    manager->closeProject(true);
    // The project's own database has changed by now because of the plain save, so only the other
    // project's one is compared here.
    QCOMPARE(tstPmHash(watched.at(3)), before.at(3));
    // Gives the owner the right to write back before the temporary folder is cleaned up.
    QFile::setPermissions(m_dir->filePath(QStringLiteral("readonly")), QFileDevice::ReadOwner
                                                                           | QFileDevice::WriteOwner
                                                                           | QFileDevice::ExeOwner);
}

// The open project's own file under another spelling is still its own file.
void TstProjectManager::saveAsOntoOwnFileIsSave()
{
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    auto manager = makeManager();
    QString message;
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    // The storage object is compared by address: a save as that switched files would have put
    // another one in its place.
    ProjectDAO *dao = manager->projectDAO();
    // The detour through the folder "Bacia" leads back to the same file, so comparing the two
    // names as texts would take them for different files.
    const QString spelled = m_dir->path() + QStringLiteral("//Bacia/../Bacia.zrn");
    QVERIFY2(manager->saveProjectAs(spelled, tstPmParameters(QStringLiteral("Bacia")), message), qPrintable(message));
    QCOMPARE(manager->projectDAO(), dao);
    QCOMPARE(manager->projectFile(), file);

    // The same database under another spelling is refused before anything is created.
    SQLiteProjectDAO second(manager->project());
    // Both halves of the path are spelled differently: the base folder as "Bacia/.." and the file
    // as ".//Bacia/./Bacia.zdb". Only the path they resolve to together shows that it is the
    // database in use.
    QMap<QString, QString> params = tstPmParameters(QStringLiteral("Bacia"));
    params[QStringLiteral("dbFileName")] = QStringLiteral(".//Bacia/./Bacia.zdb");
    params[QStringLiteral("projectBasePath")] = m_dir->path() + QStringLiteral("/Bacia/..");
    QString error;
    // Setting the parameters has to succeed. The refusal belongs to createAndSave, which is given
    // the current storage and can compare the two.
    QVERIFY(second.setDbParameters(params, &error));
    QVERIFY(!second.createAndSave(dao, &error));
    QCOMPARE(error, QStringLiteral("Erro: Base a ser criada não pode sobrescrever base de dados corrente."));
    manager->closeProject(true);
}

// A save as of a lazily opened, changed project writes the rows a save of the same changes
// into the project's own file writes, and the open project then works on the new files.
void TstProjectManager::saveAsWritesTheModel_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("unchanged") << 0;
    QTest::newRow("well added") << 1;
    QTest::newRow("well removed") << 2;
    QTest::newRow("well renamed") << 3;
    QTest::newRow("curve values replaced") << 4;
    QTest::newRow("logged well removed, another added") << 5;
}

void TstProjectManager::saveAsWritesTheModel()
{
    // The same change is made twice from the same stored state: once followed by a save as and
    // once by a plain save. The two resulting databases are then compared row by row, so the plain
    // save serves as the reference.
    QFETCH(int, change);
    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    const QString file = makeLoggedProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    auto manager = makeManager();
    QString message;
    const QString dbFile = m_dir->filePath(QStringLiteral("Bacia/Bacia.zdb"));
    const QByteArray stored = tstPmHash(dbFile);
    const QStringList before = tstPmDump(dbFile);

    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    tstPmChange(manager->project(), change);
    // Checked before the save, so that a change that is not noticed by the data manager fails here
    // and not as an odd difference between files.
    QCOMPARE(manager->project()->dataManager()->isModified(), change != 0);
    const QString copy = m_dir->filePath(QStringLiteral("Copia.zrn"));
    QVERIFY2(manager->saveProjectAs(copy, tstPmParameters(QStringLiteral("Copia")), message), qPrintable(message));
    QCOMPARE(tstPmHash(dbFile), stored);
    // Still lazy after the switch: what was never read loads from the new file.
    const QStringList names = [&] {
        // Read after the save as and before the close. It is compared later with the names found
        // when the copy is opened again.
        QStringList list;
        for (const PdmWellHandle &well : manager->project()->pdmProject()->wells())
            list << well.data()->name();
        return list;
    }();
    manager->closeProject(true);
    QCOMPARE(tstPmHash(dbFile), stored);

    // The original still has its first content, as the hash has just shown, so the second run
    // begins exactly where the first did.
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    tstPmChange(manager->project(), change);
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    manager->closeProject(true);
    const QStringList expected = tstPmDump(dbFile);
    const QStringList got = tstPmDump(m_dir->filePath(QStringLiteral("Copia/Copia.zdb")));
    // Both files hold the change, not only the same thing.
    QCOMPARE(expected != before, change != 0);
    // The sizes are compared first because the loop runs over one list and indexes the other.
    // Going row by row makes a failure show the first row that differs instead of two whole dumps.
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QCOMPARE(got.at(i), expected.at(i));

    QVERIFY2(manager->openProject(copy, message), qPrintable(message));
    QStringList reopened;
    for (const PdmWellHandle &well : manager->project()->pdmProject()->wells())
        reopened << well.data()->name();
    QCOMPARE(reopened, names);
    manager->closeProject(true);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
}

// A change made through copies of the handles (as PdmProject::wells and PdmWell::curveGroups
// give them) is in the file after the save, whatever is still held when the save runs.
void TstProjectManager::changeSavedAfterRelease_data()
{
    // Three kinds of change times four objects held give twelve rows. The numbers are indexes into
    // the two name lists below and are the values the test branches on.
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("held");
    const char *changes[] = {"well renamed", "curve value replaced", "curve removed"};
    const char *helds[] = {"nothing held", "only the well held", "only the group held",
                           "only the curve held"};
    for (int c = 0; c < 3; ++c) {
        for (int h = 0; h < 4; ++h)
            QTest::addRow("%s, %s", changes[c], helds[h]) << c << h;
    }
}

void TstProjectManager::changeSavedAfterRelease()
{
    QFETCH(int, change);
    QFETCH(int, held);
    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    const QString file = makeLoggedProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    auto manager = makeManager();
    QString message;

    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    PdmDataManager *dm = manager->project()->dataManager();
    // The only shared pointer that outlives the block below. Those to the well, the group and the
    // curve end with the block, so afterwards the test holds at most the one object chosen by the
    // row.
    PdmSharedBaseObject keep;
    PdmId wellId;
    {
        PdmSharedWell well = manager->project()->pdmProject()->wells().last().data();
        QVERIFY(well);
        // The id is copied out so that the data manager can be asked about the well later without
        // a pointer that would keep it alive.
        wellId = well->id();
        PdmSharedCurveGroup group = well->curveGroups().first().data();
        QVERIFY(group);
        auto curve = group->curve(QStringLiteral("C1")).dynamicCast<PdmNumericCurve>();
        QVERIFY(curve);
        if (change == 0) {
            well->setName(QStringLiteral("1-RENOMEADO-1"));
        } else if (change == 1) {
            QVERIFY2(curve->loadData(&message), qPrintable(message));
            curve->replace(7, 42.5);
        } else {
            // The delete as the program makes it; no undo step is kept.
            std::unique_ptr<PdmuDelCurveCommand> remove(new PdmuDelCurveCommand(dm, curve));
            // The command lives only in this branch. Once it is destroyed it cannot keep the
            // removed curve or its group in memory, which would hide what the row is testing.
            remove->redo();
            QVERIFY(!group->curve(QStringLiteral("C1")));
        }
        QVERIFY(dm->isModified());
        // Copies one of the three pointers, or none for 0, into the variable outside. With 2 or 3
        // the well itself is not held by the test, although the change still has to be saved.
        keep = held == 1 ? PdmSharedBaseObject(well)
               : held == 2 ? PdmSharedBaseObject(group)
               : held == 3 ? PdmSharedBaseObject(curve) : PdmSharedBaseObject();
    }
    // Held until written, let go once it is.
    QVERIFY(dm->isHeldForSave(wellId));
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    // After the save nothing is modified and the well is no longer kept by the data manager, so an
    // edited object does not stay in memory for the rest of the session.
    QVERIFY(!dm->isModified());
    QVERIFY(!dm->isHeldForSave(wellId));
    // Released before the project is closed, so that no object of the old project is held by the
    // test while the file is opened again.
    keep.reset();
    manager->closeProject(true);

    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    PdmSharedWell well = manager->project()->pdmProject()->wells().last().data();
    QVERIFY(well);
    QCOMPARE(well->name(), change == 0 ? QStringLiteral("1-RENOMEADO-1") : QStringLiteral("1-LOG-1"));
    PdmSharedCurveGroup group = well->curveGroups().first().data();
    QVERIFY(group);
    auto curve = group->curve(QStringLiteral("C1")).dynamicCast<PdmNumericCurve>();
    // The curve may be missing in exactly one case, its removal. In the others the values are read
    // again from the file.
    QCOMPARE(curve.isNull(), change == 2);
    if (curve) {
        QVERIFY2(curve->loadData(&message), qPrintable(message));
        // Row 7 of C1 was written as 0.1 * 7 * 2 and is compared with 0.7 * 2. The two may differ
        // in the last bits, which QCOMPARE allows for doubles.
        QCOMPARE(curve->value(7), change == 1 ? 42.5 : 0.7 * 2);
    }
    QVERIFY(group->curve(QStringLiteral("C0")));
    manager->closeProject(true);
    // Nor did the save's check find objects outside the project (but an unchanged curve held
    // without its group, which the check rightly names).
    if (held != 3 || change != 0)
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
}

// The open project's database replaced or removed on disk: a save as writes what the open
// project holds (its stored part as the open connection reads it, and its changes), never the
// file that now has the name.
void TstProjectManager::saveAsAfterTheFileWasReplaced_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("replaced by another project's file") << true;
    QTest::newRow("removed") << false;
}

void TstProjectManager::saveAsAfterTheFileWasReplaced()
{
    QFETCH(bool, replaced);
    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    const QString file = makeLoggedProject(QStringLiteral("Bacia"));
    const QString other = makeProject(QStringLiteral("Outro"));
    QVERIFY(!file.isEmpty() && !other.isEmpty());
    auto manager = makeManager();
    QString message;
    // The other project also gets a logged well, so it has two wells and the same curves as the
    // first one. If the save as read the wrong file it would find data of the right shape, and the
    // names would give it away.
    QVERIFY2(manager->openProject(other, message), qPrintable(message));
    tstPmAddLoggedWell(manager->project(), QStringLiteral("9-OUT-9"));
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    manager->closeProject(true);

    // Open lazily, the logged well never read; one change.
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    // Renames the first well and leaves the logged one unread. The copy therefore has to combine a
    // change in memory with rows that are still only in the database.
    const PdmSharedProject root = manager->project()->pdmProject();
    root->wellById(root->wells().first().id())->setName(QStringLiteral("7-ABC-2"));
    const QString dbFile = m_dir->filePath(QStringLiteral("Bacia/Bacia.zdb"));
    // On Unix an open file that is removed stays readable through the connection that has it open,
    // while its name is free for another file. This is the situation the save as has to cope with.
    QVERIFY(QFile::remove(dbFile));
    if (replaced)
        QVERIFY(QFile::rename(m_dir->filePath(QStringLiteral("Outro/Outro.zdb")), dbFile));

    const QString copy = m_dir->filePath(QStringLiteral("Copia.zrn"));
    QVERIFY2(manager->saveProjectAs(copy, tstPmParameters(QStringLiteral("Copia")), message),
             qPrintable(message));
    manager->closeProject(true);

    QVERIFY2(manager->openProject(copy, message), qPrintable(message));
    QStringList names;
    for (const PdmWellHandle &well : manager->project()->pdmProject()->wells())
        names << well.data()->name();
    // Both wells of the first project, with the new name and in their old order; "9-OUT-9" from
    // the other file must not be among them.
    QCOMPARE(names, QStringList({QStringLiteral("7-ABC-2"), QStringLiteral("1-LOG-1")}));
    const PdmSharedCurveGroup group =
        manager->project()->pdmProject()->wells().last().data()->curveGroups().first().data();
    QVERIFY(group);
    const auto curve = group->curve(QStringLiteral("C1")).dynamicCast<PdmNumericCurve>();
    QVERIFY(curve);
    QVERIFY2(curve->loadData(&message), qPrintable(message));
    // The curve was never loaded before the save as, so its fifty values can only have come from
    // the database that was open at that time.
    QCOMPARE(curve->size(), qsizetype(50));
    QCOMPARE(curve->value(7), 0.7 * 2);
    manager->closeProject(true);
}

// A save as whose writes into the new file fail after the copy leaves the open project on its
// own files with its changes unsaved, and no new file behind.
void TstProjectManager::saveAsFailingMidwayLeavesBothProjects()
{
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString dbFile = m_dir->filePath(QStringLiteral("Bacia/Bacia.zdb"));
    // The copy carries the trigger: the new well's row is refused inside the save.
    QVERIFY(tstPmSetVersions(dbFile, {}, {},
                             {QStringLiteral("CREATE TRIGGER tstPmRefuse BEFORE INSERT ON Well WHEN NEW.name = "
                                             "'9-NEW-2' BEGIN SELECT RAISE(ABORT, 'refused midway'); END")}));
    // Hashed with the trigger already in the database, since that is the state the failed save as
    // has to leave.
    const QByteArray before = tstPmHash(dbFile);
    const QByteArray projectBefore = tstPmHash(file);
    const QStringList entries = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    auto manager = makeManager();
    QString message;
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    Project *project = manager->project();
    project->pdmProject()->addWell(
        PdmWellHandle(project->dataManager()->createShared(new PdmWell(QStringLiteral("9-NEW-2")))));
    QVERIFY(!manager->saveProjectAs(m_dir->filePath(QStringLiteral("Copia.zrn")),
                                    tstPmParameters(QStringLiteral("Copia")), message));
    // The text of the trigger has to reach the caller. It also proves that the save failed at the
    // row of the new well and not earlier for another reason.
    QVERIFY2(message.contains(QLatin1String("refused midway")), qPrintable(message));
    QCOMPARE(manager->projectFile(), file);
    QCOMPARE(tstPmHash(dbFile), before);
    QCOMPARE(tstPmHash(file), projectBefore);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
    // The change is still marked: once the file takes it, a plain save writes it.
    QVERIFY(tstPmSetVersions(dbFile, {}, {}, {QStringLiteral("DROP TRIGGER tstPmRefuse")}));
    // The trigger was dropped through a second connection while the project stayed open. The save
    // then has to write the well that the failed attempt left pending, and the reopening counts
    // two.
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    manager->closeProject(true);
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    QCOMPARE(manager->project()->pdmProject()->wells().size(), 2);
    manager->closeProject(true);
}

// The new database is complete but the project file cannot take its place: the open project
// stays on its own files with its change unsaved, and nothing of the copy is left.
void TstProjectManager::saveAsWhoseProjectFileCannotBePutInPlace()
{
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString dbFile = m_dir->filePath(QStringLiteral("Bacia/Bacia.zdb"));
    const QByteArray before = tstPmHash(dbFile);
    const QByteArray projectBefore = tstPmHash(file);
    const QString target = m_dir->filePath(QStringLiteral("Copia.zrn"));
    auto manager = makeManager();
    // Registers under the same name again, and this manager then uses the blocking storage instead
    // of the standard one. The project opens with it as usual, as the folder is only made by
    // createAndSave.
    manager->registerDAOFactory(QStringLiteral("SQLite"),
                                [target](Project *project) { return new TstPmBlockedRenameDAO(project, target); });
    QString message;
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    Project *project = manager->project();
    project->pdmProject()->addWell(
        PdmWellHandle(project->dataManager()->createShared(new PdmWell(QStringLiteral("9-NEW-2")))));
    int savedSignals = 0;
    connect(manager.get(), &ProjectManager::projectSaved, this, [&] { ++savedSignals; });
    QVERIFY(!manager->saveProjectAs(target, tstPmParameters(QStringLiteral("Copia")), message));
    // The failure is reported as one of creating the project file, not as one of the database,
    // which was complete at that moment.
    QVERIFY2(message.startsWith(QLatin1String("Erro criando arquivo")), qPrintable(message));
    QCOMPARE(savedSignals, 0);
    QCOMPARE(manager->projectFile(), file);
    QCOMPARE(tstPmHash(dbFile), before);
    QCOMPARE(tstPmHash(file), projectBefore);
    // Only the blocking folder is there: no new database, no data folder, no temporary file.
    QVERIFY(QDir(m_dir->path()).rmdir(QStringLiteral("Copia.zrn")));
    // The blocking folder was just removed with rmdir, which succeeds on an empty folder only.
    // What remains has to be exactly the project file and data folder the test started with.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("Bacia"), QStringLiteral("Bacia.zrn")}));
    // The change is still the project's: a plain save writes it into its own file.
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    manager->closeProject(true);
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    QCOMPARE(manager->project()->pdmProject()->wells().size(), 2);
    manager->closeProject(true);
}

// A project that cannot be created leaves no project file and no storage behind, and an
// existing file of that name as it was.
void TstProjectManager::failedNewProjectLeavesNothing_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("new file") << false;
    QTest::newRow("existing file") << true;
}

void TstProjectManager::failedNewProjectLeavesNothing()
{
    QFETCH(bool, fileExists);
    {
        // An ordinary, empty file where the parameters below want a folder, so the folder for the
        // database cannot be created.
        QFile blocker(m_dir->filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const QString file = m_dir->filePath(QStringLiteral("Novo.zrn"));
    if (fileExists) {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("-- old\n");
    }
    // In the row without an existing file the hash is empty, and the comparison at the end then
    // means that there is still no such file.
    const QByteArray before = tstPmHash(file);
    const QStringList entries = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    auto manager = makeManager();
    QMap<QString, QString> params = tstPmParameters(QStringLiteral("Novo"));
    // Only the database goes below the blocking file. The project file itself could be written, so
    // the test shows that it is not left behind when the storage fails.
    params[QStringLiteral("dbDir")] = QStringLiteral("./blocker/Novo");
    params[QStringLiteral("dbFileName")] = QStringLiteral("./blocker/Novo/Novo.zdb");
    QString message;
    QVERIFY(!manager->newProject(file, params, message));
    QCOMPARE(message, QStringLiteral("Erro criando diretório %1")
                          .arg(QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("blocker/Novo")))));
    QVERIFY(!manager->project());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
    QCOMPARE(tstPmHash(file), before);
}

// Creating over an existing database asks, every time, naming the file; only Yes replaces it.
void TstProjectManager::newProjectOverExistingDatabase_data()
{
    // The refusal is tested in both rows; the answer only decides whether the test then goes on to
    // replace the project.
    QTest::addColumn<int>("answer");
    QTest::newRow("No keeps the old project") << int(QMessageBox::No);
    QTest::newRow("Yes replaces it") << int(QMessageBox::Yes);
}

void TstProjectManager::newProjectOverExistingDatabase()
{
    QFETCH(int, answer);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString dbFile = m_dir->filePath(QStringLiteral("Bacia/Bacia.zdb"));
    const QByteArray oldDb = tstPmHash(dbFile);
    const QByteArray oldFile = tstPmHash(file);
    // Asked twice with a new manager each time: the first No must not be remembered, and there is
    // no check box that would offer to do so. The default button is No, so pressing Enter by
    // mistake keeps the old project.
    for (int round = 0; round < 2; ++round) {
        auto manager = makeManager();
        ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
        boxes.push(QMessageBox::No, true);
        QString message;
        QVERIFY(!manager->newProject(file, tstPmParameters(QStringLiteral("Bacia")), message));
        QCOMPARE(boxes.seen().size(), 1);
        QVERIFY(boxes.seen().first().text.contains(QDir::toNativeSeparators(dbFile)));
        QVERIFY(boxes.seen().first().checkBoxText.isEmpty());
        QCOMPARE(boxes.seen().first().defaultButtonText, QStringLiteral("&No"));
        QCOMPARE(tstPmHash(dbFile), oldDb);
        QCOMPARE(tstPmHash(file), oldFile);
    }
    if (answer != QMessageBox::Yes)
        return;
    auto manager = makeManager();
    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    boxes.push(QMessageBox::Yes);
    QString message;
    QVERIFY2(manager->newProject(file, tstPmParameters(QStringLiteral("Bacia")), message), qPrintable(message));
    // The old project had one well. None here means that the database was made anew and not
    // reused.
    QCOMPARE(manager->project()->pdmProject()->wells().size(), 0);
    manager->closeProject(true);
}


// The registry is saved and read with the project: a registration that was saved comes back,
// one that was not goes, and its copy with it.
void TstProjectManager::fileRegistryTravelsWithTheProject()
{
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString dataDir = m_dir->filePath(QStringLiteral("Bacia"));
    auto manager = makeManager();
    QString message;
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    PdmfmFileManager *files = manager->project()->fileManager();
    // One file lies in the project's data folder and the other outside it. The two are expected to
    // be treated differently when their registrations are removed.
    QVERIFY(tstPmWriteFile(dataDir + QStringLiteral("/mapa.grd"), "grid"));
    QVERIFY(tstPmWriteFile(m_dir->filePath(QStringLiteral("fora/l.shp")), "linked"));
    const QString grid = files->registerFile(dataDir + QStringLiteral("/mapa.grd"), QStringLiteral("Unknown"), &message, true);
    const QString linked = files->registerFile(m_dir->filePath(QStringLiteral("fora/l.shp")), QStringLiteral("Unknown"), &message);
    QVERIFY2(!grid.isEmpty() && !linked.isEmpty(), qPrintable(message));
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    // Registered after the save, so the stored registry does not know it. Closing without another
    // save has to delete this file and leave the one whose registration was saved.
    QVERIFY(tstPmWriteFile(dataDir + QStringLiteral("/unsaved.grd"), "unsaved"));
    QVERIFY(!files->registerFile(dataDir + QStringLiteral("/unsaved.grd"), QStringLiteral("Unknown"), &message, true).isEmpty());
    manager->closeProject(true);
    QVERIFY(!QFileInfo::exists(dataDir + QStringLiteral("/unsaved.grd")));
    QVERIFY(QFileInfo::exists(dataDir + QStringLiteral("/mapa.grd")));

    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    files = manager->project()->fileManager();
    // Both tags come back in the order of their registration, so a tag stored elsewhere in the
    // project still means the same file.
    QCOMPARE(files->files(0, QStringList()), QStringList({grid, linked}));
    QCOMPARE(files->filePath(grid), dataDir + QStringLiteral("/mapa.grd"));
    QCOMPARE(files->filePath(linked), m_dir->filePath(QStringLiteral("fora/l.shp")));
    // Removed and saved: the project file goes, the linked one never.
    QVERIFY(files->removeFile(grid, false));
    QVERIFY(files->removeFile(linked, false));
    // Taking a file out of the registry does not delete it yet. It is deleted with the next save,
    // so closing without saving can still leave the stored project with all its files.
    QVERIFY(QFileInfo::exists(dataDir + QStringLiteral("/mapa.grd")));
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    QVERIFY(!QFileInfo::exists(dataDir + QStringLiteral("/mapa.grd")));
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("fora/l.shp"))));
    manager->closeProject(true);
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    QCOMPARE(manager->project()->fileManager()->files(0, QStringList()), QStringList());
    manager->closeProject(true);
}

void TstProjectManager::saveAsTakesTheFilesAlong_data()
{
    // The columns are the two check boxes of the options dialog; the four rows are all their
    // combinations.
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("user");
    QTest::newRow("project files only") << false << false;
    QTest::newRow("linked too") << true << false;
    QTest::newRow("user files too") << false << true;
    QTest::newRow("all") << true << true;
}

// Save as a project with a project, a user-folder and a linked file: the options dialog says
// what goes along; the copy opens with its files in its own folder, the old project with its
// files where they were.
void TstProjectManager::saveAsTakesTheFilesAlong()
{
    QFETCH(bool, linked);
    QFETCH(bool, user);
    const QString userDir = m_dir->filePath(QStringLiteral("user"));
    QVERIFY(QDir().mkpath(userDir));
    // The setting has to be there before setupUserDir runs on the shared folders object, and
    // before the manager is made that registers a file from the user folder.
    QSettings().setValue(QStringLiteral("userPath"), userDir);
    QString message;
    QVERIFY2(m_folders.setupUserDir(QSet<QString>(), message), qPrintable(message));
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString oldDir = m_dir->filePath(QStringLiteral("Bacia"));
    const QString newDir = m_dir->filePath(QStringLiteral("Copia"));
    QVERIFY(tstPmWriteFile(oldDir + QStringLiteral("/p.txt"), "project"));
    QVERIFY(tstPmWriteFile(userDir + QStringLiteral("/u.txt"), "user"));
    QVERIFY(tstPmWriteFile(m_dir->filePath(QStringLiteral("fora/l.txt")), "linked"));
    auto manager = makeManager();
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    PdmfmFileManager *files = manager->project()->fileManager();
    const QString p = files->registerFile(oldDir + QStringLiteral("/p.txt"), QStringLiteral("Unknown"), &message);
    const QString u = files->registerFile(userDir + QStringLiteral("/u.txt"), QStringLiteral("Unknown"), &message);
    const QString l = files->registerFile(m_dir->filePath(QStringLiteral("fora/l.txt")), QStringLiteral("Unknown"), &message);
    QVERIFY2(!p.isEmpty() && !u.isEmpty() && !l.isEmpty(), qPrintable(message));
    // Saved so that the old project has the three registrations in its own database. The last part
    // of the test opens it again and expects to find them.
    QVERIFY2(manager->saveProject(message), qPrintable(message));

    ModalAnswerer boxes(ModalAnswerer::RejectDialogs);
    int optionsShown = 0;
    // Runs for each dialog that appears. The options dialog gets the values of the row and is
    // accepted; any other is rejected, so an unexpected one cannot stop the test. The counter
    // shows that the options were asked for once.
    boxes.dialogHandler = [&](QDialog *dialog) {
        if (auto *options = qobject_cast<SaveAsOptionsDlg *>(dialog)) {
            ++optionsShown;
            options->linkedChk->setChecked(linked);
            options->userChk->setChecked(user);
            options->accept();
        } else {
            dialog->reject();
        }
    };
    const QString copy = m_dir->filePath(QStringLiteral("Copia.zrn"));
    QVERIFY2(manager->saveProjectAs(copy, tstPmParameters(QStringLiteral("Copia")), message), qPrintable(message));
    QCOMPARE(optionsShown, 1);
    // The file manager is the one fetched before the save as, and it has to point to the new
    // folder now: the project stays open and its files are taken from there.
    QCOMPARE(files->projectDir, newDir);
    QCOMPARE(QFileInfo::exists(newDir + QStringLiteral("/p.txt")), true);
    // Checks the copies on disk by the row's two switches. The project's own file goes along in
    // each row, as it would not be found from the new folder otherwise.
    QCOMPARE(QFileInfo::exists(newDir + QStringLiteral("/u.txt")), user);
    QCOMPARE(QFileInfo::exists(newDir + QStringLiteral("/l.txt")), linked);
    manager->closeProject(true);

    QVERIFY2(manager->openProject(copy, message), qPrintable(message));
    files = manager->project()->fileManager();
    QCOMPARE(files->filePath(p), newDir + QStringLiteral("/p.txt"));
    // The tag stays the same in the copy and leads to the copied file if it was taken along,
    // otherwise to the original place. The linked file follows the same rule in the next line.
    QCOMPARE(files->filePath(u), user ? newDir + QStringLiteral("/u.txt") : userDir + QStringLiteral("/u.txt"));
    QCOMPARE(files->filePath(l), linked ? newDir + QStringLiteral("/l.txt") : m_dir->filePath(QStringLiteral("fora/l.txt")));
    manager->closeProject(true);
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    files = manager->project()->fileManager();
    QCOMPARE(files->filePath(p), oldDir + QStringLiteral("/p.txt"));
    QCOMPARE(files->filePath(u), userDir + QStringLiteral("/u.txt"));
    QCOMPARE(files->filePath(l), m_dir->filePath(QStringLiteral("fora/l.txt")));
    manager->closeProject(true);
    // Takes the setting back at the end of the test, so that it does not point to a folder that is
    // about to be deleted.
    QSettings().remove(QStringLiteral("userPath"));
}

// A file that cannot be copied fails the save as before the database is written: the new
// folder is as it was, the old project open and unchanged.
void TstProjectManager::failedFileCopyLeavesBothFolders()
{
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString oldDir = m_dir->filePath(QStringLiteral("Bacia"));
    const QString newDir = m_dir->filePath(QStringLiteral("Copia"));
    QVERIFY(tstPmWriteFile(oldDir + QStringLiteral("/a.txt"), "a"));
    QVERIFY(tstPmWriteFile(oldDir + QStringLiteral("/b.txt"), "b"));
    // Where b.txt's copy should go stands a folder: that copy fails, after a.txt's.
    QVERIFY(QDir().mkpath(newDir + QStringLiteral("/b.txt")));
    auto manager = makeManager();
    QString message;
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    PdmfmFileManager *files = manager->project()->fileManager();
    // The order of registration puts a.txt before b.txt, so one copy has already been made when
    // the other fails and has to be undone.
    QVERIFY(!files->registerFile(oldDir + QStringLiteral("/a.txt"), QStringLiteral("Unknown"), &message).isEmpty());
    QVERIFY(!files->registerFile(oldDir + QStringLiteral("/b.txt"), QStringLiteral("Unknown"), &message).isEmpty());
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    const QByteArray dbBefore = tstPmHash(oldDir + QStringLiteral("/Bacia.zdb"));
    ModalAnswerer boxes;
    QVERIFY(!manager->saveProjectAs(m_dir->filePath(QStringLiteral("Copia.zrn")),
                                    tstPmParameters(QStringLiteral("Copia")), message));
    QCOMPARE(message, QStringLiteral("Erro criando arquivo '%1'.").arg(newDir + QStringLiteral("/b.txt")));
    QCOMPARE(manager->projectFile(), file);
    QCOMPARE(files->projectDir, oldDir);
    // Hidden entries are listed too, so a temporary file would be seen. Only the folder placed
    // there by the test may remain; the copy of a.txt has to be gone.
    QCOMPARE(QDir(newDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"b.txt"});
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("Copia.zrn"))));
    QCOMPARE(tstPmHash(oldDir + QStringLiteral("/Bacia.zdb")), dbBefore);
    // The originals are looked at as well: undoing the copies must not touch the files they were
    // made from.
    QVERIFY(QFileInfo::exists(oldDir + QStringLiteral("/a.txt")) && QFileInfo::exists(oldDir + QStringLiteral("/b.txt")));
    manager->closeProject(true);
}

// Supplies main() with an application object, which the message boxes and dialogs need. The moc
// output is included after it because the class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_MAIN(TstProjectManager)
#include "tst_projectManager.moc"
