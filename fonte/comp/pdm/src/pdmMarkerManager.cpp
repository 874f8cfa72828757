/*
 * Keeps a project's markers in two curve groups: MarkerData for names, types, styles and
 * attributes, MarkerDepth for the depth of a marker in a well. setupComponent finds or makes both
 * groups, then populateMarkers builds the indexes that later queries and edits use. m_depthLines
 * leads from marker key and well id to a line, which m_depthRows turns into the present row, so
 * row numbers may shift between calls. Depths are stored as measured metres from sea level:
 * toStored converts on the way in, PdmStoredDepthReader on the way out. The depths of a well taken
 * out of the project are parked until it returns.
 */
#include "pdmMarkerManager.h"

#include "callStack.h"
#include "pdmCatalogueCommon.h"
#include "pdmCatalogueRows.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmLayerManager.h"
#include "pdmQuery.h"
#include "unitConverter.h"

#include <QBrush>
#include <QHash>
#include <QSet>
#include <QStandardItemModel>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The order is shared with the columns array in readGroup: place 0 here is read into nameColumn,
// place 5 into idColumn. A name added or moved here needs the same change there and in the counts
// of 6 passed with it.
const char *const kMarkerDataColumns[6] = {"markerName", "markerDescription", "markerStyle",
                                           "markerType", "markerData", "markerId"};
const char *const kMarkerDepthTextColumns[2] = {"depthMarkerId", "depthWellId"};

QString pdmMarkerDefaultStyle()
{
    return defaultEditorStyleText();
}

typedef PdmCatalogueDepthEntry<PdmSharedMarker> PdmMarkerDepthEntry;

// Stored depths (m below sea level) in a well, read in a unit and datum: the converter and the
// datum shift set up once for every depth read.
class PdmStoredDepthReader
{
public:
    // The well is kept by reference, so the shared pointer passed in must outlive the reader. It
    // must be non-null when the mode is vertical or has another datum than sea level. m_converter
    // is built from m_metres, which works because m_metres is declared before it.
    PdmStoredDepthReader(const PdmSharedWell &well, const Unit &unit, PdmDepthVisualizationMode mode)
        : m_well(well), m_vertical(mode.isVertical()), m_metres(QStringLiteral("m")),
          m_converter(!unit.isNull() && m_metres.canConvertTo(unit) ? UnitConverter(m_metres, unit) : UnitConverter())
    {
        // The shift is asked for in the output unit, since read() adds it after the unit
        // conversion; with no unit given it is in metres. For sea level m_shiftKnown stays true
        // from its initialiser and no shift is added.
        m_shifted = mode.datum() != PdmDepthVisualizationMode::SeaLevel;
        if (m_shifted)
            m_shift = well->toDatum(PdmDepthVisualizationMode(mode.datum()),
                                    PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel),
                                    !unit.isNull() ? unit : m_metres, &m_shiftKnown);
    }

    // False when the datum shift cannot be computed or the trajectory does not reach the depth.
    bool read(double stored, double *depth) const
    {
        double value = stored;
        // Asked as vertical depth, the stored measured depth goes along the trajectory.
        if (m_vertical) {
            value = catalogueVerticalDepth(m_well, stored);
            if (!std::isfinite(value))
                return false;
        }
        if (!m_shiftKnown)
            return false;
        // With a shift of 25 and metres throughout, a stored 1000 comes out as 1025. *depth is
        // written on success alone.
        value = m_converter.convert(value);
        *depth = m_shifted ? value + m_shift : value;
        return true;
    }

private:
    const PdmSharedWell &m_well;
    bool m_vertical;
    Unit m_metres;
    UnitConverter m_converter;
    bool m_shifted = false;
    double m_shift = 0.0;
    bool m_shiftKnown = true;
};

} // namespace

PdmMarkerManager::PdmMarkerManager(QObject *parent)
    : PdmMarkerManagerBase(nullptr, parent), m_depthRows(new PdmCatalogueRows)
{
    CALL_STACK_SCOPE("PdmMarkerManager::PdmMarkerManager");
    addSystemAttributeLabel(QStringLiteral("_sys_age"), tr("Idade"));
}

// The order matters: the cleared rows are found through m_depthRows, so they have to go before it
// is deleted.
PdmMarkerManager::~PdmMarkerManager()
{
    CALL_STACK_SCOPE("PdmMarkerManager::~PdmMarkerManager");
    // A catalogue gone inside an edition leaves no cleared rows behind in the project.
    removeClearedDepthRows();
    delete m_layerManager;
    m_layerManager = nullptr;
    delete m_depthRows;
}

QString PdmMarkerManager::topSuffix()
{
    CALL_STACK_SCOPE("PdmMarkerManager::topSuffix");
    return tr("_Topo");
}

QString PdmMarkerManager::baseSuffix()
{
    CALL_STACK_SCOPE("PdmMarkerManager::baseSuffix");
    return tr("_Base");
}

QString PdmMarkerManager::incompleteDatumMessage()
{
    CALL_STACK_SCOPE("PdmMarkerManager::incompleteDatumMessage");
    return tr("datum do poço incompleto");
}

PdmLayerManager *PdmMarkerManager::layerManager() const
{
    CALL_STACK_SCOPE("PdmMarkerManager::layerManager");
    return m_layerManager;
}

// Looks up both groups before making either one, then prepares the data group, the depth group and
// the marker indexes in that order. It stops with false at the first failure, before the well
// signals are connected and the layer manager is built. The layer manager's own setup decides the
// final result.
bool PdmMarkerManager::setupComponent(const PdmSharedProject &pdmProject, PdmDataManager *manager,
                                      const void *patterns, QString *message)
{
    CALL_STACK_SCOPE("PdmMarkerManager::setupComponent");
    attachProject(pdmProject, manager);
    if (!project || !dataManager) {
        if (message)
            *message = tr("PDM: catálogo de marcadores sem projeto.");
        return false;
    }
    QString ignored;
    const PdmSharedCurveGroup data =
        PdmQuery::findProjectCurveGroup(project, dataManager, QStringLiteral("MarkerData"), &ignored);
    const PdmSharedCurveGroup depth =
        PdmQuery::findProjectCurveGroup(project, dataManager, QStringLiteral("MarkerDepth"), &ignored);
    // A group found alone is kept: only the missing one is made, so no name is ever doubled.
    if (data ? !readGroup(false, data, message) : !setupNewGroup(false, message))
        return false;
    if (depth ? !readGroup(true, depth, message) : !setupNewGroup(true, message))
        return false;
    populateMarkers();
    // Unique connections keep a second setup from doubling the slots. Doubled, removeWell would
    // run twice for one removal, and the second run would park an empty map over the depths saved
    // by the first.
    connect(project.data(), &PdmProject::wellAdded, this, &PdmMarkerManager::addWell,
            Qt::UniqueConnection);
    connect(project.data(), &PdmProject::wellRemoved, this, &PdmMarkerManager::removeWell,
            Qt::UniqueConnection);
    delete m_layerManager;
    m_layerManager = new PdmLayerManager(this, patterns, this);
    return m_layerManager->setupComponent(project, dataManager, patterns, message);
}

