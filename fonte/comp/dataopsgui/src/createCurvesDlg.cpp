/*
 * A wizard that creates a curve of one definition in each given group and pushes them all as one
 * undo step. Its pages are numbered by their place in the stack: 0 name and kind, 1 null value,
 * fill and unit, 2 dimensions, 3 lithology notice, 4 equation. next() checks the current page,
 * then moves on or calls a create method; previus() goes back. The create methods read the widgets
 * again rather than receive values, so they count on next() having checked them. m_semantic and
 * m_defaultUnit carry the choice of page 0 to the later pages.
 */
#include "createCurvesDlg.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "nextNumberedName.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmuAddCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuTexts.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "qtItemViewUtils.h"
#include "qtNumberText.h"
#include "scriptedCurveDefWidget.h"
#include "semanticRows.h"
#include "uniqueNameGenerator.h"
#include "unit.h"
#include "unitComboBox.h"
#include "unitDelegate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include <cmath>

namespace {

// Blue marks a required field. The legend and the name label share this style, while the name
// header of the dimensions table sets the same colour by itself, so a change must reach both
// places.
const char *const ccMandatoryStyle = "color: rgb(0, 0, 255);";

// The rows of a new curve in the group: its index's count, 0 without an index.
int ccRowCount(const PdmSharedCurveGroup &group)
{
    const PdmSharedIndex index = group->index();
    return index ? index->numValues() : 0;
}

// Shortest text that reads back as the same double. The default precision of 6 digits would turn
// 123456.789 into 123457.
QString ccNumberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

// The pages are built first because the rest of the constructor works on their widgets. The
// signals come last, so the initial rows and the removal of a kind run none of the slots.
CreateCurvesDlg::CreateCurvesDlg(Project *project, QWidget *parent, const QList<PdmSharedCurveGroup> &groups)
    : QDialog(parent), m_groups(groups), m_root(project ? project->pdmProject() : PdmSharedProject()),
      m_dataManager(project ? project->dataManager() : nullptr),
      m_dimensionPattern(tr("Dimensão %1"))
{
    CALL_STACK_SCOPE("CreateCurvesDlg::CreateCurvesDlg");
    setObjectName(QStringLiteral("createCurvesDlg"));
    setWindowTitle(tr("Assistente de criação de Curvas"));
    setSizeGripEnabled(true);
    resize(500, 360);
    auto *layout = new QVBoxLayout(this);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("createCurveStack"));
    layout->addWidget(m_stack);
    // The order of these calls fixes the page numbers that next(), previus() and enterDataPage()
    // use as plain integers. A new page belongs at the end, or those numbers must change with it.
    m_stack->addWidget(buildNamePage());
    m_stack->addWidget(buildDataPage());
    m_stack->addWidget(buildDimensionsPage());
    m_stack->addWidget(buildLithologyPage());
    // Left empty here: next() puts the equation editor into this layout the first time the page is
    // reached.
    m_equationPage = new QWidget;
    m_equationPage->setObjectName(QStringLiteral("page_5"));
    auto *equationLayout = new QHBoxLayout(m_equationPage);
    equationLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_stack->addWidget(m_equationPage);
    auto *buttons = new QHBoxLayout;
    auto *legend = new QLabel(tr("Campos obrigatórios"), this);
    legend->setObjectName(QStringLiteral("label"));
    legend->setStyleSheet(QLatin1String(ccMandatoryStyle));
    m_cancelBtn = new QPushButton(tr("Cancelar"), this);
    m_cancelBtn->setObjectName(QStringLiteral("createCurveCancelBtn"));
    m_previousBtn = new QPushButton(tr("Voltar"), this);
    m_previousBtn->setObjectName(QStringLiteral("createCurvePreviusBtn"));
    m_nextBtn = new QPushButton(tr("Próximo"), this);
    m_nextBtn->setObjectName(QStringLiteral("createCurveNextBtn"));
    m_nextBtn->setDefault(true);
    buttons->addWidget(legend);
    buttons->addStretch();
    buttons->addWidget(m_cancelBtn);
    buttons->addWidget(m_previousBtn);
    buttons->addWidget(m_nextBtn);
    layout->addLayout(buttons);

    // Names of all groups together. The curve gets the same name in each group, so a name used in
    // one of them needs a new one for all.
    for (const PdmSharedCurveGroup &group : m_groups) {
        for (const QString &name : group->curveNames())
            m_existingNames.insert(name);
    }
    m_unitChooser = new UnitComboBox(m_unitCmb, this, true, 0);
    m_unitChooser->setText(QString());
    m_table->setItemDelegateForColumn(1, new UnitDelegate(m_table));
    // Two rows to start with, the least that next() accepts for a multiple curve.
    addMultipleLine();
    addMultipleLine();

    // The equation is defined on one group.
    if (m_groups.size() > 1)
        m_typeCmb->removeItem(m_typeCmb->findText(tr("Calculada"), Qt::MatchExactly | Qt::MatchCaseSensitive));
    connect(m_nextBtn, &QPushButton::clicked, this, &CreateCurvesDlg::next);
    connect(m_previousBtn, &QPushButton::clicked, this, &CreateCurvesDlg::previus);
    connect(m_cancelBtn, &QPushButton::clicked, this, &CreateCurvesDlg::cancel);
    connect(m_semanticBtn, &QPushButton::clicked, this, &CreateCurvesDlg::openSemanticDlg);
    connect(m_table, &QTableWidget::itemChanged, this, &CreateCurvesDlg::multNumCurveChanged);
    connect(m_typeCmb, &QComboBox::currentIndexChanged, this, &CreateCurvesDlg::curveTypeChanged);
    m_stack->setCurrentIndex(0);
    m_previousBtn->setEnabled(false);
}

