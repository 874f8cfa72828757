/*
 * Edits a font's family, colour, style and size, and optionally a minimum size, while a sample
 * label shows the result. The constructor loads the editors from the caller's pointers, then
 * connects the slots, each of which alters one property of the sample. Nothing reaches the caller
 * until okPressed, which checks the sizes, writes the values back through the stored pointers and
 * closes. The pointers are not owned and have to stay valid while the dialog can still be
 * confirmed.
 */
#include "pdmvFontConfigDlg.h"

#include "callStack.h"
#include "qtColorPicker.h"
#include "sgColor.h"
#include "sgDefs.h"
#include "sgFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Qt 6 weights: bold is QFont::Bold, else QFont::Normal.
QFont::Weight weightOf(bool bold)
{
    return bold ? QFont::Bold : QFont::Normal;
}

// The editor's value, or the caller's value below the editor's range when the editor still shows
// the clamped start.
int keptValue(const QSpinBox *editor, const int *callers)
{
    // A stored 0 with the range 1 to 999 shows as 1, because QSpinBox clamps. While the editor
    // still reads 1, the 0 is handed back; any other reading replaces it. A null pointer means
    // there is no stored value to keep.
    if (callers && *callers < editor->minimum() && editor->value() == editor->minimum())
        return *callers;
    return editor->value();
}

} // namespace

