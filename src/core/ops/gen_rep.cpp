#include "ops/gen_rep.h"

#include "model/fields.h"
#include "ops/ops_common.h"

#include <QCoreApplication>
#include <QStringBuilder>

#include <algorithm>
#include <bit>
#include <cassert>
#include <span>
#include <utility>

namespace trell {

using opsdetail::loadWord;
using opsdetail::lstName;
using opsdetail::storeWord;

namespace {

// One officer-id field that a swap rewrites, with the texts of its log line:
// op + "|" + head + what + "，原【old】调整为【new】|" + category, where head names the record.
struct RefField {
    std::uint32_t offset;
    QString op;
    QString what;
    QString category;
};

// A table of records holding officer ids. Its records are named in the log as
// prefix + record id (when withId) + the field's `what`.
struct RefTable {
    RecordType type;
    QString prefix;
    bool withId = true;
    bool items = false; // rewriting sets ItemsChanged
    std::vector<RefField> fields;
};

// Everything a swap needs to know about one scenario mode.
struct SwapLayout {
    RecordType generalType;
    std::uint32_t generalSize;
    std::vector<RefField> generalFields; // in log order
    std::vector<RefTable> tables;        // forces, corps, cities, items, global info, prestige
    // The officer's affinity entries and bonds form one run of 3-byte entries that starts with
    // an officer id; the other officer-id fields lie apart from it.
    std::uint32_t runStart = 0;
    std::uint32_t runLength = 0;
    std::vector<std::uint32_t> apart;
};

std::uint32_t offsetOf(RecordType t, const std::string& name)
{
    const FieldDesc* f = findField(t, name);
    assert(f && f->size == 2 && f->ref == RefKind::Officer);
    return f ? f->offset : 0;
}

std::vector<RefField> generalFields(RecordType t)
{
    const QString cat0 = QStringLiteral("0"), cat1 = QStringLiteral("1"), cat4 = QStringLiteral("4");
    std::vector<RefField> v;
    auto add = [&](const char* name, const QString& op, const QString& what, const QString& cat) {
        v.push_back({offsetOf(t, name), op, what, cat});
    };
    if (t == RecordType::PKS_General) {
        add("Bloodline", QStringLiteral("关联血缘调整"), QStringLiteral("的血缘"), cat0);
        add("Father", QStringLiteral("关联父亲调整"), QStringLiteral("的父亲"), cat0);
        add("Mother", QStringLiteral("关联母亲调整"), QStringLiteral("的母亲"), cat0);
    }
    const QString wife = QStringLiteral("的配偶");
    add("Wife1", QStringLiteral("关联配偶1调整"), wife, cat1);
    add("Wife2", QStringLiteral("关联配偶2调整"), wife, cat1);
    add("Wife3", QStringLiteral("关联配偶3调整"), wife, cat1);
    add("Brother", QStringLiteral("关联义兄弟调整"), QStringLiteral("的义兄弟"), QStringLiteral("2"));
    add("Enemy", QStringLiteral("关联仇敌调整"), QStringLiteral("的仇敌"), QStringLiteral("3"));
    const QString bond = QStringLiteral("的绊");
    for (int n = 1; n <= kBondSlots; ++n) {
        add(("Bond" + std::to_string(n)).c_str(), QStringLiteral("关联绊%1调整").arg(n), bond, cat4);
    }
    add("BanOffsMonarch", QStringLiteral("关联禁止仕官君主调整"), QStringLiteral("的禁止仕官君主"),
        QStringLiteral("10"));
    const QString ralOp = QStringLiteral("关联亲近感调整"), cat11 = QStringLiteral("11");
    for (int k = 0; k < kGenRalCount; ++k) {
        add(("GenRArr[" + std::to_string(k) + "].GenID").c_str(), ralOp,
            QStringLiteral("的亲近感【") + QString::number(k) + QStringLiteral("】"), cat11);
    }
    return v;
}

// The tables besides the officers, in the order their lines appear in the log.
std::vector<RefTable> refTables(TKT_SecMode mode)
{
    const QString cat = QStringLiteral("20");
    std::vector<RefTable> tables;
    auto leaders = [&](RecordType t, const QString& prefix, const char* first, const QString& kind,
                       const QString& firstOp, const QString& firstWhat) {
        RefTable r{t, prefix, true, false, {}};
        r.fields.push_back({offsetOf(t, first), firstOp, firstWhat, cat});
        r.fields.push_back(
            {offsetOf(t, "JSMinister"), kind + QStringLiteral("军师重臣调整"), QStringLiteral("的军师重臣"), cat});
        r.fields.push_back(
            {offsetOf(t, "NZMinister"), kind + QStringLiteral("内政重臣调整"), QStringLiteral("的内政重臣"), cat});
        r.fields.push_back(
            {offsetOf(t, "MtMinister"), kind + QStringLiteral("军事重臣调整"), QStringLiteral("的军事重臣"), cat});
        tables.push_back(std::move(r));
    };
    leaders(RecordType::Power, QStringLiteral("势力ID【"), "Monarch", QStringLiteral("势力"),
            QStringLiteral("势力君主调整"), QStringLiteral("的君主"));
    if (mode == stSecPK) {
        leaders(RecordType::Corps, QStringLiteral("军团ID【"), "Governor", QStringLiteral("军团"),
                QStringLiteral("军团都督调整"), QStringLiteral("的都督"));
    }
    leaders(RecordType::City, QStringLiteral("城市ID【"), "PrefectGen", QStringLiteral("城市"),
            QStringLiteral("城市太守调整"), QStringLiteral("的太守"));

    // Holder and former holder are logged with the same text.
    const RecordType itemType = mode == stSecPK ? RecordType::PKI_Items : RecordType::Items;
    RefTable items{itemType, QStringLiteral("宝物ID【"), true, true, {}};
    const QString holdOp = QStringLiteral("宝物持有武将调整"), holdWhat = QStringLiteral("的持有武将");
    items.fields.push_back({offsetOf(itemType, "HoldGeneral"), holdOp, holdWhat, cat});
    items.fields.push_back({offsetOf(itemType, "OldHoldGeneral"), holdOp, holdWhat, cat});
    tables.push_back(std::move(items));

    // The global info names officers too: the Han emperor, lp4C and the recommended officers.
    RefTable global{RecordType::GlobalInfo, QString(), false, false, {}};
    global.fields.push_back({offsetOf(RecordType::GlobalInfo, "Emperor"), QStringLiteral("汉帝调整"),
                             QStringLiteral("全局信息的汉帝"), cat});
    global.fields.push_back({offsetOf(RecordType::GlobalInfo, "lp4C"), QStringLiteral("全局lp4C调整"),
                             QStringLiteral("全局信息的lp4C"), cat});
    for (int i = 0; i < kGenRecomCount; ++i) {
        global.fields.push_back({offsetOf(RecordType::GlobalInfo, "GenRecom[" + std::to_string(i) + "]"),
                                 QStringLiteral("推荐武将调整"),
                                 QStringLiteral("推荐武将【") + QString::number(i) + QStringLiteral("】"), cat});
    }
    tables.push_back(std::move(global));

    if (mode == stSharePK) {
        RefTable prestige{RecordType::PKPrestige, QStringLiteral("威名ID【"), true, false, {}};
        for (int n = 1; n <= 5; ++n) {
            prestige.fields.push_back({offsetOf(RecordType::PKPrestige, "InherentGen" + std::to_string(n)),
                                       QStringLiteral("威名固有武将调整"), QStringLiteral("的固有武将"), cat});
        }
        tables.push_back(std::move(prestige));
    }
    return tables;
}

SwapLayout makeLayout(RecordType generalType, TKT_SecMode mode)
{
    SwapLayout layout{generalType, recordSize(generalType), generalFields(generalType), refTables(mode)};
    layout.runStart = offsetOf(generalType, "GenRArr[0].GenID");
    layout.runLength = offsetOf(generalType, "Bond5") + 3 - layout.runStart;
    for (const RefField& f : layout.generalFields) {
        if (f.offset < layout.runStart || f.offset >= layout.runStart + layout.runLength)
            layout.apart.push_back(f.offset);
    }
    return layout;
}

const SwapLayout& swapLayout(TKT_SecMode mode)
{
    static const SwapLayout shared = makeLayout(RecordType::PKS_General, stSharePK);
    static const SwapLayout independent = makeLayout(RecordType::PKI_General, stSecPK);
    return mode == stSecPK ? independent : shared;
}

// The bytes of a table of the mode, as records of its layout.
struct TableView {
    unsigned char* data;
    int count;
    std::uint32_t size;
};

TableView tableView(Scenario& s, RecordType t)
{
    auto view = [](auto& arr) {
        return TableView{reinterpret_cast<unsigned char*>(arr.data()), int(arr.size()), std::uint32_t(sizeof(arr[0]))};
    };
    switch (t) {
    case RecordType::Power: return view(s.S13PowerArr);
    case RecordType::Corps: return view(s.S13CorpsArr);
    case RecordType::City: return view(s.S13CityArr);
    case RecordType::Items: return view(s.S13ItemsArr);
    case RecordType::PKI_Items: return view(s.S13ItemsPKI_Arr);
    case RecordType::PKPrestige: return view(s.S13PKPrestigeArr);
    case RecordType::GlobalInfo:
        return TableView{reinterpret_cast<unsigned char*>(&s.S13GlobalInfo), 1, std::uint32_t(sizeof(TS13GlobalInfo))};
    case RecordType::PKS_General: return view(s.S13GeneralPKArr);
    case RecordType::PKI_General: return view(s.S13GeneralPKI_Arr);
    default: return TableView{nullptr, 0, 0};
    }
}

// Whether two consecutive bytes of [p, p + n) read as the little-endian word a or b. Written as
// a plain loop without early exit so that the compiler turns it into vector code: it lets a swap
// skip the records that cannot name either officer after reading each byte once.
bool holdsWord(const unsigned char* p, std::size_t n, Word a, Word b)
{
    const unsigned char al = a & 0xFF, ah = a >> 8, bl = b & 0xFF, bh = b >> 8;
    unsigned char acc = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const unsigned char x = p[i], y = p[i + 1];
        acc |= static_cast<unsigned char>(((x == al) & (y == ah)) | ((x == bl) & (y == bh)));
    }
    return acc != 0;
}

// The same test for the words that start at p[0] … p[N − 1] (it reads p[N]); the fixed length
// leaves no scalar remainder.
template <std::size_t N>
bool holdsWordFixed(const unsigned char* p, Word a, Word b)
{
    const unsigned char al = a & 0xFF, ah = a >> 8, bl = b & 0xFF, bh = b >> 8;
    unsigned char acc = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const unsigned char x = p[i], y = p[i + 1];
        acc |= static_cast<unsigned char>(((x == al) & (y == ah)) | ((x == bl) & (y == bh)));
    }
    return acc != 0;
}
constexpr std::size_t kRunScan = 320;