CreateCurvesDlg::~CreateCurvesDlg()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::~CreateCurvesDlg");
}

// Gives the full names of the groups that have no index, in the order received. Null entries are
// passed over, so an empty result does not prove that each entry holds a group.
QStringList CreateCurvesDlg::groupsWithoutIndex(const QList<PdmSharedCurveGroup> &groups)
{
    CALL_STACK_SCOPE("CreateCurvesDlg::groupsWithoutIndex");
    QStringList names;
    for (const PdmSharedCurveGroup &group : groups) {
        if (group && !group->index())
            names << PdmuCurveGroupFullName(group);
    }
    return names;
}

QWidget *CreateCurvesDlg::buildNamePage()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::buildNamePage");
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page_3"));
    auto *layout = new QVBoxLayout(page);
    auto *welcome = new QLabel(tr("Bem vindo ao assistente de criação de curvas, esse assistente irá ajudá-lo no "
                                  "processo de inserir uma nova curva ao grupo de curva selecionado."),
                               page);
    welcome->setObjectName(QStringLiteral("label_2"));
    welcome->setWordWrap(true);
    layout->addWidget(welcome);
    auto *box = new QGroupBox(page);
    box->setObjectName(QStringLiteral("groupBox_5"));
    auto *grid = new QGridLayout(box);
    auto *nameLbl = new QLabel(tr("Nome e tipo:"), box);
    nameLbl->setObjectName(QStringLiteral("label_3"));
    nameLbl->setStyleSheet(QLatin1String(ccMandatoryStyle));
    m_nameEdt = new QLineEdit(box);
    m_nameEdt->setObjectName(QStringLiteral("createCurveNameEdt"));
    m_typeCmb = new QComboBox(box);
    m_typeCmb->setObjectName(QStringLiteral("createCurveTypeCmb"));
    // The position of each text is its kind: currentIndex() is compared with the kind constants
    // throughout, so the order must match them. The calculated kind stays last because the
    // constructor removes it for several groups, and removing another entry would shift the rest.
    m_typeCmb->addItems({tr("Numérica"), tr("Texto"), tr("Múltipla"), tr("Litologia"), tr("Calculada")});
    auto *semanticLbl = new QLabel(tr("Semântica:"), box);
    semanticLbl->setObjectName(QStringLiteral("label_5"));
    m_semanticLed = new QLineEdit(box);
    m_semanticLed->setObjectName(QStringLiteral("semanticLed"));
    // Read-only because the text mirrors m_semantic, which changes through the chooser or the
    // kind. Typed text would name a semantic that the curve does not get.
    m_semanticLed->setReadOnly(true);
    m_semanticBtn = new QPushButton(box);
    m_semanticBtn->setObjectName(QStringLiteral("semanticBtn"));
    m_semanticBtn->setIcon(QIcon(QStringLiteral(":/globalData/icons/globalDataSemantic.png")));
    grid->addWidget(nameLbl, 0, 0);
    grid->addWidget(m_nameEdt, 0, 1);
    grid->addWidget(m_typeCmb, 0, 2);
    grid->addWidget(semanticLbl, 2, 0);
    grid->addWidget(m_semanticLed, 2, 1);
    grid->addWidget(m_semanticBtn, 2, 2);
    layout->addWidget(box);
    auto *descriptionBox = new QGroupBox(tr("Descrição"), page);
    descriptionBox->setObjectName(QStringLiteral("groupBox"));
    descriptionBox->setMaximumHeight(100);
    auto *descriptionLayout = new QVBoxLayout(descriptionBox);
    m_descriptionTed = new QPlainTextEdit(descriptionBox);
    m_descriptionTed->setObjectName(QStringLiteral("createCurveDescriptionTed"));
    descriptionLayout->addWidget(m_descriptionTed);
    layout->addWidget(descriptionBox);
    return page;
}

