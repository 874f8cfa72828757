// The section parsers of the hydrocarbon indications, stratigraphic units, lithology, plugged
// intervals, cores, seismic reference, circulation losses and extrapolated temperature. Each
// column keeps its learned width across lines; a column is measured again at most once per
// line after a failed reading (plus the named one-off extras), and every line adds exactly one
// element to every column of its record, whatever it holds.
#include "agpImporter.h"

#include "agpParse.h"

#include <QList>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>

namespace {

const char *const kIhcType[] = {"O", "G", "C", "B", "X"};
const char *const kIhcOrigin[] = {"L", "F", "D", "K", "X"};
const char *const kIhcSample[] = {"C", "T", "L", "S", "N", "X"};
const char *const kIhcMode[] = {"S", "B", "M", "E", "O", "N", "X", "Z"};
const char *const kIhcTctType[] = {"TOTAL",         "ESPARSA",          "PONTUAL",
                                   "SEM FLUORESCENCIA", "NAO SE APLICA", "INF. NAO EXISTENTE"};
const char *const kIhcColour[] = {"BRANCO", "CREME", "CINZA",    "AMARELO", "VERDE",
                                  "VERMELHO", "ROXO", "CASTANHO", "PRETO",   "VARIEGADO"};
const char *const kIhcShade[] = {"CLARO",       "ESCURO",      "ALARANJADO", "ESBRANQUICADO", "ACASTANHADO",
                                 "ACINZENTADO", "ESVERDEADO", "AVERMELHADO", "AMARELADO",    "HIALINO"};
const char *const kIhcSpeed[] = {"I", "M", "P", "S", "N", "Z"};
const char *const kIhcCutMode[] = {"A", "R", "N", "Z"};

const char *const kUnitType[] = {"L", "D", "C", "E", "S", "M", "N", "P", "O", "F", "X", "T", "G"};
const char *const kUnitQuality[] = {"B", "R", "Q", "I", "X"};
const char *const kUnitMethod[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "X", "Z"};
const char *const kUnitContact[] = {"DISCORDANCIA", "MISTA", "FALHADA"};

const char *const kLithoRock[] = {"AREIA",         "CALCARENITO",      "ARGILITO", "ARENITO",    "CALCILUTITO",
                                  "SILTITO",       "FOLHELHO",         "MARGA",    "CALCISSILTITO", "HALITA",
                                  "METAMOR.NAO IDE.", "DIABASIO",      "CONGLOMERADO", "ANIDRITA", "CALCARIO CRISTAL",
                                  "CALCARIO",      "DIAMICTITO",       "SILEX",    "QUARTZITO",  "CARVAO"};
const char *const kLithoShade[] = {"ESBRANQUICADO", "CLARO",       "ESVERDEADO", "ACINZENTADO",
                                   "ESCURO",        "ACASTANHADO", "MEDIO"};
const char *const kLithoGrain[] = {"MUITO FINO",      "FINO",           "MEDIO", "GROSSEIRO",
                                   "MUITO GROSSEIRO", "CONGLOMERATICO", "MUITO"};
const char *const kLithoRounding[] = {"SUBARREDONDADO", "SUBANGULAR", "ANGULAR"};

bool isWs(QChar c)
{
    return c.isSpace();
}
bool isLetter(QChar c)
{
    return c.isLetter();
}
bool isDigitChar(QChar c)
{
    return c.isDigit();
}
bool isNumberChar(QChar c)
{
    return c.isNumber();
}
bool notWs(QChar c)
{
    return !c.isSpace();
}
bool notDigit(QChar c)
{
    return !c.isDigit();
}
bool notLetter(QChar c)
{
    return !c.isLetter();
}
bool notNumberChar(QChar c)
{
    return !c.isNumber();
}
bool notSlash(QChar c)
{
    return c != QLatin1Char('/');
}
bool isSlash(QChar c)
{
    return c == QLatin1Char('/');
}

// The last character of the field and the one after it are both no white space (a position
// outside the line counting as no white space).
bool agpBoundaryFails(const QString &line, qsizetype end)
{
    return agpNonBlankAt(line, end - 1) && agpNonBlankAt(line, end);
}

// The learned end falls inside a word, tested only while end < bound.
bool agpCutsWord(const QString &line, qsizetype end, qsizetype bound)
{
    return end < bound && agpEndInsideWord(line, end);
}

bool agpIsCode(QStringView text, int *value)
{
    return agpWhole(text, value) && *value != 0;
}

// A depth column read with a retry flag: a field without ")" or of the wrong shape is measured
// again once; then the messages and NA.
void agpDepthWithRetry(const QString &line, qsizetype pos, qsizetype &width, qsizetype limit, bool &retry,
                       double *first, double *second, const char *shapeMessage, const char *numberMessage,
                       QString &warnings)
{
    if (width == 0)
        width = agpMeasureDepth(line, pos, limit) - pos;
    auto again = [&] {
        if (!retry)
            return false;
        retry = false;
        width = agpMeasureDepth(line, pos, limit) - pos;
        return true;
    };
    for (;;) {
        const QStringView field = agpField(line, pos, width);
        *first = kAgpNa;
        *second = kAgpNa;
        if (field.isEmpty())
            return;
        if (!field.contains(QLatin1Char(')')) && again())
            continue;
        const AgpDepthPair pair = agpSplitDepth(field);
        if (!pair.twoParts) {
            if (again())
                continue;
            addMessageOnce(warnings, AgpImporter::tr(shapeMessage));
            return;
        }
        if ((!pair.firstOk || !pair.secondOk) && again())
            continue;
        if (!pair.firstOk || !pair.secondOk)
            addMessageOnce(warnings, AgpImporter::tr(numberMessage));
        *first = pair.firstOk ? pair.first : kAgpNa;
        *second = pair.secondOk ? pair.second : kAgpNa;
        return;
    }
}

// One number running to the end of the line: a single word, else the message and NA.
double agpLastNumber(QStringView rest, const char *message, QString &warnings)
{
    if (rest.isEmpty())
        return kAgpNa;
    double value = 0;
    if (agpWordCount(rest) != 1 || !agpNumber(rest, &value)) {
        addMessageOnce(warnings, AgpImporter::tr(message));
        return kAgpNa;
    }
    return value;
}

template<typename T>
void agpReserve(qsizetype extra, std::initializer_list<QVector<T> *> columns)
{
    for (QVector<T> *column : columns)
        column->reserve(column->size() + extra);
}

} // namespace