// Whether officer record `rec` may hold S or T in an officer-id field: exact for the fields
// apart, a scan of every byte pair for the run (a false alarm only costs the exact pass).
// `readable` is the number of bytes of the table from `rec` on.
bool mayName(const SwapLayout& layout, const unsigned char* rec, std::size_t readable, Word s, Word t)
{
    for (const std::uint32_t off : layout.apart) {
        const Word v = loadWord(rec + off);
        if (v == s || v == t)
            return true;
    }
    const unsigned char* run = rec + layout.runStart;
    if (layout.runLength <= kRunScan + 1 && layout.runStart + kRunScan + 1 <= readable)
        return holdsWordFixed<kRunScan>(run, s, t);
    return holdsWord(run, layout.runLength, s, t);
}

QString logLine(const QString& op, const QString& head, const QString& what, int oldV, int newV,
                const QString& category)
{
    return op % QLatin1Char('|') % head % what % QStringLiteral("，原【") % QString::number(oldV) %
           QStringLiteral("】调整为【") % QString::number(newV) % QStringLiteral("】|") % category;
}

// Rewrites S ↔ T in the given fields of one record; `head` is called once, for the first line.
template <class HeadFn>
bool rewriteRecord(unsigned char* rec, const std::vector<RefField>& fields, Word s, Word t, QStringList& log,
                   HeadFn&& head)
{
    bool changed = false;
    QString h;
    for (const RefField& f : fields) {
        const Word v = loadWord(rec + f.offset);
        if (v != s && v != t)
            continue;
        const Word nv = v == s ? t : s;
        storeWord(rec + f.offset, nv);
        if (!changed) {
            h = head();
            changed = true;
        }
        log.append(logLine(f.op, h, f.what, v, nv, f.category));
    }
    return changed;
}