// Builds the page that numeric, text and calculated curves share. The labels are kept as members
// because enterDataPage() hides those that the chosen kind does not use.
QWidget *CreateCurvesDlg::buildDataPage()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::buildDataPage");
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page_4"));
    auto *layout = new QVBoxLayout(page);
    auto *box = new QGroupBox(tr("Dados da curva"), page);
    box->setObjectName(QStringLiteral("groupBox_3"));
    auto *grid = new QGridLayout(box);
    m_naValueLbl = new QLabel(tr("Valor nulo:"), box);
    m_naValueLbl->setObjectName(QStringLiteral("createCurveNAValueLbl"));
    m_naValueEdt = new QLineEdit(box);
    m_naValueEdt->setObjectName(QStringLiteral("createCurveNAValueEdt"));
    m_naValueEdt->setWhatsThis(tr("Defina um valor default no qual representará a ausência de dado para a curva."));
    m_fillLbl = new QLabel(tr("Preencher com:"), box);
    m_fillLbl->setObjectName(QStringLiteral("createCurveFillWithLbl"));
    m_fillEdt = new QLineEdit(box);
    m_fillEdt->setObjectName(QStringLiteral("createCurveFillWithEdt"));
    m_fillEdt->setWhatsThis(tr("Defina um valor no qual todos os pontos da curva serão preenchidos com."));
    m_unitLbl = new QLabel(tr("Unidade:"), box);
    m_unitLbl->setObjectName(QStringLiteral("createCurveUnitLbl"));
    m_unitCmb = new QComboBox(box);
    m_unitCmb->setObjectName(QStringLiteral("createCurveUnitCmb"));
    // Any text can be typed here, which is why next() asks whether the unit is known. NoInsert
    // below keeps typed texts out of the list.
    m_unitCmb->setEditable(true);
    m_unitCmb->setMaxVisibleItems(15);
    m_unitCmb->setInsertPolicy(QComboBox::NoInsert);
    m_unitCmb->setWhatsThis(tr("Defina ou selecione uma unidade na qual a curva será representada."));
    grid->addWidget(m_naValueLbl, 0, 0);
    grid->addWidget(m_naValueEdt, 0, 1);
    grid->addWidget(m_fillLbl, 1, 0);
    grid->addWidget(m_fillEdt, 1, 1);
    grid->addWidget(m_unitLbl, 2, 0);
    grid->addWidget(m_unitCmb, 2, 1);
    layout->addWidget(box);
    layout->addStretch();
    return page;
}

QWidget *CreateCurvesDlg::buildDimensionsPage()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::buildDimensionsPage");
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *layout = new QVBoxLayout(page);
    auto *box = new QGroupBox(tr("Dimensões da curva múltipla"), page);
    box->setObjectName(QStringLiteral("groupBox_2"));
    auto *row = new QHBoxLayout(box);
    auto *tools = new QVBoxLayout;
    auto *add = new QToolButton(box);
    add->setObjectName(QStringLiteral("createCurveTableAddLineBtn"));
    add->setText(QStringLiteral("..."));
    add->setToolTip(tr("Adicionar dimensão"));
    add->setIcon(QIcon(QStringLiteral(":/attribute/icons/attributeAdd.png")));
    auto *remove = new QToolButton(box);
    remove->setObjectName(QStringLiteral("createCurveTableRemoveLineBtn"));
    remove->setText(QStringLiteral("..."));
    remove->setToolTip(tr("Remover dimensões selecionadas"));
    remove->setIcon(QIcon(QStringLiteral(":/attribute/icons/attributeRemove.png")));
    tools->addWidget(add);
    tools->addWidget(remove);
    tools->addStretch();
    // Columns 0 to 3 are name, unit, null value and fill. They are addressed by number in next(),
    // addMultipleLine(), multNumCurveChanged() and createMultipleNumericCurve().
    m_table = new QTableWidget(0, 4, box);
    m_table->setObjectName(QStringLiteral("multipleNumCurveTbl"));
    m_table->setHorizontalHeaderLabels({tr("Nome"), tr("Unidade"), tr("Valor nulo"), tr("Preencher com")});
    m_table->horizontalHeaderItem(0)->setForeground(QColor(0, 0, 255));
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->horizontalHeader()->setStretchLastSection(true);
    row->addLayout(tools);
    row->addWidget(m_table);
    layout->addWidget(box);
    connect(add, &QToolButton::clicked, this, &CreateCurvesDlg::addMultipleLine);
    connect(remove, &QToolButton::clicked, this, &CreateCurvesDlg::removeLine);
    return page;
}

// This page has no input: createLithologyCurve() supplies the null value and the fill itself.
QWidget *CreateCurvesDlg::buildLithologyPage()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::buildLithologyPage");
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pageLitologia"));
    auto *layout = new QVBoxLayout(page);
    auto *box = new QGroupBox(tr("Curva de litologia"), page);
    box->setObjectName(QStringLiteral("groupBox_4"));
    auto *boxLayout = new QVBoxLayout(box);
    auto *text = new QTextBrowser(box);
    text->setObjectName(QStringLiteral("textBrowser"));
    text->setHtml(QStringLiteral("<p>%1</p><p>%2</p><p>%3</p>")
                      .arg(tr("A curva de litologia criada deve ser preenchida e associada a um mapeamento através "
                              "do seu diálogo de &quot;propriedades&quot;."),
                           tr("O visualizador tabular, para o preenchimento dos valores, e as propriedades da curva "
                              "são acessados através do menu disponível com o botão direito do mouse sobre a curva "
                              "na árvore do projeto."),
                           tr("Caso nenhum mapeamento esteja disponível, adicione um mapeamento através do "
                              "Gerenciador de Litologias no menu Ferramentas.")));
    boxLayout->addWidget(text);
    layout->addWidget(box);
    return page;
}

// A table cell without an item reads as empty text, so callers need not tell a missing item from a
// blank cell.
QString CreateCurvesDlg::cellText(int row, int column) const
{
    CALL_STACK_SCOPE("CreateCurvesDlg::cellText");
    const QTableWidgetItem *item = m_table->item(row, column);
    return item ? item->text() : QString();
}

