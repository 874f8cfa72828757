/*
 * Serves a flat Qt list of template files to views, plus one built-in entry when the display group
 * is 0. readTemplates asks the file manager for files, reads their headers and stores the accepted
 * items in a multimap keyed by location; refreshRows then builds the visible rows as pointers into
 * that map, filtered by location. data and the row lookups go through those pointers, so the rows
 * must be rebuilt after the map changes, inside a model reset. The built-in entry has no item: it
 * is the row past the pointers, and a null item stands for it.
 */
#include "templateListModel.h"

#include "callStack.h"
#include "pdmfmFileManager.h"
#include "templateHeaderReader.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace {
constexpr int kTemplateThumbSide = 150;
// A thumbnail is 150 × 150; a picture far larger is no thumbnail and is not decoded.
constexpr int kTemplateThumbMaxSide = 4096;

// The static is built on the first call, not at program load, when no GUI application exists yet
// for the icon to use.
QIcon templateListDefaultIcon()
{
    static const QIcon icon(QStringLiteral(":/template/icons/templateDefault.png"));
    return icon;
}

QIcon templateListUnavailableIcon()
{
    static const QIcon icon(QStringLiteral(":/template/icons/templatePreviewUnavailable.png"));
    return icon;
}
}

TemplateListModel::TemplateListModel(QObject *parent, PdmfmFileManager *fileManager)
    : QAbstractListModel(parent), m_fileManager(fileManager)
{
    CALL_STACK_SCOPE("TemplateListModel::TemplateListModel");
}

QString TemplateListModel::defaultEntryName()
{
    CALL_STACK_SCOPE("TemplateListModel::defaultEntryName");
    return tr("Todo o conteúdo visível");
}

QString TemplateListModel::defaultEntryDescription()
{
    CALL_STACK_SCOPE("TemplateListModel::defaultEntryDescription");
    return tr("Mostra todo o conteúdo (perfis, litologia, marcadores, etc.) em colunas separadas.");
}

int TemplateListModel::rowCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("TemplateListModel::rowCount");
    if (parent.isValid())
        return 0;
    // With 3 visible items in group 0 the count is 4 and row 3 is the built-in entry; in another
    // group the count is 3 and each row has an item.
    return int(m_rows.size()) + (m_displayGroup == 0 ? 1 : 0);
}

// Null means the built-in entry or a row out of range; a caller that must tell them apart checks
// the row against rowCount first, as data does.
const TemplateItem *TemplateListModel::itemAt(int row) const
{
    CALL_STACK_SCOPE("TemplateListModel::itemAt");
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
}

// Rows come out by ascending location and, within one location, in the order they were inserted.
// Filter 0 lets every location through. It sends no model signals, so callers wrap it in a reset.
void TemplateListModel::refreshRows()
{
    CALL_STACK_SCOPE("TemplateListModel::refreshRows");
    m_rows.clear();
    for (auto it = m_templateMap.cbegin(); it != m_templateMap.cend(); ++it) {
        if (m_locationFilter == 0 || it.key() == m_locationFilter)
            m_rows.append(&it.value());
    }
}

QVariant TemplateListModel::data(const QModelIndex &index, int role) const
{
    CALL_STACK_SCOPE("TemplateListModel::data");
    if (!index.isValid() || index.column() != 0 || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    const TemplateItem *item = itemAt(index.row());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignBottom);
    // The range check above has passed, so a null item can only be the built-in entry here.
    if (!item) {
        switch (role) {
        case Qt::DisplayRole:
        case NameRole:
            return defaultEntryName();
        case Qt::DecorationRole:
            return templateListDefaultIcon();
        case DescriptionRole:
            return defaultEntryDescription();
        case SortRole:
            return QStringLiteral("0_");
        default:
            return QVariant();
        }
    }
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return item->name;
    case Qt::DecorationRole:
        return item->icon;
    case DescriptionRole:
        return item->description;
    case FileTagRole:
        return item->fileTag;
    case ImageTagRole:
        return item->imageTag;
    case FilePathRole:
        return m_fileManager ? m_fileManager->filePath(item->fileTag) : QString();
    // The prefixes keep the built-in entry ahead when rows are sorted by this text: "0_" comes
    // before "1_Abc", whatever the template is called.
    case SortRole:
        return QStringLiteral("1_") + item->name;
    case LocationRole:
        return item->location;
    default:
        return QVariant();
    }
}

