/*
 * Gives style code attribute access to a semantic that is referred to only weakly. Each forwarding
 * call takes a strong reference for its own duration and answers with an empty value, or does
 * nothing, once the semantic is gone. Attribute groups are not supported: looking one up gives
 * null and adding one is refused.
 */
#include "pdmStyleSemanticWrapper.h"

#include "callStack.h"
#include "pdmSemantic.h"

PdmStyleSemanticWrapper::PdmStyleSemanticWrapper(const PdmSharedSemantic &semantic)
    : m_semantic(semantic)
{
    CALL_STACK_SCOPE("PdmStyleSemanticWrapper::PdmStyleSemanticWrapper");
}

PdmStyleSemanticWrapper::~PdmStyleSemanticWrapper()
{
    CALL_STACK_SCOPE("PdmStyleSemanticWrapper::~PdmStyleSemanticWrapper");
}

// Null once the last strong reference elsewhere is dropped, so callers must test the result.
PdmSharedSemantic PdmStyleSemanticWrapper::semantic() const
{
    CALL_STACK_SCOPE("PdmStyleSemanticWrapper::semantic");
    return m_semantic.toStrongRef();
}

PdmId PdmStyleSemanticWrapper::id() const
{
    CALL_STACK_SCOPE("PdmStyleSemanticWrapper::id");
    // The local strong reference keeps the semantic alive between the test and the call.
    const PdmSharedSemantic semantic = m_semantic.toStrongRef();
    return semantic ? semantic->id() : PdmId();
}

QVariant PdmStyleSemanticWrapper::objectAttribute(const QString &name) const
{
    CALL_STACK_SCOPE("PdmStyleSemanticWrapper::objectAttribute");
    const PdmSharedSemantic semantic = m_semantic.toStrongRef();
    return semantic ? semantic->objectAttribute(name) : QVariant();
}

// False when the semantic is gone; otherwise the semantic's own answer is passed on.
bool PdmStyleSemanticWrapper::addObjectAttribute(const QString &name, const QVariant &value)
{
    CALL_STACK_SCOPE("PdmStyleSemanticWrapper::addObjectAttribute");
    const PdmSharedSemantic semantic = m_semantic.toStrongRef();
    return semantic ? semantic->addObjectAttribute(name, value) : false;
}

void PdmStyleSemanticWrapper::removeObjectAttribute(const QString &name)
{
    CALL_STACK_SCOPE("PdmStyleSemanticWrapper::removeObjectAttribute");
    if (const PdmSharedSemantic semantic = m_semantic.toStrongRef())
        semantic->removeObjectAttribute(name);
}

QSharedPointer<PdmBaseObject> PdmStyleSemanticWrapper::objectAttributeGroup(const QString &name,
                                                                            QString *error)
{
    CALL_STACK_SCOPE("PdmStyleSemanticWrapper::objectAttributeGroup");
    Q_UNUSED(name);
    // Cleared so that the null result does not come with a message left over from an earlier call.
    if (error)
        error->clear();
    return QSharedPointer<PdmBaseObject>();
}

bool PdmStyleSemanticWrapper::addObjectAttributeGroup(const QString &name,
                                                      const PdmBaseObjectHandle &group)
{
    CALL_STACK_SCOPE("PdmStyleSemanticWrapper::addObjectAttributeGroup");
    Q_UNUSED(name);
    Q_UNUSED(group);
    return false;
}