// Builds the group, loads it and passes it through readGroup, so a new group ends up in the same
// state as one found in the project. It joins the project last: a group that fails on the way is
// not added.
bool PdmMarkerManager::setupNewGroup(bool depthGroup, QString *message)
{
    CALL_STACK_SCOPE("PdmMarkerManager::setupNewGroup");
    const QString groupName = depthGroup ? QStringLiteral("MarkerDepth") : QStringLiteral("MarkerData");
    QString error;
    const PdmSharedCurveGroup group =
        depthGroup ? pdmCatalogueNewGroup(dataManager, groupName, QStringLiteral("markerDepthIndex"),
                                          kMarkerDepthTextColumns, 2, &error)
                   : pdmCatalogueNewGroup(dataManager, groupName, QStringLiteral("markerGroupIndex"),
                                          kMarkerDataColumns, 6, &error);
    if (depthGroup) {
        PdmSharedNumericCurve value = dataManager->createShared(
            new PdmNumericCurve(QStringLiteral("depthInWell"), dataManager));
        value->setUnit(Unit(QStringLiteral("m")));
        group->addCurve(value, group, &error);
    }
    if (!group->loadData(&error)) {
        if (message)
            *message = tr("PDM: o grupo \"%1\" não pôde ser criado: %2").arg(groupName, error);
        return false;
    }
    if (!readGroup(depthGroup, group, message))
        return false;
    project->addCurveGroup(PdmCurveGroupHandle(group));
    return true;
}

// Adds missing columns, takes the column pointers and binds the group. For the data group
// pdmCatalogueReadGroup fills the six column members through the array of addresses; for the depth
// group it gets no columns, and the three are cast here. A column that is still absent makes the
// group Lacking.
bool PdmMarkerManager::readGroup(bool depthGroup, const PdmSharedCurveGroup &group, QString *message)
{
    CALL_STACK_SCOPE("PdmMarkerManager::readGroup");
    PdmSharedTextCurve *const columns[6] = {&nameColumn, &descriptionColumn, &styleColumn,
                                            &typeColumn, &dataColumn, &idColumn};
    QString what;
    QStringList made;
    if (depthGroup)
        pdmCatalogueAddMissingColumns(dataManager, group, kMarkerDepthTextColumns, 2, &made);
    else
        pdmCatalogueAddMissingColumns(dataManager, group, kMarkerDataColumns, 6, &made);
    // A depth group with a sequential index can be given its value column afterwards. It is filled
    // with noDepth for the length of the index, so it lines up with the id columns: 30 index
    // values give 30 rows. As noDepth is also set as the NA value, populateMarkers passes over
    // those rows.
    if (depthGroup && !group->curve(QStringLiteral("depthInWell")) && group->loadData()
        && pdmCast<PdmSequentialIndex>(group->index())) {
        const PdmSharedNumericCurve value = dataManager->createShared(
            new PdmNumericCurve(QStringLiteral("depthInWell"), dataManager));
        value->setUnit(Unit(QStringLiteral("m")));
        value->loadData();
        value->setNaValue(true, noDepth());
        PdmCurveGroup::appendCurveRows(value.data(), group->index()->numValues(), noDepth(), QString());
        if (group->addCurve(value, group))
            made.append(QStringLiteral("depthInWell"));
    }
    PdmCatalogueGroupRead read =
        depthGroup ? pdmCatalogueReadGroup(group, QStringLiteral("markerDepthIndex"), nullptr, nullptr, 0, &what)
                   : pdmCatalogueReadGroup(group, QStringLiteral("markerGroupIndex"), kMarkerDataColumns, columns, 6, &what);
    if (depthGroup && read == PdmCatalogueGroupRead::Read) {
        // Every depth column is taken before the first missing one is told.
        m_depthMarkerColumn = pdmCast<PdmTextCurve>(group->curve(QStringLiteral("depthMarkerId")));
        m_depthWellColumn = pdmCast<PdmTextCurve>(group->curve(QStringLiteral("depthWellId")));
        m_depthValueColumn = pdmCast<PdmNumericCurve>(group->curve(QStringLiteral("depthInWell")));
        what = !m_depthMarkerColumn ? QStringLiteral("depthMarkerId")
               : !m_depthWellColumn ? QStringLiteral("depthWellId")
               : !m_depthValueColumn ? QStringLiteral("depthInWell")
                                     : QString();
        if (!what.isEmpty())
            read = PdmCatalogueGroupRead::Lacking;
    }
    if (read != PdmCatalogueGroupRead::Read) {
        if (message)
            *message = read == PdmCatalogueGroupRead::Unreadable
                           ? tr("PDM: o grupo \"%1\" não pôde ser lido: %2").arg(group->name(), what)
                           : tr("PDM: o grupo \"%1\" não tem a coluna \"%2\" esperada.").arg(group->name(), what);
        return false;
    }
    for (const QString &name : std::as_const(made))
        pdmCatalogueTellMade(tr("Catálogo de marcadores"), group->name(), name, message);
    if (depthGroup)
        pdmCatalogueBindGroup(group, tr("catálogo de marcadores"), kMarkerDepthTextColumns, 2,
                              {QStringLiteral("depthInWell")});
    else
        pdmCatalogueBindGroup(group, tr("catálogo de marcadores"), kMarkerDataColumns, 6);
    if (depthGroup) {
        m_depthGroup = group;
        m_depthRows->setGroup(group);
        return true;
    }
    objectRows->setGroup(group);
    return true;
}

