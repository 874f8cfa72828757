#ifndef PDMATTRIBUTEGROUP_H
#define PDMATTRIBUTEGROUP_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmAttribute.h"
#include "pdmObject.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class PdmDataManager;

// A named set of attributes keyed by their current names, in name order. Re-emits every change
// of a member as attributeChanged().
class PDM_EXPORT PdmAttributeGroup : public PdmObject
{
    Q_OBJECT

public:
    enum AttributeGroupStateBit : quint32 {
        NameBit = 0x10,
        AttributesBit = 0x20
    };

    typedef QMap<QString, PdmSharedAttribute> AttributeMap;

    explicit PdmAttributeGroup(const QString &name = QString(), PdmId id = PdmId());
    ~PdmAttributeGroup() override;

    QString name() const;
    void setName(const QString &name);

    // The well, section or project holding the group: the object a save reaches it through.
    // The id stays once the owner was let go, so that the owner read again is found.
    PdmBaseObject *owner() const;
    PdmId ownerId() const;
    void setOwner(PdmBaseObject *owner);
    // The owner's id as the file records it, for a group read before or without its owner.
    void setOwnerId(PdmId id);
    // Called by an owner the group leaves.
    void leaveOwner(const PdmBaseObject *owner);

    // Null when no attribute has that name.
    PdmSharedAttribute attribute(const QString &name) const;
    bool hasAttribute(const QString &name) const;
    int attributeCount() const;
    // In name order.
    const AttributeMap &attributes() const;
    QList<PdmSharedAttribute> attributeList() const;
    QStringList attributeNames() const;

    // When the name is taken: true for this very attribute, false for another; nothing changes.
    bool addAttribute(const PdmSharedAttribute &attribute);
    // False when no attribute has that name. With a data manager the attribute also leaves
    // its registry (and gives back its semantic reference).
    bool removeAttribute(const QString &name, PdmDataManager *dataManager = nullptr);
    bool removeAttributeObject(const PdmSharedAttribute &attribute,
                               PdmDataManager *dataManager = nullptr);
    // Appends, in name order, the attributes of exactly that semantic object.
    void findAttributesBySemantic(const PdmSharedSemantic &semantic,
                                  QList<PdmSharedAttribute> *list, bool firstOnly) const;

signals:
    void attributeChanged(PdmSharedAttribute attribute);
    void attributeAdded(PdmSharedAttribute attribute);
    void attributeRemoved(PdmSharedAttribute attribute);

private slots:
    void childAttributeNameChanged(const QString &oldName);
    void childAttributeChanged();
    void childAttributeNameChangeRequested(const QString &newName, bool *refused);

private:
    QString m_name;
    AttributeMap m_attributes;
    QPointer<PdmBaseObject> m_owner;
    PdmId m_ownerId;
};

#endif
