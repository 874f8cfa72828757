/*
 * Marks curve samples outside validation limits as invalid, through commands that can be undone.
 * The constructor compares the units and style limits of the curves to decide whether a common
 * unit and common limits can be offered as defaults. On confirmation the limits come either from
 * the curves' styles or from the typed values. Each curve is then loaded and its dimensions are
 * searched, and the positions found become child commands of a single undo entry. A log shows the
 * outcome per curve.
 */
#include "invalidateSamplesDlg.h"

#include "dataActionDialogs.h"
#include "pdmCurve.h"
#include "pdmData.h"
#include "pdmStyleObject.h"
#include "pdmStyleUtils.h"
#include "pdmuTexts.h"
#include "pdmuUndoManager.h"
#include "pdmxuCurveOperations.h"
#include "qtListSelectionDlg.h"
#include "qtNumberText.h"
#include "unitComboBox.h"
#include "unitConverter.h"

#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>

#include <cmath>
#include <memory>

namespace {

// The style's limits of the curve or dimension: minimum, maximum (each possibly absent) and unit.
void invalidateStyleLimits(const PdmSharedCurve &curve, int dimensions, int dimension, std::optional<double> *min,
                           std::optional<double> *max, QString *unit)
{
    PdmStyleObject<PdmCurve> style(curve, QString(), QString(), nullptr, dimensions, false);
    bool hasMin = false;
    bool hasMax = false;
    // The flags tell an absent limit from a limit of 0, which the returned number alone could not.
    const double lower = style.doubleAttribute(PdmStyle::SampleValidMin, dimension, &hasMin);
    const double upper = style.doubleAttribute(PdmStyle::SampleValidMax, dimension, &hasMax);
    *min = hasMin ? std::optional<double>(lower) : std::nullopt;
    *max = hasMax ? std::optional<double>(upper) : std::nullopt;
    *unit = style.stringAttribute(PdmStyle::WorkUnit, dimension);
}

// Each append is a line of its own: a text's closing line break is not doubled.
QString invalidateLine(QString text)
{
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Escaping has to come first, or the inserted line breaks would be escaped too and appear as
    // text. Spaces become non-breaking because HTML would otherwise collapse the indentation of
    // the log lines.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")).replace(QLatin1Char(' '),
                                                                                           QLatin1String("&nbsp;"));
}

} // namespace

// Stores row numbers rather than sample values, since only validity flags change. Creating the
// command does not touch the curve.
InvalidateSamplesCommand::InvalidateSamplesCommand(const PdmSharedCurve &curve, int dimension,
                                                   const QVector<int> &positions, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent), m_curve(curve), m_dimension(dimension), m_positions(positions)
{
}

InvalidateSamplesCommand::~InvalidateSamplesCommand() = default;

// Shared by redo and undo, which differ only in the flag. The vector is fetched again at each call
// instead of being kept, and without one the call does nothing.
void InvalidateSamplesCommand::write(bool valid)
{
    PdmNumericVector *vector = PdmxuCurveOperations::numericValues(m_curve, m_dimension);
    if (!vector)
        return;
    vector->beginUpdate();
    for (int row : qAsConst(m_positions)) {
        // Rows beyond the current size are skipped, which matters if the curve has become shorter
        // since the search.
        if (row < vector->size())
            vector->setValid(row, valid);
    }
    vector->endUpdate();
}

void InvalidateSamplesCommand::doRedo(bool)
{
    write(false);
}

// The positions were valid when found: undo makes them valid again.
void InvalidateSamplesCommand::undo()
{
    write(true);
}

