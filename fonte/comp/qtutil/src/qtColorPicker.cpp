/*
 * Shows the current colour on a button and lets the user change it from a popup grid of swatches.
 * A click builds a new popup from the colour list; a swatch reports its colour and closes it, and
 * the optional "Mais..." button closes it and asks for the colour dialog. Both paths end in
 * setCurrentColor, which redraws the button face and emits colorChanged.
 */
#include "qtColorPicker.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>

#include <cmath>

namespace {

QIcon colorPickerSwatch(const QColor &color, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    return QIcon(pixmap);
}

} // namespace

QtColorPickerPopup::QtColorPickerPopup(const QList<QPair<QColor, QString>> &colors, int columns, bool withDialog,
                                       const QColor &current, QWidget *parent)
    : QFrame(parent, Qt::Popup)
{
    // The popup is made anew for each opening and deletes itself when closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    QGridLayout *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    // Keeps the divisions below from dividing by zero.
    columns = qMax(1, columns);
    for (int i = 0; i < colors.size(); ++i) {
        const QColor color = colors.at(i).first;
        QToolButton *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("swatch%1").arg(i));
        button->setIcon(colorPickerSwatch(color, 16));
        button->setIconSize(QSize(16, 16));
        button->setAutoRaise(true);
        button->setCheckable(true);
        // Marks the current colour; with an invalid current colour, no valid swatch is marked.
        button->setChecked(color == current);
        button->setToolTip(colors.at(i).second.isEmpty() ? color.name() : colors.at(i).second);
        // The colour is captured by value, as the loop variable is gone when the click comes.
        connect(button, &QToolButton::clicked, this, [this, color]() {
            emit colorSelected(color);
            close();
        });
        // Fills row by row: with 5 columns, index 7 lands in row 1, column 2.
        grid->addWidget(button, i / columns, i % columns);
        m_swatches.append(button);
    }
    if (withDialog) {
        m_more = new QToolButton(this);
        m_more->setObjectName(QStringLiteral("moreBtn"));
        m_more->setText(tr("Mais..."));
        m_more->setAutoRaise(true);
        m_more->setToolButtonStyle(Qt::ToolButtonTextOnly);
        m_more->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(m_more, &QToolButton::clicked, this, [this]() {
            // Closes first, so that the popup is out of the way when the dialog opens.
            close();
            emit moreRequested();
        });
        // Rounds up to the first free row and spans the full width: 17 colours in 5 columns fill
        // rows 0 to 3, and (17 + 4) / 5 puts the button in row 4.
        grid->addWidget(m_more, (int(colors.size()) + columns - 1) / columns, 0, 1, columns);
    }
}

// Returns null for an index outside the swatches.
QToolButton *QtColorPickerPopup::swatch(int index) const
{
    return index >= 0 && index < m_swatches.size() ? m_swatches.at(index) : nullptr;
}

QtColorPicker::QtColorPicker(QWidget *parent, int columns, bool enableColorDialog)
    : QPushButton(parent)
    , m_current(Qt::black)
    , m_columns(columns)
    , m_dialogEnabled(enableColorDialog)
{
    connect(this, &QPushButton::clicked, this, &QtColorPicker::showPopup);
    updateFace();
}

// Keeps one entry per colour: a known colour gets the new text and stays where it is, whatever the
// index. A new one is inserted at the index, or appended if that is negative or past the end.
void QtColorPicker::insertColor(const QColor &color, const QString &text, int index)
{
    for (auto &entry : m_colors) {
        if (entry.first == color) {
            entry.second = text;
            return;
        }
    }
    const QPair<QColor, QString> entry(color, text);
    if (index < 0 || index >= m_colors.size())
        m_colors.append(entry);
    else
        m_colors.insert(index, entry);
    // The face shows the current colour and its entry's text: only a new entry for that colour
    // changes it (a picker gets 17 at once).
    if (m_colors.size() == 1 && !m_current.isValid())
        setCurrentColor(color);
    else if (color == m_current)
        updateFace();
}

