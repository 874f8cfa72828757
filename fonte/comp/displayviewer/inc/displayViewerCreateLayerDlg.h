#ifndef DISPLAYVIEWERCREATELAYERDLG_H
#define DISPLAYVIEWERCREATELAYERDLG_H

#include "displayviewerExport.h"

#include "pdm.h"
#include "unit.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointer>

class PdmLayerManager;
class QComboBox;
class QLabel;
class QMenu;
class QTableView;
class UnitMenu;

// The top and base of a layer per well, shown and typed in a work unit (read with the decimal
// separator they are shown with) and kept in the source unit; an empty cell is no depth.
class DISPLAYVIEWER_EXPORT DisplayViewerCreateLayerTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Depths = QList<QPair<PdmSharedWell, QPair<double, double>>>;
    static constexpr double noDepth = 1.7976931348623157e308;

    DisplayViewerCreateLayerTableModel(const Depths &depths, const Unit &sourceUnit, int datumKind, bool verticalised,
                                       const PdmSharedSemantic &depthSemantic, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const Depths &depths() const { return m_depths; }
    Unit sourceUnit() const { return m_sourceUnit; }
    Unit workUnit() const { return m_workUnit; }
    PdmSharedSemantic depthSemantic() const { return m_depthSemantic; }

public slots:
    void changeWorkUnit(const Unit &workUnit);

signals:
    // A depth typed into a cell was refused, and why.
    void depthRefused(const QString &message);

private:
    QString depthText(double value, bool full) const;

    Depths m_depths;
    Unit m_sourceUnit;
    int m_datumKind;
    bool m_verticalised;
    Unit m_workUnit;
    PdmSharedSemantic m_depthSemantic;
};

// Creates a layer, or updates the layer of that name and type, from a top and base per well:
// the missing top and base markers are made and every well's depths set, in one undo step.
class DISPLAYVIEWER_EXPORT DisplayViewerCreateLayerDlg : public QDialog
{
    Q_OBJECT

public:
    DisplayViewerCreateLayerDlg(const DisplayViewerCreateLayerTableModel::Depths &depths, const Unit &sourceUnit,
                                int datumKind, bool verticalised, const PdmSharedSemantic &depthSemantic,
                                PdmLayerManager *manager, QWidget *parent = nullptr);

    QComboBox *nameCombo() const { return m_nameCmb; }
    QComboBox *typeCombo() const { return m_typeCmb; }
    QTableView *depthTable() const { return m_depthTable; }
    QLabel *workDatumLabel() const { return m_workDatumLbl; }
    DisplayViewerCreateLayerTableModel *tableModel() const { return m_model; }
    // The column menu for the column, not shown; false for a column without depths.
    bool prepareHeaderMenu(int column);
    UnitMenu *unitMenu() const { return m_unitMenu; }
    // The type of the last confirmed dialog of this run.
    static QString lastType();

public slots:
    void openHeaderMenu(const QPoint &pos);
    void okRequested();

private:
    QPointer<PdmLayerManager> m_manager;
    int m_datumKind;
    bool m_verticalised;
    QComboBox *m_nameCmb;
    QComboBox *m_typeCmb;
    QTableView *m_depthTable;
    QLabel *m_workDatumLbl;
    DisplayViewerCreateLayerTableModel *m_model;
    QMenu *m_columnMenu;
    QMenu *m_unitSubMenu;
    UnitMenu *m_unitMenu;
};

#endif
