// The drawing side of the GIS data list: shape data sources read through OGR and reprojected,
// map loaders, their caches and their reloads in place.
#include "geoData.h"

#include "callStack.h"
#include "geoDataFiles.h"
#include "mapImage.h"
#include "pdmProject.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgPointSeries.h"
#include "sgPolygon.h"
#include "sgPolygonDataSrc.h"
#include "sgStyle.h"
#include "sgStyleText.h"
#include "sgVectorDataSrc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <ogrsf_frmts.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

struct GeoDataTransform
{
    // Stays null when there is nothing to convert: one of the two references is unknown, or both
    // are the same.
    std::unique_ptr<OGRCoordinateTransformation> transformation;
    void apply(double *x, double *y) const
    {
        // Works on copies, so that a conversion that fails halfway cannot leave one coordinate
        // converted and the other not.
        double tx = *x, ty = *y;
        // A point that cannot be moved stays as read.
        if (GeoData::calculateTransformation(transformation.get(), &tx, &ty)) {
            *x = tx;
            *y = ty;
        }
    }
};

// A coordinate that is no number marks no place: such a point or vertex is left out. Any
// number is a place, 0 (the equator, the Greenwich meridian, a grid's axis) as well.
bool geoDataPlace(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y);
}

// The points of a line with more than one point, transformed.
bool geoDataLinePoints(const OGRLineString *line, const GeoDataTransform &t, std::vector<double> *xs,
                       std::vector<double> *ys)
{
    // Tested before the outputs are cleared: for a missing or too short line the vectors keep what
    // they had, so callers must go by the result.
    if (!line || line->getNumPoints() < 2)
        return false;
    xs->clear();
    ys->clear();
    xs->reserve(size_t(line->getNumPoints()));
    ys->reserve(size_t(line->getNumPoints()));
    for (int i = 0; i < line->getNumPoints(); ++i) {
        double x = line->getX(i), y = line->getY(i);
        t.apply(&x, &y);
        if (!geoDataPlace(x, y))
            continue;
        xs->push_back(x);
        ys->push_back(y);
    }
    // Counted again because vertices may have been dropped: a line of three points of which two
    // are not finite has one left and is refused.
    return xs->size() >= 2;
}

// Vertex i is (x[i], y[i]), so both vectors must have the same length. The edge from the last
// vertex back to the first is implied.
struct GeoDataRing
{
    std::vector<double> x, y;
};

// Even-odd crossings of a closed ring, its edges found by rows of y: a point's test costs the
// edges of its row.
class GeoDataRingIndex
{
public:
    // Keeps a reference to the ring, which must outlive the index and stay unchanged. The ring
    // must have vertices, as the lowest and highest y are read at once.
    explicit GeoDataRingIndex(const GeoDataRing &ring) : m_ring(ring)
    {
        const size_t n = ring.x.size();
        const auto [low, high] = std::minmax_element(ring.y.begin(), ring.y.end());
        m_low = *low;
        // About one row for every four vertices, and at least one: a ring of 40 vertices gets 10
        // rows, one of 3 gets a single row.
        m_rows.resize(std::max<size_t>(1, n / 4));
        m_step = (*high - m_low) / double(m_rows.size());
        for (size_t i = 0; i < n; ++i) {
            // The last vertex joins the first. If the ring repeats its first point at the end,
            // this edge has no height and never counts as a crossing.
            const size_t j = (i + 1) % n;
            const auto [a, b] = std::minmax(ring.y[i], ring.y[j]);
            // An edge is entered in every row its height touches, so looking at the one row of a
            // point is enough to meet all the edges that can cross there.
            for (size_t r = row(a); r <= row(b); ++r)
                m_rows[r].push_back(i);
        }
    }

