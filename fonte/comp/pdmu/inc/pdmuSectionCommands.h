#ifndef PDMUSECTIONCOMMANDS_H
#define PDMUSECTIONCOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmSection.h"
#include "pdmuSetPropertyCommand.h"
#include "pdmuUndoCommand.h"

#include <QString>

// Section property changes: each command keeps the old value and applies the new one while
// built; undo writes the old value back, later redos the new one. A namespace rather than a
// class: moc cannot handle a meta-object class nested in a class.
namespace PdmuUpdSectionPropertiesCommand
{
    class PDMU_EXPORT SetSectionDescription
        : public PdmuSetPropertyCommand<PdmSharedSection, QString>
    {
        Q_OBJECT

    public:
        SetSectionDescription(const PdmSharedSection &section, const QString &description,
                              PdmuUndoCommand *parent = nullptr);
    };

    // The style is the section's object attribute "style"; a section that had none has none
    // again after undo.
    class PDMU_EXPORT SetSectionStyle : public PdmuUndoCommand
    {
        Q_OBJECT

    public:
        SetSectionStyle(const PdmSharedSection &section, const QString &style,
                        PdmuUndoCommand *parent = nullptr);
        ~SetSectionStyle() override;

        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        PdmSharedSection m_section;
        bool m_hadStyle = false;
        QString m_oldStyle;
        QString m_newStyle;
    };

    class PDMU_EXPORT SetSectionVertexList
        : public PdmuSetPropertyCommand<PdmSharedSection, PdmSectionVertexList>
    {
        Q_OBJECT

    public:
        SetSectionVertexList(const PdmSharedSection &section,
                             const PdmSectionVertexList &vertices,
                             PdmuUndoCommand *parent = nullptr);
    };
} // namespace PdmuUpdSectionPropertiesCommand

#endif
