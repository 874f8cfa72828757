/*
 * Backs two editable kinetics tables: one with a column per component (name, proportion, frequency
 * factor, colour), the other with a row per activation energy, two columns per component and a
 * totals row. Both edit their own copies, hold numbers in stored units, and convert them in data()
 * for display and in setData() on entry. Typed and pasted text pass the same checks; m_pasting
 * decides whether a refusal is signalled or returned to the paste. Values are tied to components
 * by name, so component changes have to reach both models. Callers collect the result through
 * components(), dataTables() or dataTablesIfChanged().
 */
#include "bmiKineticsEditorModel.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "qtColorComboBox.h"
#include "qtDisplayPixmap.h"
#include "qtNumberText.h"
#include "unit.h"

#include <QClipboard>
#include <QColor>
#include <QCoreApplication>
#include <QMimeData>
#include <QPixmap>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Marks a number as missing. It is recognised by exact equality, so it has to be copied as it is
// and kept out of sums and unit conversions.
constexpr double kKinNa = -99999.0;
constexpr int kAlignLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kAlignRight = Qt::AlignRight | Qt::AlignVCenter;

// Both models and the free functions translate under this one context. The QT_TRANSLATE_NOOP marks
// around the literals have to name the same context, or the lookup finds no translation.
QString edTr(const char *text)
{
    return QCoreApplication::translate("BmiKineticsEditorModel", text);
}

// Besides kKinNa, both ends of the double range count as missing, because the data table gives
// them as energy to rows that have none yet.
bool kinMissing(double value)
{
    return value == kKinNa || value == DBL_MAX || value == -DBL_MAX;
}

// Stored -> display (or back with the units swapped); missing values and units without a
// conversion pass unchanged.
double kinConvert(double value, const QString &from, const QString &to)
{
    // The missing markers leave before the conversion: a scaled marker would no longer compare
    // equal and would be shown as a real number.
    if (kinMissing(value) || from == to || from.isEmpty() || to.isEmpty())
        return value;
    bool ok = false;
    const double converted = Unit(from).convertTo(value, Unit(to), &ok);
    return ok ? converted : value;
}

// Reads a typed number in the user's way (comma or point); false for any other text.
bool kinRead(const QVariant &value, double *number)
{
    // A value that already is a number skips the text parser, so no decimal separator is involved.
    // NaN and infinity are refused.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int) {
        *number = value.toDouble();
        return std::isfinite(*number);
    }
    return qtReadNumber(value.toString(), number);
}

// Why a typed proportion (kind 1) or frequency factor (kind 2) is refused, empty when it is
// fine; *stored is the value in the stored unit, missing for an empty cell.
QString kinValueRefusal(const QVariant &value, int kind, const QString &unit, double *stored)
{
    *stored = kKinNa;
    const QString text = value.toString().trimmed();
    // Empty text is accepted and leaves *stored missing, which is how a cell is cleared.
    if (text.isEmpty() && value.typeId() != QMetaType::Double)
        return QString();
    double number = 0;
    if (!kinRead(value, &number) || !std::isfinite(number))
        return edTr(QT_TRANSLATE_NOOP("BmiKineticsEditorModel", "O valor \"%1\" não é um número.")).arg(text);
    // The limits below apply to the stored unit, so the conversion comes first. If the display
    // unit is a fraction of one, a typed 0.5 becomes 50 and passes, while 2 becomes 200 and is
    // refused. A typed -99999 is negative and is refused for both kinds, so it cannot be mistaken
    // for a missing value.
    number = kinConvert(number, unit, BmiKinetics::columnUnit(kind));
    if (kind == 1 && (number < 0 || number > 100))
        return edTr(QT_TRANSLATE_NOOP("BmiKineticsEditorModel", "A proporção \"%1\" não está entre 0 e 100 %.")).arg(text);
    if (kind == 2 && number < 0)
        return edTr(QT_TRANSLATE_NOOP("BmiKineticsEditorModel", "O fator de frequência \"%1\" não pode ser negativo."))
            .arg(text);
    *stored = number;
    return QString();
}

} // namespace

// Qt maps a MIME name of this form to the native Windows clipboard format named in its value part.
QString kineticsColorMimeType()
{
    return QStringLiteral("application/x-qt-windows-mime;value=\"RRGGBB\"");
}

// Zero and missing values both give an empty text; the cell brush is what tells them apart. With
// format 'f', 12.5 gives "12.50"; with 'g' the 2 means significant digits, so 12345 gives
// "1.2e+04"; without a format six significant digits are kept.
QString formatKineticsValue(double value, char format)
{
    if (kinMissing(value) || std::fabs(value) < 1e-12)
        return QString();
    return format ? QString::number(value, format, 2) : QString::number(value, 'g', 6);
}

// Expects the value as displayed. That works for missing values too, since kinConvert() passes
// their markers through unchanged. The pattern is drawn for missing values, while base picks the
// light stripe.
QBrush kineticsCellBrush(bool base, double value)
{
    static const QColor light(224, 238, 255);
    static const QColor white(Qt::white);
    static const QColor missing(255, 127, 127);
    return qtPatternBrush(base ? light : white, missing, kinMissing(value) ? Qt::Dense6Pattern : Qt::NoBrush);
}

