/*
 * Builds and runs the pattern editor dialog, a small name prompt, and an item delegate that picks
 * a pattern from a combo box. The list selection sets m_current, whose name and image are copied
 * into the editing widgets; edits stay there until the save button writes them to the catalogue.
 * Every change to the catalogue must be followed by a refresh of the model and of m_counts, or the
 * list and its totals go stale. Positions in m_locations carry meaning throughout: 0 is all, 1
 * system, 2 project and 3 user. System patterns can be viewed but not edited.
 */
#include "lithologyPatternDlg.h"

#include "callStack.h"
#include "lithologyManagerBase.h"
#include "lithologyPatternEditor.h"
#include "lithologyPatternModel.h"
#include "lithologyPrompts.h"
#include "platformSaveFile.h"
#include "qtItemViewUtils.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Wraps a tip in HTML so that Qt shows it as rich text and breaks long lines. The text goes in
// unescaped, so a '<' or '&' in a tip would be read as markup.
QString liRichTip(const QString &text)
{
    return QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(text);
}

// The object name given here is more than a label: connectSlotsByName uses it to find the
// on_<name>_clicked handler, so renaming a button silently disconnects it.
QToolButton *liToolButton(QWidget *parent, const char *name, const QString &icon, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(icon));
    button->setToolTip(liRichTip(tip));
    return button;
}

const QString kLiIcons = QStringLiteral(":/lithologyManager/lithologyManager_icons/");

} // namespace

// The order of the steps matters. The form must exist before connectSlotsByName looks up its
// children by name, and the location combo is filled before initConnections, so that
// whenLocationchanged cannot run while m_model is still unset. setModel must also come before
// initConnections, because it creates the selection model connected there.
LithologyPatternDlg::LithologyPatternDlg(LithologyManagerBase &catalogue, QWidget *parent)
    : QDialog(parent), m_catalogue(catalogue)
{
    CALL_STACK_SCOPE("LithologyPatternDlg::LithologyPatternDlg");
    // The order fixes the indices used elsewhere: updateSizes counts by positions 1 to 3, and
    // addPattern turns entry 0 into entry 2. The combo box shows the same list, so its current
    // index has the same meaning.
    m_locations << tr("todos") << LithologyManagerBase::locationText(LithologyManagerBase::systemLocation)
                << LithologyManagerBase::locationText(LithologyManagerBase::projectLocation)
                << LithologyManagerBase::locationText(LithologyManagerBase::userLocation);
    buildForm();
    QMetaObject::connectSlotsByName(this);
    m_locationCmb->addItems(m_locations);
    m_locationCmb->setCurrentIndex(0);
    // The counts are filled before the model is constructed with them.
    updateSizes();
    m_model = new LithologyPatternModel(this, m_catalogue, m_counts, m_locations);
    m_list->setModel(m_model);
    initConnections();
    clearEditorContents();
    // With an empty catalogue the editor stays in the cleared state set just above.
    if (!m_catalogue.patterns().isEmpty())
        patternLstChanged(m_model->index(0, 0));
}

LithologyPatternDlg::~LithologyPatternDlg()
{
    CALL_STACK_SCOPE("LithologyPatternDlg::~LithologyPatternDlg");
}

