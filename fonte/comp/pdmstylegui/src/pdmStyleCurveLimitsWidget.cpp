/*
 * Edits the unit, decimal places, axis limits and scale of a curve or an index, one dimension at a
 * time. loadStyle shows a dimension's values, validateData checks the fields and moves them into
 * the edited table, and applyStyle writes that table to the object's style, so it must come after
 * validateData. An empty style sheet on a field means that its value belongs to the object itself,
 * and the slots clear sheets to record this. Mode, limits and inversion count as one group: if one
 * is the object's own, so are the others in use.
 */
#include "pdmStyleCurveLimitsWidget.h"

#include "pdmCurve.h"
#include "pdmIndex.h"
#include "pdmStyleGuiPrompts.h"
#include "qtNumberText.h"
#include "pdmStyleObject.h"
#include "pdmStyleUtils.h"
#include "unit.h"
#include "unitComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int digitsAttr = PdmStyle::DimensionDigits;
constexpr int unitAttr = PdmStyle::WorkUnit;
constexpr int hasBackupAttr = PdmStyle::LimitsHasBackup;
constexpr int leftBackupAttr = PdmStyle::LimitsLeftBackup;
constexpr int rightBackupAttr = PdmStyle::LimitsRightBackup;
constexpr int logAttr = PdmStyle::LimitsLog;

QString levelStyle(int level)
{
    return PdmStyleUtils::levelStyleSheet(level);
}

// The style sheet doubles as state, so putting another sheet on one of these fields would change
// what validateData stores.
bool isOwn(const QWidget *widget)
{
    return widget->styleSheet().isEmpty();
}

} // namespace

// The member attributes hold the curve's versions of mode, limits and inversion, so that the rest
// of the code can serve a curve and an index alike.
PdmStyleCurveLimitsWidget::PdmStyleCurveLimitsWidget(PdmSharedCurve curve, QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, f), m_isCurve(true), m_curve(curve), m_modeAttr(PdmStyle::LimitsAuto),
      m_firstAttr(PdmStyle::LimitsFirst), m_lastAttr(PdmStyle::LimitsLast), m_invAttr(PdmStyle::LimitsInv)
{
    setupUi(this);
    // The order matters: setupUi creates the widgets that initStyle uses, and the signals are
    // connected last, so that setting up does not run the slots.
    initStyle();
    connectCommon();
    for (QLineEdit *edit : {backupLeftLed, backupRightLed}) {
        connect(edit, &QLineEdit::editingFinished, this, &PdmStyleCurveLimitsWidget::validateDoubleLed);
        connect(edit, &QLineEdit::textEdited, this, &PdmStyleCurveLimitsWidget::doubleChanged);
    }
    connect(logChk, &QCheckBox::clicked, this, &PdmStyleCurveLimitsWidget::logClicked);
    scaleAdvancedConfigBtn->hide();
}

// The backup fields and the logarithmic check box are left unconnected, because initStyle hides
// their groups for an index.
PdmStyleCurveLimitsWidget::PdmStyleCurveLimitsWidget(PdmSharedIndex index, QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, f), m_isCurve(false), m_index(index), m_modeAttr(PdmStyle::LimitsIdxAuto),
      m_firstAttr(PdmStyle::LimitsIdxFirst), m_lastAttr(PdmStyle::LimitsIdxLast), m_invAttr(PdmStyle::LimitsIdxInv)
{
    setupUi(this);
    initStyle();
    connectCommon();
}

PdmStyleCurveLimitsWidget::~PdmStyleCurveLimitsWidget() = default;

void PdmStyleCurveLimitsWidget::connectCommon()
{
    // One button is enough, since the two are exclusive and manualRdb toggles whenever the mode
    // changes.
    connect(manualRdb, &QRadioButton::toggled, this, &PdmStyleCurveLimitsWidget::changeMode);
    connect(digitsLed, &QLineEdit::editingFinished, this, &PdmStyleCurveLimitsWidget::changeDigits);
    for (QLineEdit *edit : {limitFirstLed, limitLastLed}) {
        connect(edit, &QLineEdit::editingFinished, this, &PdmStyleCurveLimitsWidget::validateDoubleLed);
        // textEdited comes only from the user's typing and not from setText, so showing a
        // formatted number does not mark it as changed.
        connect(edit, &QLineEdit::textEdited, this, &PdmStyleCurveLimitsWidget::doubleChanged);
    }
    connect(invChk, &QCheckBox::clicked, this, &PdmStyleCurveLimitsWidget::invClicked);
    if (workUnitCmb->lineEdit())
        connect(workUnitCmb->lineEdit(), &QLineEdit::editingFinished, this,
                &PdmStyleCurveLimitsWidget::workUnitChanged);
}

