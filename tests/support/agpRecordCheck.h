/*
 * Offers test helpers that look over a parsed AGP report from three sides: column lengths,
 * ownership of text characters, and a digest of the whole content. The first two return the name
 * of the first offender or an empty text, so a test can compare with the empty text and show the
 * culprit on failure. The digest folds numbers, texts and section flags into one 64-bit value in a
 * fixed order. The helpers read the report through const references and keep no state between
 * calls.
 */
#ifndef AGPRECORDCHECK_H
#define AGPRECORDCHECK_H

// Every section record of a parsed AGP report holds one element per data line in each of its
// columns: the name of the first record whose columns disagree, or the empty text.

#include "agpData.h"

#include <QHash>
#include <QString>

#include <cmath>
#include <cstring>
#include <initializer_list>

// Compares each size with the first one. An empty list gives true, because the loop body that
// reads the first element does not run. {3, 3, 2} stops at the third size with false.
inline bool agpSizesAgree(std::initializer_list<qsizetype> sizes)
{
    for (const qsizetype n : sizes) {
        if (n != *sizes.begin())
            return false;
    }
    return true;
}

// Walks the records in a fixed order and stops at the first mismatch, so a report with several
// uneven records names just the earliest. A column added to a record has to be added to its size
// list here and to the digest below, or neither notices it.
inline QString agpUnequalColumns(const AgpData &d)
{
    const AgpAtributosRecord &a = d.atributos;
    // The four left and right columns must share one length, while the history pair is compared
    // apart and may have another: 5, 5, 5, 5 with 2, 2 passes, 5, 5, 4, 4 does not.
    if (!agpSizesAgree({a.leftNames.size(), a.leftValues.size(), a.rightNames.size(), a.rightValues.size()}) ||
        a.historyNames.size() != a.historyValues.size())
        return QStringLiteral("atributos");
    const AgpRevestimentosRecord &c = d.revestimentos;
    if (!agpSizesAgree(
            {c.type.size(), c.depth.size(), c.depthSecondNegated.size(), c.diameter.size(), c.recoveryIndex.size()}))
        return QStringLiteral("revestimentos");
    const AgpObjetivosRecord &o = d.objetivos;
    if (!agpSizesAgree({o.sequence.size(), o.code.size(), o.unitName.size(), o.initialStatus.size(), o.result.size()}))
        return QStringLiteral("objetivos");
    const AgpIndiciosRecord &i = d.indicios;
    if (!agpSizesAgree({i.type.size(), i.origin.size(), i.sample.size(), i.top.size(), i.topSecondNegated.size(),
                        i.base.size(), i.baseSecondNegated.size(), i.mode.size(), i.rock.size(), i.percentage.size(),
                        i.tctType.size(), i.tctColour.size(), i.tctShade.size(), i.cutSpeed.size(), i.cutMode.size(),
                        i.ugt.size(), i.ugp.size()}))
        return QStringLiteral("indicios");
    const AgpUnidadesRecord &u = d.unidades;
    // The extra column is not held to the common length: it has to be empty, and one element in it
    // reports the record even when the other columns agree.
    if (!agpSizesAgree({u.type.size(), u.quality.size(), u.name.size(), u.code.size(), u.top.size(),
                        u.topSecondNegated.size(), u.topDescription.size(), u.base.size(), u.baseSecondNegated.size(),
                        u.baseDescription.size(), u.method.size(), u.source.size(), u.day.size(), u.month.size(),
                        u.year.size()}) ||
        !u.extra.isEmpty())
        return QStringLiteral("unidades");
    const AgpLitologiaRecord &l = d.litologia;
    if (!agpSizesAgree({l.top.size(), l.topSecondNegated.size(), l.base.size(), l.baseSecondNegated.size(),
                        l.code.size(), l.rock.size(), l.colour.size(), l.shade.size(), l.grainSize.size(),
                        l.rounding.size()}))
        return QStringLiteral("litologia");
    const AgpTamponadosRecord &t = d.tamponados;
    if (!agpSizesAgree(
            {t.topSecondNegated.size(), t.top.size(), t.baseSecondNegated.size(), t.base.size(), t.plugType.size()}))
        return QStringLiteral("tamponados");
    const AgpTestemunhosRecord &m = d.testemunhos;
    if (!agpSizesAgree({m.coreType.size(), m.number.size(), m.topSecondNegated.size(), m.top.size(),
                        m.baseSecondNegated.size(), m.base.size(), m.recovery.size(), m.existenceFlag.size(),
                        m.coreStore.size()}))
        return QStringLiteral("testemunhos");
    const AgpSismicaRecord &s = d.sismica;
    if (!agpSizesAgree({s.runNumber.size(), s.logType.size(), s.toolDescent.size(), s.meanDepth.size(),
                        s.meanDepthSecondNegated.size(), s.seismicTime.size()}))
        return QStringLiteral("sismica");
    const AgpPerdasRecord &p = d.perdas;
    if (!agpSizesAgree({p.type.size(), p.topSecondNegated.size(), p.top.size(), p.baseSecondNegated.size(),
                        p.base.size(), p.lossValue.size()}))
        return QStringLiteral("perdas");
    const AgpTemperaturaRecord &e = d.temperatura;
    if (!agpSizesAgree({e.run.size(), e.method.size(), e.temperature.size(), e.chartDepth.size(),
                        e.chartDepthSecondNegated.size(), e.gradient.size()}))
        return QStringLiteral("temperatura");
    return QString();
}

