#ifndef LITHOLOGYPATTERNDLG_H
#define LITHOLOGYPATTERNDLG_H

#include "lithologyExport.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <QStyledItemDelegate>

class LithologyManagerBase;
class LithologyPattern;
class LithologyPatternEditor;
class LithologyPatternModel;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSpinBox;
class QToolButton;

// "Editor de padrões": the catalogue's fill patterns by location, with add, copy, remove, the
// name and size of the current pattern, its preview and the pixel editor. Every save goes to
// the catalogue in memory at once; patterns at "sistema" are read-only.
class LITHOLOGY_EXPORT LithologyPatternDlg : public QDialog
{
    Q_OBJECT

public:
    LithologyPatternDlg(LithologyManagerBase &catalogue, QWidget *parent = nullptr);
    ~LithologyPatternDlg() override;

    LithologyPatternEditor *editor() const { return m_editor; }
    LithologyPatternModel *model() const { return m_model; }
    // The pattern in the editor; null before the first selection.
    LithologyPattern *currentPattern() const { return m_current; }
    // The names a save took off the catalogue in favour of a new one: old name to new name.
    const QList<QPair<QString, QString>> &renames() const { return m_renames; }

public slots:
    bool on_saveBtn_clicked();
    void on_cancelBtn_clicked();
    void on_closeBtn_clicked();
    void on_patternLoadBtn_clicked();
    void on_patternSaveBtn_clicked();
    void on_fgColorBtn_clicked();
    void on_bgColorBtn_clicked();
    void showPreview();
    void updateFgColorBtn(const QColor &color);
    void updateBgColorBtn(const QColor &color);
    void patternLstChanged(const QModelIndex &index);
    void on_patternAddBtn_clicked();
    void on_patternCopyBtn_clicked();
    void on_patternRemoveBtn_clicked();
    void whenLocationchanged();

private:
    void buildForm();
    void initConnections();
    void updateSizes();
    void updateEditorContents(bool disabled);
    void clearEditorContents();
    bool addPattern(const QString &name, const QImage &image, const QString &location);
    bool removePattern(const QString &name);
    void selectName(const QString &name);
    QString locationOf(int index) const;

    LithologyManagerBase &m_catalogue;
    QList<int> m_counts{0, 0, 0, 0};
    QStringList m_locations;
    LithologyPatternModel *m_model = nullptr;
    LithologyPattern *m_current = nullptr;
    QString m_nameCache;
    QImage m_imageCache;
    QList<QPair<QString, QString>> m_renames;

    QListView *m_list = nullptr;
    QToolButton *m_addBtn = nullptr;
    QToolButton *m_copyBtn = nullptr;
    QToolButton *m_removeBtn = nullptr;
    QComboBox *m_locationCmb = nullptr;
    QLineEdit *m_nameLed = nullptr;
    QSpinBox *m_widthSpb = nullptr;
    QSpinBox *m_heightSpb = nullptr;
    QLabel *m_preview = nullptr;
    LithologyPatternEditor *m_editor = nullptr;
    QList<QToolButton *> m_tools;
    QButtonGroup *m_toolGroup = nullptr;
    QPushButton *m_saveBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QToolButton *m_fgBtn = nullptr;
    QToolButton *m_bgBtn = nullptr;
    QToolButton *m_loadBtn = nullptr;
    QToolButton *m_fileSaveBtn = nullptr;
};

// The name entry of a new mapping.
class LITHOLOGY_EXPORT AddDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddDialog(QWidget *parent = nullptr);
    QLineEdit *nameLed = nullptr;
};

// Edits a pattern-name cell with a combo of the catalogue's patterns, looked up by name each
// time an editor is made, so that it never holds a pattern the catalogue let go.
class LITHOLOGY_EXPORT LithologyPatternDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    LithologyPatternDelegate(QObject *parent, LithologyManagerBase *catalogue);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private slots:
    void comboBoxActivated();

private:
    QStringList names() const;

    LithologyManagerBase *m_catalogue;
};

#endif
