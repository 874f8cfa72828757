#include "pdmxuGradientCreationDlg.h"
#include "pdmxuGradientEditionDelegate.h"
#include "pdmxuGradientEditionDlg.h"
#include "pdmxuGradientEditionWgt.h"
#include "pdmxuGradientListManager.h"

#include "pdmDataManager.h"
#include "pdmProject.h"
#include "qtColorPicker.h"
#include "sgColorGradient.h"
#include "sgGradientCreationTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QTest>

#include <memory>

// The gradient picker, its dialog, the creation dialog and the table cell delegate.
class TstGradientDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void automaticColours_data();
    void automaticColours();
    void middleRaisesMinimum();
    void manualNeedsTwoColours();
    void selectedRowsRemoved();
    void createdSelectedInOpenerOnly();
    void sliderAndAlpha_data();
    void sliderAndAlpha();
    void listedColoursSelected();
    void unlistedStyleSaved();
    void unreadableStyle();
    void hiddenTransparency();
    void cancelKeepsCell();
    void acceptedWritesCell();
    void previewsCachedPerText();

private:
    static QString style(std::initializer_list<SgColor> colors, int alpha, const char *name = "g");
    std::unique_ptr<PdmDataManager> m_dm;
    PdmSharedProject m_project;
};

namespace {
class TstGradientCellDelegate : public PdmxuGradientEditionDelegate
{
public:
    explicit TstGradientCellDelegate(QWidget *parent) : PdmxuGradientEditionDelegate(parent) {}
    void styleOption(QStyleOptionViewItem *option, const QModelIndex &index) const { initStyleOption(option, index); }
};

QStringList gradientDialogWarnings;
void recordGradientWarning(QWidget *, const QString &title, const QString &text)
{
    gradientDialogWarnings << title + QLatin1Char('|') + text;
}
void acceptCreationDialog(QWidget *parent)
{
    PdmxuGradientCreationDlg dialog(parent);
    dialog.okPressed();
}
} // namespace

QString TstGradientDialogs::style(std::initializer_list<SgColor> colors, int alpha, const char *name)
{
    SgColorGradient gradient(name);
    for (const SgColor &c : colors)
        gradient.addColor(c);
    return gradientToLuaScript(&gradient, alpha);
}

void TstGradientDialogs::init()
{
    m_dm.reset(new PdmDataManager);
    m_project = m_dm->createShared(new PdmProject());
    PdmxuGradientListManager::instance()->setProject(m_project, m_dm.get());
    gradientDialogWarnings.clear();
    PdmxuGradientCreationDlg::setWarningSink(&recordGradientWarning);
    PdmxuGradientEditionWgt::setCreationRunner(nullptr);
}

void TstGradientDialogs::cleanup()
{
    PdmxuGradientListManager::instance()->setProject(PdmSharedProject(), nullptr);
    m_project.reset();
    m_dm.reset();
}

void TstGradientDialogs::automaticColours_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("middle");
    QTest::addColumn<int>("position");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("10, first") << 10 << false << 0 << QColor(0, 0, 255);
    // 255/9 = 28.33 and 255·8/9 = 226.67: truncated, not rounded.
    QTest::newRow("10, second truncated") << 10 << false << 1 << QColor(28, 0, 226);
    QTest::newRow("10, last") << 10 << false << 9 << QColor(255, 0, 0);
    QTest::newRow("3 with middle, centre") << 3 << true << 1 << QColor(0, 255, 0);
    QTest::newRow("3 with middle, last") << 3 << true << 2 << QColor(255, 0, 0);
    QTest::newRow("4 with middle, second") << 4 << true << 1 << QColor(0, 170, 85);
    // 255/3 is 84.99999999999997 in doubles.
    QTest::newRow("4 with middle, third") << 4 << true << 2 << QColor(84, 170, 0);
}

