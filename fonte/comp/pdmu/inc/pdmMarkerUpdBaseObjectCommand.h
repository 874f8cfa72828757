#ifndef PDMMARKERUPDBASEOBJECTCOMMAND_H
#define PDMMARKERUPDBASEOBJECTCOMMAND_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmMarkerManagerBase.h"
#include "pdmuUndoCommand.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

// Edits of one property of one marker or layer, shared by both catalogues. Every command but
// the two by-name ones applies its edit when it is built; the by-name ones apply it at each redo.
// A command built with a parent has an empty text.
namespace PdmMarkerUpdBaseObjectCommand {

// Adds a type; undo removes it only when this command added it.
class PDMU_EXPORT AddType : public PdmuUndoCommand
{
    Q_OBJECT

public:
    AddType(PdmMarkerManagerBase *manager, const QString &key, const QString &type,
            PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~AddType() override;

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    QPointer<PdmMarkerManagerBase> m_manager;
    QString m_key;
    QString m_type;
    bool m_added = false;
};

// Removes a type; undo puts it back, at its place in the list, only when this command removed it.
class PDMU_EXPORT RemoveType : public PdmuUndoCommand
{
    Q_OBJECT

public:
    RemoveType(PdmMarkerManagerBase *manager, const QString &key, const QString &type,
               PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~RemoveType() override;

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    QPointer<PdmMarkerManagerBase> m_manager;
    QString m_key;
    QString m_type;
    bool m_removed = false;
    QStringList m_typesBefore;
};

// Renames; build it only after PdmMarkerManagerBase::checkNewName agreed. Undo and redo put the
// recorded names back without the uniqueness test, since namesakes may have appeared meanwhile.
class PDMU_EXPORT SetName : public PdmuUndoCommand
{
    Q_OBJECT

public:
    SetName(PdmMarkerManagerBase *manager, const QString &key, const QString &name,
            PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~SetName() override;

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    QPointer<PdmMarkerManagerBase> m_manager;
    QString m_key;
    QString m_previous;
    QString m_name;
    bool m_applied = false;
};

// One text property of the object of a key: the previous value recorded and the new one written
// when built; redo writes the new value again, undo the previous one.
class PDMU_EXPORT PropertyEdit : public PdmuUndoCommand
{
public:
    ~PropertyEdit() override;

    void doRedo(bool firstTime) override;
    void undo() override;

protected:
    PropertyEdit(const QString &text, PdmMarkerManagerBase *manager, const QString &key, const QString &value,
                 PdmuUndoCommand *parent, QObject *widget);
    // Records the previous value and writes the new one; the derived constructor calls it.
    void apply(const QString &previous);
    virtual void write(const QString &value) = 0;

    QPointer<PdmMarkerManagerBase> m_manager;
    QString m_key;

private:
    QString m_previous;
    QString m_value;
};

class PDMU_EXPORT SetDescription : public PropertyEdit
{
    Q_OBJECT

public:
    SetDescription(PdmMarkerManagerBase *manager, const QString &key, const QString &description,
                   PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);

protected:
    void write(const QString &value) override;
};

class PDMU_EXPORT SetStyle : public PropertyEdit
{
    Q_OBJECT

public:
    SetStyle(PdmMarkerManagerBase *manager, const QString &key, const QString &styleText,
             PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);

protected:
    void write(const QString &value) override;
};

// One text property of whatever object has the name at each redo and undo; nothing happens when
// no object has the name.
class PDMU_EXPORT PropertyEditByName : public PdmuUndoCommand
{
public:
    ~PropertyEditByName() override;

    void redo() override;
    void undo() override;

protected:
    PropertyEditByName(const QString &text, PdmMarkerManagerBase *manager, const QString &name, const QString &value,
                       PdmuUndoCommand *parent, QObject *widget);
    virtual void write(const PdmSharedMarkerBaseObject &object, const QString &value) = 0;

    QPointer<PdmMarkerManagerBase> m_manager;
    QString m_name;
    QString m_value;
    QString m_previous;
};

// The previous style is the editor's default when no object had the name when it was built.
class PDMU_EXPORT SetStyleByName : public PropertyEditByName
{
    Q_OBJECT

public:
    SetStyleByName(PdmMarkerManagerBase *manager, const QString &name, const QString &styleText,
                   PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);

protected:
    void write(const PdmSharedMarkerBaseObject &object, const QString &value) override;
};

class PDMU_EXPORT SetDescriptionByName : public PropertyEditByName
{
    Q_OBJECT

public:
    SetDescriptionByName(PdmMarkerManagerBase *manager, const QString &name, const QString &description,
                         PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);

protected:
    void write(const PdmSharedMarkerBaseObject &object, const QString &value) override;
};

// Opens a bracket of edits of several objects (listeners see one begin and one end).
class PDMU_EXPORT BeginObjectsEdition : public PdmuUndoCommand
{
public:
    explicit BeginObjectsEdition(PdmMarkerManagerBase *manager, PdmuUndoCommand *parent = nullptr,
                                 QObject *widget = nullptr);
    ~BeginObjectsEdition() override;

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    QPointer<PdmMarkerManagerBase> m_manager;
};

class PDMU_EXPORT EndObjectsEdition : public PdmuUndoCommand
{
public:
    explicit EndObjectsEdition(PdmMarkerManagerBase *manager, PdmuUndoCommand *parent = nullptr,
                               QObject *widget = nullptr);
    ~EndObjectsEdition() override;

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    QPointer<PdmMarkerManagerBase> m_manager;
};

// Replaces the attribute map; no text.
class PDMU_EXPORT DefineDataMap : public PdmuUndoCommand
{
public:
    DefineDataMap(PdmSharedMarkerBaseObject object, const QMap<QString, QString> &attributes,
                  PdmuUndoCommand *parent = nullptr);
    ~DefineDataMap() override;

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    PdmSharedMarkerBaseObject m_object;
    QMap<QString, QString> m_previous;
    QMap<QString, QString> m_attributes;
};

} // namespace PdmMarkerUpdBaseObjectCommand

#endif
