/*
 * Finds marker objects by text key, while their names, descriptions, styles, types and attributes
 * sit as cells in parallel text columns. A read goes from key to line through rowLines, from line
 * to row through objectRows, and from row to cell; a setter takes the same path, writes the cell
 * and then emits signals. A key must therefore be registered before its cells can be reached,
 * which registerStoredRows does for rows already in the table, while createObject serves single
 * requests. typeObjects indexes the objects by type and has to change together with the type
 * cells. attachProject supplies the id generator that new keys come from.
 */
#include "pdmMarkerManagerBase.h"

#include "callStack.h"
#include "pdmCatalogueRows.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmMarkerBaseObject.h"
#include "pdmMarkerNoticeSink.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

// objectRows is owned here and deleted in the destructor, while patternTable is just kept as a
// pointer and handed back by patternTable().
PdmMarkerManagerBase::PdmMarkerManagerBase(const void *patternTable, QObject *parent)
    : QObject(parent), m_patternTable(patternTable), objectRows(new PdmCatalogueRows)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::PdmMarkerManagerBase");
    // The labels' keys double as the list of attributes that setAttributeMapAtRow writes into each
    // cell, so these two are in place before any row is written.
    m_systemAttributeLabels.insert(sysVisNameKey(), tr("Visualizar como"));
    m_systemAttributeLabels.insert(sysQualityKey(), tr("Qualidade"));
}

PdmMarkerManagerBase::~PdmMarkerManagerBase()
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::~PdmMarkerManagerBase");
    delete objectRows;
}

// Gives one list per well in the order of wells. A null well still adds an empty list, so that
// result.at(i) keeps belonging to wells.at(i).
QList<QStringList> PdmMarkerManagerBase::objectKeysInWells(const QStringList &types,
                                                           const QList<PdmSharedWell> &wells) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::objectKeysInWells");
    QList<QStringList> result;
    for (const PdmSharedWell &well : wells)
        result.append(well ? objectKeys(types, well) : QStringList());
    return result;
}

// This text is stored inside the attribute cells, so changing it would leave the visible names of
// existing rows unread.
QString PdmMarkerManagerBase::sysVisNameKey()
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::sysVisNameKey");
    return QStringLiteral("_sys_visname");
}

QString PdmMarkerManagerBase::sysQualityKey()
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::sysQualityKey");
    return QStringLiteral("_sys_quality");
}

// A name already present gets the new label. A new name also becomes a part of each attribute cell
// written from then on, through setAttributeMapAtRow.
void PdmMarkerManagerBase::addSystemAttributeLabel(const QString &name, const QString &label)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::addSystemAttributeLabel");
    m_systemAttributeLabels.insert(name, label);
}

// The id column decides how many rows there are; without it the count is 0 and rowOf finds no row
// for any key.
int PdmMarkerManagerBase::objectRowCount() const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::objectRowCount");
    return idColumn ? int(idColumn->size()) : 0;
}

PdmSharedCurveGroup PdmMarkerManagerBase::objectGroup() const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::objectGroup");
    return objectRows->group();
}

bool PdmMarkerManagerBase::columnsComplete() const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::columnsComplete");
    return nameColumn && descriptionColumn && styleColumn && typeColumn && dataColumn && idColumn;
}

// Returns the key's current row, or -1 for a key that is not registered. Most getters pass the
// result straight to cell(), which turns -1 into an empty string.
int PdmMarkerManagerBase::rowOf(const QString &key) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::rowOf");
    const auto it = rowLines.constFind(key);
    if (it == rowLines.constEnd())
        return -1;
    // rowLines keeps lines, so the row is worked out anew on each call instead of being
    // remembered.
    const int row = objectRows->rowOfLine(it.value());
    // A row at or past the end of the id column counts as no row, so callers never index beyond
    // it.
    return row < objectRowCount() ? row : -1;
}

// A missing column or a row out of range reads as an empty string. The getters rely on this for
// unknown keys, so an empty result does not tell an empty cell from a missing row.
QString PdmMarkerManagerBase::cell(const PdmSharedTextCurve &column, int row) const
{
    if (!column || row < 0 || row >= column->size())
        return QString();
    return column->value(row);
}

// Does nothing for a missing column or a row out of range, and reports nothing either; callers
// that must answer false check the row themselves first.
void PdmMarkerManagerBase::setCell(const PdmSharedTextCurve &column, int row, const QString &text)
{
    if (!column || row < 0 || row >= column->size())
        return;
    column->replace(row, text);
}

// Searches the id column itself, so it also finds rows whose key has not been registered.
// createObject uses that to pick up a stored row; the cost is one pass over the column.
int PdmMarkerManagerBase::findKeyRow(const QString &key) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::findKeyRow");
    if (!idColumn)
        return -1;
    const QVector<QString> &ids = idColumn->data();
    for (int row = 0; row < ids.size(); ++row) {
        if (ids.at(row) == key)
            return row;
    }
    return -1;
}

