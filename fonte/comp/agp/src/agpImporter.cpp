#include "agpImporter.h"

#include "agpParse.h"
#include "spsTextDecoder.h"
#include "spsTextFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

const QString kAgpHistoryTitle = QStringLiteral("HISTORICO DA RECLASSIFICACAO -");

} // namespace

const AgpImporter::SectionRow AgpImporter::kSectionTable[kSectionCount] = {
    {"__ATRIBUTOS__", &AgpImporter::readAttributes},
    {"REVESTIMENTOS", &AgpImporter::readRevestimentos},
    {"PERDAS DE CIRCULACAO", &AgpImporter::readPerdas},
    {"INTERVALOS TAMPONEADOS", &AgpImporter::readTamponados},
    {"UNID.VERTICALIZADAS", &AgpImporter::readUnidades},
    {"INDICIOS DE HIDROCARBONETOS", &AgpImporter::readIndicios},
    {"TESTEMUNHOS", &AgpImporter::readTestemunhos},
    {"OBJETIVOS E RESULTADOS", &AgpImporter::readObjetivos},
    {"TESTES DE FORMACAO", nullptr},
    {"PERFIS: REGISTRO DE CABECALHO DE PERFIS", nullptr},
    {"PERFIS: AQUISICAO/PROCESSAMENTO", nullptr},
    {"PERFIS: DADOS DE REFERENCIA SISMICA", &AgpImporter::readSismica},
    {"PERFIS: DADOS GERAIS DE TESTE A CABO", nullptr},
    {"PERFIS: DADOS DE PRE-TESTES (TOMADAS DE PRESSAO)", nullptr},
    {"PERFIS: REGISTRO DE OBSERVACOES DE TESTE/PRE-TESTE", nullptr},
    {"PERFIS: REGISTRO DE DADOS DE TEMPERATURA EXTRAPOLADA", &AgpImporter::readTemperatura},
    // The vertical table after the lithology one: its own title, so that it ends the lithology
    // section instead of being read into it (first match wins, so it stands before).
    {"LITOLOGIA - *** VALORES VERTICALIZADOS ***", nullptr},
    {"LITOLOGIA -", &AgpImporter::readLitologia},
    {"DICIONARIO DE CODIGOS", nullptr},
    {"DICIONARIO DE UNIDADES ESTRATIGRAFICAS", nullptr},
    {"DICIONARIO DE INDICIOS DE HIDROCARBONETOS", nullptr}};

void addMessageOnce(QString &messages, const QString &message)
{
    if (!messages.contains(message))
        messages += message + QLatin1Char('\n');
}

void AgpImporter::setLines(const QString &text)
{
    m_lines.clear();
    // Characters of its own (shared, not borrowed), which the lines point into.
    m_text = text.data_ptr().isMutable() ? text : QString(text.constData(), text.size());
    // Line by line with the character search, without a list of all the lines first. A line
    // ends at LF, CR LF or a lone CR (classic Mac text). The next LF and the next CR are each
    // searched for again only once the line start passed them, so each search goes over the
    // text once however its lines end.
    const QStringView all(m_text);
    const qsizetype size = all.size();
    qsizetype nextLf = -2;
    qsizetype nextCr = -2;
    const auto nextOf = [&all, size](char16_t c, qsizetype &cached, qsizetype from) {
        if (cached != -1 && cached < from)
            cached = all.indexOf(QChar(c), from);
        return cached < 0 ? size : cached;
    };
    for (qsizetype start = 0; start <= size;) {
        const qsizetype end = qMin(nextOf(u'\n', nextLf, start), nextOf(u'\r', nextCr, start));
        const QStringView line = all.sliced(start, end - start);
        start = end + (end + 1 < size && all[end] == u'\r' && all[end + 1] == u'\n' ? 2 : 1);
        if (!agpTrimmed(line).isEmpty())
            m_lines.append(QString::fromRawData(line.data(), line.size()));
    }
}

