/*
 * Connects a set of line controls (style, width, colour and the two line ends) to an SgPen; a
 * control may be null and is then left out. setPen() loads a pen into the controls and
 * applyToPen() writes them back, touching the pen only where a value differs. Between the two,
 * colorChanged() and styleChanged() redraw the list icons so that they show the chosen colour and
 * line style. m_settingPen holds these two slots back while setPen() runs. The controls are not
 * deleted here.
 */
#include "qtLineComponent.h"

#include "qtIconCache.h"

#include "sgLineEnd.h"
#include "sgPen.h"

#include <callStack.h>
#include <qtColorPicker.h>

#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <cmath>
#include <tuple>

namespace {

// The line-style list's icons for one icon width, colour and background.
const QList<QIcon> &lineStyleIcons(int width, const QColor &color, const QColor &base)
{
    // Shared by all instances in the process. The key has everything that alters the pixels:
    // width, line colour and background. The returned reference points into this map and ends when
    // the cache starts over, so use it at once, as fillLineStyles() does.
    static std::map<std::tuple<int, quint64, quint64>, QList<QIcon>> drawn;
    return qtCachedIcons(drawn, std::make_tuple(width, quint64(color.rgba64()), quint64(base.rgba64())), [&]() {
        QList<QIcon> icons;
        for (int style = LS_CONTINUOUS; style <= LS_DASH_DOT_DOT; ++style) {
            QPixmap pixmap(width, 5);
            pixmap.fill(base);
            QPainter painter(&pixmap);
            // The style number is cast straight to Qt::PenStyle, so the LS_ values must keep Qt's
            // numbering.
            painter.setPen(QPen(QBrush(color), 3, Qt::PenStyle(style)));
            painter.drawLine(0, 2, width, 2);
            // The painter must let go of the pixmap before the icon takes a copy of it.
            painter.end();
            icons << QIcon(pixmap);
        }
        return icons;
    });
}

} // namespace

QtLineComponent::QtLineComponent(QComboBox *lineStyle, QSpinBox *width, QtColorPicker *color,
                                 QComboBox *beginStyle, QSpinBox *beginSize, QComboBox *endStyle,
                                 QSpinBox *endSize)
    : QObject(nullptr), m_lineStyle(lineStyle), m_width(width), m_color(color),
      m_beginStyle(beginStyle), m_beginSize(beginSize), m_endStyle(endStyle), m_endSize(endSize)
{
    CALL_STACK_SCOPE("QtLineComponent::QtLineComponent");
    if (color) {
        color->standardColors();
        if (lineStyle)
            connect(color, &QtColorPicker::colorChanged, this, &QtLineComponent::colorChanged);
    }
    // Only the line-end icons depend on the chosen line style, so without either of those lists
    // there is nothing to redraw.
    if (lineStyle && (beginStyle || endStyle))
        connect(lineStyle, &QComboBox::currentIndexChanged, this, &QtLineComponent::styleChanged);
}

QtLineComponent::~QtLineComponent()
{
    CALL_STACK_SCOPE("QtLineComponent::~QtLineComponent");
}

int QtLineComponent::iconWidth(QComboBox *combo) const
{
    CALL_STACK_SCOPE("QtLineComponent::iconWidth");
    // The style needs the combo's geometry and state to place the arrow, and initFrom() copies
    // them into the option.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, combo);
    // A combo 120 pixels wide with a 20 pixel arrow gives 85. The lower limit of 1 keeps a very
    // narrow combo from giving an empty pixmap, which cannot be painted on.
    return qMax(1, combo->width() - arrow.width() - 15);
}

QColor QtLineComponent::currentColor() const
{
    CALL_STACK_SCOPE("QtLineComponent::currentColor");
    return m_color ? m_color->currentColor() : QColor(Qt::black);
}

void QtLineComponent::fillLineStyles(const QColor &color)
{
    CALL_STACK_SCOPE("QtLineComponent::fillLineStyles");
    if (!m_lineStyle)
        return;
    const int w = iconWidth(m_lineStyle);
    const QColor base = m_lineStyle->palette().color(QPalette::Active, QPalette::Base);
    // Clearing drops the user's choice, and refilling does not bring it back: callers set the
    // current index afterwards.
    m_lineStyle->clear();
    m_lineStyle->setIconSize(QSize(w, 5));
    // Entry 0 has no icon and the drawn styles follow in order, so the index doubles as the pen's
    // line style in setPen() and applyToPen().
    m_lineStyle->addItem(QIcon(), tr("Sem linha"));
    for (const QIcon &icon : lineStyleIcons(w, color, base))
        m_lineStyle->addItem(icon, QString());
}

void QtLineComponent::fillLineEnds(QComboBox *combo, const QColor &color, int lineStyle, bool begin)
{
    CALL_STACK_SCOPE("QtLineComponent::fillLineEnds");
    if (!combo)
        return;
    const int w = iconWidth(combo);
    const QColor base = combo->palette().color(QPalette::Active, QPalette::Base);
    combo->clear();
    combo->setIconSize(QSize(w, 20));
    combo->addItem(QIcon(), tr("Sem terminador"));
    // As in the line-style list, the index is used as the pen's begin or end style, so these kinds
    // must stay consecutive and follow entry 0 directly.
    for (int kind = BS_CIRCLE; kind <= BS_ARROW_20; ++kind) {
        QPixmap pixmap(w, 20);
        pixmap.fill(base);
        QPainter painter(&pixmap);
        painter.setBrush(QBrush(color));
        // The style may come from a list with no current entry or straight from a pen, hence the
        // bounds: -1 becomes 0, which Qt draws as no line, leaving just the terminator visible.
        painter.setPen(QPen(QBrush(color), 3, Qt::PenStyle(qBound(0, lineStyle, int(LS_DASH_DOT_DOT)))));
        painter.drawLine(3, 10, w - 3, 10);
        // The terminator gets a solid outline, or the dashes of the line style would break up its
        // shape.
        painter.setPen(QPen(QBrush(color), 3, Qt::SolidLine));
        if (begin)
            drawSgLineEnd(painter, 3, 10, std::acos(-1.0), kind, 16);
        else
            drawSgLineEnd(painter, w - 3, 10, 0, kind, 16);
        painter.end();
        combo->addItem(QIcon(pixmap), QString());
    }
}

