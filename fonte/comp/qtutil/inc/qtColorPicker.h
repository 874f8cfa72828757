#ifndef QTCOLORPICKER_H
#define QTCOLORPICKER_H

#include "qtutilExport.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QPushButton>
#include <QString>

class QGridLayout;
class QToolButton;

// The popup grid of a QtColorPicker: one swatch per colour, then "Mais..." when the colour
// dialog is enabled.
class QTUTIL_EXPORT QtColorPickerPopup : public QFrame
{
    Q_OBJECT

public:
    QtColorPickerPopup(const QList<QPair<QColor, QString>> &colors, int columns, bool withDialog,
                       const QColor &current, QWidget *parent = nullptr);

    QToolButton *swatch(int index) const;
    QToolButton *moreButton() const { return m_more; }

signals:
    void colorSelected(const QColor &color);
    void moreRequested();

private:
    QList<QToolButton *> m_swatches;
    QToolButton *m_more = nullptr;
};

// A push button showing a colour; a click opens a grid of colours to choose from.
class QTUTIL_EXPORT QtColorPicker : public QPushButton
{
    Q_OBJECT

public:
    // columns -1 lays the grid out about square.
    explicit QtColorPicker(QWidget *parent = nullptr, int columns = -1, bool enableColorDialog = true);

    // Adds a colour to the grid (at the end for a negative index); a colour already there only
    // changes its text.
    void insertColor(const QColor &color, const QString &text = QString(), int index = -1);
    // The usual named colours of the grid.
    void standardColors();
    int colorCount() const { return int(m_colors.size()); }
    QColor color(int index) const;

    QColor currentColor() const { return m_current; }
    void setColorDialogEnabled(bool enabled) { m_dialogEnabled = enabled; }
    bool colorDialogEnabled() const { return m_dialogEnabled; }

    // The popup while it is open, else null.
    QtColorPickerPopup *popup() const { return m_popup; }

public slots:
    // An invalid colour leaves the picker showing no colour (blank swatch, empty text).
    void setCurrentColor(const QColor &color);
    void showPopup();

signals:
    void colorChanged(const QColor &color);

private slots:
    void colorSelected(const QColor &color);
    void moreRequested();

private:
    void updateFace();
    int columnCount() const;

    QList<QPair<QColor, QString>> m_colors;
    QColor m_current;
    int m_columns;
    bool m_dialogEnabled;
    // Cleared by the popup's own end: a lambda on its destroyed signal would write into a picker
    // whose destructor already ran (the popup is its child, deleted by ~QWidget).
    QPointer<QtColorPickerPopup> m_popup;
};

#endif
