/*
 * Keeps the map references of a project's Multi-1D tables in step with its list of geo data. When
 * a map is removed, its id in the MapId columns is replaced by -1 and the place is remembered
 * under that id; when the same id is added again, the remembered places are filled in. Both
 * handlers turn the signalled row into an id first.
 */
#include "bmiInstance.h"

#include "bmiModel.h"
#include "callStack.h"
#include "geoData.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmGroupIndexRef.h"

BmiInstance::BmiInstance(const PdmSharedProject &project, GeoData *geoData)
    : m_project(project), m_geoData(geoData)
{
    CALL_STACK_SCOPE("BmiInstance::BmiInstance");
    if (m_geoData) {
        connect(m_geoData, &PdmGeoDataList::geoDataAdded, this, &BmiInstance::geoDataAdded);
        connect(m_geoData, &PdmGeoDataList::geoDataRemoved, this, &BmiInstance::geoDataRemoved);
    }
}

BmiInstance::~BmiInstance()
{
    CALL_STACK_SCOPE("BmiInstance::~BmiInstance");
}

PdmSharedProject BmiInstance::project() const
{
    CALL_STACK_SCOPE("BmiInstance::project");
    return m_project;
}

GeoData *BmiInstance::geoData() const
{
    CALL_STACK_SCOPE("BmiInstance::geoData");
    return m_geoData;
}

// Gives -1 for a missing list or a row outside it. geoDataAdded finds nothing under -1, because
// only ids from 0 up are saved.
int BmiInstance::idOf(const PdmSharedGroupIndexRef &indexRef) const
{
    if (!m_geoData || !indexRef || indexRef->row() < 0 || indexRef->row() >= m_geoData->count())
        return -1;
    return m_geoData->getIdAt(indexRef->row());
}

// The id is read from the list by row, so the signal has to arrive while the removed row is still
// there.
void BmiInstance::geoDataRemoved(PdmSharedGroupIndexRef indexRef)
{
    CALL_STACK_SCOPE("BmiInstance::geoDataRemoved");
    const int id = idOf(indexRef);
    if (id < 0 || !m_project)
        return;
    QList<PdmSharedCurve> columns;
    for (const QString &name : bmiMultiModelNames(m_project)) {
        const PdmSharedCurveGroup table = bmiMultiModelGroup(m_project, name, 0);
        const PdmSharedCurve column = table ? table->curve(QStringLiteral("MapId")) : PdmSharedCurve();
        // A column reached through two models is taken once, and only when its values could be
        // loaded.
        if (column && !columns.contains(column) && column->loadData(nullptr))
            columns.append(column);
    }
    for (const PdmSharedCurve &column : columns) {
        auto *values = qobject_cast<PdmNumericCurve *>(column.data());
        if (!values)
            continue;
        // For id 7 the column 3, 7, 5 gives row 1 and becomes 3, -1, 5.
        const int row = int(values->data().indexOf(double(id)));
        if (row < 0)
            continue;
        m_removedReferences[id].append(SavedReference{column, row, id});
        // Through the curve, so that the change is signalled and saved with the project.
        values->replace(row, -1.0);
    }
}

void BmiInstance::geoDataAdded(PdmSharedGroupIndexRef indexRef)
{
    CALL_STACK_SCOPE("BmiInstance::geoDataAdded");
    const int id = idOf(indexRef);
    const auto found = m_removedReferences.find(id);
    if (found == m_removedReferences.end())
        return;
    // Copied before the erase, which invalidates the iterator.
    const QList<SavedReference> saved = found.value();
    m_removedReferences.erase(found);
    for (const SavedReference &reference : saved) {
        auto *values = qobject_cast<PdmNumericCurve *>(reference.column.data());
        // The table may have become shorter since the removal; such a row is passed over.
        if (values && reference.row < values->size())
            values->replace(reference.row, double(reference.value));
    }
}
