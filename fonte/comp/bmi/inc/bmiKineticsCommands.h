#ifndef BMIKINETICSCOMMANDS_H
#define BMIKINETICSCOMMANDS_H

#include "bmiExport.h"

#include "bmiKinetics.h"
#include "pdm.h"
#include "pdmuUndoCommand.h"

#include <QList>
#include <QPointer>
#include <QString>

class PdmDataManager;

// The kinetics library's undo commands. None changes the library when it is built: the first
// redo (the push) makes the change. Commands keep the groups they create or take out and act on
// those, by identity, never on whatever bears a name when they run.

// Emits actionDone() after its undo and redo when it is top-level; on its own it groups several
// commands into one undo step.
class BMI_EXPORT CommandBase : public PdmuUndoCommand
{
    Q_OBJECT

public:
    CommandBase(const QString &text, PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);

    void undo() override;
    void redo() override;

signals:
    void actionDone();

protected:
    PdmuUndoCommand *parentCommand() const;

private:
    PdmuUndoCommand *m_parent = nullptr;
};

// Creation (remove false) or removal of one kinetic model with its component groups.
class BMI_EXPORT BmiCommandKineticsAddDel : public CommandBase
{
    Q_OBJECT

public:
    BmiCommandKineticsAddDel(bool remove, const QString &modelName, PdmDataManager *dataManager,
                             const PdmSharedProject &project, PdmuUndoCommand *parent = nullptr,
                             QObject *widget = nullptr);

    // What a creation fills the new model with on its first redo (an import's new model).
    void setContent(const BmiKineticsFieldValues &descFields, const BmiKineticsFieldValues &otherFields,
                    const QList<BmiKineticsCompInfo> &components, const BmiKineticsDataTables &tables);

    // A creation whose builder failed does nothing on any undo or redo; errorText says why.
    bool isInert() const;
    QString errorText() const;
    PdmSharedCurveGroup modelGroup() const;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    void bringIn(bool firstTime);
    void takeOut();

    bool m_remove = false;
    QPointer<PdmDataManager> m_dataManager;
    PdmSharedProject m_project;
    QString m_modelName;
    PdmSharedCurveGroup m_group;
    QList<PdmSharedCurveGroup> m_components;
    bool m_hasContent = false;
    BmiKineticsFieldValues m_descFields, m_otherFields;
    QList<BmiKineticsCompInfo> m_compInfos;
    BmiKineticsDataTables m_tables;
    bool m_inert = false;
    QString m_error;
};

// Creation or removal of one composition template.
class BMI_EXPORT BmiCommandKineticsTemplateAddDel : public PdmuUndoCommand
{
public:
    BmiCommandKineticsTemplateAddDel(bool remove, const QString &templateName, PdmDataManager *dataManager,
                                     const PdmSharedProject &project, const BmiKineticsFieldValues &fields,
                                     const QList<BmiKineticsCompInfo> &components,
                                     PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);

    bool isInert() const;
    QString errorText() const;
    PdmSharedCurveGroup templateGroup() const;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    void bringIn(bool firstTime);
    void takeOut();

    bool m_remove = false;
    QPointer<PdmDataManager> m_dataManager;
    PdmSharedProject m_project;
    QString m_name;
    PdmSharedCurveGroup m_group;
    BmiKineticsFieldValues m_fields;
    QList<BmiKineticsCompInfo> m_components;
    bool m_inert = false;
    QString m_error;
};

// The shared step of the field commands: every field of the command stored, the new values on
// redo and the old ones, read when the command is built, on undo.
class BMI_EXPORT BmiKineticsFieldsCommand : public PdmuUndoCommand
{
public:
    void undo() override;
    void doRedo(bool firstTime) override;
    // Why the store refused a value at the last redo or undo (a name it does not take); empty
    // when it took them all.
    QString errorText() const;

protected:
    BmiKineticsFieldsCommand(const QString &text, int fieldCount, const BmiKineticsFieldValues &values,
                             PdmuUndoCommand *parent, QObject *widget);
    // False with the store's reason when it refused the value.
    virtual bool store(int field, const QVariant &value, QString *message) = 0;
    BmiKineticsFieldValues m_old;

private:
    void apply(const BmiKineticsFieldValues &values);
    int m_count;
    BmiKineticsFieldValues m_new;
    QString m_error;
};

