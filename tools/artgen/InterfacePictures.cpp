/*
 * Draws the interface's pictures, such as cards, buttons, mascot heads and icons, from simple
 * shapes. InterfacePictures returns a list whose entries give a name, a size in pixels and a
 * function that paints a canvas of that size; nothing is painted while the list is built. The
 * helpers above it each paint one kind of picture by filling shapes from back to front, so the
 * order of the fills decides what covers what. Coordinates are in pixels with y growing upwards.
 * Pictures painted white are meant to be tinted where they are shown.
 */
#include "InterfacePictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace artgen {
namespace {

using engine::Color;

constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};

// Scales the colour and leaves the alpha alone; a k below 1 darkens.
Color Shade(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }
// An opaque colour written 0xRRGGBB.
Color Rgb(std::uint32_t rgb) {
    // Each cast keeps the low byte of the shifted value: 0xF2B24C gives 0xF2, 0xB2 and 0x4C, that
    // is 242, 178 and 76.
    return Color(engine::Color32(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                 static_cast<std::uint8_t>(rgb), 255));
}

// A card: a soft shadow below, the body, a rim just inside its edge.
void Card(PictureCanvas& c, Color body, Color rim, float radius) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // Room around the body for the shadow to fade out before the picture's edge. A 1300 by 820
    // card has a body of 1280 by 800.
    const float margin = 10.0f;
    const Point centre{w / 2, h / 2};
    // Painted first and 5 pixels lower, so the body hides all of it but the soft edge.
    c.Fill(PictureCanvas::RoundedBox({centre.x, centre.y - 5}, w / 2 - margin, h / 2 - margin, radius), Black, 16.0f, 0.35f);
    c.Fill(PictureCanvas::RoundedBox(centre, w / 2 - margin, h / 2 - margin, radius), body);
    // The rim lies 6 pixels inside the body, and its radius shrinks by the same 6 so that the
    // corners keep an even distance: 48 becomes 42.
    c.Fill(PictureCanvas::Ring(PictureCanvas::RoundedBox(centre, w / 2 - margin - 6, h / 2 - margin - 6, radius - 6), 2.0f), rim);
}

// A raised face over a darker lip: white faces are tinted by the image that shows them.
void Raised(PictureCanvas& c, const Shape& face, const Shape& lip, Color top, Color bottom) {
    const float h = static_cast<float>(c.height());
    // The lip goes first, so that only the part the face leaves free is seen.
    c.Fill(lip, Shade(bottom, 0.78f));
    // The gradient takes colour and height in pairs: bottom at 0, top at the full height.
    c.Fill(face, PictureCanvas::VerticalGradient(bottom, 0.0f, top, h));
}

void Button(PictureCanvas& c, Color top, Color bottom) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float radius = h * 0.3f;
    // The face sits higher than the lip, which makes the button look raised. At a height of 110
    // the face spans 8 to 108 and the lip 2 to 104, so 6 pixels of lip show below.
    Raised(c, PictureCanvas::RoundedBox({w / 2, h / 2 + 3}, w / 2 - 2, h / 2 - 5, radius),
           PictureCanvas::RoundedBox({w / 2, h / 2 - 2}, w / 2 - 2, h / 2 - 4, radius), top, bottom);
}

void Disc(PictureCanvas& c, Color top, Color bottom) {
    // The width serves for both directions, so the canvas has to be square.
    const float w = static_cast<float>(c.width());
    const float r = w / 2 - 3;
    // At a width of 90 the face spans 7 to 87 and the lip 2 to 86, which leaves 5 pixels of lip
    // below.
    Raised(c, PictureCanvas::Circle({w / 2, w / 2 + 2}, r - 2), PictureCanvas::Circle({w / 2, w / 2 - 1}, r), top, bottom);
    c.Fill(PictureCanvas::Ring(PictureCanvas::Circle({w / 2, w / 2 + 2}, r - 5), 1.5f), White, 1.0f, 0.35f);
}

// A mascot's head for the popups' headers: a round face in the mascot's colour, eyes, a mouth
// for the mood, and what the mood adds (a wave, a pointing hand, a red hat, annoyed brows).
enum class Mood { Jolly, Smile, Wave, PointAt, Annoyed, Happy, RedHat };

