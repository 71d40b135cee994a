<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>trell::Cli</name>
    <message>
        <location filename="../src/cli/parser.cpp" line="+30"/>
        <source>messages and help in zh_CN (Chinese) or en (English); default: the locale&apos;s (LANG …)</source>
        <translation>消息和帮助的语言：zh_CN（中文）或 en（英文）；默认跟随区域设置（LANG …）</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>the scenario of a game folder: -1 the shared scenario, 0-10 built-in, 30-35 and 100-102 DLC</source>
        <translation>游戏文件夹中的剧本：-1 为共享剧本，0-10 为内置剧本，30-35 和 100-102 为 DLC</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>exit codes: 0 done (check, diff: nothing found), 1 check or diff found something (or
--strict refused a result with errors), 2 bad usage or input (an unknown option, a missing
file, not a scenario, an unknown list, a bad table file), 3 the output could not be
written (nothing is left half-written)</source>
        <translation>退出码：0 完成（check、diff：未发现问题），1 check 或 diff 发现了问题（或 --strict
拒绝了有错误的结果），2 用法或输入有误（未知选项、文件不存在、不是剧本、未知列表、表格文件有误），
3 无法写入输出（不会留下写了一半的文件）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>exit codes:</source>
        <translation>退出码：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>done, nothing found</source>
        <translation>完成，未发现问题</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>bad usage or input: nothing written</source>
        <translation>用法或输入有误：未写入任何内容</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the output could not be written (nothing half-written)</source>
        <translation>无法写入输出（不会留下写了一半的文件）</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>arguments:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>this help</source>
        <translation>显示本帮助</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>example:</source>
        <translation>示例：</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>usage: trellmoor-cli COMMAND [ARGUMENTS …] [--language zh_CN|en]
       trellmoor-cli help COMMAND | COMMAND --help   the arguments and options of one command
       trellmoor-cli --version

Reads, checks and changes the scenarios of a Lorvane game folder or scenario file.

commands:</source>
        <translation>用法：trellmoor-cli COMMAND [ARGUMENTS …] [--language zh_CN|en]
      trellmoor-cli help COMMAND | COMMAND --help   一个命令的参数和选项
      trellmoor-cli --version

读取、检查和修改 Lorvane 游戏文件夹或剧本文件中的剧本。

命令：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>PATH is a game folder (then --scenario ID picks the scenario) or a scenario file; - as an
output file is standard output, as an input file standard input.</source>
        <translation>PATH 是游戏文件夹（此时由 --scenario ID 选择剧本）或剧本文件；- 作为输出文件表示标准输出，
