/*
 * Tests the undo commands that add, remove and change layers of a GIS data list, and those that
 * change the properties of a section. An in-memory file registry and layer list stand behind the
 * layer commands: removing a layer also unregisters its files, so an undo has to register them
 * again and gets new tags. Positions shift as layers come and go, and for this reason the tests
 * find a layer again by its identity or count how far it moved. Each test starts with the three
 * layers that init() creates, and cleanup() takes the objects down in a fixed order.
 */
#include "pdmuGeoDataCommands.h"
#include "pdmuSectionCommands.h"
#include "pdmuUndoManager.h"

#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmGeoDataList.h"
#include "pdmGroupIndexRef.h"
#include "pdmIndex.h"
#include "pdmSection.h"

#include <QMap>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The file registry of a project: tags F1, F2, ... in registration order.
class TstGeoFileRegistry : public PdmFileRegistry
{
public:
    // An unknown tag gives a null string.
    QString filePath(const QString &tag) const override { return paths.value(tag); }
    // Returns the new tag, or a null string with the reason in *error. The pointer is written
    // without a check, so callers must pass a valid one. On success *error keeps its earlier
    // content, so the returned tag is what tells success from failure.
    QString registerFile(const QString &path, const QString &fileType, QString *error,
                         bool = false) override
    {
        if (path.isEmpty() || missing.contains(path)) {
            *error = QStringLiteral("Nome de arquivo inválido (%1).").arg(path);
            return QString();
        }
        // A path can be registered once at a time. Undoing a removal therefore works only because
        // removeGeoData() has taken the layer's files out of the registry.
        if (paths.values().contains(path)) {
            *error = QStringLiteral("Arquivo (%1) já se encontra cadastrado no projeto").arg(path);
            return QString();
        }
        // The counter never goes down, so a tag is not used twice. init() hands out F1 to F4; a
        // file removed and registered again gets F5 or later, which is why the tests compare paths
        // and not tags.
        const QString tag = QStringLiteral("F%1").arg(++counter);
        paths.insert(tag, path);
        types.insert(tag, fileType);
        return tag;
    }
    // The type stays in the types map after a removal. This does no harm to later lookups, since
    // the tag is not given out again.
    bool removeFile(const QString &tag, bool) override { return paths.remove(tag) > 0; }

    QMap<QString, QString> paths;
    QMap<QString, QString> types;
    // Paths put here by a test are refused by registerFile(), as if the file could not be found.
    QStringList missing;
    int counter = 0;
};

struct TstGeoEntry
{
    // insertAt() fills this struct by position, so the order of the fields must match the braces
    // there. Several neighbours are strings, and swapping two of them would still compile.
    int id;
    int dataType;
    QString name, wkt, style;
    int geomType;
    QString unit, description, tag;
    QStringList otherTags;
};

