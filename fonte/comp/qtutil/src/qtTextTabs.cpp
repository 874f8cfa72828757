/*
 * Puts tab stops eight spaces apart, measured in the font the edit has at the call.
 */
#include "qtTextTabs.h"

#include <QFontMetricsF>
#include <QTextEdit>

void qtSetTerminalTabStops(QTextEdit *edit)
{
    edit->setTabStopDistance(8 * QFontMetricsF(edit->font()).horizontalAdvance(QLatin1Char(' ')));
}