// A non-empty imageTag decides alone: if it gives no path, the result is the unavailable icon and
// imageQrc is not tried.
QIcon TemplateListModel::thumbnail(const QString &imageTag, const QString &imageQrc) const
{
    CALL_STACK_SCOPE("TemplateListModel::thumbnail");
    QString path;
    if (!imageTag.isEmpty())
        path = m_fileManager ? m_fileManager->filePath(imageTag) : QString();
    // Only the program's own resources: a header names no file outside the registry.
    else if (imageQrc.startsWith(QLatin1Char(':')))
        path = imageQrc;
    if (path.isEmpty())
        return templateListUnavailableIcon();
    QImageReader reader(path);
    // The size is asked for before any pixels are decoded, so an oversized picture costs little. A
    // missing file or a format that does not report its size gives an invalid size and ends in the
    // unavailable icon.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kTemplateThumbMaxSide || size.height() > kTemplateThumbMaxSide)
        return templateListUnavailableIcon();
    // Only shrinks, keeping proportions: 600 × 300 becomes 150 × 75, while 100 × 80 stays as it
    // is.
    if (size.width() > kTemplateThumbSide || size.height() > kTemplateThumbSide)
        reader.setScaledSize(size.scaled(kTemplateThumbSide, kTemplateThumbSide, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        return templateListUnavailableIcon();
    return QIcon(QPixmap::fromImage(image));
}

void TemplateListModel::readTemplates(const QString &fileKind, int allowedLocations, int displayGroup)
{
    CALL_STACK_SCOPE("TemplateListModel::readTemplates");
    beginResetModel();
    m_displayGroup = displayGroup;
    m_templateMap.clear();
    if (m_fileManager) {
        for (const QString &tag : m_fileManager->files(allowedLocations, QStringList{fileKind})) {
            PdmfmFileManager::FileData file;
            // Locations are tested as bits: with allowedLocations 3, a file at location 2 passes
            // and one at 4 is skipped.
            if (!m_fileManager->fileData(tag, file) || file.type != fileKind || !(file.location & allowedLocations))
                continue;
            TemplateHeaderReader::Header header;
            // A file that does not read is left out silently, as the list promises.
            if (!TemplateHeaderReader::read(m_fileManager->filePath(tag), &header, nullptr))
                continue;
            if (!TemplateHeaderReader::inGroup(header, displayGroup) || header.templateName.isEmpty())
                continue;
            TemplateItem item;
            // This value becomes the map key, which the location filter compares whole, not bit by
            // bit: filter 2 shows key 2 but not key 3.
            item.location = file.location;
            // The shipped templates' names and descriptions are Portuguese user texts, shown in the
            // interface's language (a user's own template shows as typed).
            item.name = QCoreApplication::translate("luaContext", header.templateName.toUtf8().constData());
            item.description = header.description.isEmpty()
                                   ? QString()
                                   : QCoreApplication::translate("luaContext", header.description.toUtf8().constData());
            item.fileTag = tag;
            item.imageTag = header.imageTag;
            item.icon = thumbnail(header.imageTag, header.imageQrc);
            // After the items of its location: the registry's order is kept.
            m_templateMap.insert(m_templateMap.cend(), item.location, item);
        }
    }
    refreshRows();
    endResetModel();
}

void TemplateListModel::setLocationFilter(int location)
{
    CALL_STACK_SCOPE("TemplateListModel::setLocationFilter");
    beginResetModel();
    m_locationFilter = location;
    refreshRows();
    endResetModel();
}

QString TemplateListModel::templateFileTag(int row) const
{
    CALL_STACK_SCOPE("TemplateListModel::templateFileTag");
    const TemplateItem *item = itemAt(row);
    return item ? item->fileTag : QString();
}

void TemplateListModel::removeEqualItems(const TemplateItem &item)
{
    CALL_STACK_SCOPE("TemplateListModel::removeEqualItems");
    // The rows point into the map, so they are emptied before erase can leave any of them
    // dangling. The caller must pass a copy, not a reference to a map element, because the loop
    // still compares with it after erasing.
    m_rows.clear();
    for (auto it = m_templateMap.find(item.location); it != m_templateMap.end() && it.key() == item.location;) {
        if (it.value() == item)
            it = m_templateMap.erase(it);
        else
            ++it;
    }
    refreshRows();
}

bool TemplateListModel::removeTemplate(int row)
{
    CALL_STACK_SCOPE("TemplateListModel::removeTemplate");
    const TemplateItem *found = itemAt(row);
    if (!found || !m_fileManager)
        return false;
    // Copied because the pointer leads into the map, and the element it names is erased below
    // while its tags are still needed.
    const TemplateItem item = *found;
    beginResetModel();
    const bool removed = m_fileManager->removeFile(item.fileTag, true);
    if (removed) {
        // The thumbnail goes only with its template: a template is never left without its picture.
        if (!item.imageTag.isEmpty())
            m_fileManager->removeFile(item.imageTag, true);
        removeEqualItems(item);
    }
    // The reset is closed on failure too, since every beginResetModel needs its end; the rows are
    // then unchanged.
    endResetModel();
    return removed;
}

// Searches only the visible rows, so a template hidden by the location filter gives -1 as well.
int TemplateListModel::indexOfTemplateFile(const QString &fileTag) const
{
    CALL_STACK_SCOPE("TemplateListModel::indexOfTemplateFile");
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row)->fileTag == fileTag)
            return row;
    }
    return -1;
}

// Takes the entry off the list without touching its files, unlike removeTemplate.
void TemplateListModel::dropTemplate(int row)
{
    CALL_STACK_SCOPE("TemplateListModel::dropTemplate");
    const TemplateItem *found = itemAt(row);
    if (!found)
        return;
    const TemplateItem item = *found;
    beginResetModel();
    removeEqualItems(item);
    endResetModel();
}
