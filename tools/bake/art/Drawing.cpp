/*
 * Renders the top-level groups of an SVG file to bitmaps, once per skin. BakeDrawing strips the
 * page layout, puts the skin in the root's class and builds a GroupPainter, which measures a
 * group's outlines, renders it and gives back a piece whose bounds are in drawing units. The one
 * SvgFile tree is shared and changed on the way: librsvg only sees it as text, so a change counts
 * for handles loaded after it and not for those loaded before.
 */
#include "Drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <iterator>
#include <sstream>

#include <algorithm>
#include "SvgFile.h"

namespace {

using Element = SvgFile::Element;
using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// Pixels searched for ink beyond a group's outlines; a blur that reaches further has the margin widened.
constexpr int kFirstMargin = 4, kWidestMargin = 1024, kMarginGrowth = 4;

/// Cairo's pixels are native-endian ARGB with the alpha multiplied in.
Pixel Unpremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Half of alpha is added to round to nearest: 64 under alpha 128 gives (16320 + 64) / 128
        // = 128. The cap holds if a channel exceeds its alpha.
        return uint8_t(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

/// Absurd lengths stay absurd, but do not overflow.
int Whole(double pixels) {
    return int(std::clamp(pixels, -1e8, 1e8));
}

Rect ToRect(Area area) {
    return {{float(area.x), float(area.y)}, {float(area.x + area.width), float(area.y + area.height)}};
}

/// Draws the groups of a file in the skin that its root has at the time.
class GroupPainter {
public:
    // The measurer is loaded from the tree as it stands now, so the skin's class must be set
    // before the painter is built.
    explicit GroupPainter(SvgFile& svg) : svg(svg), measurer(Load({{}, {1, 1}})) {}

    Piece Paint(Element group) {
        const std::vector<float> box = svg.Numbers(group, "data-box", 4),
                                 slice = svg.Numbers(group, "data-slice", 4);
        Piece piece = box.empty() ? Trimmed(group)
                                  : Boxed(group, {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}});
        if (!slice.empty()) {
            // This check must come first, as the next one reads the box. A slice is held against
            // the box's size, not its position: 10 10 80 30 fits a box 100 x 50, since 90 <= 100
            // and 40 <= 50.
            if (box.empty()) svg.Fail(group, "data-slice needs data-box");
            if (slice[0] + slice[2] > box[2] || slice[1] + slice[3] > box[3])
                svg.Fail(group, "data-slice exceeds data-box");
            std::ranges::copy(slice, piece.slice.begin());
        }
        return piece;
    }

private:
    static std::string Link(Element group) { return '#' + *SvgFile::Get(group, "id"); }

    // Gives baked pixels per drawing unit: the group's own data-scale goes before the root's, and
    // 1 stands in when neither has one.
    float Scale(Element group) const {
        for (const Element element : {group, svg.Root()}) {
            const std::vector<float> scale = svg.Numbers(element, "data-scale", 1);
            if (scale.empty()) continue;
            if (scale[0] <= 0) svg.Fail(element, "data-scale must be above 0");
            return scale[0];
        }
        return 1;
    }

    void CheckSize(Element group, int width, int height, int limit = kLargestPage) const {
        if (std::max(width, height) <= limit) return;
        svg.Fail(group, fmt::format("{} x {} pixels do not fit on a page of {}; lower data-scale", width,
                                    height, kLargestPage));
    }

    // The bounds stay the exact box although the bitmap is rounded up: 10 units at scale 1.25 give
    // 12.5, so 13 pixels are stretched over the 10 units. A box without ink gives an empty piece.
    Piece Boxed(Element group, const Rect& box) {
        const Vec2 size = box.Size() * Scale(group);
        if (size.x <= 0 || size.y <= 0) svg.Fail(group, "data-box has no size");
        const int width = Whole(std::ceil(size.x)), height = Whole(std::ceil(size.y));
        CheckSize(group, width, height);
        Bitmap bitmap = Render(group, box, width, height);
        return bitmap.Ink().Empty() ? Piece{} : Piece{.bitmap = std::move(bitmap), .bounds = box};
    }

    Piece Trimmed(Element group) {
        const float scale = Scale(group);
        const Affine toDrawing = Affine::From({}, 0, {1 / scale, 1 / scale});
        const Area outlines = Outlines(group, scale);
        if (outlines.Empty()) return {};
        CheckSize(group, outlines.width, outlines.height, 4 * kLargestPage);  // A clip may yet cut it down.
        // The margin goes 4, 16, 64, 256, 1024, with a new render for each try. At the widest, the
        // picture is taken as it is, even if its ink still touches the edge.
        for (int margin = kFirstMargin;; margin *= kMarginGrowth) {
            const Area searched = outlines.Grown(margin);
            const Bitmap bitmap =
                Render(group, toDrawing * ToRect(searched), searched.width, searched.height);
            if (bitmap.Ink().Empty()) return {};
            // A clear rim keeps the edges smooth when the picture is turned or stretched.
            const Area kept = bitmap.Ink().Grown(1);
            // Ink at the bitmap's edge may have been cut off. Two opposite corners suffice,
            // because kept is a rectangle.
            const bool whole =
                bitmap.Has(kept.x, kept.y) && bitmap.Has(kept.x + kept.width - 1, kept.y + kept.height - 1);
            if (!whole && margin < kWidestMargin) continue;
            CheckSize(group, kept.width, kept.height);
            // kept counts from the searched bitmap's corner, so that corner is added before
            // scaling back: at scale 2, searched.x -4 and kept.x 3 make pixel -1, which is -0.5 in
            // the drawing.
            return {.bitmap = bitmap.Cropped(kept),
                    .bounds = toDrawing *
                              ToRect({searched.x + kept.x, searched.y + kept.y, kept.width, kept.height})};
        }
    }

    /// The baked pixels that the group's fills and strokes reach.
    Area Outlines(Element group, float scale) const {
        // The measurer's view box is 1 x 1 too, so ink comes back in drawing units.
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(measurer.get(), Link(group).c_str(), &viewport, &ink, nullptr,
                                           &error);
        Check(group, error);
        // Both edges round outwards: ink from 1.3 to 3.3 at scale 2 covers 2.6 to 6.6, which
        // becomes 2 to 7, a width of 5.
        const int x = Whole(std::floor(ink.x * scale)), y = Whole(std::floor(ink.y * scale));
        return {x, y, Whole(std::ceil((ink.x + ink.width) * scale)) - x,
                Whole(std::ceil((ink.y + ink.height) * scale)) - y};
    }

    Bitmap Render(Element group, const Rect& view, int width, int height) {
        // librsvg cuts translucent groups, masks and filters off at the view box, so each picture gets its
        // own.
        const Handle handle = Load(view);
        std::vector<uint32_t> argb(size_t(width) * height);
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height,
            width * int(sizeof(uint32_t)));
        cairo_t* cairo = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, double(width), double(height)};
        GError* error = nullptr;
        rsvg_handle_render_layer(handle.get(), cairo, Link(group).c_str(), &viewport, &error);
        // The surface draws into argb, so it is let go while that buffer lives, and before Check,
        // which may throw and would leave it behind.
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        Check(group, error);

