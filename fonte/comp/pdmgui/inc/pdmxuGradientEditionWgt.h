#ifndef PDMXUGRADIENTEDITIONWGT_H
#define PDMXUGRADIENTEDITIONWGT_H

#include "pdmguiExport.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class SgColorGradient;

// The gradient picker of a map or display style: a combo box of the saved gradients' previews,
// "Criar novo gradiente..." and a transparency slider. Given and read as gradient Lua text.
class PDMGUI_EXPORT PdmxuGradientEditionWgt : public QWidget
{
    Q_OBJECT

public:
    explicit PdmxuGradientEditionWgt(const QString &luaText, QWidget *parent = nullptr);
    PdmxuGradientEditionWgt(const QString &luaText, bool hideTransparency, QWidget *parent = nullptr);
    ~PdmxuGradientEditionWgt() override;

    // The listed gradient chosen; null with none.
    const SgColorGradient *gradient() const;
    // 255 at 0 % transparency, 0 at 100 %; always 255 with the transparency hidden.
    int alpha() const;
    QString luaText() const;

    QComboBox *gradientCombo() const { return m_gradientSelectionCbx; }
    QSlider *transparencySlider() const { return m_transparencySld; }
    QPushButton *creationButton() const { return m_gradientCreationBtn; }

    // Runs the creation dialog; replaceable so that tests answer it.
    typedef void (*CreationRunner)(QWidget *parent);
    static void setCreationRunner(CreationRunner runner);

public slots:
    void openGradientCreationDlg();
    void updateGradientCmb();

private:
    void init(const QString &luaText);

    bool m_hideTransparency = false;
    // Set while this picker's own creation dialog runs: only it selects the new gradient.
    bool m_creating = false;
    QComboBox *m_gradientSelectionCbx = nullptr;
    QPushButton *m_gradientCreationBtn = nullptr;
    QLabel *m_transparencyLbl = nullptr;
    QWidget *m_transparencyWdg = nullptr;
    QSlider *m_transparencySld = nullptr;
};

#endif
