/*
 * Edits the name, reclassification, projection and coordinates of one or several wells. Loading
 * fills the form from the wells and shows a marker text, m_differentValues, where their values
 * differ; checkProperties() validates the input, and applyProperties() adds to m_command one
 * command for each value that really changed. The marker must never be stored as a value, so the
 * apply step tests for it. Applying does not validate again and relies on the check having passed.
 */
#include "wellPropertiesWidget.h"

#include "callStack.h"
#include "geoData.h"
#include "geoDataCoordEditorWidget.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuTexts.h"
#include "pdmuUpdGeneralPropertiesCommand.h"
#include "pdmuWellCommands.h"
#include "pdmuWellSymbol.h"
#include "project.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSpacerItem>

// The project may be null: the project root is then null too, and checkProperties() skips the
// search for another well of the same name.
WellPropertiesWidget::WellPropertiesWidget(Project *project, const QList<PdmSharedWell> &wells,
                                           PdmuUndoCommand *command, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_project(project), m_projectRoot(project ? project->pdmProject() : PdmSharedProject()),
      m_command(command), m_differentValues(PdmuDifferentValuesText()), m_wells(wells)
{
    CALL_STACK_SCOPE("WellPropertiesWidget::WellPropertiesWidget");
    setObjectName(QStringLiteral("WellPropertiesWidget"));
    setWindowTitle(tr("Form"));
    resize(384, 113);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    auto *form = new QFormLayout();
    auto *nameLabel = new QLabel(tr("Nome:"), this);
    nameLabel->setObjectName(QStringLiteral("label"));
    nameLabel->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    nameLed = new QLineEdit(this);
    nameLed->setObjectName(QStringLiteral("nameLed"));
    form->addRow(nameLabel, nameLed);
    auto *reclassLabel = new QLabel(tr("Reclassificação:"), this);
    reclassLabel->setObjectName(QStringLiteral("label_4"));
    reclassificationCmb = new QComboBox(this);
    reclassificationCmb->setObjectName(QStringLiteral("reclassificationCmb"));
    form->addRow(reclassLabel, reclassificationCmb);
    grid->addLayout(form, 0, 0);
    coordinatesGrb = new QGroupBox(tr("Coordenadas"), this);
    coordinatesGrb->setObjectName(QStringLiteral("coordinatesGrb"));
    grid->addWidget(coordinatesGrb, 1, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    setTabOrder(nameLed, reclassificationCmb);
    // Must come last, since it fills the name field and the combo box and places the coordinate
    // editor inside the group box created above.
    loadProperties();
}

WellPropertiesWidget::~WellPropertiesWidget()
{
    CALL_STACK_SCOPE("WellPropertiesWidget::~WellPropertiesWidget");
}

// Meant to run once per widget: it appends the symbols to the combo box without clearing it and
// creates a new coordinate editor.
void WellPropertiesWidget::loadProperties()
{
    CALL_STACK_SCOPE("WellPropertiesWidget::loadProperties");
    m_spatialRefs.clear();
    for (int i = 0; i < PdmuWellSymbol::symbolCount(); ++i)
        reclassificationCmb->addItem(QIcon(PdmuWellSymbol::pixmap(i, Qt::black, 16)), PdmuWellSymbol::symbolName(i));
    QList<QPair<double, double>> coordinates;
    QSet<QString> reclassifications;
    // Coordinates and projections keep one entry per well, in the order of m_wells, so that index
    // i means the same well in each list. Reclassifications go into a set, where equal values
    // merge and a single entry means the wells agree.
    for (const PdmSharedWell &well : m_wells) {
        coordinates.append(qMakePair(well->x(), well->y()));
        reclassifications.insert(well->reclassification());
        m_spatialRefs.append(well->projection());
    }
    if (m_wells.size() == 1) {
        nameLed->setText(m_wells.first()->name());
    } else {
        nameLed->setText(m_differentValues);
        // One name cannot be given to several wells, so the field only shows the marker.
        nameLed->setReadOnly(true);
    }
    // Taken from the field after it was filled, and used later to tell whether the user changed
    // the name.
    m_initialName = nameLed->text();
    const QString common = PdmuCommonValueText(reclassifications);
    if (common == m_differentValues) {
        // Put in front of the symbols, moving each down one place. It is added only when the wells
        // differ, so that leaving it selected means "keep each well's own value".
        reclassificationCmb->insertItem(0, QIcon(), m_differentValues);
        reclassificationCmb->setCurrentIndex(0);
    } else {
        // A negative index, for a text that matches no symbol, falls back to the first entry
        // instead of leaving the combo box without a selection.
        reclassificationCmb->setCurrentIndex(qMax(0, PdmuWellSymbol::symbolIndex(common)));
    }
    coordEditor = new GeoDataCoordEditorWidget(reclassificationCmb, m_project ? m_project->appFolders() : nullptr,
                                               m_spatialRefs, coordinatesGrb, coordinates);
    coordEditor->setObjectName(QStringLiteral("coordEditor"));
    embedInGridLayout(coordinatesGrb, coordEditor);
}

bool WellPropertiesWidget::checkProperties(QString &error)
{
    CALL_STACK_SCOPE("WellPropertiesWidget::checkProperties");
    const QString header = tr("Falha ao validar propriedades gerais do poço.\n");
    // Trimmed once: what is checked is what is stored.
    const QString name = nameLed->text().trimmed();
    if (name.isEmpty()) {
        error += header + tr("Campos obrigatórios não preenchidos:\n") + tr("   Nome\n");
        return false;
    }
    // Uniqueness matters only for a single well whose name was changed; an unchanged name needs no
    // search in the project.
    if (m_wells.size() == 1 && name != m_initialName && m_projectRoot) {
        QString loadError;
        const PdmSharedWell other = m_projectRoot->wellByName(name, &loadError);
        // Tested before the result, because a failed load may also return no well, and that would
        // wrongly read as "the name is free".
        if (!loadError.isEmpty()) {
            error = header + tr("Impossível definir se o nome do poço é único.\nFalha ao carregar informações do projeto.\n");
            return false;
        }
        // Finding the edited well itself is not a clash; only a different well with that name is.
        if (other && other != m_wells.first()) {
            error = header + tr("Nome inválido: %1\nJá existe outro poço com este mesmo nome.").arg(name);
            return false;
        }
    }
    QString coordinates;
    if (!coordEditor->checkCoordinates(coordinates)) {
        error = header + coordinates;
        return false;
    }
    return true;
}

void WellPropertiesWidget::applyProperties()
{
    CALL_STACK_SCOPE("WellPropertiesWidget::applyProperties");
    const QString reclassification = reclassificationCmb->currentText();
    const QString name = nameLed->text().trimmed();
    // The marker text is refused as a name here, as it stands for "values differ" in this form.
    if (m_wells.size() == 1 && name != m_initialName && name != m_differentValues)
        new PdmuUpdGeneralPropertiesCommand::SetName<PdmSharedWell>(QString(), name, m_wells.first(), m_command);
    const QList<int> codes = coordEditor->referenceCodes();
    const bool hasX = coordEditor->hasCoordinateValue(false);
    const bool hasY = coordEditor->hasCoordinateValue(true);
    for (int i = 0; i < m_wells.size(); ++i) {
        const PdmSharedWell &well = m_wells.at(i);
        // Three cases add no command: the marker is still selected, both old and new texts mean
        // "not informed" though they may be spelled differently, or the text is the same. With
        // wells classed P and Q and Q chosen, only the first gets a command.
        if (reclassification != m_differentValues
            && !(PdmuWellSymbol::isNotInformed(reclassification) && PdmuWellSymbol::isNotInformed(well->reclassification()))
            && reclassification != well->reclassification())
            new PdmuUpdWellPropertiesCommand::SetReclassification(well, reclassification, m_command);
        // The codes are read by well index, so both lists must have one entry per well; otherwise
        // the projections are left alone. A code that is neither clear nor set also adds no
        // command, and clearing stores the text of an empty spatial reference.
        if (codes.size() == m_wells.size() && m_spatialRefs.size() == m_wells.size()) {
            // A stored text is rewritten only when another projection was chosen.
            if (codes.at(i) == GeoDataCoordEditorWidget::ClearReference)
                new PdmuUpdWellPropertiesCommand::SetProjection(well, spatialReferenceToWkt(OGRSpatialReference()),
                                                                m_command);
            else if (codes.at(i) == GeoDataCoordEditorWidget::SetReference)
                new PdmuUpdWellPropertiesCommand::SetProjection(
                    well, spatialReferenceToWkt(coordEditor->spatialReference()), m_command);
        }
        // An axis without a value keeps each well's own coordinate. With x set to 500 and y left
        // open, wells at (100, 200) and (300, 400) move to (500, 200) and (500, 400).
        const double x = hasX ? coordEditor->coordinateValue(false) : well->x();
        const double y = hasY ? coordEditor->coordinateValue(true) : well->y();
        // Both axes go into one command, which is added only if at least one of them differs from
        // the stored position.
        if (x != well->x() || y != well->y())
            new PdmuUpdWellPropertiesCommand::SetPos(well, x, y, m_command);
    }
}