// Creates the widgets and layouts only; signals are connected later, by object name or in
// initConnections. Widgets are parented to the dialog or its children, so Qt deletes them with it.
void LithologyPatternDlg::buildForm()
{
    setObjectName(QStringLiteral("LithologyPatternDlg"));
    setWindowTitle(tr("Editor de padrões"));
    resize(726, 548);
    auto *outer = new QVBoxLayout(this);
    auto *box = new QGroupBox(tr(" Padrões "), this);
    box->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(box);
    auto *boxLayout = new QHBoxLayout(box);
    auto *splitter = new QSplitter(Qt::Horizontal, box);
    boxLayout->addWidget(splitter);

    // A child created with the splitter as parent becomes a pane by itself, so creating this one
    // first puts it on the left.
    auto *left = new QWidget(splitter);
    auto *leftLayout = new QVBoxLayout(left);
    m_list = new QListView(left);
    m_list->setObjectName(QStringLiteral("patternLst"));
    leftLayout->addWidget(m_list);
    auto *row = new QHBoxLayout();
    m_addBtn = liToolButton(left, "patternAddBtn", kLiIcons + QStringLiteral("litoManagerAdd.png"),
                            tr("Adicionar novo padrão"));
    m_copyBtn = liToolButton(left, "patternCopyBtn", kLiIcons + QStringLiteral("litoManagerCopy.png"),
                             tr("Copiar padrão"));
    m_removeBtn = liToolButton(left, "patternRemoveBtn", kLiIcons + QStringLiteral("lithoManagerRemove.png"),
                               tr("Remover padrão"));
    m_locationCmb = new QComboBox(left);
    m_locationCmb->setObjectName(QStringLiteral("locationCmb"));
    row->addWidget(m_addBtn);
    row->addWidget(m_copyBtn);
    row->addWidget(m_removeBtn);
    row->addStretch();
    row->addWidget(m_locationCmb);
    leftLayout->addLayout(row);

    auto *right = new QWidget(splitter);
    auto *grid = new QGridLayout(right);
    auto *fields = new QGridLayout();
    fields->addWidget(new QLabel(tr("Nome: "), right), 0, 0);
    m_nameLed = new QLineEdit(right);
    m_nameLed->setObjectName(QStringLiteral("patternNameLed"));
    fields->addWidget(m_nameLed, 0, 1);
    fields->addWidget(new QLabel(tr("Largura:"), right), 1, 0);
    m_widthSpb = new QSpinBox(right);
    m_widthSpb->setObjectName(QStringLiteral("patternShapeWidthSpb"));
    fields->addWidget(m_widthSpb, 1, 1);
    fields->addWidget(new QLabel(tr("Altura: "), right), 2, 0);
    m_heightSpb = new QSpinBox(right);
    m_heightSpb->setObjectName(QStringLiteral("patternShapeHeightSpb"));
    fields->addWidget(m_heightSpb, 2, 1);
    // Both sizes start at 16, matching the 16 by 16 image the editor is created with below. The
    // range keeps sizes typed here between 2 and 48 pixels.
    for (QSpinBox *spin : {m_widthSpb, m_heightSpb}) {
        spin->setRange(2, 48);
        spin->setValue(16);
    }
    m_preview = new QLabel(right);
    m_preview->setObjectName(QStringLiteral("patternShowWidget"));
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setMinimumSize(150, 75);
    grid->addLayout(fields, 0, 0);
    grid->addWidget(m_preview, 0, 1);

    auto *editorBox = new QGroupBox(tr(" Editor "), right);
    editorBox->setObjectName(QStringLiteral("groupBox_4"));
    auto *editorLayout = new QVBoxLayout(editorBox);
    m_editor = new LithologyPatternEditor(editorBox, Qt::black, Qt::white, 16, 16, 16);
    m_editor->setObjectName(QStringLiteral("patternDrawWidget"));
    editorLayout->addWidget(m_editor, 0, Qt::AlignCenter);
    grid->addWidget(editorBox, 1, 0);

    auto *toolColumn = new QVBoxLayout();
    m_loadBtn = liToolButton(right, "patternLoadBtn", kLiIcons + QStringLiteral("lithoManagerOpen.png"),
                             tr("Carregar padrão a partir de uma imagem"));
    m_fileSaveBtn = liToolButton(right, "patternSaveBtn", kLiIcons + QStringLiteral("lithoManagerSave.png"),
                                 tr("Salva padrão em arquivo"));
    // The shortcut clicks the file button, which first stores the pattern in the catalogue and
    // then asks for a file.
    m_fileSaveBtn->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    toolColumn->addWidget(m_loadBtn);
    toolColumn->addWidget(m_fileSaveBtn);
    m_toolGroup = new QButtonGroup(this);
    m_toolGroup->setObjectName(QStringLiteral("editorButtonGroup"));
    m_toolGroup->setExclusive(true);
    // The row order becomes the draw mode number in initConnections: the paintbrush is 0 and the
    // colour picker 4. QT_TR_NOOP only marks the tips for translation; the tr call in the loop
    // translates them.
    const struct
    {
        const char *name;
        const char *icon;
        const char *tip;
    } tools[] = {
        {"editorPaintBtn", "paintbrush.png", QT_TR_NOOP("Pinta cada pixel individualmente")},
        {"editorDrawLineBtn", "lithoManagerLine.png", QT_TR_NOOP("Desenha uma linha reta entre dois pontos consecutivos")},
        {"editorFloodFillBtn", "lithoManagerClear.png", QT_TR_NOOP("Preenche região de pixels contiguos")},
        {"editorRubberBtn", "lithoManagerRubber.png", QT_TR_NOOP("Inverte as cores frente/fundo")},
        {"editorColorPickBtn", "color_picker.png", QT_TR_NOOP("Captura cor de um pixel")},
    };
    for (const auto &tool : tools) {
        QToolButton *button = liToolButton(right, tool.name, kLiIcons + QLatin1String(tool.icon), tr(tool.tip));
        button->setCheckable(true);
        m_tools << button;
        toolColumn->addWidget(button);
    }
    // An exclusive group needs one checked button to start from. setChecked does not emit
    // idClicked, so this does not call setDrawMode, and the editor starts in its own initial mode.
    m_tools.first()->setChecked(true);
    toolColumn->addStretch();
    grid->addLayout(toolColumn, 1, 1);

    auto *bottom = new QHBoxLayout();
    m_saveBtn = new QPushButton(right);
    m_saveBtn->setObjectName(QStringLiteral("saveBtn"));
    m_saveBtn->setIcon(QIcon(QStringLiteral(":/global/lithologyManager_icons/ok.png")));
    m_saveBtn->setToolTip(liRichTip(tr("Salva padrão na lista")));
    m_cancelBtn = new QPushButton(right);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setIcon(QIcon(QStringLiteral(":/global/lithologyManager_icons/cancel.png")));
    m_cancelBtn->setToolTip(liRichTip(tr("Cancela modificações do padrão")));
    for (QPushButton *button : {m_saveBtn, m_cancelBtn}) {
        // Push buttons in a QDialog are auto-default, so without this, pressing Enter in the name
        // field could trigger one of them.
        button->setAutoDefault(false);
        button->setMinimumSize(10, 10);
        button->setMaximumSize(30, 30);
        bottom->addWidget(button);
    }
    bottom->addStretch();
    auto *fgLabel = new QLabel(tr(" Cor de frente: "), right);
    fgLabel->setObjectName(QStringLiteral("fgColorButtonLbl"));
    // No icon is given here because updateFgColorBtn draws the current colour as the icon; the
    // background button works the same way.
    m_fgBtn = liToolButton(right, "fgColorBtn", QString(), tr("Alterar cor de frente para desenho"));
    auto *bgLabel = new QLabel(tr(" Cor de fundo: "), right);
    bgLabel->setObjectName(QStringLiteral("bgColorButtonLbl"));
    m_bgBtn = liToolButton(right, "bgColorBtn", QString(), tr("Alterar cor de fundo para desenho"));
    bottom->addWidget(fgLabel);
    bottom->addWidget(m_fgBtn);
    bottom->addWidget(bgLabel);
    bottom->addWidget(m_bgBtn);
    grid->addLayout(bottom, 2, 0, 1, 2);

    auto *status = new QLabel(this);
    status->setObjectName(QStringLiteral("statusLbl"));
    outer->addWidget(status);
    auto *closeRow = new QHBoxLayout();
    closeRow->addStretch();
    auto *close = new QPushButton(tr("Fechar"), this);
    close->setObjectName(QStringLiteral("closeBtn"));
    close->setAutoDefault(false);
    closeRow->addWidget(close);
    outer->addLayout(closeRow);
}

