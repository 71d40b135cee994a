<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>trell::CheckPanel</name>
    <message>
        <location filename="../src/gui/tools/check_panel.cpp" line="+68"/>
        <source>可修复</source>
        <translation>Fixable</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>级别</source>
        <translation>Severity</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>规则</source>
        <translation>Rule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>记录</source>
        <translation>Record</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修复</source>
        <translation>Fix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>剧本检查</source>
        <translation>Scenario check</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>检查结果</source>
        <translation>Check results</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>问题列表</source>
        <translation>Findings</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>重新检查</source>
        <translation>Check again</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>修复所选</source>
        <translation>Fix selected</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>对所选问题中可修复的，按规则的修复方法一次改正（可撤销），然后重新检查</source>
        <translation>Fixes the selected findings that have a fix, each by its rule, in one step (can be undone), then checks again</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>没有发现问题。</source>
        <translation>No problems found.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>发现 %1 个问题：错误 %2 个，警告 %3 个。</source>
        <translation>Problems found: %1 (errors: %2, warnings: %3).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>其中 %1 个可修复。</source>
        <translation> Fixable: %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>尚未检查。</source>
        <translation>Not checked yet.</translation>
    </message>
</context>
<context>
    <name>trell::CityMapPanel</name>
    <message>
        <location filename="../src/gui/tools/city_map_panel.cpp" line="+22"/>
        <source>着色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>势力</source>
        <translation>Force</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>州</source>
        <translation>Province</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>地方</source>
        <translation>Region</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>着色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>（相同）</source>
        <translation>(all alike)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重新布局</source>
        <translation>Lay Out Again</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>导出势力地图</source>
        <translation>Export Force Map</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>势力地图</source>
        <translation>Force Map</translation>
    </message>
</context>
<context>
    <name>trell::ComparePanel</name>
    <message>
        <location filename="../src/gui/tools/compare_panel.cpp" line="+131"/>
        <location line="+231"/>
        <source>表格以外的字节只列出、不合并：它们不属于文档中可撤销的表格数据。</source>
        <translation>Bytes outside the tables are listed, not merged: they are not part of the table data the document can undo.</translation>
    </message>
    <message>
        <location line="-225"/>
        <source>%1（%2 个字段）</source>
        <translation>%1 (%2 fields)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+253"/>
        <source>表格以外的字节（%1 段）</source>
        <translation>Bytes outside the tables (%1 ranges)</translation>
    </message>
    <message>
        <location line="-247"/>
        <source>偏移 %1–%2（%3 字节）</source>
        <translation>Offset %1–%2 (%3 bytes)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>表格 / 记录 / 字段</source>
        <translation>Table / record / field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>列</source>
        <translation>Column</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>本剧本</source>
        <translation>This scenario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>本剧本显示</source>
        <translation>This scenario&apos;s text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>对方</source>
        <translation>Other scenario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>对方显示</source>
        <translation>Other scenario&apos;s text</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>剧本比较</source>
        <translation>Scenario compare</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>比较结果</source>
        <translation>Compare results</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>表格：</source>
        <translation>Table:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>差异列表</source>
        <translation>Differences</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>说明</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>比较其他剧本…</source>
        <translation>Compare with another scenario…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重新比较</source>
        <translation>Compare again</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>采用所选</source>
        <translation>Take selected</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>把所选字段的值从对方剧本复制到本剧本（一次可撤销的修改）</source>
        <translation>Copies the values of the selected fields from the other scenario into this one (one change that can be undone)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>导出补丁…</source>
        <translation>Export Patch…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>把所有不同的字段写成补丁文件（本剧本的值为旧值，对方的为新值）</source>
        <translation>Writes every differing field into a patch file (this scenario&apos;s values as the old ones, the other&apos;s as the new ones)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>本剧本与【%1】的表格相同。</source>
        <translation>The tables of this scenario and [%1] are the same.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>本剧本与【%1】：%2 个字段不同（%3 条记录）。</source>
        <translation>This scenario and [%1]: %2 fields differ (%3 records).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>表格以外有 %1 段字节不同。</source>
        <translation> Byte ranges outside the tables that differ: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>两个剧本的类型不同（共享剧本与独立剧本）：只比较两者都有的表格中名称相同的字段，表格以外的字节不比较。</source>
        <translation>The two scenarios are of different kinds (shared scenario and independent scenario): only fields of the same name in the tables both have are compared, and bytes outside the tables are not.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>尚未比较。</source>
        <translation>Not compared yet.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>全部（%1 个字段）</source>
        <translation>All (%1 fields)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>trell::EditorParts</name>
    <message>
        <location filename="../src/gui/editors/editor_parts.cpp" line="+21"/>
        <source>%1：</source>
        <translation>%1:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>注：修改蓝色项目可能导致逻辑错误，修改前请注意备份。</source>
        <translation>Note: changing the blue items can cause logic errors in the game; make a backup before changing them.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>提示信息</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>套取</source>
        <translation>Apply template</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>复制默认模板参数</source>
        <translation>Copy the default template&apos;s parameters</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>模板：</source>
        <translation>Template:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>绊</source>
        <translation>Bonds</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>绊武将%1</source>
        <translation>Bond officer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绊名%1</source>
        <translation>Bond name %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将</source>
        <translation>Officer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>绊名</source>
        <translation>Bond name</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>注：参数含义参见</source>
        <translation>Note: for the meaning of the parameters see</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>打开字段说明</source>
        <translation>Open the field reference</translation>
    </message>
</context>
<context>
    <name>trell::RelationPanel</name>
    <message>
        <location filename="../src/gui/tools/relation_panel.cpp" line="+19"/>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>导出人物关系图</source>
        <translation>Export Relation Picture</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>人物关系</source>
        <translation>Relations</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>在武将列表中选择一名武将。</source>
        <translation>Choose an officer in the officer list.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1：%2 的人物关系</source>
        <translation>%1: relations of %2</translation>
    </message>
