#include "pdmfmImageManager.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmGroupIndexRef.h"
#include "pdmRowGroup.h"
#include "pdmWell.h"
#include "pdmfmUndoImage.h"
#include "pdmuUndoManager.h"
#include "unit.h"

#include <QCoreApplication>

#include <cmath>

PdmfmImageManager::PdmfmImageManager(PdmDataManager *dataManager, QObject *parent)
    : QObject(parent), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("PdmfmImageManager::PdmfmImageManager");
}

PdmfmImageManager::~PdmfmImageManager()
{
    CALL_STACK_SCOPE("PdmfmImageManager::~PdmfmImageManager");
}

int PdmfmImageManager::find(const PdmSharedGroupIndexRef &ref) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::find");
    for (int i = 0; ref && i < m_images.size(); ++i) {
        if (m_images.at(i).ref == ref)
            return i;
    }
    return -1;
}

PdmSharedGroupIndexRef PdmfmImageManager::addImage(const QString &name, const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmfmImageManager::addImage");
    if (!m_dataManager)
        return PdmSharedGroupIndexRef();
    if (!m_group)
        m_group = PdmRowGroup::create(QStringLiteral("images"), m_dataManager);
    Image image;
    image.ref = PdmRowGroup::appendRow(m_group, m_dataManager);
    if (!image.ref)
        return PdmSharedGroupIndexRef();
    image.name = name;
    image.well = well;
    image.wellId = well ? well->id() : PdmId();
    m_images.append(image);
    store();
    emit addNewImage(image.ref, name);
    return image.ref;
}

QList<PdmfmImageEntry> PdmfmImageManager::imagesOfWell(const PdmSharedWell &well) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::imagesOfWell");
    QList<PdmfmImageEntry> entries;
    for (const Image &image : m_images) {
        if (!image.removed && image.wellId == (well ? well->id() : PdmId()))
            entries.append(PdmfmImageEntry(image.ref, image.name));
    }
    return entries;
}

QList<PdmSharedGroupIndexRef> PdmfmImageManager::images() const
{
    CALL_STACK_SCOPE("PdmfmImageManager::images");
    QList<PdmSharedGroupIndexRef> refs;
    for (const Image &image : m_images) {
        if (!image.removed)
            refs.append(image.ref);
    }
    return refs;
}

bool PdmfmImageManager::imageNameExists(const QString &name) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::imageNameExists");
    for (const Image &image : m_images) {
        if (!image.removed && image.name == name)
            return true;
    }
    return false;
}

QString PdmfmImageManager::nameOf(const PdmSharedGroupIndexRef &ref) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::nameOf");
    const int i = find(ref);
    return i < 0 ? QString() : m_images.at(i).name;
}

PdmSharedWell PdmfmImageManager::wellOf(const PdmSharedGroupIndexRef &ref) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::wellOf");
    const int i = find(ref);
    return i < 0 ? PdmSharedWell() : wellOfImage(m_images.at(i));
}

void PdmfmImageManager::removeImageRow(const PdmSharedGroupIndexRef &ref)
{
    CALL_STACK_SCOPE("PdmfmImageManager::removeImageRow");
    if (find(ref) < 0)
        return;
    PdmuUndoManager::instance()->pushCommand(new PdmfmUndoImage::removeImage(this, ref));
}

void PdmfmImageManager::setImageName(const PdmSharedGroupIndexRef &ref, const QString &name)
{
    CALL_STACK_SCOPE("PdmfmImageManager::setImageName");
    const int i = find(ref);
    if (i < 0 || m_images.at(i).name == name)
        return;
    m_images[i].name = name;
    store();
    emit imageNameChanged(ref, name);
}

void PdmfmImageManager::setImageWell(const PdmSharedGroupIndexRef &ref, const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmfmImageManager::setImageWell");
    const int i = find(ref);
    if (i < 0 || m_images.at(i).wellId == (well ? well->id() : PdmId()))
        return;
    const QString name = m_images.at(i).name;
    if (!m_images.at(i).removed)
        emit removeImageRequested(ref, name);
    m_images[i].well = well;
    m_images[i].wellId = well ? well->id() : PdmId();
    store();
    if (!m_images.at(i).removed)
        emit addNewImage(ref, name);
}

