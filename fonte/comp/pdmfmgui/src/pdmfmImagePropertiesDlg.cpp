/*
 * Edits the name, well, limits, units, vertical datum and log scales of one or more project
 * images. The form loads the stored records, shows a value where the images agree and a
 * different-values text where they do not, and keeps in m_record what the two picture dialogs
 * report without a visible field. The outer dialog builds this form for live images, and
 * setupPages() must succeed before it is shown. Ok runs validate(), apply() and accept() in that
 * order, and apply() turns each changed image into an undo command inside one group.
 */
#include "pdmfmImagePropertiesDlg.h"

#include "callStack.h"
#include "pdmGroupIndexRef.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmfmEditImageDlg.h"
#include "pdmfmImageManager.h"
#include "pdmfmSelectImageLimitsDlg.h"
#include "pdmfmUndoImage.h"
#include "pdmuTexts.h"
#include "pdmuUndoManager.h"
#include "qtNumberText.h"
#include "unit.h"
#include "unitComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace {

// Stored datum values in the order of the datumCombo entries, so a position here is a combo index.
// Index 2 stands for the stored value 4, and a stored 256 is found at index 4, the entry with an
// offset. Reordering one list without the other would store the wrong datum.
const int pdmfmDatumKinds[] = {1, 8, 4, 2, 256};

// Two limits count as equal when they differ by less than 1e-12 or by at most 1e-8 of the larger
// magnitude. 1000 and 1000.000005 differ by 5e-6, under the allowed 1e-5, so they are equal; 1000
// and 1000.001 are not. The absolute test serves values near zero, where the relative allowance
// shrinks to almost nothing.
bool pdmfmSameLimit(double a, double b)
{
    const double d = std::fabs(a - b);
    return d < 1e-12 || d <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}

// -999 marks a limit that is not set. It shows as an empty field, which pdmfmFieldValue() turns
// back into -999.
QString pdmfmLimitText(double value)
{
    return pdmfmSameLimit(value, -999.0) ? QString() : QString::number(value, 'g', 6);
}

// A line edit's value: the old one for the different-values text, -999 for an empty field.
double pdmfmFieldValue(const QLineEdit *edit, const QString &different, double old)
{
    const QString text = edit->text().trimmed();
    // This test comes before parsing, because the different-values text is no number and would
    // otherwise replace the image's own value with -999.
    if (text == different)
        return old;
    double value = -999.0;
    if (text.isEmpty() || !qtReadNumber(text, &value))
        return -999.0;
    return value;
}

} // namespace

