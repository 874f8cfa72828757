#ifndef BMIINTERPOLATIONEDITOR_H
#define BMIINTERPOLATIONEDITOR_H

#include "bmiExport.h"

#include <functional>

class MapConfigSet;
class QWidget;

// The interpolation settings dialog lives above this component; the application registers the
// function that opens it, so that the map dialog can edit a configuration in place.
// True when the settings were accepted.
using BmiInterpolationEditor = std::function<bool(MapConfigSet *config, QWidget *parent)>;

BMI_EXPORT void bmiSetInterpolationEditor(const BmiInterpolationEditor &editor);
// False, with nothing changed, while no editor is registered.
BMI_EXPORT bool bmiEditInterpolation(MapConfigSet *config, QWidget *parent);

#endif
