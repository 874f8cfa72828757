#ifndef PDMUCREATECATALOGUEOBJECTCOMMAND_H
#define PDMUCREATECATALOGUEOBJECTCOMMAND_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmMarkerManagerBase.h"
#include "pdmuUndoCommand.h"

#include <QMap>
#include <QPointer>
#include <QString>

// A marker or layer created while built, or the type added to the namesake that had the name:
// undo removes the object it made, or only a type the namesake lacked; a later redo brings the
// object back under its key (recreate) or adds the type again.
class PDMU_EXPORT PdmuCreateCatalogueObjectCommand : public PdmuUndoCommand
{
public:
    ~PdmuCreateCatalogueObjectCommand() override;

    void doRedo(bool firstTime) override;
    void undo() override;
    QString key() const;
    bool created() const;

protected:
    PdmuCreateCatalogueObjectCommand(const QString &text, PdmMarkerManagerBase *manager, const QString &name,
                                     const QString &type, const QMap<QString, QString> &attributes,
                                     PdmuUndoCommand *parent, QObject *widget);
    // What the first creation gave: the object (none when refused), and whether the namesake
    // had the type before and has it after.
    void record(const PdmSharedMarkerBaseObject &object, bool hadType, bool hasType);
    virtual void recreate() = 0;

    QPointer<PdmMarkerManagerBase> m_manager;
    QString m_name;
    QString m_type;
    QMap<QString, QString> m_attributes;
    QString m_key;
    bool m_created = false;

private:
    bool m_typeAdded = false;
};

#endif
