/*
 * Writes the groups chosen in LisFile objects into wells of the project, gathering all commands
 * under one undo macro. For each file, run() finds or creates the well, lets importGroup build the
 * groups one at a time, and then applies the steps that concern the whole well. The caller
 * receives the macro, or null when nothing was done. The lists of failed files, empty files and
 * other remarks are reset at each run, so they describe the last one only.
 */
#include "lisImportRunner.h"

#include "callStack.h"
#include "importDataVectors.h"
#include "importUtils.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmOrigin.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "unit.h"

namespace {
// The curve group's name: the logical file's name without the blanks that pad its name field
// before the file number ("LIS1  .001" gives "LIS1.001").
QString lisRunnerGroupName(const QString &fileName)
{
    // The last dot separates the file number, so earlier dots stay part of the name.
    const int dot = int(fileName.lastIndexOf(QLatin1Char('.')));
    if (dot < 0)
        return fileName.trimmed();
    const QString name = fileName.left(dot).trimmed() + QLatin1Char('.') + fileName.mid(dot + 1).trimmed();
    // A name made of nothing but blanks around a dot would shrink to "."; it is returned unchanged
    // instead.
    return name == QLatin1String(".") ? fileName : name;
}
} // namespace

LisImportRunner::LisImportRunner(PdmDataManager *dataManager, const PdmSharedProject &project,
                                 LithologyManager *lithology, const QString &configFolder)
    : m_dataManager(dataManager), m_project(project), m_lithology(lithology),
      m_configFolder(configFolder)
{
    CALL_STACK_SCOPE("LisImportRunner::LisImportRunner");
}

QStringList LisImportRunner::failedFiles() const
{
    CALL_STACK_SCOPE("LisImportRunner::failedFiles");
    return m_failedFiles;
}

QStringList LisImportRunner::emptyFiles() const
{
    CALL_STACK_SCOPE("LisImportRunner::emptyFiles");
    return m_emptyFiles;
}

// Whether a group to import holds samples.
static bool lisRunnerGivesGroup(const LisFile &file)
{
    // The index has one value per row, so an empty one means there is nothing to import. The
    // temporary curve lives until the end of this expression, which is long enough for values().
    for (const QString &group : file.groupNames())
        if (!file.isGroupDiscarded(group) && !file.indexCurve(group).values().empty())
            return true;
    return false;
}

// Goes on with the next file when one fails. A file that is invalid or has no samples to give goes
// to emptyFiles(), and one for which no well was obtained goes to failedFiles().
PdmuUndoCommand *LisImportRunner::run(const QList<const LisFile *> &files,
                                      const QMap<QString, QString> &fileWells,
                                      const ImportOptions &options)
{
    CALL_STACK_SCOPE("LisImportRunner::run");
    m_failedFiles.clear();
    m_emptyFiles.clear();
    m_droppedElevations.clear();
    m_unplacedWells.clear();
    m_renamedCurves.clear();
    auto *macro = new PdmuUndoCommand(tr("Importação de arquivo(s) LIS"));
    for (const LisFile *file : files) {
        // Checked before the well is looked up, so a file with nothing to import does not leave a
        // new, empty well behind.
        if (!file->isValid() || !lisRunnerGivesGroup(*file)) {
            m_emptyFiles << file->fileName();
            continue;
        }
        // Shared by findOrCreateWell and the importGroup calls for this file. importGroup adds
        // each name it uses, so two groups of one file cannot get the same name.
        QSet<QString> groupNames;
        const PdmSharedWell well = ImportUtils::findOrCreateWell(
            file->fileName(), ImportUtils::LisFile, fileWells.value(file->path()),
            m_dataManager, m_project, &groupNames, macro);
        if (!well) {
            m_failedFiles << file->fileName();
            continue;
        }
        bool created = false;
        const PdmSharedAttributeGroup wellGroup =
            ImportUtils::wellGlobalAttrGroup(well, &created, m_dataManager, macro);
        // Collects the well's own attribute group first and then that of each imported group, for
        // setVerticalDepthSemantic.
        QList<PdmSharedAttributeGroup> fileGroups;
        if (wellGroup)
            fileGroups << wellGroup;
        QList<PdmSharedCurveGroup> imported;
        for (const QString &group : file->groupNames()) {
            if (!file->isGroupDiscarded(group))
                importGroup(*file, group, well, &groupNames, options, macro, &fileGroups, &imported);
        }
        // These steps follow the groups because elevations and position are taken from attributes,
        // and the constants of the groups may supply them.
        ImportUtils::copyTypicalWellAttributes(m_configFolder, well, m_dataManager, macro);
        ImportUtils::setWellElevationsFromAttributes(m_dataManager, well,
                                                     options.overwriteAttributes, macro, &m_droppedElevations);
        ImportUtils::setVerticalDepthSemantic(m_dataManager, fileGroups, imported, macro);
        ImportUtils::setWellPositionFromAttributes(well, m_project, macro, &m_unplacedWells);
    }
    // Commands attach themselves to the macro as children. Without children there is nothing to
    // undo, so the macro is deleted and null tells the caller not to push it.
    if (macro->childCount() == 0) {
        delete macro;
        return nullptr;
    }
    return macro;
}

