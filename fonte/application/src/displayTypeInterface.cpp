#include "displayTypeInterface.h"

#include "displayDataSelector.h"
#include "displayOrgManager.h"
#include "displayOrgRegistry.h"
#include "displayTypeEntry.h"
#include "project.h"

#include "callStack.h"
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
        if (characters.contains(c))
            out += QStringLiteral("%%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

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
        if (text.at(i) == QLatin1Char('%') && i + 2 < text.size()) {
            const int high = displayTypeHexDigit(text.at(i + 1));
            const int low = displayTypeHexDigit(text.at(i + 2));
            if (high >= 0 && low >= 0) {
                out += QChar(char16_t(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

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

template <class T>
const PdmHandle<T> *displayTypeFindHandle(const QList<PdmHandle<T>> &handles, PdmId id)
{
    for (const PdmHandle<T> &handle : handles) {
        if (handle.id() == id)
            return &handle;
    }
    return nullptr;
}

} // namespace

DisplayTypeInterface::DisplayTypeInterface(DisplayOrgManager *owner, const QString &className) : m_owner(owner)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::DisplayTypeInterface");
    if (m_owner)
        m_owner->registerType(className, this);
}

DisplayTypeInterface::~DisplayTypeInterface() = default;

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
        if (i >= size)
            break;
        result += displayTypeEscape(data.at(i).toString(), displayTypeNameChars()) + QLatin1Char(';')
                  + data.value(i + 1).toString() + QLatin1Char('|');
        i += 2;
        ids.clear();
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
        pos = std::min(size, pos + int(displayTypeSaveState().size()) + 1);
        int bar = int(text.indexOf(QLatin1Char('|'), pos));
        out << displayTypeSaveState() << displayTypeUnescape(text.mid(pos, bar < 0 ? -1 : bar - pos));
        pos = bar < 0 ? size : bar + 1;
        bar = int(text.indexOf(QLatin1Char('|'), pos));
        const QString header = text.mid(pos, bar < 0 ? -1 : bar - pos);
        pos = bar < 0 ? size : bar + 1;
        const int semicolon = int(header.indexOf(QLatin1Char(';')));
        out << displayTypeUnescape(semicolon < 0 ? header : header.left(semicolon));
        out << (semicolon < 0 ? 0 : header.mid(semicolon + 1).toInt());
        const int next = int(text.indexOf(displayTypeSaveState(), pos));
        const PdmIdList ids = PdmIdListFromString(text.mid(pos, next < 0 ? -1 : next - pos));
        for (const PdmId id : ids)
            out << QVariant::fromValue(id);
        pos = next;
    }
    return out;
}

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
    int states = 0;
    for (int i = 0; i < data.size(); ++i) {
        if (displayTypeIsSaveState(data.at(i))) {
            ++states;
            ++i;
        }
    }
    const int expected = int(data.size()) - 2 * states;
    QVariantList out;
    out.reserve(expected);
    const int size = int(data.size());
    int i = 0;
    while (i < size) {
        const bool withState = displayTypeIsSaveState(data.at(i));
        if (withState) {
            const QStringList parts = data.value(i + 1).toString().split(QLatin1Char(';'), Qt::KeepEmptyParts);
            PdmSharedWell current;
            // A lone last part has no reference: it is skipped.
            for (int k = 0; k + 1 < parts.size(); k += 2) {
                const QString reference = decodeReference(parts.at(k + 1));
                const PdmId id = PdmId::fromString(reference);
                switch (parts.at(k).toInt()) {
                case 0: {
                    current.reset();
                    const PdmWellHandle *handle = root ? displayTypeFindHandle(root->wells(), id) : nullptr;
                    if (handle) {
                        current = handle->data();
                        if (!current) {
                            if (message)
                                *message = handle->loadError();
                            return false;
                        }
                    }
                    break;
                }
                case 2: {
                    const QList<PdmCurveGroupHandle> groups =
                        current ? current->curveGroups() : (root ? root->curveGroups() : QList<PdmCurveGroupHandle>());
                    const PdmCurveGroupHandle *handle = displayTypeFindHandle(groups, id);
                    if (handle && !handle->data()) {
                        if (message)
                            *message = handle->loadError();
                        return false;
                    }
                    break;
                }
                case 6: {
                    if (!current)
                        break;
                    const QList<PdmZoneHandle> zones = current->zones();
                    const PdmZoneHandle *handle = displayTypeFindHandle(zones, id);
                    if (handle && !handle->data()) {
                        if (message)
                            *message = handle->loadError();
                        return false;
                    }
                    break;
                }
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
        out << data.at(i) << data.value(i + 1);
        i += 2;
        const int blockStart = i;
        for (; i < size && displayTypeIsId(data.at(i)); ++i) {
            const PdmId id = data.at(i).value<PdmId>();
            if (!withState || (dm && dm->object(id)))
                out << data.at(i);
        }
        // A block without ids (the marker and layer tables) is complete as it is.
        if (withState && blockStart == i && size - 2 * states == 2 && out.size() == 2) {
            data = out;
            return true;
        }
    }
    data = out;
    if (changed)
        *changed = int(out.size()) != expected;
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

QString DisplayTypeInterface::statePair(int itemType, const QString &reference)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::statePair");
    return QStringLiteral("%1;%2").arg(itemType).arg(encodeReference(reference));
}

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

QVariantList DisplayTypeInterface::selectUserData(const QString &typeName)
{
    CALL_STACK_SCOPE("DisplayTypeInterface::selectUserData");
    DisplayDataSelector *selector = DisplayDataSelector::current();
    return selector ? selector->selectDisplayData(m_project, typeName, m_owner) : QVariantList();
}
