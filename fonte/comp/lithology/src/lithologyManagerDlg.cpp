/*
 * Runs the dialog in which the lithology catalogue is edited, on three pages: lithologies with
 * their patterns, physical properties, and import mappings. Each page shows the same tree model
 * through its own proxy, and edits go straight into the shared catalogue, so backupData() copies
 * its state on opening and serves as the reference for everything later. "Ok" compares the
 * catalogue with that copy, asks about leftovers and has commit() store the parts that differ,
 * while reject() writes the copy back. The index 0, 1 or 2 means the same page in the option list,
 * the page stack, the views, the proxies and the filters.
 */
#include "lithologyManagerDlg.h"

#include "callStack.h"
#include "lithologyCreatorDlg.h"
#include "lithologyManager.h"
#include "lithologyManagerBase.h"
#include "lithologyPatternDlg.h"
#include "lithologyPickerDialog.h"
#include "lithologyPrompts.h"
#include "lithologyTree.h"
#include "lithologyTreeModel.h"
#include "qtColorComboBox.h"
#include "qtCopyPaste.h"
#include "qtItemViewUtils.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// Ends with a slash because icon file names are appended to it directly.
const QString kLiManagerIcons = QStringLiteral(":/lithologyManager/lithologyManager_icons/");

// Wraps the text in HTML, which makes Qt treat it as rich text: a long tool tip is then broken
// over several lines, where a plain one would stay on a single line.
QString liManagerRich(const QString &text)
{
    return QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(text);
}

// The object name matters beyond lookup: a button called "mappingAddBtn" is wired to
// on_mappingAddBtn_clicked() by connectSlotsByName(), so renaming either side alone silently cuts
// the connection. The name is copied into a QString here, which lets callers pass a temporary such
// as qPrintable(...). A null icon or an empty tip is skipped.
QToolButton *liManagerButton(QWidget *parent, const char *name, const char *icon, const QString &tip, bool rich = true)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QStringLiteral("..."));
    if (icon)
        button->setIcon(QIcon(kLiManagerIcons + QLatin1String(icon)));
    if (!tip.isEmpty())
        button->setToolTip(rich ? liManagerRich(tip) : tip);
    return button;
}

} // namespace

// The order of the steps matters. The widgets must exist before anything is connected, the copy
// for "Cancelar" is taken before the user can edit, and the proxies get their source model before
// the views are expanded and measured. The catalogue is used through a plain pointer, is not
// deleted here, and has to outlive the dialog.
LithologyManagerDlg::LithologyManagerDlg(LithologyManagerBase *catalogue, QWidget *parent)
    : QDialog(parent), m_catalogue(catalogue)
{
    CALL_STACK_SCOPE("LithologyManagerDlg::LithologyManagerDlg");
    buildForm();
    // Connected before setCurrentRow(0) below, so that first selection already goes through the
    // page stack. Row and page index must therefore stay in the same order.
    connect(m_options, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);
    // Finds the children by object name and ties them to the on_<name>_<signal> slots, so it has
    // to come after buildForm(). A widget created after this call would not be connected.
    QMetaObject::connectSlotsByName(this);
    backupData();
    // The position in this array is the page number: it decides which columns each page's proxy
    // lets through.
    const LithologyTreeProxyModel::FilterAcceptsColumnsMode modes[3] = {
        LithologyTreeProxyModel::NameAndStyleColumns, LithologyTreeProxyModel::NameAndPropertyColumns,
        LithologyTreeProxyModel::NameAndMappingColumns};
    for (int i = 0; i < 3; ++i)
        m_proxies[i] = new LithologyTreeProxyModel(modes[i], this);
    for (int i = 0; i < 3; ++i) {
        connect(m_filters[i], &QLineEdit::textChanged, m_proxies[i], &LithologyTreeProxyModel::setRowFilter);
        // Text typed in one filter is copied to the other two, so the three pages stay filtered
        // alike. This does not loop for ever, because QLineEdit emits textChanged only when the
        // text really differs: typing "ar" on page 0 sets pages 1 and 2, whose own signals then
        // find "ar" everywhere and stop.
        for (int j = 0; j < 3; ++j) {
            if (j != i)
                connect(m_filters[i], &QLineEdit::textChanged, m_filters[j], &QLineEdit::setText);
        }
    }
    m_proxies[0]->setShowDefaultLithology(true);
    m_proxies[1]->setShowDefaultLithology(true);
    for (LithologyTreeProxyModel *proxy : m_proxies)
        proxy->setSourceModel(m_catalogue->treeModel());
    // A value typed and refused is told once the cell's editor has closed.
    connect(m_catalogue->treeModel(), &LithologyTreeModel::editRefused, this, [this](const QString &message) {
        // The message is captured by value because the lambda runs later, when the reference
        // passed by the signal may no longer be valid.
        showAfterEdit(this, [this, message]() { LithologyPrompts::instance()->warning(this, tr("Aviso..."), message); });
    });
    // Page 0 has its own pattern delegate on column 2, set further down, so the proxy's pattern
    // decoration is turned off for this page alone.
    m_proxies[0]->setPatternDecoration(false);
    for (int i = 0; i < 3; ++i) {
        m_views[i]->setModel(m_proxies[i]);
        m_views[i]->setContextMenuPolicy(Qt::CustomContextMenu);
        m_views[i]->setAlternatingRowColors(true);
        connect(m_views[i], &QWidget::customContextMenuRequested, this, &LithologyManagerDlg::showContextMenu);
    }
    // One menu serves the three views; organizeLithologies() works out from the current row of the
    // option list which view it was opened for.
    m_menu = new QMenu(this);
    m_menu->addAction(QIcon(kLiManagerIcons + QStringLiteral("lithoManagerSetCategory.png")),
                      tr("Alterar a litologia mãe"), this, &LithologyManagerDlg::organizeLithologies);
    // The view is passed as parent, so the delegates are destroyed together with it;
    // setItemDelegateForColumn() itself takes no ownership. The column numbers are those of the
    // proxy of page 0 and must follow any change to its columns.
    m_views[0]->setItemDelegateForColumn(2, new LithologyPatternDelegate(m_views[0], m_catalogue));
    m_views[0]->setItemDelegateForColumn(3, new QtColorDelegate(m_views[0], Qt::DisplayRole, LithologyTreeModel::ColorNameRole));
    expandAndFit();
    m_options->setCurrentRow(0);
    m_mappingCmb->setInsertPolicy(QComboBox::InsertAlphabetically);
    // Each call refills the combo box and selects the name it was given, so after the loop the
    // last key is the selected one: with mappings "A", "B" and "C" the dialog opens on "C". The
    // selection also reaches the tree model, since the combo box's slot is already connected. With
    // no mappings the box stays empty.
    for (const QString &name : m_catalogue->mappings().keys())
        updateMappingsCmb(name);
    updateMappingsCmb(QString());
    // Connected after the set-up above, so that data changes made while the dialog is being filled
    // do not sort the proxies each time.
    connect(m_catalogue->treeModel(), &QAbstractItemModel::dataChanged, this, &LithologyManagerDlg::treeModelChanged);

    m_cut = new QAction(QIcon(kLiManagerIcons + QStringLiteral("litoManagerCut.png")),
                        tr("Recortar dados sobre litologia(s)"), this);
    m_cut->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    m_copy = new QAction(QIcon(kLiManagerIcons + QStringLiteral("litoManagerCopy.png")),
                         tr("Copiar dados sobre litologia(s)"), this);
    m_copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    m_paste = new QAction(QIcon(kLiManagerIcons + QStringLiteral("litoManagerPaste.png")),
                          tr("Colar dados sobre litologia(s)"), this);
    m_paste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    // Pages 1 and 2 share the same three actions, so a change to an action, such as disabling it,
    // shows on both buttons. The names are put together as in buildForm(), for example
    // "properties" + "CutBtn"; the pointer from findChild() is used unchecked, so the two
    // spellings must agree.
    for (const char *page : {"properties", "mapping"}) {
        findChild<QToolButton *>(QStringLiteral("%1CutBtn").arg(QLatin1String(page)))->setDefaultAction(m_cut);
        findChild<QToolButton *>(QStringLiteral("%1CopyBtn").arg(QLatin1String(page)))->setDefaultAction(m_copy);
        findChild<QToolButton *>(QStringLiteral("%1PasteBtn").arg(QLatin1String(page)))->setDefaultAction(m_paste);
    }
}