bool AgpImporter::readIndicios(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Indicios);
    AgpIndiciosRecord &r = data.indicios;
    enum { Tipo, Origem, Amostra, Topo, Base, Modo, Rocha, Porc, Tct, Vel, Ugt, Columns };
    qsizetype w[Columns] = {};
    bool bracket = true;
    auto measure = [&w](int column, const QString &line, qsizetype pos) {
        const qsizetype limit = line.size() - 1;
        qsizetype p = pos + w[column];
        switch (column) {
        case Topo:
        case Base:
            p = agpMeasureDepth(line, p, limit);
            break;
        case Porc:
            p = agpTake(line, p, limit, isWs);
            p = agpTake(line, p, limit, isDigitChar);
            p = agpTake(line, p, limit, isWs);
            break;
        case Tct:
            for (int twice = 0; twice < 2 && agpLetterAt(line, p); ++twice) {
                p = agpTake(line, p, limit, notSlash);
                p = agpTake(line, p, limit, isSlash);
            }
            p = agpTake(line, p, limit, notSlash);
            // The field ends before the speed code that stands before the next "/".
            if (p > pos)
                --p;
            break;
        case Vel:
            p = agpTake(line, p, limit, notSlash);
            p = agpTake(line, p, limit, isSlash);
            if (p < limit)
                ++p;
            break;
        case Ugt:
            p = agpTake(line, p, limit, notDigit);
            p = agpTake(line, p, limit, isDigitChar);
            break;
        default:
            p = agpTake(line, p, limit, isWs);
            p = agpTake(line, p, limit, isLetter);
            break;
        }
        w[column] = qMax<qsizetype>(0, p - pos);
    };
    const qsizetype rows = qMax(0, lastLine - titleLine);
    agpReserve<QString>(rows, {&r.type, &r.origin, &r.sample, &r.mode, &r.rock, &r.tctType, &r.tctColour, &r.tctShade,
                               &r.cutSpeed, &r.cutMode});
    agpReserve<double>(rows, {&r.top, &r.topSecondNegated, &r.base, &r.baseSecondNegated, &r.percentage, &r.ugt,
                              &r.ugp});

    int k = titleLine + 3;
    while (k <= lastLine && k < m_lines.size()) {
        const QString &line = m_lines.at(k);
        if (const int skip = pageBreakSkip(line)) {
            k += skip;
            continue;
        }
        const qsizetype L = line.size();
        bool retry[Columns];
        std::fill(std::begin(retry), std::end(retry), true);
        qsizetype pos = 0;
        auto again = [&](int column) {
            if (!retry[column])
                return false;
            retry[column] = false;
            w[column] = 0;
            measure(column, line, pos);
            return true;
        };
        // Tipo, Origem, Amostra: one code of a list.
        auto code = [&](int column, const auto &list, const char *message) {
            if (w[column] == 0)
                measure(column, line, pos);
            QStringView value;
            for (;;) {
                const QStringView f = agpField(line, pos, w[column]);
                if (f.isEmpty())
                    break;
                if (agpBoundaryFails(line, pos + w[column]) && again(column))
                    continue;
                if (agpWordCount(f) != 1 && again(column))
                    continue;
                if (agpInList(f, list)) {
                    value = f;
                    break;
                }
                if (again(column))
                    continue;
                addMessageOnce(warnings, AgpImporter::tr(message));
                break;
            }
            pos += w[column];
            return value;
        };
        agpAppendText(r.type, code(Tipo, kIhcType, QT_TR_NOOP("Dado inesperado para Tipo em Indícios de Hidrocarbonetos.")));
        agpAppendText(r.origin, code(Origem, kIhcOrigin, QT_TR_NOOP("Dado inesperado para Origem em Indícios de Hidrocarbonetos.")));
        agpAppendText(r.sample, code(Amostra, kIhcSample, QT_TR_NOOP("Dado inesperado para Tipo em Indícios de Hidrocarbonetos.")));
        // Topo and Base: a number and a second one in brackets.
        auto depth = [&](int column, QVector<double> &first, QVector<double> &second, const char *shapeMessage,
                         const char *numberMessage) {
            if (w[column] == 0)
                measure(column, line, pos);
            double a = kAgpNa;
            double b = kAgpNa;
            for (;;) {
                const QStringView f = agpField(line, pos, w[column]);
                a = b = kAgpNa;
                if (f.isEmpty())
                    break;
                if (!f.contains(QLatin1Char(')')) && bracket) {
                    bracket = false;
                    w[column] = 0;
                    measure(column, line, pos);
                    continue;
                }
                const AgpDepthPair pair = agpSplitDepth(f);
                if (!pair.twoParts) {
                    if (again(column))
                        continue;
                    addMessageOnce(warnings, AgpImporter::tr(shapeMessage));
                    break;
                }
                if ((!pair.firstOk || !pair.secondOk) && again(column))
                    continue;
                if (!pair.firstOk || !pair.secondOk)
                    addMessageOnce(warnings, AgpImporter::tr(numberMessage));
                a = pair.firstOk ? pair.first : kAgpNa;
                b = pair.secondOk ? pair.second : kAgpNa;
                break;
            }
            first.append(a);
            second.append(b);
            pos += w[column];
        };
        depth(Topo, r.top, r.topSecondNegated, QT_TR_NOOP("Linha em Indícios de Hidrocarbonetos inesperada."),
              QT_TR_NOOP("Dado inesperado para Topo em Indícios de Hirdrocarbonetos."));
        bracket = true;
        depth(Base, r.base, r.baseSecondNegated, QT_TR_NOOP("Dado inesperado para Base em Indícios de Hidrocarboneto."),
              QT_TR_NOOP("Dado inesperado para Base em Indícios de Hidrocarboneto."));
        // Modo, Rocha, Porcentagem: a "/" right after the field leaves the column to be measured
        // on the next line and the position where it was.
        auto slashed = [&](int column) {
            if (pos + w[column] < L - 1 && agpAt(line, pos + w[column]) == QLatin1Char('/'))
                w[column] = 0;
        };
        {
            if (w[Modo] == 0)
                measure(Modo, line, pos);
            QStringView value;
            for (;;) {
                const QStringView f = agpField(line, pos, w[Modo]);
                slashed(Modo);
                if (f.isEmpty())
                    break;
                if (pos + w[Modo] < L - 1 && agpBoundaryFails(line, pos + w[Modo]) && again(Modo))
                    continue;
                if (f.contains(QStringView(u"  ")) && again(Modo))
                    continue;
                if (agpInList(f, kIhcMode))
                    value = f;
                else
                    w[Modo] = 0;
                break;
            }
            agpAppendText(r.mode, value);
            pos += w[Modo];
        }
        {
            if (w[Rocha] == 0)
                measure(Rocha, line, pos);
            QStringView value;
            for (;;) {
                const QStringView f = agpField(line, pos, w[Rocha]);
                slashed(Rocha);
                if (f.isEmpty())
                    break;
                if (pos + w[Rocha] < L - 1 && agpBoundaryFails(line, pos + w[Rocha]) && again(Rocha))
                    continue;
                if (agpWordCount(f) != 1 && again(Rocha))
                    continue;
                value = f;
                break;
            }
            agpAppendText(r.rock, value);
            pos += w[Rocha];
        }
        {
            if (w[Porc] == 0)
                measure(Porc, line, pos);
            double value = kAgpNa;
            for (;;) {
                const QStringView f = agpField(line, pos, w[Porc]);
                slashed(Porc);
                if (f.isEmpty())
                    break;
                if (agpBoundaryFails(line, pos + w[Porc]) && again(Porc))
                    continue;
                if (agpWordCount(f) != 1 && again(Porc))
                    continue;
                double number = 0;
                if (agpNumber(f, &number))
                    value = number;
                else if (again(Porc))
                    continue;
                break;
            }
            r.percentage.append(value);
            pos += w[Porc];
        }
        // T/C/T: type, colour and shade between slashes.
        {
            if (w[Tct] == 0)
                measure(Tct, line, pos);
            QStringView type, colour, shade;
            for (;;) {
                type = QStringView();
                colour = QStringView();
                shade = QStringView();
                const QStringView f = agpField(line, pos, w[Tct]);
                QStringView parts[3];
                const int partCount = agpSplitKeep(f, QLatin1Char('/'), parts, 3);
                if (f == QLatin1String("/") && again(Tct))
                    continue;
                if (f.isEmpty())
                    break;
                if (partCount > 3 && again(Tct))
                    continue;
                if (agpLetterAt(line, pos + w[Tct] - 1) && agpLetterAt(line, pos + w[Tct]) && again(Tct))
                    continue;
                const QStringView first = parts[0].trimmed();
                if (agpInList(first, kIhcTctType)) {
                    type = first;
                } else {
                    if (again(Tct))
                        continue;
                    addMessageOnce(warnings, tr("Dado inesperado para Tipo, em T/C/T, em Indícios de Hidrocarboneto."));
                }
                if (partCount >= 2) {
                    const QStringView second = parts[1].trimmed();
                    if (agpInList(second, kIhcColour)) {
                        colour = second;
                    } else if (!second.isEmpty()) {
                        if (again(Tct))
                            continue;
                        addMessageOnce(warnings,
                                       tr("Dado inesperado para Cor, em T/C/T, em Indícios de Hidrocarboneto."));
                    }
                }
                if (partCount >= 3) {
                    const QStringView third = parts[2].trimmed();
                    if (agpInList(third, kIhcShade)) {
                        shade = third;
                    } else if (!third.isEmpty()) {
                        // A shade run into the speed code: the field took in the next column.
                        const QList<QStringView> pieces = third.split(QStringView(u"  "), Qt::SkipEmptyParts);
                        const bool runIn = pieces.size() == 2 && agpInList(pieces.at(0).trimmed(), kIhcShade) &&
                                           agpInList(pieces.at(1).trimmed(), kIhcSpeed);
                        if (runIn && again(Tct))
                            continue;
                        addMessageOnce(warnings,
                                       tr("Dado inesperado para Tonalidade, em T/C/T, em Indícios de Hidrocarboneto."));
                    }
                }
                break;
            }
            agpAppendText(r.tctType, type);
            agpAppendText(r.tctColour, colour);
            agpAppendText(r.tctShade, shade);
            pos += w[Tct];
        }
        // Velocidade/Modo: "speed/mode".
        {
            if (w[Vel] == 0)
                measure(Vel, line, pos);
            QStringView speed, mode;
            qsizetype advance = 0;
            const char *const message = QT_TR_NOOP("Dado inesperado para Velocidade/Modo, em Indícios de Hidrocarboneto.");
            for (;;) {
                speed = QStringView();
                mode = QStringView();
                advance = w[Vel];
                const QStringView f = agpField(line, pos, w[Vel]);
                QStringView parts[2];
                const int partCount = agpSplitKeep(f, QLatin1Char('/'), parts, 2);
                const qsizetype slashes = partCount - 1;
                if (f.size() == slashes)
                    break;
                if (partCount == 2) {
                    auto pick = [&](QStringView part, const auto &list) {
                        const QStringView t = part.trimmed();
                        if (t.isEmpty())
                            return QStringView();
                        if (agpInList(t, list))
                            return t;
                        addMessageOnce(warnings, AgpImporter::tr(message));
                        return QStringView();
                    };
                    speed = pick(parts[0], kIhcSpeed);
                    mode = pick(parts[1], kIhcCutMode);
                    break;
                }
                if (pos + w[Vel] < L - 1 && agpAt(line, pos + w[Vel]).isDigit()) {
                    w[Vel] = 0;
                    advance = f.size() - slashes;
                    break;
                }
                if (again(Vel))
                    continue;
                addMessageOnce(warnings, AgpImporter::tr(message));
                break;
            }
            agpAppendText(r.cutSpeed, speed);
            agpAppendText(r.cutMode, mode);
            pos += advance;
        }
        // UGT, then UGP to the end of the line.
        {
            if (w[Ugt] == 0)
                measure(Ugt, line, pos);
            double value = kAgpNa;
            for (;;) {
                const QStringView f = agpField(line, pos, w[Ugt]);
                if (f.isEmpty())
                    break;
                if (agpBoundaryFails(line, pos + w[Ugt]) && again(Ugt))
                    continue;
                if (agpWordCount(f) > 1 && again(Ugt))
                    continue;
                int number = 0;
                if (agpIsCode(f, &number))
                    value = number;
                break;
            }
            r.ugt.append(value);
            int number = 0;
            r.ugp.append(agpIsCode(agpRest(line, pos + w[Ugt]), &number) ? double(number) : kAgpNa);
        }
        ++k;
    }
    return true;
}

