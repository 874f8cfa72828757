#include "displayViewerMarkerBaseTreeModel.h"

#include "callStack.h"
#include "pdmWellDatumWatcher.h"
#include "pdmMarkerBaseObject.h"
#include "pdmMarkerManagerBase.h"
#include "pdmMarkerTreeObjectItem.h"
#include "pdmMarkerTreeTypeItem.h"
#include "pdmMarkerUpdBaseObjectCommand.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmStyleUtils.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "qtItemViewUtils.h"
#include "qtNumberText.h"
#include "pdmMath.h"
#include "qtClipboardValues.h"
#include "sgStyle.h"
#include "sgStyleText.h"

#include <QAbstractProxyModel>
#include <QClipboard>
#include <QMimeData>
#include <QMessageBox>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <memory>

namespace {

// Style texts longer than this are refused before any evaluation.
constexpr int kMarkerTreeMaxStyleText = 10 * 1024 * 1024;

} // namespace

DisplayViewerMarkerBaseTreeModel::DisplayViewerMarkerBaseTreeModel(PdmMarkerManagerBase *manager,
                                                                   const PdmSharedSemantic &depthSemantic,
                                                                   QObject *parent)
    : PdmMarkerTreeModel(manager, true, parent),
      m_depthSemantic(depthSemantic),
      m_workDatum(PdmDepthVisualizationMode::MeasuredData, false),
      m_depthUnit(depthSemantic ? depthSemantic->defaultUnit() : Unit(QStringLiteral("m")))
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::DisplayViewerMarkerBaseTreeModel");
    nameCellColumn = -1;
    styleCellColumn = -1;
    m_workUnit = m_depthUnit;
    const PdmSharedProject project = manager ? manager->ownerProject() : PdmSharedProject();
    if (!project)
        return;
    for (const PdmWellHandle &handle : project->wells()) {
        const PdmSharedWell well = handle.data();
        if (!well)
            continue;
        m_wells.append(well);
        watchDatum(well);
        connect(well.data(), &PdmWell::nameChanged, this, &DisplayViewerMarkerBaseTreeModel::updateHeader);
    }
    connect(project.data(), &PdmProject::wellRemoved, this, &DisplayViewerMarkerBaseTreeModel::wellRemoved);
    connect(project.data(), &PdmProject::wellAdded, this, &DisplayViewerMarkerBaseTreeModel::wellAdded);
}

DisplayViewerMarkerBaseTreeModel::~DisplayViewerMarkerBaseTreeModel()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::~DisplayViewerMarkerBaseTreeModel");
    delete currentEdition;
}

int DisplayViewerMarkerBaseTreeModel::columnCount(const QModelIndex &) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::columnCount");
    return int(m_wells.size()) + m_firstWellColumn;
}

QVariant DisplayViewerMarkerBaseTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::headerData");
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::UserRole)
        return QVariant();
    if (section == 0)
        return tr("Nome");
    if (section == 1)
        return tr("Estilo");
    const PdmSharedWell well = wellOfColumn(section);
    if (!well)
        return QVariant();
    if (role == Qt::UserRole)
        return well->name();
    return QStringLiteral("%1\n(%2)").arg(well->name(), m_workUnit.symbol());
}

int DisplayViewerMarkerBaseTreeModel::firstWellColumn() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::firstWellColumn");
    return m_firstWellColumn;
}

Unit DisplayViewerMarkerBaseTreeModel::depthUnit() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::depthUnit");
    return m_depthUnit;
}

Unit DisplayViewerMarkerBaseTreeModel::workUnit() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::workUnit");
    return m_workUnit;
}

PdmDepthVisualizationMode DisplayViewerMarkerBaseTreeModel::workDatum() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::workDatum");
    return m_workDatum;
}

PdmSharedSemantic DisplayViewerMarkerBaseTreeModel::depthSemantic() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::depthSemantic");
    return m_depthSemantic;
}

PdmSharedWell DisplayViewerMarkerBaseTreeModel::wellOfColumn(int column) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::wellOfColumn");
    const int i = column - m_firstWellColumn;
    if (m_firstWellColumn < 0 || i < 0 || i >= m_wells.size())
        return PdmSharedWell();
    return m_wells.at(i);
}

int DisplayViewerMarkerBaseTreeModel::columnOfWell(const PdmSharedWell &well) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::columnOfWell");
    if (!well)
        return -1;
    for (int i = 0; i < m_wells.size(); ++i) {
        if (m_wells.at(i).data() == well.data())
            return m_firstWellColumn + i;
    }
    return -1;
}

