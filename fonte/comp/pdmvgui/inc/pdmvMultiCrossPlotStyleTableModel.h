#ifndef PDMVMULTICROSSPLOTSTYLETABLEMODEL_H
#define PDMVMULTICROSSPLOTSTYLETABLEMODEL_H

#include "pdmvguiExport.h"

#include "pdm.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStyledItemDelegate>

class PdmvMultiCrossPlotDataSrc;
class PdmvMultiCrossPlotDisplay;
class SgStyle;

// The groups of a cross plot's items (per item, per well or per semantic) with a style each, as
// Lua text under the user role of column 0; column 1 names the group. The texts are read only
// by the toolkit's sandboxed style reader.
class PDMVGUI_EXPORT PdmvMultiCrossPlotStyleBaseTableModel : public QAbstractTableModel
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
class PDMVGUI_EXPORT PdmvMultiCrossPlotStyleBorderTableModel : public PdmvMultiCrossPlotStyleBaseTableModel
{
    Q_OBJECT

public:
    using PdmvMultiCrossPlotStyleBaseTableModel::PdmvMultiCrossPlotStyleBaseTableModel;

protected:
    QString styleTextFor(PdmvMultiCrossPlotDataSrc *item, int *counter, int displayStyleType) const override;
};

// The fill of the marks.
class PDMVGUI_EXPORT PdmvMultiCrossPlotStyleFillTableModel : public PdmvMultiCrossPlotStyleBaseTableModel
{
    Q_OBJECT

public:
    using PdmvMultiCrossPlotStyleBaseTableModel::PdmvMultiCrossPlotStyleBaseTableModel;

protected:
    QString styleTextFor(PdmvMultiCrossPlotDataSrc *item, int *counter, int displayStyleType) const override;
};

// The wells of the items of one well, with the lithology curve whose codes fill their points:
// column 0 the well, column 1 the curve (its identity under the user role, all bits set for
// none). The rows are built once from the display's items.
class PDMVGUI_EXPORT PdmvMultiCrossPlotStyleLithoTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using CurveMap = QList<QPair<PdmSharedWell, PdmSharedCurve>>;

    explicit PdmvMultiCrossPlotStyleLithoTableModel(PdmvMultiCrossPlotDisplay *display, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Column 1 only: a curve identity; 0, all bits set or a curve not of the row's well is none.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Every row's curve again: the display's current fill curve of the well's first item when
    // fromDisplay (none when it is no longer a lithology curve of the well), else the well's
    // first lithology curve.
    void resetCurves(bool fromDisplay);
    CurveMap curveMap() const;
    QList<PdmSharedCurve> lithologyCurves(int row) const;
    // The curve's label as the table shows it in its tool tip.
    static QString curveText(const PdmSharedCurve &curve);

signals:
    void styleChanged();

private:
    struct Row
    {
        PdmSharedWell well;
        QList<PdmSharedCurve> curves;
        PdmSharedCurve curve;
    };

    QPointer<PdmvMultiCrossPlotDisplay> m_display;
    QList<Row> m_rows;
};

// Column 1 of the lithology table: a combo box of the row's well's lithology curves, with an
// empty first entry for none.
class PDMVGUI_EXPORT PdmvMultiCrossPlotStyleLithoDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private slots:
    void comboItemActivated();
};

#endif
