#ifndef DISPLAYORGKINDREGISTRY_H
#define DISPLAYORGKINDREGISTRY_H

#include "displayorgExport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// One display kind: the name that opens it, the title of its menu entry, its picture and its
// user data ("menuImage", "dataType1", ... of the project tree).
struct DISPLAYORG_EXPORT DisplayOrgKind
{
    QString name;
    QString title;
    QString image;
    QVariantMap userData;
};

// The display kinds in registry order, read from the display-template files (global
// displayTypeList) in the template sandbox.
class DISPLAYORG_EXPORT DisplayOrgKindRegistry
{
public:
    // Appends the kinds of the file; false with message when it does not run. Entries without a
    // type name are skipped.
    bool readFile(const QString &path, QString *message);
    // The same for a text (tests).
    bool readText(const QString &text, const QString &chunkName, QString *message);
    void append(const DisplayOrgKind &kind);
    void clear();
    const QList<DisplayOrgKind> &kinds() const;
    // The restriction texts of a kind: "dataType1", "dataType2", ... until the first empty one.
    static QStringList dataTypes(const DisplayOrgKind &kind);

private:
    bool read(const QByteArray &text, const QString &chunkName, QString *message);

    QList<DisplayOrgKind> m_kinds;
};

#endif
