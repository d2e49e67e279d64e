#pragma once

// The template folder the field benchmarks run over: a monster with its HP bar, the game's hit
// spark, damage numbers and a map; and design rows written into it as the table tool would.
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/nrbf/RowBinding.h"

namespace FieldBench {

inline constexpr const char* kMonster = R"({"name": "Monster_Bench", "poolable": true, "children": [
    {"name": "Body", "components": [{"type": "SpriteRenderer"}], "clips": [
        {"name": "Walk", "length": 0.6, "loop": true},
        {"name": "Attack", "length": 0.8, "events": [{"time": 0.4, "function": "OnAttackHit"},
                                                    {"time": 0.8, "function": "OnAttackDone"}]},
        {"name": "Die", "length": 0.9, "events": [{"time": 0.9, "function": "WhenDieAnimationDone"}]}]},
    {"name": "TargetingPosition"}, {"name": "DamagePosition"},
    {"name": "HpBar", "children": [{"name": "Hp", "children": [{"name": "Fill", "components": [{"type": "SpriteRenderer"}]}]}]}]})";

// The hit effect as the game's: a short burst that returns to its pool when it stops.
inline constexpr const char* kHitEffect = R"({"name": "MonsterHitEffect", "poolable": true, "components": [
    {"type": "ParticleSystem", "duration": 0.15, "burst": 10, "emissionRate": 0, "startLifetime": 0.3,
     "stopAction": "Callback"},
    {"type": "ParticleStopActionHandler", "stopAction": "DestroyMe"}]})";

inline void WriteTemplates(const std::filesystem::path& folder) {
    for (const char* sub : {"Characters", "Particles", "Fonts", "Backgrounds"}) {
        std::filesystem::create_directories(folder / "Prefabs" / sub);
    }
    std::ofstream(folder / "Prefabs/Characters/Monster_Bench.json") << kMonster;
    std::ofstream(folder / "Prefabs/Particles/MonsterHitEffect.json") << kHitEffect;
    std::ofstream(folder / "Prefabs/Fonts/DamageText.json") << R"({"name": "DamageText", "poolable": true})";
    std::ofstream(folder / "Prefabs/Backgrounds/Chapter1.json") << R"({"name": "Chapter1"})";
}

// Writes the rows as the design table's asset under the folder and loads the table from it.
template <class Row>
void LoadRows(const std::filesystem::path& folder, const std::vector<Row>& rows) {
    const auto& binding = Row::Binding();
    std::filesystem::create_directories(folder / "Excels/Generated");
    const auto bytes = platform::nrbf::WriteRows(binding, rows);
    std::ofstream(folder / "Excels/Generated" / (binding.Schema().assetName + ".bytes"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Row().Load();
}

}  // namespace FieldBench
