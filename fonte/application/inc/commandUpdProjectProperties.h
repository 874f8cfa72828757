#ifndef COMMANDUPDPROJECTPROPERTIES_H
#define COMMANDUPDPROJECTPROPERTIES_H

#include "zornaappExport.h"

#include "pdmuUndoCommand.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

class Project;

// The changes of the project properties dialog, each a child of the dialog's one command. Each
// reads the old values when built and changes nothing then; every redo (the push's first one
// included) applies the new values; undo puts the old values back, and a root attribute that
// was absent before is absent again.
namespace CommandUpdProjectProperties {

class ZORNAAPP_EXPORT SetGlobalParameters : public PdmuUndoCommand
{
public:
    SetGlobalParameters(Project *project, const QString &name, const QString &description,
                        PdmuUndoCommand *parent);
    ~SetGlobalParameters() override;
    void undo() override;
    void doRedo(bool firstTime) override;

private:
    Project *m_project;
    QString m_oldName, m_oldDescription, m_newName, m_newDescription;
};

class ZORNAAPP_EXPORT SetCreationAuthor : public PdmuUndoCommand
{
public:
    SetCreationAuthor(Project *project, const QString &author, PdmuUndoCommand *parent);
    ~SetCreationAuthor() override;
    void undo() override;
    void doRedo(bool firstTime) override;

private:
    Project *m_project;
    QString m_oldAuthor, m_newAuthor;
};

class ZORNAAPP_EXPORT SetChangeAuthor : public PdmuUndoCommand
{
public:
    SetChangeAuthor(Project *project, const QString &author, PdmuUndoCommand *parent);
    ~SetChangeAuthor() override;
    void undo() override;
    void doRedo(bool firstTime) override;

private:
    Project *m_project;
    QString m_oldAuthor, m_newAuthor;
};

// One root attribute as it was: absent, or its value.
struct ZORNAAPP_EXPORT RootAttributeState
{
    bool existed = false;
    QVariant value;
};

class ZORNAAPP_EXPORT SetSecurity : public PdmuUndoCommand
{
public:
    SetSecurity(Project *project, const QByteArray &digest, bool readOnlyWithoutPassword,
                PdmuUndoCommand *parent);
    ~SetSecurity() override;
    void undo() override;
    void doRedo(bool firstTime) override;

private:
    Project *m_project;
    RootAttributeState m_oldDigest, m_oldReadOnly;
    QByteArray m_newDigest;
    bool m_newReadOnly;
};

class ZORNAAPP_EXPORT SetProjection : public PdmuUndoCommand
{
public:
    SetProjection(Project *project, const QString &wkt, PdmuUndoCommand *parent);
    ~SetProjection() override;
    void undo() override;
    void doRedo(bool firstTime) override;

private:
    Project *m_project;
    RootAttributeState m_old;
    QString m_newWkt;
};

class ZORNAAPP_EXPORT SetDefaultHemisphere : public PdmuUndoCommand
{
public:
    SetDefaultHemisphere(Project *project, bool north, PdmuUndoCommand *parent);
    ~SetDefaultHemisphere() override;
    void undo() override;
    void doRedo(bool firstTime) override;

private:
    Project *m_project;
    RootAttributeState m_old;
    bool m_newNorth;
};

} // namespace CommandUpdProjectProperties

#endif
