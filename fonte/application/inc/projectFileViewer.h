#ifndef PROJECTFILEVIEWER_H
#define PROJECTFILEVIEWER_H

#include "zornaappExport.h"

#include <QIcon>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>

class PdmDataManager;
class PdmfmAppFolders;
class PdmfmFileManager;
class QStandardItemModel;
class QTableView;
class QWidget;

// Drives the files page of the project properties: the table of the registered files with
// their state, its filter, copying outside files into the project folder and pointing a
// missing file to another one. Works on widgets the properties dialog owns.
class ZORNAAPP_EXPORT ProjectFileViewer : public QObject
{
    Q_OBJECT

public:
    // Column 0 holds whether the file is missing, column 1 its tag.
    static constexpr int FileDataRole = Qt::UserRole + 1;

    ProjectFileViewer(PdmfmFileManager *fileManager, PdmDataManager *dataManager, const QString &dataDir,
                      QTableView *table, QWidget *filterButton, QWidget *filterLabel, QWidget *copyButton,
                      QWidget *adjustButton, QObject *parent = nullptr);
    ~ProjectFileViewer() override;

    static QString locationName(int location);

protected:
    // The new file for a reference; empty when cancelled.
    virtual QString chooseFile(const QString &caption, const QString &folder, const QString &filter);

private slots:
    void filterRequested();
    void copyRequested();
    void adjustRequested();
    void adjustPath();
    void verifySelection(const QModelIndex &index);
    void removeFile();

private:
    void setupTableModel();
    QStringList selectedTags(bool skipProjectAndMissing) const;
    // Copies the chosen file; false after telling the user why it did not.
    bool copyChosenFile(const QString &source, const QString &destination, const QString &type);

    PdmfmFileManager *fileManager;
    PdmDataManager *dataManager;
    PdmfmAppFolders *appFolders;
    QString dataDir;
    QTableView *table;
    QWidget *filterLabel;
    int locations = 11;
    QStringList types;
    int fileState = 2;
    QWidget *adjustButton;
    QStandardItemModel *m_model = nullptr;
};

#endif
