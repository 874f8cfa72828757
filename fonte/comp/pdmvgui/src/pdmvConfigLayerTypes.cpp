/*
 * Edits the columns of a layer or marker track, for the current well or for all wells, and applies
 * each change to the tracks at once. User columns are numbered from 0, while up to two leading
 * overlap columns have negative numbers and are counted by skipCount. State is read from the
 * current well, and writes go to the wells returned by targets(). Titles, widths and orientations
 * are also cached per type, so that a column added later can use them. While m_updating is set,
 * the slots ignore signals caused by loading the widgets.
 */
#include "pdmvConfigLayerTypes.h"

#include "callStack.h"
#include "pdmWell.h"
#include "pdmuWellSymbol.h"
#include "pdmvCatalogueRows.h"
#include "pdmvFontConfigDlg.h"
#include "pdmvGraphic.h"
#include "pdmvLayerDataSrc.h"
#include "pdmvLayerTrack.h"
#include "pdmvMarkerDataSrc.h"
#include "pdmvMarkerTrack.h"
#include "pdmvTrack.h"
#include "qtColorPicker.h"
#include "qtNumberText.h"
#include "qtOptionalMessageBox.h"
#include "qtTreeTableView.h"
#include "sgColor.h"
#include "sgFont.h"
#include "sgStyle.h"
#include "sgPalette.h"
#include "sgTextArea.h"
#include "sglClassArea.h"
#include "sglDataSrc.h"
#include "sglMultiColArea.h"
#include "sglMultiColTextArea.h"

#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

// These keys open the filter of a leading column and are how overlapColumn recognises it. A column
// whose filter was written with another text would no longer be found.
const char *const PdmvConfigLayerTypes::kInterOverlapKey = "__INTER_TYPE_OVERLAP__";
const char *const PdmvConfigLayerTypes::kIntraOverlapKey = "__INTRA_TYPE_OVERLAP__";

namespace {

// Passed with the fixed flag set, unlike user columns, whose sizes are fractions of 1 shown as
// percentages.
const double kOverlapWidth = 3.5;

// A width typed in percent: the locale's form first, then either decimal separator.
bool pdmvLayerReadPercent(const QString &text, double *value)
{
    // In a locale with a decimal comma, "12,5" is read as 12.5 by the first attempt. The value is
    // written on that path only when the conversion succeeded; otherwise the result of
    // qtReadNumber decides.
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    if (ok) {
        *value = v;
        return true;
    }
    return qtReadNumber(text, value);
}

QString pdmvOverlapKey(PdmvConfigLayerTypes::OverlapKind kind)
{
    return QString::fromLatin1(kind == PdmvConfigLayerTypes::Sit ? PdmvConfigLayerTypes::kIntraOverlapKey
                                                                 : PdmvConfigLayerTypes::kInterOverlapKey);
}

} // namespace

