/*
 * Declares the properties dialogs of markers and layers, which differ in their constructors while
 * the shared base holds the pages and the apply steps. Both kinds are handled as a list of marker
 * base objects, edited through one manager. The general page receives the command its changes go
 * under, and the base dialog adds the data map and style pages around it.
 */
#ifndef MARKERPROPERTIESDLG_H
#define MARKERPROPERTIESDLG_H

#include "propsguiExport.h"

#include "pdm.h"
#include "pdmLayer.h"
#include "propertiesDlg.h"
#include "sgStyleText.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QWidget>

class PdmLayerManager;
class PdmMarkerManager;
class PdmMarkerManagerBase;
class PdmuUndoCommand;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class QtKeyValueTableWidget;
class SgStyleEditionWgt;

// "Gerais" of markers and layers: the name (one object), the description and the types shared
// by all the objects. Nothing changes before applyProperties.
class PROPSGUI_EXPORT MarkerBaseObjPropertiesWidget : public QWidget
{
    Q_OBJECT

public:
    // The command is passed in as a plain pointer and kept, so it must stay valid until
    // applyProperties has run.
    MarkerBaseObjPropertiesWidget(PdmMarkerManagerBase *manager, const QList<PdmSharedMarkerBaseObject> &objects,
                                  PdmuUndoCommand *command, QWidget *parent = nullptr,
                                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~MarkerBaseObjPropertiesWidget() override;

    // Has to pass before applyProperties is called; the dialog frame checks its pages first and
    // applies them afterwards.
    bool checkProperties(QString &error);
    void applyProperties();

    QLineEdit *nameLed = nullptr;
    QTextEdit *descriptionTed = nullptr;
    QListWidget *typeLst = nullptr;
    QPushButton *addTypeBtn = nullptr;
    QPushButton *removeTypeBtn = nullptr;

public slots:
    // Adding or removing a type stays within the page until applyProperties, so cancelling leaves
    // the objects with their types.
    void addType();
    void removeSelectedType();

private:
    PdmMarkerManagerBase *m_manager;
    QString m_differentValuesText;
    QList<PdmSharedMarkerBaseObject> m_objects;
    PdmuUndoCommand *m_command;
    QString m_shownName;
    QString m_shownDescription;
    // A set, so it keeps neither order nor duplicates. For objects with types A, B and B, C the
    // shared types are just B.
    QSet<QString> m_commonTypes;
};

// What the marker and the layer dialogs share: "Gerais", "Atributos" (the data maps) and, for one
// object, "Estilo". A style command is made only when the style page was touched.
class PROPSGUI_EXPORT MarkerBaseObjPropertiesDlg : public PropertiesDlg
{
    Q_OBJECT

public:
    ~MarkerBaseObjPropertiesDlg() override;

    MarkerBaseObjPropertiesWidget *generalWidget() const;
    QtKeyValueTableWidget *dataMapWidget() const { return dataMapPage; }
    // Null until the style page is built, and there is none when several objects are edited, so
    // callers must test the result.
    SgStyleEditionWgt *styleWidget() const { return stylePage; }
    const QList<PdmSharedMarkerBaseObject> &objects() const { return m_objects; }

protected:
    // Protected, so the dialog is created through a subclass. It takes neither the layer flag nor
    // the patterns; those arrive with buildPages.
    MarkerBaseObjPropertiesDlg(PdmMarkerManagerBase *manager, const QList<PdmSharedMarkerBaseObject> &objects,
                               QWidget *parent, Qt::WindowFlags flags);
    // Builds the pages; the style page offers the pen (markers) or the fill (layers).
    void buildPages(bool layers, const SgPatternTable *patterns);

    void applyGeneral() override;
    bool checkGeneral(QString &error) override;
    void applyAttributes() override;
    void addPages() override;
    void applyData() override;
    virtual void addDataMapPage();
    virtual void addStylePage();
    virtual void applyDataMaps();
    virtual void applyStyle();

    QtKeyValueTableWidget *dataMapPage = nullptr;
    SgStyleEditionWgt *stylePage = nullptr;
    PdmMarkerManagerBase *m_manager;
    QList<PdmSharedMarkerBaseObject> m_objects;
    QList<QMap<QString, QString>> initialDataMaps;
    // Starts false, so opening the dialog and pressing OK without visiting the style makes no
    // style command.
    bool m_styleTouched = false;
};

class PROPSGUI_EXPORT MarkerPropertiesDlg : public MarkerBaseObjPropertiesDlg
{
    Q_OBJECT

public:
    // Takes no pattern table, since the style page of a marker offers the pen and not a fill.
    MarkerPropertiesDlg(PdmMarkerManager *manager, const QList<PdmSharedMarker> &markers, QWidget *parent = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~MarkerPropertiesDlg() override;
};

class PROPSGUI_EXPORT LayerPropertiesDlg : public MarkerBaseObjPropertiesDlg
{
    Q_OBJECT

public:
    // The pattern table serves the fill choices of the style page and is passed as a pointer to
    // const, so the dialog cannot alter it through that pointer.
    LayerPropertiesDlg(PdmLayerManager *manager, const SgPatternTable *patterns, const QList<PdmSharedLayer> &layers,
                       QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~LayerPropertiesDlg() override;
};

#endif
