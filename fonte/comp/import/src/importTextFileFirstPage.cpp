#include "importTextFileFirstPage.h"

#include "callStack.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "project.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

ImportTextFileFirstPage::ImportTextFileFirstPage(Project *project, bool, bool, QWidget *parent)
    : QWidget(parent)
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::ImportTextFileFirstPage");
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(tr("Arquivo(s):"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setMaximumWidth(90);
    m_fileLed = new QLineEdit(this);
    m_fileLed->setObjectName(QStringLiteral("zornaTextFileNameLed"));
    m_fileLed->setReadOnly(true);
    m_fileLed->setWhatsThis(tr("Arquivo(s) selecionado(s) para importação."));
    m_openBtn = new QToolButton(this);
    m_openBtn->setObjectName(QStringLiteral("zornaOpenTextFileBtn"));
    m_openBtn->setText(QStringLiteral("..."));
    row->addWidget(label);
    row->addWidget(m_fileLed);
    row->addWidget(m_openBtn);
    layout->addLayout(row);
    m_wellTable = new QTableWidget(0, 2, this);
    m_wellTable->setObjectName(QStringLiteral("wellTable"));
    m_wellTable->setHorizontalHeaderLabels({tr("Arquivo"), tr("Poço")});
    m_wellTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_wellTable->horizontalHeader()->setStretchLastSection(true);
    m_wellTable->setEnabled(false);
    layout->addWidget(m_wellTable);

    if (project && project->pdmProject()) {
        for (const PdmWellHandle &handle : project->pdmProject()->wells()) {
            if (const PdmSharedWell well = handle.data())
                m_wellNames << well->name();
        }
    }
    m_wellNames.sort();

    m_contextMenu = new QMenu(this);
    QAction *rename = m_contextMenu->addAction(tr("Alterar nome"));
    connect(rename, &QAction::triggered, this, &ImportTextFileFirstPage::changeValues);
    m_wellTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_wellTable, &QWidget::customContextMenuRequested, this,
            &ImportTextFileFirstPage::showContextMenu);
}

void ImportTextFileFirstPage::setFileWells(const QList<QPair<QString, QString>> &fileWells,
                                          const QStringList &keys, const QStringList &proposals)
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::setFileWells");
    m_wellTable->clearContents();
    m_wellTable->setRowCount(int(fileWells.size()));
    for (int i = 0; i < fileWells.size(); ++i) {
        auto *file = new QTableWidgetItem(fileWells.at(i).first);
        file->setFlags(Qt::ItemIsEnabled);
        if (i < keys.size())
            file->setData(Qt::UserRole, keys.at(i));
        const QString proposal = i < proposals.size() ? proposals.at(i).trimmed() : QString();
        auto *well = new QTableWidgetItem(proposal.isEmpty() ? fileWells.at(i).second.trimmed()
                                                             : proposal);
        well->setData(Qt::UserRole, fileWells.at(i).second);
        well->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        m_wellTable->setItem(i, 0, file);
        m_wellTable->setItem(i, 1, well);
    }
}

void ImportTextFileFirstPage::setWidgetsEnabled(bool enabled)
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::setWidgetsEnabled");
    m_wellTable->setEnabled(enabled);
}

bool ImportTextFileFirstPage::fileWellMap(QMap<QString, QString> *map, QString *error) const
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::fileWellMap");
    map->clear();
    for (int row = 0; row < m_wellTable->rowCount(); ++row) {
        const QTableWidgetItem *fileItem = m_wellTable->item(row, 0);
        const QTableWidgetItem *wellItem = m_wellTable->item(row, 1);
        const QString file = fileItem ? fileItem->text().trimmed() : QString();
        const QString well = wellItem ? wellItem->text().trimmed() : QString();
        if (file.isEmpty() || well.isEmpty()) {
            *error = tr("É necessário definir um poço para cada arquivo selecionado.");
            return false;
        }
        // Two files of one name in different folders keep their own wells.
        const QString key = fileItem->data(Qt::UserRole).toString();
        map->insert(key.isEmpty() ? file : key, well);
    }
    return true;
}

QLineEdit *ImportTextFileFirstPage::fileLineEdit() const
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::fileLineEdit");
    return m_fileLed;
}

QToolButton *ImportTextFileFirstPage::openButton() const
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::openButton");
    return m_openBtn;
}

QTableWidget *ImportTextFileFirstPage::wellTable() const
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::wellTable");
    return m_wellTable;
}

QStringList ImportTextFileFirstPage::wellNames() const
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::wellNames");
    return m_wellNames;
}

void ImportTextFileFirstPage::showContextMenu(const QPoint &pos)
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::showContextMenu");
    if (!m_wellTable->selectedItems().isEmpty())
        m_contextMenu->exec(m_wellTable->viewport()->mapToGlobal(pos));
}

void ImportTextFileFirstPage::changeValues()
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::changeValues");
    if (m_wellTable->selectedItems().isEmpty())
        return;
    bool ok = false;
    const QString name = QInputDialog::getItem(this, tr("Alterar nome"), tr("Novo nome:"),
                                               m_wellNames, 0, true, &ok);
    if (!ok || name.trimmed().isEmpty())
        return;
    for (QTableWidgetItem *item : m_wellTable->selectedItems()) {
        if (item->column() == 1)
            item->setText(name.trimmed());
    }
}