bool AgpImporter::readUnidades(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Unidades);
    AgpUnidadesRecord &r = data.unidades;
    enum { Tipo, Qual, Nome, Cod, Topo, DTopo, Base, DBase, Met, Fonte, Columns };
    qsizetype w[Columns] = {};
    bool contactSeen = false;
    const qsizetype rows = qMax(0, lastLine - titleLine);
    agpReserve<QString>(rows, {&r.type, &r.quality, &r.name, &r.topDescription, &r.baseDescription, &r.method,
                               &r.source});
    agpReserve<double>(rows, {&r.code, &r.top, &r.topSecondNegated, &r.base, &r.baseSecondNegated, &r.day, &r.month,
                              &r.year});
    int k = titleLine + 3;
    while (k <= lastLine && k < m_lines.size()) {
        const QString &line = m_lines.at(k);
        if (const int skip = pageBreakSkip(line)) {
            k += skip;
            continue;
        }
        if (line.startsWith(QLatin1String("@@@@@@@@@@"))) {
            ++k;
            continue;
        }
        const qsizetype L = line.size();
        bool retry[Columns];
        bool fresh[Columns];
        std::fill(std::begin(retry), std::end(retry), true);
        std::fill(std::begin(fresh), std::end(fresh), false);
        qsizetype pos = 0;
        auto measure = [&](int c) {
            const qsizetype limit = c <= Cod ? L - 2 : L - 1;
            qsizetype p = pos + w[c];
            switch (c) {
            case Tipo:
            case Qual:
                p = agpTake(line, p, limit, isWs);
                p = agpTake(line, p, limit, isLetter);
                break;
            case Nome:
                p = agpTake(line, p, limit, isWs);
                if (p + 8 < L - 2)
                    p += 8;
                break;
            case Cod:
                p = agpTake(line, p, limit, isWs);
                p = agpTake(line, p, limit, isNumberChar);
                break;
            case Topo:
            case Base:
                p = agpMeasureDepth(line, p, limit);
                break;
            case DTopo:
            case DBase:
                p = agpTake(line, p, limit, isWs);
                p = agpTake(line, p, limit, isLetter);
                p = agpTake(line, p, limit, isWs);
                break;
            case Met:
                p = agpTake(line, p, limit, isLetter);
                p = agpTake(line, p, limit, isWs);
                break;
            default:
                p = agpTake(line, p, limit, notNumberChar);
                break;
            }
            w[c] = qMax<qsizetype>(0, p - pos);
            fresh[c] = true;
        };
        auto prepare = [&](int c) {
            if (w[c] == 0)
                measure(c);
        };
        // A cut or a word count asks for a fresh measurement, once: the same position gives the
        // same width again.
        auto afresh = [&](int c) {
            if (fresh[c])
                return false;
            w[c] = 0;
            measure(c);
            return true;
        };
        auto again = [&](int c) {
            if (!retry[c])
                return false;
            retry[c] = false;
            w[c] = 0;
            measure(c);
            return true;
        };
        auto cut = [&](int c, bool (*cls)(QChar)) {
            const qsizetype e = pos + w[c];
            if (e <= 0 || e >= L)
                return false;
            if (cls)
                return cls(line.at(e - 1)) && cls(line.at(e));
            return !line.at(e - 1).isSpace() && !line.at(e).isSpace();
        };
        auto field = [&](int c) { return agpField(line, pos, w[c]); };
        // Tipo and Qualidade: a code of a list.
        auto code = [&](int c, const auto &list, const char *message) {
            prepare(c);
            QStringView value;
            for (;;) {
                const QStringView f = field(c);
                if (cut(c, isLetter) && afresh(c))
                    continue;
                if (f.isEmpty())
                    break;
                if (agpWordCount(f) != 1 && afresh(c))
                    continue;
                if (agpInList(f, list)) {
                    value = f;
                    break;
                }
                if (again(c))
                    continue;
                addMessageOnce(warnings, AgpImporter::tr(message));
                break;
            }
            pos += w[c];
            return value;
        };
        agpAppendText(r.type, code(Tipo, kUnitType, QT_TR_NOOP("Dado inesperado para Tipo em Unidades Verticalizadas.")));
        agpAppendText(r.quality, code(Qual, kUnitQuality, QT_TR_NOOP("Dado inesperado para Qualidade em Unidades Verticalizadas.")));
        // Nome and Fonte: simple text.
        auto text = [&](int c, bool (*cls)(QChar), const char *message) {
            prepare(c);
            QStringView value;
            for (;;) {
                const QStringView f = field(c);
                if (cut(c, cls) && afresh(c))
                    continue;
                if (f.isEmpty())
                    break;
                if (agpSimpleText(f)) {
                    value = f;
                    break;
                }
                if (again(c))
                    continue;
                addMessageOnce(warnings, AgpImporter::tr(message));
                break;
            }
            pos += w[c];
            return value;
        };
        agpAppendText(r.name, text(Nome, nullptr, QT_TR_NOOP("Dado inesperado para Nome em Unidades Verticalizadas.")));
        {
            prepare(Cod);
            double value = kAgpNa;
            for (;;) {
                const QStringView f = field(Cod);
                if (cut(Cod, isNumberChar) && afresh(Cod))
                    continue;
                if (f.isEmpty())
                    break;
                if (agpWordCount(f) != 1 && afresh(Cod))
                    continue;
                int number = 0;
                if (agpWhole(f, &number)) {
                    value = number;
                    break;
                }
                if (again(Cod))
                    continue;
                addMessageOnce(warnings, tr("Dado inesperado para Código em Unidades Verticalizadas."));
                break;
            }
            r.code.append(value);
            pos += w[Cod];
        }
        {
            prepare(Topo);
            double a = kAgpNa;
            double b = kAgpNa;
            const char *const message = QT_TR_NOOP("Dado inesperado para Topo em Unidades Verticalizadas.");
            for (;;) {
                a = b = kAgpNa;
                const QStringView f = field(Topo);
                if (f.isEmpty())
                    break;
                if (!f.contains(QLatin1Char(')')) && again(Topo))
                    continue;
                const AgpDepthPair pair = agpSplitDepth(f);
                if (!pair.twoParts || !pair.firstOk || !pair.secondOk) {
                    if (again(Topo))
                        continue;
                    addMessageOnce(warnings, AgpImporter::tr(message));
                }
                if (pair.twoParts) {
                    a = pair.firstOk ? pair.first : kAgpNa;
                    b = pair.secondOk ? pair.second : kAgpNa;
                }
                break;
            }
            r.top.append(a);
            r.topSecondNegated.append(b);
            pos += w[Topo];
        }
        {
            prepare(DTopo);
            QStringView value;
            for (;;) {
                const QStringView f = field(DTopo);
                if (cut(DTopo, isLetter) && afresh(DTopo))
                    continue;
                if (f.isEmpty()) {
                    if (!contactSeen)
                        w[DTopo] = 0;
                    break;
                }
                if (agpWordCount(f) != 1 && afresh(DTopo))
                    continue;
                if (agpInList(f, kUnitMethod)) {
                    // The code is read again by the following columns.
                    w[DTopo] = 0;
                    break;
                }
                if (agpInList(f, kUnitContact)) {
                    value = f;
                    contactSeen = true;
                    break;
                }
                if (again(DTopo))
                    continue;
                addMessageOnce(warnings, tr("Dado inesperado para Desc. Topo em Unidades Verticalizadas."));
                break;
            }
            agpAppendText(r.topDescription, value);
            pos += w[DTopo];
        }
        {
            prepare(Base);
            double a = kAgpNa;
            double b = kAgpNa;
            for (;;) {
                a = b = kAgpNa;
                const QStringView f = field(Base);
                if (f.isEmpty())
                    break;
                if (!f.contains(QLatin1Char(')')) && again(Base))
                    continue;
                if (agpLetterAt(line, pos) && !retry[Base]) {
                    // A code stands where the Base should: the line has none.
                    w[DTopo] = 0;
                    w[Base] = 0;
                    break;
                }
                const AgpDepthPair pair = agpSplitDepth(f);
                if (pair.twoParts && pair.firstOk && pair.secondOk) {
                    a = pair.first;
                    b = pair.second;
                    break;
                }
                if (again(Base))
                    continue;
                addMessageOnce(warnings, tr("Dado inesperado para Base em Unidades Verticalizadas."));
                break;
            }
            r.base.append(a);
            r.baseSecondNegated.append(b);
            pos += w[Base];
        }
        {
            prepare(DBase);
            QStringView value;
            for (;;) {
                const QStringView f = field(DBase);
                if (f.isEmpty())
                    break;
                if (cut(DBase, isLetter) && afresh(DBase))
                    continue;
                if (agpWordCount(f) != 1 && afresh(DBase))
                    continue;
                if (agpInList(f, kUnitMethod)) {
                    w[DBase] = agpBlanksAt(line, pos, L - 1);
                    break;
                }
                if (agpInList(f, kUnitContact)) {
                    value = f;
                    break;
                }
                if (again(DBase))
                    continue;
                addMessageOnce(warnings, tr("Dado inesperado para Desc. Base em Unidades Verticalizadas."));
                break;
            }
            agpAppendText(r.baseDescription, value);
            pos += w[DBase];
        }
        {
            prepare(Met);
            QStringView value;
            for (;;) {
                const QStringView f = field(Met);
                if (cut(Met, isLetter) && afresh(Met))
                    continue;
                if (f.isEmpty())
                    break;
                if (agpWordCount(f) == 1 && agpInList(f, kUnitMethod)) {
                    value = f;
                    break;
                }
                if (again(Met))
                    continue;
                addMessageOnce(warnings, tr("Dado inesperado para Método em Unidades Verticalizadas."));
                break;
            }
            agpAppendText(r.method, value);
            pos += w[Met];
        }
        agpAppendText(
            r.source, text(Fonte, isLetter, QT_TR_NOOP("Dado inesperado para Fonte de Interpretação em Unidades Verticalizadas.")));
        // Data: day/month/year.
        const QStringView date = agpRest(line, pos);
        double day = kAgpNa;
        double month = kAgpNa;
        double year = kAgpNa;
        if (!date.isEmpty()) {
            QStringView parts[3];
            if (agpSplitKeep(date, QLatin1Char('/'), parts, 3) == 3) {
                int d = 0;
                if (agpWhole(parts[0].trimmed(), &d))
                    day = d;
                else
                    addMessageOnce(warnings, tr("Dado inesperado para dia, em Data, em Unidades Verticalizadas."));
                if (!agpNumber(parts[1].trimmed(), &month)) {
                    month = kAgpNa;
                    addMessageOnce(warnings, tr("Dado inesperado para mês, em Data, em Unidades Verticalizadas."));
                }
                if (!agpNumber(parts[2].trimmed(), &year)) {
                    year = kAgpNa;
                    addMessageOnce(warnings, tr("Dado inesperado para ano, em Data, em Unidades Verticalizadas."));
                }
            } else {
                addMessageOnce(warnings, tr("Dado inesperado para Data em Unidades Verticalizadas."));
            }
        }
        r.day.append(day);
        r.month.append(month);
        r.year.append(year);
        ++k;
    }
    return true;
}

