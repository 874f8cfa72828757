/*
 * Edits how a curve is drawn, one dimension at a time, through a working copy kept per dimension.
 * initStyle fills that copy from the curve, loadStyle shows one dimension of it, validateData
 * records the changed fields back into it, and applyStyle writes the whole copy to the object.
 * Field edits reach the object only if validateData runs before applyStyle or before another
 * dimension is loaded. A page without a curve is read-only, and these steps then do nothing.
 */
#include "pdmStyleDrawCurveWidget.h"

#include "pdmCurve.h"
#include "pdmStyleObject.h"
#include "pdmStyleText.h"
#include "qtColorPicker.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPen>
#include <QSpinBox>

namespace {
// The attributes of the page, in the order they are written.
constexpr int ownedAttributes[] = {PdmStyle::StylePlotType, PdmStyle::StyleLinePen,   PdmStyle::StyleMarkStyle,
                                   PdmStyle::StyleMarkSize, PdmStyle::StyleMarkPen,   PdmStyle::StyleMarkBrush,
                                   PdmStyle::StyleTextFont, PdmStyle::StyleTextColor};
// What the curve drawing takes for a value that no level holds: the numbers read as 0 (lines,
// no marker, size 0), pens and brush as Qt's defaults (black, a solid line of width 1), the
// application's font and black text. Shown so that the page tells what is drawn.
QVariant drawnByDefault(int attribute)
{
    switch (attribute) {
    case PdmStyle::StylePlotType:
    case PdmStyle::StyleMarkStyle:
    case PdmStyle::StyleMarkSize:
        return 0;
    case PdmStyle::StyleLinePen:
    case PdmStyle::StyleMarkPen:
        return PdmStyleUtils::penToBytes(QPen());
    case PdmStyle::StyleMarkBrush:
        return PdmStyleUtils::brushToBytes(QBrush());
    case PdmStyle::StyleTextFont:
        return PdmStyleUtils::fontToBytes(QFont());
    case PdmStyle::StyleTextColor:
        return PdmStyleUtils::colorToBytes(QColor(Qt::black));
    // Each entry of ownedAttributes has a case above, so the invalid value is left for attributes
    // this page does not own. An attribute added to that list needs a case here too.
    default:
        return QVariant();
    }
}
} // namespace

PdmStyleDrawCurveWidget::PdmStyleDrawCurveWidget(PdmSharedCurve curve, QWidget *parent, Qt::WindowFlags f)
    : PdmStyleBaseDrawWidget(parent, f), m_curve(curve)
{
    initStyle();
    connectStyleSignals();
}

PdmStyleDrawCurveWidget::~PdmStyleDrawCurveWidget() = default;

void PdmStyleDrawCurveWidget::initStyle()
{
    // Without a curve the style objects are never created; the read-only flag set here keeps the
    // other methods from reaching them.
    if (!m_curve) {
        setEditable(false);
        return;
    }
    const auto multiple = m_curve.dynamicCast<PdmMultipleNumericCurve>();
    // A curve that is not multiple counts as a single dimension, so the same loops serve both
    // kinds.
    const int count = multiple ? multiple->dimensions() : 1;
    m_objectStyle.reset(new PdmStyleObject<PdmCurve>(m_curve, QString(), QString(), nullptr, count, false));
    m_inheritedStyle.reset(new PdmStyleObject<PdmCurve>(m_curve, QString(), QString(), nullptr, count, true));
    // A text curve has no line or markers to style, leaving only the font group usable. loadStyle
    // tests the enabled state of each group, so the disabled ones are not filled.
    if (m_curve.dynamicCast<PdmTextCurve>())
        for (QWidget *widget : std::initializer_list<QWidget *>{typeLbl, typeCmb, lineStyleGrb, markStyleGrb})
            widget->setEnabled(false);
    for (int d = 0; d < m_objectStyle->dimensionCount(); ++d) {
        // Dimension d has to be added before its attributes are fetched.
        addDimension({QString(), {}});
        for (int attribute : ownedAttributes)
            fetchAttribute(attribute, d);
    }
}

