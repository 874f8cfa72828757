#ifndef CURVEMULTIPLETABLEMODEL_H
#define CURVEMULTIPLETABLEMODEL_H

#include "propsguiExport.h"

#include "pdm.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>

class PdmMultipleNumericCurve;

// The dimensions of N-dimensional working curves, one row per dimension: name, unit, null
// value, each the common value of the curves or the different-values text. Edits go into every
// curve.
class PROPSGUI_EXPORT CurveMultipleTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    CurveMultipleTableModel(const QList<QSharedPointer<PdmMultipleNumericCurve>> &curves,
                            const QString &differentValuesText, QObject *parent = nullptr);
    ~CurveMultipleTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // A null value that is not a number is refused, not stored as 0.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // A null value or unit typed into a cell was refused, and why.
    void valueRefused(const QString &message);

private:
    QList<QSharedPointer<PdmMultipleNumericCurve>> m_curves;
    QString m_differentValues;
};

// The text of a common null value: "" for none, the value (in the curve's style) when all agree
// to ten decimals and none is missing, else text.
PROPSGUI_EXPORT QString commonNaValueText(const QString &text, bool someMissing,
                                          const QList<QPair<PdmSharedCurve, double>> &values);

#endif
