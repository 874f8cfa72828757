/*
 * Builds a new curve group with its index, the same definition for each chosen well, and pushes
 * the additions as one undo step. The index comes from a template or from the fields of the
 * sequential, interval or numeric kind. create() settles the name first, then reads the fields
 * through readValues() or readSequentialCount(), and then builds a separate group per well. The
 * two free functions turn first value, last value and spacing into index rows and share one check
 * of those numbers.
 */
#include "createCurveGroupDlg.h"
#include "ui_createCurveGroup.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "nextNumberedName.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmMath.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "qtNumberText.h"
#include "semanticRows.h"
#include "unitComboBox.h"

#include <QIntValidator>

#include <cmath>
#include <memory>

namespace {

// The number of whole steps from first to last, or a refusal.
bool regularStepCount(double first, double last, double spacing, qint64 *steps, QString *message)
{
    // Written as a negated comparison so that a NaN spacing is refused too; a plain spacing <= 0
    // would let it through.
    if (!(spacing > 0.0)) {
        *message = CreateCurveGroupDlg::tr("O espaçamento deve ser maior que zero.");
        return false;
    }
    if (last < first) {
        *message = CreateCurveGroupDlg::tr(
            "Campo \"Menor valor\" deve possuir um valor menor ou igual ao contido no campo \"Maior valor\".");
        return false;
    }
    // A step below the resolution of the values would repeat the same value.
    if (first + spacing == first || last + spacing == last) {
        *message = CreateCurveGroupDlg::tr("O espaçamento é pequeno demais para os valores do índice.");
        return false;
    }
    // Whole steps that fit, rounded down: 0 to 1 by 0.3 gives 3. Rounding may lose a step: 0.3 /
    // 0.1 is 2.9999999999999996 in doubles and gives 2, so regularIndexValues() looks one step
    // further.
    const double count = std::floor((last - first) / spacing);
    // The bound is tested while the count is still a double, because converting one too large for
    // qint64 is undefined. The negated form also stops the NaN that a NaN first or last value
    // produces after passing the comparisons above.
    if (!(count < double(regularIndexRowLimit))) {
        *message = CreateCurveGroupDlg::tr("O índice teria mais de %1 valores. Aumente o espaçamento.")
                       .arg(regularIndexRowLimit);
        return false;
    }
    *steps = qint64(count);
    return true;
}

bool closeToLast(double value, double last)
{
    return isAlmostEqual(value, last, 1e-8, 1e-12);
}

} // namespace

// Fills the rows of a numeric index, closing with last even when the spacing does not divide the
// range: 0 to 1 by 0.3 gives 0, 0.3, 0.6, 0.9, 1. Equal first and last give a single value. On
// refusal the message is set and values keeps its old content.
bool regularIndexValues(double first, double last, double spacing, QVector<double> *values, QString *message)
{
    CALL_STACK_SCOPE("regularIndexValues");
    qint64 steps = 0;
    if (!regularStepCount(first, last, spacing, &steps, message))
        return false;
    values->clear();
    values->reserve(int(steps) + 2);
    // Runs one step past the count, for the case where rounding cut it short: 0 to 0.3 by 0.1
    // counts 2 steps, k = 3 yields 0.30000000000000004, and that is stored as 0.3.
    for (qint64 k = 0; k <= steps + 1; ++k) {
        const double value = first + double(k) * spacing;
        if (closeToLast(value, last)) {
            values->append(last);
            return true;
        }
        if (value > last)
            break;
        values->append(value);
    }
    values->append(last);
    return true;
}

// Fills the tops and bases of an interval index, each base being the top of the next row. The last
// interval is cut at last: 0 to 10 by 4 gives 0-4, 4-8 and 8-10. On refusal both vectors stay as
// they were.
bool regularIndexIntervals(double first, double last, double spacing, QVector<double> *tops,
                           QVector<double> *bases, QString *message)
{
    CALL_STACK_SCOPE("regularIndexIntervals");
    qint64 steps = 0;
    if (!regularStepCount(first, last, spacing, &steps, message))
        return false;
    tops->clear();
    bases->clear();
    tops->reserve(int(steps) + 1);
    bases->reserve(int(steps) + 1);
    for (qint64 k = 0;; ++k) {
        // Same expression as the top of row k + 1, so neighbouring intervals meet on exactly the
        // same double, with no gap or overlap.
        double base = first + double(k + 1) * spacing;
        if (base > last || closeToLast(base, last))
            base = last;
        tops->append(first + double(k) * spacing);
        bases->append(base);
        // The exact comparison works because base was set to last itself just above. The loop has
        // no other exit and relies on regularStepCount() having refused a spacing too small to
        // move the value.
        if (base == last)
            return true;
    }
}

