// Kinetics library files: the writer's layout, texts and numbers that read back exactly, the
// readers' messages, and imports that change nothing unless the whole file is sound.
#include "bmiKinetics.h"
#include "bmiKineticsCommands.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmuSnapshot.h"
#include "pdmdbSQLite.h"
#include "pdmdbTestProject.h"
#include "pdmuUndoManager.h"
#include "zornaTestUnits.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include "hangGuard.h"

namespace {

// Project and the data manager that makes it, built afresh by each test so that nothing carries
// over between tests but the files in m_dir.
struct TstLib
{
    // The order of these two members matters: project's initialiser calls dm, so dm has to be
    // built first, and members are destroyed in reverse, so the project handle goes before its
    // manager.
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());

    // Tests take this list before and after a call and compare the two, which shows whether the
    // project was altered; text() sees just what the writer puts into a library file.
    QStringList state() { return pdmuSnapshot(&dm, project); }

    // The library as the writer would save it, with no file involved. A failed export comes back
    // as text too, so that a QCOMPARE against the expected library prints the reason.
    QString text()
    {
        QString out, error;
        if (!BmiKinetics::exportText(project, &out, &error))
            return QStringLiteral("export failed: ") + error;
        return out;
    }

    // A model written straight through the store.
    BmiKineticsModelPtr model(const QString &name, const BmiKineticsFieldValues &desc, bool perComponent,
                              const QList<BmiKineticsCompInfo> &comps, const BmiKineticsDataTables &tables)
    {
        QString error;
        // The order is create, add to the project, then open: openKinetics looks the model up in
        // the project by name, so the group must already be there.
        const PdmSharedCurveGroup group = BmiKinetics::createKineticsGroup(&dm, name, &error);
        BmiKinetics::addKineticsGroup(project, group);
        const BmiKineticsModelPtr m = BmiKinetics::openKinetics(project, name);
        for (auto it = desc.cbegin(); it != desc.cend(); ++it)
            m->setDescField(it.key(), it.value());
        // Fixed here because the callers have no parameter for it; the field therefore has the
        // same value in each model this helper builds.
        m->setOtherField(BmiKinetics::HydrogenIndex, 612.5);
        m->setOtherField(BmiKinetics::CompFreqFact, perComponent);
        // The writer takes a model and a template and fills the one that is set. Here the template
        // pointer is empty; addTemplate passes an empty model instead.
        bmiKineticsWriteComponents(m, BmiKineticsTemplatePtr(), comps);
        // The component list written above holds name, colour, proportion and factor; the energy
        // rows live in one curve group per component, placed under the model's group. A component
        // with no entry in tables gets an empty table, since value() returns a default one.
        for (const BmiKineticsCompInfo &c : comps) {
            const PdmSharedCurveGroup cg = BmiKinetics::createComponentGroup(&dm, name, c.name, &error);
            BmiKinetics::addComponentGroup(project, group, cg);
            bmiKineticsWriteTable(cg, tables.value(c.name));
        }
        return m;
    }

    void addTemplate(const QString &name, const QList<BmiKineticsCompInfo> &comps)
    {
        QString error;
        // The new group goes straight into the project because the next line finds it again by
        // name.
        BmiKinetics::addTemplateGroup(project, BmiKinetics::createTemplateGroup(&dm, name, &error));
        bmiKineticsWriteComponents(BmiKineticsModelPtr(), BmiKinetics::openTemplate(project, name), comps);
    }

    // The common starting project: one model, one template. The values are picked to strain the
    // writer: accents, an ampersand, a line break in the description, a fractional energy (210.5)
    // and a factor with nine digits (1.23456789e15). The model has its factors in the rows, so its
    // components carry -99999, the value that perComponentFlag expects for a factor not in use.
    // goldenFile compares this project with a stored file, so a change here needs a new reference
    // as well.
    void oneOfEach()
    {
        model(QStringLiteral("Tipo II"),
              {{BmiKinetics::Reference, "Pepper & Corvi (1995)"},
               {BmiKinetics::Type, "II"},
               {BmiKinetics::Age, "Aptiano"},
               {BmiKinetics::Formation, "Lagoa Feia"},
               {BmiKinetics::Basin, "Campos"},
               {BmiKinetics::Description, "Duas linhas:\nfim."}},
              false, {{"Óleo", "#ff0000", 70, -99999}, {"Gás", "#0000ff", 30, -99999}},
              {{"Óleo", {{200, {40, 1e14}}, {210.5, {60, 2.5e14}}}}, {"Gás", {{220, {100, 1.23456789e15}}}}});
        addTemplate(QStringLiteral("Duas frações"), {{"Óleo", "#ff0000", -99999, -99999}, {"Gás", "#0000ff", -99999, -99999}});
    }
};

