/*
 * Edits the project's library of kinetics compositions, or in Selector mode lets the user pick
 * one. The entries of templateCb and m_current share their index and must be changed together.
 * Until Ok, typed names live in the combo box data and component edits in one cached table model
 * per template. accept compares both with the stored templates and pushes the differences as one
 * undo command, while Cancel leaves the project as it was.
 */
#include "bmiKineticsTemplateDlg.h"

#include "bmiKineticsCommands.h"
#include "bmiKineticsEditorModel.h"
#include "pdmDataManager.h"
#include "pdmuUndoManager.h"
#include "qtColorComboBox.h"
#include "qtItemViewUtils.h"

#include <QMessageBox>

namespace {

// In templateCb this role holds the name as edited, apart from the visible text, which shows the
// stored name and perhaps a star.
constexpr int kNameRole = Qt::UserRole;

} // namespace

BmiKineticsTemplateDlg::BmiKineticsTemplateDlg(const PdmSharedProject &project, PdmDataManager *dataManager, int mode,
                                               QWidget *parent)
    : QDialog(parent), m_project(project), m_dataManager(dataManager), m_mode(mode)
{
    setupUi(this);
    m_baseTitle = m_mode == Editor ? tr("Editor de composição") : tr("Selecionador de composição");
    setWindowTitle(m_baseTitle);
    if (m_mode != Editor) {
        removeBtn->hide();
        nameLbl->hide();
        nameEdit->hide();
    }
    connect(okBtn, &QPushButton::clicked, this, &BmiKineticsTemplateDlg::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &BmiKineticsTemplateDlg::reject);

    m_initial = BmiKinetics::allTemplates(m_project);
    m_current = m_initial;
    // With no templates the editing signals stay unconnected; Ok still works, pushes nothing, and
    // selectedTemplate returns a null pointer.
    if (m_current.isEmpty()) {
        for (QWidget *w : {static_cast<QWidget *>(templateCb), static_cast<QWidget *>(removeBtn),
                           static_cast<QWidget *>(nameEdit), static_cast<QWidget *>(tableView)})
            w->setEnabled(false);
        return;
    }
    for (const BmiKineticsTemplatePtr &item : std::as_const(m_current))
        templateCb->addItem(item->name(), item->field(BmiKinetics::TemplateName).toString());
    tableView->setItemDelegateForRow(3, new QtColorDelegate(tableView, Qt::DisplayRole, kNameRole));
    // Called by hand because the combo box is not connected yet. The rows can be hidden only
    // afterwards, once the view has a model that provides them.
    templateChanged(0);
    tableView->setRowHidden(1, true);
    tableView->setRowHidden(2, true);

    connect(removeBtn, &QPushButton::clicked, this, &BmiKineticsTemplateDlg::removeCurrent);
    connect(nameEdit, &QLineEdit::textEdited, this, &BmiKineticsTemplateDlg::nameEdited);
    connect(templateCb, &QComboBox::currentIndexChanged, this, &BmiKineticsTemplateDlg::templateChanged);
}

// Runs the dialog modally and returns the chosen template, or a null pointer if the user cancels
// or there is nothing to choose.
BmiKineticsTemplatePtr BmiKineticsTemplateDlg::chooseTemplate(const PdmSharedProject &project,
                                                              PdmDataManager *dataManager, QWidget *parent)
{
    BmiKineticsTemplateDlg dialog(project, dataManager, Selector, parent);
    if (dialog.exec() != QDialog::Accepted)
        return BmiKineticsTemplatePtr();
    return dialog.selectedTemplate();
}

BmiKineticsTemplatePtr BmiKineticsTemplateDlg::selectedTemplate() const
{
    const int index = templateCb->currentIndex();
    if (index < 0 || index >= m_current.size())
        return BmiKineticsTemplatePtr();
    return m_current.at(index);
}

