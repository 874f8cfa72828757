#ifndef DISPLAYVIEWERGENERICTABLEMODEL_H
#define DISPLAYVIEWERGENERICTABLEMODEL_H

#include "displayviewerExport.h"

#include "pdm.h"
#include "pdmHandle.h"
#include "pdmStyleObject.h"
#include "pdmWell.h"
#include "qtBaseModel.h"
#include "unit.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QTableView>
#include <QVariant>
#include <QVector>

#include <map>
#include <utility>
#include <vector>

class LithologyManager;
class PdmDataManager;
class PdmuUndoCommand;
class PdmxuCurveListListener;

// The item model of the generic curve-group table: the index columns first (one for a numeric
// index, two for an interval index, none for a sequential one), then one column per shown
// curve (a multiple curve one per dimension). It never edits the group it shows: it reads and
// edits a working copy (identity 0xFFFFFFFF, never registered) whose edits are tag-2 undo
// commands of its view; saving writes what was edited back into the source as one command.
// Changes of the source are taken into the copy while browsing and reported during an edition.
//
// The virtual operations are the points where the duplicated-samples table changes rows,
// columns, values and headers.
class DISPLAYVIEWER_EXPORT DisplayViewerGenericTableModel : public QAbstractTableModel, public QtBaseModel
{
    Q_OBJECT

public:
    // Qt's removeRows stays callable beside the slot of the same name below.
    using QAbstractTableModel::removeRows;

    typedef QSharedPointer<PdmStyleObject<PdmCurve>> SharedCurveStyle;
    typedef QSharedPointer<PdmStyleObject<PdmIndex>> SharedIndexStyle;

    DisplayViewerGenericTableModel(const PdmSharedCurveGroup &group, const PdmSharedProject &project,
                                   PdmDataManager *dataManager, LithologyManager *lithologyManager, QObject *parent);
    DisplayViewerGenericTableModel(const QList<PdmSharedCurve> &curves, const PdmSharedProject &project,
                                   PdmDataManager *dataManager, LithologyManager *lithologyManager, QObject *parent);
    ~DisplayViewerGenericTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // 1-10: set-up, edition and the listeners' mask.
    virtual bool init(const QString &tag, QSortFilterProxyModel *proxy);
    virtual void beginDataUpdate();
    virtual void endDataUpdate();
    virtual bool validate(QString &message);
    // addRows is a slot (below); addRowsAt(row, n) inserts n rows at row.
    virtual void addRowsAt(int row, int n);
    virtual int listenerMask() const;
    virtual void prepareCurveList(QList<PdmSharedCurve> &curves);

    // 11-31: cells and headers.
    virtual double numericValue(const PdmSharedNumericCurve &curve, int row, int column) const;
    virtual bool isValueValid(const PdmSharedCurve &curve, int row, int column) const;
    virtual QString headerCurveName(const PdmSharedCurve &curve, int column) const;
    virtual bool headerShowsUnit(int column) const;
    // Whether a depth curve's column shows its values shifted to the work datum (a column of
    // differences between depths has no datum).
    virtual bool columnTakesDatum(int curveColumn) const;
    virtual QVariant displayData(const QModelIndex &index) const;
    virtual QVariant indexDisplayData(int row, int column) const;
    virtual QVariant curveDisplayData(int row, int curveColumn) const;
    virtual QVariant editData(const QModelIndex &index) const;
    virtual QVariant userData(const QModelIndex &index) const;
    virtual QVariant toolTipData(const QModelIndex &index) const;
    virtual QVariant decorationData(const QModelIndex &index) const;
    virtual QVariant backgroundData(const QModelIndex &index) const;
    virtual QVariant fontData(const QModelIndex &index) const;
    virtual QVariant alignmentData(const QModelIndex &index) const;
    virtual bool setEditData(const QModelIndex &index, const QVariant &value);
    virtual bool setUserData(const QModelIndex &index, const QVariant &value);
    virtual QVariant headerDisplayData(int section, Qt::Orientation orientation) const;
    virtual QVariant headerEditData(int section, Qt::Orientation orientation) const;
    virtual QVariant headerDecorationData(int section, Qt::Orientation orientation) const;
    virtual QVariant rowHeaderDecorationData(int row) const;
    virtual QVariant headerAlignmentData(Qt::Orientation orientation) const;

    // 32-39: checks and commit.
    virtual bool validateNumericIndex(const PdmSharedNumericIndex &index, QString &message);
    virtual bool validateIntervalIndex(const PdmSharedIntervalIndex &index, QString &message);
    virtual bool validateNumericCurve(const PdmSharedCurve &curve, QString &message);
    virtual bool validateTextCurve(const PdmSharedCurve &curve, QString &message);
    virtual bool validateMultipleCurve(const PdmSharedCurve &curve, QString &message);
    virtual bool commitChanges();
    virtual void commitIndexChanges(PdmuUndoCommand *macro);
    virtual void commitCurveChanges(PdmuUndoCommand *macro);

