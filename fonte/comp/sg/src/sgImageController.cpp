#include "sgImageController.h"

SgImageController::~SgImageController() = default;