int DisplayViewerMarkerBaseTreeModel::columnOfWellId(PdmId id) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::columnOfWellId");
    if (id.isNull())
        return -1;
    for (int i = 0; i < m_wells.size(); ++i) {
        if (m_wells.at(i)->id() == id)
            return m_firstWellColumn + i;
    }
    return -1;
}

bool DisplayViewerMarkerBaseTreeModel::setWorkUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::setWorkUnit");
    if (!m_depthUnit.canConvertTo(unit) || unit == m_workUnit || unit.symbol() == m_workUnit.symbol())
        return false;
    m_workUnit = unit;
    updateHeader();
    refreshColumns(m_firstWellColumn, columnCount() - 1);
    return true;
}

bool DisplayViewerMarkerBaseTreeModel::setWorkDatum(int datum, bool vertical)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::setWorkDatum");
    if (datum == m_workDatum.datum() && vertical == m_workDatum.isVertical())
        return false;
    m_workDatum = PdmDepthVisualizationMode(datum, vertical);
    refreshColumns(m_firstWellColumn, columnCount() - 1);
    return true;
}

void DisplayViewerMarkerBaseTreeModel::beginObjectsEdition()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::beginObjectsEdition");
    if (currentEdition)
        return;
    currentEdition = new PdmuUndoCommand(editionText, nullptr, parentWidget());
    new PdmMarkerUpdBaseObjectCommand::BeginObjectsEdition(manager(), currentEdition);
}

void DisplayViewerMarkerBaseTreeModel::endObjectsEdition()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::endObjectsEdition");
    if (!currentEdition)
        return;
    PdmuUndoCommand *edition = currentEdition;
    currentEdition = nullptr;
    new PdmMarkerUpdBaseObjectCommand::EndObjectsEdition(manager(), edition);
    // Only the two bounds: nothing was edited.
    if (edition->childCount() < 3)
        delete edition;
    else
        PdmuUndoManager::instance()->pushCommand(edition);
}

bool DisplayViewerMarkerBaseTreeModel::isEditionOpen() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::isEditionOpen");
    return currentEdition != nullptr;
}

QString DisplayViewerMarkerBaseTreeModel::keyOf(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::keyOf");
    auto *object = index.isValid() ? qobject_cast<PdmMarkerTreeObjectItem *>(itemOf(index)) : nullptr;
    return object ? object->objectKey() : QString();
}

bool DisplayViewerMarkerBaseTreeModel::isObjectRow(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::isObjectRow");
    return index.isValid() && qobject_cast<PdmMarkerTreeObjectItem *>(itemOf(index)) != nullptr;
}

QModelIndex DisplayViewerMarkerBaseTreeModel::toSource(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::toSource");
    QModelIndex current = index;
    while (current.isValid() && current.model() != this) {
        const auto *proxy = qobject_cast<const QAbstractProxyModel *>(current.model());
        if (!proxy)
            return QModelIndex();
        current = proxy->mapToSource(current);
    }
    return current;
}

void DisplayViewerMarkerBaseTreeModel::wellRemoved(const PdmWellHandle &handle)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::wellRemoved");
    int i = 0;
    while (i < m_wells.size() && m_wells.at(i)->id() != handle.id())
        ++i;
    if (i >= m_wells.size())
        return;
    disconnect(m_wells.at(i).data(), &PdmWell::nameChanged, this, &DisplayViewerMarkerBaseTreeModel::updateHeader);
    const int c = m_firstWellColumn + i;
    beginRemoveColumns(QModelIndex(), c, c);
    m_wells.removeAt(i);
    delete m_datumWatchers.takeAt(i);
    endRemoveColumns();
    for (int row = 0; row < rowCount(); ++row) {
        beginRemoveColumns(index(row, 0), c, c);
        endRemoveColumns();
    }
    emit columnRemoved(c);
}

void DisplayViewerMarkerBaseTreeModel::wellAdded(const PdmWellHandle &handle)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::wellAdded");
    const PdmSharedWell well = handle.data();
    if (!well)
        return;
    const int c = m_firstWellColumn + int(m_wells.size());
    beginInsertColumns(QModelIndex(), c, c);
    m_wells.append(well);
    watchDatum(well);
    connect(well.data(), &PdmWell::nameChanged, this, &DisplayViewerMarkerBaseTreeModel::updateHeader);
    endInsertColumns();
    for (int row = 0; row < rowCount(); ++row) {
        beginInsertColumns(index(row, 0), c, c);
        endInsertColumns();
    }
    emit columnAdded(c);
}

