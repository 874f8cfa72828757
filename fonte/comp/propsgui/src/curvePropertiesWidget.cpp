/*
 * Edits the general properties of one or more curves through working copies and turns the
 * differences into undo commands. loadProperties() makes one working curve per real curve, fills
 * the fields with common values or a placeholder, and decides which fields are shown. The unit,
 * semantic, type and dimension edits go to the working curves, while name, description and null
 * value stay in their fields until apply. checkProperties() must run before applyProperties(),
 * since it moves the typed unit into the working curves and rejects a null value that is not a
 * number. Which widgets are hidden serves as shared state: later methods read it to know which
 * fields count.
 */
#include "curvePropertiesWidget.h"

#include "callStack.h"
#include "curveMultipleTableModel.h"
#include "spsNumberText.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmStyleUtils.h"
#include "pdmuCurveCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuTexts.h"
#include "pdmuUpdGeneralPropertiesCommand.h"
#include "project.h"
#include "qtNumberText.h"
#include "selectSemanticDlg.h"
#include "semanticRows.h"
#include "unitComboBox.h"
#include "unitDelegate.h"
#include "qtItemViewUtils.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>
#include <QVector>

namespace {
// Working curves are never registered.
const PdmId tempCurveId(0xFFFFFFFF);
// Stands in as the null value when converted text yields no usable number of its own.
const double defaultNaValue = -99999.0;

QLabel *curveLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QRadioButton *curveRadio(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QRadioButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// For a multidimensional curve this is the unit of the first dimension only, and an empty Unit
// when it has no dimensions. A text curve also gets an empty Unit.
Unit curveUnit(const PdmSharedCurve &curve)
{
    if (const auto numeric = pdmCast<PdmNumericCurve>(curve))
        return numeric->unit();
    if (const auto scripted = pdmCast<PdmScriptedNumericCurve>(curve))
        return scripted->unit();
    if (const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve))
        return multiple->dimensions() > 0 ? multiple->unit(0) : Unit();
    return Unit();
}

// The working curve carries name, unit and semantic but no samples. Null values are copied just
// for multidimensional curves, whose table edits them in place; for the other kinds the null value
// is read from its field when changes are applied. The curve must not be null.
PdmSharedCurve tempCurveOf(const PdmSharedCurve &curve)
{
    PdmSharedCurve temp;
    switch (curve->type()) {
    case PdmCurve::NumericCurveType: {
        auto numeric = QSharedPointer<PdmNumericCurve>::create(curve->name(), tempCurveId);
        numeric->setUnit(pdmCast<PdmNumericCurve>(curve)->unit());
        temp = numeric;
        break;
    }
    case PdmCurve::TextCurveType:
        temp = QSharedPointer<PdmTextCurve>::create(curve->name(), tempCurveId);
        break;
    case PdmCurve::ScriptedNumericCurveType: {
        auto scripted = QSharedPointer<PdmScriptedNumericCurve>::create(curve->name(), tempCurveId);
        scripted->setUnit(pdmCast<PdmScriptedNumericCurve>(curve)->unit());
        temp = scripted;
        break;
    }
    // Whatever is not numeric, text or scripted is taken as multidimensional here, and the cast
    // result is used without a test.
    default: {
        const auto source = pdmCast<PdmMultipleNumericCurve>(curve);
        auto multiple = QSharedPointer<PdmMultipleNumericCurve>::create(source->dimensions(), curve->name(), tempCurveId);
        for (int d = 0; d < source->dimensions(); ++d) {
            multiple->setNaValue(d, source->hasNa(d), source->naValue(d));
            multiple->setDimName(d, source->dimName(d));
            multiple->setUnit(d, source->unit(d));
        }
        temp = multiple;
        break;
    }
    }
    temp->setSemantic(curve->semantic());
    return temp;
}

// The rows of a curve's values, -1 for a kind without any.
qsizetype curveRows(const PdmSharedCurve &curve)
{
    if (const auto numeric = pdmCast<PdmNumericCurve>(curve))
        return numeric->size();
    if (const auto text = pdmCast<PdmTextCurve>(curve))
        return text->size();
    if (const auto scripted = pdmCast<PdmScriptedNumericCurve>(curve))
        return scripted->size();
    return -1;
}

// The values load and fill the group's rows: a replacement of another length would break it.
bool loadForConversion(const PdmSharedCurve &curve)
{
    if (!curve->loadData())
        return false;
    const PdmSharedCurveGroup group = curve->group();
    // A curve without a group or index has no row count to match, so loading is enough. With an
    // index of 100 values, a curve that loads 98 rows is refused.
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    return !index || curveRows(curve) == index->numValues();
}

bool isLithologySemantic(const PdmSharedSemantic &semantic)
{
    return semantic && (semantic->tag() == lithologyExternalDataTag() || semantic->tag() == lithologyInternalCodeTag());
}
} // namespace

