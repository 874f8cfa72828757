/*
 * Lets the user pick a built-in cross plot template for a display, in tabs by category. The
 * constructor rates each template against the display once and gives every tab its own list model,
 * filter proxy and view, kept in three lists that share the tab's index. A selection is read from
 * the current tab, mapped through its proxy to the model entry, and drives both the description
 * and the template that is applied. The display changes only through applyTemplate, either with
 * the chosen template or with a default-constructed one that removes the association.
 */
#include "pdmvMultiCrossPlotTemplateDlg.h"

#include "pdmvMultiCrossPlotDisplay.h"

#include "callStack.h"
#include "qtOptionalMessageBox.h"
#include "qtTemplateListWidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Copies the entries whose category bits meet the mask, so each tab has a list of its own. A
// template with categories 5 passes the masks 1 and 4 but not 2; one with categories 0 passes
// none, not even 0xFF.
PdmvMultiCrossPlotTemplateListModel::PdmvMultiCrossPlotTemplateListModel(int categoryMask,
                                                                         const QList<PdmvCrossPlotTemplateItem> &entries,
                                                                         QObject *parent)
    : QAbstractListModel(parent)
{
    for (const PdmvCrossPlotTemplateItem &entry : entries)
        if (entry.crossPlotTemplate.categories & categoryMask)
            m_entries << entry;
}

int PdmvMultiCrossPlotTemplateListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

// Besides what the view draws, two roles serve the code: Qt::UserRole carries the compatibility
// flag that the proxy filters on, and the role after it the template id. The tooltip is the reason
// for an incompatibility and is empty for compatible templates.
QVariant PdmvMultiCrossPlotTemplateListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_entries.size())
        return QVariant();
    const PdmvCrossPlotTemplateItem &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return entry.crossPlotTemplate.name;
    case Qt::DecorationRole:
        return entry.icon;
    case Qt::ToolTipRole:
        return entry.incompatibility;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignBottom);
    case Qt::UserRole:
        return entry.compatible;
    case Qt::UserRole + 1:
        return entry.crossPlotTemplate.id;
    default:
        return QVariant();
    }
}

// The result is an index of this model, not of the proxy, and has to go through mapFromSource
// before a view can use it. An id that is not in this tab gives an invalid index.
QModelIndex PdmvMultiCrossPlotTemplateListModel::rowOfTemplate(int id) const
{
    for (int row = 0; row < m_entries.size(); ++row)
        if (m_entries.at(row).crossPlotTemplate.id == id)
            return index(row);
    return QModelIndex();
}

// The pointer goes into the model's own list: it stays valid as long as the model does and must
// not be deleted. A row out of range, such as the -1 of an invalid index, gives null.
const PdmvCrossPlotTemplateItem *PdmvMultiCrossPlotTemplateListModel::entry(int row) const
{
    return row < 0 || row >= m_entries.size() ? nullptr : &m_entries.at(row);
}

PdmvMultiCrossPlotTemplateListProxy::PdmvMultiCrossPlotTemplateListProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

// Filters again only on a real change, since invalidateFilter runs filterAcceptsRow over all rows.
void PdmvMultiCrossPlotTemplateListProxy::setShowOnlyCompatible(bool on)
{
    if (on == m_showOnlyCompatible)
        return;
    m_showOnlyCompatible = on;
    invalidateFilter();
}

// Reads the flag through the source model's Qt::UserRole, so the role number here and in the list
// model's data have to change together.
bool PdmvMultiCrossPlotTemplateListProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_showOnlyCompatible)
        return true;
    return sourceModel()->index(sourceRow, 0, sourceParent).data(Qt::UserRole).toBool();
}

