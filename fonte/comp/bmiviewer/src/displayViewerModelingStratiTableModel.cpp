/*
 * Keeps a stratigraphy table as one list of texts per column and moves it between a curve group,
 * Qt views and undo commands. Loading fills the cells from the index and the curves; the last row
 * is the base, which holds a top, a name and an ID but no layer data. Base and thickness have no
 * cells and are worked out from neighbouring tops. An edit through setData is checked and then
 * passed to a command instead of being stored there. Writing converts the texts to storage units
 * and skips columns unchanged since the last write. The completeness and consistency checks read
 * the group, so they see edits only after pdmWrite.
 */
#include "displayViewerModelingStratiTableModel.h"

#include "bmiRun.h"
#include "commandStratiTable.h"
#include "lithology.h"
#include "lithologyManagerBase.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmIndex.h"
#include "pdmuUndoManager.h"
#include "qtNumberText.h"

#include <QBrush>
#include <QClipboard>
#include <QColor>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

using Model = DisplayViewerModelingStratiTableModel;

const int kTag = 2;
// These groups drive loading, alignment, comparison and writing. A text column must be backed by a
// text curve and a numeric one by a numeric curve, because fillCells and pdmWrite cast without
// testing the result.
const QList<int> kTextColumns = {Model::NameColumn, Model::StyleColumn, Model::ElementColumn, Model::KineticsColumn};
// Top and ID are left out on purpose: the top lives in the index, and the ID is truncated to a
// whole number when written.
const QList<int> kNumericColumns = {Model::ErodedColumn, Model::DepositionBeginColumn, Model::DepositionEndColumn,
                                    Model::ErosionBeginColumn, Model::ErosionEndColumn, Model::LithologyColumn};
// Columns that change unit together. Base and thickness belong here although they have no cells,
// since their headers show a unit too.
const QList<int> kLengthColumns = {Model::TopColumn, Model::BaseColumn, Model::ThicknessColumn, Model::ErodedColumn};
const QList<int> kAgeColumns = {Model::DepositionBeginColumn, Model::DepositionEndColumn, Model::ErosionBeginColumn,
                                Model::ErosionEndColumn};
// Copying names its data with these strings and pasting looks them up again, so both sides must
// use the same constants.
const QString kLithologyMime = QStringLiteral("application/x-qt-windows-mime;value=\"lithologyId\"");
const QString kStyleMime = QStringLiteral("application/x-qt-windows-mime;value=\"sgStyle\"");

void warn(const QString &text)
{
    QMessageBox::warning(nullptr, QObject::tr("Aviso..."), text, QMessageBox::Ok);
}

bool isFilled(const QString &text)
{
    return !text.isEmpty();
}

} // namespace

DisplayViewerModelingStratiTableModel::DisplayViewerModelingStratiTableModel(PdmDataManager *dataManager,
                                                                             LithologyManagerBase *lithologyManager,
                                                                             const PdmSharedCurveGroup &group,
                                                                             QWidget *parent)
    : DisplayViewerModelingTableBaseModel(dataManager, group, parent), m_lithologyManager(lithologyManager)
{
    // A null group gives a null index, which loadData refuses; the table then ends up with no rows
    // and no columns.
    m_index = group ? group->index() : PdmSharedIndex();
    m_titles = bmiStratigraphyColumnTitles();
    // A failed load may have filled some curves already; the zero counts keep data() from reading
    // cells for them.
    if (!loadData()) {
        m_rowCount = 0;
        m_columnCount = 0;
    }
}

DisplayViewerModelingStratiTableModel::~DisplayViewerModelingStratiTableModel() = default;

const QString &DisplayViewerModelingStratiTableModel::sourceRockElement()
{
    static const QString name = QStringLiteral("Rocha Geradora");
    return name;
}

const QStringList &DisplayViewerModelingStratiTableModel::elementNames()
{
    // Marked so that their English is kept with the viewer's texts.
    static const char *const marked[] = {QT_TRANSLATE_NOOP("ElementComboBoxDelegate", "Rocha Geradora"),
                                         QT_TRANSLATE_NOOP("ElementComboBoxDelegate", "Rocha Reservatório"),
                                         QT_TRANSLATE_NOOP("ElementComboBoxDelegate", "Rocha Selante"),
                                         QT_TRANSLATE_NOOP("ElementComboBoxDelegate", "Rocha Sobreposta"),
                                         QT_TRANSLATE_NOOP("ElementComboBoxDelegate", "Rocha Sotoposta"),
                                         QT_TRANSLATE_NOOP("ElementComboBoxDelegate", "Indefinido")};
    // Built once, on the first call. The entries are the stored Portuguese names, not
    // translations, so comparisons do not depend on the interface language.
    static const QStringList names = [] {
        QStringList list;
        for (const char *text : marked)
            list << QString::fromUtf8(text);
        return list;
    }();
    return names;
}

QString DisplayViewerModelingStratiTableModel::shownElement(const QString &stored)
{
    // A text without a translation in this context comes back as it is, so a free text can pass
    // through here too.
    return QCoreApplication::translate("ElementComboBoxDelegate", stored.toUtf8().constData());
}