</context>
<context>
    <name>trell::SpecialtyGroup</name>
    <message>
        <location filename="../src/gui/editors/uGeneral.cpp" line="+30"/>
        <source>特技</source>
        <translation>Specialties</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>范围：0-9</source>
        <translation>Range: 0-9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技%1等级</source>
        <translation>Specialty %1 level</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>特技%1：</source>
        <translation>Specialty %1:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>特技初始化</source>
        <translation>Reset specialties</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清空特技</source>
        <translation>Clear specialties</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技等级为0</source>
        <translation>Set levels to 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技等级为9</source>
        <translation>Set levels to 9</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>是否要进行武将特技初始化，初始化将清空所有特技等级，并填写特技排列按游戏进行？</source>
        <translation>Reset the officer&apos;s specialties? This clears every specialty level and fills in the specialties in the game&apos;s order.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>是否要清空所有特技，将特技与特技等级？</source>
        <translation>Clear all specialties, both the specialties and their levels?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>是否要将所特技等级设为9？</source>
        <translation>Set all specialty levels to 9?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>是否要将所特技等级设为0？</source>
        <translation>Set all specialty levels to 0?</translation>
    </message>
</context>
<context>
    <name>trell::TfrmAbout</name>
    <message>
        <location filename="../src/gui/tools/uAbout.cpp" line="+31"/>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>【Lorvane】剧本信息修改器</source>
        <translation>Lorvane Scenario Editor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>版本：V%1 (%2)</source>
        <translation>Version: V%1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>适用PK版本：</source>
        <translation>Supported PK versions:</translation>
    </message>
</context>
<context>
    <name>trell::TfrmApplyPatch</name>
    <message>
        <location filename="../src/gui/tools/uApplyPatch.cpp" line="+35"/>
        <source>应用补丁</source>
        <translation>Apply Patch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>应用补丁 - %1</source>
        <translation>Apply Patch - %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>摘要</source>
        <translation>Summary</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>补丁来自 %1 → %2 剧本，本剧本为 %3：只应用两种记录中名称与宽度相同的字段。</source>
        <translation>The patch leads from a %1 to a %2 scenario, this one is %3: only the fields with the same name and width in both layouts apply.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>列出 %1 行（冲突与跳过的行在前）。</source>
        <translation>%1 lines listed (conflicts and skipped lines first).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>补丁各行</source>
        <translation>Patch lines</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>行</source>
        <translation>Line</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>列表</source>
        <translation>List</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>编号</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>旧值</source>
        <translation>Old</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新值</source>
        <translation>New</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>说明</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>剧本中为 %1</source>
        <translation>the scenario holds %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>冲突时以补丁为准（覆盖剧本中的值）</source>
        <translation>On conflicts the patch wins (overwrite the scenario&apos;s values)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>trell::TfrmArm</name>
    <message>
        <location filename="../src/gui/editors/uArm.cpp" line="+20"/>
        <source>兵种信息</source>
        <translation>Troop Type</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>兵种参数</source>
        <translation>Troop type parameters</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>攻击：</source>
        <translation>Attack:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>破坏：</source>
        <translation>Destruction:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>防御：</source>
        <translation>Defence:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>机动：</source>
        <translation>Mobility:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>射程：</source>
        <translation>Range:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>费用：</source>
        <translation>Cost:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>耐久：</source>
        <translation>Durability:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>分类：</source>
        <translation>Class:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特殊效果：</source>
        <translation>Special effect:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目前只作用于兵器</source>
        <translation>Currently affects siege weapons only</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>必要技术：</source>
        <translation>Required tech:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>必要熟练：</source>
        <translation>Required proficiency:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>lp1B：</source>
        <translation>lp1B:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>部落从属</source>
        <translation>Subordinate to a tribe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>分类：设定为非‘无’

lp1B：兵种是否可用，要
使用设定为0。

lp5：跟破坏伤害有关
出征兵种（枪、骑、弓）
设定为不是255
，不然破坏为0。
兵器与船类，设定为255即
可。

lp14：兵击</source>
        <translation>Class: set to anything but ‘None’

lp1B: whether the troop type can be used; 0 to use it.

lp5: relates to destruction damage. Field troops (spear, cavalry, bow) need a value other than 255, otherwise destruction is 0. For siege weapons and ships 255 will do.

lp14: troop strike</translation>
    </message>
</context>
<context>
    <name>trell::TfrmBond</name>
    <message>
        <location filename="../src/gui/editors/uBond.cpp" line="+26"/>
        <source>朋友</source>
        <translation>Friends</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>亲子</source>
        <translation>Parent and child</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>夫妇</source>
        <translation>Spouses</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>义兄弟</source>
        <translation>Sworn brothers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特殊绊</source>
        <translation>Special bond</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>绊信息</source>
        <translation>Bond</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>lp5：</source>
        <translation>lp5:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>lp6：</source>
        <translation>lp6:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>lp5：绊类型<byte value="xd"/>
lp6：绊等级<byte value="xd"/>
</source>
        <translation>lp5: bond kind<byte value="xd"/>
lp6: bond level<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>trell::TfrmCGSets</name>
    <message>
        <location filename="../src/gui/editors/uCGSets.cpp" line="+14"/>
        <source>头像集合</source>
        <translation>Portrait Set</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>战斗容貌：</source>
        <translation>Battle portrait:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>内政容貌：</source>
        <translation>Office portrait:</translation>
    </message>
