// The images of a project: the rows of the "ImageData" group, their indexes, lookups and setters.
#include "pdmfmImageManager.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmGroupIndexRef.h"
#include "pdmIdGenerator.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmQuery.h"
#include "pdmWell.h"
#include "pdmfmFileManager.h"
#include "pdmfmImageColumns.h"
#include "unit.h"

#include <QCoreApplication>

namespace {

PdmfmImageDialogs *&pdmfmImageDialogs()
{
    static PdmfmImageDialogs *dialogs = nullptr;
    return dialogs;
}

} // namespace

QString &pdmfmImageLastWarning()
{
    static QString text;
    return text;
}

PdmfmImageDialogs::~PdmfmImageDialogs() = default;

const char *const PdmfmImageManager::storedGroupName = "ImageData";

QStringList PdmfmImageManager::storedColumns()
{
    return {QStringLiteral("imageName"),           QStringLiteral("imageId"),
            QStringLiteral("fileTag"),             QStringLiteral("upperLimit"),
            QStringLiteral("lowerLimit"),          QStringLiteral("verticalUnit"),
            QStringLiteral("leftLimit"),           QStringLiteral("rightLimit"),
            QStringLiteral("horizontalUnit"),      QStringLiteral("wellId"),
            QStringLiteral("datumVertical"),       QStringLiteral("userDatumOffset"),
            QStringLiteral("userDatumOffsetUnit"), QStringLiteral("upperToLimit"),
            QStringLiteral("lowerToLimit"),        QStringLiteral("rightToLimit"),
            QStringLiteral("leftToLimit"),         QStringLiteral("x1ToPixelImage"),
            QStringLiteral("x2ToPixelImage"),      QStringLiteral("y1ToPixelImage"),
            QStringLiteral("y2ToPixelImage"),      QStringLiteral("topToPixelCutImage"),
            QStringLiteral("baseToPixelCutImage"), QStringLiteral("leftToPixelCutImage"),
            QStringLiteral("rightToPixelCutImage"), QStringLiteral("verticalLog"),
            QStringLiteral("horizontalLog")};
}

bool PdmfmImageManager::isTextColumn(const QString &column)
{
    static const QStringList texts = {QStringLiteral("imageName"),      QStringLiteral("imageId"),
                                      QStringLiteral("fileTag"),        QStringLiteral("verticalUnit"),
                                      QStringLiteral("horizontalUnit"), QStringLiteral("wellId"),
                                      QStringLiteral("userDatumOffsetUnit")};
    return texts.contains(column);
}

void PdmfmImageManager::setDialogs(PdmfmImageDialogs *dialogs)
{
    pdmfmImageDialogs() = dialogs;
}

PdmfmImageDialogs *PdmfmImageManager::dialogs()
{
    return pdmfmImageDialogs();
}

QString PdmfmImageManager::lastWarning()
{
    return pdmfmImageLastWarning();
}

PdmfmImageManager::PdmfmImageManager(QObject *parent) : QObject(parent)
{
    CALL_STACK_SCOPE("PdmfmImageManager::PdmfmImageManager");
}

PdmfmImageManager::~PdmfmImageManager()
{
    CALL_STACK_SCOPE("PdmfmImageManager::~PdmfmImageManager");
}

