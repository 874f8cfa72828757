// A seeded mutation loop over the stored text of a Multi-1D map configuration: every seed cut at
// every byte, then mutated streams (bytes flipped, inserted, removed, cut short, counts and
// lengths made huge, Lua where the gradient was) and mutated Base64 text, each read back with
// fromText and checked with validate. Meant for the AddressSanitizer build.
// Usage: bmiMapConfigFuzz [-seed N] [-iterations N]
#include "bmiMapConfigSet.h"
#include "sgColor.h"
#include "sgColorGradient.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <random>

// Feeds damaged configuration texts to BmiMapConfigSet and counts what comes back. main builds one
// well-filled configuration, turns it into text and raw bytes, and derives every input from these
// two; readOne parses and validates each input, adds to clean when the parser reported no error,
// and returns the number of model names. The totals are printed at the end, and the random part
// repeats for the same seed and iteration count.
static long readOne(const QString &text, long *clean)
{
    QString error;
    const BmiMapConfigSet c = BmiMapConfigSet::fromText(text, PdmSharedProject(), &error);
    QString message;
    c.validate(&message);
    if (error.isEmpty())
        ++*clean;
    return long(c.modelNames().size());
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    unsigned seed = 1;
    long iterations = 50000;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("-seed"))
            seed = args.at(i + 1).toUInt();
        else if (args.at(i) == QLatin1String("-iterations"))
            iterations = args.at(i + 1).toLong();
    }
    // Sets many kinds of field, so that the stream has something to damage in each: a name beyond
    // ASCII, a gradient of two colours, numbers, and model names that are filled, null and empty.
    BmiMapConfigSet config{PdmSharedProject()};
    config.data().name = QStringLiteral("Temperatura ç");
    auto gradient = std::make_shared<SgColorGradient>("g");
    gradient->addColor(SgColor(1, 2, 3));
    gradient->addColor(SgColor(200, 100, 0));
    config.data().gradient = gradient;
    config.data().dataType = 6;
    config.data().outputFormat = 3;
    config.data().rows = 40;
    config.data().columns = 20;
    config.setVerticalLocation(5);
    config.setModelNames({QStringLiteral("A"), QString(), QStringLiteral("")});
    config.setLayerName(QStringLiteral("Camada"));
    config.setAge(12);
    config.setComponentName(QStringLiteral("C1"));
    const QString seedText = config.toText();
    // Working on the decoded bytes lets an edit hit the stored fields themselves rather than the
    // Base64 letters around them.
    const QByteArray seedBytes = QByteArray::fromBase64(seedText.toLatin1());

    QElapsedTimer timer;
    timer.start();
    long clean = 0, inputs = 0, models = 0;
    // Includes both ends: a stream of 100 bytes gives 101 inputs, from the empty one to the
    // untouched one.
    for (qsizetype n = 0; n <= seedBytes.size(); ++n, ++inputs)
        models += readOne(QString::fromLatin1(seedBytes.left(n).toBase64()), &clean);
    std::mt19937 random(seed);
    for (long i = 0; i < iterations; ++i, ++inputs) {
        // About one input in four has its Base64 text edited instead of the bytes beneath it.
        const bool onText = random() % 4 == 0;
        QByteArray bytes = onText ? seedText.toLatin1() : seedBytes;
        const int edits = 1 + int(random() % 6);
        // Stops early once the bytes are gone, since the position is a remainder by the size.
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
                // May ask for more bytes than are left; QByteArray then removes up to the end.
                bytes.remove(at, 1 + int(random() % 8));
                break;
            case 3:
                bytes.truncate(at);
                break;
            case 4: // a huge count or length
                // Needs four bytes from the position on; nearer the end this edit does nothing.
                if (at + 4 <= bytes.size()) {
                    const quint32 big = (random() % 2) ? 0x7ffffff0u : 0xfffffffeu;
                    // Writes the highest byte first, so 0x7ffffff0 becomes 7f ff ff f0. Read as
                    // signed, the first value is close to the maximum and the other is -2.
                    for (int k = 0; k < 4; ++k)
                        bytes[at + k] = char(big >> (24 - 8 * k));
                }
                break;
            default:
                // Goes at the end of the data, whatever position was drawn.
                bytes.append(QByteArray("os.exit(1) while true do end"));
                break;
            }
        }
        // Edited bytes are encoded again so that the damage gets past the Base64 step; edited text
        // goes in as it is. Latin-1 maps every byte to one character, so none is lost.
        models += readOne(QString::fromLatin1(onText ? bytes : bytes.toBase64()), &clean);
    }
    std::printf("%ld inputs in %lld ms: %ld read whole, %ld model names\n", inputs, qint64(timer.elapsed()), clean,
                models);
    return 0;
}
