#include "luaSyntaxHighlighter.h"

#include "callStack.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

LuaSyntaxHighlighter::LuaSyntaxHighlighter(QTextDocument *document, const QStringList &extraWords, bool placeholders)
    : QSyntaxHighlighter(document)
{
    CALL_STACK_SCOPE("LuaSyntaxHighlighter::LuaSyntaxHighlighter");
    auto rule = [this](const QString &pattern, const QColor &colour, bool bold) {
        HighlightRule r;
        r.pattern = QRegularExpression(pattern);
        r.format.setForeground(colour);
        if (bold)
            r.format.setFontWeight(QFont::Bold);
        m_rules.append(r);
    };
    const QStringList keywords = {"and", "break", "do", "else", "elseif", "end", "false", "for", "function", "if",
                                  "in", "local", "nil", "not", "or", "repeat", "return", "then", "true", "until",
                                  "while"};
    rule(QStringLiteral("\\b(%1)\\b").arg(keywords.join(QLatin1Char('|'))), Qt::darkBlue, true);
    QStringList library = {"string", "table", "math", "io", "os", "print", "pairs", "ipairs", "tostring",
                           "tonumber", "type", "pcall", "error", "assert", "select", "unpack", "project", "help"};
    library << extraWords;
    rule(QStringLiteral("\\b(%1)\\b").arg(library.join(QLatin1Char('|'))), Qt::darkMagenta, false);
    rule(QStringLiteral("\\b[0-9]+(\\.[0-9]*)?([eE][-+]?[0-9]+)?\\b"), Qt::darkCyan, false);
    rule(QStringLiteral("\"(\\\\.|[^\"\\\\])*\"|'(\\\\.|[^'\\\\])*'"), Qt::darkRed, false);
    if (placeholders) {
        HighlightRule r;
        r.pattern = QRegularExpression(QStringLiteral("<[A-Za-z_][A-Za-z0-9_ ]*>"));
        r.format.setBackground(Qt::yellow);
        m_rules.append(r);
    }
    HighlightRule line;
    line.pattern = QRegularExpression(QStringLiteral("--(?!\\[\\[).*$"));
    line.format.setForeground(Qt::darkGreen);
    m_rules.append(line);
    m_commentFormat.setForeground(Qt::darkGreen);
    m_commentStart = QRegularExpression(QStringLiteral("--\\[\\["));
    m_commentEnd = QRegularExpression(QStringLiteral("\\]\\]"));
}

LuaSyntaxHighlighter::~LuaSyntaxHighlighter()
{
    CALL_STACK_SCOPE("LuaSyntaxHighlighter::~LuaSyntaxHighlighter");
}

void LuaSyntaxHighlighter::highlightBlock(const QString &text)
{
    CALL_STACK_SCOPE("LuaSyntaxHighlighter::highlightBlock");
    for (const HighlightRule &r : std::as_const(m_rules)) {
        QRegularExpressionMatchIterator it = r.pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            setFormat(int(m.capturedStart()), int(m.capturedLength()), r.format);
        }
    }
    // Block comments, carried from line to line by the block state.
    setCurrentBlockState(0);
    int start = 0;
    if (previousBlockState() != 1) {
        const QRegularExpressionMatch m = m_commentStart.match(text);
        start = m.hasMatch() ? int(m.capturedStart()) : -1;
    }
    while (start >= 0) {
        const QRegularExpressionMatch end = m_commentEnd.match(text, start);
        int length;
        if (!end.hasMatch()) {
            setCurrentBlockState(1);
            length = int(text.length()) - start;
        } else {
            length = int(end.capturedEnd()) - start;
        }
        setFormat(start, length, m_commentFormat);
        const QRegularExpressionMatch next = m_commentStart.match(text, start + length);
        start = next.hasMatch() ? int(next.capturedStart()) : -1;
    }
}

LuaSyntaxIdentBtn::LuaSyntaxIdentBtn(QTextEdit *editor, QToolButton *indent, QToolButton *unindent, QObject *parent)
    : QObject(parent), m_editor(editor)
{
    CALL_STACK_SCOPE("LuaSyntaxIdentBtn::LuaSyntaxIdentBtn");
    connect(indent, &QToolButton::clicked, this, [this]() { shiftSelectedLines(true); });
    connect(unindent, &QToolButton::clicked, this, [this]() { shiftSelectedLines(false); });
}

LuaSyntaxIdentBtn::~LuaSyntaxIdentBtn()
{
    CALL_STACK_SCOPE("LuaSyntaxIdentBtn::~LuaSyntaxIdentBtn");
}

void LuaSyntaxIdentBtn::shiftSelectedLines(bool right)
{
    CALL_STACK_SCOPE("LuaSyntaxIdentBtn::shiftSelectedLines");
    QTextCursor cursor = m_editor->textCursor();
    QTextDocument *document = m_editor->document();
    const QTextBlock first = document->findBlock(cursor.selectionStart());
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    cursor.beginEditBlock();
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        QTextCursor line(block);
        if (right) {
            line.insertText(QStringLiteral("  "));
        } else {
            const QString text = block.text();
            const int blanks = text.startsWith(QLatin1String("  ")) ? 2 : (text.startsWith(QLatin1Char(' ')) ? 1 : 0);
            line.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, blanks);
            line.removeSelectedText();
        }
        if (block == last)
            break;
    }
    cursor.endEditBlock();
}
