// The default well-display templates of the configuration folder: a new project registers all
// ten, the template header reader reads each one's name and description, and each opens a
// multi-well display whose log tracks find their curves by the catalogue's semantics; on a well
// with only a gamma ray, every template still opens with all its tracks.
#include "englishSession.h"
#include "projectTreeFixture.h"

#include "displayViewerMultiWellWidget.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTrack.h"
#include "templateHeaderReader.h"
#include "templateListModel.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "sgAxe.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "settingsSandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const char *const kDefaultTemplates[] = {
    "topFormationDisplayTemplate.lua",   "signatureDisplayTemplate.lua",   "completionLogDisplayTemplate.lua",
    "coreDisplayTemplate.lua",           "densityNeutronDisplayTemplate.lua", "lithologyDisplayTemplate.lua",
    "resistivitySonicDisplayTemplate.lua", "geochemistry.lua",             "stratigraphyAndGeochemistry.lua",
    "templateResultPetrophysicalanalysis.lua"};

// The curves of the full well: mnemonic, catalogue semantic and unit. The well names each one
// with a suffix, so a template finds it by its semantic only.
struct TstCurveSpec
{
    const char *name;
    const char *semantic;
    const char *unit;
};
const TstCurveSpec kFullWellCurves[] = {
    {"GR", "gammaray", "gAPI"},          {"SP", "spontaneouspotential", "mV"},
    {"CALI", "caliper", "in"},           {"BS", "bitsize", "in"},
    {"ILD", "deepresistivity", "ohm.m"}, {"ILM", "mediumresistivity", "ohm.m"},
    {"SFLU", "shallowresistivity", "ohm.m"}, {"MSFL", "microresistivity", "ohm.m"},
    {"RHOB", "density", "g/cm3"},        {"NPHI", "neutronporosity", "v/v"},
    {"DRHO", "bulk_density_correction", "g/cm3"}, {"PEF", "photoelectric_factor", "b/e"},
    {"DT", "sonic", "us/ft"},            {"DTS", "shearsonic", "us/ft"},
    {"PHI", "porosity", "v/v"},          {"PERM", "permeability", "mD"},
    {"TOC", "toc", "%"},                 {"S1", "s1", "mg/g"},
    {"S2", "s2", "mg/g"},                {"HI", "hi", "mg/g"},
    {"OI", "oi", "mg/g"},                {"TMAX", "tmax", "degC"},
    {"RO", "ro", "%"},                   {"VSH", "shalevolume", "v/v"},
    {"PHIE", "effectiveporosity", "v/v"}, {"SW", "saturation", "v/v"},
    {"PAYFLAG", "payflag", "1"},         {"NETPAY", "netpay", "m"}};
const char kSuffix[] = "_W";
} // namespace

class TstDefaultWellTemplates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void newProjectRegistersAllTen();
    void headersRead_data();
    void headersRead();
    void tracksFindTheirCurves_data();
    void tracksFindTheirCurves();
    void missingCurvesLeaveEmptyTracks_data();
    void missingCurvesLeaveEmptyTracks();

private:
    PdmSharedWell makeWell(const QString &name, bool full);
    // Each track as "LogTrack:GR+SP" (the curves it shows, suffix dropped) or its template name.
    // depthSpan: the master axis's limits, lowest first.
    QStringList shownTracks(const QString &file, const PdmSharedWell &well, QPair<double, double> *depthSpan = nullptr);

    std::unique_ptr<Project> m_project;
    PdmDataManager *m_dm = nullptr;
    PdmSharedProject m_root;
};

void TstDefaultWellTemplates::initTestCase()
{
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString message;
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    DisplayViewerMultiWellWidget::setMessageSink([](QWidget *, const QString &, const QString &) {});
}

void TstDefaultWellTemplates::cleanupTestCase()
{
    DisplayViewerMultiWellWidget::setMessageSink(DisplayViewerMultiWellWidget::MessageSink());
    PdmuUndoManager::instance()->clear();
    PdmClose();
}

void TstDefaultWellTemplates::init()
{
    m_project = std::make_unique<Project>(nullptr, nullptr);
    m_dm = m_project->dataManager();
    m_root = m_dm->createShared(new PdmProject(PdmId()));
    m_root->setName(QStringLiteral("Campo"));
    m_project->setProject(m_root);
    QString error;
    QVERIFY2(m_dm->semanticManager()->loadDefaultDatabase(false, &error), qPrintable(error));
}