bool AgpImporter::readLitologia(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Litologia);
    AgpLitologiaRecord &r = data.litologia;
    enum { Topo, Base, Rocha, Cor, Ton, Gran, Columns };
    qsizetype w[Columns] = {};
    bool bracket = true;
    bool colourSeen = false;
    const qsizetype rows = qMax(0, lastLine - titleLine);
    agpReserve<QString>(rows, {&r.rock, &r.colour, &r.shade, &r.grainSize, &r.rounding});
    agpReserve<double>(rows, {&r.top, &r.topSecondNegated, &r.base, &r.baseSecondNegated, &r.code});
    int k = titleLine + 3;
    while (k <= lastLine && k < m_lines.size()) {
        const QString &line = m_lines.at(k);
        const QStringView trimmed = QStringView(line).trimmed();
        if (trimmed == QLatin1String("RESUMO DAS ROCHAS ENCONTRADAS NO POCO -") ||
            QStringView(line).left(30).trimmed() == QLatin1String("** NUMERO DE CAMADAS =") ||
            trimmed == QLatin1String("LITOLOGIA - *** VALORES VERTICALIZADOS ***"))
            break;
        if (const int skip = pageBreakSkip(line)) {
            k += skip;
            continue;
        }
        if (line.contains(QLatin1Char('=')) && line.contains(QLatin1Char('%')) && line.contains(QLatin1Char('M')))
            break;
        const qsizetype L = line.size();
        bool retry[Columns];
        bool fresh[Columns];
        std::fill(std::begin(retry), std::end(retry), true);
        std::fill(std::begin(fresh), std::end(fresh), false);
        bool widenedRock = false;
        bool widenedGrain = false;
        bool recovered = false;
        qsizetype pos = 0;
        auto measure = [&](int c) {
            const qsizetype limit = L - 1;
            qsizetype p = pos + w[c];
            switch (c) {
            case Topo:
            case Base:
                p = agpMeasureDepth(line, p, limit);
                break;
            case Rocha:
                p = agpTake(line, p, limit, notLetter);
                p = agpTake(line, p, limit, notWs);
                p = agpTake(line, p, limit, isWs);
                break;
            case Cor:
                p = agpTake(line, p, limit, isLetter);
                p = agpTake(line, p, limit, isWs);
                break;
            default:
                p = agpTake(line, p, limit, isWs);
                p = agpTake(line, p, limit, isLetter);
                p = agpTake(line, p, limit, isWs);
                break;
            }
            w[c] = qMax<qsizetype>(0, p - pos);
        };
        auto prepare = [&](int c) {
            if (w[c] == 0)
                measure(c);
        };
        auto again = [&](int c) {
            if (!retry[c])
                return false;
            retry[c] = false;
            fresh[c] = true;
            w[c] = 0;
            measure(c);
            return true;
        };
        // The learned width ends inside a word: measured afresh, once a line.
        auto cutAfresh = [&](int c) {
            if (fresh[c] || !agpCutsWord(line, pos + w[c], L - 1))
                return false;
            fresh[c] = true;
            w[c] = 0;
            measure(c);
            return true;
        };
        auto afresh = [&](int c) {
            if (fresh[c])
                return false;
            fresh[c] = true;
            w[c] = 0;
            measure(c);
            return true;
        };
        const double previousBase = r.base.isEmpty() ? kAgpNa : r.base.last();
        const double previousBaseSecond = r.baseSecondNegated.isEmpty() ? kAgpNa : r.baseSecondNegated.last();
        const char *const shapeMessage = QT_TR_NOOP("Linha em Litologia inesperada.");
        double top = kAgpNa;
        double topSecond = kAgpNa;
        prepare(Topo);
        for (;;) {
            const QStringView f = agpField(line, 0, w[Topo]);
            top = topSecond = kAgpNa;
            if (f.isEmpty()) {
                top = previousBase;
                topSecond = previousBaseSecond;
                break;
            }
            if (!f.contains(QLatin1Char(')')) && bracket) {
                bracket = false;
                w[Topo] = 0;
                measure(Topo);
                continue;
            }
            const AgpDepthPair pair = agpSplitDepth(f);
            if (!pair.twoParts) {
                if (again(Topo))
                    continue;
                addMessageOnce(warnings, AgpImporter::tr(shapeMessage));
                break;
            }
            if ((!pair.firstOk || !pair.secondOk) && again(Topo))
                continue;
            if (!pair.firstOk || !pair.secondOk)
                addMessageOnce(warnings, tr("Dado inesperado para Topo em Litologia."));
            top = pair.firstOk ? pair.first : kAgpNa;
            topSecond = pair.secondOk ? pair.second : kAgpNa;
            break;
        }
        pos += w[Topo];
        bracket = true;
        double base = kAgpNa;
        double baseSecond = kAgpNa;
        prepare(Base);
        for (;;) {
            const QStringView f = agpField(line, pos, w[Base]);
            base = baseSecond = kAgpNa;
            if (f.isEmpty())
                break;
            if (!f.contains(QLatin1Char(')')) && bracket) {
                bracket = false;
                w[Base] = 0;
                measure(Base);
                continue;
            }
            if (!retry[Base] && !recovered && top != kAgpNa && topSecond != kAgpNa) {
                // The line holds its depth group in the Topo position.
                recovered = true;
                top = previousBase;
                topSecond = previousBaseSecond;
                qsizetype blanks = agpBlanksAt(line, 0, L - 1);
                if (blanks > 3)
                    blanks -= 3;
                w[Topo] = blanks;
                pos = blanks;
                retry[Base] = true;
                w[Base] = 0;
                measure(Base);
                continue;
            }
            const AgpDepthPair pair = agpSplitDepth(f);
            if (!pair.twoParts) {
                if (again(Base))
                    continue;
                addMessageOnce(warnings, AgpImporter::tr(shapeMessage));
                break;
            }
            if ((!pair.firstOk || !pair.secondOk) && again(Base))
                continue;
            if (!pair.firstOk || !pair.secondOk)
                addMessageOnce(warnings, tr("Dado inesperado para Base em Litologia."));
            base = pair.firstOk ? pair.first : kAgpNa;
            baseSecond = pair.secondOk ? pair.second : kAgpNa;
            break;
        }
        pos += w[Base];
        bracket = true;
        // Rocha: the lithology code and the rock name.
        double code = kAgpNa;
        QStringView rock;
        {
            prepare(Rocha);
            const char *const message = QT_TR_NOOP("Dado inesperado para Rocha em Litologia.");
            for (;;) {
                code = kAgpNa;
                rock = QStringView();
                const QStringView f = agpField(line, pos, w[Rocha]);
                if (f.isEmpty())
                    break;
                if (cutAfresh(Rocha))
                    continue;
                if (f.contains(QStringView(u"   "))) {
                    if (again(Rocha))
                        continue;
                    addMessageOnce(warnings, AgpImporter::tr(message));
                    break;
                }
                qsizetype blank = 0;
                while (blank < f.size() && !f.at(blank).isSpace())
                    ++blank;
                const QStringView codeText = blank < f.size() ? f.left(blank) : f;
                const QStringView name = blank < f.size() ? f.mid(blank).trimmed() : f;
                double number = 0;
                if (agpNumber(codeText, &number)) {
                    code = number;
                } else {
                    if (again(Rocha))
                        continue;
                    addMessageOnce(warnings, AgpImporter::tr(message));
                }
                if (agpInList(name, kLithoRock)) {
                    rock = name;
                } else if (name == QLatin1String("METAMOR.NAO") && !widenedRock) {
                    widenedRock = true;
                    measure(Rocha);
                    continue;
                } else if (!agpHasDigit(name)) {
                    rock = name;
                } else {
                    if (again(Rocha))
                        continue;
                    addMessageOnce(warnings, AgpImporter::tr(message));
                }
                break;
            }
            pos += w[Rocha];
        }
        QStringView colour;
        {
            prepare(Cor);
            for (;;) {
                colour = QStringView();
                const QStringView f = agpField(line, pos, w[Cor]);
                if (f.isEmpty()) {
                    if (!colourSeen)
                        w[Cor] = 0;
                    break;
                }
                if (cutAfresh(Cor))
                    continue;
                if (agpWordCount(f) > 1 && afresh(Cor))
                    continue;
                if (agpInList(f, kLithoShade)) {
                    // A shade: read again as the Tonalidade.
                    w[Cor] = 0;
                    break;
                }
                if (!agpHasDigit(f)) {
                    colour = f;
                    colourSeen = true;
                    break;
                }
                if (again(Cor))
                    continue;
                addMessageOnce(warnings, tr("Dado inesperado para Cor em Litologia."));
                break;
            }
            pos += w[Cor];
        }
        QStringView shade;
        {
            prepare(Ton);
            for (;;) {
                shade = QStringView();
                const QStringView f = agpField(line, pos, w[Ton]);
                if (f.isEmpty()) {
                    if (!retry[Ton])
                        w[Ton] = 0;
                    break;
                }
                if (cutAfresh(Ton))
                    continue;
                if (agpWordCount(f) > 1 && afresh(Ton))
                    continue;
                if (agpInList(f, kLithoGrain)) {
                    // A grain size: read again as the Granulometria.
                    w[Ton] = agpBlanksAt(line, pos, L - 1);
                    break;
                }
                if (!agpHasDigit(f)) {
                    shade = f;
                    break;
                }
                if (again(Ton))
                    continue;
                addMessageOnce(warnings, tr("Dado inesperado para Tonalidade em Litologia."));
                break;
            }
            pos += w[Ton];
        }
        QStringView grain;
        {
            prepare(Gran);
            for (;;) {
                grain = QStringView();
                const QStringView f = agpField(line, pos, w[Gran]);
                if (f.isEmpty())
                    break;
                if (cutAfresh(Gran))
                    continue;
                if (agpWordCount(f) > 2 && afresh(Gran))
                    continue;
                if (agpInList(f, kLithoRounding)) {
                    w[Gran] = 0;
                    break;
                }
                if (f == QLatin1String("MUITO") && !widenedGrain) {
                    widenedGrain = true;
                    measure(Gran);
                    continue;
                }
                if (!agpHasDigit(f)) {
                    grain = f;
                    break;
                }
                if (again(Gran))
                    continue;
                addMessageOnce(warnings, tr("Dado inesperado para Granulometria em Litologia."));
                break;
            }
        }
        // Arredondamento: the rest of the line.
        QStringView rounding;
        {
            const QStringView rest = agpRest(line, pos + w[Gran]);
            const qsizetype words = agpWordCount(rest);
            if (rest.isEmpty() || agpInList(rest, kLithoRounding)) {
                rounding = rest;
            } else if (words < 4) {
                rounding = rest;
                addMessageOnce(warnings, tr("Dado inesperado para Arredondamento em Litologia."));
            } else {
                addMessageOnce(warnings, tr("Linha em Litologia tem conteúdo além do esperado."));
            }
        }
        r.top.append(top);
        r.topSecondNegated.append(topSecond);
        r.base.append(base);
        r.baseSecondNegated.append(baseSecond);
        r.code.append(code);
        agpAppendText(r.rock, rock);
        agpAppendText(r.colour, colour);
        agpAppendText(r.shade, shade);
        agpAppendText(r.grainSize, grain);
        agpAppendText(r.rounding, rounding);
        ++k;
    }
    return true;
}

