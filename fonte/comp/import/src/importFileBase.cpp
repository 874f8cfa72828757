/*
 * Keeps a file's path and the outcome of reading it: warnings pile up as lines and set state 1,
 * while an error sets state 2 and is final against later warnings.
 */
#include "importFileBase.h"

#include "callStack.h"
#include "spsShownText.h"

#include <QFileInfo>

ImportFileBase::ImportFileBase(const QString &path)
    : m_path(path), m_fileName(QFileInfo(path).fileName())
{
    CALL_STACK_SCOPE("ImportFileBase::ImportFileBase");
}

ImportFileBase::~ImportFileBase() = default;

QString ImportFileBase::path() const
{
    CALL_STACK_SCOPE("ImportFileBase::path");
    return m_path;
}

QString ImportFileBase::fileName() const
{
    CALL_STACK_SCOPE("ImportFileBase::fileName");
    return m_fileName;
}

int ImportFileBase::state() const
{
    CALL_STACK_SCOPE("ImportFileBase::state");
    return m_state;
}

QString ImportFileBase::message() const
{
    CALL_STACK_SCOPE("ImportFileBase::message");
    return m_message;
}

QString ImportFileBase::dataMessages() const
{
    CALL_STACK_SCOPE("ImportFileBase::dataMessages");
    return m_dataMessages;
}

QString ImportFileBase::fullMessage() const
{
    CALL_STACK_SCOPE("ImportFileBase::fullMessage");
    return m_message + m_dataMessages;
}

void ImportFileBase::setError(const QString &text)
{
    CALL_STACK_SCOPE("ImportFileBase::setError");
    // The error text replaces the message, so warnings gathered before it are dropped; the data
    // messages are kept apart and still follow in fullMessage().
    m_message = Sps::shownText(text);
    m_state = 2;
}

void ImportFileBase::addWarning(const QString &text)
{
    CALL_STACK_SCOPE("ImportFileBase::addWarning");
    // After an error a warning is ignored, otherwise the state would fall from 2 back to 1.
    if (m_state == 2)
        return;
    m_message += Sps::shownText(text) + QLatin1Char('\n');
    m_state = 1;
}
