#pragma once

#include <string>

// Points the app-data tree (XDG_DATA_HOME) at a fresh temporary folder for the life of
// the object, so that tests never read or write the user's real folders. Objects may nest
// (a test's own tree inside the run's): each restores the value it found.
//
// On Windows the tree's base is the machine-wide application-data folder, which cannot be
// moved per process: there the object only checks that the program runs in a throwaway
// Wine prefix, and path() is that prefix's ProgramData folder.
class TemporaryAppData
{
public:
    TemporaryAppData();
    ~TemporaryAppData();

    TemporaryAppData(const TemporaryAppData&) = delete;
    TemporaryAppData& operator=(const TemporaryAppData&) = delete;

    const std::string& path() const { return folder; }

private:
    std::string folder;
    std::string previousDataHome;
    bool hadPreviousDataHome = false;
};
