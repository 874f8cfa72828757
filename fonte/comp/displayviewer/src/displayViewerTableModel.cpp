/*
 * Presents one curve group as a Qt table that can be edited: the leading columns are the numeric
 * or interval index, the rest are the curves, with one column per dimension for a multiple curve.
 * A read goes from data() to a column view, built on first use and cached, which holds the loaded
 * vectors and an object that converts stored numbers to display units. A write goes through
 * setData(), which turns the displayed number back into a stored one and hands it to an undo
 * command. That command is pushed at once, or gathered in a macro between beginEditCommand() and
 * endEditCommand(), while model resets through update() are held back. Changes of group, column
 * list or style have to drop the cached views, since these keep vectors, colours and units of the
 * earlier state.
 */
#include "displayViewerTableModel.h"

#include "lithologyTreeModel.h"

#include "callStack.h"
#include "displayViewerCellText.h"
#include "qtNumberText.h"
#include "displayViewerTableWidget.h"
#include "lithologyManager.h"
#include "markerCatalogueWidgets.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmLayerFinder.h"
#include "pdmLayerManager.h"
#include "pdmSemantic.h"
#include "pdmStyleText.h"
#include "pdmVector.h"
#include "pdmWorkObject.h"
#include "pdmuCurveDataCommands.h"
#include "pdmuCurveDataValidCommands.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuIndexDataCommands.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "unit.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QBrush>
#include <QClipboard>
#include <QColor>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTableView>

#include <cfloat>
#include <cmath>

namespace {

// The invalid marker of index values and of numeric cells without an NA value.
constexpr double kTableNoValue = DBL_MAX;

// Accepts a colour given as a QColor or as bytes. Any other attribute gives an invalid QColor,
// which data() turns into "no colour", so the view falls back to its own text colour.
QColor tableModelTextColor(const QVariant &attribute)
{
    // The type is compared as well because QVariant can also convert other types, such as strings,
    // to QColor; canConvert() alone would let those through.
    if (attribute.canConvert<QColor>() && attribute.typeId() == QMetaType::QColor)
        return attribute.value<QColor>();
    QColor color;
    if (attribute.typeId() == QMetaType::QByteArray)
        PdmStyleUtils::colorFromBytes(attribute.toByteArray(), &color);
    return color;
}

} // namespace

// What one column reads, set up once per reset: the object, its stored vector and a work view
// that converts to the display unit and datum without touching the shared vectors.
struct displayViewerTableModel::ColumnView
{
    // Chosen in columnView() by casting the index or curve. None remains when the column has no
    // group, index or curve behind it, and setEditValue() refuses to write to such a column.
    enum Kind { None, NumericIndex, IntervalIndex, NumericCurve, TextCurve, ScriptedCurve, MultipleCurve };
    Kind kind = None;
    // For an index column this is the column itself, so 0 is the top and 1 the base of an
    // interval. For a curve column it is the dimension, which is 0 for a curve that has just one.
    int sub = 0;
    // Set for a numeric curve whose numbers are catalogue codes. Such a column is shown by name,
    // is left aligned and gets no work object.
    bool lithology = false;
    PdmSharedIndex index;
    PdmSharedCurve curve;
    // Converts in both directions: toWork() for showing and fromWork() for writing. It is null for
    // text and lithology columns, and a null one makes setEditValue() store the number as typed.
    PdmSharedConstWorkNumericObject work;
    // Borrowed, not owned. The index, the curve or the carrier held in this same view keeps the
    // vector alive, so the pointer must not be used after the view is dropped.
    const PdmVector<double> *stored = nullptr;
    PdmTextCurve *text = nullptr;
    const PdmVector<QString> *texts = nullptr;
    // Keep the vectors read above alive for the view's lifetime.
    PdmSharedNumericData numericCarrier;
    PdmSharedTextData textCarrier;
    // The NA setting of the curve object, which is separate from the one its vector carries. It is
    // not filled for a multiple curve, where the vector's own setting decides.
    bool curveHasNa = false;
    double curveNa = 0.0;
    // May hold an invalid QColor when the style gives no usable colour, so data() tests the colour
    // before returning it.
    QVariant foreground;
    QVariant alignment;
};

// The parent is also kept as m_parentWidget, which other methods cast to QTableView or QWidget.
// With a parent of another type the data still shows, but the separator line, the skipping of
// hidden columns and the origin widget of the commands are lost.
displayViewerTableModel::displayViewerTableModel(const PdmSharedCurveGroup &group, const QString &name,
                                                 PdmLayerManager *layerManager, QObject *parent)
    : QAbstractTableModel(parent), m_group(group), m_name(name), m_parentWidget(parent)
{
    CALL_STACK_SCOPE("displayViewerTableModel::displayViewerTableModel");
    m_layerFinder = new PdmLayerFinder(QStringList(), group ? group->well() : PdmSharedWell(), layerManager);
    fillHorizontalHeaderModel();
    connect(m_layerFinder, &PdmLayerFinder::finderUpdated, this,
            &displayViewerTableModel::updateVerticalHeaderData, Qt::UniqueConnection);
}

// A macro still open here was not pushed and is discarded with its edits. There is no double
// deletion after a normal edit, because endEditCommand() sets the pointer to null once it has
// pushed or deleted the macro.
displayViewerTableModel::~displayViewerTableModel()
{
    CALL_STACK_SCOPE("displayViewerTableModel::~displayViewerTableModel");
    delete m_editCommand;
    delete m_layerFinder;
}

QString displayViewerTableModel::lithologyFormat()
{
    CALL_STACK_SCOPE("displayViewerTableModel::lithologyFormat");
    return LithologyTreeModel::lithologyIdMimeType();
}

// Rows follow the index alone. Without an index the table is empty even if curves hold values, and
// a curve may be shorter than the index, so the cell readers check the row against their own
// vector.
int displayViewerTableModel::rowCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::rowCount");
    // A valid parent would ask for the children of a cell, and a table model must answer 0 to
    // that.
    if (parent.isValid() || !m_group)
        return 0;
    // Asked for every cell: the index read in place.
    const PdmIndex *index = m_group->indexObject();
    return index ? index->numValues() : 0;
}

// Counts from the group, not from m_columns; curveOfColumn() returns null for a column that the
// list does not hold. For example, an interval index, two plain curves and a multiple curve of
// three dimensions give 2 + 2 + 3 = 7 columns.
int displayViewerTableModel::columnCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::columnCount");
    if (parent.isValid() || !m_group)
        return 0;
    // Asked for every cell: the count is kept while the group, its curves and its index stay.
    const PdmCurveGroup *group = m_group.data();
    const PdmIndex *index = group->indexObject();
    if (m_countedGroup == group && m_countedIndex == index && m_countedCurves == group->curveCount())
        return m_columnCount;
    int count = 0;
    for (const PdmSharedCurve &curve : m_group->curves()) {
        if (auto *m = qobject_cast<PdmMultipleNumericCurve *>(curve.data()))
            count += m->dimensions();
        else
            ++count;
    }
    // An index of another kind, such as a sequential one, has no column of its own and adds
    // nothing.
    if (const PdmSharedIndex index = m_group->index()) {
        if (index->kind() == PdmIndex::NumericKind)
            count += 1;
        else if (index->kind() == PdmIndex::IntervalKind)
            count += 2;
    }
    m_countedGroup = group;
    m_countedIndex = index;
    m_countedCurves = group->curveCount();
    m_columnCount = count;
    return count;
}

PdmSharedCurveGroup displayViewerTableModel::curveGroup() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::curveGroup");
    return m_group;
}

// With refresh the column list is rebuilt through update(); without it the list stays as it is and
// just the group is swapped. A null group is accepted and leaves an empty table.
void displayViewerTableModel::updateCurveGroup(const PdmSharedCurveGroup &group, bool refresh)
{
    CALL_STACK_SCOPE("displayViewerTableModel::updateCurveGroup");
    // Forces the next columnCount() to count afresh, even if the new pointers and curve count
    // happen to match the remembered ones.
    m_countedGroup = nullptr;
    if (refresh) {
        m_group = group;
        // Set anew rather than left as it was: a leftover flag would swallow the update below,
        // while an open macro still has to hold it back.
        m_updateSuppressed = m_editCommand != nullptr;
        update(true);
        return;
    }
    // The rows and columns change with the group: the views must be told.
    beginResetModel();
    // The cached views refer to the old group's vectors, so they go inside the same reset, before
    // a view can ask for cells again.
    m_group = group;
    dropColumnViews();
    endResetModel();
}

