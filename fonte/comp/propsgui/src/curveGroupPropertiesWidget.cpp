/*
 * Shows and edits the name and index of one or several curve groups. Loading gathers each field
 * over all groups, shows the common value or the text for differing values, and remembers what was
 * shown. Unit and semantic edits go first to detached copies of the indexes, kept in the order of
 * the groups. Applying compares the fields with the remembered texts, and the copies with the real
 * indexes, and adds child commands just for what differs. checkProperties has to run before
 * applyProperties, because it moves the unit typed by the user into the copies.
 */
#include "curveGroupPropertiesWidget.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmStyleUtils.h"
#include "pdmWell.h"
#include "pdmuIndexCommands.h"
#include "pdmuTexts.h"
#include "pdmuUpdGeneralPropertiesCommand.h"
#include "project.h"
#include "qtNumberText.h"
#include "selectSemanticDlg.h"
#include "semanticRows.h"
#include "unitComboBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpacerItem>

namespace {
// The datum kind of each entry of the datum box.
const int datumKinds[] = {PdmIndex::NoDatum, PdmIndex::RotaryTableDatum, PdmIndex::MeanSeaLevelDatum,
                          PdmIndex::BurialDatum, 256};
// Position of the sea level offset entry, both in datumKinds and among the items of the box. The
// item for differing datums, when there is one, is added after it at position 5 and so falls
// outside the table.
const int offsetEntry = 4;

// Turns a stored datum kind into a box position: BurialDatum gives 3, for example. A kind that is
// not in the table falls back to 0, "Não especificado".
int datumEntry(int kind)
{
    for (int entry = 0; entry < 5; ++entry) {
        if (datumKinds[entry] == kind)
            return entry;
    }
    return 0;
}

QLabel *makeLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLineEdit *makeReadOnlyEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    return edit;
}

// Makes a detached index of the same kind that holds the edits until OK. Just the name, the unit
// and the semantic are carried over; values, datum, offset and description must be read from the
// real index. An index that is neither numeric nor interval becomes a sequential copy, which gets
// no unit.
PdmSharedIndex workingCopy(const PdmSharedIndex &index)
{
    // The identity 0xFFFFFFFF keeps the copy out of the data manager's registry.
    const PdmId copyId(0xFFFFFFFF);
    PdmSharedIndex copy;
    if (const auto numeric = index.objectCast<PdmNumericIndex>()) {
        auto numericCopy = PdmSharedNumericIndex::create(index->name(), copyId);
        numericCopy->setUnit(numeric->unit());
        copy = numericCopy;
    } else if (const auto interval = index.objectCast<PdmIntervalIndex>()) {
        auto intervalCopy = PdmSharedIntervalIndex::create(index->name(), copyId);
        intervalCopy->setUnit(interval->unit());
        copy = intervalCopy;
    } else {
        copy = PdmSharedSequentialIndex::create(index->name(), copyId);
    }
    copy->setSemantic(index->semantic());
    return copy;
}

// A null semantic counts as not being a depth. The answer decides whether a reference datum can be
// chosen at all.
bool isDepthSemantic(const PdmSharedSemantic &semantic)
{
    return semantic && (semantic->tag() == depthTag() || semantic->tag() == verticalDepthTag());
}
} // namespace

