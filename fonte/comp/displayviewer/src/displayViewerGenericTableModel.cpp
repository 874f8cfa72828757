// The generic table model: construction, counts, cells, headers, work units and datum.

#include "displayViewerGenericTableModel.h"

#include "callStack.h"
#include "displayViewerCellText.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmStyleUtils.h"
#include "pdmStyleFormatScope.h"
#include "pdmVector.h"
#include "pdmWorkObject.h"
#include "platformUtils.h"
#include "pdmuCurveDataCommands.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmxuCurveListListener.h"
#include "pdmxuCurveStatistics.h"
#include "qtDisplayPixmap.h"

#include <QBrush>
#include <QColor>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <cfloat>
#include <cmath>

namespace {

// Null until setWarningSink gives a function. It lives at file scope, so one sink serves all
// models at once, and warn falls back to a message box while it is null.
DisplayViewerGenericTableModel::WarningSink genericTableWarningSink = nullptr;

// A value in the style's decimals (digits, -1 for none) with a point: full precision, else the
// style's digits, else the default. Once per shown cell: no call-stack scope.
QString genericTableFormat(int digits, double value)
{
    // Full precision is tested first, so a switch to it takes effect without dropping the kept
    // formats. Zero digits is a real choice and differs from -1: digits 0 is passed on as 0, while
    // -1 takes DefaultDecimals.
    if (PdmStyleUtils::fullPrecision())
        return QString::number(value, 'g', PdmStyleUtils::FullPrecisionDigits);
    // Without the style's decimals the default ones, as formatValue gives them without a semantic.
    return PdmStyleUtils::fixedText(value, digits >= 0 ? digits : PdmStyleUtils::DefaultDecimals);
}

// A null curve or one without a semantic has no tag and answers false, so callers need no test of
// their own.
bool genericTableHasTag(const PdmSharedCurve &curve, const QString &tag)
{
    return curve && curve->semantic() && curve->semantic()->tag() == tag;
}

bool genericTableIsDepthCurve(const PdmSharedCurve &curve)
{
    return genericTableHasTag(curve, depthTag()) || genericTableHasTag(curve, verticalDepthTag());
}

// The returned pointer is borrowed. The local shared reference ends on return, so the curve behind
// the handle must keep its data alive while the pointer is in use.
const PdmNumericVector *genericTableVector(const PdmNumericDataHandle &handle)
{
    const PdmSharedNumericData data = handle.data();
    return data ? data->vector() : nullptr;
}

} // namespace

DisplayViewerGenericTableModel::DisplayViewerGenericTableModel(const PdmSharedCurveGroup &group,
                                                               const PdmSharedProject &project,
                                                               PdmDataManager *dataManager,
                                                               LithologyManager *lithologyManager, QObject *parent)
    : QAbstractTableModel(parent), group(group), project(project), lithologyManager(lithologyManager),
      dataManager(dataManager)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::DisplayViewerGenericTableModel");
    // A null group leaves the curve list empty, and the model is still built.
    if (group)
        curves = group->curveList();
    construct(parent);
}

DisplayViewerGenericTableModel::DisplayViewerGenericTableModel(const QList<PdmSharedCurve> &curves,
                                                               const PdmSharedProject &project,
                                                               PdmDataManager *dataManager,
                                                               LithologyManager *lithologyManager, QObject *parent)
    : QAbstractTableModel(parent), curves(curves), project(project), lithologyManager(lithologyManager),
      dataManager(dataManager)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::DisplayViewerGenericTableModel");
    // The group is taken from the first curve alone. An empty list, or one that starts with a null
    // curve, leaves the group null.
    if (!curves.isEmpty() && curves.first())
        group = curves.first()->group();
    construct(parent);
}

void DisplayViewerGenericTableModel::construct(QObject *parent)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::construct");
    // A parent that is not a table view gives null here, and originWidget then answers with the
    // model itself.
    view = qobject_cast<QTableView *>(parent);
    // Cached work views follow every reset (copy rebuilt, index replaced, units changed).
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this]() {
        // This runs when a reset begins, before the new state is in place. Cells must not be read
        // between beginResetModel and the change itself, or views of the old state would be cached
        // again, since modelReset afterwards drops only the counts.
        m_indexViews.clear();
        m_depthOffsets.clear();
        forgetCellFormats();
    });
    // The kept counts follow every change of the shape the model signals.
    const auto recount = [this]() {
        // -1 means not counted yet. The next rowCount or columnCount asks the index and the
        // listener again and keeps the answer.
        m_rowCount = -1;
        m_columnCount = -1;
    };
    // Qt calls slots in the order they were connected. These connections are made while the model
    // is built, before a view can attach, so a view that asks for the counts in its own slot
    // already gets the new ones.
    connect(this, &QAbstractItemModel::modelReset, this, recount);
    connect(this, &QAbstractItemModel::layoutChanged, this, recount);
    connect(this, &QAbstractItemModel::rowsInserted, this, recount);
    connect(this, &QAbstractItemModel::rowsRemoved, this, recount);
    connect(this, &QAbstractItemModel::rowsMoved, this, recount);
    connect(this, &QAbstractItemModel::columnsInserted, this, recount);
    connect(this, &QAbstractItemModel::columnsRemoved, this, recount);
    connect(this, &QAbstractItemModel::columnsMoved, this, recount);
}

// Resolves what a style says about one dimension: unit, digits and datum. With a data manager the
// result is kept under the style's address and the dimension until forgetCellFormats. The returned
// reference points into that map, so it must not be held past that call. ownUnit is a callable,
// run only when the style names no work unit.
template <class Style, class OwnUnit>
DisplayViewerGenericTableModel::CellFormat &
DisplayViewerGenericTableModel::cellFormat(Style *style, int dimension, OwnUnit ownUnit) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::cellFormat");
    const std::pair<const PdmStyle *, int> key(style, dimension);
    if (dataManager) {
        const auto found = m_cellFormats.find(key);
        if (found != m_cellFormats.end())
            return found->second;
    }
    CellFormat format;
    // A style with work unit "ft" gives "ft" and the object's own unit is not asked. With an empty
    // one, a curve stored in "m" gives "m". If both are empty, unitText stays empty and callers
    // leave the vector's unit alone.
    format.unitText = style->stringAttribute(PdmStyle::WorkUnit, dimension);
    if (format.unitText.isEmpty())
        format.unitText = ownUnit().symbol();
    if (!format.unitText.isEmpty())
        format.unit = Unit(format.unitText, true);
    // A negative dimension reads the first entry.
    const QVariant digits = style->indexedAttributeValue(PdmStyle::DimensionDigits, nullptr, qMax(0, dimension));
    bool ok = false;
    const int n = digits.toInt(&ok);
    // A missing, non-numeric or negative setting becomes -1, which genericTableFormat takes as a
    // request for the default decimals. A setting of 0 is kept as 0.
    format.digits = digits.isValid() && ok && n >= 0 ? n : -1;
    // The datum is kept beside the unit because depthOffset needs both to work out the shift of a
    // depth column.
    format.datum = PdmDepthVisualizationMode(style->intAttribute(PdmStyle::WorkDatum, dimension),
                                             style->boolAttribute(PdmStyle::WorkTvd, dimension));
    // Without a data manager a style follows nothing and signals no change: read every time
    // (and stored all the same, where a caller's reference stays valid).
    return m_cellFormats.insert_or_assign(key, format).first->second;
}

