/*
 * Keeps the tables behind the style choices of a multi cross plot: rows of data sources, wells or
 * semantics with a border or fill style held as Lua text, and rows of wells with the lithology
 * curve picked for them. regroup rebuilds the style rows from the display's data sources and asks
 * the derived model for the texts through styleTextFor; collectStyles turns those texts back into
 * style objects. The lithology table gathers its wells once, on construction, and afterwards only
 * the chosen curves change. Its delegate edits a curve cell with a combo box and passes curve ids
 * between box and model. Accepted edits stay in the rows and are announced by styleChanged.
 */
#include "pdmvMultiCrossPlotStyleTableModel.h"

#include "pdmvMultiCrossPlotDataSrc.h"
#include "pdmvMultiCrossPlotDisplay.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmSemantic.h"
#include "pdmWorkObject.h"
#include "pdmxuLabelTemplates.h"
#include "sgBrush.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgPointSeries.h"
#include "sgStyle.h"
#include "sgStyleText.h"

#include <QComboBox>
#include <QIcon>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
// Alpha is dropped. QColor gives each channel as an int from 0 to 255, so the narrowing to uchar
// loses nothing.
SgColor pdmvSgColor(const QColor &color)
{
    return SgColor(uchar(color.red()), uchar(color.green()), uchar(color.blue()));
}
} // namespace

PdmvMultiCrossPlotStyleBaseTableModel::PdmvMultiCrossPlotStyleBaseTableModel(PdmvMultiCrossPlotDisplay *display,
                                                                             QObject *parent)
    : QAbstractTableModel(parent), m_display(display)
{
}

// A valid parent is a cell, and cells have no children here; answering 0 for it keeps the table
// flat for views that ask recursively.
int PdmvMultiCrossPlotStyleBaseTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PdmvMultiCrossPlotStyleBaseTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

// The style column answers only Qt::UserRole, with the Lua text, so a view finds no display text
// there and a delegate has to draw the style. The other column answers only the display and
// tooltip roles, and takes its text from the row field that fits the group mode.
QVariant PdmvMultiCrossPlotStyleBaseTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() > 1)
        return QVariant();
    const Row &row = m_rows.at(index.row());
    if (index.column() == 0)
        return role == Qt::UserRole ? QVariant(row.style) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    switch (m_groupMode) {
    case 0:
        return row.item ? row.item->dataName(role == Qt::ToolTipRole) : QString();
    case 1:
        return row.well ? row.well->name() : QString();
    default:
        // The null semantic is a real row: regroup gathers under it the sources that give no
        // usable key, and this label makes the row readable.
        return row.semantic ? row.semantic->displayName() : tr("Sem semântica");
    }
}

QVariant PdmvMultiCrossPlotStyleBaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Estilo");
    if (section != 1)
        return QVariant();
    // The title follows the group mode. regroup changes that mode inside a model reset, which is
    // what makes attached views ask for the header again.
    return m_groupMode == 0 ? tr("Dado") : m_groupMode == 1 ? tr("Poço") : tr("Semântica");
}

Qt::ItemFlags PdmvMultiCrossPlotStyleBaseTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return index.column() == 0 ? flags | Qt::ItemIsEditable : flags;
}

// Takes over a new Lua text for a row. The text is not parsed here, so one that builds no style is
// still stored and is passed over later by collectStyles. Empty or unchanged text returns false
// without a signal, so listeners of styleChanged run only for real changes.
bool PdmvMultiCrossPlotStyleBaseTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotStyleBaseTableModel::setData");
    if (role != Qt::EditRole || !index.isValid() || index.column() != 0 || index.row() >= m_rows.size())
        return false;
    const QString text = value.toString();
    Row &row = m_rows[index.row()];
    if (text.isEmpty() || text == row.style)
        return false;
    row.style = text;
    emit dataChanged(index, index);
    emit styleChanged();
    return true;
}

