#ifndef PDMXUGRADIENTEDITIONDLG_H
#define PDMXUGRADIENTEDITIONDLG_H

#include "pdmguiExport.h"

#include <QDialog>
#include <QString>

class PdmxuGradientEditionWgt;
class QPushButton;

// "Editar estilo de mapa": the gradient picker in a dialog, given and read as gradient Lua text.
class PDMGUI_EXPORT PdmxuGradientEditionDlg : public QDialog
{
    Q_OBJECT

public:
    explicit PdmxuGradientEditionDlg(const QString &luaText, QWidget *parent = nullptr,
                                     Qt::WindowFlags flags = Qt::WindowFlags());
    PdmxuGradientEditionDlg(const QString &luaText, bool hideTransparency, QWidget *parent = nullptr,
                            Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmxuGradientEditionDlg() override;

    QString luaText() const;
    // Set from construction until accept().
    bool notAccepted() const { return m_notAccepted; }

    PdmxuGradientEditionWgt *editionWidget() const { return m_widget; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    void accept() override;

private:
    void build(const QString &luaText, bool hideTransparency);

    PdmxuGradientEditionWgt *m_widget = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_notAccepted = true;
};

#endif