// Sizes follow the height, so the head stays round on a wide canvas. At 320 by 220 the centre is
// (160, 99) and the radius 83.6, which leaves space above for the hat and at the right for a hand.
void Head(PictureCanvas& c, Color skin, Mood mood) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Point centre{w / 2, h * 0.45f};
    const float r = h * 0.38f;
    const Color ink(0.16f, 0.18f, 0.24f, 1.0f);
    c.Fill(PictureCanvas::Circle({centre.x, centre.y - 6}, r), Black, 14.0f, 0.3f);
    c.Fill(PictureCanvas::Circle(centre, r), PictureCanvas::VerticalGradient(Shade(skin, 0.85f), centre.y - r, skin, centre.y + r));
    c.Fill(PictureCanvas::Ring(PictureCanvas::Circle(centre, r), 3.0f), Shade(skin, 0.6f));
    const float eyeY = centre.y + r * 0.18f, eyeX = r * 0.36f;
    // Left and right are mirrored by the sign of side, so anything added here must multiply its x
    // offset by it.
    for (const float side : {-1.0f, 1.0f}) {
        const Point eye{centre.x + side * eyeX, eyeY};
        if (mood == Mood::Jolly || mood == Mood::Happy) {
            // The middle point is 12 pixels above the ends, so the eye is drawn as a small arch,
            // as if closed with laughter.
            c.Fill(PictureCanvas::Polyline({{eye.x - 12, eye.y - 4}, {eye.x, eye.y + 8}, {eye.x + 12, eye.y - 4}}, 4.5f), ink);
        } else {
            c.Fill(PictureCanvas::Circle(eye, r * 0.11f), ink);
            c.Fill(PictureCanvas::Circle({eye.x + 3, eye.y + 4}, r * 0.035f), White);
        }
        if (mood == Mood::Annoyed)
            c.Fill(PictureCanvas::Capsule({eye.x - side * 16, eye.y + 26}, {eye.x + side * 14, eye.y + 16}, 4.5f), ink);
        c.Fill(PictureCanvas::Circle({centre.x + side * r * 0.6f, centre.y - r * 0.15f}, r * 0.12f), Color(1.0f, 0.45f, 0.45f, 1.0f),
               6.0f, 0.5f);
    }
    const float mouthY = centre.y - r * 0.3f;
    std::vector<Point> mouth;
    // A positive bend lowers the middle of the mouth into a smile, and a negative one raises it
    // into a frown.
    const float bend = mood == Mood::Annoyed ? -0.5f : (mood == Mood::Jolly || mood == Mood::Happy ? 1.4f : 1.0f);
    for (int i = 0; i <= 12; ++i) {
        // t runs from -1 to 1 over 13 points. 1 - t * t is 0 at both corners and 1 in the middle,
        // so the corners stay put: with a radius of 83.6 the middle drops by about 15 pixels for a
        // bend of 1, and by 21 for 1.4.
        const float t = static_cast<float>(i) / 12.0f * 2.0f - 1.0f;
        mouth.push_back({centre.x + t * r * 0.38f, mouthY - bend * r * 0.18f * (1.0f - t * t)});
    }
    c.Fill(PictureCanvas::Polyline(mouth, 4.5f), ink);
    if (mood == Mood::Wave || mood == Mood::PointAt) {
        // The hand's centre lies just outside the face, at 1.05 of its radius; a wave lifts it,
        // while pointing keeps it level with the face's centre.
        const Point hand{centre.x + r * 1.05f, centre.y + (mood == Mood::Wave ? r * 0.55f : 0.0f)};
        c.Fill(PictureCanvas::Circle(hand, r * 0.2f), skin);
        c.Fill(PictureCanvas::Ring(PictureCanvas::Circle(hand, r * 0.2f), 2.5f), Shade(skin, 0.6f));
        // Comes after the ring so that the finger covers the outline where it leaves the hand.
        if (mood == Mood::PointAt) c.Fill(PictureCanvas::Capsule(hand, {hand.x + r * 0.35f, hand.y}, 7.0f), skin);
    }
    if (mood == Mood::RedHat) {
        const Color red(0.85f, 0.2f, 0.2f, 1.0f);
        // A dome made by cutting a circle with a box. The box begins at 0.6 r above the centre and
        // the circle ends at 1.25 r, so the hat lies between the two: up to about 203 on a canvas
        // 220 high.
        c.Fill(PictureCanvas::Intersection(PictureCanvas::Circle({centre.x, centre.y + r * 0.35f}, r * 0.9f),
                                           PictureCanvas::RoundedBox({centre.x, centre.y + r * 1.05f}, r, r * 0.45f, 4.0f)),
               red);
        // The white band runs along the straight cut at the bottom of the dome and hides its edge.
        c.Fill(PictureCanvas::Capsule({centre.x - r * 0.85f, centre.y + r * 0.62f}, {centre.x + r * 0.85f, centre.y + r * 0.62f}, 8.0f),
               White);
    }
}

