// The demo's people: 760 officers in families (fathers, mothers, spouses, children), sworn
// brothers, enemies, bonds and affinities that point at each other, tribal chiefs, an imperial
// family and one event person. The roster is the same in every scenario; only where a person
// serves changes.
#include "demo_content.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace trell::demo::detail {

namespace {

// Builds the demo's fixed officer table once: every slot starts as an unused spare record, then
// the builder fills the imperial family at ids 0 to 3, single officers and households up to
// kTribalBegin, five-person tribal households up to kUsedEnd, and the event person. Later passes
// then link those people in a set order: marriages, sworn brothers, enemies, mutual bonds, and
// last affinities, which read every earlier link. Two generators with fixed seeds drive all
// choices, one for names and one for everything else, so each run gives the same roster and name
// draws never shift the other values. roster() builds it once and keeps it in a static.
const QString kSurnames = QStringLiteral(
    "张王李赵陈杨黄周吴徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾萧田董袁潘于蒋蔡余杜叶程苏魏吕丁任沈姚卢姜崔钟谭"
    "陆汪范金石廖贾夏韦傅方白邹孟熊秦邱江尹薛严段雷侯龙史陶黎贺顾毛郝龚邵万钱戴孔向汤荀鲁庞甘满乐桓蒯卞臧娄伍阎文");
const char* const kCompoundSurnames[] = {"诸葛", "司马", "夏侯", "公孙", "欧阳",
                                         "太史", "皇甫", "上官", "令狐", "淳于"};
const QString kMaleChars = QStringLiteral(
    "德文元子伯仲义昭泰承彦勋琰朗度祐恪质绍虔霸峻翊宪衡嵩烈懿谦巍达超遵瑜靖骞颙璋攸朴纪礼岱凯奂珪纲韬伦晏泓邈迁恢循"
    "睿允弘范钦澄隽固祯辅业曜斌岳峰翼雄焕玄尚舒融晔湛济逊琮禄禧栋禹铎钧骏彪骥鹏豹猛勇毅刚威武宏广远贤良俊杰英谟猷规"
    "秉诚正直安宁平康寿福荣显章彰茂蕃盛畅通逸哲敏锐睦和穆");
const QString kFemaleChars = QStringLiteral("姬婉华瑛兰玉琳蓉霜燕月瑶嫣秀芸薇姝娥媛妍娟淑贞静惠琼翠莺凤萍岚韵娴雯");
const QString kTribalFirst = QStringLiteral("阿兀朵沙木孟祝忙蹋轲彻俄治迷莫乞伏秃拓丘");
const QString kTribalSecond = QStringLiteral("里鹿突那骨多干赤牙勒尔吉雅延罗会当力");

// Picks the ability ranges person() draws from; Archer uses the Military ranges but also raises
// bow suitability and takes weapon 9.
enum class Kind { Military, Civil, Balanced, Archer };

const Byte kOddKinds[] = {5, 6, 8};

class RosterBuilder {
public:
    // Every slot first holds a spare record, so any id that build() never fills stays marked
    // unused with all its links empty.
    RosterBuilder()
        : m_v(kGeneralCount)
        , m_rng(0x54524C4D4F4F5231ull)
        , m_nameRng(0x4E414D4553303031ull)
    {
        for (int i = 0; i < kGeneralCount; ++i)
            m_v[std::size_t(i)].rec = spareRecord();
    }

