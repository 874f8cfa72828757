// The synthetic well of pdmvSyntheticWell.h, compiled once for the tests that draw it.

#include "pdmvSyntheticWell.h"

// Makes synthetic wells whose curves are computed from depth, singly or as a panel sharing one
// data manager. pdmvTstMakeWell sets up manager, well, group and index in that order, because the
// curve helpers take the row count and depths from the index and add their curve to the group.
// Numeric curves pass through pdmvTstFillNumeric, while the resistivity and scripted curves are
// set up by hand. Semantics are kept per well in a map by tag, so a second request for a tag
// returns the same object instead of adding another to the catalogue.
PdmSharedSemantic pdmvTstSemantic(PdmvTstWell *w, const QString &tag)
{
    if (w->semantics.contains(tag))
        return w->semantics.value(tag);
    const PdmSharedSemantic semantic(
        new PdmSemantic(tag.toUpper(), PdmSemantic::Number, tag, false, false, 1, PdmId()));
    w->dm->semanticManager()->addSemantic(semantic);
    w->semantics.insert(tag, semantic);
    return semantic;
}

// The well's index must already hold its data. An empty tag leaves the curve without a semantic.
PdmSharedNumericCurve pdmvTstFillNumeric(PdmvTstWell *w, const PdmSharedNumericCurve &curve, const QString &unit,
                                         const QString &tag, const std::function<double(double)> &value,
                                         const std::function<bool(double)> &na)
{
    curve->loadData();
    curve->setUnit(Unit(unit));
    curve->setNaValue(true, PdmDefaultNaValue);
    const int rows = w->index->numValues();
    QVector<double> values(rows);
    for (int row = 0; row < rows; ++row) {
        const double d = w->depth(row);
        // An empty na function means no gaps, and it is tested before the call because calling an
        // empty std::function throws. Gaps are written as the NA value, without touching the
        // invalid flags. With the default step, GR is NA in rows 9843 (1500.0732 m) to 9973
        // (1519.8852 m).
        values[row] = na && na(d) ? PdmDefaultNaValue : value(d);
    }
    curve->setData(values);
    if (!tag.isEmpty())
        curve->setSemantic(pdmvTstSemantic(w, tag));
    w->group->addCurve(curve, w->group);
    return curve;
}

PdmSharedNumericCurve pdmvTstAddNumeric(PdmvTstWell *w, const QString &name, const QString &unit,
                                        const QString &tag, const std::function<double(double)> &value,
                                        const std::function<bool(double)> &na)
{
    return pdmvTstFillNumeric(w, pdmvTstShared(w, new PdmNumericCurve(name, w->dm.get())), unit, tag, value, na);
}

// Skips pdmvTstShared, so no temporary id replaces the identity the curve was constructed with.
PdmSharedNumericCurve pdmvTstAddStoredNumeric(PdmvTstWell *w, const QString &name, const QString &unit,
                                              const std::function<double(double)> &value)
{
    return pdmvTstFillNumeric(w, w->dm->createShared(new PdmNumericCurve(name, w->dm.get())), unit, QString(), value,
                              nullptr);
}