// Deletes by hand what Qt would otherwise delete as children, because the order of child deletion
// would not respect the dependency between view and proxy. Deleting a child also takes it out of
// its parent's list, so it is not deleted twice. The pointers are cleared so that no later step of
// the destruction finds a dangling one.
LithologyManagerDlg::~LithologyManagerDlg()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::~LithologyManagerDlg");
    // The views go before the proxies they show.
    for (LithologyTree *&view : m_views) {
        delete view;
        view = nullptr;
    }
    for (LithologyTreeProxyModel *&proxy : m_proxies) {
        delete proxy;
        proxy = nullptr;
    }
}

// Builds the widgets by hand, one loop pass per page, and gives them the object names on which the
// automatic slot connections and the findChild() calls of the constructor depend. It makes no
// connections and reads nothing from the catalogue, so it can run before both are ready.
void LithologyManagerDlg::buildForm()
{
    setObjectName(QStringLiteral("LithologyManagerDlg"));
    setWindowTitle(tr("Gerenciador de litologias"));
    resize(808, 512);
    setSizeGripEnabled(true);
    auto *outer = new QHBoxLayout(this);
    m_options = new QListWidget(this);
    m_options->setObjectName(QStringLiteral("optionsLst"));
    m_options->setViewMode(QListView::IconMode);
    m_options->setFlow(QListView::TopToBottom);
    m_options->setIconSize(QSize(64, 64));
    m_options->setSpacing(5);
    m_options->setWordWrap(true);
    m_options->setMovement(QListView::Static);
    m_options->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_options->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_options->setDropIndicatorShown(false);
    m_options->addItem(new QListWidgetItem(QIcon(kLiManagerIcons + QStringLiteral("lithoManagerLithology.png")),
                                           tr("Litologias")));
    m_options->addItem(new QListWidgetItem(QIcon(kLiManagerIcons + QStringLiteral("lithoManagerProperties.png")),
                                           tr("Propriedades físicas")));
    m_options->addItem(new QListWidgetItem(QIcon(kLiManagerIcons + QStringLiteral("lithoManagerMappings.png")),
                                           tr("Mapeamentos p/ importação")));
    // The labels wrap at their spaces: the list is as wide as its widest item with the spacing
    // around it, so that no label is cut and no scroll bar shows (100 pixels cut the last one).
    int widest = 0;
    // Measured after the three items are added and after icon size, spacing and word wrap are set,
    // since these change the size hints.
    for (int row = 0; row < m_options->count(); ++row)
        widest = std::max(widest, m_options->sizeHintForIndex(m_options->model()->index(row, 0)).width());
    // With a widest item of 110, a spacing of 5 and a frame of 1 the list becomes 110 + 10 + 2 =
    // 122 pixels wide; a widest item of 80 would give 92, and the lower limit of 100 applies.
    m_options->setFixedWidth(std::max(100, widest + 2 * m_options->spacing() + 2 * m_options->frameWidth()));
    outer->addWidget(m_options);
    auto *right = new QVBoxLayout();
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pagesStack"));
    right->addWidget(m_pages);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("okBtn"));
    ok->setAutoDefault(true);
    auto *cancel = new QPushButton(tr("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelBtn"));
    // Push buttons inside a dialog are auto-default unless told otherwise. Turning it off here
    // keeps the Enter key, pressed in a filter for instance, from choosing "Cancelar" and dropping
    // the edits.
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    outer->addLayout(right);

    // These parallel arrays are indexed by page, so an entry moved in one has to be moved in the
    // others too.
    const char *pageNames[3] = {"lithologyPage", "propertiesPage", "mappingPage"};
    const char *viewNames[3] = {"lithologyView", "propertiesView", "mappingView"};
    const char *filterNames[3] = {"filterPatternEdit", "filterPropertiesEdit", "filterMappingEdit"};
    const QString boxTitles[3] = {tr(" Litologias cadastradas "), tr("Propriedades físicas"),
                                  tr(" Mapeamentos usados para importação de dados ")};
    const char *boxNames[3] = {"groupBox_2", "groupBox_3", "groupBox"};
    for (int i = 0; i < 3; ++i) {
        auto *page = new QWidget(m_pages);
        page->setObjectName(QLatin1String(pageNames[i]));
        auto *pageLayout = new QVBoxLayout(page);
        auto *box = new QGroupBox(boxTitles[i], page);
        box->setObjectName(QLatin1String(boxNames[i]));
        pageLayout->addWidget(box);
        auto *boxLayout = new QVBoxLayout(box);
        auto *top = new QHBoxLayout();
        // Pages 0 and 1 carry the same load, save, add and remove buttons. The suffix gives those
        // of page 1 distinct names, such as "lithologyAddBtn_2", so each gets a slot of its own;
        // with equal names only one of the two would be connected.
        const QString suffix = i == 1 ? QStringLiteral("_2") : QString();
        if (i == 0) {
            auto *label = new QLabel(tr(" Editor de Padrões: "), box);
            label->setObjectName(QStringLiteral("label_3"));
            top->addWidget(label);
            top->addWidget(liManagerButton(box, "patternEditorBtn", "litoManagerPreview.png", tr("Abre editor de padrões")));
            top->addStretch();
        } else if (i == 1) {
            top->addStretch();
        } else {
            auto *label = new QLabel(tr("Nome: "), box);
            label->setObjectName(QStringLiteral("label"));
            m_mappingCmb = new QComboBox(box);
            m_mappingCmb->setObjectName(QStringLiteral("mappingAvailableCmb"));
            m_mappingCmb->setWhatsThis(tr("Mapeamentos disponíveis"));
            // Not editable, so the text of the box is either one of the mapping names put there by
            // updateMappingsCmb() or empty. The slots that read currentText() count on this.
            m_mappingCmb->setEditable(false);
            m_mappingCmb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            top->addWidget(label);
            top->addWidget(m_mappingCmb);
            QToolButton *add = liManagerButton(box, "mappingAddBtn", "litoManagerAdd.png", tr("Adiciona um mapeamento novo"), false);
            add->setWhatsThis(tr("Botão para adição de mapeamentos"));
            QToolButton *remove = liManagerButton(box, "mappingRemoveBtn", "lithoManagerRemove.png",
                                                  tr("Remove o mapeamento selecionado"), false);
            remove->setWhatsThis(tr("Botão para remoção de mapeamentos"));
            top->addWidget(add);
            top->addWidget(remove);
            top->addStretch();
        }
        if (i > 0) {
            // This local name hides the page widget of the enclosing loop until the end of the
            // block. The strings must match those the constructor uses to look the buttons up.
            const QString page = i == 1 ? QStringLiteral("properties") : QStringLiteral("mapping");
            for (const char *what : {"Cut", "Copy", "Paste"}) {
                // Made without icon or tool tip, because setDefaultAction() in the constructor
                // later gives each button the text, icon and tip of its action.
                auto *button = new QToolButton(box);
                button->setObjectName(page + QLatin1String(what) + QStringLiteral("Btn"));
                button->setText(QStringLiteral("..."));
                top->addWidget(button);
            }
        }
        if (i < 2) {
            // The string behind qPrintable() is a temporary that lives until the end of the whole
            // statement, long enough for liManagerButton() to copy it. Keeping that pointer in a
            // variable would leave it dangling.
            top->addWidget(liManagerButton(box, qPrintable(QStringLiteral("lithologyLoadBtn") + suffix), "lithoManagerOpen.png",
                                           tr("Carregar litologias e suas propriedades")));
            top->addWidget(liManagerButton(box, qPrintable(QStringLiteral("lithologySaveBtn") + suffix), "lithoManagerSave.png",
                                           tr("Salvar conjunto de litologias e suas propriedades")));
        } else {
            top->addWidget(liManagerButton(box, "mappingLoadBtn", "lithoManagerOpen.png", tr("Carregar mapeamento")));
            top->addWidget(liManagerButton(box, "mappingSaveBtn", "lithoManagerSave.png", tr("Salvar mapeamento")));
        }
        boxLayout->addLayout(top);
        if (i == 2) {
            auto *note = new QLabel(
                liManagerRich(tr("<span style=\" font-weight:600;\">Observação:</span> Múltiplos nomes reconhecidos devem ser "
                                 "separados por ';'. Não é necessário incluir o nome da litologia e sua abreviação nesta lista "
                                 "pois estes valores são reconhecidos automaticamente.  Também não é necessário fazer "
                                 "diferença entre letras maiúsculas e minúsculas.")),
                box);
            note->setObjectName(QStringLiteral("label_2"));
            note->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
            note->setWordWrap(true);
            boxLayout->addWidget(note);
        }
        m_views[i] = new LithologyTree(box);
        m_views[i]->setObjectName(QLatin1String(viewNames[i]));
        if (i == 0)
            m_views[i]->setFocusPolicy(Qt::WheelFocus);
        boxLayout->addWidget(m_views[i]);
        auto *bottom = new QHBoxLayout();
        if (i < 2) {
            bottom->addWidget(liManagerButton(box, qPrintable(QStringLiteral("lithologyAddBtn") + suffix), "litoManagerAdd.png",
                                              tr("Adicionar litologia")));
            bottom->addWidget(liManagerButton(box, qPrintable(QStringLiteral("lithologyRemoveBtn") + suffix),
                                              "lithoManagerRemove.png", tr("Remover litologia")));
        }
        bottom->addStretch();
        m_filters[i] = new QLineEdit(box);
        m_filters[i]->setObjectName(QLatin1String(filterNames[i]));
        m_filters[i]->setPlaceholderText(tr("Filtro"));
        bottom->addWidget(m_filters[i]);
        boxLayout->addLayout(bottom);
        m_pages->addWidget(page);
    }
}

