/*
 * Runs the dialog that edits one kinetics model: descriptive fields, a component table, an
 * activation energy table, unit menus, composition templates and three graphs. Each component is a
 * column in the first table and a pair of columns in the second, so actions that add, remove, move
 * or load components go to both table models in the same order. Changes in the tables redraw the
 * graphs once these have been built. At the end, accept compares the fields with the stored ones
 * and pushes the differences as one undo command.
 */
#include "bmiKineticsEditorDlg.h"

#include "bmiKineticsCommands.h"
#include "bmiKineticsCreation.h"
#include "bmiKineticsDisplay.h"
#include "bmiKineticsEditorModel.h"
#include "bmiKineticsGraphsEditionDlg.h"
#include "bmiKineticsTemplateDlg.h"
#include "displayOrgClipboard.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmuUndoManager.h"
#include "qtColorComboBox.h"
#include "qtComboButton.h"
#include "qtCopyPaste.h"
#include "qtNumberText.h"
#include "unitMenu.h"
#include "qtItemViewUtils.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

const char *const kIcons = ":/kinetics/basinModelingInterface_icons/";

QIcon kineticsIcon(const char *name)
{
    return QIcon(QString::fromLatin1(kIcons) + QString::fromLatin1(name));
}

// A title bar and borders, which the window manager adds around the dialog.
const int kWindowFrame = 40;

bool sumPasses(double sum)
{
    return std::fabs(sum - 100.0) < 0.099;
}

} // namespace

// With a null model, or when its data cannot be loaded, the table models stay null and the dialog
// can still open; that is why the handlers test them before use.
BmiKineticsEditorDlg::BmiKineticsEditorDlg(const BmiKineticsModelPtr &model, const PdmSharedProject &project,
                                           PdmDataManager *dataManager, DisplayOrgClipboardManager *clipboard,
                                           QWidget *parent)
    : QDialog(parent), m_model(model), m_project(project), m_dataManager(dataManager), m_clipboard(clipboard)
{
    setupUi(this);
    hSplitter->setStretchFactor(1, 10);
    graphGroupBox->hide();
    compTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    compTable->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    dataTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    dataTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    dataTable->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The user's decimal comma or point, never a silent 0.
    hiEdit->setValidator(new QtNumberValidator(hiEdit));

    if (m_model) {
        nameEdit->setText(m_model->name());
        refEdit->setText(m_model->descField(BmiKinetics::Reference).toString());
        typeEdit->setText(m_model->descField(BmiKinetics::Type).toString());
        ageEdit->setText(m_model->descField(BmiKinetics::Age).toString());
        formationEdit->setText(m_model->descField(BmiKinetics::Formation).toString());
        basinEdit->setText(m_model->descField(BmiKinetics::Basin).toString());
        descEdit->setPlainText(m_model->descField(BmiKinetics::Description).toString());
        hiEdit->setText(m_model->otherField(BmiKinetics::HydrogenIndex).toString());
        // Set before the toggled signal is connected further down, so compRadioToggled does not
        // run on a half-built dialog; applyFreqFactorMode is called by hand once the tables have
        // their models.
        perCompRadio->setChecked(m_model->otherField(BmiKinetics::CompFreqFact).toBool());
        QString error;
        if (m_model->loadData(&error)) {
            m_compModel = new BmiKineticsEditorCompModel(m_model, this);
            m_dataModel = new BmiKineticsEditorDataModel(m_model, this);
            m_compModel->setEditable(true);
            m_dataModel->setEditable(true);
            compTable->setModel(m_compModel);
            dataTable->setModel(m_dataModel);
            // The data tables are matched to components by name, so a rename in the component
            // table has to reach the data model or the two would no longer fit together.
            connect(m_compModel, &BmiKineticsEditorCompModel::componentNameChanged, m_dataModel,
                    &BmiKineticsEditorDataModel::updateComponentName);
            // Said as a paste says it, once the cell's editor has closed on its old name.
            const auto tell = [this](const QString &message) {
                showAfterEdit(this, [this, message]() { QMessageBox::warning(this, tr("Aviso..."), message); });
            };
            connect(m_compModel, &BmiKineticsEditorCompModel::nameRefused, this, tell);
            connect(m_compModel, &BmiKineticsEditorCompModel::valueRefused, this, tell);
            connect(m_dataModel, &BmiKineticsEditorDataModel::valueRefused, this, tell);
            applyFreqFactorMode(perCompRadio->isChecked());
        } else {
            QMessageBox::warning(this, tr("Erro"), tr("Falha ao carregar dados da cinética.\n%1").arg(error.trimmed()));
        }
        m_group = BmiKinetics::findKineticsGroup(m_project, m_model->name());
    }

    warningEdit->setReadOnly(true);
    warningEdit->setTextColor(Qt::red);
    QPalette palette = warningEdit->palette();
    palette.setColor(QPalette::Text, Qt::red);
    warningEdit->setPalette(palette);
    warningEdit->clear();
    for (QPushButton *button : {histoBtn, graph_f_Btn, graph_df_Btn, editGraphBtn})
        button->setFixedSize(28, 24);

    m_columnMenu = new QMenu(tr("Coluna"), this);
    m_rowMenu = new QMenu(tr("Linha"), this);
    m_columnUnitMenu = m_columnMenu->addMenu(tr("Unidade"));
    m_rowUnitMenu = m_rowMenu->addMenu(tr("Unidade"));
    // The unit menus start with empty units; popupRow and popupColumn fill them for the clicked
    // header just before showing them.
    m_columnUnits = new UnitMenu(m_columnUnitMenu, Unit(), Unit(), Unit());
    m_rowUnits = new UnitMenu(m_rowUnitMenu, Unit(), Unit(), Unit());
    m_columnUnits->setParent(this);
    m_rowUnits->setParent(this);
    fitCompTable();

    if (m_compModel)
        compTable->setItemDelegateForRow(3, new QtColorDelegate(compTable, Qt::DisplayRole, Qt::UserRole));

    applyTemplateBtn->setEnabled(!BmiKinetics::templateNames(m_project).isEmpty());

    m_cutAction = new QAction(kineticsIcon("kineticsCut.png"), tr("Recortar dados das tabelas"), this);
    m_cutAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    m_copyAction = new QAction(kineticsIcon("kineticsCopy.png"), tr("Copiar dados das tabelas"), this);
    m_copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_pasteAction = new QAction(kineticsIcon("kineticsPaste.png"), tr("Colar dados nas tabelas"), this);
    m_pasteAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    // With a clipboard manager the three actions are handed to it; without one the dialog's own
    // handlers are connected.
    if (m_clipboard) {
        m_clipboard->setActions(m_cutAction, m_copyAction, m_pasteAction);
    } else {
        connect(m_cutAction, &QAction::triggered, this, &BmiKineticsEditorDlg::cutHandler);
        connect(m_copyAction, &QAction::triggered, this, &BmiKineticsEditorDlg::copyHandler);
        connect(m_pasteAction, &QAction::triggered, this, &BmiKineticsEditorDlg::pasteHandler);
    }
    m_menuBar = new QMenuBar(this);
    QMenu *edit = m_menuBar->addMenu(tr("Editar"));
    edit->addAction(m_cutAction);
    edit->addAction(m_copyAction);
    edit->addAction(m_pasteAction);
    verticalLayout_4->setMenuBar(m_menuBar);

    connect(perCompRadio, &QRadioButton::toggled, this, &BmiKineticsEditorDlg::compRadioToggled);
    connect(propsBtn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::showProps);
    connect(graphBtn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::showGraph);
    connect(okBtn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::reject);
    connect(histoBtn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::showHist);
    connect(graph_f_Btn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::showGraph_F);
    connect(graph_df_Btn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::showGraph_dF);
    // A view has no selection model until a model is set, so a failed load skips this connection.
    if (compTable->selectionModel())
        connect(compTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &BmiKineticsEditorDlg::compTableSelectionChanged);
    connect(addCompBtn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::addComp);
    connect(removeCompBtn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::removeComp);
    connect(moveLeftBtn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::moveCompLeft);
    connect(moveRightBtn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::moveCompRight);
    connect(saveTemplateBtn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::saveTemplateDlg);
    connect(applyTemplateBtn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::selectTemplateDlg);
    connect(editTemplateBtn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::editTemplateDlg);
    connect(addDataBtn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::addActEn);
    connect(removeDataBtn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::removeActEn);
    connect(dataTable->horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
            &BmiKineticsEditorDlg::popupColumn, Qt::UniqueConnection);
    connect(compTable->verticalHeader(), &QHeaderView::customContextMenuRequested, this,
            &BmiKineticsEditorDlg::popupRow, Qt::UniqueConnection);
    connect(m_rowUnits, &UnitMenu::unitChanged, this, &BmiKineticsEditorDlg::rowUnit, Qt::UniqueConnection);
    connect(m_columnUnits, &UnitMenu::unitChanged, this, &BmiKineticsEditorDlg::columnUnit, Qt::UniqueConnection);
    connect(editGraphBtn, &QPushButton::clicked, this, &BmiKineticsEditorDlg::viewGraphsEdition);
    connect(hiEdit, &QLineEdit::editingFinished, this, &BmiKineticsEditorDlg::hiChanged);

    // On a screen 800 pixels high the body's parts, their component rows roomy, left no room for
    // Ok and Cancel: the body scrolls, the buttons stay in view.
    bodyScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bodyWgt->installEventFilter(this);
    fitBodyWidth();
    // The name is edited here, as the other descriptive fields: a new model ("Nova cinética")
    // has no other place to get its own name. A read-only opener disables it.
}