// Which officer records name which officer, for a run of many swaps: bit r of row X is set when
// some officer-id field of record r holds X. A swap then visits only the records that name S or
// T instead of scanning the whole table, and keeps the index true to the table as it changes it.
class GenRefIndex {
public:
    GenRefIndex(const SwapLayout& layout, const TableView& gens)
        : m_layout(layout)
        , m_gens(gens)
        , m_bits(std::size_t(kGeneralCount) * kRowWords, 0)
    {
        for (int r = 0; r < gens.count; ++r)
            link(r, true);
    }

    // Before records a and b trade places: forget what they name; after: learn it again.
    void unlinkPair(int a, int b)
    {
        link(a, false);
        link(b, false);
    }
    void linkPair(int a, int b)
    {
        link(a, true);
        link(b, true);
    }

    // Calls fn(r) for every record that names s or t, in ascending order.
    template <class Fn>
    void forNaming(Word s, Word t, Fn&& fn) const
    {
        const std::uint64_t* rs = row(s);
        const std::uint64_t* rt = row(t);
        for (int w = 0; w < kRowWords; ++w) {
            std::uint64_t bits = rs[w] | rt[w];
            while (bits) {
                fn(w * 64 + std::countr_zero(bits));
                bits &= bits - 1;
            }
        }
    }

