#ifndef TEMPLATEHEADERREADER_H
#define TEMPLATEHEADERREADER_H

#include "zornaappExport.h"

#include <QCoreApplication>
#include <QString>

// Reads the header of a display template file ("return header, body"). Template files come with
// projects from other people: each file runs in a fresh content sandbox of its own (no io, os,
// require, loaders or bytecode, no pattern matching) under an instruction budget, a memory cap, a
// file-size cap and a time limit, so a hostile or broken file is refused in a bounded time.
class ZORNAAPP_EXPORT TemplateHeaderReader
{
    Q_DECLARE_TR_FUNCTIONS(TemplateHeaderReader)

public:
    struct Header
    {
        QString templateName;
        QString description;
        QString imageTag;
        QString imageQrc;
        // The fields of "displayGroups"; all false without that table.
        bool geochemistry = false;
        bool petrophysical = false;
        bool stratigraphy = false;
    };

    // A template is tables of a few hundred lines (a curve takes about 300 bytes); these leave it
    // ample room. Lua 5.1 interns strings through a hash that samples long strings, so crafted
    // strings collide and each new one costs a walk of all before it: the file cap bounds that
    // cost in the parser (about 0.15 s for 256 KB of colliding literals), the memory cap and the
    // time limit bound it while the file runs.
    static constexpr qint64 kMaxFileBytes = qint64(256) * 1024;
    static constexpr qint64 kInstructionLimit = 5000000;
    static constexpr size_t kMemoryLimit = size_t(16) * 1024 * 1024;
    static constexpr qint64 kTimeLimitMs = 250;

    // False with the reason when the file cannot be read, is too large, is precompiled, fails to
    // run or returns no header table ahead of the body. An empty name is not checked here.
    static bool read(const QString &path, Header *header, QString *errorText);
    // The same over the file's text; chunkName names it in messages.
    static bool readText(const QByteArray &text, const QString &chunkName, Header *header, QString *errorText);
    // Whether the header belongs to the display group (0 all, 1 geochemistry, 2 petrophysical,
    // 3 stratigraphy).
    static bool inGroup(const Header &header, int displayGroup);
};

#endif
