/*
 * Undoable changes to a list of geographic layers: name, projection, drawing style, addition and
 * removal. Each command makes its change in the constructor, so the first redo is skipped and only
 * later ones write. The constructor turns the layer reference into a position and records the
 * layer's id; from then on undo and redo search by that id, since positions shift when layers come
 * and go. Addition and removal share a base that keeps a full description of the layer, with its
 * files held as paths, and registers those files again whenever the layer is put back.
 */
#include "pdmuGeoDataCommands.h"

#include "callStack.h"
#include "pdmGeoDataList.h"
#include "pdmGroupIndexRef.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

// A null reference gives -1, which pdmuGeoDataCommandsValid rejects, so callers need no null check
// of their own.
int pdmuGeoDataCommandsPosition(const PdmSharedGroupIndexRef &layer)
{
    return layer ? layer->row() : -1;
}

// The position of the layer now, -1 when it is gone.
int pdmuGeoDataCommandsFind(const PdmGeoDataList *list, int id)
{
    // A negative id stands for no layer and is not looked up.
    return list && id >= 0 ? list->getPosInGeoDataGroupByID(id) : -1;
}

// Also covers a null list, so code behind this check can use the list directly. With 3 layers it
// accepts positions 0 to 2.
bool pdmuGeoDataCommandsValid(const PdmGeoDataList *list, int position)
{
    return list && position >= 0 && position < list->count();
}

} // namespace

namespace PdmUndoUpdGeoDataCommand
{

// ---- SetName

SetName::SetName(PdmGeoDataList *list, const PdmSharedGroupIndexRef &layer, const QString &name,
                 PdmuUndoCommand *parent)
    : PdmuUndoCommand(parent ? QString()
                             : QCoreApplication::translate("QObject", "Renomeação de dado geográfico"),
                      parent),
      m_list(list),
      m_newName(name)
{
    CALL_STACK_SCOPE("PdmUndoUpdGeoDataCommand::SetName::SetName");
    const int position = pdmuGeoDataCommandsPosition(layer);
    if (!pdmuGeoDataCommandsValid(m_list, position))
        return;
    // The id and the old name are read before the new name overwrites the old one. The position is
    // good only for this moment; write() finds the layer again by its id.
    m_id = m_list->getIdAt(position);
    m_oldName = m_list->getNameAt(position);
    m_list->setNameAt(position, m_newName);
}

SetName::~SetName()
{
    CALL_STACK_SCOPE("PdmUndoUpdGeoDataCommand::SetName::~SetName");
}

// Shared by undo and redo. If the layer is no longer in the list, the call does nothing.
void SetName::write(const QString &name)
{
    CALL_STACK_SCOPE("PdmUndoUpdGeoDataCommand::SetName::write");
    const int position = pdmuGeoDataCommandsFind(m_list, m_id);
    if (pdmuGeoDataCommandsValid(m_list, position))
        m_list->setNameAt(position, name);
}

void SetName::undo()
{
    CALL_STACK_SCOPE("PdmUndoUpdGeoDataCommand::SetName::undo");
    write(m_oldName);
}

void SetName::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmUndoUpdGeoDataCommand::SetName::doRedo");
    // The constructor has already set the new name.
    if (!firstTime)
        write(m_newName);
}

// ---- SetProjection

SetProjection::SetProjection(PdmGeoDataList *list, const PdmSharedGroupIndexRef &layer,
                             const QString &wktProjection, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent),
      m_list(list),
      m_newProjection(wktProjection)
{
    CALL_STACK_SCOPE("PdmUndoUpdGeoDataCommand::SetProjection::SetProjection");
    const int position = pdmuGeoDataCommandsPosition(layer);
    if (!pdmuGeoDataCommandsValid(m_list, position))
        return;
    // As in SetName, the id and the old value are recorded before the change is made.
    m_id = m_list->getIdAt(position);
    m_oldProjection = m_list->getWktProjectionAt(position);
    m_list->setWktProjectionAt(position, m_newProjection);
}

