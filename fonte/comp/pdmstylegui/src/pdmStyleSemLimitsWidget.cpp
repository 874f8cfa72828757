/*
 * Shows and edits the display unit, decimal digits, axis limits and valid sample range that a
 * semantic stores as style attributes. setSemantic discards earlier typing and loads the fields;
 * edits stay in the widget until applyStyle validates them and writes them back. Typed numbers are
 * held in m_editedDoubles apart from the field text, so the rounding done for display does not
 * reach the stored value. validateData can be called before applyStyle to get the error or warning
 * text, because applyStyle itself gives up silently on invalid data. Changing to another semantic
 * without applying first loses the edits.
 */
#include "pdmStyleSemLimitsWidget.h"

#include "pdmSemantic.h"
#include "qtNumberText.h"
#include "pdmStyleScaleConfigDlg.h"
#include "pdmStyleSemantic.h"
#include "pdmStyleUtils.h"
#include "unit.h"
#include "unitComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Plain int forms of the style constants, used both as keys of m_editedDoubles and in lists mixed
// with other attributes. The helpers below convert them back to PdmStyle::Style.
constexpr int firstAttr = PdmStyle::LimitsFirst;
constexpr int lastAttr = PdmStyle::LimitsLast;
constexpr int semLeftBackupAttr = PdmStyle::LimitsLeftBackup;
constexpr int semRightBackupAttr = PdmStyle::LimitsRightBackup;
constexpr int sampleMinAttr = PdmStyle::SampleValidMin;
constexpr int sampleMaxAttr = PdmStyle::SampleValidMax;

// Returns 0 for an empty category, which the callers take as having no unit to choose.
int categoryNumber(const QString &category)
{
    return category.isEmpty() ? 0 : Unit(category).category();
}

// The decimals typed, or -1 when the text is no count.
int typedDigits(const QLineEdit *edit)
{
    bool ok = false;
    const int count = edit->text().trimmed().toInt(&ok);
    // "3" gives 3. "-2" parses but is refused, while "" and "2.5" fail the parse; those three give
    // -1.
    return ok && count >= 0 ? count : -1;
}

// This helper and the next two address index 0 of an attribute; writing and removing act at the
// object level.
QVariant read(PdmStyleSemantic &style, int attribute)
{
    return style.indexedAttributeValue(PdmStyle::Style(attribute), nullptr, 0);
}

void write(PdmStyleSemantic &style, int attribute, const QVariant &value)
{
    style.setIndexedAttributeValue(PdmStyle::Style(attribute), value, PdmStyle::ObjectLevel, 0);
}

void remove(PdmStyleSemantic &style, int attribute)
{
    style.removeIndexedAttributeValue(PdmStyle::Style(attribute), PdmStyle::ObjectLevel, 0);
}
} // namespace

PdmStyleSemLimitsWidget::PdmStyleSemLimitsWidget(PdmSharedSemantic semantic, QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, f)
{
    setupUi(this);
    // Must exist before setSemantic, which clears and fills the unit through it.
    m_unitCombo = new UnitComboBox(workUnitCmb, this, true, -1);
    setSemantic(semantic);
    // Connected after the first load. The manual button alone is enough: its flag is true on
    // entering manual mode and false on leaving it.
    connect(manualRdb, &QRadioButton::toggled, this, &PdmStyleSemLimitsWidget::changeMode);
    connect(digitsLed, &QLineEdit::editingFinished, this, &PdmStyleSemLimitsWidget::changeDigits);
    // Typing marks a field as changed at each keystroke, and the end of editing reads the number
    // and redraws it.
    for (QLineEdit *field : numericFields()) {
        connect(field, &QLineEdit::editingFinished, this, &PdmStyleSemLimitsWidget::validateDoubleLed);
        connect(field, &QLineEdit::textEdited, this, &PdmStyleSemLimitsWidget::doubleChanged);
    }
    if (workUnitCmb->lineEdit())
        connect(workUnitCmb->lineEdit(), &QLineEdit::editingFinished, this,
                &PdmStyleSemLimitsWidget::workUnitChanged);
    scaleAdvancedConfigBtn->hide();
    connect(scaleAdvancedConfigBtn, &QPushButton::clicked, this, &PdmStyleSemLimitsWidget::scaleAdvancedConfig);
}

