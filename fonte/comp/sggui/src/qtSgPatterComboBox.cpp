/*
 * Lists a pattern table in a combo box, one entry with icon and tag for each table entry, plus a
 * last entry drawn with the invalid pattern. Setting the table fills the list at once. Selecting
 * by tag walks the table again and uses the position as the list index, so the list must have been
 * filled from the table's present content.
 */
#include "qtSgPatterComboBox.h"

#include "sgPainter.h"
#include "sgPattern.h"

#include <callStack.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QSet>

QtSgPatterComboBox::QtSgPatterComboBox(QWidget *parent) : QComboBox(parent)
{
    CALL_STACK_SCOPE("QtSgPatterComboBox::QtSgPatterComboBox");
}

QtSgPatterComboBox::~QtSgPatterComboBox()
{
    CALL_STACK_SCOPE("QtSgPatterComboBox::~QtSgPatterComboBox");
}

void QtSgPatterComboBox::setPatternTable(const SgPatternTable *table)
{
    CALL_STACK_SCOPE("QtSgPatterComboBox::setPatternTable");
    m_table = table;
    fillPatterns();
}

static QIcon sgPatternEntryIcon(const SgPattern &pattern, const QColor &base)
{
    QPixmap pixmap(30, 20);
    pixmap.fill(base);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(2, 2, 26, 16), QBrush(SgPainter::patternPixmap(pattern)));
    painter.end();
    return QIcon(pixmap);
}

void QtSgPatterComboBox::fillPatterns()
{
    CALL_STACK_SCOPE("QtSgPatterComboBox::fillPatterns");
    if (!m_table)
        return;
    clear();
    setIconSize(QSize(30, 20));
    const QColor base = palette().color(QPalette::Active, QPalette::Base);
    QSet<QString> tags;
    for (const auto &entry : *m_table) {
        const QString tag = QString::fromStdString(entry.first);
        tags.insert(tag);
        // A null pattern still gets an entry, without an icon, so list positions keep matching
        // table positions.
        addItem(entry.second ? sgPatternEntryIcon(*entry.second, base) : QIcon(), tag);
    }
    // The text of the invalid entry must differ from every tag.
    const QString invalid = QCoreApplication::translate("QtSgPatterComboBox", "Padrão ínvalido");
    QString text = invalid;
    // If the table already has the tag "Padrão ínvalido", the text becomes "Padrão ínvalido_1",
    // then "_2", until it is free.
    for (int n = 1; tags.contains(text); ++n)
        text = invalid + QStringLiteral("_%1").arg(n);
    addItem(sgPatternEntryIcon(*SgPainter::invalidPattern(), base), text);
}

void QtSgPatterComboBox::setCurrentPattern(const QString &tag)
{
    CALL_STACK_SCOPE("QtSgPatterComboBox::setCurrentPattern");
    if (!m_table)
        return;
    int index = 0;
    for (const auto &entry : *m_table) {
        if (QString::fromStdString(entry.first) == tag) {
            setCurrentIndex(index);
            return;
        }
        ++index;
    }
    // An unknown tag selects the extra last entry; on an empty list this is -1, meaning no
    // selection.
    setCurrentIndex(count() - 1);
}