// ---- BmiKineticsEditorCompModel

BmiKineticsEditorCompModel::BmiKineticsEditorCompModel(const BmiKineticsModelPtr &model, QObject *parent)
    : QAbstractTableModel(parent), m_model(model), m_components(BmiKinetics::components(model))
{
    // Display units start equal to the stored ones, so nothing is converted until setHeaderData()
    // sets another unit.
    for (int r = 0; r < 4; ++r)
        m_units.insert(r, BmiKinetics::columnUnit(r));
}

BmiKineticsEditorCompModel::BmiKineticsEditorCompModel(const BmiKineticsTemplatePtr &item, QObject *parent)
    : QAbstractTableModel(parent), m_template(item)
{
    for (int r = 0; r < 4; ++r)
        m_units.insert(r, BmiKinetics::columnUnit(r));
    // The component list is still empty here, so no numbers are carried over and the template's
    // own values stand.
    fromTemplate(item);
}

// Takes names, colours and order from the template, but keeps the proportion and frequency factor
// already entered for a component of the same name. Components the template lacks are dropped with
// their numbers. It sends no model signals, so once views are attached it has to run inside a
// reset, as in setTemplate().
void BmiKineticsEditorCompModel::fromTemplate(const BmiKineticsTemplatePtr &item)
{
    QMap<QString, BmiKineticsCompInfo> current;
    for (const BmiKineticsCompInfo &c : std::as_const(m_components))
        current.insert(c.name, c);
    m_components.clear();
    for (BmiKineticsCompInfo c : BmiKinetics::components(item)) {
        const auto found = current.constFind(c.name);
        if (found != current.cend()) {
            c.proportion = found->proportion;
            c.freqFact = found->freqFact;
        }
        m_components.append(c);
    }
}

void BmiKineticsEditorCompModel::setEditable(bool editable)
{
    m_editable = editable;
}

void BmiKineticsEditorCompModel::setTemplate(const BmiKineticsTemplatePtr &item)
{
    beginResetModel();
    fromTemplate(item);
    endResetModel();
}

// Appends a gray component with both numbers missing. The name is stored as given, without a call
// to nameRefusal().
void BmiKineticsEditorCompModel::addComponent(const QString &name)
{
    const int column = int(m_components.size());
    beginInsertColumns(QModelIndex(), column, column);
    m_components.append({name, QColor(Qt::gray).name(), kKinNa, kKinNa});
    endInsertColumns();
}

void BmiKineticsEditorCompModel::removeComponent(int column)
{
    if (column < 0 || column >= m_components.size())
        return;
    beginRemoveColumns(QModelIndex(), column, column);
    m_components.removeAt(column);
    endRemoveColumns();
}

// Bad or equal positions are ignored. The signals cover the whole span between the two columns,
// although just its ends change: swapping 1 and 4 also refreshes 2 and 3.
void BmiKineticsEditorCompModel::swapComponents(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_components.size() || b >= m_components.size() || a == b)
        return;
    m_components.swapItemsAt(a, b);
    emit dataChanged(index(0, qMin(a, b)), index(3, qMax(a, b)));
    emit headerDataChanged(Qt::Horizontal, qMin(a, b), qMax(a, b));
}

// Returns the reason a name is refused, or an empty text when it can be used. The general name
// rules come last, after the empty and duplicate checks.
QString BmiKineticsEditorCompModel::nameRefusal(const QString &value) const
{
    if (value.isEmpty())
        return edTr(QT_TRANSLATE_NOOP("BmiKineticsEditorModel", "Não é possível apagar nomes de componentes"));
    // The component's own name counts too: retyping it changes nothing.
    if (componentNames().contains(value))
        return edTr(QT_TRANSLATE_NOOP("BmiKineticsEditorModel",
                                      "Não foi possível alterar o nome do componente para \"%1\", porque já existe "
                                      "um componente com esse nome."))
            .arg(value);
    return BmiKinetics::nameProblem(value);
}

QStringList BmiKineticsEditorCompModel::componentNames() const
{
    QStringList names;
    for (const BmiKineticsCompInfo &c : m_components)
        names << c.name;
    return names;
}

QList<BmiKineticsCompInfo> BmiKineticsEditorCompModel::componentList() const
{
    return m_components;
}

// Fills the list in either case; the return value tells whether it differs from the stored
// components. Order matters, since the lists are compared position by position, so a swap alone
// counts as a change.
bool BmiKineticsEditorCompModel::components(QList<BmiKineticsCompInfo> &list) const
{
    list = m_components;
    const QList<BmiKineticsCompInfo> stored =
        m_model ? BmiKinetics::components(m_model) : BmiKinetics::components(m_template);
    // A different count settles the answer, and equal counts make the indexing below valid for
    // both lists.
    if (stored.size() != m_components.size())
        return true;
    for (int i = 0; i < stored.size(); ++i) {
        const BmiKineticsCompInfo &a = stored.at(i), &b = m_components.at(i);
        if (a.name != b.name || a.color != b.color)
            return true;
        // Numbers are compared just when the table was built from a model. For a template, a
        // change of proportion or frequency factor alone is not reported.
        if (m_model && (a.proportion != b.proportion || a.freqFact != b.freqFact))
            return true;
    }
    return false;
}

int BmiKineticsEditorCompModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

int BmiKineticsEditorCompModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_components.size());
}

QVariant BmiKineticsEditorCompModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= m_components.size() || index.row() > 3)
        return QVariant();
    const BmiKineticsCompInfo &c = m_components.at(index.column());
    const bool even = index.column() % 2 == 0;
    const int row = index.row();
    // Name and colour rows get 0.0, which is not a missing value, so the background code below
    // gives them a plain brush without a case of its own.
    const double shown = row == 1   ? kinConvert(c.proportion, BmiKinetics::columnUnit(1), m_units.value(1))
                         : row == 2 ? kinConvert(c.freqFact, BmiKinetics::columnUnit(2), m_units.value(2))
                                    : 0.0;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row == 0 ? QVariant(c.name) : row == 3 ? QVariant(qtColorDisplayName(c.color))
                                                     : QVariant(formatKineticsValue(shown));
    case Qt::BackgroundRole:
        return kineticsCellBrush(even, shown);
    case Qt::DecorationRole:
        if (row == 3) {
            QPixmap pixmap(20, 15);
            const QColor colour(c.color);
            // An invalid colour text still yields a swatch, in gray.
            pixmap.fill(colour.isValid() ? colour : QColor(Qt::gray));
            return pixmap;
        }
        return QVariant();
    case Qt::TextAlignmentRole:
        return row == 1 || row == 2 ? kAlignRight : kAlignLeft;
    // The cell text shows the colour's display name, so the raw colour value has a role of its
    // own, the same one setData() writes it under.
    case Qt::UserRole:
        return row == 3 ? QVariant(c.color) : QVariant();
    default:
        return QVariant();
    }
}

bool BmiKineticsEditorCompModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() >= m_components.size() || index.row() > 3)
        return false;
    BmiKineticsCompInfo &c = m_components[index.column()];
    const int row = index.row();
    if (role == Qt::EditRole) {
        if (row == 0) {
            const QString name = value.toString();
            const QString refusal = nameRefusal(name);
            if (!refusal.isEmpty()) {
                // Retyping the component's own name is refused as a duplicate, but without a
                // message, because nothing was going to change.
                if (name != c.name)
                    emit nameRefused(refusal);
                return false;
            }
            // The old name is saved before it is overwritten: updateComponentName() in the data
            // model needs both names to move the values across.
            const QString old = c.name;
            c.name = name;
            emit componentNameChanged(old, name);
        } else if (row == 1 || row == 2) {
            // Read in the user's way; an empty cell is a missing value, other text is refused.
            double number = kKinNa;
            // The row number doubles as the kind: 1 is a proportion, 2 a frequency factor. The
            // reason stays in m_refusal so that a paste can pick it up when the signal is held
            // back.
            m_refusal = kinValueRefusal(value, row, m_units.value(row), &number);
            if (!m_refusal.isEmpty()) {
                if (!m_pasting)
                    emit valueRefused(m_refusal);
                return false;
            }
            (row == 1 ? c.proportion : c.freqFact) = number;
        }
    } else if (role == Qt::UserRole) {
        if (row == 3)
            c.color = value.toString();
    } else {
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

QVariant BmiKineticsEditorCompModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole) {
        if (orientation == Qt::Horizontal)
            return edTr(QT_TRANSLATE_NOOP("BmiKineticsEditorModel", "Comp. %1")).arg(section + 1);
        switch (section) {
        case 0: return edTr(QT_TRANSLATE_NOOP("BmiKineticsEditorModel", "Nome"));
        case 1: return edTr(QT_TRANSLATE_NOOP("BmiKineticsEditorModel", "Proporção (%1)")).arg(m_units.value(1));
        case 2: return edTr(QT_TRANSLATE_NOOP("BmiKineticsEditorModel", "Fator de frequência (%1)")).arg(m_units.value(2));
        case 3: return edTr(QT_TRANSLATE_NOOP("BmiKineticsEditorModel", "Cor"));
        default: break;
        }
    } else if (role == Qt::ForegroundRole) {
        return QColor(orientation == Qt::Horizontal && section % 2 == 0 ? Qt::darkBlue : Qt::black);
    } else if (role == Qt::UserRole) {
        // UserRole gives the stored unit and UserRole + 1 the display unit. The former is fixed;
        // the latter can be changed through setHeaderData().
        return section >= 0 && section < 4 ? QVariant(BmiKinetics::columnUnit(section)) : QVariant();
    } else if (role == Qt::UserRole + 1) {
        return section >= 0 && section < 4 ? QVariant(m_units.value(section)) : QVariant();
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Changes how numbers are shown and read, not the stored numbers. Only the display unit of a row
// header is accepted; other roles and the column headers are refused.
bool BmiKineticsEditorCompModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                               int role)
{
    if (role != Qt::UserRole + 1 || orientation != Qt::Vertical || section < 0 || section > 3)
        return false;
    m_units[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags BmiKineticsEditorCompModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return base;
    return m_editable ? base | Qt::ItemIsEditable : base & ~Qt::ItemIsEditable;
}

bool BmiKineticsEditorCompModel::canAddRows(QWidget *parent, const QModelIndex &index, int &count, QString &error)
{
    // The editor dialog adds the components through its own action.
    if (parent && QMetaObject::invokeMethod(parent, "addComponents", Q_ARG(int, count)))
        return true;
    // invokeMethod() fails when the parent has no matching method, and the base class then
    // decides.
    return QtBaseModel::canAddRows(parent, index, count, error);
}

// Offers the raw colour in addition to the cell text. The leading '@' separates colours when
// several cells are joined, and setDataBaseModel() splits on it.
bool BmiKineticsEditorCompModel::internalDataType(const QModelIndex &index, QString &mimeType, QVariant &value)
{
    if (!index.isValid() || index.row() != 3)
        return false;
    mimeType = kineticsColorMimeType();
    value = QStringLiteral("@") + data(index, Qt::UserRole).toString();
    return true;
}

// Stores one pasted cell and reports a refusal through error rather than by signal. Name, colour
// and number rows take separate paths.
bool BmiKineticsEditorCompModel::setDataBaseModel(const QModelIndex &index, const QString &value,
                                                  const QMap<QString, QByteArray> &internalData, QString &error)
{
    if (!index.isValid())
        return false;
    if (index.row() == 0) {
        // A name the cell already holds is no refusal: nothing changes.
        if (index.column() < m_components.size() && m_components.at(index.column()).name == value)
            return true;
        // Checked before setData() so that the reason goes into error. A refused name does not
        // reach setData(), and nameRefused is therefore not emitted during a paste.
        error = nameRefusal(value);
        if (!error.isEmpty())
            return false;
        return setData(index, value, Qt::EditRole);
    }
    if (index.row() == 3) {
        const QString format = kineticsColorMimeType();
        if (internalData.contains(format)) {
            const QByteArray bytes = internalData.value(format);
            // Text such as "@#ff0000@#00ff00" splits into three entries, the first of them empty,
            // because the separator comes before each colour.
            const QStringList colours = QString::fromUtf8(bytes).split(QLatin1Char('@'));
            // A reference into the position map, so advancing it makes the next colour cell of the
            // paste take the next entry. Once the entries run out, the plain text is used instead.
            int &at = positions()[format];
            if (at < colours.size()) {
                // Empty data still splits into one empty entry, so position 0 passes the size
                // check and black is stored.
                const QString colour = bytes.isEmpty() ? QStringLiteral("#000000") : colours.at(at);
                ++at;
                return setData(index, colour, Qt::UserRole);
            }
        }
        return setData(index, value, Qt::EditRole);
    }
    // The flag keeps setData() from emitting valueRefused. The old reason is cleared first so that
    // an earlier refusal is not reported for this cell.
    m_pasting = true;
    m_refusal.clear();
    const bool done = setData(index, value, Qt::EditRole);
    m_pasting = false;
    if (!done)
        error = m_refusal;
    return done;
}

bool BmiKineticsEditorCompModel::nextColumn(QModelIndex &index, QAbstractItemModel *model)
{
    return QtBaseModel::nextColumn(index, model ? model : this);
}

bool BmiKineticsEditorCompModel::nextRow(QModelIndex &index, int column, QAbstractItemModel *model)
{
    return QtBaseModel::nextRow(index, column, model ? model : this);
}

// Colour data is enough on its own; the clipboard does not have to hold text as well.
bool BmiKineticsEditorCompModel::supportDataType(const QClipboard *clipboard, QString &error)
{
    const QMimeData *mime = clipboard ? clipboard->mimeData() : nullptr;
    if (mime && (mime->hasText() || mime->hasFormat(kineticsColorMimeType())))
        return true;
    error = edTr(QT_TRANSLATE_NOOP("BmiKineticsEditorModel",
                                   "A tabela não suporta os tipos de dados que estão sendo colados."));
    return false;
}

// ---- BmiKineticsEditorDataModel

BmiKineticsEditorDataModel::BmiKineticsEditorDataModel(const BmiKineticsModelPtr &model, QObject *parent)
    : QAbstractTableModel(parent), m_model(model), m_parent(parent)
{
    const BmiKineticsDataTables tables = BmiKinetics::dataTables(model);
    // Merges the tables of all components into one row per energy. With A at 40 and 50 and B at 50
    // and 60, the rows are 40, 50 and 60, and row 50 holds both. QMap iterates in key order, so
    // the rows start out ascending.
    QMap<double, QMap<QString, BmiKineticsDataValue>> byEnergy;
    for (const BmiKineticsCompInfo &c : BmiKinetics::components(model)) {
        m_names << c.name;
        const BmiKineticsDataTable table = tables.value(c.name);
        double total = 0;
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            byEnergy[it.key()].insert(c.name, it.value());
            // Missing proportions stay out of the sum: 30 plus a missing value has to give 30, not
            // -99969.
            if (it->proportion != kKinNa)
                total += it->proportion;
        }
        m_totals.insert(c.name, total);
    }
    for (auto it = byEnergy.cbegin(); it != byEnergy.cend(); ++it)
        m_rows.append({it.key(), it.value()});
    m_freqFactorPerComponent = model && model->otherField(BmiKinetics::CompFreqFact).toBool();
    m_units.insert(0, BmiKinetics::energyUnit());
    m_units.insert(1, BmiKinetics::columnUnit(1));
    m_units.insert(2, BmiKinetics::columnUnit(2));
}