// Builds m_depthLines from the depth rows. A row is skipped when its well is not in the project,
// its value is NA or not finite, or its marker is unknown; skipped rows stay in the group
// untouched.
void PdmMarkerManager::populateMarkers()
{
    CALL_STACK_SCOPE("PdmMarkerManager::populateMarkers");
    // Comes first because the loop below accepts a depth row if objects holds its key.
    registerStoredRows(QStringLiteral("marker"));
    // The depth rows in one pass: the last row of a (marker, well) pair wins. Each marker's
    // lines are found through a hash by its key, the ordered maps asked once a marker (they cost
    // a string compare a level, and every marker has a row for each of its wells).
    QSet<QString> wellIds;
    wellIds.reserve(project->wells().size());
    for (const PdmWellHandle &handle : project->wells())
        wellIds.insert(handle.id().toString());
    // Null for a key that names no marker. The maps' nodes stay where they are as others join.
    // Room for every marker at once: no rehash as they come.
    QHash<QString, QMap<QString, int> *> markerLines;
    markerLines.reserve(objects.size());
    const bool hasNa = m_depthValueColumn->hasNa();
    const double na = m_depthValueColumn->naValue();
    const int depthRowCount = int(m_depthMarkerColumn->size());
    // Bounded by both columns, so a shorter value column ends the pass early instead of being read
    // past its end.
    for (int row = 0; row < depthRowCount && row < m_depthValueColumn->size(); ++row) {
        const QString &key = m_depthMarkerColumn->value(row);
        const QString wellId = cell(m_depthWellColumn, row);
        if (!wellIds.contains(wellId))
            continue;
        const double value = m_depthValueColumn->value(row);
        if ((hasNa && value == na) || !std::isfinite(value))
            continue;
        auto found = markerLines.constFind(key);
        if (found == markerLines.constEnd())
            found = markerLines.insert(key, objects.contains(key) ? &m_depthLines[key] : nullptr);
        if (!found.value())
            continue;
        QMap<QString, int> &lines = *found.value();
        // One walk of the map: the place of the well's line is where an earlier row of the pair
        // stands, or where the new line goes (inserted there without a second walk).
        const int line = m_depthRows->lineOfRow(row);
        const auto at = lines.lowerBound(wellId);
        // Say rows 2 and 9 both hold marker A in well W: row 2 is registered first, then row 9
        // moves that line to m_staleDepthLines and takes its place. The older row stays in the
        // group until the pair is next set or cleared, or the marker is removed.
        if (at != lines.end() && at.key() == wellId) {
            m_staleDepthLines[key][wellId].append(at.value());
            at.value() = line;
        } else {
            lines.insert(at, wellId, line);
        }
    }
}

// An empty key makes the base object ask newObjectKey for one, so callers read the key back from
// the marker.
PdmSharedMarkerBaseObject PdmMarkerManager::newObject(const QString &key)
{
    CALL_STACK_SCOPE("PdmMarkerManager::newObject");
    return dataManager->createShared(new PdmMarker(this, key));
}

bool PdmMarkerManager::isLayerManager() const
{
    CALL_STACK_SCOPE("PdmMarkerManager::isLayerManager");
    return false;
}

QStringList PdmMarkerManager::objectKeys(const QStringList &types, const PdmSharedWell &well) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::objectKeys");
    return pdmCatalogueKeys(markersByDepth(types, well));
}

QString PdmMarkerManager::newObjectKey()
{
    CALL_STACK_SCOPE("PdmMarkerManager::newObjectKey");
    return nextFreeKey(QStringLiteral("marker"));
}

PdmSharedMarker PdmMarkerManager::marker(const QString &key) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::marker");
    return pdmCast<PdmMarker>(object(key));
}

PdmSharedMarker PdmMarkerManager::markerByName(const QString &markerName) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::markerByName");
    return pdmCast<PdmMarker>(objectByName(markerName));
}

QList<PdmSharedMarker> PdmMarkerManager::toMarkers(const QList<PdmSharedMarkerBaseObject> &list)
{
    CALL_STACK_SCOPE("PdmMarkerManager::toMarkers");
    return pdmCatalogueCast<PdmMarker>(list);
}

// Writes one marker into a row that its callers have appended beforehand. The key is read from the
// marker, since it may have been generated there. The style goes to the cell as text and to styles
// in parsed form; the two have to change together, or the cached style no longer matches the
// stored one.
void PdmMarkerManager::fillMarkerRow(int row, const PdmSharedMarker &marker, const QString &markerName,
                                     const QString &type, const QMap<QString, QString> &attributes,
                                     const QString &styleText)
{
    CALL_STACK_SCOPE("PdmMarkerManager::fillMarkerRow");
    const QString key = marker->key();
    registerRow(key, row, marker);
    setCell(idColumn, row, key);
    setCell(nameColumn, row, markerName);
    setCell(typeColumn, row, storedType(type));
    setAttributeMapAtRow(attributes, row);
    setCell(styleColumn, row, styleText);
    styles.insert(key, sharedSgStyleFromLuaText(styleText));
}

// Leaves the work to createObject, which gets the row-making step as a lambda. The lambda holds
// its captures by reference, so it is valid for the length of this call and must not be kept.
PdmSharedMarker PdmMarkerManager::createMarker(const QString &markerName, const QString &markerType,
                                               const QMap<QString, QString> &attributes,
                                               const QString &key, bool *created, bool quiet)
{
    CALL_STACK_SCOPE("PdmMarkerManager::createMarker");
    const CreationTexts texts{
        tr("Sem Tipo"), tr("Novo Marcador"), QStringLiteral("markerAddType"), tr("Alteração de marcador"),
        tr("Já existe um marcador com o nome especificado. Será adicionado um novo tipo a ele.")};
    const auto newRow = [&](const QString &trimmedName, const QString &type) {
        // Read before the append, since the old row count is the new row's index: with 40 rows,
        // the new marker gets row 40.
        const int row = objectRowCount();
        objectGroup()->appendRows(1, -999.0, QString());
        const PdmSharedMarker marker = pdmCast<PdmMarker>(newObject(key));
        fillMarkerRow(row, marker, trimmedName, type, attributes, pdmMarkerDefaultStyle());
        return PdmSharedMarkerBaseObject(marker);
    };
    return pdmCast<PdmMarker>(createObject(markerName, markerType, key, created, quiet, texts, newRow));
}