QString displayViewerTableModel::name() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::name");
    return m_name;
}

// The position counts curve columns only. With an interval index, table column 2 is position 0
// here, so callers subtract indexColumnCount() first.
QString displayViewerTableModel::columnName(int i) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::columnName");
    return i >= 0 && i < m_columns.size() ? m_columns.at(i).first : QString();
}

// Counted like columnName(). A position outside the list gives 0, the same answer as for a curve
// with one dimension.
int displayViewerTableModel::subColumn(int i) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::subColumn");
    return i >= 0 && i < m_columns.size() ? m_columns.at(i).second : 0;
}

QList<displayViewerTableModel::Column> displayViewerTableModel::columns() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::columns");
    return m_columns;
}

// Sets the order of the curve columns. Views are cached by position, so a new order makes them
// wrong and they are dropped within the reset. A later fillHorizontalHeaderModel() keeps this
// order for the curves that still exist.
void displayViewerTableModel::setColumns(const QList<Column> &columns)
{
    CALL_STACK_SCOPE("displayViewerTableModel::setColumns");
    beginResetModel();
    m_columns = columns;
    dropColumnViews();
    endResetModel();
}

int displayViewerTableModel::indexColumnCount() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::indexColumnCount");
    return m_indexColumnCount;
}

// Brings the column list in line with the group while keeping the existing order: columns of
// vanished curves go and new curves are added at the end. A list A, B with a group now holding B,
// C becomes B, C. It sends no signals itself, so once views are attached it has to run inside a
// reset, as update(bool) does.
void displayViewerTableModel::fillHorizontalHeaderModel()
{
    CALL_STACK_SCOPE("displayViewerTableModel::fillHorizontalHeaderModel");
    m_indexColumnCount = 0;
    dropColumnViews();
    if (!m_group)
        return;
    const QStringList names = m_group->curveNames();
    // Runs backwards so that a removal does not shift the entries still to be checked.
    for (int i = int(m_columns.size()) - 1; i >= 0; --i) {
        if (!names.contains(m_columns.at(i).first))
            m_columns.removeAt(i);
    }
    if (const PdmSharedIndex index = m_group->index()) {
        if (index->kind() == PdmIndex::NumericKind)
            m_indexColumnCount = 1;
        else if (index->kind() == PdmIndex::IntervalKind)
            m_indexColumnCount = 2;
    }
    for (auto it = m_group->curves().cbegin(); it != m_group->curves().cend(); ++it) {
        // Matching is by curve name alone, so a multiple curve with one dimension already listed
        // gets no further entries.
        bool known = false;
        for (const Column &c : qAsConst(m_columns))
            known = known || c.first == it.key();
        if (known)
            continue;
        if (auto *m = qobject_cast<PdmMultipleNumericCurve *>(it.value().data())) {
            // A curve X with three dimensions adds (X, 0), (X, 1) and (X, 2), side by side.
            for (int d = 0; d < m->dimensions(); ++d)
                m_columns.append(Column(it.key(), d));
        } else {
            m_columns.append(Column(it.key(), 0));
        }
    }
}

// Sends no signal. flags() and the red header text read the mode the next time they are asked, so
// updateHeaderData() is needed for the colour to change at once.
void displayViewerTableModel::setEditionMode(bool on)
{
    CALL_STACK_SCOPE("displayViewerTableModel::setEditionMode");
    m_editionMode = on;
}

bool displayViewerTableModel::getEditionMode() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::getEditionMode");
    return m_editionMode;
}

// Records the order for the header arrow and for canAddRows(); the rows are not sorted here and no
// signal is sent. A negative column stands for "no order".
void displayViewerTableModel::changeOrder(int column, bool ascending)
{
    CALL_STACK_SCOPE("displayViewerTableModel::changeOrder");
    m_orderColumn = column;
    m_orderAscending = ascending;
}

int displayViewerTableModel::orderColumn() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::orderColumn");
    return m_orderColumn;
}

bool displayViewerTableModel::orderAscending() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::orderAscending");
    return m_orderAscending;
}

// The manager is not owned and may be null. Names and swatches are looked up at each read and not
// kept in the column views, so none has to be dropped.
void displayViewerTableModel::setLithologyManager(LithologyManager *manager)
{
    CALL_STACK_SCOPE("displayViewerTableModel::setLithologyManager");
    m_lithologyManager = manager;
}

LithologyManager *displayViewerTableModel::lithologyManager() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::lithologyManager");
    return m_lithologyManager;
}

// The column views have taken their text colour, unit and datum from the style, so they must be
// built again. No signal is sent; a repaint is up to the caller.
void displayViewerTableModel::setIndexStyle(PdmStyleObject<PdmIndex> *style)
{
    CALL_STACK_SCOPE("displayViewerTableModel::setIndexStyle");
    m_indexStyle = style;
    dropColumnViews();
}

PdmStyleObject<PdmIndex> *displayViewerTableModel::indexStyle() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::indexStyle");
    return m_indexStyle;
}

// The list is used in two ways: curveStyleUnit() searches it by curve name, while the text colour
// is taken by position. The entries therefore have to stand in the same order as the curve
// columns, counting each dimension, for the colours to fit.
void displayViewerTableModel::setCurveStyles(const QList<CurveStyle> &styles)
{
    CALL_STACK_SCOPE("displayViewerTableModel::setCurveStyles");
    m_curveStyles = styles;
    dropColumnViews();
}

QList<displayViewerTableModel::CurveStyle> displayViewerTableModel::curveStyles() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::curveStyles");
    return m_curveStyles;
}

// Only a plain numeric curve can qualify; scripted, multiple and text curves are excluded by the
// type test, whatever their semantic says.
bool displayViewerTableModel::isLithologyCurve(const PdmSharedCurve &curve) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::isLithologyCurve");
    return curve && curve->type() == PdmCurve::NumericCurveType && curve->semantic()
           && curve->semantic()->tag() == lithologyInternalCodeTag();
}

// Returns null for an index column, for a column past the list and when there is no group, so
// callers test the result instead of the column number.
PdmSharedCurve displayViewerTableModel::curveOfColumn(int column) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::curveOfColumn");
    // With an interval index, for example, table column 3 is curve column 3 - 2 = 1.
    const int c = column - m_indexColumnCount;
    if (!m_group || c < 0 || c >= m_columns.size())
        return PdmSharedCurve();
    return m_group->curve(m_columns.at(c).first);
}

// The first entry with the name wins; all dimensions of a multiple curve therefore share one style
// here and are told apart by the sub-column passed to it.
PdmStyleObject<PdmCurve> *displayViewerTableModel::styleOfCurve(const QString &name) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::styleOfCurve");
    for (const CurveStyle &s : m_curveStyles) {
        if (s.first == name)
            return s.second;
    }
    return nullptr;
}

// The position counts from the first curve column, without the index columns.
PdmStyleObject<PdmCurve> *displayViewerTableModel::styleAtColumn(int curveColumn) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::styleAtColumn");
    return curveColumn >= 0 && curveColumn < m_curveStyles.size() ? m_curveStyles.at(curveColumn).second : nullptr;
}

// An empty result means that no display unit is chosen, and columnView() then uses the index's own
// unit.
QString displayViewerTableModel::indexStyleUnit() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::indexStyleUnit");
    return m_indexStyle ? m_indexStyle->stringAttribute(PdmStyle::WorkUnit, 0) : QString();
}

PdmDepthVisualizationMode displayViewerTableModel::indexStyleDatum() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::indexStyleDatum");
    if (!m_indexStyle)
        return PdmDepthVisualizationMode();
    return PdmDepthVisualizationMode(m_indexStyle->intAttribute(PdmStyle::WorkDatum),
                                     m_indexStyle->boolAttribute(PdmStyle::WorkTvd));
}

QString displayViewerTableModel::curveStyleUnit(const QString &curveName, int subColumn) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::curveStyleUnit");
    PdmStyleObject<PdmCurve> *style = styleOfCurve(curveName);
    return style ? style->stringAttribute(PdmStyle::WorkUnit, subColumn) : QString();
}