// Gives a null pointer for a page outside 0 to 2. This covers the current row of -1 that a list
// without a selection reports, so callers test the result instead of the number.
LithologyTree *LithologyManagerDlg::view(int page) const
{
    return page >= 0 && page < 3 ? m_views[page] : nullptr;
}

LithologyTreeProxyModel *LithologyManagerDlg::proxy(int page) const
{
    return page >= 0 && page < 3 ? m_proxies[page] : nullptr;
}

// Expands first, because resizeColumnToContents() measures the rows that are laid out: the names
// of collapsed children, which are also indented further, would not count towards the width. Each
// view must already have its model.
void LithologyManagerDlg::expandAndFit()
{
    for (LithologyTree *view : m_views) {
        view->expandAll();
        for (int column = 0; column < view->model()->columnCount(); ++column)
            view->resizeColumnToContents(column);
    }
}

// Keeps the opening state that checkIfDataChanged() compares against and that reject() and
// putStoredBack() write back. Lithologies, mappings and units are held as map copies. The
// catalogue's pattern map holds pointers, so the patterns themselves are copied; a copied pointer
// would follow the user's edits and no difference would ever be seen.
void LithologyManagerDlg::backupData()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::backupData");
    m_backupLithologies = m_catalogue->lithologyMap();
    m_backupMappings = m_catalogue->mappings();
    m_backupUnits = m_catalogue->propertyUnits();
    m_backupPatterns.clear();
    const QMap<QString, LithologyPattern *> &patterns = m_catalogue->patterns();
    for (auto it = patterns.cbegin(); it != patterns.cend(); ++it) {
        // A null entry has nothing to copy and is left out. Such an entry still counts as a change
        // in checkIfDataChanged(), either through the differing sizes or through its own null
        // test.
        if (it.value())
            m_backupPatterns.insert(it.key(), *it.value());
    }
}

