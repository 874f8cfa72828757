/*
 * Copies the lithologies, wells, layers and markers ticked in a tree from one project to another
 * as a single undo entry. selection() turns the ticks into a Selection, and run() carries it out
 * in a fixed order: lithologies, wells, then layers and markers. Lithologies go first because they
 * yield the curve values, with codes translated to the destination's, that the well copies need.
 * The commands share one parent, so a cancelled run or a source that changes midway can be taken
 * back whole. step() is called after each item and is where both kinds of stop are noticed.
 */
#include "importFromProject.h"

#include "callStack.h"

#include "importUtils.h"
#include "lithology.h"
#include "lithologyManager.h"
#include "lithologyTreeModel.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmMarkerUpdBaseObjectCommand.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmuAddCommands.h"
#include "pdmuAttributeGroupCommands.h"
#include "pdmuLayerCommand.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"
#include "project.h"
#include "unit.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include <cmath>
#include <memory>

namespace {

QString ifpTr(const char *text)
{
    return QCoreApplication::translate("ImportFromProjectDlg", text);
}

// A partly checked item counts too: a folder with one of its three children checked must still be
// entered to find that child.
bool ifpMarked(const QModelIndex &index)
{
    const int state = index.data(Qt::CheckStateRole).toInt();
    return state == Qt::Checked || state == Qt::PartiallyChecked;
}

// Stricter than ifpMarked(): used for the marker and layer entries themselves, which have to be
// fully checked.
bool ifpChecked(const QModelIndex &index)
{
    return index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

QString ifpText(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).toString();
}

// Whether the chosen curve groups of a source well read whole (each group, its index and its
// curves); a part that cannot be read would be copied empty or left out without a word.
bool ifpReadsWhole(const PdmSharedWell &well, const QMap<QString, QStringList> &chosen, QString *why)
{
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        if (!group) {
            *why = handle.loadError();
            // A handle that gives no group and no error text is passed over; one with an error
            // fails the well even if its group was not chosen, since its name cannot be read to
            // tell.
            if (why->isEmpty())
                continue;
            return false;
        }
        // Only chosen groups have their data loaded, so damaged data in another group does not
        // hold the well back.
        if (chosen.contains(group->name()) && !group->loadData(why))
            return false;
    }
    return true;
}

// The project catalogue as the lithology commands change it; the tree model is rebuilt so that
// its views follow.
class IfpLithologyCatalogue : public PdmuLithologyCatalogue
{
public:
    explicit IfpLithologyCatalogue(LithologyManager *manager) : m_manager(manager) {}

    bool insertLithology(const PdmuLithology &l) override
    {
        if (!m_manager)
            return false;
        Lithology lithology(l.id, l.parentId, l.name, l.shortName, l.patternName, l.color);
        lithology.physicalProperties() = l.properties;
        // When the manager refuses the lithology, no view is refreshed and the caller gets false.
        if (!m_manager->addLithology(lithology, false))
            return false;
        changed();
        return true;
    }

    bool removeLithology(int id) override
    {
        if (!m_manager || !m_manager->removeLithology(id))
            return false;
        changed();
        return true;
    }

private:
    void changed()
    {
        if (m_manager->treeModel())
            m_manager->treeModel()->rebuild();
        emit m_manager->lithologiesChanged();
    }

    // Guarded pointer: the adapter can outlive its manager, and then the add and remove calls
    // return false instead of reaching a destroyed object.
    QPointer<LithologyManager> m_manager;
};

// One catalogue adapter per destination manager, living as long as the program: undo commands
// keep pointing at it after the dialog is gone.
PdmuLithologyCatalogue *ifpCatalogue(LithologyManager *manager)
{
    // Shared pointers because QMap needs values it can copy; the adapter's address stays the same
    // however the map grows, which commands holding it rely on.
    static QMap<LithologyManager *, std::shared_ptr<IfpLithologyCatalogue>> catalogues;
    auto it = catalogues.find(manager);
    if (it == catalogues.end())
        it = catalogues.insert(manager, std::make_shared<IfpLithologyCatalogue>(manager));
    return it.value().get();
}

} // namespace

