#ifndef SGOBJECT_H
#define SGOBJECT_H

#include "sgExport.h"
#include "sgObserver.h"

#include <ostream>
#include <string>
#include <vector>

class SgPainter;
class SgStyle;

// Base of everything a graphic draws: Lua name, visibility, level and change bits, written back
// as Lua statements.
class SG_EXPORT SgObject : public SgObserver
{
public:
    enum ChangeBits { CH_NEW = 1, CH_VISIBLE = 2, CH_LEVEL = 4, CH_NAME_EXT = 8 };

    SgObject(const std::string &name, bool visible, int level);
    ~SgObject() override;

    virtual const char *className() const = 0;
    virtual bool inherits(const char *name) const = 0;
    virtual bool visible() const;
    virtual void setVisible(bool on);
    virtual void setLevel(int level);
    virtual bool setNameExt(const std::string &ext);
    virtual void draw(SgPainter *painter) = 0;
    virtual SgStyle *style() = 0;
    virtual void writeChanges(std::ostream &out);
    virtual void writeOwnChanges(std::ostream &out);
    virtual void clearChanges();
    virtual bool hasChanges() const;
    virtual void setIgnoreChanges(bool on);
    // The tip query of plot areas: cells under a device point; false for objects without cells.
    virtual bool tipQuery(SgPainter *painter, int x, int y, std::vector<int> *cells);

    const std::string &name() const { return m_name; }
    // The name as a Lua expression of the change text (_G["..."] for a name that is no identifier).
    std::string scriptName() const;
    const std::string &nameExt() const { return m_nameExt; }
    int level() const { return m_level; }
    int userTag() const { return m_userTag; }
    void setUserTag(int tag) { m_userTag = tag; }
    int changeBits() const { return m_changeBits; }
    bool ignoresChanges() const { return m_ignoreChanges; }

    // Tells whether name is the class name given (same pointer or same text).
    static bool sameClassName(const char *name, const char *className);
    // Lua literals of the change text.
    static std::string luaString(const std::string &text);
    static std::string luaNumber(double value);
    static const char *luaBool(bool value);

protected:
    // Sets a change bit unless changes are ignored.
    void setChanged(int bit);

private:
    std::string m_name;
    std::string m_nameExt;
    bool m_visible;
    int m_level;
    int m_userTag = 0;
    int m_changeBits = CH_NEW;
    bool m_ignoreChanges = false;
};

// The common body of inherits: SgObject answers for itself only.
SG_EXPORT bool sgObjectInherits(const char *name);

#endif
