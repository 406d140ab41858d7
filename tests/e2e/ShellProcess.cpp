/*
 * Runs a shell command as a child process and collects what it prints in a file that can be read
 * while the command is still running.
 */
#include "e2e/ShellProcess.h"

#include <fmt/core.h>

#include "engine/platform/Files.h"

namespace vantrel {
namespace {

std::filesystem::path Emptied(std::filesystem::path file) {
    Files::WriteAtomically(file, "");
    return file;
}

}  // namespace

// The file is emptied before the process starts because its member is declared first, and the
// shell then only appends to it. With `exec` the command replaces the shell, so a signal reaches
// the command itself. `this->` is needed, as the parameter has been moved from.
ShellProcess::ShellProcess(const std::string& command, std::filesystem::path outputFile)
    : outputFile(Emptied(std::move(outputFile))),
      process("/bin/sh", {"-c", fmt::format("exec {} >>'{}' 2>&1", command, this->outputFile.string())}) {}

std::string ShellProcess::Output() const {
    return Files::Read(outputFile);
}

}  // namespace vantrel