// Returns a combination of bits, one for each of the three kinds of data, and 0 when none of them
// differs. It compares contents with the opening copy, so a value edited and then put back by hand
// does not count as a change. Each kind is examined independently, and its search ends at the
// first difference.
int LithologyManagerDlg::checkIfDataChanged() const
{
    CALL_STACK_SCOPE("LithologyManagerDlg::checkIfDataChanged");
    int result = 0;
    const QMap<int, Lithology> &now = m_catalogue->lithologyMap();
    // Unequal sizes settle the question without a loop. With equal sizes it is enough to look up
    // each current key in the copy: if one lithology was added and another removed, the count
    // stays the same but the new id is not found.
    if (now.size() != m_backupLithologies.size()) {
        result |= LithologiesChanged;
    } else {
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const auto old = m_backupLithologies.constFind(it.key());
            if (old == m_backupLithologies.cend()) {
                result |= LithologiesChanged;
                break;
            }
            const Lithology &a = it.value();
            const Lithology &b = old.value();
            // Colours are compared by their "#RRGGBB" text rather than as QColor objects, so the
            // same colour held in two different specifications counts as equal; transparency takes
            // no part.
            if (a.id() != b.id() || a.parent() != b.parent() || a.name() != b.name() || a.patternName() != b.patternName() ||
                a.shortname() != b.shortname() || a.color().name() != b.color().name() ||
                a.physicalProperties() != b.physicalProperties()) {
                result |= LithologiesChanged;
                break;
            }
        }
    }
    const QMap<QString, LithologyMapping> &mappings = m_catalogue->mappings();
    if (mappings.size() != m_backupMappings.size()) {
        result |= MappingsChanged;
    } else {
        for (auto it = mappings.cbegin(); it != mappings.cend(); ++it) {
            const auto old = m_backupMappings.constFind(it.key());
            // The test against cend() has to come first, since the ones after it read through the
            // iterator. The same holds for the null test in the pattern loop below.
            if (old == m_backupMappings.cend() || it->idMap != old->idMap || it->nameMap != old->nameMap) {
                result |= MappingsChanged;
                break;
            }
        }
    }
    const QMap<QString, LithologyPattern *> &patterns = m_catalogue->patterns();
    if (patterns.size() != m_backupPatterns.size()) {
        result |= PatternsChanged;
    } else {
        for (auto it = patterns.cbegin(); it != patterns.cend(); ++it) {
            const auto old = m_backupPatterns.constFind(it.key());
            // Images are compared with QImage-like value semantics on the objects themselves,
            // after the cheaper comparison of the names.
            if (old == m_backupPatterns.cend() || !it.value() || it.value()->name() != old->name() ||
                it.value()->image() != old->image()) {
                result |= PatternsChanged;
                break;
            }
        }
    }
    return result;
}

// Lists the ids that were in the opening copy and are gone now. One that was created and removed
// again within the same session is in neither state and so is not listed, and default and reserved
// ids are passed over. commit() uses the result to decide whether the models need an update.
QList<int> LithologyManagerDlg::removedLithologies() const
{
    QList<int> removed;
    for (auto it = m_backupLithologies.cbegin(); it != m_backupLithologies.cend(); ++it) {
        if (!Lithology::isDefault(it.key()) && !Lithology::isReserved(it.key()) &&
            !m_catalogue->lithologyMap().contains(it.key()))
            removed << it.key();
    }
    return removed;
}

namespace {
// A store succeeded when it says so and reported nothing.
bool liStored(bool result, const QString &error, qsizetype before)
{
    return result && error.size() == before;
}
} // namespace