void DisplayViewerMarkerBaseTreeModel::watchDatum(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::watchDatum");
    auto *watcher = new PdmWellDatumWatcher(this);
    watcher->setWell(well);
    PdmWell *watched = well.data();
    connect(watcher, &PdmWellDatumWatcher::changed, this, [this, watched] {
        for (int i = 0; i < m_wells.size(); ++i) {
            if (m_wells.at(i).data() == watched)
                refreshColumns(m_firstWellColumn + i, m_firstWellColumn + i);
        }
    });
    m_datumWatchers.append(watcher);
}

void DisplayViewerMarkerBaseTreeModel::updateHeader()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::updateHeader");
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void DisplayViewerMarkerBaseTreeModel::objectDepthChanged(const QString &id, const QString &wellId)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::objectDepthChanged");
    PdmMarkerTreeModel::objectDepthChanged(id, wellId);
    if (!depthOrdering())
        refreshColumns(refreshFromColumn, columnCount() - 1);
}

void DisplayViewerMarkerBaseTreeModel::submit(PdmuUndoCommand *command)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::submit");
    if (!currentEdition)
        PdmuUndoManager::instance()->pushCommand(command);
}

PdmuUndoCommand *DisplayViewerMarkerBaseTreeModel::commandParent() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::commandParent");
    return currentEdition;
}

QWidget *DisplayViewerMarkerBaseTreeModel::parentWidget() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::parentWidget");
    return qobject_cast<QWidget *>(QObject::parent());
}

void DisplayViewerMarkerBaseTreeModel::refreshColumns(int first, int last)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::refreshColumns");
    if (first < 0 || last < first)
        return;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex type = index(row, 0);
        const int children = rowCount(type);
        if (children > 0)
            emit dataChanged(index(0, first, type), index(children - 1, last, type));
    }
}

bool DisplayViewerMarkerBaseTreeModel::setFixedColumnData(const QModelIndex &index, const QString &newText,
                                                          bool *handled)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::setFixedColumnData");
    *handled = index.column() == 0 || index.column() == 1;
    if (!*handled)
        return false;
    const QString key = keyOf(index);
    QWidget *widget = currentEdition ? nullptr : parentWidget();
    if (index.column() == 0) {
        QString message;
        if (!PdmMarkerManagerBase::checkNewName(manager(), key, newText, &message)) {
            if (!message.isEmpty() && !currentEdition) {
                QPointer<QWidget> owner = parentWidget();
                showAfterEdit(this, [owner, message]() {
                    QMessageBox::warning(owner, tr("Erro"), message, QMessageBox::Ok);
                });
            }
            return false;
        }
        submit(new PdmMarkerUpdBaseObjectCommand::SetName(manager(), key, newText, commandParent(), widget));
        return true;
    }
    if (newText.isEmpty())
        return false;
    submit(new PdmMarkerUpdBaseObjectCommand::SetStyle(manager(), key, newText, commandParent(), widget));
    return true;
}

bool DisplayViewerMarkerBaseTreeModel::refuseValue(const QString &message)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::refuseValue");
    if (!currentEdition) {
        QPointer<QWidget> owner = parentWidget();
        showAfterEdit(this, [owner, message]() { QMessageBox::warning(owner, tr("Erro"), message, QMessageBox::Ok); });
    }
    return false;
}

QVariant DisplayViewerMarkerBaseTreeModel::fixedColumnData(const QModelIndex &index, int role, bool *handled) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::fixedColumnData");
    *handled = true;
    if (role == Qt::SizeHintRole)
        return QSize(50, 30);
    if (index.column() == 0) {
        if (role == Qt::DecorationRole)
            return QVariant();
        return PdmMarkerTreeModel::data(index, role);
    }
    if (index.column() == 1) {
        if (role != Qt::UserRole)
            return QVariant();
        auto *object = qobject_cast<PdmMarkerTreeObjectItem *>(itemOf(index));
        return object ? object->styleText() : QString();
    }
    *handled = false;
    return QVariant();
}

QString DisplayViewerMarkerBaseTreeModel::depthText(double depth) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::depthText");
    return PdmStyleUtils::formatValue(depth, m_workUnit, m_depthSemantic);
}

bool DisplayViewerMarkerBaseTreeModel::acceptableStyleText(const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::acceptableStyleText");
    if (text.isEmpty() || text.size() > kMarkerTreeMaxStyleText)
        return false;
    const std::unique_ptr<SgStyle> style(sgStyleFromLua(text));
    return style != nullptr;
}