// Creates all the widgets first and calls loadProperties() last, because that call fills them and
// picks the ones to show.
CurvePropertiesWidget::CurvePropertiesWidget(Project *project, const QList<PdmSharedCurve> &curves,
                                             PdmuUndoCommand *command, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_project(project), m_command(command), m_differentValues(PdmuDifferentValuesText()),
      m_curves(curves)
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::CurvePropertiesWidget");
    setObjectName(QStringLiteral("CurvePropertiesWidget"));
    setWindowTitle(tr("Form"));
    resize(439, 437);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    QLabel *nameLabel = curveLabel(tr("Nome:"), "label", this);
    nameLabel->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    grid->addWidget(nameLabel, 0, 0);
    nameLed = new QLineEdit(this);
    nameLed->setObjectName(QStringLiteral("nameLed"));
    nameLed->setReadOnly(true);
    grid->addWidget(nameLed, 0, 1, 1, 2);
    grid->addWidget(curveLabel(tr("Descrição:"), "label_4", this), 1, 0);
    descriptionTed = new QPlainTextEdit(this);
    descriptionTed->setObjectName(QStringLiteral("descriptionTed"));
    grid->addWidget(descriptionTed, 1, 1, 1, 2);
    grid->addWidget(curveLabel(tr("Tipo:"), "label_2", this), 2, 0);
    auto *kinds = new QGridLayout();
    kinds->setObjectName(QStringLiteral("gridLayout_2"));
    multipleTypesLbl = curveLabel(m_differentValues, "multipleTypesLbl", this);
    numericTypeRdb = curveRadio(tr("Numérico"), "numericTypeRdb", this);
    textTypeRdb = curveRadio(tr("Texto"), "textTypeRdb", this);
    scriptedTypeRdb = curveRadio(tr("Numérico Calculado"), "scriptedTypeRdb", this);
    dimensionalTypeRdb = curveRadio(tr("Numérico N-Dimensional"), "dimensionalTypeRdb", this);
    kinds->addWidget(multipleTypesLbl, 0, 0);
    kinds->addWidget(numericTypeRdb, 0, 1);
    kinds->addWidget(textTypeRdb, 0, 2);
    kinds->addWidget(scriptedTypeRdb, 1, 1);
    kinds->addWidget(dimensionalTypeRdb, 1, 2);
    grid->addLayout(kinds, 2, 1, 1, 2);
    nullValueLbl = curveLabel(tr("Valor nulo:"), "nullValueLbl", this);
    grid->addWidget(nullValueLbl, 3, 0);
    nullValueLed = new QLineEdit(this);
    nullValueLed->setObjectName(QStringLiteral("nullValueLed"));
    grid->addWidget(nullValueLed, 3, 1, 1, 2);
    unitLbl = curveLabel(tr("Unidade:"), "unitLbl", this);
    grid->addWidget(unitLbl, 4, 0);
    unitCmb = new QComboBox(this);
    unitCmb->setObjectName(QStringLiteral("unitCmb"));
    unitCmb->setEditable(true);
    unitCmb->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(unitCmb, 4, 1, 1, 2);
    grid->addWidget(curveLabel(tr("Semântica:"), "label_3", this), 5, 0);
    semanticLed = new QLineEdit(this);
    semanticLed->setObjectName(QStringLiteral("semanticLed"));
    semanticLed->setReadOnly(true);
    grid->addWidget(semanticLed, 5, 1);
    semanticBtn = new QPushButton(this);
    semanticBtn->setObjectName(QStringLiteral("semanticBtn"));
    semanticBtn->setIcon(QIcon(QStringLiteral(":/globalData/icons/globalDataSemantic.png")));
    grid->addWidget(semanticBtn, 5, 2);
    multipleCurveGrb = new QGroupBox(tr("Dimensões"), this);
    multipleCurveGrb->setObjectName(QStringLiteral("multipleCurveGrb"));
    auto *tableLayout = new QVBoxLayout(multipleCurveGrb);
    tableLayout->setObjectName(QStringLiteral("verticalLayout"));
    multipleCurveTbl = new QTableView(multipleCurveGrb);
    multipleCurveTbl->setObjectName(QStringLiteral("multipleCurveTbl"));
    multipleCurveTbl->horizontalHeader()->setStretchLastSection(true);
    tableLayout->addWidget(multipleCurveTbl);
    grid->addWidget(multipleCurveGrb, 6, 0, 1, 3);
    warningLbl = curveLabel(tr("<html><head/><body><p><br/>Curvas de diferentes dimensões foram selecionadas. "
                               "Alterações nos campos Unidade e Valor nulo serão aplicadas a todas "
                               "dimensões.</p></body></html>"),
                            "warningLbl", this);
    warningLbl->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    warningLbl->setWordWrap(true);
    grid->addWidget(warningLbl, 7, 0, 1, 3);
    QWidget *order[] = {nameLed,       descriptionTed, numericTypeRdb, textTypeRdb, scriptedTypeRdb,
                        dimensionalTypeRdb, nullValueLed, unitCmb, semanticLed, semanticBtn, multipleCurveTbl};
    // Links each widget to the one before it, so the array order is the tab order; starting at 1
    // keeps order[i - 1] inside the array.
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Both start hidden and loadProperties() shows at most one of them. The group box's hidden
    // state later tells checkProperties() and applyProperties() whether the table is in use.
    multipleCurveGrb->hide();
    warningLbl->hide();
    loadProperties();
}

CurvePropertiesWidget::~CurvePropertiesWidget()
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::~CurvePropertiesWidget");
}

