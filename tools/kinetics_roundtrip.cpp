// Imports a kinetics library file into a fresh project, exports it, imports that export into
// another fresh project and exports again: prints "identical" when both exports agree and two
// exports in a row are the same, else the first differing line.
// Usage: kinetics_roundtrip in.lua out.lua
#include "bmiKinetics.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "unitManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

struct RoundTripProject
{
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
};

int roundTripFail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return roundTripFail(QStringLiteral("usage: kinetics_roundtrip in.lua out.lua"));
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error))
        return roundTripFail(error);
    RoundTripProject first;
    if (!BmiKinetics::importFile(&first.dm, first.project, args.at(1), &error))
        return roundTripFail(error);
    if (!BmiKinetics::exportFile(first.project, args.at(2), &error))
        return roundTripFail(error);
    QString once, twice;
    if (!BmiKinetics::exportText(first.project, &once, &error) || !BmiKinetics::exportText(first.project, &twice, &error))
        return roundTripFail(error);
    if (once != twice)
        return roundTripFail(QStringLiteral("two exports in a row differ"));
    RoundTripProject second;
    if (!BmiKinetics::importFile(&second.dm, second.project, args.at(2), &error))
        return roundTripFail(error);
    QString again;
    if (!BmiKinetics::exportText(second.project, &again, &error))
        return roundTripFail(error);
    const QStringList a = once.split(QLatin1Char('\n')), b = again.split(QLatin1Char('\n'));
    for (int i = 0; i < qMax(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            return roundTripFail(QStringLiteral("line %1 differs:\n%2\n%3").arg(i + 1).arg(a.value(i), b.value(i)));
    std::printf("identical\n");
    return 0;
}