// The signals are connected last, so filling the template list and checking a radio button run
// none of the dialog's slots. A null project leaves no data manager, and with it no default
// semantic.
CreateCurveGroupDlg::CreateCurveGroupDlg(Project *project, QWidget *parent, const QList<PdmSharedWell> &wells)
    : QDialog(parent), m_ui(std::make_unique<Ui::createCurveGroup>()),
      m_dataManager(project ? project->dataManager() : nullptr), m_wells(wells)
{
    CALL_STACK_SCOPE("CreateCurveGroupDlg::CreateCurveGroupDlg");
    m_ui->setupUi(this);
    m_templates.populate(project);
    m_templates.fillComboBox(m_ui->templateCmb);

    m_unitChooser = new UnitComboBox(m_ui->indexUnitCmb, this, true, 0);
    m_unitChooser->setText(QStringLiteral("m"));

    // Numbers are read with the decimal point or comma, whatever the locale.
    for (QLineEdit *field : {m_ui->indexFirstValueLed, m_ui->indexLastValueLed, m_ui->indexSpacingLed})
        field->setValidator(new QtNumberValidator(field));
    m_ui->indexNumValuesLed->setValidator(new QIntValidator(0, int(regularIndexRowLimit), m_ui->indexNumValuesLed));
    m_ui->templateCmb->hide();
    m_ui->numericTypeRdb->setChecked(true);
    sequentialTypeToggled(false);

    if (PdmSemanticManager *catalogue = m_dataManager ? m_dataManager->semanticManager() : nullptr)
        m_indexSemantic = catalogue->semanticByTag(QStringLiteral("depth"));
    m_ui->indexSemanticLed->setText(m_indexSemantic ? m_indexSemantic->displayName() : QString());
    m_ui->indexNameLed->setText(tr("Prof."));

    // Names of all wells together, gathered once here. The new group gets the same name in each
    // well, so a name taken in one of them counts as taken for all.
    for (const PdmSharedWell &well : m_wells) {
        for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
            if (const PdmSharedCurveGroup group = handle.data())
                m_existingNames.insert(group->name());
        }
    }
    m_ui->nameCurveGroupEdt->setText(defaultName());
    m_ui->nameCurveGroupEdt->selectAll();

    connect(m_ui->createBtn, &QPushButton::clicked, this, &CreateCurveGroupDlg::create);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &CreateCurveGroupDlg::cancel);
    connect(m_ui->templateChk, &QCheckBox::stateChanged, this, &CreateCurveGroupDlg::useTemplate);
    connect(m_ui->sequentialTypeRdb, &QRadioButton::toggled, this, &CreateCurveGroupDlg::sequentialTypeToggled);
    connect(m_ui->indexSemanticBtn, &QPushButton::clicked, this, &CreateCurveGroupDlg::openSemanticDlg);
    connect(m_ui->templateCmb, &QComboBox::currentTextChanged, m_ui->nameCurveGroupEdt, &QLineEdit::setText,
            Qt::UniqueConnection);
}

CreateCurveGroupDlg::~CreateCurveGroupDlg()
{
    CALL_STACK_SCOPE("CreateCurveGroupDlg::~CreateCurveGroupDlg");
}

QString CreateCurveGroupDlg::indexName() const
{
    CALL_STACK_SCOPE("CreateCurveGroupDlg::indexName");
    const QString name = m_ui->indexNameLed->text();
    return name.isEmpty() ? tr("Indice") : name;
}

QString CreateCurveGroupDlg::defaultName() const
{
    CALL_STACK_SCOPE("CreateCurveGroupDlg::defaultName");
    return nextNumberedName(m_existingNames, tr("Grupo "));
}

