#pragma once
// The officer editors: TfrmGeneral for the officers of a PK shared scenario and TfrmI_General for
// the officers of a PK independent scenario.

#include "gui/base/edit_scheme.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QGridLayout;

namespace trell {

// The specialty group both officer editors share: 20 slots (specialty and level) and the four
// buttons that fill them.
class SpecialtyGroup : public QObject {
    Q_OBJECT
public:
    SpecialtyGroup(EditorDialog& dlg, Prompter& prompter, QWidget* parent);
    QWidget* widget() const { return m_box; }
    QComboBox* spEff[20] = {};
    QLineEdit* spEffV[20] = {};
    QPushButton* btnInit = nullptr;
    QPushButton* btnClear = nullptr;
    QPushButton* btnLevel0 = nullptr;
    QPushButton* btnLevel9 = nullptr;

private:
    bool ask(const QString& question);
    void setLevels(const QString& level);
    void setSpecialties(bool clear);
    EditorDialog& m_dlg;
    Prompter& m_prompter;
    QWidget* m_box = nullptr;
};

class TfrmGeneral : public EditorDialog {
    Q_OBJECT
public:
    TfrmGeneral(EditorContext ctx, QWidget* parent = nullptr);

    // The scheme's routines under this dialog's names.
    void GetGeneral(int index) { Get(index); }
    void SetGeneral(int index) { Set(index); }
    void SetGeneralArr() { SetArr(); }

    QTabWidget* pages = nullptr;
    QCheckBox* chkClear = nullptr;
    SpecialtyGroup* specialties = nullptr;

protected:
    void prepare() override;
    std::function<void(int, void*)> afterRecordRule() const override;
    void done(int r) override;
};

class TfrmI_General : public EditorDialog {
    Q_OBJECT
public:
    TfrmI_General(EditorContext ctx, QWidget* parent = nullptr);

    void GetI_General(int index) { Get(index); }
    void SetI_General(int index) { Set(index); }
    void SetI_GeneralArr() { SetArr(); }

    SpecialtyGroup* specialties = nullptr;
};

} // namespace trell
