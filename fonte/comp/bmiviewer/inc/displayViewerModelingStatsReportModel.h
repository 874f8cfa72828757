/*
 * Presents statistics of the 1-D models' tables as a checkable, read-by-index table. Rows fall
 * into blocks of seven, one block per table kind, and each block holds a cell map per model.
 * rebuildModel and the slots for name and attribute changes tie the blocks to the project, while
 * the static helpers turn a row number into its place in a block.
 */
#ifndef DISPLAYVIEWERMODELINGSTATSREPORTMODEL_H
#define DISPLAYVIEWERMODELINGSTATSREPORTMODEL_H

#include "bmiviewerExport.h"

#include "pdm.h"
#include "qtBaseModel.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QStringList>
#include <QVariant>

// Six statistics of the first curve of each 1-D model's table of some kinds (boundary
// conditions or calibration data), a column per model (names sorted), a block of seven rows per
// table kind. A model without the table or its numbers shows dotted cells.
class BMIVIEWER_EXPORT DisplayViewerModelingStatsReportModel : public QAbstractTableModel, public QtBaseModel
{
    Q_OBJECT

public:
    using ModelCell = QMap<int, QVariant>;
    using StatBlock = QList<ModelCell>;

    // The numbers 1 to 7 are left out, which keeps these keys clear of the row kinds 1 to 6; a new
    // key should stay clear of them too.
    enum CellKey {
        TitleKey = 0,
        GroupTypeKey = 8,
        CheckedKey = 9,
        NameBackgroundKey = 10,
        NameForegroundKey = 11,
        CellBackgroundKey = 12,
        CellForegroundKey = 13
    };
    static constexpr int kBlockRows = 7;

    DisplayViewerModelingStatsReportModel(const PdmSharedProject &owner, const QString &multiModelName,
                                          const QList<int> &groupTypes);
    ~DisplayViewerModelingStatsReportModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Row 15 gives 15 % 7 = 1, the first statistic of the third block, and row 14 gives 0, its
    // name row. The row -1 of an invalid index gives -1, which is no name row.
    static int statDisplayInfo(int row) { return row % kBlockRows; }
    static bool isNameRow(int row) { return statDisplayInfo(row) == 0; }
    bool rowIsChecked(int row) const;
    // Returned by value, so changing the result leaves m_blocks as it was; checks are changed
    // through the setters.
    StatBlock statDataAtRow(int row) const;
    ModelCell modelDataFromIndex(const QModelIndex &index) const;
    // Takes a kind, not a table row: row 9 has to go through statDisplayInfo first, which gives 2.
    static QString getStatInfoTitle(int kind);
    // The statistic of a row kind (1 to 6); -1 otherwise.
    static int statisticOfKind(int kind);

    void setStatChecked(int row, bool checked);
    void setGroupTypesChecked(const QList<int> &types);
    QList<int> groupTypesChecked() const;
    QString multiModelName() const { return m_multiModelName; }
    QStringList modelNames() const { return m_modelNames; }
    void setModelNames(const QStringList &names);

public slots:
    void rebuildModel();
    void modelNameChanged(const QString &oldName, const QString &newName);
    void projectAttrChanged(const QString &attrName);

private:
    ModelCell buildCell(int type, const QString &model, const QList<QVariant> &colours) const;

    PdmSharedProject m_owner;
    QString m_multiModelName;
    QList<int> m_groupTypes;
    QStringList m_modelNames;
    QList<StatBlock> m_blocks;
    // Dropping a connection handle does not disconnect it, so these must be disconnected before
    // the list is cleared, or old signals keep arriving.
    QList<QMetaObject::Connection> m_groupConnections;
    bool m_rebuilding = false;
};

#endif