    std::vector<Person> build()
    {
        imperialFamily();
        int id = 4;
        // Ids are handed out in sequence: single() and family() each return the next free id, so
        // the loop ends exactly at kTribalBegin.
        while (id < kTribalBegin)
            id = m_rng.chance(45) || kTribalBegin - id < 3 ? single(id) : family(id);
        for (int chief = kTribalBegin; chief < kUsedEnd; chief += 5)
            tribalFamily(chief);
        eventPerson();
        // The order matters: marriages and sworn brothers need m_daughters, m_singles and each
        // person's birth, bonds need m_sworn, and affinities read wives, fathers, brothers,
        // enemies and bonds. Because one generator feeds every step, reordering them changes every
        // later value.
        marriages();
        swornBrothers();
        enemies();
        bonds();
        affinities();
        // Moves the table out, so build() is meant to run once per builder.
        return std::move(m_v);
    }

private:
    static TS13PKS_General spareRecord()
    {
        // A slot nobody uses yet: the editor tells users to set its category and clear BanOffs
        // before bringing it into play.
        TS13PKS_General r{};
        r.AProperty = 6;
        r.Module = kNoneByte;
        r.Weapon = kNoneByte;
        r.Voice = kNoneByte;
        r.TacticID = kNoneWord;
        r.MinisterSpEff = kNoneByte;
        r.Bloodline = r.Father = r.Mother = kNoneWord;
        r.Character = r.aType = r.Sot = r.Material = r.Grade = r.Prestige = kNoneByte;
        r.Wife1 = r.Wife2 = r.Wife3 = r.Brother = r.Enemy = kNoneWord;
        r.YiLi = r.AiYong = r.AiCai = kNoneByte;
        r.OfficialPost = kNoneByte;
        r.Corps = r.TheCIty = kNoneByte;
        r.BanOffs = 1;
        r.BanOffsMonarch = kNoneWord;
        r.TeachSpEff = kNoneByte;
        // Each list entry gets the none id because freeBond(), hasBond() and the affinity passes
        // treat that id as an empty entry.
        for (int n = 0; n < kSpEffSlots; ++n) {
            r.SpEff[n].ID = kNoneByte;
            r.SpEff[n].V = 0;
        }
        for (int k = 0; k < kGenRalCount; ++k) {
            r.GenRArr[k].GenID = kNoneWord;
            r.GenRArr[k].RalV = 0;
        }
        for (int n = 0; n < kBondSlots; ++n) {
            r.Bonds[n].Bond = kNoneWord;
            r.Bonds[n].BondID = kNoneByte;
        }
        return r;
    }

    // No bounds check: ids must lie in 0 to kGeneralCount − 1.
    Person& at(int id) { return m_v[std::size_t(id)]; }

    QString surname()
    {
        // Compound surnames are the rare case; otherwise one character is picked from kSurnames.
        if (m_nameRng.chance(4))
            return QString::fromUtf8(kCompoundSurnames[m_nameRng.range(0, int(std::size(kCompoundSurnames)) - 1)]);
        return kSurnames.at(m_nameRng.range(0, int(kSurnames.size()) - 1));
    }

    QString givenName(bool female, int chars)
    {
        const QString& pool = female ? kFemaleChars : kMaleChars;
        QString g;
        // Characters are drawn independently, so a two-character name may repeat a character.
        for (int i = 0; i < chars; ++i)
            g += pool.at(m_nameRng.range(0, int(pool.size()) - 1));
        return g;
    }

    // A name not given before: family name plus one or two characters.
    QString uniqueName(const QString& family, bool female)
    {
        for (int attempt = 0;; ++attempt) {
            // A compound surname always gets one character; single surnames get two with a higher
            // chance for women than for men.
            const int chars = family.size() > 1 ? 1 : (m_nameRng.chance(female ? 50 : 25) ? 2 : 1);
            // After 20 clashes two characters are forced, which widens the pool so the loop keeps
            // finding unused names.
            const QString n = family + givenName(female, attempt > 20 ? 2 : chars);
            if (!m_names.contains(n)) {
                m_names.insert(n);
                return n;
            }
        }
    }

    QString tribalName()
    {
        // Shares m_names with uniqueName(), so tribal names never collide with any other name
        // either.
        for (;;) {
            QString n = kTribalFirst.at(m_nameRng.range(0, int(kTribalFirst.size()) - 1));
            n += kTribalSecond.at(m_nameRng.range(0, int(kTribalSecond.size()) - 1));
            if (m_nameRng.chance(40))
                n += kTribalSecond.at(m_nameRng.range(0, int(kTribalSecond.size()) - 1));
            if (!m_names.contains(n)) {
                m_names.insert(n);
                return n;
            }
        }
    }

    // Keeps every ability inside 20 to 100; e.g. a civil woman drawn force 20 ends at 20 − 15 = 5
    // and is clamped back to 20.
    Byte ability(int lo, int hi) { return Byte(std::clamp(m_rng.range(lo, hi), 20, 100)); }

