/*
 * Defines the defaulted destructor out of line, away from the header.
 */
#include "dataActionShellDialogs.h"

DataActionShellDialogs::~DataActionShellDialogs() = default;
