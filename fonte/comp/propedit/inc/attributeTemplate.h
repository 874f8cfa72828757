#ifndef ATTRIBUTETEMPLATE_H
#define ATTRIBUTETEMPLATE_H

#include "propeditExport.h"

#include <QByteArray>
#include <QList>
#include <QString>

class AttributeEditorRows;

// Attribute templates (*.att): the header line, then one attribute per line with its name,
// description, unit symbol and semantic tag joined by the separator. Written in UTF-8; each field
// is escaped ("\\" "\n" "\r" and "#") so a line break or the separator inside a field round-trips.
// Files of the older program, unescaped and in Latin-1, read the same.
struct PROPEDIT_EXPORT AttributeTemplateLine
{
    QString name;
    QString description;
    QString unit;
    QString tag;
};

enum class AttributeTemplateRead { Read, NotATemplate, TooLarge };

PROPEDIT_EXPORT QString attributeTemplateVersion();
PROPEDIT_EXPORT QString attributeTemplateSeparator();
// Larger files are refused before reading.
constexpr qint64 attributeTemplateMaxBytes = 1024 * 1024;
constexpr int attributeTemplateMaxLines = 10000;

PROPEDIT_EXPORT QString escapeAttributeTemplateField(const QString &field);
PROPEDIT_EXPORT QString unescapeAttributeTemplateField(const QString &field);

// The template of the rows whose description, unit and semantic each hold exactly one entry, in
// row order.
PROPEDIT_EXPORT QByteArray attributeTemplateBytes(const AttributeEditorRows &rows);
// The attribute lines of a template: UTF-8 (with or without a byte order mark) or else Latin-1,
// LF or CRLF. A first line other than the header gives NotATemplate; more than the line or byte
// limit gives TooLarge; both leave lines empty. Lines without exactly four fields are skipped.
PROPEDIT_EXPORT AttributeTemplateRead readAttributeTemplate(const QByteArray &bytes,
                                                            QList<AttributeTemplateLine> *lines);

#endif
