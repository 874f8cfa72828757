#ifndef PROJECTIONMODEL_H
#define PROJECTIONMODEL_H

#include "mapsExport.h"

#include "epsgCrsList.h"
#include "epsgTableModel.h"

#include <QSortFilterProxyModel>
#include <QStringList>

// The projected systems of PROJ's EPSG list: code, projection and datum (the name split at " / ");
// read-only.
class MAPS_EXPORT ProjectionModel : public EpsgTableModel
{
    Q_OBJECT

public:
    explicit ProjectionModel(QObject *parent = nullptr);
    // Over the given systems (those of another kind are left out).
    ProjectionModel(const QList<EpsgCrsEntry> &systems, QObject *parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

// Narrows the projected systems by the start of the code and by parts of the projection and of
// the datum names (spaces ignored).
class MAPS_EXPORT ProjectionProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ProjectionProxy(QObject *parent = nullptr);

public slots:
    void setEpsgFilter(const QString &epsgFilter);
    void setProjectionFilter(const QString &projectionFilter);
    void setDatumFilter(const QString &datumFilter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_epsgFilter;
    QString m_projectionFilter;
    QString m_datumFilter;
};

#endif