// Puts the bytes down unchanged and returns the full path. WriteOnly empties an earlier file of
// the same name, which lets data rows share one name, and the QFile destructor flushes and closes
// on return, so the caller can import at once.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &body)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(body);
    return path;
}

const QByteArray kModelHead = "kineticsTemplates = {}\nkinectics = {\n  { name = 'K', compFreqFact = 0,\n";

} // namespace

// Qt Test runs the private slots in the order declared here, initTestCase first, and calls a slot
// ending in _data before the test of the same name to fill its rows. The tests share just m_dir,
// each with file names of its own.
class TstBmiKineticsFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void emptyLibrary();
    void goldenFile();
    void roundTrip_data();
    void roundTrip();
    void readerMessages_data();
    void readerMessages();
    void colours();
    void perComponentFlag_data();
    void perComponentFlag();
    void failingImportChangesNothing();
    void hostileFiles_data();
    void hostileFiles();
    void onlyTemplatesDefined();
    void replaceInPlace();
    void importIsOneUndoStep();
    void exportReplacesWholeFile();
    void failedLoadKeepsOldFile();
    void fileOverTheCapRefusedUnread();

private:
    // Lives as long as the test object and is removed with its contents when that is destroyed.
    QTemporaryDir m_dir;
};

// Runs before the other slots; if a check fails here Qt Test skips the rest, so they can count on
// the units and on a usable directory.
void TstBmiKineticsFiles::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
}

// An empty project still has to write both tables, because the reader refuses a file that lacks
// either one. The export is therefore imported again and must be accepted without altering the
// project.
void TstBmiKineticsFiles::emptyLibrary()
{
    TstLib lib;
    const QString rule(45, QLatin1Char('-'));
    const QString expected = rule + "\n-- Arquivo gerado automaticamente\n" + rule +
                             "\n\nkineticsTemplates = {\n}\n\nkinectics = {\n}\n\n";
    QCOMPARE(lib.text(), expected);
    const QString path = m_dir.filePath(QStringLiteral("empty.lua"));
    QString error;
    QVERIFY2(BmiKinetics::exportFile(lib.project, path, &error), qPrintable(error));
    const QStringList before = lib.state();
    QVERIFY2(BmiKinetics::importFile(&lib.dm, lib.project, path, &error), qPrintable(error));
    QCOMPARE(lib.state(), before);
}