// Builds the form, then derives defaults from the curves, and connects the signals last so that
// the setup does not trigger the handlers.
InvalidateSamplesDlg::InvalidateSamplesDlg(const QList<PdmSharedCurve> &curves, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_curves(curves)
{
    setObjectName(QStringLiteral("InvalidateSamplesDlg"));
    setWindowTitle(tr("Invalidar amostras"));
    resize(376, 206);
    auto *grid = new QGridLayout(this);
    auto *intro = new QLabel(tr("Selecione quais limites de validação devem ser usados para invalidar amostras. "
                                "Limites pré-definidos são aqueles obtidos através do estilo da curva. Ou seja, valores "
                                "definidos pela semântica associada, por exemplo."),
                             this);
    intro->setObjectName(QStringLiteral("label_2"));
    intro->setWordWrap(true);
    grid->addWidget(intro, 1, 0, 1, 2);
    m_predefinedLimitRdb = new QRadioButton(tr("Limites pré-definidos"), this);
    m_predefinedLimitRdb->setObjectName(QStringLiteral("predefinedLimitRdb"));
    m_predefinedLimitRdb->setChecked(true);
    grid->addWidget(m_predefinedLimitRdb, 2, 0, 1, 2);
    m_newLimitRdb = new QRadioButton(tr("Novos limites"), this);
    m_newLimitRdb->setObjectName(QStringLiteral("newLimitRdb"));
    grid->addWidget(m_newLimitRdb, 3, 0, 1, 2);
    m_newLimitGrb = new QGroupBox(this);
    m_newLimitGrb->setObjectName(QStringLiteral("newLimitGrb"));
    m_newLimitGrb->setEnabled(false);
    auto *form = new QFormLayout(m_newLimitGrb);
    m_minLed = new QLineEdit(m_newLimitGrb);
    m_minLed->setObjectName(QStringLiteral("minLed"));
    m_minLed->setValidator(new QtNumberValidator(m_minLed));
    m_maxLed = new QLineEdit(m_newLimitGrb);
    m_maxLed->setObjectName(QStringLiteral("maxLed"));
    m_maxLed->setValidator(new QtNumberValidator(m_maxLed));
    m_unitLbl = new QLabel(tr("Unidade:"), m_newLimitGrb);
    m_unitLbl->setObjectName(QStringLiteral("unitLbl"));
    m_unitCmb = new QComboBox(m_newLimitGrb);
    m_unitCmb->setObjectName(QStringLiteral("unitCmb"));
    form->addRow(tr("Mínimo:"), m_minLed);
    form->addRow(tr("Máximo:"), m_maxLed);
    form->addRow(m_unitLbl, m_unitCmb);
    grid->addWidget(m_newLimitGrb, 4, 1);
    grid->setColumnMinimumWidth(0, 20);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_okBtn = new QPushButton(tr("Ok"), this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_cancelBtn = new QPushButton(tr("Cancelar"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    grid->addLayout(buttons, 5, 0, 1, 2);
    // A flat list, empty until the curves' unit category is known.
    m_unitChooser = new UnitComboBox(m_unitCmb, this, true, -1);
    m_unitChooser->setText(QString());

    // The curves' limits: one quantity when every unit has one base unit.
    QSet<QString> bases;
    QSet<QString> minTexts;
    QSet<QString> maxTexts;
    QSet<QString> unitTexts;
    int category = 0;
    for (const PdmSharedCurve &curve : m_curves) {
        const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve);
        const auto numeric = pdmCast<PdmNumericCurve>(curve);
        // Curves of other types get zero dimensions and so have no influence on the defaults.
        const int dimensions = multiple ? multiple->dimensions() : (numeric ? 1 : 0);
        // After the first mismatch m_sameQuantity is false, so this condition also skips the
        // dimensions of the remaining curves.
        for (int d = 0; d < dimensions && m_sameQuantity; ++d) {
            const Unit curveUnit = multiple ? multiple->unit(d) : numeric->unit();
            bases.insert(curveUnit.plainSymbol());
            if (category == 0)
                category = curveUnit.category();
            if (bases.size() > 1) {
                m_sameQuantity = false;
                break;
            }
            std::optional<double> min;
            std::optional<double> max;
            QString unit;
            // A plain numeric curve is queried with 0 dimensions and dimension -1, a multiple one
            // with its real count and position. okRequested uses the same convention and so reads
            // the same limits.
            invalidateStyleLimits(curve, multiple ? dimensions : 0, multiple ? d : -1, &min, &max, &unit);
            unitTexts.insert(unit);
            // An absent limit adds an empty text. One curve with minimum 0 and another without a
            // minimum therefore give two entries, and no default is offered.
            minTexts.insert(min ? PdmStyleUtils::formatValue(*min, Unit(unit), PdmSharedSemantic()) : QString());
            maxTexts.insert(max ? PdmStyleUtils::formatValue(*max, Unit(unit), PdmSharedSemantic()) : QString());
        }
    }
    if (m_sameQuantity && bases.size() == 1)
        m_baseUnit = *bases.cbegin();
    // Curves without a unit have an empty base symbol, so the unit choice is hidden for them, as
    // it is for mixed quantities.
    const bool unitShown = m_sameQuantity && !m_baseUnit.isEmpty();
    m_unitLbl->setVisible(unitShown);
    m_unitCmb->setVisible(unitShown);
    if (unitShown) {
        const int baseCategory = Unit(m_baseUnit).category();
        // Where the base unit has category 0, the first non-zero category met among the curves
        // takes its place.
        m_unitChooser->setCategory(baseCategory != 0 ? baseCategory : category);
        m_unitChooser->setText(QString());
    }
    if (unitShown && unitTexts.size() == 1)
        m_unitChooser->setText(*unitTexts.cbegin());
    // Limits are prefilled only when the styles share one unit, because equal numbers in different
    // units are different limits: 10 m and 10 ft would look like one value.
    if (m_sameQuantity && unitTexts.size() == 1) {
        if (minTexts.size() == 1)
            m_minLed->setText(*minTexts.cbegin());
        if (maxTexts.size() == 1)
            m_maxLed->setText(*maxTexts.cbegin());
    }
    connect(m_okBtn, &QPushButton::clicked, this, &InvalidateSamplesDlg::okRequested);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_newLimitRdb, &QRadioButton::toggled, this, &InvalidateSamplesDlg::enableNewLimitGrb);
}

InvalidateSamplesDlg::~InvalidateSamplesDlg() = default;

// Accepts the two types for which the constructor and okRequested can determine dimensions; a null
// curve is refused.
bool InvalidateSamplesDlg::acceptsCurve(const PdmSharedCurve &curve)
{
    return curve && (curve->type() == PdmCurve::NumericCurveType || curve->type() == PdmCurve::MultipleNumericCurveType);
}

// Returns the rows whose values lie strictly outside the limits, of which one may be absent. With
// minimum 10 and maximum 20, the values 9.5, 10, 20 and 21 give the rows of 9.5 and 21.
QVector<int> InvalidateSamplesDlg::samplesOutsideLimits(const PdmNumericVector *vector, const Unit &vectorUnit,
                                                        bool hasNa, double na, std::optional<double> min,
                                                        std::optional<double> max, const QString &unit,
                                                        QString *message)
{
    QVector<int> positions;
    if (message)
        message->clear();
    if (!min && !max) {
        if (message)
            *message = tr("Os limites de validação não estão definidos.");
        return positions;
    }
    // Unlike missing limits, a null vector gives an empty result without a message.
    if (!vector)
        return positions;
    // A local converter: the model vector's work unit stays as it is.
    UnitConverter converter;
    // The limits are expressed in the given unit, so samples are converted to it. If either side
    // has no unit, the raw numbers are compared.
    const bool convert = !unit.isEmpty() && unit != vectorUnit.symbol() && !vectorUnit.symbol().isEmpty();
    if (convert)
        converter = UnitConverter(vectorUnit, Unit(unit));
    for (int row = 0; row < vector->size(); ++row) {
        const double stored = vector->value(row);
        // Samples that are already invalid must be left out, because undo sets each recorded
        // position back to valid. NaN needs its own test, since it does not even equal itself.
        if (!vector->isValid(row) || (hasNa && stored == na) || std::isnan(stored))
            continue;
        // With a maximum of 100 ft, a stored 40 m becomes about 131.2 and is listed, although 40
        // alone would pass.
        const double v = convert ? converter.convert(stored) : stored;
        if ((min && v < *min) || (max && v > *max))
            positions << row;
    }
    return positions;
}

// For mixed quantities the unit choice is hidden and typed limits are compared as raw numbers, so
// the user has to confirm before the fields are enabled.
void InvalidateSamplesDlg::enableNewLimitGrb(bool on)
{
    if (on && !m_sameQuantity
        && !DataActionDialogs::instance()->question(
            QStringLiteral("INVALIDATESAMPLESDLG_ENABLENEWLIMITGRB"), tr("Aviso"),
            tr("As curvas selecionadas possuem unidades de diferentes grandezas. As amostras serão invalidadas a partir "
               "dos valores absolutos dos novos limites.\nDeseja realmente prosseguir?"))) {
        // Checking the other button unchecks this one, which would emit toggled and enter this
        // method again. The group is still disabled at this point, so nothing else has to be
        // reset.
        const QSignalBlocker blocker(m_newLimitRdb);
        m_predefinedLimitRdb->setChecked(true);
        return;
    }
    m_newLimitGrb->setEnabled(on);
}

// Typed limits are checked completely before the log and the commands are created, so a refusal
// leaves the curves unchanged and the dialog open.
void InvalidateSamplesDlg::okRequested()
{
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    const bool newLimits = m_newLimitRdb->isChecked();
    std::optional<double> min;
    std::optional<double> max;
    QString unit;
    if (newLimits) {
        const QString minText = m_minLed->text().trimmed();
        const QString maxText = m_maxLed->text().trimmed();
        // One limit is enough; the other side then stays open.
        if (minText.isEmpty() && maxText.isEmpty()) {
            dialogs->warning(tr("Aviso"), tr("Nenhum limite de validação está definido."));
            return;
        }
        double value = 0.0;
        if (!minText.isEmpty()) {
            if (!qtReadNumber(minText, &value)) {
                dialogs->warning(tr("Aviso"), tr("O valor mínimo não é um número."));
                return;
            }
            min = value;
        }
        if (!maxText.isEmpty()) {
            if (!qtReadNumber(maxText, &value)) {
                dialogs->warning(tr("Aviso"), tr("O valor máximo não é um número."));
                return;
            }
            max = value;
        }
        if (min && max && *max < *min) {
            dialogs->warning(tr("Aviso"), tr("Valor mínimo deve ser menor que máximo."));
            return;
        }
        // With the unit choice hidden, the unit stays empty and samplesOutsideLimits compares raw
        // values.
        if (!m_unitCmb->isHidden()) {
            unit = m_unitChooser->text().trimmed();
            // Base symbols are compared rather than the units themselves, so another unit with the
            // same base is accepted.
            if (!unit.isEmpty() && Unit(unit).plainSymbol() != Unit(m_baseUnit).plainSymbol()) {
                dialogs->warning(tr("Aviso"), tr("A unidade \"%1\", definida para os limites de validação, é "
                                                 "incompatível com a unidade das curvas selecionadas.")
                                                  .arg(unit));
                return;
            }
            if (unit.isEmpty()
                && !dialogs->question(QStringLiteral("INVALIDATESAMPLESDLG_OKREQUESTED"), tr("Aviso"),
                                      tr("Nenhuma unidade está selecionada para os limites de validação. As amostras "
                                         "serão invalidadas a partir dos valores absolutos dos novos limites.\nDeseja "
                                         "realmente prosseguir?")))
                return;
        }
    }

    auto log = std::make_unique<QtLogDlg>(tr("Resultado"), this);
    m_log.clear();
    // Both helpers keep the plain text in m_log, while the window gets the HTML form.
    const auto black = [&](const QString &text) {
        m_log += text;
        log->appendMessage(invalidateLine(text), Qt::black);
    };
    const auto info = [&](const QString &text) {
        m_log += text;
        log->appendInfo(invalidateLine(text));
    };
    // Serves as the parent of the commands for all curves, so the whole run is a single undo
    // entry.
    auto parent = std::make_unique<PdmuUndoCommand>(tr("Invalidação de amostras"));
    int total = 0;
    for (const PdmSharedCurve &curve : m_curves) {
        black(tr("Curva %1\n").arg(curve->name()));
        // A curve that cannot be loaded is logged and skipped; the remaining ones are still
        // processed.
        if (!curve->loadData()) {
            info(QStringLiteral("  %1\n").arg(tr("Falha ao carregar dados da curva.")));
            continue;
        }
        const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve);
        const auto numeric = pdmCast<PdmNumericCurve>(curve);
        const int dimensions = multiple ? multiple->dimensions() : (numeric ? 1 : 0);
        for (int d = 0; d < dimensions; ++d) {
            // Style limits belong to one curve and dimension, so limits and unit are read again
            // each time. Typed limits stay the same for the whole run.
            if (!newLimits)
                invalidateStyleLimits(curve, multiple ? dimensions : 0, multiple ? d : -1, &min, &max, &unit);
            QString message;
            const QVector<int> positions = samplesOutsideLimits(
                PdmxuCurveOperations::numericValues(curve, d), multiple ? multiple->unit(d) : numeric->unit(),
                multiple ? multiple->hasNa(d) : numeric->hasNa(), multiple ? multiple->naValue(d) : numeric->naValue(),
                min, max, unit, &message);
            // The new command is attached to the parent, whose childCount is tested below.
            // Dimensions without any hit create none.
            if (!positions.isEmpty())
                new InvalidateSamplesCommand(curve, d, positions, parent.get());
            if (multiple)
                black(tr("  Dimensão %1 -").arg(multiple->dimName(d)));
            info(message.isEmpty() ? QStringLiteral("  ") + tr("Amostras invalidadas: %1\n").arg(positions.size())
                                   : QStringLiteral("  %1\n").arg(message));
            // Counts per dimension: 3 rows in one and 2 in another add up to 5, even where the
            // rows coincide.
            total += int(positions.size());
        }
        black(QStringLiteral("\n"));
    }
    info(tr("Total de amostras invalidadas: %1").arg(total));
    // Without children nothing is pushed, so no empty undo entry appears. A child also proves that
    // m_curves is not empty, which first() requires. The text is completed before release gives up
    // ownership to the undo manager.
    if (parent->childCount() > 0) {
        parent->appendText(PdmuCurveFullName(m_curves.first()) + (m_curves.size() > 1 ? tr(" e outras") : QString()));
        PdmuUndoManager::instance()->pushCommand(parent.release());
    }
    log->exec();
    accept();
}