// Rebuilds all rows for a mode: 0 gives one row per data source, 1 groups by well and 2 by
// semantic; another value leaves the table empty. Texts edited before are lost, since each row
// gets a fresh one from styleTextFor. twoKeysFound may be null; otherwise it tells whether some
// source had exactly two wells or semantics, so that axis decided its group.
void PdmvMultiCrossPlotStyleBaseTableModel::regroup(int mode, int displayStyleType, int axis, bool *twoKeysFound)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotStyleBaseTableModel::regroup");
    beginResetModel();
    m_groupMode = mode;
    m_rows.clear();
    if (twoKeysFound)
        *twoKeysFound = false;
    // Shared by all styleTextFor calls of this pass. The derived models advance it only when they
    // hand out a default, so default looks are numbered without gaps: if the first of three
    // sources keeps its own mark, the other two get 0 and 1.
    int counter = 0;
    const QList<PdmvMultiCrossPlotDataSrc *> items = m_display ? m_display->dataSources() : QList<PdmvMultiCrossPlotDataSrc *>();
    for (PdmvMultiCrossPlotDataSrc *item : items) {
        if (mode == 0) {
            Row row;
            row.item = item;
            row.items = {item};
            row.style = styleTextFor(item, &counter, displayStyleType);
            m_rows << row;
            continue;
        }
        if (mode != 1 && mode != 2)
            continue;
        // One key, or the one of the axis when the item has two.
        PdmSharedWell well;
        PdmSharedSemantic semantic;
        if (mode == 1) {
            const QList<PdmSharedWell> wells = item->wells();
            if (wells.size() == 2 && twoKeysFound)
                *twoKeysFound = true;
            // With wells A and B, axis 1 picks B and any other axis value picks A. No well, or
            // three and more, gives the null key.
            well = wells.size() == 1 ? wells.first() : wells.size() == 2 ? wells.value(axis == 1 ? 1 : 0) : PdmSharedWell();
        } else {
            const QList<PdmSharedSemantic> semantics = item->semantics();
            if (semantics.size() == 2 && twoKeysFound)
                *twoKeysFound = true;
            semantic = semantics.size() == 1   ? semantics.first()
                       : semantics.size() == 2 ? semantics.value(axis == 1 ? 1 : 0)
                                               : PdmSharedSemantic();
        }
        // Both kinds of key are compared as plain QObject addresses, so one search serves both
        // modes. Two sources share a row only when they hold the very same object, and all sources
        // with a null key fall into one row.
        QObject *key = mode == 1 ? static_cast<QObject *>(well.data()) : static_cast<QObject *>(semantic.data());
        auto found = std::find_if(m_rows.begin(), m_rows.end(), [key](const Row &row) { return row.key == key; });
        if (found == m_rows.end()) {
            Row row;
            row.key = key;
            row.well = well;
            row.semantic = semantic;
            // The first source met for a key decides the style of the whole group; later ones are
            // only added to its items.
            row.style = styleTextFor(item, &counter, displayStyleType);
            m_rows << row;
            // Appending can move the list's storage, which makes the old iterator unusable, so it
            // is taken again from the new end.
            found = m_rows.end() - 1;
        }
        found->items << item;
    }
    endResetModel();
}

// Data sources behind a row: one in mode 0, the whole group otherwise. A row out of range gives an
// empty list.
QList<PdmvMultiCrossPlotDataSrc *> PdmvMultiCrossPlotStyleBaseTableModel::rowItems(int row) const
{
    return row < 0 || row >= m_rows.size() ? QList<PdmvMultiCrossPlotDataSrc *>() : m_rows.at(row).items;
}

// Clears every map it is given, then fills only the one that fits the current group mode, in row
// order. Any pointer may be null, and the maps of the other modes come back empty, so a caller can
// tell which grouping was in force.
void PdmvMultiCrossPlotStyleBaseTableModel::collectStyles(StyleMap<PdmvMultiCrossPlotDataSrc *> *perItem,
                                                          StyleMap<PdmSharedWell> *perWell,
                                                          StyleMap<PdmSharedSemantic> *perSemantic) const
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotStyleBaseTableModel::collectStyles");
    if (perItem)
        perItem->clear();
    if (perWell)
        perWell->clear();
    if (perSemantic)
        perSemantic->clear();
    for (const Row &row : m_rows) {
        // The sandboxed style reader only: a text that does not build a style is left out.
        const SharedStyle style(sgStyleFromLua(row.style));
        if (!style)
            continue;
        if (m_groupMode == 0 && perItem)
            *perItem << qMakePair(row.item, style);
        else if (m_groupMode == 1 && perWell)
            *perWell << qMakePair(row.well, style);
        else if (m_groupMode == 2 && perSemantic)
            *perSemantic << qMakePair(row.semantic, style);
    }
}

// Gives the border text of a source. The mark already on its series is kept only when the table
// groups the same way as the display does; under another grouping that mark belongs to a different
// key, so a numbered default is made instead. The counter moves only for such a default.
QString PdmvMultiCrossPlotStyleBorderTableModel::styleTextFor(PdmvMultiCrossPlotDataSrc *item, int *counter,
                                                              int displayStyleType) const
{
    SgPointSeries *series = m_display ? m_display->series(item) : nullptr;
    SgMarkStyle *mark = series ? series->markerStyle() : nullptr;
    if (groupMode() == displayStyleType && mark)
        return sgStyleToLua(mark, 1);
    // The display's default geometry of the next number.
    const int n = (*counter)++;
    SgMarkStyle made(PdmvMultiCrossPlotDisplay::defaultMarkType(n), PdmvMultiCrossPlotDisplay::defaultMarkSize(n), MM,
                     new SgPen(pdmvSgColor(PdmvMultiCrossPlotDisplay::defaultGeometryColor(n))), nullptr, nullptr);
    return sgStyleToLua(&made, 1);
}

