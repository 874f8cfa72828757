/*
 * Lets the user pick one semantic from a tree and writes it into parallel lists, where position i
 * of names, samples, units and semantics describes the same item. The constructor checks those
 * lists, puts a sorting and filtering proxy over the semantic model and preselects a semantic
 * shared by all items. Ok tests the chosen semantic against every sample and unit and changes only
 * the items that fit, or whose units the user agrees to replace. The other button clears every
 * semantic. Both paths end in accept(), so the caller finds the result in the lists.
 */
#include "selectSemanticDlg.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "semanticTreeModel.h"
#include "semanticTreeProxy.h"
#include "unit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTreeView>

namespace {

// Holds untranslated literals: QT_TRANSLATE_NOOP only marks them for extraction, and the
// constructor passes them to tr(). The context string in the table must stay equal to the class
// name, or tr() finds no translation.
struct SemanticModeTexts
{
    const char *title;
    const char *defaultUnit;
    const char *values;
    const char *units;
    const char *question;
};

// Per mode: attributes, curves, indexes, indexes and curves.
const SemanticModeTexts semanticModeTexts[] = {
    {QT_TRANSLATE_NOOP("SelectSemanticDlg", "Escolha a semântica que deve ser associada ao(s) atributo(s) selecionado(s)"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "Associar a unidade padrão da semântica ao atributo quando este não possuir unidade definida"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "O valor do(s) seguinte(s) atributo(s) é incompatível com a semântica escolhida"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "A unidade do(s) seguinte(s) atributo(s) é incompatível com a semântica escolhida"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "Deseja substituir a unidade deste(s) atributo(s) pela unidade padrão da semântica?")},
    {QT_TRANSLATE_NOOP("SelectSemanticDlg", "Escolha a semântica que deve ser associada à(s) curva(s) selecionada(s)"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "Associar a unidade padrão da semântica à curva quando esta não possuir unidade definida"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "O tipo da(s) seguinte(s) curvas(s) é incompatível com a semântica escolhida"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "A unidade da(s) seguinte(s) curva(s) é incompatível com a semântica escolhida"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "Deseja substituir a unidade desta(s) curva(s) pela unidade padrão da semântica?")},
    {QT_TRANSLATE_NOOP("SelectSemanticDlg", "Escolha a semântica que deve ser associada ao(s) índice(s) selecionado(s)"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "Associar a unidade padrão da semântica ao índice quando este não possuir unidade definida"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "O tipo do(s) seguinte(s) índices(s) é incompatível com a semântica escolhida"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "A unidade do(s) seguinte(s) índice(s) é incompatível com a semântica escolhida"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "Deseja substituir a unidade deste(s) índice(s) pela unidade padrão da semântica?")},
    {QT_TRANSLATE_NOOP("SelectSemanticDlg", "Escolha a semântica que deve ser associada aos índices/curvas selecionados"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "Associar a unidade padrão da semântica ao índice/curva quando este não possuir unidade definida"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "O tipo do(s) seguinte(s) índice(s)/curva(s) é incompatível com a semântica escolhida"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "A unidade do(s) seguinte(s) índice(s)/curva(s) é incompatível com a semântica escolhida"),
     QT_TRANSLATE_NOOP("SelectSemanticDlg", "Deseja substituir a unidade deste(s) índice(s)/curva(s) pela unidade padrão da semântica?")},
};

// The first visible row, depth first in display order, whose tag is tag.
QModelIndex findTag(const QAbstractItemModel *model, const QModelIndex &parent, const QString &tag)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // The row itself is tested before its children, which gives the depth-first order. A row
        // without a tag reads as an empty string, so searching for an empty tag would match it;
        // the caller searches only for non-empty ones.
        if (index.data(Qt::UserRole).toString() == tag)
            return index;
        const QModelIndex found = findTag(model, index, tag);
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

} // namespace

