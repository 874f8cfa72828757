#include <QTest>

#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include "applicationBody.h"
#include "bmiMapCommands.h"
#include "bmiMapConfigRecord.h"
#include "lithology.h"
#include "lithologyManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmSection.h"
#include "pdmuSectionCommands.h"
#include "pdmuAttributeCommands.h"
#include "pdmuAttributeGroupCommands.h"
#include "displayViewerTableModel.h"
#include "importedWellsFixture.h"
#include "luaEnv.h"
#include "modalAnswerer.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmLuaLib.h"
#include "pdmLuaObject.h"
#include "pdmLuaUndo.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmfmAppFolders.h"
#include "pdmuCurveCommands.h"
#include "pdmuCurveDataCommands.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuDeleteCommands.h"
#include "pdmuUndoManager.h"
#include "pdmuWellCommands.h"
#include "pdmuZoneCommands.h"
#include "pdmxuCurveOperations.h"
#include "project.h"
#include "projectManager.h"
#include "releasedChangeFixture.h"
#include "savedViewsManager.h"
#include "settingsSandbox.h"
#include "sqliteProjectDAO.h"

// Every kind of change the program makes, made on a project opened lazily, through copies of the
// handles as callers get them, with everything let go (the undo steps too) before the save: the
// file then holds what the same change writes when the project is read whole.
namespace {

// The objects as a caller reaches them: through copies of the handles, which load into the
// copy only. What the caller went through stays in held until the change is made.
PdmSharedWell tstRcWell(Project *project, int position, QList<PdmSharedBaseObject> &held)
{
    const PdmWellHandle handle = project->pdmProject()->wells().value(position);
    const PdmSharedWell well = handle.data();
    held << well;
    return well;
}

// The first of one of a well's lists.
template <class T>
QSharedPointer<T> tstRcFirst(Project *project, int well, QList<PdmHandle<T>> (PdmWell::*list)() const,
                             QList<PdmSharedBaseObject> &held)
{
    const PdmSharedWell owner = tstRcWell(project, well, held);
    const PdmHandle<T> handle = owner ? (owner.data()->*list)().value(0) : PdmHandle<T>();
    const QSharedPointer<T> object = handle.data();
    held << object;
    return object;
}

PdmSharedCurveGroup tstRcGroup(Project *project, int well, QList<PdmSharedBaseObject> &held)
{
    return tstRcFirst(project, well, &PdmWell::curveGroups, held);
}

PdmSharedNumericCurve tstRcCurve(Project *project, int well, const QString &name,
                                 QList<PdmSharedBaseObject> &held)
{
    const PdmSharedCurveGroup group = tstRcGroup(project, well, held);
    const auto curve = group ? group->curve(name).dynamicCast<PdmNumericCurve>() : PdmSharedNumericCurve();
    if (curve)
        curve->loadData();
    return curve;
}

void tstRcPush(PdmuUndoCommand *command)
{
    PdmuUndoManager::instance()->pushCommand(command);
}

// The script editor's environment outlives the undo steps of its runs.
std::unique_ptr<LuaEnv> tstRcScriptEnv;

// A user script as the script editor runs it, with its undo step.
QString tstRcScript(Project *project, const QString &script)
{
    tstRcScriptEnv.reset(new LuaEnv(0x13f));
    LuaEnv &env = *tstRcScriptEnv;
    QString error;
    {
        LuaStackGuard guard(&env);
        if (!PdmLuaSetupEnvironment(&env, project->pdmProject(), project->dataManager(), PDML_WRITE_ALL, QString(),
                                    PDML_UNDO_RECORD, &error))
            return error;
    }
    auto *record = new PdmLuaUndo(project->pdmProject(), project->dataManager(), QStringLiteral("zornaEnvAll.lua"),
                                  PDML_WRITE_ALL, script);
    record->attach(&env);
    bool ok = false;
    {
        LuaStackGuard guard(&env);
        ok = env.doString(script, QStringLiteral("Script do usuário"), &error);
    }
    // Without a parent the command goes on the undo manager itself.
    runScriptAsUndoCommand(&env, ok, nullptr, QStringLiteral("Execução de script do usuário"), nullptr,
                           QStringLiteral("LUA_EDITOR_DLG_UNDO_KEY"), record);
    return ok ? QString() : error;
}

PdmSharedAttributeGroup tstRcAttributes(Project *project, int well, QList<PdmSharedBaseObject> &held)
{
    return tstRcFirst(project, well, &PdmWell::attributeGroups, held);
}

PdmSharedAttribute tstRcAttribute(Project *project, int well, const QString &name, QList<PdmSharedBaseObject> &held)
{
    const PdmSharedAttributeGroup group = tstRcAttributes(project, well, held);
    return group ? group->attribute(name) : PdmSharedAttribute();
}

enum TstRcKind {
    WellMoved,
    CurveValue,
    CurveDeleted,
    RowsAdded,
    ZoneAdded,
    CurveDescription,
    ScriptRenamesWell,
    ScriptReplacesValues,
    CurveCopied,
    LasImported,
    TableCellEdited,
    AttributeValue,
    AttributeUnit,
    AttributeDescription,
    AttributeAdded,
    AttributeGroupAdded,
    SectionVertexAdded,
    LithologyAdded,
    PatternAdded,
    MarkerTypes,
    SavedDisplayChanged,
    MapConfigurations
};

// One change; empty when it was made, else why not.
QString tstRcChange(Project *project, int kind, const QString &folder, QList<PdmSharedBaseObject> &held)
{
    PdmDataManager *dm = project->dataManager();
    switch (kind) {
    case WellMoved:
        tstRcPush(new PdmuUpdWellPropertiesCommand::SetPos(tstRcWell(project, 1, held), 512345.5, 7456789.25));
        return QString();
    case CurveValue:
        tstRcPush(new PdmuUpdNumCurveDataValueCommand(tstRcCurve(project, 1, QStringLiteral("GR"), held), 12.5, 5));
        return QString();
    case CurveDeleted:
        tstRcPush(new PdmuDelCurveCommand(dm, tstRcCurve(project, 0, QStringLiteral("RHOB"), held)));
        return QString();
    case RowsAdded:
        tstRcPush(new PdmuUpdCGAddRowsCommand(tstRcGroup(project, 2, held), 0, 3, -999.25, QString()));
        return QString();
    case ZoneAdded: {
        const auto zone = dm->createShared(new PdmZone(QStringLiteral("Base do sal"), 2310.0, 2320.0));
        tstRcPush(new PdmuAddZoneCommand(zone, tstRcWell(project, 1, held), PdmSharedAttributeGroup(), dm));
        return QString();
    }
    case CurveDescription:
        tstRcPush(new PdmuUpdCurvePropertiesCommand::SetCurveDescription(tstRcCurve(project, 2, QStringLiteral("GR"), held),
                                                                         QStringLiteral("Raios gama (API)")));
        return QString();
    case ScriptRenamesWell:
        return tstRcScript(project, QStringLiteral("project:well(2):setName('Poço São João-2A')"));
    case ScriptReplacesValues:
        return tstRcScript(project, QStringLiteral("local c = project:well(3):curveGroup(1):curve('RHOB')\n"
                                                   "for i = 1, 5 do c:replace(i, 2.5 + i / 10) end"));
    case CurveCopied: {
        auto *parent = new PdmuUndoCommand(QStringLiteral("Cópia de curvas"));
        if (!PdmxuCurveOperations::copyCurveToGroup(dm, tstRcCurve(project, 0, QStringLiteral("GR"), held),
                                                    tstRcGroup(project, 2, held), QStringLiteral("GR_1RJS"), 0, false,
                                                    parent)) {
            delete parent;
            return QStringLiteral("copy refused");
        }
        tstRcPush(parent);
        return QString();
    }
    case LasImported: {
        ImportedWellsFixture imports;
        imports.dm = dm;
        imports.project = project->pdmProject();
        imports.folder = folder;
        if (!imports.importLas(QStringLiteral("3-BA-3"), importedWellsLas20Metres(QStringLiteral("3-BA-3"), 900.0, 80)))
            return QStringLiteral("import failed");
        for (std::unique_ptr<PdmuUndoCommand> &command : imports.commands) {
            if (command)
                tstRcPush(command.release());
        }
        return QString();
    }
    case TableCellEdited: {
        // A cell typed in the table viewer's model, the model gone before the save.
        displayViewerTableModel model(tstRcGroup(project, 1, held), QStringLiteral("t"), nullptr, nullptr);
        model.setEditionMode(true);
        for (int i = 0; i < model.columns().size(); ++i) {
            if (model.columnName(i) == QLatin1String("GR"))
                return model.setData(model.index(3, model.indexColumnCount() + i), QStringLiteral("33.5"))
                           ? QString()
                           : model.lastError();
        }
        return QStringLiteral("no GR column");
    }
    case AttributeValue:
        tstRcPush(new PdmuUpdAttrPropertiesCommand::SetValue(tstRcAttribute(project, 1, QStringLiteral("Sonda"), held),
                                                              QStringLiteral("NS-31")));
        return QString();
    case AttributeUnit:
        tstRcPush(new PdmuUpdAttrPropertiesCommand::SetUnit(tstRcAttribute(project, 0, QStringLiteral("Mesa rotativa"), held),
                                                             Unit(QStringLiteral("ft"))));
        return QString();
    case AttributeDescription:
        tstRcPush(new PdmuUpdAttrPropertiesCommand::SetDescription(
            tstRcAttribute(project, 2, QStringLiteral("Sonda"), held), QStringLiteral("Sonda de perfuração")));
        return QString();
    case AttributeAdded: {
        const auto attribute = dm->createShared(new PdmAttribute(QStringLiteral("Lâmina d'água"), 1850.0, Unit(QStringLiteral("m"))));
        tstRcPush(new PdmuAddAttributeCommand(dm, tstRcAttributes(project, 1, held), attribute));
        return QString();
    }
    case AttributeGroupAdded: {
        const auto group = dm->createShared(new PdmAttributeGroup(QStringLiteral("Completação")));
        group->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("Revestimento"), QStringLiteral("9 5/8\""), Unit())));
        tstRcPush(new PdmuAddAttrGroupCommand(dm, tstRcWell(project, 2, held), group));
        return QString();
    }
    case SectionVertexAdded: {
        const PdmSectionHandle handle = project->pdmProject()->sections().value(0);
        const PdmSharedSection section = handle.data();
        held << section;
        if (!section)
            return QStringLiteral("no section");
        PdmSectionVertexList vertices = section->vertices();
        vertices << PdmSectionVertex(516000.0, 7451000.0, QStringLiteral("B"), QStringLiteral("UTM"));
        tstRcPush(new PdmuUpdSectionPropertiesCommand::SetSectionVertexList(section, vertices));
        return QString();
    }
    case LithologyAdded: {
        // As the lithology manager's dialog keeps the catalogue: the whole table written again.
        LithologyManager *lithology = project->lithologyManager();
        QMap<int, Lithology> catalogue = lithology->lithologyMap();
        const int id = catalogue.isEmpty() ? 1 : catalogue.lastKey() + 1;
        catalogue.insert(id, Lithology(id, -1, QStringLiteral("Calcarenito oolítico"), QStringLiteral("Cao")));
        lithology->setLithologies(catalogue);
        QString message;
        return lithology->saveTable(QString::fromLatin1(LithologyManager::kTableName), message) ? QString() : message;
    }
    case PatternAdded: {
        LithologyManager *lithology = project->lithologyManager();
        auto *pattern = new LithologyPattern(QStringLiteral("oolitos"), false);
        pattern->setLocation(LithologyManagerBase::locationText(LithologyManagerBase::projectLocation));
        QImage tile(8, 8, QImage::Format_ARGB32);
        tile.fill(Qt::darkCyan);
        pattern->setImage(tile);
        if (!lithology->addPattern(pattern, false))
            return QStringLiteral("pattern refused");
        QString message;
        return lithology->savePatterns({QStringLiteral("oolitos")}, message) ? QString() : message;
    }
    case MarkerTypes: {
        // A marker of a new type in a well, then a second type for it.
        PdmMarkerManager *markers = project->markerManager();
        bool created = false;
        const PdmSharedMarker top = markers->createMarker(QStringLiteral("Topo do sal"), QStringLiteral("Estratigrafia"), {},
                                                          QString(), &created, true);
        if (!top || !top->addType(QStringLiteral("Sísmica")))
            return QStringLiteral("marker refused");
        QString message;
        return markers->setWellDepth(top->key(), tstRcWell(project, 1, held), 2320.0, Unit(QStringLiteral("m")),
                                     PdmDepthVisualizationMode::MeasuredData, &message)
                   ? QString()
                   : message;
    }
    case SavedDisplayChanged: {
        // Renamed and described again in the saved views' dialog, the manager gone before the save.
        SavedViewsManager views(nullptr, false, false, nullptr);
        QString message;
        if (!views.setProject(project, message) || !views.savedViews().contains(QStringLiteral("Correlação")))
            return message.isEmpty() ? QStringLiteral("no saved display") : message;
        SavedViewsData data = views.savedViewData(QStringLiteral("Correlação"));
        data.name = QStringLiteral("Correlação regional");
        data.description = QStringLiteral("Seção A-A' com o poço 2");
        views.changeSavedViewData(QStringLiteral("Correlação"), data);
        return QString();
    }
    case MapConfigurations: {
        // The map dialog of the Multi-1D model accepted with two maps.
        const PdmSharedProject root = project->pdmProject();
        const PdmSharedCurveGroup table = bmiMultiModelGroup(root, QStringLiteral("Multi"), 1);
        held << table;
        const PdmSharedCurve column = table ? table->curve(QStringLiteral("MapConfig")) : PdmSharedCurve();
        if (!column)
            return QStringLiteral("no map table");
        QList<BmiMapConfigRecord> maps;
        for (const QString &name : {QStringLiteral("Espessura"), QStringLiteral("Maturação")}) {
            BmiMapConfigSet config(root);
            config.data().name = name;
            maps << BmiMapConfigRecord(config, -1);
        }
        tstRcPush(new BmiCommandSaveMapsConfiguration(column, bmiMapConfigRecords(root, QStringLiteral("Multi")), maps));
        return QString();
    }
    default:
        return QStringLiteral("unknown kind");
    }
}

} // namespace

class TstProjectReleasedChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void savedAfterRelease_data();
    void savedAfterRelease();

private:
    std::unique_ptr<ProjectManager> makeManager();

    TestSettingsSandbox m_sandbox;
    PdmfmAppFolders m_folders;
};

void TstProjectReleasedChanges::initTestCase()
{
    installWarningSinks();
    QVERIFY(m_sandbox.holdsStore());
}

std::unique_ptr<ProjectManager> TstProjectReleasedChanges::makeManager()
{
    auto manager = std::make_unique<ProjectManager>(&m_folders);
    manager->registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    return manager;
}

void TstProjectReleasedChanges::savedAfterRelease_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("pdmu: well moved") << int(WellMoved);
    QTest::newRow("pdmu: curve value replaced") << int(CurveValue);
    QTest::newRow("pdmu: curve deleted") << int(CurveDeleted);
    QTest::newRow("pdmu: rows added to a group") << int(RowsAdded);
    QTest::newRow("pdmu: zone added") << int(ZoneAdded);
    QTest::newRow("pdmu: curve description") << int(CurveDescription);
    QTest::newRow("script: well renamed") << int(ScriptRenamesWell);
    QTest::newRow("script: curve values replaced") << int(ScriptReplacesValues);
    QTest::newRow("curve operation: copy into another well") << int(CurveCopied);
    QTest::newRow("import: LAS into an existing well") << int(LasImported);
    QTest::newRow("table viewer: cell edited") << int(TableCellEdited);
    QTest::newRow("pdmu: attribute value") << int(AttributeValue);
    QTest::newRow("pdmu: attribute unit") << int(AttributeUnit);
    QTest::newRow("pdmu: attribute description") << int(AttributeDescription);
    QTest::newRow("pdmu: attribute added") << int(AttributeAdded);
    QTest::newRow("pdmu: attribute group added") << int(AttributeGroupAdded);
    QTest::newRow("pdmu: section vertex added") << int(SectionVertexAdded);
    QTest::newRow("lithology catalogue: lithology added") << int(LithologyAdded);
    QTest::newRow("lithology catalogue: pattern added") << int(PatternAdded);
    QTest::newRow("markers: marker of a new type, second type") << int(MarkerTypes);
    QTest::newRow("saved displays: renamed and described") << int(SavedDisplayChanged);
    QTest::newRow("Multi-1D model: map configurations") << int(MapConfigurations);
}