PdmvConfigLayerTypes::PdmvConfigLayerTypes(PdmvGraphic *graphic, const QList<PdmSharedWell> &wells, int currentWell,
                                           const QList<QSharedPointer<PdmvTrack>> &tracks, const QStringList &types,
                                           QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_graphic(graphic), m_current(currentWell), m_tracks(tracks), m_wells(wells),
      m_types(types)
{
    // The widgets are filled first and connected afterwards. The types are sorted and made unique
    // because their position in m_types is the index into the title, width and orientation caches,
    // and because singleFilter compares list sizes to detect "all types".
    CALL_STACK_SCOPE("PdmvConfigLayerTypes::PdmvConfigLayerTypes");
    setupUi(this);
    std::sort(m_types.begin(), m_types.end());
    m_types.erase(std::unique(m_types.begin(), m_types.end()), m_types.end());
    // The kind comes from the first track that is not null; the dialog treats the whole list as
    // being of that kind.
    for (const QSharedPointer<PdmvTrack> &track : std::as_const(m_tracks)) {
        if (track) {
            m_kind = track->type();
            break;
        }
    }
    m_kindWord = isLayer() ? tr("camadas") : tr("marcadores");
    if (!isLayer())
        tabWidget->removeTab(tabWidget->indexOf(layersTab));
    typesGroupBox->setTitle(tr(" Tipos de %1 visíveis: ").arg(m_kindWord));

    // Wells without such a column (or whose column is no multi-column area) leave.
    for (int w = int(m_tracks.size()) - 1; w >= 0; --w) {
        // Going from last to first keeps the positions still to be visited valid after a removal.
        // m_tracks and m_wells are cut at the same index so that they stay parallel.
        if (!m_tracks.at(w) || !area(w)) {
            m_tracks.removeAt(w);
            if (w < m_wells.size())
                m_wells.removeAt(w);
            // Keeps pointing at the same well: with current well 2, removing well 0 makes it 1. If
            // the current well itself goes, the index then names the one that followed it, and the
            // clamp below handles the end of the list.
            if (w < m_current)
                --m_current;
        }
    }
    m_current = qBound(0, m_current, qMax(0, wellCount() - 1));
    if (wellCount() <= 1) {
        wellFrame->hide();
    } else {
        for (const PdmSharedWell &well : std::as_const(m_wells))
            wellCmb->addItem(QIcon(PdmuWellSymbol::pixmapForName(well ? well->reclassification() : QString(),
                                                                 Qt::black, 22)),
                             well ? well->name() : QString());
        wellCmb->setCurrentIndex(m_current);
    }
    for (const QString &type : std::as_const(m_types)) {
        auto *item = new QListWidgetItem(type, typesLst);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // unselectAllTypesRequested keeps the current row ticked and does nothing without one, so a
    // row is made current from the start.
    typesLst->setCurrentRow(0);
    columnsTable->setColumnCount(4);
    columnsTable->setHorizontalHeaderLabels({tr("Tipo"), tr("Sub-título"), tr("Vertical?"), tr("Largura(%)*")});
    columnsTable->verticalHeader()->hide();
    columnsTable->setAlternatingRowColors(true);
    columnsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    columnsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    layerVerticalNamesTable->setColumnCount(2);
    layerVerticalNamesTable->setHorizontalHeaderLabels({tr("Tipo"), tr("Vertical?")});
    layerVerticalNamesTable->verticalHeader()->hide();
    layerVerticalNamesTable->setAlternatingRowColors(true);
    layerVerticalNamesTable->setSelectionMode(QAbstractItemView::NoSelection);

    // The connections below do not exist yet, but the check boxes inside the table cells are
    // connected while readWell creates them, so the guard is already needed here.
    m_updating = true;
    readWell(true);
    m_updating = false;

    connect(wellCmb, &QComboBox::currentIndexChanged, this, &PdmvConfigLayerTypes::wellChanged);
    connect(applyToAllChk, &QCheckBox::toggled, this, &PdmvConfigLayerTypes::applyToAllChanged);
    connect(typesLst, &QListWidget::itemChanged, this, &PdmvConfigLayerTypes::typeSelectionChanged);
    connect(showSubcolumnsChk, &QCheckBox::toggled, this, &PdmvConfigLayerTypes::subColumnVisibilityChanged);
    connect(selectAllTypesBtn, &QToolButton::clicked, this, &PdmvConfigLayerTypes::selectAllTypesRequested);
    connect(unselectAllTypesBtn, &QToolButton::clicked, this, &PdmvConfigLayerTypes::unselectAllTypesRequested);
    connect(titleLed, &QLineEdit::editingFinished, this, &PdmvConfigLayerTypes::globalTitleChanged);
    connect(titleVerticalChk, &QCheckBox::toggled, this, &PdmvConfigLayerTypes::globalTitleVerticalChanged);
    connect(titleHeightSpb, &QSpinBox::valueChanged, this, &PdmvConfigLayerTypes::globalTitleHeightChanged);
    connect(titleFontBtn, &QPushButton::clicked, this, &PdmvConfigLayerTypes::globalTitleFontChangeRequested);
    connect(showSubtitlesChk, &QCheckBox::toggled, this, &PdmvConfigLayerTypes::showSubColumnTitlesChanged);
    connect(subtitlesFontBtn, &QPushButton::clicked, this, &PdmvConfigLayerTypes::subColumnTitleFontChangeRequested);
    connect(verticalTitlesSelectAllBtn, &QToolButton::clicked, this,
            &PdmvConfigLayerTypes::verticalTitlesSelectAllRequested);
    connect(verticalTitlesUnselectAllBtn, &QToolButton::clicked, this,
            &PdmvConfigLayerTypes::verticalTitlesUnselectAllRequested);
    connect(columnsTable, &QTableWidget::itemChanged, this, &PdmvConfigLayerTypes::columnItemChanged);
    connect(upBtn, &QToolButton::clicked, this, &PdmvConfigLayerTypes::subColumnMoveUpRequested);
    connect(downBtn, &QToolButton::clicked, this, &PdmvConfigLayerTypes::subColumnMoveDownRequested);
    connect(layerVerticalNamesChk, &QCheckBox::toggled, this, &PdmvConfigLayerTypes::layerVerticalNamesChanged);
    connect(layerOverlapInsideChk, &QCheckBox::toggled, this, &PdmvConfigLayerTypes::layerOverlapChanged);
    connect(layerOverlapOutsideChk, &QCheckBox::toggled, this, &PdmvConfigLayerTypes::layerOverlapChanged);
    connect(layerOverlapInsideStyleBtn, &QtColorPicker::colorChanged, this,
            &PdmvConfigLayerTypes::layerOverlapColorChanged);
    connect(layerOverlapOutsideStyleBtn, &QtColorPicker::colorChanged, this,
            &PdmvConfigLayerTypes::layerOverlapColorChanged);
    // Only the boxes are set here. Writing to the columns is left to columnTextOrientationChanged,
    // the slot given to each box when the table was filled.
    connect(verticalNamesSelectAllBtn, &QToolButton::clicked, this, [this]() {
        for (int row = 0; row < layerVerticalNamesTable->rowCount(); ++row)
            setCellCheckBox(layerVerticalNamesTable, row, 1, true);
    });
    connect(verticalNamesUnselectAllBtn, &QToolButton::clicked, this, [this]() {
        for (int row = 0; row < layerVerticalNamesTable->rowCount(); ++row)
            setCellCheckBox(layerVerticalNamesTable, row, 1, false);
    });
    // Changes have already been applied when the dialog closes, so closing neither commits nor
    // undoes anything.
    connect(closeBtn, &QPushButton::clicked, this, &QDialog::accept);
}

PdmvConfigLayerTypes::~PdmvConfigLayerTypes()
{
    CALL_STACK_SCOPE("PdmvConfigLayerTypes::~PdmvConfigLayerTypes");
}

// Escapes a type name so that it can stand in a filter whose entries are separated by colons.
QString PdmvConfigLayerTypes::filterEntry(const QString &type)
{
    QString escaped = type;
    // Backslashes go first: "A:B" becomes "A\:B" and "A\B" becomes "A\\B". In the reverse order
    // the backslash put before a colon would itself be doubled.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char(':'), QStringLiteral("\\:"));
    return escaped;
}

QStringList PdmvConfigLayerTypes::splitFilter(const QString &filter)
{
    return PdmvCatalogueRows::filterTypes(filter);
}

// Returns null for an index out of range, a null track or a plot area of another class, so callers
// can test this one result. The class is checked by name before the static cast.
SglMultiColArea *PdmvConfigLayerTypes::area(int well) const
{
    const QSharedPointer<PdmvTrack> track = m_tracks.value(well);
    SgArea *plot = track ? track->plotArea() : nullptr;
    return plot && plot->inherits("SglMultiColArea") ? static_cast<SglMultiColArea *>(plot) : nullptr;
}

SgTextArea *PdmvConfigLayerTypes::header(int well) const
{
    const QSharedPointer<PdmvTrack> track = m_tracks.value(well);
    SgArea *head = track ? track->headerArea() : nullptr;
    return head && head->inherits("SgTextArea") ? static_cast<SgTextArea *>(head) : nullptr;
}

SglMultiColTextArea *PdmvConfigLayerTypes::columnHeader(int well) const
{
    SgTextArea *head = header(well);
    return head && head->inherits("SglMultiColTextArea") ? static_cast<SglMultiColTextArea *>(head) : nullptr;
}

// Gives the wells a change is written to. The callers use column numbers found in the current well
// for all of these, so with "apply to all" ticked the wells must have the same column layout;
// applyToAllChanged establishes it through syncColumns.
QList<int> PdmvConfigLayerTypes::targets() const
{
    QList<int> wells;
    if (applyToAllChk->isChecked()) {
        for (int w = 0; w < wellCount(); ++w)
            wells << w;
    } else {
        wells << m_current;
    }
    return wells;
}

// The mode is deduced from the columns and not stored. A lone column is ambiguous, so visible
// column titles decide: one column with titles is a sub-column layout with one type, and without
// titles it is the single shared column.
bool PdmvConfigLayerTypes::subColumnMode(int well) const
{
    SglMultiColArea *a = area(well);
    if (!a)
        return false;
    SgTextArea *head = header(well);
    const bool titles =
        head && head->inherits("SglMultiColTextArea") && static_cast<SglMultiColTextArea *>(head)->showColumnTitles();
    return a->numColumns() != 1 || titles;
}

QStringList PdmvConfigLayerTypes::checkedTypes() const
{
    QStringList checked;
    for (int row = 0; row < typesLst->count(); ++row) {
        if (typesLst->item(row)->checkState() == Qt::Checked)
            checked << typesLst->item(row)->text();
    }
    return checked;
}

// Having all types ticked gives an empty filter, which loadTypes reads back as all types.
// Otherwise the escaped names are joined in sorted order: ticking B and A out of A, B, C gives
// "A:B". Comparing sizes is enough because m_types has no duplicates.
QString PdmvConfigLayerTypes::singleFilter(const QStringList &checked) const
{
    if (checked.size() == m_types.size())
        return QString();
    QStringList sorted = checked;
    std::sort(sorted.begin(), sorted.end());
    QStringList entries;
    for (const QString &type : std::as_const(sorted))
        entries << filterEntry(type);
    return entries.join(QLatin1Char(':'));
}

// The key always comes first, followed by the ticked types if they are a proper subset: the key
// alone for all types, or the key, a colon and "A:B" for two of three.
QString PdmvConfigLayerTypes::overlapFilter(OverlapKind kind, const QStringList &checked) const
{
    const QString rest = singleFilter(checked);
    return rest.isEmpty() ? pdmvOverlapKey(kind) : pdmvOverlapKey(kind) + QLatin1Char(':') + rest;
}

// Gives the type a column shows, taken from the first entry of its filter. Numbers down to
// -skipCount are accepted, and anything outside the range gives an empty name.
QString PdmvConfigLayerTypes::columnType(int well, int column) const
{
    SglMultiColArea *a = area(well);
    if (!a || column < -a->skipCount() || column >= a->numColumns())
        return QString();
    const QStringList parts = splitFilter(QString::fromStdString(a->columnFilter(column)));
    // An empty filter means all types. In a sub-column layout splitIntoSubColumns writes one only
    // when there is a single type, so the first of m_types is then the right name.
    if (parts.isEmpty())
        return m_types.value(0);
    return parts.first();
}

int PdmvConfigLayerTypes::columnOfType(const QString &type) const
{
    SglMultiColArea *a = area(m_current);
    for (int c = 0; a && c < a->numColumns(); ++c) {
        if (columnType(m_current, c) == type)
            return c;
    }
    return -1;
}

// Returns -1 or -2 for the place of the overlap column, or 0 if there is none; 0 can serve as
// "absent" because it is a user column's number. A negative well stands for the current one.
int PdmvConfigLayerTypes::overlapColumn(OverlapKind kind, int well) const
{
    SglMultiColArea *a = area(well < 0 ? m_current : well);
    if (!a || a->skipCount() == 0)
        return 0;
    // A leading column by its place and its key, never by the key alone.
    const std::string key = pdmvOverlapKey(kind).toStdString();
    if (a->columnFilter(-1).rfind(key, 0) == 0)
        return -1;
    if (a->skipCount() == 2 && a->columnFilter(-2).rfind(key, 0) == 0)
        return -2;
    return 0;
}

// Loads all widgets from the current well. Callers set m_updating first, since setting a box or a
// text would otherwise run the slots and write the values back. updateVisibility comes last
// because it reads the boxes set by the loaders before it.
void PdmvConfigLayerTypes::readWell(bool firstTime)
{
    CALL_STACK_SCOPE("PdmvConfigLayerTypes::readWell");
    loadTypes();
    loadTitles();
    if (isLayer())
        loadLayerSettings(firstTime);
    updateVisibility();
}

void PdmvConfigLayerTypes::loadTypes()
{
    SglMultiColArea *a = area(m_current);
    if (!a)
        return;
    QStringList checked;
    const bool sub = subColumnMode(m_current);
    showSubcolumnsChk->setChecked(sub);
    // With sub-columns each column contributes its own type. With a single column the filter lists
    // the ticked types, and an empty one ticks them all.
    if (sub) {
        for (int c = 0; c < a->numColumns(); ++c)
            checked << columnType(m_current, c);
    } else {
        checked = a->numColumns() > 0 ? splitFilter(QString::fromStdString(a->columnFilter(0))) : QStringList();
        if (checked.isEmpty())
            checked = m_types;
    }
    for (int row = 0; row < typesLst->count(); ++row)
        typesLst->item(row)->setCheckState(checked.contains(typesLst->item(row)->text()) ? Qt::Checked
                                                                                          : Qt::Unchecked);
}

void PdmvConfigLayerTypes::loadTitles()
{
    if (SgTextArea *head = header(m_current)) {
        titleLed->setText(QString::fromStdString(head->text()));
        // The angle is a floating point value, so it is compared with a small tolerance.
        // globalTitleVerticalChanged writes exactly 90 or 0.
        titleVerticalChk->setChecked(std::fabs(head->angle() - 90.0) < 1e-9);
        if (head->inherits("SglMultiColTextArea")) {
            auto *multi = static_cast<SglMultiColTextArea *>(head);
            // The area keeps the height as a fraction and the box shows percent: 0.4 appears as
            // 40. Rounding prevents a product just under a whole number from losing one.
            titleHeightSpb->setValue(int(std::lround(multi->globalTitleHeight() * 100.0)));
            showSubtitlesChk->setChecked(multi->showColumnTitles());
        }
    }
    // The caches start from defaults for each type: its own name as title, width 0 and horizontal
    // text. Types that have a column overwrite them below, so types without one keep the defaults
    // until they are edited.
    m_titles = m_types;
    m_widths = QList<double>(m_types.size(), 0.0);
    m_verticals = QList<bool>(m_types.size(), false);
    SglMultiColArea *a = area(m_current);
    if (a && subColumnMode(m_current)) {
        SgTextArea *head = header(m_current);
        auto *multi = head && head->inherits("SglMultiColTextArea") ? static_cast<SglMultiColTextArea *>(head) : nullptr;
        for (int c = 0; c < a->numColumns(); ++c) {
            const int t = int(m_types.indexOf(columnType(m_current, c)));
            if (t < 0)
                continue;
            bool fixed = false;
            m_widths[t] = std::fabs(a->columnSize(c, &fixed));
            if (multi) {
                m_titles[t] = QString::fromStdString(multi->columnTitle(c));
                m_verticals[t] = multi->columnVerticalTitle(c);
            }
        }
        fillColumnsTable();
    }
}

// Applies only to areas of class SglClassArea. Names are turned per column in the table with
// sub-columns, or through one box for column 0 without them.
void PdmvConfigLayerTypes::loadLayerSettings(bool firstTime)
{
    SglMultiColArea *a = area(m_current);
    if (!a || !a->inherits("SglClassArea"))
        return;
    if (subColumnMode(m_current))
        fillVerticalNamesTable();
    else
        layerVerticalNamesChk->setChecked(a->numColumns() > 0 && static_cast<SglClassArea *>(a)->verticalNames(0));
    const int sit = overlapColumn(Sit);
    const int set = overlapColumn(Set);
    layerOverlapInsideChk->setChecked(sit != 0);
    layerOverlapOutsideChk->setChecked(set != 0);
    // On the first load, an overlap that is absent gets a default colour, red or yellow. On later
    // wells the picker then keeps the colour it had, which layerOverlapChanged uses if the overlap
    // is switched on.
    if (firstTime) {
        layerOverlapInsideStyleBtn->standardColors();
        layerOverlapOutsideStyleBtn->standardColors();
    }
    auto colourOf = [a](int column) {
        SglDataSrc *source = a->columnData(column);
        SgPalette *palette = source ? source->palette() : nullptr;
        const SgColor c = palette ? palette->fixedColor() : SgColor();
        return QColor(c.r(), c.g(), c.b());
    };
    if (sit != 0)
        layerOverlapInsideStyleBtn->setCurrentColor(colourOf(sit));
    else if (firstTime)
        layerOverlapInsideStyleBtn->setCurrentColor(Qt::red);
    if (set != 0)
        layerOverlapOutsideStyleBtn->setCurrentColor(colourOf(set));
    else if (firstTime)
        layerOverlapOutsideStyleBtn->setCurrentColor(Qt::yellow);
    // A picker is usable only while its overlap column exists, as there is otherwise no palette to
    // receive the colour.
    layerOverlapInsideStyleBtn->setEnabled(sit != 0);
    layerOverlapOutsideStyleBtn->setEnabled(set != 0);
}

// Derives what is shown from two boxes alone: sub-columns on or off, and their titles on or off.
// It must be called after either of them changes.
void PdmvConfigLayerTypes::updateVisibility()
{
    const bool sub = showSubcolumnsChk->isChecked();
    const bool titles = showSubtitlesChk->isChecked();
    subColumnsGroup->setVisible(sub);
    verticalTitlesSelectAllBtn->setVisible(titles);
    verticalTitlesUnselectAllBtn->setVisible(titles);
    titleHeightLbl->setVisible(titles);
    titleHeightSpb->setVisible(titles);
    columnsTable->setColumnHidden(1, !titles);
    columnsTable->setColumnHidden(2, !titles);
    layerVerticalNamesChk->setVisible(!sub);
    layerVerticalNamesTable->setVisible(sub);
    verticalNamesSelectAllBtn->setVisible(sub);
    verticalNamesUnselectAllBtn->setVisible(sub);
}

// Rebuilds one row per user column, so a row number is also the column number used by the slots.
// The leading overlap columns are not listed.
void PdmvConfigLayerTypes::fillColumnsTable()
{
    CALL_STACK_SCOPE("PdmvConfigLayerTypes::fillColumnsTable");
    SglMultiColArea *a = area(m_current);
    if (!a)
        return;
    // The earlier value is saved and put back, not simply cleared, because this also runs inside
    // readWell, where clearing the guard would expose the rest of the loading to the slots.
    const bool updating = m_updating;
    m_updating = true;
    const int current = columnsTable->currentRow();
    columnsTable->setRowCount(a->numColumns());
    SgTextArea *head = header(m_current);
    auto *multi = head && head->inherits("SglMultiColTextArea") ? static_cast<SglMultiColTextArea *>(head) : nullptr;
    for (int c = 0; c < a->numColumns(); ++c) {
        auto *type = new QTableWidgetItem(columnType(m_current, c));
        type->setFlags(type->flags() & ~Qt::ItemIsEditable);
        columnsTable->setItem(c, 0, type);
        columnsTable->setItem(c, 1, new QTableWidgetItem(multi ? QString::fromStdString(multi->columnTitle(c)) : QString()));
        // The box is created once per row and reused, whereas setItem replaces the old item.
        // Adding it again on each refill would make another box and another connection.
        if (!cellCheckBox(columnsTable, c, 2))
            addCellCheckBox(columnsTable, c, 2, false, this, SLOT(columnSubTitleOrientationChanged(bool)));
        setCellCheckBox(columnsTable, c, 2, multi && multi->columnVerticalTitle(c));
        auto *width = new QTableWidgetItem;
        width->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        columnsTable->setItem(c, 3, width);
        rewriteWidthCell(c);
    }
    // Restores the selected row if it still exists after the refill, since moveRow works on the
    // current row.
    if (current >= 0 && current < columnsTable->rowCount())
        columnsTable->setCurrentCell(current, 0);
    m_updating = updating;
}

void PdmvConfigLayerTypes::fillVerticalNamesTable()
{
    SglMultiColArea *a = area(m_current);
    if (!a || !a->inherits("SglClassArea"))
        return;
    const bool updating = m_updating;
    m_updating = true;
    layerVerticalNamesTable->setRowCount(a->numColumns());
    for (int c = 0; c < a->numColumns(); ++c) {
        auto *type = new QTableWidgetItem(columnType(m_current, c));
        type->setFlags(type->flags() & ~Qt::ItemIsEditable);
        layerVerticalNamesTable->setItem(c, 0, type);
        if (!cellCheckBox(layerVerticalNamesTable, c, 1))
            addCellCheckBox(layerVerticalNamesTable, c, 1, false, this, SLOT(columnTextOrientationChanged(bool)));
        setCellCheckBox(layerVerticalNamesTable, c, 1, static_cast<SglClassArea *>(a)->verticalNames(c));
    }
    m_updating = updating;
}

// Shows the width held by the area, so it also serves to discard a rejected entry. A width of 0
// gives an empty cell, and 0.333 is shown as 33.3. The guard stops the new text from being taken
// as user input.
void PdmvConfigLayerTypes::rewriteWidthCell(int row)
{
    SglMultiColArea *a = area(m_current);
    QTableWidgetItem *cell = columnsTable->item(row, 3);
    if (!a || !cell || row >= a->numColumns())
        return;
    const bool updating = m_updating;
    m_updating = true;
    bool fixed = false;
    const double width = a->columnSize(row, &fixed);
    cell->setText(width == 0.0 ? QString() : QString::number(width * 100.0, 'f', 1));
    m_updating = updating;
}

// A new column is fed by a copy of an existing column's source. Returns null if the well has no
// columns or the source is neither a layer nor a marker source, and the callers then skip that
// well.
SglDataSrc *PdmvConfigLayerTypes::cloneSource(int well, int column) const
{
    SglMultiColArea *a = area(well);
    SglDataSrc *source = a && a->totalColumns() > 0 ? a->columnData(column) : nullptr;
    if (auto *layer = dynamic_cast<PdmvLayerDataSrc *>(source))
        return layer->clone();
    if (auto *marker = dynamic_cast<PdmvMarkerDataSrc *>(source))
        return marker->clone();
    return nullptr;
}

// Tells the track that a source was added or removed. The track may change the columns itself in
// response, so callers compare the column count before and after to see whether the work is still
// to be done.
void PdmvConfigLayerTypes::announce(int well, SglDataSrc *source, bool added)
{
    const QSharedPointer<PdmvTrack> track = m_tracks.value(well);
    if (auto *layer = qobject_cast<PdmvLayerTrack *>(track.data()))
        added ? layer->layerDataAdded(source) : layer->layerDataRemoved(source);
    else if (auto *marker = qobject_cast<PdmvMarkerTrack *>(track.data()))
        added ? marker->markerDataAdded(source) : marker->markerDataRemoved(source);
}

// Adds a column for the type at the end of each target well, whatever the alphabetical order. Its
// title, width and orientation come from the caches, so a type that is unticked and ticked again
// gets them back.
void PdmvConfigLayerTypes::appendTypeColumn(const QString &type)
{
    const int t = int(m_types.indexOf(type));
    for (const int w : targets()) {
        SglMultiColArea *a = area(w);
        SglDataSrc *source = a ? cloneSource(w, 0) : nullptr;
        if (!source)
            continue;
        // The track script may append the column itself when told of the source.
        const int before = a->numColumns();
        announce(w, source, true);
        if (a->numColumns() == before)
            a->addColumn(source);
        // Whoever added the column, it is taken to be the last one, and only then are its filter
        // and size set.
        const int c = a->numColumns() - 1;
        a->setColumnFilter(c, filterEntry(type).toStdString());
        // If the type is not in m_types the index is -1, and value() then yields width 0, the type
        // name as title and horizontal text instead of reading outside the lists.
        a->setColumnSize(c, m_widths.value(t), false);
        SgTextArea *head = header(w);
        if (head && head->inherits("SglMultiColTextArea")) {
            static_cast<SglMultiColTextArea *>(head)->setColumnTitle(c, m_titles.value(t, type).toStdString());
            static_cast<SglMultiColTextArea *>(head)->setColumnVerticalTitle(c, m_verticals.value(t));
        }
    }
}

// The same number is removed in each target well, so it must mean the same type in all of them.
// Wells that have no such column are skipped.
void PdmvConfigLayerTypes::removeTypeColumn(int column)
{
    for (const int w : targets()) {
        SglMultiColArea *a = area(w);
        if (!a || column < -a->skipCount() || column >= a->numColumns())
            continue;
        const int before = a->totalColumns();
        // The source is fetched and announced while the column still exists; afterwards the number
        // could already belong to its neighbour.
        announce(w, a->columnData(column), false);
        if (a->totalColumns() == before)
            a->removeColumn(column);
    }
}

void PdmvConfigLayerTypes::setSingleColumnFilter(const QStringList &checked)
{
    const std::string filter = singleFilter(checked).toStdString();
    for (const int w : targets()) {
        if (SglMultiColArea *a = area(w); a && a->numColumns() > 0)
            a->setColumnFilter(0, filter);
    }
}

// The overlap columns carry the ticked types behind their key, so they must be rewritten whenever
// the ticks change. The column number is looked up in the current well and used for the others.
void PdmvConfigLayerTypes::updateOverlapFilters(const QStringList &checked)
{
    SglMultiColArea *a = area(m_current);
    if (!a || a->skipCount() == 0)
        return;
    for (const OverlapKind kind : {Set, Sit}) {
        const int column = overlapColumn(kind);
        if (column == 0)
            continue;
        const std::string filter = overlapFilter(kind, checked).toStdString();
        for (const int w : targets()) {
            // Column -2 exists only if the well has two leading columns, which is what this
            // comparison tests.
            if (SglMultiColArea *other = area(w); other && -column <= other->skipCount())
                other->setColumnFilter(column, filter);
        }
    }
}

void PdmvConfigLayerTypes::redraw()
{
    if (m_graphic)
        m_graphic->refresh(true);
}

void PdmvConfigLayerTypes::wellChanged(int index)
{
    CALL_STACK_SCOPE("PdmvConfigLayerTypes::wellChanged");
    // Choosing the well already shown is ignored, so its widgets are not reloaded.
    if (m_updating || index < 0 || index == m_current || index >= wellCount())
        return;
    m_current = index;
    m_updating = true;
    readWell(false);
    m_updating = false;
}

// Ticking the box copies the current well's layout to the others at once, which later edits rely
// on. Unticking it changes no column; edits simply go to the current well alone again.
void PdmvConfigLayerTypes::applyToAllChanged(bool on)
{
    CALL_STACK_SCOPE("PdmvConfigLayerTypes::applyToAllChanged");
    if (m_updating || !on)
        return;
    const QMessageBox::StandardButton answer = QtOptionalMessageBox::question(
        this, QStringLiteral("PDMV_CONFIGLAYERTYPES_APPLYALL"), tr("Atenção"),
        tr("Todas as colunas de %1 serão sincronizadas com a coluna do poço corrente.\nDeseja continuar?")
            .arg(m_kindWord),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        // The refusal puts the box back without emitting toggled again.
        const QSignalBlocker blocker(applyToAllChk);
        applyToAllChk->setChecked(false);
        return;
    }
    for (int w = 0; w < wellCount(); ++w) {
        if (w != m_current)
            syncColumns(w);
    }
    emit statusChanged();
    redraw();
}

// Makes another well's columns equal to the current well's in three steps: match the number of
// columns, copy the settings of each, then copy the header. The sources stay the well's own, so
// only the layout is copied and not the data.
void PdmvConfigLayerTypes::syncColumns(int well)
{
    CALL_STACK_SCOPE("PdmvConfigLayerTypes::syncColumns");
    SglMultiColArea *from = area(m_current);
    SglMultiColArea *to = area(well);
    if (!from || !to)
        return;
    // Whole lists, the leading columns included: positions below are from the first column.
    const int skip = from->skipCount();
    const int otherSkip = to->skipCount();
    // With the skip counts at 0, column numbers cover the leading columns as well and start at 0
    // in both areas. Both counts must be restored before the method ends.
    to->setSkipCount(0);
    from->setSkipCount(0);
    while (to->totalColumns() > from->totalColumns()) {
        const int last = to->totalColumns() - 1;
        const int before = to->totalColumns();
        // The track is told with the normal numbering in force. With five columns of which two
        // lead, the last is 4 in the whole list and 4 - 2 = 2 in that numbering.
        to->setSkipCount(otherSkip);
        announce(well, to->columnData(last - otherSkip), false);
        to->setSkipCount(0);
        if (to->totalColumns() == before)
            to->removeColumn(last);
    }
    while (to->totalColumns() < from->totalColumns()) {
        SglDataSrc *source = cloneSource(well, 0);
        // Without a source no column can be added and the count would never be reached, so the
        // loop must stop here.
        if (!source)
            break;
        const int before = to->totalColumns();
        announce(well, source, true);
        if (to->totalColumns() == before)
            to->addColumn(source);
    }
    const bool classes = from->inherits("SglClassArea") && to->inherits("SglClassArea");
    for (int c = 0; c < qMin(from->totalColumns(), to->totalColumns()); ++c) {
        bool fixed = false;
        const double size = from->columnSize(c, &fixed);
        to->setColumnSize(c, size, fixed);
        to->setColumnFilter(c, from->columnFilter(c));
        if (classes)
            static_cast<SglClassArea *>(to)->setVerticalNames(c, static_cast<SglClassArea *>(from)->verticalNames(c));
        // Only the leading overlap columns have their colour copied; user columns keep the palette
        // of their own source.
        if (c < skip) {
            SglDataSrc *a = from->columnData(c);
            SglDataSrc *b = to->columnData(c);
            if (a && b && a->palette() && b->palette())
                b->palette()->setFixedColor(a->palette()->fixedColor());
        }
    }
    // Both areas end with the current well's skip count, since their lists now follow the same
    // order.
    from->setSkipCount(skip);
    to->setSkipCount(skip);
    // The header's texts and flags.
    SgTextArea *head = header(m_current);
    SgTextArea *other = header(well);
    if (head && other) {
        other->setText(head->text());
        other->setAngle(head->angle());
        if (head->inherits("SglMultiColTextArea") && other->inherits("SglMultiColTextArea")) {
            auto *a = static_cast<SglMultiColTextArea *>(head);
            auto *b = static_cast<SglMultiColTextArea *>(other);
            b->setShowColumnTitles(a->showColumnTitles());
            b->setShowGlobalTitle(a->showGlobalTitle());
            b->setGlobalTitleHeight(a->globalTitleHeight());
            // The skip counts are back, so titles are copied from the leading columns at -skip up
            // to the last user column.
            for (int c = -skip; c < from->numColumns(); ++c) {
                b->setColumnTitle(c, a->columnTitle(c));
                b->setColumnVerticalTitle(c, a->columnVerticalTitle(c));
            }
        }
    }
}

// With sub-columns a tick adds or removes that type's column; without them it only rewrites the
// filter of column 0. The overlap filters follow in both cases.
void PdmvConfigLayerTypes::typeSelectionChanged(QListWidgetItem *item)
{
    CALL_STACK_SCOPE("PdmvConfigLayerTypes::typeSelectionChanged");
    if (m_updating || !item)
        return;
    emit statusChanged();
    const QStringList checked = checkedTypes();
    if (checked.isEmpty()) {
        QMessageBox::warning(this, tr("Aviso:"), tr("Pelo menos um tipo deve ester marcado."));
        // At least one type must stay ticked, so the item is ticked again under the guard, which
        // keeps that from being handled as a new selection. Returning here also means the last
        // remaining column is never removed.
        m_updating = true;
        item->setCheckState(Qt::Checked);
        m_updating = false;
        return;
    }
    if (showSubcolumnsChk->isChecked()) {
        if (item->checkState() == Qt::Checked) {
            appendTypeColumn(item->text());
        } else {
            const int column = columnOfType(item->text());
            if (column >= 0)
                removeTypeColumn(column);
        }
        redraw();
        fillColumnsTable();
        fillVerticalNamesTable();
    } else {
        setSingleColumnFilter(checked);
    }
    updateOverlapFilters(checked);
    redraw();
}

// Each item that really changes runs typeSelectionChanged, so with sub-columns the missing types
// are appended one by one in list order.
void PdmvConfigLayerTypes::selectAllTypesRequested()
{
    for (int row = 0; row < typesLst->count(); ++row)
        typesLst->item(row)->setCheckState(Qt::Checked);
}

void PdmvConfigLayerTypes::unselectAllTypesRequested()
{
    QListWidgetItem *current = typesLst->currentItem();
    if (!current)
        return;
    // The current item is ticked before the others are cleared. That way one type is ticked at
    // every moment, and the warning in typeSelectionChanged does not appear.
    current->setCheckState(Qt::Checked);
    for (int row = 0; row < typesLst->count(); ++row) {
        if (typesLst->item(row) != current)
            typesLst->item(row)->setCheckState(Qt::Unchecked);
    }
}

void PdmvConfigLayerTypes::subColumnVisibilityChanged(bool on)
{
    CALL_STACK_SCOPE("PdmvConfigLayerTypes::subColumnVisibilityChanged");
    if (m_updating)
        return;
    emit statusChanged();
    const QStringList checked = checkedTypes();
    if (on)
        splitIntoSubColumns(checked);
    else
        mergeIntoSingleColumn(checked);
    updateVisibility();
    redraw();
}

// The existing column becomes that of the first ticked type and the others are appended: with A, B
// and C ticked, column 0 shows A and columns 1 and 2 show B and C.
void PdmvConfigLayerTypes::splitIntoSubColumns(const QStringList &checked)
{
    if (checked.isEmpty())
        return;
    const QString first = checked.first();
    const int t = int(m_types.indexOf(first));
    for (const int w : targets()) {
        SglMultiColArea *a = area(w);
        if (!a || a->numColumns() == 0)
            continue;
        // With a single known type the filter is left empty, the same form singleFilter uses for
        // all types.
        a->setColumnFilter(0, m_types.size() == 1 ? std::string() : filterEntry(first).toStdString());
        a->setColumnSize(0, m_widths.value(t), false);
        SgTextArea *head = header(w);
        if (head && head->inherits("SglMultiColTextArea")) {
            static_cast<SglMultiColTextArea *>(head)->setColumnTitle(0, m_titles.value(t, first).toStdString());
            static_cast<SglMultiColTextArea *>(head)->setColumnVerticalTitle(0, m_verticals.value(t));
        }
    }
    for (int i = 1; i < checked.size(); ++i)
        appendTypeColumn(checked.at(i));
    fillColumnsTable();
    fillVerticalNamesTable();
    // Ticking the box runs showSubColumnTitlesChanged, which makes the headers show the titles.
    // subColumnMode needs this to recognise the layout when only one type is ticked.
    showSubtitlesChk->setChecked(true);
}

void PdmvConfigLayerTypes::mergeIntoSingleColumn(const QStringList &checked)
{
    SglMultiColArea *a = area(m_current);
    // Removing from the last column down to 1 keeps the remaining numbers valid. Column 0 stays
    // and receives the filter for all ticked types.
    for (int c = a ? a->numColumns() - 1 : 0; c >= 1; --c)
        removeTypeColumn(c);
    setSingleColumnFilter(checked);
    if (a && a->inherits("SglClassArea") && a->numColumns() > 0) {
        // This box is hidden while sub-columns are shown and may be out of date, so it is read
        // again from the remaining column without writing it back.
        m_updating = true;
        layerVerticalNamesChk->setChecked(static_cast<SglClassArea *>(a)->verticalNames(0));
        m_updating = false;
    }
    // Hides the column titles through the box's slot; otherwise subColumnMode would still take the
    // lone column for a sub-column layout.
    showSubtitlesChk->setChecked(false);
}

void PdmvConfigLayerTypes::globalTitleChanged()
{
    if (m_updating)
        return;
    const QString text = titleLed->text().trimmed();
    for (const int w : targets()) {
        SgTextArea *head = header(w);
        if (!head)
            continue;
        // An empty title also switches off the global title in headers that have column titles.
        // The text is trimmed first, so blanks alone count as empty.
        if (head->inherits("SglMultiColTextArea"))
            static_cast<SglMultiColTextArea *>(head)->setShowGlobalTitle(!text.isEmpty());
        head->setText(text.toStdString());
    }
    emit statusChanged();
    redraw();
}

void PdmvConfigLayerTypes::globalTitleVerticalChanged(bool on)
{
    if (m_updating)
        return;
    for (const int w : targets()) {
        if (SgTextArea *head = header(w))
            head->setAngle(on ? 90.0 : 0.0);
    }
    emit statusChanged();
    redraw();
}

void PdmvConfigLayerTypes::globalTitleHeightChanged(int value)
{
    if (m_updating)
        return;
    for (const int w : targets()) {
        SgTextArea *head = header(w);
        if (head && head->inherits("SglMultiColTextArea"))
            static_cast<SglMultiColTextArea *>(head)->setGlobalTitleHeight(value / 100.0);
    }
    emit statusChanged();
    redraw();
}

void PdmvConfigLayerTypes::globalTitleFontChangeRequested()
{
    editFont(false);
}

void PdmvConfigLayerTypes::subColumnTitleFontChangeRequested()
{
    editFont(true);
}

// Edits the font of the sub-column titles or of the global title, starting from the current well.
// Nothing is passed to the other wells if the dialog is cancelled.
void PdmvConfigLayerTypes::editFont(bool columnFont)
{
    CALL_STACK_SCOPE("PdmvConfigLayerTypes::editFont");
    SgTextArea *head = header(m_current);
    SglMultiColTextArea *multi = columnHeader(m_current);
    SgFont *font = columnFont ? (multi ? multi->columnFont() : nullptr)
                              : (head && head->style() ? head->style()->font() : nullptr);
    // A missing header or style also ends here as a null font, which is why the lines below can
    // use the header without testing it again.
    if (!font)
        return;
    int desired = columnFont ? multi->columnDesiredTextSize() : head->desiredTextSize();
    int minimum = columnFont ? multi->columnMinimumTextSize() : head->minimumTextSize();
    PdmvFontConfigDlg dialog(font, &desired, &minimum, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (const int w : targets()) {
        SgTextArea *other = header(w);
        SglMultiColTextArea *otherMulti = columnHeader(w);
        SgFont *target = columnFont ? (otherMulti ? otherMulti->columnFont() : nullptr)
                                    : (other && other->style() ? other->style()->font() : nullptr);
        // For the current well the target is the very font given to the dialog, so only the other
        // wells need a copy.
        if (w != m_current && target)
            target->update(*font, true);
        // The sizes are held in local variables during the dialog, so unlike the font they must be
        // written to the current well too.
        if (columnFont && otherMulti)
            otherMulti->setColumnTextSize(desired, minimum);
        else if (!columnFont && other)
            other->setTextSize(desired, minimum);
    }
    emit statusChanged();
    redraw();
}

void PdmvConfigLayerTypes::showSubColumnTitlesChanged(bool on)
{
    CALL_STACK_SCOPE("PdmvConfigLayerTypes::showSubColumnTitlesChanged");
    if (m_updating)
        return;
    for (const int w : targets()) {
        if (SglMultiColTextArea *multi = columnHeader(w))
            multi->setShowColumnTitles(on);
    }
    if (showSubcolumnsChk->isChecked())
        fillColumnsTable();
    updateVisibility();
    emit statusChanged();
    redraw();
}

void PdmvConfigLayerTypes::columnSubTitleOrientationChanged(bool on)
{
    if (m_updating)
        return;
    int row = -1, column = -1;
    // The slot is shared by all boxes of the column, so the row is found from the box that sent
    // the signal. That row is the user column's number.
    cellOfCheckBox(qobject_cast<QWidget *>(sender()), row, column);
    if (row < 0)
        return;
    for (const int w : targets()) {
        if (SglMultiColTextArea *multi = columnHeader(w))
            multi->setColumnVerticalTitle(row, on);
    }
    const int t = int(m_types.indexOf(columnsTable->item(row, 0) ? columnsTable->item(row, 0)->text() : QString()));
    // The cache is updated along with the header, so the orientation survives removing the column
    // and adding it again.
    if (t >= 0)
        m_verticals[t] = on;
    emit statusChanged();
    redraw();
}

// Only ticks the boxes; columnSubTitleOrientationChanged, connected to each of them, changes the
// headers and the cache.
void PdmvConfigLayerTypes::verticalTitlesSelectAllRequested()
{
    for (int row = 0; row < columnsTable->rowCount(); ++row)
        setCellCheckBox(columnsTable, row, 2, true);
    emit statusChanged();
}

void PdmvConfigLayerTypes::verticalTitlesUnselectAllRequested()
{
    for (int row = 0; row < columnsTable->rowCount(); ++row)
        setCellCheckBox(columnsTable, row, 2, false);
    emit statusChanged();
}

// Handles typed titles (column 1) and widths (column 3). A rejected width is replaced by the one
// still in force, and nothing is written to the areas in that case.
void PdmvConfigLayerTypes::columnItemChanged(QTableWidgetItem *item)
{
    CALL_STACK_SCOPE("PdmvConfigLayerTypes::columnItemChanged");
    if (m_updating || !item || (item->column() != 1 && item->column() != 3))
        return;
    const int row = item->row();
    SglMultiColArea *a = area(m_current);
    if (!a || row >= a->numColumns())
        return;
    const int t = int(m_types.indexOf(columnsTable->item(row, 0) ? columnsTable->item(row, 0)->text() : QString()));
    if (item->column() == 1) {
        for (const int w : targets()) {
            SgTextArea *head = header(w);
            if (head && head->inherits("SglMultiColTextArea"))
                static_cast<SglMultiColTextArea *>(head)->setColumnTitle(row, item->text().toStdString());
        }
        if (t >= 0)
            m_titles[t] = item->text();
        emit statusChanged();
        redraw();
        return;
    }
    double width = 0.0;
    // An empty cell is valid input: it skips the checks and stores a width of 0, which is shown as
    // empty again.
    if (!item->text().trimmed().isEmpty()) {
        double percent = 0.0;
        if (!pdmvLayerReadPercent(item->text(), &percent)) {
            rewriteWidthCell(row);
            return;
        }
        if (percent < 0.0 || percent > 100.0) {
            QMessageBox::warning(this, tr("Erro:"), tr("Largura deve estar entre 0 e 100%"));
            rewriteWidthCell(row);
            return;
        }
        // Summed in tenths of a percent, the cells' own precision: 33 + 56 + 11 is 100 exactly.
        qint64 tenths = std::llround(percent * 10.0);
        // The other widths come from the area and the edited one from the cell, since the area
        // still holds its old value. Columns of fixed size take no part in the sum.
        for (int c = 0; c < a->numColumns(); ++c) {
            if (c == row)
                continue;
            bool fixed = false;
            const double size = a->columnSize(c, &fixed);
            if (!fixed)
                tenths += std::llround(size * 1000.0);
        }
        // With others at 0.333 and 0.334, typing 33.3 gives 333 + 333 + 334 = 1000 and is
        // accepted, while 33.4 gives 1001 and is refused.
        if (tenths > 1000) {
            QMessageBox::warning(this, tr("Erro:"), tr("Soma das larguras deve ser menor ou igual a 100%"));
            rewriteWidthCell(row);
            return;
        }
        width = percent / 100.0;
    }
    for (const int w : targets()) {
        if (SglMultiColArea *other = area(w); other && row < other->numColumns())
            other->setColumnSize(row, width, false);
    }
    if (t >= 0)
        m_widths[t] = width;
    emit statusChanged();
    redraw();
}

void PdmvConfigLayerTypes::subColumnMoveUpRequested()
{
    moveRow(-1);
}

void PdmvConfigLayerTypes::subColumnMoveDownRequested()
{
    moveRow(1);
}

// Exchanges the current row with its neighbour and does nothing at either end of the table or
// without a current row. The tables are refilled from the areas, and the selection then follows
// the moved column so that the button can be pressed repeatedly.
void PdmvConfigLayerTypes::moveRow(int offset)
{
    const int row = columnsTable->currentRow();
    const int other = row + offset;
    if (row < 0 || other < 0 || other >= columnsTable->rowCount())
        return;
    swapColumns(row, other);
    fillColumnsTable();
    fillVerticalNamesTable();
    columnsTable->setCurrentCell(other, 0);
    emit statusChanged();
}

// The columns stay where they are and only their settings change places: size, filter, text
// orientation and header title. The track therefore needs no notice. The caches are indexed by
// type and not by column, so they remain right.
void PdmvConfigLayerTypes::swapColumns(int a, int b)
{
    for (const int w : targets()) {
        SglMultiColArea *area_ = area(w);
        if (!area_ || a >= area_->numColumns() || b >= area_->numColumns())
            continue;
        // The fixed flag belongs to the size and must travel with it. Both columns are read
        // completely before either is written.
        bool fixedA = false, fixedB = false;
        const double sizeA = area_->columnSize(a, &fixedA);
        const double sizeB = area_->columnSize(b, &fixedB);
        const std::string filterA = area_->columnFilter(a);
        const std::string filterB = area_->columnFilter(b);
        area_->setColumnSize(a, sizeB, fixedB);
        area_->setColumnSize(b, sizeA, fixedA);
        area_->setColumnFilter(a, filterB);
        area_->setColumnFilter(b, filterA);
        if (area_->inherits("SglClassArea")) {
            auto *classes = static_cast<SglClassArea *>(area_);
            const bool va = classes->verticalNames(a);
            classes->setVerticalNames(a, classes->verticalNames(b));
            classes->setVerticalNames(b, va);
        }
        SgTextArea *head = header(w);
        if (head && head->inherits("SglMultiColTextArea")) {
            auto *multi = static_cast<SglMultiColTextArea *>(head);
            const std::string ta = multi->columnTitle(a);
            const bool va = multi->columnVerticalTitle(a);
            multi->setColumnTitle(a, multi->columnTitle(b));
            multi->setColumnVerticalTitle(a, multi->columnVerticalTitle(b));
            multi->setColumnTitle(b, ta);
            multi->setColumnVerticalTitle(b, va);
        }
    }
    redraw();
}

// Sets the orientation of column 0, the only user column when sub-columns are off. With them on,
// columnTextOrientationChanged does this per row.
void PdmvConfigLayerTypes::layerVerticalNamesChanged(bool on)
{
    if (m_updating)
        return;
    for (const int w : targets()) {
        SglMultiColArea *a = area(w);
        if (a && a->inherits("SglClassArea") && a->numColumns() > 0)
            static_cast<SglClassArea *>(a)->setVerticalNames(0, on);
    }
    emit statusChanged();
    redraw();
}

void PdmvConfigLayerTypes::columnTextOrientationChanged(bool on)
{
    if (m_updating)
        return;
    int row = -1, column = -1;
    cellOfCheckBox(qobject_cast<QWidget *>(sender()), row, column);
    for (const int w : targets()) {
        SglMultiColArea *a = area(w);
        if (a && a->inherits("SglClassArea") && row >= 0 && row < a->numColumns())
            static_cast<SglClassArea *>(a)->setVerticalNames(row, on);
    }
    emit statusChanged();
    redraw();
}

// Adds or removes a leading overlap column in the target wells. The place is decided from the
// current well, so the targets need the same leading columns.
void PdmvConfigLayerTypes::layerOverlapChanged(bool on)
{
    CALL_STACK_SCOPE("PdmvConfigLayerTypes::layerOverlapChanged");
    if (m_updating)
        return;
    const OverlapKind kind = sender() == layerOverlapInsideChk ? Sit : Set;
    QtColorPicker *picker = kind == Sit ? layerOverlapInsideStyleBtn : layerOverlapOutsideStyleBtn;
    SglMultiColArea *current = area(m_current);
    if (!current)
        return;
    const int n = current->skipCount();
    if (on) {
        const std::string filter = overlapFilter(kind, checkedTypes()).toStdString();
        // SIT next to the first user column; SET outermost.
        const int before = kind == Set && n != 0 ? -1 : 0;
        const QColor colour = picker->currentColor();
        for (const int w : targets()) {
            SglMultiColArea *a = area(w);
            SglDataSrc *source = a ? cloneSource(w, -a->skipCount()) : nullptr;
            if (!source)
                continue;
            // Leading columns are the dialog's: the track script only hears of user columns.
            a->insertColumn(before, source);
            // The new column is still addressed by its number from before the skip count grows.
            // Adding SIT with SET present writes to 0, and raising the count then makes that
            // column -1 and moves SET from -1 to -2.
            a->setColumnFilter(before, filter);
            a->setColumnSize(before, kOverlapWidth, true);
            a->setSkipCount(a->skipCount() + 1);
            SgTextArea *head = header(w);
            if (head && head->inherits("SglMultiColTextArea")) {
                auto *multi = static_cast<SglMultiColTextArea *>(head);
                // The header is written after the skip count has changed, so it uses the final
                // number, one lower: -1 for the value 0 and -2 for the value -1.
                const int column = before - 1;
                multi->setColumnTitle(column, (kind == Sit ? tr("SIT") : tr("SET")).toStdString());
                multi->setColumnVerticalTitle(column, true);
            }
            if (SgPalette *palette = source->palette())
                palette->setFixedColor(SgColor(colour.red(), colour.green(), colour.blue()));
        }
    } else {
        const int column = overlapColumn(kind);
        if (column != 0) {
            for (const int w : targets()) {
                SglMultiColArea *a = area(w);
                if (!a || -column > a->skipCount())
                    continue;
                // The column is removed while the old skip count still gives its negative number a
                // meaning; lowering the count first would shift the numbering.
                a->removeColumn(column);
                a->setSkipCount(a->skipCount() - 1);
            }
        }
    }
    // Either way the column is drawn at once, its colour included.
    redraw();
    picker->setEnabled(on);
    emit statusChanged();
}

void PdmvConfigLayerTypes::layerOverlapColorChanged(const QColor &colour)
{
    if (m_updating)
        return;
    const OverlapKind kind = sender() == layerOverlapInsideStyleBtn ? Sit : Set;
    const int column = overlapColumn(kind);
    // Without an overlap column there is nothing to colour. The picker keeps its colour, which
    // layerOverlapChanged reads when the overlap is switched on.
    if (column == 0)
        return;
    for (const int w : targets()) {
        SglMultiColArea *a = area(w);
        SglDataSrc *source = a && -column <= a->skipCount() ? a->columnData(column) : nullptr;
        if (source && source->palette())
            source->palette()->setFixedColor(SgColor(colour.red(), colour.green(), colour.blue()));
    }
    emit statusChanged();
    redraw();
}