// Drops what was resolved from the styles, for all columns at once, so that the next cell read
// resolves it again. m_depthOffsets is left alone here, since depthOffset compares the mode and
// the unit itself before it reuses an entry.
void DisplayViewerGenericTableModel::forgetCellFormats() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::forgetCellFormats");
    // The column reads must go together with the formats: each resolved numeric entry holds a
    // pointer into m_cellFormats, which would dangle if only the map were cleared.
    m_columnReads.clear();
    m_cellFormats.clear();
    m_rowCount = -1;
    m_columnCount = -1;
}

// The read of a shown cell, kept together: a view asks for thousands a second.

int DisplayViewerGenericTableModel::rowCount(const QModelIndex &parent) const
{
    // Asked several times a cell: the kept count is a plain read, without a call-stack scope.
    if (m_rowCount >= 0 && !parent.isValid() && !disabled && copyGroup)
        return m_rowCount;
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::rowCount");
    // A table has no rows below a cell, so a valid parent gives 0. This 0 and the one for a
    // disabled model are not stored, so the true count shows as soon as the state allows it.
    if (parent.isValid() || disabled || !copyGroup)
        return 0;
    if (m_rowCount < 0) {
        // The number of rows comes from the index of the copied group, not from the curves, so a
        // curve shorter than the index shows empty cells at its end.
        const PdmSharedIndex index = copyGroup->index();
        m_rowCount = index ? index->numValues() : 0;
    }
    return m_rowCount;
}

int DisplayViewerGenericTableModel::columnCount(const QModelIndex &parent) const
{
    // As rowCount: the kept count read without a scope.
    if (m_columnCount >= 0 && !parent.isValid() && !disabled)
        return m_columnCount;
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::columnCount");
    if (parent.isValid() || disabled)
        return 0;
    if (m_columnCount < 0)
        m_columnCount = copyEntryCount() + indexColumnCount;
    // The index columns come first and one column per listener entry follows: 2 index columns and
    // 5 entries give 7.
    return m_columnCount;
}

// An index outside the present counts, such as one kept from before rows were removed, reads as an
// invalid variant instead of reaching the curves.
QVariant DisplayViewerGenericTableModel::data(const QModelIndex &index, int role) const
{
    // Per cell, only dispatching: the scopes are the called parts'.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return displayData(index);
    case Qt::DecorationRole:
        return decorationData(index);
    case Qt::EditRole:
        return editData(index);
    case Qt::ToolTipRole:
        return toolTipData(index);
    case Qt::FontRole:
        return fontData(index);
    case Qt::TextAlignmentRole:
        return alignmentData(index);
    case Qt::BackgroundRole:
        return backgroundData(index);
    case Qt::UserRole:
        return userData(index);
    default:
        return QVariant();
    }
}

QVariant DisplayViewerGenericTableModel::displayData(const QModelIndex &index) const
{
    // Per cell, as data.
    if (index.column() < indexColumnCount)
        return indexDisplayData(index.row(), index.column());
    // Curve columns are counted from 0 after the index columns: with 2 index columns, table column
    // 3 is curve column 1.
    return curveDisplayData(index.row(), index.column() - indexColumnCount);
}

// Gives the value in the work unit, without the depth offset, which the callers add. The curve
// must already be loaded and its vector must have been given the work unit, since nothing is
// loaded or set here. Outside the data the result is the curve's NA value, or DBL_MAX if it has
// none.
double DisplayViewerGenericTableModel::numericValue(const PdmSharedNumericCurve &curve, int row, int) const
{
    // Per cell, plain reads: no call-stack scope.
    if (!curve || row < 0 || row >= curve->size())
        return curve && curve->hasNa() ? curve->naValue() : DBL_MAX;
    // Loaded (it has a size), the curve reads through its carrier's vector.
    return curve->toWorkUnit(curve->value(row));
}

