#ifndef DATUMMODEL_H
#define DATUMMODEL_H

#include "mapsExport.h"

#include "epsgCrsList.h"
#include "epsgTableModel.h"

#include <QSortFilterProxyModel>
#include <QStringList>

// The geographic systems (datums) of PROJ's EPSG list: code and name; read-only.
class MAPS_EXPORT DatumModel : public EpsgTableModel
{
    Q_OBJECT

public:
    explicit DatumModel(QObject *parent = nullptr);
    // Over the given systems (those of another kind are left out).
    DatumModel(const QList<EpsgCrsEntry> &systems, QObject *parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

// Narrows the datums by the start of the code and by a part of the name (spaces ignored).
class MAPS_EXPORT DatumProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit DatumProxy(QObject *parent = nullptr);

public slots:
    void setEpsgFilter(const QString &epsgFilter);
    void setNameFilter(const QString &nameFilter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_epsgFilter;
    QString m_nameFilter;
};

#endif