    // A used officer with personal data; relations are set by the callers.
    Person& person(int id, const QString& name, bool female, int birth, int lifeMin, int lifeMax, Kind kind,
                   bool star = false)
    {
        Person& p = at(id);
        p.used = true;
        p.name = name;
        TS13PKS_General& r = p.rec;
        // Births before 150 are raised to 150.
        birth = std::max(birth, 150);
        r.AProperty = female ? (m_rng.chance(80) ? 1 : 2) : 0;
        r.Sex = female ? 1 : 0;
        r.Module = kNoneByte;
        r.lpB = 0;
        const int debut = birth + m_rng.range(15, 20);
        r.Birth = Word(birth);
        r.Debut = Word(debut);
        // Death is kept at least four years after debut and no later than 250; e.g. birth 160,
        // debut 177, lifespan 40 gives 200.
        r.Die = Word(std::clamp(birth + m_rng.range(lifeMin, lifeMax), debut + 4, 250));
        r.Death = m_rng.chance(80) ? 0 : 1;

        int gov, force, intel, pol;
        switch (kind) {
        case Kind::Military:
        case Kind::Archer:
            gov = m_rng.range(45, 92), force = m_rng.range(55, 97), intel = m_rng.range(20, 70),
            pol = m_rng.range(15, 60);
            break;
        case Kind::Civil:
            gov = m_rng.range(20, 72), force = m_rng.range(20, 50), intel = m_rng.range(55, 97),
            pol = m_rng.range(50, 97);
            break;
        default:
            gov = m_rng.range(40, 85), force = m_rng.range(40, 85), intel = m_rng.range(40, 85),
            pol = m_rng.range(40, 85);
            break;
        }
        // Women lose 15 force and 10 govern before clamping.
        if (female)
            force -= 15, gov -= 10;
        if (star) { // the demo's heroes: one ability at the top of the scale
            switch (kind) {
            case Kind::Civil: intel = m_rng.range(95, 100), pol = std::max(pol, 85); break;
            case Kind::Balanced: gov = m_rng.range(92, 100), pol = std::max(pol, 80); break;
            default: force = m_rng.range(95, 100), gov = std::max(gov, 85); break;
            }
        }
        r.InitGovern = ability(gov, gov);
        r.InitForce = ability(force, force);
        r.InitIntellect = ability(intel, intel);
        r.InitPolitic = ability(pol, pol);
        // The military flag comes from the final abilities, not from the kind; e.g. govern 80 and
        // force 75 against intellect 50 and politics 60 gives 155 ≥ 110, so military.
        const bool military = r.InitForce + r.InitGovern >= r.InitIntellect + r.InitPolitic;
        r.GunSuitable = Byte(m_rng.range(0, military ? 3 : 1));
        r.RideSuitable = Byte(m_rng.range(0, military ? 3 : 1));
        r.BowSuitable = Byte(m_rng.range(0, kind == Kind::Archer ? 3 : (military ? 2 : 1)));
        if (kind == Kind::Archer)
            r.BowSuitable = Byte(std::max(2, int(r.BowSuitable)));
        // Tactic ids 0 to 59 are spear tactics, 60 to 119 cavalry, 120 to 179 bow, 180 to 249
        // strategies; an officer gets one of the kind he is best at.
        if (m_rng.chance(8)) {
            r.TacticID = kNoneWord;
        } else if (!military) {
            r.TacticID = Word(m_rng.range(180, 249));
        } else {
            // Ties favour bow, then cavalry: bow 1, cavalry 2, spear 2 gives 1, so the tactic
            // falls in 60 to 119.
            const int best = r.BowSuitable >= std::max(r.GunSuitable, r.RideSuitable)
                                 ? 2
                                 : (r.RideSuitable >= r.GunSuitable ? 1 : 0);
            r.TacticID = Word(best * 60 + m_rng.range(0, 59));
        }
        r.MinisterSpEff = kNoneByte;
        // Only the first matching ability may grant a minister effect; intellect is tried before
        // politics and politics before force.
        if (r.InitIntellect >= 85 && m_rng.chance(40))
            r.MinisterSpEff = Byte(m_rng.range(0, 6));
        else if (r.InitPolitic >= 85 && m_rng.chance(40))
            r.MinisterSpEff = Byte(m_rng.range(7, 13));
        else if (r.InitForce >= 85 && m_rng.chance(40))
            r.MinisterSpEff = Byte(m_rng.range(14, 19));
        r.Personality = Byte(m_rng.range(0, 149));
        r.Character = Byte(m_rng.range(0, 3));
        r.aType = military ? 1 : 0;
        r.bLWeapon = m_rng.chance(military ? 40 : 10);
        r.bLBook = m_rng.chance(military ? 10 : 40);
        r.bLTreasure = m_rng.chance(20);
        r.Sot = Byte(m_rng.range(0, 2));
        r.Material = Byte(m_rng.range(0, 2));
        const int sum = r.InitGovern + r.InitForce + r.InitIntellect + r.InitPolitic;
        // Grade follows the sum of the four abilities, e.g. 80 + 70 + 60 + 65 = 275 gives grade 2.
        r.Grade = Byte(sum >= 320 ? 3 : sum >= 270 ? 2 : sum >= 220 ? 1 : 0);
        r.Prestige = (star || m_rng.chance(8)) ? Byte(m_rng.range(0, 127)) : kNoneByte;
        r.CG = Word(id);
        if (star || m_rng.chance(4))
            r.Module = Byte(m_rng.range(0, 37));
        if (female)
            r.Voice = Byte(m_rng.range(10, 13));
        else
            r.Voice = Byte(star && m_rng.chance(60) ? m_rng.range(14, 42) : m_rng.range(0, 9));
        if (!military)
            r.Weapon = m_rng.chance(60) ? 10 : 0;
        else
            r.Weapon = kind == Kind::Archer ? 9 : Byte(m_rng.range(0, 8));
        r.YiLi = Byte(m_rng.range(0, 4));
        r.AiYong = Byte(m_rng.range(0, 4));
        r.AiCai = Byte(m_rng.range(0, 4));
        // Each of the three values is a multiple of ten from −500 to 3000.
        r.YLValue = SmallInt(m_rng.range(-50, 300) * 10);
        r.AYValue = SmallInt(m_rng.range(-50, 300) * 10);
        r.ACValue = SmallInt(m_rng.range(-50, 300) * 10);
        // Clearing BanOffs marks the slot as in use, unlike the spare record.
        r.BanOffs = 0;
        r.BegOfficial = r.Debut;
        specialties(r, military, star);
        return p;
    }

