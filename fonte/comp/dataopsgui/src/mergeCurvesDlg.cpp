/*
 * Runs a Qt dialog that merges two curves into a new one, stored in a new curve group or resampled
 * onto the index of an existing group. okRequested drives the work: validateFields checks the
 * destination and collects warnings, the user confirms them, and mergeCurves builds the result.
 * There each dimension goes through mergeReadSamples, sortSamples and mergeVectors, and through
 * mergeResample when the group already exists. The combo boxes hold names only, so wells and
 * groups are looked up again by name when needed. The commands that add the result hang under one
 * parent undo command, pushed last.
 */
#include "mergeCurvesDlg.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmMath.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyleUtils.h"
#include "pdmWell.h"
#include "pdmWorkObject.h"
#include "pdmuAddCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuTexts.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmxuCurveOperations.h"
#include "project.h"
#include "uniqueNameGenerator.h"
#include "unitConverter.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Given to makeOriginCommand for a new group and for the merged curve alike, so both origins carry
// the same operation code.
const int mergeOperation = 12;

// Zero stands for a curve without numeric data: validIndexRange rejects it, and mergeCurves ends
// up with no merged samples and gives up.
int mergeDimensions(const PdmSharedCurve &curve)
{
    if (auto multiple = pdmCast<PdmMultipleNumericCurve>(curve))
        return multiple->dimensions();
    return pdmCast<PdmNumericCurve>(curve) ? 1 : 0;
}

Unit mergeUnit(const PdmSharedCurve &curve, int dimension)
{
    if (auto multiple = pdmCast<PdmMultipleNumericCurve>(curve))
        return multiple->unit(dimension);
    auto numeric = pdmCast<PdmNumericCurve>(curve);
    return numeric ? numeric->unit() : Unit();
}

// Leaves both outputs untouched when the curve is of neither numeric kind, so a caller has to
// initialise them first, as validIndexRange does.
void mergeNa(const PdmSharedCurve &curve, int dimension, bool *hasNa, double *na)
{
    if (auto multiple = pdmCast<PdmMultipleNumericCurve>(curve)) {
        *hasNa = multiple->hasNa(dimension);
        *na = multiple->naValue(dimension);
    } else if (auto numeric = pdmCast<PdmNumericCurve>(curve)) {
        *hasNa = numeric->hasNa();
        *na = numeric->naValue();
    }
}

// Any missing link gives a null index: no curve, a curve outside a group, or a group whose index
// is not numeric. Callers test the result before using it.
PdmSharedNumericIndex mergeIndexOf(const PdmSharedCurve &curve)
{
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    return group ? pdmCast<PdmNumericIndex>(group->index()) : PdmSharedNumericIndex();
}

// A sample counts as missing for any of three reasons: its invalid bit is set, it equals the
// curve's NA value while hasNa holds, or it is NaN or infinite. The stored NA value alone means
// nothing when hasNa is false.
bool mergeIsNa(const MergeCurvesDlg::Samples &s, int k)
{
    const double v = s.values.at(k);
    return s.invalid.testBit(k) || (s.hasNa && v == s.na) || !std::isfinite(v);
}

// The samples of one dimension: depths from the view, values converted (a local converter,
// the curve's own units untouched) into unit. False when the unit does not convert.
bool mergeReadSamples(const PdmSharedCurve &curve, int dimension, const PdmSharedWorkIndex &depths,
                      const Unit &unit, MergeCurvesDlg::Samples *out)
{
    // A null vector counts as zero rows, which gives empty samples rather than a failure.
    // Otherwise the shorter of index and vector sets the row count, so neither is read past its
    // end.
    const PdmNumericVector *vector = PdmxuCurveOperations::numericValues(curve, dimension);
    const int rows = std::min(depths->numValues(), vector ? int(vector->size()) : 0);
    mergeNa(curve, dimension, &out->hasNa, &out->na);
    const Unit from = mergeUnit(curve, dimension);
    UnitConverter converter;
    // Equal symbols need no conversion, and an empty symbol on either side means the numbers are
    // taken as they stand. Only a pair of differing, non-empty symbols can make this function
    // fail.
    const bool convert = from.symbol() != unit.symbol() && !from.symbol().isEmpty() && !unit.symbol().isEmpty();
    if (convert) {
        converter = UnitConverter(from, unit);
        if (!converter.isValid())
            return false;
    }
    // Rows without a depth (the -999.25 rows logs often end with) have no place in the merge.
    const QVector<double> work = PdmxuCurveOperations::workDepths(*depths);
    // Sized for the worst case and cut down to the kept rows after the loop. Depth, value and
    // invalid bit of a sample must stay at the same position in the three arrays.
    out->depths.resize(rows);
    out->values.resize(rows);
    out->invalid.resize(rows);
    int kept = 0;
    // Compacts while reading: with depths 10, NaN, 12 the second row is skipped, row 2 is written
    // to position 1, and kept ends at 2.
    for (int row = 0; row < rows; ++row) {
        if (std::isnan(work.at(row)))
            continue;
        out->depths[kept] = work.at(row);
        const double v = vector->value(row);
        // The NA test uses the raw value, and an NA is stored unconverted. Converting it would
        // hide it: -999.25 taken from metres to feet becomes about -3278.4, which no longer equals
        // out->na and would pass for a measurement.
        const bool na = out->hasNa && v == out->na;
        out->values[kept] = convert && !na ? converter.convert(v) : v;
        out->invalid.setBit(kept, !vector->isValid(row));
        ++kept;
    }
    out->depths.resize(kept);
    out->values.resize(kept);
    out->invalid.resize(kept);
    return true;
}