// Makes a batch of markers in one well. keys is both read and written: a usable given key is kept,
// another is replaced by a generated one. Depths are converted before rows are added, so one
// refused depth leaves both groups as they were.
bool PdmMarkerManager::createMarkers(const QStringList &names, const PdmSharedWell &well,
                                     const QList<double> &depthList, const Unit &unit,
                                     int datumKind, const QString &type,
                                     const QVector<QMap<QString, QString>> &attributes,
                                     QStringList *keys, QString *message)
{
    CALL_STACK_SCOPE("PdmMarkerManager::createMarkers");
    const PdmSharedCurveGroup dataGroup = objectGroup();
    if (!keys || !well || !dataGroup) {
        emit mmbObjectListUpdated();
        return false;
    }
    // The shortest list decides: 5 names, 5 keys and 3 depths make 3 markers. An empty attributes
    // list does not count and means no attributes for the whole batch.
    qsizetype count = std::min({names.size(), keys->size(), depthList.size()});
    if (!attributes.isEmpty())
        count = std::min(count, attributes.size());
    const int n = int(count);
    // The shift is the well's: checked once, and the whole batch refused when it cannot be had.
    QVector<double> stored(n, noDepth());
    for (int i = 0; i < n; ++i) {
        const double depth = depthList.at(i);
        // A missing or non-finite depth is not an error here: stored keeps noDepth, and the marker
        // is created without a depth row.
        if (depth == noDepth() || !std::isfinite(depth))
            continue;
        if (!toStored(well, depth, unit, datumKind, &stored[i], message))
            return false;
    }
    const QString wellId = well->id().toString();
    const int firstDataRow = objectRowCount();
    const int firstDepthRow = int(m_depthMarkerColumn->size());
    int depthRowCount = 0;
    for (int i = 0; i < n; ++i) {
        if (stored.at(i) != noDepth() && !m_depthLines.value(keys->at(i)).contains(wellId))
            ++depthRowCount;
    }
    QList<PdmSharedMarker> made;
    QList<bool> resurrected;
    {
        // The scope ends both update blocks before the first signal below, so listeners run when
        // the batch is complete.
        PdmCurveGroupUpdateBlock dataBlock(dataGroup);
        PdmCurveGroupUpdateBlock depthBlock(m_depthGroup);
        if (n > 0)
            dataGroup->appendRows(n, -999.0, QString());
        if (depthRowCount > 0)
            m_depthGroup->appendRows(depthRowCount, -999.0, QString());
        int depthRow = firstDepthRow;
        const QString styleText = pdmMarkerDefaultStyle();
        for (int i = 0; i < n; ++i) {
            const int row = firstDataRow + i;
            const QString given = keys->at(i);
            // A given key that a live marker holds already would break the table: take a new one.
            const bool useGiven = !given.isEmpty() && !objects.contains(given);
            PdmSharedMarker marker =
                dataManager->createShared(new PdmMarker(this, useGiven ? given : QString()));
            const QString key = marker->key();
            (*keys)[i] = key;
            fillMarkerRow(row, marker, names.at(i), type,
                          attributes.isEmpty() ? QMap<QString, QString>() : attributes.at(i), styleText);
            // An empty type files no type, as the empty cell reads back at the next opening.
            registerNewType(type, marker);
            if (stored.at(i) != noDepth()) {
                QMap<QString, int> &lines = m_depthLines[key];
                int target = -1;
                if (lines.contains(wellId)) {
                    target = m_depthRows->rowOfLine(lines.value(wellId));
                } else {
                    target = depthRow++;
                    lines.insert(wellId, m_depthRows->lineOfRow(target));
                }
                m_depthMarkerColumn->replace(target, key);
                m_depthWellColumn->replace(target, wellId);
                m_depthValueColumn->replace(target, stored.at(i));
            }
            made.append(marker);
            resurrected.append(useGiven);
        }
    }
    // For a marker the depth signals come before the updated and created ones. The resurrected
    // signal is last, for markers that kept the key they were given.
    for (int i = 0; i < made.size(); ++i) {
        const QString key = made.at(i)->key();
        if (stored.at(i) != noDepth()) {
            emit mmbObjectDepthChanged(key, wellId);
            emit made.at(i)->mboObjectDepthChanged(wellId);
        }
        emit mmbObjectUpdated(key);
        emit mmbObjectCreated(key);
        if (resurrected.at(i))
            emit mmbObjectResurrected(key);
    }
    emit mmbObjectListUpdated();
    return true;
}

// Takes the rows by value to sort them and drop repeats, then deletes consecutive runs from the
// bottom up, so the rows still to go keep their numbers. For 7, 3, 4, 3, 5 it removes one row at 7
// and then three rows starting at 3.
void PdmMarkerManager::removeRowSet(const PdmSharedCurveGroup &group, QVector<int> rows)
{
    CALL_STACK_SCOPE("PdmMarkerManager::removeRowSet");
    if (!group || rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    PdmCurveGroupUpdateBlock block(group);
    int end = rows.size() - 1;
    while (end >= 0) {
        int start = end;
        while (start > 0 && rows.at(start - 1) == rows.at(start) - 1)
            --start;
        if (rows.at(start) >= 0)
            group->removeRows(rows.at(start), rows.at(end) - rows.at(start) + 1);
        end = start - 1;
    }
}

void PdmMarkerManager::removeObject(const QString &key)
{
    CALL_STACK_SCOPE("PdmMarkerManager::removeObject");
    removeMarkers(QStringList{key});
}

// Unknown and repeated keys are skipped. The indexes are cleaned before the rows go, and the
// signals follow when both groups have lost their rows.
void PdmMarkerManager::removeMarkers(const QStringList &keyList)
{
    CALL_STACK_SCOPE("PdmMarkerManager::removeMarkers");
    QSet<QString> removed;
    QVector<int> dataRows;
    for (const QString &key : keyList) {
        if (!contains(key) || removed.contains(key))
            continue;
        removed.insert(key);
        m_depthLines.remove(key);
        m_staleDepthLines.remove(key);
        dataRows.append(forgetObject(key));
    }
    if (removed.isEmpty())
        return;
    // Every depth row of the keys, registered or not, in one pass.
    QVector<int> depthRows;
    // The column is scanned, not m_depthLines, because rows that populateMarkers left out, such as
    // those of a well outside the project, belong to the marker too. Left behind, they could be
    // picked up at a later load by a marker made again with the same key.
    const QVector<QString> &markerIds = m_depthMarkerColumn->data();
    for (int row = 0; row < markerIds.size(); ++row) {
        if (removed.contains(markerIds.at(row)))
            depthRows.append(row);
    }
    removeRowSet(m_depthGroup, depthRows);
    removeRowSet(objectGroup(), dataRows);
    const bool single = keyList.size() == 1;
    for (const QString &key : keyList) {
        // Taking the key out of the set makes a repeated key signal once and leaves out keys that
        // were not found. A list of one key gets the removed signal without the updated one.
        if (!removed.remove(key))
            continue;
        emit mmbObjectRemoved(key);
        if (!single)
            emit mmbObjectUpdated(key);
    }
    emit mmbObjectListUpdated();
}

QList<PdmSharedMarker> PdmMarkerManager::markersInWell(const PdmSharedWell &well) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::markersInWell");
    QList<PdmSharedMarker> result;
    const QString wellId = well ? well->id().toString() : QString();
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        if (!well || m_depthLines.value(it.key()).contains(wellId))
            result.append(pdmCast<PdmMarker>(it.value()));
    }
    return result;
}