    // Specialty ids 0 to 8 are the civil ones (商业 … 人德), 9 to 19 the military ones. Most officers
    // keep specialty n − 1 in slot n, as the game's own data does; some have them packed at the front.
    void specialties(TS13PKS_General& r, bool military, bool star)
    {
        // Repeated draws of the same id overwrite each other, so an officer may end with fewer
        // distinct specialties than count.
        const int count = star ? m_rng.range(3, 6) : m_rng.range(0, 4);
        std::array<int, 20> level{};
        for (int k = 0; k < count; ++k) {
            // Military officers lean to military specialties and others to civil ones.
            const bool civil = military ? m_rng.chance(25) : m_rng.chance(75);
            const int id = civil ? m_rng.range(0, 8) : m_rng.range(9, 19);
            level[std::size_t(id)] = m_rng.range(1, star ? 9 : 6);
        }
        // The packed layout puts the specialties at the front in id order; the other layout stores
        // each one at the index equal to its id.
        const bool packed = m_rng.chance(20);
        int slot = 0;
        for (int id = 0; id < 20; ++id) {
            const int lv = level[std::size_t(id)];
            if (packed) {
                if (lv > 0) {
                    r.SpEff[slot].ID = Byte(id);
                    r.SpEff[slot].V = Byte(lv);
                    ++slot;
                }
            } else if (lv > 0) {
                r.SpEff[id].ID = Byte(id);
                r.SpEff[id].V = Byte(lv);
            }
        }
        r.TeachSpEff = kNoneByte;
        // When chosen, the taught specialty is the lowest id with level 3 or more; with none at
        // that level it stays empty.
        if (m_rng.chance(15))
            for (int id = 0; id < 20; ++id)
                if (level[std::size_t(id)] >= 3) {
                    r.TeachSpEff = Byte(id);
                    break;
                }
    }

    static Kind kindOf(Rng& rng)
    {
        const int k = rng.range(0, 9);
        // Of ten equal draws, 0 to 3 give Military, 4 to 6 Civil, 7 and 8 Balanced, and 9 Archer.
        return k < 4 ? Kind::Military : k < 7 ? Kind::Civil : k < 9 ? Kind::Balanced : Kind::Archer;
    }

