/*
 * Keeps an ordered list of section vertices, some free and some sitting on a well, and keeps the
 * well vertices in step with their wells. A vertex stores its own copy of position, name and
 * projection, so the section follows each such well's signals and copies changes into the matching
 * vertices, which it finds by well id. Edits go through the insert, remove, set and whole-list
 * methods, which set VerticesBit and emit signals for observers. Wells may be loaded late, so
 * following them happens either directly on the object or through the handle and the data manager.
 * The free functions at the end take a section and its attribute group out of the registry and put
 * them back.
 */
#include "pdmSection.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmPropertyUpdate.h"
#include "pdmWell.h"

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------------------------
// PdmSectionVertex

PdmSectionVertex::PdmSectionVertex() : x(0.0), y(0.0)
{
    CALL_STACK_SCOPE("PdmSectionVertex::PdmSectionVertex");
}

// In the initializer list the outer x, y, name, projection and well are the members and the inner
// ones the parameters, so the equal names do not clash.
PdmSectionVertex::PdmSectionVertex(double x, double y, const QString &name,
                                   const QString &projection, const PdmWellHandle &well)
    : x(x), y(y), name(name), projection(projection), well(well)
{
    CALL_STACK_SCOPE("PdmSectionVertex::PdmSectionVertex");
}

// Coordinates are compared exactly, without tolerance, and wells by id, so two handles to the same
// well count as equal. setVertexList relies on this through contains(): a vertex that differs in
// the name alone is reported there as one added and one removed.
bool PdmSectionVertex::operator==(const PdmSectionVertex &other) const
{
    CALL_STACK_SCOPE("PdmSectionVertex::operator==");
    return x == other.x && y == other.y && projection == other.projection
           && name == other.name && well.id() == other.well.id();
}

bool PdmSectionVertex::operator!=(const PdmSectionVertex &other) const
{
    CALL_STACK_SCOPE("PdmSectionVertex::operator!=");
    return !(*this == other);
}

// ---------------------------------------------------------------------------------------------
// PdmSection

PdmSection::PdmSection(const PdmSharedProject &project, const QString &name, PdmId id)
    : PdmObject(id), m_name(name), m_project(project.toWeakRef())
{
    CALL_STACK_SCOPE("PdmSection::PdmSection");
    // A section built without a project is allowed; it then has no wellRemoved signal to follow.
    if (project)
        connectToProject(true);
}

PdmSection::~PdmSection()
{
    CALL_STACK_SCOPE("PdmSection::~PdmSection");
}

// Connecting twice is harmless because the connection is unique. Disconnecting drops whatever this
// section receives from the project, not just wellRemoved.
void PdmSection::connectToProject(bool connect)
{
    CALL_STACK_SCOPE("PdmSection::connectToProject");
    // The section holds its project weakly and does not keep it alive, so the project may be gone
    // by now and there is nothing left to connect or disconnect.
    const PdmSharedProject project = m_project.toStrongRef();
    if (!project)
        return;
    if (connect)
        QObject::connect(project.data(), &PdmProject::wellRemoved, this,
                         &PdmSection::wellRemovedFromProject, Qt::UniqueConnection);
    else
        QObject::disconnect(project.data(), nullptr, this, nullptr);
}

QString PdmSection::name() const
{
    CALL_STACK_SCOPE("PdmSection::name");
    return m_name;
}

void PdmSection::setName(const QString &name)
{
    CALL_STACK_SCOPE("PdmSection::setName");
    pdmRename(this, m_name, name, NameBit, [this](const QString &oldName) { emit nameChanged(oldName); });
}

QString PdmSection::description() const
{
    CALL_STACK_SCOPE("PdmSection::description");
    return m_description;
}

void PdmSection::setDescription(const QString &description)
{
    CALL_STACK_SCOPE("PdmSection::setDescription");
    pdmAssignProperty(this, m_description, description, DescriptionBit);
}

