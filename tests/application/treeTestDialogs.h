#ifndef TREETESTDIALOGS_H
#define TREETESTDIALOGS_H

// Records what the project tree and the data actions would show, answers text questions from
// a queue: no modal loop in the tree tests.

#include "curveGroupPropertiesDlg.h"
#include "curvePropertiesDlg.h"
#include "dataActionDialogs.h"
#include "geoDataPropertiesDlg.h"
#include "imagePropertiesDlg.h"
#include "importImage.h"
#include "importLayerInformationDlg.h"
#include "importMarkerInformation.h"
#include "markerPropertiesDlg.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmGroupIndexRef.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "sectionPropertiesDlg.h"
#include "wellPropertiesDlg.h"

#include <QComboBox>
#include <QDialog>

#include <QStringList>
#include <QVariantList>

class TreeTestDialogs : public DataActionDialogs
{
public:
    TreeTestDialogs() { DataActionDialogs::setInstance(this); }
    ~TreeTestDialogs() override { DataActionDialogs::setInstance(nullptr); }

    void warning(const QString &title, const QString &text) override { shown << title + QLatin1Char('|') + text; }
    void optionalWarning(const QString &key, const QString &title, const QString &text) override
    {
        shown << key + QLatin1Char('|') + title + QLatin1Char('|') + text;
    }
    void critical(const QString &title, const QString &text) override { shown << title + QLatin1Char('|') + text; }
    bool getText(const QString &title, const QString &label, const QStringList &items, QString *text) override
    {
        questions << title;
        lastLabel = label;
        lastItems = items;
        if (answers.isEmpty())
            return false;
        *text = answers.takeFirst();
        return true;
    }
    bool openDialog(const QString &name, const QVariantList &objects) override
    {
        dialogs << name;
        dialogObjects << QVariant(objects);
        return false;
    }
    // A dialog the action built: recorded by class, with the objects' ids, and not run.
    int execDialog(QDialog *dialog) override
    {
        dialogs << QString::fromLatin1(dialog->metaObject()->className());
        QVariantList ids;
        if (auto *wells = qobject_cast<WellPropertiesDlg *>(dialog)) {
            for (const PdmSharedWell &well : wells->wells())
                ids << QVariant::fromValue(well->id());
        }
        if (auto *groups = qobject_cast<CurveGroupPropertiesDlg *>(dialog)) {
            for (const PdmSharedCurveGroup &group : groups->curveGroups())
                ids << QVariant::fromValue(group->id());
        }
        if (auto *images = qobject_cast<ImagePropertiesDlg *>(dialog)) {
            for (const PdmSharedGroupIndexRef &image : images->images())
                ids << QVariant::fromValue(image->id());
        }
        if (auto *curves = qobject_cast<CurvePropertiesDlg *>(dialog)) {
            for (const PdmSharedCurve &curve : curves->curves())
                ids << QVariant::fromValue(curve->id());
        }
        if (auto *sections = qobject_cast<SectionPropertiesDlg *>(dialog)) {
            for (const PdmSharedSection &section : sections->sections())
                ids << QVariant::fromValue(section->id());
        }
        if (auto *geoData = qobject_cast<GeoDataPropertiesDlg *>(dialog)) {
            for (const PdmSharedGroupIndexRef &item : geoData->items())
                ids << QVariant::fromValue(item->id());
        }
        if (auto *layerImport = qobject_cast<ImportLayerInformationDlg *>(dialog))
            ids << QVariant::fromValue(layerImport->well()->id()) << layerImport->typeCmb->currentText();
        if (auto *imageImport = qobject_cast<ImportImage *>(dialog)) {
            for (int i = 0; i < imageImport->imageLoc->count(); ++i)
                ids << imageImport->imageLoc->itemText(i);
        }
        if (auto *markerImport = qobject_cast<ImportMarkerInformation *>(dialog))
            ids << QVariant::fromValue(markerImport->well()->id()) << markerImport->typeCmb->currentText();
        if (auto *markers = qobject_cast<MarkerBaseObjPropertiesDlg *>(dialog)) {
            for (const PdmSharedMarkerBaseObject &object : markers->objects())
                ids << QVariant::fromValue(object->id());
        }
        dialogObjects << QVariant(ids);
        return QDialog::Rejected;
    }
    bool mergeCurves(Project *, const PdmSharedCurve &first, const PdmSharedCurve &second) override
    {
        dialogs << QStringLiteral("MergeCurvesDlg");
        dialogObjects << QVariant(QVariantList{QVariant::fromValue(first->id()), QVariant::fromValue(second->id())});
        return false;
    }
    bool resampleCurveGroups(Project *, const QList<PdmSharedCurveGroup> &groups) override
    {
        dialogs << QStringLiteral("ResampleCurveGroupDlg");
        QVariantList ids;
        for (const PdmSharedCurveGroup &group : groups)
            ids.append(QVariant::fromValue(group->id()));
        dialogObjects << QVariant(ids);
        return false;
    }
    bool splitCurves(Project *, const QList<PdmSharedCurve> &curves) override
    {
        dialogs << QStringLiteral("SplitCurvesDlg");
        QVariantList ids;
        for (const PdmSharedCurve &curve : curves)
            ids.append(QVariant::fromValue(curve->id()));
        dialogObjects << QVariant(ids);
        return false;
    }
    bool invalidateSamples(const QList<PdmSharedCurve> &curves) override
    {
        dialogs << QStringLiteral("InvalidateSamplesDlg");
        QVariantList ids;
        for (const PdmSharedCurve &curve : curves)
            ids.append(QVariant::fromValue(curve->id()));
        dialogObjects << QVariant(ids);
        return false;
    }
    bool createWell(Project *) override
    {
        dialogs << QStringLiteral("CreateWellDlg");
        dialogObjects << QVariant(QVariantList());
        return false;
    }
    bool createSection(Project *) override
    {
        dialogs << QStringLiteral("CreateSectionDlg");
        dialogObjects << QVariant(QVariantList());
        return false;
    }
    bool createCurveGroups(Project *, const QList<PdmSharedWell> &wells) override
    {
        dialogs << QStringLiteral("CreateCurveGroupDlg");
        QVariantList ids;
        for (const PdmSharedWell &well : wells)
            ids.append(QVariant::fromValue(well->id()));
        dialogObjects << QVariant(ids);
        return false;
    }
    bool createCurves(Project *, const QList<PdmSharedCurveGroup> &groups) override
    {
        dialogs << QStringLiteral("CreateCurvesDlg");
        QVariantList ids;
        for (const PdmSharedCurveGroup &group : groups)
            ids.append(QVariant::fromValue(group->id()));
        dialogObjects << QVariant(ids);
        return false;
    }
    bool createTemplate(Project *, const PdmSharedCurveGroup &group) override
    {
        dialogs << QStringLiteral("createTemplateDlg");
        dialogObjects << QVariant(QVariantList{QVariant::fromValue(group->id())});
        return false;
    }
    bool selectData(const QString &displayType, QVariantList *selected, Project *, DisplayOrgManager *) override
    {
        dialogs << QStringLiteral("SelectDataDlg:") + displayType;
        if (!acceptSelection)
            return false;
        *selected = selection;
        return true;
    }

    QStringList shown;
    QStringList questions;
    QString lastLabel;
    QStringList lastItems;
    QStringList answers;
    QStringList dialogs;
    QVariantList dialogObjects;
    bool acceptSelection = false;
    QVariantList selection;
};

#endif