CurveGroupPropertiesWidget::CurveGroupPropertiesWidget(Project *project, const QList<PdmSharedCurveGroup> &groups,
                                                       PdmuUndoCommand *command, QWidget *parent,
                                                       Qt::WindowFlags flags)
    : QWidget(parent, flags), m_project(project), m_command(command), m_groups(groups),
      m_differentValues(PdmuDifferentValuesText())
{
    CALL_STACK_SCOPE("CurveGroupPropertiesWidget::CurveGroupPropertiesWidget");
    setObjectName(QStringLiteral("CurveGroupPropertiesWidget"));
    setWindowTitle(tr("Form"));
    resize(501, 503);
    auto *main = new QGridLayout(this);
    main->setObjectName(QStringLiteral("gridLayout_2"));
    QLabel *nameLabel = makeLabel(tr("Nome:"), "label", this);
    nameLabel->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    main->addWidget(nameLabel, 0, 0);
    nameLed = new QLineEdit(this);
    nameLed->setObjectName(QStringLiteral("nameLed"));
    // Read-only until loadProperties finds that one name can be given to all the groups.
    nameLed->setReadOnly(true);
    main->addWidget(nameLed, 0, 2);
    main->addItem(new QSpacerItem(20, 15), 1, 1);
    auto *groupBox = new QGroupBox(tr("Índice"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    main->addWidget(groupBox, 2, 0, 1, 3);

    auto *grid = new QGridLayout(groupBox);
    grid->setObjectName(QStringLiteral("gridLayout"));
    QLabel *indexNameLabel = makeLabel(tr("Nome:"), "label_5", groupBox);
    indexNameLabel->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    grid->addWidget(indexNameLabel, 0, 0);
    indexNameLed = new QLineEdit(groupBox);
    indexNameLed->setObjectName(QStringLiteral("indexNameLed"));
    grid->addWidget(indexNameLed, 0, 1, 1, 2);
    grid->addWidget(makeLabel(tr("Descrição:"), "label_2", groupBox), 1, 0);
    indexDescriptionTed = new QPlainTextEdit(groupBox);
    indexDescriptionTed->setObjectName(QStringLiteral("indexDescriptionTed"));
    grid->addWidget(indexDescriptionTed, 1, 1, 1, 2);
    grid->addWidget(makeLabel(tr("Tipo:"), "indexTypeLbl", groupBox), 2, 0);
    auto *typeRow = new QHBoxLayout();
    typeRow->setObjectName(QStringLiteral("horizontalLayout"));
    multipleIndexTypesLbl = makeLabel(m_differentValues, "multipleIndexTypesLbl", groupBox);
    sequentialTypeRdb = new QRadioButton(tr("Sequencial"), groupBox);
    sequentialTypeRdb->setObjectName(QStringLiteral("sequentialTypeRdb"));
    numericTypeRdb = new QRadioButton(tr("Numérico"), groupBox);
    numericTypeRdb->setObjectName(QStringLiteral("numericTypeRdb"));
    intervalTypeRdb = new QRadioButton(tr("Intervalado"), groupBox);
    intervalTypeRdb->setObjectName(QStringLiteral("intervalTypeRdb"));
    typeRow->addWidget(multipleIndexTypesLbl);
    typeRow->addWidget(sequentialTypeRdb);
    typeRow->addWidget(numericTypeRdb);
    typeRow->addWidget(intervalTypeRdb);
    grid->addLayout(typeRow, 2, 1, 1, 2);
    indexUnitLbl = makeLabel(tr("Unidade:"), "indexUnitLbl", groupBox);
    grid->addWidget(indexUnitLbl, 3, 0);
    indexUnitCmb = new QComboBox(groupBox);
    indexUnitCmb->setObjectName(QStringLiteral("indexUnitCmb"));
    // Editable so that the box can show text that is not one of its units, such as the one for
    // differing values. NoInsert keeps typed text from becoming a new item.
    indexUnitCmb->setEditable(true);
    indexUnitCmb->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(indexUnitCmb, 3, 1, 1, 2);
    indexSemanticLbl = makeLabel(tr("Semântica:"), "indexSemanticLbl", groupBox);
    grid->addWidget(indexSemanticLbl, 4, 0);
    indexSemanticLed = makeReadOnlyEdit("indexSemanticLed", groupBox);
    grid->addWidget(indexSemanticLed, 4, 1);
    indexSemanticBtn = new QPushButton(groupBox);
    indexSemanticBtn->setObjectName(QStringLiteral("indexSemanticBtn"));
    indexSemanticBtn->setIcon(QIcon(QStringLiteral(":/globalData/icons/globalDataSemantic.png")));
    grid->addWidget(indexSemanticBtn, 4, 2);
    datumComboLabel = makeLabel(tr("Datum de Referência:"), "_datumComboLabel", groupBox);
    grid->addWidget(datumComboLabel, 5, 0);
    datumComboBox = new QComboBox(groupBox);
    datumComboBox->setObjectName(QStringLiteral("_datumComboBox"));
    QPalette palette = datumComboBox->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(118, 118, 117));
    datumComboBox->setPalette(palette);
    grid->addWidget(datumComboBox, 5, 1, 1, 2);
    offsetLabel = makeLabel(tr("Offset:"), "offsetLabel", groupBox);
    grid->addWidget(offsetLabel, 6, 0);
    auto *offsetRow = new QHBoxLayout();
    offsetRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    datumOffset = new QLineEdit(groupBox);
    datumOffset->setObjectName(QStringLiteral("datumOffset"));
    datumOffsetUnit = new QComboBox(groupBox);
    datumOffsetUnit->setObjectName(QStringLiteral("datumOffsetUnit"));
    offsetRow->addWidget(datumOffset);
    offsetRow->addWidget(datumOffsetUnit);
    grid->addLayout(offsetRow, 6, 1, 1, 2);

    auto *values = new QGroupBox(tr("Valores"), groupBox);
    values->setObjectName(QStringLiteral("indexValuesGrb"));
    grid->addWidget(values, 7, 0, 1, 3);
    auto *valuesGrid = new QGridLayout(values);
    valuesGrid->setObjectName(QStringLiteral("gridLayout_3"));
    valuesGrid->addWidget(makeLabel(tr("Menor valor:"), "label_6", values), 0, 0);
    indexFirstValueLed = makeReadOnlyEdit("indexFirstValueLed", values);
    valuesGrid->addWidget(indexFirstValueLed, 0, 1);
    valuesGrid->addWidget(makeLabel(tr("Maior valor:"), "label_7", values), 1, 0);
    indexLastValueLed = makeReadOnlyEdit("indexLastValueLed", values);
    valuesGrid->addWidget(indexLastValueLed, 1, 1);
    valuesGrid->addWidget(makeLabel(tr("Número de entradas:"), "label_8", values), 2, 0);
    indexNumValuesLed = makeReadOnlyEdit("indexNumValuesLed", values);
    valuesGrid->addWidget(indexNumValuesLed, 2, 1);
    indexSpacingLbl = makeLabel(tr("Espaçamento:"), "indexSpacingLbl", values);
    valuesGrid->addWidget(indexSpacingLbl, 3, 0);
    indexSpacingLed = makeReadOnlyEdit("indexSpacingLed", values);
    valuesGrid->addWidget(indexSpacingLed, 3, 1);
    main->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);

    QWidget *order[] = {nameLed, indexNameLed, indexDescriptionTed, sequentialTypeRdb, numericTypeRdb,
                        intervalTypeRdb, indexUnitCmb, indexSemanticLed, indexSemanticBtn, datumComboBox,
                        datumOffset, datumOffsetUnit, indexFirstValueLed, indexLastValueLed, indexNumValuesLed,
                        indexSpacingLed};
    // Links each widget to the one before it, hence the start at 1: the 16 widgets give 15 pairs.
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The order of these items must match datumKinds, since the position in the box is used
    // directly as the index into that table.
    datumComboBox->addItem(tr("Não especificado"));
    datumComboBox->addItem(tr("Mesa rotativa"));
    datumComboBox->addItem(tr("Nível do mar"));
    datumComboBox->addItem(tr("Soterramento"));
    datumComboBox->addItem(tr("Offset do nível do mar"));
    // Connected after the items are added, because the first item moves the current index from -1
    // to 0 and would already call the slot.
    connect(datumComboBox, &QComboBox::currentIndexChanged, this,
            &CurveGroupPropertiesWidget::on__datumComboBox_currentIndexChanged);
    m_unitBox = new UnitComboBox(indexUnitCmb, this, true, 0);
    // The offset box is given the category of the metre, the unit that checkProperties later
    // requires an offset to be convertible to.
    m_offsetUnitBox = new UnitComboBox(datumOffsetUnit, this, true, Unit(QStringLiteral("m")).category());
    // Comes last, as it writes to the widgets and unit boxes created above.
    loadProperties();
}

