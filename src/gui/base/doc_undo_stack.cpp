#include "gui/base/doc_undo_stack.h"

#include "doc/scenario_doc.h"

namespace trell {

namespace {

// One document command on the stack. The document has already applied it when it is pushed, so
// the push's redo does nothing.
class DocUndoCommand : public QUndoCommand {
public:
    DocUndoCommand(ScenarioDoc& doc, const QString& text)
        : QUndoCommand(text)
        , m_doc(doc)
    {
    }
    void undo() override { m_doc.undo(); }
    void redo() override
    {
        if (m_applied) {
            m_applied = false;
            return;
        }
        m_doc.redo();
    }

private:
    ScenarioDoc& m_doc;
    bool m_applied = true;
};

} // namespace

DocUndoStack::DocUndoStack(ScenarioDoc& doc, QObject* parent)
    : QUndoStack(parent)
    , m_doc(doc)
{
    connect(&m_doc, &ScenarioDoc::commandRecorded, this,
            [this](const DocCommand* c) { push(new DocUndoCommand(m_doc, c->text)); });
    connect(&m_doc, &ScenarioDoc::historyReset, this, [this] { clear(); });
}

void DocUndoStack::markSaved()
{
    m_doc.setClean();
    setClean();
}

} // namespace trell
