/*
 * Shows a text as read-only lines with one current line and a highlighted range, built to stay
 * quick on large files. setText keeps the UTF-8 bytes and records where each line starts; painting
 * and copying decode only the lines they need from those offsets. The scroll bars count lines and
 * columns, not pixels, so their ranges must be computed again whenever the text, the size or the
 * font changes. Mouse and keyboard both move the current line through setCurrentLine, which
 * clamps, scrolls and signals.
 */
#include "spsFileTextView.h"

#include "callStack.h"

#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cstring>

namespace {

// Columns between tab stops.
constexpr int kSpsTabColumns = 8;
// Characters drawn of a line at most.
constexpr int kSpsMaximumDrawnColumns = 4096;
// Pixels between the view's left edge and the text.
constexpr int kSpsTextMargin = 4;

// The line with its TABs expanded to the tab stops, at most kSpsMaximumDrawnColumns of it.
QString spsExpandTabs(const QString &line)
{
    if (!line.contains(QLatin1Char('\t')))
        return line.left(kSpsMaximumDrawnColumns);
    QString out;
    out.reserve(std::min<qsizetype>(line.size() + 16, kSpsMaximumDrawnColumns));
    for (const QChar c : line) {
        if (out.size() >= kSpsMaximumDrawnColumns)
            break;
        // A TAB at column 3 adds 5 blanks to reach column 8, and one at column 8 adds a full 8.
        if (c == QLatin1Char('\t'))
            out += QString(kSpsTabColumns - out.size() % kSpsTabColumns, QLatin1Char(' '));
        else
            out += c;
    }
    return out.left(kSpsMaximumDrawnColumns);
}

// The columns a line of UTF-8 takes as painted: a character each (a byte that continues a
// character takes none), TABs to the next stop; counted up to kSpsMaximumDrawnColumns.
qint64 spsLineColumns(const char *line, qint64 size)
{
    // Without TABs, counting the bytes that start a character is enough: "é" is C3 A9, and A9 is a
    // continuation byte, so it takes one column.
    if (!std::memchr(line, '\t', size_t(size))) {
        qint64 columns = 0;
        for (qint64 i = 0; i < size && columns < kSpsMaximumDrawnColumns; ++i)
            columns += (uchar(line[i]) & 0xC0) != 0x80;
        return columns;
    }
    qint64 columns = 0;
    for (qint64 i = 0; i < size && columns < kSpsMaximumDrawnColumns; ++i) {
        const uchar c = uchar(line[i]);
        if (c == '\t')
            columns += kSpsTabColumns - columns % kSpsTabColumns;
        else
            columns += (c & 0xC0) != 0x80;
    }
    return std::min<qint64>(columns, kSpsMaximumDrawnColumns);
}

} // namespace

SpsFileTextView::SpsFileTextView(QWidget *parent) : QAbstractScrollArea(parent)
{
    // Needed for keyPressEvent: the view can take the focus both by click and by the Tab key.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    verticalScrollBar()->setSingleStep(1);
    setText(QByteArray());
}

void SpsFileTextView::setText(const QByteArray &utf8)
{
    CALL_STACK_SCOPE("SpsFileTextView::setText");
    m_text = utf8;
    m_starts.clear();
    m_longest = 0;
    const char *data = m_text.constData();
    const qint64 size = m_text.size();
    // One pass over the bytes: the line starts and the widest line in painted columns. A line
    // without TABs is no wider than its bytes, so only a longer one, or one with TABs, is measured;
    // nothing is once a line reaches the columns painted.
    qint64 start = 0;
    m_starts.append(0);
    const auto measure = [&](qint64 begin, qint64 end) {
        if (m_longest >= kSpsMaximumDrawnColumns)
            return;
        const qint64 bytes = end - begin;
        if (bytes > m_longest || std::memchr(data + begin, '\t', size_t(bytes)))
            m_longest = std::max(m_longest, spsLineColumns(data + begin, bytes));
    };
    while (start < size) {
        const void *found = std::memchr(data + start, '\n', size_t(size - start));
        if (!found) {
            measure(start, size);
            break;
        }
        const qint64 end = static_cast<const char *>(found) - data;
        measure(start, end);
        start = end + 1;
        if (start < size)
            m_starts.append(start);
    }
    m_takenFirst = 0;
    m_takenLast = lineCount();
    m_current = 0;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
    emit currentLineChanged(0);
}

// Offset just past the line's last byte, without its newline. Requires a line that exists in
// m_starts.
qint64 SpsFileTextView::lineEnd(int line) const
{
    if (line + 1 < m_starts.size())
        return m_starts.at(line + 1) - 1;
    // The last line may or may not end in a newline. Comparing with its start keeps the end of an
    // empty line from falling before that start.
    qint64 end = m_text.size();
    if (end > m_starts.at(line) && m_text.at(end - 1) == '\n')
        --end;
    return end;
}

QString SpsFileTextView::lineText(int line) const
{
    if (line < 0 || line >= m_starts.size())
        return QString();
    const qint64 start = m_starts.at(line);
    return QString::fromUtf8(m_text.constData() + start, lineEnd(line) - start);
}

void SpsFileTextView::setTakenRange(int first, int last)
{
    if (first == m_takenFirst && last == m_takenLast)
        return;
    m_takenFirst = first;
    m_takenLast = last;
    viewport()->update();
}

QColor SpsFileTextView::lineShade(int line) const
{
    return line >= m_takenFirst && line < m_takenLast ? QColor(Qt::white) : QColor(Qt::lightGray);
}