        Bitmap bitmap(width, height);
        std::ranges::transform(argb, bitmap.pixels.begin(), Unpremultiplied);
        return bitmap;
    }

    Handle Load(const Rect& view) {
        SvgFile::Set(svg.Root(), "viewBox",
                     fmt::format("{} {} {} {}", view.min.x, view.min.y, view.Size().x, view.Size().y));
        const std::string text = svg.Text();
        GError* error = nullptr;
        Handle handle(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
        Check(svg.Root(), error);
        return handle;
    }

    void Check(Element element, GError* error) const {
        if (!error) return;
        const std::string message = error->message;
        g_error_free(error);
        svg.Fail(element, message.substr(0, message.find('\n')));
    }

    // Must stay ahead of measurer: members are built in this order, and Load already uses svg.
    SvgFile& svg;
    Handle measurer;
};

/// Takes out what only serves to view the file.
void RemoveLayout(SvgFile& svg) {
    SvgFile::Remove(svg.Root(), "width");
    SvgFile::Remove(svg.Root(), "height");
    // Lets the view box fill the bitmap exactly when rounding to whole pixels has changed the
    // proportions.
    SvgFile::Set(svg.Root(), "preserveAspectRatio", "none");
    // Without its transform a group is measured and drawn about its own origin, wherever it lies
    // on the page.
    for (const Element group : svg.Groups()) SvgFile::Remove(group, "transform");
}

/// One nameless skin for a file that has none.
std::vector<std::string> Skins(const SvgFile& svg) {
    std::istringstream names(SvgFile::Get(svg.Root(), "data-skins").value_or(""));
    std::vector<std::string> skins{std::istream_iterator<std::string>(names), {}};
    if (skins.empty()) skins.emplace_back();
    return skins;
}

}  // namespace

std::vector<Piece> BakeDrawing(const std::filesystem::path& file, const std::string& name) {
    SvgFile svg(file);
    if (svg.Groups().empty()) svg.Fail(svg.Root(), "there is no top-level group with an id");
    RemoveLayout(svg);
    const bool silhouettes = SvgFile::Get(svg.Root(), "data-silhouettes").has_value();
    const std::vector<std::string> skins = Skins(svg);

    std::vector<Piece> pieces;
    for (const std::string& skin : skins) {
        if (!skin.empty()) SvgFile::Set(svg.Root(), "class", skin);
        GroupPainter painter(svg);
        for (const Element group : svg.Groups()) {
            const std::string fullName = name + '/' + *SvgFile::Get(group, "id");
            if (fullName.find_first_of(" \t@#") != std::string::npos)
                svg.Fail(group, "a picture's name holds no space, @ or #");
            Piece piece = painter.Paint(group);
            piece.name = fullName;
            piece.skin = skin;
            piece.shelf = SvgFile::Get(group, "data-shelf");
            if (!piece.shelf) piece.shelf = SvgFile::Get(svg.Root(), "data-shelf");
            piece.inFirstSkin = !skin.empty() && skin == skins.front();
            pieces.push_back(piece);
            if (silhouettes) {
                // The twin shares bounds, slice, shelf and skin. Its name cannot clash with a
                // group's, as # is refused above.
                piece.name += "#fill";
                piece.bitmap = piece.bitmap.Silhouette();
                pieces.push_back(std::move(piece));
            }
        }
    }
    return pieces;
}
