#ifndef PDMDBSCRIPTRUN_H
#define PDMDBSCRIPTRUN_H

// A project file and the road of a data-model script through it, as a user meets it: the
// script run as the script editor runs it (one undo command), then undo and redo on the
// application's stack, the project validation after every step, and saves into the file that
// must read back, eagerly and lazily, as the model in memory.

#include "pdmdbBlankDatabase.h"
#include "pdmdbTestProject.h"

#include "luaEnv.h"
#include "pdmLuaLib.h"
#include "pdmLuaObject.h"
#include "pdmLuaUndo.h"
#include "pdmValidate.h"
#include "pdmdbSQLite.h"
#include "pdmuUndoManager.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>

// The project of buildProject (well 7-ABC-1: groups run1, numeric, and tops, interval, and zone
// Res, all three using its attribute group petro, then a zone Base and an attribute group extra
// that nothing uses; a section with a vertex on the well) with two
// more wells: 9-XYZ-2 (group run2, attribute group info that nothing uses) and 3-DEF-3 (empty),
// written whole into file.
inline bool pdmdbScriptFixture(const QString &file, QString *error)
{
    PdmDataManager dm;
    const PdmSharedProject project = buildProject(&dm);
    // Limits the validation accepts, and a second zone and attribute group after the first.
    const PdmSharedWell first = project->wells().first().data();
    first->zones().first().data()->setLimits(2001.0, 2010.5);
    first->addZone(PdmZoneHandle(dm.createShared(new PdmZone(QStringLiteral("Base"), 2010.5, 2030.0))), first);
    first->addAttributeGroup(PdmAttributeGroupHandle(dm.createShared(new PdmAttributeGroup(QStringLiteral("extra")))));
    const PdmSharedWell second = dm.createShared(new PdmWell(QStringLiteral("9-XYZ-2")));
    const PdmSharedAttributeGroup info = dm.createShared(new PdmAttributeGroup(QStringLiteral("info")));
    info->addAttribute(dm.createShared(new PdmAttribute(QStringLiteral("sonda"), QStringLiteral("SS-75"), Unit())));
    second->addAttributeGroup(PdmAttributeGroupHandle(info));
    const PdmSharedCurveGroup group = pdmuTstMakeGroup(&dm, PdmuTstNumeric, 5);
    group->setName(QStringLiteral("run2"));
    group->setLineTracking(false);
    dropIndexNa(group);
    second->addCurveGroup(PdmCurveGroupHandle(group), second);
    project->addWell(PdmWellHandle(second));
    const PdmSharedWell third = dm.createShared(new PdmWell(QStringLiteral("3-DEF-3")));
    third->setPos(510000.0, 7410000.0);
    project->addWell(PdmWellHandle(third));
    PdmDbSQLite db(file, &dm);
    return pdmdbSaveNew(db, project, *error);
}

// Whether pdmdbScriptReadBack keeps its reads whole by the digest of the file's bytes, for a
// test that reads the same bytes again and again (its fixture, a save that changed nothing): a
// file reads as its bytes. Not for a file with a journal beside it.
inline bool &pdmdbScriptReadBackKeeps()
{
    static bool keeps = false;
    return keeps;
}

// The file's model read whole, its lines sorted (the file keeps the order of no list of wells);
// empty with the message when the file does not open.
inline QStringList pdmdbScriptReadBack(const QString &file, bool lazy, QString *error)
{
    static QHash<QByteArray, QStringList> kept;
    QByteArray bytes;
    if (!lazy && pdmdbScriptReadBackKeeps()) {
        bytes = settledFileHash(file);
        const auto known = kept.constFind(bytes);
        if (!bytes.isEmpty() && known != kept.cend())
            return *known;
    }
    PdmDataManager dm;
    PdmDbSQLite db(file, &dm);
    const PdmSharedProject project = db.loadDatabase(lazy, *error);
    if (!project)
        return QStringList();
    if (lazy)
        return {QStringLiteral("lazy")};
    QString findings;
    if (!PdmValidate(&dm, project, true, &findings)) {
        *error = QStringLiteral("validação do projeto reaberto: ") + findings;
        return QStringList();
    }
    QStringList lines = storedState(&dm, project);
    std::sort(lines.begin(), lines.end());
    if (!bytes.isEmpty()) {
        if (kept.size() >= 512)
            kept.clear();
        kept.insert(bytes, lines);
    }
    return lines;
}