// Starts from the default brush and replaces it in one of two ways: by the series' own brush when
// the grouping matches the display's, or by a numbered solid colour when grouping by well or
// semantic. In mode 0 without a usable mark the default brush stays and the counter does not move.
QString PdmvMultiCrossPlotStyleFillTableModel::styleTextFor(PdmvMultiCrossPlotDataSrc *item, int *counter,
                                                            int displayStyleType) const
{
    SgStyle style(nullptr, SgStyle::newDefaultBrush(), nullptr);
    SgPointSeries *series = m_display ? m_display->series(item) : nullptr;
    SgMarkStyle *mark = series ? series->markerStyle() : nullptr;
    if (groupMode() == displayStyleType && mark && mark->brush()) {
        *style.brush() = *mark->brush();
    } else if (groupMode() == 1 || groupMode() == 2) {
        const int n = (*counter)++;
        style.brush()->setFillStyle(FS_SOLID);
        style.brush()->setFgColor(pdmvSgColor(PdmvMultiCrossPlotDisplay::defaultFillColor(n)));
    }
    return sgStyleToLua(&style, 2);
}

// Collects one row per distinct well, in the order of the display's data sources, with the
// lithology curves that well offers and no curve chosen. The row list is not rebuilt afterwards,
// so wells added to the display later do not appear. A null display gives an empty table.
PdmvMultiCrossPlotStyleLithoTableModel::PdmvMultiCrossPlotStyleLithoTableModel(PdmvMultiCrossPlotDisplay *display,
                                                                               QObject *parent)
    : QAbstractTableModel(parent), m_display(display)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotStyleLithoTableModel::PdmvMultiCrossPlotStyleLithoTableModel");
    if (!display)
        return;
    for (PdmvMultiCrossPlotDataSrc *item : display->dataSources()) {
        const QList<PdmSharedWell> wells = item->wells();
        // An item of two wells has no lithology of its own.
        if (wells.size() != 1 || !wells.first())
            continue;
        const PdmSharedWell &well = wells.first();
        // Several sources often share a well. The linear search keeps the first row and spares a
        // second lookup of its curves.
        const bool known = std::any_of(m_rows.cbegin(), m_rows.cend(), [&well](const Row &row) { return row.well == well; });
        if (!known)
            m_rows.append({well, display->lithologyCurvesOfWell(well), PdmSharedCurve()});
    }
}

int PdmvMultiCrossPlotStyleLithoTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PdmvMultiCrossPlotStyleLithoTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

// Long label for tooltips, used by both the table cell and the combo entries so that they read
// alike. A null curve gives an empty text.
QString PdmvMultiCrossPlotStyleLithoTableModel::curveText(const PdmSharedCurve &curve)
{
    return curve ? curveLabel(curve, 0, true, true, false, false) : QString();
}

QVariant PdmvMultiCrossPlotStyleLithoTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    if (index.column() == 0) {
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return row.well ? row.well->name() : QString();
        return QVariant();
    }
    if (index.column() != 1)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return row.curve ? row.curve->name() : QString();
    case Qt::ToolTipRole:
        return curveText(row.curve);
    case Qt::UserRole:
        // The delegate selects its combo entry by this id. A row without a curve answers the
        // working copy id, the same value createEditor gives to the empty entry.
        return QVariant::fromValue(row.curve ? row.curve->id() : PdmId(PdmWorkingCopyId));
    default:
        return QVariant();
    }
}

QVariant PdmvMultiCrossPlotStyleLithoTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Poço");
    if (section == 1)
        return tr("Curva de litologia");
    return QVariant();
}

Qt::ItemFlags PdmvMultiCrossPlotStyleLithoTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == 1)
        flags |= Qt::ItemIsEditable;
    return flags;
}

// Accepts a PdmId or a plain number and looks it up among the row's own curves, so a curve from
// another well cannot be set. A null id, the working copy id or an id not in the list all clear
// the choice. Returns false without signals when the curve stays the same.
bool PdmvMultiCrossPlotStyleLithoTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotStyleLithoTableModel::setData");
    if (!index.isValid() || index.column() != 1 || role != Qt::EditRole || index.row() >= m_rows.size())
        return false;
    Row &row = m_rows[index.row()];
    const PdmId id = value.canConvert<PdmId>() ? value.value<PdmId>() : PdmId(value.toUInt());
    PdmSharedCurve chosen;
    if (!id.isNull() && id.value() != PdmWorkingCopyId)
        for (const PdmSharedCurve &curve : row.curves)
            if (curve && curve->id() == id)
                chosen = curve;
    if (chosen == row.curve)
        return false;
    row.curve = chosen;
    emit dataChanged(index, index);
    emit styleChanged();
    return true;
}