PdmAttributeGroupHandle PdmSection::attributeGroup() const
{
    CALL_STACK_SCOPE("PdmSection::attributeGroup");
    return m_attributeGroup;
}

void PdmSection::setAttributeGroup(const PdmAttributeGroupHandle &group)
{
    CALL_STACK_SCOPE("PdmSection::setAttributeGroup");
    pdmAssignAttributeGroup(this, m_attributeGroup, group, AttributeGroupBit);
}

PdmSectionVertexList PdmSection::vertices() const
{
    CALL_STACK_SCOPE("PdmSection::vertices");
    return m_vertices;
}

int PdmSection::vertexCount() const
{
    CALL_STACK_SCOPE("PdmSection::vertexCount");
    return int(m_vertices.size());
}

// A position outside the list gives a default vertex at 0, 0 without name or well, not a failure.
// Callers that must tell it from a real vertex have to check vertexCount() first.
PdmSectionVertex PdmSection::vertex(int position) const
{
    CALL_STACK_SCOPE("PdmSection::vertex");
    return m_vertices.value(position);
}

// Makes the section follow a well's position, projection and name. A null id means a free vertex
// and needs nothing. A loaded well is connected as an object; for one not yet loaded the
// connections are made through the handle.
void PdmSection::connectWell(const PdmWellHandle &well)
{
    CALL_STACK_SCOPE("PdmSection::connectWell");
    if (well.id().isNull())
        return;
    // A well the registry holds already (read since the handle was copied, as a list an undo
    // puts back) is followed directly: a pending connection would wait for a load that
    // never comes.
    well.load();
    // The well may be read through a copy of its handle that alone holds it (a name check over
    // the wells): it dies with the copy, and the one read again later must be followed too.
    if (PdmDataManager *dm = well.bridge() ? well.bridge()->dataManager() : nullptr)
        QObject::connect(dm, &PdmDataManager::objectAdded, this, &PdmSection::wellRegistered, Qt::UniqueConnection);
    // The same three signal and slot pairs appear here, in the handle connections below and in
    // wellRegistered. A signal added to one place is needed in the others, or following would
    // depend on how the well was loaded.
    if (const PdmSharedWell loaded = well.loadedObject()) {
        // One back as new (a save deleted its row) is no longer in the file.
        if (loaded->isNew())
            well.forgetBridge();
        // Unique: a well with two vertices, or one put back by setVertexList, must not move
        // its vertices twice per signal.
        QObject::connect(loaded.data(), SIGNAL(positionChanged(double,double)), this,
                         SLOT(wellPositionChanged(double,double)), Qt::UniqueConnection);
        QObject::connect(loaded.data(), SIGNAL(projectionChanged()), this,
                         SLOT(wellProjectionChanged()), Qt::UniqueConnection);
        QObject::connect(loaded.data(), SIGNAL(nameChanged(QString)), this,
                         SLOT(wellNameChanged(QString)), Qt::UniqueConnection);
        return;
    }
    well.connect(SIGNAL(positionChanged(double,double)), this,
                 SLOT(wellPositionChanged(double,double)));
    well.connect(SIGNAL(projectionChanged()), this, SLOT(wellProjectionChanged()));
    well.connect(SIGNAL(nameChanged(QString)), this, SLOT(wellNameChanged(QString)));
}

