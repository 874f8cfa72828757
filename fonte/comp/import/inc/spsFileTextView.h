#ifndef SPSFILETEXTVIEW_H
#define SPSFILETEXTVIEW_H

#include "importExport.h"

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QVector>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;

// The file page's view of a text file: the UTF-8 text as the reader holds it (shared, not
// copied), its lines numbered from 0 (a final line feed opens no line of its own), with the lines
// outside the chosen range gray and a current line. Only the lines in view are decoded and
// painted, so a file of any size shows at once and a change of the range costs one repaint.
// Ctrl+C copies the current line.
class IMPORT_EXPORT SpsFileTextView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit SpsFileTextView(QWidget *parent = nullptr);

    // The text, as UTF-8 with LF line ends; the current line goes back to 0.
    void setText(const QByteArray &utf8);
    int lineCount() const { return int(m_starts.size()); }
    QString lineText(int line) const;
    // Lines [first, last) are white, the others gray.
    void setTakenRange(int first, int last);
    QColor lineShade(int line) const;
    int currentLine() const { return m_current; }
    void setCurrentLine(int line);
    // The first line in view and how many lines the view holds.
    int firstVisibleLine() const;
    int visibleLineCount() const;

signals:
    void currentLineChanged(int line);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int lineHeight() const;
    int charWidth() const;
    void updateScrollBars();
    void ensureVisible(int line);
    qint64 lineEnd(int line) const;

    QByteArray m_text;
    // Where each line starts in m_text.
    QVector<qint64> m_starts;
    // The widest line in painted columns (TABs expanded), at most the columns painted: the width
    // the horizontal scroll bar spans.
    qint64 m_longest = 0;
    int m_takenFirst = 0;
    int m_takenLast = 0;
    int m_current = 0;
};

#endif
