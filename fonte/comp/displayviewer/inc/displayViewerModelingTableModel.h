#ifndef DISPLAYVIEWERMODELINGTABLEMODEL_H
#define DISPLAYVIEWERMODELINGTABLEMODEL_H

#include "displayviewerExport.h"

#include "pdm.h"
#include "pdmuUndoCommand.h"
#include "qtBaseModel.h"
#include "unit.h"

#include <QAbstractTableModel>
#include <QMap>
#include <QPointer>
#include <QStringList>

class PdmDataManager;
class TableCommand;

// A model's input series (an index and one curve) as an editable two-column table. Edits change
// a working copy of cells through undo commands; pdmWrite rewrites the group from the cells.
// Cells keep the shortest exact text of their doubles; only the display rounds to 6 digits.
class DISPLAYVIEWER_EXPORT DisplayViewerModelingTableModel : public QAbstractTableModel, public QtBaseModel
{
    Q_OBJECT

public:
    DisplayViewerModelingTableModel(PdmDataManager *dataManager, const PdmSharedCurveGroup &group, QWidget *parent);
    ~DisplayViewerModelingTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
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
    void callUpdateCells(const QList<QModelIndex> &cells) override;
    bool supportDataType(const QClipboard *clipboard, QString &error) override;

    void setReadOnly(bool locked);
    void beginTableEdition();
    void endTableEdition();
    void setColumnUnit(int column, const Unit &from, const Unit &to);
    Unit columnUnit(int column) const;
    bool isRowEmpty(int row) const;
    bool validateTable(QString &message, bool recompute);
    bool checkCompleteness(QString &message, bool recompute);
    bool checkConsistency(QString &message, bool recompute);

    PdmSharedIndex tableIndex() const;
    PdmSharedCurve tableCurve() const;
    // The commands' access to the working state.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    QMap<int, QStringList> cells() const;
    void setCells(const QMap<int, QStringList> &cells);
    void setUnitOnly(int column, const Unit &unit);
    void signalLayout();
    void signalCell(int row, int column);
    QWidget *parentWidget() const;

signals:
    void commitEdition(const QModelIndex &index);

public slots:
    void pdmWrite();
    void sortTableAscending();
    // Rewrites the stored series in descending index order, outside undo; the viewer offers
    // no action for it.
    void sortTableDescending();

private slots:
    void loadData();

private:
    double absentValue() const;

    PdmDataManager *m_dataManager;
    PdmSharedCurveGroup m_group;
    PdmSharedIndex m_index;
    PdmSharedCurve m_curve;
    QPointer<QWidget> m_parentWidget;
    TableCommand *m_edition = nullptr;
    QMap<int, QString> m_titles;
    QMap<int, QStringList> m_cells;
    QMap<int, Unit> m_units;
    int m_columnCount = 0;
    int m_rowCount = 0;
    bool m_valid = false;
    bool m_complete = false;
    bool m_consistent = false;
    bool m_enabled = true;
};

// The undo commands of the modelling table; a bare one is the macro of a multi-cell action. They
// hold the model through a QPointer: a command whose table has gone does nothing.
class DISPLAYVIEWER_EXPORT TableCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    TableCommand(const QString &text, PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr, int tag = 0);

    void undo() override;
    void redo() override;

signals:
    void actionDone();

protected:
    void connectWidget(QObject *widget);
};

class DISPLAYVIEWER_EXPORT TableEditCommand : public TableCommand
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

class DISPLAYVIEWER_EXPORT TableAddRemRowCommand : public TableCommand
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

class DISPLAYVIEWER_EXPORT TableSortCommand : public TableCommand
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

class DISPLAYVIEWER_EXPORT TableUnitCommand : public TableCommand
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