void QtColorPicker::standardColors()
{
    // A new picker starts on black, so this first insert also puts the name on the button face.
    insertColor(Qt::black, tr("Preto"));
    insertColor(Qt::white, tr("Branco"));
    insertColor(Qt::red, tr("Vermelho"));
    insertColor(Qt::darkRed, tr("Vermelho escuro"));
    insertColor(Qt::green, tr("Verde"));
    insertColor(Qt::darkGreen, tr("Verde escuro"));
    insertColor(Qt::blue, tr("Azul"));
    insertColor(Qt::darkBlue, tr("Azul escuro"));
    insertColor(Qt::cyan, tr("Ciano"));
    insertColor(Qt::darkCyan, tr("Ciano escuro"));
    insertColor(Qt::magenta, tr("Magenta"));
    insertColor(Qt::darkMagenta, tr("Magenta escuro"));
    insertColor(Qt::yellow, tr("Amarelo"));
    insertColor(Qt::darkYellow, tr("Amarelo escuro"));
    insertColor(Qt::gray, tr("Cinza"));
    insertColor(Qt::darkGray, tr("Cinza escuro"));
    insertColor(Qt::lightGray, tr("Cinza claro"));
}

QColor QtColorPicker::color(int index) const
{
    // An index out of range gives an invalid colour.
    return index >= 0 && index < m_colors.size() ? m_colors.at(index).first : QColor();
}

// Stops when nothing changes, so colorChanged is emitted only for a real change. Two invalid
// colours count as equal.
void QtColorPicker::setCurrentColor(const QColor &color)
{
    // An invalid colour is taken too: the picker then shows no colour, for a value left undefined.
    if (color == m_current || (!color.isValid() && !m_current.isValid()))
        return;
    m_current = color;
    updateFace();
    // Emitted after the state and the face are updated, so a slot that reads the picker sees the
    // new colour.
    emit colorChanged(m_current);
}

// A positive column count is used as given; otherwise the grid is made nearly square. For 17
// colours the root is about 4.12, which rounds up to 5 columns and gives 4 rows.
int QtColorPicker::columnCount() const
{
    if (m_columns > 0)
        return m_columns;
    return qMax(1, int(std::ceil(std::sqrt(double(qMax<qsizetype>(1, m_colors.size()))))));
}

void QtColorPicker::showPopup()
{
    // Further clicks do nothing while a popup is set.
    if (m_popup)
        return;
    m_popup = new QtColorPickerPopup(m_colors, columnCount(), m_dialogEnabled, m_current, this);
    connect(m_popup, &QtColorPickerPopup::colorSelected, this, &QtColorPicker::colorSelected);
    // Queued, so the modal dialog starts from the event loop after the popup's click handler has
    // returned, and not inside the handler of a popup that is being closed.
    connect(m_popup, &QtColorPickerPopup::moreRequested, this, &QtColorPicker::moreRequested, Qt::QueuedConnection);
    // The size must be settled before the position is worked out from it.
    m_popup->adjustSize();
    QPoint pos = mapToGlobal(QPoint(0, height()));
    if (QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        // Shifts the popup left to stay on the screen: with a right edge of 1919 and a width of
        // 200, x = 1800 becomes 1719. The inner qMax keeps the bounds in order when the popup is
        // wider than the screen, which pins it to the left edge.
        pos.setX(qBound(available.left(), pos.x(), qMax(available.left(), available.right() - m_popup->width())));
        // Without room below, the popup goes above the button.
        if (pos.y() + m_popup->height() > available.bottom())
            pos.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
    }
    m_popup->move(pos);
    m_popup->show();
}

void QtColorPicker::colorSelected(const QColor &color)
{
    setCurrentColor(color);
}

void QtColorPicker::moreRequested()
{
    // The dialog starts on white when no colour is set.
    const QColor chosen = QColorDialog::getColor(m_current.isValid() ? m_current : QColor(Qt::white), this);
    // A cancelled dialog returns an invalid colour, and the picker stays as it was.
    if (!chosen.isValid())
        return;
    // Adds the colour to the list, so the next popup has a swatch for it.
    insertColor(chosen, QString());
    setCurrentColor(chosen);
}

void QtColorPicker::updateFace()
{
    // Follows the font height but never drops under 12 pixels: a height of 16 gives 14.
    const int side = qMax(12, fontMetrics().height() - 2);
    // No colour: a blank swatch of the same size, so the button keeps its layout.
    setIcon(colorPickerSwatch(m_current.isValid() ? m_current : QColor(Qt::transparent), side));
    if (!m_current.isValid()) {
        setText(QString());
        return;
    }
    QString text;
    for (const auto &entry : m_colors) {
        if (entry.first == m_current)
            text = entry.second;
    }
    // A colour without an entry, or with an empty text, is shown by its "#rrggbb" name.
    setText(text.isEmpty() ? m_current.name() : text);
}
