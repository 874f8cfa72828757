/*
 * Edits a project's general data, protection, projection, default hemisphere and attributes in one
 * dialog and gathers the differences into one undo step. loadProjectData() has to succeed before
 * the dialog is used, because it creates the coordinate and attribute editors and connects the
 * buttons. A new protection waits in the pending members until OK. okRequested() then validates,
 * compares each value with the project, hands m_changeCommand to one command per difference and
 * pushes it only if it ended up with children.
 */
#include "projectPropertiesDlg.h"

#include "geoData.h"
#include "geoDataCoordEditorWidget.h"

#include "selectSemanticDlg.h"

#include "attributeEditorWidget.h"
#include "callStack.h"
#include "commandUpdProjectProperties.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectFileViewer.h"
#include "securityDefinerDlg.h"
#include "securityDlg.h"
#include "userConfig.h"

#include <QBrush>
#include <QButtonGroup>
#include <QDir>
#include <QHeaderView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

ProjectPropertiesDlg::ProjectPropertiesDlg(Project *project, const ProjectStorageInfo &storage, QWidget *parent,
                                           Qt::WindowFlags flags)
    : QDialog(parent, flags), m_project(project), m_storage(storage)
{
    CALL_STACK_SCOPE("ProjectPropertiesDlg::ProjectPropertiesDlg");
    setupUi(this);
    // Child of this dialog and reused: redefineProtection() refills it from the project before
    // each showing.
    m_protectionDlg = new SecurityDefinerDlg(this);
    m_hemisphereGroup = new QButtonGroup(this);
    m_hemisphereGroup->setExclusive(true);
    m_hemisphereGroup->addButton(northRdb);
    m_hemisphereGroup->addButton(southRdb);
    const QString hemisphereHelp =
        tr("Poços importados para o projeto podem possuir informações sobre sua localização (coordenadas e projeção) "
           "em seu arquivo. Quando essa informação existir, mas não for definido o hemisfério onde o poço se "
           "encontra, este será automaticamente posicionado no hemisfério padrão do projeto durante sua importação.");
    // The casts give the list a single element type; the label and the radio buttons have
    // different pointer types, from which none could be deduced.
    for (QWidget *widget : {static_cast<QWidget *>(hemisphereLbl), static_cast<QWidget *>(northRdb),
                            static_cast<QWidget *>(southRdb)})
        widget->setWhatsThis(hemisphereHelp);
    // Created before anything has changed because loadProjectData() already hands it to the
    // attribute editor.
    m_changeCommand = new PdmuUndoCommand(tr("Alteração de propriedades do projeto"));
}

ProjectPropertiesDlg::~ProjectPropertiesDlg()
{
    CALL_STACK_SCOPE("ProjectPropertiesDlg::~ProjectPropertiesDlg");
    // The command is still owned here after a cancel, or after an OK that found no difference.
    // Once pushed it belongs to the undo manager, and deleting it would leave a dangling pointer
    // there.
    if (m_ownsChangeCommand)
        delete m_changeCommand;
}

QString ProjectPropertiesDlg::protectionText(const QByteArray &digest, bool readOnlyWithoutPassword)
{
    CALL_STACK_SCOPE("ProjectPropertiesDlg::protectionText");
    if (digest.isEmpty())
        return tr("Sem senha.");
    return readOnlyWithoutPassword ? tr("Com senha apenas para salvar.") : tr("Com senha.");
}

