#ifndef PDMFMEDITIMAGEDLG_H
#define PDMFMEDITIMAGEDLG_H

#include "pdmfmguiExport.h"

#include "pdmfmImageProperties.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSharedPointer>
#include <QString>

class PdmfmEditImageWdg;
class PdmfmImageManager;
class QPushButton;

// The values at a picture's edges from the values typed at two marks: value1 belongs to the
// smaller position, value2 to the larger; on return they are the values at 0 and at size.
PDMFMGUI_EXPORT void PdmfmExtrapolateLimits(double &value1, double &value2, int position1, int position2, int size);

// "Editar imagem": the uncut picture with the stored cut as selection. Each "Cortar" cuts the
// picture as cut so far; Ok composes those cuts and the selection still pending into one cut of
// the uncut picture and reports it (-999 for no cut on a side), the marks carried into the cut
// picture with the edge values recomputed from them, and the cut picture. The picture file is
// never written.
class PDMFMGUI_EXPORT PdmfmEditImageDlg : public QDialog
{
    Q_OBJECT

public:
    PdmfmEditImageDlg(PdmfmImageManager *manager, const PdmfmImageProperties &record, const QString &imageId,
                      QWidget *parent = nullptr);
    ~PdmfmEditImageDlg() override;

    PdmfmEditImageWdg *editor() const { return m_editor; }
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

signals:
    void cutImagePositionChanged(int top, int base, int left, int right);
    void pixelsPointsChanged(const QPoint &point1, const QPoint &point2);
    void horizontalLimitsChanged(double left, double right);
    void verticalLimitsChanged(double upper, double lower);
    void imageModified(const QSharedPointer<QImage> &image);

public slots:
    void onOk_clicked();
    void imageEdited(int top, int base, int left, int right);

private:
    PdmfmImageManager *m_manager;
    PdmfmImageProperties m_record;
    QString m_imageId;
    QSharedPointer<QImage> m_uncut;
    PdmfmEditImageWdg *m_editor = nullptr;
    // The part of the uncut picture that the cuts made so far keep.
    QRect m_kept;
};

#endif
