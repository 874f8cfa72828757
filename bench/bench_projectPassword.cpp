// Cost of setting and checking a project password in its stored salted form. Floor: the same
// PBKDF2-HMAC-SHA256 (the stored salt and count) by a plain loop, each HMAC as two SHA-256
// hashes of the padded key and the message, in turn with the digest round after round; the
// stored hash is compared with the floor's, and the checks' answers with what they must be
// (exit 1 when one differs).
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>

#include "benchOutputB.h"
#include "projectPassword.h"

namespace {

QByteArray benchPlainHmacSha256(const QByteArray &innerPad, const QByteArray &outerPad, const QByteArray &message)
{
    const QByteArray inner = QCryptographicHash::hash(innerPad + message, QCryptographicHash::Sha256);
    return QCryptographicHash::hash(outerPad + inner, QCryptographicHash::Sha256);
}

// PBKDF2-HMAC-SHA256 of a key no longer than a SHA-256 block, one 32-byte block.
QByteArray benchPlainPbkdf2(const QByteArray &password, const QByteArray &salt, int iterations)
{
    QByteArray innerPad(64, char(0x36));
    QByteArray outerPad(64, char(0x5c));
    for (int i = 0; i < password.size(); ++i) {
        innerPad[i] = char(innerPad.at(i) ^ password.at(i));
        outerPad[i] = char(outerPad.at(i) ^ password.at(i));
    }
    QByteArray u = benchPlainHmacSha256(innerPad, outerPad, salt + QByteArray("\0\0\0\1", 4));
    QByteArray t = u;
    for (int i = 1; i < iterations; ++i) {
        u = benchPlainHmacSha256(innerPad, outerPad, u);
        for (int j = 0; j < t.size(); ++j)
            t[j] = char(t.at(j) ^ u.at(j));
    }
    return t;
}

} // namespace

int main()
{
    const QString password = QStringLiteral("Bacia de Campos");
    BenchOutputCheck check;
    const int runs = 5;
    qint64 digestNs = -1;
    qint64 floorNs = -1;
    QByteArray stored;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        stored = ProjectPassword::digest(password);
        const qint64 ns = timer.nsecsElapsed();
        digestNs = digestNs < 0 ? ns : std::min(digestNs, ns);
        const QList<QByteArray> parts = stored.split('$');
        if (!check.expect(parts.size() == 4 && parts.at(0) == "pbkdf2-sha256"
                              && parts.at(1).toInt() == ProjectPassword::kIterations,
                          "the stored form"))
            break;
        const QByteArray salt = QByteArray::fromBase64(parts.at(2));
        timer.start();
        const QByteArray plain = benchPlainPbkdf2(password.toUtf8(), salt, ProjectPassword::kIterations);
        const qint64 fns = timer.nsecsElapsed();
        floorNs = floorNs < 0 ? fns : std::min(floorNs, fns);
        QString got = QString::fromLatin1(QByteArray::fromBase64(parts.at(3)).toHex());
        benchTamper(got);
        check.expectEqual(got, QString::fromLatin1(plain.toHex()), "the stored hash against the plain loop's");
    }
    std::printf("new digest (%d iterations of PBKDF2-HMAC-SHA256): %.1f ms (best of %d)\n",
                ProjectPassword::kIterations, digestNs / 1e6, runs);
    std::printf("the same derivation by a plain loop (floor): %.1f ms, ratio %.2f\n", floorNs / 1e6,
                double(digestNs) / double(std::max<qint64>(1, floorNs)));
    timer.restart();
    int matched = 0;
    for (int i = 0; i < runs; ++i)
        matched += ProjectPassword::matches(password, stored) ? 1 : 0;
    std::printf("check against it: %.1f ms\n", timer.nsecsElapsed() / 1e6 / runs);
    check.expect(matched == runs, "the password matches its digest");
    check.expect(!ProjectPassword::matches(QStringLiteral("Bacia de Santos"), stored),
                 "another password does not match the digest");
    const QByteArray legacy = ProjectPassword::legacyDigest(password);
    check.expectEqual(QString::fromLatin1(legacy),
                      QString::fromLatin1(QCryptographicHash::hash(password.toLatin1(), QCryptographicHash::Md5).toHex()),
                      "the old digest against a plain MD5");
    timer.restart();
    int legacyMatched = 0;
    for (int i = 0; i < 1000; ++i)
        legacyMatched += ProjectPassword::matches(password, legacy) ? 1 : 0;
    std::printf("check against an old digest: %.2f us\n", timer.nsecsElapsed() / 1e3 / 1000);
    check.expect(legacyMatched == 1000, "the password matches its old digest");
    std::printf("outputs compared: %s\n", check.failed() ? "DIFFER" : "same");
    return check.exitCode();
}
