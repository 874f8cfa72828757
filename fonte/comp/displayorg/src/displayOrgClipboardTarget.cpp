/*
 * Defines the clipboard target's destructor out of line, with default behaviour.
 */
#include "displayOrgClipboardTarget.h"

DisplayOrgClipboardTarget::~DisplayOrgClipboardTarget() = default;
