/*
 * One form serves three jobs on saved views: creating one from a display page, editing the
 * properties of an existing one, and copying one. The constructor picks the job by choosing the
 * slot behind the OK button, while setupMode() adapts labels and visibility. The slots check the
 * name first, then build or amend a record and pass it to the manager; the dialog closes when that
 * succeeds and stays open when the name or the operation is refused.
 */
#include "savedViewsDlg.h"

#include "callStack.h"
#include "displayOrgPage.h"
#include "qtOptionalMessageBox.h"
#include "savedViewsGroupDlg.h"
#include "savedViewsManager.h"
#include "userConfig.h"

#include <QIcon>
#include <QMessageBox>
#include <QSet>

#include <limits>

SavedViewsDlg::SavedViewsDlg(DisplayOrgPage *page, SavedViewsManager *manager, QWidget *parent,
                             Qt::WindowFlags flags)
    : QDialog(parent, flags), m_manager(manager), m_page(page)
{
    CALL_STACK_SCOPE("SavedViewsDlg::SavedViewsDlg");
    setupUi(this);
    setupMode(true);
    connect(okBtn, &QPushButton::clicked, this, &SavedViewsDlg::saveRequested);
}

SavedViewsDlg::SavedViewsDlg(const QString &viewName, SavedViewsManager *manager, bool edit, QWidget *parent,
                             Qt::WindowFlags flags)
    : QDialog(parent, flags), m_manager(manager), m_viewName(viewName)
{
    CALL_STACK_SCOPE("SavedViewsDlg::SavedViewsDlg");
    setupUi(this);
    setupMode(false);
    const SavedViewsData data = m_manager->savedViews().value(viewName);
    authorLed->setText(data.author);
    creationDateLed->setText(displayDateTime(data.date));
    changeAuthorLed->setText(data.changeAuthor);
    changeDateLed->setText(displayDateTime(data.changeDate));
    descriptionTed->setPlainText(data.description);
    fillGroupCombo(data.group);
    // Editing starts from the present name. For a copy the name is not filled in from the source,
    // because validateName() would refuse it as already taken.
    if (edit) {
        nameLed->setText(data.name);
        connect(okBtn, &QPushButton::clicked, this, &SavedViewsDlg::updateRequested);
    } else {
        connect(okBtn, &QPushButton::clicked, this, &SavedViewsDlg::copyRequested);
    }
}

SavedViewsDlg::~SavedViewsDlg()
{
    CALL_STACK_SCOPE("SavedViewsDlg::~SavedViewsDlg");
}

void SavedViewsDlg::setupMode(bool newView)
{
    CALL_STACK_SCOPE("SavedViewsDlg::setupMode");
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(groupEditBtn, &QToolButton::clicked, this, &SavedViewsDlg::editGroupsRequested);
    setWindowTitle(newView ? tr("Criar nova visão salva") : tr("Propriedades da visão salva"));
    okBtn->setText(newView ? tr("Salvar") : tr("Ok"));
    newDescriptionFrm->setVisible(newView);
    authorLbl->setText(newView ? tr("Autor:") : tr("Criado por:"));
    authorLed->setEnabled(newView);
    // The casts give the list one element type; labels and line edits mixed together would leave
    // the compiler unable to deduce it.
    for (QWidget *widget : {static_cast<QWidget *>(creationDateLbl), static_cast<QWidget *>(creationDateLed),
                            static_cast<QWidget *>(changeAuthorLbl), static_cast<QWidget *>(changeAuthorLed),
                            static_cast<QWidget *>(changeDateLbl), static_cast<QWidget *>(changeDateLed)})
        widget->setVisible(!newView);
    if (newView) {
        authorLed->setText(defaultUserName());
        nameLed->setText(defaultViewName(m_manager));
        nameLed->selectAll();
        fillGroupCombo(QString());
    }
}

// Proposes the prefix followed by one more than the highest number in use, so gaps are not
// refilled: with 01 and 05 present the result ends in 06. The number is padded to two digits but
// may grow, 99 being followed by 100.
QString SavedViewsDlg::defaultViewName(const SavedViewsManager *manager)
{
    CALL_STACK_SCOPE("SavedViewsDlg::defaultViewName");
    const QString prefix = tr("Nova visão ");
    // Numbers as long as a name may hold: the next one never overflows, and at the very top the
    // first free number is taken instead.
    qint64 highest = 0;
    QSet<qint64> taken;
    if (manager) {
        for (auto it = manager->savedViews().constBegin(); it != manager->savedViews().constEnd(); ++it) {
            if (!it.key().startsWith(prefix))
                continue;
            bool isNumber = false;
            const qint64 number = it.key().mid(prefix.size()).toLongLong(&isNumber);
            // Names such as "Nova visão 2a", and digits too long for 64 bits, fail the conversion
            // and do not take part in the numbering.
            if (!isNumber || number <= 0)
                continue;
            taken.insert(number);
            highest = qMax(highest, number);
        }
    }
    qint64 next = 1;
    if (highest < std::numeric_limits<qint64>::max())
        next = highest + 1;
    else
        while (taken.contains(next))
            ++next;
    return prefix + QStringLiteral("%1").arg(next, 2, 10, QLatin1Char('0'));
}

