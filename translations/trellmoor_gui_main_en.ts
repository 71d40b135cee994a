<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>trell::AffinityPanel</name>
    <message>
        <location filename="../src/gui/ops/affinity_panel.cpp" line="+31"/>
        <location line="+51"/>
        <source>亲近感当前武将：【】</source>
        <translation>Affinities of officer: []</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+2"/>
        <source>隐藏</source>
        <translation>Hide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>隐藏亲近感列表与对换操作</source>
        <translation>Hide the affinity list and the swap operations</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>亲近感</source>
        <translation>Affinity</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>武将</source>
        <translation>Officer</translation>
    </message>
</context>
<context>
    <name>trell::BackupCommands</name>
    <message>
        <location filename="../src/gui/main/backup_commands.cpp" line="+49"/>
        <source>恢复备份…</source>
        <translation>Restore Backup…</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>当前剧本文件还没有备份。</source>
        <translation>The current scenario file has no backups yet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>是否用备份覆盖当前文件？</source>
        <translation>Overwrite the current file with the backup?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>恢复备份</source>
        <translation>Restore Backup</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在备份当前文件…</source>
        <translation>Backing up the current file…</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+11"/>
        <location line="+9"/>
        <source>恢复备份失败！</source>
        <translation>Restoring the backup failed!</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>无法备份当前文件，未写入任何数据：%1</source>
        <translation>The current file could not be backed up; nothing was written: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>正在恢复备份…</source>
        <translation>Restoring the backup…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>另一个程序正在写入此文件：%1。未写入任何数据。</source>
        <translation>Another program is writing this file: %1. Nothing was written.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+9"/>
        <source>已恢复 %1 的备份。</source>
        <translation>The backup of %1 has been restored.</translation>
    </message>
</context>
<context>
    <name>trell::CellDelegate</name>
    <message>
        <location filename="../src/gui/base/cell_delegate.cpp" line="+59"/>
        <source>范围 %1～%2</source>
        <translation>Range %1–%2</translation>
    </message>
</context>
<context>
    <name>trell::CheckController</name>
    <message>
        <location filename="../src/gui/main/check_controller.cpp" line="+71"/>
        <source>剧本检查</source>
        <translation>Scenario Check</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>剧本比较</source>
        <translation>Scenario Comparison</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>检查剧本…</source>
        <translation>Check Scenario…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>比较剧本…</source>
        <translation>Compare Scenario…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>检查剧本</source>
        <translation>Check Scenario</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+1"/>
        <source>修复所选</source>
        <translation>Fix Selected</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>修复所选：改动了 %1 个字段。</source>
        <translation>Fix selected: %1 field(s) changed.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+10"/>
        <location line="+14"/>
        <location line="+35"/>
        <location line="+29"/>
        <source>比较剧本</source>
        <translation>Compare Scenario</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>要与哪个剧本比较？</source>
        <translation>Which scenario do you want to compare with?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>剧本文件…</source>
        <translation>Scenario File…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>游戏中的剧本…</source>
        <translation>Scenario of the Game…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lorvane剧本 (*.S13 *.s13)</source>
        <translation>Lorvane scenarios (*.S13 *.s13)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>尚未指定游戏路径，请先用菜单“选项”-“指定游戏路径”指定。</source>
        <translation>No game folder has been set yet. Set it first with the menu “Options” - “Set Game Folder”.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>共享剧本</source>
        <translation>Shared Scenario</translation>
    </message>
    <message>
        <location line="+87"/>
        <location line="+1"/>
        <source>采用所选</source>
        <translation>Adopt Selected</translation>
    </message>
</context>
<context>
    <name>trell::ColumnsController</name>
    <message>
        <location filename="../src/gui/main/columns_controller.cpp" line="+61"/>
        <source>恢复默认列</source>
        <translation>Restore Default Columns</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>列的设置没有保存：%1</source>
        <translation>The column settings were not saved: %1</translation>
    </message>
</context>
<context>
    <name>trell::EditorDialog</name>
    <message>
        <location filename="../src/gui/base/edit_scheme.cpp" line="+71"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>所选 %1 条记录中此项有 %2 种不同的值</source>
        <translation>The %1 selected records hold %2 different values here</translation>
    </message>
    <message>
        <location line="+293"/>
        <source>修改%1</source>
        <translation>Edit %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>以下各项不是有效范围内的数字，请改正后再确定：
