/*
 * Shows the progress of a PdmfmFileCopier and puts its questions and warnings to the user. run()
 * connects the two, waits out a short delay without a window and opens the dialog modally only if
 * the copy is still going. Cancel and Escape just pass the request to the copier; its finished
 * signal is what closes the window.
 */
#include "pdmfmFileCopyDlg.h"

#include "callStack.h"
#include "docManager.h"
#include "pdmfmFileCopier.h"
#include "qtOptionalMessageBox.h"

#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

PdmfmFileCopyDlg::PdmfmFileCopyDlg(QWidget *parent) : QDialog(parent)
{
    CALL_STACK_SCOPE("PdmfmFileCopyDlg::PdmfmFileCopyDlg");
    setupUi(this);
    // A title bar without a close button: the copy ends through Cancel only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(tr("Copiando arquivos..."));
    titleLbl->setText(tr("Copiando arquivos"));
    m_fileFormat = QStringLiteral("( %1 )");
    m_counterFormat = tr("Arquivos copiados: %1/%2");
    fileBar->setRange(0, BarRange);
    fileBar->setValue(0);
    globalBar->setValue(0);
    connect(cancelBtn, &QPushButton::clicked, this, &PdmfmFileCopyDlg::cancelRequested);
}

PdmfmFileCopyDlg::~PdmfmFileCopyDlg()
{
    CALL_STACK_SCOPE("PdmfmFileCopyDlg::~PdmfmFileCopyDlg");
}

void PdmfmFileCopyDlg::run(PdmfmFileCopier *copier)
{
    CALL_STACK_SCOPE("PdmfmFileCopyDlg::run");
    m_copier = copier;
    setWindowTitle(copier->windowTitle());
    titleLbl->setText(copier->titleText());
    const int jobs = copier->jobCount();
    // With a single job the overall bar would tell nothing beyond the file bar, so it is hidden.
    globalBar->setVisible(jobs > 1);
    globalLbl->setVisible(jobs > 1);
    jobsDone(0, jobs);
    connect(copier, &PdmfmFileCopier::fileBegun, this, &PdmfmFileCopyDlg::copyFileBegin);
    connect(copier, &PdmfmFileCopier::progressChanged, this, &PdmfmFileCopyDlg::copyProgress);
    connect(copier, &PdmfmFileCopier::jobsDone, this, &PdmfmFileCopyDlg::jobsDone);
    connect(copier, &PdmfmFileCopier::finished, this, &PdmfmFileCopyDlg::copyFinished);
    // Without this check a copier that is already done could hold the loop below for the whole
    // delay.
    if (copier->isFinished())
        return;
    {
        // Quick copies show no window: the loop ends when the copy does or the delay passes,
        // whichever comes first.
        WaitCursor wait;
        QEventLoop loop;
        // The loop is also the timer's context object, so a timer still pending when the copy ends
        // first is dropped with it.
        QTimer::singleShot(copier->delay(), &loop, &QEventLoop::quit);
        connect(copier, &PdmfmFileCopier::finished, &loop, &QEventLoop::quit);
        // No modal window blocks the user yet, so clicks and keys are held back instead of
        // reaching the windows behind.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The copy may have ended inside the loop. Opening the dialog then would leave it up with no
    // finished signal to close it.
    if (m_copier && !m_copier->isFinished()) {
        ArrowCursorGuard arrow;
        exec();
    }
}

PdmfmCopyView::Answer PdmfmFileCopyDlg::askOverwrite(const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("PdmfmFileCopyDlg::askOverwrite");
    ArrowCursorGuard arrow;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        isVisible() ? this : nullptr, title, text, QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No,
        QMessageBox::NoButton);
    if (answer == QMessageBox::Yes)
        return Yes;
    if (answer == QMessageBox::YesToAll)
        return YesToAll;
    // Anything that is not an explicit yes keeps the existing file.
    return No;
}

void PdmfmFileCopyDlg::warning(const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("PdmfmFileCopyDlg::warning");
    ArrowCursorGuard arrow;
    QMessageBox::warning(isVisible() ? this : nullptr, title, text);
}

void PdmfmFileCopyDlg::reject()
{
    CALL_STACK_SCOPE("PdmfmFileCopyDlg::reject");
    // Escape is a cancel: the copier ends first, then the dialog.
    if (m_copier && !m_copier->isFinished()) {
        m_copier->cancelRequested();
        return;
    }
    QDialog::reject();
}

void PdmfmFileCopyDlg::cancelRequested()
{
    CALL_STACK_SCOPE("PdmfmFileCopyDlg::cancelRequested");
    if (m_copier)
        m_copier->cancelRequested();
}

void PdmfmFileCopyDlg::copyFileBegin(const QString &source)
{
    CALL_STACK_SCOPE("PdmfmFileCopyDlg::copyFileBegin");
    fileLbl->setText(m_fileFormat.arg(QDir::toNativeSeparators(source)));
}

void PdmfmFileCopyDlg::copyProgress(qint64 bytesCopied, qint64 totalBytes)
{
    CALL_STACK_SCOPE("PdmfmFileCopyDlg::copyProgress");
    // Byte counts are 64 bits wide while a progress bar takes int, so they are scaled to the bar's
    // fixed range.
    fileBar->setValue(PdmfmFileCopier::scaled(bytesCopied, totalBytes, BarRange));
}

void PdmfmFileCopyDlg::jobsDone(int done, int count)
{
    CALL_STACK_SCOPE("PdmfmFileCopyDlg::jobsDone");
    // A range of 0 to 0 would turn the bar into a busy indicator, so zero jobs still give 0 to 1.
    globalBar->setRange(0, qMax(1, count));
    globalBar->setValue(done);
    globalLbl->setText(m_counterFormat.arg(done).arg(count));
}

void PdmfmFileCopyDlg::copyFinished(bool accepted)
{
    CALL_STACK_SCOPE("PdmfmFileCopyDlg::copyFinished");
    // A copy that ends during the delay has no window to close; run() leaves its loop through its
    // own connection.
    if (isVisible())
        QDialog::done(accepted ? QDialog::Accepted : QDialog::Rejected);
}
