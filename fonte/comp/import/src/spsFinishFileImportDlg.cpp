#include "spsFinishFileImportDlg.h"

#include "callStack.h"
#include "qtOptionalMessageBox.h"

#include <QTableWidget>

namespace {

SpsFinishFileImportDlg::Question &spsFinishQuestion()
{
    static SpsFinishFileImportDlg::Question question;
    return question;
}

} // namespace

void SpsFinishFileImportDlg::setQuestion(const Question &question)
{
    CALL_STACK_SCOPE("SpsFinishFileImportDlg::setQuestion");
    spsFinishQuestion() = question;
}

bool SpsFinishFileImportDlg::canFinishImport(QTableWidget *table, int column)
{
    CALL_STACK_SCOPE("SpsFinishFileImportDlg::canFinishImport");
    if (table) {
        for (int row = 0; row < table->rowCount(); ++row) {
            const QTableWidgetItem *item = table->item(row, column);
            if (item && item->data(Qt::UserRole).toBool())
                return true;
        }
    }
    const QString title = tr("Atenção");
    const QString text = tr("Nada está selecionado para importação.\nDeseja realmente encerrar a "
                            "importação?");
    if (spsFinishQuestion())
        return spsFinishQuestion()(title, text);
    return QtOptionalMessageBox::question(table, QStringLiteral("SPSFINISHFILEIMPORTDLG_CANFINISHIMPORT"),
                                          title, text)
           != QMessageBox::No;
}
