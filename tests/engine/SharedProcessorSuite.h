#pragma once

#include "HostSimulation.h"

#include <memory>

// One processor for all the tests of a suite: building one loads every room, which is too
// slow to repeat for each test. Each test prepares it afresh through the host.
template <typename TestBase>
class SharedProcessorSuite : public TestBase
{
protected:
    static void SetUpTestSuite()
    {
        processor = new OrvoAudioProcessor();
        simulation = std::make_unique<HostSimulation>(*processor);
    }

    static void TearDownTestSuite()
    {
        simulation.reset();
        delete processor;
        processor = nullptr;
    }

    static inline OrvoAudioProcessor* processor = nullptr;
    static inline std::unique_ptr<HostSimulation> simulation;
    HostSimulation& host = *simulation;
};
