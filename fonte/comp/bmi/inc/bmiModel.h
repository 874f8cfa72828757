#ifndef BMIMODEL_H
#define BMIMODEL_H

#include "bmiExport.h"

#include "pdm.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class LithologyManagerBase;
class PdmBaseObject;
class PdmDataManager;

// The basin models of a project, made of ordinary data-model objects: a name in the project's
// name list, an attribute group "Modeling::Model::<name>" and fourteen project-level tables
// found by their position in the group's "GroupIds" (a Multi-1D model: its own list, group and
// two tables). Nothing here opens an undo command; the commands call these.

// Kinds of a model's tables, the position in "GroupIds".
enum BmiTableKind {
    BmiStratigraphy = 0,
    BmiPaleoBathymetry = 1,
    BmiHeatFlow = 2,
    BmiSurfaceTemperature = 3,
    BmiVitrinite = 4,
    BmiBoreholeTemperature = 5,
    BmiGeohistoryOutput = 6,
    BmiLayerOutput = 7,
    BmiLithologies = 8,
    BmiPatterns = 9,
    BmiSeaLevel = 10,
    BmiRockKinetics = 11,
    BmiGlobalParams = 12,
    BmiEventChart = 13,
    BmiTableKindCount = 14
};

BMI_EXPORT QString bmiKindName(int kind);
// Translated in the context "BmiMain".
BMI_EXPORT QString bmiKindTitle(int kind);
// The title of the first kind whose name begins the group's name; "Desconhecido" otherwise.
BMI_EXPORT QString bmiGroupKindTitle(const QString &groupName);
// "%1_%2" with the kind name and the model name.
BMI_EXPORT QString bmiTableName(int kind, const QString &modelName);
BMI_EXPORT QString bmiMultiTableName(int position, const QString &multiName);

// Name lists: joined with ";", read without empty parts. Id lists: each id followed by ";".
BMI_EXPORT QStringList bmiNameListFromText(const QString &text);
BMI_EXPORT QString bmiIdListText(const QList<PdmId> &ids);
BMI_EXPORT QList<PdmId> bmiIdListFromText(const QString &text);

// A name that a list joined with ";" keeps as it is: not blank, no ";". False with the
// user's message otherwise.
BMI_EXPORT bool bmiCheckModelName(const QString &name, QString *message);

// Reading a 1-D model.
BMI_EXPORT QStringList bmiModelNames(const PdmBaseObject *object);
BMI_EXPORT QStringList bmiModelNames(const PdmSharedProject &project);
BMI_EXPORT QSharedPointer<PdmBaseObject> bmiModelAttributeGroup(const PdmSharedProject &project, const QString &name);
BMI_EXPORT QVariant bmiModelAttribute(const PdmSharedProject &project, const QString &name, const QString &key);
BMI_EXPORT bool bmiModelSimulated(const PdmSharedProject &project, const QString &name);
BMI_EXPORT PdmId bmiModelWellId(const PdmSharedProject &project, const QString &name);
BMI_EXPORT PdmSharedWell bmiModelWell(const PdmSharedProject &project, const QString &name);
BMI_EXPORT QList<PdmId> bmiModelGroupIds(const PdmSharedProject &project, const QString &name);
BMI_EXPORT QMap<int, PdmId> bmiModelGroupMap(const PdmSharedProject &project, const QString &name);
// The model owning a table ("Modeling::ModelName").
BMI_EXPORT QString bmiModelName(const PdmBaseObject *table);
BMI_EXPORT bool bmiIsModelTable(const PdmBaseObject *object);

// Lookups.
// The table at a position of the model's "GroupIds"; null when the model or the table is
// missing, or the position lies outside the list.
BMI_EXPORT PdmSharedCurveGroup bmiModelGroup(const PdmSharedProject &project, const QString &modelName, int kind);
BMI_EXPORT QList<PdmSharedCurveGroup> bmiModelGroups(const PdmSharedProject &project, const QString &modelName);
BMI_EXPORT QStringList bmiModelNamesOfWell(const PdmSharedProject &project, const PdmSharedWell &well);
BMI_EXPORT QStringList bmiModelLayerNames(const PdmSharedProject &project, const QString &modelName);
BMI_EXPORT bool bmiAddModelAttributeGroup(const PdmSharedProject &project, PdmDataManager *dataManager,
                                          const QString &name);
