/*
 * Offers named colours in a combo box and uses that box as a cell editor. Names come from one
 * table shared by all the boxes, which starts with the standard colours and gains a "Custom n"
 * entry for each unknown colour it is asked about. fillColors builds the list from this table and
 * puts the "New color" entry last, where itemActivated recognises it by position. After every
 * activation notifyActivated makes the delegate commit the text and colour to the model and close
 * the editor.
 */
#include "qtColorComboBox.h"

#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QCoreApplication>
#include <QMap>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>

#include <algorithm>

namespace {

// State shared by all the combo boxes, so a custom colour keeps one name across them and shows up
// in boxes filled later.
struct ColorComboTable
{
    QMap<QString, QString> names; // colour name -> display name
    // Number to try for the next "Custom n" name; it only grows.
    int customCounter = 1;
    // Negative until the first box measures it from its style.
    int iconSide = -1;
};

// The standard colours: colour name -> translated display name.
const QMap<QString, QString> &colorComboStandard()
{
    static QMap<QString, QString> standard;
    // Filled on the first call, so the names keep the language active then; translators must be
    // installed earlier.
    if (standard.isEmpty()) {
        struct Entry { const char *name; Qt::GlobalColor color; };
        static const Entry entries[] = {
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Black"), Qt::black},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "White"), Qt::white},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Red"), Qt::red},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark red"), Qt::darkRed},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Green"), Qt::green},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark green"), Qt::darkGreen},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Blue"), Qt::blue},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark blue"), Qt::darkBlue},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Cyan"), Qt::cyan},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark cyan"), Qt::darkCyan},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Magenta"), Qt::magenta},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark magenta"), Qt::darkMagenta},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Yellow"), Qt::yellow},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark yellow"), Qt::darkYellow},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Gray"), Qt::gray},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark gray"), Qt::darkGray},
            {QT_TRANSLATE_NOOP("QtColorComboBox", "Light gray"), Qt::lightGray},
        };
        // Keys have the "#rrggbb" form in lower case that QColor::name() returns, so lookups must
        // use the same form: "#ff0000" finds Red, "#FF0000" does not.
        for (const Entry &entry : entries)
            standard.insert(QColor(entry.color).name(), QCoreApplication::translate("QtColorComboBox", entry.name));
    }
    return standard;
}

ColorComboTable &colorComboTable()
{
    static ColorComboTable table;
    // Starts as a copy, so custom names added here never reach the standard map.
    if (table.names.isEmpty())
        table.names = colorComboStandard();
    return table;
}

QIcon colorComboIcon(const QColor &color, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    return QIcon(pixmap);
}

} // namespace

QtColorComboBox::QtColorComboBox(QWidget *parent, const QString &colorName, bool addChosenColors)
    : QComboBox(parent)
    , m_addChosenColors(addChosenColors)
{
    setMinimumWidth(50);
    QPalette pal = palette();
    // Sets the highlight in every colour group, so it looks the same whether the window is active,
    // inactive or disabled.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        pal.setBrush(QPalette::ColorGroup(group), QPalette::Highlight, QBrush(Qt::lightGray, Qt::SolidPattern));
    setPalette(pal);
    // The list is filled before the signal is connected, and the fill itself does not count as an
    // activation.
    fillColors(colorName);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &QtColorComboBox::itemActivated);
}

// Returns the known name or registers a new one, so asking about an unknown colour changes the
// shared table. The first such colour becomes "Custom 1" and the counter stays at 1; for the
// second, "Custom 1" is taken, the counter moves to 2 and the name is "Custom 2".
QString QtColorComboBox::colorDisplayName(const QString &colorName)
{
    if (colorName.isEmpty())
        return QString();
    ColorComboTable &table = colorComboTable();
    const auto it = table.names.constFind(colorName);
    if (it != table.names.cend())
        return it.value();
    const QString custom = QCoreApplication::translate("QtColorComboBox", "Custom");
    const QList<QString> taken = table.names.values();
    QString display = QStringLiteral("%1 %2").arg(custom).arg(table.customCounter);
    while (taken.contains(display))
        display = QStringLiteral("%1 %2").arg(custom).arg(++table.customCounter);
    table.names.insert(colorName, display);
    return display;
}

