/*
 * Edits the spacing of a multi-well display's wells on the dialog's own copy of the mode,
 * positions and limits. The constructor reads that copy from the display, and applyPositions is
 * the one place that writes it back. The edit handlers check the typed text, change the copy if it
 * passes and then rewrite the fields from the copy, so refused text gives way to the stored value.
 * Proportional mode works in distances between its own limits, while the other modes work from 0
 * to 100. Neighbouring wells, or the limits at either end, bound what the current well may take.
 */
#include "pdmvMultiWellPositionDlg.h"

#include "pdmWell.h"
#include "pdmvGraphic.h"
#include "pdmvMultiWellDisplay.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The sink is a function-local static, built on first use and shared by every dialog, so setting
// it also affects dialogs already open.
PdmvMultiWellPositionDlg::MessageSink &pdmvMwpSink()
{
    static PdmvMultiWellPositionDlg::MessageSink sink;
    return sink;
}

// The relative test handles large values and the absolute one handles values near zero, where a
// relative margin shrinks to nothing. For 1000 and 1000.000001 the difference of 1e-6 is below
// 1000 * 1e-8 = 1e-5, so they count as equal.
bool pdmvMwpEqual(double a, double b)
{
    const double d = std::fabs(a - b);
    return d < 1e-12 || d <= qMax(std::fabs(a), std::fabs(b)) * 1e-8;
}

// A typed number with a decimal point or a decimal comma; false for anything else.
bool pdmvMwpNumber(const QString &text, double *value)
{
    // The point form is tried first, so "1.234" is 1.234 and not the Brazilian one thousand two
    // hundred and thirty-four; "12,5" falls through to the second locale and gives 12.5.
    const QString t = text.trimmed();
    bool ok = false;
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    // The parser can accept words such as "inf" and "nan", which would upset the later range
    // comparisons. The output is written only on success, so callers keep their initial value
    // otherwise.
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

// Six significant digits are shown, so 1234.5678 appears as 1234.57 while the stored position
// keeps its full precision.
QString pdmvMwpText(double value)
{
    return QString::number(value, 'g', 6);
}
} // namespace

// The order matters: the widgets must exist before they are filled, and initPositions must set the
// mode and limits before the buttons and fields can show them. Signals are connected after the
// initial values are in place, so setting up the form does not run the edit handlers.
PdmvMultiWellPositionDlg::PdmvMultiWellPositionDlg(PdmvMultiWellDisplay *display, QWidget *parent,
                                                   Qt::WindowFlags flags)
    : QDialog(parent, flags), m_display(display)
{
    buildForm();
    fillWellList();
    initPositions();
    switch (m_mode) {
    case PdmvMultiWellDisplay::Proportional:
        m_proportionalRdb->setChecked(true);
        break;
    case PdmvMultiWellDisplay::User:
        m_userRdb->setChecked(true);
        break;
    default:
        m_regularRdb->setChecked(true);
    }
    m_positionSld->setRange(0, 100);
    m_positionSld->setSingleStep(1);
    m_positionSld->setPageStep(10);
    showLimits();
    updateEnabledState();
    connect(m_okBtn, &QPushButton::clicked, this, &PdmvMultiWellPositionDlg::okPressed);
    connect(m_cancelBtn, &QPushButton::clicked, this, &PdmvMultiWellPositionDlg::cancelPressed);
    connect(m_applyBtn, &QPushButton::clicked, this, &PdmvMultiWellPositionDlg::applyPressed);
    connect(m_wellLst, &QListWidget::currentRowChanged, this, &PdmvMultiWellPositionDlg::wellChanged);
    // clicked is emitted for user actions and not for setChecked, so the initial choice made above
    // could not trigger typeChanged in any case.
    for (QRadioButton *button : {m_proportionalRdb, m_regularRdb, m_userRdb})
        connect(button, &QRadioButton::clicked, this, &PdmvMultiWellPositionDlg::typeChanged);
    connect(m_positionSld, &QSlider::valueChanged, this, &PdmvMultiWellPositionDlg::sliderPositionChanged);
    connect(m_leftLed, &QLineEdit::editingFinished, this, &PdmvMultiWellPositionDlg::limitsChanged);
    connect(m_rightLed, &QLineEdit::editingFinished, this, &PdmvMultiWellPositionDlg::limitsChanged);
    connect(m_wellPosLed, &QLineEdit::editingFinished, this, &PdmvMultiWellPositionDlg::positionChanged);
    // Wells at one point cannot be told apart by distance.
    for (int i = 1; i < m_proportional.size(); ++i) {
        if (pdmvMwpEqual(m_proportional.at(i), m_proportional.at(i - 1))) {
            m_proportionalRdb->setEnabled(false);
            break;
        }
    }
    // Selecting the first row comes last because it fires currentRowChanged, and wellChanged then
    // fills the coordinates, the position and the slider. With an empty list the index stays at
    // -1, which the position handlers treat as no well.
    m_currentWell = -1;
    if (m_wellLst->count() > 0)
        m_wellLst->setCurrentRow(0);
}

