#ifndef LUASYNTAXHIGHLIGHTER_H
#define LUASYNTAXHIGHLIGHTER_H

#include "pdmluaguiExport.h"

#include <QRegularExpression>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

class QTextEdit;

// One pattern and the format it gives to what it matches.
struct HighlightRule
{
    QRegularExpression pattern;
    QTextCharFormat format;
};

// Colours Lua text line by line: keywords and braces, the editor's extra words, quoted texts,
// comments and (when asked) the underscore placeholders of inserted templates. Rules apply in
// that order; a later rule's format replaces an earlier one. No state runs from line to line.
class PDMLUAGUI_EXPORT LuaSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    LuaSyntaxHighlighter(const QStringList &extraWords, bool highlightPlaceholders, QTextEdit *editor);
    ~LuaSyntaxHighlighter() override;

protected:
    void highlightBlock(const QString &text) override;

private:
    QVector<HighlightRule> m_rules;
    bool m_highlightPlaceholders;
};

#endif
