#pragma once
// TfrmTribe ("部落"): the tribes of a PK shared or independent scenario.

#include "gui/base/edit_scheme.h"
#include "model/records.h"

namespace trell {

// A tribe the game has not numbered yet (lp8 65535) gets the number id + 60 when a PK shared
// scenario's tribe dialog writes it; the game's own tribes are numbered the same way.
inline constexpr int kTribeNumberOffset = 60;
void numberNewTribe(int id, TS13Tribe& tribe);

class TfrmTribe : public EditorDialog {
    Q_OBJECT
public:
    explicit TfrmTribe(EditorContext ctx, QWidget* parent = nullptr);

    void GetTribe(int index) { Get(index); }
    void SetTribe(int index) { Set(index); }
    void SetTribeArr() { SetArr(); }

protected:
    std::function<void(int, void*)> afterRecordRule() const override;
    void showEvent(QShowEvent* e) override;
};

} // namespace trell