// Finds the text of one curve cell by the curve's type. An invalid variant stands for an empty
// cell, whether the curve, its style, its data or the value is missing. Plain numeric columns take
// the short path through columnRead when there is a data manager, and the switch below serves the
// other cases.
QVariant DisplayViewerGenericTableModel::curveDisplayData(int row, int curveColumn) const
{
    // With a data manager the styles signal their changes: what a column reads is resolved once,
    // and its cells are read without a scope here (numericDisplayData opens one where it loads).
    if (dataManager) {
        // read.numeric is set only for a plain numeric curve that has a style. Other columns are
        // remembered too, but fall through to the switch.
        ColumnRead &read = columnRead(curveColumn);
        if (read.numeric)
            return numericDisplayData(read, row, curveColumn);
    }
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::curveDisplayData");
    const PdmSharedCurve curve = curveAt(curveColumn);
    // The style as curveStyle finds it, without a shared copy per cell.
    const auto styleFound = curveStyles.constFind(curve.data());
    PdmStyleObject<PdmCurve> *const style = styleFound != curveStyles.cend() ? styleFound->data() : nullptr;
    if (!curve || !style)
        return QVariant();
    switch (curve->type()) {
    case PdmCurve::NumericCurveType: {
        auto *numeric = static_cast<PdmNumericCurve *>(curve.data());
        // The size and the vector are known only after loading, so this comes before the row test.
        if (!numeric->loadData(nullptr))
            return QVariant();
        // The handle gives a const vector, yet the work unit is a setting on the vector itself,
        // hence the cast.
        PdmNumericVector *vector = const_cast<PdmNumericVector *>(genericTableVector(numeric->dataHandle()));
        if (!vector || row < 0 || row >= vector->size())
            return QVariant();
        // The unit has to be on the vector before numericValue runs, because the conversion of the
        // value reads it from there.
        CellFormat &format = cellFormat(style, 0, [numeric] { return numeric->unit(); });
        if (!format.unitText.isEmpty())
            vector->setWorkUnit(format.unit);
        double value = numericValue(curve.staticCast<PdmNumericCurve>(), row, curveColumn);
        if (numeric->hasNa() && value == numeric->naValue())
            return QVariant();
        // The test for no value is made on the number as stored, before any conversion, and the
        // lithology code below is taken from the stored number too, since a code has no unit.
        const double stored = vector->value(row);
        if (displayViewerIsNoValue(stored))
            return QVariant();
        // The semantic's tag read once for both kinds of value shown differently.
        const PdmSharedSemantic semantic = curve->semantic();
        const QString kind = semantic ? semantic->tag() : QString();
        if (kind == lithologyInternalCodeTag()) {
            // Only the part after the last colon is shown: "a:b:c" gives "c", and a name without a
            // colon is shown whole.
            const QString name = displayViewerLithologyName(lithologyManager, int(stored));
            return name.section(QLatin1Char(':'), -1, -1);
        }
        if ((kind == depthTag() || kind == verticalDepthTag()) && columnTakesDatum(curveColumn)) {
            // The offset is worked out for the first cell shown and kept in the format, so it goes
            // away with the format when the style changes. It is in the work unit and must be
            // added after the conversion: a converted value of 1000 with an offset of -25 is shown
            // as 975.
            if (!format.hasOffset) {
                format.offset = depthOffset(curve, format.datum, format.unitText);
                format.hasOffset = true;
            }
            value += format.offset;
        }
        return shownText(genericTableFormat(format.digits, value));
    }
    // Text is shown as stored. It does not pass through shownText, so a decimal separator chosen
    // for numbers does not change it.
    case PdmCurve::TextCurveType: {
        auto *text = static_cast<PdmTextCurve *>(curve.data());
        if (!text->loadData(nullptr) || row < 0 || row >= text->size())
            return QVariant();
        const QString value = text->value(row);
        if (text->hasNa() && text->naValue() == value)
            return QVariant();
        return value;
    }
    case PdmCurve::ScriptedNumericCurveType: {
        auto *scripted = static_cast<PdmScriptedNumericCurve *>(curve.data());
        // A copy whose inputs changed (rows added, values edited) is computed again first.
        if (scripted->isDirty())
            scripted->loadData(nullptr);
        // The values come from the computed vector, so the recomputation above has to happen
        // before this line.
        PdmNumericVector *vector = scripted->computedVector();
        // Rows past the computed values (rows added to the copy) are empty cells.
        if (row < 0 || row >= vector->size())
            return QVariant();
        const CellFormat &format = cellFormat(style, 0, [scripted] { return scripted->unit(); });
        if (!format.unitText.isEmpty())
            vector->setWorkUnit(format.unit);
        const double value = vector->toWorkUnit(vector->value(row));
        if ((scripted->hasNa() && value == scripted->naValue()) || vector->isNa(row) || displayViewerIsNoValue(value))
            return QVariant();
        return shownText(genericTableFormat(format.digits, value));
    }
    case PdmCurve::MultipleNumericCurveType: {
        auto *multiple = static_cast<PdmMultipleNumericCurve *>(curve.data());
        // The dimension is read from the source listener at the same position, and chooses the
        // vector, the unit and the digits.
        const int d = sourceDimension(curveColumn);
        if (d < 0 || d >= multiple->dimensions() || !multiple->loadData(nullptr))
            return QVariant();
        PdmNumericVector *vector = const_cast<PdmNumericVector *>(genericTableVector(multiple->dataHandle(d)));
        if (!vector || row < 0 || row >= vector->size())
            return QVariant();
        // The format is kept per dimension, so two dimensions of one curve can have different
        // units and digits.
        const CellFormat &format = cellFormat(style, d, [multiple, d] { return multiple->unit(d); });
        if (!format.unitText.isEmpty())
            vector->setWorkUnit(format.unit);
        // Both tests below compare the stored number, and the conversion to the work unit is left
        // for the text.
        const double stored = vector->value(row);
        if ((multiple->hasNa(d) && stored == multiple->naValue(d)) || displayViewerIsNoValue(stored))
            return QVariant();
        return shownText(genericTableFormat(format.digits, vector->toWorkUnit(stored)));
    }
    default:
        return QVariant();
    }
}

// Expects text with a decimal point, as genericTableFormat makes it. A separator of 0 means that
// none has been set, and shownNumber then decides the form.
QString DisplayViewerGenericTableModel::shownText(QString pointText) const
{
    // A separator set for an export or a copy wins, as in every other formatting.
    if (PdmStyleUtils::decimalSeparator() != 0)
        return PdmStyleUtils::applyDecimalSeparator(std::move(pointText));
    return shownNumber(std::move(pointText));
}

// Resolves a curve column once and keeps the result until forgetCellFormats. The column must not
// be negative, as it is used directly as a position. The returned reference points into a vector,
// so it must not be held over a call that resolves another column, which may resize the vector.
DisplayViewerGenericTableModel::ColumnRead &DisplayViewerGenericTableModel::columnRead(int curveColumn) const
{
    // Once a column is resolved, every cell of it reads it without a scope of its own.
    if (curveColumn < int(m_columnReads.size()) && m_columnReads[size_t(curveColumn)].resolved)
        return m_columnReads[size_t(curveColumn)];
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::columnRead");
    // Grows just far enough: curve column 4 on an empty vector makes 5 entries, and the other 4
    // stay unresolved until they are read.
    if (curveColumn >= int(m_columnReads.size()))
        m_columnReads.resize(size_t(curveColumn) + 1);
    ColumnRead &read = m_columnReads[size_t(curveColumn)];
    // Marked before the lookups, so that a column without a curve, without a style or of another
    // type is remembered as well and is not looked up again here for each cell.
    read.resolved = true;
    read.curve = curveAt(curveColumn);
    // The style as curveStyle finds it, without a shared copy.
    const auto styleFound = curveStyles.constFind(read.curve.data());
    // A plain pointer, owned by curveStyles. A style dropped from there must be followed by
    // forgetCellFormats, or this entry would keep the old address.
    read.style = styleFound != curveStyles.cend() ? styleFound->data() : nullptr;
    if (!read.curve || !read.style || read.curve->type() != PdmCurve::NumericCurveType)
        return read;
    // Set only after the type test above, so a non-null numeric also promises a style and, from
    // the lines below, a format.
    read.numeric = read.curve.staticCast<PdmNumericCurve>();
    PdmNumericCurve *numeric = read.numeric.data();
    // The address is kept across calls. It relies on the map leaving its entries in place while
    // others are added, and on forgetCellFormats clearing both containers together.
    read.format = &cellFormat(read.style, 0, [numeric] { return numeric->unit(); });
    // The semantic's tag read once for both kinds of value shown differently.
    const PdmSharedSemantic semantic = read.curve->semantic();
    const QString kind = semantic ? semantic->tag() : QString();
    read.lithology = kind == lithologyInternalCodeTag();
    // Only the decision to shift is kept here. The offset itself waits for the first cell that
    // needs it, so resolving a column does not search for a well.
    read.shifted = !read.lithology && (kind == depthTag() || kind == verticalDepthTag()) && columnTakesDatum(curveColumn);
    return read;
}

