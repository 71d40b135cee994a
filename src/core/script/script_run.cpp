#include "script/script_run.h"

#include "table/list_table.h"
#include "text/list_desc.h"
#include "text/shown_text.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <lua.hpp>

#include <cstring>
#include <memory>
#include <vector>

// Lua reports errors with longjmp (the library is built as C). Every C function Lua calls below
// therefore keeps its C++ objects inside helpers or inner blocks that have ended before it calls
// lua_error, luaL_error or lua_call: a longjmp never skips a destructor.

namespace trell {

namespace {

class Script {
    Q_DECLARE_TR_FUNCTIONS(Script)
};

constexpr const char* kRecordMeta = "trell.record";
constexpr int kHookEvery = 1000;              // instructions between two checks of the limits
constexpr std::size_t kMaxOutput = 4u << 20; // print() text kept


// One list as the script reaches it: its table in the scenario's mode and a Lua table that maps
// field names to their index in table.fields (kept in the registry).
struct ScriptList {
    const ListDesc* desc = nullptr;
    ListTable table;
    int fieldMap = LUA_NOREF;
    std::byte* row0 = nullptr; // the record of row 0; row i is table.stride bytes further each

    std::byte* row(int id) const { return row0 + std::size_t(id) * table.stride; }
};

struct Record {
    int list; // index into listDescs()
    int id;
};

struct Undo {
    std::byte* at;
    std::uint32_t size;
    std::size_t old; // position of the bytes before in ScriptEnv::oldBytes
};

struct ScriptEnv {
    Scenario& s;
    const RefLists& names;
    TextContext ctx;
    ScriptLimits limits;
    std::vector<std::unique_ptr<ScriptList>> lists; // by index into listDescs(), made on first use
    std::vector<Undo> journal;
    std::vector<std::byte> oldBytes;
    std::string output;
    bool outputCut = false;
    int writes = 0;
    std::int64_t executed = 0;
    QElapsedTimer clock;
    std::size_t memory = 0;
    bool memoryHit = false;
    int limitHit = 0; // 1 instructions, 2 time
    bool closing = false; // the run is over: finalizers run by lua_close may not write
    int errorLine = 0;

    ScriptEnv(Scenario& scenario, const RefLists& n, const ScriptLimits& l)
        : s(scenario)
        , names(n)
        , ctx{scenario, n}
        , limits(l)
        , lists(listDescs().size())
    {
    }

