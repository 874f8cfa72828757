/*
 * Indents or unindents the selected lines of an editor by two spaces when one of two buttons is
 * clicked. Both clicks end in shiftSelectedLines, which widens the selection to whole lines,
 * replaces them and selects the result, so that a further click acts on the same lines.
 */
#include "luaSyntaxIdentBtn.h"

#include "callStack.h"

#include <QAbstractButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

LuaSyntaxIdentBtn::LuaSyntaxIdentBtn(QTextEdit *editor, QAbstractButton *indentButton,
                                     QAbstractButton *unindentButton, QObject *parent)
    : QObject(parent), m_editor(editor)
{
    CALL_STACK_SCOPE("LuaSyntaxIdentBtn::LuaSyntaxIdentBtn");
    // Either button may be null; its action is then simply not connected.
    if (indentButton)
        connect(indentButton, &QAbstractButton::clicked, this, &LuaSyntaxIdentBtn::identRequested);
    if (unindentButton)
        connect(unindentButton, &QAbstractButton::clicked, this, &LuaSyntaxIdentBtn::unidentRequested);
}

LuaSyntaxIdentBtn::~LuaSyntaxIdentBtn()
{
    CALL_STACK_SCOPE("LuaSyntaxIdentBtn::~LuaSyntaxIdentBtn");
}

void LuaSyntaxIdentBtn::identRequested()
{
    CALL_STACK_SCOPE("LuaSyntaxIdentBtn::identRequested");
    shiftSelectedLines(true);
}

void LuaSyntaxIdentBtn::unidentRequested()
{
    CALL_STACK_SCOPE("LuaSyntaxIdentBtn::unidentRequested");
    shiftSelectedLines(false);
}

void LuaSyntaxIdentBtn::shiftSelectedLines(bool indent)
{
    CALL_STACK_SCOPE("LuaSyntaxIdentBtn::shiftSelectedLines");
    QTextCursor cursor = m_editor->textCursor();
    if (!cursor.hasSelection())
        return;
    QTextDocument *document = m_editor->document();
    int start = cursor.selectionStart();
    int end = cursor.selectionEnd();
    QTextBlock startBlock = document->findBlock(start);
    QTextBlock endBlock = document->findBlock(end);
    // A selection that starts at the very end of a line covers none of its text, so the line is
    // left out.
    if (start == startBlock.position() + startBlock.length() - 1) {
        startBlock = startBlock.next();
        ++start;
    }
    // The same at the other end: in "ab\ncd", selecting 0 to 3 stops before "cd", and only "ab" is
    // shifted.
    if (end == endBlock.position()) {
        endBlock = endBlock.previous();
        --end;
    }
    // Selecting just the line break of "ab\ncd" moves the start to "cd" and the end back to "ab";
    // nothing is left to shift. The loop below also needs this order to reach endBlock.
    if (!startBlock.isValid() || !endBlock.isValid() || endBlock.blockNumber() < startBlock.blockNumber())
        return;
    auto shifted = [indent](const QString &line) {
        if (indent)
            return QStringLiteral("  ") + line;
        // Takes away two spaces, or the single one there is; a line without leading spaces stays
        // as it is.
        if (line.startsWith(QLatin1String("  ")))
            return line.mid(2);
        if (line.startsWith(QLatin1Char(' ')))
            return line.mid(1);
        return line;
    };
    QString text;
    for (QTextBlock block = startBlock; block != endBlock; block = block.next())
        text += shifted(block.text()) + QLatin1Char('\n');
    // No line break after the last line, because the range replaced below leaves out its block
    // separator.
    text += shifted(endBlock.text());
    QTextCursor edit(document);
    edit.setPosition(startBlock.position());
    edit.setPosition(endBlock.position() + endBlock.length() - 1, QTextCursor::KeepAnchor);
    // Kept before insertText, which leaves the cursor behind the new text.
    const int from = edit.selectionStart();
    edit.insertText(text);
    edit.setPosition(from);
    edit.setPosition(from + int(text.length()), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(edit);
}
