/*
 * Builds and maintains the origin record attached to a data object: its source type, its text
 * attributes and a short history of operations. Callers go through makeOriginCommand, which picks
 * an undo command from the state of the object's present origin and returns the origin that the
 * command will put in place. The command constructors prepare the values, doRedo applies them to
 * the object and undo takes them back. The history is one attribute holding one operation per
 * line, and both commands extend it through appendLastOperation. The static readers share one
 * helper, so an absent attribute reads as an empty string.
 */
#include "pdmuOriginControl.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmObject.h"
#include "pdmuObjectAttributeCommands.h"
#include "platformUtils.h"

#include <QDateTime>
#include <QObject>

namespace {

// Gives an origin built directly, without a data manager, for the update command to park old and
// new values in. Origins meant for an object are made through PdmDataManager::createShared with a
// null PdmId instead, so the result of this function must not be set on an object.
PdmSharedOrigin pdmuOriginControlDetached()
{
    CALL_STACK_SCOPE("pdmuOriginControlDetached");
    // Never registered: a carrier of values only.
    return PdmSharedOrigin(new PdmOrigin(PdmId(PdmWorkingCopyId)));
}

// Returns an empty string for a null origin, for a missing attribute and for an attribute that is
// itself empty. Callers that must tell these cases apart have to ask hasObjectAttribute, as
// makeCommentCommand does.
QString pdmuOriginControlText(const PdmSharedOrigin &origin, const QString &key)
{
    CALL_STACK_SCOPE("pdmuOriginControlText");
    if (!origin || !origin->hasObjectAttribute(key))
        return QString();
    return origin->objectAttribute(key).toString();
}

// The origin is used without a null check, so callers pass one that exists. The pairs are added in
// list order.
void pdmuOriginControlAddAttributes(const PdmSharedOrigin &origin,
                                    const PdmuOriginControl::AttributeList &attributes)
{
    CALL_STACK_SCOPE("pdmuOriginControlAddAttributes");
    for (const auto &attribute : attributes)
        origin->addObjectAttribute(attribute.first, attribute.second);
}

} // namespace

// This function and the other key functions are the single source of the attribute names, used by
// readers and writers alike. Changing a string makes the matching reader return empty for origins
// that carry the old name. The two srcType functions also serve as attribute keys, not just as
// type names.
QString PdmuOriginControl::commentKey()
{
    CALL_STACK_SCOPE("PdmuOriginControl::commentKey");
    return QStringLiteral("Comment");
}

QString PdmuOriginControl::srcTypeImportedFile()
{
    CALL_STACK_SCOPE("PdmuOriginControl::srcTypeImportedFile");
    return QStringLiteral("ImportedFile");
}

QString PdmuOriginControl::srcTypeImportedCurveGroup()
{
    CALL_STACK_SCOPE("PdmuOriginControl::srcTypeImportedCurveGroup");
    return QStringLiteral("ImportedCurveGroup");
}

QString PdmuOriginControl::lastOperationsKey()
{
    CALL_STACK_SCOPE("PdmuOriginControl::lastOperationsKey");
    return QStringLiteral("LastOperations");
}

QString PdmuOriginControl::mappingNameKey()
{
    CALL_STACK_SCOPE("PdmuOriginControl::mappingNameKey");
    return QStringLiteral("MappingName");
}

QString PdmuOriginControl::mappingCurveKey()
{
    CALL_STACK_SCOPE("PdmuOriginControl::mappingCurveKey");
    return QStringLiteral("MappingCurve");
}

QString PdmuOriginControl::comment(const PdmSharedOrigin &origin)
{
    CALL_STACK_SCOPE("PdmuOriginControl::comment");
    return pdmuOriginControlText(origin, commentKey());
}

QString PdmuOriginControl::importedFile(const PdmSharedOrigin &origin)
{
    CALL_STACK_SCOPE("PdmuOriginControl::importedFile");
    return pdmuOriginControlText(origin, srcTypeImportedFile());
}