CurveGroupPropertiesWidget::~CurveGroupPropertiesWidget()
{
    CALL_STACK_SCOPE("CurveGroupPropertiesWidget::~CurveGroupPropertiesWidget");
}

// Fills the form from the groups in one pass and creates the working copies. It is meant to run
// once per widget: a second run would append the copies again and connect the semantic button
// twice.
void CurveGroupPropertiesWidget::loadProperties()
{
    CALL_STACK_SCOPE("CurveGroupPropertiesWidget::loadProperties");
    // Each set collects the distinct values of one field, so a size of 1 means that all groups
    // agree on it.
    QSet<QString> groupNames, indexNames, descriptions, units, spacings, firsts, lasts, counts;
    QSet<PdmSharedWell> wells;
    QSet<qint32> kinds;
    int sequentialCount = 0, numericCount = 0;
    bool datumCompared = false, datumsDiffer = false, offsetsDiffer = false;
    int datum = PdmIndex::NoDatum;
    double offset = 0.0;
    Unit offsetUnit;
    for (const PdmSharedCurveGroup &group : std::as_const(m_groups)) {
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        // A group without an index gets no copy, which leaves m_copies shorter than m_groups;
        // applyProperties then refuses to write.
        if (!index)
            continue;
        groupNames.insert(group->name());
        wells.insert(group->well());
        indexNames.insert(index->name());
        descriptions.insert(index->description());
        kinds.insert(index->kind());
        // Sequential values are plain counts and are shown without decimals, while the other kinds
        // go through the index's own value style.
        const bool sequential = index->kind() == PdmIndex::SequentialKind;
        const QString first = sequential ? QString::number(index->firstValue(), 'f', 0)
                                         : PdmStyleUtils::formatStyledValue(index, index->firstValue(), QString(), 1, 0);
        const QString last = sequential ? QString::number(index->lastValue(), 'f', 0)
                                        : PdmStyleUtils::formatStyledValue(index, index->lastValue(), QString(), 1, 0);
        firsts.insert(first);
        lasts.insert(last);
        counts.insert(QString::number(index->numValues()));
        if (sequential) {
            ++sequentialCount;
        } else {
            units.insert(PdmuIndexUnit(index).symbol());
            if (const auto numeric = index.objectCast<PdmNumericIndex>()) {
                ++numericCount;
                // Spacings are compared as text with ten decimals, so rounding noise does not make
                // them differ: 0.1524 and 0.15240000001 both give 0.1524000000.
                spacings.insert(QString::number(numeric->spacing(), 'f', 10));
            }
            double value = 0.0;
            Unit unit;
            const bool stored = index->userOffset(&value, &unit);
            // The first non-sequential index sets the reference for datum and offset, and later
            // ones are compared with it. An index without a stored offset does not count as
            // different. Offsets are compared without converting units, so 10 m and 1000 cm are
            // treated as differing.
            if (!datumCompared) {
                datumCompared = true;
                datum = index->measureDatum();
                offset = value;
                offsetUnit = unit;
            } else {
                datumsDiffer = datumsDiffer || index->measureDatum() != datum;
                if (stored && (value != offset || !(unit == offsetUnit)))
                    offsetsDiffer = true;
            }
        }
        // Appended in the order of m_groups, because applyProperties pairs group and copy by
        // position.
        m_copies.append(workingCopy(index));
    }
    setDatumShown(false);
    // One sequential index among the groups is enough to take the datum away from the whole
    // selection.
    if (sequentialCount > 0) {
        m_datumHidden = true;
        datumComboLabel->hide();
        datumComboBox->hide();
    } else {
        if (datumsDiffer) {
            // This extra item lands beyond offsetEntry, so the offset row stays hidden, and its
            // text tells applyProperties to leave the datum of each index as it is.
            datumComboBox->addItem(QIcon(), m_differentValues);
            datumComboBox->setCurrentIndex(datumComboBox->count() - 1);
        } else {
            datumComboBox->setCurrentIndex(datumEntry(datum));
        }
        // Called directly because setCurrentIndex emits nothing when the index stays the same, as
        // with a datum at entry 0.
        on__datumComboBox_currentIndexChanged(datumComboBox->currentIndex());
        if (offsetsDiffer) {
            datumOffset->setText(m_differentValues);
            // The asterisk marks mixed units. applyIndexOffset recognises it and lets each index
            // keep its own unit.
            m_offsetUnitBox->setText(QStringLiteral("*"));
        } else {
            // Shown with six significant digits, so 1234.5678 appears as 1234.57. The stored value
            // is not affected unless the user edits the field.
            datumOffset->setText(qtNumberText(QString::number(offset, 'g', 6)));
            m_offsetUnitBox->setUnit(offsetUnit);
        }
    }
    // Read back from the widgets after they are filled, so that offsetEdited compares text with
    // text and the rounding above does not look like an edit.
    m_shownOffset = datumOffset->text();
    m_shownOffsetUnit = m_offsetUnitBox->text();

    m_shownName = PdmuCommonValueText(groupNames);
    nameLed->setText(m_shownName);
    // Renaming gives the same name to all groups, which is possible just when each belongs to a
    // different well. Three groups spread over two wells compare 2 with 3, and the field stays
    // read-only.
    nameLed->setReadOnly(wells.size() != m_copies.size());
    indexNameLed->setText(PdmuCommonValueText(indexNames));
    indexDescriptionTed->setPlainText(PdmuCommonValueText(descriptions));

    if (kinds.size() == 1) {
        const qint32 kind = *kinds.cbegin();
        QRadioButton *checked = kind == PdmIndex::NumericKind      ? numericTypeRdb
                                : kind == PdmIndex::SequentialKind ? sequentialTypeRdb
                                                                   : intervalTypeRdb;
        checked->setChecked(true);
        multipleIndexTypesLbl->hide();
    } else {
        sequentialTypeRdb->hide();
        numericTypeRdb->hide();
        intervalTypeRdb->hide();
    }
    // The kind of an index is shown but cannot be changed here.
    sequentialTypeRdb->setEnabled(false);
    numericTypeRdb->setEnabled(false);
    intervalTypeRdb->setEnabled(false);

    // Unit and semantic are offered when no index is sequential. updateSemanticInfo then has the
    // last word on the datum box, which stays visible for a shared depth semantic and is hidden
    // otherwise.
    if (sequentialCount == 0) {
        m_unitBox->setText(PdmuCommonValueText(units));
        updateSemanticInfo();
    } else {
        for (QWidget *widget : {static_cast<QWidget *>(indexUnitLbl), static_cast<QWidget *>(indexUnitCmb),
                                static_cast<QWidget *>(indexSemanticLbl), static_cast<QWidget *>(indexSemanticLed),
                                static_cast<QWidget *>(indexSemanticBtn)})
            widget->hide();
    }
    indexFirstValueLed->setText(firsts.size() == 1 ? *firsts.cbegin() : m_differentValues);
    indexLastValueLed->setText(lasts.size() == 1 ? *lasts.cbegin() : m_differentValues);
    indexNumValuesLed->setText(PdmuCommonValueText(counts));

    // Spacing exists for numeric indexes alone, so a single index of another kind hides the row.
    if (m_copies.isEmpty() || numericCount != m_copies.size()) {
        indexSpacingLbl->hide();
        indexSpacingLed->hide();
    } else if (spacings.size() == 1) {
        const PdmSharedIndex first = m_groups.first()->index();
        const double spacing = first.objectCast<PdmNumericIndex>()->spacing();
        // A spacing of zero means that the values are not evenly spaced, so words are shown in
        // place of the number.
        indexSpacingLed->setText(spacing == 0.0 ? tr("Não uniforme")
                                                : PdmStyleUtils::formatStyledValue(first, spacing, QString(), 1, 0));
    } else {
        indexSpacingLed->setText(m_differentValues);
    }
    // Read back from the widgets because a text edit can normalise line breaks; comparing with the
    // stored description could then report a change the user never made.
    m_shownIndexName = indexNameLed->text();
    m_shownDescription = indexDescriptionTed->toPlainText();
    connect(indexSemanticBtn, &QPushButton::clicked, this, &CurveGroupPropertiesWidget::openSemanticDlg);
}

