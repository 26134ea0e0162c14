/*
 * Turns the installed location packs into a centred grid of picture cards and passes the player's
 * choice on to the run set. The cards are made once, at creation; after that only their places and
 * sizes change, when onUpdate sees a resolution other than the one last laid out. A press goes
 * from a card's button, by operation name, to EnterLocation, which like GoHome only files a
 * request with RunSet.
 */
#include "state/ui_home.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/display.h"
#include "engine/runs/installed_packs.h"
#include "engine/runs/run_set.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"

// ---------------------------------------------------------------- home button

void UI_HomeButton::onCreate() {
    if (!engine::RunSet::homeAvailable()) gameObject().setActive(false);
}

void UI_HomeButton::GoHome() { engine::RunSet::requestHome(); }

// ---------------------------------------------------------------- home screen

namespace {
constexpr float kCardAspect = 1.6f;       // the pictures are 16:10
constexpr float kReferenceHeight = 720.0f; // the home canvas scales with the screen's height
} // namespace

void UI_HomeScreen::onCreate() {
    if (!pictureButton) {
        engine::log("UI_HomeScreen: no pictureButton template is set");
        return;
    }
    auto packs = packFolder.empty() ? engine::installedLocationPacks() : engine::installedLocationPacks(packFolder);
    for (const engine::InstalledPack& pack : packs) {
        engine::Asset<engine::Sprite> picture = standInPicture;
        if (!pack.picture.empty()) {
            engine::SpriteLoad loaded = engine::loadSprite(pack.picture.string());
            // Named the way packs name each other's files, so a dump reads the
            // same on every machine and in the web page.
            const std::string shownAs = "@" + pack.name + "/" + pack.picture.lexically_relative(pack.folder).generic_string();
            if (loaded.sprite) picture = engine::Asset<engine::Sprite>(loaded.sprite, shownAs);
            else engine::log("UI_HomeScreen: the picture of '" + pack.name + "' cannot be shown: " + loaded.error);
        }
        // The copy is taken from the template's root, so a reference to an object inside the
        // template still yields the whole card.
        engine::GameObject* card = engine::game().instantiate(pictureButton.target->root(), &gameObject());
        if (!card) continue;
        card->setName(pack.name);
        if (auto* button = card->getComponent<engine::UIButton>()) {
            button->target = &gameObject();
            button->operation = "EnterLocation";
            button->argument = engine::UIArgument::String;
            button->stringArgument = pack.name;
        }
        if (engine::GameObject* shown = card->find("Picture"))
            if (auto* image = shown->getComponent<engine::UIImage>()) image->sprite = picture;
        cards_.emplace_back(card);
    }
    if (packs.empty()) engine::log("UI_HomeScreen: no location pack is installed");
    layOut(engine::Display::resolution());
}

void UI_HomeScreen::onUpdate() {
    if (engine::Display::resolution() != laidOutFor_) layOut(engine::Display::resolution());
}

void UI_HomeScreen::layOut(glm::ivec2 screen) {
    // Recorded before the early return, so onUpdate does not call again every frame when there is
    // nothing to lay out.
    laidOutFor_ = screen;
    const size_t n = cards_.size();
    // Past this point n is at least 1 and the height is not zero, which the division below and the
    // unsigned "rows - 1" rely on.
    if (n == 0 || screen.x <= 0 || screen.y <= 0) return;
    // The screen in reference pixels: always 720 high, as wide as its aspect makes it.
    const float width = kReferenceHeight * static_cast<float>(screen.x) / static_cast<float>(screen.y);
    const float areaW = width - 2 * margin, areaH = kReferenceHeight - 2 * margin;
    // The column count that gives the biggest cards.
    size_t bestColumns = 1;
    float bestW = 0;
    // Tries every column count. With the default sizes, four cards on a 1280x720 screen have 1184
    // by 624 to fill: one column allows a width of 206.4, two allow 470.4 (limited by height),
    // three about 370.7 and four 269, so two columns win.
    for (size_t columns = 1; columns <= n; ++columns) {
        size_t rows = (n + columns - 1) / columns;
        float w = (areaW - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns);
        float h = (areaH - spacing * static_cast<float>(rows - 1)) / static_cast<float>(rows);
        w = std::min({w, h * kCardAspect, maxCardWidth});
        // A higher column count must gain more than half a pixel, so near ties keep the fewer
        // columns.
        if (w > bestW + 0.5f) {
            bestW = w;
            bestColumns = columns;
        }
    }
    // When the margins and gaps leave no room, bestW is still 0; the floor of 1 keeps the card
    // size positive.
    const float cardW = std::max(bestW, 1.0f), cardH = cardW / kCardAspect;
    const size_t rows = (n + bestColumns - 1) / bestColumns;
    const float gridH = cardH * static_cast<float>(rows) + spacing * static_cast<float>(rows - 1);
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* card = cards_[i].get();
        // A card that is gone still counts in n, so its cell stays empty and the others keep their
        // places.
        if (!card) continue;
        const size_t row = i / bestColumns, column = i % bestColumns;
        // The last row, when short, is centred like the others.
        const size_t inRow = std::min(bestColumns, n - row * bestColumns);
        const float rowW = cardW * static_cast<float>(inRow) + spacing * static_cast<float>(inRow - 1);
        // Offsets run from the screen's centre to the card's centre. In the four-card example a
        // row is 976.8 wide, giving x of -253.2 and 253.2, and the two rows get y of 165 and -165.
        const float x = -rowW / 2 + cardW / 2 + static_cast<float>(column) * (cardW + spacing);
        const float y = gridH / 2 - cardH / 2 - static_cast<float>(row) * (cardH + spacing);
        if (auto* image = card->getComponent<engine::UIImage>()) {
            image->anchor = engine::UIAnchor::Center;
            image->offset = {x, y};
            image->size = {cardW, cardH};
        }
    }
}

void UI_HomeScreen::EnterLocation(const std::string& pack) { engine::RunSet::requestEnter(pack); }

void UI_HomeScreen::describe(engine::Describe<UI_HomeScreen>& d) {
    d.field("pictureButton", &UI_HomeScreen::pictureButton);
    d.field("standInPicture", &UI_HomeScreen::standInPicture);
    d.field("margin", &UI_HomeScreen::margin);
    d.field("spacing", &UI_HomeScreen::spacing);
    d.field("maxCardWidth", &UI_HomeScreen::maxCardWidth);
    d.field("packFolder", &UI_HomeScreen::packFolder);
    // This name must match the operation string onCreate gives each card's button.
    d.op("EnterLocation", &UI_HomeScreen::EnterLocation);
}