// Like markersInWell, this treats a null well as no filter, while markersByDepth returns an empty
// list for it.
QList<PdmSharedMarker> PdmMarkerManager::markersOfType(const QString &type,
                                                       const PdmSharedWell &well) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::markersOfType");
    QList<PdmSharedMarker> result;
    const QString wellId = well ? well->id().toString() : QString();
    for (const PdmSharedMarkerBaseObject &object : objectsOfType(type)) {
        if (!well || m_depthLines.value(object->key()).contains(wellId))
            result.append(pdmCast<PdmMarker>(object));
    }
    return result;
}

QMap<QString, PdmSharedMarkerBaseObject> PdmMarkerManager::depthCandidates(const QStringList &typeList) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::depthCandidates");
    // With types, only their holders are looked at: the depth order of a type asks for every
    // well, and the whole catalogue per well would make that quadratic.
    if (typeList.isEmpty())
        return objects;
    QMap<QString, PdmSharedMarkerBaseObject> candidates;
    for (const QString &type : typeList) {
        // typeObjects can hold several entries for one type: constFind lands on the first and the
        // loop runs while the type stays the same. Candidates are keyed by marker, so one holding
        // two of the asked types is listed once.
        for (auto it = typeObjects.constFind(type); it != typeObjects.constEnd() && it.key() == type; ++it)
            candidates.insert(it.value()->key(), it.value());
    }
    return candidates;
}

// Sorts on the stored depths, so neither unit nor datum plays a part. Markers without a finite
// depth in the well are left out.
QList<PdmSharedMarker> PdmMarkerManager::markersByDepth(const QStringList &typeList,
                                                        const PdmSharedWell &well) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::markersByDepth");
    if (!well)
        return QList<PdmSharedMarker>();
    const QString wellId = well->id().toString();
    const QMap<QString, PdmSharedMarkerBaseObject> candidates = depthCandidates(typeList);
    std::vector<PdmMarkerDepthEntry> entries;
    for (auto it = candidates.constBegin(); it != candidates.constEnd(); ++it) {
        const auto lines = m_depthLines.constFind(it.key());
        if (lines == m_depthLines.constEnd() || !lines->contains(wellId))
            continue;
        if (!objects.contains(it.key()) || !hasAnyType(it.key(), typeList))
            continue;
        const double value = storedDepth(lines->value(wellId));
        if (!std::isfinite(value))
            continue;
        entries.push_back({value, name(it.key()), pdmCast<PdmMarker>(objects.value(it.key()))});
    }
    pdmCatalogueSortByDepth(entries);
    return pdmCatalogueObjects(entries);
}

// Does the work of markersByDepth for many wells with one walk over the candidates: depths are
// dropped into a bucket per well and sorted there. The result has one list per input place. For
// wells W, V, W and a null one, W's bucket is at place 0, the third list is a copy of the first,
// and the last is empty.
QList<QStringList> PdmMarkerManager::objectKeysInWells(const QStringList &typeList,
                                                       const QList<PdmSharedWell> &wells) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::objectKeysInWells");
    // Well id text -> its first place in the list; later copies get the same keys.
    QStringList wellIds;
    wellIds.reserve(wells.size());
    for (const PdmSharedWell &well : wells)
        wellIds.append(well ? well->id().toString() : QString());
    QHash<QString, int> firstPlaces;
    firstPlaces.reserve(wells.size());
    // Walked backwards so that the last insert for an id, which wins in a QHash, is the lowest
    // place. The copy step below needs that, as it reads a place of result that is already filled.
    for (int i = wells.size() - 1; i >= 0; --i) {
        if (wells.at(i))
            firstPlaces.insert(wellIds.at(i), i);
    }
    std::vector<std::vector<PdmMarkerDepthEntry>> buckets(size_t(wells.size()));
    const QMap<QString, PdmSharedMarkerBaseObject> candidates = depthCandidates(typeList);
    for (auto it = candidates.constBegin(); it != candidates.constEnd(); ++it) {
        const auto lines = m_depthLines.constFind(it.key());
        if (lines == m_depthLines.constEnd() || !objects.contains(it.key()) || !hasAnyType(it.key(), typeList))
            continue;
        const QString markerName = name(it.key());
        const PdmSharedMarker marker = pdmCast<PdmMarker>(objects.value(it.key()));
        for (auto line = lines->constBegin(); line != lines->constEnd(); ++line) {
            const auto place = firstPlaces.constFind(line.key());
            if (place == firstPlaces.constEnd())
                continue;
            const double value = storedDepth(line.value());
            if (std::isfinite(value))
                buckets[size_t(*place)].push_back({value, markerName, marker});
        }
    }
    QList<QStringList> result;
    result.reserve(wells.size());
    for (int i = 0; i < wells.size(); ++i) {
        QStringList keys;
        const int first = wells.at(i) ? firstPlaces.value(wellIds.at(i), -1) : -1;
        if (first == i) {
            pdmCatalogueSortByDepth(buckets[size_t(i)]);
            for (const PdmMarkerDepthEntry &entry : buckets[size_t(i)]) {
                if (entry.object)
                    keys.append(entry.object->key());
            }
        } else if (first >= 0) {
            keys = result.at(first);
        }
        result.append(keys);
    }
    return result;
}