void TstDefaultWellTemplates::cleanup()
{
    m_root.reset();
    m_project.reset();
    m_dm = nullptr;
    PdmuUndoManager::instance()->clear();
}

PdmSharedWell TstDefaultWellTemplates::makeWell(const QString &name, bool full)
{
    PdmSemanticManager *semantics = m_dm->semanticManager();
    const PdmSharedWell well = m_dm->createShared(new PdmWell(name));
    const PdmSharedCurveGroup run = projectTreeFixtureGroup(m_dm, well, QStringLiteral("RUN1"), PdmIndex::NumericKind,
                                                            1000, 1100, 1, semantics->semanticByTag("depth"));
    for (const TstCurveSpec &spec : kFullWellCurves) {
        const bool gammaRay = qstrcmp(spec.name, "GR") == 0;
        if (!full && !gammaRay)
            continue;
        auto *curve = new PdmNumericCurve(QString::fromLatin1(spec.name) + QLatin1String(kSuffix), m_dm);
        curve->setUnit(Unit(QString::fromLatin1(spec.unit)));
        const PdmSharedCurve shared = projectTreeFixtureCurve(m_dm, run, curve);
        const PdmSharedSemantic semantic = semantics->semanticByTag(QString::fromLatin1(spec.semantic));
        if (!semantic)
            qWarning("no semantic %s in the catalogue", spec.semantic);
        shared->setSemantic(semantic);
    }
    m_root->addWell(PdmWellHandle(well));
    return well;
}

QStringList TstDefaultWellTemplates::shownTracks(const QString &file, const PdmSharedWell &well,
                                                QPair<double, double> *depthSpan)
{
    const QString path = QStringLiteral(ZORNA_CONFIG_DIR "/") + file;
    DisplayViewerMultiWellWidget viewer(m_root, m_dm, m_project->imageManager(), nullptr, nullptr, path, {well}, {}, {},
                                        {}, {}, {});
    const QSharedPointer<PdmvMultiWellDisplay> display = viewer.multiWellDisplay();
    if (!display)
        return {QStringLiteral("no display")};
    if (depthSpan && display->masterAxe()) {
        double first = 0, last = 0;
        display->masterAxe()->limits(&first, &last);
        *depthSpan = qMakePair(qMin(first, last), qMax(first, last));
    }
    QStringList shown;
    for (const PdmvMultiWellDisplay::SharedTrack &track : display->trackListByTemplate(0, QString())) {
        auto *log = qobject_cast<PdmvLogTrack *>(track.data());
        if (!log) {
            shown << track->templateName();
            continue;
        }
        QStringList names;
        for (const PdmvCurveDim &entry : log->curveList()) {
            QString name = entry.curve->name();
            if (name.endsWith(QLatin1String(kSuffix)))
                name.chop(int(qstrlen(kSuffix)));
            names << name;
        }
        shown << QStringLiteral("LogTrack:") + names.join(QLatin1Char('+'));
    }
    return shown;
}

