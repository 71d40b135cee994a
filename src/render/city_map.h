#pragma once
// The city map: the cities laid out by igraph (neighbours pulled together, cities of a province
// and of a region grouped), drawn as nodes coloured by force (or province, or region), sized by a
// city field, labelled with the city's name, province seats ringed, one-sided neighbour links
// dashed red, a legend at the side.

#include "graph/city_graph.h"
#include "render/picture.h"

#include <QPointF>
#include <QString>

#include <vector>

namespace trell {

// What colours the nodes.
enum class MapColouring : std::uint8_t { Force, Province, Region };

struct CityMapOptions {
    MapColouring colouring = MapColouring::Force;
    QString sizeField; // a field of mapSizeFields(); empty: every node the same size
    QString title;
};

// The picture's input taken from the tables, its texts in the interface's language.
struct CityMapInput {
    CityGraph graph;
    std::vector<QString> labels;          // by city
    std::vector<std::uint32_t> colours;   // by city
    std::vector<double> radii;            // by city
    struct LegendEntry {
        QString text;
        std::uint32_t colour = 0;
        int tag = -1; // kLegendTag + the force, province or region
    };
    std::vector<LegendEntry> legend;
    QString legendTitle, sizeNote, title;
    std::vector<QString> provinceNames; // by province code
};

// Tags of the shapes a click can hit: a city node carries its id, a legend entry kLegendTag plus
// the force (province, region) it stands for; kLegendNoForce the entry of cities without one.
inline constexpr int kLegendTag = 1000;
inline constexpr int kLegendNoForce = 999;

CityMapInput cityMapInput(const Scenario& s, const RefLists& names, const CityMapOptions& options);

// The area positions lie in, and the layout: deterministic for the same graph.
inline constexpr double kMapWidth = 1000, kMapHeight = 860;
std::vector<QPointF> layoutCityMap(const CityGraph& g);

// Draws the map with the cities at `pos` (by city id; missing ones are laid out).
Picture drawCityMap(const CityMapInput& in, const std::vector<QPointF>& pos);

} // namespace trell
