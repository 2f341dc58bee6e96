#include "game/guild/guild_links.h"

GuildLinks& LinksAboveGuild() {
  static GuildLinks links;
  return links;
}
