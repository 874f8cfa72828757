/*
 * Builds the form for a plot's type, line, marker and text, and converts between its fields and
 * stored style values. The load methods fill fields from variants, and the methods returning bytes
 * build a complete pen, brush, font or colour from what the fields show. Once connectStyleSignals
 * has run, a change in a field reaches setStyleChanged, which marks that field's group as changed
 * and fills its blanks. A blank is index -1 in a combo, 0 in a spin box and an invalid colour in a
 * picker. The flag m_loading keeps changes made by the code from counting as edits.
 */
#include "pdmStyleBaseDrawWidget.h"

#include "pdmStyle.h"
#include "pdmStyleText.h"
#include "pdmStyleUtils.h"
#include "qtColorPicker.h"
#include "qtLineComponent.h"
#include "qtMarkerComponent.h"

#include <QBrush>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPen>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
template <class T>
T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *made = new QLabel(text, parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

QGroupBox *group(QWidget *parent, const char *name, const QString &title)
{
    auto *made = new QGroupBox(title, parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

// An invalid colour is what clearFields puts in a picker to leave it blank.
bool showsNoColour(const QtColorPicker *picker)
{
    return !picker->currentColor().isValid();
}
} // namespace

// The position of each item is the index that plotTypeToIndex and indexToPlotType translate, so
// the order here and the two switches have to change together.
void fillPlotTypeCombo(QComboBox *combo)
{
    combo->addItem(QIcon(), PdmStyleBaseDrawWidget::tr("Gráfico de linhas"));
    combo->addItem(QIcon(), PdmStyleBaseDrawWidget::tr("Gráfico em \"escada\""));
    combo->addItem(QIcon(), PdmStyleBaseDrawWidget::tr("Gráfico com curvas suavizadas"));
    combo->addItem(QIcon(), PdmStyleBaseDrawWidget::tr("Gráfico com barras de linhas"));
}

// Codes 1, 7 and 8 select items 1, 2 and 3. Code 0 and an unknown code such as 5 both select item
// 0, so 5 comes back from indexToPlotType as 0.
int plotTypeToIndex(int code)
{
    switch (code) {
    case 1:
        return 1;
    case 7:
        return 2;
    case 8:
        return 3;
    default:
        return 0;
    }
}

// A cleared combo has index -1 and gives code 0, the same as the first item.
int indexToPlotType(int index)
{
    switch (index) {
    case 1:
        return 1;
    case 2:
        return 7;
    case 3:
        return 8;
    default:
        return 0;
    }
}

// Sets up the fields and their defaults but does not call connectStyleSignals, so nothing set here
// is taken for an edit.
PdmStyleBaseDrawWidget::PdmStyleBaseDrawWidget(QWidget *parent, Qt::WindowFlags f) : QWidget(parent, f)
{
    setObjectName(QStringLiteral("PdmStyleBaseDrawWidget"));
    resize(302, 421);
    auto *verticalLayout = new QVBoxLayout(this);
    auto *gridLayout4 = new QGridLayout();
    typeLbl = label(this, "typeLbl", tr("Tipo:"));
    typeCmb = named<QComboBox>(this, "typeCmb");
    typeCmb->setMinimumWidth(190);
    gridLayout4->addWidget(typeLbl, 0, 0);
    gridLayout4->addWidget(typeCmb, 0, 1);
    verticalLayout->addLayout(gridLayout4);

    lineStyleGrb = group(this, "lineStyleGrb", tr("Linha"));
    auto *gridLayout2 = new QGridLayout(lineStyleGrb);
    // The marker group uses the same minimum widths, which helps the columns of the two groups
    // line up.
    gridLayout2->setColumnMinimumWidth(0, 65);
    gridLayout2->setColumnMinimumWidth(1, 180);
    lineStyleCmb = named<QComboBox>(lineStyleGrb, "lineStyleCmb");
    lineStyleCmb->setMinimumWidth(180);
    lineWidthSpb = named<QSpinBox>(lineStyleGrb, "lineWidthSpb");
    lineColorPicker = named<QtColorPicker>(lineStyleGrb, "lineColorPicker");
    gridLayout2->addWidget(label(lineStyleGrb, "label_5", tr("Estilo:")), 0, 0);
    gridLayout2->addWidget(lineStyleCmb, 0, 1);
    gridLayout2->addWidget(label(lineStyleGrb, "label_6", tr("Espessura:")), 1, 0);
    gridLayout2->addWidget(lineWidthSpb, 1, 1);
    gridLayout2->addWidget(label(lineStyleGrb, "label_7", tr("Cor:")), 2, 0);
    gridLayout2->addWidget(lineColorPicker, 2, 1);
    verticalLayout->addWidget(lineStyleGrb);

    markStyleGrb = group(this, "markStyleGrb", tr("Marcador"));
    auto *gridLayout = new QGridLayout(markStyleGrb);
    gridLayout->setColumnMinimumWidth(0, 65);
    gridLayout->setColumnMinimumWidth(1, 180);
    markStyleCmb = named<QComboBox>(markStyleGrb, "markStyleCmb");
    markStyleCmb->setMinimumWidth(180);
    markSizeSpb = named<QSpinBox>(markStyleGrb, "markSizeSpb");
    markBorderColorPicker = named<QtColorPicker>(markStyleGrb, "markBorderColorPicker");
    markFillColorPicker = named<QtColorPicker>(markStyleGrb, "markFillColorPicker");
    gridLayout->addWidget(label(markStyleGrb, "label", tr("Estilo:")), 0, 0);
    gridLayout->addWidget(markStyleCmb, 0, 1);
    gridLayout->addWidget(label(markStyleGrb, "label_2", tr("Tamanho:")), 1, 0);
    gridLayout->addWidget(markSizeSpb, 1, 1);
    gridLayout->addWidget(label(markStyleGrb, "label_3", tr("Cor da borda:")), 2, 0);
    gridLayout->addWidget(markBorderColorPicker, 2, 1);
    gridLayout->addWidget(label(markStyleGrb, "label_4", tr("Cor de fundo:")), 3, 0);
    gridLayout->addWidget(markFillColorPicker, 3, 1);
    verticalLayout->addWidget(markStyleGrb);

    fontStyleGrb = group(this, "fontStyleGrb", tr("Texto"));
    auto *gridLayout3 = new QGridLayout(fontStyleGrb);
    fontCmb = named<QFontComboBox>(fontStyleGrb, "fontCmb");
    fontSizeSpb = named<QSpinBox>(fontStyleGrb, "fontSizeSpb");
    fontColorPicker = named<QtColorPicker>(fontStyleGrb, "fontColorPicker");
    gridLayout3->addWidget(label(fontStyleGrb, "label_8", tr("Fonte:")), 0, 0);
    gridLayout3->addWidget(fontCmb, 0, 1);
    gridLayout3->addWidget(label(fontStyleGrb, "label_9", tr("Tamanho:")), 1, 0);
    gridLayout3->addWidget(fontSizeSpb, 1, 1);
    gridLayout3->addWidget(label(fontStyleGrb, "label_10", tr("Cor:")), 2, 0);
    gridLayout3->addWidget(fontColorPicker, 2, 1);
    verticalLayout->addWidget(fontStyleGrb);
    verticalLayout->addStretch();

    // Each pair of neighbours is linked in turn, so the array order is the tab order across the
    // groups.
    QWidget *order[] = {typeCmb, lineStyleCmb, lineWidthSpb, lineColorPicker, markStyleCmb, markSizeSpb,
                        markBorderColorPicker, markFillColorPicker, fontCmb, fontSizeSpb, fontColorPicker};
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        setTabOrder(order[i - 1], order[i]);

    fillPlotTypeCombo(typeCmb);
    m_lineComponent = new QtLineComponent(lineStyleCmb, lineWidthSpb, lineColorPicker, nullptr, nullptr, nullptr,
                                          nullptr);
    m_markerComponent = new QtMarkerComponent(markStyleCmb, markSizeSpb, markBorderColorPicker, markFillColorPicker);
    for (QtColorPicker *picker : {lineColorPicker, markBorderColorPicker, markFillColorPicker}) {
        // Passing through white makes black a change of colour whatever the picker held before.
        picker->setCurrentColor(Qt::white);
        picker->setCurrentColor(Qt::black);
    }
    fontColorPicker->standardColors();
}

// The two components are plain owned pointers. They go here, before the QWidget destructor deletes
// the child widgets that were handed to them.
PdmStyleBaseDrawWidget::~PdmStyleBaseDrawWidget()
{
    delete m_lineComponent;
    delete m_markerComponent;
}

// Wraps the level's declarations in a title rule, so that only the group's title takes them and
// not the fields inside. An empty sheet stays empty instead of becoming a rule with no content.
QString PdmStyleBaseDrawWidget::groupLevelStyleSheet(int level)
{
    const QString sheet = levelStyleSheet(level);
    return sheet.isEmpty() ? QString() : QStringLiteral("QGroupBox::title { %1 }").arg(sheet);
}

QString PdmStyleBaseDrawWidget::levelStyleSheet(int level)
{
    return PdmStyleUtils::levelStyleSheet(level);
}

// From this call on, a field changed while m_loading is false counts as an edit, even if a load
// method changed it.
void PdmStyleBaseDrawWidget::connectStyleSignals()
{
    // The cast gives the list a single element type; without it the font combo's own pointer type
    // would stop the list from being deduced.
    for (QComboBox *combo : {typeCmb, lineStyleCmb, markStyleCmb, static_cast<QComboBox *>(fontCmb)})
        connect(combo, &QComboBox::currentIndexChanged, this, &PdmStyleBaseDrawWidget::setStyleChanged);
    for (QSpinBox *box : {lineWidthSpb, markSizeSpb, fontSizeSpb})
        connect(box, &QSpinBox::valueChanged, this, &PdmStyleBaseDrawWidget::setStyleChanged);
    for (QtColorPicker *picker : {lineColorPicker, markBorderColorPicker, markFillColorPicker, fontColorPicker})
        connect(picker, &QtColorPicker::colorChanged, this, &PdmStyleBaseDrawWidget::setStyleChanged);
}

// Only an exact match, including case, is selected. If neither the name nor its resolved family is
// listed, the index is -1 and the combo goes blank.
void PdmStyleBaseDrawWidget::selectFontFamily(const QString &family)
{
    int index = fontCmb->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A generic or missing family ("Sans Serif") is listed as the family it resolves to.
    if (index < 0 && !family.isEmpty())
        index = fontCmb->findText(QFontInfo(QFont(family)).family(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    fontCmb->setCurrentIndex(index);
}

// Finds the group from sender(), so it has to run as a slot; called directly it would mark
// nothing. In a cleared line group, picking red also sets style 1 and width 1, so that
// linePenBytes has a full pen to write.
void PdmStyleBaseDrawWidget::setStyleChanged()
{
    // Filling the blanks below changes other connected fields, and this test stops those changes
    // from entering the slot again.
    if (m_loading)
        return;
    QObject *from = sender();
    const QString own = groupLevelStyleSheet(PdmStyle::ObjectLevel);
    if (from == typeCmb) {
        m_typeChanged = true;
        typeCmb->setStyleSheet(levelStyleSheet(PdmStyle::ObjectLevel));
    } else if (from == lineStyleCmb || from == lineWidthSpb || from == lineColorPicker) {
        m_lineChanged = true;
        lineStyleGrb->setStyleSheet(own);
        m_loading = true;
        // The combo index is used directly as a Qt::PenStyle, so 1 is a solid line, while a blank
        // -1 would be no pen style at all.
        if (lineStyleCmb->currentIndex() < 0)
            lineStyleCmb->setCurrentIndex(1);
        fillSpinBox(lineWidthSpb, 1);
        if (showsNoColour(lineColorPicker))
            lineColorPicker->setCurrentColor(Qt::black);
    } else if (from == markStyleCmb || from == markSizeSpb || from == markBorderColorPicker
               || from == markFillColorPicker) {
        m_markChanged = true;
        markStyleGrb->setStyleSheet(own);
        m_loading = true;
        if (markStyleCmb->currentIndex() < 0)
            markStyleCmb->setCurrentIndex(1);
        fillSpinBox(markSizeSpb, 5);
        // Each colour is tested on its own, so the one the user has just picked is kept and only a
        // blank one turns black.
        for (QtColorPicker *picker : {markBorderColorPicker, markFillColorPicker})
            if (showsNoColour(picker))
                picker->setCurrentColor(Qt::black);
    } else if (from == fontCmb || from == fontSizeSpb || from == fontColorPicker) {
        m_textChanged = true;
        fontStyleGrb->setStyleSheet(own);
        m_loading = true;
        // A default-constructed QFont is the application's font, which supplies the family and the
        // size for blank fields.
        const QFont defaultFont;
        if (fontCmb->currentIndex() < 0)
            selectFontFamily(defaultFont.family());
        fillSpinBox(fontSizeSpb, defaultFont.pointSize());
        if (showsNoColour(fontColorPicker))
            fontColorPicker->setCurrentColor(Qt::black);
    }
    m_loading = false;
}

// Zero stands for blank: a spin box shows its special text at its minimum value. The text is a
// space because an empty one would switch the feature off and show 0.
void PdmStyleBaseDrawWidget::clearSpinBox(QSpinBox *box)
{
    // The minimum goes down first, since fillSpinBox may have left it at 1 and setValue(0) would
    // then be clamped to 1.
    box->setMinimum(0);
    box->setValue(0);
    box->setSpecialValueText(QStringLiteral(" "));
}

// Takes the box out of its blank state and keeps a value that is already there. A default of 0 or
// less ends up as 1 through the new minimum.
void PdmStyleBaseDrawWidget::fillSpinBox(QSpinBox *box, int defaultValue)
{
    // The default has to go in before the minimum is raised. With a blank box and a default of 5
    // the result is 5; the other way round, the minimum would turn 0 into 1 and the default would
    // be skipped.
    if (box->value() == 0)
        box->setValue(defaultValue);
    box->setMinimum(1);
    box->setSpecialValueText(QString());
}

// Puts the fields in their blank state, from which the load methods fill only what has a stored
// value. The resulting change signals reach setStyleChanged if it is connected and m_loading is
// false.
void PdmStyleBaseDrawWidget::clearFields()
{
    for (QGroupBox *box : {lineStyleGrb, markStyleGrb, fontStyleGrb})
        box->setStyleSheet(QString());
    for (QComboBox *combo : {typeCmb, lineStyleCmb, markStyleCmb, static_cast<QComboBox *>(fontCmb)})
        combo->setCurrentIndex(-1);
    for (QSpinBox *box : {lineWidthSpb, markSizeSpb, fontSizeSpb})
        clearSpinBox(box);
    for (QtColorPicker *picker : {lineColorPicker, markBorderColorPicker, markFillColorPicker, fontColorPicker})
        picker->setCurrentColor(QColor());
}

// An invalid value leaves the combo as it was, which is blank after clearFields.
void PdmStyleBaseDrawWidget::loadPlotType(const QVariant &value)
{
    if (value.isValid())
        typeCmb->setCurrentIndex(plotTypeToIndex(value.toInt()));
}

void PdmStyleBaseDrawWidget::loadLinePen(const QVariant &value)
{
    // Damaged bytes leave the group cleared.
    QPen pen;
    if (!value.isValid() || !PdmStyleUtils::penFromBytes(value.toByteArray(), &pen))
        return;
    lineStyleCmb->setCurrentIndex(int(pen.style()));
    // This call lifts the blank state and the next one sets the width, because fillSpinBox leaves
    // a nonzero value alone. A pen of width 0 is shown as 1, the minimum by then.
    fillSpinBox(lineWidthSpb, pen.width());
    lineWidthSpb->setValue(pen.width());
    lineColorPicker->setCurrentColor(pen.color());
}

// The four values are independent: one that is missing or unreadable leaves its own field
// untouched and the others still load. Only the colours of the pen and the brush are taken.
void PdmStyleBaseDrawWidget::loadMark(const QVariant &style, const QVariant &size, const QVariant &pen,
                                      const QVariant &brush)
{
    if (style.isValid())
        markStyleCmb->setCurrentIndex(style.toInt());
    if (size.isValid() && size.toInt() > 0) {
        fillSpinBox(markSizeSpb, size.toInt());
        markSizeSpb->setValue(size.toInt());
    } else if (size.isValid()) {
        // A size of 0 is drawn as such: shown, not blank as a missing one.
        markSizeSpb->setMinimum(0);
        // Without special text the box shows 0 as a digit rather than as a blank.
        markSizeSpb->setSpecialValueText(QString());
        markSizeSpb->setValue(0);
    }
    QPen border;
    if (pen.isValid() && PdmStyleUtils::penFromBytes(pen.toByteArray(), &border))
        markBorderColorPicker->setCurrentColor(border.color());
    QBrush fill;
    if (brush.isValid() && PdmStyleUtils::brushFromBytes(brush.toByteArray(), &fill))
        markFillColorPicker->setCurrentColor(fill.color());
}

// The font and the colour are read separately, so a damaged font does not stop the colour from
// loading.
void PdmStyleBaseDrawWidget::loadText(const QVariant &font, const QVariant &color)
{
    QFont read;
    if (font.isValid() && PdmStyleUtils::fontFromBytes(font.toByteArray(), &read)) {
        selectFontFamily(read.family());
        // A font sized in pixels has a point size of -1, which the minimum of 1 turns into 1.
        fillSpinBox(fontSizeSpb, read.pointSize());
        fontSizeSpb->setValue(read.pointSize());
    }
    QColor textColor;
    if (color.isValid() && PdmStyleUtils::colorFromBytes(color.toByteArray(), &textColor))
        fontColorPicker->setCurrentColor(textColor);
}

// Cap and join are fixed here, so those of a loaded pen are not carried over. The style index must
// not be blank, which setStyleChanged sees to on the first edit of the group.
QByteArray PdmStyleBaseDrawWidget::linePenBytes() const
{
    return PdmStyleUtils::penToBytes(QPen(QBrush(lineColorPicker->currentColor(), Qt::SolidPattern),
                                          lineWidthSpb->value(), Qt::PenStyle(lineStyleCmb->currentIndex()),
                                          Qt::SquareCap, Qt::BevelJoin));
}

// Only the colour comes from the form; the rest is QPen's default, a solid line of width 1.
QByteArray PdmStyleBaseDrawWidget::markPenBytes() const
{
    return PdmStyleUtils::penToBytes(QPen(markBorderColorPicker->currentColor()));
}

QByteArray PdmStyleBaseDrawWidget::markBrushBytes() const
{
    return PdmStyleUtils::brushToBytes(QBrush(markFillColorPicker->currentColor(), Qt::SolidPattern));
}

// Uses the family and size alone, so other traits of a loaded font, such as bold, are not kept.
QByteArray PdmStyleBaseDrawWidget::textFontBytes() const
{
    return PdmStyleUtils::fontToBytes(QFont(fontCmb->currentText(), fontSizeSpb->value()));
}

QByteArray PdmStyleBaseDrawWidget::textColorBytes() const
{
    return PdmStyleUtils::colorToBytes(fontColorPicker->currentColor());
}
