/*
 * Offers the catalogue's non-reserved patterns as a list, each with its name and a swatch framed
 * in the colour of its location. The chosen location, m_location, selects both the names shown and
 * the entry of m_counts that serves as row count. Those counts come from the constructor and are
 * not derived from the names, so data() checks the row against the names again.
 */
#include "lithologyPatternModel.h"

#include "callStack.h"
#include "lithologyManagerBase.h"

#include <QPainter>
#include <QPixmap>

LithologyPatternModel::LithologyPatternModel(QObject *parent, LithologyManagerBase &catalogue,
                                             const QList<int> &counts, const QStringList &locations)
    : QAbstractListModel(parent), m_catalogue(catalogue), m_counts(counts), m_locations(locations)
{
    CALL_STACK_SCOPE("LithologyPatternModel::LithologyPatternModel");
    updatePatterns();
}

void LithologyPatternModel::updatePatterns()
{
    CALL_STACK_SCOPE("LithologyPatternModel::updatePatterns");
    // Rebuilds the cached map only; views learn of the change through resetData.
    m_patterns.clear();
    const QMap<QString, LithologyPattern *> &table = m_catalogue.patterns();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (it.value() && !it.value()->isReserved())
            m_patterns.insert(it.key(), it.value());
    }
}

QStringList LithologyPatternModel::patternNames() const
{
    // Position 0 or below means no filter by location.
    if (m_location <= 0)
        return m_patterns.keys();
    QStringList names;
    const QString wanted = m_locations.value(m_location);
    for (auto it = m_patterns.cbegin(); it != m_patterns.cend(); ++it) {
        if (it.value()->location() == wanted)
            names << it.key();
    }
    return names;
}

int LithologyPatternModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // A position outside the list of counts gives 0 rows.
    return m_counts.value(m_location);
}

QVariant LithologyPatternModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0)
        return QVariant();
    const QStringList names = patternNames();
    if (index.row() >= names.size())
        return QVariant();
    const LithologyPattern *pattern = m_catalogue.pattern(names.at(index.row()));
    if (!pattern)
        return QVariant();
    static const char *const kLocations[] = {LithologyManagerBase::systemLocation,
                                             LithologyManagerBase::projectLocation,
                                             LithologyManagerBase::userLocation};
    // Positions 1 to 3 stand for system, project and user, in the order of kLocations; the pattern
    // must belong to the chosen one.
    if (m_location >= 1 && m_location <= 3 &&
        pattern->location() != LithologyManagerBase::locationText(kLocations[m_location - 1]))
        return QVariant();
    if (role == Qt::DisplayRole)
        return pattern->name();
    if (role != Qt::DecorationRole)
        return QVariant();
    QString background = QStringLiteral("transparent");
    if (pattern->location() == LithologyManagerBase::locationText(LithologyManagerBase::systemLocation))
        background = QStringLiteral("darkblue");
    else if (pattern->location() == LithologyManagerBase::locationText(LithologyManagerBase::projectLocation))
        background = QStringLiteral("yellow");
    else if (pattern->location() == LithologyManagerBase::locationText(LithologyManagerBase::userLocation))
        background = QStringLiteral("green");
    QPixmap swatch(40, 30);
    swatch.fill(QColor(background));
    QPainter painter(&swatch);
    painter.setBrush(QBrush(pattern->image()));
    // With its one-pixel outline the rectangle covers columns 4 to 35 and rows 3 to 26 of the 40
    // by 30 swatch, leaving an even border of 4 and 3 pixels in the location colour.
    painter.drawRect(4, 3, 31, 23);
    return swatch;
}

void LithologyPatternModel::resetData()
{
    // An empty reset makes attached views read the row count and all data again.
    beginResetModel();
    endResetModel();
}

void LithologyPatternModel::locationChanged(int position)
{
    m_location = position;
    resetData();
}