void PdmfmImageManager::setImageRemoved(const PdmSharedGroupIndexRef &ref, bool removed)
{
    CALL_STACK_SCOPE("PdmfmImageManager::setImageRemoved");
    const int i = find(ref);
    if (i < 0 || m_images.at(i).removed == removed)
        return;
    m_images[i].removed = removed;
    store();
    if (removed)
        emit removeImageRequested(ref, m_images.at(i).name);
    else
        emit addNewImage(ref, m_images.at(i).name);
}

int PdmfmImageManager::findName(const QString &name) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::findName");
    for (int i = 0; i < m_images.size(); ++i) {
        if (!m_images.at(i).removed && m_images.at(i).name == name)
            return i;
    }
    return -1;
}

bool PdmfmImageManager::hasImage(const QString &name) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::hasImage");
    return findName(name) >= 0;
}

QString PdmfmImageManager::imagePath(const QString &name) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::imagePath");
    const int i = findName(name);
    return i < 0 ? QString() : m_images.at(i).data.path;
}

PdmfmImageManager::ImageData PdmfmImageManager::imageData(const QString &name) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::imageData");
    const int i = findName(name);
    return i < 0 ? ImageData() : m_images.at(i).data;
}

void PdmfmImageManager::setImageData(const PdmSharedGroupIndexRef &ref, const ImageData &data)
{
    CALL_STACK_SCOPE("PdmfmImageManager::setImageData");
    const int i = find(ref);
    if (i < 0)
        return;
    m_images[i].data = data;
    store();
}

bool PdmfmImageManager::storedLimits(const QString &name, double *top, double *base, Unit *unit,
                                     double *naValue) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::storedLimits");
    const int i = findName(name);
    if (i < 0)
        return false;
    const ImageData &data = m_images.at(i).data;
    const double na = -999.0;
    if (top)
        *top = data.hasLimits ? data.top : na;
    if (base)
        *base = data.hasLimits ? data.bottom : na;
    if (unit)
        *unit = data.limitUnit.isEmpty() ? Unit() : Unit(data.limitUnit);
    if (naValue)
        *naValue = na;
    return true;
}

namespace {

PdmfmImageManager::ImageChooser &pdmfmImageChooser()
{
    static PdmfmImageManager::ImageChooser chooser;
    return chooser;
}

} // namespace

void PdmfmImageManager::setImageChooser(const ImageChooser &chooser)
{
    pdmfmImageChooser() = chooser;
}

QString PdmfmImageManager::selectImage(QString *name, QObject *parent) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::selectImage");
    if (name)
        name->clear();
    const ImageChooser &chooser = pdmfmImageChooser();
    return chooser ? chooser(this, name, parent) : QString();
}

bool PdmfmImageManager::imageLimits(const QString &name, const Unit &unit, const PdmDepthVisualizationMode &datum,
                                    double *top, double *bottom, QString *message) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::imageLimits");
    *top = 0.0;
    *bottom = 0.0;
    auto refuse = [message](const QString &text) {
        if (message)
            *message = text;
        return false;
    };
    const int i = findName(name);
    if (i < 0)
        return refuse(tr("imagem não encontrada"));
    const ImageData &data = m_images.at(i).data;
    if (!data.hasLimits || !std::isfinite(data.top) || !std::isfinite(data.bottom))
        return refuse(tr("os limites da imagem não estão definidos"));
    const Unit stored(data.limitUnit);
    bool topOk = false;
    bool bottomOk = false;
    const double t = stored.convertTo(data.top, unit, &topOk);
    const double b = stored.convertTo(data.bottom, unit, &bottomOk);
    if (data.limitUnit.isEmpty() || !topOk || !bottomOk)
        return refuse(tr("os limites da imagem não estão definidos em unidades compatíveis com as do gráfico"));
    // Into the datum asked for, through the image's well; without a well only the same datum.
    double shift = 0.0;
    if (datum != data.limitDatum) {
        const PdmSharedWell well = wellOfImage(m_images.at(i));
        bool ok = false;
        shift = well ? well->toDatum(datum, data.limitDatum, unit, &ok) : 0.0;
        if (!ok)
            return refuse(tr("os limites da imagem não estão definidos em unidades compatíveis com as do gráfico"));
    }
    *top = t + shift;
    *bottom = b + shift;
    return true;
}