// Connects what connectSlotsByName does not cover. It must run once, after setModel: calling
// setModel again would give the list a new selection model without the connection made here.
void LithologyPatternDlg::initConnections()
{
    connect(m_locationCmb, &QComboBox::currentIndexChanged, this, &LithologyPatternDlg::whenLocationchanged);
    connect(m_heightSpb, &QSpinBox::valueChanged, m_editor, &LithologyPatternEditor::heightChanged);
    connect(m_widthSpb, &QSpinBox::valueChanged, m_editor, &LithologyPatternEditor::widthChanged);
    connect(m_editor, &LithologyPatternEditor::mousePainting, this, &LithologyPatternDlg::showPreview);
    connect(m_editor, &LithologyPatternEditor::fgColorChanged, this, &LithologyPatternDlg::updateFgColorBtn);
    connect(m_editor, &LithologyPatternEditor::bgColorChanged, this, &LithologyPatternDlg::updateBgColorBtn);
    // The colours are set after the connections, so that the signals announcing them reach the two
    // swatch buttons.
    m_editor->setFgColor(Qt::black);
    m_editor->setBgColor(Qt::white);
    // The button's position in m_tools is the id that idClicked hands to setDrawMode, so
    // reordering the tool table changes which mode each button selects.
    for (int id = 0; id < m_tools.size(); ++id)
        m_toolGroup->addButton(m_tools.at(id), id);
    connect(m_toolGroup, &QButtonGroup::idClicked, m_editor, &LithologyPatternEditor::setDrawMode);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { patternLstChanged(current); });
}

