#ifndef ATTRIBUTEVALUESDLG_H
#define ATTRIBUTEVALUESDLG_H

#include "propeditguiExport.h"

#include "pdm.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class PdmSemanticManager;
class QTableWidget;

// The value, unit, semantic and description of one attribute in each object of the editor, one
// row per object (attribute group) under its label. Read only.
class PROPEDITGUI_EXPORT AttributeValuesDlg : public QDialog
{
    Q_OBJECT

public:
    AttributeValuesDlg(const QString &title, const QString &iconFolder, QWidget *parent = nullptr,
                       Qt::WindowFlags flags = Qt::WindowFlags());
    ~AttributeValuesDlg() override;

    // The objects holding the attribute first, in the order of their identities; with the
    // replicate mark the other objects follow (ascending group identity) with the first value. A
    // row no object holds yet (no identities) lists every object. Inconsistent lists show nothing.
    void setValues(const QList<PdmId> &ids, const QVariantList &descriptions, const QVariantList &values,
                   const QVariantList &units, const QVariantList &tags, bool replicate,
                   const QHash<PdmId, PdmId> &groupOfAttribute, const QMap<PdmId, QString> &groupLabels,
                   PdmSemanticManager *catalogue);
    void addRow(const QString &label, const QVariant &description, const QVariant &value, const QVariant &unit,
                const QVariant &tag, PdmSemanticManager *catalogue);

    QTableWidget *attributeValuesTable = nullptr;

private:
    QString m_iconFolder;
};

#endif