// The layout reference: one model with two components and one template.
void TstBmiKineticsFiles::goldenFile()
{
    TstLib lib;
    lib.oneOfEach();
    const QString path = m_dir.filePath(QStringLiteral("one.lua"));
    QString error;
    QVERIFY2(BmiKinetics::exportFile(lib.project, path, &error), qPrintable(error));
    // Set the variable to a path to get a fresh reference. The copy is made before the comparison,
    // so it is there even when the test then fails. QFile::copy does not overwrite: an existing
    // file at that path stays as it is.
    if (qEnvironmentVariableIsSet("ZORNA_WRITE_GOLDEN"))
        QFile::copy(path, qEnvironmentVariable("ZORNA_WRITE_GOLDEN"));
    QFile written(path), golden(QStringLiteral(ZORNA_TEST_DATA "/kinetics/oneModelOneTemplate.lua"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    // Both files are opened without the Text flag, so line ends are compared as bytes too.
    const QList<QByteArray> got = written.readAll().split('\n');
    const QList<QByteArray> want = golden.readAll().split('\n');
    // Comparing line by line makes a failure name the first line that differs, counted from 1.
    // qMin keeps at() in range when the lengths differ; the size check after the loop then catches
    // lines missing or added at the end.
    for (int i = 0; i < qMin(got.size(), want.size()); ++i)
        QVERIFY2(got.at(i) == want.at(i), qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(QString::fromUtf8(got.at(i)))));
    QCOMPARE(got.size(), want.size());
}

void TstBmiKineticsFiles::roundTrip_data()
{
    // The name column serves as model name, as its Reference field and as template name, so each
    // text passes through several places of the file.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("description");
    QTest::addColumn<double>("energy");
    QTest::newRow("plain") << "K" << "C" << "text" << 200.0;
    QTest::newRow("single quote") << "K'1" << "it's" << "o'" << 200.0;
    QTest::newRow("backslash") << "K\\1" << "C\\" << "a\\b" << 200.0;
    QTest::newRow("line break") << "K\n1" << "C\nD" << "a\nb" << 200.0;
    // In Lua a long string [[...]] ends at the first ]], and [=[...]=] at the first ]=]. This text
    // holds both, so neither form could carry it unchanged.
    QTest::newRow("closing brackets") << "K]]1" << "C]]" << "end ]] and ]=] and ]" << 200.0;
    // Lua drops a line break that directly follows an opening long bracket, so a writer has to
    // take care to keep this one.
    QTest::newRow("leading line break") << "K" << "C" << "\nstarts on a new line" << 200.0;
    // Lua turns a raw \r\n inside a long string into a single \n; the carriage returns come back
    // only if they are written in another way.
    QTest::newRow("carriage return") << "K" << "C" << "a\r\nb\r" << 200.0;
    // Put between quotes or brackets as they are, these texts would close the string and call
    // os.exit. They have to come back as plain text.
    QTest::newRow("code in a name") << "x', os.exit(1), '" << "]] os.exit(1) --" << "]] os.exit(1) --[[" << 200.0;
    // Six digits would make these two energies equal and the file unreadable.
    QTest::newRow("close energies") << "K" << "C" << "" << 215.0001;
}

void TstBmiKineticsFiles::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, component);
    QFETCH(QString, description);
    QFETCH(double, energy);
    TstLib lib;
    // Two rows 0.0003 apart, one with 1.0 / 3, which no short decimal gives exactly. For the last
    // data row the energies are 215.0001 and 215.0004: six digits turn both into 215, and the
    // reader refuses energies that do not increase.
    lib.model(name, {{BmiKinetics::Reference, name}, {BmiKinetics::Description, description}}, false,
              {{component, "#123456", 100, -99999}},
              {{component, {{energy, {50, 1.0 / 3}}, {energy + 0.0003, {50, 2.5e14}}}}});
    lib.addTemplate(name, {{component, "#abcdef", -99999, -99999}});
    const QString path = m_dir.filePath(QStringLiteral("round.lua"));
    QString error;
    QVERIFY2(BmiKinetics::exportFile(lib.project, path, &error), qPrintable(error));
    // The import goes into a second project with its own manager, so what is read back can come
    // from the file alone.
    TstLib other;
    QVERIFY2(BmiKinetics::importFile(&other.dm, other.project, path, &error), qPrintable(error));
    const BmiKineticsModelPtr read = BmiKinetics::openKinetics(other.project, name);
    // Stops the test here if the name was not found; the next lines use the pointer.
    QVERIFY(read);
    QCOMPARE(read->descField(BmiKinetics::Description).toString(), description);
    QCOMPARE(read->descField(BmiKinetics::Reference).toString(), name);
    QCOMPARE(BmiKinetics::dataTables(read), BmiKinetics::dataTables(BmiKinetics::openKinetics(lib.project, name)));
    QCOMPARE(BmiKinetics::components(BmiKinetics::openTemplate(other.project, name)).value(0).name, component);
    // Writing the imported project again must give the same text. This covers what the checks
    // above leave out, such as colours and component proportions.
    QCOMPARE(other.text(), lib.text());
}

