/*
 * Forwards marker calls to the manager that holds the data, so the object itself carries little
 * more than a manager pointer and a key. The getters pass the key along and give an empty value
 * when there is no manager; the setters that return bool give false. The key is settled in the
 * constructor, and the manager finds the rest by it.
 */
#include "pdmMarkerBaseObject.h"

#include "callStack.h"
#include "pdmMarkerManagerBase.h"

PdmMarkerBaseObject::PdmMarkerBaseObject(PdmMarkerManagerBase *manager, const QString &key)
    : PdmBaseObject(PdmTakeTemporaryId()), m_manager(manager), m_key(key)
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::PdmMarkerBaseObject");
    // An empty key is replaced by a new one from the manager. Without a manager it stays empty,
    // and the object has nothing to find its data by.
    if (m_key.isEmpty() && manager)
        m_key = manager->newObjectKey();
}

PdmMarkerBaseObject::~PdmMarkerBaseObject()
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::~PdmMarkerBaseObject");
}

QString PdmMarkerBaseObject::key() const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::key");
    return m_key;
}

PdmMarkerManagerBase *PdmMarkerBaseObject::manager() const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::manager");
    return m_manager;
}

// Asks the manager at the moment of the call, so an object still held after its marker was removed
// turns invalid without being told.
bool PdmMarkerBaseObject::isValid() const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::isValid");
    return m_manager && m_manager->contains(m_key);
}

QString PdmMarkerBaseObject::name() const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::name");
    return m_manager ? m_manager->name(m_key) : QString();
}

QString PdmMarkerBaseObject::description() const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::description");
    return m_manager ? m_manager->description(m_key) : QString();
}

// False covers both a missing manager and a refusal by the manager; the caller cannot tell them
// apart.
bool PdmMarkerBaseObject::setDescription(const QString &text)
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::setDescription");
    return m_manager && m_manager->setDescription(m_key, text);
}

QString PdmMarkerBaseObject::styleText() const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::styleText");
    return m_manager ? m_manager->styleText(m_key) : QString();
}

bool PdmMarkerBaseObject::setStyle(const QString &styleText)
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::setStyle");
    return m_manager && m_manager->setStyle(m_key, styleText);
}

PdmSharedSgStyle PdmMarkerBaseObject::style() const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::style");
    return m_manager ? m_manager->style(m_key) : PdmSharedSgStyle();
}

QStringList PdmMarkerBaseObject::types() const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::types");
    return m_manager ? m_manager->types(m_key) : QStringList();
}

bool PdmMarkerBaseObject::hasType(const QString &type) const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::hasType");
    return m_manager && m_manager->hasType(m_key, type);
}

bool PdmMarkerBaseObject::hasAnyType(const QStringList &typeList) const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::hasAnyType");
    return m_manager && m_manager->hasAnyType(m_key, typeList);
}

bool PdmMarkerBaseObject::addType(const QString &type)
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::addType");
    return m_manager && m_manager->addType(m_key, type);
}

QString PdmMarkerBaseObject::attribute(const QString &attributeName) const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::attribute");
    return m_manager ? m_manager->attribute(m_key, attributeName) : QString();
}

// Without a manager the result still has one empty text per name, so a caller may index it by the
// place in names: three names give three empty texts.
QStringList PdmMarkerBaseObject::attributes(const QStringList &names) const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::attributes");
    return m_manager ? m_manager->attributes(m_key, names) : QStringList(names.size(), QString());
}

QString PdmMarkerBaseObject::visibleName() const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::visibleName");
    return m_manager ? m_manager->visibleName(m_key) : QString();
}

QMap<QString, QString> PdmMarkerBaseObject::attributeMap() const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::attributeMap");
    return m_manager ? m_manager->attributeMap(m_key) : QMap<QString, QString>();
}

void PdmMarkerBaseObject::setAttributeMap(const QMap<QString, QString> &map)
{
    CALL_STACK_SCOPE("PdmMarkerBaseObject::setAttributeMap");
    if (m_manager)
        m_manager->setAttributeMap(m_key, map);
}