SelectSemanticDlg::SelectSemanticDlg(PdmSemanticManager *catalogue, QStringList &names, QList<QVariantList> &samples,
                                     QList<QVariantList> &units, QList<PdmSharedSemantic> &semantics, int mode,
                                     QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_catalogue(catalogue), m_names(names), m_samples(samples), m_units(units),
      m_semantics(semantics), m_mode(mode)
{
    CALL_STACK_SCOPE("SelectSemanticDlg::SelectSemanticDlg");
    setObjectName(QStringLiteral("SelectSemanticDlg"));
    setWindowTitle(tr("Semântica"));
    resize(495, 336);
    auto *layout = new QGridLayout(this);
    m_titleLbl = new QLabel(this);
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setWordWrap(true);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("semanticTree"));
    m_showOnlyCompatibleChk = new QCheckBox(tr("Mostrar apenas semânticas compatíveis"), this);
    m_showOnlyCompatibleChk->setObjectName(QStringLiteral("showOnlyCompatibleChk"));
    m_associateUnitChk = new QCheckBox(this);
    m_associateUnitChk->setObjectName(QStringLiteral("associateUnitChk"));
    m_disassociateSemanticBtn = new QPushButton(tr("Nenhuma"), this);
    m_disassociateSemanticBtn->setObjectName(QStringLiteral("disassociateSemanticBtn"));
    m_okBtn = new QPushButton(tr("Ok"), this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_okBtn->setAutoDefault(false);
    m_cancelBtn = new QPushButton(tr("Cancelar"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    // Enter pressed in the tree triggers Cancel, so a semantic is not assigned by accident.
    m_cancelBtn->setDefault(true);
    layout->addWidget(m_titleLbl, 1, 0);
    layout->addWidget(m_tree, 2, 0);
    layout->addWidget(m_showOnlyCompatibleChk, 3, 0);
    layout->addWidget(m_associateUnitChk, 4, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_disassociateSemanticBtn);
    buttons->addStretch();
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    layout->addLayout(buttons, 5, 0);
    setTabOrder(m_tree, m_showOnlyCompatibleChk);
    setTabOrder(m_showOnlyCompatibleChk, m_associateUnitChk);
    setTabOrder(m_associateUnitChk, m_disassociateSemanticBtn);
    setTabOrder(m_disassociateSemanticBtn, m_okBtn);
    setTabOrder(m_okBtn, m_cancelBtn);

    // A mode outside 0 to 3 falls back to the attribute texts, which keeps the table access in
    // range.
    const SemanticModeTexts &texts = semanticModeTexts[(mode >= 0 && mode <= 3) ? mode : 0];
    m_titleLbl->setText(tr(texts.title));
    m_associateUnitChk->setText(tr(texts.defaultUnit));
    m_valueText = tr(texts.values);
    m_unitText = tr(texts.units);
    m_questionText = tr(texts.question);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // Without a catalogue or with mismatched lists the dialog still opens, but only Cancel works,
    // which is why Cancel is connected above this test. The return comes before the proxy is
    // created, so the slots test m_proxy before using it.
    if (!m_catalogue || !listsConsistent()) {
        for (QWidget *widget : {static_cast<QWidget *>(m_okBtn), static_cast<QWidget *>(m_disassociateSemanticBtn),
                                static_cast<QWidget *>(m_showOnlyCompatibleChk),
                                static_cast<QWidget *>(m_associateUnitChk), static_cast<QWidget *>(m_tree)})
            widget->setEnabled(false);
        return;
    }

    auto *model = new SemanticTreeModel(m_catalogue, mode == 0 ? 0 : 1, this);
    m_proxy = new SemanticTreeProxy(this);
    m_proxy->setSourceModel(model);
    m_proxy->setSortCaseSensitivity(Qt::CaseSensitive);
    m_tree->setModel(m_proxy);
    m_tree->setSortingEnabled(true);
    m_tree->sortByColumn(0, Qt::AscendingOrder);

    // Collects the distinct units, values and tags over all samples. The compatibility filter
    // takes one unit and one value, so it is offered only when each set has one entry: units "m"
    // and "m" with equal values keep the check box, "m" and "ft" hide it. An item without a
    // semantic adds an empty tag, so a mix of items with and without one preselects nothing.
    QSet<QString> unitTexts, valueTexts, tags;
    bool someUnitEmpty = false;
    for (int i = 0; i < m_names.size(); ++i) {
        for (int j = 0; j < m_samples.at(i).size(); ++j) {
            const QString unit = m_units.at(i).at(j).toString();
            unitTexts.insert(unit);
            someUnitEmpty = someUnitEmpty || unit.isEmpty();
            valueTexts.insert(m_samples.at(i).at(j).toString());
            tags.insert(m_semantics.at(i) ? m_semantics.at(i)->tag() : QString());
        }
    }
    if (unitTexts.size() == 1 && valueTexts.size() == 1) {
        m_filterUnit = *unitTexts.cbegin();
        m_filterValue = *valueTexts.cbegin();
    } else {
        m_showOnlyCompatibleChk->hide();
    }
    m_associateUnitChk->setVisible(someUnitEmpty);

    connect(m_okBtn, &QPushButton::clicked, this, &SelectSemanticDlg::okRequested);
    connect(m_disassociateSemanticBtn, &QPushButton::clicked, this, &SelectSemanticDlg::disassociateSemantic);
    connect(m_showOnlyCompatibleChk, &QCheckBox::stateChanged, this, &SelectSemanticDlg::showOnlyCompatible);
    // The slot is connected first, so checking the box applies the filter through stateChanged; a
    // hidden box stays unchecked and the slot is called directly. isHidden() is used because
    // isVisible() is still false for every child before the dialog is shown.
    if (!m_showOnlyCompatibleChk->isHidden())
        m_showOnlyCompatibleChk->setChecked(true);
    else
        showOnlyCompatible(Qt::Unchecked);

    // Preselection has to follow the filtering, as it searches the proxy: a common semantic that
    // the filter removes is not found, and nothing is selected.
    m_tree->setCurrentIndex(QModelIndex());
    if (tags.size() == 1 && !tags.cbegin()->isEmpty())
        selectCommonSemantic();
}

SelectSemanticDlg::~SelectSemanticDlg()
{
    CALL_STACK_SCOPE("SelectSemanticDlg::~SelectSemanticDlg");
}

// Guarantees what the loops rely on: at least one item, four lists of equal length, at least one
// sample per item and one unit for each sample. Empty lists count as inconsistent.
bool SelectSemanticDlg::listsConsistent() const
{
    CALL_STACK_SCOPE("SelectSemanticDlg::listsConsistent");
    const qsizetype count = m_names.size();
    if (count == 0 || m_samples.size() != count || m_units.size() != count || m_semantics.size() != count)
        return false;
    for (qsizetype i = 0; i < count; ++i) {
        if (m_samples.at(i).isEmpty() || m_units.at(i).size() != m_samples.at(i).size())
            return false;
    }
    return true;
}

// Requires a non-null first semantic. The constructor ensures this by calling it only when all
// items share one non-empty tag.
void SelectSemanticDlg::selectCommonSemantic()
{
    CALL_STACK_SCOPE("SelectSemanticDlg::selectCommonSemantic");
    const QModelIndex found = findTag(m_proxy, QModelIndex(), m_semantics.first()->tag());
    if (!found.isValid())
        return;
    m_tree->setCurrentIndex(found);
    for (QModelIndex parent = found.parent(); parent.isValid(); parent = parent.parent())
        m_tree->expand(parent);
}

// Unchecks and hides the box; okRequested() fills in empty units only when it is both checked and
// not hidden.
void SelectSemanticDlg::disableUnitAssociation()
{
    CALL_STACK_SCOPE("SelectSemanticDlg::disableUnitAssociation");
    m_associateUnitChk->setChecked(false);
    m_associateUnitChk->hide();
}

// Any non-zero state filters by the single unit and value gathered in the constructor; zero shows
// everything. The rows are sorted again after either change.
void SelectSemanticDlg::showOnlyCompatible(int state)
{
    CALL_STACK_SCOPE("SelectSemanticDlg::showOnlyCompatible");
    if (!m_proxy)
        return;
    if (state != 0)
        m_proxy->setFilterData(true, m_filterUnit, QVariant(m_filterValue));
    else
        m_proxy->setFilterData(false, QString(), QVariant(QString()));
    m_proxy->sort(0, Qt::AscendingOrder);
}

void SelectSemanticDlg::okRequested()
{
    CALL_STACK_SCOPE("SelectSemanticDlg::okRequested");
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    // The tree's index belongs to the proxy and must be mapped to the source model. No selection,
    // or a row with an empty tag, yields a null semantic, and the catalogue is not touched.
    const QModelIndex current = m_proxy ? m_proxy->mapToSource(m_tree->currentIndex()) : QModelIndex();
    const QString tag = current.isValid() ? current.data(Qt::UserRole).toString() : QString();
    const PdmSharedSemantic chosen = tag.isEmpty() ? PdmSharedSemantic() : m_catalogue->semanticByTag(tag);
    if (!chosen) {
        dialogs->warning(tr("Aviso"), tr("Selecione uma semântica."));
        return;
    }
    const QString defaultSymbol = chosen->defaultUnit().symbol();
    const bool associateUnit = m_associateUnitChk->isChecked() && !m_associateUnitChk->isHidden();
    QStringList valueFailures, unitFailures;
    QList<int> replaceUnits;
    for (int i = 0; i < m_names.size(); ++i) {
        // One failing sample rejects the whole item, and the value test takes precedence: an item
        // failing both tests is only reported, with no offer to replace its unit. With items A
        // fitting, B failing on value and C failing on unit alone, A is assigned here, B is named
        // in the warning and C in the question.
        bool valuesFit = true, unitsFit = true;
        for (int j = 0; j < m_samples.at(i).size(); ++j) {
            valuesFit = valuesFit && PdmIsValueOfType(chosen->dataType(), m_samples.at(i).at(j));
            unitsFit = unitsFit && PdmSemanticFitsUnit(chosen, m_units.at(i).at(j).toString());
        }
        if (!valuesFit) {
            valueFailures << m_names.at(i);
        } else if (!unitsFit) {
            replaceUnits << i;
            unitFailures << m_names.at(i);
        } else {
            m_semantics[i] = chosen;
            // Fills only the empty units; the others have passed the unit test and are kept.
            if (associateUnit) {
                for (QVariant &unit : m_units[i]) {
                    if (unit.toString().isEmpty())
                        unit = defaultSymbol;
                }
            }
        }
    }
    const QString separator = QStringLiteral(", ");
    // The arg() overload with several strings substitutes them in one pass, so a "%1" inside an
    // item name is not taken for a placeholder.
    if (!valueFailures.isEmpty())
        dialogs->warning(tr("Erro"), tr("%1: %2.\n").arg(m_valueText, valueFailures.join(separator))
                                         + tr("Não foi associada semântica neste(s) caso(s)."));
    if (!unitFailures.isEmpty()
        && dialogs->question(QStringLiteral("SELECTSEMANTICDLG_OKREQUESTED"), tr("Erro"),
                             tr("%1: %2.\n %3").arg(m_unitText, unitFailures.join(separator), m_questionText))) {
        // Every unit of these items is replaced, including those that fitted, so that the item
        // ends with one consistent unit. If the user declines, the items keep their old unit and
        // semantic.
        for (int i : replaceUnits) {
            for (QVariant &unit : m_units[i])
                unit = defaultSymbol;
            m_semantics[i] = chosen;
        }
    }
    // Reached even when no item took the semantic, so Accepted does not imply that the lists
    // changed.
    accept();
}

// Clears the semantic of every item and leaves the units as they are.
void SelectSemanticDlg::disassociateSemantic()
{
    CALL_STACK_SCOPE("SelectSemanticDlg::disassociateSemantic");
    for (PdmSharedSemantic &semantic : m_semantics)
        semantic.reset();
    accept();
}

// Runs the dialog modally in attribute mode. Both slots that write to the lists finish with
// accept(), so a false result means that the lists are as they were passed in.
bool chooseAttributeSemantics(QWidget *parent, PdmSemanticManager *catalogue, QStringList &names,
                              QList<QVariantList> &values, QList<QVariantList> &units,
                              QList<PdmSharedSemantic> &semantics)
{
    CALL_STACK_SCOPE("chooseAttributeSemantics");
    SelectSemanticDlg dialog(catalogue, names, values, units, semantics, 0, parent);
    return dialog.exec() == QDialog::Accepted;
}