void TstBmiKineticsFiles::readerMessages_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    // The two headings tell which half of the file was refused. They contain the file name, so
    // readerMessages has to write its file as msg.lua.
    const QString k = QStringLiteral("Importação das cinéticas do arquivo msg.lua:\n");
    const QString t = QStringLiteral("Importação dos templates de cinéticas do arquivo msg.lua:\n");
    // Put before the kinetics rows so that the templates table is present and the fault in the row
    // is the one reported.
    const QByteArray good = "kineticsTemplates = {}\n";
    // Both tables are missing here, yet the message names kinectics: the kinetics half is reported
    // first.
    QTest::newRow("no kinetics table") << QByteArray("x = 1") << k + "Tabela kinectics não encontrada.";
    QTest::newRow("no templates table") << QByteArray("kinectics = {}") << t + "Tabela kineticsTemplates não encontrada.";
    QTest::newRow("entry not a table") << good + "kinectics = { 5 }" << k + "kinectics[1] não é uma tabela.";
    QTest::newRow("entry without name") << good + "kinectics = { { name = '' } }" << k + "kinectics[1] não contém campo 'name'.";
    QTest::newRow("name with separator")
        << good + "kinectics = { { name = 'a;b' } }" << k + "kinectics[1]: O nome \"a;b\" não pode conter ';'.";
    // Compare the row with an empty name: '' counts as a missing field, while two blanks pass that
    // check and are refused as an empty name.
    QTest::newRow("blank name") << good + "kinectics = { { name = '  ' } }" << k + "kinectics[1]: O nome não pode ser vazio.";
    QTest::newRow("components not a table")
        << good + "kinectics = { { name = 'K' } }" << k + "kinectics[1][components] não é uma tabela.";
    QTest::newRow("component not a table")
        << good + "kinectics = { { name = 'K', components = { 1 } } }" << k + "kinectics[1][components][1] não é uma tabela.";
    QTest::newRow("component without name")
        << good + "kinectics = { { name = 'K', components = { {} } } }"
        << k + "kinectics[1][components][1] não contém campo 'name'.";
    QTest::newRow("component name with separator")
        << good + "kinectics = { { name = 'K', components = { { name = ';' } } } }"
        << k + "kinectics[1][components][1]: O nome \";\" não pode conter ';'.";
    QTest::newRow("no proportion")
        << good + "kinectics = { { name = 'K', components = { { name = 'C' } } } }"
        << k + "kinectics[1][components][1] não contém campo 'proportion'.";
    QTest::newRow("negative proportion")
        << good + "kinectics = { { name = 'K', components = { { name = 'C', proportion = -1 } } } }"
        << k + "kinectics[1][components][1] contém um valor no campo 'proportion' negativo.";
    // With compFreqFact on, the factor belongs to the component, so its absence is reported there
    // and before the data table, also absent in this row, is looked at.
    QTest::newRow("freqFact required")
        << good + "kinectics = { { name = 'K', compFreqFact = true, components = { { name = 'C', proportion = 1 } } } }"
        << k + "kinectics[1][components][1]: campo 'freqFact' é obrigatório.";
    // The position in the message is that of the repeat, components[2], not of the first 'C'.
    QTest::newRow("duplicate component")
        << good + "kinectics = { { name = 'K', components = { { name = 'C', proportion = 1 }, { name = 'C', proportion = 2 } } } }"
        << k + "kinectics[1][components][2]: o componente 'C' está repetido.";
    QTest::newRow("data not a table")
        << good + "kinectics = { { name = 'K', components = { { name = 'C', proportion = 1 } } } }"
        << k + "kinectics[1][data] não é uma tabela.";
    // Equal energies, 100 and 100, are refused as well: each row must be strictly above the one
    // before.
    QTest::newRow("energies not increasing")
        << good + "kinectics = { { name = 'K', components = { { name = 'C', proportion = 1 } }, data = { C = { {100, 1, 1}, {100, 2, 1} } } } }"
        << k + "kinectics[1][data]: a tabela deve ser ordenada pelo parâmetro 1 (energia de ativação).";
    // The counterpart of the row on freqFact: compFreqFact is absent, so each data row has to
    // bring its own factor as third value, and {100, 1} has none.
    QTest::newRow("third value required")
        << good + "kinectics = { { name = 'K', components = { { name = 'C', proportion = 1 } }, data = { C = { {100, 1} } } } }"
        << k + "kinectics[1][data]: parâmetro 3 (fator de frequência) é obrigado pois não foi setado no componente.";
    // The first row is complete, so the message points to row 2 of 'C', where {110} has an energy
    // and no proportion.
    QTest::newRow("short row")
        << good + "kinectics = { { name = 'K', components = { { name = 'C', proportion = 1 } }, data = { C = { {100, 1, 1}, {110} } } } }"
        << k + "kinectics[1][data]['C'][2] não é uma linha com energia e proporção.";
    QTest::newRow("row not a table")
        << good + "kinectics = { { name = 'K', components = { { name = 'C', proportion = 1 } }, data = { C = { 7 } } } }"
        << k + "kinectics[1][data]['C'][1] não é uma linha com energia e proporção.";
    QTest::newRow("energy not a number")
        << good + "kinectics = { { name = 'K', components = { { name = 'C', proportion = 1 } }, data = { C = { {'x', 1, 1} } } } }"
        << k + "kinectics[1][data]['C'][1]: valor não numérico.";
    // Entry A is valid with empty components and data, so the reader gets to B and reports it as
    // kinectics[2]; positions count from 1 as in Lua.
    QTest::newRow("second entry fails")
        << good + "kinectics = { { name = 'A', components = {}, data = {} }, { name = 'B', components = { { name = 'C', proportion = -2 } } } }"
        << k + "kinectics[2][components][1] contém um valor no campo 'proportion' negativo.";
    // From here on the kinetics table is present and empty, which is accepted, so the failure
    // comes from the templates and carries their heading.
    QTest::newRow("template entry not a table")
        << QByteArray("kinectics = {}\nkineticsTemplates = { 'x' }") << t + "kineticsTemplates[1] não é uma tabela.";
    QTest::newRow("template without name")
        << QByteArray("kinectics = {}\nkineticsTemplates = { {} }") << t + "kineticsTemplates[1] não contém campo 'name'.";
    QTest::newRow("template components not a table")
        << QByteArray("kinectics = {}\nkineticsTemplates = { { name = 'T' } }")
        << t + "kineticsTemplates[1][components] não é uma tabela.";
    QTest::newRow("template component not a table")
        << QByteArray("kinectics = {}\nkineticsTemplates = { { name = 'T', components = { true } } }")
        << t + "kineticsTemplates[1][components][1] não é uma tabela.";
    QTest::newRow("template component without name")
        << QByteArray("kinectics = {}\nkineticsTemplates = { { name = 'T', components = { { color = 'red' } } } }")
        << t + "kineticsTemplates[1][components][1] não contém campo 'name'.";
}

