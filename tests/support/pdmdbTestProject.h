#ifndef PDMDBTESTPROJECT_H
#define PDMDBTESTPROJECT_H

#include "pdmuSnapshot.h"
#include "pdmuTestGroup.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmdb.h"
#include "unitManager.h"
#include "zornaTestUnits.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A project with every kind the file keeps, and what of it the file keeps.

inline bool pdmdbTestInitUnits(QString &error)
{
    return zornaTestInitUnits(&error);
}

// A file's bytes as a digest, compared within one run (the file as it was before a step): the
// snapshots' digest, since SHA-256 was a sixth of the failed-write test.
inline QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray bytes = file.readAll();
    PdmuSnapshotDigest digest;
    digest.add(bytes.constData(), bytes.size());
    return digest.text().toLatin1();
}

// fileHash of a file no write is under way in (no journal nor WAL beside it), else empty: the
// key of the read-backs and dumps tests keep by a file's bytes.
inline QByteArray settledFileHash(const QString &path)
{
    if (QFile::exists(path + QStringLiteral("-journal")) || QFile::exists(path + QStringLiteral("-wal")))
        return QByteArray();
    return fileHash(path);
}

// The snapshot without what lives in memory only: the group's row ids (a catalogue tracks its
// rows once it binds its groups), and the NA number of a curve that has no NA value (the file
// keeps no number then).
inline QStringList storedState(PdmDataManager *dm, const PdmSharedBaseObject &root, bool registryTail = true)
{
    static const QRegularExpression unusedNa(QStringLiteral("hasNa 0 na \\S+"));
    QStringList lines = pdmuSnapshot(dm, root, registryTail);
    // Views and a plain search before the expression: a trimmed copy and a match per line were
    // most of this unoptimised.
    lines.removeIf([](const QString &line) { return QStringView(line).trimmed().startsWith(QLatin1String("lineIds ")); });
    for (QString &line : lines) {
        const qsizetype at = line.indexOf(QLatin1String(" lineTracking "));
        if (at >= 0)
            line.truncate(at);
        if (line.contains(QLatin1String("hasNa 0 na ")))
            line.replace(unusedNa, QStringLiteral("hasNa 0"));
    }
    return lines;
}

// Index values carry no NA setting in a file.
inline void dropIndexNa(const PdmSharedCurveGroup &group)
{
    const PdmSharedIndex index = group->index();
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        numeric->dataVector()->setNaValue(false, 0.0);
    else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
        interval->topVector()->setNaValue(false, 0.0);
        interval->baseVector()->setNaValue(false, 0.0);
    }
}

// A project with every kind the file keeps: origins shared and chained, attribute groups of
// the project, a well and a zone, a well with two curve groups (all curve kinds, NA values,
// invalid marks), a zone, an object-attribute group, a project-level group and a section.
inline PdmSharedProject buildProject(PdmDataManager *dm)
{
    PdmSharedOrigin father = dm->createShared(new PdmOrigin());
    father->setUser(QStringLiteral("geo"));
    PdmSharedOrigin origin = dm->createShared(new PdmOrigin());
    origin->setFather(PdmHandle<PdmOrigin>(father));

    PdmSharedProject project = dm->createShared(new PdmProject());
    project->setName(QStringLiteral("Bacia"));
    project->setOrigin(PdmHandle<PdmOrigin>(origin));
    project->addObjectAttribute(QStringLiteral("code"), QStringLiteral("007"));

    PdmSharedAttributeGroup projectGroup = dm->createShared(new PdmAttributeGroup("geral"));
    projectGroup->addAttribute(dm->createShared(
        new PdmAttribute(QStringLiteral("operador"), QStringLiteral("X"), Unit())));
    project->setAttributeGroup(PdmAttributeGroupHandle(projectGroup));

    PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("7-ABC-1")));
    well->setPos(500000.5, 7400000.25);
    well->setOrigin(PdmHandle<PdmOrigin>(origin));
    PdmSharedAttributeGroup global = dm->createShared(new PdmAttributeGroup());
    global->addAttribute(dm->createShared(
        new PdmAttribute(QStringLiteral("campo"), QStringLiteral("Norte"), Unit())));
    well->setGlobalAttributeGroup(PdmAttributeGroupHandle(global));
    PdmSharedAttributeGroup wellGroup = dm->createShared(new PdmAttributeGroup("petro"));
    wellGroup->addAttribute(
        dm->createShared(new PdmAttribute(QStringLiteral("rw"), 0.05, Unit(QStringLiteral("m")))));
    well->addAttributeGroup(PdmAttributeGroupHandle(wellGroup));
    PdmSharedBaseObject options = dm->createShared(new PdmBaseObject());
    options->addObjectAttribute(QStringLiteral("cor"), QStringLiteral("azul"));
    well->addObjectAttributeGroup(QStringLiteral("display"), PdmBaseObjectHandle(options));

    for (PdmuTstIndexKind kind : {PdmuTstNumeric, PdmuTstInterval}) {
        PdmSharedCurveGroup group = pdmuTstMakeGroup(dm, kind, 6);
        group->setName(kind == PdmuTstNumeric ? QStringLiteral("run1") : QStringLiteral("tops"));
        // Stable row ids live in memory only.
        group->setLineTracking(false);
        dropIndexNa(group);
        group->setOrigin(PdmHandle<PdmOrigin>(origin));
        group->setAttributeGroup(PdmAttributeGroupHandle(wellGroup));
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
    }
    PdmSharedZone zone = dm->createShared(new PdmZone(QStringLiteral("Res"), 2010.5, 2001.0));
    zone->setAttributeGroup(PdmAttributeGroupHandle(wellGroup));
    well->addZone(PdmZoneHandle(zone), well);
    project->addWell(PdmWellHandle(well));

    PdmSharedCurveGroup markers = pdmuTstMakeGroup(dm, PdmuTstSequential, 3);
    markers->setName(QStringLiteral("MarkerData"));
    markers->setLineTracking(false);
    project->addCurveGroup(PdmCurveGroupHandle(markers));

    PdmSharedSection section = dm->createShared(new PdmSection(project, QStringLiteral("A-A'")));
    section->addVertex(1.0, 2.0, QStringLiteral("v0"), QString());
    section->addVertex(500000.5, 7400000.25, QStringLiteral("7-ABC-1"), QString(),
                       PdmWellHandle(well));
    project->addSection(PdmSectionHandle(section));
    return project;
}

inline QMap<QString, QString> creationKeys()
{
    return {{"MODEL_VERSION", APPLICATION_MODEL_VERSION},
            {"MODEL_FAMILY", "Zorna"},
            {"CREATION_USER", "geo"}};
}




// The project written whole into db's new file; false with the message.
inline bool pdmdbSaveNew(PdmDb &db, const PdmSharedProject &project, QString &error)
{
    db.versionMap() = creationKeys();
    db.setProject(project);
    return db.createDatabase(error) && db.save(false, error);
}

#endif