// Equals the number of step() calls in a full run, as each entry makes one. Two wells, one layer,
// three markers and one lithology curve give 7, with progress values 0 to 6.
int ImportFromProject::Selection::size() const
{
    return int(wells.size() + layers.size() + markers.size() + lithologyCurves.size());
}

ImportFromProject::ImportFromProject(Project *destination, Project *source)
    : m_destination(destination), m_source(source)
{
}

QString ImportFromProject::sourceName() const
{
    const QString name = m_source ? m_source->name() : QString();
    // A source project without a name is called after its file, without folder or last extension.
    return name.isEmpty() ? QFileInfo(m_sourceFile).completeBaseName() : name;
}

QStringList ImportFromProject::excludedKeys()
{
    return {QStringLiteral("original_curve"), QStringLiteral("mapping_used"), QStringLiteral("mappings_done")};
}

// Expects the wells folder at row 0, the markers at row 1 and the layers at row 2, and returns an
// empty selection for a tree with fewer rows. Branches that are not marked are skipped whole.
ImportFromProject::Selection ImportFromProject::selection(const QAbstractItemModel *tree,
                                                          const PdmSharedProject &source)
{
    CALL_STACK_SCOPE("ImportFromProject::selection");
    Selection out;
    if (!tree || tree->rowCount() < 3)
        return out;
    // Markers and layers: type folders, then the checked objects under them.
    for (int folderRow : {1, 2}) {
        const QModelIndex folder = tree->index(folderRow, 0);
        if (!ifpMarked(folder))
            continue;
        for (int t = 0; t < tree->rowCount(folder); ++t) {
            const QModelIndex type = tree->index(t, 0, folder);
            if (!ifpMarked(type))
                continue;
            for (int o = 0; o < tree->rowCount(type); ++o) {
                const QModelIndex object = tree->index(o, 0, type);
                if (!ifpChecked(object))
                    continue;
                if (folderRow == 1) {
                    out.markers[ifpText(object)].append(ifpText(type));
                } else {
                    // One layer can stand under several type folders and is gathered into one
                    // entry: "A" checked under "X" and "Y" gives A with the list X, Y. The order
                    // matters later, as the first type creates the layer and the others are added
                    // to it.
                    QStringList &types = out.layers[ifpText(object)];
                    if (!types.contains(ifpText(type)))
                        types.append(ifpText(type));
                }
            }
        }
    }
    const QModelIndex wells = tree->index(0, 0);
    if (!ifpMarked(wells))
        return out;
    for (int w = 0; w < tree->rowCount(wells); ++w) {
        const QModelIndex wellItem = tree->index(w, 0, wells);
        if (!ifpMarked(wellItem))
            continue;
        QMap<QString, QStringList> groups;
        // Without a source project the well is still selected, but with no groups, because the
        // group loop needs the well.
        const PdmSharedWell well = source ? source->wellByName(ifpText(wellItem)) : PdmSharedWell();
        for (int g = 0; g < tree->rowCount(wellItem); ++g) {
            const QModelIndex groupItem = tree->index(g, 0, wellItem);
            // A marked group without curve rows is left out as well.
            if (!ifpMarked(groupItem) || tree->rowCount(groupItem) == 0 || !well)
                continue;
            // The last group of the name, as the tree cannot tell namesakes apart.
            PdmSharedCurveGroup group;
            for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
                const PdmSharedCurveGroup candidate = handle.data();
                if (candidate && candidate->name() == ifpText(groupItem))
                    group = candidate;
            }
            if (!group)
                continue;
            QStringList curves;
            for (int c = 0; c < tree->rowCount(groupItem); ++c) {
                const QModelIndex curveItem = tree->index(c, 0, groupItem);
                if (!ifpMarked(curveItem))
                    continue;
                curves.append(ifpText(curveItem));
                const PdmSharedCurve curve = group->curve(ifpText(curveItem));
                // Only curves with this semantic tag hold lithology codes, which have to be
                // translated between the two catalogues; other curves are just listed by name.
                if (!curve || !curve->semantic()
                    || curve->semantic()->tag() != QLatin1String("lithologyinternalcode"))
                    continue;
                auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
                if (!numeric)
                    continue;
                // The values are read through the data handle, so the curve has to be loaded
                // first; if no data comes, it is left out of the translation but stays in the
                // curve list.
                curve->loadData();
                if (!numeric->dataHandle().data())
                    continue;
                const QVector<double> values = numeric->dataHandle().data()->vector()->data();
                bool replaced = false;
                // One entry per curve object. Two group rows of the same name both lead to the
                // same last group, so its curve can be met twice; the values are then replaced,
                // not added, and size() counts it once.
                for (auto &entry : out.lithologyCurves) {
                    if (entry.first == curve) {
                        entry.second = values;
                        replaced = true;
                    }
                }
                if (!replaced)
                    out.lithologyCurves.append(qMakePair(curve, values));
            }
            groups.insert(ifpText(groupItem), curves);
        }
        out.wells.insert(ifpText(wellItem), groups);
    }
    return out;
}

