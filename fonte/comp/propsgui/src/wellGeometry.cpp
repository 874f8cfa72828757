/*
 * Shows a well's geometry in six read-only fields, three for the trajectory and three for the
 * vertical geometry, and lets the user pick a curve for each or generate the vertical ones.
 * Choices are held in m_trajectory and m_vertical, and the page writes them to the well only when
 * apply() builds the undo commands. Curves from a generation are tracked in m_generated until they
 * are either applied or dropped. Row numbers tie everything together: keys, labels, fields and
 * buttons are arrays in the same row order.
 */
#include "wellGeometry.h"

#include "callStack.h"
#include "generateVerticalGeometryDlg.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmuAddCommands.h"
#include "project.h"
#include "uniqueNameGenerator.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSpacerItem>

namespace {

// A function-local static, so one chooser serves every page in the process and stays set until it
// is replaced. When it is set, chooseCurve() uses it and ignores the dialog chooser.
WellGeometry::DataChooser &wellGeometryChooserSlot()
{
    static WellGeometry::DataChooser chooser;
    return chooser;
}

WellGeometry::DialogChooser &wellGeometryDialogSlot()
{
    static WellGeometry::DialogChooser chooser;
    return chooser;
}

// The order must stay that of the rows in the constructor's label and name tables. m_oldValues is
// filled and read back by the same positions.
const QString *wellGeometryKeys()
{
    static const QString keys[WellGeometry::RowCount] = {PdmWell::measuredDepthKey(), PdmWell::azimuthKey(),
                                                          PdmWell::inclinationKey(), PdmWell::verticalDepthKey(),
                                                          PdmWell::northingKey(), PdmWell::eastingKey()};
    return keys;
}

} // namespace

// Building the command also carries it out: the old attributes are saved first and then doRedo()
// writes the new geometry. Reversing these steps would save the new values as the old ones.
WellGeometry::SetGeometryCommand::SetGeometryCommand(const PdmSharedWell &well,
                                                     const PdmWell::GeometryCurves &trajectory,
                                                     const PdmWell::GeometryCurvesNamed &vertical,
                                                     PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent), m_well(well), m_trajectory(trajectory), m_vertical(vertical)
{
    CALL_STACK_SCOPE("WellGeometry::SetGeometryCommand::SetGeometryCommand");
    for (int row = 0; row < RowCount; ++row) {
        const QString &key = wellGeometryKeys()[row];
        // An invalid QVariant marks an attribute the well did not have, so undo() can tell "remove
        // it" from "put the old value back".
        m_oldValues.append(m_well->hasObjectAttribute(key) ? m_well->objectAttribute(key) : QVariant());
    }
    doRedo(true);
}

// Both sets are written whole, even when only one row was edited. The untouched rows carry the
// values the page loaded from the well.
void WellGeometry::SetGeometryCommand::doRedo(bool)
{
    CALL_STACK_SCOPE("WellGeometry::SetGeometryCommand::doRedo");
    m_well->setTrajectoryData(m_trajectory);
    m_well->setVerticalGeometry(m_vertical);
}

// Goes around the geometry setters and restores the raw attributes one by one. The geometry type
// is therefore brought up to date once, after all six are back in place.
void WellGeometry::SetGeometryCommand::undo()
{
    CALL_STACK_SCOPE("WellGeometry::SetGeometryCommand::undo");
    for (int row = 0; row < RowCount; ++row) {
        const QString &key = wellGeometryKeys()[row];
        if (m_oldValues.at(row).isValid())
            m_well->addObjectAttribute(key, m_oldValues.at(row));
        else
            m_well->removeObjectAttribute(key);
    }
    m_well->updateGeometryType();
}

