// AGP reports: a generated 20 MB report (attributes and all ten sections) through
// AgpImporter::parse, against a floor that decodes the file once, takes its lines as views and
// converts the same numbers in one pass (alternated round by round); and a 100 KB report parsed
// and built into curve groups under a command. Under callgrind (a smaller size in MB as the
// argument) one more parse and floor also print their instructions.
#include "benchCallgrind.h"
#include "benchTiming.h"

#include "agpCurveGroupBuilder.h"
#include "agpImporter.h"
#include "agpRecordCheck.h"
#include "pdmDataManager.h"
#include "pdmuUndoCommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A number as the report prints it, read back by strtod: what a correct parse must give.
double printed(const char *format, double value)
{
    // The text is made with the same format as the report's line, so both carry the same rounding.
    // For r = 1 a base of 100.5 + 0.2 is stored as the double nearest to 100.7, which need not
    // have the same bits as the computed sum, and AgpCompare compares bits.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return std::strtod(text, nullptr);
}

// A report of all ten sections, each taking an equal share of the bytes; depths rise down
// every section so that every group gets its depth index. With expected, every data line's
// fields and the attributes are also stored there as the parse must read them (the slow path
// the parse's records are compared with).
QByteArray makeReport(qint64 bytes, AgpData *expected = nullptr)
{
    // Without expected the fields go to this throwaway record, so the row functions below can
    // append without testing for null.
    AgpData unused;
    AgpData &x = expected ? *expected : unused;
    const auto str = [](const char *t) { return QString::fromLatin1(t); };
    // The rule of 80 dashes frames each section's title, above and below, before the column
    // headings.
    const QByteArray dash(80, '-');
    QByteArray text = "POCO 1-BEN-0001-BA                               RELATORIO DE POCO\n"
                      "POCO    : 1-BEN-0001-BA                 SONDA   : SC-12\n"
                      "CAMPO   : CAMPO DE TESTE                BACIA   : RECONCAVO\n";
    // The two attribute lines, as the parse must split them: a name and a value each side.
    x.atributos.leftNames = {str("POCO"), str("CAMPO")};
    // Leading and trailing blanks are not part of a value, while the blanks inside CAMPO DE TESTE
    // are.
    x.atributos.leftValues = {str("1-BEN-0001-BA"), str("CAMPO DE TESTE")};
    x.atributos.rightNames = {str("SONDA"), str("BACIA")};
    x.atributos.rightValues = {str("SC-12"), str("RECONCAVO")};
    // A tenth of the requested size for each of the ten sections: 20 MB gives 2,000,000 bytes of
    // rows apiece. The headings come on top, so the report ends slightly larger than asked.
    const qint64 share = bytes / 10;
    // One buffer shared by all the row functions. A row must stay within 199 characters, because
    // text.append takes the length snprintf returns, which counts the whole line even when the
    // buffer cuts it.
    char line[200];
    // Writes one section: heading first, then rows until the share is used up. The row function
    // stores the expected fields of row r, formats the line into the shared buffer and returns its
    // length; it runs before append copies the buffer, as an argument is evaluated before the
    // call.
    auto section = [&](int id, const char *title, const char *headers, auto row) {
        text += dash + "\n" + title + "\n" + dash + "\n" + headers;
        // Measured after the heading, so the share counts data rows only. The last row may run
        // past the mark, since the size is tested before a row and not after it.
        const qint64 end = text.size() + share;
        for (int r = 0; text.size() < end; ++r)
            text.append(line, row(r));
        // Marks the section in the expected record too, because agpFirstDifference compares the
        // presence flags after the columns.
        x.setPresent(id);
    };
    // The depth in brackets is printed as 20.0 - d and stored with its sign turned. Row 0 prints
    // 100.0 (-80.0) and 100.2 (-80.2), and the record must hold 80.0 and 80.2. The values and the
    // line are written from the same expressions, so a change to one needs the same change in the
    // other.
    section(AgpData::Perdas, "PERDAS DE CIRCULACAO", "", [&](int r) {
        const double d = 100.0 + r * 0.5;
        AgpPerdasRecord &e = x.perdas;
        e.type << str(r % 2 ? "PARCIAL" : "TOTAL");
        e.top << printed("%.1f", d);
        e.topSecondNegated << -printed("%.1f", 20.0 - d);
        e.base << printed("%.1f", d + 0.2);
        e.baseSecondNegated << -printed("%.1f", 19.8 - d);
        e.lossValue << printed("%.1f", 10.0 + r % 50);
        return std::snprintf(line, sizeof line, "%-13s %7.1f (%8.1f)   %7.1f (%8.1f)   %.1f\n",
                             r % 2 ? "PARCIAL" : "TOTAL", d, 20.0 - d, d + 0.2, 19.8 - d, 10.0 + r % 50);
    });
    // Here the bracketed depth is printed as d - 20.0, so the stored value is negative: row 0
    // shows 100.0( 80.0) and must be read as 100.0 and -80.0.
    section(AgpData::Revestimentos, "REVESTIMENTOS", "", [&](int r) {
        const double d = 100.0 + r * 0.5;
        AgpRevestimentosRecord &c = x.revestimentos;
        c.type << str(r % 2 ? "SUPERFICIE" : "CONDUTOR");
        c.depth << printed("%.1f", d);
        c.depthSecondNegated << -printed("%.1f", d - 20.0);
        // Every third row prints the diameter as 13 3/8, which must be read as 13.375. Three
        // eighths is exact in binary, so the literal needs no round trip through text.
        c.diameter << (r % 3 ? 20.0 : 13.0 + 3.0 / 8.0);
        c.recoveryIndex << str(r % 2 ? "BOM" : "REGULAR");
        return std::snprintf(line, sizeof line, "%-20s%8.1f(%7.1f)%9s   %s\n", r % 2 ? "SUPERFICIE" : "CONDUTOR", d,
                             d - 20.0, r % 3 ? "20" : "13 3/8", r % 2 ? "BOM" : "REGULAR");
    });
    // Some printed groups fill several columns: TOTAL/AMARELO/CLARO gives tctType, tctColour and
    // tctShade, and I/A gives cutSpeed and cutMode. The percentage runs from 10 to 89 and always
    // takes two digits.
    section(AgpData::Indicios, "INDICIOS DE HIDROCARBONETOS", "TIPO ORIG AMOS TOPO BASE\n", [&](int r) {
        const double d = 1000.0 + r * 0.5;
        AgpIndiciosRecord &i = x.indicios;
        i.type << str("O");
        i.origin << str("L");
        i.sample << str("C");
        i.top << printed("%.1f", d);
        i.topSecondNegated << -printed("%.1f", 20.0 - d);
        i.base << printed("%.1f", d + 0.2);
        i.baseSecondNegated << -printed("%.1f", 19.8 - d);
        i.mode << str("S");
        i.rock << str("ARENITO");
        i.percentage << double(10 + r % 80);
        i.tctType << str("TOTAL");
        i.tctColour << str("AMARELO");
        i.tctShade << str("CLARO");
        i.cutSpeed << str("I");
        i.cutMode << str("A");
        i.ugt << double(1 + r % 30);
        i.ugp << double(1 + r % 9);
        return std::snprintf(line, sizeof line,
                             "  O    L    C    %7.1f(%8.1f)   %7.1f(%8.1f)   S   ARENITO    %2d   "
                             "TOTAL/AMARELO/CLARO  I/A   %2d   %d\n",
                             d, 20.0 - d, d + 0.2, 19.8 - d, 10 + r % 80, 1 + r % 30, 1 + r % 9);
    });
    // TAMPAO MECANICO on the even rows holds a single blank, so the parse must keep both words as
    // one plugType and not end the field at the first blank.
    section(AgpData::Tamponados, "INTERVALOS TAMPONEADOS", "", [&](int r) {
        const double d = 1000.0 + r * 0.5;
        AgpTamponadosRecord &t = x.tamponados;
        t.top << printed("%.1f", d);
        t.topSecondNegated << -printed("%.1f", 20.0 - d);
        t.base << printed("%.1f", d + 0.2);
        t.baseSecondNegated << -printed("%.1f", 19.8 - d);
        t.plugType << str(r % 2 ? "CIMENTO" : "TAMPAO MECANICO");
        return std::snprintf(line, sizeof line, "  %7.1f(%8.1f)  %7.1f(%8.1f)  %s\n", d, 20.0 - d, d + 0.2,
                             19.8 - d, r % 2 ? "CIMENTO" : "TAMPAO MECANICO");
    });
    // Each base is the next row's top: row 0 spans 1000.0 to 1000.5 and row 1 starts at 1000.5.
    // Code and rock change together, 49 with ARENITO and 50 with FOLHELHO, while the grain size
    // follows r % 3, so the combinations repeat every six rows.
    section(AgpData::Litologia, "LITOLOGIA - DESCRICAO", "   TOPO  BASE  ROCHA\n", [&](int r) {
        const double d = 1000.0 + r * 0.5;
        AgpLitologiaRecord &l = x.litologia;
        l.top << printed("%.1f", d);
        l.topSecondNegated << -printed("%.1f", 20.0 - d);
        l.base << printed("%.1f", d + 0.5);
        l.baseSecondNegated << -printed("%.1f", 19.5 - d);
        l.code << double(49 + r % 2);
        l.rock << str(r % 2 ? "FOLHELHO" : "ARENITO");
        l.colour << str("CINZA");
        l.shade << str("CLARO");
        l.grainSize << str(r % 3 ? "FINO" : "MEDIO");
        l.rounding << str(r % 2 ? "ANGULAR" : "SUBANGULAR");
        return std::snprintf(line, sizeof line, "  %7.1f(%8.1f)  %7.1f(%8.1f)  %d %-9s  CINZA  CLARO  %-4s  %s\n", d,
                             20.0 - d, d + 0.5, 19.5 - d, 49 + r % 2, r % 2 ? "FOLHELHO" : "ARENITO",
                             r % 3 ? "FINO" : "MEDIO", r % 2 ? "ANGULAR" : "SUBANGULAR");
    });
    // A blank first, as the report's carriage control: a line that opens with 1 is a page break.
    section(AgpData::Objetivos, "OBJETIVOS E RESULTADOS", "", [&](int r) {
        AgpObjetivosRecord &o = x.objetivos;
        // The sequence is an integer column, unlike the code beside it, and is the reason
        // AgpCompare has an int overload. It restarts at 1 after 100000, and the section has no
        // depth column.
        o.sequence << 1 + r % 100000;
        o.code << double(100 + r % 900);
        o.unitName << str("FM.TESTE");
        o.initialStatus << str("PRINCIPAL");
        o.result << str("ATINGIDO");
        return std::snprintf(line, sizeof line, " %5d    %-6d  FM.TESTE  PRINCIPAL  ATINGIDO\n", 1 + r % 100000,
                             100 + r % 900);
    });
    // The run number cycles from 1 to 9 behind four blanks, which keeps a run 1 out of the first
    // column, where it would be taken for a page break. The time grows by 0.3 a row, a step binary
    // cannot hold exactly, so it goes through printed as the depths do.
    section(AgpData::Sismica, "PERFIS: DADOS DE REFERENCIA SISMICA", "CORRIDA TIPO\n   (M)\n", [&](int r) {
        const double d = 1000.0 + r * 0.5;
        AgpSismicaRecord &m = x.sismica;
        m.runNumber << double(1 + r % 9);
        m.logType << 2.0;
        m.toolDescent << str("DESCIDA");
        m.meanDepth << printed("%.1f", d);
        m.meanDepthSecondNegated << -printed("%.1f", d - 20.0);
        m.seismicTime << printed("%.1f", 500.0 + r * 0.3);
        return std::snprintf(line, sizeof line, "    %d    2   DESCIDA   %7.1f(%7.1f)   %.1f\n", 1 + r % 9, d,
                             d - 20.0, 500.0 + r * 0.3);
    });
    // Two heading lines of units follow the column title, and the parse must pass over them
    // without making rows of them.
    section(AgpData::Temperatura, "PERFIS: REGISTRO DE DADOS DE TEMPERATURA EXTRAPOLADA", "CORRIDA\n   (C)\n   (M)\n",
            [&](int r) {
                const double d = 1000.0 + r * 0.5;
                AgpTemperaturaRecord &e = x.temperatura;
                e.run << double(1 + r % 9);
                e.method << str("HORNER");
                e.temperature << printed("%.1f", 60.0 + r % 40);
                e.chartDepth << printed("%.1f", d);
                e.chartDepthSecondNegated << -printed("%.1f", 20.0 - d);
                char gradient[16];
                // The gradient is put together as text, 0.01 to 0.09, and read back, which gives
                // the double nearest to the printed decimal. The format relies on a single digit:
                // a 10 would print 0.010, the same value as 0.01.
                std::snprintf(gradient, sizeof gradient, "0.0%d", 1 + r % 9);
                e.gradient << std::strtod(gradient, nullptr);
                return std::snprintf(line, sizeof line, "    %d   HORNER   %.1f   %7.1f (%8.1f)   0.0%d\n", 1 + r % 9,
                                     60.0 + r % 40, d, 20.0 - d, 1 + r % 9);
            });
    // The bracketed depths are positive in print and negative in the record, as in the casings:
    // row 0 has 1000.0( 980.0) and 1000.2( 980.2), stored as -980.0 and -980.2.
    section(AgpData::Testemunhos, "TESTEMUNHOS", "TIPO NUM TOPO BASE\n", [&](int r) {
        const double d = 1000.0 + r * 0.5;
        AgpTestemunhosRecord &m = x.testemunhos;
        m.coreType << str("CONVENCIONAL");
        m.number << double(1 + r % 9);
        m.top << printed("%.1f", d);
        m.topSecondNegated << -printed("%.1f", d - 20.0);
        m.base << printed("%.1f", d + 0.2);
        m.baseSecondNegated << -printed("%.1f", d - 19.8);
        m.recovery << printed("%.1f", 50.0 + r % 50);
        m.existenceFlag << 1.0;
        m.coreStore << str("LITOTECA");
        return std::snprintf(line, sizeof line, "CONVENCIONAL   %d   %7.1f(%7.1f)   %7.1f(%7.1f)   %.1f   1   LITOTECA\n",
                             1 + r % 9, d, d - 20.0, d + 0.2, d - 19.8, 50.0 + r % 50);
    });
    // The closing date is split over three columns: row 28 prints 01/05/2008 and must give day 1,
    // month 5 and year 2008. Days stop at 28, so each date exists in whatever month it falls.
    // Nothing is added to the extra column, so the parse must leave it empty.
    section(AgpData::Unidades, "UNID.VERTICALIZADAS", "TP QL NOME\n", [&](int r) {
        const double d = 1000.0 + r * 0.5;
        AgpUnidadesRecord &u = x.unidades;
        u.type << str("L");
        u.quality << str("B");
        u.name << str("FM.TESTE");
        u.code << double(100 + r % 900);
        u.top << printed("%.1f", d);
        u.topSecondNegated << -printed("%.1f", 20.0 - d);
        u.topDescription << str("DISCORDANCIA");
        u.base << printed("%.1f", d + 0.5);
        u.baseSecondNegated << -printed("%.1f", 19.5 - d);
        u.baseDescription << str("MISTA");
        u.method << str("A");
        u.source << str("GEOLOGO ABC");
        u.day << double(1 + r % 28);
        u.month << double(1 + r % 12);
        u.year << double(1980 + r % 40);
        return std::snprintf(line, sizeof line,
                             "  L  B  FM.TESTE  %3d   %7.1f(%8.1f)  DISCORDANCIA  %7.1f(%8.1f)  MISTA  A  GEOLOGO ABC  "
                             "%02d/%02d/%d\n",
                             100 + r % 900, d, 20.0 - d, d + 0.5, 19.5 - d, 1 + r % 28, 1 + r % 12, 1980 + r % 40);
    });
    return text;
}

