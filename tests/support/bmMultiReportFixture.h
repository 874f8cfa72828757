#ifndef BMMULTIREPORTFIXTURE_H
#define BMMULTIREPORTFIXTURE_H

// A project with a Multi-1D model "Multi" of small 1-D models whose stratigraphy is given row by
// row (top first), on top of the 1-D model project of the map tests.
#include "../bmi/bmiMapResultsFixture.h"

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

    template <class Curve>
    Curve *column(const PdmSharedCurveGroup &group, const QString &name)
    {
        auto *curve = qobject_cast<Curve *>(group->curve(name).data());
        if (curve)
            curve->loadData(nullptr);
        return curve;
    }

    void setStratigraphy(const QString &model, const QList<BmTstStratiRow> &rows)
    {
        const PdmSharedCurveGroup strati = bmiModelGroup(project, model, BmiStratigraphy);
        QVERIFY(strati);
        QVector<double> tops, begins, ends, lithologies, ids;
        QVector<QString> names, elements, styles, empty;
        for (const BmTstStratiRow &row : rows) {
            ids << ids.size();
            tops << row.top;
            begins << row.ageBegin;
            ends << row.ageEnd;
            lithologies << row.lithology;
            names << row.name;
            elements << row.element;
            styles << row.style;
            empty << QString();
        }
        auto *index = qobject_cast<PdmNumericIndex *>(strati->index().data());
        QVERIFY(index);
        index->loadData(nullptr);
        index->setData(tops);
        column<PdmNumericCurve>(strati, QStringLiteral("ID"))->setData(ids);
        column<PdmTextCurve>(strati, QStringLiteral("Name"))->setData(names);
        column<PdmTextCurve>(strati, QStringLiteral("Style"))->setData(styles);
        column<PdmNumericCurve>(strati, QStringLiteral("Deposition Age Begin"))->setData(begins);
        column<PdmNumericCurve>(strati, QStringLiteral("Deposition Age End"))->setData(ends);
        column<PdmNumericCurve>(strati, QStringLiteral("Lithology"))->setData(lithologies);
        column<PdmTextCurve>(strati, QStringLiteral("Element"))->setData(elements);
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
        QString error;
        const QList<PdmSharedCurveGroup> tables = bmiCreateMultiModelTables(project, &dm, name, error);
        QVERIFY2(!tables.isEmpty(), qPrintable(error));
        BmiCommandAddDelMultiModel add(false, &dm, project, name, tables);
        add.redo();
        QVERIFY(bmiSetModelNamesOf(project, name, members));
    }

    // Three models: "Poço B" with the three layers in order, "Poço A" with the first two swapped,
    // "Poço C" without "Meio" and with "arenito" as its last row.
    void buildThree()
    {
        for (const char *name : {"Poço A", "Poço B", "Poço C"})
            addModel(QString::fromUtf8(name), PdmSharedWell(), false);
        setStratigraphy(QStringLiteral("Poço B"),
                        {{"Topo", 0, 10, 5, 10003, "", "return SgStyle(SgPen(), SgBrush(SgColor(255, 0, 0)))"},
                         {"Meio", 100, 20, 10, 5, "Rocha Geradora", ""},
                         {"arenito", 250, 30, 20, 5, "Reservatório", ""},
                         {"Base", 400, 40, 30, 5, "", ""}});
        setStratigraphy(QStringLiteral("Poço A"), {{"Meio", 0, 10, 5, 5, "Rocha Geradora", ""},
                                                   {"Topo", 120, 20, 10, 10003, "", ""},
                                                   {"arenito", 300, 30, 20, 5, "", ""},
                                                   {"Base", 450, 40, 30, 5, "", ""}});
        setStratigraphy(QString::fromUtf8("Poço C"),
                        {{"Topo", 0, 10, 5, 5, "", ""}, {"arenito", 80, 30, 20, 5, "", ""}});
        // Listed unsorted; "Poço B" first gives the order Topo, Meio, arenito.
        makeMulti({QStringLiteral("Poço B"), QString::fromUtf8("Poço C"), QStringLiteral("Poço A")});
    }
};

#endif
