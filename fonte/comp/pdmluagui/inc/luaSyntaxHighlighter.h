#ifndef LUASYNTAXHIGHLIGHTER_H
#define LUASYNTAXHIGHLIGHTER_H

#include "pdmluaguiExport.h"

#include <QList>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;
class QTextEdit;
class QToolButton;

// Colours Lua text: keywords, library names, numbers, strings, comments (a block comment may
// span lines), and the placeholders of inserted templates on a yellow background.
class PDMLUAGUI_EXPORT LuaSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    struct HighlightRule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };

    LuaSyntaxHighlighter(QTextDocument *document, const QStringList &extraWords, bool placeholders);
    ~LuaSyntaxHighlighter() override;

protected:
    void highlightBlock(const QString &text) override;

private:
    QList<HighlightRule> m_rules;
    QTextCharFormat m_commentFormat;
    QRegularExpression m_commentStart;
    QRegularExpression m_commentEnd;
};

// Shifts the selected lines (or the cursor's line) of an editor by two blanks.
class PDMLUAGUI_EXPORT LuaSyntaxIdentBtn : public QObject
{
    Q_OBJECT

public:
    LuaSyntaxIdentBtn(QTextEdit *editor, QToolButton *indent, QToolButton *unindent, QObject *parent);
    ~LuaSyntaxIdentBtn() override;

    void shiftSelectedLines(bool right);

private:
    QTextEdit *m_editor;
};

#endif
