/*
 * Edits a private copy of the project's semantic catalogue in a tree with a form beside it. The
 * constructor copies every semantic from m_project into m_working, and a hidden second column
 * holds the tag that links a tree item to its semantic. Names, tags, descriptions, types and
 * dimensions are written to the copy as they are edited; the default unit, limits and style wait
 * for applyForm, when the selection moves or the tree is validated. OK validates the whole tree
 * and merges the copy into the project as one undo step, while cancelling drops it. m_updating
 * silences the edit handlers whenever no semantic is fully shown.
 */
#include "pdmStyleSemanticManagerDlg.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyleDrawSemWidget.h"
#include "pdmStyleSemLimitsWidget.h"
#include "pdmStyleGuiPrompts.h"
#include "pdmStyleLoadSemanticFileDlg.h"
#include "pdmStyleText.h"
#include "platformSaveFile.h"
#include "pdmStyleMnemonicsDlg.h"
#include "pdmuMergeSemanticManagers.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "unit.h"
#include "unitComboBox.h"
#include "unitManager.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Has a slash at both ends, so it can be placed directly between a project folder and a file name.
const QString iconFolderSuffix = QStringLiteral("/SemanticIcons/");
const QString workUnitKey = QStringLiteral("pdmSWorkUnit");

// The numbers match the positions in the data type combo box filled by buildForm.
bool isTextOrDate(int dataType)
{
    return dataType == 1 || dataType == 3;
}

// Whether a unit belongs to the dimension given as a unit symbol.
bool fitsDimension(const QString &dimension, const Unit &unit)
{
    const Unit category(dimension);
    // Compares category numbers when the dimension has one. A dimension with category 0 has no
    // number to compare, so the plain symbols must be equal instead.
    if (category.category() != 0)
        return unit.category() == category.category();
    return unit.plainSymbol() == category.plainSymbol();
}

// The largest number that follows prefix in one of the texts (digits only), plus one.
int nextNumber(const QSet<QString> &texts, const QString &prefix)
{
    // With "novo_tag01", "novo_tag07" and "novo_tagx" and the prefix "novo_tag" the result is 8:
    // the "x" is ignored and the gap is not reused. Digits too long for an int read as 0 and do
    // not count. With no match the result is 1.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    int largest = 0;
    for (const QString &text : texts)
        if (text.startsWith(prefix) && digits.match(text.mid(prefix.size())).hasMatch())
            largest = qMax(largest, text.mid(prefix.size()).toInt());
    return largest + 1;
}
} // namespace

PdmStyleSemanticManagerDlg::PdmStyleSemanticManagerDlg(PdmDataManager *dataManager, QString projectFolder,
                                                       QWidget *parent, Qt::WindowFlags f)
    : QDialog(parent, f), m_project(dataManager), m_projectFolder(projectFolder)
{
    CALL_STACK_SCOPE("PdmStyleSemanticManagerDlg::PdmStyleSemanticManagerDlg");
    buildForm();
    m_versionHeader = QStringLiteral("--VERSION 1.2");
    m_fileFilter = tr("Árvore de semânticas (*.set)");
    m_unitCombo = new UnitComboBox(defaultUnitCmb, this, true, -1, true);
    m_merger = new PdmuMergeSemanticManagers(workUnitKey);
    if (!m_projectFolder.isEmpty())
        QDir().mkpath(m_projectFolder + iconFolderSuffix);
    // The undefined entry takes index 0 so that each later index equals its unit category number.
    // showSemantic and dimensionChange use the index as the category and rely on this.
    characteristicsDimensionCmb->addItem(tr("Indefinida"), QString());
    const UnitManager &units = UnitManager::instance();
    for (int i = 1; i <= units.numCategories(); ++i) {
        const QStringList symbols = units.categorySymbols(i);
        // The item data is the plain symbol of the category's first unit, and dimensionChange
        // stores it as the semantic's unit category.
        characteristicsDimensionCmb->addItem(units.categoryName(i),
                                             symbols.isEmpty() ? QString() : Unit(symbols.first()).plainSymbol());
    }
    // Must exist before the tree is filled, because initSemanticTree copies each semantic into it
    // on the way.
    m_working = new PdmDataManager;
    initSemanticTree(m_project);
    // The tag column serves as a lookup key and is not meant to be seen.
    semanticTree->hideColumn(1);
    semanticTree->resizeColumnToContents(0);

    // Connected after the tree is filled and before the first item is selected below, so that
    // selection loads the form.
    connect(semanticTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PdmStyleSemanticManagerDlg::selectedSemanticChange);
    connect(createSemanticFileBtn, &QPushButton::clicked, this, &PdmStyleSemanticManagerDlg::createSemanticFile);
    connect(loadSemanticFileBtn, &QPushButton::clicked, this, &PdmStyleSemanticManagerDlg::loadSemanticFile);
    connect(semanticAddBtn, &QToolButton::clicked, this, &PdmStyleSemanticManagerDlg::addSemanticRequested);
    connect(semanticRemoveBtn, &QToolButton::clicked, this, &PdmStyleSemanticManagerDlg::removeSemanticRequested);
    connect(characteristicsNameLed, &QLineEdit::editingFinished, this, &PdmStyleSemanticManagerDlg::nameChange);
    connect(characteristicsDescriptionTed, &QTextEdit::textChanged, this,
            &PdmStyleSemanticManagerDlg::descriptionChange);
    connect(characteristicsTagLed, &QLineEdit::editingFinished, this, &PdmStyleSemanticManagerDlg::tagChange);
    connect(characteristicsDataTypeCmb, &QComboBox::currentIndexChanged, this,
            &PdmStyleSemanticManagerDlg::typeChange);
    connect(characteristicsDimensionCmb, &QComboBox::currentIndexChanged, this,
            &PdmStyleSemanticManagerDlg::dimensionChange);
    connect(characteristicsMnemonicsBtn, &QPushButton::clicked, this, &PdmStyleSemanticManagerDlg::mnemonicsBtn);
    connect(semanticOKBtn, &QPushButton::clicked, this, &PdmStyleSemanticManagerDlg::okRequested);
    connect(semanticCancelBtn, &QPushButton::clicked, this, &PdmStyleSemanticManagerDlg::reject);
    connect(m_merger, &PdmuMergeSemanticManagers::mergeSemanticAdded, this,
            &PdmStyleSemanticManagerDlg::mergeSemanticAddedSlot);
    connect(m_merger, &PdmuMergeSemanticManagers::mergeSemanticRemoved, this,
            &PdmStyleSemanticManagerDlg::mergeSemanticRemovedSlot);
    connect(m_merger, &PdmuMergeSemanticManagers::mergeSemanticUpdated, this,
            &PdmStyleSemanticManagerDlg::mergeSemanticUpdatedSlot);

    clearInvalidSemanticSelected();
    characteristicsTab->setEnabled(false);
    // Stays set until showSemantic has loaded a semantic, so nothing typed or cleared before then
    // is taken as an edit.
    m_updating = true;
    if (m_project && !m_project->semanticManager()->context()->topLevel.isEmpty()) {
        // The first selection is the first child of "logdata", or that item itself when it has no
        // children. Without it, the first top-level semantic of the project is used.
        QTreeWidgetItem *current = findItem(QStringLiteral("logdata"));
        if (current && current->childCount() > 0)
            current = current->child(0);
        if (!current)
            current = findItem(m_project->semanticManager()->context()->topLevel.first()->tag());
        if (current)
            semanticTree->setCurrentItem(current);
    }
}