void AgpImporter::findFileType(QString &warnings)
{
    m_fileType = AgpUnrecognised;
    for (int i = 0; i < qMin(10, int(m_lines.size())); ++i) {
        const QString t = m_lines.at(i).trimmed();
        if (t.startsWith(QLatin1String("POCO"))) {
            m_fileType = AgpPoco;
            break;
        }
        if (t.startsWith(QLatin1String("SIGLA"))) {
            m_fileType = AgpSigla;
            break;
        }
    }
    if (m_fileType == AgpUnrecognised)
        addMessageOnce(warnings, tr("Tipo de arquivo AGP desconhecido."));
}

bool AgpImporter::readFile(const QString &fileName, QString &errors, QString &warnings)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        errors = tr("Erro abrindo arquivo %1").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    // The reason of a refused size follows, as the text import gives it.
    const QString tooLarge = SpsTextFileReader::sizeRefusal(QFileInfo(fileName).fileName(), file.size());
    if (!tooLarge.isEmpty()) {
        errors = tr("Erro abrindo arquivo %1").arg(QDir::toNativeSeparators(fileName)) + QLatin1Char('\n') + tooLarge;
        return false;
    }
    SpsTextDecoder::Encoding encoding = SpsTextDecoder::Utf8;
    bool ascii = false;
    const QByteArray text = SpsTextDecoder::decode(file.readAll(), &encoding, &ascii);
    // ASCII alone (most reports): the plain widening, the same text as the UTF-8 decoding.
    setLines(ascii ? QString::fromLatin1(text) : QString::fromUtf8(text));
    findFileType(warnings);
    return true;
}

int AgpImporter::sectionIdOf(const QString &title)
{
    // The title upper-cased and simplified, compared with each key as it goes: no copy is made
    // of the many lines that are no title.
    // Most lines open with two characters no title opens with (data lines share first letters
    // with titles, rarely the second): they are left at them, before the trim. The first two
    // letters of the titles, upper-cased, once: no title has a blank second.
    struct Openings
    {
        quint64 first[2] = {0, 0};
        quint64 second[128][2] = {};
    };
    static const Openings openings = [] {
        Openings o;
        for (const SectionRow &row : kSectionTable) {
            const uchar c = uchar(row.key[0]);
            const uchar d = uchar(row.key[1]);
            o.first[c >> 6] |= quint64(1) << (c & 63);
            o.second[c][d >> 6] |= quint64(1) << (d & 63);
        }
        return o;
    }();
    const auto asciiUpper = [](char16_t u) { return u >= u'a' && u <= u'z' ? char16_t(u - 32) : u; };
    const auto asciiBlank = [](char16_t u) { return u == u' ' || (u >= u'\t' && u <= u'\r'); };
    const char16_t *p = reinterpret_cast<const char16_t *>(title.constData());
    const char16_t *const end = p + title.size();
    while (p < end && asciiBlank(*p))
        ++p;
    // A character beyond ASCII may be a blank the trim takes, or upper-case to a title's letter.
    if (p < end && *p < 128) {
        const char16_t upper = asciiUpper(*p);
        if (!((openings.first[upper >> 6] >> (upper & 63)) & 1u))
            return -1;
        if (p + 1 == end)
            return -1;
        if (p[1] < 128) {
            const char16_t next = asciiUpper(p[1]);
            if (!((openings.second[upper][next >> 6] >> (next & 63)) & 1u))
                return -1;
        }
    }
    const QStringView text = QStringView(title).trimmed();
    if (text.isEmpty())
        return -1;
    const QChar first = text.at(0).toUpper();
    for (int id = 0; id < kSectionCount; ++id) {
        const char *key = kSectionTable[id].key;
        if (first != QLatin1Char(key[0]))
            continue;
        qsizetype i = 0;
        bool matched = true;
        for (const char *k = key; *k; ++k) {
            if (i >= text.size()) {
                matched = false;
                break;
            }
            if (text.at(i).isSpace()) {
                // A run of blanks reads as one blank.
                if (*k != ' ') {
                    matched = false;
                    break;
                }
                while (i < text.size() && text.at(i).isSpace())
                    ++i;
                continue;
            }
            if (text.at(i).toUpper() != QLatin1Char(*k)) {
                matched = false;
                break;
            }
            ++i;
        }
        if (matched)
            return id;
    }
    return -1;
}

