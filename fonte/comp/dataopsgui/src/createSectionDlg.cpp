/*
 * Collects a name, description and vertices through an embedded SectionWidget and turns them into
 * a new section through one undo command. The dialog owns that command from construction and lends
 * the widget a raw pointer to it. Ok runs conclude(), which checks the input, builds the section,
 * adds its creation to the command and hands the command to the undo manager.
 */
#include "createSectionDlg.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmuAddCommands.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "sectionWidget.h"

#include <QBoxLayout>
#include <QDialogButtonBox>

CreateSectionDlg::CreateSectionDlg(Project *project, QWidget *parent)
    : QDialog(parent), m_projectRoot(project ? project->pdmProject() : PdmSharedProject()),
      m_dataManager(project ? project->dataManager() : nullptr),
      m_command(std::make_unique<PdmuUndoCommand>(tr("Criação de seção")))
{
    CALL_STACK_SCOPE("CreateSectionDlg::CreateSectionDlg");
    // BottomToTop puts the first widget added at the bottom, so the buttons are added before the
    // section editor.
    auto *layout = new QBoxLayout(QBoxLayout::BottomToTop, this);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    layout->addWidget(m_buttons);
    m_sectionWidget = new SectionWidget(m_projectRoot, m_dataManager, QList<PdmSharedSection>(), m_command.get(), this);
    layout->addWidget(m_sectionWidget);
    setWindowTitle(tr("Criar seção"));
    // Ok goes to conclude() rather than straight to accept(), so input that fails a check leaves
    // the dialog open for correction.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CreateSectionDlg::conclude, Qt::UniqueConnection);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject, Qt::UniqueConnection);
}

CreateSectionDlg::~CreateSectionDlg()
{
    CALL_STACK_SCOPE("CreateSectionDlg::~CreateSectionDlg");
}

void CreateSectionDlg::conclude()
{
    CALL_STACK_SCOPE("CreateSectionDlg::conclude");
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    // A null project leaves the first two empty. m_command is null once released, so a second call
    // cannot push it again.
    if (!m_dataManager || !m_projectRoot || !m_command)
        return;
    // Stored as checked: a name of blanks is no name.
    const QString name = m_sectionWidget->sectionName().trimmed();
    if (name.isEmpty()) {
        dialogs->warning(tr("Aviso!"), tr("Seção sem nome! Por favor, defina um nome para a seção."));
        return;
    }
    if (!m_sectionWidget->isSectionNameFree(name)) {
        dialogs->warning(tr("Aviso!"),
                         tr("Já existe uma seção com este nome! Por favor, defina outro nome para a seção."));
        return;
    }
    const PdmSectionVertexList vertices = m_sectionWidget->vertexList();
    if (vertices.isEmpty()) {
        dialogs->warning(tr("Aviso"), tr("Seção sem vértice! Por favor, adicione no mínimo um vértice."));
        return;
    }
    const PdmSharedSection section = m_dataManager->createShared(new PdmSection(m_projectRoot, name));
    section->addObjectAttribute(QStringLiteral("style"), QVariant(m_sectionWidget->noFillStyleLuaText()));
    section->setDescription(m_sectionWidget->sectionDescription());
    section->setVertexList(vertices);
    const PdmSharedOrigin origin = m_dataManager->createShared(new PdmOrigin());
    origin->setSrcType(2);
    section->setOrigin(PdmHandle<PdmOrigin>(origin));
    // Must come before release(), while m_command still points to the command passed here.
    new PdmuAddSectionCommand(m_dataManager, m_projectRoot, section, m_command.get());
    PdmuUndoManager::instance()->pushCommand(m_command.release());
    accept();
}
