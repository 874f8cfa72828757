/*
 * Lets the user choose how histogram bars are laid out: their width or number, and where the first
 * one starts. The constructor fills the form from the display, and each finished change runs
 * limitsChanged(), which asks the display for the resulting limits and shows them as a preview.
 * Both the preview and the Ok button take their values from readForm(), so they see the same
 * choice. The new binning is set on the display only by Ok, after the typed numbers have been
 * checked; Cancel just closes the dialog.
 */
#include "pdmvStatsBinSizeDlg.h"

#include "pdmvStatsDisplay.h"

#include "callStack.h"
#include "pdmxuCurveStatistics.h"
#include "qtNumberText.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QLabel *binSizeLabel(QWidget *parent, const char *name, const QString &text, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    if (bold) {
        label->setTextFormat(Qt::RichText);
        // Escaped because the label reads rich text, where a less-than sign or an ampersand in a
        // translation would count as markup.
        label->setText(QStringLiteral("<span style=\" font-weight:600;\">%1</span>").arg(text.toHtmlEscaped()));
    } else {
        // Set explicitly, as a label would otherwise guess the format and might read a value as
        // markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    }
    return label;
}

QRadioButton *binSizeRadio(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QRadioButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLineEdit *binSizeEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setValidator(new QtNumberValidator(edit));
    return edit;
}

// Unreadable or empty text counts as 0.0, which lets the preview run on a half-filled form.
// okRequested() therefore tests the text itself, since this result cannot tell a bad entry from a
// typed 0.
double binSizeNumber(const QLineEdit *edit)
{
    double value = 0.0;
    return qtReadNumber(edit->text(), &value) ? value : 0.0;
}

} // namespace