struct AgpImporter::TamponadosState
{
    qsizetype topWidth = 0;
    qsizetype baseWidth = 0;
    bool bracket = true;
    double top = kAgpNa, topSecond = kAgpNa, base = kAgpNa, baseSecond = kAgpNa;
    QString plugType;
};

bool AgpImporter::readTamponadosLine(const QString &line, TamponadosState &s, bool second, QString &warnings)
{
    const qsizetype L = line.size();
    const qsizetype limit = L - 2;
    // The second reading measures both widths afresh, without retries and without the Base
    // recovery, which would drop the Topo values it has just read.
    bool retryTop = !second;
    bool retryBase = !second;
    if (second)
        s.topWidth = s.baseWidth = 0;
    const char *const shapeMessage = QT_TR_NOOP("Linha em Intervalos Tamponados inesperada.");
    qsizetype pos = 0;
    auto depth = [&](qsizetype &width, bool &retry, double &a, double &b, bool isBase, const char *numberMessage) {
        if (width == 0)
            width = agpMeasureDepth(line, pos, limit) - pos;
        auto again = [&] {
            if (!retry)
                return false;
            retry = false;
            width = agpMeasureDepth(line, pos, limit) - pos;
            return true;
        };
        for (;;) {
            a = b = kAgpNa;
            const QStringView f = agpField(line, pos, width);
            if (f.isEmpty())
                return;
            if (!f.contains(QLatin1Char(')')) && s.bracket) {
                s.bracket = false;
                width = agpMeasureDepth(line, pos, limit) - pos;
                continue;
            }
            if (isBase && !second && !retry && s.top != kAgpNa && s.topSecond != kAgpNa) {
                // The line holds its depth group in the Topo position.
                s.top = s.topSecond = kAgpNa;
                qsizetype blanks = agpBlanksAt(line, 0, limit);
                if (blanks > 3)
                    blanks -= 3;
                s.topWidth = blanks;
                pos = blanks;
                width = agpMeasureDepth(line, pos, limit) - pos;
                continue;
            }
            const AgpDepthPair pair = agpSplitDepth(f);
            if (!pair.twoParts) {
                if (again())
                    continue;
                addMessageOnce(warnings, AgpImporter::tr(shapeMessage));
                return;
            }
            if ((!pair.firstOk || !pair.secondOk) && again())
                continue;
            if (!pair.firstOk || !pair.secondOk)
                addMessageOnce(warnings, AgpImporter::tr(numberMessage));
            a = pair.firstOk ? pair.first : kAgpNa;
            b = pair.secondOk ? pair.second : kAgpNa;
            return;
        }
    };
    depth(s.topWidth, retryTop, s.top, s.topSecond, false, QT_TR_NOOP("Dado inesperado para Topo em Intervalos Tamponados."));
    pos += s.topWidth;
    s.bracket = true;
    depth(s.baseWidth, retryBase, s.base, s.baseSecond, true, QT_TR_NOOP("Dado inesperado para Base em Intervalos Tamponados."));
    pos += s.baseWidth;
    const QStringView rest = agpRest(line, pos);
    const QList<QStringView> words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    s.plugType.clear();
    bool digit = false;
    for (const QStringView word : words)
        digit = digit || agpHasDigit(word);
    if (words.size() > 1 && digit && !second)
        return false;
    if (digit)
        addMessageOnce(warnings, tr("Dado inesperado para Tipo de Tampao em Intervalos Tamponados."));
    else
        s.plugType = rest.toString();
    return true;
}

