/*
 * Keeps one QIcon per path for the whole run; configured paths outside the Qt resources (":/") are
 * loaded anew.
 */
#include "qtCachedIcon.h"

#include <QHash>

QIcon qtCachedIcon(const QString &path)
{
    static QHash<QString, QIcon> icons;
    auto it = icons.find(path);
    if (it == icons.end())
        it = icons.insert(path, QIcon(path));
    return *it;
}

QIcon qtConfiguredIcon(const QString &path)
{
    return path.startsWith(QLatin1String(":/")) ? qtCachedIcon(path) : QIcon(path);
}