void BmiKineticsEditorDataModel::setEditable(bool editable)
{
    m_editable = editable;
}

// Decides whether a frequency factor entered for a single energy counts. When set, dataTables()
// and the change check ignore such factors as a reason to keep a value, and nextColumn() steps
// over their columns.
void BmiKineticsEditorDataModel::setFreqFactorPerComponent(bool perComponent)
{
    m_freqFactorPerComponent = perComponent;
}

void BmiKineticsEditorDataModel::sortRows()
{
    // Rows without an energy go to the ends, -DBL_MAX to the top and DBL_MAX to the bottom.
    // Several rows can share such a marker, and the stable sort keeps their order.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row &a, const Row &b) { return a.energy < b.energy; });
}

// Switching on sorts at once; switching off leaves the rows as they stand.
void BmiKineticsEditorDataModel::setSortEnergies(bool sort)
{
    if (sort == m_sortEnergies)
        return;
    m_sortEnergies = sort;
    if (!sort)
        return;
    sortRows();
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// Narrower than kinMissing(): kKinNa does not count as an empty energy.
bool BmiKineticsEditorDataModel::isEmptyEnergy(double energy) const
{
    return energy == DBL_MAX || energy == -DBL_MAX;
}

// Sums the column afresh instead of applying the difference, so repeated edits do not build up
// rounding errors and a missing old or new value needs no special case.
void BmiKineticsEditorDataModel::recomputeTotal(const QString &name)
{
    double total = 0;
    for (const Row &row : std::as_const(m_rows)) {
        const auto found = row.values.constFind(name);
        if (found != row.values.cend() && found->proportion != kKinNa)
            total += found->proportion;
    }
    m_totals[name] = total;
}

void BmiKineticsEditorDataModel::addComponent(const QString &name)
{
    // Column 0 is the energy, and component k owns columns 2k + 1 and 2k + 2. With two components
    // present, the new pair is 5 and 6.
    const int first = int(m_names.size()) * 2 + 1;
    beginInsertColumns(QModelIndex(), first, first + 1);
    m_names.append(name);
    endInsertColumns();
    emit contentChanged();
}

void BmiKineticsEditorDataModel::removeComponent(int component)
{
    if (component < 0 || component >= m_names.size())
        return;
    beginRemoveColumns(QModelIndex(), 2 * component + 1, 2 * component + 2);
    const QString name = m_names.takeAt(component);
    // Values are found by name, so they have to go too; otherwise a component added later under
    // the same name would bring them back.
    for (Row &row : m_rows)
        row.values.remove(name);
    m_totals.remove(name);
    endRemoveColumns();
    emit contentChanged();
}

void BmiKineticsEditorDataModel::swapComponents(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_names.size() || b >= m_names.size() || a == b)
        return;
    // Row values and totals are keyed by name, so exchanging the two names moves whole columns
    // without touching a number.
    m_names.swapItemsAt(a, b);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 2 * a + 1, 2 * a + 2);
    emit headerDataChanged(Qt::Horizontal, 2 * b + 1, 2 * b + 2);
    emit contentChanged();
}

void BmiKineticsEditorDataModel::insertRow(int row)
{
    const int count = int(m_rows.size());
    // The new row gets an energy that suits its place. Between 40 and 50 it is 45; at the start it
    // is -DBL_MAX, at the end DBL_MAX. Beside a row without energy the marker is copied, since
    // averaging it with a number would give a huge value that no longer counts as empty.
    double energy;
    if (row <= 0)
        energy = -DBL_MAX;
    else if (row >= count)
        energy = DBL_MAX;
    else if (m_rows.at(row).energy == DBL_MAX)
        energy = DBL_MAX;
    else if (m_rows.at(row - 1).energy == -DBL_MAX)
        energy = -DBL_MAX;
    else
        energy = (m_rows.at(row - 1).energy + m_rows.at(row).energy) / 2;
    // A negative row inserts at the top. The totals row, or anything past it, inserts after the
    // last data row.
    const int at = qBound(0, row, count);
    beginInsertRows(QModelIndex(), at, at);
    m_rows.insert(at, {energy, {}});
    // If the rows were already ascending, the chosen energy and the stable sort leave the new row
    // at the position announced to beginInsertRows().
    sortRows();
    endInsertRows();
    emit contentChanged();
}