</context>
<context>
    <name>trell::TfrmCity</name>
    <message>
        <location filename="../src/gui/editors/uCity.cpp" line="+34"/>
        <source>城市信息</source>
        <translation>City</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>基本信息</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>军团：</source>
        <translation>Corps:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>太守：</source>
        <translation>Governor:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军师重臣：</source>
        <translation>Strategist minister:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>内政重臣：</source>
        <translation>Administration minister:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军事重臣：</source>
        <translation>Military minister:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>地方：</source>
        <translation>Region:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>州：</source>
        <translation>Province:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>州都</source>
        <translation>Provincial capital</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>资金：</source>
        <translation>Gold:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军粮：</source>
        <translation>Food:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>非兵投人口：</source>
        <translation>Civilian population:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>兵役人口：</source>
        <translation>Draftable population:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>民心：</source>
        <translation>Public support:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>繁荣度：</source>
        <translation>Prosperity:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>最大耐久：</source>
        <translation>Max durability:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>商业：</source>
        <translation>Commerce:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>农业：</source>
        <translation>Agriculture:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文化：</source>
        <translation>Culture:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>枪兵熟练：</source>
        <translation>Spear proficiency:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>骑兵熟练：</source>
        <translation>Cavalry proficiency:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>弓兵熟练：</source>
        <translation>Archery proficiency:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>范围：0-%1</source>
        <translation>Range: 0-%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>要修改，请勾选旁边的修改</source>
        <translation>To change it, tick the box beside it</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>战场修改</source>
        <translation>Change war scene</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>多选时，不允许操作</source>
        <translation>Not available when several cities are selected</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>战场：</source>
        <translation>Battlefield:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>范围：0-255</source>
        <translation>Range: 0-255</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未知%1：</source>
        <translation>Unknown %1:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>都市技术</source>
        <translation>City techs</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>都市技术%1</source>
        <translation>City tech %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>生效</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>都市技术%1生效</source>
        <translation>City tech %1 active</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>设施</source>
        <translation>Facilities</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>市场设施</source>
        <translation>Market facilities</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>农地设施</source>
        <translation>Farmland facilities</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>学舍设施</source>
        <translation>School facilities</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>兵营设施</source>
        <translation>Barracks facilities</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1%2</source>
        <comment>a facility slot: its row&apos;s name and its number in the row</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>建成</source>
        <translation>Built</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1%2建成</source>
        <comment>a facility slot&apos;s box: its row&apos;s name and its number in the row</comment>
        <translation>%1 %2 built</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>邻近都市</source>
        <translation>Neighbouring cities</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>邻近都市%1</source>
        <translation>Neighbour %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>邻近都市：</source>
        <translation>Neighbour:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>注：邻近都市设定跟都市接攘有关，<byte value="xd"/>
改变调查与登庸的范围，可跨区域。</source>
        <translation>Note: neighbours are the cities a city borders;<byte value="xd"/>
they set the reach of investigation and recruitment, also across regions.</translation>
    </message>
</context>
<context>
    <name>trell::TfrmCityTech</name>
    <message>
        <location filename="../src/gui/editors/uCityTech.cpp" line="+13"/>
        <source>都市技术</source>
        <translation>City Tech</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>基本信息</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>lp5：</source>
        <translation>lp5:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp6：</source>
        <translation>lp6:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp7?：</source>
        <translation>lp7?:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp8?：</source>
        <translation>lp8?:</translation>
    </message>
</context>
<context>
    <name>trell::TfrmCorps</name>
    <message>
        <location filename="../src/gui/editors/uCorps.cpp" line="+15"/>
        <source>军团信息</source>
        <translation>Corps</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>基本信息</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>都督：</source>
        <translation>Commander:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军师重臣：</source>
        <translation>Strategist minister:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>内政重臣：</source>
        <translation>Administration minister:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军事重臣：</source>
        <translation>Military minister:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>势力编号：</source>
        <translation>Force:</translation>
    </message>
</context>
<context>
    <name>trell::TfrmE_BushouImp</name>
    <message>
        <location filename="../src/gui/import/uE_BushouImp.cpp" line="+239"/>
        <location line="+2"/>
        <source>导入登陆武将</source>
        <translation>Import Registered Officers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>登陆武将</source>
        <translation>Registered officers</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+2"/>
        <location line="+154"/>
        <source>选择文件</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>选择登陆武将存档</source>
        <translation>Choose the registered-officer save</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选择文件：</source>
        <translation>File:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>导入说明：导入按编号进行对应，导入前请设定要导入行对应的剧本武将编号</source>
        <translation>Import: each row goes to the scenario officer of its number; before importing, set the scenario officer number of every row to import</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>操作说明：<byte value="xd"/>
1.选择文件，载入登陆武将存档；<byte value="xd"/>
2.设定列表行对应的剧本武将编号；<byte value="xd"/>
3.设定所要导入的选项；<byte value="xd"/>
4.勾选所要导入的行。<byte value="xd"/>
最后点击确认按钮导入。</source>
        <translation>Steps:<byte value="xd"/>
1. Choose the file to load the registered-officer save;<byte value="xd"/>
2. set the scenario officer number of the list&apos;s rows;<byte value="xd"/>
3. set the options to import;<byte value="xd"/>
4. tick the rows to import.<byte value="xd"/>
Then click OK to import.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>对应剧本武将编号设定</source>
        <translation>Scenario officer numbers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>剧本武将编号</source>
        <translation>Scenario officer ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>设定编号</source>
        <translation>Set number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>设定所选单行对应剧本编号</source>
        <translation>Sets the scenario officer number of the selected row</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>剧本武将编号：</source>
        <translation>Scenario officer ID:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>按序自动生成编号，起始序号：</source>
        <translation>Number in sequence, starting at:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>起始序号</source>
        <translation>Starting number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>填充序列</source>
        <translation>Fill sequence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>从列表第一行开始，按起始序号开始自动填充列表所有行的对应剧本武将编号</source>
        <translation>Numbers every row of the list from the first one on, starting at the starting number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所选填充</source>
        <translation>Fill selected</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>按起始序号开始自动填充列表所选行的对应剧本武将编号</source>
        <translation>Numbers the selected rows of the list, starting at the starting number</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>同列表编号</source>
        <translation>Same as list</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>列表中列【编号】与【对应剧本编号】一致</source>
        <translation>Gives every row its own number in the save as its scenario officer number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清除所有编号</source>
        <translation>Clear all numbers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自适应剧本</source>
        <translation>Fit to scenario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>对应剧本武将编号700-849，然后1315+</source>
        <translation>Scenario officer numbers 700-849, then from 1315 on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>载入编号</source>
        <translation>Load numbers</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>载入前一次操作所设定的对应剧本武将编号</source>
        <translation>Loads the scenario officer numbers set for the last import</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>是否要清除所有编号？？？</source>
        <translation>Clear all numbers?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>导入选项</source>
        <translation>Import options</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Lorvane登录存档(editdata_pk.s13) (editdata_pk*.s13)</source>
        <translation>Lorvane registered-officer save, editdata_pk.s13 (editdata_pk*.s13)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>载入登陆武将存档失败，请确认是否被其他程序占用或正确的存档格式！！！</source>
        <translation>Loading the registered-officer save failed. Check that no other program is using it and that it is a valid save!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>是否要导入信息到剧本中？</source>
        <translation>Import the data into the scenario?</translation>
    </message>