// A new project of an installation (the configuration folder copied into the program's folder)
// registers the ten files in the system location, where the template chooser looks.
void TstDefaultWellTemplates::newProjectRegistersAllTen()
{
    TestSettingsSandbox sandbox;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString app = dir.filePath(QStringLiteral("app"));
    QVERIFY(QDir().mkpath(app + QStringLiteral("/config")));
    QSet<QString> expected;
    for (const char *name : kDefaultTemplates) {
        const QString file = QString::fromLatin1(name);
        QVERIFY2(QFile::copy(QStringLiteral(ZORNA_CONFIG_DIR "/") + file, app + QStringLiteral("/config/") + file),
                 name);
        expected << file;
    }
    QSettings().setValue(QStringLiteral("userPath"), dir.filePath(QStringLiteral("user")));
    QSettings().setValue(QStringLiteral("createUserDir"), true);
    PdmfmAppFolders folders(app);
    folders.registerFileType(QStringLiteral("WellTemplate"), QStringLiteral("Template"), QStringLiteral("Templates"),
                             QString(), PdmfmAppFolders::ProjectLocation, QString());
    QString message;
    QVERIFY2(folders.findConfigDir(QStringLiteral("config"), message), qPrintable(message));
    QVERIFY2(folders.setupUserDir({}, message), qPrintable(message));
    PdmDataManager dm;
    PdmfmFileManager files(dm.createShared(new PdmProject()), &dm, &folders);
    QVERIFY2(files.setupComponent(true, dir.filePath(QStringLiteral("prj")), message), qPrintable(message));
    QSet<QString> listed;
    for (const QString &tag : files.files(PdmfmAppFolders::SystemLocation, {QStringLiteral("WellTemplate")}))
        listed << QFileInfo(files.filePath(tag)).fileName();
    QCOMPARE(listed, expected);

    // The chooser shows the shipped names and descriptions in the interface's language.
    const auto shown = [&files](int role) {
        TemplateListModel model(nullptr, &files);
        model.readTemplates(QStringLiteral("WellTemplate"), PdmfmAppFolders::SystemLocation, 0);
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, 0).data(role).toString();
        return texts;
    };
    QVERIFY(shown(TemplateListModel::NameRole).contains(QStringLiteral("Assinatura de perfis")));
    EnglishSession english;
    QVERIFY(english.count() > 0);
    const QStringList names = shown(TemplateListModel::NameRole);
    QVERIFY2(names.contains(QStringLiteral("Log signature")), qPrintable(names.join(QLatin1Char('|'))));
    QVERIFY2(names.contains(QStringLiteral("Formation tops")), qPrintable(names.join(QLatin1Char('|'))));
    QVERIFY2(!names.contains(QStringLiteral("Assinatura de perfis")), qPrintable(names.join(QLatin1Char('|'))));
    QVERIFY(shown(TemplateListModel::DescriptionRole)
                .contains(QStringLiteral("Gamma ray, lithology column and markers.")));
}

void TstDefaultWellTemplates::headersRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("group");
    enum { Geochemistry = 1, Petrophysical = 2, Stratigraphy = 4 };
    QTest::newRow("top formation") << "topFormationDisplayTemplate.lua" << "Topos de formação" << int(Stratigraphy);
    QTest::newRow("signature") << "signatureDisplayTemplate.lua" << "Assinatura de perfis" << int(Petrophysical);
    QTest::newRow("completion") << "completionLogDisplayTemplate.lua" << "Perfil de completação" << int(Petrophysical);
    QTest::newRow("core") << "coreDisplayTemplate.lua" << "Testemunho" << int(Petrophysical);
    QTest::newRow("density-neutron") << "densityNeutronDisplayTemplate.lua" << "Densidade-nêutron" << int(Petrophysical);
    QTest::newRow("lithology") << "lithologyDisplayTemplate.lua" << "Litologia" << int(Stratigraphy);
    QTest::newRow("resistivity-sonic") << "resistivitySonicDisplayTemplate.lua" << "Resistividade-sônico"
                                       << int(Petrophysical);
    QTest::newRow("geochemistry") << "geochemistry.lua" << "Geoquímica" << int(Geochemistry);
    QTest::newRow("stratigraphy and geochemistry") << "stratigraphyAndGeochemistry.lua" << "Estratigrafia e geoquímica"
                                                   << int(Geochemistry | Stratigraphy);
    QTest::newRow("petrophysical result") << "templateResultPetrophysicalanalysis.lua"
                                          << "Resultado da análise petrofísica" << int(Petrophysical);
}

// The chooser's reader gives each file its Portuguese name, a description and its groups.
void TstDefaultWellTemplates::headersRead()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(int, group);
    const QString path = QStringLiteral(ZORNA_CONFIG_DIR "/") + file;
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    TemplateHeaderReader::Header header;
    QString error;
    QVERIFY2(TemplateHeaderReader::read(path, &header, &error), qPrintable(error));
    QCOMPARE(header.templateName, name);
    QVERIFY(!header.description.trimmed().isEmpty());
    QCOMPARE(header.geochemistry, bool(group & 1));
    QCOMPARE(header.petrophysical, bool(group & 2));
    QCOMPARE(header.stratigraphy, bool(group & 4));
}