QString PdmuOriginControl::importedCurveGroup(const PdmSharedOrigin &origin)
{
    CALL_STACK_SCOPE("PdmuOriginControl::importedCurveGroup");
    return pdmuOriginControlText(origin, srcTypeImportedCurveGroup());
}

QString PdmuOriginControl::mappingName(const PdmSharedOrigin &origin)
{
    CALL_STACK_SCOPE("PdmuOriginControl::mappingName");
    return pdmuOriginControlText(origin, mappingNameKey());
}

QString PdmuOriginControl::lithologyMappingCurve(const PdmSharedOrigin &origin)
{
    CALL_STACK_SCOPE("PdmuOriginControl::lithologyMappingCurve");
    return pdmuOriginControlText(origin, mappingCurveKey());
}

QString PdmuOriginControl::lastOperations(const PdmSharedOrigin &origin)
{
    CALL_STACK_SCOPE("PdmuOriginControl::lastOperations");
    return pdmuOriginControlText(origin, lastOperationsKey());
}

// Chooses between three cases. With a readable origin, an update command is made. With an origin
// id but no data, nothing is made and null is returned. With no origin at all, an add command is
// made. The father is used in the last case only, since an update works out the father from the
// current origin.
PdmSharedOrigin PdmuOriginControl::makeOriginCommand(PdmDataManager *dataManager,
                                                     const PdmSharedObject &object, int srcType,
                                                     int operation, PdmuUndoCommand *parent,
                                                     const PdmSharedOrigin &father,
                                                     const AttributeList &attributes)
{
    CALL_STACK_SCOPE("PdmuOriginControl::makeOriginCommand");
    if (!dataManager || !object)
        return PdmSharedOrigin();
    PdmSharedOrigin origin;
    // The handle has two separate tests: data() tells whether the origin can be reached, id()
    // whether the object names one at all. Testing only data() would treat an unreadable origin as
    // a missing one and replace it.
    const PdmHandle<PdmOrigin> &handle = object->origin();
    if (handle.data()) {
        // The constructor fills origin through the pointer, so the result is valid on return. The
        // object itself changes only when the command's doRedo runs: until then an in-place update
        // returns the present origin with its old values.
        new PdmuUpdateOriginCommand(dataManager, object, srcType, operation, &origin, parent,
                                    attributes);
        return origin;
    }
    // An origin that exists but cannot be read is left alone.
    if (!handle.id().isNull())
        return PdmSharedOrigin();
    new PdmuAddOriginCommand(dataManager, object, srcType, operation, &origin, parent, father,
                             attributes);
    return origin;
}

// Makes a command only when the stored comment would really change, so an unchanged comment adds
// no step under the parent. Clearing an existing comment does count as a change and stores an
// empty string.
void PdmuOriginControl::makeCommentCommand(const PdmSharedOrigin &origin, const QString &comment,
                                           PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("PdmuOriginControl::makeCommentCommand");
    if (!origin)
        return;
    // A missing comment reads as an empty one.
    if (PdmuOriginControl::comment(origin) == comment
        || (comment.isEmpty() && !origin->hasObjectAttribute(commentKey())))
        return;
    new PdmuAddObjectAttributeCommand(origin, commentKey(), comment, parent);
}