    bool contains(double x, double y) const
    {
        // Written as a negated "inside" test so that a y that is no number is turned away as well,
        // before it is used to choose a row.
        if (!(y >= m_low && y <= m_low + m_step * double(m_rows.size())))
            return false;
        bool inside = false;
        const size_t n = m_ring.x.size();
        for (size_t i : m_rows[row(y)]) {
            const size_t j = (i + 1) % n;
            const double yi = m_ring.y[i], yj = m_ring.y[j];
            // One end of the edge is excluded and the other included, so a vertex shared by two
            // edges is not counted twice. Horizontal edges fail both halves, which also keeps the
            // division below from being by zero.
            if ((yi < y && y <= yj) || (yj < y && y <= yi)) {
                // Only crossings to the left of the point count. In the square from (0,0) to
                // (4,4), the point (1,2) has the side x = 0 on its left and the side x = 4 on its
                // right: one crossing, so inside. A point on the left side itself counts as
                // outside.
                if (m_ring.x[i] + (y - yi) * (m_ring.x[j] - m_ring.x[i]) / (yj - yi) < x)
                    inside = !inside;
            }
        }
        return inside;
    }

private:
    size_t row(double y) const
    {
        // A ring with no height has a step of 0 and uses the first row alone.
        if (!(m_step > 0))
            return 0;
        // The highest y falls one past the end and is brought back. With a lowest y of 0, a step
        // of 2 and 5 rows, y = 10 gives 5 and becomes 4. Negative results are raised to 0 before
        // the conversion to an unsigned number.
        return std::min(m_rows.size() - 1, size_t(std::max(0.0, (y - m_low) / m_step)));
    }

    const GeoDataRing &m_ring;
    double m_low = 0, m_step = 0;
    std::vector<std::vector<size_t>> m_rows;
};

QRectF geoDataRingBox(const GeoDataRing &ring)
{
    const auto [left, right] = std::minmax_element(ring.x.begin(), ring.x.end());
    const auto [bottom, top] = std::minmax_element(ring.y.begin(), ring.y.end());
    return QRectF(QPointF(*left, *bottom), QPointF(*right, *top));
}

QPolygonF geoDataRingPolygon(const GeoDataRing &ring, bool reversed)
{
    QPolygonF polygon;
    polygon.reserve(qsizetype(ring.x.size()));
    for (size_t i = 0; i < ring.x.size(); ++i) {
        // With four vertices and reversed set, the order read is 3, 2, 1, 0, which turns the ring
        // the other way round.
        const size_t k = reversed ? ring.x.size() - 1 - i : i;
        polygon << QPointF(ring.x[k], ring.y[k]);
    }
    return polygon;
}

// A polygon's rings (the exterior first) as rings whose even-odd fill is what OGR reads: the
// exterior less every hole. Holes inside the exterior and apart from each other (valid rings)
// stay as they are; others (outside the exterior, across it, overlapping) are cut to it.
void geoDataHolesAsRead(std::vector<GeoDataRing> *rings)
{
    const GeoDataRing &exterior = rings->front();
    // Bounding boxes come first because they are cheap: a hole whose box leaves the exterior's box
    // cannot be inside it, and then no vertex needs testing.
    const QRectF outer = geoDataRingBox(exterior);
    std::vector<QRectF> boxes;
    bool plain = true;
    for (size_t r = 1; r < rings->size() && plain; ++r) {
        boxes.push_back(geoDataRingBox((*rings)[r]));
        plain = outer.contains(boxes.back());
    }
    // Sorted by left side, the inner loop below can stop at the first box that starts beyond the
    // current one. For boxes spanning 0-2, 1-3 and 5-6, the first is compared with the second
    // only.
    std::sort(boxes.begin(), boxes.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    for (size_t i = 0; plain && i < boxes.size(); ++i)
        for (size_t j = i + 1; plain && j < boxes.size() && boxes[j].left() <= boxes[i].right(); ++j)
            plain = !boxes[i].intersects(boxes[j]);
    if (plain) {
        // Boxes that fit do not prove that the holes do, since the exterior may bend inwards. So
        // each vertex of each hole is tested against the exterior's outline.
        const GeoDataRingIndex index(exterior);
        for (size_t r = 1; r < rings->size() && plain; ++r) {
            const GeoDataRing &hole = (*rings)[r];
            for (size_t i = 0; i < hole.x.size() && plain; ++i)
                plain = index.contains(hole.x[i], hole.y[i]);
        }
    }
    if (plain)
        return;
    // The holes' union (each turned the same way, so that the non-zero rule joins them) taken
    // from the exterior.
    QPainterPath holes;
    // With the non-zero rule, two overlapping holes turned the same way add up to 2 and stay
    // filled. Turned opposite ways they would add up to 0, and the overlap would not be taken
    // away.
    holes.setFillRule(Qt::WindingFill);
    for (size_t r = 1; r < rings->size(); ++r) {
        const QPolygonF ring = geoDataRingPolygon((*rings)[r], false);
        double area = 0;
        for (qsizetype i = 0; i < ring.size(); ++i) {
            const QPointF &a = ring[i], &b = ring[(i + 1) % ring.size()];
            // Sums to twice the signed area, of which only the sign is used. The unit square
            // (0,0), (1,0), (1,1), (0,1) gives 2 and is used as it is; read backwards it gives -2
            // and is reversed.
            area += a.x() * b.y() - b.x() * a.y();
        }
        holes.addPolygon(area < 0 ? geoDataRingPolygon((*rings)[r], true) : ring);
        holes.closeSubpath();
    }
    QPainterPath outline;
    outline.addPolygon(geoDataRingPolygon(exterior, false));
    outline.closeSubpath();
    std::vector<GeoDataRing> kept;
    // The result may be several separate outlines, with or without holes, or none at all when the
    // holes cover the exterior.
    for (const QPolygonF &part : outline.subtracted(holes).toSubpathPolygons()) {
        GeoDataRing ring;
        for (const QPointF &point : part) {
            ring.x.push_back(point.x());
            ring.y.push_back(point.y());
        }
        // Fewer than three vertices enclose no area.
        if (ring.x.size() >= 3)
            kept.push_back(std::move(ring));
    }
    // After the swap the first ring need not be the exterior that was read, and the list may be
    // empty, which the caller must test. The reference taken at the top must not be used from here
    // on.
    rings->swap(kept);
}

// Empties a polygon source without deleting it, since series already made from it may still point
// to it. A lone vertex leaves no outline to draw. Sources of other kinds are left as they are.
void geoDataResetSource(SgPointDataSrc *source)
{
    if (auto *polygon = dynamic_cast<SgPolygonDataSrc *>(source))
        polygon->setValues({0.0}, {0.0});
}

// The style text applied to a series: pen, brush and font where both have them, mark type and
// size where both are marks. Style texts are evaluated in the toolkit's sandbox only.
void geoDataApplyStyle(const SgStyle *from, SgSeries *series)
{
    SgStyle *to = series->style();
    if (!from || !to)
        return;
    // The contents are copied into the series' own pen, and likewise for brush and font, so the
    // style read from the text can be deleted afterwards.
    if (from->pen() && to->pen())
        *to->pen() = *from->pen();
    if (from->brush() && to->brush())
        *to->brush() = *from->brush();
    if (from->font() && to->font())
        *to->font() = *from->font();
    const auto *fromMark = dynamic_cast<const SgMarkStyle *>(from);
    auto *toMark = dynamic_cast<SgMarkStyle *>(to);
    if (fromMark && toMark) {
        toMark->setType(fromMark->type());
        toMark->setSize(fromMark->size(), fromMark->sizeUnit());
    }
}

} // namespace

