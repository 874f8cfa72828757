#ifndef IMPORTCURVEGROUPATTRIBUTESDLG_H
#define IMPORTCURVEGROUPATTRIBUTESDLG_H

#include "displayviewerExport.h"

#include "pdm.h"

#include <QDialog>
#include <QMap>
#include <QString>

class QComboBox;

// Chooses one of a well's curve groups that have an attribute group (by name; of two alike the
// later in the well's order), whose attributes the zone viewer imports.
class DISPLAYVIEWER_EXPORT ImportCurveGroupAttributesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ImportCurveGroupAttributesDlg(const PdmSharedWell &well);
    ~ImportCurveGroupAttributesDlg() override;

    // Null when none is chosen.
    PdmSharedCurveGroup currentGroup() const;
    QComboBox *comboBox() const;

private slots:
    void setCurrentGroup(QString selectedGroup);

private:
    PdmSharedCurveGroup m_currentGroup;
    QMap<QString, PdmSharedCurveGroup> m_groups;
    QComboBox *m_combo = nullptr;
};

#endif
