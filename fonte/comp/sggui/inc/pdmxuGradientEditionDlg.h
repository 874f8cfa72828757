#ifndef PDMXUGRADIENTEDITIONDLG_H
#define PDMXUGRADIENTEDITIONDLG_H

#include "sgguiExport.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QSlider;
class SgColorGradient;
class SgGradientCreationTable;

// The modal dialog "Editar estilo de mapa" on the style of a raster map: a colour gradient and
// its transparency, given and returned as the gradient's Lua text (gradientToLuaScript). Here
// rather than with the data utilities, which may hold no widgets nor toolkit types.
class SGGUI_EXPORT PdmxuGradientEditionDlg : public QDialog
{
    Q_OBJECT

public:
    explicit PdmxuGradientEditionDlg(const QString &styleText, QWidget *parent = nullptr,
                                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmxuGradientEditionDlg() override;

    // The shown gradient (under the opening gradient's name) and opacity as Lua text.
    QString styleText() const;
    // 255 at 0 % transparency, 0 at 100 %.
    int alpha() const;
    // A new gradient of the table's colours, owned by the caller.
    SgColorGradient *gradient() const;

    SgGradientCreationTable *colorTable() const { return m_table; }
    QSlider *transparencySlider() const { return m_transparency; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private slots:
    void removeSelectedColors();
    void updatePreview();

private:
    std::string m_name;
    SgGradientCreationTable *m_table = nullptr;
    QSlider *m_transparency = nullptr;
    QLabel *m_preview = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

#endif
