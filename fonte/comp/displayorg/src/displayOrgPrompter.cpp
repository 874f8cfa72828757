/*
 * Defines the DisplayOrgPrompter destructor, defaulted, in this one translation unit.
 */
#include "displayOrgPrompter.h"

DisplayOrgPrompter::~DisplayOrgPrompter() = default;