</context>
<context>
    <name>trell::TfrmGenRecom</name>
    <message>
        <location filename="../src/gui/editors/uGenRecom.cpp" line="+40"/>
        <source>推荐武将</source>
        <translation>Recommended Officer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>武将：</source>
        <translation>Officer:</translation>
    </message>
</context>
<context>
    <name>trell::TfrmGeneral</name>
    <message>
        <location filename="../src/gui/editors/uGeneral.cpp" line="+31"/>
        <source>武将信息</source>
        <translation>Officer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>注：编号900以后的武将，要使用，先设定好“属性&quot;，并把&quot;无出仕官意图&quot;取消勾选。</source>
        <translation>Note: to use an officer numbered 900 or above, first set &quot;Attribute&quot; and untick &quot;Refuses service&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>基本信息</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>军团：</source>
        <translation>Corps:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所属：</source>
        <translation>Location:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>状态：</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>性别：</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>容貌：</source>
        <translation>Portrait:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>统率：</source>
        <translation>Leadership:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武力：</source>
        <translation>War:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>智力：</source>
        <translation>Intelligence:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>政治：</source>
        <translation>Politics:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>枪兵适性：</source>
        <translation>Spear aptitude:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>骑兵适性：</source>
        <translation>Cavalry aptitude:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>弓兵适性：</source>
        <translation>Archer aptitude:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>战法：</source>
        <translation>Tactic:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重臣特性：</source>
        <translation>Minister trait:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>传授特技：</source>
        <translation>Taught specialty:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>官爵：</source>
        <translation>Official post:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>原始忠诚：</source>
        <translation>Base loyalty:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>功绩：</source>
        <translation>Merit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出生年：</source>
        <translation>Birth year:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登场年：</source>
        <translation>Debut year:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>卒年：</source>
        <translation>Death year:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>开始仕官：</source>
        <translation>Serves from:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>伤病：</source>
        <translation>Injury:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>禁止仕官君主：</source>
        <translation>Refused ruler:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>属性：</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>俘虏天数：</source>
        <translation>Days captive:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无出仕意图</source>
        <translation>Refuses service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>要让武将，正常仕官，请取消勾选</source>
        <translation>Untick to let the officer serve as usual</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>模组：</source>
        <translation>Model:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>武器：</source>
        <translation>Weapon:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>语音：</source>
        <translation>Voice:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>威名：</source>
        <translation>Prestige:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>品级：</source>
        <translation>Grade:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>相性：</source>
        <translation>Compatibility:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>个性：</source>
        <translation>Personality:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>病死：</source>
        <translation>Dies of illness:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>嗜酒：</source>
        <translation>Drinking:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>物欲：</source>
        <translation>Greed:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>义理：</source>
        <translation>Duty:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>爱勇：</source>
        <translation>Values courage:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>爱才：</source>
        <translation>Values talent:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>义理实绩：</source>
        <translation>Duty record:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>爱勇实绩：</source>
        <translation>Courage record:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>爱才实绩：</source>
        <translation>Talent record:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>喜欢武具</source>
        <translation>Likes weapons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>喜欢书籍</source>
        <translation>Likes books</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>喜欢宝物</source>
        <translation>Likes treasures</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>隐藏属性</source>
        <translation>Hidden attributes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>当武将状态不是现役时，保存时所属军团、官爵、原始忠诚、功绩为空</source>
        <translation>When an officer is not in active service, clear corps, official post, base loyalty and merit on OK</translation>
    </message>
</context>
<context>
    <name>trell::TfrmGlobalInfo</name>
    <message>
        <location filename="../src/gui/editors/uGlobalInfo.cpp" line="+19"/>
        <source>全局信息</source>
        <translation>Global Info</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>基本信息</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>开始年：</source>
        <translation>Start year:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>开始月：</source>
        <translation>Start month:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>范围：%1</source>
        <translation>Range: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>汉帝：</source>
        <translation>Han emperor:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>lp4C：</source>
        <translation>lp4C:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp4E：</source>
        <translation>lp4E:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>游戏设定</source>
        <translation>Game settings</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>难易度：</source>
        <translation>Difficulty:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>寿命：</source>
        <translation>Lifespan:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>战死：</source>
        <translation>Death in battle:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>女性：</source>
        <translation>Women:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登场都市：</source>
        <translation>Debut city:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>历史事件：</source>
        <translation>Historical events:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>势力动向：</source>
        <translation>Force trends:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>史实</source>
        <translation>Historical</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>幻想</source>
        <translation>Fantasy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>幻想剧本：lp6,lp7,1p8为1。<byte value="xd"/>
史实剧本：lp6,lp7,1p8为0。<byte value="xd"/>
</source>
        <translation>Fantasy scenario: lp6, lp7, lp8 are 1.<byte value="xd"/>
Historical scenario: lp6, lp7, lp8 are 0.<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>剧本设定：</source>
        <translation>Scenario setting:</translation>
    </message>
</context>
<context>
    <name>trell::TfrmI_General</name>
    <message>
        <location filename="../src/gui/editors/uGeneral.cpp" line="+36"/>
        <source>武将信息</source>
        <translation>Officer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>基本信息</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>军团：</source>
        <translation>Corps:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所属：</source>
        <translation>Location:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>状态：</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>容貌：</source>
        <translation>Portrait:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>传授特技：</source>
        <translation>Taught specialty:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>威名：</source>
        <translation>Prestige:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>官爵：</source>
        <translation>Official post:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>原始忠诚：</source>
        <translation>Base loyalty:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>功绩：</source>
        <translation>Merit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>开始仕官：</source>
        <translation>Serves from:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>禁止仕官君主：</source>
        <translation>Refused ruler:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>义理实绩：</source>
        <translation>Duty record:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>爱勇实绩：</source>
        <translation>Courage record:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>爱才实绩：</source>
        <translation>Talent record:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>伤病：</source>
        <translation>Injury:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>俘虏天数：</source>
        <translation>Days captive:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无出仕意图</source>
        <translation>Refuses service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>要让武将，正常仕官，请取消勾选</source>
        <translation>Untick to let the officer serve as usual</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>人物关系</source>
        <translation>Relations</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>配偶：</source>
        <translation>Spouse:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>义兄：</source>
        <translation>Sworn brother:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>仇敌：</source>
        <translation>Enemy:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>配偶%1</source>
        <translation>Spouse %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>配偶1</source>
        <translation>Spouse 1</translation>
    </message>