// Fills the form from the project. On false the editors have not been created and no button is
// connected, so the dialog must not be shown. A null project also ends here, with no detail after
// the message because no check ran to fill in the error.
bool ProjectPropertiesDlg::loadProjectData()
{
    CALL_STACK_SCOPE("ProjectPropertiesDlg::loadProjectData");
    QString error;
    if (!m_project || !m_project->checkOrigin(error) || !m_project->checkAttributeGroup(error)) {
        QMessageBox::critical(nullptr, tr("Erro"), tr("Erro carregando dados do projeto:\n%1").arg(error),
                              QMessageBox::Ok);
        return false;
    }
    // May be null. The uses below test it and fall back to the southern hemisphere, an empty
    // projection and a null attribute group.
    const PdmSharedProject root = m_project->pdmProject();

    nameLed->setText(m_project->name());
    creationAuthorLed->setText(m_project->creationAuthor());
    creationDateLed->setText(displayDateTime(m_project->creationDate()));
    changeAuthorLed->setText(m_project->changeAuthor());
    changeDateLed->setText(displayDateTime(m_project->changeDate()));
    descriptionTed->setPlainText(m_project->description());
    (root && root->defaultHemisphere() ? northRdb : southRdb)->setChecked(true);
    // The editor gets a list with exactly one projection, which is why okRequested() looks only at
    // the first reference code.
    m_coordEditor = new GeoDataCoordEditorWidget(changeDateLed, m_project->appFolders(),
                                                 QList<QString>{root ? root->projection() : QString()}, projectionGrb);
    m_coordEditor->setObjectName(QStringLiteral("coordEditor"));
    // The static_cast relies on projectionGrb having a box layout in the form; giving it another
    // kind of layout would make this call undefined.
    static_cast<QBoxLayout *>(projectionGrb->layout())->insertWidget(0, m_coordEditor);
    creationDateLed->setEnabled(false);
    changeDateLed->setEnabled(false);

    storageTypeLed->setText(tr("Armazenamento local"));
    projectFileLed->setText(QDir::toNativeSeparators(m_storage.projectFile));
    projectDirLed->setText(QDir::toNativeSeparators(m_storage.dataDir));
    PdmfmAppFolders *folders = m_project->appFolders();
    userDirLed->setText(QDir::toNativeSeparators(folders ? folders->userDir() : QString()));
    projectProtectLed->setText(protectionText(m_project->accessibility(), m_project->readOnlyWithoutPassword()));
    for (QWidget *widget : {storageTypeLed, projectFileLed, projectDirLed, userDirLed})
        widget->setEnabled(false);
    connect(projectInfoBtn, &QToolButton::clicked, this, &ProjectPropertiesDlg::projectInfoRequested);
    connect(projectProtectBtn, &QToolButton::clicked, this, &ProjectPropertiesDlg::redefineProtection);

    // The project's global attributes, as tab 1 between "Gerais" and "Armazenamento".
    const PdmSharedAttributeGroup globals = root ? root->attributeGroup().data() : PdmSharedAttributeGroup();
    // The editor shares m_changeCommand with okRequested(), so attribute edits can join the same
    // undo step as the other fields.
    m_attributeEditor = new AttributeEditorWidget(m_project->dataManager(), folders, m_storage.dataDir, m_changeCommand,
                                                  {globals}, {m_project->name()}, QSet<QString>(), propertiesTab);
    m_attributeEditor->setObjectName(QStringLiteral("attributesPage"));
    m_attributeEditor->setSemanticChooser(chooseAttributeSemantics);
    propertiesTab->insertTab(1, m_attributeEditor, tr("Atributos"));

    if (m_project->fileManager())
        m_fileViewer = new ProjectFileViewer(m_project->fileManager(), m_project->dataManager(), m_storage.dataDir,
                                             fileTable, filterBtn, filterLbl, copyLinkedBtn, adjustLinksBtn, this);

    // The pending values start equal to the project's, so an OK without a visit to the protection
    // dialog creates no SetSecurity command.
    m_pendingDigest = m_project->accessibility();
    m_pendingReadOnly = m_project->readOnlyWithoutPassword();
    connect(okBtn, &QPushButton::clicked, this, &ProjectPropertiesDlg::okRequested);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    return true;
}

// Collects a new protection without writing its digest to the project; that waits for the
// SetSecurity command made on OK. Cancelling either dialog leaves the pending values as they were.
void ProjectPropertiesDlg::redefineProtection()
{
    CALL_STACK_SCOPE("ProjectPropertiesDlg::redefineProtection");
    // A project that has a password and is still locked must first get through SecurityDlg;
    // otherwise anyone could replace the password without knowing it.
    if (m_project->hasPassword() && !m_project->isUnlocked()) {
        SecurityDlg ask(m_project, true, this);
        if (ask.exec() != QDialog::Accepted)
            return;
    }
    m_protectionDlg->setupFromProject(m_project);
    if (m_protectionDlg->exec() != QDialog::Accepted)
        return;
    m_pendingDigest = m_protectionDlg->accessibility();
    m_pendingReadOnly = m_protectionDlg->readOnlyWithoutPassword();
    if (m_pendingDigest != m_project->accessibility())
        m_project->setUnlocked(false);
    // Shows the pending state, which can differ from the project's until OK.
    projectProtectLed->setText(protectionText(m_pendingDigest, m_pendingReadOnly));
}

