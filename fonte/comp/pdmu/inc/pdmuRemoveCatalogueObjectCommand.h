#ifndef PDMUREMOVECATALOGUEOBJECTCOMMAND_H
#define PDMUREMOVECATALOGUEOBJECTCOMMAND_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmMarkerManagerBase.h"
#include "pdmuUndoCommand.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

// Removes the marker or layer of a key at each redo; undo brings it back (restore) under its
// key with what it had when the command was built, beside any namesake. A key of no object
// changes nothing.
class PDMU_EXPORT PdmuRemoveCatalogueObjectCommand : public PdmuUndoCommand
{
public:
    ~PdmuRemoveCatalogueObjectCommand() override;

    void redo() override;
    void undo() override;

protected:
    PdmuRemoveCatalogueObjectCommand(const QString &text, PdmMarkerManagerBase *manager, const QString &key,
                                     PdmuUndoCommand *parent, QObject *widget);
    // Keeps the object's name, types, style, description and attributes; false without one.
    bool record(const PdmSharedMarkerBaseObject &object);
    virtual void restore() = 0;

    QPointer<PdmMarkerManagerBase> m_manager;
    QString m_key;
    QString m_name;
    QStringList m_types;
    QString m_styleText;
    QString m_description;
    QMap<QString, QString> m_attributes;

private:
    bool m_found = false;
};

#endif
