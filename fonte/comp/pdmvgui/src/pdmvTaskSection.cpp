/*
 * Lets the user draw a section on a map, either a new one or new vertices for an existing one.
 * start() asks for the name, description and style in a dialog, left clicks then collect vertices,
 * and a right click ends the drawing. Each vertex is stored in m_vertices and also passed to
 * m_polyline, which shows the line on screen. stop() turns the result into one undo step through
 * commit() and then clears the state with cancel(), while cancel() alone drops the drawing. A
 * non-null m_polyline is what marks the task as running.
 */
#include "pdmvTaskSection.h"

#include "callStack.h"
#include "geoData.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuSectionCommands.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmvWellGeoSeries.h"
#include "qtOptionalMessageBox.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgStyleEditionBtn.h"
#include "sgTransformation.h"
#include "sgtTaskDrawPolyline.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cstring>

PdmvTaskSection::PdmvTaskSection(SgGraphic *graphic, SgPainter *painter, const PdmSharedProject &project,
                                 PdmDataManager *dataManager, PdmvWellGeoSeries *wellSeries, QWidget *dialogParent)
    : m_graphic(graphic), m_painter(painter), m_project(project), m_dataManager(dataManager),
      m_wellSeries(wellSeries), m_dialogParent(dialogParent), m_dialogParentGiven(dialogParent != nullptr)
{
    CALL_STACK_SCOPE("PdmvTaskSection::PdmvTaskSection");
    // An absent project gives an empty projection text here. start() reads the projection again
    // before drawing.
    m_reference = spatialReferenceFromWkt(m_project ? m_project->projection() : QString());
}

// Vertices not yet committed are dropped. The dialog pointer is already null if a parent widget
// has deleted the dialog, so it is not deleted twice.
PdmvTaskSection::~PdmvTaskSection()
{
    CALL_STACK_SCOPE("PdmvTaskSection::~PdmvTaskSection");
    delete m_polyline;
    delete m_dialog.data();
}

QDialog *PdmvTaskSection::dialog()
{
    return ensureDialog() ? m_dialog.data() : nullptr;
}

// The form widgets are children of the dialog, so they are handed out only while it exists.
QComboBox *PdmvTaskSection::sectionCombo()
{
    return ensureDialog() ? m_combo : nullptr;
}

QTextEdit *PdmvTaskSection::descriptionEdit()
{
    return ensureDialog() ? m_description : nullptr;
}

SgStyleEditionBtn *PdmvTaskSection::styleButton()
{
    return ensureDialog() ? m_styleButton : nullptr;
}

// Built at the first start: most maps never draw a section, and the dialog's style editor is
// costly to build. A dialog whose parent is gone went with it, as it would have if built at once.
bool PdmvTaskSection::ensureDialog()
{
    if (m_dialogBuilt)
        return m_dialog;
    // The flag separates a parent that was destroyed, where no dialog may be built, from one never
    // given, where a dialog without a parent is fine.
    if (m_dialogParentGiven && !m_dialogParent)
        return false;
    // Never cleared again, so a dialog that was destroyed is not rebuilt by a later call.
    m_dialogBuilt = true;
    buildDialog(m_dialogParent.data());
    return m_dialog;
}

