#pragma once
// The force editor: ruler and ministers, colour, country names, policies, the target cities with
// their province shortcuts, requests and diplomacy.

#include "gui/base/edit_scheme.h"

#include <array>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace trell {

class ColorSwatch;

class TfrmPower : public EditorDialog {
    Q_OBJECT
public:
    TfrmPower(EditorContext ctx, QWidget* parent = nullptr);

    void GetPower(int index) { Get(index); }
    void SetPower(int index) { Set(index); }
    void SetPowerArr() { SetArr(); }
    // Writes every selected force but the game's own forces 44 to 49.
    void SetArr() override;

    static constexpr int kFirstKeptForce = 44;
    static constexpr int kLastKeptForce = 49;
    static constexpr int kProvinceCount = 14;
    static constexpr int kDiplomacyEntries = 20;

    QTabWidget* pages = nullptr;
    QLineEdit* edtPowColorID = nullptr;
    ColorSwatch* shpPowColor = nullptr;
    QListWidget* lvCity = nullptr; // "攻略城市": one check item per city
    QCheckBox* chkAllSel = nullptr;
    std::array<QCheckBox*, kProvinceCount> chkProvince{}; // chk1 … chk14

protected:
    void prepare() override;

private:
    QWidget* basicPage();
    QWidget* diplomacyPage();
    void checkCities(int first, int last, bool on);
    void showColorSwatch();

    std::vector<Binding*> m_cityBindings; // ACity[0] … ACity[59], one per item of lvCity
};

} // namespace trell