// Each refused file gives its message, %1 the file's base name, and changes nothing.
void TstBmiKineticsFiles::readerMessages()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    TstLib lib;
    // Starting from a filled project lets the snapshots show a lost or altered item as well as an
    // added one.
    lib.oneOfEach();
    const QStringList before = lib.state();
    const QString path = writeFile(m_dir, QStringLiteral("msg.lua"), body);
    QString error;
    QVERIFY(!BmiKinetics::importFile(&lib.dm, lib.project, path, &error));
    QCOMPARE(error, message);
    QCOMPARE(lib.state(), before);
}

// Colours are normalised on reading: the name 'red' becomes #ff0000 and '#ABCDEF' turns to lower
// case. A missing colour and an unknown name both end as #a0a0a4 instead of failing the import.
// The list also checks that components keep the order of the file.
void TstBmiKineticsFiles::colours()
{
    TstLib lib;
    const QString path = writeFile(m_dir, QStringLiteral("colours.lua"),
                                   "kinectics = {}\nkineticsTemplates = { { name = 'T', components = {"
                                   " { name = 'a', color = 'red' }, { name = 'b' }, { name = 'c', color = 'nocolour' },"
                                   " { name = 'd', color = '#ABCDEF' } } } }");
    QString error;
    QVERIFY2(BmiKinetics::importFile(&lib.dm, lib.project, path, &error), qPrintable(error));
    QStringList colours;
    for (const BmiKineticsCompInfo &c : BmiKinetics::components(BmiKinetics::openTemplate(lib.project, "T")))
        colours << c.color;
    QCOMPARE(colours, (QStringList{"#ff0000", "#a0a0a4", "#a0a0a4", "#abcdef"}));
}

void TstBmiKineticsFiles::perComponentFlag_data()
{
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<bool>("perComponent");
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("1") << QByteArray("1") << true;
    // The writer writes 0 for false; Lua would count 0 as true.
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("false") << QByteArray("false") << false;
    // The flag is pasted into the Lua source as it stands. A field set to nil in a table
    // constructor is the same as one left out, so this row tests the absent field.
    QTest::newRow("absent") << QByteArray("nil") << false;
}

// With the frequency factor per component two-value rows take the component's factor; without
// it they need their own.
void TstBmiKineticsFiles::perComponentFlag()
{
    QFETCH(QByteArray, flag);
    QFETCH(bool, perComponent);
    TstLib lib;
    // The component's factor (5e13) differs from those in the rows (1e10 and 2e10), so the value
    // read back shows which one was used.
    const QString path = writeFile(m_dir, QStringLiteral("flag.lua"),
                                   "kineticsTemplates = {}\nkinectics = { { name = 'K', compFreqFact = " + flag +
                                       ", components = { { name = 'C', proportion = 100, freqFact = 5e13 } },"
                                       " data = { C = { { 200, 40, 1e10 }, { 210, 60, 2e10 } } } } }");
    QString error;
    QVERIFY2(BmiKinetics::importFile(&lib.dm, lib.project, path, &error), qPrintable(error));
    const BmiKineticsModelPtr m = BmiKinetics::openKinetics(lib.project, "K");
    QCOMPARE(m->otherField(BmiKinetics::CompFreqFact).toBool(), perComponent);
    const BmiKineticsDataTable table = BmiKinetics::dataTables(m).value("C");
    // With the flag on, the third value of the row gives way to the component's 5e13; with it off,
    // the row at 210 keeps its own 2e10.
    QCOMPARE(table.value(210).freqFact, perComponent ? 5e13 : 2e10);
    // With the flag off, the component's freqFact in the file is not kept: -99999 stands for no
    // factor, although the file gives 5e13.
    QCOMPARE(BmiKinetics::components(m).value(0).freqFact, perComponent ? 5e13 : -99999.0);
    // What the writer writes reads back the same.
    const QString again = m_dir.filePath(QStringLiteral("flag2.lua"));
    QVERIFY(BmiKinetics::exportFile(lib.project, again, &error));
    TstLib other;
    QVERIFY2(BmiKinetics::importFile(&other.dm, other.project, again, &error), qPrintable(error));
    QCOMPARE(other.text(), lib.text());
}