// Builds the curve group on its own, with origin, attributes, index and curves, and only then
// creates the command that adds it to the well.
void LisImportRunner::importGroup(const LisFile &file, const QString &groupName,
                                  const PdmSharedWell &well, QSet<QString> *groupNames,
                                  const ImportOptions &options, PdmuUndoCommand *macro,
                                  QList<PdmSharedAttributeGroup> *fileGroups,
                                  QList<PdmSharedCurveGroup> *imported)
{
    CALL_STACK_SCOPE("LisImportRunner::importGroup");
    PdmDataManager *dm = m_dataManager;
    // name is just the label used in the well. groupName must stay as it is, because it is the key
    // for each call on file.
    QString name = lisRunnerGroupName(groupName);
    while (groupNames->contains(name))
        name = ImportUtils::incrementNameSuffix(name);
    groupNames->insert(name);
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    // The origin records a LIS file (the well's origin of the same import does too).
    const PdmuOriginControl::AttributeList entries = {
        qMakePair(PdmuOriginControl::srcTypeImportedFile(), QVariant(file.fileName())),
        qMakePair(PdmuOriginControl::srcTypeImportedCurveGroup(), QVariant(groupName))};
    const PdmSharedOrigin origin = PdmuOriginControl::makeOriginCommand(
        dm, group, 1, ImportUtils::LisFile, macro, PdmSharedOrigin(), entries);
    // The index and all curves of the group share this one origin, so it is made before them.
    const PdmHandle<PdmOrigin> originHandle(origin);

    const PdmSharedAttributeGroup attributes =
        ImportUtils::createCurveGroupAttrGroup(group, well, dm, macro);
    // The constants go in first, so that the semantics here and the index datum further down find
    // them among the attributes.
    file.addConstantAttributes(groupName, attributes, options.overwriteAttributes, dm, macro);
    ImportUtils::associatePropertiesSemantics(attributes, dm->semanticManager(), macro);
    if (attributes)
        fileGroups->append(attributes);

    // This local copy keeps the values alive while the references from values() are used below.
    const LisCurve indexCurve = file.indexCurve(groupName);
    PdmSharedIndex index;
    if (file.hasSequentialIndex(groupName)) {
        // A sequential index stores only its number of points; it gets no unit and no semantic.
        auto *raw = new PdmSequentialIndex(indexCurve.getName(), PdmId());
        raw->setNumPoints(int(indexCurve.values().size()));
        index = dm->createShared<PdmIndex>(raw);
    } else {
        auto *raw = new PdmNumericIndex(indexCurve.getName(), PdmId());
        raw->setData(importNumericData(dm, indexCurve.values(), false, false));
        if (!indexCurve.getUnit().isEmpty())
            raw->setUnit(Unit(indexCurve.getUnit()));
        if (indexCurve.semantic())
            raw->setSemantic(indexCurve.semantic());
        index = dm->createShared<PdmIndex>(raw);
    }
    index->setOrigin(originHandle);
    // A group that does not accept its index is left out: the return comes before the command that
    // adds it and before the entry in imported.
    if (!group->setIndex(index, group))
        return;
    // Called after setIndex, when the index already belongs to the group.
    ImportUtils::setIndexDatumFromLogReference(dm, attributes, index, options.overwriteAttributes,
                                               macro);

    // Names used so far in this group. Discarded curves are skipped before uniqueCurveName, so
    // they neither take a name nor cause a rename.
    QSet<QString> names;
    for (const LisCurve &curve : file.groupCurves(groupName)) {
        if (curve.discarded())
            continue;
        auto *raw = new PdmNumericCurve(
            ImportUtils::uniqueCurveName(curve.getName(), &names, file.fileName(), name, &m_renamedCurves), PdmId());
        raw->setData(importNumericData(dm, curve.values(), false));
        raw->setOrigin(originHandle);
        raw->setNaValue(true, importInvalidValue);
        // Without a unit text the curve keeps its default unit instead of one made from an empty
        // string.
        if (!curve.getUnit().isEmpty())
            raw->setUnit(Unit(curve.getUnit()));
        if (curve.semantic())
            raw->setSemantic(curve.semantic());
        group->addCurve(dm->createShared<PdmCurve>(raw), group);
    }
    // The command hangs on the macro, so its pointer is not kept. The group is complete by now,
    // and the lithology mapping below works on its finished curves.
    new PdmuAddCurveGroupCommand(dm, well, group, macro);
    if (!options.lithologyMapping.isEmpty())
        ImportUtils::doLithoMapping(m_lithology, options.lithologyMapping, group, macro,
                                    options.lithologyMode);
    // Only groups that got this far are listed, so setVerticalDepthSemantic does not see one that
    // was left out.
    imported->append(group);
}
