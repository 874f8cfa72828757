#ifndef WELLSYMBOLCOMBOBOX_H
#define WELLSYMBOLCOMBOBOX_H

#include "pdmguiExport.h"

class QComboBox;

// Clears the box and lists the well classifications in index order with black 22-pixel icons.
PDMGUI_EXPORT void wellSymbolFillComboBox(QComboBox *box);

#endif
