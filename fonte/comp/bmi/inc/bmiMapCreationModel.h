#ifndef BMIMAPCREATIONMODEL_H
#define BMIMAPCREATIONMODEL_H

#include "bmiExport.h"

#include "bmiMapConfigRecord.h"

#include <QAbstractTableModel>
#include <QList>

// The maps of one Multi-1D model as table rows, edited on copies of the records: a row's
// header shows whether its record is valid, and every cell's tooltip gives its message.
class BMI_EXPORT BmiMapCreationModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, TypeColumn, LayerColumn, LocationColumn, AgeColumn, StyleColumn, ColumnCount };
    static constexpr int GradientRole = Qt::UserRole;

    BmiMapCreationModel(const BmiMapConfigRecord &templateRecord, const QList<BmiMapConfigRecord> &records,
                        QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    const QList<BmiMapConfigRecord> &records() const { return m_records; }
    void setTemplateRecord(const BmiMapConfigRecord &templateRecord) { m_template = templateRecord; }
    // Copies the template's interpolation settings into every row and checks the rows again.
    void applyTemplateSettings();

private:
    QList<BmiMapConfigRecord> m_records;
    BmiMapConfigRecord m_template;
};

#endif
