<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BushouImport</name>
    <message>
        <location filename="../src/core/import/bushou_import.cpp" line="+16"/>
        <source>武将四维</source>
        <translation>Officer stats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>兵科</source>
        <translation>Troop aptitudes</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/core/import/bushou_save.cpp" line="+28"/>
        <source>战法</source>
        <translation>Tactic</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/core/import/bushou_save.cpp" line="+1"/>
        <source>重臣特性</source>
        <translation>Minister trait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技</source>
        <translation>Specialty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>血缘、父亲、母亲</source>
        <translation>Bloodline, father, mother</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>配偶、义兄、仇敌</source>
        <translation>Spouse, sworn brother, enemy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CG、品级、语音、武器</source>
        <translation>Portrait, grade, voice, weapon</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/core/import/bushou_save.cpp" line="+9"/>
        <source>威名</source>
        <translation>Prestige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>其他参数项</source>
        <translation>Other values</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/core/import/bushou_save.cpp" line="-10"/>
        <source>传授特技</source>
        <translation>Taught specialty</translation>
    </message>
    <message>
        <location filename="../src/core/import/bushou_save.cpp" line="-8"/>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>剧本武将编号</source>
        <translation>Scenario officer ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将</source>
        <translation>Officer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>容貌</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>武器</source>
        <translation>Weapon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>语音</source>
        <translation>Voice</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>生年</source>
        <translation>Born</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>卒年</source>
        <translation>Died</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>统率</source>
        <translation>Leadership</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武力</source>
        <translation>War</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>智力</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>政治</source>
        <translation>Politics</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>枪兵适性</source>
        <translation>Spear aptitude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>骑兵适性</source>
        <translation>Cavalry aptitude</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>弓兵适性</source>
        <translation>Archer aptitude</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>血缘</source>
        <translation>Bloodline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>父亲</source>
        <translation>Father</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>母亲</source>
        <translation>Mother</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>配偶</source>
        <translation>Spouse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>义兄</source>
        <translation>Sworn brother</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>仇敌</source>
        <translation>Enemy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>个性</source>
        <translation>Personality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>喜欢武具</source>
        <translation>Likes weapons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>喜欢书籍</source>
        <translation>Likes books</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>喜欢宝物</source>
        <translation>Likes treasures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>嗜酒</source>
        <translation>Drinking</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>物欲</source>
        <translation>Greed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>义理</source>
        <translation>Duty</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>爱勇</source>
        <translation>Values valour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>爱才</source>
        <translation>Values talent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>相性</source>
        <translation>Compatibility</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>品级</source>
        <translation>Grade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>其他2</source>
        <translation>Other 2</translation>
    </message>
</context>
<context>
    <name>CellEdit</name>
    <message>
        <location filename="../src/core/table/cell_edit.cpp" line="+26"/>
        <source>编号是记录的位置，不能修改</source>
        <translation>The ID is the record&apos;s position and cannot be changed</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>名称来自名称列表，只读</source>
        <translation>The name comes from the name list; read-only</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>此列由其他字段得出，只读；双击在对话框中修改</source>
        <translation>This column is derived from other fields and is read-only; double-click to edit in the dialog</translation>
    </message>
    <message>
        <location line="+305"/>
        <location line="+40"/>
        <source>没有编号为 %1 的记录</source>
        <translation>There is no record with ID %1</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+91"/>
        <source>%1 超出范围 %2～%3</source>
        <translation>%1 is out of range %2–%3</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>%1 不是 0 或 1</source>
        <translation>%1 is not 0 or 1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 不是可选的值</source>
        <translation>%1 is not one of the choices</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>不能为空</source>
        <translation>Cannot be empty</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>“%1”不是数字</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>“%1”不是 %2 或 %3</source>
        <translation>“%1” is not %2 or %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>未知的名称“%1”</source>
        <translation>Unknown name “%1”</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>名称“%1”有歧义（可以是 %2）</source>
        <translation>The name “%1” is ambiguous (it can be %2)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>第 %1 行第 %2 列：%3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>第 %1 行第 %2 列（%3）：%4</source>
        <translation>Row %1, column %2 (%3): %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>……另有 %1 处错误</source>
        <translation>… and %1 more errors</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>超出列表的最后一行</source>
        <translation>Beyond the last row of the list</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>超出列表的最后一列</source>
        <translation>Beyond the last column of the list</translation>
    </message>