%1</source>
        <translation>These fields do not hold a number in their range; correct them, then confirm again:
%1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>多选修改</source>
        <translation>Multiple Selection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1【%2】</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>套取复制参数完成！！！</source>
        <translation>Template applied!</translation>
    </message>
    <message>
        <location line="-382"/>
        <location filename="../src/gui/base/form_grid.cpp" line="+40"/>
        <source>范围：%1</source>
        <translation>Range: %1</translation>
    </message>
</context>
<context>
    <name>trell::FieldReferenceView</name>
    <message>
        <location filename="../src/gui/base/field_reference_view.cpp" line="+17"/>
        <source>字段说明</source>
        <translation>Field Reference</translation>
    </message>
</context>
<context>
    <name>trell::FileCommands</name>
    <message>
        <location filename="../src/gui/main/file_commands.cpp" line="+89"/>
        <location line="+45"/>
        <location line="+52"/>
        <source>打开剧本</source>
        <translation>Open Scenario</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+45"/>
        <location line="+52"/>
        <source>正在读取剧本…</source>
        <translation>Reading the scenario…</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+43"/>
        <location line="+57"/>
        <source>正在刷新列表…</source>
        <translation>Refreshing the lists…</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>打开剧本文件</source>
        <translation>Open Scenario File</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lorvane剧本 (*.S13 *.s13)</source>
        <translation>Lorvane scenarios (*.S13 *.s13)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>正在备份原文件…</source>
        <translation>Backing up the original file…</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+56"/>
        <source>正在写入剧本…</source>
        <translation>Writing the scenario…</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>文件已被其他程序修改。
重新载入会放弃尚未保存的修改；仍然保存会覆盖其他程序所做的修改。</source>
        <translation>The file was changed by another program.
Reloading discards the unsaved changes; saving anyway overwrites the changes the other program made.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重新载入</source>
        <translation>Reload</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>仍然保存</source>
        <translation>Save anyway</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+11"/>
        <source>导出剧本数据</source>
        <translation>Export Scenario Data</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Lorvane剧本文件 (*.s13 *.S13)</source>
        <translation>Lorvane scenario files (*.s13 *.S13)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>导出剧本数据失败！</source>
        <translation>Exporting the scenario data failed!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>请选择游戏路径</source>
        <translation>Choose the game folder</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>游戏路径已设定，但无法写入设置文件：%1</source>
        <translation>The game folder is set, but the settings file could not be written: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>保存武将描述文本失败！
%1</source>
        <translation>Saving the officer description text failed!
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>武将描述文本已保存到：%1</source>
        <translation>The officer description text was saved to: %1</translation>
    </message>
</context>
<context>
    <name>trell::FilterController</name>
    <message>
        <location filename="../src/gui/main/filter_controller.cpp" line="+30"/>
        <source>筛选当前列表</source>
        <translation>Filter Current List</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>显示 %1 / %2 条</source>
        <translation>Showing %1 / %2</translation>
    </message>
</context>
<context>
    <name>trell::FindController</name>
    <message>
        <location filename="../src/gui/main/find_controller.cpp" line="+69"/>
        <source>转到编号…</source>
        <translation>Go to ID…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>转到编号</source>
        <translation>Go to ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>编号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>查找下一个</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找上一个</source>
        <translation>Find Previous</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>在所有列表中查找…</source>
        <translation>Search All Lists…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>全部查找</source>
        <translation>Search All Lists</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+87"/>
        <source>在所有列表中查找</source>
        <translation>Search all lists</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>名称或数字，回车查找</source>
        <translation>A name or a number; Enter searches</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>查找结果</source>
        <translation>Search results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>记录</source>
        <translation>Record</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>列</source>
        <translation>Column</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>内容</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>查找内容：</source>
        <translation>Find:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>列表中没有编号 %1</source>
        <translation>The list has no ID %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>已从列表开头继续查找</source>
        <translation>Continued from the top of the list</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已从列表末尾继续查找</source>
        <translation>Continued from the bottom of the list</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>找不到“%1”</source>
        <translation>“%1” not found</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>所有列表中都找不到“%1”</source>
        <translation>“%1” is in none of the lists</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>找到超过 %1 处，只列出前 %1 处</source>
        <translation>More than %1 hits; the first %1 are listed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>找到 %1 处</source>
        <translation>%1 hits</translation>
    </message>