// The widgets made in buildForm have parents within the dialog, so Qt deletes them with it.
PdmvMultiWellPositionDlg::~PdmvMultiWellPositionDlg() = default;

// While the stored sink tests as empty, message() falls back to a message box, so passing an empty
// sink brings the boxes back.
void PdmvMultiWellPositionDlg::setMessageSink(const MessageSink &sink)
{
    pdmvMwpSink() = sink;
}

// Creates the widgets and layouts without values or connections; the constructor adds both
// afterwards. Layouts created without a parent get one when they are added to an outer layout.
void PdmvMultiWellPositionDlg::buildForm()
{
    setWindowTitle(tr("Posicionamento dos Poços"));
    resize(644, 516);
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);

    auto *wells = new QGroupBox(tr(" Poços: "), this);
    auto *wellGrid = new QGridLayout(wells);
    m_wellLst = new QListWidget(wells);
    m_wellLst->setObjectName(QStringLiteral("wellLst"));
    wellGrid->addWidget(m_wellLst, 0, 0, 2, 1);
    auto *coordinates = new QHBoxLayout;
    m_xposLed = new QLineEdit(wells);
    m_yposLed = new QLineEdit(wells);
    m_distanceLed = new QLineEdit(wells);
    m_xposLed->setObjectName(QStringLiteral("xposLed"));
    m_yposLed->setObjectName(QStringLiteral("yposLed"));
    m_distanceLed->setObjectName(QStringLiteral("distanceLed"));
    const QList<QPair<QString, QLineEdit *>> shown{
        {tr("X: "), m_xposLed}, {tr("Y : "), m_yposLed}, {tr("Distância: "), m_distanceLed}};
    for (const auto &entry : shown) {
        coordinates->addWidget(new QLabel(entry.first, wells));
        coordinates->addWidget(entry.second);
        // These three show data of the selected well and are never enabled again; wellChanged
        // writes them.
        entry.second->setEnabled(false);
    }
    wellGrid->addLayout(coordinates, 1, 1);
    layout->addWidget(wells);

    auto *placing = new QGroupBox(tr(" Posicionamento: "), this);
    auto *placingGrid = new QGridLayout(placing);
    auto *modes = new QVBoxLayout;
    m_proportionalRdb = new QRadioButton(tr("Proporcional"), placing);
    m_proportionalRdb->setObjectName(QStringLiteral("proportionalRdb"));
    m_proportionalRdb->setToolTip(tr("Poços serão posicionados de acordo com suas coordenadas X,Y"));
    m_regularRdb = new QRadioButton(tr("Regular"), placing);
    m_regularRdb->setObjectName(QStringLiteral("regularRdb"));
    m_regularRdb->setToolTip(tr("Poços serão posicionados de maneira regularmente espaçada"));
    m_userRdb = new QRadioButton(tr("Usuário"), placing);
    m_userRdb->setObjectName(QStringLiteral("userRdb"));
    m_userRdb->setToolTip(tr("Poços serão posicionados de acordo com a definição do usuário"));
    modes->addWidget(m_proportionalRdb);
    modes->addWidget(m_regularRdb);
    modes->addWidget(m_userRdb);
    modes->addStretch();
    auto *edits = new QGridLayout;
    m_leftLed = new QLineEdit(placing);
    m_rightLed = new QLineEdit(placing);
    m_wellPosLed = new QLineEdit(placing);
    m_leftLed->setObjectName(QStringLiteral("leftLed"));
    m_rightLed->setObjectName(QStringLiteral("rightLed"));
    m_wellPosLed->setObjectName(QStringLiteral("wellPosLed"));
    edits->addWidget(new QLabel(tr("Esq.: "), placing), 0, 0);
    edits->addWidget(m_leftLed, 0, 1);
    edits->addWidget(new QLabel(tr("Dir.: "), placing), 1, 0);
    edits->addWidget(m_rightLed, 1, 1);
    edits->addWidget(new QLabel(tr("Poço: "), placing), 2, 0);
    edits->addWidget(m_wellPosLed, 2, 1);
    modes->addLayout(edits);
    placingGrid->addLayout(modes, 0, 0, 2, 1);
    m_positionSld = new QSlider(Qt::Horizontal, placing);
    m_positionSld->setObjectName(QStringLiteral("positionSld"));
    m_positionSld->setToolTip(
        tr("Use a barra para controlar o posicionamento do poço quando em modo \"Usuário\""));
    placingGrid->addWidget(m_positionSld, 1, 1);
    placingGrid->setColumnStretch(1, 1);
    layout->addWidget(placing);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_okBtn = new QPushButton(tr("Ok"), this);
    m_applyBtn = new QPushButton(tr("Aplicar"), this);
    m_cancelBtn = new QPushButton(tr("Cancelar"), this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_applyBtn->setObjectName(QStringLiteral("applyBtn"));
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_applyBtn);
    buttons->addWidget(m_cancelBtn);
    layout->addLayout(buttons);
}