QString DisplayViewerModelingStratiTableModel::storedElement(const QString &text)
{
    // Accepts the stored name as well as its shown translation, so text copied from either form
    // finds the same entry. Anything else is returned unchanged.
    for (const QString &name : elementNames()) {
        if (text == name || text == shownElement(name))
            return name;
    }
    return text;
}

bool DisplayViewerModelingStratiTableModel::nameTaken(int row, const QString &name) const
{
    // The new name is compared with the stored and the shown form of the others, since cellText
    // translates names as well and two rows could otherwise look alike. The row itself is skipped,
    // and an empty name matches another empty one.
    const QStringList names = m_cells.value(NameColumn);
    for (int other = 0; other < names.size(); ++other) {
        if (other != row && (names.at(other) == name || shownElement(names.at(other)) == name))
            return true;
    }
    return false;
}

QString DisplayViewerModelingStratiTableModel::numberText(double value)
{
    // The shortest text that reads back as the same double.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

bool DisplayViewerModelingStratiTableModel::readNumber(const QString &text, double *value)
{
    // The cells' own texts read at once; what the user types goes through the number reader.
    bool ok = false;
    // This reading ignores the locale, as numberText does when it writes. It also takes texts such
    // as "nan" and "inf", hence the finite test below. The output may be overwritten even when the
    // answer is false, so callers must rely on the answer.
    const double quick = text.toDouble(&ok);
    if (ok) {
        *value = quick;
        return std::isfinite(quick);
    }
    // Blank text is not a number. This is what keeps an empty cell apart from a cell holding 0.
    return !text.trimmed().isEmpty() && qtReadNumber(text.trimmed(), value) && std::isfinite(*value);
}

QString DisplayViewerModelingStratiTableModel::idKey() const
{
    // One numbering per group. loadData and insertRows must build the same key, or new rows would
    // not continue the numbering found at load.
    return QStringLiteral("StratiID_%1").arg(m_group ? m_group->id() : PdmId());
}

bool DisplayViewerModelingStratiTableModel::loadCurve(int column, const QString &name, bool numeric)
{
    // A curve enters m_curves only after it was found, has the expected kind and loaded its data.
    // Later casts in this class count on that order.
    const PdmSharedCurve curve = m_group->curve(name);
    if (!curve) {
        warn(tr("Grupo de curva nao possui a curva [%1].").arg(name));
        return false;
    }
    const bool isNumeric = qobject_cast<PdmNumericCurve *>(curve.data()) != nullptr;
    const bool isText = qobject_cast<PdmTextCurve *>(curve.data()) != nullptr;
    if ((numeric && !isNumeric) || (!numeric && !isText)) {
        warn(tr("Curva tem tipo errado."));
        return false;
    }
    QString error;
    if (!curve->loadData(&error)) {
        warn(tr("Erro carregando dados da curva %1:\n%2").arg(curve->name(), error));
        return false;
    }
    m_curves.insert(column, curve);
    return true;
}

bool DisplayViewerModelingStratiTableModel::loadData()
{
    // Every way out below must call endResetModel, including the failures, or attached views would
    // stay in the middle of a reset.
    beginResetModel();
    QString error;
    auto *index = m_index ? qobject_cast<PdmNumericIndex *>(m_index.data()) : nullptr;
    if (!index || !index->loadData(&error)) {
        warn(tr("Erro carregando dados do index %1:\n%2").arg(m_index ? m_index->name() : QString(), error));
        endResetModel();
        return false;
    }
    m_curves.clear();
    const QList<std::pair<int, std::pair<const char *, bool>>> curves = {
        {IdColumn, {"ID", true}},
        {NameColumn, {"Name", false}},
        {StyleColumn, {"Style", false}},
        {ErodedColumn, {"Eroded Thickness", true}},
        {DepositionBeginColumn, {"Deposition Age Begin", true}},
        {DepositionEndColumn, {"Deposition Age End", true}},
        {ErosionBeginColumn, {"Erosion Age Begin", true}},
        {ErosionEndColumn, {"Erosion Age End", true}},
        {LithologyColumn, {"Lithology", true}},
        {ElementColumn, {"Element", false}},
        {KineticsColumn, {"Kinetics", false}}};
    for (const auto &c : curves) {
        if (!loadCurve(c.first, QString::fromLatin1(c.second.first), c.second.second)) {
            endResetModel();
            return false;
        }
    }
    auto *ids = qobject_cast<PdmNumericCurve *>(m_curves.value(IdColumn).data());
    // The flag lets the first valid ID set the maximum whatever its sign: for -5 and -3 the result
    // is -3, where a plain start at 0 would give 0.
    double largest = 0;
    bool any = false;
    for (qsizetype i = 0; i < ids->size(); ++i) {
        if (ids->isNa(i) || !std::isfinite(ids->value(i)))
            continue;
        largest = any ? std::max(largest, ids->value(i)) : ids->value(i);
        any = true;
    }
    if (!any)
        largest = ids->hasNa() ? ids->naValue() : 0;
    // The generator is set to the highest ID read, with decimals cut off, so that rows added later
    // are numbered from there.
    if (m_dataManager && m_dataManager->idGenerator())
        m_dataManager->idGenerator()->set(idKey(), int(std::trunc(largest)));
    // Both counts must be set before fillCells, which loops over the rows and finds the base row
    // from the count.
    m_columnCount = int(m_titles.size());
    m_rowCount = int(index->size());
    // What is stored is read again: the next write rewrites every column.
    m_written.clear();
    m_writtenUnits.clear();
    fillCells();
    m_units.clear();
    // Top, base and thickness share the unit of the index; ages and eroded thickness each bring
    // that of their own curve. Columns without an entry get a default unit in the header.
    for (int c : {TopColumn, BaseColumn, ThicknessColumn})
        m_units.insert(c, index->unit());
    for (int c : kAgeColumns + QList<int>{ErodedColumn})
        m_units.insert(c, qobject_cast<PdmNumericCurve *>(m_curves.value(c).data())->unit());
    endResetModel();
    return true;
}

void DisplayViewerModelingStratiTableModel::fillCells()
{
    m_cells.clear();
    auto *index = qobject_cast<PdmNumericIndex *>(m_index.data());
    // The base row closes the last layer. Whatever the curves hold there is shown as empty, except
    // for the top, the ID and the name.
    const int last = m_rowCount - 1;
    for (int row = 0; row < m_rowCount; ++row) {
        m_cells[TopColumn] << (index->isNa(row) ? QString() : numberText(index->value(row)));
        auto *ids = qobject_cast<PdmNumericCurve *>(m_curves.value(IdColumn).data());
        m_cells[IdColumn] << (row < ids->size() && !ids->isNa(row) ? numberText(ids->value(row)) : QString());
        for (int c : kNumericColumns) {
            auto *curve = qobject_cast<PdmNumericCurve *>(m_curves.value(c).data());
            // The size is tested before the curve is read, so a curve shorter than the index
            // yields empty cells for the missing rows.
            const bool empty = row == last || row >= curve->size() || curve->isNa(row)
                            || !std::isfinite(curve->value(row));
            m_cells[c] << (empty ? QString() : numberText(curve->value(row)));
        }
        for (int c : kTextColumns) {
            auto *curve = qobject_cast<PdmTextCurve *>(m_curves.value(c).data());
            const QString stored = row < curve->size() ? curve->value(row) : QString();
            // An empty text keeps its own kind (null or empty): a rewrite changes no byte of it.
            if (stored.isEmpty()) {
                m_cells[c] << stored;
                continue;
            }
            // The row is within the curve here, because a text outside it was taken as empty
            // above.
            const bool empty = (row == last && c != NameColumn) || curve->isNa(row);
            m_cells[c] << (empty ? QString() : stored);
        }
    }
}

QString DisplayViewerModelingStratiTableModel::cellText(int row, int column, bool edit) const
{
    const int last = m_rowCount - 1;
    double number = 0;
    switch (column) {
    case LithologyColumn: {
        const QString text = cell(row, column);
        if (!readNumber(text, &number))
            return QString();
        const int code = int(number);
        // Tested before the catalogue lookup, since a reserved code stands for a mixture and needs
        // no entry there.
        if (Lithology::isReserved(code))
            return tr("Litologia misturada");
        if (!isKnownLithology(code))
            // A code the catalogue lost stays in the cell until the user changes it.
            return tr("Litologia desconhecida (%1)").arg(text);
        // The catalogue keeps the Portuguese name; the table shows it in the interface language.
        return Lithology::leafName(Lithology::displayName(m_lithologyManager->lithologiesId2Name().value(code)));
    }
    case StyleColumn:
        // The style is not shown as text; its stored form is available through Qt::UserRole.
        return QString();
    case BaseColumn:
    case ThicknessColumn: {
        // A layer ends where the next one begins. Tops of 1000 and 1250.5 give the first row a
        // base of 1250.5 and a thickness of 250.5. The base row has neither, and a missing top
        // leaves the cell blank instead of counting as 0.
        double top = 0;
        double next = 0;
        if (row >= last || !readNumber(cell(row + 1, TopColumn), &next))
            return QString();
        if (column == BaseColumn)
            return edit ? numberText(next) : QString::number(next, 'g', 6);
        if (!readNumber(cell(row, TopColumn), &top))
            return QString();
        return edit ? numberText(next - top) : QString::number(next - top, 'g', 6);
    }
    case NameColumn:
    case ElementColumn:
    case KineticsColumn:
        return QCoreApplication::translate("ElementComboBoxDelegate", cell(row, column).toUtf8().constData());
    default:
        if (!readNumber(cell(row, column), &number))
            return QString();
        // Display rounds; editing shows the value as it is kept.
        return edit ? numberText(number) : QString::number(number, 'g', 6);
    }
}

// The lithology's pattern in a 20 x 15 swatch (its colour when it has no pattern).
QVariant DisplayViewerModelingStratiTableModel::cellDecoration(int row) const
{
    double number = 0;
    if (!readNumber(cell(row, LithologyColumn), &number))
        return QVariant();
    const int code = int(number);
    const QSize size(20, 15);
    // Mixtures have an icon of their own and are handled before the catalogue, which need not hold
    // their codes.
    if (Lithology::isReserved(code))
        return Lithology::mixLithologyIcon(size);
    if (!m_lithologyManager || !m_lithologyManager->lithologyMap().contains(code))
        return QVariant();
    const Lithology &lithology = m_lithologyManager->lithologyMap()[code];
    QPixmap swatch(size);
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    LithologyPattern *pattern = m_lithologyManager->pattern(lithology.patternName());
    // A missing pattern and one without an image both fall back to the plain colour.
    if (pattern && !pattern->image().isNull())
        painter.fillRect(swatch.rect(), QBrush(pattern->image()));
    else
        painter.fillRect(swatch.rect(), lithology.color());
    // drawRect with a one-pixel pen covers one pixel more than its size, so 19 by 14 puts the
    // frame on the outer pixels of the 20 by 15 swatch.
    painter.drawRect(0, 0, 19, 14);
    return swatch;
}

QBrush DisplayViewerModelingStratiTableModel::cellBackground(int row, int column) const
{
    static const QBrush white(Qt::white);
    static const QBrush peach(QColor(255, 218, 185));
    static const QBrush grey(QColor(235, 235, 235));
    // Peach asks for a value, grey marks a cell that takes none, and white means filled or
    // optional. The grey cases follow the same conditions as flags(), so a change in one belongs
    // in the other.
    const bool base = row == m_rowCount - 1;
    const auto filled = [&](int c) { return isFilled(cell(row, c)) ? white : peach; };
    if (column == BaseColumn || column == ThicknessColumn)
        return grey;
    if (column == TopColumn)
        return filled(column);
    if (base)
        return column == NameColumn ? white : grey;
    if (column == ErodedColumn)
        return white;
    double eroded = 0;
    double value = 0;
    if (column == ErosionBeginColumn || column == ErosionEndColumn) {
        // Erosion ages matter only where something was eroded. With an eroded thickness of 0 or an
        // empty one they are grey; with 12 they turn peach until an age of 0 or more is entered.
        if (!readNumber(cell(row, ErodedColumn), &eroded) || eroded <= 0)
            return grey;
        return readNumber(cell(row, column), &value) && value >= 0 ? white : peach;
    }
    if (column == KineticsColumn)
        return cell(row, ElementColumn) == sourceRockElement() ? filled(column) : grey;
    // A code missing from the catalogue stays peach although the cell is filled.
    if (column == LithologyColumn && readNumber(cell(row, column), &value) && !isKnownLithology(int(value)))
        return peach;
    return filled(column);
}

QVariant DisplayViewerModelingStratiTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rowCount || index.column() >= m_columnCount)
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return cellText(row, column, false);
    case Qt::EditRole:
        return cellText(row, column, true);
    case Qt::DecorationRole:
        return column == LithologyColumn ? cellDecoration(row) : QVariant();
    case Qt::TextAlignmentRole: {
        Qt::Alignment horizontal = Qt::AlignRight;
        if (kTextColumns.contains(column))
            horizontal = Qt::AlignHCenter;
        else if (column == LithologyColumn)
            horizontal = Qt::AlignLeft;
        // The flags are wrapped because QVariant has no plain constructor for a combination of
        // alignments.
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole:
        return cellBackground(row, column);
    case Qt::UserRole: {
        // Gives the raw code, where the display role gives a name. internalDataType copies this
        // value.
        double code = 0;
        if (column == LithologyColumn)
            return readNumber(cell(row, column), &code) ? QVariant(code) : QVariant();
        if (column == StyleColumn)
            return row == m_rowCount - 1 ? QString() : cell(row, column);
        return QVariant();
    }
    default:
        return QVariant();
    }
}

