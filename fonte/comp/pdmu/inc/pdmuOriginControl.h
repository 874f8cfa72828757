#ifndef PDMUORIGINCONTROL_H
#define PDMUORIGINCONTROL_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmOrigin.h"
#include "pdmuUndoCommand.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class PdmDataManager;

// The origin records of model objects: a root origin describes data as it entered the project,
// a derived one (its father a root) lists in "LastOperations" what was done to it since.
// The commands are children of the group that creates or changes the object and attach the
// origin only when that group is pushed.
class PDMU_EXPORT PdmuOriginControl
{
public:
    // Extra attributes given to a new or updated origin, set in list order.
    typedef QList<QPair<QString, QVariant>> AttributeList;

    // Operation kinds passed by the callers.
    enum Operation {
        AgpImport = 0,
        LasImport = 1,
        LisImport = 2,
        DlisImport = 3,
        TextImport = 4,
        IntegratedBaseImport = 5,
        ProjectImport = 6,
        UserInsertion = 7,
        LithologyMapping = 8,
        CurveTypeToNumeric = 9,
        CurveTypeToText = 10,
        NumericCurveGrouping = 11,
        CurveUnification = 12,
        CurveMove = 13,
        Resampling = 14,
        CurveSplit = 15,
        NDimensionalUngrouping = 16,
        SectionVertexChange = 17
    };

    // Lines kept in "LastOperations".
    static constexpr int maxLastOperations = 100;

    static QString commentKey();
    static QString srcTypeImportedFile();
    static QString srcTypeImportedCurveGroup();
    static QString lastOperationsKey();
    static QString mappingNameKey();
    static QString mappingCurveKey();

    // The attribute as text; null for a null origin or a missing attribute.
    static QString comment(const PdmSharedOrigin &origin);
    static QString importedFile(const PdmSharedOrigin &origin);
    static QString importedCurveGroup(const PdmSharedOrigin &origin);
    static QString mappingName(const PdmSharedOrigin &origin);
    static QString lithologyMappingCurve(const PdmSharedOrigin &origin);
    static QString lastOperations(const PdmSharedOrigin &origin);

    // Builds, as a child of parent, the command that gives the object a root origin (it has
    // none) or updates its origin, and returns that origin so that the caller may add further
    // attributes before pushing. Null, and nothing built, without a data manager or object, or
    // when the object names an origin that cannot be loaded. The father serves new origins only.
    static PdmSharedOrigin makeOriginCommand(PdmDataManager *dataManager,
                                             const PdmSharedObject &object, int srcType,
                                             int operation, PdmuUndoCommand *parent,
                                             const PdmSharedOrigin &father = PdmSharedOrigin(),
                                             const AttributeList &attributes = AttributeList());
    // A child of parent that stores the comment when it differs from the stored one (a missing
    // comment equals an empty one). Nothing for a null origin.
    static void makeCommentCommand(const PdmSharedOrigin &origin, const QString &comment,
                                   PdmuUndoCommand *parent);
    // Appends the operation's text as the newest line of "LastOperations", keeping the newest
    // maxLastOperations lines.
    static void appendLastOperation(const PdmSharedOrigin &origin, int operation);
    static QString operationText(int operation);

    // Registers a new origin and attaches it to the object on every redo, the push's included;
    // undo gives the object back the origin it had before (none).
    class PdmuAddOriginCommand : public PdmuUndoCommand
    {
    public:
        PdmuAddOriginCommand(PdmDataManager *dataManager, const PdmSharedObject &object,
                             int srcType, int operation, PdmSharedOrigin *origin,
                             PdmuUndoCommand *parent, const PdmSharedOrigin &father,
                             const AttributeList &attributes);
        ~PdmuAddOriginCommand() override;

        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        PdmDataManager *m_dataManager = nullptr;
        PdmSharedObject m_object;
        PdmSharedOrigin m_origin;
        PdmHandle<PdmOrigin> m_previous;
    };

    // A derived origin is updated in place (its values swap with a saved copy); a root origin
    // is replaced by a new derived origin whose father it becomes. Applied on every redo, the
    // push's included.
    class PdmuUpdateOriginCommand : public PdmuUndoCommand
    {
    public:
        PdmuUpdateOriginCommand(PdmDataManager *dataManager, const PdmSharedObject &object,
                                int srcType, int operation, PdmSharedOrigin *origin,
                                PdmuUndoCommand *parent, const AttributeList &attributes);
        ~PdmuUpdateOriginCommand() override;

        void undo() override;
        void doRedo(bool firstTime) override;

        // Source type, user, date, modified flag and the source's attributes onto the target.
        // With exact the target also loses the attributes the source lacks.
        static void copyOrigin(const PdmSharedOrigin &source, const PdmSharedOrigin &target,
                               bool exact = false);

    private:
        PdmDataManager *m_dataManager = nullptr;
        PdmSharedObject m_object;
        PdmSharedOrigin m_origin;
        PdmSharedOrigin m_saved;
        PdmSharedOrigin m_newValues;
        PdmSharedOrigin m_previous;
    };
};

#endif
