/*
 * Ties pixel positions on a picture to values the user types, so that the picture can be given a
 * scale. A label turns mouse presses into a signal with coordinates, and the dialog keeps two
 * marks, a zoom factor and the typed values. The setters supply the starting picture, limits,
 * units and marks, and the result leaves through signals rather than getters.
 */
#ifndef PDMFMSELECTIMAGELIMITSDLG_H
#define PDMFMSELECTIMAGELIMITSDLG_H

#include "pdmfmguiExport.h"

#include "pdm.h"
#include "unit.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QSharedPointer>

class PdmfmImageManager;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class UnitComboBox;

// A picture that reports left-button presses in its own coordinates.
class PDMFMGUI_EXPORT PdmfmImageLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PdmfmImageLabel(QWidget *parent = nullptr);

public slots:
    virtual void showPixmap(const QPixmap &pixmap);

signals:
    // QLabel has no signal for a press with its position, which is why the picture needs a class
    // of its own.
    void whenPositionSelected(int X, int Y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// "Editar limites da imagem": two marks on the picture (clicked or typed) with the values typed
// for them; Ok reports the typed values, the values at the picture's edges extrapolated from
// them, the units and the marks.
class PDMFMGUI_EXPORT PdmfmSelectImageLimitsDlg : public QDialog
{
    Q_OBJECT

public:
    // The manager is kept as a plain pointer and must outlive the dialog's use of it.
    PdmfmSelectImageLimitsDlg(PdmfmImageManager *manager, const PdmSharedGroupIndexRef &image, QWidget *parent = nullptr);
    ~PdmfmSelectImageLimitsDlg() override;

    void setImage(const QSharedPointer<QImage> &image);
    void setRelativeHorizontalLimits(double left, double right);
    void setRelativeVerticalLimits(double upper, double lower);
    void setUnits(const Unit &horizontal, const Unit &vertical);
    // PdmfmEditImageDlg treats -999 in the image record as a mark that is not set, so coordinates
    // taken from a record can be negative.
    void setPixelPoints(int x1, int y1, int x2, int y2);
    float zoomFactor() const { return m_zoomFactor; }
    // The picture as shown (marks and band drawn), at zoom 1.
    QPixmap shownPixmap() const;

    PdmfmImageLabel *label = nullptr;
    QScrollArea *scrollArea = nullptr;
    QPushButton *zoomInBtn = nullptr;
    QPushButton *zoomOutBtn = nullptr;
    QPushButton *originalScalePushButton = nullptr;
    QPushButton *oneScalePushButton = nullptr;
    QRadioButton *verticalHorizontalRadioButton = nullptr;
    QRadioButton *verticalRadioButton = nullptr;
    QRadioButton *x1Y1RadioButton = nullptr;
    QRadioButton *x2Y2RadioButton = nullptr;
    QLabel *explanationLabel = nullptr;
    QLineEdit *x1LineEdit = nullptr;
    QLineEdit *x2LineEdit = nullptr;
    QLineEdit *y1LineEdit = nullptr;
    QLineEdit *y2LineEdit = nullptr;
    QCheckBox *viewRegionCheckBox = nullptr;
    QLineEdit *upperLineEdit = nullptr;
    QLineEdit *lowerLineEdit = nullptr;
    QLineEdit *leftLineEdit = nullptr;
    QLineEdit *rightLineEdit = nullptr;
    QComboBox *verticalUnitcomboBox = nullptr;
    QComboBox *horizontalUnitcomboBox = nullptr;
    QWidget *horizaontalGroupBox = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

signals:
    // Each axis has two signals because the values at the marks differ from those at the picture's
    // edges. With 100 and 400 typed at pixels 20 and 80 of a picture 100 pixels wide, the slope is
    // 5 per pixel and the edges get 0 and 500.
    void relativeHorizontalLimitsChanged(double relativeLeftLimit, double relativeRightLimit);
    void horizontalLimitsChanged(double leftLimit, double rightimit);
    void relativeVerticalLimitsChanged(double relativeUpperLimit, double relativeLowerLimit);
    void verticalLimitsChanged(double upperLimit, double lowerLimit);
    void unitsChanged(const Unit &horizontalUnit, const Unit &verticalUnit);
    // One signal carries both axes, with the first mark in point1 and the second in point2.
    void pixelsPointsChanged(const QPoint &point1, const QPoint &point2);

public slots:
    void mousePosSelected(int x, int y);
    void validateValues();
    void horizontalAndVerticalLimitsRequested();
    void verticalLimitsRequested();
    void zoomIn();
    void zoomOut();
    void onOk();
    void markerChanged();
    void paintImage();
    void originalScaleClicked();
    void oneScaledClicked();

private:
    bool bothAxes() const;
    void showMark(QLineEdit *edit, int value);
    void rescroll();

    PdmfmImageManager *m_manager;
    PdmSharedGroupIndexRef m_image;
    QPixmap m_loaded;
    QPixmap m_fitted;
    QPixmap m_shown;
    // The marks start on the same pixel. Two equal positions give no slope, and
    // PdmfmExtrapolateLimits then returns the values unchanged.
    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    int m_baseWidth = 0, m_baseHeight = 0;
    float m_zoomFactor = 1.0f;
    UnitComboBox *m_horizontalUnit = nullptr;
    UnitComboBox *m_verticalUnit = nullptr;
    // The braces set all six entries to null, so an entry must be filled before it is used.
    QWidget *m_horizontalWidgets[6] = {};
};

#endif
