/*
 * Builds interface objects in layers: AddGroup makes the child and its rectangle, AddImage and
 * AddText put a graphic on it, and AddButton and AddVeil start from an image. Each returns what it
 * added, so that the caller can go on setting it up.
 */
#include "engine/ui/Ui.h"

#include "engine/camera/Screen.h"

GameObject& Ui::AddCanvas(GameObject& parent, std::string name, int order) {
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<Canvas>(order);
    return object;
}

GameObject& Ui::AddGroup(GameObject& parent, std::string name, Place place) {
    // A parent without a rectangle at or above it leaves the size at zero.
    if (const auto* frame = parent.GetInParents<RectTransform>(); frame && place.size == Vec2{})
        place.size = frame->size;
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<RectTransform>(place.size, place.anchor).SetAnchoredPosition(place.at);
    return object;
}

Image& Ui::AddImage(GameObject& parent, Picture picture, Place place) {
    // This must come before AddGroup, which would otherwise give a zero size the parent's measure.
    if (picture && place.size == Vec2{}) place.size = picture->bounds.Size();
    return AddGroup(parent, "Image", place).Add<Image>(picture);
}

Text& Ui::AddText(GameObject& parent, std::string text, TextStyle style, Place place) {
    return AddGroup(parent, "Text", place).Add<Text>(std::move(text), style);
}

Button& Ui::AddButton(GameObject& parent, Picture picture, Place place) {
    Image& image = AddImage(parent, picture, place);
    // The button sits on the image's own object, so the image is what catches its touches.
    image.takesTouches = true;
    return image.Object().Add<Button>();
}

Image& Ui::AddVeil(GameObject& parent, Color color) {
    // Larger than the screen, so that it still covers under a parent that is scaled down or off centre.
    Image& veil = AddImage(parent, Picture::White(), {.size = Screen::CanvasSize() * 3});
    veil.color = color;
    veil.takesTouches = true;
    return veil;
}
