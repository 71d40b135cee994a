#pragma once
// The document's history as a QUndoStack, for the "编辑" menu: every command the document records
// is pushed here, and undoing or redoing here undoes or redoes it in the document. The stack's
// clean state is the saved state; the window derives its modified mark from it.

#include <QUndoStack>

namespace trell {

class ScenarioDoc;
class DocCommand;

class DocUndoStack : public QUndoStack {
    Q_OBJECT
public:
    DocUndoStack(ScenarioDoc& doc, QObject* parent = nullptr);

    // After a successful save: the present state is the saved one.
    void markSaved();
    bool isModified() const { return !isClean(); }

private:
    ScenarioDoc& m_doc;
};

} // namespace trell
