#include "importTextFileFirstPage.h"

#include "callStack.h"
#include "importPrompts.h"
#include "pdmHandle.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "qtComboDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

ImportTextFileFirstPage::ImportTextFileFirstPage(Project *project, bool showPostImportScript,
                                                 bool showImportToOldCurveGroup, QWidget *parent)
    : QWidget(parent), m_project(project)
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
    m_openBtn->setToolTip(tr("Selecionar arquivos para importação"));
    m_openBtn->setIcon(QIcon(QStringLiteral(":/import/sps_icons/openFile.png")));
    row->addWidget(label);
    row->addWidget(m_fileLed);
    row->addWidget(m_openBtn);
    layout->addLayout(row);
    m_label2 = new QLabel(tr("<html><body><p><span style=\" font-size:8pt;\">Defina o poço que estará associado ao "
                             "conteúdo importado de cada arquivo selecionado. É possível escolher um poço já existente "
                             "ou definir um novo nome (resultando na criação de um novo poço).</span></p></body></html>"),
                          this);
    m_label2->setObjectName(QStringLiteral("label_2"));
    m_label2->setWordWrap(true);
    m_label2->setTextFormat(Qt::RichText);
    layout->addWidget(m_label2);
    m_wellTable = new QTableWidget(0, 2, this);
    m_wellTable->setObjectName(QStringLiteral("wellTable"));
    m_wellTable->setHorizontalHeaderLabels({tr("Arquivo"), tr("Poço")});
    m_wellTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_wellTable->horizontalHeader()->setStretchLastSection(true);
    m_wellTable->setEnabled(false);
    layout->addWidget(m_wellTable);

    m_postImportGrb = new QGroupBox(tr("Script Lua para ajustes posteriores à importação"), this);
    m_postImportGrb->setObjectName(QStringLiteral("postImportGrb"));
    m_postImportGrb->setWhatsThis(tr("Um arquivo contendo um script Lua pode ser definido aqui para executar "
                                     "ajustes nos dados importados."));
    auto *scriptRow = new QHBoxLayout(m_postImportGrb);
    m_postImportLed = new QLineEdit(m_postImportGrb);
    m_postImportLed->setObjectName(QStringLiteral("postImportLed"));
    m_postImportLed->setReadOnly(true);
    m_postImportBtn = new QToolButton(m_postImportGrb);
    m_postImportBtn->setObjectName(QStringLiteral("postImportBtn"));
    m_postImportBtn->setToolTip(tr("Selecionar script para ajustes posteriores à importação"));
    m_postImportBtn->setIcon(QIcon(QStringLiteral(":/import/sps_icons/openFile.png")));
    m_cancelPostImportBtn = new QPushButton(m_postImportGrb);
    m_cancelPostImportBtn->setObjectName(QStringLiteral("cancelPostImportBtn"));
    m_cancelPostImportBtn->setToolTip(tr("Cancelar execução de script"));
    m_cancelPostImportBtn->setIcon(QIcon(QStringLiteral(":/globalData/icons/globalDataRemove.png")));
    scriptRow->addWidget(m_postImportLed);
    scriptRow->addWidget(m_postImportBtn);
    scriptRow->addWidget(m_cancelPostImportBtn);
    layout->addWidget(m_postImportGrb);
    m_importToOldCGChk = new QCheckBox(tr("Dados importados devem ser unificados com um grupo de curvas já "
                                          "existente no projeto"),
                                       this);
    m_importToOldCGChk->setObjectName(QStringLiteral("importToOldCGChk"));
    m_importToOldCGChk->setWhatsThis(
        tr("<p>Se um arquivo estiver sendo importado para um poço já existente no projeto, ao marcar esta opção é "
           "possível definir, ao final da importação, qual grupo de curvas receberá os dados importados.</p><p>Ou "
           "seja, os dados importados serão unificados com os dados de um grupo de curvas que já existe no "
           "projeto.</p>"));
    layout->addWidget(m_importToOldCGChk);
    setTabOrder(m_fileLed, m_openBtn);
    setTabOrder(m_openBtn, m_wellTable);
    setTabOrder(m_wellTable, m_postImportLed);
    setTabOrder(m_postImportLed, m_postImportBtn);
    setTabOrder(m_postImportBtn, m_cancelPostImportBtn);
    setTabOrder(m_cancelPostImportBtn, m_importToOldCGChk);

    m_postImportGrb->setEnabled(false);
    m_importToOldCGChk->setEnabled(false);
    m_postImportGrb->setVisible(showPostImportScript);
    m_importToOldCGChk->setVisible(showImportToOldCurveGroup);
    if (showPostImportScript) {
        const QString script = registeredFile("defaultPostImportScript");
        if (!script.isEmpty())
            setPostImportScript(script);
    }

    if (project && project->pdmProject()) {
        for (const PdmWellHandle &handle : project->pdmProject()->wells()) {
            PdmSharedWell well;
            QString error;
            // A well that cannot be loaded is not offered.
            if (PdmDbLoadHandle(handle, well, &error) && well)
                m_wellNames << well->name();
        }
    }
    m_wellNames.sort();
    m_wellTable->setItemDelegateForColumn(1, new QtComboDelegate(this, m_wellNames, true, true, false));

    m_contextMenu = new QMenu(this);
    QAction *rename = m_contextMenu->addAction(
        QIcon(QStringLiteral(":/StratiTable/displayViewer_icons/displayViewerStratiTableSetMultiValues.png")),
        tr("Alterar nome"));
    connect(rename, &QAction::triggered, this, &ImportTextFileFirstPage::changeValues);
    m_wellTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_wellTable, &QWidget::customContextMenuRequested, this,
            &ImportTextFileFirstPage::showContextMenu);
    connect(m_postImportBtn, &QToolButton::clicked, this, &ImportTextFileFirstPage::openPostImportScript);
    connect(m_cancelPostImportBtn, &QPushButton::clicked, this, &ImportTextFileFirstPage::cancelPostImport);
    connect(m_importToOldCGChk, &QCheckBox::stateChanged, this, &ImportTextFileFirstPage::importToOldCGChanged);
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
    m_postImportGrb->setEnabled(enabled);
    m_importToOldCGChk->setEnabled(enabled);
}

