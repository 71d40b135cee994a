#pragma once
// The city editor and the city tech editor.

#include "gui/base/edit_scheme.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace trell {

class TfrmCity : public EditorDialog {
    Q_OBJECT
public:
    TfrmCity(EditorContext ctx, QWidget* parent = nullptr);

    void GetCity(int index) { Get(index); }
    void SetCity(int index) { Set(index); }
    void SetCityArr() { SetArr(); }

    static constexpr int kTechSlots = 12;
    static constexpr int kFacilitySlots = 16;
    static constexpr int kFacilitiesPerRow = 4;
    static constexpr int kFacilityNameLength = 12; // the widest a facility combo grows to show its names whole
    static constexpr int kNeighbours = 7;
    static constexpr int kUnknownBytes = 5;

    // The battlefield: hidden, and typed into only while its check box is ticked.
    QLabel* lblWarFieldID = nullptr;
    QLineEdit* edtWarFieldID = nullptr;
    QCheckBox* chkWarFieldID = nullptr;

protected:
    void prepare() override;

private:
    QWidget* basicGroup();
    QWidget* techGroup();
    QWidget* facilityGroup();
    QWidget* neighbourGroup();
};

} // namespace trell