// Stores the kinds of data that changed and returns false, with the reason in error, when that did
// not work. The caller then keeps the dialog open. Trouble met after the stores have succeeded
// goes to warnings and leaves the result true. With nothing changed it returns true at once,
// without a store or a signal.
bool LithologyManagerDlg::commit(const QList<LithologyPattern> &doomedFiles, QString &error, QString &warnings)
{
    CALL_STACK_SCOPE("LithologyManagerDlg::commit");
    const int flags = checkIfDataChanged();
    if (flags == 0)
        return true;
    // All or nothing: what can be known to fail is refused before anything is stored.
    if (!m_catalogue->checkStore(flags, error))
        return false;
    // Read before the stores begin, while the catalogue is compared with the opening copy. It is
    // used only at the end, once the commit has gone through.
    const QList<int> removed = removedLithologies();
    // Each path from here on must reach exactly one endStore(): false after a failure, true after
    // success. An early return added between them would leave the store open.
    m_catalogue->beginStore();
    // Remembers which kinds have to be put back if a later step fails. The lithologies are marked
    // only after a successful store; with both lithologies and mappings changed and the mappings
    // failing, both bits are set and putStoredBack() handles the two.
    int stored = 0;
    bool ok = true;
    if (flags & LithologiesChanged) {
        const qsizetype before = error.size();
        ok = liStored(m_catalogue->saveTable(QStringLiteral("LithologyTable"), error), error, before);
        if (ok)
            stored |= LithologiesChanged;
    }
    // The leading test of ok makes the first failure skip the remaining stores.
    if (ok && (flags & PatternsChanged)) {
        const qsizetype before = error.size();
        ok = liStored(m_catalogue->savePatterns(QStringList(), error), error, before);
    }
    if (ok && (flags & MappingsChanged)) {
        const qsizetype before = error.size();
        ok = liStored(m_catalogue->saveMappingTables(error), error, before);
        // The mappings are stored one by one: a failure may leave some of them stored.
        stored |= MappingsChanged;
    }
    if (!ok) {
        // Runs before endStore(false), so that the stores which restore the old state still belong
        // to the store that was begun above.
        putStoredBack(stored, error);
        m_catalogue->endStore(false);
        return false;
    }
    m_catalogue->endStore(true);
    // The signals wait until endStore(true), so that whoever listens does not react to a change
    // that is then taken back. They are emitted on behalf of the catalogue, which Qt allows
    // because signals are public.
    if (flags & LithologiesChanged)
        emit m_catalogue->lithologiesChanged();
    if (flags & PatternsChanged)
        emit m_catalogue->patternsDataChanged();
    if (flags & MappingsChanged)
        emit m_catalogue->mappingsDataChanged();
    // What cannot be taken back comes once everything is stored; its failures are told, and the
    // commit stands.
    if (flags & PatternsChanged)
        m_catalogue->removePatternFiles(doomedFiles, warnings);
    // The basin models follow only lithologies that really left, and only once they are stored.
    if (!removed.isEmpty()) {
        // A false result without a message adds no warning; the text is what decides whether the
        // user is told.
        QString modelError;
        if (!m_catalogue->updateModelLithologies(modelError) && !modelError.isEmpty())
            warnings += modelError;
    }
    return true;
}

// Takes the bits gathered by commit() and stores the opening lithologies and mappings again where
// needed. The stores write whatever the catalogue holds, so the backup is put into the catalogue
// for the moment and the user's edits are returned to it at the end.
void LithologyManagerDlg::putStoredBack(int stored, QString &error)
{
    CALL_STACK_SCOPE("LithologyManagerDlg::putStoredBack");
    if (stored == 0)
        return;
    // The stores are run again on the opening state; the edits stay in the catalogue, so that
    // the user can mend them and press "Ok" again, or cancel.
    const QMap<int, Lithology> lithologies = m_catalogue->lithologyMap();
    const QMap<QString, LithologyMapping> mappings = m_catalogue->mappings();
    const QMap<int, LithologyManagerBase::PropertyUnit> units = m_catalogue->propertyUnits();
    // Messages are collected apart from the caller's text, so that they are added to it only when
    // the restoring itself failed.
    QString own;
    bool back = true;
    if (stored & LithologiesChanged) {
        m_catalogue->setLithologies(m_backupLithologies);
        m_catalogue->setPropertyUnits(m_backupUnits);
        const qsizetype before = own.size();
        // The call stands to the left of "&& back", so it runs even when an earlier step has
        // failed, and a failure once noted is kept. Written the other way round, a failed
        // lithology store would skip the mappings.
        back = liStored(m_catalogue->saveTable(QStringLiteral("LithologyTable"), own), own, before) && back;
    }
    if (stored & MappingsChanged) {
        m_catalogue->setMappings(m_backupMappings);
        const qsizetype before = own.size();
        back = liStored(m_catalogue->saveMappingTables(own), own, before) && back;
    }
    // Done whether or not the restoring worked, and for all three maps even if just one was
    // replaced; setting an untouched one to its own copy changes no contents.
    m_catalogue->setLithologies(lithologies);
    m_catalogue->setMappings(mappings);
    m_catalogue->setPropertyUnits(units);
    if (!back)
        error += tr("\n O catálogo de litologias guardado no projeto não pôde voltar ao estado anterior:\n%1\n")
                     .arg(own.trimmed());
}