// One pass over the curves collects the distinct values of each property in sets; the size of a
// set then tells whether the curves agree. The fields are filled from those sets, and the
// resulting texts are kept as the baseline that later decides what counts as edited.
void CurvePropertiesWidget::loadProperties()
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::loadProperties");
    m_unitComboBox = new UnitComboBox(unitCmb, this, true, 0, false);
    m_unitComboBox->setText(QString());
    QSet<PdmSharedCurveGroup> groups;
    QSet<QString> names, descriptions, units, naTexts;
    QSet<int> kinds, dimensionCounts;
    QSet<PdmSharedSemantic> semantics;
    QList<QPair<PdmSharedCurve, double>> naValues;
    QList<QSharedPointer<PdmMultipleNumericCurve>> multipleTemps;
    bool missingNa = false, textMissingNa = false;
    int textCount = 0, multipleCount = 0;
    for (const PdmSharedCurve &curve : std::as_const(m_curves)) {
        groups.insert(curve->group());
        names.insert(curve->name());
        kinds.insert(curve->type());
        semantics.insert(curve->semantic());
        descriptions.insert(curve->description());
        const PdmSharedCurve temp = tempCurveOf(curve);
        // Working curves are appended in the order of m_curves, and the apply methods pair the two
        // lists by position. Code that rebuilds m_tempCurves has to keep that order and length.
        m_tempCurves.append(temp);
        switch (curve->type()) {
        case PdmCurve::NumericCurveType:
        case PdmCurve::ScriptedNumericCurveType: {
            units.insert(curveUnit(curve).symbol());
            const auto numeric = pdmCast<PdmNumericCurve>(curve);
            const auto scripted = pdmCast<PdmScriptedNumericCurve>(curve);
            // The scripted cast is used only when the numeric one gives null, so one branch serves
            // both kinds.
            const bool hasNa = numeric ? numeric->hasNa() : scripted->hasNa();
            if (hasNa)
                naValues.append(qMakePair(curve, numeric ? numeric->naValue() : scripted->naValue()));
            else
                missingNa = true;
            break;
        }
        case PdmCurve::TextCurveType: {
            ++textCount;
            const auto text = pdmCast<PdmTextCurve>(curve);
            if (text->hasNa())
                naTexts.insert(text->naValue());
            else
                textMissingNa = true;
            break;
        }
        default: {
            ++multipleCount;
            const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve);
            dimensionCounts.insert(multiple->dimensions());
            // Each dimension counts as a value of its own: a single curve with units "m" and "s"
            // already makes the common unit mixed.
            for (int d = 0; d < multiple->dimensions(); ++d) {
                units.insert(multiple->unit(d).symbol());
                if (multiple->hasNa(d))
                    naValues.append(qMakePair(curve, multiple->naValue(d)));
                else
                    missingNa = true;
            }
            // The table gets the working curves, not the real ones. Its edits therefore stay out
            // of the real curves until applyMultipleCurveProperties() compares the two.
            multipleTemps.append(pdmCast<PdmMultipleNumericCurve>(temp));
            break;
        }
        }
    }
    // A text curve has no unit, so one in the selection hides the unit field. When text is mixed
    // with other kinds, the null value field goes too, as one entry would have to serve both as
    // text and as number.
    if (textCount > 0) {
        unitLbl->hide();
        unitCmb->hide();
        if (textCount != m_curves.size()) {
            nullValueLbl->hide();
            nullValueLed->hide();
        }
    } else if (multipleCount > 0) {
        // The table needs curves that are all multidimensional with the same number of dimensions,
        // because its rows stand for the same dimension in each of them. Two curves of 3
        // dimensions get the table; curves of 2 and 3, or a multidimensional curve next to a
        // numeric one, get the warning and the single fields.
        if (multipleCount == m_curves.size() && dimensionCounts.size() == 1) {
            unitLbl->hide();
            unitCmb->hide();
            nullValueLbl->hide();
            nullValueLed->hide();
            multipleCurveGrb->show();
            m_dimensionsModel = new CurveMultipleTableModel(multipleTemps, m_differentValues, this);
            connect(m_dimensionsModel, &CurveMultipleTableModel::valueRefused, this, [this](const QString &message) {
                showAfterEdit(this, [this, message]() { QMessageBox::warning(this, tr("Erro..."), message, QMessageBox::Ok); });
            });
            multipleCurveTbl->setModel(m_dimensionsModel);
            multipleCurveTbl->setItemDelegateForColumn(1, new UnitDelegate(this));
        } else {
            warningLbl->show();
        }
    }
    nameLed->setText(PdmuCommonValueText(names));
    // The name can be edited only when every curve has a group of its own, since one name given to
    // two curves of a group would clash. Two curves of one group give one distinct group against
    // two curves, so the field is read-only. Curves without a group share one null entry in the
    // set.
    nameLed->setReadOnly(groups.size() != m_curves.size());
    m_initialName = nameLed->text();
    descriptionTed->setPlainText(PdmuCommonValueText(descriptions));

    // All buttons are disabled and then the one allowed conversion is enabled: numeric to text,
    // text to numeric or scripted to numeric. The button of the present kind stays disabled, and a
    // multidimensional curve has no conversion at all.
    for (QRadioButton *button : {numericTypeRdb, textTypeRdb, scriptedTypeRdb, dimensionalTypeRdb})
        button->setEnabled(false);
    if (kinds.size() == 1) {
        multipleTypesLbl->hide();
        switch (*kinds.cbegin()) {
        case PdmCurve::NumericCurveType:
            numericTypeRdb->setChecked(true);
            textTypeRdb->setEnabled(true);
            break;
        case PdmCurve::TextCurveType:
            textTypeRdb->setChecked(true);
            numericTypeRdb->setEnabled(true);
            break;
        case PdmCurve::ScriptedNumericCurveType:
            scriptedTypeRdb->setChecked(true);
            numericTypeRdb->setEnabled(true);
            break;
        default:
            dimensionalTypeRdb->setChecked(true);
            break;
        }
    } else {
        // With several kinds selected no button could be right, so only the label with the
        // placeholder remains.
        for (QRadioButton *button : {numericTypeRdb, textTypeRdb, scriptedTypeRdb, dimensionalTypeRdb})
            button->hide();
    }
    // isHidden() reports an explicit hide(), whereas isVisible() would still be false here because
    // the dialog has not been shown yet.
    if (!unitCmb->isHidden())
        m_unitComboBox->setText(PdmuCommonValueText(units));
    semanticLed->setText(PdmuCommonNameText(semantics));
    if (!nullValueLed->isHidden()) {
        if (textCount == m_curves.size()) {
            // No null text at all gives a blank field. A single common text is shown unless some
            // curves lack a null value; if that common text is itself empty, the field stays
            // blank, since both cases look the same.
            if (naTexts.isEmpty())
                nullValueLed->setText(QString());
            else if (naTexts.size() == 1)
                nullValueLed->setText(textMissingNa && !naTexts.cbegin()->isEmpty() ? m_differentValues
                                                                                     : *naTexts.cbegin());
            else
                nullValueLed->setText(m_differentValues);
        } else {
            nullValueLed->setText(commonNaValueText(m_differentValues, missingNa, naValues));
        }
        // The baseline is what the field shows, not the stored number, so editedNaValue() can tell
        // an edit from an untouched field by comparing texts.
        m_initialNaText = nullValueLed->text();
    }
    // Read back from the editor instead of from the curve, because the editor normalizes line
    // breaks and a direct comparison could report a change nobody made.
    m_initialDescription = descriptionTed->toPlainText();
    // clicked is sent for user actions and not for setChecked(), so selecting the present kind in
    // code does not start a conversion.
    connect(semanticBtn, &QPushButton::clicked, this, &CurvePropertiesWidget::openSemanticDlg);
    connect(numericTypeRdb, &QRadioButton::clicked, this, &CurvePropertiesWidget::changeTempCurvesToNumeric);
    connect(textTypeRdb, &QRadioButton::clicked, this, &CurvePropertiesWidget::changeTempCurvesToText);
}