// An index outside the list gives an empty string, since QList::value does not fail on a bad
// position.
QString LithologyPatternDlg::locationOf(int index) const
{
    return m_locations.value(index);
}

// Recounts from scratch, leaving out null and reserved patterns. With two project patterns and one
// user pattern the result is {3, 0, 2, 1}. A pattern whose location matches none of the three
// texts counts in the total only.
void LithologyPatternDlg::updateSizes()
{
    m_counts = {0, 0, 0, 0};
    for (const LithologyPattern *p : m_catalogue.patterns()) {
        if (!p || p->isReserved())
            continue;
        ++m_counts[0];
        for (int i = 1; i <= 3; ++i) {
            if (p->location() == m_locations.at(i)) {
                ++m_counts[i];
                break;
            }
        }
    }
}

// Applies the chosen location as a filter on the list. The editor is cleared first, and making the
// first row current then brings patternLstChanged in through the selection model to fill it again.
void LithologyPatternDlg::whenLocationchanged()
{
    CALL_STACK_SCOPE("LithologyPatternDlg::whenLocationchanged");
    clearEditorContents();
    // Index 1 is the system location, where patterns cannot be added, copied or removed.
    const bool system = m_locationCmb->currentIndex() == 1;
    for (QToolButton *button : {m_addBtn, m_removeBtn, m_copyBtn})
        button->setEnabled(!system);
    m_model->locationChanged(m_locationCmb->currentIndex());
    if (m_model->patternNames().isEmpty())
        clearEditorContents();
    else
        m_list->setCurrentIndex(m_model->index(0, 0));
}

// Makes the row's pattern the current one and shows it. An invalid index, or a name the catalogue
// does not find, clears the editor instead.
void LithologyPatternDlg::patternLstChanged(const QModelIndex &index)
{
    CALL_STACK_SCOPE("LithologyPatternDlg::patternLstChanged");
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model()) {
        clearEditorContents();
        return;
    }
    QModelIndex row = index;
    // A row beyond the visible names falls back to the first one.
    if (row.row() >= m_model->patternNames().size())
        row = m_model->index(0, 0);
    // A different row comes back here through the selection model, then this call repeats it.
    m_list->setCurrentIndex(row);
    // The row's display text is the key for the catalogue lookup, so the model must show pattern
    // names unaltered.
    m_current = m_catalogue.pattern(row.data().toString());
    if (!m_current) {
        clearEditorContents();
        return;
    }
    // Passing true for a system pattern makes the editor read-only, even when the list shows all
    // locations.
    updateEditorContents(m_current->location() == m_locations.at(1));
}

