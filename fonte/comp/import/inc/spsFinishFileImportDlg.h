#ifndef SPSFINISHFILEIMPORTDLG_H
#define SPSFINISHFILEIMPORTDLG_H

#include "importExport.h"
#include "spsConvertedContent.h"
#include "ui_spsFinishFileImportDlg.h"

#include <QDialog>
#include <QList>
#include <QSet>

class QTableWidget;
class QTableWidgetItem;

// The last step of the text import when a file did not convert cleanly: one row per converted
// file with its state and messages; the user picks the files to import. Files with a critical
// error cannot be picked. Its state lives in the table's cells.
class IMPORT_EXPORT SpsFinishFileImportDlg : public QDialog, public Ui::SpsFinishFileImportDlg
{
    Q_OBJECT

public:
    explicit SpsFinishFileImportDlg(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setFields(const QList<SpsConvertedContent> &contents);
    // Rows (positions in the list given to setFields) picked for import.
    QSet<int> getSelectedFiles() const;

    // True when some row's item in the column holds a true user-role value; otherwise whether
    // the user wants to finish with nothing selected.
    static bool canFinishImport(QTableWidget *table, int column);

public slots:
    void changeImportSatus(QTableWidgetItem *item);
    void selectAllPossible();
    void deselectAll();
    void okRequested();
};

#endif
