/*
 * Undoable commands that change a project's properties. Each constructor records the present value
 * without changing the project, doRedo applies the new value and undo puts the recorded one back.
 * Commands must therefore be created before the change they describe, and the project, held as a
 * bare pointer, must outlive them. Values kept as attributes of the root object go through two
 * helpers that also remember whether the attribute existed, so undo can tell an absent attribute
 * from an empty one.
 */
#include "commandUpdProjectProperties.h"

#include "callStack.h"
#include "pdmInit.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "project.h"

namespace CommandUpdProjectProperties {

namespace {

// Without a project, a root or the attribute, the returned state keeps its defaults, which the
// restore helper takes as "was absent".
RootAttributeState commandUpdReadRoot(Project *project, const QString &key)
{
    RootAttributeState state;
    const PdmSharedProject root = project ? project->pdmProject() : PdmSharedProject();
    if (root && root->hasObjectAttribute(key)) {
        state.existed = true;
        state.value = root->objectAttribute(key);
    }
    return state;
}

void commandUpdRestoreRoot(Project *project, const QString &key, const RootAttributeState &state)
{
    const PdmSharedProject root = project ? project->pdmProject() : PdmSharedProject();
    if (!root)
        return;
    // An attribute that was absent is removed, not written back empty, so code testing for its
    // presence gets the same answer as before the command.
    if (state.existed)
        root->addObjectAttribute(key, state.value);
    else
        root->removeObjectAttribute(key);
}

// The creation data are written without marking the origin; a change the user makes must be
// saved, and so must its undo.
void commandUpdSetCreationAuthor(Project *project, const QString &author)
{
    // The current creation date is passed back in, so the author is the part that changes.
    project->setCreationParameters(author, project->creationDate(), false);
    const PdmSharedProject root = project->pdmProject();
    const PdmSharedOrigin origin = root ? root->origin().data() : PdmSharedOrigin();
    // Done after the write and for undo as well as redo, since both go through this helper; a root
    // without an origin is skipped.
    if (origin)
        origin->setModified(true);
}

} // namespace

SetGlobalParameters::SetGlobalParameters(Project *project, const QString &name,
                                         const QString &description, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent), m_project(project), m_newName(name),
      m_newDescription(description)
{
    CALL_STACK_SCOPE("SetGlobalParameters::SetGlobalParameters");
    // Name and description are recorded together because the project's setter takes both; undoing
    // a change of one rewrites the other with its recorded value.
    m_oldName = m_project->name();
    m_oldDescription = m_project->description();
}

SetGlobalParameters::~SetGlobalParameters()
{
    CALL_STACK_SCOPE("SetGlobalParameters::~SetGlobalParameters");
}

void SetGlobalParameters::undo()
{
    CALL_STACK_SCOPE("SetGlobalParameters::undo");
    m_project->setGlobalParameters(m_oldName, m_oldDescription);
}

void SetGlobalParameters::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("SetGlobalParameters::doRedo");
    Q_UNUSED(firstTime);
    // The first run and later redos are the same: the new values were fixed at construction, so
    // firstTime has no part in it.
    m_project->setGlobalParameters(m_newName, m_newDescription);
}

SetCreationAuthor::SetCreationAuthor(Project *project, const QString &author, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent), m_project(project), m_newAuthor(author)
{
    CALL_STACK_SCOPE("SetCreationAuthor::SetCreationAuthor");
    m_oldAuthor = m_project->creationAuthor();
}

SetCreationAuthor::~SetCreationAuthor()
{
    CALL_STACK_SCOPE("SetCreationAuthor::~SetCreationAuthor");
}

void SetCreationAuthor::undo()
{
    CALL_STACK_SCOPE("SetCreationAuthor::undo");
    commandUpdSetCreationAuthor(m_project, m_oldAuthor);
}

void SetCreationAuthor::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("SetCreationAuthor::doRedo");
    Q_UNUSED(firstTime);
    commandUpdSetCreationAuthor(m_project, m_newAuthor);
}

SetChangeAuthor::SetChangeAuthor(Project *project, const QString &author, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent), m_project(project), m_newAuthor(author)
{
    CALL_STACK_SCOPE("SetChangeAuthor::SetChangeAuthor");
    m_oldAuthor = m_project->changeAuthor();
}

SetChangeAuthor::~SetChangeAuthor()
{
    CALL_STACK_SCOPE("SetChangeAuthor::~SetChangeAuthor");
}