// The fields listed here are connected, cleared, redrawn and blocked together. A new one also
// needs a branch in limitAttribute, or it would share the first limit's attribute.
QList<QLineEdit *> PdmStyleSemLimitsWidget::numericFields() const
{
    return {limitFirstLed, limitLastLed, backupLeftLed, backupRightLed, sampleValidMinLed, sampleValidMaxLed};
}

// Data types 1 and 3 are text and date, for which units and limits make no sense. Without a
// semantic the answer is false.
bool PdmStyleSemLimitsWidget::textOrDate() const
{
    return m_semantic && (m_semantic->dataType() == 1 || m_semantic->dataType() == 3);
}

void PdmStyleSemLimitsWidget::setSemantic(PdmSharedSemantic semantic)
{
    m_semantic = semantic;
    m_unitCategory = semantic ? semantic->unitCategory() : QString();
    m_textEdited = false;
    m_savedInv = false;
    // Resets the changed marks, so a number typed for the former semantic cannot be written to
    // this one.
    m_editedDoubles.clear();
    for (int attribute : {firstAttr, lastAttr, semLeftBackupAttr, semRightBackupAttr, int(PdmStyle::SampleDetection),
                          sampleMinAttr, sampleMaxAttr})
        m_editedDoubles.insert(attribute, {});
    loadSemantic();
}

// Fills the fields from the semantic with their signals blocked, so changeMode and the other slots
// do not react. What those slots would do, such as enabling fields by mode, is therefore done here
// by hand.
void PdmStyleSemLimitsWidget::loadSemantic()
{
    blockFieldSignals(true);
    clearFields();
    // Unblocked again before the two early returns below, which would otherwise leave the fields
    // mute.
    blockFieldSignals(false);
    if (!m_semantic) {
        setGroupsEnabled(false);
        return;
    }
    // Association type 1 marks a curve, and the limit, backup, scale and sample groups are shown
    // for curves alone.
    const bool curves = m_semantic->associationType() == 1;
    for (QGroupBox *box : {limitsGrb, backupGrb, scaleGrb, sampleGrb})
        box->setVisible(curves);
    if (textOrDate()) {
        setGroupsEnabled(false);
        return;
    }
    setGroupsEnabled(true);
    blockFieldSignals(true);
    PdmStyleSemantic style(m_semantic, nullptr);
    const QVariant unit = read(style, PdmStyle::WorkUnit);
    const int category = categoryNumber(m_unitCategory);
    m_unitCombo->setCategory(category);
    if (category < 1) {
        workUnitCmb->setEnabled(false);
    } else {
        workUnitCmb->setEnabled(true);
        m_unitCombo->setText(unit.isValid() ? unit.toString() : QString());
    }
    // The unit and the digits go in before any number is shown, because showDoubleValue formats
    // with both of them.
    const QVariant digits = read(style, PdmStyle::DimensionDigits);
    if (digits.isValid() && digits.toInt() >= 0)
        digitsLed->setText(QString::number(digits.toInt()));
    const QVariant log = read(style, PdmStyle::LimitsLog);
    logChk->setChecked(log.isValid() && log.toBool());
    const QVariant automatic = read(style, PdmStyle::LimitsAuto);
    // A missing attribute means automatic; manual mode needs an explicit false. applyStyle uses
    // the same default.
    const bool manual = automatic.isValid() && !automatic.toBool();
    if (!manual) {
        autoRdb->setChecked(true);
        const QVariant inverted = read(style, PdmStyle::LimitsInv);
        invChk->setChecked(inverted.isValid() && inverted.toBool());
    } else {
        manualRdb->setChecked(true);
        for (QLineEdit *field : {limitFirstLed, limitLastLed, backupLeftLed, backupRightLed})
            showDoubleValue(field);
    }
    // Limits are open in manual mode and the inversion box in automatic mode, never both.
    for (QLineEdit *field : {limitFirstLed, limitLastLed, backupLeftLed, backupRightLed})
        field->setEnabled(manual);
    invChk->setEnabled(!manual);
    showDoubleValue(sampleValidMinLed);
    showDoubleValue(sampleValidMaxLed);
    blockFieldSignals(false);
}