BmiKineticsEditorDlg::~BmiKineticsEditorDlg()
{
    // The graphs go before the canvases that show them.
    m_histo.reset();
    m_plotF.reset();
    m_plotDF.reset();
}

// The scroll area's own hint says little about its content, so it is swapped for the body's
// height: a dialog hint of 500 with 200 for the scroll area and a body of 650 gives 950.
QSize BmiKineticsEditorDlg::sizeHint() const
{
    QSize hint = QDialog::sizeHint();
    // From the body's parts: before the first show its own hint was smaller than they are.
    int body = hSplitter->sizeHint().height();
    // isHidden rather than isVisible: before the dialog is shown no child is visible, but only an
    // explicitly hidden one reports isHidden.
    if (!propertyGroup->isHidden())
        body += propertyGroup->sizeHint().height() + bodyLayout->spacing();
    hint.setHeight(hint.height() - bodyScroll->sizeHint().height() + body);
    return hint.expandedTo(minimumSizeHint());
}

void BmiKineticsEditorDlg::setVisible(bool visible)
{
    // The opening size, before the dialog is placed: the body whole where the screen has the
    // room, never more than the screen less a title bar and borders. Measured here, polished as
    // shown.
    if (visible && !m_opened) {
        m_opened = true;
        ensurePolished();
        fitBodyWidth();
        const QSize hint = sizeHint();
        QSize opening(qMax(width(), hint.width()), hint.height());
        if (const QScreen *shown = screen())
            opening = opening.boundedTo(shown->availableGeometry().size() - QSize(0, kWindowFrame));
        resize(opening);
    }
    QDialog::setVisible(visible);
}

// A layout request on the body means a part of it may need a different size, so the minimum width
// is worked out again. The event is still passed on and not consumed here.
bool BmiKineticsEditorDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == bodyWgt && event->type() == QEvent::LayoutRequest)
        fitBodyWidth();
    return QDialog::eventFilter(watched, event);
}