    void marry(int husband, int wife)
    {
        TS13PKS_General& h = at(husband).rec;
        // Fills the first empty wife slot; a fourth marriage would overwrite Wife3.
        if (h.Wife1 == kNoneWord)
            h.Wife1 = Word(wife);
        else if (h.Wife2 == kNoneWord)
            h.Wife2 = Word(wife);
        else
            h.Wife3 = Word(wife);
        // The wife's record keeps her husband in Wife1, which unmarried() reads.
        at(wife).rec.Wife1 = Word(husband);
    }

    void child(int c, int father, int mother, int head)
    {
        TS13PKS_General& r = at(c).rec;
        r.Father = Word(father);
        // A negative mother means unknown and is stored as the none id.
        r.Mother = mother < 0 ? kNoneWord : Word(mother);
        r.Bloodline = Word(head);
        // A child takes the father's family number, which enemies() uses to keep relatives apart.
        at(c).family = at(father).family;
    }

    void imperialFamily()
    {
        const int f = m_family++;
        const QString liu = QStringLiteral("刘");
        // Fixed births and equal minimum and maximum lifespans make the imperial family the same
        // on every run.
        person(0, uniqueName(liu, false), false, 156, 33, 33, Kind::Civil).family = f;
        person(1, uniqueName(QStringLiteral("何"), true), true, 162, 38, 38, Kind::Civil).family = f;
        person(2, uniqueName(liu, false), false, 181, 57, 57, Kind::Civil).family = f;
        person(3, uniqueName(liu, false), false, 183, 17, 17, Kind::Civil).family = f;
        for (int i = 0; i < 4; ++i)
            at(i).imperial = true;
        // The emperor heads bloodline 0 and his two sons join it.
        at(0).rec.Bloodline = 0;
        marry(0, 1);
        child(2, 0, 1, 0);
        child(3, 0, 1, 0);
        // The emperors stay in the capital however the year goes.
        at(0).rec.Die = 189;
        at(2).rec.Die = 238;
    }

    int single(int id)
    {
        // Singles are mostly men; births range widely, up to 215.
        const bool female = m_rng.chance(12);
        const int birth = m_rng.range(150, 215);
        const bool star = m_rng.chance(3);
        Person& p = person(id, uniqueName(surname(), female), female, birth, 38, 72, kindOf(m_rng), star);
        p.family = m_family++;
        if (!female && m_rng.chance(8))
            p.rec.AProperty = kOddKinds[m_rng.range(0, 2)]; // ancient, fictional or visiting officers
        // m_singles feeds the later passes: marriages() picks husbands from it and swornBrothers()
        // picks groups from it.
        m_singles.push_back(id);
        return id + 1;
    }

    int family(int id)
    {
        const int f = m_family++;
        const QString sur = surname();
        // Room counts the slots left before kTribalBegin; every member is added only while id −
        // head stays below it.
        const int room = kTribalBegin - id;
        // Households stop producing lords once 54 exist.
        const bool lord = m_lords < 54 && m_rng.chance(45);
        const int birth = m_rng.range(150, 188);
        const int head = id++;
        person(head, uniqueName(sur, false), false, birth, lord ? 55 : 40, lord ? 72 : 70, kindOf(m_rng),
               lord && m_rng.chance(30))
            .family = f;
        at(head).lord = lord;
        at(head).rec.Bloodline = Word(head);
        if (lord) {
            ++m_lords;
            // A lord can lead: make sure of it.
            at(head).rec.InitGovern = Byte(std::max<int>(at(head).rec.InitGovern, m_rng.range(70, 95)));
        }
        std::vector<int> wives;
        // A second wife is possible only after a first one.
        if (id - head < room && m_rng.chance(80)) {
            person(id, uniqueName(surname(), true), true, birth + m_rng.range(-3, 8), 40, 70, Kind::Civil).family = f;
            marry(head, id);
            wives.push_back(id++);
            if (id - head < room && m_rng.chance(12)) {
                person(id, uniqueName(surname(), true), true, birth + m_rng.range(5, 15), 40, 70, Kind::Balanced)
                    .family = f;
                marry(head, id);
                wives.push_back(id++);
            }
        }
        const int kids = m_rng.range(1, 4);
        bool heir = lord;
        for (int k = 0; k < kids && id - head < room; ++k) {
            const bool female = m_rng.chance(30);
            // Children are born 18 to 35 years after the father, but never after 222.
            const int cb = std::min(birth + m_rng.range(18, 35), 222);
            person(id, uniqueName(sur, female), female, cb, 38, 72, kindOf(m_rng), m_rng.chance(3));
            // With no wife, or on a small chance, the mother is left unknown.
            const int mother =
                wives.empty() || m_rng.chance(10) ? -1 : wives[std::size_t(m_rng.range(0, int(wives.size()) - 1))];
            child(id, head, mother, head);
            // Only a lord's first son becomes heir; daughters do not take the title.
            if (heir && !female) {
                at(id).lord = true; // the heir may rule after his father
                at(id).rec.InitGovern = Byte(std::max<int>(at(id).rec.InitGovern, m_rng.range(65, 90)));
                heir = false;
            }
            // Daughters are the brides marriages() later matches with single men.
            if (female)
                m_daughters.push_back(id);
            ++id;
        }
        return id;
    }

