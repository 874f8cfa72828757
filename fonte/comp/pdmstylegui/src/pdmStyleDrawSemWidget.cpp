/*
 * Edits the drawing style held by a semantic, using dimension 0 only. setSemantic loads the
 * fields, and applyStyle writes directly to the semantic with no working copy in between. Which
 * groups apply depends on the semantic's association and data types. The same test of visible and
 * enabled governs both directions: a group that fails it is not loaded, and its attributes are
 * removed on apply.
 */
#include "pdmStyleDrawSemWidget.h"

#include "pdmSemantic.h"
#include "pdmStyleSemantic.h"
#include "qtColorPicker.h"

#include <QBrush>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPen>
#include <QSpinBox>

namespace {
// Uses isHidden rather than isVisible, which is also false while a parent is not on screen, as on
// an unselected tab. With isVisible, applying from such a tab would remove the attributes.
bool shown(const QWidget *widget)
{
    return !widget->isHidden() && widget->isEnabled();
}
} // namespace

PdmStyleDrawSemWidget::PdmStyleDrawSemWidget(PdmSharedSemantic semantic, QWidget *parent, Qt::WindowFlags f)
    : PdmStyleBaseDrawWidget(parent, f)
{
    // Loaded before the signals are connected, so the first fill cannot pass for an edit by the
    // user.
    setSemantic(semantic);
    connectStyleSignals();
}

// The level is ignored: unlike the curve page, this one does not colour its groups by where a
// value comes from.
QString PdmStyleDrawSemWidget::groupLevelStyleSheet(int)
{
    return QString();
}

QString PdmStyleDrawSemWidget::levelStyleSheet(int)
{
    return QString();
}

void PdmStyleDrawSemWidget::setSemantic(PdmSharedSemantic semantic)
{
    m_semantic = semantic;
    // Clearing the flags keeps edits made for the previous semantic from being written into the
    // new one.
    m_typeChanged = m_lineChanged = m_markChanged = m_textChanged = false;
    loadSemantic();
}

void PdmStyleDrawSemWidget::loadSemantic()
{
    setLoading(true);
    clearFields();
    setLoading(false);
    const QList<QWidget *> curveOnly{typeLbl, typeCmb, lineStyleGrb, markStyleGrb};
    if (!m_semantic) {
        for (QWidget *widget : curveOnly)
            widget->setEnabled(false);
        fontStyleGrb->setEnabled(false);
        return;
    }
    // Visibility follows the association type and the enabled state follows the data type. With
    // association type 1 and data type 3 the curve groups are visible but disabled, so they count
    // as not shown.
    for (QWidget *widget : curveOnly)
        widget->setVisible(m_semantic->associationType() == 1);
    const bool nonNumeric = m_semantic->dataType() == 1 || m_semantic->dataType() == 3;
    for (QWidget *widget : curveOnly)
        widget->setEnabled(!nonNumeric);
    fontStyleGrb->setEnabled(true);
    setLoading(true);
    PdmStyleSemantic style(m_semantic, nullptr);
    const auto value = [&style](PdmStyle::Style attribute) { return style.indexedAttributeValue(attribute, nullptr, 0); };
    if (shown(typeCmb))
        loadPlotType(value(PdmStyle::StylePlotType));
    if (shown(lineStyleGrb))
        loadLinePen(value(PdmStyle::StyleLinePen));
    if (shown(markStyleGrb))
        loadMark(value(PdmStyle::StyleMarkStyle), value(PdmStyle::StyleMarkSize), value(PdmStyle::StyleMarkPen),
                 value(PdmStyle::StyleMarkBrush));
    if (shown(fontStyleGrb))
        loadText(value(PdmStyle::StyleTextFont), value(PdmStyle::StyleTextColor));
    setLoading(false);
}

// Changes only the enabled state, without reloading. A following applyStyle still sees the effect:
// the disabled groups no longer count as shown and their attributes are removed.
void PdmStyleDrawSemWidget::setNonNumeric(bool nonNumeric)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{typeLbl, typeCmb, lineStyleGrb, markStyleGrb})
        widget->setEnabled(!nonNumeric);
}

// Each group has three outcomes: removed when not shown, written when shown and changed, left
// alone when shown and unchanged.
void PdmStyleDrawSemWidget::applyStyle()
{
    if (!m_semantic)
        return;
    // A copy taken before any write, compared at the end so that the signal goes out only if the
    // attributes really differ. Writing back an equal value emits nothing.
    const QMap<QString, QVariant> before = m_semantic->objectAttributes();
    PdmStyleSemantic style(m_semantic, nullptr);
    const auto write = [&style](PdmStyle::Style attribute, const QVariant &value) {
        style.setIndexedAttributeValue(attribute, value, PdmStyle::ObjectLevel, 0);
    };
    const auto remove = [&style](std::initializer_list<PdmStyle::Style> attributes) {
        for (PdmStyle::Style attribute : attributes)
            style.removeIndexedAttributeValue(attribute, PdmStyle::ObjectLevel, 0);
    };
    if (!shown(typeCmb))
        remove({PdmStyle::StylePlotType});
    else if (m_typeChanged)
        write(PdmStyle::StylePlotType, indexToPlotType(typeCmb->currentIndex()));
    if (!shown(lineStyleGrb))
        remove({PdmStyle::StyleLinePen});
    else if (m_lineChanged)
        write(PdmStyle::StyleLinePen, linePenBytes());
    if (!shown(markStyleGrb)) {
        // The four marker attributes are removed or written together, so editing one stores the
        // displayed values of the other three as well.
        remove({PdmStyle::StyleMarkStyle, PdmStyle::StyleMarkSize, PdmStyle::StyleMarkPen, PdmStyle::StyleMarkBrush});
    } else if (m_markChanged) {
        write(PdmStyle::StyleMarkStyle, markStyleCmb->currentIndex());
        write(PdmStyle::StyleMarkSize, markSizeSpb->value());
        write(PdmStyle::StyleMarkPen, markPenBytes());
        write(PdmStyle::StyleMarkBrush, markBrushBytes());
    }
    if (!shown(fontStyleGrb)) {
        remove({PdmStyle::StyleTextFont, PdmStyle::StyleTextColor});
    } else if (m_textChanged) {
        write(PdmStyle::StyleTextFont, textFontBytes());
        write(PdmStyle::StyleTextColor, textColorBytes());
    }
    if (m_semantic->objectAttributes() != before)
        emit styleAttrChanged(m_semantic->id());
}
