#pragma once
// The war scene editor (TfrmWarScene): sub-camps, gates, terrain, region and size of the
// battlefields of a PK shared scenario, and the five defence weapon positions, each shown three
// times (x, y and its four bytes as one number) and kept in step. A hint panel documents the
// field being edited.

#include "gui/base/edit_scheme.h"
#include "model/records.h"

#include <array>

class QLineEdit;
class QTextEdit;

namespace trell {

class TfrmWarScene : public EditorDialog {
    Q_OBJECT
public:
    explicit TfrmWarScene(EditorContext ctx, QWidget* parent = nullptr);

    // The scheme's routines under this dialog's names: the bound fields and the positions.
    void GetWarScene(int index);
    void SetWarScene(int index);
    void SetWarSceneArr() { SetArr(); }
    void SetArr() override;

    static constexpr int kPositionCount = 5;

    QTextEdit* redtHint = nullptr;
    // The notes the hint panel starts with; each hint is followed by them.
    QString sText;
    // Keeps a position's three edits in step; off while a record is being shown.
    bool bXYSync = false;

protected:
    void prepare() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Position {
        QString field;           // "lp14"
        QLineEdit* x = nullptr;  // edtlp14X
        QLineEdit* y = nullptr;  // edtlp14Y
        QLineEdit* xy = nullptr; // edtlp14: the four bytes as one number
        bool touched = false;    // the user changed one of its edits since it was shown
        bool xyStale = false;    // x or y changed since the combined edit was last rebuilt
        TWarXY read{};           // what Set read (for a touched position)
        bool cleared = false;    // Set found it emptied: all four bytes become 255
    };
    TWarXY positionOf(const void* record, int k) const;
    TWarXY currentPosition(int k) const;
    void showPositions(int index);
    void combinedChanged(int k);
    void xyLeft(int k);
    void readPositions(int index);

    std::array<Position, kPositionCount> m_pos;
    bool m_syncing = false; // the dialog itself is rewriting position edits
};

} // namespace trell