// The first column of the parsed records that differs from the expected ones, as
// "record.column row n: parsed, expected", or the empty text.
class AgpCompare
{
public:
    // Called once per column, with T being double, int or QString. Both vectors are walked
    // together and the first unequal row ends the work.
    template <class T>
    void operator()(const char *name, const QVector<T> &got, const QVector<T> &want)
    {
        // Once a difference is held, later columns return at once, so the message names the
        // earliest column in the calling order.
        if (!first.isEmpty())
            return;
        // Runs to the longer of the two columns, so that missing and surplus rows count as
        // differences: with 3 rows parsed and 4 expected, row 3 is reported as none against the
        // expected value.
        for (qsizetype i = 0; i < qMax(got.size(), want.size()); ++i) {
            // The size tests come first because at() must not be called beyond the end of the
            // shorter column.
            const bool equal = i < got.size() && i < want.size() && same(got.at(i), want.at(i));
            if (!equal) {
                // The two values go in through one arg call, which replaces both markers in a
                // single pass, so a percent sign and digit inside a parsed text is not taken for
                // the second marker. Rows are counted from 0.
                first = QStringLiteral("%1 row %2 of %3/%4: %5, expected %6")
                            .arg(QLatin1String(name))
                            .arg(i)
                            .arg(got.size())
                            .arg(want.size())
                            .arg(i < got.size() ? text(got.at(i)) : QStringLiteral("none"),
                                 i < want.size() ? text(want.at(i)) : QStringLiteral("none"));
                return;
            }
        }
    }
    // Empty as long as no difference was found; agpFirstDifference also writes to it for a
    // presence flag that differs.
    QString first;

private:
    // Compares the bits, not the values: 0.0 and -0.0 count as different, which matters for the
    // negated columns, and a NaN equals one with the same bits.
    static bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    static bool same(int a, int b) { return a == b; }
    static bool same(const QString &a, const QString &b) { return a == b; }
    // Seventeen significant digits tell any two different doubles apart, so a difference in the
    // last bit still shows in the message.
    static QString text(double v) { return QString::number(v, 'g', 17); }
    static QString text(int v) { return QString::number(v); }
    // The quotes make outer blanks visible and set an empty text apart from a missing row.
    static QString text(const QString &v) { return QLatin1Char('"') + v + QLatin1Char('"'); }
};