// An import that fails at its second entry leaves the project and the undo stack as they were,
// though the first entry would replace an existing model.
void TstBmiKineticsFiles::failingImportChangesNothing()
{
    TstLib lib;
    lib.oneOfEach();
    PdmuUndoStack stack;
    const QStringList before = lib.state();
    // The first entry is valid and would empty 'Tipo II'. The second has no compFreqFact and a row
    // {1, 1} without a third value, so it is refused. An importer that applied entries as it read
    // them would already have changed the model by then.
    const QString path = writeFile(m_dir, QStringLiteral("second.lua"),
                                   "kineticsTemplates = {}\nkinectics = {"
                                   " { name = 'Tipo II', components = {}, data = {} },"
                                   " { name = 'B', components = { { name = 'C', proportion = 1 } }, data = { C = { {1, 1} } } } }");
    auto *step = new PdmuUndoCommand(QStringLiteral("Importação"));
    QString error;
    QVERIFY(!BmiKinetics::importFile(&lib.dm, lib.project, path, &error, 3, step));
    QVERIFY(error.contains(QStringLiteral("kinectics[2][data]")));
    // The caller's command must stay empty, so that no part of the refused import could be run
    // through it later.
    QCOMPARE(step->childCount(), 0);
    // The command was never pushed to a stack, so it still belongs to this test.
    delete step;
    QCOMPARE(stack.count(), 0);
    QCOMPARE(lib.state(), before);
}

void TstBmiKineticsFiles::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("body");
    // A text the error must contain, mostly the name the script tried to use. An empty one leaves
    // the reason open.
    QTest::addColumn<QString>("part");
    // Had the call worked, the script would define kinectics and the import would fail later, on
    // the absent kineticsTemplates and under the templates heading. hostileFiles demands the
    // kinetics heading, so that case would not pass unnoticed.
    QTest::newRow("dofile") << QByteArray("dofile('/etc/passwd')\nkinectics = {}") << "dofile";
    QTest::newRow("io.open") << QByteArray("io.open('/tmp/x', 'w')\nkinectics = {}") << "io";
    QTest::newRow("os.execute") << QByteArray("os.execute('touch /tmp/zorna_kinetics_evil')\nkinectics = {}") << "os";
    // Allocates nothing, so it is the limit on instructions that has to end it.
    QTest::newRow("endless loop") << QByteArray("while true do end") << "instruções excedido";
    // The string doubles each round: 28 rounds from one byte make 268435456 bytes, the memory cap
    // named in fileOverTheCapRefusedUnread. So few steps leave the memory limit, not the
    // instruction count, to stop it.
    QTest::newRow("1 GB string") << QByteArray("local s = 'x' while true do s = s .. s end") << "limite de memória";
    QTest::newRow("loadstring") << QByteArray("loadstring('x = 1')()\nkinectics = {}") << "loadstring";
    QTest::newRow("setmetatable") << QByteArray("setmetatable({}, {})\nkinectics = {}") << "setmetatable";
    QTest::newRow("collectgarbage") << QByteArray("collectgarbage('stop')\nkinectics = {}") << "collectgarbage";
    QTest::newRow("require") << QByteArray("require('os')\nkinectics = {}") << "require";
    // The length is given because the body contains zero bytes; without it QByteArray would end at
    // the first one and hold 5 bytes instead of 12.
    QTest::newRow("bytecode") << QByteArray("\x1bLuaQ\x00\x01\x04\x08\x04\x08\x00", 12) << "";
}

// Library files come from other people: they run with data only, within a budget.
void TstBmiKineticsFiles::hostileFiles()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, part);
    TstLib lib;
    lib.oneOfEach();
    const QStringList before = lib.state();
    const QString path = writeFile(m_dir, QStringLiteral("evil.lua"), body);
    QString error;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!BmiKinetics::importFile(&lib.dm, lib.project, path, &error));
    // A refusal is not enough: it must also come within the time guard, which matters for the two
    // rows that loop.
    QVERIFY2(timer.elapsed() < kTstHangGuardMs, qPrintable(QString::number(timer.elapsed())));
    QVERIFY2(error.startsWith(QStringLiteral("Importação das cinéticas do arquivo evil.lua:\n")), qPrintable(error));
    // The heading with its line break is 46 characters long, so more than 50 means that some
    // reason follows it. For the row with an empty part this is the sole check on the reason.
    QVERIFY2(error.size() > 50, qPrintable(error));
    if (!part.isEmpty())
        QVERIFY2(error.contains(part), qPrintable(error));
    QCOMPARE(lib.state(), before);
    // The file that the os.execute row would create if its command ran.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/zorna_kinetics_evil")));
}

// Without a further argument the import wants both tables, so a missing kinectics refuses the file
// and its valid template is not added. Asked for Templates alone, the same file is accepted and
// the missing table does not matter.
void TstBmiKineticsFiles::onlyTemplatesDefined()
{
    TstLib lib;
    const QString path = writeFile(m_dir, QStringLiteral("t.lua"), "kineticsTemplates = { { name = 'T', components = {} } }");
    QString error;
    QVERIFY(!BmiKinetics::importFile(&lib.dm, lib.project, path, &error));
    QCOMPARE(error, QStringLiteral("Importação das cinéticas do arquivo t.lua:\nTabela kinectics não encontrada."));
    QVERIFY(BmiKinetics::templateNames(lib.project).isEmpty());
    QVERIFY2(BmiKinetics::importFile(&lib.dm, lib.project, path, &error, BmiKinetics::Templates), qPrintable(error));
    QCOMPARE(BmiKinetics::templateNames(lib.project), QStringList{"T"});
}