// One open copy of a project file.
struct PdmdbScriptSession
{
    QString file;
    std::unique_ptr<PdmDataManager> dm;
    std::unique_ptr<PdmDbSQLite> db;
    PdmSharedProject project;
    bool lazy = false;
    // A save as failed: the next save writes the whole model.
    bool fullSaveNeeded = false;

    bool open(const QString &fixture, const QString &copy, bool lazyOpen, QString *error)
    {
        file = copy;
        lazy = lazyOpen;
        fullSaveNeeded = false;
        QFile::remove(copy);
        if (!QFile::copy(fixture, copy)) {
            *error = QStringLiteral("cópia de %1").arg(fixture);
            return false;
        }
        dm.reset(new PdmDataManager);
        db.reset(new PdmDbSQLite(copy, dm.get()));
        QObject::connect(PdmuUndoManager::instance()->undoStack(), &PdmuUndoStack::stepRefused, dm.get(),
                         &PdmDataManager::recheckModified);
        project = db->loadDatabase(lazy, *error);
        return bool(project);
    }

    // The same file opened again (what was not saved is lost), eagerly or lazily; the
    // application's undo stack is cleared first, as closing a project does.
    bool reopen(bool lazyOpen, QString *error)
    {
        PdmuUndoManager::instance()->clear();
        project.clear();
        db.reset();
        dm.reset(new PdmDataManager);
        db.reset(new PdmDbSQLite(file, dm.get()));
        QObject::connect(PdmuUndoManager::instance()->undoStack(), &PdmuUndoStack::stepRefused, dm.get(),
                         &PdmDataManager::recheckModified);
        lazy = lazyOpen;
        fullSaveNeeded = false;
        project = db->loadDatabase(lazy, *error);
        return bool(project);
    }

    // The script run as the script editor runs it (rights 3, recorded, one command on the
    // application's undo stack): empty when it ran through, else the run's error.
    QString run(const QString &script)
    {
        LuaEnv env(0x13f);
        QString error;
        {
            LuaStackGuard guard(&env);
            if (!PdmLuaSetupEnvironment(&env, project, dm.get(), PDML_WRITE_ALL, QString(), PDML_UNDO_RECORD, &error))
                return QStringLiteral("preparo: ") + error;
        }
        auto *record = new PdmLuaUndo(project, dm.get(), QStringLiteral("zornaEnvAll.lua"), PDML_WRITE_ALL, script);
        record->attach(&env);
        bool ok = false;
        {
            LuaStackGuard guard(&env);
            ok = env.doString(script, QStringLiteral("Script do usuário"), &error);
        }
        runScriptAsUndoCommand(&env, ok, nullptr, QStringLiteral("Execução de script do usuário"), nullptr,
                               QStringLiteral("LUA_EDITOR_DLG_UNDO_KEY"), record);
        return ok ? QString() : (error.isEmpty() ? QStringLiteral("(erro sem texto)") : error);
    }