void PdmvTaskSection::buildDialog(QWidget *parent)
{
    CALL_STACK_SCOPE("PdmvTaskSection::buildDialog");
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("SectionDlg"));
    dialog->setWindowTitle(tr("Criar/Editar seção via mapa"));
    dialog->resize(471, 191);
    auto *vertical = new QVBoxLayout(dialog);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    int left = 0, top = 0, bottom = 0;
    // Read first so that only the right margin changes and the others keep the layout's values.
    grid->getContentsMargins(&left, &top, nullptr, &bottom);
    grid->setContentsMargins(left, top, 9, bottom);
    vertical->addLayout(grid);
    auto *comboLabel = new QLabel(tr("Seção:"), dialog);
    comboLabel->setObjectName(QStringLiteral("comboBoxLbl"));
    m_combo = new QComboBox(dialog);
    m_combo->setObjectName(QStringLiteral("comboBox"));
    m_combo->setEditable(true);
    auto *descriptionLabel = new QLabel(tr("Descrição:"), dialog);
    descriptionLabel->setObjectName(QStringLiteral("descriptionLbl"));
    m_description = new QTextEdit(dialog);
    m_description->setObjectName(QStringLiteral("descriptionTEd"));
    auto *styleLabel = new QLabel(tr("Estilo:"), dialog);
    styleLabel->setObjectName(QStringLiteral("styleLbl"));
    m_styleButton = new SgStyleEditionBtn(QString(), true, false, false, true, true, nullptr, dialog);
    grid->addWidget(comboLabel, 1, 0);
    grid->addWidget(m_combo, 1, 1);
    grid->addWidget(descriptionLabel, 2, 0);
    grid->addWidget(m_description, 2, 1);
    grid->addWidget(styleLabel, 3, 0);
    grid->addWidget(m_styleButton, 4, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    vertical->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QWidget::setTabOrder(m_combo, m_description);
    QWidget::setTabOrder(m_description, buttons);
    // textActivated follows the user's choice of an entry, so clearing and filling the list in
    // start() does not run fillSectionDlg().
    connect(m_combo, &QComboBox::textActivated, this, &PdmvTaskSection::fillSectionDlg, Qt::UniqueConnection);
    m_dialog = dialog;
}

bool PdmvTaskSection::handlesMode(int mode)
{
    return mode == Kind;
}

bool PdmvTaskSection::canStayUnder(int mode)
{
    // Zooming and scrolling keep the vertices; any other task commits them.
    return SgtTask::isZoomMode(mode);
}

bool PdmvTaskSection::isFinished()
{
    return !m_polyline;
}

void PdmvTaskSection::fillSectionDlg(const QString &name)
{
    CALL_STACK_SCOPE("PdmvTaskSection::fillSectionDlg");
    const PdmSharedSection section = name.isEmpty() || !m_project ? PdmSharedSection() : m_project->sectionByName(name);
    // A name with no section leaves the fields alone, so a description already typed for a new
    // section is kept.
    if (!section)
        return;
    m_description->setPlainText(section->description());
    m_styleButton->updateStyle(section->objectAttribute(QStringLiteral("style")).toString());
}

void PdmvTaskSection::start(int mode)
{
    CALL_STACK_SCOPE("PdmvTaskSection::start");
    // Starting a running task acts as a switch: it ends the drawing and commits it.
    if (m_polyline) {
        stop();
        return;
    }
    // ensureDialog() comes last, so the dialog is not built when something else is missing.
    if (!m_graphic || !m_painter || !m_project || !ensureDialog())
        return;
    m_kind = mode;
    m_polyline = new SgtTaskDrawPolyline(m_graphic, m_painter);
    // Map coordinates may be negative.
    m_polyline->setAllowNegative(true);
    m_polyline->setOpen(true);
    // Refreshed because the projection of the project may have changed since the task was created.
    m_reference = spatialReferenceFromWkt(m_project->projection());
    m_combo->clear();
    m_existingNames.clear();
    // The blank first entry keeps an existing section from being preselected, so the user has to
    // choose or type a name.
    m_combo->addItem(QString());
    for (const PdmSectionHandle &handle : m_project->sections()) {
        const PdmSharedSection section = handle.data();
        if (!section)
            continue;
        m_combo->addItem(section->name());
        // Remembered for the right click, which may end without vertices only when the section
        // already existed.
        m_existingNames.insert(section->name(), section->name());
    }
    while (m_sectionName.isEmpty()) {
        // The dialog may be destroyed while exec() runs, hence the second test. The name is still
        // empty here, so stop() commits nothing and only clears up.
        if (m_dialog->exec() != QDialog::Accepted || !m_dialog) {
            stop();
            return;
        }
        // Trimmed, so a name made of spaces counts as empty and the loop asks again.
        m_sectionName = m_combo->currentText().trimmed();
        m_descriptionText = m_description->toPlainText();
        m_styleText = m_styleButton->styleLuaText();
        if (!m_sectionName.isEmpty()) {
            QtOptionalMessageBox::information(m_dialog->parentWidget(), QStringLiteral("sectionTask"),
                                              tr("Instruções..."),
                                              tr("Clique com o botão esquerdo do mouse para adicionar um vértice e "
                                                 "com o botão direito para finalizar."));
            break;
        }
        QMessageBox::warning(m_dialog->parentWidget(), tr("Aviso..."),
                             tr("Nenhuma seção foi selecionada.\nEscolha uma existente para editá-la, ou dê um novo "
                                "nome para criar uma nova."));
    }
}