bool PdmfmImageManager::setupComponent(const PdmSharedProject &project, PdmDataManager *dataManager,
                                       PdmfmFileManager *files, bool newProject, QString &message)
{
    CALL_STACK_SCOPE("PdmfmImageManager::setupComponent");
    if (m_project)
        disconnect(m_project.data(), nullptr, this, nullptr);
    m_project = project;
    m_dataManager = dataManager;
    m_files = files;
    m_idGenerator = dataManager ? dataManager->idGenerator() : QSharedPointer<PdmIdGenerator>();
    m_dropped.clear();
    m_putAside.clear();
    m_namesInUse.clear();
    m_group.reset();
    m_columns.clear();
    if (!project || !dataManager) {
        message = tr("Projeto inválido para as imagens.");
        return false;
    }
    QString error;
    const PdmSharedCurveGroup found =
        newProject ? PdmSharedCurveGroup()
                   : PdmQuery::findProjectCurveGroup(project, dataManager, QLatin1String(storedGroupName), &error);
    // A lookup that failed is not an absent group: a second group would hide the stored images.
    if (!found && !newProject && !error.isEmpty()) {
        message = error;
        return false;
    }
    if (found) {
        m_group = found;
        if (!bindColumns(message)) {
            m_group.reset();
            m_columns.clear();
            return false;
        }
    } else if (!createGroup(message)) {
        return false;
    }
    rebuildIndexes();
    connect(project.data(), &PdmProject::wellAdded, this, &PdmfmImageManager::wellAddedSlot);
    connect(project.data(), &PdmProject::wellRemoved, this, &PdmfmImageManager::wellRemovedSlot);
    return true;
}

bool PdmfmImageManager::createGroup(QString &message)
{
    CALL_STACK_SCOPE("PdmfmImageManager::createGroup");
    m_group = m_dataManager->createShared(new PdmCurveGroup(QLatin1String(storedGroupName)));
    QString error;
    const auto index =
        m_dataManager->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("imageGroupIndex"), PdmId()));
    if (!m_group->setIndex(index, m_group, &error)) {
        message = error;
        return false;
    }
    m_group->loadData(&error);
    if (!bindColumns(message))
        return false;
    m_project->addCurveGroup(PdmCurveGroupHandle(m_group));
    return true;
}

// Binds the 27 columns by name; a column an older or damaged project lacks is added with every
// row unset, a column of the wrong kind refuses the group.
bool PdmfmImageManager::bindColumns(QString &message)
{
    CALL_STACK_SCOPE("PdmfmImageManager::bindColumns");
    QString error;
    if (!qobject_cast<PdmSequentialIndex *>(m_group->index().data())) {
        message = tr("O grupo de imagens %1 não tem índice sequencial.").arg(QLatin1String(storedGroupName));
        return false;
    }
    if (!m_group->loadData(&error)) {
        message = error;
        return false;
    }
    const int rows = m_group->index()->numValues();
    m_columns.clear();
    for (const QString &name : storedColumns()) {
        PdmSharedCurve curve = m_group->curve(name);
        const bool text = isTextColumn(name);
        if (!curve) {
            if (text) {
                auto *made = new PdmTextCurve(name, m_dataManager);
                made->setNaValue(true, QString());
                curve = m_dataManager->createShared<PdmCurve>(made);
            } else {
                auto *made = new PdmNumericCurve(name, m_dataManager);
                made->setNaValue(true, m_unset);
                curve = m_dataManager->createShared<PdmCurve>(made);
            }
            if (!m_group->addCurve(curve, m_group, &error) || !curve->loadData(&error)) {
                message = error;
                return false;
            }
            if (auto *t = qobject_cast<PdmTextCurve *>(curve.data()))
                t->setData(QVector<QString>(rows));
            else if (auto *n = qobject_cast<PdmNumericCurve *>(curve.data()))
                n->setData(QVector<double>(rows, m_unset));
        } else if (text ? !qobject_cast<PdmTextCurve *>(curve.data())
                        : !qobject_cast<PdmNumericCurve *>(curve.data())) {
            message = tr("A coluna %1 do grupo de imagens tem tipo inválido.").arg(name);
            return false;
        } else if (!text) {
            static_cast<PdmNumericCurve *>(curve.data())->setNaValue(true, m_unset);
        }
        m_columns.append(curve);
    }
    m_group->loadData(&error);
    m_group->setLineTracking(true);
    return true;
}

