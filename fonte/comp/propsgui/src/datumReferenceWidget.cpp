/*
 * Edits the vertical datum data of one or several wells in a single form and turns the edits into
 * undo commands. The constructor builds the widgets, fills them from the wells and then stores
 * what is displayed in m_initial. validate() and apply() read the form again and compare it with
 * that snapshot, so a field counts as edited when its text differs from the one first shown. Where
 * the wells disagree, a marker text takes the place of the value, and leaving it alone issues no
 * command for that field. validate() has to succeed before apply(), which reports no bad input.
 */
#include "datumReferenceWidget.h"

#include "callStack.h"
#include "pdmMath.h"
#include "pdmWell.h"
#include "pdmuTexts.h"
#include "pdmuWellCommands.h"
#include "qtNumberText.h"
#include "unit.h"
#include "unitComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSpacerItem>

namespace {
// The order must match the items added to workDatumComboBox in buildForm(), because the combo
// index is used directly as an index here: item 2, "Nível médio do mar", gives SeaLevel. A new
// kind has to be added in both places, and the literal 4 in datumIndexOf() and apply() must
// follow.
const qint32 visualizationDatumKinds[] = {PdmDepthVisualizationMode::MeasuredData, PdmDepthVisualizationMode::RotaryTable,
                             PdmDepthVisualizationMode::SeaLevel, PdmDepthVisualizationMode::Burial};

// Dereferences the well unchecked, so callers test for null first. A datum kind missing from the
// table falls back to index 0, the measured data entry.
int datumIndexOf(const PdmSharedWell &well)
{
    PdmDepthVisualizationMode mode;
    well->workDatum(&mode);
    for (int i = 0; i < 4; ++i) {
        if (visualizationDatumKinds[i] == mode.datum())
            return i;
    }
    return 0;
}

struct DatumValues
{
    double rt = 0, bat = 0, egl = 0;
    Unit rtUnit, batUnit, eglUnit;
    bool land = false;
};

// Reads everything the form compares in one go, so that fill() can treat the first well and the
// others alike. The well must not be null.
DatumValues datumValuesOf(const PdmSharedWell &well)
{
    DatumValues v;
    well->rotaryTable(&v.rt, &v.rtUnit);
    well->bathymetry(&v.bat, &v.batUnit);
    well->groundElevation(&v.egl, &v.eglUnit);
    v.land = well->isLand();
    return v;
}
} // namespace

DatumReferenceWidget::DatumReferenceWidget(const QList<PdmSharedWell> &wells, PdmuUndoCommand *command,
                                           QWidget *parent)
    : QWidget(parent), m_wells(wells), m_command(command), m_differentValues(PdmuDifferentValuesText()),
      m_differentUnits(QStringLiteral("*"))
{
    CALL_STACK_SCOPE("DatumReferenceWidget::DatumReferenceWidget");
    buildForm();
    // The translation names the picture with English labels.
    picture->setPixmap(QPixmap(tr(":/globals/icons/datumPt.png")));
    // The checkbox starts unchecked, which means a land well, and no stateChanged signal announces
    // that starting state. The slot is therefore called by hand with 0 to bring the rows in line.
    eglLineEdit->show();
    batLineEdit->hide();
    connect(marineCheckBox, &QCheckBox::stateChanged, this, &DatumReferenceWidget::marineStateChanged);
    marineStateChanged(0);
    // QLineEdit applies a validator to typing but does not reject setText(), which is why fill()
    // can still put the non-numeric marker text in these fields.
    for (QLineEdit *edit : {rtLineEdit, batLineEdit, eglLineEdit})
        edit->setValidator(new QtNumberValidator(edit));
    const int length = Unit(QStringLiteral("m")).category();
    // These wrap the plain combo boxes made by buildForm() and must exist before fill() and
    // currentState(), which both dereference them.
    m_rtUnit = new UnitComboBox(rtComboBox, this, true, length);
    m_batUnit = new UnitComboBox(batComboBox, this, true, length);
    m_eglUnit = new UnitComboBox(eglComboBox, this, true, length);
    fill();
    // Taken after fill(), so that marker texts and rounded numbers belong to the unedited state.
    // Taken earlier, the filled-in values would look like user edits and apply() would write them
    // to the wells.
    m_initial = currentState();
}

DatumReferenceWidget::~DatumReferenceWidget()
{
    CALL_STACK_SCOPE("DatumReferenceWidget::~DatumReferenceWidget");
}

