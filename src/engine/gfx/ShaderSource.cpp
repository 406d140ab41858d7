/*
 * Turns the text of shader files into passes, and a pass into the GLSL of one stage. The
 * constructor runs Parser over the lines: those that start with @ are directives, and the others
 * are stored as they are, in the shared part or in the latest pass. Assemble later joins preamble,
 * defines, shared part and pass, and resolves #include only then, so a missing include is found
 * after parsing. Each line keeps its file and number throughout, which lets Fail name a place and
 * Locate translate a compiler's messages.
 */
#include "engine/gfx/ShaderSource.h"

#include <algorithm>
#include <iomanip>
#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/EmbeddedFile.h"
#include "engine/core/Log.h"

namespace vantrel {

std::span<const EmbeddedFile> EmbeddedShaders();

namespace {

using Line = ShaderSource::Line;

// GLSL ES has no default precision for floats in fragment shaders, nor for shadow samplers and
// images in any stage; without these lines each declaration would need its own.
constexpr std::string_view kPreamble = R"(precision highp float;
precision highp int;
precision highp sampler2D;
precision highp samplerCube;
precision highp sampler2DShadow;
precision highp image2D;)";

// VARYING lets one declaration in common code serve both stages: it becomes an output of the
// vertex stage and an input of the fragment stage.
std::string_view StagePreamble(ShaderStage stage) {
    if (stage == ShaderStage::Vertex) return "#define VERTEX\n#define VARYING out";
    if (stage == ShaderStage::Compute) return "#define COMPUTE";
    return "#define FRAGMENT\n#define VARYING in\nlayout(location = 0) out vec4 outColor;";
}

[[noreturn]] void Fail(const Line& line, std::string_view problem) {
    throw ShaderSyntaxError(fmt::format("{}:{}: {}", line.file, line.number, problem));
}

ShaderSource::Lines SplitLines(const std::string& file, std::string_view text) {
    ShaderSource::Lines lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) {
        // The size is read before the line is added, so numbers start at 1, as Fail and the
        // origins expect.
        lines.push_back({line, file, static_cast<int>(lines.size()) + 1});
    }
    return lines;
}

ShaderSource::Lines LinesOf(const std::string& path, const ShaderFiles& library, const Line& requester) {
    const auto file = library.find(path);
    if (file == library.end()) Fail(requester, fmt::format("there is no file \"{}\"", path));
    return SplitLines(path, file->second);
}

/// The words of a directive.
class Words {
public:
    explicit Words(const Line& source) : line(source) {
        // Everything from // on is cut and commas count as blanks, even inside quotes: "1, 0.5 //
        // half" leaves the words 1 and 0.5.
        std::string text = source.text.substr(0, source.text.find("//"));
        std::ranges::replace(text, ',', ' ');
        stream.str(text);
    }

    // Blanks are skipped first, so that trailing ones do not pass for another word.
    bool AtEnd() { return (stream >> std::ws).eof(); }

    std::string Text() {
        std::string word;
        // Text in double quotes is one word, blanks included; without quotes a word ends at the
        // next blank.
        if (!(stream >> std::quoted(word))) Fail(line, "a word is missing");
        return word;
    }

    float Number() {
        float number = 0;
        if (!(stream >> number)) Fail(line, "a number is missing");
        return number;
    }

    /// The next word's place among `choices`, as a T.
    template <class T>
    T Choice(std::initializer_list<std::string_view> choices) {
        const std::string word = Text();
        const auto found = std::ranges::find(choices, word);
        if (found == choices.end()) Fail(line, fmt::format("\"{}\" is not one of {}", word, fmt::join(choices, ", ")));
        // The place becomes the enum's value, so callers must list the choices in the order of the
        // enum: "front" is at place 1, which is CullMode::Front. For a bool, "off" comes before
        // "on".
        return static_cast<T>(found - choices.begin());
    }

    // At the end of the line peek gives EOF, for which isdigit is defined and answers 0.
    bool NextIsDigit() { return std::isdigit((stream >> std::ws).peek()) != 0; }