// Reads the row by its number, so it has to run while the row still exists. removeRow() itself
// leaves the totals alone.
void BmiKineticsEditorDataModel::subtractRowFromTotals(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    for (auto it = m_rows.at(row).values.cbegin(); it != m_rows.at(row).values.cend(); ++it) {
        if (it->proportion <= 0 || it->proportion == kKinNa)
            continue;
        double &total = m_totals[it.key()];
        total -= it->proportion;
        // Clears rounding residue: 0.1 + 0.2 less 0.1 less 0.2 leaves a remainder below 1e-16
        // instead of zero.
        if (std::fabs(total) < 1e-12)
            total = 0;
    }
}

void BmiKineticsEditorDataModel::removeRow(int row)
{
    // The totals row has the number m_rows.size(), so it is refused here along with other bad
    // positions.
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    emit contentChanged();
}

// Keeps the values of components whose names the template also has and drops the rest. Energies
// stay, even for rows left without values. The totals kept remain valid, because the proportions
// behind them are unchanged.
void BmiKineticsEditorDataModel::setTemplate(const BmiKineticsTemplatePtr &item)
{
    beginResetModel();
    m_names.clear();
    for (const BmiKineticsCompInfo &c : BmiKinetics::components(item))
        m_names << c.name;
    for (Row &row : m_rows)
        for (auto it = row.values.begin(); it != row.values.end();)
            it = m_names.contains(it.key()) ? std::next(it) : row.values.erase(it);
    for (auto it = m_totals.begin(); it != m_totals.end();)
        it = m_names.contains(it.key()) ? std::next(it) : m_totals.erase(it);
    endResetModel();
    emit contentChanged();
}

// Builds one table per component in stored units. Rows without an energy cannot be keyed and are
// left out; withoutEnergy, if given, receives those among them that hold values, so the caller can
// tell what was skipped.
void BmiKineticsEditorDataModel::dataTables(BmiKineticsDataTables &tables, QList<int> *withoutEnergy) const
{
    if (withoutEnergy)
        *withoutEnergy = rowsWithoutEnergy();
    tables.clear();
    for (const QString &name : m_names) {
        // Creates the entry before any row is looked at, so a component without values still
        // appears, with an empty table.
        BmiKineticsDataTable &table = tables[name];
        for (const Row &row : m_rows) {
            if (isEmptyEnergy(row.energy))
                continue;
            const BmiKineticsDataValue v = row.values.value(name);
            // A frequency factor alone keeps the value when factors are per energy, but not when
            // each component has a single one.
            if (v.proportion == kKinNa && (m_freqFactorPerComponent || v.freqFact == kKinNa))
                continue;
            table.insert(row.energy, v);
        }
    }
}

// Fills tables in either case and returns whether they differ from the stored model. Component
// order is not compared, so a swap alone does not count as a change here.
bool BmiKineticsEditorDataModel::dataTablesIfChanged(BmiKineticsDataTables &tables) const
{
    dataTables(tables);
    const BmiKineticsDataTables stored = BmiKinetics::dataTables(m_model);
    for (const BmiKineticsCompInfo &c : BmiKinetics::components(m_model))
        if (!m_names.contains(c.name))
            return true;
    for (const QString &name : m_names) {
        const BmiKineticsComponentPtr component = m_model ? m_model->component(name) : BmiKineticsComponentPtr();
        if (!component)
            return true;
        auto *index = qobject_cast<PdmNumericIndex *>(component->energyIndex().data());
        const BmiKineticsDataTable table = stored.value(name);
        // Catches stored energies that the rows no longer hold, which the row loop below cannot
        // see: 40, 50 and 60 stored against two values left is a change.
        if (!index || tables.value(name).size() != index->size())
            return true;
        for (const Row &row : m_rows) {
            const BmiKineticsDataValue v = row.values.value(name);
            // Has to follow the same rule as the filter in dataTables(), otherwise the counts
            // compared above would not match the rows checked here.
            const bool present = v.proportion != kKinNa || (!m_freqFactorPerComponent && v.freqFact != kKinNa);
            // A row with values but no energy gets -1 and so counts as a change, although
            // dataTables() leaves it out.
            const int found = isEmptyEnergy(row.energy) ? -1 : index->find(row.energy, 0, true);
            if (!present) {
                if (found >= 0)
                    return true;
                continue;
            }
            if (found < 0)
                return true;
            // Looks up the old value with the energy taken from the index itself, not with the one
            // held in the row.
            const BmiKineticsDataValue old = table.value(index->value(found));
            if (old.proportion != v.proportion || (!m_freqFactorPerComponent && old.freqFact != v.freqFact))
                return true;
        }
    }
    return false;
}

// Lists rows whose values would be lost for want of an energy. A row that is empty throughout is
// not listed.
QList<int> BmiKineticsEditorDataModel::rowsWithoutEnergy() const
{
    QList<int> rows;
    for (int r = 0; r < m_rows.size(); ++r) {
        if (!isEmptyEnergy(m_rows.at(r).energy))
            continue;
        for (const BmiKineticsDataValue &v : m_rows.at(r).values)
            if (v.proportion != kKinNa || v.freqFact != kKinNa) {
                rows << r;
                break;
            }
    }
    return rows;
}

