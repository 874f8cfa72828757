#ifndef SPSFINISHFILEIMPORTDLG_H
#define SPSFINISHFILEIMPORTDLG_H

#include "importExport.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QTableWidget;

// The closing check of the import status dialogs.
class IMPORT_EXPORT SpsFinishFileImportDlg
{
    Q_DECLARE_TR_FUNCTIONS(SpsFinishFileImportDlg)

public:
    // Answers the question instead of a message box (tests): true for yes.
    typedef std::function<bool(const QString &title, const QString &text)> Question;
    static void setQuestion(const Question &question);

    // True when some row's item in the column holds a true user-role value; otherwise whether
    // the user wants to finish with nothing selected.
    static bool canFinishImport(QTableWidget *table, int column);
};

#endif