// Asks its questions before anything is stored, so that leaving at a question changes nothing in
// the project. After that, commit() does the work; the dialog closes only when it succeeds,
// warnings included. Without changes no question is asked and the dialog simply closes as
// accepted.
void LithologyManagerDlg::on_okBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::on_okBtn_clicked");
    const int flags = checkIfDataChanged();
    // Null when the catalogue is a LithologyManagerBase of another kind; the question about
    // leftover curve values is then left out.
    auto *project = qobject_cast<LithologyManager *>(m_catalogue);
    if (project && (flags & LithologiesChanged)) {
        const LithologyManager::Cleanup cleanup = project->lithologyCleanup();
        // Yes saves and clears them, No saves and leaves them, Cancel goes back to the editor.
        if (cleanup.values > 0) {
            const QMessageBox::StandardButton answer = LithologyPrompts::instance()->question(
                this, tr("Aviso..."),
                tr("%1 valor(es) de %2 curva(s) de litologia pertencem a litologias que saíram do catálogo. "
                   "Deseja apagá-los (a limpeza pode ser desfeita)?")
                    .arg(cleanup.values)
                    .arg(cleanup.curves),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
            // This has to be said before commit(), because it applies to the next store. "Yes"
            // needs no call, and any answer other than these two leaves the editor open.
            if (answer == QMessageBox::No)
                project->skipCleanupOfNextStore();
            else if (answer != QMessageBox::Yes)
                return;
        }
    }
    // The files of removed patterns; one that every project shares goes only when the user says so.
    QList<LithologyPattern> doomed;
    if (flags & PatternsChanged) {
        // Walks the opening copy and keeps the patterns whose name is no longer in the catalogue.
        // They are collected as copies, since the catalogue no longer has an object to point to.
        for (const LithologyPattern &p : std::as_const(m_backupPatterns)) {
            if (m_catalogue->patterns().contains(p.name()))
                continue;
            const QString shared = m_catalogue->sharedPatternFile(p);
            // An empty path means the file is not shared, and the pattern is taken without a
            // question because "||" stops there. For a shared file the default button is No, so
            // pressing Enter keeps it. The files themselves are removed by commit(), once the
            // stores have succeeded.
            if (shared.isEmpty() ||
                LithologyPrompts::instance()->question(
                    this, tr("Aviso..."),
                    tr("O padrão '%1' foi removido. Seu arquivo '%2' está na pasta de padrões do usuário, que todos "
                       "os projetos usam. Deseja apagar o arquivo?")
                        .arg(p.name(), shared),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
                doomed << p;
        }
    }
    QString error;
    QString warnings;
    // The two texts have different weight: error comes with an open dialog, while warnings are
    // shown after the data is stored and do not keep the dialog from closing.
    if (!commit(doomed, error, warnings)) {
        // Nothing stayed stored; the dialog stays open with the edits, and "Cancelar" and the
        // project agree.
        LithologyPrompts::instance()->critical(this, tr("Erro..."),
                                               error.trimmed().isEmpty() ? tr("O catálogo de litologias não pôde ser salvo.")
                                                                         : error.trimmed());
        return;
    }
    if (!warnings.trimmed().isEmpty())
        LithologyPrompts::instance()->warning(this, tr("Aviso..."), warnings.trimmed());
    // Called through the base class, after the catalogue already holds and has stored the edits;
    // there is nothing left to copy.
    QDialog::accept();
}

void LithologyManagerDlg::on_cancelBtn_clicked()
{
    reject();
}

// Overrides the slot that QDialog also calls for the Escape key and the window's close button, so
// these ways out undo the edits just as "Cancelar" does. The opening state returns to memory;
// nothing is stored, since the edits were never stored either.
void LithologyManagerDlg::reject()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::reject");
    m_catalogue->setLithologies(m_backupLithologies);
    m_catalogue->setMappings(m_backupMappings);
    m_catalogue->setPatterns(m_backupPatterns);
    m_catalogue->setPropertyUnits(m_backupUnits);
    // Comes after the four setters, because the tree has to be built from the restored data and
    // not from the edited one.
    m_catalogue->treeModel()->rebuild();
    QDialog::reject();
}

// A changed name can alter a row's place, so the three proxies are sorted again by their first
// column. The changed range is ignored, as the order of siblings depends on more than the rows
// that changed.
void LithologyManagerDlg::treeModelChanged(const QModelIndex &, const QModelIndex &)
{
    for (LithologyTreeProxyModel *proxy : m_proxies)
        proxy->sort(0, Qt::AscendingOrder);
}

// Reads a file chosen by the user into the catalogue; like any other edit it is stored on "Ok" and
// undone by reject(). An empty file name means the user gave up. When loading fails, the message
// is shown and the tree is not rebuilt.
void LithologyManagerDlg::on_lithologyLoadBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::on_lithologyLoadBtn_clicked");
    const QString file = LithologyPrompts::instance()->openFileName(this, tr("Abrir definição de litologias"),
                                                                    QDir::homePath(), QStringLiteral("Lua (*.lua)"));
    if (file.isEmpty())
        return;
    QString error;
    // The qualified name calls the base class's function even if the catalogue's own class
    // overrides it. Here the argument is a file path, whereas commit() calls saveTable() without
    // qualification and passes a table name.
    if (!m_catalogue->LithologyManagerBase::loadTable(file, error)) {
        LithologyPrompts::instance()->warning(this, tr("Erro ao abrir o arquivo"), error);
        return;
    }
    m_catalogue->treeModel()->rebuild();
    for (int i = 0; i < 3; ++i) {
        // Opens a single top-level entry, unlike expandAndFit(), and then fits the columns to what
        // is shown.
        m_views[i]->expand(m_proxies[i]->topLevelIndex(1));
        for (int column = 0; column < m_views[i]->model()->columnCount(); ++column)
            m_views[i]->resizeColumnToContents(column);
    }
}

// Writes the catalogue as it stands in the editor, including edits not yet confirmed with "Ok".
// The base class's version is named explicitly for the same reason as in the load slot; the
// project's stored table is not involved.
void LithologyManagerDlg::on_lithologySaveBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::on_lithologySaveBtn_clicked");
    const QString file = LithologyPrompts::instance()->saveFileName(this, tr("Salvar tabela de litologias"),
                                                                    QDir::homePath(), QStringLiteral("Lua (*.lua)"));
    if (file.isEmpty())
        return;
    QString error;
    if (!m_catalogue->LithologyManagerBase::saveTable(file, error))
        LithologyPrompts::instance()->warning(this, tr("Erro ao salvar o arquivo"), error);
}

void LithologyManagerDlg::on_lithologyAddBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::on_lithologyAddBtn_clicked");
    LithologyCreatorDlg dialog(m_catalogue, nullptr);
    dialog.exec();
}

void LithologyManagerDlg::on_lithologyRemoveBtn_clicked()
{
    removeLithologies(m_views[0], m_proxies[0]);
}

// The slots ending in "_2_clicked" belong to the twin buttons of page 1. Load, save and add work
// on the catalogue and are simply passed on, while remove needs the view and proxy of its own
// page, because the selection differs between pages.
void LithologyManagerDlg::on_lithologyLoadBtn_2_clicked()
{
    on_lithologyLoadBtn_clicked();
}

void LithologyManagerDlg::on_lithologySaveBtn_2_clicked()
{
    on_lithologySaveBtn_clicked();
}

void LithologyManagerDlg::on_lithologyAddBtn_2_clicked()
{
    on_lithologyAddBtn_clicked();
}

void LithologyManagerDlg::on_lithologyRemoveBtn_2_clicked()
{
    removeLithologies(m_views[1], m_proxies[1]);
}

