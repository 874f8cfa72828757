#ifndef SGSTYLEEDITIONWGT_H
#define SGSTYLEEDITIONWGT_H

#include "sgguiExport.h"

#include "sgStyleText.h"

#include <QString>
#include <QWidget>

class QGroupBox;
class SgArea;
class SgBrushEditionWgt;
class SgFontEditionWgt;
class SgMarkEditionWgt;
class SgPenEditionWgt;
class SgStyle;

// Stacks the mark, pen, brush and font editors of one style in group boxes. The controls keep
// the values; the style changes only when the ...FromInterface() slots run.
// The widget deletes exactly the styles it made itself (read from text, or the default style
// for a missing one), never a style it was given.
class SGGUI_EXPORT SgStyleEditionWgt : public QWidget
{
    Q_OBJECT

public:
    SgStyleEditionWgt(const QString &luaStyle, bool markStyle, bool pen, bool brush, bool font,
                      SgArea *textArea, const SgPatternTable *patterns, QWidget *parent = nullptr);
    SgStyleEditionWgt(const QString &luaStyle, bool markStyle, bool pen, bool brush, bool font,
                      bool noTransparency, bool automaticColour, SgArea *textArea,
                      const SgPatternTable *patterns, QWidget *parent = nullptr);
    // On a style the caller keeps alive and deletes.
    SgStyleEditionWgt(SgStyle *style, bool markStyle, bool pen, bool brush, bool font,
                      SgArea *textArea, const SgPatternTable *patterns, QWidget *parent = nullptr);
    ~SgStyleEditionWgt() override;

    SgStyle *style() const { return m_style; }
    // The style the editor starts from when given none (the caller owns it).
    static SgStyle *newDefaultStyle(bool markStyle, bool brush);
    // True while the current style is one the widget made (and will delete).
    bool ownsStyle() const { return m_ownsStyle; }
    void setStyleFromLua(const QString &luaStyle);
    // The widget does not take ownership of style; null gives the default style.
    void setStyle(SgStyle *style);

    QGroupBox *penGroup() const { return m_penGroup; }
    QGroupBox *brushGroup() const { return m_brushGroup; }
    QGroupBox *textGroup() const { return m_textGroup; }
    QGroupBox *markGroup() const { return m_markGroup; }
    SgPenEditionWgt *penEditor() const { return m_penEditor; }
    SgBrushEditionWgt *brushEditor() const { return m_brushEditor; }
    SgFontEditionWgt *fontEditor() const { return m_fontEditor; }
    SgMarkEditionWgt *markEditor() const { return m_markEditor; }

signals:
    void styleChanged();

public slots:
    void updateInterfaceFromPen();
    void updatePenFromInterface();
    void updateInterfaceFromBrush();
    void updateBrushFromInterface();
    void updateInterfaceFromFont();
    void updateFontFromInterface();
    void updateInterfaceFromMark();
    void updateMarkFromInterface();

private:
    void buildInterface();
    SgStyle *createDefaultStyle() const;
    void takeStyle(SgStyle *style, bool owned);
    void releaseStyle();
    void updatePartsVisibility();
    void updateInterfaceFromStyle();
    void refreshLayouts();

    SgStyle *m_style = nullptr;
    bool m_ownsStyle = false;
    bool m_markStyleWanted;
    bool m_penWanted;
    bool m_brushWanted;
    bool m_fontWanted;
    bool m_noTransparency;
    bool m_automaticColour;
    QGroupBox *m_penGroup = nullptr;
    QGroupBox *m_brushGroup = nullptr;
    QGroupBox *m_textGroup = nullptr;
    QGroupBox *m_markGroup = nullptr;
    SgPenEditionWgt *m_penEditor = nullptr;
    SgBrushEditionWgt *m_brushEditor = nullptr;
    SgFontEditionWgt *m_fontEditor = nullptr;
    SgMarkEditionWgt *m_markEditor = nullptr;
    SgArea *m_textArea;
    const SgPatternTable *m_patterns;
};

#endif