// Shows the template at the given index, building its table model on first use. Later visits find
// the same model in m_models, so edits survive a switch to another template and back.
void BmiKineticsTemplateDlg::templateChanged(int index)
{
    if (index < 0 || index >= m_current.size())
        return;
    const BmiKineticsTemplatePtr item = m_current.at(index);
    BmiKineticsEditorCompModel *model = m_models.value(item.data(), nullptr);
    if (!model) {
        QString error;
        // A failed load puts nothing into m_models, so choosing the template again tries to load
        // it again.
        if (!item->loadData(&error)) {
            QMessageBox::warning(this, tr("Erro"),
                                 tr("Falha ao carregar dados de template de cinética.\n%1").arg(error.trimmed()));
            return;
        }
        model = new BmiKineticsEditorCompModel(item, this);
        model->setEditable(m_mode == Editor);
        // The key is a raw pointer. It stays valid because m_initial holds every listed template,
        // even a removed one, for the life of the dialog.
        m_models.insert(item.data(), model);
        connect(model, &QAbstractItemModel::dataChanged, this, &BmiKineticsTemplateDlg::currentModelChanged);
        // A component name typed and refused says why, once the cell's editor has closed.
        const auto tell = [this](const QString &message) {
            showAfterEdit(this, [this, message]() { QMessageBox::warning(this, tr("Aviso..."), message); });
        };
        connect(model, &BmiKineticsEditorCompModel::nameRefused, this, tell);
        connect(model, &BmiKineticsEditorCompModel::valueRefused, this, tell);
    }
    tableView->setModel(model);
    // setText does not send textEdited, so showing a template does not run nameEdited or mark it
    // as changed.
    if (m_mode == Editor)
        nameEdit->setText(templateCb->itemData(index, kNameRole).toString());
}

void BmiKineticsTemplateDlg::nameEdited(const QString &name)
{
    const int index = templateCb->currentIndex();
    if (index < 0)
        return;
    // The name is only stored here; whether it is acceptable and unique is checked on Ok, so it
    // may be invalid while being typed.
    templateCb->setItemData(index, name, kNameRole);
    updateModifiedMarks(index);
}

void BmiKineticsTemplateDlg::currentModelChanged()
{
    // The signal does not say which template changed, but only the model in the view is edited by
    // the user, so the current index tells.
    const int index = templateCb->currentIndex();
    if (index >= 0)
        updateModifiedMarks(index);
}

// Compares the edited name with the stored one, then asks the table model whether its components
// differ. A template that was never shown has no model, so its components count as unchanged.
bool BmiKineticsTemplateDlg::isChanged(int index) const
{
    const BmiKineticsTemplatePtr item = m_current.at(index);
    if (templateCb->itemData(index, kNameRole).toString() != item->field(BmiKinetics::TemplateName).toString())
        return true;
    QList<BmiKineticsCompInfo> list;
    BmiKineticsEditorCompModel *model = m_models.value(item.data(), nullptr);
    return model && model->components(list);
}

void BmiKineticsTemplateDlg::markTitle(bool changed)
{
    setWindowTitle(changed ? QStringLiteral("%1*").arg(m_baseTitle) : m_baseTitle);
}

void BmiKineticsTemplateDlg::updateModifiedMarks(int index)
{
    if (index < 0 || index >= m_current.size())
        return;
    const QString stored = m_current.at(index)->name();
    // The list keeps the stored name while a new one is typed: with "A" stored and "B" typed it
    // shows "A*", and typing "A" again takes the star away.
    if (isChanged(index)) {
        templateCb->setItemText(index, QStringLiteral("%1*").arg(stored));
        markTitle(true);
    } else {
        templateCb->setItemText(index, stored);
        // Even if this template is back to its stored state, a removal made earlier still leaves
        // the title marked.
        markTitle(m_current != m_initial);
    }
}