// Does for a resolved column what the numeric case of curveDisplayData does in full, and both must
// give the same text, so a change to one belongs in the other. read.numeric and read.format must
// be set.
QVariant DisplayViewerGenericTableModel::numericDisplayData(ColumnRead &read, int row, int curveColumn) const
{
    // Per cell: a scope only where the curve loads.
    PdmNumericCurve *numeric = read.numeric.data();
    // Loaded, the curve reads through its carrier's vector: the one given the work unit.
    if (!numeric->isDataLoaded()) {
        CALL_STACK_SCOPE("DisplayViewerGenericTableModel::numericDisplayData");
        if (!numeric->loadData(nullptr))
            return QVariant();
        // Loading may bring another vector, which does not know the work unit yet, so the unit has
        // to be given again.
        read.unitGiven = false;
    }
    // The unit is set once per load instead of once per cell. If there is no vector the flag stays
    // false and the next cell tries again.
    if (!read.unitGiven) {
        PdmNumericVector *vector = const_cast<PdmNumericVector *>(genericTableVector(numeric->dataHandle()));
        if (!vector)
            return QVariant();
        if (!read.format->unitText.isEmpty())
            vector->setWorkUnit(read.format->unit);
        // Also set when the unit text is empty: there is nothing to give the vector, and the
        // question need not be asked again.
        read.unitGiven = true;
    }
    // Tested only now, because the size can be relied on only once the curve is loaded.
    if (row < 0 || row >= numeric->size())
        return QVariant();
    double value = numericValue(read.numeric, row, curveColumn);
    if (numeric->hasNa() && value == numeric->naValue())
        return QVariant();
    const double stored = numeric->value(row);
    if (displayViewerIsNoValue(stored))
        return QVariant();
    CellFormat &format = *read.format;
    if (read.lithology) {
        const QString name = displayViewerLithologyName(lithologyManager, int(stored));
        return name.section(QLatin1Char(':'), -1, -1);
    }
    if (read.shifted) {
        // Uses the same kept offset as curveDisplayData, already in the work unit, and so adds it
        // to the converted value.
        if (!format.hasOffset) {
            format.offset = depthOffset(read.curve, format.datum, format.unitText);
            format.hasOffset = true;
        }
        value += format.offset;
    }
    return shownText(genericTableFormat(format.digits, value));
}

// Must be called for a style and the object it belongs to before their cells are read, so that
// later changes reach the kept formats. Either argument may be null, and is then not followed.
void DisplayViewerGenericTableModel::followForCellFormats(const PdmStyle *style, const PdmBaseObject *object)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::followForCellFormats");
    // A new style may take the address of a dropped one.
    forgetCellFormats();
    // A change in one style drops the formats of all of them, which are then resolved again one by
    // one as cells are read.
    auto forget = [this]() { forgetCellFormats(); };
    if (style) {
        connect(style, &PdmStyle::styleChanged, this, forget);
        connect(style, &PdmStyle::styleAttributeChanged, this, forget);
    }
    // The object's own unit stands in for an empty work unit.
    if (object)
        connect(object, &PdmBaseObject::objectChanged, this, forget);
}

DisplayViewerGenericTableModel::~DisplayViewerGenericTableModel()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::~DisplayViewerGenericTableModel");
    // An edit command still open when the model ends belongs to the model. Deleting a null pointer
    // does nothing.
    delete editCommand;
}

// The sink replaces the message box for all models, not only for the one at hand. Passing null
// brings the box back.
void DisplayViewerGenericTableModel::setWarningSink(WarningSink sink)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::setWarningSink");
    genericTableWarningSink = sink;
}

void DisplayViewerGenericTableModel::warn(const QString &text) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::warn");
    if (genericTableWarningSink) {
        genericTableWarningSink(tr("Erro"), text);
        return;
    }
    // This box is modal and holds the caller until the user closes it. With a sink set, warn
    // returns as soon as the sink does.
    QMessageBox::warning(nullptr, tr("Erro"), text, QMessageBox::Ok);
}

// Names the object that an edit comes from: the view if there is one, else the model. setUserData
// hands it to the commands it pushes on their own.
QObject *DisplayViewerGenericTableModel::originWidget() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::originWidget");
    if (view)
        return view.data();
    return const_cast<DisplayViewerGenericTableModel *>(this);
}

// ---- state

bool DisplayViewerGenericTableModel::isEditable() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::isEditable");
    return editable;
}

void DisplayViewerGenericTableModel::setEditable(bool on)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::setEditable");
    // Setting the same state again does nothing, which spares the views a reset and the loss of
    // their selection.
    if (editable == on)
        return;
    // The flags of the cells depend on this state. The reset makes views ask for them again, and
    // also drops the cached work views and formats.
    beginResetModel();
    editable = on;
    endResetModel();
}

bool DisplayViewerGenericTableModel::isDisabled() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::isDisabled");
    return disabled;
}

bool DisplayViewerGenericTableModel::warnsExternalChanges() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::warnsExternalChanges");
    return warnExternalChanges;
}

void DisplayViewerGenericTableModel::setWarnExternalChanges(bool on)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::setWarnExternalChanges");
    warnExternalChanges = on;
}

PdmSharedCurveGroup DisplayViewerGenericTableModel::sourceGroup() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::sourceGroup");
    return group;
}

PdmSharedCurveGroup DisplayViewerGenericTableModel::copiedGroup() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::copiedGroup");
    return copyGroup;
}

int DisplayViewerGenericTableModel::indexColumns() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::indexColumns");
    return indexColumnCount;
}

QString DisplayViewerGenericTableModel::styleTag() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::styleTag");
    return tag;
}

// Only remembers what the header should show and sorts nothing. The column is a table column, with
// the index columns counted.
void DisplayViewerGenericTableModel::setSortIndicator(int column, bool ascending)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::setSortIndicator");
    sortColumn = column;
    sortAscending = ascending;
    // The whole header is announced, so that the icon also leaves the column that had it before.
    // The test keeps a table without columns from sending the range 0 to -1.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// The pointer stays owned by the model and may be null.
PdmxuCurveListListener *DisplayViewerGenericTableModel::sourceListener() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::sourceListener");
    return groupCurveListener.data();
}

PdmxuCurveListListener *DisplayViewerGenericTableModel::copyListener() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::copyListener");
    return copyCurveListener.data();
}

QString DisplayViewerGenericTableModel::lastError() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::lastError");
    return m_lastError;
}

// ---- counts and maps

int DisplayViewerGenericTableModel::copyEntryCount() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::copyEntryCount");
    // An entry is a curve together with one dimension, so a curve with several dimensions can take
    // several columns. Without a listener there are none.
    return copyCurveListener ? copyCurveListener->count() : 0;
}

