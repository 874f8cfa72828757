#ifndef SAVEDVIEWSDATA_H
#define SAVEDVIEWSDATA_H

#include "zornaappExport.h"
#include "platformMetaType.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// One saved view of the project: a named page layout with its thumbnail's file tag and its
// descriptive properties. The layout state is filled only when it is needed.
class ZORNAAPP_EXPORT SavedViewsData
{
public:
    SavedViewsData();
    explicit SavedViewsData(const QString &name);

    // Replacing the layout also clears the modified flag.
    void setState(const QVariantMap &state);
    void setCreation(const QString &author, const QDateTime &date);
    void setChange(const QString &author, const QDateTime &date);

    QString name;
    QString group;
    QString author;
    QDateTime date;
    QString changeAuthor;
    QDateTime changeDate;
    QString description;
    QString imageFile;
    QVariantMap state;
    int index = -1;
    int modified = 0;
};

ZORNA_DECLARE_METATYPE(ZORNAAPP_EXPORT, SavedViewsData)

#endif
