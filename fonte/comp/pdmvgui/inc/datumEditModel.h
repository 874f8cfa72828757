#ifndef DATUMEDITMODEL_H
#define DATUMEDITMODEL_H

#include "pdmvguiExport.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// One well of the datum table: its name and datum depth.
struct PDMVGUI_EXPORT DatumRow
{
    // The depth of a well that has none, shown as an empty cell.
    static constexpr double noDepth() { return -99999.99; }

    QString name;
    double depth = noDepth();
};

// The datum depths of a multi-well display, transposed: one row ("Profundidade"), one column per
// well. An emptied cell is no depth; text that is no number keeps the depth the cell had.
class PDMVGUI_EXPORT DatumEditModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DatumEditModel(const QList<DatumRow> &rows, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Replaces every row in one reset (no dataChanged).
    void setRows(const QList<DatumRow> &rows);
    const QList<DatumRow> &rows() const { return m_rows; }

signals:
    // A depth typed into a cell was refused, and why.
    void depthRefused(const QString &message);

private:
    QList<DatumRow> m_rows;
};

#endif