PdmStyleSemanticManagerDlg::~PdmStyleSemanticManagerDlg()
{
    // The tree goes first: its items name semantics of the working catalogue.
    delete semanticTree;
    semanticTree = nullptr;
    delete m_merger;
    // Deletes the working catalogue this dialog created; m_project came from the caller and is
    // left alone.
    delete m_working;
}

// Builds the widgets in code: tree and buttons on the left of the splitter, the three tabs on the
// right. It makes no connections, and the constructor calls it first because everything after it
// uses these widgets.
void PdmStyleSemanticManagerDlg::buildForm()
{
    setObjectName(QStringLiteral("PdmStyleSemanticManagerDlg"));
    setWindowTitle(tr("Gerenciador de Semântica"));
    resize(569, 553);
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);
    auto *splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("semanticSpl"));
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter);

    auto *treeWdt = new QWidget(splitter);
    treeWdt->setObjectName(QStringLiteral("treeWdt"));
    auto *treeLayout = new QVBoxLayout(treeWdt);
    semanticTree = new QTreeWidget(treeWdt);
    semanticTree->setObjectName(QStringLiteral("semanticTree"));
    semanticTree->setColumnCount(2);
    semanticTree->header()->hide();
    semanticTree->setUniformRowHeights(true);
    semanticTree->setAnimated(true);
    treeLayout->addWidget(semanticTree);
    auto *buttons = new QHBoxLayout();
    createSemanticFileBtn = new QPushButton(QIcon(QStringLiteral(":/files/pdmStyle_icons/createSemanticFile.png")),
                                            QString(), treeWdt);
    createSemanticFileBtn->setObjectName(QStringLiteral("createSemanticFileBtn"));
    createSemanticFileBtn->setToolTip(tr("Exportar semânticas"));
    loadSemanticFileBtn = new QPushButton(QIcon(QStringLiteral(":/files/pdmStyle_icons/loadSemanticFile.png")),
                                          QString(), treeWdt);
    loadSemanticFileBtn->setObjectName(QStringLiteral("loadSemanticFileBtn"));
    loadSemanticFileBtn->setToolTip(tr("Importar semânticas"));
    buttons->addWidget(createSemanticFileBtn);
    buttons->addWidget(loadSemanticFileBtn);
    semanticAddBtn = new QToolButton(treeWdt);
    semanticAddBtn->setObjectName(QStringLiteral("semanticAddBtn"));
    semanticAddBtn->setText(QStringLiteral("..."));
    semanticAddBtn->setIcon(QIcon(QStringLiteral(":/global/pdmStyle_icons/globalAdd.png")));
    semanticAddBtn->setToolTip(tr("Adicionar Semântica"));
    semanticRemoveBtn = new QToolButton(treeWdt);
    semanticRemoveBtn->setObjectName(QStringLiteral("semanticRemoveBtn"));
    semanticRemoveBtn->setText(QStringLiteral("..."));
    semanticRemoveBtn->setIcon(QIcon(QStringLiteral(":/global/pdmStyle_icons/globalRemove.png")));
    semanticRemoveBtn->setToolTip(tr("Remover Semântica"));
    buttons->addStretch();
    buttons->addWidget(semanticAddBtn);
    buttons->addWidget(semanticRemoveBtn);
    treeLayout->addLayout(buttons);

    auto *tabWdt = new QWidget(splitter);
    tabWdt->setObjectName(QStringLiteral("tabWdt"));
    auto *tabLayout = new QVBoxLayout(tabWdt);
    tabWidget = new QTabWidget(tabWdt);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    characteristicsTab = new QWidget(tabWidget);
    characteristicsTab->setObjectName(QStringLiteral("CharacteristicsTab"));
    auto *form = new QFormLayout(characteristicsTab);
    characteristicsNameLed = new QLineEdit(characteristicsTab);
    characteristicsNameLed->setObjectName(QStringLiteral("characteristicsNameLed"));
    form->addRow(tr("Nome:"), characteristicsNameLed);
    characteristicsTagLed = new QLineEdit(characteristicsTab);
    characteristicsTagLed->setObjectName(QStringLiteral("characteristicsTagLed"));
    form->addRow(tr("Tag:"), characteristicsTagLed);
    characteristicsDataTypeCmb = new QComboBox(characteristicsTab);
    characteristicsDataTypeCmb->setObjectName(QStringLiteral("characteristicsDataTypeCmb"));
    // The order is the data type number stored in a semantic, from 0 for undefined to 3 for date.
    // Reordering the entries would change the meaning of stored types and of isTextOrDate.
    characteristicsDataTypeCmb->addItems({tr("Indefinido"), tr("Texto"), tr("Número"), tr("Data")});
    form->addRow(tr("Tipo de Dados:"), characteristicsDataTypeCmb);
    characteristicsDimensionCmb = new QComboBox(characteristicsTab);
    characteristicsDimensionCmb->setObjectName(QStringLiteral("characteristicsDimensionCmb"));
    form->addRow(tr("Grandeza:"), characteristicsDimensionCmb);
    defaultUnitCmb = new QComboBox(characteristicsTab);
    defaultUnitCmb->setObjectName(QStringLiteral("defaultUnitCmb"));
    defaultUnitCmb->setEditable(true);
    // A typed unit is used as text and not added to the list.
    defaultUnitCmb->setInsertPolicy(QComboBox::NoInsert);
    form->addRow(tr("Unidade padrão:"), defaultUnitCmb);
    auto *description = new QGroupBox(tr("Descrição"), characteristicsTab);
    auto *descriptionLayout = new QVBoxLayout(description);
    characteristicsDescriptionTed = new QTextEdit(description);
    characteristicsDescriptionTed->setObjectName(QStringLiteral("characteristicsDescriptionTed"));
    descriptionLayout->addWidget(characteristicsDescriptionTed);
    form->addRow(description);
    characteristicsMnemonicsBtn = new QPushButton(tr("Mnemônicos..."), characteristicsTab);
    characteristicsMnemonicsBtn->setObjectName(QStringLiteral("characteristicsMnemonicsBtn"));
    form->addRow(characteristicsMnemonicsBtn);
    tabWidget->addTab(characteristicsTab, tr("Características"));
    // The limits and style tabs start without a semantic and receive one from showSemantic.
    limitsTab = new PdmStyleSemLimitsWidget(PdmSharedSemantic(), tabWidget);
    tabWidget->addTab(limitsTab, tr("Limites"));
    drawTab = new PdmStyleDrawSemWidget(PdmSharedSemantic(), tabWidget);
    tabWidget->addTab(drawTab, tr("Estilo"));
    tabLayout->addWidget(tabWidget);

    auto *bottom = new QHBoxLayout();
    bottom->addStretch();
    semanticOKBtn = new QPushButton(tr("Ok"), this);
    semanticOKBtn->setObjectName(QStringLiteral("semanticOKBtn"));
    semanticOKBtn->setDefault(true);
    semanticCancelBtn = new QPushButton(tr("Cancelar"), this);
    semanticCancelBtn->setObjectName(QStringLiteral("semanticCancelBtn"));
    bottom->addWidget(semanticOKBtn);
    bottom->addWidget(semanticCancelBtn);
    layout->addLayout(bottom);
}

