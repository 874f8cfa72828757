/*
 * Shows an SgPen as line style, width and colour, and writes these back on request; both
 * directions do nothing until a pen is set. The width is shown in the unit given to the
 * constructor and converted from and to the pen's own unit. Colour and width edits also rebuild
 * the style list, whose entries are drawn in the current colour.
 */
#include "sgPenEditionWgt.h"

#include "sgPen.h"

#include <callStack.h>
#include <qtColorPicker.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

SgPenEditionWgt::SgPenEditionWgt(bool widthInMillimetres, QWidget *parent)
    : QWidget(parent), m_widthInMm(widthInMillimetres)
{
    CALL_STACK_SCOPE("SgPenEditionWgt::SgPenEditionWgt");
    m_grid = new QGridLayout(this);
    m_grid->setColumnStretch(1, 1);
    m_lineStyle = new QComboBox(this);
    m_width = new QDoubleSpinBox(this);
    m_color = new QtColorPicker(nullptr, -1, true);
    m_color->standardColors();
    // In a dialog, Enter must not open the colour grid.
    m_color->setAutoDefault(false);
    m_grid->addWidget(new QLabel(tr("Estilo:"), this), 0, 0);
    m_grid->addWidget(m_lineStyle, 0, 1);
    m_grid->addWidget(new QLabel(tr("Espessura:"), this), 1, 0);
    m_grid->addWidget(m_width, 1, 1);
    m_grid->addWidget(new QLabel(tr("Cor:"), this), 2, 0);
    m_grid->addWidget(m_color, 2, 1);
    // The unit belongs to the editor and stays fixed; a pen that uses the other unit is converted
    // when it is loaded.
    if (m_widthInMm) {
        m_width->setSuffix(tr(" mm"));
        m_width->setDecimals(1);
        m_width->setMinimum(0.1);
        m_width->setSingleStep(0.1);
    } else {
        m_width->setSuffix(tr(" px"));
        m_width->setDecimals(0);
        m_width->setMinimum(1);
        m_width->setSingleStep(1);
    }
    connect(m_color, &QtColorPicker::colorChanged, this, &SgPenEditionWgt::reloadPenStyleCmb);
    connect(m_width, &QDoubleSpinBox::valueChanged, this, &SgPenEditionWgt::reloadPenStyleCmb);
    // Connected before the width's dataChanged, so that a listener storing the pen finds the width
    // marked as changed.
    connect(m_width, &QDoubleSpinBox::valueChanged, this, &SgPenEditionWgt::penWidthHasChanged);
    connect(m_lineStyle, &QComboBox::currentIndexChanged, this, &SgPenEditionWgt::dataChanged);
    connect(m_width, &QDoubleSpinBox::valueChanged, this, &SgPenEditionWgt::dataChanged);
    connect(m_color, &QtColorPicker::colorChanged, this, &SgPenEditionWgt::dataChanged);
}

SgPenEditionWgt::~SgPenEditionWgt()
{
    CALL_STACK_SCOPE("SgPenEditionWgt::~SgPenEditionWgt");
}

void SgPenEditionWgt::setPen(SgPen *pen)
{
    CALL_STACK_SCOPE("SgPenEditionWgt::setPen");
    m_pen = pen;
}

// Rebuilds the style list in the picker's colour and keeps the selected position.
void SgPenEditionWgt::reloadPenStyleCmb()
{
    CALL_STACK_SCOPE("SgPenEditionWgt::reloadPenStyleCmb");
    int current = m_lineStyle->currentIndex();
    // With nothing selected, as on the first fill, entry 1 is taken, the one after "Sem linha".
    if (current < 0)
        current = 1;
    m_lineStyle->clear();
    m_lineStyle->setIconSize(QSize(200, 5));
    const QColor base = m_lineStyle->palette().color(QPalette::Active, QPalette::Base);
    // A style's position in the list is used as its value when loading and storing, and the value
    // is also cast to Qt::PenStyle. The constants therefore have to start at 0 and follow Qt's
    // order.
    for (int style = LS_NOLINE; style <= LS_DASH_DOT_DOT; ++style) {
        if (style == LS_NOLINE) {
            m_lineStyle->addItem(QIcon(), tr("Sem linha"));
            continue;
        }
        QPixmap pixmap(200, 5);
        pixmap.fill(base);
        QPainter painter(&pixmap);
        // The sample line is 3 pixels wide whatever the chosen width, so it fits the icon height
        // of 5.
        painter.setPen(QPen(QBrush(m_color->currentColor()), 3, Qt::PenStyle(style)));
        painter.drawLine(0, 2, 200, 2);
        painter.end();
        m_lineStyle->addItem(QIcon(pixmap), QString());
    }
    m_lineStyle->setCurrentIndex(current);
}

void SgPenEditionWgt::penWidthHasChanged()
{
    CALL_STACK_SCOPE("SgPenEditionWgt::penWidthHasChanged");
    m_widthChanged = true;
}

void SgPenEditionWgt::updateInterfaceFromPen()
{
    CALL_STACK_SCOPE("SgPenEditionWgt::updateInterfaceFromPen");
    if (!m_pen)
        return;
    const double dpi = logicalDpiX();
    double shown = m_pen->width();
    // At 96 dpi a width of 2 pixels is 2 * 25.4 / 96 = 0.53 mm, shown as 0.5. When both units
    // agree, the width passes unchanged.
    if (m_widthInMm && m_pen->widthUnit() == PIXELS)
        shown = shown * 25.4 / dpi;
    else if (!m_widthInMm && m_pen->widthUnit() == MM)
        shown = shown * dpi / 25.4;
    m_width->setValue(shown);
    // Cleared after setValue, whose valueChanged signal would otherwise leave a plain load marked
    // as an edit.
    m_widthChanged = false;
    m_color->setCurrentColor(m_pen->color().toQColor());
    // Filled here, after the colour is set, so the first icons already use the pen's colour; the
    // entries must exist before the index is selected.
    if (m_lineStyle->count() == 0)
        reloadPenStyleCmb();
    m_lineStyle->setCurrentIndex(m_pen->lineStyle());
}

void SgPenEditionWgt::updatePenFromInterface()
{
    CALL_STACK_SCOPE("SgPenEditionWgt::updatePenFromInterface");
    if (!m_pen)
        return;
    m_pen->setLineStyle(m_lineStyle->currentIndex());
    // The width is written only when the user touched it: a shown value rounded to the editor's
    // unit would otherwise replace the exact stored one.
    if (m_widthChanged) {
        const double dpi = logicalDpiX();
        double v = m_width->value();
        // Converts back to the pen's own unit, which is kept: 0.5 mm typed for a pixel pen at 96
        // dpi is stored as 0.5 * 96 / 25.4 = 1.89 pixels.
        if (m_pen->widthUnit() == MM && !m_widthInMm)
            v = v * 25.4 / dpi;
        else if (m_pen->widthUnit() == PIXELS && m_widthInMm)
            v = v * dpi / 25.4;
        m_pen->setWidth(v, m_pen->widthUnit());
    }
    const QColor c = m_color->currentColor();
    m_pen->setColor(SgColor(c.red(), c.green(), c.blue()));
}