// Needs locals called compare, got and want where it is used. The column's name in the message is
// built from the arguments, so perdas and top give perdas.top.
#define AGP_COMPARE(record, column) compare(#record "." #column, got.record.column, want.record.column)

// The columns are listed by hand: a column added to a record is compared only once it is listed
// here as well. The comma operator runs the calls from left to right, so the order of the list
// decides which difference is reported.
QString agpFirstDifference(const AgpData &got, const AgpData &want)
{
    AgpCompare compare;
    AGP_COMPARE(atributos, leftNames), AGP_COMPARE(atributos, leftValues), AGP_COMPARE(atributos, rightNames);
    // makeReport fills no history names or values, so these two columns are expected to be empty.
    AGP_COMPARE(atributos, rightValues), AGP_COMPARE(atributos, historyNames), AGP_COMPARE(atributos, historyValues);
    AGP_COMPARE(perdas, type), AGP_COMPARE(perdas, top), AGP_COMPARE(perdas, topSecondNegated);
    AGP_COMPARE(perdas, base), AGP_COMPARE(perdas, baseSecondNegated), AGP_COMPARE(perdas, lossValue);
    AGP_COMPARE(revestimentos, type), AGP_COMPARE(revestimentos, depth);
    AGP_COMPARE(revestimentos, depthSecondNegated), AGP_COMPARE(revestimentos, diameter);
    AGP_COMPARE(revestimentos, recoveryIndex);
    AGP_COMPARE(indicios, type), AGP_COMPARE(indicios, origin), AGP_COMPARE(indicios, sample);
    AGP_COMPARE(indicios, top), AGP_COMPARE(indicios, topSecondNegated), AGP_COMPARE(indicios, base);
    AGP_COMPARE(indicios, baseSecondNegated), AGP_COMPARE(indicios, mode), AGP_COMPARE(indicios, rock);
    AGP_COMPARE(indicios, percentage), AGP_COMPARE(indicios, tctType), AGP_COMPARE(indicios, tctColour);
    AGP_COMPARE(indicios, tctShade), AGP_COMPARE(indicios, cutSpeed), AGP_COMPARE(indicios, cutMode);
    AGP_COMPARE(indicios, ugt), AGP_COMPARE(indicios, ugp);
    AGP_COMPARE(tamponados, top), AGP_COMPARE(tamponados, topSecondNegated), AGP_COMPARE(tamponados, base);
    AGP_COMPARE(tamponados, baseSecondNegated), AGP_COMPARE(tamponados, plugType);
    AGP_COMPARE(litologia, top), AGP_COMPARE(litologia, topSecondNegated), AGP_COMPARE(litologia, base);
    AGP_COMPARE(litologia, baseSecondNegated), AGP_COMPARE(litologia, code), AGP_COMPARE(litologia, rock);
    AGP_COMPARE(litologia, colour), AGP_COMPARE(litologia, shade), AGP_COMPARE(litologia, grainSize);
    AGP_COMPARE(litologia, rounding);
    AGP_COMPARE(objetivos, sequence), AGP_COMPARE(objetivos, code), AGP_COMPARE(objetivos, unitName);
    AGP_COMPARE(objetivos, initialStatus), AGP_COMPARE(objetivos, result);
    AGP_COMPARE(sismica, runNumber), AGP_COMPARE(sismica, logType), AGP_COMPARE(sismica, toolDescent);
    AGP_COMPARE(sismica, meanDepth), AGP_COMPARE(sismica, meanDepthSecondNegated), AGP_COMPARE(sismica, seismicTime);
    AGP_COMPARE(temperatura, run), AGP_COMPARE(temperatura, method), AGP_COMPARE(temperatura, temperature);
    AGP_COMPARE(temperatura, chartDepth), AGP_COMPARE(temperatura, chartDepthSecondNegated);
    AGP_COMPARE(temperatura, gradient);
    AGP_COMPARE(testemunhos, coreType), AGP_COMPARE(testemunhos, number), AGP_COMPARE(testemunhos, top);
    AGP_COMPARE(testemunhos, topSecondNegated), AGP_COMPARE(testemunhos, base);
    AGP_COMPARE(testemunhos, baseSecondNegated), AGP_COMPARE(testemunhos, recovery);
    AGP_COMPARE(testemunhos, existenceFlag), AGP_COMPARE(testemunhos, coreStore);
    AGP_COMPARE(unidades, type), AGP_COMPARE(unidades, quality), AGP_COMPARE(unidades, name);
    AGP_COMPARE(unidades, code), AGP_COMPARE(unidades, top), AGP_COMPARE(unidades, topSecondNegated);
    AGP_COMPARE(unidades, topDescription), AGP_COMPARE(unidades, base), AGP_COMPARE(unidades, baseSecondNegated);
    AGP_COMPARE(unidades, baseDescription), AGP_COMPARE(unidades, method), AGP_COMPARE(unidades, extra);
    AGP_COMPARE(unidades, source), AGP_COMPARE(unidades, day), AGP_COMPARE(unidades, month);
    AGP_COMPARE(unidades, year);
    // Reached with effect only when all the columns agree. It catches a section whose rows match,
    // perhaps none on either side, but whose presence flag does not.
    for (int k = 0; compare.first.isEmpty() && k < AgpData::SectionCount; ++k) {
        if (got.present(k) != want.present(k))
            compare.first = QStringLiteral("section %1 present: %2").arg(k).arg(got.present(k));
    }
    return compare.first;
}