    // 40-51: the working copy and the maps between rows, columns and entries.
    virtual bool copyCurveGroup(const QList<PdmSharedCurve> &curves);
    virtual int removeCurveCopy(const PdmSharedCurve &source);
    virtual bool copyNumericIndex(const PdmSharedNumericIndex &source);
    virtual bool copyIntervalIndex(const PdmSharedIntervalIndex &source);
    virtual bool copySequentialIndex(const PdmSharedSequentialIndex &source);
    virtual void copyNumericCurve(const PdmSharedNumericCurve &source, int position);
    virtual void copyTextCurve(const PdmSharedTextCurve &source, int position);
    virtual void copyMultipleCurve(const PdmSharedMultipleNumericCurve &source, int position);
    virtual void copyScriptedCurve(const PdmSharedScriptedNumericCurve &source, int position);
    virtual void copyObjectAttributes(const PdmSharedBaseObject &from, const PdmSharedBaseObject &to);
    virtual int sourceRow(int row) const;
    virtual int curvePosition(int curveColumn) const;

    // Non-virtual operations of the viewer and of the operations above.
    void connectGroupSignals();
    PdmSharedCurve curveAt(int curveColumn) const;
    SharedCurveStyle curveStyle(const PdmSharedCurve &copy) const;
    bool copyIndex(PdmSharedIndex &index) const;
    bool curveAndStyleAt(int curveColumn, PdmSharedCurve &curve, int &dimension, SharedCurveStyle &style) const;
    PdmDepthVisualizationMode indexWorkDatum() const;
    PdmDepthVisualizationMode curveWorkDatum(const PdmSharedCurve &copy) const;
    bool indexUnits(Unit &storage, Unit &work, Unit &semantic) const;
    bool curveUnits(int curveColumn, Unit &storage, Unit &work, Unit &semantic) const;
    void setIndexWorkUnit(const Unit &unit);
    void setCurveWorkUnit(int curveColumn, const Unit &unit);
    void setWorkDatum(int datum, bool tvd);
    void reloadCopy();
    QList<PdmSharedCurve> sourceCurves() const;
    void disableModel();

    // State the viewer and the subclasses read and set.
    bool isEditable() const;
    void setEditable(bool editable);
    bool isDisabled() const;
    bool warnsExternalChanges() const;
    void setWarnExternalChanges(bool on);
    PdmSharedCurveGroup sourceGroup() const;
    PdmSharedCurveGroup copiedGroup() const;
    int indexColumns() const;
    QString styleTag() const;
    void setSortIndicator(int column, bool ascending);
    // The listeners (entry i of the copy's is curve column i).
    PdmxuCurveListListener *sourceListener() const;
    PdmxuCurveListListener *copyListener() const;
    // The message of a refused cell entry; empty after an accepted one.
    QString lastError() const;

    // Where the warnings of external changes go; null shows a message box.
    typedef void (*WarningSink)(const QString &title, const QString &text);
    static void setWarningSink(WarningSink sink);

signals:
    void validateError(QString message);
    void modelDisabled();
    // A cell entry was refused; the cell kept its value.
    void editRefused(QString message);

public slots:
    virtual void save();
    virtual void addCurve(PdmSharedCurve curve);

protected slots:
    virtual void addRows(const QModelIndex &parent, int start, int end);
    virtual void removeRows(const QModelIndex &parent, int start, int end);
    virtual void curveGroupNameUpdate(QString oldName);
    virtual void curveUpdate(PdmSharedCurve curve);
    virtual void indexUpdate(PdmSharedIndex newIndex);
    virtual void removeCurve(PdmSharedCurve curve);
    virtual void removeGroup(PdmCurveGroupHandle groupHandle);
    virtual void removeWell(PdmWellHandle wellHandle);
    virtual void updateChanged(const QModelIndex &topLeft, const QModelIndex &botomRight);
    void refreshDatum();

protected:
    // The widget every command of the model names: the table view, else the model itself, so
    // that the edition commands can always be taken off the stack.
    QObject *originWidget() const;
    bool isLithologyCurve(const PdmSharedCurve &curve) const;
    // The copy with the curve's kind; false (no copy) for an unknown kind.
    bool copyCurveByKind(const PdmSharedCurve &source, int position);
    bool copyIndexByKind(const PdmSharedIndex &source);
    // A shown source curve copied again, in the place of its former copy.
    void recopyCurve(const PdmSharedCurve &source);
    // The shared ends of the copy operations: the copy is listed, mapped, styled and added.
    bool adoptIndexCopy(const PdmSharedIndex &copy, const PdmSharedIndex &source, int columns);
    void adoptCurveCopy(const PdmSharedCurve &source, const PdmSharedCurve &copy, int dimensions, int position);
    void warn(const QString &text) const;
    int copyEntryCount() const;
    int sourceDimension(int curveColumn) const;
    void emitValidateError(const QString &message);
    // Pushes a step of rows added or removed in the copy; only a step taken marks the columns.
    void pushRowStep(PdmuUndoCommand *macro);
    // Appends the message of an unfilled cell; false.
    bool unfilledCell(const QString &curveName, int row, QString &message) const;