void PdmfmImageManager::rebuildIndexes()
{
    CALL_STACK_SCOPE("PdmfmImageManager::rebuildIndexes");
    for (const PdmSharedGroupIndexRef &ref : std::as_const(m_wellMap))
        m_dataManager->removeObject(PdmSharedBaseObject(ref));
    m_wellMap.clear();
    m_idMap.clear();
    m_namesInUse.clear();
    const int rows = m_group && m_group->index() ? m_group->index()->numValues() : 0;
    // By the handles: a well of an opened project may not be loaded yet.
    QSet<QString> wells;
    for (const PdmWellHandle &handle : m_project->wells())
        wells.insert(handle.id().toString());
    for (int row = 0; row < rows; ++row) {
        const PdmSharedGroupIndexRef ref = m_dataManager->createShared(new PdmGroupIndexRef(m_group, row));
        const QString wellText = text(WellIdColumn, row);
        m_namesInUse.insert(text(ImageNameColumn, row));
        // Images of a well that is not in the project wait for it (a well removed before a save).
        if (!wellText.isEmpty() && !wells.contains(wellText)) {
            m_putAside[wellText].append(qMakePair(ref, QString()));
            continue;
        }
        m_wellMap.insert(wellText, ref);
        m_idMap.insert(text(ImageIdColumn, row), ref);
    }
    emit imageListChanged();
}

int PdmfmImageManager::rowOf(const PdmSharedGroupIndexRef &ref)
{
    return ref ? ref->row() : -1;
}

int PdmfmImageManager::liveRow(const QString &imageId) const
{
    return rowOf(m_idMap.value(imageId));
}

QString PdmfmImageManager::text(int column, int row) const
{
    auto *curve = column < m_columns.size() ? static_cast<PdmTextCurve *>(m_columns.at(column).data()) : nullptr;
    return curve && row >= 0 && row < curve->size() ? curve->value(row) : QString();
}

double PdmfmImageManager::number(int column, int row) const
{
    auto *curve = column < m_columns.size() ? static_cast<PdmNumericCurve *>(m_columns.at(column).data()) : nullptr;
    return curve && row >= 0 && row < curve->size() ? curve->value(row) : m_unset;
}

void PdmfmImageManager::setText(int column, int row, const QString &value)
{
    auto *curve = column < m_columns.size() ? static_cast<PdmTextCurve *>(m_columns.at(column).data()) : nullptr;
    if (curve && row >= 0 && row < curve->size())
        curve->replace(row, value);
}

void PdmfmImageManager::setNumber(int column, int row, double value)
{
    auto *curve = column < m_columns.size() ? static_cast<PdmNumericCurve *>(m_columns.at(column).data()) : nullptr;
    if (curve && row >= 0 && row < curve->size())
        curve->replace(row, value);
}

QString PdmfmImageManager::imageName(const PdmSharedGroupIndexRef &ref) const
{
    return text(ImageNameColumn, rowOf(ref));
}

QString PdmfmImageManager::imageId(const PdmSharedGroupIndexRef &ref) const
{
    return text(ImageIdColumn, rowOf(ref));
}

QString PdmfmImageManager::imageFilePath(const PdmSharedGroupIndexRef &ref) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::imageFilePath");
    const QString tag = text(FileTagColumn, rowOf(ref));
    return m_files && !tag.isEmpty() ? m_files->filePath(tag) : QString();
}

PdmSharedWell PdmfmImageManager::imageWell(const PdmSharedGroupIndexRef &ref) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::imageWell");
    const QString wellText = text(WellIdColumn, rowOf(ref));
    if (wellText.isEmpty() || !m_dataManager)
        return PdmSharedWell();
    if (const PdmSharedWell loaded = m_dataManager->typedObject<PdmWell>(PdmId::fromString(wellText)))
        return loaded;
    // A well of the project not loaded yet comes through its handle.
    for (const PdmWellHandle &handle : m_project ? m_project->wells() : QList<PdmWellHandle>()) {
        if (handle.id().toString() == wellText)
            return handle.data();
    }
    return PdmSharedWell();
}