void CurveGroupPropertiesWidget::setDatumShown(bool shown)
{
    offsetLabel->setVisible(shown);
    datumOffset->setVisible(shown);
    datumOffsetUnit->setVisible(shown);
}

void CurveGroupPropertiesWidget::on__datumComboBox_currentIndexChanged(int index)
{
    CALL_STACK_SCOPE("CurveGroupPropertiesWidget::on__datumComboBox_currentIndexChanged");
    setDatumShown(index == offsetEntry);
}

// Gives NoDatum for a hidden box, for no selection and for the item of differing datums. That
// result looks the same as a chosen "Não especificado", so applyProperties tests datumChosen
// before using it.
int CurveGroupPropertiesWidget::selectedMeasureDatum() const
{
    CALL_STACK_SCOPE("CurveGroupPropertiesWidget::selectedMeasureDatum");
    const int entry = datumComboBox->currentIndex();
    if (m_datumHidden || entry < 0 || entry > offsetEntry)
        return PdmIndex::NoDatum;
    return datumKinds[entry];
}

// Refreshes the semantic field and the datum box from the copies, so it reflects choices made in
// the semantic dialog that are not yet applied to the real indexes.
void CurveGroupPropertiesWidget::updateSemanticInfo()
{
    CALL_STACK_SCOPE("CurveGroupPropertiesWidget::updateSemanticInfo");
    QSet<PdmSharedSemantic> semantics;
    for (const PdmSharedIndex &copy : std::as_const(m_copies))
        semantics.insert(copy->semantic());
    indexSemanticLed->setText(PdmuCommonNameText(semantics));
    // The datum needs one depth semantic shared by all copies. Depth together with vertical depth
    // makes two entries in the set and hides the box.
    const bool depth = semantics.size() == 1 && isDepthSemantic(*semantics.cbegin());
    m_datumHidden = !depth;
    datumComboLabel->setVisible(depth);
    datumComboBox->setVisible(depth);
    // Passing 0 hides the offset row while leaving the selection in the box unchanged, so it comes
    // back if a depth semantic is chosen again.
    on__datumComboBox_currentIndexChanged(depth ? datumComboBox->currentIndex() : 0);
}