#undef AGP_COMPARE

// The floor: the file decoded once, its non-blank lines taken as views, and every number of a
// line (a run of digits and points) converted with std::from_chars; returns their sum.
double floorPass(const QString &path)
{
    // A file that cannot be opened gives 0, which then appears as the floor's sum in the printed
    // line.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QString text = QString::fromUtf8(file.readAll());
    const QStringView all(text);
    double sum = 0;
    char digits[64];
    // The loop has no step of its own: start moves past the line break inside the body, before the
    // blank-line test, so that its continue cannot repeat the same line.
    for (qsizetype start = 0; start < all.size();) {
        // A last line without a line break ends at the end of the text; start then becomes size +
        // 1 and the loop stops.
        qsizetype end = all.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = all.size();
        QStringView line = all.sliced(start, end - start);
        start = end + 1;
        if (line.trimmed().isEmpty())
            continue;
        const char16_t *p = line.utf16();
        const char16_t *stop = p + line.size();
        while (p < stop) {
            // Only a digit starts a number, so signs are dropped: (-80.0) adds 80.0, and 13 3/8
            // adds 13, 3 and 8. Digits within names count too, such as the 12 of SC-12.
            if (!(*p >= u'0' && *p <= u'9')) {
                ++p;
                continue;
            }
            int n = 0;
            // from_chars works on char, so the run is narrowed first; digits and points are ASCII
            // and lose nothing. A run longer than 64 characters is cut there and goes on as
            // another number.
            while (p < stop && n < int(sizeof digits) && ((*p >= u'0' && *p <= u'9') || *p == u'.'))
                digits[n++] = char(*p++);
            double v = 0;
            if (std::from_chars(digits, digits + n, v).ec == std::errc())
                sum += v;
        }
    }
    // The sum is returned and later printed, so the conversions have a visible result and cannot
    // be optimised away.
    return sum;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The comparison also covers a failed write, which returns -1. The file is flushed and closed
    // when it goes out of scope, before the timed passes open it.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Removes the directory and both reports when main returns.
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.agp"));
    const QString small = dir.filePath(QStringLiteral("small.agp"));
    // A smaller size in MB as the argument, for a run under callgrind.
    const qint64 megabytes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    // Filled from the big report only; the small one is timed but not compared field by field.
    AgpData expected;
    if (!writeFile(big, makeReport(megabytes * 1000 * 1000, &expected)) || !writeFile(small, makeReport(100 * 1000)))
        return 1;
    BenchRoundTimes parse, plain;
    BenchBestTimes built;
    int rows = 0;
    int groups = 0;
    quint64 digest = 0;
    double floorSum = 0;
    qsizetype messages = 0;
    QString smallWarnings;
    // Declared outside the timed function so that the records outlive it and can be checked after
    // the clock has stopped.
    std::unique_ptr<AgpData> parsed;
    QString difference;
    for (int round = 0; round < 5; ++round) {
        parse.take([&] {
            AgpImporter importer;
            QString errors;
            QString warnings;
            // The importer and both message texts die at the end of this function, inside the
            // timing, while the records pass to parsed.
            parsed.reset(importer.parse(big, errors, warnings));
            messages = warnings.size();
        });
        plain.take([&] { floorSum = floorPass(big); });
        // The records against the report's own fields, every round; freed outside the timing.
        if (!parsed) {
            difference = QStringLiteral("no records");
        } else if (difference.isEmpty()) {
            // A text left pointing into the importer's text (gone with it) is not read.
            const QString borrowed = agpBorrowedColumn(*parsed);
            // After the first difference the later rounds skip this branch, so the message, the
            // digest and the row count stay those of the round that differed.
            difference = borrowed.isEmpty() ? agpFirstDifference(*parsed, expected)
                                            : borrowed + QStringLiteral(" borrows the importer's text");
            digest = agpRecordDigest(*parsed);
            const AgpData &d = *parsed;
            // One column stands for the length of each section. Objetivos is counted by its
            // sequence, having no depths.
            rows = int(d.perdas.top.size() + d.revestimentos.depth.size() + d.indicios.top.size() +
                       d.tamponados.top.size() + d.litologia.top.size() + d.objetivos.sequence.size() +
                       d.sismica.meanDepth.size() + d.temperatura.chartDepth.size() + d.testemunhos.top.size() +
                       d.unidades.top.size());
        }
        // Without this the reset inside the next round's timed function would free these records
        // on the parse's clock.
        parsed.reset();
    }
    // Under callgrind, one more parse and floor counted (the records freed outside the count).
    std::unique_ptr<AgpData> counted;
    benchCallgrindRatio(
        "the parse",
        [&] {
            AgpImporter importer;
            QString errors;
            QString warnings;
            counted.reset(importer.parse(big, errors, warnings));
        },
        [&] { floorSum = floorPass(big); });
    counted.reset();
    // The second measure covers the whole path: parse, a new data manager, the groups built under
    // the command, and the destruction of it all at the end of each round.
    for (int round = 0; round < 5; ++round) {
        built.take([&] {
            AgpImporter importer;
            QString errors;
            QString warnings;
            std::unique_ptr<AgpData> data(importer.parse(small, errors, warnings));
            // Locals are destroyed in reverse order, so the builder and the command go before the
            // manager the builder was given, and the records go last.
            std::unique_ptr<PdmDataManager> dm(new PdmDataManager);
            PdmuUndoCommand command(QStringLiteral("bench"));
            AgpCurveGroupBuilder builder;
            builder.init(&command, dm.get());
            // run takes warnings before errors, while parse takes errors before warnings. Both are
            // QString, so a swap would compile without a word.
            builder.run(data.get(), QStringLiteral("small.agp"), warnings, errors);
            groups = int(builder.results().size());
            smallWarnings = warnings;
        });
    }
    // Times are held in nanoseconds, hence the division by 1e6 for milliseconds. The ratio in the
    // middle compares the medians and the one in brackets the best rounds.
    std::printf("%lld MB report, %d data lines: parse %.0f ms, floor %.0f ms, ratio %.2f median of 5 alternated "
                "rounds (best %.0f against %.0f ms, %.2f; processor time %.2f) (goal 2; floor's sum %.6g)\n",
                (long long)megabytes, rows, parse.medianWall() / 1e6, plain.medianWall() / 1e6,
                double(parse.medianWall()) / double(plain.medianWall()), parse.bestWall() / 1e6,
                plain.bestWall() / 1e6, double(parse.bestWall()) / double(plain.bestWall()),
                double(parse.medianCpu()) / double(plain.medianCpu()), floorSum);
    std::printf("records digest %016llx, %lld characters of messages; against the report's fields: %s\n",
                (unsigned long long)digest, (long long)messages,
                difference.isEmpty() ? "equal" : qPrintable(QStringLiteral("DIFFER, ") + difference));
    std::printf("100 KB report parsed and built into its %d groups: %.1f ms (goal 50 ms)%s\n", groups,
                built.wallNs / 1e6, smallWarnings.isEmpty() ? "" : ", with warnings");
    // Only a difference in the records makes the run fail here; a missed time goal is just
    // printed.
    return difference.isEmpty() ? 0 : 1;
}