// Keeps semantic and kind in step. The lithology kind forces its own semantic and locks the
// chooser button; the other kinds unlock it.
void CreateCurvesDlg::curveTypeChanged(int index)
{
    CALL_STACK_SCOPE("CreateCurvesDlg::curveTypeChanged");
    m_semanticLed->setEnabled(index != LithologyKind);
    m_semanticBtn->setEnabled(index != LithologyKind);
    PdmSemanticManager *catalogue = m_dataManager ? m_dataManager->semanticManager() : nullptr;
    const PdmSharedSemantic code =
        catalogue ? catalogue->semanticByTag(QStringLiteral("lithologyinternalcode")) : PdmSharedSemantic();
    if (index == LithologyKind) {
        m_semantic = code;
        m_defaultUnit.clear();
        m_semanticLed->setText(m_semantic ? m_semantic->displayName() : QString());
    } else if (m_semantic && m_semantic == code) {
        // Leaving the lithology kind drops the semantic it had forced. One picked by the user
        // survives a change of kind and is tested against the new kind in checkNamePage().
        m_semantic.reset();
        m_defaultUnit.clear();
        m_semanticLed->clear();
    }
}

// Lets the user pick a semantic for the kind chosen so far. A cancelled chooser leaves semantic
// and unit as they were.
void CreateCurvesDlg::openSemanticDlg()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::openSemanticDlg");
    if (!m_dataManager)
        return;
    const QString name = m_nameEdt->text();
    // A probe of the kind, never registered: the chooser only reads its row.
    PdmSharedCurve probe;
    switch (m_typeCmb->currentIndex()) {
    case TextKind:
        probe.reset(new PdmTextCurve(name, PdmId()));
        break;
    case MultipleKind:
        // Two dimensions are enough for a probe: the row takes its unit from dimension 0 alone.
        probe.reset(new PdmMultipleNumericCurve(2, name, PdmId()));
        break;
    default:
        probe.reset(new PdmNumericCurve(name, PdmId()));
        break;
    }
    SemanticRows rows;
    editCurveSemantic(probe, rows.names, rows.samples, rows.units, rows.semantics);
    // The probe has no semantic of its own to offer, so the row is given the dialog's current one.
    rows.semantics[0] = m_semantic;
    if (!DataActionDialogs::instance()->selectSemantic(m_dataManager->semanticManager(), &rows, 1,
                                                       m_typeCmb->currentIndex() != TextKind))
        return;
    if (rows.count() != 1 || rows.units.first().size() != 1)
        return;
    m_semantic = rows.semantics.first();
    // The unit comes back with the semantic because the chooser may have replaced it. It waits
    // here until page 1 or the first row of page 2 is filled from it.
    m_defaultUnit = rows.units.first().first().toString();
    m_semanticLed->setText(m_semantic ? m_semantic->displayName() : QString());
}

// Decides whether page 0 may be left. False means that the user was told or declined the proposed
// name; true may come with a changed name field, so callers must read the name from the field
// afterwards.
bool CreateCurvesDlg::checkNamePage()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::checkNamePage");
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    const QString name = m_nameEdt->text();
    if (name.isEmpty()) {
        dialogs->warning(tr("Erro"), tr("O nome da curva não pode ser vazio."));
        return false;
    }
    const int kind = m_typeCmb->currentIndex();
    if (m_semantic) {
        if (kind == MultipleKind && m_semantic->tag() == QLatin1String("lithologyexternaldata")) {
            dialogs->warning(tr("Erro"), tr("A semântica \"%1\" não deve ser associada a uma curva múltipla.")
                                             .arg(m_semantic->displayName()));
            return false;
        }
        // Text and multiple curves have types of their own; the remaining kinds, calculated and
        // lithology included, are judged as numeric.
        const int curveType = kind == TextKind        ? int(PdmCurve::TextCurveType)
                              : kind == MultipleKind ? int(PdmCurve::MultipleNumericCurveType)
                                                     : int(PdmCurve::NumericCurveType);
        if (!PdmSemanticFitsCurveType(m_semantic, curveType)) {
            dialogs->warning(tr("Erro"), tr("A semântica escolhida é incompatível com o tipo de dados armazenados pela "
                                            "curva."));
            return false;
        }
    }
    if (m_existingNames.contains(name)) {
        QStringList holders;
        // Lists the groups that hold the name, for the question alone. If one of two groups has
        // it, the proposal still applies to both.
        for (const PdmSharedCurveGroup &group : m_groups) {
            if (group->curve(name))
                holders << group->name();
        }
        const QString proposal = nextNumberedName(m_existingNames, name);
        const QString text = tr("O nome de curva \"%1\" já existe no(s) seguinte(s) grupo(s) de curvas: %2.\nDeseja "
                                "alterar o nome da curva a ser criada para: %3?")
                                 .arg(name, holders.join(QLatin1String(", ")), proposal);
        if (!dialogs->question(QStringLiteral("CREATECURVESDLG_NEXT"), tr("Atenção"), text))
            return false;
        // Written to the field because the create methods take the name from there.
        m_nameEdt->setText(proposal);
    }
    return true;
}