// Writes the unit in the box to all numeric and interval copies. With copies in m and ft the box
// shows the text for differing values and each keeps its own unit; once the user enters m, both
// get m.
void CurveGroupPropertiesWidget::applyUnitToIndexCopies()
{
    CALL_STACK_SCOPE("CurveGroupPropertiesWidget::applyUnitToIndexCopies");
    // isHidden is true just for an explicit hide, so the test also works while the page itself is
    // not on screen; a test on isVisible would fail there.
    if (indexUnitCmb->isHidden() || m_unitBox->text() == m_differentValues)
        return;
    const Unit unit = m_unitBox->unit();
    for (const PdmSharedIndex &copy : std::as_const(m_copies)) {
        if (const auto numeric = copy.objectCast<PdmNumericIndex>())
            numeric->setUnit(unit);
        else if (const auto interval = copy.objectCast<PdmIntervalIndex>())
            interval->setUnit(unit);
    }
}

// Shows the copies' units again after the semantic dialog, which may have changed them, and
// returns to the text for differing values if they no longer agree.
void CurveGroupPropertiesWidget::updateUnitText()
{
    CALL_STACK_SCOPE("CurveGroupPropertiesWidget::updateUnitText");
    if (indexUnitCmb->isHidden())
        return;
    QSet<QString> symbols;
    for (const PdmSharedIndex &copy : std::as_const(m_copies)) {
        if (copy->kind() != PdmIndex::SequentialKind)
            symbols.insert(PdmuIndexUnit(copy).symbol());
    }
    m_unitBox->setText(PdmuCommonValueText(symbols));
}

