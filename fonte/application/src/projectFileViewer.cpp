#include "projectFileViewer.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileCopier.h"
#include "pdmfmFileManager.h"
#include "projectFileFiltersDlg.h"
#include "qtOptionalMessageBox.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>

namespace {

QIcon &projectFileViewerIcon(bool missing)
{
    static QIcon valid(QStringLiteral(":/file/icons/fileOk.png"));
    static QIcon broken(QStringLiteral(":/file/icons/fileBroken.png"));
    return missing ? broken : valid;
}

QStandardItem *projectFileViewerTextItem(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setToolTip(text);
    return item;
}

} // namespace

ProjectFileViewer::ProjectFileViewer(PdmfmFileManager *manager, PdmDataManager *dm, const QString &folder,
                                     QTableView *view, QWidget *filterButton, QWidget *label,
                                     QWidget *copyButton, QWidget *adjust, QObject *parent)
    : QObject(parent), fileManager(manager), dataManager(dm),
      appFolders(manager ? manager->appFolders : nullptr), dataDir(folder), table(view), filterLabel(label),
      adjustButton(adjust)
{
    CALL_STACK_SCOPE("ProjectFileViewer::ProjectFileViewer");
    filterLabel->hide();
    adjustButton->setEnabled(false);
    setupTableModel();
    connect(table, &QTableView::clicked, this, &ProjectFileViewer::verifySelection);
    table->setSortingEnabled(true);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    if (auto *button = qobject_cast<QAbstractButton *>(filterButton))
        connect(button, &QAbstractButton::clicked, this, &ProjectFileViewer::filterRequested);
    if (auto *button = qobject_cast<QAbstractButton *>(copyButton))
        connect(button, &QAbstractButton::clicked, this, &ProjectFileViewer::copyRequested);
    if (auto *button = qobject_cast<QAbstractButton *>(adjustButton))
        connect(button, &QAbstractButton::clicked, this, &ProjectFileViewer::adjustRequested);
}

ProjectFileViewer::~ProjectFileViewer()
{
    CALL_STACK_SCOPE("ProjectFileViewer::~ProjectFileViewer");
}

QString ProjectFileViewer::locationName(int location)
{
    CALL_STACK_SCOPE("ProjectFileViewer::locationName");
    switch (location) {
    case 1:
        return tr("Projeto");
    case 2:
        return tr("Pasta do usuário");
    case 4:
        return tr("Sistema");
    case 8:
        return tr("Ligado");
    default:
        return QString();
    }
}

void ProjectFileViewer::setupTableModel()
{
    CALL_STACK_SCOPE("ProjectFileViewer::setupTableModel");
    auto *model = new QStandardItemModel(0, 5, this);
    model->setHorizontalHeaderLabels({tr("Estado"), tr("Tipo"), tr("Localização"), tr("Nome"), tr("Caminho")});
    const QStringList tags = fileManager->files(locations, types);
    const QStringList missingList = fileManager->missingFiles();
    const QSet<QString> missing(missingList.cbegin(), missingList.cend());
    for (const QString &tag : tags) {
        const bool isMissing = missing.contains(tag);
        if ((fileState == 0 && isMissing) || (fileState == 1 && !isMissing))
            continue;
        PdmfmFileManager::FileData data;
        fileManager->fileData(tag, data);
        const QString path = fileManager->filePath(tag);
        auto *state = new QStandardItem(projectFileViewerIcon(isMissing), QString());
        state->setData(isMissing, FileDataRole);
        const QString description = appFolders ? appFolders->fileTypeDescription(data.type) : data.type;
        auto *type = projectFileViewerTextItem(description);
        if (appFolders)
            type->setIcon(appFolders->fileTypeIcon(data.type));
        type->setData(tag, FileDataRole);
        model->appendRow({state, type, projectFileViewerTextItem(locationName(data.location)),
                          projectFileViewerTextItem(QFileInfo(path).fileName()),
                          projectFileViewerTextItem(QDir::toNativeSeparators(path))});
    }
    table->setModel(model);
    delete m_model;
    m_model = model;
    adjustButton->setEnabled(false);
}

void ProjectFileViewer::verifySelection(const QModelIndex &index)
{
    CALL_STACK_SCOPE("ProjectFileViewer::verifySelection");
    const bool missing = index.isValid() && m_model->index(index.row(), 0).data(FileDataRole).toBool();
    const int rows = table->selectionModel() ? int(table->selectionModel()->selectedRows().size()) : 0;
    adjustButton->setEnabled(missing && rows == 1);
}

