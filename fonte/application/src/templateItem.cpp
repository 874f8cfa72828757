/*
 * Compares two template entries by location, name, description and both tags; the icon does not
 * count.
 */
#include "templateItem.h"

#include "callStack.h"

bool TemplateItem::operator==(const TemplateItem &other) const
{
    CALL_STACK_SCOPE("TemplateItem::operator==");
    return location == other.location && name == other.name && description == other.description
           && fileTag == other.fileTag && imageTag == other.imageTag;
}