// Importing a project's own export replaces each item in place: the same groups and ids; a
// component that the file lacks keeps its group but leaves the component table.
void TstBmiKineticsFiles::replaceInPlace()
{
    TstLib lib;
    lib.oneOfEach();
    const QString path = m_dir.filePath(QStringLiteral("own.lua"));
    QString error;
    QVERIFY(BmiKinetics::exportFile(lib.project, path, &error));
    const QString text = lib.text();
    // Ids are compared, not just names: a replacement that removed and recreated a group could
    // keep the name and the text but not the id.
    const QList<PdmId> ids = BmiKinetics::kineticsIds(lib.project);
    const QList<PdmId> templateIds = BmiKinetics::templateIds(lib.project);
    // Held across both imports so that the last checks can tell whether this very group is still
    // in the model.
    const PdmSharedCurveGroup gas = BmiKinetics::openKinetics(lib.project, "Tipo II")->component("Gás")->group;
    QVERIFY2(BmiKinetics::importFile(&lib.dm, lib.project, path, &error), qPrintable(error));
    QCOMPARE(BmiKinetics::kineticsIds(lib.project), ids);
    QCOMPARE(BmiKinetics::templateIds(lib.project), templateIds);
    QCOMPARE(lib.text(), text);
    // The same model without 'Gás', which is one of its components at this point.
    const QString less = writeFile(m_dir, QStringLiteral("less.lua"),
                                   "kineticsTemplates = {}\nkinectics = { { name = 'Tipo II', components = {"
                                   " { name = 'Óleo', proportion = 100, color = 'red' } }, data = { ['Óleo'] = { {1, 100, 1} } } } }");
    QVERIFY2(BmiKinetics::importFile(&lib.dm, lib.project, less, &error), qPrintable(error));
    const BmiKineticsModelPtr m = BmiKinetics::openKinetics(lib.project, "Tipo II");
    // Two views of the model differ from here on: the component table lists 'Óleo' alone, while
    // the groups under the model still include 'Gás' with the group it had before.
    QCOMPARE(BmiKinetics::components(m).size(), 1);
    QCOMPARE(m->component("Gás")->group, gas);
    QCOMPARE(BmiKinetics::kineticsNames(m->group), (QStringList{"Óleo", "Gás"}));
}

// With a parent command the import is one undo step: undo gives the project back as it was,
// redo the imported state.
void TstBmiKineticsFiles::importIsOneUndoStep()
{
    TstLib lib;
    lib.oneOfEach();
    // Declared after lib, so it is destroyed first, while the project its commands work on still
    // exists.
    PdmuUndoStack stack;
    const QStringList before = lib.state();
    const QString beforeText = lib.text();
    // Both halves hold one item to replace and one to add, so that undo has to restore old
    // contents and also take new items away.
    const QString path = writeFile(m_dir, QStringLiteral("undo.lua"),
                                   "kineticsTemplates = { { name = 'Duas frações', components = { { name = 'HC', color = 'green' } } },"
                                   " { name = 'Nova', components = {} } }\n"
                                   "kinectics = { { name = 'Tipo II', basin = 'Santos', components = {"
                                   " { name = 'Óleo', proportion = 100, color = 'red' } }, data = { ['Óleo'] = { {1, 100, 1} } } },"
                                   " { name = 'Nova K', components = { { name = 'X', proportion = 100 } }, data = { X = { {5, 100, 7} } } } }");
    auto *step = new PdmuUndoCommand(QStringLiteral("Importação"));
    QString error;
    QVERIFY2(BmiKinetics::importFile(&lib.dm, lib.project, path, &error, 3, step), qPrintable(error));
    // Given a parent command, the import just prepares the changes; the project stays the same
    // until push() carries them out.
    QCOMPARE(lib.text(), beforeText);
    stack.push(step);
    QCOMPARE(stack.count(), 1);
    const QString after = lib.text();
    // A replaced item keeps its place in the list and a new one comes after it.
    QCOMPARE(BmiKinetics::kineticsNames(lib.project), (QStringList{"Tipo II", "Nova K"}));
    QCOMPARE(BmiKinetics::templateNames(lib.project), (QStringList{"Duas frações", "Nova"}));
    // The row {5, 100, 7} is read as energy 5, proportion 100 and factor 7.
    QCOMPARE(BmiKinetics::dataTables(BmiKinetics::openKinetics(lib.project, "Nova K")).value("X").value(5).freqFact, 7.0);
    stack.undo();
    QCOMPARE(lib.text(), beforeText);
    // The snapshot is compared as well as the text, so that something left behind outside the
    // library text would show.
    QCOMPARE(lib.state(), before);
    stack.redo();
    QCOMPARE(lib.text(), after);
}