// Works only as a slot: the data manager is taken from sender(), which is null on a direct call.
// The connection to the data manager outlives the vertices that caused it, so ids without a vertex
// here are filtered out first.
void PdmSection::wellRegistered(PdmId id)
{
    CALL_STACK_SCOPE("PdmSection::wellRegistered");
    auto *dm = qobject_cast<PdmDataManager *>(sender());
    if (!dm || std::none_of(m_vertices.cbegin(), m_vertices.cend(),
                            [id](const PdmSectionVertex &vertex) { return vertex.well.id() == id; }))
        return;
    // Followed as the registered object it is now, whatever handle read it.
    if (const PdmSharedWell well = dm->typedObject<PdmWell>(id)) {
        // Unique, because connectWell may already have connected this same object; a second
        // connection would run each slot twice per signal.
        QObject::connect(well.data(), SIGNAL(positionChanged(double,double)), this,
                         SLOT(wellPositionChanged(double,double)), Qt::UniqueConnection);
        QObject::connect(well.data(), SIGNAL(projectionChanged()), this, SLOT(wellProjectionChanged()),
                         Qt::UniqueConnection);
        QObject::connect(well.data(), SIGNAL(nameChanged(QString)), this, SLOT(wellNameChanged(QString)),
                         Qt::UniqueConnection);
    }
}

namespace {

// A null id would match the free vertices, so the caller rules it out beforehand.
bool pdmSectionHoldsWell(const PdmSectionVertexList &vertices, PdmId id)
{
    CALL_STACK_SCOPE("pdmSectionHoldsWell");
    for (const PdmSectionVertex &vertex : vertices) {
        if (vertex.well.id() == id)
            return true;
    }
    return false;
}

// Stops following a well that no vertex of the section sits on any more. For a well not
// loaded the pending connections stay: dropping them by id would also drop those of other
// sections, and the slots ignore a well without a vertex here.
void pdmSectionReleaseWell(PdmSection *section, const PdmSectionVertexList &vertices,
                           const PdmWellHandle &well)
{
    CALL_STACK_SCOPE("pdmSectionReleaseWell");
    // The vertex must already be gone from the list, or have its well cleared, when this runs.
    // With two vertices on one well, removing the first finds the second and keeps the
    // connections; removing the second finds none and drops them.
    if (well.id().isNull() || pdmSectionHoldsWell(vertices, well.id()))
        return;
    if (const PdmSharedWell loaded = well.loadedObject())
        QObject::disconnect(loaded.data(), nullptr, section, nullptr);
}

} // namespace

// The position runs from 0 to the current count: with 3 vertices, 3 appends and 4 is out of range.
// Name, coordinates and projection are stored as given, even with a well; the well's later signals
// overwrite them.
bool PdmSection::insertVertex(int position, double x, double y, const QString &name,
                              const QString &projection, const PdmWellHandle &well)
{
    CALL_STACK_SCOPE("PdmSection::insertVertex");
    // The file's vertex rows hold a number: NaN would fail every save.
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    const PdmSectionVertex vertex(x, y, name, projection, well);
    m_vertices.insert(position, vertex);
    // The vertex is in the list and the section marked changed before vertexAdded goes out, so
    // receivers see the new state.
    setChanged(VerticesBit);
    // The list's own handle: what connecting resolves stays with the vertex.
    connectWell(m_vertices.at(position).well);
    emit vertexAdded(vertex);
    return true;
}

// Takes the vertex's values from the well itself, which has to be loaded for that. The error text
// is written only when loading fails; error may be null.
bool PdmSection::insertVertex(int position, const PdmWellHandle &well, QString *error)
{
    CALL_STACK_SCOPE("PdmSection::insertVertex");
    const PdmSharedWell loaded = well.data();
    if (!loaded) {
        if (error)
            *error = well.loadError();
        return false;
    }
    // The handle now holds the well, so the vertex connects to it directly.
    return insertVertex(position, loaded->x(), loaded->y(), loaded->name(), loaded->projection(), well);
}

bool PdmSection::addVertex(double x, double y, const QString &name, const QString &projection,
                           const PdmWellHandle &well)
{
    CALL_STACK_SCOPE("PdmSection::addVertex");
    return insertVertex(int(m_vertices.size()), x, y, name, projection, well);
}