void QtLineComponent::setPen(const SgPen &pen)
{
    CALL_STACK_SCOPE("QtLineComponent::setPen");
    const QColor color = pen.color().toQColor();
    // The colour picker's change and the style list's own redraw the lists on their own: while
    // the pen is set they wait, and each list is drawn once below.
    const QScopedValueRollback<bool> setting(m_settingPen, true);
    if (m_color)
        m_color->setCurrentColor(color);
    if (m_width)
        m_width->setValue(int(pen.width()));
    if (m_lineStyle) {
        fillLineStyles(color);
        // A style beyond the list leaves the combo without a current entry (index -1), and
        // applyToPen() then keeps the pen's own style.
        m_lineStyle->setCurrentIndex(pen.lineStyle());
    }
    // Read after the style list is set, because the line-end icons below are drawn with this
    // style.
    const int lineStyle = m_lineStyle ? m_lineStyle->currentIndex() : pen.lineStyle();
    if (m_beginStyle) {
        fillLineEnds(m_beginStyle, color, lineStyle, true);
        m_beginStyle->setCurrentIndex(pen.beginStyle());
    }
    if (m_beginSize)
        m_beginSize->setValue(int(pen.beginStyleWidth()));
    if (m_endStyle) {
        fillLineEnds(m_endStyle, color, lineStyle, false);
        m_endStyle->setCurrentIndex(pen.endStyle());
    }
    if (m_endSize)
        m_endSize->setValue(int(pen.endStyleWidth()));
}

void QtLineComponent::applyToPen(SgPen *pen) const
{
    CALL_STACK_SCOPE("QtLineComponent::applyToPen");
    if (!pen)
        return;
    if (m_color) {
        const QColor c = m_color->currentColor();
        const SgColor color(c.red(), c.green(), c.blue());
        if (color != pen->color())
            pen->setColor(color);
    }
    // The spin boxes count pixels, so the unit is compared too: a pen of width 3 in another unit
    // is rewritten as 3 pixels. The two end sizes follow the same rule.
    if (m_width && (m_width->value() != pen->width() || pen->widthUnit() != PIXELS))
        pen->setWidth(m_width->value(), PIXELS);
    // Index -1 means no entry is chosen and must not reach the pen as a style.
    if (m_lineStyle && m_lineStyle->currentIndex() >= 0 && m_lineStyle->currentIndex() != pen->lineStyle())
        pen->setLineStyle(m_lineStyle->currentIndex());
    if (m_beginStyle && m_beginStyle->currentIndex() >= 0 && m_beginStyle->currentIndex() != pen->beginStyle())
        pen->setBeginStyle(m_beginStyle->currentIndex());
    if (m_beginSize && (m_beginSize->value() != pen->beginStyleWidth() || pen->beginStyleWidthUnit() != PIXELS))
        pen->setBeginStyleWidth(m_beginSize->value(), PIXELS);
    if (m_endStyle && m_endStyle->currentIndex() >= 0 && m_endStyle->currentIndex() != pen->endStyle())
        pen->setEndStyle(m_endStyle->currentIndex());
    if (m_endSize && (m_endSize->value() != pen->endStyleWidth() || pen->endStyleWidthUnit() != PIXELS))
        pen->setEndStyleWidth(m_endSize->value(), PIXELS);
}

void QtLineComponent::setEnabled(bool enabled)
{
    CALL_STACK_SCOPE("QtLineComponent::setEnabled");
    QWidget *const widgets[] = {m_lineStyle, m_width, m_color, m_beginStyle, m_beginSize, m_endStyle, m_endSize};
    for (QWidget *w : widgets) {
        if (w)
            w->setEnabled(enabled);
    }
}

void QtLineComponent::colorChanged(QColor c)
{
    CALL_STACK_SCOPE("QtLineComponent::colorChanged");
    if (m_settingPen)
        return;
    if (m_lineStyle) {
        // fillLineStyles() rebuilds the list, so the choice is saved before and restored after;
        // the line-end lists below need the same.
        const int current = m_lineStyle->currentIndex();
        fillLineStyles(c);
        m_lineStyle->setCurrentIndex(current);
    }
    const int lineStyle = m_lineStyle && m_lineStyle->currentIndex() >= 0 ? m_lineStyle->currentIndex() : 0;
    for (QComboBox *combo : {m_beginStyle.data(), m_endStyle.data()}) {
        if (!combo)
            continue;
        const int current = combo->currentIndex();
        // The comparison tells fillLineEnds() at which end of the line to draw the terminator.
        fillLineEnds(combo, c, lineStyle, combo == m_beginStyle);
        combo->setCurrentIndex(current);
    }
}

void QtLineComponent::styleChanged(int s)
{
    CALL_STACK_SCOPE("QtLineComponent::styleChanged");
    // A negative index arrives when the style list is cleared for a refill; there is no style to
    // draw with then.
    if (s < 0 || m_settingPen)
        return;
    const QColor color = currentColor();
    for (QComboBox *combo : {m_beginStyle.data(), m_endStyle.data()}) {
        if (!combo)
            continue;
        const int current = combo->currentIndex();
        fillLineEnds(combo, color, s, combo == m_beginStyle);
        combo->setCurrentIndex(current);
    }
}
