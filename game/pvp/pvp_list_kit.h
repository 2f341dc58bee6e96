#pragma once

// What the PvP opponent lists, the ranking rows and the detail popup share: colours,
// previews, item and girl looks.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/color.h"

namespace eng {
class Object;
}

namespace pvplists {

// The opponent's power against mine: colour 1 (far stronger) to 5 (far weaker).
int32_t PowerColour(double enemyPower, double myPower);
eng::ui::Color PowerColourValue(int32_t colour);
// "PowerScore" and "PowerFrame" of a row in the colour of its power against mine.
void ColourPower(eng::Object* row, std::string_view power);

// The server league's point preview from `pvpWinLossPoint` (bonus, win, loss).
struct PointPreview {
  int64_t win;
  int64_t loss;
};
PointPreview ServerLeaguePreview(int64_t myPoints, std::string_view enemyPoints, int64_t bonus, int64_t win,
                                 int64_t loss);

// An item slot: its sprite, and for the cross-server list its tier border and break stars
// (an empty id hides that slot there; the server list keeps the template's look).
void ShowItem(eng::Object* slot, std::string_view id, bool crossServer);
// An item's tier border ("6" Tier5, "7" Tier4, "17" Tier8) and break stars (8 to 16) by its
// `bigtype`.
void ShowItemGrade(eng::Object* slot, std::string_view bigtype);
// The sprite of a girl: a costume's icon, else "Girl" and the shared picture's id.
std::string GirlIcon(std::string_view girlId, std::string_view costumeId);
// The time left as "mm:ss", with the hours in front from one hour up; nothing below zero.
std::string RemainText(int64_t seconds);
// The texture "ClassIcon/" + `iconid` on the object's texture widget; cleared when missing.
void SetClassIcon(eng::Object* target, std::string_view iconid);
// The winners' banner of a lobby from its ranking triples (nickname, girl id, costume id).
// `costumesAreNumbers`: a triple whose costume is no number stops the banner.
void FillWinnerBanner(eng::Object* lobby, std::string_view triples, bool costumesAreNumbers);
// Wins in whole percent of the games, rounded down; 0 without games.
int64_t WinRate(int64_t wins, int64_t losses);
// Whether a friendship value names a mark (digits only).
bool IsMarkValue(std::string_view value);

}  // namespace pvplists
