#ifndef PDMSTYLESEMANTICWRAPPER_H
#define PDMSTYLESEMANTICWRAPPER_H

#include "pdmstyleExport.h"

#include "pdm.h"
#include "pdmHandle.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QWeakPointer>

// A semantic seen as the object of a style: its own free attributes are the object level.
// Holds the semantic weakly; once it is gone reads give nothing and writes do nothing.
class PDMSTYLE_EXPORT PdmStyleSemanticWrapper : public QObject
{
    Q_OBJECT

public:
    explicit PdmStyleSemanticWrapper(const PdmSharedSemantic &semantic);
    ~PdmStyleSemanticWrapper() override;

    // Null when the semantic no longer exists.
    PdmSharedSemantic semantic() const;
    PdmId id() const;

    QVariant objectAttribute(const QString &name) const;
    bool addObjectAttribute(const QString &name, const QVariant &value);
    void removeObjectAttribute(const QString &name);
    // A semantic keeps no style groups: always null, and adding does nothing.
    QSharedPointer<PdmBaseObject> objectAttributeGroup(const QString &name,
                                                       QString *error = nullptr);
    bool addObjectAttributeGroup(const QString &name, const PdmBaseObjectHandle &group);

signals:
    void objectChanged();

private:
    QWeakPointer<PdmSemantic> m_semantic;
};

#endif
