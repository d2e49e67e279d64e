/*
 * Teaches a registry the engine's own component types: each gets its template name and, where it
 * has settings, a reader that copies them from a PropertyReader into the component. The readers
 * share small helpers for what several types have in common, such as graphics, selectables and
 * layout groups. A setting that is absent or faulty leaves the component's field as it was, so
 * templates need only name what differs. The readers don't call Finish, as ComponentRegistry::Read
 * does that after them, while the transform and rect readers here finish their own settings.
 */
#include "engine/template/EngineComponents.h"

#include "engine/SplitText.h"
#include "engine/Transform.h"
#include "engine/localization/LocalizeText.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Atlas.h"
#include "engine/render/Material.h"
#include "engine/render/SpritePose.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/text/DamageNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using namespace ui;

// Writes only when a value was read, so the component's default survives a missing or faulty key.
// The test is for presence and not for the value: a 0 or false in the template is written. Both
// parameters deduce T, so the field must have exactly the type the reader returns.
template <class T>
void Set(T& field, std::optional<T> value) {
    if (value) field = *value;
}

// Shared by a Text's "alignment" and a layout group's "childAlignment", so both take the same nine
// names.
std::optional<TextAnchor> ReadAnchor(PropertyReader& r, const char* key) {
    return r.Enum<TextAnchor>(key, {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
                                    {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
                                    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                                    {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
                                    {"LowerRight", TextAnchor::LowerRight}});
}

// "sprite" (with "atlas", "UI" unless given); a name the atlas lacks is a fault.
const Sprite* ReadSprite(PropertyReader& r, AtlasLibrary& atlases) {
    // The atlas is read before the test for a sprite, which marks the key as read: an "atlas"
    // without a "sprite" is not reported as unknown. A lone "sprite" of "coin" is looked up as
    // "coin" in the atlas "UI".
    const std::string_view atlasName = r.StringView("atlas").value_or("UI");
    const auto name = r.StringView("sprite");
    // Null here means that no sprite was asked for and adds no fault. Callers treat it like a
    // failed lookup and keep the sprite they have.
    if (!name) return nullptr;
    const Atlas* atlas = atlases.Get(atlasName);
    if (!atlas) {
        r.Fault("there is no atlas '" + std::string(atlasName) + "'");
        return nullptr;
    }
    const Sprite* sprite = atlas->Find(*name);
    if (!sprite) r.Fault("atlas " + std::string(atlasName) + " has no sprite '" + std::string(*name) + "'");
    return sprite;
}

// Null both when no material is named and when it cannot be loaded; only the second adds a fault.
// Callers assign only a material that was found, so a template cannot set the field back to null.
const Material* ReadMaterial(PropertyReader& r) {
    const auto path = r.String("material");
    if (!path) return nullptr;
    const Material* material = Material::Load(*path);
    if (!material) r.Fault("there is no material '" + *path + "'");
    return material;
}

// The settings common to Image, Text and ShineEffect. Their readers call this first and then read
// their own keys.
void ReadGraphic(Graphic& g, PropertyReader& r) {
    Set(g.color, r.ColorValue("color"));
    Set(g.raycastTarget, r.Bool("raycastTarget"));
    if (const Material* m = ReadMaterial(r)) g.material = m;
}

void ReadSelectable(Selectable& s, PropertyReader& r) { Set(s.interactable, r.Bool("interactable")); }

void ReadPadding(LayoutGroup& group, PropertyReader& r) {
    // Numbers returns a list only when it has exactly four numbers, so the four indexes are in
    // range. A shorter or longer list is a fault and leaves the padding alone.
    if (auto p = r.Numbers("padding", 4)) group.padding = {(*p)[0], (*p)[1], (*p)[2], (*p)[3]};
    Set(group.childAlignment, ReadAnchor(r, "childAlignment"));
}

// Takes the common base of the horizontal and vertical groups, so this one function is registered
// as the reader of both.
void ReadLine(HorizontalOrVerticalLayoutGroup& group, PropertyReader& r) {
    ReadPadding(group, r);
    Set(group.spacing, r.Float("spacing"));
    Set(group.childControlWidth, r.Bool("childControlWidth"));
    Set(group.childControlHeight, r.Bool("childControlHeight"));
    Set(group.childForceExpandWidth, r.Bool("childForceExpandWidth"));
    Set(group.childForceExpandHeight, r.Bool("childForceExpandHeight"));
}

}  // namespace

// Each part stays optional, so Apply can tell a setting that was not given from one given as zero.
// The reader must hold only transform settings, since Finish reports whatever else it finds.
TransformSettings ReadTransformSettings(PropertyReader& r) {
    TransformSettings read{r.Vec3("position"), r.Vec3("scale"), r.Float("rotation")};
    r.Finish();
    return read;
}

ui::RectPlacement ReadRectSettings(PropertyReader& r) {
    // Braces read the keys in their written order, which is the order of their faults.
    ui::RectPlacement read{r.Vec2("anchorMin"), r.Vec2("anchorMax"), r.Vec2("pivot"), r.Vec2("sizeDelta"),
                           r.Vec2("anchoredPosition"), r.Vec2("offsetMin"), r.Vec2("offsetMax")};
    r.Finish();
    return read;
}

// Changes only the parts that were given. The rotation is a single number that goes to the z
// angle, with x and y kept: a rotation of 90 turns local angles of (10, 0, 0) into (10, 0, 90).
void Apply(const TransformSettings& settings, Transform& transform) {
    if (settings.position) transform.localPosition = *settings.position;
    if (settings.scale) transform.localScale = *settings.scale;
    if (settings.rotation) transform.localEulerAngles.z = *settings.rotation;
}

// The readers of Image, SpriteRenderer and ParticleSystem keep a reference to the atlases, so
// these must live as long as the registry and its copies can read templates. Registering a name
// again replaces its entry, so something registered later under one of these names wins.
void RegisterEngineComponents(ComponentRegistry& registry, AtlasLibrary& atlases) {
    registry.Register<Canvas>("Canvas", [](Canvas& c, PropertyReader& r) {
        Set(c.renderMode, r.Enum<RenderMode>("renderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                            {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                            {"WorldSpace", RenderMode::WorldSpace}}));
        Set(c.overrideSorting, r.Bool("overrideSorting"));
        // Set through the component's method instead of a plain field, with the presence test
        // written out. An order of 0 is still applied.
        if (auto order = r.Int("sortingOrder")) c.SetSortingOrder(*order);
    });
    registry.Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& s, PropertyReader& r) {
        Set(s.uiScaleMode, r.Enum<ScaleMode>("uiScaleMode", {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                                             {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}}));
        Set(s.referenceResolution, r.Vec2("referenceResolution"));
        Set(s.matchWidthOrHeight, r.Float("matchWidthOrHeight"));
        Set(s.scaleFactor, r.Float("scaleFactor"));
    });
    // Without a reader, any setting but "type" on this component is reported as unknown. The same
    // holds for SpritePose.
    registry.Register<GraphicRaycaster>("GraphicRaycaster");
    registry.Register<SpritePose>("SpritePose");
    // Runs each time a registry is filled, along with the registration of the type.
    SpritePose::RegisterEvent();
    registry.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, PropertyReader& r) {
        Set(g.alpha, r.Float("alpha"));
        Set(g.interactable, r.Bool("interactable"));
        Set(g.blocksRaycasts, r.Bool("blocksRaycasts"));
    });
    // An Image without "atlas" takes its sprite from "UI", and a sprite that is not found leaves
    // the image's present one in place.
    registry.Register<Image>("Image", [&atlases](Image& image, PropertyReader& r) {
        ReadGraphic(image, r);
        if (const Sprite* sprite = ReadSprite(r, atlases)) image.sprite = sprite;
        Set(image.type, r.Enum<ImageType>("imageType", {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced},
                                                        {"Filled", ImageType::Filled}}));
        Set(image.fillMethod, r.Enum<FillMethod>("fillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                                {"Vertical", FillMethod::Vertical}}));
        Set(image.fillOrigin, r.Enum<FillOrigin>("fillOrigin", {{"Start", FillOrigin::Start}, {"End", FillOrigin::End}}));
        // The amount goes through the setter, after the fill method and origin have been read.
        if (auto amount = r.Float("fillAmount")) image.SetFillAmount(*amount);
        Set(image.preserveAspect, r.Bool("preserveAspect"));
    });
    registry.Register<Text>("Text", [](Text& text, PropertyReader& r) {
        ReadGraphic(text, r);
        Set(text.text, r.String("text"));
        Set(text.font, r.String("font"));
        Set(text.fontSize, r.Int("fontSize"));
        Set(text.alignment, ReadAnchor(r, "alignment"));
        Set(text.richText, r.Bool("richText"));
        Set(text.wrap, r.Bool("wrap"));
        Set(text.lineSpacing, r.Float("lineSpacing"));
    });
    // The text of the Text on its object, kept in the selected language.
    registry.Register<LocalizeText>("LocalizeText", [](LocalizeText& localize, PropertyReader& r) {
        // Both keys are read before either is tested, so when only one is given it does not also
        // show up as an unknown setting.
        const auto table = r.String("table");
        const auto id = r.Int("id");
        if (!table || !id) {
            r.Fault("a LocalizeText needs a 'table' and an 'id'");
            return;
        }
        // The Text is looked up while the settings are read, so it must already be on the object
        // by then. Without it the component is left with neither target nor string.
        Text* text = r.object().GetComponent<Text>();
        if (!text) {
            r.Fault("a LocalizeText needs a Text on its object");
            return;
        }
        // The callback holds a Handle, not a bare pointer, and tests it at every call, since it
        // may be called long after this reader has returned.
        localize.SetTarget([target = Handle<Text>(text)](const std::string& shown) {
            if (target) target->text = shown;
        });
        // The string comes after the target, so the receiver is already in place for any text that
        // setting it brings.
        localize.SetString(LocalizedString(*table, *id));
    });
    registry.Register<Mask>("Mask", [](Mask& mask, PropertyReader& r) { Set(mask.showMaskGraphic, r.Bool("showMaskGraphic")); });
    registry.Register<Button>("Button", [](Button& b, PropertyReader& r) { ReadSelectable(b, r); });
    registry.Register<Toggle>("Toggle", [](Toggle& t, PropertyReader& r) {
        ReadSelectable(t, r);
        // The graphic is assigned before the state, so SetIsOnWithoutNotify runs with the
        // template's graphic in place. Loading a template should not look like a click, hence the
        // setter that does not notify.
        if (auto* g = r.ComponentAt<Graphic>("graphic")) t.graphic = g;
        if (auto on = r.Bool("isOn")) t.SetIsOnWithoutNotify(*on);
    });
    registry.Register<Dropdown>("Dropdown", [](Dropdown& d, PropertyReader& r) {
        ReadSelectable(d, r);
        if (auto* caption = r.ComponentAt<Text>("captionText")) d.captionText = caption;
        // The options are one text cut at the bars: "Low|High" is meant as two options, so a label
        // cannot itself contain a bar. They are set before the value, which refers to them.
        if (auto options = r.String("options")) d.SetOptions(SplitText(*options, '|'));
        if (auto v = r.Int("value")) d.SetValueWithoutNotify(*v);
    });
    registry.Register<Slider>("Slider", [](Slider& s, PropertyReader& r) {
        ReadSelectable(s, r);
        // These name other objects of the template by path, so the objects must exist when the
        // settings are read. A null result leaves the field unchanged.
        if (auto* fill = r.ComponentAt<RectTransform>("fillRect")) s.fillRect = fill;
        if (auto* handle = r.ComponentAt<RectTransform>("handleRect")) s.handleRect = handle;
        Set(s.direction, r.Enum<SliderDirection>("direction", {{"LeftToRight", SliderDirection::LeftToRight},
                                                               {"RightToLeft", SliderDirection::RightToLeft},
                                                               {"BottomToTop", SliderDirection::BottomToTop},
                                                               {"TopToBottom", SliderDirection::TopToBottom}}));
        Set(s.minValue, r.Float("minValue"));
        Set(s.maxValue, r.Float("maxValue"));
        Set(s.wholeNumbers, r.Bool("wholeNumbers"));
        // The value comes last because its meaning depends on the range and on wholeNumbers. With
        // a "minValue" of 10, a "maxValue" of 20 and a "value" of 15, the setter finds the range
        // 10 to 20 and not the component's default one.
        if (auto v = r.Float("value")) s.SetValueWithoutNotify(*v);
    });
    registry.Register<InputField>("InputField", [](InputField& f, PropertyReader& r) {
        ReadSelectable(f, r);
        if (auto* text = r.ComponentAt<Text>("textComponent")) f.textComponent = text;
        if (auto* hint = r.ComponentAt<Graphic>("placeholder")) f.placeholder = hint;
        // The limit is read before the text, so SetText runs with the template's limit. The text
        // component and the placeholder are in place by then too.
        Set(f.characterLimit, r.Int("characterLimit"));
        if (auto text = r.String("text")) f.SetText(*text);
    });
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", ReadLine);
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup", ReadLine);
    registry.Register<LayoutElement>("LayoutElement",
                                     [](LayoutElement& e, PropertyReader& r) { Set(e.ignoreLayout, r.Bool("ignoreLayout")); });
    registry.Register<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& g, PropertyReader& r) {
        ReadPadding(g, r);
        Set(g.cellSize, r.Vec2("cellSize"));
        Set(g.spacing, r.Vec2("spacing"));
        Set(g.startCorner, r.Enum<GridCorner>("startCorner", {{"UpperLeft", GridCorner::UpperLeft},
                                                              {"UpperRight", GridCorner::UpperRight},
                                                              {"LowerLeft", GridCorner::LowerLeft},
                                                              {"LowerRight", GridCorner::LowerRight}}));
        // The axis is kept as a bool: "Vertical" gives true and fills along columns, "Horizontal"
        // gives false. The optional separates a false that was read from a key that is absent.
        if (auto axis = r.Enum<bool>("startAxis", {{"Horizontal", false}, {"Vertical", true}})) g.startAlongColumns = *axis;
        Set(g.constraint, r.Enum<GridConstraint>("constraint", {{"Flexible", GridConstraint::Flexible},
                                                                {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                                {"FixedRowCount", GridConstraint::FixedRowCount}}));
        Set(g.constraintCount, r.Int("constraintCount"));
    });
    registry.Register<ContentSizeFitter>("ContentSizeFitter", [](ContentSizeFitter& f, PropertyReader& r) {
        // One list of names serves both directions, so the two keys cannot come to accept
        // different modes.
        const std::initializer_list<std::pair<std::string_view, FitMode>> modes{{"Unconstrained", FitMode::Unconstrained},
                                                                               {"PreferredSize", FitMode::PreferredSize}};
        Set(f.horizontalFit, r.Enum<FitMode>("horizontalFit", modes));
        Set(f.verticalFit, r.Enum<FitMode>("verticalFit", modes));
    });
    registry.Register<ScrollRect>("ScrollRect", [](ScrollRect& s, PropertyReader& r) {
        if (auto* content = r.ComponentAt<RectTransform>("content")) s.content = content;
        if (auto* viewport = r.ComponentAt<RectTransform>("viewport")) s.viewport = viewport;
        Set(s.horizontal, r.Bool("horizontal"));
        Set(s.vertical, r.Bool("vertical"));
        Set(s.movementType, r.Enum<MovementType>("movementType", {{"Unrestricted", MovementType::Unrestricted},
                                                                  {"Elastic", MovementType::Elastic},
                                                                  {"Clamped", MovementType::Clamped}}));
        Set(s.elasticity, r.Float("elasticity"));
        Set(s.inertia, r.Bool("inertia"));
        Set(s.decelerationRate, r.Float("decelerationRate"));
    });
    // Not a Graphic, so colour and material are read here by hand; "raycastTarget" is an unknown
    // setting for this type.
    registry.Register<SpriteRenderer>("SpriteRenderer", [&atlases](SpriteRenderer& s, PropertyReader& r) {
        if (const Sprite* sprite = ReadSprite(r, atlases)) s.sprite = sprite;
        Set(s.color, r.ColorValue("color"));
        if (const Material* m = ReadMaterial(r)) s.material = m;
        Set(s.sortingOrder, r.Int("sortingOrder"));
        Set(s.flipX, r.Bool("flipX"));
        Set(s.flipY, r.Bool("flipY"));
    });
    registry.Register<ParticleSystem>("ParticleSystem", [&atlases](ParticleSystem& p, PropertyReader& r) {
        Set(p.duration, r.Float("duration"));
        Set(p.loop, r.Bool("loop"));
        Set(p.playOnAwake, r.Bool("playOnAwake"));
        Set(p.startLifetime, r.Float("startLifetime"));
        Set(p.startSpeed, r.Float("startSpeed"));
        Set(p.startSize, r.Float("startSize"));
        Set(p.startColor, r.ColorValue("startColor"));
        Set(p.emissionRate, r.Float("emissionRate"));
        Set(p.burst, r.Int("burst"));
        Set(p.gravity, r.Float("gravity"));
        Set(p.radius, r.Float("radius"));
        Set(p.maxParticles, r.Int("maxParticles"));
        // The sprite follows the same rule as for Image: "UI" is the atlas unless another is
        // named.
        if (const Sprite* sprite = ReadSprite(r, atlases)) p.sprite = sprite;
        Set(p.sortingOrder, r.Int("sortingOrder"));
        Set(p.stopAction, r.Enum<ParticleStopAction>("stopAction", {{"None", ParticleStopAction::None},
                                                                    {"Disable", ParticleStopAction::Disable},
                                                                    {"Callback", ParticleStopAction::Callback}}));
    });
    registry.Register<ShineEffect>("ShineEffect", [](ShineEffect& shine, PropertyReader& r) {
        ReadGraphic(shine, r);
        Set(shine.duration, r.Float("duration"));
        Set(shine.pause, r.Float("pause"));
        Set(shine.width, r.Float("width"));
        // Enabled last, once the timing and width are set. Without the key the effect keeps the
        // state it has.
        if (auto on = r.Bool("enabled")) shine.SetEnabled(*on);
    });
    // The sorting order is the one setting a template can give; other keys are reported as
    // unknown.
    registry.Register<text::DamageNumber>("DamageNumber",
                                          [](text::DamageNumber& d, PropertyReader& r) { Set(d.sortingOrder, r.Int("sortingOrder")); });
}

}  // namespace engine
