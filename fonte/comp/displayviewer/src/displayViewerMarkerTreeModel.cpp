/*
 * Serves a tree of markers with the name in column 0, the style in column 1 and well depths from
 * column 2 on. Reads and edits go first to the base class's fixed-column helpers, which report
 * through a flag whether they took the cell; what they leave is treated as a well depth. Depths
 * pass through measuredDepthDatum both ways, shown() on reading and toSet() on writing, and depth
 * edits are submitted as undo commands. The clipboard methods receive view indexes and map them to
 * source indexes before they reuse setData.
 */
#include "displayViewerMarkerTreeModel.h"

#include "callStack.h"
#include "qtNumberText.h"
#include "pdmQuery.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmStyleUtils.h"
#include "pdmuUpdMarker.h"
#include "qtClipboardValues.h"

#include <QSet>
#include <QWidget>

#include <cmath>

DisplayViewerMarkerTreeModel::DisplayViewerMarkerTreeModel(PdmMarkerManager *manager,
                                                           const PdmSharedSemantic &depthSemantic, QObject *parent)
    : DisplayViewerMarkerBaseTreeModel(manager, depthSemantic, parent), m_markers(manager)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeModel::DisplayViewerMarkerTreeModel");
    // Other methods of this class use the literals 0 and 1 for the name and style columns, so
    // these values and those literals must change together.
    nameCellColumn = 0;
    styleCellColumn = 1;
    m_firstWellColumn = 2;
    refreshFromColumn = 2;
    editionText = tr("Edição em marcador(es)");
}

DisplayViewerMarkerTreeModel::~DisplayViewerMarkerTreeModel()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeModel::~DisplayViewerMarkerTreeModel");
}

QVariant DisplayViewerMarkerTreeModel::data(const QModelIndex &index, int role) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeModel::data");
    if (!index.isValid())
        return QVariant();
    bool handled = false;
    // The flag is needed because an invalid QVariant is ambiguous: it can be a fixed column's real
    // answer or mean that the column is not a fixed one.
    const QVariant fixed = fixedColumnData(index, role, &handled);
    if (handled)
        return fixed;
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const QString key = keyOf(index);
    const PdmSharedWell well = wellOfColumn(index.column());
    if (key.isEmpty() || !well || !m_markers)
        return QVariant();
    double depth = 0.0;
    // Shown as measured, the depths are those of the well's logs.
    const PdmMeasuredDepth at = measuredDepthDatum(well, workDatum(), workUnit());
    // A marker without a depth in this well shows an empty cell.
    if (!m_markers->wellDepth(key, well, &depth, workUnit(), at.datum))
        return QVariant();
    depth = at.shown(depth);
    if (role == Qt::DisplayRole)
        return depthText(depth);
    // Editors get the depth at full precision, so reopening a cell does not start from a rounded
    // value. The setting is shared state, so it is switched back off before returning; otherwise
    // later display texts would be affected too.
    PdmStyleUtils::setFullPrecision(true);
    const QString text = depthText(depth);
    PdmStyleUtils::setFullPrecision(false);
    return text;
}

bool DisplayViewerMarkerTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeModel::setData");
    if (role != Qt::EditRole || !isObjectRow(index) || !m_markers)
        return false;
    const bool wellColumn = index.column() >= firstWellColumn();
    // The old value is read in the form the editor works with: UserRole for a style, the
    // full-precision EditRole text for a depth.
    const QString oldText = data(index, index.column() == 1 ? Qt::UserRole : Qt::EditRole).toString();
    const QString newText = value.toString().trimmed();
    // An unchanged cell returns false and submits nothing, so it adds no undo step.
    if (sameCellText(oldText, newText, wellColumn))
        return false;
    bool handled = false;
    const bool done = setFixedColumnData(index, newText, &handled);
    if (handled)
        return done;
    double depth = 0.0;
    if (!qtReadNumber(newText, &depth) || !std::isfinite(depth)) {
        // Empty text clears the depth by way of noDepth(). Text such as "abc", or a number that is
        // not finite, is refused with a message.
        if (!newText.isEmpty())
            return refuseValue(tr("O valor \"%1\" não é um número.").arg(newText));
        depth = PdmMarkerManager::noDepth();
    }
    const PdmSharedWell well = wellOfColumn(index.column());
    if (!well)
        return false;
    const PdmMeasuredDepth at = measuredDepthDatum(well, workDatum(), workUnit());
    // The depth is converted with the same datum data() uses, so the value typed is the value
    // shown afterwards. While an edition is open the command receives no widget.
    submit(new PdmuUpdMarker::setWellDepth(m_markers, keyOf(index), well, at.toSet(depth), workUnit(), at.datum,
                                           commandParent(), isEditionOpen() ? nullptr : parentWidget()));
    return true;
}

QString DisplayViewerMarkerTreeModel::newObjectName() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeModel::newObjectName");
    return tr("Novo Marcador");
}

PdmuUndoCommand *DisplayViewerMarkerTreeModel::newObjectCommand(const QString &name, const QString &type)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeModel::newObjectCommand");
    return new PdmuUpdMarker::createMarker(m_markers, name, type, QMap<QString, QString>(), commandParent(),
                                           isEditionOpen() ? nullptr : parentWidget());
}

bool DisplayViewerMarkerTreeModel::internalDataType(const QModelIndex &viewIndex, QString &mimeType, QVariant &value)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeModel::internalDataType");
    const QModelIndex index = toSource(viewIndex);
    // The name column offers the marker's key as internal data, and only on marker rows. Well
    // columns reach the final return and offer no internal type.
    if (index.column() == 0 && isObjectRow(index)) {
        mimeType = markerIdFormat();
        value = QtClipboardValues::internalValue(keyOf(index));
        return true;
    }
    if (index.column() == 1) {
        mimeType = styleFormat();
        value = styleClipboardValue(index);
        return true;
    }
    return false;
}

bool DisplayViewerMarkerTreeModel::setDataBaseModel(const QModelIndex &viewIndex, const QString &text,
                                                    const QMap<QString, QByteArray> &internalData, QString &error)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeModel::setDataBaseModel");
    const QModelIndex index = toSource(viewIndex);
    // Empty text with no internal data means clearing the cell; in a well column that removes the
    // depth.
    if (text.isEmpty() && internalData.isEmpty())
        return setData(index, QVariant(QString()), Qt::EditRole);
    // A style is taken from the internal data alone; the plain text is not used for it.
    if (index.column() == 1)
        return pasteStyle(index, internalData);
    if (setData(index, text, Qt::EditRole))
        return true;
    // setData returns false for an unchanged value as well as for a refused one, so the cause is
    // worked out again here. Pasting the depth a cell already has returns false but leaves the
    // error text untouched.
    if (index.column() == 0 && nameTaken(index, text))
        error = tr("Não foi possivel mudar o(s) nome(s) do(s) marcador(es) desejado(s), porque já existe(m) "
                   "outro(s) com o(s) mesmo(s) nome(s).");
    double depth = 0.0;
    if (index.column() >= firstWellColumn() && (!qtReadNumber(text.trimmed(), &depth) || !std::isfinite(depth)))
        error = tr("O valor \"%1\" não é um número.").arg(text.trimmed());
    return false;
}

bool DisplayViewerMarkerTreeModel::supportDataType(const QClipboard *clipboard, QString &error)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeModel::supportDataType");
    return supportClipboard(clipboard, error);
}
