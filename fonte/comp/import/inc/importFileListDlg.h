#ifndef IMPORTFILELISTDLG_H
#define IMPORTFILELISTDLG_H

#include "importBaseDlg.h"
#include "importExport.h"
#include "importFileBase.h"

#include <QMap>
#include <QString>
#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

class QListWidgetItem;

// The part the LAS and LIS wizards share: the chosen paths with a proposed well each, the file
// dialog, the way back to page 0 and the list of curve groups of a single file (a double
// click leaves a group out or takes it back).
class IMPORT_EXPORT ImportFileListDlg : public ImportBaseDlg
{
    Q_OBJECT

public:
    ImportFileListDlg(const QString &title, Project *project, QWidget *parent,
                      Qt::WindowFlags flags);
    ~ImportFileListDlg() override;

    int getFilesCount() const override;
    // The first file read, or null.
    ImportFileBase *getCurrentFile() const override;
    bool getCurrentCurveGroup(QString *name) const override;
    QStringList chosenPaths() const;
    // Chooses the files as the file dialog would; an empty list changes nothing.
    void setChosenPaths(const QStringList &paths);

public slots:
    void openFileRequested() override;
    void previousPageRequested() override;
    void currentCurveGroupChanged(const QString &name);
    void curveGroupDoubleClicked(QListWidgetItem *item);

protected:
    QStringList currentPaths() const override;
    void chooseTypedPaths(const QStringList &paths) override;
    virtual QString proposedWellName(const QString &path) const;
    virtual QString fileDialogTitle() const = 0;
    virtual QString fileDialogFilter() const = 0;
    // Toggles whether the single file's group is left out; the new state.
    virtual bool toggleGroupDiscarded(const QString &group) = 0;
    // The first page's wells into fileWells(); false, told to the user, when a row lacks one.
    bool readFileWells();
    const QMap<QString, QString> &fileWells() const;
    // Asks before files imported before into the same wells are imported again (another copy of
    // their groups); true to go on, also when none was.
    bool confirmImportAgain();

    // The files read for the import, owned here.
    void clearFiles();
    void addFile(std::unique_ptr<ImportFileBase> file);
    template <class File> File *fileAt(int i) const { return static_cast<File *>(m_files.at(size_t(i)).get()); }
    template <class File> QList<const File *> files() const
    {
        QList<const File *> list;
        for (const auto &file : m_files)
            list << static_cast<const File *>(file.get());
        return list;
    }

private:
    QStringList m_paths;
    QMap<QString, QString> m_fileWells;
    std::vector<std::unique_ptr<ImportFileBase>> m_files;
};

#endif
