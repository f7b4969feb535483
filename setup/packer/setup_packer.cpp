// setup-packer IN OUT: packs a file into the stream the starter unpacks, and checks that it
// unpacks to the same bytes before it writes it.

#include "setup/packed_reader.h"
#include "setup/packed_writer.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: setup-packer IN OUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) {
        std::fprintf(stderr, "setup-packer: cannot read %s\n", argv[1]);
        return 1;
    }
    const auto packed = ot::setup::PackStream(data);
    std::vector<std::uint8_t> check;
    if (ot::setup::UnpackStream(packed, check) != ot::setup::TUnpackResult::Done || check != data) {
        std::fprintf(stderr, "setup-packer: the stream does not unpack to the input\n");
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(packed.data()), std::streamsize(packed.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "setup-packer: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("setup-packer: %zu bytes packed into %zu\n", data.size(), packed.size());
    return 0;
}