// Rebuilds the unit field from the working curves, counting each dimension of a multidimensional
// curve and skipping text curves, which have no unit to add.
void CurvePropertiesWidget::updateUnitText()
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::updateUnitText");
    if (unitCmb->isHidden())
        return;
    QSet<QString> symbols;
    for (const PdmSharedCurve &temp : std::as_const(m_tempCurves)) {
        if (const auto multiple = pdmCast<PdmMultipleNumericCurve>(temp)) {
            for (int d = 0; d < multiple->dimensions(); ++d)
                symbols.insert(multiple->unit(d).symbol());
        } else if (temp->type() != PdmCurve::TextCurveType) {
            symbols.insert(curveUnit(temp).symbol());
        }
    }
    m_unitComboBox->setText(PdmuCommonValueText(symbols));
}

void CurvePropertiesWidget::applyUnitToTempCurves()
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::applyUnitToTempCurves");
    // The placeholder is not a unit: without this test, an untouched field over curves in "m" and
    // "ft" would give both the same parsed text. A hidden field has no say either.
    if (unitCmb->isHidden() || m_unitComboBox->text() == m_differentValues)
        return;
    const Unit unit = m_unitComboBox->unit();
    for (const PdmSharedCurve &temp : std::as_const(m_tempCurves)) {
        if (const auto numeric = pdmCast<PdmNumericCurve>(temp)) {
            numeric->setUnit(unit);
        } else if (const auto scripted = pdmCast<PdmScriptedNumericCurve>(temp)) {
            scripted->setUnit(unit);
        } else if (const auto multiple = pdmCast<PdmMultipleNumericCurve>(temp)) {
            // The single field stands for all dimensions, so each one receives the unit, as the
            // warning label announces.
            for (int d = 0; d < multiple->dimensions(); ++d)
                multiple->setUnit(d, unit);
        }
    }
}

void CurvePropertiesWidget::updateSemanticText()
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::updateSemanticText");
    QSet<PdmSharedSemantic> semantics;
    for (const PdmSharedCurve &temp : std::as_const(m_tempCurves))
        semantics.insert(temp->semantic());
    semanticLed->setText(PdmuCommonNameText(semantics));
}

void CurvePropertiesWidget::openSemanticDlg()
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::openSemanticDlg");
    // A unit just typed is still only in the field. It has to reach the working curves before the
    // rows are built from them, or the dialog would start from the old unit.
    applyUnitToTempCurves();
    SemanticRows rows;
    bool textPresent = false;
    for (const PdmSharedCurve &temp : std::as_const(m_tempCurves)) {
        // One curve with a system semantic blocks the dialog for the whole selection, and the
        // working semantics stay as they are.
        if (temp->semantic() && temp->semantic()->systemUseOnly()) {
            QMessageBox::warning(this, tr("Aviso"),
                                 tr("Ao menos uma curva está associada a uma semântica de uso exclusivo do sistema. "
                                    "Essa associação não pode ser desfeita."),
                                 QMessageBox::Ok);
            return;
        }
        textPresent = textPresent || temp->type() == PdmCurve::TextCurveType;
        editCurveSemantic(temp, rows.names, rows.samples, rows.units, rows.semantics);
    }
    PdmDataManager *dm = m_project ? m_project->dataManager() : nullptr;
    SelectSemanticDlg dialog(dm ? dm->semanticManager() : nullptr, rows.names, rows.samples, rows.units,
                             rows.semantics, 1, this);
    if (textPresent)
        dialog.disableUnitAssociation();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Row i belongs to the working curve at i, as the loop that filled the rows walked the same
    // list in the same order. A cancelled dialog returns before this point and leaves the
    // semantics alone.
    for (int i = 0; i < m_tempCurves.size(); ++i)
        applyCurveSemantic(m_tempCurves.at(i), i, rows.units, rows.semantics, nullptr);
    // The dialog works on units as well as semantics, so both fields are refreshed from the
    // working curves.
    updateUnitText();
    updateSemanticText();
}

