#ifndef PDMMARKERBASEOBJECT_H
#define PDMMARKERBASEOBJECT_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmObject.h"
#include "pdmStyleTextEvaluator.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

class PdmMarkerManagerBase;

// A marker or layer as handed around: its catalogue and its key. Every read and write goes to
// the catalogue's row of the key, so the object never holds stale values. The catalogue is
// guarded: once it is gone (project closed) the object answers as for an absent key.
class PDM_EXPORT PdmMarkerBaseObject : public PdmBaseObject
{
    Q_OBJECT

public:
    // An empty key takes a fresh one from the manager.
    PdmMarkerBaseObject(PdmMarkerManagerBase *manager, const QString &key);
    ~PdmMarkerBaseObject() override;

    QString key() const;
    PdmMarkerManagerBase *manager() const;
    // The manager still holds the key.
    bool isValid() const;
    QString name() const;
    QString description() const;
    bool setDescription(const QString &text);
    QString styleText() const;
    bool setStyle(const QString &styleText);
    PdmSharedSgStyle style() const;
    QStringList types() const;
    bool hasType(const QString &type) const;
    bool hasAnyType(const QStringList &types) const;
    bool addType(const QString &type);
    QString attribute(const QString &name) const;
    QStringList attributes(const QStringList &names) const;
    // As the manager's visibleName.
    QString visibleName() const;
    QMap<QString, QString> attributeMap() const;
    void setAttributeMap(const QMap<QString, QString> &map);

signals:
    void mboObjectNameChanged();
    void mboObjectStyleChanged();
    void mboObjectDepthChanged(QString wellId);

private:
    QPointer<PdmMarkerManagerBase> m_manager;
    QString m_key;
};

#endif
