/*
 * Edits the type and size of an SgMarkStyle, with a type list whose icons preview the marks. The
 * previews take their look from what the pen and brush editors show at that moment, not from the
 * values stored in the mark. This class does not watch those editors, so reloadMarkStyleCmb has to
 * be called after they change. Loading and storing do nothing while no mark is set.
 */
#include "sgMarkEditionWgt.h"

#include "qtSgPatterComboBox.h"
#include "sgBrushEditionWgt.h"
#include "sgPenEditionWgt.h"
#include "sgStyleText.h"

#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPattern.h"

#include <callStack.h>
#include <qtColorPicker.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSlider>

SgMarkEditionWgt::SgMarkEditionWgt(SgPenEditionWgt *penEditor, SgBrushEditionWgt *brushEditor,
                                   QWidget *parent)
    : QWidget(parent), m_penEditor(penEditor), m_brushEditor(brushEditor)
{
    CALL_STACK_SCOPE("SgMarkEditionWgt::SgMarkEditionWgt");
    m_grid = new QGridLayout(this);
    m_grid->setColumnStretch(1, 1);
    m_type = new QComboBox(this);
    m_size = new QDoubleSpinBox(this);
    m_grid->addWidget(new QLabel(tr("Tipo:"), this), 0, 0);
    m_grid->addWidget(m_type, 0, 1);
    m_grid->addWidget(new QLabel(tr("Tamanho:"), this), 1, 0);
    m_grid->addWidget(m_size, 1, 1);
    connect(m_type, &QComboBox::currentIndexChanged, this, &SgMarkEditionWgt::dataChanged);
    // Connected before dataChanged, so a listener that stores the mark at once already finds the
    // size flagged as changed.
    connect(m_size, &QDoubleSpinBox::valueChanged, this, [this] { m_sizeChanged = true; });
    connect(m_size, &QDoubleSpinBox::valueChanged, this, &SgMarkEditionWgt::dataChanged);
}

SgMarkEditionWgt::~SgMarkEditionWgt()
{
    CALL_STACK_SCOPE("SgMarkEditionWgt::~SgMarkEditionWgt");
}

void SgMarkEditionWgt::setMarkStyle(SgMarkStyle *mark)
{
    CALL_STACK_SCOPE("SgMarkEditionWgt::setMarkStyle");
    m_mark = mark;
}

// Treats the type as a bit mask and returns the entry of its lowest set bit among the first six.
// Type 4 has bit 2 set and gives entry 3; type 12 has bits 2 and 3 and also gives 3. With none of
// the six bits set the result is 0, "Sem marca".
int SgMarkEditionWgt::entryOfType(int type)
{
    CALL_STACK_SCOPE("SgMarkEditionWgt::entryOfType");
    for (int entry = 1; entry <= 6; ++entry) {
        if (type & (1 << (entry - 1)))
            return entry;
    }
    return 0;
}

// The first four shapes return their outline and solid bits together, while the plus and the X
// have a single bit. An entry out of range, such as the -1 of an empty selection, gives 0.
int SgMarkEditionWgt::typeOfEntry(int entry)
{
    CALL_STACK_SCOPE("SgMarkEditionWgt::typeOfEntry");
    static const int types[] = {0,
                                MS_SQUARE | MS_SOLID_SQUARE,
                                MS_CIRCLE | MS_SOLID_CIRCLE,
                                MS_TRIANGLE | MS_SOLID_TRIANGLE,
                                MS_DIAMOND | MS_SOLID_DIAMOND,
                                MS_PLUS,
                                MS_X};
    return entry >= 0 && entry <= 6 ? types[entry] : 0;
}

QString SgMarkEditionWgt::entryText(int entry)
{
    CALL_STACK_SCOPE("SgMarkEditionWgt::entryText");
    switch (entry) {
    case 0:
        return tr("Sem marca");
    case 1:
        return tr("Quadrado");
    case 2:
        return tr("Círculo");
    case 3:
        return tr("Triângulo");
    case 4:
        return tr("Diamante");
    case 5:
        return tr("Cruz");
    case 6:
        return tr("Xis");
    default:
        return QString();
    }
}