// Chooses every row's curve anew: from the fill the display uses now, or else the first curve the
// well offers. Views learn of it through the model reset; styleChanged is not emitted, so code
// that listens only to that signal has to be updated by the caller.
void PdmvMultiCrossPlotStyleLithoTableModel::resetCurves(bool fromDisplay)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotStyleLithoTableModel::resetCurves");
    beginResetModel();
    const QList<PdmvMultiCrossPlotDataSrc *> items = m_display ? m_display->dataSources() : QList<PdmvMultiCrossPlotDataSrc *>();
    for (Row &row : m_rows) {
        row.curve.reset();
        PdmSharedCurve candidate;
        if (fromDisplay) {
            // The well's first item of that well alone, looked up now: items may have gone.
            const auto first = std::find_if(items.cbegin(), items.cend(), [&row](PdmvMultiCrossPlotDataSrc *item) {
                const QList<PdmSharedWell> wells = item->wells();
                return wells.size() == 1 && wells.first() == row.well;
            });
            if (first != items.cend() && (*first)->fillType() == PdmvMultiCrossPlotDataSrc::LithologyFill &&
                (*first)->fillCurve())
                candidate = (*first)->fillCurve()->curve();
            // The fill curve may no longer be among those gathered on construction. It is then
            // dropped, because the combo box could not show it.
            if (candidate && !row.curves.contains(candidate)) {
                std::fputs("Curva de litologia selecionada para preenchimento nao esta mais disponivel!\n", stdout);
                candidate.reset();
            }
        } else {
            // value(0) gives a null curve when the well has none, where first() would require a
            // filled list.
            candidate = row.curves.value(0);
        }
        row.curve = candidate;
    }
    endResetModel();
}

// One pair per row in table order. A well without a chosen curve is included with a null curve,
// not left out.
PdmvMultiCrossPlotStyleLithoTableModel::CurveMap PdmvMultiCrossPlotStyleLithoTableModel::curveMap() const
{
    CurveMap out;
    for (const Row &row : m_rows)
        out << qMakePair(row.well, row.curve);
    return out;
}

QList<PdmSharedCurve> PdmvMultiCrossPlotStyleLithoTableModel::lithologyCurves(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).curves : QList<PdmSharedCurve>();
}

// Fills the combo box with an empty entry for "no curve" and the well's curves. Ids are stored as
// text, the form that setEditorData searches for and setModelData reads back.
QWidget *PdmvMultiCrossPlotStyleLithoDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                            const QModelIndex &index) const
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotStyleLithoDelegate::createEditor");
    auto *combo = new QComboBox(parent);
    combo->addItem(QString(), PdmId(PdmWorkingCopyId).toString());
    // Needs the table model itself as the index's model. Through a proxy the cast gives null and
    // only the empty entry is offered.
    const auto *model = qobject_cast<const PdmvMultiCrossPlotStyleLithoTableModel *>(index.model());
    if (model) {
        for (const PdmSharedCurve &curve : model->lithologyCurves(index.row())) {
            if (!curve)
                continue;
            combo->addItem(QIcon(), curve->name(), curve->id().toString());
            combo->setItemData(combo->count() - 1, PdmvMultiCrossPlotStyleLithoTableModel::curveText(curve),
                               Qt::ToolTipRole);
        }
    }
    // activated comes only from a choice by the user, so the setCurrentIndex call in setEditorData
    // does not commit and close the editor at once.
    connect(combo, qOverload<int>(&QComboBox::activated), this, &PdmvMultiCrossPlotStyleLithoDelegate::comboItemActivated);
    return combo;
}

void PdmvMultiCrossPlotStyleLithoDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const QString id = index.data(Qt::UserRole).value<PdmId>().toString();
    // findData gives -1 for an id not in the box; qMax turns that into 0, the empty entry.
    combo->setCurrentIndex(qMax(0, combo->findData(id, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive)));
}

void PdmvMultiCrossPlotStyleLithoDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                        const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo || !model)
        return;
    const PdmId id = combo->currentIndex() < 0 ? PdmId(PdmWorkingCopyId)
                                               : PdmId::fromString(combo->currentData().toString());
    model->setData(index, QVariant::fromValue(id), Qt::EditRole);
}

// Commits on the first pick instead of waiting for the focus to leave. commitData has to come
// first: it makes the view call setModelData while the editor still exists, and closeEditor then
// ends the edit.
void PdmvMultiCrossPlotStyleLithoDelegate::comboItemActivated()
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    emit commitData(combo);
    emit closeEditor(combo);
}