// Here the stored row is the table row. Index cells, lithology reads and edits, backgrounds and
// row icons pass their row through this method, so a different mapping would have to be made here.
int DisplayViewerGenericTableModel::sourceRow(int row) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::sourceRow");
    return row;
}

// Here the listener position is the curve column. curveAt, sourceDimension and curveAndStyleAt go
// through it, so they agree on which entry a column means.
int DisplayViewerGenericTableModel::curvePosition(int curveColumn) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::curvePosition");
    return curveColumn;
}

PdmSharedCurve DisplayViewerGenericTableModel::curveAt(int curveColumn) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::curveAt");
    const int position = curvePosition(curveColumn);
    // Out of range gives a null curve, which callers have to test for before they ask for its
    // type.
    if (position < 0 || position >= copyEntryCount())
        return PdmSharedCurve();
    return copyCurveListener->object(position);
}

// Reads the source listener at a position that curveAt uses on the copy listener, so both must
// list their entries in the same order. Outside the list the answer is 0, the first dimension.
int DisplayViewerGenericTableModel::sourceDimension(int curveColumn) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::sourceDimension");
    const int position = curvePosition(curveColumn);
    if (!groupCurveListener || position < 0 || position >= groupCurveListener->count())
        return 0;
    return groupCurveListener->dimension(position);
}

// Styles are kept under the address of the copied curve, the one that curveAt returns. Null means
// that the curve has no style here.
DisplayViewerGenericTableModel::SharedCurveStyle
DisplayViewerGenericTableModel::curveStyle(const PdmSharedCurve &copy) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::curveStyle");
    return curveStyles.value(copy.data());
}

// True means that the index and indexStyle are both set and that the index is not sequential, so
// callers may use indexStyle without a test. The index is filled in even when the answer is false.
bool DisplayViewerGenericTableModel::copyIndex(PdmSharedIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::copyIndex");
    index = copyGroup ? copyGroup->index() : PdmSharedIndex();
    return index && indexStyle && index->kind() != PdmIndex::SequentialKind;
}

// Answers whether a column can have a unit: it needs a curve, a dimension and a style, and must
// not be text. The output arguments are written in either case, so on false they may hold a null
// curve or a dimension of -1.
bool DisplayViewerGenericTableModel::curveAndStyleAt(int curveColumn, PdmSharedCurve &curve, int &dimension,
                                                     SharedCurveStyle &style) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::curveAndStyleAt");
    curve = curveAt(curveColumn);
    const int position = curvePosition(curveColumn);
    dimension = position >= 0 && position < copyEntryCount() ? copyCurveListener->dimension(position) : -1;
    style = curveStyle(curve);
    if (!curve || dimension < 0 || curve->type() == PdmCurve::TextCurveType)
        return false;
    return !style.isNull();
}

// Asks for the plain numeric type as well as the tag, which is what lets lithologyValue and
// setUserData cast the curve to a numeric one.
bool DisplayViewerGenericTableModel::isLithologyCurve(const PdmSharedCurve &curve) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::isLithologyCurve");
    return curve && curve->type() == PdmCurve::NumericCurveType && genericTableHasTag(curve, lithologyInternalCodeTag());
}

// ---- work units and datum

PdmDepthVisualizationMode DisplayViewerGenericTableModel::indexWorkDatum() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::indexWorkDatum");
    // Without a style the default mode is used.
    if (!indexStyle)
        return PdmDepthVisualizationMode();
    return PdmDepthVisualizationMode(indexStyle->intAttribute(PdmStyle::WorkDatum),
                                     indexStyle->boolAttribute(PdmStyle::WorkTvd));
}

PdmDepthVisualizationMode DisplayViewerGenericTableModel::curveWorkDatum(const PdmSharedCurve &copy) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::curveWorkDatum");
    const SharedCurveStyle style = curveStyle(copy);
    if (!style)
        return PdmDepthVisualizationMode();
    return PdmDepthVisualizationMode(style->intAttribute(PdmStyle::WorkDatum), style->boolAttribute(PdmStyle::WorkTvd));
}

namespace {

// An index that is neither numeric nor interval, such as a sequential one, has an empty unit.
Unit genericTableIndexUnit(const PdmSharedIndex &index)
{
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        return numeric->unit();
    if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data()))
        return interval->unit();
    return Unit();
}

Unit genericTableCurveUnit(const PdmSharedCurve &curve, int dimension)
{
    return pdmxuCurveUnit(curve.data(), dimension);
}

} // namespace

bool DisplayViewerGenericTableModel::indexUnits(Unit &storage, Unit &work, Unit &semantic) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::indexUnits");
    // Cleared first, so that a false return leaves three empty units and not the caller's old
    // ones.
    storage = work = semantic = Unit();
    PdmSharedIndex index;
    if (!copyIndex(index))
        return false;
    storage = genericTableIndexUnit(index);
    // The work unit is read only if the stored values have a unit, as there is nothing to convert
    // otherwise. With a stored unit, the work unit can still be empty when the style sets none.
    if (!storage.symbol().isEmpty())
        work = Unit(indexStyle->stringAttribute(PdmStyle::WorkUnit, 0), true);
    if (index->semantic())
        semantic = index->semantic()->defaultUnit();
    return true;
}

bool DisplayViewerGenericTableModel::curveUnits(int curveColumn, Unit &storage, Unit &work, Unit &semantic) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::curveUnits");
    storage = work = semantic = Unit();
    PdmSharedCurve curve;
    int dimension = 0;
    SharedCurveStyle style;
    if (!curveAndStyleAt(curveColumn, curve, dimension, style))
        return false;
    storage = genericTableCurveUnit(curve, dimension);
    if (!storage.symbol().isEmpty())
        work = Unit(style->stringAttribute(PdmStyle::WorkUnit, dimension), true);
    // The semantic's default unit is given for the first dimension only, and the others leave it
    // empty.
    if (curve->semantic() && dimension == 0)
        semantic = curve->semantic()->defaultUnit();
    return true;
}

void DisplayViewerGenericTableModel::setIndexWorkUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::setIndexWorkUnit");
    PdmSharedIndex index;
    if (!copyIndex(index))
        return;
    // The reset is needed for more than repainting: it drops the cached work views, which were
    // given their unit when they were made. The next index cell builds a new one with this unit.
    beginResetModel();
    indexStyle->setStringAttribute(PdmStyle::WorkUnit, unit.symbol(), PdmStyle::ContextLevel);
    endResetModel();
}