// Creates one table entry per dimension and reads the attributes into it. With no curve or index,
// a text curve or a sequential index, it stops early: the form is read-only, the styles stay null
// and the tables stay empty.
void PdmStyleCurveLimitsWidget::initStyle()
{
    sampleGrb->hide();
    m_unitCombo = new UnitComboBox(workUnitCmb, this, true, -1, true);
    QList<QString> units;
    if (m_isCurve) {
        if (!m_curve || m_curve.dynamicCast<PdmTextCurve>()) {
            setEditable(false);
            return;
        }
        // One unit is added per dimension, so that the tables end up as long as the styles'
        // dimension count. A curve of 3 dimensions gives 3 units.
        int count = 1;
        if (const auto multiple = m_curve.dynamicCast<PdmMultipleNumericCurve>()) {
            count = multiple->dimensions();
            for (int d = 0; d < count; ++d)
                units.append(multiple->unit(d).plainSymbol());
        } else if (const auto numeric = m_curve.dynamicCast<PdmNumericCurve>()) {
            units.append(numeric->unit().plainSymbol());
        } else if (const auto scripted = m_curve.dynamicCast<PdmScriptedNumericCurve>()) {
            units.append(scripted->unit().plainSymbol());
        } else {
            // A curve of another kind has no known unit. The empty text makes loadStyle disable
            // the unit field.
            units.append(QString());
        }
        m_objectStyle.reset(new PdmStyleObject<PdmCurve>(m_curve, QString(), QString(), nullptr, count, false));
        m_inheritedStyle.reset(new PdmStyleObject<PdmCurve>(m_curve, QString(), QString(), nullptr, count, true));
    } else {
        backupGrb->hide();
        scaleGrb->hide();
        limitFirstLbl->setText(tr("Topo:"));
        limitLastLbl->setText(tr("Base:"));
        if (!m_index || m_index.dynamicCast<PdmSequentialIndex>()) {
            setEditable(false);
            return;
        }
        if (const auto numeric = m_index.dynamicCast<PdmNumericIndex>())
            units.append(numeric->unit().plainSymbol());
        else if (const auto interval = m_index.dynamicCast<PdmIntervalIndex>())
            units.append(interval->unit().plainSymbol());
        else
            units.append(QString());
        m_objectStyle.reset(new PdmStyleObject<PdmIndex>(m_index, QString(), QString(), nullptr, 1, false));
        m_inheritedStyle.reset(new PdmStyleObject<PdmIndex>(m_index, QString(), QString(), nullptr, 1, true));
    }
    // The dimensions have to exist before the loop below, because fetchAttribute ignores a
    // dimension that is not in the tables.
    for (const QString &unit : units)
        addDimension({unit, {}});
    for (int d = 0; d < m_objectStyle->dimensionCount(); ++d) {
        for (int attribute : {digitsAttr, m_modeAttr, m_firstAttr, m_lastAttr, m_invAttr, unitAttr})
            fetchAttribute(attribute, d);
        // hasBackupAttr is not fetched, as applyStyle derives it from whether both backup limits
        // are present.
        if (m_isCurve)
            for (int attribute : {leftBackupAttr, rightBackupAttr, logAttr})
                fetchAttribute(attribute, d);
    }
}

void PdmStyleCurveLimitsWidget::setEditable(bool editable)
{
    m_readOnly = !editable;
    for (QGroupBox *box : {unitGrb, decimalGrb, limitsGrb, backupGrb, scaleGrb})
        box->setEnabled(editable);
}

