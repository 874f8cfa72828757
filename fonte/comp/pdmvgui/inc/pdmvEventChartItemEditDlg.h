#ifndef PDMVEVENTCHARTITEMEDITDLG_H
#define PDMVEVENTCHARTITEMEDITDLG_H

#include "pdmvguiExport.h"

#include <QDialog>
#include <QPoint>
#include <QString>

class LithologyManagerBase;
class PdmvEventChartItem;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class SgStyleEditionBtn;

// Edits one event of the event chart ("Editar item") or describes a new one ("Criar item"):
// name, whole begin and end ages (the end never above the begin), element, bar style and the
// place of the name. The caller reads the fields back after OK; "Excluir" signals itemDeleted.
class PDMVGUI_EXPORT PdmvEventChartItemEditDlg : public QDialog
{
    Q_OBJECT
public:
    PdmvEventChartItemEditDlg(QWidget *parent, int x, int y, LithologyManagerBase *lithologyManager,
                              PdmvEventChartItem *item);
    ~PdmvEventChartItemEditDlg() override;

    void setName(const QString &name);
    QString name() const;
    void setStyleText(const QString &text);
    QString styleText() const { return m_styleText; }
    void setTextPosition(int value);
    int textPosition() const;
    PdmvEventChartItem *item() const { return m_item; }
    QPoint clickPosition() const { return m_click; }

    QLineEdit *editName = nullptr;
    QSpinBox *spinAgeBegin = nullptr;
    QSpinBox *spinAgeEnd = nullptr;
    QComboBox *comboElement = nullptr;
    QRadioButton *radioInternal = nullptr;
    QRadioButton *radioAbove = nullptr;
    QRadioButton *radioBelow = nullptr;
    QRadioButton *radioLeft = nullptr;
    QRadioButton *radioRight = nullptr;
    QCheckBox *chkBoxHiddenText = nullptr;
    QPushButton *btnDelete = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
    SgStyleEditionBtn *btnStyle = nullptr;

    // The element names in row order (the combo index is the row).
    static QStringList elementNames();

signals:
    void itemDeleted(PdmvEventChartItem *item);

public slots:
    void btnStyleClicked();
    void btnDeleteClicked();
    void ageBeginChanged(int value);
    void ageEndChanged(int value);
    void nameChanged();
    void disableTextPosition(bool disable);

private:
    QPoint m_click;
    LithologyManagerBase *m_lithologyManager;
    PdmvEventChartItem *m_item;
    QString m_styleText;
};

// Fills the dialog from the item and, after OK, calls only the setters whose value changed;
// false when the dialog was not accepted. Both run before the item is committed.
PDMVGUI_EXPORT void pdmvFillEventChartItemDlg(PdmvEventChartItemEditDlg *dlg, const PdmvEventChartItem *item);
PDMVGUI_EXPORT bool pdmvApplyEventChartItemDlg(const PdmvEventChartItemEditDlg *dlg, PdmvEventChartItem *item);

#endif