// The file is replaced only when the whole text is written; an unwritable place leaves it.
void TstBmiKineticsFiles::exportReplacesWholeFile()
{
    TstLib lib;
    lib.oneOfEach();
    QString error;
    // The directory 'none' is never created, so the file cannot be opened for writing.
    QVERIFY(!BmiKinetics::exportFile(lib.project, m_dir.filePath(QStringLiteral("none/x.lua")), &error));
    QCOMPARE(error, QStringLiteral("Erro ao abrir arquivo %1 para salvar cinéticas").arg(m_dir.filePath("none/x.lua")));
    const QString path = writeFile(m_dir, QStringLiteral("old.lua"), "old");
    QVERIFY(BmiKinetics::exportFile(lib.project, path, &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Checks that nothing of the old content remains and that the file holds the same text as
    // exportText gives, in UTF-8.
    QCOMPARE(QString::fromUtf8(file.readAll()), lib.text());
}

// A model whose table cannot be read from the project database: the export fails with the
// loading error before the file is touched, so the old library file stays whole.
void TstBmiKineticsFiles::failedLoadKeepsOldFile()
{
    const QString file = m_dir.filePath(QStringLiteral("lazy.zproj"));
    QString error;
    PdmId componentId;
    {
        // The inner block ends the first library's life before the file is opened again. db is
        // declared after lib and so closes first, while the manager it points to still exists.
        // Just the id leaves the block, as a plain value.
        TstLib lib;
        lib.oneOfEach();
        componentId = BmiKinetics::openKinetics(lib.project, "Tipo II")->component("Gás")->group->id();
        PdmDbSQLite db(file, &lib.dm);
        QVERIFY2(pdmdbSaveNew(db, lib.project, error), qPrintable(error));
    }
    PdmDataManager loaded;
    PdmDbSQLite db(file, &loaded);
    // The test depends on this load leaving the component's data in the database: the tables are
    // dropped afterwards and the export is the first to need them. For the same reason db stays in
    // scope to the end.
    const PdmSharedProject read = db.loadDatabase(true, error);
    QVERIFY2(read, qPrintable(error));
    QSqlDatabase connection = db.getConnection(error);
    // Drops the tables whose name contains the id of 'Gás'. tables() is called once, before the
    // loop starts, so dropping does not disturb the walk. The count guards the test itself: if no
    // name matched, the export would have nothing to fail on.
    int dropped = 0;
    for (const QString &table : connection.tables())
        if (table.contains(componentId.toString()) && QSqlQuery(connection).exec("DROP TABLE " + table))
            ++dropped;
    QVERIFY(dropped > 0);
    const QString path = writeFile(m_dir, QStringLiteral("keep.lua"), "kinectics = {} -- old library");
    // Emptied so that the check for a message below can be met just by the export.
    error.clear();
    QVERIFY(!BmiKinetics::exportFile(read, path, &error));
    QVERIFY(!error.isEmpty());
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("kinectics = {} -- old library"));
}

// A library file larger than the reader's memory cap (256 MB) is refused by its size, with the
// message of the import, before any of it is read; the project stays as it was.
void TstBmiKineticsFiles::fileOverTheCapRefusedUnread()
{
    TstLib lib;
    lib.oneOfEach();
    const QStringList before = lib.state();
    const QString path = m_dir.filePath(QStringLiteral("enorme.lua"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file starts as valid Lua and then opens a comment, so its beginning gives no ground for
    // refusal; its size does.
    file.write("kinectics = {}\n--");
    // Sparse: three gigabytes that take no room on disk.
    const qint64 size = qint64(3) << 30;
    // 3 * 2^30 is 3221225472 bytes, twelve times the cap of 268435456 and beyond a 32-bit int,
    // hence the qint64 before the shift. resize() extends the file past the few bytes written
    // above.
    QVERIFY(file.resize(size));
    file.close();
    QString error;
    QVERIFY(!BmiKinetics::importFile(&lib.dm, lib.project, path, &error));
    // The message carries the full path and the exact size, while its heading has just the file
    // name.
    QCOMPARE(error, QStringLiteral("Importação das cinéticas do arquivo enorme.lua:\nO arquivo %1 tem %2 bytes, mais do "
                                   "que o limite de memória do ambiente Lua (268435456 bytes), e não foi lido.")
                        .arg(path)
                        .arg(size));
    QCOMPARE(lib.state(), before);
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include has to follow
// the class, because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstBmiKineticsFiles)
#include "tst_bmiKineticsFiles.moc"
