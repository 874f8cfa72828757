// The images kept with the project: one row of the project curve group "ImageData" each.
#include "pdmfmImageManager.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmQuery.h"
#include "pdmRowGroup.h"
#include "pdmfmFileManager.h"

#include <QFileInfo>

namespace {

const double pdmfmImageUnset = -999.0;

// Text columns; every other column is numeric.
bool pdmfmImageTextColumn(const QString &column)
{
    static const QStringList texts = {QStringLiteral("imageName"),    QStringLiteral("imageId"),
                                      QStringLiteral("fileTag"),      QStringLiteral("verticalUnit"),
                                      QStringLiteral("horizontalUnit"), QStringLiteral("wellId"),
                                      QStringLiteral("userDatumOffsetUnit")};
    return texts.contains(column);
}

} // namespace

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

bool PdmfmImageManager::setupComponent(const PdmSharedProject &project, PdmfmFileManager *files, QString *message)
{
    CALL_STACK_SCOPE("PdmfmImageManager::setupComponent");
    m_project.reset();
    m_files = files;
    if (!project || !m_dataManager)
        return true;
    QString own;
    const PdmSharedCurveGroup group =
        PdmQuery::findProjectCurveGroup(project, m_dataManager, QLatin1String(storedGroupName), &own);
    if (group) {
        own.clear();
        if (!group->loadData(&own)) {
            if (message)
                *message = own;
            return false;
        }
        auto text = [&group](const QString &column, int row) {
            auto *curve = qobject_cast<PdmTextCurve *>(group->curve(column).data());
            return curve && row < curve->size() ? curve->value(row) : QString();
        };
        auto number = [&group](const QString &column, int row) {
            auto *curve = qobject_cast<PdmNumericCurve *>(group->curve(column).data());
            return curve && row < curve->size() && curve->isValid(row) ? curve->value(row) : pdmfmImageUnset;
        };
        const int rows = group->index() ? group->index()->numValues() : 0;
        for (int row = 0; row < rows; ++row) {
            const QString name = text(QStringLiteral("imageName"), row);
            if (name.isEmpty())
                continue;
            PdmSharedWell well;
            const QString wellId = text(QStringLiteral("wellId"), row);
            for (const PdmWellHandle &handle : project->wells()) {
                if (!wellId.isEmpty() && handle.id().toString() == wellId)
                    well = handle.data();
            }
            if (!m_group)
                m_group = PdmRowGroup::create(QStringLiteral("images"), m_dataManager);
            Image image;
            image.ref = PdmRowGroup::appendRow(m_group, m_dataManager);
            if (!image.ref)
                continue;
            image.id = text(QStringLiteral("imageId"), row);
            image.fileTag = text(QStringLiteral("fileTag"), row);
            image.name = name;
            image.well = well;
            image.wellId = well ? well->id() : PdmId();
            ImageData &data = image.data;
            data.path = m_files ? m_files->filePath(image.fileTag) : QString();
            data.top = number(QStringLiteral("upperLimit"), row);
            data.bottom = number(QStringLiteral("lowerLimit"), row);
            data.hasLimits = data.top != pdmfmImageUnset && data.bottom != pdmfmImageUnset;
            if (!data.hasLimits)
                data.top = data.bottom = 0.0;
            data.limitUnit = text(QStringLiteral("verticalUnit"), row);
            const double datum = number(QStringLiteral("datumVertical"), row);
            data.limitDatum = PdmDepthVisualizationMode(datum == pdmfmImageUnset ? 1 : qint32(datum));
            auto cut = [&](const char *column) {
                const double v = number(QLatin1String(column), row);
                return v == pdmfmImageUnset ? 0 : int(v);
            };
            data.topCut = cut("topToPixelCutImage");
            data.bottomCut = cut("baseToPixelCutImage");
            data.leftCut = cut("leftToPixelCutImage");
            data.rightCut = cut("rightToPixelCutImage");
            auto isOn = [&](const char *column) {
                const double v = number(QLatin1String(column), row);
                return v != pdmfmImageUnset && v != 0.0;
            };
            data.verticalLog = isOn("verticalLog");
            data.horizontalLog = isOn("horizontalLog");
            m_images.append(image);
            m_imageFiles.insert(image.ref.data(), data.path);
            emit addNewImage(image.ref, name);
        }
    }
    m_project = project;
    return true;
}

PdmSharedWell PdmfmImageManager::wellOfImage(const Image &image) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::wellOfImage");
    if (const PdmSharedWell well = image.well.toStrongRef())
        return well;
    if (image.wellId.isNull() || !m_project)
        return PdmSharedWell();
    for (const PdmWellHandle &handle : m_project->wells()) {
        if (handle.id() == image.wellId)
            return handle.data();
    }
    return PdmSharedWell();
}

