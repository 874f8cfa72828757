/*
 * Holds what the display types have in common: registration, the objects handed in through
 * setters, and the data list that describes a display. Such a list consists of blocks, each an
 * optional "SaveState" with its text, then a type name, a mask and ids. encodeData writes the list
 * as text and decodeData reads it back. checkData then loads the objects named in the state texts,
 * drops ids that no longer exist and removes the state entries. statePair and curveGroupDataList
 * build lists in the form that checkData expects.
 */
#include "displayTypeInterface.h"

#include "displayDataSelector.h"
#include "displayOrgManager.h"
#include "displayOrgRegistry.h"
#include "displayTypeEntry.h"
#include "project.h"
#include "projectTreeItemType.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmZone.h"

namespace {

const QString &displayTypeSaveState()
{
    static const QString text = QStringLiteral("SaveState");
    return text;
}

// Tests the type before the text, so an id or a number is not converted and mistaken for the
// marker.
bool displayTypeIsSaveState(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<QString>() && value.toString() == displayTypeSaveState();
}

bool displayTypeIsId(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<PdmId>();
}

// Percent-encodes the characters listed (always "%" first).
QString displayTypeEscape(const QString &text, const QString &characters)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // With the characters "%;|", the text "a;b%" becomes "a%3Bb%25". Escaping "%" itself is
        // what makes the result reversible, and a single pass ensures that the added "%" is not
        // escaped again.
        if (characters.contains(c))
            out += QStringLiteral("%%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

// Accepts both cases although the escape writes capitals. -1 means no hex digit.
int displayTypeHexDigit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    return -1;
}

// Reverses displayTypeEscape; a "%" not followed by two hex digits stays as it is.
QString displayTypeUnescape(const QString &text)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // Two more characters must follow: "%3B" is decoded, while a text ending in "%3" keeps it.
        if (text.at(i) == QLatin1Char('%') && i + 2 < text.size()) {
            const int high = displayTypeHexDigit(text.at(i + 1));
            const int low = displayTypeHexDigit(text.at(i + 2));
            if (high >= 0 && low >= 0) {
                out += QChar(char16_t(high * 16 + low));
                // Skips the two digits; the loop's own step skips the "%".
                i += 2;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

// A ";" may stay in a state text because it separates the pairs there. References were already
// escaped once, so the reference "a;b" is "a%3Bb" in the pair and "a%253Bb" in the encoded text.
// decodeData undoes the outer layer and decodeReference the inner one.
const QString &displayTypeStateChars()
{
    static const QString chars = QStringLiteral("%|");
    return chars;
}

const QString &displayTypeNameChars()
{
    static const QString chars = QStringLiteral("%;|");
    return chars;
}

// The ids of a block, as PdmIdListFromString reads them (a part that is not an unsigned
// 32-bit decimal gives 0), without a list of parts in between.
void displayTypeAppendIds(QStringView ids, QVariantList *out)
{
    // Empty text means no ids at all, not one id of 0. Otherwise an empty part counts: "5;;7"
    // gives 5, 0, 7.
    if (ids.isEmpty())
        return;
    // Upper bound for the number of non-empty ids: a digit and a separator take two characters, so
    // "5;7" reserves room for two.
    out->reserve(out->size() + ids.size() / 2 + 1);
    quint64 value = 0;
    bool valid = true;
    bool empty = true;
    const auto flush = [&]() {
        out->append(QVariant::fromValue(PdmId(valid && !empty ? quint32(value) : 0u)));
        value = 0;
        valid = true;
        empty = true;
    };
    for (const QChar c : ids) {
        if (c == QLatin1Char(';')) {
            flush();
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            empty = false;
            value = value * 10 + (c.unicode() - '0');
            // 4294967295 is the largest id accepted. Beyond it the value is pinned just above the
            // limit, so that any number of further digits cannot overflow the 64 bits and look
            // valid again.
            if (value > 0xFFFFFFFFull)
                valid = false, value = 0xFFFFFFFFull + 1;
        } else {
            valid = false;
        }
    }
    // The last id has no separator after it.
    flush();
}

// Loads the object of the handle with that id, kept in the caller's list; true also when no
// handle has the id. A load failure gives false with the handle's load error.
template <class T>
bool displayTypeLoad(const QList<PdmHandle<T>> &handles, PdmId id, QString *message, QSharedPointer<T> *loaded = nullptr)
{
    // Asking the handle for its data is what triggers the load. The first handle with the id
    // decides; when none matches, the caller's object is left as it was.
    for (const PdmHandle<T> &handle : handles) {
        if (handle.id() != id)
            continue;
        const QSharedPointer<T> object = handle.data();
        if (!object && message)
            *message = handle.loadError();
        if (loaded)
            *loaded = object;
        return !object.isNull();
    }
    return true;
}

} // namespace

// Registration happens while the derived class is not yet constructed, so its overrides cannot be
// reached from registerType.
DisplayTypeInterface::DisplayTypeInterface(DisplayOrgManager *owner, const QString &className) : m_owner(owner)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::DisplayTypeInterface");
    if (m_owner)
        m_owner->registerType(className, this);
}

DisplayTypeInterface::~DisplayTypeInterface() = default;

// Example: "SaveState", "0;5", "TableDisplay", 4, 7, 8 becomes "SaveState;0;5|TableDisplay;4|7;8".
// Nothing separates the ids from a following block, so decodeData relies on the next "SaveState"
// and cannot find a block written without state.
QString DisplayTypeInterface::encodeData(const QVariantList &data)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::encodeData");
    QString result;
    const int size = int(data.size());
    int i = 0;
    QStringList ids;
    while (i < size) {
        if (displayTypeIsSaveState(data.at(i))) {
            result += displayTypeSaveState() + QLatin1Char(';')
                      + displayTypeEscape(data.value(i + 1).toString(), displayTypeStateChars()) + QLatin1Char('|');
            i += 2;
        }
        // A state pair at the very end has no block to introduce.
        if (i >= size)
            break;
        result += displayTypeEscape(data.at(i).toString(), displayTypeNameChars()) + QLatin1Char(';')
                  + data.value(i + 1).toString() + QLatin1Char('|');
        i += 2;
        ids.clear();
        // The first entry that is no id ends the block and is read as the start of the next one.
        for (; i < size && displayTypeIsId(data.at(i)); ++i)
            ids.append(data.at(i).value<PdmId>().toString());
        result += ids.join(QLatin1Char(';'));
    }
    return result;
}

