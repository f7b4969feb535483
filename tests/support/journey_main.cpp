// The main of every test program that opens windows: the application runs offscreen, so the
// tests need no display and show nothing. Its one screen is as large as a common desktop's, so
// that the journeys' frames fit on it; a test run with QT_SCALE_FACTOR sees it smaller. With
// OT_JOURNEY_DESKTOP=1 the windows go to the X display of DISPLAY instead, under its window
// manager, for the journeys that look at what a desktop makes of them.

#include "platform/gui/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <unistd.h>

int main(int argc, char** argv) {
    auto runtime = std::filesystem::temp_directory_path() / "ot-journey-runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const auto screen = runtime / ("screen-" + std::to_string(::getpid()) + ".json");
    if (const char* desktop = std::getenv("OT_JOURNEY_DESKTOP");
        desktop && std::string_view(desktop) == "1") {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        std::ofstream(screen)
            << R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
            << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.string()).c_str(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    // Death tests start the program afresh: a forked copy of a running window system is unsafe.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ot::TApplication app(argc, argv, "Test");
    std::filesystem::remove(screen);
    return RUN_ALL_TESTS();
}