// The GIS list over a curve group whose rows stand for the layers, so that row references
// follow a layer while others come and go.
class TstGeoDataList : public PdmGeoDataList
{
public:
    // The list keeps the registry pointer without owning it. The group starts without rows; from
    // then on row p of the group and entry p of m_entries stand for the same layer, and insertAt()
    // and removeGeoData() have to change both together.
    TstGeoDataList(PdmDataManager *dm, TstGeoFileRegistry *registry) : m_registry(registry)
    {
        m_group = dm->createShared(new PdmCurveGroup(QStringLiteral("geo")));
        PdmSharedIndex index = dm->createShared<PdmIndex>(
            new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
        index->loadData(nullptr);
        m_group->setIndex(index, m_group);
    }

    int count() const override { return m_entries.size(); }
    int getIdAt(int p) const override { return m_entries.at(p).id; }
    int getDataTypeAt(int p) const override { return m_entries.at(p).dataType; }
    QString getNameAt(int p) const override { return m_entries.at(p).name; }
    QString getWktProjectionAt(int p) const override { return m_entries.at(p).wkt; }
    int getGeomTypeAt(int p) const override { return m_entries.at(p).geomType; }
    QString getDrawingStyleAt(int p) const override { return m_entries.at(p).style; }
    QString getUnitAt(int p) const override { return m_entries.at(p).unit; }
    QString getDescriptionAt(int p) const override { return m_entries.at(p).description; }
    QString getTagAt(int p) const override { return m_entries.at(p).tag; }
    QStringList getOtherTagsAt(int p) const override { return m_entries.at(p).otherTags; }
    // Looks for the identity and returns -1 when no layer has it. The tests use this both to find
    // a layer that has moved and to prove that one is gone.
    int getPosInGeoDataGroupByID(int id) const override
    {
        for (int p = 0; p < m_entries.size(); ++p) {
            if (m_entries.at(p).id == id)
                return p;
        }
        return -1;
    }
    // Makes a new reference for the row on each call. The position must be current at that moment;
    // later shifts are left to the reference and the group.
    PdmSharedGroupIndexRef getGroupRefAt(int p) const override
    {
        return PdmSharedGroupIndexRef(new PdmGroupIndexRef(m_group, p));
    }
    void setNameAt(int p, const QString &name) override { m_entries[p].name = name; }
    void setWktProjectionAt(int p, const QString &wkt) override { m_entries[p].wkt = wkt; }
    void setDrawingStyleAt(int p, const QString &style) override { m_entries[p].style = style; }

    // Does the work for addGeoData() and also lets a test put a layer in front of others, which
    // addGeoData() cannot do.
    PdmSharedGroupIndexRef insertAt(int p, int dataType, const QString &name, const QString &wkt,
                                    const QString &tag, const QStringList &otherTags,
                                    const QString &style, int geomType, const QString &unit,
                                    const QString &description, int id)
    {
        // A negative id asks for a new identity, one above the highest in the list, starting at 1:
        // ids 1 and 3 give 4, and the gap is not filled. Any other id is kept as given, so that a
        // layer can come back under its old identity.
        if (id < 0) {
            id = 1;
            for (const TstGeoEntry &e : m_entries)
                id = qMax(id, e.id + 1);
        }
        m_entries.insert(p, TstGeoEntry{id, dataType, name, wkt, style, geomType, unit,
                                        description, tag, otherTags});
        m_group->addRows(p, 1, 0.0, QString());
        // The reference is taken after the row has been added, because one made earlier for row p
        // would stand for the layer that has just moved to p + 1. The signal comes last, when
        // entry and row are both in place.
        PdmSharedGroupIndexRef ref = getGroupRefAt(p);
        emit geoDataAdded(ref);
        return ref;
    }
    PdmSharedGroupIndexRef addGeoData(int dataType, const QString &name, const QString &wkt,
                                      const QString &tag, const QStringList &otherTags,
                                      const QString &style, int geomType, const QString &unit,
                                      const QString &description, int id) override
    {
        // Appends in all cases, so a layer put back this way lands at the end and not where it was
        // before.
        return insertAt(m_entries.size(), dataType, name, wkt, tag, otherTags, style, geomType,
                        unit, description, id);
    }
    void removeGeoData(const PdmSharedGroupIndexRef &ref) override
    {
        // A null reference gives -1 and is ignored, as is a row outside the list. The row is read
        // once, before the signal and the removals.
        const int p = ref ? ref->row() : -1;
        if (p < 0 || p >= m_entries.size())
            return;
        // Sent while the entry and its row still exist, so a receiver can still read the layer
        // through the reference.
        emit geoDataRemoved(ref);
        // The tags are read from the entry, so the files have to be unregistered before the entry
        // is dropped.
        m_registry->removeFile(m_entries.at(p).tag, false);
        for (const QString &tag : m_entries.at(p).otherTags)
            m_registry->removeFile(tag, false);
        m_entries.removeAt(p);
        m_group->removeRows(p, 1);
    }

private:
    // Not owned; it must stay alive as long as layers can be removed.
    TstGeoFileRegistry *m_registry;
    PdmSharedCurveGroup m_group;
    QList<TstGeoEntry> m_entries;
};

class tst_PdmuGeoDataCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void removeAndUndo_data();
    void removeAndUndo();
    void addUndoRedo();
    void failedRegistrationIsReported();
    void propertyFollowsIdentity_data();
    void propertyFollowsIdentity();
    void texts();
    void sectionProperties();

private:
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmuUndoManager> m_undo;
    std::unique_ptr<TstGeoFileRegistry> m_files;
    std::unique_ptr<TstGeoDataList> m_list;
};

