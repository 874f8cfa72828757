/*
 * Hands out increasing numbers from one main counter for object ids and from a separate counter
 * for each text key. The two kinds do not affect each other.
 */
#include "pdmIdGenerator.h"

#include "callStack.h"

PdmIdGenerator::~PdmIdGenerator()
{
    CALL_STACK_SCOPE("PdmIdGenerator::~PdmIdGenerator");
}

PdmSimpleIdGenerator::PdmSimpleIdGenerator()
{
    CALL_STACK_SCOPE("PdmSimpleIdGenerator::PdmSimpleIdGenerator");
}

PdmSimpleIdGenerator::~PdmSimpleIdGenerator()
{
    CALL_STACK_SCOPE("PdmSimpleIdGenerator::~PdmSimpleIdGenerator");
}

// The counter holds the last id given out, so after set(10) the next id is 11.
PdmId PdmSimpleIdGenerator::next()
{
    CALL_STACK_SCOPE("PdmSimpleIdGenerator::next");
    // Running into the temporary range is reported by validation, not here.
    ++m_counter;
    return PdmId(m_counter);
}

void PdmSimpleIdGenerator::reset()
{
    CALL_STACK_SCOPE("PdmSimpleIdGenerator::reset");
    m_counter = 0;
}

void PdmSimpleIdGenerator::set(PdmId value)
{
    CALL_STACK_SCOPE("PdmSimpleIdGenerator::set");
    m_counter = value.value();
}

PdmId PdmSimpleIdGenerator::current() const
{
    CALL_STACK_SCOPE("PdmSimpleIdGenerator::current");
    return PdmId(m_counter);
}

// operator[] creates a missing key at 0, so the first number of a new key is 1.
int PdmSimpleIdGenerator::next(const QString &key)
{
    CALL_STACK_SCOPE("PdmSimpleIdGenerator::next");
    int &counter = m_keyCounters[key];
    ++counter;
    return counter;
}

// The key stays in the map at 0 and is still listed by keys().
void PdmSimpleIdGenerator::reset(const QString &key)
{
    CALL_STACK_SCOPE("PdmSimpleIdGenerator::reset");
    m_keyCounters.insert(key, 0);
}

void PdmSimpleIdGenerator::set(const QString &key, int value)
{
    CALL_STACK_SCOPE("PdmSimpleIdGenerator::set");
    m_keyCounters.insert(key, value);
}

QStringList PdmSimpleIdGenerator::keys() const
{
    CALL_STACK_SCOPE("PdmSimpleIdGenerator::keys");
    return m_keyCounters.keys();
}

// value() does not insert, so asking for an unknown key returns 0 and leaves keys() unchanged.
int PdmSimpleIdGenerator::current(const QString &key) const
{
    CALL_STACK_SCOPE("PdmSimpleIdGenerator::current");
    return m_keyCounters.value(key, 0);
}
