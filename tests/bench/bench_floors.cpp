#include "bench_floors.h"

namespace {

std::vector<FloorPair> &floorPairs()
{
    static std::vector<FloorPair> pairs;
    return pairs;
}

} // namespace

bool RegisterFloor(const std::string &measure, const std::string &floor, const std::string &metric)
{
    floorPairs().push_back({measure, floor, metric});
    return true;
}

const std::vector<FloorPair> &RegisteredFloors()
{
    return floorPairs();
}
