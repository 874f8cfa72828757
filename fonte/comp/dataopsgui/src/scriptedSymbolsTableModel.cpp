/*
 * Holds the symbols of a calculated curve as table rows of name, object, unit and test value.
 * Edits come in through setData, which refuses unusable names, objects and units and emits
 * symbolsTableChangedSignal when the definition changes; a new test value just repaints its cell.
 * A row keeps its object both as id and as pointer, set together. Objects and units that do not
 * fit are still shown, marked by a pattern and a tooltip. symbols and testValues give the named
 * rows back as maps.
 */
#include "scriptedSymbolsTableModel.h"

#include "callStack.h"
#include "luaSandbox.h"
#include "pdmAttribute.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "qtDisplayPixmap.h"
#include "qtNumberText.h"

#include <QRegularExpression>

#include <lua.hpp>

#include <algorithm>

namespace {

// The unit of a numeric or scripted curve or of an attribute; false for any other object.
bool sstObjectUnit(const PdmSharedObject &object, Unit *unit)
{
    // The caller's unit is written only when true is returned.
    if (const auto numeric = object.dynamicCast<PdmNumericCurve>()) {
        *unit = numeric->unit();
        return true;
    }
    if (const auto scripted = object.dynamicCast<PdmScriptedNumericCurve>()) {
        *unit = scripted->unit();
        return true;
    }
    if (const auto attribute = object.dynamicCast<PdmAttribute>()) {
        *unit = attribute->unit();
        return true;
    }
    return false;
}

QString sstObjectName(const PdmSharedObject &object)
{
    if (const auto curve = object.dynamicCast<PdmCurve>())
        return curve->name();
    if (const auto attribute = object.dynamicCast<PdmAttribute>())
        return attribute->name();
    return QString();
}

// Accepts the same three types for which sstObjectUnit finds a unit, so setData can ignore that
// function's result. An attribute passes even if it is not numeric; objectProblem then marks it in
// the table.
bool sstAcceptedObject(const PdmSharedObject &object)
{
    return object.dynamicCast<PdmNumericCurve>() || object.dynamicCast<PdmScriptedNumericCurve>()
           || object.dynamicCast<PdmAttribute>();
}

// The globals of a fresh state of the equations' sandbox.
QSet<QString> sstSandboxGlobals()
{
    QSet<QString> names;
    SandboxedLuaEnv env;
    if (!env.newState(LuaSandboxProfile::Content))
        return names;
    lua_State *L = env.state();
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
        // The type is tested before lua_tostring, because that function converts a number key in
        // place and would confuse lua_next.
        if (lua_type(L, -2) == LUA_TSTRING)
            names.insert(QString::fromUtf8(lua_tostring(L, -2)));
        // Pops the value and leaves the key, from which lua_next goes on.
        lua_pop(L, 1);
    }
    return names;
}

} // namespace

// Loads the stored symbols in the order of the map. If an object is not found its pointer is null
// while objectId keeps the stored id, so symbols hands the id back unchanged.
ScriptedSymbolsTableModel::ScriptedSymbolsTableModel(const PdmSharedScriptedNumericCurve &curve,
                                                     PdmDataManager *dataManager, QObject *parent)
    : QAbstractTableModel(parent), m_curve(curve), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("ScriptedSymbolsTableModel::ScriptedSymbolsTableModel");
    if (!m_curve)
        return;
    const PdmScriptSymbolMap stored = m_curve->symbols();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        ScriptedSymbol symbol;
        symbol.name = it.key();
        symbol.unit = it->unit;
        symbol.objectId = it->id;
        symbol.object = m_dataManager ? m_dataManager->typedObject<PdmObject>(it->id) : PdmSharedObject();
        m_rows << symbol;
    }
}

// Built on the first call and then kept, since building it starts a whole Lua state.
const QSet<QString> &ScriptedSymbolsTableModel::reservedNames()
{
    CALL_STACK_SCOPE("ScriptedSymbolsTableModel::reservedNames");
    static const QSet<QString> names = [] {
        QSet<QString> all = sstSandboxGlobals();
        // What the computation of a scripted curve defines beside the libraries.
        for (const char *name : {"__scriptedCurvePrivate", "inputCurves", "inputAttributes", "inputFunction",
                                 "outputCurve", "getCurveValue", "getCurveBlock", "main", "size", "undefSymbols"})
            all.insert(QLatin1String(name));
        return all;
    }();
    return names;
}

// Returns an empty string for a usable name, otherwise the text to show. "2x" and "end" fail the
// first test and "size" fails the second; "End" passes the first, as Lua's keywords are case
// sensitive.
QString ScriptedSymbolsTableModel::nameProblem(const QString &name)
{
    CALL_STACK_SCOPE("ScriptedSymbolsTableModel::nameProblem");
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    static const QSet<QString> keywords{"and",  "break", "do",   "else", "elseif", "end",   "false",
                                        "for",  "function", "if", "in",  "local",  "nil",   "not",
                                        "or",   "repeat", "return", "then", "true", "until", "while"};
    if (!identifier.match(name).hasMatch() || keywords.contains(name))
        return tr("O nome \"%1\" não pode ser usado como símbolo: use letras sem acento, algarismos e \"_\", sem "
                  "começar por algarismo, e nenhuma palavra reservada da linguagem.")
            .arg(name);
    if (reservedNames().contains(name))
        return tr("O nome \"%1\" já é usado pelo ambiente das equações e não pode ser um símbolo.").arg(name);
    return QString();
}