QStringList PdmMarkerManager::wellIdsOfMarker(const QString &key) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::wellIdsOfMarker");
    return m_depthLines.value(key).keys();
}

// Goes through the project's wells, so the result is in project order, and a well whose handle
// gives no data is left out. wellIdsOfMarker reads the index alone and can therefore return more
// entries.
QList<PdmSharedWell> PdmMarkerManager::wellsOfMarker(const QString &key) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::wellsOfMarker");
    QList<PdmSharedWell> result;
    const auto lines = m_depthLines.constFind(key);
    if (!project || lines == m_depthLines.constEnd() || !contains(key))
        return result;
    for (const PdmWellHandle &handle : project->wells()) {
        if (!lines->contains(handle.id().toString()))
            continue;
        if (const PdmSharedWell well = handle.data())
            result.append(well);
    }
    return result;
}

// Turns the line into its present row first, as rows move when others are deleted. A line without
// a row in the column gives noDepth. The value is the raw stored one, in metres.
double PdmMarkerManager::storedDepth(int line) const
{
    const int row = m_depthRows->rowOfLine(line);
    if (row < 0 || row >= m_depthValueColumn->size())
        return noDepth();
    return m_depthValueColumn->value(row);
}

// Converts a given depth to the stored form: unit to metres, datum to sea level, then vertical to
// measured depth. PdmStoredDepthReader is the way back, so a change here needs its counterpart
// there. *stored is written on success alone. The well must be non-null for a vertical mode or
// another datum than sea level.
bool PdmMarkerManager::toStored(const PdmSharedWell &well, double depth, const Unit &unit,
                                PdmDepthVisualizationMode mode, double *stored, QString *message) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::toStored");
    if (!std::isfinite(depth)) {
        if (message)
            *message = tr("PDM: profundidade inválida.");
        return false;
    }
    const Unit metres(QStringLiteral("m"));
    double value = depth;
    // A null unit, or one that does not convert to metres, leaves the number as it is.
    if (!unit.isNull() && unit.canConvertTo(metres))
        value = unit.convertTo(depth, metres);
    if (mode.datum() != PdmDepthVisualizationMode::SeaLevel) {
        bool ok = true;
        // The shift runs towards sea level, the reverse of the reader's: where the reader adds 25,
        // this adds -25, and 1025 is stored as 1000.
        const double shift = well->toDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel),
                                           PdmDepthVisualizationMode(mode.datum()), metres, &ok);
        if (!ok) {
            if (message)
                *message = incompleteDatumMessage();
            return false;
        }
        value += shift;
    }
    // A vertical depth is kept as the measured depth the trajectory gives it.
    if (mode.isVertical() && std::isfinite(value)) {
        // Comes after the datum step because the trajectory is asked with a depth from sea level.
        // When no finite measured depth comes back, the depth is refused instead of being stored.
        value = catalogueMeasuredDepth(well, value);
        if (!std::isfinite(value)) {
            if (message)
                *message = tr("PDM: a trajetória do poço não alcança esta profundidade vertical.");
            return false;
        }
    }
    if (!std::isfinite(value)) {
        if (message)
            *message = tr("PDM: profundidade inválida.");
        return false;
    }
    *stored = value;
    return true;
}

bool PdmMarkerManager::fromStored(const PdmSharedWell &well, double stored, const Unit &unit,
                                  PdmDepthVisualizationMode mode, double *depth) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::fromStored");
    double value = 0.0;
    if (!PdmStoredDepthReader(well, unit, mode).read(stored, &value))
        return false;
    *depth = value;
    return true;
}

// Gives false when the pair has no line, true without any conversion when depth is null, and
// otherwise the converted value. *depth starts as noDepth, so a caller that overlooks a false
// result still finds noDepth there.
bool PdmMarkerManager::wellDepth(const QString &key, const PdmSharedWell &well, double *depth,
                                 const Unit &unit, PdmDepthVisualizationMode mode) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::wellDepth");
    if (depth)
        *depth = noDepth();
    if (!well)
        return false;
    const auto lines = m_depthLines.constFind(key);
    if (lines == m_depthLines.constEnd())
        return false;
    const auto line = lines->constFind(well->id().toString());
    if (line == lines->constEnd())
        return false;
    if (!depth)
        return true;
    double value = 0.0;
    if (!fromStored(well, storedDepth(line.value()), unit, mode, &value))
        return false;
    *depth = value;
    return true;
}

// Returns the markers of a well with their depths side by side: place i in depths belongs to place
// i in the list, since both are appended together. depths must not be null and is emptied first,
// also for a null well. Markers whose depth cannot be converted are in neither.
QList<PdmSharedMarker> PdmMarkerManager::wellDepths(const PdmSharedWell &well, const Unit &unit,
                                                    PdmDepthVisualizationMode mode,
                                                    std::vector<double> *depths) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::wellDepths");
    QList<PdmSharedMarker> found;
    depths->clear();
    if (!well)
        return found;
    const QString wellId = well->id().toString();
    const PdmStoredDepthReader reader(well, unit, mode);
    // Both maps are in key order: walked side by side, where a lookup by key per marker was most
    // of a column's fill.
    auto object = objects.constBegin();
    for (auto lines = m_depthLines.constBegin(); lines != m_depthLines.constEnd(); ++lines) {
        const auto line = lines->constFind(wellId);
        if (line == lines->constEnd())
            continue;
        // For objects A, B, D and lines B, C, D the object iterator moves to B and matches, moves
        // to D for line C, which is skipped, and stays there to match D. Once it reaches the end,
        // the lines still to come have larger keys than the last object, so the loop can stop.
        while (object != objects.constEnd() && object.key() < lines.key())
            ++object;
        if (object == objects.constEnd())
            break;
        double depth = 0.0;
        if (object.key() != lines.key() || !reader.read(storedDepth(line.value()), &depth))
            continue;
        found.append(pdmCast<PdmMarker>(object.value()));
        depths->push_back(depth);
    }
    return found;
}