// Called once for each finished item. Returns false when the work has to stop, because the source
// changed or the progress callback said so. Without a callback the run is never cancelled from
// here.
bool ImportFromProject::step()
{
    // Counted before any check, so the first call reports 0.
    const int value = m_counter++;
    if (sourceChanged())
        return false;
    return !m_progress || m_progress(value);
}

bool ImportFromProject::sourceChanged()
{
    // The answer sticks: once the source is found changed the check is not asked again, and only
    // the start of a new run() clears it. Without a check function the source counts as unchanged.
    if (!m_sourceChanged && m_sourceCheck)
        m_sourceChanged = m_sourceCheck();
    return m_sourceChanged;
}

// Returns how the import ended; errors may be null. Wells that could not be imported do not stop
// the others, they only add lines to the text.
ImportFromProject::Result ImportFromProject::run(const Selection &selection, bool unify, const Progress &progress,
                                                 QString *errors)
{
    CALL_STACK_SCOPE("ImportFromProject::run");
    m_progress = progress;
    m_counter = 0;
    // These members belong to one run; codes or patterns left from an earlier one would give wrong
    // translations or remove patterns this run did not add.
    m_lithologyCodes.clear();
    m_lithologyCodesSeen.clear();
    m_catalogueChanged = false;
    m_addedPatterns.clear();
    m_sourceChanged = false;
    // Checked before anything is built, so there is nothing to take back here.
    if (sourceChanged())
        return SourceChanged;
    auto *parent = new PdmuUndoCommand(ifpTr(QT_TRANSLATE_NOOP("ImportFromProjectDlg", "Importação de dado(s) do projeto ")) + sourceName());
    PdmuObjectCopier copier(m_destination->dataManager(), parent);
    PdmuObjectCopier::ReplacementValues translated;
    QString wellErrors;
    // The && chain is the order of work: a stage that returns false keeps the later ones from
    // starting. The translated values must be complete before importWells() reads them.
    const bool finished = importLithologies(selection, parent, &translated)
                          && importWells(selection, translated, &copier, parent, &wellErrors)
                          && importMarkersAndLayers(selection, unify, parent);
    // The source is checked once more after the last step, so a change during the final item also
    // discards the import.
    if (!finished || sourceChanged()) {
        // What was built is taken back; nothing reaches the undo history.
        parent->undo();
        delete parent;
        // The patterns came without a command: they go too.
        for (const QString &name : std::as_const(m_addedPatterns))
            m_destination->lithologyManager()->removePattern(name);
        if (m_catalogueChanged)
            m_destination->lithologyManager()->updatePatterns();
        // step() returns false for both reasons; the remembered flag tells them apart.
        return m_sourceChanged ? SourceChanged : Cancelled;
    }
    // Patterns and table are saved only now, past the point where a cancel would undo them. A
    // failed save adds to the error text and does not stop the import.
    if (m_catalogueChanged) {
        LithologyManager *lithology = m_destination->lithologyManager();
        QString error;
        if (!m_addedPatterns.isEmpty() && !lithology->savePatterns(m_addedPatterns, error))
            wellErrors += error + QLatin1Char('\n');
        error.clear();
        if (!lithology->saveTable(QString::fromLatin1(LithologyManager::kTableName), error))
            wellErrors += error + QLatin1Char('\n');
        lithology->updatePatterns();
    }
    if (errors)
        *errors = wellErrors;
    // No child command means nothing to undo, so no empty entry reaches the history. The error
    // text set above still tells which wells failed.
    if (parent->childCount() == 0) {
        delete parent;
        return NothingImported;
    }
    QString refusal;
    // A refusal replaces the collected well errors, since it concerns the import as a whole.
    if (!PdmuUndoManager::instance()->pushCommand(parent, &refusal)) {
        if (errors)
            *errors = refusal;
        return Refused;
    }
    return Imported;
}

