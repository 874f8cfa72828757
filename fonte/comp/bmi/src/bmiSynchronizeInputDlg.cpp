/*
 * Lets the user choose whether a model's input is unsynchronized, follows another model or follows
 * well curves, and builds the text that describes existing synchronization. The constructor
 * resolves the reference columns first, because they decide which curves fillCurveBox may offer.
 * Each combo box ends up with either usable entries or one marked placeholder, and radioChanged
 * and the getters tell the two apart by that marker. The dialog only records a choice, read
 * through syncMode and the getter that matches it. bmiSynchronizationText is a free function that
 * needs no dialog.
 */
#include "bmiSynchronizeInputDlg.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuTexts.h"
#include "unit.h"

#include "ui_bmiSynchronizeInputDlg.h"

#include <QCoreApplication>

namespace {

// Checking item 0 is enough because a placeholder is always the sole entry. Model names are added
// without item data, so their data reads as an empty string, which differs from the marker and
// counts as real.
bool hasRealItems(const QComboBox *box)
{
    return box->count() > 0 && box->itemData(0).toString() != bmiDisabledItemData();
}

void setPlaceholder(QComboBox *box, const QString &text)
{
    box->clear();
    box->addItem(text, bmiDisabledItemData());
}

// With a placeholder showing, the returned string is the marker itself, so callers must look at
// valid before using it. Passing null for valid skips the check.
QString currentData(const QComboBox *box, bool *valid)
{
    if (valid)
        *valid = hasRealItems(box);
    return box->currentData().toString();
}

// Yields null when the kind is not in the map, the id resolves to no table, or the column is
// absent or not numeric; callers treat all of these as "no reference".
PdmSharedNumericCurve referenceColumn(PdmDataManager *dataManager, const QMap<int, PdmId> &groups, int kind,
                                      const char *column)
{
    if (!groups.contains(kind))
        return PdmSharedNumericCurve();
    const auto table = dataManager->typedObject<PdmCurveGroup>(groups.value(kind));
    return table ? qSharedPointerDynamicCast<PdmNumericCurve>(table->curve(QString::fromLatin1(column)))
                 : PdmSharedNumericCurve();
}

} // namespace

QString bmiDisabledItemData()
{
    return QStringLiteral("_DISABLED_");
}