    void rollBack()
    {
        for (auto it = journal.rbegin(); it != journal.rend(); ++it)
            std::memcpy(it->at, oldBytes.data() + it->old, it->size);
        journal.clear();
        writes = 0;
    }
};

// The run's environment sits in the state's extra space (set before anything runs).
ScriptEnv* envOf(lua_State* L)
{
    ScriptEnv* e = nullptr;
    std::memcpy(&e, lua_getextraspace(L), sizeof e);
    return e;
}

void* scriptAlloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize)
{
    auto* e = static_cast<ScriptEnv*>(ud);
    const std::size_t before = ptr ? osize : 0;
    if (nsize == 0) {
        e->memory -= before;
        std::free(ptr);
        return nullptr;
    }
    if (nsize > before && e->limits.memoryBytes && e->memory - before + nsize > e->limits.memoryBytes) {
        e->memoryHit = true;
        return nullptr;
    }
    void* p = std::realloc(ptr, nsize);
    if (p)
        e->memory = e->memory - before + nsize;
    return p;
}

void pushQString(lua_State* L, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    lua_pushlstring(L, utf8.constData(), std::size_t(utf8.size()));
}

QString luaQString(lua_State* L, int index)
{
    std::size_t len = 0;
    const char* p = lua_tolstring(L, index, &len);
    return p ? QString::fromUtf8(p, qsizetype(len)) : QString();
}

// The message of a failed check, with the position of the script line that caused it, pushed
// for the caller's lua_error.
void pushError(lua_State* L, const QString& message)
{
    luaL_where(L, 1);
    pushQString(L, message);
    lua_concat(L, 2);
}

// ---- lists and records

// The list named by the value at `index`; pushes an error message and returns −1 when there is
// no such list or it has no table in the scenario's mode.
int resolveList(lua_State* L, ScriptEnv& e, int index)
{
    const QString name = luaQString(L, index);
    const auto& descs = listDescs();
    for (std::size_t i = 0; i < descs.size(); ++i) {
        if (descs[i].name != name)
            continue;
        if (!e.lists[i]) {
            auto l = std::make_unique<ScriptList>();
            l->desc = &descs[i];
            l->table = listTable(descs[i], e.s.mode());
            if (!l->table.exists())
                break;
            l->row0 = rowBytes(e.s, l->table, 0).data();
            lua_createtable(L, 0, int(l->table.fields.size()));
            for (std::size_t f = 0; f < l->table.fields.size(); ++f) {
                lua_pushinteger(L, lua_Integer(f));
                lua_setfield(L, -2, l->table.fields[f].name.c_str());
            }
            l->fieldMap = luaL_ref(L, LUA_REGISTRYINDEX);
            e.lists[i] = std::move(l);
        }
        return int(i);
    }
    pushError(L, Script::tr("本剧本没有列表 %1").arg(name));
    return -1;
}

void pushRecord(lua_State* L, int list, int id)
{
    auto* r = static_cast<Record*>(lua_newuserdatauv(L, sizeof(Record), 0));
    r->list = list;
    r->id = id;
    luaL_setmetatable(L, kRecordMeta);
}

Record* checkRecord(lua_State* L, int index)
{
    return static_cast<Record*>(luaL_checkudata(L, index, kRecordMeta));
}

QString recordLabel(const ScriptList& l, int id)
{
    return QStringLiteral("%1 %2").arg(l.desc->name).arg(id);
}

// The field index of the key at `index` in the record's list; −1 when there is none.
int fieldIndex(lua_State* L, const ScriptList& l, int index)
{
    if (lua_type(L, index) != LUA_TSTRING)
        return -1;
    lua_rawgeti(L, LUA_REGISTRYINDEX, l.fieldMap);
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    int isNum = 0;
    const lua_Integer f = lua_tointegerx(L, -1, &isNum);
    lua_pop(L, 2);
    return isNum ? int(f) : -1;
}

int recordText(lua_State* L);

// The record of a metamethod that only records carry (their metatable is out of the scripts'
// reach): no check of the type needed.
const Record* metaRecord(lua_State* L)
{
    return static_cast<const Record*>(lua_touserdata(L, 1));
}

// r.id, r.list, r.text, r.<field>
int recordIndex(lua_State* L)
{
    const Record* r = metaRecord(L);
    ScriptEnv& e = *envOf(L);
    const ScriptList& l = *e.lists[std::size_t(r->list)];
    const int f = fieldIndex(L, l, 2);
    if (f >= 0) {
        const FieldDesc& fd = l.table.fields[std::size_t(f)];
        const std::byte* rec = l.row(r->id);
        if (fd.isBytes)
            lua_pushlstring(L, reinterpret_cast<const char*>(rec + fd.offset), fd.size);
        else
            lua_pushinteger(L, lua_Integer(readField(rec, fd)));
        return 1;
    }
    const char* key = lua_tostring(L, 2);
    if (key && std::strcmp(key, "id") == 0) {
        lua_pushinteger(L, r->id);
        return 1;
    }
    if (key && std::strcmp(key, "list") == 0) {
        pushQString(L, l.desc->name);
        return 1;
    }
    if (key && std::strcmp(key, "text") == 0) {
        lua_pushcfunction(L, recordText);
        return 1;
    }
    pushError(L, Script::tr("%1：没有字段 %2").arg(recordLabel(l, r->id), luaQString(L, 2)));
    return lua_error(L);
}

// Checks and makes one write; pushes an error message and returns false when it is refused.
bool writeValue(lua_State* L, ScriptEnv& e, const ScriptList& l, int id, int f)
{
    const FieldDesc& fd = l.table.fields[std::size_t(f)];
    std::byte* rec = l.row(id);
    std::byte* at = rec + fd.offset;
    const auto where = [&] { return recordLabel(l, id) + QLatin1Char(' ') + QString::fromStdString(fd.name); };
    if (fd.isBytes) {
        std::size_t len = 0;
        const char* p = lua_type(L, 3) == LUA_TSTRING ? lua_tolstring(L, 3, &len) : nullptr;
        if (!p || len != fd.size) {
            pushError(L, Script::tr("%1：需要 %2 个字节的字符串").arg(where()).arg(fd.size));
            return false;
        }
        if (std::memcmp(at, p, len) == 0)
            return true;
        e.journal.push_back({at, fd.size, e.oldBytes.size()});
        e.oldBytes.insert(e.oldBytes.end(), at, at + fd.size);
        std::memcpy(at, p, len);
        ++e.writes;
        return true;
    }
    int isInt = 0;
    const lua_Integer v = lua_tointegerx(L, 3, &isInt);
    if (!isInt || lua_type(L, 3) == LUA_TSTRING) {
        pushError(L, Script::tr("%1：需要整数，不是 %2").arg(where(), QString::fromUtf8(luaL_typename(L, 3))));
        return false;
    }
    const std::int64_t old = readField(rec, fd);
    if (v == old)
        return true;
    const bool isNone = fd.hasNone && v == fd.none;
    if (v < fd.storableMin() || v > fd.storableMax()) {
        pushError(L, Script::tr("%1：%2 超出字段宽度 %3～%4").arg(where()).arg(v).arg(fd.storableMin()).arg(fd.storableMax()));
        return false;
    }
    if (!isNone && (v < fd.min || v > fd.max)) {
        pushError(L, Script::tr("%1：%2 超出范围 %3～%4").arg(where()).arg(v).arg(fd.min).arg(fd.max));
        return false;
    }
    e.journal.push_back({at, fd.size, e.oldBytes.size()});
    e.oldBytes.insert(e.oldBytes.end(), at, at + fd.size);
    writeField(rec, fd, v);
    ++e.writes;
    return true;
}

int recordNewIndex(lua_State* L)
{
    const Record* r = metaRecord(L);
    bool ok = false;
    {
        ScriptEnv& e = *envOf(L);
        const ScriptList& l = *e.lists[std::size_t(r->list)];
        const int f = fieldIndex(L, l, 2);
        if (e.closing)
            pushError(L, Script::tr("脚本已结束，不能再写入"));
        else if (f < 0)
            pushError(L, Script::tr("%1：没有字段 %2").arg(recordLabel(l, r->id), luaQString(L, 2)));
        else
            ok = writeValue(L, e, l, r->id, f);
    }
    if (!ok)
        return lua_error(L);
    return 0;
}

// The text of the list column with this caption (Chinese or as shown) or field; without a
// caption the record's name.
bool pushColumnText(lua_State* L, ScriptEnv& e, const Record& r)
{
    const ScriptList& l = *e.lists[std::size_t(r.list)];
    const ListDesc& d = *l.desc;
    int column = -1;
    if (lua_isnoneornil(L, 2)) {
        column = d.nameColumn;
        if (column < 0) {
            lua_pushliteral(L, "");
            return true;
        }
    } else {
        const QString want = luaQString(L, 2);
        for (std::size_t c = 0; c < d.columns.size() && column < 0; ++c) {
            const ColumnDesc& cd = d.columns[c];
            if (cd.caption == want || shownCaption(cd) == want || (!cd.field.empty() && want == QString::fromStdString(cd.field)))
                column = int(c);
        }
        if (column < 0) {
            pushError(L, Script::tr("%1 没有列 %2").arg(d.name, want));
            return false;
        }
    }
    pushQString(L, d.columns[std::size_t(column)].text(e.ctx, r.id));
    return true;
}

int recordText(lua_State* L)
{
    const Record* r = checkRecord(L, 1);
    if (!pushColumnText(L, *envOf(L), *r))
        return lua_error(L);
    return 1;
}

int recordToString(lua_State* L)
{
    const Record* r = checkRecord(L, 1);
    pushQString(L, QStringLiteral("%1[%2]").arg(listDescs()[std::size_t(r->list)].name).arg(r->id));
    return 1;
}

int recordEq(lua_State* L)
{
    const Record* a = checkRecord(L, 1);
    const Record* b = checkRecord(L, 2);
    lua_pushboolean(L, a->list == b->list && a->id == b->id);
    return 1;
}

// ---- scenario.*

int listRows(ScriptEnv& e, int list)
{
    return e.lists[std::size_t(list)]->table.count;
}

int scenarioList(lua_State* L)
{
    luaL_checkstring(L, 1);
    const int list = resolveList(L, *envOf(L), 1);
    if (list < 0)
        return lua_error(L);
    const int n = listRows(*envOf(L), list);
    lua_createtable(L, n, 0);
    luaL_getmetatable(L, kRecordMeta);
    for (int i = 0; i < n; ++i) {
        auto* r = static_cast<Record*>(lua_newuserdatauv(L, sizeof(Record), 0));
        r->list = list;
        r->id = i;
        lua_pushvalue(L, -2);
        lua_setmetatable(L, -2);
        lua_rawseti(L, -3, i + 1);
    }
    lua_pop(L, 1);
    return 1;
}

int scenarioCount(lua_State* L)
{
    luaL_checkstring(L, 1);
    const int list = resolveList(L, *envOf(L), 1);
    if (list < 0)
        return lua_error(L);
    lua_pushinteger(L, listRows(*envOf(L), list));
    return 1;
}

int scenarioRecord(lua_State* L)
{
    luaL_checkstring(L, 1);
    const lua_Integer id = luaL_checkinteger(L, 2);
    const int list = resolveList(L, *envOf(L), 1);
    if (list < 0)
        return lua_error(L);
    if (id < 0 || id >= listRows(*envOf(L), list))
        lua_pushnil(L);
    else
        pushRecord(L, list, int(id));
    return 1;
}

int scenarioFind(lua_State* L)
{
    luaL_checkstring(L, 1);
    luaL_checktype(L, 2, LUA_TFUNCTION);
    const int list = resolveList(L, *envOf(L), 1);
    if (list < 0)
        return lua_error(L);
    const int n = listRows(*envOf(L), list);
    lua_newtable(L);
    lua_Integer found = 0;
    for (int i = 0; i < n; ++i) {
        lua_pushvalue(L, 2);
        pushRecord(L, list, i);
        lua_call(L, 1, 1);
        const bool hit = lua_toboolean(L, -1);
        lua_pop(L, 1);
        if (hit) {
            pushRecord(L, list, i);
            lua_rawseti(L, -2, ++found);
        }
    }
    return 1;
}

// names.officer(id) and the others: the name list's line, nil outside the list.
int nameOf(lua_State* L)
{
    const lua_Integer id = luaL_checkinteger(L, 1);
    const auto list = NameListId(lua_tointeger(L, lua_upvalueindex(1)));
    const QStringList& lines = envOf(L)->names[list];
    if (id < 0 || id >= lines.size())
        lua_pushnil(L);
    else
        pushQString(L, lines[qsizetype(id)]);
    return 1;
}

int scriptPrint(lua_State* L)
{
    ScriptEnv& e = *envOf(L);
    const int n = lua_gettop(L);
    for (int i = 1; i <= n; ++i) {
        std::size_t len = 0;
        const char* p = luaL_tolstring(L, i, &len);
        if (!e.outputCut) {
            if (i > 1)
                e.output.push_back('\t');
            e.output.append(p, len);
        }
        lua_pop(L, 1);
    }
    if (!e.outputCut)
        e.output.push_back('\n');
    if (e.output.size() > kMaxOutput && !e.outputCut) {
        e.output.resize(kMaxOutput);
        e.outputCut = true;
    }
    return 0;
}

// load() of text chunks only: the mode argument is always "t".
int textLoad(lua_State* L)
{
    while (lua_gettop(L) < 2)
        lua_pushnil(L);
    if (lua_gettop(L) < 3)
        lua_pushliteral(L, "t");
    else {
        lua_pushliteral(L, "t");
        lua_replace(L, 3);
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// setmetatable() without finalizers: Lua runs a __gc metamethod with the debug hooks
// off, where no limit could stop it.
int safeSetMetatable(lua_State* L)
{
    if (lua_type(L, 2) == LUA_TTABLE) {
        lua_pushliteral(L, "__gc");
        const bool gc = lua_rawget(L, 2) != LUA_TNIL;
        lua_pop(L, 1);
        if (gc) {
            pushError(L, Script::tr("脚本不能使用 __gc 元方法"));
            return lua_error(L);
        }
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// ---- limits

void pushLimitMessage(lua_State* L, const ScriptEnv& e, int line, const char* source)
{
    QString text = e.limitHit == 1
                       ? Script::tr("脚本执行超过 %1 条指令，已停止（死循环？）").arg(e.limits.instructions)
                       : Script::tr("脚本运行超过 %1 秒，已停止（死循环？）").arg(double(e.limits.milliseconds) / 1000.0);
    if (line > 0 && source && source[0] == '=')
        text = QStringLiteral("%1:%2: %3").arg(QString::fromUtf8(source + 1)).arg(line).arg(text);
    pushQString(L, text);
}

void limitHook(lua_State* L, lua_Debug* ar)
{
    ScriptEnv* e = envOf(L);
    e->executed += kHookEvery;
    if (e->limits.instructions > 0 && e->executed > e->limits.instructions)
        e->limitHit = 1;
    else if (e->limits.milliseconds > 0 && e->clock.elapsed() > e->limits.milliseconds)
        e->limitHit = 2;
    if (!e->limitHit)
        return;
    // From now on every instruction raises the error again, so that a pcall in the script cannot
    // catch it and carry on.
    lua_sethook(L, limitHook, LUA_MASKCOUNT, 1);
    lua_getinfo(L, "Sl", ar);
    e->errorLine = ar->currentline;
    pushLimitMessage(L, *e, ar->currentline, ar->source);
    lua_error(L);
}

// The message handler of the run: notes the first script line on the stack.
int messageHandler(lua_State* L)
{
    ScriptEnv* e = envOf(L);
    if (e->errorLine == 0) {
        lua_Debug ar;
        for (int level = 1; lua_getstack(L, level, &ar); ++level) {
            lua_getinfo(L, "Sl", &ar);
            if (ar.currentline > 0) {
                e->errorLine = ar.currentline;
                break;
            }
        }
    }
    if (!lua_isstring(L, 1))
        luaL_tolstring(L, 1, nullptr);
    else
        lua_pushvalue(L, 1);
    return 1;
}

// ---- the state

void openSandbox(lua_State* L, ScriptEnv& e, const ScriptInput& in)
{

    static const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},
                                    {LUA_STRLIBNAME, luaopen_string},
                                    {LUA_TABLIBNAME, luaopen_table},
                                    {LUA_MATHLIBNAME, luaopen_math},
                                    {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const luaL_Reg& lib : libs) {
        luaL_requiref(L, lib.name, lib.func, 1);
        lua_pop(L, 1);
    }
    lua_pushglobaltable(L);
    // Files and binary chunks stay out of reach.
    for (const char* name : {"dofile", "loadfile", "require"}) {
        lua_pushnil(L);
        lua_setfield(L, -2, name);
    }
    lua_getfield(L, -1, "load");
    lua_pushcclosure(L, textLoad, 1);
    lua_setfield(L, -2, "load");
    lua_getfield(L, -1, "setmetatable");
    lua_pushcclosure(L, safeSetMetatable, 1);
    lua_setfield(L, -2, "setmetatable");
    lua_getfield(L, -1, "string");
    lua_pushnil(L);
    lua_setfield(L, -2, "dump");
    lua_pop(L, 1);
    lua_pushcfunction(L, scriptPrint);
    lua_setfield(L, -2, "print");

    // Records.
    luaL_newmetatable(L, kRecordMeta);
    static const luaL_Reg recordMeta[] = {{"__index", recordIndex},
                                          {"__newindex", recordNewIndex},
                                          {"__tostring", recordToString},
                                          {"__eq", recordEq},
                                          {nullptr, nullptr}};
    luaL_setfuncs(L, recordMeta, 0);
    lua_pushliteral(L, "record");
    lua_setfield(L, -2, "__name");
    // Scripts cannot reach the records' metatable (nor give it a finalizer).
    lua_pushliteral(L, "record");
    lua_setfield(L, -2, "__metatable");
    lua_pop(L, 1);

    // scenario
    static const luaL_Reg scenarioFns[] = {{"list", scenarioList},
                                           {"record", scenarioRecord},
                                           {"count", scenarioCount},
                                           {"find", scenarioFind},
                                           {nullptr, nullptr}};
    luaL_newlib(L, scenarioFns);
    lua_pushstring(L, e.s.mode() == stSecPK ? "stSecPK" : e.s.mode() == stSharePK ? "stSharePK" : "stOther");
    lua_setfield(L, -2, "mode");
    lua_setfield(L, -2, "scenario");

    // names
    static const struct {
        const char* name;
        NameListId list;
    } nameLists[] = {{"officer", nlGeneral}, {"city", nlCity},       {"item", nlItems},     {"tactic", nlTactic},
                     {"arm", nlArm},         {"pass", nlPass},       {"bond", nlBond},      {"country", nlCountry},
                     {"tribe", nlTribeName}, {"post", nlOfficialPost}, {"tech", nlCityTech}};
    lua_createtable(L, 0, int(std::size(nameLists)));
    for (const auto& n : nameLists) {
        lua_pushinteger(L, n.list);
        lua_pushcclosure(L, nameOf, 1);
        lua_setfield(L, -2, n.name);
    }
    lua_setfield(L, -2, "names");

    // arg
    lua_createtable(L, 0, int(in.args.size()));
    for (const auto& [key, value] : in.args) {
        pushQString(L, value);
        const QByteArray k = key.toUtf8();
        lua_setfield(L, -2, k.constData());
    }
    lua_setfield(L, -2, "arg");
    lua_pop(L, 1); // the global table
}

struct SandboxSetup {
    ScriptEnv* env;
    const ScriptInput* in;
};

int openSandboxProtected(lua_State* L)
{
    const auto* setup = static_cast<const SandboxSetup*>(lua_touserdata(L, 1));
    openSandbox(L, *setup->env, *setup->in);
    return 0;
}

struct StateCloser {
    void operator()(lua_State* L) const { lua_close(L); }
};

// The line of a syntax error message "name:12: …".
int lineOfMessage(const QString& message, const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^(.*?):(\\d+):"));
    const QRegularExpressionMatch m = re.match(message);
    return m.hasMatch() && m.captured(1) == name ? m.captured(2).toInt() : 0;
}

} // namespace

ScriptResult runScript(Scenario& s, const RefLists& names, const ScriptInput& in)
{
    ScriptResult result;
    ScriptEnv e(s, names, in.limits);
    std::unique_ptr<lua_State, StateCloser> state(lua_newstate(scriptAlloc, &e));
    if (!state) {
        result.error = Script::tr("无法启动脚本引擎（内存不足）");
        return result;
    }
    lua_State* L = state.get();
    ScriptEnv* envPointer = &e;
    std::memcpy(lua_getextraspace(L), &envPointer, sizeof envPointer);
    const QString name = in.name.isEmpty() ? QStringLiteral("script") : in.name;
    const QByteArray chunkName = "=" + name.toUtf8();

    // The sandbox itself runs protected: a memory cap hit while it is built is an error too.
    lua_pushcfunction(L, openSandboxProtected);
    SandboxSetup setup{&e, &in};
    lua_pushlightuserdata(L, &setup);
    if (lua_pcall(L, 1, 0, 0) != LUA_OK) {
        result.error = Script::tr("无法启动脚本引擎：%1").arg(luaQString(L, -1));
        return result;
    }

    lua_pushcfunction(L, messageHandler);
    const int handler = lua_gettop(L);
    int status = luaL_loadbufferx(L, in.source.constData(), std::size_t(in.source.size()), chunkName.constData(), "t");
    if (status == LUA_OK) {
        e.clock.start();
        lua_sethook(L, limitHook, LUA_MASKCOUNT, kHookEvery);
        status = lua_pcall(L, 0, 0, handler);
        // The hook stays: finalizers that lua_close runs are held to the same limits.
    }
    // Finalizers run while the state closes write nothing and print nothing.
    const auto finish = [&] {
        e.closing = true;
        state.reset();
    };
    result.output = QString::fromUtf8(e.output.data(), qsizetype(e.output.size()));
    if (e.outputCut)
        result.output += Script::tr("（输出过长，其余省略）") + QLatin1Char('\n');
    if (status == LUA_OK) {
        result.ok = true;
        result.writes = e.writes;
        finish();
        return result;
    }
    e.rollBack();
    if (e.memoryHit || status == LUA_ERRMEM) {
        result.error = Script::tr("%1：脚本用尽了 %2 MiB 内存，已停止").arg(name).arg(in.limits.memoryBytes >> 20);
        result.stopped = true;
    } else {
        result.error = luaQString(L, -1);
        if (result.error.isEmpty())
            result.error = Script::tr("%1：脚本出错").arg(name);
        result.stopped = e.limitHit != 0;
    }
    result.line = e.errorLine ? e.errorLine : lineOfMessage(result.error, name);
    finish();
    return result;
}

ScriptResult dryRunScript(const Scenario& s, const RefLists& names, const ScriptInput& in, ScenarioDiff& changes)
{
    auto copy = std::make_unique<Scenario>(s);
    ScriptResult r = runScript(*copy, names, in);
    changes = r.ok ? compareScenarios(s, *copy) : ScenarioDiff{};
    return r;
}

QString scriptCommandText(const QString& name)
{
    return Script::tr("运行脚本 %1").arg(name);
}

} // namespace trell
