<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>trell::CheckController</name>
    <message>
        <location filename="../src/gui/main/check_controller.cpp" line="+71"/>
        <source>剧本检查</source>
        <translation>Scenario check</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>剧本比较</source>
        <translation>Scenario compare</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>检查剧本…</source>
        <translation>Check scenario…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>比较剧本…</source>
        <translation>Compare scenario…</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>修复所选</source>
        <translation>Fix selected</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>修复所选：改动了 %1 个字段。</source>
        <translation>Fix selected: %1 fields changed.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+10"/>
        <source>比较剧本</source>
        <translation>Compare scenario</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>要与哪个剧本比较？</source>
        <translation>Which scenario should be compared?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>剧本文件…</source>
        <translation>Scenario file…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>游戏中的剧本…</source>
        <translation>Scenario of the game…</translation>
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
        <translation>No game folder has been set. Set it first with Options - Set game folder.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>共享剧本</source>
        <translation>Shared scenario</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>DLC剧本读取失败！指定DLC文件【%1】不存在！</source>
        <translation>Reading the DLC scenario failed! The DLC file [%1] does not exist!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>指定游戏路径下</source>
        <translation>in the game folder</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>采用所选</source>
        <translation>Take selected</translation>
    </message>
</context>
<context>
    <name>trell::EditorDialog</name>
    <message>
        <location filename="../src/gui/base/edit_scheme.cpp" line="+65"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+255"/>
        <source>修改%1</source>
        <translation>Edit %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>多选修改</source>
        <translation>Edit several</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>套取复制参数完成！！！</source>
        <translation>Values copied!</translation>
    </message>
    <message>
        <location filename="../src/gui/base/form_grid.cpp" line="+26"/>
        <source>范围：%1</source>
        <translation>Range: %1</translation>
    </message>
</context>
<context>
    <name>trell::FilterController</name>
    <message>
        <location filename="../src/gui/main/filter_controller.cpp" line="+30"/>
        <source>筛选当前列表</source>
        <translation>Filter the current list</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>显示 %1 / %2 条</source>
        <translation>Showing %1 / %2</translation>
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
        <translation>Shows the rows that contain these texts; “column:text” looks at that column only; “column&gt;number”, “column&lt;number”, “column=number” compare the column&apos;s number. Terms are separated by blanks; a row is shown when it meets all of them. Captions with blanks go in double quotes. Esc clears.</translation>
    </message>
</context>
<context>
    <name>trell::OpsController</name>
    <message>
        <location filename="../src/gui/main/ops_controller.cpp" line="+242"/>
        <source>清除亲近感</source>
        <translation>Clear affinities</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>清除武将亲近感</source>
        <translation>Clear officer affinities</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1（%2条）</source>
        <translation>%1 (%2 records)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>【撤销】</source>
        <translation>[Undo]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>【重做】</source>
        <translation>[Redo]</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>武将对换</source>
        <translation>Officer swap</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>批量对换</source>
        <translation>Batch swap</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>城市对调</source>
        <translation>City swap</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>所选初始化</source>
        <translation>Reset selected</translation>
    </message>
</context>
<context>
    <name>trell::SecnImportCommands</name>
    <message>
        <location filename="../src/gui/main/secn_import_commands.cpp" line="+41"/>
        <source>导入剧本数据</source>
        <translation>Import scenario data</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>导入的剧本文件不存在或异常，不能导入！</source>
        <translation>The scenario file to import does not exist or is damaged; nothing can be imported!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>当前剧本不能导入剧本数据！</source>
        <translation>Scenario data cannot be imported into the current scenario!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>导入剧本数据完成！！！</source>
        <translation>Scenario data imported!</translation>
    </message>
</context>
<context>
    <name>trell::TableFileController</name>
    <message>
        <location filename="../src/gui/main/table_file_controller.cpp" line="+51"/>
        <location line="+30"/>
        <source>导出表格…</source>
        <translation>Export table…</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+30"/>
        <source>导入表格…</source>
        <translation>Import table…</translation>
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
        <source>导出表格</source>
        <translation>Export table</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>已存在<byte value="xd"/>
要替换吗？</source>
        <translation> already exists.<byte value="xd"/>
Replace it?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>导出表格失败！</source>
        <translation>Exporting the table failed!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>导出表格完成！共 %1 条记录。</source>
        <translation>Table exported: %1 records.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+35"/>
        <source>导入表格</source>
        <translation>Import table</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>表格文件 (*.tsv *.csv *.txt);;所有文件 (*)</source>
        <translation>Table files (*.tsv *.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <location line="+17"/>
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
        <translation>The file holds the same data as the table; no field changes.</translation>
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
        <translation>Officer affinity</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>亲近武将：</source>
        <translation>Officer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>亲近感：</source>
        <translation>Affinity:</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>修改亲近感</source>
        <translation>Edit affinity</translation>
    </message>
</context>
<context>
    <name>trell::TfrmGen_Nexus</name>
    <message>
        <location filename="../src/gui/ops/uGen_Nexus.cpp" line="+35"/>
        <source>人物关系</source>
        <translation>Relations</translation>
    </message>
</context>
<context>
    <name>trell::TfrmMain</name>
    <message>
        <location filename="../src/gui/main/uMain.cpp" line="+204"/>
        <source>基本信息</source>
        <translation>Basics</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>MSG颜色</source>
        <translation>MSG colours</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>对换信息明细</source>
        <translation>Swap details</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>共享剧本</source>
        <translation>Shared scenario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>选择剧本...</source>
        <translation>Choose scenario...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打开剧本文件</source>
        <translation>Open scenario file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>导出剧本数据</source>
        <translation>Export scenario data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>导入剧本数据</source>
        <translation>Import scenario data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>导入登陆武将</source>
        <translation>Import registered officers</translation>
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
        <translation>Find officer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>选项(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>指定游戏路径</source>
        <translation>Set game folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>势力色绘制</source>
        <translation>Draw force colours</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>MSG颜色代码查看</source>
        <translation>MSG colour codes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>保存武将描述文本</source>
        <translation>Save officer names</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>状态栏</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>关于%1</source>
        <translation>About %1</translation>
    </message>
</context>
<context>
    <name>trell::TfrmTableExport</name>
    <message>
        <location filename="../src/gui/main/uTableExport.cpp" line="+21"/>
        <source>导出表格</source>
        <translation>Export table</translation>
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
        <translation>Add a text column after each coded field (for reading; ignored on import)</translation>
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
        <location filename="../src/gui/main/tools_commands.cpp" line="+56"/>
        <source>导入登陆武将</source>
        <translation>Import registered officers</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>导入登陆武将失败！</source>
        <translation>Importing registered officers failed!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>导入登陆武将完成！！！</source>
        <translation>Registered officers imported!</translation>
    </message>
</context>
</TS>
