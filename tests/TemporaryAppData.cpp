#include "TemporaryAppData.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <unistd.h>

TemporaryAppData::TemporaryAppData()
{
    const auto pattern = (std::filesystem::temp_directory_path() / "orvo-tests-XXXXXX").string();
    std::string buffer = pattern;
    if (mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary app-data folder");
    folder = buffer;

    if (const char* previous = std::getenv("XDG_DATA_HOME"))
    {
        previousDataHome = previous;
        hadPreviousDataHome = true;
    }

    setenv("XDG_DATA_HOME", folder.c_str(), 1);
}

TemporaryAppData::~TemporaryAppData()
{
    if (hadPreviousDataHome)
        setenv("XDG_DATA_HOME", previousDataHome.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