Qt::ItemFlags DisplayViewerModelingStratiTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return f;
    f.setFlag(Qt::ItemIsEnabled, m_enabled);
    const int row = index.row();
    const int column = index.column();
    double eroded = 0;
    bool editable = true;
    // The base row accepts a name and a top, matching what fillCells keeps for it.
    if (row == m_rowCount - 1)
        editable = column == NameColumn || column == TopColumn;
    else if (column == BaseColumn || column == ThicknessColumn)
        editable = false;
    else if (column == ErosionBeginColumn || column == ErosionEndColumn)
        editable = readNumber(cell(row, ErodedColumn), &eroded) && eroded > 0;
    else if (column == KineticsColumn)
        editable = cell(row, ElementColumn) == sourceRockElement();
    // setData does not consult this flag. Views respect it by themselves, and setDataBaseModel
    // tests it before writing.
    f.setFlag(Qt::ItemIsEditable, editable);
    return f;
}

bool DisplayViewerModelingStratiTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_rowCount || index.column() > KineticsColumn)
        return false;
    const int row = index.row();
    const int column = index.column();
    // The text is normalised first, then compared with the old one, then checked, and only then
    // turned into a command. In this way an edit that changes nothing leaves no undo step.
    const QString old = cell(row, column);
    QVariant v = value;
    if (column == NameColumn)
        v = value.toString().trimmed();
    // An element typed, pasted or chosen as shown is stored as the run reads it.
    if (column == ElementColumn && role == Qt::EditRole)
        v = storedElement(value.toString());
    const QString text = v.toString();
    // Text columns and empty cells compare as text. A filled numeric cell is compared by value
    // further down, so that 10 and 10.0 count as the same.
    if (kTextColumns.contains(column) || old.isEmpty()) {
        if (text == old)
            return false;
        if (column == NameColumn && nameTaken(row, text))
            return refuseEdit(tr("Já existe outra camada estratigráfica com o nome \"%1\".").arg(text));
    }
    // Clearing a numeric cell skips this check and goes on to the command's own rules.
    if (!kTextColumns.contains(column) && !text.isEmpty()) {
        double number = 0;
        double before = 0;
        if (!readNumber(text, &number))
            return refuseEdit(typedRefusal(column, text, role));
        if (readNumber(old, &before) && before == number)
            return false;
    }
    // A value the command's rules refuse builds nothing.
    if (!CommandStratiTableEdit::accepts(this, row, column, v, role))
        return refuseEdit(typedRefusal(column, text, role));
    // During a table edition the command is attached to the open one and is not pushed, so that a
    // paste over many cells can be undone as a whole. Outside an edition each edit is pushed by
    // itself.
    if (m_edition) {
        new CommandStratiTableEdit(this, row, column, v, role, m_edition, nullptr, kTag);
    } else {
        PdmuUndoManager::instance()->pushCommand(
            new CommandStratiTableEdit(this, row, column, v, role, nullptr, m_parentWidget.data(), kTag));
    }
    emit dataChanged(index, index);
    return true;
}

QVariant DisplayViewerModelingStratiTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Row headers count from 1, as do the row numbers in the paste messages.
    if (orientation == Qt::Vertical || m_titles.isEmpty())
        return section + 1;
    const QString title = m_titles.value(section);
    const Unit unit = m_units.value(section);
    if (unit.isKnown())
        return QStringLiteral("%1\n[%2]").arg(title, unit.symbol());
    return title;
}

bool DisplayViewerModelingStratiTableModel::insertRows(int row, int count, const QModelIndex &)
{
    if (count <= 0)
        return true;
    // The range is not checked: the row must lie between 0 and the current row count, as the lists
    // are inserted into directly.
    beginInsertRows(QModelIndex(), row, row + count - 1);
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c <= IdColumn; ++c) {
            // These two have no lists; indexing m_cells with them would create empty ones.
            if (c == BaseColumn || c == ThicknessColumn)
                continue;
            m_cells[c].insert(row, QString());
        }
        // All rows go in at the same position and push the earlier ones down. With three rows
        // inserted at 5, the first ID drawn ends at row 7 and the last at row 5. Without a
        // generator the ID is 0.
        const int id = m_dataManager && m_dataManager->idGenerator() ? m_dataManager->idGenerator()->next(idKey()) : 0;
        m_cells[IdColumn][row] = QString::number(id);
        ++m_rowCount;
    }
    endInsertRows();
    return true;
}

