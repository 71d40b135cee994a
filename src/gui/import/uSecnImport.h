#pragma once
// TfrmSecnImport ("导入剧本数据"): chooses a stand-alone scenario file and which of its tables,
// record ranges and field groups go into the open scenario. The dialog only shows and edits the
// choices (SecnImportState of core): every check box and pair of range edits is one entry of the
// state, the enabling rules are core's, and the import itself is run by the main window on the
// source and choices the dialog hands over when it closes with OK.

#include "import/secn_import.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace trell {

class Prompter;

class TfrmSecnImport : public QDialog {
    Q_OBJECT
public:
    // `target` is the mode of the open scenario; the file dialog starts in `startDir`.
    TfrmSecnImport(TKT_SecMode target, Prompter& prompter, const QString& startDir, QWidget* parent = nullptr);

    // The source as classified and the choices as the controls show them.
    const SecnImportSource& source() const { return m_source; }
    const SecnImportState& state() const { return m_state; }

    // Controls by their names in the state.
    QCheckBox* box(ImpBox b) const { return m_boxes[std::size_t(b)]; }
    QLineEdit* rangeFrom(ImpRange r) const { return m_from[std::size_t(r)]; }
    QLineEdit* rangeTo(ImpRange r) const { return m_to[std::size_t(r)]; }

    // "选择剧本文件：": the path of the source; every change classifies it again. The button beside
    // it opens the file dialog.
    QLineEdit* btnFile = nullptr;
    QToolButton* btnChooseFile = nullptr;
    QLabel* lblSecName = nullptr;
    QCheckBox* chkAll = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // The file dialog "选择要导入的剧本文件"; a chosen existing file goes into btnFile.
    void chooseFile();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Reads and classifies the file named in btnFile; the choices start again for the pair of
    // modes (every box checked, every "到" at its limit, the enabling rules applied).
    void classify(const QString& path);
    // Shows the state: marks, enabled controls, range texts and limits, OK.
    void showState();
    void boxClicked(ImpBox b, bool checked);
    // The numbers in a range's edits (an empty edit counts 0) go into the state.
    void rangeEdited(ImpRange r);
    // The edits show the numbers the state holds (a "到" above its limit was lowered).
    void showRange(ImpRange r);
    void onOk();

    QWidget* groupFrame(ImpBox groupSwitch, QGridLayout*& grid);
    QCheckBox* makeBox(ImpBox b, QWidget* parent);
    // The row "从：[ ] 到：[ ]" of a range.
    QHBoxLayout* addRange(ImpRange r, QWidget* parent);

    TKT_SecMode m_target;
    Prompter& m_prompter;
    QString m_startDir;
    SecnImportSource m_source;
    SecnImportState m_state;
    std::array<QCheckBox*, kImpBoxCount> m_boxes{};
    std::array<QLineEdit*, kImpRangeCount> m_from{};
    std::array<QLineEdit*, kImpRangeCount> m_to{};
    std::array<int, kImpRangeCount> m_shownLimit{}; // the limit each range's tooltip names
};

} // namespace trell
