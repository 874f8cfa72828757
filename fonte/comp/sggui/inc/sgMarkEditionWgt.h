#ifndef SGMARKEDITIONWGT_H
#define SGMARKEDITIONWGT_H

#include "sgguiExport.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class SgBrushEditionWgt;
class SgMarkStyle;
class SgPenEditionWgt;

// Mark type and size of a mark style; the symbol icons follow the linked pen and brush
// editors. The style changes only in updateMarkFromInterface(); nothing here is owned.
class SGGUI_EXPORT SgMarkEditionWgt : public QWidget
{
    Q_OBJECT

public:
    SgMarkEditionWgt(SgPenEditionWgt *penEditor, SgBrushEditionWgt *brushEditor,
                     QWidget *parent = nullptr);
    ~SgMarkEditionWgt() override;

    void setMarkStyle(SgMarkStyle *mark);
    SgMarkStyle *markStyle() const { return m_mark; }

    QGridLayout *gridLayout() const { return m_grid; }
    QComboBox *typeComboBox() const { return m_type; }
    QDoubleSpinBox *sizeSpinBox() const { return m_size; }
    bool sizeChanged() const { return m_sizeChanged; }

    // The mark list: entry of a type (the first outline bit decides) and type written for an entry.
    static int entryOfType(int type);
    static int typeOfEntry(int entry);
    // "Sem marca", "Quadrado", ... "Xis".
    static QString entryText(int entry);

signals:
    void dataChanged();

public slots:
    void updateInterfaceFromMark();
    void updateMarkFromInterface();
    void reloadMarkStyleCmb();

private:
    SgMarkStyle *m_mark = nullptr;
    QGridLayout *m_grid;
    QComboBox *m_type;
    QDoubleSpinBox *m_size;
    SgPenEditionWgt *m_penEditor;
    SgBrushEditionWgt *m_brushEditor;
    // Set by the user's changes of the size since the last load: the shown value is rounded to
    // the spin box's decimals and would otherwise replace the exact stored size.
    bool m_sizeChanged = false;
};

#endif