// Copies m_current into the widgets, discarding whatever they held, and enables or disables them
// together. Without a current pattern it changes nothing.
void LithologyPatternDlg::updateEditorContents(bool disabled)
{
    if (!m_current)
        return;
    m_cancelBtn->setEnabled(!disabled);
    m_removeBtn->setEnabled(!disabled);
    m_nameLed->setText(m_current->name());
    m_nameLed->setEnabled(!disabled);
    // The image goes in before the sizes because the spin boxes are connected to the editor: their
    // change signals then report the size that the image already has. In the reverse order they
    // would act on the previous pattern's image.
    m_editor->setImage(m_current->image());
    m_editor->setEnabled(!disabled);
    m_widthSpb->setValue(m_current->image().width());
    m_heightSpb->setValue(m_current->image().height());
    m_widthSpb->setEnabled(!disabled);
    m_heightSpb->setEnabled(!disabled);
    for (QToolButton *button : m_tools)
        button->setEnabled(!disabled);
    m_fgBtn->setEnabled(!disabled);
    m_bgBtn->setEnabled(!disabled);
    // The caches keep the state as shown: saving compares against the name to recognise a rename,
    // and cancelling restores the image.
    m_nameCache = m_current->name();
    m_imageCache = m_current->image();
    showPreview();
}

// Resets the widgets and caches but leaves m_current alone. The copy and remove handlers stop on
// the empty name field. The empty name cache means that a later save adds a pattern without
// removing one.
void LithologyPatternDlg::clearEditorContents()
{
    m_nameLed->clear();
    m_editor->clearImage();
    m_widthSpb->setValue(16);
    m_heightSpb->setValue(16);
    m_nameCache.clear();
    m_imageCache = QImage();
    showPreview();
}

// Creates a pattern and makes it m_current, without showing it; callers do that through
// updateEditorContents or selectName. Returns false, with m_current unchanged, when the name is
// not valid or the catalogue refuses the pattern.
bool LithologyPatternDlg::addPattern(const QString &name, const QImage &image, const QString &location)
{
    CALL_STACK_SCOPE("LithologyPatternDlg::addPattern");
    // A pattern's name becomes its file's name.
    if (!LithologyManagerBase::isValidPatternName(name))
        return false;
    // "All" is a filter and not a real location, so a pattern added under it goes to the project.
    QString where = location;
    if (where.toLower() == m_locations.at(0).toLower())
        where = m_locations.at(2);
    auto *pattern = new LithologyPattern(name, false);
    pattern->setLocation(where);
    pattern->setImage(image);
    // The catalogue holds the object once it accepts it; after a refusal it still belongs to this
    // method and is deleted here.
    if (!m_catalogue.addPattern(pattern, false)) {
        delete pattern;
        return false;
    }
    // The name list is rebuilt before the location filter is applied again, so the new pattern can
    // appear under the current filter.
    m_model->updatePatterns();
    m_model->locationChanged(m_locationCmb->currentIndex());
    m_current = pattern;
    return true;
}

bool LithologyPatternDlg::removePattern(const QString &name)
{
    if (name.isEmpty() || !m_catalogue.removePattern(name))
        return false;
    // The object lives on in the catalogue until its table is set anew: m_current stays valid.
    m_model->updatePatterns();
    return true;
}

