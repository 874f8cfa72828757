#ifndef PDMUSEMANTICCOMMANDS_H
#define PDMUSEMANTICCOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmSemantic.h"
#include "pdmuSetPropertyCommand.h"
#include "pdmuUndoCommand.h"
#include "unit.h"

#include <QList>
#include <QString>
#include <QStringList>

class PdmDataManager;

// Changes of the semantic catalogue, always children of a group whose text the user sees (their
// own text is empty). They apply while built (except the add, whose semantic is already in the
// catalogue) and again on every later redo; undo restores what they recorded.

// Records a semantic that was just added to the catalogue, and its father. Undo takes it out;
// a later redo puts it back under that father.
class PDMU_EXPORT PdmuAddSemanticCommand : public PdmuUndoCommand
{
public:
    PdmuAddSemanticCommand(PdmDataManager *manager, const PdmSharedSemantic &semantic,
                           PdmuUndoCommand *parent = nullptr);
    ~PdmuAddSemanticCommand() override;
    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmDataManager *m_manager;
    PdmSharedSemantic m_semantic;
    PdmSharedSemantic m_father;
    // Set by an undo that took the semantic out, so that only then a redo puts it back.
    bool m_removed = false;
};

// Takes a semantic out of the catalogue (its children move up to its father) and off the loaded
// curves and indexes that bear it. Undo puts it back under its father with its children below it
// and on those curves and indexes again. A semantic outside the catalogue changes nothing, now or
// later.
class PDMU_EXPORT PdmuDelSemanticCommand : public PdmuUndoCommand
{
public:
    PdmuDelSemanticCommand(PdmDataManager *manager, const PdmSharedSemantic &semantic,
                           PdmuUndoCommand *parent = nullptr);
    ~PdmuDelSemanticCommand() override;
    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmDataManager *m_manager;
    PdmSharedSemantic m_semantic;
    PdmSharedSemantic m_father;
    QList<PdmSharedSemantic> m_children;
    QList<PdmSharedCurve> m_curves;
    QList<PdmSharedIndex> m_indexes;
    bool m_applied = false;

    void setBearersSemantic(const PdmSharedSemantic &semantic);
};

// One command per edited property of a semantic. The semantic's refusals (data type or unit
// category of a semantic in use, a default unit outside the category) leave it unchanged.
class PDMU_EXPORT PdmuUpdSemanticPropertiesCommand
{
public:
    class SetName : public PdmuSetPropertyCommand<PdmSharedSemantic, QString>
    {
    public:
        SetName(const PdmSharedSemantic &semantic, const QString &name,
                PdmuUndoCommand *parent = nullptr);
    };

    class SetDescription : public PdmuSetPropertyCommand<PdmSharedSemantic, QString>
    {
    public:
        SetDescription(const PdmSharedSemantic &semantic, const QString &description,
                       PdmuUndoCommand *parent = nullptr);
    };

    class SetSystemUseOnly : public PdmuSetPropertyCommand<PdmSharedSemantic, bool>
    {
    public:
        SetSystemUseOnly(const PdmSharedSemantic &semantic, bool flag,
                         PdmuUndoCommand *parent = nullptr);
    };

    class SetCreatedByUser : public PdmuSetPropertyCommand<PdmSharedSemantic, bool>
    {
    public:
        SetCreatedByUser(const PdmSharedSemantic &semantic, bool flag,
                         PdmuUndoCommand *parent = nullptr);
    };

    class SetDataType : public PdmuSetPropertyCommand<PdmSharedSemantic, int>
    {
    public:
        SetDataType(const PdmSharedSemantic &semantic, int dataType,
                    PdmuUndoCommand *parent = nullptr);
    };

    // Undo restores the default unit too, which a change of category empties.
    class SetUnitCategory : public PdmuUndoCommand
    {
    public:
        SetUnitCategory(const PdmSharedSemantic &semantic, const QString &category,
                        PdmuUndoCommand *parent = nullptr);
        ~SetUnitCategory() override;
        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        PdmSharedSemantic m_semantic;
        QString m_oldCategory;
        Unit m_oldDefaultUnit;
        QString m_newCategory;
    };

    class SetDefaultUnit : public PdmuSetPropertyCommand<PdmSharedSemantic, Unit>
    {
    public:
        SetDefaultUnit(const PdmSharedSemantic &semantic, const Unit &unit,
                       PdmuUndoCommand *parent = nullptr);
    };

    class SetMnemOptions : public PdmuSetPropertyCommand<PdmSharedSemantic, QStringList>
    {
    public:
        SetMnemOptions(const PdmSharedSemantic &semantic, const QStringList &mnemonics,
                       PdmuUndoCommand *parent = nullptr);
    };

    class SetUnitAdjustScript : public PdmuSetPropertyCommand<PdmSharedSemantic, QString>
    {
    public:
        SetUnitAdjustScript(const PdmSharedSemantic &semantic, const QString &script,
                            PdmuUndoCommand *parent = nullptr);
    };

    class SetFather : public PdmuSetPropertyCommand<PdmSharedSemantic, PdmSharedSemantic>
    {
    public:
        SetFather(const PdmSharedSemantic &semantic, const PdmSharedSemantic &father,
                  PdmuUndoCommand *parent = nullptr);
    };
};

#endif
