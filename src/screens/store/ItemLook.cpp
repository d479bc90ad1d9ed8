#include "screens/store/ItemLook.h"

namespace numbleap::item_look {

std::string_view icon(std::string_view item) {
    if (item == "map") {
        return "map";
    }
    if (item == "compass") {
        return "compass";
    }
    if (item == "gps") {
        return "map-marker";
    }
    return "question";
}

Color color(std::string_view item) {
    if (item == "map") {
        return {0x2e, 0xb8, 0x72, 255};
    }
    if (item == "compass") {
        return {0x3d, 0x8b, 0xf2, 255};
    }
    if (item == "gps") {
        return {0xe8, 0x4a, 0x6f, 255};
    }
    return {0x6a, 0x71, 0x7c, 255};
}

std::string_view effect(std::string_view item) {
    if (item == "map") {
        return "New equation";
    }
    if (item == "compass") {
        return "Fills a blank";
    }
    if (item == "gps") {
        return "Solves it";
    }
    return "";
}

} // namespace numbleap::item_look