// Ends the life of the ColumnView pointers handed out by columnView(), so a caller must not keep
// one across this call. The next read builds the view again.
void displayViewerTableModel::dropColumnViews()
{
    CALL_STACK_SCOPE("displayViewerTableModel::dropColumnViews");
    m_views.clear();
}

// Returns the cached view of a column or builds it. Null comes back for a negative column alone; a
// column with nothing behind it gets a view of kind None, so callers still have to check its
// pointers. The view belongs to m_views and lives until dropColumnViews().
const displayViewerTableModel::ColumnView *displayViewerTableModel::columnView(int column) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::columnView");
    if (column < 0)
        return nullptr;
    if (column < m_views.size() && m_views.at(column))
        return m_views.at(column).data();
    // Growing the list moves the shared pointers but not the views they point to, so views of
    // other columns already in use stay valid.
    if (m_views.size() <= column)
        m_views.resize(column + 1);
    auto view = QSharedPointer<ColumnView>::create();
    // Stored before it is filled: the early returns below then leave an empty view in the cache,
    // and a column without data is not tried again at each cell.
    m_views[column] = view;
    if (!m_group)
        return view.data();
    if (column < m_indexColumnCount) {
        const PdmSharedIndex index = m_group->index();
        if (!index)
            return view.data();
        // The vectors are fetched below, so the data has to be loaded first.
        index->loadData();
        view->index = index;
        view->sub = column;
        view->alignment = int(Qt::AlignRight | Qt::AlignVCenter);
        if (m_indexStyle)
            view->foreground = tableModelTextColor(
                m_indexStyle->indexedAttributeValue(PdmStyle::StyleTextColor, nullptr, 0));
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data())) {
            view->kind = ColumnView::NumericIndex;
            view->stored = numeric->dataVector();
        } else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
            view->kind = ColumnView::IntervalIndex;
            // The two columns of an interval index read separate vectors: column 0 the tops,
            // column 1 the bases.
            view->stored = column == 0 ? interval->topVector() : interval->baseVector();
        }
        // setEditValue() uses this same object in the other direction, so a depth typed in the
        // display unit and datum goes back to the index in its own terms.
        PdmSharedWorkIndex work = PdmWorkIndex::create(index, column);
        if (work) {
            work->load();
            // The display unit, else the index's own: depths are then read in a known unit.
            const QString unit = indexStyleUnit();
            work->setWorkUnit(unit.isEmpty() ? work->dataUnit() : Unit(unit));
            work->setWorkDatum(indexStyleDatum());
            view->work = work;
        }
        return view.data();
    }
    const int c = column - m_indexColumnCount;
    const PdmSharedCurve curve = curveOfColumn(column);
    if (!curve)
        return view.data();
    // Has to come before the vectors and carriers are fetched below.
    curve->loadData();
    view->curve = curve;
    view->sub = m_columns.at(c).second;
    view->lithology = isLithologyCurve(curve);
    const bool leftAligned = curve->type() == PdmCurve::TextCurveType || view->lithology;
    view->alignment = int(leftAligned ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
    if (PdmStyleObject<PdmCurve> *style = styleAtColumn(c))
        view->foreground = tableModelTextColor(style->indexedAttributeValue(PdmStyle::StyleTextColor, nullptr, view->sub));
    // Empty when the style names no unit; the work object then keeps the unit it was created with.
    const QString unit = curveStyleUnit(curve->name(), view->sub);
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
        view->kind = ColumnView::NumericCurve;
        // The carrier is held in the view because stored is a bare pointer into it; without it the
        // loaded object could go while the pointer is still in use.
        view->numericCarrier = numeric->dataHandle().loadedObject();
        view->stored = view->numericCarrier ? view->numericCarrier->vector() : nullptr;
        view->curveHasNa = numeric->hasNa();
        view->curveNa = numeric->naValue();
    } else if (auto *text = qobject_cast<PdmTextCurve *>(curve.data())) {
        view->kind = ColumnView::TextCurve;
        view->text = text;
        view->textCarrier = text->dataHandle().loadedObject();
        view->texts = view->textCarrier ? view->textCarrier->vector() : nullptr;
        // Text has no unit, so no work object is made.
        return view.data();
    } else if (auto *scripted = qobject_cast<PdmScriptedNumericCurve *>(curve.data())) {
        view->kind = ColumnView::ScriptedCurve;
        // This vector belongs to the scripted curve, which the view holds in its curve field, so
        // no carrier is needed.
        view->stored = scripted->computedVector();
        view->curveHasNa = scripted->hasNa();
        view->curveNa = scripted->naValue();
    } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
        view->kind = ColumnView::MultipleCurve;
        // The curve may have fewer dimensions than when the columns were listed. The carrier then
        // stays empty and stored is null, which storedValue() reports as no value.
        if (view->sub < multiple->dimensions())
            view->numericCarrier = multiple->dataHandle(view->sub).loadedObject();
        view->stored = view->numericCarrier ? view->numericCarrier->vector() : nullptr;
    }
    // Lithology codes are identifiers, and a unit conversion would turn them into other codes.
    if (view->kind != ColumnView::None && !view->lithology) {
        PdmSharedConstWorkNumericObject work = PdmConstWorkCurve::createConst(curve, view->sub);
        if (work) {
            work->load();
            if (!unit.isEmpty())
                work->setWorkUnit(Unit(unit));
            view->work = work;
        }
    }
    return view.data();
}

// Gives the raw number, before any unit conversion. It fails for a text column or a row outside
// the vector and leaves the output untouched. A marker for "no value" counts as a number here and
// comes back with true.
bool displayViewerTableModel::storedValue(int row, int column, double *value) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::storedValue");
    const ColumnView *view = columnView(column);
    if (!view || !view->stored || row < 0 || row >= view->stored->size())
        return false;
    *value = view->stored->value(row);
    return true;
}

// An empty name means that the code has no entry to show; curveCell() then falls back to the
// number and the tooltip is left out.
QString displayViewerTableModel::lithologyName(int code) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::lithologyName");
    return displayViewerLithologyName(m_lithologyManager, code);
}

QVariant displayViewerTableModel::lithologyDecoration(int code) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::lithologyDecoration");
    // A code outside the catalogue, or no catalogue yet, has no swatch.
    return displayViewerLithologySwatch(m_lithologyManager, code);
}

// A number that cannot be shown becomes an invalid QVariant, which a view draws as an empty cell.
QVariant displayViewerTableModel::indexCell(int row, int column) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::indexCell");
    double value = 0.0;
    return displayNumber(row, column, &value) ? QVariant(value) : QVariant();
}

// The type of the result matters to setEditValue(): numbers come back as double and are compared
// as numbers, while texts and lithologies come back as strings. An invalid QVariant stands for an
// empty cell.
QVariant displayViewerTableModel::curveCell(int row, int column, const ColumnView &view) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::curveCell");
    switch (view.kind) {
    case ColumnView::TextCurve: {
        const PdmVector<QString> *texts = view.texts;
        if (!texts || row >= texts->size())
            return QVariant();
        // The NA text is a marker inside the data and is shown as an empty cell.
        const QString &t = texts->value(row);
        if (texts->hasNa() && t == texts->naValue())
            return QVariant();
        return t;
    }
    case ColumnView::NumericCurve:
    case ColumnView::ScriptedCurve:
    case ColumnView::MultipleCurve: {
        if (!view.lithology) {
            double value = 0.0;
            return displayNumber(row, column, &value) ? QVariant(value) : QVariant();
        }
        double stored = view.curveNa;
        if (view.stored && row < view.stored->size())
            stored = view.stored->value(row);
        // The vector's NA number marks a missing code, so it must be caught before the number is
        // looked up as a lithology.
        if (view.stored && view.stored->hasNa() && stored == view.stored->naValue())
            return QVariant();
        // The marker of an emptied cell of a column without NA value.
        if (displayViewerIsNoValue(stored))
            return QVariant();
        const int code = int(stored);
        const QString name = lithologyName(code);
        // A code missing from the catalogue shows as its number.
        if (name.isEmpty())
            return QString::number(code);
        // The part after the last colon is shown: in "A:B:C" the colon is at 3, so mid(4) gives
        // "C". The tooltip gives the full name.
        const int colon = int(name.lastIndexOf(QLatin1Char(':')));
        return colon < 0 ? name : name.mid(colon + 1);
    }
    default:
        return QVariant();
    }
}

