#ifndef BMICOMMANDS_H
#define BMICOMMANDS_H

#include "bmiExport.h"

#include "pdm.h"
#include "pdmuUndoCommand.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class LithologyManagerBase;
class PdmBaseObject;
class PdmDataManager;

// Adds a 1-D model with its fourteen tables (remove false) or removes it with everything that
// names it. The constructor performs its step; the first redo does nothing; later redos repeat
// the step and undo performs the other one. The command holds the tables while they are out of
// the project.
class BMI_EXPORT BmiCommandAddDelModel : public PdmuUndoCommand
{
public:
    BmiCommandAddDelModel(bool remove, PdmDataManager *dataManager, LithologyManagerBase *lithologyManager,
                          const PdmSharedProject &project, const QString &modelName,
                          const QList<PdmSharedCurveGroup> &tables, PdmuUndoCommand *parent = nullptr,
                          QObject *widget = nullptr);
    ~BmiCommandAddDelModel() override;

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    void addStep(bool firstTime);
    void removeStep();
    void registerLithologies(bool add);

    bool m_remove;
    PdmDataManager *m_dataManager;
    LithologyManagerBase *m_lithologyManager;
    PdmSharedProject m_project;
    QString m_modelName;
    QList<PdmSharedCurveGroup> m_tables;
    PdmSharedWell m_well;
    QMap<QString, QVariant> m_savedAttributes;
    QSet<QString> m_multiModels;
};

// The outcome of a run in the model's attributes: the two flags and the report. Writes the new
// values on every redo, the first included; undo writes back those found at construction. The
// model's attribute group is looked up by name each time: a removal and its undo give the model
// a new group.
class BMI_EXPORT CommandModelingReportWrite : public PdmuUndoCommand
{
    Q_OBJECT

public:
    CommandModelingReportWrite(const PdmSharedProject &project, const QString &modelName, bool executed,
                               bool generationProcessed, const QString &report, PdmuUndoCommand *parent = nullptr,
                               QObject *widget = nullptr, int tag = 0);
    ~CommandModelingReportWrite() override;

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    void write(bool executed, bool generationProcessed, const QString &report);

    PdmSharedProject m_project;
    QString m_modelName;
    bool m_newExecuted;
    bool m_newGenerationProcessed;
    QString m_newReport;
    bool m_oldExecuted;
    bool m_oldGenerationProcessed;
    QString m_oldReport;
};

// Adds (remove false) or removes a Multi-1D model with its two tables; the change is made by
// the first redo.
class BMI_EXPORT BmiCommandAddDelMultiModel : public PdmuUndoCommand
{
public:
    BmiCommandAddDelMultiModel(bool remove, PdmDataManager *dataManager, const PdmSharedProject &project,
                               const QString &name, const QList<PdmSharedCurveGroup> &tables,
                               PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~BmiCommandAddDelMultiModel() override;

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    void add(bool firstTime);
    void remove(bool firstTime);

    bool m_remove;
    PdmDataManager *m_dataManager;
    PdmSharedProject m_project;
    QString m_name;
    QList<PdmSharedCurveGroup> m_tables;
    QMap<QString, QVariant> m_savedAttributes;
};

// The member list of a Multi-1D model; set by the constructor.
class BMI_EXPORT BmiCommandSelectMultiModels : public PdmuUndoCommand
{
public:
    BmiCommandSelectMultiModels(const PdmSharedProject &project, const QString &multiName,
                                const QStringList &names, PdmuUndoCommand *parent = nullptr,
                                QObject *widget = nullptr);
    ~BmiCommandSelectMultiModels() override;

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    PdmSharedProject m_project;
    QString m_multiName;
    QStringList m_before;
    QStringList m_after;
};

// The well of a 1-D model; set by every redo.
class BMI_EXPORT BmiCommandAssociateWellModel : public PdmuUndoCommand
{
public:
    BmiCommandAssociateWellModel(const PdmSharedProject &project, const QString &modelName, PdmId before,
                                 PdmId after, PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~BmiCommandAssociateWellModel() override;

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    void apply(PdmId wellId);

    PdmSharedProject m_project;
    QString m_modelName;
    PdmId m_before;
    PdmId m_after;
};

// Renames a 1-D model (multi false) or a Multi-1D model; every redo renames, undo renames
// back. A refused rename changes nothing.
class BMI_EXPORT BmiCommandRenameModel : public PdmuUndoCommand
{
public:
    BmiCommandRenameModel(const PdmSharedProject &project, const QString &oldName, const QString &newName,
                          PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~BmiCommandRenameModel() override;

    void doRedo(bool firstTime) override;
    void undo() override;

protected:
    virtual bool rename(const QString &from, const QString &to);

    PdmSharedProject m_project;
    QString m_oldName;
    QString m_newName;
};

class BMI_EXPORT BmiCommandRenameMultiModel : public BmiCommandRenameModel
{
public:
    BmiCommandRenameMultiModel(const PdmSharedProject &project, const QString &oldName, const QString &newName,
                               PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~BmiCommandRenameMultiModel() override;

protected:
    bool rename(const QString &from, const QString &to) override;
};

#endif