void CreateCurveGroupDlg::cancel()
{
    CALL_STACK_SCOPE("CreateCurveGroupDlg::cancel");
    reject();
}

// Shows either the value fields of the numeric and interval kinds or the count field of the
// sequential one. The casts give the braced list the single element type it needs.
void CreateCurveGroupDlg::sequentialTypeToggled(bool checked)
{
    CALL_STACK_SCOPE("CreateCurveGroupDlg::sequentialTypeToggled");
    for (QWidget *widget : {static_cast<QWidget *>(m_ui->indexUnitLbl), static_cast<QWidget *>(m_ui->indexUnitCmb),
                            static_cast<QWidget *>(m_ui->indexSemanticLbl),
                            static_cast<QWidget *>(m_ui->indexSemanticLed),
                            static_cast<QWidget *>(m_ui->indexSemanticBtn),
                            static_cast<QWidget *>(m_ui->indexFirstValueLbl),
                            static_cast<QWidget *>(m_ui->indexFirstValueLed),
                            static_cast<QWidget *>(m_ui->indexLastValueLbl),
                            static_cast<QWidget *>(m_ui->indexLastValueLed),
                            static_cast<QWidget *>(m_ui->indexSpacingLbl),
                            static_cast<QWidget *>(m_ui->indexSpacingLed)})
        widget->setVisible(!checked);
    m_ui->indexNumValuesLbl->setVisible(checked);
    m_ui->indexNumValuesLed->setVisible(checked);
    adjustSize();
}

// Switches between the template list and the index fields. Both directions replace the name field:
// with the template's name when checked, with a fresh default when unchecked.
void CreateCurveGroupDlg::useTemplate(int state)
{
    CALL_STACK_SCOPE("CreateCurveGroupDlg::useTemplate");
    const bool checked = state == Qt::Checked;
    if (checked && m_ui->templateCmb->count() == 0) {
        // Unchecking the box would call this slot again and reset the name; with its signals
        // blocked, the refusal leaves the other fields as they were.
        const QSignalBlocker blocker(m_ui->templateChk);
        m_ui->templateChk->setChecked(false);
        DataActionDialogs::instance()->warning(tr("Não é possível prosseguir"), tr("Nenhum template foi encontrado."));
        return;
    }
    m_ui->indexGrb->setVisible(!checked);
    m_ui->templateCmb->setVisible(checked);
    m_ui->nameCurveGroupEdt->setText(checked ? m_ui->templateCmb->currentText() : defaultName());
    adjustSize();
}

// Hands the chooser one row describing the index being defined, then takes back semantic and unit
// together, as the chooser may replace a unit that does not fit.
void CreateCurveGroupDlg::openSemanticDlg()
{
    CALL_STACK_SCOPE("CreateCurveGroupDlg::openSemanticDlg");
    if (m_ui->sequentialTypeRdb->isChecked() || !m_dataManager)
        return;
    // A probe of the checked kind, never registered: the chooser only reads its row.
    std::unique_ptr<PdmIndex> probe;
    if (m_ui->intervalTypeRdb->isChecked()) {
        auto *interval = new PdmIntervalIndex(indexName(), PdmId());
        interval->setUnit(m_unitChooser->unit());
        probe.reset(interval);
    } else {
        auto *numeric = new PdmNumericIndex(indexName(), PdmId());
        numeric->setUnit(m_unitChooser->unit());
        probe.reset(numeric);
    }
    SemanticRows rows;
    rows.names << probe->name();
    rows.samples << QVariantList{10};
    rows.units << QVariantList{m_unitChooser->text()};
    rows.semantics << m_indexSemantic;
    if (!DataActionDialogs::instance()->selectSemantic(m_dataManager->semanticManager(), &rows, 2, true))
        return;
    if (rows.count() != 1 || rows.units.first().size() != 1)
        return;
    m_indexSemantic = rows.semantics.first();
    m_ui->indexSemanticLed->setText(m_indexSemantic ? m_indexSemantic->displayName() : QString());
    m_unitChooser->setText(rows.units.first().first().toString());
}