bool PdmfmImageManager::isLiveImage(const PdmSharedGroupIndexRef &ref) const
{
    return rowOf(ref) >= 0 && m_idMap.value(imageId(ref)) == ref;
}

PdmSharedGroupIndexRef PdmfmImageManager::imageRef(const QString &imageId) const
{
    return m_idMap.value(imageId);
}

bool PdmfmImageManager::containsImage(const QString &imageId) const
{
    return m_idMap.contains(imageId);
}

QString PdmfmImageManager::imageFilePath(const QString &imageId) const
{
    return imageFilePath(m_idMap.value(imageId));
}

bool PdmfmImageManager::verticalProperties(const QString &imageId, double *upper, double *lower, Unit *unit,
                                           double *naValue) const
{
    const int row = liveRow(imageId);
    if (row < 0)
        return false;
    if (upper)
        *upper = number(UpperLimitColumn, row);
    if (lower)
        *lower = number(LowerLimitColumn, row);
    if (unit)
        *unit = Unit(text(VerticalUnitColumn, row));
    if (naValue)
        *naValue = static_cast<PdmNumericCurve *>(m_columns.at(UpperLimitColumn).data())->naValue();
    return true;
}

bool PdmfmImageManager::horizontalProperties(const QString &imageId, double *left, double *right, Unit *unit,
                                             double *naValue) const
{
    const int row = liveRow(imageId);
    if (row < 0)
        return false;
    if (left)
        *left = number(LeftLimitColumn, row);
    if (right)
        *right = number(RightLimitColumn, row);
    if (unit)
        *unit = Unit(text(HorizontalUnitColumn, row));
    if (naValue)
        *naValue = static_cast<PdmNumericCurve *>(m_columns.at(LeftLimitColumn).data())->naValue();
    return true;
}

bool PdmfmImageManager::datumProperties(const QString &imageId, int *datum, double *offset, Unit *offsetUnit) const
{
    const int row = liveRow(imageId);
    const double kind = number(DatumVerticalColumn, row);
    if (row < 0 || kind == m_unset) {
        *datum = 1;
        if (offset)
            *offset = 0.0;
        if (offsetUnit)
            *offsetUnit = Unit();
        return false;
    }
    *datum = int(kind);
    if (offset)
        *offset = number(UserDatumOffsetColumn, row);
    if (offsetUnit)
        *offsetUnit = Unit(text(UserDatumOffsetUnitColumn, row));
    return true;
}

bool PdmfmImageManager::imageWell(const QString &imageId, PdmSharedWell &well) const
{
    well = imageWell(m_idMap.value(imageId));
    return true;
}

void PdmfmImageManager::cutImagePosition(const QString &imageId, int &top, int &base, int &left, int &right) const
{
    const int row = liveRow(imageId);
    auto cut = [&](int column) {
        const double value = number(column, row);
        return value == m_unset ? 0 : int(value);
    };
    top = cut(TopCutColumn);
    base = cut(BaseCutColumn);
    left = cut(LeftCutColumn);
    right = cut(RightCutColumn);
}

PdmfmImageProperties PdmfmImageManager::imageData(const QString &imageId) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::imageData");
    PdmfmImageProperties p;
    const int row = liveRow(imageId);
    if (row < 0)
        return p;
    p.upperLimit = number(UpperLimitColumn, row);
    p.lowerLimit = number(LowerLimitColumn, row);
    p.leftLimit = number(LeftLimitColumn, row);
    p.rightLimit = number(RightLimitColumn, row);
    p.verticalUnit = Unit(text(VerticalUnitColumn, row));
    p.horizontalUnit = Unit(text(HorizontalUnitColumn, row));
    auto isOn = [&](int column) {
        const double value = number(column, row);
        return value != m_unset && value != 0.0;
    };
    p.verticalLog = isOn(VerticalLogColumn);
    p.horizontalLog = isOn(HorizontalLogColumn);
    datumProperties(imageId, &p.datumVertical, &p.userDatumOffset, &p.userDatumOffsetUnit);
    p.upperToLimit = number(UpperToLimitColumn, row);
    p.lowerToLimit = number(LowerToLimitColumn, row);
    p.leftToLimit = number(LeftToLimitColumn, row);
    p.rightToLimit = number(RightToLimitColumn, row);
    p.x1ToPixelImage = int(number(X1Column, row));
    p.y1ToPixelImage = int(number(Y1Column, row));
    p.x2ToPixelImage = int(number(X2Column, row));
    p.y2ToPixelImage = int(number(Y2Column, row));
    p.imageName = text(ImageNameColumn, row);
    p.well = imageWell(m_idMap.value(imageId));
    cutImagePosition(imageId, p.topToPixelCutImage, p.baseToPixelCutImage, p.leftToPixelCutImage,
                     p.rightToPixelCutImage);
    return p;
}