// The horizontal scroll bar is switched off, so content wider than the scroll area would have no
// bar to reach it; the vertical bar's width is added because it takes its room from the same
// width.
void BmiKineticsEditorDlg::fitBodyWidth()
{
    bodyScroll->setMinimumWidth(bodyWgt->minimumSizeHint().width()
                                + bodyScroll->verticalScrollBar()->sizeHint().width());
}

void BmiKineticsEditorDlg::setGraphSettings(double tempInit, double tempFinal, double heatRate, int nPoints,
                                            bool percentage)
{
    m_tempInit = tempInit;
    m_tempFinal = tempFinal;
    m_heatRate = heatRate;
    m_nPoints = nPoints;
    m_percentage = percentage;
}

// Clipboard --------------------------------------------------------------------------------

bool BmiKineticsEditorDlg::canCut() const
{
    return canPaste();
}

bool BmiKineticsEditorDlg::canCopy() const
{
    return m_compModel && m_dataModel;
}

bool BmiKineticsEditorDlg::canPaste() const
{
    return m_compModel && m_dataModel && m_compModel->isEditable() && m_dataModel->isEditable();
}

namespace {

// The focused table and its model; null when neither table has the focus.
QTableView *focusedTable(QTableView *comp, QTableView *data)
{
    if (comp->hasFocus())
        return comp;
    if (data->hasFocus())
        return data;
    return nullptr;
}

} // namespace

void BmiKineticsEditorDlg::copyHandler()
{
    // The focus decides which table is meant; a call while the focus is elsewhere does nothing.
    QTableView *table = focusedTable(compTable, dataTable);
    if (!table || !canCopy())
        return;
    QtBaseModel *model = table == compTable ? static_cast<QtBaseModel *>(m_compModel) : m_dataModel;
    QtCopyPaste(model).doCopy(table, false);
}

void BmiKineticsEditorDlg::cutHandler()
{
    QTableView *table = focusedTable(compTable, dataTable);
    if (!table || !canCut())
        return;
    if (!table->currentIndex().isValid()) {
        QMessageBox::warning(this, tr("Aviso..."),
                             tr("Não é possível recortar os dados da tabela, pois nenhuma célula foi selecionada. "
                                "Por favor, selecione uma célula"));
        return;
    }
    QtBaseModel *model = table == compTable ? static_cast<QtBaseModel *>(m_compModel) : m_dataModel;
    QtCopyPaste(model).doCopy(table, true);
}

// Works in three phases: find or create the start cell, ask the model whether the clipboard can be
// taken, then paste from that cell. A refusal shows the model's message if there is one, and
// nothing is pasted.
void BmiKineticsEditorDlg::pasteHandler()
{
    QTableView *table = focusedTable(compTable, dataTable);
    if (!table || !canPaste())
        return;
    const bool isData = table == dataTable;
    QAbstractItemModel *itemModel = table->model();
    QtBaseModel *model = isData ? static_cast<QtBaseModel *>(m_dataModel) : m_compModel;
    // The rows keep their place while the block goes in, and take their energy order after.
    struct SortAgain
    {
        BmiKineticsEditorDataModel *model;
        ~SortAgain()
        {
            if (model)
                model->setSortEnergies(true);
        }
    } sortAgain{isData ? m_dataModel : nullptr};
    // Switched off once the guard exists, so each return from here on turns the sorting back on.
    // With sorting left on, a row could move as soon as its energy is pasted and the rest of the
    // block would land in the wrong rows.
    if (isData)
        m_dataModel->setSortEnergies(false);

    QModelIndex start = table->currentIndex();
    // A table without content needs no selected cell. For the data table that means at most one
    // energy in the list, for the component table no columns.
    const bool empty = isData ? m_dataModel->energies().size() <= 1 : itemModel->columnCount() == 0;
    if (!start.isValid() && !empty) {
        QMessageBox::warning(this, tr("Aviso..."),
                             tr("Não é possível colar os dados na tabela, pois nenhuma célula foi selecionada. "
                                "Por favor, selecione uma célula"));
        return;
    }
    if (!start.isValid()) {
        const QString text = QApplication::clipboard()->text();
        if (text.isEmpty())
            return;
        int rows = 0, columns = 0;
        QtBaseModel::getNeededSpace(rows, columns, text);
        // Components are columns and energies are rows, so the room to ask for is counted along a
        // different side in each table: a block of 5 rows by 3 columns asks for 5 in the data
        // table and 3 in the component table.
        int count = isData ? rows : columns;
        QString error;
        model->canAddRows(this, QModelIndex(), count, error);
        start = itemModel->index(0, 0);
    }
    QString error;
    const bool accepted = isData ? model->canPasteData(this, start, error, false, true)
                                 : model->supportDataType(QApplication::clipboard(), error);
    if (!accepted) {
        if (!error.isEmpty())
            QMessageBox::warning(this, tr("Aviso..."), error);
        return;
    }
    // Makes the start cell current before the paste, which matters when the cell was only just
    // created and nothing was selected.
    table->selectionModel()->setCurrentIndex(start, QItemSelectionModel::ClearAndSelect);
    QtCopyPaste(model).doPaste(table);
}

// Layout -----------------------------------------------------------------------------------

void BmiKineticsEditorDlg::showProps(bool show)
{
    propertyGroup->setVisible(show);
}