// A valid parent is a cell, and the cells of a table have no children.
int ScriptedSymbolsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ScriptedSymbolsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

// A missing object is no problem here: data shows "?" for it and the widget reports it.
QString ScriptedSymbolsTableModel::objectProblem(const ScriptedSymbol &symbol) const
{
    CALL_STACK_SCOPE("ScriptedSymbolsTableModel::objectProblem");
    if (!symbol.object)
        return QString();
    const auto curve = symbol.object.dynamicCast<PdmCurve>();
    const auto attribute = symbol.object.dynamicCast<PdmAttribute>();
    if ((curve && !isNumericCurve(curve)) || (attribute && !isNumericAttribute(attribute)))
        return tr("O objeto referente a um símbolo deve ser uma curva (calculada ou numérica) ou um atributo (de "
                  "valor numérico).");
    return QString();
}

// A row without an object takes any unit, as there is nothing to compare with. False with an empty
// message means that the object is of a type without a unit; setData then refuses without a
// warning. message must not be null.
bool ScriptedSymbolsTableModel::unitFits(const ScriptedSymbol &symbol, const Unit &unit, QString *message) const
{
    CALL_STACK_SCOPE("ScriptedSymbolsTableModel::unitFits");
    if (!symbol.object)
        return true;
    Unit objectUnit;
    if (!sstObjectUnit(symbol.object, &objectUnit)) {
        message->clear();
        return false;
    }
    return checkSymbolUnit(unit, objectUnit, message);
}

QVariant ScriptedSymbolsTableModel::data(const QModelIndex &index, int role) const
{
    CALL_STACK_SCOPE("ScriptedSymbolsTableModel::data");
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const ScriptedSymbol &symbol = m_rows.at(index.row());
    const int column = index.column();
    // Both roles give the same value, so an editor opens with what the cell shows.
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (column) {
        case 0:
            return symbol.name;
        case 1:
            return symbol.object ? sstObjectName(symbol.object) : QStringLiteral("?");
        case 2:
            return symbol.unit.symbol();
        case 3:
            return symbol.testValue;
        default:
            return QVariant();
        }
    }
    if (role == Qt::TextAlignmentRole)
        return int((column == 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // One test serves both roles, so the pattern and the tooltip agree. Just the object and unit
    // cells can be marked, and a unit only when there is an object to clash with.
    if (role == Qt::ToolTipRole || role == Qt::BackgroundRole) {
        QString problem;
        bool marked = false;
        if (column == 1) {
            problem = objectProblem(symbol);
            marked = !problem.isEmpty();
        } else if (column == 2 && symbol.object) {
            marked = !unitFits(symbol, symbol.unit, &problem);
        }
        if (!marked)
            return QVariant();
        if (role == Qt::ToolTipRole)
            return problem;
        return qtPatternBrush(Qt::transparent, QColor(255, 127, 127), Qt::Dense6Pattern);
    }
    return QVariant();
}

// Name, object and unit edits that change something reach the end, with a repaint and
// symbolsTableChangedSignal. Refused or unchanged values return false before that, so the equation
// is not run again for them.
bool ScriptedSymbolsTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("ScriptedSymbolsTableModel::setData");
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_rows.size())
        return false;
    ScriptedSymbol &symbol = m_rows[index.row()];
    switch (index.column()) {
    case 0: {
        const QString name = value.toString().trimmed();
        // An unchanged name leaves before the duplicate test, which would otherwise find the row
        // itself.
        if (name.isEmpty() || name == symbol.name)
            return false;
        // Names are the keys in symbols and testValues; with two equal ones, one row would
        // overwrite the other there.
        for (const ScriptedSymbol &other : std::as_const(m_rows)) {
            if (other.name == name) {
                emit setDataWarningSignal(tr("Dois símbolos não podem ter o mesmo nome."));
                return false;
            }
        }
        const QString problem = nameProblem(name);
        if (!problem.isEmpty()) {
            emit setDataWarningSignal(problem);
            return false;
        }
        symbol.name = name;
        break;
    }
    case 1: {
        if (!value.isValid() || !value.canConvert<PdmId>())
            return false;
        const PdmId id = value.value<PdmId>();
        const PdmSharedObject object = m_dataManager ? m_dataManager->typedObject<PdmObject>(id) : PdmSharedObject();
        // Choosing the object already held changes nothing, so a unit typed for it survives.
        if (!object || object == symbol.object || !sstAcceptedObject(object))
            return false;
        Unit unit;
        sstObjectUnit(object, &unit);
        // A newly chosen object brings its own unit and replaces what the cell held, so the two
        // start out matching.
        symbol.unit = unit;
        symbol.object = object;
        symbol.objectId = id;
        break;
    }
    case 2: {
        const Unit unit(value.toString().trimmed());
        QString message;
        if (symbol.object && !unitFits(symbol, unit, &message)) {
            if (!message.isEmpty())
                emit setDataWarningSignal(message);
            return false;
        }
        // The same symbol text means no change, and so no signal.
        if (unit.symbol() == symbol.unit.symbol())
            return false;
        symbol.unit = unit;
        break;
    }
    case 3: {
        double number = 0.0;
        // Numbers are taken as they are; text that qtReadNumber refuses is stored as 0 without a
        // warning.
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int)
            number = value.toDouble();
        else if (!qtReadNumber(value.toString(), &number))
            number = 0.0;
        symbol.testValue = number;
        emit dataChanged(index, index);
        // False does not mean refused here: the value is stored and its cell repainted. Leaving
        // early skips symbolsTableChangedSignal, as a test value is not part of the definition.
        return false;
    }
    default:
        return false;
    }
    // The whole row is repainted, because a new object also changes the unit cell and the marks.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), 3));
    emit symbolsTableChangedSignal();
    return true;
}