// Finds the icon file of a semantic, or returns an empty string. Only the file name of the
// attribute counts, so "other/dir/a.png" is looked up as "a.png" in the project's icon folder.
QString PdmStyleSemanticManagerDlg::semanticIconFile(const QString &projectFolder, const QString &iconAttribute)
{
    const QString name = QFileInfo(iconAttribute).fileName();
    if (projectFolder.isEmpty() || name.isEmpty())
        return QString();
    // canonicalFilePath resolves links and is empty for a path that does not exist. The result
    // must lie directly in the icon folder, so the name ".." or a link leading elsewhere gives an
    // empty string.
    const QString folder = QFileInfo(projectFolder + iconFolderSuffix).canonicalFilePath();
    const QString file = QFileInfo(projectFolder + iconFolderSuffix + name).canonicalFilePath();
    if (folder.isEmpty() || file.isEmpty() || QFileInfo(file).path() != folder)
        return QString();
    return file;
}

// Rebuilds the tree from a source catalogue and fills m_working in the same pass, so tree and copy
// have the same shape.
void PdmStyleSemanticManagerDlg::initSemanticTree(PdmDataManager *source)
{
    CALL_STACK_SCOPE("PdmStyleSemanticManagerDlg::initSemanticTree");
    const QSignalBlocker blocker(semanticTree);
    semanticTree->clear();
    // The two group items carry an empty tag, which is how semanticOf knows that no semantic
    // stands behind them.
    attributeGroupItem = new QTreeWidgetItem(semanticTree, {tr("Semânticas específicas de atributos"), QString()});
    curveGroupItem = new QTreeWidgetItem(semanticTree, {tr("Semânticas específicas de curvas"), QString()});
    if (!source)
        return;
    const QList<PdmSharedSemantic> top = source->semanticManager()->context()->topLevel;
    for (const PdmSharedSemantic &semantic : top) {
        auto *item = new QTreeWidgetItem(semantic->associationType() != 0 ? curveGroupItem : attributeGroupItem,
                                         {semantic->name(), semantic->tag()});
        // The father is copied before its children, since each child copy is attached to the copy
        // of its father and not to the project's own object.
        const PdmSharedSemantic copy = copySemantic(semantic, PdmSharedSemantic());
        addChildItems(semantic, item, copy);
    }
    semanticTree->sortItems(0, Qt::AscendingOrder);
}

// Walks the source depth first, creating one tree item and one catalogue copy per child.
void PdmStyleSemanticManagerDlg::addChildItems(const PdmSharedSemantic &source, QTreeWidgetItem *item,
                                               const PdmSharedSemantic &fatherCopy)
{
    for (const PdmSharedSemantic &child : source->children()) {
        auto *childItem = new QTreeWidgetItem(item, {child->name(), child->tag()});
        const PdmSharedSemantic copy = copySemantic(child, fatherCopy);
        addChildItems(child, childItem, copy);
    }
}

// Copies a semantic field by field into m_working, with its id, and attaches it to the given
// father copy if there is one. A new property of PdmSemantic has to be added here too, or it would
// be missing from the working copy.
PdmSharedSemantic PdmStyleSemanticManagerDlg::copySemantic(const PdmSharedSemantic &source,
                                                           const PdmSharedSemantic &father)
{
    if (!source)
        return PdmSharedSemantic();
    const PdmSharedSemantic copy = m_working->addSemantic(
        new PdmSemantic(source->name(), source->dataType(), source->tag(), source->systemUseOnly(),
                        source->createdByUser(), source->associationType(), source->id()));
    if (!copy)
        return copy;
    copy->setDescription(source->description());
    copy->setUnitCategory(source->unitCategory());
    copy->setDefaultUnit(source->defaultUnit());
    // Kept in the copy because it decides whether the type can be edited and the semantic removed.
    copy->setReferenceCount(source->referenceCount());
    copy->setMnemOptions(source->mnemOptions());
    if (father)
        copy->setFather(father, copy);
    copy->setUnitAdjustScript(source->unitAdjustScript());
    const QMap<QString, QVariant> &attributes = source->objectAttributes();
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        copy->addObjectAttribute(it.key(), it.value());
    return copy;
}

