#ifndef SELECTSEMANTICDLG_H
#define SELECTSEMANTICDLG_H

#include "zornaappExport.h"

#include "pdm.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QVariantList>

class PdmSemanticManager;
class QCheckBox;
class QComboBox;
class QListWidget;

// The semantic chooser in its smallest form: the catalogue's semantics the user may pick and
// a unit. On accept the chosen semantic goes into every row, the unit into every row that has
// one. mode 1 words it for curves, 2 for indexes, 3 for both (0 for attributes).
class ZORNAAPP_EXPORT SelectSemanticDlg : public QDialog
{
    Q_OBJECT

public:
    SelectSemanticDlg(PdmSemanticManager *catalogue, QStringList &names, QList<QVariantList> &samples,
                      QList<QVariantList> &units, QList<PdmSharedSemantic> &semantics, int mode,
                      QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~SelectSemanticDlg() override;

    // Lists every semantic, not only those whose units fit the rows, and hides the check box.
    void disableCompatibleFilter();
    void accept() override;

private:
    void fillSemantics();
    void fillUnits();
    bool isCompatible(const PdmSharedSemantic &semantic) const;

    PdmSemanticManager *m_catalogue;
    QList<QVariantList> &m_units;
    QList<PdmSharedSemantic> &m_semantics;
    QList<PdmSharedSemantic> m_shown;
    QListWidget *m_list;
    QComboBox *m_unit;
    QCheckBox *m_compatibleChk;
};

#endif