QString GeoData::projectWkt() const
{
    return m_project ? m_project->projection() : QString();
}

// Reads the layer of a shape file into *list. An empty list is filled with new sources; one with
// entries has its sources refilled in place, so series that use them show the new data. The result
// is an error text, or empty on success, while *partial tells of a file that was drawn only in
// part.
QString GeoData::loadShapeDataSources(const QString &tag, ShapeSources *list, QString *partial)
{
    CALL_STACK_SCOPE("GeoData::loadShapeDataSources");
    const int row = getPosInGeoDataGroupByTag(tag);
    const QString wkt = row >= 0 ? getWktProjectionAt(row) : QString();
    const QString path = m_files ? m_files->filePath(tag) : QString();
    if (path.isEmpty() || !path.endsWith(QLatin1String(".shp"), Qt::CaseInsensitive))
        return QCoreApplication::translate("GeoData", "O caminho do arquivo shape '%1' está inválido.").arg(path);
    QString reason;
    const GeoDataDataset shape = geoDataOpenShape(path, &reason);
    // The layer belongs to the open dataset, so `shape` has to stay alive until the reading below
    // is over.
    OGRLayer *layer = shape && shape->GetLayerCount() > 0 ? shape->GetLayer(0) : nullptr;
    if (!layer) {
        // Only a file that is not there is a broken link; one GDAL cannot read says so.
        QString text = QFileInfo(path).isFile()
                           ? QCoreApplication::translate("GeoData", "Não foi possível ler o arquivo '%1'.").arg(path)
                           : QCoreApplication::translate("GeoData", "O link está quebrado: o arquivo '%1' não foi encontrado.")
                                 .arg(path);
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        return text;
    }
    const QString target = projectWkt();
    const OGRSpatialReference from = spatialReferenceFromWkt(wkt), to = spatialReferenceFromWkt(target);
    GeoDataTransform transform;
    // Coordinates are converted only when both references are known and differ. If either is
    // missing, the points are drawn as the file has them.
    if (!from.IsEmpty() && !to.IsEmpty() && !spatialReferencesSame(from, to)) {
        // This catcher ends with the block, before the one used for reading is created, so trouble
        // in setting up the conversion is not counted as a record that could not be read.
        GeoDataErrorCatcher catcher;
        transform.transformation.reset(OGRCreateCoordinateTransformation(&from, &to));
    }
    layer->ResetReading();
    // Taken before anything is appended, because the list stops being empty after the first new
    // source.
    const bool fresh = list->isEmpty();
    const std::string base = tag.toStdString();
    if (partial)
        partial->clear();
    GeoDataErrorCatcher catcher;
    // Records read, records OGR could not read (it reports them and gives them no geometry), and
    // records drawn: those with a geometry that is not empty.
    int records = 0, unread = 0, drawn = 0;
    auto countRecord = [&](const OGRGeometry *geometry) {
        ++records;
        // A missing geometry alone is not an error, as a record may simply have none. It counts as
        // unread only once OGR has reported something.
        if (!geometry && !catcher.reason().isEmpty())
            ++unread;
        if (geometry && !geometry->IsEmpty())
            ++drawn;
    };
    const int kind = getLayerGeomType(layer);
    if (kind == 1) {
        // On the heap because the vectors outlive this call: the source works on them, and the
        // list entry keeps their addresses for later reloads.
        auto *xs = new std::vector<double>, *ys = new std::vector<double>;
        for (OGRFeatureUniquePtr feature(layer->GetNextFeature()); feature; feature.reset(layer->GetNextFeature())) {
            const OGRGeometry *geometry = feature->GetGeometryRef();
            countRecord(geometry);
            // The record has been counted already, so one without geometry still takes part in the
            // total.
            if (!geometry)
                continue;
            auto addPoint = [&](const OGRPoint *point) {
                double x = point->getX(), y = point->getY();
                transform.apply(&x, &y);
                if (!geoDataPlace(x, y))
                    return;
                xs->push_back(x);
                ys->push_back(y);
            };
            // 2.5-D and measured points are drawn flattened to x and y.
            const OGRwkbGeometryType flat = wkbFlatten(geometry->getGeometryType());
            if (flat == wkbPoint) {
                addPoint(geometry->toPoint());
            } else if (flat == wkbMultiPoint) {
                for (const OGRPoint *point : *geometry->toMultiPoint())
                    addPoint(point);
            }
        }
        if (fresh) {
            // No no-value mark: every point kept is a place.
            auto *source = new SgVectorDataSrc(base, xs, "m", ys, "m", true, true, false, 0.0, false);
            // Unlike the entries for lines and polygons, this one carries the two vectors, which
            // is how a reload knows that the source is made of points.
            list->append({tag, source, xs, ys});
        } else {
            ShapeSource &first = (*list)[0];
            if (first.x && first.y) {
                // The contents are exchanged and the vectors stay where they are, so the source
                // keeps valid addresses. It still has to be told that its data changed.
                first.x->swap(*xs);
                first.y->swap(*ys);
                first.source->dataChanged();
            }
            // After the swap these hold the old points; without a swap, the new ones that found no
            // place. Either way they are no longer needed.
            delete xs;
            delete ys;
            // The first entry was refilled only if it had vectors, so the emptying starts after
            // it. If the list came from lines or polygons it starts at 0 and clears all of them.
            for (int i = first.x ? 1 : 0; i < list->size(); ++i)
                geoDataResetSource(list->at(i).source);
        }
    } else if (kind == 2 || kind == 3) {
        // `position` is the next source to refill on a reload, while `number` counts the records
        // read. They part ways when a record gives no shape or more than one.
        int position = 0;
        int number = 0;
        // A line, or a polygon's rings (the exterior first, then its holes) in one source.
        auto addRings = [&](const std::vector<const OGRLineString *> &lines, const std::string &name, bool open) {
            std::vector<GeoDataRing> rings;
            for (size_t r = 0; r < lines.size(); ++r) {
                GeoDataRing ring;
                // No exterior, no shape; a hole that is no line is not drawn.
                if (!geoDataLinePoints(lines[r], transform, &ring.x, &ring.y)) {
                    // Index 0 is the exterior or the line itself. For an empty polygon OGR gives a
                    // null exterior, which also ends here.
                    if (r == 0)
                        return;
                    continue;
                }
                rings.push_back(std::move(ring));
            }
            // Lines have no holes, and a polygon with its exterior alone is already what should be
            // filled.
            if (!open && rings.size() > 1)
                geoDataHolesAsRead(&rings);
            if (rings.empty())
                return; // holes over the whole exterior
            std::vector<double> xs, ys;
            std::vector<int> starts;
            for (size_t r = 0; r < rings.size(); ++r) {
                // Marks where each ring after the first begins in the joined vectors: rings of 5,
                // 4 and 3 vertices give the starts 5 and 9.
                if (r > 0)
                    starts.push_back(int(xs.size()));
                xs.insert(xs.end(), rings[r].x.begin(), rings[r].x.end());
                ys.insert(ys.end(), rings[r].y.begin(), rings[r].y.end());
            }
            if (fresh) {
                auto *source = new SgPolygonDataSrc(name, xs, "m", ys, "m");
                source->setOpen(open);
                // The constructor takes no ring starts, so a shape with holes has its values set
                // again together with them.
                if (!starts.empty())
                    source->setValues(xs, ys, starts);
                list->append({QString::fromStdString(name), source});
            } else if (position < list->size()) {
                // Sources are matched with shapes by order, not by name. A shape that draws
                // nothing returns earlier and takes no position, so the next one gets its source.
                if (auto *polygon = dynamic_cast<SgPolygonDataSrc *>(list->at(position).source))
                    polygon->setValues(xs, ys, starts);
                ++position;
            }
        };
        auto addPolygon = [&](const OGRPolygon *polygon, const std::string &name) {
            std::vector<const OGRLineString *> rings{polygon->getExteriorRing()};
            for (int i = 0; i < polygon->getNumInteriorRings(); ++i)
                rings.push_back(polygon->getInteriorRing(i));
            addRings(rings, name, false);
        };
        for (OGRFeatureUniquePtr feature(layer->GetNextFeature()); feature; feature.reset(layer->GetNextFeature())) {
            // Counted before the geometry is looked at, so the number in a name is the record's
            // place in the file even when earlier records are empty.
            ++number;
            const OGRGeometry *geometry = feature->GetGeometryRef();
            countRecord(geometry);
            if (!geometry)
                continue;
            // For the tag "t", the third record is named "t_3", and the parts of a multiple
            // geometry "t_3_0", "t_3_1" and so on.
            const std::string single = base + "_" + std::to_string(number);
            // 2.5-D and measured kinds are drawn flattened to x and y; a multipatch (read as a
            // TIN, a polyhedral surface or a collection of them) as the outlines of its polygons.
            std::function<void(const OGRGeometry *, const std::string &, int)> addGeometry =
                [&](const OGRGeometry *part, const std::string &name, int depth) {
                    // The function calls itself for parts, which is why it is held in a
                    // std::function that it can capture by reference; a plain lambda variable
                    // cannot name itself.
                    switch (wkbFlatten(part->getGeometryType())) {
                    case wkbLineString:
                        addRings({part->toLineString()}, name, true);
                        break;
                    case wkbPolygon:
                    case wkbTriangle:
                        addPolygon(part->toPolygon(), name);
                        break;
                    case wkbMultiLineString:
                    case wkbMultiPolygon:
                    case wkbTIN:
                    case wkbPolyhedralSurface:
                    case wkbGeometryCollection: {
                        // Parts of parts (a collection of surfaces) at most.
                        if (depth > 1)
                            break;
                        // In OGR a TIN and a polyhedral surface are surfaces and not geometry
                        // collections, so their parts have to be reached through another class.
                        const bool surface = wkbFlatten(part->getGeometryType()) == wkbTIN
                                             || wkbFlatten(part->getGeometryType()) == wkbPolyhedralSurface;
                        const int count = surface ? part->toPolyhedralSurface()->getNumGeometries()
                                                  : part->toGeometryCollection()->getNumGeometries();
                        for (int i = 0; i < count; ++i) {
                            const OGRGeometry *member = surface ? part->toPolyhedralSurface()->getGeometryRef(i)
                                                                : part->toGeometryCollection()->getGeometryRef(i);
                            // Depth is 0 for the record's geometry and grows by one per level. A
                            // polygon two levels down is still drawn, while a further collection
                            // at that level is passed over.
                            if (member)
                                addGeometry(member, name + "_" + std::to_string(i), depth + 1);
                        }
                        break;
                    }
                    default:
                        break;
                    }
                };
            addGeometry(geometry, single, 0);
        }
        // A file that now holds fewer shapes leaves sources over. With 5 in the list and 3
        // refilled, those at 3 and 4 are emptied so that old outlines do not stay on the drawing.
        for (int i = position; !fresh && i < list->size(); ++i)
            geoDataResetSource(list->at(i).source);
    }
    // needsReload() compares this with the project's projection, so it must be the text the
    // conversion above was made with.
    m_projectionUsed.insert(tag, target);
    // A record that could not be read is told, with what was drawn of the file; a file of which
    // nothing could be read is not drawn.
    const GIntBig total = std::max<GIntBig>(records, layer->GetFeatureCount(FALSE));
    // The total is the larger of the records read and the layer's own count, which OGR may give as
    // -1 when it is not known. An error is let pass if every record was still read; if reading
    // stops with an error at 7 of 10, it is told.
    if (catcher.reason().isEmpty() || (unread == 0 && records >= total))
        return QString();
    const QString text = catcher.reason() + QLatin1Char('\n')
                         + QCoreApplication::translate("GeoData", "%1 de %2 registros desenhados.")
                               .arg(drawn)
                               .arg(total);
    // Nothing drawn makes the text an error, and anything drawn makes it a partial result, so a
    // caller gets one or the other and never both.
    if (drawn == 0)
        return text;
    if (partial)
        *partial = text;
    return QString();
}