// Prepares page 1 for the kind. It runs on each move from page 0 and resets the fields, so values
// typed on an earlier visit are lost; coming back from the equation page does not pass through
// here.
void CreateCurvesDlg::enterDataPage()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::enterDataPage");
    const bool text = m_typeCmb->currentIndex() == TextKind;
    const bool scripted = m_typeCmb->currentIndex() == ScriptedKind;
    m_fillLbl->setVisible(!scripted);
    m_fillEdt->setVisible(!scripted);
    // Cleared for each kind. A calculated curve hides this field, and a leftover text would
    // otherwise still be read by readNumbers().
    m_fillEdt->clear();
    m_unitChooser->setText(m_defaultUnit);
    m_naValueEdt->setText(text ? QString() : ccNumberText(-99999));
    for (QLineEdit *field : {m_naValueEdt, m_fillEdt}) {
        // The validator belongs to the field and would pile up with each visit, so the old one is
        // deleted before a new one is set. Text curves get none, since any text is a value there.
        delete field->validator();
        field->setValidator(text ? nullptr : new QtNumberValidator(field));
    }
    m_unitLbl->setVisible(!text);
    m_unitCmb->setVisible(!text);
    m_stack->setCurrentIndex(1);
}

// Checks and leaves the current page. Page 0 chooses the branch, page 1 creates or goes on to the
// equation, and pages 2, 3 and 4 create. A refused check returns with the page unchanged.
void CreateCurvesDlg::next()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::next");
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    const int kind = m_typeCmb->currentIndex();
    switch (m_stack->currentIndex()) {
    case 0:
        if (!checkNamePage())
            return;
        m_previousBtn->setEnabled(true);
        m_nextBtn->setText(tr("Criar"));
        // The semantic is asked before the kind, so this one leads to page 3 without the data
        // page. checkNamePage() has already refused it for a multiple curve.
        if (m_semantic && m_semantic->tag() == QLatin1String("lithologyexternaldata")) {
            m_stack->setCurrentIndex(3);
        } else if (kind == MultipleKind) {
            if (m_table->rowCount() > 0) {
                const QSignalBlocker blocker(m_table);
                // The unit that came with the semantic replaces the one in the first row, as the
                // semantic is matched against that row's unit. The other rows keep theirs.
                m_table->setItem(0, 1, new QTableWidgetItem(m_defaultUnit));
            }
            m_stack->setCurrentIndex(2);
        } else {
            // For a calculated curve the equation page still follows, so the button goes back to
            // its advancing text.
            if (kind == ScriptedKind)
                m_nextBtn->setText(tr("Próximo"));
            enterDataPage();
        }
        return;
    case 1: {
        QString error;
        double naValue = 0, fill = 0;
        bool hasNa = false, hasFill = false;
        const bool numeric = kind != TextKind;
        if (numeric) {
            // One of the two values is needed to fill the rows. A calculated curve is exempt,
            // because its values come from the equation.
            if (kind != ScriptedKind && m_naValueEdt->text().trimmed().isEmpty()
                && m_fillEdt->text().trimmed().isEmpty())
                error += tr("Ao menos um dos campos \"Valor nulo\" ou \"Preencher com\" deve ser definido.\n");
            else
                readNumbers(&naValue, &hasNa, &fill, &hasFill, &error);
            const QString unit = m_unitChooser->text().trimmed();
            // An unknown unit is reported by itself; the fit with the semantic is tested for a
            // blank or known unit, so one mistake gives one message.
            if (!unit.isEmpty() && !Unit(unit).isKnown())
                error += tr("A unidade \"%1\" não é conhecida pela base de unidades.\n").arg(unit);
            else if (m_semantic && !PdmSemanticFitsUnit(m_semantic, m_unitChooser->text()))
                error += tr("A unidade \"%1\" é incompatível com a semântica \"%2\".\n")
                             .arg(m_unitChooser->text(), m_semantic->displayName());
        }
        if (!error.isEmpty()) {
            dialogs->warning(tr("Dados inválidos"), error);
            return;
        }
        if (kind == ScriptedKind) {
            m_nextBtn->setText(tr("Criar"));
            // Built once and kept, so an equation survives going back to page 1. It is tied to the
            // first group, which is the sole one here because several groups do not offer this
            // kind.
            if (!m_equationWidget) {
                m_equationWidget = new ScriptedCurveDefWidget(m_groups.first(), m_root, m_dataManager, this);
                m_equationPage->layout()->addWidget(m_equationWidget);
            }
            m_stack->setCurrentIndex(4);
            return;
        }
        if (numeric)
            createNumericCurve();
        else
            createTextCurve();
        close();
        return;
    }
    case 2: {
        QString error;
        const int rows = m_table->rowCount();
        if (rows < 2) {
            error = tr("Uma curva múltipla deve ter ao menos duas dimensões.");
        } else {
            // Mistakes are collected for all rows and reported together with row numbers counted
            // from 1. Names A, blank, A give row 2 as nameless and row 3 as repeated; the first A
            // is not listed.
            QStringList nameless, repeated, valueless;
            QSet<QString> seen;
            for (int row = 0; row < rows; ++row) {
                const QString name = cellText(row, 0).trimmed();
                const QString number = QString::number(row + 1);
                if (name.isEmpty())
                    nameless << number;
                else if (seen.contains(name))
                    repeated << number;
                seen.insert(name);
                if (cellText(row, 2).trimmed().isEmpty() && cellText(row, 3).trimmed().isEmpty())
                    valueless << number;
            }
            const QString separator = QStringLiteral(", ");
            QStringList unknownUnits;
            for (int row = 0; row < rows; ++row) {
                const QString unit = cellText(row, 1).trimmed();
                if (!unit.isEmpty() && !Unit(unit).isKnown())
                    unknownUnits << QString::number(row + 1);
            }
            if (!unknownUnits.isEmpty())
                error += tr("A unidade não é conhecida pela base de unidades. Rever linha(s): %1.\n")
                             .arg(unknownUnits.join(separator));
            // Only the first dimension has to fit the semantic; the units of the others are merely
            // tested for being known.
            if (m_semantic && !PdmSemanticFitsUnit(m_semantic, cellText(0, 1)))
                error += tr("A unidade \"%1\", da primeira dimensão da curva, é incompatível com a semântica "
                            "\"%2\".\n")
                             .arg(cellText(0, 1), m_semantic->displayName());
            if (!nameless.isEmpty())
                error += tr("O nome da dimensão não pode ser vazio. Rever linha(s): %1.\n").arg(nameless.join(separator));
            if (!repeated.isEmpty())
                error += tr("O nome da dimensão deve ser único. Rever linha(s): %1.\n").arg(repeated.join(separator));
            if (!valueless.isEmpty())
                error += tr("Cada dimensão deve ter ao menos um dos campos \"Valor nulo\" ou \"Preencher com\" "
                            "definido. Rever linha(s): %1.\n")
                             .arg(valueless.join(separator));
        }
        if (!error.isEmpty()) {
            dialogs->warning(tr("Dados inválidos"), error);
            return;
        }
        createMultipleNumericCurve();
        return;
    }
    case 3:
        m_previousBtn->setEnabled(true);
        createLithologyCurve(kind != NumericKind && kind != LithologyKind);
        return;
    case 4: {
        QString error;
        m_previousBtn->setEnabled(false);
        if (createScriptedCurve(&error))
            close();
        else
            dialogs->warning(tr("Dados inválidos"), error);
        return;
    }
    default:
        return;
    }
}