// Accepts any number and clamps it to the text, so the key and mouse handlers need no bounds
// checks.
void SpsFileTextView::setCurrentLine(int line)
{
    line = std::clamp(line, 0, std::max(0, lineCount() - 1));
    // Comes before the test for an unchanged line, so choosing the current line again scrolls it
    // back into view.
    ensureVisible(line);
    if (line == m_current)
        return;
    m_current = line;
    viewport()->update();
    emit currentLineChanged(line);
}

int SpsFileTextView::lineHeight() const
{
    // At least 1, because the result is used as a divisor; the same holds for charWidth().
    return std::max(1, fontMetrics().lineSpacing());
}

int SpsFileTextView::charWidth() const
{
    // One character's width stands for all, so columns and scroll range fit exactly only with a
    // fixed-width font.
    return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M')));
}

int SpsFileTextView::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

int SpsFileTextView::visibleLineCount() const
{
    // Counts whole rows only, and at least one even in a very low view.
    return std::max(1, viewport()->height() / lineHeight());
}

void SpsFileTextView::updateScrollBars()
{
    const int rows = visibleLineCount();
    verticalScrollBar()->setPageStep(rows);
    // The largest value puts the last line at the bottom: 100 lines with 30 rows give 0 to 70.
    verticalScrollBar()->setRange(0, std::max(0, lineCount() - rows));
    const int columns = std::max(1, (viewport()->width() - kSpsTextMargin) / charWidth());
    const qint64 widest = std::min<qint64>(m_longest, kSpsMaximumDrawnColumns);
    horizontalScrollBar()->setPageStep(columns);
    horizontalScrollBar()->setSingleStep(1);
    // Leaves one spare column after the widest line: 120 columns in a view of 80 give 0 to 41.
    horizontalScrollBar()->setRange(0, int(std::max<qint64>(0, widest + 1 - columns)));
}

void SpsFileTextView::ensureVisible(int line)
{
    const int first = firstVisibleLine();
    const int rows = visibleLineCount();
    if (line < first)
        verticalScrollBar()->setValue(line);
    else if (line >= first + rows)
        verticalScrollBar()->setValue(line - rows + 1);
}

void SpsFileTextView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const int height = lineHeight();
    const int width = charWidth();
    const int ascent = fontMetrics().ascent();
    const int firstColumn = horizontalScrollBar()->value();
    // The two extra columns fill the partly visible part at the right edge; the extra line below
    // does the same at the bottom.
    const int columns = viewport()->width() / width + 2;
    const int first = firstVisibleLine();
    const int last = std::min(lineCount(), first + visibleLineCount() + 1);
    const QRect area = event->rect();
    painter.fillRect(area, palette().base());
    for (int line = first; line < last; ++line) {
        const QRect row(0, (line - first) * height, viewport()->width(), height);
        if (!row.intersects(area))
            continue;
        painter.fillRect(row, lineShade(line));
        if (line == m_current) {
            QColor mark = palette().color(QPalette::Highlight);
            // Translucent, so the shade of the taken range still shows through the current line.
            mark.setAlpha(60);
            painter.fillRect(row, mark);
        }
        // Only the head of the line is decoded and only the columns in view drawn, however long
        // the line.
        const qint64 start = m_starts.at(line);
        // A UTF-8 character takes at most 4 bytes, so this many bytes always cover the columns
        // drawn, and a character cut at the end falls outside them.
        const qint64 bytes = std::min<qint64>(lineEnd(line) - start, 4 * kSpsMaximumDrawnColumns);
        const QString text = spsExpandTabs(QString::fromUtf8(m_text.constData() + start, bytes));
        // A line that ends left of the scrolled position has nothing to draw.
        if (firstColumn < text.size()) {
            painter.setPen(palette().color(QPalette::Text));
            // drawText expects the baseline, hence the ascent added to the top of the row.
            painter.drawText(kSpsTextMargin, row.top() + ascent, text.mid(firstColumn, columns));
        }
    }
}

void SpsFileTextView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void SpsFileTextView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // Both the row height and the column width come from the font, so the page steps and ranges
    // change with it.
    if (event->type() == QEvent::FontChange)
        updateScrollBars();
}

void SpsFileTextView::mousePressEvent(QMouseEvent *event)
{
    // A click below the last line selects the last line, through the clamp in setCurrentLine.
    if (event->button() == Qt::LeftButton && lineCount() > 0)
        setCurrentLine(firstVisibleLine() + int(event->position().y()) / lineHeight());
    QAbstractScrollArea::mousePressEvent(event);
}

// Handled keys return before the base class call, which would otherwise scroll the area a second
// time.
void SpsFileTextView::keyPressEvent(QKeyEvent *event)
{
    // The page was a read-only text one could copy from: the current line still copies.
    if (event->matches(QKeySequence::Copy)) {
        // Copies the line from the stored bytes, so it has its full length and its TABs, not just
        // the columns drawn.
        QGuiApplication::clipboard()->setText(lineText(m_current));
        return;
    }
    const int page = visibleLineCount();
    switch (event->key()) {
    case Qt::Key_Up:
        setCurrentLine(m_current - 1);
        return;
    case Qt::Key_Down:
        setCurrentLine(m_current + 1);
        return;
    case Qt::Key_PageUp:
        setCurrentLine(m_current - page);
        return;
    case Qt::Key_PageDown:
        setCurrentLine(m_current + page);
        return;
    case Qt::Key_Home:
        // Ctrl+Home goes to the first line; Home alone only scrolls back to column 0 and keeps the
        // current line.
        if (event->modifiers() & Qt::ControlModifier) {
            setCurrentLine(0);
            return;
        }
        horizontalScrollBar()->setValue(0);
        return;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) {
            setCurrentLine(lineCount() - 1);
            return;
        }
        // End without Ctrl is left to the base class, as are all keys not listed.
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}