SetProjection::~SetProjection()
{
    CALL_STACK_SCOPE("PdmUndoUpdGeoDataCommand::SetProjection::~SetProjection");
}

void SetProjection::write(const QString &wkt)
{
    CALL_STACK_SCOPE("PdmUndoUpdGeoDataCommand::SetProjection::write");
    // A layer recorded at position 4 that now sits at position 2 is still the one written to.
    const int position = pdmuGeoDataCommandsFind(m_list, m_id);
    if (pdmuGeoDataCommandsValid(m_list, position))
        m_list->setWktProjectionAt(position, wkt);
}

void SetProjection::undo()
{
    CALL_STACK_SCOPE("PdmUndoUpdGeoDataCommand::SetProjection::undo");
    write(m_oldProjection);
}

void SetProjection::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmUndoUpdGeoDataCommand::SetProjection::doRedo");
    // Only a redo that follows an undo has something to write.
    if (!firstTime)
        write(m_newProjection);
}

// ---- SetDrawingStyle

SetDrawingStyle::SetDrawingStyle(PdmGeoDataList *list, const PdmSharedGroupIndexRef &layer,
                                 const QString &style)
    : PdmuUndoCommand(QCoreApplication::translate("QObject",
                                                  "Alteração de estilo de dado geográfico")),
      m_list(list),
      m_newStyle(style)
{
    // This command takes no parent, so it always carries its own text.
    CALL_STACK_SCOPE("PdmUndoUpdGeoDataCommand::SetDrawingStyle::SetDrawingStyle");
    const int position = pdmuGeoDataCommandsPosition(layer);
    if (!pdmuGeoDataCommandsValid(m_list, position))
        return;
    m_id = m_list->getIdAt(position);
    // Must be read before the next statement replaces it, as undo has no other source for the old
    // style.
    m_oldStyle = m_list->getDrawingStyleAt(position);
    m_list->setDrawingStyleAt(position, m_newStyle);
}

SetDrawingStyle::~SetDrawingStyle()
{
    CALL_STACK_SCOPE("PdmUndoUpdGeoDataCommand::SetDrawingStyle::~SetDrawingStyle");
}

void SetDrawingStyle::write(const QString &style)
{
    CALL_STACK_SCOPE("PdmUndoUpdGeoDataCommand::SetDrawingStyle::write");
    // The position is worked out on each call and never stored.
    const int position = pdmuGeoDataCommandsFind(m_list, m_id);
    if (pdmuGeoDataCommandsValid(m_list, position))
        m_list->setDrawingStyleAt(position, style);
}

void SetDrawingStyle::undo()
{
    CALL_STACK_SCOPE("PdmUndoUpdGeoDataCommand::SetDrawingStyle::undo");
    write(m_oldStyle);
}

void SetDrawingStyle::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmUndoUpdGeoDataCommand::SetDrawingStyle::doRedo");
    if (!firstTime)
        write(m_newStyle);
}

} // namespace PdmUndoUpdGeoDataCommand

// ---- PdmUndoGeoDataBaseCommand

PdmUndoGeoDataBaseCommand::PdmUndoGeoDataBaseCommand(const QString &text, PdmGeoDataList *list,
                                                     PdmFileRegistry *registry,
                                                     PdmuUndoCommand *parent)
    : PdmuUndoCommand(parent ? QString() : text, parent),
      m_list(list),
      m_registry(registry)
{
    CALL_STACK_SCOPE("PdmUndoGeoDataBaseCommand::PdmUndoGeoDataBaseCommand");
}

PdmUndoGeoDataBaseCommand::~PdmUndoGeoDataBaseCommand()
{
    CALL_STACK_SCOPE("PdmUndoGeoDataBaseCommand::~PdmUndoGeoDataBaseCommand");
}

// Holds the messages of the latest registerFiles call only, one line per file that failed, since
// each call starts by clearing them.
QString PdmUndoGeoDataBaseCommand::registrationErrors() const
{
    CALL_STACK_SCOPE("PdmUndoGeoDataBaseCommand::registrationErrors");
    return m_registrationErrors;
}

