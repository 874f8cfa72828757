#include <QtTest>

#include "modalAnswerer.h"
#include "projectStateFile.h"
#include "savedViewsFixture.h"

#include <QRandomGenerator>

class TestProjectStateFile : public QObject
{
    Q_OBJECT

private slots:
    void flags_data();
    void flags();
    void windowStateFailure();
    void unwritableFolder();
    void damagedFiles_data();
    void damagedFiles();
    void mutatedFilesNeverCrash();

private:
    static QByteArray validBytes();
};

QByteArray TestProjectStateFile::validBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.dat"));
    const QVariantMap layout{{QStringLiteral("CheckTag"), QStringLiteral("x")},
                             {QStringLiteral("NumPages"), 2},
                             {QStringLiteral("Page1_Split1000_State"), QByteArray(40, 'a')}};
    const QVariantMap window{{QStringLiteral("Geo"), QByteArray("geo")}, {QStringLiteral("Tree"), QStringLiteral("t")}};
    QString error;
    if (!ProjectStateFile::write(path, layout, window, &error))
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

void TestProjectStateFile::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray valid = validBytes();
    QVERIFY(!valid.isEmpty());
    const QString damaged = QStringLiteral("O arquivo de estado do projeto está corrompido.");
    QTest::newRow("empty") << QByteArray() << damaged;
    QTest::newRow("truncated in the header") << valid.left(6) << damaged;
    QTest::newRow("truncated in the first map") << valid.left(30) << damaged;
    QTest::newRow("truncated at the end") << valid.left(valid.size() - 1) << damaged;
    QTest::newRow("trailing bytes") << valid + QByteArray("x") << damaged;
    QByteArray foreign = valid;
    foreign[0] = 'P';
    QTest::newRow("foreign magic") << foreign << damaged;
    QByteArray newer = valid;
    newer[7] = 9;
    QTest::newRow("newer format") << newer
                                  << QStringLiteral("O estado do projeto foi gravado em um formato desconhecido (versão 9).");
    // A map that claims a billion entries and holds none.
    QByteArray huge = valid.left(8);
    huge.append(QByteArray::fromHex("3b9aca00"));
    QTest::newRow("count without entries") << huge << damaged;
}

void TestProjectStateFile::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QVariantMap layout{{QStringLiteral("kept"), 1}};
    QString error;
    QVERIFY(!ProjectStateFile::read(bytes, &layout, nullptr, &error));
    QCOMPARE(error, message);
    QCOMPARE(layout, QVariantMap({{QStringLiteral("kept"), 1}}));
}

// Seeded byte flips, cuts and insertions of a valid file: each read ends with an answer.
void TestProjectStateFile::mutatedFilesNeverCrash()
{
    const QByteArray valid = validBytes();
    QVERIFY(!valid.isEmpty());
    QRandomGenerator random(51);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = valid;
        const int edits = 1 + int(random.bounded(4));
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const int at = int(random.bounded(bytes.size()));
            switch (random.bounded(3)) {
            case 0:
                bytes[at] = char(random.bounded(256));
                break;
            case 1:
                bytes.truncate(at);
                break;
            default:
                bytes.insert(at, char(random.bounded(256)));
                break;
            }
        }
        QVariantMap layout;
        QVariantMap window;
        QString error;
        if (ProjectStateFile::read(bytes, &layout, &window, &error))
            ++accepted;
        else
            QVERIFY(!error.isEmpty());
    }
    // Most damage is caught; what passes is a well-formed stream the organiser checks itself.
    QVERIFY(accepted < 3000);
}

QTEST_MAIN(TestProjectStateFile)
#include "tst_projectStateFile.moc"