void TstDefaultWellTemplates::tracksFindTheirCurves_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("tracks");
    QTest::newRow("top formation") << "topFormationDisplayTemplate.lua"
                                   << QStringList{"DepthTrack", "LogTrack:GR+SP", "MarkerTrack", "LayerTrack"};
    QTest::newRow("signature") << "signatureDisplayTemplate.lua"
                               << QStringList{"DepthTrack", "LogTrack:GR+CALI", "LogTrack:ILD+ILM+SFLU",
                                              "LogTrack:RHOB+NPHI", "LogTrack:DT"};
    QTest::newRow("completion") << "completionLogDisplayTemplate.lua"
                                << QStringList{"DepthTrack", "LogTrack:GR+CALI+BS", "LogTrack:ILD+MSFL",
                                               "LogTrack:RHOB+NPHI", "LitoTrack", "MarkerTrack"};
    QTest::newRow("core") << "coreDisplayTemplate.lua"
                          << QStringList{"DepthTrack", "ImageTrack", "LogTrack:GR", "LogTrack:PHI", "LogTrack:PERM",
                                         "LitoTrack"};
    QTest::newRow("density-neutron") << "densityNeutronDisplayTemplate.lua"
                                     << QStringList{"DepthTrack", "LogTrack:GR+CALI", "LogTrack:RHOB+NPHI",
                                                    "LogTrack:DRHO+PEF"};
    QTest::newRow("lithology") << "lithologyDisplayTemplate.lua"
                               << QStringList{"DepthTrack", "LogTrack:GR", "LitoTrack", "MarkerTrack"};
    QTest::newRow("resistivity-sonic") << "resistivitySonicDisplayTemplate.lua"
                                       << QStringList{"DepthTrack", "LogTrack:GR+SP", "LogTrack:ILD+ILM+SFLU+MSFL",
                                                      "LogTrack:DT+DTS"};
    QTest::newRow("geochemistry") << "geochemistry.lua"
                                  << QStringList{"DepthTrack", "LogTrack:TOC", "LogTrack:S1+S2", "LogTrack:HI+OI",
                                                 "LogTrack:TMAX", "LogTrack:RO"};
    QTest::newRow("stratigraphy and geochemistry")
        << "stratigraphyAndGeochemistry.lua"
        << QStringList{"DepthTrack", "MarkerTrack", "LayerTrack", "LogTrack:GR", "LogTrack:TOC", "LogTrack:S2+HI",
                       "LogTrack:TMAX"};
    QTest::newRow("petrophysical result")
        << "templateResultPetrophysicalanalysis.lua"
        << QStringList{"DepthTrack", "LogTrack:GR", "LogTrack:ILD", "LogTrack:VSH", "LogTrack:PHIE", "LogTrack:SW",
                       "LogTrack:PAYFLAG", "LogTrack:NETPAY"};
}

// On a well whose curves carry the catalogue's semantics under other names, every log of each
// template finds its curve (the tags the templates give are the catalogue's), and the depth
// window is the well's (1000 to 1100 m), as the templates fix no depths.
void TstDefaultWellTemplates::tracksFindTheirCurves()
{
    QFETCH(QString, file);
    QFETCH(QStringList, tracks);
    QPair<double, double> span(0, 0);
    QCOMPARE(shownTracks(file, makeWell(QStringLiteral("COMPLETO"), true), &span), tracks);
    QVERIFY2(qAbs(span.first - 1000) < 1 && qAbs(span.second - 1100) < 1,
             qPrintable(QStringLiteral("%1 to %2").arg(span.first).arg(span.second)));
}

void TstDefaultWellTemplates::missingCurvesLeaveEmptyTracks_data()
{
    tracksFindTheirCurves_data();
}

// A well with only a gamma ray: each template opens with all its tracks, the logs it lacks
// leaving their tracks empty.
void TstDefaultWellTemplates::missingCurvesLeaveEmptyTracks()
{
    QFETCH(QString, file);
    QFETCH(QStringList, tracks);
    QStringList expected;
    for (const QString &track : std::as_const(tracks)) {
        if (!track.startsWith(QLatin1String("LogTrack:")))
            expected << track;
        else
            expected << (track.split(QLatin1Char(':')).last().split(QLatin1Char('+')).contains(QLatin1String("GR"))
                             ? QStringLiteral("LogTrack:GR")
                             : QStringLiteral("LogTrack:"));
    }
    QCOMPARE(shownTracks(file, makeWell(QStringLiteral("SO-GR"), false)), expected);
}

QTEST_MAIN(TstDefaultWellTemplates)
#include "tst_defaultWellTemplates.moc"
