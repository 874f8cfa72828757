#include "pdmvStateImageSource.h"

PdmvStateImageSource::~PdmvStateImageSource() = default;