// Also clears the marks, which on its own would make the fields look like the object's own.
// loadStyle therefore sets the marks again for the fields in use.
void PdmStyleCurveLimitsWidget::clearFields()
{
    m_unitCombo->setText(QString());
    for (QWidget *widget : std::initializer_list<QWidget *>{workUnitCmb, digitsLed, limitFirstLed, limitLastLed,
                                                            backupLeftLed, backupRightLed, invChk, logChk})
        widget->setStyleSheet(QString());
    invChk->setChecked(false);
    logChk->setChecked(false);
    for (QLineEdit *edit : {digitsLed, limitFirstLed, limitLastLed, backupLeftLed, backupRightLed})
        edit->clear();
}

// The calls do not nest: one with false unblocks the fields whatever came before. The unit combo's
// line edit is a separate object and is not blocked.
void PdmStyleCurveLimitsWidget::blockFieldSignals(bool block)
{
    for (QObject *object : std::initializer_list<QObject *>{workUnitCmb, invChk, logChk, manualRdb, autoRdb,
                                                            digitsLed, limitFirstLed, limitLastLed, backupLeftLed,
                                                            backupRightLed})
        object->blockSignals(block);
}

void PdmStyleCurveLimitsWidget::enableLimitFields(bool manual)
{
    limitFirstLed->setEnabled(manual);
    limitLastLed->setEnabled(manual);
    backupLeftLed->setEnabled(manual && m_isCurve);
    backupRightLed->setEnabled(manual && m_isCurve);
    // Inversion applies to automatic limits only; applyStyle removes it when the limits are
    // manual.
    invChk->setEnabled(!manual);
}

// Discards what was typed for the dimension shown before, unless validateData has already stored
// it. A negative or too large dimension, or a read-only form, leaves everything as it is.
void PdmStyleCurveLimitsWidget::loadStyle(int dimension)
{
    if (m_readOnly || dimension < 0 || dimension >= m_edited.size())
        return;
    m_currentDimension = dimension;
    // Without the block, checking a radio button would run changeMode, which marks the limits as
    // the object's own although the user changed nothing.
    blockFieldSignals(true);
    clearFields();
    // No number has been typed yet, so showDoubleValue takes the limits from the style values
    // until the user edits one.
    m_textEdited = false;
    m_editedDoubles.clear();
    m_editedDoubles.insert(m_firstAttr, {});
    m_editedDoubles.insert(m_lastAttr, {});
    if (m_isCurve) {
        m_editedDoubles.insert(leftBackupAttr, {});
        m_editedDoubles.insert(rightBackupAttr, {});
    }
    // The unit and the digits are loaded before the limits, because showDoubleValue formats its
    // numbers with both.
    int level = PdmStyle::BuiltInLevel;
    QVariant v = styleValue(unitAttr, &level, dimension);
    const QString unitText = v.isValid() ? v.toString() : QString();
    const QString objectUnit = m_edited.at(dimension).unit;
    if (!objectUnit.isEmpty()) {
        workUnitCmb->setEnabled(true);
        const int category = Unit(objectUnit).category();
        m_unitCombo->setCategory(category);
        m_unitCombo->setText(unitText);
        setUnitTextStyle(workUnitCmb, unitText, category, levelStyle(level));
    } else {
        workUnitCmb->setEnabled(false);
    }

    level = PdmStyle::BuiltInLevel;
    v = styleValue(digitsAttr, &level, dimension);
    if (v.isValid() && v.toInt() >= 0)
        digitsLed->setText(QString::number(v.toInt()));
    digitsLed->setStyleSheet(levelStyle(level));

    if (m_isCurve) {
        level = PdmStyle::BuiltInLevel;
        v = styleValue(logAttr, &level, dimension);
        logChk->setChecked(v.isValid() && v.toBool());
        logChk->setStyleSheet(levelStyle(level));
    }

    level = PdmStyle::BuiltInLevel;
    v = styleValue(m_modeAttr, &level, dimension);
    autoRdb->setStyleSheet(levelStyle(level));
    manualRdb->setStyleSheet(levelStyle(level));
    // A missing mode counts as automatic; only a stored false means manual.
    const bool manual = v.isValid() && !v.toBool();
    if (manual) {
        manualRdb->setChecked(true);
        showLimitFields();
    } else {
        autoRdb->setChecked(true);
        level = PdmStyle::BuiltInLevel;
        const QVariant inverted = styleValue(m_invAttr, &level, dimension);
        invChk->setChecked(inverted.isValid() && inverted.toBool());
        invChk->setStyleSheet(levelStyle(level));
    }
    enableLimitFields(manual);
    blockFieldSignals(false);
}