QVariant PdmStyleSemLimitsWidget::storedValue(int attribute) const
{
    if (!m_semantic)
        return QVariant();
    PdmStyleSemantic style(m_semantic, nullptr);
    return read(style, attribute);
}

int PdmStyleSemLimitsWidget::limitAttribute(QObject *field) const
{
    if (field == limitLastLed)
        return lastAttr;
    if (field == backupLeftLed)
        return semLeftBackupAttr;
    if (field == backupRightLed)
        return semRightBackupAttr;
    if (field == sampleValidMinLed)
        return sampleMinAttr;
    if (field == sampleValidMaxLed)
        return sampleMaxAttr;
    // The first limit is also the answer for any object not recognised above.
    return firstAttr;
}

// Redraws a field from a number, not from its own text. An untouched field shows the stored value;
// a changed one shows the number typed. With 1.2367 typed and two digits the field reads 1.24, yet
// 1.2367 is kept, and raising the digits to three shows 1.237.
void PdmStyleSemLimitsWidget::showDoubleValue(QLineEdit *field)
{
    EditedDouble &typed = m_editedDoubles[limitAttribute(field)];
    QVariant value;
    if (!typed.changed) {
        value = storedValue(limitAttribute(field));
    } else {
        if (m_textEdited) {
            double number = 0.0;
            // Text that is no number leaves an invalid value, and the field is then emptied.
            typed.value = qtReadNumber(field->text(), &number) ? QVariant(number) : QVariant();
            // Cleared once the text has been read, so later redraws use the kept number and not
            // the rounded text.
            m_textEdited = false;
        }
        value = typed.value;
    }
    QString text;
    if (value.isValid()) {
        const int count = typedDigits(digitsLed);
        // A digit count gives fixed decimals; without one the format is chosen from the current
        // unit.
        text = count >= 0 ? QString::number(value.toDouble(), 'f', count)
                          : PdmStyleUtils::formatValue(value.toDouble(), m_unitCombo->unit(), PdmSharedSemantic());
    }
    field->setText(text);
}

// Runs on typing only, since setText does not emit textEdited. Redrawing a field therefore does
// not mark it as changed.
void PdmStyleSemLimitsWidget::doubleChanged()
{
    m_editedDoubles[limitAttribute(sender())].changed = true;
    m_textEdited = true;
}

void PdmStyleSemLimitsWidget::validateDoubleLed()
{
    if (auto *field = qobject_cast<QLineEdit *>(sender()))
        showDoubleValue(field);
}

void PdmStyleSemLimitsWidget::changeMode(bool manual)
{
    const QList<QLineEdit *> limits{limitFirstLed, limitLastLed, backupLeftLed, backupRightLed};
    for (QLineEdit *field : limits)
        field->setEnabled(manual);
    invChk->setEnabled(!manual);
    // Inversion does not apply to manual limits, so its state is put aside and the box unchecked.
    // Going back to automatic restores it. The limit fields are emptied then, but the typed
    // numbers stay in m_editedDoubles and return if manual mode is chosen again.
    if (manual) {
        m_savedInv = invChk->isChecked();
        invChk->setChecked(false);
        for (QLineEdit *field : limits)
            showDoubleValue(field);
    } else {
        invChk->setChecked(m_savedInv);
        for (QLineEdit *field : limits)
            field->clear();
    }
}

