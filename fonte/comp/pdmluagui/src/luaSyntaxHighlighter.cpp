/*
 * Colours Lua text in an editor with a list of regular expressions built once in the constructor.
 * For each block highlightBlock applies them in list order, and a later match replaces the format
 * of an earlier one. The order of the rules is therefore their priority: words, then quoted text,
 * comments and placeholders.
 */
#include "luaSyntaxHighlighter.h"

#include "callStack.h"

#include <QFont>
#include <QTextEdit>

namespace {

void luaHighlighterAddRule(QVector<HighlightRule> &rules, const QString &pattern, const QTextCharFormat &format)
{
    CALL_STACK_SCOPE("luaHighlighterAddRule");
    HighlightRule rule;
    rule.pattern = QRegularExpression(pattern);
    rule.format = format;
    rules.append(rule);
}

} // namespace

LuaSyntaxHighlighter::LuaSyntaxHighlighter(const QStringList &extraWords, bool highlightPlaceholders, QTextEdit *editor)
    : QSyntaxHighlighter(editor), m_highlightPlaceholders(highlightPlaceholders)
{
    CALL_STACK_SCOPE("LuaSyntaxHighlighter::LuaSyntaxHighlighter");
    QTextCharFormat keyword;
    keyword.setForeground(Qt::blue);
    keyword.setFontWeight(QFont::Bold);
    const char *const keywords[] = {"and", "break", "do",     "else",   "elseif", "end",   "false",
                                    "for", "function", "if",  "in",     "local",  "nil",   "not",
                                    "or",  "repeat", "return", "then",  "true",   "until", "while"};
    // The word boundaries keep "end" from matching inside "append" or "endBlock".
    for (const char *word : keywords)
        luaHighlighterAddRule(m_rules, QStringLiteral("\\b%1\\b").arg(QLatin1String(word)), keyword);
    luaHighlighterAddRule(m_rules, QStringLiteral("\\{"), keyword);
    luaHighlighterAddRule(m_rules, QStringLiteral("\\}"), keyword);

    QTextCharFormat extra;
    extra.setForeground(Qt::darkRed);
    extra.setFontWeight(QFont::Bold);
    for (const QString &word : extraWords) {
        // An empty word would match nothing but empty text.
        if (!word.isEmpty())
            luaHighlighterAddRule(m_rules, QStringLiteral("\\b%1\\b").arg(word), extra);
    }

    QTextCharFormat quoted;
    quoted.setForeground(Qt::magenta);
    // Comes after the words, so "for" inside quotes takes the quoted colour.
    luaHighlighterAddRule(m_rules, QStringLiteral("\"[^\"]*\""), quoted);
    luaHighlighterAddRule(m_rules, QStringLiteral("'[^']*'"), quoted);

    QTextCharFormat comment;
    comment.setForeground(Qt::darkGreen);
    // Comes after words and quotes, so both lose their own colours inside a comment.
    luaHighlighterAddRule(m_rules, QStringLiteral("--[^\n]*"), comment);

    if (m_highlightPlaceholders) {
        QTextCharFormat placeholder;
        placeholder.setBackground(Qt::yellow);
        // Needs an underscore at both ends: "_table_" matches, "_G" does not. Being last, it also
        // shows inside quotes and comments.
        luaHighlighterAddRule(m_rules, QStringLiteral("\\b_\\w+_\\b"), placeholder);
        // The dots of "_..._" are not word characters, so the rule above cannot match this
        // placeholder.
        luaHighlighterAddRule(m_rules, QStringLiteral("\\b_\\.\\.\\._\\b"), placeholder);
    }
}

LuaSyntaxHighlighter::~LuaSyntaxHighlighter()
{
    CALL_STACK_SCOPE("LuaSyntaxHighlighter::~LuaSyntaxHighlighter");
}

// Qt calls this for one block at a time. No block state is kept, so a match cannot go on into the
// next line.
void LuaSyntaxHighlighter::highlightBlock(const QString &text)
{
    CALL_STACK_SCOPE("LuaSyntaxHighlighter::highlightBlock");
    for (const HighlightRule &rule : std::as_const(m_rules)) {
        QRegularExpressionMatchIterator it = rule.pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            if (match.capturedLength() > 0)
                setFormat(int(match.capturedStart()), int(match.capturedLength()), rule.format);
        }
    }
}