QMap<QString, double> BmiKineticsEditorDataModel::totals() const
{
    return m_totals;
}

QMap<int, QString> BmiKineticsEditorDataModel::displayUnits() const
{
    return m_units;
}

// Includes the markers of rows without energy, in row order and in the stored unit.
QList<double> BmiKineticsEditorDataModel::energies() const
{
    QList<double> list;
    for (const Row &row : m_rows)
        list << row.energy;
    return list;
}

// The extra row is the totals row. It has no entry in m_rows, so code that takes a row number has
// to check against m_rows.size() first.
int BmiKineticsEditorDataModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size()) + 1;
}

int BmiKineticsEditorDataModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2 * int(m_names.size()) + 1;
}

QVariant BmiKineticsEditorDataModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    const int c = index.column();
    // Columns 5 and 6 both give component 2, the odd one being its proportion. Column 0 gives 0 as
    // well, since integer division drops the fraction, so the energy column has to be handled
    // before k is used.
    const int k = (c - 1) / 2;
    const bool proportion = c % 2 == 1;
    if (role == Qt::TextAlignmentRole)
        return kAlignRight;
    if (index.row() == m_rows.size()) {
        if (role == Qt::DisplayRole) {
            if (c == 0)
                return edTr(QT_TRANSLATE_NOOP("BmiKineticsEditorModel", "Total:"));
            if (!proportion)
                return QString();
            // Totals are summed in the stored unit and converted once. A component without a total
            // yet shows 0.00, unlike a zero in a data cell, which is blank.
            return QString::number(kinConvert(m_totals.value(m_names.at(k), 0.0), BmiKinetics::columnUnit(1),
                                              m_units.value(1)),
                                   'f', 2);
        }
        if (role == Qt::BackgroundRole)
            return c > 0 && !proportion ? QColor(220, 220, 220) : QColor(Qt::lightGray);
        return QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::BackgroundRole)
        return QVariant();
    const Row &row = m_rows.at(index.row());
    if (c == 0) {
        const double shown = kinConvert(row.energy, BmiKinetics::energyUnit(), m_units.value(0));
        return role == Qt::BackgroundRole ? QVariant(kineticsCellBrush(false, shown))
                                          : QVariant(formatKineticsValue(shown, 'f'));
    }
    const BmiKineticsDataValue v = row.values.value(m_names.at(k));
    const double shown = proportion ? kinConvert(v.proportion, BmiKinetics::columnUnit(1), m_units.value(1))
                                    : kinConvert(v.freqFact, BmiKinetics::columnUnit(2), m_units.value(2));
    // Stripes follow the component, not the column, so both columns of a pair share a colour.
    if (role == Qt::BackgroundRole)
        return kineticsCellBrush(k % 2 == 0, shown);
    return formatKineticsValue(shown, proportion ? 'f' : 'g');
}

bool BmiKineticsEditorDataModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Compares with m_rows.size(), not rowCount(), which makes the totals row read-only.
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= columnCount())
        return false;
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        emit contentChanged();
        return true;
    }
    const int c = index.column();
    Row &row = m_rows[index.row()];
    if (c > 0) {
        const int k = (c - 1) / 2;
        const bool proportion = c % 2 == 1;
        const QString &name = m_names.at(k);
        // An empty cell clears the value; other text, and numbers out of range, are refused.
        double number = kKinNa;
        m_refusal = kinValueRefusal(value, proportion ? 1 : 2, m_units.value(proportion ? 1 : 2), &number);
        if (!m_refusal.isEmpty()) {
            if (!m_pasting)
                emit valueRefused(m_refusal);
            return false;
        }
        // Works on a copy of the pair so that the half not being edited survives.
        BmiKineticsDataValue v = row.values.value(name);
        (proportion ? v.proportion : v.freqFact) = number;
        row.values.insert(name, v);
        // The total has to be up to date before the signals go out, because views read it back
        // through data().
        recomputeTotal(name);
        emit dataChanged(index, index);
        emit dataChanged(this->index(int(m_rows.size()), c), this->index(int(m_rows.size()), c));
    } else {
        double number = 0;
        if (!kinRead(value, &number)) {
            // An emptied energy is the paste's own refusal; typed, it keeps the cell.
            if (!value.toString().trimmed().isEmpty() && !m_pasting)
                emit valueRefused(
                    edTr(QT_TRANSLATE_NOOP("BmiKineticsEditorModel", "O valor \"%1\" não é um número.")).arg(value.toString().trimmed()));
            return false;
        }
        // Converted first, since the duplicate check below compares with stored energies.
        number = kinConvert(number, m_units.value(0), BmiKinetics::energyUnit());
        // Another row's energy is refused; the row's own, pasted or typed back, changes nothing.
        for (const Row &other : std::as_const(m_rows))
            if (&other != &row && other.energy == number)
                return false;
        row.energy = number;
        // Sorting moves rows about, so the reference held in row may afterwards stand for another
        // energy and must not be used again. It is also why the whole table is signalled as
        // changed, not just this cell.
        if (m_sortEnergies)
            sortRows();
        emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
    }
    emit contentChanged();
    return true;
}

