#ifndef PROJECTPASSWORD_H
#define PROJECTPASSWORD_H

#include "zornaappExport.h"

#include <QByteArray>
#include <QString>

// The stored form of a project password. New passwords are kept as
// "pbkdf2-sha256$<iterations>$<salt>$<hash>" (PBKDF2-HMAC-SHA256 of the UTF-8 bytes, random
// 16-byte salt, both in base64); projects written before keep the 32 lower-case hexadecimal
// characters of the MD5 of the Latin-1 bytes, which still verify.
class ZORNAAPP_EXPORT ProjectPassword
{
public:
    static constexpr int kIterations = 100000;

    // A new salted digest; an empty password gives an empty digest (no protection).
    static QByteArray digest(const QString &password);
    // The old unsalted form, for reading projects that carry it.
    static QByteArray legacyDigest(const QString &password);
    // Whether the password matches a stored digest of either form; an empty or unknown stored
    // form matches nothing.
    static bool matches(const QString &password, const QByteArray &stored);
    static bool isLegacy(const QByteArray &stored);

    static QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                                   int length);
};

#endif