// Ties the key to its line in both directions and to its object. rowLines answers which line a key
// has, and lineKeys which keys a line has; objectByName needs the second.
void PdmMarkerManagerBase::registerRow(const QString &key, int row,
                                       const PdmSharedMarkerBaseObject &object)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::registerRow");
    const int line = objectRows->lineOfRow(row);
    const auto it = rowLines.constFind(key);
    // A key registered again may have moved to another line. Without dropping the old pair,
    // lineKeys would list the key under both lines.
    if (it != rowLines.constEnd())
        lineKeys.remove(it.value(), key);
    rowLines.insert(key, line);
    lineKeys.insert(line, key);
    objects.insert(key, object);
}

// Clears the three maps that registerRow fills. The cells, the cached style and typeObjects are
// left alone; forgetObject takes care of the type index.
void PdmMarkerManagerBase::unregisterRow(const QString &key)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::unregisterRow");
    const auto it = rowLines.constFind(key);
    // The line has to be read from rowLines before the key is removed from it, because lineKeys is
    // searched by line.
    if (it != rowLines.constEnd())
        lineKeys.remove(it.value(), key);
    rowLines.remove(key);
    objects.remove(key);
}

// Draws numbers from the generator until one is not the key of a registered object. With keys "4"
// and "5" in use and the counter giving 4, 5, 6, the result is "6". Without a generator the key is
// empty.
QString PdmMarkerManagerBase::nextFreeKey(const QString &counter)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::nextFreeKey");
    if (!idGenerator)
        return QString();
    QString key;
    do
        key = QString::number(idGenerator->next(counter));
    while (objects.contains(key));
    return key;
}

// Lifts the counter to the largest numeric id in the column and never lowers it. With ids "3",
// "abc" and "9" and the counter at 5, it is set to 9; with the counter at 12 nothing changes.
void PdmMarkerManagerBase::raiseKeyCounter(const QString &counter)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::raiseKeyCounter");
    if (!idGenerator || !idColumn)
        return;
    // A key a row already holds must never be handed out again (counter not saved, tables
    // assembled by hand).
    qlonglong largest = 0;
    const QVector<QString> &ids = idColumn->data();
    for (const QString &id : ids) {
        bool ok = false;
        // Ids that are not whole numbers leave ok false and are passed over, as are zero and
        // negative ones, since largest starts at 0.
        const qlonglong value = id.toLongLong(&ok);
        if (ok && value > largest)
            largest = value;
    }
    // The generator takes an int, so a largest id beyond that range leaves the counter as it is
    // instead of being cut down by the cast.
    if (largest > idGenerator->current(counter) && largest <= std::numeric_limits<int>::max())
        idGenerator->set(counter, int(largest));
}

// Needs both an object and a line for the key; object() looks at the objects alone.
bool PdmMarkerManagerBase::contains(const QString &key) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::contains");
    return objects.contains(key) && rowLines.contains(key);
}

PdmSharedMarkerBaseObject PdmMarkerManagerBase::object(const QString &key) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::object");
    return objects.value(key);
}

PdmSharedMarkerBaseObject PdmMarkerManagerBase::objectByName(const QString &name) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::objectByName");
    // An object's name is its row's cell. The rows holding the name come from one pass over
    // the column, and only the keys of their lines are looked at: a row lookup per object made
    // an import of hundreds of layers quadratic. The object first in key order wins, as in the
    // pass over every object. An empty name also matches an object without a row: that pass.
    if (!name.isEmpty() && objectRows) {
        const QVector<QString> &names = nameColumn ? nameColumn->data() : QVector<QString>();
        // The rows are gathered first because rowOf is checked against them below: a line can hold
        // several keys, and a key counts if its own row carries the name.
        QVector<int> rows;
        for (int row = 0; row < names.size(); ++row) {
            if (names.at(row) == name)
                rows << row;
        }
        QVector<int> lines;
        for (int row : rows) {
            const int line = objectRows->lineOfRow(row);
            // Several rows may lead to the same line; listing it once avoids going through its
            // keys again.
            if (!lines.contains(line))
                lines << line;
        }
        const QString *first = nullptr;
        for (int line : std::as_const(lines)) {
            for (auto it = lineKeys.constFind(line); it != lineKeys.constEnd() && it.key() == line; ++it) {
                // Keeps the smallest key that has an object and whose row really holds the name.
                // Keys compare as text, so "10" comes before "9". The cheap comparison stands
                // first to spare the row lookup for keys that cannot win.
                if ((first && !(it.value() < *first)) || !objects.contains(it.value())
                    || !rows.contains(rowOf(it.value())))
                    continue;
                first = &it.value();
            }
        }
        return first ? objects.value(*first) : PdmSharedMarkerBaseObject();
    }
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        if (cell(nameColumn, rowOf(it.key())) == name)
            return it.value();
    }
    return PdmSharedMarkerBaseObject();
}

// Returns the names in use, not the objects. An object without a row adds an empty string to the
// set.
QSet<QString> PdmMarkerManagerBase::objectsByName() const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::objectsByName");
    QSet<QString> names;
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it)
        names.insert(cell(nameColumn, rowOf(it.key())));
    return names;
}

