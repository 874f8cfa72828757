#ifndef PDMFMFILECOPYDLG_H
#define PDMFMFILECOPYDLG_H

#include "zornaappExport.h"

#include "pdmfmCopyView.h"

#include <QDialog>
#include <QPointer>

#include "ui_fileCopyDlg.h"

class PdmfmFileCopier;

// The progress dialog of the background copy: file and byte progress, the job counter, the
// questions on name conflicts and a cancel button. It shows itself only when the copy takes
// longer than the copier's delay; until then the wait cursor shows and input is held back.
class ZORNAAPP_EXPORT PdmfmFileCopyDlg : public QDialog, public Ui::FileCopyDlg, public PdmfmCopyView
{
    Q_OBJECT

public:
    // Steps of the byte bar, whatever the sizes.
    static constexpr int BarRange = 10000;

    explicit PdmfmFileCopyDlg(QWidget *parent = nullptr);
    ~PdmfmFileCopyDlg() override;

    void run(PdmfmFileCopier *copier) override;
    Answer askOverwrite(const QString &title, const QString &text) override;
    void warning(const QString &title, const QString &text) override;

public slots:
    void reject() override;

private slots:
    void cancelRequested();
    void copyFileBegin(const QString &source);
    void copyProgress(qint64 bytesCopied, qint64 totalBytes);
    void jobsDone(int done, int count);
    void copyFinished(bool accepted);

private:
    QPointer<PdmfmFileCopier> m_copier;
    QString m_fileFormat;
    QString m_counterFormat;
};

#endif