void PdmSection::removeVertex(int position)
{
    CALL_STACK_SCOPE("PdmSection::removeVertex");
    // Copied first, since the well handle and the signal argument are still needed after the list
    // entry is gone. The position must be an existing one.
    const PdmSectionVertex vertex = m_vertices.at(position);
    m_vertices.removeAt(position);
    setChanged(VerticesBit);
    pdmSectionReleaseWell(this, m_vertices, vertex.well);
    emit vertexRemoved(vertex);
}

bool PdmSection::setVertex(int position, double x, double y, const QString &projection)
{
    CALL_STACK_SCOPE("PdmSection::setVertex");
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    PdmSectionVertex &vertex = m_vertices[position];
    // Setting the values a vertex already has succeeds without a signal and leaves it on its well.
    // Any real difference, even in the projection alone, turns a well vertex into a free one.
    if (vertex.x == x && vertex.y == y && vertex.projection == projection)
        return true;
    vertex.x = x;
    vertex.y = y;
    vertex.projection = projection;
    if (!vertex.well.id().isNull()) {
        // The handle is copied before it is cleared, and cleared before the release; otherwise the
        // search would find this very vertex and keep following the well.
        const PdmWellHandle well = vertex.well;
        // A free vertex from now on; it keeps its name.
        vertex.well.clear();
        pdmSectionReleaseWell(this, m_vertices, well);
    }
    // A receiver may change the list and invalidate the reference, so the signal carries a copy.
    const PdmSectionVertex changed = vertex;
    emit vertexChanged(changed);
    setChanged(VerticesBit);
    return true;
}

// Replaces the whole list and reports the difference between two bracketing signals. From A, B to
// B, C it emits the begin signal with the old list, added C, removed A, then the end signal with
// the new list. A mere reordering emits just the begin and end signals.
bool PdmSection::setVertexList(const PdmSectionVertexList &vertices)
{
    CALL_STACK_SCOPE("PdmSection::setVertexList");
    // Checked in full before anything changes, so a refused list leaves the section untouched and
    // emits nothing.
    for (const PdmSectionVertex &vertex : vertices) {
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y))
            return false;
    }
    // Copies: receivers may change the list while a signal is delivered.
    const PdmSectionVertexList old = m_vertices;
    emit vertexListChangesBegin(old);
    for (const PdmSectionVertex &vertex : vertices) {
        if (old.contains(vertex))
            continue;
        // Vertices found in the old list are skipped above: equality includes the well id, so
        // their well was connected when they came in.
        connectWell(vertex.well);
        emit vertexAdded(vertex);
    }
    for (const PdmSectionVertex &vertex : old) {
        if (!vertices.contains(vertex))
            emit vertexRemoved(vertex);
    }
    // Assigned after the added and removed signals, so receivers of those still read the old list
    // from the section; the new one is in place for the end signal.
    m_vertices = vertices;
    emit vertexListChangesEnd(vertices);
    setChanged(VerticesBit);
    return true;
}

void PdmSection::wellRemovedFromProject(const PdmWellHandle &well)
{
    CALL_STACK_SCOPE("PdmSection::wellRemovedFromProject");
    if (well.id().isNull())
        return;
    // Every vertex of the well goes: none may point to a well outside the project.
    for (int i = int(m_vertices.size()) - 1; i >= 0; --i) {
        // Going backwards, a removal shifts only positions already visited; going forwards, the
        // second of two neighbours on the well would slip into the freed place and be skipped. The
        // size is tested again because a receiver of vertexRemoved may have shortened the list.
        if (i < int(m_vertices.size()) && m_vertices.at(i).well.id() == well.id())
            removeVertex(i);
    }
}

void PdmSection::wellProjectionChanged()
{
    CALL_STACK_SCOPE("PdmSection::wellProjectionChanged");
    // The well is known only through sender(), so a direct call does nothing.
    const PdmWell *well = qobject_cast<const PdmWell *>(sender());
    if (!well)
        return;
    // By position: a receiver of vertexChanged may change the list.
    for (int i = 0; i < int(m_vertices.size()); ++i) {
        if (m_vertices.at(i).well.id() != well->id())
            continue;
        // Writing through the index detaches the list from copies handed out earlier, which keep
        // the old projection.
        m_vertices[i].projection = well->projection();
        const PdmSectionVertex changed = m_vertices.at(i);
        emit vertexChanged(changed);
        setChanged(VerticesBit);
    }
}