// Shows the named pattern and selects its whole name, so that typing replaces it. A name missing
// from the list gives the row one past the end, and patternLstChanged decides what to show.
void LithologyPatternDlg::selectName(const QString &name)
{
    const QStringList names = m_model->patternNames();
    const int row = names.contains(name) ? int(names.indexOf(name)) : int(names.size());
    patternLstChanged(m_model->index(row, 0));
    m_nameLed->selectAll();
    m_nameLed->setFocus();
}

void LithologyPatternDlg::on_patternAddBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyPatternDlg::on_patternAddBtn_clicked");
    const QString base = QStringLiteral("pattern-name");
    QString name = base;
    // Looks for the first free name: "pattern-name", then "pattern-name 1", then "pattern-name 2",
    // and so on.
    for (int n = 1; m_catalogue.patterns().contains(name); ++n)
        name = QStringLiteral("%1 %2").arg(base).arg(n);
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(qRgba(255, 255, 255, 255));
    if (!addPattern(name, image, m_locationCmb->currentText()))
        return;
    updateSizes();
    updateEditorContents(false);
    selectName(name);
}

// Copies the stored image of m_current, not unsaved strokes in the editor, while the name comes
// from the text field: "sand" becomes "sand-copy".
void LithologyPatternDlg::on_patternCopyBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyPatternDlg::on_patternCopyBtn_clicked");
    if (!m_list->currentIndex().isValid() || m_nameLed->text().isEmpty() || !m_current)
        return;
    const QString name = m_nameLed->text() + QStringLiteral("-copy");
    if (!addPattern(name, m_current->image(), m_locationCmb->currentText()))
        return;
    updateSizes();
    selectName(name);
}

void LithologyPatternDlg::on_patternRemoveBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyPatternDlg::on_patternRemoveBtn_clicked");
    if (!m_list->currentIndex().isValid() || m_nameLed->text().isEmpty())
        return;
    if (!removePattern(m_nameLed->text()))
        return;
    m_model->updatePatterns();
    updateSizes();
    // With no names left the editor is emptied; otherwise the current location filter is applied
    // again to the shortened list.
    if (m_model->patternNames().isEmpty()) {
        m_nameLed->clear();
        m_editor->clearImage();
    } else {
        m_model->locationChanged(m_locationCmb->currentIndex());
    }
}

// Stores the edited name and image in the catalogue. A name already there has its image replaced;
// an unknown name is added, and the pattern it was loaded from is removed, which amounts to a
// rename. Returns false when it stops early, which also keeps on_patternSaveBtn_clicked from
// writing a file.
bool LithologyPatternDlg::on_saveBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyPatternDlg::on_saveBtn_clicked");
    const QString name = m_nameLed->text();
    if (name.isEmpty()) {
        LithologyPrompts::instance()->critical(nullptr, tr("Nome em branco"),
                                               tr("Entre com um nome para o padrão antes de salvar"));
        return false;
    }
    if (!m_catalogue.patterns().contains(name)) {
        if (!LithologyManagerBase::isValidPatternName(name)) {
            LithologyPrompts::instance()->critical(nullptr, tr("Nome inválido"),
                                                   tr("O nome '%1' não pode ser usado como nome de padrão.").arg(name));
            return false;
        }
        // Copied before addPattern refreshes the model, because a selection change during that
        // refresh could overwrite m_nameCache.
        const QString old = m_nameCache;
        addPattern(name, m_editor->image(), m_locationCmb->currentText());
        if (!old.isEmpty() && removePattern(old)) {
            // Recorded whatever the answer to the question below, so the list holds every rename
            // made here.
            m_renames.append({old, name});
            // Lithologies refer to a pattern by name, so those still using the old one are
            // gathered first and changed only after the user agrees. No is the default answer and
            // leaves them with the old name.
            QList<int> users;
            for (const Lithology &l : m_catalogue.lithologyMap()) {
                if (l.patternName() == old)
                    users << l.id();
            }
            if (!users.isEmpty() &&
                LithologyPrompts::instance()->question(
                    this, tr("Aviso..."),
                    tr("%1 litologia(s) usam o padrão '%2'. Deseja que passem a usar '%3'?")
                        .arg(users.size())
                        .arg(old, name),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes) {
                for (int id : users)
                    m_catalogue.lithology(id).setPatternName(name);
            }
        }
    } else {
        LithologyPattern *existing = m_catalogue.patterns().value(name);
        // A system pattern is never overwritten, even if the user types its name over another one.
        if (!existing || existing->location() == m_locations.at(1))
            return false;
        existing->setImage(m_editor->image());
    }
    updateSizes();
    updateEditorContents(false);
    m_model->resetData();
    return true;
}