// The descriptive fields 0-6 of a model (field 0 renames it).
class BMI_EXPORT BmiCommandKineticsUpdateDescFields : public BmiKineticsFieldsCommand
{
public:
    BmiCommandKineticsUpdateDescFields(const BmiKineticsModelPtr &model, const BmiKineticsFieldValues &values,
                                       PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);

protected:
    bool store(int field, const QVariant &value, QString *message) override;

private:
    BmiKineticsModelPtr m_model;
};

// The hydrogen index and the per-component frequency-factor flag.
class BMI_EXPORT BmiCommandKineticsUpdateOtherFields : public BmiKineticsFieldsCommand
{
public:
    BmiCommandKineticsUpdateOtherFields(const BmiKineticsModelPtr &model, const BmiKineticsFieldValues &values,
                                        PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);

protected:
    bool store(int field, const QVariant &value, QString *message) override;

private:
    BmiKineticsModelPtr m_model;
};

// The name of a template.
class BMI_EXPORT BmiCommandKineticsUpdateTemplateFields : public BmiKineticsFieldsCommand
{
public:
    BmiCommandKineticsUpdateTemplateFields(const BmiKineticsTemplatePtr &item, const BmiKineticsFieldValues &values,
                                           PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);

protected:
    bool store(int field, const QVariant &value, QString *message) override;

private:
    BmiKineticsTemplatePtr m_template;
};

// The component table of a model or of a template.
class BMI_EXPORT BmiCommandKineticsUpdateComp : public PdmuUndoCommand
{
public:
    BmiCommandKineticsUpdateComp(const BmiKineticsModelPtr &model, const QList<BmiKineticsCompInfo> &components,
                                 PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    BmiCommandKineticsUpdateComp(const BmiKineticsTemplatePtr &item, const QList<BmiKineticsCompInfo> &components,
                                 PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    void undo() override;
    void doRedo(bool firstTime) override;

private:
    void write(const QList<BmiKineticsCompInfo> &components);
    BmiKineticsModelPtr m_model;
    BmiKineticsTemplatePtr m_template;
    QList<BmiKineticsCompInfo> m_old, m_new;
};

// The activation-energy tables of a model's components, with components that appear or go.
// The groups it takes out are its own, kept while it lives and given back only to this model.
class BMI_EXPORT BmiCommandKineticsUpdateData : public PdmuUndoCommand
{
public:
    BmiCommandKineticsUpdateData(PdmDataManager *dataManager, const PdmSharedProject &project,
                                 const BmiKineticsModelPtr &model, const BmiKineticsDataTables &tables,
                                 PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    void undo() override;
    void doRedo(bool firstTime) override;

private:
    void apply(const BmiKineticsDataTables &from, const BmiKineticsDataTables &to);
    QPointer<PdmDataManager> m_dataManager;
    PdmSharedProject m_project;
    BmiKineticsModelPtr m_model;
    BmiKineticsDataTables m_old, m_new;
    QMap<QString, PdmSharedCurveGroup> m_removed;
};

// Writes a component table (name curve's group cleared and refilled inside one update block).
BMI_EXPORT void bmiKineticsWriteComponents(const BmiKineticsModelPtr &model, const BmiKineticsTemplatePtr &item,
                                           const QList<BmiKineticsCompInfo> &components);
// Rewrites one component's activation-energy table.
BMI_EXPORT void bmiKineticsWriteTable(const PdmSharedCurveGroup &component, const BmiKineticsDataTable &table);

#endif