    const Line& line;

private:
    std::istringstream stream;
};

// Changes only the states that are named; the others keep what the pass already had.
void ParseStates(Words& words, RenderState& state) {
    while (!words.AtEnd()) {
        const std::string key = words.Text();
        if (key == "cull") {
            state.cull = words.Choice<CullMode>({"back", "front", "off"});
        } else if (key == "zwrite") {
            state.depthWrite = words.Choice<bool>({"off", "on"});
        } else if (key == "ztest") {
            state.depthTest = words.Choice<DepthTest>({"lequal", "less", "equal", "gequal", "greater", "always"});
        } else if (key == "blend") {
            state.blend =
                words.Choice<BlendMode>({"off", "alpha", "premultiplied", "additive", "add", "multiply", "min", "max"});
        } else if (key == "colormask") {
            const std::string channels = words.Text();
            // A channel is written when its letter occurs anywhere in the word: "rgb" switches
            // alpha off, and a word with none of the four letters, such as "0", switches off all.
            for (size_t i = 0; i < 4; ++i) state.colorMask[i] = channels.find("rgba"[i]) != std::string::npos;
        } else if (key == "offset") {
            state.offsetFactor = words.Number();
            state.offsetUnits = words.Number();
        } else {
            Fail(words.line, fmt::format("unknown state \"{}\"", key));
        }
    }
}

int ParseQueue(Words& words) {
    // A queue is a number or a name: "2450" gives 2450, and "transparent", at place 1, gives 3000.
    // A minus sign is no digit, so a negative number fails as an unknown name.
    if (words.NextIsDigit()) return static_cast<int>(words.Number());
    constexpr std::array kQueues = {RenderQueue::kOpaque, RenderQueue::kTransparent, RenderQueue::kOverlay};
    return kQueues[words.Choice<size_t>({"opaque", "transparent", "overlay"})];
}

ShaderSource::Property ParseProperty(Words& words, ShaderSource::Property::Kind kind) {
    using Kind = ShaderSource::Property::Kind;
    ShaderSource::Property property;
    property.name = words.Text();
    property.kind = kind;
    if (kind == Kind::Texture) {
        property.texture = words.Text();
    } else {
        // A float takes one number and a vector or colour four. Too few fail in Number, too many
        // in the check that Parse makes after the directive.
        for (size_t i = 0; i < (kind == Kind::Float ? 1U : 4U); ++i) property.value[i] = words.Number();
    }
    return property;
}

}  // namespace

const ShaderFiles& EmbeddedShaderFiles() {
    static const ShaderFiles files = [] {
        ShaderFiles byPath;
        for (const EmbeddedFile& file : EmbeddedShaders()) byPath.emplace(file.name, file.content);
        return byPath;
    }();
    return files;
}

// Walks the lines with a cursor made of two parts: CurrentPass says which pass receives a plain
// line, and section which of its line lists. Directives move the cursor, so their order in the
// file matters.
class ShaderSource::Parser {
public:
    explicit Parser(ShaderSource& result) : source(result) {}

    // Also called for an imported file, whose lines act as if they stood in place of the @import.
    // The cursor is not put back afterwards: a pass that the file opens also receives the lines
    // that follow the import.
    void Parse(const Lines& lines) {
        for (const Line& line : lines) {
            if (line.text.starts_with('@')) {
                Words words(line);
                ParseDirective(words);
                if (!words.AtEnd()) Fail(line, "too many words");
            } else {
                (CurrentPass().*section).push_back(line);
            }
        }
    }

private:
    // Until the first @pass or @kernel, lines and states go to the shared part; after it, nothing
    // more reaches that part.
    Pass& CurrentPass() { return source.passes.empty() ? source.shared : source.passes.back(); }