// A null well still gets a row, with an empty name, so that a list row and a well index remain the
// same number.
void PdmvMultiWellPositionDlg::fillWellList()
{
    const int count = m_display ? m_display->numWells() : 0;
    for (int i = 0; i < count; ++i) {
        const PdmSharedWell well = m_display->well(i);
        m_wellLst->addItem(well ? well->name() : QString());
    }
}

// The proportional distances and their default limits are loaded whatever the mode, because
// typeChanged and limitsChanged need them later. Sections, when the display has any, take
// precedence over the plain well list as the source of the distances.
void PdmvMultiWellPositionDlg::initPositions()
{
    if (!m_display)
        return;
    if (m_display->sections().isEmpty())
        m_display->wellDistancePositions(m_display->wellList(), &m_proportional, &m_defaultLeft, &m_defaultRight);
    else
        m_display->sectionDistancePositions(m_display->sections(), &m_proportional, &m_defaultLeft,
                                            &m_defaultRight);
    m_mode = m_display->displayPositions(&m_positions);
    // Positions that do not fit the wells are placed again by the mode.
    if (m_positions.size() != m_display->numWells()) {
        // These two receive the limits of the regular layout and are dropped, since the limits are
        // chosen by mode just below.
        double left = 0, right = 0;
        if (m_mode == PdmvMultiWellDisplay::Proportional)
            m_positions = m_proportional;
        else
            PdmvMultiWellDisplay::regularPositions(m_display->numWells(), &m_positions, &left, &right);
    }
    m_left = m_mode == PdmvMultiWellDisplay::Proportional ? m_defaultLeft : 0.0;
    m_right = m_mode == PdmvMultiWellDisplay::Proportional ? m_defaultRight : 100.0;
}

void PdmvMultiWellPositionDlg::showLimits()
{
    m_leftLed->setText(pdmvMwpText(m_left));
    m_rightLed->setText(pdmvMwpText(m_right));
}

// The slider and the well field work in User mode, and the limit fields in Proportional mode;
// Regular leaves all four disabled.
void PdmvMultiWellPositionDlg::updateEnabledState()
{
    const bool user = m_mode == PdmvMultiWellDisplay::User;
    const bool proportional = m_mode == PdmvMultiWellDisplay::Proportional;
    m_positionSld->setEnabled(user);
    m_wellPosLed->setEnabled(user);
    m_leftLed->setEnabled(proportional);
    m_rightLed->setEnabled(proportional);
}