// Takes the template out of the dialog's lists only; its removal command is created in accept,
// from the difference between m_initial and m_current.
void BmiKineticsTemplateDlg::removeCurrent()
{
    const int index = templateCb->currentIndex();
    if (index < 0)
        return;
    {
        // Without the blocker, templateChanged would run while the combo box is already one entry
        // shorter than m_current and would show the wrong template.
        const QSignalBlocker blocker(templateCb);
        templateCb->removeItem(index);
    }
    m_current.removeAt(index);
    if (templateCb->count() == 0) {
        nameEdit->clear();
        tableView->setModel(nullptr);
        for (QWidget *w : {static_cast<QWidget *>(templateCb), static_cast<QWidget *>(removeBtn),
                           static_cast<QWidget *>(nameEdit), static_cast<QWidget *>(tableView)})
            w->setEnabled(false);
    } else {
        // The entry after the removed one moves into its place. Removing index 0 of 3 shows the
        // new index 0; removing index 2 of 3 shows index 1, the last one left.
        const int next = qMin(index, templateCb->count() - 1);
        {
            const QSignalBlocker blocker(templateCb);
            templateCb->setCurrentIndex(next);
        }
        // Needed because the index was set with signals blocked, so the view still shows the
        // removed template.
        templateChanged(next);
    }
    markTitle(true);
}

QString BmiKineticsTemplateDlg::namesProblem() const
{
    // The names of the templates that stay: each must enter the list and be unique in it.
    QStringList names;
    for (int i = 0; i < m_current.size(); ++i)
        names << templateCb->itemData(i, kNameRole).toString();
    for (int i = 0; i < names.size(); ++i) {
        const QString problem = BmiKinetics::nameProblem(names.at(i));
        if (!problem.isEmpty())
            return problem;
        // indexOf gives the first place of a name, so a later repeat is caught: in A, B, A the
        // third entry finds index 0 instead of 2.
        if (names.indexOf(names.at(i)) != i)
            return tr("Já existe uma composição chamada '%1'.").arg(names.at(i));
    }
    return QString();
}

// In Editor mode checks the names before building any command, then collects removals, renames and
// component changes under one parent, so that one undo reverts them together. In Selector mode it
// only closes the dialog.
void BmiKineticsTemplateDlg::accept()
{
    if (m_mode == Editor) {
        const QString problem = namesProblem();
        if (!problem.isEmpty()) {
            QMessageBox::warning(this, tr("Erro"), problem);
            return;
        }
        auto *parent = new PdmuUndoCommand(tr("Atualização da biblioteca de composições de cinéticas"));
        // Removals first: a template renamed to a removed one's name must not be taken for it.
        for (const BmiKineticsTemplatePtr &item : std::as_const(m_initial))
            if (!m_current.contains(item))
                new BmiCommandKineticsTemplateAddDel(true, item->name(), m_dataManager, m_project,
                                                     BmiKineticsFieldValues(), QList<BmiKineticsCompInfo>(), parent);
        for (int i = 0; i < m_current.size(); ++i) {
            const BmiKineticsTemplatePtr item = m_current.at(i);
            const QString newName = templateCb->itemData(i, kNameRole).toString();
            if (newName != item->field(BmiKinetics::TemplateName).toString()) {
                BmiKineticsFieldValues fields;
                fields.insert(BmiKinetics::TemplateName, newName);
                new BmiCommandKineticsUpdateTemplateFields(item, fields, parent);
            }
            QList<BmiKineticsCompInfo> list;
            BmiKineticsEditorCompModel *model = m_models.value(item.data(), nullptr);
            // components both reports whether there is a change and fills list with the components
            // to store.
            if (model && model->components(list))
                new BmiCommandKineticsUpdateComp(item, list, parent);
        }
        // Only a parent with children is pushed, so Ok without changes adds no undo step.
        if (parent->childCount() > 0)
            PdmuUndoManager::instance()->pushCommand(parent);
        else
            delete parent;
    }
    QDialog::accept();
}