bool DisplayViewerModelingStratiTableModel::removeRows(int row, int count, const QModelIndex &)
{
    // An empty or out-of-range request changes nothing and still answers true.
    if (count <= 0 || row < 0 || row + count > m_rowCount)
        return true;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    for (int i = 0; i < count; ++i) {
        // The same position is removed each time, because the following rows move up. The size
        // test allows for columns that hold fewer texts than there are rows.
        for (auto it = m_cells.begin(); it != m_cells.end(); ++it) {
            if (row < it->size())
                it->removeAt(row);
        }
        --m_rowCount;
    }
    endRemoveRows();
    return true;
}

bool DisplayViewerModelingStratiTableModel::canAddRows(QWidget *, const QModelIndex &, int &count, QString &)
{
    // New rows go in front of the base so that it stays last: with 10 rows they start at position
    // 9. An empty table starts at 0.
    const int at = m_rowCount > 0 ? m_rowCount - 1 : 0;
    // The command is handed to the open edition and is not pushed here, so beginTableEdition has
    // to be called before.
    new CommandStratiTableAddRemRow(false, this, at, count, {}, m_edition, nullptr, kTag);
    return true;
}

bool DisplayViewerModelingStratiTableModel::internalDataType(const QModelIndex &index, QString &mimeType,
                                                             QVariant &value)
{
    if (index.column() != StyleColumn && index.column() != LithologyColumn)
        return false;
    mimeType = index.column() == StyleColumn ? kStyleMime : kLithologyMime;
    // Each copied value is led by the separator, so code 12 becomes "@12". An empty cell gives a
    // lone "@" and so keeps its place in the sequence.
    value = QStringLiteral("@") + data(index, Qt::UserRole).toString();
    return true;
}

