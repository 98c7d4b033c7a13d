#include "render/JpegFile.h"

#include "config/FileIo.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <unistd.h>

#include <QSysInfo>

#include <jpeglib.h>

namespace {

// The library's standard error manager with the two methods replaced.
struct ErrorManager {
    jpeg_error_mgr pub; // first, so the library's pointer is ours
    std::jmp_buf jump;
    Prompt* prompt;
    const std::string* path; // the file read, for the messages
};

[[noreturn]] void returnToCaller(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void showWarning(j_common_ptr cinfo)
{
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    const ErrorManager* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    const std::string named = errors->path ? *errors->path + ": " + text : std::string(text);
    errors->prompt->message("JPEG Error", named, Prompt::Icon::Warning);
}

void setUpErrors(ErrorManager& errors, Prompt& prompt, const std::string* path = nullptr)
{
    jpeg_std_error(&errors.pub);
    errors.pub.error_exit = returnToCaller;
    errors.pub.output_message = showWarning;
    errors.prompt = &prompt;
    errors.path = path;
}

// The two layouts a decode can give: the library's own (top row first,
// red, green, blue) and the painter's (a QImage in Format_RGB32, whose
// pixels are 32-bit 0xffRRGGBB words). libjpeg-turbo writes either
// straight from its colour conversion, grey images included.
enum class Layout { Library, Raster };

constexpr J_COLOR_SPACE RasterSpace =
    QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Everything a decode touches lives here, outside the function that calls
// setjmp, so that a jump back leaves it in a known state.
struct DecodeState {
    ErrorManager errors;
    jpeg_decompress_struct cinfo;
    std::FILE* file = nullptr;
    Layout layout = Layout::Library;
    PixelBuffer image;
    QImage raster;
    std::vector<JSAMPROW> rows;
    bool tooLarge = false;
    bool outOfMemory = false;
};

// Makes the destination and the pointers to its rows; false when memory
// cannot be had.
bool allocate(DecodeState& s, std::size_t width, std::size_t height)
{
    try {
        s.rows.resize(height);
        if (s.layout == Layout::Library) {
            s.image.bytes.resize(width * height * 3);
            s.image.width = static_cast<int>(width);
            s.image.height = static_cast<int>(height);
            for (std::size_t y = 0; y < height; ++y)
                s.rows[y] = s.image.bytes.data() + y * width * 3;
        } else {
            s.raster = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
            if (s.raster.isNull())
                return false;
            for (std::size_t y = 0; y < height; ++y)
                s.rows[y] = s.raster.scanLine(static_cast<int>(y));
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool decode(DecodeState& s)
{
    if (setjmp(s.errors.jump))
        return false;
    jpeg_create_decompress(&s.cinfo);
    jpeg_stdio_src(&s.cinfo, s.file);
    jpeg_read_header(&s.cinfo, TRUE);
    // Colour and grey images only; asking for another colour space than
    // the file's makes the library refuse the others (CMYK, YCCK).
    s.cinfo.out_color_space = s.layout == Layout::Library ? JCS_RGB : RasterSpace;
    jpeg_start_decompress(&s.cinfo);

    const std::size_t width = s.cinfo.output_width;
    const std::size_t height = s.cinfo.output_height;
    if (width * height > JpegFile::MaxImagePixels) {
        s.tooLarge = true;
        return false;
    }
    if (!allocate(s, width, height)) {
        s.outOfMemory = true;
        return false;
    }
    while (s.cinfo.output_scanline < s.cinfo.output_height) {
        jpeg_read_scanlines(&s.cinfo, s.rows.data() + s.cinfo.output_scanline,
                            s.cinfo.output_height - s.cinfo.output_scanline);
    }
    jpeg_finish_decompress(&s.cinfo);
    return true;
}

// Decodes the regular file at path into s's layout; tells the user, naming
// the file, when the image is too large to hold.
bool readFile(const std::string& path, DecodeState& s, Prompt& prompt)
{
    const int fd = openRegularFile(path);
    if (fd < 0)
        return false;
    s.file = ::fdopen(fd, "rb");
    if (!s.file) {
        ::close(fd);
        return false;
    }
    setUpErrors(s.errors, prompt, &path);
    s.cinfo.err = &s.errors.pub;
    const bool decoded = decode(s);
    jpeg_destroy_decompress(&s.cinfo);
    std::fclose(s.file);
    if (s.tooLarge)
        prompt.message("Koramund",
                       "Cannot read " + path + ": the image is larger than " + std::to_string(JpegFile::MaxImagePixels)
                           + " pixels",
                       Prompt::Icon::Stop);
    if (s.outOfMemory)
        prompt.message("Koramund", "Cannot read " + path + ": " + systemErrorText(ENOMEM), Prompt::Icon::Stop);
    return decoded;
}

struct EncodeState {
    ErrorManager errors;
    jpeg_compress_struct cinfo;
    // The library writes through stdio into memory; the bytes reach the
    // disk only whole, through a temporary file.
    std::FILE* file = nullptr;
    char* bytes = nullptr;
    std::size_t size = 0;
};

bool encode(EncodeState& s, const std::uint8_t* pixels, int width, int height, int quality)
{
    if (setjmp(s.errors.jump))
        return false;
    jpeg_create_compress(&s.cinfo);
    s.file = ::open_memstream(&s.bytes, &s.size);
    if (!s.file)
        return false;
    jpeg_stdio_dest(&s.cinfo, s.file);
    s.cinfo.image_width = static_cast<JDIMENSION>(width);
    s.cinfo.image_height = static_cast<JDIMENSION>(height);
    s.cinfo.input_components = 3;
    s.cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&s.cinfo);
    jpeg_set_quality(&s.cinfo, quality, TRUE);
    jpeg_start_compress(&s.cinfo, TRUE);
    const std::size_t rowBytes = std::size_t(width) * 3;
    while (s.cinfo.next_scanline < s.cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels + s.cinfo.next_scanline * rowBytes);
        jpeg_write_scanlines(&s.cinfo, &row, 1);
    }
    jpeg_finish_compress(&s.cinfo);
    return true;
}

bool endsWithJpg(const std::string& name)
{
    if (name.size() < 3)
        return false;
    std::string tail = name.substr(name.size() - 3);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == "jpg";
}

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The folder's entry whose name matches without regard to letter case; the
// exact name when it exists.
std::string findIgnoringCase(const std::string& folder, const std::string& name)
{
    std::error_code error;
    if (std::filesystem::exists(folder + name, error))
        return folder + name;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string candidate = entry.path().filename().string();
        if (sameIgnoringCase(candidate, name))
            return folder + candidate;
    }
    return folder + name;
}

} // namespace

PixelBuffer JpegFile::readJpegFile(const std::string& path)
{
    DecodeState s{};
    s.layout = Layout::Library;
    if (!readFile(path, s, prompt_))
        return {};
    return std::move(s.image);
}

std::optional<std::vector<std::uint8_t>> JpegFile::encodeJpeg(const std::uint8_t* pixels, int width,
                                                              int height, int quality)
{
    if (!pixels || width <= 0 || height <= 0)
        return std::nullopt;
    EncodeState s{};
    setUpErrors(s.errors, prompt_);
    s.cinfo.err = &s.errors.pub;
    bool encoded = encode(s, pixels, width, height, quality);
    jpeg_destroy_compress(&s.cinfo);
    if (s.file && std::fclose(s.file) != 0)
        encoded = false;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (encoded)
        bytes.emplace(s.bytes, s.bytes + s.size);
    std::free(s.bytes);
    return bytes;
}

bool JpegFile::writeJpegFile(const std::string& path, const std::uint8_t* pixels, int width, int height,
                             int quality)
{
    std::optional<std::vector<std::uint8_t>> bytes = encodeJpeg(pixels, width, height, quality);
    if (!bytes)
        return false;
    if (writeChosenFile(path, *bytes) != 0) {
        prompt_.message("Koramund", "JpegFile :\nCan't open " + path + "\n", Prompt::Icon::Information);
        return false;
    }
    return true;
}

bool JpegFile::flipRows(std::uint8_t* buffer, std::size_t rowBytes, int rows)
{
    if (!buffer)
        return false;
    for (int i = 0; i < rows / 2; ++i) {
        std::uint8_t* upper = buffer + std::size_t(i) * rowBytes;
        std::uint8_t* lower = buffer + std::size_t(rows - 1 - i) * rowBytes;
        std::swap_ranges(upper, upper + rowBytes, lower);
    }
    return true;
}

bool JpegFile::swapRedBlue(std::uint8_t* buffer, int width, int height)
{
    if (!buffer)
        return false;
    const std::size_t count = std::size_t(width) * height;
    for (std::size_t i = 0; i < count; ++i)
        std::swap(buffer[3 * i], buffer[3 * i + 2]);
    return true;
}

bool JpegFile::makeGreyscale(std::uint8_t* buffer, int width, int height)
{
    if (!buffer)
        return false;
    const std::size_t count = std::size_t(width) * height;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* p = buffer + 3 * i;
        const double grey = p[0] * 0.299 + p[1] * 0.587 + p[2] * 0.114;
        p[0] = p[1] = p[2] = static_cast<std::uint8_t>(grey);
    }
    return true;
}

QImage JpegFile::loadImageFile(const std::string& folder, const std::string& fileName)
{
    if (!endsWithJpg(fileName))
        return {};
    DecodeState s{};
    s.layout = Layout::Raster;
    if (!readFile(findIgnoringCase(folder, fileName), s, prompt_))
        return {};
    return std::move(s.raster);
}