作为输入文件表示标准输入。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>       (trellmoor-cli %1 --help for more)</source>
        <translation>      （trellmoor-cli %1 --help 查看详细说明）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>usage: trellmoor-cli COMMAND [ARGUMENTS …]   (trellmoor-cli --help lists the commands)</source>
        <translation>用法：trellmoor-cli COMMAND [ARGUMENTS …]   （trellmoor-cli --help 列出所有命令）</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown option %1; did you mean %2?</source>
        <translation>未知选项 %1；是不是 %2？</translation>
    </message>
    <message>
        <location line="+64"/>
        <location line="+233"/>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <location line="-212"/>
        <source>unexpected argument %1</source>
        <translation>多余的参数 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>missing %1</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 given more than once</source>
        <translation>%1 给了不止一次</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 needs %2 (%3 words)</source>
        <translation>%1 需要 %2（%3 个词）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2: not a whole number</source>
        <translation>%1 %2：不是整数</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>unknown command %1</source>
        <translation>未知命令 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown command %1; did you mean %2?</source>
        <translation>未知命令 %1；是不是 %2？</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--language needs a value: zh_CN (Chinese) or en (English)</source>
        <translation>--language 需要一个值：zh_CN（中文）或 en（英文）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--language %1: not a language of trellmoor-cli; zh_CN (Chinese) or en (English)</source>
        <translation>--language %1：trellmoor-cli 没有这种语言；可用 zh_CN（中文）或 en（英文）</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>help takes one command</source>
        <translation>help 只接受一个命令</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>--pair needs two officer ids</source>
        <translation>--pair 需要两个武将编号</translation>
    </message>
    <message>
        <location filename="../src/cli/cli.h" line="+180"/>
        <source>a game folder (then --scenario ID picks the scenario) or a scenario file</source>
        <translation>游戏文件夹（此时由 --scenario ID 选择剧本）或剧本文件</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_open.cpp" line="+17"/>
        <source>ok</source>
        <translation>成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>file missing</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>file error</source>
        <translation>文件读写出错</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bad archive entry or header</source>
        <translation>存档包的条目或文件头有误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a scenario</source>
        <translation>不是剧本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unpacking failed</source>
        <translation>解压失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong scenario format</source>
        <translation>剧本格式不对</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/cli/cmd_dump.cpp" line="+41"/>
        <source>file too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/cli/cmd_dump.cpp" line="+1"/>
        <source>nothing open</source>
        <translation>没有打开任何剧本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not supported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/cli/cmd_dump.cpp" line="+2"/>
        <source>the backup could not be made</source>
        <translation>无法建立备份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>another program is writing the file (%1)</source>
        <translation>另一个程序正在写入此文件（%1）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file was changed by another program</source>
        <translation>文件已被其他程序修改</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the archive is damaged: scenario %1 points past the end of DATA1.S13 (restore a backup)</source>
        <translation>存档包已损坏：剧本 %1 指向 DATA1.S13 的末尾之后（请恢复备份）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an unfinished save could not be rolled back</source>
        <translation>无法回滚未完成的保存</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/cli/cmd_import.cpp" line="+173"/>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/cli/cmd_import.cpp" line="+0"/>
        <location filename="../src/cli/cmd_patch.cpp" line="+76"/>
        <location filename="../src/cli/cmd_restore.cpp" line="+79"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (the write was taken back: the files are as before)</source>
        <translation>（写入已撤回：文件保持原样）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (the backup was put back)</source>
        <translation>（已放回备份）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (the file may be damaged; its backup: %1)</source>
        <translation>（文件可能已损坏；其备份：%1）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>missing PATH</source>
        <translation>缺少 PATH</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>not a scenario file (it is a registered-officer save: see registered)</source>
        <translation>不是剧本文件（这是登陆武将存档：请用 registered）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not a PK scenario (it is a base-game scenario, which import takes as --from)</source>
        <translation>不是 PK 剧本（这是本体剧本，import 可以把它作为 --from）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a stand-alone scenario file (it holds packed data, as the game&apos;s files do)</source>
        <translation>不是独立的剧本文件（其中是压缩数据，和游戏的文件一样）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a scenario file</source>
        <translation>不是剧本文件</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the folder does not exist</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no permission to write there (or the file is in use)</source>
        <translation>没有写入权限（或文件正被占用）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no permission to read it</source>
        <translation>没有读取权限</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>another program holds the file open</source>
        <translation>另一个程序正打开着此文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the disk is full</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the data is damaged</source>
        <translation>数据已损坏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a folder stands there, not a file</source>
        <translation>那里是文件夹，不是文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a scenario of a kind this program reads</source>
        <translation>不是本程序能读取的剧本</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/cli/cmd_dump.cpp" line="+31"/>
        <location filename="../src/cli/cmd_restore.cpp" line="-30"/>
        <source>%1: no such file or folder</source>
        <translation>%1：没有这个文件或文件夹</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is a file of the game&apos;s archive: give the game folder %2 with %3 ID (-1 the shared scenario, 0-10 built-in)</source>
        <translation>%1 是游戏存档包中的文件：请给出游戏文件夹 %2 并加 %3 ID（-1 为共享剧本，0-10 为内置剧本）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a DLC file of the game: give the game folder %2 with %3 %4</source>
        <translation>%1 是游戏的 DLC 文件：请给出游戏文件夹 %2 并加 %3 %4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 applies to a game folder, not to a scenario file</source>
        <translation>%1 只用于游戏文件夹，不用于剧本文件</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a game folder needs %1 ID (-1, 0-10, 30-35, 100-102)</source>
        <translation>游戏文件夹需要 %1 ID（-1、0-10、30-35、100-102）</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/cli/cmd_restore.cpp" line="+14"/>
        <source>no scenario with id %1 (-1, 0-10, 30-35, 100-102)</source>
        <translation>没有编号为 %1 的剧本（-1、0-10、30-35、100-102）</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>cannot open scenario %1 of %2: %3</source>
        <translation>无法打开 %2 的剧本 %1：%3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--datares %1: no such folder</source>
        <translation>--datares %1：没有这个文件夹</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_output.cpp" line="+66"/>
        <source>cannot write to standard output</source>
        <translation>无法写入标准输出</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>writing to standard output failed: %1</source>
        <translation>写入标准输出失败：%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 was not written: its present contents could not be backed up (%2)</source>
        <translation>未写入 %1：无法备份其现有内容（%2）</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>write -o even onto a game file (DATA0.S13, DATA1.S13, a DLC file) or the file being read</source>
        <translation>即使 -o 是游戏文件（DATA0.S13、DATA1.S13、DLC 文件）或正在读取的文件也照样写入</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/cli/cmd_export.cpp" line="+15"/>
        <location filename="../src/cli/cmd_patch.cpp" line="-52"/>
        <source>the scenario file to write (- for standard output); an existing file is backed up first</source>
        <translation>要写入的剧本文件（- 为标准输出）；已有的文件先备份</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>save into the source instead, as the editor&apos;s Save does (game files backed up first)</source>
        <translation>改为保存回来源，如同编辑器的保存（先备份游戏文件）</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/cli/cmd_patch.cpp" line="+5"/>
        <source>write nothing when the integrity check finds an error in the result (exit 1)</source>
        <translation>检查在结果中发现错误时不写入任何内容（退出码 1）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--strict: the result has errors, nothing written</source>
        <translation>--strict：结果中有错误，未写入任何内容</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/cli/cmd_run.cpp" line="+65"/>
        <source>-o OUT and --in-place exclude each other</source>
        <translation>-o OUT 与 --in-place 不能同时使用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing -o OUT (or --in-place to save into the source)</source>
        <translation>缺少 -o OUT（或用 --in-place 保存回来源）</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>-o needs a file name</source>
        <translation>-o 需要一个文件名</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>-o %1 is the file being read: nothing written (--in-place saves into the source; --force writes it anyway)</source>
        <translation>-o %1 就是正在读取的文件：未写入任何内容（--in-place 保存回来源；--force 仍然写入）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>-o %1 is a file of the game: writing it would replace the game&apos;s data; nothing written (--in-place saves a scenario into the game; --force writes it anyway)</source>
        <translation>-o %1 是游戏的文件：写入会替换游戏的数据；未写入任何内容（--in-place 把剧本保存进游戏；--force 仍然写入）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot read standard input</source>
        <translation>无法读取标准输入</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>standard input holds more than %1 bytes: not read</source>
        <translation>标准输入超过 %1 字节：未读取</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <location filename="../src/cli/cmd_map.cpp" line="+99"/>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>the tables could not be stored into the scenario</source>
        <translation>无法把数据表存入剧本</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>check: %1 error(s), %2 warning(s)</source>
        <translation>检查：%1 个错误，%2 个警告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>check: %1 error(s), %2 warning(s) (%3 lists them)</source>
        <translation>检查：%1 个错误，%2 个警告（%3 查看）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--strict: the result has %1 error(s); nothing written</source>
        <translation>--strict：结果中有 %1 个错误；未写入任何内容</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>standard output</source>
        <translation>标准输出</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot save into %1: %2</source>
        <translation>无法保存到 %1：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/cli/cmd_resave.cpp" line="+42"/>
        <source>backup: %1</source>
        <translation>备份：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> (--force saves over the other program&apos;s changes)</source>
        <translation>（--force 会覆盖其他程序所做的改动）</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_city_swap.cpp" line="+13"/>
        <source>Exchanges the officers, governors, ministers and corps of two cities (城市互换) and writes the result as a stand-alone scenario, with the log.</source>
        <translation>交换两座城市的武将、太守、重臣和军团（城市对调），并将结果写为单独的剧本文件，附带日志。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a city id, 0 to %1</source>
        <translation>城市编号，0 到 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the other city id</source>
        <translation>另一个城市编号</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>city ids are 0 to %1</source>
        <translation>城市编号为 0 到 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a city cannot be swapped with itself</source>
        <translation>城市不能与自己对调</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_check.cpp" line="+22"/>
        <source>Runs the integrity check: one finding a line (rule, severity, list, id, field, value, message). With --fix every safe fix is applied and the result written to OUT.</source>
        <translation>运行检查：每行一条结果（规则、严重程度、列表、编号、字段、值、说明）。加 --fix 时应用所有安全的修正，并把结果写入 OUT。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>apply every safe fix and write the result (needs -o OUT)</source>
        <translation>应用所有安全的修正并写出结果（需要 -o OUT）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the scenario file --fix writes; an existing file is backed up first</source>
        <translation>--fix 写出的剧本文件；已有的文件先备份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>something was found (with --fix too: the exit code tells what the input held)</source>
        <translation>发现了问题（加 --fix 时也是如此：退出码说明的是输入的情况）</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--fix needs -o OUT</source>
        <translation>--fix 需要 -o OUT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-o OUT goes with --fix</source>
        <translation>-o OUT 须与 --fix 同用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>check prints its findings on standard output: -o - is not possible</source>
        <translation>check 把结果输出到标准输出：不能用 -o -</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/cli/cmd_city_swap.cpp" line="+6"/>
        <location filename="../src/cli/cmd_diff.cpp" line="+53"/>
        <location filename="../src/cli/cmd_map.cpp" line="-11"/>
        <location filename="../src/cli/cmd_patch.cpp" line="+34"/>
        <location filename="../src/cli/cmd_run.cpp" line="+44"/>
        <location filename="../src/cli/cmd_swap.cpp" line="+56"/>
        <source>%1 is not a PK scenario</source>
        <translation>%1 不是 PK 剧本</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 finding(s), %2 field(s) changed, %3 finding(s) left in %4</source>
        <translation>%1 条结果，修改了 %2 个字段，%4 中还剩 %3 条结果</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_city_swap.cpp" line="+7"/>
        <source>the scenario has no officer table to swap in</source>
        <translation>该剧本没有可供对调的武将表</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cities %1 and %2 swapped, %3 log line(s); written to %4</source>
        <translation>已对调城市 %1 和 %2，日志 %3 行；已写入 %4</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_patch.cpp" line="-46"/>
        <source>Applies a patch file (as diff --patch writes it) and writes the scenario to OUT. A line applies where the target holds its old value and counts as applied where the new value is there already; a third value is a conflict.</source>
        <translation>应用补丁文件（即 diff --patch 写出的文件），并将剧本写入 OUT。目标中为旧值的行予以应用，已是新值的行算作已应用；为其他值则是冲突。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the patch file; - for standard input</source>
        <translation>补丁文件；- 表示标准输入</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>save into the target instead, as the editor&apos;s Save does (game files backed up first)</source>
        <translation>改为保存到目标中，与编辑器的“保存”相同（游戏文件会先备份）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on a conflict the patch&apos;s new value wins (the conflicts are still listed)</source>
        <translation>冲突时以补丁的新值为准（仍会列出冲突）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a conflict without --force, or --strict found errors: nothing written</source>
        <translation>有冲突而未指定 --force，或 --strict 发现错误：未写入任何内容</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every conflict and skipped line is listed, then the counts. With a conflict nothing is written (exit 1) unless --force. A patch between the two kinds of scenario applies on the fields both layouts name alike; the others are skipped. A malformed patch is refused with its line (exit 2). --force here lets the patch win conflicts only: -o is never written onto a game file or the target (--in-place saves into it).</source>
        <translation>先列出每处冲突和跳过的行，再列出计数。有冲突时不写入任何内容（退出码 1），除非指定 --force。两种剧本之间的补丁只应用于两种布局中同名的字段，其余跳过。格式有误的补丁会被拒绝，并指出所在行（退出码 2）。这里的 --force 只让补丁在冲突中优先：-o 绝不会写到游戏文件或目标上（--in-place 才保存到目标中）。</translation>
    </message>
    <message>
        <location line="+40"/>
        <location filename="../src/cli/cmd_run.cpp" line="-13"/>
        <location line="+6"/>
        <location filename="../src/cli/cmd_table_import.cpp" line="+46"/>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>nothing applied</source>
        <translation>未应用任何内容</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 conflict(s): nothing written (--force lets the patch&apos;s values win)</source>
        <translation>%1 处冲突：未写入任何内容（--force 让补丁的值优先）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the patch could not be applied</source>
        <translation>无法应用补丁</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 field(s) changed; written to %2</source>
        <translation>已更改 %1 个字段；已写入 %2</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_resave.cpp" line="-23"/>
        <source>Saves the scenario back into its source without edits, as the editor&apos;s Save does; the game&apos;s files are backed up first.</source>
        <translation>不作修改地将剧本存回其来源，与编辑器的“保存”相同；游戏的文件会先备份。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>cannot save: %1</source>
        <translation>无法保存：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>saved %1 bytes to %2 at %3</source>
        <translation>已将 %1 字节保存到 %2 的位置 %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>saved %1 bytes to %2</source>
        <translation>已将 %1 字节保存到 %2</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_restore.cpp" line="-40"/>
        <source>Lists the backups of a scenario source or puts one back, as the editor&apos;s 恢复备份… does; works also when the file no longer opens.</source>
        <translation>列出剧本来源的备份或恢复其中一个，与编辑器的“恢复备份…”相同；文件已无法打开时也可使用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a game folder (then --scenario ID picks the archive or the DLC file) or a scenario file</source>
        <translation>游戏文件夹（此时由 --scenario ID 选择存档包或 DLC 文件）或剧本文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>list the backups, newest first (the default)</source>
        <translation>列出备份，最新的在前（默认）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>put back this backup: its name as --list shows it, or latest</source>
        <translation>恢复这个备份：--list 显示的名称，或 latest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before a backup is put back, the files as they are now are kept as a backup of their own, so a restore can be taken back by restoring again.</source>
        <translation>恢复备份之前，当前的文件会先另存为一个备份，因此再恢复一次即可撤销这次恢复。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>--scenario applies to a game folder, not to a file</source>
        <translation>--scenario 用于游戏文件夹，不用于文件</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a game folder needs --scenario ID (-1, 0-10, 30-35, 100-102)</source>
        <translation>游戏文件夹需要 --scenario ID（-1、0-10、30-35、100-102）</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--list and --backup exclude each other</source>
        <translation>--list 与 --backup 不能同时使用</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has no backups (in %2)</source>
        <translation>%1 没有备份（在 %2 中）</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 has no backups</source>
        <translation>%1 没有备份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 has no backup %2 (backups: %3)</source>
        <translation>%1 没有备份 %2（现有备份：%3）</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the present files could not be backed up; nothing restored: %1</source>
        <translation>无法备份当前的文件；未恢复任何内容：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the present files kept as backup %1</source>
        <translation>当前的文件已保存为备份 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>restoring backup %1 failed: %2</source>
        <translation>恢复备份 %1 失败：%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>backup %1 (%2) put back: %3</source>
        <translation>已恢复备份 %1（%2）：%3</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_roundtrip.cpp" line="+13"/>
        <source>Opens the scenario, stores its tables without edits and checks that the data is byte for byte as loaded (exit 2 when it is not).</source>
        <translation>打开剧本，不作修改地存回各表，并检查数据与载入时逐字节相同（不同时退出码为 2）。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the tables could not be stored into the blob</source>
        <translation>无法将各表存入数据块</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>blob size changed from %1 to %2</source>
        <translation>数据块大小从 %1 变为 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>blob differs at offset %1</source>
        <translation>数据块在偏移 %1 处不同</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>identical: %1 bytes</source>
        <translation>完全相同：%1 字节</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_run.cpp" line="-69"/>
        <source>Runs a Lua script over the scenario (docs/scripting.md). With -o the changed scenario is written to OUT (--in-place: saved into its source); with --dry-run, or without either, nothing is written and the fields the script would change are listed as diff lines.</source>
        <translation>对剧本运行 Lua 脚本（docs/scripting.md）。指定 -o 时将修改后的剧本写入 OUT（--in-place：保存到其来源）；指定 --dry-run 或两者都未指定时，不写入任何内容，并以 diff 行列出脚本会更改的字段。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the Lua script (UTF-8)</source>
        <translation>Lua 脚本（UTF-8）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>list what the script would change; write nothing</source>
        <translation>列出脚本会更改的内容；不写入任何内容</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reaches the script as arg.KEY = &quot;VALUE&quot; (repeatable)</source>
        <translation>在脚本中为 arg.KEY = &quot;VALUE&quot;（可重复）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the folder of the name lists (武将.txt …) for names.* and the names column</source>
        <translation>名称列表（武将.txt …）所在的文件夹，供 names.* 和名称列使用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lua instructions before the script is stopped (default 500000000; 0: no limit)</source>
        <translation>脚本被停止前可执行的 Lua 指令数（默认 500000000；0：不限）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wall time before the script is stopped (default 30; 0: no limit)</source>
        <translation>脚本被停止前的实际运行时间（默认 30；0：不限）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What the script prints goes to standard output, before the diff lines of a dry run (to standard error while -o - writes the scenario there). A script that fails (an error, a refused write, a limit) changes nothing and writes nothing: exit 2, the message with the script line on standard error.</source>
        <translation>脚本打印的内容写到标准输出，位于试运行的 diff 行之前（-o - 将剧本写到标准输出时，则写到标准错误）。脚本失败（出错、写入被拒绝、达到限制）时不更改也不写入任何内容：退出码 2，消息连同脚本行号写到标准错误。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>--arg %1: expected KEY=VALUE</source>
        <translation>--arg %1：应为 KEY=VALUE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--max-instructions needs a count (0: no limit)</source>
        <translation>--max-instructions 需要一个次数（0：不限）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--time-limit needs seconds (0: no limit)</source>
        <translation>--time-limit 需要秒数（0：不限）</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: a script of more than 16 MiB is not read</source>
        <translation>%1：不读取超过 16 MiB 的脚本</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 (nothing changed)</source>
        <translation>%1（未作任何更改）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>dry run: %1 field(s) would change; nothing written</source>
        <translation>试运行：将更改 %1 个字段；未写入任何内容</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 write(s); written to %2</source>
        <translation>写入 %1 次；已写入 %2</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_swap.cpp" line="-38"/>
        <source>--pair %1 %2: an officer cannot be swapped with himself</source>
        <translation>--pair %1 %2：武将不能与自己对换</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--pair %1 %2: officer ids are 0 to %3</source>
        <translation>--pair %1 %2：武将编号为 0 到 %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Swaps officers as one batch (武将互换) and writes the result as a stand-alone scenario, with the log.</source>
        <translation>批量对换武将（武将对换），并将结果写为单独的剧本文件，附带日志。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>two officer ids to swap; repeat for more pairs</source>
        <translation>要对换的两个武将编号；多对时重复此选项</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 pair(s) swapped, %2 log line(s); written to %3</source>
        <translation>已对换 %1 对武将，日志 %2 行；已写入 %3</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_swap_common.h" line="+14"/>
        <source>the log, one line each (UTF-8; - for standard output)</source>
        <translation>日志，每条一行（UTF-8；- 表示标准输出）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder of the name lists for the log (default: the game&apos;s or the program&apos;s DataRes)</source>
        <translation>日志所用名称列表所在的文件夹（默认：游戏或本程序的 DataRes）</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>-o - and --log - cannot share standard output</source>
        <translation>-o - 与 --log - 不能共用标准输出</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the scenario was written to %1, the log was not</source>
        <translation>剧本已写入 %1，日志未写入</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_diff.cpp" line="-29"/>
        <source>Lists every differing field of two scenarios, one a line, and the differing bytes outside the tables as offset ranges.</source>
        <translation>列出两个剧本的每个不同字段，每行一个；表格以外的不同字节以偏移范围列出。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the same for the second scenario</source>
        <translation>同上，指第二个剧本</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the folder of the name lists (武将.txt …) for the names column</source>
        <translation>名称列所用的名称列表（武将.txt …）所在的文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write the differing fields as a patch file (see `patch`) instead of the listing</source>
        <translation>把不同的字段写成补丁文件（见 `patch`），而不是列出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>with --patch: the patch file to write (- or left out: standard output)</source>
        <translation>与 --patch 同用：要写出的补丁文件（- 或省略：标准输出）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the scenarios differ</source>
        <translation>两个剧本有差异</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The bytes outside the tables are not part of a patch; --patch says how many ranges of them differ.</source>
        <translation>表格以外的字节不在补丁中；--patch 会说明其中有几段范围不同。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>diff writes a file (-o) only with --patch</source>
        <translation>diff 仅在加 --patch 时写出文件（-o）</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 field(s) written to %2</source>
        <translation>已将 %1 个字段写入 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 byte range(s) outside the tables differ; a patch holds fields only</source>
        <translation>表格以外有 %1 段字节范围不同；补丁只包含字段</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the scenarios are of different kinds: compared on the fields both have; bytes outside the tables not compared</source>
        <translation>两个剧本类型不同：只比较了双方都有的字段；未比较表格以外的字节</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_dump.cpp" line="-41"/>
        <source>the scenario was not loaded</source>
        <translation>剧本未载入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>file not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>read error</source>
        <translation>读取错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bad archive entry</source>
        <translation>归档条目有误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a scenario of a known kind</source>
        <translation>不是已知种类的剧本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>damaged packed scenario</source>
        <translation>压缩的剧本已损坏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scenario of another kind</source>
        <translation>其他种类的剧本</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unsupported source</source>
        <translation>不支持的来源</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Prints every row of one list as the list&apos;s copy command puts it on the clipboard (captions, then one tab-separated line per record).</source>
        <translation>按列表的复制命令放到剪贴板上的格式，输出一个列表的所有行（先是标题，然后每条记录一行，以制表符分隔）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the list: lvGeneral, lvCity, … (an unknown name lists them)</source>
        <translation>列表：lvGeneral、lvCity、…（给出未知名称时列出全部列表）</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/cli/cmd_registered.cpp" line="+26"/>
        <source>the folder of the name lists (武将.txt …)</source>
        <translation>名称列表（武将.txt …）所在的文件夹</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/cli/cmd_table_common.h" line="+49"/>
        <source>unknown list %1 (lists: %2)</source>
        <translation>未知列表 %1（可用列表：%2）</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--scenario takes -1, 0 to 10 or a DLC id</source>
        <translation>--scenario 的值应为 -1、0 至 10 或 DLC ID</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--scenario %1 needs the game folder, not a file</source>
        <translation>--scenario %1 需要游戏文件夹，而不是文件</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/cli/cmd_registered.cpp" line="+23"/>
        <source>writing to standard output failed</source>
        <translation>写入标准输出失败</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_export.cpp" line="-4"/>
        <source>Writes the scenario as a stand-alone scenario file, as the editor&apos;s 导出剧本数据 does.</source>
        <translation>将剧本写成独立的剧本文件，与编辑器的“导出剧本数据”相同。</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_output.cpp" line="-18"/>
        <location filename="../src/cli/cmd_export.cpp" line="+21"/>
        <location filename="../src/cli/cmd_table_export.cpp" line="+102"/>
        <source>backup of %1: %2</source>
        <translation>%1 的备份：%2</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_export.cpp" line="+4"/>
        <source>exported %1 + %2 bytes to standard output</source>
        <translation>已导出 %1 + %2 字节到标准输出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exported %1 + %2 bytes to %3</source>
        <translation>已导出 %1 + %2 字节到 %3</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_fields.cpp" line="+12"/>
        <source>Prints the field reference: every field of every table with its offset, width, signedness, range, none value, choice source, list column and meaning.</source>
        <translation>输出字段参考：每个表的每个字段及其偏移、宽度、有无符号、范围、空值、选项来源、列表列和含义。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>only the table of a record type (TS13Tactic) or of a list (lvTactic)</source>
        <translation>只输出某个记录类型（TS13Tactic）或某个列表（lvTactic）的表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markdown, as docs/fields.md holds it, instead of tab-separated text</source>
        <translation>输出 Markdown（即 docs/fields.md 的格式），而不是制表符分隔的文本</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no table or list is named %1</source>
        <translation>没有名为 %1 的表或列表</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_import.cpp" line="-141"/>
        <source>--range %1: expected STEM=FROM:TO</source>
        <translation>--range %1：应为 STEM=FROM:TO</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--range %1: no range with the stem %2</source>
        <translation>--range %1：没有词干为 %2 的范围</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--range %1: FROM and TO are record ids (digits)</source>
        <translation>--range %1：FROM 和 TO 是记录编号（数字）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--range %1: FROM %2 is above TO %3, a reversed range imports nothing</source>
        <translation>--range %1：FROM %2 大于 TO %3，颠倒的范围导入不了任何记录</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 %2: no check box of that name</source>
        <translation>%1 %2：没有这个名称的复选框</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 (%2) is disabled for this import and stays unchecked</source>
        <translation>%1（%2）在本次导入中不可用，保持未勾选</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Imports scenario data as 导入剧本数据 does, without the dialog: the choices start as the dialog&apos;s and are changed with its control names; the result is written to OUT.</source>
        <translation>按“导入剧本数据”的方式导入剧本数据，不用对话框：选项起初与对话框相同，用对话框控件的名称更改；结果写入 OUT。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the scenario file to import from (- for standard input)</source>
        <translation>要从中导入的剧本文件（- 表示标准输入）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>start with every box unchecked</source>
        <translation>开始时不勾选任何复选框</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>check these boxes (chkBase, chkGenera, … chkAll for 全选)</source>
        <translation>勾选这些复选框（chkBase、chkGenera、…；chkAll 表示全选）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>uncheck these boxes</source>
        <translation>取消勾选这些复选框</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>set a pair of 从/到 edits by its stem (Gen, City, …); more ranges may follow without repeating --range</source>
        <translation>按词干（Gen、City、…）设置一对“从/到”输入框；后面可以接着写更多范围，无需重复 --range</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>range %1 is disabled for this import and stays as it is</source>
        <translation>范围 %1 在本次导入中不可用，保持不变</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the import was refused</source>
        <translation>导入被拒绝</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nothing imported: the boxes and ranges chosen select no records; nothing written</source>
        <translation>没有导入任何内容：所选的复选框和范围没有选中任何记录；未写出任何文件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 record(s) in %2 table(s) imported; written to %3</source>
        <translation>已导入 %2 个表格中的 %1 条记录；已写入 %3</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_import_registered.cpp" line="+36"/>
        <source>--uncheck: no import option %1 (options: %2)</source>
        <translation>--uncheck：没有导入选项 %1（可用选项：%2）</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>--map %1: expected R=ID, a record number and an officer id 0 to %2</source>
        <translation>--map %1：应为 R=ID，即记录号和 0 到 %2 的武将编号</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--map %1: record %2 is not listed in the save</source>
        <translation>--map %1：存档中没有列出记录 %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Imports every officer of a registered-officer save (导入登陆武将), numbered as one of the dialog&apos;s buttons numbers them, and writes the scenario to OUT.</source>
        <translation>导入登陆武将存档中的所有武将（导入登陆武将），按对话框中某个按钮的方式编号，并把剧本写入 OUT。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the registered-officer save (editdata_pk.s13; - for standard input)</source>
        <translation>登陆武将存档（editdata_pk.s13；- 表示标准输入）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>设定编号: record R of the save becomes officer ID</source>
        <translation>设定编号：存档的记录 R 成为武将 ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自适应剧本: free officer ids of the scenario</source>
        <translation>自适应剧本：使用剧本中空闲的武将编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>填充序列: ids from START on</source>
        <translation>填充序列：从 START 起依次编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同列表编号: the ids of the list</source>
        <translation>同列表编号：使用列表中的编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>import options left out (captions: 特技, 威名, …)</source>
        <translation>不导入的选项（按名称：特技、威名、…）</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>import-registered needs one numbering: --map R=ID …, --adaptive, --fill START or --same</source>
        <translation>import-registered 需要一种编号方式：--map R=ID …、--adaptive、--fill START 或 --same</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--fill %1: the start is 0 to %2</source>
        <translation>--fill %1：起始编号应为 0 到 %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 lists no registered officer</source>
        <translation>%1 中没有列出登陆武将</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 is not a PK scenario that officers can be imported into</source>
        <translation>%1 不是可以导入武将的 PK 剧本</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>not offered in a PK independent scenario: %1</source>
        <translation>PK独立剧本中不提供：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>imported %1 of %2 registered officer(s), skipped %3 without an officer id up to %4; written to %5</source>
        <translation>已导入 %1 名登陆武将（共 %2 名），跳过 %3 名没有 %4 以内武将编号的武将；已写入 %5</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>imported %1 of %2 registered officer(s); written to %3</source>
        <translation>已导入 %1 名登陆武将（共 %2 名）；已写入 %3</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_info.cpp" line="+15"/>
        <source>Shows what a scenario source holds: its kind, mode, sizes, SecID and name.</source>
        <translation>显示剧本来源的内容：种类、模式、大小、SecID 和名称。</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_map.cpp" line="-36"/>
        <source>Draws the city map of a scenario (cities as nodes, neighbour links as edges, coloured by force) as SVG or PNG.</source>
        <translation>绘制剧本的城市地图（城市为节点，相邻连接为边，按势力着色），输出为 SVG 或 PNG。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the picture to write (.svg or .png)</source>
        <translation>要写入的图片（.svg 或 .png）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the city field that sizes the nodes (%1)</source>
        <translation>决定节点大小的城市字段（%1）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>what the node colour tells (default: force)</source>
        <translation>节点颜色所表示的内容（默认：force）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the folder of the name lists (城市.txt …) for the labels</source>
        <translation>标签所用名称列表（城市.txt …）所在的文件夹</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>-o %1: the picture is written as a .svg or .png file</source>
        <translation>-o %1：图片只能写成 .svg 或 .png 文件</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--size %1: not a size field (one of %2)</source>
        <translation>--size %1：不是尺寸字段（可选：%2）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--colour %1: force, province or region</source>
        <translation>--colour %1：应为 force、province 或 region</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1: %2 cities, %3 links (%4 one-sided), %5 forces</source>
        <translation>%1：%2 座城市，%3 条连接（%4 条单向），%5 个势力</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_registered.cpp" line="-27"/>
        <source>Prints the list of the registered-officer import (导入登陆武将) of a save: the column captions, then one tab-separated line per officer.</source>
        <translation>输出存档的登陆武将导入列表（导入登陆武将）：先是列标题，然后每名武将一行，以制表符分隔。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the game&apos;s registered-officer save (editdata_pk.s13; - for standard input)</source>
        <translation>游戏的登陆武将存档（editdata_pk.s13；- 表示标准输入）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>names in simplified characters (the default under a simplified-Chinese locale)</source>
        <translation>名称用简体字显示（简体中文区域设置下的默认值）</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_registered_common.h" line="+33"/>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: no such file</source>
        <translation>%1：文件不存在</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: cannot be read: %2</source>
        <translation>%1：无法读取：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: not a registered-officer save (it does not start with BushouCustom)</source>
        <translation>%1：不是登陆武将存档（开头不是 BushouCustom）</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_table_common.h" line="-19"/>
        <source>PK shared scenario</source>
        <translation>PK-共享剧本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PK independent scenario</source>
        <translation>PK-独立剧本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>base-game scenario</source>
        <translation>本体剧本</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has no table in this scenario (%2); it has %3</source>
        <translation>%1 在本剧本（%2）中没有表；%3 有表</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has no table in this scenario (%2)</source>
        <translation>%1 在本剧本（%2）中没有表</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_table_export.cpp" line="-73"/>
        <source>--ids: &quot;%1&quot; is neither an id nor a range A-B</source>
        <translation>--ids：“%1”既不是 ID，也不是范围 A-B</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--ids: %1 lies outside the table&apos;s ids 0 to %2</source>
        <translation>--ids：%1 超出了表的 ID 范围 0 至 %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Writes the table of one list as a TSV or CSV file: all records or those of --ids, optionally with the lists&apos; texts beside the coded fields.</source>
        <translation>将一个列表的表写成 TSV 或 CSV 文件：全部记录或 --ids 指定的记录，可在编码字段旁附上列表中的文字。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/cli/cmd_table_import.cpp" line="-28"/>
        <source>the list: lvGeneral, lvCity, …</source>
        <translation>列表：lvGeneral、lvCity、…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>comma-separated values instead of tab-separated</source>
        <translation>以逗号分隔，而不是制表符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>only these records: ids and ranges, in the order given</source>
        <translation>只导出这些记录：ID 和范围，按给出的顺序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a column with the text beside each coded field (names, list entries)</source>
        <translation>在每个编码字段旁加一列文字（名称、列表项）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>begin the file with a UTF-8 byte-order mark (for spreadsheet programs on Windows)</source>
        <translation>在文件开头写入 UTF-8 字节顺序标记（供 Windows 上的电子表格程序使用）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the folder of the name lists (default: the game&apos;s or the program&apos;s DataRes)</source>
        <translation>名称列表所在的文件夹（默认：游戏或本程序的 DataRes）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the table file to write; - for standard output; an existing file is backed up first</source>
        <translation>要写入的表格文件；- 表示标准输出；已有的文件会先备份</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 record(s) of %2 written to %3</source>
        <translation>已将 %2 的 %1 条记录写入 %3</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_table_import.cpp" line="-4"/>
        <source>Reads a TSV or CSV table file (as table-export writes it) into the table of one list and writes the scenario to OUT. A file with any error changes nothing.</source>
        <translation>将 TSV 或 CSV 表格文件（table-export 写出的格式）读入一个列表的表，并将剧本写入 OUT。文件中有任何错误时不做任何修改。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the table file; - for standard input</source>
        <translation>表格文件；- 表示标准输入</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>nothing imported</source>
        <translation>未导入任何内容</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the import could not be applied</source>
        <translation>无法应用导入</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 row(s) read, %2 field(s) of %3 record(s) changed; written to %4</source>
        <translation>读取 %1 行，修改了 %3 条记录的 %2 个字段；已写入 %4</translation>
    </message>
</context>
</TS>