bool DisplayViewerModelingStratiTableModel::setDataBaseModel(const QModelIndex &index, const QString &value,
                                                             const QMap<QString, QByteArray> &internalData,
                                                             QString &error)
{
    // Must be tested here, since setData would go on without looking at the flags.
    if (!(flags(index) & Qt::ItemIsEditable)) {
        error = tr("Não é possível alterar dados de células não editáveis");
        return false;
    }
    // A refused cell answers false with a text that names it, so that the paste's summary lists
    // every cell left as it was; a value the cell already holds is no refusal.
    const auto write = [&](const QString &text, int role) {
        // The flag marks the write as part of a paste and is lowered straight afterwards, so that
        // it does not affect typed edits.
        m_pasting = true;
        const bool written = setData(index, text, role);
        m_pasting = false;
        if (written)
            return true;
        error = pasteRefusal(index, text);
        return error.isEmpty();
    };
    // An empty text without internal data clears the cell; with internal data the value is taken
    // from there.
    if (value.isEmpty() && internalData.isEmpty())
        return write(QString(), Qt::EditRole);
    const int column = index.column();
    if (column == StyleColumn || column == LithologyColumn) {
        const QString mime = column == StyleColumn ? kStyleMime : kLithologyMime;
        if (internalData.contains(mime)) {
            const QList<QByteArray> pieces = internalData.value(mime).split('@');
            // Consecutive cells take consecutive pieces. The count is kept per format across calls
            // and restarts when beginTableEdition clears it; once the pieces run out, further
            // cells are left as they are.
            int &used = m_pasteCounters[mime];
            if (used >= pieces.size())
                return false;
            const QString piece = QString::fromUtf8(pieces.at(used++));
            return write(piece, column == StyleColumn ? Qt::EditRole : Qt::UserRole);
        }
        // Plain text pasted here is taken as a lithology code, not as a name, hence the role.
        if (column == LithologyColumn)
            return write(value, Qt::UserRole);
    }
    return write(value, Qt::EditRole);
}

QString DisplayViewerModelingStratiTableModel::typedRefusal(int column, const QString &text, int role) const
{
    double number = 0;
    const bool isNumber = readNumber(text, &number);
    // Relies on the order of the column enumeration: the range from eroded thickness up to, but
    // not including, lithology must hold just the values that cannot be negative.
    const bool positive = column >= ErodedColumn && column < LithologyColumn;
    if (positive && (!isNumber || number < 0))
        return tr("O valor \"%1\" não é um número maior ou igual a zero.").arg(text);
    if ((column == TopColumn || (column == LithologyColumn && role == Qt::UserRole)) && !isNumber)
        return tr("O valor \"%1\" não é um número.").arg(text);
    // An empty text means that there is no message for this case. A top of -5 ends here, as tops
    // may be negative, while -5 as eroded thickness is answered above.
    return QString();
}

QString DisplayViewerModelingStratiTableModel::pasteRefusal(const QModelIndex &index, const QString &value) const
{
    const int row = index.row();
    const int column = index.column();
    const QString old = cell(row, column);
    // Trimmed like setData does, or a name pasted with spaces around it would look like a refused
    // change.
    const QString text = column == NameColumn ? value.trimmed() : value;
    double number = 0;
    double before = 0;
    const bool isNumber = readNumber(text, &number);
    // Repeats the comparison of setData to tell "nothing to change" from "refused", as both come
    // back as false. Pasting 10.0 over 10 gives no message.
    if (text == old || (isNumber && readNumber(old, &before) && before == number))
        return QString();
    if (column == NameColumn)
        return tr("Não foi possível alterar o nome de certas camadas estratigraficas, porque já existem outras camadas com o mesmo nome.");
    // The titles of two lines are named on one.
    const QString title = m_titles.value(column).simplified();
    if (column >= ErodedColumn && column < LithologyColumn)
        return tr("O valor \"%1\" não foi colado na célula da linha %2 e coluna '%3': não é um número maior ou igual a "
                  "zero.")
            .arg(text)
            .arg(row + 1)
            .arg(title);
    if (column == TopColumn || column == LithologyColumn)
        return tr("O valor \"%1\" não foi colado na célula da linha %2 e coluna '%3': não é um número.")
            .arg(text)
            .arg(row + 1)
            .arg(title);
    return tr("O valor \"%1\" não foi colado na célula da linha %2 e coluna '%3'.").arg(text).arg(row + 1).arg(title);
}

bool DisplayViewerModelingStratiTableModel::nextColumn(QModelIndex &index, QAbstractItemModel *model)
{
    if (!index.isValid() || index.column() + 1 >= m_columnCount)
        return false;
    // The index is made by the given model when there is one, so a proxy can walk its own cells,
    // but the limit is that of this table. On false the index is left as it was.
    index = (model ? model : this)->index(index.row(), index.column() + 1);
    return true;
}

bool DisplayViewerModelingStratiTableModel::nextRow(QModelIndex &index, int column, QAbstractItemModel *model)
{
    if (!index.isValid() || index.row() + 1 >= m_rowCount)
        return false;
    // The column is passed in so that a paste can return to its starting column on each new row.
    index = (model ? model : this)->index(index.row() + 1, column);
    return true;
}

bool DisplayViewerModelingStratiTableModel::supportDataType(const QClipboard *clipboard, QString &error)
{
    const QMimeData *mime = clipboard ? clipboard->mimeData() : nullptr;
    // One accepted format is enough. Without a clipboard or its data the answer is the error text
    // below.
    if (mime && (mime->hasFormat(QStringLiteral("text/plain")) || mime->hasFormat(kLithologyMime)
                 || mime->hasFormat(kStyleMime)))
        return true;
    error = tr("Tabela não suporta esse tipo de dados.");
    return false;
}

