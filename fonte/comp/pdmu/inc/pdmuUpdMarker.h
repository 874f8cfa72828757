#ifndef PDMUUPDMARKER_H
#define PDMUUPDMARKER_H

#include "pdmuExport.h"

#include "pdmMarkerManager.h"
#include "pdmWell.h"
#include "pdmuAddTypesByNameCommand.h"
#include "pdmuCreateCatalogueObjectCommand.h"
#include "pdmuRemoveCatalogueObjectCommand.h"
#include "pdmuUndoCommand.h"
#include "unit.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

// Undo commands of the marker catalogue. They name markers by key or name, never by object,
// so that they keep working when other commands remove and bring back a marker.
namespace PdmuUpdMarker {

// Creates a marker, or adds the type to the marker of that name; undo removes the marker it
// made, or only a type the namesake lacked. Redo brings the marker back under its key (with the
// default style); the namesake notice shows only at the first application.
class PDMU_EXPORT createMarker : public PdmuCreateCatalogueObjectCommand
{
public:
    createMarker(PdmMarkerManager *manager, const QString &name, const QString &type,
                 const QMap<QString, QString> &attributes, PdmuUndoCommand *parent = nullptr,
                 QObject *widget = nullptr);

protected:
    void recreate() override;
};

// Removes a marker; undo brings it back under its key with its name, types, style, description,
// attributes and depths, beside any namesake (which it leaves alone).
class PDMU_EXPORT removeMarker : public PdmuRemoveCatalogueObjectCommand
{
public:
    removeMarker(PdmMarkerManager *manager, const QString &key, PdmuUndoCommand *parent = nullptr,
                 QObject *widget = nullptr);

protected:
    void restore() override;

private:
    // Metres below sea level by well id.
    QMap<QString, double> m_depths;
};

// Creates markers of one type with their depths in one well, in one batch; redo brings them
// back under the keys they were first given.
class PDMU_EXPORT createNewMarkers : public PdmuUndoCommand
{
public:
    createNewMarkers(PdmMarkerManager *manager, const QString &type, const QStringList &names,
                     PdmSharedWell well, const QList<double> &depths, const Unit &unit,
                     int datumKind, const QVector<QMap<QString, QString>> &attributes,
                     PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~createNewMarkers() override;

    void doRedo(bool firstTime) override;
    void undo() override;
    QStringList keys() const;
    // False when the manager refused the batch (the message says why).
    bool applied() const;
    QString message() const;

private:
    void apply();

    QPointer<PdmMarkerManager> m_manager;
    QString m_type;
    QStringList m_names;
    PdmSharedWell m_well;
    QList<double> m_depths;
    Unit m_unit;
    int m_datumKind;
    QVector<QMap<QString, QString>> m_attributes;
    QStringList m_keys;
    bool m_applied = false;
    QString m_message;
};

// Sets a marker's depth in one well; undo puts back the depth it had, or none.
class PDMU_EXPORT setWellDepth : public PdmuUndoCommand
{
public:
    setWellDepth(PdmMarkerManager *manager, const QString &markerKey, const PdmSharedWell &well,
                 double depth, const Unit &unit, PdmDepthVisualizationMode mode,
                 PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    setWellDepth(PdmMarkerManager *manager, const QString &markerKey, PdmId wellId, double depth,
                 const Unit &unit, int datumKind, PdmuUndoCommand *parent = nullptr,
                 QObject *widget = nullptr);
    ~setWellDepth() override;

    void doRedo(bool firstTime) override;
    void undo() override;
    bool applied() const;
    QString message() const;

private:
    void record();
    void apply();

    QPointer<PdmMarkerManager> m_manager;
    QString m_markerKey;
    PdmId m_wellId;
    double m_depth;
    Unit m_unit;
    // The datum and whether the depth is vertical (then set along the well's trajectory).
    PdmDepthVisualizationMode m_mode;
    // "Had none" is a flag, never a number standing for it.
    bool m_hadPrevious = false;
    double m_previous = 0.0;
    bool m_applied = false;
    QString m_message;
};

// Adds types to the marker of a name; undo removes only the types it added.
class PDMU_EXPORT addTypeByName : public PdmuAddTypesByNameCommand
{
public:
    addTypeByName(PdmMarkerManager *manager, const QString &markerName, const QStringList &types,
                  PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
};

} // namespace PdmuUpdMarker

#endif