// In per-component mode the factor is edited in row 2 of the component table and the factor
// columns of the data table are hidden. Column 0 holds the energy, odd columns proportions and
// even ones factors: two components use columns 1 to 4, of which 2 and 4 are hidden. Hidden flags
// belong to the view, so this is called again after columns are added or removed.
void BmiKineticsEditorDlg::applyFreqFactorMode(bool perComponent)
{
    if (!m_compModel || !m_dataModel)
        return;
    compTable->setRowHidden(2, !perComponent);
    m_perComponent = perComponent;
    m_dataModel->setFreqFactorPerComponent(perComponent);
    for (int i = 1; i < m_dataModel->columnCount(); ++i)
        dataTable->setColumnHidden(i, perComponent && i % 2 == 0);
}

// Fixes the component table's height to its content, so its rows need no vertical scrolling:
// header, scroll bar, 2 pixels and the rows that are not hidden. A header of 24, a bar of 16 and
// three rows of 30 give 24 + 16 + 2 + 90 = 132.
void BmiKineticsEditorDlg::fitCompTable()
{
    compTable->resizeRowsToContents();
    // Rows as high as a table's usual rows: fitted to their text alone, the names and swatches
    // touched the grid lines.
    const int usual = compTable->verticalHeader()->defaultSectionSize();
    if (m_compModel)
        for (int r = 0; r < m_compModel->rowCount(); ++r)
            if (compTable->rowHeight(r) < usual)
                compTable->setRowHeight(r, usual);
    QScrollBar *bar = compTable->horizontalScrollBar();
    // Gives the bar its hinted height first, because height() is read for the sum below and may
    // not be settled before the table is laid out.
    bar->resize(bar->width(), bar->sizeHint().height());
    int height = compTable->horizontalHeader()->height() + bar->height() + 2;
    if (m_compModel)
        for (int r = 0; r < m_compModel->rowCount(); ++r)
            height += compTable->isRowHidden(r) ? 0 : compTable->rowHeight(r);
    compTable->setMinimumHeight(height);
    compTable->setMaximumHeight(height);
    compTable->updateGeometry();
    dataTable->resizeRowsToContents();
    dataTable->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
}

void BmiKineticsEditorDlg::compRadioToggled(bool perComponent)
{
    // The mode comes first, since it hides or shows row 2 and fitCompTable counts only the rows
    // that are not hidden.
    applyFreqFactorMode(perComponent);
    fitCompTable();
    updatePlotGraph();
}

// Components -------------------------------------------------------------------------------

void BmiKineticsEditorDlg::addComp()
{
    if (!m_compModel || !m_dataModel)
        return;
    static const QString base = tr("Novo componente");
    const QStringList names = m_compModel->componentNames();
    QString candidate = base;
    // Tries the plain name, then the same name with 1, 2 and so on until one is free; the data
    // tables are looked up by component name, so names must differ.
    for (int i = 1; names.contains(candidate); ++i)
        candidate = QStringLiteral("%1 %2").arg(base).arg(i);
    m_compModel->addComponent(candidate);
    m_dataModel->addComponent(candidate);
    // The mode is applied again because the new factor column has to be hidden when factors are
    // kept per component.
    applyFreqFactorMode(m_perComponent);
}

void BmiKineticsEditorDlg::addComponents(int count)
{
    for (int i = 0; i < count; ++i)
        addComp();
}

// selectedColumns reports only columns selected from top to bottom, in no promised order; callers
// rely on the ascending order given here for first(), last() and their loops.
QList<int> BmiKineticsEditorDlg::selectedCompColumns() const
{
    QList<int> columns;
    if (!compTable->selectionModel())
        return columns;
    for (const QModelIndex &index : compTable->selectionModel()->selectedColumns())
        columns << index.column();
    std::sort(columns.begin(), columns.end());
    return columns;
}