void DisplayViewerGenericTableModel::setCurveWorkUnit(int curveColumn, const Unit &unit)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::setCurveWorkUnit");
    PdmSharedCurve curve;
    int dimension = 0;
    SharedCurveStyle style;
    if (!curveAndStyleAt(curveColumn, curve, dimension, style))
        return;
    beginResetModel();
    // A curve with several dimensions keeps one work unit per dimension, so only the chosen column
    // changes. Other curves have a single one, set without a dimension.
    if (curve->type() == PdmCurve::MultipleNumericCurveType)
        style->setStringAttribute(PdmStyle::WorkUnit, dimension, unit.symbol(), PdmStyle::ContextLevel);
    else
        style->setStringAttribute(PdmStyle::WorkUnit, unit.symbol(), PdmStyle::ContextLevel);
    endResetModel();
}

// Gives the index and the depth curves the same datum in one reset, so that no view sees some of
// them changed and others not. If copyIndex answers false, for example for a sequential index, the
// curves are left as they are too.
void DisplayViewerGenericTableModel::setWorkDatum(int datum, bool tvd)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::setWorkDatum");
    PdmSharedIndex index;
    if (!copyIndex(index))
        return;
    beginResetModel();
    indexStyle->setIntAttribute(PdmStyle::WorkDatum, datum, PdmStyle::ContextLevel);
    indexStyle->setBoolAttribute(PdmStyle::WorkTvd, tvd, PdmStyle::ContextLevel);
    for (int i = 0; i < copyEntryCount(); ++i) {
        const PdmSharedCurve curve = copyCurveListener->object(i);
        const SharedCurveStyle style = curveStyle(curve);
        // Curves that are not depths are passed over, as a datum would shift values that do not
        // measure a depth.
        if (!style || !genericTableIsDepthCurve(curve))
            continue;
        if (curve->type() == PdmCurve::NumericCurveType) {
            style->setIntAttribute(PdmStyle::WorkDatum, datum, PdmStyle::ContextLevel);
            style->setBoolAttribute(PdmStyle::WorkTvd, tvd, PdmStyle::ContextLevel);
        } else if (curve->type() == PdmCurve::MultipleNumericCurveType) {
            // Each dimension of such a curve is an entry of its own in the listener, so the loop
            // sets them one at a time.
            const int d = copyCurveListener->dimension(i);
            style->setIntAttribute(PdmStyle::WorkDatum, d, datum, PdmStyle::ContextLevel);
            style->setBoolAttribute(PdmStyle::WorkTvd, d, tvd, PdmStyle::ContextLevel);
        }
    }
    endResetModel();
}

// ---- cells

Qt::ItemFlags DisplayViewerGenericTableModel::flags(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::flags");
    const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The root of a table has no flags (the item-model contract).
    if (!index.isValid())
        return Qt::NoItemFlags;
    // A table that is not editable can still be selected from, scripted columns included.
    if (!editable)
        return base;
    if (index.column() < indexColumnCount)
        return QAbstractTableModel::flags(index) | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    const PdmSharedCurve curve = curveAt(index.column() - indexColumnCount);
    if (!curve)
        return base;
    switch (curve->type()) {
    case PdmCurve::NumericCurveType:
    case PdmCurve::TextCurveType:
    case PdmCurve::MultipleNumericCurveType:
        return QAbstractTableModel::flags(index) | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    case PdmCurve::ScriptedNumericCurveType:
        // These values are computed, so in an editable table the cells can be neither edited nor
        // selected.
        return Qt::ItemIsEnabled;
    default:
        return base;
    }
}

bool DisplayViewerGenericTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::setData");
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return false;
    bool written = false;
    if (role == Qt::EditRole) {
        // Called before the write, while the cell still holds its old value. The same order is
        // kept for both roles.
        updateChanged(index, index);
        written = setEditData(index, value);
    } else if (role == Qt::UserRole) {
        updateChanged(index, index);
        written = setUserData(index, value);
    } else {
        return false;
    }
    // Views are told only of a write that succeeded, so a refused edit leaves the old text
    // standing.
    if (written)
        emit dataChanged(index, index);
    return written;
}

QVariant DisplayViewerGenericTableModel::editData(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::editData");
    // The editor opens with every digit; the user's own choice of precision comes back after.
    PdmStyleUtils::FormatScope scope(true, PdmStyleUtils::decimalSeparator());
    return displayData(index);
}

QVariant DisplayViewerGenericTableModel::fontData(const QModelIndex &) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::fontData");
    return QVariant();
}

// Answers false only when a stored sample is marked invalid. A curve of another type, a missing
// vector or a row past the end counts as valid, so that empty cells are not marked as bad.
bool DisplayViewerGenericTableModel::isValueValid(const PdmSharedCurve &curve, int row, int) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::isValueValid");
    auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
    if (!numeric)
        return true;
    const PdmNumericVector *vector = genericTableVector(numeric->dataHandle());
    return !vector || row < 0 || row >= vector->size() || vector->isValid(row);
}

QVariant DisplayViewerGenericTableModel::indexDisplayData(int row, int column) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::indexDisplayData");
    // One column means a numeric index, two mean the top and the base of an interval. Any other
    // count shows nothing.
    if (indexColumnCount != 1 && indexColumnCount != 2)
        return QVariant();
    if (column < 0 || column >= indexColumnCount || !copyGroup)
        return QVariant();
    const PdmSharedIndex index = copyGroup->index();
    if (!index)
        return QVariant();
    const int r = sourceRow(row);
    const PdmNumericVector *stored = nullptr;
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        stored = numeric->dataVector();
    else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data()))
        stored = column == 0 ? interval->topVector() : interval->baseVector();
    // An index that is neither numeric nor interval leaves stored null and its cells empty.
    if (!stored || r < 0 || r >= stored->size())
        return QVariant();
    const double value = stored->value(r);
    if (displayViewerIsNoValue(value))
        return QVariant();
    // One work view per index column, kept until the next reset.
    if (m_indexViews.size() < indexColumnCount)
        m_indexViews.resize(indexColumnCount);
    PdmSharedWorkIndex &work = m_indexViews[column];
    // The view is built for the first cell of a column and again if the index has been replaced.
    // It must belong to the present index, or it would convert the values of another one.
    if (!work || work->object() != index) {
        work = PdmWorkIndex::create(index, column);
        if (!work || !work->load(nullptr)) {
            // A view that could not be loaded is not kept, so the next cell tries again.
            work.reset();
            return QVariant();
        }
        // The style's work unit wins, and the data's own unit is used when it is empty. Unit and
        // datum are given only while the view is made, so a change to either has to come with a
        // reset.
        const QString unit = indexStyle ? indexStyle->stringAttribute(PdmStyle::WorkUnit, 0) : QString();
        const QString text = unit.isEmpty() ? work->dataUnit().symbol() : unit;
        if (!text.isEmpty())
            work->setWorkUnit(Unit(text, true));
        work->setWorkDatum(indexWorkDatum(), false);
    }
    // Only the digits of the format are used here. The view has already converted the value, which
    // is why the callable for the own unit may answer with an empty one.
    return shownText(genericTableFormat(indexStyle ? cellFormat(indexStyle.data(), 0, [] { return Unit(); }).digits : -1, work->toWork(value)));
}

