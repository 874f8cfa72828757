/*
 * Keeps image property edits in a form until they are applied, and wraps that form in a dialog.
 * The form starts from a list of image references and holds a working record, whose slots take
 * what the limits and cutting dialogs report. Those slots have the same argument lists as the
 * signals of PdmfmEditImageDlg, so the two can be connected directly. The dialog has its own
 * validate and apply next to those of the form, and reaches the form through m_form.
 */
#ifndef PDMFMIMAGEPROPERTIESDLG_H
#define PDMFMIMAGEPROPERTIESDLG_H

#include "pdmfmguiExport.h"

#include "pdm.h"
#include "pdmfmImageProperties.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

class PdmfmImageManager;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class UnitComboBox;

// The properties of one image or of several at once: name, well, vertical and horizontal limits,
// units, logarithmic scales and datum. Nothing changes until apply, which pushes one undo step.
class PDMFMGUI_EXPORT PdmfmImagePropertiesWidget : public QWidget
{
    Q_OBJECT

public:
    // The manager is kept as a plain pointer, so it must live for as long as the form uses it.
    PdmfmImagePropertiesWidget(const PdmSharedProject &project, PdmfmImageManager *manager,
                               const QList<PdmSharedGroupIndexRef> &images, QWidget *parent = nullptr);
    ~PdmfmImagePropertiesWidget() override;

    // The message travels back through the reference, so the caller has to pass a string of its
    // own and read it after the call.
    bool validate(QString &error);
    void apply();
    // The record the limits and cutting dialogs write into (one image).
    const PdmfmImageProperties &workingRecord() const { return m_record; }

    QLineEdit *nameLineEdit = nullptr;
    QComboBox *wellComboBox = nullptr;
    QGroupBox *groupBoxVertical = nullptr;
    QLineEdit *upperLimitLine = nullptr;
    QLineEdit *lowerLimitLine = nullptr;
    QComboBox *upperUnitComboBox = nullptr;
    QCheckBox *verticalLogCheckBox = nullptr;
    QLabel *datumLabel = nullptr;
    QComboBox *datumCombo = nullptr;
    QLabel *offsetLabel = nullptr;
    QLineEdit *datumOffset = nullptr;
    QComboBox *datumOffsetUnit = nullptr;
    QGroupBox *groupBoxHorizontal = nullptr;
    QLineEdit *leftLimitLine = nullptr;
    QLineEdit *rightLimitLine = nullptr;
    QComboBox *leftUnitComboBox = nullptr;
    QCheckBox *horizontalLogCheckBox = nullptr;
    QPushButton *editImageButton = nullptr;
    QPushButton *relativeLimitsBtn = nullptr;

public slots:
    void unitChanged();
    // The name follows Qt's on_object_signal pattern, so renaming the slot or the combo breaks the
    // link wherever connectSlotsByName makes it. An explicit connect on top of that would run the
    // slot twice for one change.
    void on_datumCombo_currentIndexChanged(int index);
    // From PdmfmEditImageDlg these are the values at the edges of the cut picture, not the ones
    // typed at the marks.
    void horizontalLimitsChanged(double leftLimit, double rightLimit);
    void verticalLimitsChanged(double upperLimit, double lowerLimit);
    void unitsLimitsChanged(const Unit &horizontalUnit, const Unit &verticalUnit);
    // PdmfmEditImageDlg has no signal for these: a cut moves the marks, but the values typed at
    // them stay the same.
    void relativeVerticalLimitsChanged(double relativeUpperLimit, double relativeLowerLimit);
    void relativeHorizontalLimitsChanged(double relativeLeftLimit, double relativeRightLimit);
    // Both axes arrive together, x1 with y1 and x2 with y2. When one axis has no marks, its
    // coordinates can still be -999 while the other axis is valid.
    void pixelPointsChanged(const QPoint &point1, const QPoint &point2);
    void openSelectedLimitsDialog();
    void openEditImageDialog();
    // PdmfmEditImageDlg emits this after the marks and the limits, so the slots for those must not
    // expect the new cut to be stored already.
    void cutImagePositionChanged(int top, int base, int left, int right);
    // PdmfmEditImageDlg sends a picture newly created for this signal. The pointer is set even
    // when there was no picture to cut, so test the image itself with isNull.
    void imageModified(const QSharedPointer<QImage> &image);

private:
    void loadValues();
    QString imageIdAt(int i) const;
    bool verticalIsLength() const;

    PdmSharedProject m_project;
    PdmfmImageManager *m_manager;
    QList<PdmSharedGroupIndexRef> m_images;
    UnitComboBox *m_verticalUnit = nullptr;
    UnitComboBox *m_horizontalUnit = nullptr;
    UnitComboBox *m_offsetUnit = nullptr;
    QString m_different;
    // PdmfmEditImageDlg copies the record it is given, so a change made here while that dialog is
    // open does not reach it.
    PdmfmImageProperties m_record;
    QSharedPointer<QImage> m_cutImage;
};

// "Propriedades": the form as its only page "Gerais".
class PDMFMGUI_EXPORT PdmfmImagePropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    PdmfmImagePropertiesDlg(const PdmSharedProject &project, PdmfmImageManager *manager,
                            const QList<PdmSharedGroupIndexRef> &images, QWidget *parent = nullptr);
    ~PdmfmImagePropertiesDlg() override;

    // m_form starts as null, so form() must not be dereferenced before the page exists.
    bool setupPages();
    PdmfmImagePropertiesWidget *form() const { return m_form; }

    QTabWidget *propertiesTab = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

public slots:
    virtual void apply();
    virtual bool validate(QString &error);
    virtual void applyAttributes();
    void okRequested();

private:
    PdmfmImagePropertiesWidget *m_form = nullptr;
};

#endif