bool AgpImporter::readTamponados(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Tamponados);
    AgpTamponadosRecord &r = data.tamponados;
    const qsizetype rows = qMax(0, lastLine - titleLine);
    agpReserve<double>(rows, {&r.top, &r.topSecondNegated, &r.base, &r.baseSecondNegated});
    r.plugType.reserve(r.plugType.size() + rows);
    TamponadosState state;
    int k = titleLine + 2;
    while (k <= lastLine && k < m_lines.size()) {
        const QString &line = m_lines.at(k);
        if (const int skip = pageBreakSkip(line)) {
            k += skip;
            continue;
        }
        // A plug type of several words with a digit: the widths were wrong for this line, which
        // is read once more; its second reading replaces the first.
        if (!readTamponadosLine(line, state, false, warnings))
            readTamponadosLine(line, state, true, warnings);
        r.topSecondNegated.append(state.topSecond);
        r.top.append(state.top);
        r.baseSecondNegated.append(state.baseSecond);
        r.base.append(state.base);
        r.plugType.append(state.plugType);
        ++k;
    }
    return true;
}

namespace {

// The columns of the cores and seismic sections: each measured at most once a line (at its
// first use, or afresh after a failed reading), from the column's start.
struct AgpOnceColumns
{
    enum Kind { Blanks_Digits, Blanks_NotBlanks, Blanks_OneDigit, Blanks_Letters_Blanks, Depth, NotDigits };
    const QString *line = nullptr;
    qsizetype *widths = nullptr;
    bool measured[8] = {};

