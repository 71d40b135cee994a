#pragma once
// "MSG部份颜色指令效果查看": the colour control codes of the game's message texts beside the colour
// each gives, a sample text in that colour on the message window's background, and buttons that
// copy a code to the clipboard so it can be pasted into a message. One window serves the whole
// run: it is shown without blocking the main window and rebuilt from the colour list each time.

#include "util/msg_color.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace trell {

class TfrmMSGFColor : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMSGFColor(QWidget* parent = nullptr);

    // Rebuilds the list from the colour list's lines (code, tab, "#RRGGBB") and shows the window,
    // brought to the front when it is already shown.
    void showCodes(const QStringList& lines);
    // Shows row `row`: its code in edtCode, its colour in the swatch and on the sample text.
    void showRow(int row);
    // "定位": the first row whose code begins with the text of edtCode becomes the one shown.
    void btnFindClick();
    // "列表字体颜色绘制".
    bool bDraw() const { return m_bDraw; }
    const std::vector<MsgColorRow>& rows() const { return m_rows; }

    QTreeWidget* lvMsgColor;
    QLineEdit* edtCode;
    QPushButton* btnFind;
    QPushButton* btn2; // copies edtCode
    QLineEdit* edtEnd;
    QPushButton* btn1; // copies edtEnd
    QFrame* shpColor;
    QPlainTextEdit* mmoMsg;
    QLineEdit* edtY;
    QPushButton* btnCopyY;
    QLineEdit* edtS;
    QPushButton* btnCopyS;
    QCheckBox* chkMsg;
    QPushButton* btnColoe; // "关闭"
    QLabel* lblLink;

private:
    void setDraw(bool on);
    // Selects the whole text of an edit and puts it on the clipboard.
    void copyEdit(QLineEdit* e);

    std::vector<MsgColorRow> m_rows;
    bool m_bDraw = false;
    bool m_placed = false;
};

} // namespace trell