</context>
<context>
    <name>trell::LanguageController</name>
    <message>
        <location filename="../src/gui/main/language_controller.cpp" line="+21"/>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>语言设置无法写入设置文件：%1</source>
        <translation>The language could not be written to the settings file: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>界面语言将在下次启动本程序时切换。
The interface language changes at the next start.</source>
        <translation>The interface language changes at the next start.
界面语言将在下次启动本程序时切换。</translation>
    </message>
</context>
<context>
    <name>trell::ListActions</name>
    <message>
        <location filename="../src/gui/main/list_actions.cpp" line="+65"/>
        <location line="+11"/>
        <source>多项修改</source>
        <translation>Edit Selected</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+17"/>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <source>反选</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>所选初始化</source>
        <translation>Reset Selected</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>复制所选内容到剪切板</source>
        <translation>Copy Selection to Clipboard</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>人物关系</source>
        <translation>Relations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示亲近感列表与对换操作</source>
        <translation>Show Affinity List and Swap Operations</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>清除所选武将亲近感</source>
        <translation>Clear Affinities of Selected Officers</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>共选择：%1项</source>
        <translation>Selected: %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>编号</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>trell::ListPane</name>
    <message>
        <location filename="../src/gui/base/list_pane.cpp" line="+24"/>
        <source>筛选：</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>文字、列名:文字、列名&gt;数值 …（Ctrl+L）</source>
        <translation>text, column:text, column&gt;number … (Ctrl+L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示含有这些文字的行；“列名:文字”只看该列；“列名&gt;数值”“列名&lt;数值”“列名=数值”比较该列的数值。多个条件以空格分开，全部满足的行才显示。Esc 清除。</source>
        <translation>Shows the rows that contain these texts; “column:text” looks at that column only; “column&gt;number”, “column&lt;number” and “column=number” compare the column&apos;s number. Separate terms with blanks: only rows that match all of them are shown. Esc clears.</translation>
    </message>
</context>
<context>
    <name>trell::ListSheet</name>
    <message>
        <location filename="../src/gui/base/list_sheet.cpp" line="+48"/>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+130"/>
        <location line="+12"/>
        <location line="+6"/>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location line="-147"/>
        <location line="+172"/>
        <location line="+21"/>
        <source>向下填充</source>
        <translation>Fill Down</translation>
    </message>
    <message>
        <location line="-192"/>
        <source>设为…</source>
        <translation>Set To…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>修改 %1</source>
        <translation>Edit %1</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>“%1”列不能在列表中修改：%2</source>
        <translation>The column “%1” cannot be edited in the list: %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>粘贴的内容有 %1 行，所选只有 %2 行。是否继续写入所选范围之外的 %3 行？</source>
        <translation>The pasted text has %1 rows but only %2 rows are selected. Write the %3 rows beyond the selection as well?</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>粘贴的内容有错误，没有修改任何单元格：
%1</source>
        <translation>The pasted text has errors; no cell was changed:
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>粘贴 %1</source>
        <translation>Paste %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>粘贴 %1 个单元格</source>
        <translation>Paste %1 cells</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>已粘贴 %1 个单元格</source>
        <translation>Pasted %1 cells</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>粘贴的值与列表相同，没有修改</source>
        <translation>The pasted values equal the list&apos;s; nothing changed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>；跳过只读单元格 %1 个</source>
        <translation>; %1 read-only cells skipped</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>不能填充，没有修改任何单元格：
%1</source>
        <translation>Cannot fill; no cell was changed:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>填充 %1</source>
        <translation>Fill %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+17"/>
        <location line="+9"/>
        <location line="+8"/>
        <source>设为</source>
        <translation>Set To</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>不能设为“%1”，没有修改任何单元格：
%2</source>
        <translation>Cannot set to “%1”; no cell was changed:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>设为 %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>所选各行的“%1”设为：</source>
        <translation>Set “%1” of the selected rows to:</translation>
    </message>
</context>
<context>
    <name>trell::MapController</name>
    <message>
        <location filename="../src/gui/main/map_controller.cpp" line="+94"/>
        <location line="+68"/>
        <source>势力地图</source>
        <translation>Force Map</translation>
    </message>
    <message>
        <location line="-66"/>
        <location line="+66"/>
        <source>人物关系</source>
        <translation>Relations</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>导出势力地图</source>
        <translation>Export Force Map</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>导出人物关系图</source>
        <translation>Export Relation Picture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVG 图片 (*.svg);;PNG 图片 (*.png)</source>
        <translation>SVG picture (*.svg);;PNG picture (*.png)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>图片只能存为 .svg 或 .png。</source>
        <translation>A picture can only be saved as .svg or .png.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有可导出的图。</source>
        <translation>There is no picture to export.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>导出图片</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>无法导出图片“%1”：%2</source>
        <translation>Cannot export the picture “%1”: %2</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>无法保存城市位置：%1</source>
        <translation>Cannot save the city positions: %1</translation>
    </message>
</context>
<context>
    <name>trell::OpsController</name>
    <message>
        <location filename="../src/gui/main/ops_controller.cpp" line="+84"/>
        <source>多选修改</source>
        <translation>Edit Selected</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+21"/>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>清除当前武将所选亲近感信息</source>
        <translation>Clear Selected Affinities of Current Officer</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+277"/>
        <location line="+8"/>
        <source>批量对换</source>
        <translation>Batch Swap</translation>
    </message>
    <message>
        <location line="-284"/>
        <location line="+24"/>
        <source>清空列表</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>删除所选</source>
        <translation>Delete Selected</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>复制所选内容到剪切板</source>
        <translation>Copy Selection to Clipboard</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>是否清空当前武将【%1】所选亲近感信息？<byte value="xd"/>
要清除所有,全选后操作</source>
        <translation>Clear the selected affinities of the current officer [%1]?<byte value="xd"/>
To clear all of them, select all first.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>清除亲近感</source>
        <translation>Clear Affinities</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>是否清除所选武将亲近感？<byte value="xd"/>
要清除所有,全选后操作</source>
        <translation>Clear the affinities of the selected officers?<byte value="xd"/>
To clear all of them, select all first.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>清除武将亲近感</source>
        <translation>Clear Officer Affinities</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1（%2条）</source>
        <translation>%1 (%2 entries)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>【撤销】%1</source>
        <translation>[Undo] %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>【重做】%1</source>
        <translation>[Redo] %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>武将对换</source>
        <translation>Officer Swap</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+45"/>
        <source>对换完成！！！</source>
        <translation>Swap complete!</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>是否要进行批量武将对换？</source>
        <translation>Run the batch officer swap?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>正在对换武将…</source>
        <translation>Swapping officers…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在刷新列表…</source>
        <translation>Refreshing the lists…</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>城市对调</source>
        <translation>City Exchange</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>对调完成！！！</source>
        <translation>Exchange complete!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>所选初始化</source>
        <translation>Reset Selected</translation>
    </message>
</context>
<context>
    <name>trell::RecentMenu</name>
    <message>
        <location filename="../src/gui/main/recent_menu.cpp" line="+40"/>
        <source>最近打开</source>
        <translation>Recently Opened</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1【%2】</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>（不存在）</source>
        <translation> (missing)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>移除失效条目</source>
        <translation>Remove Missing Entries</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>清空列表</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>最近打开的剧本已不存在：
%1</source>
        <translation>The recently opened scenario no longer exists:
%1</translation>
    </message>
</context>
<context>
    <name>trell::RepListView</name>
    <message>
        <location filename="../src/gui/ops/rep_list.cpp" line="+93"/>
        <source>对换信息明细</source>
        <translation>Swap Details</translation>
    </message>
</context>
<context>
    <name>trell::RepLogModel</name>
    <message>
        <location line="-76"/>
        <source>序</source>
        <translation>No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>操作类型</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>分类</source>
        <translation>Category</translation>
    </message>
</context>
<context>
    <name>trell::ScriptCommands</name>
    <message>
        <location filename="../src/gui/main/script_commands.cpp" line="+30"/>
        <source>补丁文件 (*.tpatch);;所有文件 (*)</source>
        <translation>Patch files (*.tpatch);;All files (*)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>运行脚本…</source>
        <translation>Run Script…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>应用补丁…</source>
        <translation>Apply Patch…</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>应用补丁</source>
        <translation>Apply Patch</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>读取补丁</source>
        <translation>Reading the Patch</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法应用补丁 %1，剧本没有改动：
%2</source>
        <translation>The patch %1 cannot be applied; the scenario is unchanged:
%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>补丁无法应用，剧本没有改动。</source>
        <translation>The patch could not be applied; the scenario is unchanged.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+18"/>
        <source>导出补丁</source>
        <translation>Export Patch</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法写入补丁 %1：%2</source>
        <translation>Cannot write the patch %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>已把 %1 个字段的差异写入补丁 %2。</source>
        <translation>%1 differing fields were written to the patch %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>表格以外的 %1 处字节差异不属于补丁。</source>
        <translation>%1 differing byte ranges outside the tables are not part of a patch.</translation>
    </message>
</context>
<context>
    <name>trell::SecnImportCommands</name>
    <message>
        <location filename="../src/gui/main/secn_import_commands.cpp" line="+38"/>
        <location line="+3"/>
        <source>导入剧本数据</source>
        <translation>Import Scenario Data</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>导入的剧本文件不存在或异常，不能导入！</source>
        <translation>The scenario file to import is missing or damaged and cannot be imported!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>当前剧本不能导入剧本数据！</source>
        <translation>Scenario data cannot be imported into the current scenario!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>导入剧本数据完成！！！</source>
        <translation>Scenario data import complete!</translation>
    </message>
</context>
<context>
    <name>trell::SheetController</name>
    <message>
        <location filename="../src/gui/main/sheet_controller.cpp" line="+63"/>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>向下填充</source>
        <translation>Fill Down</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>设为…</source>
        <translation>Set To…</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+4"/>
        <location line="+9"/>
        <source>历史记录</source>
        <translation>History</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>&lt;打开时的状态&gt;</source>
        <translation>&lt;As opened&gt;</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>已保存</source>
        <translation>Saved</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已修改</source>
        <translation>Modified</translation>
    </message>
</context>
<context>
    <name>trell::SourceWatcher</name>
    <message>
        <location filename="../src/gui/main/source_watcher.cpp" line="+69"/>
        <source>剧本文件已被其他程序修改，是否重新载入？
重新载入会放弃尚未保存的修改。</source>
        <translation>The scenario file was changed by another program. Reload it?
Reloading discards the unsaved changes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>剧本文件已被其他程序修改，是否重新载入？</source>
        <translation>The scenario file was changed by another program. Reload it?</translation>
    </message>
</context>
<context>
    <name>trell::SwapPanel</name>
    <message>
        <location filename="../src/gui/ops/swap_panel.cpp" line="+55"/>
        <source>批量武将对换</source>
        <translation>Batch Officer Swap</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>源武将ID</source>
        <translation>Source officer ID</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>目标武将ID</source>
        <translation>Target officer ID</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>武将对换</source>
        <translation>Swap Officers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>单独武将对换，不添加到批量处理列表</source>
        <translation>Swap these two officers now, without adding them to the batch list</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>添加到批量</source>
        <translation>Add to Batch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>添加到批量处理列表中，添加完后批量对换</source>
        <translation>Add them to the batch list; when the list is complete, run the batch swap</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>批对换</source>
        <translation>Batch Swap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>执行批量对换操作</source>
        <translation>Run the batch swap</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>源武将ID：</source>
        <translation>Source officer ID:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目标武将ID：</source>
        <translation>Target officer ID:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>批量对换与对换历史记录</source>
        <translation>Batch swap and swap history</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>批量对换</source>
        <translation>Batch Swap</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>序</source>
        <translation>No.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>源</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>武将</source>
        <translation>Officer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>目标</source>
        <translation>Target</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+5"/>
        <source>对换历史记录</source>
        <translation>Swap History</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>武将所属城市对调</source>
        <translation>Exchange the Officers of Two Cities</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>源城市</source>
        <translation>Source city</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目标城市</source>
        <translation>Target city</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>所属对换</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>源城市：</source>
        <translation>Source city:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目标城市：</source>
        <translation>Target city:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>武将对换与城市对调说明</source>
        <translation>About Officer Swaps and City Exchanges</translation>
    </message>
</context>
<context>
    <name>trell::TableFileController</name>
    <message>
        <location filename="../src/gui/main/table_file_controller.cpp" line="+51"/>
        <location line="+30"/>
        <source>导出表格…</source>
        <translation>Export Table…</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+30"/>
        <source>导入表格…</source>
        <translation>Import Table…</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TSV 文件 (*.tsv *.txt)</source>
        <translation>TSV files (*.tsv *.txt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+14"/>
        <source>导出表格</source>
        <translation>Export Table</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>导出表格失败！</source>
        <translation>Exporting the table failed!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>导出表格完成！共 %1 条记录。</source>
        <translation>Table exported: %1 record(s).</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+34"/>
        <location line="+1"/>
        <source>导入表格</source>
        <translation>Import Table</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>表格文件 (*.tsv *.csv *.txt);;所有文件 (*)</source>
        <translation>Table files (*.tsv *.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>读取表格文件</source>
        <translation>Reading Table File</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>导入表格失败！</source>
        <translation>Importing the table failed!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>文件有错误，没有导入任何数据：</source>
        <translation>The file has errors; nothing was imported:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>文件中的数据与当前表格相同，没有要修改的字段。</source>
        <translation>The file holds the same data as the current table; there are no fields to change.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>导入表格完成！</source>
        <translation>Table imported!</translation>
    </message>
</context>
<context>
    <name>trell::TfrmGenRal</name>
    <message>
        <location filename="../src/gui/ops/uGenRal.cpp" line="+46"/>
        <location line="+27"/>
        <source>武将亲近感</source>
        <translation>Officer Affinity</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>亲近武将：</source>
        <translation>Related officer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>亲近感：</source>
        <translation>Affinity:</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>修改亲近感</source>
        <translation>Edit Affinity</translation>
    </message>
</context>
<context>
    <name>trell::TfrmGen_Nexus</name>
    <message>
        <location filename="../src/gui/ops/uGen_Nexus.cpp" line="+29"/>
        <source>血缘：</source>
        <translation>Bloodline:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>血缘</source>
        <translation>Bloodline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>父亲：</source>
        <translation>Father:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>父亲</source>
        <translation>Father</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>母亲：</source>
        <translation>Mother:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>母亲</source>
        <translation>Mother</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>配偶：</source>
        <translation>Spouse:</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>配偶1</source>
        <translation>Spouse 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>配偶2</source>
        <translation>Spouse 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>配偶3</source>
        <translation>Spouse 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>义兄：</source>
        <translation>Sworn brother:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>义兄</source>
        <translation>Sworn brother</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>仇敌：</source>
        <translation>Enemy:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>仇敌</source>
        <translation>Enemy</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>人物关系</source>
        <translation>Relations</translation>
    </message>
</context>
<context>
    <name>trell::TfrmMain</name>
    <message>
        <location filename="../src/gui/main/uMain.cpp" line="+162"/>
        <source>【Lorvane】剧本信息修改器 V%1 (%2)</source>
        <translation>[Lorvane] Scenario Editor V%1 (%2)</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>表格</source>
        <translation>Tables</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>基本信息</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>MSG颜色</source>
        <translation>MSG Colours</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>对换信息明细</source>
        <translation>Swap Details</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>亲近感与武将对换</source>
        <translation>Affinity and officer swap</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>亲近感</source>
        <translation>Affinity</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>武将对换</source>
        <translation>Officer Swap</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+152"/>
        <source>共享剧本</source>
        <translation>Shared Scenario</translation>
    </message>
    <message>
        <location line="-151"/>
        <source>选择剧本...</source>
        <translation>Choose Scenario...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打开剧本文件</source>
        <translation>Open Scenario File</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>导出剧本数据</source>
        <translation>Export Scenario Data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>导入剧本数据</source>
        <translation>Import Scenario Data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>导入登陆武将</source>
        <translation>Import Registered Officers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>搜索(&amp;S)</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找武将信息</source>
        <translation>Find Officer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>选项(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>指定游戏路径</source>
        <translation>Set Game Folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>势力色绘制</source>
        <translation>Draw Force Colours</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>MSG颜色代码查看</source>
        <translation>MSG Colour Code Viewer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>保存武将描述文本</source>
        <translation>Save Officer Description Text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>状态栏</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>字段说明</source>
        <translation>Field Reference</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关于%1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>%1-【%2】</source>
        <translation>%1 - [%2]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>独立剧本</source>
        <translation>Independent Scenario</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>没有名为“%1”的列表，或当前剧本不显示它。</source>
        <translation>There is no list named “%1”, or the open scenario does not show it.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>列表“%1”中没有编号为 %2 的记录。</source>
        <translation>The list “%1” has no record with the ID %2.</translation>
    </message>
</context>
<context>
    <name>trell::TfrmRestoreBackup</name>
    <message>
        <location filename="../src/gui/main/uRestoreBackup.cpp" line="+31"/>
        <source>恢复备份</source>
        <translation>Restore Backup</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>文件：%1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>备份</source>
        <translation>Backups</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>备份时间</source>
        <translation>Backup time</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 字节</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>trell::TfrmSearch</name>
    <message>
        <location filename="../src/gui/main/uSearch.cpp" line="+20"/>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>模糊查找</source>
        <translation>Partial match</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>类别：</source>
        <translation>Category:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找内容：</source>
        <translation>Find what:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>类别</source>
        <translation>Category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查找内容</source>
        <translation>Find what</translation>
    </message>
</context>
<context>
    <name>trell::TfrmSelSecn</name>
    <message>
        <location filename="../src/gui/main/uSelSecn.cpp" line="+30"/>
        <source>选择剧本</source>
        <translation>Choose Scenario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>剧本</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>剧本：</source>
        <translation>Scenario:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>trell::TfrmTableExport</name>
    <message>
        <location filename="../src/gui/main/uTableExport.cpp" line="+21"/>
        <source>导出表格</source>
        <translation>Export Table</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>表格：%1</source>
        <translation>Table: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>记录</source>
        <translation>Records</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>全部记录（%1 条）</source>
        <translation>All records (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>筛选后显示的记录（%1 条）</source>
        <translation>Records shown by the filter (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>所选记录（%1 条）</source>
        <translation>Selected records (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TSV（制表符分隔，UTF-8）</source>
        <translation>TSV (tab-separated, UTF-8)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV（逗号分隔）</source>
        <translation>CSV (comma-separated)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>在编码字段后附加显示文本列（仅供阅读，导入时忽略）</source>
        <translation>Add a text column after every coded field (for reading only; ignored on import)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>trell::ToolsCommands</name>
    <message>
        <location filename="../src/gui/main/tools_commands.cpp" line="+52"/>
        <location line="+6"/>
        <source>导入登陆武将</source>
        <translation>Import Registered Officers</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>导入登陆武将失败！</source>
        <translation>Importing the registered officers failed!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>导入登陆武将完成！！！</source>
        <translation>Registered officer import complete!</translation>
    </message>
</context>
<context>
    <name>trell::msg</name>
    <message>
        <location filename="../src/gui/base/messages.h" line="+12"/>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>提示信息</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>当前数据已变动，是否要先保存！！！</source>
        <translation>The data has changed. Save it first?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>修改信息保存成功！！！</source>
        <translation>Changes saved successfully!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>保存失败！</source>
        <translation>Saving failed!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>当前缓冲数据为空，无法保存</source>
        <translation>The scenario buffer is empty; there is nothing to save</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>指定游戏路径下不存在【Data0.S13】或【Data1.S13】文件，请重新指定游戏路径！菜单“文件”或“选项”-“指定游戏路径”</source>
        <translation>[Data0.S13] or [Data1.S13] is missing from the game folder. Set the game folder again: menu “File” or “Options” - “Set Game Folder”</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>指定游戏路径下&quot;%1&quot;不存在【Data0.S13】或【Data1.S13】文件，请重新指定游戏路径！菜单“文件”或“选项”-“指定游戏路径”</source>
        <translation>[Data0.S13] or [Data1.S13] is missing from &quot;%1&quot; in the game folder. Set the game folder again: menu “File” or “Options” - “Set Game Folder”</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DLC剧本读取失败！指定DLC文件【%1】不存在！</source>
        <translation>Reading the DLC scenario failed! The DLC file [%1] does not exist!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>读取剧本信息异常，请确认文件是否被占用或剧本是否正常！！！</source>
        <translation>Reading the scenario failed. Make sure the file is not in use and the scenario is intact!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>读取剧本失败，文件标志头信息错误！</source>
        <translation>Reading the scenario failed: the file&apos;s header is wrong!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>所打开的文件格式不对，请确认是PK剧本文件！！！</source>
        <translation>The file has the wrong format. Make sure it is a PK scenario file!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>所打开的文件为非PK剧本，不支持读取！！！</source>
        <translation>The file is not a PK scenario and cannot be read!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>读取剧本失败！</source>
        <translation>Reading the scenario failed!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>剧本解压失败！！！</source>
        <translation>Unpacking the scenario failed!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>导出剧本数据完成！！！</source>
        <translation>Scenario data exported!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>复制所选内容到剪切板出错！剪贴板不可用</source>
        <translation>Copying the selection to the clipboard failed! The clipboard is not available</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1已存在<byte value="xd"/>
要替换吗？</source>
        <translation>%1 already exists.<byte value="xd"/>
Replace it?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