void SetChangeAuthor::undo()
{
    CALL_STACK_SCOPE("SetChangeAuthor::undo");
    // The date is read at the moment of the call, not recorded at construction, so undo brings
    // back the old author and keeps whatever change date the project has by then.
    m_project->setChangeParameters(m_oldAuthor, m_project->changeDate());
}

void SetChangeAuthor::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("SetChangeAuthor::doRedo");
    Q_UNUSED(firstTime);
    m_project->setChangeParameters(m_newAuthor, m_project->changeDate());
}

SetSecurity::SetSecurity(Project *project, const QByteArray &digest, bool readOnlyWithoutPassword,
                         PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent), m_project(project), m_newDigest(digest),
      m_newReadOnly(readOnlyWithoutPassword)
{
    CALL_STACK_SCOPE("SetSecurity::SetSecurity");
    // The raw attributes are recorded instead of the project's own getters being asked, because
    // undo needs to know whether each one was there. Digest and read-only flag are kept as
    // separate states: one may have existed without the other.
    m_oldDigest = commandUpdReadRoot(m_project, accessibilityKey());
    m_oldReadOnly = commandUpdReadRoot(m_project, readOnlyKey());
}

SetSecurity::~SetSecurity()
{
    CALL_STACK_SCOPE("SetSecurity::~SetSecurity");
}

void SetSecurity::undo()
{
    CALL_STACK_SCOPE("SetSecurity::undo");
    // Both attributes go back together, as doRedo sets both. For a project that had neither, the
    // two keys are removed.
    commandUpdRestoreRoot(m_project, accessibilityKey(), m_oldDigest);
    commandUpdRestoreRoot(m_project, readOnlyKey(), m_oldReadOnly);
}

void SetSecurity::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("SetSecurity::doRedo");
    Q_UNUSED(firstTime);
    m_project->setAccessibility(m_newDigest);
    m_project->setReadOnlyWithoutPassword(m_newReadOnly);
}

SetProjection::SetProjection(Project *project, const QString &wkt, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent), m_project(project), m_newWkt(wkt)
{
    CALL_STACK_SCOPE("SetProjection::SetProjection");
    m_old = commandUpdReadRoot(m_project, PdmProjectProjectionKey());
}

SetProjection::~SetProjection()
{
    CALL_STACK_SCOPE("SetProjection::~SetProjection");
}

void SetProjection::undo()
{
    CALL_STACK_SCOPE("SetProjection::undo");
    const PdmSharedProject root = m_project->pdmProject();
    if (!root)
        return;
    // Through the root's setter, so that whoever follows the projection hears of it.
    root->setProjection(m_old.value.toString());
    // Comes last so that the attribute ends exactly as recorded, whatever the setter left: the old
    // text if it existed, no key at all if it did not.
    commandUpdRestoreRoot(m_project, PdmProjectProjectionKey(), m_old);
}

void SetProjection::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("SetProjection::doRedo");
    const PdmSharedProject root = m_project->pdmProject();
    Q_UNUSED(firstTime);
    if (!root)
        return;
    root->setProjection(m_newWkt);
    // Makes sure the key is present after the command even if the setter stored none, so a
    // projection that was set, even to an empty text, stays distinct from one never set.
    if (!root->hasObjectAttribute(PdmProjectProjectionKey()))
        root->addObjectAttribute(PdmProjectProjectionKey(), m_newWkt);
}

SetDefaultHemisphere::SetDefaultHemisphere(Project *project, bool north, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent), m_project(project), m_newNorth(north)
{
    CALL_STACK_SCOPE("SetDefaultHemisphere::SetDefaultHemisphere");
    m_old = commandUpdReadRoot(m_project, PdmProjectDefaultHemisphereKey());
}

SetDefaultHemisphere::~SetDefaultHemisphere()
{
    CALL_STACK_SCOPE("SetDefaultHemisphere::~SetDefaultHemisphere");
}

void SetDefaultHemisphere::undo()
{
    CALL_STACK_SCOPE("SetDefaultHemisphere::undo");
    // Redo goes through the root's setter, but undo writes the attribute itself, since a
    // north/south value could not express that no hemisphere had been stored.
    commandUpdRestoreRoot(m_project, PdmProjectDefaultHemisphereKey(), m_old);
}

void SetDefaultHemisphere::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("SetDefaultHemisphere::doRedo");
    const PdmSharedProject root = m_project->pdmProject();
    Q_UNUSED(firstTime);
    // Without a root nothing is applied, and the restore helper likewise does nothing on undo.
    if (root)
        root->setDefaultHemisphere(m_newNorth);
}

} // namespace CommandUpdProjectProperties
