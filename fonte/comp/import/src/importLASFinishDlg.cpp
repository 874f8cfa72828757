/*
 * Shows the state and messages of LAS files and of their curve groups in one table and lets the
 * user choose what to import. setFiles() writes a file row followed by its group rows and records
 * the links between them in two maps keyed by row number, so rows must keep their places
 * afterwards. The mark, the state and the path live in the items' Qt::UserRole data, while the
 * icons only mirror them. State 0 is fine, 1 is a warning and 2 bars the row from being chosen.
 * After acceptance, selectedFiles() turns the marks into a map from path to group names.
 */
#include "importLASFinishDlg.h"

#include "callStack.h"
#include "qtColumnFit.h"
#include "spsFinishFileImportDlg.h"
#include "ui_importLASFinishDlg.h"

#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>

ImportLASFinishDlg::ImportLASFinishDlg(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(new Ui::importLASFinishDlg)
{
    CALL_STACK_SCOPE("ImportLASFinishDlg::ImportLASFinishDlg");
    m_ui->setupUi(this);
    QTableWidget *table = m_ui->lasFilesTable;
    table->setColumnCount(5);
    table->setHorizontalHeaderLabels({tr("Arquivo"), tr("Grupo de curvas"), tr("Importar?"),
                                      tr("Estado"), tr("Mensagens de erro")});
    table->horizontalHeader()->setDefaultSectionSize(95);
    // Lets a row grow with its text, so that messages of several lines are readable.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setIconSize(QSize(32, 32));
    connect(m_ui->okBtn, &QPushButton::clicked, this, &ImportLASFinishDlg::okRequested);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(table, &QTableWidget::itemDoubleClicked, this, &ImportLASFinishDlg::changeImportSatus);
    connect(m_ui->selectAllPossibleBtn, &QPushButton::clicked, this,
            &ImportLASFinishDlg::selectAllPossible);
    connect(m_ui->deselectAllBtn, &QPushButton::clicked, this, &ImportLASFinishDlg::deselectAll);
}

ImportLASFinishDlg::~ImportLASFinishDlg()
{
    CALL_STACK_SCOPE("ImportLASFinishDlg::~ImportLASFinishDlg");
}

QTableWidget *ImportLASFinishDlg::table() const
{
    CALL_STACK_SCOPE("ImportLASFinishDlg::table");
    return m_ui->lasFilesTable;
}

// Rebuilds the table. The maps are cleared together with the rows, since old row numbers would
// point at the wrong files.
void ImportLASFinishDlg::setFiles(const QList<LasFile> &files)
{
    CALL_STACK_SCOPE("ImportLASFinishDlg::setFiles");
    QTableWidget *table = m_ui->lasFilesTable;
    table->setRowCount(0);
    m_groupRowsOfFile.clear();
    m_fileRowOfGroup.clear();
    for (const LasFile &file : files) {
        // The file row comes before its groups; selectedFiles() relies on that order. It starts
        // marked only in state 0, so a file with warnings has to be chosen by hand.
        const int row = addStatusRow(file.path(), file.fileName(), QStringLiteral("-"),
                                     file.state(), file.fullMessage(), file.state() == 0);
        m_groupRowsOfFile.insert(row, QList<int>());
        // A file in state 2 gets no group rows, as nothing in it can be chosen.
        if (file.state() != 2)
            addGroupRows(file, row);
    }
    // The default width cut the header "Grupo de curvas" and long file names.
    qtWidenColumnsToFit(table, 4);
    // A long file name must not take the room of the messages.
    qtShareRoomWithLastColumn(table, 0);
}

void ImportLASFinishDlg::addGroupRows(const LasFile &file, int fileRow)
{
    CALL_STACK_SCOPE("ImportLASFinishDlg::addGroupRows");
    for (auto it = file.groups().constBegin(); it != file.groups().constEnd(); ++it) {
        const LasGroupData &group = it.value();
        if (group.isDiscarded())
            continue;
        // A group starts marked only if its file is in state 0 too; a good group in a file with
        // state 1 starts unmarked, like its file row.
        const int row = addStatusRow(file.path(), file.fileName(), it.key(), group.state(),
                                     group.message(), group.state() == 0 && file.state() == 0);
        m_groupRowsOfFile[fileRow].append(row);
        m_fileRowOfGroup.insert(row, fileRow);
    }
}

// Appends one row for a file or a group and returns its number, which the callers store in the
// maps.
int ImportLASFinishDlg::addStatusRow(const QString &path, const QString &fileName,
                                     const QString &group, int state, const QString &messages,
                                     bool import)
{
    CALL_STACK_SCOPE("ImportLASFinishDlg::addStatusRow");
    QTableWidget *table = m_ui->lasFilesTable;
    const int row = table->rowCount();
    table->insertRow(row);
    auto *file = new QTableWidgetItem(fileName);
    // The full path identifies the file in selectedFiles(); the visible name alone could be shared
    // by files in different folders.
    file->setData(Qt::UserRole, path);
    file->setToolTip(path);
    table->setItem(row, 0, file);
    table->setItem(row, 1, new QTableWidgetItem(group));
    table->setItem(row, 2, new QTableWidgetItem());
    auto *stateItem = new QTableWidgetItem();
    stateItem->setData(Qt::UserRole, state);
    // Any state other than 0 or 1 gets the critical icon.
    stateItem->setIcon(QIcon(state == 0   ? QStringLiteral(":/state/sps_icons/stateOk.png")
                             : state == 1 ? QStringLiteral(":/state/sps_icons/stateWarning.png")
                                          : QStringLiteral(":/state/sps_icons/stateCritical.png")));
    table->setItem(row, 3, stateItem);
    auto *messageItem = new QTableWidgetItem(messages);
    messageItem->setToolTip(messages);
    table->setItem(row, 4, messageItem);
    // Must follow the setItem() for column 2, because setMarked() does nothing while that cell has
    // no item.
    setMarked(row, import);
    return row;
}

void ImportLASFinishDlg::setMarked(int row, bool marked)
{
    CALL_STACK_SCOPE("ImportLASFinishDlg::setMarked");
    QTableWidgetItem *item = m_ui->lasFilesTable->item(row, 2);
    if (!item)
        return;
    item->setData(Qt::UserRole, marked ? 1 : 0);
    item->setIcon(QIcon(marked ? QStringLiteral(":/import/sps_icons/importFile.png")
                               : QStringLiteral(":/import/sps_icons/dontImportFile.png")));
}

bool ImportLASFinishDlg::isMarked(int row) const
{
    CALL_STACK_SCOPE("ImportLASFinishDlg::isMarked");
    const QTableWidgetItem *item = m_ui->lasFilesTable->item(row, 2);
    return item && item->data(Qt::UserRole).toInt() == 1;
}

// A missing item reads as state 2, so an incomplete row is treated as one that can't be chosen.
int ImportLASFinishDlg::rowState(int row) const
{
    CALL_STACK_SCOPE("ImportLASFinishDlg::rowState");
    const QTableWidgetItem *item = m_ui->lasFilesTable->item(row, 3);
    return item ? item->data(Qt::UserRole).toInt() : 2;
}

bool ImportLASFinishDlg::rowComplete(int row) const
{
    CALL_STACK_SCOPE("ImportLASFinishDlg::rowComplete");
    const QTableWidget *table = m_ui->lasFilesTable;
    return table->item(row, 2) && table->item(row, 3);
}

// Flips the mark of the double-clicked row and keeps file and groups consistent. Take file row 0
// with group rows 1 and 2, all marked: a double click on 0 clears all three; one on 2 then marks 0
// and 2 and leaves 1 clear.
void ImportLASFinishDlg::changeImportSatus(QTableWidgetItem *item)
{
    CALL_STACK_SCOPE("ImportLASFinishDlg::changeImportSatus");
    if (!item)
        return;
    const int row = item->row();
    if (!rowComplete(row) || rowState(row) == 2)
        return;
    if (isMarked(row)) {
        setMarked(row, false);
        // For a group row the map has no entry and value() gives an empty list, so just that group
        // is cleared and its file stays marked.
        for (int groupRow : m_groupRowsOfFile.value(row))
            setMarked(groupRow, false);
        return;
    }
    const auto file = m_fileRowOfGroup.constFind(row);
    // A marked group needs its file marked as well, so the file row is marked first, or nothing is
    // if the file is barred.
    if (file != m_fileRowOfGroup.constEnd()) {
        if (!rowComplete(file.value()) || rowState(file.value()) == 2)
            return;
        setMarked(file.value(), true);
    }
    setMarked(row, true);
}

// Marks rows in states 0 and 1, including those with warnings that start unmarked. A group is
// skipped when its file row is barred.
void ImportLASFinishDlg::selectAllPossible()
{
    CALL_STACK_SCOPE("ImportLASFinishDlg::selectAllPossible");
    for (int row = 0; row < m_ui->lasFilesTable->rowCount(); ++row) {
        if (!rowComplete(row) || rowState(row) == 2)
            continue;
        const auto file = m_fileRowOfGroup.constFind(row);
        if (file != m_fileRowOfGroup.constEnd()
            && (!rowComplete(file.value()) || rowState(file.value()) == 2))
            continue;
        setMarked(row, true);
    }
}

void ImportLASFinishDlg::deselectAll()
{
    CALL_STACK_SCOPE("ImportLASFinishDlg::deselectAll");
    for (int row = 0; row < m_ui->lasFilesTable->rowCount(); ++row)
        setMarked(row, false);
}

// Column 2 holds the marks. If the check fails, the dialog stays open.
void ImportLASFinishDlg::okRequested()
{
    CALL_STACK_SCOPE("ImportLASFinishDlg::okRequested");
    if (SpsFinishFileImportDlg::canFinishImport(m_ui->lasFilesTable, 2))
        accept();
}

// Builds the result in row order: the file row inserts its path with an empty list and the group
// rows append to it. Marked rows for a file and its groups "A" and "B" give path -> {"A", "B"}; a
// file row marked alone gives path -> {}.
QMap<QString, QStringList> ImportLASFinishDlg::selectedFiles() const
{
    CALL_STACK_SCOPE("ImportLASFinishDlg::selectedFiles");
    QMap<QString, QStringList> result;
    const QTableWidget *table = m_ui->lasFilesTable;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->item(row, 0) || !table->item(row, 1) || !rowComplete(row)
            || rowState(row) == 2 || !isMarked(row))
            continue;
        const QString path = table->item(row, 0)->data(Qt::UserRole).toString();
        // The map tells group rows from file rows, not the text in column 1, where a file row just
        // shows "-".
        if (m_fileRowOfGroup.contains(row))
            result[path].append(table->item(row, 1)->text());
        else
            result.insert(path, QStringList());
    }
    return result;
}
