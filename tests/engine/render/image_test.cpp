// Image files and sprite metadata: PNG round trip, SVG at a chosen size, sprites.json rules,
// and clear errors for bad content.
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Each test runs in its own fresh folder with the image and metadata caches cleared, because the
// tests reuse names such as box.svg and sprites.json and must not be answered from an earlier
// test's entries.
struct ImageFiles : testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("dh_render_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that died before TearDown leaves its folder behind. A stale sprites.json there
        // would change the pivots and sizes that later tests expect, so the folder is emptied
        // before use.
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::clearImageCache();
        engine::clearSpriteMetaCache();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Returns the full path, ready to hand to a loader. The temporary stream is destroyed at the
    // end of its statement, so the text is flushed and closed before anyone reads it. The name may
    // contain folders, but they must exist already, since ofstream creates none. Embedded NUL
    // bytes are written too, because the string's length is used.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
};

// 200 x 100 at 100 px per unit: a 2 x 1 unit red box whose right half is transparent.
const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
  <rect x="0" y="0" width="100" height="100" fill="#ff0000"/></svg>)";

TEST_F(ImageFiles, PngRoundTripKeepsEveryPixel) {
    engine::Image img(3, 2);
    // Fills 3 x 2 x 4 = 24 bytes with values that wrap at 256 (byte 7: 264 becomes 8) and are all
    // different, so swapped channels, pixels or rows would show.
    for (size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = uint8_t(i * 37 + 5);
    // Row 0 keeps the alphas 116, 8 and 156. Multiplying colour by an alpha as low as 8 on the way
    // to disk would lose bits, which the exact comparison below would catch.
    for (int x = 0; x < 3; ++x) img.at(x, 1)[3] = 255; // one opaque row, one arbitrary alpha
    std::string path = (dir / "out.png").string();
    // An empty string means the save worked; otherwise the text is the error.
    ASSERT_EQ(engine::savePng(img, path), "");
    engine::ImageLoad back = engine::loadImage(path);
    ASSERT_TRUE(back.image) << back.error;
    EXPECT_EQ(back.image->width, 3);
    EXPECT_EQ(back.image->height, 2);
    EXPECT_EQ(back.image->pixels, img.pixels);
}

TEST_F(ImageFiles, SvgRasterisesAtTheAskedScaleAndCachesPerSize) {
    std::string path = write("box.svg", kSvg);
    auto one = engine::loadImage(path);
    // The second argument multiplies the size the SVG states: 200 x 100 at 2 gives 400 x 200.
    auto two = engine::loadImage(path, 2.0f);
    ASSERT_TRUE(one.image && two.image) << one.error << two.error;
    EXPECT_EQ(one.image->width, 200);
    EXPECT_EQ(one.image->height, 100);
    EXPECT_EQ(two.image->width, 400);
    EXPECT_EQ(two.image->height, 200);
    // At this scale the red ends at x = 200. Sampling at 10 and 390 stays well clear of that edge,
    // where antialiasing could blend the values.
    const uint8_t* left = two.image->at(10, 100);
    const uint8_t* right = two.image->at(390, 100);
    EXPECT_EQ(left[0], 255);
    EXPECT_EQ(left[3], 255);
    EXPECT_EQ(right[3], 0);
    // These compare pointers, not pixels: the same path and scale must share one image while it is
    // held, and another scale must have its own.
    EXPECT_EQ(engine::loadImage(path, 2.0f).image, two.image);
    EXPECT_NE(engine::loadImage(path, 1.0f).image, two.image);
}

TEST_F(ImageFiles, MissingOrBrokenFilesNameTheFile) {
    auto missing = engine::loadImage((dir / "nope.png").string());
    EXPECT_FALSE(missing.image);
    EXPECT_NE(missing.error.find("nope.png"), std::string::npos);
    auto broken = engine::loadImage(write("broken.png", "not a png"));
    EXPECT_FALSE(broken.image);
    EXPECT_NE(broken.error.find("broken.png"), std::string::npos);
    // Saving into a folder that does not exist has to report an error rather than create the
    // folder.
    EXPECT_NE(engine::savePng(engine::Image(2, 2), (dir / "no/such/dir/x.png").string()), "");
}

// SVGs the rasteriser would parse to a picture of no size (and then lose) are
// refused from their text with the reason, and the sanitizer build would
// report the lost picture of any that got through. The rest load at the size
// they state, however their attributes are laid out.
TEST_F(ImageFiles, SvgSizeIsReadAsTheRasteriserReadsIt) {
    // The opening tag is left unclosed so that each case can add its own attributes and the
    // closing bracket; the shape then ends the document.
    const std::string ns = R"(<svg xmlns="http://www.w3.org/2000/svg")";
    const std::string shape = R"(<rect width="4" height="4"/></svg>)";
    struct Case {
        const char* name;
        std::string text;
        const char* error; ///< nullptr: loads at 32 x 44
    };
    // Refusals look for a fragment of the reason. The overlong width is 70 zeros and then 32, so
    // its value is fine and only its length is refused. Among the cases that load, 24pt is 24 * 96
    // / 72 = 32 pixels, and a viewBox alone supplies both sides.
    const Case cases[] = {
        {"nul_byte", ns + " width=\"32\" " + std::string(2, '\0') + " height=\"44\">" + shape, "NUL byte"},
        {"unclosed_tag", ns + R"( width="32" height="44")", "never closes"},
        {"inside_a_comment", R"(<!-- <svg width="3" height="3"> --><svg xmlns="x">)" + shape, "states its size"},
        {"prefixed_name", R"(<svg:svg width="32" height="44">)" + shape, "no <svg> element"},
        {"nested_svg", ns + R"( width="32" height="44"><svg width="-3" height="4"/>)" + shape, "more than one"},
        {"negative_width", ns + R"( width="-32" height="44">)" + shape, "pixels"},
        {"hex_width", ns + R"( width="0x20" height="44">)" + shape, "sizes are plain numbers"},
        {"percent_width", ns + R"( width="100%" height="44" viewBox="0 0 32 44">)" + shape, "sizes are plain numbers"},
        {"width_only", ns + R"( width="32" viewBox="0 0 32 44">)" + shape, "without a height"},
        {"overlong_number", ns + " width=\"" + std::string(70, '0') + "32\" height=\"44\">" + shape, "plain numbers"},
        {"hex_view_box", ns + R"( viewBox="0 0 0x20 44">)" + shape, "not four numbers"},
        {"second_view_box", ns + R"( viewBox="" viewBox="0 0 32 44">)" + shape, "not four numbers"},
        {"view_box_led_by_a_space", ns + R"( viewBox=" 0 0 32 44">)" + shape, "not four numbers"},
        {"empty_view_box_before_the_size", ns + R"( height="44" viewBox="" width="32">)" + shape, "not four numbers"},
        {"newline_before_width", ns + "\nwidth=\"32\"\theight=\"44\">" + shape, nullptr},
        {"view_box_only", ns + R"( viewBox="0,0 32 44">)" + shape, nullptr},
        {"units", ns + R"( width="24pt" height="44px">)" + shape, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name becomes the file name, so the check for it in the error proves that the
        // message says which file was refused.
        engine::ImageLoad got = engine::loadImage(write(std::string(c.name) + ".svg", c.text));
        if (c.error) {
            EXPECT_FALSE(got.image);
            EXPECT_NE(got.error.find(c.name), std::string::npos) << got.error;
            EXPECT_NE(got.error.find(c.error), std::string::npos) << got.error;
        } else {
            // A failure here leaves the whole test, so later cases do not run; the trace above
            // tells which case stopped it.
            ASSERT_TRUE(got.image) << got.error;
            EXPECT_EQ(got.image->width, 32);
            EXPECT_EQ(got.image->height, 44);
        }
    }
}

// The decoder is chosen by the checked header, never guessed from the bytes:
// an SVG that starts like another kind of picture is still read as the SVG it was checked as.
TEST_F(ImageFiles, OnlyThePngAndSvgDecodersRun) {
    // Read as a GIF, the two bytes after the signature, "<s", would be a width of 0x733C = 29500,
    // so a width of 32 can only come from the SVG text.
    engine::ImageLoad got = engine::loadImage(write(
        "gif_header.svg",
        R"(GIF89a<svg xmlns="http://www.w3.org/2000/svg" width="32" height="44"></svg>)"));
    ASSERT_TRUE(got.image) << got.error;
    EXPECT_EQ(got.image->width, 32);
}

TEST_F(ImageFiles, SpritesJsonDefaultsAndOverrides) {
    // Written before the first loadSprite, since metadata is cached once read. An entry overrides
    // the default key by key: cat_head.svg changes only the pivot and lamp.svg only the density.
    write("sprites.json", R"({"default": {"pivot": [0.5, 0.5], "pixelsPerUnit": 50},
                              "cat_head.svg": {"pivot": [0.5, 0.1]},
                              "lamp.svg": {"pixelsPerUnit": 200}})");
    auto head = engine::loadSprite(write("cat_head.svg", kSvg));
    auto lamp = engine::loadSprite(write("lamp.svg", kSvg));
    auto other = engine::loadSprite(write("other.svg", kSvg));
    ASSERT_TRUE(head.sprite && lamp.sprite && other.sprite);
    EXPECT_EQ(head.sprite->pivot(), glm::vec2(0.5f, 0.1f));
    EXPECT_EQ(head.sprite->pixelsPerUnit(), 50.0f); // from the folder default
    // Size in units is pixels divided by pixelsPerUnit: 200 x 100 at 50 gives 4 x 2, and the
    // lamp's 200 gives 1 x 0.5.
    EXPECT_EQ(head.sprite->size(), glm::vec2(4.0f, 2.0f));
    EXPECT_EQ(lamp.sprite->pivot(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(lamp.sprite->size(), glm::vec2(1.0f, 0.5f));
    EXPECT_EQ(other.sprite->pixelsPerUnit(), 50.0f);
    EXPECT_TRUE(head.warnings.empty());
}

TEST_F(ImageFiles, NoSpritesJsonMeansCentreAndHundredPixelsPerUnit) {
    auto s = engine::loadSprite(write("box.svg", kSvg));
    ASSERT_TRUE(s.sprite) << s.error;
    EXPECT_EQ(s.sprite->pivot(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(s.sprite->size(), glm::vec2(2.0f, 1.0f));
}

TEST_F(ImageFiles, BadMetadataWarnsAndFallsBack) {
    // Three separate mistakes, one warning for each: a negative density in the default, a pivot
    // that is not a pair of numbers, and the key "size". The sprite still loads, with the built-in
    // 100 pixels per unit and centred pivot.
    write("sprites.json", R"({"default": {"pixelsPerUnit": -3}, "box.svg": {"pivot": "middle", "size": 2}})");
    auto s = engine::loadSprite(write("box.svg", kSvg));
    ASSERT_TRUE(s.sprite);
    EXPECT_EQ(s.sprite->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(s.sprite->pivot(), glm::vec2(0.5f, 0.5f));
    // Must stop the test on a mismatch, because the lines below index into the list.
    ASSERT_EQ(s.warnings.size(), 3u);
    EXPECT_NE(s.warnings[0].find("pixelsPerUnit"), std::string::npos);
    EXPECT_NE(s.warnings[1].find("box.svg"), std::string::npos);

    write("sprites.json", "{ not json");
    // The file was rewritten under the same name, so the cached metadata has to be dropped for the
    // broken text to be read.
    engine::clearSpriteMetaCache();
    auto again = engine::loadSprite((dir / "box.svg").string());
    ASSERT_EQ(again.warnings.size(), 1u);
    EXPECT_NE(again.warnings[0].find("sprites.json"), std::string::npos);
}

TEST_F(ImageFiles, SvgSpriteIsRasterisedForTheScreenDensity) {
    auto s = engine::loadSprite(write("box.svg", kSvg));
    ASSERT_TRUE(s.sprite);
    // The wanted density equals the sprite's own 100 pixels per unit, so the base image itself
    // comes back, not a copy.
    EXPECT_EQ(&s.sprite->imageFor(100.0f), &s.sprite->image());
    // 190 / 100 = 1.9 lies between the quarter-octave steps 1.68 and 2.
    const engine::Image& big = s.sprite->imageFor(190.0f); // rounds up to a quarter octave: 2x
    EXPECT_EQ(big.width, 400);
    EXPECT_EQ(&s.sprite->imageFor(190.0f), &big);
    // A frame may draw the sprite at several sizes: each raster it handed out
    // stays valid, and the same one comes back, while the sprite lives.
    const engine::Image& bigger = s.sprite->imageFor(390.0f);
    // 390 / 100 = 3.9 rounds up to the step 4, so the width is 4 * 200 = 800.
    EXPECT_EQ(bigger.width, 800);
    // Making the larger raster must not move or free the earlier one. Storing rasters by value in
    // a growing vector, for instance, would leave this reference dangling.
    EXPECT_EQ(&s.sprite->imageFor(190.0f), &big);
    EXPECT_EQ(big.width, 400);
}

TEST_F(ImageFiles, OneFileIsDecodedOnceHoweverItIsReachedAndFreedWithItsLastUser) {
    const std::string path = write("box.svg", kSvg);
    fs::create_directory(dir / "sub");
    // A second name for the same file: the cache has to resolve links and ".." before it compares
    // paths.
    fs::create_symlink(dir / "box.svg", dir / "sub" / "linked.svg");
    const size_t before = engine::cachedImageCount();
    auto a = engine::loadImage(path);
    auto b = engine::loadImage((dir / "sub" / ".." / "box.svg").string());
    auto c = engine::loadImage((dir / "sub" / "linked.svg").string(), 2.0f);
    auto d = engine::loadImage((dir / "box.svg").string(), 2.0f);
    ASSERT_TRUE(a.image && b.image && c.image) << a.error << b.error << c.error;
    EXPECT_EQ(a.image, b.image);
    EXPECT_EQ(c.image, d.image);
    // Four loads leave two entries, one for each scale.
    EXPECT_EQ(engine::cachedImageCount(), before + 2);
    // Saved now because the image is about to be freed. The id is compared rather than the
    // address, since a new image may be given the old one's memory.
    const uint64_t firstId = a.image->id;
    // Runs from right to left: d is emptied first and the empty result is passed along, so all
    // four let go of their images.
    a = b = c = d = {};
    EXPECT_EQ(engine::cachedImageCount(), before) << "nothing holds the pixels once their users are gone";
    EXPECT_NE(engine::loadImage(path).image->id, firstId) << "a later load decodes the file again";
}

// Two runs of one pack (two locations kept by the home screen) show the same
// pictures from one copy of their pixels, which goes when both runs have.
TEST_F(ImageFiles, RunsShareDecodedPicturesUntilTheLastOneGoes) {
    engine::Log::setEcho(false);
    fs::create_directories(dir / "pack/scenes");
    fs::create_directories(dir / "pack/art");
    write("pack/art/box.svg", kSvg);
    write("pack/pack.json", R"({"name": "boxes", "scenes": ["scenes/a.json"]})");
    // The sprite path is relative to the pack folder, not to the scene file that names it.
    write("pack/scenes/a.json", R"({"objects": [
      {"name": "Box", "components": [{"type": "SpriteRenderer", "sprite": "art/box.svg"}]},
      {"name": "Other", "components": [{"type": "SpriteRenderer", "sprite": "art/box.svg"}]}]})");
    const size_t before = engine::cachedImageCount();
    // Loads the pack and then its first scene, which is skipped if the pack fails. The caller owns
    // the game, and resetting the pointer ends that run.
    auto run = [&] {
        auto game = std::make_unique<engine::Game>();
        engine::ContentErrors errors;
        EXPECT_TRUE(game->loadPack((dir / "pack").string(), errors) && game->loadSceneNow(0, &errors));
        for (const auto& e : errors) ADD_FAILURE() << e.message;
        return game;
    };
    // Gives null if the object, its renderer or its sprite is missing. The plain pointer does not
    // keep the image alive, so it cannot disturb the cache counts below.
    auto pixelsOf = [](engine::Game& game, const char* path) -> const engine::Image* {
        engine::GameObject* o = game.find(path);
        auto* r = o ? o->getComponent<engine::SpriteRenderer>() : nullptr;
        return r && r->sprite ? &r->sprite->image() : nullptr;
    };
    auto first = run();
    auto second = run();
    const engine::Image* shown = pixelsOf(*first, "Box");
    // Without this check, lookups that all failed would compare equal as nulls and pass.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(pixelsOf(*first, "Other"), shown);
    EXPECT_EQ(pixelsOf(*second, "Box"), shown);
    // Two objects in each of two games add just one cached image.
    EXPECT_EQ(engine::cachedImageCount(), before + 1);
    first.reset();
    EXPECT_EQ(engine::cachedImageCount(), before + 1) << "the second run still shows it";
    second.reset();
    EXPECT_EQ(engine::cachedImageCount(), before);
}

} // namespace