// Tells whether the cells show plain numbers. A lithology column stores numbers but shows names,
// so it does not count as one.
bool displayViewerTableModel::isNumberColumn(int column) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::isNumberColumn");
    const ColumnView *view = columnView(column);
    if (!view)
        return false;
    if (column < m_indexColumnCount)
        return true;
    const bool numeric = view->kind == ColumnView::NumericCurve || view->kind == ColumnView::ScriptedCurve
                         || view->kind == ColumnView::MultipleCurve;
    return numeric && !view->lithology;
}

// Makes a reader for a single cell. Code that runs down a whole column should take numberReader()
// once and call read() for each row.
bool displayViewerTableModel::displayNumber(int row, int column, double *value) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::displayNumber");
    return numberReader(column).read(row, value);
}

// Gathers what is needed to read a column's numbers, so the view is not looked up again for each
// row. The reader borrows its pointers: it must not outlive the column view or a change in the
// vector's length.
displayViewerTableModel::NumberReader displayViewerTableModel::numberReader(int column) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::numberReader");
    NumberReader reader;
    const ColumnView *view = columnView(column);
    if (!view)
        return reader;
    const PdmVector<double> *stored = view->stored;
    if (stored) {
        reader.values = stored->data().constData();
        reader.size = stored->size();
    }
    // Index columns keep the reader's default NA settings; the NA values of vector and curve are
    // passed on for curve columns alone.
    if (column >= m_indexColumnCount) {
        reader.indexColumn = false;
        reader.storedHasNa = stored && stored->hasNa();
        reader.storedNa = stored ? stored->naValue() : 0.0;
        // Columns of a multiple curve go by the NA value of their own vector, since the view holds
        // none for the curve as a whole.
        reader.curveHasNa = view->kind != ColumnView::MultipleCurve && view->curveHasNa;
        reader.curveNa = view->curveNa;
    }
    if (view->work) {
        // A conversion that leaves numbers unchanged is not passed on as a work object; one that
        // changes them is.
        if (view->work->toWorkKeepsValues())
            reader.zero = 0.0;
        else
            reader.work = view->work.data();
    }
    return reader;
}

bool displayViewerTableModel::NumberReader::isNoValue(double stored)
{
    return displayViewerIsNoValue(stored);
}

double displayViewerTableModel::NumberReader::toWork(const PdmConstWorkNumericObject *work, double stored)
{
    return work->toWork(stored);
}

// The same value as data() gives for display, without its range checks. The caller must already
// have checked the row and column.
QVariant displayViewerTableModel::displayValue(int row, int column) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::displayValue");
    const ColumnView *view = columnView(column);
    if (!view)
        return QVariant();
    return column < m_indexColumnCount ? indexCell(row, column) : curveCell(row, column, *view);
}

// Answers each role from the column view. A cell outside the table or a role not handled gives an
// invalid QVariant, which lets the view use its default.
QVariant displayViewerTableModel::data(const QModelIndex &index, int role) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::data");
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    const ColumnView *view = columnView(column);
    if (!view)
        return QVariant();
    const bool indexColumn = column < m_indexColumnCount;
    switch (role) {
    // An editor starts from the displayed number, in display units; setEditValue() relies on this
    // when it compares and converts back.
    case Qt::DisplayRole:
    case Qt::EditRole:
        return indexColumn ? indexCell(row, column) : curveCell(row, column, *view);
    case Qt::TextAlignmentRole:
        return view->alignment;
    case Qt::ForegroundRole:
        // An invalid colour is held back so that the view's palette applies.
        return view->foreground.value<QColor>().isValid() ? view->foreground : QVariant();
    case Qt::BackgroundRole: {
        if (indexColumn) {
            // Only the last index column draws the line; with an interval index that is column 1.
            if (column != m_indexColumnCount - 1)
                return QVariant();
            auto *table = qobject_cast<QTableView *>(m_parentWidget);
            if (!table)
                return QVariant();
            // A line at the right edge separates the index columns from the data.
            const int w = qMax(1, table->columnWidth(column) - 1);
            const int h = qMax(1, table->verticalHeader()->defaultSectionSize());
            // Both sizes are kept at 1 or more because a hidden column has width 0, and QPainter
            // cannot draw on a null pixmap. A column 80 pixels wide gives w = 79 and a line at x =
            // 78.
            QPixmap pixmap(w, h);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.drawLine(w - 1, 0, w - 1, h);
            // Painting must end before the pixmap is used as a texture.
            painter.end();
            QBrush brush(Qt::black);
            brush.setTexture(pixmap);
            return brush;
        }
        // A row past the end of the vector counts as valid. The red pattern is reserved for values
        // marked invalid, which is a separate matter from being empty.
        bool valid = true;
        if (view->stored)
            valid = row >= view->stored->size() || view->stored->isValid(row);
        else if (const PdmVector<QString> *texts = view->texts)
            valid = row >= texts->size() || texts->isValid(row);
        if (valid)
            return QVariant();
        return QBrush(QColor(255, 127, 127, 255), Qt::Dense6Pattern);
    }
    case Qt::DecorationRole: {
        double stored = 0.0;
        if (indexColumn || !view->lithology || !storedValue(row, column, &stored))
            return QVariant();
        return lithologyDecoration(int(stored));
    }
    // Shows the full catalogue name, including the part before the last colon that the cell leaves
    // out.
    case Qt::ToolTipRole: {
        double stored = 0.0;
        if (indexColumn || !view->lithology || !storedValue(row, column, &stored))
            return QVariant();
        const QString name = lithologyName(int(stored));
        return name.isEmpty() ? QVariant() : QVariant(name);
    }
    // Gives the code itself as a number, in the form that setData() takes back under the same
    // role.
    case LithologyRole: {
        double stored = 0.0;
        if (indexColumn || !view->lithology || !storedValue(row, column, &stored))
            return QVariant();
        return stored;
    }
    default:
        return QVariant();
    }
}

// Outside edition mode all cells can be selected and none edited. In edition mode the order of the
// tests decides, and the index comes first.
Qt::ItemFlags displayViewerTableModel::flags(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::flags");
    const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The root of a table has no flags (the item-model contract).
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (!m_editionMode)
        return base;
    // Comes before the test on the group's name, so index cells stay editable in a group whose
    // curves are not.
    if (index.column() < m_indexColumnCount)
        return base | Qt::ItemIsEditable;
    const PdmSharedCurve curve = curveOfColumn(index.column());
    if (!curve)
        return base;
    // A plain text: a regular expression made for every cell compiled its pattern each time.
    if (m_group->name().contains(QStringLiteral("Topos de Formação")))
        return base;
    switch (curve->type()) {
    case PdmCurve::NumericCurveType:
    case PdmCurve::TextCurveType:
    case PdmCurve::MultipleNumericCurveType:
        return base | Qt::ItemIsEditable;
    // Computed values cannot be edited and, in edition mode, not selected either.
    case PdmCurve::ScriptedNumericCurveType:
        return Qt::ItemIsEnabled;
    default:
        return base;
    }
}

// Resets the model, and with true also rebuilds the column list. While a macro is open each call
// is ignored. If the flag is set without a macro, one call is ignored and clears it, so the next
// one works.
void displayViewerTableModel::update(bool value)
{
    CALL_STACK_SCOPE("displayViewerTableModel::update");
    if (m_updateSuppressed) {
        if (!m_editCommand)
            m_updateSuppressed = false;
        return;
    }
    beginResetModel();
    // Changes the column list and the number of index columns, so it must stay between the begin
    // and end of the reset.
    if (value)
        fillHorizontalHeaderModel();
    dropColumnViews();
    endResetModel();
}

void displayViewerTableModel::update()
{
    CALL_STACK_SCOPE("displayViewerTableModel::update");
    update(false);
}

void displayViewerTableModel::updateHeaderData()
{
    CALL_STACK_SCOPE("displayViewerTableModel::updateHeaderData");
    const int n = columnCount();
    // An empty table would give -1 as the last section, which is no valid range for the signal.
    if (n > 0)
        emit headerDataChanged(Qt::Horizontal, 0, n - 1);
}