bool AgpImporter::splitSections(QString &, QString &warnings)
{
    m_sections.clear();
    if (m_lines.isEmpty()) {
        addMessageOnce(warnings, tr("Arquivo AGP vazio. Não há dados a serem importados."));
        return true;
    }
    for (int i = 0; i + 1 < m_lines.size(); ++i) {
        const int id = sectionIdOf(m_lines.at(i));
        if (id < 0)
            continue;
        AgpSectionEntry entry;
        entry.titleLine = i;
        entry.sectionId = id;
        entry.framed = i > 0 && m_lines.at(i - 1).trimmed() == m_lines.at(i + 1).trimmed();
        m_sections.append(entry);
    }
    if (m_sections.isEmpty() || m_sections.first().titleLine >= 1) {
        AgpSectionEntry attributes;
        attributes.titleLine = 0;
        attributes.sectionId = sectionIdOf(QStringLiteral("__ATRIBUTOS__"));
        m_sections.prepend(attributes);
    }
    for (int j = 0; j < m_sections.size(); ++j) {
        if (j + 1 < m_sections.size()) {
            const AgpSectionEntry &next = m_sections.at(j + 1);
            m_sections[j].lastLine = next.titleLine - (next.framed ? 2 : 1);
        } else {
            m_sections[j].lastLine = int(m_lines.size()) - 1;
        }
    }
    return true;
}

AgpData *AgpImporter::parse(const QString &fileName, QString &errors, QString &warnings)
{
    errors.clear();
    warnings.clear();
    if (!readFile(fileName, errors, warnings))
        return nullptr;
    splitSections(errors, warnings);
    auto data = std::make_unique<AgpData>();
    for (const AgpSectionEntry &entry : m_sections) {
        const SectionParser parser = kSectionTable[entry.sectionId].parser;
        if (parser && !(this->*parser)(m_fileType, *data, entry.titleLine, entry.lastLine, warnings))
            return nullptr;
    }
    return data.release();
}

int AgpImporter::pageBreakSkip(const QString &line)
{
    if (!line.startsWith(QLatin1Char('1')))
        return 0;
    return line.contains(QLatin1String("--------------")) ? 3 : 1;
}