</context>
<context>
    <name>trell::TfrmI_Items</name>
    <message>
        <location filename="../src/gui/editors/uI_Items.cpp" line="+13"/>
        <source>名品信息</source>
        <translation>Item</translation>
    </message>
</context>
<context>
    <name>trell::TfrmItems</name>
    <message>
        <location filename="../src/gui/editors/uItems.cpp" line="+20"/>
        <source>持有</source>
        <translation>Holder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>持有势力：</source>
        <translation>Holding force:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>持有武将：</source>
        <translation>Holder:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>原持有武将：</source>
        <translation>Former holder:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所在：</source>
        <translation>Location:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>状态：</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>名品信息</source>
        <translation>Item</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>名品属性</source>
        <translation>Item properties</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>种类：</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>分类：</source>
        <translation>Class:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp7：</source>
        <translation>lp7:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp8：</source>
        <translation>lp8:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>效果：</source>
        <translation>Effect:</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>上升值：</source>
        <translation>Bonus:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技：</source>
        <translation>Specialty:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>特技效果</source>
        <translation>Specialty effect</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>价值：</source>
        <translation>Value:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>价格：</source>
        <translation>Price:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CG：</source>
        <translation>CG:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>发现</source>
        <translation>Found</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>购买</source>
        <translation>Bought</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>奖赏</source>
        <translation>Reward</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>说明：lp7为武器模组，lp8为名马模组</source>
        <translation>Note: lp7 is the weapon model, lp8 the horse model</translation>
    </message>
</context>
<context>
    <name>trell::TfrmMSGFColor</name>
    <message>
        <location filename="../src/gui/tools/uMsgFColor.cpp" line="+61"/>
        <source>MSG部份颜色指令效果查看</source>
        <translation>MSG Colour Codes</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>颜色指令</source>
        <translation>Colour code</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>类似颜色</source>
        <translation>Similar colour</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>代码指令</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>定位</source>
        <translation>Find</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+29"/>
        <location line="+1"/>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>复制代码指令</source>
        <translation>Copy the code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>结尾符</source>
        <translation>End mark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制结尾符</source>
        <translation>Copy the end mark</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>效果</source>
        <translation>Effect</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>煮豆持作羹，
漉菽以为汁。
萁在釜下燃，
豆在釜中泣。
本是同根生，
相煎何太急？</source>
        <translation>Beans are boiled to make a broth,
the pulse is strained for juice.
The stalks burn beneath the pot,
the beans weep in the pot.
We grew from the same root,
why such haste to burn each other?</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>默认【演】、【史】完整指令</source>
        <translation>Full codes of the default 【演】 and 【史】 marks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>【演】字</source>
        <translation>【演】 mark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>【史】字</source>
        <translation>【史】 mark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制【演】字指令</source>
        <translation>Copy the 【演】 mark code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制【史】字指令</source>
        <translation>Copy the 【史】 mark code</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>【演】字：</source>
        <translation>【演】 mark:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>【史】字：</source>
        <translation>【史】 mark:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>列表字体颜色绘制</source>
        <translation>Draw the list in its colours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>注：所使用的颜色是用拾色器从游戏时拾取的，所以显示的颜色效果会跟游戏有差异化，仅供参考。</source>
        <translation>Note: the colours were picked from the running game with a colour picker, so they can look different from the game&apos;s; for reference only.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>（暂无）</source>
        <translation>(none yet)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>代码指令：</source>
        <translation>Code:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>结尾符：</source>
        <translation>End mark:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>论坛帖子：</source>
        <translation>Forum thread:</translation>
    </message>
</context>
<context>
    <name>trell::TfrmMinister</name>
    <message>
        <location filename="../src/gui/editors/uMinister.cpp" line="+14"/>
        <source>重臣特性</source>
        <translation>Minister Trait</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>种类：</source>
        <translation>Kind:</translation>
    </message>
</context>
<context>
    <name>trell::TfrmMonarchCmd</name>
    <message>
        <location filename="../src/gui/editors/uMonarchCmd.cpp" line="+19"/>
        <source>游戏内数值最高5点，相当于↑↑↑↑
游戏内数值实际效果有上限，修改值100
跟255在钱粮收入、俸禄上没差别。

lp5：君令前的小图标（钱币、铃铛等）
lp6：资金收入（商业6000时，1点使收入由11228升至12350）
lp7：军粮收入（农业5000时，1点使收入由15640升至17204）
lp8：文化成果
lp9：麾下功绩
lpA：麾下俸禄降低（俸禄支出7600时，1点节省1140）
lpB：怀柔效果
lpC：外交交涉率
lpD：内政下降
lpE：民心降低
lpF：训练成果
lp10：巡查
lp11：人口增加
lp12：军队士气下降（252时士气不再下降）
lp13：军队速度（机动50的轻枪兵由长安到潼关，5点快一天）
lp14：压制破坏
lp15：都市耐久（1点增加500）
lp16：伤兵恢复（伤兵10000时，10点使恢复由175升至393）</source>
        <translation>In the game a value shows at most 5 points, like ↑↑↑↑
The actual effect in the game is capped: a value of 100
makes no difference from 255 to funds and food income or salaries.

lp5: small icon before the command (coins, bell and so on)
lp6: funds income (at commerce 6000, 1 point raises the income from 11228 to 12350)
lp7: food income (at farming 5000, 1 point raises the income from 15640 to 17204)
lp8: culture results
lp9: merit of subordinates
lpA: lower salaries of subordinates (at 7600 salary spending, 1 point saves 1140)
lpB: appeasement effect
lpC: diplomacy success rate
lpD: domestic decline
lpE: public support decline
lpF: training results
lp10: patrol
lp11: population growth
lp12: army morale loss (at 252 morale no longer drops)
lp13: army speed (light spearmen of mobility 50 from Chang&apos;an to Tongguan: 5 points make them a day faster)
lp14: suppression damage
lp15: city durability (1 point adds 500)
lp16: wounded recovery (with 10000 wounded, 10 points raise the recovery from 175 to 393)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>君令</source>
        <translation>Monarch Command</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>君令参数</source>
        <translation>Monarch command parameters</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>君令表</source>
        <translation>Monarch command table</translation>
    </message>