void DisplayViewerModelingStratiTableModel::beginTableEdition()
{
    // A second call keeps the open edition and the paste counters, so pieces already used are not
    // handed out again.
    if (m_edition)
        return;
    m_pasteCounters.clear();
    m_edition = new CommandStratiTable(tr("Edição na tabela"), nullptr, m_parentWidget.data(), kTag);
    // The slot is looked up by name because the parent is known here only as a QWidget; a parent
    // without it is not connected.
    if (m_parentWidget && m_parentWidget->metaObject()->indexOfSlot("updateStratiTableState()") >= 0)
        connect(m_edition, SIGNAL(actionDone()), m_parentWidget.data(), SLOT(updateStratiTableState()));
}

void DisplayViewerModelingStratiTableModel::setColumnUnit(int column, const Unit &from, const Unit &to)
{
    QList<int> columns;
    if (kLengthColumns.contains(column))
        columns = kLengthColumns;
    else if (kAgeColumns.contains(column))
        columns = kAgeColumns;
    // Values and headers change together, so the whole layout is announced. The marker widget
    // listens to layoutChanged and re-reads the tops in the new unit.
    emit layoutAboutToBeChanged();
    for (int c : columns) {
        // Base and thickness stop here, having no cells, and only take the new unit. Going from
        // metres to feet, a top of 1000 becomes about 3280.84 and the derived values follow from
        // it.
        if (m_cells.contains(c)) {
            // Converted on the kept doubles: no rounding builds up.
            QStringList &texts = m_cells[c];
            for (QString &text : texts) {
                double number = 0;
                if (readNumber(text, &number))
                    text = numberText(from.convertTo(number, to));
            }
        }
        m_units.insert(c, to);
    }
    emit layoutChanged();
    emit headerDataChanged(Qt::Horizontal, 0, IdColumn);
}

void DisplayViewerModelingStratiTableModel::sortTableAscending()
{
    // The base row is kept out of the sort. A table holding just the base has nothing to order.
    const int layers = m_rowCount - 1;
    if (layers < 1)
        return;
    emit layoutAboutToBeChanged();
    auto *eroded = qobject_cast<PdmNumericCurve *>(m_curves.value(ErodedColumn).data());
    // Key for layers without a readable top, so that they still get a definite place in the order.
    const double absent = eroded && eroded->hasNa() ? eroded->naValue() : -99999.0;
    struct Row
    {
        double key;
        QString joined;
        int row;
    };
    QList<Row> rows;
    for (int r = 0; r < layers; ++r) {
        double key = 0;
        if (!readNumber(cell(r, TopColumn), &key))
            key = absent;
        QStringList texts;
        // The joined texts of all columns decide between equal tops. They compare as text, and
        // rows equal in both keep their order thanks to the stable sort.
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
            texts << it->value(r);
        rows.append({key, texts.join(QLatin1Char('/')), r});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        return a.key < b.key || (a.key == b.key && a.joined < b.joined);
    });
    // Rows are written to a copy while m_cells is still read, or moved texts would be overwritten
    // before use. The base row comes along with the copy.
    QMap<int, QStringList> sorted = m_cells;
    for (auto it = sorted.begin(); it != sorted.end(); ++it) {
        for (int r = 0; r < layers; ++r)
            (*it)[r] = m_cells.value(it.key()).value(rows.at(r).row);
    }
    m_cells = sorted;
    double lastTop = 0;
    double baseTop = 0;
    // The base may not lie above the deepest layer. With sorted tops of 1000 and 1500 and a base
    // at 1400 or empty, the base is set to 1500; a base at 1600 stays.
    if (readNumber(cell(layers - 1, TopColumn), &lastTop)
        && (!readNumber(cell(layers, TopColumn), &baseTop) || baseTop < lastTop))
        setCell(layers, TopColumn, cell(layers - 1, TopColumn));
    emit layoutChanged();
}