// Translates registry tags into file paths, because registerFiles works from paths and obtains new
// tags for them. It has to run while the registry still knows the tags.
void PdmUndoGeoDataBaseCommand::saveFilePaths(const QString &mainTag, const QStringList &otherTags)
{
    CALL_STACK_SCOPE("PdmUndoGeoDataBaseCommand::saveFilePaths");
    m_mainFilePath = m_registry ? m_registry->filePath(mainTag) : QString();
    m_otherFilePaths.clear();
    // Each tag gets an entry, an empty one when there is no registry, so the paths keep the number
    // and order of the tags.
    for (const QString &tag : otherTags)
        m_otherFilePaths.append(m_registry ? m_registry->filePath(tag) : QString());
}

// The reverse of saveFilePaths. Both output pointers must be non-null, and their previous content
// is dropped.
void PdmUndoGeoDataBaseCommand::registerFiles(QString *mainTag, QStringList *otherTags)
{
    CALL_STACK_SCOPE("PdmUndoGeoDataBaseCommand::registerFiles");
    m_registrationErrors.clear();
    mainTag->clear();
    otherTags->clear();
    // Any other data type is registered with an empty type name.
    const QString type = m_dataType == PdmGeoDataList::ShapeFileData ? QStringLiteral("ShapeFile")
                         : m_dataType == PdmGeoDataList::MapFileData ? QStringLiteral("MapFile")
                                                                     : QString();
    // A missing registry or an empty path gives an empty tag without an error; only a registration
    // that was tried and failed is reported.
    auto one = [&](const QString &path) {
        if (!m_registry || path.isEmpty())
            return QString();
        QString error;
        const QString tag = m_registry->registerFile(path, type, &error);
        // A failure is noted but does not stop the run, so the remaining files are still
        // registered.
        if (tag.isEmpty()) {
            m_registrationErrors += error + QLatin1Char('\n');
            qWarning("%s", qPrintable(error));
        }
        return tag;
    };
    *mainTag = one(m_mainFilePath);
    // Failures are appended as empty tags to keep positions aligned: if the second of three paths
    // fails, the result is still three tags with the middle one empty.
    for (const QString &path : m_otherFilePaths)
        otherTags->append(one(path));
}

// Rebuilds the layer from the recorded members. It serves both the redo of an addition and the
// undo of a removal.
void PdmUndoGeoDataBaseCommand::addLayer()
{
    CALL_STACK_SCOPE("PdmUndoGeoDataBaseCommand::addLayer");
    if (!m_list)
        return;
    QString mainTag;
    QStringList otherTags;
    // Registration comes first because addGeoData needs the tags. The layer is added even if some
    // files failed; registrationErrors() then tells which.
    registerFiles(&mainTag, &otherTags);
    // The recorded id is handed back, where a first addition passes -1, because removeLayer and
    // the other commands search for the layer by that id.
    m_list->addGeoData(m_dataType, m_name, m_wktProjection, mainTag, otherTags, m_drawingStyle,
                       m_geomType, m_unit, m_description, m_id);
}

// The recorded members are left untouched, so addLayer can bring the layer back afterwards. A
// layer that is already gone is ignored.
void PdmUndoGeoDataBaseCommand::removeLayer()
{
    CALL_STACK_SCOPE("PdmUndoGeoDataBaseCommand::removeLayer");
    const int position = pdmuGeoDataCommandsFind(m_list, m_id);
    if (pdmuGeoDataCommandsValid(m_list, position))
        m_list->removeGeoData(m_list->getGroupRefAt(position));
}

// ---- PdmUndoAddGeoDataCommand