void tst_PdmuGeoDataCommands::init()
{
    m_dm.reset(new PdmDataManager());
    m_undo.reset(new PdmuUndoManager());
    m_files.reset(new TstGeoFileRegistry());
    // The list comes last because it takes its group from the manager and keeps a pointer to the
    // registry.
    m_list.reset(new TstGeoDataList(m_dm.get(), m_files.get()));
    QString error;
    const QString shp = m_files->registerFile(QStringLiteral("/p/rios.shp"), QStringLiteral("ShapeFile"), &error);
    const QString dbf = m_files->registerFile(QStringLiteral("/p/rios.dbf"), QStringLiteral("ShapeFile"), &error);
    // With -1 as id the three layers get the identities 1, 2 and 3. This first one has every field
    // set and a second file, so it is the one on which a complete restore can be checked.
    m_list->addGeoData(0, QStringLiteral("Rios"), QStringLiteral("GEOGCS[\"SAD69\"]"), shp, {dbf},
                       QStringLiteral("azul"), 2, QStringLiteral("m"), QStringLiteral("rede"), -1);
    const QString grd = m_files->registerFile(QStringLiteral("/p/topo.grd"), QStringLiteral("MapFile"), &error);
    m_list->addGeoData(1, QStringLiteral("Topo"), QString(), grd, {}, QString(), 0, QString(),
                       QString(), -1);
    const QString img = m_files->registerFile(QStringLiteral("/p/foto.tif"), QString(), &error);
    m_list->addGeoData(7, QStringLiteral("Foto"), QString(), img, {}, QString(), 0, QString(),
                       QString(), -1);
}

void tst_PdmuGeoDataCommands::cleanup()
{
    // The commands on the stack were given plain pointers to the list and the registry, so the
    // stack is destroyed first. Left to the member destructors, which run in reverse order of
    // declaration, the list and the registry would go before it.
    m_undo.reset();
    m_list.reset();
    m_files.reset();
    m_dm.reset();
}

void tst_PdmuGeoDataCommands::removeAndUndo_data()
{
    QTest::addColumn<int>("position");
    // The type under which the main file must be registered again by the undo.
    QTest::addColumn<QString>("fileType");
    QTest::newRow("shape layer") << 0 << QStringLiteral("ShapeFile");
    QTest::newRow("map layer") << 1 << QStringLiteral("MapFile");
    QTest::newRow("other data type") << 2 << QString();
}

void tst_PdmuGeoDataCommands::removeAndUndo()
{
    QFETCH(int, position);
    QFETCH(QString, fileType);
    // These values are copied before the push, because afterwards the position belongs to another
    // layer or to none.
    const int id = m_list->getIdAt(position);
    const QString name = m_list->getNameAt(position);
    const QString path = m_files->filePath(m_list->getTagAt(position));
    const int others = m_list->getOtherTagsAt(position).size();
    m_undo->pushCommand(new PdmUndoDelGeoDataCommand(m_list->getGroupRefAt(position),
                                                     m_list.get(), m_files.get()));
    QCOMPARE(m_list->getPosInGeoDataGroupByID(id), -1);
    QVERIFY(!m_files->paths.values().contains(path));

    m_undo->undoStack()->undo();
    // The position is looked up again by identity: a layer added back through addGeoData() stands
    // at the end, so the old position cannot be used.
    const int back = m_list->getPosInGeoDataGroupByID(id);
    QVERIFY(back >= 0);
    QCOMPARE(m_list->getNameAt(back), name);
    // The tag is read again too, since the registry gives a new one; what must match is the path
    // behind it.
    const QString tag = m_list->getTagAt(back);
    QCOMPARE(m_files->filePath(tag), path);
    QCOMPARE(m_files->types.value(tag), fileType);
    QCOMPARE(m_list->getOtherTagsAt(back).size(), others);
    // The other two layers leave most of these fields empty, so a lost value would show only on
    // the first one.
    if (position == 0) {
        QCOMPARE(m_list->getWktProjectionAt(back), QStringLiteral("GEOGCS[\"SAD69\"]"));
        QCOMPARE(m_list->getDrawingStyleAt(back), QStringLiteral("azul"));
        QCOMPARE(m_list->getUnitAt(back), QStringLiteral("m"));
        QCOMPARE(m_list->getDescriptionAt(back), QStringLiteral("rede"));
        QCOMPARE(m_list->getGeomTypeAt(back), 2);
        QCOMPARE(m_files->filePath(m_list->getOtherTagsAt(back).first()),
                 QStringLiteral("/p/rios.dbf"));
    }

    // The redo has to find the layer that the undo put back, although its tags, and possibly its
    // position, are no longer those of the first removal.
    m_undo->undoStack()->redo();
    QCOMPARE(m_list->getPosInGeoDataGroupByID(id), -1);
}

