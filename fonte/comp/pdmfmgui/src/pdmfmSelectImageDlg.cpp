/*
 * Lets the user pick an image from a tree of project images or, in one mode, from a file on disk,
 * with a preview beside it. With a well the tree holds that well's images; without one it holds
 * the global images and the wells with theirs. A selection in the tree sets the chosen path, name
 * and id together and refreshes preview and limits, while a file from disk sets path and name and
 * leaves the id empty. Ticks are separate from the selection and are collected by
 * checkedImageIds().
 */
#include "pdmfmSelectImageDlg.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmGroupIndexRef.h"
#include "pdmWell.h"
#include "pdmfmImageManager.h"
#include "pdmfmImagePropertiesDlg.h"
#include "unit.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTreeWidget>

// infoMode chooses between the file button and the properties button with its information box. A
// given well overrides it and shows the information side. The tree is filled here once, so images
// added later do not appear in an open dialog.
PdmfmSelectImageDlg::PdmfmSelectImageDlg(const PdmSharedProject &project, PdmDataManager *dataManager,
                                         PdmfmImageManager *manager, const PdmSharedWell &well, bool infoMode,
                                         QWidget *parent, const QStringList &tickedIds)
    : QDialog(parent), m_project(project), m_dataManager(dataManager), m_manager(manager), m_well(well)
{
    CALL_STACK_SCOPE("PdmfmSelectImageDlg::PdmfmSelectImageDlg");
    setObjectName(QStringLiteral("PdmfmSelectImageDlg"));
    setWindowTitle(tr("Seleção de Imagem"));
    resize(680, 402);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    treeWidget = new QTreeWidget(this);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    treeWidget->setColumnCount(1);
    treeWidget->header()->hide();
    grid->addWidget(treeWidget, 0, 0);
    infoLabel = new QLabel(tr("Informações:"), this);
    infoLabel->setObjectName(QStringLiteral("infoLabel"));
    grid->addWidget(infoLabel, 1, 0);
    infoPlainTextEdit = new QPlainTextEdit(this);
    infoPlainTextEdit->setObjectName(QStringLiteral("infoPlainTextEdit"));
    infoPlainTextEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    infoPlainTextEdit->setAcceptDrops(false);
    grid->addWidget(infoPlainTextEdit, 2, 0);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    pathPushButton = new QPushButton(tr("Selecionar arquivo"), this);
    pathPushButton->setObjectName(QStringLiteral("pathPushButton"));
    propertiesBtn = new QPushButton(tr("Propriedades"), this);
    propertiesBtn->setObjectName(QStringLiteral("propertiesBtn"));
    buttons->addWidget(pathPushButton);
    buttons->addWidget(propertiesBtn);
    grid->addLayout(buttons, 3, 0);
    auto *okCancel = new QHBoxLayout;
    okCancel->setObjectName(QStringLiteral("horizontalLayout"));
    okCancel->addStretch();
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    okCancel->addWidget(buttonBox);
    grid->addLayout(okCancel, 3, 1);
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    // No horizontal bar is needed, because showPreview() shrinks wide pictures to the viewport.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setBackgroundRole(QPalette::Midlight);
    grid->addWidget(scrollArea, 0, 1, 3, 1);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(pathPushButton, &QPushButton::clicked, this, &PdmfmSelectImageDlg::on_pathPushButton_clicked);
    connect(propertiesBtn, &QPushButton::clicked, this, &PdmfmSelectImageDlg::on_propertiesBtn_clicked);

    pathPushButton->setVisible(!infoMode);
    propertiesBtn->setVisible(infoMode);
    infoLabel->setVisible(infoMode);
    infoPlainTextEdit->setVisible(infoMode);
    previewLabel = new QLabel(this);
    previewLabel->setObjectName(QStringLiteral("previewLabel"));
    previewLabel->setAlignment(Qt::AlignCenter);
    scrollArea->setWidget(previewLabel);
    connect(treeWidget, &QTreeWidget::itemSelectionChanged, this, &PdmfmSelectImageDlg::selectFromTree);
    if (m_manager && m_well) {
        pathPushButton->hide();
        infoLabel->show();
        infoPlainTextEdit->show();
        propertiesBtn->show();
        for (const PdmfmImageEntry &entry : m_manager->wellImages(m_well))
            treeWidget->addTopLevelItem(imageItem(entry.first, entry.second, tickedIds));
    } else if (m_manager) {
        const QMultiMap<QString, PdmSharedGroupIndexRef> map = m_manager->imageMap();
        // The keys are well ids as text and come sorted, with the empty key of images without a
        // well first, so the global images stand above the wells.
        for (const QString &key : map.uniqueKeys()) {
            QList<QPair<int, PdmSharedGroupIndexRef>> refs;
            for (const PdmSharedGroupIndexRef &ref : map.values(key)) {
                // Null references and references without a valid row are left out, since the row
                // is the sort key below.
                if (ref && ref->row() >= 0)
                    refs.append(qMakePair(ref->row(), ref));
            }
            // QMultiMap returns the values of a key with the latest inserted first, so the row
            // order has to be restored here.
            std::sort(refs.begin(), refs.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
            if (key.isEmpty()) {
                for (const auto &ref : refs)
                    treeWidget->addTopLevelItem(imageItem(ref.second, m_manager->imageName(ref.second), tickedIds));
                continue;
            }
            // A key that leads to no well, or a missing data manager, drops the whole group from
            // the tree.
            const PdmSharedWell owner =
                m_dataManager ? m_dataManager->typedObject<PdmWell>(PdmId::fromString(key)) : PdmSharedWell();
            if (!owner)
                continue;
            // The well's row gets no image id, so liveRef() returns null for it, and selecting it
            // clears the preview.
            auto *wellItem = new QTreeWidgetItem(QStringList(owner->name()));
            treeWidget->addTopLevelItem(wellItem);
            for (const auto &ref : refs)
                wellItem->addChild(imageItem(ref.second, m_manager->imageName(ref.second), tickedIds));
        }
        // Connected in this branch alone: with a given well, a double click does not close the
        // dialog.
        connect(treeWidget, &QTreeWidget::itemDoubleClicked, this, &PdmfmSelectImageDlg::doubleClicked);
    }
    // expandAll() works on the items present, so it has to follow the filling.
    treeWidget->expandAll();
    // Ok asks for no selected image, because a caller may want the ticks, and having none ticked
    // is a valid answer.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

PdmfmSelectImageDlg::~PdmfmSelectImageDlg()
{
    CALL_STACK_SCOPE("PdmfmSelectImageDlg::~PdmfmSelectImageDlg");
}

// Two ids are in play: the item stores the id of the reference, which liveRef() resolves later,
// while the tick is decided by the manager's image id. ref must not be null.
QTreeWidgetItem *PdmfmSelectImageDlg::imageItem(const PdmSharedGroupIndexRef &ref, const QString &name,
                                                const QStringList &ticked)
{
    auto *item = new QTreeWidgetItem(QStringList(name));
    item->setData(0, Qt::UserRole, ref->id().toString());
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, ticked.contains(m_manager->imageId(ref)) ? Qt::Checked : Qt::Unchecked);
    return item;
}

// Resolves the stored id afresh at each call, so an image that is no longer live yields null
// instead of an outdated reference. Null also comes back for no item, a well's row or a missing
// data manager; callers have to test for it.
PdmSharedGroupIndexRef PdmfmSelectImageDlg::liveRef(const QTreeWidgetItem *item) const
{
    const QString text = item ? item->data(0, Qt::UserRole).toString() : QString();
    if (text.isEmpty() || !m_dataManager)
        return PdmSharedGroupIndexRef();
    const PdmSharedGroupIndexRef ref = m_dataManager->typedObject<PdmGroupIndexRef>(PdmId::fromString(text));
    return m_manager->isLiveImage(ref) ? ref : PdmSharedGroupIndexRef();
}

// The first selected item decides. Path, name and id are set together or cleared together, so the
// preview and the caller do not see parts of two images.
void PdmfmSelectImageDlg::selectFromTree()
{
    CALL_STACK_SCOPE("PdmfmSelectImageDlg::selectFromTree");
    const QList<QTreeWidgetItem *> selected = treeWidget->selectedItems();
    const PdmSharedGroupIndexRef ref = liveRef(selected.isEmpty() ? nullptr : selected.first());
    if (ref) {
        m_selectedFilePath = m_manager->imageFilePath(ref);
        m_selectedName = m_manager->imageName(ref);
        m_selectedImageId = m_manager->imageId(ref);
        showPreview();
        showInfo();
        return;
    }
    m_selectedFilePath.clear();
    m_selectedName.clear();
    m_selectedImageId.clear();
    previewLabel->setPixmap(QPixmap());
    infoPlainTextEdit->clear();
}

// Cancelling the file dialog returns an empty path, which also drops the earlier choice and blanks
// the preview.
void PdmfmSelectImageDlg::on_pathPushButton_clicked()
{
    CALL_STACK_SCOPE("PdmfmSelectImageDlg::on_pathPushButton_clicked");
    m_selectedFilePath = QFileDialog::getOpenFileName(nullptr, tr("Selecionar Imagem"), QDir::currentPath(),
                                                      tr("Image Files (*.png *.jpg *.bmp)"));
    // Cuts just the last suffix: "core.v2.png" gives "core.v2".
    m_selectedName = QFileInfo(m_selectedFilePath).completeBaseName();
    // showPreview() prefers an image id to a path, so an id left over from the tree would show the
    // wrong picture.
    m_selectedImageId.clear();
    // A file that is no picture the program reads is refused now, with the reason, not taken
    // with an empty preview.
    QString error;
    if (!m_selectedFilePath.isEmpty() && PdmfmImageManager::readPicture(m_selectedFilePath, &error).isNull()) {
        QMessageBox::warning(this, tr("Erro"),
                             tr("O arquivo \"%1\" não é uma imagem que o programa possa ler.%2")
                                 .arg(QDir::toNativeSeparators(m_selectedFilePath),
                                      error.isEmpty() ? QString() : QStringLiteral("\n") + error));
        // With the path empty again, the refused file counts as no choice, and showPreview() below
        // clears the picture.
        m_selectedFilePath.clear();
        m_selectedName.clear();
    }
    showPreview();
}

// Opens the properties for the selected live images together; rows of wells are dropped, so
// selecting just a well gives the warning.
void PdmfmSelectImageDlg::on_propertiesBtn_clicked()
{
    CALL_STACK_SCOPE("PdmfmSelectImageDlg::on_propertiesBtn_clicked");
    QList<PdmSharedGroupIndexRef> refs;
    for (const QTreeWidgetItem *item : treeWidget->selectedItems()) {
        if (const PdmSharedGroupIndexRef ref = liveRef(item))
            refs.append(ref);
    }
    if (refs.isEmpty()) {
        QMessageBox::warning(this, tr("Erro"), tr("Nenhuma imagem foi selecionada"));
        return;
    }
    PdmfmImagePropertiesDlg dialog(m_project, m_manager, refs, this);
    // setupPages() returns false when the form could not be built, and the dialog is then not
    // shown.
    if (dialog.setupPages())
        dialog.exec();
    // The limits and units may have changed, so both views are read again from the manager, also
    // after a cancel.
    showPreview();
    showInfo();
}

void PdmfmSelectImageDlg::verify()
{
    CALL_STACK_SCOPE("PdmfmSelectImageDlg::verify");
    if (!m_selectedFilePath.isEmpty())
        accept();
    else
        QMessageBox::critical(this, tr("Erro"), tr("Nenhuma imagem foi selecionada.\n"));
}

// selectFromTree() runs first, so that the chosen path belongs to the current row. A double click
// on a well's row leaves the path empty and ends here without the error message of verify(), so
// the row can still be folded and unfolded.
void PdmfmSelectImageDlg::doubleClicked()
{
    CALL_STACK_SCOPE("PdmfmSelectImageDlg::doubleClicked");
    selectFromTree();
    if (!m_selectedFilePath.isEmpty())
        verify();
}

// Shows the project image if an id is set, otherwise the file from disk, otherwise nothing. On a
// loading error the pixmap stays null, which clears the label.
void PdmfmSelectImageDlg::showPreview()
{
    CALL_STACK_SCOPE("PdmfmSelectImageDlg::showPreview");
    QPixmap pixmap;
    if (!m_selectedImageId.isEmpty()) {
        QString error;
        const QSharedPointer<QImage> picture = m_manager->loadImage(m_selectedImageId, &error, true);
        // The picture is dereferenced only when no error was reported.
        if (!error.isEmpty())
            QMessageBox::warning(this, tr("Erro"), error);
        else
            pixmap = QPixmap::fromImage(*picture);
    } else if (!m_selectedFilePath.isEmpty()) {
        QString error;
        // The error text is not shown here, because on_pathPushButton_clicked() has already
        // refused unreadable files with the reason.
        pixmap = QPixmap::fromImage(PdmfmImageManager::readPicture(m_selectedFilePath, &error));
    }
    // Shrinks but does not enlarge: in a viewport 500 wide, a picture of 2000 by 1000 becomes 500
    // by 250, and one 300 wide stays as it is.
    const int width = scrollArea->viewport()->width();
    if (!pixmap.isNull() && width > 0 && pixmap.width() > width)
        pixmap = pixmap.scaledToWidth(width, Qt::FastTransformation);
    previewLabel->setPixmap(pixmap);
}

void PdmfmSelectImageDlg::showInfo()
{
    CALL_STACK_SCOPE("PdmfmSelectImageDlg::showInfo");
    // Limits and their not-set markers start at the same value, so whatever the two calls leave
    // unfilled shows as blank.
    double upper = -999, lower = -999, left = -999, right = -999, na = -999, hna = -999;
    Unit vertical, horizontal;
    m_manager->verticalProperties(m_selectedImageId, &upper, &lower, &vertical, &na);
    m_manager->horizontalProperties(m_selectedImageId, &left, &right, &horizontal, &hna);
    // A limit equal to its marker gives an empty text: with marker -999, a limit of 1500 prints
    // "1500" and one of -999 prints nothing.
    auto number = [](double value, double unset) {
        return value == unset ? QString() : QString::number(value, 'g', 6);
    };
    infoPlainTextEdit->setPlainText(tr("Limites verticais\n") + tr("Limite superior: %1\n").arg(number(upper, na)) +
                                    tr("Limite inferior: %1\n").arg(number(lower, na)) +
                                    tr("Unidade de medida: %1\n\n").arg(vertical.symbol()) +
                                    tr("Limites horizontais\n") + tr("Limite esquerdo: %1\n").arg(number(left, hna)) +
                                    tr("Limite direito: %1\n").arg(number(right, hna)) +
                                    tr("Unidade de medida: %1\n").arg(horizontal.symbol()));
}

// Returns the manager's ids of the ticked images in tree order. Ticked images that are no longer
// live are left out.
QStringList PdmfmSelectImageDlg::checkedImageIds() const
{
    CALL_STACK_SCOPE("PdmfmSelectImageDlg::checkedImageIds");
    QStringList ids;
    auto take = [&](const QTreeWidgetItem *item) {
        if (item->checkState(0) != Qt::Checked)
            return;
        if (const PdmSharedGroupIndexRef ref = liveRef(item))
            ids << m_manager->imageId(ref);
    };
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *top = treeWidget->topLevelItem(i);
        // A top row without children is an image itself; one with children is a well, and just its
        // children are looked at. Two levels are enough, as the constructor builds no deeper tree.
        if (top->childCount() == 0)
            take(top);
        for (int c = 0; c < top->childCount(); ++c)
            take(top->child(c));
    }
    return ids;
}
