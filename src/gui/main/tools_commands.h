#pragma once
// The text tools and the registered-officer import of the main window: "导入登陆武将" with the
// assignment it remembers for the whole run (BushouIDLst), the message colour viewer (the menu
// item "MSG颜色代码查看" and the button "MSG颜色" under the page strip) and the about box.

#include "import/bushou_import.h"

#include <QObject>

namespace trell {

class TfrmMain;
class TfrmMSGFColor;

class ToolsCommands : public QObject {
    Q_OBJECT
public:
    explicit ToolsCommands(TfrmMain& main);

    // "导入登陆武将": the dialog, then the import as one command of the document. Does nothing
    // while no scenario is open.
    void mniImpE_BushouClick();
    // "MSG颜色" and "MSG颜色代码查看": the one viewer, rebuilt from the colour list and shown.
    void btnMsgColorClick();
    // "关于": the about box, modal.
    void mniAboutClick();
    // "字段说明": the field reference, at its top.
    void mniFieldsClick();

    // The assignment of the last registered-officer import, kept until the program ends.
    const BushouIDLst& bushouIdLst() const { return m_bushouIdLst; }
    TfrmMSGFColor* msgColorViewer() const { return m_msgColor; }

private:
    TfrmMain& m_main;
    BushouIDLst m_bushouIdLst;
    TfrmMSGFColor* m_msgColor = nullptr;
};

} // namespace trell
