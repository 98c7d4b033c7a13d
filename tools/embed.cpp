// Writes a C++ source file holding the given files as byte arrays, with a
// table that finds them by resource type and id.
// Usage: koramund-embed OUTPUT.cpp TYPE ID PATH [TYPE ID PATH]...
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2 || (argc - 2) % 3 != 0) {
        std::fprintf(stderr, "usage: koramund-embed OUTPUT.cpp [TYPE ID PATH]...\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "#include \"config/EmbeddedResources.h\"\n\nnamespace {\n";
    int count = (argc - 2) / 3;
    for (int i = 0; i < count; ++i) {
        std::ifstream in(argv[4 + 3 * i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "koramund-embed: cannot read %s\n", argv[4 + 3 * i]);
            return 1;
        }
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
        out << "const unsigned char data" << i << "[] = {";
        for (size_t b = 0; b < bytes.size(); ++b)
            out << (b % 24 == 0 ? "\n" : "") << int(bytes[b]) << ',';
        if (bytes.empty())
            out << "0";
        out << "\n};\nconstexpr std::size_t size" << i << " = " << bytes.size() << ";\n";
    }
    out << "}\n\nextern const EmbeddedResource embeddedResources[] = {\n";
    for (int i = 0; i < count; ++i)
        out << "    {EmbeddedType::" << argv[2 + 3 * i] << ", " << argv[3 + 3 * i] << ", data" << i
            << ", size" << i << "},\n";
    if (count == 0)
        out << "    {EmbeddedType::CONFIG, 0, nullptr, 0},\n";
    out << "};\nextern const std::size_t embeddedResourceCount = " << count << ";\n";
    return out ? 0 : 1;
}