void PdmStyleCurveLimitsWidget::showLimitFields()
{
    showDoubleValue(limitFirstLed);
    showDoubleValue(limitLastLed);
    if (m_isCurve) {
        showDoubleValue(backupLeftLed);
        showDoubleValue(backupRightLed);
    }
}

// An object that is none of the other fields gives the first limit, so callers must pass one of
// the limit fields.
int PdmStyleCurveLimitsWidget::limitAttribute(QObject *edit) const
{
    if (edit == limitLastLed)
        return m_lastAttr;
    if (m_isCurve && edit == backupLeftLed)
        return leftBackupAttr;
    if (m_isCurve && edit == backupRightLed)
        return rightBackupAttr;
    return m_firstAttr;
}

// "3" gives 3 and sets valid. Empty text, "abc" or "-1" clear valid, and the returned number must
// then be ignored.
int PdmStyleCurveLimitsWidget::digits(bool *valid) const
{
    bool ok = false;
    const int count = digitsLed->text().trimmed().toInt(&ok);
    *valid = ok && count >= 0;
    return count;
}

void PdmStyleCurveLimitsWidget::showDoubleValue(QLineEdit *edit)
{
    const int attribute = limitAttribute(edit);
    EditedDouble &typed = m_editedDoubles[attribute];
    QVariant value;
    int level = PdmStyle::BuiltInLevel;
    if (!typed.changed) {
        value = styleValue(attribute, &level, m_currentDimension);
    } else {
        level = PdmStyle::ObjectLevel;
        // The text is read only when this field has just been edited. editingFinished also comes
        // when the focus leaves an unedited field, and reading the rounded 1.23 then would lose
        // the typed 1.2345.
        if (m_textEdited && edit == sender()) {
            double number = 0.0;
            // Text that is not a number gives an invalid value, so the field is shown empty but
            // still counts as changed.
            typed.value = qtReadNumber(edit->text(), &number) ? QVariant(number) : QVariant();
            m_textEdited = false;
        }
        value = typed.value;
    }
    QString text;
    if (value.isValid()) {
        bool fixed = false;
        const int count = digits(&fixed);
        // A valid digit count fixes the decimals; otherwise the format depends on the chosen unit.
        text = fixed ? QString::number(value.toDouble(), 'f', count)
                     : PdmStyleUtils::formatValue(value.toDouble(), m_unitCombo->unit(), PdmSharedSemantic());
    }
    edit->setText(text);
    edit->setStyleSheet(levelStyle(level));
}

// Runs on each keystroke and only notes the change; the text is read when editing finishes.
void PdmStyleCurveLimitsWidget::doubleChanged()
{
    m_editedDoubles[limitAttribute(sender())].changed = true;
    m_textEdited = true;
}

void PdmStyleCurveLimitsWidget::validateDoubleLed()
{
    if (auto *edit = qobject_cast<QLineEdit *>(sender()))
        showDoubleValue(edit);
    // showDoubleValue has just set this field's mark, so the group has to be brought into line
    // again.
    syncLimitsMarks();
}

// Numbers typed earlier stay in m_editedDoubles, so going to automatic and back to manual shows
// them again although the fields were cleared in between.
void PdmStyleCurveLimitsWidget::changeMode(bool manual)
{
    if (!validDimension(m_currentDimension))
        return;
    // Clearing the marks of the buttons makes the mode the object's own, and syncLimitsMarks below
    // extends that to the fields of the new mode.
    autoRdb->setStyleSheet(QString());
    manualRdb->setStyleSheet(QString());
    enableLimitFields(manual);
    blockFieldSignals(true);
    if (manual) {
        manualRdb->setChecked(true);
        showLimitFields();
        invChk->setChecked(false);
        invChk->setStyleSheet(QString());
    } else {
        autoRdb->setChecked(true);
        // The box was unchecked and disabled in manual mode, so its state comes back from the
        // table and not from the widget.
        int level = PdmStyle::BuiltInLevel;
        const QVariant inverted = styleValue(m_invAttr, &level, m_currentDimension);
        invChk->setChecked(inverted.isValid() && inverted.toBool());
        invChk->setStyleSheet(levelStyle(level));
        for (QLineEdit *edit : {limitFirstLed, limitLastLed, backupLeftLed, backupRightLed}) {
            edit->clear();
            edit->setStyleSheet(QString());
        }
    }
    syncLimitsMarks();
    blockFieldSignals(false);
}