    // After every field that held s holds t and every one that held t holds s.
    void exchangeIds(Word s, Word t) { std::swap_ranges(row(s), row(s) + kRowWords, row(t)); }

private:
    static constexpr int kRowWords = (kGeneralCount + 63) / 64;

    std::uint64_t* row(Word id) { return m_bits.data() + std::size_t(id) * kRowWords; }
    const std::uint64_t* row(Word id) const { return m_bits.data() + std::size_t(id) * kRowWords; }

    void link(int r, bool on)
    {
        const unsigned char* rec = m_gens.data + std::size_t(r) * m_gens.size;
        const std::uint64_t bit = std::uint64_t(1) << (r % 64);
        for (const RefField& f : m_layout.generalFields) {
            const Word v = loadWord(rec + f.offset);
            if (v > kMaxGeneralId)
                continue;
            std::uint64_t& w = row(v)[r / 64];
            w = on ? (w | bit) : (w & ~bit);
        }
    }

    const SwapLayout& m_layout;
    TableView m_gens;
    std::vector<std::uint64_t> m_bits;
};

// GenRep with an optional index of the officer records (batch runs).
GenRepOutcome genRep(Scenario& s, QStringList& generalNames, int source, int target, QStringList& log,
                     GenRefIndex* index)
{
    GenRepOutcome out;
    const TKT_SecMode mode = s.mode();
    if ((mode != stSharePK && mode != stSecPK) || checkRep(source, target) != RepCheck::Ok)
        return out;
    const SwapLayout& layout = swapLayout(mode);
    const Word S = Word(source), T = Word(target);
    const TableView gens = tableView(s, layout.generalType);

    // 1–2. Names: they always move with the records, also when one of them is empty, or the
    // saved officer names would no longer match the records.
    const QString nameS = generalName(generalNames, source);
    const QString nameT = generalName(generalNames, target);
    while (generalNames.size() <= std::max(source, target))
        generalNames.append(QString::number(generalNames.size()));
    generalNames.swapItemsAt(source, target);

    // 3. The records trade places.
    if (index)
        index->unlinkPair(source, target);
    if (mode == stSharePK)
        std::swap(s.S13GeneralPKArr[std::size_t(source)], s.S13GeneralPKArr[std::size_t(target)]);
    else
        std::swap(s.S13GeneralPKI_Arr[std::size_t(source)], s.S13GeneralPKI_Arr[std::size_t(target)]);
    if (index)
        index->linkPair(source, target);

    // 4. Header.
    log.append(QStringLiteral("武将对换|源武将【") % QString::number(source) % QStringLiteral("：") % nameS %
               QStringLiteral("】与目标武将【") % QString::number(target) % QStringLiteral("：") % nameT %
               QStringLiteral("】|-1"));

    // 5. Every officer, the two exchanged ones included, in ascending order. Records that name
    // neither officer are skipped: found by the index, or else after one quick scan.
    auto rewriteGeneral = [&](int i) {
        rewriteRecord(gens.data + std::size_t(i) * gens.size, layout.generalFields, S, T, log, [&]() -> QString {
            return QStringLiteral("武将【") % QString::number(i) % QStringLiteral("：") % generalName(generalNames, i) %
                   QChar(u'】');
        });
    };
    if (index) {
        index->forNaming(S, T, rewriteGeneral);
        index->exchangeIds(S, T);
    } else {
        const std::size_t tableSize = std::size_t(gens.count) * gens.size;
        for (int i = 0; i < gens.count; ++i) {
            const std::size_t at = std::size_t(i) * gens.size;
            if (mayName(layout, gens.data + at, tableSize - at, S, T))
                rewriteGeneral(i);
        }
    }

    // 6–9 and the global info and prestige records. A none value (65535) is never S or T.
    for (const RefTable& table : layout.tables) {
        const TableView v = tableView(s, table.type);
        for (int r = 0; r < v.count; ++r) {
            const bool changed =
                rewriteRecord(v.data + std::size_t(r) * v.size, table.fields, S, T, log, [&]() -> QString {
                    if (!table.withId)
                        return table.prefix;
                    return table.prefix % QString::number(r) % QChar(u'】');
                });
            if (changed && table.items)
                out.itemsChanged = true;
        }
    }
    out.swapped = true;
    return out;
}

} // namespace

