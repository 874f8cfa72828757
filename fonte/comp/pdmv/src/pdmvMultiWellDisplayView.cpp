// The view features of the multi-well display that act on the host graphic: the fixed header,
// the canvas state of a saved view and the images of the image tracks.
#include "pdmvMultiWellDisplay.h"
#include "pdmvCanvasState.h"

#include "callStack.h"
#include "pdmGroupIndexRef.h"
#include "pdmfmImageManager.h"
#include "pdmvGraphic.h"
#include "pdmvImageTrack.h"
#include "pdmvNumberFormat.h"
#include "pdmvRasterGuideLine.h"
#include "pdmvStyleManager.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplayBase.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPolygon.h"
#include "sgPolygonDataSrc.h"
#include "sgTaskManager.h"
#include "unit.h"

#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <QSet>


// Asking for the state already in force does nothing, not even a relayout. selectionArea matters
// only when switching on.
void PdmvMultiWellDisplay::setFixedHeader(bool on, SgArea *selectionArea)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::setFixedHeader");
    if (fixedHeader() == on)
        return;
    if (on)
        fixHeader(selectionArea);
    else
        unfixHeader();
    // The raster guides take their place in a new layout.
    if (host())
        host()->relayout();
}

void PdmvMultiWellDisplay::fixHeader(SgArea *selectionArea)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::fixHeader");
    if (!host())
        return;
    // Made at the first fixing and kept after unfixHeader, so later fixings reuse the same object.
    if (!m_fixedHeader)
        m_fixedHeader = std::make_unique<PdmvFixedHeader>(host());
    m_fixedHeader->fix(selectionArea);
}

void PdmvMultiWellDisplay::unfixHeader()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::unfixHeader");
    if (m_fixedHeader)
        m_fixedHeader->unfix();
}

// Gives a track added under a fixed header its rows there. m_fixedHeader is used without a test,
// so fixedHeader() must be true only once fixHeader has made the object.
void PdmvMultiWellDisplay::trackAddedWhileFixed(int well, int column)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::trackAddedWhileFixed");
    if (!fixedHeader())
        return;
    const SharedTrack added = track(well, column);
    // Starts null because headerType fills it through the pointer; if that sets nothing,
    // addTrackRows receives null.
    SgArea *header = nullptr;
    if (!added || !added->plotArea() || !added->subtitleArea())
        return;
    added->headerType(&header);
    m_fixedHeader->addTrackRows(header, added->subtitleArea(), added->plotArea());
}

void PdmvMultiWellDisplay::saveCanvasState(QVariantMap &state) const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::saveCanvasState");
    pdmvSaveCanvasState(host(), state);
}

void PdmvMultiWellDisplay::restoreCanvasState(const QVariantMap &state)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::restoreCanvasState");
    pdmvRestoreCanvasState(host(), state);
}

// A key absent from the state changes nothing: a missing "fixedHeader" reads as false and a
// missing format as empty. The header is only ever switched on here, so a state saved without it
// does not release one already fixed.
void PdmvMultiWellDisplay::restoreViewState(const QVariantMap &state)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::restoreViewState");
    restoreCanvasState(state);
    if (state.value(QStringLiteral("fixedHeader")).toBool())
        setFixedHeader(true);
    // The tip's format of the master-axis value, as the state writer took it. It comes with saved
    // data: only a checked one is used.
    const QString format = state.value(QStringLiteral("masterAxeFormat")).toString();
    if (!format.isEmpty())
        setMasterAxeFormat(pdmvCheckedNumberFormat(format));
}

// The display owns the series in m_imageScaleSeries. An unknown name gives null from take() and
// ends the call, so callers need not check first.
void PdmvMultiWellDisplay::removeImageScaleSeries(const QString &name)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::removeImageScaleSeries");
    SgPolygon *series = m_imageScaleSeries.take(name);
    if (!series)
        return;
    // Detached before the delete, or the axis would keep a pointer to a destroyed series.
    if (m_masterAxe)
        m_masterAxe->removeCalcSeries(series);
    delete series;
}

QString PdmvMultiWellDisplay::imageTitle(const QString &imageId) const
{
    // The user knows an image by its name; an image the manager does not know, by its key.
    const QString name =
        m_imageManager ? m_imageManager->imageName(m_imageManager->imageRef(imageId)) : QString();
    return name.isEmpty() ? imageId : name;
}

