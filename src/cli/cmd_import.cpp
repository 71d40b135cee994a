// import TARGET [--scenario ID] --from SOURCE.s13 -o OUT [--none] [--check NAME,…] [--uncheck NAME,…]
//        [--range STEM=FROM:TO …]
// "导入剧本数据" without the dialog: the choices start as the dialog's after classifying SOURCE
// against the open TARGET and are changed with the dialog's own control names; the result is
// TARGET exported as "导出剧本数据" writes it.

#include "cli_output.h"
#include "container/sec_file_kind.h"
#include "import/secn_import.h"

#include <QFile>

#include <algorithm>
#include <vector>

using namespace trell;

namespace {

struct RangeArg {
    ImpRange range;
    int from;
    int to;
};

// "Gen=10:12": a stem and the numbers typed into "从：" and "到：".
bool parseRange(const QString& arg, RangeArg& out, QString& error)
{
    const qsizetype eq = arg.indexOf(QLatin1Char('='));
    const qsizetype colon = arg.indexOf(QLatin1Char(':'), eq + 1);
    if (eq <= 0 || colon < 0) {
        error = Cli::tr("--range %1: expected STEM=FROM:TO").arg(arg);
        return false;
    }
    const auto range = impRangeByStem(QStringView(arg).left(eq));
    if (!range) {
        error = Cli::tr("--range %1: no range with the stem %2").arg(arg, arg.left(eq));
        return false;
    }
    bool okFrom = false, okTo = false;
    const QString from = arg.mid(eq + 1, colon - eq - 1), to = arg.mid(colon + 1);
    const uint f = from.toUInt(&okFrom), t = to.toUInt(&okTo);
    // Typed into numeric edits: digits only, and nothing near the int range.
    if (!okFrom || !okTo || from.startsWith(QLatin1Char('+')) || to.startsWith(QLatin1Char('+')) || f > 999999 ||
        t > 999999) {
        error = Cli::tr("--range %1: FROM and TO are record ids (digits)").arg(arg);
        return false;
    }
    if (f > t) {
        error = Cli::tr("--range %1: FROM %2 is above TO %3, a reversed range imports nothing").arg(arg).arg(f).arg(t);
        return false;
    }
    out = {*range, int(f), int(t)};
    return true;
}

// The boxes named in every occurrence of an option ("chkGenera,chkGenSW").
bool parseBoxes(const QStringList& values, const QString& option, std::vector<ImpBox>& out, bool& all, QString& error)
{
    for (const QString& v : values) {
        for (const QString& name : v.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (name == QLatin1String("chkAll")) {
                all = true;
                continue;
            }
            const auto b = impBoxByName(name);
            if (!b) {
                error = Cli::tr("%1 %2: no check box of that name").arg(option, name);
                return false;
            }
            out.push_back(*b);
        }
    }
    return true;
}

// Sets the named boxes, switches before the boxes of their groups, as a user would click them.
// A box that the rules keep disabled stays as it is and is reported.
void setBoxes(SecnImportState& st, const std::vector<ImpBox>& boxes, bool checked, QTextStream& err)
{
    for (const bool switches : {true, false}) {
        for (const ImpBox b : boxes) {
            if (impBoxIsSwitch(b) != switches)
                continue;
            if (!secnImportSetBox(st, b, checked) && checked)
                err << "trellmoor-cli: "
                    << Cli::tr("%1 (%2) is disabled for this import and stays unchecked")
                           .arg(QLatin1String(impBoxInfo(b).name), impBoxCaption(b))
                    << '\n';
        }
    }
}

// A word that continues a --range list: a stem of letters followed by '='.
bool isRangeWord(const QString& w)
{
    const qsizetype eq = w.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    for (qsizetype i = 0; i < eq; ++i) {
        if (!w.at(i).isLetter() || w.at(i).unicode() > 127)
            return false;
    }
    return true;
}

void describe(cli::Spec& s)
{
    s.summary(Cli::tr("Imports scenario data as 导入剧本数据 does, without the dialog: the choices start as the "
                      "dialog's and are changed with its control names; the result is written to OUT."));
    s.arg("TARGET", cli::pathHelp());
    s.scenario();
    s.value("--from", "SOURCE.s13", Cli::tr("the scenario file to import from (- for standard input)")).required();
    cli::changeSpec(s);
    s.flag("--none", Cli::tr("start with every box unchecked"));
    s.values("--check", "NAME,…", Cli::tr("check these boxes (chkBase, chkGenera, … chkAll for 全选)"));
    s.values("--uncheck", "NAME,…", Cli::tr("uncheck these boxes"));
    s.values("--range", "STEM=FROM:TO",
             Cli::tr("set a pair of 从/到 edits by its stem (Gen, City, …); more ranges may follow without "
                     "repeating --range"))
        .continuedBy(isRangeWord);
    s.example(QStringLiteral("trellmoor-cli import ~/Lorvane --scenario -1 --from base.s13 -o out.s13 --none "
                             "--check chkGenera,chkGenSW --range Gen=10:12"));
}

int run(const cli::Args& a)
{
    if (const int rc = cli::checkChangeArgs(a))
        return rc;
    const QString from = a.value(QStringLiteral("--from"));

    // Every name and number is checked before anything is opened.
    std::vector<ImpBox> checks, unchecks;
    bool checkAll = false, uncheckAll = false;
    QString error;
    if (!parseBoxes(a.values(QStringLiteral("--check")), QStringLiteral("--check"), checks, checkAll, error) ||
        !parseBoxes(a.values(QStringLiteral("--uncheck")), QStringLiteral("--uncheck"), unchecks, uncheckAll, error))
        return cli::inputError(error);
    std::vector<RangeArg> ranges;
    for (const QString& v : a.values(QStringLiteral("--range"))) {
        for (const QString& one : v.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            RangeArg r;
            if (!parseRange(one, r, error))
                return cli::inputError(error);
            ranges.push_back(r);
        }
    }

    cli::OpenedScenario o;
    if (cli::openFromArgs(a, o) != 0)
        return 2; // the message is out
    // Why SOURCE is no scenario: what it is instead, or the reason of the read.
    QString detail;
    SecnImportSource source;
    if (cli::isStdStream(from)) {
        QByteArray data;
        if (const int rc = cli::readStdin(64 * 1024 * 1024, data))
            return rc;
        source = classifySecnImportSource(data);
        if (!source.isScenario())
            detail = cli::kindOfData(QByteArrayView(data).first(std::min<qsizetype>(data.size(), 32)), true);
    } else {
        source = readSecnImportSource(from, &detail);
        QFile f(from);
        if (!source.isScenario() && f.open(QIODevice::ReadOnly)) {
            if (const QString kind = cli::kindOfData(f.read(32), true); !kind.isEmpty())
                detail = kind;
        }
    }
    if (!source.isScenario()) {
        const QString kind = secnImportKindText(stOther);
        return cli::inputError(
            Cli::tr("%1: %2").arg(from, detail.isEmpty() ? kind : Cli::tr("%1 (%2)").arg(kind, detail)));
    }

    QTextStream err(stderr);
    SecnImportState st = secnImportStartState(o.scenario->mode(), source.mode);
    if (a.has(QStringLiteral("--none"))) {
        for (ImpBoxState& b : st.boxes)
            b.checked = false;
        secnImportApplyRules(st);
    }
    // "全选" first, then the single boxes, as a user works the dialog: "--uncheck chkAll --check
    // chkGenera,chkGenSW" leaves those two checked.
    if (checkAll)
        secnImportSelectAll(st, true);
    if (uncheckAll)
        secnImportSelectAll(st, false);
    setBoxes(st, checks, true, err);
    setBoxes(st, unchecks, false, err);
    for (const RangeArg& r : ranges) {
        if (!secnImportSetRange(st, r.range, r.from, r.to))
            err << "trellmoor-cli: "
                << Cli::tr("range %1 is disabled for this import and stays as it is")
                       .arg(QLatin1String(impRangeInfo(r.range).stem))
                << '\n';
    }
    err.flush();

    const SecnImportOutcome r = importSecn(*o.scenario, source, st);
    if (!r.ok())
        return cli::inputError(Cli::tr("the import was refused"));
    if (r.records == 0)
        return cli::inputError(
            Cli::tr("nothing imported: the boxes and ranges chosen select no records; nothing written"));
    QString where;
    if (const int rc = cli::finishChange(a, o, {from}, where))
        return rc;
    cli::status()
        << secnImportKindText(source.mode) << '\n'
        << Cli::tr("%1 record(s) in %2 table(s) imported; written to %3").arg(r.records).arg(r.tables.size()).arg(where)
        << '\n';
    return 0;
}

const cli::Registrar reg("import", describe, run);

} // namespace
