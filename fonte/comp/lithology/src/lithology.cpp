/*
 * Holds the plain data behind the lithology catalogue: lithologies named by colon-separated paths,
 * the image patterns that fill them, and mappings from external names or codes to lithology ids.
 * Ids come from two process-wide counters that both an automatic draw and an explicit id move.
 * Display names are translated on request and never stored, while a pattern's representative
 * colour is worked out whenever its image is set. Mappings refer to lithologies by id alone, so a
 * change of id has to be passed on through update or removeId.
 */
#include "lithology.h"

#include "callStack.h"

#include <QCoreApplication>
#include <QPainter>

#include <map>

namespace {
int &lithologyIdCounter()
{
    static int counter = 0;
    return counter;
}

int &lithologyCalcIdCounter()
{
    // A separate sequence starting at 10000, so that drawing from nextCalcId does not use up the
    // ids of nextId, which start at 0.
    static int counter = 10000;
    return counter;
}

// With id -1 the counter's value is handed out and the counter advances. Any other id is returned
// as it is and the counter restarts just after it, whatever it held: after a draw with id 12, the
// next automatic one gives 13.
int lithologyDraw(int &counter, int id)
{
    if (id == -1)
        return counter++;
    counter = id + 1;
    return id;
}
} // namespace

const QList<LithologyPropertyName> &lithologyPropertyNames()
{
    static const QList<LithologyPropertyName> names = {
        {0, "phi0"}, {1, "phic"}, {2, "rho"}, {3, "cond"}, {4, "specHeat"},
        {5, "radHeat"}, {6, "t_s_f"}, {7, "u"}, {8, "th"}, {9, "k"}};
    return names;
}

Lithology::Lithology(int id, int parent, const QString &name, const QString &shortname,
                     const QString &patternName, const QColor &color)
    : m_id(id), m_parent(parent), m_name(name), m_shortname(shortname), m_patternName(patternName),
      m_color(color)
{
}

double Lithology::physicalPropertyValue(int property) const
{
    // A property that was never set reads as kLithologyNoValue, so callers must test for that
    // before calculating with the result.
    return m_properties.value(property, kLithologyNoValue);
}

void Lithology::setPhysicalPropertyValue(int property, double value)
{
    m_properties.insert(property, value);
}

// The parent id and the physical properties take no part: two records that differ only in those
// compare equal.
bool Lithology::operator==(const Lithology &other) const
{
    return m_id == other.m_id && m_name == other.m_name && m_shortname == other.m_shortname
           && m_patternName == other.m_patternName && m_color == other.m_color;
}

int Lithology::nextId(int id)
{
    CALL_STACK_SCOPE("Lithology::nextId");
    return lithologyDraw(lithologyIdCounter(), id);
}

int Lithology::nextCalcId(int id)
{
    CALL_STACK_SCOPE("Lithology::nextCalcId");
    return lithologyDraw(lithologyCalcIdCounter(), id);
}

QString Lithology::leafName() const
{
    return leafName(m_name);
}

QString Lithology::leafName(const QString &name)
{
    return leafView(name).toString();
}

// The view points into name's own characters, so name must outlive it. Without a colon lastIndexOf
// gives -1 and the view starts at 0, the whole name; "A:B:C" gives "C".
QStringView Lithology::leafView(const QString &name)
{
    return QStringView(name).mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

QString Lithology::displayName() const
{
    return displayName(m_name);
}

QString Lithology::displayLeafName() const
{
    // The leaf is cut after translation, because translations are looked up by the full path and
    // not by the leaf.
    return leafName(displayName(m_name));
}

QString Lithology::displayName(const QString &name)
{
    if (name.isEmpty())
        return name;
    const QString shown = QCoreApplication::translate("luaContext", name.toUtf8().constData());
    if (shown != name)
        return shown;
    // A user's lithology under a shipped one: the parent's part as the parent shows it, its own as typed.
    const qsizetype cut = name.lastIndexOf(QLatin1Char(':'));
    // Ends the recursion: there is no parent part left to translate, either because no colon
    // remains or because the only one is the first character.
    if (cut <= 0)
        return name;
    // The tail keeps its colon. If only "A:B" has a translation, "X:Y", then "A:B:C" finds none
    // for itself, asks for "A:B" and becomes "X:Y:C".
    return displayName(name.left(cut)) + name.mid(cut);
}

QPixmap Lithology::mixLithologyIcon(const QSize &size)
{
    CALL_STACK_SCOPE("Lithology::mixLithologyIcon");
    QPixmap pixmap(size);
    pixmap.fill(Qt::darkMagenta);
    // Rounded down, with the remainder going to the middle band: a height of 20 gives 6 rows at
    // the top, 6 at the bottom and 8 between them.
    const int band = size.height() / 3;
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(0, 0, size.width(), band), Qt::darkCyan);
    painter.fillRect(QRect(0, size.height() - band, size.width(), band), Qt::darkYellow);
    return pixmap;
}