bool DisplayViewerMarkerBaseTreeModel::nextClipboardValue(const QMap<QString, QByteArray> &internal,
                                                          const QString &format, QString *value)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::nextClipboardValue");
    const QByteArray data = internal.value(format);
    // A style list beyond the cap is refused as a whole, before it is even split.
    if (data.size() > kMarkerTreeMaxStyleText)
        return false;
    // One split per paste: the cells of one paste share one buffer, which the kept copy holds
    // alive, so the same address means the same data.
    if (m_splitBytes.constData() != data.constData() || m_splitBytes.size() != data.size()
        || m_splitFormat != format) {
        m_splitValues = QtClipboardValues::split(data);
        m_splitBytes = data;
        m_splitFormat = format;
    }
    const QStringList &values = m_splitValues;
    int &counter = positions()[format];
    if (counter >= values.size())
        return false;
    *value = values.at(counter);
    ++counter;
    return true;
}

QString DisplayViewerMarkerBaseTreeModel::markerIdFormat()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::markerIdFormat");
    return QStringLiteral("application/x-qt-windows-mime;value=\"pdmMarkerId\"");
}

QString DisplayViewerMarkerBaseTreeModel::styleFormat()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::styleFormat");
    return QStringLiteral("application/x-qt-windows-mime;value=\"sgStyle\"");
}

QString DisplayViewerMarkerBaseTreeModel::uniqueName(const QString &base, QSet<QString> &inUse)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::uniqueName");
    QString name = base;
    for (int n = 2; inUse.contains(name); ++n)
        name = QStringLiteral("%1_%2").arg(base).arg(n);
    inUse.insert(name);
    return name;
}

QString DisplayViewerMarkerBaseTreeModel::pasteRowType(const QModelIndex &viewIndex) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::pasteRowType");
    const QString type = viewIndex.isValid() ? viewIndex.parent().data(Qt::DisplayRole).toString() : QString();
    return type.isEmpty() ? tr("Sem Tipo") : type;
}

bool DisplayViewerMarkerBaseTreeModel::supportClipboard(const QClipboard *clipboard, QString &error) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::supportClipboard");
    const QMimeData *mime = clipboard ? clipboard->mimeData() : nullptr;
    if (mime && (mime->hasFormat(QStringLiteral("text/plain")) || mime->hasFormat(markerIdFormat())
                 || mime->hasFormat(styleFormat())))
        return true;
    error = tr("Tabela não suporta esse tipo de dados.");
    return false;
}

bool DisplayViewerMarkerBaseTreeModel::sameCellText(const QString &oldText, const QString &newText, bool numbers)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::sameCellText");
    if (oldText == newText)
        return true;
    double a = 0.0;
    double b = 0.0;
    // Shown and typed depths may use the decimal comma or the point: compare the numbers.
    return numbers && qtReadNumber(oldText, &a) && qtReadNumber(newText, &b)
           && isGreaterOrAlmostEqual(a, b, 1e-12, 1e-12) && isGreaterOrAlmostEqual(b, a, 1e-12, 1e-12);
}

bool DisplayViewerMarkerBaseTreeModel::nameTaken(const QModelIndex &index, const QString &text) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::nameTaken");
    QString message;
    return !PdmMarkerManagerBase::checkNewName(manager(), keyOf(index), text.trimmed(), &message)
           && !message.isEmpty();
}

bool DisplayViewerMarkerBaseTreeModel::canAddRows(QWidget *, const QModelIndex &index, int &count, QString &)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::canAddRows");
    if (!manager())
        return false;
    const QString type = pasteRowType(index);
    QSet<QString> names;
    for (const PdmSharedMarkerBaseObject &object : manager()->objectsOfType(type))
        names.insert(object->name());
    for (int i = 0; i < count; ++i)
        submit(newObjectCommand(uniqueName(newObjectName(), names), type));
    return true;
}

QVariant DisplayViewerMarkerBaseTreeModel::styleClipboardValue(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::styleClipboardValue");
    return QtClipboardValues::internalValue(data(index, Qt::UserRole).toString());
}

bool DisplayViewerMarkerBaseTreeModel::pasteStyle(const QModelIndex &index, const QMap<QString, QByteArray> &internal)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeModel::pasteStyle");
    QString style;
    if (!nextClipboardValue(internal, styleFormat(), &style) || !acceptableStyleText(style))
        return false;
    return setData(index, style, Qt::EditRole);
}