void TstProjectReleasedChanges::savedAfterRelease()
{
    QFETCH(int, kind);
    QSettings().clear();
    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir folder(dir.path());
    auto manager = makeManager();
    QString message;
    QVERIFY2(!releasedChangeBuild(*manager, folder, &message).isEmpty(), qPrintable(message));
    const QStringList before = releasedChangeDump(folder.filePath(QStringLiteral("Base/Base.zdb")));

    // The same change on the project read whole (where nothing can be lost) and opened lazily.
    QStringList dumps;
    for (const bool lazy : {false, true}) {
        const QString name = lazy ? QStringLiteral("Preguicoso") : QStringLiteral("Inteiro");
        const QString file = releasedChangeCopy(*manager, folder, name, lazy, &message);
        QVERIFY2(!file.isEmpty(), qPrintable(message));
        QVERIFY2(manager->openProject(file, message), qPrintable(message));
        QList<PdmSharedBaseObject> held;
        const QString failure = tstRcChange(manager->project(), kind, dir.path(), held);
        held.clear();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(manager->project()->dataManager()->isModified());
        PdmuUndoManager::instance()->clear();
        tstRcScriptEnv.reset();
        QVERIFY2(manager->saveProject(message), qPrintable(message));
        QVERIFY(!manager->project()->dataManager()->isModified());
        manager->closeProject(true);
        dumps << releasedChangeDump(folder.filePath(name + QLatin1Char('/') + name + QStringLiteral(".zdb"))).join(QLatin1Char('\n'));
    }
    QVERIFY2(dumps.first() != before.join(QLatin1Char('\n')), "the change wrote nothing");
    const QStringList whole = dumps.first().split(QLatin1Char('\n'));
    const QStringList lazy = dumps.last().split(QLatin1Char('\n'));
    for (int i = 0; i < qMin(whole.size(), lazy.size()); ++i)
        QCOMPARE(lazy.at(i), whole.at(i));
    QCOMPARE(lazy.size(), whole.size());
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstProjectReleasedChanges)
#include "tst_projectReleasedChanges.moc"