// Returns new series on each call, built on sources that are loaded once for each tag and shared
// through m_shapeCache.
QList<SgSeries *> GeoData::getSeries(const QString &tag)
{
    CALL_STACK_SCOPE("GeoData::getSeries");
    const int row = getPosInGeoDataGroupByTag(tag);
    if (!m_shapeCache.contains(tag)) {
        ShapeSources list;
        QString partial;
        const QString error = loadShapeDataSources(tag, &list, &partial);
        if (!partial.isEmpty())
            geoDataWarning(QCoreApplication::translate("GeoData", "Não foi possível carregar o dado geográfico '%1'.\n%2").arg(getNameAt(row), partial));
        if (!error.isEmpty()) {
            geoDataWarning(QCoreApplication::translate("GeoData", "Não foi possível carregar o dado geográfico '%1'.\n%2").arg(getNameAt(row), error));
            // The list has not been put in the cache, so the sources made before the failure have
            // no other owner and are deleted here.
            for (const ShapeSource &entry : list)
                delete entry.source;
            return {};
        }
        m_shapeCache.insert(tag, list);
    } else if (needsReload(tag)) {
        // The result is not needed: the entry stays in the cache either way, and the series below
        // are made from what it then holds.
        reloadShapeDataSources(tag);
    }
    QList<SgSeries *> series;
    for (const ShapeSource &entry : m_shapeCache.value(tag)) {
        if (auto *polygon = dynamic_cast<SgPolygonDataSrc *>(entry.source))
            series.append(new SgPolygon(entry.name.toStdString(), polygon, false, true));
        else if (entry.source)
            series.append(new SgPointSeries(entry.name.toStdString(), entry.source, false));
    }
    if (!series.isEmpty()) {
        // The style is read once for all the series, and anew on each call. That is why a changed
        // style needs no reload of the shapes. geoDataApplyStyle() accepts a null style.
        const std::unique_ptr<SgStyle> style(sgStyleFromLua(getDrawingStyleAt(row)));
        for (SgSeries *one : series)
            geoDataApplyStyle(style.get(), one);
    }
    return series;
}

