// The kinetics library file: the shipped library enters a new project (models with their
// activation-energy tables, templates) and is found by name; a file of the wrong shape, one
// that does not run or never ends gives its message and imports nothing.
#include "bmiKinetics.h"
#include "bmiModel.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmuSnapshot.h"
#include "unit.h"
#include "zornaTestUnits.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

struct TstProject
{
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    QStringList state() { return pdmuSnapshot(&dm, project); }
};

QString tstLibrary()
{
    return QStringLiteral(ZORNA_CONFIG_DIR "/kinetics.lua");
}

QVector<double> tstNumbers(const PdmSharedCurveGroup &group, const QString &curve)
{
    QVector<double> values;
    auto *numeric = qobject_cast<PdmNumericCurve *>(group->curve(curve).data());
    for (int i = 0; numeric && i < numeric->size(); ++i)
        values << numeric->value(i);
    return values;
}

} // namespace

class TstBmiKinetics : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void shippedLibrary();
    void openedProjectImportsNothing();
    void brokenFiles_data();
    void brokenFiles();

private:
    QTemporaryDir m_dir;
};

void TstBmiKinetics::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
}

void TstBmiKinetics::shippedLibrary()
{
    TstProject p;
    QString message;
    QVERIFY2(bmiSetupProjectKinetics(p.project, &p.dm, tstLibrary(), nullptr, true, &message), qPrintable(message));
    const QStringList names =
        bmiNameListFromText(p.project->objectAttribute(QStringLiteral("Kinetics::NameList")).toString());
    QCOMPARE(names, (QStringList{"Pepper & Corvi (1995) A", "Pepper & Corvi (1995) B"}));
    QCOMPARE(bmiNameListFromText(p.project->objectAttribute(QStringLiteral("KineticsTemplate::NameList")).toString()),
             QStringList{QStringLiteral("Kerogênio total")});
    QVERIFY(!bmiKineticsLookup(p.project, QStringLiteral("Pepper & Corvi (1995) C")));
    // Per model: the frequency factor and the mean of its energies (kJ/mol) as published.
    const double published[][2] = {{2.13e14, 206.4}, {8.14e13, 215.2}};
    for (int m = 0; m < names.size(); ++m) {
        const PdmSharedCurveGroup model = bmiKineticsLookup(p.project, names.at(m));
        QVERIFY(model);
        QCOMPARE(model->name(), QStringLiteral("Kinetics::") + names.at(m));
        QVERIFY(model->objectAttribute(QStringLiteral("Kinetics::CompFreqFact")).toBool());
        QCOMPARE(model->curveNames().size(), 4);
        QCOMPARE(tstNumbers(model, QStringLiteral("Kinetics::CompProportionCur")), QVector<double>{100.0});
        QCOMPARE(tstNumbers(model, QStringLiteral("Kinetics::CompFreqFactCur")), QVector<double>{published[m][0]});
        const QList<PdmId> ids = bmiIdListFromText(model->objectAttribute(QStringLiteral("Kinetics::IdList")).toString());
        QCOMPARE(ids.size(), 1);
        const PdmSharedCurveGroup component = p.project->curveGroup(ids.first());
        QVERIFY(component);
        auto *energies = qobject_cast<PdmNumericIndex *>(component->index().data());
        QVERIFY(energies);
        QCOMPARE(energies->name(), QStringLiteral("EnergyActivation"));
        QVERIFY(energies->unit().canConvertTo(Unit(QStringLiteral("J/mol"))));
        const QVector<double> shares = tstNumbers(component, QStringLiteral("Kinetics::DataProportionCur"));
        QVERIFY(shares.size() > 10);
        double total = 0, mean = 0;
        for (int k = 0; k < shares.size(); ++k) {
            if (k > 0)
                QVERIFY(energies->value(k) > energies->value(k - 1));
            total += shares.at(k);
            mean += shares.at(k) * energies->value(k);
        }
        QVERIFY(std::abs(total - 100.0) < 1e-3);
        QVERIFY2(std::abs(mean / total - published[m][1]) < 0.2, qPrintable(QString::number(mean / total)));
        for (double freq : tstNumbers(component, QStringLiteral("Kinetics::DataFreqFactCur")))
            QCOMPARE(freq, published[m][0]);
    }
}