void ProjectFileViewer::filterRequested()
{
    CALL_STACK_SCOPE("ProjectFileViewer::filterRequested");
    ProjectFileFiltersDlg dialog(appFolders, locations, types, fileState);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.locations == locations && dialog.types == types && dialog.fileState == fileState)
        return;
    locations = dialog.locations;
    types = dialog.types;
    fileState = dialog.fileState;
    setupTableModel();
    const int typeCount = appFolders ? int(appFolders->fileTypes.size()) : 0;
    const bool partialTypes = !types.isEmpty() && types.size() != typeCount;
    filterLabel->setVisible(partialTypes || locations != 11 || fileState != 2);
}

QStringList ProjectFileViewer::selectedTags(bool skipProjectAndMissing) const
{
    CALL_STACK_SCOPE("ProjectFileViewer::selectedTags");
    QStringList tags;
    if (!table->selectionModel())
        return tags;
    for (const QModelIndex &row : table->selectionModel()->selectedRows()) {
        const QString tag = m_model->index(row.row(), 1).data(FileDataRole).toString();
        if (skipProjectAndMissing) {
            PdmfmFileManager::FileData data;
            if (!fileManager->fileData(tag, data) || data.location == PdmfmAppFolders::ProjectLocation)
                continue;
            if (m_model->index(row.row(), 0).data(FileDataRole).toBool())
                continue;
        }
        tags.append(tag);
    }
    return tags;
}

void ProjectFileViewer::copyRequested()
{
    CALL_STACK_SCOPE("ProjectFileViewer::copyRequested");
    const QStringList tags = selectedTags(true);
    if (tags.isEmpty()) {
        QtOptionalMessageBox::warning(
            nullptr, QStringLiteral("FILE_VIEWER_EMPTY_MESSAGE"), tr("Erro..."),
            tr("Selecione na tabela os arquivos a serem copiados para a pasta interna do projeto.\nSó podem ser "
               "copiados arquivos válidos que se encontram localizados atualmente fora da pasta de projeto."));
        return;
    }
    if (QtOptionalMessageBox::question(
            nullptr, QStringLiteral("FILE_VIEWER_CONFIRM_MESSAGE"), tr("Confirmação..."),
            tr("Deseja realmente copiar os arquivos selecionados para a pasta interna do projeto?"))
        != QMessageBox::Yes)
        return;
    QStringList created;
    bool cancelled = false;
    QString error;
    if (!fileManager->copyToProject(tags, created, cancelled, error)) {
        for (const QString &file : created)
            QFile::remove(file);
        if (!cancelled)
            QtOptionalMessageBox::warning(nullptr, QStringLiteral("FILE_COPY_ERROR_MESSAGE"), tr("Erro"), error);
    }
    setupTableModel();
}

void ProjectFileViewer::adjustRequested()
{
    CALL_STACK_SCOPE("ProjectFileViewer::adjustRequested");
    adjustPath();
}

QString ProjectFileViewer::chooseFile(const QString &caption, const QString &folder, const QString &filter)
{
    CALL_STACK_SCOPE("ProjectFileViewer::chooseFile");
    return QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
}

bool ProjectFileViewer::copyChosenFile(const QString &source, const QString &destination, const QString &type)
{
    CALL_STACK_SCOPE("ProjectFileViewer::copyChosenFile");
    PdmfmFileCopier copier;
    copier.setWindowTitle(tr("Copiando o arquivo."));
    copier.setConflictPolicy(PdmfmFileCopier::AskOnConflict);
    copier.setStopOnError(true);
    copier.setCleanupOnCancel(true);
    copier.setRegisterFiles(false);
    copier.addJob(source, destination, type);
    bool cancelled = false;
    if (copier.execCopy(cancelled) == 1)
        return true;
    if (cancelled)
        QtOptionalMessageBox::warning(nullptr, QStringLiteral("FILE_COPY_CANCEL_MESSAGE"), tr("Importação cancelada"),
                                      tr("Importação de arquivos cancelada pelo usuário.\nO arquivo não foi importado."));
    else
        QtOptionalMessageBox::warning(nullptr, QStringLiteral("FILE_COPY_ERROR_MESSAGE"), tr("Erro"),
                                      tr("Ocorreu um erro na tentativa de copiar o arquivo.\nO arquivo não foi "
                                         "importado."));
    return false;
}

