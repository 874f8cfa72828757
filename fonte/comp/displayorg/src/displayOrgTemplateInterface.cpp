#include "displayOrgTemplateInterface.h"

DisplayOrgTemplateInterface::~DisplayOrgTemplateInterface() = default;

void DisplayOrgTemplateInterface::templateApplied(int)
{
}
