#ifndef SEMANTICTREEPROXY_H
#define SEMANTICTREEPROXY_H

#include "pdmguiExport.h"

#include <QSortFilterProxyModel>
#include <QString>
#include <QVariant>

// A filter over a SemanticTreeModel: with compatible-only set, a semantic stays when a value
// like the sample fits its data type and the unit fits it; a father stays for its children.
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
    bool m_compatibleOnly = false;
    QString m_unit;
    QVariant m_sample;
};

#endif