PdmvFontConfigDlg::PdmvFontConfigDlg(SgFont *font, int *desiredSize, int *minimumSize, QWidget *parent,
                                     Qt::WindowFlags flags)
    : QDialog(parent, flags), m_font(font), m_desiredSize(desiredSize), m_minimumSize(minimumSize)
{
    CALL_STACK_SCOPE("PdmvFontConfigDlg::PdmvFontConfigDlg");
    setWindowTitle(tr("Fonte"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    auto *groupBox = new QGroupBox(tr("Estilo: "), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    fontCmb = new QFontComboBox(groupBox);
    fontCmb->setObjectName(QStringLiteral("fontCmb"));
    sizeSpb = new QSpinBox(groupBox);
    sizeSpb->setObjectName(QStringLiteral("sizeSpb"));
    sizeSpb->setSuffix(tr(" pt"));
    sizeSpb->setRange(1, 999);
    minSizeLbl = new QLabel(tr("Tamanho mínimo: "), groupBox);
    minSizeLbl->setObjectName(QStringLiteral("minSizeLbl"));
    minSizeSpb = new QSpinBox(groupBox);
    minSizeSpb->setObjectName(QStringLiteral("minSizeSpb"));
    minSizeSpb->setSuffix(tr(" pt"));
    minSizeSpb->setRange(1, 999);
    m_colorPicker = new QtColorPicker(groupBox);
    m_colorPicker->setObjectName(QStringLiteral("colorPicker"));
    m_colorPicker->setMinimumWidth(100);
    // Push buttons in a dialog are auto-default, so Enter with the focus here would press the
    // picker instead of Ok.
    m_colorPicker->setAutoDefault(false);
    boldChk = new QCheckBox(tr("Negrito"), groupBox);
    boldChk->setObjectName(QStringLiteral("boldChk"));
    italicChk = new QCheckBox(tr("Itálico"), groupBox);
    italicChk->setObjectName(QStringLiteral("italicChk"));

    auto *grid = new QGridLayout(groupBox);
    grid->addWidget(new QLabel(tr("Fonte: "), groupBox), 0, 0);
    grid->addWidget(fontCmb, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Tamanho: "), groupBox), 1, 0);
    grid->addWidget(sizeSpb, 1, 1);
    grid->addWidget(minSizeLbl, 2, 0);
    grid->addWidget(minSizeSpb, 2, 1);
    grid->addWidget(new QLabel(tr("Cor: "), groupBox), 3, 0);
    grid->addWidget(m_colorPicker, 3, 1);
    grid->addWidget(boldChk, 4, 0);
    grid->addWidget(italicChk, 4, 1);

    auto *groupBox2 = new QGroupBox(tr("Previsão: "), this);
    groupBox2->setObjectName(QStringLiteral("groupBox_2"));
    groupBox2->setFixedHeight(100);
    previewLbl = new QLabel(groupBox2);
    previewLbl->setObjectName(QStringLiteral("previewLbl"));
    previewLbl->setAlignment(Qt::AlignCenter);
    previewLbl->setWordWrap(true);
    previewLbl->setText(QApplication::applicationName());
    (new QVBoxLayout(groupBox2))->addWidget(previewLbl);

    okBtn = new QPushButton(tr("Ok"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    okBtn->setDefault(true);
    cancelBtn = new QPushButton(tr("Cancelar"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(groupBox);
    layout->addWidget(groupBox2);
    layout->addLayout(buttons);
    // Tab order follows creation order, which would put the sizes before the colour; this chain
    // moves them behind the check boxes, then goes on to the two buttons.
    QWidget::setTabOrder(italicChk, sizeSpb);
    QWidget::setTabOrder(sizeSpb, minSizeSpb);
    QWidget::setTabOrder(minSizeSpb, okBtn);
    QWidget::setTabOrder(okBtn, cancelBtn);

    // The editors start from the font: an Ok without edits must leave it as it was.
    const int style = font ? font->style() : int(TS_PLAIN);
    const bool bold = style == TS_BOLD || style == TS_BOLD_ITALIC;
    const bool italic = style == TS_ITALIC || style == TS_BOLD_ITALIC;
    // The caller's size wins over the font's own; with neither, the start is the editor's minimum,
    // 1.
    const int size = desiredSize ? *desiredSize : (font ? font->size() : sizeSpb->minimum());
    // The name as the font stores it, which may differ from the family the combo box settles on;
    // okPressed needs both to tell an untouched choice from a new one.
    m_loadedFamily = font ? QString::fromStdString(font->family()) : QString();
    QFont shown(m_loadedFamily);
    // QFont takes only point sizes above zero, so an unset size such as 0 is previewed at 1.
    shown.setPointSize(qMax(1, size));
    shown.setWeight(weightOf(bold));
    shown.setItalic(italic);
    const QColor colour = font ? font->color().toQColor() : QColor(Qt::black);
    fontCmb->setCurrentFont(shown);
    m_shownFamily = fontCmb->currentFont().family();
    m_colorPicker->setCurrentColor(QColor(colour.red(), colour.green(), colour.blue()));
    boldChk->setChecked(bold);
    italicChk->setChecked(italic);
    sizeSpb->setValue(size);
    if (minimumSize) {
        minSizeSpb->setValue(*minimumSize);
    } else {
        minSizeSpb->hide();
        minSizeLbl->hide();
    }
    previewLbl->setFont(shown);
    colorChanged(colour);

    connect(okBtn, &QPushButton::clicked, this, &PdmvFontConfigDlg::okPressed);
    connect(cancelBtn, &QPushButton::clicked, this, &PdmvFontConfigDlg::reject);
    connect(fontCmb, &QFontComboBox::currentFontChanged, this, &PdmvFontConfigDlg::familyChanged);
    connect(m_colorPicker, &QtColorPicker::colorChanged, this, &PdmvFontConfigDlg::colorChanged);
    connect(boldChk, &QCheckBox::toggled, this, &PdmvFontConfigDlg::boldStyleChanged);
    connect(italicChk, &QCheckBox::toggled, this, &PdmvFontConfigDlg::italicStyleChanged);
    connect(sizeSpb, &QSpinBox::valueChanged, this, &PdmvFontConfigDlg::sizeChanged);
    m_colorPicker->standardColors();
    // Chosen again once standardColors() has run, so the picker ends on the font's colour whatever
    // that call selects.
    m_colorPicker->setCurrentColor(QColor(colour.red(), colour.green(), colour.blue()));
}

PdmvFontConfigDlg::~PdmvFontConfigDlg()
{
    CALL_STACK_SCOPE("PdmvFontConfigDlg::~PdmvFontConfigDlg");
}

// Starts from the label's present font and swaps the family alone, so the weight, slant and size
// chosen so far survive. The bold, italic and size slots work the same way.
void PdmvFontConfigDlg::familyChanged(const QFont &font)
{
    CALL_STACK_SCOPE("PdmvFontConfigDlg::familyChanged");
    QFont preview = previewLbl->font();
    preview.setFamily(font.family());
    previewLbl->setFont(preview);
}

void PdmvFontConfigDlg::colorChanged(const QColor &color)
{
    CALL_STACK_SCOPE("PdmvFontConfigDlg::colorChanged");
    QPalette palette = previewLbl->palette();
    // QLabel paints its text with WindowText; QPalette::All sets it for the active, inactive and
    // disabled states alike.
    palette.setColor(QPalette::All, QPalette::WindowText, color);
    previewLbl->setPalette(palette);
}

void PdmvFontConfigDlg::boldStyleChanged(bool bold)
{
    CALL_STACK_SCOPE("PdmvFontConfigDlg::boldStyleChanged");
    QFont preview = previewLbl->font();
    preview.setWeight(weightOf(bold));
    previewLbl->setFont(preview);
}

void PdmvFontConfigDlg::italicStyleChanged(bool italic)
{
    CALL_STACK_SCOPE("PdmvFontConfigDlg::italicStyleChanged");
    QFont preview = previewLbl->font();
    preview.setItalic(italic);
    previewLbl->setFont(preview);
}

void PdmvFontConfigDlg::sizeChanged(int size)
{
    CALL_STACK_SCOPE("PdmvFontConfigDlg::sizeChanged");
    QFont preview = previewLbl->font();
    preview.setPointSize(size);
    previewLbl->setFont(preview);
}

// Sends a direct accept() through the same size check as the Ok button. okPressed ends with the
// qualified QDialog::accept(), since a plain accept() there would recurse without end.
void PdmvFontConfigDlg::accept()
{
    okPressed();
}

void PdmvFontConfigDlg::okPressed()
{
    CALL_STACK_SCOPE("PdmvFontConfigDlg::okPressed");
    // Compares what would be written, not what is displayed: 10 against a minimum of 12 stops here
    // with nothing stored and the dialog open, 12 against 12 passes. Two unset sizes of 0 are
    // equal and pass as well.
    if (m_minimumSize && keptValue(sizeSpb, m_desiredSize) < keptValue(minSizeSpb, m_minimumSize)) {
        QMessageBox::warning(nullptr, tr("Erro..."), tr("Tamanho mínimo da fonte deve ser menor ou igual ao tamanho."),
                             QMessageBox::Ok);
        return;
    }
    if (m_font) {
        const QString family = fontCmb->currentFont().family();
        // While the combo box still reports the family it showed at the start, the font's original
        // name goes back, so a family that was shown as another one is not lost by a mere Ok.
        m_font->setFamily((family == m_shownFamily ? m_loadedFamily : family).toStdString());
        const QColor c = m_colorPicker->currentColor();
        m_font->setColor(SgColor(c.red(), c.green(), c.blue()));
        const bool bold = boldChk->isChecked(), italic = italicChk->isChecked();
        m_font->setStyle(bold && italic ? TS_BOLD_ITALIC : bold ? TS_BOLD : italic ? TS_ITALIC : TS_PLAIN);
    }
    // A caller's size below the editors' range is unset: left untouched, it stays unset.
    const int size = keptValue(sizeSpb, m_desiredSize);
    const int minimum = keptValue(minSizeSpb, m_minimumSize);
    // With 12 and a minimum of 12 the font takes size 12; with 12 and 8 it keeps its own; a size
    // left unset at 0 is not passed to setSize.
    if (m_desiredSize) {
        *m_desiredSize = size;
        if (m_minimumSize)
            *m_minimumSize = minimum;
        // With a minimum, the area fits its text between the two sizes: the font's own size
        // follows only when they agree.
        if (m_font && size >= 1 && (!m_minimumSize || size == minimum))
            m_font->setSize(size);
    } else if (m_font) {
        m_font->setSize(size);
    }
    QDialog::accept();
}