</context>
<context>
    <name>trell::TfrmPass</name>
    <message>
        <location filename="../src/gui/editors/uPass.cpp" line="+14"/>
        <source>关隘</source>
        <translation>Pass</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>势力：</source>
        <translation>Force:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>耐久：</source>
        <translation>Durability:</translation>
    </message>
</context>
<context>
    <name>trell::TfrmPowColor</name>
    <message>
        <location filename="../src/gui/editors/uPowColor.cpp" line="+59"/>
        <source>势力色</source>
        <translation>Force Colour</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>红：</source>
        <translation>Red:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绿：</source>
        <translation>Green:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>蓝：</source>
        <translation>Blue:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+33"/>
        <source>获取颜色</source>
        <translation>Pick colour</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>势力色【%1】</source>
        <translation>Force Colour [%1]</translation>
    </message>
</context>
<context>
    <name>trell::TfrmPower</name>
    <message>
        <location filename="../src/gui/editors/uPower.cpp" line="+66"/>
        <source>势力信息</source>
        <translation>Force</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>基本信息</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>外交相关</source>
        <translation>Diplomacy</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>君主：</source>
        <translation>Ruler:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军师重臣：</source>
        <translation>Strategist minister:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>内政重臣：</source>
        <translation>Administration minister:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军事重臣：</source>
        <translation>Military minister:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>范围：%1</source>
        <translation>Range: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>势力色</source>
        <translation>Force colour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>势力色样本</source>
        <translation>Force colour sample</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>势力色：</source>
        <translation>Force colour:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>史实国号：</source>
        <translation>Historical country:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>国号：</source>
        <translation>Country name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp101：</source>
        <translation>lp101:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp102：</source>
        <translation>lp102:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp103：</source>
        <translation>lp103:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>攻略城市：</source>
        <translation>Target cities:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>攻略城市</source>
        <translation>Target cities</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>城市%1</source>
        <translation>City %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1：%2</source>
        <comment>a target city: its id and its name</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>提示信息</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>lp101：势力方针</source>
        <translation>lp101: force policy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lp102：攻略方针</source>
        <translation>lp102: conquest policy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lp103：目标势力</source>
        <translation>lp103: target force</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>请求与时效</source>
        <translation>Requests and durations</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>请求方：</source>
        <translation>Requester:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请求攻击：</source>
        <translation>Requested attack:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请求防守：</source>
        <translation>Requested defence:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请求剩余月：</source>
        <translation>Request months left:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>恶行时效：</source>
        <translation>Misdeed months left:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>外交解禁：</source>
        <translation>Diplomacy ban months:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>联合（lpF9）</source>
        <translation>Coalition (lpF9)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>同盟剩余月</source>
        <translation>Alliance months left</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>同盟势力%1</source>
        <translation>Allied force %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>同盟剩余月%1</source>
        <translation>Alliance months left %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>停战剩余月</source>
        <translation>Truce months left</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>停战势力%1</source>
        <translation>Truce force %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>停战剩余月%1</source>
        <translation>Truce months left %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>借出恩义</source>
        <translation>Favours lent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>借出恩义势力%1</source>
        <translation>Favour force %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>借出恩义%1</source>
        <translation>Favours lent %1</translation>
    </message>
</context>
<context>
    <name>trell::TfrmPrestige</name>
    <message>
        <location filename="../src/gui/editors/uPrestige.cpp" line="+30"/>
        <source>威名</source>
        <translation>Prestige</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>威名条件</source>
        <translation>Title requirements</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>LV：</source>
        <translation>LV:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>系统：</source>
        <translation>Line:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>必要威名：</source>
        <translation>Required prestige:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>必要名声：</source>
        <translation>Required fame:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>范围：0-4294967295，空为无条件</source>
        <translation>Range: 0-4294967295, empty for no condition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>条件%1：</source>
        <translation>Condition %1:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>固有武将</source>
        <translation>Inherent officers</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>固有%1</source>
        <translation>Inherent %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>固有：</source>
        <translation>Inherent:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>战术与君令</source>
        <translation>Tacticals and monarch command</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>战术%1</source>
        <translation>Tactical %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>战术：</source>
        <translation>Tactical:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>君令：</source>
        <translation>Monarch command:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>其他参数</source>
        <translation>Other parameters</translation>
    </message>