// Drops unsaved edits: the widgets are filled again from m_current, so the name and the sizes go
// back along with the image.
void LithologyPatternDlg::on_cancelBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyPatternDlg::on_cancelBtn_clicked");
    if (!m_current)
        return;
    m_editor->setImage(m_imageCache);
    updateEditorContents(false);
}

void LithologyPatternDlg::on_closeBtn_clicked()
{
    close();
}

// Saves to the catalogue first, so the file holds the same image as the stored pattern. An empty
// path ends the handler with that save kept.
void LithologyPatternDlg::on_patternSaveBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyPatternDlg::on_patternSaveBtn_clicked");
    if (!on_saveBtn_clicked())
        return;
    const QString path = LithologyPrompts::instance()->saveFileName(this, tr("Salvar arquivo"), QDir::homePath(),
                                                                    QStringLiteral("PNG (*.png)"));
    if (path.isEmpty())
        return;
    const QImage image = m_editor->image();
    // The file's extension selects the image format: "sand.png" gives "png".
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    if (!platformWriteFile(path, [&](QIODevice *out) { return image.save(out, format.constData()); }, nullptr))
        LithologyPrompts::instance()->warning(this, tr("Aviso..."),
                                              tr("Não foi possível salvar o arquivo '%1'.").arg(QDir::toNativeSeparators(path)));
}

// Adds one pattern per chosen file and reports the failures together at the end. Of three files,
// one with a name already taken, one unreadable and one good, the first is skipped without notice,
// the second is listed in the warning and the third is added and selected.
void LithologyPatternDlg::on_patternLoadBtn_clicked()
{
    CALL_STACK_SCOPE("LithologyPatternDlg::on_patternLoadBtn_clicked");
    const QStringList files = LithologyPrompts::instance()->openFileNames(this, tr("Abrir arquivo"), QDir::homePath(),
                                                                          imageFileFilter(true, true));
    QString last;
    QStringList refused;
    for (const QString &file : files) {
        // The pattern is named after the file, less its extension.
        const QString name = QFileInfo(file).completeBaseName();
        if (m_catalogue.patterns().contains(name))
            continue;
        QImageReader reader(file);
        const QImage image = reader.read();
        if (image.isNull() || !addPattern(name, image, m_locationCmb->currentText())) {
            refused << QDir::toNativeSeparators(file);
            continue;
        }
        last = name;
    }
    updateSizes();
    m_model->updatePatterns();
    m_model->resetData();
    if (!last.isEmpty())
        selectName(last);
    if (!refused.isEmpty())
        LithologyPrompts::instance()->warning(this, tr("Aviso..."),
                                              tr("Não foi possível criar padrões a partir de:\n%1").arg(refused.join('\n')));
}

void LithologyPatternDlg::on_fgColorBtn_clicked()
{
    const QColor color = LithologyPrompts::instance()->color(this, m_editor->fgColor(), tr("Selecionar cor"));
    // An invalid colour means that nothing was chosen, and the current one stays.
    if (color.isValid())
        m_editor->setFgColor(color);
}

void LithologyPatternDlg::on_bgColorBtn_clicked()
{
    const QColor color = LithologyPrompts::instance()->color(this, m_editor->bgColor(), tr("Selecionar cor"));
    if (color.isValid())
        m_editor->setBgColor(color);
}