    // Saves into next as the project storage saves as: a copy of the file saved with the change
    // marks (copy), or the whole model written into a new file; from then on every handle, those
    // undo commands hold included, reads next, and the session goes on there. A failed one
    // (failed): the new file is dropped afterwards, as when a later step of the save as failed,
    // the handles read the current file again and its next save writes the whole model.
    bool saveAs(const QString &next, bool copy, bool failed, QString *error)
    {
        // A file whose change marks a failed save as took is never copied.
        copy = copy && !fullSaveNeeded;
        QFile::remove(next);
        std::unique_ptr<PdmDbSQLite> into(new PdmDbSQLite(next, dm.get()));
        into->versionMap() = db->versionMap();
        if (copy ? !into->copyDatabaseFrom(*db, *error) : !into->createDatabase(*error))
            return false;
        into->setProject(project);
        into->copyDeletedIds(*db);
        into->copyChangeTrackers(*db);
        into->copySemanticManagerTracker(*db);
        if (!into->save(!copy, *error))
            return false;
        into->installPersistenceServices();
        into->updateBridges(*db);
        if (failed) {
            db->updateBridges(*into);
            db->installPersistenceServices();
            into.reset();
            QFile::remove(next);
            fullSaveNeeded = true;
            return true;
        }
        db = std::move(into);
        file = next;
        fullSaveNeeded = false;
        return true;
    }

    // The save the application runs: whole after a failed save as.
    bool save(QString *error)
    {
        if (!db->save(fullSaveNeeded, *error))
            return false;
        fullSaveNeeded = false;
        return true;
    }

    // What the project validation finds (empty when nothing).
    QString findings() const
    {
        QString report;
        PdmValidate(dm.get(), project, false, &report);
        return report;
    }

    // The model in memory written whole into reference and read back.
    QStringList wholeState(const QString &reference, QString *error) const
    {
        QFile::remove(reference);
        {
            PdmdbBlankDatabase full(reference, dm.get());
            full.versionMap() = db->versionMap();
            if (!full.createFromBlank(*error))
                return QStringList();
            full.setProject(project);
            if (!full.save(true, *error))
                return QStringList();
        }
        return pdmdbScriptReadBack(reference, false, error);
    }

    // The incremental save, then the file opened eagerly (the state read, sorted) and lazily;
    // empty with the message when one of them fails or the file does not read back as the
    // model (written whole into reference).
    QStringList saveAndReadBack(const QString &reference, QString *error)
    {
        if (!db->save(false, *error)) {
            *error = QStringLiteral("gravação: ") + *error;
            return QStringList();
        }
        const QStringList eager = pdmdbScriptReadBack(file, false, error);
        if (eager.isEmpty()) {
            *error = QStringLiteral("abertura completa: ") + *error;
            return QStringList();
        }
        if (pdmdbScriptReadBack(file, true, error).isEmpty()) {
            *error = QStringLiteral("abertura sob demanda: ") + *error;
            return QStringList();
        }
        const QStringList whole = wholeState(reference, error);
        if (whole != eager) {
            *error = QStringLiteral("o arquivo difere do modelo:\n")
                     + pdmuSnapshotDiff(eager, whole, QStringLiteral("só no arquivo:"), QStringLiteral("só na memória:"));
            return QStringList();
        }
        return eager;
    }
};

// Two model states' lines apart, as the script tests show them.
inline QString pdmdbScriptDiff(const QStringList &got, const QStringList &expected)
{
    return pdmuSnapshotDiff(got, expected, QStringLiteral("só agora:"), QStringLiteral("só antes:"));
}

// What a read-only script returns on the session's model (tostring of its one result), for a
// probe of the model.
inline QString pdmdbScriptProbe(PdmdbScriptSession &s, const QString &expression)
{
    LuaEnv env(0x13f);
    LuaStackGuard guard(&env);
    QString error;
    if (!PdmLuaSetupEnvironment(&env, s.project, s.dm.get(), PDML_READ_ONLY, QString(), PDML_NO_UNDO, &error))
        return QStringLiteral("preparo: ") + error;
    if (!env.doString(QStringLiteral("return tostring(%1)").arg(expression), QStringLiteral("sonda"), &error))
        return QStringLiteral("erro: ") + error;
    return env.toVariant(LuaEnv::PopValue).toString();
}

#endif