    PdmSharedCurveGroup copyGroup;
    PdmSharedCurveGroup group;
    QList<PdmSharedCurve> curves;
    QSharedPointer<PdmxuCurveListListener> groupCurveListener;
    QSharedPointer<PdmxuCurveListListener> copyCurveListener;
    QMap<PdmSharedCurve, PdmSharedCurve> copyToSource;
    PdmSharedProject project;
    QPointer<LithologyManager> lithologyManager;
    PdmDataManager *dataManager = nullptr;
    SharedIndexStyle indexStyle;
    QMap<PdmCurve *, SharedCurveStyle> curveStyles;
    int indexColumnCount = 0;
    // Copy objects touched by edits since the last commit, by pointer: every copy object has
    // the same identity.
    QSet<const PdmBaseObject *> changedObjects;
    int sortColumn = -1;
    bool sortAscending = true;
    PdmuUndoCommand *editCommand = nullptr;
    QPointer<QTableView> view;
    QPointer<QSortFilterProxyModel> proxyModel;
    QString tag;
    bool warnExternalChanges = true;
    bool editable = false;
    bool saving = false;
    QLocale locale;
    bool disabled = false;
    QString m_lastError;

private:
    // Work views of the index columns, dropped at every reset.
    mutable QVector<PdmSharedWorkIndex> m_indexViews;
    // The depth shift of each depth curve, for the datum and unit it was worked out for;
    // dropped at every reset.
    struct DepthOffset
    {
        PdmDepthVisualizationMode mode;
        QString unit;
        double offset;
    };
    mutable QHash<const PdmCurve *, DepthOffset> m_depthOffsets;
    double depthOffset(const PdmSharedCurve &curve, const PdmDepthVisualizationMode &mode, const QString &unit) const;
    // What a column's cells are shown in, read from its style: the work unit (the style's,
    // else the object's own), the style's decimals (-1: none) and its depth reference. Kept
    // per style and dimension only while the styles follow their objects (a data manager):
    // dropped at every reset, every change a style signals, every change of a copy curve and
    // every change of the set of styles.
    struct CellFormat
    {
        QString unitText;
        Unit unit;
        int digits = -1;
        PdmDepthVisualizationMode datum;
        // The shift of a depth curve for that datum and unit, once worked out.
        bool hasOffset = false;
        double offset = 0.0;
    };
    // A map: a format stays where it is while others are added (a cell may read another).
    mutable std::map<std::pair<const PdmStyle *, int>, CellFormat> m_cellFormats;
    // The number as shown: the separator of an export or a copy, else the interface's.
    QString shownText(QString pointText) const;
    // ownUnit () gives the object's own unit, asked for only when the format is read.
    template <class Style, class OwnUnit>
    CellFormat &cellFormat(Style *style, int dimension, OwnUnit ownUnit) const;
    // What a curve column's cells read, resolved at its first cell and dropped with the cell
    // formats (only while the styles follow their objects): the copy curve, its style, how its
    // values are shown, and whether its vector has been given the format's work unit.
    struct ColumnRead
    {
        bool resolved = false;
        PdmSharedCurve curve;
        PdmStyleObject<PdmCurve> *style = nullptr;
        PdmSharedNumericCurve numeric;
        CellFormat *format = nullptr;
        bool lithology = false;
        bool shifted = false;
        bool unitGiven = false;
    };
    mutable std::vector<ColumnRead> m_columnReads;
    // The copy index's row count, asked twice a cell (the view's index() and data()); dropped at
    // every reset, every row change the model signals and every change of the copy's index.
    mutable int m_rowCount = -1;
    // The column count, likewise: dropped with the cell formats (every change of the set of
    // copy curves drops them), at every reset and every column change the model signals.
    mutable int m_columnCount = -1;
    ColumnRead &columnRead(int curveColumn) const;
    QVariant numericDisplayData(ColumnRead &read, int row, int curveColumn) const;
    void forgetCellFormats() const;
    void forgetRowCount() const { m_rowCount = -1; }
    void followForCellFormats(const PdmStyle *style, const PdmBaseObject *object);

    void construct(QObject *parent);
    QVariant lithologyValue(const QModelIndex &index, double *value) const;
};

#endif