void DatumReferenceWidget::buildForm()
{
    CALL_STACK_SCOPE("DatumReferenceWidget::buildForm");
    setObjectName(QStringLiteral("DatumReferenceWidget"));
    setWindowTitle(tr("Form"));
    resize(508, 408);
    auto *grid = new QGridLayout(this);
    auto *title = new QLabel(tr("Datum de referência do poço"), this);
    title->setObjectName(QStringLiteral("label"));
    grid->addWidget(title, 0, 0);
    // Builds one label, edit and unit combo line and hands the widgets back through the pointers.
    // The edit starts at "0", which is what stays on screen when fill() finds no first well.
    auto row = [&](int r, const char *label, const char *edit, const char *combo, const QString &text, QLabel **l,
                   QLineEdit **e, QComboBox **c) {
        *l = new QLabel(text, this);
        (*l)->setObjectName(QLatin1String(label));
        *e = new QLineEdit(QStringLiteral("0"), this);
        (*e)->setObjectName(QLatin1String(edit));
        *c = new QComboBox(this);
        (*c)->setObjectName(QLatin1String(combo));
        grid->addWidget(*l, r, 0);
        grid->addWidget(*e, r, 1);
        grid->addWidget(*c, r, 2);
    };
    row(1, "_rtLabel", "_rtLineEdit", "_rtComboBox", tr("Elevação da mesa rotativa (MR):"), &rtLabel, &rtLineEdit,
        &rtComboBox);
    row(2, "_batLabel", "_batLineEdit", "_batComboBox", tr("Batimetria (LA):"), &batLabel, &batLineEdit, &batComboBox);
    row(3, "_eglLabel", "_eglLineEdit", "_eglComboBox", tr("Elevação do terreno (BAP):"), &eglLabel, &eglLineEdit,
        &eglComboBox);
    marineCheckBox = new QCheckBox(tr("Poço marinho"), this);
    marineCheckBox->setObjectName(QStringLiteral("marineCheckBox"));
    grid->addWidget(marineCheckBox, 5, 0);
    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(picture, 6, 0, 1, 3);
    auto *datumLabel = new QLabel(tr("Datum de Visualização Padrão:"), this);
    datumLabel->setObjectName(QStringLiteral("label_5"));
    grid->addWidget(datumLabel, 7, 0);
    workDatumComboBox = new QComboBox(this);
    workDatumComboBox->setObjectName(QStringLiteral("workDatumComboBox"));
    workDatumComboBox->addItems({tr("Dado medido"), tr("Mesa Rotativa"), tr("Nível médio do mar"), tr("Soterramento")});
    grid->addWidget(workDatumComboBox, 7, 1, 1, 2);
    // The expanding spacer in the last row takes up spare height, keeping the rows above together
    // when the window grows.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 8, 1);
}

void DatumReferenceWidget::marineStateChanged(int state)
{
    CALL_STACK_SCOPE("DatumReferenceWidget::marineStateChanged");
    // A mixed selection shows both rows: each well keeps the one it uses.
    const bool partial = state == Qt::PartiallyChecked;
    // State 0 is unchecked, a land well, and shows the ground elevation row; checked shows the
    // bathymetry row instead. The partial state satisfies both conditions.
    for (QWidget *w : {static_cast<QWidget *>(eglLineEdit), static_cast<QWidget *>(eglComboBox),
                       static_cast<QWidget *>(eglLabel)})
        w->setVisible(state == 0 || partial);
    for (QWidget *w : {static_cast<QWidget *>(batLineEdit), static_cast<QWidget *>(batComboBox),
                       static_cast<QWidget *>(batLabel)})
        w->setVisible(state != 0);
}

