#ifndef SELECTSEMANTICDLG_H
#define SELECTSEMANTICDLG_H

#include "dataopsguiExport.h"

#include "pdm.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class PdmSemanticManager;
class QCheckBox;
class QLabel;
class QPushButton;
class QTreeView;
class SemanticTreeProxy;

// "Semântica": one semantic of the catalogue, or "Nenhuma", for a set of targets (attributes in
// mode 0, curves in 1, indexes in 2, both in 3). Each target has a name and one or more sample
// values with their unit texts; on "Ok" the semantic goes to every target whose values and units
// fit it, the others are named in a message (units that do not fit may be replaced by the
// semantic's default unit). The caller's lists are written only by an accepted run.
class DATAOPSGUI_EXPORT SelectSemanticDlg : public QDialog
{
    Q_OBJECT

public:
    SelectSemanticDlg(PdmSemanticManager *catalogue, QStringList &names, QList<QVariantList> &samples,
                      QList<QVariantList> &units, QList<PdmSharedSemantic> &semantics, int mode,
                      QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~SelectSemanticDlg() override;

    // For text curves: their unit is not replaced by a default unit.
    void disableUnitAssociation();

    QTreeView *tree() const { return m_tree; }
    SemanticTreeProxy *proxy() const { return m_proxy; }

public slots:
    void okRequested();
    void disassociateSemantic();
    void showOnlyCompatible(int state);

private:
    bool listsConsistent() const;
    void selectCommonSemantic();

    PdmSemanticManager *m_catalogue;
    QStringList &m_names;
    QList<QVariantList> &m_samples;
    QList<QVariantList> &m_units;
    QList<PdmSharedSemantic> &m_semantics;
    int m_mode;
    SemanticTreeProxy *m_proxy = nullptr;
    QString m_filterUnit;
    QString m_filterValue;
    QString m_valueText;
    QString m_unitText;
    QString m_questionText;
    QLabel *m_titleLbl;
    QTreeView *m_tree;
    QCheckBox *m_showOnlyCompatibleChk;
    QCheckBox *m_associateUnitChk;
    QPushButton *m_disassociateSemanticBtn;
    QPushButton *m_okBtn;
    QPushButton *m_cancelBtn;
};

// The chooser in its attribute mode (0) over the rows; true when accepted.
DATAOPSGUI_EXPORT bool chooseAttributeSemantics(QWidget *parent, PdmSemanticManager *catalogue, QStringList &names,
                                              QList<QVariantList> &values, QList<QVariantList> &units,
                                              QList<PdmSharedSemantic> &semantics);

#endif
