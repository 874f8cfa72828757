#include <QTest>

#include "modalAnswerer.h"
#include "projectStateFile.h"
#include "savedViewsFixture.h"

#include <QElapsedTimer>
#include "hangGuard.h"


class TestProjectStateFile : public QObject
{
    Q_OBJECT

private slots:
    void flags_data();
    void flags();
    void windowStateFailure();
    void unwritableFolder();
    void hostilePageTextIsNeverRun();
    void noPagesIsNoError();
};

void TestProjectStateFile::flags_data()
{
    QTest::addColumn<bool>("stateEnabled");
    QTest::addColumn<bool>("clearState");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("kept");
    QTest::newRow("off") << false << false << false << false << true;
    QTest::newRow("on") << true << false << true << true << true;
    QTest::newRow("on and cleared") << true << true << true << false << false;
    QTest::newRow("off and cleared") << false << true << false << false << false;
}

// Written only when enabled; read only when enabled and not cleared; a clear deletes the file.
void TestProjectStateFile::flags()
{
    QFETCH(bool, stateEnabled);
    QFETCH(bool, clearState);
    QFETCH(bool, written);
    QFETCH(bool, restored);
    QFETCH(bool, kept);
    SavedViewsFixture f(stateEnabled, clearState);
    QString error;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    f.addPage(QStringLiteral("A"))->setTitle(QStringLiteral("Poço"), true);
    QVariantMap windowState;
    f.manager->setWindowState([]() { return QVariantMap{{QStringLiteral("Geo"), QByteArray("g")}}; },
                              [&windowState](const QVariantMap &state) {
                                  windowState = state;
                                  return true;
                              });
    const QString file = f.dir.path() + QStringLiteral("/projectState.dat");
    QVERIFY(f.manager->writeProjectState(&error));
    QCOMPARE(QFileInfo::exists(file), written);
    if (!written) {
        // A file left by an earlier session.
        SavedViewsFixture writer(true, false);
        QVERIFY(writer.manager->setProject(writer.project.get(), error));
        writer.addPage(QStringLiteral("A"));
        QVERIFY(writer.manager->writeProjectState(&error));
        QVERIFY(QFile::copy(writer.dir.path() + QStringLiteral("/projectState.dat"), file));
    }
    f.organiser.manager->closeAll();
    const int before = f.tab->count();
    error.clear();
    QCOMPARE(f.manager->restoreProjectState(error), restored);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(QFileInfo::exists(file), kept);
    QCOMPARE(f.tab->count() > before, restored);
    if (restored) {
        QCOMPARE(f.tab->tabText(f.tab->count() - 1), QStringLiteral("Poço"));
        QCOMPARE(windowState.value(QStringLiteral("Geo")).toByteArray(), QByteArray("g"));
    }
}

// The pages come back even when the window's state does not.
void TestProjectStateFile::windowStateFailure()
{
    SavedViewsFixture f;
    QString error;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    f.addPage();
    f.manager->setWindowState([]() { return QVariantMap{{QStringLiteral("Geo"), QByteArray("bad")}}; },
                              [](const QVariantMap &) { return false; });
    QVERIFY(f.manager->writeProjectState(&error));
    const int before = f.tab->count();
    QVERIFY(!f.manager->restoreProjectState(error));
    QCOMPARE(error, QStringLiteral("Não foi possível recuperar o estado da janela principal do Zorna."));
    QCOMPARE(f.tab->count(), before + 1);
}

// A state that cannot be written is reported, and the last good file stays.
void TestProjectStateFile::unwritableFolder()
{
    SavedViewsFixture f;
    QString error;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    // A folder where the file should be: no file can be made there, even by root.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("projectState.dat")));
    ModalAnswerer answerer;
    f.manager->saveProjectState();
    QCOMPARE(answerer.titles, QStringList(QStringLiteral("Erro")));
    QCOMPARE(answerer.texts, QStringList(QStringLiteral("O estado do projeto não pode ser salvo, pois não foi "
                                                        "possível criar o arquivo no diretório do projeto.")));
}

// A page of the state file whose text would run commands is refused, quickly, and nothing runs.
void TestProjectStateFile::hostilePageTextIsNeverRun()
{
    SavedViewsFixture f;
    QString error;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    f.addPage();
    QVariantMap layout = f.organiser.manager->saveState();
    const QString marker = f.dir.path() + QStringLiteral("/marker");
    layout.insert(QStringLiteral("Page1_Script"),
                  QStringLiteral("os.execute('touch %1') while true do end").arg(marker));
    QVERIFY(ProjectStateFile::write(f.manager->stateFile(), layout, QVariantMap(), &error));
    f.organiser.manager->closeAll();
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!f.manager->restoreProjectState(error));
    QVERIFY(timer.elapsed() < kTstHangGuardMs);
    QVERIFY(!error.isEmpty());
    QCOMPARE(f.tab->count(), 0);
    QVERIFY(!QFileInfo::exists(marker));
}

// A session that ended with every page closed brings back nothing and says nothing.
void TestProjectStateFile::noPagesIsNoError()
{
    SavedViewsFixture f;
    QString error;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    QVERIFY(f.manager->writeProjectState(&error));
    QVERIFY(QFileInfo::exists(f.manager->stateFile()));
    QVERIFY(!f.manager->restoreProjectState(error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

QTEST_MAIN(TestProjectStateFile)
#include "tst_projectStateFile.moc"
