#ifndef PDMMARKERUPDBASEOBJECTCOMMAND_H
#define PDMMARKERUPDBASEOBJECTCOMMAND_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmMarkerManagerBase.h"
#include "pdmuCatalogueEntry.h"
#include "pdmuSetPropertyCommand.h"
#include "pdmuUndoCommand.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

// Edits of one property of one marker or layer, shared by both catalogues. Every command but
// the two by-name ones applies its edit when it is built; the by-name ones apply it at each redo.
// A command built with a parent has an empty text.
namespace PdmMarkerUpdBaseObjectCommand {

// An edit of the object of a key that the catalogue may refuse while it is built; only an edit
// it took is redone (reapply) and undone (revert), and only while the catalogue lives.
class PDMU_EXPORT RefusableEdit : public PdmuUndoCommand
{
public:
    ~RefusableEdit() override;

    void doRedo(bool firstTime) override;
    void undo() override;

protected:
    RefusableEdit(const QString &text, PdmMarkerManagerBase *manager, const QString &key, const QString &value,
                  PdmuUndoCommand *parent, QObject *widget);
    virtual void reapply() = 0;
    virtual void revert() = 0;

    QPointer<PdmMarkerManagerBase> m_manager;
    QString m_key;
    QString m_value;
    bool m_applied = false;
};

// Adds a type; undo removes it only when this command added it.
class PDMU_EXPORT AddType : public RefusableEdit
{
    Q_OBJECT

public:
    AddType(PdmMarkerManagerBase *manager, const QString &key, const QString &type,
            PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);

protected:
    void reapply() override;
    void revert() override;
};

// Removes a type; undo puts it back, at its place in the list, only when this command removed it.
class PDMU_EXPORT RemoveType : public RefusableEdit
{
    Q_OBJECT

public:
    RemoveType(PdmMarkerManagerBase *manager, const QString &key, const QString &type,
               PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);

protected:
    void reapply() override;
    void revert() override;

private:
    QStringList m_typesBefore;
};

// Renames; build it only after PdmMarkerManagerBase::checkNewName agreed. Undo and redo put the
// recorded names back without the uniqueness test, since namesakes may have appeared meanwhile.
class PDMU_EXPORT SetName : public RefusableEdit
{
    Q_OBJECT

public:
    SetName(PdmMarkerManagerBase *manager, const QString &key, const QString &name,
            PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);

protected:
    void reapply() override;
    void revert() override;

private:
    QString m_previous;
};

// One text property of the object of a key (by key) or of whatever object has the name at each
// redo and undo (by name, which does nothing when no object has it).
using TextPropertyEdit = PdmuSetPropertyCommand<PdmuCatalogueEntry, QString>;

class PDMU_EXPORT SetDescription : public TextPropertyEdit
{
    Q_OBJECT

public:
    SetDescription(PdmMarkerManagerBase *manager, const QString &key, const QString &description,
                   PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
};

class PDMU_EXPORT SetStyle : public TextPropertyEdit
{
    Q_OBJECT

public:
    SetStyle(PdmMarkerManagerBase *manager, const QString &key, const QString &styleText,
             PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
};

// The previous style is the editor's default when no object had the name when it was built.
class PDMU_EXPORT SetStyleByName : public TextPropertyEdit
{
    Q_OBJECT

public:
    SetStyleByName(PdmMarkerManagerBase *manager, const QString &name, const QString &styleText,
                   PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
};

class PDMU_EXPORT SetDescriptionByName : public TextPropertyEdit
{
    Q_OBJECT

public:
    SetDescriptionByName(PdmMarkerManagerBase *manager, const QString &name, const QString &description,
                         PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
};

// Opens or closes a bracket of edits of several objects (listeners see one begin and one end);
// undo does the other.
class PDMU_EXPORT ObjectsEditionBracket : public PdmuUndoCommand
{
public:
    ~ObjectsEditionBracket() override;

    void doRedo(bool firstTime) override;
    void undo() override;

protected:
    ObjectsEditionBracket(const QString &text, PdmMarkerManagerBase *manager, bool opens, PdmuUndoCommand *parent,
                          QObject *widget);

private:
    void bracket(bool open);

    QPointer<PdmMarkerManagerBase> m_manager;
    bool m_opens;
};

class PDMU_EXPORT BeginObjectsEdition : public ObjectsEditionBracket
{
public:
    explicit BeginObjectsEdition(PdmMarkerManagerBase *manager, PdmuUndoCommand *parent = nullptr,
                                 QObject *widget = nullptr);
};

class PDMU_EXPORT EndObjectsEdition : public ObjectsEditionBracket
{
public:
    explicit EndObjectsEdition(PdmMarkerManagerBase *manager, PdmuUndoCommand *parent = nullptr,
                               QObject *widget = nullptr);
};

// Replaces the attribute map; no text.
class PDMU_EXPORT DefineDataMap : public PdmuSetPropertyCommand<PdmSharedMarkerBaseObject, QMap<QString, QString>>
{
public:
    DefineDataMap(PdmSharedMarkerBaseObject object, const QMap<QString, QString> &attributes,
                  PdmuUndoCommand *parent = nullptr);
};

} // namespace PdmMarkerUpdBaseObjectCommand

#endif
