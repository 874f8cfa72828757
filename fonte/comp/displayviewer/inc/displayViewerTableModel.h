#ifndef DISPLAYVIEWERTABLEMODEL_H
#define DISPLAYVIEWERTABLEMODEL_H

#include "displayviewerExport.h"

#include "pdm.h"
#include "pdmLayer.h"
#include "pdmStyleObject.h"
#include "qtBaseModel.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class LithologyManager;
class PdmLayerFinder;
class PdmLayerManager;
class PdmConstWorkNumericObject;
class PdmuUndoCommand;
class PdmuUpdNumCurveDataValuesCommand;
class QClipboard;

// The item model of the table viewer of one curve group: one row per index sample, the index
// columns first (none for a sequential index, one for a numeric index, two for an interval
// index), then one column per curve, or per dimension of a multiple curve, in the order of the
// column list. Values are shown in the display unit and datum of the column styles; every edit
// is an undo command of the data model.
//
// Numbers typed or pasted are read with the decimal point or the decimal comma; only an empty
// entry empties a cell, any other text that is not a number is refused with a message
// (editRefused, lastError) and the cell keeps its value.
class DISPLAYVIEWER_EXPORT displayViewerTableModel : public QAbstractTableModel, public QtBaseModel
{
    Q_OBJECT

public:
    // (curve name, sub-column): one per curve column.
    typedef QPair<QString, int> Column;
    // (curve name, style): one per curve column, in the order of the column list; not owned.
    typedef QPair<QString, PdmStyleObject<PdmCurve> *> CurveStyle;

    enum { LithologyRole = Qt::UserRole };

    displayViewerTableModel(const PdmSharedCurveGroup &group, const QString &name,
                            PdmLayerManager *layerManager, QObject *parent);
    ~displayViewerTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The display value of a cell inside the table, as data() gives it, without the checks
    // data() makes for every call: for readers walking the whole table.
    QVariant displayValue(int row, int column) const;
    // Whether displayValue gives the column's cells as numbers (or no value): an index column, a
    // numeric, scripted or multiple curve that holds no lithology codes.
    bool isNumberColumn(int column) const;
    // The number displayValue gives for a cell of such a column; false where it gives no value.
    bool displayNumber(int row, int column, double *value) const;
    // How displayNumber reads one column, resolved once for a walk down its rows. Valid until
    // the model is reset or its group's data changes.
    struct NumberReader
    {
        const double *values = nullptr;
        qsizetype size = 0;
        // An index column has no value past its stored ones; a curve column has its NA there.
        bool indexColumn = true;
        bool storedHasNa = false;
        double storedNa = 0.0;
        bool curveHasNa = false;
        double curveNa = 0.0;
        // Null when the display unit and datum keep the stored values.
        const PdmConstWorkNumericObject *work = nullptr;

        bool read(int row, double *value) const
        {
            double stored = 0.0;
            if (row < size) {
                stored = values[row];
            } else {
                if (indexColumn)
                    return false;
                stored = curveNa;
            }
            if ((storedHasNa && stored == storedNa) || (curveHasNa && stored == curveNa))
                return false;
            // The no-value markers sit at the ends of the range: two compares for the rest.
            if (!(stored > -1e300 && stored < 1e300) && isNoValue(stored))
                return false;
            *value = work ? toWork(work, stored) : stored + zero;
            return true;
        }
        // Added without a conversion: -0.0 keeps every value, 0.0 is the zero datum offset of a
        // conversion that keeps the values (it makes -0 a 0 as that conversion does).
        double zero = -0.0;

    private:
        static bool isNoValue(double stored);
        static double toWork(const PdmConstWorkNumericObject *work, double stored);
    };
    NumberReader numberReader(int column) const;

    // Copy and paste.
    bool canAddRows(QWidget *view, const QModelIndex &index, int &count, QString &error) override;
    bool internalDataType(const QModelIndex &index, QString &format, QVariant &value) override;
    bool setDataBaseModel(const QModelIndex &index, const QString &text,
                          const QMap<QString, QByteArray> &formats, QString &error) override;
    bool nextColumn(QModelIndex &index, QAbstractItemModel *proxy) override;
    bool nextRow(QModelIndex &index, int column, QAbstractItemModel *proxy) override;
    void callUpdateCells(const QList<QModelIndex> &cells) override;
    bool supportDataType(const QClipboard *clipboard, QString &error) override;

    // The clipboard format of lithology codes ("@"-separated decimal codes).
    static QString lithologyFormat();

    PdmSharedCurveGroup curveGroup() const;
    void updateCurveGroup(const PdmSharedCurveGroup &group, bool refresh);
    QString name() const;

