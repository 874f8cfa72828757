#ifndef PDMMARKERTREEMODEL_H
#define PDMMARKERTREEMODEL_H

#include "pdmguiExport.h"

#include "pdm.h"
#include "qtTreeModel.h"
#include "platformOwnedPtr.h"

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QSize>
#include <QString>
#include <QVariant>

#include <memory>

class PdmMarkerDepthOrderCalculator;
class PdmMarkerManagerBase;
class PdmMarkerTreeObjectItem;
class PdmMarkerTreeTypeItem;

// The objects of one marker or layer catalogue grouped by type, following the catalogue; names
// edit in place through the undoable rename. In depth-order mode each object carries its rank
// over all wells (Qt::UserRole) and the pairs whose order differs between wells show in red.
class PDMGUI_EXPORT PdmMarkerTreeModel : public QtTreeModel
{
    Q_OBJECT

public:
    PdmMarkerTreeModel(PdmMarkerManagerBase *manager, bool editable, QObject *parent = nullptr);
    ~PdmMarkerTreeModel() override;

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QSize iconSize() const;
    void setDepthOrdering(bool on);
    bool depthOrdering() const;
    PdmMarkerManagerBase *manager() const;
    const PdmMarkerDepthOrderCalculator *depthOrderCalculator() const;

    // Used by the model and its items.
    void updateDepthOrder(PdmMarkerTreeTypeItem *typeItem);
    void insertObject(const PdmSharedMarkerBaseObject &object, QSet<QString> types);
    void removeObjectFromType(PdmMarkerTreeTypeItem *typeItem, const QString &key, const QStringList &allTypes);
    void objectItemChanged(PdmMarkerTreeObjectItem *item, int column);
    int nameColumn() const;
    int styleColumn() const;

protected slots:
    virtual void objectDepthChanged(const QString &id, const QString &wellId);

private slots:
    void objectCreated(const QString &id);
    void objectRemoved(const QString &id);
    void objectTypeAdded(const QString &id, const QString &type);
    void objectTypeRemoved(const QString &id, const QString &type);
    void updateAllDepthOrder();
    void editionEnded();

protected:
    int nameCellColumn = 0;
    int styleCellColumn = 0;

private:
    QModelIndex indexOfItem(QtTreeItem *item, int column = 0) const;
    void updateTypesDepthOrder(QSet<QString> types);

    QPointer<PdmMarkerManagerBase> m_manager;
    int m_depthOrdering = 0;
    bool m_editable;
    QSize m_iconSize;
    OwnedPtr<PdmMarkerDepthOrderCalculator> m_calculator;
    bool m_inEdition = false;
    QSet<QString> m_editedTypes;
};

#endif