// Gathers pen, brush and opacity from the two editors, then rebuilds the list with these settings
// and restores the selection.
void SgMarkEditionWgt::reloadMarkStyleCmb()
{
    CALL_STACK_SCOPE("SgMarkEditionWgt::reloadMarkStyleCmb");
    if (!m_mark)
        return;
    int current = m_type->currentIndex();
    // The first fill has no selection to restore and selects entry 2, the circle.
    if (current < 0)
        current = 2;
    QPixmap pixmap(15, 11);
    // Without a pen editor or a pen in the mark, this default pen draws a thin black outline.
    QPen pen;
    if (m_penEditor && m_mark->pen()) {
        double width = m_penEditor->widthSpinBox()->value();
        // Converts millimetres to pixels at the pixmap's resolution: at 96 dpi, 0.5 mm is 1.89 and
        // is cut to 1 below. A result of 0 still draws, since Qt treats width 0 as a one-pixel
        // line.
        if (m_penEditor->widthInMillimetres())
            width = width * pixmap.logicalDpiX() / 25.4;
        const int lineStyle = m_penEditor->lineStyleComboBox()->currentIndex();
        // The list position is used directly as a Qt::PenStyle, which depends on the order in
        // which the pen editor fills its list; an unfilled list gives -1 and falls back to a solid
        // line.
        pen = QPen(QBrush(m_penEditor->colorPicker()->currentColor()), int(width),
                   lineStyle < 0 ? Qt::SolidLine : Qt::PenStyle(lineStyle));
    }
    QBrush brush;
    bool opaqueBackground = false;
    QColor background;
    double opacity = 1.0;
    if (m_brushEditor && m_mark->brush()) {
        const int mode = m_brushEditor->fillModeComboBox()->currentIndex();
        if (mode > 0) {
            const QSlider *slider = m_brushEditor->transparencySlider();
            const int alpha = slider ? 255 - slider->value() : 255;
            if (mode == 3) {
                const SgPatternTable *table = m_brushEditor->patternTable();
                // Starts from the invalid pattern and replaces it only on a match. The combo box
                // gives its last entry a text that differs from every tag, so choosing that entry
                // finds nothing and keeps the invalid pattern.
                const SgPattern *pattern = SgPainter::invalidPattern();
                if (table) {
                    const auto it = table->find(m_brushEditor->patternComboBox()->currentText().toStdString());
                    if (it != table->end() && it->second)
                        pattern = it->second;
                }
                brush = QBrush(SgPainter::patternPixmap(*pattern));
                // A pixmap brush takes no alpha from a colour, so the transparency is applied
                // through the painter instead.
                opacity = alpha / 255.0;
            } else {
                QColor fg = m_brushEditor->colorPicker()->currentColor();
                fg.setAlpha(alpha);
                Qt::BrushStyle style = Qt::SolidPattern;
                if (mode == 2) {
                    int h = m_brushEditor->hatchComboBox()->currentIndex();
                    if (h < 0)
                        h = 0;
                    // Same layout as the brush editor's hatch list: entry 9 means style
                    // FS_HORIZONTAL + 3 over an opaque background.
                    if (h >= 6) {
                        background = m_brushEditor->backgroundPicker()->currentColor();
                        background.setAlpha(alpha);
                        opaqueBackground = true;
                        h -= 6;
                    }
                    style = sgFillToQtBrushStyle(h + FS_HORIZONTAL);
                }
                brush = QBrush(fg, style);
            }
        }
    }

    m_type->clear();
    m_type->setIconSize(QSize(15, 11));
    m_type->addItem(QIcon(), entryText(0));
    const QColor base = m_type->palette().color(QPalette::Active, QPalette::Base);
    for (int entry = 1; entry <= 6; ++entry) {
        // One pixmap serves all six icons. The fill wipes the previous symbol, and the icons
        // already added keep their image because QPixmap detaches from its copies when modified.
        pixmap.fill(base);
        QPainter painter(&pixmap);
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.setOpacity(opacity);
        if (opaqueBackground) {
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setBackground(QBrush(background));
        }
        // Entry n is drawn from bit n - 1, the same mapping that entryOfType reads back.
        drawSgMarkSymbol(painter, 1 << (entry - 1), 2, 0, 5, 5);
        painter.end();
        m_type->addItem(QIcon(pixmap), entryText(entry));
    }
    m_type->setCurrentIndex(current);
}

void SgMarkEditionWgt::updateInterfaceFromMark()
{
    CALL_STACK_SCOPE("SgMarkEditionWgt::updateInterfaceFromMark");
    if (!m_mark)
        return;
    // The list must be filled before an entry can be selected.
    if (m_type->count() == 0)
        reloadMarkStyleCmb();
    m_type->setCurrentIndex(entryOfType(m_mark->type()));
    if (m_mark->sizeUnit() == MM) {
        m_size->setSuffix(tr(" mm"));
        // The decimals come before the minimum because QDoubleSpinBox rounds its minimum to the
        // current decimals: with 0 decimals left from a pixel mark, 0.1 would become 0.
        m_size->setDecimals(1);
        m_size->setMinimum(0.1);
        m_size->setSingleStep(0.1);
    } else {
        m_size->setSuffix(tr(" px"));
        m_size->setDecimals(0);
        m_size->setMinimum(1);
        m_size->setSingleStep(1);
    }
    m_size->setValue(m_mark->size());
    // Must come after setValue and the range changes, which can emit valueChanged and set the flag
    // without any user action.
    m_sizeChanged = false;
}

void SgMarkEditionWgt::updateMarkFromInterface()
{
    CALL_STACK_SCOPE("SgMarkEditionWgt::updateMarkFromInterface");
    if (!m_mark)
        return;
    m_mark->setType(typeOfEntry(m_type->currentIndex()));
    // The size is written only after an edit: a stored 2.37 mm is shown as 2.4 and would otherwise
    // be replaced by the rounded value.
    if (m_sizeChanged)
        m_mark->setSize(m_size->value(), m_mark->sizeUnit());
}
