#ifndef CURVESTATSTABLEMODEL_H
#define CURVESTATSTABLEMODEL_H

#include "displayviewerExport.h"

#include "qtBaseModel.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QString>

class DisplayViewerCurveStatsBaseData;
class PdmxuCurveStatistics;

// The statistics table: one column per statistics object (one row when transposed), 49 rows
// of statistics in seven coloured blocks. Texts are computed on demand from the statistics.
class DISPLAYVIEWER_EXPORT CurveStatsTableModel : public QAbstractTableModel, public QtBaseModel
{
    Q_OBJECT

public:
    // Codes of the rows that are no statistic of their own.
    enum RowCode { TitleRow = -1, IntervalRow = -2, OutlierCountRow = -3, TreatmentRow = -4, MaxDifferenceRow = -5 };
    enum { NumBlocks = 7, NumRows = 49 };

    struct Row
    {
        QString name;
        int code = 0;
        bool title = false;
        QColor background;
        QColor foreground;
        int block = 0;
        QString toolTip;
    };

    explicit CurveStatsTableModel(DisplayViewerCurveStatsBaseData *data, QObject *parent = nullptr);

    void init();
    bool isTransposed() const { return m_transposed; }
    void transposeTable();
    bool isBlockVisible(int block) const;
    void setBlockVisible(int block, bool visible);
    void setMeasuring(bool measuring) { m_measuring = measuring; }
    const Row &row(int statisticRow) const { return m_rows.at(statisticRow); }

    void removeColumn(int pos);
    void refreshHeaders();
    void refreshColumn(int pos);
    void refreshIntervalCells();
    void refreshRowsOfCode(int code);
    void resetModel();

    int titleRowOfBlock(int block) const;
    QList<int> titleRows() const;
    QList<int> rowsOfBlock(int block) const;
    // The row of a code, -1 when none.
    int rowOfCode(int code) const;
    bool allDepthIndexed() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    bool canAddRows(QWidget *parent, const QModelIndex &index, int &count, QString &error) override;
    bool internalDataType(const QModelIndex &index, QString &mimeType, QVariant &value) override;
    bool setDataBaseModel(const QModelIndex &index, const QString &value,
                          const QMap<QString, QByteArray> &internalData, QString &error) override;
    void callUpdateCells(const QList<QModelIndex> &cells) override;
    bool supportDataType(const QClipboard *clipboard, QString &error) override;

signals:
    void blockVisibilityChanged(int block, bool visible);

private:
    int statisticRowOf(const QModelIndex &index) const;
    int curveOf(const QModelIndex &index) const;
    QModelIndex cell(int statisticRow, int curve) const;
    QString cellText(const Row &row, int curve) const;
    QString maxDuplicateDifferenceText(const PdmxuCurveStatistics *statistics) const;

    QList<Row> m_rows;
    DisplayViewerCurveStatsBaseData *m_data;
    bool m_transposed = false;
    bool m_visible[NumBlocks];
    bool m_measuring = false;
};

#endif
