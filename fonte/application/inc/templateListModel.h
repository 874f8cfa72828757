#ifndef TEMPLATELISTMODEL_H
#define TEMPLATELISTMODEL_H

#include "zornaappExport.h"

#include "templateItem.h"

#include <QAbstractListModel>
#include <QMultiMap>

class PdmfmFileManager;

// The display templates of one tab of the open template dialog: the registered template files of
// a kind and of the allowed locations that belong to the tab's display group, shown for one
// location or all; the first tab (group 0) also holds the default entry, which stands for no
// template. Rows are rows of the location-filtered list.
class ZORNAAPP_EXPORT TemplateListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole,
        DescriptionRole = Qt::UserRole + 1,
        FileTagRole = Qt::UserRole + 2,
        ImageTagRole = Qt::UserRole + 3,
        FilePathRole = Qt::UserRole + 4,
        SortRole = Qt::UserRole + 5,
        LocationRole = Qt::UserRole + 6
    };

    TemplateListModel(QObject *parent, PdmfmFileManager *fileManager);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Reads the headers of the registered files of the kind in the allowed locations (a bit set)
    // that belong to the display group (0 all, 1 geochemistry, 2 petrophysical, 3 stratigraphy).
    // Files that do not read, have no name or are not in the group are left out.
    void readTemplates(const QString &fileKind, int allowedLocations, int displayGroup);

    // 0 all locations, else the one location shown (inside a model reset).
    void setLocationFilter(int location);
    int locationFilter() const { return m_locationFilter; }
    int displayGroup() const { return m_displayGroup; }

    QString templateFileTag(int row) const;
    // Removes the template file from the registry and the disk; only then its thumbnail too, and
    // the item. False when the registry cannot remove the file (nothing changes).
    bool removeTemplate(int row);
    // The first row whose file tag is the tag; -1 when none.
    int indexOfTemplateFile(const QString &fileTag) const;
    // Drops the items equal to the row's item; no file is touched.
    void dropTemplate(int row);

    static QString defaultEntryName();
    static QString defaultEntryDescription();

private:
    // The item of a row; null for the default entry and rows out of range.
    const TemplateItem *itemAt(int row) const;
    void refreshRows();
    void removeEqualItems(const TemplateItem &item);
    QIcon thumbnail(const QString &imageTag, const QString &imageQrc) const;

    QMultiMap<int, TemplateItem> m_templateMap;
    PdmfmFileManager *m_fileManager;
    int m_locationFilter = 0;
    int m_displayGroup = 0;
    // The items shown, in row order (pointers into m_templateMap).
    QList<const TemplateItem *> m_rows;
};

#endif
