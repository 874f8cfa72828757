#ifndef PDMUWELLSYMBOL_H
#define PDMUWELLSYMBOL_H

#include "pdmuExport.h"

#include <QColor>
#include <QPixmap>
#include <QString>

// The map symbols of the well classifications (status texts such as "LOCACAO" or "ABANDONADO"):
// a circle with filled quarters, rays, an arrow or a letter label, drawn in any colour and size
// and kept in the application pixmap cache. Index -1 is a section vertex ("VERTICE"), a cross.
namespace PdmuWellSymbol
{
    // The number of classifications (indexes 0 to symbolCount() - 1).
    PDMU_EXPORT int symbolCount();
    // The translated name; empty outside 0..28.
    PDMU_EXPORT QString symbolName(int index);
    // -1 for "VERTICE"; the first index whose translated name equals name; 0 when none does.
    PDMU_EXPORT int symbolIndex(const QString &name);
    // Empty or the name of index 0 ("NAO INFORMADO").
    PDMU_EXPORT bool isNotInformed(const QString &name);
    // The symbol in size x size pixels; an index outside -1..28 draws the diamond of index 0.
    PDMU_EXPORT QPixmap pixmap(int index, const QColor &colour, int size);
    PDMU_EXPORT QPixmap pixmapForName(const QString &name, const QColor &colour, int size);
} // namespace PdmuWellSymbol

#endif
