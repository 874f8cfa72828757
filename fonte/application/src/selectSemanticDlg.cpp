#include "selectSemanticDlg.h"

#include "callStack.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "unit.h"
#include "unitManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
// Depth first, children after their father; semantics for system use only are not offered.
void collectSelectableSemantics(const QList<PdmSharedSemantic> &level, QList<PdmSharedSemantic> *out)
{
    for (const PdmSharedSemantic &semantic : level) {
        if (!semantic)
            continue;
        if (!semantic->systemUseOnly())
            out->append(semantic);
        collectSelectableSemantics(semantic->children(), out);
    }
}
}

SelectSemanticDlg::SelectSemanticDlg(PdmSemanticManager *catalogue, QStringList &names, QList<QVariantList> &,
                                     QList<QVariantList> &units, QList<PdmSharedSemantic> &semantics, int mode,
                                     QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_catalogue(catalogue), m_units(units), m_semantics(semantics)
{
    CALL_STACK_SCOPE("SelectSemanticDlg::SelectSemanticDlg");
    setObjectName(QStringLiteral("SelectSemanticDlg"));
    setWindowTitle(tr("Semântica"));
    auto *layout = new QVBoxLayout(this);
    QString heading;
    switch (mode) {
    case 1:
        heading = tr("Semântica das curvas: %1");
        break;
    case 2:
        heading = tr("Semântica dos índices: %1");
        break;
    case 3:
        heading = tr("Semântica dos índices e curvas: %1");
        break;
    default:
        heading = tr("Semântica dos atributos: %1");
        break;
    }
    auto *label = new QLabel(heading.arg(names.join(QLatin1String(", "))), this);
    label->setWordWrap(true);
    layout->addWidget(label);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("semanticList"));
    layout->addWidget(m_list);
    m_compatibleChk = new QCheckBox(tr("Somente semânticas compatíveis"), this);
    m_compatibleChk->setObjectName(QStringLiteral("compatibleChk"));
    m_compatibleChk->setChecked(true);
    layout->addWidget(m_compatibleChk);
    auto *form = new QFormLayout;
    m_unit = new QComboBox(this);
    m_unit->setObjectName(QStringLiteral("unitCombo"));
    form->addRow(tr("Unidade:"), m_unit);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &SelectSemanticDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_compatibleChk, &QCheckBox::toggled, this, &SelectSemanticDlg::fillSemantics);
    connect(m_list, &QListWidget::currentRowChanged, this, &SelectSemanticDlg::fillUnits);
    fillSemantics();
}

SelectSemanticDlg::~SelectSemanticDlg()
{
    CALL_STACK_SCOPE("SelectSemanticDlg::~SelectSemanticDlg");
}

void SelectSemanticDlg::disableCompatibleFilter()
{
    CALL_STACK_SCOPE("SelectSemanticDlg::disableCompatibleFilter");
    m_compatibleChk->setChecked(false);
    m_compatibleChk->hide();
}

void SelectSemanticDlg::accept()
{
    CALL_STACK_SCOPE("SelectSemanticDlg::accept");
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_shown.size())
        return;
    const PdmSharedSemantic chosen = m_shown.at(row);
    const QString unit = m_unit->currentText().trimmed();
    for (int i = 0; i < m_semantics.size(); ++i) {
        m_semantics[i] = chosen;
        if (!unit.isEmpty() && i < m_units.size() && !m_units.at(i).isEmpty() &&
            !m_units.at(i).first().toString().isEmpty())
            m_units[i] = QVariantList{unit};
    }
    QDialog::accept();
}

void SelectSemanticDlg::fillSemantics()
{
    CALL_STACK_SCOPE("SelectSemanticDlg::fillSemantics");
    QList<PdmSharedSemantic> all;
    if (m_catalogue && m_catalogue->context())
        collectSelectableSemantics(m_catalogue->context()->topLevel, &all);
    m_shown.clear();
    m_list->clear();
    const PdmSharedSemantic current = m_semantics.isEmpty() ? PdmSharedSemantic() : m_semantics.first();
    for (const PdmSharedSemantic &semantic : all) {
        if (m_compatibleChk->isChecked() && !isCompatible(semantic))
            continue;
        m_shown.append(semantic);
        m_list->addItem(semantic->name());
        if (semantic == current)
            m_list->setCurrentRow(m_list->count() - 1);
    }
    fillUnits();
}

void SelectSemanticDlg::fillUnits()
{
    CALL_STACK_SCOPE("SelectSemanticDlg::fillUnits");
    m_unit->clear();
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_shown.size())
        return;
    const Unit defaultUnit = m_shown.at(row)->defaultUnit();
    QStringList symbols;
    if (defaultUnit.category() > 0)
        symbols = UnitManager::instance().categorySymbols(defaultUnit.category());
    for (const QVariantList &unit : m_units) {
        const QString symbol = unit.isEmpty() ? QString() : unit.first().toString();
        if (!symbol.isEmpty() && !symbols.contains(symbol) && (defaultUnit.isNull() || Unit(symbol).canConvertTo(defaultUnit)))
            symbols.prepend(symbol);
    }
    m_unit->addItems(symbols);
    const QString first = m_units.isEmpty() || m_units.first().isEmpty() ? QString() : m_units.first().first().toString();
    const int keep = int(symbols.indexOf(first.isEmpty() ? defaultUnit.symbol() : first));
    if (keep >= 0)
        m_unit->setCurrentIndex(keep);
}

bool SelectSemanticDlg::isCompatible(const PdmSharedSemantic &semantic) const
{
    CALL_STACK_SCOPE("SelectSemanticDlg::isCompatible");
    const Unit defaultUnit = semantic->defaultUnit();
    if (defaultUnit.isNull())
        return true;
    for (const QVariantList &unit : m_units) {
        const QString symbol = unit.isEmpty() ? QString() : unit.first().toString();
        if (!symbol.isEmpty() && !Unit(symbol).canConvertTo(defaultUnit))
            return false;
    }
    return true;
}