// An empty type means every object. For a given type the text must match a key of typeObjects
// exactly, and the object added last comes first.
QList<PdmSharedMarkerBaseObject> PdmMarkerManagerBase::objectsOfType(const QString &type) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::objectsOfType");
    if (type.isEmpty())
        return objects.values();
    return typeObjects.values(type);
}

// Joins the types that have objects with the declared ones, which stay listed even when no object
// has them. A type in both sets appears once, and the list is sorted as text.
QStringList PdmMarkerManagerBase::allTypes() const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::allTypes");
    QStringList types = typeObjects.uniqueKeys();
    for (const QString &type : declaredTypes) {
        if (!typeObjects.contains(type))
            types.append(type);
    }
    std::sort(types.begin(), types.end());
    return types;
}

// Uses the same rule as checkTypeRemoved: a type exists while an object holds it or while it is
// declared. The two must agree, or mmbTypeAdded and mmbTypeRemoved would no longer pair up.
bool PdmMarkerManagerBase::isKnownType(const QString &type) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::isKnownType");
    return typeObjects.contains(type) || declaredTypes.contains(type);
}

QStringList PdmMarkerManagerBase::systemAttributeKeys() const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::systemAttributeKeys");
    return m_systemAttributeLabels.keys();
}

QMap<QString, QString> PdmMarkerManagerBase::systemAttributeLabels() const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::systemAttributeLabels");
    return m_systemAttributeLabels;
}

// These are the separators of the attribute cell: ':' between parts and '|' between name and
// value. containsForbiddenChar and replaceForbiddenChars name the same two characters and must
// change together with this set.
QSet<QString> PdmMarkerManagerBase::forbiddenAttributeChars() const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::forbiddenAttributeChars");
    return QSet<QString>{QStringLiteral(":"), QStringLiteral("|")};
}

QStringList PdmMarkerManagerBase::keys() const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::keys");
    return objects.keys();
}

QString PdmMarkerManagerBase::name(const QString &key) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::name");
    return cell(nameColumn, rowOf(key));
}

QString PdmMarkerManagerBase::description(const QString &key) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::description");
    return cell(descriptionColumn, rowOf(key));
}

QString PdmMarkerManagerBase::styleText(const QString &key) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::styleText");
    return cell(styleColumn, rowOf(key));
}

// Served from the styles cache, not by reading the cell again. The cache entry outlasts
// unregisterRow, so the contains() check is what stops a forgotten key from still giving a style.
PdmSharedSgStyle PdmMarkerManagerBase::style(const QString &key) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::style");
    if (!contains(key))
        return PdmSharedSgStyle();
    return styles.value(key);
}

// Splits the type cell at ':' and gives the names used in this session. Empty pieces are dropped,
// so "A::B" gives A and B.
QStringList PdmMarkerManagerBase::types(const QString &key) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::types");
    QStringList list = cell(typeColumn, rowOf(key)).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (!declaredKeys.isEmpty()) {
        for (QString &type : list)
            type = sessionType(type);
        // A stored key and one of its aliases can both stand in the cell and turn into the same
        // session name, which must then appear once.
        list.removeDuplicates();
    }
    return list;
}

// The reverse of sessionType for declared types: looks for the stored key whose session name is
// type. A type declared without a key, or not declared at all, is stored under its own text.
QString PdmMarkerManagerBase::storedType(const QString &type) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::storedType");
    for (auto it = declaredKeys.constBegin(); it != declaredKeys.constEnd(); ++it) {
        if (it.value() == type)
            return it.key();
    }
    return type;
}

// Aliases are not written back. If "k" is declared as "Layer" with alias "old", a cell "old:B"
// reads as Layer and B and is next written as "k:B".
QString PdmMarkerManagerBase::storedTypeList(const QStringList &sessionTypes) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::storedTypeList");
    QStringList stored;
    for (const QString &type : sessionTypes)
        stored << storedType(type);
    return stored.join(QLatin1Char(':'));
}

// Tries the stored text as a declared key first, then as an alias that leads to such a key, and
// otherwise returns it unchanged.
QString PdmMarkerManagerBase::sessionType(const QString &stored) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::sessionType");
    const auto it = declaredKeys.constFind(stored);
    if (it != declaredKeys.constEnd())
        return it.value();
    const auto alias = m_storedAliases.constFind(stored);
    if (alias != m_storedAliases.constEnd())
        return declaredKeys.value(alias.value(), stored);
    return stored;
}

// A type cannot contain ':' because that character separates types in the cell, so such a text is
// answered with false at once.
bool PdmMarkerManagerBase::hasType(const QString &key, const QString &type) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::hasType");
    const QString trimmed = type.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char(':')))
        return false;
    return types(key).contains(trimmed);
}

bool PdmMarkerManagerBase::hasAnyType(const QString &key, const QStringList &wanted) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::hasAnyType");
    // An empty list is no filter, so every key passes, even one without a row.
    if (wanted.isEmpty())
        return true;
    const QStringList own = types(key);
    for (const QString &type : own) {
        if (wanted.contains(type))
            return true;
    }
    return false;
}

