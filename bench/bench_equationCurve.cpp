// An equation curve made by the curve wizard, "A * math.exp(B*z)" with A and B numeric
// attributes and z a curve of a 1,000,000-row group, computed through the scripted-curve path,
// against the same expression as a plain Lua loop over a table of the same values (every library,
// no sandbox), alternating, best of 5; and one symbol check of the equation editor (best of 20).
// Every computed value is compared with the plain loop's (exit 1 on a difference).
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cmath>
#include <cstdio>

#include "benchOutputB.h"
#include "benchTiming.h"
#include "createCurvesDlg.h"
#include "luaEnv.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmData.h"
#include "projectTreeFixture.h"
#include "scriptedCurveDefWidget.h"
#include "scriptedSymbolsTableModel.h"
#include "zornaTestUnits.h"

#include <lua.hpp>

namespace {
const int kBenchRows = 1000000;
const int kBenchRounds = 5;
} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen when QApplication is constructed, so this comes first. The
    // wizard and its editor are widgets, yet no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    auto f = buildProjectTreeFixture(false);
    PdmDataManager *dm = f->dm;
    const PdmSharedCurveGroup group =
        projectTreeFixtureGroup(dm, f->w1, QStringLiteral("BIG"), PdmIndex::NumericKind, 0, kBenchRows - 1, 1);
    auto *z = new PdmNumericCurve(QStringLiteral("Z"), dm);
    z->setUnit(Unit(QStringLiteral("m")));
    const PdmSharedCurve zCurve = projectTreeFixtureCurve(dm, group, z);
    QVector<double> values(kBenchRows);
    // z runs from 0 to 999.999, so with B = 0.5 the exponent stays below 500. A double's exp
    // overflows only past about 709, so the compared values are finite.
    for (int i = 0; i < kBenchRows; ++i)
        values[i] = 0.001 * i;
    z->dataHandle().data()->vector()->setData(values);
    const PdmSharedAttributeGroup attributes = dm->createShared(new PdmAttributeGroup(QStringLiteral("Atributos")));
    const PdmSharedAttribute a = dm->createShared(new PdmAttribute(QStringLiteral("A"), 2.0, Unit()));
    const PdmSharedAttribute b = dm->createShared(new PdmAttribute(QStringLiteral("B"), 0.5, Unit()));
    attributes->addAttribute(a);
    attributes->addAttribute(b);
    group->attributeGroup() = PdmAttributeGroupHandle(attributes);

    // The curve as the wizard makes it.
    CreateCurvesDlg wizard(f->project.get(), nullptr, {group});
    wizard.nameEdit()->setText(QStringLiteral("EQ"));
    wizard.typeCombo()->setCurrentIndex(CreateCurvesDlg::ScriptedKind);
    // Two steps lead from the name and kind to the equation page. The third next(), further down,
    // comes only after the equation and its symbols are filled in.
    wizard.next();
    wizard.next();
    ScriptedCurveDefWidget *editor = wizard.equationWidget();
    if (!editor)
        return 1;
    const QString equation = QStringLiteral("A * math.exp(B*z)");
    editor->editor()->setPlainText(equation);
    editor->controler()->changeEquation();
    ScriptedSymbolsTableModel *model = editor->model();
    // Symbols are tied to objects by id, not by name: the lower-case z of the equation stands for
    // the curve named Z.
    const QList<QPair<QString, PdmId>> rows{{QStringLiteral("A"), a->id()}, {QStringLiteral("B"), b->id()},
                                            {QStringLiteral("z"), zCurve->id()}};
    for (const auto &row : rows) {
        model->appendSymbol();
        // The row count is read again after each append, so both cells land in the row just added:
        // the symbol's name in column 0, the object's id in column 1.
        model->setData(model->index(model->rowCount() - 1, 0), row.first, Qt::EditRole);
        model->setData(model->index(model->rowCount() - 1, 1), QVariant::fromValue(row.second), Qt::EditRole);
    }
    // Timed with all three symbols in the table and before the wizard moves on. Nanoseconds
    // divided by 1e6 give milliseconds.
    const double check = benchBestOf(20, [&] { editor->checkSymbols(); }) / 1e6;
    wizard.next();
    const auto curve = pdmCast<PdmScriptedNumericCurve>(group->curve(QStringLiteral("EQ")));
    if (!curve) {
        std::fprintf(stderr, "the wizard made no curve\n");
        return 1;
    }

    LuaEnv plain(LuaEnv::LibAll);
    QString message;
    // Lua tables count from 1, hence i - 1: z[1] is 0 like values[0], and z[1000000] is 999.999.
    // These names are globals, so they outlive this call and the timed loop finds them.
    if (!plain.doString(QStringLiteral("n = %1 A = 2 B = 0.5 z = {} for i = 1, n do z[i] = 0.001 * (i - 1) end")
                            .arg(kBenchRows),
                        QString(), &message))
        return 1;
    double last = 0;
    int round = 0;
    const auto equationRound = [&]() {
        // A changed text makes the curve compute again.
        curve->setScript(round++ % 2 ? equation : equation + QLatin1Char(' '));
        QString failure;
        const bool ok = curve->loadData(&failure) && curve->computedVector()->size() == kBenchRows;
        if (!ok)
            std::fprintf(stderr, "equation curve: %s\n", qPrintable(failure));
        last = curve->computedVector()->data().last();
        return ok;
    };
    const auto plainRound = [&]() {
        // The table is left in the global result, which each round replaces. The last one is read
        // back for the comparison at the end.
        return plain.doString(QStringLiteral("local out = {} local exp = math.exp for i = 1, n do out[i] = A * "
                                             "exp(B*z[i]) end result = out"),
                              QString(), &message);
    };
    BenchBestTimes scripted, baseline;
    for (int i = 0; i < kBenchRounds; ++i) {
        bool ok = false;
        scripted.take([&]() { ok = equationRound(); });
        if (ok)
            baseline.take([&]() { ok = plainRound(); });
        if (!ok)
            return 1;
    }
    std::printf("equation curve A * math.exp(B*z) made by the wizard, %d rows: %.1f ms, cpu %.1f ms (last %g, "
                "expected %g)\n",
                kBenchRows, scripted.wallNs / 1e6, scripted.cpuNs / 1e6, last, 2 * std::exp(0.5 * 0.001 * (kBenchRows - 1)));
    std::printf("plain Lua loop over a table, %d rows: %.1f ms, cpu %.1f ms\n", kBenchRows, baseline.wallNs / 1e6,
                baseline.cpuNs / 1e6);
    // The floor of 1 ns keeps the division defined if a time comes out as zero.
    std::printf("ratio %.2f wall, %.2f cpu (alternating, best of %d)\n",
                double(scripted.wallNs) / double(qMax<qint64>(1, baseline.wallNs)),
                double(scripted.cpuNs) / double(qMax<qint64>(1, baseline.cpuNs)), kBenchRounds);
    std::printf("one symbol check of the equation editor: %.2f ms\n", check);
    // Every value of the curve against the plain loop's.
    BenchOutputCheck out;
    // A copy, so that benchTamper touches this vector and not the curve's own data.
    QVector<double> computed = curve->computedVector()->data();
    benchTamper(computed[kBenchRows / 2]);
    std::vector<double> floorValues(kBenchRows);
    lua_State *L = plain.state();
    lua_getglobal(L, "result");
    for (int i = 0; i < kBenchRows; ++i) {
        // The table sits on top of the stack at -1 and each value is pushed above it. Without the
        // pop, the next pass would index a number instead of the table. A missing entry would read
        // as 0, which no expected value equals, the smallest being 2.
        lua_rawgeti(L, -1, i + 1);
        floorValues[i] = lua_tonumber(L, -1);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    out.expectSame(computed, floorValues, "computed values against the plain loop's");
    return out.exitCode();
}