// Normalises the count, so " 03 " becomes "3" and unusable text becomes empty. The numbers are
// then redrawn from their kept values, so lowering and raising the count loses no precision.
void PdmStyleSemLimitsWidget::changeDigits()
{
    const int count = typedDigits(digitsLed);
    if (count >= 0)
        digitsLed->setText(QString::number(count));
    else
        digitsLed->clear();
    for (QLineEdit *field : numericFields())
        showDoubleValue(field);
}

void PdmStyleSemLimitsWidget::workUnitChanged()
{
    // With a digit count set, the text does not depend on the unit and no redraw is needed.
    if (digitsLed->text().trimmed().isEmpty())
        changeDigits();
}

// Takes a dimension chosen while the semantic is being edited. validateData checks the unit
// against this copy.
void PdmStyleSemLimitsWidget::setUnitCategory(const QString &category)
{
    m_unitCategory = category;
    const int number = categoryNumber(category);
    m_unitCombo->setCategory(number);
    workUnitCmb->setEnabled(number > 0);
    workUnitChanged();
}

void PdmStyleSemLimitsWidget::scaleAdvancedConfig()
{
    if (!m_semantic)
        return;
    const QVariant automatic = storedValue(PdmStyle::LimitsAuto);
    const QVariant log = storedValue(PdmStyle::LimitsLog);
    const QVariant backup = storedValue(PdmStyle::LimitsHasBackup);
    ScaleHeaderConfig config;
    // Missing attributes get the same defaults as in loadSemantic. The values come from the
    // semantic, so edits not yet applied here are not seen by the dialog.
    config.automatic = !automatic.isValid() || automatic.toBool();
    config.logarithmic = log.isValid() && log.toBool();
    config.hasBackup = backup.isValid() && backup.toBool();
    PdmStyleScaleConfigDlg dialog(config, this);
    dialog.exec();
}

// Returns false with an error text when the data cannot be applied. A true result may still carry
// a warning, which the caller decides about. With no semantic there is nothing to check.
bool PdmStyleSemLimitsWidget::validateData(QString &errorMsg, QString &warningMsg)
{
    errorMsg.clear();
    warningMsg.clear();
    if (!m_semantic)
        return true;
    const QString unitText = m_unitCombo->text();
    if (m_unitCategory.isEmpty() && !unitText.isEmpty()) {
        errorMsg = tr("Não há Grandeza definida. A unidade de visualização padrão deve permanecer vazia.");
        return false;
    }
    if (!unitText.trimmed().isEmpty() && !PdmUnitFitsCategory(m_unitCategory, m_unitCombo->unit())) {
        errorMsg = tr("A unidade de visualização padrão \"%1\" é incompatível com a Grandeza definida.").arg(unitText);
        return false;
    }
    const EditedDouble &typedMin = m_editedDoubles[sampleMinAttr];
    const EditedDouble &typedMax = m_editedDoubles[sampleMaxAttr];
    // The sample range is compared when both ends are filled and at least one was typed since
    // loading.
    if (!sampleValidMinLed->text().trimmed().isEmpty() && !sampleValidMaxLed->text().trimmed().isEmpty()
        && (typedMin.changed || typedMax.changed)) {
        // The kept numbers are compared, not the rounded text. With a stored maximum of 10 and a
        // typed minimum of 12 the test 10 < 12 reports the error; equal ends pass.
        const QVariant min = typedMin.changed ? typedMin.value : storedValue(sampleMinAttr);
        const QVariant max = typedMax.changed ? typedMax.value : storedValue(sampleMaxAttr);
        if (max.toDouble() < min.toDouble()) {
            errorMsg = tr("Os limites de validação de amostras estão inconsistentes. Valor mínimo informado (%1) é "
                          "maior que o valor máximo (%2).")
                           .arg(min.toString(), max.toString());
            return false;
        }
    }
    // isHidden tells whether the group was hidden on purpose for a non-curve. isVisible would also
    // be false while another tab is in front, and the check would be skipped.
    if (!limitsGrb->isHidden() && limitsGrb->isEnabled() && manualRdb->isChecked()) {
        if (limitFirstLed->text().trimmed().isEmpty()) {
            errorMsg = tr("Campo \"Limites: Esquerda\" não preenchido.");
            return false;
        }
        if (limitLastLed->text().trimmed().isEmpty()) {
            errorMsg = tr("Campo \"Limites: Direita\" não preenchido.");
            return false;
        }
        // True when exactly one backup limit is filled; both empty means there is no backup.
        if (backupLeftLed->text().trimmed().isEmpty() != backupRightLed->text().trimmed().isEmpty()) {
            errorMsg = tr("Para incluir um backup, ambos os limites devem estar preenchidos.");
            return false;
        }
    }
    // Numbers without a display unit are accepted with a warning, except for the payflag tag. The
    // text names the groups and not the field, so the first filled field settles it.
    if (m_semantic->tag() != QLatin1String("payflag") && unitText.isEmpty()) {
        for (QLineEdit *field : numericFields()) {
            if (field->isEnabled() && !field->isHidden() && !field->text().trimmed().isEmpty()) {
                warningMsg = tr("Os campos numéricos dos grupos \"%1\", \"%2\" e \"%3\" são definidos com base na "
                                "Unidade de Visualização, que está indefinida.")
                                 .arg(limitsGrb->title(), backupGrb->title(), sampleGrb->title());
                break;
            }
        }
    }
    return true;
}