// Rewrites "02" as "2" and empties the field if the text is not a valid count. The mark is cleared
// only if this differs from the stored value, and emptying a field that had a stored value is such
// a difference.
void PdmStyleCurveLimitsWidget::changeDigits()
{
    if (!validDimension(m_currentDimension))
        return;
    const LevelValue stored = edited(digitsAttr);
    bool valid = false;
    const int count = digits(&valid);
    if (valid) {
        digitsLed->setText(QString::number(count));
        if (!stored.value.isValid() || stored.value.toInt() != count)
            digitsLed->setStyleSheet(QString());
    } else {
        digitsLed->clear();
        if (stored.value.isValid())
            digitsLed->setStyleSheet(QString());
    }
    // The limits are redrawn with the new count. This gives each one the mark of its own level
    // again, so the marks must be synchronised afterwards.
    showLimitFields();
    syncLimitsMarks();
}

void PdmStyleCurveLimitsWidget::workUnitChanged()
{
    if (!validDimension(m_currentDimension))
        return;
    // Without a digit count the limits are formatted with the unit, so they have to be redrawn.
    // With a count their text does not depend on it.
    if (digitsLed->text().trimmed().isEmpty())
        changeDigits();
    const LevelValue stored = edited(unitAttr);
    const QString text = m_unitCombo->text();
    if ((!stored.value.isValid() && !text.isEmpty()) || (stored.value.isValid() && stored.value.toString() != text))
        setUnitTextStyle(workUnitCmb, text, Unit(m_edited.at(m_currentDimension).unit).category(), QString());
}

void PdmStyleCurveLimitsWidget::invClicked(bool checked)
{
    if (!validDimension(m_currentDimension))
        return;
    const LevelValue stored = edited(m_invAttr);
    // Only a state that differs from the stored one, or that has none stored, is marked as the
    // object's own. Clicking twice leaves the mark in place.
    if (!(stored.value.isValid() && stored.value.toBool() == checked))
        invChk->setStyleSheet(QString());
    syncLimitsMarks();
}

// The logarithmic scale is marked by itself and does not belong to the limits group, so no
// synchronising is needed.
void PdmStyleCurveLimitsWidget::logClicked(bool checked)
{
    if (!validDimension(m_currentDimension))
        return;
    const LevelValue stored = edited(logAttr);
    if (!(stored.value.isValid() && stored.value.toBool() == checked))
        logChk->setStyleSheet(QString());
}

// Makes the group the object's own if one of its fields already is, and tells whether it is.
// Typing only the right limit in manual mode thus marks the mode buttons and the left limit too.
bool PdmStyleCurveLimitsWidget::syncLimitsMarks()
{
    bool own = isOwn(manualRdb) || isOwn(autoRdb);
    QList<QWidget *> group{manualRdb, autoRdb};
    // Only the fields of the current mode count. Those of the other mode were cleared and carry no
    // mark, so they would look like the object's own.
    if (autoRdb->isChecked()) {
        own = own || isOwn(invChk);
        group.append(invChk);
    } else {
        QList<QWidget *> fields{limitFirstLed, limitLastLed};
        if (m_isCurve)
            fields << backupLeftLed << backupRightLed;
        for (QWidget *field : fields)
            own = own || isOwn(field);
        group.append(fields);
    }
    if (own)
        for (QWidget *widget : group)
            widget->setStyleSheet(QString());
    return own;
}

// An inherited value that is shown unchanged keeps its level and is not copied to the object. If
// the field is marked as own, the value is stored at ObjectLevel even when it equals the inherited
// one.
void PdmStyleCurveLimitsWidget::collect(int attribute, const QVariant &value, QWidget *widget)
{
    const LevelValue stored = edited(attribute);
    if (!stored.value.isValid() || stored.value != value || isOwn(widget))
        setEdited(attribute, value);
}

