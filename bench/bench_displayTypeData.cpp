// The text form of display data lists: encode and decode of a list of 10^5 ids, and the check
// of a restored list of 10^4 ids of loaded curves, each against a plain join or split of the
// same ids in the same run (the floor).
#include "benchTiming.h"
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "displayTypeInterface.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>

namespace {

class BenchDataKind : public DisplayTypeInterface
{
public:
    BenchDataKind() : DisplayTypeInterface(nullptr, QStringLiteral("BenchDataKind")) {}
    QWidget *createInstance(QWidget *, const QString &, const QVariantMap &, const QVariantList &,
                            const QVariantMap &) override
    {
        return nullptr;
    }
};

QVariantList benchList(const QList<PdmId> &ids, const QString &state)
{
    QVariantList list{QStringLiteral("SaveState"), state, QStringLiteral("WellDisplay"), 8};
    list.reserve(int(ids.size()) + 4);
    for (const PdmId id : ids)
        list << QVariant::fromValue(id);
    return list;
}

// The floor of writing: the ids' decimal texts joined.
QString benchJoin(const QList<PdmId> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (const PdmId id : ids)
        parts << QString::number(id.value());
    return parts.join(QLatin1Char(';'));
}

// The floor of reading: the text split and each part read as a number.
quint64 benchSplit(const QString &text)
{
    quint64 sum = 0;
    for (const QString &part : text.split(QLatin1Char(';')))
        sum += part.toUInt();
    return sum;
}

bool benchReport(const char *what, qint64 ns, qint64 floorNs)
{
    const double ms = ns / 1e6, floorMs = floorNs / 1e6, ratio = floorNs > 0 ? double(ns) / double(floorNs) : 0.0;
    const bool ok = ms < 50.0 && ratio <= 2.0;
    std::printf("%-40s %8.2f ms  floor %8.2f ms  ratio %5.2f  %s\n", what, ms, floorMs, ratio, ok ? "ok" : "OVER");
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    PdmRegisterIdMetaType();
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::printf("units: %s\n", qPrintable(error));
        return 1;
    }
    BenchDataKind kind;
    bool ok = true;

    QList<PdmId> many;
    for (quint32 i = 0; i < 100000; ++i)
        many << PdmId(1000000u + i * 7u);
    const QVariantList list = benchList(many, QStringLiteral("0;12;2;40"));
    QString text;
    const qint64 encode = benchBestOf(7, [&] { text = kind.encodeData(list); });
    QString joined;
    const qint64 join = benchBestOf(7, [&] { joined = benchJoin(many); });
    ok = benchReport("encodeData, 10^5 ids", encode, join) && ok;
    QVariantList decoded;
    const qint64 decode = benchBestOf(7, [&] { decoded = kind.decodeData(text); });
    quint64 sum = 0;
    const qint64 split = benchBestOf(7, [&] { sum += benchSplit(joined); });
    ok = benchReport("decodeData, 10^5 ids", decode, split) && ok;
    if (decoded.size() != list.size() || sum == 0)
        return 2;

    auto f = buildProjectTreeFixture(false);
    kind.setProject(f->project.get());
    PdmSharedCurveGroup group = projectTreeFixtureGroup(f->dm, f->w1, QStringLiteral("BIG"), PdmIndex::NumericKind,
                                                        0, 10, 1);
    QList<PdmId> loaded;
    for (int i = 0; i < 10000; ++i) {
        auto *curve = new PdmNumericCurve(QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0')), f->dm);
        loaded << projectTreeFixtureCurve(f->dm, group, curve)->id();
    }
    const QString state = QStringLiteral("0;%1;2;%2").arg(f->w1->id().toString(), group->id().toString());
    const QVariantList restored = benchList(loaded, state);
    bool changed = false;
    bool checked = true;
    const qint64 check = benchBestOf(7, [&] {
        QVariantList copy = restored;
        QString message;
        checked = kind.checkData(copy, &changed, &message) && checked && copy.size() == restored.size() - 2;
    });
    const QString loadedText = benchJoin(loaded);
    const qint64 floor = benchBestOf(7, [&] { sum += benchSplit(benchJoin(loaded)); });
    Q_UNUSED(loadedText);
    ok = benchReport("checkData, 10^4 loaded ids", check, floor) && ok;
    if (!checked || changed)
        return 2;
    return ok ? 0 : 1;
}