bool isGeneralId(std::int64_t id)
{
    return id >= 0 && id <= kMaxGeneralId;
}

QString generalName(const QStringList& generalNames, std::int64_t id)
{
    return lstName(generalNames, id);
}

GenRepOutcome GenRep(Scenario& s, QStringList& generalNames, int source, int target, QStringList& log)
{
    return genRep(s, generalNames, source, target, log, nullptr);
}

RepCheck checkRep(std::int64_t source, std::int64_t target)
{
    if (!isGeneralId(source) || !isGeneralId(target))
        return RepCheck::BadId;
    if (source == target)
        return RepCheck::SameGeneral;
    return RepCheck::Ok;
}

QString repCheckMessage(RepCheck c)
{
    switch (c) {
    case RepCheck::Ok: return {};
    case RepCheck::SameGeneral: return QCoreApplication::translate("GenRep", "同一个武将不能进行对换操作！！！");
    case RepCheck::BadId: return QCoreApplication::translate("GenRep", "武将ID必须在0-2164之间！！！");
    }
    return {};
}

QString repQuestion(const QStringList& generalNames, int source, int target)
{
    return QCoreApplication::translate("GenRep", "是否要对源武将ID【%1：%2】与目标武将ID【%3：%4】进行对换？\r"
                                                 "会同时对各种关联的信息进行同步更新")
        .arg(source)
        .arg(generalName(generalNames, source))
        .arg(target)
        .arg(generalName(generalNames, target));
}

QString repHistoryLine(int source, const QString& sourceName, int target, const QString& targetName)
{
    return QCoreApplication::translate("GenRep", "武将对换：源武将【%1：%2】与目标武将【%3：%4】")
        .arg(source)
        .arg(sourceName)
        .arg(target)
        .arg(targetName);
}

RepRunResult runRep(Scenario& s, QStringList& generalNames, int source, int target)
{
    RepRunResult r;
    const QString nameS = generalName(generalNames, source);
    const QString nameT = generalName(generalNames, target);
    const GenRepOutcome o = GenRep(s, generalNames, source, target, r.log);
    if (!o.swapped)
        return r;
    r.itemsChanged = o.itemsChanged;
    r.swapped = 1;
    r.history.append(repHistoryLine(source, nameS, target, nameT));
    return r;
}

int parseGeneralId(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    return ok && isGeneralId(v) ? v : -1;
}