// Reads the value fields for a numeric or interval index; bases is filled for the latter alone.
// True with empty vectors is a valid answer: three blank fields mean an index without values.
// False means the user has already been told why.
bool CreateCurveGroupDlg::readValues(QVector<double> *values, QVector<double> *bases)
{
    CALL_STACK_SCOPE("CreateCurveGroupDlg::readValues");
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    const QString unitText = m_unitChooser->text();
    // Checked before the fields, so an unfit unit is refused even for an index without values. The
    // unit can still be changed after the semantic was chosen.
    if (m_indexSemantic
        && (!PdmSemanticFitsCurveType(m_indexSemantic, 0) || !PdmSemanticFitsUnit(m_indexSemantic, unitText))) {
        dialogs->warning(tr("Erro"), tr("A unidade \"%1\" é incompatível com a semântica \"%2\".\n")
                                         .arg(unitText, m_indexSemantic->displayName()));
        return false;
    }
    const QList<QLineEdit *> fields{m_ui->indexFirstValueLed, m_ui->indexLastValueLed, m_ui->indexSpacingLed};
    const QList<QLabel *> labels{m_ui->indexFirstValueLbl, m_ui->indexLastValueLbl, m_ui->indexSpacingLbl};
    int filled = 0;
    for (const QLineEdit *field : fields)
        filled += field->text().trimmed().isEmpty() ? 0 : 1;
    if (filled == 0)
        return true;
    if (filled != fields.size()) {
        dialogs->warning(tr("Erro"), tr("Os campos da seção \"Valores\" devem estar completamente preenchidos ou "
                                        "completamente vazios."));
        return false;
    }
    double numbers[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < fields.size(); ++i) {
        // A text that is no number is refused, never read as 0.
        if (!qtReadNumber(fields.at(i)->text(), &numbers[i])) {
            QString label = labels.at(i)->text();
            label.remove(QLatin1Char(':'));
            dialogs->warning(tr("Erro"), tr("O campo \"%1\" não contém um número válido.").arg(label.trimmed()));
            return false;
        }
    }
    QString message;
    const bool ok = m_ui->intervalTypeRdb->isChecked()
                        ? regularIndexIntervals(numbers[0], numbers[1], numbers[2], values, bases, &message)
                        : regularIndexValues(numbers[0], numbers[1], numbers[2], values, &message);
    if (!ok)
        dialogs->warning(tr("Erro"), message);
    return ok;
}

// Blank means 0 entries. The validator on the field does not settle the range, since Qt lets
// unfinished input stand in a line edit, so it is tested again here.
bool CreateCurveGroupDlg::readSequentialCount(int *count)
{
    CALL_STACK_SCOPE("CreateCurveGroupDlg::readSequentialCount");
    const QString text = m_ui->indexNumValuesLed->text().trimmed();
    *count = 0;
    if (text.isEmpty())
        return true;
    bool ok = false;
    // Parsed as 64 bits, so a number above the int range is still compared with the limit before
    // it is narrowed.
    const qint64 number = text.toLongLong(&ok, 10);
    if (!ok || number < 0 || number > regularIndexRowLimit) {
        DataActionDialogs::instance()->warning(
            tr("Erro"), tr("O número de entradas deve ser um inteiro entre 0 e %1.").arg(regularIndexRowLimit));
        return false;
    }
    *count = int(number);
    return true;
}