namespace {
// The fields after "name|" of count names among the stored parts "name|value|...:name|value...",
// read in place in one scan (a list of copies of every part was most of a column's fill, a scan
// per name most of what was left); found false and a null field for a name no part has.
void pdmMarkerAttributeFields(QStringView all, const QStringView *names, QStringView *fields, bool *found, int count)
{
    // Clears the outputs first, so callers need not set them up and names without a match end as
    // not found.
    for (int i = 0; i < count; ++i) {
        fields[i] = QStringView();
        found[i] = false;
    }
    const QChar colon(u':'), bar(u'|');
    int left = count;
    // Stops as soon as all names are found, leaving the rest of the cell unread. Looking for a and
    // b in "a|1:b|2|x:c|3" gives "1" and "2" and never reaches the part of c.
    for (const QChar *from = all.begin(), *stop = all.end(); left > 0 && from < stop;) {
        const QChar *end = std::find(from, stop, colon);
        const QStringView part(from, end);
        for (int i = 0; i < count; ++i) {
            // An equality of the part's head (a size check and a memory compare) where startsWith
            // went through Qt's general compare.
            const qsizetype length = names[i].size();
            // A name already found is skipped, so its first part wins. The size check comes before
            // at(length) because a part no longer than the name has no character there, and the
            // bar check keeps "ab|1" from matching the name a.
            if (found[i] || part.size() <= length || part.at(length) != bar || part.first(length) != names[i])
                continue;
            const QStringView rest = part.sliced(length + 1);
            // The value ends at the next bar or at the end of the part, so "b|2|x" gives "2". It
            // is a view into the cell text, which the caller must keep alive while it uses the
            // field.
            fields[i] = QStringView(rest.begin(), std::find(rest.begin(), rest.end(), bar));
            found[i] = true;
            --left;
        }
        if (end == stop)
            break;
        // Steps over the colon. If it was the last character, from equals stop and the loop ends.
        from = end + 1;
    }
}

QStringView pdmMarkerAttributeField(QStringView all, QStringView name, bool *found)
{
    QStringView field;
    pdmMarkerAttributeFields(all, &name, &field, found, 1);
    return field;
}
} // namespace

QString PdmMarkerManagerBase::attribute(const QString &key, const QString &name) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::attribute");
    // Without this check the name "a|1" would match the head of the part "a|1|x" and return "x",
    // and an empty name would match a part that starts with a bar.
    if (name.isEmpty() || containsForbiddenChar(name))
        return QString();
    // The copy of the cell must outlive field, which points into it; toString() then makes the
    // returned text independent of it.
    const QString data = cell(dataColumn, rowOf(key));
    bool found = false;
    const QStringView field = pdmMarkerAttributeField(data, name, &found);
    return found ? field.toString() : QString();
}

// Returns one value per name, in the same order. Names that are empty, hold a separator or are not
// found keep an empty string, so positions stay aligned.
QStringList PdmMarkerManagerBase::attributes(const QString &key, const QStringList &names) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::attributes");
    // A column shows the visible name and the quality of every marker: the row found and its
    // cell read once for both, where attribute() did each for each.
    QStringList values(names.size(), QString());
    const QString data = cell(dataColumn, rowOf(key));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        if (name.isEmpty() || containsForbiddenChar(name))
            continue;
        bool found = false;
        const QStringView field = pdmMarkerAttributeField(data, name, &found);
        if (found)
            values[i] = field.toString();
    }
    return values;
}

// Shows the visible-name attribute, or the name cell if that attribute is missing or empty, and
// adds '?' when the quality is exactly "Q". With name "A" and data
// "_sys_quality|Q:_sys_visname|Top" the result is "Top?"; with an empty visible name it is "A?".
QString PdmMarkerManagerBase::visibleName(const QString &key) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::visibleName");
    // Static, so the two keys are built once and the views in names point to strings that stay
    // alive.
    static const QString shownKey = sysVisNameKey(), qualityKey = sysQualityKey();
    const QStringView names[2] = {shownKey, qualityKey};
    QStringView fields[2];
    bool found[2];
    const int row = rowOf(key);
    const QString data = cell(dataColumn, row);
    pdmMarkerAttributeFields(data, names, fields, found, 2);
    QString text = fields[0].isEmpty() ? cell(nameColumn, row) : fields[0].toString();
    if (fields[1] == u"Q")
        text += QLatin1Char('?');
    return text;
}

QMap<QString, QString> PdmMarkerManagerBase::attributeMap(const QString &key) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::attributeMap");
    const int row = rowOf(key);
    if (row < 0)
        return QMap<QString, QString>();
    return decodeAttributeMap(cell(dataColumn, row));
}

const void *PdmMarkerManagerBase::patternTable() const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::patternTable");
    return m_patternTable;
}

// Refuses a name found anywhere in the name column, which includes the key's own present name and
// rows that have no registered object. The write and the signals are left to restoreName.
bool PdmMarkerManagerBase::setName(const QString &key, const QString &newName)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::setName");
    const int row = rowOf(key);
    const QString trimmed = newName.trimmed();
    if (row < 0 || trimmed.isEmpty() || !nameColumn)
        return false;
    if (nameColumn->data().contains(trimmed))
        return false;
    return restoreName(key, trimmed);
}

