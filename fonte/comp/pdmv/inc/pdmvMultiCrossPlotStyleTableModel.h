#ifndef PDMVMULTICROSSPLOTSTYLETABLEMODEL_H
#define PDMVMULTICROSSPLOTSTYLETABLEMODEL_H

#include "pdmvExport.h"

#include "pdm.h"
#include "pdmWell.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class PdmvMultiCrossPlotDataSrc;
class PdmvMultiCrossPlotDisplay;
class SgStyle;

// The groups of a cross plot's items (per item, per well or per semantic) with a style each, as
// Lua text under the user role of column 0; column 1 names the group. The texts are read only
// by the toolkit's sandboxed style reader.
class PDMV_EXPORT PdmvMultiCrossPlotStyleBaseTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using SharedStyle = QSharedPointer<SgStyle>;
    template <class Key>
    using StyleMap = QList<QPair<Key, SharedStyle>>;

    PdmvMultiCrossPlotStyleBaseTableModel(PdmvMultiCrossPlotDisplay *display, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    int groupMode() const { return m_groupMode; }
    // Rows again for the grouping (0 item, 1 well, 2 semantic); for an item of two wells or
    // semantics axis 0 takes the first, 1 the second, and twoKeysFound is set.
    void regroup(int mode, int displayStyleType, int axis, bool *twoKeysFound);
    // The styles of the rows whose text reads; only the map of the grouping is filled.
    void collectStyles(StyleMap<PdmvMultiCrossPlotDataSrc *> *perItem, StyleMap<PdmSharedWell> *perWell,
                       StyleMap<PdmSharedSemantic> *perSemantic) const;
    // The items of a row.
    QList<PdmvMultiCrossPlotDataSrc *> rowItems(int row) const;

signals:
    void styleChanged();

protected:
    virtual QString styleTextFor(PdmvMultiCrossPlotDataSrc *item, int *counter, int displayStyleType) const = 0;

    QPointer<PdmvMultiCrossPlotDisplay> m_display;

private:
    struct Row
    {
        QObject *key = nullptr;
        PdmvMultiCrossPlotDataSrc *item = nullptr;
        PdmSharedWell well;
        PdmSharedSemantic semantic;
        QString style;
        QList<PdmvMultiCrossPlotDataSrc *> items;
    };

    int m_groupMode = 0;
    QList<Row> m_rows;
};

// The marks and their outline.
class PDMV_EXPORT PdmvMultiCrossPlotStyleBorderTableModel : public PdmvMultiCrossPlotStyleBaseTableModel
{
    Q_OBJECT

public:
    using PdmvMultiCrossPlotStyleBaseTableModel::PdmvMultiCrossPlotStyleBaseTableModel;

protected:
    QString styleTextFor(PdmvMultiCrossPlotDataSrc *item, int *counter, int displayStyleType) const override;
};

// The fill of the marks.
class PDMV_EXPORT PdmvMultiCrossPlotStyleFillTableModel : public PdmvMultiCrossPlotStyleBaseTableModel
{
    Q_OBJECT

public:
    using PdmvMultiCrossPlotStyleBaseTableModel::PdmvMultiCrossPlotStyleBaseTableModel;

protected:
    QString styleTextFor(PdmvMultiCrossPlotDataSrc *item, int *counter, int displayStyleType) const override;
};

#endif