// Row 0 means no group, so the groups start at row 1. With A, B and C in the list, B has index 1
// and is selected at row 2; an empty or unknown group falls back to row 0.
void SavedViewsDlg::fillGroupCombo(const QString &group)
{
    CALL_STACK_SCOPE("SavedViewsDlg::fillGroupCombo");
    groupCmb->clear();
    groupCmb->addItem(tr("-- Nenhum grupo selecionado --"));
    QStringList groups = m_manager ? m_manager->groupList() : QStringList();
    std::sort(groups.begin(), groups.end());
    for (const QString &name : std::as_const(groups))
        groupCmb->addItem(QIcon(), name);
    const int position = group.isEmpty() ? -1 : int(groups.indexOf(group));
    groupCmb->setCurrentIndex(position < 0 ? 0 : position + 1);
}

// Tests the row and not the text, so the "no group" entry is never returned as if it were a group
// name.
QString SavedViewsDlg::selectedGroup() const
{
    CALL_STACK_SCOPE("SavedViewsDlg::selectedGroup");
    return groupCmb->currentIndex() > 0 ? groupCmb->currentText() : QString();
}

void SavedViewsDlg::refuse(const QString &text)
{
    CALL_STACK_SCOPE("SavedViewsDlg::refuse");
    QMessageBox::warning(this, tr("Erro..."), text, QMessageBox::Ok);
}

// The allowed name is the one exception to the duplicate check. Editing passes the view's present
// name, so it can be kept; creating and copying pass an empty string, which cannot match since
// empty names are refused first.
bool SavedViewsDlg::validateName(const QString &allowed)
{
    CALL_STACK_SCOPE("SavedViewsDlg::validateName");
    const QString name = nameLed->text().trimmed();
    if (name.isEmpty()) {
        refuse(tr("Por favor preencha o nome da visão a ser salva.\n"));
        return false;
    }
    // The dock appends '*' to the label of a modified view and strips it again to recover the
    // name, so a name that really ended in '*' would be looked up without it.
    if (name.endsWith(QLatin1Char('*'))) {
        refuse(tr("O nome da visão não pode ter como seu último caractere *"));
        return false;
    }
    if (name != allowed && m_manager->savedViews().contains(name)) {
        refuse(tr("Já existe uma visão salva com nome '%1'.\nPor favor selecione outro nome.").arg(name));
        return false;
    }
    return true;
}

SavedViewsData SavedViewsDlg::recordFromForm() const
{
    CALL_STACK_SCOPE("SavedViewsDlg::recordFromForm");
    SavedViewsData data(nameLed->text().trimmed());
    // The time is read once, so a fresh record has identical creation and change dates.
    const QDateTime now = QDateTime::currentDateTime();
    data.setCreation(authorLed->text().trimmed(), now);
    data.setChange(authorLed->text().trimmed(), now);
    data.description = descriptionTed->toPlainText().trimmed();
    data.group = selectedGroup();
    return data;
}

void SavedViewsDlg::saveRequested()
{
    CALL_STACK_SCOPE("SavedViewsDlg::saveRequested");
    if (!validateName(QString()))
        return;
    SavedViewsData data = recordFromForm();
    QString error;
    if (m_manager->saveNewView(data, m_page.data(), error)) {
        // A save can succeed and still carry a message; it is then shown as a warning, and the
        // dialog closes all the same.
        if (!error.isEmpty())
            QtOptionalMessageBox::warning(this, QStringLiteral("SAVED_VIEWS_WARNING"), tr("Aviso"), error,
                                          QMessageBox::Ok);
        accept();
        return;
    }
    QMessageBox::warning(this, tr("Erro salvando a visão..."), error, QMessageBox::Ok);
}

void SavedViewsDlg::updateRequested()
{
    CALL_STACK_SCOPE("SavedViewsDlg::updateRequested");
    if (!validateName(m_viewName))
        return;
    // Starting from the stored record keeps the fields this form does not edit, such as state,
    // author and dates. Building it with recordFromForm() would reset them.
    SavedViewsData data = m_manager->savedViews().value(m_viewName);
    data.name = nameLed->text().trimmed();
    data.description = descriptionTed->toPlainText().trimmed();
    data.group = selectedGroup();
    // The manager gets the old name along with the record, because the record may already carry a
    // new one.
    m_manager->changeSavedViewData(m_viewName, data);
    accept();
}

void SavedViewsDlg::copyRequested()
{
    CALL_STACK_SCOPE("SavedViewsDlg::copyRequested");
    if (!validateName(QString()))
        return;
    SavedViewsData data = recordFromForm();
    QString error;
    if (m_manager->copyView(m_viewName, data, error)) {
        accept();
        return;
    }
    QMessageBox::warning(this, QStringLiteral("Erro copiando a visão"), error, QMessageBox::Ok);
}

void SavedViewsDlg::editGroupsRequested()
{
    CALL_STACK_SCOPE("SavedViewsDlg::editGroupsRequested");
    SavedViewsGroupDlg dialog(m_manager, this);
    dialog.exec();
    // The groups may have changed in the other dialog, so the list is rebuilt. The previous choice
    // is looked up by name, and if that group is gone the combo returns to "no group".
    fillGroupCombo(groupCmb->currentIndex() > 0 ? groupCmb->currentText() : QString());
}