// Removes the selected rows of one page after a confirmation that names the models using them. The
// indexes belong to the given proxy, so view and proxy must be of the same page.
void LithologyManagerDlg::removeLithologies(LithologyTree *view, LithologyTreeProxyModel *proxy)
{
    CALL_STACK_SCOPE("LithologyManagerDlg::removeLithologies");
    QList<QModelIndex> cells;
    for (const QModelIndex &cell : view->selectionModel()->selectedIndexes()) {
        bool ok = false;
        const int id = cell.data(Qt::UserRole).toInt(&ok);
        // A selected row can contribute one cell per column; taking column 0 alone counts it once,
        // so three selected cells of one row give one lithology. Rows without a numeric id and
        // those with an invalid, reserved or default id are dropped, and if nothing remains the
        // user is not asked.
        if (ok && cell.column() == 0 && Lithology::isValid(id) && !Lithology::isReserved(id) && !Lithology::isDefault(id))
            cells << cell;
    }
    if (cells.isEmpty())
        return;
    // The models that use a removed lithology or one of its descendants, each named once.
    QStringList models;
    bool used = false;
    QList<int> asked;
    // Held in a std::function, captured by reference, because a lambda stored in an auto variable
    // could not call itself. The list of asked ids saves a second query when a lithology and its
    // child are both selected: the child is reached through the parent first and then again by
    // itself.
    std::function<void(const QModelIndex &)> ask = [&](const QModelIndex &row) {
        const int id = row.data(Qt::UserRole).toInt();
        if (!asked.contains(id)) {
            asked << id;
            QStringList names;
            if (m_catalogue->lithologyUsedInModels(id, names)) {
                used = true;
                for (const QString &name : names) {
                    if (!models.contains(name))
                        models << name;
                }
            }
        }
        for (int r = 0; r < proxy->rowCount(row); ++r)
            ask(proxy->index(r, 0, row));
    };
    for (const QModelIndex &cell : cells)
        ask(cell);
    // With one lithology the question shows its name, with several their number. The model names
    // are added below only when at least one use was found.
    QString text = cells.size() == 1 ? tr("Tem certeza que deseja remover a litologia '%1'?").arg(cells.first().data().toString())
                                     : tr("Tem certeza que deseja remover as %1 litologias selecionadas?").arg(cells.size());
    if (used) {
        text += cells.size() == 1 ? QStringLiteral("\n\nA litologia está sendo usada nos seguinte(s) modelo(s):\n")
                                  : QStringLiteral("\n\nAs litologias estão sendo usadas nos seguinte(s) modelo(s):\n");
        text += models.join(QLatin1Char('\n'));
    }
    if (LithologyPrompts::instance()->question(this, tr("Aviso..."), text, QMessageBox::Yes | QMessageBox::No,
                                               QMessageBox::No) != QMessageBox::Yes)
        return;
    // Handed over as proxy indexes in one call. Removing them one by one here would shift the rows
    // and make the remaining indexes wrong.
    proxy->removeLithologies(cells);
}

// The view is taken from sender(), so this works only as a slot of a LithologyTree; called
// directly it finds no sender and returns.
void LithologyManagerDlg::showContextMenu(const QPoint &p)
{
    auto *view = qobject_cast<LithologyTree *>(sender());
    if (!view)
        return;
    // For a scroll area the signal gives the position relative to the viewport. Mapping it from
    // the view itself would put the menu off by the height of the header.
    m_menu->exec(view->viewport()->mapToGlobal(p));
}

// Moves the selected lithologies of the current page under a parent chosen in the picker. The
// change stays in the catalogue until "Ok" or reject().
void LithologyManagerDlg::organizeLithologies()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::organizeLithologies");
    const int page = m_options->currentRow();
    LithologyTree *view = this->view(page);
    LithologyTreeProxyModel *proxy = this->proxy(page);
    if (!view || !proxy)
        return;
    QList<QModelIndex> rows;
    for (const QModelIndex &cell : view->selectionModel()->selectedIndexes()) {
        // Translated at once to indexes of the tree model, because moveLithologies() is called on
        // that model and not on the proxy. As in removeLithologies(), column 0 stands for the row.
        if (cell.column() == 0)
            rows << proxy->mapToSource(cell);
    }
    if (rows.isEmpty()) {
        LithologyPrompts::instance()->warning(this, tr("Aviso"), tr("Nenhuma litologia selecionada."));
        return;
    }
    LithologyPickerDialog picker(this, QCursor::pos(), m_catalogue, false);
    // The value 1 is QDialog::Accepted. An accepted picker may still have no current item, which
    // the validity test below turns into no move.
    if (picker.exec() != 1)
        return;
    const QModelIndex target = picker.currentSourceIndex();
    if (target.isValid())
        m_catalogue->treeModel()->moveLithologies(rows, target);
}

void LithologyManagerDlg::on_patternEditorBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::on_patternEditorBtn_clicked");
    {
        LithologyPatternDlg dialog(*m_catalogue, this);
        dialog.exec();
    }
    // Re-pointed lithologies and new swatches show at once.
    for (LithologyTree *view : m_views)
        view->viewport()->update();
}

// Refills the combo box from the catalogue and selects the given name, which must already be among
// the mappings. An empty name leaves the box as it is.
void LithologyManagerDlg::updateMappingsCmb(const QString &name)
{
    if (name.isEmpty())
        return;
    const QStringList names = m_catalogue->mappings().keys();
    {
        // While the box is emptied and refilled its signals are blocked; otherwise the slot would
        // pass an empty name and then the first entry on to the tree model before the wanted one
        // arrives.
        const QSignalBlocker block(m_mappingCmb);
        m_mappingCmb->clear();
        m_mappingCmb->addItems(names);
        // Filling an empty box selects its first entry. Going back to -1 makes the next call a
        // real change, even for entry 0, so exactly one signal goes out: with "A", "B", "C" and
        // the name "B" the index goes from -1 to 1. A name not found gives -1 again and no signal.
        m_mappingCmb->setCurrentIndex(-1);
    }
    m_mappingCmb->setCurrentIndex(int(names.indexOf(name)));
}

