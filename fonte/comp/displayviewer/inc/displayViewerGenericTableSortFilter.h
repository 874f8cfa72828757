#ifndef DISPLAYVIEWERGENERICTABLESORTFILTER_H
#define DISPLAYVIEWERGENERICTABLESORTFILTER_H

#include "displayviewerExport.h"

#include <QSortFilterProxyModel>

// The sort of the generic table: cells without a display value go after every other cell in
// ascending order (first in descending order) and compare equal among themselves.
class DISPLAYVIEWER_EXPORT DisplayViewerGenericTableSortFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit DisplayViewerGenericTableSortFilter(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

#endif