QList<PdmfmImageEntry> PdmfmImageManager::wellImages(const PdmSharedWell &well) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::wellImages");
    QMap<int, PdmfmImageEntry> byRow;
    for (const PdmSharedGroupIndexRef &ref : m_wellMap.values(well ? well->id().toString() : QString())) {
        if (rowOf(ref) >= 0)
            byRow.insert(ref->row(), PdmfmImageEntry(ref, imageName(ref)));
    }
    return byRow.values();
}

QStringList PdmfmImageManager::imageIds() const
{
    QMap<int, QString> byRow;
    for (auto it = m_idMap.cbegin(); it != m_idMap.cend(); ++it) {
        if (rowOf(it.value()) >= 0)
            byRow.insert(it.value()->row(), it.key());
    }
    return byRow.values();
}

bool PdmfmImageManager::imageNameExists(const QString &name) const
{
    for (const PdmSharedGroupIndexRef &ref : m_wellMap) {
        if (rowOf(ref) >= 0 && imageName(ref) == name)
            return true;
    }
    return false;
}

void PdmfmImageManager::notifyProperties(const QString &imageId)
{
    if (!m_batch)
        emit imagePropertiesChanged(imageId);
}

void PdmfmImageManager::setNumberById(const QString &imageId, int column, double value)
{
    const int row = liveRow(imageId);
    if (row < 0)
        return;
    setNumber(column, row, value);
    notifyProperties(imageId);
}

void PdmfmImageManager::setUpperLimit(const QString &imageId, double value)
{
    setNumberById(imageId, UpperLimitColumn, value);
}

void PdmfmImageManager::setLowerLimit(const QString &imageId, double value)
{
    setNumberById(imageId, LowerLimitColumn, value);
}

void PdmfmImageManager::setLeftLimit(const QString &imageId, double value)
{
    setNumberById(imageId, LeftLimitColumn, value);
}

void PdmfmImageManager::setRightLimit(const QString &imageId, double value)
{
    setNumberById(imageId, RightLimitColumn, value);
}

void PdmfmImageManager::setVerticalUnit(const QString &imageId, const Unit &unit)
{
    const int row = liveRow(imageId);
    if (row < 0)
        return;
    setText(VerticalUnitColumn, row, unit.symbol());
    notifyProperties(imageId);
}

void PdmfmImageManager::setHorizontalUnit(const QString &imageId, const Unit &unit)
{
    const int row = liveRow(imageId);
    if (row < 0)
        return;
    setText(HorizontalUnitColumn, row, unit.symbol());
    notifyProperties(imageId);
}

void PdmfmImageManager::setDatum(const QString &imageId, int datum, double offset, const Unit &offsetUnit)
{
    const int row = liveRow(imageId);
    if (row < 0)
        return;
    setNumber(DatumVerticalColumn, row, datum);
    if (datum == 256) {
        setNumber(UserDatumOffsetColumn, row, offset);
        setText(UserDatumOffsetUnitColumn, row, offsetUnit.symbol());
    }
    notifyProperties(imageId);
}

