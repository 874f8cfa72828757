// How images come into a project and leave it: import, removal, their undo halves, the images
// of wells that leave and come back, and the deletion of removed rows at save.
#include "pdmfmImageManager.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmGroupIndexRef.h"
#include "pdmIdGenerator.h"
#include "pdmIndex.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileEntry.h"
#include "pdmfmFileManager.h"
#include "pdmfmImageColumns.h"
#include "pdmfmUndoImage.h"
#include "pdmuUndoManager.h"

#include <QDir>
#include <QFileInfo>

QString &pdmfmImageLastWarning();

QString PdmfmImageManager::uniqueName(const QString &base) const
{
    QString candidate = base;
    for (int n = 1; m_namesInUse.contains(candidate); ++n)
        candidate = base + QStringLiteral("_%1").arg(n);
    return candidate;
}

void PdmfmImageManager::importImage(const QString &path, int location, const PdmSharedWell &well, QString &error)
{
    CALL_STACK_SCOPE("PdmfmImageManager::importImage");
    error.clear();
    QString tag;
    if (!m_files || !m_group) {
        error = tr("O projeto não tem registro de arquivos.");
    } else if (!QFileInfo(path).isFile()) {
        // A name typed wrong says so, not that registering failed.
        error = tr("Arquivo '%1' não encontrado.").arg(QDir::toNativeSeparators(path));
    } else if (location == PdmfmAppFolders::LinkedLocation) {
        tag = m_files->registerFile(path, QStringLiteral("ImageFile"), &error, true);
    } else {
        bool cancelled = false;
        tag = m_files->importFile(path, location, QStringLiteral("ImageFile"), 3, cancelled, error);
    }
    if (error.isEmpty() && tag.isEmpty())
        error = tr("O arquivo %1 não pôde ser registrado.").arg(path);
    if (!error.isEmpty()) {
        pdmfmImageLastWarning() = error;
        if (PdmfmImageDialogs *shown = dialogs())
            shown->warning(tr("Erro ao adicionar imagem"), error);
        return;
    }
    const int row = m_group->index()->numValues();
    QString rowError;
    if (!m_group->addRows(row, 1, m_unset, QString(), &rowError)) {
        m_files->removeFile(tag, true);
        error = rowError;
        return;
    }
    const QString id = QString::number(m_idGenerator ? m_idGenerator->next(QStringLiteral("image")) : row + 1);
    setText(FileTagColumn, row, tag);
    const PdmfmFileEntry *entry = m_files->entry(tag);
    const QString fileName = QFileInfo(entry ? entry->path : path).fileName();
    const QString name = uniqueName(fileName.section(QLatin1Char('.'), 0, 0));
    m_namesInUse.insert(name);
    setText(ImageNameColumn, row, name);
    const PdmSharedGroupIndexRef ref = m_dataManager->createShared(new PdmGroupIndexRef(m_group, row));
    setText(ImageIdColumn, row, id);
    if (well)
        setText(WellIdColumn, row, well->id().toString());
    auto *parent = new PdmfmUndoImage::group(tr("Importação de imagem ao projeto"));
    new PdmfmUndoImage::importImage(this, m_files->filePath(tag), ref, parent);
    m_files->removeFile(tag, false);
    PdmuUndoManager::instance()->pushCommand(parent);
}

void PdmfmImageManager::removeImage(const PdmSharedGroupIndexRef &ref)
{
    CALL_STACK_SCOPE("PdmfmImageManager::removeImage");
    if (rowOf(ref) < 0)
        return;
    auto *parent = new PdmfmUndoImage::group(tr("Remoção de imagem"));
    new PdmfmUndoImage::removeImage(this, imageFilePath(ref), ref, parent);
    PdmuUndoManager::instance()->pushCommand(parent);
}

void PdmfmImageManager::dropImage(const PdmSharedGroupIndexRef &ref)
{
    dropImage(ref, true);
}

void PdmfmImageManager::dropImage(const PdmSharedGroupIndexRef &ref, bool unregister)
{
    CALL_STACK_SCOPE("PdmfmImageManager::dropImage");
    const int row = rowOf(ref);
    if (row < 0)
        return;
    const QString tag = text(FileTagColumn, row);
    const QString name = text(ImageNameColumn, row);
    const QString id = text(ImageIdColumn, row);
    if (unregister && m_files && !tag.isEmpty())
        m_files->removeFile(tag, false);
    takeFromWellMap(ref);
    if (m_idMap.value(id) == ref)
        m_idMap.remove(id);
    emit removeImageRequested(ref, name);
    emit imageRemoved(id);
    m_dropped.append(ref);
}

void PdmfmImageManager::restoreImage(const PdmSharedGroupIndexRef &ref, const QString &path)
{
    restoreImage(ref, path, true);
}

void PdmfmImageManager::restoreImage(const PdmSharedGroupIndexRef &ref, const QString &path, bool registerAgain)
{
    CALL_STACK_SCOPE("PdmfmImageManager::restoreImage");
    const int row = rowOf(ref);
    if (row < 0)
        return;
    if (registerAgain && m_files && !path.isEmpty()) {
        QString unused;
        setText(FileTagColumn, row, m_files->registerFile(path, QStringLiteral("ImageFile"), &unused, false));
    }
    m_wellMap.insert(text(WellIdColumn, row), ref);
    m_idMap.insert(text(ImageIdColumn, row), ref);
    emit addNewImage(ref, text(ImageNameColumn, row));
    m_dropped.removeOne(ref);
}

void PdmfmImageManager::wellRemovedSlot(const PdmWellHandle &handle)
{
    CALL_STACK_SCOPE("PdmfmImageManager::wellRemovedSlot");
    const PdmSharedWell well = handle.data();
    if (!well)
        return;
    const QString key = well->id().toString();
    for (const PdmSharedGroupIndexRef &ref : m_wellMap.values(key)) {
        if (rowOf(ref) < 0)
            continue;
        m_putAside[key].append(qMakePair(ref, imageFilePath(ref)));
        // The picture stays registered: a save meanwhile must not delete it.
        dropImage(ref, false);
    }
}

void PdmfmImageManager::wellAddedSlot(const PdmWellHandle &handle)
{
    CALL_STACK_SCOPE("PdmfmImageManager::wellAddedSlot");
    const PdmSharedWell well = handle.data();
    if (!well)
        return;
    for (const auto &entry : m_putAside.take(well->id().toString()))
        restoreImage(entry.first, entry.second, false);
}

// The rows (and picture files) of images put aside with their well stay through the save, so
// that undoing the well's removal still brings them back; only the images removed by image
// commands go.
void PdmfmImageManager::purgeRemovedImages()
{
    CALL_STACK_SCOPE("PdmfmImageManager::purgeRemovedImages");
    QSet<const void *> aside;
    for (const auto &list : std::as_const(m_putAside)) {
        for (const auto &entry : list)
            aside.insert(entry.first.data());
    }
    const QList<PdmSharedGroupIndexRef> dropped = m_dropped;
    m_dropped.clear();
    for (const PdmSharedGroupIndexRef &ref : dropped) {
        if (aside.contains(ref.data())) {
            m_dropped.append(ref);
            continue;
        }
        const int row = rowOf(ref);
        if (row < 0)
            continue;
        m_namesInUse.remove(text(ImageNameColumn, row));
        m_group->removeRows(row, 1);
    }
}
