#ifndef PDMUWELLSYMBOL_H
#define PDMUWELLSYMBOL_H

#include <QColor>
#include <QPixmap>
#include <QString>

class QComboBox;

// The map symbols of the well classifications (status texts such as "LOCACAO" or "ABANDONADO"):
// a circle with filled quarters, rays, an arrow or a letter label, drawn in any colour and size
// and kept in the application pixmap cache. Index -1 is a section vertex ("VERTICE"), a cross.
namespace PdmuWellSymbol
{
    // The number of classifications (indexes 0 to symbolCount() - 1).
    int symbolCount();
    // The translated name; empty outside 0..28.
    QString symbolName(int index);
    // -1 for "VERTICE"; the first index whose translated name equals name; 0 when none does.
    int symbolIndex(const QString &name);
    // Empty or the name of index 0 ("NAO INFORMADO").
    bool isNotInformed(const QString &name);
    // The symbol in size x size pixels; an index outside -1..28 draws the diamond of index 0.
    QPixmap pixmap(int index, const QColor &colour, int size);
    QPixmap pixmapForName(const QString &name, const QColor &colour, int size);
    // Clears the box and lists the classifications in index order with black 22-pixel icons.
    void fillComboBox(QComboBox *box);
} // namespace PdmuWellSymbol

#endif