// Replaces every working curve with a numeric one; the real curves are untouched until apply.
// applyCurveProperties() recognizes the conversion by the differing kinds of the real and the
// working curve at the same position.
void CurvePropertiesWidget::changeTempCurvesToNumeric()
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::changeTempCurvesToNumeric");
    m_typeChanged = true;
    unitLbl->show();
    unitCmb->show();
    // Separators matter only for reading text, so a scripted curve is converted without the
    // question. Looking at the first curve is enough, because the button is enabled only when all
    // curves are of one kind. The answers are used later in convertToNumeric().
    if (!m_curves.isEmpty() && m_curves.first()->type() == PdmCurve::TextCurveType && m_separatorQuestion)
        m_separatorQuestion(this, &m_decimalSeparator, &m_thousandsSeparator);
    QList<PdmSharedCurve> replaced;
    for (const PdmSharedCurve &temp : std::as_const(m_tempCurves)) {
        auto numeric = QSharedPointer<PdmNumericCurve>::create(temp->name(), tempCurveId);
        // A scripted curve hands its unit on to the numeric one, while a text curve has none to
        // give.
        if (temp->type() != PdmCurve::TextCurveType)
            numeric->setUnit(curveUnit(temp));
        numeric->setSemantic(temp->semantic());
        replaced.append(numeric);
    }
    // The new list is swapped in after the loop, since changing m_tempCurves while it is being
    // iterated would be unsafe; the order is kept.
    m_tempCurves = replaced;
}

// The text counterpart of changeTempCurvesToNumeric(): name and semantic carry over and the unit
// is left behind, so its field is hidden and applyUnitToTempCurves() then does nothing.
void CurvePropertiesWidget::changeTempCurvesToText()
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::changeTempCurvesToText");
    m_typeChanged = true;
    unitLbl->hide();
    unitCmb->hide();
    QList<PdmSharedCurve> replaced;
    for (const PdmSharedCurve &temp : std::as_const(m_tempCurves)) {
        auto text = QSharedPointer<PdmTextCurve>::create(temp->name(), tempCurveId);
        text->setSemantic(temp->semantic());
        replaced.append(text);
    }
    m_tempCurves = replaced;
}

// Stops at the first problem, appends its message to error and returns false. The real curves are
// only read; the one thing written is the typed unit, which goes to the working curves so that the
// semantic checks below see it.
bool CurvePropertiesWidget::checkProperties(QString &error)
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::checkProperties");
    const QString header = tr("Falha ao validar propriedades gerais da curva.\n");
    applyUnitToTempCurves();
    const QString name = nameLed->text().trimmed();
    if (name.isEmpty()) {
        error += header + tr("Campos obrigatórios não preenchidos:\n") + tr("   Nome\n");
        return false;
    }
    // A name that is read-only, unchanged or still the placeholder is not going to be applied, so
    // it needs no search for duplicates.
    if (!nameLed->isReadOnly() && name != m_initialName && name != m_differentValues) {
        for (const PdmSharedCurve &curve : std::as_const(m_curves)) {
            const PdmSharedCurveGroup group = curve->group();
            const PdmSharedCurve other = group ? group->curve(name) : PdmSharedCurve();
            // Finding the curve itself under the new name is no conflict; only another curve of
            // the same group is.
            if (other && other != curve) {
                error += header + tr("Grupo de curvas \"%1\" já possui uma curva com o nome \"%2\".\n")
                                      .arg(group->name(), name);
                return false;
            }
        }
    }
    const bool table = !multipleCurveGrb->isHidden();
    const bool one = m_tempCurves.size() == 1;
    const QString unitText =
        table ? (one ? tr("A unidade \"%1\", definida para a primeira dimensão, é incompatível com a unidade da "
                          "semântica associada.\n")
                     : tr("A unidade \"%1\", definida para a primeira dimensão, é incompatível com a unidade de "
                          "alguma das semânticas associadas às curvas.\n"))
              : (one ? tr("A unidade \"%1\" é incompatível com a unidade da semântica associada.\n")
                     : tr("A unidade \"%1\" é incompatível com a unidade de alguma das semânticas associadas às "
                          "curvas.\n"));
    bool numericPresent = false;
    for (const PdmSharedCurve &temp : std::as_const(m_tempCurves)) {
        const PdmSharedSemantic semantic = temp->semantic();
        // Text curves are checked just for the fit between semantic and kind. Skipping the rest
        // also keeps numericPresent false when all curves are text, which lets any text pass as
        // null value further down.
        if (temp->type() == PdmCurve::TextCurveType) {
            if (semantic && !PdmSemanticFitsCurveType(semantic, PdmCurve::TextCurveType)) {
                error += header + tr("Semântica \"%1\" é incompatível com o tipo da curva \"%2\".\n")
                                      .arg(semantic->displayName(), temp->name());
                return false;
            }
            continue;
        }
        const auto multiple = pdmCast<PdmMultipleNumericCurve>(temp);
        const QString symbol = curveUnit(temp).symbol();
        // A multidimensional curve is judged by its first dimension, so one without dimensions has
        // nothing to compare and skips the semantic check.
        const bool checked = !multiple || multiple->dimensions() > 0;
        if (checked && semantic &&
            (!PdmSemanticFitsCurveType(semantic, PdmCurve::NumericCurveType) || !PdmSemanticFitsUnit(semantic, symbol))) {
            error += header + unitText.arg(symbol);
            return false;
        }
        // Names can be edited only in the table, so they are checked only there. With "X", "Y" and
        // "X" the third dimension finds "X" in seen and fails.
        if (multiple && table) {
            QSet<QString> seen;
            for (int d = 0; d < multiple->dimensions(); ++d) {
                const QString dimName = multiple->dimName(d);
                if (dimName.isEmpty()) {
                    error += header + tr("A curva \"%1\" possui dimensão com nome indefinido.").arg(temp->name());
                    return false;
                }
                if (seen.contains(dimName)) {
                    error += header + tr("A curva \"%1\" possui mais de uma dimensão com o mesmo nome: \"%2\"")
                                          .arg(temp->name(), dimName);
                    return false;
                }
                seen.insert(dimName);
            }
        }
        numericPresent = true;
    }
    const QString naText = nullValueLed->text();
    double na = 0.0;
    // An empty field is valid and means no null value, and the placeholder means the curves keep
    // their own. Anything else must read as a number once a numeric curve is involved, because
    // editedNaValue() does not report a failed conversion.
    if (!nullValueLed->isHidden() && !naText.isEmpty() && numericPresent && naText != m_differentValues &&
        !qtReadNumber(naText, &na)) {
        error += header + tr("Não foi possível converter o valor nulo \"%1\" para um número.\n").arg(naText);
        return false;
    }
    // The test uses the working semantics, meaning the ones chosen in this dialog and not
    // necessarily those of the real curves.
    if (m_typeChanged) {
        for (const PdmSharedCurve &temp : std::as_const(m_tempCurves)) {
            if (isLithologySemantic(temp->semantic())) {
                error += header + tr("Impossível alterar o tipo das curvas. Ao menos uma curva está associada a uma "
                                     "semântica de litologia.");
                return false;
            }
        }
    }
    return true;
}

