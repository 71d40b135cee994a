<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Cli</name>
    <message>
        <location filename="../src/cli/parser.cpp" line="+129"/>
        <source>the scenario of a game folder: -1 the shared scenario, 0-10 built-in, 30-35 and 100-102 DLC</source>
        <translation>游戏文件夹中的剧本：-1 为共享剧本，0-10 为内置剧本，30-35 和 100-102 为 DLC</translation>
    </message>
    <message>
        <location line="+545"/>
        <source>--pair needs two officer ids</source>
        <translation>--pair 需要两个武将编号</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
</context>
<context>
    <name>trell::Cli</name>
    <message>
        <location line="-652"/>
        <source>messages and help in zh_CN (Chinese) or en (English); default: the locale&apos;s (LANG …)</source>
        <translation>消息和帮助的语言：zh_CN（中文）或 en（英文）；默认跟随区域设置（LANG …）</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <location line="+178"/>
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
        <location line="+3"/>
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
        <location line="+17"/>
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
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <location line="+21"/>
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
        <location line="+27"/>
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
        <location filename="../src/cli/cli.h" line="+177"/>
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
        <source>file too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location line="+3"/>
        <source> (the file may be damaged; its backup: %1)</source>
        <translation>（文件可能已损坏；其备份：%1）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>missing PATH</source>
        <translation>缺少 PATH</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>not a scenario file (it is a registered-officer save: see registered)</source>
        <translation>不是剧本文件（这是登陆武将存档：请用 registered）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a PK scenario (it is a base-game scenario, which import takes as --from)</source>
        <translation>不是 PK 剧本（这是本体剧本，import 可以把它作为 --from）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a stand-alone scenario file (it holds packed data, as the game&apos;s files do)</source>
        <translation>不是独立的剧本文件（其中是压缩数据，和游戏的文件一样）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a scenario file</source>
        <translation>不是剧本文件</translation>
    </message>
    <message>
        <location line="+9"/>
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
        <location line="+19"/>
        <source>cannot open scenario %1 of %2: %3</source>
        <translation>无法打开 %2 的剧本 %1：%3</translation>
    </message>
    <message>
        <location line="+11"/>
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
        <location filename="../src/cli/cmd_run.cpp" line="+64"/>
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
        <location line="+6"/>
        <location filename="../src/cli/cmd_patch.cpp" line="+34"/>
        <location filename="../src/cli/cmd_run.cpp" line="+38"/>
        <location filename="../src/cli/cmd_swap.cpp" line="+56"/>
        <source>%1 is not a PK scenario</source>
        <translation>%1 不是 PK 剧本</translation>
    </message>
    <message>
        <location line="+7"/>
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
        <location filename="../src/cli/cmd_run.cpp" line="-12"/>
        <location line="+5"/>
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
        <location filename="../src/cli/cmd_run.cpp" line="-63"/>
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
        <location line="+7"/>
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
</context>
</TS>