void PdmStyleDrawCurveWidget::loadStyle(int dimension)
{
    // The dimension counts from 0, so with 3 dimensions only 0 to 2 are accepted. Any other value
    // leaves the page and the current dimension as they were.
    if (m_readOnly || dimension < 0 || dimension >= m_edited.size())
        return;
    m_currentDimension = dimension;
    m_typeChanged = m_lineChanged = m_markChanged = m_textChanged = false;
    // The change flags are cleared before the fields are filled and not again afterwards, so
    // m_loading must be up during the fill to tell it apart from edits by the user.
    m_loading = true;
    clearFields();
    int level = PdmStyle::BuiltInLevel;
    if (typeCmb->isEnabled()) {
        const QVariant v = drawnValue(PdmStyle::StylePlotType, &level, dimension);
        typeCmb->setStyleSheet(levelStyleSheet(level));
        loadPlotType(v);
    }
    if (lineStyleGrb->isEnabled()) {
        // Reset for each group so that the level found for the previous attribute cannot carry
        // over; drawnValue decides by it.
        level = PdmStyle::BuiltInLevel;
        const QVariant v = drawnValue(PdmStyle::StyleLinePen, &level, dimension);
        lineStyleGrb->setStyleSheet(groupLevelStyleSheet(level));
        loadLinePen(v);
    }
    if (markStyleGrb->isEnabled()) {
        int styleLevel = PdmStyle::BuiltInLevel, sizeLevel = PdmStyle::BuiltInLevel;
        int penLevel = PdmStyle::BuiltInLevel, brushLevel = PdmStyle::BuiltInLevel;
        const QVariant style = drawnValue(PdmStyle::StyleMarkStyle, &styleLevel, dimension);
        const QVariant size = drawnValue(PdmStyle::StyleMarkSize, &sizeLevel, dimension);
        const QVariant pen = drawnValue(PdmStyle::StyleMarkPen, &penLevel, dimension);
        const QVariant brush = drawnValue(PdmStyle::StyleMarkBrush, &brushLevel, dimension);
        // Four attributes share one group colour. If any of them is set on the object the group
        // takes the object colour, otherwise it takes the level of the mark style: a style from
        // the semantic with a size from the object shows as object.
        const bool own = sizeLevel == PdmStyle::ObjectLevel || penLevel == PdmStyle::ObjectLevel
                         || brushLevel == PdmStyle::ObjectLevel;
        markStyleGrb->setStyleSheet(groupLevelStyleSheet(own ? int(PdmStyle::ObjectLevel) : styleLevel));
        loadMark(style, size, pen, brush);
    }
    if (fontStyleGrb->isEnabled()) {
        int fontLevel = PdmStyle::BuiltInLevel, colorLevel = PdmStyle::BuiltInLevel;
        const QVariant font = drawnValue(PdmStyle::StyleTextFont, &fontLevel, dimension);
        const QVariant color = drawnValue(PdmStyle::StyleTextColor, &colorLevel, dimension);
        // Same rule for two attributes: a colour set on the object wins, otherwise the font's
        // level decides.
        fontStyleGrb->setStyleSheet(
            groupLevelStyleSheet(colorLevel == PdmStyle::ObjectLevel ? int(PdmStyle::ObjectLevel) : fontLevel));
        loadText(font, color);
    }
    m_loading = false;
}

// The default stands in only when the value is invalid and the level is still the built-in one. An
// invalid value reported at another level is returned as it is. level is read here, so it must not
// be null.
QVariant PdmStyleDrawCurveWidget::drawnValue(int attribute, int *level, int dimension) const
{
    const QVariant value = styleValue(attribute, level, dimension);
    if (value.isValid() || *level != PdmStyle::BuiltInLevel)
        return value;
    return drawnByDefault(attribute);
}

// Records rather than checks: the fields are never rejected and the message is never filled. Only
// an invalid current dimension gives false.
bool PdmStyleDrawCurveWidget::validateData(QString &)
{
    if (m_readOnly)
        return true;
    if (!validDimension(m_currentDimension))
        return false;
    if (m_typeChanged)
        setEdited(PdmStyle::StylePlotType, indexToPlotType(typeCmb->currentIndex()));
    if (m_lineChanged)
        setEdited(PdmStyle::StyleLinePen, linePenBytes());
    // A group is recorded as a whole. Changing just the marker size also records the style, pen
    // and brush on display, including those that were inherited or defaults.
    if (m_markChanged) {
        setEdited(PdmStyle::StyleMarkStyle, markStyleCmb->currentIndex());
        setEdited(PdmStyle::StyleMarkSize, markSizeSpb->value());
        setEdited(PdmStyle::StyleMarkPen, markPenBytes());
        setEdited(PdmStyle::StyleMarkBrush, markBrushBytes());
    }
    if (m_textChanged) {
        setEdited(PdmStyle::StyleTextFont, textFontBytes());
        setEdited(PdmStyle::StyleTextColor, textColorBytes());
    }
    return true;
}

void PdmStyleDrawCurveWidget::applyStyle()
{
    // The working copy must have one entry per dimension of the object, otherwise nothing is
    // written.
    if (m_readOnly || !m_objectStyle || m_edited.size() != m_objectStyle->dimensionCount())
        return;
    // Goes through all the dimensions, not just the one on display, so edits recorded before a
    // dimension change are written too.
    for (int d = 0; d < m_edited.size(); ++d)
        for (int attribute : ownedAttributes)
            applyAttribute(attribute, d);
}

void PdmStyleDrawCurveWidget::setEditable(bool editable)
{
    m_readOnly = !editable;
    for (QWidget *widget : std::initializer_list<QWidget *>{typeLbl, typeCmb, lineStyleGrb, markStyleGrb, fontStyleGrb})
        widget->setEnabled(editable);
}