    void measure(int c, Kind kind, qsizetype pos)
    {
        const qsizetype limit = line->size() - 1;
        qsizetype p = pos;
        switch (kind) {
        case Blanks_Digits:
            p = agpTake(*line, p, limit, isWs);
            p = agpTake(*line, p, limit, isDigitChar);
            break;
        case Blanks_NotBlanks:
            p = agpTake(*line, p, limit, isWs);
            p = agpTake(*line, p, limit, notWs);
            break;
        case Blanks_OneDigit:
            p = agpTake(*line, p, limit, isWs);
            if (p < limit && line->at(p).isDigit())
                ++p;
            break;
        case Blanks_Letters_Blanks:
            p = agpTake(*line, p, limit, isWs);
            p = agpTake(*line, p, limit, isLetter);
            p = agpTake(*line, p, limit, isWs);
            break;
        case Depth:
            p = agpMeasureDepth(*line, p, limit);
            break;
        case NotDigits:
            p = agpTake(*line, p, limit, notDigit);
            break;
        }
        widths[c] = qMax<qsizetype>(0, p - pos);
        measured[c] = true;
    }
    void prepare(int c, Kind kind, qsizetype pos)
    {
        if (widths[c] == 0)
            measure(c, kind, pos);
    }
    bool afresh(int c, Kind kind, qsizetype pos)
    {
        if (measured[c])
            return false;
        measure(c, kind, pos);
        return true;
    }
    // A number column: a single word that reads as a number, else the message and NA.
    double number(int c, Kind kind, qsizetype pos, qsizetype cutBound, const char *message, QString &warnings)
    {
        prepare(c, kind, pos);
        for (;;) {
            const QStringView f = agpField(*line, pos, widths[c]);
            if (f.isEmpty())
                return kAgpNa;
            if (agpCutsWord(*line, pos + widths[c], cutBound) && afresh(c, kind, pos))
                continue;
            if (agpWordCount(f) > 1 && afresh(c, kind, pos))
                continue;
            double value = 0;
            if (agpNumber(f, &value))
                return value;
            if (afresh(c, kind, pos))
                continue;
            addMessageOnce(warnings, AgpImporter::tr(message));
            return kAgpNa;
        }
    }
    // A text column without digits.
    QStringView text(int c, Kind kind, qsizetype pos, qsizetype cutBound)
    {
        prepare(c, kind, pos);
        for (;;) {
            const QStringView f = agpField(*line, pos, widths[c]);
            if (f.isEmpty())
                return QStringView();
            if (agpCutsWord(*line, pos + widths[c], cutBound) && afresh(c, kind, pos))
                continue;
            if (agpWordCount(f) > 1 && afresh(c, kind, pos))
                continue;
            if (!agpHasDigit(f))
                return f;
            if (afresh(c, kind, pos))
                continue;
            return QStringView();
        }
    }
    // A depth group; with a bracket flag, a field without ")" is measured afresh only while
    // the flag is set.
    void depth(int c, qsizetype pos, bool *bracket, double *a, double *b, const char *shapeMessage,
               const char *numberMessage, QString &warnings)
    {
        prepare(c, Depth, pos);
        for (;;) {
            *a = *b = kAgpNa;
            const QStringView f = agpField(*line, pos, widths[c]);
            if (f.isEmpty())
                return;
            if (!f.contains(QLatin1Char(')')) && (!bracket || *bracket)) {
                if (bracket)
                    *bracket = false;
                if (afresh(c, Depth, pos))
                    continue;
            }
            const AgpDepthPair pair = agpSplitDepth(f);
            if (!pair.twoParts) {
                if (afresh(c, Depth, pos))
                    continue;
                addMessageOnce(warnings, AgpImporter::tr(shapeMessage));
                return;
            }
            if ((!pair.firstOk || !pair.secondOk) && afresh(c, Depth, pos))
                continue;
            if (!pair.firstOk || !pair.secondOk)
                addMessageOnce(warnings, AgpImporter::tr(numberMessage));
            *a = pair.firstOk ? pair.first : kAgpNa;
            *b = pair.secondOk ? pair.second : kAgpNa;
            return;
        }
    }
};

} // namespace

bool AgpImporter::readTestemunhos(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Testemunhos);
    AgpTestemunhosRecord &r = data.testemunhos;
    enum { Tipo, Num, Topo, Base, Rec, Flag, Columns };
    qsizetype w[Columns] = {};
    bool bracket = true;
    const qsizetype rows = qMax(0, lastLine - titleLine);
    agpReserve<QString>(rows, {&r.coreType, &r.coreStore});
    agpReserve<double>(rows, {&r.number, &r.topSecondNegated, &r.top, &r.baseSecondNegated, &r.base, &r.recovery,
                              &r.existenceFlag});
    int k = titleLine + 3;
    while (k <= lastLine && k < m_lines.size()) {
        const QString &line = m_lines.at(k);
        if (const int skip = pageBreakSkip(line)) {
            k += skip;
            continue;
        }
        ++k;
        const qsizetype L = line.size();
        AgpOnceColumns columns;
        columns.line = &line;
        columns.widths = w;
        // Tipo de Testemunho: the text before the first digit.
        columns.prepare(Tipo, AgpOnceColumns::NotDigits, 0);
        QStringView type;
        bool unexpected = false;
        for (;;) {
            if (w[Tipo] == 0 || w[Tipo] == L) {
                unexpected = true;
                break;
            }
            const QStringView f = agpField(line, 0, w[Tipo]);
            if (f.isEmpty())
                break;
            if (agpCutsWord(line, w[Tipo], L - 1) && columns.afresh(Tipo, AgpOnceColumns::NotDigits, 0))
                continue;
            if (!agpHasDigit(f)) {
                type = f;
                break;
            }
            if (columns.afresh(Tipo, AgpOnceColumns::NotDigits, 0))
                continue;
            break;
        }
        if (unexpected) {
            addMessageOnce(warnings, tr("Linha em Testemunhos inesperada."));
            r.coreType.append(QString());
            for (QVector<double> *column : {&r.number, &r.topSecondNegated, &r.top, &r.baseSecondNegated, &r.base,
                                            &r.recovery, &r.existenceFlag})
                column->append(kAgpNa);
            r.coreStore.append(QString());
            w[Tipo] = 0;
            continue;
        }
        qsizetype pos = w[Tipo];
        agpAppendText(r.coreType, type);
        r.number.append(columns.number(Num, AgpOnceColumns::Blanks_Digits, pos, L - 1,
                                       QT_TR_NOOP("Dado inesperado para Numero em Testemunhos."), warnings));
        pos += w[Num];
        double a = kAgpNa;
        double b = kAgpNa;
        columns.depth(Topo, pos, &bracket, &a, &b, QT_TR_NOOP("Linha em Testemunhos inesperada."),
                      QT_TR_NOOP("Dado inesperado para Topo em Testemunhos."), warnings);
        r.top.append(a);
        r.topSecondNegated.append(b);
        pos += w[Topo];
        bracket = true;
        const char *const baseMessage = QT_TR_NOOP("Dado inesperado para Base em Testemunhos.");
        columns.depth(Base, pos, &bracket, &a, &b, baseMessage, baseMessage, warnings);
        r.base.append(a);
        r.baseSecondNegated.append(b);
        pos += w[Base];
        r.recovery.append(columns.number(Rec, AgpOnceColumns::Blanks_NotBlanks, pos, L,
                                         QT_TR_NOOP("Dado inesperado para Recuperado em Testemunhos."), warnings));
        pos += w[Rec];
        r.existenceFlag.append(columns.number(Flag, AgpOnceColumns::Blanks_OneDigit, pos, L,
                                              QT_TR_NOOP("Dado inesperado para Flag Existencia em Testemunhos."), warnings));
        const QStringView store = agpRest(line, pos + w[Flag]);
        if (agpHasDigit(store)) {
            addMessageOnce(warnings, tr("Dado inesperado para Litoteca em Testemunhos."));
            r.coreStore.append(QString());
        } else {
            agpAppendText(r.coreStore, store);
        }
    }
    return true;
}