bool AgpImporter::readAttributes(AgpFileType type, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    AgpAtributosRecord &record = data.atributos;
    // The split column: the start of the right key, after a run of at least 5 blanks.
    // Without two colons from there, the column stays where it was.
    auto learn = [](const QString &line, qsizetype from, qsizetype current) -> qsizetype {
        const qsizetype limit = line.size() - 2;
        qsizetype first = -1;
        for (qsizetype i = from; i < limit; ++i) {
            if (line.at(i) == QLatin1Char(':')) {
                first = i;
                break;
            }
        }
        if (first < 0)
            return current;
        qsizetype second = -1;
        for (qsizetype i = first + 1; i < limit; ++i) {
            if (line.at(i) == QLatin1Char(':')) {
                second = i;
                break;
            }
        }
        if (second < 0)
            return current;
        qsizetype s = second;
        while (s > 0 && agpBlank(line.at(s - 1)))
            --s;
        auto blanksBefore = [&line](qsizetype at) {
            if (at < 5)
                return false;
            for (qsizetype i = at - 5; i < at; ++i) {
                if (!agpBlank(line.at(i)))
                    return false;
            }
            return true;
        };
        while (s > 0 && !blanksBefore(s))
            --s;
        return s;
    };
    // Stores the pair, or, while its retry flag is set, clears it and asks for the line again.
    auto pair = [&warnings](const QString &text, QVector<QString> &names, QVector<QString> &values,
                            bool *retry) -> bool {
        const QStringList parts = text.split(QLatin1Char(':'));
        if (!text.isEmpty() && parts.size() != 2 && *retry) {
            *retry = false;
            return false;
        }
        if (!text.isEmpty() && parts.size() != 2)
            addMessageOnce(warnings, tr("Dado inesperado para Atributos."));
        const bool good = !text.isEmpty() && parts.size() == 2;
        names.append(good ? parts.at(0).trimmed() : QString());
        values.append(good ? parts.at(1).trimmed() : QString());
        return true;
    };

    int k = titleLine + (type == AgpSigla ? 3 : 1);
    qsizetype s = k <= lastLine && k < m_lines.size() ? learn(m_lines.at(k), 0, 0) : 0;
    int history = -1;
    while (k <= lastLine && k < m_lines.size()) {
        const QString &line = m_lines.at(k);
        if (line.left(36).trimmed() == kAgpHistoryTitle) {
            history = k;
            break;
        }
        if (const int skip = pageBreakSkip(line)) {
            k += skip;
            continue;
        }
        // Each line is learned afresh at most once and retried at most once per side, so it is
        // read at most four times; the left pair is stored once.
        bool leftRetry = true;
        bool rightRetry = true;
        bool leftStored = false;
        bool fresh = false;
        for (;;) {
            if (!fresh && s < line.size() - 1 && agpEndInsideWord(line, s)) {
                fresh = true;
                s = learn(line, 0, s);
                continue;
            }
            const QString a = line.left(s).trimmed();
            const QString b = line.mid(s).trimmed();
            if (!leftStored && a == QLatin1String("1"))
                break;
            if (!leftStored) {
                if (!pair(a, record.leftNames, record.leftValues, &leftRetry)) {
                    s = learn(line, s, s);
                    continue;
                }
                leftStored = true;
            }
            if (!pair(b, record.rightNames, record.rightValues, &rightRetry)) {
                s = learn(line, s, s);
                continue;
            }
            break;
        }
        ++k;
    }
    if (history < 0)
        return true;
    for (int h = history; h <= lastLine && h < m_lines.size(); ++h) {
        const QString &line = m_lines.at(h);
        if (line.trimmed() == QLatin1String("1"))
            continue;
        const QStringList parts = line.split(QLatin1Char('-'), Qt::SkipEmptyParts);
        if (parts.size() == 4) {
            record.historyNames.append(parts.at(0).trimmed());
            record.historyValues.append(parts.at(1) + parts.at(2) + parts.at(3));
        } else if (parts.size() == 3) {
            record.historyNames.append(QString());
            record.historyValues.append(QStringView(line).trimmed().toString());
        } else {
            addMessageOnce(warnings, tr("Dado inesperado para Histórico da Reclassificação de Atributos."));
            record.historyNames.append(QString());
            record.historyValues.append(QString());
        }
    }
    return true;
}