// The path by which a choice in the combo box reaches the tree model, whether made by the user or
// by updateMappingsCmb(). Emptying the box passes an empty name.
void LithologyManagerDlg::on_mappingAvailableCmb_currentTextChanged(const QString &option)
{
    m_catalogue->treeModel()->setMappingName(option);
}

void LithologyManagerDlg::on_mappingAddBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::on_mappingAddBtn_clicked");
    AddDialog dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.nameLed->text();
    // The stored list of mapping names is joined with ",": such a name would never come back.
    if (!LithologyManager::isStorableMappingName(name)) {
        LithologyPrompts::instance()->warning(
            this, tr("Aviso..."),
            tr("O nome de mapeamento \"%1\" não é válido: não pode ser vazio, conter \",\" nem começar ou terminar com "
               "espaços.")
                .arg(name));
        return;
    }
    const LithologyMapping mapping(name);
    if (!mapping.isValid())
        return;
    // Must come before updateMappingsCmb(), which looks the name up in the catalogue's mappings.
    m_catalogue->addMapping(mapping, false);
    updateMappingsCmb(name);
}

// Takes the selected mapping out of the catalogue first and out of the box afterwards, so that the
// selection signal sent by the box finds the catalogue already without it.
void LithologyManagerDlg::on_mappingRemoveBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::on_mappingRemoveBtn_clicked");
    // A copy taken before the removal. Its positions match the entries of the combo box, which was
    // filled from the same sorted keys: with "A", "B", "C" and "B" selected, entry 1 is removed
    // and Qt selects a neighbour, whose name goes to the tree model.
    const QStringList names = m_catalogue->mappings().keys();
    if (names.isEmpty())
        return;
    const QString current = m_mappingCmb->currentText();
    m_catalogue->removeMapping(current);
    if (names.size() == 1) {
        m_mappingCmb->clear();
        return;
    }
    const int at = int(names.indexOf(current));
    if (at >= 0)
        m_mappingCmb->removeItem(at);
}

void LithologyManagerDlg::on_mappingLoadBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::on_mappingLoadBtn_clicked");
    const QString file = LithologyPrompts::instance()->openFileName(this, tr("Abrir tabela de mapeamentos"),
                                                                    QDir::homePath(), QStringLiteral("Lua (*.lua)"));
    if (file.isEmpty())
        return;
    QString error;
    // Validity of the returned mapping is the sign of success here, not the error text. Selecting
    // it afterwards relies on the mapping being in the catalogue under its own name.
    const LithologyMapping mapping = m_catalogue->LithologyManagerBase::loadMappingTable(file, error);
    if (mapping.isValid())
        updateMappingsCmb(mapping.name());
    else
        LithologyPrompts::instance()->warning(this, tr("Erro ao abrir o arquivo"), error);
}

void LithologyManagerDlg::on_mappingSaveBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::on_mappingSaveBtn_clicked");
    const QString name = m_mappingCmb->currentText();
    // Ends quietly when nothing usable is selected, for example with an empty box, before the user
    // is asked for a file. The existence test comes before the mapping is fetched.
    if (!m_catalogue->hasMapping(name) || !m_catalogue->mapping(name).isValid())
        return;
    const QString file = LithologyPrompts::instance()->saveFileName(this, tr("Salvar tabela de mapeamentos"),
                                                                    QDir::homePath(), QStringLiteral("Lua (*.lua)"));
    if (file.isEmpty())
        return;
    QString reason;
    // The reason may be empty; trimmed() then takes away the line break that would be left at the
    // end of the message.
    if (!m_catalogue->LithologyManagerBase::saveMappingTable(file, name, &reason))
        LithologyPrompts::instance()->warning(this, tr("Erro ao salvar o arquivo"),
                                              (tr("Não foi possível escrever '%1'.").arg(QDir::toNativeSeparators(file))
                                               + QLatin1Char('\n') + reason).trimmed());
}

// Cut, copy and paste are offered on pages 1 and 2, the ones buildForm() gives those buttons. A
// row of -1 also gives false, so after this test the handlers can use the row as an array index.
bool LithologyManagerDlg::canCut() const
{
    return m_options->currentRow() == 1 || m_options->currentRow() == 2;
}

bool LithologyManagerDlg::canCopy() const
{
    return canCut();
}

bool LithologyManagerDlg::canPaste() const
{
    return canCut();
}

// Works through the proxy, so that what is copied corresponds to the rows and columns of the page.
// The false argument is what sets a copy apart from the cut below.
void LithologyManagerDlg::copyHandler()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::copyHandler");
    if (!canCopy())
        return;
    const int page = m_options->currentRow();
    QtCopyPaste(m_proxies[page]).doCopy(m_views[page], false);
}

// Unlike a copy, this needs a current cell and says so when there is none, since the action
// changes data. The page test comes first: on page 0 it ends without a message.
void LithologyManagerDlg::cutHandler()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::cutHandler");
    if (!canCut())
        return;
    const int page = m_options->currentRow();
    if (!m_views[page]->currentIndex().isValid()) {
        LithologyPrompts::instance()->warning(this, tr("Aviso..."),
                                              tr("Não é possível recortar os dados da tabela, pois nenhuma célula foi "
                                                 "selecionada. Por favor, selecione uma célula"));
        return;
    }
    QtCopyPaste(m_proxies[page]).doCopy(m_views[page], true);
}

// The current cell is required because the pasted data needs a place to go. Values pass through
// the proxy to the tree model, and like other edits they can still be undone by reject().
void LithologyManagerDlg::pasteHandler()
{
    CALL_STACK_SCOPE("LithologyManagerDlg::pasteHandler");
    if (!canPaste())
        return;
    const int page = m_options->currentRow();
    if (!m_views[page]->currentIndex().isValid()) {
        LithologyPrompts::instance()->warning(this, tr("Aviso..."),
                                              tr("Não é possível colar os dados na tabela, pois nenhuma célula foi "
                                                 "selecionada. Por favor, selecione uma célula"));
        return;
    }
    QtCopyPaste(m_proxies[page]).doPaste(m_views[page], true);
}
