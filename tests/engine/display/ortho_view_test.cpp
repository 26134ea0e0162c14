/*
 * Checks the pixel-to-world mapping of an orthographic view and the resolution kept by Display.
 * The view tests set position, half-height and resolution by hand, then compare corners, centre
 * and depth with values worked out from them. The last test parses size text and sets the
 * resolution, which is static state, so it puts the default back when done.
 */
#include "engine/display/display.h"
#include "engine/display/ortho_view.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void expectNear(glm::vec2 a, glm::vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

} // namespace

TEST(OrthoView, ConversionsAtSeveralAspectRatios) {
    struct Case {
        glm::ivec2 resolution;
        float halfWidth;
    };
    // Half-height 5: the half-width follows the aspect ratio.
    const Case cases[] = {{{1024, 768}, 5.0f * 4 / 3}, {{1920, 1080}, 5.0f * 16 / 9}, {{2436, 1125}, 5.0f * 2436 / 1125},
                          {{768, 1024}, 5.0f * 3 / 4}, {{500, 500}, 5.0f}};
    for (const Case& c : cases) {
        OrthoView v;
        // The view centre. With a half-height of 5 the visible y range is -5.2 - 5 = -10.2 to -5.2
        // + 5 = -0.2 at every resolution in the table; the x range changes, e.g. 5 * 1024 / 768 =
        // 6.667 either side of 12.
        v.position = {12.0f, -5.2f, -100.0f};
        v.halfHeight = 5.0f;
        v.resolution = c.resolution;
        glm::vec2 size(c.resolution);
        SCOPED_TRACE(testing::Message() << c.resolution.x << "x" << c.resolution.y);

        EXPECT_NEAR(v.halfWidth(), c.halfWidth, 1e-4f);
        expectNear(v.screenToWorld(size * 0.5f), {12.0f, -5.2f}, "centre");
        expectNear(v.screenToWorld(glm::vec2(0.0f)), {12.0f - c.halfWidth, -10.2f}, "bottom-left");
        expectNear(v.screenToWorld(size), {12.0f + c.halfWidth, -0.2f}, "top-right");
        WorldRect r = v.visibleRect();
        expectNear(r.min, {12.0f - c.halfWidth, -10.2f}, "visible min");
        expectNear(r.max, {12.0f + c.halfWidth, -0.2f}, "visible max");

        for (glm::vec2 w : {glm::vec2(3.5f, -1.2f), glm::vec2(20.0f, 4.0f), glm::vec2(-7.0f, -9.0f)})
            expectNear(v.screenToWorld(v.worldToScreen(w)), w, "round trip");
        // One pixel is the same world distance across and up.
        glm::vec2 a = v.screenToWorld(glm::vec2(10, 10)), b = v.screenToWorld(glm::vec2(11, 11));
        EXPECT_NEAR(b.x - a.x, b.y - a.y, 1e-5f);
    }
}

TEST(OrthoView, DepthFollowsTheCamera) {
    OrthoView v;
    v.position = {0, 0, -100};
    // Screen z is the distance in front of the camera: 0 lies on the camera's own plane at z =
    // -100, and world z = -3 is -3 - (-100) = 97 ahead.
    EXPECT_FLOAT_EQ(v.screenToWorld(glm::vec3(512, 384, 0)).z, -100.0f);
    EXPECT_FLOAT_EQ(v.worldToScreen(glm::vec3(1, 1, -3)).z, 97.0f);
    EXPECT_FLOAT_EQ(v.screenToWorld(v.worldToScreen(glm::vec3(1, 1, -3))).z, -3.0f);
}

TEST(Display, ResolutionAndSizeText) {
    glm::ivec2 s;
    EXPECT_TRUE(Display::parseSize("1280x720", s));
    EXPECT_EQ(s, glm::ivec2(1280, 720));
    for (const char* bad : {"", "1280", "x720", "1280x", "0x720", "-5x5", "12a0x720", "1280x720x2"})
        EXPECT_FALSE(Display::parseSize(bad, s)) << bad;

    Display::setResolution({800, 600});
    Display::setResolution({0, 600}); // a minimised window keeps the last good size
    EXPECT_EQ(Display::resolution(), glm::ivec2(800, 600));
    Display::setResolution(Display::defaultResolution);
}
