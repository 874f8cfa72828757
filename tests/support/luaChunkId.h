#ifndef LUACHUNKID_H
#define LUACHUNKID_H

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QString>

#include <lua.hpp>

// The names Lua 5.1 gives a file in its messages: a long path keeps only its last characters,
// after "...", as many as LUA_IDSIZE leaves in a run-time error and as the lexer's 80 leave in a
// syntax error. A test that finds the file's path in a message looks for these, so that a long
// temporary folder (TMPDIR) does not fail it.
inline QByteArrayList luaFileChunkIds(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    QByteArrayList out;
    for (const int size : {int(LUA_IDSIZE), 80}) {
        const int room = size - int(sizeof(" '...' "));
        const QByteArray shown = name.size() > room ? "..." + name.right(room) : name;
        if (!out.contains(shown))
            out << shown;
    }
    return out;
}

#endif
