/*
 * Provides the common frame of the properties dialogs: a tab widget, the two buttons and one undo
 * command that gathers the edits of the pages. A subclass creates its pages in its constructor,
 * then init puts them into tabs and connects the buttons. Ok validates first, then lets the pages
 * apply their edits, and finally hands the command to the undo manager if it has gained children.
 * From that hand-over on, the dialog no longer owns the command.
 */
#include "propertiesDlg.h"

#include "attributeEditorWidget.h"
#include "callStack.h"
#include "datumReferenceWidget.h"
#include "originWidget.h"
#include "project.h"
#include "selectSemanticDlg.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSpacerItem>
#include <QTabWidget>

namespace {
PropertiesDlg::DataFolderSource &propertiesDataFolderSource()
{
    // One source shared by all the dialogs. It starts empty, and buildAttributesPage then falls
    // back to an empty icon folder.
    static PropertiesDlg::DataFolderSource source;
    return source;
}
} // namespace

void PropertiesDlg::setDataFolderSource(const DataFolderSource &source)
{
    CALL_STACK_SCOPE("PropertiesDlg::setDataFolderSource");
    propertiesDataFolderSource() = source;
}

PropertiesDlg::PropertiesDlg(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("PropertiesDlg::PropertiesDlg");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PropertiesDlg"));
    resize(427, 409);
    setWindowTitle(tr("Propriedades"));
    auto *gridLayout = new QGridLayout(this);
    propertiesTab = new QTabWidget(this);
    propertiesTab->setObjectName(QStringLiteral("propertiesTab"));
    gridLayout->addWidget(propertiesTab, 0, 0);
    auto *horizontalLayout = new QHBoxLayout();
    label = new QLabel(tr("Campos obrigatórios"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    horizontalLayout->addWidget(label);
    horizontalLayout->addItem(new QSpacerItem(18, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okBtn = new QPushButton(tr("Ok"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    cancelBtn = new QPushButton(tr("Cancelar"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    horizontalLayout->addWidget(okBtn);
    horizontalLayout->addWidget(cancelBtn);
    gridLayout->addLayout(horizontalLayout, 1, 0);
    setTabOrder(propertiesTab, okBtn);
    setTabOrder(okBtn, cancelBtn);
    attributesTitle = tr("Atributos");
    // Pages receive this pointer when they are built, so a subclass that wants another command
    // must swap it before creating its first page.
    command = new PdmuUndoCommand(tr("Alteração de propriedades"), nullptr, nullptr, 0);
}

PropertiesDlg::~PropertiesDlg()
{
    CALL_STACK_SCOPE("PropertiesDlg::~PropertiesDlg");
    // Covers a cancelled dialog and an Ok that produced no child commands; a pushed command
    // belongs to the undo manager.
    if (ownsCommand)
        delete command;
}

bool PropertiesDlg::init()
{
    CALL_STACK_SCOPE("PropertiesDlg::init");
    // Cannot be tested in the constructor, because the subclass body that creates the page runs
    // after it. A subclass signals bad input by leaving the page unset; the dialog then gets no
    // tabs and no button connections, and the caller must heed the false result.
    if (!generalPage) {
        QMessageBox::critical(nullptr, tr("Erro"), tr("Erro ao carregar propriedades."), QMessageBox::Ok);
        return false;
    }
    addPages();
    connect(okBtn, &QPushButton::clicked, this, &PropertiesDlg::okRequested);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    return true;
}

void PropertiesDlg::okRequested()
{
    CALL_STACK_SCOPE("PropertiesDlg::okRequested");
    QString error;
    // A failed check leaves the dialog open with nothing applied, so the user can correct the
    // input and press Ok again.
    if (!checkData(error)) {
        QMessageBox::information(this, tr("Erro validando dados."), error, QMessageBox::Ok);
        return;
    }
    applyData();
    // An edit that added no children is not pushed, which keeps empty steps out of the undo
    // history; the dialog still closes as accepted.
    if (command && command->childCount() > 0) {
        // Cleared before the push because the manager disposes of the command even when it refuses
        // it; the destructor would otherwise delete it a second time.
        ownsCommand = false;
        QString refusal;
        if (!PdmuUndoManager::instance()->pushCommand(command, &refusal)) {
            // The stack deleted the step the pages filled: nothing is left to apply again.
            command = nullptr;
            QMessageBox::warning(this, tr("Erro"), refusal, QMessageBox::Ok);
            reject();
            return;
        }
    }
    accept();
}

void PropertiesDlg::applyExtra()
{
    CALL_STACK_SCOPE("PropertiesDlg::applyExtra");
}

bool PropertiesDlg::checkExtra(QString &)
{
    CALL_STACK_SCOPE("PropertiesDlg::checkExtra");
    return true;
}

bool PropertiesDlg::checkData(QString &error)
{
    CALL_STACK_SCOPE("PropertiesDlg::checkData");
    // The extra check runs only if the general one passes, so the error text comes from the first
    // check that fails.
    return checkGeneral(error) && checkExtra(error);
}

void PropertiesDlg::addPages()
{
    // The calls fix the tab order: general, datum, attributes, origin, then whatever the subclass
    // adds. Optional pages that were not built leave no gap.
    CALL_STACK_SCOPE("PropertiesDlg::addPages");
    addGeneralPage();
    addDatumPage();
    if (attributesPage)
        propertiesTab->addTab(attributesPage, attributesTitle);
    addOriginPage();
    addExtraPages();
}

void PropertiesDlg::addExtraPages()
{
    CALL_STACK_SCOPE("PropertiesDlg::addExtraPages");
}

void PropertiesDlg::applyData()
{
    // Runs only after checkData has passed. The order differs from that of the tabs: origin is
    // applied before datum, and afterApply comes last, when every page has already made its edits
    // but the command has not yet been pushed.
    CALL_STACK_SCOPE("PropertiesDlg::applyData");
    applyGeneral();
    applyAttributes();
    if (originPage)
        originPage->apply();
    if (datumPage)
        datumPage->apply();
    applyExtra();
    afterApply();
}

void PropertiesDlg::afterApply()
{
    CALL_STACK_SCOPE("PropertiesDlg::afterApply");
}

void PropertiesDlg::addGeneralPage()
{
    CALL_STACK_SCOPE("PropertiesDlg::addGeneralPage");
    if (generalPage)
        propertiesTab->addTab(generalPage, tr("Gerais"));
}

void PropertiesDlg::addDatumPage()
{
    CALL_STACK_SCOPE("PropertiesDlg::addDatumPage");
    if (datumPage)
        propertiesTab->addTab(datumPage, tr("Datum Vertical"));
}

void PropertiesDlg::addOriginPage()
{
    CALL_STACK_SCOPE("PropertiesDlg::addOriginPage");
    if (originPage)
        propertiesTab->addTab(originPage, tr("Origem"));
}

void PropertiesDlg::applyAttributesPage()
{
    CALL_STACK_SCOPE("PropertiesDlg::applyAttributesPage");
    if (attributesPage)
        attributesPage->apply();
}

void PropertiesDlg::buildAttributesPage(Project *project, const QList<PdmSharedAttributeGroup> &groups,
                                        const QStringList &names)
{
    CALL_STACK_SCOPE("PropertiesDlg::buildAttributesPage");
    // The source is asked each time a page is built, so a source set later affects new dialogs
    // only. The project must not be null, as it is dereferenced just below.
    const QString iconFolder = propertiesDataFolderSource() ? propertiesDataFolderSource()(project) : QString();
    attributesPage = new AttributeEditorWidget(project->dataManager(), project->appFolders(), iconFolder, command,
                                               groups, names, QSet<QString>(), this);
    attributesPage->setObjectName(QStringLiteral("attributesPage"));
    attributesPage->setSemanticChooser(chooseAttributeSemantics);
}