QVariantList DisplayTypeInterface::decodeData(const QString &text)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::decodeData");
    QVariantList out;
    const int size = int(text.size());
    int pos = int(text.indexOf(displayTypeSaveState()));
    // Text before the first block is never read; a block runs to the next "SaveState" after
    // its two "|"-ended parts (which, encoded, hold no "|").
    while (pos >= 0) {
        // The extra 1 steps over the ";" after the word; the minimum keeps the position inside a
        // text that ends right there.
        pos = std::min(size, pos + int(displayTypeSaveState().size()) + 1);
        int bar = int(text.indexOf(QLatin1Char('|'), pos));
        // When the "|" is missing, -1 makes mid take the rest of the text. A cut-off text
        // therefore still gives the four leading entries, with an empty name and mask 0 where
        // nothing is left.
        out << displayTypeSaveState() << displayTypeUnescape(text.mid(pos, bar < 0 ? -1 : bar - pos));
        pos = bar < 0 ? size : bar + 1;
        bar = int(text.indexOf(QLatin1Char('|'), pos));
        const QString header = text.mid(pos, bar < 0 ? -1 : bar - pos);
        pos = bar < 0 ? size : bar + 1;
        const int semicolon = int(header.indexOf(QLatin1Char(';')));
        out << displayTypeUnescape(semicolon < 0 ? header : header.left(semicolon));
        // A missing or unreadable mask becomes 0.
        out << (semicolon < 0 ? 0 : header.mid(semicolon + 1).toInt());
        const int next = int(text.indexOf(displayTypeSaveState(), pos));
        // Ids reach up to the next block or the end of the text.
        displayTypeAppendIds(QStringView(text).mid(pos, (next < 0 ? size : next) - pos), &out);
        // Becomes -1 after the last block, which ends the loop.
        pos = next;
    }
    return out;
}

