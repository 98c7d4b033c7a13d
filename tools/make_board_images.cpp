// Writes the nine fretboard images into a folder (resources/images/ of the
// source tree): the surround with its binding, the bone nut, a nickel fret
// wire, a plain and a wound string, three fingerboard woods (rosewood,
// ebony, maple) and a mother-of-pearl inlay. Each is drawn from seeded
// noise, so a run always gives the same files; the output is committed.
// The board stretches every image into its rectangle: grain runs along the
// neck (x), the wood is cut into twelve slices of equal width, and the
// surround's binding takes 1/52 of its height at the top and the bottom,
// the size of the board's edge band.
#include "config/Prompt.h"
#include "render/JpegFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Quality = 90;
constexpr double Pi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

Rgb mix(const Rgb& a, const Rgb& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scaled(const Rgb& c, double k)
{
    return {c.r * k, c.g * k, c.b * k};
}

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), rgb_(std::size_t(width) * height * 3) {}
    int width() const { return width_; }
    int height() const { return height_; }
    void set(int x, int y, const Rgb& c)
    {
        std::uint8_t* p = &rgb_[(std::size_t(y) * width_ + x) * 3];
        p[0] = channel(c.r);
        p[1] = channel(c.g);
        p[2] = channel(c.b);
    }
    Rgb get(int x, int y) const
    {
        const std::uint8_t* p = &rgb_[(std::size_t(y) * width_ + x) * 3];
        return {double(p[0]), double(p[1]), double(p[2])};
    }
    bool save(JpegFile& jpeg, const std::string& path) const
    {
        return jpeg.writeJpegFile(path, rgb_.data(), width_, height_, Quality);
    }

private:
    static std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); }
    int width_;
    int height_;
    std::vector<std::uint8_t> rgb_;
};

std::uint32_t hash(int x, int y, int seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double unit(int x, int y, int seed)
{
    return (hash(x, y, seed) & 0xFFFFFF) / double(0x1000000);
}

double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

// Value noise in 0..1, smooth between the points of an integer lattice.
double noise(double x, double y, int seed)
{
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = smooth(x - x0), fy = smooth(y - y0);
    const double a = unit(x0, y0, seed), b = unit(x0 + 1, y0, seed);
    const double c = unit(x0, y0 + 1, seed), d = unit(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Several octaves of noise, 0..1.
double fbm(double x, double y, int seed, int octaves)
{
    double sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * noise(x, y, seed + 17 * i);
        total += amplitude;
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    return sum / total;
}

struct Wood {
    Rgb light;
    Rgb dark;
    double linePeriod;   // pixels between grain lines, across the neck
    double lineStrength; // how dark the grain lines are
    double toneStrength; // how much the broad streaks vary
    int pores;           // short dark dashes along the grain
    double poreDepth;
    int seed;
};

// Fingerboard wood, the grain running along the neck.
Canvas woodImage(const Wood& wood)
{
    Canvas c(1200, 192);
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const double warp = fbm(x / 520.0, y / 46.0, wood.seed, 4);
            const double t = y / wood.linePeriod + 5.0 * warp;
            const double line = std::pow(0.5 + 0.5 * std::sin(2 * Pi * t), 6.0);
            const double tone = fbm(x / 300.0, y / 14.0, wood.seed + 5, 5);
            const double fleck = unit(x, y, wood.seed + 9) - 0.5;
            Rgb colour = mix(wood.light, wood.dark, wood.toneStrength * tone + wood.lineStrength * line);
            colour = scaled(colour, 1.0 + 0.05 * fleck);
            c.set(x, y, colour);
        }
    }
    // Pores: open grain shows as short dark dashes, a pixel or two high.
    for (int i = 0; i < wood.pores; ++i) {
        const int x0 = int(unit(i, 1, wood.seed + 31) * c.width());
        const int y0 = int(unit(i, 2, wood.seed + 31) * c.height());
        const int length = 10 + int(unit(i, 3, wood.seed + 31) * 40);
        const double depth = wood.poreDepth * (0.6 + 0.4 * unit(i, 4, wood.seed + 31));
        for (int dx = 0; dx < length; ++dx) {
            const int x = x0 + dx;
            if (x >= c.width())
                break;
            const double fade = std::sin(Pi * dx / length);
            for (int dy = 0; dy < 2 && y0 + dy < c.height(); ++dy)
                c.set(x, y0 + dy, scaled(c.get(x, y0 + dy), 1.0 - depth * fade * (dy ? 0.5 : 1.0)));
        }
    }
    return c;
}

// The board behind the frets with a cream binding along both edges.
Canvas surroundImage()
{
    Canvas c(1024, 208);
    const int binding = c.height() / 52;
    const Rgb cream{238, 228, 200};
    const Wood inner{{92, 56, 36}, {46, 26, 18}, 9.0, 0.45, 0.5, 0, 0, 71};
    const Canvas wood = woodImage(inner);
    for (int y = 0; y < c.height(); ++y) {
        const bool edge = y < binding || y >= c.height() - binding;
        for (int x = 0; x < c.width(); ++x) {
            if (edge) {
                const int inward = y < binding ? y : c.height() - 1 - y;
                const double shade = 0.82 + 0.06 * inward + 0.04 * (unit(x, y, 73) - 0.5);
                c.set(x, y, scaled(cream, std::min(shade, 1.0)));
            } else {
                c.set(x, y, wood.get(x % wood.width(), y % wood.height()));
            }
        }
    }
    return c;
}

// Bone: off-white with faint streaks across the neck and rounded edges.
Canvas nutImage()
{
    Canvas c(48, 256);
    const Rgb bone{236, 228, 206};
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const double u = (x + 0.5) / c.width();
            const double round = 0.78 + 0.22 * std::sin(Pi * u);
            const double streak = fbm(x / 3.0, y / 60.0, 91, 3) - 0.5;
            c.set(x, y, scaled(bone, round * (1.0 + 0.08 * streak)));
        }
    }
    return c;
}