// Does the renaming without the duplicate check of setName, so a name that another row also holds
// is accepted here. An empty name is still refused.
bool PdmMarkerManagerBase::restoreName(const QString &key, const QString &newName)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::restoreName");
    const int row = rowOf(key);
    const QString trimmed = newName.trimmed();
    if (row < 0 || trimmed.isEmpty())
        return false;
    // The cell is written before the signals go out, so slots that read the name get the new one.
    setCell(nameColumn, row, trimmed);
    emit mmbObjectNameChanged(key);
    if (const PdmSharedMarkerBaseObject object = objects.value(key))
        emit object->mboObjectNameChanged();
    emit mmbObjectUpdated(key);
    return true;
}

PdmSharedProject PdmMarkerManagerBase::ownerProject() const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::ownerProject");
    return project;
}

// Tells whether a rename may go ahead without changing anything. An unknown key, an empty name and
// an unchanged name give false with message untouched; a text is set just for a name another
// object holds, so callers can tell there is something to show.
bool PdmMarkerManagerBase::checkNewName(const PdmMarkerManagerBase *manager, const QString &key,
                                        const QString &newName, QString *message)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::checkNewName");
    if (!manager)
        return false;
    const PdmSharedMarkerBaseObject object = manager->object(key);
    if (!object)
        return false;
    const QString trimmed = newName.trimmed();
    if (trimmed.isEmpty() || trimmed == manager->name(key))
        return false;
    if (manager->objectByName(trimmed)) {
        if (message) {
            *message = manager->isLayerManager()
                           ? QCoreApplication::translate("PdmMarkerUpdBaseObjectCommand::SetName",
                                                         "Já existe outra camada com o mesmo nome.")
                           : QCoreApplication::translate("PdmMarkerUpdBaseObjectCommand::SetName",
                                                         "Já existe outro marcador com o mesmo nome.");
        }
        return false;
    }
    return true;
}

bool PdmMarkerManagerBase::setDescription(const QString &key, const QString &text)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::setDescription");
    const int row = rowOf(key);
    if (row < 0)
        return false;
    setCell(descriptionColumn, row, text.trimmed());
    emit mmbObjectUpdated(key);
    return true;
}

// Writes the style text and refreshes the parsed copy that style() returns.
bool PdmMarkerManagerBase::setStyle(const QString &key, const QString &text)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::setStyle");
    const int row = rowOf(key);
    if (row < 0)
        return false;
    setCell(styleColumn, row, text);
    // The cache must be replaced before the signals, or a slot calling style() would get the
    // previous one.
    styles.insert(key, sharedSgStyleFromLuaText(text));
    emit mmbObjectStyleChanged(key);
    if (const PdmSharedMarkerBaseObject object = objects.value(key))
        emit object->mboObjectStyleChanged();
    emit mmbObjectUpdated(key);
    return true;
}

void PdmMarkerManagerBase::setAttributeMap(const QString &key, const QMap<QString, QString> &map)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::setAttributeMap");
    const int row = rowOf(key);
    if (row >= 0)
        setAttributeMapAtRow(map, row);
}

// typeObjects can hold the same pair twice, so the type's entries are walked first. A duplicate
// would make objectsOfType return the object twice.
void PdmMarkerManagerBase::insertTypeObject(const QString &type,
                                            const PdmSharedMarkerBaseObject &object)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::insertTypeObject");
    for (auto it = typeObjects.constFind(type); it != typeObjects.constEnd() && it.key() == type; ++it) {
        if (it.value() == object)
            return;
    }
    typeObjects.insert(type, object);
}

// Compares by address and removes every entry of that object under the type. The loop goes on from
// the iterator that erase returns, as the erased one is no longer valid.
void PdmMarkerManagerBase::removeTypeObject(const QString &type, const PdmMarkerBaseObject *object)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::removeTypeObject");
    auto it = typeObjects.find(type);
    while (it != typeObjects.end() && it.key() == type) {
        if (it.value().data() == object)
            it = typeObjects.erase(it);
        else
            ++it;
    }
}

void PdmMarkerManagerBase::registerNewType(const QString &type,
                                           const PdmSharedMarkerBaseObject &object)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::registerNewType");
    if (type.isEmpty())
        return;
    // Has to be asked before the insertion, which itself makes the type known; afterwards
    // mmbTypeAdded would never be sent.
    const bool known = isKnownType(type);
    insertTypeObject(type, object);
    if (!known)
        emit mmbTypeAdded(type);
}

// Registers an object for a row already in the table: key maps first, then the parsed style, then
// the type index. It writes no cell.
void PdmMarkerManagerBase::registerStoredRow(const QString &key, int row,
                                             const PdmSharedMarkerBaseObject &object)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::registerStoredRow");
    // Must come before types(key), which finds the row through the maps filled here; without it
    // the list would be empty and the object would be filed under no type.
    registerRow(key, row, object);
    styles.insert(key, sharedSgStyleFromLuaText(cell(styleColumn, row)));
    // Both callers pass a new object: no type holds it yet, so only a type named twice in its
    // row needs refusing, not a walk over each type's objects for every stored row.
    QStringList list = types(key);
    list.removeDuplicates();
    for (const QString &type : std::as_const(list))
        typeObjects.insert(type, object);
    emit mmbObjectCreated(key);
}