// Matches lithologies by name, not by code. If the source has code 5 named "Arenito" and the
// destination has that name at 12, each 5 in the curve becomes 12. The result holds an entry for
// every selected lithology curve, changed or not. Returns false only when step() asks to stop.
bool ImportFromProject::importLithologies(const Selection &selection, PdmuUndoCommand *parent,
                                          PdmuObjectCopier::ReplacementValues *translated)
{
    CALL_STACK_SCOPE("ImportFromProject::importLithologies");
    if (selection.lithologyCurves.isEmpty())
        return true;
    const QMap<int, QString> sourceNames = m_source->lithologyManager()->lithologiesId2Name();
    for (const auto &entry : selection.lithologyCurves) {
        QVector<double> values = entry.second;
        const auto *numeric = qobject_cast<const PdmNumericCurve *>(entry.first.data());
        const PdmNumericVector *vector =
            numeric && numeric->dataHandle().data() ? numeric->dataHandle().data()->vector() : nullptr;
        // The values were copied when the selection was made; the curve's own missing marks can be
        // matched by index only while both have the same length.
        const bool sameLength = vector && vector->size() == values.size();
        for (int i = 0; i < values.size(); ++i) {
            const double value = values.at(i);
            // Missing samples stay missing, never a rock.
            if (!std::isfinite(value) || (sameLength && (vector->isNa(i) || !vector->isValid(i))))
                continue;
            // A double beyond the range of int cannot be converted with a defined result, so such
            // a value stays as it is.
            if (std::fabs(value) > 2147483647.0)
                continue;
            const int code = int(value);
            // Each code is resolved once per run, at its first sample in whichever curve comes
            // first; later samples go straight to the lookup below. This also keeps a code whose
            // lithology could not be added from being tried again for each sample.
            if (!m_lithologyCodesSeen.contains(code)) {
                m_lithologyCodesSeen.insert(code);
                // A code the source does not name is left as it is.
                if (sourceNames.contains(code)) {
                    const QString name = sourceNames.value(code);
                    // The lowest code of the name; a lithology copied for an earlier curve counts.
                    int target = -1;
                    for (auto it = m_destination->lithologyManager()->lithologyMap().cbegin();
                         it != m_destination->lithologyManager()->lithologyMap().cend(); ++it) {
                        if (it.value().name() == name) {
                            target = it.key();
                            break;
                        }
                    }
                    if (target < 0)
                        target = importLithology(code, parent);
                    // Codes that are the same on both sides get no entry, and a failed add (-1)
                    // gets none either; the lookup then finds nothing and the sample is unchanged.
                    if (target >= 0 && target != code)
                        m_lithologyCodes.insert(code, target);
                }
            }
            const auto found = m_lithologyCodes.constFind(code);
            if (found != m_lithologyCodes.cend())
                values[i] = double(found.value());
        }
        // Keyed by the address of the source curve, which stays valid because the selection holds
        // the curve.
        translated->insert(entry.first.data(), values);
        if (!step())
            return false;
    }
    return true;
}

