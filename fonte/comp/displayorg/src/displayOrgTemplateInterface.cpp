#include "displayOrgTemplateInterface.h"

DisplayOrgTemplateInterface::~DisplayOrgTemplateInterface() = default;