void PdmfmImageManager::setCutImagePosition(const PdmSharedGroupIndexRef &ref, int top, int base, int left, int right)
{
    const int row = rowOf(ref);
    if (row < 0)
        return;
    setNumber(TopCutColumn, row, top);
    setNumber(BaseCutColumn, row, base);
    setNumber(LeftCutColumn, row, left);
    setNumber(RightCutColumn, row, right);
    notifyProperties(imageId(ref));
}

void PdmfmImageManager::setPixelPoint1(const PdmSharedGroupIndexRef &ref, int x, int y)
{
    setNumber(X1Column, rowOf(ref), x);
    setNumber(Y1Column, rowOf(ref), y);
}

void PdmfmImageManager::setPixelPoint2(const PdmSharedGroupIndexRef &ref, int x, int y)
{
    setNumber(X2Column, rowOf(ref), x);
    setNumber(Y2Column, rowOf(ref), y);
}

void PdmfmImageManager::setVerticalLog(const PdmSharedGroupIndexRef &ref, bool on)
{
    setNumber(VerticalLogColumn, rowOf(ref), on ? 1.0 : 0.0);
}

void PdmfmImageManager::setHorizontalLog(const PdmSharedGroupIndexRef &ref, bool on)
{
    setNumber(HorizontalLogColumn, rowOf(ref), on ? 1.0 : 0.0);
}

void PdmfmImageManager::renameImage(const PdmSharedGroupIndexRef &ref, const QString &name)
{
    CALL_STACK_SCOPE("PdmfmImageManager::renameImage");
    const int row = rowOf(ref);
    if (row < 0)
        return;
    m_namesInUse.remove(text(ImageNameColumn, row));
    setText(ImageNameColumn, row, name);
    m_namesInUse.insert(name);
    if (m_batch)
        m_queue.append(qMakePair(imageId(ref), 1));
    else
        emit imageNameChanged(ref, name);
}

void PdmfmImageManager::takeFromWellMap(const PdmSharedGroupIndexRef &ref)
{
    for (auto it = m_wellMap.begin(); it != m_wellMap.end(); ++it) {
        if (it.value() && it.value()->id() == ref->id()) {
            m_wellMap.erase(it);
            return;
        }
    }
}

void PdmfmImageManager::setImageWell(const QString &imageId, const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmfmImageManager::setImageWell");
    const PdmSharedGroupIndexRef ref = m_idMap.value(imageId);
    const int row = rowOf(ref);
    if (row < 0)
        return;
    const QString wellText = well ? well->id().toString() : QString();
    if (wellText == text(WellIdColumn, row))
        return;
    const QString name = imageName(ref);
    takeFromWellMap(ref);
    emit removeImageRequested(ref, name);
    m_wellMap.insert(wellText, ref);
    setText(WellIdColumn, row, wellText);
    emit addNewImage(ref, name);
    emit imageWellChanged(imageId);
}

