/*
 * Defines the defaulted destructor of SgTaskManager out of line.
 */
#include "sgTaskManager.h"

SgTaskManager::~SgTaskManager() = default;