// The name of the first text column holding a text that does not own its characters (one that
// would point into the importer's text after the importer is gone), or the empty text.
inline QString agpBorrowedColumn(const AgpData &d)
{
    // The table keeps pointers to the columns beside the names to report, so no column is copied
    // and the order of the rows decides which offender is named first. It lists the same text
    // columns that the digest hashes as text.
    const struct
    {
        const char *name;
        const QVector<QString> *column;
    } columns[] = {{"atributos.leftNames", &d.atributos.leftNames},
                   {"atributos.leftValues", &d.atributos.leftValues},
                   {"atributos.rightNames", &d.atributos.rightNames},
                   {"atributos.rightValues", &d.atributos.rightValues},
                   {"atributos.historyNames", &d.atributos.historyNames},
                   {"atributos.historyValues", &d.atributos.historyValues},
                   {"revestimentos.type", &d.revestimentos.type},
                   {"revestimentos.recoveryIndex", &d.revestimentos.recoveryIndex},
                   {"objetivos.unitName", &d.objetivos.unitName},
                   {"objetivos.initialStatus", &d.objetivos.initialStatus},
                   {"objetivos.result", &d.objetivos.result},
                   {"indicios.type", &d.indicios.type},
                   {"indicios.origin", &d.indicios.origin},
                   {"indicios.sample", &d.indicios.sample},
                   {"indicios.mode", &d.indicios.mode},
                   {"indicios.rock", &d.indicios.rock},
                   {"indicios.tctType", &d.indicios.tctType},
                   {"indicios.tctColour", &d.indicios.tctColour},
                   {"indicios.tctShade", &d.indicios.tctShade},
                   {"indicios.cutSpeed", &d.indicios.cutSpeed},
                   {"indicios.cutMode", &d.indicios.cutMode},
                   {"unidades.type", &d.unidades.type},
                   {"unidades.quality", &d.unidades.quality},
                   {"unidades.name", &d.unidades.name},
                   {"unidades.topDescription", &d.unidades.topDescription},
                   {"unidades.baseDescription", &d.unidades.baseDescription},
                   {"unidades.method", &d.unidades.method},
                   {"unidades.extra", &d.unidades.extra},
                   {"unidades.source", &d.unidades.source},
                   {"litologia.rock", &d.litologia.rock},
                   {"litologia.colour", &d.litologia.colour},
                   {"litologia.shade", &d.litologia.shade},
                   {"litologia.grainSize", &d.litologia.grainSize},
                   {"litologia.rounding", &d.litologia.rounding},
                   {"tamponados.plugType", &d.tamponados.plugType},
                   {"testemunhos.coreType", &d.testemunhos.coreType},
                   {"testemunhos.coreStore", &d.testemunhos.coreStore},
                   {"sismica.toolDescent", &d.sismica.toolDescent},
                   {"perdas.type", &d.perdas.type},
                   {"temperatura.method", &d.temperatura.method}};
    for (const auto &c : columns) {
        for (const QString &s : *c.column) {
            // A text made over foreign characters has no allocation header, and isMutable() tells
            // whether there is one. Empty texts are skipped because they may lack a header without
            // borrowing anything. In Qt 6 a QStringLiteral has no header either, so a column
            // filled from literals is reported too.
            if (!s.isEmpty() && !s.data_ptr().isMutable())
                return QString::fromLatin1(c.name);
        }
    }
    return QString();
}