// The values at the target depths: exact depths take their sample; between two samples the
// line through them, or the sample above when interpolation is off; NA outside or next to NA.
QVector<double> mergeResample(const MergeCurvesDlg::Samples &from, const QVector<double> &depths, bool interpolate,
                              double na)
{
    // Each row starts as NA, so every skipped case below leaves NA simply by moving on. The
    // samples must be in ascending depth order for the search; the target depths may come in any
    // order, since each row is looked up by itself.
    QVector<double> out(depths.size(), na);
    const QVector<double> &x = from.depths;
    for (int row = 0; row < depths.size(); ++row) {
        const double depth = depths.at(row);
        if (x.isEmpty() || !std::isfinite(depth) || depth < x.first() || depth > x.last())
            continue;
        // upper_bound finds the first sample deeper than the target, so one step back is the last
        // sample at or above it. The range test before it guarantees that this position is not
        // negative.
        const int above = int(std::upper_bound(x.cbegin(), x.cend(), depth) - x.cbegin()) - 1;
        // This branch also covers a target equal to the last depth, so the interpolation below is
        // reached only when a sample above + 1 exists.
        if (x.at(above) == depth || !interpolate) {
            if (!mergeIsNa(from, above))
                out[row] = from.values.at(above);
            continue;
        }
        if (mergeIsNa(from, above) || mergeIsNa(from, above + 1))
            continue;
        // With samples 10 -> 1 and 20 -> 3 and a target of 15, w is 0.5 and the result is 2; with
        // interpolation off the same target takes 1. The divisor is not zero because sortSamples
        // accepts strictly ordered depths only.
        const double w = (depth - x.at(above)) / (x.at(above + 1) - x.at(above));
        out[row] = from.values.at(above) + (from.values.at(above + 1) - from.values.at(above)) * w;
    }
    return out;
}

PdmSharedWell mergeWellOf(const PdmSharedCurve &curve)
{
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    return group ? group->well() : PdmSharedWell();
}

// Handles that yield no group are dropped, so callers can dereference each entry. A null well
// gives an empty list, which lets the result of wellByName be passed in unchecked.
QList<PdmSharedCurveGroup> mergeGroupsOf(const PdmSharedWell &well)
{
    QList<PdmSharedCurveGroup> groups;
    if (!well)
        return groups;
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        if (const PdmSharedCurveGroup group = handle.data())
            groups << group;
    }
    return groups;
}

} // namespace