bool ImportTextFileFirstPage::checkWellsExist(QString *error) const
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::checkWellsExist");
    if (!importToOldCurveGroup())
        return true;
    for (int row = 0; row < m_wellTable->rowCount(); ++row) {
        const QTableWidgetItem *wellItem = m_wellTable->item(row, 1);
        const QString name = wellItem ? wellItem->text().trimmed() : QString();
        if (!m_wellNames.contains(name)) {
            *error = tr("O poço \"%1\" não está presente no projeto.\n\nComo os dados devem ser importados para "
                        "grupos de curvas já existentes no projeto, todos os poços da tabela também devem existir "
                        "no projeto.")
                         .arg(name);
            return false;
        }
    }
    return true;
}

bool ImportTextFileFirstPage::importToOldCurveGroup() const
{
    return !m_importToOldCGChk->isHidden() && m_importToOldCGChk->isEnabled() && m_importToOldCGChk->isChecked();
}

void ImportTextFileFirstPage::setPostImportScript(const QString &path)
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::setPostImportScript");
    // The field is hidden with its group when the wizard offers no script.
    if (!m_postImportLed->isVisibleTo(this))
        return;
    m_postImportScript = path;
    m_postImportLed->setText(QDir::toNativeSeparators(path));
}

QString ImportTextFileFirstPage::postImportScript() const
{
    return m_postImportScript;
}

QString ImportTextFileFirstPage::registeredFile(const char *key) const
{
    if (!m_project || !m_project->appFolders())
        return QString();
    return m_project->appFolders()->file(QString::fromLatin1(key));
}

void ImportTextFileFirstPage::openPostImportScript()
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::openPostImportScript");
    const QString folder = m_project && m_project->appFolders()
                               ? m_project->appFolders()->path(QStringLiteral("defaultImportPath"))
                               : QDir::homePath();
    const QString path = ImportPrompts::current()->openFile(this, tr("Abrir arquivo"), folder,
                                                            tr("Script Lua (*.txt *.lua)"));
    if (!path.isEmpty())
        setPostImportScript(path);
}

void ImportTextFileFirstPage::cancelPostImport()
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::cancelPostImport");
    setPostImportScript(QString());
}

void ImportTextFileFirstPage::importToOldCGChanged(int state)
{
    CALL_STACK_SCOPE("ImportTextFileFirstPage::importToOldCGChanged");
    // The default script follows the unify option; a script the user chose does not.
    const QString plain = registeredFile("defaultPostImportScript");
    const QString unified = registeredFile("defaultPostImportScriptDup");
    if (state == Qt::Checked) {
        if (m_postImportScript == plain)
            setPostImportScript(unified);
    } else if (m_postImportScript == unified) {
        setPostImportScript(plain);
    }
}

QGroupBox *ImportTextFileFirstPage::postImportGroup() const
{
    return m_postImportGrb;
}

QLineEdit *ImportTextFileFirstPage::postImportLineEdit() const
{
    return m_postImportLed;
}

QCheckBox *ImportTextFileFirstPage::importToOldCurveGroupCheck() const
{
    return m_importToOldCGChk;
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
    QString name;
    if (!ImportPrompts::current()->chooseItem(this, tr("Alterar nome"), tr("Novo nome:"), m_wellNames, true,
                                              &name)
        || name.isEmpty())
        return;
    for (QTableWidgetItem *item : m_wellTable->selectedItems()) {
        if (item->column() == 1)
            item->setText(name.trimmed());
    }
}