// Needs a manager and at least one image, since loadValues() reads image 0 without a check. The
// project may be null, which leaves the well list with just the global entry. The stored values
// are loaded last, because loading writes into the widgets, unit wrappers and well list built
// before.
PdmfmImagePropertiesWidget::PdmfmImagePropertiesWidget(const PdmSharedProject &project, PdmfmImageManager *manager,
                                                       const QList<PdmSharedGroupIndexRef> &images, QWidget *parent)
    : QWidget(parent), m_project(project), m_manager(manager), m_images(images), m_different(PdmuDifferentValuesText())
{
    CALL_STACK_SCOPE("PdmfmImagePropertiesWidget::PdmfmImagePropertiesWidget");
    setObjectName(QStringLiteral("PdmfmImagePropertiesWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(396, 415);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_4"));
    auto *nameLabel = new QLabel(tr("Nome:"), this);
    nameLabel->setObjectName(QStringLiteral("label"));
    // Blue marks a required field, as the legend at the bottom of the dialog explains.
    nameLabel->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    nameLineEdit = new QLineEdit(this);
    nameLineEdit->setObjectName(QStringLiteral("nameLineEdit"));
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(nameLineEdit, 0, 1, 1, 3);
    auto *wellLabel = new QLabel(tr("Poço:"), this);
    wellLabel->setObjectName(QStringLiteral("label_6"));
    wellComboBox = new QComboBox(this);
    wellComboBox->setObjectName(QStringLiteral("wellComboBox"));
    grid->addWidget(wellLabel, 1, 0);
    grid->addWidget(wellComboBox, 1, 1, 1, 3);

    groupBoxVertical = new QGroupBox(tr("Propriedades verticais"), this);
    groupBoxVertical->setObjectName(QStringLiteral("groupBoxVertical"));
    auto *vertical = new QGridLayout(groupBoxVertical);
    vertical->setObjectName(QStringLiteral("gridLayout_3"));
    // Puts a caption in column 0 and a number field in the given column. Both start as children of
    // the form, and adding them to the layout moves them into its group box, so they are shown and
    // disabled together with it.
    auto addLine = [this](QGridLayout *layout, int row, int column, const QString &caption, const char *labelName,
                          const char *name) {
        auto *label = new QLabel(caption, this);
        label->setObjectName(QLatin1String(labelName));
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setValidator(new QtNumberValidator(edit));
        layout->addWidget(label, row, 0);
        layout->addWidget(edit, row, column);
        return edit;
    };
    upperLimitLine = addLine(vertical, 0, 2, tr("Limite superior:"), "label_7", "upperLimitLine");
    lowerLimitLine = addLine(vertical, 1, 2, tr("Limite inferior:"), "label_4", "lowerLimitLine");
    auto *verticalUnitLabel = new QLabel(tr("Unidade de medida:"), this);
    verticalUnitLabel->setObjectName(QStringLiteral("label_2"));
    upperUnitComboBox = new QComboBox(this);
    upperUnitComboBox->setObjectName(QStringLiteral("upperUnitComboBox"));
    vertical->addWidget(verticalUnitLabel, 2, 0);
    vertical->addWidget(upperUnitComboBox, 2, 2);
    verticalLogCheckBox = new QCheckBox(tr("Logarítmica"), this);
    verticalLogCheckBox->setObjectName(QStringLiteral("verticalLogCheckBox"));
    vertical->addWidget(verticalLogCheckBox, 3, 0);
    datumLabel = new QLabel(tr("Datum de Referência:"), this);
    datumLabel->setObjectName(QStringLiteral("datumLabel"));
    datumCombo = new QComboBox(this);
    datumCombo->setObjectName(QStringLiteral("datumCombo"));
    // The order must match pdmfmDatumKinds. Index 4, the offset entry, is tested by number in
    // several methods, and loadValues() adds a sixth entry at index 5 when the images have
    // different datums.
    datumCombo->addItems({tr("Não especificado"), tr("Mesa rotativa"), tr("Nível médio do mar"), tr("Soterramento"),
                          tr("Offset do nível do mar")});
    datumCombo->setStyleSheet(QStringLiteral("QComboBox { color: red; } QComboBox:disabled { color: gray; }"));
    vertical->addWidget(datumLabel, 4, 0);
    vertical->addWidget(datumCombo, 4, 2);
    offsetLabel = new QLabel(tr("Offset:"), this);
    offsetLabel->setObjectName(QStringLiteral("offsetLabel"));
    auto *offsetRow = new QHBoxLayout;
    offsetRow->setObjectName(QStringLiteral("horizontalLayout"));
    datumOffset = new QLineEdit(this);
    datumOffset->setObjectName(QStringLiteral("datumOffset"));
    datumOffset->setValidator(new QtNumberValidator(datumOffset));
    datumOffsetUnit = new QComboBox(this);
    datumOffsetUnit->setObjectName(QStringLiteral("datumOffsetUnit"));
    offsetRow->addWidget(datumOffset);
    offsetRow->addWidget(datumOffsetUnit);
    vertical->addWidget(offsetLabel, 6, 0);
    vertical->addLayout(offsetRow, 6, 2);
    grid->addWidget(groupBoxVertical, 2, 0, 1, 4);

    groupBoxHorizontal = new QGroupBox(tr("Propriedades horizontais"), this);
    groupBoxHorizontal->setObjectName(QStringLiteral("groupBoxHorizontal"));
    auto *horizontal = new QGridLayout(groupBoxHorizontal);
    horizontal->setObjectName(QStringLiteral("gridLayout_2"));
    leftLimitLine = addLine(horizontal, 0, 1, tr("Limite esquerdo:"), "label_8", "leftLimitLine");
    rightLimitLine = addLine(horizontal, 1, 1, tr("Limite direito:"), "label_9", "rightLimitLine");
    auto *horizontalUnitLabel = new QLabel(tr("Unidade de medida:"), this);
    horizontalUnitLabel->setObjectName(QStringLiteral("label_3"));
    leftUnitComboBox = new QComboBox(this);
    leftUnitComboBox->setObjectName(QStringLiteral("leftUnitComboBox"));
    horizontal->addWidget(horizontalUnitLabel, 2, 0);
    horizontal->addWidget(leftUnitComboBox, 2, 1);
    horizontalLogCheckBox = new QCheckBox(tr("Logarítmica"), this);
    horizontalLogCheckBox->setObjectName(QStringLiteral("horizontalLogCheckBox"));
    horizontal->addWidget(horizontalLogCheckBox, 3, 0);
    grid->addWidget(groupBoxHorizontal, 3, 0, 1, 4);
    grid->addItem(new QSpacerItem(219, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 0, 1, 2);
    editImageButton = new QPushButton(tr("Editar Imagem"), this);
    editImageButton->setObjectName(QStringLiteral("editImageButton"));
    relativeLimitsBtn = new QPushButton(tr("Limite Relativo"), this);
    relativeLimitsBtn->setObjectName(QStringLiteral("relativeLimitsBtn"));
    grid->addWidget(editImageButton, 4, 2);
    grid->addWidget(relativeLimitsBtn, 4, 3);
    // Each call places its second widget right after its first, so the chain is built from front
    // to back.
    QWidget::setTabOrder(nameLineEdit, wellComboBox);
    QWidget::setTabOrder(wellComboBox, upperLimitLine);
    QWidget::setTabOrder(upperLimitLine, lowerLimitLine);
    QWidget::setTabOrder(lowerLimitLine, upperUnitComboBox);
    QWidget::setTabOrder(upperUnitComboBox, datumOffset);
    QWidget::setTabOrder(datumOffset, datumOffsetUnit);
    QWidget::setTabOrder(datumOffsetUnit, leftLimitLine);
    QWidget::setTabOrder(leftLimitLine, rightLimitLine);
    QWidget::setTabOrder(rightLimitLine, leftUnitComboBox);
    QWidget::setTabOrder(leftUnitComboBox, editImageButton);
    QWidget::setTabOrder(editImageButton, relativeLimitsBtn);

    m_verticalUnit = new UnitComboBox(upperUnitComboBox, this, true, 0);
    m_horizontalUnit = new UnitComboBox(leftUnitComboBox, this, true, 0);
    m_offsetUnit = new UnitComboBox(datumOffsetUnit, this, true, Unit(QStringLiteral("m")).category());
    // In an editable combo, text confirmed with Enter would otherwise be added to the list as a
    // new entry.
    upperUnitComboBox->setInsertPolicy(QComboBox::NoInsert);
    leftUnitComboBox->setInsertPolicy(QComboBox::NoInsert);
    datumOffsetUnit->setInsertPolicy(QComboBox::NoInsert);
    // Both signals are needed: a unit can be picked from the list or typed, and typing need not
    // change the current index.
    connect(upperUnitComboBox, &QComboBox::currentIndexChanged, this, &PdmfmImagePropertiesWidget::unitChanged);
    connect(upperUnitComboBox, &QComboBox::editTextChanged, this, &PdmfmImagePropertiesWidget::unitChanged);
    m_offsetUnit->setText(QString());
    // The wells carry their id: a well named like a fixed item keeps its images.
    wellComboBox->addItem(tr("Global"));
    // Inserting at row 1 keeps the global entry at row 0 and lists the wells in reverse: A, B, C
    // come out as Global, C, B, A. The global entry has no data, so apply() reads an empty id from
    // it and stores no well.
    for (const PdmWellHandle &handle : m_project ? m_project->wells() : QList<PdmWellHandle>()) {
        if (const PdmSharedWell well = handle.data())
            wellComboBox->insertItem(1, well->name(), well->id().toString());
    }
    // One missing file among the images is enough to disable both picture buttons; the fields stay
    // editable.
    bool missing = false;
    for (int i = 0; i < m_images.size(); ++i)
        missing = missing || !QFileInfo(m_manager->imageFilePath(imageIdAt(i))).isFile();
    if (missing) {
        for (QPushButton *button : {relativeLimitsBtn, editImageButton}) {
            button->setEnabled(false);
            button->setToolTip(tr("Não foi possível localizar a imagem selecionada"));
        }
    }
    connect(datumCombo, &QComboBox::currentIndexChanged, this,
            &PdmfmImagePropertiesWidget::on_datumCombo_currentIndexChanged);
    connect(editImageButton, &QPushButton::clicked, this, &PdmfmImagePropertiesWidget::openEditImageDialog);
    connect(relativeLimitsBtn, &QPushButton::clicked, this, &PdmfmImagePropertiesWidget::openSelectedLimitsDialog);
    loadValues();
    // Has to come after loadValues(), which ends by showing or hiding the offset from the datum
    // index alone. This call then also hides the datum and the offset when the vertical unit is
    // not a length.
    unitChanged();
}

PdmfmImagePropertiesWidget::~PdmfmImagePropertiesWidget()
{
    CALL_STACK_SCOPE("PdmfmImagePropertiesWidget::~PdmfmImagePropertiesWidget");
}

QString PdmfmImagePropertiesWidget::imageIdAt(int i) const
{
    return m_manager->imageId(m_images.at(i));
}

// Fills the form from the stored records. m_record becomes the record of image 0, and the others
// are compared with it. A text field on which they disagree shows m_different, which apply() takes
// as an order to keep each image's own value.
void PdmfmImagePropertiesWidget::loadValues()
{
    CALL_STACK_SCOPE("PdmfmImagePropertiesWidget::loadValues");
    const bool several = m_images.size() > 1;
    if (several) {
        // Names must be unique in the project, so several images cannot take one name. The
        // read-only state doubles as the sign for validate() and apply() to leave the names alone.
        nameLineEdit->setText(m_different);
        nameLineEdit->setReadOnly(true);
        // These controls work on a single image, and apply() ignores the log boxes when there are
        // several.
        for (QWidget *w : std::initializer_list<QWidget *>{editImageButton, relativeLimitsBtn, verticalLogCheckBox,
                                                           horizontalLogCheckBox})
            w->hide();
        // This shifts the rows. One image has Global at 0 and the wells from 1; several have the
        // different-values item at 0, Global at 1 and the wells from 2. apply() relies on row 0
        // meaning no change when there are several.
        wellComboBox->insertItem(0, m_different);
    }
    m_record = m_manager->imageData(imageIdAt(0));
    QList<PdmfmImageProperties> records;
    for (int i = 0; i < m_images.size(); ++i)
        records << m_manager->imageData(imageIdAt(i));
    // The tests passed in compare a record with m_record, so agreement of each record with image 0
    // means that they agree among themselves.
    auto allSame = [&](auto same) {
        return std::all_of(records.cbegin(), records.cend(), [&](const PdmfmImageProperties &r) { return same(r); });
    };
    if (!several)
        nameLineEdit->setText(m_record.imageName);
    // The comparison allows for rounding, so 1000 and 1000.000005 show as one value instead of the
    // different-values text.
    auto showLimit = [&](QLineEdit *edit, double PdmfmImageProperties::*field) {
        const bool same = allSame([&](const PdmfmImageProperties &r) { return pdmfmSameLimit(r.*field, m_record.*field); });
        edit->setText(same ? pdmfmLimitText(m_record.*field) : m_different);
    };
    showLimit(upperLimitLine, &PdmfmImageProperties::upperLimit);
    showLimit(lowerLimitLine, &PdmfmImageProperties::lowerLimit);
    showLimit(leftLimitLine, &PdmfmImageProperties::leftLimit);
    showLimit(rightLimitLine, &PdmfmImageProperties::rightLimit);
    // Units count as the same when their symbols match. The text for mixed units must be exactly
    // m_different, because apply() compares the combo text with it.
    auto showUnit = [&](UnitComboBox *combo, Unit PdmfmImageProperties::*field) {
        if (allSame([&](const PdmfmImageProperties &r) { return (r.*field).symbol() == (m_record.*field).symbol(); }))
            combo->setUnit(m_record.*field);
        else
            combo->setText(m_different);
    };
    showUnit(m_verticalUnit, &PdmfmImageProperties::verticalUnit);
    showUnit(m_horizontalUnit, &PdmfmImageProperties::horizontalUnit);
    // An empty string stands for an image without a well, so global images go through the same
    // comparison as the others.
    const QString wellText = m_record.well ? m_record.well->id().toString() : QString();
    if (allSame([&](const PdmfmImageProperties &r) { return (r.well ? r.well->id().toString() : QString()) == wellText; })) {
        // An id that is not in the list falls back to the global entry, which is row 1 for several
        // images and row 0 for one.
        const int index = wellText.isEmpty() ? -1 : wellComboBox->findData(wellText);
        wellComboBox->setCurrentIndex(index >= 0 ? index : (several ? 1 : 0));
    } else {
        // Wells can differ only among several images, so row 0 is the different-values item here.
        wellComboBox->setCurrentIndex(0);
    }
    if (allSame([&](const PdmfmImageProperties &r) { return r.datumVertical == m_record.datumVertical; })) {
        // Turns the stored value into a combo index: 2 is found at position 3 and selects the
        // fourth entry. A value that is not in the table selects entry 0.
        const int *kind = std::find(std::begin(pdmfmDatumKinds), std::end(pdmfmDatumKinds), m_record.datumVertical);
        datumCombo->setCurrentIndex(kind == std::end(pdmfmDatumKinds) ? 0 : int(kind - std::begin(pdmfmDatumKinds)));
        if (m_record.datumVertical == 256) {
            // Offset and offset unit are compared apart, so images may share one and differ in the
            // other. Different units show as "*", which apply() looks for in order to keep each
            // image's unit.
            const bool sameOffset =
                allSame([&](const PdmfmImageProperties &r) { return r.userDatumOffset == m_record.userDatumOffset; });
            datumOffset->setText(sameOffset ? pdmfmLimitText(m_record.userDatumOffset) : m_different);
            if (allSame([&](const PdmfmImageProperties &r) {
                    return r.userDatumOffsetUnit.symbol() == m_record.userDatumOffsetUnit.symbol();
                }))
                m_offsetUnit->setUnit(m_record.userDatumOffsetUnit);
            else
                m_offsetUnit->setText(QStringLiteral("*"));
        }
    } else {
        // This entry exists only when the datums differ, so index 5 tells apply() to keep each
        // image's datum.
        datumCombo->addItem(m_different);
        datumCombo->setCurrentIndex(5);
    }
    verticalLogCheckBox->setChecked(m_record.verticalLog);
    horizontalLogCheckBox->setChecked(m_record.horizontalLog);
    // setCurrentIndex() emits no signal when the index stays the same, for example 0 on a fresh
    // form, so the visibility of the offset is set here explicitly.
    on_datumCombo_currentIndexChanged(datumCombo->currentIndex());
}

// The test is whether the unit converts to metre, so it does not depend on a list of symbols.
// apply() makes the same test on the unit it is about to store.
bool PdmfmImagePropertiesWidget::verticalIsLength() const
{
    return m_verticalUnit->unit().canConvertTo(Unit(QStringLiteral("m")));
}

// Shows the datum row for a vertical unit of length, and the offset row when index 4 is chosen as
// well. Hiding leaves the combo's index as it is, so going back to a length unit brings the
// earlier choice back. The stored datum is reset in apply(), not here.
void PdmfmImagePropertiesWidget::unitChanged()
{
    const bool length = m_verticalUnit && verticalIsLength();
    datumLabel->setVisible(length);
    datumCombo->setVisible(length);
    const bool offset = length && datumCombo->currentIndex() == 4;
    offsetLabel->setVisible(offset);
    datumOffset->setVisible(offset);
    datumOffsetUnit->setVisible(offset);
}

// The index alone is enough here: the user can reach the combo only while unitChanged() shows it,
// that is, with a length unit.
void PdmfmImagePropertiesWidget::on_datumCombo_currentIndexChanged(int index)
{
    const bool offset = index == 4;
    offsetLabel->setVisible(offset);
    datumOffset->setVisible(offset);
    datumOffsetUnit->setVisible(offset);
}

// Starts the dialog from the pending state of the form, not from the stored record, so opening it
// again continues from the last result. Its signals write back through the slots below, and the
// values wait there for apply().
void PdmfmImagePropertiesWidget::openSelectedLimitsDialog()
{
    CALL_STACK_SCOPE("PdmfmImagePropertiesWidget::openSelectedLimitsDialog");
    PdmfmSelectImageLimitsDlg dialog(m_manager, m_images.first(), this);
    // When the edit dialog has delivered a changed picture, the limits have to be set on that one.
    if (m_cutImage)
        dialog.setImage(m_cutImage);
    // -999 marks a position not set yet. A pair is handed over when both ends are known, since one
    // end alone defines no range.
    if (m_record.leftToLimit != -999.0 && m_record.rightToLimit != -999.0)
        dialog.setRelativeHorizontalLimits(m_record.leftToLimit, m_record.rightToLimit);
    if (m_record.upperToLimit != -999.0 && m_record.lowerToLimit != -999.0)
        dialog.setRelativeVerticalLimits(m_record.upperToLimit, m_record.lowerToLimit);
    // The units come from the combos, because m_record still holds the ones read at load time.
    dialog.setUnits(m_horizontalUnit->unit(), m_verticalUnit->unit());
    if (m_record.y1ToPixelImage != -999 && m_record.y2ToPixelImage != -999)
        dialog.setPixelPoints(m_record.x1ToPixelImage, m_record.y1ToPixelImage, m_record.x2ToPixelImage,
                              m_record.y2ToPixelImage);
    // The dialog lives on the stack, so these connections end with it, and opening it again does
    // not double the calls.
    connect(&dialog, &PdmfmSelectImageLimitsDlg::horizontalLimitsChanged, this,
            &PdmfmImagePropertiesWidget::horizontalLimitsChanged);
    connect(&dialog, &PdmfmSelectImageLimitsDlg::verticalLimitsChanged, this,
            &PdmfmImagePropertiesWidget::verticalLimitsChanged);
    connect(&dialog, &PdmfmSelectImageLimitsDlg::unitsChanged, this, &PdmfmImagePropertiesWidget::unitsLimitsChanged);
    connect(&dialog, &PdmfmSelectImageLimitsDlg::relativeVerticalLimitsChanged, this,
            &PdmfmImagePropertiesWidget::relativeVerticalLimitsChanged);
    connect(&dialog, &PdmfmSelectImageLimitsDlg::relativeHorizontalLimitsChanged, this,
            &PdmfmImagePropertiesWidget::relativeHorizontalLimitsChanged);
    connect(&dialog, &PdmfmSelectImageLimitsDlg::pixelsPointsChanged, this,
            &PdmfmImagePropertiesWidget::pixelPointsChanged);
    dialog.exec();
}

// Hands over m_record with its pending changes and the id of image 0; the button is hidden for
// several images, so that is the one being edited. Limits come back into the line edits, pixel
// positions into m_record and the changed picture into m_cutImage.
void PdmfmImagePropertiesWidget::openEditImageDialog()
{
    CALL_STACK_SCOPE("PdmfmImagePropertiesWidget::openEditImageDialog");
    PdmfmEditImageDlg dialog(m_manager, m_record, imageIdAt(0), this);
    connect(&dialog, &PdmfmEditImageDlg::cutImagePositionChanged, this,
            &PdmfmImagePropertiesWidget::cutImagePositionChanged);
    connect(&dialog, &PdmfmEditImageDlg::pixelsPointsChanged, this, &PdmfmImagePropertiesWidget::pixelPointsChanged);
    connect(&dialog, &PdmfmEditImageDlg::horizontalLimitsChanged, this,
            &PdmfmImagePropertiesWidget::horizontalLimitsChanged);
    connect(&dialog, &PdmfmEditImageDlg::verticalLimitsChanged, this, &PdmfmImagePropertiesWidget::verticalLimitsChanged);
    connect(&dialog, &PdmfmEditImageDlg::imageModified, this, &PdmfmImagePropertiesWidget::imageModified);
    dialog.exec();
}

// Writes into the line edits because apply() reads the limits from there, and the user can still
// correct them. A limit of -999 would appear as that number and be read back as not set.
void PdmfmImagePropertiesWidget::horizontalLimitsChanged(double leftLimit, double rightLimit)
{
    leftLimitLine->setText(QString::number(leftLimit, 'g', 6));
    rightLimitLine->setText(QString::number(rightLimit, 'g', 6));
}

void PdmfmImagePropertiesWidget::verticalLimitsChanged(double upperLimit, double lowerLimit)
{
    upperLimitLine->setText(QString::number(upperLimit, 'g', 6));
    lowerLimitLine->setText(QString::number(lowerLimit, 'g', 6));
}

// The combos hold the pending units, and apply() reads them from there; m_record is not updated.
void PdmfmImagePropertiesWidget::unitsLimitsChanged(const Unit &horizontalUnit, const Unit &verticalUnit)
{
    m_horizontalUnit->setUnit(horizontalUnit);
    m_verticalUnit->setUnit(verticalUnit);
}

// Relative positions have no field in the form, so m_record carries them until apply() copies them
// for a single image. openSelectedLimitsDialog() reads them from there the next time it opens.
void PdmfmImagePropertiesWidget::relativeVerticalLimitsChanged(double relativeUpperLimit, double relativeLowerLimit)
{
    m_record.upperToLimit = relativeUpperLimit;
    m_record.lowerToLimit = relativeLowerLimit;
}

void PdmfmImagePropertiesWidget::relativeHorizontalLimitsChanged(double relativeLeftLimit, double relativeRightLimit)
{
    m_record.leftToLimit = relativeLeftLimit;
    m_record.rightToLimit = relativeRightLimit;
}

// Both picture dialogs can report these points, and the last report wins.
void PdmfmImagePropertiesWidget::pixelPointsChanged(const QPoint &point1, const QPoint &point2)
{
    m_record.x1ToPixelImage = point1.x();
    m_record.y1ToPixelImage = point1.y();
    m_record.x2ToPixelImage = point2.x();
    m_record.y2ToPixelImage = point2.y();
}

// These four positions are how the cut reaches the stored record: apply() copies them, while the
// picture itself stays in m_cutImage for the limits dialog.
void PdmfmImagePropertiesWidget::cutImagePositionChanged(int top, int base, int left, int right)
{
    m_record.topToPixelCutImage = top;
    m_record.baseToPixelCutImage = base;
    m_record.leftToPixelCutImage = left;
    m_record.rightToPixelCutImage = right;
}

// The shared pointer keeps the picture alive after the edit dialog has closed.
void PdmfmImagePropertiesWidget::imageModified(const QSharedPointer<QImage> &image)
{
    m_cutImage = image;
}

// Stops at the first problem, appends one message to error and returns false; the fields are not
// changed. apply() does not repeat these checks or report errors, so it has to follow a successful
// call.
bool PdmfmImagePropertiesWidget::validate(QString &error)
{
    CALL_STACK_SCOPE("PdmfmImagePropertiesWidget::validate");
    if (!nameLineEdit->isReadOnly()) {
        const QString name = nameLineEdit->text().trimmed();
        if (name.isEmpty()) {
            error += tr("A imagem não tem um nome definido.\n");
            return false;
        }
        // The manager already knows the image's own name, so an unchanged name has to be let
        // through, or Ok would fail on an untouched form.
        if (name != m_manager->imageName(m_images.first()) && m_manager->imageNameExists(name)) {
            error += tr("Já existe uma imagem adicionada ao projeto com o mesmo nome.\n");
            return false;
        }
    }
    // A range needs both ends or neither: 100 above with an empty field below is refused, while
    // two empty fields mean no limits. The different-values text counts as filled.
    if (upperLimitLine->text().trimmed().isEmpty() != lowerLimitLine->text().trimmed().isEmpty()) {
        error += tr("As propriedades verticais estão incompletas.\n");
        return false;
    }
    if (leftLimitLine->text().trimmed().isEmpty() != rightLimitLine->text().trimmed().isEmpty()) {
        error += tr("As propriedades horizontais estão incompletas.\n");
        return false;
    }
    // The fields let through the beginning of a number ("-", "1e"): it would be stored as no
    // limit, or an offset of 0.
    QList<const QLineEdit *> numbers{upperLimitLine, lowerLimitLine, leftLimitLine, rightLimitLine};
    // isHidden() reports the field's own hidden state, not whether the window is on screen. A
    // hidden offset is left out, so the user is not stopped by text they cannot see.
    if (!datumOffset->isHidden() && datumCombo->currentIndex() == 4)
        numbers << datumOffset;
    for (const QLineEdit *field : numbers) {
        const QString text = field->text().trimmed();
        // Empty means not set and m_different means unchanged, so neither has to be a number. With
        // a null target the call serves just for its result.
        if (!text.isEmpty() && text != m_different && !qtReadNumber(text, nullptr)) {
            error += tr("O valor \"%1\" não é um número.\n").arg(text);
            return false;
        }
    }
    return true;
}

// Builds a new record for each image from its stored one and the form, and collects the changed
// ones as undo commands. It writes nothing to the manager directly; the changes travel in the
// commands, so one Ok makes one group.
void PdmfmImagePropertiesWidget::apply()
{
    CALL_STACK_SCOPE("PdmfmImagePropertiesWidget::apply");
    const bool one = m_images.size() == 1;
    auto *parent = new PdmfmUndoImage::group(tr("Alteração das propriedades das imagens."));
    const Unit metre(QStringLiteral("m"));
    for (int i = 0; i < m_images.size(); ++i) {
        const QString id = imageIdAt(i);
        // The old record is the base of the new one, so what the form does not cover stays as
        // stored. It also goes to the command as the state before the change.
        const PdmfmImageProperties old = m_manager->imageData(id);
        PdmfmImageProperties p = old;
        if (!nameLineEdit->isReadOnly())
            p.imageName = nameLineEdit->text().trimmed();
        // With stored upper limits 100 and 200 and the field left at the different-values text,
        // the images keep 100 and 200. Typing 150 gives both 150, and clearing the field gives
        // both -999.
        p.upperLimit = pdmfmFieldValue(upperLimitLine, m_different, old.upperLimit);
        p.lowerLimit = pdmfmFieldValue(lowerLimitLine, m_different, old.lowerLimit);
        p.leftLimit = pdmfmFieldValue(leftLimitLine, m_different, old.leftLimit);
        p.rightLimit = pdmfmFieldValue(rightLimitLine, m_different, old.rightLimit);
        const bool verticalDifferent = m_verticalUnit->text() == m_different;
        if (!verticalDifferent)
            p.verticalUnit = m_verticalUnit->unit();
        if (m_horizontalUnit->text() != m_different)
            p.horizontalUnit = m_horizontalUnit->unit();
        // Several images with the different-values item keep each its own well.
        if (one || wellComboBox->currentIndex() != 0) {
            // The global entry has an empty id, so the search is skipped and the well stays reset.
            // As the reset comes first, an id that is not found in the project also ends up as no
            // well.
            const QString wellId = wellComboBox->currentData().toString();
            p.well.reset();
            for (const PdmWellHandle &handle : m_project && !wellId.isEmpty() ? m_project->wells() : QList<PdmWellHandle>()) {
                if (handle.id().toString() == wellId)
                    p.well = handle.data();
            }
        }
        const bool datumDifferent = datumCombo->currentIndex() == 5;
        // The datum depends on the vertical unit, so with mixed units or mixed datums each image
        // keeps its stored datum and offset.
        if (!verticalDifferent && !datumDifferent) {
            // With a unit that is no length the datum does not apply: kind 1 is stored with offset
            // 0 and a blank unit, whatever the hidden combo still holds.
            if (!p.verticalUnit.canConvertTo(metre)) {
                p.datumVertical = 1;
                p.userDatumOffset = 0.0;
                p.userDatumOffsetUnit = Unit();
            } else if (datumCombo->currentIndex() == 4) {
                p.datumVertical = 256;
                const QString offset = datumOffset->text().trimmed();
                // The different-values text keeps each image's offset and "*" keeps each image's
                // unit, independently of each other. An empty offset is stored as 0, not as -999.
                if (offset != m_different) {
                    double value = 0.0;
                    p.userDatumOffset = offset.isEmpty() || !qtReadNumber(offset, &value) ? 0.0 : value;
                }
                if (m_offsetUnit->text() != QLatin1String("*"))
                    p.userDatumOffsetUnit = m_offsetUnit->unit();
            } else {
                // max() turns -1, a combo without a current entry, into entry 0, so the table is
                // not read before its start. Indexes 4 and 5 are dealt with above; index 3, for
                // example, stores 2. The offset goes back to not set.
                p.datumVertical = pdmfmDatumKinds[std::max(0, datumCombo->currentIndex())];
                p.userDatumOffset = -999.0;
                p.userDatumOffsetUnit = Unit();
            }
        }
        // For several images m_record describes just image 0 and the log boxes are hidden, so
        // copying them would give the others the positions and scales of the first.
        if (one) {
            p.upperToLimit = m_record.upperToLimit;
            p.lowerToLimit = m_record.lowerToLimit;
            p.leftToLimit = m_record.leftToLimit;
            p.rightToLimit = m_record.rightToLimit;
            p.x1ToPixelImage = m_record.x1ToPixelImage;
            p.y1ToPixelImage = m_record.y1ToPixelImage;
            p.x2ToPixelImage = m_record.x2ToPixelImage;
            p.y2ToPixelImage = m_record.y2ToPixelImage;
            p.topToPixelCutImage = m_record.topToPixelCutImage;
            p.baseToPixelCutImage = m_record.baseToPixelCutImage;
            p.leftToPixelCutImage = m_record.leftToPixelCutImage;
            p.rightToPixelCutImage = m_record.rightToPixelCutImage;
            p.verticalLog = verticalLogCheckBox->isChecked();
            p.horizontalLog = horizontalLogCheckBox->isChecked();
        }
        // An image left as it was is no step of the history.
        if (!p.sameAs(old))
            new PdmfmUndoImage::updateImageProperties(m_manager, id, p, old, parent);
    }
    // An untouched form leaves the group empty, and pushing it would add an undo step that does
    // nothing.
    if (parent->childCount() == 0) {
        delete parent;
        return;
    }
    PdmuUndoManager::instance()->pushCommand(parent);
}

// Builds the frame with the tab, the legend and the buttons, and the form if it can work on the
// images. The buttons have no effect until setupPages() connects them.
PdmfmImagePropertiesDlg::PdmfmImagePropertiesDlg(const PdmSharedProject &project, PdmfmImageManager *manager,
                                                 const QList<PdmSharedGroupIndexRef> &images, QWidget *parent)
    : QDialog(parent)
{
    CALL_STACK_SCOPE("PdmfmImagePropertiesDlg::PdmfmImagePropertiesDlg");
    setObjectName(QStringLiteral("PdmfmImagePropertiesDlg"));
    setWindowTitle(tr("Propriedades"));
    resize(426, 409);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    propertiesTab = new QTabWidget(this);
    propertiesTab->setObjectName(QStringLiteral("propertiesTab"));
    grid->addWidget(propertiesTab, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto *required = new QLabel(tr("Campos obrigatórios"), this);
    required->setObjectName(QStringLiteral("label"));
    required->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    row->addWidget(required);
    row->addItem(new QSpacerItem(18, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okBtn = new QPushButton(tr("Ok"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    cancelBtn = new QPushButton(tr("Cancelar"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    row->addWidget(okBtn);
    row->addWidget(cancelBtn);
    grid->addLayout(row, 1, 0);
    QWidget::setTabOrder(okBtn, cancelBtn);
    // The form needs a manager, at least one image and a live reference for each. Once live is
    // false, && skips the call, so a null manager is not used.
    bool live = manager && !images.isEmpty();
    for (const PdmSharedGroupIndexRef &ref : images)
        live = live && manager->isLiveImage(ref);
    if (live)
        m_form = new PdmfmImagePropertiesWidget(project, manager, images, this);
}

PdmfmImagePropertiesDlg::~PdmfmImagePropertiesDlg()
{
    CALL_STACK_SCOPE("PdmfmImagePropertiesDlg::~PdmfmImagePropertiesDlg");
}

// Call it once, before showing the dialog. False means there is no form to show. A second
// successful call would connect okRequested() again, and one click would then apply twice.
bool PdmfmImagePropertiesDlg::setupPages()
{
    CALL_STACK_SCOPE("PdmfmImagePropertiesDlg::setupPages");
    if (!m_form)
        return false;
    // The tab widget takes the form over as its child, so the form needs no delete of its own.
    propertiesTab->addTab(m_form, tr("Gerais"));
    connect(okBtn, &QPushButton::clicked, this, &PdmfmImagePropertiesDlg::okRequested);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    return true;
}

void PdmfmImagePropertiesDlg::apply()
{
    if (m_form)
        m_form->apply();
}

// Without a form the result is false and error stays as it was.
bool PdmfmImagePropertiesDlg::validate(QString &error)
{
    return m_form && m_form->validate(error);
}

void PdmfmImagePropertiesDlg::applyAttributes()
{
}

// apply() relies on checked fields, and accept() closes the dialog, so the order matters. After a
// failed check the dialog stays open with the input intact. Cancel goes straight to reject(), so
// the pending changes are not applied.
void PdmfmImagePropertiesDlg::okRequested()
{
    CALL_STACK_SCOPE("PdmfmImagePropertiesDlg::okRequested");
    QString error;
    if (validate(error)) {
        apply();
        accept();
    } else {
        QMessageBox::information(this, tr("Erro validando dados."), error);
    }
}
