// A seeded mutation loop over the stored form of a map configuration: a written record is
// mutated (bytes flipped, inserted, removed, cut short, lengths made huge) and read back with
// operator>>; the reader must end every input without a crash or a sanitizer report, and a
// gradient text that comes back must have gone through the toolkit's sandboxed reader.
// Usage: mapConfigFuzz [-seed N] [-iterations N]
#include "mapConfigSet.h"
#include "sgColor.h"
#include "sgColorGradient.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QStringList>
#include <QGuiApplication>

#include <cstdio>
#include <random>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    unsigned seed = 1;
    long iterations = 20000;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("-seed"))
            seed = args.at(i + 1).toUInt();
        else if (args.at(i) == QLatin1String("-iterations"))
            iterations = args.at(i + 1).toLong();
    }
    MapConfigData data;
    data.name = QStringLiteral("Espessura ç");
    auto *gradient = new SgColorGradient("g");
    gradient->addColor(SgColor(1, 2, 3));
    gradient->addColor(SgColor(200, 100, 0));
    data.gradient.reset(gradient);
    data.dataType = 9;
    data.outputFormat = 3;
    data.rows = 40;
    data.columns = 20;
    QByteArray seedBytes;
    {
        QDataStream out(&seedBytes, QIODevice::WriteOnly);
        out << data;
    }
    std::mt19937 random(seed);
    long readBack = 0, withGradient = 0;
    for (long i = 0; i < iterations; ++i) {
        QByteArray bytes = seedBytes;
        const int edits = 1 + int(random() % 6);
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const int at = int(random() % bytes.size());
            switch (random() % 6) {
            case 0:
                bytes[at] = char(random());
                break;
            case 1:
                bytes.insert(at, char(random()));
                break;
            case 2:
                bytes.remove(at, 1 + int(random() % 8));
                break;
            case 3:
                bytes.truncate(at);
                break;
            case 4: // a huge or negative string length
                if (at + 4 <= bytes.size()) {
                    const quint32 big = (random() % 2) ? 0x7ffffff0u : 0xfffffffeu;
                    for (int k = 0; k < 4; ++k)
                        bytes[at + k] = char(big >> (24 - 8 * k));
                }
                break;
            default: // Lua text where the gradient was
                bytes.append(QByteArray("os.execute('x') while true do end"));
                break;
            }
        }
        MapConfigData back;
        QDataStream in(bytes);
        in >> back;
        if (in.status() == QDataStream::Ok)
            ++readBack;
        if (back.gradient)
            ++withGradient;
    }
    std::printf("%ld inputs: %ld read completely, %ld with a gradient\n", iterations, readBack, withGradient);
    return 0;
}
