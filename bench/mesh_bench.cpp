// Measures the mesh figures: triangles added with vertex sharing, and a body of a million
// triangles written, read back, repaired, given its normals and copied.

#include "core/mesh/netz_koerper.h"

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
void AddGrid(ot::TNetz& net, int cols, int rows, double z0) {
    // Each corner is computed from its indices, not by adding up steps, so neighbouring quads get
    // exactly equal coordinates for a common corner and sharing can find it.
    auto at = [z0](int i, int j) {
        return ot::TVektor(i * 0.01, j * 0.01, z0 + 0.05 * std::sin(i * 0.1) * std::cos(j * 0.1));
    };
    // With 250 x 200 this gives 50,000 quads, hence 100,000 triangles, over 251 * 201 = 50,451
    // distinct grid points.
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i)
            net.AddQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), true);
}

// Runs the step once, so a figure is a single measurement, not a best or a median.
template <class F>
double Time(F f) {
    auto start = TClock::now();
    f();
    return Seconds(start);
}

} // namespace

int main() {
    {
        // The block frees this net before the large body is built.
        ot::TNetz net;
        double t = Time([&] { AddGrid(net, 250, 200, 0); });
        std::printf("sharing: %zu triangles over %zu vertices added in %.3f s\n", net.Triangles().Size(),
                    net.Vertices().Size(), t);
    }

    // A body of ten nets of 100,000 triangles each, as a large scene holds them.
    ot::TNetzKoerper body;
    double build = Time([&] {
        for (int n = 0; n < 10; ++n) {
            auto net = std::make_unique<ot::TNetz>();
            // The run number serves as height: the nets lie 1 apart while the waves reach only
            // 0.05 up or down, so they never touch.
            AddGrid(*net, 250, 200, n);
            net->Material.Shading = ot::TShading::Phong;
            body.AppendNets(std::move(net));
        }
    });
    std::size_t triangles = 0;
    for (const ot::TNetz& net : body.Nets) triangles += net.Triangles().Size();
    std::printf("built %zu triangles in %.3f s\n", triangles, build);

    std::vector<std::uint8_t> bytes;
    double write = Time([&] {
        ot::TBinaryWriter out;
        body.Write(out);
        bytes = out.TakeBytes();
    });
    std::unique_ptr<ot::TNetzKoerper> back;
    double read = Time([&] {
        ot::TBinaryReader in(bytes);
        back = std::make_unique<ot::TNetzKoerper>(in);
        // A constructor returns nothing, so the state of the reader tells whether the record could
        // be read.
        if (!in) std::printf("read failed\n");
    });
    std::vector<std::uint8_t> again;
    // Writes the body that was read, not the first one; equal bytes show that the record survives
    // a round trip.
    double write2 = Time([&] {
        ot::TBinaryWriter out;
        back->Write(out);
        again = out.TakeBytes();
    });
    std::printf("record of %zu bytes: write %.3f s, read %.3f s, write again %.3f s (%s)\n", bytes.size(),
                write, read, write2, again == bytes ? "same bytes" : "DIFFERENT BYTES");
    // Counts the second write, since a program that loads and saves writes what it has read.
    std::printf("load + save: %.3f s\n", read + write2);

    ot::TNetzKoerper copy;
    // Copied before the repair and the normals, so the copy is taken from the body just as it was
    // read.
    std::printf("copy: %.3f s\n", Time([&] { back->CopyTo(copy); }));
    std::printf("repair: %.3f s\n", Time([&] { back->CheckConsistency(); }));
    std::printf("face normals: %.3f s\n", Time([&] { back->ComputeFaceNormals(); }));
    std::printf("vertex normals: %.3f s\n", Time([&] { back->ComputeVertexNormals(); }));
    // Has to stay last, as the steps above work on this body. The first body and the copy are
    // freed when main returns, outside any measurement.
    std::printf("destroy: %.3f s\n", Time([&] { back.reset(); }));
    return 0;
}