    void tribalFamily(int chief)
    {
        const int f = m_family++;
        // Chiefs are heroes of the military kind born 158 to 165; their lifespans are drawn long,
        // but their death is then fixed at 250.
        Person& c = person(chief, tribalName(), false, m_rng.range(158, 165), 85, 90, Kind::Military, true);
        c.family = f;
        c.lord = true;
        c.rec.Debut = std::min<Word>(c.rec.Debut, 178); // the tribal kings rule in every scenario
        c.rec.BegOfficial = c.rec.Debut;
        c.rec.Die = 250;
        c.rec.Bloodline = Word(chief);
        person(chief + 1, tribalName(), true, c.rec.Birth + m_rng.range(0, 6), 60, 80, Kind::Balanced).family = f;
        marry(chief, chief + 1);
        // Slots chief + 2 to chief + 4 are the children of the chief and his wife; only the last
        // may be a daughter.
        for (int k = 2; k < 5; ++k) {
            const bool female = k == 4 && m_rng.chance(50);
            person(chief + k, tribalName(), female, c.rec.Birth + m_rng.range(18, 30), 40, 65, kindOf(m_rng));
            child(chief + k, chief, chief + 1, chief);
        }
        // All five members are flagged tribal and given AProperty 3, overriding what person() set.
        for (int k = 0; k < 5; ++k) {
            at(chief + k).tribal = true;
            at(chief + k).rec.AProperty = 3;
        }
    }

    void eventPerson()
    {
        // The event person lives in kEventSlot, which the sequential filling above does not hand
        // out.
        Person& p = person(kEventSlot, QStringLiteral("玄鹤真人"), false, 150, 100, 100, Kind::Civil, true);
        p.family = m_family++;
        p.rec.AProperty = 9;
        p.rec.Die = 250;
        // person() may have given a star a module; the event person is left without one.
        p.rec.Module = kNoneByte;
    }

    // Reads Wife1 only, which marry() sets for both husband and wife.
    bool unmarried(int id) const { return m_v[std::size_t(id)].rec.Wife1 == kNoneWord; }

    // Daughters of the families marry single men of their age.
    void marriages()
    {
        int pairs = 0;
        for (const int d : m_daughters) {
            // At most 30 couples, and each daughter passes a chance draw before a husband is
            // searched for.
            if (pairs >= 30 || !m_rng.chance(60))
                continue;
            const int birth = at(d).rec.Birth;
            for (const int s : m_singles) {
                const TS13PKS_General& r = at(s).rec;
                // Takes the first unmarried single man born 4 years before her within 8 years: a
                // man born 180 suits daughters born 176 to 192.
                if (r.Sex != 0 || !unmarried(s) || std::abs(int(r.Birth) + 4 - birth) > 8)
                    continue;
                marry(s, d);
                ++pairs;
                break;
            }
        }
    }

