/*
 * Builds the modal form that asks for a well's name, reclassification and coordinates, and turns
 * the answers into a new well of the project. The constructor lays out the widgets and connects
 * the buttons; create() runs on a click on the create button. It checks all input before it makes
 * any object, and a refused check returns with the dialog still open, so the user can correct the
 * field and click again. The finished well reaches the project through an undo command, and the
 * dialog is accepted after that command is pushed.
 */
#include "createWellDlg.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "geoData.h"
#include "geoDataCoordEditorWidget.h"
#include "nextNumberedName.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmuWellSymbol.h"
#include "project.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSpacerItem>
#include <QVBoxLayout>

// The project may be null: data manager and project root are then null too, the form is still
// built, and create() returns without effect.
CreateWellDlg::CreateWellDlg(Project *project, QWidget *parent)
    : QDialog(parent), m_dataManager(project ? project->dataManager() : nullptr),
      m_projectRoot(project ? project->pdmProject() : PdmSharedProject())
{
    CALL_STACK_SCOPE("CreateWellDlg::CreateWellDlg");
    setObjectName(QStringLiteral("createWellDlg"));
    setWindowTitle(tr("Criar poço"));
    resize(388, 136);
    setModal(true);
    setSizeGripEnabled(true);
    const QString required = QStringLiteral("color: rgb(0, 0, 255);");
    auto *layout = new QVBoxLayout(this);
    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(box);
    auto *nameLabel = new QLabel(tr("Nome: "), box);
    nameLabel->setObjectName(QStringLiteral("label"));
    nameLabel->setStyleSheet(required);
    nameWellLed = new QLineEdit(box);
    nameWellLed->setObjectName(QStringLiteral("nameWellLed"));
    nameWellLed->setWhatsThis(tr("Nome do poço a ser criado"));
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(nameWellLed, 0, 1);
    auto *reclassLabel = new QLabel(tr("Reclassificação:"), box);
    reclassLabel->setObjectName(QStringLiteral("label_2"));
    reclassificationCmb = new QComboBox(box);
    reclassificationCmb->setObjectName(QStringLiteral("reclassificationCmb"));
    reclassificationCmb->setWhatsThis(tr("Valores para reclassificação do poço"));
    reclassificationCmb->setIconSize(QSize(22, 22));
    // The items follow the symbol numbers, but create() stores the text of the chosen item, so the
    // symbol's name and not its position ends up in the well.
    for (int i = 0; i < PdmuWellSymbol::symbolCount(); ++i)
        reclassificationCmb->addItem(QIcon(PdmuWellSymbol::pixmap(i, Qt::black, 22)), PdmuWellSymbol::symbolName(i));
    reclassificationCmb->setCurrentIndex(0);
    grid->addWidget(reclassLabel, 1, 0);
    grid->addWidget(reclassificationCmb, 1, 1);
    coordinatesGrb = new QGroupBox(tr("Coordenadas"), box);
    coordinatesGrb->setObjectName(QStringLiteral("coordinatesGrb"));
    grid->addWidget(coordinatesGrb, 2, 0, 1, 2);
    layout->addWidget(box);
    auto *buttons = new QHBoxLayout();
    auto *legend = new QLabel(tr("Campos obrigatórios"), this);
    legend->setObjectName(QStringLiteral("label_3"));
    legend->setStyleSheet(required);
    buttons->addWidget(legend);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    createBtn = new QPushButton(tr("Criar"), this);
    createBtn->setObjectName(QStringLiteral("createBtn"));
    createBtn->setWhatsThis(tr("Cria o poço"));
    cancelBtn = new QPushButton(tr("Cancelar"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setWhatsThis(tr("Cancela a operação e fecha a janela"));
    buttons->addWidget(createBtn);
    buttons->addWidget(cancelBtn);
    layout->addLayout(buttons);

    // The editor starts with the project's own projection as its single spatial reference and one
    // coordinate pair at 0, 0. Without a project root the projection text is empty.
    const QString projection = m_projectRoot ? m_projectRoot->projection() : QString();
    coordEditor = new GeoDataCoordEditorWidget(reclassificationCmb, project ? project->appFolders() : nullptr,
                                               QList<OGRSpatialReference>{spatialReferenceFromWkt(projection)},
                                               coordinatesGrb, {qMakePair(0.0, 0.0)});
    coordEditor->setObjectName(QStringLiteral("coordEditor"));
    embedInGridLayout(coordinatesGrb, coordEditor);
    // Each call puts its second widget right after its first, so the calls have to follow the
    // chain from name to cancel.
    setTabOrder(nameWellLed, reclassificationCmb);
    setTabOrder(reclassificationCmb, createBtn);
    setTabOrder(createBtn, cancelBtn);
    // The button leads to create() and not to accept(), because only create() knows whether the
    // input may close the dialog.
    connect(createBtn, &QPushButton::clicked, this, &CreateWellDlg::create);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

CreateWellDlg::~CreateWellDlg()
{
    CALL_STACK_SCOPE("CreateWellDlg::~CreateWellDlg");
}

void CreateWellDlg::create()
{
    CALL_STACK_SCOPE("CreateWellDlg::create");
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    if (!m_dataManager || !m_projectRoot)
        return;
    // Stored as checked: a name of blanks is no name.
    QString name = nameWellLed->text().trimmed();
    if (name.isEmpty()) {
        dialogs->warning(tr("Erro "), tr("Nome do poço a ser criado não foi definido!"));
        return;
    }
    // A handle whose well can't be reached gives null and is left out. The comparison is
    // case-sensitive: with "Alfa" in the project, "alfa" counts as free.
    QSet<QString> names;
    const QList<PdmWellHandle> handles = m_projectRoot->wells();
    for (const PdmWellHandle &handle : handles) {
        if (const PdmSharedWell well = handle.data())
            names.insert(well->name());
    }
    // A taken name is replaced only if the user agrees to the proposal. On a refusal the typed
    // text stays in the field.
    if (names.contains(name)) {
        const QString proposal = nextNumberedName(names, name);
        const QString text = tr("O poço \"%1\" já existe.\nDeseja alterar o nome do poço a ser criado para: %2?")
                                 .arg(name, proposal);
        if (!dialogs->question(QStringLiteral("CREATECURVEGROUPDLG_AUTONAMECURVEGROUP"), tr("Atenção"), text))
            return;
        name = proposal;
    }
    // Shows the trimmed or renumbered name before the coordinates are checked. If that check
    // fails, the next click starts from the accepted name and doesn't ask about the old one again.
    nameWellLed->setText(name);
    QString coordinates;
    // On failure the string holds the message for the user, not coordinates.
    if (!coordEditor->checkCoordinates(coordinates)) {
        dialogs->warning(tr("Erro"), coordinates);
        return;
    }

    const PdmSharedWell well = m_dataManager->createShared(new PdmWell(name));
    // The flag picks the axis: false is x, true is y. An axis without a value counts as 0, so x =
    // 500 with no y places the well at (500, 0).
    const double x = coordEditor->hasCoordinateValue(false) ? coordEditor->coordinateValue(false) : 0.0;
    const double y = coordEditor->hasCoordinateValue(true) ? coordEditor->coordinateValue(true) : 0.0;
    well->setPos(x, y);
    well->setReclassification(reclassificationCmb->currentText());
    well->setProjection(coordEditor->projectionWkt());
    // Each well made here gets a global attribute group of its own, set before the well is handed
    // to the commands.
    const PdmSharedAttributeGroup global =
        m_dataManager->createShared(new PdmAttributeGroup(tr("Grupo de Atributos Globais")));
    well->setGlobalAttributeGroup(PdmAttributeGroupHandle(global));

    // The origin and the well's addition both receive this command as parent, and only the parent
    // is pushed. That is why the result of the second "new" isn't kept.
    auto *command = new PdmuUndoCommand(tr("Criação de poço"));
    PdmuOriginControl::makeOriginCommand(m_dataManager, well, 2, 7, command);
    new PdmuAddWellCommand(m_dataManager, m_projectRoot, well, command);
    PdmuUndoManager::instance()->pushCommand(command);
    accept();
}