// Searches all levels for an exact, case-sensitive match in the hidden tag column and returns null
// when there is none.
QTreeWidgetItem *PdmStyleSemanticManagerDlg::findItem(const QString &tag) const
{
    const QList<QTreeWidgetItem *> found =
        semanticTree->findItems(tag, Qt::MatchExactly | Qt::MatchRecursive | Qt::MatchCaseSensitive, 1);
    return found.isEmpty() ? nullptr : found.first();
}

// Goes from a tree item to its semantic through the tag text, so the item text and the semantic's
// tag must change together. The two group items give null.
PdmSharedSemantic PdmStyleSemanticManagerDlg::semanticOf(const QTreeWidgetItem *item) const
{
    if (!item || item->text(1).isEmpty())
        return PdmSharedSemantic();
    return m_working->semanticManager()->semanticByTag(item->text(1));
}

PdmSharedSemantic PdmStyleSemanticManagerDlg::selectedSemantic() const
{
    const QList<QTreeWidgetItem *> selected = semanticTree->selectedItems();
    return selected.isEmpty() ? PdmSharedSemantic() : semanticOf(selected.first());
}

// Gate for the edit handlers. It returns false while the form is being loaded or when no semantic
// is selected; otherwise it stores the selected semantic, and a selected tree item is certain to
// exist.
bool PdmStyleSemanticManagerDlg::editable(PdmSharedSemantic *semantic) const
{
    if (m_updating)
        return false;
    *semantic = selectedSemantic();
    return bool(*semantic);
}

// Checks the widgets and not the semantic, because the default unit reaches the semantic only in
// applyForm. Text and date types need both dimension and unit empty; otherwise an empty unit
// passes, and a given unit needs a dimension it fits.
bool PdmStyleSemanticManagerDlg::validateCharacteristicsTab(QString &message)
{
    message.clear();
    const QString prefix = tr("Falha ao validar dados da aba Características.\n");
    if (isTextOrDate(characteristicsDataTypeCmb->currentIndex())) {
        if (characteristicsDimensionCmb->currentIndex() > 0) {
            message = prefix + tr("A Grandeza deve estar Indefinida para o Tipo de Dados escolhido.");
            return false;
        }
        if (!m_unitCombo->text().trimmed().isEmpty()) {
            message = prefix + tr("A Unidade padrão dos dados associados a esta semântica deve estar vazia para o "
                                  "Tipo de Dados escolhido.");
            return false;
        }
        return true;
    }
    const QString dimension = characteristicsDimensionCmb->currentData().toString();
    const QString unitText = m_unitCombo->text().trimmed();
    if (unitText.isEmpty())
        return true;
    if (dimension.isEmpty()) {
        message = prefix + tr("A Unidade padrão dos dados associados a esta semântica deve estar vazia quando a "
                              "Grandeza é Indefinida.");
        return false;
    }
    if (!fitsDimension(dimension, Unit(unitText))) {
        message = prefix + tr("A unidade \"%1\" é incompatível com a Grandeza definida.").arg(m_unitCombo->text());
        return false;
    }
    return true;
}

// Writes the parts of the form that are not stored while editing. It must run after validation, as
// the limits tab ignores invalid data without a message, and before showSemantic hands the tabs
// another semantic.
void PdmStyleSemanticManagerDlg::applyForm(const PdmSharedSemantic &semantic)
{
    const QString unitText = m_unitCombo->text().trimmed();
    const Unit unit = unitText.isEmpty() ? Unit() : Unit(unitText);
    if (!(unit == semantic->defaultUnit()))
        semantic->setDefaultUnit(unit);
    limitsTab->applyStyle();
    drawTab->applyStyle();
}

void PdmStyleSemanticManagerDlg::selectedSemanticChange(const QItemSelection &, const QItemSelection &oldSelection)
{
    // Set when a change of selection was refused. Putting the old selection back calls this slot
    // again, and that nested call ends here after clearing the flag.
    if (m_revertSelection) {
        m_revertSelection = false;
        return;
    }
    QModelIndex old;
    if (!oldSelection.indexes().isEmpty())
        old = oldSelection.indexes().first();
    PdmSharedSemantic previous;
    if (old.isValid()) {
        // The tag is read from the hidden column of the row being left. It is empty for a group
        // item, and then there is no form to validate or apply.
        const QString tag = old.sibling(old.row(), 1).data().toString();
        if (!tag.isEmpty())
            previous = m_working->semanticManager()->semanticByTag(tag);
    }
    if (previous) {
        QString message;
        QString error;
        QString warning;
        PdmStyleGuiPrompts *prompts = PdmStyleGuiPrompts::instance();
        // The characteristics come first, then errors on the limits tab, then its warning, which
        // the user may choose to ignore. Any refusal keeps the user on the old semantic.
        if (!validateCharacteristicsTab(message)) {
            prompts->warning(this, tr("Atenção"), message);
            m_revertSelection = true;
        } else if (!limitsTab->validateData(error, warning)) {
            prompts->warning(this, tr("Atenção"), tr("Falha ao validar dados da aba Limites.\n%1").arg(error));
            m_revertSelection = true;
        } else if (!warning.isEmpty() && !askLimitsWarning(warning)) {
            m_revertSelection = true;
        }
        if (m_revertSelection) {
            // Restores the old item and returns without reloading, so the rejected input stays in
            // the form to be corrected.
            semanticTree->selectionModel()->setCurrentIndex(old.sibling(old.row(), 0),
                                                            QItemSelectionModel::ClearAndSelect);
            return;
        }
        applyForm(previous);
    }
    // Reached once the old form is stored, so the tabs can be given the new semantic without
    // losing edits.
    showSemantic(selectedSemantic());
}