// A feature popup's card: a flat face inside a thick coloured frame, and maybe a band of its own
// colour along the top. Light, so the popup's dark ink stays readable on it.
void FramedCard(PictureCanvas& c, Color face, Color frame, const Color* band = nullptr) {
    // The frame is a full box with a smaller one painted over it, so its thickness is the
    // difference of the insets, 8 - 2 = 6 pixels. The inner radius is smaller by the same 6. A
    // null band leaves the face plain.
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float radius = std::min(w, h) * 0.07f;
    c.Fill(PictureCanvas::RoundedBox({w / 2, h / 2}, w / 2 - 2, h / 2 - 2, radius), frame);
    const Shape inner = PictureCanvas::RoundedBox({w / 2, h / 2}, w / 2 - 8, h / 2 - 8, radius - 6);
    c.Fill(inner, face);
    if (band) {
        // The band takes the top fifth inside the frame: at a height of 450 it runs from 360 to
        // 442.
        const float bottom = h * 0.8f;
        // Cut with the inner shape so that the band cannot spill over the frame at the rounded
        // corners.
        c.Fill(PictureCanvas::Intersection(PictureCanvas::RoundedBox({w / 2, (bottom + h - 8) / 2}, w / 2 - 8, (h - 8 - bottom) / 2, radius - 6),
                                           inner),
               *band);
    }
}

// A five-pointed star standing on two points.
Shape Star(Point centre, float outer, float inner) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and turns 36 degrees a step. Even points lie on the outer radius and
        // odd ones on the inner, so the 10 points make 5 tips with one at the top.
        const float angle = 3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
        const float r = i % 2 ? inner : outer;
        points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return PictureCanvas::Polygon(std::move(points));
}

// The start logo: a quill's feather across an ink-blue tile, its nib in a drop of ink.
void Logo(PictureCanvas& c) {
    // As with the disc, the width is used for both directions, so the logo needs a square canvas.
    const float w = static_cast<float>(c.width());
    const Point centre{w / 2, w / 2};
    const Color tile(0.13f, 0.33f, 0.55f, 1.0f);
    c.Fill(PictureCanvas::RoundedBox({centre.x, centre.y - 6}, w / 2 - 20, w / 2 - 20, w * 0.2f), Black, 18.0f, 0.3f);
    c.Fill(PictureCanvas::RoundedBox(centre, w / 2 - 20, w / 2 - 20, w * 0.2f),
           PictureCanvas::VerticalGradient(Shade(tile, 0.8f), 0.0f, tile, w));
    const float lens = w * 0.62f;
    // Every turned part rotates about this one point, so the shaft, the vane and the spine stay in
    // line with each other.
    const Point about{centre.x + w * 0.04f, centre.y + w * 0.04f};
    const Color quill(0.98f, 0.96f, 0.9f, 1.0f), spine(0.78f, 0.72f, 0.6f, 1.0f);
    // Drawn along the x axis, then turned to the tile's diagonal.
    auto turned = [&](Shape shape) { return PictureCanvas::Rotated(std::move(shape), about, 45.0f); };
    c.Fill(turned(PictureCanvas::Capsule({about.x - w * 0.42f, about.y}, {about.x, about.y}, 5.0f)), quill);
    // Two circles set apart above and below overlap in a pointed lens, the vane of the feather. At
    // a width of 360 they have a radius of about 94 and lie 67 from the middle, so the lens is
    // about 131 long and 54 wide.
    c.Fill(turned(PictureCanvas::Intersection(PictureCanvas::Circle({about.x, about.y - lens * 0.3f}, lens * 0.42f),
                                              PictureCanvas::Circle({about.x, about.y + lens * 0.3f}, lens * 0.42f))),
           quill);
    c.Fill(turned(PictureCanvas::Capsule({about.x - w * 0.24f, about.y}, {about.x + w * 0.22f, about.y}, 2.5f)), spine);
    // The shaft's left end lies 0.42 w from the turning point. Turned by 45 degrees it ends up
    // 0.7071 of that both left and down, about 107 pixels at a width of 360. The drop goes there,
    // 6 pixels further out, and covers the tip.
    const float nib = w * 0.42f * 0.7071f;
    c.Fill(PictureCanvas::Circle({about.x - nib - 6, about.y - nib - 6}, w * 0.05f), Color(0.98f, 0.75f, 0.25f, 1.0f));
}

}  // namespace