// True means the display can be opened with the list as it now stands. On a failed load the method
// returns false before the list is assigned, so the caller keeps the original entries.
bool DisplayTypeInterface::checkData(QVariantList &data, bool *changed, QString *message)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::checkData");
    if (changed)
        *changed = false;
    if (message)
        message->clear();
    if (data.isEmpty())
        return true;
    const PdmSharedProject root = m_project ? m_project->pdmProject() : PdmSharedProject();
    PdmDataManager *dm = m_project ? m_project->dataManager() : nullptr;
    // Const lists: the handles load into the project's own entries, which keep what they load.
    const QList<PdmWellHandle> wells = root ? root->wells() : QList<PdmWellHandle>();
    const QList<PdmCurveGroupHandle> projectGroups = root ? root->curveGroups() : QList<PdmCurveGroupHandle>();
    int states = 0;
    // Steps over the text after each marker, so a state text that happens to read "SaveState" is
    // not counted.
    for (int i = 0; i < data.size(); ++i) {
        if (displayTypeIsSaveState(data.at(i))) {
            ++states;
            ++i;
        }
    }
    // The length the result has when no id is dropped, as each state takes two entries that are
    // not copied.
    const int expected = int(data.size()) - 2 * states;
    QVariantList out;
    out.reserve(expected);
    const int size = int(data.size());
    int i = 0;
    while (i < size) {
        const bool withState = displayTypeIsSaveState(data.at(i));
        if (withState) {
            // Empty parts are kept so that an empty reference does not shift the pairs after it.
            const QStringList parts = data.value(i + 1).toString().split(QLatin1Char(';'), Qt::KeepEmptyParts);
            PdmSharedWell current;
            // A lone last part has no reference: it is skipped.
            for (int k = 0; k + 1 < parts.size(); k += 2) {
                // Unescaped only after the split; doing it earlier would bring back a ";" inside a
                // reference and break the pairs.
                const QString reference = decodeReference(parts.at(k + 1));
                const PdmId id = PdmId::fromString(reference);
                // The order of the pairs matters, because a well sets the context for what
                // follows: "0;5;2;7" loads well 5 and looks for group 7 among its groups, while
                // "2;7" alone looks among the project's groups.
                switch (parts.at(k).toInt()) {
                case 0: {
                    // Cleared first, so that a well that is not found does not leave the previous
                    // one as context.
                    current.reset();
                    if (root && !displayTypeLoad(wells, id, message, &current))
                        return false;
                    break;
                }
                case 2:
                    if (!displayTypeLoad(current ? current->curveGroups() : projectGroups, id, message))
                        return false;
                    break;
                case 6:
                    // Zones belong to a well; without one the pair is passed over.
                    if (current && !displayTypeLoad(current->zones(), id, message))
                        return false;
                    break;
                // Here the reference is a name, not an id. Unlike in the other cases a missing
                // object is a failure, and so is an error text next to a result.
                case 5: {
                    QString error;
                    if (!root
                        || !root->objectAttributeGroup(QStringLiteral("Modeling::Multi1DModel::") + reference, &error)
                        || !error.isEmpty())
                        return false;
                    break;
                }
                default:
                    break;
                }
            }
            i += 2;
        }
        if (i >= size)
            break;
        // Name and mask are kept even if every id of the block is dropped later.
        out << data.at(i) << data.value(i + 1);
        i += 2;
        const int blockStart = i;
        for (; i < size && displayTypeIsId(data.at(i)); ++i) {
            const PdmId id = data.at(i).value<PdmId>();
            // Ids are checked only in a block that came with state; other blocks pass unchanged.
            // Without a data manager a block with state loses all its ids.
            if (!withState || (dm && dm->object(id)))
                out << data.at(i);
        }
        // A block without ids (the marker and layer tables) is complete as it is.
        if (withState && blockStart == i && size - 2 * states == 2 && out.size() == 2) {
            // Returns at once because the final test would reject a block of two entries, name and
            // mask.
            data = out;
            return true;
        }
    }
    data = out;
    // For a state pair, name, mask, 7 and 8, six entries are expected to become four. If 8 no
    // longer exists three remain, and the change is reported.
    if (changed)
        *changed = int(out.size()) != expected;
    // Each block with state contributes a name and a mask, so a list made of such blocks needs at
    // least one surviving id: 3 > 2 passes, 2 > 2 does not.
    return out.size() > 2 * states;
}

QStringList DisplayTypeInterface::publishedEvents(const QString &typeName)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::publishedEvents");
    return eventList(typeName, "publishedEvents");
}

QStringList DisplayTypeInterface::knownEvents(const QString &typeName)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::knownEvents");
    return eventList(typeName, "knownEvents");
}

