#ifndef PDMFMEDITIMAGEWDG_H
#define PDMFMEDITIMAGEWDG_H

#include "pdmfmguiExport.h"

#include <QImage>
#include <QMap>
#include <QRect>
#include <QSharedPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

// Cuts a picture at its left, right, top and base: the user picks an edge and clicks where the
// kept part starts or ends; "Cortar" cuts the working picture to the kept part (and may be
// repeated on the result), "Limpar " drops the pending selection; "Confirmar" hands over the
// working picture cut to the selection still pending.
class PDMFMGUI_EXPORT PdmfmEditImageWdg : public QWidget
{
    Q_OBJECT

public:
    enum CutOption { CutLeft = 1, CutRight = 2, CutTop = 4, CutBase = 8 };

    explicit PdmfmEditImageWdg(QWidget *parent = nullptr);
    ~PdmfmEditImageWdg() override;

    // Shows only the options given (CutOption flags); the left one is checked when given.
    void setCutOptions(int flags);
    // Shows the picture with the whole picture selected, and shows or hides the widget.
    void setImage(const QSharedPointer<QImage> &image, bool visible);
    // The kept part, in the picture's pixels.
    QRect cut() const { return m_cut; }
    // Starts from a kept part [left, right) x [top, base): a right or base of 0 or less is the
    // picture's full width or height, a left or top below 0 is 0.
    void setSelection(int left, int right, int top, int base);
    // For a host dialog with buttons of its own.
    void hideDialogButtons();
    // The working picture: the picture as handed in, replaced by each "Cortar".
    QSharedPointer<QImage> currentImage() const { return m_image; }

signals:
    void canceled();
    void confirmed(QSharedPointer<QImage> image);
    // One "Cortar": the kept part [left, right) x [top, base) in the picture before this cut;
    // four zeros for "Limpar " on a picture that was never cut.
    void imageEdited(int top, int base, int left, int right);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cutAt(const QPoint &pixel);
    void redraw();
    void confirm();
    void cutImage();
    void clearSelectionCut();

    QSharedPointer<QImage> m_image;
    QRect m_cut;
    QMap<int, QRadioButton *> m_options;
    QScrollArea *m_scroll;
    QLabel *m_picture;
    QPushButton *m_cancel;
    QPushButton *m_confirm;
    QPushButton *m_cutImage;
    QPushButton *m_clear;
    QSize m_givenSize;
};

#endif