// The first well has the left limit as its previous neighbour and the last well has the right
// limit as its next one. An index of -1 yields both limits.
void PdmvMultiWellPositionDlg::neighbours(int well, double *previous, double *next) const
{
    *previous = well > 0 && well - 1 < m_positions.size() ? m_positions.at(well - 1) : m_left;
    *next = well >= 0 && well + 1 < m_positions.size() ? m_positions.at(well + 1) : m_right;
}

// Gives the place of a position between the current well's neighbours as a whole percentage. With
// neighbours at 20 and 60, position 30 gives 10 * 100 / 40 + 0.5 = 25.5, cut to 25.
int PdmvMultiWellPositionDlg::positionToSlider(double position) const
{
    double previous = 0, next = 0;
    neighbours(m_currentWell, &previous, &next);
    // Stacked neighbours leave no room to slide.
    if (pdmvMwpEqual(previous, next))
        return 0;
    return int((position - previous) * 100.0 / (next - previous) + 0.5);
}

// Inverse of positionToSlider: with neighbours at 20 and 60, slider value 25 gives 20 + 40 * 25 /
// 100 = 30. The ends 0 and 100 land exactly on the neighbours, and applyPositions refuses two
// wells that coincide.
double PdmvMultiWellPositionDlg::sliderToPosition(int value) const
{
    double previous = 0, next = 0;
    neighbours(m_currentWell, &previous, &next);
    return previous + (next - previous) * value / 100.0;
}

// positionToSlider measures against m_currentWell, so callers must have made index the current
// well first.
void PdmvMultiWellPositionDlg::showWellPosition(int index)
{
    if (index < 0 || index >= m_positions.size())
        return;
    m_wellPosLed->setText(pdmvMwpText(m_positions.at(index)));
    // setValue emits valueChanged, and without the guard sliderPositionChanged would write the
    // rounded slider value back: between 0 and 100, a position of 33.3 would become 33.
    m_sliderGuard = true;
    m_positionSld->setValue(m_mode == PdmvMultiWellDisplay::User ? positionToSlider(m_positions.at(index)) : 0);
    m_sliderGuard = false;
}

void PdmvMultiWellPositionDlg::wellChanged(int index)
{
    const PdmSharedWell well = m_display ? m_display->well(index) : PdmSharedWell();
    if (!well || index >= m_positions.size())
        return;
    // Must be set before showWellPosition, which needs the neighbours of the new well and not
    // those of the previous one.
    m_currentWell = index;
    m_xposLed->setText(pdmvMwpText(well->x()));
    m_yposLed->setText(pdmvMwpText(well->y()));
    m_distanceLed->setText(index < m_proportional.size() ? pdmvMwpText(m_proportional.at(index)) : QString());
    showWellPosition(index);
}

void PdmvMultiWellPositionDlg::typeChanged()
{
    const int mode = sender() == m_proportionalRdb ? PdmvMultiWellDisplay::Proportional
                     : sender() == m_regularRdb    ? PdmvMultiWellDisplay::Regular
                                                   : PdmvMultiWellDisplay::User;
    // Clicking the mode already active must not recompute the positions, as that would discard
    // what the user has placed.
    if (mode == m_mode)
        return;
    m_mode = mode;
    if (mode == PdmvMultiWellDisplay::Proportional) {
        m_positions = m_proportional;
    } else if (mode == PdmvMultiWellDisplay::Regular) {
        double left = 0, right = 0;
        PdmvMultiWellDisplay::regularPositions(int(m_positions.size()), &m_positions, &left, &right);
    } else {
        // User mode starts from the proportional layout rescaled to percentages: with default
        // limits 0 and 2000, a well at 500 starts at 25. A zero range puts the wells at 0 instead
        // of dividing by it.
        const double range = m_defaultRight - m_defaultLeft;
        for (int i = 0; i < m_positions.size() && i < m_proportional.size(); ++i)
            m_positions[i] = range != 0.0 ? (m_proportional.at(i) - m_defaultLeft) / range * 100.0 : 0.0;
    }
    m_left = mode == PdmvMultiWellDisplay::Proportional ? m_defaultLeft : 0.0;
    m_right = mode == PdmvMultiWellDisplay::Proportional ? m_defaultRight : 100.0;
    // The limits must be updated before this point, because the slider value of an end well
    // depends on them.
    showLimits();
    showWellPosition(m_currentWell);
    updateEnabledState();
}