// Makes the group and index of a single well; create() calls it once per well. values and bases
// serve the numeric and interval kinds, count the sequential one, which receives neither unit nor
// semantic.
PdmSharedCurveGroup CreateCurveGroupDlg::buildGroup(const QString &name, const QVector<double> &values,
                                                    const QVector<double> &bases, int count) const
{
    CALL_STACK_SCOPE("CreateCurveGroupDlg::buildGroup");
    PdmDataManager *dm = m_dataManager;
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    PdmSharedIndex index;
    if (m_ui->sequentialTypeRdb->isChecked()) {
        auto *sequential = new PdmSequentialIndex(indexName(), PdmId());
        index = dm->createShared<PdmIndex>(sequential);
        sequential->setNumPoints(count);
    } else if (m_ui->intervalTypeRdb->isChecked()) {
        auto *interval = new PdmIntervalIndex(indexName(), dm);
        index = dm->createShared<PdmIndex>(interval);
        interval->loadData(nullptr);
        if (!values.isEmpty() && values.size() == bases.size()) {
            interval->topVector()->setData(values);
            interval->baseVector()->setData(bases);
        }
        interval->setUnit(m_unitChooser->unit());
        interval->setSemantic(m_indexSemantic);
    } else {
        auto *numeric = new PdmNumericIndex(indexName(), dm);
        index = dm->createShared<PdmIndex>(numeric);
        numeric->loadData(nullptr);
        if (!values.isEmpty())
            numeric->dataVector()->setData(values);
        numeric->setUnit(m_unitChooser->unit());
        numeric->setSemantic(m_indexSemantic);
    }
    index->setDescription(m_ui->indexDescriptionTed->toPlainText());
    group->setIndex(index, group);
    return group;
}

// Name, then numbers, then objects: a refusal at any of these returns before the push, with the
// dialog open and the wells unchanged.
void CreateCurveGroupDlg::create()
{
    CALL_STACK_SCOPE("CreateCurveGroupDlg::create");
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    QString name = m_ui->nameCurveGroupEdt->text().trimmed();
    if (name.isEmpty()) {
        dialogs->warning(tr("Erro"), tr("O nome do grupo de curvas deve ser definido."));
        return;
    }
    if (m_existingNames.contains(name)) {
        QStringList holders;
        for (const PdmSharedWell &well : m_wells) {
            for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
                const PdmSharedCurveGroup group = handle.data();
                if (group && group->name() == name) {
                    holders << well->name();
                    break;
                }
            }
        }
        const QString proposal = nextNumberedName(m_existingNames, name);
        const QString text = tr("O nome de grupo de curvas \"%1\" já existe no(s) seguinte(s) poço(s): %2.\n"
                                "Deseja alterar o nome do grupo de curvas a ser criado para: %3?")
                                 .arg(name, holders.join(QLatin1String(", ")), proposal);
        if (!dialogs->question(QStringLiteral("CREATECURVEGROUPDLG_AUTONAMEWELL"), tr("Atenção"), text))
            return;
        name = proposal;
        // Shown in the field as well, so that if a later check refuses the input, the next click
        // starts from the accepted name and does not ask again.
        m_ui->nameCurveGroupEdt->setText(name);
    }

    QVector<double> values;
    QVector<double> bases;
    int count = 0;
    const bool useTemplate = m_ui->templateChk->isChecked();
    if (!useTemplate && !m_ui->sequentialTypeRdb->isChecked() && !readValues(&values, &bases))
        return;
    if (!useTemplate && m_ui->sequentialTypeRdb->isChecked() && !readSequentialCount(&count))
        return;
    if (!m_dataManager) {
        accept();
        return;
    }

    // Owned here until the push, so the early return below also discards what was built for
    // earlier wells.
    auto parent = std::make_unique<PdmuUndoCommand>(tr("Criação de grupo de curvas em"));
    for (const PdmSharedWell &well : m_wells) {
        PdmSharedCurveGroup group;
        if (useTemplate) {
            group = m_templates.createCurveGroup(name, m_ui->templateCmb->currentText(), parent.get());
        } else {
            group = buildGroup(name, values, bases, count);
            PdmuOriginControl::makeOriginCommand(m_dataManager, group, 2, PdmuOriginControl::UserInsertion,
                                                 parent.get());
        }
        if (!group) {
            // A template of an unknown index kind makes no group in any well: nothing changes.
            dialogs->warning(tr("Erro"), m_templates.errorText());
            return;
        }
        new PdmuAddCurveGroupCommand(m_dataManager, well, group, parent.get());
    }
    // Without wells there are no children; the test also keeps m_wells.first() from being called
    // on an empty list.
    if (parent->childCount() > 0) {
        parent->appendText(m_wells.first()->name() + (m_wells.size() > 1 ? tr(" e outros") : QString()));
        PdmuUndoManager::instance()->pushCommand(parent.release());
    }
    accept();
}
