/*
 * Presents the project's layers as an editable table: name, style, top marker and base marker in
 * columns 0 to 3, then one column per well with the depth span of the layer. Reads go through
 * data, which first lets the base class answer for the columns it handles and then asks the layer
 * manager. Edits end in setData, which turns a marker change into an undoable layer command.
 * Pasted values are checked in setDataBaseModel and then take the same path. The well columns are
 * computed from the markers and refuse edits.
 */
#include "displayViewerLayerTreeModel.h"

#include "callStack.h"
#include "pdmQuery.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmuLayerCommand.h"
#include "qtClipboardValues.h"

#include <QSet>
#include <QWidget>

DisplayViewerLayerTreeModel::DisplayViewerLayerTreeModel(PdmLayerManager *manager,
                                                         const PdmSharedSemantic &depthSemantic, QObject *parent)
    : DisplayViewerMarkerBaseTreeModel(manager, depthSemantic, parent), m_layers(manager)
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeModel::DisplayViewerLayerTreeModel");
    // These positions tell the base class the column layout. The marker columns 2 and 3 are
    // written as plain numbers in the methods below, so moving a column means changing those as
    // well.
    nameCellColumn = 0;
    styleCellColumn = 1;
    m_firstWellColumn = 4;
    refreshFromColumn = 2;
    editionText = tr("Edição em camada(s)");
    // The marker columns show marker names, so a rename must refresh them even though no layer has
    // changed. Without a manager or a marker manager there is nothing to listen to.
    if (manager && manager->markerManager())
        connect(manager->markerManager(), &PdmMarkerManagerBase::mmbObjectNameChanged, this,
                &DisplayViewerLayerTreeModel::markerNameChanged);
}

DisplayViewerLayerTreeModel::~DisplayViewerLayerTreeModel()
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeModel::~DisplayViewerLayerTreeModel");
}

QVariant DisplayViewerLayerTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeModel::headerData");
    if (orientation == Qt::Horizontal && (section == 2 || section == 3)
        && (role == Qt::DisplayRole || role == Qt::UserRole))
        return section == 2 ? tr("Topo") : tr("Base");
    return DisplayViewerMarkerBaseTreeModel::headerData(section, orientation, role);
}

QVariant DisplayViewerLayerTreeModel::data(const QModelIndex &index, int role) const
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeModel::data");
    if (!index.isValid())
        return QVariant();
    // The flag separates an answer that happens to be empty from a cell the base class does not
    // handle.
    bool handled = false;
    const QVariant fixed = fixedColumnData(index, role, &handled);
    if (handled)
        return fixed;
    // Answered before the key is looked up, so a row without a layer is centred too.
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    const QString key = keyOf(index);
    if (key.isEmpty() || !m_layers || !m_layers->layer(key))
        return QVariant();
    if (index.column() == 2 || index.column() == 3) {
        if (role != Qt::DisplayRole && role != Qt::UserRole)
            return QVariant();
        const PdmSharedMarker marker = index.column() == 2 ? m_layers->topMarker(key) : m_layers->bottomMarker(key);
        if (!marker)
            return QVariant();
        // The user role carries the key and not the name. setData compares against it and
        // internalDataType copies it, so two markers with the same name stay distinct.
        return role == Qt::DisplayRole ? marker->name() : marker->key();
    }
    const PdmSharedWell well = wellOfColumn(index.column());
    if (role != Qt::DisplayRole || !well)
        return QVariant();
    double top = 0.0;
    double bottom = 0.0;
    // Shown as measured, the depths are those of the well's logs.
    const PdmMeasuredDepth at = measuredDepthDatum(well, workDatum(), workUnit());
    // Both depths are asked for in at.datum and go through at.shown before they become text; the
    // two steps belong together.
    const bool hasTop = m_layers->topDepth(key, well, &top, workUnit(), at.datum);
    const bool hasBottom = m_layers->bottomDepth(key, well, &bottom, workUnit(), at.datum);
    // One missing depth blanks both, giving "--- até ---" rather than half a span.
    if (!hasTop || !hasBottom)
        return tr("%1 até %2").arg(tr("---"), tr("---"));
    return tr("%1 até %2").arg(depthText(at.shown(top)), depthText(at.shown(bottom)));
}

Qt::ItemFlags DisplayViewerLayerTreeModel::flags(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeModel::flags");
    Qt::ItemFlags f = DisplayViewerMarkerBaseTreeModel::flags(index);
    // Takes the editable flag from the well cells of a layer; setData refuses the same columns,
    // for callers that do not look at flags.
    if (isObjectRow(index) && index.column() >= firstWellColumn())
        f &= ~Qt::ItemIsEditable;
    return f;
}

