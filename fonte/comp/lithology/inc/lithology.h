#ifndef LITHOLOGY_H
#define LITHOLOGY_H

#include "lithologyExport.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVariant>

// The marker of a physical property without value, wherever one is read or written.
constexpr double kLithologyNoValue = -999999.999999;

// The ten physical properties, always in this order (files, columns, titles).
struct LITHOLOGY_EXPORT LithologyPropertyName
{
    int id;
    const char *key;
};
LITHOLOGY_EXPORT const QList<LithologyPropertyName> &lithologyPropertyNames();

// One rock type of the catalogue: display style and physical properties.
class LITHOLOGY_EXPORT Lithology
{
public:
    Lithology(int id = -1, int parent = -1, const QString &name = QString(),
              const QString &shortname = QString(), const QString &patternName = QString(),
              const QColor &color = Qt::gray);

    int id() const { return m_id; }
    int parent() const { return m_parent; }
    QString name() const { return m_name; }
    QString shortname() const { return m_shortname; }
    QString patternName() const { return m_patternName; }
    QColor color() const { return m_color; }
    QMap<int, double> &physicalProperties() { return m_properties; }
    const QMap<int, double> &physicalProperties() const { return m_properties; }

    void setParent(int parent) { m_parent = parent; }
    void setName(const QString &name) { m_name = name; }
    void setShortname(const QString &shortname) { m_shortname = shortname; }
    void setPatternName(const QString &patternName) { m_patternName = patternName; }
    void setColor(const QColor &color) { m_color = color; }

    double physicalPropertyValue(int property) const;
    void setPhysicalPropertyValue(int property, double value);

    // Id, name, short name, pattern name and colour; parent and properties are not compared.
    bool operator==(const Lithology &other) const;
    bool operator!=(const Lithology &other) const { return !(*this == other); }

    static bool isValid(int id) { return id >= 0; }
    static bool isDefault(int id) { return id == 0; }
    // Ids of the lithologies the program computes (mixtures); never written to table files.
    static bool isReserved(int id) { return id >= 10000; }
    bool isReserved() const { return isReserved(m_id); }
    // The highest id an ordinary lithology may have.
    static constexpr int kMaxOrdinaryId = 9999;

    // With -1: the counter's value, then the counter moves on. Otherwise that value, and the
    // counter goes on from value + 1. Process-wide, shared by every catalogue.
    static int nextId(int id = -1);
    // The same on the counter of computed ids (starts at 10000).
    static int nextCalcId(int id = -1);

    // The part of the name after its last ":".
    QString leafName() const;
    static QString leafName(const QString &name);
    // The same part as a view into name, for matching and sorting without a copy.
    static QStringView leafView(const QString &name);
    // The name and its last part as shown: the catalogue's names are stored in Portuguese and
    // translated where they are shown (context "luaContext"); other names show as they are.
    QString displayName() const;
    QString displayLeafName() const;
    static QString displayName(const QString &name);

    static QPixmap mixLithologyIcon(const QSize &size);

private:
    int m_id;
    int m_parent;
    QString m_name;
    QString m_shortname;
    QString m_patternName;
    QColor m_color;
    QMap<int, double> m_properties;
};

// One fill pattern: a small tile and its dominant colour.
class LITHOLOGY_EXPORT LithologyPattern
{
public:
    LithologyPattern();
    // A new transparent 16 x 16 tile.
    LithologyPattern(const QString &name, bool reserved);
    // Read from a file: the name is the file name without a final ".png".
    LithologyPattern(const QFileInfo &file, const QString &location);

    QString name() const { return m_name; }
    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    QString tag() const { return m_tag; }
    QString location() const { return m_location; }
    QString path() const { return m_path; }
    bool isReserved() const { return m_reserved; }

    void setTag(const QString &tag) { m_tag = tag; }
    void setLocation(const QString &location) { m_location = location; }
    void setPath(const QString &path) { m_path = path; }
    // Stores the image as 32-bit ARGB and recomputes the dominant colour.
    void setImage(const QImage &image);

    // The pattern's name for a file name: only a trailing ".png" is taken off.
    static QString nameOfFile(const QString &fileName);

    // Dominant colour of the image, opaque; invalid for an image without pixels.
    QColor color;

private:
    QString m_name;
    QImage m_image;
    QString m_tag;
    QString m_location;
    QString m_path;
    bool m_reserved = false;
};

// Outside lithology codes and names to catalogue ids.
class LITHOLOGY_EXPORT LithologyMapping
{
public:
    LithologyMapping() = default;
    // This and hasName out of line: the maps' destructors and QMap::contains cost each file
    // including this header 70 ms to instantiate.
    explicit LithologyMapping(const QString &name);

    QString name() const { return m_name; }
    bool isValid() const { return !m_name.isEmpty(); }
    bool hasName(const QString &externalName) const;
    bool insert(const QString &externalName, int id, bool replace);
    bool insert(int externalCode, int id, bool replace);
    bool mapsTo(int id) const;
    // Names first, then codes, each in key order.
    QList<QVariant> removeId(int id);
    void update(int oldId, int newId);

    QMap<int, int> idMap;
    QMap<QString, int> nameMap;

private:
    QString m_name;
};

#endif