// Returns false and leaves both outputs untouched when the field is hidden or shows its initial
// text, so callers can preset them with the curve's own values. True with *hasNa false means the
// user emptied the field. If "-99999" was loaded and "-1" is typed, it returns true with *hasNa
// set and *value at -1. For text curves, callers use the field's text instead of *value.
bool CurvePropertiesWidget::editedNaValue(bool *hasNa, double *value) const
{
    const QString text = nullValueLed->text();
    if (nullValueLed->isHidden() || text == m_initialNaText)
        return false;
    *hasNa = !text.isEmpty();
    *value = 0.0;
    // The field shows the value with the interface's separator and is read back the same way.
    if (*hasNa)
        qtReadNumber(text, value);
    return true;
}

// Adds the changes as commands under m_command. Renaming is common to both modes and comes first;
// after that, the table's visibility selects between the single fields and the values per
// dimension.
void CurvePropertiesWidget::applyProperties()
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::applyProperties");
    const QString name = nameLed->text().trimmed();
    if (!nameLed->isReadOnly() && name != m_initialName && name != m_differentValues) {
        for (const PdmSharedCurve &curve : std::as_const(m_curves))
            new PdmuUpdGeneralPropertiesCommand::SetName<PdmSharedCurve>(QString(), name, curve, m_command);
    }
    if (multipleCurveGrb->isHidden())
        applyCurveProperties();
    else
        applyMultipleCurveProperties();
}

// Gives a replacement curve its name, description and semantic directly, because the commands for
// those properties address the curve being replaced. Fields that were not edited fall back to the
// old curve's own values, which keeps them distinct in a multiple selection.
void CurvePropertiesWidget::copyGeneralProperties(const PdmSharedCurve &newCurve, const PdmSharedCurve &curve,
                                                  const PdmSharedCurve &temp) const
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::copyGeneralProperties");
    if (!newCurve || !curve || !temp)
        return;
    const QString name = nameLed->text().trimmed();
    // The same test as in applyProperties(), so the replacement gets the new name exactly when a
    // rename command is made.
    newCurve->setName(nameLed->isReadOnly() || name == m_initialName || name == m_differentValues ? curve->name()
                                                                                                   : name);
    const QString description = descriptionTed->toPlainText();
    newCurve->setDescription(description == m_initialDescription ? curve->description() : description);
    newCurve->setSemantic(temp->semantic());
}

// Builds a text curve from the samples of a numeric one, whose data must be loaded already.
// Missing samples are first marked with a null QString and get their text in a second pass, once
// the null text is settled. Samples 1.5 and -99999 with null value -99999, and "-1" typed in the
// field, become "1.5" and "-1".
PdmSharedCurve CurvePropertiesWidget::convertToText(const PdmSharedCurve &curve, const PdmSharedCurve &temp,
                                                    PdmDataManager *dm)
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::convertToText");
    const auto numeric = pdmCast<PdmNumericCurve>(curve);
    const PdmSharedTextCurve text = dm->createShared(new PdmTextCurve(QString(), dm));
    text->loadData();
    const qsizetype count = numeric->size();
    QStringList texts;
    texts.reserve(count);
    for (qsizetype row = 0; row < count; ++row) {
        // Invalid samples and the null value become the null text; others the shortest text
        // that reads back as the same double.
        const double value = numeric->value(row);
        const bool missing = !numeric->isValid(row) || (numeric->hasNa() && value == numeric->naValue());
        texts.append(missing ? QString() : QString::number(value, 'g', QLocale::FloatingPointShortest));
    }
    bool hasNa = numeric->hasNa();
    QString naText = hasNa ? QString::number(numeric->naValue(), 'g', QLocale::FloatingPointShortest) : QString();
    double typed = 0.0;
    // An edited field wins over the curve's null value. The text is taken as typed and not rebuilt
    // from the number, so its formatting survives; typed only satisfies the call.
    if (editedNaValue(&hasNa, &typed))
        naText = hasNa ? nullValueLed->text() : QString();
    for (QString &value : texts) {
        // isNull() and not isEmpty(), as only the marker of a missing sample is a null string. If
        // the curve ends up without a null value, naText is null too and those samples stay
        // without text.
        if (value.isNull())
            value = naText;
    }
    text->beginUpdate();
    text->setData(QVector<QString>(texts.cbegin(), texts.cend()));
    text->endUpdate();
    copyGeneralProperties(text, curve, temp);
    text->setNaValue(hasNa, naText);
    text->setOrigin(curve->origin());
    return text;
}

