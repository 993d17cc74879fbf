/*
 * Opens a page's file, makes a texture of the page's size and lets the PNG or JPEG decoder fill it
 * strip by strip. LoadPage owns the file, the texture and the strip buffer, so a decoder that
 * jumps out of its work leaves them to be released as usual. Damage and an unexpected size or
 * format both end in the same InputError.
 */
#include "platform/sdl/PageLoader.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

// After <cstdio>, which they rely on.
#include <jpeglib.h>
#include <png.h>

#include "engine/base/InputError.h"

namespace {

constexpr int kRowsAtOnce = 32, kBytesPerPixel = 4, kBitsPerChannel = 8;

/// Both libraries report damage by a long jump, so nothing with a destructor may live inside `Decode`.
struct Decoding {
    template <class ReadRow>
    void Upload(ReadRow readRow) {
        const int pitch = page.width * kBytesPerPixel;
        // The last strip may be shorter: a page 100 rows high goes up as 32, 32, 32 and 4.
        for (int top = 0; top < page.height; top += kRowsAtOnce) {
            const SDL_Rect rows{0, top, page.width, std::min(kRowsAtOnce, page.height - top)};
            for (ptrdiff_t row = 0; row < rows.h; ++row) readRow(strip.data() + row * pitch);
            SDL_UpdateTexture(&texture, &rows, strip.data(), pitch);
        }
    }
    // The strip is sized from the page, and the decoders write whole rows of the file, so a wider
    // image would run past its end.
    bool IsPageSize(unsigned width, unsigned height) const {
        return int(width) == page.width && int(height) == page.height;
    }

    const AtlasPage& page;
    std::FILE* file;
    SDL_Texture& texture;
    std::vector<uint8_t> strip = std::vector<uint8_t>(size_t(page.width) * kBytesPerPixel * kRowsAtOnce);
};

class PngDecoder {
public:
    ~PngDecoder() { png_destroy_read_struct(&png, &info, nullptr); }

    bool Decode(Decoding& job) {
        if (setjmp(png_jmpbuf(png))) return false;
        png_init_io(png, job.file);
        png_read_info(png, info);
        // No conversion is set up, so only 8-bit RGBA gives rows of exactly four bytes a pixel.
        if (!job.IsPageSize(png_get_image_width(png, info), png_get_image_height(png, info)) ||
            png_get_color_type(png, info) != PNG_COLOR_TYPE_RGBA ||
            png_get_bit_depth(png, info) != kBitsPerChannel) {
            return false;
        }
        job.Upload([this](uint8_t* row) { png_read_row(png, row, nullptr); });
        return true;
    }

private:
    static void Fail(png_structp png, const char* /*message*/) { png_longjmp(png, 1); }

    // `info` is made from `png`, so their order matters.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, nullptr);
    png_infop info = png_create_info_struct(png);
};

class JpegDecoder {
public:
    ~JpegDecoder() { jpeg_destroy_decompress(&jpeg); }

    bool Decode(Decoding& job) {
        jpeg.err = jpeg_std_error(&errors);
        jpeg.client_data = this;
        // A file that is cut short gives only a message.
        errors.error_exit = errors.output_message = Fail;
        // Set before the decompressor is created, since creating it can already fail. The zeroed
        // struct can be destroyed even then.
        if (setjmp(failure)) return false;
        jpeg_create_decompress(&jpeg);
        jpeg_stdio_src(&jpeg, job.file);
        jpeg_read_header(&jpeg, TRUE);
        if (!job.IsPageSize(jpeg.image_width, jpeg.image_height)) return false;
        // Reading the header picks a default colour space, so this has to come after it and before
        // decompression starts. It yields the same four bytes a pixel as the PNG path.
        jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg);
        job.Upload([this](uint8_t* row) { jpeg_read_scanlines(&jpeg, &row, 1); });
        return true;
    }

private:
    static void Fail(j_common_ptr jpeg) {
        std::longjmp(static_cast<JpegDecoder*>(jpeg->client_data)->failure, 1);
    }

    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr errors{};
    std::jmp_buf failure{};
};

void Close(std::FILE* file) {
    std::fclose(file);
}

}  // namespace

SdlPointer<SDL_Texture, SDL_DestroyTexture> LoadPage(SDL_Renderer& renderer, const AtlasPage& page) {
    const SdlPointer<std::FILE, Close> file(std::fopen(page.file.c_str(), "rb"));
    if (!file) throw InputError(page.file, "cannot be read");
    // RGBA32 means bytes in the order red, green, blue, alpha on any machine, as both decoders
    // write them.
    SdlPointer<SDL_Texture, SDL_DestroyTexture> texture(SDL_CreateTexture(
        &renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width, page.height));
    SdlCheck(texture != nullptr, "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Decoding job{page, file.get(), *texture};
    // Only the exact extension ".jpg" chooses JPEG; anything else is read as PNG.
    if (!(page.file.extension() == ".jpg" ? JpegDecoder().Decode(job) : PngDecoder().Decode(job)))
        throw InputError(page.file, "is damaged");
    return texture;
}