// Also runs when the layer finder reports new results, since the row headers carry the layer
// icons.
void displayViewerTableModel::updateVerticalHeaderData()
{
    CALL_STACK_SCOPE("displayViewerTableModel::updateVerticalHeaderData");
    const int n = rowCount();
    if (n > 0)
        emit headerDataChanged(Qt::Vertical, 0, n - 1);
}

QString displayViewerTableModel::lastError() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::lastError");
    return m_lastError;
}

// Sends one signal for the rectangle around the cells, not one per cell. Cells (2, 1) and (5, 3)
// announce rows 2 to 5 and columns 1 to 3, twelve cells in all, including ones not in the list.
void displayViewerTableModel::updateCells(const QList<QModelIndex> &cells)
{
    CALL_STACK_SCOPE("displayViewerTableModel::updateCells");
    if (cells.isEmpty())
        return;
    int top = cells.first().row(), bottom = top, left = cells.first().column(), right = left;
    for (const QModelIndex &cell : cells) {
        top = qMin(top, cell.row());
        bottom = qMax(bottom, cell.row());
        left = qMin(left, cell.column());
        right = qMax(right, cell.column());
    }
    // An invalid index has row and column -1, so a single one in the list is enough to hold back
    // the signal.
    if (top < 0 || left < 0)
        return;
    emit dataChanged(index(top, left), index(bottom, right));
}

void displayViewerTableModel::callUpdateCells(const QList<QModelIndex> &cells)
{
    CALL_STACK_SCOPE("displayViewerTableModel::callUpdateCells");
    updateCells(cells);
}

// ---- editing

int displayViewerTableModel::commandTag() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::commandTag");
    return m_group ? pdmuWorkingCopyTag(m_group->id().value()) : 0;
}

// Null when the parent is not a widget. Commands added to an open macro are given no widget of
// their own, as the macro already carries this one.
QObject *displayViewerTableModel::originWidget() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::originWidget");
    return qobject_cast<QWidget *>(m_parentWidget);
}

// With a macro open the command must have been created with the macro as its parent, since nothing
// is attached here. Without one, the command goes to the undo manager.
void displayViewerTableModel::pushOrAdd(PdmuUndoCommand *command)
{
    CALL_STACK_SCOPE("displayViewerTableModel::pushOrAdd");
    // A child of the open macro takes effect when the macro is pushed.
    if (!m_editCommand)
        PdmuUndoManager::instance()->pushCommand(command);
}

// Keeps the message for lastError() and announces it. The result is fixed at false, so a caller
// can write "return refuse(...)".
bool displayViewerTableModel::refuse(const QString &message)
{
    CALL_STACK_SCOPE("displayViewerTableModel::refuse");
    m_lastError = message;
    emit editRefused(message);
    return false;
}

namespace {

// Clears the flag that holds back resets when the edit ends, unless a macro stays open.
class TableModelSuppressGuard
{
public:
    // Takes the address of the macro pointer, not its value, so that the destructor sees whether a
    // macro is open at the end of the scope.
    TableModelSuppressGuard(bool *flag, PdmuUndoCommand *const *open) : m_flag(flag), m_open(open)
    {
        CALL_STACK_SCOPE("TableModelSuppressGuard::TableModelSuppressGuard");
        *m_flag = true;
    }
    ~TableModelSuppressGuard()
    {
        CALL_STACK_SCOPE("TableModelSuppressGuard::~TableModelSuppressGuard");
        // With an open macro the flag has to stay set, because endEditCommand() clears it after
        // the whole edit.
        if (!*m_open)
            *m_flag = false;
    }
    // A copy would clear the flag when it goes, while the first guard still needs it.
    TableModelSuppressGuard(const TableModelSuppressGuard &) = delete;
    TableModelSuppressGuard &operator=(const TableModelSuppressGuard &) = delete;

private:
    bool *m_flag;
    PdmuUndoCommand *const *m_open;
};

} // namespace

// Returns true only when a value was written or added to the macro. False covers both an unchanged
// and a refused value; lastError() tells them apart, being empty when nothing changed.
bool displayViewerTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("displayViewerTableModel::setData");
    // In place before any command runs, so an update() set off by the push does not reset the
    // table during an edit.
    TableModelSuppressGuard guard(&m_updateSuppressed, &m_editCommand);
    if (!index.isValid() || !m_group || index.row() >= rowCount() || index.column() >= columnCount())
        return false;
    m_lastError.clear();
    bool done = false;
    if (role == Qt::EditRole) {
        done = setEditValue(index, value);
    } else if (role == LithologyRole && index.column() >= m_indexColumnCount) {
        const PdmSharedCurve curve = curveOfColumn(index.column());
        const PdmSharedNumericCurve numeric = curve.objectCast<PdmNumericCurve>();
        if (!numeric || !isLithologyCurve(curve))
            return false;
        bool ok = false;
        const double code = value.toDouble(&ok);
        if (!ok)
            return refuse(tr("O valor \"%1\" não é um código de litologia.").arg(value.toString()));
        double old = 0.0;
        // The same code again makes no undo step.
        if (storedValue(index.row(), index.column(), &old) && old == code)
            return false;
        addCurveValue(curve, index.row(), code, m_editCommand ? nullptr : originWidget());
        done = true;
    }
    // Inside a macro the signal is left to endEditCommand(), which announces the whole table once.
    if (done && !m_editCommand)
        emit dataChanged(index, index);
    return done;
}

// Works in three steps: leave if the entry equals what the cell shows, check that a numeric column
// gets a number, then convert it to the stored form and build the command for the column's kind.
// It relies on setData() for the range checks.
bool displayViewerTableModel::setEditValue(const QModelIndex &index, const QVariant &value)
{
    CALL_STACK_SCOPE("displayViewerTableModel::setEditValue");
    const int row = index.row();
    const int column = index.column();
    // setData checked the cell: its value as data() gives it, without the checks.
    const QVariant current = displayValue(row, column);
    // An invalid value is read as an empty entry; setDataBaseModel() uses this to clear a cell.
    const QString text = value.isValid() ? value.toString() : QString();
    // A number shown is compared with the text read as a number (writing it as text costs a
    // conversion for every pasted cell): its own text reads back as the same number, and a
    // different one that reads as the same number changes nothing below either.
    double number = 0.0;
    const bool numberShown = current.typeId() == QMetaType::Double;
    const bool read = numberShown && qtReadNumber(text, &number);
    if (read ? number == current.toDouble() : current.toString() == text)
        return false;
    const ColumnView *view = columnView(column);
    if (!view)
        return false;

    // Numbers: only an empty entry means "no value"; any other text must read as a number.
    const bool empty = text.trimmed().isEmpty();
    // Lithology columns count as numeric: a code can be typed, while a name other than the one
    // shown is refused.
    const bool numericColumn = view->kind != ColumnView::TextCurve;
    // When read is true, number already holds the entry and is not parsed twice.
    if (numericColumn && !empty && !read && !qtReadNumber(text, &number))
        return refuse(tr("O valor \"%1\" não é um número.").arg(text));
    if (numericColumn) {
        // The same number written another way changes nothing.
        if (empty && !current.isValid())
            return false;
        // Shown values went through a unit conversion: compare them as the user sees them.
        if (!empty && current.isValid() && current.typeId() == QMetaType::Double) {
            // The tolerance is relative. For a shown 1000 it is 1e-9, so 1000.0000000001 counts as
            // unchanged and 1000.00001 is written.
            const double shown = current.toDouble();
            if (std::fabs(shown - number) <= std::max(std::fabs(shown), std::fabs(number)) * 1e-12)
                return false;
        }
    }

    PdmuUndoCommand *parent = m_editCommand;
    QObject *widget = m_editCommand ? nullptr : originWidget();
    PdmuUndoCommand *cmd = nullptr;
    switch (view->kind) {
    case ColumnView::NumericIndex:
    case ColumnView::IntervalIndex: {
        // An emptied index cell gets the marker as it is; sending it through fromWork() would turn
        // it into some other number.
        const double stored = empty ? kTableNoValue : (view->work ? view->work->fromWork(number) : number);
        if (view->kind == ColumnView::NumericIndex)
            cmd = new PdmuUpdNumIndexDataValueCommand(view->index.objectCast<PdmNumericIndex>(), stored, row,
                                                      parent, widget, false);
        else
            cmd = new PdmuUpdIntIndexDataValueCommand(view->index.objectCast<PdmIntervalIndex>(), stored, row,
                                                      column, parent, widget, false);
        break;
    }
    case ColumnView::NumericCurve:
    case ColumnView::MultipleCurve: {
        double stored = number;
        // An emptied cell takes the vector's own NA value if it has one, else the table's marker.
        // Both bypass the unit conversion.
        if (empty)
            stored = view->stored && view->stored->hasNa() ? view->stored->naValue() : kTableNoValue;
        else if (view->work)
            stored = view->work->fromWork(number);
        // Plain numeric curves leave here because addCurveValue() does its own pushing and
        // counting.
        if (view->kind == ColumnView::NumericCurve) {
            addCurveValue(view->curve, row, stored, widget);
            return true;
        }
        cmd = new PdmuUpdMultCurveDataValueCommand(view->curve.objectCast<PdmMultipleNumericCurve>(), stored, row,
                                                   view->sub, parent, widget, false);
        break;
    }
    case ColumnView::TextCurve: {
        const PdmVector<QString> *texts = view->texts;
        // The text is stored trimmed, so it is compared again with the stored one: an entry that
        // differs just by blanks at the ends makes no undo step.
        QString stored = text.trimmed();
        if (text.isEmpty() && texts && texts->hasNa())
            stored = texts->naValue();
        if (texts && row < texts->size() && texts->value(row) == stored)
            return false;
        cmd = new PdmuUpdTextCurveDataValueCommand(view->curve.objectCast<PdmTextCurve>(), stored, row, parent,
                                                   widget, false);
        break;
    }
    // Scripted curves and columns without data cannot be written, in line with flags().
    default:
        return false;
    }
    // With a macro open the command has already joined it through its parent. If it is the one new
    // child, the count kept for the value lists moves along with it, say from 3 to 4, and
    // addCurveValue() goes on using its lists.
    pushOrAdd(cmd);
    // A value of another object than the lists' curves: the lists stay open after it.
    if (m_editCommand && m_editCommand->childCount() == m_valueListChildren + 1)
        ++m_valueListChildren;
    return true;
}