// Adds one source lithology to the destination and returns its new code, or -1 when the source
// lacks it or the destination does not take it. Parents the destination lacks are brought first by
// recursion. The caller has already made sure that the name is not there.
int ImportFromProject::importLithology(int code, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ImportFromProject::importLithology");
    LithologyManager *destination = m_destination->lithologyManager();
    LithologyManager *source = m_source->lithologyManager();
    if (!source->lithologyMap().contains(code))
        return -1;
    const Lithology original = source->lithologyMap().value(code);
    int parentCode = original.parent();
    // -1 marks a lithology without a parent, so there is nothing to bring or translate.
    if (parentCode != -1) {
        const QString parentName = source->lithologiesId2Name().value(parentCode);
        if (!parentName.isEmpty()) {
            if (!destination->lithologiesNameAndId().contains(parentName)) {
                const int copied = importLithology(parentCode, parent);
                // The parent's translation is recorded too, since curve samples may use the
                // parent's code directly.
                if (copied >= 0 && copied != parentCode)
                    m_lithologyCodes.insert(parentCode, copied);
            }
            // Looked up again by name because the parent may just have been given a new code:
            // parent 3 in the source, copied as 41, makes the child's parent 41.
            parentCode = destination->lithologiesNameAndId().value(parentName, parentCode);
        }
    }
    const QString patternName = original.patternName();
    // A pattern of the same name in the destination is kept and used, even if it is drawn
    // differently.
    if (!patternName.isEmpty() && !destination->patterns().contains(patternName)) {
        if (const LithologyPattern *pattern = source->pattern(patternName)) {
            auto *copy = new LithologyPattern(*pattern);
            // The copy belongs to the destination project, so the location and path it had in the
            // source are not carried over.
            copy->setLocation(LithologyManagerBase::locationText(LithologyManagerBase::projectLocation));
            copy->setPath(QString());
            // A refused copy is still owned here and must be deleted. An accepted one is noted by
            // name, as no undo command covers it and run() has to save or remove it itself.
            if (destination->addPattern(copy, false))
                m_addedPatterns.append(copy->name());
            else
                delete copy;
        }
    }
    // The next free ordinary code: a forced add never replaces a lithology of the destination.
    int newCode = 1;
    // Reserved codes are passed over, so they cannot push the number up: ordinary codes 1, 4 and 7
    // give 8, and a catalogue without ordinary codes gives 1.
    for (auto it = destination->lithologyMap().cbegin(); it != destination->lithologyMap().cend(); ++it) {
        if (!Lithology::isReserved(it.key()))
            newCode = qMax(newCode, it.key() + 1);
    }
    PdmuLithology lithology;
    lithology.id = newCode;
    lithology.parentId = parentCode;
    lithology.name = original.name();
    lithology.shortName = original.shortname();
    lithology.patternName = patternName;
    lithology.color = original.color();
    lithology.properties = original.physicalProperties();
    new PdmuAddLithologyCommand(lithology, ifpCatalogue(destination), parent);
    // The command acts as soon as it is built, so the map already shows whether the lithology went
    // in. This is also why a second lithology of the same run gets the next number.
    if (!destination->lithologyMap().contains(newCode))
        return -1;
    m_catalogueChanged = true;
    return newCode;
}

