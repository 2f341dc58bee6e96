#pragma once

// The providers that the resource loader and the small widgets read of the game tables
// and the player state. They start as seams; the game stage's builder installs the built
// ones, so girls sharing another girl's pictures find them, a silhouette takes the
// player's tint and first-visit tutorials read the player's content-tutorial flags.
//
//   resource loader  getSameTextureGirlID  <- CommonFunction::GetSameTextureGirlID
//   small widgets    getSameTextureGirlID  <- CommonFunction::GetSameTextureGirlID
//                    setupSilhouette       <- Util::SetupSilhouette(false) of the live player
//                    contentTutorialFlags  <- the live player's text slot contentTutorial
//
// Without a live `GameManager` the player's providers answer as for a fresh player: no
// silhouette tint (white) and no flags (no tutorial plays). `ResetGameStatics` puts the
// seams back.
void InstallGameProviders();