</context>
<context>
    <name>trell::TfrmRunScript</name>
    <message>
        <location filename="../src/gui/tools/uRunScript.cpp" line="+43"/>
        <source>Lua 脚本 (*.lua);;所有文件 (*)</source>
        <translation>Lua scripts (*.lua);;All files (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <location line="+221"/>
        <source>运行脚本</source>
        <translation>Run Script</translation>
    </message>
    <message>
        <location line="-217"/>
        <source>最近的脚本</source>
        <translation>Recent scripts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>打开…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>最近的脚本：</source>
        <translation>Recent scripts:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>脚本</source>
        <translation>Script</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>-- 例：一号势力的武将武力 +5，最多 100
for _, r in ipairs(scenario.list(&quot;lvGeneral&quot;)) do
    if r.Corps == 1 then r.InitForce = math.min(r.InitForce + 5, 100) end
end</source>
        <translation>-- Example: the officers of force 1 get +5 war, at most 100
for _, r in ipairs(scenario.list(&quot;lvGeneral&quot;)) do
    if r.Corps == 1 then r.InitForce = math.min(r.InitForce + 5, 100) end
end</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>指令上限（百万）</source>
        <translation>Instruction limit (millions)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>不限</source>
        <translation>No limit</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>时间上限（秒）</source>
        <translation>Time limit (seconds)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>指令上限（百万）：</source>
        <translation>Instruction limit (millions):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>时间上限（秒）：</source>
        <translation>Time limit (seconds):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>试运行</source>
        <translation>Dry Run</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>在剧本的副本上运行，列出脚本将修改的字段，不改动剧本（F5）</source>
        <translation>Runs on a copy of the scenario and lists the fields the script would change; the scenario is not changed (F5)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>运行脚本：全部修改是一次可撤销的命令；脚本出错时什么也不改（Ctrl+Enter）</source>
        <translation>Runs the script: all its changes are one command that can be undone; a script that fails changes nothing (Ctrl+Enter)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>将修改的字段</source>
        <translation>Fields that would change</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>列表</source>
        <translation>List</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>编号</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>当前值</source>
        <translation>Current</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新值</source>
        <translation>New</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>（选择一个脚本）</source>
        <translation>(choose a script)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>文件太大（超过 %1 MiB）</source>
        <translation>The file is too large (more than %1 MiB)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法读取脚本 %1：%2</source>
        <translation>Cannot read the script %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+40"/>
        <source>运行脚本 - %1</source>
        <translation>Run Script - %1</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+39"/>
        <source>未命名.lua</source>
        <translation>untitled.lua</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>打开脚本</source>
        <translation>Open Script</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>无法保存脚本 %1：%2</source>
        <translation>Cannot save the script %1: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>保存脚本</source>
        <translation>Save Script</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>试运行脚本</source>
        <translation>Dry Run of the Script</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>脚本出错，剧本没有改动：%1</source>
        <translation>The script failed; the scenario is unchanged: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>已运行：修改了 %1 个字段（可用“撤销”取消）</source>
        <translation>Done: %1 fields changed (“Undo” takes them back)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已运行：没有字段改变</source>
        <translation>Done: no field changed</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>试运行：没有字段会改变</source>
        <translation>Dry run: no field would change</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>试运行：将修改 %1 个字段（剧本未改动）</source>
        <translation>Dry run: %1 fields would change (the scenario is unchanged)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>（列出前 %1 个）</source>
        <translation>(the first %1 listed)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>脚本尚未保存，是否关闭？</source>
        <translation>The script is not saved. Close anyway?</translation>
    </message>
</context>
<context>
    <name>trell::TfrmSecnImport</name>
    <message>
        <location filename="../src/gui/import/uSecnImport.cpp" line="+60"/>
        <location line="+1"/>
        <source>导入剧本数据</source>
        <translation>Import Scenario Data</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>选择剧本文件：</source>
        <translation>Scenario file:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选择剧本文件</source>
        <translation>Scenario file</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+174"/>
        <source>选择要导入的剧本文件</source>
        <translation>Choose the scenario file to import</translation>
    </message>
    <message>
        <location line="-169"/>
        <source>剧本类型</source>
        <translation>Scenario kind</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>说明：要导入信息勾选对应页面的导入选项，区间设定对应相关信息的编号，0为第一个</source>
        <translation>Note: tick the boxes of the data to import; a range gives the numbers of the records, 0 being the first</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不控制是否导入数据的操作，具体导入细则按上面选框的设定</source>
        <translation>Does not itself decide what is imported: the boxes above do</translation>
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
    <message>
        <location line="+62"/>
        <source>从</source>
        <translation>From</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>到</source>
        <translation>To</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>从：</source>
        <translation>From:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>到：</source>
        <translation>To:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Lorvane剧本文件 (*.s13 *.S13)</source>
        <translation>Lorvane scenario files (*.s13 *.S13)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>读取剧本文件</source>
        <translation>Reading the scenario file</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>范围：0-%1</source>
        <translation>Range: 0-%1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>导入的剧本文件不存在或异常，不能导入！</source>
        <translation>The scenario file to import does not exist or is damaged; nothing can be imported!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>是否要导入信息到剧本中？</source>
        <translation>Import the data into the scenario?</translation>
    </message>
</context>
<context>
    <name>trell::TfrmTactic</name>
    <message>
        <location filename="../src/gui/editors/uTactic.cpp" line="+64"/>
        <source>战法信息</source>
        <translation>Tactic</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>指挥：</source>
        <translation>Command:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>效果时间：</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>效果范围：</source>
        <translation>Effect range:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>目标范围：</source>
        <translation>Target range:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>攻击：</source>
        <translation>Attack:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>破坏：</source>
        <translation>Destruction:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>防御：</source>
        <translation>Defence:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>机动：</source>
        <translation>Mobility:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>射程：</source>
        <translation>Range:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>兵力：</source>
        <translation>Troops:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>士气：</source>
        <translation>Morale:</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+4"/>
        <source>提示信息</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>复制模板</source>
        <translation>Copy a template</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>套取</source>
        <translation>Apply template</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>复制现有战法编号参数</source>
        <translation>Copy the parameters of a tactic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>勾选则默认参数做为模板，否则使用当前剧本中所使用的参数做为模板</source>
        <translation>Ticked: the default parameters are the template; otherwise the open scenario&apos;s parameters are</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>定位</source>
        <translation>Go to</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>模板：</source>
        <translation>Template:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>模板编号：</source>
        <translation>Template number:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>套取说明：勾选则默认参数做为模板，否则使用当前剧本中所使用的参数做为模板</source>
        <translation>Apply template: with Default ticked the default parameters are the template, otherwise the open scenario&apos;s parameters are</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>战法表</source>
        <translation>Tactic table</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>战法名称%1</source>
        <translation>Tactic %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>读取默认战法参数失败，“DataRes\默认参数模板.S13”文件不存在或格式有误！！！</source>
        <translation>Reading the default tactic parameters failed: the file “DataRes\默认参数模板.S13” does not exist or has a wrong format!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>默认参数模板只有%1个战法，没有模板编号%2的参数，未复制任何参数！！！</source>
        <translation>The default parameter template holds only %1 tactics and none with template number %2; nothing was copied!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>套取复制参数完成！！！</source>
        <translation>Template parameters copied!</translation>
    </message>
</context>
<context>
    <name>trell::TfrmTactical</name>
    <message>
        <location filename="../src/gui/editors/uTactical.cpp" line="+20"/>
        <source>lp6：不知

lp7、lp8、lp9、lpA：战术效果，255为无效果
1：兵力减少（每个阶段都减少，按比例，17000兵第一阶段减9999）
2：伤兵恢复
3：士气回复
4：士气减少（每个阶段减1点）
5：攻击士气
6：指挥
9：伏兵效果
10：挖隧道
11：毒化
12：崎岖地形移动（测试无效果，可用17代替）
13：挑唆
14：攻击时兵力回复
15：攻击
16：防御
17：速度
18：夹击
19：射程
20：部队面积增加（测试无效果）
21：士气上升（当地征兵战术）
22：兵力减少且变成伤兵
23：奇袭效果
24：资金减少
25：必要指挥减少
26：指挥上限下降
27：不可移动
28：兵力减少（无伤兵）
29：伤兵回复（当地征兵战术）
30：士气减少
12、20、23测试无效果，21、29也看不出效果；26、27、30只能单独使用，例如lp7为27，lp8、lp9、lpA为255。

lp8E、lp8F、lp90、lp91：效果对象，依次对应lp7、lp8、lp9、lpA
1：友
2：敌
4：阵
6：隧道战术指定点效果

效果：战术图标样式
lp94：战术释放时间。720是游戏内3秒</source>
        <translation>lp6: unknown

lp7, lp8, lp9, lpA: tactical effects, 255 for no effect
1: troops decrease (in every stage, proportionally; 17000 troops lose 9999 in the first stage)
2: wounded recover
3: morale recovers
4: morale decreases (1 point per stage)
5: attack morale
6: command
9: ambush effect
10: dig a tunnel
11: poison
12: move over rough terrain (no effect in tests; use 17 instead)
13: provoke
14: troops recover when attacking
15: attack
16: defence
17: speed
18: pincer attack
19: range
20: unit area grows (no effect in tests)
21: morale rises (local conscription tactical)
22: troops decrease and become wounded
23: surprise attack effect
24: funds decrease
25: required command decreases
26: command cap drops
27: cannot move
28: troops decrease (no wounded)
29: wounded recover (local conscription tactical)
30: morale decreases
12, 20 and 23 had no effect in tests, nor do 21 and 29 show one; 26, 27 and 30 work only alone, for example lp7 27 with lp8, lp9 and lpA 255.

lp8E, lp8F, lp90, lp91: whom the effects of lp7, lp8, lp9, lpA reach, in that order
1: own side
2: enemy
4: formation
6: the point a tunnel tactical chose

Effect: style of the tactical icon
lp94: release time of the tactical; 720 is 3 seconds in the game</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>战术</source>
        <translation>Tactical</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>战术参数</source>
        <translation>Tactical parameters</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>战术力：</source>
        <translation>Tactical power:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>地形：</source>
        <translation>Terrain:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>效果：</source>
        <translation>Effect:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>范围：0-65534</source>
        <translation>Range: 0-65534</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp94：</source>
        <translation>lp94:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>战术表</source>
        <translation>Tactical table</translation>
    </message>
</context>
<context>
    <name>trell::TfrmTribe</name>
    <message>
        <location filename="../src/gui/editors/uTribe.cpp" line="+23"/>
        <source>部落</source>
        <translation>Tribe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>lp6：</source>
        <translation>lp6:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lp6关联的部落效果</source>
        <translation>The tribe effect lp6 links to</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>lp8：</source>
        <translation>lp8:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>邻近都市%1</source>
        <translation>Neighbour %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>从属率%1</source>
        <translation>Subordination rate %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>邻近都市：</source>
        <translation>Neighbour:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>从属率：</source>
        <translation>Subordination rate:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>从属都市：</source>
        <translation>Subordinate city:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>lp12（已探索否，勾选表示已探索出来）</source>
        <translation>lp12 (explored: ticked when the tribe has been found)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>注：新部落编号是147开始，游戏地图没有位置显示，可以绑定兵种等部落效果</source>
        <translation>Note: new tribes are numbered from 147; they have no place on the game map, but can bind tribe effects such as troop types</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注：新部落编号147-299，一个城市不易绑定过多的部落，容易引起游戏跳出，请慎重使用。</source>
        <translation>Note: new tribes are numbered 147-299. Do not bind too many tribes to one city: it easily makes the game crash. Use with care.</translation>
    </message>
</context>
<context>
    <name>trell::TfrmTribeType</name>
    <message>
        <location filename="../src/gui/editors/uTribeType.cpp" line="+32"/>
        <source>商业</source>
        <translation>Commerce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>农业</source>
        <translation>Agriculture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>兵科人口</source>
        <translation>Troop population</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>兵科绑定</source>
        <translation>Troop binding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>士气</source>
        <translation>Morale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>指挥</source>
        <translation>Command</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>部落效果</source>
        <translation>Tribe Effect</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>部落效果参数</source>
        <translation>Tribe effect parameters</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>lp10：</source>
        <translation>lp10:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>套取模板复制参数完成！！！</source>
        <translation>Template parameters copied!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>lp5：不同效果类型<byte value="xd"/>
lp6：显示图标个数<byte value="xd"/>
lp8：效果值<byte value="xd"/>
lpC：<byte value="xd"/>
lp10：绑定兵种</source>
        <translation>lp5: effect kind<byte value="xd"/>
lp6: number of icons shown<byte value="xd"/>
lp8: effect value<byte value="xd"/>
lpC:<byte value="xd"/>
lp10: bound troop type</translation>
    </message>
</context>
<context>
    <name>trell::TfrmWarScene</name>
    <message>
        <location filename="../src/gui/editors/uWarScene.cpp" line="+81"/>
        <source>战场信息</source>
        <translation>Battlefield</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>范围：%1</source>
        <translation>Range: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>守城兵器位置</source>
        <translation>Defence weapon positions</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>范围：%1-%2</source>
        <translation>Range: %1-%2</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+4"/>
        <source>提示信息</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>注：lp14,lp18,lp1C,lp20,lp24会自动转换为对应的x,y坐标值，<byte value="xd"/>
x,y坐标值修改时也会转换为对应的值</source>
        <translation>Note: lp14, lp18, lp1C, lp20, lp24 are converted into their x, y coordinates automatically;<byte value="xd"/>
changing x or y converts them back as well</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>战场表</source>
        <translation>Battlefield table</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全部表</source>
        <translation>All tables</translation>
    </message>
</context>
</TS>