void TstGradientDialogs::automaticColours()
{
    QFETCH(int, count);
    QFETCH(bool, middle);
    QFETCH(int, position);
    QFETCH(QColor, expected);
    PdmxuGradientCreationDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Criação de um novo gradiente..."));
    QVERIFY(dialog.autoButton()->isChecked());
    QCOMPARE(dialog.colorCountBox()->value(), 10);
    QCOMPARE(dialog.minPicker()->currentColor(), QColor(Qt::blue));
    QCOMPARE(dialog.midPicker()->currentColor(), QColor(Qt::green));
    QCOMPARE(dialog.maxPicker()->currentColor(), QColor(Qt::red));
    dialog.middleCheck()->setChecked(middle);
    dialog.colorCountBox()->setValue(count);
    const std::unique_ptr<SgColorGradient> made(dialog.buildGradient(QStringLiteral("x")));
    QCOMPARE(made->numColors(), count);
    const SgColor &c = made->colorAt(position);
    QCOMPARE(QColor(c.r(), c.g(), c.b()), expected);
}

void TstGradientDialogs::middleRaisesMinimum()
{
    PdmxuGradientCreationDlg dialog;
    dialog.middleCheck()->setChecked(false);
    QVERIFY(!dialog.midPicker()->isEnabled());
    dialog.colorCountBox()->setValue(2);
    QCOMPARE(dialog.colorCountBox()->value(), 2);
    dialog.middleCheck()->setChecked(true);
    QVERIFY(dialog.midPicker()->isEnabled());
    QCOMPARE(dialog.colorCountBox()->minimum(), 3);
    QCOMPARE(dialog.colorCountBox()->value(), 3);
}

void TstGradientDialogs::manualNeedsTwoColours()
{
    PdmxuGradientCreationDlg dialog;
    dialog.manualButton()->setChecked(true);
    dialog.colorTable()->addColor(QColor(1, 2, 3));
    dialog.okPressed();
    QCOMPARE(gradientDialogWarnings,
             QStringList(QStringLiteral("Aviso...|O gradiente deve possuir pelo menos 2 (duas) cores para ser criado.")));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(PdmxuGradientListManager::instance()->count(), 2);
    dialog.colorTable()->addColor(QColor(4, 5, 6));
    dialog.okPressed();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->gradient(2)->name(), std::string("gradient_2"));
    QCOMPARE(m_project->objectAttribute(QStringLiteral("GrandientIndexList")).toString(), QStringLiteral("1;"));
    // The preview follows the table's colours.
    emit dialog.colorTable()->colorChanged();
    const QImage preview = dialog.previewLabel()->pixmap().toImage();
    QCOMPARE(preview.size(), QSize(200, 20));
    QCOMPARE(preview.pixel(199, 10) & 0xffffff, qRgb(4, 5, 6) & 0xffffff);
}

void TstGradientDialogs::selectedRowsRemoved()
{
    PdmxuGradientCreationDlg dialog;
    dialog.manualButton()->setChecked(true);
    for (int i = 0; i < 5; ++i)
        dialog.colorTable()->addColor(QColor(i, 0, 0));
    dialog.colorTable()->setCurrentCell(1, 0, QItemSelectionModel::Select);
    dialog.colorTable()->setCurrentCell(3, 0, QItemSelectionModel::Select);
    auto *remove = dialog.findChild<QPushButton *>(QStringLiteral("_removeBtn"));
    QVERIFY(remove);
    // A button that shows neither an icon nor a sign cannot be told apart.
    QVERIFY(!remove->icon().pixmap(16, 16).isNull() || remove->text() == QLatin1String("-"));
    remove->click();
    const std::unique_ptr<SgColorGradient> left(dialog.buildGradient(QStringLiteral("x")));
    QCOMPARE(left->numColors(), 3);
    QVERIFY(left->colorAt(0) == SgColor(0, 0, 0));
    QVERIFY(left->colorAt(1) == SgColor(2, 0, 0));
    QVERIFY(left->colorAt(2) == SgColor(4, 0, 0));
}