void PdmStyleSemanticManagerDlg::showSemantic(const PdmSharedSemantic &semantic)
{
    // The setters below emit change signals; without this flag, half-loaded values would be
    // written to the semantic by descriptionChange, typeChange and dimensionChange. For a null
    // semantic the flag stays set on return, as there is nothing to edit.
    m_updating = true;
    limitsTab->setSemantic(semantic);
    drawTab->setSemantic(semantic);
    if (!semantic) {
        characteristicsTab->setEnabled(false);
        clearInvalidSemanticSelected();
        return;
    }
    characteristicsTab->setEnabled(true);
    // The tag is open only for a semantic created by the user that still has a temporary id, such
    // as one added in this dialog.
    characteristicsTagLed->setEnabled(semantic->createdByUser() && semantic->id().isTemporary());
    // Once some object refers to a semantic, its type and dimension are fixed. typeChange and
    // dimensionChange repeat this test.
    const bool typeEditable = semantic->createdByUser() && semantic->referenceCount() == 0;
    characteristicsDataTypeCmb->setEnabled(typeEditable);
    characteristicsDimensionCmb->setEnabled(typeEditable);
    characteristicsNameLed->setText(semantic->name());
    characteristicsDescriptionTed->setPlainText(semantic->description());
    characteristicsTagLed->setText(semantic->tag());
    characteristicsDataTypeCmb->setCurrentIndex(semantic->dataType());
    if (isTextOrDate(semantic->dataType())) {
        // Text and date types have no dimension, so the dimension and unit fields are emptied and
        // locked.
        characteristicsDimensionCmb->setCurrentIndex(0);
        characteristicsDimensionCmb->setEnabled(false);
        m_unitCombo->setCategory(0);
        m_unitCombo->setText(QString());
        defaultUnitCmb->setEnabled(false);
    } else {
        const int category = semantic->unitCategory().isEmpty() ? 0 : Unit(semantic->unitCategory()).category();
        // Works because the index in this combo box is the category number, with 0 for undefined.
        characteristicsDimensionCmb->setCurrentIndex(category);
        m_unitCombo->setCategory(category);
        m_unitCombo->setText(category != 0 ? semantic->defaultUnit().symbol() : QString());
        defaultUnitCmb->setEnabled(category != 0);
    }
    m_updating = false;
}

// Called with m_updating set or with no semantic selected. Otherwise emptying the description
// would reach descriptionChange and wipe the stored text.
void PdmStyleSemanticManagerDlg::clearInvalidSemanticSelected()
{
    characteristicsNameLed->clear();
    characteristicsDescriptionTed->clear();
    characteristicsTagLed->clear();
    characteristicsDataTypeCmb->setCurrentIndex(-1);
    characteristicsDimensionCmb->setCurrentIndex(-1);
    m_unitCombo->setText(QString());
}

void PdmStyleSemanticManagerDlg::nameChange()
{
    CALL_STACK_SCOPE("PdmStyleSemanticManagerDlg::nameChange");
    PdmSharedSemantic semantic;
    if (!editable(&semantic))
        return;
    QTreeWidgetItem *item = semanticTree->selectedItems().first();
    const QString name = characteristicsNameLed->text();
    // A rejected name is replaced by the item's text, which still holds the last accepted one.
    if (name.isEmpty()) {
        PdmStyleGuiPrompts::instance()->warning(this, tr("Atenção"), tr("O Nome deve ser definido."));
        characteristicsNameLed->setText(item->text(0));
        return;
    }
    // editingFinished also comes when the field merely loses focus, so an unchanged name is
    // common.
    if (name == item->text(0))
        return;
    QTreeWidgetItem *parent = item->parent();
    // Names need to be unique among siblings only. For top-level semantics the parent is the group
    // item, so an attribute and a curve may share a name; validateSemanticTree keeps the same two
    // sets apart.
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        if (parent->child(i) != item && parent->child(i)->text(0) == name) {
            PdmStyleGuiPrompts::instance()->warning(this, tr("Atenção"),
                                                    tr("Semânticas que possuem o mesmo pai não podem ter nomes iguais."));
            characteristicsNameLed->setText(item->text(0));
            return;
        }
    }
    // The tree text and the semantic are changed together, as the text is what later edits are
    // compared with.
    item->setText(0, name);
    semantic->setName(name);
}

void PdmStyleSemanticManagerDlg::descriptionChange()
{
    PdmSharedSemantic semantic;
    if (editable(&semantic))
        semantic->setDescription(characteristicsDescriptionTed->toPlainText());
}

void PdmStyleSemanticManagerDlg::tagChange()
{
    CALL_STACK_SCOPE("PdmStyleSemanticManagerDlg::tagChange");
    PdmSharedSemantic semantic;
    if (!editable(&semantic))
        return;
    QTreeWidgetItem *item = semanticTree->selectedItems().first();
    // Brings the tag to its stored form: " Gamma Ray " becomes "gamma_ray". The field shows the
    // result, and the checks below use it.
    const QString tag = characteristicsTagLed->text().toLower().trimmed().replace(QLatin1Char(' '), QLatin1Char('_'));
    characteristicsTagLed->setText(tag);
    if (tag.isEmpty()) {
        PdmStyleGuiPrompts::instance()->warning(this, tr("Atenção"), tr("A Tag deve ser definida."));
        characteristicsTagLed->setText(item->text(1));
        return;
    }
    if (tag == item->text(1))
        return;
    // Unlike names, tags must be unique in the whole working catalogue, because items and
    // semantics are matched by tag.
    if (const PdmSharedSemantic other = m_working->semanticManager()->semanticByTag(tag)) {
        PdmStyleGuiPrompts::instance()->warning(
            this, tr("Atenção"),
            tr("A Tag \"%1\" é inválida pois já está atribuída à semântica \"%2\".").arg(tag, other->name()));
        characteristicsTagLed->setText(item->text(1));
        return;
    }
    // If the hidden column kept the old tag, semanticOf would no longer find the semantic for this
    // item.
    item->setText(1, tag);
    semantic->setTag(tag);
}

