/*
 * Connects a symbol list, a size box and two colour pickers to the pen, brush, type and size of a
 * mark; a control may be null and is then left out. setMark() loads the values and getMark() reads
 * them back from the controls. m_outline and m_fill remember the colours the symbol icons are
 * drawn with, and colorChanged() updates them and redraws the list. Types and list entries are
 * converted by SgMarkEditionWgt, so its entry order applies here too.
 */
#include "qtMarkerComponent.h"

#include "qtIconCache.h"

#include "sgMarkEditionWgt.h"
#include "sgStyleText.h"

#include "sgBrush.h"
#include "sgPen.h"

#include <callStack.h>
#include <qtColorPicker.h>

#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>

#include <tuple>

namespace {

// The symbol list's icons for one outline, fill and background.
const QList<QIcon> &symbolIcons(const QColor &outline, const QColor &fill, const QColor &base)
{
    static std::map<std::tuple<quint64, quint64, quint64>, QList<QIcon>> drawn;
    const auto key = std::make_tuple(quint64(outline.rgba64()), quint64(fill.rgba64()), quint64(base.rgba64()));
    return qtCachedIcons(drawn, key, [&]() {
        QList<QIcon> icons;
        // One pixmap serves all the icons: each QIcon shares its data, and the next fill()
        // detaches, so finished icons keep their picture.
        QPixmap pixmap(15, 11);
        for (int entry = 1; entry <= 6; ++entry) {
            pixmap.fill(base);
            QPainter painter(&pixmap);
            painter.setPen(QPen(outline));
            painter.setBrush(QBrush(fill));
            // Each entry stands for one outline bit: entry 1 draws type 1, entry 3 type 4 and
            // entry 6 type 32. The 10 by 10 box starts at x = 2, leaving the pixmap's last row for
            // the outline.
            drawSgMarkSymbol(painter, 1 << (entry - 1), 2, 0, 5, 5);
            painter.end();
            icons << QIcon(pixmap);
        }
        return icons;
    });
}

} // namespace

QtMarkerComponent::QtMarkerComponent(QComboBox *symbols, QSpinBox *size, QtColorPicker *outlineColor,
                                     QtColorPicker *fillColor)
    : QObject(nullptr), m_symbols(symbols), m_size(size), m_outlinePicker(outlineColor),
      m_fillPicker(fillColor)
{
    CALL_STACK_SCOPE("QtMarkerComponent::QtMarkerComponent");
    for (QtColorPicker *picker : {outlineColor, fillColor}) {
        if (!picker)
            continue;
        picker->standardColors();
        // The slot serves only the symbol icons, and getMark() asks the pickers directly, so
        // without a list no connection is needed.
        if (symbols)
            connect(picker, &QtColorPicker::colorChanged, this, &QtMarkerComponent::colorChanged);
    }
}

QtMarkerComponent::~QtMarkerComponent()
{
    CALL_STACK_SCOPE("QtMarkerComponent::~QtMarkerComponent");
}

void QtMarkerComponent::fillSymbols()
{
    CALL_STACK_SCOPE("QtMarkerComponent::fillSymbols");
    if (!m_symbols)
        return;
    // The current entry is lost here; both callers set it again after the refill.
    m_symbols->clear();
    m_symbols->setIconSize(QSize(15, 11));
    m_symbols->addItem(QIcon(), SgMarkEditionWgt::entryText(0));
    const QColor base = m_symbols->palette().color(QPalette::Active, QPalette::Base);
    // Until a colour has been set, the symbols are drawn in black.
    const QList<QIcon> &icons = symbolIcons(m_outline.isValid() ? m_outline : QColor(Qt::black),
                                            m_fill.isValid() ? m_fill : QColor(Qt::black), base);
    for (int entry = 1; entry <= 6; ++entry)
        m_symbols->addItem(icons.at(entry - 1), SgMarkEditionWgt::entryText(entry));
}

void QtMarkerComponent::setMark(const SgPen *outline, const SgBrush *fill, int type, int size)
{
    CALL_STACK_SCOPE("QtMarkerComponent::setMark");
    // A null pen or brush keeps the colour remembered from before.
    if (outline)
        m_outline = outline->color().toQColor();
    if (fill)
        m_fill = fill->fgColor().toQColor();
    {
        // A new colour would redraw the symbols on its own: they are drawn once, below.
        const QScopedValueRollback<bool> setting(m_settingMark, true);
        if (m_outlinePicker && m_outline.isValid())
            m_outlinePicker->setCurrentColor(m_outline);
        if (m_fillPicker && m_fill.isValid())
            m_fillPicker->setCurrentColor(m_fill);
    }
    if (m_size)
        m_size->setValue(size);
    if (m_symbols) {
        fillSymbols();
        m_symbols->setCurrentIndex(SgMarkEditionWgt::entryOfType(type));
    }
}

// Writes a value only when both its control and its target exist; other targets keep what they
// held, so callers should initialise type and size.
void QtMarkerComponent::getMark(SgPen *outline, SgBrush *fill, int *type, int *size) const
{
    CALL_STACK_SCOPE("QtMarkerComponent::getMark");
    if (m_outlinePicker && outline) {
        const QColor c = m_outlinePicker->currentColor();
        outline->setColor(SgColor(c.red(), c.green(), c.blue()));
    }
    if (m_fillPicker && fill) {
        const QColor c = m_fillPicker->currentColor();
        fill->setFgColor(SgColor(c.red(), c.green(), c.blue()));
    }
    if (m_size && size)
        *size = m_size->value();
    if (m_symbols && type)
        *type = SgMarkEditionWgt::typeOfEntry(m_symbols->currentIndex());
}

void QtMarkerComponent::colorChanged(QColor c)
{
    CALL_STACK_SCOPE("QtMarkerComponent::colorChanged");
    // A sender other than the outline picker counts as the fill picker. The colour is stored
    // before the early return, so it is remembered even while setMark() holds back the redraw.
    if (sender() == m_outlinePicker)
        m_outline = c;
    else
        m_fill = c;
    if (!m_symbols || m_settingMark)
        return;
    // The refill moves the current index about and then restores it; without the blocker,
    // listeners of the list would take this for the user choosing other symbols.
    const QSignalBlocker blocker(m_symbols);
    const int current = m_symbols->currentIndex();
    fillSymbols();
    m_symbols->setCurrentIndex(current);
}
