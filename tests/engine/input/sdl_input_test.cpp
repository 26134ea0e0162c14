/*
 * Checks the conversion of single SDL mouse and finger events into raw pointer events. A true
 * result comes with an action, a pointer key and a position in drawable pixels. A false result
 * means the event must not reach the touch list: a hover, another button, a key, or the copy SDL
 * makes of one device's input for the other.
 */
#include "engine/input/sdl_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace engine;

// Window coordinates run top-down in window points; the touch list wants
// drawable pixels bottom-up. This window is 500x400 points on a 1000x800 drawable.
TEST(SdlInput, ConvertsMouseAndFingersToBottomUpPixels) {
    SdlPointerContext ctx{{500, 400}, {1000, 800}};
    RawPointerEvent out;
    SDL_Event e{};

    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = 0;
    e.button.y = 0;
    ASSERT_TRUE(convertSdlPointerEvent(e, ctx, out));
    EXPECT_EQ(out.action, PointerAction::Down);
    EXPECT_EQ(out.key, PointerKey::mouse());
    // A window point covers 2 x 2 pixels here, so the centre of point (0, 0) is pixel (1, 1) from
    // the top, and 800 - 1 = 799 from the bottom.
    EXPECT_EQ(out.position, glm::vec2(1, 799)) << "top-left point, pixel centre";

    e.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(convertSdlPointerEvent(e, ctx, out)) << "only the left button";
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(convertSdlPointerEvent(e, ctx, out)) << "mouse events made up from touches";

    // SDL_Event is a union, so it is zeroed before another member is filled; leftover button bytes
    // could otherwise read as motion fields.
    e = SDL_Event{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 100;
    EXPECT_FALSE(convertSdlPointerEvent(e, ctx, out)) << "hovering is not a pointer";
    e.motion.state = SDL_BUTTON_LMASK;
    ASSERT_TRUE(convertSdlPointerEvent(e, ctx, out));
    EXPECT_EQ(out.action, PointerAction::Move);

    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 3;
    e.tfinger.fingerId = 11;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;
    ASSERT_TRUE(convertSdlPointerEvent(e, ctx, out));
    EXPECT_EQ(out.action, PointerAction::Down);
    EXPECT_EQ(out.key.source, PointerSource::Touch);
    // SDL gives finger positions as fractions of the window from the top: 0.25 * 1000 = 250 and (1
    // - 0.25) * 800 = 600.
    EXPECT_EQ(out.position, glm::vec2(250, 600));
    RawPointerEvent other;
    e.tfinger.fingerId = 12;
    ASSERT_TRUE(convertSdlPointerEvent(e, ctx, other));
    EXPECT_NE(other.key, out.key);
    e.type = SDL_FINGERUP;
    ASSERT_TRUE(convertSdlPointerEvent(e, ctx, other));
    EXPECT_EQ(other.action, PointerAction::Up);
    e.tfinger.touchId = SDL_MOUSE_TOUCHID;
    EXPECT_FALSE(convertSdlPointerEvent(e, ctx, other)) << "touches made up from the mouse";

    e.type = SDL_KEYDOWN;
    EXPECT_FALSE(convertSdlPointerEvent(e, ctx, other));
}