// Keeps one offset per curve and works it out again when the mode or the unit differs from the
// kept one. The curve must not be null.
double DisplayViewerGenericTableModel::depthOffset(const PdmSharedCurve &curve, const PdmDepthVisualizationMode &mode,
                                                   const QString &unit) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::depthOffset");
    auto found = m_depthOffsets.constFind(curve.data());
    if (found != m_depthOffsets.cend() && found->mode == mode && found->unit == unit)
        return found->offset;
    // The offset from sea level to the display's depth reference, in the work unit: the
    // group's well, else the well the curve names.
    PdmSharedWell well = copyGroup ? copyGroup->well() : PdmSharedWell();
    // The attribute is used only if it reads as an unsigned number. If it does not, the well stays
    // null.
    if (!well && dataManager) {
        bool ok = false;
        const quint32 id = curve->objectAttribute(QStringLiteral("wellid")).toString().toUInt(&ok);
        if (ok)
            well = dataManager->typedObject<PdmWell>(PdmId(id));
    }
    // Without a well the offset is 0 and the depth is shown unshifted. That answer is kept like
    // the others.
    DepthOffset entry{mode, unit, 0.0};
    if (well)
        entry.offset = well->toDatum(mode, PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel), Unit(unit, true));
    m_depthOffsets.insert(curve.data(), entry);
    return entry.offset;
}

// The common guard of the lithology roles. A valid result means a lithology curve that is loaded
// and has this row, with the stored code written to value. Otherwise value is left untouched. The
// pointer must not be null.
QVariant DisplayViewerGenericTableModel::lithologyValue(const QModelIndex &index, double *value) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::lithologyValue");
    if (index.column() < indexColumnCount)
        return QVariant();
    const PdmSharedCurve curve = curveAt(index.column() - indexColumnCount);
    if (!isLithologyCurve(curve) || !curve->loadData(nullptr))
        return QVariant();
    auto *numeric = static_cast<PdmNumericCurve *>(curve.data());
    const int row = sourceRow(index.row());
    if (row < 0 || row >= numeric->size())
        return QVariant();
    *value = numeric->value(row);
    return *value;
}

QVariant DisplayViewerGenericTableModel::userData(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::userData");
    double value = 0.0;
    // The role gives the stored code as a number, while the display role gives the name.
    return lithologyValue(index, &value);
}

QVariant DisplayViewerGenericTableModel::toolTipData(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::toolTipData");
    double value = 0.0;
    // The result is tested, not the number, because 0 may be a stored code as well as the starting
    // value.
    if (!lithologyValue(index, &value).isValid())
        return QVariant();
    return displayViewerLithologyName(lithologyManager, int(value));
}

QVariant DisplayViewerGenericTableModel::decorationData(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::decorationData");
    double value = 0.0;
    if (!lithologyValue(index, &value).isValid())
        return QVariant();
    return displayViewerLithologySwatch(lithologyManager, int(value));
}

// Replaces a lithology code through an undoable command. Cells that are not lithology, or have no
// such row, are refused before a command is made.
bool DisplayViewerGenericTableModel::setUserData(const QModelIndex &index, const QVariant &value)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::setUserData");
    double old = 0.0;
    if (!lithologyValue(index, &old).isValid())
        return false;
    // The cast relies on the guard above, which has established that this column holds a numeric
    // curve.
    const PdmSharedNumericCurve curve = curveAt(index.column() - indexColumnCount).staticCast<PdmNumericCurve>();
    // With an edit command open, the new command is handed to it and not pushed by itself, so it
    // becomes part of that edit. Otherwise it is pushed at once and carries the origin of the
    // edit.
    auto *cmd = new PdmuUpdNumCurveDataValueCommand(curve, value.toDouble(), sourceRow(index.row()), editCommand,
                                                    editCommand ? nullptr : originWidget(), false);
    if (!editCommand)
        PdmuUndoManager::instance()->pushCommand(cmd);
    return true;
}

QVariant DisplayViewerGenericTableModel::backgroundData(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::backgroundData");
    if (index.column() < indexColumnCount)
        return qtPatternBrush(QColor(QStringLiteral("#ccffff")), QColor(), Qt::NoBrush);
    const int k = index.column() - indexColumnCount;
    const PdmSharedCurve curve = curveAt(k);
    if (!curve)
        return QVariant();
    const int row = sourceRow(index.row());
    // Starts as false, so a curve type not listed below gets the pattern for invalid samples.
    bool valid = false;
    switch (curve->type()) {
    case PdmCurve::NumericCurveType:
        valid = isValueValid(curve, row, k);
        break;
    case PdmCurve::TextCurveType: {
        auto *text = static_cast<PdmTextCurve *>(curve.data());
        // A row past the end counts as valid here and in the cases below, as in isValueValid.
        valid = row < 0 || row >= text->size() || text->isValid(row);
        break;
    }
    case PdmCurve::ScriptedNumericCurveType: {
        const PdmNumericVector *vector = static_cast<PdmScriptedNumericCurve *>(curve.data())->computedVector();
        valid = row < 0 || row >= vector->size() || vector->isValid(row);
        break;
    }
    case PdmCurve::MultipleNumericCurveType: {
        auto *multiple = static_cast<PdmMultipleNumericCurve *>(curve.data());
        const int d = sourceDimension(k);
        const PdmNumericVector *vector =
            d >= 0 && d < multiple->dimensions() ? genericTableVector(multiple->dataHandle(d)) : nullptr;
        valid = !vector || row < 0 || row >= vector->size() || vector->isValid(row);
        break;
    }
    default:
        break;
    }
    // A valid sample gets a transparent brush without a pattern, and an invalid one a reddish
    // hatch that leaves the text readable.
    if (valid)
        return qtPatternBrush(QColor(Qt::transparent), QColor(), Qt::NoBrush);
    return qtPatternBrush(QColor(Qt::transparent), QColor(255, 127, 127, 255), Qt::Dense6Pattern);
}

QVariant DisplayViewerGenericTableModel::alignmentData(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::alignmentData");
    // The alignment is cast to int because that is how a view expects it inside the variant.
    if (index.column() < indexColumnCount)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    const PdmSharedCurve curve = curveAt(index.column() - indexColumnCount);
    if (!curve)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    // Lithology cells hold numbers but show names, so they are aligned like text.
    if (curve->type() == PdmCurve::TextCurveType || genericTableHasTag(curve, lithologyInternalCodeTag()))
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return int(Qt::AlignRight | Qt::AlignVCenter);
}

// ---- headers