// Compares each well with the first one, field by field. Numbers and units are judged separately
// and without conversion: 10 m and 10 ft show the common number 10 with the "*" unit marker. An
// empty list or a null first well leaves the form at its defaults, while later null wells are
// skipped.
void DatumReferenceWidget::fill()
{
    CALL_STACK_SCOPE("DatumReferenceWidget::fill");
    if (m_wells.isEmpty() || !m_wells.first())
        return;
    const DatumValues first = datumValuesOf(m_wells.first());
    const int firstDatum = datumIndexOf(m_wells.first());
    bool rtDiffer = false, batDiffer = false, eglDiffer = false, landDiffer = false;
    bool rtUnitDiffer = false, batUnitDiffer = false, eglUnitDiffer = false, datumDiffer = false;
    for (const PdmSharedWell &well : m_wells) {
        if (!well)
            continue;
        const DatumValues v = datumValuesOf(well);
        rtDiffer |= !isAlmostEqual(v.rt, first.rt);
        batDiffer |= !isAlmostEqual(v.bat, first.bat);
        eglDiffer |= !isAlmostEqual(v.egl, first.egl);
        landDiffer |= v.land != first.land;
        rtUnitDiffer |= !(v.rtUnit == first.rtUnit);
        batUnitDiffer |= !(v.batUnit == first.batUnit);
        eglUnitDiffer |= !(v.eglUnit == first.eglUnit);
        datumDiffer |= datumIndexOf(well) != firstDatum;
    }
    if (landDiffer) {
        // Tri-state: the user can make them all marine or all land, or leave each as it is.
        marineCheckBox->setTristate(true);
        marineCheckBox->setCheckState(Qt::PartiallyChecked);
        marineCheckBox->setText(tr("Poço marinho") + QLatin1Char(' ') + m_differentValues);
    } else {
        marineCheckBox->setChecked(!first.land);
    }
    // setChecked() emits nothing when the state stays the same, as with a land well on a fresh
    // form, so the rows are refreshed explicitly.
    marineStateChanged(marineCheckBox->checkState());
    if (datumDiffer) {
        // The marker becomes a fifth item at index 4, outside visualizationDatumKinds. It is added
        // only when the wells disagree, and while it stays selected apply() sees no change of
        // datum.
        workDatumComboBox->addItem(QIcon(), m_differentValues);
        workDatumComboBox->setCurrentIndex(workDatumComboBox->count() - 1);
    } else {
        workDatumComboBox->setCurrentIndex(firstDatum);
    }
    // Six significant digits are displayed, so 1234.567 appears as 1234.57. The rounding does not
    // reach the well by itself, because an untouched text equals the snapshot and is not written.
    auto number = [](double v) { return QString::number(v, 'g', 6); };
    rtLineEdit->setText(rtDiffer ? m_differentValues : number(first.rt));
    batLineEdit->setText(batDiffer ? m_differentValues : number(first.bat));
    eglLineEdit->setText(eglDiffer ? m_differentValues : number(first.egl));
    if (rtUnitDiffer)
        m_rtUnit->setText(m_differentUnits);
    else
        m_rtUnit->setUnit(first.rtUnit);
    if (batUnitDiffer)
        m_batUnit->setText(m_differentUnits);
    else
        m_batUnit->setUnit(first.batUnit);
    if (eglUnitDiffer)
        m_eglUnit->setText(m_differentUnits);
    else
        m_eglUnit->setUnit(first.eglUnit);
}

// Captures displayed texts instead of parsed values, which lets markers be compared like any other
// content. It also means that retyping 12.5 as 12.50 counts as an edit.
DatumReferenceWidget::State DatumReferenceWidget::currentState() const
{
    CALL_STACK_SCOPE("DatumReferenceWidget::currentState");
    State s;
    s.marine = marineCheckBox->checkState();
    s.workDatum = workDatumComboBox->currentText();
    s.rt = rtLineEdit->text();
    s.bat = batLineEdit->text();
    s.egl = eglLineEdit->text();
    s.rtUnit = m_rtUnit->text();
    s.batUnit = m_batUnit->text();
    s.eglUnit = m_eglUnit->text();
    return s;
}

// Stops at the first failure and appends the header and reason to message without clearing what it
// already holds. Units are checked before numbers, since the final elevation comparison converts
// both values to metres.
bool DatumReferenceWidget::validate(QString &message)
{
    CALL_STACK_SCOPE("DatumReferenceWidget::validate");
    const QString header = tr("Falha ao validar propriedades do datum vertical.\n");
    auto fail = [&](const QString &reason) {
        message += header + reason;
        return false;
    };
    const Unit metre(QStringLiteral("m"));
    // An empty unit and the "*" marker both pass: neither names a unit that could be tested for
    // conversion to metres.
    auto unitFails = [&](const UnitComboBox *combo) {
        const QString text = combo->text().trimmed();
        return !text.isEmpty() && text != m_differentUnits && !combo->unit().canConvertTo(metre);
    };
    const State now = currentState();
    const bool land = marineCheckBox->checkState() == Qt::Unchecked;
    const bool marine = marineCheckBox->checkState() == Qt::Checked;
    const bool mixed = !land && !marine;
    if (unitFails(m_rtUnit))
        return fail(tr("A unidade da elevação da mesa rotativa não é uma unidade de distância.\n"));
    if ((marine || mixed) && unitFails(m_batUnit))
        return fail(tr("A unidade da batimetria não é uma unidade de distância.\n"));
    if ((land || mixed) && unitFails(m_eglUnit))
        return fail(tr("A unidade da elevação do terreno não é uma unidade de distância.\n"));
    // A typed value must be a number (never a silent 0), and it needs one unit for all wells.
    const struct
    {
        const QLineEdit *edit;
        QString initial, unit;
        QString label;
    } values[] = {{rtLineEdit, m_initial.rt, now.rtUnit, rtLabel->text()},
                  {batLineEdit, m_initial.bat, now.batUnit, batLabel->text()},
                  {eglLineEdit, m_initial.egl, now.eglUnit, eglLabel->text()}};
    for (const auto &v : values) {
        // isVisibleTo(this) ignores whether the form itself is on screen, so the check also works
        // before it is shown. Rows hidden by the land/marine choice are skipped, as are unedited
        // texts, which may hold the marker.
        if (!v.edit->isVisibleTo(this) || v.edit->text() == v.initial)
            continue;
        if (!qtReadNumber(v.edit->text(), nullptr))
            return fail(tr("O valor de \"%1\" não é um número.\n").arg(v.label));
        // One typed number under mixed units would be ambiguous: 100 would mean 100 m for one well
        // and 100 ft for another.
        if (v.unit == m_differentUnits)
            return fail(tr("Os poços têm unidades diferentes: escolha a unidade de \"%1\".\n").arg(v.label));
    }
    // Compared only when the user changed them: a stored pair that fails (an import's) never
    // blocks saving the well's other properties.
    const bool elevationsEdited = now.rt != m_initial.rt || now.egl != m_initial.egl || now.rtUnit != m_initial.rtUnit
                                  || now.eglUnit != m_initial.eglUnit || now.marine != m_initial.marine;
    // The comparison needs two real numbers with two real units, so a marker or a blank unit on
    // either side skips it.
    if (land && elevationsEdited && !now.rtUnit.trimmed().isEmpty() && now.rtUnit != m_differentUnits
        && !now.eglUnit.trimmed().isEmpty() && now.eglUnit != m_differentUnits && now.rt != m_differentValues
        && now.egl != m_differentValues) {
        double rt = 0, egl = 0;
        qtReadNumber(now.rt, &rt);
        qtReadNumber(now.egl, &egl);
        // Both sides go to metres because the units may differ: a rotary table at 25 m and ground
        // at 60 ft compare as 25 and 18.288 and pass, although 25 is less than 60. Equal
        // elevations are refused.
        rt = m_rtUnit->unit().convertTo(rt, metre);
        egl = m_eglUnit->unit().convertTo(egl, metre);
        // Elevations below sea level are real (offshore sea floors, the Dead Sea): only the order
        // is required.
        if (egl >= rt)
            return fail(tr("A elevação da mesa rotativa deve ser maior que a elevação do terreno.\n"));
    }
    return true;
}

