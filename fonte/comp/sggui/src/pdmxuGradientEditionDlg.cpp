/*
 * Edits a map's colour gradient given as style text: a table of colours, a preview strip and a
 * transparency slider. The constructor parses the text into the controls, and from then on the
 * controls hold the state; only the gradient's name is kept apart, in m_name. gradient() builds a
 * fresh gradient from the table, which styleText() turns back into text and updatePreview()
 * paints. Changes to the table end in updatePreview(), which also decides whether Ok can be
 * pressed.
 */
#include "pdmxuGradientEditionDlg.h"

#include "sgGradientCreationTable.h"

#include <callStack.h>
#include <sgColorGradient.h>
#include <sgGradientLuaScript.h>
#include <sgReadStyleText.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {
// A style needs at least two colours to spread over the values of a map.
constexpr int gradientEditionMinColors = 2;
const char *const gradientEditionDefaultName = "gradient";
}

PdmxuGradientEditionDlg::PdmxuGradientEditionDlg(const QString &styleText, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDlg::PdmxuGradientEditionDlg");
    int opacity = 255;
    std::unique_ptr<SgColorGradient> opening;
    // Blank text is not parsed: opening stays null and the dialog starts with no rows, the default
    // name and opacity 255.
    if (!styleText.trimmed().isEmpty())
        opening.reset(sgReadGradientText(styleText, nullptr, &opacity));
    // The name has no control of its own; it is kept here so that gradient() can give the edited
    // gradient the name it came with.
    m_name = opening && !opening->name().empty() ? opening->name() : std::string(gradientEditionDefaultName);

    auto *styleBox = new QGroupBox(tr("Estilo:"), this);
    auto *grid = new QGridLayout(styleBox);
    grid->addWidget(new QLabel(tr("Gradiente:    "), styleBox), 0, 0, Qt::AlignTop);
    m_table = new SgGradientCreationTable(styleBox);
    // The rows go in before colorChanged is connected: updatePreview() uses m_preview and m_ok,
    // which do not exist yet. The call at the end of the constructor draws the opening colours
    // once.
    if (opening) {
        for (int i = 0; i < opening->numColors(); ++i) {
            const SgColor &c = opening->colorAt(i);
            m_table->addColor(QColor(c.r(), c.g(), c.b()));
        }
    }
    grid->addWidget(m_table, 0, 1);
    auto *add = new QPushButton(QStringLiteral("+"), styleBox);
    add->setObjectName(QStringLiteral("_addBtn"));
    auto *remove = new QPushButton(QStringLiteral("-"), styleBox);
    remove->setObjectName(QStringLiteral("_removeBtn"));
    auto *rowButtons = new QVBoxLayout();
    for (QPushButton *button : {add, remove}) {
        button->setFixedWidth(30);
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then click
        // one of them, adding or removing a row by accident.
        button->setAutoDefault(false);
        rowButtons->addWidget(button);
    }
    rowButtons->addStretch();
    grid->addLayout(rowButtons, 0, 2);
    m_preview = new QLabel(styleBox);
    m_preview->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_preview, 1, 1);

    grid->addWidget(new QLabel(tr("Tranparência:"), styleBox), 2, 0);
    auto *transparencyWdg = new QWidget(styleBox);
    auto *sliderGrid = new QGridLayout(transparencyWdg);
    sliderGrid->setContentsMargins(0, 0, 0, 0);
    m_transparency = new QSlider(Qt::Horizontal, transparencyWdg);
    m_transparency->setRange(0, 100);
    m_transparency->setTickPosition(QSlider::TicksBelow);
    m_transparency->setTickInterval(25);
    // The slider shows transparency, the reverse of opacity, in percent and cut to a whole number:
    // 255 gives 0, 0 gives 100 and 128 gives 49.
    m_transparency->setValue(int(100 - opacity * 100.0 / 255.0));
    sliderGrid->addWidget(m_transparency, 0, 0, 1, 2);
    sliderGrid->addWidget(new QLabel(QStringLiteral("0%"), transparencyWdg), 1, 0, Qt::AlignLeft);
    sliderGrid->addWidget(new QLabel(QStringLiteral("100%"), transparencyWdg), 1, 1, Qt::AlignRight);
    grid->addWidget(transparencyWdg, 2, 1, 1, 2);

    m_ok = new QPushButton(tr("Ok"), this);
    m_cancel = new QPushButton(tr("Cancelar"), this);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setFixedWidth(75);
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addWidget(styleBox);
    box->addLayout(buttons);
    setMinimumWidth(400);
    setWindowTitle(tr("Editar estilo de mapa"));
    setModal(true);

    connect(add, &QPushButton::clicked, this, [this] {
        m_table->addColor();
        updatePreview();
    });
    connect(remove, &QPushButton::clicked, this, &PdmxuGradientEditionDlg::removeSelectedColors);
    connect(m_table, &SgGradientCreationTable::colorChanged, this, &PdmxuGradientEditionDlg::updatePreview);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    updatePreview();
}