// A file that was read only in part is warned about and still counts as reloaded; false is kept
// for the case where there is an error text.
bool GeoData::reloadShapeSources(const QString &tag, ShapeSources *list)
{
    CALL_STACK_SCOPE("GeoData::reloadShapeSources");
    QString partial;
    const QString error = loadShapeDataSources(tag, list, &partial);
    if (!partial.isEmpty())
        geoDataWarning(QCoreApplication::translate("GeoData", "Não foi possível recarregar o dado geográfico '%1'.\n%2")
                           .arg(getNameAt(getPosInGeoDataGroupByTag(tag)), partial));
    if (error.isEmpty())
        return true;
    geoDataWarning(QCoreApplication::translate("GeoData", "Não foi possível recarregar o dado geográfico '%1'.\n%2")
                       .arg(getNameAt(getPosInGeoDataGroupByTag(tag)), error));
    return false;
}

bool GeoData::reloadShapeDataSources(const QString &tag)
{
    CALL_STACK_SCOPE("GeoData::reloadShapeDataSources");
    auto entry = m_shapeCache.find(tag);
    // An empty list is turned away because loadShapeDataSources() would take it for a first load
    // and add sources instead of refilling them.
    return entry != m_shapeCache.end() && !entry->isEmpty() && reloadShapeSources(tag, &*entry);
}

