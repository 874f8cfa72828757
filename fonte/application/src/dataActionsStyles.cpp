// Editing display styles and mapping lithology of the selected item, and opening the marker
// and layer import of a well.

#include "dataActions.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "geoData.h"
#include "importLayerInformationDlg.h"
#include "importMarkerInformation.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmGroupIndexRef.h"
#include "pdmIndex.h"
#include "pdmMarkerBaseObjTypeRef.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmuGeoDataCommands.h"
#include "pdmuSectionCommands.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectTreeItemType.h"

#include <QFileInfo>

#include <memory>

namespace {
// Raster maps keep a gradient, or the path of a style file, as their drawing style.
constexpr int rasterGeometryKind = 4;
}

// Handles exactly one selected item and chooses the editor from its kind. Sections and map data
// are edited here and pushed as undo commands, while curves and curve groups are handed by id to
// the style dialog.
void DataActions::styleTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::styleTriggered");
    const QList<PdmId> ids = idsOf(data);
    if (!m_project || !m_project->dataManager() || ids.size() != 1)
        return;
    PdmDataManager *dm = m_project->dataManager();
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    // Brushes offer the lithology patterns, as the displays draw them.
    LithologyManager *lithology = m_project->lithologyManager();
    // Without a lithology manager the pattern table is null and the style editor is still opened.
    const std::map<std::string, SgPattern *> *patterns = lithology ? lithology->patternTable() : nullptr;
    const int mask = maskOf(data);
    // The mask is compared for equality, so a selection carrying the bits of two kinds matches no
    // branch and nothing happens.
    if (mask == dataItemTypeBit(SectionItemType)) {
        const PdmSharedSection section = dm->typedObject<PdmSection>(ids.first());
        if (!section)
            return;
        const QString oldStyle = section->objectAttribute(QStringLiteral("style")).toString();
        QString newStyle;
        // The undo command is made only if the user accepted and the text really differs, which
        // keeps steps without effect out of the undo list.
        if (dialogs->editStyle(oldStyle, true, false, false, patterns, &newStyle) && newStyle != oldStyle)
            PdmuUndoManager::instance()->pushCommand(new PdmuUpdSectionPropertiesCommand::SetSectionStyle(section, newStyle));
    } else if (mask == dataItemTypeBit(CurveGroupItemType)) {
        const PdmSharedCurveGroup group = dm->typedObject<PdmCurveGroup>(ids.first());
        // The style of a group is the style of its index.
        if (group && group->index())
            dialogs->openDialog(QStringLiteral("PdmStyleDlg"),
                                {QVariant::fromValue(group->index()->id()), QVariant::fromValue<QObject *>(dm)});
    } else if (mask == dataItemTypeBit(CurveItemType)) {
        // The typed lookup only confirms that the id still names a curve; the dialog receives the
        // id and the data manager, not the curve.
        if (dm->typedObject<PdmCurve>(ids.first()))
            dialogs->openDialog(QStringLiteral("PdmStyleDlg"),
                                {QVariant::fromValue(ids.first()), QVariant::fromValue<QObject *>(dm)});
    } else if (mask == dataItemTypeBit(GeoDataItemType)) {
        const PdmSharedGroupIndexRef ref = dm->typedObject<PdmGroupIndexRef>(ids.first());
        GeoData *geoData = m_project->geoData();
        // The reference holds a row number into the map data, so it is checked against the current
        // count before it is used: with 3 rows, only 0 to 2 go on.
        if (!ref || !geoData || ref->row() < 0 || ref->row() >= geoData->count())
            return;
        const int row = ref->row();
        const QString oldStyle = geoData->getDrawingStyleAt(row);
        QString newStyle;
        bool accepted = false;
        if (geoData->getGeomTypeAt(row) == rasterGeometryKind) {
            // When the stored style is the path of an existing file there is no gradient text to
            // edit, so the user is told and the action ends. An empty style, or text that names no
            // file, goes on to the gradient editor.
            if (!oldStyle.isEmpty() && QFileInfo(oldStyle).isFile()) {
                dialogs->warning(tr("Erro..."), tr("O dado de mapa '%1' não possue estilo!").arg(geoData->getNameAt(row)));
                return;
            }
            accepted = dialogs->editGradient(oldStyle, &newStyle);
        } else {
            accepted = dialogs->editStyle(oldStyle, true, true, false, patterns, &newStyle);
        }
        // Both editors meet here, so a cancelled dialog and an unchanged style end the same way,
        // without a command.
        if (!accepted || newStyle == oldStyle)
            return;
        auto *command = new PdmUndoUpdGeoDataCommand::SetDrawingStyle(geoData, ref, newStyle);
        command->appendText(geoData->getNameAt(row));
        PdmuUndoManager::instance()->pushCommand(command);
    }
}

