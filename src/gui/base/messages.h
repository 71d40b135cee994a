#pragma once
// Message texts and titles used in more than one place. Each is looked up in the translation of
// the interface's language when it is shown (context "trell::msg"); Chinese is the source.

#include <QCoreApplication>
#include <QString>

namespace trell::msg {

inline QString titleError()
{
    return QCoreApplication::translate("trell::msg", "错误");
}
inline QString titleInfo()
{
    return QCoreApplication::translate("trell::msg", "提示信息");
}
inline QString titleHint()
{
    return QCoreApplication::translate("trell::msg", "提示");
}

inline QString askSaveFirst()
{
    return QCoreApplication::translate("trell::msg", "当前数据已变动，是否要先保存！！！");
}
inline QString saved()
{
    return QCoreApplication::translate("trell::msg", "修改信息保存成功！！！");
}
inline QString saveFailed()
{
    return QCoreApplication::translate("trell::msg", "保存失败！");
}
inline QString emptyBuffer()
{
    return QCoreApplication::translate("trell::msg", "当前缓冲数据为空，无法保存");
}
// The archive pair is missing from the game folder (the folder named where it is known).
inline QString archiveMissing()
{
    return QCoreApplication::translate("trell::msg",
                                       "指定游戏路径下不存在【Data0.S13】或【Data1.S13】文件，请重新指定游戏"
                                       "路径！菜单“文件”或“选项”-“指定游戏路径”");
}
inline QString archiveMissingIn(const QString& pkFolder)
{
    return QCoreApplication::translate("trell::msg",
                                       "指定游戏路径下\"%1\"不存在【Data0.S13】或【Data1.S13】文件，请重新指定"
                                       "游戏路径！菜单“文件”或“选项”-“指定游戏路径”")
        .arg(pkFolder);
}
inline QString dlcMissing(const QString& file)
{
    return QCoreApplication::translate("trell::msg", "DLC剧本读取失败！指定DLC文件【%1】不存在！").arg(file);
}
inline QString openSharedFailed()
{
    return QCoreApplication::translate("trell::msg", "读取剧本信息异常，请确认文件是否被占用或剧本是否正常！！！");
}
inline QString openSelectedFailed()
{
    return QCoreApplication::translate("trell::msg", "读取剧本失败，文件标志头信息错误！");
}
inline QString fileWrongFormat()
{
    return QCoreApplication::translate("trell::msg", "所打开的文件格式不对，请确认是PK剧本文件！！！");
}
inline QString fileNotPK()
{
    return QCoreApplication::translate("trell::msg", "所打开的文件为非PK剧本，不支持读取！！！");
}
inline QString fileReadFailed()
{
    return QCoreApplication::translate("trell::msg", "读取剧本失败！");
}
inline QString unpackFailed()
{
    return QCoreApplication::translate("trell::msg", "剧本解压失败！！！");
}
inline QString exported()
{
    return QCoreApplication::translate("trell::msg", "导出剧本数据完成！！！");
}
// Copying list rows found no clipboard to copy to.
inline QString copyFailedNoClipboard()
{
    return QCoreApplication::translate("trell::msg", "复制所选内容到剪切板出错！剪贴板不可用");
}
// A file chosen to be written exists already.
inline QString askReplace(const QString& file)
{
    return QCoreApplication::translate("trell::msg", "%1已存在\r\n要替换吗？").arg(file);
}

// Buttons of message boxes and of the leave and ask-to-save questions.
inline QString btnOk()
{
    return QCoreApplication::translate("trell::msg", "确定");
}
inline QString btnSave()
{
    return QCoreApplication::translate("trell::msg", "保存");
}
inline QString btnDontSave()
{
    return QCoreApplication::translate("trell::msg", "不保存");
}
inline QString btnCancel()
{
    return QCoreApplication::translate("trell::msg", "取消");
}

} // namespace trell::msg
