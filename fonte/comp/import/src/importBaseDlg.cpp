/*
 * Builds a three-page import wizard and runs the part of it that does not depend on the kind of
 * file: choosing files, showing the curves of one file with the semantics they can take, and
 * setting options for several files at once. Stack index 0 is the file page, 1 the curves' page
 * and 2 the options page, and several methods rely on those positions. On the curves' page control
 * runs by signals: a group fills the table model, the table's current row filters the semantic
 * tree, and the tree's current item fills the details. The current file and group are asked for
 * afresh through getCurrentFile and getCurrentCurveGroup at each step, so handlers return early
 * when these give nothing. The three moving buttons, the default button and the focus have to
 * change together, which showFirstPage and showNextPage take care of.
 */
#include "importBaseDlg.h"

#include "callStack.h"
#include "importCurveBase.h"
#include "importFileBase.h"
#include "importPrompts.h"
#include "importTableModel.h"
#include "importTextFileFirstPage.h"
#include "importUtils.h"
#include "lithologyMappingOptions.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "qtItemViewUtils.h"
#include "semanticTreeModel.h"
#include "semanticTreeProxy.h"
#include "unitDelegate.h"
#include "qtFieldEnter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Null when there is no project or the project has no data manager. associateSemantic tests for
// that itself; the semantic model and the details view are handed the null as it is.
PdmSemanticManager *importBaseCatalogue(Project *project)
{
    return project && project->dataManager() ? project->dataManager()->semanticManager() : nullptr;
}

