#include <QTest>

#include "projectStateFile.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

// The stream of "projectState.dat" alone: it arrives with the project, so every damaged form
// must end in an answer. Needs nothing but the reader, so it also builds alone under
// AddressSanitizer.
class TestProjectStateStream : public QObject
{
    Q_OBJECT

private slots:
    void damagedFiles_data();
    void damagedFiles();
    void mutatedFilesNeverCrash();

private:
    static QByteArray validBytes();
};

QByteArray TestProjectStateStream::validBytes()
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

void TestProjectStateStream::damagedFiles_data()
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

void TestProjectStateStream::damagedFiles()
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
void TestProjectStateStream::mutatedFilesNeverCrash()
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

QTEST_MAIN(TestProjectStateStream)
#include "tst_projectStateStream.moc"