// A limit the user did not type keeps its stored number and only moves up to ObjectLevel, so
// rounding in the field does not alter it.
void PdmStyleCurveLimitsWidget::commitDouble(int attribute)
{
    LevelValue cell = edited(attribute);
    cell.level = PdmStyle::ObjectLevel;
    const EditedDouble typed = m_editedDoubles.value(attribute);
    if (typed.changed)
        cell.value = typed.value;
    m_edited[m_currentDimension].values.insert(attribute, cell);
}

// The checks come before the first change to the edited table, so a rejected form leaves the table
// as it was. A read-only form passes with nothing stored, and an invalid dimension fails without a
// message.
bool PdmStyleCurveLimitsWidget::validateData(QString &errorMsg)
{
    if (m_readOnly)
        return true;
    if (!validDimension(m_currentDimension))
        return false;
    const QString objectUnit = m_edited.at(m_currentDimension).unit;
    // An object without a unit cannot be shown in one, so leftover text is dropped instead of
    // being reported.
    if (objectUnit.isEmpty() && !m_unitCombo->text().isEmpty())
        m_unitCombo->setText(QString());
    const QString viewText = m_unitCombo->text().trimmed();
    if (!viewText.isEmpty()) {
        const Unit view(viewText);
        const Unit own(objectUnit);
        // Units fit if they share a category other than 0. Category 0 on both sides is no proof
        // that they belong together, so the symbols must then be equal.
        const bool fits = (view.category() != 0 && view.category() == own.category())
                          || (view.category() == 0 && own.category() == 0 && view.plainSymbol() == own.plainSymbol());
        if (!fits) {
            errorMsg = (m_isCurve ? tr("A unidade de visualização padrão \"%1\" é incompatível com a unidade da curva.")
                                  : tr("A unidade de visualização padrão \"%1\" é incompatível com a unidade do índice."))
                           .arg(m_unitCombo->text());
            return false;
        }
    }
    const bool manual = manualRdb->isChecked();
    if (manual) {
        if (limitFirstLed->text().trimmed().isEmpty()) {
            errorMsg = m_isCurve ? tr("Campo \"Limites: Esquerda\" não preenchido.")
                                 : tr("Campo \"Limites: Topo\" não preenchido.");
            return false;
        }
        if (limitLastLed->text().trimmed().isEmpty()) {
            errorMsg = m_isCurve ? tr("Campo \"Limites: Direita\" não preenchido.")
                                 : tr("Campo \"Limites: Base\" não preenchido.");
            return false;
        }
        // True when exactly one backup limit is filled. Both empty is accepted and means no
        // backup.
        if (m_isCurve && backupLeftLed->text().trimmed().isEmpty() != backupRightLed->text().trimmed().isEmpty()) {
            errorMsg = tr("Para incluir um backup, ambos os limites devem estar preenchidos.");
            return false;
        }
    }
    // An empty unit or digit field removes the entry, so applyStyle will remove the object's own
    // value.
    if (viewText.isEmpty())
        removeEdited(unitAttr);
    else
        collect(unitAttr, viewText, workUnitCmb);
    bool validDigits = false;
    const int count = digits(&validDigits);
    if (validDigits)
        collect(digitsAttr, count, digitsLed);
    else
        removeEdited(digitsAttr);
    if (m_isCurve)
        collect(logAttr, logChk->isChecked(), logChk);
    // If no field of the group is the object's own, its entries are left alone and stay inherited.
    if (syncLimitsMarks()) {
        setEdited(m_modeAttr, autoRdb->isChecked());
        if (!manual) {
            setEdited(m_invAttr, invChk->isChecked());
            // The values of the mode not in use are removed, so that the table does not hold
            // manual limits beside an automatic mode.
            for (int attribute : {m_firstAttr, m_lastAttr})
                removeEdited(attribute);
            if (m_isCurve) {
                removeEdited(leftBackupAttr);
                removeEdited(rightBackupAttr);
            }
        } else {
            commitDouble(m_firstAttr);
            commitDouble(m_lastAttr);
            if (m_isCurve) {
                if (backupLeftLed->text().trimmed().isEmpty() || backupRightLed->text().trimmed().isEmpty()) {
                    removeEdited(leftBackupAttr);
                    removeEdited(rightBackupAttr);
                } else {
                    commitDouble(leftBackupAttr);
                    commitDouble(rightBackupAttr);
                }
            }
            removeEdited(m_invAttr);
        }
    }
    return true;
}