PdmvStatsBinSizeDlg::PdmvStatsBinSizeDlg(PdmvStatsDisplay *display, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_display(display)
{
    CALL_STACK_SCOPE("PdmvStatsBinSizeDlg::PdmvStatsBinSizeDlg");
    setObjectName(QStringLiteral("PdmvStatsBinSizeDlg"));
    setWindowTitle(tr("Configurar barras..."));
    setModal(true);
    auto *layout = new QVBoxLayout(this);

    auto *widthBox = new QGroupBox(tr(" Largura de cada barra: "), this);
    widthBox->setObjectName(QStringLiteral("groupBox"));
    auto *widthLayout = new QGridLayout(widthBox);
    m_widthAuto = binSizeRadio(widthBox, "widthAutoRdb", tr("Automática"));
    m_widthNumBars = binSizeRadio(widthBox, "widthNumBarsRdb", tr("Número de barras definido pelo usuário:"));
    m_numBars = new QSpinBox(widthBox);
    m_numBars->setObjectName(QStringLiteral("widthNumBarsSpb"));
    // With 0 bars the form yields the same values as the automatic width.
    m_numBars->setRange(0, PdmvStatsDisplay::kMaxBars);
    m_numBars->setValue(1);
    m_widthUser = binSizeRadio(widthBox, "widthUserRdb", tr("Largura definida pelo usuário: "));
    m_width = binSizeEdit(widthBox, "widthUserLed");
    widthLayout->addWidget(m_widthAuto, 0, 0, 1, 2);
    widthLayout->addWidget(m_widthNumBars, 1, 0);
    widthLayout->addWidget(m_numBars, 1, 1);
    widthLayout->addWidget(m_widthUser, 2, 0);
    widthLayout->addWidget(m_width, 2, 1);
    auto *widthGroup = new QButtonGroup(this);
    for (QRadioButton *button : {m_widthAuto, m_widthNumBars, m_widthUser})
        widthGroup->addButton(button);
    // The default choice, which stays if the display below asks for neither a bar count nor a
    // width.
    m_widthAuto->setChecked(true);
    layout->addWidget(widthBox);

    auto *startBox = new QGroupBox(tr(" Início: "), this);
    startBox->setObjectName(QStringLiteral("groupBox_2"));
    auto *startLayout = new QGridLayout(startBox);
    m_startMin = binSizeRadio(startBox, "startMinRdb", tr("Valor mínimo"));
    m_startUser = binSizeRadio(startBox, "startUserRdb", tr("Posição definida pelo usuário: "));
    m_start = binSizeEdit(startBox, "startUserLed");
    startLayout->addWidget(m_startMin, 0, 0, 1, 2);
    startLayout->addWidget(m_startUser, 1, 0);
    startLayout->addWidget(m_start, 1, 1);
    auto *startGroup = new QButtonGroup(this);
    startGroup->addButton(m_startMin);
    startGroup->addButton(m_startUser);
    m_startMin->setChecked(true);
    layout->addWidget(startBox);

    auto *previewBox = new QGroupBox(tr(" Configuração: "), this);
    previewBox->setObjectName(QStringLiteral("groupBox_3"));
    auto *grid = new QGridLayout(previewBox);
    m_min = binSizeLabel(previewBox, "minLbl", QStringLiteral("0.00"), false);
    m_max = binSizeLabel(previewBox, "maxLbl", QStringLiteral("0.00"), false);
    m_startLabel = binSizeLabel(previewBox, "startLbl", QStringLiteral("0.00"), false);
    m_end = binSizeLabel(previewBox, "endLbl", QStringLiteral("0.00"), false);
    m_count = binSizeLabel(previewBox, "numBarsLbl", QStringLiteral("0"), false);
    m_barWidth = binSizeLabel(previewBox, "barWidthLbl", QStringLiteral("0.00"), false);
    const struct {
        const char *name;
        QString text;
        QLabel *value;
    } rows[] = {{"label", tr("Valor mínimo:"), m_min},           {"label_3", tr("Valor máximo:"), m_max},
                {"label_5", tr("Limite inicial:"), m_startLabel}, {"label_2", tr("Limite final: "), m_end},
                {"label_9", tr("Número de barras: "), m_count},  {"label_11", tr("Largura das barras: "), m_barWidth}};
    for (int i = 0; i < 6; ++i) {
        // Two label and value pairs share a row: entry 3, the final limit, goes to row 1, with its
        // label in column 2 and its value in column 3.
        grid->addWidget(binSizeLabel(previewBox, rows[i].name, rows[i].text, true), i / 2, (i % 2) * 2);
        grid->addWidget(rows[i].value, i / 2, (i % 2) * 2 + 1);
    }
    layout->addWidget(previewBox);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new QPushButton(tr("Ok"), this);
    m_ok->setObjectName(QStringLiteral("okBtn"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancelar"), this);
    m_cancel->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    QWidget *order[] = {m_widthAuto, m_widthNumBars, m_numBars, m_widthUser, m_width,
                        m_startMin,  m_startUser,    m_start,   m_ok,        m_cancel};
    // Links each widget to the next one, so ten widgets need nine links and the last has no
    // successor.
    for (int i = 0; i + 1 < 10; ++i)
        setTabOrder(order[i], order[i + 1]);

    if (m_display) {
        // A bar count takes precedence: a display with both a count and a width opens with the
        // count selected and the width field empty.
        if (m_display->numBars() > 0) {
            m_widthNumBars->setChecked(true);
            m_numBars->setValue(m_display->numBars());
        } else if (m_display->barWidth() > 0.0) {
            m_widthUser->setChecked(true);
            // Keeps up to 14 significant digits and drops trailing zeros, so 0.25 appears as 0.25.
            m_width->setText(QString::number(m_display->barWidth(), 'g', 14));
        }
        if (!m_display->startAtMin()) {
            m_startUser->setChecked(true);
            m_start->setText(QString::number(m_display->startPos(), 'g', 14));
        }
    }
    updateEnabled();
    // Connected after the form is filled, so the values set above do not each trigger a preview.
    // The call at the end computes it once.
    connect(m_ok, &QPushButton::clicked, this, &PdmvStatsBinSizeDlg::okRequested);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QRadioButton *button : {m_widthAuto, m_widthNumBars, m_widthUser, m_startMin, m_startUser})
        connect(button, &QRadioButton::clicked, this, &PdmvStatsBinSizeDlg::typeChanged);
    // Text fields refresh the preview when editing ends, not at each keystroke, while the spin box
    // does so at each new value.
    connect(m_width, &QLineEdit::editingFinished, this, &PdmvStatsBinSizeDlg::limitsChanged);
    connect(m_start, &QLineEdit::editingFinished, this, &PdmvStatsBinSizeDlg::limitsChanged);
    connect(m_numBars, qOverload<int>(&QSpinBox::valueChanged), this, &PdmvStatsBinSizeDlg::limitsChanged);
    limitsChanged();
}

PdmvStatsBinSizeDlg::~PdmvStatsBinSizeDlg() = default;

// A disabled field keeps its text, so going back to its radio button restores what was typed.
void PdmvStatsBinSizeDlg::updateEnabled()
{
    m_numBars->setEnabled(m_widthNumBars->isChecked());
    m_width->setEnabled(m_widthUser->isChecked());
    m_start->setEnabled(m_startUser->isChecked());
}

// A count of 0 with a width of 0.0 means automatic bars, and at most one of the two is set. With
// the user width "2.5" and the start at the minimum, the results are 0, 2.5, true and 0.0.
void PdmvStatsBinSizeDlg::readForm(int *numBars, double *width, bool *startAtMin, double *start) const
{
    *numBars = 0;
    *width = 0.0;
    *startAtMin = true;
    *start = 0.0;
    if (m_widthNumBars->isChecked())
        *numBars = m_numBars->value();
    else if (m_widthUser->isChecked())
        *width = binSizeNumber(m_width);
    if (m_startUser->isChecked()) {
        *startAtMin = false;
        *start = binSizeNumber(m_start);
    }
}

void PdmvStatsBinSizeDlg::typeChanged(bool on)
{
    if (!on)
        return;
    // Fields are enabled before the preview is refreshed, so both follow the newly chosen button.
    updateEnabled();
    limitsChanged();
}

void PdmvStatsBinSizeDlg::limitsChanged()
{
    CALL_STACK_SCOPE("PdmvStatsBinSizeDlg::limitsChanged");
    const PdmvStatsDisplay::Statistics statistics = m_display ? m_display->statistics() : PdmvStatsDisplay::Statistics();
    // Without statistics the labels keep what they show, which at first is the zeros from the
    // constructor.
    if (!statistics)
        return;
    m_min->setText(statistics->valueText(PdmxuCurveStatistics::MinValue, true, false));
    m_max->setText(statistics->valueText(PdmxuCurveStatistics::MaxValue, true, false));
    int numBars = 0;
    double width = 0.0, start = 0.0;
    bool startAtMin = true;
    readForm(&numBars, &width, &startAtMin, &start);
    QString startText, endText, countText, widthText;
    // The display works out the limits and formats them too, so the preview does no binning of its
    // own.
    m_display->binLimits(numBars, width, startAtMin, start, &startText, &endText, &countText, &widthText);
    m_startLabel->setText(startText);
    m_end->setText(endText);
    m_count->setText(countText);
    m_barWidth->setText(widthText);
}

void PdmvStatsBinSizeDlg::okRequested()
{
    CALL_STACK_SCOPE("PdmvStatsBinSizeDlg::okRequested");
    double value = 0.0;
    // Checked only while this option is chosen, so leftover text in a disabled field cannot block
    // Ok. A width must be above zero, whereas a start position may be any readable number.
    if (m_widthUser->isChecked() && !(qtReadNumber(m_width->text(), &value) && value > 0.0)) {
        QMessageBox::warning(this, tr("Erro:"), tr("Largura inválida."), QMessageBox::Ok);
        return;
    }
    // An unreadable start is refused like an empty one: it would otherwise start at 0 unasked.
    if (m_startUser->isChecked() && !qtReadNumber(m_start->text(), &value)) {
        QMessageBox::warning(this, tr("Erro:"), tr("Posição inicial inválida."), QMessageBox::Ok);
        return;
    }
    int numBars = 0;
    double width = 0.0, start = 0.0;
    bool startAtMin = true;
    // Read again through the common path; the value parsed during the checks was only a test.
    readForm(&numBars, &width, &startAtMin, &start);
    if (m_display) {
        // The binning has to be in place before reset() is called on the display.
        m_display->setBinning(numBars, width, startAtMin, start);
        m_display->reset();
    }
    // Sent before accept(), so directly connected listeners run while the dialog is still open.
    emit displayChanged();
    accept();
}
