// setup-packer IN OUT CHECK: packs a file into the stream the starter unpacks, checks that it
// unpacks to the same bytes, and writes the stream and the file's size and CRC-32.

#include "setup/packed_reader.h"
#include "setup/packed_writer.h"
#include "setup/program_check.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: setup-packer IN OUT CHECK\n");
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
    auto write = [](const char* name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        out.close();
        if (!out) std::fprintf(stderr, "setup-packer: cannot write %s\n", name);
        return bool(out);
    };
    if (!write(argv[2], packed) || !write(argv[3], ot::setup::CheckOf(data).Record())) return 1;
    std::printf("setup-packer: %zu bytes packed into %zu\n", data.size(), packed.size());
    return 0;
}