QVariant DisplayViewerGenericTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::headerData");
    // Only the lower bound is tested here. A section past the last column finds no curve further
    // on and gives an empty header.
    if (section < 0)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return headerDisplayData(section, orientation);
    case Qt::DecorationRole:
        return headerDecorationData(section, orientation);
    case Qt::EditRole:
        return headerEditData(section, orientation);
    case Qt::TextAlignmentRole:
        return headerAlignmentData(orientation);
    default:
        return QVariant();
    }
}

QString DisplayViewerGenericTableModel::headerCurveName(const PdmSharedCurve &curve, int) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::headerCurveName");
    return curve ? curve->name() : QString();
}

// Asked for plain numeric columns only. Scripted curves and curves with several dimensions show
// their unit whenever they have one.
bool DisplayViewerGenericTableModel::headerShowsUnit(int) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::headerShowsUnit");
    return true;
}

// The answer is kept in the column's read, so if it could change while the model lives,
// forgetCellFormats would have to follow.
bool DisplayViewerGenericTableModel::columnTakesDatum(int) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::columnTakesDatum");
    return true;
}

QVariant DisplayViewerGenericTableModel::headerDisplayData(int section, Qt::Orientation orientation) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::headerDisplayData");
    // Row numbers start at 1 and need no group, so they come before the test for the copy.
    if (orientation == Qt::Vertical)
        return QStringLiteral("%1").arg(section + 1);
    if (!copyGroup)
        return QVariant();
    if (section < indexColumnCount) {
        const PdmSharedIndex index = copyGroup->index();
        if (!index)
            return QVariant();
        const QString work = indexStyle ? indexStyle->stringAttribute(PdmStyle::WorkUnit, 0) : QString();
        const QString unit = displayViewerUnitText(work, genericTableIndexUnit(index));
        if (indexColumnCount == 2) {
            // Section 0 is the top of the interval and section 1 its base, the same order as in
            // indexDisplayData.
            const QString part = section == 0 ? tr("Inicial") : tr("Final");
            if (unit.isEmpty())
                return QStringLiteral("%1 - %2").arg(index->name(), part);
            // The three texts are filled in by one call, so a name that itself contains a mark
            // such as %1 is not expanded a second time. An index named "X" in "m" gives "X -
            // Inicial", then "(m)" on the next line.
            return QStringLiteral("%1 - %2 \n (%3)").arg(index->name(), part, unit);
        }
        if (unit.isEmpty())
            return index->name();
        return QStringLiteral("%1 \n (%2)").arg(index->name(), unit);
    }
    const int k = section - indexColumnCount;
    const PdmSharedCurve curve = curveAt(k);
    const SharedCurveStyle style = curveStyle(curve);
    // A curve without a style has an empty header, just as its cells are empty.
    if (!curve || !style)
        return QVariant();
    switch (curve->type()) {
    case PdmCurve::NumericCurveType: {
        const QString name = headerCurveName(curve, k);
        const QString unit =
            displayViewerUnitText(style->stringAttribute(PdmStyle::WorkUnit, 0), genericTableCurveUnit(curve, 0));
        if (headerShowsUnit(k) && !unit.isEmpty())
            return QStringLiteral("%1 \n (%2)").arg(name, unit);
        return name;
    }
    case PdmCurve::ScriptedNumericCurveType: {
        const QString unit =
            displayViewerUnitText(style->stringAttribute(PdmStyle::WorkUnit, 0), genericTableCurveUnit(curve, 0));
        if (unit.isEmpty())
            return curve->name();
        return QStringLiteral("%1 \n (%2)").arg(curve->name(), unit);
    }
    case PdmCurve::TextCurveType:
        return curve->name();
    case PdmCurve::MultipleNumericCurveType: {
        auto *multiple = static_cast<PdmMultipleNumericCurve *>(curve.data());
        const int d = sourceDimension(k);
        const QString unit =
            displayViewerUnitText(style->stringAttribute(PdmStyle::WorkUnit, d), genericTableCurveUnit(curve, d));
        // A dimension without a name is shown by its number counted from 0, so the third one reads
        // "2".
        QString label = d >= 0 && d < multiple->dimensions() ? multiple->dimName(d) : QString();
        if (label.isEmpty())
            label = QString::number(d);
        if (unit.isEmpty())
            return QStringLiteral("%1 \n %2").arg(curve->name(), label);
        return QStringLiteral("%1 \n %2 \n (%3)").arg(curve->name(), label, unit);
    }
    default:
        return QVariant();
    }
}

QVariant DisplayViewerGenericTableModel::headerEditData(int section, Qt::Orientation orientation) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::headerEditData");
    return headerDisplayData(section, orientation);
}

QVariant DisplayViewerGenericTableModel::headerDecorationData(int section, Qt::Orientation orientation) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::headerDecorationData");
    // The vertical header marks invalid rows, and the horizontal one marks the sorted column.
    if (orientation == Qt::Vertical)
        return rowHeaderDecorationData(section);
    // A negative sortColumn matches no section, since headerData has turned negative sections
    // away, and so shows no icon.
    if (section != sortColumn)
        return QVariant();
    return QIcon(sortAscending ? QStringLiteral(":/TableViewer/displayViewer_icons/displayViewerTableViewerOrderUp.png")
                               : QStringLiteral(":/TableViewer/displayViewer_icons/displayViewerTableViewerOrderDown.png"));
}

QVariant DisplayViewerGenericTableModel::rowHeaderDecorationData(int row) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::rowHeaderDecorationData");
    const PdmSharedIndex index = copyGroup ? copyGroup->index() : PdmSharedIndex();
    // The row is tested against the index before it is mapped, so a header past the data has no
    // icon.
    if (!index || row < 0 || row >= index->numValues())
        return QVariant();
    const int r = sourceRow(row);
    // A missing vector or a row past its end counts as valid, so the icon stands for samples known
    // to be invalid.
    auto rowValid = [r](const PdmNumericVector *v) { return !v || r < 0 || r >= v->size() || v->isValid(r); };
    // An index of none of the three kinds below keeps this false, and its rows show the icon.
    bool valid = false;
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        valid = rowValid(numeric->dataVector());
    else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data()))
        valid = rowValid(interval->topVector()) && rowValid(interval->baseVector());
    else if (auto *sequential = qobject_cast<PdmSequentialIndex *>(index.data()))
        valid = r < 0 || r >= sequential->size() || sequential->isValid(r);
    if (valid)
        return QVariant();
    return QIcon(QStringLiteral(":/TableViewer/displayViewer_icons/displayViewerTableViewerInvalidSample.png"));
}

QVariant DisplayViewerGenericTableModel::headerAlignmentData(Qt::Orientation orientation) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::headerAlignmentData");
    if (orientation == Qt::Horizontal)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    return int(Qt::AlignRight | Qt::AlignVCenter);
}
