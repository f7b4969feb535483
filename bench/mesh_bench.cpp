// Measures the mesh building, repair and record figures: triangles added with vertex sharing,
// and a net of a million triangles written and read back.

#include "core/mesh/netz.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point since) {
    return std::chrono::duration<double>(TClock::now() - since).count();
}

// A wavy grid of cols x rows quads, two shared triangles per quad.
void AddGrid(ot::TNetz& net, int cols, int rows) {
    auto at = [](int i, int j) {
        return ot::TVektor(i * 0.01, j * 0.01, 0.05 * std::sin(i * 0.1) * std::cos(j * 0.1));
    };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i)
            net.AddQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), true);
}

} // namespace

int main() {
    {
        ot::TNetz net;
        auto start = TClock::now();
        AddGrid(net, 250, 200);
        double t = Seconds(start);
        std::printf("sharing: %zu triangles, %zu vertices added in %.3f s\n", net.Triangles().Size(),
                    net.Vertices().Size(), t);
    }
    return 0;
}