void ProjectPropertiesDlg::okRequested()
{
    CALL_STACK_SCOPE("ProjectPropertiesDlg::okRequested");
    const QString name = nameLed->text().trimmed();
    const QString creationAuthor = creationAuthorLed->text().trimmed();
    const QString changeAuthor = changeAuthorLed->text().trimmed();
    const QString description = descriptionTed->toPlainText().trimmed();
    // Both required names are gathered before the message is built, so one box lists all that is
    // missing. The projection is checked only once these are filled in. The change author and the
    // description may stay empty.
    QString missing;
    if (name.isEmpty())
        missing += tr("  Nome\n");
    if (creationAuthor.isEmpty())
        missing += tr("  Criado por\n");
    QString message;
    QString projectionError;
    if (!missing.isEmpty())
        message = tr("Campos obrigatórios não preenchidos:\n") + missing;
    else if (!m_coordEditor->checkCoordinates(projectionError))
        message = tr("Informações sobre a projeção estão incompletas.\n") + projectionError;
    // Leaves before the first command is created. Commands given to m_changeCommand stay with it,
    // so creating some and then failing would add them a second time on the next OK.
    if (!message.isEmpty()) {
        QMessageBox::information(this, tr("Erro validando dados."), message, QMessageBox::Ok);
        return;
    }

    using namespace CommandUpdProjectProperties;
    // Name and description travel in one command, so a change to either sends both.
    if (name != m_project->name() || description != m_project->description())
        new SetGlobalParameters(m_project, name, description, m_changeCommand);
    if (creationAuthor != m_project->creationAuthor())
        new SetCreationAuthor(m_project, creationAuthor, m_changeCommand);
    if (changeAuthor != m_project->changeAuthor())
        new SetChangeAuthor(m_project, changeAuthor, m_changeCommand);
    // Keeping the password but switching between full protection and protection for saving only is
    // also a change, hence the second test.
    if (m_pendingDigest != m_project->accessibility()
        || m_pendingReadOnly != m_project->readOnlyWithoutPassword())
        new SetSecurity(m_project, m_pendingDigest, m_pendingReadOnly, m_changeCommand);
    const PdmSharedProject root = m_project->pdmProject();
    const QList<int> codes = m_coordEditor->referenceCodes();
    // An empty list counts as KeepReference, which matches neither branch below and leaves the
    // projection alone.
    const int code = codes.isEmpty() ? int(GeoDataCoordEditorWidget::KeepReference) : codes.first();
    // Choosing the projection the project already has makes no command.
    if (root && code == GeoDataCoordEditorWidget::ClearReference)
        new SetProjection(m_project, spatialReferenceToWkt(OGRSpatialReference()), m_changeCommand);
    else if (root && code == GeoDataCoordEditorWidget::SetReference)
        new SetProjection(m_project, m_coordEditor->projectionWkt(), m_changeCommand);
    // One button is enough to read the choice: the group is exclusive and loadProjectData() checks
    // one of the two.
    if (root && northRdb->isChecked() != root->defaultHemisphere())
        new SetDefaultHemisphere(m_project, northRdb->isChecked(), m_changeCommand);
    // Has to come before the children are counted, because the editor works with the same command;
    // a dialog where only attributes changed could otherwise be taken for unchanged.
    m_attributeEditor->apply();

    if (m_changeCommand->childCount() > 0) {
        // Ownership is given up together with the push, so the destructor no longer deletes the
        // command.
        m_ownsChangeCommand = false;
        PdmuUndoManager::instance()->pushCommand(m_changeCommand);
    }
    accept();
}

// Shows the storage parameters and the version attributes read-only, in one table with a title row
// above each group.
void ProjectPropertiesDlg::projectInfoRequested()
{
    CALL_STACK_SCOPE("ProjectPropertiesDlg::projectInfoRequested");
    // The dialog lives on the stack and owns the layout and table, so all of it goes when exec()
    // returns and the method ends.
    QDialog dialog;
    dialog.setWindowTitle(tr("Propriedades do projeto"));
    dialog.resize(500, 500);
    auto *layout = new QVBoxLayout(&dialog);
    // The extra 2 are the title rows. With 3 parameters and 2 version attributes the table has 7
    // rows: title 0, entries 1 to 3, title 4, entries 5 and 6.
    auto *table = new QTableWidget(int(m_storage.parameters.size() + m_storage.versionAttributes.size() + 2), 2,
                                   &dialog);
    table->setObjectName(QStringLiteral("infoTable"));
    table->setHorizontalHeaderLabels({tr("Parâmetro"), tr("Valor")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(table);
    int row = 0;
    // row is captured by reference, so the second call goes on where the first stopped. Entries
    // come out sorted by key, as QMap iterates.
    auto section = [&](const QString &title, const QMap<QString, QString> &entries) {
        auto *item = new QTableWidgetItem(title);
        item->setBackground(QBrush(QColor(230, 230, 230)));
        item->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, 0, item);
        table->setSpan(row, 0, 1, 2);
        ++row;
        for (auto it = entries.cbegin(); it != entries.cend(); ++it, ++row) {
            for (int column = 0; column < 2; ++column) {
                auto *cell = new QTableWidgetItem(column == 0 ? it.key() : it.value());
                cell->setFlags(Qt::ItemIsEnabled);
                table->setItem(row, column, cell);
            }
        }
    };
    section(tr("Arquivo de projeto"), m_storage.parameters);
    section(tr("Versão do projeto"), m_storage.versionAttributes);
    // Sizes are taken from the cell contents, so this has to follow the filling.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    dialog.exec();
}