bool DisplayViewerLayerTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeModel::setData");
    if (role != Qt::EditRole || !isObjectRow(index) || !m_layers || index.column() >= firstWellColumn())
        return false;
    // The old value is read in the form in which the new one arrives: edit text for the name, the
    // user role for the others, which for a marker column is its key.
    const int oldRole = index.column() == 0 ? Qt::EditRole : Qt::UserRole;
    const QString newText = value.toString().trimmed();
    // An unchanged value stops here, before a command is created, so it adds no undo step.
    if (sameCellText(data(index, oldRole).toString(), newText, false))
        return false;
    bool handled = false;
    // The code after this takes a column other than 2 for the base marker, so it relies on the
    // base class to report the name and style columns as handled.
    const bool done = setFixedColumnData(index, newText, &handled);
    if (handled)
        return done;
    const PdmSharedLayer layer = m_layers->layer(keyOf(index));
    if (!layer)
        return false;
    // newText is looked up as a marker key, not as a name. The result goes to the command
    // untested, null included.
    const PdmSharedMarker marker = m_layers->markerManager() ? m_layers->markerManager()->marker(newText)
                                                             : PdmSharedMarker();
    QWidget *widget = isEditionOpen() ? nullptr : parentWidget();
    if (index.column() == 2)
        submit(new PdmuLayerCommand::setTopMarker(layer, marker, commandParent(), widget));
    else
        submit(new PdmuLayerCommand::setBottomMarker(layer, marker, commandParent(), widget));
    // True means that a command was submitted; its outcome is not looked at here.
    return true;
}

void DisplayViewerLayerTreeModel::markerNameChanged()
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeModel::markerNameChanged");
    // A marker can bound several layers, as the base of one and the top of the next, so both
    // columns are refreshed.
    refreshColumns(2, 3);
}

QString DisplayViewerLayerTreeModel::newObjectName() const
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeModel::newObjectName");
    return tr("Nova Camada");
}

PdmuUndoCommand *DisplayViewerLayerTreeModel::newObjectCommand(const QString &name, const QString &type)
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeModel::newObjectCommand");
    // Only builds the command and hands it to the caller; nothing is submitted here.
    return new PdmuLayerCommand::createLayer(m_layers, name, type, QMap<QString, QString>(), commandParent(),
                                             isEditionOpen() ? nullptr : parentWidget());
}

bool DisplayViewerLayerTreeModel::internalDataType(const QModelIndex &viewIndex, QString &mimeType, QVariant &value)
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeModel::internalDataType");
    // The index comes from the view, behind the proxy, and must be mapped before its row is used
    // to read this model.
    const QModelIndex index = toSource(viewIndex);
    if (index.column() == 1) {
        mimeType = styleFormat();
        value = styleClipboardValue(index);
        return true;
    }
    if (index.column() == 2 || index.column() == 3) {
        mimeType = markerIdFormat();
        value = QtClipboardValues::internalValue(data(index, Qt::UserRole).toString());
        return true;
    }
    return false;
}

bool DisplayViewerLayerTreeModel::setDataBaseModel(const QModelIndex &viewIndex, const QString &text,
                                                   const QMap<QString, QByteArray> &internalData, QString &error)
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeModel::setDataBaseModel");
    const QModelIndex index = toSource(viewIndex);
    // Tested before the empty paste below, so clearing a depth cell also gets the explanation.
    if (index.column() >= firstWellColumn()) {
        error = tr("Não é possível alterar as profundidades através desta tabela. Para isso, utilize a tabela de "
                   "marcadores.");
        return false;
    }
    // An empty paste clears the cell. It has to go ahead of the marker branch, which would refuse
    // it for lack of a marker key.
    if (text.isEmpty() && internalData.isEmpty())
        return setData(index, QVariant(QString()), Qt::EditRole);
    if (index.column() == 1)
        return pasteStyle(index, internalData);
    if (index.column() == 2 || index.column() == 3) {
        // Keys are decimal texts of any size: they go on as text.
        // Only a marker copied from this project's marker table goes in; anything else (plain
        // text, another project's marker) leaves the cell as it is, and the paste says so.
        const QString refusal = tr("Só é possível colar no topo ou na base de uma camada um marcador copiado da tabela "
                                   "de marcadores deste projeto.");
        QString key;
        if (!nextClipboardValue(internalData, markerIdFormat(), &key)) {
            error = refusal;
            return false;
        }
        const PdmMarkerManager *markers = m_layers ? m_layers->markerManager() : nullptr;
        // The key must belong to a marker of this project, since setData would pass a null marker
        // on to the command.
        if (!markers || !markers->marker(key)) {
            error = refusal;
            return false;
        }
        // Pasting the marker the cell already holds returns false and leaves error untouched.
        return setData(index, key, Qt::EditRole);
    }
    if (setData(index, text, Qt::EditRole))
        return true;
    // Only a name clash gets a message here; other failures leave error as it came.
    if (nameTaken(index, text))
        error = tr("Não foi possivel mudar o(s) nome(s) da(s) camada(s) desejada(s), porque já existe(m) outra(s) "
                   "com o(s) mesmo(s) nome(s).");
    return false;
}

bool DisplayViewerLayerTreeModel::supportDataType(const QClipboard *clipboard, QString &error)
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeModel::supportDataType");
    return supportClipboard(clipboard, error);
}
