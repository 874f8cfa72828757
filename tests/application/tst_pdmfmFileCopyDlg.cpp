#include "pdmfmFileCopier.h"
#include "pdmfmFileCopyDlg.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <memory>
#include "hangGuard.h"

namespace {

bool tstDlgWrite(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(1 << 20, 'd');
    for (qint64 done = 0; done < size; done += block.size())
        if (file.write(block.constData(), qMin<qint64>(block.size(), size - done)) <= 0)
            return false;
    return true;
}

PdmfmFileCopyDlg *tstVisibleCopyDlg()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dlg = qobject_cast<PdmfmFileCopyDlg *>(w))
            if (dlg->isVisible())
                return dlg;
    return nullptr;
}

}

class TstPdmfmFileCopyDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void quickCopyShowsNothingAndDoesNotWait();
    void slowCopyShowsTheDialogAndCancels();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstPdmfmFileCopyDlg::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    PdmfmFileCopier::setViewFactory([]() -> PdmfmCopyView * { return new PdmfmFileCopyDlg; });
}

void TstPdmfmFileCopyDlg::cleanup()
{
    PdmfmFileCopier::setViewFactory(PdmfmFileCopier::ViewFactory());
}

// A copy that ends within the delay shows no window, and the call returns when the copy ends.
void TstPdmfmFileCopyDlg::quickCopyShowsNothingAndDoesNotWait()
{
    QVERIFY(tstDlgWrite(m_dir->filePath("a"), 1000));
    PdmfmFileCopier copier;
    // A delay no copy of a kilobyte reaches, even on a slow machine: a call that waited for it
    // would outlast the hang guard.
    copier.setDelay(int(2 * kTstHangGuardMs));
    copier.addJob(m_dir->filePath("a"), m_dir->filePath("b"));
    bool shown = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] { shown = shown || tstVisibleCopyDlg(); });
    poll.start(5);
    QElapsedTimer timer;
    timer.start();
    bool cancelled = false;
    QCOMPARE(copier.execCopy(cancelled), 1);
    QVERIFY2(timer.elapsed() < kTstHangGuardMs, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!shown);
}

// Past the delay the dialog shows: one job hides the job counter, the byte bar moves on a fixed
// scale, and Cancel ends the copy with no file left.
void TstPdmfmFileCopyDlg::slowCopyShowsTheDialogAndCancels()
{
    const qint64 size = 512ll * 1024 * 1024;
    QVERIFY(tstDlgWrite(m_dir->filePath("big"), size));
    PdmfmFileCopier copier;
    copier.setDelay(1);
    copier.setWindowTitle(QStringLiteral("Copiando o arquivo."));
    copier.addJob(m_dir->filePath("big"), m_dir->filePath("copy"));
    bool sawCounter = true;
    int barMax = -1;
    QString title;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        PdmfmFileCopyDlg *dlg = tstVisibleCopyDlg();
        if (!dlg)
            return;
        title = dlg->windowTitle();
        sawCounter = dlg->globalBar->isVisible();
        barMax = dlg->fileBar->maximum();
        poll.stop();
        dlg->cancelBtn->click();
    });
    poll.start(5);
    bool cancelled = false;
    QCOMPARE(copier.execCopy(cancelled), 0);
    QVERIFY(cancelled);
    QCOMPARE(title, QStringLiteral("Copiando o arquivo."));
    QVERIFY(!sawCounter);
    QCOMPARE(barMax, int(PdmfmFileCopyDlg::BarRange));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"big"});
}

QTEST_MAIN(TstPdmfmFileCopyDlg)
#include "tst_pdmfmFileCopyDlg.moc"
