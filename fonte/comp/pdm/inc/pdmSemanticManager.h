#ifndef PDMSEMANTICMANAGER_H
#define PDMSEMANTICMANAGER_H

#include "pdmExport.h"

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
#include <QtGlobal>

#include <functional>

class LuaEnv;
class LuaRef;
class PdmDataManager;
class QTextStream;
class QVariant;
struct lua_State;

// The semantic catalogue of one data manager: the tree of semantics, indexed by tag and by
// mnemonic. Lives on the GUI thread; the semantics reach it by direct connections.
class PDM_EXPORT PdmSemanticManager : public QObject
{
    Q_OBJECT

public:
    // Prepares the Lua state of a catalogue file before the file runs (the style library
    // registers the functions its attribute values are written with).
    class LuaEnvSetup
    {
    public:
        virtual ~LuaEnvSetup() = default;
        virtual void setup(lua_State *L) = 0;
    };

    // Writes the Lua text of a free object attribute; false leaves the default form.
    class AttrTextGen
    {
    public:
        virtual ~AttrTextGen() = default;
        virtual bool generate(const QString &key, const QVariant &value, QString &text) = 0;
    };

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

    // Registers the default catalogue of configDir and the Lua set-up hook (not owned, may be
    // null); with check the file is read once into a temporary manager and listed.
    static bool init(const QString &configDir, LuaEnvSetup *envSetup, bool check,
                     QString *error);
    // The catalogue file registered by init (empty before).
    static QString defaultCatalogFile();
    // Reads a catalogue file into a new data manager owned by the caller; null on failure.
    // error receives the overlap messages of a successful read.
    static PdmDataManager *createTempManager(const QString &fileName, QString *error);
    // Reads a catalogue file into context (this manager's own). On failure everything in
    // the context is unregistered and the context emptied.
    bool loadConfigFile(const QString &fileName, Context *context, bool check, QString *error);
    // Loads the default catalogue registered by init into this manager and connects it.
    bool loadDefaultDatabase(bool check, QString *error);
    // Writes the catalogue as Lua records, parents before children.
    void exportSemantics(QTextStream *stream, AttrTextGen *generator) const;
    void exportSemantic(QTextStream *stream, PdmSharedSemantic semantic,
                        AttrTextGen *generator) const;

    // The unit an import should use for a curve of the semantic, by its unit-adjust script.
    // privateEnv: a Lua environment of this call only, no cache (trying a script out).
    QString adjustUnit(PdmSharedSemantic semantic, QString mnemonic, QString unit,
                       bool privateEnv, QString *error);
    // Lua "compatible"(semantic, unit) -> boolean; the semantic is the handle the script
    // received, valid only during that call.
    static int compatibleUnits(lua_State *L);

    // Self-check of the indexes; appends one line per contradiction.
    bool checkConsistency(QString *report) const;
    int checkHierarchy(PdmSharedSemantic semantic, QString *report) const;
    // Lists the catalogue tree to the debug output.
    void dumpSemantics() const;
    void dumpSemantic(PdmSharedSemantic semantic, int depth) const;

    // Limits of one catalogue file read and of one unit-adjust script call.
    static constexpr qint64 kCatalogInstructionLimit = 50000000;
    static constexpr qint64 kCatalogMemoryLimit = qint64(64) * 1024 * 1024;
    static constexpr qint64 kUnitScriptInstructionLimit = 5000000;
    static constexpr qint64 kUnitScriptMemoryLimit = qint64(32) * 1024 * 1024;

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
    // The catalogue's change is the model's: the data manager counts it as its own.
    void markModified();

    static QString defaultCatalogPath;
    static LuaEnvSetup *envSetupHook;

    PdmDataManager *m_dataManager;
    Context *m_context;
    RegExpMatcher m_regExpMatcher;
    bool m_modified = false;
    // Source of the handles given to unit-adjust scripts: one new value per call.
    quintptr m_unitScriptCalls = 0;
};

// The reader state of one catalogue file, the upvalue of its Lua function "Semantic".
class PDM_EXPORT PdmSemanticManagerAux
{
public:
    PdmSemanticManager *manager = nullptr;
    PdmSemanticManager::Context *context = nullptr;
    bool check = false;
    // Overlap lines collected in check mode.
    QString messages;

    // The Lua function "Semantic"(table): reads one semantic, returns nothing.
    static int addSemantic(lua_State *L);
    // Reads one table into the context and sets created. A bad table raises a Lua error (it
    // does not return): the caller's frame must hold no object with a destructor then.
    static int readSemantic(lua_State *L, PdmSemanticManagerAux *aux, const LuaRef &table,
                            PdmSharedSemantic *created);
    // The same, reporting a bad table by false and message instead of raising.
    static bool readTable(PdmSemanticManagerAux *aux, const LuaRef &table,
                          PdmSharedSemantic *created, QString *message);
};

#endif
