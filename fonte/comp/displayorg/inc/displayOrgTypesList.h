#ifndef DISPLAYORGTYPESLIST_H
#define DISPLAYORGTYPESLIST_H

#include "displayorgExport.h"

#include <QListWidget>

// The icons of the display types; a drag carries the first dragged item's type name.
class DISPLAYORG_EXPORT DisplayOrgTypesList : public QListWidget
{
    Q_OBJECT

public:
    explicit DisplayOrgTypesList(QWidget *parent = nullptr);

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override;
};

#endif