void PdmSection::wellPositionChanged(double x, double y)
{
    CALL_STACK_SCOPE("PdmSection::wellPositionChanged");
    const PdmWell *well = qobject_cast<const PdmWell *>(sender());
    if (!well)
        return;
    // The size is read anew on each round, as receivers of vertexChanged may alter the list. A
    // well with several vertices gives one signal per vertex.
    for (int i = 0; i < int(m_vertices.size()); ++i) {
        if (m_vertices.at(i).well.id() != well->id())
            continue;
        // Taken from the signal's arguments; the projection and name slots read the well instead.
        m_vertices[i].x = x;
        m_vertices[i].y = y;
        setChanged(VerticesBit);
        const PdmSectionVertex changed = m_vertices.at(i);
        emit vertexChanged(changed);
    }
}

void PdmSection::wellNameChanged(const QString &oldName)
{
    CALL_STACK_SCOPE("PdmSection::wellNameChanged");
    Q_UNUSED(oldName);
    const PdmWell *well = qobject_cast<const PdmWell *>(sender());
    if (!well)
        return;
    for (int i = 0; i < int(m_vertices.size()); ++i) {
        if (m_vertices.at(i).well.id() != well->id())
            continue;
        // The signal carries the old name, so the new one is read from the well. It replaces
        // whatever name the vertex was given on insertion.
        m_vertices[i].name = well->name();
        const PdmSectionVertex changed = m_vertices.at(i);
        emit vertexChanged(changed);
        setChanged(VerticesBit);
    }
}

// ---------------------------------------------------------------------------------------------
// Registry steps

bool PdmSectionRemoveFromRegistry(PdmDataManager *dataManager, const PdmSharedSection &section)
{
    CALL_STACK_SCOPE("PdmSectionRemoveFromRegistry");
    if (!dataManager || !section)
        return false;
    // The attribute group goes along with its section, but only if loaded; it is not loaded just
    // to be removed. The result returned is that of the section alone.
    if (const PdmSharedAttributeGroup group = section->attributeGroup().loadedObject())
        dataManager->removeObject(group);
    return dataManager->removeObjectFromMap(section.staticCast<PdmObject>());
}

void PdmSectionResurrectInRegistry(PdmDataManager *dataManager, const PdmSharedSection &section,
                                   bool asNew)
{
    CALL_STACK_SCOPE("PdmSectionResurrectInRegistry");
    if (!dataManager || !section)
        return;
    // A caller's true stands as it is; false is checked against the data manager, because a
    // section whose row has been deleted must come back as new. The group then gets the same flag
    // as the section.
    if (!asNew)
        asNew = dataManager->rowDeleted(*section);
    if (const PdmSharedAttributeGroup group = section->attributeGroup().loadedObject())
        dataManager->resurrectObject(group, asNew);
    dataManager->returnObjectToMap(section.staticCast<PdmObject>(), asNew);
}

// Registers the types by name so that Qt can carry them in queued signals, which look up argument
// types by name; run it before the first such delivery.
void PdmRegisterSectionMetaTypes()
{
    CALL_STACK_SCOPE("PdmRegisterSectionMetaTypes");
    qRegisterMetaType<PdmSectionVertex>("PdmSectionVertex");
    qRegisterMetaType<QList<PdmSectionVertex>>("QList<PdmSectionVertex>");
    qRegisterMetaType<PdmSharedSection>("PdmSharedSection");
    qRegisterMetaType<PdmSectionHandle>("PdmSectionHandle");
}

ZORNA_DEFINE_METATYPE(PdmSectionVertex)
