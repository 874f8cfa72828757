#ifndef PDMVWELLLOGMODEL_H
#define PDMVWELLLOGMODEL_H

#include "pdmvguiExport.h"

#include "pdm.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QVector>

// The curves of a well that can drive a log fill, one row per numeric curve (one per dimension
// of a multiple numeric curve) of its depth- or time-indexed groups: name, group, semantic,
// unit, first and last index value and sampling step. Built once; an optional first row stands
// for no curve.
class PDMVGUI_EXPORT PdmvWellLogModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    PdmvWellLogModel(const PdmSharedWell &well, QObject *parent = nullptr);

    // The first call adds the none row at row 0; later calls only change its text. Called once,
    // before any view shows the model.
    void setNoneText(const QString &text);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The row of that curve (the same object) and dimension; -1 when none. A null curve with
    // dimension 0 finds the none row.
    int curveRow(const PdmSharedCurve &curve, int dimension) const;
    // The row's curve (null for the none row and past the end, with dimension 0 there); an
    // invalid index leaves the dimension as it is.
    PdmSharedCurve curveAt(const QModelIndex &index, int *dimension) const;

private:
    struct Row
    {
        PdmSharedCurve curve;
        int dimension = 0;
    };
    QString cellText(const Row &row, int column) const;

    PdmSharedWell m_well;
    QVector<Row> m_rows;
    QString m_noneText;
    bool m_hasNoneRow = false;
};

// The curve lists of the log fill dialog: every column but the semantic; sorted by its views.
class PDMVGUI_EXPORT PdmvLogFillConfigDlgModelFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;
    // The none row stays first whatever the order: a curve name such as "+GR" would sort before it.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

#endif