void CurveGroupPropertiesWidget::openSemanticDlg()
{
    CALL_STACK_SCOPE("CurveGroupPropertiesWidget::openSemanticDlg");
    // The typed unit has to reach the copies first, since the rows of the dialog are built from
    // them. It stays there even if the dialog is cancelled.
    applyUnitToIndexCopies();
    SemanticRows rows;
    for (const PdmSharedIndex &copy : std::as_const(m_copies)) {
        // A single semantic reserved for the system stops the edit for the whole selection, before
        // the dialog opens.
        if (copy->semantic() && copy->semantic()->systemUseOnly()) {
            QMessageBox::warning(this, tr("Aviso"),
                                 tr("Ao menos um índice está associado a uma semântica de uso exclusivo do sistema. "
                                    "Essa associação não pode ser desfeita."),
                                 QMessageBox::Ok);
            return;
        }
        editIndexSemantic(copy, rows.names, rows.samples, rows.units, rows.semantics);
    }
    PdmDataManager *dm = m_project ? m_project->dataManager() : nullptr;
    SelectSemanticDlg dialog(dm ? dm->semanticManager() : nullptr, rows.names, rows.samples, rows.units,
                             rows.semantics, 2, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The rows were filled in the order of the copies, so position i refers to the same index in
    // both.
    for (int i = 0; i < m_copies.size(); ++i)
        applyIndexSemantic(m_copies.at(i), i, rows.units, rows.semantics, nullptr);
    updateUnitText();
    updateSemanticInfo();
}

// Validates the page and stops at the first failing group of rules, appending the message to
// error. Missing names are reported together.
bool CurveGroupPropertiesWidget::checkProperties(QString &error)
{
    CALL_STACK_SCOPE("CurveGroupPropertiesWidget::checkProperties");
    const QString header = tr("Falha ao validar propriedades gerais do grupo de curvas.\n");
    // Needed for more than the check: applyProperties takes the units from the copies and does not
    // read the unit box itself.
    applyUnitToIndexCopies();
    const QString name = nameLed->text().trimmed();
    QString missing;
    if (name.isEmpty())
        missing += tr("   Nome (do grupo de curvas)\n");
    if (indexNameLed->text().trimmed().isEmpty())
        missing += tr("   Nome (do índice)\n");
    if (!missing.isEmpty()) {
        error += header + tr("Campos obrigatórios não preenchidos:\n") + missing;
        return false;
    }
    // The search for duplicates runs just for an edited name, so groups that already share a name
    // do not block an OK that leaves it alone.
    if (!nameLed->isReadOnly() && name != m_shownName && name != m_differentValues) {
        for (const PdmSharedCurveGroup &group : std::as_const(m_groups)) {
            const PdmSharedWell well = group->well();
            if (!well)
                continue;
            for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
                const PdmSharedCurveGroup other = handle.data();
                // The group itself is excluded, and so are handles that give no object.
                if (other && other != group && other->name() == name) {
                    error += header + tr("Poço \"%1\" já possui um grupo de curvas com o nome \"%2\".\n")
                                          .arg(well->name(), name);
                    return false;
                }
            }
        }
    }
    for (const PdmSharedIndex &copy : std::as_const(m_copies)) {
        // A sequential copy has no unit and a copy without a semantic has nothing to agree with,
        // so neither is tested.
        if (copy->kind() == PdmIndex::SequentialKind || !copy->semantic())
            continue;
        const QString symbol = PdmuIndexUnit(copy).symbol();
        if (!PdmSemanticFitsCurveType(copy->semantic(), 0) || !PdmSemanticFitsUnit(copy->semantic(), symbol)) {
            error += header + (m_copies.size() == 1
                                   ? tr("A unidade \"%1\" é incompatível com a unidade da semântica associada.\n")
                                   : tr("A unidade \"%1\" é incompatível com a unidade de alguma das semânticas "
                                        "associadas aos índices.\n"))
                                  .arg(symbol);
            return false;
        }
    }
    if (!m_datumHidden && datumComboBox->currentText() != m_differentValues &&
        datumComboBox->currentIndex() == offsetEntry) {
        const QString distanceError = header + tr("A unidade do offset não é uma unidade de distância.\n");
        const Unit metre(QStringLiteral("m"));
        const QString text = datumOffset->text();
        double value = 0.0;
        // The values differ and were left alone, so there is no number to read. A unit chosen for
        // all of them must still be a distance, whereas the asterisk keeps each index's own unit.
        if (text == m_differentValues) {
            if (m_offsetUnitBox->text() != QStringLiteral("*") && !m_offsetUnitBox->unit().canConvertTo(metre)) {
                error += distanceError;
                return false;
            }
        } else if (!qtReadNumber(text, &value)) {
            error += header + tr("A valor especificado no offset não é um número.\n");
            // A zero offset passes with whatever unit is selected, while 25.5 needs one that
            // converts to metres.
            return false;
        } else if (value != 0.0 && !m_offsetUnitBox->unit().canConvertTo(metre)) {
            // Any non-zero offset, fractions included, is a distance.
            error += distanceError;
            return false;
        }
    }
    return true;
}

