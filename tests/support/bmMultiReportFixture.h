#ifndef BMMULTIREPORTFIXTURE_H
#define BMMULTIREPORTFIXTURE_H

// A project with a Multi-1D model "Multi" of small 1-D models whose stratigraphy is given row by
// row (top first), on top of the 1-D model project of the map tests.
#include "bmiMapResultsFixture.h"

#include "bmiCommands.h"
#include "bmiModel.h"
#include "lithology.h"
#include "lithologyManagerBase.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

struct BmTstStratiRow
{
    QString name;
    double top = 0.0;
    double ageBegin = 0.0;
    double ageEnd = 0.0;
    double lithology = 0.0;
    QString element;
    QString style;
};

template <class Curve>
Curve *bmTstColumn(const PdmSharedCurveGroup &group, const QString &name)
{
    auto *curve = qobject_cast<Curve *>(group->curve(name).data());
    if (curve)
        curve->loadData(nullptr);
    return curve;
}

inline void bmTstSetStratigraphy(const PdmSharedProject &project, const QString &model,
                                 const QList<BmTstStratiRow> &rows)
{
    const PdmSharedCurveGroup strati = bmiModelGroup(project, model, BmiStratigraphy);
    QVERIFY(strati);
    QVector<double> tops, begins, ends, lithologies, ids;
    QVector<QString> names, elements, styles;
    for (const BmTstStratiRow &row : rows) {
        ids << ids.size();
        tops << row.top;
        begins << row.ageBegin;
        ends << row.ageEnd;
        lithologies << row.lithology;
        names << row.name;
        elements << row.element;
        styles << row.style;
    }
    auto *index = qobject_cast<PdmNumericIndex *>(strati->index().data());
    QVERIFY(index);
    index->loadData(nullptr);
    index->setData(tops);
    bmTstColumn<PdmNumericCurve>(strati, QStringLiteral("ID"))->setData(ids);
    bmTstColumn<PdmTextCurve>(strati, QStringLiteral("Name"))->setData(names);
    bmTstColumn<PdmTextCurve>(strati, QStringLiteral("Style"))->setData(styles);
    bmTstColumn<PdmNumericCurve>(strati, QStringLiteral("Deposition Age Begin"))->setData(begins);
    bmTstColumn<PdmNumericCurve>(strati, QStringLiteral("Deposition Age End"))->setData(ends);
    bmTstColumn<PdmNumericCurve>(strati, QStringLiteral("Lithology"))->setData(lithologies);
    bmTstColumn<PdmTextCurve>(strati, QStringLiteral("Element"))->setData(elements);
}

inline void bmTstAddModel(const PdmSharedProject &project, PdmDataManager *dm, LithologyManagerBase *catalogue,
                          const QString &name)
{
    QString error;
    const QList<PdmSharedCurveGroup> tables = bmiCreateModelGroups(project, dm, catalogue, name, error);
    QVERIFY2(!tables.isEmpty(), qPrintable(error));
    BmiCommandAddDelModel add(false, dm, catalogue, project, name, tables);
    add.redo();
}

inline void bmTstMakeMulti(const PdmSharedProject &project, PdmDataManager *dm, const QString &name,
                           const QStringList &members)
{
    QString error;
    const QList<PdmSharedCurveGroup> tables = bmiCreateMultiModelTables(project, dm, name, error);
    QVERIFY2(!tables.isEmpty(), qPrintable(error));
    BmiCommandAddDelMultiModel add(false, dm, project, name, tables);
    add.redo();
    QVERIFY(bmiSetModelNamesOf(project, name, members));
}

inline QString bmTstRedStyle()
{
    return QStringLiteral("local style = SgStyle:new(SgPen:new(black), SgBrush:new(SgColor:new(255, 0, 0)), nil)\n"
                          "return style");
}

// Three models: "Poço B" with the three layers in order, "Poço A" with the first two swapped
// (and a style text that only a script outside the style sandbox could run),
// "Poço C" without "Meio" and with "arenito" as its last row.
inline void bmTstBuildThree(const PdmSharedProject &project, PdmDataManager *dm, LithologyManagerBase *catalogue)
{
    for (const char *name : {"Poço A", "Poço B", "Poço C"})
        bmTstAddModel(project, dm, catalogue, QString::fromUtf8(name));
    bmTstSetStratigraphy(project, QStringLiteral("Poço B"),
                         {{"Topo", 0, 10, 5, 10003, "", bmTstRedStyle()},
                          {"Meio", 100, 20, 10, 5, "Rocha Geradora", ""},
                          {"arenito", 250, 30, 20, 5, "Reservatório", ""},
                          {"Base", 400, 40, 30, 5, "", ""}});
    bmTstSetStratigraphy(project, QStringLiteral("Poço A"),
                         {{"Meio", 0, 10, 5, 5, "Rocha Geradora", "os.exit(1)"},
                          {"Topo", 120, 20, 10, 10003, "", ""},
                          {"arenito", 300, 30, 20, 5, "", ""},
                          {"Base", 450, 40, 30, 5, "", ""}});
    bmTstSetStratigraphy(project, QStringLiteral("Poço C"),
                         {{"Topo", 0, 10, 5, 5, "", ""}, {"arenito", 80, 30, 20, 5, "", ""}});
    // Listed unsorted; "Poço B" first gives the order Topo, Meio, arenito.
    bmTstMakeMulti(project, dm, QStringLiteral("Multi"),
                   {QStringLiteral("Poço B"), QStringLiteral("Poço C"), QStringLiteral("Poço A")});
}

struct BmTstMultiReport : BmiMapResultsProject
{
    // A catalogue lithology 5 ("Arn") drawn in a plain red pattern.
    BmTstMultiReport()
    {
        auto *pattern = new LithologyPattern(QStringLiteral("redPattern"), false);
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        pattern->setImage(red);
        catalogue.addPattern(pattern, true);
        catalogue.addLithology(Lithology(5, -1, QStringLiteral("Clásticas:Arenito"), QStringLiteral("Arn"),
                                         QStringLiteral("redPattern"), Qt::yellow),
                               true);
    }

    void setStratigraphy(const QString &model, const QList<BmTstStratiRow> &rows)
    {
        bmTstSetStratigraphy(project, model, rows);
    }

    // A one-curve table of a boundary or calibration kind.
    void setTable(const QString &model, int kind, const QVector<double> &index, const QVector<double> &values)
    {
        const PdmSharedCurveGroup group = bmiModelGroup(project, model, kind);
        QVERIFY(group);
        auto *numbers = qobject_cast<PdmNumericIndex *>(group->index().data());
        QVERIFY(numbers);
        numbers->loadData(nullptr);
        numbers->setData(index);
        const QList<PdmSharedCurve> curves = group->curveList();
        QVERIFY(!curves.isEmpty());
        auto *curve = qobject_cast<PdmNumericCurve *>(curves.first().data());
        QVERIFY(curve);
        curve->loadData(nullptr);
        curve->setData(values);
    }

    void makeMulti(const QStringList &members, const QString &name = QStringLiteral("Multi"))
    {
        bmTstMakeMulti(project, &dm, name, members);
    }

    void buildThree() { bmTstBuildThree(project, &dm, &catalogue); }
};

#endif