BMI_EXPORT QList<PdmId> bmiMasterIds(const PdmBaseObject *object);
BMI_EXPORT PdmSharedCurveGroup bmiMasterCurveGroup(const PdmSharedProject &project, const PdmBaseObject *table);
BMI_EXPORT PdmSharedCurve bmiMasterCurve(const PdmSharedProject &project, const PdmBaseObject *table);
// The well curve of a path "well;group;curve" of ids; null when any part is missing.
BMI_EXPORT PdmSharedCurve bmiCurveFromIdPath(const PdmSharedProject &project, const QString &path);
BMI_EXPORT bool bmiHasMaster(const PdmSharedProject &project, const PdmBaseObject *table);

// Changing 1-D models; false and nothing changed when a precondition fails.
BMI_EXPORT bool bmiRegisterModel(const PdmSharedProject &project, const QString &name,
                                 const QList<PdmSharedCurveGroup> &tables, PdmDataManager *dataManager);
BMI_EXPORT bool bmiUnregisterModel(const PdmSharedProject &project, const QString &name,
                                   const QList<PdmSharedCurveGroup> &tables, PdmDataManager *dataManager);
// Refused when the new name is taken (also by an orphan attribute group) or not a valid name.
BMI_EXPORT bool bmiRenameModel(const PdmSharedProject &project, const QString &oldName, const QString &newName);
BMI_EXPORT void bmiRenameModelTables(const PdmSharedProject &project, const QString &oldName, const QString &newName);
BMI_EXPORT bool bmiRemoveModelAttributeGroup(const PdmSharedProject &project, const QString &name,
                                             PdmDataManager *dataManager);
BMI_EXPORT void bmiSetModelWell(const PdmSharedProject &project, const QString &name, const PdmSharedWell &well);

// The fourteen empty tables of a new model, in kind order, registered but in no project yet;
// empty with the message when the name is taken or a table cannot be built.
BMI_EXPORT QList<PdmSharedCurveGroup> bmiCreateModelGroups(const PdmSharedProject &project,
                                                           PdmDataManager *dataManager,
                                                           LithologyManagerBase *lithologyManager,
                                                           const QString &name, QString &errorText);

// Multi-1D models.
BMI_EXPORT QStringList bmiMultiModelNames(const PdmSharedProject &project);
BMI_EXPORT QSharedPointer<PdmBaseObject> bmiMultiModelAttributeGroup(const PdmSharedProject &project,
                                                                     const QString &name);
BMI_EXPORT QVariant bmiMultiModelAttribute(const PdmSharedProject &project, const QString &name, const QString &key);
BMI_EXPORT bool bmiSetMultiModelAttribute(const PdmSharedProject &project, const QString &name, const QString &key,
                                          const QVariant &value);
BMI_EXPORT QStringList bmiModelNamesOf(const PdmSharedProject &project, const QString &multiName);
BMI_EXPORT bool bmiSetModelNamesOf(const PdmSharedProject &project, const QString &multiName,
                                   const QStringList &names);
BMI_EXPORT QList<PdmId> bmiMultiModelGroupIds(const PdmSharedProject &project, const QString &name);
BMI_EXPORT QMap<int, PdmId> bmiMultiModelGroupMap(const PdmSharedProject &project, const QString &name);
BMI_EXPORT PdmSharedCurveGroup bmiMultiModelGroup(const PdmSharedProject &project, const QString &name, int position);
BMI_EXPORT QList<PdmSharedCurveGroup> bmiMultiModelGroups(const PdmSharedProject &project, const QString &name);
BMI_EXPORT QList<PdmSharedCurveGroup> bmiCreateMultiModelTables(const PdmSharedProject &project,
                                                                PdmDataManager *dataManager, const QString &name,
                                                                QString &errorText);
BMI_EXPORT bool bmiAddMultiModelAttributeGroup(const PdmSharedProject &project, const QString &name,
                                               PdmDataManager *dataManager);
BMI_EXPORT bool bmiRegisterMultiModel(const PdmSharedProject &project, const QString &name,
                                      const QList<PdmSharedCurveGroup> &tables, PdmDataManager *dataManager);
BMI_EXPORT bool bmiUnregisterMultiModel(const PdmSharedProject &project, const QString &name,
                                        const QList<PdmSharedCurveGroup> &tables, PdmDataManager *dataManager);
BMI_EXPORT bool bmiRenameMultiModel(const PdmSharedProject &project, const QString &oldName, const QString &newName);
BMI_EXPORT void bmiRenameMultiModelTables(const PdmSharedProject &project, const QString &oldName,
                                          const QString &newName);

#endif
