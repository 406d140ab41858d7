/*
 * Plays or opens levels from prepared saves, captures the screen at chosen moments and joins the
 * pictures into PNG sheets. The Photograph functions bring the player to a known state and return
 * frames of equal size; WriteSheet lays those out in a grid. The level sheets repeat a lost run a
 * few times, while the car sheet needs only the shop.
 */
#include "campaign/Commands.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Graphics.h"
#include "engine/platform/Files.h"
#include "game/run/GameManager.h"

namespace vantrel {
namespace {

constexpr int kGutter = 6;  ///< pixels
constexpr std::array kFlightPoints = {0.2f, 0.5f, 0.8f};
/// Enough to finish, at about the speed at which a player first does.
constexpr int kFinishingUpgrades = 16;
constexpr int kFlightAttempts = 5;

// Indexed by tier; its length also sets how many tiers the car sheet shows and how many columns it
// has.
constexpr std::array kRocketsByTier = {0, 1, 1, 2, 3};
/// The band of the shop's picture in which the car stands, as shares of its height from the bottom.
constexpr float kCarBottom = 0.33f;
constexpr float kCarTop = 0.73f;

/// The frames, which are all of one size, in reading order.
void WriteSheet(const std::filesystem::path& file, std::span<const Bitmap> frames, int columns) {
    // Needs at least one frame, since the first gives the cell size for all.
    const Vec2i cell(frames.front().Width() + kGutter, frames.front().Height() + kGutter);
    // Rounds up, so a last row that is not full still counts: 10 frames in 5 columns give 14 / 5 =
    // 2 rows, and 11 give 3.
    const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
    // Gutters lie only between the cells, so the last one in each direction is taken off. Places
    // without a frame stay white.
    Bitmap sheet(columns * cell.x - kGutter, rows * cell.y - kGutter, TextureFormat::RGB8, kWhite);
    for (int index = 0; const Bitmap& frame : frames) {
        // Bitmap rows count from the bottom, so the first row of frames gets the highest y. With 2
        // rows of 5, frame 7 goes to column 2 and row 2 - 1 - 1 = 0, the lower one.
        const Vec2i corner = cell * Vec2i(index % columns, rows - 1 - index / columns);
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) sheet.SetPixel(corner.x + x, corner.y + y, frame.GetPixel(x, y));
        }
        ++index;
    }
    Files::WriteAtomically(file, sheet.EncodePng());
    fmt::print("{}\n", file.string());
}

/// A run that is lost leaves its ending in the remaining frames.
std::vector<Bitmap> PhotographRun(CasualPlayer& player, const LevelEntry& level) {
    std::vector<Bitmap> frames;
    const auto shoot = [&] { frames.push_back(Graphics::CaptureScreen()); };
    player.SkipTo(level.Save(kFinishingUpgrades, 1));
    player.StepSeconds(1);
    shoot();
    player.Pull();
    shoot();
    player.LetGo();
    for (const float progress : kFlightPoints) {
        player.Drive(progress);
        shoot();
    }
    player.Drive(0.96f);
    shoot();
    // No picture is taken after this. It plays the run to its end so that the caller can read from
    // the player's state whether it was completed.
    player.Drive();
    return frames;
}

Bitmap PhotographCar(CasualPlayer& player, const LevelEntry& level, int tier) {
    player.SkipTo(level.Save(tier * GameManager::kUpgradesPerTier, kRocketsByTier.at(tier)));
    player.StepSeconds(1);
    const Bitmap screen = Graphics::CaptureScreen();
    const int bottom = RoundToInt(kCarBottom * screen.Height());
    // Both edges are rounded from the screen's height, so equal screens give equal bands. At 320
    // pixels the band runs from 106 to 234 and is 128 high.
    Bitmap band(screen.Width(), RoundToInt(kCarTop * screen.Height()) - bottom);
    for (int y = 0; y < band.Height(); ++y) {
        for (int x = 0; x < band.Width(); ++x) band.SetPixel(x, y, screen.GetPixel(x, bottom + y));
    }
    return band;
}

}  // namespace

void WriteLevelSheets(CasualPlayer& player, std::span<const LevelEntry> levels, const std::filesystem::path& folder) {
    for (const LevelEntry& level : levels) {
        std::vector<Bitmap> frames = PhotographRun(player, level);
        // The run above was the first attempt, so at most 5 are made. Each replaces the frames,
        // and if all are lost the last one is shown.
        for (int attempt = 1; attempt < kFlightAttempts && player.state["state"] != "Completed"; ++attempt) {
            frames = PhotographRun(player, level);
        }
        WriteSheet(folder / (level.name + ".png"), frames, std::ssize(frames));
    }
}

void WriteCarSheet(CasualPlayer& player, std::span<const LevelEntry> levels, const std::filesystem::path& folder) {
    std::vector<Bitmap> frames;
    for (const LevelEntry& level : levels) {
        for (int tier = 0; tier < std::ssize(kRocketsByTier); ++tier)
            frames.push_back(PhotographCar(player, level, tier));
    }
    // Frames were added tier by tier within each level, so one column per tier puts each level on
    // its own row. The list of levels must not be empty.
    WriteSheet(folder / "Cars.png", frames, kRocketsByTier.size());
}

}  // namespace vantrel
