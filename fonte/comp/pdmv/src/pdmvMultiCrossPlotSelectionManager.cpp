#include "pdmvMultiCrossPlotSelectionManager.h"

#include "pdmvMultiCrossPlotDataSrc.h"
#include "pdmvStateList.h"

#include "callStack.h"

#include <QDataStream>
#include <QIODevice>
#include <QMap>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// Inside the polygon or on its outline (even-odd rule).
bool pdmvInsidePolygon(const QVector<double> &xs, const QVector<double> &ys, double x, double y)
{
    bool inside = false;
    const int n = int(xs.size());
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const double xi = xs[i], yi = ys[i], xj = xs[j], yj = ys[j];
        // On the edge from j to i.
        const double cross = (xj - xi) * (y - yi) - (yj - yi) * (x - xi);
        const double scale = std::max({std::fabs(xj - xi), std::fabs(yj - yi), 1e-300});
        if (std::fabs(cross) <= 1e-12 * scale * std::max({std::fabs(x - xi), std::fabs(y - yi), scale}) &&
            x >= std::min(xi, xj) && x <= std::max(xi, xj) && y >= std::min(yi, yj) && y <= std::max(yi, yj))
            return true;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

}

PdmvMultiCrossPlotSelectionManager::PdmvMultiCrossPlotSelectionManager(const Sources &sources,
                                                                       const ToPixels &toPixels, QObject *parent)
    : QObject(parent), m_sources(sources), m_toPixels(toPixels)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotSelectionManager::PdmvMultiCrossPlotSelectionManager");
}

bool PdmvMultiCrossPlotSelectionManager::selectPointAt(const QPointF &pixel, bool extend, int tolerance)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotSelectionManager::selectPointAt");
    if (!extend)
        clearSelection(false);
    PdmvMultiCrossPlotDataSrc *best = nullptr;
    int bestPoint = -1;
    double bestDistance = double(tolerance) * tolerance;
    for (PdmvMultiCrossPlotDataSrc *source : m_sources()) {
        int first = 0, last = -1;
        if (!source->currentDomainLimits(&first, &last))
            continue;
        for (int i = first; i <= last; ++i) {
            double x = 0, y = 0;
            if (!source->values(i, &x, &y))
                continue;
            const QPointF at = m_toPixels(x, y);
            const double dx = at.x() - pixel.x(), dy = at.y() - pixel.y();
            const double distance = dx * dx + dy * dy;
            if (distance <= bestDistance) {
                bestDistance = distance;
                best = source;
                bestPoint = i;
            }
        }
    }
    if (best) {
        std::vector<int> &points = m_selection[best];
        const auto at = std::lower_bound(points.begin(), points.end(), bestPoint);
        if (at == points.end() || *at != bestPoint)
            points.insert(at, bestPoint);
    }
    selectionDone();
    return best != nullptr;
}

bool PdmvMultiCrossPlotSelectionManager::selectInRegion(const QVector<double> &xs, const QVector<double> &ys,
                                                        bool extend)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotSelectionManager::selectInRegion");
    if (xs.size() != ys.size() || xs.size() < 3)
        return false;
    double xMin = std::numeric_limits<double>::max(), xMax = -xMin, yMin = xMin, yMax = -xMin;
    for (int i = 0; i < xs.size(); ++i) {
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
            return false;
        xMin = std::min(xMin, xs[i]);
        xMax = std::max(xMax, xs[i]);
        yMin = std::min(yMin, ys[i]);
        yMax = std::max(yMax, ys[i]);
    }
    if (!extend)
        clearSelection(true);
    m_regions.append(qMakePair(xs, ys));
    // A rectangle needs no polygon test once inside its box.
    const bool box = xs.size() == 4 && ((xs[0] == xs[1] && ys[1] == ys[2] && xs[2] == xs[3] && ys[3] == ys[0]) ||
                                        (ys[0] == ys[1] && xs[1] == xs[2] && ys[2] == ys[3] && xs[3] == xs[0]));
    for (PdmvMultiCrossPlotDataSrc *source : m_sources()) {
        int first = 0, last = -1;
        if (!source->currentDomainLimits(&first, &last))
            continue;
        std::vector<int> found;
        for (int i = first; i <= last; ++i) {
            double x = 0, y = 0;
            if (!source->values(i, &x, &y) || x < xMin || x > xMax || y < yMin || y > yMax)
                continue;
            if (box || pdmvInsidePolygon(xs, ys, x, y))
                found.push_back(i);
        }
        if (found.empty())
            continue;
        std::vector<int> &points = m_selection[source];
        std::vector<int> merged;
        merged.reserve(points.size() + found.size());
        std::set_union(points.begin(), points.end(), found.begin(), found.end(), std::back_inserter(merged));
        points.swap(merged);
    }
    selectionDone();
    return true;
}