// Works on copies of the well's two geometry sets, so picks can be made and abandoned freely.
// Without a well the sets stay empty, and without a project there is no data manager, which makes
// chooseCurve() return without effect.
WellGeometry::WellGeometry(Project *project, const PdmSharedWell &well, QWidget *parent)
    : QWidget(parent), m_project(project), m_well(well),
      m_dataManager(project ? project->dataManager() : nullptr)
{
    CALL_STACK_SCOPE("WellGeometry::WellGeometry");
    setObjectName(QStringLiteral("WellGeometry"));
    if (m_well) {
        m_trajectory = m_well->trajectoryData();
        m_vertical = m_well->verticalGeometry();
    }
    const QString labels[RowCount] = {tr("Profundidade medida:"), tr("Azimute:"), tr("Inclinação:"),
                                      tr("Profundidade vertical:"), tr("Norte:"), tr("Leste:")};
    static const char *const names[RowCount] = {"measuredDepth", "azimuth", "inclination",
                                                "verticalDepth", "northing", "easting"};
    auto *grid = new QGridLayout(this);
    QGroupBox *boxes[2] = {new QGroupBox(tr("Trajetória"), this), new QGroupBox(tr("Geometria vertical"), this)};
    boxes[0]->setObjectName(QStringLiteral("trajectoryGrb"));
    boxes[1]->setObjectName(QStringLiteral("verticalGeometryGrb"));
    for (int row = 0; row < RowCount; ++row) {
        QGroupBox *box = boxes[row / 3];
        // The first row of each box creates its layout and the next two find it there. The
        // static_cast holds because no other kind of layout is given to these boxes.
        auto *layout = box->layout() ? static_cast<QGridLayout *>(box->layout()) : new QGridLayout(box);
        auto *label = new QLabel(labels[row], box);
        fields[row] = new QLineEdit(box);
        fields[row]->setObjectName(QString::fromLatin1(names[row]) + QStringLiteral("Led"));
        fields[row]->setReadOnly(true);
        chooseButtons[row] = new QPushButton(box);
        chooseButtons[row]->setObjectName(QString::fromLatin1(names[row]) + QStringLiteral("Btn"));
        chooseButtons[row]->setIcon(QIcon(QStringLiteral(":/project/icons/projectDir.png")));
        layout->addWidget(label, row % 3, 0);
        layout->addWidget(fields[row], row % 3, 1);
        layout->addWidget(chooseButtons[row], row % 3, 2);
        // The row is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(chooseButtons[row], &QPushButton::clicked, this, [this, row]() { chooseCurve(row); });
    }
    grid->addWidget(boxes[0], 0, 0, 1, 2);
    grid->addWidget(boxes[1], 1, 0, 1, 2);
    generateBtn = new QPushButton(tr("Gerar geometria vertical..."), this);
    generateBtn->setObjectName(QStringLiteral("generateBtn"));
    grid->addWidget(generateBtn, 2, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    connect(generateBtn, &QPushButton::clicked, this, &WellGeometry::generate);
    refreshFields();
}

// Closing the page without applying ends here with the generated curves still listed. Those
// already applied have been taken off the list by apply().
WellGeometry::~WellGeometry()
{
    CALL_STACK_SCOPE("WellGeometry::~WellGeometry");
    dropGenerated();
}

void WellGeometry::dropGenerated()
{
    CALL_STACK_SCOPE("WellGeometry::dropGenerated");
    // Curves of a generation that was not applied belong to nothing: they leave the registry.
    if (m_dataManager) {
        for (const PdmSharedNumericCurve &curve : std::as_const(m_generated)) {
            if (curve)
                m_dataManager->removeObject(curve);
        }
    }
    m_generated.clear();
}

void WellGeometry::setDataChooser(const DataChooser &chooser)
{
    CALL_STACK_SCOPE("WellGeometry::setDataChooser");
    wellGeometryChooserSlot() = chooser;
}

void WellGeometry::setDialogChooser(const DialogChooser &chooser)
{
    CALL_STACK_SCOPE("WellGeometry::setDialogChooser");
    wellGeometryDialogSlot() = chooser;
}

// A curve takes precedence over an index, and the suffix tells the user that the depth comes from
// an index. With neither, the field is blank.
QString WellGeometry::objectText(const PdmSharedNumericCurve &curve, const PdmSharedNumericIndex &index)
{
    CALL_STACK_SCOPE("WellGeometry::objectText");
    if (curve)
        return curve->name();
    return index ? index->name() + QStringLiteral(" [Index]") : QString();
}

void WellGeometry::refreshFields()
{
    CALL_STACK_SCOPE("WellGeometry::refreshFields");
    fields[MeasuredDepthRow]->setText(objectText(m_trajectory.measuredDepth, m_trajectory.index));
    fields[AzimuthRow]->setText(objectText(m_trajectory.azimuth, {}));
    fields[InclinationRow]->setText(objectText(m_trajectory.inclination, {}));
    fields[VerticalDepthRow]->setText(objectText(m_vertical.verticalDepth, m_vertical.index));
    fields[NorthingRow]->setText(objectText(m_vertical.northing, {}));
    fields[EastingRow]->setText(objectText(m_vertical.easting, {}));
}

// Cancelling, or a result with neither a vertical depth nor an index, leaves the page as it was.
// Otherwise the trajectory is also replaced, by the sources the dialog used, so that both sets
// match.
void WellGeometry::generate()
{
    CALL_STACK_SCOPE("WellGeometry::generate");
    GenerateVerticalGeometryDlg dialog(m_well, m_dataManager, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PdmWell::GeometryCurvesNamed generated = dialog.generatedGeometry();
    if (!generated.verticalDepth && !generated.index)
        return;
    // An earlier generation that was not applied is discarded before m_generated is overwritten;
    // afterwards nothing would remember those curves and they would stay in the registry.
    dropGenerated();
    m_vertical = generated;
    m_trajectory = dialog.geometrySources();
    m_group = dialog.geometryGroup();
    // Entries may be null when the generation gave no such curve; dropGenerated() and apply() both
    // skip them.
    m_generated = {generated.verticalDepth, generated.northing, generated.easting};
    m_changed = true;
    refreshFields();
}

// Nothing in the page changes until the pick has passed each check, so a refused or abandoned
// choice keeps the previous curve.
void WellGeometry::chooseCurve(int row)
{
    CALL_STACK_SCOPE("WellGeometry::chooseCurve");
    const QString what[RowCount] = {tr("profundidade medida"), tr("azimute"), tr("inclinação"),
                                    tr("profundidade vertical"), tr("norte"), tr("leste")};
    const QString title = tr("Seleção de curva de geometria.");
    const QString description = tr("Seleciona a curva de %1 do poço.").arg(what[row]);
    const QStringList restrictions{QStringLiteral("Curve{NumericDataCurve}1"),
                                   QStringLiteral("CurveGroup{NumericDataGroup}1")};
    QVariantList chosen;
    if (wellGeometryChooserSlot()) {
        chosen = wellGeometryChooserSlot()(this, title, description, restrictions);
    } else if (wellGeometryDialogSlot()) {
        chosen = wellGeometryDialogSlot()(m_project, this, title, description, restrictions);
    }
    // The chooser answers with a list whose third entry is the id of the chosen object. A shorter
    // list, including the empty one left when no chooser is set, counts as no choice and shows no
    // message.
    if (chosen.size() < 3 || !m_dataManager)
        return;
    const PdmSharedObject object = m_dataManager->typedObject<PdmObject>(chosen.at(2).value<PdmId>());
    PdmSharedNumericCurve curve = pdmCast<PdmNumericCurve>(object);
    PdmSharedNumericIndex index;
    // Choosing a curve group stands for choosing its index, which can serve as a depth.
    if (const auto group = object.objectCast<PdmCurveGroup>())
        index = pdmCast<PdmNumericIndex>(group->index());
    // Only the two depth rows accept an index. A group picked for the azimuth loses its index
    // here, has no curve either, and is refused just below.
    const bool depthRow = row == MeasuredDepthRow || row == VerticalDepthRow;
    if (!depthRow)
        index.clear();
    if (!curve && !index) {
        QMessageBox::critical(this, tr("Erro"), tr("A curva selecionada não é compatível."));
        return;
    }
    // The well keeps the references by identity among its own curves and indexes.
    const PdmSharedCurveGroup owner = curve ? curve->group() : index->group();
    if (!owner || owner->well() != m_well) {
        QMessageBox::critical(this, tr("Erro"), tr("A curva selecionada não pertence a este poço."));
        return;
    }
    switch (row) {
    case MeasuredDepthRow:
        m_trajectory.measuredDepth = curve;
        // Curve and index exclude each other. Picking a group for measured depth sets the index
        // and leaves the curve null; picking a curve later clears the index again.
        m_trajectory.index = curve ? PdmSharedNumericIndex() : index;
        break;
    case AzimuthRow:
        m_trajectory.azimuth = curve;
        break;
    case InclinationRow:
        m_trajectory.inclination = curve;
        break;
    case VerticalDepthRow:
        m_vertical.verticalDepth = curve;
        m_vertical.index = curve ? PdmSharedNumericIndex() : index;
        break;
    case NorthingRow:
        m_vertical.northing = curve;
        break;
    default:
        m_vertical.easting = curve;
        break;
    }
    m_changed = true;
    refreshFields();
}

// Adds the pending edits to parent as child commands, and adds none when nothing changed since the
// last call.
void WellGeometry::apply(PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("WellGeometry::apply");
    if (!m_changed || !m_well)
        return;
    if (m_group) {
        QSet<QString> used;
        for (const QString &name : m_group->curveNames())
            used.insert(name);
        // Iterates over a copy because the loop removes entries from m_generated.
        const QList<PdmSharedNumericCurve> generated = m_generated;
        for (const PdmSharedNumericCurve &curve : generated) {
            // A generated curve the user replaced by hand stays out of the group (and leaves the
            // registry with the page).
            if (!curve || (curve != m_vertical.verticalDepth && curve != m_vertical.northing
                           && curve != m_vertical.easting))
                continue;
            // Two generations in the same group may yield equal names, so the name is made unique
            // against those already there before the curve joins the group.
            curve->setName(makeUniqueName(used, curve->name()));
            new PdmuAddCurveCommand(m_dataManager, m_group, curve, parent);
            // Once handed to the add command the curve must leave the list, or the page's
            // destructor would remove a curve the well now uses.
            m_generated.removeAll(curve);
        }
    }
    // Comes after the add commands, so that generated curves are given their group before the well
    // is made to refer to them.
    new SetGeometryCommand(m_well, m_trajectory, m_vertical, parent);
    m_changed = false;
}