// A well whose name exists in the destination receives the chosen groups; otherwise the well is
// copied with them. Unreadable wells are reported in errors and skipped. Each path through the
// loop calls step() once, which keeps the progress count in line with Selection::size().
bool ImportFromProject::importWells(const Selection &selection, const PdmuObjectCopier::ReplacementValues &translated,
                                    PdmuObjectCopier *copier, PdmuUndoCommand *parent, QString *errors)
{
    CALL_STACK_SCOPE("ImportFromProject::importWells");
    PdmDataManager *dm = m_destination->dataManager();
    const QStringList excluded = excludedKeys();
    const QString fileName = sourceName() + QStringLiteral(".zrn");
    for (auto entry = selection.wells.cbegin(); entry != selection.wells.cend(); ++entry) {
        QString error;
        const PdmSharedWell source = m_source->pdmProject()->wellByName(entry.key(), &error);
        // A well that does not read whole is not imported at all.
        QString unread;
        if (!error.isEmpty() || !source || !ifpReadsWhole(source, entry.value(), &unread)) {
            *errors += ifpTr(QT_TRANSLATE_NOOP("ImportFromProjectDlg", "Não foi possível importar dados do poço \"%1\"\n")).arg(entry.key());
            if (!step())
                return false;
            continue;
        }
        const PdmSharedWell existing = m_destination->pdmProject()->wellByName(entry.key());
        PdmuOriginControl::AttributeList attributes;
        attributes.append(qMakePair(PdmuOriginControl::srcTypeImportedFile(), QVariant(fileName)));
        if (existing) {
            const QStringList selected = entry.value().keys();
            // The group names already used in the well. Each name given below joins the set, so
            // two source groups of the same name also end up apart.
            QSet<QString> names;
            for (const PdmCurveGroupHandle &handle : existing->curveGroups()) {
                if (const PdmSharedCurveGroup group = handle.data())
                    names.insert(group->name());
            }
            QList<PdmSharedCurveGroup> groups;
            for (const PdmCurveGroupHandle &handle : source->curveGroups()) {
                const PdmSharedCurveGroup group = handle.data();
                if (group && selected.contains(group->name())) {
                    group->loadData();
                    groups.append(group);
                }
            }
            PdmuOriginControl::makeOriginCommand(dm, existing, 2, PdmuOriginControl::UserInsertion, parent,
                                                 PdmSharedOrigin(), attributes);
            for (const PdmSharedCurveGroup &group : groups) {
                const PdmSharedCurveGroup copy =
                    copier->copyCurveGroup(group, entry.value().value(group->name()), excluded, translated);
                if (!copy)
                    continue;
                QString name = copy->name();
                // Repeats until the name is free, as the next suffix may be taken too. The
                // existing group is neither replaced nor merged.
                while (names.contains(name))
                    name = ImportUtils::incrementNameSuffix(name);
                names.insert(name);
                copy->setName(name);
                // The copied group's attribute group has to be known to the well that receives it;
                // a copied group without one skips this.
                if (copy->attributeGroup().data())
                    existing->addAttributeGroup(copy->attributeGroup());
                new PdmuAddCurveGroupCommand(dm, existing, copy, parent);
                attributes.append(qMakePair(PdmuOriginControl::srcTypeImportedCurveGroup(), QVariant(name)));
                PdmuOriginControl::makeOriginCommand(dm, copy, 1, PdmuOriginControl::ProjectImport, parent,
                                                     PdmSharedOrigin(), attributes);
            }
        } else {
            // A zone whose limits the project would refuse (a damaged source) keeps its well out.
            QString badZones;
            // Checked before copyWell(), so a refused well leaves no command behind and the other
            // wells go on.
            for (const PdmZoneHandle &handle : source->zones()) {
                if (const PdmSharedZone zone = handle.data()) {
                    const QString why = PdmZone::limitsRefusal(zone->name(), zone->first(), zone->last());
                    if (!why.isEmpty())
                        badZones += why + QLatin1Char('\n');
                }
            }
            if (!badZones.isEmpty()) {
                *errors += ifpTr(QT_TRANSLATE_NOOP("ImportFromProjectDlg", "Não foi possível importar dados do poço \"%1\"\n"))
                               .arg(entry.key())
                           + badZones;
                if (!step())
                    return false;
                continue;
            }
            const PdmSharedWell copy = copier->copyWell(source, entry.value(), excluded, translated);
            if (copy) {
                new PdmuAddWellCommand(dm, m_destination->pdmProject(), copy, parent);
                // Made before the group attribute is appended, so the origin of the well names
                // only the source file.
                PdmuOriginControl::makeOriginCommand(dm, copy, 1, PdmuOriginControl::ProjectImport, parent,
                                                     PdmSharedOrigin(), attributes);
                // The empty value is a slot that the loop overwrites for each group; the origins
                // of a group and its curves thus carry the file and that group's name, not those
                // of earlier groups.
                attributes.append(qMakePair(PdmuOriginControl::srcTypeImportedCurveGroup(), QVariant(QString())));
                for (const PdmCurveGroupHandle &handle : copy->curveGroups()) {
                    const PdmSharedCurveGroup group = handle.data();
                    if (!group)
                        continue;
                    attributes.last().second = group->name();
                    PdmuOriginControl::makeOriginCommand(dm, group, 1, PdmuOriginControl::ProjectImport, parent,
                                                         PdmSharedOrigin(), attributes);
                    for (const QString &curveName : group->curveNames()) {
                        if (const PdmSharedCurve curve = group->curve(curveName))
                            PdmuOriginControl::makeOriginCommand(dm, curve, 1, PdmuOriginControl::ProjectImport,
                                                                 parent, PdmSharedOrigin(), attributes);
                    }
                }
            }
        }
        if (!step())
            return false;
    }
    return true;
}