QHash<PdmvMultiCrossPlotDataSrc *, QSet<int>> PdmvMultiCrossPlotSelectionManager::selection() const
{
    QHash<PdmvMultiCrossPlotDataSrc *, QSet<int>> out;
    for (auto it = m_selection.cbegin(); it != m_selection.cend(); ++it)
        out.insert(it.key(), QSet<int>(it.value().cbegin(), it.value().cend()));
    return out;
}

QVariantMap PdmvMultiCrossPlotSelectionManager::selectionRecord() const
{
    return record(m_selection);
}

QVariantMap PdmvMultiCrossPlotSelectionManager::record(const QHash<PdmvMultiCrossPlotDataSrc *, std::vector<int>> &points)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotSelectionManager::record");
    QMap<QPair<quint32, int>, std::vector<int>> rows;
    const auto keyOf = [](const PdmSharedConstWorkNumericObject &view) {
        const PdmSharedObject object = view ? view->object() : PdmSharedObject();
        return qMakePair(object ? quint32(object->id()) : 0u, view ? std::max(0, view->currentVector()) : 0);
    };
    for (auto it = points.cbegin(); it != points.cend(); ++it) {
        PdmvMultiCrossPlotDataSrc *source = it.key();
        const auto xKey = keyOf(source->xVector()), yKey = keyOf(source->yVector());
        // Looked up once per source, at its first row (a curve without rows has no entry; the
        // map's nodes stay put; x and y may share one).
        std::vector<int> *xRows = nullptr, *yRows = nullptr;
        for (const int point : it.value()) {
            int rowX = 0, rowY = 0;
            if (!source->pointRows(point, &rowX, &rowY))
                continue;
            if (!xRows) {
                xRows = &rows[xKey];
                yRows = &rows[yKey];
            }
            xRows->push_back(rowX);
            yRows->push_back(rowY);
        }
    }
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kPdmvStateStreamVersion);
    stream << quint32(rows.size());
    std::vector<qint32> block;
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        // Sources over the same curve share one set of rows. The rows of one source come in
        // order already: sorted only when they do not.
        std::vector<int> &sorted = it.value();
        if (!std::is_sorted(sorted.begin(), sorted.end()))
            std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        stream << PdmId(it.key().first) << qint32(it.key().second) << quint32(sorted.size());
        // The stream's own encoding of each row (big-endian), written in one block.
        block.resize(sorted.size());
        for (size_t k = 0; k < sorted.size(); ++k)
            block[k] = qToBigEndian(qint32(sorted[k]));
        stream.writeRawData(reinterpret_cast<const char *>(block.data()), qint64(block.size() * sizeof(qint32)));
    }
    return {{QStringLiteral("selectionMap"), bytes}};
}

QMap<QPair<quint32, int>, QSet<int>> PdmvMultiCrossPlotSelectionManager::decodeSelectionMap(const QVariantMap &record)
{
    QMap<QPair<quint32, int>, QSet<int>> out;
    const QByteArray bytes = record.value(QStringLiteral("selectionMap")).toByteArray();
    QDataStream stream(bytes);
    stream.setVersion(kPdmvStateStreamVersion);
    quint32 count = 0;
    stream >> count;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        PdmId id;
        qint32 dimension = 0;
        quint32 size = 0;
        stream >> id >> dimension >> size;
        // Each row takes 4 bytes: a size beyond the bytes left is a broken record.
        if (stream.status() != QDataStream::Ok || qint64(size) * 4 > bytes.size() - stream.device()->pos())
            return {};
        QSet<int> &rows = out[qMakePair(quint32(id), int(dimension))];
        for (quint32 r = 0; r < size; ++r) {
            qint32 row = 0;
            stream >> row;
            rows.insert(row);
        }
    }
    return stream.status() == QDataStream::Ok ? out : QMap<QPair<quint32, int>, QSet<int>>();
}

void PdmvMultiCrossPlotSelectionManager::clearSelection(bool announce)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotSelectionManager::clearSelection");
    m_selection.clear();
    m_regions.clear();
    if (announce)
        selectionDone();
    else
        emit selectionChanged();
}

void PdmvMultiCrossPlotSelectionManager::selectionDone()
{
    emit selectionChanged();
    emit dataSelected(selectionRecord());
}

void PdmvMultiCrossPlotSelectionManager::forgetSource(PdmvMultiCrossPlotDataSrc *source)
{
    if (m_selection.remove(source))
        emit selectionChanged();
}