// Builds a numeric curve from a text or scripted curve whose data is already loaded. Any source
// that is not text is taken as scripted.
PdmSharedCurve CurvePropertiesWidget::convertToNumeric(const PdmSharedCurve &curve, const PdmSharedCurve &temp,
                                                       PdmDataManager *dm)
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::convertToNumeric");
    const PdmSharedNumericCurve numeric = dm->createShared(new PdmNumericCurve(QString(), dm));
    numeric->loadData();
    bool hasNa = false;
    double na = 0.0;
    QVector<double> values;
    if (const auto text = pdmCast<PdmTextCurve>(curve)) {
        // The typed null value has priority. Otherwise the curve's null text is parsed, and text
        // that is no number gives the default while hasNa keeps the curve's setting.
        if (!editedNaValue(&hasNa, &na)) {
            hasNa = text->hasNa();
            bool ok = false;
            na = text->naValue().toDouble(&ok);
            if (!ok)
                na = defaultNaValue;
        }
        const qsizetype count = text->size();
        values.reserve(count);
        for (qsizetype row = 0; row < count; ++row) {
            bool ok = false;
            const double value =
                Sps::textToNumber(text->value(row), m_decimalSeparator, m_thousandsSeparator, &ok);
            // The first unreadable text forces a null value on a curve that has none, since that
            // sample needs something to hold. With a decimal comma chosen and no null value, "1,5"
            // and "abc" give 1.5 and -99999, and hasNa becomes true. Samples read earlier are not
            // affected.
            if (!ok && !hasNa) {
                hasNa = true;
                na = defaultNaValue;
            }
            values.append(ok ? value : na);
        }
        numeric->setUnit(curveUnit(temp));
    } else {
        const auto scripted = pdmCast<PdmScriptedNumericCurve>(curve);
        const qsizetype count = scripted->size();
        values.reserve(count);
        // The values are copied as they stand, so the numeric curve is a snapshot that no longer
        // depends on the equation.
        for (qsizetype row = 0; row < count; ++row)
            values.append(scripted->value(row));
        const Unit unit = curveUnit(temp);
        numeric->setUnit(unit != scripted->unit() ? unit : scripted->unit());
        if (!editedNaValue(&hasNa, &na)) {
            hasNa = scripted->hasNa();
            na = scripted->naValue();
        }
    }
    // Set only here, because the loop over the text samples may still have switched the null value
    // on.
    numeric->setNaValue(hasNa, na);
    numeric->beginUpdate();
    numeric->setData(values);
    numeric->endUpdate();
    copyGeneralProperties(numeric, curve, temp);
    numeric->setOrigin(curve->origin());
    return numeric;
}

