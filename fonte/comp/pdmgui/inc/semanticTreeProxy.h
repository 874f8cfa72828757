#ifndef SEMANTICTREEPROXY_H
#define SEMANTICTREEPROXY_H

#include "pdmguiExport.h"

#include <QSortFilterProxyModel>
#include <QString>
#include <QVariant>

// A filter over a SemanticTreeModel. Hidden: everything after enableFilterAndRefresh until the
// next setFilterData; rows whose tag the catalogue does not know; semantics for system use only;
// with compatible-only, semantics whose data type the sample or whose unit the unit text does
// not fit. The children of a hidden row are hidden with it.
class PDMGUI_EXPORT SemanticTreeProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SemanticTreeProxy(QObject *parent = nullptr);

    void setFilterData(bool compatibleOnly, const QString &unit, const QVariant &sample);
    void enableFilterAndRefresh();
    bool compatibleOnly() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool m_hideAll = false;
    bool m_compatibleOnly = false;
    QString m_unit;
    QVariant m_sample;
};

#endif