// Gives the depths of an image in the index work unit and datum. The pointers must not be null:
// unit is set in every case, reason only on failure, and top and bottom are to be used only when
// the result is true.
bool PdmvMultiWellDisplay::imageDepths(const QString &name, double *top, double *bottom, Unit *unit,
                                       QString *reason) const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::imageDepths");
    PdmvStyleManager *styles = styleManager();
    *unit = styles ? styles->indexWorkUnit() : Unit();
    const PdmDepthVisualizationMode datum = styles ? styles->indexWorkDatum() : PdmDepthVisualizationMode();
    // The style manager asks its limits source, else the project's images.
    const bool known = styles && styles->knowsImageLimits();
    QString message;
    // The limits must not run upwards: top 1200 with bottom 1150 is refused, while equal values
    // pass. The message from imageLimits, if there is one, takes precedence over the two general
    // texts below.
    if (known && styles->imageLimits(name, *unit, datum, top, bottom, &message) && *bottom >= *top)
        return true;
    *reason = !message.isEmpty() ? message
                                 : known ? tr("os limites da imagem selecionada estão incorretos")
                                         : tr("imagem não encontrada");
    return false;
}

// Gives the master axis a two-point series from the image's top to its bottom.
void PdmvMultiWellDisplay::addImageScaleSeries(const QString &name, double top, double bottom, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::addImageScaleSeries");
    // Inserting over an existing name would lose the only owning pointer to the old series, so
    // that one is removed first.
    removeImageScaleSeries(name);
    auto *source = new SgPolygonDataSrc("ScaleMapDataSrc", {top, bottom}, "m", {0.0, 0.0}, unit.symbol().toStdString());
    auto *series = new SgPolygon("ScaleMapSeries", source, true, true);
    if (m_masterAxe)
        m_masterAxe->addCalcSeries(series);
    // Recorded even without a master axis, since this map is what removal and the check for
    // duplicates go by.
    m_imageScaleSeries.insert(name, series);
}

// Adds the missing series for images already in the tracks of all wells. An image shown in two
// tracks gets one series, as the name is found in the map the second time; an image without valid
// depths is passed over silently.
void PdmvMultiWellDisplay::addShownImageScaleSeries()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::addShownImageScaleSeries");
    for (int w = 0; w < numWells(); ++w) {
        for (const SharedTrack &track : trackListByType(w, PdmvTrack::ImageType)) {
            auto *image = qobject_cast<PdmvImageTrack *>(track.data());
            for (const QString &name : image ? image->imageIds() : QStringList()) {
                double top = 0, bottom = 0;
                Unit unit;
                QString reason;
                if (!m_imageScaleSeries.contains(name) && imageDepths(name, &top, &bottom, &unit, &reason))
                    addImageScaleSeries(name, top, bottom, unit);
            }
        }
    }
}

// Puts one image into the track: depths, track width, picture, limits, cut, scale series. False
// means the image was not added, and reason says why. True with a non-empty reason means it was
// added but its cut was refused. badLimits is only ever set to true, so the caller must start it
// at false.
bool PdmvMultiWellDisplay::placeImage(int well, int column, PdmvImageTrack *image, const QString &name,
                                      const QString &path, QString *reason, bool *badLimits)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::placeImage");
    double top = 0, bottom = 0;
    Unit unit;
    // Checked before anything is touched, so wrong limits leave the track and its width as they
    // were.
    if (!imageDepths(name, &top, &bottom, &unit, reason)) {
        *badLimits = true;
        return false;
    }
    SgPainter *painter = host() && host()->graphic() ? host()->graphic()->painter() : nullptr;
    const QImage picture = PdmfmImageManager::readPicture(path, nullptr);
    // A picture that cannot be read here leaves the width alone; addImage below decides whether
    // the insertion fails.
    if (painter && !picture.isNull()) {
        double desired = 0, minimum = 0, maximum = 0;
        image->widthLimits(&desired, &minimum, &maximum);
        double mm = painter->pixelsToMmY(picture.width());
        // A limit of zero or less means no limit. With limits 20 and 80, a width of 100 mm becomes
        // 80 and one of 12 becomes 20. The maximum is applied last, so it wins if the two
        // conflict.
        if (minimum > 0 && mm < minimum)
            mm = minimum;
        if (maximum > 0 && mm > maximum)
            mm = maximum;
        if (m_base)
            m_base->setTrackSize(well, column, mm);
        if (host())
            host()->relayout();
    }
    QString error;
    if (!image->addImage(name, path, error)) {
        // The script's answer, else what the program knows of the file.
        *reason = !error.isEmpty() ? error : tr("não foi possível ler o arquivo %1").arg(path);
        return false;
    }
    image->setImageLimits(name, top, bottom, error, false);
    if (m_imageManager && m_imageManager->containsImage(name)) {
        const PdmfmImageProperties placement = m_imageManager->imageData(name);
        // The track's depth axis is never logarithmic: only the horizontal state is the picture's.
        image->setAxeLogStatus(name, false, placement.horizontalLog);
        // Emptied so that text left by the calls above is not taken for the reason of the cut.
        error.clear();
        if (!image->setCutImagePosition(name, placement.topToPixelCutImage, placement.baseToPixelCutImage,
                                        placement.leftToPixelCutImage, placement.rightToPixelCutImage, error))
            *reason = error;
    }
    // Added only once the track holds the image, so a failed insertion leaves no series on the
    // axis.
    addImageScaleSeries(name, top, bottom, unit);
    return true;
}

