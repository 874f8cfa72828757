/*
 * Shows an SgFont as family, size, colour and text style, and writes these back on request;
 * loading and storing do nothing until a font is set. When automatic colour is allowed, ticking
 * its box disables the picker and computes a colour that contrasts with the background shown in
 * the brush editor. An optional text area supplies the smallest size and receives the chosen size
 * when the font is stored.
 */
#include "sgFontEditionWgt.h"

#include "sgBrushEditionWgt.h"
#include "sgStyleText.h"

#include "sgArea.h"
#include "sgFont.h"

#include <callStack.h>
#include <qtColorPicker.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

SgFontEditionWgt::SgFontEditionWgt(bool automaticColour, SgBrushEditionWgt *brushEditor,
                                   SgArea *textArea, QWidget *parent)
    : QWidget(parent), m_automaticAllowed(automaticColour), m_brushEditor(brushEditor),
      m_textArea(textArea)
{
    CALL_STACK_SCOPE("SgFontEditionWgt::SgFontEditionWgt");
    m_grid = new QGridLayout(this);
    m_grid->setColumnStretch(1, 1);
    m_family = new QFontComboBox(this);
    m_family->setWritingSystem(QFontDatabase::Latin);
    m_family->setFontFilters(QFontComboBox::ScalableFonts);
    m_grid->addWidget(new QLabel(tr("Tipo:"), this), 0, 0);
    m_grid->addWidget(m_family, 0, 1);

    m_size = new QSpinBox(this);
    m_size->setSuffix(tr(" pt"));
    if (m_textArea)
        m_size->setMinimum(m_textArea->minimumTextSize());
    m_grid->addWidget(new QLabel(tr("Tamanho:"), this), 1, 0);
    m_grid->addWidget(m_size, 1, 1);

    // The grid takes ownership for this widget when the picker is added, in either of the two
    // layouts below.
    m_color = new QtColorPicker(nullptr, -1, true);
    m_color->standardColors();
    m_color->setAutoDefault(false);
    m_grid->addWidget(new QLabel(tr("Cor:"), this), 2, 0);
    if (m_automaticAllowed) {
        m_automatic = new QCheckBox(tr("Automática"), this);
        m_grid->addWidget(m_automatic, 2, 1);
        m_grid->addWidget(m_color, 2, 2);
    } else {
        m_grid->addWidget(m_color, 2, 1);
    }

    m_textStyle = new QComboBox(this);
    m_textStyle->addItems({tr("Normal"), tr("Negrito"), tr("Itálico"), tr("Negrito e Itálico")});
    m_grid->addWidget(new QLabel(tr("Estilo:"), this), 3, 0);
    m_grid->addWidget(m_textStyle, 3, 1);

    if (m_automatic) {
        // The colour is computed before dataChanged is emitted, so a listener that stores the font
        // reads the new colour. The clicked signal comes from user action and not from setChecked,
        // so loading a font does not start this chain.
        connect(m_automatic, &QCheckBox::clicked, this, &SgFontEditionWgt::updateFontColor);
        connect(m_automatic, &QCheckBox::clicked, this, &SgFontEditionWgt::enableFontFields);
        connect(m_automatic, &QCheckBox::clicked, this, &SgFontEditionWgt::dataChanged);
    }
    connect(m_family, &QComboBox::currentIndexChanged, this, &SgFontEditionWgt::dataChanged);
    connect(m_size, &QSpinBox::valueChanged, this, &SgFontEditionWgt::dataChanged);
    connect(m_color, &QtColorPicker::colorChanged, this, &SgFontEditionWgt::dataChanged);
    connect(m_textStyle, &QComboBox::currentIndexChanged, this, &SgFontEditionWgt::dataChanged);
}

SgFontEditionWgt::~SgFontEditionWgt()
{
    CALL_STACK_SCOPE("SgFontEditionWgt::~SgFontEditionWgt");
}

void SgFontEditionWgt::setSgFont(SgFont *font)
{
    CALL_STACK_SCOPE("SgFontEditionWgt::setSgFont");
    m_font = font;
}

// Copies the font into the fields and remembers the family names needed to store it back
// unchanged.
void SgFontEditionWgt::updateInterfaceFromFont()
{
    CALL_STACK_SCOPE("SgFontEditionWgt::updateInterfaceFromFont");
    if (!m_font)
        return;
    m_loadedFamily = QString::fromStdString(m_font->family());
    m_family->setCurrentFont(QFont(m_loadedFamily));
    // The combo box may settle on another family than the one requested, for example when that
    // font is not installed. Keeping both names lets the store step tell a substitution from a
    // choice by the user.
    m_shownFamily = m_family->currentFont().family();
    m_size->setValue(m_font->size());
    m_color->setCurrentColor(m_font->color().toQColor());
    // Styles count from 1 and list entries from 0: style 4 is index 3, "Negrito e Itálico".
    // Storing adds the 1 back.
    m_textStyle->setCurrentIndex(m_font->style() - 1);
    if (m_automatic) {
        m_automatic->setChecked(m_font->autoColor());
        // setChecked does not emit clicked, so the picker's state has to be set here as well.
        m_color->setEnabled(!m_automatic->isChecked());
    }
}

void SgFontEditionWgt::updateFontFromInterface()
{
    CALL_STACK_SCOPE("SgFontEditionWgt::updateFontFromInterface");
    if (!m_font)
        return;
    const QString family = m_family->currentFont().family();
    // If the font names "A" and the box showed "B" in its place, an untouched "B" writes "A" back;
    // picking "C" writes "C".
    m_font->setFamily((family == m_shownFamily ? m_loadedFamily : family).toStdString());
    m_font->setSize(m_size->value());
    // The text area gets the new size together with its own minimum, which is passed through
    // unchanged.
    if (m_textArea)
        m_textArea->setTextSize(m_size->value(), m_textArea->minimumTextSize());
    const QColor c = m_color->currentColor();
    m_font->setColor(SgColor(c.red(), c.green(), c.blue()));
    m_font->setStyle(m_textStyle->currentIndex() + 1);
    if (m_automatic)
        m_font->setAutoColor(m_automatic->isChecked());
}

// Sets the picker to the automatic colour. An unticked box returns early and so keeps the user's
// colour; with no brush editor, or with no fill, the result is black.
void SgFontEditionWgt::updateFontColor()
{
    CALL_STACK_SCOPE("SgFontEditionWgt::updateFontColor");
    if (!m_automatic || !m_automatic->isChecked())
        return;
    SgColor color = SgColor::black;
    if (m_brushEditor) {
        const int mode = m_brushEditor->fillModeComboBox()->currentIndex();
        if (mode != 0) {
            // A solid fill counts as background with its own colour. In hatch mode, entries from 6
            // up are the opaque ones and use the background picker, while entries 0 to 5 let the
            // background through and are judged against white.
            QColor back = Qt::white;
            if (mode == 1)
                back = m_brushEditor->colorPicker()->currentColor();
            else if (m_brushEditor->hatchComboBox()->currentIndex() >= 6)
                back = m_brushEditor->backgroundPicker()->currentColor();
            color = contrastSgColor(SgColor(back.red(), back.green(), back.blue()));
        }
    }
    m_color->setCurrentColor(color.toQColor());
}

void SgFontEditionWgt::enableFontFields()
{
    CALL_STACK_SCOPE("SgFontEditionWgt::enableFontFields");
    if (m_automatic)
        m_color->setEnabled(!m_automatic->isChecked());
}