// The picker that opened the creation dialog shows the new gradient; another open picker
// offers it too but keeps its own choice.
void TstGradientDialogs::createdSelectedInOpenerOnly()
{
    PdmxuGradientEditionWgt opener{QString()};
    PdmxuGradientEditionWgt other{QString()};
    other.gradientCombo()->setCurrentIndex(1);
    PdmxuGradientEditionWgt::setCreationRunner(&acceptCreationDialog);
    opener.creationButton()->click();
    QCOMPARE(opener.gradientCombo()->count(), 3);
    QCOMPARE(opener.gradientCombo()->currentIndex(), 2);
    QCOMPARE(opener.gradient(), PdmxuGradientListManager::instance()->gradient(2));
    QCOMPARE(other.gradientCombo()->count(), 3);
    QCOMPARE(other.gradientCombo()->currentIndex(), 1);
}

void TstGradientDialogs::sliderAndAlpha_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("alphaBack");
    QTest::newRow("opaque") << 255 << 0 << 255;
    // Whole percents: alpha 128 shows 49 %, which gives back 130.
    QTest::newRow("half") << 128 << 49 << 130;
    QTest::newRow("transparent") << 0 << 100 << 0;
}

void TstGradientDialogs::sliderAndAlpha()
{
    QFETCH(int, alpha);
    QFETCH(int, slider);
    QFETCH(int, alphaBack);
    PdmxuGradientEditionDlg dialog(style({SgColor(1, 0, 0), SgColor(2, 0, 0)}, alpha));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Editar estilo de mapa"));
    QCOMPARE(dialog.editionWidget()->transparencySlider()->value(), slider);
    QCOMPARE(dialog.editionWidget()->alpha(), alphaBack);
    dialog.editionWidget()->transparencySlider()->setValue(50);
    QCOMPARE(dialog.editionWidget()->alpha(), 127);
}

void TstGradientDialogs::listedColoursSelected()
{
    PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
    auto *saved = new SgColorGradient("salvo");
    saved->addColor(SgColor(10, 20, 30));
    saved->addColor(SgColor(40, 50, 60));
    list->addGradient(saved);
    PdmxuGradientEditionWgt picker(style({SgColor(10, 20, 30), SgColor(40, 50, 60)}, 255, "outro_nome"));
    QCOMPARE(list->count(), 3);
    QCOMPARE(picker.gradientCombo()->currentIndex(), 2);
    QCOMPARE(picker.luaText(), gradientToLuaScript(saved, 255));
}

void TstGradientDialogs::unlistedStyleSaved()
{
    PdmxuGradientEditionWgt picker(style({SgColor(7, 7, 7), SgColor(8, 8, 8)}, 200));
    const PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
    QCOMPARE(list->count(), 3);
    QCOMPARE(picker.gradientCombo()->currentIndex(), 2);
    QCOMPARE(m_project->objectAttribute(QStringLiteral("GrandientIndexList")).toString(), QStringLiteral("1;"));
}

void TstGradientDialogs::unreadableStyle()
{
    PdmxuGradientEditionWgt picker(QStringLiteral("error('x')"));
    QCOMPARE(picker.gradientCombo()->currentIndex(), -1);
    QCOMPARE(picker.transparencySlider()->value(), 0);
    QVERIFY(!picker.gradient());
    QCOMPARE(picker.luaText(), QString());
    QCOMPARE(PdmxuGradientListManager::instance()->count(), 2);
}

void TstGradientDialogs::hiddenTransparency()
{
    PdmxuGradientEditionDlg dialog(style({SgColor(1, 0, 0), SgColor(2, 0, 0)}, 100), true);
    dialog.show();
    QVERIFY(!dialog.findChild<QWidget *>(QStringLiteral("transparencyWdg"))->isVisible());
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("transparencyLbl"))->isVisible());
    QCOMPARE(dialog.editionWidget()->alpha(), 255);
    QVERIFY(dialog.luaText().endsWith(QLatin1String("return gradient, 255")));
}

