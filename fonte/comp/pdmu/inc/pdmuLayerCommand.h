#ifndef PDMULAYERCOMMAND_H
#define PDMULAYERCOMMAND_H

#include "pdmuExport.h"

#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmuAddTypesByNameCommand.h"
#include "pdmuCreateCatalogueObjectCommand.h"
#include "pdmuRemoveCatalogueObjectCommand.h"
#include "pdmuSetPropertyCommand.h"
#include "pdmuUndoCommand.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

// Undo commands of the layer catalogue; layers are named by key or name.
namespace PdmuLayerCommand {

// Creates a layer, or adds the type to the layer that has the name; undo removes the layer it
// made, or only a type it added.
class PDMU_EXPORT createLayer : public PdmuCreateCatalogueObjectCommand
{
public:
    createLayer(PdmLayerManager *manager, const QString &name, const QString &type,
                const QMap<QString, QString> &attributes, PdmuUndoCommand *parent = nullptr,
                QObject *widget = nullptr);

protected:
    void recreate() override;

private:
    QString m_styleText;
};

// Removes a layer; undo brings it back under its key with its name, types, style, description,
// attributes and marker links, beside any namesake.
class PDMU_EXPORT removeLayer : public PdmuRemoveCatalogueObjectCommand
{
public:
    removeLayer(PdmLayerManager *manager, const QString &key, PdmuUndoCommand *parent = nullptr,
                QObject *widget = nullptr);

protected:
    void restore() override;

private:
    QString m_topKey;
    QString m_bottomKey;
};

// Links the layer's top or bottom to the marker, by key, at each redo; a null marker clears the
// link. The layer is kept as an object, which reaches its catalogue through its key, so the
// command survives a removal and re-creation of the layer.
using MarkerLinkEdit = PdmuSetPropertyCommand<PdmSharedLayer, QString>;

class PDMU_EXPORT setTopMarker : public MarkerLinkEdit
{
public:
    setTopMarker(PdmSharedLayer layer, PdmSharedMarker marker, PdmuUndoCommand *parent = nullptr,
                 QObject *widget = nullptr);
};

class PDMU_EXPORT setBottomMarker : public MarkerLinkEdit
{
public:
    setBottomMarker(PdmSharedLayer layer, PdmSharedMarker marker, PdmuUndoCommand *parent = nullptr,
                    QObject *widget = nullptr);
};

// Links a layer's top (or bottom) to the marker of a name; an empty name clears the link.
// The layer and marker are looked up at the first redo.
class PDMU_EXPORT SetMarkerByName : public PdmuUndoCommand
{
    Q_OBJECT

public:
    SetMarkerByName(PdmLayerManager *manager, bool top, const QString &layerName,
                    const QString &markerName, PdmuUndoCommand *parent = nullptr,
                    QObject *widget = nullptr);
    ~SetMarkerByName() override;

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    void apply(const QString &markerKey);

    QPointer<PdmLayerManager> m_manager;
    bool m_top;
    QString m_layerName;
    QString m_markerName;
    QString m_layerKey;
    QString m_previousKey;
    QString m_newKey;
};

// Adds types to the layer of a name; undo removes only the types it added.
class PDMU_EXPORT addTypeByName : public PdmuAddTypesByNameCommand
{
public:
    addTypeByName(PdmLayerManager *manager, const QString &layerName, const QStringList &types,
                  PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
};

} // namespace PdmuLayerCommand

#endif