bool AgpImporter::readRevestimentos(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Revestimentos);
    AgpRevestimentosRecord &record = data.revestimentos;
    // Each column written in place: one element a data line.
    const qsizetype lines = qMax(0, lastLine - titleLine);
    AgpColumnSink<QString> typeOut(record.type, lines), recoveryIndexOut(record.recoveryIndex, lines);
    AgpColumnSink<double> depthOut(record.depth, lines), depthSecondNegatedOut(record.depthSecondNegated, lines),
        diameterOut(record.diameter, lines);
    qsizetype w1 = 0;
    qsizetype w2 = 0;
    qsizetype w3 = 0;
    auto learnType = [](const QString &line) -> qsizetype {
        for (qsizetype i = 0; i < line.size() - 2; ++i) {
            if (line.at(i).isDigit())
                return i;
        }
        return qMax<qsizetype>(0, line.size() - 2);
    };
    int k = titleLine + 2;
    while (k <= lastLine && k < m_lines.size()) {
        const QString &line = m_lines.at(k);
        if (const int skip = pageBreakSkip(line)) {
            k += skip;
            continue;
        }
        const qsizetype limit = line.size() - 2;
        bool r1 = true;
        bool r2 = true;
        bool r3 = true;
        qsizetype pos = 0;
        // Tipo
        for (;;) {
            if (w1 == 0)
                w1 = learnType(line);
            const QStringView t = agpTrimmed(QStringView(line).left(w1));
            if (t.isEmpty()) {
                typeOut.append(QString());
            } else if (r1 && agpEndInsideWord(line, w1)) {
                r1 = false;
                w1 = learnType(line);
                continue;
            } else if (!agpHasDigit(t)) {
                agpAppendText(typeOut, t);
            } else if (r1) {
                r1 = false;
                w1 = learnType(line);
                continue;
            } else {
                addMessageOnce(warnings, tr("Dado inesperado para Tipo em Revestimentos."));
                typeOut.append(QString());
            }
            break;
        }
        pos += w1;
        // Profundidade
        for (;;) {
            if (w2 == 0) {
                for (int twice = 0; twice < 2; ++twice) {
                    while (pos + w2 < limit && !agpAt(line, pos + w2).isDigit())
                        ++w2;
                    while (pos + w2 < limit && agpAt(line, pos + w2).isDigit())
                        ++w2;
                    if (pos + w2 < limit && agpAt(line, pos + w2) == QLatin1Char('.'))
                        ++w2;
                    while (pos + w2 < limit && agpAt(line, pos + w2).isDigit())
                        ++w2;
                    if (pos + w2 < limit && agpAt(line, pos + w2) == QLatin1Char(')'))
                        ++w2;
                }
            }
            const QStringView t = agpTrimmed(QStringView(line).mid(pos, w2));
            auto relearn = [&] {
                r2 = false;
                w2 = 0;
            };
            if (t.isEmpty()) {
                depthOut.append(kAgpNa);
                depthSecondNegatedOut.append(kAgpNa);
                break;
            }
            if (!agpHasChar(t, u')') && r2) {
                relearn();
                continue;
            }
            // The common group in one pass: the values of the split below.
            AgpDepthPair plain;
            if (agpPlainDepth(t, &plain)) {
                depthOut.append(plain.first);
                depthSecondNegatedOut.append(plain.second);
                break;
            }
            // The parts between "(", without a list of them.
            QStringView parts[2];
            const int partCount = agpSplitSkip(t, QLatin1Char('('), parts, 2);
            if (partCount == 2) {
                // The second part without its ")": copied only when one stands inside it.
                QStringView second = agpTrimmed(parts[1]);
                while (second.endsWith(QLatin1Char(')')))
                    second.chop(1);
                QString copy;
                if (agpHasChar(second, u')')) {
                    copy = second.toString();
                    copy.remove(QLatin1Char(')'));
                    second = copy;
                }
                double a = 0;
                double b = 0;
                const bool okA = agpNumber(agpTrimmed(parts[0]), &a);
                const bool okB = agpNumber(agpTrimmed(second), &b);
                if ((!okA || !okB) && r2) {
                    relearn();
                    continue;
                }
                if (!okA || !okB)
                    addMessageOnce(warnings, tr("Dado inesperado para Profundidade em Revestimentos."));
                depthOut.append(okA ? a : kAgpNa);
                depthSecondNegatedOut.append(okB ? -b : kAgpNa);
                break;
            }
            if (r2) {
                relearn();
                continue;
            }
            addMessageOnce(warnings, tr("Linha em Revestimentos inesperada."));
            depthOut.append(kAgpNa);
            depthSecondNegatedOut.append(kAgpNa);
            break;
        }
        pos += w2;
        // Diametro
        for (;;) {
            if (w3 == 0) {
                while (pos + w3 < limit && !agpAt(line, pos + w3).isLetter())
                    ++w3;
            }
            const QStringView t = agpTrimmed(QStringView(line).mid(pos, w3));
            QStringView parts[2];
            const int partCount = agpSplitSkip(t, QLatin1Char(' '), parts, 2);
            if (t.isEmpty()) {
                diameterOut.append(kAgpNa);
                break;
            }
            if (r3 && agpEndInsideWord(line, pos + w3)) {
                r3 = false;
                w3 = 0;
                continue;
            }
            double value = kAgpNa;
            bool read = false;
            if (partCount == 1) {
                int whole = 0;
                read = agpWhole(parts[0], &whole);
                value = whole;
            } else if (partCount == 2) {
                int whole = 0;
                QStringView fraction[2];
                const int fractionCount = agpSplitKeep(parts[1], QLatin1Char('/'), fraction, 2);
                int n = 0;
                int d = 0;
                read = agpWhole(parts[0], &whole) && fractionCount == 2 && agpWhole(fraction[0], &n) &&
                       agpWhole(fraction[1], &d) && n >= 0 && d > 0;
                value = whole + double(n) / (d > 0 ? d : 1);
            } else if (r3) {
                r3 = false;
                w3 = 0;
                continue;
            }
            if (!read)
                addMessageOnce(warnings, tr("Dado inesperado para Diametro em Revestimentos."));
            diameterOut.append(read ? value : kAgpNa);
            break;
        }
        pos += w3;
        // Índice de Recuperação
        const QStringView rest = agpTrimmed(QStringView(line).mid(pos));
        if (agpHasDigit(rest)) {
            addMessageOnce(warnings, tr("Dado inesperado para Indice de Recuperação em Revestimentos."));
            recoveryIndexOut.append(QString());
        } else {
            agpAppendText(recoveryIndexOut, rest);
        }
        ++k;
    }
    return true;
}