// Builds the widgets in code, fills the well list, and connects the signals last, so that the
// initial checks and list filling do not run the slots. buildInfoBox is called on the way and
// loads the data of both curves to show their ranges.
MergeCurvesDlg::MergeCurvesDlg(Project *project, const PdmSharedCurve &first, const PdmSharedCurve &second,
                               QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_project(project), m_first(first), m_second(second)
{
    CALL_STACK_SCOPE("MergeCurvesDlg::MergeCurvesDlg");
    setObjectName(QStringLiteral("MergeCurvesDlg"));
    setWindowTitle(tr("Unir duas curvas"));
    resize(385, 592);
    PdmDataManager *dm = m_project ? m_project->dataManager() : nullptr;
    // Both semantics stay null without a data manager or semantic manager; configureMergedIndex
    // tests them before use.
    if (PdmSemanticManager *catalogue = dm ? dm->semanticManager() : nullptr) {
        m_verticalDepth = catalogue->semanticByTag(QStringLiteral("verticaldepth"));
        m_depth = catalogue->semanticByTag(QStringLiteral("depth"));
    }
    auto *layout = new QVBoxLayout(this);
    auto *destination = new QGroupBox(tr("Destino"), this);
    destination->setObjectName(QStringLiteral("groupBox_2"));
    destination->setWhatsThis(tr("<html><head/><body><p>Defina o local onde a curva unificada será armazenada. "
                                 "</p><p>É possível selecionar um novo grupo de curvas ou algum já existente. Neste "
                                 "último caso, pode ser necessário uma etapa de reamostragem.</p></body></html>"));
    auto *destinationLayout = new QVBoxLayout(destination);
    auto *wellRow = new QHBoxLayout;
    wellRow->addWidget(new QLabel(tr("Poço:"), destination));
    m_wellCmb = new QComboBox(destination);
    m_wellCmb->setObjectName(QStringLiteral("wellCmb"));
    wellRow->addWidget(m_wellCmb, 1);
    destinationLayout->addLayout(wellRow);
    auto *groupBox = new QGroupBox(tr("Grupo de curvas"), destination);
    groupBox->setObjectName(QStringLiteral("groupBox_3"));
    auto *groupGrid = new QFormLayout(groupBox);
    // Qt makes radio buttons with the same parent exclusive. This pair sits in groupBox and the
    // pair for the main curve in mainBox, so the two choices do not disturb each other.
    m_newCurveGroupRdb = new QRadioButton(tr("Criar um novo"), groupBox);
    m_newCurveGroupRdb->setObjectName(QStringLiteral("newCurveGroupRdb"));
    m_newCurveGroupRdb->setChecked(true);
    m_newCurveGroupLed = new QLineEdit(groupBox);
    m_newCurveGroupLed->setObjectName(QStringLiteral("newCurveGroupLed"));
    m_newCurveGroupLed->setWhatsThis(tr("<html><head/><body><p>Nome do novo grupo de curvas</p></body></html>"));
    m_oldCurveGroupRdb = new QRadioButton(tr("Selecionar algum existente"), groupBox);
    m_oldCurveGroupRdb->setObjectName(QStringLiteral("oldCurveGroupRdb"));
    m_oldCurveGroupCmb = new QComboBox(groupBox);
    m_oldCurveGroupCmb->setObjectName(QStringLiteral("oldCurveGroupCmb"));
    // Matches the initial choice of a new group. The enabled state is more than looks: wellChanged
    // fills this list only while the combo box is enabled.
    m_oldCurveGroupCmb->setEnabled(false);
    groupGrid->addRow(m_newCurveGroupRdb, m_newCurveGroupLed);
    groupGrid->addRow(m_oldCurveGroupRdb, m_oldCurveGroupCmb);
    destinationLayout->addWidget(groupBox);
    layout->addWidget(destination);

    auto *mainBox = new QGroupBox(tr("Curva principal"), this);
    mainBox->setObjectName(QStringLiteral("groupBox"));
    mainBox->setWhatsThis(
        tr("<html><head/><body><p>Defina qual das duas curvas é a principal. Isso implica em:</p><p>* Os campos "
           "(Nome, Descrição, Unidade, Semântica e Valor Nulo) da curva gerada são copiados da curva principal. Além "
           "disso, a origem desta nova curva é definida com base na origem da curva principal;</p><p>* Em caso de "
           "sobreposição nos intervalos dos índices de cada curva, os valores armazenados na nova curva são "
           "referentes à curva principal, desde que eles não sejam nulos. Quando um valor é nulo, é utilizado o "
           "valor da curva secundária.</p></body></html>"));
    auto *mainLayout = new QVBoxLayout(mainBox);
    // Missing curve, group or well shows as empty text. The two-argument form of arg replaces both
    // places in one pass, so a well name that itself contains "%2" is shown unchanged.
    const auto radioText = [](const PdmSharedCurve &curve) {
        const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
        const PdmSharedWell well = mergeWellOf(curve);
        return (curve ? curve->name() : QString()) + tr("\n(Poço: %1; Grupo de curvas: %2)")
                                                         .arg(well ? well->name() : QString(),
                                                              group ? group->name() : QString());
    };
    m_firstCurveRdb = new QRadioButton(radioText(m_first), mainBox);
    m_firstCurveRdb->setObjectName(QStringLiteral("firstCurveRdb"));
    m_firstCurveRdb->setChecked(true);
    mainLayout->addWidget(m_firstCurveRdb);
    mainLayout->addWidget(buildInfoBox(QStringLiteral("fc"), m_first));
    m_secondCurveRdb = new QRadioButton(radioText(m_second), mainBox);
    m_secondCurveRdb->setObjectName(QStringLiteral("secondCurveRdb"));
    mainLayout->addWidget(m_secondCurveRdb);
    mainLayout->addWidget(buildInfoBox(QStringLiteral("sc"), m_second));
    layout->addWidget(mainBox);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_okBtn = new QPushButton(tr("Ok"), this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_cancelBtn = new QPushButton(tr("Cancelar"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    layout->addLayout(buttons);

    // Wells that cannot be loaded are left out.
    const PdmSharedProject root = m_project ? m_project->pdmProject() : PdmSharedProject();
    if (root) {
        for (const PdmWellHandle &handle : root->wells()) {
            if (const PdmSharedWell well = handle.data())
                m_wellCmb->addItem(well->name());
        }
    }
    const PdmSharedWell firstWell = mergeWellOf(m_first);
    // The first curve's well is preselected by an exact, case-sensitive match; when it is not in
    // the list the first entry is taken.
    const int current = firstWell ? m_wellCmb->findText(firstWell->name(), Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    m_wellCmb->setCurrentIndex(current >= 0 ? current : 0);

    connect(m_okBtn, &QPushButton::clicked, this, &MergeCurvesDlg::okRequested);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_newCurveGroupRdb, &QRadioButton::toggled, this, &MergeCurvesDlg::newCurveGroupRdbToggled);
    connect(m_oldCurveGroupRdb, &QRadioButton::toggled, this, &MergeCurvesDlg::oldCurveGroupRdbToggled);
    connect(m_wellCmb, &QComboBox::currentTextChanged, this, &MergeCurvesDlg::wellChanged);
}

MergeCurvesDlg::~MergeCurvesDlg()
{
    CALL_STACK_SCOPE("MergeCurvesDlg::~MergeCurvesDlg");
}

// The prefix, "fc" or "sc", goes in front of each field's object name, as in fcUnitLed and
// scUnitLed, which keeps the names of the two boxes apart.
QWidget *MergeCurvesDlg::buildInfoBox(const QString &prefix, const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("MergeCurvesDlg::buildInfoBox");
    auto *box = new QGroupBox(tr("Informações sobre o índice"), this);
    box->setObjectName(prefix == QLatin1String("fc") ? QStringLiteral("groupBox_4") : QStringLiteral("groupBox_5"));
    auto *form = new QFormLayout(box);
    // Returns the edit so that the caller can attach a help text to the field it has just added.
    const auto field = [&](const QString &label, const QString &name, const QString &text) {
        auto *edit = new QLineEdit(text, box);
        edit->setObjectName(prefix + name);
        edit->setReadOnly(true);
        form->addRow(label, edit);
        return edit;
    };
    const PdmSharedNumericIndex index = mergeIndexOf(curve);
    const Unit unit = index ? index->unit() : Unit();
    double first = 0.0;
    double last = 0.0;
    const bool range = validIndexRange(curve, &first, &last);
    // range says that the index and values could be read, valid that at least one sample was not
    // NA. A curve of NA values only still shows the index limits, while the two valid-value fields
    // stay blank. The index is dereferenced only under these flags, since both imply that it is
    // not null.
    const bool valid = range && std::isfinite(first);
    field(tr("Unidade:"), QStringLiteral("UnitLed"), unit.symbol());
    field(tr("Menor valor:"), QStringLiteral("StartLed"),
          range ? PdmStyleUtils::formatIndexValue(index->firstValue(), unit, index) : QString());
    field(tr("Maior valor:"), QStringLiteral("EndLed"),
          range ? PdmStyleUtils::formatIndexValue(index->lastValue(), unit, index) : QString());
    field(tr("Menor valor válido:"), QStringLiteral("StartNotNullLed"),
          valid ? PdmStyleUtils::formatValue(first, unit, index->semantic()) : QString())
        ->setWhatsThis(tr("<html><head/><body><p>Valor do índice referente ao primeiro valor não nulo encontrado na "
                          "curva (para curvas múltiplas, este valor é referente à primeira dimensão).</p></body></html>"));
    field(tr("Maior valor válido:"), QStringLiteral("EndNotNullLed"),
          valid ? PdmStyleUtils::formatValue(last, unit, index->semantic()) : QString())
        ->setWhatsThis(tr("<html><head/><body><p>Valor do índice referente ao último valor não nulo encontrado na "
                          "curva (para curvas múltiplas, este valor é referente à primeira dimensão).</p></body></html>"));
    return box;
}

// first and last: the smallest and largest index values of the valid samples, NaN when none is.
bool MergeCurvesDlg::validIndexRange(const PdmSharedCurve &curve, double *first, double *last) const
{
    CALL_STACK_SCOPE("MergeCurvesDlg::validIndexRange");
    const PdmSharedNumericIndex index = mergeIndexOf(curve);
    // The order matters: the null and kind tests run before anything is loaded or dereferenced. On
    // any false return before the scan, first and last keep the values the caller gave them.
    if (!index || mergeDimensions(curve) == 0 || !curve->loadData() || !index->loadData())
        return false;
    const PdmNumericVector *values = PdmxuCurveOperations::numericValues(curve, 0);
    const int rows = index->numValues();
    // Value and depth are paired by row number, so vectors of different length are refused rather
    // than cut to the shorter one.
    if (!values || rows == 0 || values->size() != rows)
        return false;
    bool hasNa = false;
    double na = 0.0;
    mergeNa(curve, 0, &hasNa, &na);
    *first = std::nan("");
    *last = std::nan("");
    // The shallowest and the deepest valid sample, whichever way the index is stored.
    for (int row = 0; row < rows; ++row) {
        // An NA value takes its depth out of the range. With depths 30, 20, 10 and an NA at 30,
        // the row at 20 sets both ends, then 10 lowers the first, giving 10 and 20.
        if (hasNa && values->value(row) == na)
            continue;
        const double depth = index->dataVector()->value(row);
        if (std::isnan(*first) || depth < *first)
            *first = depth;
        if (std::isnan(*last) || depth > *last)
            *last = depth;
    }
    return true;
}

// Leaving this option discards the typed name, so coming back to it starts with an empty field.
void MergeCurvesDlg::newCurveGroupRdbToggled(bool checked)
{
    CALL_STACK_SCOPE("MergeCurvesDlg::newCurveGroupRdbToggled");
    m_newCurveGroupLed->setEnabled(checked);
    if (!checked)
        m_newCurveGroupLed->clear();
}

void MergeCurvesDlg::oldCurveGroupRdbToggled(bool checked)
{
    CALL_STACK_SCOPE("MergeCurvesDlg::oldCurveGroupRdbToggled");
    // Has to come before wellChanged, which returns early with an empty list while the combo box
    // is disabled.
    m_oldCurveGroupCmb->setEnabled(checked);
    if (checked)
        wellChanged(m_wellCmb->currentText());
    else
        m_oldCurveGroupCmb->clear();
}

// Serves both a change of well and the switch to an existing group. Clearing first removes the
// previous well's groups even when nothing is filled in afterwards, as while a new group is
// chosen; the list is then built when the user switches over.
void MergeCurvesDlg::wellChanged(const QString &wellName)
{
    CALL_STACK_SCOPE("MergeCurvesDlg::wellChanged");
    m_oldCurveGroupCmb->clear();
    if (!m_oldCurveGroupCmb->isEnabled() || !m_project || !m_project->pdmProject())
        return;
    for (const PdmSharedCurveGroup &group : mergeGroupsOf(m_project->pdmProject()->wellByName(wellName)))
        m_oldCurveGroupCmb->addItem(group->name());
}

// Resolves the choice anew from the two names on each call, for validateFields and later for
// mergeCurves. If two groups of the well share a name, the first one listed is returned. Null
// means that a new group is chosen, nothing is selected, or the name is no longer found.
PdmSharedCurveGroup MergeCurvesDlg::getSelectedCurveGroup()
{
    CALL_STACK_SCOPE("MergeCurvesDlg::getSelectedCurveGroup");
    if (!m_oldCurveGroupRdb->isChecked() || !m_project || !m_project->pdmProject())
        return PdmSharedCurveGroup();
    const QString name = m_oldCurveGroupCmb->currentText();
    if (name.isEmpty())
        return PdmSharedCurveGroup();
    for (const PdmSharedCurveGroup &group : mergeGroupsOf(m_project->pdmProject()->wellByName(m_wellCmb->currentText()))) {
        if (group->name() == name)
            return group;
    }
    return PdmSharedCurveGroup();
}

// Returns false with a message in err when the destination cannot be used. Conditions that the
// user may accept go into warningSet instead and do not change the return value.
bool MergeCurvesDlg::validateFields(QString &err, PdmxuCurveOperations::PrepareWorkWarnings &warningSet)
{
    CALL_STACK_SCOPE("MergeCurvesDlg::validateFields");
    err.clear();
    const PdmSharedProject root = m_project ? m_project->pdmProject() : PdmSharedProject();
    const PdmSharedWell well = root ? root->wellByName(m_wellCmb->currentText()) : PdmSharedWell();
    if (m_newCurveGroupRdb->isChecked()) {
        // mergeCurves trims the text the same way when it creates the group, so the name tested
        // here is the one that will be used.
        const QString name = m_newCurveGroupLed->text().trimmed();
        if (name.isEmpty()) {
            err = tr("Defina um nome para o novo grupo de curvas.");
            return false;
        }
        if (!well) {
            err = tr("O poço de destino não foi encontrado.");
            return false;
        }
        for (const PdmSharedCurveGroup &group : mergeGroupsOf(well)) {
            // The comparison is case-sensitive: "Run1" and "run1" can exist side by side in a
            // well.
            if (group->name() == name) {
                err = tr("Já existe um grupo de curvas no poço %1 com o nome %2.").arg(well->name(), name);
                return false;
            }
        }
        const PdmSharedWell firstWell = mergeWellOf(m_first);
        const PdmSharedWell secondWell = mergeWellOf(m_second);
        // Warns when exactly one side of a pair has a complete datum, for example a destination
        // with one and a first curve's well without. A curve that has no well is left out of the
        // comparison.
        if ((firstWell && firstWell->isDatumComplete() != well->isDatumComplete())
            || (secondWell && secondWell->isDatumComplete() != well->isDatumComplete()))
            warningSet.insert(PdmxuCurveOperations::WarnDatumInOneWell);
        return true;
    }
    const PdmSharedCurveGroup group = getSelectedCurveGroup();
    if (!group) {
        err = tr("Nenhum grupo de curvas foi selecionado. Crie um novo ou selecione algum já existente, para armazenar "
                 "a curva unificada.");
        return false;
    }
    if (!group->index()) {
        err = tr("O grupo de curvas selecionado não possui índice.");
        return false;
    }
    const PdmSharedNumericIndex destination = pdmCast<PdmNumericIndex>(group->index());
    if (!destination) {
        err = tr("O grupo de curvas selecionado para armazenar a nova curva deve ter índice do tipo Numérico.");
        return false;
    }
    // Starts as the load failure, so that if either source curve has no numeric index the check is
    // skipped and the user still gets an error.
    int result = 1;
    const PdmSharedNumericIndex firstIndex = mergeIndexOf(m_first);
    const PdmSharedNumericIndex secondIndex = mergeIndexOf(m_second);
    if (firstIndex && secondIndex) {
        PdmxuCurveOperations::PrepareWorkWarnings local;
        result = PdmxuCurveOperations::checkIndexCompatibility(PdmSharedWorkIndex(new PdmWorkNumericIndex(destination)),
                                                PdmSharedWorkIndex(new PdmWorkNumericIndex(firstIndex)), &local);
        warningSet.unite(local);
        // The second curve is checked only after the first one passes, so the code handled below
        // belongs to the first failure. Warnings from each check that ran are collected, whatever
        // its result.
        if (result == 0) {
            result = PdmxuCurveOperations::checkIndexCompatibility(PdmSharedWorkIndex(new PdmWorkNumericIndex(destination)),
                                                    PdmSharedWorkIndex(new PdmWorkNumericIndex(secondIndex)), &local);
            warningSet.unite(local);
        }
    }
    switch (result) {
    case 0:
        return true;
    case 1:
        err = tr("Não foi possível carregar dados dos índices dos grupos de curvas envolvidos nesta operação.");
        return false;
    case 2:
        err = tr("Os índices dos grupos de curvas que possuem as curvas originais têm unidade incompatível com o "
                 "índice do grupo de curvas selecionado para armazenar a nova curva.");
        return false;
    case 3:
        err = tr("Os índices dos grupos de curvas que possuem as curvas originais têm datum incompatível com o índice "
                 "do grupo de curvas selecionado para armazenar a nova curva.");
        return false;
    default:
        return true;
    }
}

// Validation errors and a declined question both return with the dialog still open, so the user
// can change the fields and try again.
void MergeCurvesDlg::okRequested()
{
    CALL_STACK_SCOPE("MergeCurvesDlg::okRequested");
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    QString err;
    PdmxuCurveOperations::PrepareWorkWarnings warningSet;
    if (!validateFields(err, warningSet)) {
        dialogs->warning(tr("Aviso"), err);
        return;
    }
    const bool firstMain = m_firstCurveRdb->isChecked();
    // From here on the curves are known by role, not by the order in which they were given: the
    // main one supplies units, name and properties, and its value wins where both have a sample.
    const PdmSharedCurve main = firstMain ? m_first : m_second;
    const PdmSharedCurve secondary = firstMain ? m_second : m_first;
    QString text;
    // One letter per warning is appended, so each combination asks under its own key: a different
    // well together with a datum mismatch ends in "AC".
    QString key = QStringLiteral("MERGECURVESDLG_OKREQUESTED_");
    const PdmSharedWell mainWell = mergeWellOf(main);
    if (!mainWell || mainWell->name() != m_wellCmb->currentText()) {
        text += tr("O poço de destino é diferente do poço que contém a curva principal.\n\n");
        key += QLatin1Char('A');
    }
    if (warningSet.contains(PdmxuCurveOperations::WarnVerticalDepthMismatch)) {
        text += tr("Considerando os índices do grupo de curvas de destino e dos grupos que contêm as curvas "
                   "selecionadas, em um deles os dados estão disponíveis somente em profundidade verticalizada, mas os "
                   "dados dos outros índices não estão disponíveis neste tipo de profundidade.\n\n");
        key += QLatin1Char('B');
    }
    if (warningSet.contains(PdmxuCurveOperations::WarnDatumInOneWell)) {
        text += tr("Considerando o poço de destino e os poços que contêm as curvas selecionadas, todos deveriam "
                   "possuir datum definido ou nenhum deles deveria possuir. Nenhum ajuste relacionado ao datum será "
                   "aplicado nesta operação.\n\n");
        key += QLatin1Char('C');
    }
    // Without warnings the text is empty and the merge starts without a question.
    if (!text.isEmpty() && !dialogs->question(key, tr("Atenção"), text + tr("Deseja realmente prosseguir?")))
        return;
    mergeCurves(main, secondary);
    accept();
}

// Brings samples into strictly ascending depth order, as mergeVectors and mergeResample need. It
// only reverses and never sorts: 30, 20, 10 becomes 10, 20, 30, while 10, 30, 20 is refused. A
// repeated depth such as 10, 10 breaks both orders and is refused too. Empty and single-sample
// input passes.
bool MergeCurvesDlg::sortSamples(Samples *samples)
{
    CALL_STACK_SCOPE("MergeCurvesDlg::sortSamples");
    const QVector<double> &x = samples->depths;
    bool increasing = true;
    bool decreasing = true;
    for (int k = 0; k < x.size(); ++k) {
        if (!std::isfinite(x.at(k)))
            return false;
        if (k > 0) {
            increasing = increasing && x.at(k) > x.at(k - 1);
            decreasing = decreasing && x.at(k) < x.at(k - 1);
        }
    }
    if (increasing)
        return true;
    if (!decreasing)
        return false;
    std::reverse(samples->depths.begin(), samples->depths.end());
    std::reverse(samples->values.begin(), samples->values.end());
    // QBitArray has no iterators for std::reverse, so the flags are mirrored by hand into a copy.
    // Without this step each flag would end up on the wrong sample.
    QBitArray invalid(samples->invalid.size());
    for (int k = 0; k < invalid.size(); ++k)
        invalid.setBit(k, samples->invalid.testBit(invalid.size() - 1 - k));
    samples->invalid = invalid;
    return true;
}

// Walks two ascending lists side by side and keeps every depth of both, with coinciding depths
// giving one row. Main depths 1, 2, 3 with values 5, NA, 7 and secondary depths 2, 4 with values
// 8, 9 give 5, 8, 7, 9 at depths 1, 2, 3, 4.
MergeCurvesDlg::Samples MergeCurvesDlg::mergeVectors(const Samples &main, const Samples &secondary)
{
    CALL_STACK_SCOPE("MergeCurvesDlg::mergeVectors");
    Samples merged;
    merged.hasNa = main.hasNa || secondary.hasNa;
    // The main curve's NA value is preferred, then the secondary's, then the default. One is
    // always set, even if hasNa is false, because append and mergeResample may need it later.
    merged.na = main.hasNa ? main.na : (secondary.hasNa ? secondary.na : PdmxuCurveOperations::defaultNaValue());
    const int mainCount = main.depths.size();
    const int secondaryCount = secondary.depths.size();
    merged.depths.reserve(mainCount + secondaryCount);
    merged.values.reserve(mainCount + secondaryCount);
    // Missing samples from either curve are rewritten to the one NA value of the result, so two
    // different source NA values do not survive side by side.
    const auto append = [&](double depth, const Samples &from, int k) {
        merged.depths.append(depth);
        if (k >= 0 && !mergeIsNa(from, k)) {
            merged.values.append(from.values.at(k));
            return;
        }
        // An NA or invalid sample stays without a value.
        merged.hasNa = true;
        merged.values.append(merged.na);
    };
    int i = 0;
    int j = 0;
    while (i < mainCount && j < secondaryCount) {
        const double m = main.depths.at(i);
        const double s = secondary.depths.at(j);
        if (isAlmostEqual(m, s)) {
            // The secondary value stands in only when the main one is missing. If both are
            // missing, append writes NA. Both positions advance, so the shared depth, taken from
            // the main curve, is not added twice.
            if (!mergeIsNa(main, i))
                append(m, main, i);
            else
                append(m, secondary, j);
            ++i;
            ++j;
        } else if (s > m) {
            append(m, main, i++);
        } else {
            append(s, secondary, j++);
        }
    }
    // At most one of these two loops has work left: the main loop ends when either list runs out.
    for (; i < mainCount; ++i)
        append(main.depths.at(i), main, i);
    for (; j < secondaryCount; ++j)
        append(secondary.depths.at(j), secondary, j);
    // New bits of a QBitArray are false, which is right here because append has already turned
    // invalid samples into NA values.
    merged.invalid.resize(merged.values.size());
    return merged;
}

void MergeCurvesDlg::configureMergedIndex(PdmNumericIndex *index, const PdmSharedNumericIndex &mainIndex,
                                          const PdmSharedNumericIndex &secondaryIndex,
                                          const PdmDepthVisualizationMode &mode) const
{
    CALL_STACK_SCOPE("MergeCurvesDlg::configureMergedIndex");
    // Description, unit and semantic start as copies of the main index; the semantic may still be
    // replaced at the end, once the depth mode is considered.
    index->setUnit(mainIndex->unit());
    index->setDescription(mainIndex->description());
    index->setSemantic(mainIndex->semantic());
    // The merged depths are in the main view's reference.
    const qint32 kind = mode.datum();
    double mainOffset = 0.0;
    double secondaryOffset = 0.0;
    Unit mainOffsetUnit;
    Unit secondaryOffsetUnit;
    // A reference named by the mode is used directly. Otherwise a user offset is kept only if both
    // indexes have one with the same value and unit symbol: 5 m and 5 m qualify, 5 m and 5 ft do
    // not. Anything else falls back to MeasuredData.
    if (kind == PdmDepthVisualizationMode::Burial || kind == PdmDepthVisualizationMode::SeaLevel
        || kind == PdmDepthVisualizationMode::RotaryTable) {
        index->setMeasureDatum(kind, true);
    } else if (mainIndex->userOffset(&mainOffset, &mainOffsetUnit)
               && secondaryIndex->userOffset(&secondaryOffset, &secondaryOffsetUnit)
               && mainOffset == secondaryOffset && mainOffsetUnit.symbol() == secondaryOffsetUnit.symbol()) {
        index->setMeasureDatum(256, true);
        index->setUserOffset(mainOffset, mainOffsetUnit);
    } else {
        index->setMeasureDatum(PdmDepthVisualizationMode::MeasuredData, true);
    }
    // Keeps the semantic in step with the depths. A vertical mode gets the vertical-depth
    // semantic, and a copied vertical-depth semantic is turned back to plain depth when the mode
    // is not vertical.
    if (mode.isVertical() && m_verticalDepth)
        index->setSemantic(m_verticalDepth);
    else if (m_verticalDepth && index->semantic() == m_verticalDepth && m_depth)
        index->setSemantic(m_depth);
}

PdmSharedNumericIndex MergeCurvesDlg::createTemporaryIndex(const QVector<double> &depths,
                                                           const PdmSharedNumericIndex &mainIndex,
                                                           const PdmSharedNumericIndex &secondaryIndex,
                                                           const PdmDepthVisualizationMode &mode) const
{
    CALL_STACK_SCOPE("MergeCurvesDlg::createTemporaryIndex");
    // Never registered: it lives for the merge only. It sits in the main curve's group (which
    // does not list it) so that it is read in that well's datum.
    const PdmId none(0xFFFFFFFFu);
    const PdmSharedNumericData data(new PdmNumericData(depths, false, 0.0, none));
    const PdmSharedNumericIndex index(new PdmNumericIndex(QStringLiteral("temp") + mainIndex->name(), none));
    index->setData(PdmNumericDataHandle(data));
    index->setGroup(mainIndex->group());
    index->loadData();
    configureMergedIndex(index.data(), mainIndex, secondaryIndex, mode);
    return index;
}

// Reports its own errors and returns false on failure. The result is built first and handed over
// as commands, which reach the undo stack only in the last step.
bool MergeCurvesDlg::mergeCurves(const PdmSharedCurve &main, const PdmSharedCurve &secondary)
{
    CALL_STACK_SCOPE("MergeCurvesDlg::mergeCurves");
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    PdmDataManager *dm = m_project ? m_project->dataManager() : nullptr;
    const PdmSharedProject root = m_project ? m_project->pdmProject() : PdmSharedProject();
    if (!dm || !root)
        return false;
    const PdmSharedNumericIndex mainIndex = mergeIndexOf(main);
    const PdmSharedNumericIndex secondaryIndex = mergeIndexOf(secondary);
    if (!main->loadData() || !secondary->loadData() || !mainIndex || !secondaryIndex || !mainIndex->loadData()
        || !secondaryIndex->loadData()) {
        dialogs->warning(tr("Erro"), tr("Falha ao carregar dados associados às curvas originais."));
        return false;
    }
    const PdmSharedWorkIndex mainWork(new PdmWorkNumericIndex(mainIndex));
    const PdmSharedWorkIndex secondaryWork(new PdmWorkNumericIndex(secondaryIndex));
    // Comes before any depth is read, because mergeReadSamples takes the depths from these two
    // views, and the reference given to the merged index is read from mainWork afterwards.
    if (PdmxuCurveOperations::checkIndexCompatibility(mainWork, secondaryWork) != 0) {
        dialogs->warning(tr("Erro"), tr("Não foi possível converter os valores do índice secundário para uma "
                                        "unidade/datum compatível com o índice principal."));
        return false;
    }
    // The main curve decides how many dimensions the result has; further dimensions of the
    // secondary curve are not used.
    const int dimensions = mergeDimensions(main);
    QVector<Samples> merged;
    for (int d = 0; d < dimensions; ++d) {
        Samples mainSamples;
        Samples secondarySamples;
        // Both calls get the main curve's unit as target. The main samples therefore pass
        // unconverted and only the secondary ones can fail to convert.
        if (!mergeReadSamples(main, d, mainWork, mergeUnit(main, d), &mainSamples)
            || !mergeReadSamples(secondary, d, secondaryWork, mergeUnit(main, d), &secondarySamples)) {
            dialogs->warning(tr("Erro"), tr("Não foi possível converter os valores da curva secundária para uma "
                                            "unidade compatível com a unidade da curva principal."));
            return false;
        }
        // Rows without a depth are gone by now; a NaN left among the depths would make sortSamples
        // refuse the whole curve.
        if (!sortSamples(&mainSamples) || !sortSamples(&secondarySamples)) {
            dialogs->warning(tr("Erro"), tr("O índice de um dos grupos de curvas não está ordenado: as curvas não "
                                            "podem ser combinadas."));
            return false;
        }
        merged << mergeVectors(mainSamples, secondarySamples);
    }
    if (merged.isEmpty())
        return false;

    // Owns the child commands created below, so an early return discards them together with it.
    auto parent = std::make_unique<PdmuUndoCommand>(tr("Combinação de curvas"));
    PdmSharedCurveGroup destination;
    QString wellName;
    // Dimension 0 supplies the depths. Alignment in mergeVectors looks at depths and not at
    // values, so an NA in one dimension does not remove a row from it.
    QVector<double> depths = merged.first().depths;
    if (m_newCurveGroupRdb->isChecked()) {
        const PdmSharedWell well = root->wellByName(m_wellCmb->currentText());
        if (!well)
            return false;
        destination = dm->createShared(new PdmCurveGroup(m_newCurveGroupLed->text().trimmed()));
        auto *raw = new PdmNumericIndex(mainIndex->name(), dm);
        const PdmSharedIndex index = dm->createShared<PdmIndex>(raw);
        raw->loadData(nullptr);
        raw->dataVector()->setData(depths);
        configureMergedIndex(raw, mainIndex, secondaryIndex, mainWork->workDatum());
        destination->setIndex(index, destination);
        PdmuOriginControl::makeOriginCommand(dm, destination, 3, mergeOperation, parent.get());
        // Not a leak: the command is attached to the parent given as last argument. It is created
        // before the one that adds the curve, so that the group comes first.
        new PdmuAddCurveGroupCommand(dm, well, destination, parent.get());
        wellName = well->name();
    } else {
        destination = getSelectedCurveGroup();
        const PdmSharedNumericIndex target = destination ? pdmCast<PdmNumericIndex>(destination->index())
                                                         : PdmSharedNumericIndex();
        // The merged depths are in the reference chosen for the two curves' wells: the
        // destination is compared with them there, through a temporary index that holds them.
        const PdmSharedNumericIndex temporary =
            createTemporaryIndex(depths, mainIndex, secondaryIndex, mainWork->workDatum());
        const PdmSharedWorkIndex reference(new PdmWorkNumericIndex(temporary));
        // The view may be null when there is no target. The test that follows checks target first
        // and stops there, so a null view does not reach the compatibility check.
        const PdmSharedWorkIndex targetWork(target ? new PdmWorkNumericIndex(target) : nullptr);
        if (!target || !target->loadData() || PdmxuCurveOperations::checkIndexCompatibility(reference, targetWork) != 0) {
            dialogs->warning(tr("Erro"), tr("Não foi possível converter os valores do índice unificado para uma "
                                            "unidade/datum compatível com o índice do grupo de curvas de destino."));
            return false;
        }
        // Both sides as the comparison reads them.
        QVector<double> mergedDepths(reference->numValues());
        for (int row = 0; row < mergedDepths.size(); ++row)
            mergedDepths[row] = reference->value(row);
        for (Samples &samples : merged)
            samples.depths = mergedDepths;
        // From here depths holds the destination's rows, no longer the merged ones, and valuesOf
        // resamples onto them. The resulting curve has one value per row of the existing index.
        depths.resize(target->numValues());
        for (int row = 0; row < depths.size(); ++row)
            depths[row] = targetWork->value(row);
        const PdmSharedWell well = destination->well();
        wellName = well ? well->name() : QString();
    }

    QSet<QString> used;
    for (const QString &name : destination->curveNames())
        used.insert(name);
    // The main curve's name is used, made unique among the names already present in the
    // destination group.
    const QString name = makeUniqueName(used, main->name());
    // Lithology codes take the sample above; multiple curves always interpolate.
    const bool interpolate = !PdmxuCurveOperations::isLithologyCodeCurve(main) || pdmCast<PdmMultipleNumericCurve>(main);
    const bool resample = !m_newCurveGroupRdb->isChecked();
    // A new group takes the merged depths themselves, so the values fit as they are. On an
    // existing index hasNa is forced to true, because rows outside the merged range are filled
    // with samples.na even if the sources had no missing value.
    const auto valuesOf = [&](const Samples &samples, bool *hasNa) {
        *hasNa = samples.hasNa;
        if (!resample)
            return samples.values;
        *hasNa = true;
        return mergeResample(samples, depths, interpolate, samples.na);
    };
    PdmSharedCurve curve;
    if (auto multiple = pdmCast<PdmMultipleNumericCurve>(main)) {
        auto *raw = new PdmMultipleNumericCurve(dimensions, name, dm);
        curve = dm->createShared<PdmCurve>(raw);
        raw->loadData();
        for (int d = 0; d < dimensions; ++d) {
            bool hasNa = false;
            raw->dataHandle(d).data()->vector()->setData(valuesOf(merged.at(d), &hasNa));
            raw->setDimName(d, multiple->dimName(d));
            raw->setUnit(d, multiple->unit(d));
            // Uses the NA value chosen by mergeVectors rather than the main curve's own, since
            // that is the one written into the values. hasNa was set by the valuesOf call for this
            // same dimension.
            raw->setNaValue(d, hasNa, merged.at(d).na);
        }
    } else {
        auto numeric = pdmCast<PdmNumericCurve>(main);
        auto *raw = new PdmNumericCurve(name, dm);
        curve = dm->createShared<PdmCurve>(raw);
        raw->loadData();
        bool hasNa = false;
        raw->dataHandle().data()->vector()->setData(valuesOf(merged.first(), &hasNa));
        raw->setUnit(numeric->unit());
        raw->setNaValue(hasNa, merged.first().na);
    }
    // Description, semantic and a lithology-code curve's mapping attributes.
    PdmxuCurveOperations::copyCurveProperties(main, curve);
    new PdmuAddCurveCommand(dm, destination, curve, parent.get());
    PdmuOriginControl::makeOriginCommand(dm, curve, 3, mergeOperation, parent.get(), main->origin().data());
    const QString separator = fullNameSeparator();
    parent->appendText(wellName + separator + destination->name() + separator + name + tr(" (resultado)"));
    // A step the undo stack refuses is a failure of the merge: its box, no change.
    QString refusal;
    // release() gives up ownership at the push, so the command is not deleted here, whether the
    // stack takes it or refuses it.
    if (!PdmuUndoManager::instance()->pushCommand(parent.release(), &refusal)) {
        dialogs->warning(tr("Erro"), refusal);
        return false;
    }
    return true;
}