// A number of a record as the digest takes it: to a thousandth where that is a 64-bit integer,
// else by its bits (the cast of a larger or non-finite value is undefined); every NaN alike.
inline quint64 agpDigestNumber(double x)
{
    const double scaled = x * 1000.0;
    // The cast cuts toward zero: 12.3456 becomes 12345.6 and then 12345, and both 0.0004 and
    // -0.0004 give 0. The bound lies just under 2^63, about 9.22e18, so the cast stays in range. A
    // value of 1e16 scales to 1e19 and goes on to the bit form.
    if (std::isfinite(scaled) && std::fabs(scaled) < 9.2e18)
        return quint64(qint64(scaled));
    // NaNs can differ in sign and payload bits, so one fixed pattern stands for them all and such
    // differences do not change the digest.
    if (std::isnan(x))
        return 0x7ff8000000000000ull;
    // Copying the bytes is the defined way to read the bits of a double; a pointer cast would
    // break the aliasing rules. Infinities arrive here and keep their sign.
    quint64 bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// A digest of every column of every record, so that two runs can show equal results.
inline quint64 agpRecordDigest(const AgpData &d)
{
    quint64 h = 1469598103934665603ull;
    // The multiplication wraps modulo 2^64 as unsigned arithmetic does. Since each step works on
    // the result of the one before, the same values in another order generally give another
    // digest, so moving a call below changes the results.
    auto mix = [&h](quint64 v) { h = (h ^ v) * 1099511628211ull; };
    auto n = [&](const QVector<double> &v) {
        // The length goes in before the elements, so that texts moving across a column border
        // show: {a}, {b, c} and {a, b}, {c} hold the same sequence but differ in their lengths.
        mix(quint64(v.size()));
        for (const double x : v)
            mix(agpDigestNumber(x));
    };
    auto t = [&](const QVector<QString> &v) {
        mix(quint64(v.size()));
        // qHash is called without a seed and so uses its default of 0, not the random per-process
        // seed of Qt's hash containers. Its values may change with the Qt version, so compare
        // digests from the same build.
        for (const QString &s : v)
            mix(qHash(s));
    };
    const AgpAtributosRecord &a = d.atributos;
    for (const auto *v :
         {&a.leftNames, &a.leftValues, &a.rightNames, &a.rightValues, &a.historyNames, &a.historyValues})
        t(*v);
    const AgpRevestimentosRecord &c = d.revestimentos;
    // The comma operator runs these calls from left to right, so the written order is the order of
    // mixing.
    t(c.type), n(c.depth), n(c.depthSecondNegated), n(c.diameter), t(c.recoveryIndex);
    const AgpObjetivosRecord &o = d.objetivos;
    // The sequence holds ints, which the lambda for doubles does not take. Widening through qint64
    // keeps the sign: -1 becomes a word with all bits set.
    for (const int x : o.sequence)
        mix(quint64(qint64(x)));
    n(o.code), t(o.unitName), t(o.initialStatus), t(o.result);
    const AgpIndiciosRecord &i = d.indicios;
    t(i.type), t(i.origin), t(i.sample), n(i.top), n(i.topSecondNegated), n(i.base), n(i.baseSecondNegated);
    t(i.mode), t(i.rock), n(i.percentage), t(i.tctType), t(i.tctColour), t(i.tctShade), t(i.cutSpeed);
    t(i.cutMode), n(i.ugt), n(i.ugp);
    const AgpUnidadesRecord &u = d.unidades;
    t(u.type), t(u.quality), t(u.name), n(u.code), n(u.top), n(u.topSecondNegated), t(u.topDescription);
    n(u.base), n(u.baseSecondNegated), t(u.baseDescription), t(u.method), t(u.extra), t(u.source), n(u.day);
    n(u.month), n(u.year);
    const AgpLitologiaRecord &l = d.litologia;
    n(l.top), n(l.topSecondNegated), n(l.base), n(l.baseSecondNegated), n(l.code), t(l.rock), t(l.colour);
    t(l.shade), t(l.grainSize), t(l.rounding);
    // The short names differ from those in agpUnequalColumns because t and n are the lambdas here:
    // p is tamponados, e is perdas and r is temperatura.
    const AgpTamponadosRecord &p = d.tamponados;
    n(p.topSecondNegated), n(p.top), n(p.baseSecondNegated), n(p.base), t(p.plugType);
    const AgpTestemunhosRecord &m = d.testemunhos;
    t(m.coreType), n(m.number), n(m.topSecondNegated), n(m.top), n(m.baseSecondNegated), n(m.base);
    n(m.recovery), n(m.existenceFlag), t(m.coreStore);
    const AgpSismicaRecord &s = d.sismica;
    n(s.runNumber), n(s.logType), t(s.toolDescent), n(s.meanDepth), n(s.meanDepthSecondNegated), n(s.seismicTime);
    const AgpPerdasRecord &e = d.perdas;
    t(e.type), n(e.topSecondNegated), n(e.top), n(e.baseSecondNegated), n(e.base), n(e.lossValue);
    const AgpTemperaturaRecord &r = d.temperatura;
    n(r.run), t(r.method), n(r.temperature), n(r.chartDepth), n(r.chartDepthSecondNegated), n(r.gradient);
    // The flags separate a section that is present but has no rows from one that is absent, which
    // the columns alone would not show.
    for (int k = 0; k < AgpData::SectionCount; ++k)
        mix(d.present(k) ? 1 : 0);
    return h;
}

#endif
