/*
 * Holds the control layout as four positions and converts it to and from the flat record in
 * `GameConfig`, which is stored as JSON. Saving copies the positions into the record and writes
 * that out; loading fills a record and copies it back into the positions. When nothing is stored,
 * or what is stored is damaged, the factory layout is used and saved in its place.
 */
#include "core/config/SoDataControl.h"

#include "core/DataString.h"
#include "core/config/GameConfig.h"
#include "core/progress/StoredRecord.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/JsonWriter.h"
#include "engine/store/Store.h"

namespace {

// Serves both reading and writing, so the two cannot drift apart. The names are the keys of the
// stored text: changed in more than their case, they no longer match the layouts that players have
// already saved.
constexpr std::pair<std::string_view, float ControlPositionData::*> kMembers[]{
    {"buttonLeftX", &ControlPositionData::buttonLeftX},
    {"buttonLeftY", &ControlPositionData::buttonLeftY},
    {"buttonRightX", &ControlPositionData::buttonRightX},
    {"buttonRightY", &ControlPositionData::buttonRightY},
    {"buttonJumpX", &ControlPositionData::buttonJumpX},
    {"buttonJumpY", &ControlPositionData::buttonJumpY},
    {"buttonAttackX", &ControlPositionData::buttonAttackX},
    {"buttonAttackY", &ControlPositionData::buttonAttackY},
};

}  // namespace

SoDataControl::SoDataControl() {
    const DataNode file = Assets::Data("config/ControlLayout");
    file["defaultLeft"].Read(defaultLeft);
    file["defaultRight"].Read(defaultRight);
    file["defaultJump"].Read(defaultJump);
    file["defaultAttack"].Read(defaultAttack);
    // Gives the four positions a usable layout even if neither `FirstControlSetting` nor
    // `LoadControlSetting` is ever called.
    UseDefaults();
}

SoDataControl& SoDataControl::Shared() {
    return Engine::The<SoDataControl>();
}

void SoDataControl::FirstControlSetting() {
    UseDefaults();
    SaveData();
}

void SoDataControl::LoadControlSetting() {
    if (!Store::HasKey(DataString::CONTROL_POSITION)) return FirstControlSetting();
    // Filled apart from the live layout, so that a damaged text changes neither the positions nor
    // the record in `GameConfig` before the fallback is taken.
    ControlPositionData data;
    StoredRecord stored(DataString::CONTROL_POSITION, JsonNode::Names::AnyCase);
    stored.Read([&](const JsonNode& root) {
        for (const auto& [name, member] : kMembers) root.Read(name, data.*member);
    });
    // Half a layout could leave one button on top of another.
    if (stored.Damaged()) return FirstControlSetting();
    GameConfig::Instance->controlPositionData = data;
    btnleft = {data.buttonLeftX, data.buttonLeftY};
    btnright = {data.buttonRightX, data.buttonRightY};
    btnjump = {data.buttonJumpX, data.buttonJumpY};
    btnattack = {data.buttonAttackX, data.buttonAttackY};
}

void SoDataControl::SaveData() const {
    if (!GameConfig::Instance) return;
    // The method is const, yet it updates this record, which belongs to `GameConfig`.
    ControlPositionData& data = GameConfig::Instance->controlPositionData;
    // The values go in by the order of the members of `ControlPositionData`. All are floats, so a
    // swapped pair would still compile and would misplace a control.
    data = {btnleft.x, btnleft.y, btnright.x, btnright.y, btnjump.x, btnjump.y, btnattack.x, btnattack.y};
    JsonWriter json;
    json.Open('{');
    for (const auto& [name, member] : kMembers) json.Member(name, data.*member);
    Store::SetString(DataString::CONTROL_POSITION, json.Close('}').Text());
}

void SoDataControl::UseDefaults() {
    btnleft = defaultLeft;
    btnright = defaultRight;
    btnjump = defaultJump;
    btnattack = defaultAttack;
}