    // i counts curve columns from 0.
    QString columnName(int i) const;
    int subColumn(int i) const;
    QList<Column> columns() const;
    void setColumns(const QList<Column> &columns);
    int indexColumnCount() const;
    void fillHorizontalHeaderModel();

    void setEditionMode(bool on);
    bool getEditionMode() const;
    void changeOrder(int column, bool ascending);
    int orderColumn() const;
    bool orderAscending() const;

    void setLithologyManager(LithologyManager *manager);
    LithologyManager *lithologyManager() const;
    void setIndexStyle(PdmStyleObject<PdmIndex> *style);
    PdmStyleObject<PdmIndex> *indexStyle() const;
    void setCurveStyles(const QList<CurveStyle> &styles);
    QList<CurveStyle> curveStyles() const;

    // Multi-cell operations gather their edits under one undo entry between these two calls.
    // The macro's text is "Atualização no vetor de dados da curva" unless another is given.
    void beginEditCommand(const QString &text = QString());
    void endEditCommand();
    bool isEditCommandOpen() const;
    void setIndexRowsValid(const QList<int> &rows, bool valid);
    void addCellValidityCommand(int row, int column, bool valid, PdmuUndoCommand *parent);
    bool isCellValid(int row, int column) const;

    void setShowLayers(bool on);
    bool showLayers() const;
    void setLayerTypes(const QStringList &types);
    QList<PdmSharedLayer> layersAtRow(int row) const;

    // The text of the last refused edit; empty after an accepted one.
    QString lastError() const;
    // Emits dataChanged over the rectangle that bounds the cells.
    void updateCells(const QList<QModelIndex> &cells);

signals:
    // An entry was refused; the cell kept its value.
    void editRefused(const QString &message);

public slots:
    void update(bool value);
    void update();
    void updateHeaderData();
    void updateVerticalHeaderData();

private:
    struct ColumnView;

    bool isLithologyCurve(const PdmSharedCurve &curve) const;
    PdmSharedCurve curveOfColumn(int column) const;
    PdmStyleObject<PdmCurve> *styleOfCurve(const QString &name) const;
    PdmStyleObject<PdmCurve> *styleAtColumn(int curveColumn) const;
    QString indexStyleUnit() const;
    PdmDepthVisualizationMode indexStyleDatum() const;
    QString curveStyleUnit(const QString &curveName, int subColumn) const;
    // The column's cached reader, built on first use after each reset.
    const ColumnView *columnView(int column) const;
    void dropColumnViews();
    QVariant indexCell(int row, int column) const;
    QVariant curveCell(int row, int column, const ColumnView &view) const;
    QVariant lithologyDecoration(int code) const;
    QString lithologyName(int code) const;
    bool storedValue(int row, int column, double *value) const;
    int commandTag() const;
    QObject *originWidget() const;
    void pushOrAdd(PdmuUndoCommand *command);
    bool refuse(const QString &message);
    bool setEditValue(const QModelIndex &index, const QVariant &value);
    // Adds a numeric curve's new stored value to the open macro: into the curve's value list
    // while the lists are the macro's last children, else as a command of its own.
    void addCurveValue(const PdmSharedCurve &curve, int row, double value, QObject *widget);

    PdmSharedCurveGroup m_group;
    QList<Column> m_columns;
    bool m_editionMode = false;
    int m_indexColumnCount = 0;
    int m_orderColumn = -1;
    bool m_orderAscending = true;
    QString m_name;
    QPointer<LithologyManager> m_lithologyManager;
    bool m_updateSuppressed = false;
    PdmuUndoCommand *m_editCommand = nullptr;
    // The open macro's value lists by curve, and its child count when they were its last
    // children: cells of different curves do not depend on each other, so a multi-cell edit
    // takes one command per curve instead of one per cell.
    QHash<const PdmCurve *, PdmuUpdNumCurveDataValuesCommand *> m_valueLists;
    int m_valueListChildren = -1;
    PdmLayerFinder *m_layerFinder = nullptr;
    bool m_showLayers = false;
    QObject *m_parentWidget = nullptr;
    QList<CurveStyle> m_curveStyles;
    PdmStyleObject<PdmIndex> *m_indexStyle = nullptr;
    QString m_lastError;
    mutable QVector<QSharedPointer<ColumnView>> m_views;
    mutable const PdmCurveGroup *m_countedGroup = nullptr;
    mutable const PdmIndex *m_countedIndex = nullptr;
    mutable int m_countedCurves = -1;
    mutable int m_columnCount = 0;
};

#endif