RepBatchCheck checkRepBatchAdd(const QString& source, const QString& target, const std::vector<RepBatchRow>& rows)
{
    const int S = parseGeneralId(source), T = parseGeneralId(target);
    if (S < 0 || T < 0)
        return RepBatchCheck::BadId;
    if (S == T)
        return RepBatchCheck::SameGeneral;
    for (const RepBatchRow& row : rows) {
        if (parseGeneralId(row.source) == S && parseGeneralId(row.target) == T)
            return RepBatchCheck::Duplicate;
    }
    return RepBatchCheck::Ok;
}

QString repBatchAddMessage(RepBatchCheck c)
{
    switch (c) {
    case RepBatchCheck::Ok: return {};
    case RepBatchCheck::BadId: return QCoreApplication::translate("GenRep", "添加无效，武将ID必须在0-2164之间！！！");
    case RepBatchCheck::SameGeneral:
        return QCoreApplication::translate("GenRep", "添加无效，同一个武将不能添加到列表中！！！");
    case RepBatchCheck::Duplicate:
        return QCoreApplication::translate("GenRep",
                                           "添加无效，当前批量对换列表中，已存在相同的【源武将】-【目标武将】！");
    }
    return {};
}

QString repBatchErrorLine(const RepBatchRow& row)
{
    return QCoreApplication::translate("GenRep", "武将对换出错：武将ID【%1】与【%2】").arg(row.source, row.target);
}

RepRunResult runRepBatch(Scenario& s, QStringList& generalNames, const std::vector<RepBatchRow>& rows)
{
    RepRunResult r;
    const TKT_SecMode mode = s.mode();
    if (mode != stSharePK && mode != stSecPK) {
        for (const RepBatchRow& row : rows)
            r.history.append(repBatchErrorLine(row));
        return r;
    }
    const SwapLayout& layout = swapLayout(mode);
    GenRefIndex index(layout, tableView(s, layout.generalType));
    for (const RepBatchRow& row : rows) {
        const int S = parseGeneralId(row.source), T = parseGeneralId(row.target);
        if (S < 0 || T < 0 || S == T) {
            r.history.append(repBatchErrorLine(row));
            continue;
        }
        const QString nameS = generalName(generalNames, S);
        const QString nameT = generalName(generalNames, T);
        const GenRepOutcome o = genRep(s, generalNames, S, T, r.log, &index);
        if (!o.swapped) {
            r.history.append(repBatchErrorLine(row));
            continue;
        }
        r.itemsChanged = r.itemsChanged || o.itemsChanged;
        ++r.swapped;
        r.history.append(repHistoryLine(S, nameS, T, nameT));
    }
    return r;
}

std::vector<RepExplanationLine> repExplanation()
{
    auto shown = [](const char* text) { return QCoreApplication::translate("GenRep", text); };
    return {
        {shown(QT_TRANSLATE_NOOP("GenRep",
                                 "武将对换:\r\n    会把2个武将之间的信息完整调换，\r\n并同时更新关联的 各项信息：")),
         true},
        {shown(QT_TRANSLATE_NOOP("GenRep", "武将信息：血缘、父亲、母亲、 配偶、\r\n  义兄弟、仇敌、亲近感武将")),
         false},
        {shown(QT_TRANSLATE_NOOP("GenRep", "势力信息：势力君主、三大重臣")), false},
        {shown(QT_TRANSLATE_NOOP("GenRep", "军团信息：军团都督、三大重臣")), false},
        {shown(QT_TRANSLATE_NOOP("GenRep", "城市信息：城市太守、三大重臣")), false},
        {shown(QT_TRANSLATE_NOOP("GenRep", "宝物信息：持有武将、原持有武将")), false},
        {shown(QT_TRANSLATE_NOOP("GenRep", "全局信息：汉帝、推荐武将")), false},
        {shown(QT_TRANSLATE_NOOP("GenRep", "威名信息：固有武将")), false},
        {shown(QT_TRANSLATE_NOOP("GenRep",
                                 "注：武将对换后，会临时变更武将名称列\r\n表的信息，要保存变更，点菜单“选项”\r\n-"
                                 "“保存武将描述文本”即可")),
         false},
        {shown(QT_TRANSLATE_NOOP(
             "GenRep", "城市对调：\r\n  会把2个城市全部武将进行对调，并同\r\n时更新2个城市的太守、军团、三大重臣")),
         true},
    };
}

} // namespace trell