BmiSynchronizeInputDlg::BmiSynchronizeInputDlg(PdmDataManager *dataManager, const PdmSharedProject &project,
                                               const QSharedPointer<BmiMain::SessionModelGroups> &model,
                                               QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::BmiSynchronizeInputDlg>())
{
    CALL_STACK_SCOPE("BmiSynchronizeInputDlg::BmiSynchronizeInputDlg");
    m_ui->setupUi(this);
    const QString name = model ? model->modelName() : QString();
    QStringList others = bmiModelNames(project);
    // A model must not be offered as its own source. Without a model the name is empty and the
    // well and groups below are looked up with empty values.
    others.removeOne(name);
    if (others.isEmpty()) {
        setPlaceholder(m_ui->modelCmb, tr("Nenhum outro modelo encontrado"));
        m_ui->modelCmb->setEnabled(false);
        m_ui->modelRb->setEnabled(false);
    } else {
        m_ui->modelCmb->addItems(others);
    }
    const PdmSharedWell well = bmiModelWell(project, name);
    const QMap<int, PdmId> groups = model ? model->groups() : QMap<int, PdmId>();
    m_vitriniteReference = referenceColumn(dataManager, groups, BmiVitrinite, "Ro");
    m_temperatureReference = referenceColumn(dataManager, groups, BmiBoreholeTemperature, "BHT");
    // With no reference column at all, synchronizing from curves has no meaning, so the option
    // disappears instead of merely being disabled.
    if (!m_vitriniteReference && !m_temperatureReference)
        m_ui->logRb->hide();
    fillCurveBox(m_ui->vitriniteCmb, m_ui->vitriniteLbl, well, m_vitriniteReference, QStringLiteral("ro"), dataManager);
    fillCurveBox(m_ui->temperatureCmb, m_ui->temperatureLbl, well, m_temperatureReference, QStringLiteral("wtep"),
                 dataManager);
    // Here the enabled state of the boxes still tells whether fillCurveBox found curves. This must
    // be read before the loop below disables them all, or the option could never be enabled.
    m_ui->logRb->setEnabled(m_ui->vitriniteCmb->isEnabled() || m_ui->temperatureCmb->isEnabled());
    for (QWidget *widget : {static_cast<QWidget *>(m_ui->modelCmb), static_cast<QWidget *>(m_ui->vitriniteCmb),
                            static_cast<QWidget *>(m_ui->vitriniteLbl), static_cast<QWidget *>(m_ui->temperatureCmb),
                            static_cast<QWidget *>(m_ui->temperatureLbl)})
        widget->setEnabled(false);
    // setChecked does not emit clicked, so radioChanged does not run for this initial choice; the
    // loop above has already put the widgets in the matching state.
    m_ui->desyncRb->setChecked(true);
    for (QRadioButton *radio : {m_ui->desyncRb, m_ui->modelRb, m_ui->logRb})
        connect(radio, &QRadioButton::clicked, this, &BmiSynchronizeInputDlg::radioChanged);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// The generated form header is included in this file, so the form class is complete where m_ui is
// destroyed.
BmiSynchronizeInputDlg::~BmiSynchronizeInputDlg() = default;

// Offers the well's curves that carry the semantic tag and whose value and index units both
// convert to those of the reference. On return, the box's enabled state tells the constructor
// whether anything was found.
void BmiSynchronizeInputDlg::fillCurveBox(QComboBox *box, QLabel *label, const PdmSharedWell &well,
                                          const PdmSharedNumericCurve &reference, const QString &tag,
                                          PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("BmiSynchronizeInputDlg::fillCurveBox");
    // There is no early return: the hidden box still falls through to the placeholder step, so
    // hasRealItems reports false for it later.
    if (!reference) {
        box->hide();
        label->hide();
        box->setEnabled(false);
    }
    const PdmSharedSemantic semantic = dataManager->semanticManager()->semanticByTag(tag);
    if (reference && well && semantic && well->checkVerticalDatum(nullptr)) {
        const Unit refUnit = reference->unit();
        const PdmSharedCurveGroup table = reference->group();
        const Unit refIndexUnit = table ? PdmuIndexUnit(table->index()) : Unit();
        QList<PdmSharedCurve> curves;
        well->findCurvesBySemantic(semantic, &curves, false);
        for (const PdmSharedCurve &curve : curves) {
            const auto numeric = qSharedPointerDynamicCast<PdmNumericCurve>(curve);
            const PdmSharedCurveGroup group = curve->group();
            const auto index = group ? qSharedPointerDynamicCast<PdmNumericIndex>(group->index())
                                     : PdmSharedNumericIndex();
            // Units need only be convertible, not equal. A non-null index also implies a non-null
            // group, which the id string below relies on.
            if (!numeric || !index || !numeric->unit().canConvertTo(refUnit)
                || !index->unit().canConvertTo(refIndexUnit))
                continue;
            // The item data is "well;group;curve", in that order, and is what the curve id getters
            // return. The three-argument arg substitutes in one pass, so a percent sign inside an
            // id is not taken as a marker.
            box->addItem(curve->name(), QStringLiteral("%1;%2;%3")
                                            .arg(well->id().toString(), group->id().toString(), curve->id().toString()));
        }
    }
    if (box->count() == 0) {
        setPlaceholder(box, tr("Nenhuma curva compatível encontrada"));
        box->setEnabled(false);
    }
    label->setEnabled(box->isEnabled());
}

// Returns 0 for no synchronization, 1 for another model and 2 for curves; with no button checked
// it also gives 0.
int BmiSynchronizeInputDlg::syncMode() const
{
    if (m_ui->desyncRb->isChecked())
        return 0;
    if (m_ui->modelRb->isChecked())
        return 1;
    return m_ui->logRb->isChecked() ? 2 : 0;
}

// When no other model exists, the text returned is the translated placeholder message, so valid
// must be checked. It says only that real entries exist, not that model mode is selected.
QString BmiSynchronizeInputDlg::selectedModel(bool *valid) const
{
    if (valid)
        *valid = hasRealItems(m_ui->modelCmb);
    return m_ui->modelCmb->currentText();
}

QString BmiSynchronizeInputDlg::vitriniteCurveIds(bool *valid) const
{
    return currentData(m_ui->vitriniteCmb, valid);
}

QString BmiSynchronizeInputDlg::temperatureCurveIds(bool *valid) const
{
    return currentData(m_ui->temperatureCmb, valid);
}

// Depends on sender(), so it works only as a slot; called directly it finds no matching button and
// returns. Choosing one mode disables the inputs of the others, and a box holding a placeholder
// stays disabled even in its own mode.
void BmiSynchronizeInputDlg::radioChanged()
{
    const QObject *radio = sender();
    const bool logs = radio == m_ui->logRb;
    if (radio != m_ui->desyncRb && radio != m_ui->modelRb && !logs)
        return;
    m_ui->modelCmb->setEnabled(radio == m_ui->modelRb && hasRealItems(m_ui->modelCmb));
    const bool vitrinite = logs && hasRealItems(m_ui->vitriniteCmb);
    const bool temperature = logs && hasRealItems(m_ui->temperatureCmb);
    m_ui->vitriniteCmb->setEnabled(vitrinite);
    m_ui->vitriniteLbl->setEnabled(vitrinite);
    m_ui->temperatureCmb->setEnabled(temperature);
    m_ui->temperatureLbl->setEnabled(temperature);
}

QString bmiSynchronizationText(const PdmSharedProject &project, const QList<PdmSharedCurveGroup> &tables)
{
    CALL_STACK_SCOPE("bmiSynchronizationText");
    QStringList models;
    QStringList curves;
    int count = 0;
    // Names are listed once, while count grows for each master found. Two tables fed by model A
    // give count 2 but one name, hence the singular wording.
    const auto addOnce = [](QStringList *names, const QString &name) {
        if (!names->contains(name))
            names->append(name);
    };
    for (const PdmSharedCurveGroup &table : tables) {
        if (!table)
            continue;
        if (const PdmSharedCurveGroup master = bmiMasterCurveGroup(project, table.data())) {
            addOnce(&models, bmiModelName(master.data()));
            ++count;
        }
        if (const PdmSharedCurve curve = bmiMasterCurve(project, table.data())) {
            addOnce(&curves, curve->name());
            ++count;
        }
    }
    // An empty result means no table has a master.
    if (models.isEmpty() && curves.isEmpty())
        return QString();
    // The context must equal the one in the QT_TRANSLATE_NOOP entries, or the lookup finds no
    // translation.
    const auto tr = [](const char *text) { return QCoreApplication::translate("BmiSynchronizeInputDlg", text); };
    static const char *const kTexts[] = {
        QT_TRANSLATE_NOOP("BmiSynchronizeInputDlg", "Sincronizado parcialmente"),
        QT_TRANSLATE_NOOP("BmiSynchronizeInputDlg", "Sincronizado"),
        QT_TRANSLATE_NOOP("BmiSynchronizeInputDlg", " a partir do modelo %1"),
        QT_TRANSLATE_NOOP("BmiSynchronizeInputDlg", " a partir dos modelos %1"),
        QT_TRANSLATE_NOOP("BmiSynchronizeInputDlg", " a partir da curva %1"),
        QT_TRANSLATE_NOOP("BmiSynchronizeInputDlg", " a partir das curvas %1"),
        QT_TRANSLATE_NOOP("BmiSynchronizeInputDlg", " e da curva %1"),
        QT_TRANSLATE_NOOP("BmiSynchronizeInputDlg", " e das curvas %1")};
    // Null tables are skipped above but still counted in tables.size(). With three tables of which
    // two have one master each, 2 < 3 selects the partial wording.
    QString text = tr(kTexts[count < tables.size() ? 0 : 1]);
    if (!models.isEmpty())
        text += tr(kTexts[models.size() == 1 ? 2 : 3]).arg(models.join(QStringLiteral(", ")));
    // The order of kTexts matters: singular precedes plural, and entries 6 and 7 continue a
    // sentence that already names models. One model A with curves X and Y uses entries 2 and 6 + 1
    // = 7: "Sincronizado a partir do modelo A e das curvas X, Y".
    if (!curves.isEmpty())
        text += tr(kTexts[(models.isEmpty() ? 4 : 6) + (curves.size() == 1 ? 0 : 1)])
                    .arg(curves.join(QStringLiteral(", ")));
    return text;
}
