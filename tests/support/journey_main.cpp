// The main of every test program that opens windows: the application runs offscreen, so the
// tests need no display and show nothing.

#include "platform/gui/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto runtime = std::filesystem::temp_directory_path() / "ot-journey-runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    // Death tests start the program afresh: a forked copy of a running window system is unsafe.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ot::TApplication app(argc, argv, "Test");
    return RUN_ALL_TESTS();
}