    // Groups of two or three men who swore brotherhood; each one's Brother names the eldest.
    void swornBrothers()
    {
        std::vector<bool> taken(kGeneralCount, false);
        int groups = 0;
        // Group founders are taken from every eleventh single, and at most 12 groups are formed.
        for (std::size_t i = 0; i < m_singles.size() && groups < 12; i += 11) {
            const int first = m_singles[i];
            if (at(first).rec.Sex != 0 || taken[std::size_t(first)])
                continue;
            std::vector<int> g{first};
            // Every third group, starting with the first, aims for three members; the others aim
            // for two.
            const int size = groups % 3 == 0 ? 3 : 2;
            // Members come from the next 59 singles: men not yet taken and born within 8 years of
            // the founder.
            for (std::size_t j = i + 1; j < std::min(m_singles.size(), i + 60) && int(g.size()) < size; ++j) {
                const int c = m_singles[j];
                if (at(c).rec.Sex == 0 && !taken[std::size_t(c)] &&
                    std::abs(at(c).rec.Birth - at(first).rec.Birth) <= 8)
                    g.push_back(c);
            }
            if (g.size() < 2)
                continue;
            // The eldest is the earliest birth, and the lower id breaks a tie; his own Brother
            // then names himself, which affinities() skips.
            const int eldest = *std::min_element(g.begin(), g.end(), [&](int a, int b) {
                return at(a).rec.Birth < at(b).rec.Birth || (at(a).rec.Birth == at(b).rec.Birth && a < b);
            });
            for (const int m : g) {
                at(m).rec.Brother = Word(eldest);
                taken[std::size_t(m)] = true;
            }
            // m_sworn keeps the groups so bonds() can link every pair inside them.
            m_sworn.push_back(g);
            ++groups;
        }
    }

    void enemies()
    {
        int pairs = 0;
        // Candidates step through ids by 37, each paired with the first fitting man found at least
        // 150 ids later, in steps of 7; at most 16 pairs.
        for (int a = 4; a < kTribalBegin && pairs < 16; a += 37) {
            for (int b = a + 150; b < kTribalBegin; b += 7) {
                // Both must be men from different families, both without an enemy yet, born within
                // 15 years of each other.
                if (at(a).rec.Sex != 0 || at(b).rec.Sex != 0 || at(a).family == at(b).family ||
                    at(a).rec.Enemy != kNoneWord || at(b).rec.Enemy != kNoneWord ||
                    std::abs(at(a).rec.Birth - at(b).rec.Birth) > 15)
                    continue;
                at(a).rec.Enemy = Word(b);
                at(b).rec.Enemy = Word(a);
                ++pairs;
                break;
            }
        }
    }

    // Returns −1 when every bond slot is full.
    int freeBond(int id) const
    {
        for (int n = 0; n < kBondSlots; ++n)
            if (m_v[std::size_t(id)].rec.Bonds[n].Bond == kNoneWord)
                return n;
        return -1;
    }

    bool hasBond(int a, int b) const
    {
        for (int n = 0; n < kBondSlots; ++n)
            if (m_v[std::size_t(a)].rec.Bonds[n].Bond == b)
                return true;
        return false;
    }

    // Bond kinds: 0 朋友, 1 亲子, 2 夫妇, 3 义兄弟, 4 特殊绊 (the first entries of the bond table).
    void bond(int a, int b, int kind)
    {
        // A bond to oneself or a repeat of an existing bond is ignored; checking one side is
        // enough because bond() always writes both.
        if (a == b || hasBond(a, b))
            return;
        // If either side has no free slot the bond is dropped silently, so later bonds may be lost
        // when records fill up.
        const int fa = freeBond(a), fb = freeBond(b);
        if (fa < 0 || fb < 0)
            return;
        at(a).rec.Bonds[fa].Bond = Word(b);
        at(a).rec.Bonds[fa].BondID = Byte(kind);
        at(b).rec.Bonds[fb].Bond = Word(a);
        at(b).rec.Bonds[fb].BondID = Byte(kind);
    }

    void bonds()
    {
        for (int id = 0; id < kGeneralCount; ++id) {
            if (!at(id).used)
                continue;
            const TS13PKS_General& r = at(id).rec;
            // Spouse bonds are drawn from the husband's side only, so each couple gets one draw.
            if (r.Sex == 0 && r.Wife1 != kNoneWord && m_rng.chance(70))
                bond(id, r.Wife1, 2);
            if (r.Father != kNoneWord && m_rng.chance(50))
                bond(r.Father, id, 1);
        }
        for (const auto& g : m_sworn)
            for (std::size_t i = 0; i < g.size(); ++i)
                for (std::size_t j = i + 1; j < g.size(); ++j)
                    bond(g[i], g[j], 3);
        // Forty tries link officers whose ids lie within 30 of each other, clamped to 4 to
        // kUsedEnd − 1, when their births are within 12 years.
        for (int k = 0; k < 40; ++k) {
            const int a = m_rng.range(4, kUsedEnd - 1);
            const int b = std::clamp(a + m_rng.range(-30, 30), 4, kUsedEnd - 1);
            if (std::abs(at(a).rec.Birth - at(b).rec.Birth) <= 12)
                bond(a, b, k % 8 == 0 ? 4 : (k % 5 == 0 ? m_rng.range(5, 30) : 0));
        }
        // A few special bonds between people of any family. Bonds are mutual: each of the two
        // holds the other, as the relation dialog writes them.
        for (int k = 0; k < 10; ++k) {
            const int a = m_rng.range(4, kTribalBegin - 1);
            const int b = m_rng.range(4, kTribalBegin - 1);
            bond(a, b, 4);
        }
    }

