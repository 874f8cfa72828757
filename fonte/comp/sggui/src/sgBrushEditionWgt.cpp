/*
 * Shows an SgBrush as a group of fields and writes the fields back on request. The brush is set
 * first, then loaded with updateInterfaceFromBrush and stored with updateBrushFromInterface; both
 * do nothing while it is null. The index of m_fillMode ties the parts together: 0 is no fill, 1
 * solid, 2 hatch and 3 pattern, and it decides which rows are visible and which attributes are
 * written. Edits are announced through dataChanged and do not touch the brush by themselves.
 */
#include "sgBrushEditionWgt.h"

#include "qtSgPatterComboBox.h"
#include "sgBrush.h"

#include <callStack.h>
#include <qtColorPicker.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSlider>

SgBrushEditionWgt::SgBrushEditionWgt(bool noTransparency, const SgPatternTable *patterns, QWidget *parent)
    : QWidget(parent), m_noTransparency(noTransparency), m_patterns(patterns)
{
    CALL_STACK_SCOPE("SgBrushEditionWgt::SgBrushEditionWgt");
    m_grid = new QGridLayout(this);
    m_grid->setColumnStretch(1, 1);

    m_fillMode = new QComboBox(this);
    m_fillMode->addItem(tr("Sem Preenchimento"));
    m_fillMode->addItem(tr("Sólido"));
    m_fillMode->addItem(tr("Hachurado"));
    // Index 3 exists only when there is a pattern table, so the code that loads a pattern brush
    // has to handle its absence.
    if (m_patterns)
        m_fillMode->addItem(tr("Padrão"));
    m_grid->addWidget(new QLabel(tr("Estilo:"), this), 0, 0);
    m_grid->addWidget(m_fillMode, 0, 1);

    m_patternLabel = new QLabel(tr("Padrão:"), this);
    m_pattern = new QtSgPatterComboBox(this);
    m_pattern->setPatternTable(m_patterns);
    m_grid->addWidget(m_patternLabel, 1, 0);
    m_grid->addWidget(m_pattern, 1, 1);

    m_hatchLabel = new QLabel(tr("Padrão:"), this);
    m_hatch = new QComboBox(this);
    m_grid->addWidget(m_hatchLabel, 2, 0);
    m_grid->addWidget(m_hatch, 2, 1);

    m_colorLabel = new QLabel(this);
    // The picker has no parent here; adding it to the grid, which is already installed on this
    // widget, makes this widget its owner.
    m_color = new QtColorPicker(nullptr, -1, true);
    m_color->standardColors();
    m_color->setAutoDefault(false);
    m_grid->addWidget(m_colorLabel, 3, 0);
    m_grid->addWidget(m_color, 3, 1);

    m_bgLabel = new QLabel(tr("Cor de fundo:"), this);
    m_bgColor = new QtColorPicker(nullptr, -1, true);
    m_bgColor->standardColors();
    m_bgColor->setAutoDefault(false);
    m_grid->addWidget(m_bgLabel, 4, 0);
    m_grid->addWidget(m_bgColor, 4, 1);

    if (!m_noTransparency) {
        m_transparencyLabel = new QLabel(tr("Transparência:"), this);
        m_transparency = new QSlider(Qt::Horizontal, this);
        // The slider holds transparency, the reverse of alpha: 0 is alpha 255 (opaque) and 255 is
        // alpha 0.
        m_transparency->setRange(0, 255);
        m_transparency->setTickPosition(QSlider::TicksBelow);
        m_transparency->setTickInterval(64);
        m_grid->addWidget(m_transparencyLabel, 5, 0);
        m_grid->addWidget(m_transparency, 5, 1);
        auto *row = new QHBoxLayout();
        m_zeroLabel = new QLabel(tr("0%"), this);
        m_hundredLabel = new QLabel(tr("100%"), this);
        row->addWidget(m_zeroLabel);
        row->addStretch();
        row->addWidget(m_hundredLabel);
        m_grid->addLayout(row, 6, 1);
    }

    // Qt runs slots in connection order, so this comes before the dataChanged connections. A
    // listener that stores the brush on dataChanged then finds m_keepPatternFill already cleared
    // and the new mode takes effect.
    connect(m_fillMode, &QComboBox::currentIndexChanged, this, &SgBrushEditionWgt::enableBrushFields);
    connect(m_color, &QtColorPicker::colorChanged, this, &SgBrushEditionWgt::reloadBrushHatchPatternCmb);
    connect(m_bgColor, &QtColorPicker::colorChanged, this, &SgBrushEditionWgt::reloadBrushHatchPatternCmb);
    connect(m_fillMode, &QComboBox::currentIndexChanged, this, &SgBrushEditionWgt::dataChanged);
    connect(m_hatch, &QComboBox::currentIndexChanged, this, &SgBrushEditionWgt::dataChanged);
    connect(m_pattern, &QComboBox::currentIndexChanged, this, &SgBrushEditionWgt::dataChanged);
    connect(m_color, &QtColorPicker::colorChanged, this, &SgBrushEditionWgt::dataChanged);
    connect(m_bgColor, &QtColorPicker::colorChanged, this, &SgBrushEditionWgt::dataChanged);
    // The slider and its labels are created only when transparency is allowed, so code that uses
    // them tests m_transparency first.
    if (m_transparency)
        connect(m_transparency, &QSlider::valueChanged, this, &SgBrushEditionWgt::dataChanged);
}

