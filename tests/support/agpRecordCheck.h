#ifndef AGPRECORDCHECK_H
#define AGPRECORDCHECK_H

// Every section record of a parsed AGP report holds one element per data line in each of its
// columns: the name of the first record whose columns disagree, or the empty text.

#include "agpData.h"

#include <QString>

#include <initializer_list>

inline bool agpSizesAgree(std::initializer_list<qsizetype> sizes)
{
    for (const qsizetype n : sizes) {
        if (n != *sizes.begin())
            return false;
    }
    return true;
}

inline QString agpUnequalColumns(const AgpData &d)
{
    const AgpAtributosRecord &a = d.atributos;
    if (!agpSizesAgree({a.leftNames.size(), a.leftValues.size(), a.rightNames.size(), a.rightValues.size()}) ||
        a.historyNames.size() != a.historyValues.size())
        return QStringLiteral("atributos");
    const AgpRevestimentosRecord &c = d.revestimentos;
    if (!agpSizesAgree({c.type.size(), c.depth.size(), c.depthSecondNegated.size(), c.diameter.size(),
                        c.recoveryIndex.size()}))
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
    if (!agpSizesAgree({t.topSecondNegated.size(), t.top.size(), t.baseSecondNegated.size(), t.base.size(),
                        t.plugType.size()}))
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

#endif
