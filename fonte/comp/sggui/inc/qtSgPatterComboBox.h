#ifndef QTSGPATTERCOMBOBOX_H
#define QTSGPATTERCOMBOBOX_H

#include "sgguiExport.h"

#include "sgStyleText.h"

#include <QComboBox>

// The patterns of a pattern table with their pictures, in tag order, then one entry for a tag
// that the table lacks ("Padrão ínvalido", made different from every tag).
class SGGUI_EXPORT QtSgPatterComboBox : public QComboBox
{
public:
    explicit QtSgPatterComboBox(QWidget *parent = nullptr);
    ~QtSgPatterComboBox() override;

    // The table is not owned.
    void setPatternTable(const SgPatternTable *table);
    const SgPatternTable *patternTable() const { return m_table; }
    void fillPatterns();
    // The entry of the tag, or the invalid entry when the table lacks it.
    void setCurrentPattern(const QString &tag);

private:
    const SgPatternTable *m_table = nullptr;
};

#endif
