/*
 * Holds one channel of a DLIS frame as an importable curve: the names, unit and element count read
 * from the channel's object, the user's discard choice and the loaded samples. The constructor
 * takes the metadata once and reads no samples. DlisFile fills and empties the sample vectors
 * through the mutable accessor, while the name, unit and discard flag can change at any time
 * between the two.
 */
#include "dlisChannel.h"

#include "callStack.h"
#include "dlisFile.h"
#include "dlisLibrary.h"

DlisChannel::DlisChannel(int position, DlisObjNode *channel, const DlisLibrary &library)
    : m_position(position), m_object(channel)
{
    CALL_STACK_SCOPE("DlisChannel::DlisChannel");
    m_name = QString::fromLatin1(channel->Name.Identifier.c_str()).trimmed();
    m_fullName = DlisFile::getFullObjName(channel);
    // An object without a record still makes a channel with a name and a full name; the long name,
    // element count and unit keep their initial values.
    DlisRecord *record = channel->Record;
    if (!record)
        return;
    DlisField &longName = record->Fields[CH_LONG_NAME];
    if (longName.Present)
        m_longName = QString::fromLatin1(library.longNameText(&longName.LongName)).trimmed();
    m_elementCount = DlisVectorProduct(record->Fields[CH_DIMENSION], 1);
    m_unit = QString::fromLatin1(record->Fields[CH_UNITS].Text.c_str()).trimmed();
}

DlisChannel::~DlisChannel()
{
    CALL_STACK_SCOPE("DlisChannel::~DlisChannel");
}

QString DlisChannel::getName() const
{
    CALL_STACK_SCOPE("DlisChannel::getName");
    return m_name;
}

int DlisChannel::getType() const
{
    CALL_STACK_SCOPE("DlisChannel::getType");
    return 1;
}

QString DlisChannel::getUnit() const
{
    CALL_STACK_SCOPE("DlisChannel::getUnit");
    return m_unit;
}

void DlisChannel::setUnit(const QString &unit)
{
    CALL_STACK_SCOPE("DlisChannel::setUnit");
    // Trimmed like the unit read from the file, so an edited unit and a read one compare alike;
    // setName stores its text as given.
    m_unit = unit.trimmed();
}

void DlisChannel::setName(const QString &name)
{
    CALL_STACK_SCOPE("DlisChannel::setName");
    m_name = name;
}

int DlisChannel::position() const
{
    CALL_STACK_SCOPE("DlisChannel::position");
    return m_position;
}

QString DlisChannel::fullName() const
{
    CALL_STACK_SCOPE("DlisChannel::fullName");
    return m_fullName;
}

QString DlisChannel::longName() const
{
    CALL_STACK_SCOPE("DlisChannel::longName");
    return m_longName;
}

uint64_t DlisChannel::elementCount() const
{
    CALL_STACK_SCOPE("DlisChannel::elementCount");
    return m_elementCount;
}

bool DlisChannel::discarded() const
{
    CALL_STACK_SCOPE("DlisChannel::discarded");
    return m_discard;
}

void DlisChannel::setDiscarded(bool discard)
{
    CALL_STACK_SCOPE("DlisChannel::setDiscarded");
    m_discard = discard;
}

DlisObjNode *DlisChannel::object() const
{
    CALL_STACK_SCOPE("DlisChannel::object");
    return m_object;
}

// One inner vector for each element of the channel, each with one value a row.
// DlisFile::loadChannels moves whole vectors in here and clearFrameData swaps them out.
std::vector<QVector<double>> &DlisChannel::values()
{
    CALL_STACK_SCOPE("DlisChannel::values");
    return m_values;
}

const std::vector<QVector<double>> &DlisChannel::values() const
{
    CALL_STACK_SCOPE("DlisChannel::values");
    return m_values;
}
