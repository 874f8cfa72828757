#ifndef DISPLAYVIEWERMODELINGTABLEMODEL_H
#define DISPLAYVIEWERMODELINGTABLEMODEL_H

#include "bmiviewerExport.h"

#include "displayViewerModelingTableBase.h"
#include "pdm.h"
#include "pdmuUndoCommand.h"
#include "unit.h"

#include <QMap>
#include <QPointer>
#include <QStringList>

class PdmDataManager;
class TableCommand;

// A model's input series (an index and one curve) as an editable two-column table. Edits change
// a working copy of cells through undo commands; pdmWrite rewrites the group from the cells.
// Cells keep the shortest exact text of their doubles; only the display rounds to 6 digits.
class BMIVIEWER_EXPORT DisplayViewerModelingTableModel : public DisplayViewerModelingTableBaseModel
{
    Q_OBJECT

public:
    DisplayViewerModelingTableModel(PdmDataManager *dataManager, const PdmSharedCurveGroup &group, QWidget *parent);
    ~DisplayViewerModelingTableModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool canAddRows(QWidget *parent, const QModelIndex &index, int &count, QString &error) override;
    bool internalDataType(const QModelIndex &index, QString &mimeType, QVariant &value) override;
    bool setDataBaseModel(const QModelIndex &index, const QString &value,
                          const QMap<QString, QByteArray> &internalData, QString &error) override;
    // The paste walks the table with no proxy model: the steps fall back on this model.
    bool nextColumn(QModelIndex &index, QAbstractItemModel *model) override;
    bool nextRow(QModelIndex &index, int column, QAbstractItemModel *model) override;
    bool supportDataType(const QClipboard *clipboard, QString &error) override;

    void beginTableEdition() override;
    void setColumnUnit(int column, const Unit &from, const Unit &to);
    bool isRowEmpty(int row) const;
    bool validateTable(QString &message, bool recompute) override;
    bool checkCompleteness(QString &message, bool recompute) override;
    bool checkConsistency(QString &message, bool recompute) override;

    PdmSharedIndex tableIndex() const;
    PdmSharedCurve tableCurve() const;
    // The unit without a conversion (the unit command's undo).
    void setUnitOnly(int column, const Unit &unit);

signals:
    void commitEdition(const QModelIndex &index);

public slots:
    void pdmWrite() override;
    void sortTableAscending();
    // Rewrites the stored series in descending index order, outside undo; the viewer offers
    // no action for it.
    void sortTableDescending();

private slots:
    void loadData();

private:
    double absentValue() const;

    PdmSharedCurve m_curve;
};

// The undo commands of the modelling table; a bare one is the macro of a multi-cell action. They
// hold the model through a QPointer: a command whose table has gone does nothing.
class BMIVIEWER_EXPORT TableCommand : public DisplayViewerModelingTableCommand
{
    Q_OBJECT

public:
    TableCommand(const QString &text, PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr, int tag = 0);

protected:
    // Connects actionDone to the widget's updateTableState when it has that slot.
    void connectWidget(QObject *widget);
};

class BMIVIEWER_EXPORT TableEditCommand : public TableCommand
{
    Q_OBJECT

public:
    TableEditCommand(DisplayViewerModelingTableModel *model, const QModelIndex &index, const QVariant &value,
                     int role, PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr, int tag = 0);

    static bool accepts(const QVariant &value, int role);
    bool applied() const;
    void doRedo(bool firstTime) override;
    void undo() override;

private:
    bool applyValue(const QString &text, int role);

    QPointer<DisplayViewerModelingTableModel> m_model;
    int m_row;
    int m_column;
    QVariant m_value;
    QString m_old;
    int m_role;
    bool m_applied = false;
};

class BMIVIEWER_EXPORT TableAddRemRowCommand : public TableCommand
{
    Q_OBJECT

public:
    TableAddRemRowCommand(bool remove, DisplayViewerModelingTableModel *model, int row, int count,
                          PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr, int tag = 0);

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    void apply();

    QPointer<DisplayViewerModelingTableModel> m_model;
    bool m_remove;
    int m_row;
    int m_count;
    QMap<int, QStringList> m_kept;
};

class BMIVIEWER_EXPORT TableSortCommand : public TableCommand
{
    Q_OBJECT

public:
    TableSortCommand(DisplayViewerModelingTableModel *model, PdmuUndoCommand *parent = nullptr,
                     QObject *widget = nullptr, int tag = 0);

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    QPointer<DisplayViewerModelingTableModel> m_model;
    QMap<int, QStringList> m_before;
};

class BMIVIEWER_EXPORT TableUnitCommand : public TableCommand
{
    Q_OBJECT

public:
    TableUnitCommand(DisplayViewerModelingTableModel *model, int column, const Unit &oldUnit, const Unit &newUnit,
                     PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr, int tag = 0);

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    QPointer<DisplayViewerModelingTableModel> m_model;
    int m_column;
    Unit m_oldUnit;
    Unit m_newUnit;
    QMap<int, QStringList> m_kept;
};

#endif
