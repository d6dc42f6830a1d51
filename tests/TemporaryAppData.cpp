#include "TemporaryAppData.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#ifdef _WIN32

// Windows keeps the tree under the machine-wide application-data folder, which a process
// cannot move for itself. The test programs therefore run only inside a throwaway Wine
// prefix (scripts/run-under-wine.sh), whose C:\ProgramData is a temporary folder; the
// script says so through ORVO_DISPOSABLE_PROGRAMDATA. Without it they refuse to run
// rather than read or change a real machine's tree.
TemporaryAppData::TemporaryAppData()
{
    const char* disposable = std::getenv("ORVO_DISPOSABLE_PROGRAMDATA");
    const char* programData = std::getenv("ProgramData");
    if (disposable == nullptr || std::string(disposable) != "1" || programData == nullptr)
        throw std::runtime_error("run the Windows tests through scripts/run-under-wine.sh: "
                                 "they use the machine's ProgramData folder");
    folder = programData;
}

TemporaryAppData::~TemporaryAppData() = default;

#else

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

#endif