// Builds lithology curves from the first selected curve, using a mapping the user picks by name.
// The results are collected under one undo command, so a single undo takes them all back.
void DataActions::mapLithologyTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::mapLithologyTriggered");
    const QList<PdmId> ids = idsOf(data);
    LithologyManager *lithology = m_project ? m_project->lithologyManager() : nullptr;
    if (ids.isEmpty() || !lithology || !m_project->dataManager())
        return;
    const PdmSharedCurve curve = m_project->dataManager()->typedObject<PdmCurve>(ids.first());
    if (!curve)
        return;
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    QString mapping;
    if (!dialogs->selectLithologyMapping(lithology->mappingNames(), &mapping))
        return;
    auto command = std::make_unique<PdmuUndoCommand>(tr("Mapeamento de litologia"));
    bool bases = true;
    const PdmSharedCurveGroup group = curve->group();
    // The question about tops or bases is put only when the curve's group has a numeric index; for
    // other curves the value stays at bases.
    if (group && group->index() && group->index()->kind() == PdmIndex::NumericKind) {
        const QStringList buttons{tr("Topos"), tr("Bases")};
        // The answer is the position of the button: "Topos" is 0 and gives false, "Bases" is 1 and
        // gives true. Any result other than 0 also counts as bases.
        bases = dialogs->choice(tr("Criação do índice intervalado"),
                                tr("Favor informar se o índice numérico da curva original representa topos ou bases "
                                   "de litologias.\n\nSe eles são topos, o último valor da curva será ignorado. Se eles "
                                   "são bases, o primeiro valor da curva será ignorado."),
                                buttons, 1) != 0;
    }
    QString error;
    lithology->associateLithologyCurves(curve, mapping, bases, &error, command.get(), false);
    // Success is judged by the commands collected, not by the error text, so a message that comes
    // with at least one command is not shown.
    if (command->childCount() > 0) {
        PdmuUndoManager::instance()->pushCommand(command.release());
        return;
    }
    // Nothing was made: say why rather than leave the user guessing.
    if (!error.trimmed().isEmpty())
        dialogs->warning(tr("Aviso"), error.trimmed());
}

// Accepts either a marker type below a well, which also presets the type in the dialog, or the
// well itself. Only the first id is used.
void DataActions::importMarkerTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::importMarkerTriggered");
    const QList<PdmId> ids = idsOf(data);
    if (ids.isEmpty() || !m_project || !m_project->dataManager())
        return;
    PdmDataManager *dm = m_project->dataManager();
    PdmSharedWell well;
    QString presetType;
    // The reference is tried first because it supplies both the well and the type name; otherwise
    // the id is looked up as a well and the preset stays empty.
    if (const auto ref = dm->typedObject<PdmMarkerBaseObjTypeRef>(ids.first())) {
        well = ref->well();
        presetType = ref->typeName();
    } else {
        well = dm->typedObject<PdmWell>(ids.first());
    }
    if (!well)
        return;
    // The dialog is a local object, so it exists only until execDialog returns.
    ImportMarkerInformation dialog(m_project->markerManager(), well, presetType);
    DataActionDialogs::instance()->execDialog(&dialog);
}

// Works like the marker import, but demands exactly one id and lets the item kind in the mask
// decide how that id is read.
void DataActions::importLayerTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::importLayerTriggered");
    const QList<PdmId> ids = idsOf(data);
    if (ids.size() != 1 || !m_project || !m_project->dataManager())
        return;
    PdmDataManager *dm = m_project->dataManager();
    const int mask = maskOf(data);
    PdmSharedWell well;
    QString presetType;
    if (mask == dataItemTypeBit(LayerTypeItemType)) {
        if (const auto ref = dm->typedObject<PdmMarkerBaseObjTypeRef>(ids.first())) {
            well = ref->well();
            presetType = ref->typeName();
        }
    } else if (mask == dataItemTypeBit(LayerRootItemType)) {
        // The id of a layer root is looked up as a well, so the root item is expected to carry its
        // well's id. There is no type to preset in this case.
        well = dm->typedObject<PdmWell>(ids.first());
    }
    // Catches a failed lookup as well as a selection of some other kind, since both leave the well
    // null.
    if (!well)
        return;
    ImportLayerInformationDlg dialog(m_project->markerManager(), well, presetType);
    DataActionDialogs::instance()->execDialog(&dialog);
}