void PdmStyleSemanticManagerDlg::typeChange()
{
    PdmSharedSemantic semantic;
    if (!editable(&semantic) || !semantic->createdByUser() || semantic->referenceCount() > 0)
        return;
    const bool wasTextOrDate = isTextOrDate(semantic->dataType());
    semantic->setDataType(characteristicsDataTypeCmb->currentIndex());
    const bool nowTextOrDate = isTextOrDate(semantic->dataType());
    // Follow-up work is needed only on crossing between numeric and text or date. Going from text
    // to date, or from undefined to number, keeps the dimension and the limits.
    if (wasTextOrDate != nowTextOrDate) {
        // The limits tab holds the same semantic and must read its new type to enable or disable
        // its groups.
        limitsTab->loadSemantic();
        drawTab->setNonNumeric(nowTextOrDate);
        characteristicsDimensionCmb->setEnabled(!nowTextOrDate);
        characteristicsDimensionCmb->setCurrentIndex(0);
        // Called directly because setCurrentIndex emits nothing when the index is already 0. If it
        // did emit, the second run sets the same values again.
        dimensionChange();
    }
}

void PdmStyleSemanticManagerDlg::dimensionChange()
{
    PdmSharedSemantic semantic;
    if (!editable(&semantic) || !semantic->createdByUser() || semantic->referenceCount() > 0)
        return;
    // A combo box with no selection reports -1, which is treated as the undefined entry.
    const int index = qMax(0, characteristicsDimensionCmb->currentIndex());
    semantic->setUnitCategory(characteristicsDimensionCmb->itemData(index).toString());
    // The limits tab keeps its own copy of the category for checking the display unit.
    limitsTab->setUnitCategory(semantic->unitCategory());
    m_unitCombo->setCategory(index);
    // The old unit belonged to the former dimension. The emptied field reaches the semantic at the
    // next applyForm.
    m_unitCombo->setText(QString());
    defaultUnitCmb->setEnabled(!isTextOrDate(semantic->dataType()) && index > 0);
}

