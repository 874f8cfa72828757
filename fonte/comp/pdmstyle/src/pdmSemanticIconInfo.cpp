/*
 * Reads the icon settings of a semantic from a copy of its attributes taken in the constructor, so
 * later changes to the semantic show only in a new instance. The two key functions give the names
 * under which the other methods look the values up.
 */
#include "pdmSemanticIconInfo.h"

#include "callStack.h"
#include "pdmSemantic.h"

QString PdmStyleUtils::SemanticIconInfo::iconKey()
{
    CALL_STACK_SCOPE("PdmStyleUtils::SemanticIconInfo::iconKey");
    return QStringLiteral("pdmSIcon");
}

QString PdmStyleUtils::SemanticIconInfo::showInterfaceKey()
{
    CALL_STACK_SCOPE("PdmStyleUtils::SemanticIconInfo::showInterfaceKey");
    return QStringLiteral("pdmSIconShowInterface");
}

PdmStyleUtils::SemanticIconInfo::SemanticIconInfo(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmStyleUtils::SemanticIconInfo::SemanticIconInfo");
    // A null semantic leaves the map empty: no icon, an empty icon text and false for the
    // interface switch.
    if (semantic)
        m_attributes = semantic->objectAttributes();
}

PdmStyleUtils::SemanticIconInfo::~SemanticIconInfo()
{
    CALL_STACK_SCOPE("PdmStyleUtils::SemanticIconInfo::~SemanticIconInfo");
}

bool PdmStyleUtils::SemanticIconInfo::hasIcon() const
{
    CALL_STACK_SCOPE("PdmStyleUtils::SemanticIconInfo::hasIcon");
    return m_attributes.contains(iconKey());
}

bool PdmStyleUtils::SemanticIconInfo::hasIconShowInterface() const
{
    CALL_STACK_SCOPE("PdmStyleUtils::SemanticIconInfo::hasIconShowInterface");
    return m_attributes.contains(showInterfaceKey());
}

QString PdmStyleUtils::SemanticIconInfo::icon() const
{
    CALL_STACK_SCOPE("PdmStyleUtils::SemanticIconInfo::icon");
    return m_attributes.value(iconKey()).toString();
}

// False both for a stored false and for a missing value; hasIconShowInterface() tells the two
// apart.
bool PdmStyleUtils::SemanticIconInfo::showIconInInterface() const
{
    CALL_STACK_SCOPE("PdmStyleUtils::SemanticIconInfo::showIconInInterface");
    return m_attributes.value(showInterfaceKey()).toBool();
}