SgPlotArea *PdmvTaskSection::mapAreaAt(int x, int y) const
{
    SgArea *area = m_graphic ? m_graphic->areaAt(x, y) : nullptr;
    // The exact class name is what justifies the static_cast; an area reporting another name is
    // treated as outside the map.
    return area && std::strcmp(area->className(), "SgPlotArea") == 0 ? static_cast<SgPlotArea *>(area) : nullptr;
}

void PdmvTaskSection::addVertexAt(int x, int y, bool pressed, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("PdmvTaskSection::addVertexAt");
    SgPlotArea *area = mapAreaAt(x, y);
    // Outside the map there is no place to put a vertex.
    if (!area)
        return;
    // The map's world window over the area's device rectangle (the area's own one is 0 to 1).
    SgAxe *yAxe = nullptr;
    // Takes the first axis that is not the x axis, so the order of the axes decides when there are
    // several.
    for (SgAxe *axe : area->axes())
        if (axe && axe != area->xAxe() && !yAxe)
            yAxe = axe;
    SgTransformation world;
    world.copyDeviceRect(*area->transformation());
    SgPlotArea::updateTransformationFromAxes(area->xAxe(), yAxe, &world, false);
    // The painter converts between pixels and map coordinates with this transformation until the
    // pop below. It points to a local variable, so the function must not return in between.
    m_painter->pushTransformation(&world);
    int px = x, py = y;
    PdmSectionVertex vertex;
    int index = -1;
    PdmSharedWell well;
    // A click on a well snaps to it. The index is checked against the names before use, and -1
    // means that no well was hit.
    if (m_wellSeries && m_wellSeries->pickPoints(m_painter, x, y, 0, &index) && index >= 0
        && index < m_wellSeries->names.size())
        well = m_project->wellByName(m_wellSeries->names.at(index));
    double wx = 0, wy = 0;
    // A well that cannot be placed in the map's projection falls through to a free vertex at the
    // clicked point.
    if (well && GeoData::wellPositionIn(well, m_reference, &wx, &wy)) {
        // The vertex keeps the well's own coordinates and projection; the converted position
        // serves only to move the drawn point from the click onto the well.
        vertex = PdmSectionVertex(well->x(), well->y(), well->name(), well->projection(), PdmWellHandle(well));
        m_painter->toPixels(wx, wy, &px, &py);
    } else {
        m_painter->fromPixels(x, y, &wx, &wy);
        // Numbered by position in the whole list, wells included: after two vertices of either
        // kind, the next free one gets number 3.
        vertex = PdmSectionVertex(wx, wy, tr("Vértice %1").arg(m_vertices.size() + 1), m_project->projection());
    }
    m_painter->popTransformation();
    m_vertices << vertex;
    // Sent for each stored vertex, so the line on screen and m_vertices stay in step. It takes
    // pixels, which for a well are those of the well.
    m_polyline->mouseButtonEvent(px, py, 0, pressed, shift, ctrl, alt);
}

void PdmvTaskSection::mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("PdmvTaskSection::mouseButtonEvent");
    if (!m_polyline || !pressed)
        return;
    // Button 0 is the left one and button 2 the right one, as the instructions shown at the start
    // say.
    if (button == 0) {
        addVertexAt(x, y, pressed, shift, ctrl, alt);
        return;
    }
    if (button != 2)
        return;
    // A new section needs at least one vertex. An existing one may end with none, which changes
    // just its description or style.
    if (m_vertices.isEmpty() && !m_existingNames.contains(m_sectionName)) {
        QMessageBox::warning(m_dialog, tr("Aviso..."),
                             tr("Seção não tem nenhum vértice. Por favor, adicione um vértice no mínimo."));
        return;
    }
    stop();
}