// Reads the events from the registered parameters as one text with ";" between the names. An
// unknown type, a missing key or an empty text gives an empty list.
QStringList DisplayTypeInterface::eventList(const QString &typeName, const char *key) const
{
    CALL_STACK_SCOPE("DisplayTypeInterface::eventList");
    const DisplayTypeEntry *entry = m_owner ? m_owner->registry()->displayType(typeName) : nullptr;
    if (!entry)
        return QStringList();
    return entry->parameters.value(QString::fromLatin1(key)).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

DisplayOrgManager *DisplayTypeInterface::owner() const
{
    CALL_STACK_SCOPE("DisplayTypeInterface::owner");
    return m_owner;
}

Project *DisplayTypeInterface::project() const
{
    CALL_STACK_SCOPE("DisplayTypeInterface::project");
    return m_project;
}

void DisplayTypeInterface::setProject(Project *project)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::setProject");
    m_project = project;
}

DataActions *DisplayTypeInterface::dataActions() const
{
    CALL_STACK_SCOPE("DisplayTypeInterface::dataActions");
    return m_dataActions;
}

void DisplayTypeInterface::setDataActions(DataActions *actions)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::setDataActions");
    m_dataActions = actions;
}

QItemSelectionModel *DisplayTypeInterface::projectSelection() const
{
    CALL_STACK_SCOPE("DisplayTypeInterface::projectSelection");
    return m_projectSelection;
}

void DisplayTypeInterface::setProjectSelection(QItemSelectionModel *selection)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::setProjectSelection");
    m_projectSelection = selection;
}

QtBusyProgressBar *DisplayTypeInterface::busyBar() const
{
    CALL_STACK_SCOPE("DisplayTypeInterface::busyBar");
    return m_busyBar;
}

void DisplayTypeInterface::setBusyBar(QtBusyProgressBar *bar)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::setBusyBar");
    m_busyBar = bar;
}

// Numbering starts at 1 and stops at the first gap: with dataType1, dataType2 and dataType4 the
// result has two entries.
QStringList DisplayTypeInterface::readDataTypeList(const QVariantMap &parameters)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::readDataTypeList");
    QStringList types;
    for (int i = 1;; ++i) {
        const QString text = parameters.value(QStringLiteral("dataType%1").arg(i)).toString();
        if (text.isEmpty())
            return types;
        types.append(text);
    }
}

// Example: group 7 with curve 8 gives the type name, the group and curve bits combined, 7, 8.
// Without curves the mask holds the group bit alone. A null group gives an empty list.
QVariantList DisplayTypeInterface::curveGroupDataList(const QString &typeName, const PdmSharedCurveGroup &group,
                                                      const QList<PdmSharedCurve> &curves, bool withState)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::curveGroupDataList");
    QVariantList list;
    if (!group)
        return list;
    if (withState) {
        // A project-level group has no well: the text names the group alone.
        QString text = statePair(CurveGroupItemType, group->id().toString());
        // The well has to come before the group, because checkData looks for a group in the well
        // named last.
        if (const PdmSharedWell well = group->well())
            text = statePair(WellItemType, well->id().toString()) + QLatin1Char(';') + text;
        list << QStringLiteral("SaveState") << text;
    }
    list << typeName;
    list << (curves.isEmpty() ? dataItemTypeBit(CurveGroupItemType)
                              : dataItemTypeBit(CurveGroupItemType) | dataItemTypeBit(CurveItemType));
    list << QVariant::fromValue(group->id());
    for (const PdmSharedCurve &curve : curves)
        list << QVariant::fromValue(curve->id());
    return list;
}

// The item type is filled in first. An escaped reference can hold a sequence such as "%3B", which
// a later arg() would take for a placeholder.
QString DisplayTypeInterface::statePair(int itemType, const QString &reference)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::statePair");
    return QStringLiteral("%1;%2").arg(itemType).arg(encodeReference(reference));
}

// Escapes ";" as well, since a state text is split there.
QString DisplayTypeInterface::encodeReference(const QString &reference)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::encodeReference");
    return displayTypeEscape(reference, displayTypeNameChars());
}

QString DisplayTypeInterface::decodeReference(const QString &text)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::decodeReference");
    return displayTypeUnescape(text);
}

// Common route for getUserData in derived classes. No selector gives the same empty list as no
// data.
QVariantList DisplayTypeInterface::selectUserData(const QString &typeName)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::selectUserData");
    DisplayDataSelector *selector = DisplayDataSelector::current();
    return selector ? selector->selectDisplayData(m_project, typeName, m_owner) : QVariantList();
}