void TstGradientDialogs::cancelKeepsCell()
{
    QStandardItemModel model(1, 1);
    const QString before = style({SgColor(1, 0, 0), SgColor(2, 0, 0)}, 255);
    model.setData(model.index(0, 0), before, Qt::UserRole);
    QTableView view;
    view.setModel(&model);
    PdmxuGradientEditionDelegate delegate(&view, Qt::UserRole, false);
    QWidget *editor = delegate.createEditor(view.viewport(), QStyleOptionViewItem(), model.index(0, 0));
    auto *dialog = qobject_cast<PdmxuGradientEditionDlg *>(editor);
    QVERIFY(dialog);
    QVERIFY(dialog->isModal());
    dialog->editionWidget()->transparencySlider()->setValue(80);
    dialog->reject();
    delegate.setModelData(editor, &model, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0), Qt::UserRole).toString(), before);
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole), QVariant());
    delete editor;
}

void TstGradientDialogs::acceptedWritesCell()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), style({SgColor(1, 0, 0), SgColor(2, 0, 0)}, 255), Qt::UserRole);
    QTableView view;
    view.setModel(&model);
    PdmxuGradientEditionDelegate delegate(&view, Qt::UserRole, false);
    auto *dialog = qobject_cast<PdmxuGradientEditionDlg *>(
        delegate.createEditor(view.viewport(), QStyleOptionViewItem(), model.index(0, 0)));
    QVERIFY(dialog);
    dialog->editionWidget()->transparencySlider()->setValue(100);
    dialog->accept();
    delegate.setModelData(dialog, &model, model.index(0, 0));
    QVERIFY(model.data(model.index(0, 0), Qt::EditRole).toString().endsWith(QLatin1String("return gradient, 0")));
    delete dialog;
}

// Painting runs no Lua after a text was read once; a text that gives no gradient draws plain.
void TstGradientDialogs::previewsCachedPerText()
{
    QStandardItemModel model(3, 1);
    model.setData(model.index(0, 0), style({SgColor(255, 0, 0), SgColor(0, 0, 255)}, 255), Qt::UserRole);
    model.setData(model.index(1, 0), style({SgColor(255, 0, 0), SgColor(0, 0, 255)}, 255), Qt::UserRole);
    model.setData(model.index(2, 0), QStringLiteral("while true do end"), Qt::UserRole);
    QTableView view;
    view.setModel(&model);
    auto *delegate = new PdmxuGradientEditionDelegate(&view, Qt::UserRole, false);
    view.setItemDelegateForColumn(0, delegate);
    view.resize(300, 200);
    const int before = gradientTextEvaluations();
    QImage first(view.size(), QImage::Format_ARGB32);
    view.render(&first);
    QCOMPARE(gradientTextEvaluations(), before + 2);
    for (int i = 0; i < 5; ++i) {
        QImage again(view.size(), QImage::Format_ARGB32);
        view.render(&again);
    }
    QCOMPARE(gradientTextEvaluations(), before + 2);
    // The decoration is the cell less 8 by 6 pixels; none for the failing text.
    TstGradientCellDelegate probe(&view);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 108, 26);
    probe.styleOption(&option, model.index(0, 0));
    QVERIFY(option.features & QStyleOptionViewItem::HasDecoration);
    QCOMPARE(option.decorationSize, QSize(100, 20));
    const QImage decoration = option.icon.pixmap(option.decorationSize).toImage();
    QCOMPARE(decoration.pixel(10, 10) & 0xffffff, qRgb(255, 0, 0) & 0xffffff);
    QCOMPARE(decoration.pixel(90, 10) & 0xffffff, qRgb(0, 0, 255) & 0xffffff);
    QStyleOptionViewItem failing;
    failing.rect = option.rect;
    probe.styleOption(&failing, model.index(2, 0));
    QVERIFY(!(failing.features & QStyleOptionViewItem::HasDecoration));
}

QTEST_MAIN(TstGradientDialogs)
#include "tst_gradientDialogs.moc"
