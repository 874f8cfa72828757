/*
 * Defines the class's destructor out of line with the default behaviour.
 */
#include "pdmvCrossPlotImageSource.h"

PdmvCrossPlotImageSource::~PdmvCrossPlotImageSource() = default;