void TstBmiKinetics::openedProjectImportsNothing()
{
    TstProject p;
    const QStringList before = p.state();
    QString message;
    QVERIFY(bmiSetupProjectKinetics(p.project, &p.dm, m_dir.filePath(QStringLiteral("absent.lua")), nullptr, false,
                                    &message));
    QVERIFY(message.isEmpty());
    QCOMPARE(p.state(), before);
}

void TstBmiKinetics::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    const QByteArray good = "kineticsTemplates = {}\n";
    const QByteArray model = "kinectics = { { name = 'K', compFreqFact = 1, components = { { name = 'HC', "
                             "proportion = 100, freqFact = 1e14 } }, data = { HC = { { 200, 50 }, { 210, 50 } } } } }\n";
    QTest::newRow("missing file") << QByteArray() << "O arquivo não pode ser lido.";
    QTest::newRow("syntax error") << QByteArray("kinectics = {") << "unexpected symbol near '<eof>'";
    QTest::newRow("os.exit") << QByteArray("os.exit(1)\n") << "os";
    QTest::newRow("endless loop") << QByteArray("while true do end\n") << "Script interrompido";
    QTest::newRow("no models table") << good << "Tabela kinectics não encontrada.";
    QTest::newRow("no templates table") << model << "Tabela kineticsTemplates não encontrada.";
    QTest::newRow("entry not a table") << QByteArray("kinectics = { 3 }\n") + good << "kinectics[1] não é uma tabela.";
    // The first model is sound: it is not imported either.
    QTest::newRow("second entry without name")
        << model.left(model.size() - 3) + ", { components = {} } }\n" + good
        << "kinectics[2] não contém campo 'name'.";
    QTest::newRow("negative proportion")
        << QByteArray("kinectics = { { name = 'K', components = { { name = 'HC', proportion = -1 } }, data = {} } }\n") + good
        << "kinectics[1][components][1] contém um valor no campo 'proportion' negativo.";
    QTest::newRow("frequency factor missing")
        << QByteArray("kinectics = { { name = 'K', compFreqFact = true, components = { { name = 'HC', proportion = 1 } }, "
                      "data = {} } }\n") + good
        << "kinectics[1][components][1]: campo 'freqFact' é obrigatório.";
    QTest::newRow("energies not sorted")
        << QByteArray("kinectics = { { name = 'K', components = { { name = 'HC', proportion = 1 } }, "
                      "data = { HC = { { 210, 50, 1e14 }, { 200, 50, 1e14 } } } } }\n") + good
        << "kinectics[1][data]: a tabela deve ser ordenada pelo parâmetro 1 (energia de ativação).";
    QTest::newRow("template component without name")
        << QByteArray("kinectics = {}\nkineticsTemplates = { { name = 'T', components = { { color = 'red' } } } }\n")
        << "kineticsTemplates[1][components][1] não contém campo 'name'.";
}

void TstBmiKinetics::brokenFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const QString file = m_dir.filePath(QStringLiteral("%1.lua").arg(QTest::currentDataTag()));
    if (!text.isEmpty()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    TstProject p;
    const QStringList before = p.state();
    QString error;
    QVERIFY(!bmiSetupProjectKinetics(p.project, &p.dm, file, nullptr, true, &error));
    QVERIFY2(error.startsWith(QStringLiteral("Importação ")), qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(p.state(), before);
    QVERIFY(!bmiKineticsLookup(p.project, QStringLiteral("K")));
}

QTEST_MAIN(TstBmiKinetics)
#include "tst_bmiKinetics.moc"