// Outside a macro each value is a command of its own. Inside one, the values of a curve are
// collected in a single list command, so pasting 1000 cells into one column adds one child to the
// macro, not 1000.
void displayViewerTableModel::addCurveValue(const PdmSharedCurve &curve, int row, double value, QObject *widget)
{
    CALL_STACK_SCOPE("displayViewerTableModel::addCurveValue");
    if (!m_editCommand) {
        pushOrAdd(new PdmuUpdNumCurveDataValueCommand(curve.objectCast<PdmNumericCurve>(), value, row, nullptr,
                                                      widget, false));
        return;
    }
    // Another command came after the lists (rows added, say): a value written now must come
    // after it, in a list of its own.
    if (m_editCommand->childCount() != m_valueListChildren)
        m_valueLists.clear();
    // A reference into the map: a missing entry starts as null, and the assignment below stores
    // the new list there. Clearing the map drops just these pointers, while the list commands stay
    // children of the macro.
    PdmuUpdNumCurveDataValuesCommand *&list = m_valueLists[curve.data()];
    if (!list)
        list = new PdmuUpdNumCurveDataValuesCommand(curve.objectCast<PdmNumericCurve>(), m_editCommand);
    list->add(row, value);
    // Taken after a new list may have joined the macro; otherwise the next value would take that
    // list for a foreign command and start another.
    m_valueListChildren = m_editCommand->childCount();
}

// Opens the macro that later edits join. A second call while it is open does nothing, so calls do
// not nest and a single endEditCommand() closes it.
void displayViewerTableModel::beginEditCommand(const QString &text)
{
    CALL_STACK_SCOPE("displayViewerTableModel::beginEditCommand");
    if (m_editCommand)
        return;
    m_editCommand = new PdmuUndoCommand(text.isEmpty() ? tr("Atualização no vetor de dados da curva") : text, nullptr, originWidget(),
                                        commandTag());
    // Must be the first child: it opens the group update that the last child, added in
    // endEditCommand(), closes.
    if (m_group)
        new PdmuBeginCGUpdateCommand(m_group, m_editCommand, false);
    m_valueLists.clear();
    // No child count equals -1, so the first value written starts with fresh lists.
    m_valueListChildren = -1;
    m_updateSuppressed = true;
}

// Closes the macro and pushes it as one undo step. A macro without edits is deleted, so it leaves
// nothing to undo. Calling this with no macro open does nothing.
void displayViewerTableModel::endEditCommand()
{
    CALL_STACK_SCOPE("displayViewerTableModel::endEditCommand");
    if (!m_editCommand)
        return;
    PdmuUndoCommand *macro = m_editCommand;
    if (m_group)
        new PdmuEndCGUpdateCommand(m_group, macro, false);
    // The begin and end commands make two children, so anything above that is a real edit: one
    // list of values gives three.
    bool push = macro->childCount() > 2;
    QString refusal;
    if (push)
        push = PdmuUndoManager::instance()->pushCommand(macro, &refusal);
    else
        delete macro;
    // The macro pointer and the flag are released after the push, so updates set off while the
    // macro takes effect are still held back.
    m_editCommand = nullptr;
    m_valueLists.clear();
    m_valueListChildren = -1;
    m_updateSuppressed = false;
    if (!refusal.isEmpty()) {
        // The refused step was taken back whole, rows it added included.
        beginResetModel();
        dropColumnViews();
        endResetModel();
        refuse(refusal);
    }
    // setData() sent no signals while the macro was open, so the changes are announced here, for
    // the whole table.
    if (push && rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool displayViewerTableModel::isEditCommandOpen() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::isEditCommandOpen");
    return m_editCommand != nullptr;
}

// Marks index rows valid or invalid in one undo step. It builds and pushes a macro of its own and
// does not join one opened by beginEditCommand().
void displayViewerTableModel::setIndexRowsValid(const QList<int> &rows, bool valid)
{
    CALL_STACK_SCOPE("displayViewerTableModel::setIndexRowsValid");
    if (rows.isEmpty() || !m_group || !m_group->index())
        return;
    const PdmSharedIndex index = m_group->index();
    auto *macro = new PdmuUndoCommand(valid ? tr("Validação de linhas do índice") : tr("Invalidação de linhas do índice"),
                                      nullptr, originWidget(), commandTag());
    new PdmuBeginCGUpdateCommand(m_group, macro, false);
    // At most one of the two casts succeeds. For an index of another kind neither does, and no row
    // commands are added.
    const PdmSharedNumericIndex numeric = index.objectCast<PdmNumericIndex>();
    const PdmSharedIntervalIndex interval = index.objectCast<PdmIntervalIndex>();
    for (int row : rows) {
        if (numeric)
            new PdmuUpdNumIndexDataValidCommand(numeric, valid, row, macro);
        else if (interval)
            new PdmuUpdIntIndexDataValidCommand(interval, valid, row, macro);
    }
    new PdmuEndCGUpdateCommand(m_group, macro, false);
    // Two children are just the begin and end commands, so there is nothing to undo.
    if (macro->childCount() == 2) {
        delete macro;
    } else {
        TableModelSuppressGuard guard(&m_updateSuppressed, &m_editCommand);
        PdmuUndoManager::instance()->pushCommand(macro);
    }
    // The row list is not empty at this point, so both ends exist. The last row is cut to the
    // table: rows 2 and 7 in a table of 5 rows refresh the headers 2 to 4.
    const auto range = std::minmax_element(rows.cbegin(), rows.cend());
    const int last = qMin(*range.second, rowCount() - 1);
    if (*range.first >= 0 && *range.first <= last)
        emit headerDataChanged(Qt::Vertical, *range.first, last);
}

// Adds the command that fits the curve's type to the given parent; pushing that parent is left to
// the caller. Index columns are skipped, as setIndexRowsValid() deals with them, and a scripted
// curve adds nothing.
void displayViewerTableModel::addCellValidityCommand(int row, int column, bool valid, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("displayViewerTableModel::addCellValidityCommand");
    if (column < m_indexColumnCount)
        return;
    const PdmSharedCurve curve = curveOfColumn(column);
    if (!curve)
        return;
    if (const PdmSharedNumericCurve n = curve.objectCast<PdmNumericCurve>())
        new PdmuUpdNumCurveDataValidCommand(n, valid, row, parent);
    else if (const PdmSharedTextCurve t = curve.objectCast<PdmTextCurve>())
        new PdmuUpdTextCurveDataValidCommand(t, valid, row, parent);
    else if (const PdmSharedMultipleNumericCurve m = curve.objectCast<PdmMultipleNumericCurve>())
        new PdmuUpdMultCurveDataValidCommand(m, valid, row, subColumn(column - m_indexColumnCount), parent);
}

// Answers true wherever there is no flag to read: for index columns, whose validity shows in the
// row header, for rows outside the vector and for columns without data.
bool displayViewerTableModel::isCellValid(int row, int column) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::isCellValid");
    if (column < m_indexColumnCount)
        return true;
    const ColumnView *view = columnView(column);
    if (!view)
        return true;
    if (view->stored)
        return row < 0 || row >= view->stored->size() || view->stored->isValid(row);
    if (const PdmVector<QString> *texts = view->texts)
        return row < 0 || row >= texts->size() || texts->isValid(row);
    return true;
}

