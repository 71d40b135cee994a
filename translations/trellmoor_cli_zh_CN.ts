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
        <source>backup: %1</source>
        <translation>备份：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> (--force saves over the other program&apos;s changes)</source>
        <translation>（--force 会覆盖其他程序所做的改动）</translation>
    </message>
</context>
</TS>