// Adds the text of the operation as the last line and drops the oldest lines beyond the limit. It
// writes straight to the origin with no undo of its own, so the commands call it on origins or
// value carriers that they can swap out or copy back.
void PdmuOriginControl::appendLastOperation(const PdmSharedOrigin &origin, int operation)
{
    CALL_STACK_SCOPE("PdmuOriginControl::appendLastOperation");
    if (!origin)
        return;
    const QString text = operationText(operation);
    const QString current = lastOperations(origin);
    // The line feed goes in only between entries. An empty history must not start with one,
    // because the loop below counts line feeds to know the number of entries.
    QString result = current.isEmpty() ? text : current + QLatin1Char('\n') + text;
    const QChar lineFeed(QLatin1Char('\n'));
    // A text with n line feeds holds n + 1 entries, so the loop stops at maxLastOperations entries
    // at most. With a limit of 3, "a, b, c, d" on four lines has 3 line feeds; the first line goes
    // and "b, c, d" remains with 2. The limit must be at least 1, or the condition would hold for
    // ever.
    while (result.count(lineFeed) >= maxLastOperations)
        result.remove(0, result.indexOf(lineFeed) + 1);
    origin->addObjectAttribute(lastOperationsKey(), result);
}

// Gives the text that goes into the history. It is translated when the operation is recorded, so a
// stored history keeps the language of that moment. Each text must stay on one line, since
// appendLastOperation counts line feeds as entry separators.
QString PdmuOriginControl::operationText(int operation)
{
    CALL_STACK_SCOPE("PdmuOriginControl::operationText");
    switch (operation) {
    case AgpImport:
        return QObject::tr("Importação de arquivo AGP");
    case LasImport:
        return QObject::tr("Importação de arquivo LAS");
    case LisImport:
        return QObject::tr("Importação de arquivo LIS");
    case DlisImport:
        return QObject::tr("Importação de arquivo DLIS");
    case TextImport:
        return QObject::tr("Importação de arquivo texto");
    case IntegratedBaseImport:
        return QObject::tr("Importação da base integrada da Veltorim");
    case ProjectImport:
        return QObject::tr("Importação de outro projeto");
    case UserInsertion:
        return QObject::tr("Inserção de dados pelo usuário");
    case LithologyMapping:
        return QObject::tr("Mapeamento de litologia");
    case CurveTypeToNumeric:
        return QObject::tr("Alteração no tipo da curva para \"Numérico\"");
    case CurveTypeToText:
        return QObject::tr("Alteração no tipo da curva para \"Texto\"");
    case NumericCurveGrouping:
        return QObject::tr("Agrupamento de curvas numéricas");
    case CurveUnification:
        return QObject::tr("Unificação de curvas");
    case CurveMove:
        return QObject::tr("Movimentação (mover/copiar) de curva");
    case Resampling:
        return QObject::tr("Reamostragem");
    case CurveSplit:
        return QObject::tr("Divisão de curva");
    case NDimensionalUngrouping:
        return QObject::tr("Desagrupamento de curva N-Dimensional");
    case SectionVertexChange:
        return QObject::tr("Alteração na lista de vértices da seção");
    // An unknown code still gets a text, so the operation leaves an entry in the history instead
    // of an empty line.
    default:
        return QObject::tr("Operação desconhecida");
    }
}

// Builds the complete new origin but leaves the object untouched; doRedo attaches it. Without an
// object or a data manager the related members stay empty, and undo and doRedo skip the steps that
// need them.
PdmuOriginControl::PdmuAddOriginCommand::PdmuAddOriginCommand(
    PdmDataManager *dataManager, const PdmSharedObject &object, int srcType, int operation,
    PdmSharedOrigin *origin, PdmuUndoCommand *parent, const PdmSharedOrigin &father,
    const AttributeList &attributes)
    : PdmuUndoCommand(QObject::tr("Criação de Origem"), parent, nullptr, 0),
      m_dataManager(dataManager),
      m_object(object)
{
    CALL_STACK_SCOPE("PdmuOriginControl::PdmuAddOriginCommand::PdmuAddOriginCommand");
    // The handle is kept even when it names no origin, so undo can put back exactly that state.
    if (m_object)
        m_previous = m_object->origin();
    if (dataManager)
        m_origin = dataManager->createShared(new PdmOrigin(PdmId()));
    if (m_origin) {
        m_origin->setSrcType(srcType);
        pdmuOriginControlAddAttributes(m_origin, attributes);
        if (father) {
            // Keeps the chain one level deep. If father F itself derives from R and has the
            // history "Reamostragem", the new origin gets R as father and starts with
            // "Reamostragem" before its own operation is added. If F is a root, F becomes the
            // father and its history is not copied. The test uses the id, so it also works when
            // the root's data cannot be reached.
            const PdmHandle<PdmOrigin> grandfather = father->father();
            if (!grandfather.id().isNull()) {
                // Fathers are always roots: a derived father hands on its root and history.
                m_origin->setFather(grandfather);
                // Written after the caller's attributes, so the inherited history replaces a
                // history given among them, and before appendLastOperation, which must extend it.
                m_origin->addObjectAttribute(lastOperationsKey(), lastOperations(father));
            } else {
                m_origin->setFather(PdmHandle<PdmOrigin>(father));
            }
            m_origin->setModified(true);
        }
        appendLastOperation(m_origin, operation);
    }
    if (origin)
        *origin = m_origin;
}

