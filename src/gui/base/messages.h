#pragma once
// Message texts and titles used in more than one place.

#include <QString>

namespace trell::msg {

inline QString titleError()
{
    return QStringLiteral("错误");
}
inline QString titleInfo()
{
    return QStringLiteral("提示信息");
}
inline QString titleHint()
{
    return QStringLiteral("提示");
}

inline QString askSaveFirst()
{
    return QStringLiteral("当前数据已变动，是否要先保存！！！");
}
inline QString saved()
{
    return QStringLiteral("修改信息保存成功！！！");
}
inline QString saveFailed()
{
    return QStringLiteral("保存失败！");
}
inline QString emptyBuffer()
{
    return QStringLiteral("当前缓冲数据为空，无法保存");
}
inline QString archiveMissingTail()
{
    return QStringLiteral(
        "不存在【Data0.S13】或【Data1.S13】文件，请重新指定游戏路径！菜单“文件”或“选项”-“指定游戏路径”");
}
inline QString openSharedFailed()
{
    return QStringLiteral("读取剧本信息异常，请确认文件是否被占用或剧本是否正常！！！");
}
inline QString openSelectedFailed()
{
    return QStringLiteral("读取剧本失败，文件标志头信息错误！");
}
inline QString fileWrongFormat()
{
    return QStringLiteral("所打开的文件格式不对，请确认是PK剧本文件！！！");
}
inline QString fileNotPK()
{
    return QStringLiteral("所打开的文件为非PK剧本，不支持读取！！！");
}
inline QString fileReadFailed()
{
    return QStringLiteral("读取剧本失败！");
}
inline QString unpackFailed()
{
    return QStringLiteral("剧本解压失败！！！");
}
inline QString exported()
{
    return QStringLiteral("导出剧本数据完成！！！");
}
inline QString copyFailed()
{
    return QStringLiteral("复制所选内容到剪切板出错！");
}

// Buttons of the leave and ask-to-save questions.
inline QString btnSave()
{
    return QStringLiteral("保存");
}
inline QString btnDontSave()
{
    return QStringLiteral("不保存");
}
inline QString btnCancel()
{
    return QStringLiteral("取消");
}

} // namespace trell::msg