    void ParseDirective(Words& words) {
        const std::string directive = words.Text();
        if (directive == "@shader" || directive == "@compute") {
            source.name = words.Text();
            source.isCompute = directive == "@compute";
        } else if (directive == "@queue") {
            source.queue = ParseQueue(words);
        } else if (directive == "@float") {
            source.properties.push_back(ParseProperty(words, Property::Kind::Float));
        } else if (directive == "@vector" || directive == "@color") {
            source.properties.push_back(ParseProperty(words, Property::Kind::Vector));
        } else if (directive == "@texture") {
            source.properties.push_back(ParseProperty(words, Property::Kind::Texture));
        } else if (directive == "@keywords") {
            while (!words.AtEnd()) source.keywords.push_back(words.Text());
        } else if (directive == "@pass" || directive == "@kernel") {
            // The pass starts from a copy of the shared state, which its own @state lines then
            // change. The section goes back to common, or its first lines would land in the
            // section that the previous pass ended with.
            source.passes.push_back({words.AtEnd() ? "" : words.Text(), source.shared.state, {}, {}, {}});
            section = &Pass::common;
        } else if (directive == "@state") {
            ParseStates(words, CurrentPass().state);
        } else if (directive == "@vertex") {
            section = &Pass::vertex;
        } else if (directive == "@fragment") {
            section = &Pass::fragment;
        } else if (directive == "@import") {
            const std::string path = words.Text();
            // Inserting before parsing makes a circle of imports end in this error instead of
            // endless recursion. A repeated #include, by contrast, is skipped silently in Append.
            if (!imported.insert(path).second) Fail(words.line, "the file is already imported");
            Parse(LinesOf(path, *source.library, words.line));
        } else {
            Fail(words.line, fmt::format("unknown directive \"{}\"", directive));
        }
    }

    ShaderSource& source;
    Lines Pass::*section = &Pass::common;
    std::set<std::string> imported;
};

// Only the address of the file map is kept, and Assemble reads includes through it later, so the
// map must outlive this object.
ShaderSource::ShaderSource(const std::string& path, std::string_view text, const ShaderFiles& files) : library(&files) {
    Parser(*this).Parse(SplitLines(path, text));
    if (name.empty() || passes.empty()) Fail({"", path, 1}, "a name and at least one pass or kernel are needed");
}

std::vector<ShaderSource> ShaderSource::ParseEmbedded(const std::function<void(const ShaderSyntaxError&)>& onError) {
    std::vector<ShaderSource> sources;
    for (const auto& [path, text] : EmbeddedShaderFiles()) {
        // Files with other endings are not shaders by themselves, but can still be reached through
        // @import or #include.
        if (!path.ends_with(".shader") && !path.ends_with(".compute")) continue;
        try {
            ShaderSource source(path, text);
            // The first file with a name keeps it; a later one is reported and left out. As errors
            // are caught per file, one bad file does not hold up the others.
            if (std::ranges::count(sources, source.name, &ShaderSource::name) > 0) {
                Fail({"", path, 1}, fmt::format("the name \"{}\" is taken", source.name));
            }
            sources.push_back(std::move(source));
        } catch (const ShaderSyntaxError& error) {
            onError(error);
        }
    }
    return sources;
}

const ShaderSource* ShaderSource::FindEmbedded(std::string_view name) {
    // Parsed on the first call only, so errors are logged once. The vector never changes
    // afterwards, which keeps the returned pointers valid.
    static const std::vector<ShaderSource> sources =
        ParseEmbedded([](const ShaderSyntaxError& error) { Log::Error("Shader {}", error.what()); });
    const auto found = std::ranges::find(sources, name, &ShaderSource::name);
    return found == sources.end() ? nullptr : &*found;
}

int ShaderSource::FindPass(std::string_view passName) const {
    const auto found = std::ranges::find(passes, passName, &Pass::name);
    return found == passes.end() ? -1 : static_cast<int>(found - passes.begin());
}

std::vector<ShaderStage> ShaderSource::Stages() const {
    if (isCompute) return {ShaderStage::Compute};
    return {ShaderStage::Vertex, ShaderStage::Fragment};
}

std::vector<std::string> ShaderSource::Defines(uint32_t keywordMask, bool instanced) const {
    std::vector<std::string> defines;
    for (size_t i = 0; i < keywords.size(); ++i) {
        // Bit i stands for the keyword declared at place i: a mask of binary 101 defines the first
        // and the third.
        if ((keywordMask >> i & 1U) != 0) defines.push_back(keywords[i]);
    }
    if (instanced) defines.emplace_back("INSTANCING");
    return defines;
}