// Steps back from the equation page to page 1, and from pages 1, 2 and 3 to page 0. The button
// text is restored first, as next() may have changed it to the creating one.
void CreateCurvesDlg::previus()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::previus");
    m_nextBtn->setText(tr("Próximo"));
    if (m_stack->currentIndex() == 4) {
        // The fields of page 1 and the equation stay as they were.
        m_stack->setCurrentIndex(1);
        m_previousBtn->setEnabled(true);
        return;
    }
    m_stack->setCurrentIndex(0);
    m_previousBtn->setEnabled(false);
}

void CreateCurvesDlg::cancel()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::cancel");
    reject();
}

// Adds a dimension row with a name, a null value and a blank unit and fill. The constructor uses
// it too, for the first two rows.
void CreateCurvesDlg::addMultipleLine()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::addMultipleLine");
    const int row = m_table->rowCount();
    QSet<QString> names;
    for (int r = 0; r < row; ++r)
        names.insert(cellText(r, 0).trimmed());
    // The count alone does not make a free name: with rows 2 and 3 left after deleting the first,
    // the pattern gives number 3 again, so the names in use are passed along.
    const QString name = makeUniqueName(names, m_dimensionPattern.arg(row + 1));
    // Filling the cells would otherwise send itemChanged for each of them to
    // multNumCurveChanged().
    const QSignalBlocker blocker(m_table);
    m_table->insertRow(row);
    m_table->setItem(row, 0, new QTableWidgetItem(name));
    m_table->setItem(row, 1, new QTableWidgetItem(QString()));
    for (int column : {2, 3}) {
        // With a null value preset, a new row meets the rule of page 2 while its fill is still
        // blank.
        auto *item = new QTableWidgetItem(column == 2 ? ccNumberText(-99999) : QString());
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(row, column, item);
    }
}

// Removes the selected dimensions. It sets no lower limit; next() refuses a table of fewer than
// two rows.
void CreateCurvesDlg::removeLine()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::removeLine");
    QList<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        rows << index.row();
    // selectedRows() reports only rows selected across all columns. If there are none, the rows of
    // single selected cells are taken, each once however many of its cells are selected.
    if (rows.isEmpty()) {
        for (const QModelIndex &index : m_table->selectionModel()->selectedIndexes()) {
            if (!rows.contains(index.row()))
                rows << index.row();
        }
    }
    if (rows.isEmpty()) {
        DataActionDialogs::instance()->warning(tr("Nada foi removido"),
                                               tr("Nenhuma linha está selecionada para remoção."));
        return;
    }
    // From the bottom up, because a removal renumbers the rows below it. To remove 0 and 2, row 2
    // goes first; after removing 0, number 2 would mean the former row 3.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        m_table->removeRow(row);
}