PdmvTstWell pdmvTstMakeWell(const PdmvTstWellOptions &options)
{
    PdmvTstWell w;
    // The manager is the first member of PdmvTstWell, so it is destroyed after the shared pointers
    // declared below it.
    w.dm.reset(new PdmDataManager);
    const Unit metres(QStringLiteral("m"));
    w.well = pdmvTstShared(&w, new PdmWell(QStringLiteral("SYNTH-1"), PdmId()));
    w.well->setIsLand(true);
    w.well->setRotaryTable(30.0, metres);
    w.well->setGroundElevation(10.0, metres);
    w.group = pdmvTstShared(&w, new PdmCurveGroup(QStringLiteral("RUN1")));
    w.group->setWell(w.well);
    w.well->addCurveGroup(PdmCurveGroupHandle(w.group), w.well);

    w.index = pdmvTstShared(&w, new PdmNumericIndex(QStringLiteral("DEPT"), w.dm.get()));
    w.index->loadData();
    w.index->setUnit(metres);
    w.index->setNaValue(true, PdmDefaultNaValue);
    QVector<double> depths(options.rows);
    // Multiplying by the row avoids the rounding error that repeated adding would build up. The
    // default 19686 rows end at 19685 * 0.1524 = 2999.994 m.
    for (int row = 0; row < options.rows; ++row)
        depths[row] = options.top + row * options.step;
    w.index->setData(depths);
    w.index->setSemantic(pdmvTstSemantic(&w, QStringLiteral("depth")));
    w.index->setMeasureDatum(PdmIndex::RotaryTableDatum);
    w.group->setIndex(w.index, w.group);

    w.gr = pdmvTstAddNumeric(&w, QStringLiteral("GR"), QStringLiteral("gAPI"), QStringLiteral("gr"),
                             pdmvTstGr, pdmvTstGrGap);
    w.rhob = pdmvTstAddNumeric(&w, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), QStringLiteral("rhob"),
                               pdmvTstRhob);
    w.nphi = pdmvTstAddNumeric(&w, QStringLiteral("NPHI"), QStringLiteral("v/v"), QStringLiteral("nphi"),
                               pdmvTstNphi);

    w.res = pdmvTstShared(&w, new PdmMultipleNumericCurve(3, QStringLiteral("RES"), w.dm.get()));
    w.res->loadData();
    for (int d = 0; d < 3; ++d) {
        w.res->setUnit(d, Unit(QStringLiteral("ohm.m")));
        w.res->setNaValue(d, true, PdmDefaultNaValue);
        QVector<double> values(options.rows);
        for (int row = 0; row < options.rows; ++row)
            values[row] = pdmvTstRes(d, depths[row]);
        // setData takes no dimension and writes to the current one, so this must come first. The
        // three dimensions swing by 5 around 10, 20 and 30.
        w.res->setCurrentDimension(d);
        w.res->setData(values);
    }
    w.res->setDimName(0, QStringLiteral("RASA"));
    w.res->setDimName(1, QStringLiteral("MEDIA"));
    w.res->setCurrentDimension(0);
    w.res->setSemantic(pdmvTstSemantic(&w, QStringLiteral("res")));
    w.group->addCurve(w.res, w.group);

    // Without this option vsh stays null, so callers must check it before use.
    if (options.scripted) {
        w.vsh = pdmvTstShared(&w, new PdmScriptedNumericCurve(QStringLiteral("VSH"), PdmId()));
        w.vsh->setUnit(Unit(QStringLiteral("v/v")));
        w.vsh->setNaValue(true, PdmDefaultNaValue);
        w.vsh->setScript(QStringLiteral("(GR - 20) / 100"));
        PdmScriptSymbolMap symbols;
        // Ties the name GR in the script to the curve's id, so the GR curve must be registered
        // before this. A GR of 70 gives a VSH of 0.5.
        symbols.insert(QStringLiteral("GR"), PdmScriptSymbol{w.gr->id(), Unit()});
        w.vsh->setSymbols(symbols);
        w.vsh->setSemantic(pdmvTstSemantic(&w, QStringLiteral("vsh")));
        w.group->addCurve(w.vsh, w.group);
        // Loaded last, unlike the other curves, when script, symbols and group are all in place.
        w.vsh->loadData();
    }

    // Only flags change here; the values under them stay. Both limits are included, and depths
    // come from the local array, so flagging index rows cannot affect the tests. At the default
    // step each range covers 65 rows, for RHOB 7875 to 7939.
    if (options.masks) {
        for (int row = 0; row < options.rows; ++row) {
            const double d = depths[row];
            if (d >= 1200.0 && d <= 1210.0)
                w.rhob->setValid(row, false);
            if (d >= 2500.0 && d <= 2510.0)
                w.index->dataVector()->setValid(row, false);
        }
    }
    return w;
}

// The top in options.well is overwritten for each well; the defaults give tops of 1000, 1050 and
// 1100 m.
std::vector<PdmvTstWell> pdmvTstMakePanel(const PdmvTstPanelOptions &options)
{
    std::vector<PdmvTstWell> wells;
    PdmvTstWellOptions own = options.well;
    for (int i = 0; i < options.wells; ++i) {
        own.top = options.top + options.topStep * i;
        wells.push_back(pdmvTstMakeWell(own));
        // Taken after push_back and used only in this pass, since the next push_back may move the
        // wells and leave the reference dangling.
        PdmvTstWell &w = wells.back();
        w.well->setName(QStringLiteral("W%1").arg(i + 1));
        if (i == 0)
            continue;
        // Later wells keep their own manager and are also entered in the first one's map. This
        // relies on their temporary ids differing from well to well. Semantics are not entered.
        for (const PdmSharedBaseObject &object : QList<PdmSharedBaseObject>{w.well, w.group, w.index})
            wells.front().dm->addObjectToMap(object);
        for (const PdmSharedCurve &curve : w.group->curveList())
            wells.front().dm->addObjectToMap(curve);
    }
    return wells;
}