void PdmfmImageManager::setImageProperties(const QString &imageId, const PdmfmImageProperties &p)
{
    CALL_STACK_SCOPE("PdmfmImageManager::setImageProperties");
    const PdmSharedGroupIndexRef ref = m_idMap.value(imageId);
    PdmfmImageUpdateControl control(this);
    const int row = rowOf(ref);
    if (row < 0)
        return;
    bool changed = false;
    auto limit = [&](int column, double value, void (PdmfmImageManager::*setter)(const QString &, double)) {
        if (number(column, row) != value) {
            (this->*setter)(imageId, value);
            changed = true;
        }
    };
    limit(UpperLimitColumn, p.upperLimit, &PdmfmImageManager::setUpperLimit);
    limit(LowerLimitColumn, p.lowerLimit, &PdmfmImageManager::setLowerLimit);
    limit(LeftLimitColumn, p.leftLimit, &PdmfmImageManager::setLeftLimit);
    limit(RightLimitColumn, p.rightLimit, &PdmfmImageManager::setRightLimit);
    if (p.verticalUnit.symbol() != text(VerticalUnitColumn, row)) {
        setVerticalUnit(imageId, p.verticalUnit);
        changed = true;
    }
    if (p.horizontalUnit.symbol() != text(HorizontalUnitColumn, row)) {
        setHorizontalUnit(imageId, p.horizontalUnit);
        changed = true;
    }
    // Datum and cut against what they read as (an unset datum reads 1, an unset cut 0), so that
    // a record written back unchanged changes nothing.
    int storedDatum = 1;
    datumProperties(imageId, &storedDatum, nullptr, nullptr);
    if (p.datumVertical != storedDatum ||
        (p.datumVertical == 256 && (p.userDatumOffset != number(UserDatumOffsetColumn, row) ||
                                    p.userDatumOffsetUnit.symbol() != text(UserDatumOffsetUnitColumn, row)))) {
        setDatum(imageId, p.datumVertical, p.userDatumOffset, p.userDatumOffsetUnit);
        changed = true;
    }
    auto silent = [&](int column, double value) {
        if (number(column, row) != value)
            setNumber(column, row, value);
    };
    silent(UpperToLimitColumn, p.upperToLimit);
    silent(LowerToLimitColumn, p.lowerToLimit);
    silent(LeftToLimitColumn, p.leftToLimit);
    silent(RightToLimitColumn, p.rightToLimit);
    if (p.x1ToPixelImage != number(X1Column, row) || p.y1ToPixelImage != number(Y1Column, row))
        setPixelPoint1(ref, p.x1ToPixelImage, p.y1ToPixelImage);
    if (p.x2ToPixelImage != number(X2Column, row) || p.y2ToPixelImage != number(Y2Column, row))
        setPixelPoint2(ref, p.x2ToPixelImage, p.y2ToPixelImage);
    if (p.imageName != text(ImageNameColumn, row))
        renameImage(ref, p.imageName);
    if ((p.well ? p.well->id().toString() : QString()) != text(WellIdColumn, row))
        setImageWell(imageId, p.well);
    int top = 0, base = 0, left = 0, right = 0;
    cutImagePosition(imageId, top, base, left, right);
    if (p.topToPixelCutImage != top || p.baseToPixelCutImage != base || p.leftToPixelCutImage != left ||
        p.rightToPixelCutImage != right) {
        setCutImagePosition(ref, p.topToPixelCutImage, p.baseToPixelCutImage, p.leftToPixelCutImage,
                            p.rightToPixelCutImage);
        changed = true;
    }
    // Against the stored 1 or 0: a column not set (-999) gets the record's flag either way, so
    // that a scale switched on is stored as on.
    if (number(VerticalLogColumn, row) != (p.verticalLog ? 1.0 : 0.0)) {
        setVerticalLog(ref, p.verticalLog);
        changed = true;
    }
    if (number(HorizontalLogColumn, row) != (p.horizontalLog ? 1.0 : 0.0)) {
        setHorizontalLog(ref, p.horizontalLog);
        changed = true;
    }
    if (changed)
        m_queue.append(qMakePair(imageId, 0));
}

void PdmfmImageManager::endUpdate()
{
    CALL_STACK_SCOPE("PdmfmImageManager::endUpdate");
    m_batch = false;
    const QList<QPair<QString, int>> queue = m_queue;
    m_queue.clear();
    for (const auto &entry : queue) {
        if (entry.second == 0) {
            emit imagePropertiesChanged(entry.first);
        } else {
            const PdmSharedGroupIndexRef ref = m_idMap.value(entry.first);
            emit imageNameChanged(ref, imageName(ref));
        }
    }
}

PdmfmImageUpdateControl::PdmfmImageUpdateControl(PdmfmImageManager *manager) : m_manager(manager)
{
    m_manager->m_batch = true;
}

PdmfmImageUpdateControl::~PdmfmImageUpdateControl()
{
    m_manager->endUpdate();
}