// Called through the editor's signal, so the button follows the colour however it was changed
// there, not just from the colour dialog.
void LithologyPatternDlg::updateFgColorBtn(const QColor &color)
{
    QPixmap swatch(10, 10);
    swatch.fill(color);
    m_fgBtn->setIcon(QIcon(swatch));
}

void LithologyPatternDlg::updateBgColorBtn(const QColor &color)
{
    QPixmap swatch(10, 10);
    swatch.fill(color);
    m_bgBtn->setIcon(QIcon(swatch));
}

// Tiles the editor's image over the preview area to show how it repeats; a 16 pixel wide pattern
// appears a little over nine times across the 150 pixels.
void LithologyPatternDlg::showPreview()
{
    QPixmap preview(150, 75);
    preview.fill(Qt::transparent);
    QPainter painter(&preview);
    painter.setBrush(QBrush(m_editor->image()));
    // The default pen draws the outline one pixel beyond the given size, so 149 by 74 exactly
    // fills the 150 by 75 pixmap.
    painter.drawRect(0, 0, 149, 74);
    painter.end();
    m_preview->setPixmap(preview);
}

// OK accepts the dialog without checking the text, so nameLed may be empty afterwards.
AddDialog::AddDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Novo mapeamento"));
    auto *layout = new QVBoxLayout(this);
    auto *first = new QHBoxLayout();
    first->addWidget(new QLabel(tr("Nome:"), this));
    nameLed = new QLineEdit(this);
    nameLed->setObjectName(QStringLiteral("nameLed"));
    first->addWidget(nameLed);
    auto *second = new QHBoxLayout();
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    auto *cancel = new QPushButton(tr("Cancelar"), this);
    second->addWidget(ok);
    second->addWidget(cancel);
    layout->addLayout(first);
    layout->addLayout(second);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

LithologyPatternDelegate::LithologyPatternDelegate(QObject *parent, LithologyManagerBase *catalogue)
    : QStyledItemDelegate(parent), m_catalogue(catalogue)
{
}

// Lists the names that can be chosen, in the map's key order and without reserved patterns.
// createEditor and setEditorData both depend on this order, since a position here is the combo box
// index. A null catalogue gives an empty list, which also keeps createEditor from using the
// pointer.
QStringList LithologyPatternDelegate::names() const
{
    QStringList out;
    if (!m_catalogue)
        return out;
    const QMap<QString, LithologyPattern *> &table = m_catalogue->patterns();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (it.value() && !it.value()->isReserved())
            out << it.key();
    }
    return out;
}

QWidget *LithologyPatternDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                const QModelIndex &) const
{
    CALL_STACK_SCOPE("LithologyPatternDelegate::createEditor");
    auto *combo = new QComboBox(parent);
    for (const QString &name : names()) {
        QPixmap swatch(40, 30);
        swatch.fill(Qt::transparent);
        QPainter painter(&swatch);
        painter.setBrush(QBrush(m_catalogue->patterns().value(name)->image()));
        painter.drawRect(0, 0, 40, 30);
        painter.end();
        combo->addItem(QIcon(swatch), name);
    }
    connect(combo, &QComboBox::activated, this, &LithologyPatternDelegate::comboBoxActivated);
    return combo;
}

// With "clay" and "sand" available, a cell holding "sand" selects index 1. An unknown name gives
// -1, which leaves the combo box without a selection, and setModelData then writes nothing.
void LithologyPatternDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentIndex(int(names().indexOf(index.data().toString())));
}

void LithologyPatternDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (combo && model && combo->currentIndex() >= 0)
        model->setData(index, combo->currentText(), Qt::EditRole);
}

// Commits as soon as the user picks an entry, without waiting for the editor to lose focus. The
// data must be committed before closing, because closeEditor lets the view dispose of the combo
// box. Outside a signal call sender() is null and nothing happens.
void LithologyPatternDelegate::comboBoxActivated()
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    emit commitData(combo);
    emit closeEditor(combo, QAbstractItemDelegate::NoHint);
}
