#ifndef PDMSTYLESEMANTICMANAGERDLG_H
#define PDMSTYLESEMANTICMANAGERDLG_H

#include "pdmstyleguiExport.h"

#include "pdm.h"

#include <QDialog>
#include <QItemSelection>

class PdmDataManager;
class PdmStyleDrawSemWidget;
class PdmStyleSemLimitsWidget;
class PdmuMergeSemanticManagers;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class UnitComboBox;

// "Gerenciador de Semântica": edits a working copy of the project's semantic catalogue; OK
// validates the copy and merges it into the project as one undo step, Cancel drops it.
class PDMSTYLEGUI_EXPORT PdmStyleSemanticManagerDlg : public QDialog
{
    Q_OBJECT

public:
    PdmStyleSemanticManagerDlg(PdmDataManager *dataManager, QString projectFolder, QWidget *parent = nullptr,
                               Qt::WindowFlags f = Qt::WindowFlags());
    ~PdmStyleSemanticManagerDlg() override;

    PdmDataManager *workingDataManager() const { return m_working; }
    PdmSharedSemantic selectedSemantic() const;
    // The icon file of a semantic's icon attribute: its file name inside the project's icon
    // folder, empty when that leaves the folder or names no file.
    static QString semanticIconFile(const QString &projectFolder, const QString &iconAttribute);

    QTreeWidget *semanticTree = nullptr;
    QPushButton *createSemanticFileBtn = nullptr;
    QPushButton *loadSemanticFileBtn = nullptr;
    QToolButton *semanticAddBtn = nullptr;
    QToolButton *semanticRemoveBtn = nullptr;
    QTabWidget *tabWidget = nullptr;
    QWidget *characteristicsTab = nullptr;
    QLineEdit *characteristicsNameLed = nullptr;
    QTextEdit *characteristicsDescriptionTed = nullptr;
    QLineEdit *characteristicsTagLed = nullptr;
    QComboBox *characteristicsDataTypeCmb = nullptr;
    QComboBox *characteristicsDimensionCmb = nullptr;
    QComboBox *defaultUnitCmb = nullptr;
    QPushButton *characteristicsMnemonicsBtn = nullptr;
    QPushButton *semanticOKBtn = nullptr;
    QPushButton *semanticCancelBtn = nullptr;
    PdmStyleSemLimitsWidget *limitsTab = nullptr;
    PdmStyleDrawSemWidget *drawTab = nullptr;
    QTreeWidgetItem *attributeGroupItem = nullptr;
    QTreeWidgetItem *curveGroupItem = nullptr;

public slots:
    bool validateSemanticTree(QString defaultErrorMsg);
    // Writes the working catalogue into a semantic tree file ("*.set").
    void createSemanticFile();
    void loadSemanticFile();

private slots:
    void addSemanticRequested();
    void removeSemanticRequested();
    void selectedSemanticChange(const QItemSelection &selected, const QItemSelection &oldSelection);
    void nameChange();
    void descriptionChange();
    void tagChange();
    void typeChange();
    void dimensionChange();
    void mnemonicsBtn();
    void okRequested();
    // An import merges into the working catalogue: the tree follows each change.
    void mergeSemanticAddedSlot(PdmSharedSemantic semantic);
    void mergeSemanticRemovedSlot(PdmSharedSemantic semantic);
    void mergeSemanticUpdatedSlot(PdmSharedSemantic semantic);

private:
    void buildForm();
    void initSemanticTree(PdmDataManager *source);
    // The item a semantic belongs under: its father's, else its association type's group.
    QTreeWidgetItem *parentItemFor(const PdmSharedSemantic &semantic) const;
    PdmSharedSemantic copySemantic(const PdmSharedSemantic &source, const PdmSharedSemantic &father);
    void addChildItems(const PdmSharedSemantic &source, QTreeWidgetItem *item, const PdmSharedSemantic &fatherCopy);
    QTreeWidgetItem *findItem(const QString &tag) const;
    PdmSharedSemantic semanticOf(const QTreeWidgetItem *item) const;
    bool validateCharacteristicsTab(QString &message);
    void applyForm(const PdmSharedSemantic &semantic);
    // The remembered or asked answer to a limits tab warning: true goes on.
    bool askLimitsWarning(const QString &warning);
    void showSemantic(const PdmSharedSemantic &semantic);
    void clearInvalidSemanticSelected();
    void removeTreeItem(QTreeWidgetItem *item);
    bool editable(PdmSharedSemantic *semantic) const;

    PdmDataManager *m_project;
    QString m_projectFolder;
    PdmDataManager *m_working = nullptr;
    PdmuMergeSemanticManagers *m_merger = nullptr;
    UnitComboBox *m_unitCombo = nullptr;
    bool m_updating = false;
    bool m_revertSelection = false;
    QString m_versionHeader;
    QString m_fileFilter;
};

#endif
