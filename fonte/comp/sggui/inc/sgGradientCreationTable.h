#ifndef SGGRADIENTCREATIONTABLE_H
#define SGGRADIENTCREATIONTABLE_H

#include "sgguiExport.h"

#include <QColor>
#include <QTableWidget>

// The colours of a new colour gradient: one row per colour, each cell a colour picker.
class SGGUI_EXPORT SgGradientCreationTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit SgGradientCreationTable(QWidget *parent = nullptr);
    ~SgGradientCreationTable() override;

    // A new last row, showing the colour when it is valid.
    void addColor(const QColor &color = QColor());
    void removeColor(int row);
    // Invalid for a row that does not exist.
    QColor color(int row) const;

signals:
    void colorChanged();
};

#endif