PdmSharedWell PdmMarkerManager::wellOfId(const QString &wellId) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::wellOfId");
    const PdmId id = PdmId::fromString(wellId);
    if (id.isNull() || !dataManager)
        return PdmSharedWell();
    if (const PdmSharedWell loaded = dataManager->typedObject<PdmWell>(id))
        return loaded;
    return project ? project->wellById(id) : PdmSharedWell();
}

// With a null depth the index answers alone and the well is not looked up. Otherwise the well is
// needed for the conversion, so an id that leads to no well gives false even when the pair has a
// line.
bool PdmMarkerManager::depth(const QString &key, const QString &wellId, double *depth,
                             const Unit &unit, PdmDepthVisualizationMode mode) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::depth");
    if (depth)
        *depth = noDepth();
    if (!depth)
        return m_depthLines.value(key).contains(wellId);
    const PdmSharedWell well = wellOfId(wellId);
    return well && wellDepth(key, well, depth, unit, mode);
}

// Skips the unit, datum and trajectory steps, so it works without the well. True means that the
// pair has a line.
bool PdmMarkerManager::seaLevelDepth(const QString &key, const QString &wellId, double *depth) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::seaLevelDepth");
    const auto lines = m_depthLines.constFind(key);
    if (lines == m_depthLines.constEnd())
        return false;
    const auto line = lines->constFind(wellId);
    if (line == lines->constEnd())
        return false;
    if (depth)
        *depth = storedDepth(line.value());
    return true;
}

// Sets, moves or clears one marker's depth in a well; noDepth as the depth means clear. Clearing a
// pair that has no line succeeds quietly, with no signals. A depth that toStored refuses leaves
// the earlier one in place, because the conversion is done before a row is touched.
bool PdmMarkerManager::setWellDepth(const QString &key, const PdmSharedWell &well, double depth,
                                    const Unit &unit, PdmDepthVisualizationMode mode, QString *message)
{
    CALL_STACK_SCOPE("PdmMarkerManager::setWellDepth");
    if (!well || !contains(key) || !m_depthGroup) {
        if (message)
            *message = tr("PDM: marcador ou poço inexistente.");
        return false;
    }
    const QString wellId = well->id().toString();
    QMap<QString, int> &lines = m_depthLines[key];
    if (depth == noDepth()) {
        const auto line = lines.find(wellId);
        if (line == lines.end())
            return true;
        const int lineId = line.value();
        lines.erase(line);
        // Within an edition the row stays in the group and its line is noted, so that such rows go
        // together in removeClearedDepthRows. The pair has already left m_depthLines, so queries
        // no longer find it. Setting the depth again before the end appends a new row.
        if (editionDepth > 0) {
            m_clearedDepthLines.append(lineId);
        } else {
            const int row = m_depthRows->rowOfLine(lineId);
            if (row >= 0)
                m_depthGroup->removeRows(row, 1);
        }
        // Without this, an older duplicate row of the pair would be read at the next opening and
        // bring a depth back.
        dropStaleDepthRows(key, wellId);
        emitDepthSignals(key, wellId);
        return true;
    }
    double stored = 0.0;
    if (!toStored(well, depth, unit, mode, &stored, message))
        return false;
    int row = -1;
    const auto line = lines.constFind(wellId);
    // A known line may have lost its row. The negative result then leads to a new row below, whose
    // line replaces the old one in the map.
    if (line != lines.constEnd())
        row = m_depthRows->rowOfLine(line.value());
    if (row < 0) {
        row = int(m_depthMarkerColumn->size());
        // Appended with its value: replacing a placeholder that is the column's minimum would
        // rescan the whole column for its limits at every new depth.
        m_depthGroup->appendRows(1, stored, QString());
        lines.insert(wellId, m_depthRows->lineOfRow(row));
    }
    // An appended row has no ids yet, so both are written here; for an existing row this repeats
    // the same texts.
    m_depthMarkerColumn->replace(row, key);
    m_depthWellColumn->replace(row, wellId);
    if (m_depthValueColumn->value(row) != stored)
        m_depthValueColumn->replace(row, stored);
    dropStaleDepthRows(key, wellId);
    emitDepthSignals(key, wellId);
    return true;
}

void PdmMarkerManager::objectsEditionEnding()
{
    CALL_STACK_SCOPE("PdmMarkerManager::objectsEditionEnding");
    removeClearedDepthRows();
}

// Runs at the end of an edition and from the destructor. Lines were noted instead of rows because
// row numbers may have moved since; a line whose row is already gone is skipped.
void PdmMarkerManager::removeClearedDepthRows()
{
    CALL_STACK_SCOPE("PdmMarkerManager::removeClearedDepthRows");
    if (m_clearedDepthLines.isEmpty())
        return;
    QVector<int> rows;
    rows.reserve(m_clearedDepthLines.size());
    for (int line : std::as_const(m_clearedDepthLines)) {
        const int row = m_depthRows->rowOfLine(line);
        if (row >= 0)
            rows.append(row);
    }
    // Emptied before the rows are removed, so a call made in response to the removal finds nothing
    // left to do.
    m_clearedDepthLines.clear();
    removeRowSet(m_depthGroup, rows);
}

// Deletes the older rows of a pair that populateMarkers found more than once. setWellDepth calls
// it after a set or a clear, when the pair's current depth is settled.
void PdmMarkerManager::dropStaleDepthRows(const QString &key, const QString &wellId)
{
    CALL_STACK_SCOPE("PdmMarkerManager::dropStaleDepthRows");
    const auto stale = m_staleDepthLines.find(key);
    if (stale == m_staleDepthLines.end() || !stale->contains(wellId))
        return;
    QVector<int> rows;
    for (int line : stale->take(wellId)) {
        const int row = m_depthRows->rowOfLine(line);
        if (row >= 0)
            rows.append(row);
    }
    if (stale->isEmpty())
        m_staleDepthLines.erase(stale);
    removeRowSet(m_depthGroup, rows);
}

bool PdmMarkerManager::setDepth(const QString &key, const QString &wellId, double depth,
                                const Unit &unit, PdmDepthVisualizationMode mode, QString *message)
{
    CALL_STACK_SCOPE("PdmMarkerManager::setDepth");
    const PdmSharedWell well = wellOfId(wellId);
    if (!well) {
        if (message)
            *message = tr("PDM: marcador ou poço inexistente.");
        return false;
    }
    return setWellDepth(key, well, depth, unit, mode, message);
}