void tst_PdmuGeoDataCommands::addUndoRedo()
{
    QString error;
    // The main file is registered before the command is built, and the command receives only the
    // tag. After the undo that tag is gone from the registry, so the redo needs the path to
    // register the file again.
    const QString tag = m_files->registerFile(QStringLiteral("/p/poços.shp"), QStringLiteral("ShapeFile"), &error);
    auto *cmd = new PdmUndoAddGeoDataCommand(0, QStringLiteral("Poços"), QString(), tag, {},
                                             QString(), 1, QString(), QString(), m_list.get(),
                                             m_files.get());
    m_undo->pushCommand(cmd);
    QCOMPARE(m_list->count(), 4);
    // Three layers exist already, so the new one is at position 3 and has identity 4.
    const int id = m_list->getIdAt(3);
    m_undo->undoStack()->undo();
    QCOMPARE(m_list->count(), 3);
    // A layer added meanwhile takes the next free identity, not the undone one's.
    m_undo->undoStack()->redo();
    QCOMPARE(m_list->getIdAt(m_list->getPosInGeoDataGroupByID(id)), id);
    QCOMPARE(m_files->filePath(m_list->getTagAt(m_list->getPosInGeoDataGroupByID(id))),
             QStringLiteral("/p/poços.shp"));
    // An empty text also shows that the undo released the path; otherwise the registry would have
    // refused it as already registered.
    QVERIFY(cmd->registrationErrors().isEmpty());
}

void tst_PdmuGeoDataCommands::failedRegistrationIsReported()
{
    // The pointer is still used after the push, while the command stays on the undo stack.
    auto *cmd = new PdmUndoDelGeoDataCommand(m_list->getGroupRefAt(1), m_list.get(), m_files.get());
    m_undo->pushCommand(cmd);
    // The path is blocked only after the removal, so that the failure falls on the registration
    // done by the undo.
    m_files->missing << QStringLiteral("/p/topo.grd");
    // Must be set before the undo. QTest then expects exactly this warning and fails the test if
    // it does not appear, so the command has to report the error as a warning as well as keep it.
    QTest::ignoreMessage(QtWarningMsg, "Nome de arquivo inválido (/p/topo.grd).");
    m_undo->undoStack()->undo();
    // Each message is followed by a line break in the collected text.
    QCOMPARE(cmd->registrationErrors(), QStringLiteral("Nome de arquivo inválido (/p/topo.grd).\n"));
}

enum TstGeoProperty { TstGeoName, TstGeoProjection, TstGeoStyle };
// Needed so that QTest can carry the enum through QVariant in addColumn() and QFETCH.
Q_DECLARE_METATYPE(TstGeoProperty)

void tst_PdmuGeoDataCommands::propertyFollowsIdentity_data()
{
    QTest::addColumn<TstGeoProperty>("property");
    QTest::newRow("name") << TstGeoName;
    QTest::newRow("projection") << TstGeoProjection;
    QTest::newRow("drawing style") << TstGeoStyle;
}

void tst_PdmuGeoDataCommands::propertyFollowsIdentity()
{
    QFETCH(TstGeoProperty, property);
    // Reads the property under test at a given position. The style case leaves the switch and is
    // served by the last return, so every path returns a value.
    auto read = [&](int p) {
        switch (property) {
        case TstGeoName:
            return m_list->getNameAt(p);
        case TstGeoProjection:
            return m_list->getWktProjectionAt(p);
        case TstGeoStyle:
            break;
        }
        return m_list->getDrawingStyleAt(p);
    };
    const QString old = read(1);
    // The command gets a reference to the row taken before any shift, with the layer still at
    // position 1.
    PdmSharedGroupIndexRef layer = m_list->getGroupRefAt(1);
    switch (property) {
    case TstGeoName:
        m_undo->pushCommand(new PdmUndoUpdGeoDataCommand::SetName(m_list.get(), layer,
                                                                  QStringLiteral("novo")));
        break;
    case TstGeoProjection:
        m_undo->pushCommand(new PdmUndoUpdGeoDataCommand::SetProjection(m_list.get(), layer,
                                                                        QStringLiteral("PROJCS[]")));
        break;
    case TstGeoStyle:
        m_undo->pushCommand(new PdmUndoUpdGeoDataCommand::SetDrawingStyle(m_list.get(), layer,
                                                                          QStringLiteral("vermelho")));
        break;
    }
    const QString changed = read(1);
    // Without this, a command that does nothing would pass the comparisons after undo and redo.
    QVERIFY(changed != old);
    // A layer inserted before the changed one: undo and redo still find it.
    m_list->insertAt(0, 0, QStringLiteral("Antes"), QString(), QString(), {}, QString(), 0,
                     QString(), QString(), -1);
    m_undo->undoStack()->undo();
    // The inserted layer pushed the changed one from position 1 to 2. A command that kept the
    // number 1 would now write to the wrong layer.
    QCOMPARE(read(2), old);
    QCOMPARE(m_list->getNameAt(0), QStringLiteral("Antes"));
    m_undo->undoStack()->redo();
    QCOMPARE(read(2), changed);
}