PdmxuGradientEditionDlg::~PdmxuGradientEditionDlg()
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDlg::~PdmxuGradientEditionDlg");
}

int PdmxuGradientEditionDlg::alpha() const
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDlg::alpha");
    // The reverse of the slider's setup in the constructor, also cut to a whole number: 0% gives
    // 255, 50% gives 127 and 100% gives 0. One slider step is about 2.55 units of opacity.
    return int(255 - m_transparency->value() * 255.0 / 100.0);
}

// Returns a new object the caller must delete; the callers here hold it in a unique_ptr. Rows
// without a valid colour are skipped, so numColors() can be smaller than the table's row count.
SgColorGradient *PdmxuGradientEditionDlg::gradient() const
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDlg::gradient");
    auto *made = new SgColorGradient(m_name);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QColor c = m_table->color(row);
        if (c.isValid())
            made->addColor(SgColor(c.red(), c.green(), c.blue()));
    }
    return made;
}

QString PdmxuGradientEditionDlg::styleText() const
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDlg::styleText");
    const std::unique_ptr<SgColorGradient> shown(gradient());
    // The gradient holds colours and a name only as built here, so the opacity travels beside it
    // as a separate argument.
    return gradientToLuaScript(shown.get(), alpha());
}

void PdmxuGradientEditionDlg::removeSelectedColors()
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDlg::removeSelectedColors");
    QList<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedIndexes())
        rows << index.row();
    // From the bottom, so that earlier removals do not shift later rows.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // Several selected cells of one row give the same row number more than once. std::unique drops
    // only neighbouring repeats, so it relies on the sort above: 1, 3, 3 becomes 3, 1.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows)
        m_table->removeColor(row);
    updatePreview();
}

void PdmxuGradientEditionDlg::updatePreview()
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDlg::updatePreview");
    const std::unique_ptr<SgColorGradient> shown(gradient());
    // Counts the valid colours, not the rows, so rows still without a colour do not enable Ok.
    m_ok->setEnabled(shown->numColors() >= gradientEditionMinColors);
    QPixmap pixmap(200, 20);
    pixmap.fill(Qt::transparent);
    const int n = shown->numColors();
    if (n > 0) {
        // This block ends the painter's life before the pixmap is handed to the label.
        QPainter painter(&pixmap);
        for (int i = 0; i < n; ++i) {
            const SgColor &c = shown->colorAt(i);
            // Both edges come from the same integer formula, so neighbouring bands meet without
            // gaps and the last one ends at the full width. Three colours in 200 pixels give 0 to
            // 66, 66 to 133 and 133 to 200.
            const int left = i * pixmap.width() / n;
            const int right = (i + 1) * pixmap.width() / n;
            painter.fillRect(left, 0, right - left, pixmap.height(), QColor(c.r(), c.g(), c.b()));
        }
    }
    m_preview->setPixmap(pixmap);
}