// ---- headers and layers

QVariant displayViewerTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::headerData");
    if (section < 0)
        return QVariant();
    // Row headers show a number counted from 1 and one icon. The mark for an invalid index value
    // comes before the layer icons, so a row with both shows the invalid one.
    if (orientation == Qt::Vertical) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return QStringLiteral("%1").arg(section + 1);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::DecorationRole: {
            if (!m_group || !m_group->index() || section >= rowCount())
                return QVariant();
            const PdmSharedIndex index = m_group->index();
            // For an interval index the row counts as invalid as soon as its top or its base is.
            bool valid = true;
            if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data())) {
                const PdmNumericVector *v = numeric->dataVector();
                valid = !v || section >= v->size() || v->isValid(section);
            } else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
                const PdmNumericVector *tops = interval->topVector();
                const PdmNumericVector *bases = interval->baseVector();
                valid = (!tops || section >= tops->size() || tops->isValid(section))
                        && (!bases || section >= bases->size() || bases->isValid(section));
            }
            if (!valid)
                return QIcon(QStringLiteral(":/TableViewer/displayViewer_icons/displayViewerTableViewerInvalidSample.png"));
            // Tested before the lookup, because finding the layers of a row means converting its
            // depths each time the header is drawn.
            if (!m_showLayers)
                return QVariant();
            const QList<PdmSharedLayer> layers = layersAtRow(section);
            if (layers.isEmpty())
                return QVariant();
            if (layers.size() > 1)
                return QIcon(QStringLiteral(":/TableViewer/displayViewer_icons/displayViewerMultiplesLayers.png"));
            const PdmSharedLayer &layer = layers.first();
            return MarkerCatalogueWidgets::styleIcon(layer->manager(), layer->key(), QSize(16, 16)).pixmap(16, 16);
        }
        default:
            return QVariant();
        }
    }

    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ForegroundRole:
        return m_editionMode ? QVariant(QBrush(QColor(255, 0, 0, 255))) : QVariant();
    case Qt::DecorationRole:
        // The order column counts index columns too, so it compares directly with the section.
        if (section != m_orderColumn)
            return QVariant();
        return QIcon(m_orderAscending
                         ? QStringLiteral(":/TableViewer/displayViewer_icons/displayViewerTableViewerOrderUp.png")
                         : QStringLiteral(":/TableViewer/displayViewer_icons/displayViewerTableViewerOrderDown.png"));
    case Qt::DisplayRole:
    case Qt::EditRole:
        break;
    default:
        return QVariant();
    }
    if (!m_group)
        return QVariant();
    if (section < m_indexColumnCount) {
        const PdmSharedIndex index = m_group->index();
        if (!index)
            return QVariant();
        Unit own;
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
            own = numeric->unit();
        else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data()))
            own = interval->unit();
        // An empty result leaves the brackets out of the title.
        const QString unit = displayViewerUnitText(indexStyleUnit(), own);
        // Both columns carry the index's name, so a word for start or end tells them apart. An
        // index D in metres reads "D - Inicial" with "(m)" on the next line.
        if (index->kind() == PdmIndex::IntervalKind) {
            const QString part = section == 0 ? tr("Inicial") : tr("Final");
            if (unit.isEmpty())
                return QStringLiteral("%1 - %2").arg(index->name(), part);
            return QStringLiteral("%1 - %2 \n (%3)").arg(index->name(), part, unit);
        }
        if (unit.isEmpty())
            return index->name();
        return QStringLiteral("%1 \n (%2)").arg(index->name(), unit);
    }
    const PdmSharedCurve curve = curveOfColumn(section);
    if (!curve)
        return QVariant();
    const int sub = subColumn(section - m_indexColumnCount);
    const QString styleUnit = curveStyleUnit(curve->name(), sub);
    if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
        const QString unit = displayViewerUnitText(styleUnit, multiple->unit(sub));
        QString label = multiple->dimName(sub);
        // A dimension without a name is shown by its number, counted from 0, so that the columns
        // of one curve can still be told apart.
        if (label.isEmpty())
            label = QString::number(sub);
        if (unit.isEmpty())
            return QStringLiteral("%1 \n %2").arg(curve->name(), label);
        return QStringLiteral("%1 \n %2 \n (%3)").arg(curve->name(), label, unit);
    }
    // Numeric and scripted curves have a unit to show; a text curve leaves with its bare name.
    Unit own;
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data()))
        own = numeric->unit();
    else if (auto *scripted = qobject_cast<PdmScriptedNumericCurve *>(curve.data()))
        own = scripted->unit();
    else
        return curve->name();
    const QString unit = displayViewerUnitText(styleUnit, own);
    if (unit.isEmpty())
        return curve->name();
    return QStringLiteral("%1 \n (%2)").arg(curve->name(), unit);
}

void displayViewerTableModel::setShowLayers(bool on)
{
    CALL_STACK_SCOPE("displayViewerTableModel::setShowLayers");
    m_showLayers = on;
    updateVerticalHeaderData();
}

bool displayViewerTableModel::showLayers() const
{
    CALL_STACK_SCOPE("displayViewerTableModel::showLayers");
    return m_showLayers;
}

// An empty list turns the lookup off, since layersAtRow() then returns without searching.
void displayViewerTableModel::setLayerTypes(const QStringList &types)
{
    CALL_STACK_SCOPE("displayViewerTableModel::setLayerTypes");
    m_layerFinder->setLayerTypes(types);
    updateVerticalHeaderData();
}

// Takes the stored depth of the row, converts it to the unit shown and asks the finder: for one
// depth with a numeric index, for a range with an interval index. A missing depth, or one that
// cannot be converted, gives no layers.
QList<PdmSharedLayer> displayViewerTableModel::layersAtRow(int row) const
{
    CALL_STACK_SCOPE("displayViewerTableModel::layersAtRow");
    if (!m_group || !m_group->index() || m_layerFinder->layerTypes().isEmpty())
        return QList<PdmSharedLayer>();
    const PdmSharedIndex index = m_group->index();
    // A sequential index holds no depths to search by.
    if (index->kind() == PdmIndex::SequentialKind)
        return QList<PdmSharedLayer>();
    // The depths as the cells show them: without a display unit, in the index's own unit, and
    // depths shown as measured are measured from the index's own datum.
    PdmDepthVisualizationMode datum = indexStyleDatum();
    if (datum.datum() != PdmDepthVisualizationMode::Burial && datum.datum() != PdmDepthVisualizationMode::SeaLevel
        && datum.datum() != PdmDepthVisualizationMode::RotaryTable)
        datum = PdmDepthVisualizationMode(index->measureDatum(), datum.isVertical());
    double top = 0.0, base = 0.0;
    if (!storedValue(row, 0, &top) || displayViewerIsNoValue(top))
        return QList<PdmSharedLayer>();
    const ColumnView *first = columnView(0);
    if (!first || !first->work)
        return QList<PdmSharedLayer>();
    top = first->work->toWork(top);
    // NaN or infinity after the conversion is no depth and must not reach the finder.
    if (!std::isfinite(top))
        return QList<PdmSharedLayer>();
    if (index->kind() == PdmIndex::NumericKind)
        return m_layerFinder->layersAt(top, first->work->workUnit(), datum, false);
    const ColumnView *second = columnView(1);
    if (!storedValue(row, 1, &base) || displayViewerIsNoValue(base) || !second || !second->work)
        return QList<PdmSharedLayer>();
    // The base is converted by its own column's object, but both columns take their unit from the
    // same style or index, so one unit serves for both ends below.
    base = second->work->toWork(base);
    if (!std::isfinite(base))
        return QList<PdmSharedLayer>();
    // An interval may be stored with its base above its top: 1200 and 1100 are searched as 1100 to
    // 1200.
    return m_layerFinder->layersInRange(qMin(top, base), qMax(top, base), first->work->workUnit(), datum, false);
}