// Returns the name unchanged when it is free. The result is reserved in the set at once, so a
// second call with the same name gives another one.
QString ImportFromProject::uniqueName(const QString &name, QSet<QString> *taken) const
{
    QString candidate = name;
    while (taken->contains(candidate))
        candidate = ImportUtils::incrementNameSuffix(candidate);
    taken->insert(candidate);
    return candidate;
}

// Sets the marker's depth in each destination well that has the same name as a source well; wells
// the destination lacks, or where the marker has no depth, are passed over. This is why run()
// imports the wells before the markers.
void ImportFromProject::copyDepths(const PdmSharedMarker &marker, const QString &key, PdmuUndoCommand *parent)
{
    // Depths travel in metres below sea level, so a marker keeps its elevation.
    const PdmDepthVisualizationMode seaLevel(PdmDepthVisualizationMode::SeaLevel, false);
    // Reading and writing use the same unit and the same depth mode, so the number needs no
    // conversion in between.
    const Unit metres(QStringLiteral("m"));
    for (const PdmSharedWell &well : marker->wells()) {
        if (!well)
            continue;
        const PdmSharedWell target = m_destination->pdmProject()->wellByName(well->name());
        double depth = 0.0;
        if (target && marker->depth(well, &depth, metres, seaLevel))
            new PdmuUpdMarker::setWellDepth(m_destination->markerManager(), key, target, depth, metres, seaLevel,
                                            parent);
    }
}

// The destination key of the marker brought over for a layer; empty when it was skipped.
QString ImportFromProject::bringMarker(const PdmSharedMarker &marker, bool unify, PdmuUndoCommand *parent,
                                       QSet<QString> *names, QSet<QString> *handled, bool *skipped)
{
    PdmMarkerManager *markers = m_destination->markerManager();
    QString name = marker->name();
    const PdmSharedMarker existing = markers->markerByName(name);
    QString key;
    *skipped = false;
    // The set holds the destination's object names. A name that is in use but finds no marker
    // cannot be created or reused, so the marker is skipped and the layer end is not set.
    if (names->contains(name)) {
        if (!existing) {
            *skipped = true;
            return QString();
        }
        if (unify) {
            // Unifying reuses the destination's marker; the source's depths, style and description
            // are then written onto it.
            key = existing->key();
        } else {
            // The source name is recorded, not the new one, because the marker loop in
            // importMarkersAndLayers() looks markers up by source name and would otherwise create
            // this one twice.
            handled->insert(name);
            name = uniqueName(name, names);
            const QStringList types = marker->types();
            auto *create = new PdmuUpdMarker::createMarker(markers, name, types.value(0), marker->attributeMap(),
                                                           parent);
            key = create->key();
        }
    } else {
        const QStringList types = marker->types();
        auto *create =
            new PdmuUpdMarker::createMarker(markers, name, types.value(0), marker->attributeMap(), parent);
        key = create->key();
        names->insert(name);
        handled->insert(name);
    }
    // A marker is created with its first type only, so the remaining ones are added here.
    if (marker->types().size() > 1)
        new PdmuUpdMarker::addTypeByName(markers, name, marker->types().mid(1), parent);
    copyDepths(marker, key, parent);
    // Empty style or description is not sent, so a unified marker keeps its own.
    if (!marker->styleText().isEmpty())
        new PdmMarkerUpdBaseObjectCommand::SetStyleByName(markers, name, marker->styleText(), parent);
    if (!marker->description().isEmpty())
        new PdmMarkerUpdBaseObjectCommand::SetDescriptionByName(markers, name, marker->description(), parent);
    // May differ from the source name; the caller has to link the layer to this one.
    return name;
}

