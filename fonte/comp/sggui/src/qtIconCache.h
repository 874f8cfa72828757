#ifndef QTICONCACHE_H
#define QTICONCACHE_H

#include <QIcon>
#include <QList>

#include <map>

// The icons of a picker's list, drawn once per process for each key (size, colours): every
// dialog's pickers draw the same few again and again. Colours are few in practice; a free colour
// choice is bounded all the same, the cache starting over past 64 keys.
template <class Key, class Draw>
const QList<QIcon> &qtCachedIcons(std::map<Key, QList<QIcon>> &drawn, const Key &key, Draw draw)
{
    auto found = drawn.find(key);
    if (found != drawn.end())
        return found->second;
    if (drawn.size() >= 64)
        drawn.clear();
    return drawn.emplace(key, draw()).first->second;
}

#endif
