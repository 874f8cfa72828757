/*
 * Shows and edits the name and the coordinate reference of one or more geographic data items. The
 * constructor builds the form and loads the current values; the Ok button leads to okRequested,
 * which runs checkData first and keeps the dialog open when that fails. Accepted changes become
 * children of one undo command, pushed to the undo manager as a single step. The item list, the
 * projection texts and the codes of the coordinate editor are matched by index, so their order has
 * to stay the same.
 */
#include "geoDataPropertiesDlg.h"

#include "callStack.h"
#include "geoData.h"
#include "geoDataCoordEditorWidget.h"
#include "pdmGroupIndexRef.h"
#include "pdmuGeoDataCommands.h"
#include "pdmuTexts.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

GeoDataPropertiesDlg::GeoDataPropertiesDlg(GeoData *geoData, const QList<PdmSharedGroupIndexRef> &items,
                                           PdmfmAppFolders *appFolders, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_geoData(geoData), m_items(items)
{
    CALL_STACK_SCOPE("GeoDataPropertiesDlg::GeoDataPropertiesDlg");
    setObjectName(QStringLiteral("GeoDataPropertiesDlg"));
    resize(403, 110);
    setWindowTitle(tr("Propiedades"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    auto *nameRow = new QHBoxLayout();
    nameRow->setObjectName(QStringLiteral("horizontalLayout"));
    auto *label = new QLabel(tr("Nome:"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    geoDataNameLed = new QLineEdit(this);
    geoDataNameLed->setObjectName(QStringLiteral("geoDataNameLed"));
    nameRow->addWidget(label);
    nameRow->addWidget(geoDataNameLed);
    grid->addLayout(nameRow, 0, 0);
    coordinatesGrb = new QGroupBox(tr("Coordenadas"), this);
    coordinatesGrb->setObjectName(QStringLiteral("coordinatesGrb"));
    grid->addWidget(coordinatesGrb, 1, 0);
    auto *buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Legend of the form: it has the same blue as the name label, which marks that field as
    // mandatory.
    auto *required = new QLabel(tr("Campos obrigatórios"), this);
    required->setObjectName(QStringLiteral("label_2"));
    required->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    buttons->addWidget(required);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okBtn = new QPushButton(tr("Ok"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    okBtn->setWhatsThis(tr("Cria o poço"));
    cancelBtn = new QPushButton(tr("Cancelar"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setWhatsThis(tr("Cancela a operação e fecha a janela"));
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    grid->addLayout(buttons, 2, 0);
    setTabOrder(geoDataNameLed, okBtn);
    setTabOrder(okBtn, cancelBtn);

    // Has to run before the coordinate editor is created, since the editor receives these texts.
    // Without a GeoData the list stays empty.
    if (m_geoData)
        m_itemReferences = m_geoData->projectionTextsOf(m_items);
    // Covers one item and also an empty list. QList::value(0) gives a default-constructed
    // reference for an empty list, so the test on first ends in an empty name instead of an
    // out-of-range access.
    if (m_items.size() < 2) {
        const PdmSharedGroupIndexRef first = m_items.value(0);
        geoDataNameLed->setText(m_geoData && first ? m_geoData->getNameAt(first->row()) : QString());
    } else {
        geoDataNameLed->setText(PdmuDifferentValuesText());
        geoDataNameLed->setReadOnly(true);
    }
    // Kept to tell an edited name from the loaded one. Without it checkData would find the item's
    // own name in allNames and refuse an unchanged name as a duplicate.
    m_loadedName = geoDataNameLed->text();
    m_coordEditor = new GeoDataCoordEditorWidget(geoDataNameLed, appFolders, m_itemReferences, coordinatesGrb);
    m_coordEditor->setObjectName(QStringLiteral("coordEditor"));
    embedInGridLayout(coordinatesGrb, m_coordEditor);
    connect(okBtn, &QPushButton::clicked, this, &GeoDataPropertiesDlg::okRequested);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

GeoDataPropertiesDlg::~GeoDataPropertiesDlg()
{
    CALL_STACK_SCOPE("GeoDataPropertiesDlg::~GeoDataPropertiesDlg");
}

// Stops at the first failed test and puts its reason in message: empty name, name in use, then the
// coordinate editor's own check. Blanks around the name are dropped first, so a name made of
// spaces counts as empty.
bool GeoDataPropertiesDlg::checkData(QString &message)
{
    CALL_STACK_SCOPE("GeoDataPropertiesDlg::checkData");
    const QString name = geoDataNameLed->text().trimmed();
    if (name.isEmpty()) {
        message = tr("Campos obrigatórios não preenchidos:\n") + tr("   Nome\n");
        return false;
    }
    if (m_items.size() == 1 && name != m_loadedName && m_geoData && m_geoData->allNames().contains(name)) {
        message = tr("Nome inválido: %1\nJá existe outro dado geográfico com este mesmo nome.").arg(name);
        return false;
    }
    return m_coordEditor->checkCoordinates(message);
}

void GeoDataPropertiesDlg::okRequested()
{
    CALL_STACK_SCOPE("GeoDataPropertiesDlg::okRequested");
    QString message;
    if (!checkData(message)) {
        QMessageBox::warning(this, tr("Erro validando dados."), message, QMessageBox::Ok);
        return;
    }
    // Nothing to write to, so the dialog closes as accepted without creating a command.
    if (!m_geoData || m_items.isEmpty()) {
        accept();
        return;
    }
    auto *command = new PdmuUndoCommand(tr("Alteração de propriedades"));
    const QString name = geoDataNameLed->text().trimmed();
    if (m_items.size() == 1 && name != m_loadedName && name != PdmuDifferentValuesText())
        new PdmUndoUpdGeoDataCommand::SetName(m_geoData, m_items.first(), name, command);
    const QList<int> codes = m_coordEditor->referenceCodes();
    const bool projectionChanged = std::any_of(codes.cbegin(), codes.cend(), [](int code) { return code != 0; });
    // The codes are applied by index, so all three lists must have the same length. With 3 items
    // and 2 projection texts the loop is skipped, and the user is warned if some code is not 0. A
    // rename added above stays in the command either way.
    if (m_items.size() == m_itemReferences.size() && m_items.size() == codes.size()) {
        for (int i = 0; i < m_items.size(); ++i) {
            if (codes.at(i) == GeoDataCoordEditorWidget::ClearReference)
                new PdmUndoUpdGeoDataCommand::SetProjection(m_geoData, m_items.at(i), QString(), command);
            else if (codes.at(i) == GeoDataCoordEditorWidget::SetReference)
                new PdmUndoUpdGeoDataCommand::SetProjection(
                    m_geoData, m_items.at(i), spatialReferenceToWkt(m_coordEditor->spatialReference()), command);
        }
    } else if (projectionChanged) {
        // A data set whose row is gone: no projection changes at all, and the user is told.
        QMessageBox::warning(this, tr("Aviso"),
                             tr("Um dos dados geográficos selecionados não foi encontrado no projeto. A projeção "
                                "não foi alterada."),
                             QMessageBox::Ok);
    }
    // A command without children would be an undo step that changes nothing, so it is deleted here
    // instead of pushed. The step's text names the first item, followed by " e outros" when
    // several are selected.
    if (command->childCount() > 0) {
        const PdmSharedGroupIndexRef first = m_items.first();
        command->appendText(m_geoData->getNameAt(first ? first->row() : -1) +
                            (m_items.size() > 1 ? tr(" e outros") : QString()));
        PdmuUndoManager::instance()->pushCommand(command);
    } else {
        delete command;
    }
    accept();
}
