/*
 * Turns a project password into text that can be stored and checks a typed password against such
 * text. New digests are salted PBKDF2 with HMAC-SHA-256, written as four fields joined by '$':
 * scheme, iteration count, salt and hash, the last two in Base64. matches() also accepts an older
 * form, a bare MD5 in hexadecimal, and chooses the path from the shape of the stored text alone.
 * No state is kept between calls.
 */
#include "projectPassword.h"

#include "callStack.h"

#include <QCryptographicHash>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace {
const QByteArray kProjectPasswordScheme = QByteArrayLiteral("pbkdf2-sha256");

// Same time whatever bytes differ.
bool projectPasswordEqual(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}
}

QByteArray ProjectPassword::pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                                         int length)
{
    CALL_STACK_SCOPE("ProjectPassword::pbkdf2Sha256");
    QByteArray result;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    // Each block adds 32 bytes and blocks are numbered from 1. A length of 48 takes two blocks, 64
    // bytes, and left() drops the last 16.
    for (quint32 block = 1; result.size() < length; ++block) {
        QByteArray index(4, '\0');
        index[0] = char(block >> 24);
        index[1] = char(block >> 16);
        index[2] = char(block >> 8);
        index[3] = char(block);
        // reset() drops the message but keeps the key, so one object serves every round.
        mac.reset();
        mac.addData(salt);
        mac.addData(index);
        QByteArray u = mac.result();
        QByteArray t = u;
        // Raw bytes: an unoptimised build checks each indexed write for a detach otherwise.
        char *out = t.data();
        const qsizetype size = t.size();
        // Starts at 1 because the salt and index round above is the first iteration; with
        // iterations equal to 1 this loop does not run.
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            const char *next = u.constData();
            for (qsizetype j = 0; j < size; ++j)
                out[j] = char(out[j] ^ next[j]);
        }
        result += t;
    }
    return result.left(length);
}

QByteArray ProjectPassword::digest(const QString &password)
{
    CALL_STACK_SCOPE("ProjectPassword::digest");
    // An empty password means no protection and is stored as an empty digest, which matches()
    // refuses for whatever is typed.
    if (password.isEmpty())
        return QByteArray();
    QByteArray salt(16, '\0');
    // fillRange counts 32-bit words, not bytes: 16 / 4 = 4 words fill the salt.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    const QByteArray hash = pbkdf2Sha256(password.toUtf8(), salt, kIterations, 32);
    return kProjectPasswordScheme + '$' + QByteArray::number(kIterations) + '$' + salt.toBase64() + '$'
           + hash.toBase64();
}

QByteArray ProjectPassword::legacyDigest(const QString &password)
{
    CALL_STACK_SCOPE("ProjectPassword::legacyDigest");
    // toLatin1 turns a character outside Latin-1 into '?', as the old form did.
    return QCryptographicHash::hash(password.toLatin1(), QCryptographicHash::Md5).toHex();
}

// A digest in the new form can never pass here, since its '$' is not a hexadecimal digit.
bool ProjectPassword::isLegacy(const QByteArray &stored)
{
    CALL_STACK_SCOPE("ProjectPassword::isLegacy");
    if (stored.size() != 32)
        return false;
    for (char c : stored) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

bool ProjectPassword::matches(const QString &password, const QByteArray &stored)
{
    CALL_STACK_SCOPE("ProjectPassword::matches");
    if (stored.isEmpty())
        return false;
    // toHex() writes lower case, so the stored text is lowered to let upper-case digests match
    // too.
    if (isLegacy(stored))
        return projectPasswordEqual(legacyDigest(password), stored.toLower());
    const QList<QByteArray> parts = stored.split('$');
    // Neither the scheme nor Base64 contains '$', so a well-formed digest splits into exactly four
    // parts.
    if (parts.size() != 4 || parts.at(0) != kProjectPasswordScheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    // A forged huge count must not freeze the program.
    if (!ok || iterations < 1 || iterations > 10000000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(2));
    const QByteArray hash = QByteArray::fromBase64(parts.at(3));
    if (salt.isEmpty() || hash.size() < 16 || hash.size() > 64)
        return false;
    // The stored hash sets how many bytes are derived, so both sides have equal length.
    return projectPasswordEqual(pbkdf2Sha256(password.toUtf8(), salt, iterations, hash.size()), hash);
}