PdmUndoAddGeoDataCommand::PdmUndoAddGeoDataCommand(
    int dataType, const QString &name, const QString &wktProjection, const QString &mainTag,
    const QStringList &otherTags, const QString &drawingStyle, int geomType, const QString &unit,
    const QString &description, PdmGeoDataList *list, PdmFileRegistry *registry,
    PdmuUndoCommand *parent)
    : PdmUndoGeoDataBaseCommand(QCoreApplication::translate("QObject", "Adição de dado geográfico"),
                                list, registry, parent)
{
    CALL_STACK_SCOPE("PdmUndoAddGeoDataCommand::PdmUndoAddGeoDataCommand");
    // Everything is kept in the base members because a later redo has only these to rebuild the
    // layer from.
    m_dataType = dataType;
    m_name = name;
    m_wktProjection = wktProjection;
    m_drawingStyle = drawingStyle;
    m_geomType = geomType;
    m_unit = unit;
    m_description = description;
    saveFilePaths(mainTag, otherTags);
    if (!m_list)
        return;
    // No id exists yet, hence the -1; the one the layer received is read back just below.
    const PdmSharedGroupIndexRef ref = m_list->addGeoData(dataType, name, wktProjection, mainTag,
                                                          otherTags, drawingStyle, geomType, unit,
                                                          description, -1);
    const int position = pdmuGeoDataCommandsPosition(ref);
    if (pdmuGeoDataCommandsValid(m_list, position))
        m_id = m_list->getIdAt(position);
}

PdmUndoAddGeoDataCommand::~PdmUndoAddGeoDataCommand()
{
    CALL_STACK_SCOPE("PdmUndoAddGeoDataCommand::~PdmUndoAddGeoDataCommand");
}

void PdmUndoAddGeoDataCommand::undo()
{
    CALL_STACK_SCOPE("PdmUndoAddGeoDataCommand::undo");
    removeLayer();
}

void PdmUndoAddGeoDataCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmUndoAddGeoDataCommand::doRedo");
    // Without a recorded id there was no confirmed addition to repeat.
    if (!firstTime && m_id >= 0)
        addLayer();
}

// ---- PdmUndoDelGeoDataCommand

PdmUndoDelGeoDataCommand::PdmUndoDelGeoDataCommand(const PdmSharedGroupIndexRef &layer,
                                                   PdmGeoDataList *list,
                                                   PdmFileRegistry *registry,
                                                   PdmuUndoCommand *parent)
    : PdmUndoGeoDataBaseCommand(QCoreApplication::translate("QObject", "Remoção de dado geográfico"),
                                list, registry, parent)
{
    CALL_STACK_SCOPE("PdmUndoDelGeoDataCommand::PdmUndoDelGeoDataCommand");
    const int position = pdmuGeoDataCommandsPosition(layer);
    if (!pdmuGeoDataCommandsValid(m_list, position))
        return;
    // All properties must be copied before the removal at the end, since undo recreates the layer
    // from these copies alone.
    m_id = m_list->getIdAt(position);
    m_dataType = m_list->getDataTypeAt(position);
    m_name = m_list->getNameAt(position);
    m_wktProjection = m_list->getWktProjectionAt(position);
    m_geomType = m_list->getGeomTypeAt(position);
    m_drawingStyle = m_list->getDrawingStyleAt(position);
    m_unit = m_list->getUnitAt(position);
    m_description = m_list->getDescriptionAt(position);
    // The tags are read from the layer itself, so this too has to precede removeGeoData.
    saveFilePaths(m_list->getTagAt(position), m_list->getOtherTagsAt(position));
    m_list->removeGeoData(layer);
}

PdmUndoDelGeoDataCommand::~PdmUndoDelGeoDataCommand()
{
    CALL_STACK_SCOPE("PdmUndoDelGeoDataCommand::~PdmUndoDelGeoDataCommand");
}

void PdmUndoDelGeoDataCommand::undo()
{
    CALL_STACK_SCOPE("PdmUndoDelGeoDataCommand::undo");
    // No id means that the constructor found no valid layer and removed nothing, so there is
    // nothing to put back.
    if (m_id >= 0)
        addLayer();
}

void PdmUndoDelGeoDataCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmUndoDelGeoDataCommand::doRedo");
    // The constructor has already removed the layer; a later redo finds the restored one by its
    // id.
    if (!firstTime)
        removeLayer();
}
