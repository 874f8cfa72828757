#include "fileCopyThread.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmDataManager.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileCopier.h"
#include "pdmfmFileManager.h"
#include "settingsSandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

namespace {

bool tstCopierWrite(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray tstCopierRead(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool tstCopierWriteLarge(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, 'z');
    for (qint64 done = 0; done < size; done += block.size())
        if (file.write(block.constData(), qMin<qint64>(block.size(), size - done)) <= 0)
            return false;
    return true;
}

// Answers the overwrite questions from a list and records what it was asked and warned.
class TstScriptedView : public PdmfmCopyView
{
public:
    explicit TstScriptedView(QList<Answer> answers) : m_answers(std::move(answers)) {}
    void run(PdmfmFileCopier *copier) override
    {
        if (copier->isFinished())
            return;
        QEventLoop loop;
        QObject::connect(copier, &PdmfmFileCopier::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    Answer askOverwrite(const QString &, const QString &text) override
    {
        asked.append(text);
        return m_answers.isEmpty() ? No : m_answers.takeFirst();
    }
    void warning(const QString &, const QString &text) override { warned.append(text); }

    static QStringList asked;
    static QStringList warned;

private:
    QList<Answer> m_answers;
};
QStringList TstScriptedView::asked;
QStringList TstScriptedView::warned;

}

class TstPdmfmFileCopier : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copiesJobsAndReportsBytes();
    void emptyFileGivesOneReport();
    void fileOntoItselfIsNotTruncated_data();
    void fileOntoItselfIsNotTruncated();
    void conflicts_data();
    void conflicts();
    void relatedFileIsNeverOverwritten();
    void stopOnErrorEndsTheOperation();
    void cancelHalfwayLeavesNoFileAndNoRow();
    void failedRegistrationRollsBack();
    void scaledProgressPast2GiB_data();
    void scaledProgressPast2GiB();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstPdmfmFileCopier::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    TstScriptedView::asked.clear();
    TstScriptedView::warned.clear();
    PdmfmFileCopier::setViewFactory(PdmfmFileCopier::ViewFactory());
}

void TstPdmfmFileCopier::cleanup()
{
    PdmfmFileCopier::setViewFactory(PdmfmFileCopier::ViewFactory());
}

// Three jobs, one of two files: every copy equals its source, the bytes of a job add up, and the
// job counter counts every job.
void TstPdmfmFileCopier::copiesJobsAndReportsBytes()
{
    QVERIFY(tstCopierWrite(path("a.txt"), "alpha"));
    QVERIFY(tstCopierWrite(path("b.txt"), QByteArray(3 * 1024 * 1024 + 7, 'b')));
    QVERIFY(tstCopierWrite(path("c.txt"), "gamma"));
    PdmfmFileCopier copier;
    copier.addJob(QStringList{path("a.txt"), path("b.txt")}, QStringList{path("out/a.txt"), path("out/b.txt")});
    copier.addJob(path("c.txt"), path("out/c.txt"));
    copier.addJob(path("a.txt"), path("out/a2.txt"));
    QDir().mkpath(path("out"));
    QList<QPair<qint64, qint64>> reports;
    QList<int> counts;
    connect(&copier, &PdmfmFileCopier::progressChanged, this,
            [&](qint64 done, qint64 total) { reports.append({done, total}); });
    connect(&copier, &PdmfmFileCopier::jobsDone, this, [&](int done, int) { counts.append(done); });
    bool cancelled = true;
    QCOMPARE(copier.execCopy(cancelled), 3);
    QVERIFY(!cancelled);
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        QCOMPARE(tstCopierRead(path(QStringLiteral("out/") + name)), tstCopierRead(path(name)));
    QCOMPARE(tstCopierRead(path("out/a2.txt")), QByteArray("alpha"));
    QCOMPARE(counts, QList<int>({0, 1, 2, 3}));
    // The first job's last report covers both of its files.
    const qint64 firstTotal = 5 + 3 * 1024 * 1024 + 7;
    bool sawFirstTotal = false;
    for (const auto &r : reports)
        if (r.first == firstTotal && r.second == firstTotal)
            sawFirstTotal = true;
    QVERIFY(sawFirstTotal);
    // Nothing but the copies is left in the folder (no temporary files).
    QCOMPARE(QDir(path("out")).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

void TstPdmfmFileCopier::emptyFileGivesOneReport()
{
    QVERIFY(tstCopierWrite(path("empty"), QByteArray()));
    PdmfmFileCopier copier;
    copier.addJob(path("empty"), path("copy"));
    int reports = 0;
    connect(&copier, &PdmfmFileCopier::progressChanged, this, [&](qint64, qint64 total) {
        if (total == 0)
            ++reports;
    });
    bool cancelled = false;
    QCOMPARE(copier.execCopy(cancelled), 1);
    QVERIFY(QFileInfo(path("copy")).isFile());
    QCOMPARE(QFileInfo(path("copy")).size(), 0);
    // The reset at the job's start, then the one report of the file.
    QCOMPARE(reports, 2);
}

void TstPdmfmFileCopier::fileOntoItselfIsNotTruncated_data()
{
    QTest::addColumn<QString>("spelling");
    QTest::newRow("same path") << "data/poco.shp";
    QTest::newRow("another spelling") << "data/../data//poco.shp";
    QTest::newRow("symbolic link") << "link/poco.shp";
    QTest::newRow("hard link") << "hard.shp";
}

// A linked file whose destination is the file itself keeps its bytes whatever the policy.
void TstPdmfmFileCopier::fileOntoItselfIsNotTruncated()
{
    QFETCH(QString, spelling);
    const QByteArray bytes(100000, 'x');
    QVERIFY(tstCopierWrite(path("data/poco.shp"), bytes));
    QVERIFY(QFile::link(path("data"), path("link")));
    QVERIFY(::link(QFile::encodeName(path("data/poco.shp")).constData(), QFile::encodeName(path("hard.shp")).constData())
            == 0);
    QVERIFY(FileCopyThread::sameFile(path("data/poco.shp"), path(spelling)));
    for (int policy : {int(PdmfmFileCopier::OverwriteConflict), int(PdmfmFileCopier::FailOnConflict)}) {
        PdmfmFileCopier copier;
        copier.setConflictPolicy(policy);
        copier.addJob(path("data/poco.shp"), path(spelling));
        bool cancelled = false;
        QCOMPARE(copier.execCopy(cancelled), 1);
        QVERIFY(!copier.job(0).written.value(0));
        QCOMPARE(tstCopierRead(path("data/poco.shp")), bytes);
    }
}

void TstPdmfmFileCopier::conflicts_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("succeeded");
    QTest::addColumn<QStringList>("expected");  // "name=content" after the run
    QTest::addColumn<QString>("error");

    const QStringList untouched{"a.shp=old", "b.shp=old"};
    QTest::newRow("fail") << int(PdmfmFileCopier::FailOnConflict) << QList<int>() << 0 << untouched
                          << "Erro copiando arquivo '%1'.\nArquivo '%2' já existe!";
    QTest::newRow("overwrite") << int(PdmfmFileCopier::OverwriteConflict) << QList<int>() << 2
                               << QStringList{"a.shp=new a", "b.shp=new b"} << "";
    QTest::newRow("rename") << int(PdmfmFileCopier::RenameOnConflict) << QList<int>() << 2
                            << QStringList{"a.shp=old", "a_01.shp=new a", "b.shp=old", "b_01.shp=new b"} << "";
    QTest::newRow("ask no, yes") << int(PdmfmFileCopier::AskOnConflict)
                                 << QList<int>{PdmfmCopyView::No, PdmfmCopyView::Yes} << 1
                            << QStringList{"a.shp=old", "b.shp=new b"} << "Operação cancelada.";
    QTest::newRow("ask yes, no") << int(PdmfmFileCopier::AskOnConflict)
                                 << QList<int>{PdmfmCopyView::Yes, PdmfmCopyView::No} << 1
                                 << QStringList{"a.shp=new a", "b.shp=old"} << "Operação cancelada.";
    QTest::newRow("ask yes to all") << int(PdmfmFileCopier::AskOnConflict) << QList<int>{PdmfmCopyView::YesToAll}
                                    << 2 << QStringList{"a.shp=new a", "b.shp=new b"} << "";
}

// Two jobs whose destinations exist, under each policy.
void TstPdmfmFileCopier::conflicts()
{
    QFETCH(int, policy);
    QFETCH(QList<int>, answers);
    QFETCH(int, succeeded);
    QFETCH(QStringList, expected);
    QFETCH(QString, error);
    QList<PdmfmCopyView::Answer> script;
    for (int a : answers)
        script.append(PdmfmCopyView::Answer(a));
    PdmfmFileCopier::setViewFactory([script] { return new TstScriptedView(script); });
    QVERIFY(tstCopierWrite(path("src/a.shp"), "new a"));
    QVERIFY(tstCopierWrite(path("src/b.shp"), "new b"));
    QVERIFY(tstCopierWrite(path("dst/a.shp"), "old"));
    QVERIFY(tstCopierWrite(path("dst/b.shp"), "old"));
    PdmfmFileCopier copier;
    copier.setConflictPolicy(policy);
    copier.addJob(path("src/a.shp"), path("dst/a.shp"));
    copier.addJob(path("src/b.shp"), path("dst/b.shp"));
    bool cancelled = false;
    QCOMPARE(copier.execCopy(cancelled), succeeded);
    QVERIFY(!cancelled);
    QStringList got;
    for (const QString &name : QDir(path("dst")).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        got << name + QLatin1Char('=') + QString::fromLatin1(tstCopierRead(path("dst/" + name)));
    QCOMPARE(got, expected);
    if (error.contains(QLatin1String("%1")))
        error = error.arg(QDir::toNativeSeparators(path("src/a.shp")), QDir::toNativeSeparators(path("dst/a.shp")));
    const QString firstError = copier.job(0).error.isEmpty() ? copier.job(1).error : copier.job(0).error;
    QCOMPARE(firstError, error);
    QCOMPARE(TstScriptedView::warned.size(), 2 - succeeded);
}

// name_02.shp counts as an earlier copy of name_01.shp, but only the computed destination is
// written: under overwrite and ask the related file keeps its bytes.
void TstPdmfmFileCopier::relatedFileIsNeverOverwritten()
{
    QVERIFY(tstCopierWrite(path("src/name_01.shp"), "copy"));
    QVERIFY(tstCopierWrite(path("dst/name_02.shp"), "keep"));
    QCOMPARE(PdmfmFileCopier::relatedFile(path("dst/name_01.shp")), path("dst/name_02.shp"));
    QCOMPARE(PdmfmFileCopier::relatedFile(path("dst/other.shp")), QString());
    for (int policy : {int(PdmfmFileCopier::OverwriteConflict), int(PdmfmFileCopier::AskOnConflict)}) {
        QFile::remove(path("dst/name_01.shp"));
        PdmfmFileCopier copier;
        copier.setConflictPolicy(policy);
        copier.addJob(path("src/name_01.shp"), path("dst/name_01.shp"));
        bool cancelled = false;
        QCOMPARE(copier.execCopy(cancelled), 1);
        QCOMPARE(tstCopierRead(path("dst/name_02.shp")), QByteArray("keep"));
        QCOMPARE(tstCopierRead(path("dst/name_01.shp")), QByteArray("copy"));
    }
    // Failing on conflict names the related file.
    QFile::remove(path("dst/name_01.shp"));
    PdmfmFileCopier copier;
    copier.addJob(path("src/name_01.shp"), path("dst/name_01.shp"));
    bool cancelled = false;
    QCOMPARE(copier.execCopy(cancelled), 0);
    QVERIFY(copier.job(0).error.contains(QDir::toNativeSeparators(path("dst/name_02.shp"))));
    QVERIFY(!QFileInfo::exists(path("dst/name_01.shp")));
}

// A missing source fails its job; with stop-on-error nothing after it runs, and the job's own
// earlier copy is rolled back.
void TstPdmfmFileCopier::stopOnErrorEndsTheOperation()
{
    QVERIFY(tstCopierWrite(path("a"), "a"));
    QVERIFY(tstCopierWrite(path("c"), "c"));
    QDir().mkpath(path("out"));
    PdmfmFileCopier copier;
    copier.setStopOnError(true);
    copier.addJob(QStringList{path("a"), path("missing")}, QStringList{path("out/a"), path("out/missing")});
    copier.addJob(path("c"), path("out/c"));
    bool cancelled = false;
    QCOMPARE(copier.execCopy(cancelled), 0);
    QVERIFY(!cancelled);
    QCOMPARE(copier.job(0).error, QStringLiteral("Erro abrindo arquivo '%1'.").arg(path("missing")));
    QVERIFY(!copier.job(1).started);
    QCOMPARE(QDir(path("out")).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(copier.warnings().size(), 1);
}

// Cancelling halfway through a large file ends the operation at once: no copy, no temporary
// file, no registry row, and the flag says the user cancelled.
void TstPdmfmFileCopier::cancelHalfwayLeavesNoFileAndNoRow()
{
    TestSettingsSandbox sandbox;
    PdmDataManager dm;
    PdmfmAppFolders folders(path("app"));
    folders.registerFileType(QStringLiteral("GridFile"), QStringLiteral("Grade"), QStringLiteral("GeoData"),
                             QString(), PdmfmAppFolders::ProjectLocation, QString());
    PdmfmFileManager files(PdmSharedProject(), &dm, &folders);
    QString message;
    QVERIFY(files.setupComponent(true, path("prj"), message));
    QVERIFY(tstCopierWrite(path("small.grd"), "small"));
    const qint64 size = 256ll * 1024 * 1024;
    QVERIFY(tstCopierWriteLarge(path("big.grd"), size));
    PdmfmFileCopier copier;
    copier.setFileManager(&files);
    copier.setProjectDir(path("prj"));
    copier.setRegisterFiles(true);
    copier.setCleanupOnCancel(true);
    QVERIFY(copier.addJobForKind(QStringList{path("small.grd")}, PdmfmAppFolders::ProjectLocation,
                                 QStringLiteral("GridFile"), message) == 0);
    QVERIFY(copier.addJobForKind(QStringList{path("big.grd")}, PdmfmAppFolders::ProjectLocation,
                                 QStringLiteral("GridFile"), message) == 1);
    qint64 seenAtCancel = -1;
    connect(&copier, &PdmfmFileCopier::progressChanged, this, [&](qint64 done, qint64 total) {
        if (seenAtCancel < 0 && total == size && done >= size / 2) {
            seenAtCancel = done;
            copier.cancelRequested();
        }
    });
    bool cancelled = false;
    QCOMPARE(copier.execCopy(cancelled), 0);
    QVERIFY(cancelled);
    QVERIFY(seenAtCancel >= size / 2 && seenAtCancel < size);
    QCOMPARE(QDir(path("prj/GeoData")).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(files.files(0, QStringList()), QStringList());
    QCOMPARE(files.registryGroup()->index()->numValues(), 0);
}

// A copy that is already registered fails registration: its copy and the job's other
// registrations are undone.
void TstPdmfmFileCopier::failedRegistrationRollsBack()
{
    TestSettingsSandbox sandbox;
    PdmDataManager dm;
    PdmfmAppFolders folders(path("app"));
    PdmfmFileManager files(PdmSharedProject(), &dm, &folders);
    QString message;
    QVERIFY(files.setupComponent(true, path("prj"), message));
    QVERIFY(tstCopierWrite(path("a.png"), "a"));
    QVERIFY(tstCopierWrite(path("b.png"), "b"));
    QVERIFY(tstCopierWrite(path("prj/b.png"), "registered"));
    QVERIFY(!files.registerFile(path("prj/b.png"), QStringLiteral("Unknown"), &message).isEmpty());
    PdmfmFileCopier copier;
    copier.setFileManager(&files);
    copier.setRegisterFiles(true);
    copier.setConflictPolicy(PdmfmFileCopier::RenameOnConflict);
    copier.addJob(QStringList{path("a.png"), path("b.png")}, QStringList{path("prj/a.png"), path("prj/c.png")},
                  QStringLiteral("Unknown"));
    // A second job whose destination is the registered file itself.
    copier.addJob(path("b.png"), path("prj/b.png"), QStringLiteral("Unknown"));
    bool cancelled = false;
    QCOMPARE(copier.execCopy(cancelled), 1);
    // The second job stopped before copying (the file is registered); the first registered both.
    QCOMPARE(copier.job(0).tags.size(), 2);
    QVERIFY(copier.warnings().first().contains(QStringLiteral("registrado no projeto")));
    QCOMPARE(tstCopierRead(path("prj/b.png")), QByteArray("registered"));
}

void TstPdmfmFileCopier::scaledProgressPast2GiB_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("expected");
    const qint64 gib = 1024ll * 1024 * 1024;
    QTest::newRow("nothing yet") << qint64(0) << 3 * gib << 0;
    QTest::newRow("half of 3 GiB") << 3 * gib / 2 << 3 * gib << 5000;
    QTest::newRow("past 2 GiB") << 2 * gib + 1 << 4 * gib << 5000;
    QTest::newRow("all of 5 TiB") << 5 * 1024 * gib << 5 * 1024 * gib << 10000;
    QTest::newRow("empty job") << qint64(0) << qint64(0) << 0;
}

void TstPdmfmFileCopier::scaledProgressPast2GiB()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(int, expected);
    QCOMPARE(PdmfmFileCopier::scaled(done, total, 10000), expected);
}

QTEST_MAIN(TstPdmfmFileCopier)
#include "tst_pdmfmFileCopier.moc"
