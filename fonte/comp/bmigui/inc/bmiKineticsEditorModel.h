#ifndef BMIKINETICSEDITORMODEL_H
#define BMIKINETICSEDITORMODEL_H

#include "bmiguiExport.h"

#include "bmiKinetics.h"
#include "qtBaseModel.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

// The clipboard format of colour cells.
BMIGUI_EXPORT QString kineticsColorMimeType();

// The text of a kinetics cell: empty for a missing value (-99999, the largest double of either
// sign) and for a value within 1e-12 of 0; 'g' with 6 digits without a format, else the format
// with precision 2.
BMIGUI_EXPORT QString formatKineticsValue(double value, char format = 0);
// Light blue (base) or white; a dotted light red over it when the value is missing.
BMIGUI_EXPORT QBrush kineticsCellBrush(bool base, double value);

// The components of a kinetic model (or of a composition template): one column per component,
// rows name, proportion, frequency factor, colour. Values stay in stored units; each row has a
// display unit.
class BMIGUI_EXPORT BmiKineticsEditorCompModel : public QAbstractTableModel, public QtBaseModel
{
    Q_OBJECT

public:
    BmiKineticsEditorCompModel(const BmiKineticsModelPtr &model, QObject *parent = nullptr);
    BmiKineticsEditorCompModel(const BmiKineticsTemplatePtr &item, QObject *parent = nullptr);

    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    void setTemplate(const BmiKineticsTemplatePtr &item);
    void addComponent(const QString &name);
    void removeComponent(int column);
    void swapComponents(int a, int b);
    QStringList componentNames() const;
    // Why value cannot name a component (empty when it can).
    QString nameRefusal(const QString &value) const;
    QList<BmiKineticsCompInfo> componentList() const;
    // The components, and whether they differ from the stored model or template.
    bool components(QList<BmiKineticsCompInfo> &list) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool canAddRows(QWidget *parent, const QModelIndex &index, int &count, QString &error) override;
    bool internalDataType(const QModelIndex &index, QString &mimeType, QVariant &value) override;
    bool setDataBaseModel(const QModelIndex &index, const QString &value, const QMap<QString, QByteArray> &internalData,
                          QString &error) override;
    bool nextColumn(QModelIndex &index, QAbstractItemModel *model) override;
    bool nextRow(QModelIndex &index, int column, QAbstractItemModel *model) override;
    bool supportDataType(const QClipboard *clipboard, QString &error) override;

signals:
    void componentNameChanged(const QString &oldName, const QString &newName);
    // A name typed into a cell was refused (the cell keeps its name): the reason, in the words a
    // paste reports it with. Retyping the cell's own name is no refusal.
    void nameRefused(const QString &message);
    // A proportion or frequency factor typed into a cell was refused: why (a paste reports it).
    void valueRefused(const QString &message);

private:
    void fromTemplate(const BmiKineticsTemplatePtr &item);

    BmiKineticsModelPtr m_model;
    BmiKineticsTemplatePtr m_template;
    QList<BmiKineticsCompInfo> m_components;
    bool m_editable = false;
    // A paste writes the cells: it reports the refusals itself.
    bool m_pasting = false;
    QString m_refusal;
    QMap<int, QString> m_units;
};

// The activation-energy tables of a model: one row per energy (then a totals row), column 0 the
// energy, two columns per component (proportion, frequency factor). New rows wait at the top or
// the bottom with the largest double of either sign as their energy.
class BMIGUI_EXPORT BmiKineticsEditorDataModel : public QAbstractTableModel, public QtBaseModel
{
    Q_OBJECT

public:
    explicit BmiKineticsEditorDataModel(const BmiKineticsModelPtr &model, QObject *parent = nullptr);

    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    void setFreqFactorPerComponent(bool perComponent);
    void setSortEnergies(bool sort);
    void addComponent(const QString &name);
    void removeComponent(int component);
    void swapComponents(int a, int b);
    void insertRow(int row);
    void subtractRowFromTotals(int row);
    void removeRow(int row);
    void setTemplate(const BmiKineticsTemplatePtr &item);
    // The tables to store; rows that hold values but no energy yet are left out, and named in
    // withoutEnergy when it is given, so that the editor can warn before they are lost.
    void dataTables(BmiKineticsDataTables &tables, QList<int> *withoutEnergy = nullptr) const;
    bool dataTablesIfChanged(BmiKineticsDataTables &tables) const;
    QList<int> rowsWithoutEnergy() const;
    QMap<QString, double> totals() const;
    QMap<int, QString> displayUnits() const;
    QList<double> energies() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool canAddRows(QWidget *parent, const QModelIndex &index, int &count, QString &error) override;
    bool internalDataType(const QModelIndex &index, QString &mimeType, QVariant &value) override;
    bool setDataBaseModel(const QModelIndex &index, const QString &value, const QMap<QString, QByteArray> &internalData,
                          QString &error) override;
    bool nextColumn(QModelIndex &index, QAbstractItemModel *model) override;
    bool nextRow(QModelIndex &index, int column, QAbstractItemModel *model) override;
    bool supportDataType(const QClipboard *clipboard, QString &error) override;

public slots:
    void updateComponentName(const QString &oldName, const QString &newName);

signals:
    void contentChanged();
    // A value typed into a cell was refused: why (a paste reports it).
    void valueRefused(const QString &message);

private:
    struct Row
    {
        double energy;
        QMap<QString, BmiKineticsDataValue> values;
    };
    void sortRows();
    void recomputeTotal(const QString &name);
    bool isEmptyEnergy(double energy) const;

    BmiKineticsModelPtr m_model;
    QStringList m_names;
    QVector<Row> m_rows;
    QMap<QString, double> m_totals;
    bool m_freqFactorPerComponent = false;
    bool m_editable = false;
    bool m_sortEnergies = true;
    // A paste writes the cells: it reports the refusals itself.
    bool m_pasting = false;
    QString m_refusal;
    QMap<int, QString> m_units;
    QPointer<QObject> m_parent;
};

#endif