// Adds a number until the name is free: with "X" and "X (1)" in use, the base "X" gives "X (2)".
// The used names are collected once, before the loop.
QString PdmMarkerManagerBase::freeDefaultName(const QString &base) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::freeDefaultName");
    const QSet<QString> used = objectsByName();
    QString candidate = base;
    for (int counter = 1; used.contains(candidate); ++counter)
        candidate = base + QStringLiteral(" (%1)").arg(counter);
    return candidate;
}

// If an object already has the name, it receives the type as well and is returned; otherwise the
// result is null and nothing is changed or notified. quiet suppresses just the notice, not the
// merge.
PdmSharedMarkerBaseObject PdmMarkerManagerBase::mergeIntoNamesake(const QString &objectName,
                                                                  const QString &type, bool quiet,
                                                                  const QString &noticeId,
                                                                  const QString &title,
                                                                  const QString &text)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::mergeIntoNamesake");
    const PdmSharedMarkerBaseObject existing = objectByName(objectName);
    if (!existing)
        return existing;
    if (!quiet)
        PdmMarkerNoticeSink::notify(noticeId, title, text);
    addType(existing->key(), type);
    // addType sends nothing when the object already has the type, so this signal makes sure
    // listeners hear of the merge in that case too.
    emit mmbObjectUpdated(existing->key());
    return existing;
}

// Returns true for a type the object already has, without writing or signalling. False means that
// the key has no row or that the type is empty or contains the separator.
bool PdmMarkerManagerBase::addType(const QString &key, const QString &type)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::addType");
    const int row = rowOf(key);
    const QString trimmed = type.trimmed();
    if (row < 0 || trimmed.isEmpty() || trimmed.contains(QLatin1Char(':')))
        return false;
    QStringList list = types(key);
    if (list.contains(trimmed))
        return true;
    list.append(trimmed);
    // The whole list is converted back to stored texts, since types() gave session names.
    setCell(typeColumn, row, storedTypeList(list));
    const PdmSharedMarkerBaseObject object = objects.value(key);
    const bool known = isKnownType(trimmed);
    insertTypeObject(trimmed, object);
    if (!known)
        emit mmbTypeAdded(trimmed);
    emit mmbObjectUpdated(key);
    emit mmbObjectTypeAdded(key, trimmed);
    emit mmbObjectListUpdated();
    return true;
}

bool PdmMarkerManagerBase::removeType(const QString &key, const QString &type)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::removeType");
    const int row = rowOf(key);
    const QString trimmed = type.trimmed();
    if (row < 0 || trimmed.isEmpty() || trimmed.contains(QLatin1Char(':')))
        return false;
    QStringList list = types(key);
    if (!list.contains(trimmed))
        return false;
    list.removeAll(trimmed);
    // An object must keep at least one type, so removing its last one is refused before anything
    // is written.
    if (list.isEmpty())
        return false;
    setCell(typeColumn, row, storedTypeList(list));
    // The index entry has to go before checkTypeRemoved, which looks in typeObjects to decide
    // whether the type is gone.
    removeTypeObject(trimmed, objects.value(key).data());
    checkTypeRemoved(trimmed);
    emit mmbObjectUpdated(key);
    emit mmbObjectTypeRemoved(key, trimmed);
    emit mmbObjectListUpdated();
    return true;
}

// Makes a type known even without objects. With a key, cells store that key while the session
// shows type, and the aliases are further stored texts read as the same key. No signal is sent.
void PdmMarkerManagerBase::declareType(const QString &type, const QString &key, const QStringList &storedAliases)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::declareType");
    declaredTypes.insert(type);
    if (key.isEmpty())
        return;
    declaredKeys.insert(key, type);
    for (const QString &alias : storedAliases) {
        // An alias equal to the key is left out, since sessionType finds the key directly.
        if (alias != key)
            m_storedAliases.insert(alias, key);
    }
    // Objects read before the declaration were filed under the stored texts: file them under
    // the type's name in this session.
    QStringList stored{key};
    stored << storedAliases;
    for (const QString &text : std::as_const(stored)) {
        // A text equal to type is already filed correctly; going on would remove its entries from
        // the index and then put them back.
        if (text == type || !typeObjects.contains(text))
            continue;
        const QList<PdmSharedMarkerBaseObject> holders = typeObjects.values(text);
        typeObjects.remove(text);
        // values() gives the last added first: insert back in the order they came.
        for (auto it = holders.crbegin(); it != holders.crend(); ++it) {
            // An object may have been filed under both the key and an alias; it must be listed
            // under type just once.
            if (!typeObjects.contains(type, *it))
                typeObjects.insert(type, *it);
        }
    }
}

QString PdmMarkerManagerBase::declaredTypeOfKey(const QString &key) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::declaredTypeOfKey");
    return declaredKeys.value(key);
}