// Both limits are accepted or refused together, and a refusal leaves the stored pair as it was.
// They must lie strictly outside the first and last distances: with wells from 0 to 1500, a left
// limit of 0 is refused and -50 passes.
void PdmvMultiWellPositionDlg::limitsChanged()
{
    const QString title = tr("Erro validando limites...");
    double left = 0, right = 0;
    if (m_leftLed->text().trimmed().isEmpty() || m_rightLed->text().trimmed().isEmpty()) {
        message(title, tr("Limites são obrigatórios e não podem ser omitidos."));
    } else if (!pdmvMwpNumber(m_leftLed->text(), &left) || !pdmvMwpNumber(m_rightLed->text(), &right)) {
        message(title, tr("Os limites devem ser números."));
    } else if (!m_proportional.isEmpty() && left >= m_proportional.first()) {
        message(title, tr("Limite esquerdo deve ser menor que a posição do primeiro poço."));
    } else if (!m_proportional.isEmpty() && right <= m_proportional.last()) {
        message(title, tr("Limite direito deve ser maior que a posição do último poço."));
    } else {
        m_left = left;
        m_right = right;
    }
    // Runs after success too, which puts accepted text into the standard number format.
    showLimits();
}

// The value must lie strictly between the neighbours, which keeps the wells in order: between 20
// and 60, typing 20 is refused and 20.5 is stored.
void PdmvMultiWellPositionDlg::positionChanged()
{
    if (m_currentWell < 0 || m_currentWell >= m_positions.size())
        return;
    const QString title = tr("Erro validando posição...");
    double previous = 0, next = 0, value = 0;
    neighbours(m_currentWell, &previous, &next);
    if (m_wellPosLed->text().trimmed().isEmpty()) {
        message(title, tr("Posição do poço é obrigatória e não pode ser omitida."));
    } else if (!pdmvMwpNumber(m_wellPosLed->text(), &value)) {
        message(title, tr("A posição do poço deve ser um número."));
    } else if (value <= previous) {
        message(title, tr("Posição do poço deve ser maior que posição do poço/margem anterior."));
    } else if (value >= next) {
        message(title, tr("Posição do poço deve ser menor que posição do poço/margem posterior."));
    } else {
        m_positions[m_currentWell] = value;
    }
    showWellPosition(m_currentWell);
}

// Leaves the slider alone and updates just the text, since the slider is the source of this
// change.
void PdmvMultiWellPositionDlg::sliderPositionChanged(int pos)
{
    if (m_sliderGuard || m_currentWell < 0 || m_currentWell >= m_positions.size())
        return;
    m_positions[m_currentWell] = sliderToPosition(pos);
    m_wellPosLed->setText(pdmvMwpText(m_positions.at(m_currentWell)));
}

// Comparing adjacent entries is enough to find duplicates as long as the positions are in order.
// The relayout is requested only after the display has accepted the values, and a false result
// tells okPressed to keep the dialog open.
bool PdmvMultiWellPositionDlg::applyPositions()
{
    for (int i = 1; i < m_positions.size(); ++i) {
        if (pdmvMwpEqual(m_positions.at(i), m_positions.at(i - 1))) {
            message(QString(), tr("A posição de cada poço deve ser única."));
            return false;
        }
    }
    if (!m_display || !m_display->setDisplayPosition(m_mode, m_positions, m_left, m_right))
        return false;
    if (m_display->host())
        m_display->host()->relayout();
    return true;
}

void PdmvMultiWellPositionDlg::okPressed()
{
    if (applyPositions())
        accept();
}

// The result is ignored because the dialog stays open either way.
void PdmvMultiWellPositionDlg::applyPressed()
{
    applyPositions();
}

// Drops the dialog's copy; positions already sent with the apply button stay in the display.
void PdmvMultiWellPositionDlg::cancelPressed()
{
    reject();
}

void PdmvMultiWellPositionDlg::message(const QString &title, const QString &text)
{
    if (pdmvMwpSink())
        pdmvMwpSink()(title, text);
    else
        QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
}
