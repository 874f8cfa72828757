#ifndef DISPLAYORGPAGE_H
#define DISPLAYORGPAGE_H

#include "displayorgExport.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>

class DisplayOrgDisplay;
class DisplayOrgDragModeFeedback;
class DisplayOrgManager;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class TemplateNode;

// One page of the organiser: a tree of splitters whose leaves are display frames.
class DISPLAYORG_EXPORT DisplayOrgPage : public QWidget
{
    Q_OBJECT

public:
    DisplayOrgPage(DisplayOrgManager *manager, QTabWidget *tab, QWidget *parent,
                   Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayOrgPage() override;

    virtual QSplitter *createSplitter(QWidget *parent, const QString &kind);
    virtual DisplayOrgDisplay *createDisplay(QWidget *parent, const QString &typeName, const QVariantList &data,
                                             const QVariantMap &attributes, bool askForData);
    virtual DisplayOrgDisplay *createDisplayFrame(QWidget *parent, QWidget *widget, const QString &name,
                                                  int displayId);

    DisplayOrgManager *manager() const;
    void setTitle(const QString &title, bool fixed);
    QString title() const;
    QString tip() const;
    bool titleFixed() const;
    QString displayName() const;
    QString displayTitle() const;
    void setDisplayName(const QString &name);
    void clearModified();
    bool isModified() const;
    void setFixed(bool fixed);
    bool isFixed() const;
    QString displayError() const;
    QString displayWarning() const;
    QString displayMessage() const;
    QString currentDatum() const;
    QString currentPosition() const;
    int currentTemplate() const;
    bool dragMode() const;
    // The message of the last display that could not be made (unknown type, kind without widget).
    QString lastError() const;

    void setDisplay(QWidget *widget, const QString &typeName, int displayId, const QVariantList &data);
    bool applyTemplate(int templateIndex, const QList<QVariantList> &data);
    QWidget *createFromTemplate(QWidget *parent, const TemplateNode *node, const QList<QVariantList> &data,
                                const QList<QVariantMap> &attributes, bool askForData);
    void changeDisplayType(DisplayOrgDisplay *frame, const QString &typeName);
    void changeSelectedDisplayType(const QString &typeName);
    void replaceWidget(QWidget *oldWidget, QWidget *newWidget, const QString &name, int displayId);
    bool removeDisplay(QWidget *widget);
    // The tree as template nodes (owned by the caller), null for an empty page.
    TemplateNode *templateTree() const;
    // The tree as "H[A, V[B, C]]" of display type names (tests and tools).
    QString treeText() const;

    QWidget *rootWidget() const;
    bool holdsSingleDisplay() const;
    QList<DisplayOrgDisplay *> displays(QWidget *from = nullptr) const;
    QList<QSplitter *> splitters() const;
    QString selectedDisplayType() const;
    DisplayOrgDisplay *selectedDisplay() const;
    static DisplayOrgPage *parentPage(QObject *object);
    static DisplayOrgDisplay *parentDisplay(QObject *object);

    void setSelectedDisplay(DisplayOrgDisplay *display);
    void selectFirstDisplay(QWidget *node = nullptr);
    bool checkSelectedDisplay();
    bool canClose();
    bool canSave();
    QMenu *contextMenu();
    // The page's keys "Page<n>_..." of the layout state.
    void saveState(QVariantMap &state, int pageIndex) const;
    // Fills an empty page; warnings come back in errors also when the result is true.
    bool restoreState(const QVariantMap &state, int pageIndex, QString &errors);
    void splitSelectedDisplay(Qt::Orientation orientation, bool before, bool wholePage);

    static int nextObjectNumber();

signals:
    void displaySelected(DisplayOrgDisplay *display, bool selected);
    void pageToolBarChanged(QToolBar *bar);
    void pageMenuChanged(QMenu *menu);
    void titleChanged(const QString &title);
    void tipChanged(const QString &tip);
    void statusUpdateSignal(DisplayOrgPage *page);
    void pageOnClosing(const QString &displayName);
    void displayNameChanged(const QString &oldName, const QString &newName, DisplayOrgPage *page);
    void displayChanged(const QString &displayName);

public slots:
    void chooseTemplate();
    void chooseDisplayType();
    void splitSelectedDisplayLeft();
    void splitSelectedDisplayRight();
    void splitSelectedDisplayUp();
    void splitSelectedDisplayDown();
    void removeSelectedDisplay();
    void floatSelectedDisplay();
    void setDragMode(bool mode);

private slots:
    void updateTitle();
    void updateStatus();
    void statusChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

public:
    // Announce the selected display's tool bar and menu again (a new window takes them).
    void updateToolBar();
    void updateMenu();

private:
    void setRoot(QWidget *root);
    void layoutChanged();
    void setDisplaysDragMode(QWidget *from);
    static QString objectNameFor(const QString &kind);

    // Guarded: at the window's end the manager may go before the pages.
    QPointer<DisplayOrgManager> m_manager;
    QString m_title;
    QString m_tip;
    bool m_titleFixed = false;
    QPointer<DisplayOrgDisplay> m_selected;
    QVBoxLayout *m_layout;
    int m_currentTemplate = -1;
    bool m_dragMode = false;
    DisplayOrgDragModeFeedback *m_overlay;
    QMenu *m_contextMenu = nullptr;
    bool m_fixed = false;
    bool m_modified = false;
    bool m_selectionLocked = false;
    QString m_displayError;
    QString m_displayWarning;
    QString m_displayMessage;
    QString m_displayName;
    QString m_currentDatum;
    QString m_currentPosition;
    QString m_lastError;
    // Set while a state is restored: displays that do not come back are replaced and named here.
    QStringList *m_substitutions = nullptr;
};

#endif