// Checks a number cell as soon as it is edited. Names and units are left to next(), and a blank
// cell is allowed because the other value may be enough.
void CreateCurvesDlg::multNumCurveChanged(QTableWidgetItem *item)
{
    CALL_STACK_SCOPE("CreateCurvesDlg::multNumCurveChanged");
    if (m_guard || !item || (item->column() != 2 && item->column() != 3))
        return;
    double value = 0;
    // A text that reads as infinity or NaN is refused as well, since it would go into the curve's
    // data.
    if (item->text().isEmpty() || (qtReadNumber(item->text(), &value) && std::isfinite(value)))
        return;
    // The cell is emptied, and says why once its editor has closed.
    const QString message = tr("O valor \"%1\" não é um número.").arg(item->text());
    // setText() sends itemChanged for this same cell; the flag makes that nested call return at
    // once.
    m_guard = true;
    item->setText(QString());
    m_guard = false;
    showAfterEdit(this, [message]() { DataActionDialogs::instance()->warning(tr("Erro"), message); });
}

// Reads null value and fill from page 1. Each flag tells whether its field has text, not whether
// the text is a number; that is what the result says. Messages are appended to error, so earlier
// ones stay.
bool CreateCurvesDlg::readNumbers(double *naValue, bool *hasNa, double *fill, bool *hasFill, QString *error) const
{
    CALL_STACK_SCOPE("CreateCurvesDlg::readNumbers");
    const QString naText = m_naValueEdt->text().trimmed();
    const QString fillText = m_fillEdt->text().trimmed();
    *hasNa = !naText.isEmpty();
    *hasFill = !fillText.isEmpty();
    // A failure does not return early, so two bad fields are reported in one message.
    bool ok = true;
    // Never a silent 0 for a text that is no number.
    if (*hasNa && !qtReadNumber(naText, naValue)) {
        *error += tr("O campo \"Valor nulo\" não contém um número válido.\n");
        ok = false;
    }
    if (*hasFill && !qtReadNumber(fillText, fill)) {
        *error += tr("O campo \"Preencher com\" não contém um número válido.\n");
        ok = false;
    }
    if (!*hasNa)
        *naValue = 0;
    // A blank fill takes the null value: null value -99999 and no fill give rows of -99999. With
    // the null value blank and fill 5, hasNa is false and the rows hold 5.
    if (!*hasFill)
        *fill = *naValue;
    return ok;
}

// Creates the numeric curve, and also the lithology curve when it is numeric. Each group gets a
// curve object of its own.
void CreateCurvesDlg::createNumericCurve()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::createNumericCurve");
    double naValue = 0, fill = 0;
    bool hasNa = false, hasFill = false;
    QString ignored;
    // The message is dropped because these fields were checked by next() or written by
    // createLithologyCurve().
    readNumbers(&naValue, &hasNa, &fill, &hasFill, &ignored);
    auto *parent = new PdmuUndoCommand(tr("Criação de curva em"));
    for (const PdmSharedCurveGroup &group : m_groups) {
        auto *raw = new PdmNumericCurve(m_nameEdt->text(), m_dataManager);
        const PdmSharedCurve curve = m_dataManager->createShared<PdmCurve>(raw);
        raw->loadData();
        raw->setDescription(m_descriptionTed->toPlainText());
        raw->setNaValue(hasNa, naValue);
        // One value per row of this group's index, so the length differs from group to group and
        // is 0 for a group without an index.
        if (PdmNumericVector *values = raw->dataHandle().data() ? raw->dataHandle().data()->vector() : nullptr)
            values->setData(QVector<double>(ccRowCount(group), fill));
        raw->setUnit(m_unitChooser->unit());
        raw->setSemantic(m_semantic);
        PdmuOriginControl::makeOriginCommand(m_dataManager, curve, 2, PdmuOriginControl::UserInsertion, parent);
        new PdmuAddCurveCommand(m_dataManager, group, curve, parent);
    }
    pushCreation(parent);
}

// The text counterpart of createNumericCurve(). Its fields are not trimmed, since spaces can be
// part of a text value, and no unit is set.
void CreateCurvesDlg::createTextCurve()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::createTextCurve");
    const QString naText = m_naValueEdt->text();
    const bool hasNa = !naText.isEmpty();
    // A blank fill takes the null text if there is one: null text N/A and no fill give rows of
    // N/A. With both blank the rows hold empty texts.
    const QString fill = m_fillEdt->text().isEmpty() && hasNa ? naText : m_fillEdt->text();
    auto *parent = new PdmuUndoCommand(tr("Criação de curva em"));
    for (const PdmSharedCurveGroup &group : m_groups) {
        auto *raw = new PdmTextCurve(m_nameEdt->text(), m_dataManager);
        const PdmSharedCurve curve = m_dataManager->createShared<PdmCurve>(raw);
        raw->loadData();
        raw->setDescription(m_descriptionTed->toPlainText());
        raw->setNaValue(hasNa, hasNa ? naText : QString());
        if (PdmVector<QString> *values = raw->dataHandle().data() ? raw->dataHandle().data()->vector() : nullptr)
            values->setData(QVector<QString>(ccRowCount(group), fill));
        raw->setSemantic(m_semantic);
        PdmuOriginControl::makeOriginCommand(m_dataManager, curve, 2, PdmuOriginControl::UserInsertion, parent);
        new PdmuAddCurveCommand(m_dataManager, group, curve, parent);
    }
    pushCreation(parent);
}