// Inserts one image and reports failure as text, in errorText if given. An image placed whole
// because its cut was refused counts as success, and the remaining reason is dropped.
bool PdmvMultiWellDisplay::insertImage(int well, int column, const QString &key, const QString &filePath,
                                       QString *errorText)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::insertImage");
    // Held until the end: the track object lives only as long as someone holds it.
    const SharedTrack shared = track(well, column);
    auto *image = qobject_cast<PdmvImageTrack *>(shared.data());
    // A non-empty reason is the sign of failure below; each failing path of placeImage fills it.
    QString reason;
    bool badLimits = false;
    if (!image || image->type() != PdmvTrack::ImageType)
        reason = tr("a trilha escolhida não é uma trilha de imagens");
    else if (placeImage(well, column, image, key, filePath, &reason, &badLimits))
        reason.clear();
    if (!reason.isEmpty()) {
        // The message ends with its own full stop.
        if (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        if (errorText)
            *errorText = tr("Erro ao inserir imagem (%1): %2.").arg(imageTitle(key), reason);
        return false;
    }
    // Emitted only after success, so a failed insertion records no action.
    emit actionAdded(tr("Inserir imagem"));
    return true;
}

// Brings the track in line with the user's choice: new images are placed first, then those no
// longer chosen are removed. An empty choice removes all shown images. Returns true if the track
// changed, even when some of the images failed.
bool PdmvMultiWellDisplay::updateTrackImages(int well, int column)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::updateTrackImages");
    const SharedTrack shared = track(well, column);
    auto *image = qobject_cast<PdmvImageTrack *>(shared.data());
    if (!image || image->type() != 7)
        return false;
    const QStringList shown = image->imageIds();
    QStringList chosen;
    if (m_imageChooser)
        chosen = m_imageChooser(this->well(well), shown);
    else if (m_imageManager)
        chosen = m_imageManager->selectImages(this->well(well), false, shown, this);
    else
        return false;
    // Compared as sets, so order and repeats do not count: A, B against B, A is no change.
    const QSet<QString> shownSet(shown.cbegin(), shown.cend());
    const QSet<QString> chosenSet(chosen.cbegin(), chosen.cend());
    if (shownSet == chosenSet)
        return false;
    QStringList badLimits, errors;
    bool changed = false;
    for (const QString &name : chosen) {
        // The track is asked as well as the first list, because a name repeated in the choice is
        // already placed when it comes round again.
        if (shownSet.contains(name) || image->containsImage(name))
            continue;
        // Without a manager the reference is null and the image is skipped, which is why
        // m_imageManager can be used below without a test.
        const PdmSharedGroupIndexRef ref = m_imageManager ? m_imageManager->imageRef(name) : PdmSharedGroupIndexRef();
        if (!ref)
            continue;
        QString reason;
        bool bad = false;
        if (placeImage(well, column, image, name, m_imageManager->imageFilePath(name), &reason, &bad)) {
            changed = true;
            // Placed whole: its cut did not fit.
            if (!reason.isEmpty())
                errors << tr("Erro ao inserir imagem (%1): %2.").arg(imageTitle(name), reason);
        } else if (bad)
            badLimits << imageTitle(name);
        else
            errors << tr("Erro ao inserir imagem (%1): %2.").arg(imageTitle(name), reason);
    }
    bool removed = false;
    // Walks the list taken before the additions, so images placed above are not considered for
    // removal.
    for (const QString &name : shown) {
        if (chosenSet.contains(name))
            continue;
        image->removeImage(name);
        removeImageScaleSeries(name);
        removed = true;
    }
    // placeImage asks for its own relayout when it sizes the track; a removal has none until here.
    if (removed && host())
        host()->relayout();
    // Images with wrong limits share one message, put ahead of the others: two such images appear
    // as "A, B" in a single text, not as two errors.
    if (!badLimits.isEmpty()) {
        errors.prepend(tr("Erro ao inserir imagem (%1): os limites da imagem selecionada estão incorretos.\n\n"
                          "Verifique as propriedades da imagem. A unidade e os valores dos limites da imagem "
                          "devem ser compatíveis com o gráfico.")
                           .arg(badLimits.join(QStringLiteral(", "))));
    }
    if (!errors.isEmpty())
        warn(tr("Aviso"), errors.join(QStringLiteral("\n\n")));
    return changed || removed;
}
