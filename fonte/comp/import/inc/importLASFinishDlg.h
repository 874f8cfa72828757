#ifndef IMPORTLASFINISHDLG_H
#define IMPORTLASFINISHDLG_H

#include "importExport.h"
#include "lasFile.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class importLASFinishDlg;
}
class QTableWidget;
class QTableWidgetItem;

// The status of the files of a multi-file LAS import: one row per file and per curve group,
// with state, messages and the import choice. Files are told apart by their full path.
class IMPORT_EXPORT ImportLASFinishDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ImportLASFinishDlg(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ImportLASFinishDlg() override;

    void setFiles(const QList<LasFile> &files);
    // Full path of each chosen file -> its chosen groups.
    QMap<QString, QStringList> selectedFiles() const;
    QTableWidget *table() const;

public slots:
    void changeImportSatus(QTableWidgetItem *item);
    void selectAllPossible();
    void deselectAll();
    void okRequested();

private:
    int addStatusRow(const QString &path, const QString &fileName, const QString &group, int state,
                     const QString &messages, bool import);
    void addGroupRows(const LasFile &file, int fileRow);
    void setMarked(int row, bool marked);
    bool isMarked(int row) const;
    int rowState(int row) const;
    bool rowComplete(int row) const;

    std::unique_ptr<Ui::importLASFinishDlg> m_ui;
    QMap<int, QList<int>> m_groupRowsOfFile;
    QMap<int, int> m_fileRowOfGroup;
};

#endif