// Tells whether a dimension's limits belong to the object, looking only at the attributes its mode
// uses. Inherited automatic limits with the object's own inversion count as defined; an own first
// limit left beside an automatic mode does not.
bool PdmStyleCurveLimitsWidget::limitsDefinedOnObject(int dimension) const
{
    if (dimension < 0 || dimension >= m_edited.size())
        return false;
    const auto &values = m_edited.at(dimension).values;
    const auto isObject = [&values](int attribute) {
        // value() returns a default cell for a missing attribute, so contains() is needed to rule
        // that cell out.
        return values.value(attribute).level == PdmStyle::ObjectLevel && values.contains(attribute);
    };
    if (isObject(m_modeAttr))
        return true;
    const QVariant mode = values.value(m_modeAttr).value;
    if (mode.isValid() && !mode.toBool())
        return isObject(m_firstAttr) || isObject(m_lastAttr)
               || (m_isCurve && (isObject(leftBackupAttr) || isObject(rightBackupAttr)));
    return isObject(m_invAttr);
}

// Writes every dimension, not just the one shown, and reads only the edited table, never the
// fields. Nothing is written if the table and the style differ in their number of dimensions.
void PdmStyleCurveLimitsWidget::applyStyle()
{
    if (m_readOnly || !m_objectStyle || m_edited.size() != m_objectStyle->dimensionCount())
        return;
    const auto remove = [this](int attribute, int d) {
        m_objectStyle->removeIndexedAttributeValue(PdmStyle::Style(attribute), PdmStyle::ObjectLevel, d);
    };
    const auto write = [this](int attribute, const QVariant &value, int d) {
        m_objectStyle->setIndexedAttributeValue(PdmStyle::Style(attribute), value, PdmStyle::ObjectLevel, d);
    };
    for (int d = 0; d < m_edited.size(); ++d) {
        applyAttribute(unitAttr, d);
        applyAttribute(digitsAttr, d);
        if (m_isCurve)
            applyAttribute(logAttr, d);
        const auto &values = m_edited.at(d).values;
        // The group is written whole or removed whole, so the object does not mix its own mode
        // with inherited limits.
        if (limitsDefinedOnObject(d)) {
            const QVariant mode = values.value(m_modeAttr).value;
            if (mode.isValid() && !mode.toBool()) {
                write(m_modeAttr, false, d);
                write(m_firstAttr, values.value(m_firstAttr).value, d);
                write(m_lastAttr, values.value(m_lastAttr).value, d);
                if (m_isCurve) {
                    const QVariant left = values.value(leftBackupAttr).value;
                    const QVariant right = values.value(rightBackupAttr).value;
                    // The backup flag is derived here: both limits present writes true with the
                    // two numbers, and one missing removes the flag and both limits.
                    if (left.isValid() && right.isValid()) {
                        write(hasBackupAttr, true, d);
                        write(leftBackupAttr, left, d);
                        write(rightBackupAttr, right, d);
                    } else {
                        for (int attribute : {hasBackupAttr, leftBackupAttr, rightBackupAttr})
                            remove(attribute, d);
                    }
                }
                remove(m_invAttr, d);
            } else {
                write(m_modeAttr, true, d);
                // A missing inversion converts to false and is written as such.
                write(m_invAttr, values.value(m_invAttr).value.toBool(), d);
                remove(m_firstAttr, d);
                remove(m_lastAttr, d);
                if (m_isCurve)
                    for (int attribute : {hasBackupAttr, leftBackupAttr, rightBackupAttr})
                        remove(attribute, d);
            }
        } else {
            // Nothing of the group is the object's own, so its values are taken off the object and
            // the inherited ones apply.
            for (int attribute : {m_modeAttr, m_firstAttr, m_lastAttr, m_invAttr})
                remove(attribute, d);
            if (m_isCurve)
                for (int attribute : {hasBackupAttr, leftBackupAttr, rightBackupAttr})
                    remove(attribute, d);
        }
    }
}