void DisplayViewerModelingStratiTableModel::pdmWrite()
{
    auto *index = qobject_cast<PdmNumericIndex *>(m_index.data());
    if (!m_group || !index || m_curves.isEmpty())
        return;
    PdmCurveGroupUpdateBlock block(m_group);
    QString error;
    const QMap<int, QStringList> &cells = m_cells;
    // The length of the top column decides how many rows are stored.
    const int n = int(cells.value(TopColumn).size());
    auto *ids = qobject_cast<PdmNumericCurve *>(m_curves.value(IdColumn).data());
    auto *names = qobject_cast<PdmTextCurve *>(m_curves.value(NameColumn).data());
    // The rows are rebuilt only when their number changed or the group holds curves of its own
    // besides the table's; then every column is rewritten.
    if (index->size() != n || m_group->curveList().size() != m_curves.size()) {
        m_group->clearRows(&error);
        // Forgetting what was written makes unchanged() false for every column, as the cleared
        // rows must all be filled again.
        m_written.clear();
        m_writtenUnits.clear();
        if (n == 0)
            return;
        m_group->appendRows(n, ids->naValue(), names->naValue(), &error);
    }
    if (n == 0)
        return;
    // A column holding what was last written, in the same unit, is left as it is stored.
    const auto unchanged = [&](int column) {
        const auto written = m_written.constFind(column);
        return written != m_written.cend() && *written == cells.value(column)
            && m_writtenUnits.value(column) == m_units.value(column);
    };
    // Converted here, to the storage unit: the shared vectors keep their work units.
    const auto toStorage = [](const QString &text, const Unit &from, const Unit &storage, double absent) {
        double number = 0;
        // Empty and unreadable cells take the caller's substitute: the curve's own absent value
        // for numeric columns, 0 for tops and IDs.
        if (!Model::readNumber(text, &number))
            return absent;
        return from.isNull() ? number : from.convertTo(number, storage);
    };
    // A column whose unit is the storage one is stored as it reads.
    const auto converter = [](const Unit &from, const Unit &storage) {
        // A default unit tells toStorage not to convert. Leaving equal units alone keeps the
        // stored numbers exactly as typed, without the rounding of a needless conversion.
        return from.isKnown() && storage.isKnown() && from.symbol() != storage.symbol() ? from : Unit();
    };
    if (!unchanged(TopColumn)) {
        const QStringList topCells = cells.value(TopColumn);
        const Unit topFrom = converter(m_units.value(TopColumn), index->unit());
        QVector<double> tops(n);
        for (int r = 0; r < n; ++r)
            tops[r] = toStorage(topCells.at(r), topFrom, index->unit(), 0.0);
        index->setData(tops);
    }
    for (int c : kNumericColumns) {
        if (unchanged(c))
            continue;
        auto *curve = qobject_cast<PdmNumericCurve *>(m_curves.value(c).data());
        const double absent = curve->naValue();
        const QStringList column = cells.value(c);
        // The lithology is a code, not a quantity, and must not go through a unit conversion.
        const Unit from = c == LithologyColumn ? Unit() : converter(m_units.value(c), curve->unit());
        const Unit storage = c == LithologyColumn ? Unit() : curve->unit();
        QVector<double> values(n);
        // A position past the end of the column reads as empty and is stored as absent.
        for (int r = 0; r < n; ++r)
            values[r] = toStorage(column.value(r), from, storage, absent);
        curve->setData(values);
    }
    if (!unchanged(IdColumn)) {
        const QStringList idCells = cells.value(IdColumn);
        QVector<double> idValues(n);
        for (int r = 0; r < n; ++r)
            idValues[r] = std::trunc(toStorage(idCells.value(r), Unit(), Unit(), 0.0));
        ids->setData(idValues);
    }
    for (int c : kTextColumns) {
        if (unchanged(c))
            continue;
        auto *curve = qobject_cast<PdmTextCurve *>(m_curves.value(c).data());
        const QStringList column = cells.value(c);
        QVector<QString> texts(n);
        for (int r = 0; r < n; ++r)
            texts[r] = column.value(r);
        curve->setData(texts);
    }
    // Shared with the cells until the next edit detaches the column it changes.
    m_written = m_cells;
    // Kept along with the texts, because the same text in another unit is a different stored
    // value.
    m_writtenUnits = m_units;
}

bool DisplayViewerModelingStratiTableModel::validateTable(QString &message, bool recompute)
{
    // Gives the last result without touching the message; callers that want the text must ask for
    // a new check.
    if (!recompute)
        return m_valid;
    m_valid = false;
    // An empty top is passed on as missing and not as 0, which would count as a real depth in the
    // order check.
    QVector<std::optional<double>> tops;
    for (const QString &text : m_cells.value(TopColumn)) {
        double number = 0;
        tops.append(readNumber(text, &number) ? std::optional<double>(number) : std::nullopt);
    }
    m_valid = bmiCheckAscendingCells(tops, m_titles.value(TopColumn), message);
    return m_valid;
}

bool DisplayViewerModelingStratiTableModel::checkCompleteness(QString &message, bool recompute)
{
    if (!recompute)
        return m_complete;
    // Works on the group, not on the cells, unlike validateTable. Edits must have gone through
    // pdmWrite to be seen.
    m_complete = bmiCheckStratigraphyComplete(m_group, m_titles, message);
    return m_complete;
}

bool DisplayViewerModelingStratiTableModel::checkConsistency(QString &message, bool recompute)
{
    if (!recompute)
        return m_consistent;
    m_consistent = bmiCheckStratigraphyConsistent(m_group, m_titles, message);
    return m_consistent;
}

QStringList DisplayViewerModelingStratiTableModel::columnCells(int column) const
{
    // Base and thickness, which have no cells, give an empty list.
    return m_cells.value(column);
}

void DisplayViewerModelingStratiTableModel::setColumnCells(int column, const QStringList &cells)
{
    // Replaces the raw texts without checks, signals or a new row count. The caller must keep the
    // length in step with the other columns and announce the change.
    m_cells.insert(column, cells);
}

void DisplayViewerModelingStratiTableModel::setUnitOnly(int column, const Unit &unit)
{
    // Changes the unit alone. To convert the values as well, use setColumnUnit.
    m_units.insert(column, unit);
}

LithologyManagerBase *DisplayViewerModelingStratiTableModel::lithologyManager() const
{
    return m_lithologyManager;
}

PdmSharedCurveGroup DisplayViewerModelingStratiTableModel::group() const
{
    return m_group;
}

bool DisplayViewerModelingStratiTableModel::isKnownLithology(int code) const
{
    // Reserved codes are known even without a manager; other codes need one that lists them.
    return Lithology::isReserved(code) || (m_lithologyManager && m_lithologyManager->lithologiesId2Name().contains(code));
}