// Value and unit count separately: changing either text marks the offset as edited for all the
// indexes.
bool CurveGroupPropertiesWidget::offsetEdited() const
{
    return datumOffset->text() != m_shownOffset || m_offsetUnitBox->text() != m_shownOffsetUnit;
}

// Adds a command that sets the offset of one index, combining what the user entered with what the
// index already stores.
void CurveGroupPropertiesWidget::applyIndexOffset(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("CurveGroupPropertiesWidget::applyIndexOffset");
    // Only an offset the user set: an untouched OK writes no offset.
    if (m_datumHidden || datumComboBox->currentIndex() != offsetEntry || !offsetEdited())
        return;
    double x = 0.0;
    const bool isNumber = qtReadNumber(datumOffset->text(), &x);
    const bool anyUnit = m_offsetUnitBox->text() == QStringLiteral("*");
    Unit u = m_offsetUnitBox->unit();
    double v = 0.0;
    Unit w;
    index->userOffset(&v, &w);
    // After a passed check, text that is not a number is the one for differing values. The index
    // then keeps its own number and takes the new unit: a stored 10 m becomes 10 ft when ft is
    // chosen.
    if (!isNumber)
        x = v;
    // The reverse case: the entered number is used with the unit the index already has.
    if (anyUnit)
        u = w;
    const Unit work = PdmuIndexWorkUnit(index);
    // convertTo leaves the value as it is when a unit is missing.
    const double newValue = u.convertTo(x, work);
    const double oldValue = w.convertTo(v, work);
    // Both unit and value must match for the step to be skipped. Changing 10 m to 1000 cm is still
    // recorded, because the unit differs.
    if (u == w && newValue == oldValue)
        return;
    // The command receives the value and unit as entered; the converted values serve the
    // comparison above and nothing else.
    if (const auto numeric = index.objectCast<PdmNumericIndex>())
        new PdmuUpdIndexPropertiesCommand::setUserOffset(numeric, x, u, m_command);
    else if (const auto interval = index.objectCast<PdmIntervalIndex>())
        new PdmuUpdIndexPropertiesCommand::setUserOffset(interval, x, u, m_command);
}