PdmuOriginControl::PdmuAddOriginCommand::~PdmuAddOriginCommand()
{
    CALL_STACK_SCOPE("PdmuOriginControl::PdmuAddOriginCommand::~PdmuAddOriginCommand");
}

// The object gets its former handle back before the new origin leaves the registry, so it never
// names an origin that is no longer registered. m_origin keeps the removed origin alive for a
// later redo.
void PdmuOriginControl::PdmuAddOriginCommand::undo()
{
    CALL_STACK_SCOPE("PdmuOriginControl::PdmuAddOriginCommand::undo");
    // The object must not keep a history of a change that was undone, nor the registry the
    // origin that no object names any more.
    if (m_object && m_origin)
        m_object->setOrigin(m_previous);
    if (m_dataManager && m_origin)
        m_dataManager->removeObjectFromMap(m_origin->id());
}

void PdmuOriginControl::PdmuAddOriginCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuOriginControl::PdmuAddOriginCommand::doRedo");
    // The first run skips this because the constructor has just created the origin through the
    // manager. Later runs follow an undo that took it out of the map, and it must be back there
    // before the object names it again.
    if (!firstTime && m_dataManager && m_origin)
        m_dataManager->returnBaseObjectToMap(m_origin, true);
    if (m_object && m_origin)
        m_object->setOrigin(PdmHandle<PdmOrigin>(m_origin));
}

// Two ways to update, chosen by whether the current origin has a father. A derived origin is
// changed in place: m_saved and m_newValues hold the values before and after. A root is left as it
// is, and a new origin with the root as father takes its place on the object; m_previous remembers
// the root.
PdmuOriginControl::PdmuUpdateOriginCommand::PdmuUpdateOriginCommand(
    PdmDataManager *dataManager, const PdmSharedObject &object, int srcType, int operation,
    PdmSharedOrigin *origin, PdmuUndoCommand *parent, const AttributeList &attributes)
    : PdmuUndoCommand(QObject::tr("Atualização de Origem"), parent, nullptr, 0),
      m_dataManager(dataManager),
      m_object(object)
{
    CALL_STACK_SCOPE("PdmuOriginControl::PdmuUpdateOriginCommand::PdmuUpdateOriginCommand");
    const PdmSharedOrigin current = m_object ? m_object->origin().data() : PdmSharedOrigin();
    if (current && !current->father().id().isNull()) {
        m_saved = pdmuOriginControlDetached();
        // An exact copy, so the carrier holds the same attributes as the current origin and undo
        // can tell which ones the update added.
        copyOrigin(current, m_saved, true);
        m_newValues = pdmuOriginControlDetached();
        m_newValues->setSrcType(srcType);
        m_newValues->setUser(currentUserName());
        // User and date are fixed here and not in doRedo, so a redo brings back the time of the
        // original operation.
        m_newValues->setDate(QDateTime::currentDateTime());
        pdmuOriginControlAddAttributes(m_newValues, attributes);
        // The carrier starts without the old history, so it is copied from the current origin
        // before the new operation is appended. Otherwise doRedo would overwrite the whole history
        // with a single entry.
        m_newValues->addObjectAttribute(lastOperationsKey(), lastOperations(current));
        appendLastOperation(m_newValues, operation);
        m_newValues->setModified(true);
        m_origin = current;
    } else if (current && dataManager) {
        // The new origin starts its own history: that of the root stays on the root and is reached
        // through the father.
        m_origin = dataManager->createShared(new PdmOrigin(PdmId()));
        m_origin->setSrcType(srcType);
        pdmuOriginControlAddAttributes(m_origin, attributes);
        appendLastOperation(m_origin, operation);
        m_origin->setModified(true);
        m_origin->setFather(PdmHandle<PdmOrigin>(current));
        m_previous = current;
    }
    if (origin)
        *origin = m_origin;
}

