#ifndef IMPORTNUMBERSEPARATORS_H
#define IMPORTNUMBERSEPARATORS_H

#include "importExport.h"

#include <QChar>

class QComboBox;

// The decimal and thousands separator choices of the text readers and of the text-to-number
// conversion of curves. Each item carries its character as Qt::UserRole; QChar() means none.

// Decimal: "Ponto", "Vírgula"; thousands: none, "Ponto", "Vírgula", "Apóstrofo".
IMPORT_EXPORT void fillNumberSeparatorCombos(QComboBox *decimal, QComboBox *thousands);
// The character of the current item; QChar() when none is current.
IMPORT_EXPORT QChar separatorOfCombo(const QComboBox *combo);
// Makes current the item carrying the character, else the first item.
IMPORT_EXPORT void selectSeparatorInCombo(QComboBox *combo, QChar separator);

#endif
