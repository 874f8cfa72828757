// What the project store tells a user about its files: damage that SQLite's own check of the
// pages finds after the open (the open's cheap checks pass), and the messages of a save or a
// save as that fails, one sentence per cause.
#include <QTest>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

#include "applicationBody.h"
#include "hangGuard.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmdbPageDamage.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectManager.h"
#include "projectWarning.h"
#include "settingsSandbox.h"
#include "sqliteProjectDAO.h"

namespace {

QByteArray tstPscHash(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

QMap<QString, QString> tstPscParameters(const QString &name)
{
    return {{QStringLiteral("dbType"), QStringLiteral("SQLite")},
            {QStringLiteral("dbDir"), QStringLiteral("./") + name},
            {QStringLiteral("dbFileName"), QStringLiteral("./%1/%1.zdb").arg(name)}};
}

// Two wells of three curves; the rows of the table Well are read when a well is first used.
void tstPscFill(Project *project)
{
    PdmDataManager *dm = project->dataManager();
    for (const QString &name : {QStringLiteral("1-RJS-1"), QStringLiteral("1-RJS-2")}) {
        PdmSharedWell well = dm->createShared(new PdmWell(name));
        PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("corrida")));
        auto index = dm->createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
        index->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData({1000, 1001, 1002}, false, 0.0))));
        group->setIndex(index, group);
        for (const QString &curveName : {QStringLiteral("GR"), QStringLiteral("RHOB"), QStringLiteral("NPHI")}) {
            auto curve = dm->createShared(new PdmNumericCurve(curveName));
            curve->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData({1, 2, 3}, false, 0.0))));
            group->addCurve(curve, group);
        }
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        project->pdmProject()->addWell(PdmWellHandle(well));
    }
}

// A save as that fails once the new folder is made, leaving in it a file the program did not
// make: the folder cannot be removed.
class TstPscStraySaveAsDAO : public SQLiteProjectDAO
{
public:
    using SQLiteProjectDAO::SQLiteProjectDAO;
    bool createAndSave(ProjectDAO *, QString *error) override
    {
        QFile stray(dataDir() + QStringLiteral("/alheio.txt"));
        if (stray.open(QIODevice::WriteOnly))
            stray.write("x");
        *error = QStringLiteral("Falha simulada.");
        return false;
    }
};

} // namespace

class TstProjectStoreChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void damageFoundAfterOpenIsTold_data();
    void damageFoundAfterOpenIsTold();
    void failedSaveMessages_data();
    void failedSaveMessages();

private:
    std::unique_ptr<ProjectManager> makeManager();
    QString makeProject(const QString &name);
    QString path(const QString &relative) const { return m_dir->filePath(relative); }

    TestSettingsSandbox m_sandbox;
    PdmfmAppFolders m_folders;
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_warnings;
};

void TstProjectStoreChecks::initTestCase()
{
    installWarningSinks();
    QVERIFY(m_sandbox.holdsStore());
}

void TstProjectStoreChecks::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_warnings.clear();
    projectSetWarningSink([this](const QString &title, const QString &text) { m_warnings << title + '|' + text; });
}

void TstProjectStoreChecks::cleanup()
{
    installWarningSinks();
}

std::unique_ptr<ProjectManager> TstProjectStoreChecks::makeManager()
{
    auto manager = std::make_unique<ProjectManager>(&m_folders);
    manager->registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    return manager;
}

QString TstProjectStoreChecks::makeProject(const QString &name)
{
    auto manager = makeManager();
    const QString file = path(name + QStringLiteral(".zrn"));
    QString message;
    if (!manager->newProject(file, tstPscParameters(name), message)) {
        qWarning("%s", qPrintable(message));
        return QString();
    }
    tstPscFill(manager->project());
    if (!manager->saveProject(message)) {
        qWarning("%s", qPrintable(message));
        return QString();
    }
    manager->closeProject(true);
    return file;
}

// A file whose pages SQLite's own check refuses, though the open's checks pass and its rows
// read: the project opens (it can be looked at), the user is told once the check, run beside
// the open, ends; a save is refused with the same words and writes nothing (one made at once
// waits for the check); a save as writes the model anew and never carries the damage over.
void TstProjectStoreChecks::damageFoundAfterOpenIsTold_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("saveAtOnce");
    QTest::addColumn<QString>("found");
    QTest::newRow("rowids out of order") << "order" << false << "Rowid";
    QTest::newRow("rowids out of order, saved at once") << "order" << true << "Rowid";
    QTest::newRow("a cell running off its page") << "size" << false << "On tree page";
    QTest::newRow("a cell offset past the cells") << "offset" << false << "On tree page";
    QTest::newRow("a sound file") << "" << true << "";
}