void ProjectFileViewer::adjustPath()
{
    CALL_STACK_SCOPE("ProjectFileViewer::adjustPath");
    if (!table->selectionModel() || table->selectionModel()->selectedRows().isEmpty())
        return;
    const int row = table->selectionModel()->selectedRows().first().row();
    const QString tag = m_model->index(row, 1).data(FileDataRole).toString();
    PdmfmFileManager::FileData data;
    if (!fileManager->fileData(tag, data))
        return;
    const QFileInfo oldInfo(fileManager->filePath(tag));
    const QString oldName = oldInfo.fileName();
    const QString oldExtension = oldName.contains(QLatin1Char('.')) ? oldName.section(QLatin1Char('.'), -1) : QString();
    QString chosen = chooseFile(tr("Inserir novo caminho para o arquivo %1").arg(oldName), oldInfo.path(),
                                QStringLiteral("*.%1").arg(oldExtension));
    if (chosen.isEmpty())
        return;

    // A file of the project or user folder belongs in its type's folder there.
    QString folder;
    if (data.location == PdmfmAppFolders::ProjectLocation || data.location == PdmfmAppFolders::UserLocation) {
        folder = appFolders ? appFolders->locationDir(data.type, data.location, dataDir, true) : QString();
        if (folder.isEmpty()) {
            QtOptionalMessageBox::warning(nullptr, QStringLiteral("FILE_DIFF_NAME_MESSAGE"), tr("Erro..."),
                                          tr("Não é possível realizar esta operação"));
            return;
        }
    }
    if (data.location == PdmfmAppFolders::ProjectLocation) {
        if (!PdmfmFileManager::isInsideFolder(chosen, folder)) {
            const QFileInfo info(chosen);
            const int counter = dataManager ? dataManager->idGenerator()->next(QStringLiteral("ImportGeoIndex")) : 0;
            const QString destination = folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
                + info.baseName() + QLatin1Char('_') + QString::number(counter) + QLatin1Char('.')
                + info.completeSuffix();
            if (!copyChosenFile(chosen, destination, data.type))
                return;
            chosen = destination;
        }
    } else if (data.location == PdmfmAppFolders::UserLocation) {
        if (!PdmfmFileManager::isInsideFolder(chosen, folder)) {
            if (QtOptionalMessageBox::question(
                    nullptr, QStringLiteral("USER_PATH"), tr("Localização do arquivo"),
                    tr("O arquivo a ser ajustado estava localizado na pasta do usuário, porém o arquivo escolhido "
                       "está localizado em outra pasta.\nDeseja copiar o arquivo escolhido para a pasta do usuário?"))
                == QMessageBox::Yes) {
                const QFileInfo info(chosen);
                const QString destination = folder
                    + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + info.baseName()
                    + QLatin1Char('.') + info.completeSuffix();
                if (!copyChosenFile(chosen, destination, data.type))
                    return;
                chosen = destination;
            } else {
                const QString projectFolder =
                    appFolders->locationDir(data.type, PdmfmAppFolders::ProjectLocation, dataDir, false);
                const int location = !projectFolder.isEmpty() && PdmfmFileManager::isInsideFolder(chosen, projectFolder)
                    ? PdmfmAppFolders::ProjectLocation
                    : PdmfmAppFolders::LinkedLocation;
                if (!fileManager->setFileLocation(tag, location)) {
                    QtOptionalMessageBox::warning(nullptr, QStringLiteral("FILE_ALTER_LOCATION_ERROR_MESSAGE"),
                                                  tr("Erro..."),
                                                  tr("Não foi possível alterar a localização do arquivo."));
                    return;
                }
                m_model->item(row, 2)->setText(locationName(location));
                m_model->item(row, 2)->setToolTip(locationName(location));
            }
        }
    }

    QString error;
    if (!fileManager->relocateFile(tag, chosen, error)) {
        QtOptionalMessageBox::warning(nullptr, QStringLiteral("FILE_DIFF_NAME_MESSAGE"), tr("Erro..."), error);
        return;
    }
    const QString shown = QDir::toNativeSeparators(fileManager->filePath(tag));
    m_model->item(row, 4)->setText(shown);
    m_model->item(row, 4)->setToolTip(shown);
    m_model->item(row, 0)->setIcon(projectFileViewerIcon(false));
}

void ProjectFileViewer::removeFile()
{
    CALL_STACK_SCOPE("ProjectFileViewer::removeFile");
    if (!table->selectionModel() || table->selectionModel()->selectedRows().isEmpty())
        return;
    const int row = table->selectionModel()->selectedRows().first().row();
    const QString tag = m_model->index(row, 1).data(FileDataRole).toString();
    if (fileManager->removeFile(tag, true))
        m_model->removeRow(row);
}