QVariant BmiKineticsEditorDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return QAbstractTableModel::headerData(section, orientation, role);
    const int k = (section - 1) / 2;
    const bool proportion = section % 2 == 1;
    // Kinds are 0 for energy, 1 for proportion and 2 for frequency factor, and they index the unit
    // map.
    const int kind = section == 0 ? 0 : proportion ? 1 : 2;
    switch (role) {
    case Qt::DisplayRole:
        if (section == 0)
            return BmiKinetics::energyTitle() + QStringLiteral("\n") + m_units.value(0);
        if (section < 0 || k >= m_names.size())
            return QVariant();
        return m_names.at(k) + QStringLiteral("\n") + BmiKinetics::dataCurveTitle(proportion ? 0 : 1) +
               QStringLiteral("\n") + m_units.value(kind);
    case Qt::ForegroundRole:
        return QColor(section > 0 && k % 2 == 0 ? Qt::darkBlue : Qt::black);
    case Qt::UserRole:
        return section == 0 ? BmiKinetics::energyUnit() : BmiKinetics::columnUnit(kind);
    case Qt::UserRole + 1:
        return m_units.value(kind);
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}

bool BmiKineticsEditorDataModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                               int role)
{
    if (role != Qt::UserRole + 1 || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return false;
    // Units are kept per kind, not per component: setting one on column 3 applies to the
    // proportions of all components, and on column 4 to all frequency factors.
    m_units[section == 0 ? 0 : section % 2 == 1 ? 1 : 2] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags BmiKineticsEditorDataModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags base = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return base;
    // The totals row can be neither selected nor edited, whatever setEditable() says.
    if (index.row() == m_rows.size())
        return base & ~(Qt::ItemIsSelectable | Qt::ItemIsEditable);
    return m_editable ? base | Qt::ItemIsEditable : base & ~Qt::ItemIsEditable;
}

bool BmiKineticsEditorDataModel::canAddRows(QWidget *parent, const QModelIndex &index, int &count, QString &error)
{
    if (parent && QMetaObject::invokeMethod(parent, "addRows", Q_ARG(int, count)))
        return true;
    // Reached when there is no parent or the parent has no matching addRows method.
    return QtBaseModel::canAddRows(parent, index, count, error);
}

bool BmiKineticsEditorDataModel::internalDataType(const QModelIndex &, QString &, QVariant &)
{
    return false;
}

bool BmiKineticsEditorDataModel::setDataBaseModel(const QModelIndex &index, const QString &value,
                                                  const QMap<QString, QByteArray> &internalData, QString &error)
{
    m_pasting = true;
    m_refusal.clear();
    const bool done = setData(index, value, Qt::EditRole);
    m_pasting = false;
    if (!done && index.column() > 0)
        error = m_refusal;
    // Clearing an energy is refused by setData() without a reason in m_refusal, so the paste
    // supplies its own message.
    if (!done && index.column() == 0 && value.isEmpty() && internalData.isEmpty())
        error = edTr(QT_TRANSLATE_NOOP("BmiKineticsEditorModel",
                                       "Não é possível apagar dados da coluna \"Energia de ativação\"."));
    return done;
}

bool BmiKineticsEditorDataModel::nextColumn(QModelIndex &index, QAbstractItemModel *model)
{
    QAbstractItemModel *m = model ? model : this;
    // With one factor per component, the step of 2 goes from proportion to proportion: 0, 1, 3, 5.
    // From the energy column a step of 1 reaches the first proportion.
    const int step = m_freqFactorPerComponent && index.column() != 0 ? 2 : 1;
    const int next = index.column() + step;
    if (next >= m->columnCount())
        return false;
    index = m->index(index.row(), next);
    return true;
}

bool BmiKineticsEditorDataModel::nextRow(QModelIndex &index, int column, QAbstractItemModel *model)
{
    QAbstractItemModel *m = model ? model : this;
    // Never into the totals row.
    if (index.row() + 1 >= m->rowCount() - 1)
        return false;
    index = m->index(index.row() + 1, column);
    return true;
}

bool BmiKineticsEditorDataModel::supportDataType(const QClipboard *clipboard, QString &error)
{
    const QMimeData *mime = clipboard ? clipboard->mimeData() : nullptr;
    if (mime && mime->hasText())
        return true;
    return QtBaseModel::supportDataType(clipboard, error);
}

// Values and totals are keyed by name, so both are moved to the new key; without that the renamed
// columns would appear empty. An unknown old name changes nothing.
void BmiKineticsEditorDataModel::updateComponentName(const QString &oldName, const QString &newName)
{
    const qsizetype k = m_names.indexOf(oldName);
    if (k < 0)
        return;
    m_names[k] = newName;
    for (Row &row : m_rows)
        if (row.values.contains(oldName))
            row.values.insert(newName, row.values.take(oldName));
    if (m_totals.contains(oldName))
        m_totals.insert(newName, m_totals.take(oldName));
    emit headerDataChanged(Qt::Horizontal, int(2 * k + 1), int(2 * k + 2));
    emit contentChanged();
}
