-- Installation helpers of the data-vector methods (removed from the globals after the set-up).
function copyNumericVectorMethods() end
function copyConstNumericVectorMethods() end
function copyMultipleNumericVectorMethods() end
function copyTextVectorMethods() end
function addNumericVectorHelpDefinitions() end
