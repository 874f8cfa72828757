/*
 * Shows the outcome of converting each file of an import and lets the user choose which results to
 * keep. setFields turns the contents into table rows; the choice and the status of a row live in
 * the Qt::UserRole data of two of its cells, and their icons merely mirror them. The slots change
 * the choice flags, and getSelectedFiles reads them back as row numbers, which match the positions
 * in the list given to setFields. The caller therefore fills the table first, runs the dialog, and
 * asks for the selection once it was accepted.
 */
#include "spsFinishFileImportDlg.h"

#include "callStack.h"
#include "qtColumnFit.h"
#include "importPrompts.h"

#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace {

// Column 0 holds the file name and column 3 the message; the two cells that carry data besides
// their icon sit between them.
const int kFinishChosenColumn = 1;
const int kFinishStatusColumn = 2;

// Flag and icon change together here, so that the picture cannot disagree with the value
// getSelectedFiles reads.
void finishSetChosen(QTableWidgetItem *item, bool chosen)
{
    item->setData(Qt::UserRole, chosen);
    item->setIcon(QIcon(chosen ? QStringLiteral(":/import/sps_icons/importFile.png")
                               : QStringLiteral(":/import/sps_icons/dontImportFile.png")));
}

// The row's chosen and status cells when both exist and the status allows a choice.
QTableWidgetItem *finishChoosableCell(const QTableWidget *table, int row)
{
    QTableWidgetItem *chosen = table->item(row, kFinishChosenColumn);
    const QTableWidgetItem *status = table->item(row, kFinishStatusColumn);
    // Status 2 marks a file with nothing to import: its row yields null, so neither a double click
    // nor selectAllPossible can choose it.
    if (!chosen || !status || status->data(Qt::UserRole).toInt() == 2)
        return nullptr;
    return chosen;
}

} // namespace

SpsFinishFileImportDlg::SpsFinishFileImportDlg(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("SpsFinishFileImportDlg::SpsFinishFileImportDlg");
    setupUi(this);
    allFilesTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    allFilesTable->horizontalHeader()->setDefaultSectionSize(80);
    allFilesTable->horizontalHeader()->setStretchLastSection(true);
    connect(okBtn, &QPushButton::clicked, this, &SpsFinishFileImportDlg::okRequested);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(allFilesTable, &QTableWidget::itemDoubleClicked, this, &SpsFinishFileImportDlg::changeImportSatus);
    connect(selectAllPossibleBtn, &QPushButton::clicked, this, &SpsFinishFileImportDlg::selectAllPossible);
    connect(deselectAllBtn, &QPushButton::clicked, this, &SpsFinishFileImportDlg::deselectAll);
}

void SpsFinishFileImportDlg::setFields(const QList<SpsConvertedContent> &contents)
{
    CALL_STACK_SCOPE("SpsFinishFileImportDlg::setFields");
    allFilesTable->clearContents();
    allFilesTable->setRowCount(int(contents.size()));
    for (int i = 0; i < contents.size(); ++i) {
        const SpsConvertedContent &content = contents.at(i);
        allFilesTable->setItem(i, 0, new QTableWidgetItem(content.fileName()));
        auto *chosen = new QTableWidgetItem;
        auto *status = new QTableWidgetItem;
        // Status 0 starts out chosen. Status 1 does not, though the user may add it; status 2
        // starts out unchosen and stays so.
        finishSetChosen(chosen, content.status() == 0);
        status->setIcon(QIcon(content.status() == 0   ? QStringLiteral(":/state/sps_icons/stateOk.png")
                              : content.status() == 1 ? QStringLiteral(":/state/sps_icons/stateWarning.png")
                                                      : QStringLiteral(":/state/sps_icons/stateCritical.png")));
        status->setData(Qt::UserRole, content.status());
        allFilesTable->setItem(i, kFinishChosenColumn, chosen);
        allFilesTable->setItem(i, kFinishStatusColumn, status);
        auto *message = new QTableWidgetItem(content.message());
        message->setToolTip(content.message());
        allFilesTable->setItem(i, 3, message);
    }
    // The default width cut long file names; a long one must not take the room of the messages.
    qtWidenColumnsToFit(allFilesTable, 3);
    qtShareRoomWithLastColumn(allFilesTable, 0);
}

QSet<int> SpsFinishFileImportDlg::getSelectedFiles() const
{
    CALL_STACK_SCOPE("SpsFinishFileImportDlg::getSelectedFiles");
    QSet<int> selected;
    for (int row = 0; row < allFilesTable->rowCount(); ++row) {
        const QTableWidgetItem *chosen = finishChoosableCell(allFilesTable, row);
        if (chosen && chosen->data(Qt::UserRole).toBool())
            selected.insert(row);
    }
    return selected;
}

// The item may belong to any column: only its row counts, so a double click on the file name or
// the message flips the choice as well.
void SpsFinishFileImportDlg::changeImportSatus(QTableWidgetItem *item)
{
    CALL_STACK_SCOPE("SpsFinishFileImportDlg::changeImportSatus");
    if (!item || !item->tableWidget())
        return;
    if (QTableWidgetItem *chosen = finishChoosableCell(item->tableWidget(), item->row()))
        finishSetChosen(chosen, !chosen->data(Qt::UserRole).toBool());
}

void SpsFinishFileImportDlg::selectAllPossible()
{
    CALL_STACK_SCOPE("SpsFinishFileImportDlg::selectAllPossible");
    for (int row = 0; row < allFilesTable->rowCount(); ++row) {
        if (QTableWidgetItem *chosen = finishChoosableCell(allFilesTable, row))
            finishSetChosen(chosen, true);
    }
}

// Clearing needs no look at the status, since an unchosen row is valid whatever became of its
// file.
void SpsFinishFileImportDlg::deselectAll()
{
    CALL_STACK_SCOPE("SpsFinishFileImportDlg::deselectAll");
    for (int row = 0; row < allFilesTable->rowCount(); ++row) {
        if (QTableWidgetItem *chosen = allFilesTable->item(row, kFinishChosenColumn))
            finishSetChosen(chosen, false);
    }
}

void SpsFinishFileImportDlg::okRequested()
{
    CALL_STACK_SCOPE("SpsFinishFileImportDlg::okRequested");
    if (canFinishImport(allFilesTable, kFinishChosenColumn))
        accept();
}

// One chosen row is enough to go on without a question. With none, or with a null table, the
// user's answer decides, so the dialog can be accepted with an empty selection and the caller must
// cope with that.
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
    return ImportPrompts::current()->question(
        nullptr, QStringLiteral("SPSFINISHFILEIMPORTDLG_CANFINISHIMPORT"), tr("Atenção"),
        tr("Nada está selecionado para importação.\nDeseja realmente encerrar a importação?"));
}