// A null result has two forms: with an error text when the path does not fit, and with an empty
// one when the loader itself did not succeed. Callers have to test both the text and the pointer.
GeoDataMapLoaderPtr GeoData::loadMapImage(const QString &tag, QString *error)
{
    CALL_STACK_SCOPE("GeoData::loadMapImage");
    error->clear();
    const int row = getPosInGeoDataGroupByTag(tag);
    const QString path = m_files ? m_files->filePath(tag) : QString();
    // Takes what follows the last dot, in lower case, so "mapa.v2.TIF" gives "tif".
    const QString suffix = path.section(QLatin1Char('.'), -1).toLower();
    if (path.isEmpty() || !QStringList{"gxf", "dat", "xyz", "e00", "tif"}.contains(suffix)) {
        *error = QCoreApplication::translate("GeoData", "O caminho do arquivo de mapa '%1' está inválido.").arg(path);
        return GeoDataMapLoaderPtr();
    }
    const QString style = getDrawingStyleAt(row);
    // The coloured or reprojected copy goes where the program may write, whether or not the
    // project may be written.
    const QString mapFolder = GeoDataMapLoader::cacheFolder();
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader(getNameAt(row), path, getWktProjectionAt(row), projectWkt(), style,
                                                    m_dataManager, mapFolder, m_progressBar, &ok));
    if (!ok)
        return GeoDataMapLoaderPtr();
    // Recorded only for a loader that succeeded, so that after a failure needsReload() goes on
    // comparing with the values of the last good load. The style is the same text the loader was
    // given, not one read again.
    m_projectionUsed.insert(tag, projectWkt());
    m_styleUsed.insert(tag, style);
    return loader;
}

