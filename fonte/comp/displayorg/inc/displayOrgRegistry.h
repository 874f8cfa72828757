#ifndef DISPLAYORGREGISTRY_H
#define DISPLAYORGREGISTRY_H

#include "displayorgExport.h"

#include "displayTypeEntry.h"
#include "pageTemplateEntry.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class DisplayOrgDisplay;
class DisplayOrgLiteral;
class DisplayOrgTemplateInterface;
class DisplayOrgTypeInterface;
class QWidget;

// The display types and page templates read from the display configuration files, and the
// kinds and template classes the program registered under their class names.
//
// Loading: each file runs in the template sandbox (base without loaders, table, string, math,
// TemplateListSize; instruction budget, memory cap, no precompiled chunks) and is taken all or
// nothing: a file that fails leaves no type or template behind. After a failure the default
// template goes first and every type's template index moves with it. The lists of a file that
// loaded and names nothing but pure library functions are kept for the process: the same bytes
// at the same TemplateListSize read them back without running again.
// Lookups of a type name the registry does not know answer none.
class DISPLAYORG_EXPORT DisplayOrgRegistry
{
public:
    DisplayOrgRegistry();
    ~DisplayOrgRegistry();
    DisplayOrgRegistry(const DisplayOrgRegistry &) = delete;
    DisplayOrgRegistry &operator=(const DisplayOrgRegistry &) = delete;

    // Stops at the first file that fails (its message in error) and puts the default template first.
    bool loadTemplateFiles(const QStringList &files, QString *error);
    bool loadTemplateFile(const QString &file, QString *error);
    // The same for a text already read (chunkName names it in Lua's messages).
    bool loadTemplateText(const QByteArray &text, const QString &chunkName, QString *error);
    // Forgets every type and template; the registered interfaces stay.
    void clear();

    // A later registration of the same class name replaces the earlier one; not owned.
    void registerType(const QString &className, DisplayOrgTypeInterface *kind);
    void registerTemplateInterface(const QString &className, DisplayOrgTemplateInterface *templateClass);
    QStringList registeredTypeClasses() const;

    const QList<DisplayTypeEntry> &types() const;
    const QList<PageTemplateEntry> &templates() const;
    int templateCount() const;

    // Null for a name the registry does not know.
    const DisplayTypeEntry *displayType(const QString &typeName) const;
    // Null for an index out of range.
    const PageTemplateEntry *pageTemplate(int templateIndex) const;
    // The page template a type stands for, or -1 (also for an unknown name or a bad index).
    int typeTemplate(const QString &typeName) const;
    DisplayOrgTypeInterface *typeInterface(const QString &typeName) const;
    DisplayOrgTemplateInterface *templateInterface(int templateIndex) const;
    // The drag picture: ddImage as it is, else image scaled to 32 x 32; null for an unknown name.
    QPixmap typeImage(const QString &typeName) const;
    bool canCopyDisplay(const QString &typeName) const;
    QWidget *copyDisplay(QWidget *source, DisplayOrgDisplay *target, const QString &typeName) const;
    // Null with a message when the name is unknown or its kind gives no widget; asks the kind
    // for data when data is empty and askUser is set.
    QWidget *createDisplay(QWidget *parent, const QString &typeName, const QVariantList &data,
                           const QVariantMap &attributes, bool askUser, QString *message = nullptr) const;
    // Leaf types of a template, depth first, children in order.
    QStringList templateDisplayTypes(int templateIndex) const;

    // The saved page template of a page: every text as an escaped Lua literal.
    static QString templateText(const QString &title, const QString &image, const TemplateNode *root,
                                const QDateTime &when = QDateTime::currentDateTime());
    // Reads a saved page template without running it: only literals are accepted.
    bool readTemplateText(const QString &text, PageTemplateEntry &entry, QString *error) const;

    // The number of templates loaded so far (TemplateListSize of the running file).
    static int templateListSizeForLua(void *registry);

private:
    bool readEntry(int index, const QString &tableName, const DisplayOrgLiteral &table, DisplayOrgEntry &entry,
                   QString *error) const;
    bool readDisplayType(int index, const DisplayOrgLiteral &table, DisplayTypeEntry &entry, QString *error) const;
    bool readTemplate(int index, const DisplayOrgLiteral &table, PageTemplateEntry &entry, QString *error) const;
    TemplateNode *readNode(int templateIndex, const DisplayOrgLiteral &table, int depth, QString *error) const;
    void insertDefaultTemplate();
    void rebuildTypeIndex();

    QList<PageTemplateEntry> m_templates;
    QList<DisplayTypeEntry> m_types;
    QMap<QString, int> m_typeIndex;
    QMap<QString, DisplayOrgTypeInterface *> m_typeInterfaces;
    QMap<QString, DisplayOrgTemplateInterface *> m_templateInterfaces;
};

#endif
