#pragma once
// The fixed name tables of the game's coded fields, indexed by the stored code. Display code turns
// a code into text with GetArrName (value_helpers.h): a code inside the table gives its name, 255
// or 65535 the none text, any other code its number.

#include <QString>

#include "model/fields.h"

#include <array>
#include <span>

namespace trell::codes {

// Troop types (TS13Arm)
extern const std::array<QString, 6> TroopKind;    // aType
extern const std::array<QString, 4> TroopSpecial; // SpEff (the last entry is a blank)

// Items (TS13Items, TS13PKI_Items)
extern const std::array<QString, 24> ItemKind;   // aType
extern const std::array<QString, 7> ItemEffect;  // Effect
extern const std::array<QString, 3> ItemState;   // ItemState
extern const std::array<QString, 9> WeaponModel; // lp7, "0-剑" …
extern const std::array<QString, 8> HorseModel;  // lp8, "0-大宛马" …
extern const QString ModelDefault;               // "255-默认": the game's own model (lp7, lp8 = 255)

// Specialties: officers' slots, TeachSpEff, items' SpEff
extern const std::array<QString, 20> Specialty;

// Officers (TS13PKS_General, TS13PKI_General)
extern const std::array<QString, 8> OfficerState;     // State
extern const std::array<QString, 2> Sex;              // Sex
extern const std::array<QString, 4> Rank;             // aptitudes and Grade: C, B, A, S
extern const std::array<QString, 10> OfficerProperty; // AProperty
extern const std::array<QString, 5> Regard;           // YiLi, AiYong, AiCai
extern const std::array<QString, 11> Weapon;          // Weapon
extern const std::array<QString, 48> Voice;           // Voice
extern const std::array<QString, 38> Module;          // Module; 255 is the default model
extern const QString ModuleDefault;                   // "（默认模组）"
extern const std::array<QString, 4> Character;        // Character
extern const std::array<QString, 2> OfficerType;      // aType: civil, military
extern const std::array<QString, 3> Sot;              // drinking
extern const std::array<QString, 3> Material;         // greed
extern const std::array<QString, 3> Injure;           // Injure
extern const std::array<QString, 2> Death;            // Death

// Cities (TS13City)
extern const std::array<QString, 6> Region;     // Local
extern const std::array<QString, 14> Province;  // StateC
extern const std::array<QString, 4> Prosperity; // Prosperity
extern const std::array<QString, 34> Facility;  // FacsID1 … FacsID16

// War scenes (TS13PKWarScene.lp2A): the battlefield's region, with the southern one
extern const std::array<QString, 7> WarRegion;

// Prestige, tacticals, minister traits
extern const std::array<QString, 6> PrestigeSystem; // PreSystem
extern const std::array<QString, 19> Terrain;       // TS13PKTactical.Terrain (7 and 9 share a name)
extern const std::array<QString, 3> MinisterKind;   // TS13Minister.aType

// Global info (TS13GlobalInfo)
extern const std::array<QString, 3> Difficulty;          // Diffi
extern const std::array<QString, 3> Lifespan;            // Life
extern const std::array<QString, 2> PresentAbsent;       // Killed, HisEvent
extern const std::array<QString, 2> FemaleOfficers;      // WomanDebut
extern const std::array<QString, 2> HistoricalFictional; // DebutCity
extern const std::array<QString, 2> ForceBehaviour;      // PowerTrend

// Flags shown in lists: 0 "x", 1 "○"
extern const std::array<QString, 2> YesNo;

// The table a field's choices name: the codes that have a name (the troop special effects end at
// 2; the list's blank for code 3 is no choice).
std::span<const QString> codeTable(CodeTableId id);

} // namespace trell::codes