void BmiKineticsEditorDlg::removeComp()
{
    const QList<int> columns = selectedCompColumns();
    if (columns.isEmpty() || !m_compModel || !m_dataModel)
        return;
    if (QMessageBox::question(this, tr("Remoção de componentes"),
                              tr("Tem certeza que deseja remover os componentes selecionados?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::No)
        return;
    // From right to left, so the remaining indexes stay valid: with 1 and 3 selected, removing 1
    // first would turn column 3 into 2.
    for (int i = columns.size() - 1; i >= 0; --i) {
        m_compModel->removeComponent(columns.at(i));
        m_dataModel->removeComponent(columns.at(i));
    }
    applyFreqFactorMode(m_perComponent);
    fitCompTable();
    updatePlotGraph();
}

void BmiKineticsEditorDlg::compTableSelectionChanged()
{
    const QList<int> columns = selectedCompColumns();
    const int last = m_compModel ? m_compModel->columnCount() - 1 : -1;
    moveLeftBtn->setEnabled(!columns.isEmpty() && columns.first() != 0);
    moveRightBtn->setEnabled(!columns.isEmpty() && columns.last() != last);
}

// Moves the selected columns one place, keeping their order, by swapping neighbours from the side
// they move towards. With A B C D and B, C selected, a step left gives B A C D and then B C A D;
// starting with C would end in C A B D.
void BmiKineticsEditorDlg::moveComponents(int step)
{
    const QList<int> columns = selectedCompColumns();
    if (columns.isEmpty() || !m_compModel || !m_dataModel)
        return;
    const int last = m_compModel->columnCount() - 1;
    if ((step < 0 && columns.first() == 0) || (step > 0 && columns.last() == last))
        return;
    // Kept as ranges before the swaps, then shifted by step below, so the selection follows the
    // moved components and the same move can be repeated.
    const QItemSelection before = compTable->selectionModel()->selection();
    if (step < 0) {
        for (int c : columns) {
            m_compModel->swapComponents(c, c - 1);
            m_dataModel->swapComponents(c, c - 1);
        }
    } else {
        for (int i = columns.size() - 1; i >= 0; --i) {
            m_compModel->swapComponents(columns.at(i), columns.at(i) + 1);
            m_dataModel->swapComponents(columns.at(i), columns.at(i) + 1);
        }
    }
    QItemSelection after;
    for (const QItemSelectionRange &range : before) {
        if (!columns.contains(range.left()) && !columns.contains(range.right()))
            continue;
        after.select(m_compModel->index(range.top(), range.left() + step),
                     m_compModel->index(range.bottom(), range.right() + step));
    }
    compTable->selectionModel()->select(after, QItemSelectionModel::ClearAndSelect);
    compTable->setFocus();
}

void BmiKineticsEditorDlg::moveCompLeft()
{
    moveComponents(-1);
}

void BmiKineticsEditorDlg::moveCompRight()
{
    moveComponents(1);
}

// Activation-energy rows --------------------------------------------------------------------

void BmiKineticsEditorDlg::addActEn()
{
    if (!m_dataModel)
        return;
    QList<int> rows;
    for (const QModelIndex &index : dataTable->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    const int last = m_dataModel->rowCount() - 1;
    // A new row goes above the first selected one. Without a selection, or with the totals row as
    // the first selected, it goes just above the totals, which must stay last.
    if (!rows.isEmpty() && rows.first() != last) {
        const int row = rows.first();
        m_dataModel->insertRow(row);
        if (row == 0)
            dataTable->scrollToTop();
        else
            dataTable->scrollTo(m_dataModel->index(row, 0));
    } else {
        m_dataModel->insertRow(m_dataModel->rowCount() - 1);
        dataTable->scrollToBottom();
    }
}

void BmiKineticsEditorDlg::addRows(int count)
{
    for (int i = 0; i < count; ++i)
        addActEn();
}

void BmiKineticsEditorDlg::removeActEn()
{
    if (!m_dataModel)
        return;
    QList<int> rows;
    for (const QModelIndex &index : dataTable->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty())
        return;
    if (QMessageBox::question(this, tr("Remoção de linhas"), tr("Tem certeza que deseja remover as linhas selecionadas?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::No)
        return;
    std::sort(rows.begin(), rows.end());
    // From the bottom up, so removing a row does not shift the indexes still to be handled.
    for (int i = rows.size() - 1; i >= 0; --i) {
        const int row = rows.at(i);
        // The last row holds the totals: it stays.
        if (row >= m_dataModel->rowCount() - 1)
            continue;
        // The totals are reduced while the row's values can still be read; after removeRow they
        // would be gone.
        m_dataModel->subtractRowFromTotals(row);
        m_dataModel->removeRow(row);
    }
}

// Units ------------------------------------------------------------------------------------

void BmiKineticsEditorDlg::popupRow(const QPoint &pos)
{
    if (!m_compModel)
        return;
    m_popupRow = compTable->verticalHeader()->logicalIndexAt(pos);
    QItemSelectionModel *selection = compTable->selectionModel();
    // Only rows 1 and 2 have a unit to choose; a click elsewhere, including index -1 outside the
    // rows, clears the selection and shows no menu.
    if (m_popupRow != 1 && m_popupRow != 2) {
        selection->clear();
        return;
    }
    if (!selection->isRowSelected(m_popupRow, QModelIndex()))
        selection->select(m_compModel->index(m_popupRow, 0),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_rowUnitMenu->setEnabled(true);
    // UserRole + 1 is the role under which rowUnit writes the user's choice, so the menu is handed
    // the last choice when it opens again.
    m_rowUnits->setUnits(Unit(m_compModel->headerData(m_popupRow, Qt::Vertical, Qt::UserRole).toString()), Unit(),
                         Unit(m_compModel->headerData(m_popupRow, Qt::Vertical, Qt::UserRole + 1).toString()));
    m_rowMenu->popup(QCursor::pos());
}

void BmiKineticsEditorDlg::popupColumn(const QPoint &pos)
{
    if (!m_dataModel)
        return;
    m_popupColumn = dataTable->horizontalHeader()->logicalIndexAt(pos);
    if (m_popupColumn < 0)
        return;
    QItemSelectionModel *selection = dataTable->selectionModel();
    const QModelIndex index = m_dataModel->index(0, m_popupColumn);
    // A click on an unselected header replaces the selection; on a selected one it keeps the other
    // selected columns.
    if (!selection->isColumnSelected(m_popupColumn, QModelIndex()))
        selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Columns);
    else
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Columns);
    m_columnUnitMenu->setEnabled(true);
    m_columnUnits->setUnits(
        Unit(m_dataModel->headerData(m_popupColumn, Qt::Horizontal, Qt::UserRole).toString()), Unit(),
        Unit(m_dataModel->headerData(m_popupColumn, Qt::Horizontal, Qt::UserRole + 1).toString()));
    m_columnMenu->popup(QCursor::pos());
}

// Works on the row remembered by popupRow, since the menu's signal carries only the unit. A
// negative row means there is no target.
void BmiKineticsEditorDlg::rowUnit(const Unit &unit)
{
    if (!m_compModel || m_popupRow < 0)
        return;
    m_compModel->setHeaderData(m_popupRow, Qt::Vertical, unit.symbol(), Qt::UserRole + 1);
    compTable->resizeColumnsToContents();
}

void BmiKineticsEditorDlg::columnUnit(const Unit &unit)
{
    if (!m_dataModel || m_popupColumn < 0)
        return;
    m_dataModel->setHeaderData(m_popupColumn, Qt::Horizontal, unit.symbol(), Qt::UserRole + 1);
    // The histogram labels and bar heights are converted to the display units, so it has to be
    // redrawn; the curves do not use these units.
    updateGraph();
}

// Composition templates ----------------------------------------------------------------------

void BmiKineticsEditorDlg::selectTemplateDlg()
{
    if (!m_compModel || !m_dataModel)
        return;
    const BmiKineticsTemplatePtr chosen = BmiKineticsTemplateDlg::chooseTemplate(m_project, m_dataManager, this);
    if (!chosen)
        return;
    // Both models take the same template, and the column layout may have changed with it, so the
    // frequency factor mode is applied again afterwards.
    m_compModel->setTemplate(chosen);
    m_dataModel->setTemplate(chosen);
    applyFreqFactorMode(m_perComponent);
}

void BmiKineticsEditorDlg::saveTemplateDlg()
{
    if (!m_compModel)
        return;
    QtTextInputDialog input(tr("Nova composição"), tr("Cancelar"), true, this);
    if (input.exec() != QDialog::Accepted)
        return;
    const QString name = input.text();
    if (BmiKinetics::templateNames(m_project).contains(name)) {
        QMessageBox::warning(this, tr("Erro na criação"), tr("Já existe uma composição chamada '%1'.").arg(name));
        return;
    }
    QList<BmiKineticsCompInfo> components;
    m_compModel->components(components);
    BmiKineticsFieldValues fields;
    fields.insert(BmiKinetics::TemplateName, name);
    // The outcome needs no handling here: bmiKineticsPushCreation shows the error itself and takes
    // an inert command off the undo stack.
    bmiKineticsPushCreation(
        new BmiCommandKineticsTemplateAddDel(false, name, m_dataManager, m_project, fields, components), this);
}

void BmiKineticsEditorDlg::editTemplateDlg()
{
    BmiKineticsTemplateDlg dialog(m_project, m_dataManager, BmiKineticsTemplateDlg::Editor, this);
    dialog.exec();
}

// Graphs -----------------------------------------------------------------------------------

void BmiKineticsEditorDlg::showGraph(bool show)
{
    // The graphs are built on the first opening and kept. If one cannot be built, the button is
    // disabled and unchecked and the graph area stays as it was; setChecked does not emit clicked,
    // so this method is not entered again.
    if (show) {
        QString error;
        if (!m_histo) {
            auto histo = std::make_unique<BmiKineticsHistoDisplay>(canvas_histo);
            if (!histo->build(&error)) {
                QMessageBox::warning(this, tr("Erro"), error);
                graphBtn->setEnabled(false);
                graphBtn->setChecked(false);
                return;
            }
            connect(histo.get(), &KineticsGraphic::drawLimitReached, this, &BmiKineticsEditorDlg::showDrawLimit);
            m_histo = std::move(histo);
            // Draws once by hand, since the connections below only react to later changes. They
            // sit in this branch so that they are made once and not at each opening.
            updateGraph();
            if (m_dataModel) {
                connect(m_dataModel, &BmiKineticsEditorDataModel::contentChanged, this, &BmiKineticsEditorDlg::updateGraph);
                connect(m_compModel, &QAbstractItemModel::dataChanged, this, &BmiKineticsEditorDlg::updateGraph);
            }
            connect(m_columnUnits, &UnitMenu::unitChanged, this, &BmiKineticsEditorDlg::updateGraph);
        }
        // Remembered before the curves are built, so their shared connections are made on the
        // first build and not doubled when the panel is opened again.
        const bool plotsBefore = m_plotF || m_plotDF;
        if (!m_plotF) {
            auto plot = std::make_unique<BmiKineticsPlotDisplayFuncF>(canvas_plot, m_project, m_dataManager);
            if (!plot->build(&error)) {
                QMessageBox::warning(this, tr("Erro"), error);
                graphBtn->setEnabled(false);
                graphBtn->setChecked(false);
                return;
            }
            connect(plot.get(), &KineticsGraphic::drawLimitReached, this, &BmiKineticsEditorDlg::showDrawLimit);
            m_plotF = std::move(plot);
        }
        if (!m_plotDF) {
            auto plot = std::make_unique<BmiKineticsPlotDisplayFuncDF>(canvas_plot_df, m_project, m_dataManager);
            if (!plot->build(&error)) {
                QMessageBox::warning(this, tr("Erro"), error);
                graphBtn->setEnabled(false);
                graphBtn->setChecked(false);
                return;
            }
            connect(plot.get(), &KineticsGraphic::drawLimitReached, this, &BmiKineticsEditorDlg::showDrawLimit);
            m_plotDF = std::move(plot);
        }
        if (m_plotF || m_plotDF) {
            updatePlotGraph();
            if (!plotsBefore && m_dataModel) {
                connect(m_dataModel, &BmiKineticsEditorDataModel::contentChanged, this,
                        &BmiKineticsEditorDlg::updatePlotGraph);
                connect(m_compModel, &QAbstractItemModel::dataChanged, this, &BmiKineticsEditorDlg::updatePlotGraph);
            }
        }
    }
    graphGroupBox->setVisible(show);
    graphBtn->setChecked(show);
    // Opening and closing both go back to the histogram page, which also clears the warning text.
    showHist();
    fitCompTable();
}

void BmiKineticsEditorDlg::showWarningText()
{
    if (m_warning.isEmpty())
        warningEdit->clear();
    else
        warningEdit->setPlainText(tr("AVISO: ") + m_warning.trimmed());
}

void BmiKineticsEditorDlg::showDrawLimit(const QString &text)
{
    const QString shown = warningEdit->toPlainText();
    // A limit message is added once, below the warning already shown, however often the drawing
    // repeats it.
    if (!shown.contains(text))
        warningEdit->setPlainText(shown.isEmpty() ? text : shown + QLatin1Char('\n') + text);
}

void BmiKineticsEditorDlg::showHist()
{
    canvasWrapper->setCurrentIndex(0);
    // The disabled button marks the page on view: updatePlotGraph reads histoBtn's state to know
    // whether a curve is showing.
    histoBtn->setEnabled(false);
    graph_f_Btn->setEnabled(true);
    graph_df_Btn->setEnabled(true);
    // The edit button changes temperatures, heating rate, points and percentage, which matter to
    // the curves alone.
    editGraphBtn->hide();
    warningEdit->clear();
}

void BmiKineticsEditorDlg::showGraph_F()
{
    canvasWrapper->setCurrentIndex(1);
    histoBtn->setEnabled(true);
    graph_df_Btn->setEnabled(true);
    graph_f_Btn->setEnabled(false);
    editGraphBtn->show();
    showWarningText();
}

// The pages of canvasWrapper are 0 for the histogram, 1 for the fraction and 2 for the rate. The
// text kept in m_warning is shown again because showHist may have cleared the box.
void BmiKineticsEditorDlg::showGraph_dF()
{
    canvasWrapper->setCurrentIndex(2);
    histoBtn->setEnabled(true);
    graph_f_Btn->setEnabled(true);
    graph_df_Btn->setEnabled(false);
    editGraphBtn->show();
    showWarningText();
}

void BmiKineticsEditorDlg::updateGraph()
{
    if (!m_histo || !m_compModel || !m_dataModel)
        return;
    BmiKineticsDataTables tables;
    m_dataModel->dataTables(tables);
    m_histoWarning.clear();
    m_histo->update(m_compModel->componentList(), tables, m_dataModel->displayUnits(), &m_histoWarning);
    // The histogram's warning is kept apart from the curves' one and shown only while its page is
    // on view, so a redraw in the background does not overwrite the curves' message.
    if (canvasWrapper->currentIndex() == 0) {
        if (m_histoWarning.isEmpty())
            warningEdit->clear();
        else
            warningEdit->setPlainText(tr("AVISO: ") + m_histoWarning);
    }
}

void BmiKineticsEditorDlg::updatePlotGraph()
{
    if (!m_compModel || !m_dataModel)
        return;
    double hi = 0;
    // An unreadable index counts as 0 here, so a typing error does not interrupt the drawing;
    // accept is where it is reported. With percentages off the curves are then flat at 0.
    if (!qtReadNumber(hiEdit->text().simplified(), &hi))
        hi = 0;
    BmiKineticsDataTables tables;
    m_dataModel->dataTables(tables);
    const QList<BmiKineticsCompInfo> components = m_compModel->componentList();
    // The fraction plot and the rate plot each run the model themselves, so a call costs two runs
    // when both exist, and m_warning ends up with the messages of the rate plot.
    for (BmiKineticsPlotDisplay *plot : {static_cast<BmiKineticsPlotDisplay *>(m_plotF.get()),
                                         static_cast<BmiKineticsPlotDisplay *>(m_plotDF.get())}) {
        if (!plot)
            continue;
        // Only the messages of the latest update are shown.
        m_warning.clear();
        plot->update(perCompRadio->isChecked(), components, tables, m_tempInit, m_tempFinal, m_heatRate, hi,
                     m_nPoints, m_percentage, m_warning);
        if (!m_warning.isEmpty() && histoBtn->isEnabled())
            warningEdit->setPlainText(tr("AVISO: ") + m_warning.trimmed());
        else if (histoBtn->isEnabled())
            warningEdit->clear();
    }
}

void BmiKineticsEditorDlg::viewGraphsEdition()
{
    BmiKineticsGraphsEditionDlg dialog(this, m_tempInit, m_tempFinal, m_heatRate, m_nPoints, m_percentage);
    if (dialog.exec() != QDialog::Accepted || !dialog.changed())
        return;
    setGraphSettings(dialog.initialTemperature(), dialog.finalTemperature(), dialog.heatRate(),
                     dialog.numberOfPoints(), dialog.percentage());
    updatePlotGraph();
}

void BmiKineticsEditorDlg::hiChanged()
{
    updateGraph();
    updatePlotGraph();
}

// Accepting ---------------------------------------------------------------------------------

bool BmiKineticsEditorDlg::readHydrogenIndex(QVariant *value) const
{
    // An empty field is a valid answer and gives an invalid QVariant, which stands for no index;
    // text that is no number returns false and leaves value untouched.
    const QString text = hiEdit->text().simplified();
    if (text.isEmpty()) {
        *value = QVariant();
        return true;
    }
    double number = 0;
    if (!qtReadNumber(text, &number))
        return false;
    *value = number;
    return true;
}

// The work goes in this order: compare the fields with the stored ones, test the name, test the
// tables, ask about sums that are off, and push the commands last. A refused value returns before
// a command is made, so the dialog stays open for a correction.
void BmiKineticsEditorDlg::accept()
{
    if (!m_model)
        return QDialog::reject();
    const QString name = nameEdit->text().simplified();
    // Indexed by the description field numbers, with the name at 0, so the order here must follow
    // that enumeration; the loops below pair texts.at(f) with field f.
    const QStringList texts = {name,
                               refEdit->text().simplified(),
                               typeEdit->text().simplified(),
                               ageEdit->text().simplified(),
                               formationEdit->text().simplified(),
                               basinEdit->text().simplified(),
                               descEdit->toPlainText()};
    BmiKineticsFieldValues descFields;
    bool descChanged = name != m_model->name();
    for (int f = BmiKinetics::Reference; f < BmiKinetics::DescFieldCount; ++f)
        descChanged = descChanged || texts.at(f) != m_model->descField(f).toString();
    if (descChanged)
        for (int f = 0; f < BmiKinetics::DescFieldCount; ++f)
            descFields.insert(f, texts.at(f));

    // The hydrogen index is read as the user typed it (comma or point) and stored as a number.
    QVariant hi;
    if (!readHydrogenIndex(&hi)) {
        QMessageBox::warning(this, tr("Erro"),
                             tr("O índice de hidrogênio \"%1\" não é um número.").arg(hiEdit->text().simplified()));
        return;
    }
    const QVariant storedHi = m_model->otherField(BmiKinetics::HydrogenIndex);
    bool storedOk = false;
    const double storedNumber = storedHi.toDouble(&storedOk);
    // True when one side has a number and the other has none, or when both have one and they
    // differ. Stored 600 against an empty field is a change; stored 600 against a typed 600 is
    // not, as numbers are compared and not texts.
    const bool hiChangedValue = hi.isValid() != (storedOk && storedHi.isValid()) ||
                                (hi.isValid() && hi.toDouble() != storedNumber);
    const bool storedPerComp = m_model->otherField(BmiKinetics::CompFreqFact).toBool();
    const bool perComp = perCompRadio->isChecked();
    BmiKineticsFieldValues otherFields;
    const bool otherChanged = hiChangedValue || perComp != storedPerComp;
    if (otherChanged) {
        otherFields.insert(BmiKinetics::HydrogenIndex, hi);
        otherFields.insert(BmiKinetics::CompFreqFact, perComp);
    }

    // The name is checked only when it has changed, because the current name of a model already in
    // the project would be found among the taken ones and refused.
    if (descChanged && name != m_model->name()) {
        if (BmiKinetics::kineticsNames(m_project.staticCast<PdmBaseObject>()).contains(name)) {
            QMessageBox::warning(this, tr("Erro"), tr("Já existe uma cinética chamada '%1'").arg(name));
            return;
        }
        if (name.isEmpty()) {
            QMessageBox::warning(this, tr("Erro"), tr("Campo \"Nome\" tem que ser preenchido."));
            return;
        }
        // The store would refuse it (a ';' would split the library's name list): said here, and
        // nothing is stored.
        const QString problem = BmiKinetics::nameProblem(name);
        if (!problem.isEmpty()) {
            QMessageBox::warning(this, tr("Erro"), problem);
            return;
        }
    }

    QList<BmiKineticsCompInfo> components;
    bool compChanged = false;
    BmiKineticsDataTables tables;
    bool dataChanged = false;
    if (m_compModel && m_dataModel) {
        // Values typed in a row that has no energy yet would be lost without a word.
        const QList<int> lost = m_dataModel->rowsWithoutEnergy();
        if (!lost.isEmpty()) {
            QStringList rows;
            for (int r : lost)
                rows << QString::number(r + 1);
            QMessageBox::warning(this, tr("Erro"),
                                 tr("As linhas %1 da tabela de energias de ativação têm valores mas não têm energia. "
                                    "Preencha a energia ou remova essas linhas.")
                                     .arg(rows.join(QStringLiteral(", "))));
            return;
        }
        // The component list is needed for the sum test as well; the returned flags decide further
        // down which commands are made.
        compChanged = m_compModel->components(components);
        dataChanged = m_dataModel->dataTablesIfChanged(tables);

        double sum = 0;
        for (const BmiKineticsCompInfo &c : std::as_const(components))
            if (c.proportion != BmiKinetics::kNa)
                sum += c.proportion;
        // No components at all counts as a failed sum. Unfilled proportions are left out, so 60
        // and an unfilled one add up to 60 and fail.
        const bool compFails = components.isEmpty() || !sumPasses(sum);
        bool energyFails = false;
        const QMap<QString, double> totals = m_dataModel->totals();
        for (double total : totals)
            energyFails = energyFails || !sumPasses(total);
        if (compFails || energyFails) {
            const QString text =
                tr("%1%2\nDesejar salvar os dados mesmo assim?")
                    .arg(compFails ? tr("A soma das proporções dos componentes não está igual à 100%.\n") : QString(),
                         energyFails ? tr("A soma das proporções dos níveis de energia de pelo menos um componente "
                                          "não está igual à 100%.\n")
                                     : QString());
            const QMessageBox::StandardButton answer =
                QMessageBox::question(this, tr("Erro na verificação dos dados"), text,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
            // Cancel goes back to editing, No closes the dialog and drops the edits, Yes goes on
            // to save with the sums as they are.
            if (answer == QMessageBox::Cancel)
                return;
            if (answer == QMessageBox::No)
                return QDialog::reject();
        }

        // On the switch from factors per row to one per component, the component's factor is
        // copied into its rows so that they agree with it. A component with factor 2 and rows of 1
        // and 2 changes the first row, and that alone marks the data as changed.
        if (otherChanged && perComp && !storedPerComp) {
            for (const BmiKineticsCompInfo &c : std::as_const(components)) {
                auto it = tables.find(c.name);
                if (it == tables.end())
                    continue;
                for (auto row = it->begin(); row != it->end(); ++row)
                    if (row->freqFact != c.freqFact) {
                        row->freqFact = c.freqFact;
                        dataChanged = true;
                    }
            }
        }
    }

    // The commands attach to parent as children, so the edits of the whole dialog form one undo
    // step. The component command is added before the data tables, which refer to components by
    // name.
    auto *parent = new PdmuUndoCommand(tr("Atualização de cinética"));
    if (descChanged)
        new BmiCommandKineticsUpdateDescFields(m_model, descFields, parent);
    if (otherChanged)
        new BmiCommandKineticsUpdateOtherFields(m_model, otherFields, parent);
    if (compChanged)
        new BmiCommandKineticsUpdateComp(m_model, components, parent);
    if (dataChanged)
        new BmiCommandKineticsUpdateData(m_dataManager, m_project, m_model, tables, parent);
    // An empty parent would leave an undo step that does nothing, so it is deleted; a filled one
    // is handed over to the manager.
    if (parent->childCount() > 0)
        PdmuUndoManager::instance()->pushCommand(parent);
    else
        delete parent;
    QDialog::accept();
}