QMap<QString, double> PdmMarkerManager::depths(const QString &key, const Unit &unit,
                                               PdmDepthVisualizationMode mode) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::depths");
    QMap<QString, double> result;
    const QMap<QString, int> lines = m_depthLines.value(key);
    const bool stored = unit.symbol() == QStringLiteral("m") && mode.datum() == PdmDepthVisualizationMode::SeaLevel;
    for (auto it = lines.constBegin(); it != lines.constEnd(); ++it) {
        if (stored) {
            result.insert(it.key(), storedDepth(it.value()));
            continue;
        }
        double value = 0.0;
        // Pairs that cannot be converted, for instance for want of a datum shift, are left out of
        // the map.
        if (depth(key, it.key(), &value, unit, mode))
            result.insert(it.key(), value);
    }
    return result;
}

// Values are taken as metres from sea level. Wells absent from the map keep their depths, a
// noDepth value clears its pair, and a refused one does not stop the rest.
void PdmMarkerManager::setDepths(const QString &key, const QMap<QString, double> &map)
{
    CALL_STACK_SCOPE("PdmMarkerManager::setDepths");
    const Unit metres(QStringLiteral("m"));
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        setDepth(key, it.key(), it.value(), metres, PdmDepthVisualizationMode::SeaLevel);
}

void PdmMarkerManager::addWell(const PdmWellHandle &handle)
{
    CALL_STACK_SCOPE("PdmMarkerManager::addWell");
    if (const PdmSharedWell well = handle.data())
        restoreWellDepths(well);
}

void PdmMarkerManager::removeWell(const PdmWellHandle &handle)
{
    CALL_STACK_SCOPE("PdmMarkerManager::removeWell");
    if (const PdmSharedWell well = handle.data())
        removeWellDepths(well);
}

// Takes the well's depths out of the index and the group but parks the values by marker key, so
// that restoreWellDepths can write them back. The raw stored values are parked, which need no
// conversion while the well is away.
void PdmMarkerManager::removeWellDepths(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmMarkerManager::removeWellDepths");
    const QString wellId = well->id().toString();
    QMap<QString, double> parked;
    QVector<int> rows;
    for (auto it = m_depthLines.begin(); it != m_depthLines.end(); ++it) {
        const auto line = it->find(wellId);
        if (line == it->end())
            continue;
        const int row = m_depthRows->rowOfLine(line.value());
        // The value has to be read while its row still exists, before removeRowSet below.
        parked.insert(it.key(), storedDepth(line.value()));
        rows.append(row);
        it->erase(line);
    }
    removeRowSet(m_depthGroup, rows);
    m_removedWellDepths.insert(well->id().value(), parked);
}

// Writes the parked values back through setWellDepth in the form they were parked in, so rows,
// index entries and signals follow the usual path.
void PdmMarkerManager::restoreWellDepths(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmMarkerManager::restoreWellDepths");
    const auto parked = m_removedWellDepths.find(well->id().value());
    if (parked == m_removedWellDepths.end())
        return;
    // Copied before the erase, which ends the iterator's life, and erased before the writes, so a
    // listener called on the way finds no parked entry for the well.
    const QMap<QString, double> values = parked.value();
    m_removedWellDepths.erase(parked);
    const Unit metres(QStringLiteral("m"));
    // Markers removed while the well was out are skipped: no orphan rows.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (contains(it.key()))
            setWellDepth(it.key(), well, it.value(), metres, PdmDepthVisualizationMode::SeaLevel);
    }
}

// Builds a two-level model: types, with their markers below. The caller owns it unless a parent is
// given. An empty type list means all types, and an empty well list means markers whatever their
// wells.
QStandardItemModel *PdmMarkerManager::createMarkerModel(const QList<PdmSharedWell> &wells,
                                                        const QStringList &typeList,
                                                        QObject *parent) const
{
    CALL_STACK_SCOPE("PdmMarkerManager::createMarkerModel");
    QStandardItemModel *model = new QStandardItemModel(parent);
    QStringList typeNames = typeList.isEmpty() ? allTypes() : typeList;
    typeNames.sort();
    QList<QStandardItem *> withMarkers;
    QList<QStandardItem *> empty;
    for (const QString &type : typeNames) {
        QStandardItem *typeItem = new QStandardItem(type);
        typeItem->setFlags(Qt::ItemIsEnabled);
        QList<QList<PdmSharedMarker>> lists;
        if (wells.isEmpty()) {
            lists.append(markersOfType(type, PdmSharedWell()));
        } else {
            for (const PdmSharedWell &well : wells)
                lists.append(markersOfType(type, well));
        }
        // One list per well, sorted apart: a marker with depths in two of the wells has a child
        // under the type for both, the first well's block coming first.
        for (const QList<PdmSharedMarker> &list : lists) {
            // Each name read and lowered once, not at every comparison.
            std::vector<std::pair<QString, PdmSharedMarker>> named;
            named.reserve(size_t(list.size()));
            for (const PdmSharedMarker &marker : list)
                named.emplace_back(marker->name().toLower(), marker);
            // Compares lowered names, so "alfa" comes before "Beta"; by plain character codes the
            // capital B would sort first.
            std::sort(named.begin(), named.end(),
                      [](const std::pair<QString, PdmSharedMarker> &a, const std::pair<QString, PdmSharedMarker> &b) {
                          return a.first < b.first;
                      });
            for (const auto &entry : named) {
                const PdmSharedMarker &marker = entry.second;
                QStandardItem *child = new QStandardItem(marker->name());
                // The child carries the marker's key under this role, so a reader of the model can
                // find the marker without relying on the shown name.
                child->setData(marker->key(), Qt::UserRole + 1);
                child->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                typeItem->appendRow(child);
            }
        }
        if (typeItem->rowCount() == 0) {
            typeItem->setForeground(QBrush(Qt::gray));
            empty.append(typeItem);
        } else {
            withMarkers.append(typeItem);
        }
    }
    // Types with markers come first and the greyed empty ones after, both in name order from the
    // sort above. The model takes ownership of the items.
    for (QStandardItem *item : withMarkers + empty)
        model->appendRow(item);
    return model;
}