bool AgpImporter::readSismica(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Sismica);
    AgpSismicaRecord &r = data.sismica;
    enum { Num, Tipo, Desc, Prof, Columns };
    qsizetype w[Columns] = {};
    const qsizetype rows = qMax(0, lastLine - titleLine);
    agpReserve<double>(rows, {&r.runNumber, &r.logType, &r.meanDepth, &r.meanDepthSecondNegated, &r.seismicTime});
    r.toolDescent.reserve(r.toolDescent.size() + rows);
    int k = titleLine + 4;
    while (k <= lastLine && k < m_lines.size()) {
        const QString &line = m_lines.at(k);
        if (const int skip = pageBreakSkip(line)) {
            k += skip;
            continue;
        }
        const qsizetype L = line.size();
        AgpOnceColumns columns;
        columns.line = &line;
        columns.widths = w;
        qsizetype pos = 0;
        r.runNumber.append(
            columns.number(Num, AgpOnceColumns::Blanks_Digits, pos, L,
                           QT_TR_NOOP("Dado inesperado para Numero da Corrida em Dados de Referencia Sisimica."), warnings));
        pos += w[Num];
        r.logType.append(columns.number(Tipo, AgpOnceColumns::Blanks_Digits, pos, L,
                                        QT_TR_NOOP("Dado inesperado para Tipo de Perfil em Dados de Referencia Sisimica."),
                                        warnings));
        pos += w[Tipo];
        agpAppendText(r.toolDescent, columns.text(Desc, AgpOnceColumns::Blanks_Letters_Blanks, pos, L));
        pos += w[Desc];
        double a = kAgpNa;
        double b = kAgpNa;
        columns.depth(Prof, pos, nullptr, &a, &b, QT_TR_NOOP("Linha em Dados de Referência Sismica inesperada."),
                      QT_TR_NOOP("Dado inesperado para Profundidade Media em Dados de Referencia Sismica."), warnings);
        r.meanDepth.append(a);
        r.meanDepthSecondNegated.append(b);
        const QStringView time = agpRest(line, pos + w[Prof]);
        double value = kAgpNa;
        if (!time.isEmpty() && !agpNumber(time, &value)) {
            value = kAgpNa;
            addMessageOnce(warnings, tr("Dado inesperado para Tempo Sismico em Dados de Referencia Sisimica."));
        }
        r.seismicTime.append(value);
        ++k;
    }
    return true;
}

bool AgpImporter::readPerdas(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Perdas);
    AgpPerdasRecord &r = data.perdas;
    qsizetype wType = 0;
    qsizetype wTop = 0;
    qsizetype wBase = 0;
    const qsizetype rows = qMax(0, lastLine - titleLine);
    agpReserve<double>(rows, {&r.topSecondNegated, &r.top, &r.baseSecondNegated, &r.base, &r.lossValue});
    r.type.reserve(r.type.size() + rows);
    int k = titleLine + 2;
    while (k <= lastLine && k < m_lines.size()) {
        const QString &line = m_lines.at(k);
        if (const int skip = pageBreakSkip(line)) {
            k += skip;
            continue;
        }
        const qsizetype limit = line.size() - 2;
        auto measureType = [&] { wType = qMax<qsizetype>(0, agpTake(line, 0, limit, notDigit)); };
        bool retry = true;
        if (wType == 0)
            measureType();
        QStringView type;
        for (;;) {
            const QStringView f = agpField(line, 0, wType);
            if (f.isEmpty())
                break;
            if (retry && ((agpNonBlankAt(line, wType) && agpNonBlankAt(line, wType - 1)) || agpHasDigit(f))) {
                retry = false;
                measureType();
                continue;
            }
            type = f;
            break;
        }
        agpAppendText(r.type, type);
        qsizetype s = wType;
        double a = kAgpNa;
        double b = kAgpNa;
        bool retryTop = true;
        agpDepthWithRetry(line, s, wTop, limit, retryTop, &a, &b, QT_TR_NOOP("Dado inesperado para Topo em Perdas de Circulacao."),
                          QT_TR_NOOP("Dado inesperado para Topo em Perdas de Circulacao."), warnings);
        r.top.append(a);
        r.topSecondNegated.append(b);
        s += wTop;
        bool retryBase = true;
        agpDepthWithRetry(line, s, wBase, limit, retryBase, &a, &b,
                          QT_TR_NOOP("Dado inesperado para Base em Perdas de Circulacao."),
                          QT_TR_NOOP("Dado inesperado para Base em Perdas de Circulacao."), warnings);
        r.base.append(a);
        r.baseSecondNegated.append(b);
        s += wBase;
        r.lossValue.append(agpLastNumber(agpRest(line, s),
                                         QT_TR_NOOP("Dado inesperado para Valor de Perda em Perdas de Circulacao."), warnings));
        ++k;
    }
    return true;
}

bool AgpImporter::readTemperatura(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Temperatura);
    AgpTemperaturaRecord &r = data.temperatura;
    qsizetype wRun = 0;
    qsizetype wMethod = 0;
    qsizetype wTemp = 0;
    qsizetype wDepth = 0;
    const qsizetype rows = qMax(0, lastLine - titleLine);
    agpReserve<double>(rows, {&r.run, &r.temperature, &r.chartDepth, &r.chartDepthSecondNegated, &r.gradient});
    r.method.reserve(r.method.size() + rows);
    int k = titleLine + 5;
    while (k <= lastLine && k < m_lines.size()) {
        const QString &line = m_lines.at(k);
        if (const int skip = pageBreakSkip(line)) {
            k += skip;
            continue;
        }
        const qsizetype L = line.size();
        qsizetype s = 0;
        // Corrida: blanks, digits, blanks.
        auto measureRun = [&] {
            qsizetype p = agpTake(line, 0, L - 1, isWs);
            p = agpTake(line, p, L - 1, isDigitChar);
            wRun = agpTake(line, p, L - 1, isWs);
        };
        // A single word reading as a number, with one retry.
        auto number = [&](qsizetype &width, const std::function<void()> &measure, const char *message) {
            if (width == 0)
                measure();
            bool retry = true;
            for (;;) {
                const QStringView f = agpField(line, s, width);
                if (f.isEmpty())
                    return kAgpNa;
                const bool cut = agpNonBlankAt(line, s + width) && agpNonBlankAt(line, s + width - 1);
                if (retry && (cut || agpWordCount(f) != 1)) {
                    retry = false;
                    width = 0;
                    measure();
                    continue;
                }
                double value = 0;
                if (agpNumber(f, &value))
                    return value;
                if (retry) {
                    retry = false;
                    width = 0;
                    measure();
                    continue;
                }
                addMessageOnce(warnings, AgpImporter::tr(message));
                return kAgpNa;
            }
        };
        r.run.append(number(wRun, measureRun, QT_TR_NOOP("Dado inesperado para Corrida em Temperatura Extrapolada.")));
        s += wRun;
        // Método: the text up to the next digit.
        auto measureMethod = [&] { wMethod = qMax<qsizetype>(0, agpTake(line, s, L - 2, notDigit) - s); };
        if (wMethod == 0)
            measureMethod();
        QStringView method;
        for (bool retry = true;;) {
            const QStringView f = agpField(line, s, wMethod);
            if (f.isEmpty())
                break;
            const bool cut = s + wMethod > 0 && agpLetterAt(line, s + wMethod) && agpLetterAt(line, s + wMethod - 1);
            if (retry && (cut || agpHasDigit(f))) {
                retry = false;
                measureMethod();
                continue;
            }
            method = f;
            break;
        }
        agpAppendText(r.method, method);
        s += wMethod;
        auto measureTemp = [&] { wTemp = qMax<qsizetype>(0, agpTake(line, s, L - 1, notWs) - s); };
        r.temperature.append(number(wTemp, measureTemp,
                                    QT_TR_NOOP("Dado inesperado para Temperatura Extrapolada em Temperatura Extrapolada.")));
        s += wTemp;
        double a = kAgpNa;
        double b = kAgpNa;
        bool retryDepth = true;
        agpDepthWithRetry(line, s, wDepth, L - 1, retryDepth, &a, &b, QT_TR_NOOP("Linha em Temperatura Extrapolada inesperada."),
                          QT_TR_NOOP("Dado inesperado para Profundidade Definida por Grafico em Temperatura Extrapolada."),
                          warnings);
        r.chartDepth.append(a);
        r.chartDepthSecondNegated.append(b);
        s += wDepth;
        r.gradient.append(agpLastNumber(agpRest(line, s),
                                        QT_TR_NOOP("Dado inesperado para Gradiente Geotermico em Temperatura Extrapolada."),
                                        warnings));
        ++k;
    }
    return true;
}