QMap<QString, QString> PdmMarkerManagerBase::declaredTypeKeys() const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::declaredTypeKeys");
    return declaredKeys;
}

bool PdmMarkerManagerBase::isDeclaredType(const QString &type) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::isDeclaredType");
    return declaredTypes.contains(type);
}

// Calls may be nested. The depth counts them so that listeners get one begin and one end around
// the outermost pair, and each begin needs its matching endObjectsEdition.
void PdmMarkerManagerBase::beginObjectsEdition()
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::beginObjectsEdition");
    if (++editionDepth == 1)
        emit beginMultipleObjectsEdition();
}

void PdmMarkerManagerBase::endObjectsEdition()
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::endObjectsEdition");
    if (--editionDepth != 0)
        return;
    // The hook runs before the signal, so work done in it is finished when listeners learn that
    // the edition is over.
    objectsEditionEnding();
    emit endMultipleObjectsEdition();
}

void PdmMarkerManagerBase::objectsEditionEnding()
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::objectsEditionEnding");
}

// A null manager clears the semantic manager and the generator. After that nextFreeKey returns an
// empty key and raiseKeyCounter does nothing.
void PdmMarkerManagerBase::attachProject(const PdmSharedProject &pdmProject, PdmDataManager *manager)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::attachProject");
    project = pdmProject;
    dataManager = manager;
    semanticManager = manager ? manager->semanticManager() : nullptr;
    idGenerator = manager ? manager->idGenerator() : QSharedPointer<PdmIdGenerator>();
}

void PdmMarkerManagerBase::registerStoredRows(const QString &counter)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::registerStoredRows");
    // Raised before the objects are made, so that keys drawn from the generator afterwards start
    // beyond the ids already stored.
    raiseKeyCounter(counter);
    const int rows = objectRowCount();
    for (int row = 0; row < rows; ++row) {
        const QString key = cell(idColumn, row);
        // Rows without a key get no object, and keys already registered are skipped. This allows
        // repeated calls, and of two rows with the same key the first one is registered.
        if (key.isEmpty() || objects.contains(key))
            continue;
        registerStoredRow(key, row, newObject(key));
    }
}

// Returns the object for a key or name, making a row through newRow when none fits. With a key it
// tries the registered object, then a stored row; without one it tries an object of the same name.
// created becomes true for a stored row picked up or a new one, not for an object that was already
// registered.
PdmSharedMarkerBaseObject PdmMarkerManagerBase::createObject(
    const QString &objectName, const QString &objectType, const QString &key, bool *created,
    bool quiet, const CreationTexts &texts,
    const std::function<PdmSharedMarkerBaseObject(const QString &name, const QString &type)> &newRow)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::createObject");
    if (created)
        *created = false;
    if (!objectGroup())
        return PdmSharedMarkerBaseObject();
    QString trimmedName = objectName.trimmed();
    QString type = objectType.trimmed();
    if (!key.isEmpty()) {
        // Names merge only for new objects without key.
        if (const PdmSharedMarkerBaseObject existing = object(key))
            return existing;
        // The row can be in the table while its object is not registered. The object is then built
        // from the stored cells, and the name and type passed in are not used.
        const int stored = findKeyRow(key);
        if (stored >= 0) {
            const PdmSharedMarkerBaseObject registered = newObject(key);
            registerStoredRow(key, stored, registered);
            if (created)
                *created = true;
            return registered;
        }
    } else if (type.isEmpty()) {
        type = texts.noType;
    }
    // Comes before the namesake search, so a default name is already unique and leads to a new
    // object instead of a merge.
    if (trimmedName.isEmpty())
        trimmedName = freeDefaultName(texts.defaultName);
    if (key.isEmpty()) {
        const PdmSharedMarkerBaseObject namesake =
            mergeIntoNamesake(trimmedName, type, quiet, texts.noticeId, texts.noticeTitle, texts.noticeText);
        if (namesake)
            return namesake;
    }
    // newRow must return an object and not null, because its key is read below.
    const PdmSharedMarkerBaseObject made = newRow(trimmedName, type);
    registerNewType(type, made);
    if (created)
        *created = true;
    emit mmbObjectListUpdated();
    emit mmbObjectCreated(made->key());
    // A new row for a key given by the caller is reported as resurrected in addition to created.
    if (!key.isEmpty())
        emit mmbObjectResurrected(made->key());
    return made;
}

// Takes the object out of the key maps and the type index and returns the row it had, or -1. The
// table row itself is not removed.
int PdmMarkerManagerBase::forgetObject(const QString &key)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::forgetObject");
    // Holding the object here keeps it alive after unregisterRow drops it, so its address can
    // still be compared in typeObjects.
    const PdmSharedMarkerBaseObject object = objects.value(key);
    // Types and row are both found through rowLines, so they must be read before the key is
    // unregistered.
    const QStringList list = types(key);
    const int row = rowOf(key);
    unregisterRow(key);
    for (const QString &type : list) {
        removeTypeObject(type, object.data());
        checkTypeRemoved(type);
    }
    return row;
}