// Creates a separate command per well for each edited property, handing m_command to every one and
// keeping no pointer here. m_initial is not refreshed, so a second call would issue the same
// commands again.
void DatumReferenceWidget::apply()
{
    CALL_STACK_SCOPE("DatumReferenceWidget::apply");
    const State now = currentState();
    auto value = [](const QString &text) {
        double v = 0;
        qtReadNumber(text, &v);
        return v;
    };
    for (const PdmSharedWell &well : m_wells) {
        if (!well)
            continue;
        // A partial state means the wells keep their own land or marine setting, so no command is
        // issued. Unchecked is passed on as land = true.
        if (now.marine != m_initial.marine && now.marine != Qt::PartiallyChecked)
            new PdmuUpdWellDatum::IsLand(well, now.marine == Qt::Unchecked, m_command);
    }
    for (const PdmSharedWell &well : m_wells) {
        if (well && now.workDatum != m_initial.workDatum) {
            const int index = workDatumComboBox->currentIndex();
            // The range test keeps an index outside the four real items, such as the marker's 4 or
            // Qt's -1 for no selection, from reading past the table.
            const qint32 kind = index >= 0 && index < 4 ? visualizationDatumKinds[index] : PdmDepthVisualizationMode::MeasuredData;
            new PdmuUpdWellDatum::workDatum(well, PdmDepthVisualizationMode(kind, false), m_command);
        }
    }
    // Runs make for each non-null well, but only if the property was edited. Number and unit have
    // separate commands: changing just the unit from m to ft sends the new unit and no converted
    // number.
    auto each = [&](bool changed, auto make) {
        if (!changed)
            return;
        for (const PdmSharedWell &well : m_wells) {
            if (well)
                make(well);
        }
    };
    each(now.rt != m_initial.rt,
         [&](const PdmSharedWell &w) { new PdmuUpdWellDatum::rotaryTable(w, value(now.rt), m_command); });
    each(now.rtUnit != m_initial.rtUnit,
         [&](const PdmSharedWell &w) { new PdmuUpdWellDatum::rotaryTableUnit(w, m_rtUnit->unit(), m_command); });
    each(now.bat != m_initial.bat,
         [&](const PdmSharedWell &w) { new PdmuUpdWellDatum::bathymetry(w, value(now.bat), m_command); });
    each(now.batUnit != m_initial.batUnit,
         [&](const PdmSharedWell &w) { new PdmuUpdWellDatum::bathymetryUnit(w, m_batUnit->unit(), m_command); });
    each(now.egl != m_initial.egl,
         [&](const PdmSharedWell &w) { new PdmuUpdWellDatum::groundLevel(w, value(now.egl), m_command); });
    each(now.eglUnit != m_initial.eglUnit,
         [&](const PdmSharedWell &w) { new PdmuUpdWellDatum::groundLevelUnit(w, m_eglUnit->unit(), m_command); });
}
