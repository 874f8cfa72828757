#ifndef LITHOLOGYMANAGER_H
#define LITHOLOGYMANAGER_H

#include "lithologyExport.h"
#include "pdm.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <map>
#include <memory>
#include <string>

class LiPatternPalette;
class LithologyPatternBinding;
class SgPattern;
class PdmDataManager;
class PdmuUndoCommand;

// The project's lithology mappings: each named mapping turns the values of an external
// lithology curve (codes of another catalogue, read as texts) into the project's codes.
class LITHOLOGY_EXPORT LithologyManager : public QObject
{
    Q_OBJECT

public:
    typedef QMap<QString, int> Mapping;
    // One lithology of the project's catalogue as its pattern shows it.
    struct Lithology
    {
        int code = 0;
        QString name;
        QImage picture;
        QColor background = Qt::white;

        // A code names a lithology from 0 on; -1 means none.
        static bool isValid(int code) { return code >= 0; }
        // Codes above 9999 are the program's own (mixed lithologies).
        static bool isReserved(int code) { return code > 9999; }
    };

    explicit LithologyManager(PdmDataManager *dataManager, QObject *parent = nullptr);
    // Puts the toolkit's default palette back when ours is installed, so that no display draws
    // with a freed one.
    ~LithologyManager() override;

    void setLithologies(const QVector<Lithology> &lithologies);
    QVector<Lithology> lithologies() const { return m_lithologies; }
    // Code to name; a name may have parts separated by ":".
    QMap<int, QString> lithologiesId2Name() const;
    // The part of a name after its last ":".
    static QString shortName(const QString &name);
    // The short name of a code's lithology; empty for an unknown code.
    QString lithologyShortName(int code) const;
    // The lithology of a code; false when the catalogue has none.
    bool lithology(int code, Lithology *out) const;
    // One pattern per lithology into the manager's own palette (the same object across updates),
    // installed as the toolkit's lithology palette; then patternsUpdated.
    void updatePatterns();
    LiPatternPalette *patternPalette() const { return m_palette; }
    // The patterns by tag ("litho" and the code), as a painter takes them; valid until the next
    // update of the patterns.
    virtual std::map<std::string, SgPattern *> *patternTable();
    // The binding published in place of the manager's own palette, when the displays' library
    // gave one (null otherwise).
    LithologyPatternBinding *binding() const { return m_binding.get(); }
    // Managers made from then on ask the factory for their binding.
    typedef std::function<LithologyPatternBinding *()> BindingFactory;
    static void setBindingFactory(const BindingFactory &factory);

    QStringList mappingNames() const;
    bool hasMapping(const QString &name) const;
    Mapping mapping(const QString &name) const;
    void setMapping(const QString &name, const Mapping &mapping);
    void removeMapping(const QString &name);

    // Whether the curve's semantic is a lithology semantic of the kind ("external" or
    // "internal"), itself or below it in the catalogue; message tells why not.
    static bool checkIfLithologyCurve(const PdmSharedCurve &curve, const QString &kind,
                                      QString *message);
    // Maps the lithology curve through the named mapping into a new curve of the project's
    // codes ("Litologia_%1_mapeada") of the same group, built under parent. Values the mapping
    // lacks become no value. False with error when it cannot.
    bool associateLithologyCurves(const PdmSharedCurve &curve, const QString &mappingName,
                                  int option, QString *error, PdmuUndoCommand *parent,
                                  bool noQuestion);

signals:
    void patternsUpdated();

private:
    PdmDataManager *m_dataManager;
    QMap<QString, Mapping> m_mappings;
    QVector<Lithology> m_lithologies;
    LiPatternPalette *m_palette;
    std::unique_ptr<LithologyPatternBinding> m_binding;
    std::map<std::string, SgPattern *> m_patternTable;
};

#endif
