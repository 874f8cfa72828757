/*
 * Lets the user choose among a project's images and hands the choice back through getters, as the
 * class declares no signals. A caller runs the dialog and then reads either the single pick (path,
 * id and name) or the list of ticked ids. The pick is held in three strings, while the ticked ids
 * have no member of their own.
 */
#ifndef PDMFMSELECTIMAGEDLG_H
#define PDMFMSELECTIMAGEDLG_H

#include "pdmfmguiExport.h"

#include "pdm.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class PdmDataManager;
class PdmfmImageManager;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

// "Seleção de Imagem": the project's images by well with a preview; one is picked (or a file
// from disk), or several are ticked.
class PDMFMGUI_EXPORT PdmfmSelectImageDlg : public QDialog
{
    Q_OBJECT

public:
    // Both managers are kept as plain pointers and must outlive the dialog's use of them. No
    // argument has a default, so a caller without ticked images passes an empty list.
    PdmfmSelectImageDlg(const PdmSharedProject &project, PdmDataManager *dataManager, PdmfmImageManager *manager,
                        const PdmSharedWell &well, bool infoMode, QWidget *parent, const QStringList &tickedIds);
    ~PdmfmSelectImageDlg() override;

    // The three strings start empty, so an empty result is what a caller reads when nothing was
    // picked.
    QString filePath() const { return m_selectedFilePath; }
    QString imageId() const { return m_selectedImageId; }
    QString imageName() const { return m_selectedName; }
    QStringList checkedImageIds() const;

    QTreeWidget *treeWidget = nullptr;
    QLabel *infoLabel = nullptr;
    QPlainTextEdit *infoPlainTextEdit = nullptr;
    QPushButton *pathPushButton = nullptr;
    QPushButton *propertiesBtn = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QScrollArea *scrollArea = nullptr;
    QLabel *previewLabel = nullptr;

public slots:
    void selectFromTree();
    // Named after Qt's on_object_signal pattern, like the slot below; keep the name in step with
    // the button's object name if connectSlotsByName links them.
    void on_pathPushButton_clicked();
    void on_propertiesBtn_clicked();
    void verify();
    void doubleClicked();

private:
    QTreeWidgetItem *imageItem(const PdmSharedGroupIndexRef &ref, const QString &name, const QStringList &ticked);
    PdmSharedGroupIndexRef liveRef(const QTreeWidgetItem *item) const;
    void showPreview();
    void showInfo();

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    PdmfmImageManager *m_manager;
    PdmSharedWell m_well;
    QString m_selectedFilePath;
    QString m_selectedName;
    QString m_selectedImageId;
};

#endif