bool AgpImporter::readObjetivos(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Objetivos);
    AgpObjetivosRecord &record = data.objetivos;
    // Each column written in place: one element a data line.
    const qsizetype lines = qMax(0, lastLine - titleLine);
    AgpColumnSink<int> sequenceOut(record.sequence, lines);
    AgpColumnSink<double> codeOut(record.code, lines);
    AgpColumnSink<QString> unitNameOut(record.unitName, lines), initialStatusOut(record.initialStatus, lines),
        resultOut(record.result, lines);
    qsizetype w[4] = {0, 0, 0, 0};
    auto blanksFrom = [](const QString &line, qsizetype at) {
        qsizetype n = 0;
        while (at + n < line.size() && agpBlank(line.at(at + n)))
            ++n;
        return n;
    };
    auto learn = [&](int column, const QString &line, qsizetype pos) {
        qsizetype n = blanksFrom(line, pos);
        switch (column) {
        case 0:
            while (pos + n < line.size() && line.at(pos + n).isDigit())
                ++n;
            break;
        case 1:
            while (pos + n < line.size() && line.at(pos + n).isDigit())
                ++n;
            n += blanksFrom(line, pos + n);
            // A code with a slash keeps the digits after it.
            if (pos + n < line.size() && line.at(pos + n) == QLatin1Char('/')) {
                ++n;
                while (pos + n < line.size() && line.at(pos + n).isDigit())
                    ++n;
            }
            break;
        case 2:
            if (pos + n + 8 <= line.size())
                n += 8;
            break;
        default:
            while (pos + n < line.size() && line.at(pos + n).isLetter())
                ++n;
            break;
        }
        w[column] = n;
    };
    const QString dashes(19, QLatin1Char('-'));
    int k = titleLine + 2;
    while (k <= lastLine && k < m_lines.size()) {
        const QString &line = m_lines.at(k);
        if (const int skip = pageBreakSkip(line)) {
            k += skip;
            continue;
        }
        if (agpTrimmed(line) == dashes) {
            ++k;
            continue;
        }
        qsizetype pos = 0;
        // Sequencia
        if (w[0] == 0)
            learn(0, line, 0);
        if (w[0] >= line.size()) {
            addMessageOnce(warnings, tr("Linha inesperada em Objetivos e Resultados."));
            sequenceOut.append(kAgpIntNa);
            codeOut.append(kAgpNa);
            unitNameOut.append(QString());
            initialStatusOut.append(QString());
            resultOut.append(QString());
            w[0] = 0;
            ++k;
            continue;
        }
        bool retry[4] = {true, true, true, true};
        for (;;) {
            const QStringView t = agpTrimmed(QStringView(line).left(w[0]));
            int value = 0;
            const bool whole = agpWhole(t, &value);
            if (t.isEmpty()) {
                sequenceOut.append(kAgpIntNa);
            } else if (retry[0] && (agpEndInsideWord(line, w[0]) || agpWordCount(t) > 1 || !whole)) {
                retry[0] = false;
                learn(0, line, 0);
                continue;
            } else if (whole) {
                sequenceOut.append(value);
            } else {
                addMessageOnce(warnings, tr("Dado inesperado para Sequencia em Objetivos e Resultados."));
                sequenceOut.append(kAgpIntNa);
            }
            break;
        }
        pos += w[0];
        // Codigo
        for (;;) {
            if (w[1] == 0)
                learn(1, line, pos);
            // A copy only for a code with a slash, which is read without it.
            QStringView t = agpTrimmed(QStringView(line).mid(pos, w[1]));
            QString withoutSlash;
            if (agpHasChar(t, u'/')) {
                withoutSlash = t.toString();
                withoutSlash.remove(QLatin1Char('/'));
                t = withoutSlash;
            }
            double value = 0;
            const bool number = agpNumber(t, &value);
            if (t.isEmpty()) {
                codeOut.append(kAgpNa);
            } else if (retry[1] && (agpEndInsideWord(line, pos + w[1]) || agpWordCount(t) > 1 || !number)) {
                retry[1] = false;
                learn(1, line, pos);
                continue;
            } else if (number) {
                codeOut.append(value);
            } else {
                addMessageOnce(warnings, tr("Dado inesperado para Codigo em Objetivos e Resultados."));
                codeOut.append(kAgpNa);
            }
            break;
        }
        pos += w[1];
        // Nome Unidade, then Status Inicial do Objetivo
        for (int column = 2; column <= 3; ++column) {
            AgpColumnSink<QString> &target = column == 2 ? unitNameOut : initialStatusOut;
            for (;;) {
                if (w[column] == 0)
                    learn(column, line, pos);
                const QStringView t = agpTrimmed(QStringView(line).mid(pos, w[column]));
                const bool simple = agpSimpleText(t);
                const bool words = column == 3 && agpWordCount(t) > 1;
                if (t.isEmpty()) {
                    target.append(QString());
                } else if (retry[column] && (agpEndInsideWord(line, pos + w[column]) || words || !simple)) {
                    retry[column] = false;
                    learn(column, line, pos);
                    continue;
                } else if (simple) {
                    agpAppendText(target, t);
                } else {
                    addMessageOnce(warnings,
                                   column == 2
                                       ? tr("Dado inesperado para Nome Unidade em Objetivos e Resultados.")
                                       : tr("Dado inesperado para Status Inicial do Objetivo em Objetivos e "
                                            "Resultados."));
                    target.append(QString());
                }
                break;
            }
            pos += w[column];
        }
        // Resultado do Objetivo
        const QStringView rest = agpTrimmed(QStringView(line).mid(pos));
        if (agpHasDigit(rest)) {
            addMessageOnce(warnings, tr("Dado inesperado para Resultado do Objetivo em Objetivos e Resultados."));
            resultOut.append(QString());
        } else {
            agpAppendText(resultOut, rest);
        }
        ++k;
    }
    return true;
}
