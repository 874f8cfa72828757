#ifndef IMPORTDLISDLG_H
#define IMPORTDLISDLG_H

#include "importBaseDlg.h"
#include "importExport.h"

#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class DlisFile;
class DlisTreeModel;
class QLineEdit;
class QProgressDialog;

// The DLIS import wizard: the chosen files' wells on page 0; for one file, decoded on
// "Próximo >" (with progress and "Cancelar"), its tree of wells, logical files and frames and
// the curves of the current frame on page 1; for several, the options of page 2, decoded on
// "Concluir". The finish is DlisImportRunner's; its command is pushed once and its log shown
// when it holds warnings or errors. Cancelling a decoding leaves page 0 and the project as
// they were.
class IMPORT_EXPORT ImportDLISDlg : public ImportBaseDlg
{
    Q_OBJECT

public:
    ImportDLISDlg(Project *project, QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~ImportDLISDlg() override;

    int getFilesCount() const override;
    ImportFileBase *getCurrentFile() const override;
    bool getCurrentCurveGroup(QString *name) const override;

    // Chooses the files as the file dialog would; an empty list changes nothing.
    void setChosenPaths(const QStringList &paths);
    DlisTreeModel *treeModel() const;
    QProgressDialog *progressDialog() const;
    // The progress the DLIS library reports; false when the user cancelled a decoding.
    bool updateDlisProgress(double fraction);

    // "Valor nulo" of page 1 and of page 2.
    QLineEdit *nullValueLed;
    QLineEdit *multNullValueLed;

public slots:
    void openFileRequested() override;
    void nextPageRequested() override;
    void previousPageRequested() override;
    void finishSlot() override;
    void currentCurveGroupChanged(const QModelIndex &current, const QModelIndex &previous);

protected:
    QStringList currentPaths() const override;
    void chooseTypedPaths(const QStringList &paths) override;

private:
    QLineEdit *addNullValueField(QWidget *group, const QString &name);
    // False, told to the user, when the field holds text that is not a number.
    bool nullValue(bool *hasValue, double *value);
    void startProgress(const QString &label, bool cancellable);
    // Hides the progress for good: its own timer would show it again over what comes next.
    void stopProgress();
    // Decodes the several files of page 2; false when cancelled or nothing is left.
    bool prepareSeveralFiles();
    void showResult(const QList<QPair<int, QString>> &lines, int problems);

    std::vector<std::unique_ptr<DlisFile>> m_files;
    DlisTreeModel *m_treeModel;
    QProgressDialog *m_progress;
    double m_lastFraction = -1.0;
    bool m_cancellable = false;
};

#endif
