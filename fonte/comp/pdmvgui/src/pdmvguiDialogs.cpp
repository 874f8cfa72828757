/*
 * Supplies the dialogs that display code opens through the table of function pointers returned by
 * pdmvDialogOpeners(), so that code need not name the dialog classes. Installation fills the table
 * during static initialization; later calls through it land in the functions of the unnamed
 * namespace. Those build their dialog on the stack and block in exec() until it closes, so results
 * are read, and connections end, before the function returns.
 */
#include "pdmvguiDialogs.h"

#include "pdmvAxeMarkerConfigWidget.h"
#include "pdmvConfigLayerDrawing.h"
#include "pdmvDialogOpeners.h"
#include "pdmvHistoDisplay.h"
#include "pdmvHistoDisplayConfigDlg.h"
#include "pdmvLayerDrawManager.h"
#include "pdmvLithologyCurveDlg.h"
#include "pdmvLitoTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvPlotDisplay.h"
#include "pdmvPlotDisplayConfigDlg.h"
#include "pdmvSaveImage.h"
#include "pdmvWellOrderDlg.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// True only when the dialog is accepted (exec() gives 1). Otherwise *chosen keeps its old value; a
// null chosen is allowed and just drops the id.
bool pdmvguiChooseLithologyCurve(const QList<PdmSharedCurve> &candidates, PdmId *chosen)
{
    PdmvLithologyCurveDlg dialog(candidates, nullptr);
    if (dialog.exec() != 1)
        return false;
    if (chosen)
        *chosen = dialog.chosenCurveId();
    return true;
}

void pdmvguiOpenHistoConfig(PdmvHistoDisplay *display)
{
    HistoDisplayConfigDlg dialog(display);
    // Chains signal to signal, so the display announces a change while the dialog is still open.
    // It must precede exec(), which returns only after closing.
    QObject::connect(&dialog, &HistoDisplayConfigDlg::displayChanged, display, &PdmvHistoDisplay::displayChanged);
    dialog.exec();
}

void pdmvguiOpenPlotConfig(PdmvPlotDisplay *display)
{
    PlotDisplayConfigDlg dialog(display, nullptr);
    QObject::connect(&dialog, &PdmvDisplayConfigDlg::displayChanged, display, &PdmvPlotDisplay::displayChanged);
    dialog.exec();
}

void pdmvguiOpenLayerDrawing(PdmvLayerDrawManager *manager, PdmLayerManager *layers, const QStringList *layerOverTypes,
                             const QStringList *layerBetweenTypes, const QStringList *markerOverTypes,
                             const QStringList *markerBetweenTypes, int transparency, QWidget *parent)
{
    PdmvConfigLayerDrawing dialog(layers, layerOverTypes, layerBetweenTypes, markerOverTypes, markerBetweenTypes,
                                  transparency, parent);
    // The manager receives filter and transparency changes as the dialog emits them; the result of
    // exec() is not used.
    QObject::connect(&dialog, &PdmvConfigLayerDrawing::filterChanged, manager, &PdmvLayerDrawManager::setFilter);
    QObject::connect(&dialog, &PdmvConfigLayerDrawing::transparencyChanged, manager,
                     &PdmvLayerDrawManager::setLayerTransparency);
    dialog.exec();
}

// The modal list of well names; the row current when it closes (-1: none).
int pdmvguiAskBaseWell(const QStringList &names)
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(PdmvMultiWellDisplay::tr("Selecione o poço que será usado como base para o template."),
                                 &dialog));
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("baseWellList"));
    list->addItems(names);
    layout->addWidget(list);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    // Ok merely closes, which a QDialog treats as a rejection, so exec() cannot tell Ok from
    // Escape. The answer is therefore the current row, however the dialog was closed.
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::close);
    dialog.exec();
    return list->currentRow();
}

// False means cancelled, with *wells left as it was.
bool pdmvguiChooseWellOrder(QList<PdmSharedWell> *wells, QWidget *parent)
{
    PdmvWellOrderDlg dialog(wells, parent);
    return dialog.exec() == QDialog::Accepted;
}

void pdmvguiOpenSaveImage(PdmvGraphic *host, QWidget *parent, const std::function<void()> &beginSave,
                          const std::function<void()> &endSave)
{
    pdmvSaveImage dialog(host, parent);
    // An empty std::function throws when called, so a missing callback is never connected. The
    // dialog as context object ends the connection with it.
    if (beginSave)
        QObject::connect(&dialog, &pdmvSaveImage::beginSaveImage, &dialog, beginSave);
    if (endSave)
        QObject::connect(&dialog, &pdmvSaveImage::endSaveImage, &dialog, endSave);
    dialog.exec();
}

// Programs linked with pdmvgui get its dialogs before main runs.
const bool pdmvguiInstalledAtLoad = (pdmvguiInstallDialogs(), true);
} // namespace

// Runs before main through pdmvguiInstalledAtLoad, when main has not yet made a QApplication, so
// no widget may be created here; the entries assigned are only callables for later use.
void pdmvguiInstallDialogs()
{
    PdmvDialogOpeners &openers = pdmvDialogOpeners();
    openers.histoConfig = &pdmvguiOpenHistoConfig;
    openers.plotConfig = &pdmvguiOpenPlotConfig;
    openers.layerDrawing = &pdmvguiOpenLayerDrawing;
    openers.wellOrder = &pdmvguiChooseWellOrder;
    openers.saveImage = &pdmvguiOpenSaveImage;
    openers.baseWell = &pdmvguiAskBaseWell;
    openers.warning = [](const QString &title, const QString &text) {
        QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
    };
    // The lithology chooser goes through a static setter of PdmvLitoTrack instead of the openers
    // table.
    PdmvLitoTrack::setCurveChooser(&pdmvguiChooseLithologyCurve);
    PdmvAxeMarkerConfigWidget::install();
}
