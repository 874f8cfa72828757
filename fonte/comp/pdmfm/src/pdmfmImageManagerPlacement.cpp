// What displays need of an image: its limits in their unit and datum, its picture (cut as
// stored), and the selection dialogs.
#include "pdmfmImageManager.h"

#include "callStack.h"
#include "pdmWell.h"
#include "unit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Equal within 1e-12, or within 1e-8 of the larger magnitude.
bool pdmfmAlmostEqual(double a, double b)
{
    const double d = std::fabs(a - b);
    return d < 1e-12 || d <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}

} // namespace

namespace {

// The checks of both directions in their order, then the shift (in the image's unit) and the
// conversion to the unit asked; false with the first refusal, both results 0.
bool pdmfmPlaceLimits(bool found, double first, double second, double na, const Unit &own, const Unit &asked,
                      const std::function<double()> &shift, double &one, double &other, QString *error)
{
    one = other = 0.0;
    if (error)
        error->clear();
    auto refuse = [error](const char *text) {
        if (error)
            *error = QCoreApplication::translate("PdmfmImageManager", text);
        return false;
    };
    if (!found)
        return refuse(QT_TRANSLATE_NOOP("PdmfmImageManager", "imagem não encontrada"));
    if (first == na || second == na)
        return refuse(QT_TRANSLATE_NOOP("PdmfmImageManager", "os limites da imagem não estão definidos"));
    if (pdmfmAlmostEqual(first, second))
        return refuse(QT_TRANSLATE_NOOP("PdmfmImageManager", "os limites da imagem não formam intervalos"));
    const bool bothNamed = !asked.symbol().isEmpty() && !own.symbol().isEmpty();
    if (bothNamed && !own.canConvertTo(asked))
        return refuse(QT_TRANSLATE_NOOP("PdmfmImageManager", "os limites da imagem não estão definidos em unidades compatíveis com as do gráfico"));
    const double by = shift ? shift() : 0.0;
    first += by;
    second += by;
    if (bothNamed && own.symbol() != asked.symbol()) {
        first = own.convertTo(first, asked);
        second = own.convertTo(second, asked);
    }
    one = first;
    other = second;
    return true;
}

} // namespace

bool PdmfmImageManager::imageLimits(const QString &imageId, const Unit &unit,
                                    const PdmDepthVisualizationMode &displayDatum, double &upper, double &lower,
                                    QString *error) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::imageLimits");
    double first = 0.0, second = 0.0, na = -999.0;
    Unit own;
    const bool found = verticalProperties(imageId, &first, &second, &own, &na);
    // Shifted to the display's datum only for a set datum, a well, lengths and a display datum.
    auto shift = [&]() {
        int datum = 1;
        double offset = 0.0;
        Unit offsetUnit;
        PdmSharedWell well;
        const bool hasDatum = datumProperties(imageId, &datum, &offset, &offsetUnit);
        imageWell(imageId, well);
        const Unit metre(QStringLiteral("m"));
        if (!hasDatum || !well || !own.canConvertTo(metre) || !unit.canConvertTo(metre) || displayDatum.datum() == 1)
            return 0.0;
        if (datum != 256)
            return well->toDatum(displayDatum, PdmDepthVisualizationMode(datum, true), own);
        bool ok = false;
        const double converted = offsetUnit.convertTo(offset, own, &ok);
        return well->toDatum(displayDatum, PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, true), own) +
               (ok && offsetUnit.canConvertTo(own) ? converted : 0.0);
    };
    return pdmfmPlaceLimits(found, first, second, na, own, unit, shift, upper, lower, error);
}

bool PdmfmImageManager::imageHorizontalLimits(const QString &imageId, const Unit &unit, double &left, double &right,
                                              QString *error) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::imageHorizontalLimits");
    double first = 0.0, second = 0.0, na = -999.0;
    Unit own;
    const bool found = horizontalProperties(imageId, &first, &second, &own, &na);
    return pdmfmPlaceLimits(found, first, second, na, own, unit, nullptr, left, right, error);
}

namespace {

// Reads a picture under the allocation limit, only the part clip keeps when it is not empty.
QImage pdmfmReadPicture(const QString &path, const QRect &clip, QString *error)
{
    QImageReader reader(path);
    // Never 0 (unlimited): a crafted or huge picture must not exhaust memory.
    reader.setAllocationLimit(PdmfmImageManager::pictureAllocationLimit);
    // The cut is decoded alone (or clipped by the reader): the whole picture is never held twice.
    if (!clip.isEmpty()) {
        const QSize size = reader.size();
        reader.setClipRect(size.isValid() ? clip.intersected(QRect(QPoint(0, 0), size)) : clip);
    }
    const QImage picture = reader.read();
    if (picture.isNull() && error)
        *error = QCoreApplication::translate("PdmfmImageManager", "Não foi possível ler a imagem %1: %2")
                     .arg(QFileInfo(path).fileName(), reader.errorString());
    return picture;
}

} // namespace

QImage PdmfmImageManager::readPicture(const QString &path, QString *error)
{
    CALL_STACK_SCOPE("PdmfmImageManager::readPicture");
    return pdmfmReadPicture(path, QRect(), error);
}

QSharedPointer<QImage> PdmfmImageManager::loadImage(const QString &imageId, QString *error, bool applyCut) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::loadImage");
    const QString path = imageFilePath(imageId);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        *error = tr("Não foi possivel localizar a imagem");
        return QSharedPointer<QImage>::create();
    }
    // A rectangle without area keeps the whole picture.
    QRect kept;
    if (applyCut) {
        int top = 0, base = 0, left = 0, right = 0;
        cutImagePosition(imageId, top, base, left, right);
        kept = QRect(left, top, right - left, base - top);
    }
    return QSharedPointer<QImage>::create(pdmfmReadPicture(path, kept, error));
}

QString PdmfmImageManager::selectImage(QString *imageId, const PdmSharedWell &well, bool infoMode, QObject *parent)
{
    CALL_STACK_SCOPE("PdmfmImageManager::selectImage");
    QString id;
    const QString path = dialogs() ? dialogs()->selectImage(this, &id, well, infoMode, parent) : QString();
    if (imageId)
        *imageId = path.isEmpty() ? QString() : id;
    return path;
}

QStringList PdmfmImageManager::selectImages(const PdmSharedWell &well, bool infoMode, const QStringList &tickedIds,
                                            QObject *parent)
{
    CALL_STACK_SCOPE("PdmfmImageManager::selectImages");
    return dialogs() ? dialogs()->selectImages(this, well, infoMode, tickedIds, parent) : tickedIds;
}
