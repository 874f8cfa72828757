#ifndef EPSGTABLEMODEL_H
#define EPSGTABLEMODEL_H

#include "mapsExport.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// A read-only table of texts over PROJ's EPSG list; the rows are filled once by the subclass.
class MAPS_EXPORT EpsgTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // Display: the cell; UserRole: the cell without spaces.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    EpsgTableModel(int columns, QObject *parent);

    QList<QStringList> m_rows;

private:
    int m_columns;
};

#endif
