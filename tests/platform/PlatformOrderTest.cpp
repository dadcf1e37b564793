// The order in which Qt tries its platforms, worked out from the environment as Qt does: the
// display check asks each display in this order, so a wrong order refuses a desktop Qt would
// run on, or lets Qt abort.

#include "app/PlatformOrder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct OrderCase {
    const char* name;
    std::map<std::string, std::string> environment; // only these variables are set
    std::vector<std::string> order;
};

void PrintTo(const OrderCase& row, std::ostream* out) {
    *out << row.name;
}

class PlatformOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(PlatformOrderTest, FollowsQtsRules) {
    const auto& environment = GetParam().environment;
    const EnvironmentLookup lookup = [&environment](const char* name) {
        const auto found = environment.find(name);
        return found == environment.end() ? std::nullopt
                                          : std::optional<std::string>(found->second);
    };
    EXPECT_EQ(QtPlatformOrder(lookup), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, PlatformOrderTest,
    testing::Values(OrderCase{"NothingSet", {}, {"xcb"}},
                    OrderCase{"XDisplay", {{"DISPLAY", ":0"}}, {"xcb"}},
                    OrderCase{"WaylandDisplayFirst",
                              {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                              {"wayland", "xcb"}},
                    // Set counts, even empty, as Qt counts it.
                    OrderCase{"WaylandDisplayEmpty", {{"WAYLAND_DISPLAY", ""}}, {"wayland", "xcb"}},
                    OrderCase{
                        "WaylandSession", {{"XDG_SESSION_TYPE", "wayland"}}, {"wayland", "xcb"}},
                    OrderCase{"X11SessionWithWaylandDisplay",
                              {{"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                              {"wayland", "xcb"}},
                    OrderCase{"GnomeMakesNoDifference",
                              {{"XDG_CURRENT_DESKTOP", "GNOME"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                              {"wayland", "xcb"}},
                    OrderCase{"ChosenPlatform",
                              {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                              {"xcb"}},
                    OrderCase{"ChosenListWithOptions",
                              {{"QT_QPA_PLATFORM", "wayland;offscreen:fontengine=freetype;"}},
                              {"wayland", "offscreen:fontengine=freetype"}},
                    OrderCase{"ChosenEmptyIsUnset",
                              {{"QT_QPA_PLATFORM", ""}, {"XDG_SESSION_TYPE", "wayland"}},
                              {"wayland", "xcb"}}),
    [](const testing::TestParamInfo<OrderCase>& row) { return row.param.name; });

TEST(PluginNameTest, DropsTheOptions) {
    EXPECT_EQ(PluginName("offscreen:fontengine=freetype"), "offscreen");
    EXPECT_EQ(PluginName("wayland-egl"), "wayland-egl");
}

} // namespace