void PdmvTaskSection::mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt)
{
    if (m_polyline)
        m_polyline->mouseMoveEvent(x, y, shift, ctrl, alt);
}

void PdmvTaskSection::commit()
{
    CALL_STACK_SCOPE("PdmvTaskSection::commit");
    if (m_sectionName.isEmpty() || !m_project || !m_dataManager)
        return;
    // Looked up now: a section undone while it was being drawn is created again.
    const PdmSharedSection existing = m_project->sectionByName(m_sectionName);
    if (!existing) {
        if (m_vertices.isEmpty())
            return;
        // The section is filled in completely before the add command receives it.
        const PdmSharedSection section = m_dataManager->createShared(new PdmSection(m_project, m_sectionName));
        section->setDescription(m_descriptionText);
        section->addObjectAttribute(QStringLiteral("style"), QVariant(m_styleText));
        section->setVertexList(m_vertices);
        // Both commands share one parent, so creating the section and recording its origin are
        // undone together.
        auto *parent = new PdmuUndoCommand(tr("Criação da seção"));
        new PdmuAddSectionCommand(m_dataManager, m_project, section, parent);
        PdmuOriginControl::makeOriginCommand(m_dataManager, section, 2, 7, parent);
        PdmuUndoManager::instance()->pushCommand(parent);
        return;
    }
    auto *parent = new PdmuUndoCommand(tr("Edição da seção"));
    // An empty or unchanged value creates no command, so clearing the description in the dialog
    // keeps the old one.
    if (!m_descriptionText.isEmpty() && m_descriptionText != existing->description())
        new PdmuUpdSectionPropertiesCommand::SetSectionDescription(existing, m_descriptionText, parent);
    if (!m_styleText.isEmpty() && m_styleText != existing->objectAttribute(QStringLiteral("style")).toString())
        new PdmuUpdSectionPropertiesCommand::SetSectionStyle(existing, m_styleText, parent);
    // The drawn vertices replace the whole list instead of extending it. Drawing none keeps the
    // old list.
    if (!m_vertices.isEmpty() && m_vertices != existing->vertices())
        new PdmuUpdSectionPropertiesCommand::SetSectionVertexList(existing, m_vertices, parent);
    // Without a real change there is no undo step, and the unused parent has to be deleted here.
    if (parent->childCount() > 0)
        PdmuUndoManager::instance()->pushCommand(parent);
    else
        delete parent;
}

void PdmvTaskSection::stop()
{
    CALL_STACK_SCOPE("PdmvTaskSection::stop");
    // Must come first, because cancel() clears the name, texts and vertices that commit() reads.
    commit();
    cancel();
}

void PdmvTaskSection::cancel()
{
    CALL_STACK_SCOPE("PdmvTaskSection::cancel");
    // The rubber band leaves the screen with the task.
    if (m_polyline)
        m_polyline->reset();
    delete m_polyline;
    // Set to null so that isFinished() reports the end and the next start() begins a new drawing.
    m_polyline = nullptr;
    m_sectionName.clear();
    m_descriptionText.clear();
    m_styleText.clear();
    m_vertices.clear();
    m_kind = 0;
}

// Leaves a running drawing as it is; cancel() is the call that discards it.
void PdmvTaskSection::reset()
{
}

void PdmvTaskSection::mouseDoubleClickEvent(int, int, int, bool, bool, bool)
{
}

void PdmvTaskSection::wheelEvent(int, int, int, bool, bool, bool)
{
}

void PdmvTaskSection::keyPressEvent(int, bool, bool, bool)
{
}

void PdmvTaskSection::draw(bool)
{
    // Does nothing unless a drawing is running, since the line is all this task puts on screen.
    if (m_polyline)
        m_polyline->redraw();
}

// The collected vertices hold coordinates, not pixels, so a new size does not change them.
void PdmvTaskSection::resized()
{
}
