/*
 * Presents one curve as a tree node whose name, tip and semantic are read live from the shared
 * curve. The constructor turns the curve's type and semantic into tags, which the dock's menu
 * table matches against the selection. Signals from the curve keep the node current: a semantic
 * change swaps the tag, a rename notifies the model. Renames made through the node itself pass
 * through the undo manager, with a flag that suppresses the echo.
 */
#include "projectTreeCurveItem.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmSemantic.h"
#include "pdmuTexts.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdGeneralPropertiesCommand.h"
#include "projectTreeModel.h"

#include <QStringList>

ProjectTreeCurveItem::ProjectTreeCurveItem(const PdmSharedCurve &curve, ProjectTreeModel *model,
                                           ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_curve(curve)
{
    CALL_STACK_SCOPE("ProjectTreeCurveItem::ProjectTreeCurveItem");
    // Type tags are given only to curves below a "DataGroup" node, so a curve shown under another
    // kind of parent, or without one, does not match menu entries that ask for those tags.
    if (parent && parent->itemType() == CurveGroupItemType && parent->hasTag(QStringLiteral("DataGroup"))) {
        addTag(QStringLiteral("DataCurve"));
        switch (curve->type()) {
        case PdmCurve::NumericCurveType:
            addTag(QStringLiteral("NumericDataCurve"));
            // Shared by numeric and multiple curves, so that one menu row, such as merging, can
            // cover both types. Scripted curves share only "RealDataCurve" with them.
            addTag(QStringLiteral("NumOrMultDataCurve"));
            addTag(QStringLiteral("RealDataCurve"));
            break;
        case PdmCurve::TextCurveType:
            addTag(QStringLiteral("TextDataCurve"));
            break;
        case PdmCurve::ScriptedNumericCurveType:
            addTag(QStringLiteral("ScriptedDataCurve"));
            addTag(QStringLiteral("RealDataCurve"));
            break;
        case PdmCurve::MultipleNumericCurveType:
            addTag(QStringLiteral("MultipleDataCurve"));
            addTag(QStringLiteral("NumOrMultDataCurve"));
            addTag(QStringLiteral("RealDataCurve"));
            break;
        default:
            break;
        }
    }
    // Done outside the parent check: the semantic's tag applies wherever the curve is shown.
    if (const PdmSharedSemantic semantic = curve->semantic())
        addTag(semantic->tag());
    connect(curve.data(), &PdmCurve::semanticChanged, this, &ProjectTreeCurveItem::semanticChanged);
    connect(curve.data(), &PdmCurve::nameChanged, this, &ProjectTreeCurveItem::nameChanged);
}

int ProjectTreeCurveItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeCurveItem::itemType");
    return CurveItemType;
}

QString ProjectTreeCurveItem::text() const
{
    CALL_STACK_SCOPE("ProjectTreeCurveItem::text");
    return m_curve->name();
}

// Each branch builds its unit text and then the semantic line, which carries its own leading
// newline. The static casts rely on type() agreeing with the concrete class, so a new curve type
// needs its own case.
QString ProjectTreeCurveItem::toolTip() const
{
    CALL_STACK_SCOPE("ProjectTreeCurveItem::toolTip");
    QString tip;
    const PdmSharedSemantic semantic = m_curve->semantic();
    const QString semanticLine = semantic ? tr("\nSemântica: %1").arg(semantic->displayName()) : QString();
    switch (m_curve->type()) {
    case PdmCurve::NumericCurveType: {
        const QString symbol = static_cast<PdmNumericCurve *>(m_curve.data())->unit().symbol();
        if (!symbol.isEmpty())
            tip = tr("Unidade: %2").arg(symbol);
        tip += semanticLine;
        break;
    }
    case PdmCurve::TextCurveType:
        tip = semanticLine;
        break;
    case PdmCurve::ScriptedNumericCurveType: {
        const QString symbol = static_cast<PdmScriptedNumericCurve *>(m_curve.data())->unit().symbol();
        if (!symbol.isEmpty())
            tip = tr("Unidade: %1").arg(symbol);
        tip += semanticLine;
        break;
    }
    case PdmCurve::MultipleNumericCurveType: {
        auto *multiple = static_cast<PdmMultipleNumericCurve *>(m_curve.data());
        QStringList symbols;
        // One symbol per dimension, in dimension order. Two dimensions in "m" and "s" give
        // "Unidade: m, s"; an empty symbol still takes its place, so the positions continue to
        // match the dimensions.
        for (int d = 0; d < multiple->dimensions(); ++d)
            symbols << multiple->unit(d).symbol();
        tip = tr("Unidade:");
        if (!symbols.isEmpty())
            tip += QLatin1Char(' ') + symbols.join(QLatin1String(", "));
        tip += semanticLine;
        break;
    }
    default:
        // Leaves before the description is added, so a curve of another type has no tip even if it
        // is described.
        return QString();
    }
    if (!m_curve->description().isEmpty())
        tip += tr("\nDescrição: %1").arg(m_curve->description());
    return tip;
}

// An unchanged name counts as success and creates no undo entry. Otherwise the result is that of
// the push, so the caller learns whether the rename took effect.
bool ProjectTreeCurveItem::setName(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeCurveItem::setName");
    if (name == m_curve->name())
        return true;
    // Silences nameChanged for signals delivered during the push; it is cleared on success and
    // refusal alike.
    m_renaming = true;
    auto *command = new PdmuUpdGeneralPropertiesCommand::SetName<PdmSharedCurve>(tr("Renomeação de curva"),
                                                                                 name, m_curve);
    command->appendText(tr("em %1").arg(PdmuCurveGroupFullName(m_curve->group())));
    // Refused (a catalogue's column): the item keeps its name.
    const bool renamed = PdmuUndoManager::instance()->pushCommand(command);
    m_renaming = false;
    return renamed;
}

QSharedPointer<PdmBaseObject> ProjectTreeCurveItem::pdmObject() const
{
    CALL_STACK_SCOPE("ProjectTreeCurveItem::pdmObject");
    return m_curve;
}

PdmSharedCurve ProjectTreeCurveItem::curve() const
{
    CALL_STACK_SCOPE("ProjectTreeCurveItem::curve");
    return m_curve;
}

void ProjectTreeCurveItem::nameChanged(const QString &)
{
    CALL_STACK_SCOPE("ProjectTreeCurveItem::nameChanged");
    // Only renames that did not start in setName are reported to the model, for instance one made
    // while another view edits the same curve.
    if (!m_renaming)
        m_model->itemChanged(this);
}

// The old tag has to come from the signal's argument, since the curve is asked only for its
// current semantic. Either side may be null: a first semantic only adds a tag, a cleared one only
// removes it.
void ProjectTreeCurveItem::semanticChanged(const PdmSharedSemantic &oldSemantic)
{
    CALL_STACK_SCOPE("ProjectTreeCurveItem::semanticChanged");
    if (oldSemantic)
        removeTag(oldSemantic->tag());
    if (const PdmSharedSemantic semantic = m_curve->semantic())
        addTag(semantic->tag());
}