void PdmStyleSemanticManagerDlg::mnemonicsBtn()
{
    CALL_STACK_SCOPE("PdmStyleSemanticManagerDlg::mnemonicsBtn");
    PdmSharedSemantic semantic;
    if (!editable(&semantic))
        return;
    // The dialog is given the current mnemonics and script, and its results are copied back only
    // after it is accepted, and only where they differ.
    PdmStyleMnemonicsDlg dialog(m_working->semanticManager(), semantic->tag(), semantic->mnemOptions(),
                                semantic->unitAdjustScript(), characteristicsDimensionCmb->currentData().toString(),
                                semantic->associationType(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.mnemOptions != semantic->mnemOptions())
        semantic->setMnemOptions(dialog.mnemOptions);
    if (dialog.script() != semantic->unitAdjustScript())
        semantic->setUnitAdjustScript(dialog.script());
}

// Adds a semantic below the selected item. A group item makes it top-level, with the association
// type of that group; any other item becomes its father and passes on its own type.
void PdmStyleSemanticManagerDlg::addSemanticRequested()
{
    CALL_STACK_SCOPE("PdmStyleSemanticManagerDlg::addSemanticRequested");
    const QList<QTreeWidgetItem *> selected = semanticTree->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *parentItem = selected.first();
    PdmSharedSemantic father;
    int associationType = 0;
    if (parentItem == curveGroupItem) {
        associationType = 1;
    } else if (parentItem != attributeGroupItem) {
        father = semanticOf(parentItem);
        if (!father)
            return;
        associationType = father->associationType();
    }
    QSet<QString> names, tags;
    // Names and tags are collected from the whole catalogue, not just from the siblings, so the
    // generated ones are new everywhere.
    for (const PdmSharedSemantic &semantic : m_working->semanticManager()->semanticMap()) {
        names.insert(semantic->name());
        tags.insert(semantic->tag());
    }
    const QString namePrefix = tr("Nova Semântica");
    const QString tagPrefix = tr("novo_tag");
    // The number has at least two digits: 1 gives "01" and 100 stays "100". Name and tag are
    // counted separately and may end in different numbers.
    const QString name = namePrefix + QString::asprintf("%02d", nextNumber(names, namePrefix));
    const QString tag = tagPrefix + QString::asprintf("%02d", nextNumber(tags, tagPrefix));
    // Starts with an undefined data type, not reserved for the system and marked as created by the
    // user. Together with the temporary id this leaves its tag, type and dimension open for
    // editing.
    const PdmSharedSemantic added =
        m_working->addSemantic(new PdmSemantic(name, 0, tag, false, true, associationType, PdmTakeTemporaryId()));
    if (!added)
        return;
    if (father)
        added->setFather(father, added);
    auto *item = new QTreeWidgetItem(parentItem, {name, tag});
    parentItem->setExpanded(true);
    // This runs selectedSemanticChange, which can refuse to leave the former semantic when its
    // form is invalid. The new one remains in the tree all the same.
    semanticTree->setCurrentItem(item);
}

// Removes one item and moves its children up to its parent. The two group items have no parent and
// are therefore left in place.
void PdmStyleSemanticManagerDlg::removeTreeItem(QTreeWidgetItem *item)
{
    CALL_STACK_SCOPE("PdmStyleSemanticManagerDlg::removeTreeItem");
    QTreeWidgetItem *parent = item->parent();
    if (!parent)
        return;
    // The children are detached first, since deleting a tree item deletes those still below it.
    const QList<QTreeWidgetItem *> children = item->takeChildren();
    parent->removeChild(item);
    parent->addChildren(children);
    delete item;
}

void PdmStyleSemanticManagerDlg::removeSemanticRequested()
{
    CALL_STACK_SCOPE("PdmStyleSemanticManagerDlg::removeSemanticRequested");
    const PdmSharedSemantic semantic = selectedSemantic();
    if (!semantic)
        return;
    PdmStyleGuiPrompts *prompts = PdmStyleGuiPrompts::instance();
    // Semantics reserved for the system and those in use are refused outright. One that is
    // neither, but was not created by the user, needs a confirmation.
    if (semantic->systemUseOnly()) {
        prompts->warning(this, tr("Atenção"), tr("Semânticas de uso exclusivo do sistema não podem ser removidas."));
        return;
    }
    if (semantic->referenceCount() > 0) {
        prompts->warning(this, tr("Atenção"),
                         tr("Semânticas que já estão associadas a algum objeto não podem ser removidas."));
        return;
    }
    if (!semantic->createdByUser()
        && !prompts->question(QStringLiteral("PDMSTYLESEMANTICMANAGERDLG_REMOVESEMANTICREQUESTED"), tr("Atenção"),
                              tr("Deseja realmente remover uma semântica criada pelo sistema?")))
        return;
    // Found by tag while the semantic is still at hand, before anything is removed.
    QTreeWidgetItem *item = findItem(semantic->tag());
    m_updating = true;
    {
        // Clearing the selection would otherwise call selectedSemanticChange, which would validate
        // the form and apply it to the semantic about to go.
        const QSignalBlocker blocker(semanticTree->selectionModel());
        semanticTree->clearSelection();
        if (item)
            removeTreeItem(item);
    }
    // The tabs let go of the semantic before the catalogue removes it, so they cannot write to it
    // later.
    limitsTab->setSemantic(PdmSharedSemantic());
    drawTab->setSemantic(PdmSharedSemantic());
    m_working->removeSemantic(semantic);
    showSemantic(PdmSharedSemantic());
}

// Returns true when the user chooses to ignore the warning. Changing the selection and validating
// the tree share this question and its key.
bool PdmStyleSemanticManagerDlg::askLimitsWarning(const QString &warning)
{
    return PdmStyleGuiPrompts::instance()->question(
        QStringLiteral("PDMSTYLESEMANTICMANAGERDLG_LIMITTABWARNING"), tr("Atenção"),
        tr("Aviso ao validar dados da aba Limites.\n%1\n\nDeseja ignorar este aviso?").arg(warning));
}

// Validates the open form, applies it, and then checks the whole working catalogue. It stops at
// the first problem and shows it, with the given text in front. A true result therefore also means
// that the current form has been stored, which its callers rely on.
bool PdmStyleSemanticManagerDlg::validateSemanticTree(QString defaultErrorMsg)
{
    CALL_STACK_SCOPE("PdmStyleSemanticManagerDlg::validateSemanticTree");
    PdmStyleGuiPrompts *prompts = PdmStyleGuiPrompts::instance();
    const auto fail = [&](const QString &text) {
        prompts->warning(this, tr("Atenção"), text);
        return false;
    };
    // The open form comes first, because its default unit, limits and style are not in the
    // catalogue yet and the checks below read from there.
    if (const PdmSharedSemantic semantic = selectedSemantic()) {
        QString message;
        if (!validateCharacteristicsTab(message))
            return fail(defaultErrorMsg + message);
        QString error;
        QString warning;
        if (!limitsTab->validateData(error, warning))
            return fail(defaultErrorMsg + tr("Falha ao validar dados da aba Limites.\n") + error);
        if (!warning.isEmpty() && !askLimitsWarning(warning))
            return false;
        applyForm(semantic);
    }
    const QString prefix =
        defaultErrorMsg + tr("Impossível salvar alterações. Falha ao validar árvore de semânticas.\n");
    PdmSemanticManager *catalogue = m_working->semanticManager();
    QSet<QString> attributeNames, curveNames;
    for (const PdmSharedSemantic &semantic : catalogue->context()->topLevel) {
        // Attribute and curve semantics stand in separate groups, so their top-level names are
        // compared separately.
        QSet<QString> &names = semantic->associationType() == 0 ? attributeNames : curveNames;
        if (names.contains(semantic->name()))
            return fail(prefix + tr("Duas semânticas que estão no topo da hierarquia da árvore de semânticas não "
                                    "podem ter o mesmo Nome. Atualize alguma das semânticas: \"%1\"")
                                     .arg(semantic->name()));
        names.insert(semantic->name());
    }
    for (const PdmSharedSemantic &semantic : catalogue->semanticMap()) {
        const QString name = semantic->name();
        if (name.isEmpty())
            return fail(prefix + tr("Semânticas não podem ter Nome vazio."));
        if (semantic->tag().isEmpty())
            return fail(prefix + tr("Semânticas não podem ter Tag vazio. Defina a Tag da semântica \"%1\"").arg(name));
        if (semantic->tag().contains(QLatin1Char(' ')))
            return fail(prefix + tr("A Tag de uma semântica não pode conter espaços. Defina a Tag da semântica \"%1\"")
                                     .arg(name));
        const QString workUnit = semantic->objectAttribute(workUnitKey).toString();
        const QString defaultUnit = semantic->defaultUnit().symbol();
        // Three cases for the units: text and date allow neither dimension nor units; an undefined
        // dimension allows no unit; a defined one requires the data unit and the display unit to
        // fit whenever they are given.
        if (isTextOrDate(semantic->dataType())) {
            if (!semantic->unitCategory().isEmpty() || !defaultUnit.isEmpty() || !workUnit.isEmpty())
                return fail(prefix + tr("O Tipo de Dados da semântica \"%1\" exige que a grandeza e as unidades "
                                        "estejam indefinidas.")
                                         .arg(name));
        } else if (semantic->unitCategory().isEmpty()) {
            if (!defaultUnit.isEmpty() || !workUnit.isEmpty())
                return fail(prefix + tr("A Grandeza da semântica \"%1\" está Indefinida. Não é possível definir "
                                        "unidades (dos dados e de visualização).")
                                         .arg(name));
        } else {
            if (!defaultUnit.isEmpty() && !fitsDimension(semantic->unitCategory(), semantic->defaultUnit()))
                return fail(prefix + tr("A semântica \"%1\" possui unidade padrão (dos dados) incompatível com a "
                                        "Grandeza definida.")
                                         .arg(name));
            if (!workUnit.isEmpty() && !fitsDimension(semantic->unitCategory(), Unit(workUnit)))
                return fail(prefix + tr("A semântica \"%1\" possui unidade padrão (de visualização) incompatível "
                                        "com a Grandeza definida.")
                                         .arg(name));
        }
        // A new set for each father, so equal names under different fathers are allowed.
        QSet<QString> childNames;
        for (const PdmSharedSemantic &child : semantic->children()) {
            if (childNames.contains(child->name()))
                return fail(prefix + tr("Duas semânticas que possuem o mesmo pai (\"%1\") não podem ter o mesmo "
                                        "Nome. Atualize alguma das semânticas: \"%2\"")
                                         .arg(name, child->name()));
            childNames.insert(child->name());
        }
        // Checked for each semantic against the whole catalogue, because an edit to one can clash
        // with the mnemonics of another that was not opened.
        const QString conflicts = PdmStyleMnemonicsDlg::mnemonicConflicts(catalogue, semantic->mnemOptions(),
                                                                          semantic->tag(), semantic->associationType());
        if (!conflicts.isEmpty())
            return fail(prefix + tr("Foram encontrados conflitos entre os mnemônicos da semântica \"%1\" e "
                                    "mnemônicos associados com outras semânticas.\nConflitos:\n%2")
                                     .arg(name, conflicts));
    }
    return true;
}

void PdmStyleSemanticManagerDlg::okRequested()
{
    CALL_STACK_SCOPE("PdmStyleSemanticManagerDlg::okRequested");
    if (!validateSemanticTree(QString()))
        return;
    // The merge slots exist to update this tree during an import. Here the merge goes into the
    // project, and the tree must not follow it.
    const QSignalBlocker blocker(m_merger);
    // The merge puts its steps under this one command, so the whole session in the dialog is
    // undone at once.
    auto *command = new PdmuUndoCommand(tr("Edição no gerenciador de semânticas"));
    QString log;
    if (!m_merger->merge(m_working, m_project, command, true, true, true, &log) && !log.isEmpty())
        PdmStyleGuiPrompts::instance()->warning(this, tr("Resultado"), log);
    // A command without children changed nothing. It is deleted instead of pushed, so the undo
    // list gets no empty entry.
    if (command->childCount() > 0)
        PdmuUndoManager::instance()->pushCommand(command);
    else
        delete command;
    accept();
}

// Returns the father's item, or the matching group item for a top-level semantic. The result is
// null when the father has no item yet, and the callers test for that.
QTreeWidgetItem *PdmStyleSemanticManagerDlg::parentItemFor(const PdmSharedSemantic &semantic) const
{
    if (const PdmSharedSemantic father = semantic->father())
        return findItem(father->tag());
    return semantic->associationType() == 0 ? attributeGroupItem : curveGroupItem;
}

// Together with the next two slots this keeps the tree in step while a file is imported into
// m_working. Without a parent item nothing is added.
void PdmStyleSemanticManagerDlg::mergeSemanticAddedSlot(PdmSharedSemantic semantic)
{
    CALL_STACK_SCOPE("PdmStyleSemanticManagerDlg::mergeSemanticAddedSlot");
    if (!semantic)
        return;
    if (QTreeWidgetItem *parent = parentItemFor(semantic))
        new QTreeWidgetItem(parent, {semantic->name(), semantic->tag()});
}

void PdmStyleSemanticManagerDlg::mergeSemanticRemovedSlot(PdmSharedSemantic semantic)
{
    CALL_STACK_SCOPE("PdmStyleSemanticManagerDlg::mergeSemanticRemovedSlot");
    if (!semantic)
        return;
    // The item's children move up one level, as they do when a semantic is removed by hand.
    if (QTreeWidgetItem *item = findItem(semantic->tag()))
        removeTreeItem(item);
}

void PdmStyleSemanticManagerDlg::mergeSemanticUpdatedSlot(PdmSharedSemantic semantic)
{
    CALL_STACK_SCOPE("PdmStyleSemanticManagerDlg::mergeSemanticUpdatedSlot");
    if (!semantic)
        return;
    // The lookup is by tag, so the item is found even when the import changed the name or the
    // father.
    QTreeWidgetItem *item = findItem(semantic->tag());
    if (!item)
        return;
    item->setText(0, semantic->name());
    QTreeWidgetItem *parent = parentItemFor(semantic);
    // With the same parent the new name was the whole change.
    if (!parent || parent == item->parent())
        return;
    // Never under itself or its own subtree: the catalogue cannot hold such a father.
    for (const QTreeWidgetItem *above = parent; above; above = above->parent())
        if (above == item)
            return;
    // The item has to leave its old parent first, because addChild ignores an item that still has
    // one. Its own children move along with it.
    if (QTreeWidgetItem *old = item->parent())
        old->removeChild(item);
    parent->addChild(item);
}

void PdmStyleSemanticManagerDlg::createSemanticFile()
{
    // Besides checking the tree, this applies the open form, so the exported file includes the
    // edits on screen.
    if (!validateSemanticTree(tr("A árvore de semânticas precisa estar consistente para iniciar este processo.\n\n")))
        return;
    PdmStyleGuiPrompts *prompts = PdmStyleGuiPrompts::instance();
    const QString name = prompts->saveFileName(this, tr("Exportar semânticas"), m_projectFolder, m_fileFilter);
    if (name.isEmpty())
        return;
    // Written whole or not at all: a failed write leaves the old file.
    const auto write = [this](QIODevice *out) {
        QTextStream stream(out);
        // The version line comes first, ahead of the exported semantics.
        stream << m_versionHeader << '\n';
        PdmStyleUtils::StyleTextGen generator;
        m_working->semanticManager()->exportSemantics(&stream, &generator);
        // The stream buffers its output, so a write error may show in the status only after
        // flushing.
        stream.flush();
        return stream.status() == QTextStream::Ok;
    };
    QString reason;
    if (!platformWriteFile(name, write, &reason))
        prompts->warning(this, tr("Erro"), (tr("Não foi possível criar o arquivo.") + QLatin1Char('\n') + reason).trimmed());
}

void PdmStyleSemanticManagerDlg::loadSemanticFile()
{
    if (!validateSemanticTree(tr("A árvore de semânticas precisa estar consistente para iniciar este processo.\n\n")))
        return;
    // Leave the semantic being edited: its form is already applied by the validation.
    {
        // The form was just applied, so the selection handler need not validate and apply it a
        // second time. The group item is chosen because no semantic stands behind it.
        const QSignalBlocker blocker(semanticTree->selectionModel());
        semanticTree->setCurrentItem(attributeGroupItem);
    }
    // With the selection handler blocked, the form has to be emptied here. The tabs then hold no
    // semantic that the import might change or remove.
    showSemantic(PdmSharedSemantic());
    // The merge slots make the tree follow what the import changes.
    PdmStyleLoadSemanticFileDlg dialog(m_merger, m_working, m_projectFolder, m_versionHeader, m_fileFilter, this);
    dialog.exec();
}