PdmuOriginControl::PdmuUpdateOriginCommand::~PdmuUpdateOriginCommand()
{
    CALL_STACK_SCOPE("PdmuOriginControl::PdmuUpdateOriginCommand::~PdmuUpdateOriginCommand");
}

// Reverses whichever way the constructor chose: m_saved is set for an in-place update, m_previous
// for a replaced root. With neither, there was no current origin or no manager to work with, and
// m_origin is null.
void PdmuOriginControl::PdmuUpdateOriginCommand::undo()
{
    CALL_STACK_SCOPE("PdmuOriginControl::PdmuUpdateOriginCommand::undo");
    if (!m_origin)
        return;
    if (m_saved) {
        // Exactly the saved set: attributes the update brought in go again.
        copyOrigin(m_saved, m_origin, true);
    } else if (m_previous) {
        m_object->setOrigin(PdmHandle<PdmOrigin>(m_previous));
        // The origin this command made: nothing names it any more.
        if (m_dataManager)
            m_dataManager->removeObjectFromMap(m_origin->id());
    }
}

void PdmuOriginControl::PdmuUpdateOriginCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuOriginControl::PdmuUpdateOriginCommand::doRedo");
    if (!m_origin)
        return;
    // The copy is not exact, so attributes of the origin that the update does not name keep their
    // values. The same call serves the first run and each redo, since an origin changed in place
    // stays registered throughout.
    if (m_newValues) {
        copyOrigin(m_newValues, m_origin);
        return;
    }
    // As in the add command, only a redo after an undo has to bring the origin back to the
    // registry.
    if (!firstTime && m_dataManager)
        m_dataManager->returnBaseObjectToMap(m_origin, true);
    m_object->setOrigin(PdmHandle<PdmOrigin>(m_origin));
}

// Copies source type, user, date, attributes and the modified flag, but not the father, which an
// in-place update never changes. With exact set, the target loses the attributes that the source
// lacks; otherwise they stay. If source has A and C and target has A and B, an exact copy leaves A
// and C, a plain one A, B and C.
void PdmuOriginControl::PdmuUpdateOriginCommand::copyOrigin(const PdmSharedOrigin &source,
                                                            const PdmSharedOrigin &target,
                                                            bool exact)
{
    CALL_STACK_SCOPE("PdmuOriginControl::PdmuUpdateOriginCommand::copyOrigin");
    if (!source || !target)
        return;
    target->setSrcType(source->srcType());
    target->setUser(source->user());
    target->setDate(source->date());
    const QMap<QString, QVariant> &attributes = source->objectAttributes();
    if (exact) {
        // The names are taken as a separate list because the loop removes attributes from the
        // target while it runs.
        const QStringList names = target->objectAttributes().keys();
        for (const QString &name : names) {
            if (!attributes.contains(name))
                target->removeObjectAttribute(name);
        }
    }
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        target->addObjectAttribute(it.key(), it.value());
    // Set last, so the flag ends up as in the source whatever the setters above did to it.
    target->setModified(source->modified());
}
