#ifndef PDMSEMANTICMANAGER_H
#define PDMSEMANTICMANAGER_H

#include "pdmSemantic.h"

#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class LuaEnv;
class LuaRef;
class PdmDataManager;

// The semantic catalogue of one data manager: the tree of semantics, indexed by tag and by
// mnemonic. Lives on the GUI thread; the semantics reach it by direct connections.
class PdmSemanticManager : public QObject
{
    Q_OBJECT

public:
    // One regular-expression mnemonic of a semantic.
    struct RegExpEntry
    {
        QString pattern;
        PdmSharedSemantic semantic;
        bool operator==(const RegExpEntry &other) const
        {
            return pattern == other.pattern && semantic.data() == other.semantic.data();
        }
    };

    typedef QMultiMap<QString, PdmSharedSemantic> MnemonicMap;

    // Every index of the catalogue.
    struct Context
    {
        Context() = default;
        ~Context();
        Context(const Context &) = delete;
        Context &operator=(const Context &) = delete;

        // The registered semantics without father, in the order they became fatherless.
        QList<PdmSharedSemantic> topLevel;
        QMap<QString, PdmSharedSemantic> tagMap;
        // Plain mnemonics per scope (empty scope = global).
        QMap<QString, MnemonicMap> mnemonicIndex;
        // Regular-expression mnemonics per scope, in the order they were added.
        QMap<QString, QList<RegExpEntry>> regExpIndex;
        // Compiled unit-adjust functions, keyed by the semantic object.
        QMap<const PdmSemantic *, QSharedPointer<LuaRef>> unitScriptCache;
        // The Lua environment of the unit-adjust scripts; null until first needed.
        QSharedPointer<LuaEnv> unitScriptEnv;
    };

    // Decides whether text matches a regular-expression mnemonic (text, ownerTag, pattern).
    typedef std::function<bool(QString, QString, QString)> RegExpMatcher;
    // An already indexed mnemonic that collides with a new one: its semantic and its text as
    // written in the catalogue.
    typedef QList<QPair<PdmSharedSemantic, QString>> OverlapList;

    explicit PdmSemanticManager(PdmDataManager *dataManager);
    ~PdmSemanticManager() override;

    PdmDataManager *dataManager() const;
    Context *context() const;

    // Every registered semantic under its tag.
    const QMap<QString, PdmSharedSemantic> &semanticMap() const;
    // The semantic of the trimmed, lower-cased tag; null when there is none.
    PdmSharedSemantic semanticByTag(const QString &tag) const;
    // The semantics of the association type that the mnemonic belongs to, in the global scope
    // and in the scope asked for, restricted to root and its descendants when root is given.
    QSet<PdmSharedSemantic> find(const QString &mnemonic, int associationType,
                                 const QString &scope = QString(),
                                 const PdmSharedSemantic &root = PdmSharedSemantic()) const;
    // The indexed mnemonics that collide with a mnemonic a semantic of the tag is to receive.
    bool checkMnemonicOverlaps(const QString &mnemonic, const QString &tag, int associationType,
                               OverlapList *list) const;
    bool findMnemonicOverlaps(const Context *context, const QString &mnemonic, const QString &tag,
                              int associationType, OverlapList *list) const;

    // Registers, connects and announces the semantic. Refused (false) when the semantic is
    // already in the catalogue or another one holds its tag.
    bool addSemantic(const PdmSharedSemantic &semantic);
    // Re-attaches the children to the semantic's father, then unregisters, disconnects and
    // announces it. Refused (false, nothing changed) when the semantic is not in the catalogue.
    bool removeSemantic(const PdmSharedSemantic &semantic);

    // Index maintenance on a given context (always this manager's own).
    bool addToContext(Context *context, const PdmSharedSemantic &semantic);
    bool removeFromContext(Context *context, const PdmSharedSemantic &semantic);
    void addMnemListToContext(Context *context, const PdmSharedSemantic &semantic);
    void removeMnemListFromContext(Context *context, const PdmSharedSemantic &semantic,
                                   const QStringList &mnemonics);

    void connectToSemantic(const PdmSharedSemantic &semantic);
    void disconnectFromSemantic(const PdmSharedSemantic &semantic);

    // The catalogue changed since its modifications were last cleared.
    bool isModified() const;
    void setModified(bool modified);

    // Reads one mnemonic string: "re{...}" is a regular expression; the body splits at the
    // first "::" into scope and text (pattern).
    static void parseMnemonic(const QString &mnemonic, bool *isRegExp, QString *scope,
                              QString *text);
    // Whole-text, case-insensitive match; an invalid pattern matches nothing.
    static bool defaultRegExpMatch(QString text, QString ownerTag, QString pattern);

signals:
    void semanticAdded(PdmSharedSemantic semantic);
    void semanticRemoved(PdmSharedSemantic semantic);

private slots:
    void semanticTagChanged(const QString &oldTag);
    void semanticFatherChanged();
    void semanticMnemOptionsChanged(const QStringList &oldList);
    void semanticScriptChanged();

private:
    PdmSharedSemantic senderSemantic(const QString &tag) const;

    PdmDataManager *m_dataManager;
    Context *m_context;
    RegExpMatcher m_regExpMatcher;
    bool m_modified = false;
};

#endif