// Builds the form, rates the templates, fills the tabs and last selects the template in use. The
// order matters: the entries must be complete before the tab models copy them, and the views need
// their models before anything can be selected.
PdmvMultiCrossPlotTemplateDlg::PdmvMultiCrossPlotTemplateDlg(PdmvMultiCrossPlotDisplay *display,
                                                             const PdmSemanticManager *catalogue, QWidget *parent,
                                                             Qt::WindowFlags flags)
    : QDialog(parent, flags), m_display(display)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotTemplateDlg::PdmvMultiCrossPlotTemplateDlg");
    setObjectName(QStringLiteral("PdmvMultiCrossPlotTemplateDlg"));
    setWindowTitle(tr("Abrir template"));
    resize(601, 678);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_templatesTab = new QTabWidget(this);
    m_templatesTab->setObjectName(QStringLiteral("templatesTab"));
    layout->addWidget(m_templatesTab);
    m_warningLbl = new QLabel(tr("Nenhum template compatível com o estado atual do gráfico foi encontrado."), this);
    m_warningLbl->setObjectName(QStringLiteral("warningLbl"));
    m_warningLbl->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    layout->addWidget(m_warningLbl);
    m_showOnlyCompatibleChk = new QCheckBox(tr("Mostrar apenas templates compatíveis"), this);
    m_showOnlyCompatibleChk->setObjectName(QStringLiteral("showOnlyCompatibleChk"));
    m_showOnlyCompatibleChk->setToolTip(
        tr("Marque esta opção para exibir apenas templates compatíveis com o estado atual do gráfico."));
    layout->addWidget(m_showOnlyCompatibleChk);
    auto *group = new QGroupBox(tr("Descrição:"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    group->setMaximumHeight(125);
    auto *groupLayout = new QVBoxLayout(group);
    m_descriptionTed = new QPlainTextEdit(group);
    m_descriptionTed->setObjectName(QStringLiteral("descriptionTed"));
    m_descriptionTed->setReadOnly(true);
    groupLayout->addWidget(m_descriptionTed);
    layout->addWidget(group);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    m_disassociateTemplateBtn = new QPushButton(tr("Nenhum"), this);
    m_disassociateTemplateBtn->setObjectName(QStringLiteral("disassociateTemplateBtn"));
    m_disassociateTemplateBtn->setToolTip(tr("Remover do gráfico o template associado."));
    buttons->addWidget(m_disassociateTemplateBtn);
    buttons->addStretch();
    m_okBtn = new QPushButton(tr("Ok"), this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_cancelBtn = new QPushButton(tr("Cancelar"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    // Return cancels by default, so a stray key press does not change the plot.
    m_cancelBtn->setDefault(true);
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    layout->addLayout(buttons);

    QList<PdmvCrossPlotTemplateItem> entries;
    int compatible = 0;
    for (const std::shared_ptr<PdmvCrossPlotTemplate> &chart : PdmvCrossPlotTemplate::builtInTemplates(catalogue)) {
        PdmvCrossPlotTemplateItem entry;
        entry.crossPlotTemplate = *chart;
        entry.icon = QIcon(chart->iconPath);
        bool swapped = false;
        QString reason;
        // Without a display the test stops at the first operand: each template then counts as
        // incompatible, with an empty reason.
        entry.compatible = display && display->isTemplateCompatible(*chart, &swapped, &reason);
        entry.incompatibility = entry.compatible ? QString() : reason;
        compatible += entry.compatible ? 1 : 0;
        entries << entry;
    }
    m_warningLbl->setVisible(compatible == 0);
    // Set before the connection and before the proxies exist, so it does not reach
    // showOnlyCompatibleSlot. The proxies work from their own initial flag until the user toggles
    // the box.
    m_showOnlyCompatibleChk->setChecked(true);
    connect(m_showOnlyCompatibleChk, &QCheckBox::stateChanged, this,
            &PdmvMultiCrossPlotTemplateDlg::showOnlyCompatibleSlot);
    // The second value is the category mask of the tab; 0xFF takes any template with a bit among
    // the lowest eight.
    const QList<QPair<QString, int>> tabs{{tr("Todos"), 0xFF},
                                          {tr("Geoquímica"), 1},
                                          {tr("Litologia"), 4},
                                          {tr("Petrofísica"), 2}};
    for (const auto &tab : tabs) {
        auto *list = new QtTemplateListWidget(m_templatesTab);
        m_templatesTab->addTab(list, tab.first);
        QListView *view = list->listView;
        view->setGridSize(QSize(view->gridSize().width(), view->gridSize().height() + 20));
        // Model and proxy get the dialog as parent because setModel does not take ownership of
        // them.
        auto *model = new PdmvMultiCrossPlotTemplateListModel(tab.second, entries, this);
        auto *proxy = new PdmvMultiCrossPlotTemplateListProxy(this);
        proxy->setSourceModel(model);
        // The sort role is left at its default, the display role, so templates appear by name.
        proxy->sort(0, Qt::AscendingOrder);
        view->setModel(proxy);
        m_templateModels << model;
        m_templateProxies << proxy;
        m_listViews << view;
        // Has to follow setModel, which gives the view a new selection model; a connection made
        // earlier would stay with the old one.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &PdmvMultiCrossPlotTemplateDlg::updateDescriptionTed);
        connect(view, &QListView::doubleClicked, this, &PdmvMultiCrossPlotTemplateDlg::applySelectedTemplate);
    }
    const int current = display ? display->currentTemplate().id : -1;
    // The id -1 stands for a display without a template. There is then nothing to remove and the
    // button is hidden.
    if (current == -1) {
        m_disassociateTemplateBtn->hide();
    } else if (QListView *view = listView(m_templatesTab->currentIndex())) {
        const int tab = m_templatesTab->currentIndex();
        const QModelIndex shown = m_templateProxies.at(tab)->mapFromSource(m_templateModels.at(tab)->rowOfTemplate(current));
        // The index is invalid when the current template is filtered out or unknown to this tab,
        // and nothing is selected then. Otherwise the selection signal connected above also fills
        // in the description.
        if (shown.isValid())
            view->setCurrentIndex(shown);
    }
    connect(m_templatesTab, &QTabWidget::currentChanged, this, &PdmvMultiCrossPlotTemplateDlg::updateDescriptionTed);
    connect(m_okBtn, &QPushButton::clicked, this, &PdmvMultiCrossPlotTemplateDlg::applySelectedTemplate);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_disassociateTemplateBtn, &QPushButton::clicked, this, &PdmvMultiCrossPlotTemplateDlg::disassociateTemplate);
}

QListView *PdmvMultiCrossPlotTemplateDlg::listView(int tab) const
{
    return tab < 0 || tab >= m_listViews.size() ? nullptr : m_listViews.at(tab);
}

// Template selected in the visible tab, or null. Selections left in other tabs do not count, even
// though their views keep them. The pointer leads into the tab's model and is not owned by the
// caller.
const PdmvCrossPlotTemplate *PdmvMultiCrossPlotTemplateDlg::selectedTemplate() const
{
    const int tab = m_templatesTab->currentIndex();
    QListView *view = listView(tab);
    if (!view || !view->selectionModel())
        return nullptr;
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return nullptr;
    // Sorting and filtering give the view other row numbers than the model, so the row has to be
    // mapped back before entry can use it.
    const QModelIndex source = m_templateProxies.at(tab)->mapToSource(selected.first());
    const PdmvCrossPlotTemplateItem *entry = m_templateModels.at(tab)->entry(source.row());
    return entry ? &entry->crossPlotTemplate : nullptr;
}

void PdmvMultiCrossPlotTemplateDlg::updateDescriptionTed()
{
    m_descriptionTed->clear();
    if (const PdmvCrossPlotTemplate *chart = selectedTemplate())
        m_descriptionTed->setPlainText(chart->description);
}

// Applies the check box to every tab, not only the visible one. The description is refreshed
// afterwards because the filter may have hidden the selected template.
void PdmvMultiCrossPlotTemplateDlg::showOnlyCompatibleSlot(int state)
{
    for (PdmvMultiCrossPlotTemplateListProxy *proxy : m_templateProxies)
        proxy->setShowOnlyCompatible(state == Qt::Checked);
    updateDescriptionTed();
}

// Serves both Ok and a double click. A selected template is applied and closes the dialog; if the
// display refuses it, the error is shown and the dialog stays open for another choice. With
// nothing selected, a display that has a template asks whether to remove it, and any answer but
// Yes closes the dialog with the plot unchanged.
void PdmvMultiCrossPlotTemplateDlg::applySelectedTemplate()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotTemplateDlg::applySelectedTemplate");
    if (!m_display)
        return;
    if (const PdmvCrossPlotTemplate *chart = selectedTemplate()) {
        QString error;
        if (!m_display->applyTemplate(*chart, &error)) {
            QMessageBox::warning(this, tr("Aviso"), tr("Falha ao aplicar template \"%1\". %2").arg(chart->name, error),
                                 QMessageBox::Ok);
            return;
        }
        accept();
        return;
    }
    if (m_display->currentTemplate().id != -1 &&
        QtOptionalMessageBox::question(
            this, QStringLiteral("PDMVMULTICROSSPLOTTEMPLATEDLG_APPLYSELECTEDTEMPLATE"), tr("Aviso"),
            tr("Nenhum template está selecionado. Deseja remover do gráfico o template usado atualmente?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, QMessageBox::No) == QMessageBox::Yes) {
        disassociateTemplate();
        return;
    }
    accept();
}

// Applies a default-constructed template to clear the association. The result and error text are
// not looked at, and the dialog closes as accepted in either case, also without a display.
void PdmvMultiCrossPlotTemplateDlg::disassociateTemplate()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotTemplateDlg::disassociateTemplate");
    if (m_display) {
        QString ignored;
        m_display->applyTemplate(PdmvCrossPlotTemplate(), &ignored);
    }
    accept();
}
