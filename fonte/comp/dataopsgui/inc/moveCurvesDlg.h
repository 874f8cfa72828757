#ifndef MOVECURVESDLG_H
#define MOVECURVESDLG_H

#include "dataopsguiExport.h"

#include <QDialog>

class QCheckBox;

// "Movimentar curvas": the offer to extend the index of the group that receives dropped
// curves so that it holds all their rows.
class DATAOPSGUI_EXPORT MoveCurvesDlg : public QDialog
{
    Q_OBJECT

public:
    MoveCurvesDlg(const QString &groupName, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MoveCurvesDlg() override;

    // True when the index is to be expanded (the box checked).
    bool expandIndex() const;

private:
    QCheckBox *m_expandChk;
};

#endif
