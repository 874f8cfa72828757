#ifndef CONTEXTTRANSLATOR_H
#define CONTEXTTRANSLATOR_H

// Answers in one translation context only, putting a mark ("EN " unless told) before the text,
// so a test sees in which context a message was translated.
#include <QByteArray>
#include <QString>
#include <QTranslator>

class ContextTranslator : public QTranslator
{
public:
    explicit ContextTranslator(const QByteArray &context, const QString &mark = QStringLiteral("EN "))
        : m_context(context)
        , m_mark(mark)
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        return m_context == context ? m_mark + QString::fromUtf8(source) : QString();
    }

private:
    QByteArray m_context;
    QString m_mark;
};

#endif