</context>
<context>
    <name>CityMap</name>
    <message>
        <location filename="../src/core/graph/city_graph.cpp" line="+18"/>
        <source>人口</source>
        <translation>Population</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>兵役人口</source>
        <translation>Draftable population</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>资金</source>
        <translation>Gold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军粮</source>
        <translation>Food</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>最大耐久</source>
        <translation>Max durability</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>民心</source>
        <translation>Public support</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <source>文化</source>
        <translation>Culture</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/render/city_map.cpp" line="+22"/>
        <source>无势力</source>
        <translation>No force</translation>
    </message>
    <message>
        <location filename="../src/render/city_map.cpp" line="-3"/>
        <source>势力</source>
        <translation>Forces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>州</source>
        <translation>Provinces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>地方</source>
        <translation>Regions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1（%2城）</source>
        <translation>%1 (cities: %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>节点大小：%1</source>
        <translation>Node size: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>州都</source>
        <translation>Provincial seat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>单向邻接</source>
        <translation>One-sided link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>邻接</source>
        <translation>Neighbour link</translation>
    </message>
</context>
<context>
    <name>CityRep</name>
    <message>
        <location filename="../src/core/ops/city_rep.cpp" line="+96"/>
        <source>所属于城市不能为空，或指定为无！！！</source>
        <translation>Both cities must be chosen, and neither may be None!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同一个所属城市不能进行对调操作！！！</source>
        <translation>A city cannot be swapped with itself!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>是否要对源城市【%1：%2】与目标城市【%3：%4】2个城市的所有武将进行城市对调？<byte value="xd"/>城市信息会同步更新</source>
        <translation>Swap all officers of source city [%1: %2] and target city [%3: %4]?<byte value="xd"/>The cities&apos; records are updated with them.</translation>
    </message>
</context>
<context>
    <name>Codes</name>
    <message>
        <location filename="../src/core/text/code_tables.cpp" line="+10"/>
        <source>枪兵</source>
        <translation>Spearmen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>骑兵</source>
        <translation>Cavalry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>弓兵</source>
        <translation>Archers</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+44"/>
        <source>兵器</source>
        <translation>Siege</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>船舰</source>
        <translation>Ships</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>守城兵器</source>
        <translation>Defence engines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>兵击上升</source>
        <translation>Troop attack up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>士气恢复</source>
        <translation>Morale recovery</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>敌方士气减少</source>
        <translation>Enemy morale down</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>名马</source>
        <translation>Horse</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+57"/>
        <source>剑</source>
        <translation>Sword</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+56"/>
        <source>刀</source>
        <translation>Blade</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>大刀</source>
        <translation>Great blade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>矛</source>
        <translation>Pike</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+58"/>
        <source>戟</source>
        <translation>Halberd</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+55"/>
        <source>斧</source>
        <translation>Axe</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>鞭</source>
        <translation>Whip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打击</source>
        <translation>Bludgeon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>暗器</source>
        <translation>Hidden weapon</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+56"/>
        <source>弓</source>
        <translation>Bow</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>兵书</source>
        <translation>Military book</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>政书</source>
        <translation>Politics book</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>史书</source>
        <translation>History book</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>经书</source>
        <translation>Classic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>论文</source>
        <translation>Essay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>医书</source>
        <translation>Medical book</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>奇书</source>
        <translation>Rare book</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>地图</source>
        <translation>Map</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>装饰</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>宝物</source>
        <translation>Treasure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>药</source>
        <translation>Medicine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>酒</source>
        <translation>Wine</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+34"/>
        <source>特殊</source>
        <translation>Special</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>统率</source>
        <translation>Leadership</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>武力</source>
        <translation>War</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>智力</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>政治</source>
        <translation>Politics</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确实撤退</source>
        <translation>Safe retreat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>延长寿命</source>
        <translation>Longer life</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>存在感</source>
        <translation>Presence</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>未登场</source>
        <translation>Not yet appeared</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>登场</source>
        <translation>Appeared</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>保护</source>
        <translation>Protected</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0-剑</source>
        <translation>0-Sword</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1-刀</source>
        <translation>1-Blade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2-斧</source>
        <translation>2-Axe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3-蛇矛</source>
        <translation>3-Serpent spear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-枪</source>
        <translation>4-Spear</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5-矛</source>
        <translation>5-Pike</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6-大刀</source>
        <translation>6-Great blade</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7-戟</source>
        <translation>7-Halberd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8-方天戟</source>
        <translation>8-Sky piercer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0-大宛马</source>
        <translation>0-Ferghana horse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1-果下马</source>
        <translation>1-Pony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2-白马</source>
        <translation>2-White horse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3-凉州马</source>
        <translation>3-Liangzhou horse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-匈奴马</source>
        <translation>4-Xiongnu horse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5-黑色马</source>
        <translation>5-Black horse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6-的卢</source>
        <translation>6-Dilu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7-赤兔马</source>
        <translation>7-Red Hare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>255-默认</source>
        <translation>255-Default</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>商业</source>
        <translation>Commerce</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>农业</source>
        <translation>Agriculture</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>文化</source>
        <translation>Culture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>训练</source>
        <translation>Training</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>巡察</source>
        <translation>Patrol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>驳倒</source>
        <translation>Refute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>交涉</source>
        <translation>Negotiation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>口才</source>
        <translation>Eloquence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>人德</source>
        <translation>Virtue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>威风</source>
        <translation>Awe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>神速</source>
        <translation>Godspeed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>奋战</source>
        <translation>Valour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>连战</source>
        <translation>Chain battle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>攻城</source>
        <translation>Siege assault</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>坚守</source>
        <translation>Stronghold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>水练</source>
        <translation>Naval</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>单挑</source>
        <translation>Duel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>豪杰</source>
        <translation>Hero</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>鬼谋</source>
        <translation>Mastermind</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>未发现</source>
        <translation>Undiscovered</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在野</source>
        <translation>Free</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>现役</source>
        <translation>Serving</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>俘虏</source>
        <translation>Captive</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>死亡</source>
        <translation>Dead</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>事件</source>
        <translation>Event</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>史实男性</source>
        <translation>Historical male</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>史实女性</source>
        <translation>Historical female</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>中立女性</source>
        <translation>Neutral female</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>异民族固有</source>
        <translation>Tribal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登录武将</source>
        <translation>Registered officer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>古代武将</source>
        <translation>Ancient officer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>架空武将</source>
        <translation>Fictional officer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>通用武将</source>
        <translation>Generic officer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>交流人物</source>
        <translation>Contact person</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>事件人物</source>
        <translation>Event person</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无视</source>
        <translation>Ignores</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>轻视</source>
        <translation>Slights</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+77"/>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>重视</source>
        <translation>Values</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>最重视</source>
        <translation>Values most</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>蛇矛</source>
        <translation>Serpent spear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>枪</source>
        <translation>Spear</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>长枪</source>
        <translation>Long spear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>偃月刀</source>
        <translation>Crescent blade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>方天戟</source>
        <translation>Sky piercer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>羽扇</source>
        <translation>Feather fan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>年轻男</source>
        <translation>Young man</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>勇将男</source>
        <translation>Brave man</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>粗鲁男</source>
        <translation>Rough man</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>豪快男</source>
        <translation>Bold man</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>老将男</source>
        <translation>Veteran man</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>普通男</source>
        <translation>Ordinary man</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>礼节男</source>
        <translation>Courteous man</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>策士男</source>
        <translation>Schemer man</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>能吏男</source>
        <translation>Official man</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>狡猾男</source>
        <translation>Sly man</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>普通女</source>
        <translation>Ordinary woman</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>贤明女</source>
        <translation>Wise woman</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>勇敢女</source>
        <translation>Brave woman</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>妖艳女</source>
        <translation>Seductive woman</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>刘备</source>
        <translation>Liu Bei</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+19"/>
        <source>关羽</source>
        <translation>Guan Yu</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+19"/>
        <source>张飞</source>
        <translation>Zhang Fei</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+21"/>
        <source>曹操</source>
        <translation>Cao Cao</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>孙坚</source>
        <translation>Sun Jian</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>孙策</source>
        <translation>Sun Ce</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>孙权</source>
        <translation>Sun Quan</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+15"/>
        <source>诸葛亮</source>
        <translation>Zhuge Liang</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+20"/>
        <source>吕布</source>
        <translation>Lü Bu</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+17"/>
        <source>赵云</source>
        <translation>Zhao Yun</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+21"/>
        <source>张辽</source>
        <translation>Zhang Liao</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+24"/>
        <source>马超</source>
        <translation>Ma Chao</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+21"/>
        <source>周瑜</source>
        <translation>Zhou Yu</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>陆逊</source>
        <translation>Lu Xun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>姜维</source>
        <translation>Jiang Wei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>徐庶</source>
        <translation>Xu Shu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>郭嘉</source>
        <translation>Guo Jia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>司马懿</source>
        <translation>Sima Yi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>夏侯惇</source>
        <translation>Xiahou Dun</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>甘宁</source>
        <translation>Gan Ning</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>庞统</source>
        <translation>Pang Tong</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>贾诩</source>
        <translation>Jia Xu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>魏延</source>
        <translation>Wei Yan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>袁绍</source>
        <translation>Yuan Shao</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>张角</source>
        <translation>Zhang Jiao</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>董卓</source>
        <translation>Dong Zhuo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>许褚</source>
        <translation>Xu Chu</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>典韦</source>
        <translation>Dian Wei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>徐晃</source>
        <translation>Xu Huang</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>通用文官</source>
        <translation>Generic civil official</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>通用武官</source>
        <translation>Generic military officer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>士兵</source>
        <translation>Soldier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>单子</source>
        <translation>Chanyu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>传令</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>黄忠</source>
        <translation>Huang Zhong</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>徐晃红袍胡子</source>
        <translation>Xu Huang, red robe and beard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>太史慈</source>
        <translation>Taishi Ci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>貂蝉</source>
        <translation>Diaochan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>孙尚香</source>
        <translation>Sun Shangxiang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>夏侯惇（独眼）</source>
        <translation>Xiahou Dun (one eye)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>夏侯惇标准胡子将</source>
        <translation>Xiahou Dun-style bearded general</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>帝王胡子</source>
        <translation>Bearded emperor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>君主短胡子</source>
        <translation>Ruler, short beard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>女君主</source>
        <translation>Female ruler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>牛角胡子大将</source>
        <translation>Horned-beard general</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>牛角小胡子普通将</source>
        <translation>Horned small-beard officer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>标准男青年武将</source>
        <translation>Young male officer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>标准女青年武将</source>
        <translation>Young female officer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>中老年大将短披风</source>
        <translation>Older general, short cape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>类庞德武将头巾帽</source>
        <translation>Pang De-style officer, headscarf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>老将</source>
        <translation>Veteran general</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>年轻文官</source>
        <translation>Young civil official</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>金冠胡子文武兼备</source>
        <translation>Gold crown, beard, civil and military</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文官短须</source>
        <translation>Civil official, short beard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>男装女书生武将</source>
        <translation>Woman scholar in men&apos;s clothes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>黑衣关羽帽胡子武将</source>
        <translation>Black robe, Guan Yu hat and beard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>黑衣刘备短须文官</source>
        <translation>Black robe, Liu Bei style, short beard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>老文官无须</source>
        <translation>Old civil official, no beard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>南蛮胡子</source>
        <translation>Nanman, beard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>（默认模组）</source>
        <translation>(default model)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小心</source>
        <translation>Cautious</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>冷静</source>
        <translation>Calm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>大胆</source>
        <translation>Bold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>莽撞</source>
        <translation>Reckless</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文官</source>
        <translation>Civil</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+44"/>
        <source>武官</source>
        <translation>Military</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>无欲</source>
        <translation>Unselfish</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>贪心</source>
        <translation>Greedy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>健康</source>
        <translation>Healthy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>生病</source>
        <translation>Ill</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>负伤</source>
        <translation>Wounded</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+30"/>
        <source>河北</source>
        <translation>Hebei</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+30"/>
        <source>中原</source>
        <translation>Central Plains</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+30"/>
        <source>西北</source>
        <translation>Northwest</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+30"/>
        <source>巴蜀</source>
        <translation>Bashu</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>荊楚</source>
        <translation>Jingchu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>吳越</source>
        <translation>Wuyue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>幽州</source>
        <translation>You</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>冀州</source>
        <translation>Ji</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>并州</source>
        <translation>Bing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>青州</source>
        <translation>Qing</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>徐州</source>
        <translation>Xu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>兖州</source>
        <translation>Yan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>豫州</source>
        <translation>Yu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>司隶</source>
        <translation>Sili</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>雍州</source>
        <translation>Yong</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>凉州</source>
        <translation>Liang</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>益州</source>
        <translation>Yi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>荆州</source>
        <translation>Jing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>扬州</source>
        <translation>Yang</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>交州</source>
        <translation>Jiao</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>废墟</source>
        <translation>Ruins</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>市场</source>
        <translation>Market</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>饭店</source>
        <translation>Inn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>大商家</source>
        <translation>Merchant house</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>游戏场</source>
        <translation>Playhouse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>交易所</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>酿造所</source>
        <translation>Brewery</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>铸造所</source>
        <translation>Foundry</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>农地</source>
        <translation>Farmland</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>果树园</source>
        <translation>Orchard</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>大农家</source>
        <translation>Great farm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>养鸡场</source>
        <translation>Poultry farm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>蓄水池</source>
        <translation>Reservoir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>谷仓</source>
        <translation>Granary</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>品种改良所</source>
        <translation>Breeding farm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>学舍</source>
        <translation>School</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>清谈所</source>
        <translation>Salon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>儒学所</source>
        <translation>Confucian hall</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>算术所</source>
        <translation>Maths school</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>医学所</source>
        <translation>Medical school</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>天文台</source>
        <translation>Observatory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>太学</source>
        <translation>Grand academy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>兵营</source>
        <translation>Barracks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>行军训练所</source>
        <translation>March training</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>战斗训练所</source>
        <translation>Combat training</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>枪兵训练所</source>
        <translation>Spear training</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>骑兵训练所</source>
        <translation>Cavalry training</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>弓兵训练所</source>
        <translation>Archery training</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>特殊训练所</source>
        <translation>Special training</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>设施名称28</source>
        <translation>Facility 28</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>设施名称29</source>
        <translation>Facility 29</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>讨伐盗贼</source>
        <translation>Bandit hunt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>讨伐盗贼首领</source>
        <translation>Bandit chief hunt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>讨伐盗贼王</source>
        <translation>Bandit king hunt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>讨伐盗贼失败</source>
        <translation>Bandit hunt failed</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>荆楚</source>
        <translation>Jingchu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>吴越</source>
        <translation>Wuyue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>南蛮</source>
        <translation>Nanman</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>将军</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>军师</source>
        <translation>Strategist</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>官吏</source>
        <translation>Official</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>侠客</source>
        <translation>Knight-errant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>商人</source>
        <translation>Merchant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>平地</source>
        <translation>Plain</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>山岳</source>
        <translation>Mountain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>崖</source>
        <translation>Cliff</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>草地</source>
        <translation>Grassland</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>森林</source>
        <translation>Forest</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>湿地</source>
        <translation>Marsh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>桥</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>城墙</source>
        <translation>Wall</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>阶梯</source>
        <translation>Stairs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>河</source>
        <translation>River</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>近海</source>
        <translation>Coastal sea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>远海</source>
        <translation>Open sea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>本营</source>
        <translation>Headquarters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>阵</source>
        <translation>Camp</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>门</source>
        <translation>Gate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>壕沟上</source>
        <translation>Moat (upper)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>壕沟下</source>
        <translation>Moat (lower)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>民家</source>
        <translation>House</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内政</source>
        <translation>Administration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军事</source>
        <translation>Military affairs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>初级</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>中级</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>史实</source>
        <translation>Historical</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>长寿</source>
        <translation>Long</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>无</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>有</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将待遇</source>
        <translation>As officers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>仅限事件</source>
        <translation>Events only</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>虚构</source>
        <translation>Fictional</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>基于史实</source>
        <translation>Historical</translation>
    </message>
    <message>
        <location filename="../src/core/text/value_helpers.cpp" line="+113"/>
        <source>无-%1</source>
        <translation>None-%1</translation>
    </message>
</context>
<context>
    <name>FailReason</name>
    <message>
        <location filename="../src/core/util/fail_reason.cpp" line="+118"/>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有写入权限</source>
        <translation>No permission to write</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>没有读取权限</source>
        <translation>No permission to read</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件被其他程序占用</source>
        <translation>The file is in use by another program</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>磁盘空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据已损坏</source>
        <translation>The data is damaged</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>目标是一个文件夹，不是文件</source>
        <translation>The target is a folder, not a file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件格式不对</source>
        <translation>The file has the wrong format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件读写出错</source>
        <translation>The file could not be read or written</translation>
    </message>
</context>
<context>
    <name>FieldReference</name>
    <message>
        <location filename="../src/core/text/field_reference.cpp" line="+72"/>
        <source>名称列表 %1（%2 项）</source>
        <translation>name list %1 (%2 entries)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>武将（编号：名称）</source>
        <translation>officers (id: name)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>有君主的势力（编号:君主）</source>
        <translation>forces with a ruler (id:ruler)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军团</source>
        <translation>corps</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>代码：%1</source>
        <translation>codes: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>字节串</source>
        <translation>bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>有符号</source>
        <translation>signed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无符号</source>
        <translation>unsigned</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>符号</source>
        <translation>Sign</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>范围</source>
        <translation>Range</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无值</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>选项来源</source>
        <translation>Choices</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>列表列</source>
        <translation>List column</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>含义</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <location line="+39"/>
        <source># 字段说明</source>
        <translation># Field reference</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>剧本每个表的字段：偏移与宽度以字节计，从记录的第一个字节算起；范围是编辑器接受的值；无值是表示“无”的值；选项来源是编辑器下拉框的项目；列表列是主窗口列表中显示该字段的列。本文件由程序的字段描述生成（trellmoor-cli fields --markdown），请勿手改。</source>
        <translation>The fields of every table of a scenario: offset and width in bytes, counted from the first byte of the record; the range is what the editors accept; none is the value that means “none”; choices are the items of the editors&apos; combo boxes; the list column is the column of the main window&apos;s list that shows the field. This file is generated from the program&apos;s field descriptors (trellmoor-cli fields --markdown); do not edit it by hand.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>每条记录 %1 字节，%2 个字段。</source>
        <translation>%1 bytes per record, %2 fields.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>列表：%1。</source>
        <translation>Lists: %1.</translation>
    </message>
</context>
<context>
    <name>GenRal</name>
    <message>
        <location filename="../src/core/ops/gen_ral.cpp" line="+88"/>
        <source>亲近感当前武将：【%1】</source>
        <translation>Affinities of officer: [%1]</translation>
    </message>
</context>
<context>
    <name>GenRep</name>
    <message>
        <location filename="../src/core/ops/gen_rep.cpp" line="+443"/>
        <source>同一个武将不能进行对换操作！！！</source>
        <translation>An officer cannot be swapped with himself!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将ID必须在0-2164之间！！！</source>
        <translation>Officer IDs must lie between 0 and 2164!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>是否要对源武将ID【%1：%2】与目标武将ID【%3：%4】进行对换？<byte value="xd"/>会同时对各种关联的信息进行同步更新</source>
        <translation>Swap source officer [%1: %2] with target officer [%3: %4]?<byte value="xd"/>Every related record is updated with them.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>武将对换：源武将【%1：%2】与目标武将【%3：%4】</source>
        <translation>Officer swap: source officer [%1: %2] and target officer [%3: %4]</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>添加无效，武将ID必须在0-2164之间！！！</source>
        <translation>Not added: officer IDs must lie between 0 and 2164!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>添加无效，同一个武将不能添加到列表中！！！</source>
        <translation>Not added: an officer cannot be swapped with himself!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>添加无效，当前批量对换列表中，已存在相同的【源武将】-【目标武将】！</source>
        <translation>Not added: the batch swap list already holds this [source officer]-[target officer] pair!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>武将对换出错：武将ID【%1】与【%2】</source>
        <translation>Officer swap failed: officer IDs [%1] and [%2]</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>武将对换:<byte value="xd"/>
    会把2个武将之间的信息完整调换，<byte value="xd"/>
并同时更新关联的 各项信息：</source>
        <translation>Officer swap:<byte value="xd"/>
    exchanges everything about two officers<byte value="xd"/>
and updates every related record:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>武将信息：血缘、父亲、母亲、 配偶、<byte value="xd"/>
  义兄弟、仇敌、亲近感武将</source>
        <translation>Officers: bloodline, father, mother, spouses,<byte value="xd"/>
  sworn brothers, enemies, affinity officers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>势力信息：势力君主、三大重臣</source>
        <translation>Forces: ruler, the three ministers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军团信息：军团都督、三大重臣</source>
        <translation>Corps: commander, the three ministers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市信息：城市太守、三大重臣</source>
        <translation>Cities: governor, the three ministers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>宝物信息：持有武将、原持有武将</source>
        <translation>Items: holder, former holder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全局信息：汉帝、推荐武将</source>
        <translation>Global info: Han emperor, recommended officers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>威名信息：固有武将</source>
        <translation>Prestige: inherent officers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注：武将对换后，会临时变更武将名称列<byte value="xd"/>
表的信息，要保存变更，点菜单“选项”<byte value="xd"/>
-“保存武将描述文本”即可</source>
        <translation>Note: a swap changes the officer name list<byte value="xd"/>
for this session only; to keep the change, choose<byte value="xd"/>
Options - Save officer names</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>城市对调：<byte value="xd"/>
  会把2个城市全部武将进行对调，并同<byte value="xd"/>
时更新2个城市的太守、军团、三大重臣</source>
        <translation>City swap:<byte value="xd"/>
  exchanges all officers of two cities and<byte value="xd"/>
updates both cities&apos; governor, corps and three ministers</translation>
    </message>
</context>
<context>
    <name>InitRecords</name>
    <message>
        <location filename="../src/core/ops/init_records.cpp" line="+82"/>
        <source>是否要把所选行重置为默认模板值（非空值）？？？</source>
        <translation>Reset the selected rows to the template&apos;s default values (not empty)?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>战法信息初始化询问</source>
        <translation>Reset tactics</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是否要把所选行重置为默认值（空值），且武将信息，城市信息关联的军团ID也会重置为空值？？？</source>
        <translation>Reset the selected rows to their defaults (empty)? The corps IDs that officers and cities hold are emptied too.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>军团信息初始化询问</source>
        <translation>Reset corps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是否要把所选行重置为默认值（空值），且军团信息，武将信息，城市信息，名品信息关联的势力ID与军团ID也会重置为空值？？？</source>
        <translation>Reset the selected rows to their defaults (empty)? The force and corps IDs that corps, officers, cities and items hold are emptied too.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>势力信息初始化询问</source>
        <translation>Reset forces</translation>
    </message>
</context>
<context>
    <name>IntegrityCheck</name>
    <message>
        <location filename="../src/core/check/integrity_check.cpp" line="+25"/>
        <source>引用的编号超出目标表格，又不是表示“无”的值</source>
        <translation>An ID lies outside the table it refers to and is not the value for None</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>引用了空记录：没有君主的势力、没有都督的军团、没有分类的兵种</source>
        <translation>A reference to an empty record: a force without ruler, a corps without commander, a troop type without class</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>记录在与他人的关系中指向自己（血缘、义兄除外）</source>
        <translation>A record names itself in a relation to others (bloodline and sworn brother excepted)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>绊只填了一半：绊武将与绊须同时为无或同时有值</source>
        <translation>Half a bond: the bond officer and the bond must both be None or both be set</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>单向的绊：对方没有同种类的回绊</source>
        <translation>One-sided bond: the partner holds no bond of the same kind in return</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>单向的配偶：对方的配偶中没有本人</source>
        <translation>One-sided spouse: the spouse does not name this officer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>单向的同盟或停战：对方势力没有记下本势力</source>
        <translation>One-sided alliance or ceasefire: the other force does not list this force</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同一武将是两个势力的君主、两个军团的都督或两个城市的太守</source>
        <translation>One officer rules two forces, commands two corps or governs two cities</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>城市的太守或重臣所属城市不是该城</source>
        <translation>A city&apos;s governor or minister belongs to another city</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>一个武将的亲近感列表中同一武将出现多次</source>
        <translation>An officer&apos;s affinity list names the same officer more than once</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>单向的邻接：邻近都市中没有本城</source>
        <translation>One-sided neighbour link: the neighbour does not list this city</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>同盟</source>
        <translation>alliances</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>停战</source>
        <translation>ceasefires</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>%1 %2 不存在：%1编号为 0–%3</source>
        <translation>%1 %2 does not exist: %1 IDs are 0–%3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 %2 是空记录（%3 为无）</source>
        <translation>%1 %2 is an empty record (%3 is None)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 %2 指向自己</source>
        <translation>%1 %2 refers to itself</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>亲近感第 %1 项与第 %2 项都是武将 %3</source>
        <translation>Affinity entries %1 and %2 both name officer %3</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>武将 %1 的配偶中没有武将 %2</source>
        <translation>Officer %1 does not name officer %2 as a spouse</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>绊%1只填了一半：绊武将 %2，绊 %3</source>
        <translation>Bond %1 is half filled: bond officer %2, bond %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>武将 %1 对武将 %2 的绊是 %3，不是 %4</source>
        <translation>Officer %1 holds bond %3 with officer %2, not %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>武将 %1 没有与武将 %2 的绊（绊 %3）</source>
        <translation>Officer %1 holds no bond with officer %2 (bond %3)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>势力 %1 的%2中没有势力 %3（剩余 %4 月）</source>
        <translation>Force %1 does not list force %3 among its %2 (%4 months left)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>城市 %1 的邻近都市中没有城市 %2</source>
        <translation>City %1 does not list city %2 among its neighbours</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>势力</source>
        <translation>force</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>君主</source>
        <translation>ruler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军团</source>
        <translation>corps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>都督</source>
        <translation>commander</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市</source>
        <translation>city</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+32"/>
        <source>太守</source>
        <translation>governor</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>武将 %1 已是%2 %3 的%4</source>
        <translation>Officer %1 is already %4 of %2 %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>军师重臣</source>
        <translation>Strategist minister</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>内政重臣</source>
        <translation>Administration minister</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军事重臣</source>
        <translation>Military minister</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1武将 %2 的所属城市是 %3，不是本城 %4</source>
        <translation>%1 officer %2 belongs to city %3, not to this city %4</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>ListCell</name>
    <message>
        <location filename="../src/core/text/list_general.cpp" line="+76"/>
        <location line="+57"/>
        <source>武将</source>
        <translation>Officer</translation>
    </message>
    <message>
        <location filename="../src/core/text/list_tables.cpp" line="+107"/>
        <location line="+135"/>
        <source>名品</source>
        <translation>Item</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>战法</source>
        <translation>Tactic</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>绊名称</source>
        <translation>Bond name</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>重臣名称</source>
        <translation>Minister trait</translation>
    </message>
</context>
<context>
    <name>ListColumn</name>
    <message>
        <location filename="../src/core/text/list_base.cpp" line="+60"/>
        <source>剧本编号</source>
        <translation>Scenario ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>剧本名称</source>
        <translation>Scenario name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>开始年</source>
        <translation>Start year</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>开始月</source>
        <translation>Start month</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>汉帝</source>
        <translation>Han emperor</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>难易度</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>寿命</source>
        <translation>Lifespan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>战死</source>
        <translation>Death in battle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>女性</source>
        <translation>Women</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登场都市</source>
        <translation>Debut city</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>历史事件</source>
        <translation>Historical events</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>势力动向</source>
        <translation>Force behaviour</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+35"/>
        <location line="+22"/>
        <location line="+48"/>
        <location filename="../src/core/text/list_general.cpp" line="-56"/>
        <location line="+57"/>
        <source>势力</source>
        <translation>Force</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>势力色</source>
        <translation>Force colour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>史实国号</source>
        <translation>Historical country</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>国号</source>
        <translation>Country</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <location line="+25"/>
        <source>军师重臣</source>
        <translation>Strategist minister</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+31"/>
        <location line="+25"/>
        <source>内政重臣</source>
        <translation>Administration minister</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+31"/>
        <location line="+25"/>
        <source>军事重臣</source>
        <translation>Military minister</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>势力方针</source>
        <translation>Force policy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>攻略方针</source>
        <translation>Conquest policy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>目标势力</source>
        <translation>Target force</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请求方</source>
        <translation>Requester</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>请求攻击</source>
        <translation>Attack request</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请求防守</source>
        <translation>Defence request</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请求剩余月</source>
        <translation>Request months left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>联合</source>
        <translation>Alliance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>恶行时效</source>
        <translation>Infamy months</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>外交解禁</source>
        <translation>Diplomacy ban months</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+25"/>
        <location filename="../src/core/text/list_general.cpp" line="-55"/>
        <location line="+57"/>
        <source>军团</source>
        <translation>Corps</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>都市</source>
        <translation>City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>地方</source>
        <translation>Region</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>州</source>
        <translation>Province</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>州都</source>
        <translation>Provincial capital</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>战场</source>
        <translation>Battlefield</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>太守</source>
        <translation>Governor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>资金</source>
        <translation>Gold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军粮</source>
        <translation>Food</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>非兵役人口</source>
        <translation>Civil population</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>兵役人口</source>
        <translation>Draftable population</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>民心</source>
        <translation>Public support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>繁荣度</source>
        <translation>Prosperity</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <source>文化</source>
        <translation>Culture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>枪兵熟练</source>
        <translation>Spear proficiency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>骑兵熟练</source>
        <translation>Cavalry proficiency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>弓兵熟练</source>
        <translation>Archery proficiency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>最大耐久</source>
        <translation>Max durability</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location filename="../src/core/text/list_tables.cpp" line="-132"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>邻近都市</source>
        <translation>Neighbour city</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/core/text/list_general.cpp" line="-21"/>
        <source>未知1</source>
        <translation>Unknown 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未知2</source>
        <translation>Unknown 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未知3</source>
        <translation>Unknown 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未知4</source>
        <translation>Unknown 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未知5</source>
        <translation>Unknown 5</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+22"/>
        <location line="+17"/>
        <location line="+169"/>
        <location filename="../src/core/text/list_tables.cpp" line="-60"/>
        <location line="+34"/>
        <location line="+20"/>
        <location line="+65"/>
        <location line="+52"/>
        <location line="+17"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-205"/>
        <location filename="../src/core/text/list_tables.cpp" line="-180"/>
        <source>耐久</source>
        <translation>Durability</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>lp14其他</source>
        <translation>lp14 other</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lp18其他</source>
        <translation>lp18 other</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lp1C其他</source>
        <translation>lp1C other</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lp20其他</source>
        <translation>lp20 other</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lp24其他</source>
        <translation>lp24 other</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+126"/>
        <source>未知参数</source>
        <translation>Unknown values</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/core/text/list_general.cpp" line="-40"/>
        <location line="+57"/>
        <source>武将</source>
        <translation>Officer</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/core/text/list_general.cpp" line="-29"/>
        <location line="+39"/>
        <source>威名</source>
        <translation>Prestige</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>条件1</source>
        <translation>Condition 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>条件2</source>
        <translation>Condition 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>条件3</source>
        <translation>Condition 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>系统</source>
        <translation>Line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>必要威名</source>
        <translation>Required prestige</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>固有</source>
        <translation>Inherent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>必要名声</source>
        <translation>Required fame</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>战术</source>
        <translation>Tactical</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>君令</source>
        <translation>Monarch command</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>战术名称</source>
        <translation>Tactical name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>战术力</source>
        <translation>Tactical power</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>地形</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../src/core/text/list_tables.cpp" line="+79"/>
        <location line="+3"/>
        <source>效果</source>
        <translation>Effect</translation>
    </message>
    <message>
        <location filename="../src/core/text/list_cells.cpp" line="+110"/>
        <source>编号</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../src/core/text/list_general.cpp" line="-120"/>
        <source>配偶1</source>
        <translation>Spouse 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>配偶2</source>
        <translation>Spouse 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>配偶3</source>
        <translation>Spouse 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>义兄</source>
        <translation>Sworn brother</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>仇敌</source>
        <translation>Enemy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>绊武将</source>
        <translation>Bond officer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>绊</source>
        <translation>Bond</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>特技1</source>
        <translation>Specialty 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>特技2</source>
        <translation>Specialty 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技3</source>
        <translation>Specialty 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>特技4</source>
        <translation>Specialty 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技5</source>
        <translation>Specialty 5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>特技6</source>
        <translation>Specialty 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技7</source>
        <translation>Specialty 7</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>特技8</source>
        <translation>Specialty 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技9</source>
        <translation>Specialty 9</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>特技10</source>
        <translation>Specialty 10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技11</source>
        <translation>Specialty 11</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>特技12</source>
        <translation>Specialty 12</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技13</source>
        <translation>Specialty 13</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>特技14</source>
        <translation>Specialty 14</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技15</source>
        <translation>Specialty 15</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>特技16</source>
        <translation>Specialty 16</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技17</source>
        <translation>Specialty 17</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>特技18</source>
        <translation>Specialty 18</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技19</source>
        <translation>Specialty 19</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>特技20</source>
        <translation>Specialty 20</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+57"/>
        <source>所属</source>
        <translation>Location</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <location filename="../src/core/text/list_tables.cpp" line="+12"/>
        <location line="+123"/>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+56"/>
        <source>容貌</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>统率</source>
        <translation>Leadership</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武力</source>
        <translation>War</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>智力</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>政治</source>
        <translation>Politics</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>四维和</source>
        <translation>Stat total</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>枪兵适性</source>
        <translation>Spear aptitude</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>骑兵适性</source>
        <translation>Cavalry aptitude</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>弓兵适性</source>
        <translation>Archer aptitude</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>战法</source>
        <translation>Tactic</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+43"/>
        <source>传授特技</source>
        <translation>Taught specialty</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>重臣特性</source>
        <translation>Minister trait</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+42"/>
        <source>官爵</source>
        <translation>Official post</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+41"/>
        <source>忠诚</source>
        <translation>Loyalty</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>相性</source>
        <translation>Compatibility</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>品级</source>
        <translation>Grade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>无出仕意图</source>
        <translation>Refuses service</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>血缘</source>
        <translation>Bloodline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>父亲</source>
        <translation>Father</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>母亲</source>
        <translation>Mother</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+35"/>
        <source>俘虏天数</source>
        <translation>Days captive</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>功绩</source>
        <translation>Merit</translation>
    </message>
    <message>
        <location filename="../src/core/text/list_tables.cpp" line="-224"/>
        <location line="+85"/>
        <source>分类</source>
        <translation>Class</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+131"/>
        <source>攻击</source>
        <translation>Attack</translation>
    </message>
    <message>
        <location line="-130"/>
        <location line="+131"/>
        <source>破坏</source>
        <translation>Destruction</translation>
    </message>
    <message>
        <location line="-130"/>
        <location line="+131"/>
        <source>防御</source>
        <translation>Defence</translation>
    </message>
    <message>
        <location line="-130"/>
        <location line="+131"/>
        <source>机动</source>
        <translation>Mobility</translation>
    </message>
    <message>
        <location line="-130"/>
        <location line="+131"/>
        <source>射程</source>
        <translation>Range</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>费用</source>
        <translation>Cost</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>特殊效果</source>
        <translation>Special effect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>必要技术</source>
        <translation>Required tech</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>必要熟练</source>
        <translation>Required proficiency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部落从属</source>
        <translation>Tribe subordination</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>从属都市</source>
        <translation>Subordinate city</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>从属率</source>
        <translation>Subordination rate</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+135"/>
        <source>名品</source>
        <translation>Item</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+105"/>
        <source>种类</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>上升值</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技</source>
        <translation>Specialty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>价值</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>价格</source>
        <translation>Price</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location line="+2"/>
        <location line="+123"/>
        <source>持有势力</source>
        <translation>Holding force</translation>
    </message>
    <message>
        <location line="-122"/>
        <location line="+123"/>
        <source>持有武将</source>
        <translation>Holder</translation>
    </message>
    <message>
        <location line="-122"/>
        <location line="+123"/>
        <source>原持有武将</source>
        <translation>Former holder</translation>
    </message>
    <message>
        <location line="-121"/>
        <location line="+123"/>
        <source>所在</source>
        <translation>Location</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>武器模组lp7</source>
        <translation>Weapon model lp7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名马模组lp8</source>
        <translation>Horse model lp8</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>指挥</source>
        <translation>Command</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>效果时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>效果范围</source>
        <translation>Effect range</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>目标范围</source>
        <translation>Target range</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>兵力</source>
        <translation>Troops</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>士气</source>
        <translation>Morale</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>战斗容貌</source>
        <translation>Battle portrait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>内政容貌</source>
        <translation>Office portrait</translation>
    </message>
</context>
<context>
    <name>ListFilter</name>
    <message>
        <location filename="../src/core/text/list_filter.cpp" line="+70"/>
        <source>引号没有结束</source>
        <translation>A quotation mark is not closed</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>“%1”缺少列名</source>
        <translation>“%1” lacks a column name</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>没有名为“%1”的列</source>
        <translation>There is no column named “%1”</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>“%1”后面缺少数值</source>
        <translation>“%1” lacks a number after it</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1”不是整数</source>
        <translation>“%1” is not a whole number</translation>
    </message>
</context>
<context>
    <name>ListTab</name>
    <message>
        <location filename="../src/core/text/list_base.cpp" line="-378"/>
        <source>基本信息</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>全局信息</source>
        <translation>Global info</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>势力信息</source>
        <translation>Forces</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>军团信息</source>
        <translation>Corps</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>城市信息</source>
        <translation>Cities</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>关隘</source>
        <translation>Passes</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>都市技术</source>
        <translation>City techs</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>战场信息</source>
        <translation>Battlefields</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>势力色</source>
        <translation>Force colours</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>推荐武将</source>
        <translation>Recommended officers</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>威名</source>
        <translation>Prestige</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>战术</source>
        <translation>Tacticals</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>君令</source>
        <translation>Monarch commands</translation>
    </message>
    <message>
        <location filename="../src/core/text/list_general.cpp" line="-81"/>
        <location line="+57"/>
        <source>武将信息</source>
        <translation>Officers</translation>
    </message>
    <message>
        <location filename="../src/core/text/list_tables.cpp" line="-215"/>
        <source>兵种信息</source>
        <translation>Troop types</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>部落效果</source>
        <translation>Tribe effects</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>部落</source>
        <translation>Tribes</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+138"/>
        <source>名品信息</source>
        <translation>Items</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>战法信息</source>
        <translation>Tactics</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>绊信息</source>
        <translation>Bonds</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>重臣特性</source>
        <translation>Minister traits</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>头像集合</source>
        <translation>Portrait sets</translation>
    </message>
</context>
<context>
    <name>NameList</name>
    <message>
        <location filename="../src/core/settings/ref_lists.cpp" line="+20"/>
        <source>兵种</source>
        <translation>Troop type </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部落类型</source>
        <translation>Tribe type </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部落类型说明</source>
        <translation>Tribe type note </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部落</source>
        <translation>Tribe </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名品</source>
        <translation>Item </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市</source>
        <translation>City </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>战法</source>
        <translation>Tactic </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>官爵</source>
        <translation>Post </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>都市技术</source>
        <translation>City tech </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绊</source>
        <translation>Bond </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>国号</source>
        <translation>Country </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重臣特性</source>
        <translation>Minister trait </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>威名</source>
        <translation>Prestige </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>战术</source>
        <translation>Tactical </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>君令</source>
        <translation>Monarch command </translation>
    </message>
    <message>
        <location filename="../src/core/settings/ref_lists.h" line="+63"/>
        <source>登陆战法</source>
        <translation>Registered tactic </translation>
    </message>
</context>
<context>
    <name>PatchFile</name>
    <message>
        <location filename="../src/core/patch/patch_file.cpp" line="+166"/>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>错误太多，其余未列出</source>
        <translation>Too many errors; the rest are not listed</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>不是补丁文件（第一行应为 “%1&lt;TAB&gt;版本&lt;TAB&gt;模式&lt;TAB&gt;模式”）</source>
        <translation>Not a patch file (the first line must be “%1&lt;TAB&gt;version&lt;TAB&gt;mode&lt;TAB&gt;mode”)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>不支持的补丁版本 %1（本程序读取版本 %2）</source>
        <translation>Unsupported patch version %1 (this program reads version %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>未知的剧本模式（应为 stSharePK 或 stSecPK）</source>
        <translation>Unknown scenario mode (must be stSharePK or stSecPK)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>应有 5 或 6 列（列表、编号、字段、旧值、新值、名称），只有 %1 列</source>
        <translation>Expected 5 or 6 cells (list, id, field, old, new, name), found %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 剧本中没有列表 %2</source>
        <translation>A %1 scenario has no list %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>编号 %1 不在 %2 的 0～%3 之内</source>
        <translation>Id %1 is not within 0–%3 of %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>字段名 %1 无效</source>
        <translation>Invalid field name %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 的记录没有字段 %2</source>
        <translation>The records of %1 have no field %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>字段 %1 存不下旧值 “%2” 或新值 “%3”</source>
        <translation>Field %1 cannot hold the old value “%2” or the new value “%3”</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 %2 的字段 %3 重复出现</source>
        <translation>Field %3 of %1 %2 appears twice</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>不是补丁文件：文件是空的</source>
        <translation>Not a patch file: the file is empty</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>文件太大（超过 %1 MiB）</source>
        <translation>The file is too large (more than %1 MiB)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>目标剧本没有这个表</source>
        <translation>the target scenario has no such table</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目标剧本的表只有 %1 条记录</source>
        <translation>the target scenario&apos;s table has only %1 records</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目标剧本的记录没有字段 %1</source>
        <translation>the target scenario&apos;s records have no field %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>两种剧本中字段 %1 的宽度不同</source>
        <translation>field %1 has different widths in the two kinds of scenario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目标字段存不下新值 %1</source>
        <translation>the target field cannot hold the new value %1</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>应用 %1 项，已存在 %2 项，冲突 %3 项，跳过 %4 项</source>
        <translation>%1 to apply, %2 already there, %3 conflicts, %4 skipped</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已存在</source>
        <translation>Already there</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>冲突</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>跳过</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>第 %1 行 %2 %3 %4</source>
        <translation>Line %1 %2 %3 %4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1：冲突，目标为 %2（补丁 %3 → %4）</source>
        <translation>%1: conflict, the target holds %2 (patch %3 → %4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1：跳过，%2</source>
        <translation>%1: skipped, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1：已存在 %2</source>
        <translation>%1: already %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1：%2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>应用补丁 %1</source>
        <translation>Apply Patch %1</translation>
    </message>
</context>
<context>
    <name>RefTargets</name>
    <message>
        <location filename="../src/core/model/ref_targets.cpp" line="+25"/>
        <source>武将</source>
        <translation>Officer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>势力</source>
        <translation>Force</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市</source>
        <translation>City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军团</source>
        <translation>Corps</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>战法</source>
        <translation>Tactic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绊</source>
        <translation>Bond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重臣特性</source>
        <translation>Minister trait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>威名</source>
        <translation>Prestige</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>官爵</source>
        <translation>Official post</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>战术</source>
        <translation>Tactical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>君令</source>
        <translation>Monarch command</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>都市技术</source>
        <translation>City tech</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>兵种</source>
        <translation>Troop type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部落效果</source>
        <translation>Tribe effect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>战场</source>
        <translation>Battlefield</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>势力色</source>
        <translation>Force colour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技</source>
        <translation>Specialty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>国号</source>
        <translation>Country name</translation>
    </message>
</context>
<context>
    <name>RelationGraph</name>
    <message>
        <location filename="../src/core/graph/relation_graph.cpp" line="+16"/>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>势力：%1</source>
        <translation>Force: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>父亲</source>
        <translation>Father</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>母亲</source>
        <translation>Mother</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>配偶</source>
        <translation>Spouse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>义兄弟</source>
        <translation>Sworn sibling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绊</source>
        <translation>Bond</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>仇敌</source>
        <translation>Enemy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所属势力</source>
        <translation>Serves</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>君主</source>
        <translation>Ruler</translation>
    </message>
</context>
<context>
    <name>RepLog</name>
    <message>
        <location filename="../src/core/ops/rep_log.cpp" line="+16"/>
        <source>武将对换</source>
        <translation>Officer swap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关联血缘调整</source>
        <translation>Bloodline updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关联父亲调整</source>
        <translation>Father updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关联母亲调整</source>
        <translation>Mother updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关联配偶1调整</source>
        <translation>Spouse 1 updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关联配偶2调整</source>
        <translation>Spouse 2 updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关联配偶3调整</source>
        <translation>Spouse 3 updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关联义兄弟调整</source>
        <translation>Sworn brother updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关联仇敌调整</source>
        <translation>Enemy updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关联绊1调整</source>
        <translation>Bond 1 updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关联绊2调整</source>
        <translation>Bond 2 updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关联绊3调整</source>
        <translation>Bond 3 updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关联绊4调整</source>
        <translation>Bond 4 updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关联绊5调整</source>
        <translation>Bond 5 updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关联禁止仕官君主调整</source>
        <translation>Refused ruler updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关联亲近感调整</source>
        <translation>Affinity updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>势力君主调整</source>
        <translation>Force ruler updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>势力军师重臣调整</source>
        <translation>Force strategist minister updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>势力内政重臣调整</source>
        <translation>Force administration minister updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>势力军事重臣调整</source>
        <translation>Force military minister updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军团都督调整</source>
        <translation>Corps commander updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军团军师重臣调整</source>
        <translation>Corps strategist minister updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军团内政重臣调整</source>
        <translation>Corps administration minister updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军团军事重臣调整</source>
        <translation>Corps military minister updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市太守调整</source>
        <translation>City governor updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市军师重臣调整</source>
        <translation>City strategist minister updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市内政重臣调整</source>
        <translation>City administration minister updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市军事重臣调整</source>
        <translation>City military minister updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>宝物持有武将调整</source>
        <translation>Treasure holder updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>汉帝调整</source>
        <translation>Han emperor updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全局lp4C调整</source>
        <translation>Global lp4C updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>推荐武将调整</source>
        <translation>Recommended officer updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>威名固有武将调整</source>
        <translation>Prestige inherent officer updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将归属城市对调</source>
        <translation>Officers&apos; cities swapped</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将所属城市调整</source>
        <translation>Officer&apos;s city updated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市军团调整</source>
        <translation>City corps updated</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>源武将【%1】与目标武将【%2】</source>
        <translation>Source officer [%1] and target officer [%2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将【%1】的血缘，原【%2】调整为【%3】</source>
        <translation>Officer [%1], bloodline: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将【%1】的父亲，原【%2】调整为【%3】</source>
        <translation>Officer [%1], father: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将【%1】的母亲，原【%2】调整为【%3】</source>
        <translation>Officer [%1], mother: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将【%1】的配偶，原【%2】调整为【%3】</source>
        <translation>Officer [%1], spouse: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将【%1】的义兄弟，原【%2】调整为【%3】</source>
        <translation>Officer [%1], sworn brother: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将【%1】的仇敌，原【%2】调整为【%3】</source>
        <translation>Officer [%1], enemy: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将【%1】的绊，原【%2】调整为【%3】</source>
        <translation>Officer [%1], bond: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将【%1】的禁止仕官君主，原【%2】调整为【%3】</source>
        <translation>Officer [%1], refused ruler: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将【%1】的亲近感【%2】，原【%3】调整为【%4】</source>
        <translation>Officer [%1], affinity [%2]: [%3] → [%4]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>势力ID【%1】的君主，原【%2】调整为【%3】</source>
        <translation>Force ID [%1], ruler: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>势力ID【%1】的军师重臣，原【%2】调整为【%3】</source>
        <translation>Force ID [%1], strategist minister: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>势力ID【%1】的内政重臣，原【%2】调整为【%3】</source>
        <translation>Force ID [%1], administration minister: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>势力ID【%1】的军事重臣，原【%2】调整为【%3】</source>
        <translation>Force ID [%1], military minister: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军团ID【%1】的都督，原【%2】调整为【%3】</source>
        <translation>Corps ID [%1], commander: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军团ID【%1】的军师重臣，原【%2】调整为【%3】</source>
        <translation>Corps ID [%1], strategist minister: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军团ID【%1】的内政重臣，原【%2】调整为【%3】</source>
        <translation>Corps ID [%1], administration minister: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>军团ID【%1】的军事重臣，原【%2】调整为【%3】</source>
        <translation>Corps ID [%1], military minister: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市ID【%1】的太守，原【%2】调整为【%3】</source>
        <translation>City ID [%1], governor: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市ID【%1】的军师重臣，原【%2】调整为【%3】</source>
        <translation>City ID [%1], strategist minister: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市ID【%1】的内政重臣，原【%2】调整为【%3】</source>
        <translation>City ID [%1], administration minister: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市ID【%1】的军事重臣，原【%2】调整为【%3】</source>
        <translation>City ID [%1], military minister: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>宝物ID【%1】的持有武将，原【%2】调整为【%3】</source>
        <translation>Treasure ID [%1], holder: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全局信息的汉帝，原【%1】调整为【%2】</source>
        <translation>Global info, Han emperor: [%1] → [%2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全局信息的lp4C，原【%1】调整为【%2】</source>
        <translation>Global info, lp4C: [%1] → [%2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>推荐武将【%1】，原【%2】调整为【%3】</source>
        <translation>Recommended officer [%1]: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>威名ID【%1】的固有武将，原【%2】调整为【%3】</source>
        <translation>Prestige ID [%1], inherent officer: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>源所属城市【%1】与目标所属城市【%2】</source>
        <translation>Source city [%1] and target city [%2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将【%1】，原【%2】调整为【%3】</source>
        <translation>Officer [%1], city: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市【%1】太守，原太守ID【%2】调整为【%3】</source>
        <translation>City [%1], governor ID: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市【%1】军师重臣，原军师重臣ID【%2】调整为【%3】</source>
        <translation>City [%1], strategist minister ID: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市【%1】内政重臣，原内政重臣ID【%2】调整为【%3】</source>
        <translation>City [%1], administration minister ID: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市【%1】军事重臣，原军事重臣ID【%2】调整为【%3】</source>
        <translation>City [%1], military minister ID: [%2] → [%3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>城市军团，原军团ID【%1】调整为【%2】</source>
        <translation>City corps, corps ID: [%1] → [%2]</translation>
    </message>
</context>
<context>
    <name>SaveLock</name>
    <message>
        <location filename="../src/core/util/save_lock.cpp" line="+46"/>
        <location line="+3"/>
        <source>另一个程序</source>
        <translation>another program</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1（进程 %2，%3）</source>
        <translation>%1 (process %2, %3)</translation>
    </message>
</context>
<context>
    <name>ScenarioName</name>
    <message>
        <location filename="../src/core/container/scenario_io.cpp" line="+30"/>
        <source>黄巾之乱</source>
        <translation>The Yellow Turban Rebellion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>反董卓联合</source>
        <translation>The Coalition against Dong Zhuo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>群雄割据</source>
        <translation>Warlords Divide the Land</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>官渡之战</source>
        <translation>The Battle of Guandu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>三顾茅芦</source>
        <translation>Three Visits to the Cottage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>平定益州</source>
        <translation>The Pacification of Yi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>英雄集结</source>
        <translation>Heroes Gather</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>小霸王奋起</source>
        <translation>The Little Conqueror Rises</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>华容道之变</source>
        <translation>The Huarong Road</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>潼关之战</source>
        <translation>The Battle of Tong Pass</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出师表</source>
        <translation>The Memorial on the Campaign</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DLC英雄十三杰</source>
        <translation>DLC Thirteen Heroes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DLC吕布讨伐战</source>
        <translation>DLC The Hunt for Lü Bu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DLC赤壁之战</source>
        <translation>DLC The Battle of Red Cliffs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DLC武圣包围战</source>
        <translation>DLC The Siege of the God of War</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DLC魔王复返</source>
        <translation>DLC The Tyrant Returns</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DLC汉室三分战</source>
        <translation>DLC The Han Divided in Three</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DLC四夷六国</source>
        <translation>DLC Four Barbarians, Six States</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DLC五路侵攻</source>
        <translation>DLC The Five-Pronged Invasion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DLC姜维北伐</source>
        <translation>DLC Jiang Wei&apos;s Northern Campaigns</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/core/text/list_base.cpp" line="-338"/>
        <source>共享剧本</source>
        <translation>Shared Scenario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>独立剧本</source>
        <translation>Independent scenario</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <location filename="../src/core/script/script_run.cpp" line="+169"/>
        <source>本剧本没有列表 %1</source>
        <translation>This scenario has no list %1</translation>
    </message>
    <message>
        <location line="+74"/>
        <location line="+64"/>
        <source>%1：没有字段 %2</source>
        <translation>%1: no field %2</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>%1：需要 %2 个字节的字符串</source>
        <translation>%1: needs a string of %2 bytes</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1：需要整数，不是 %2</source>
        <translation>%1: needs an integer, not %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1：%2 超出字段宽度 %3～%4</source>
        <translation>%1: %2 is outside the field&apos;s width %3–%4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1：%2 超出范围 %3～%4</source>
        <translation>%1: %2 is outside the range %3–%4</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>脚本已结束，不能再写入</source>
        <translation>The script has ended and cannot write any more</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 没有列 %2</source>
        <translation>%1 has no column %2</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>脚本不能使用 __gc 元方法</source>
        <translation>Scripts cannot use the __gc metamethod</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>脚本执行超过 %1 条指令，已停止（死循环？）</source>
        <translation>The script ran more than %1 instructions and was stopped (an endless loop?)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>脚本运行超过 %1 秒，已停止（死循环？）</source>
        <translation>The script ran longer than %1 seconds and was stopped (an endless loop?)</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>无法启动脚本引擎（内存不足）</source>
        <translation>The script engine could not start (out of memory)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>无法启动脚本引擎：%1</source>
        <translation>The script engine could not start: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>（输出过长，其余省略）</source>
        <translation>(output too long; the rest is left out)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1：脚本用尽了 %2 MiB 内存，已停止</source>
        <translation>%1: the script used up %2 MiB of memory and was stopped</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1：脚本出错</source>
        <translation>%1: the script failed</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>运行脚本 %1</source>
        <translation>Run Script %1</translation>
    </message>
</context>
<context>
    <name>SecnImport</name>
    <message>
        <location filename="../src/core/import/secn_import.cpp" line="+30"/>
        <source>共用数据</source>
        <translation>Common data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>兵种信息</source>
        <translation>Troop types</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部落效果</source>
        <translation>Tribe effects</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绊信息</source>
        <translation>Bonds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>都市技术</source>
        <translation>City techs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>势力色</source>
        <translation>Force colours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>战法信息</source>
        <translation>Tactics</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>重臣特性</source>
        <translation>Minister traits</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>战场信息</source>
        <translation>Battlefields</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>头像集合</source>
        <translation>Portrait sets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PK数据</source>
        <translation>PK data</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>威名</source>
        <translation>Prestige</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>战术</source>
        <translation>Tacticals</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>君令</source>
        <translation>Monarch commands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部落</source>
        <translation>Tribes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp6(绑定的部落效果)</source>
        <translation>lp6 (bound tribe effect)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+15"/>
        <source>其他参数项</source>
        <translation>Other values</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>lp12、从属</source>
        <translation>lp12, subordination</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名品信息</source>
        <translation>Items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>持有势力、武将、所在、状态</source>
        <translation>Holding force, holder, whereabouts, state</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>城市信息</source>
        <translation>Cities</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重臣、太守、军团</source>
        <translation>Ministers, governor, corps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>地方、州、相邻城市、战场、设施相关</source>
        <translation>Region, province, neighbours, battlefield, facilities</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>武将信息</source>
        <translation>Officers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>武将四维</source>
        <translation>Officer stats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>兵科</source>
        <translation>Troop aptitudes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>战法</source>
        <translation>Tactics</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>传授特技</source>
        <translation>Taught specialty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特技</source>
        <translation>Specialties</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绊</source>
        <translation>Bonds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>血缘、父亲、母亲</source>
        <translation>Bloodline, father, mother</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>配偶、义兄、仇敌</source>
        <translation>Spouse, sworn brother, enemy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>模组、语音、武器、lpB</source>
        <translation>Model, voice, weapon, lpB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>所在、军团、禁止仕官</source>
        <translation>Location, corps, refused ruler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>亲近感</source>
        <translation>Affinities</translation>
    </message>
</context>
<context>
    <name>SecnOutcome</name>
    <message>
        <location filename="../src/core/container/scenario_io.cpp" line="+595"/>
        <source>数据已损坏（解压失败）</source>
        <translation>The data is damaged (unpacking failed)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>无法备份原文件，未写入任何数据：%1</source>
        <translation>The original file could not be backed up; nothing was written: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>另一个程序正在写入此文件：%1。未写入任何数据。</source>
        <translation>Another program is writing this file: %1. Nothing was written.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>另一个程序正在写入此文件：%1。请稍后再试。</source>
        <translation>Another program is writing this file: %1. Please try again later.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件已被其他程序修改，未写入任何数据。</source>
        <translation>The file was changed by another program; nothing was written.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>剧本“%1”的数据超出了 DATA1.S13 的末尾，存档已损坏。为免它读到其他剧本的数据，未写入任何数据；请用“恢复备份…”恢复存档。</source>
        <translation>The data of scenario “%1” runs past the end of DATA1.S13: the archive is damaged. So that it cannot pick up another scenario&apos;s data, nothing was written; use “Restore backup…” to restore the archive.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>上次保存未完成，且无法恢复到保存前的状态，未读写任何数据。请用“恢复备份…”恢复文件。</source>
        <translation>The last save did not finish and the files could not be restored to their state before it; nothing was read or written. Use “Restore backup…” to restore the file.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>写入中途失败，已自动恢复为保存前的文件。</source>
        <translation>The write failed part-way; the file was restored to its state before the save.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>写入中途失败，已自动用本次启动后所做的备份恢复原文件。</source>
        <translation>The write failed part-way; the original file was restored from the backup made in this session.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>写入中途失败，文件可能已损坏。</source>
        <translation>The write failed part-way; the file may be damaged.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>写入中途失败，文件可能已损坏，请用备份恢复：%1</source>
        <translation>The write failed part-way; the file may be damaged. Restore it from the backup: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>原始数据已保存到：%1</source>
        <translation>The original data was saved to: %1</translation>
    </message>
    <message>
        <location line="+286"/>
        <source>上次保存未完成，已恢复到保存前的状态</source>
        <translation>The last save did not finish; the files were restored to their state before it</translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <location filename="../src/core/table/table_file.cpp" line="+260"/>
        <source>引号没有结束</source>
        <translation>A quotation mark is not closed</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>结束引号后还有字符</source>
        <translation>Characters follow a closing quotation mark</translation>
    </message>
    <message>
        <location line="+86"/>
        <location line="+7"/>
        <source>文件太大（超过 %1 MiB）</source>
        <translation>The file is too large (over %1 MiB)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+304"/>
        <source>%1 在此剧本中没有数据表</source>
        <translation>%1 has no table in this scenario</translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+168"/>
        <source>编号 %1 超出范围（0 到 %2）</source>
        <translation>ID %1 is out of range (0 to %2)</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>第 %1 行第 %2 列：%3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>第 %1 行第 %2 列（%3）：%4</source>
        <translation>Line %1, column %2 (%3): %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>（只列出前 %1 个错误）</source>
        <translation>(only the first %1 errors are listed)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>文件中没有表头</source>
        <translation>The file has no header row</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>此行有 %1 个单元格，表头有 %2 个</source>
        <translation>This row has %1 cells, the header has %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+44"/>
        <source>“%1”不是整数</source>
        <translation>“%1” is not a whole number</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>编号 %1 与第 %2 行重复</source>
        <translation>ID %1 repeats line %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>“%1”不是 %2 个字节的十六进制数据</source>
        <translation>“%1” is not %2 bytes of hexadecimal data</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 超出此字段能存储的范围（%2 到 %3）</source>
        <translation>%1 is outside what this field can store (%2 to %3)</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+15"/>
        <source>列名“%1”重复</source>
        <translation>The column name “%1” is repeated</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>未知的列名“%1”</source>
        <translation>Unknown column name “%1”</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>缺少 id 列</source>
        <translation>The id column is missing</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>将修改 %1 条记录中的 %2 个字段，是否继续？</source>
        <translation>%2 fields in %1 records will change. Continue?</translation>
    </message>
</context>
<context>
    <name>trell::BattleHelp</name>
    <message>
        <location filename="../src/core/text/battle_help.cpp" line="+25"/>
        <source>指挥：<byte value="xd"/>
显示值跟游戏对应，实际保存值为当前*10</source>
        <translation>Command:<byte value="xd"/>
The value shown is the game&apos;s; the stored value is 10 times it</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>效果时间：<byte value="xd"/>
显示值跟游戏对应，实际保存值为当前*40<byte value="xd"/>
0为即时</source>
        <translation>Duration:<byte value="xd"/>
The value shown is the game&apos;s; the stored value is 40 times it<byte value="xd"/>
0 is instant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lpA：<byte value="xd"/>
战法类型（智力差影响幅度）<byte value="xd"/>
<byte value="xd"/>
10为单体和突击  50为范围</source>
        <translation>lpA:<byte value="xd"/>
Tactic kind (how much the intelligence gap matters)<byte value="xd"/>
<byte value="xd"/>
10 single target and charge  50 area</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lpC：<byte value="xd"/>
战法效果类型<byte value="xd"/>
<byte value="xd"/>
0为我方生效，1为我方（恢复伤兵）、敌单体-选择范围的点，2为对敌生效，3为突击方向，4为伪兵效果</source>
        <translation>lpC:<byte value="xd"/>
Effect kind<byte value="xd"/>
<byte value="xd"/>
0 acts on our side, 1 our side (heals wounded) or a single enemy (a point of the range), 2 acts on the enemy, 3 charge direction, 4 decoy troops</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lpD：<byte value="xd"/>
战法效果范围<byte value="xd"/>
<byte value="xd"/>
0为单体 1为群体</source>
        <translation>lpD:<byte value="xd"/>
Effect scope<byte value="xd"/>
<byte value="xd"/>
0 single 1 group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lpE：<byte value="xd"/>
战法类型<byte value="xd"/>
<byte value="xd"/>
0为敌我通用（基本没有），1为我军、自己，2为敌方、敌单体</source>
        <translation>lpE:<byte value="xd"/>
Tactic target<byte value="xd"/>
<byte value="xd"/>
0 both sides (hardly used), 1 our army or self, 2 enemy or a single enemy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>效果范围：<byte value="xd"/>
显示值跟游戏对应，实际保存值为当前N*250+1000，N大于0。<byte value="xd"/>
战法影响范围<byte value="xd"/>
<byte value="xd"/>
0为单体，[敌军]必须填</source>
        <translation>Effect range:<byte value="xd"/>
The value shown is the game&apos;s; the stored value is N*250+1000 for N above 0.<byte value="xd"/>
The area the tactic affects<byte value="xd"/>
<byte value="xd"/>
0 is a single target; required for [enemy] tactics</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>目标范围：<byte value="xd"/>
显示值跟游戏对应，实际保存值为当前N*250+1000，N大于0。<byte value="xd"/>
战法释放范围<byte value="xd"/>
<byte value="xd"/>
[敌军]必须填,[我军]有恢复兵力的效果必须填。并且，目标范围必须大于等于效果范围</source>
        <translation>Target range:<byte value="xd"/>
The value shown is the game&apos;s; the stored value is N*250+1000 for N above 0.<byte value="xd"/>
The distance at which the tactic is cast<byte value="xd"/>
<byte value="xd"/>
Required for [enemy] tactics and for [our] tactics that restore troops. The target range must be at least the effect range</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>lp14：<byte value="xd"/>
</source>
        <translation>lp14:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp15：<byte value="xd"/>
</source>
        <translation>lp15:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>攻击：<byte value="xd"/>
</source>
        <translation>Attack:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>破坏：<byte value="xd"/>
</source>
        <translation>Destruction:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>防御：<byte value="xd"/>
</source>
        <translation>Defence:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>机动：<byte value="xd"/>
</source>
        <translation>Mobility:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>射程：<byte value="xd"/>
</source>
        <translation>Range:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp1B：<byte value="xd"/>
</source>
        <translation>lp1B:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>兵力:<byte value="xd"/>
</source>
        <translation>Troops:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>士气:<byte value="xd"/>
</source>
        <translation>Morale:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp1E：<byte value="xd"/>
</source>
        <translation>lp1E:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp1F：<byte value="xd"/>
</source>
        <translation>lp1F:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp20：<byte value="xd"/>
挑衅<byte value="xd"/>
0为不触发 1为触发</source>
        <translation>lp20:<byte value="xd"/>
Provoke<byte value="xd"/>
0 = off, 1 = on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp21：<byte value="xd"/>
状态恢复<byte value="xd"/>
0为不触发 1为触发</source>
        <translation>lp21:<byte value="xd"/>
Status recovery<byte value="xd"/>
0 = off, 1 = on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp22：<byte value="xd"/>
</source>
        <translation>lp22:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp23：<byte value="xd"/>
突击效果<byte value="xd"/>
0为不触发 1为触发</source>
        <translation>lp23:<byte value="xd"/>
Charge effect<byte value="xd"/>
0 = off, 1 = on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp24：<byte value="xd"/>
[范围]攻击<byte value="xd"/>
0为不触发 1为触发</source>
        <translation>lp24:<byte value="xd"/>
[Area] attack<byte value="xd"/>
0 = off, 1 = on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp25：</source>
        <translation>lp25:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp26：<byte value="xd"/>
火计<byte value="xd"/>
0为不触发 1为触发</source>
        <translation>lp26:<byte value="xd"/>
Fire attack<byte value="xd"/>
0 = off, 1 = on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp27：<byte value="xd"/>
</source>
        <translation>lp27:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp28：<byte value="xd"/>
维持士气<byte value="xd"/>
0为不触发 1为触发</source>
        <translation>lp28:<byte value="xd"/>
Keep morale<byte value="xd"/>
0 = off, 1 = on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp29：<byte value="xd"/>
伪报<byte value="xd"/>
0为不触发 1为触发</source>
        <translation>lp29:<byte value="xd"/>
False report<byte value="xd"/>
0 = off, 1 = on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp2A：<byte value="xd"/>
伪兵-到达任意阵<byte value="xd"/>
0为不触发 1为触发</source>
        <translation>lp2A:<byte value="xd"/>
Decoy troops - reach any camp<byte value="xd"/>
0 = off, 1 = on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp2B：<byte value="xd"/>
士气、兵力变动是否影响敌方<byte value="xd"/>
[己]+[敌]士气、兵力：lpA=10、lpC=0、lpD=1、lpE=2，lp2B=1<byte value="xd"/>
[己]：lpA=10、lpC=0、lpD=0、lpE=1，lp2B=0<byte value="xd"/>
[我]：[敌]士气、兵力：lpA=50、lpC=0、lpD=1、lpE=2，lp2B=1<byte value="xd"/>
[我]：lpA=50、lpC=0、lpD=1、lpE=1，lp2B=0<byte value="xd"/>
[我]恢复兵力：lpA=50、lpC=1、lpD=1、lpE=1，lp2B=0<byte value="xd"/>
[我]恢复单体兵力：lpA=50、lpC=1、lpD=0、lpE=1，lp2B=0<byte value="xd"/>
[敌]全部，含火系：lpA=50、lpC=2、lpD=1、lpE=2，lp2B=0<byte value="xd"/>
[敌单体]全部：lpA=10、lpC=1、lpD=0、lpE=2，lp2B=0<byte value="xd"/>
[我]突击：lpA=10、lpC=3、lpD=1、lpE=1，lp2B=0<byte value="xd"/>
[己]突击：lpA=10、lpC=3、lpD=0、lpE=1，lp2B=0<byte value="xd"/>
</source>
        <translation>lp2B:<byte value="xd"/>
Whether morale and troop changes act on the enemy<byte value="xd"/>
[self]+[enemy] morale, troops: lpA=10, lpC=0, lpD=1, lpE=2, lp2B=1<byte value="xd"/>
[self]: lpA=10, lpC=0, lpD=0, lpE=1, lp2B=0<byte value="xd"/>
[ours]: [enemy] morale, troops: lpA=50, lpC=0, lpD=1, lpE=2, lp2B=1<byte value="xd"/>
[ours]: lpA=50, lpC=0, lpD=1, lpE=1, lp2B=0<byte value="xd"/>
[ours] restore troops: lpA=50, lpC=1, lpD=1, lpE=1, lp2B=0<byte value="xd"/>
[ours] restore one unit&apos;s troops: lpA=50, lpC=1, lpD=0, lpE=1, lp2B=0<byte value="xd"/>
[enemy] all, fire included: lpA=50, lpC=2, lpD=1, lpE=2, lp2B=0<byte value="xd"/>
[single enemy] all: lpA=10, lpC=1, lpD=0, lpE=2, lp2B=0<byte value="xd"/>
[ours] charge: lpA=10, lpC=3, lpD=1, lpE=1, lp2B=0<byte value="xd"/>
[self] charge: lpA=10, lpC=3, lpD=0, lpE=1, lp2B=0<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>lp2C：<byte value="xd"/>
兵科战法<byte value="xd"/>
<byte value="xd"/>
lp2C、lp2D只有少数几个战法是lp2C=0、lp2D=1，自己设定战法时设置双值都是1。实测不出结果。</source>
        <translation>lp2C:<byte value="xd"/>
Troop-class tactic<byte value="xd"/>
<byte value="xd"/>
Only a few tactics have lp2C=0, lp2D=1; for tactics of your own set both to 1. Tests showed no effect.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>lp2D：<byte value="xd"/>
<byte value="xd"/>
lp2C、lp2D只有少数几个战法是lp2C=0、lp2D=1，自己设定战法时设置双值都是1。实测不出结果。</source>
        <translation>lp2D:<byte value="xd"/>
<byte value="xd"/>
Only a few tactics have lp2C=0, lp2D=1; for tactics of your own set both to 1. Tests showed no effect.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lp2E：<byte value="xd"/>
兵力压制<byte value="xd"/>
<byte value="xd"/>
0不触发 1触发，我方兵力大于对方，攻击输出增加20%，不被夹击</source>
        <translation>lp2E:<byte value="xd"/>
Troop superiority<byte value="xd"/>
<byte value="xd"/>
0 off 1 on: with more troops than the enemy, attack output +20%, no pincer attacks</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>lp2F：<byte value="xd"/>
兵力逆境<byte value="xd"/>
<byte value="xd"/>
0不触发 1触发，我方兵力小于对方，攻击输出增加20%，不被夹击</source>
        <translation>lp2F:<byte value="xd"/>
Troop adversity<byte value="xd"/>
<byte value="xd"/>
0 off 1 on: with fewer troops than the enemy, attack output +20%, no pincer attacks</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lp30：<byte value="xd"/>
武力压制<byte value="xd"/>
<byte value="xd"/>
0不触发 1触发，我方部队武力大于对方，攻击输出增加20%</source>
        <translation>lp30:<byte value="xd"/>
War superiority<byte value="xd"/>
<byte value="xd"/>
0 off 1 on: with higher war than the enemy unit, attack output +20%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lp31：<byte value="xd"/>
无双<byte value="xd"/>
<byte value="xd"/>
0不触发 1触发，无条件、攻击输出增加20%</source>
        <translation>lp31:<byte value="xd"/>
Peerless<byte value="xd"/>
<byte value="xd"/>
0 off 1 on: always, attack output +20%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp32：<byte value="xd"/>
</source>
        <translation>lp32:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp33：<byte value="xd"/>
</source>
        <translation>lp33:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lp34：<byte value="xd"/>
【己】【弓】限制弓兵使用<byte value="xd"/>
<byte value="xd"/>
0不触发 1触发。 lp34、lp35、lp36其中某项为1时，lp3C需为1。</source>
        <translation>lp34:<byte value="xd"/>
[self][bow] archers only<byte value="xd"/>
<byte value="xd"/>
0 off 1 on. When one of lp34, lp35, lp36 is 1, lp3C must be 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lp35：<byte value="xd"/>
【己】【枪】限制枪兵使用<byte value="xd"/>
<byte value="xd"/>
0不触发 1触发。 lp34、lp35、lp36其中某项为1时，lp3C需为1。</source>
        <translation>lp35:<byte value="xd"/>
[self][spear] spearmen only<byte value="xd"/>
<byte value="xd"/>
0 off 1 on. When one of lp34, lp35, lp36 is 1, lp3C must be 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lp36：<byte value="xd"/>
【己】【骑】限制骑兵使用<byte value="xd"/>
<byte value="xd"/>
0不触发 1触发。 lp34、lp35、lp36其中某项为1时，lp3C需为1。</source>
        <translation>lp36:<byte value="xd"/>
[self][horse] cavalry only<byte value="xd"/>
<byte value="xd"/>
0 off 1 on. When one of lp34, lp35, lp36 is 1, lp3C must be 1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>lp37：<byte value="xd"/>
全方位射击<byte value="xd"/>
<byte value="xd"/>
0不触发 1触发</source>
        <translation>lp37:<byte value="xd"/>
All-round volley<byte value="xd"/>
<byte value="xd"/>
0 off 1 on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp38：<byte value="xd"/>
</source>
        <translation>lp38:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp39：<byte value="xd"/>
</source>
        <translation>lp39:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp3A：<byte value="xd"/>
</source>
        <translation>lp3A:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp3B：<byte value="xd"/>
</source>
        <translation>lp3B:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lp3C：<byte value="xd"/>
【己】【兵科】限制兵科使用<byte value="xd"/>
<byte value="xd"/>
跟lp34、lp35、lp36同出现</source>
        <translation>lp3C:<byte value="xd"/>
[self][class] troop class restricted<byte value="xd"/>
<byte value="xd"/>
Set together with lp34, lp35, lp36</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp3D：<byte value="xd"/>
全兵击<byte value="xd"/>
<byte value="xd"/>
0不触发 1触发</source>
        <translation>lp3D:<byte value="xd"/>
Full troop attack<byte value="xd"/>
<byte value="xd"/>
0 off 1 on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp3E：<byte value="xd"/>
全兵击关联项<byte value="xd"/>
<byte value="xd"/>
0不触发 2全兵击 3兵击封印 255空。<byte value="xd"/>
<byte value="xd"/>
lp3D=1、lp3E=2为全兵击<byte value="xd"/>
<byte value="xd"/>
lp3D=0、lp3E=3为兵击封印<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>lp3E:<byte value="xd"/>
Full troop attack, companion value<byte value="xd"/>
<byte value="xd"/>
0 off 2 full troop attack 3 troop attack sealed 255 empty.<byte value="xd"/>
<byte value="xd"/>
lp3D=1, lp3E=2 is full troop attack<byte value="xd"/>
<byte value="xd"/>
lp3D=0, lp3E=3 seals troop attacks<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lp3F：<byte value="xd"/>
战法效果对应的兵种<byte value="xd"/>
<byte value="xd"/>
0枪兵 1骑兵 2弓兵 3无限制<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>lp3F:<byte value="xd"/>
Troops the effect applies to<byte value="xd"/>
<byte value="xd"/>
0 spearmen 1 cavalry 2 archers 3 any<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp40：<byte value="xd"/>
战法拥有武将率领的兵种<byte value="xd"/>
<byte value="xd"/>
0枪兵使用 1骑兵使用 2弓兵使用 3无限制</source>
        <translation>lp40:<byte value="xd"/>
Troops the tactic&apos;s officer must lead<byte value="xd"/>
<byte value="xd"/>
0 spearmen 1 cavalry 2 archers 3 any</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lp41：<byte value="xd"/>
</source>
        <translation>lp41:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp42：<byte value="xd"/>
战法绊加成<byte value="xd"/>
<byte value="xd"/>
0不加成，1效果加强，2时间延长</source>
        <translation>lp42:<byte value="xd"/>
Bond bonus<byte value="xd"/>
<byte value="xd"/>
0 none, 1 stronger effect, 2 longer duration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lp44：<byte value="xd"/>
战法突出重点<byte value="xd"/>
<byte value="xd"/>
0我方士气上升、1普通or攻击强化、2敌方攻击、士气弱化、3我方防御强化、4我方机动强化、5敌五维专用弱化、单独机动弱化、6伤兵恢复、7状态恢复、8挑衅，9伪报、10、伪兵、11火攻、12突击、13全方位射击、射程、14[范围]</source>
        <translation>lp44:<byte value="xd"/>
The tactic&apos;s main point<byte value="xd"/>
<byte value="xd"/>
0 our morale up, 1 normal or attack up, 2 enemy attack and morale down, 3 our defence up, 4 our mobility up, 5 enemy stats down or mobility down alone, 6 heal wounded, 7 status recovery, 8 provoke, 9 false report, 10 decoy troops, 11 fire attack, 12 charge, 13 all-round volley and range, 14 [area]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lp46：<byte value="xd"/>
战法优先选择项<byte value="xd"/>
<byte value="xd"/>
5-4-3-2-1-0</source>
        <translation>lp46:<byte value="xd"/>
Selection priority<byte value="xd"/>
<byte value="xd"/>
5-4-3-2-1-0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>lp5：全是1
lp6：全是2

lp7：分阵
lp8：分阵
lp9：分阵
lpA：分阵
     注：测试为攻城战！！
     1.阵的数目不由lp8决定；
     2.城池战通过修改成复数分阵下，无部
队可以配置到哪个分阵的选项；
     3.lp7→lpA为由西到东调整分阵状态。
     4.作为攻方时：lp8=2，分阵为己方；
lp8=1，分阵为敌方。
     5.lp8=3，分阵损毁，双方无阵被毁的减
士气效果；
     6.lp8=4，分阵损毁，敌方（守城方）因
阵损毁减少士气。

lpB：255
lpC：255

lpD：城门1
lpE：城门2
lpF：城门3
lp10：城门4
        lpD至lp10的数据关闭不会导致城门
数量减少

lp14：
lp18：
lp1C：
lp20：
lp24：从lp14到lp24全为守城兵器位置
       注：以35614此值为例。
            614：兵器在横向上所处位置。
东是增加，每7个值变动相当于1.4个城墙宽。
            35：减少为朝北，每1点大约为
一个城墙宽。
lp28：城门数量（lp28的设定若小于lp29的实
际城门数量会导致城门大开）
lp29：战场地形
      0-14为城市地形
      15为实验地形
      16-26野战地形
      27水战
      28关隘
      注：1.战场中建筑无法通过修改地形改
出，含守城兵器、阵；
            2.将地形改到所含阵较少的相应
地形后，lp7-lpA还要调整分阵所属。
lp2A：战场在什么州（地方）出现

lp2C：战场东西距离
lp2E：战场南北距离</source>
        <translation>lp5: always 1
lp6: always 2

lp7: sub-camp
lp8: sub-camp
lp9: sub-camp
lpA: sub-camp
     Note: tested in siege battles!
     1. lp8 does not decide the number of camps;
     2. a city battle changed to several sub-camps
 offers no choice of the sub-camp a unit is placed in;
     3. lp7 to lpA set the sub-camps from west to east.
     4. For the attacker: lp8=2, the sub-camp is ours;
lp8=1, the sub-camp is the enemy&apos;s.
     5. lp8=3, the sub-camp is destroyed; neither side
 loses morale for lost camps;
     6. lp8=4, the sub-camp is destroyed; the enemy
 (the defender) loses morale for it.

lpB: 255
lpC: 255

lpD: gate 1
lpE: gate 2
lpF: gate 3
lp10: gate 4
        Turning lpD to lp10 off does not
remove gates

lp14:
lp18:
lp1C:
lp20:
lp24: lp14 to lp24 all place defence engines
       Note: take the value 35614.
            614: the engine&apos;s east-west position;
it grows eastward, 7 steps are about 1.4 wall widths.
            35: smaller is further north, 1 step is about
one wall width.
lp28: number of gates (set below the real number of
gates of lp29, the gates stand open)
lp29: battlefield terrain
      0-14 city terrain
      15 test terrain
      16-26 field terrain
      27 naval battle
      28 pass
      Notes: 1. buildings (defence engines, camps)
 cannot be made by changing the terrain;
            2. after changing to a terrain with fewer
camps, adjust the sub-camps lp7 to lpA too.
lp2A: the province (region) where the battlefield appears

lp2C: east-west size of the battlefield
lp2E: north-south size of the battlefield</translation>
    </message>
</context>
<context>
    <name>trell::Choices</name>
    <message>
        <location filename="../src/core/text/choices.cpp" line="+15"/>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1:军团%1</source>
        <translation>%1:Corps %1</translation>
    </message>
</context>
<context>
    <name>trell::IniFile</name>
    <message>
        <location filename="../src/core/settings/ini_file.cpp" line="+227"/>
        <source>无法创建文件夹：%1</source>
        <translation>Cannot create the folder: %1</translation>
    </message>
</context>
</TS>