void tst_PdmuGeoDataCommands::texts()
{
    PdmuUndoCommand parent(QStringLiteral("Propriedades"));
    QCOMPARE(PdmUndoUpdGeoDataCommand::SetName(m_list.get(), m_list->getGroupRefAt(0),
                                               QStringLiteral("a")).text(),
             QStringLiteral("- Renomeação de dado geográfico"));
    // A command built under a parent has only the prefix "- " as its text, as the parent carries
    // the description for the whole step. The parent also deletes it, so the test does not.
    auto *child = new PdmUndoUpdGeoDataCommand::SetName(m_list.get(), m_list->getGroupRefAt(0),
                                                        QStringLiteral("b"), &parent);
    QCOMPARE(child->text(), QStringLiteral("- "));
    PdmUndoDelGeoDataCommand del(m_list->getGroupRefAt(0), m_list.get(), m_files.get());
    QCOMPARE(del.text(), QStringLiteral("- Remoção de dado geográfico"));
    auto *add = new PdmUndoAddGeoDataCommand(0, QStringLiteral("x"), QString(), QString(), {},
                                             QString(), 0, QString(), QString(), m_list.get(),
                                             m_files.get(), &parent);
    QCOMPARE(add->text(), QStringLiteral("- "));
}

void tst_PdmuGeoDataCommands::sectionProperties()
{
    PdmSharedSection section = m_dm->createShared(new PdmSection(PdmSharedProject(),
                                                                 QStringLiteral("A-A'")));
    section->setDescription(QStringLiteral("velha"));
    section->addVertex(0.0, 0.0, QStringLiteral("v1"), QString());
    section->addVertex(10.0, 5.0, QStringLiteral("v2"), QString());
    // Kept from before the change, to compare with after the undo.
    const PdmSectionVertexList vertices = section->vertices();
    // The new list swaps the two vertices and adds a third, so the undo has to restore both their
    // order and their number.
    PdmSectionVertexList reversed{vertices.at(1), vertices.at(0),
                                  PdmSectionVertex(3.0, 3.0, QStringLiteral("v3"), QString())};

    // The three commands become children of one macro, which makes them a single step on the undo
    // stack.
    auto *macro = new PdmuUndoCommand(QStringLiteral("Propriedades de seção"));
    new PdmuUpdSectionPropertiesCommand::SetSectionDescription(section, QStringLiteral("nova"), macro);
    new PdmuUpdSectionPropertiesCommand::SetSectionStyle(section, QStringLiteral("{cor='red'}"), macro);
    new PdmuUpdSectionPropertiesCommand::SetSectionVertexList(section, reversed, macro);
    // The description is already new before the push, so this command applies its change when it
    // is built and the push must leave the result the same.
    QCOMPARE(section->description(), QStringLiteral("nova"));
    m_undo->pushCommand(macro);
    QCOMPARE(section->vertices(), reversed);
    // One undo of the macro takes back all three changes.
    m_undo->undoStack()->undo();
    QCOMPARE(section->description(), QStringLiteral("velha"));
    QCOMPARE(section->vertices(), vertices);
    // A section without a style has none again.
    QVERIFY(!section->hasObjectAttribute(QStringLiteral("style")));
    m_undo->undoStack()->redo();
    // The style had been removed entirely by the undo, so the redo has to create the attribute
    // again.
    QCOMPARE(section->objectAttribute(QStringLiteral("style")).toString(),
             QStringLiteral("{cor='red'}"));
    QCOMPARE(section->vertices(), reversed);
}

QTEST_MAIN(tst_PdmuGeoDataCommands)
#include "tst_pdmuGeoDataCommands.moc"
