/// Passes every variant of every embedded shader through glslangValidator, which holds them to the letter of
/// GLSL ES 3.10 where a desktop driver is lenient.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Jobs.h"
#include "engine/gfx/ShaderSource.h"

namespace vantrel {
namespace {

// One stage of one variant. `problems` is filled by RunChecks, and if still empty afterwards the
// check has passed.
struct Check {
    std::string title;
    ShaderStage stage;
    ShaderSource::Assembly assembly;
    std::string problems;
};

void AddChecks(const ShaderSource& source, int pass, std::vector<Check>& checks) {
    const auto add = [&](ShaderStage stage, const std::vector<std::string>& defines) {
        const std::string title = fmt::format("\"{}\", pass {} [{}]", source.name, pass, fmt::join(defines, " "));
        checks.push_back({title, stage, source.Assemble(pass, stage, defines)});
    };
    // Each bit of `keywords` switches one keyword, so two keywords give the rounds 0 to 3, and a
    // source with none still gets one round. If a drawing source has two stages, a round adds
    // three checks, making 12, and the two fragment variants below bring the pass to 14.
    for (uint32_t keywords = 0; keywords < 1U << source.keywords.size(); ++keywords) {
        for (const ShaderStage stage : source.Stages()) add(stage, source.Defines(keywords, false));
        if (!source.isCompute) add(ShaderStage::Vertex, source.Defines(keywords, true));
    }
    if (source.isCompute) return;
    add(ShaderStage::Fragment, {std::string(ShaderSource::kDebugViewsDefine)});
    add(ShaderStage::Fragment,
        {std::string(ShaderSource::kNoMovingShadowsDefine), std::string(ShaderSource::kNoBakedShadowsDefine)});
}

/// The storage blocks that a linked stage reads, from the validator's reflection: a line each, up to a blank line.
std::string StorageBlocksIn(const std::string& reflection) {
    std::istringstream lines(reflection);
    std::string line;
    // Without the heading this loop uses up the text, the next one reads nothing, and the result
    // is empty.
    while (std::getline(lines, line) && line != "Buffer block reflection:") {
    }
    std::string blocks;
    while (std::getline(lines, line) && !line.empty()) blocks += line + "\n";
    return blocks;
}

/// The validator's complaints about a file; empty when it has none. Devices need offer storage blocks to kernels only.
std::string Validate(const std::filesystem::path& file, ShaderStage stage) {
    // Only the bare file name is passed, so the file must lie in the current directory, which
    // RunChecks sets. Error output is merged into the same pipe.
    const std::string command =
        fmt::format("glslangValidator -l -q --reflect-separate-buffers {} 2>&1", file.filename().string());
    // Closes the pipe if reading throws. On the normal path release() gives it up, so that pclose
    // is called just once and its exit status can be read.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return "glslangValidator could not be started";
    std::string output;
    for (int c = fgetc(pipe.get()); c != EOF; c = fgetc(pipe.get())) output += static_cast<char>(c);
    // A failed run is reported before any reflection is looked at, with the validator's own output
    // in front.
    if (pclose(pipe.release()) != 0) return output + "glslangValidator failed";
    const std::string blocks = stage == ShaderStage::Compute ? "" : StorageBlocksIn(output);
    return blocks.empty()
               ? ""
               : "a drawing stage reads storage blocks, which devices need only offer to kernels:\n" + blocks;
}

void RunChecks(std::vector<Check>& checks) {
    // mkdtemp replaces the X's in place, so `folder` holds the real name afterwards.
    std::string folder = std::filesystem::temp_directory_path() / "vantrel-shaders-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot create " + folder);
    // The current directory belongs to the whole process, so it is set once, before the parallel
    // jobs start.
    std::filesystem::current_path(folder);
    Jobs::ParallelFor(checks.size(), 1, [&](size_t index) {
        // Indexed by the value of ShaderStage, so the order must match that enum. The validator
        // tells the stage from the extension.
        constexpr std::array kExtensions = {"vert", "frag", "comp"};
        Check& check = checks[index];
        const std::string file = fmt::format("{}.{}", index, kExtensions.at(static_cast<size_t>(check.stage)));
        // The index in the name keeps parallel jobs off each other's files, and the temporary
        // stream is closed before the validator opens the file.
        std::ofstream(file) << check.assembly.glsl;
        check.problems = Validate(file, check.stage);
    });
    std::filesystem::remove_all(folder);
}

int CheckAllShaders() {
    int failures = 0;
    const auto fail = [&](std::string_view message) {
        fmt::print(stderr, "{}\n", message);
        ++failures;
    };
    std::vector<Check> checks;
    // A parse error is counted as a failure and does not end the run, so the sources that did
    // parse are still checked.
    for (const ShaderSource& source : ShaderSource::ParseEmbedded([&](const auto& error) { fail(error.what()); })) {
        for (int pass = 0; pass < std::ssize(source.passes); ++pass) AddChecks(source, pass, checks);
    }
    RunChecks(checks);
    for (const Check& check : checks) {
        if (!check.problems.empty()) fail(check.title + ": " + check.assembly.Locate(check.problems));
    }
    fmt::print("{} shader stages checked, {} failures\n", checks.size(), failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vantrel

// An exception, such as the one for a folder that cannot be created, also ends in a failing exit
// code.
int main() {
    try {
        return vantrel::CheckAllShaders();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
