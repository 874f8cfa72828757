#ifndef PDMVHISTODISPLAYOVERLAYDLG_H
#define PDMVHISTODISPLAYOVERLAYDLG_H

#include "pdmvguiExport.h"
#include "pdmvHistoDisplayOverlayItem.h"
#include "qtColorPicker.h"

#include <QDialog>
#include <QPointer>
#include <QTableWidget>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

// The intermediate-colour picker: enabled only while its check box is checked.
class PDMVGUI_EXPORT PHDColorPicker : public QtColorPicker
{
    Q_OBJECT
public:
    explicit PHDColorPicker(QWidget *parent = nullptr, int columns = -1, bool enableColorDialog = true);

public slots:
    void changeState(int checkState);
};

// The custom isolines: value, name and a colour picker per row.
class PDMVGUI_EXPORT PdmvHistoDisplayCustomTable : public QTableWidget
{
    Q_OBJECT
public:
    explicit PdmvHistoDisplayCustomTable(QWidget *parent = nullptr);
    void appendRow();
    QtColorPicker *colorPicker(int row) const;

signals:
    void itemChanged();
};

// What both overlay dialogs share: the count, the colour scale and the legend choice.
class PDMVGUI_EXPORT PdmvHistoDisplayOverlayDlgBase : public QDialog
{
    Q_OBJECT
public:
    PdmvHistoDisplayOverlayItem *overlay() const { return m_overlay; }
    void setOverlay(PdmvHistoDisplayOverlayItem *overlay) { m_overlay = overlay; }
    bool isDirty() const { return m_dirty; }

    QSpinBox *countBox() const { return m_count; }
    QCheckBox *midCheck() const { return m_midCheck; }
    QtColorPicker *minPicker() const { return m_minColor; }
    PHDColorPicker *midPicker() const { return m_midColor; }
    QtColorPicker *maxPicker() const { return m_maxColor; }
    QRadioButton *linearRadio() const { return m_linear; }
    QRadioButton *trigonometricRadio() const { return m_trigonometric; }
    QRadioButton *showRadio() const { return m_show; }
    QRadioButton *hideRadio() const { return m_hide; }
    QPushButton *okButton() const { return m_ok; }

signals:
    void displayChanged();

public slots:
    void optionsChanged() { m_dirty = true; }

protected:
    PdmvHistoDisplayOverlayDlgBase(int maxCount, const QString &countLabel, QWidget *parent);
    // Rows 0 to 6 of the style grid: count, colours, interpolation.
    QGridLayout *styleGrid() const { return m_grid; }
    QGroupBox *scaleBox() const { return m_scaleBox; }
    void connectDirty(bool on);
    void showColors();
    // True when a colour or the interpolation differs from the overlay's; stores them.
    bool storeColors();
    void finish();
    virtual void connectOwnDirty(bool on) = 0;
    template <class Sender, class Signal>
    void linkDirty(Sender *sender, Signal signal, bool on)
    {
        if (on)
            connect(sender, signal, this, &PdmvHistoDisplayOverlayDlgBase::optionsChanged);
        else
            disconnect(sender, signal, this, &PdmvHistoDisplayOverlayDlgBase::optionsChanged);
    }

    QPointer<PdmvHistoDisplayOverlayItem> m_overlay;
    bool m_dirty = false;

private:
    QGridLayout *m_grid = nullptr;
    QSpinBox *m_count = nullptr;
    QCheckBox *m_midCheck = nullptr;
    QtColorPicker *m_minColor = nullptr;
    PHDColorPicker *m_midColor = nullptr;
    QtColorPicker *m_maxColor = nullptr;
    QRadioButton *m_linear = nullptr;
    QRadioButton *m_trigonometric = nullptr;
    QGroupBox *m_scaleBox = nullptr;
    QRadioButton *m_show = nullptr;
    QRadioButton *m_hide = nullptr;
    QPushButton *m_ok = nullptr;
};

// The isobands of one overlay: 1 to 25 bands, the colour scale, transparency and legend.
class PDMVGUI_EXPORT PdmvHistoDisplayIsobandsDlg : public PdmvHistoDisplayOverlayDlgBase
{
    Q_OBJECT
public:
    explicit PdmvHistoDisplayIsobandsDlg(QWidget *parent = nullptr);
    QSlider *alphaSlider() const { return m_alpha; }

public slots:
    void updateOverlayFromDialog();
    void updateDialogFromOverlay();

protected:
    void connectOwnDirty(bool on) override;

private:
    QSlider *m_alpha = nullptr;
};

// The isolines of one overlay: 1 to 24 regular lines, custom lines checked before they are
// stored, the colour scale and legend.
class PDMVGUI_EXPORT PdmvHistoDisplayIsolinesDlg : public PdmvHistoDisplayOverlayDlgBase
{
    Q_OBJECT
public:
    explicit PdmvHistoDisplayIsolinesDlg(QWidget *parent = nullptr);
    QGroupBox *regularBox() const { return m_regularBox; }
    QGroupBox *customBox() const { return m_customBox; }
    PdmvHistoDisplayCustomTable *customTable() const { return m_table; }
    QLabel *noteLabel() const { return m_note; }

public slots:
    void updateOverlayFromDialog();
    void updateDialogFromOverlay();
    void addIsovalue();
    void removeIsovalue();

protected:
    void connectOwnDirty(bool on) override;

private:
    // False with a message when a row is not acceptable; *changed when the lines differ.
    bool readCustomTable(bool *changed);

    QGroupBox *m_regularBox = nullptr;
    QGroupBox *m_customBox = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    PdmvHistoDisplayCustomTable *m_table = nullptr;
};

#endif