// Adds the page's changes as children of m_command, with separate commands for each index and for
// each property that differs.
void CurveGroupPropertiesWidget::applyProperties()
{
    CALL_STACK_SCOPE("CurveGroupPropertiesWidget::applyProperties");
    // A difference in size means that some group had no index, so positions no longer pair groups
    // with copies and nothing is written.
    if (m_copies.size() != m_groups.size())
        return;
    const QString name = nameLed->text().trimmed();
    if (!nameLed->isReadOnly() && name != m_shownName && name != m_differentValues) {
        for (const PdmSharedCurveGroup &group : std::as_const(m_groups))
            new PdmuUpdGeneralPropertiesCommand::SetName<PdmSharedCurveGroup>(QString(), name, group, m_command);
    }
    const QString indexName = indexNameLed->text().trimmed();
    const QString description = indexDescriptionTed->toPlainText();
    // False when the box is hidden or still shows differing datums, which keeps NoDatum from being
    // written over existing ones.
    const bool datumChosen = !m_datumHidden && datumComboBox->currentText() != m_differentValues;
    for (int i = 0; i < m_groups.size(); ++i) {
        const PdmSharedIndex index = m_groups.at(i)->index();
        const PdmSharedIndex &copy = m_copies.at(i);
        // Both sides are trimmed, so spaces around a stored name do not count as an edit.
        if (indexName != m_shownIndexName.trimmed() && indexName != m_differentValues)
            new PdmuUpdGeneralPropertiesCommand::SetName<PdmSharedIndex>(QString(), indexName, index, m_command);
        // Compared untrimmed with the text shown at loading. If several descriptions differed and
        // the user typed a new one, it replaces them all.
        if (description != m_shownDescription)
            new PdmuUpdIndexPropertiesCommand::SetDescription(index, description, m_command);
        // The copy began with the semantic of the index, so a difference can come just from the
        // semantic dialog.
        if (copy->semantic() != index->semantic())
            new PdmuUpdIndexPropertiesCommand::SetSemantic(index, copy->semantic(), m_command);
        index->loadData();
        if (const auto numeric = index.objectCast<PdmNumericIndex>()) {
            // workingCopy kept the kind of the index, so this cast matches the one above and does
            // not give null.
            const Unit unit = copy.objectCast<PdmNumericIndex>()->unit();
            if (!(unit == numeric->unit()))
                new PdmuUpdIndexPropertiesCommand::SetNumIndexUnit(numeric, unit, m_command);
            numeric->loadData();
            // The offset command is added ahead of the datum command, in the interval branch as
            // well.
            applyIndexOffset(index);
            // A hidden box leaves the datum alone.
            if (datumChosen && selectedMeasureDatum() != numeric->measureDatum())
                new PdmuUpdNumIndexDatum(numeric, selectedMeasureDatum(), false, m_command);
        } else if (const auto interval = index.objectCast<PdmIntervalIndex>()) {
            const Unit unit = copy.objectCast<PdmIntervalIndex>()->unit();
            if (!(unit == interval->unit()))
                new PdmuUpdIndexPropertiesCommand::SetIntIndexUnit(interval, unit, m_command);
            interval->loadData();
            applyIndexOffset(index);
            if (datumChosen && selectedMeasureDatum() != interval->measureDatum())
                new PdmuUpdIntIndexDatum(interval, selectedMeasureDatum(), false, m_command);
        }
    }
}