// A nickel-silver wire seen from above: a bright crown between dark flanks.
Canvas fretImage()
{
    Canvas c(24, 256);
    const Rgb nickel{214, 214, 208};
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const double u = (x + 0.5) / c.width() * 2 - 1; // -1 .. 1 across the wire
            const double crown = std::sqrt(std::max(0.0, 1 - u * u));
            const double highlight = std::exp(-std::pow((u + 0.25) / 0.22, 2));
            const double shade = 0.35 + 0.55 * crown + 0.35 * highlight;
            const double grain = 1.0 + 0.03 * (fbm(x / 2.0, y / 9.0, 95, 2) - 0.5);
            c.set(x, y, scaled(nickel, shade * grain));
        }
    }
    return c;
}

// The cross-section shading of a round string lit from above.
double roundShade(double v)
{
    const double body = std::sqrt(std::max(0.0, 1 - v * v));
    const double highlight = std::exp(-std::pow((v + 0.3) / 0.28, 2));
    return 0.3 + 0.55 * body + 0.45 * highlight;
}

// A plain steel string along x.
Canvas stringImage()
{
    Canvas c(1024, 24);
    const Rgb steel{206, 210, 216};
    for (int y = 0; y < c.height(); ++y) {
        const double v = (y + 0.5) / c.height() * 2 - 1;
        for (int x = 0; x < c.width(); ++x)
            c.set(x, y, scaled(steel, roundShade(v) * (1.0 + 0.02 * (unit(x, y, 97) - 0.5))));
    }
    return c;
}

// A bronze-wound string: slanted turns of wire around the core.
Canvas woundStringImage()
{
    Canvas c(1024, 24);
    const Rgb bronze{214, 178, 120};
    const double period = 4.0;
    for (int y = 0; y < c.height(); ++y) {
        const double v = (y + 0.5) / c.height() * 2 - 1;
        for (int x = 0; x < c.width(); ++x) {
            const double phase = std::fmod(x + 0.35 * y, period) / period; // 0..1 across one turn
            const double turn = 0.55 + 0.45 * std::sin(Pi * phase);
            c.set(x, y, scaled(bronze, roundShade(v) * turn));
        }
    }
    return c;
}

// Mother of pearl: white with drifting pink, green and blue sheens.
Canvas inlayImage()
{
    Canvas c(128, 128);
    const Rgb pearl{244, 242, 236};
    const Rgb sheens[] = {{250, 214, 226}, {208, 242, 224}, {210, 222, 252}, {246, 238, 206}};
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const double band = fbm(x / 40.0 + 0.6 * y / 40.0, y / 26.0, 101, 4) * 3.999;
            const int i = int(band);
            const Rgb sheen = mix(sheens[i], sheens[(i + 1) % 4], band - i);
            const double depth = fbm(x / 12.0, y / 12.0, 103, 3);
            Rgb colour = mix(pearl, sheen, 0.35 + 0.6 * depth);
            // A slightly darker rim keeps the dot round when it is small.
            const double dx = (x + 0.5) / 64.0 - 1, dy = (y + 0.5) / 64.0 - 1;
            const double rim = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.75) / 0.25, 0.0, 1.0);
            c.set(x, y, scaled(colour, 1.0 - 0.18 * rim));
        }
    }
    return c;
}

class QuietPrompt : public Prompt {
public:
    void message(const std::string&, const std::string& text, Icon) override
    {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    bool askYesNo(const std::string&, const std::string&) override { return false; }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: koramund-make-images FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    if (folder.back() != '/')
        folder += '/';
    const Wood rosewood{{116, 68, 44}, {52, 28, 20}, 8.0, 0.55, 0.6, 260, 0.35, 11};
    const Wood ebony{{58, 50, 46}, {20, 18, 17}, 10.0, 0.35, 0.7, 120, 0.25, 23};
    const Wood maple{{238, 214, 170}, {206, 168, 116}, 6.0, 0.45, 0.45, 70, 0.12, 37};
    struct Output {
        const char* name;
        Canvas canvas;
    };
    const Output outputs[] = {
        {"inlay.jpg", inlayImage()},        {"wood1.jpg", woodImage(rosewood)}, {"wood2.jpg", woodImage(ebony)},
        {"wood3.jpg", woodImage(maple)},    {"string.jpg", stringImage()},      {"woundstring.jpg", woundStringImage()},
        {"fret.jpg", fretImage()},          {"nut.jpg", nutImage()},            {"surround.jpg", surroundImage()},
    };
    QuietPrompt prompt;
    JpegFile jpeg(prompt);
    for (const Output& out : outputs) {
        if (!out.canvas.save(jpeg, folder + out.name))
            return 1;
    }
    return 0;
}
