#ifndef SGFONTEDITIONWGT_H
#define SGFONTEDITIONWGT_H

#include "sgguiExport.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGridLayout;
class QSpinBox;
class QtColorPicker;
class SgArea;
class SgBrushEditionWgt;
class SgFont;

// Family, size, colour and text style of a font; optionally an automatic colour that contrasts
// with the fill of a linked brush editor. The font changes only in updateFontFromInterface().
// Font, brush editor and text area are not owned.
class SGGUI_EXPORT SgFontEditionWgt : public QWidget
{
    Q_OBJECT

public:
    SgFontEditionWgt(bool automaticColour, SgBrushEditionWgt *brushEditor, SgArea *textArea,
                     QWidget *parent = nullptr);
    ~SgFontEditionWgt() override;

    void setSgFont(SgFont *font);
    SgFont *sgFont() const { return m_font; }

    QGridLayout *gridLayout() const { return m_grid; }
    QFontComboBox *familyComboBox() const { return m_family; }
    QSpinBox *sizeSpinBox() const { return m_size; }
    QtColorPicker *colorPicker() const { return m_color; }
    QComboBox *textStyleComboBox() const { return m_textStyle; }
    // Null unless automatic colour is allowed.
    QCheckBox *automaticCheckBox() const { return m_automatic; }

signals:
    void dataChanged();

public slots:
    void updateInterfaceFromFont();
    void updateFontFromInterface();
    void updateFontColor();
    void enableFontFields();

private:
    SgFont *m_font = nullptr;
    QGridLayout *m_grid;
    QFontComboBox *m_family;
    QSpinBox *m_size;
    QtColorPicker *m_color;
    QComboBox *m_textStyle;
    QCheckBox *m_automatic = nullptr;
    bool m_automaticAllowed;
    SgBrushEditionWgt *m_brushEditor;
    SgArea *m_textArea;
    // The family as loaded and as the family list showed it: a family the font database names
    // otherwise (an alias) is kept unless the user picks another one.
    QString m_loadedFamily;
    QString m_shownFamily;
};

#endif
