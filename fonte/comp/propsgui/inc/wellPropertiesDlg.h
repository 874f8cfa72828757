/*
 * Declares the dialog that edits one or several wells together, and the command that attaches the
 * attribute groups made for them while it is open. The dialog fits into PropertiesDlg by
 * overriding its check and apply hooks. The nested command supplies the three well-specific
 * operations that its base class calls during redo and undo, while the base keeps the record of
 * what it attached.
 */
#ifndef WELLPROPERTIESDLG_H
#define WELLPROPERTIESDLG_H

#include "propsguiExport.h"

#include "pdm.h"
#include "propertiesDlg.h"
#include "propertiesUtils.h"
#include "pdmuUndoCommand.h"

#include <QList>

class PdmDataManager;
class Project;
class WellGeometry;
class WellPropertiesWidget;

// "Propriedades" of one or several wells: "Gerais", "Datum Vertical", "Atributos", "Origem" and,
// for one well, "Geometria".
class PROPSGUI_EXPORT WellPropertiesDlg : public PropertiesDlg
{
    Q_OBJECT

public:
    // The save of the wells' new global attribute groups.
    class PROPSGUI_EXPORT SaveWellsAttrGroupsCommand : public PropertiesAttrGroupsSave
    {
    public:
        SaveWellsAttrGroupsCommand(PdmDataManager *dataManager, const QList<WellAttrGroupPair> &pairs,
                                   PdmuUndoCommand *parent);

    protected:
        PdmId ownerGroupId(const PdmSharedObject &owner) const override;
        void attach(const PdmSharedObject &owner, const PdmSharedAttributeGroup &group) override;
        void detach(const PdmSharedObject &owner, const PdmSharedAttributeGroup &group) override;
    };

    WellPropertiesDlg(Project *project, const QList<PdmSharedWell> &wells, QWidget *parent = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());
    ~WellPropertiesDlg() override;

    WellPropertiesWidget *wellPage() const;
    // Null until a geometry page is created, so callers test it first.
    WellGeometry *geometryPage() const { return m_geometryPage; }
    const QList<WellAttrGroupPair> &newAttrGroups() const { return m_newAttrGroups; }
    const QList<PdmSharedWell> &wells() const { return m_wells; }

protected:
    void applyGeneral() override;
    bool checkGeneral(QString &error) override;
    void applyAttributes() override;
    bool checkData(QString &error) override;
    void afterApply() override;
    void addExtraPages() override;
    void applyExtra() override;
    // A hook introduced here rather than overridden, which a derived dialog can replace.
    virtual bool checkWell(QString &error);

private:
    Project *m_project;
    QList<PdmSharedWell> m_wells;
    // Kept as a member because the groups outlive the call that collects them.
    QList<WellAttrGroupPair> m_newAttrGroups;
    WellGeometry *m_geometryPage = nullptr;
};

#endif