// The names are paths with no file ending. The size in each entry has to agree with the function
// beside it, because several of the functions use fixed coordinates.
std::vector<InterfacePicture> InterfacePictures() {
    const Color chalk(0.11f, 0.30f, 0.36f, 1.0f), chalkRim(0.36f, 0.60f, 0.64f, 1.0f);
    const Color cream(1.0f, 0.98f, 0.93f, 1.0f), creamRim(0.93f, 0.82f, 0.62f, 1.0f);
    const Color paper(0.99f, 0.99f, 1.0f, 1.0f), paperRim(0.78f, 0.85f, 0.93f, 1.0f);
    const Color coral(0.80f, 0.25f, 0.22f, 1.0f), amber(0.80f, 0.37f, 0.08f, 1.0f), deepBlue(0.16f, 0.36f, 0.62f, 1.0f);
    const Color nubo(0.62f, 0.82f, 1.0f, 1.0f), tobrik(1.0f, 0.8f, 0.45f, 1.0f);
    // The painters capture by value because they are called after this function has returned, when
    // its colours are gone.
    auto card = [](Color body, Color rim, float radius) { return [=](PictureCanvas& c) { Card(c, body, rim, radius); }; };
    // Unlike its neighbours this one is the painter itself, not a function that makes one, so the
    // list names it without arguments.
    auto button = [](PictureCanvas& c) { Button(c, White, Color(0.86f, 0.86f, 0.86f, 1.0f)); };
    auto disc = [](Color colour) { return [=](PictureCanvas& c) { Disc(c, colour, Shade(colour, 0.85f)); }; };
    auto head = [](Color skin, Mood mood) { return [=](PictureCanvas& c) { Head(c, skin, mood); }; };
    std::vector<InterfacePicture> pictures = {
        // The framework's popups and panels.
        {"TBParentsLock/Card", 1300, 820, card(chalk, chalkRim, 48.0f)},
        {"TBParentsLock/CardPortrait", 960, 1300, card(chalk, chalkRim, 48.0f)},
        {"TBParentsLock/Key", 150, 150, [amber](PictureCanvas& c) { Button(c, amber, Shade(amber, 0.85f)); }},
        {"TBParentsLock/DigitSlot", 110, 120,
         [](PictureCanvas& c) {
             // The numbers are for 110 by 120 with (55, 60) as the centre; change them together
             // with the entry's size.
             c.Fill(PictureCanvas::RoundedBox({55, 60}, 53, 58, 16), Color(0.05f, 0.14f, 0.18f, 1.0f));
             c.Fill(PictureCanvas::Ring(PictureCanvas::RoundedBox({55, 60}, 52, 57, 15), 2.0f), Color(0.36f, 0.60f, 0.64f, 1.0f));
         }},
        {"TBParentsLock/Close", 90, 90, disc(coral)},
        {"TBParentsLock/SliderTrack", 1060, 90,
         [](PictureCanvas& c) {
             // The radius equals half the height, 43, which turns the box into a bar with fully
             // round ends.
             c.Fill(PictureCanvas::RoundedBox({530, 45}, 528, 43, 43), Color(0.05f, 0.14f, 0.18f, 1.0f));
             c.Fill(PictureCanvas::Ring(PictureCanvas::RoundedBox({530, 45}, 527, 42, 42), 2.0f), Color(0.36f, 0.60f, 0.64f, 1.0f));
         }},
        {"TBParentsLock/SliderFill", 1060, 90,
         [](PictureCanvas& c) { c.Fill(PictureCanvas::RoundedBox({530, 45}, 526, 41, 41), Color(0.2f, 0.62f, 0.4f, 1.0f)); }},
        {"TBParentsLock/SliderHandle", 120, 120,
         [](PictureCanvas& c) {
             Disc(c, White, Color(0.85f, 0.88f, 0.9f, 1.0f));
             const Color arrow(0.11f, 0.30f, 0.36f, 1.0f);
             // Two arrowheads that point right, each from (x - 10, 82) to the tip at (x + 8, 62)
             // and back to (x - 10, 42). Their middle height 62 is that of the disc's face, 120 /
             // 2 + 2.
             for (const float x : {46.0f, 70.0f}) c.Fill(PictureCanvas::Polyline({{x - 10, 82}, {x + 8, 62}, {x - 10, 42}}, 6.0f), arrow);
         }},
        {"TBGenericPopup/Card", 1100, 640, card(paper, paperRim, 44.0f)},
        {"TBPrivacyPolicyPopup/Card", 1200, 720, card(paper, paperRim, 44.0f)},
        {"TBBase/UI/Button", 380, 110, button},
        {"TBGenericPopup/Header/Tobrik_Jolly", 320, 220, head(tobrik, Mood::Jolly)},
        {"TBGenericPopup/Header/Tobrik_Smile", 320, 220, head(tobrik, Mood::Smile)},
        {"TBGenericPopup/Header/Tobrik_Wave", 320, 220, head(tobrik, Mood::Wave)},
        {"TBGenericPopup/Header/Tobrik_PointAt", 320, 220, head(tobrik, Mood::PointAt)},
        {"TBGenericPopup/Header/Tobrik_Nubo_Wave", 320, 220, head(nubo, Mood::Wave)},
        {"TBGenericPopup/Header/Nubo_Annoyed", 320, 220, head(nubo, Mood::Annoyed)},
        {"TBGenericPopup/Header/Nubo_Happy", 320, 220, head(nubo, Mood::Happy)},
        {"TBGenericPopup/Header/Nubo_RedHat", 320, 220, head(nubo, Mood::RedHat)},
        {"TBGenericPopup/Header/Nubo_Smile", 320, 220, head(nubo, Mood::Smile)},
        {"TBStarter/Logo", 360, 360, &Logo},
        // The app's popups, panels and buttons.
        {"QLPopup/Card", 1100, 660, card(cream, creamRim, 44.0f)},
        {"QLPopup/Button", 360, 110, button},
        {"QLPopup/CloseButton", 96, 96, disc(coral)},
        // The update offer: a cream card under a pale sky, and the star before each paragraph.
        {"QLPopup/UpdatePopup/Card", 800, 450,
         [](PictureCanvas& c) {
             const Color sky = Rgb(0xDDEBFA);
             // The address of the local sky colour is good for the length of this call, which is
             // as long as it is used.
             FramedCard(c, Rgb(0xFFF8EC), Rgb(0xF2B24C), &sky);
             // Small white dots for the sky. Their heights, 380 to 414, keep them inside the band,
             // which at this card's height runs from 360 to 442. A new height for the card would
             // move the band but not the dots.
             for (const auto& [x, y, r] : {std::tuple{90.0f, 410.0f, 4.0f}, {160.0f, 388.0f, 3.0f}, {640.0f, 414.0f, 4.0f},
                                           {715.0f, 384.0f, 3.0f}, {560.0f, 380.0f, 2.5f}})
                 c.Fill(PictureCanvas::Circle({x, y}, r), White);
         }},
        {"QLPopup/UpdatePopup/Star", 64, 64,
         [](PictureCanvas& c) {
             // The darker star is larger and painted first, so the yellow one leaves an outline of
             // it: 5 pixels at the tips and 2.5 at the inner corners.
             c.Fill(Star({32, 30}, 30, 13), Rgb(0xE8901C));
             c.Fill(Star({32, 30}, 25, 10.5f), Rgb(0xFFD23F));
         }},
        // The progress choice: a mint card, this device and the cloud.
        {"QLPopup/SyncDataChooseDataPopup/Card", 700, 430, [](PictureCanvas& c) { FramedCard(c, Rgb(0xF3FBF6), Rgb(0x6CC28A)); }},
        {"QLPopup/SyncDataChooseDataPopup/Device", 200, 160,
         [](PictureCanvas& c) {
             // Body, screen and button from back to front. The screen ends at 85 - 53 = 32 and the
             // body at 10, so the button around 21 sits midway between them.
             c.Fill(PictureCanvas::RoundedBox({100, 80}, 60, 70, 16), Rgb(0x4A5568));
             c.Fill(PictureCanvas::RoundedBox({100, 85}, 50, 53, 6), Rgb(0x9CD3F5));
             c.Fill(PictureCanvas::Circle({100, 21}, 5), Rgb(0xCBD5E0));
         }},
        {"QLPopup/SyncDataChooseDataPopup/Cloud", 200, 160,
         [](PictureCanvas& c) {
             // The parts are joined before anything is filled, so the rim made below follows the
             // outline of the whole cloud and does not appear where the parts overlap. The box
             // fills the gaps between the circles and gives a flat base.
             const Shape cloud = PictureCanvas::Union(
                 PictureCanvas::Union(PictureCanvas::Circle({70, 65}, 38), PictureCanvas::Circle({110, 88}, 46)),
                 PictureCanvas::Union(PictureCanvas::Circle({145, 60}, 32), PictureCanvas::RoundedBox({105, 46.5f}, 65, 18.5f, 18)));
             c.Fill(cloud, Rgb(0x5B9BD5));
             // The same shape drawn in by 6 pixels, which leaves a darker rim of that width around
             // it.
             c.Fill(PictureCanvas::Inset(cloud, 6), Rgb(0xDCEEFF));
         }},
        // The QR code: a lavender card and a white frame with corner marks around the code.
        {"QLPopup/QRCodePopup/Card", 500, 480, [](PictureCanvas& c) { FramedCard(c, Rgb(0xF7F4FF), Rgb(0x9F8CE0)); }},
        {"QLPopup/QRCodePopup/Frame", 290, 290,
         [](PictureCanvas& c) {
             c.Fill(PictureCanvas::RoundedBox({145, 145}, 141, 141, 18), White);
             // A cross of two bars, each 170 pixels wide and long enough to pass beyond the ring
             // at both ends.
             const Shape cut = PictureCanvas::Union(PictureCanvas::RoundedBox({145, 145}, 85, 155, 0),
                                                    PictureCanvas::RoundedBox({145, 145}, 155, 85, 0));
             // Taking the cross out of the ring removes the middle of each side, from 60 to 230,
             // and leaves the four corner marks.
             c.Fill(PictureCanvas::Difference(PictureCanvas::Ring(PictureCanvas::RoundedBox({145, 145}, 137, 137, 16), 3), cut),
                    Rgb(0x7B68C8));
         }},
        {"Utils/BackButton", 140, 140, disc(deepBlue)},
        {"Utils/LoadingIcon", 120, 120,
         [](PictureCanvas& c) {
             std::vector<Point> arc;
             for (int i = 0; i <= 40; ++i) {
                 // The arc covers 4.7 radians, about 269 degrees, so a quarter of the circle stays
                 // open and a turning icon can be seen to turn.
                 const float a = static_cast<float>(i) / 40.0f * 4.7f;
                 arc.push_back({60 + 46 * std::cos(a), 60 + 46 * std::sin(a)});
             }
             c.Fill(PictureCanvas::Polyline(arc, 9.0f), White);
         }},
        {"Utils/MessageBanner", 1400, 200, card(White, Color(0.82f, 0.82f, 0.82f, 1.0f), 60.0f)},
        {"Utils/LearningTask/Badge", 110, 110, [](PictureCanvas& c) { Disc(c, White, Color(0.86f, 0.86f, 0.86f, 1.0f)); }},
    };
    // The app's popup headers, one per header value (1 to 10), after the framework's mascots.
    const Mood moods[] = {Mood::Jolly, Mood::Smile, Mood::Wave, Mood::PointAt, Mood::Annoyed,
                          Mood::Happy, Mood::RedHat, Mood::Smile, Mood::Wave, Mood::Happy};
    // Values count from 1 and the array from 0, hence value - 1. Odd values get nubo's colour and
    // even ones tobrik's: 1 is a jolly nubo, 2 a smiling tobrik, 7 nubo in the red hat. A higher
    // last value needs more entries in moods.
    for (int value = 1; value <= 10; ++value)
        pictures.push_back({"QLPopup/Header/" + std::to_string(value), 320, 220, head(value % 2 ? nubo : tobrik, moods[value - 1])});
    return pictures;
}

}  // namespace artgen