// ---- copy and paste

bool displayViewerTableModel::supportDataType(const QClipboard *clipboard, QString &error)
{
    CALL_STACK_SCOPE("displayViewerTableModel::supportDataType");
    // A missing clipboard and one without data both end in the refusal below. A single supported
    // format is enough, and the error text is left untouched on success.
    const QMimeData *mime = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (mime) {
        for (const QString &format : mime->formats()) {
            if (format == QLatin1String("text/plain") || format == lithologyFormat())
                return true;
        }
    }
    error = tr("Tabela não suporta esse tipo de dados.");
    return false;
}

// Offers a lithology cell for copying as its code, so it can be pasted without going through the
// name. The format and value are written only when true is returned; other cells return false.
bool displayViewerTableModel::internalDataType(const QModelIndex &index, QString &format, QVariant &value)
{
    CALL_STACK_SCOPE("displayViewerTableModel::internalDataType");
    if (!index.isValid() || index.column() < m_indexColumnCount)
        return false;
    const ColumnView *view = columnView(index.column());
    double stored = 0.0;
    if (!view || !view->lithology || !storedValue(index.row(), index.column(), &stored))
        return false;
    const int code = int(stored);
    if (!LithologyManager::Lithology::isValid(code))
        return false;
    format = lithologyFormat();
    // The sign in front lets codes be joined and split again: 12 and 7 give "@12@7".
    value = QStringLiteral("@%1").arg(code);
    return true;
}

// Pastes one cell. With neither text nor formats the cell is emptied. False means that nothing was
// written, and error is filled only if there is a reason to report.
bool displayViewerTableModel::setDataBaseModel(const QModelIndex &index, const QString &text,
                                               const QMap<QString, QByteArray> &formats, QString &error)
{
    CALL_STACK_SCOPE("displayViewerTableModel::setDataBaseModel");
    if (!index.isValid())
        return false;
    if (text.isEmpty() && formats.isEmpty())
        return setData(index, QVariant(), Qt::EditRole);
    const ColumnView *view = index.column() >= m_indexColumnCount ? columnView(index.column()) : nullptr;
    if (view && view->lithology) {
        // A lithology column takes lithology codes only.
        const auto found = formats.constFind(lithologyFormat());
        // Without lithology codes among the formats a lithology column takes nothing, not even
        // plain text.
        if (found == formats.cend())
            return false;
        const QList<QByteArray> parts = found.value().split('@');
        // A reference into positions(), so the place reached lasts until the next cell. Splitting
        // "@12@7" gives an empty part, then 12 and 7: k = 1 reads 12 and k = 2 reads 7.
        int &k = positions()[lithologyFormat()];
        if (k < parts.size()) {
            bool ok = false;
            const int code = parts.at(k).trimmed().toInt(&ok);
            // Moves on even if the code turns out to be unusable, so that the following cells
            // still get their own codes.
            ++k;
            if (ok && LithologyManager::Lithology::isValid(code) && !LithologyManager::Lithology::isReserved(code))
                return setData(index, code, LithologyRole);
        }
        // A reserved or unreadable code: the text names a lithology, which is no number; the
        // cell is skipped rather than emptied.
        if (text.isEmpty())
            return false;
        const bool written = setData(index, text, Qt::EditRole);
        m_lastError.clear();
        return written;
    }
    const bool written = setData(index, text, Qt::EditRole);
    // An empty message means that the cell already held the value, which is no error.
    if (!written && !m_lastError.isEmpty())
        error = m_lastError;
    return written;
}

// Moves to the next visible column of the same row; with column 2 hidden, column 1 leads to 3. At
// the last column it returns false and leaves the index as it was.
bool displayViewerTableModel::nextColumn(QModelIndex &index, QAbstractItemModel *proxy)
{
    CALL_STACK_SCOPE("displayViewerTableModel::nextColumn");
    if (!index.isValid())
        return false;
    auto *table = qobject_cast<QTableView *>(m_parentWidget);
    const int count = columnCount();
    int c = index.column() + 1;
    while (c < count && table && table->isColumnHidden(c))
        ++c;
    if (c >= count)
        return false;
    // The new index must come from the same model as the one given: the proxy if there is one,
    // else this model.
    QAbstractItemModel *model = proxy ? proxy : this;
    index = model->index(index.row(), c, index.parent());
    return true;
}

// The column is given by the caller, so a paste of several rows can go back to the column where it
// began. With a proxy, the next row is the next one in the proxy's order.
bool displayViewerTableModel::nextRow(QModelIndex &index, int column, QAbstractItemModel *proxy)
{
    CALL_STACK_SCOPE("displayViewerTableModel::nextRow");
    if (!index.isValid() || index.row() + 1 >= rowCount())
        return false;
    QAbstractItemModel *model = proxy ? proxy : this;
    index = model->index(index.row() + 1, column, index.parent());
    return true;
}

// Adds the rows at the end of the table, not just a test of whether that is possible. The checks
// come first, since views must not be told of rows that will not come; then the insertion is
// announced, the command is made and the views are dropped.
bool displayViewerTableModel::canAddRows(QWidget *view, const QModelIndex &index, int &count, QString &error)
{
    CALL_STACK_SCOPE("displayViewerTableModel::canAddRows");
    // A table shown in order takes no new rows, unless the view is a DisplayViewerTableWidget,
    // whose own answer then decides.
    bool allowed = m_orderColumn < 0;
    if (auto *widget = qobject_cast<DisplayViewerTableWidget *>(view))
        allowed = widget->canAddRows();
    if (!allowed || !m_group || !m_group->index() || count <= 0) {
        error = tr("Não foi possível prosseguir com a operação.");
        return false;
    }
    // A group whose vectors already differ in length takes no rows: refused before the view
    // hears of any.
    const QString unequal = m_group->rowRefusal();
    if (!unequal.isEmpty()) {
        error = unequal;
        return refuse(unequal);
    }
    TableModelSuppressGuard guard(&m_updateSuppressed, &m_editCommand);
    // The new rows follow the last one: with 10 rows and a count of 3 they are rows 10 to 12.
    const int position = rowCount();
    beginInsertRows(QModelIndex(), position, position + count - 1);
    auto *cmd = new PdmuUpdCGAddRowsCommand(m_group, position, count, kTableNoValue, QString(), m_editCommand,
                                            m_editCommand ? nullptr : originWidget(), true);
    QString refusal;
    // With a macro open the command is already one of its children and counts as accepted; a
    // refusal can then come only when the macro is pushed.
    const bool pushed = m_editCommand || PdmuUndoManager::instance()->pushCommand(cmd, &refusal);
    // Dropped before the insertion ends, because views may ask for cells as soon as it does and
    // must not be served from the old vectors.
    dropColumnViews();
    endInsertRows();
    if (!pushed) {
        // The rows announced were taken back with the step: the view learns it anew.
        beginResetModel();
        dropColumnViews();
        endResetModel();
        error = refusal;
        return refuse(refusal);
    }

    // The cell given is one of the view's model (the proxy); make it current there.
    if (auto *itemView = qobject_cast<QAbstractItemView *>(view)) {
        if (QItemSelectionModel *selection = itemView->selectionModel()) {
            // An index of this model is mapped when the view works on a proxy; otherwise its row
            // and column are looked up in the view's own model. The selection stays at the cell
            // given and does not jump to the new rows.
            QModelIndex target = index;
            auto *proxyModel = qobject_cast<QAbstractProxyModel *>(itemView->model());
            if (index.model() == this && proxyModel)
                target = proxyModel->mapFromSource(index);
            else if (itemView->model())
                target = itemView->model()->index(index.row(), index.column());
            selection->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        }
    }
    return true;
}