LithologyPattern::LithologyPattern() = default;

LithologyPattern::LithologyPattern(const QString &name, bool reserved)
    : m_name(name), m_reserved(reserved)
{
    QImage tile(16, 16, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    // Goes through setImage so that the colour is set too; a fully transparent tile yields opaque
    // black, since alpha is dropped there.
    setImage(tile);
}

LithologyPattern::LithologyPattern(const QFileInfo &file, const QString &location)
    : m_name(nameOfFile(file.fileName())), m_location(location)
{
    CALL_STACK_SCOPE("LithologyPattern::LithologyPattern");
    // A file that cannot be read gives a null image, which leaves the pattern with its name and
    // location but an invalid colour.
    setImage(QImage(file.absoluteFilePath()));
}

QString LithologyPattern::nameOfFile(const QString &fileName)
{
    static const QLatin1String suffix(".png");
    if (fileName.endsWith(suffix, Qt::CaseInsensitive))
        return fileName.left(fileName.size() - suffix.size());
    return fileName;
}

void LithologyPattern::setImage(const QImage &image)
{
    CALL_STACK_SCOPE("LithologyPattern::setImage");
    // The fixed 32-bit format is what allows the scan lines below to be read as QRgb values.
    m_image = image.convertToFormat(QImage::Format_ARGB32);
    // Reset first, so that an empty image does not keep the colour of the previous one.
    color = QColor();
    if (m_image.width() <= 0 || m_image.height() <= 0)
        return;
    // Counted by runs of one colour: a pattern is mostly long runs, and a map step per pixel
    // made loading the catalogue's patterns most of a project's opening.
    std::map<QRgb, int> counts;
    // Seeded with the first pixel at length 0, so the first comparison matches and counts it once.
    // A run may carry on from one row into the next.
    QRgb run = *reinterpret_cast<const QRgb *>(m_image.constScanLine(0));
    int runLength = 0;
    for (int y = 0; y < m_image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
        for (int x = 0; x < m_image.width(); ++x) {
            if (row[x] == run) {
                ++runLength;
            } else {
                counts[run] += runLength;
                run = row[x];
                runLength = 1;
            }
        }
    }
    // Runs are added only when the colour changes, so the last one is still pending here. For
    // pixels A A B A the loop adds A 2 and B 1, and this line brings A to 3.
    counts[run] += runLength;
    // Ascending ARGB order: on equal counts the smallest value wins.
    QRgb best = 0;
    int bestCount = -1;
    for (const auto &entry : counts) {
        if (entry.second > bestCount) {
            best = entry.first;
            bestCount = entry.second;
        }
    }
    // Pixels that differ only in alpha were counted apart, but the resulting colour is opaque.
    color = QColor::fromRgb(qRed(best), qGreen(best), qBlue(best));
}

LithologyMapping::LithologyMapping(const QString &name) : m_name(name)
{
}

bool LithologyMapping::hasName(const QString &externalName) const
{
    return nameMap.contains(externalName);
}

// Returns false and keeps the existing entry when the name is already mapped and replace is off.
// Several names may lead to the same id.
bool LithologyMapping::insert(const QString &externalName, int id, bool replace)
{
    if (!replace && nameMap.contains(externalName))
        return false;
    nameMap.insert(externalName, id);
    return true;
}

bool LithologyMapping::insert(int externalCode, int id, bool replace)
{
    if (!replace && idMap.contains(externalCode))
        return false;
    idMap.insert(externalCode, id);
    return true;
}

bool LithologyMapping::mapsTo(int id) const
{
    for (auto it = nameMap.cbegin(); it != nameMap.cend(); ++it) {
        if (it.value() == id)
            return true;
    }
    for (auto it = idMap.cbegin(); it != idMap.cend(); ++it) {
        if (it.value() == id)
            return true;
    }
    return false;
}

// Drops every entry leading to id and returns the external keys removed, names first and then
// codes, each in a QVariant of its own type.
QList<QVariant> LithologyMapping::removeId(int id)
{
    QList<QVariant> removed;
    for (auto it = nameMap.begin(); it != nameMap.end();) {
        if (it.value() == id) {
            removed << QVariant(it.key());
            // erase returns the following entry, so the iterator is advanced by hand only when
            // nothing was removed.
            it = nameMap.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = idMap.begin(); it != idMap.end();) {
        if (it.value() == id) {
            removed << QVariant(it.key());
            it = idMap.erase(it);
        } else {
            ++it;
        }
    }
    return removed;
}

// Only the values change, in place, so the keys and the iterators stay valid. If newId already had
// entries, the two sets merge and can no longer be told apart.
void LithologyMapping::update(int oldId, int newId)
{
    for (auto it = idMap.begin(); it != idMap.end(); ++it) {
        if (it.value() == oldId)
            it.value() = newId;
    }
    for (auto it = nameMap.begin(); it != nameMap.end(); ++it) {
        if (it.value() == oldId)
            it.value() = newId;
    }
}
