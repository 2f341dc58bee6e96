#pragma once

class ProcessButton;

// The world map's red points for sources that need no more of their part
// (process_button_world_map_red_point_part.h): each calls the part's function of that name.
void GetWorldMapForRedPointOf(ProcessButton& ui);
void updateWorldMapRedPointOf(ProcessButton& ui);
void GetPostboxRedPointOf(ProcessButton& ui);