// Layers go first because they bring their top and bottom markers along; those are noted in
// handled so that the marker loop does not repeat them. With unify, objects of the same name are
// updated in place, otherwise the copy gets a free name.
bool ImportFromProject::importMarkersAndLayers(const Selection &selection, bool unify, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ImportFromProject::importMarkersAndLayers");
    PdmMarkerManager *sourceMarkers = m_source->markerManager();
    PdmMarkerManager *markers = m_destination->markerManager();
    // A project without a marker manager has nothing to exchange here, which counts as finished
    // and not as cancelled.
    if (!sourceMarkers || !markers)
        return true;
    PdmLayerManager *sourceLayers = sourceMarkers->layerManager();
    PdmLayerManager *layers = markers->layerManager();
    // Local copies of the names in use, kept current by hand as names are given out below.
    QSet<QString> markerNames = markers->objectsByName();
    QSet<QString> layerNames = layers ? layers->objectsByName() : QSet<QString>();
    QSet<QString> handled;
    for (auto entry = selection.layers.cbegin(); entry != selection.layers.cend() && layers && sourceLayers;
         ++entry) {
        const PdmSharedLayer layer = sourceLayers->layerByName(entry.key());
        if (layer) {
            QString name = entry.key();
            const QStringList &types = entry.value();
            bool create = true;
            if (layerNames.contains(name)) {
                // No create command for a layer that is already there; the types, style,
                // description and ends below are still applied to it.
                if (unify)
                    create = false;
                else
                    name = uniqueName(name, &layerNames);
            } else {
                layerNames.insert(name);
            }
            if (create)
                new PdmuLayerCommand::createLayer(layers, name, types.value(0), layer->attributeMap(), parent);
            if (types.size() > 1)
                new PdmuLayerCommand::addTypeByName(layers, name, types.mid(1), parent);
            if (!layer->styleText().isEmpty())
                new PdmMarkerUpdBaseObjectCommand::SetStyleByName(layers, name, layer->styleText(), parent);
            if (!layer->description().isEmpty())
                new PdmMarkerUpdBaseObjectCommand::SetDescriptionByName(layers, name, layer->description(), parent);
            // Index 0 is the top and 1 the bottom, which is what end == 0 tells the command below.
            const PdmSharedMarker ends[2] = {layer->topMarker(), layer->bottomMarker()};
            for (int end = 0; end < 2; ++end) {
                // A source layer without this marker leaves the end alone, so a unified layer
                // keeps the one it had.
                if (!ends[end])
                    continue;
                bool skipped = false;
                const QString markerName = bringMarker(ends[end], unify, parent, &markerNames, &handled, &skipped);
                if (!skipped)
                    new PdmuLayerCommand::SetMarkerByName(layers, end == 0, name, markerName, parent);
            }
        }
        if (!step())
            return false;
    }
    for (auto entry = selection.markers.cbegin(); entry != selection.markers.cend(); ++entry) {
        const PdmSharedMarker marker = sourceMarkers->markerByName(entry.key());
        const PdmSharedMarker existing = markers->markerByName(entry.key());
        const bool present = markerNames.contains(entry.key());
        // Passed over are markers missing from the source, those already brought by a layer, and
        // those whose name is in use in the destination without a marker behind it. The last test
        // also guarantees that existing is not null where its key is read below.
        if (marker && !handled.contains(entry.key()) && !(present && !existing)) {
            QString name = entry.key();
            QString key;
            const QStringList types = marker->types();
            if (present && unify) {
                key = existing->key();
            } else {
                if (present)
                    name = uniqueName(name, &markerNames);
                else
                    markerNames.insert(name);
                auto *create =
                    new PdmuUpdMarker::createMarker(markers, name, types.value(0), marker->attributeMap(), parent);
                key = create->key();
            }
            if (!marker->styleText().isEmpty())
                new PdmMarkerUpdBaseObjectCommand::SetStyleByName(markers, name, marker->styleText(), parent);
            if (!marker->description().isEmpty())
                new PdmMarkerUpdBaseObjectCommand::SetDescriptionByName(markers, name, marker->description(),
                                                                        parent);
            if (types.size() > 1)
                new PdmuUpdMarker::addTypeByName(markers, name, types.mid(1), parent);
            // Depths are set by key, while style, description and types go by name; with a renamed
            // marker both must refer to the new one.
            copyDepths(marker, key, parent);
        }
        if (!step())
            return false;
    }
    return true;
}