bool PdmStyleSemLimitsWidget::isDataValid()
{
    QString errorMsg;
    QString warningMsg;
    return validateData(errorMsg, warningMsg);
}

// Writes the fields into the semantic, provided it is valid; a warning does not stop it. The
// attributes are compared with a snapshot taken beforehand, so the signal goes out only when
// something really changed.
void PdmStyleSemLimitsWidget::applyStyle()
{
    if (!m_semantic || !isDataValid())
        return;
    const QMap<QString, QVariant> before = m_semantic->objectAttributes();
    if (textOrDate()) {
        removeLimitAttributes();
    } else {
        PdmStyleSemantic style(m_semantic, nullptr);
        if (m_unitCombo->text().isEmpty())
            remove(style, PdmStyle::WorkUnit);
        else
            write(style, PdmStyle::WorkUnit, m_unitCombo->text());
        const int count = typedDigits(digitsLed);
        if (count >= 0)
            write(style, PdmStyle::DimensionDigits, count);
        else
            remove(style, PdmStyle::DimensionDigits);
        if (m_semantic->associationType() != 0) {
            const QVariant log = read(style, PdmStyle::LimitsLog);
            // Written only when it differs from the effective value. An unticked box with no
            // stored attribute thus adds nothing, and the snapshot comparison stays equal.
            if (logChk->isChecked() != (log.isValid() && log.toBool()))
                write(style, PdmStyle::LimitsLog, logChk->isChecked());
            const QVariant automatic = read(style, PdmStyle::LimitsAuto);
            const bool isAuto = !automatic.isValid() || automatic.toBool();
            if (autoRdb->isChecked()) {
                if (!isAuto)
                    write(style, PdmStyle::LimitsAuto, true);
                const QVariant inverted = read(style, PdmStyle::LimitsInv);
                if (invChk->isChecked() != (inverted.isValid() && inverted.toBool()))
                    write(style, PdmStyle::LimitsInv, invChk->isChecked());
                // Automatic limits leave no fixed limits or backup behind in the semantic.
                for (int attribute : {firstAttr, lastAttr, int(PdmStyle::LimitsHasBackup), semLeftBackupAttr,
                                      semRightBackupAttr})
                    remove(style, attribute);
            } else {
                if (isAuto)
                    write(style, PdmStyle::LimitsAuto, false);
                // A limit the user did not touch is left as stored, with its full precision,
                // whatever rounding the field shows.
                commitDouble(style, firstAttr);
                commitDouble(style, lastAttr);
                // An empty backup pair removes the backup attributes; validateData has already
                // refused a half-filled one.
                if (backupLeftLed->text().isEmpty() || backupRightLed->text().isEmpty()) {
                    for (int attribute : {int(PdmStyle::LimitsHasBackup), semLeftBackupAttr, semRightBackupAttr})
                        remove(style, attribute);
                } else {
                    write(style, PdmStyle::LimitsHasBackup, true);
                    commitDouble(style, semLeftBackupAttr);
                    commitDouble(style, semRightBackupAttr);
                }
                remove(style, PdmStyle::LimitsInv);
            }
            commitSampleLimit(style, sampleValidMinLed);
            commitSampleLimit(style, sampleValidMaxLed);
        } else {
            removeLimitAttributes();
        }
    }
    if (m_semantic->objectAttributes() != before)
        emit limitAttrChanged(m_semantic->id());
}

