#pragma once
// The global info editor: start date, game rules, the Han emperor and the scenario setting.

#include "gui/base/edit_scheme.h"

class QComboBox;

namespace trell {

class TfrmGlobalInfo : public EditorDialog {
    Q_OBJECT
public:
    TfrmGlobalInfo(EditorContext ctx, QWidget* parent = nullptr);

    void GetGlobalInfo(int index) { Get(index); }
    void SetGlobalInfo(int index) { Set(index); }
    void SetGlobalInfoArr() { SetArr(); }

    // "剧本设定": derived from lp6, lp7 and lp8, stores nothing itself.
    QComboBox* cbbSec = nullptr;
    enum Setting { Historical = 0, Fantasy = 1, Neither = 2 };
    static Setting settingOf(const TS13GlobalInfo& g);

protected:
    void prepare() override;

private:
    void pickSetting(int setting);
};

} // namespace trell
