// The text form of display data lists: encode and decode of a list of 10^5 ids, and the check
// of a restored list of 10^4 ids of loaded curves, each against a floor in the same run: the
// same text joined plainly, the same text split plainly into ids, and the same ids looked up
// plainly in a set of the group's curves. Texts and id lists are compared with the floor's
// (exit 1 on a difference).
#include "benchOutputB.h"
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

// The floor of writing: the header and the ids' decimal texts joined.
QString benchJoin(const QString &state, const QList<PdmId> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (const PdmId id : ids)
        parts << QString::number(id.value());
    return QStringLiteral("SaveState;") + state + QStringLiteral("|WellDisplay;8|") + parts.join(QLatin1Char(';'));
}

// The floor of reading: the ids after the header split and each part read as a number.
QList<PdmId> benchSplit(const QString &text)
{
    QList<PdmId> ids;
    const int start = int(text.indexOf(QLatin1Char('|'), text.indexOf(QLatin1Char('|')) + 1)) + 1;
    const QStringList parts = text.mid(start).split(QLatin1Char(';'));
    ids.reserve(parts.size());
    for (const QString &part : parts)
        ids << PdmId(part.toUInt());
    return ids;
}

// The ids of a data list, past its header.
QList<PdmId> benchIds(const QVariantList &list)
{
    QList<PdmId> ids;
    for (const QVariant &v : list)
        if (v.canConvert<PdmId>() && v.userType() == qMetaTypeId<PdmId>())
            ids << v.value<PdmId>();
    return ids;
}

void benchCompareIds(BenchOutputCheck *check, QList<PdmId> got, const QList<PdmId> &want, const char *what)
{
    if (!got.isEmpty() && benchTampering()) {
        int first = int(got.first().value());
        benchTamper(first);
        got.first() = PdmId(quint32(first));
    }
    check->expect(got == want, what);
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
    BenchOutputCheck out;

    QList<PdmId> many;
    for (quint32 i = 0; i < 100000; ++i)
        many << PdmId(1000000u + i * 7u);
    const QVariantList list = benchList(many, QStringLiteral("0;12;2;40"));
    QString text;
    const qint64 encode = benchBestOf(7, [&] { text = kind.encodeData(list); });
    QString joined;
    const qint64 join = benchBestOf(7, [&] { joined = benchJoin(QStringLiteral("0;12;2;40"), many); });
    ok = benchReport("encodeData, 10^5 ids", encode, join) && ok;
    QString shown = text;
    benchTamper(shown);
    out.expectEqual(shown, joined, "encoded text against the floor's");
    QVariantList decoded;
    const qint64 decode = benchBestOf(7, [&] { decoded = kind.decodeData(text); });
    QList<PdmId> split;
    const qint64 splitNs = benchBestOf(7, [&] { split = benchSplit(joined); });
    ok = benchReport("decodeData, 10^5 ids", decode, splitNs) && ok;
    out.expect(decoded.size() == list.size(), "decoded list size");
    benchCompareIds(&out, benchIds(decoded), split, "decoded ids against the floor's");
    out.expect(split == many, "the floor's ids against the generator's");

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
    QVariantList kept;
    const qint64 check = benchBestOf(7, [&] {
        QVariantList copy = restored;
        QString message;
        checked = kind.checkData(copy, &changed, &message) && checked && copy.size() == restored.size() - 2;
        kept = copy;
    });
    // The floor of the check: every id looked up in a set of the group's curves, kept if found.
    QList<PdmId> plainKept;
    const qint64 floor = benchBestOf(7, [&] {
        QSet<quint32> known;
        for (const PdmSharedCurve &curve : group->curveList())
            known.insert(curve->id().value());
        plainKept.clear();
        for (const PdmId id : std::as_const(loaded))
            if (known.contains(id.value()))
                plainKept << id;
    });
    ok = benchReport("checkData, 10^4 loaded ids", check, floor) && ok;
    if (!checked || changed)
        return 2;
    benchCompareIds(&out, benchIds(kept), plainKept, "checked ids against the floor's");
    out.expect(plainKept == loaded, "the floor's kept ids against the generator's");
    return out.exitCode(ok ? 0 : 2);
}