// Row numbers start at 1, as they do in circularRows, so a message can point to the row the user
// sees.
QVariant ScriptedSymbolsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    CALL_STACK_SCOPE("ScriptedSymbolsTableModel::headerData");
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case 0:
        return tr("Variável");
    case 1:
        return tr("Objeto");
    case 2:
        return tr("Unidade");
    case 3:
        return tr("Teste");
    default:
        return QVariant();
    }
}

Qt::ItemFlags ScriptedSymbolsTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// No symbolsTableChangedSignal here: a row without a name is left out of symbols, so the
// definition is the same as before.
void ScriptedSymbolsTableModel::appendSymbol()
{
    CALL_STACK_SCOPE("ScriptedSymbolsTableModel::appendSymbol");
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size()));
    m_rows << ScriptedSymbol();
    endInsertRows();
}

// Takes rows in any order and passes over repeats and numbers out of range. Going from the highest
// down keeps the remaining numbers right: {1, 3, 3} becomes 3, 1, while removing 1 first would
// move row 3 to 2.
void ScriptedSymbolsTableModel::removeSymbols(QList<int> rows)
{
    CALL_STACK_SCOPE("ScriptedSymbolsTableModel::removeSymbols");
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // unique drops only equal neighbours, so it needs the sort above.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    bool held = false;
    for (int row : std::as_const(rows)) {
        if (row < 0 || row >= m_rows.size())
            continue;
        const ScriptedSymbol &symbol = m_rows.at(row);
        // Read before removeAt, after which symbol refers to a row that is gone. Test values do
        // not count: removing rows that hold nothing else signals no change.
        held = held || !symbol.name.isEmpty() || symbol.objectId != PdmId(0xFFFFFFFF) || !symbol.unit.symbol().isEmpty();
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }
    if (held)
        emit symbolsTableChangedSignal();
}

// Rows without a name are skipped. setData refuses duplicate names, so one row does not overwrite
// another. The id goes in even if its object was not found.
PdmScriptSymbolMap ScriptedSymbolsTableModel::symbols() const
{
    CALL_STACK_SCOPE("ScriptedSymbolsTableModel::symbols");
    PdmScriptSymbolMap map;
    for (const ScriptedSymbol &symbol : m_rows) {
        if (!symbol.name.isEmpty())
            map.insert(symbol.name, PdmScriptSymbol{symbol.objectId, symbol.unit});
    }
    return map;
}

// Has the same keys as symbols, so the widget can look up test values by symbol name.
QMap<QString, double> ScriptedSymbolsTableModel::testValues() const
{
    CALL_STACK_SCOPE("ScriptedSymbolsTableModel::testValues");
    QMap<QString, double> map;
    for (const ScriptedSymbol &symbol : m_rows) {
        if (!symbol.name.isEmpty())
            map.insert(symbol.name, symbol.testValue);
    }
    return map;
}

// Lists the rows whose scripted curve makes isReferencedBy true for the curve being edited. For a
// new curve, which has no m_curve, the list is empty.
QStringList ScriptedSymbolsTableModel::circularRows() const
{
    CALL_STACK_SCOPE("ScriptedSymbolsTableModel::circularRows");
    QStringList rows;
    if (!m_curve || !m_dataManager)
        return rows;
    QMap<PdmId, PdmSharedCurve> curves;
    // The group's curves, keyed by id, are handed to isReferencedBy for each row. A curve without
    // a group leaves the map empty and the rows are still tested.
    if (const PdmSharedCurveGroup group = m_curve->group()) {
        for (const PdmSharedCurve &curve : group->curves())
            curves.insert(curve->id(), curve);
    }
    for (int row = 0; row < m_rows.size(); ++row) {
        // Rows without an object, or with one that is not a scripted curve, are passed over.
        const auto scripted = m_dataManager->typedObject<PdmScriptedNumericCurve>(m_rows.at(row).objectId);
        if (scripted && m_curve->isReferencedBy(scripted, curves))
            rows << QString::number(row + 1);
    }
    return rows;
}
