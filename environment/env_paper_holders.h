#pragma once
// Paper dispensers: toilet-roll and kitchen-roll holders hand out one sheet
// at a time, show an empty roll when used up and take a new roll dropped on
// them (10 sheets). The four toilet-roll holders of the house keep their
// counts in the registry, so a half-used roll stays half used across scene
// loads; the kitchen-roll holder is itself persistent. Two small pools hand
// out copies of themselves or prepared sheets. A tap on a toilet-roll holder
// is absorbed by the tap dispatcher.
//
// Decisions:
// - Sheets the holders make are told their holder, parented under the
//   registry's PropsParent (the persistent prop list's object), appended to
//   PERSIST_PROPS.allProps and recorded in the level they were made in.
// - The kitchen-roll holder whose holderIsOnLevel is 1 or 2 shows only in
//   that level and hides in every other one, so the house's roll never
//   floats over another location; other holderIsOnLevel values leave it as it is.
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"
#include "engine/render/sprite.h"

namespace engine {
class CircleCollider2D;
class Collider;
class SpriteRenderer;
} // namespace engine

class ENV_ToiletRollHolder : public engine::Component {
    DH_COMPONENT(ENV_ToiletRollHolder, engine::Component)
public:
    DH_ENUM(toiletRollHolder, upstairsLeft = 0, upstairsRight = 1, downstairsLeft = 2, downstairsRight = 3)

    toiletRollHolder thisToiletRollHolder = toiletRollHolder::upstairsLeft; ///< scene: its registry slot
    int sheetsRemaining = 0;
    bool empty = false;
    engine::Asset<engine::Sprite> emptyRoll, fullRoll;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< scene, or the one on the holder's object
    engine::Ref<engine::Collider> myCollider;             ///< scene: passed to rolls over the holder
    engine::TemplateRef mySheetOfToiletPaper;             ///< the hanging sheet
    engine::Ref<engine::CircleCollider2D> myCircleCollider2D; ///< found when created

    /// The hanging sheet was taken: one sheet less, and the next one hangs.
    void DispenseSheetOfToiletPaper();
    /// A roll was dropped on the empty holder: 10 sheets and a hanging sheet.
    void ReplaceToiletRoll();
    /// Writes sheetsRemaining to the registry slot.
    void UpdateSheetsRemaining();

    void onCreate() override;
    void onContactBegin(engine::Collider& other) override;
    void onContactEnd(engine::Collider& other) override;
    static void describe(engine::Describe<ENV_ToiletRollHolder>& d);

private:
    void becomeEmpty();
    void hangSheet();
};

class ENV_KitchenRollHolder : public engine::Component {
    DH_COMPONENT(ENV_KitchenRollHolder, engine::Component)
public:
    static inline engine::RunRef<ENV_KitchenRollHolder> instance;

    int sheetsRemaining = 10;
    bool empty = false;
    engine::Asset<engine::Sprite> emptyRoll, fullRoll;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    engine::Ref<engine::Collider> myCollider;
    engine::TemplateRef mySheetOfKitchenPaper;
    int holderIsOnLevel = 1; ///< the level it is shown in
    engine::Ref<engine::CircleCollider2D> myCircleCollider2D;

    /// Called "toilet paper" like the other holder's, so sheets call both alike.
    void DispenseSheetOfToiletPaper();
    void ReplaceKitchenRoll();
    void OnLevelFinishedLoading();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onContactBegin(engine::Collider& other) override;
    void onContactEnd(engine::Collider& other) override;
    static void describe(engine::Describe<ENV_KitchenRollHolder>& d);

private:
    void hangSheet();
    engine::Event::Id sceneLoaded_ = 0;
};

/// A pool that, taken the first time, leaves a copy of itself behind.
class ENV_ToiletPaperPool : public engine::Component {
    DH_COMPONENT(ENV_ToiletPaperPool, engine::Component)
public:
    bool oneUse = true;
    engine::Vec3 spawnLocation{0.0f};

    void OnSelect();
    void onCreate() override;
    static void describe(engine::Describe<ENV_ToiletPaperPool>& d);
};

/// Six prepared sheets, let go at the pool one per call (Sheet06 first).
class TEMP_ToiletPaperPool : public engine::Component {
    DH_COMPONENT(TEMP_ToiletPaperPool, engine::Component)
public:
    int leftInPool = 6;
    engine::Ref<engine::GameObject> Sheet01, Sheet02, Sheet03, Sheet04, Sheet05, Sheet06;

    void DispenseSheet();
    static void describe(engine::Describe<TEMP_ToiletPaperPool>& d);
};
