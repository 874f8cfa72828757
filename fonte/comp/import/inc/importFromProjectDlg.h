#ifndef IMPORTFROMPROJECTDLG_H
#define IMPORTFROMPROJECTDLG_H

#include "importExport.h"

#include <QDialog>
#include <QString>

#include <memory>

class ImportProjectSource;
class Project;
class QCheckBox;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QTimer;
class QTreeView;
class QVBoxLayout;
class SgPalette;

// "Importação de dado(s) de projeto.": the user picks another project (or the master base is
// opened), checks data in its tree and Ok copies it into the open project as one undo step.
// The other project is opened by a manager of its own and closed when the dialog goes; the
// lithology palette of the open project is back in place whenever the dialog leaves control.
class IMPORT_EXPORT ImportFromProjectDlg : public QDialog
{
    Q_OBJECT

public:
    ImportFromProjectDlg(Project *destination, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ImportFromProjectDlg() override;

    // The master-base mode: no file row, the file opened at once. False, with the reason
    // shown, when the setting is empty or the file cannot be opened; no tree is built then.
    bool fromMasterBase(const QString &path);
    // Opens the file as the source (what selectProject does once a file is chosen); false
    // when it was refused or failed, the reason shown.
    bool openProject(const QString &path);

    ImportProjectSource *source() const { return m_source.get(); }

    QVBoxLayout *verticalLayout = nullptr;
    QLabel *prjLbl = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLineEdit *prjLEd = nullptr;
    QToolButton *openPrjTBtn = nullptr;
    QLabel *treeLbl = nullptr;
    QTreeView *treeView = nullptr;
    QCheckBox *checkBox = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

public slots:
    void selectProject();
    void finishSlot();

    // The source is read without its lock: when another window saved it since it was opened
    // here, it is opened again (the checks kept where the same names are) and the user is told.
    // True when that happened; the dialog is rejected when the new open fails.
    bool reloadIfChanged();

private:
    // Opens the path typed in the file field when it is not the open source's; true when it
    // tried (opened, or told why not).
    bool takeTypedProject();
    bool openSource(const QString &path, bool wellFolders);
    void closeSource();
    void restorePalette();

    Project *m_destination; // not owned: the open project outlives the dialog
    std::unique_ptr<ImportProjectSource> m_source;
    QString m_sourceFile;
    bool m_wellFolders = false;
    // The typed path last refused as no file.
    QString m_refusedPath;
    SgPalette *m_savedPalette;
    // Looks at the source's file now and then while it is open.
    QTimer *m_watch = nullptr;
    // An import or a reload is under way: the watch waits.
    bool m_busy = false;
};

#endif
