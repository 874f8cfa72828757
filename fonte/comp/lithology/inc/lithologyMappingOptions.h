#ifndef LITHOLOGYMAPPINGOPTIONS_H
#define LITHOLOGYMAPPINGOPTIONS_H

#include "lithologyExport.h"

class LithologyManager;
class QComboBox;
class QWidget;

// Fills an import page's mapping choice (an empty entry, then the manager's mappings in name
// order) and, when given, its index-kind choice ("Topos" 0, "Bases" 1); hides the label and
// the index-kind choice until a mapping is chosen.
LITHOLOGY_EXPORT void createLithologyMappingOptions(LithologyManager *manager, QComboBox *mapping,
                                                    QWidget *modeLabel, QComboBox *mode);

#endif