QLabel *importBaseLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QCheckBox *importBaseCheck(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

// The order matters here: buildForm creates the widgets that the rest touches, the models come
// next, and the signals are connected last, so that filling the combos and setting the first
// states does not run the slots.
ImportBaseDlg::ImportBaseDlg(const QString &title, Project *project, QWidget *parent,
                             Qt::WindowFlags flags)
    : QDialog(parent, flags), m_project(project)
{
    CALL_STACK_SCOPE("ImportBaseDlg::ImportBaseDlg");
    buildForm();
    setWindowTitle(title);
    // Hidden before defaultToGoingOn runs, because that method picks "Concluir" whenever it is not
    // hidden. With it hidden, "Próximo >" becomes the default even while it is still disabled.
    finishBtn->hide();
    previousBtn->setEnabled(false);
    nextBtn->setEnabled(false);
    defaultToGoingOn();
    // The filter box starts unchecked and sends no toggled signal for that, so the field's
    // matching state is set by hand.
    multCurveNameFilterLed->setEnabled(false);
    QtFieldEnter::install(this);

    m_firstPage = new ImportTextFileFirstPage(project, false, false, this);
    // Inserting at 0 pushes the two pages added by buildForm from positions 0 and 1 to 1 and 2.
    // pageOptions and showNextPage count on index 1 being the curves' page.
    importFilePageStack->insertWidget(0, m_firstPage);
    importFilePageStack->setCurrentIndex(0);
    // The wizard opens on its file field, as the program's other file dialogs do.
    m_firstPage->fileLineEdit()->setFocus(Qt::OtherFocusReason);

    m_tableModel = new ImportTableModel(this);
    curvesTable->setModel(m_tableModel);
    // Column 2 of the curves' table is edited through the unit delegate; the outcome comes back
    // through the model's unitChanged signal.
    curvesTable->setItemDelegateForColumn(2, new UnitDelegate(this));

    ImportUtils::setOverwriteWhatsThis(overwriteAttrsChk);
    ImportUtils::setOverwriteWhatsThis(multOverwriteAttrsChk);
    // Both pages have their own set of lithology widgets, filled from the same manager, which is
    // null without a project.
    LithologyManager *lithology = project ? project->lithologyManager() : nullptr;
    createLithologyMappingOptions(lithology, lithoMappingCmb, lithoMappingModeLbl,
                                  lithoMappingModeCmb);
    createLithologyMappingOptions(lithology, multLithoMappingCmb, multLithoMappingModeLbl,
                                  multLithoMappingModeCmb);

    m_semanticModel = new SemanticTreeModel(importBaseCatalogue(project), this);
    // The tree shows the proxy, not the model, so indexes taken from semanticTree are proxy
    // indexes. The code reads the semantic's tag from them by Qt::UserRole and so needs no mapping
    // to the source.
    m_semanticProxy = new SemanticTreeProxy(this);
    m_semanticProxy->setSourceModel(m_semanticModel);
    semanticTree->setModel(m_semanticProxy);
    semanticTree->setSortingEnabled(true);
    semanticTree->sortByColumn(0, Qt::AscendingOrder);
    // Three rows of semantics on the smallest page (a screen 800 pixels high showed a row and a
    // half); the curves' table keeps the rest.
    const int semanticRow = qMax(semanticTree->sizeHintForRow(0), semanticTree->fontMetrics().height());
    // Replaces the minimum of 40 given in buildCurvesPage, which could not be worked out there
    // because the tree had no model yet. With a header of 24, rows of 18 and a frame of 1 it gives
    // 24 + 54 + 2 = 80. With no rows the size hint is -1, and the font's height stands in for it.
    semanticTree->setMinimumHeight(semanticTree->header()->sizeHint().height() + 3 * semanticRow
                                   + 2 * semanticTree->frameWidth());

    connect(m_firstPage->openButton(), &QAbstractButton::clicked, this,
            &ImportBaseDlg::openFileRequested);
    connect(cancelBtn, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(nextBtn, &QAbstractButton::clicked, this, &ImportBaseDlg::nextPageRequested);
    connect(previousBtn, &QAbstractButton::clicked, this, &ImportBaseDlg::previousPageRequested);
    connect(finishBtn, &QAbstractButton::clicked, this, &ImportBaseDlg::finishSlot);
    connect(curvesTable, &QAbstractItemView::doubleClicked, this, &ImportBaseDlg::curveDoubleClicked);
    // setModel gives a view a new selection model, so this connection and the semantic tree's one
    // below have to come after the setModel calls above. Setting another model later would leave
    // them tied to the old selection.
    connect(curvesTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ImportBaseDlg::reloadSemanticTree);
    connect(semanticTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ImportBaseDlg::reloadSemanticDetails);
    connect(associateSemanticBtn, &QAbstractButton::clicked, this, &ImportBaseDlg::associateSemantic);
    connect(disassociateSemanticBtn, &QAbstractButton::clicked, this,
            &ImportBaseDlg::disassociateSemantic);
    connect(showOnlyCompatibleChk, &QCheckBox::stateChanged, this, &ImportBaseDlg::showOnlyCompatible);
    connect(m_tableModel, &ImportTableModel::unitChanged, this, &ImportBaseDlg::curvesTableUnitChanged);
    // The message is captured by value because the lambda given to showAfterEdit may outlive the
    // signal's argument.
    connect(m_tableModel, &ImportTableModel::editRefused, this, [this](const QString &message) {
        showAfterEdit(this, [this, message]() { warn(tr("Erro..."), message); });
    });
    connect(multAssociateSemanticChk, &QAbstractButton::toggled, this,
            &ImportBaseDlg::enableMultAssociateUnit);
    connect(multCurveNameFilterChk, &QAbstractButton::toggled, this,
            &ImportBaseDlg::enableMultCurveNameFilter);
    // The two combos share one slot, which tells them apart by sender().
    connect(lithoMappingCmb, &QComboBox::currentIndexChanged, this,
            &ImportBaseDlg::controlLithoMModeVisibility);
    connect(multLithoMappingCmb, &QComboBox::currentIndexChanged, this,
            &ImportBaseDlg::controlLithoMModeVisibility);
}

// Nothing to delete by hand: the widgets, the models and the delegate have the dialog or one of
// its widgets as parent, and Qt deletes them with it.
ImportBaseDlg::~ImportBaseDlg()
{
    CALL_STACK_SCOPE("ImportBaseDlg::~ImportBaseDlg");
}

// Takes the screen's free height less 120, kept between 677 and 860: 800 gives 680, 1040 gives
// 860, and the 0 that buildForm passes when there is no screen gives 677.
int ImportBaseDlg::defaultHeight(int availableHeight)
{
    // 677 pixels showed four curves and a semantic and a half: taller where the screen has the
    // room, never taller than it.
    return qBound(677, availableHeight - 120, 860);
}

// Creates the widgets and their layout only; the constructor adds the file page, the models and
// the connections. It has to run once, before anything else uses a widget member.
void ImportBaseDlg::buildForm()
{
    CALL_STACK_SCOPE("ImportBaseDlg::buildForm");
    setObjectName(QStringLiteral("ImportBaseDlg"));
    const QScreen *screen = QGuiApplication::primaryScreen();
    resize(555, defaultHeight(screen ? screen->availableGeometry().height() : 0));
    auto *layout = new QVBoxLayout(this);
    importFilePageStack = new QStackedWidget(this);
    importFilePageStack->setObjectName(QStringLiteral("importFilePageStack"));
    // These two take positions 0 and 1 for now and move up by one when the constructor inserts the
    // file page in front of them.
    importFilePageStack->addWidget(buildCurvesPage());
    importFilePageStack->addWidget(buildOptionsPage());
    layout->addWidget(importFilePageStack);
    auto *buttons = new QHBoxLayout;
    previousBtn = new QPushButton(tr("< Voltar"), this);
    previousBtn->setObjectName(QStringLiteral("previousBtn"));
    nextBtn = new QPushButton(tr("Próximo >"), this);
    nextBtn->setObjectName(QStringLiteral("nextBtn"));
    cancelBtn = new QPushButton(tr("Cancelar"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    // Enter never cancels, not even with the focus on "Cancelar" (Escape does).
    cancelBtn->setAutoDefault(false);
    finishBtn = new QPushButton(tr("Concluir"), this);
    finishBtn->setObjectName(QStringLiteral("finishBtn"));
    buttons->addWidget(previousBtn);
    buttons->addWidget(nextBtn);
    buttons->addStretch();
    buttons->addWidget(cancelBtn);
    buttons->addWidget(finishBtn);
    layout->addLayout(buttons);
}

// Lays out the page for a single file. It holds both a flat list and a tree for curve groups; the
// code here fills and reads the list, while the tree gets no model and keeps its fixed maximum
// height.
QWidget *ImportBaseDlg::buildCurvesPage()
{
    CALL_STACK_SCOPE("ImportBaseDlg::buildCurvesPage");
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("page_2"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(importBaseLabel(QStringLiteral("label"), tr("Grupos de curvas encontrados:"), page));
    curveGroupLst = new QListWidget(page);
    curveGroupLst->setObjectName(QStringLiteral("curveGroupLst"));
    curveGroupLst->setMaximumHeight(90);
    layout->addWidget(curveGroupLst);
    curveGroupTree = new QTreeView(page);
    curveGroupTree->setObjectName(QStringLiteral("curveGroupTree"));
    // A few rows, as high as the list of the other wizards: the tree of files and frames
    // scrolls.
    curveGroupTree->setMaximumHeight(90);
    layout->addWidget(curveGroupTree);
    auto *hint = importBaseLabel(QStringLiteral("label_3"),
                                 tr("Na tabela abaixo é possível alterar o nome e unidade de cada "
                                    "curva, além de associar uma semântica."),
                                 page);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    curvesTable = new QTableView(page);
    curvesTable->setObjectName(QStringLiteral("curvesTable"));
    // One whole row at a time: associateSemantic takes the first selected row as the curve to
    // change, and the semantic tree follows the current row, so the two have to mean the same
    // curve.
    curvesTable->setSelectionMode(QAbstractItemView::SingleSelection);
    curvesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    curvesTable->horizontalHeader()->setStretchLastSection(true);
    // The curves' table takes most of the page's free height, the semantics below it the rest:
    // on a screen 800 pixels high it showed two rows.
    layout->addWidget(curvesTable, 3);
    auto *row = new QHBoxLayout;
    associateSemanticBtn = new QPushButton(tr("Associar"), page);
    associateSemanticBtn->setObjectName(QStringLiteral("associateSemanticBtn"));
    disassociateSemanticBtn = new QPushButton(tr("Desassociar"), page);
    disassociateSemanticBtn->setObjectName(QStringLiteral("disassociateSemanticBtn"));
    row->addWidget(associateSemanticBtn);
    row->addWidget(disassociateSemanticBtn);
    row->addStretch();
    layout->addLayout(row);

    auto *semantics = new QGroupBox(tr("Semântica"), page);
    semantics->setObjectName(QStringLiteral("groupBox_4"));
    auto *semLayout = new QVBoxLayout(semantics);
    showOnlyCompatibleChk = importBaseCheck(QStringLiteral("showOnlyCompatibleChk"),
                                            tr("Mostrar apenas semânticas compatíveis"), semantics);
    // Read at the moment of association, in associateSemantic; ticking it later does not touch
    // curves that already have a semantic.
    associateUnitChk = importBaseCheck(
        QStringLiteral("associateUnitChk"),
        tr("Associar a unidade padrão da semântica quando curva não possuir unidade definida"),
        semantics);
    semLayout->addWidget(showOnlyCompatibleChk);
    semLayout->addWidget(associateUnitChk);
    auto *titles = new QHBoxLayout;
    titles->addWidget(importBaseLabel(QStringLiteral("label_2"), tr("Semânticas disponíveis:"), semantics));
    titles->addWidget(importBaseLabel(QStringLiteral("label_4"), tr("Informações sobre a semântica:"),
                                      semantics));
    semLayout->addLayout(titles);
    auto *trees = new QHBoxLayout;
    semanticTree = new QTreeView(semantics);
    semanticTree->setObjectName(QStringLiteral("semanticTree"));
    semanticDetailsTed = new QPlainTextEdit(semantics);
    semanticDetailsTed->setObjectName(QStringLiteral("semanticDetailsTed"));
    semanticDetailsTed->setReadOnly(true);
    semanticDetailsTed->setLineWrapMode(QPlainTextEdit::NoWrap);
    // On a short page the curves' table keeps the room: the semantics scroll in a few rows.
    semanticTree->setMinimumHeight(40);
    semanticDetailsTed->setMinimumHeight(40);
    trees->addWidget(semanticTree);
    trees->addWidget(semanticDetailsTed);
    semLayout->addLayout(trees);
    // Stretch 2 against the table's 3: of 500 free pixels about 300 go to the curves and 200 to
    // the semantics, as far as the minimum heights allow.
    layout->addWidget(semantics, 2);

    auto *more = new QGroupBox(tr("Configurações adicionais"), page);
    more->setObjectName(QStringLiteral("groupBox"));
    auto *moreLayout = new QVBoxLayout(more);
    overwriteAttrsChk = importBaseCheck(
        QStringLiteral("overwriteAttrsChk"),
        tr("Sobrescrever atributos de Poços com os valores encontrados no arquivo"), more);
    moreLayout->addWidget(overwriteAttrsChk);
    auto *litho = new QHBoxLayout;
    litho->addWidget(importBaseLabel(QStringLiteral("label_6"), tr("Mapeamentos de litologias:"), more));
    lithoMappingCmb = new QComboBox(more);
    lithoMappingCmb->setObjectName(QStringLiteral("lithoMappingCmb"));
    litho->addWidget(lithoMappingCmb);
    lithoMappingModeLbl = importBaseLabel(QStringLiteral("lithoMappingModeLbl"),
                                          tr("Índices numéricos representam"), more);
    litho->addWidget(lithoMappingModeLbl);
    lithoMappingModeCmb = new QComboBox(more);
    lithoMappingModeCmb->setObjectName(QStringLiteral("lithoMappingModeCmb"));
    litho->addWidget(lithoMappingModeCmb);
    moreLayout->addLayout(litho);
    layout->addWidget(more);
    return page;
}

// Lays out the page for several files, where there is no table of curves to work on, so the
// choices apply to the files as a whole. Its widgets repeat some of the curves' page under names
// that begin with "mult", and pageOptions picks the set that belongs to the page shown.
QWidget *ImportBaseDlg::buildOptionsPage()
{
    CALL_STACK_SCOPE("ImportBaseDlg::buildOptionsPage");
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("page_3"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(importBaseLabel(QStringLiteral("label_5"),
                                      tr("Opções para importação de múltiplos arquivos:"), page));
    auto *semantics = new QGroupBox(tr("Semântica"), page);
    semantics->setObjectName(QStringLiteral("groupBox_2"));
    auto *semLayout = new QVBoxLayout(semantics);
    multAssociateSemanticChk = importBaseCheck(
        QStringLiteral("multAssociateSemanticChk"),
        tr("Associar automaticamente à curva uma semântica compatível"), semantics);
    multAssociateSemanticChk->setChecked(true);
    multAssociateUnitChk = importBaseCheck(
        QStringLiteral("multAssociateUnitChk"),
        tr("Associar a unidade padrão da semântica quando curva não possuir unidade definida"),
        semantics);
    // Both boxes start checked, which fits the rule enableMultAssociateUnit keeps: the unit box
    // can be checked only while the semantic box is.
    multAssociateUnitChk->setChecked(true);
    semLayout->addWidget(multAssociateSemanticChk);
    semLayout->addWidget(multAssociateUnitChk);
    layout->addWidget(semantics);

    auto *more = new QGroupBox(tr("Configurações adicionais"), page);
    more->setObjectName(QStringLiteral("groupBox_5"));
    auto *moreLayout = new QVBoxLayout(more);
    multOverwriteAttrsChk = importBaseCheck(
        QStringLiteral("multOverwriteAttrsChk"),
        tr("Sobrescrever atributos de Poços com os valores encontrados no arquivo"), more);
    moreLayout->addWidget(multOverwriteAttrsChk);
    auto *litho = new QHBoxLayout;
    litho->addWidget(importBaseLabel(QStringLiteral("label_7"), tr("Mapeamentos de litologias:"), more));
    multLithoMappingCmb = new QComboBox(more);
    multLithoMappingCmb->setObjectName(QStringLiteral("multLithoMappingCmb"));
    litho->addWidget(multLithoMappingCmb);
    multLithoMappingModeLbl = importBaseLabel(QStringLiteral("multLithoMappingModeLbl"),
                                              tr("Índices numéricos representam"), more);
    litho->addWidget(multLithoMappingModeLbl);
    multLithoMappingModeCmb = new QComboBox(more);
    multLithoMappingModeCmb->setObjectName(QStringLiteral("multLithoMappingModeCmb"));
    litho->addWidget(multLithoMappingModeCmb);
    moreLayout->addLayout(litho);
    layout->addWidget(more);

    auto *filters = new QGroupBox(tr("Filtros"), page);
    filters->setObjectName(QStringLiteral("groupBox_3"));
    auto *filterLayout = new QVBoxLayout(filters);
    multCurveNameFilterChk = importBaseCheck(
        QStringLiteral("multCurveNameFilterChk"),
        tr("Importar somente curvas que possuem este(s) nome(s). Utilize vírgurla para informar "
           "vários:"),
        filters);
    filterLayout->addWidget(multCurveNameFilterChk);
    auto *indent = new QHBoxLayout;
    indent->addSpacing(20);
    multCurveNameFilterLed = new QLineEdit(filters);
    multCurveNameFilterLed->setObjectName(QStringLiteral("multCurveNameFilterLed"));
    indent->addWidget(multCurveNameFilterLed);
    filterLayout->addLayout(indent);
    multOnlyMainCurveGroupChk = importBaseCheck(
        QStringLiteral("multOnlyMainCurveGroupChk"),
        tr("Importar apenas os grupos de curvas principais (Las 3.0 apenas)"), filters);
    multOnlyMainCurveGroupChk->setWhatsThis(
        tr("<html><head/><body><p>Nos arquivos LAS 1.2 e 2.0, esta opção não tem efeito, pois "
           "estes arquivos possuem apenas um grupo de curvas.</p><p>Em arquivos LAS 3.0, se esta "
           "opção estiver marcada, apenas grupos de curvas que possuirem os nomes Log ou ASCII "
           "serão importados.</p></body></html>"));
    filterLayout->addWidget(multOnlyMainCurveGroupChk);
    layout->addWidget(filters);
    layout->addStretch();
    return page;
}

// Splits the field at commas, trims each part and drops the blank ones: " GR, ,RHOB," gives "GR"
// and "RHOB". Case and repeated names are kept as typed. The list is empty both when the box is
// unchecked and when the field holds nothing but blanks and commas.
QStringList ImportBaseDlg::curveNameFilters() const
{
    CALL_STACK_SCOPE("ImportBaseDlg::curveNameFilters");
    QStringList names;
    if (!multCurveNameFilterChk->isChecked())
        return names;
    for (const QString &part : multCurveNameFilterLed->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

ImportTableModel *ImportBaseDlg::tableModel() const
{
    CALL_STACK_SCOPE("ImportBaseDlg::tableModel");
    return m_tableModel;
}

ImportTextFileFirstPage *ImportBaseDlg::firstPage() const
{
    CALL_STACK_SCOPE("ImportBaseDlg::firstPage");
    return m_firstPage;
}

Project *ImportBaseDlg::project() const
{
    CALL_STACK_SCOPE("ImportBaseDlg::project");
    return m_project;
}

PdmSemanticManager *ImportBaseDlg::catalogue() const
{
    CALL_STACK_SCOPE("ImportBaseDlg::catalogue");
    return importBaseCatalogue(m_project);
}

// Puts a finished choice of files on the first page and lets the user go on. The first member of
// each pair is the name to show, the paths identify the rows.
void ImportBaseDlg::setChosenFiles(const QStringList &paths,
                                   const QList<QPair<QString, QString>> &fileWells)
{
    CALL_STACK_SCOPE("ImportBaseDlg::setChosenFiles");
    QStringList names;
    for (const auto &row : fileWells)
        names << row.first;
    // One row per path: the rows are keyed by the full paths.
    m_firstPage->setFileWells(fileWells, paths.size() == fileWells.size() ? paths : QStringList());
    m_firstPage->setWidgetsEnabled(true);
    // One file is shown with its full path, several by name: "a.las" and "b.las" give "a.las;
    // b.las". The text goes through showChosenPathsText so that takeTypedPaths does not mistake it
    // for something typed.
    showChosenPathsText(paths.size() == 1 ? paths.first() : names.join(QStringLiteral("; ")));
    nextBtn->setEnabled(true);
}

// Keeps a copy of what the program wrote in the field. takeTypedPaths compares the field with it
// to see whether the user changed anything, so text for chosen files has to be written here and
// not straight into the field. setText does not emit textEdited, so the button's state is left
// alone.
void ImportBaseDlg::showChosenPathsText(const QString &text)
{
    CALL_STACK_SCOPE("ImportBaseDlg::showChosenPathsText");
    m_firstPage->fileLineEdit()->setText(text);
    m_shownPaths = text;
}

// Lets the user type paths in the file field instead of choosing them. Each call adds the
// connections again, so one call per dialog is enough.
void ImportBaseDlg::acceptTypedPaths()
{
    CALL_STACK_SCOPE("ImportBaseDlg::acceptTypedPaths");
    QLineEdit *field = m_firstPage->fileLineEdit();
    field->setReadOnly(false);
    // Fires on Enter and when the field loses the focus, so one typed text can reach
    // takeTypedPaths twice, here and by the button's press. The comparison with the shown text at
    // its start absorbs the repeat once the choice has been shown or refused.
    connect(field, &QLineEdit::editingFinished, this, &ImportBaseDlg::takeTypedPaths);
    // "Próximo >" goes on with what is typed, however it is pressed.
    connect(nextBtn, &QAbstractButton::pressed, this, &ImportBaseDlg::takeTypedPaths);
    // textEdited reports the user's own changes, not setText. The button is enabled for any text
    // that is not blank, and whether it names files is settled later in takeTypedPaths. The page
    // test keeps a late edit from enabling "Próximo >" on the last pages.
    connect(field, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (importFilePageStack->currentIndex() == 0)
            nextBtn->setEnabled(!text.trimmed().isEmpty());
    });
}

// This version reports no chosen files. takeTypedPaths then takes importFolder as the base and
// disables "Próximo >" when it refuses a text.
QStringList ImportBaseDlg::currentPaths() const
{
    return QStringList();
}

// This version ignores the paths, so a text accepted by takeTypedPaths changes nothing through it.
void ImportBaseDlg::chooseTypedPaths(const QStringList &)
{
}

// Empty without a project or without its folders; takeTypedPaths passes that on as the base for
// names without a folder.
QString ImportBaseDlg::importFolder() const
{
    CALL_STACK_SCOPE("ImportBaseDlg::importFolder");
    return m_project && m_project->appFolders() ? m_project->appFolders()->path(QStringLiteral("defaultImportPath"))
                                                : QString();
}

// Turns the text typed in the file field into paths and hands them to chooseTypedPaths. Text equal
// to what the program last showed, blanks at the ends aside, is left alone; without that test a
// list of bare names such as "a.las; b.las" would be read again as typed input each time the field
// lost the focus.
void ImportBaseDlg::takeTypedPaths()
{
    CALL_STACK_SCOPE("ImportBaseDlg::takeTypedPaths");
    QLineEdit *field = m_firstPage->fileLineEdit();
    const QString typed = field->text().trimmed();
    if (typed == m_shownPaths.trimmed())
        return;
    // Names without a folder are of the folder the files were last chosen from, or of the
    // import folder.
    const QStringList current = currentPaths();
    // With "/data/x.las" chosen first, the base is "/data".
    const QString base = current.isEmpty() ? importFolder() : QFileInfo(current.first()).absolutePath();
    const QStringList paths = ImportUtils::typedPaths(typed, base);
    if (paths.isEmpty()) {
        // Nothing usable was typed: the field goes back to the last shown text, and "Próximo >"
        // stays enabled only if files chosen earlier still stand behind that text.
        field->setText(m_shownPaths);
        nextBtn->setEnabled(!current.isEmpty());
        return;
    }
    chooseTypedPaths(paths);
}

// Goes back to choosing files and does nothing if that page is already shown. "Próximo >" is
// enabled without a check, since the later pages are reached with files already chosen.
void ImportBaseDlg::showFirstPage()
{
    CALL_STACK_SCOPE("ImportBaseDlg::showFirstPage");
    if (importFilePageStack->currentIndex() == 0)
        return;
    // Takes the file away from the table model before leaving the page, so the model does not go
    // on pointing to a file that a new choice may replace.
    m_tableModel->setImportFile(nullptr);
    finishBtn->hide();
    previousBtn->setEnabled(false);
    nextBtn->setEnabled(true);
    importFilePageStack->setCurrentIndex(0);
    // Comes last because it looks at which buttons are hidden and enabled, which the lines above
    // have just changed.
    defaultToGoingOn();
}

// Shows the curves' page (1) or the options page (2). Either one is the last step, so "Concluir"
// appears and "Próximo >" is disabled.
void ImportBaseDlg::showNextPage(int index)
{
    CALL_STACK_SCOPE("ImportBaseDlg::showNextPage");
    finishBtn->show();
    previousBtn->setEnabled(true);
    nextBtn->setEnabled(false);
    // The page has to be current before the test below: a stacked widget hides its other pages,
    // and isVisibleTo would answer false for a table on a hidden page.
    importFilePageStack->setCurrentIndex(index);
    // Called before the table takes the focus, because it may itself move the focus to "Concluir";
    // in the other order the result would depend on where the focus had been.
    defaultToGoingOn();
    // The curves' page opens on its table (Enter still goes on: the table leaves it to the
    // default button), not on the first field after it.
    if (index == 1 && curvesTable && curvesTable->isVisibleTo(this))
        curvesTable->setFocus(Qt::OtherFocusReason);
}

// Makes the button that moves the wizard forward the default one and, where needed, gives it the
// focus. isVisibleTo(this) tells whether "Concluir" was hidden on purpose, and so works in the
// constructor too, when the dialog is not on the screen and isVisible would be false for
// everything.
void ImportBaseDlg::defaultToGoingOn()
{
    CALL_STACK_SCOPE("ImportBaseDlg::defaultToGoingOn");
    // Without a default of its own the dialog would take the first button after the focus,
    // "Cancelar" on the option pages.
    QPushButton *goOn = finishBtn->isVisibleTo(this) ? finishBtn : nextBtn;
    goOn->setDefault(true);
    // The button clicked to come here ("Próximo >") is now disabled and hands the focus on to
    // "Cancelar", which would take Enter: the focus goes to the button that goes on.
    QWidget *focus = focusWidget();
    if (!focus || focus == nextBtn || focus == previousBtn || focus == cancelBtn || !focus->isEnabled())
        if (goOn->isEnabled())
            goOn->setFocus(Qt::OtherFocusReason);
}

QIcon ImportBaseDlg::curveGroupIcon(bool discarded)
{
    CALL_STACK_SCOPE("ImportBaseDlg::curveGroupIcon");
    return QIcon(discarded ? QStringLiteral(":/import/sps_icons/dontImportFile.png")
                           : QStringLiteral(":/import/sps_icons/importFile.png"));
}

// Fills the curves' page for one file, one list entry per group, with an icon for whether it is
// discarded. The table model gets the file before a group is selected, since a group means nothing
// to it without its file.
void ImportBaseDlg::showSingleFile(ImportFileBase *file, const QStringList &groups,
                                   const QList<bool> &discarded)
{
    CALL_STACK_SCOPE("ImportBaseDlg::showSingleFile");
    // Silences the list while it is emptied and refilled, or listeners would hear of current items
    // changing while the model still holds the previous file. Signals are back on before
    // setCurrentRow(0), so that selection is announced.
    curveGroupLst->blockSignals(true);
    curveGroupLst->clear();
    // value(i) gives false past the end, so a flag list shorter than the groups shows the
    // remaining ones as not discarded.
    for (int i = 0; i < groups.size(); ++i)
        new QListWidgetItem(curveGroupIcon(discarded.value(i)), groups.at(i), curveGroupLst);
    curveGroupLst->blockSignals(false);
    // As high as its groups, up to a few: the room left goes to the curves and the semantics.
    int listHeight = 2 * curveGroupLst->frameWidth();
    for (int i = 0; i < curveGroupLst->count(); ++i)
        listHeight += curveGroupLst->sizeHintForRow(i);
    // With a frame of 1 and rows of 18, three groups give 2 + 54 = 56 and six give 110, cut to 90.
    // An empty list keeps the height of one line of text.
    curveGroupLst->setMaximumHeight(qBound(2 * curveGroupLst->frameWidth() + curveGroupLst->fontMetrics().height(),
                                           listHeight, 90));
    m_tableModel->setImportFile(file);
    clearSemanticSelection();
    if (curveGroupLst->count() > 0)
        curveGroupLst->setCurrentRow(0);
    else
        warnNoCurveGroup();
}

// Returns false and leaves *name untouched when no group is current. The pointer is written
// without a check and must not be null.
bool ImportBaseDlg::currentListGroup(QString *name) const
{
    CALL_STACK_SCOPE("ImportBaseDlg::currentListGroup");
    const QListWidgetItem *item = curveGroupLst->currentItem();
    if (!item)
        return false;
    *name = item->text();
    return true;
}

// An empty name is ignored, so this cannot be used to empty the table; warnNoCurveGroup calls the
// model directly for that.
void ImportBaseDlg::showCurveGroup(const QString &name)
{
    CALL_STACK_SCOPE("ImportBaseDlg::showCurveGroup");
    if (name.isEmpty())
        return;
    m_tableModel->setCurveGroup(name);
    selectFirstCurve();
}

// Reads the options from the page being shown, so it has to be called before the wizard leaves
// that page. Index 1 takes the single-file widgets, any other index those for several files. A
// mode combo with no current item gives mode 0, because an invalid QVariant converts to 0.
ImportOptions ImportBaseDlg::pageOptions() const
{
    CALL_STACK_SCOPE("ImportBaseDlg::pageOptions");
    const bool single = importFilePageStack->currentIndex() == 1;
    ImportOptions options;
    options.overwriteAttributes = (single ? overwriteAttrsChk : multOverwriteAttrsChk)->isChecked();
    options.lithologyMapping = (single ? lithoMappingCmb : multLithoMappingCmb)->currentText();
    options.lithologyMode = (single ? lithoMappingModeCmb : multLithoMappingModeCmb)->currentData().toInt();
    return options;
}

// The caller owns the dialog through the unique_ptr and closes it by letting go. The parent given
// to it does no harm: a QObject deleted first removes itself from its parent. It must not outlive
// this wizard, though, which would delete it as a child.
std::unique_ptr<QProgressDialog> ImportBaseDlg::analysisProgress(int count)
{
    CALL_STACK_SCOPE("ImportBaseDlg::analysisProgress");
    // A null label for the cancel button means that QProgressDialog shows none, so the analysis
    // offers no button to stop it.
    auto progress = std::make_unique<QProgressDialog>(tr("Por favor, aguarde."), QString(), 0, count, this);
    progress->setWindowTitle(tr("Analisando arquivos..."));
    progress->setWindowModality(Qt::WindowModal);
    progress->resize(300, 70);
    // Analyses expected to take less than half a second finish without the dialog flashing up.
    progress->setMinimumDuration(500);
    return progress;
}

// Messages go through ImportPrompts rather than straight to a message box, so whatever
// ImportPrompts::current() returns decides how they are shown.
void ImportBaseDlg::warn(const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("ImportBaseDlg::warn");
    ImportPrompts::current()->warning(this, title, text);
}

// Used when a new file arrives and when a group has no curves, so that details of a semantic
// looked at earlier do not stay on the page.
void ImportBaseDlg::clearSemanticSelection()
{
    CALL_STACK_SCOPE("ImportBaseDlg::clearSemanticSelection");
    m_semanticProxy->enableFilterAndRefresh();
    semanticDetailsTed->clear();
}

// Selecting the row also makes it current, and that change runs reloadSemanticTree by signal. An
// empty table has no row to set this off, so the semantics are reset directly.
void ImportBaseDlg::selectFirstCurve()
{
    CALL_STACK_SCOPE("ImportBaseDlg::selectFirstCurve");
    if (m_tableModel->rowCount() > 0)
        curvesTable->selectRow(0);
    else
        clearSemanticSelection();
}

// Tells the user that the file has no curve groups but can still be imported as a well. It applies
// to a single file; with any other count it does nothing.
void ImportBaseDlg::warnNoCurveGroup()
{
    CALL_STACK_SCOPE("ImportBaseDlg::warnNoCurveGroup");
    if (getFilesCount() != 1)
        return;
    ImportFileBase *file = getCurrentFile();
    warn(tr("Aviso"), tr("Não foi encontrado nenhum grupo de curvas no arquivo \"%1\".\nEntretanto, "
                         "é possível prosseguir com a importação de um poço sem Grupo de Curvas.")
                          .arg(file ? file->fileName() : QString()));
    // Empties the table's group. It goes to the model itself because showCurveGroup returns at
    // once on an empty name.
    m_tableModel->setCurveGroup(QString());
}

// Filters the semantic tree for the curve on the current row. The row number serves directly as
// the curve's position in the group, so the table has to list curves in the file's order; a
// sorting proxy in between would give the unit and type of another curve. The previous index is
// not used.
void ImportBaseDlg::reloadSemanticTree(const QModelIndex &current, const QModelIndex &)
{
    CALL_STACK_SCOPE("ImportBaseDlg::reloadSemanticTree");
    if (!current.isValid()) {
        m_semanticProxy->enableFilterAndRefresh();
        return;
    }
    QString group;
    ImportFileBase *file = getCurrentFile();
    // Without a group, or with any number of files but one, there is no single curve to compare
    // with, and the tree stays as it was.
    if (!getCurrentCurveGroup(&group) || getFilesCount() != 1 || !file)
        return;
    if (showOnlyCompatibleChk->isChecked())
        m_semanticProxy->setFilterData(true, file->getCurveUnit(group, current.row()),
                                       sampleValueOfType(file->getCurveType(group, current.row())));
    else
        m_semanticProxy->setFilterData(false, QString(), QVariant(QString()));
    // Brings the tree back to ascending order on its first column after each new filter, whatever
    // order a click on the header had set.
    m_semanticProxy->sort(0, Qt::AscendingOrder);
}

void ImportBaseDlg::reloadSemanticDetails(const QModelIndex &current, const QModelIndex &)
{
    CALL_STACK_SCOPE("ImportBaseDlg::reloadSemanticDetails");
    // Cleared first, so that an invalid index, as when the current item is filtered out, leaves
    // the box empty.
    semanticDetailsTed->clear();
    if (current.isValid())
        ImportUtils::showSemanticDetails(current.data(Qt::UserRole).toString(), semanticDetailsTed,
                                         importBaseCatalogue(m_project));
}

// Gives the selected curve the semantic that is current in the tree. It needs a single file, a
// current group, a selected row, a current semantic and a catalogue, and returns silently if one
// is absent. A wrong type is refused outright, while a wrong unit can be settled by the user,
// since the curve can take the semantic's default unit.
void ImportBaseDlg::associateSemantic()
{
    CALL_STACK_SCOPE("ImportBaseDlg::associateSemantic");
    QString group;
    ImportFileBase *file = getCurrentFile();
    if (!getCurrentCurveGroup(&group) || getFilesCount() != 1 || !file)
        return;
    const QModelIndexList rows = curvesTable->selectionModel()->selectedRows();
    const QModelIndex tagIndex = semanticTree->currentIndex();
    PdmSemanticManager *catalogue = importBaseCatalogue(m_project);
    if (rows.isEmpty() || !tagIndex.isValid() || !catalogue)
        return;
    const int row = rows.first().row();
    // The tree carries just the tag; the semantic itself is looked up in the catalogue. Items with
    // no semantic behind their tag give null and end the method here.
    const PdmSharedSemantic semantic = catalogue->semanticByTag(tagIndex.data(Qt::UserRole).toString());
    if (!semantic)
        return;
    // The check works on a value, not on a type, so a sample value of the curve's type stands for
    // its data.
    if (!PdmIsValueOfType(semantic->dataType(), sampleValueOfType(file->getCurveType(group, row)))) {
        warn(tr("Erro"), tr("O tipo da curva é incompatível com a semântica escolhida."));
        return;
    }
    // The unit decides takeDefault. A fitting unit is kept; an empty one that fits is replaced by
    // the default if associateUnitChk is checked; one that does not fit is replaced if the user
    // agrees. If the user declines, neither the unit nor the semantic changes.
    const QString unit = file->getCurveUnit(group, row);
    bool takeDefault = false;
    if (PdmSemanticFitsUnit(semantic, unit)) {
        takeDefault = unit.isEmpty() && associateUnitChk->isChecked();
    } else {
        if (!ImportPrompts::current()->question(
                this, QStringLiteral("IMPORTBASEDLG_ASSOCIATESEMANTIC"), tr("Erro"),
                tr("A unidade da curva é incompatível com a semântica escolhida.\nDeseja alterar a "
                   "unidade da curva para a unidade padrão da semântica?")))
            return;
        takeDefault = true;
    }
    // The model makes the change, addressed at column 4 of the curve's row, with the unit decision
    // passed along in the same call.
    m_tableModel->associateSemantic(m_tableModel->index(row, 4), semantic, takeDefault);
}

void ImportBaseDlg::disassociateSemantic()
{
    CALL_STACK_SCOPE("ImportBaseDlg::disassociateSemantic");
    // A view can have a current index with nothing selected, so the selection is tested before the
    // current index is used.
    if (curvesTable->selectionModel()->hasSelection())
        m_tableModel->disassociateSemantic(curvesTable->currentIndex());
}

// The new state is not read from the argument: reloadSemanticTree looks at the box itself. The
// current index is passed twice because the second argument is ignored there.
void ImportBaseDlg::showOnlyCompatible(int)
{
    CALL_STACK_SCOPE("ImportBaseDlg::showOnlyCompatible");
    if (curvesTable->selectionModel()->hasSelection())
        reloadSemanticTree(curvesTable->currentIndex(), curvesTable->currentIndex());
}

void ImportBaseDlg::curvesTableUnitChanged(bool accepted)
{
    CALL_STACK_SCOPE("ImportBaseDlg::curvesTableUnitChanged");
    // An accepted unit can change which semantics are compatible with the curve, so the tree is
    // filtered again for the same row, which sends no currentRowChanged by itself.
    if (accepted)
        reloadSemanticTree(curvesTable->currentIndex(), curvesTable->currentIndex());
    else
        showAfterEdit(this, [this]() {
            warn(tr("Erro..."), tr("A unidade definida é incompatível com a semântica associada à curva."));
        });
}

// A double click on the first column switches a curve between imported and discarded.
// toggleDiscard answers false for the curve that is the group's index, and the user is told why it
// stays.
void ImportBaseDlg::curveDoubleClicked(const QModelIndex &index)
{
    CALL_STACK_SCOPE("ImportBaseDlg::curveDoubleClicked");
    if (!index.isValid() || index.column() != 0 || getFilesCount() != 1)
        return;
    if (!m_tableModel->toggleDiscard(index))
        warn(tr("Aviso"), tr("Esta curva representa o índice do grupo de curvas e deve ser sempre "
                             "importada."));
}

// Shows or hides the mode widgets next to the combo that changed. sender() is null when the method
// is called directly and not by a signal; such a call works on the curves' page widgets.
void ImportBaseDlg::controlLithoMModeVisibility()
{
    CALL_STACK_SCOPE("ImportBaseDlg::controlLithoMModeVisibility");
    if (sender() == multLithoMappingCmb)
        ImportUtils::controlLithoMappingVisibility(multLithoMappingCmb, multLithoMappingModeLbl,
                                                   multLithoMappingModeCmb);
    else
        ImportUtils::controlLithoMappingVisibility(lithoMappingCmb, lithoMappingModeLbl,
                                                   lithoMappingModeCmb);
}

void ImportBaseDlg::enableMultAssociateUnit(bool enabled)
{
    CALL_STACK_SCOPE("ImportBaseDlg::enableMultAssociateUnit");
    multAssociateUnitChk->setEnabled(enabled);
    // A box that is merely disabled would still read as checked. Enabling it again does not
    // restore the check, so turning the semantic box off and on leaves the unit box unchecked.
    if (!enabled)
        multAssociateUnitChk->setChecked(false);
}

// Unchecking the filter also erases the names typed, so checking it again starts from an empty
// field.
void ImportBaseDlg::enableMultCurveNameFilter(bool enabled)
{
    CALL_STACK_SCOPE("ImportBaseDlg::enableMultCurveNameFilter");
    multCurveNameFilterLed->setEnabled(enabled);
    if (!enabled)
        multCurveNameFilterLed->clear();
}