ShaderSource::Assembly ShaderSource::Assemble(int pass, ShaderStage stage, std::span<const std::string> defines) const {
    // GLSL wants #version ahead of all other code, so this comes before the defines and everything
    // from the file.
    std::string preamble = fmt::format("#version 310 es\n{}\n{}\n", kPreamble, StagePreamble(stage));
    for (const std::string& define : defines) preamble += fmt::format("#define {} 1\n", define);

    Assembly assembly;
    std::set<std::string> included;
    // The preamble goes through Append as well, so that its lines are counted among the origins;
    // otherwise all later origins would be shifted.
    Append(SplitLines("<preamble>", preamble), assembly, included);
    for (const Pass* part : {&shared, &passes.at(static_cast<size_t>(pass))}) {
        // Shared code comes before that of the pass, which can therefore use what it declares. A
        // kernel's lines are in common too, because @kernel sets the section to it.
        Append(part->common, assembly, included);
        Append(stage == ShaderStage::Vertex ? part->vertex : part->fragment, assembly, included);
    }
    return assembly;
}

uint32_t ShaderSource::KeywordsReadBy(int pass) const {
    std::string code;
    // Assembled without defines, so that a keyword's own #define does not count as a mention.
    // Includes are expanded but conditions are not evaluated, so a name in any branch, or in a
    // comment, counts. A missing include throws from here.
    for (const ShaderStage stage : Stages()) code += Assemble(pass, stage, {}).glsl;
    const auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    const auto mentions = [&](std::string_view name) {
        for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
            const size_t end = at + name.size();
            // Only whole names count: FOG is not found in FOG_ON, since an underscore follows it,
            // and the search goes on one character further.
            if ((at == 0 || !isNamePart(code[at - 1])) && (end == code.size() || !isNamePart(code[end]))) return true;
        }
        return false;
    };
    // One bit for each keyword gives room for 32.
    uint32_t mask = 0;
    for (size_t i = 0; i < keywords.size(); ++i) {
        if (mentions(keywords[i])) mask |= 1U << i;
    }
    return mask;
}

// Adds exactly one origin for each line of GLSL, so that line n of the result comes from origins[n
// - 1]. An #include line adds nothing itself; the lines of its file take its place. It is
// recognised only at the very start of a line.
void ShaderSource::Append(const Lines& lines, Assembly& assembly, std::set<std::string>& included) const {
    for (const Line& line : lines) {
        if (line.text.starts_with("#include")) {
            Words words(line);
            words.Text();
            const std::string path = words.Text();
            // The path is noted before its lines are added, so files that include each other do
            // not recurse for ever.
            if (included.insert(path).second) Append(LinesOf(path, *library, line), assembly, included);
        } else {
            assembly.glsl += line.text + '\n';
            assembly.origins.push_back(fmt::format("{}:{}", line.file, line.number));
        }
    }
}

std::string ShaderSource::Assembly::Locate(std::string_view messages) const {
    // Finds a position such as 0:12 or 0:12(5) in a compiler's message. At most six digits are
    // taken, so the number cannot overflow stoul.
    static const std::regex position(R"(\b0:(\d{1,6})(\(\d+\))?)");
    std::string located;
    for (const Line& line : SplitLines("", messages)) {
        std::smatch match;
        // Lines are counted from 1, so 0 can stand for no match.
        const size_t number = std::regex_search(line.text, match, position) ? std::stoul(match[1]) : 0;
        const bool known = number >= 1 && number <= origins.size();
        // If origins[11] is "a.shader:4", then "ERROR: 0:12: bad" becomes "ERROR: a.shader:4:
        // bad". A column in brackets is dropped, and a message without a known line stays as it
        // is.
        located += (known ? match.prefix().str() + origins[number - 1] + match.suffix().str() : line.text) + '\n';
    }
    return located;
}

}  // namespace vantrel
