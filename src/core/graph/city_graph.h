#pragma once
// The city map as data: the 60 cities with their region, province, seat flag and owning force,
// and the neighbour links (LCity1 … LCity7) between them. Pure functions of the tables; the
// layout and the drawing live in the render library.

#include "model/scenario.h"
#include "settings/ref_lists.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace trell {

struct CityNode {
    int id = 0;
    QString name;
    int region = -1;   // Local, −1 when outside the region table
    int province = -1; // StateC, −1 when outside the province table
    bool seat = false; // bStateCity
    int force = -1;    // owning force, −1 none
};

// One neighbour link. A link both cities name is one edge; a link only `a` names is one-sided.
struct CityEdge {
    int a = 0, b = 0; // city ids; a < b for mutual links, a names b for one-sided ones
    bool oneSided = false;
};

struct CityGraph {
    std::vector<CityNode> nodes; // by city id
    std::vector<CityEdge> edges; // mutual links first by (a, b), one-sided ones by (a, b) too
    std::vector<int> forces;     // forces owning at least one city, ascending
};

// The force a city belongs to: the force of its corps where the mode has a corps table (a PK
// shared scenario has none, so its cities belong to no force), −1 otherwise.
int cityForce(const Scenario& s, int city);
// The force an officer serves: the force he rules, else his corps' force (modes with a corps
// table); −1 none.
int officerForce(const Scenario& s, int officer);
// A force that exists: in the table and with a ruler.
bool forceExists(const Scenario& s, int force);

CityGraph cityGraph(const Scenario& s);

// The colour of a force as 0xRRGGBB: its entry in the force colour table where the mode has one
// (PowColorID, 255 meaning the force's own index), else a fixed palette that tells 60 forces
// apart. No force: grey.
std::uint32_t forceColour(const Scenario& s, int force);
// A fixed palette entry (also used for provinces and regions).
std::uint32_t paletteColour(int index);
inline constexpr std::uint32_t kNoForceColour = 0xB4B4B4;

// A force's display name: its ruler's officer name, else its id.
QString forceName(const Scenario& s, const RefLists& names, int force);
QString officerName(const RefLists& names, int officer);
QString cityName(const RefLists& names, int city);

// The city fields the map can size its nodes by, in the order the chooser lists them.
struct MapSizeField {
    const char* field;   // descriptor name ("Population")
    const char* caption; // Chinese caption, translated in the "CityMap" context
};
std::span<const MapSizeField> mapSizeFields();
// The field named `field` (descriptor name) of every city; empty when it is not a size field.
std::vector<std::int64_t> citySizeValues(const Scenario& s, const char* field);
const MapSizeField* findMapSizeField(const QString& field);

} // namespace trell