MapImage *GeoData::getMapImg(const QString &tag)
{
    CALL_STACK_SCOPE("GeoData::getMapImg");
    if (!m_mapCache.contains(tag)) {
        QString error;
        const GeoDataMapLoaderPtr loader = loadMapImage(tag, &error);
        if (!error.isEmpty()) {
            geoDataWarning(QCoreApplication::translate("GeoData", "Não foi possível carregar o dado geográfico '%1'.\n%2")
                               .arg(getNameAt(getPosInGeoDataGroupByTag(tag)), error));
            return nullptr;
        }
        // No warning from here when the loader failed without an error text. Nothing was cached,
        // so the next call tries again.
        if (!loader)
            return nullptr;
        m_mapCache.insert(tag, loader);
        return loader->createMapImage();
    }
    if (needsReload(tag))
        reloadMapImage(tag);
    // Looked up after the reload, which may have put in a new loader, kept the old one on an
    // error, or removed the entry; the last case gives a null image.
    const GeoDataMapLoaderPtr loader = m_mapCache.value(tag);
    return loader ? loader->createMapImage() : nullptr;
}

// Returns false and leaves *loader alone only when there is an error text. On true, *loader may be
// null, because a loader that failed without a text still replaces the old one.
bool GeoData::replaceMapLoader(const QString &tag, GeoDataMapLoaderPtr *loader)
{
    CALL_STACK_SCOPE("GeoData::replaceMapLoader");
    QString error;
    const GeoDataMapLoaderPtr fresh = loadMapImage(tag, &error);
    if (!error.isEmpty()) {
        geoDataWarning(QCoreApplication::translate("GeoData", "Não foi possível recarregar o dado geográfico '%1'.\n%2")
                           .arg(getNameAt(getPosInGeoDataGroupByTag(tag)), error));
        return false;
    }
    // Images made by the old loader keep it (and its copy) until they go.
    *loader = fresh;
    emit mapObjectReloaded(tag);
    return true;
}

bool GeoData::reloadMapImage(const QString &tag)
{
    CALL_STACK_SCOPE("GeoData::reloadMapImage");
    auto entry = m_mapCache.find(tag);
    if (entry == m_mapCache.end())
        return false;
    // The replacing is done on a copy and written back by tag. The signal sent on the way can run
    // other code, so `entry` is not used after it.
    GeoDataMapLoaderPtr loader = *entry;
    if (!replaceMapLoader(tag, &loader))
        return false;
    // A null loader is not kept: with the entry gone, getMapImg() loads the map from scratch next
    // time.
    if (loader)
        m_mapCache.insert(tag, loader);
    else
        m_mapCache.remove(tag);
    return true;
}