void PdmMarkerManagerBase::emitDepthSignals(const QString &key, const QString &wellId)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::emitDepthSignals");
    emit mmbObjectUpdated(key);
    emit mmbObjectDepthChanged(key, wellId);
    if (const PdmSharedMarkerBaseObject object = objects.value(key))
        emit object->mboObjectDepthChanged(wellId);
}

bool PdmMarkerManagerBase::containsForbiddenChar(const QString &text)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::containsForbiddenChar");
    return text.contains(QLatin1Char(':')) || text.contains(QLatin1Char('|'));
}

void PdmMarkerManagerBase::replaceForbiddenChars(QString &text)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::replaceForbiddenChars");
    text.replace(QLatin1Char(':'), QLatin1Char('_'));
    text.replace(QLatin1Char('|'), QLatin1Char('_'));
}

// Writes the map as "name|value" parts joined by ':'. Separators inside names or values become
// '_', so that {a: 1, b: x:y} is stored as "a|1:b|x_y". Entries with an empty name are left out.
QString PdmMarkerManagerBase::encodeAttributeMap(const QMap<QString, QString> &map) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::encodeAttributeMap");
    QString text;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.key().isEmpty())
            continue;
        QString name = it.key();
        QString value = it.value();
        replaceForbiddenChars(name);
        replaceForbiddenChars(value);
        text += name + QLatin1Char('|') + value + QLatin1Char(':');
    }
    if (text.isEmpty())
        return QString();
    // Each part ends with a colon; this removes the last one.
    text.chop(1);
    return text;
}

// Reads what encodeAttributeMap writes. Parts without a bar are skipped and text after a second
// bar is dropped. If a name occurs twice the last part wins here, whereas attribute() takes the
// first.
QMap<QString, QString> PdmMarkerManagerBase::decodeAttributeMap(const QString &text)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::decodeAttributeMap");
    QMap<QString, QString> map;
    const QStringList parts = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (!part.contains(QLatin1Char('|')))
            continue;
        const QStringList pieces = part.split(QLatin1Char('|'));
        map.insert(pieces.at(0), pieces.at(1));
    }
    return map;
}

// Replaces the whole cell: attributes missing from map are lost, except that system ones are kept
// with an empty value. With the two built-in labels, an empty map gives
// "_sys_quality|:_sys_visname|".
void PdmMarkerManagerBase::setAttributeMapAtRow(const QMap<QString, QString> &map, int row)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::setAttributeMapAtRow");
    QMap<QString, QString> complete = map;
    for (auto it = m_systemAttributeLabels.constBegin(); it != m_systemAttributeLabels.constEnd(); ++it) {
        if (!complete.contains(it.key()))
            complete.insert(it.key(), QString());
    }
    setCell(dataColumn, row, encodeAttributeMap(complete));
    emit mmbObjectUpdated(cell(idColumn, row));
}

// Call it after the index entry is removed. A declared type is never reported as removed, because
// it stays known without objects.
void PdmMarkerManagerBase::checkTypeRemoved(const QString &type)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::checkTypeRemoved");
    if (!typeObjects.contains(type) && !declaredTypes.contains(type))
        emit mmbTypeRemoved(type);
}

// error may be null. When given, it is cleared first, so a text left from an earlier check does
// not remain after a false result.
bool PdmMarkerManagerBase::typeContainsSeparator(const QString &type, QString *error)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::typeContainsSeparator");
    if (error)
        error->clear();
    if (!type.contains(QLatin1Char(':')))
        return false;
    if (error)
        *error = tr("O caractere \"%1\" não pode ser usado para definir um tipo.").arg(QStringLiteral(":"));
    return true;
}

bool PdmMarkerManagerBase::validateTypeName(const QString &type, QString &error)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::validateTypeName");
    error.clear();
    if (type.isEmpty()) {
        error = tr("Selecione um tipo já existente ou defina um novo.");
        return false;
    }
    return !typeContainsSeparator(type, &error);
}

// An object with the same name but another type is accepted, which fits createObject: without a
// key it adds the type to that object. Just the same name together with the same type is an error.
bool PdmMarkerManagerBase::validateNewObject(const QString &newName, const QString &type,
                                             QString &error) const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::validateNewObject");
    error.clear();
    if (newName.isEmpty()) {
        error = tr("O Nome deve ser definido.");
        return false;
    }
    if (!validateTypeName(type, error))
        return false;
    const PdmSharedMarkerBaseObject existing = objectByName(newName);
    if (existing && hasType(existing->key(), type)) {
        error = tr("Já existe no projeto um objeto com o mesmo nome e tipo definidos.");
        return false;
    }
    return true;
}

// Keeps a shared reference in typeRefs, so the object it points to stays alive at least as long as
// the list holds it. Null references are not added, so typeRefCount does not count them.
void PdmMarkerManagerBase::keepTypeRef(const QSharedPointer<PdmBaseObject> &ref)
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::keepTypeRef");
    if (ref)
        typeRefs.append(ref);
}

int PdmMarkerManagerBase::typeRefCount() const
{
    CALL_STACK_SCOPE("PdmMarkerManagerBase::typeRefCount");
    return int(typeRefs.size());
}