QString PdmfmImageManager::fileTagOf(Image &image)
{
    CALL_STACK_SCOPE("PdmfmImageManager::fileTagOf");
    const QString path = image.data.path.isEmpty() ? m_imageFiles.value(image.ref.data()) : image.data.path;
    if (!m_files || path.isEmpty())
        return image.fileTag;
    if (!image.fileTag.isEmpty() && m_files->filePath(image.fileTag) == path)
        return image.fileTag;
    QString error;
    QString tag = m_files->registerFile(path, QStringLiteral("ImageFile"), &error);
    if (tag.isEmpty()) {
        // Registered already (by another image or an earlier import): its entry serves.
        const QString wanted = PdmfmFileManager::canonicalPath(path);
        for (const QString &candidate : m_files->files(0, QStringList())) {
            if (PdmfmFileManager::canonicalPath(m_files->filePath(candidate)) == wanted)
                tag = candidate;
        }
    }
    image.fileTag = tag;
    return tag;
}

void PdmfmImageManager::store()
{
    CALL_STACK_SCOPE("PdmfmImageManager::store");
    if (!m_project || !m_dataManager)
        return;
    QString own;
    PdmSharedCurveGroup group =
        PdmQuery::findProjectCurveGroup(m_project, m_dataManager, QLatin1String(storedGroupName), &own);
    const bool created = !group;
    if (created)
        group = m_dataManager->createShared(new PdmCurveGroup(QLatin1String(storedGroupName)));
    own.clear();
    if (!qobject_cast<PdmSequentialIndex *>(group->index().data()))
        group->setIndex(m_dataManager->createShared<PdmIndex>(
                            new PdmSequentialIndex(QStringLiteral("imageGroupIndex"), PdmId())),
                        group, &own);
    const QStringList columns = storedColumns();
    for (const QString &column : columns) {
        if (group->curve(column))
            continue;
        PdmSharedCurve curve;
        if (pdmfmImageTextColumn(column)) {
            auto *text = new PdmTextCurve(column, m_dataManager);
            text->setNaValue(true, QString());
            curve = m_dataManager->createShared<PdmCurve>(text);
        } else {
            auto *numeric = new PdmNumericCurve(column, m_dataManager);
            numeric->setNaValue(true, pdmfmImageUnset);
            curve = m_dataManager->createShared<PdmCurve>(numeric);
        }
        group->addCurve(curve, group, &own);
    }
    if (!group->loadData(&own))
        return;
    if (created)
        m_project->addCurveGroup(PdmCurveGroupHandle(group));
    QMap<QString, QVector<QString>> texts;
    QMap<QString, QVector<double>> numbers;
    for (Image &image : m_images) {
        if (image.removed)
            continue;
        if (image.id.isEmpty() && m_dataManager->idGenerator())
            image.id = QString::number(m_dataManager->idGenerator()->next(QStringLiteral("image")));
        const ImageData &d = image.data;
        const QString wellText = image.wellId.isNull() ? QString() : image.wellId.toString();
        texts[QStringLiteral("imageName")] << image.name;
        texts[QStringLiteral("imageId")] << image.id;
        texts[QStringLiteral("fileTag")] << fileTagOf(image);
        texts[QStringLiteral("verticalUnit")] << d.limitUnit;
        texts[QStringLiteral("horizontalUnit")] << QString();
        texts[QStringLiteral("wellId")] << wellText;
        texts[QStringLiteral("userDatumOffsetUnit")] << QString();
        numbers[QStringLiteral("upperLimit")] << (d.hasLimits ? d.top : pdmfmImageUnset);
        numbers[QStringLiteral("lowerLimit")] << (d.hasLimits ? d.bottom : pdmfmImageUnset);
        numbers[QStringLiteral("datumVertical")] << double(d.limitDatum.datum());
        numbers[QStringLiteral("topToPixelCutImage")] << (d.topCut ? double(d.topCut) : pdmfmImageUnset);
        numbers[QStringLiteral("baseToPixelCutImage")] << (d.bottomCut ? double(d.bottomCut) : pdmfmImageUnset);
        numbers[QStringLiteral("leftToPixelCutImage")] << (d.leftCut ? double(d.leftCut) : pdmfmImageUnset);
        numbers[QStringLiteral("rightToPixelCutImage")] << (d.rightCut ? double(d.rightCut) : pdmfmImageUnset);
        numbers[QStringLiteral("verticalLog")] << (d.verticalLog ? 1.0 : 0.0);
        numbers[QStringLiteral("horizontalLog")] << (d.horizontalLog ? 1.0 : 0.0);
    }
    const int rows = int(texts.value(QStringLiteral("imageName")).size());
    PdmCurveGroupUpdateBlock block(group);
    if (auto *index = qobject_cast<PdmSequentialIndex *>(group->index().data()))
        index->setNumPoints(rows);
    for (const QString &column : columns) {
        const PdmSharedCurve curve = group->curve(column);
        if (auto *text = qobject_cast<PdmTextCurve *>(curve.data()))
            text->setData(texts.contains(column) ? texts.value(column) : QVector<QString>(rows));
        else if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data()))
            numeric->setData(numbers.contains(column) ? numbers.value(column) : QVector<double>(rows, pdmfmImageUnset));
    }
}
