// Cost of setting and checking a project password in its stored salted form.
#include <QElapsedTimer>
#include <QString>

#include <cstdio>

#include "projectPassword.h"

int main()
{
    const QString password = QStringLiteral("Bacia de Campos");
    QElapsedTimer timer;
    timer.start();
    const int runs = 5;
    QByteArray stored;
    for (int i = 0; i < runs; ++i)
        stored = ProjectPassword::digest(password);
    std::printf("new digest (%d iterations of PBKDF2-HMAC-SHA256): %.1f ms\n", ProjectPassword::kIterations,
                timer.nsecsElapsed() / 1e6 / runs);
    timer.restart();
    for (int i = 0; i < runs; ++i)
        ProjectPassword::matches(password, stored);
    std::printf("check against it: %.1f ms\n", timer.nsecsElapsed() / 1e6 / runs);
    const QByteArray legacy = ProjectPassword::legacyDigest(password);
    timer.restart();
    for (int i = 0; i < 1000; ++i)
        ProjectPassword::matches(password, legacy);
    std::printf("check against an old digest: %.2f us\n", timer.nsecsElapsed() / 1e3 / 1000);
    return 0;
}