// Handles everything outside the table: each curve is compared with its working curve, and
// differences become commands. A curve that changes kind gets a replacement and skips the unit and
// null value commands, as the convert methods have already taken those fields into account.
void CurvePropertiesWidget::applyCurveProperties()
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::applyCurveProperties");
    // The two lists are paired by position, so with unequal lengths nothing is applied.
    if (m_curves.size() != m_tempCurves.size())
        return;
    const QString description = descriptionTed->toPlainText();
    PdmDataManager *dm = m_project ? m_project->dataManager() : nullptr;
    QStringList failed;
    for (int i = 0; i < m_curves.size(); ++i) {
        const PdmSharedCurve &curve = m_curves.at(i);
        const PdmSharedCurve &temp = m_tempCurves.at(i);
        if (description != m_initialDescription)
            new PdmuUpdCurvePropertiesCommand::SetCurveDescription(curve, description, m_command);
        if (temp->semantic() != curve->semantic())
            new PdmuUpdCurvePropertiesCommand::SetCurveSemantic(curve, temp->semantic(), m_command);
        // The conversion is derived from the two kinds and not from m_typeChanged, and it covers
        // just the three switches that the radio buttons offer.
        const bool toText = curve->type() == PdmCurve::NumericCurveType && temp->type() == PdmCurve::TextCurveType;
        const bool toNumeric = (curve->type() == PdmCurve::TextCurveType ||
                                curve->type() == PdmCurve::ScriptedNumericCurveType) &&
                               temp->type() == PdmCurve::NumericCurveType;
        if ((toText || toNumeric) && dm) {
            // A curve that cannot be loaded, or whose rows do not match its group's index, keeps
            // its kind while the others go on. Description and semantic commands made above remain
            // in place for it.
            if (!loadForConversion(curve)) {
                failed << curve->name();
                continue;
            }
            const PdmSharedCurve replacement = toText ? convertToText(curve, temp, dm) : convertToNumeric(curve, temp, dm);
            new PdmuUpdCurveTypeCommand(dm, curve, replacement, m_command);
            // The origin command refers to the replacement, so it is added after the command that
            // brings the replacement in.
            PdmuOriginControl::makeOriginCommand(dm, replacement, 3,
                                                 toText ? PdmuOriginControl::CurveTypeToText
                                                        : PdmuOriginControl::CurveTypeToNumeric,
                                                 m_command);
            continue;
        }
        bool hasNa = false;
        double na = 0.0;
        const bool naEdited = editedNaValue(&hasNa, &na);
        switch (curve->type()) {
        case PdmCurve::NumericCurveType: {
            const auto numeric = pdmCast<PdmNumericCurve>(curve);
            const Unit unit = curveUnit(temp);
            // A command needs the units to compare unequal and their symbols to differ; units that
            // differ but show the same symbol count as unchanged.
            if (!(unit == numeric->unit()) && unit.symbol() != numeric->unit().symbol())
                new PdmuUpdCurvePropertiesCommand::SetNumCurveUnit(numeric, unit, m_command);
            if (naEdited)
                new PdmuUpdCurvePropertiesCommand::SetNumCurveNaValue(numeric, hasNa, na, m_command);
            break;
        }
        case PdmCurve::ScriptedNumericCurveType: {
            const auto scripted = pdmCast<PdmScriptedNumericCurve>(curve);
            const Unit unit = curveUnit(temp);
            if (!(unit == scripted->unit()) && unit.symbol() != scripted->unit().symbol())
                new PdmuUpdCurvePropertiesCommand::SetScrCurveUnit(scripted, unit, m_command);
            if (naEdited)
                new PdmuUpdCurvePropertiesCommand::SetScrCurveNaValue(scripted, hasNa, na, m_command);
            break;
        }
        case PdmCurve::TextCurveType:
            // The null value of a text curve is the typed text itself. na is ignored here, since
            // the text need not be a number.
            if (naEdited)
                new PdmuUpdCurvePropertiesCommand::SetTextCurveNaValue(
                    pdmCast<PdmTextCurve>(curve), hasNa, hasNa ? nullValueLed->text() : QString(), m_command);
            break;
        // Reached for multidimensional curves when the table is not in use, so one typed null
        // value goes to every dimension. Curves of 2 and 3 dimensions with an edited null value
        // give five commands.
        default: {
            const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve);
            const auto tempMultiple = pdmCast<PdmMultipleNumericCurve>(temp);
            // The smaller count keeps d valid for both curves, and a working curve of another kind
            // gives 0 and skips the loop.
            const int dimensions = tempMultiple ? qMin(multiple->dimensions(), tempMultiple->dimensions()) : 0;
            for (int d = 0; d < dimensions; ++d) {
                if (!(tempMultiple->unit(d) == multiple->unit(d)))
                    new PdmuUpdCurvePropertiesCommand::SetMultCurveUnit(multiple, d, tempMultiple->unit(d), m_command);
                if (naEdited)
                    new PdmuUpdCurvePropertiesCommand::SetMultCurveNaValue(multiple, d, hasNa, na, m_command);
            }
            break;
        }
        }
    }
    // Failures are gathered so that the user gets one message naming all the curves and not one
    // per curve.
    if (!failed.isEmpty())
        QMessageBox::warning(this, tr("Erro..."),
                             tr("Falha ao carregar dados das seguintes curvas: %1.\nNão foi possível alterar o tipo "
                                "dessas curvas.")
                                 .arg(failed.join(QLatin1String(", "))),
                             QMessageBox::Ok);
}

// Applies the table: each property of each dimension is compared between the real and the working
// curve, and only differences become commands. Renaming one dimension in a table over two curves
// gives two commands, one per curve, if neither had that name before.
void CurvePropertiesWidget::applyMultipleCurveProperties()
{
    CALL_STACK_SCOPE("CurvePropertiesWidget::applyMultipleCurveProperties");
    if (m_curves.size() != m_tempCurves.size())
        return;
    const QString description = descriptionTed->toPlainText();
    for (int i = 0; i < m_curves.size(); ++i) {
        const auto multiple = pdmCast<PdmMultipleNumericCurve>(m_curves.at(i));
        const auto temp = pdmCast<PdmMultipleNumericCurve>(m_tempCurves.at(i));
        if (!multiple || !temp)
            return;
        // The description is not kept in the working curves, so it is compared with its loaded
        // text and, once edited, goes to every curve.
        if (description != m_initialDescription)
            new PdmuUpdCurvePropertiesCommand::SetCurveDescription(m_curves.at(i), description, m_command);
        if (temp->semantic() != multiple->semantic())
            new PdmuUpdCurvePropertiesCommand::SetCurveSemantic(m_curves.at(i), temp->semantic(), m_command);
        const int dimensions = qMin(multiple->dimensions(), temp->dimensions());
        for (int d = 0; d < dimensions; ++d) {
            if (temp->dimName(d) != multiple->dimName(d))
                new PdmuUpdCurvePropertiesCommand::SetMultCurveDimName(multiple, d, temp->dimName(d), m_command);
            if (!(temp->unit(d) == multiple->unit(d)))
                new PdmuUpdCurvePropertiesCommand::SetMultCurveUnit(multiple, d, temp->unit(d), m_command);
            // Both parts are compared, because switching the null value on or off is a change even
            // when the stored number stays the same.
            if (temp->hasNa(d) != multiple->hasNa(d) || temp->naValue(d) != multiple->naValue(d))
                new PdmuUpdCurvePropertiesCommand::SetMultCurveNaValue(multiple, d, temp->hasNa(d), temp->naValue(d),
                                                                       m_command);
        }
    }
}