void PdmStyleSemLimitsWidget::commitDouble(PdmStyleSemantic &style, int attribute)
{
    const EditedDouble &typed = m_editedDoubles[attribute];
    if (typed.changed)
        write(style, attribute, typed.value);
}

// Emptying a sample limit removes its attribute, whereas an untouched filled field is left as
// stored.
void PdmStyleSemLimitsWidget::commitSampleLimit(PdmStyleSemantic &style, QLineEdit *field)
{
    const int attribute = limitAttribute(field);
    if (!field->text().trimmed().isEmpty())
        commitDouble(style, attribute);
    else
        remove(style, attribute);
}

// Strips attributes that do not suit the semantic. Text and date types lose everything listed,
// unit and digits included; a numeric semantic with association type 0 keeps its unit and digits;
// a numeric curve loses nothing.
void PdmStyleSemLimitsWidget::removeLimitAttributes()
{
    if (!m_semantic)
        return;
    PdmStyleSemantic style(m_semantic, nullptr);
    const bool nonNumeric = textOrDate();
    if (nonNumeric) {
        remove(style, PdmStyle::WorkUnit);
        remove(style, PdmStyle::DimensionDigits);
    }
    if (nonNumeric || m_semantic->associationType() == 0)
        for (int attribute : {int(PdmStyle::LimitsAuto), int(PdmStyle::LimitsLog), firstAttr, lastAttr,
                              int(PdmStyle::LimitsHasBackup), semLeftBackupAttr, semRightBackupAttr,
                              int(PdmStyle::LimitsInv), int(PdmStyle::SampleDetection), sampleMinAttr, sampleMaxAttr})
            remove(style, attribute);
}

// Leaves the mode buttons alone. The caller blocks signals around it, so the emptied fields set
// off no slot.
void PdmStyleSemLimitsWidget::clearFields()
{
    m_unitCombo->setText(QString());
    invChk->setChecked(false);
    logChk->setChecked(false);
    digitsLed->clear();
    for (QLineEdit *field : numericFields())
        field->clear();
}

void PdmStyleSemLimitsWidget::setGroupsEnabled(bool enabled)
{
    for (QGroupBox *box : {unitGrb, decimalGrb, limitsGrb, backupGrb, scaleGrb, sampleGrb})
        box->setEnabled(enabled);
}

// Blocking is not counted: a single call with false releases the fields however many calls with
// true came before.
void PdmStyleSemLimitsWidget::blockFieldSignals(bool block)
{
    for (QObject *object : std::initializer_list<QObject *>{workUnitCmb, invChk, logChk, manualRdb, autoRdb, digitsLed})
        object->blockSignals(block);
    for (QLineEdit *field : numericFields())
        field->blockSignals(block);
}
