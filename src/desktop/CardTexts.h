// What the desktop's cards say. These are the host's own words, so they are not in the game's string tables.
#pragma once

#include "desktop/Card.h"
#include "desktop/GameServices.h"

namespace desktop {

enum class Link : std::uint8_t { Email, SocialPage, Review };

CardContent LeaderboardCard(engine::Language language, int bestStage);
// The achievements are named as the game's string table names them.
CardContent AchievementsCard(engine::Language language, const PlayerRecords& records, engine::Files& files);
CardContent VideoCard(engine::Language language, int secondsLeft);
CardContent LinkCard(engine::Language language, Link link);
// The path is where the progress could not be saved.
CardContent FailedSaveCard(engine::Language language, std::string_view path);
// The path is where the progress that could not be read was kept.
CardContent SetAsideCard(engine::Language language, std::string_view path);

}  // namespace desktop
