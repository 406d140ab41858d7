/*
 * Implements the text protocol of Playtest: one line in, one JSON answer out. Execute wraps the
 * line in Words, and Dispatch takes the command from it, then the arguments, and calls the
 * matching method. Words checks as it reads and throws on a mismatch, which Execute turns into an
 * "error" answer.
 */
#include <charconv>
#include <stdexcept>

#include "engine/platform/Screen.h"
#include "playtest/Playtest.h"

namespace vantrel {
namespace {

/// A command line, taken apart word by word. Whatever is not as expected throws.
class Words {
public:
    // Blanks are cut from both ends, so "  step 5\r\n" becomes "step 5". For a line of blanks
    // alone the search gives npos, and adding 1 wraps to 0, which leaves nothing.
    explicit Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) { SkipBlanks(); }

    // The words are views into the caller's line and live no longer than it does.
    std::string_view Next(std::string_view what) {
        Require(!rest.empty(), what, "nothing");
        const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
        rest.remove_prefix(word.size());
        SkipBlanks();
        return word;
    }

    template <class Number>
    Number NextNumber(std::string_view what, Number least = std::numeric_limits<Number>::lowest()) {
        const std::string_view word = Next(what);
        Number number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word has to be the number, so "5x" fails. The parser accepts "inf" and "nan"
        // for floats, hence the test for a finite value.
        Require(error == std::errc() && end == word.data() + word.size() && std::isfinite(number) && number >= least,
                what, word);
        return number;
    }

    // Braces evaluate from left to right, which is what makes x the first number and y the second.
    Vec2 NextPoint() { return {NextNumber<float>("an x coordinate"), NextNumber<float>("a y coordinate")}; }

    Vec2i NextSize() {
        const Vec2i size{NextNumber<int>("a width"), NextNumber<int>("a height")};
        Require(Screen::IsValidSize(size), "a size that a screen can have", fmt::format("{}x{}", size.x, size.y));
        return size;
    }

    Key NextKey() {
        const std::string_view word = Next("a letter");
        // The cast matters because tolower is undefined for negative characters. The word has at
        // least one character, as Next throws otherwise.
        const int letter = std::tolower(static_cast<unsigned char>(word.front()));
        Require(word.size() == 1 && letter >= 'a' && letter <= 'z', "a letter", word);
        // Relies on the letter keys being numbered from 0 in alphabetical order: "C" gives 2.
        return static_cast<Key>(letter - 'a');
    }

    /// It may hold blanks.
    std::string_view Rest(std::string_view what) const {
        Require(!rest.empty(), what, "nothing");
        return rest;
    }

    void End() const { Require(rest.empty(), "the end of the line", rest); }

    /// Passes the last argument through, once it is known to be the last.
    template <class T>
    T Last(T argument) const {
        End();
        return argument;
    }

private:
    static constexpr std::string_view kBlanks = " \t\r\n";

    static void Require(bool holds, std::string_view expected, std::string_view found) {
        if (!holds) throw std::invalid_argument(fmt::format("expected {}, found {}", expected, found));
    }

    // When no other character is left the search gives npos, which has to be cut down to the size.
    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size())); }

    std::string_view rest;
};

// Arguments are read and the end of the line checked before the game is called, so "down 10 20 30"
// is refused without touching the screen.
Json Dispatch(Playtest& game, Words words) {
    const std::string_view command = words.Next("a command");
    if (command == "step") return game.Step(words.Last(words.NextNumber("a number of frames", 0)));
    if (command == "down") return game.Down(words.Last(words.NextPoint()));
    if (command == "move") return game.Move(words.Last(words.NextPoint()));
    if (command == "key") return game.PressKey(words.Last(words.NextKey()));
    if (command == "resize") return game.Resize(words.Last(words.NextSize()));
    if (command == "shot") return game.Shot(words.Rest("a file name"));
    if (command != "up" && command != "lowmem") throw std::invalid_argument(fmt::format("unknown command {}", command));
    words.End();
    return command == "up" ? game.Up() : game.LowMemory();
}

}  // namespace

// Failures of the command itself, such as a shot that cannot be written, are answered in the same
// way.
Json Playtest::Execute(std::string_view line) {
    try {
        return Dispatch(*this, Words(line));
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

}  // namespace vantrel