QString QtColorComboBox::standardColorDisplayName(const QString &colorName)
{
    return colorComboStandard().value(colorName);
}

// Looks a colour up without registering it. QColor parses the text first, so "red" and "#FF0000"
// both lead to "#ff0000" and its standard name. Invalid or non-standard colours come back as the
// text that was passed in.
QString qtColorDisplayName(const QString &colorText)
{
    const QColor colour(colorText);
    const QString standard = colour.isValid() ? colorComboStandard().value(colour.name()) : QString();
    return standard.isEmpty() ? colorText : standard;
}

void QtColorComboBox::fillColors(const QString &colorName)
{
    clear();
    // Called for its side effect: it registers an unknown colour so that the list below contains
    // it. An empty name registers nothing.
    colorDisplayName(colorName);
    ColorComboTable &table = colorComboTable();
    if (table.iconSide < 0)
        table.iconSide = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) - 2;
    QList<QPair<QString, QString>> entries; // display name, colour name
    for (auto it = table.names.cbegin(); it != table.names.cend(); ++it)
        entries.append(qMakePair(it.value(), it.key()));
    // Sorts by display name, which is why the pairs are swapped. The comparison is by character,
    // so "Custom 10" comes before "Custom 2".
    std::sort(entries.begin(), entries.end());
    for (const auto &entry : entries)
        addItem(colorComboIcon(QColor(entry.second), table.iconSide), entry.first, entry.second);
    // Must stay the last entry and outside the sort, as itemActivated compares the index with
    // count() - 1. It starts without a colour name in its data.
    addItem(colorComboIcon(Qt::transparent, table.iconSide), tr("New color"));
    const int current = findData(colorName, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!colorName.isEmpty() && current >= 0)
        setCurrentIndex(current);
}

void QtColorComboBox::itemActivated(int index)
{
    // Only the last entry opens the dialog; the others already carry their colour.
    if (index == count() - 1) {
        const QString name = QColorDialog::getColor(Qt::white, this).name();
        if (m_addChosenColors) {
            // Refilling registers the colour and gives it an entry of its own, which is then
            // selected.
            fillColors(name);
            setCurrentIndex(findData(name, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
        } else {
            // Without adding, the "New color" entry itself carries the chosen colour, so
            // currentData returns it to the delegate.
            setItemData(index, name, Qt::UserRole);
        }
    }
    // Sent last, once the item data is in place, because the delegate reads it during this signal.
    emit notifyActivated(this);
}

QtColorDelegate::QtColorDelegate(QObject *parent, int textRole, int colorRole)
    : QStyledItemDelegate(parent)
    , m_textRole(textRole)
    , m_colorRole(colorRole)
{
}

QWidget *QtColorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // Passing false keeps a colour picked in the dialog on the last entry. The cell's current
    // colour is still registered in the shared table by the constructor.
    QtColorComboBox *combo = new QtColorComboBox(parent, index.data(m_colorRole).toString(), false);
    connect(combo, &QtColorComboBox::notifyActivated, this, &QtColorDelegate::comboBoxActivated);
    return combo;
}

void QtColorDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QComboBox *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const int found = combo->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A text that is not in the list selects the "New color" entry.
    combo->setCurrentIndex(found >= 0 ? found : combo->count() - 1);
}

void QtColorDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    QComboBox *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    // Text and colour go into two roles of the same cell, so the model gets two setData calls for
    // each edit.
    model->setData(index, combo->currentText(), m_textRole);
    model->setData(index, combo->currentData(Qt::UserRole).toString(), m_colorRole);
}

void QtColorDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    // Fills in the cell's text and icon, which the style needs to work out the text area. The
    // editor then covers that area and leaves the decoration visible.
    initStyleOption(&opt, index);
    opt.showDecorationSelected = true;
    // The option may come without a widget; the application style serves then.
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    editor->setGeometry(style->subElementRect(QStyle::SE_ItemViewItemText, &opt, option.widget));
}

void QtColorDelegate::comboBoxActivated(QtColorComboBox *combo)
{
    // The commit must come before the close, while the editor still holds the choice.
    emit commitData(combo);
    emit closeEditor(combo, QAbstractItemDelegate::NoHint);
}
