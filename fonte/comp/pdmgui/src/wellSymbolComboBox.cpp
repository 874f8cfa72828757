/*
 * Fills a combo box with the well symbols, each with its icon and name.
 */
#include "wellSymbolComboBox.h"

#include "callStack.h"
#include "pdmuWellSymbol.h"

#include <QColor>
#include <QComboBox>
#include <QIcon>
#include <QSize>

void wellSymbolFillComboBox(QComboBox *box)
{
    CALL_STACK_SCOPE("wellSymbolFillComboBox");
    if (!box)
        return;
    // Starting from an empty box makes each item's index equal its symbol number.
    box->clear();
    box->setIconSize(QSize(22, 22));
    for (int i = 0; i < PdmuWellSymbol::symbolCount(); ++i)
        box->addItem(QIcon(PdmuWellSymbol::pixmap(i, QColor(Qt::black), 22)), PdmuWellSymbol::symbolName(i));
}
