#include "attributeTemplate.h"

#include "attributeEditorRows.h"
#include "callStack.h"

#include <QStringDecoder>
#include <QStringList>

QString attributeTemplateVersion()
{
    return QStringLiteral("VERSION 1.0");
}

QString attributeTemplateSeparator()
{
    return QStringLiteral(" #T#S# ");
}

QString escapeAttributeTemplateField(const QString &field)
{
    CALL_STACK_SCOPE("escapeAttributeTemplateField");
    QString escaped;
    escaped.reserve(field.size());
    for (QChar c : field) {
        switch (c.unicode()) {
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        // No escaped field can hold the separator.
        case '#': escaped += QLatin1String("\\#"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

QString unescapeAttributeTemplateField(const QString &field)
{
    CALL_STACK_SCOPE("unescapeAttributeTemplateField");
    if (!field.contains(QLatin1Char('\\')))
        return field;
    QString text;
    text.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        const QChar next = i + 1 < field.size() ? field.at(i + 1) : QChar();
        // An unknown pair stays as it is: older files never escaped their backslashes.
        if (c == QLatin1Char('\\') && (next == QLatin1Char('\\') || next == QLatin1Char('n') ||
                                       next == QLatin1Char('r') || next == QLatin1Char('#'))) {
            text += next == QLatin1Char('n') ? QChar('\n') : next == QLatin1Char('r') ? QChar('\r') : next;
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

QByteArray attributeTemplateBytes(const AttributeEditorRows &rows)
{
    CALL_STACK_SCOPE("attributeTemplateBytes");
    const QString separator = attributeTemplateSeparator();
    QString text = attributeTemplateVersion() + QLatin1Char('\n');
    for (int i = 0; i < rows.rowCount(); ++i) {
        const AttributeEditorRow &row = rows.row(i);
        if (row.descriptions.size() != 1 || row.units.size() != 1 || row.semanticTags.size() != 1)
            continue;
        text += escapeAttributeTemplateField(row.name) + separator +
                escapeAttributeTemplateField(row.descriptions.first()) + separator +
                escapeAttributeTemplateField(row.units.first()) + separator +
                escapeAttributeTemplateField(row.semanticTags.first()) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

AttributeTemplateRead readAttributeTemplate(const QByteArray &bytes, QList<AttributeTemplateLine> *lines)
{
    CALL_STACK_SCOPE("readAttributeTemplate");
    lines->clear();
    const qsizetype lineCount = bytes.count('\n') + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1);
    if (bytes.size() > attributeTemplateMaxBytes || lineCount > attributeTemplateMaxLines)
        return AttributeTemplateRead::TooLarge;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList all = text.split(QLatin1Char('\n'));
    for (QString &line : all) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (all.isEmpty() || all.first() != attributeTemplateVersion())
        return AttributeTemplateRead::NotATemplate;
    const QString separator = attributeTemplateSeparator();
    for (qsizetype i = 1; i < all.size(); ++i) {
        const QStringList parts = all.at(i).split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
        if (parts.size() != 4)
            continue;
        lines->append({unescapeAttributeTemplateField(parts.at(0)), unescapeAttributeTemplateField(parts.at(1)),
                       unescapeAttributeTemplateField(parts.at(2)), unescapeAttributeTemplateField(parts.at(3))});
    }
    return AttributeTemplateRead::Read;
}