void TstProjectStoreChecks::damageFoundAfterOpenIsTold()
{
    QFETCH(QString, damage);
    QFETCH(bool, saveAtOnce);
    QFETCH(QString, found);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString db = path(QStringLiteral("Bacia/Bacia.zdb"));
    if (!damage.isEmpty()) {
        QVERIFY(pdmdbPageDamage(db, damage));
        const QString checked = pdmdbPageQuickCheck(db);
        QVERIFY2(checked != QLatin1String("ok") && checked.contains(found), qPrintable(checked));
    }
    const QByteArray before = tstPscHash(db);
    auto manager = makeManager();
    QString message;
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    QCOMPARE(manager->project()->pdmProject()->wells().size(), 2);
    // A save with something to write (one of nothing writes nothing and does not wait).
    if (saveAtOnce) {
        PdmDataManager *dm = manager->project()->dataManager();
        manager->project()->pdmProject()->addWell(PdmWellHandle(dm->createShared(new PdmWell(QStringLiteral("1-RJS-3")))));
    }
    const QString expected = QStringLiteral("A base de dados %1 do projeto está danificada (")
                                 .arg(QDir::toNativeSeparators(db));
    if (found.isEmpty()) {
        // The save waits for the check, whose end is then told.
        QVERIFY2(manager->saveProject(message), qPrintable(message));
        QCoreApplication::processEvents();
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
        manager->closeProject(true);
        return;
    }
    if (saveAtOnce) {
        QVERIFY2(!manager->saveProject(message), "a damaged database was saved into");
        QVERIFY2(message.startsWith(expected) && message.contains(found), qPrintable(message));
        QCoreApplication::processEvents();
        // A small file's check may have ended during the open and told it then; never twice.
        QVERIFY2(m_warnings.isEmpty() || m_warnings == QStringList{QStringLiteral("Aviso|") + message},
                 qPrintable(m_warnings.join('\n')));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!m_warnings.isEmpty(), kTstHangGuardMs);
        QCOMPARE(m_warnings.size(), 1);
        const QString told = m_warnings.first();
        QVERIFY2(told.startsWith(QStringLiteral("Aviso|") + expected) && told.contains(found), qPrintable(told));
        QVERIFY(!manager->saveProject(message));
        QCOMPARE(QStringLiteral("Aviso|") + message, told);
        QCOMPARE(m_warnings.size(), 1);
    }
    QCOMPARE(tstPscHash(db), before);
    // Whatever can still be read goes into a sound file, or the save as says why it cannot.
    if (manager->saveProjectAs(path(QStringLiteral("Copia.zrn")), tstPscParameters(QStringLiteral("Copia")), message))
        QCOMPARE(pdmdbPageQuickCheck(path(QStringLiteral("Copia/Copia.zdb"))), QStringLiteral("ok"));
    else
        QVERIFY(!message.isEmpty());
    QCOMPARE(tstPscHash(db), before);
    manager->closeProject(true);
}

// A save or a save as that fails says why in the system's words, one sentence per cause, each on
// its own line.
void TstProjectStoreChecks::failedSaveMessages_data()
{
    QTest::addColumn<QString>("fate");
    QTest::addColumn<QString>("expected");
    const QString gone = QStringLiteral("O diretório %1 do projeto foi removido ou movido depois que o projeto foi "
                                        "aberto; nada foi salvo.\nUse \"Salvar como\" para gravar o projeto em outro "
                                        "lugar.");
    // %1: the folder.
    QTest::newRow("save, the folder moved away") << "moved" << gone;
    QTest::newRow("save, the folder removed") << "removed" << gone;
    QTest::newRow("save as, its new folder not removable")
        << "stray" << QStringLiteral("Falha simulada.\nErro removendo diretório %1");
}

void TstProjectStoreChecks::failedSaveMessages()
{
    QFETCH(QString, fate);
    QFETCH(QString, expected);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    auto manager = makeManager();
    QString message;
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    tstPscFill(manager->project());
    const QString moved = path(QStringLiteral("Bacia.movido/Bacia.zdb"));
    bool saved = false;
    if (fate == QLatin1String("stray")) {
        manager->registerDAOFactory(QStringLiteral("SQLite"),
                                    [](Project *project) { return new TstPscStraySaveAsDAO(project); });
        saved = manager->saveProjectAs(path(QStringLiteral("Copia.zrn")), tstPscParameters(QStringLiteral("Copia")),
                                       message);
        expected = expected.arg(QDir::toNativeSeparators(path(QStringLiteral("Copia"))));
    } else {
        if (fate == QLatin1String("moved"))
            QVERIFY(QDir().rename(path(QStringLiteral("Bacia")), path(QStringLiteral("Bacia.movido"))));
        else
            QVERIFY(QDir(path(QStringLiteral("Bacia"))).removeRecursively());
        const QByteArray before = tstPscHash(moved);
        saved = manager->saveProject(message);
        expected = expected.arg(QDir::toNativeSeparators(path(QStringLiteral("Bacia"))));
        // Nothing written anywhere: not where it went, not where it was.
        QCOMPARE(tstPscHash(moved), before);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("Bacia"))));
    }
    QVERIFY(!saved);
    QCOMPARE(message, expected);
    manager->closeProject(true);
}

QTEST_MAIN(TstProjectStoreChecks)
#include "tst_projectStoreChecks.moc"