SgBrushEditionWgt::~SgBrushEditionWgt()
{
    CALL_STACK_SCOPE("SgBrushEditionWgt::~SgBrushEditionWgt");
}

void SgBrushEditionWgt::setBrush(SgBrush *brush)
{
    CALL_STACK_SCOPE("SgBrushEditionWgt::setBrush");
    m_brush = brush;
}

// Shows the rows that belong to the given mode and hides the others. It takes the mode as an
// argument, so it can run from the combo box signal or directly after a load.
void SgBrushEditionWgt::enableBrushFields(int mode)
{
    CALL_STACK_SCOPE("SgBrushEditionWgt::enableBrushFields");
    // A mode change ends the protection of a pattern fill that could not be shown;
    // updateInterfaceFromBrush sets the flag again after its own call here.
    m_keepPatternFill = false;
    const bool pattern = mode == 3, hatch = mode == 2, solid = mode == 1;
    m_patternLabel->setVisible(pattern);
    m_pattern->setVisible(pattern);
    // The twelve hatch icons are drawn on first need; later colour changes redraw them through the
    // picker connections.
    if (hatch && m_hatch->count() == 0)
        reloadBrushHatchPatternCmb();
    m_hatchLabel->setVisible(hatch);
    m_hatch->setVisible(hatch);
    m_colorLabel->setText(hatch ? tr("Cor de frente:") : tr("Cor:"));
    m_colorLabel->setVisible(solid || hatch);
    m_color->setVisible(solid || hatch);
    m_bgLabel->setVisible(hatch);
    m_bgColor->setVisible(hatch);
    if (m_transparency) {
        const bool shown = mode != 0;
        m_transparencyLabel->setVisible(shown);
        m_transparency->setVisible(shown);
        m_zeroLabel->setVisible(shown);
        m_hundredLabel->setVisible(shown);
    }
    // Rows hidden while the editor is not shown would otherwise keep their room.
    m_grid->invalidate();
    m_grid->activate();
    updateGeometry();
    emit heightChanged();
}

// Redraws the hatch list with the current picker colours. Entries 0 to 5 are the six hatch styles
// with a transparent background, and 6 to 11 are the same styles over the background colour.
// Loading and storing a brush rely on this layout.
void SgBrushEditionWgt::reloadBrushHatchPatternCmb()
{
    CALL_STACK_SCOPE("SgBrushEditionWgt::reloadBrushHatchPatternCmb");
    // The selection is read before clear(), which resets it, and is put back at the end; a list
    // with no selection falls back to entry 0.
    int current = m_hatch->currentIndex();
    if (current < 0)
        current = 0;
    m_hatch->clear();
    m_hatch->setIconSize(QSize(200, 20));
    const QColor base = m_hatch->palette().color(QPalette::Active, QPalette::Base);
    for (int i = 0; i < 12; ++i) {
        QPixmap pixmap(200, 20);
        pixmap.fill(base);
        QPainter painter(&pixmap);
        if (i < 6) {
            painter.setBackgroundMode(Qt::TransparentMode);
        } else {
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setBackground(QBrush(m_bgColor->currentColor()));
        }
        painter.setPen(QPen(Qt::black));
        // For i = 8, i % 6 is 2, so the icon shows style FS_HORIZONTAL + 2, here with the opaque
        // background chosen above.
        painter.setBrush(QBrush(m_color->currentColor(), sgFillToQtBrushStyle(i % 6 + FS_HORIZONTAL)));
        painter.drawRect(2, 2, 195, 15);
        painter.end();
        m_hatch->addItem(QIcon(pixmap), QString());
    }
    m_hatch->setCurrentIndex(current);
}