// Creates the multiple curve from the table, one dimension per row. Name, unit, null value and
// data are set for each dimension, while semantic and description belong to the whole curve.
void CreateCurvesDlg::createMultipleNumericCurve()
{
    CALL_STACK_SCOPE("CreateCurvesDlg::createMultipleNumericCurve");
    const int dimensions = m_table->rowCount();
    auto *parent = new PdmuUndoCommand(tr("Criação de curva em"));
    for (const PdmSharedCurveGroup &group : m_groups) {
        auto *raw = new PdmMultipleNumericCurve(dimensions, m_nameEdt->text(), m_dataManager);
        const PdmSharedCurve curve = m_dataManager->createShared<PdmCurve>(raw);
        raw->loadData();
        raw->setDescription(m_descriptionTed->toPlainText());
        raw->setSemantic(m_semantic);
        for (int d = 0; d < dimensions; ++d) {
            raw->setDimName(d, cellText(d, 0).trimmed());
            // A blank unit cell sets nothing, so the dimension keeps the unit it was constructed
            // with.
            if (!cellText(d, 1).isEmpty())
                raw->setUnit(d, Unit(cellText(d, 1)));
            double naValue = 0;
            const bool hasNa = qtReadNumber(cellText(d, 2), &naValue);
            raw->setNaValue(d, hasNa, hasNa ? naValue : 0.0);
            // The null value is the starting point because column 3 may be blank; next() has
            // refused a row where both number cells are.
            double fill = raw->naValue(d);
            qtReadNumber(cellText(d, 3), &fill);
            if (PdmNumericVector *values = raw->dataHandle(d).data() ? raw->dataHandle(d).data()->vector() : nullptr)
                values->setData(QVector<double>(ccRowCount(group), fill));
        }
        PdmuOriginControl::makeOriginCommand(m_dataManager, curve, 2, PdmuOriginControl::UserInsertion, parent);
        new PdmuAddCurveCommand(m_dataManager, group, curve, parent);
    }
    pushCreation(parent);
    close();
}

// Writes fixed values into the fields of page 1 and then uses the ordinary create methods, which
// read them from there. Anything those fields held is overwritten.
void CreateCurvesDlg::createLithologyCurve(bool asText)
{
    CALL_STACK_SCOPE("CreateCurvesDlg::createLithologyCurve");
    if (asText) {
        m_naValueEdt->setText(QStringLiteral("N/A"));
        m_fillEdt->setText(QStringLiteral("---"));
        createTextCurve();
    } else {
        m_naValueEdt->setText(QStringLiteral("-1"));
        m_fillEdt->setText(QStringLiteral("0"));
        // Cleared because the chooser may still hold a unit from an earlier visit to page 1, which
        // createNumericCurve() would set on the curve.
        m_unitChooser->setText(QString());
        createNumericCurve();
    }
    close();
}

// Creates the calculated curve from the equation page. When the equation does not validate, false
// is returned before any object is made.
bool CreateCurvesDlg::createScriptedCurve(QString *error)
{
    CALL_STACK_SCOPE("CreateCurvesDlg::createScriptedCurve");
    if (!m_equationWidget || !m_equationWidget->validate(*error))
        return false;
    double naValue = 0, fill = 0;
    bool hasNa = false, hasFill = false;
    // Emptied so that readNumbers() looks at the null value alone: the rows are not filled here,
    // as they are in the other create methods.
    m_fillEdt->clear();
    readNumbers(&naValue, &hasNa, &fill, &hasFill, error);
    auto *parent = new PdmuUndoCommand(tr("Criação de curva em"));
    for (const PdmSharedCurveGroup &group : m_groups) {
        auto *raw = new PdmScriptedNumericCurve(m_nameEdt->text());
        const PdmSharedCurve curve = m_dataManager->createShared<PdmCurve>(raw);
        raw->setDescription(m_descriptionTed->toPlainText());
        raw->setNaValue(hasNa, naValue);
        raw->setUnit(m_unitChooser->unit());
        raw->setSemantic(m_semantic);
        // Equation and symbols come from the same validated widget and belong together: the
        // symbols are what the script's names refer to.
        raw->setScript(m_equationWidget->equation());
        raw->setSymbols(m_equationWidget->symbols(), m_dataManager);
        PdmuOriginControl::makeOriginCommand(m_dataManager, curve, 2, PdmuOriginControl::UserInsertion, parent);
        new PdmuAddCurveCommand(m_dataManager, group, curve, parent);
    }
    pushCreation(parent);
    return true;
}

// The shared end of the create methods: names the undo step, pushes it and accepts the dialog. The
// curves join their groups through this push, not when they are built.
void CreateCurvesDlg::pushCreation(PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("CreateCurvesDlg::pushCreation");
    // Without groups no command was added. The empty step is deleted rather than pushed, and
    // first() below is not reached with an empty list.
    if (parent->childCount() == 0) {
        delete parent;
        return;
    }
    parent->appendText(PdmuCurveGroupFullName(m_groups.first()) + (m_groups.size() > 1 ? tr(" e outros") : QString()));
    // A step the undo stack refuses changes nothing: told, and the dialog stays open.
    QString refusal;
    if (!PdmuUndoManager::instance()->pushCommand(parent, &refusal)) {
        DataActionDialogs::instance()->warning(tr("Erro"), refusal);
        return;
    }
    // Reached only after a successful push, so an accepted dialog means that the step is on the
    // undo stack.
    accept();
}