    void affinity(int a, int b, int value, int& slot)
    {
        // Once slot passes the last entry, further affinities for this officer are dropped.
        if (a == b || slot >= kGenRalCount)
            return;
        TS13PKS_General& r = at(a).rec;
        // An officer already listed is not added a second time, so the first value written for him
        // stays.
        for (int k = 0; k < kGenRalCount; ++k)
            if (r.GenRArr[k].GenID == b)
                return;
        r.GenRArr[slot].GenID = Word(b);
        r.GenRArr[slot].RalV = ShortInt(std::clamp(value, -128, 127));
        slot += m_rng.chance(8) ? 2 : 1; // entries are independent slots: leave an empty one now and then
    }

    void affinities()
    {
        for (int id = 0; id < kGeneralCount; ++id) {
            if (!at(id).used)
                continue;
            // The loop reads a copy of the record while affinity() writes into the stored one.
            const TS13PKS_General r = at(id).rec;
            // Some officers start at a later slot, leaving empty entries in front.
            int slot = m_rng.chance(5) ? m_rng.range(1, 6) : 0;
            for (const Word rel : {r.Wife1, r.Wife2, r.Wife3})
                if (rel != kNoneWord)
                    affinity(id, rel, 100, slot);
            if (r.Father != kNoneWord)
                affinity(id, r.Father, m_rng.range(70, 100), slot);
            if (r.Mother != kNoneWord)
                affinity(id, r.Mother, m_rng.range(80, 100), slot);
            if (r.Brother != kNoneWord && r.Brother != id)
                affinity(id, r.Brother, 100, slot);
            if (r.Enemy != kNoneWord)
                affinity(id, r.Enemy, m_rng.range(-50, -30), slot);
            for (int n = 0; n < kBondSlots; ++n)
                if (r.Bonds[n].Bond != kNoneWord)
                    affinity(id, r.Bonds[n].Bond, m_rng.range(50, 90), slot);
            const int extra = m_rng.range(1, 4);
            for (int k = 0; k < extra; ++k) {
                // Extra affinities go to used officers with nearby ids, valued from −50 to 100.
                int other = std::clamp(id + m_rng.range(-40, 40), 0, kUsedEnd - 1);
                if (!at(other).used)
                    continue;
                affinity(id, other, m_rng.range(-50, 100), slot);
            }
        }
        // Children are close to their fathers too (the father's entries about them).
        for (int id = 0; id < kGeneralCount; ++id) {
            const Word f = at(id).rec.Father;
            if (f == kNoneWord)
                continue;
            // The father's next entry is the first empty one after those the first pass wrote.
            int slot = 0;
            TS13PKS_General& fr = at(f).rec;
            while (slot < kGenRalCount && fr.GenRArr[slot].GenID != kNoneWord)
                ++slot;
            if (slot < 20)
                affinity(f, id, m_rng.range(60, 100), slot);
        }
    }

    // Indexed by officer id, kGeneralCount entries in all.
    std::vector<Person> m_v;
    // Draws every value except names.
    Rng m_rng;
    // Draws names only, so changing a name draw leaves all other values unchanged.
    Rng m_nameRng;
    // Every name given so far, shared by uniqueName() and tribalName().
    QSet<QString> m_names;
    std::vector<int> m_singles;
    std::vector<int> m_daughters;
    std::vector<std::vector<int>> m_sworn;
    // Next family number; each household and each single takes one.
    int m_family = 0;
    // Household heads made lords so far, capped at 54 in family().
    int m_lords = 0;
};

} // namespace

const std::vector<Person>& roster()
{
    // Built on the first call and kept for the program's lifetime; with fixed seeds every call
    // sees the same roster.
    static const std::vector<Person> people = RosterBuilder().build();
    return people;
}

} // namespace trell::demo::detail