// Needed again when the content of the table changes, because setCurrentPattern counts positions
// in the table and expects the list to agree.
void SgBrushEditionWgt::reloadBrushMappedPatternCmb()
{
    CALL_STACK_SCOPE("SgBrushEditionWgt::reloadBrushMappedPatternCmb");
    if (m_patterns)
        m_pattern->fillPatterns();
}

// Copies the brush into the fields, working out the fill mode on the way, and then applies that
// mode to the visible rows.
void SgBrushEditionWgt::updateInterfaceFromBrush()
{
    CALL_STACK_SCOPE("SgBrushEditionWgt::updateInterfaceFromBrush");
    if (!m_brush)
        return;
    if (m_pattern->count() == 0)
        m_pattern->fillPatterns();
    const int fill = m_brush->fillStyle();
    int mode = 0;
    bool unshownPattern = false;
    if (fill == FS_NOFILL) {
        mode = 0;
    } else if (fill == FS_PATTERN) {
        m_pattern->setCurrentPattern(QString::fromStdString(m_brush->patternTag()));
        if (m_transparency)
            m_transparency->setValue(255 - m_brush->alpha());
        mode = 3;
        // Without a table there is no pattern entry to select. The fill is then shown as mode 0,
        // and the flag set at the end keeps the brush from being overwritten with "no fill".
        unshownPattern = !m_patterns;
    } else {
        m_color->setCurrentColor(m_brush->fgColor().toQColor());
        if (m_transparency)
            m_transparency->setValue(255 - m_brush->alpha());
        if (fill == FS_SOLID) {
            mode = 1;
        } else {
            m_bgColor->setCurrentColor(m_brush->bgColor().toQColor());
            // The entries must exist before an index can be selected.
            if (m_hatch->count() == 0)
                reloadBrushHatchPatternCmb();
            // Style FS_HORIZONTAL + 1 gives index 1 with a transparent background and 1 + 6 = 7
            // with an opaque one.
            m_hatch->setCurrentIndex(fill - FS_HORIZONTAL + (m_brush->transparent() ? 0 : 6));
            mode = 2;
        }
    }
    if (unshownPattern)
        mode = 0;
    m_fillMode->setCurrentIndex(mode);
    // Called directly because setCurrentIndex emits nothing when the index stays the same, for
    // instance when a fresh editor loads a brush without fill; the rows would then keep their old
    // visibility.
    enableBrushFields(mode);
    // Must stay last: enableBrushFields, run by the signal and by the call above, clears the flag.
    m_keepPatternFill = unshownPattern;
}

// Writes the fields to the brush according to the fill mode. A pattern fill that the editor could
// not show is left untouched until the mode changes.
void SgBrushEditionWgt::updateBrushFromInterface()
{
    CALL_STACK_SCOPE("SgBrushEditionWgt::updateBrushFromInterface");
    if (!m_brush || m_keepPatternFill)
        return;
    const int mode = m_fillMode->currentIndex();
    if (mode == 0) {
        m_brush->setFillStyle(FS_NOFILL);
        // Returning here keeps the brush's colours, alpha and pattern tag, so only the fill style
        // changes.
        return;
    }
    if (mode == 1) {
        m_brush->setFillStyle(FS_SOLID);
    } else if (mode == 3) {
        m_brush->setFillStyle(FS_PATTERN);
        m_brush->setPatternTag(m_pattern->currentText().toStdString());
    } else {
        int h = m_hatch->currentIndex();
        if (h < 0)
            h = 0;
        // Reverses the index made when loading: 7 means an opaque background and style
        // FS_HORIZONTAL + 1, while 1 means the same style with a transparent background.
        if (h >= 6) {
            m_brush->setTransparent(false);
            h -= 6;
        } else {
            m_brush->setTransparent(true);
        }
        m_brush->setFillStyle(h + FS_HORIZONTAL);
        const QColor bg = m_bgColor->currentColor();
        m_brush->setBgColor(SgColor(bg.red(), bg.green(), bg.blue()));
    }
    const QColor fg = m_color->currentColor();
    m_brush->setFgColor(SgColor(fg.red(), fg.green(), fg.blue()));
    // The slider range of 0 to 255 keeps the result within an unsigned char: value 64 gives alpha
    // 191. Without a slider the brush keeps its alpha.
    if (m_transparency)
        m_brush->setAlpha(static_cast<unsigned char>(255 - m_transparency->value()));
}
