#include "designer/views/view_mapping.h"

#include <gtest/gtest.h>

namespace ot {
namespace {
TEST(Placeholder, Builds) { SUCCEED(); }
}
}