// Reloads a loader held by a viewer and not taken from the cache. Null in gives null out, and an
// error gives back the loader passed in, so the viewer can go on showing it.
GeoDataMapLoaderPtr GeoData::reloadViewerMapImage(const QString &tag, const GeoDataMapLoaderPtr &loader)
{
    CALL_STACK_SCOPE("GeoData::reloadViewerMapImage");
    GeoDataMapLoaderPtr result = loader;
    if (loader && !replaceMapLoader(tag, &result))
        return loader;
    return result;
}

bool GeoData::needsReload(const QString &tag) const
{
    CALL_STACK_SCOPE("GeoData::needsReload");
    if (m_projectionUsed.value(tag) != projectWkt())
        return true;
    const int row = getPosInGeoDataGroupByTag(tag);
    // The style matters only for data whose style goes into the loaded copy. m_styleUsed is filled
    // by loadMapImage() alone, so the type is tested first.
    return getDataTypeAt(row) == 1 && m_styleUsed.value(tag) != getDrawingStyleAt(row);
}

void GeoData::dropCaches(const QString &tag)
{
    CALL_STACK_SCOPE("GeoData::dropCaches");
    // take() removes the entry before its sources are deleted, so the cache never holds dead
    // pointers. Series from getSeries() were given these same sources and must not be drawn after
    // this.
    for (const ShapeSource &entry : m_shapeCache.take(tag))
        delete entry.source;
    m_mapCache.remove(tag);
    // The records go with the data, as values left behind would describe a load that no longer
    // exists.
    m_projectionUsed.remove(tag);
    m_styleUsed.remove(tag);
}

QStringList GeoData::cachedShapeTags() const
{
    return m_shapeCache.keys();
}

QStringList GeoData::cachedMapTags() const
{
    return m_mapCache.keys();
}

GeoDataMapLoaderPtr GeoData::cachedMapLoader(const QString &tag) const
{
    return m_mapCache.value(tag);
}

void GeoData::appendViewerVisibleTag(const QString &tag)
{
    // A tag is listed once even if several viewers report it, so reloadAllViewerVisibleGeoData()
    // handles it once.
    if (!m_viewerVisible.contains(tag))
        m_viewerVisible.append(tag);
}

void GeoData::setProgressBar(QtBusyProgressBar *bar)
{
    // Handed over when a loader is created, so it takes effect from the next map loaded.
    m_progressBar = bar;
}

void GeoData::reloadAllCachedDataSrc()
{
    CALL_STACK_SCOPE("GeoData::reloadAllCachedDataSrc");
    // Reloads every cached tag without asking needsReload(), so changes in the files themselves
    // are picked up too. keys() is a separate list, which keeps the loop independent of the cache.
    for (const QString &tag : m_shapeCache.keys())
        reloadShapeDataSources(tag);
}

// Takes all visible data out of the viewers, reloads the maps and then puts everything back in the
// same order.
void GeoData::reloadAllViewerVisibleGeoData()
{
    CALL_STACK_SCOPE("GeoData::reloadAllViewerVisibleGeoData");
    m_viewerVisible.clear();
    // The answers arrive through appendViewerVisibleTag() and are read on the next line, so they
    // must come in while the signal is being sent; queued connections would leave the list empty.
    emit viewerVisibleGeoDataListRequested();
    // A copy, because the code that answers the signals below may change m_viewerVisible during
    // the loops.
    const QStringList tags = m_viewerVisible;
    for (const QString &tag : tags)
        emit removeViewerVisibleGeoDataRequested(tag);
    for (int j = 0; j < tags.size(); ++j) {
        GeoDataMapLoader::setMapLoadingCaption(QObject::tr("Recarregando dado(s) geográfico(s) [%1/%2]:")
                                                   .arg(j + 1)
                                                   .arg(tags.size()));
        // Only cached maps are reloaded here. Shapes are checked by getSeries() when it is next
        // called for them. A tag is added back even if its reload failed, so nothing disappears
        // from a viewer.
        if (m_mapCache.contains(tags.at(j)))
            reloadMapImage(tags.at(j));
        emit addViewerVisibleGeoDataRequested(tags.at(j));
    }
    // The caption is shared by all loaders, so it is cleared to keep "[3/3]" from showing on a
    // later, unrelated load.
    GeoDataMapLoader::setMapLoadingCaption(QString());
}
